/*
 * Assembles what a form of this generation needs: a dialog factory, the list's queries, its
 * columns and its search items, with the side bound in advance. The factory and the search items
 * are callables, so no dialog is built and no code table is read until they are called. The column
 * set is also the source from which columnsOf() picks by field name.
 */
#include "modules/planning/earlier/report_profile.h"

#include "modules/common/words.h"
#include "modules/planning/earlier/application_dialog.h"
#include "modules/planning/earlier/application_rules.h"
#include "modules/planning/earlier/report_queries.h"
#include "modules/planning/plan_columns.h"

namespace kovra::planning::earlier {
namespace {

const Columns kColumns =
    Columns{{"xm", "姓名"}, {"yxzy_mc", "专业名称"}, {"x_z", "学制"}, {"dwxz_mc", "单位性质"}}
    + columns::unit()
    + Columns{{"jyfa_lx", "就业方案类型", planKindName},
              {"zt", "状态"},
              {"dq_mc", "报到地址"},
              {"syyt_mc", "使用意图"}}
    + columns::student() + columns::background() + columns::unitContact() + columns::home()
    + Columns{{"qysj", "签约时间", dateOnly}} + columns::remarkAndArchive();

QList<TSearchItem> searchItems(Side side)
{
    // Both sides get the same two items, but in opposite order, and the unit is searched in p for
    // the office and in pq for a department.
    const TSearchItem authority = textItem("主管单位", "zg.zgdw_mc");
    return studentItems("p.", "zy.") << natureItem()
                                     << (side == Side::Office
                                             ? QList{authority, textItem("具体接收单位", "p.jtdwmc")}
                                             : QList{textItem("具体接收单位", "pq.jtdwmc"), authority})
                                     << textItem("校区", "zy.xq_x") << textItem("系", "zy.x")
                                     << textItem("生源地", "d.dq_mc").filteredOn("dq_syd_hz");
}

} // namespace

PlanProfile baseProfile(Side side)
{
    return {
        .side = side,
        .makeEditor = [side](QWidget* owner) { return makeApplicationDialog(owner, side); },
        .report{
            .unemployed = unemployed,
            .students = std::bind_front(students, side),
            .columns = kColumns,
            .searchItems = std::bind_front(searchItems, side),
            .agreedPlans = agreedPlans,
        },
    };
}

Columns columnsOf(std::initializer_list<const char*> fields)
{
    Columns columns;
    for (const QString field : fields) {
        const auto column = std::ranges::find(kColumns, field, &GridColumn::field);
        // A field not in kColumns makes the index equal to the size; value() then falls back to a
        // column that has the field name as its caption.
        columns.append(kColumns.value(column - kColumns.begin(), {field, field}));
    }
    return columns;
}

QList<TSearchItem> studentItems(const QString& student, const QString& major)
{
    return {
        textItem("姓名", student + "xm"),         textItem("身份证号", student + "sfz_h"),
        codeItem("性别", student + "xb", kSexes), codeItem("师范生", student + "sfs", {{1, "是"}, {0, "否"}}),
        textItem("学号", student + "xh"),         textItem("专业名称", major + "yxzy_mc"),
    };
}

TSearchItem natureItem()
{
    // firstFault() refuses a category as an application's nature, so the search does not offer
    // one.
    const auto isLeaf = [](const Row& nature) { return !isNatureCategory(nature.integer("dwxz_h")); };
    TSearchItem item{"单位性质", "pq.dwxz_h",
                     opEqual | opGreater | opGreaterOrEqual | opLess | opLessOrEqual};
    item.AssignValues(svr->getDataCache()->cachedData("c_dwxz").where(isLeaf), "dwxz_mc", "dwxz_h");
    return item;
}

} // namespace kovra::planning::earlier
