/*
 * Turns choices made on the centre's student list into columns, SQL conditions and row filters,
 * without touching a widget or the server. The user's rights become a LevelBand, which limits the
 * SQL scope and the levels offered. A chosen title gets its operators and values from choicesOf
 * and its typed value is checked by conditionValueFault; searchCondition or filterCondition then
 * builds the condition, and andSearch or andFilter joins it to those in force. Positions in the
 * offered lists carry meaning, so choicesOf, namedStates and codeOf have to change together.
 */
#include "modules/modcentrestudents/centre_rules.h"

#include "platform/data/filter.h"
#include "platform/data/sql_tokens.h"
#include "platform/data/text.h"

#include <QHash>

#include <algorithm>

namespace kovra::centre {
namespace {

constexpr int kReviewPassed = 10;
constexpr int kPlanAgreed = 32;

// Matched by title, not by field: a title renamed in makeDefaults has to be renamed here too, or
// shownColumns stops removing that column.
const QStringList kContactTitles{"家庭联系地址", "家庭联系电话", "移动电话", "电子邮箱"};

ListColumns makeDefaults()
{
    ListColumns columns;
    // The titles are keys as well as captions, since choicesOf and both condition builders compare
    // them literally. The tick column has to stay first, because offeredColumns skips index 0.
    const std::pair<const char*, const char*> pairs[]{
        {"选择", "xz"},
        {"派遣状态", "dazt_h"},
        {"档案是否在库", "da_sfzk"},
        {"绑定状态", "bdzt"},
        {"姓名", "xm"},
        {"派遣审核识别号", "jyfa_sbh"},
        {"毕业院校", "yx1"},
        {"院校代码", "yx_h1"},
        {"学历", "bxcc_mc"},
        {"学制", "xzh"},
        {"专业", "zy1"},
        {"校区", "xq_x"},
        {"系", "x"},
        {"毕业状况", "byzk_mc"},
        {"身份证", "sfz_h"},
        {"性别", "xb"},
        {"民族", "mz_mc"},
        {"生源地", "dq_mc"},
        {"政治面貌", "zzmm_mc"},
        {"学号", "xh"},
        {"入学年份", "rxnf"},
        {"培养方式", "pyfs_mc"},
        {"师范毕业生", "sfs"},
        {"优秀毕业生", "yxbys"},
        {"第二专业", "zy2"},
        {"计算机水平", "jsjsp_mc"},
        {"外语语种", "wyyz_mc"},
        {"外语水平", "wysp_mc"},
        {"学校评语", "yxpy"},
        {"奖惩情况", "jcqk"},
        {"在校曾担任职务", "zxcdrzw"},
        {"备注", "comm"},
        {"审查备注", "zgsc_comm"},
        {"准考证号", "zkz_h"},
        {"家庭联系地址", "jtlxdz"},
        {"家庭邮政编码", "jtyzbm"},
        {"家庭联系电话", "jtlxdh"},
        {"移动电话", "mobile"},
        {"电子邮箱", "email"},
        {"QQ", "qq"},
        {"困难生类别", "knslb_mc"},
    };
    for (const auto& [title, field] : pairs) {
        columns.titles.append(title);
        columns.fields.append(field);
    }
    for (int field = 1; field <= 10; ++field) {
        columns.titles.append(concat("扩展字段", field));
        columns.fields.append(concat("kzfield", field));
    }
    return columns;
}

/// The re-query's column of the titles that do not compare a `p_pq` column of their field's name.
const QHash<QString, QString> kSearchedColumns{
    {"毕业状况", "zk.byzk_mc"},    {"学制", "zy.xz"},
    {"民族", "m.mz_mc"},           {"政治面貌", "zz.zzmm_mc"},
    {"培养方式", "py.pyfs_mc"},    {"毕业院校", "yx.yx_mc"},
    {"院校代码", "p.yx_h1"},       {"专业", "zy.yxzy_mc"},
    {"校区", "zy.xq_x"},           {"系", "zy.x"},
    {"第二专业", "zy2.yxzy_mc"},   {"计算机水平", "jsj.jsjsp_mc"},
    {"外语语种", "yz.wyyz_mc"},    {"外语水平", "sp.wysp_mc"},
    {"困难生类别", "kn.knslb_mc"}, {"学历", "b.bxcc_mc"},
};
/// The filter's field, where it is not the one shown under the title.
const QHash<QString, QString> kFilteredFields{{"毕业院校", "yx1"}, {"院校代码", "yx_h1"}};
/// The two postgraduate levels that the condition row names otherwise than the code table does.
const QHash<QString, int> kRenamedLevels{{"博士研究生", 1101}, {"硕士研究生", 1111}};

// Titles compared by a number instead of the chosen text. One added here needs its own branch in
// codedColumn, whose last branch takes whatever is left as yxbys.
const QStringList kCoded{"派遣状态", "性别", "师范毕业生", "优秀毕业生"};

// Derives the stored code from the position in the offered list. For 派遣状态, position 3 gives 20
// through namedStates(). The codes for 性别 start at 1, so 女 at position 1 gives 2. The two yes/no
// titles use the position itself.
int codeOf(const ConditionChoice& choice)
{
    if (choice.title == "派遣状态")
        return namedStates().value(choice.position);
    return choice.title == "性别" ? choice.position + 1 : choice.position;
}

QString codedColumn(const QString& title)
{
    return title == "派遣状态" ? "dazt_h" : title == "性别" ? "xb" : title == "师范毕业生" ? "sfs" : "yxbys";
}

// A whole number typed for 生源地 means the region code, other text the region's name. Both condition
// builders ask here, so that a search and a filter read the same input alike.
bool isRegionCode(const ConditionChoice& choice)
{
    return choice.title == "生源地" && toInteger(choice.value).has_value();
}

} // namespace

LevelBand bandOf(const QString& roles)
{
    if (roles.contains("xszl_zgz"))
        return LevelBand::Vocational;
    int band = 0;
    // The comma is part of the test: without it, "xszl_yjs" alone would count as this right too.
    // "xszl,xszl_yjs" adds up to 1 + 2 = 3, which is Both, so the enum's numbers must stay as they
    // are.
    if (roles.contains("xszl,"))
        band += 1;
    if (roles.contains("xszl_yjs"))
        band += 2;
    return LevelBand(band);
}

// Splits levels by their last two digits: 1111 gives 11 and is postgraduate, 1125 gives 25 and is
// undergraduate, 1161 gives 61 and is vocational. A non-empty result starts with " and ", so it
// has to follow another condition.
QString bandCondition(LevelBand band, const QString& column)
{
    const QString level = concat("mod(", column, ",100)");
    switch (band) {
    case LevelBand::None:
        return {};
    case LevelBand::Undergraduate:
        return concat(" and ", level, ">=25 and ", level, "<50");
    case LevelBand::Postgraduate:
        return concat(" and ", level, "<25");
    case LevelBand::Both:
        return concat(" and ", level, "<50");
    case LevelBand::Vocational:
        return concat(" and ", level, ">50");
    }
    return {};
}

QString scopeLabel(LevelBand band)
{
    switch (band) {
    case LevelBand::None:
        return "操作对象：";
    case LevelBand::Undergraduate:
        return "操作对象：本专科数据";
    case LevelBand::Postgraduate:
        return "操作对象：研究生数据";
    case LevelBand::Both:
        return "操作对象：本专科、研究生数据";
    case LevelBand::Vocational:
        return "操作对象：中高职数据";
    }
    return {};
}

const ListColumns& defaultColumns()
{
    static const ListColumns columns = makeDefaults();
    return columns;
}

const ListColumns& offeredColumns()
{
    static const ListColumns columns = [] {
        ListColumns offered;
        const ListColumns& all = defaultColumns();
        // Starts after the tick column. Title and field are appended together, so that they still
        // pair by position.
        for (qsizetype i = 1; i < all.titles.size(); ++i) {
            if (all.fields[i] == "da_sfzk" || all.fields[i] == "knslb_mc")
                continue;
            offered.titles.append(all.titles[i]);
            offered.fields.append(all.fields[i]);
        }
        return offered;
    }();
    return columns;
}

const QStringList& listFields()
{
    static const QStringList fields = [] {
        QStringList fields{"xz",      "dazt_h",   "bdzt",  "xsda_h",  "bdz_h",    "xm",        "sfz_h",
                           "xb",      "dq_syd",   "yx_h1", "yxzy_h1", "yxzy_nf1", "pyfs_h",    "zzmm_h",
                           "rxnf",    "sfs",      "yxbys", "wyyz_h",  "wysp_h",   "jsjsp_h",   "xh",
                           "zkz_h",   "yxpy",     "jcqk",  "zxcdrzw", "comm",     "zgsc_comm", "yx_h2",
                           "yxzy_h2", "yxzy_nf2", "dq_mc"};
        for (int field = 1; field <= 10; ++field)
            fields.append(concat("kzfield", field));
        fields += QStringList{"bxcc_mc",  "bxcc_h",  "yx1",     "zy1",     "xzh",      "xq_x",     "x",
                              "pyfs_mc",  "zzmm_mc", "wyyz_mc", "wysp_mc", "jsjsp_mc", "yx2",      "zy2",
                              "jtlxdh",   "jtlxdz",  "jtyzbm",  "mz_h",    "byzk_h",   "mz_mc",    "byzk_mc",
                              "jyfa_sbh", "mobile",  "email",   "qq",      "knslb_h",  "knslb_mc", "da_sfzk"};
        return fields;
    }();
    return fields;
}

ListColumns shownColumns(const QString& titles, const QString& fields, const QString& adminClass)
{
    ListColumns columns{titles.split(','), fields.split(',')};
    // One failed test rejects the whole saved choice. Emptiness needs its own test, because
    // splitting an empty text still gives one empty entry, and an empty title would then pair with
    // a single field by count.
    const bool pairs =
        !titles.isEmpty() && !fields.isEmpty() && columns.titles.size() == columns.fields.size()
        && std::ranges::all_of(columns.fields,
                               [](const QString& field) { return listFields().contains(field); });
    if (!pairs)
        columns = defaultColumns();
    if (adminClass != "3") {
        // Runs backwards, because removeAt moves the later entries down and a forward loop would
        // skip the one after each removal.
        for (qsizetype i = columns.titles.size() - 1; i >= 0; --i) {
            if (kContactTitles.contains(columns.titles[i])) {
                columns.titles.removeAt(i);
                columns.fields.removeAt(i);
            }
        }
    }
    return columns;
}

std::optional<QString> typedConditionFault(const QString& condition)
{
    // Read as the server reads it, nothing inside a quoted text or a quoted name counts as a bracket or a
    // comment: 'it''s', q'[it's]' (and nq'…'), "quoted name". A lone */ is refused as well.
    const QList<SqlToken> tokens = sqlTokens(condition, SqlComments::Kept);
    int depth = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        // An unclosed comment passes this test, so that the one below reports it as a comment and
        // not as an unpaired quote.
        if (!token.closed && token.kind != SqlTokenKind::Comment)
            return "where子句的引号不配对！";
        const bool endsComment = token.is(u"*") && i + 1 < tokens.size() && tokens[i + 1].is(u"/")
                                 && tokens[i + 1].start == token.end;
        if (token.kind == SqlTokenKind::Comment || endsComment)
            return "where子句中不能有注释！";
        if (token.is(u";"))
            return "where子句中不能有分号！";
        // The running depth counts, not just the totals: "1=1) or (1=1" has equal numbers of both
        // brackets, but its first one takes the depth to -1 and would close the bracket put around
        // the condition.
        if (token.is(u"("))
            ++depth;
        else if (token.is(u")") && --depth < 0)
            return "where子句的括号不配对！";
    }
    if (depth != 0)
        return "where子句的括号不配对！";
    return std::nullopt;
}

// The order of a fixed list is part of its meaning, because the condition builders work from the
// position for several titles. `stateNames` therefore has to follow namedStates() entry by entry.
TitleChoices choicesOf(const QString& title, LevelBand band, const QStringList& stateNames,
                       const QHash<QString, QStringList>& codeNames)
{
    const QStringList comparisons{"=", ">", ">=", "<", "<=", "<>"};
    if (title == "派遣状态")
        return {comparisons, 0, stateNames, true};
    if (title == "学历") {
        QStringList levels;
        if (band == LevelBand::Postgraduate || band == LevelBand::Both)
            levels += QStringList{"博士研究生", "硕士研究生", "研班"};
        // 高职 (1161) lies in the vocational band, which neither of these scopes lists.
        if (band == LevelBand::Undergraduate || band == LevelBand::Both)
            levels += QStringList{"双学位", "本科生", "专科生"};
        return {{"=", "<>"}, 0, levels, true};
    }
    if (title == "绑定状态")
        return {{"="}, 0, {"未绑定", "已绑定"}, true};
    if (title == "毕业状况")
        return {{"="}, 0, codeNames.value(title), true};
    if (title == "学制")
        return {{"=", "<>", ">", "<"}, 0, {}, false};
    if (title == "性别")
        return {{"="}, 0, {"男", "女"}, true};
    if (title == "民族" || title == "政治面貌" || title == "培养方式")
        return {{"=", "<>"}, 0, codeNames.value(title), true};
    if (title == "师范毕业生" || title == "优秀毕业生")
        return {{"="}, 0, {"否", "是"}, true};
    if (title == "入学年份")
        return {{"=", "<>"}, 0, {}, false};
    if (title == "操作对象")
        return {{"="}, 0, {"研究生数据", "本、专科生数据"}, true};
    return {{"=", "like", "<>"}, 1, {}, false};
}

std::optional<QString> conditionValueFault(const ConditionChoice& choice)
{
    const auto isDigits = [](const QString& text) {
        return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (choice.title == "入学年份") {
        // Length is tested before digits, so "19" is reported as an incomplete year and "20a9" as
        // not numeric.
        if (choice.value.size() != 4)
            return "请输全年份！";
        if (!isDigits(choice.value))
            return "入学年份必须为数字！";
    }
    if (choice.title == "院校代码" && !isDigits(choice.value))
        return "院校代码必须为数字！";
    return std::nullopt;
}

// The column and operator go into the SQL text, the value into a parameter: 女 under 性别 gives
// "p.xb=?" with 2. Titles that compare something other than the chosen text have to return before
// the general column is picked.
Sql searchCondition(const ConditionChoice& choice)
{
    const QString& title = choice.title;
    if (kCoded.contains(title))
        return Sql(concat("p.", codedColumn(title), choice.op, "?"), {codeOf(choice)});
    if (title == "绑定状态")
        return choice.position == 0 ? "x.xshy_h is null" : "x.xshy_h is not null";
    if (title == "操作对象")
        return choice.position == 0 ? "zy.bxcc_h<=1121" : "zy.bxcc_h>=1125";
    // This side compares a date, so the year 2019 becomes 2019-09-01; the filter compares the
    // typed year with the list's field.
    if (title == "入学年份")
        return Sql(concat("p.rxsj", choice.op, "to_date(?,'yyyy-mm-dd')"), {choice.value + "-09-01"});
    if (title == "学历" && kRenamedLevels.contains(choice.value))
        return Sql(concat("b.bxcc_h", choice.op, "?"), {kRenamedLevels.value(choice.value)});
    // A title without an entry in the map falls back to its list field in `p_pq`: 姓名, shown from
    // xm, is searched as p.xm.
    const QString column = isRegionCode(choice)               ? QString("p.dq_syd")
                           : title == "生源地"                ? QString("dq.dq_mc")
                           : kSearchedColumns.contains(title) ? kSearchedColumns.value(title)
                                                              : "p." + choice.field;
    if (choice.op == "like")
        return Sql(column + " like ?", {"%" + choice.value + "%"});
    return Sql(concat(column, choice.op, "?"), {choice.value});
}

// Works on the loaded rows, so it names the list's fields without table aliases and writes the
// value into the text. Its branches follow those of searchCondition; a title changed in one needs
// the matching change in the other, or the same choice would find different records.
QString filterCondition(const ConditionChoice& choice)
{
    const QString& title = choice.title;
    if (kCoded.contains(title))
        return concat(codedColumn(title), choice.op, codeOf(choice));
    if (title == "绑定状态")
        return concat("bdzt=", choice.position);
    if (title == "操作对象")
        return choice.position == 0 ? "bxcc_h<=1121" : "bxcc_h>=1125";
    if (title == "学历" && kRenamedLevels.contains(choice.value))
        return concat("bxcc_h", choice.op, kRenamedLevels.value(choice.value));
    const QString field = isRegionCode(choice)              ? QString("dq_syd")
                          : title == "生源地"               ? QString("dq_mc")
                          : kFilteredFields.contains(title) ? kFilteredFields.value(title)
                                                            : choice.field;
    if (choice.op == "like")
        return field + "=" + filterPrefix(choice.value);
    return field + choice.op + filterText(choice.value);
}

// The parts are joined without brackets. That holds while each is a single comparison or a chain
// of "and"; an "or" inside one would regroup the whole condition.
Sql andSearch(const Sql& inForce, const Sql& condition)
{
    return inForce.isEmpty() ? condition : inForce + Sql(" and ") + condition;
}

QString andFilter(const QString& inForce, const QString& condition)
{
    return inForce.isEmpty() ? condition : inForce + " AND " + condition;
}

// Indexed by the position chosen under 派遣状态, so a state inserted here needs its name at the same
// place in the names given to choicesOf.
const QList<int>& namedStates()
{
    static const QList<int> states{0, 1, 10, 20, 22, 24, 30, 31, 32, 34};
    return states;
}

bool isBatchField(const QString& field)
{
    static const QStringList fields = [] {
        QStringList fields{"byzk_mc", "xb",   "mz_mc",   "dq_mc",    "zzmm_mc", "rxnf",
                           "pyfs_mc", "sfs",  "yxbys",   "jsjsp_mc", "wyyz_mc", "wysp_mc",
                           "yxpy",    "jcqk", "zxcdrzw", "comm",     "jtyzbm"};
        for (int field = 1; field <= 10; ++field)
            fields.append(concat("kzfield", field));
        return fields;
    }();
    return fields.contains(field);
}

// An editor that holds nothing has an empty key and matches no record, not even one asked for with
// an empty key.
bool editorStillHolds(const HeldRecord& held, const QString& key, quint64 listChange)
{
    return !held.key.isEmpty() && held.key == key && held.listChange == listChange;
}

// A plan that was made with the review ticked comes first and replaces whatever state there was. A
// review alone only raises a state: 1 becomes 10, while 20 stays 20. For a new record the passed
// state is ignored; it gets 10 when reviewed and 0 otherwise.
int stateAfterEdit(int state, bool isNew, const Instructions& done)
{
    if (done.reviewed && done.planAsked && done.planCreated)
        return kPlanAgreed;
    if (done.reviewed && (isNew || state < kReviewPassed))
        return kReviewPassed;
    return isNew ? 0 : state;
}

} // namespace kovra::centre
