/*
 * Defines runs of grid columns that callers join with + into whole tables. An entry pairs a field
 * name with its title and may add a function that turns the stored code into display text.
 */
#include "modules/planning/plan_columns.h"

#include "modules/common/words.h"

namespace kovra::planning::columns {

const Columns& unit()
{
    // A local static is built on the first call. That lets namespace-scope tables in other files,
    // such as the history dialog's, use it during their own initialisation, when a namespace-scope
    // table here might not exist yet. The returned reference stays valid while the program runs.
    static const Columns columns{
        {"zgdw_mc", "主管单位"}, {"jtdwmc", "具体单位名称"}, {"tjjtdw", "就业率统计具体单位"}};
    return columns;
}

const Columns& unitPlace()
{
    static const Columns columns{{"dq_mc", "单位所在地"}, {"syyt_mc", "使用意图"}};
    return columns;
}

const Columns& filingTimes()
{
    static const Columns columns{{"sqsj_xs", "二级用户申请时间"}, {"sqsj", "向中心申请时间"}};
    return columns;
}

const Columns& unitContact()
{
    static const Columns columns{{"dwlxr", "单位联系人"}, {"dwlxdh", "单位联系电话"}};
    return columns;
}

const Columns& home()
{
    static const Columns columns{
        {"jtlxdz", "家庭联系地址"}, {"jtyzbm", "家庭邮政编码"}, {"jtlxdh", "家庭联系电话"}};
    return columns;
}

const Columns& student()
{
    static const Columns columns{{"xsda_h", "档案号"}, {"sfz_h", "身份证号"}, {"xh", "学号"},
                                 {"xq_x", "校区"},     {"x", "系"},           {"xb", "性别", sexName}};
    return columns;
}

const Columns& background()
{
    static const Columns columns{
        {"dq_syd_hz", "生源地"}, {"pyfs_hz", "培养方式"}, {"sfs", "师范生", yesNoName}};
    return columns;
}

const Columns& remarkAndArchive()
{
    static const Columns columns{{"bdz_comm", "备注"},
                                 {"daqx", "档案去向"},
                                 {"daqxyjdz", "档案去向邮寄地址"},
                                 {"daqxyzbm", "档案去向邮政编码"}};
    return columns;
}

} // namespace kovra::planning::columns
