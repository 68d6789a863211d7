/*
 * Turns templates into XML and back, and stores finished sheets in the same format. Reader walks
 * the elements in order and refuses elements and attributes it does not know, naming the line;
 * Writer gives a plain form without rows and columns, whose results it writes as positions. Both
 * go through visitStyle() and visitBand(), so a name, usual value or range stands in one place.
 * The word tables pair enum values with their spelling for both directions. readTemplate() and
 * writeTemplate() add the file access, and writeSheets() first turns each sheet into a page of its
 * own.
 */
#include "platform/report/template_file.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/data/text.h"

#include <QXmlStreamReader>

namespace kovra::report {
namespace {

constexpr char kRoot[] = "fendrel-report";
// Rows and columns nest by recursion in Reader; 16 levels are accepted and a 17th fails, which
// bounds the stack.
constexpr int kDeepestGroup = 16;

template <typename Value>
using Words = QList<std::pair<QString, Value>>;

const Words<Object::Kind> kObjectKinds{{"text", Object::Kind::Text},     {"line", Object::Kind::Line},
                                       {"box", Object::Kind::Box},       {"picture", Object::Kind::Picture},
                                       {"circle", Object::Kind::Circle}, {"barcode", Object::Kind::Barcode},
                                       {"chart", Object::Kind::Chart}};
const Words<Band::Kind> kBandKinds{
    {"title", Band::Kind::Title},       {"page-header", Band::Kind::PageHeader},
    {"data", Band::Kind::Data},         {"detail", Band::Kind::Detail},
    {"summary", Band::Kind::Summary},   {"page-footer", Band::Kind::PageFooter},
    {"cross-tab", Band::Kind::CrossTab}};
const Words<Qt::AlignmentFlag> kAligns{
    {"left", Qt::AlignLeft}, {"centre", Qt::AlignHCenter}, {"right", Qt::AlignRight}};
const Words<Qt::AlignmentFlag> kVerticalAligns{
    {"top", Qt::AlignTop}, {"middle", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}};
const Words<Qt::PenStyle> kLineStyles{
    {"solid", Qt::SolidLine}, {"dashed", Qt::DashLine}, {"dotted", Qt::DotLine}};
const Words<Qt::Edge> kEdges{
    {"left", Qt::LeftEdge}, {"top", Qt::TopEdge}, {"right", Qt::RightEdge}, {"bottom", Qt::BottomEdge}};
const Words<bool> kBooleans{{"false", false}, {"true", true}};
const Words<Symbology> kSymbologies{{"code39", Symbology::Code39}, {"gs1-128", Symbology::Gs1_128}};
constexpr int kMostRows = 10000;
constexpr int kMostCopies = 100;

template <typename Value>
std::optional<Value> meaning(const Words<Value>& words, QStringView word)
{
    const auto found = std::ranges::find(words, word, &Words<Value>::value_type::first);
    return found == words.end() ? std::nullopt : std::optional(found->second);
}

// A value that the table lacks is written as the table's first word, so that Reader still knows
// the word.
template <typename Value>
QString wordFor(const Words<Value>& words, Value value)
{
    const auto found = std::ranges::find(words, value, &Words<Value>::value_type::second);
    return found == words.end() ? words.first().first : found->first;
}

// Seven significant digits drop the noise of binary arithmetic: 0.1 + 0.2 is written as 0.3, and
// 12.3456789 as 12.34568.
QString spelled(double number)
{
    return QString::number(number, 'g', 7);
}

/// Names each attribute of an object once, for the reader and the writer alike.
template <typename Visitor, typename AnObject>
void visitStyle(Visitor& visitor, AnObject& object)
{
    // The third argument is the usual value. Writer leaves out what equals it and Reader ignores
    // it, so it must match what a fresh Object holds; taking it from one here sees to that.
    const Object usual;
    visitor.attribute("name", object.name, usual.name);
    visitor.attribute("font", object.font.family, usual.font.family);
    // The limits bind Reader alone; Writer takes them only to pick the spelling.
    visitor.attribute("size", object.font.points, usual.font.points, 1.0, 400.0);
    visitor.attribute("bold", object.font.bold, usual.font.bold, kBooleans);
    visitor.attribute("underline", object.font.underline, usual.font.underline, kBooleans);
    visitor.attribute("align", object.align, usual.align, kAligns);
    visitor.attribute("valign", object.verticalAlign, usual.verticalAlign, kVerticalAligns);
    visitor.attribute("hide-zero", object.hidesZero, usual.hidesZero, kBooleans);
    visitor.attribute("frame", object.frame, usual.frame);
    visitor.attribute("line-width", object.lineWidth, usual.lineWidth, 0.01, 20.0);
    visitor.attribute("line-style", object.lineStyle, usual.lineStyle, kLineStyles);
    visitor.attribute("colour", object.colour, usual.colour);
    visitor.attribute("fill", object.fill, usual.fill);
    visitor.attribute("source", object.source, usual.source);
    visitor.attribute("grow", object.grows, usual.grows, kBooleans);
    visitor.attribute("vertical", object.vertical, usual.vertical, kBooleans);
    visitor.attribute("spacing", object.spacing, usual.spacing, 0.0, 50.0);
    visitor.attribute("html", object.html, usual.html, kBooleans);
    visitor.attribute("when", object.when, usual.when);
    visitor.attribute("symbology", object.symbology, usual.symbology, kSymbologies);
    visitor.attribute("human-readable", object.humanReadable, usual.humanReadable, kBooleans);
    visitor.attribute("dataset", object.dataset, usual.dataset);
    visitor.attribute("key", object.key, usual.key);
    visitor.attribute("labels", object.labels, usual.labels);
    visitor.attribute("series", object.series, usual.series);
    visitor.attribute("maximum", object.maximum, usual.maximum, 0.0, 1e12);
}

/// Names each attribute of a band but its height once, for the reader and the writer alike.
template <typename Visitor, typename ABand>
void visitBand(Visitor& visitor, ABand& band)
{
    const Band usual;
    visitor.attribute("dataset", band.dataset, usual.dataset);
    visitor.attribute("rows-per-sheet", band.rowsPerSheet, usual.rowsPerSheet, 0, kMostRows);
    visitor.attribute("pad", band.pads, usual.pads, kBooleans);
    visitor.attribute("zebra", band.zebra, usual.zebra);
    visitor.attribute("key", band.key, usual.key);
    visitor.attribute("row-field", band.rowField, usual.rowField);
    visitor.attribute("column-field", band.columnField, usual.columnField);
    visitor.attribute("cell-field", band.cellField, usual.cellField);
    visitor.attribute("corner", band.corner, usual.corner);
    visitor.attribute("row-total", band.rowTotal, usual.rowTotal);
    visitor.attribute("column-total", band.columnTotal, usual.columnTotal);
    visitor.attribute("header-width", band.headerWidth, usual.headerWidth, 0.0, kLongest);
}

// Reads one document from front to back. attributes_ holds what is left of the current element's
// attributes: open() fills it, take() removes one, and whatever remains when the reader moves on
// is an unknown attribute and fails. So each attribute must be asked for before the children or
// the text are read.
class Reader
{
public:
    explicit Reader(const QByteArray& bytes)
        : xml_(bytes)
    {}

    Template read()
    {
        if (!xml_.readNextStartElement() || xml_.name() != QLatin1String(kRoot))
            throw Error("这不是本系统的报表设计文件。");
        // A Template starts with one page, but here the pages read are to be the only ones.
        Template design{.pages = {}};
        open();
        // A missing version is an empty optional, which also differs from "1".
        if (take("version") != "1")
            fail("不支持这个版本的设计文件");
        attribute("dataset", design.dataset, {});
        attribute("repeat", design.repeats, false, kBooleans);
        attribute("copies", design.copies, 1, 1, kMostCopies);
        while (nextChild()) {
            if (xml_.name() != u"page")
                failOnElement();
            design.pages.append(readPage());
        }
        if (design.pages.isEmpty())
            fail("没有页面");
        return design;
    }

    /// A missing attribute leaves `value` as it is: inherited, or the usual one.
    template <typename Value, typename... Limits>
    void attribute(const char* name, Value& value, const std::type_identity_t<Value>&,
                   const Limits&... limits)
    {
        if (const auto text = take(name); text && !parse(*text, value, limits...))
            fail(concat(name, "不能是“", *text, "”"));
    }

private:
    static bool parse(const QString& text, QString& value)
    {
        value = text;
        return true;
    }

    static bool parse(const QString& text, int& value, int least, int most)
    {
        bool isNumber = false;
        value = text.toInt(&isNumber);
        return isNumber && value >= least && value <= most;
    }

    static bool parse(const QString& text, double& value, double least, double most)
    {
        bool isNumber = false;
        value = text.toDouble(&isNumber);
        // Not a number compares false and is refused like a value out of range.
        return isNumber && value >= least && value <= most;
    }

    template <typename Value>
    static bool parse(const QString& text, Value& value, const Words<Value>& words)
    {
        const auto found = meaning(words, text);
        value = found.value_or(value);
        return found.has_value();
    }

    static bool parse(const QString& text, QColor& value)
    {
        value = QColor::fromString(text);
        return value.isValid();
    }

    static bool parse(const QString& text, Qt::Edges& value)
    {
        // Starts from nothing, so a frame given here replaces an inherited one; "none" clears it.
        value = {};
        for (const auto& [word, edge] : kEdges)
            value.setFlag(edge, text == "all");
        if (text == "all" || text == "none")
            return true;
        // "left bottom" gives those two edges. A doubled space makes an empty word, which matches
        // no edge and fails.
        for (const QString& word : text.split(' ')) {
            const auto edge = meaning(kEdges, word);
            if (!edge)
                return false;
            value |= *edge;
        }
        return true;
    }

    // Uses its own parameter as the variable that attribute() fills, so a missing attribute gives
    // back the fallback. The least value is 0 unless the caller allows less, as it does for x and
    // y.
    double length(const char* name, double fallback, double least = 0)
    {
        attribute(name, fallback, fallback, least, kLongest);
        return fallback;
    }

    Page readPage()
    {
        Page page;
        Paper& paper = page.paper;
        paper.size = {length("width", paper.size.width()), length("height", paper.size.height())};
        // `margin` sets the four sides and each side may then differ: margin="15" with
        // margin-top="20" gives 20 at the top and 15 elsewhere. Without either, Paper's 10 holds.
        const double margin = length("margin", paper.margins.left());
        paper.margins = {length("margin-left", margin), length("margin-top", margin),
                         length("margin-right", margin), length("margin-bottom", margin)};
        // Also refuses margins that exactly use up the paper, such as 105 and 105 on a width of
        // 210.
        if (paper.withinMargins().isEmpty())
            fail("页边距超出了纸张");

        // Objects directly on the page flow down as in a column: after one that ends at y = 8 the
        // next starts there unless it gives its own y. Bands do not move this position.
        QPointF next;
        while (nextChild()) {
            if (const auto kind = meaning(kBandKinds, xml_.name())) {
                const bool follows = !page.bands.isEmpty()
                                     && (page.bands.last().kind == Band::Kind::Data
                                         || page.bands.last().kind == Band::Kind::Detail);
                if (kind == Band::Kind::Detail && !follows)
                    fail("明细数据带要紧跟在数据带之后");
                page.bands.append(readBand(*kind));
            } else
                next.ry() = readItem(page.objects, {.rect{next, QSizeF(0, 0)}}, 0).bottom();
        }
        return page;
    }

    Band readBand(Band::Kind kind)
    {
        Band band{kind, length("height", 0)};
        visitBand(*this, band);
        readItems(band.objects, {}, Qt::Vertical, 0);
        if (kind == Band::Kind::CrossTab
            && (band.objects.size() != 1 || band.rowField.isEmpty() || band.columnField.isEmpty()
                || band.cellField.isEmpty()))
            fail("交叉表要有行、列、单元格的字段和一个单元格样式");
        if (kind == Band::Kind::Detail && band.key.isEmpty())
            fail("明细数据带没有key");
        return band;
    }

    /// The children of the element in hand, each after the one before unless it says where it lies.
    QRectF readItems(Objects& objects, Object inherited, Qt::Orientation flow, int depth)
    {
        if (depth > kDeepestGroup)
            fail("嵌套太深");
        // Grows to the furthest right and bottom edges of the children. An empty group takes no
        // room, whatever width or height it states, for these serve only as its children's usual
        // size.
        QRectF covered(inherited.rect.topLeft(), QSizeF(0, 0));
        while (nextChild()) {
            const QRectF last = readItem(objects, inherited, depth);
            covered.setBottomRight(
                {std::max(covered.right(), last.right()), std::max(covered.bottom(), last.bottom())});
            // In a row at x = 10 whose children are 20 wide, they start at 10, 30 and 50. A child
            // with its own x of 60 moves the one after it to 80.
            if (flow == Qt::Horizontal)
                inherited.rect.moveLeft(last.right());
            else
                inherited.rect.moveTop(last.bottom());
        }
        return covered;
    }

    /// An object, a row or a column. Returns the room that it takes.
    QRectF readItem(Objects& objects, Object object, int depth)
    {
        const QRectF given = object.rect;
        // What is missing comes from the inherited rectangle. Even inside a row or column, x and y
        // count from the band or the page's margins, not from the group.
        object.rect = {length("x", given.x(), -kLongest), length("y", given.y(), -kLongest),
                       length("width", given.width()), length("height", given.height())};
        // On a row or column these become its children's defaults. Each level works on its own
        // copy, so a style does not leak to the siblings.
        visitStyle(*this, object);
        if (xml_.name() == u"row" || xml_.name() == u"column")
            return readItems(objects, object, xml_.name() == u"row" ? Qt::Horizontal : Qt::Vertical,
                             depth + 1);

        const auto kind = meaning(kObjectKinds, xml_.name());
        if (!kind)
            failOnElement();
        object.kind = *kind;
        // readElementText() goes past the element without nextChild(), so leftover attributes have
        // to be caught here. A child element inside makes it raise an error, which the following
        // nextChild() reports.
        requireAllTaken();
        const QString contents = xml_.readElementText();
        if (kind == Object::Kind::Text || kind == Object::Kind::Barcode || kind == Object::Kind::Chart)
            object.text = contents;
        else if (kind == Object::Kind::Picture)
            object.picture = QByteArray::fromBase64(contents.toLatin1());
        objects.append(object);
        return object.rect;
    }

    bool nextChild()
    {
        // Checked before moving on, because open() replaces attributes_.
        requireAllTaken();
        const bool found = xml_.readNextStartElement();
        // readNextStartElement() answers false at the parent's end and at a broken spot alike;
        // only the error tells them apart.
        if (xml_.hasError())
            fail("文件不完整或已损坏");
        if (found)
            open();
        return found;
    }

    void open() { attributes_ = xml_.attributes(); }

    std::optional<QString> take(const char* name)
    {
        const auto found = std::ranges::find_if(
            attributes_, [&](const auto& given) { return given.name() == QLatin1String(name); });
        if (found == attributes_.end())
            return std::nullopt;
        return attributes_.takeAt(found - attributes_.begin()).value().toString();
    }

    void requireAllTaken() const
    {
        if (!attributes_.isEmpty())
            fail("不认识的属性" + attributes_.first().name().toString());
    }

    [[noreturn]] void failOnElement() const { fail("不认识的元素" + xml_.name().toString()); }
    [[noreturn]] void fail(const QString& what) const
    {
        throw Error(concat("第", xml_.lineNumber(), "行：", what, "。"));
    }

    QXmlStreamReader xml_;
    QXmlStreamAttributes attributes_; ///< Those of the element in hand that have not been read yet.
};

// Writes what Reader takes in. Groups are already resolved, so each object gets its own full
// position, and a style equal to the usual one is left out. An attribute can be written only right
// after its start element, hence attributes come before contents throughout.
class Writer
{
public:
    explicit Writer(QByteArray* bytes)
        : xml_(bytes)
    {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(2);
    }

    void write(const Template& design)
    {
        xml_.writeStartDocument();
        xml_.writeStartElement(kRoot);
        xml_.writeAttribute("version", "1");
        attribute("dataset", design.dataset, {});
        attribute("repeat", design.repeats, false, kBooleans);
        attribute("copies", design.copies, 1, 1, kMostCopies);
        for (const Page& page : design.pages)
            write(page);
        xml_.writeEndDocument();
    }

    // `usual` is kept out of type deduction, so that {} or a literal fits whatever type `value`
    // has.
    template <typename Value, typename... Limits>
    void attribute(const char* name, const Value& value, const std::type_identity_t<Value>& usual,
                   const Limits&... limits)
    {
        if (value != usual)
            xml_.writeAttribute(name, spell(value, limits...));
    }

private:
    static QString spell(const QString& text) { return printable(text); }
    static QString spell(double number, double, double) { return spelled(number); }
    static QString spell(int number, int, int) { return QString::number(number); }
    static QString spell(const QColor& colour) { return colour.name(); }

    template <typename Value>
    static QString spell(Value value, const Words<Value>& words)
    {
        return wordFor(words, value);
    }

    static QString spell(Qt::Edges edges)
    {
        QStringList words;
        for (const auto& [word, edge] : kEdges) {
            if (edges.testFlag(edge))
                words.append(word);
        }
        // Edges come in the order of kEdges, separated by the single space that Reader splits at.
        // No edges is the usual frame and so is left out.
        return words.size() == kEdges.size() ? "all" : words.join(' ');
    }

    /// Without the control characters, which would make the file unreadable.
    static QString printable(QString text)
    {
        // Line feeds and tabs stay, carriage returns go, so a Windows line end becomes a plain
        // line feed. U+FFFE and U+FFFF are no XML characters either.
        text.removeIf(
            [](QChar c) { return (c < u' ' && c != u'\n' && c != u'\t') || c.unicode() >= 0xfffe; });
        return text;
    }

    void lengths(std::initializer_list<std::pair<const char*, double>> list)
    {
        for (const auto& [name, length] : list)
            xml_.writeAttribute(name, spelled(length));
    }

    void write(const Page& page)
    {
        const auto& [size, margins] = page.paper;
        xml_.writeStartElement("page");
        lengths({{"width", size.width()},
                 {"height", size.height()},
                 {"margin-left", margins.left()},
                 {"margin-top", margins.top()},
                 {"margin-right", margins.right()},
                 {"margin-bottom", margins.bottom()}});
        write(page.objects);
        for (const Band& band : page.bands) {
            xml_.writeStartElement(wordFor(kBandKinds, band.kind));
            lengths({{"height", band.height}});
            visitBand(*this, band);
            write(band.objects);
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    void write(const Objects& objects)
    {
        for (const Object& object : objects) {
            const QRectF& rect = object.rect;
            xml_.writeStartElement(wordFor(kObjectKinds, object.kind));
            // Written even when 0: Reader would place an object without y below the one before it.
            lengths({{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}});
            visitStyle(*this, object);
            if (!object.picture.isEmpty())
                xml_.writeCharacters(object.picture.toBase64());
            else if (!object.text.isEmpty())
                xml_.writeCharacters(printable(object.text));
            xml_.writeEndElement();
        }
    }

    QXmlStreamWriter xml_;
};

} // namespace

Template parseTemplate(const QByteArray& bytes)
{
    return Reader(bytes).read();
}

QByteArray toBytes(const Template& design)
{
    QByteArray bytes;
    Writer(&bytes).write(design);
    return bytes;
}

Template readTemplate(const QString& path)
{
    // Outside the try: only parse errors get the file name added here, in front of the line number
    // and reason from Reader.
    const QByteArray bytes = readFile(path);
    try {
        return parseTemplate(bytes);
    } catch (const Error& failure) {
        throw Error(concat("无法使用文件“", QDir::toNativeSeparators(path), "”：", failure.message()));
    }
}

void writeTemplate(const QString& path, const Template& design)
{
    writeFile(path, toBytes(design));
}

void writeSheets(const QString& path, const Sheets& sheets)
{
    Template fixed{.pages = {}};
    for (Sheet sheet : sheets) {
        for (Object& object : sheet.objects) {
            // The texts are final, but a template takes "[" as the start of a name: "[1]" is
            // stored as "[[1]", which stands for "[1]" again.
            object.text.replace("[", "[[");
            // When the sheets are opened there is no data to look the name up in, so `picture`
            // alone counts.
            object.source.clear();
        }
        // The empty braces give margins of 0, not Paper's 10, since a sheet's objects are placed
        // from the paper's corner.
        fixed.pages.append({{sheet.size, {}}, sheet.objects});
    }
    writeTemplate(path, fixed);
}

} // namespace kovra::report
