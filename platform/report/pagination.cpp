/*
 * Pours a template's bands and objects onto sheets, with placeholders replaced by data. paginate()
 * creates one Tally and one Cursor, and a short-lived PageFlow for each page of each copy appends
 * to the same list of sheets. PageFlow moves the cursor from row to row and updates the tally; the
 * cursor reads that tally through a reference when it expands a text, so a row must be counted
 * before its band is filled. The number of sheets is known only at the end, so a marker character
 * holds its place until a last pass over the texts.
 */
#include "platform/report/pagination.h"

#include "platform/data/error.h"
#include "platform/data/gbk.h"
#include "platform/data/text.h"
#include "platform/report/barcode.h"
#include "platform/report/painting.h"

namespace kovra::report {
namespace {

constexpr double kSlack = 0.001; // Sums of heights are not exact.
/// Stands for the count of sheets until it is known.
const QString kSheetCount = QString(QChar(0xe000));

Error unknownName(const QString& name)
{
    return Error(concat("报表设计中的“", name, "”没有对应的数据，请修改报表设计。"));
}

// Fifteen significant digits hide the binary noise of added doubles: 0.1 + 0.2 is spelled 0.3, not
// 0.30000000000000004.
QString spelled(double number)
{
    return QString::number(number, 'g', 15);
}

/// What the variables of the engine count. Sheet rows, counts and sums start again on each sheet.
struct Tally
{
    int sheet = 0;
    int row = 0;      ///< Of its band, from 1.
    int sheetRow = 0; ///< Of its band on this sheet, empty rows too.
    int count = 0;    ///< Rows of data bands printed.
    int sheetCount = 0;
    QHash<QString, double> sums;
    QHash<QString, double> sheetSums;
};

/// The fields of "[#sum:field]" and "[#sheet-sum:field]" in the template, and of conditions on such sums,
/// in lower case.
QSet<QString> summedFields(const Template& design)
{
    static const QRegularExpression sum(R"(\[#(?:sheet-)?sum:([^\]]+)\])");
    // The lazy capture stops before blanks and an optional '!', so "#sum:amount != 0" yields
    // "amount".
    static const QRegularExpression condition(R"(\A\s*#(?:sheet-)?sum:([^=!]+?)\s*!?=)");
    QSet<QString> fields;
    const auto look = [&](const Objects& objects) {
        for (const Object& object : objects) {
            for (const QRegularExpressionMatch& match : sum.globalMatch(object.text))
                fields.insert(match.captured(1).toLower());
            if (const QRegularExpressionMatch match = condition.match(object.when); match.hasMatch())
                fields.insert(match.captured(1).toLower());
        }
    };
    for (const Page& page : design.pages) {
        look(page.objects);
        for (const Band& band : page.bands)
            look(band.objects);
    }
    return fields;
}

/// The data with a current row in each dataset, at first its first.
class Cursor
{
public:
    // Keeps references to the data and the tally, so both must outlive the cursor.
    Cursor(const Data& data, QString mainDataset, const Tally& tally)
        : data_(data)
        , mainDataset_(std::move(mainDataset))
        , tally_(tally)
    {
        for (const auto& [name, rows] : data.datasets.asKeyValueRange())
            current_.insert(name, rows.first());
    }

    const RowSet& rowsOf(const QString& dataset) const
    {
        const auto found = data_.datasets.find(nameOf(dataset));
        if (found == data_.datasets.end())
            throw unknownName(nameOf(dataset));
        return *found;
    }

    /// Makes each row current in turn, of those that `accepts`. An empty name is the main dataset's.
    void forEachRow(const QString& dataset, const std::function<void()>& visit,
                    const std::function<bool(const Row&)>& accepts = {})
    {
        const QString name = nameOf(dataset);
        const RowSet& rows = rowsOf(name);
        // The earlier row is put back after the loop, so that an enclosing loop over the same
        // dataset, or a band printed later, does not find the last row visited here.
        const Row before = current_[name];
        for (const Row& row : rows) {
            if (accepts && !accepts(row))
                continue;
            current_[name] = row;
            visit();
        }
        current_[name] = before;
    }

    /// Null when its condition does not hold. A field that names no dataset is looked for in
    /// `dataset`, then in the main one.
    std::optional<Object> filled(Object object, const QString& dataset) const
    {
        // Tested before anything is expanded: a hidden object may name data that does not exist
        // without stopping the print.
        if (!object.when.isEmpty() && !holds(object.when, dataset))
            return std::nullopt;
        object.when.clear();
        if (object.kind == Object::Kind::Chart && !object.dataset.isEmpty()) {
            object.text = chartLines(object, dataset);
            object.dataset.clear(); // It holds its numbers now, and saved sheets draw it without data.
            object.key.clear();
        } else if (object.text.contains('['))
            object.text = expanded(object, dataset);
        if (!object.source.isEmpty()) {
            if (!data_.pictures.contains(object.source))
                throw unknownName(object.source);
            object.picture = data_.pictures[object.source];
        }
        // paintBarcode() swallows the same error, so without this call a bad value would reach
        // paper as a caption with no bars.
        if (object.kind == Object::Kind::Barcode)
            barsOf(object.symbology, object.text.trimmed(), {}); // Data it cannot hold stops the print here.
        return object;
    }

    /// The number in a field, 0 for none.
    double number(const QString& name, const QString& dataset) const
    {
        // Text that is not a number counts as 0 too, but a name found nowhere still throws.
        return value(name, dataset).toDouble();
    }

    // Looks a name up in a fixed order: engine counts for a leading '#', then variables, then
    // fields. A variable therefore hides a field of the same name, even one written with a dot.
    QString value(const QString& name, const QString& dataset) const
    {
        if (name.startsWith('#'))
            return counted(name);
        if (const auto variable = data_.variables.find(name); variable != data_.variables.end())
            return *variable;
        const qsizetype dot = name.indexOf('.');
        const auto found = dot >= 0 ? field(name.first(dot), name.sliced(dot + 1)) : field(dataset, name);
        // Only a name without a dot gets the second try in the main dataset; "orders.total" is
        // looked for in "orders" alone.
        if (const auto text = found || dot >= 0 ? found : field(mainDataset_, name))
            return *text;
        throw unknownName(name);
    }

    QString nameOf(const QString& dataset) const { return dataset.isEmpty() ? mainDataset_ : dataset; }

private:
    // Evaluates "name=a|b" or "name!=a|b", where the bars separate alternatives. For "status!=1|2"
    // and a value of 3, the '=' is at 7 and the '!' at 6, the name is "status", 3 is not among the
    // alternatives, and so the condition holds. Nothing after the '=' matches an empty value. The
    // value is trimmed but the alternatives are not. A condition with no '=' or no name before it
    // throws.
    bool holds(const QString& condition, const QString& dataset) const
    {
        const qsizetype equals = condition.indexOf('=');
        if (equals <= 0)
            throw unknownName(condition);
        const bool negated = condition[equals - 1] == '!';
        const QString name = condition.first(equals - (negated ? 1 : 0)).trimmed();
        const bool found = condition.sliced(equals + 1).split('|').contains(value(name, dataset).trimmed());
        return found != negated;
    }

    // Writes one line for each row: the label, then one value for each series, parted by tabs,
    // which is the form that paintChart() splits again. With a key, only rows whose key equals
    // that of the current row are taken. Each part of `series` begins with its field, up to the
    // first ':'.
    QString chartLines(const Object& chart, const QString& dataset) const
    {
        const QString keyValue = chart.key.isEmpty() ? QString() : value(chart.key, dataset);
        QStringList fields{chart.labels};
        for (const QString& one : chart.series.split(';', Qt::SkipEmptyParts))
            fields.append(one.section(':', 0, 0));
        QStringList lines;
        for (const Row& row : rowsOf(chart.dataset)) {
            if (!chart.key.isEmpty() && textOf(row, chart.key, chart.dataset) != keyValue)
                continue;
            QStringList line;
            for (const QString& name : fields)
                line.append(textOf(row, name, chart.dataset).replace('\t', ' ').replace('\n', ' '));
            lines.append(line.join('\t'));
        }
        return lines.join('\n');
    }

    static QString textOf(const Row& row, const QString& name, const QString& dataset)
    {
        const int index = row.fields().find(name);
        if (index < 0)
            throw unknownName(dataset + '.' + name);
        return row.text(index);
    }

    QString counted(const QString& name) const
    {
        const std::pair<const char16_t*, int> counts[]{{u"#page", tally_.sheet},
                                                       {u"#row", tally_.row},
                                                       {u"#sheet-row", tally_.sheetRow},
                                                       {u"#count", tally_.count},
                                                       {u"#sheet-count", tally_.sheetCount}};
        for (const auto& [word, count] : counts) {
            if (name == word)
                return QString::number(count);
        }
        // paginate() swaps this marker for the real number once the last sheet exists.
        if (name == u"#pages")
            return kSheetCount;
        for (const auto& [prefix, sums] :
             {std::pair(u"#sum:", &tally_.sums), {u"#sheet-sum:", &tally_.sheetSums}}) {
            // The name is lowered because summedFields() and so the keys of both sums are in lower
            // case. A sum to which no row has been added yet reads 0.
            if (name.startsWith(prefix))
                return spelled(sums->value(name.sliced(QStringView(prefix).size()).toLower()));
        }
        throw unknownName(name);
    }

    // Replaces each "[name]" by its value. "[[" prints one '[', so "[[a] [b]" becomes "[a] "
    // followed by the value of b. A '[' with no ']' after it prints as it stands.
    QString expanded(const Object& object, const QString& dataset) const
    {
        const QString& text = object.text;
        QString result;
        for (qsizetype at = 0; at < text.size(); ++at) {
            const qsizetype end = text[at] == '[' ? text.indexOf(']', at) : -1;
            if (QStringView(text).sliced(at).startsWith(u"[[")) {
                result += text[++at];
            } else if (end < 0) {
                result += text[at];
            } else {
                const QString found = value(text.sliced(at + 1, end - at - 1), dataset);
                // Only the exact text "0" is left out; "0.00" still prints.
                if (!object.hidesZero || found != u"0")
                    result += found;
                at = end;
            }
        }
        return result;
    }

    // Returns nothing, rather than throwing, for an unknown dataset or field, so that value() can
    // try the next place.
    std::optional<QString> field(const QString& dataset, const QString& name) const
    {
        const auto row = current_.find(dataset);
        const int index = row == current_.end() ? -1 : row->fields().find(name);
        return index < 0 ? std::nullopt : std::optional(row->text(index));
    }

    const Data& data_;
    QString mainDataset_;
    const Tally& tally_;
    QHash<QString, Row> current_;
};

/// A band filled in, with the height that its texts need.
struct Filled
{
    Objects objects;
    double height = 0;
};

/// Makes the band as high as its growing texts need: what lies below them moves down, and what ends
/// where they end, like the other cells of their row, grows with them.
void grow(Filled& band)
{
    // Only the text that lacks the most room decides. Take two cells from 0 to 5 in a band 5 high,
    // one of them needing 9: the growth is 9 + 0.05 - 5 = 4.05, both cells now end at 9.05, an
    // object that began at 5 begins at 9.05, and the band is 9.05 high.
    double growth = 0;
    double line = 0;
    for (const Object& object : band.objects) {
        if (!object.grows || object.kind != Object::Kind::Text)
            continue;
        // The extra 0.05 keeps rounding from making the box a hair too low, in which case SetText
        // would shrink the text when it is drawn.
        const double more = heightOfText(object) + 0.05 - object.rect.height();
        if (more > growth) {
            growth = more;
            line = object.rect.bottom();
        }
    }
    if (growth <= 0)
        return;
    // Objects that end above the line, or that cross it, keep their place and size.
    for (Object& object : band.objects) {
        if (object.rect.top() >= line - kSlack)
            object.rect.translate(0, growth);
        else if (std::abs(object.rect.bottom() - line) < kSlack)
            object.rect.setBottom(object.rect.bottom() + growth);
    }
    band.height += growth;
}

/// Pours one page of the template onto sheets.
class PageFlow
{
public:
    PageFlow(const Page& page, Cursor& cursor, Tally& tally, const QSet<QString>& summed, Sheets& sheets)
        : page_(page)
        , cursor_(cursor)
        , tally_(tally)
        , summed_(summed)
        , sheets_(sheets)
        , room_(page.paper.withinMargins())
        , footerTop_(room_.bottom())
    {
        // Room for all page footers is taken off the bottom in advance, so fits() keeps rows above
        // them and finishSheet() starts them there. With the margin at 280 and footers of 8 and 4,
        // rows must end by 268.
        for (const Band& band : page.bands)
            footerTop_ -= band.kind == Band::Kind::PageFooter ? band.height : 0;
    }

    // Walks the bands in the template's order. Titles and page headers are printed by
    // startSheet(), page footers by finishSheet(), and detail bands by the data band before them,
    // so those kinds are passed over here.
    void run()
    {
        using enum Band::Kind;
        startSheet(true);
        for (qsizetype i = 0; i < page_.bands.size(); ++i) {
            const Band& band = page_.bands[i];
            if (band.kind == Data)
                rows(band, detailsAfter(i), {});
            else if (band.kind == Summary)
                flow(band, fill(band));
            else if (band.kind == CrossTab)
                crossTab(band);
        }
        finishSheet();
    }

private:
    QList<const Band*> detailsAfter(qsizetype master) const
    {
        // Details belong to a data band only when they follow it directly; the first band of
        // another kind ends the list.
        QList<const Band*> details;
        for (qsizetype i = master + 1; i < page_.bands.size() && page_.bands[i].kind == Band::Kind::Detail;
             ++i)
            details.append(&page_.bands[i]);
        return details;
    }

    /// The rows of a data or detail band, each followed by its details.
    void rows(const Band& band, const QList<const Band*>& details,
              const std::function<bool(const Row&)>& accepts)
    {
        // Each run of a band numbers its rows afresh, a detail's run under each master row too;
        // the master's own numbers are put back after its details.
        tally_.row = 0;
        tally_.sheetRow = 0;
        cursor_.forEachRow(
            band.dataset,
            [&] {
                ++tally_.row;
                // Tested before the row is counted, so with 20 rows per sheet the break comes
                // ahead of the 21st.
                if (band.rowsPerSheet > 0 && tally_.sheetRow >= band.rowsPerSheet)
                    breakSheet();
                // The row is counted first because its texts may show counts and sums that include
                // it, and its height is known only once it is filled. If it does not fit, it is
                // counted out again so that the old sheet's footer does not include it, then
                // counted in and filled anew on the next sheet. As the 21st row there, it becomes
                // sheet row 1, and the sheet's sums hold its values alone.
                countRow(band, 1);
                Filled filled = fill(band);
                // A row too high for even a fresh sheet is printed regardless; breaking again
                // would only yield another sheet with the same room.
                if (!fits(filled.height) && breakWouldHelp_) {
                    countRow(band, -1);
                    breakSheet();
                    countRow(band, 1);
                    filled = fill(band);
                }
                put(band, filled);
                const Tally before = tally_;
                for (const Band* detail : details) {
                    // Master and detail are joined by one field of the same name, compared as
                    // text, so "01" does not match "1".
                    const QString masterKey = cursor_.value(detail->key, band.dataset);
                    const int index = cursor_.rowsOf(detail->dataset).fields().find(detail->key);
                    if (index < 0)
                        throw unknownName(cursor_.nameOf(detail->dataset) + '.' + detail->key);
                    // Details get no details of their own: nesting ends at this level.
                    rows(*detail, {},
                         [&](const Row& candidate) { return candidate.text(index) == masterKey; });
                }
                tally_.row = before.row;
                // If the details ran onto another sheet, no master row stands on that sheet yet,
                // so its count there starts from 0.
                tally_.sheetRow = tally_.sheet == before.sheet ? before.sheetRow : 0;
            },
            accepts);
        if (band.pads)
            pad(band);
    }

    /// Counts the current row in, or out again; a detail band's rows are not counted.
    void countRow(const Band& band, int sign)
    {
        // Sheet rows are counted for details too, since the stripes and the limit of rows per
        // sheet depend on them.
        tally_.sheetRow += sign;
        if (band.kind != Band::Kind::Data)
            return;
        tally_.count += sign;
        tally_.sheetCount += sign;
        for (const QString& field : summed_) {
            // Every summed field is read for each data band, so it must be found in that band's
            // dataset, in the main one or among the variables, or the print stops.
            const double value = cursor_.number(field, band.dataset) * sign;
            tally_.sums[field] += value;
            tally_.sheetSums[field] += value;
        }
    }

    // Fills the rest of the sheet with blank rows, up to the row limit or, without one, down to
    // where the summaries begin.
    void pad(const Band& band)
    {
        double following = 0;
        // The position comes from pointer arithmetic, so `band` must be an element of page_.bands
        // itself and not a copy. The height of the later summaries is kept free, or blank rows
        // would push them onto another sheet.
        for (const Band& after : page_.bands.sliced(&band - page_.bands.constData() + 1)) {
            if (after.kind == Band::Kind::Summary)
                following += after.height;
        }
        Filled empty{{}, band.height};
        // Blank rows bypass the cursor: conditions are not tested, and frames stay while texts are
        // emptied.
        for (Object object : band.objects) {
            if (object.kind != Object::Kind::Chart) {
                object.text.clear();
                empty.objects.append(object);
            }
        }
        // With 5 rows per sheet and 7 rows of data, the second sheet has 2 rows and gets 3 blank
        // ones. A sheet on which the band has no row gets none.
        while (tally_.sheetRow > 0
               && (band.rowsPerSheet > 0 ? tally_.sheetRow % band.rowsPerSheet != 0
                                         : fits(band.height + following))) {
            if (!fits(band.height))
                break;
            ++tally_.row;
            // Counted so that the stripes go on alternating; #count and the sums leave blank rows
            // out.
            ++tally_.sheetRow;
            put(band, empty);
        }
    }

    // Adds the cells up in memory first, then prints a table whose columns are the distinct values
    // of one field and whose rows are those of another.
    void crossTab(const Band& band)
    {
        const RowSet& data = cursor_.rowsOf(band.dataset);
        const int rowField = data.fields().find(band.rowField);
        const int columnField = data.fields().find(band.columnField);
        const int cellField = data.fields().find(band.cellField);
        for (const auto& [index, name] : {std::pair(rowField, band.rowField),
                                          {columnField, band.columnField},
                                          {cellField, band.cellField}}) {
            if (index < 0)
                throw unknownName(cursor_.nameOf(band.dataset) + '.' + name);
        }
        QStringList rowKeys;
        QStringList columnKeys;
        QHash<QString, QHash<QString, double>> sums;
        for (const Row& row : data) {
            const QString rowKey = row.text(rowField);
            const QString columnKey = row.text(columnField);
            // Rows keep the order in which the data first names them; only the columns are sorted.
            if (!sums.contains(rowKey))
                rowKeys.append(rowKey);
            if (!columnKeys.contains(columnKey))
                columnKeys.append(columnKey);
            const double value = row.number(cellField);
            // One value goes into up to four cells. With totals headed T for rows and S for
            // columns, 5 at row A, column x is added to A/x, A/S, T/x and T/S. An empty heading
            // leaves that total out.
            for (const bool toRowTotal : {false, true}) {
                if (toRowTotal && band.rowTotal.isEmpty())
                    continue;
                QHash<QString, double>& line = sums[toRowTotal ? band.rowTotal : rowKey];
                line[columnKey] += value;
                if (!band.columnTotal.isEmpty())
                    line[band.columnTotal] += value;
            }
        }
        // In GBK the byte order of the common characters follows their pinyin, which Unicode order
        // does not. The total's column is appended after the sort so that it stays last.
        std::ranges::sort(columnKeys, {}, [](const QString& key) { return gbk::encode(key); });
        if (!band.columnTotal.isEmpty())
            columnKeys.append(band.columnTotal);
        if (!band.rowTotal.isEmpty())
            rowKeys.append(band.rowTotal);

        // The band needs at least one object: the first is the pattern for the look and size of
        // each cell.
        const Object& cell = band.objects.first();
        const double width = cell.rect.width() > 0 ? cell.rect.width() : 20;
        const double height = cell.rect.height() > 0 ? cell.rect.height() : std::max(band.height, 5.0);
        const double headerWidth = band.headerWidth > 0 ? band.headerWidth : width;
        // With 190 of width, a heading of 30 and cells of 20, 8 columns fit. The slack keeps a
        // quotient of 7.9999999 from becoming 7, and the minimum of 1 keeps the loop below moving
        // forward.
        const auto perSheet =
            qsizetype(std::max(1.0, std::floor((room_.width() - headerWidth) / width + kSlack)));
        // These texts do not pass through the cursor, so a '[' in a key prints as it is, and the
        // line does not grow.
        const auto line = [&](const QString& heading, const QStringList& cells) {
            Filled filled{{}, height};
            Object text = cell;
            text.rect = {0, 0, headerWidth, height};
            text.text = heading;
            filled.objects.append(text);
            for (qsizetype i = 0; i < cells.size(); ++i) {
                text.rect = {headerWidth + double(i) * width, 0, width, height};
                text.text = cells[i];
                filled.objects.append(text);
            }
            return filled;
        };
        // Columns that do not fit side by side follow in further blocks, each with its heading and
        // all the rows: 20 columns at 8 a block give 8, 8 and 4. With no columns at all, one pass
        // still prints the corner.
        for (qsizetype first = 0; first < std::max<qsizetype>(columnKeys.size(), 1); first += perSheet) {
            const QStringList columns = columnKeys.mid(first, perSheet);
            const Filled heading = line(band.corner, columns);
            flow(band, heading);
            for (const QString& rowKey : rowKeys) {
                QStringList cells;
                for (const QString& columnKey : columns) {
                    const auto found = sums[rowKey].find(columnKey);
                    // A pair of keys that the data never has stays blank, which sets it apart from
                    // a sum of 0.
                    cells.append(found == sums[rowKey].end() ? QString() : spelled(*found));
                }
                flow(band, line(rowKey, cells), &heading);
            }
        }
    }

    // The sheet is appended and its counts are cleared before anything is filled, since put()
    // writes to the last sheet and page objects and headers may show those counts.
    void startSheet(bool isFirst)
    {
        sheets_.append({page_.paper.size});
        ++tally_.sheet;
        tally_.sheetRow = 0;
        tally_.sheetCount = 0;
        tally_.sheetSums.clear();
        top_ = room_.top();
        putObjects(page_.objects, {});
        if (isFirst)
            printAll(Band::Kind::Title);
        printAll(Band::Kind::PageHeader);
        // put() has just set this to true for the headers, but they come back on the next sheet
        // and free no room. Only a title, printed on the first sheet alone, makes a break
        // worthwhile before any row is placed.
        breakWouldHelp_ = isFirst && std::ranges::count(page_.bands, Band::Kind::Title, &Band::kind) > 0;
    }

    void finishSheet()
    {
        top_ = footerTop_;
        printAll(Band::Kind::PageFooter);
    }

    void breakSheet()
    {
        finishSheet();
        startSheet(false);
    }

    bool fits(double height) const { return top_ + height <= footerTop_ + kSlack; }

    /// On a new sheet when it needs one, after `heading` there.
    void flow(const Band& band, const Filled& filled, const Filled* heading = nullptr)
    {
        if (breakWouldHelp_ && !fits(filled.height)) {
            breakSheet();
            if (heading)
                put(band, *heading);
        }
        put(band, filled);
    }

    void printAll(Band::Kind kind)
    {
        for (const Band& band : page_.bands) {
            if (band.kind == kind)
                put(band, fill(band));
        }
    }

    // Objects whose condition fails are dropped, yet the band keeps its height. Growing comes last
    // because it measures the expanded texts.
    Filled fill(const Band& band) const
    {
        Filled filled{{}, band.height};
        for (const Object& object : band.objects) {
            if (auto one = cursor_.filled(object, band.dataset))
                filled.objects.append(std::move(*one));
        }
        grow(filled);
        return filled;
    }

    // Places the band at top_ and moves top_ below it without testing for room; callers do that
    // first.
    void put(const Band& band, const Filled& filled)
    {
        Objects& placed = sheets_.last().objects;
        // Even sheet rows are striped, and the stripe goes in first so that it lies beneath the
        // objects. Bands printed while the sheet row is 0, such as page headers, get none.
        if (band.zebra.isValid() && tally_.sheetRow % 2 == 0 && tally_.sheetRow > 0) {
            placed.append({.rect{room_.left(), top_, room_.width(), filled.height}, .fill = band.zebra});
        }
        for (const Object& object : filled.objects) {
            placed.append(object);
            placed.last().rect.translate(room_.left(), top_);
        }
        top_ += filled.height;
        breakWouldHelp_ = true;
    }

    // Page objects are placed from the corner of the margins and leave top_ alone, so bands may
    // print over them.
    void putObjects(const Objects& objects, const QString& dataset)
    {
        Objects& placed = sheets_.last().objects;
        for (const Object& object : objects) {
            if (auto one = cursor_.filled(object, dataset)) {
                placed.append(std::move(*one));
                placed.last().rect.translate(room_.left(), top_);
            }
        }
    }

    const Page& page_;
    Cursor& cursor_;
    Tally& tally_;
    const QSet<QString>& summed_;
    Sheets& sheets_;
    // Positions in the template count from this rectangle's left edge; positions on a sheet count
    // from the paper's corner.
    QRectF room_;
    double footerTop_;
    double top_ = 0;
    bool breakWouldHelp_ = false; ///< False while a new sheet would have no more room than this one.
};

} // namespace

Sheets paginate(const Template& design, const Data& data)
{
    Sheets sheets;
    Tally tally;
    const QSet<QString> summed = summedFields(design);
    // The tally is not reset between pages, copies or repeated rows: two copies of a design that
    // fills two sheets are numbered 1 to 4, and #pages reads 4.
    Cursor cursor(data, design.dataset, tally);
    const auto printPages = [&] {
        for (int copy = 0; copy < design.copies; ++copy) {
            for (const Page& page : design.pages)
                PageFlow(page, cursor, tally, summed, sheets).run();
        }
    };
    // A repeating design is printed whole for each row of the main dataset, with all copies of one
    // row before the next row.
    if (design.repeats)
        cursor.forEachRow(design.dataset, printPages);
    else
        printPages();
    const QString count = QString::number(sheets.size());
    for (Sheet& sheet : sheets) {
        for (Object& object : sheet.objects) {
            if (object.text.contains(kSheetCount))
                object.text.replace(kSheetCount, count);
        }
    }
    return sheets;
}

} // namespace kovra::report
