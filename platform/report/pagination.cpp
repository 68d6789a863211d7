#include "platform/report/pagination.h"

#include "platform/data/error.h"
#include "platform/data/text.h"

namespace kovra::report {
namespace {

constexpr double kSlack = 0.001; // Sums of heights are not exact.

Error unknownName(const QString& name)
{
    return Error(concat("报表设计中的“", name, "”没有对应的数据，请修改报表设计。"));
}

/// The data with a current row in each dataset, at first its first.
class Cursor
{
public:
    Cursor(const Data& data, QString mainDataset)
        : data_(data)
        , mainDataset_(std::move(mainDataset))
    {
        for (const auto& [name, rows] : data.datasets.asKeyValueRange())
            current_.insert(name, rows.first());
    }

    /// Makes each row current in turn. An empty name is the main dataset's.
    void forEachRow(const QString& dataset, const std::function<void()>& visit)
    {
        const QString name = dataset.isEmpty() ? mainDataset_ : dataset;
        if (!current_.contains(name))
            throw unknownName(name);
        const Row before = current_[name];
        for (const Row& row : *data_.datasets.find(name)) {
            current_[name] = row;
            visit();
        }
        current_[name] = before;
    }

    /// A field that names no dataset is looked for in `dataset`, then in the main one.
    Object filled(Object object, const QString& dataset) const
    {
        if (object.text.contains('['))
            object.text = expanded(object, dataset);
        if (!object.source.isEmpty()) {
            if (!data_.pictures.contains(object.source))
                throw unknownName(object.source);
            object.picture = data_.pictures[object.source];
        }
        return object;
    }

private:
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
                if (!object.hidesZero || found != u"0")
                    result += found;
                at = end;
            }
        }
        return result;
    }

    QString value(const QString& name, const QString& dataset) const
    {
        if (const auto variable = data_.variables.find(name); variable != data_.variables.end())
            return *variable;
        const qsizetype dot = name.indexOf('.');
        const auto found = dot >= 0 ? field(name.first(dot), name.sliced(dot + 1)) : field(dataset, name);
        if (const auto text = found || dot >= 0 ? found : field(mainDataset_, name))
            return *text;
        throw unknownName(name);
    }

    std::optional<QString> field(const QString& dataset, const QString& name) const
    {
        const auto row = current_.find(dataset);
        const int index = row == current_.end() ? -1 : row->fields().find(name);
        return index < 0 ? std::nullopt : std::optional(row->text(index));
    }

    const Data& data_;
    QString mainDataset_;
    QHash<QString, Row> current_;
};

/// Pours one page of the template onto sheets.
class PageFlow
{
public:
    PageFlow(const Page& page, Cursor& cursor, Sheets& sheets)
        : page_(page)
        , cursor_(cursor)
        , sheets_(sheets)
        , room_(page.paper.withinMargins())
        , footerTop_(room_.bottom())
    {
        for (const Band& band : page.bands)
            footerTop_ -= band.kind == Band::Kind::PageFooter ? band.height : 0;
    }

    void run()
    {
        startSheet(true);
        for (const Band& band : page_.bands) {
            if (band.kind == Band::Kind::Data)
                cursor_.forEachRow(band.dataset, [&] { flow(band); });
            else if (band.kind == Band::Kind::Summary)
                flow(band);
        }
        finishSheet();
    }

private:
    void startSheet(bool isFirst)
    {
        sheets_.append({page_.paper.size});
        top_ = room_.top();
        place(page_.objects, {});
        if (isFirst)
            printAll(Band::Kind::Title);
        printAll(Band::Kind::PageHeader);
        breakWouldHelp_ = isFirst && std::ranges::count(page_.bands, Band::Kind::Title, &Band::kind) > 0;
    }

    void finishSheet()
    {
        top_ = footerTop_;
        printAll(Band::Kind::PageFooter);
    }

    void flow(const Band& band)
    {
        if (breakWouldHelp_ && top_ + band.height > footerTop_ + kSlack) {
            finishSheet();
            startSheet(false);
        }
        print(band);
        breakWouldHelp_ = true;
    }

    void printAll(Band::Kind kind)
    {
        for (const Band& band : page_.bands) {
            if (band.kind == kind)
                print(band);
        }
    }

    void print(const Band& band)
    {
        place(band.objects, band.dataset);
        top_ += band.height;
    }

    void place(const Objects& objects, const QString& dataset)
    {
        Objects& placed = sheets_.last().objects;
        for (const Object& object : objects) {
            placed.append(cursor_.filled(object, dataset));
            placed.last().rect.translate(room_.left(), top_);
        }
    }

    const Page& page_;
    Cursor& cursor_;
    Sheets& sheets_;
    QRectF room_;
    double footerTop_;
    double top_ = 0;
    bool breakWouldHelp_ = false; ///< False while a new sheet would have no more room than this one.
};

} // namespace

Sheets paginate(const Template& design, const Data& data)
{
    Sheets sheets;
    Cursor cursor(data, design.dataset);
    const auto printPages = [&] {
        for (const Page& page : design.pages)
            PageFlow(page, cursor, sheets).run();
    };
    if (design.repeats)
        cursor.forEachRow(design.dataset, printPages);
    else
        printPages();
    return sheets;
}

} // namespace kovra::report
