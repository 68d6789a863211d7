/*
 * Checks a row of the import table and turns a correct one into a request. importErrors() comes
 * first: compositeKey() and importRequest() dereference the level that levelOf() finds, which is
 * null for an unknown word. All of them read trimmed cells, so a cell of spaces counts as empty.
 */
#include "modules/modrefdata/major_import_rules.h"

namespace kovra::refdata {

const Fields kImportFields{
    {"yxzy_mc", FieldType::String, 100}, {"xl", FieldType::String, 100}, {"xz", FieldType::String, 20},
    {"xq", FieldType::String, 100},      {"x", FieldType::String, 100},  {"zyjj", FieldType::String, 2000},
    {"cwyy", FieldType::String, 300},
};

namespace {

struct Level
{
    int code;
    QString name; ///< As in `c_bxcc`.
    QStringList otherWords;
};

// A word must equal the name or one of the other words exactly. Whatever the file says, the name
// goes into the composite key and the code into the request.
const QList<Level> kLevels{
    {1101, "博士生", {"博士", "博士生毕业", "博士研究生毕业", "博士研究生"}},
    {1111, "硕士生", {"硕士", "硕士生毕业", "硕士研究生毕业", "硕士研究生"}},
    {1121, "研班", {"研班毕业"}},
    {1125, "双学位", {"双学位毕业"}},
    {1131, "本科生", {"本科", "本科毕业", "本科生毕业"}},
    {1141, "专科生", {"大专", "专科", "大专生", "大专毕业", "专科毕业", "专科生毕业"}},
    {1161, "高职", {"高职生", "高职毕业", "高职生毕业"}},
    {1171, "中等职业教育", {"中职生", "中专生", "中职", "中专", "中职毕业", "中专毕业"}},
};

// Levels up to this code, here 1101 and 1111, are treated as postgraduate; 1121 is not.
constexpr int kMaster = 1111;
// Both the bound above which postgraduate categories lie and the code sent when none matches.
constexpr int kPostgraduateCodes = 99000000;
constexpr int kOtherCodes = 1000000;

QString cell(const Row& row, const char* field)
{
    return trim(row.text(field));
}

const Level* levelOf(const Row& row)
{
    const QString word = cell(row, "xl");
    const auto level = std::ranges::find_if(
        kLevels, [&](const Level& each) { return each.name == word || each.otherWords.contains(word); });
    return level == kLevels.end() ? nullptr : &*level;
}

} // namespace

QString importErrors(const Row& row)
{
    const auto isEmpty = [&](const char* field) { return cell(row, field).isEmpty(); };
    const auto hasQuote = [&](const char* field) { return cell(row, field).contains('\''); };
    // Each field reports at most its first error. An empty name with the length "abc" and the rest
    // correct gives "专业名称不能为空，学制必须为数字。".
    QStringList errors{
        isEmpty("yxzy_mc")    ? "专业名称不能为空"
        : hasQuote("yxzy_mc") ? "专业名称不能含'号"
                              : "",
        isEmpty("xl")    ? "学历不能为空"
        : hasQuote("xl") ? "学历不能含'号"
        : !levelOf(row)  ? "学历错误"
                         : "",
        isEmpty("xz")                       ? "学制不能为空"
        : !isDecimalNumber(cell(row, "xz")) ? "学制必须为数字"
                                            : "",
        hasQuote("xq") ? "校区或学院不能含'号" : "",
        hasQuote("x") ? "系不能含'号" : "",
    };
    errors.removeAll("");
    return errors.isEmpty() ? QString() : errors.join("，") + "。";
}

// Has to be spelled like the `zymc` values it is compared with. 数学 in 理学院 with no campus, level 本科
// and length 4 gives "数学[][理学院][本科生][4年]"; 本科毕业 would give the same key.
QString compositeKey(const Row& row)
{
    return concat(cell(row, "yxzy_mc"), "[", cell(row, "xq"), "][", cell(row, "x"), "][", levelOf(row)->name,
                  "][", cell(row, "xz"), "年]");
}

RequestFields importRequest(const Row& row, int year, const CodeTables& codes)
{
    const QString name = cell(row, "yxzy_mc");
    const int level = levelOf(row)->code;
    const bool isPostgraduate = level <= kMaster;
    // For a postgraduate level the name alone is not enough: the code must also lie in the
    // postgraduate range, or an undergraduate category of the same name could be taken.
    const RowSet categories = codes.categories.where([&](const Row& code) {
        return code.text("zylb_mc").startsWith(name)
               && (!isPostgraduate || code.integer("zylb_h") > kPostgraduateCodes);
    });
    const RowSet standardMajors = codes.standardMajors.where([&](const Row& code) {
        return code.text("zygbmc").startsWith(name)
               && (!isPostgraduate || code.text("zygbm").startsWith("99"));
    });
    const QString fallback = QString::number(isPostgraduate ? kPostgraduateCodes : kOtherCodes);

    RequestFields fields{
        {"yxzy_nf", year},
        {"zylb_h", categories.texts("zylb_h").value(0, fallback)},
        {"bxcc_h", level},
        {"zygbm", standardMajors.texts("zygbm").value(0, fallback)},
        {"nf", year},
        {"yxzy_mc", name},
        {"xz", cell(row, "xz")},
    };
    // Optional cells are sent only when they hold something.
    return fields.add(
        unlessEmpty({{"xq_x", cell(row, "xq")}, {"x", cell(row, "x")}, {"zyjj", cell(row, "zyjj")}}));
}

} // namespace kovra::refdata
