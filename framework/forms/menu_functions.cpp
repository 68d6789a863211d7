/*
 * Turns the user's roles into menu entries with one query. queryMenuFunctions() picks the set of
 * tables that fits the user's class, functionsQuery() joins functions to role grants under common
 * column aliases, and functionOf() can then read a row without knowing which tables it came from.
 */
#include "framework/forms/menu_functions.h"

#include "framework/cache/class_caches.h"
#include "platform/data/gbk.h"

namespace kovra::pub {
namespace {

struct FunctionTables
{
    UserClass yhlb;
    const char* functions;
    const char* grants;
    const char* role;
    const char* key;
    const char* caption;
    // An SQL expression rather than a plain column name: "null" makes the isNull() test in
    // functionOf() enable every function of that user class.
    const char* stage;
};

constexpr FunctionTables kFunctionTables[]{
    {Institution, "y_func", "y_js_func", "yxjs_h", "yf_h", "yf_mc", "f.workjd"},
    {Centre, "x_func", "x_js_func", "zxjs_h", "zxf_h", "zxf_mc", "null"},
    {SystemAdmin, "x_xtfunc", "x_xtjs_xtfunc", "xtjs_h", "xtf_h", "xtf_mc", "null"},
    {ExamSite, "zg_bmdfunc", "zg_js_func", "bmdjs_h", "bmdf_h", "bmdf_mc", "null"},
};

Sql functionsQuery(const FunctionTables& t, const QStringList& roles)
{
    // Distinct merges the rows of a function that several of the roles grant.
    return Sql(concat("select distinct f.url,f.namespace,f.", t.caption, " funcmc,f.funclx,f.mlevel,f.",
                      t.key, ",", t.stage, " workjd from ", t.functions, " f join ", t.grants, " jf on jf.",
                      t.key, "=f.", t.key, " where "))
           + Sql::in(concat("jf.", t.role), roles) + concat(" order by f.", t.key);
}

MenuFunction functionOf(const Row& row, int stage)
{
    // Cuts from the last dot of the file name and leaves dots in folder names: a.b/main.dll and
    // a.b/main both end as a.b/main.bpl.
    static const QRegularExpression extension(R"(\.[^./\\]*\z)");
    const QString caption = row.text("funcmc");
    const bool hasSeparator = caption.startsWith('-');
    const int level = std::max(row.integer("mlevel"), 1);
    const int kind = row.integer("funclx");
    // A workjd that is not null must share a bit with stage: 6 & 2 is 2, so enabled, but 6 & 1 is
    // 0, so disabled.
    return {.caption = caption.mid(hasSeparator ? 1 : 0),
            .packageFile = row.text("url").remove(extension) + ".bpl",
            .className = 'T' + row.text("namespace").replace('.', '_'),
            .level = level,
            .isGroup = level == 1 ? kind == 2 : kind != 1 && kind != 3,
            .hasSeparator = hasSeparator,
            .isEnabled = row.isNull("workjd") || (row.integer("workjd") & stage) != 0};
}

} // namespace

QString MenuFunction::menuText() const
{
    return "  " + caption + QString(gbk::length(caption) / 2, ' ');
}

QList<MenuFunction> queryMenuFunctions(server& connection)
{
    const auto* tables = std::ranges::find(kFunctionTables, connection.getYhlb(), &FunctionTables::yhlb);
    if (tables == std::end(kFunctionTables))
        return {};
    auto* cache = dynamic_cast<dataCacheWithYear*>(connection.getDataCache());
    // Without a yearly cache the stage is -1, which has all bits set, so any workjd but 0 passes.
    const int stage = cache ? cache->getWorkJd() : -1;
    const QStringList roles = fromCommaText(connection.getContext()->getAttribute("login.js_h"));

    QList<MenuFunction> functions;
    for (const Row& row : connection.execQuery(functionsQuery(*tables, roles)))
        functions.append(functionOf(row, stage));
    return functions;
}

} // namespace kovra::pub
