/*
 * Composes the pop-up menu of a report list from two fixed parts per side, with the caller's
 * entries placed before and between them.
 */
#include "modules/planning/plan_profile.h"

namespace kovra::planning {
namespace {

// Split in two because the caller's `afterRefresh` entries go between the parts. An empty entry
// has Action::None and becomes a separator.
struct ListMenuParts
{
    Menu searches;
    Menu exports;
};

const ListMenuParts kOfficeParts{
    .searches{
        {"N4", "查看申请历史记录", Action::History},
        {},
        {"N24", "设置查询条件", Action::Search},
        {"N6", "筛选学生", Action::Filter},
        {},
        {"N9", "显示管辖专业树", Action::ShowTree},
        {"N2", "刷新", Action::Refresh},
    },
    .exports{
        {},
        {"N31", "导出中心已同意就业方案", Action::ExportAgreed},
        {"N32", "导出查询结果", Action::Export},
    },
};

// The same object name can stand for different actions on the two sides: "N6" filters for the
// office but searches here. Handlers are therefore looked up by action.
const ListMenuParts kDepartmentParts{
    .searches{
        {"N4", "查看申请记录", Action::History},
        {},
        {"N6", "高级搜索", Action::Search},
        {"N2", "筛选学生", Action::Filter},
        {},
        {"N10", "显示管辖专业树", Action::ShowTree},
        {"N9", "刷新", Action::Refresh},
    },
    .exports{
        {},
        {"N13", "导出中心已同意就业方案", Action::ExportAgreed},
        {"N14", "导出查询结果", Action::Export},
    },
};

} // namespace

Menu reportListMenu(Side side, const Menu& first, const Menu& afterRefresh)
{
    const ListMenuParts& parts = side == Side::Office ? kOfficeParts : kDepartmentParts;
    return first + parts.searches + afterRefresh + parts.exports;
}

} // namespace kovra::planning
