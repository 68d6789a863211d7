/*
 * Holds the wording, the check and the request of a change of major as plain functions without
 * state, which the form calls in turn.
 */
#include "modules/modmajorchange/major_change_rules.h"

#include <QHash>

namespace kovra::majorchange {

QString stateWords(const QString& state)
{
    static const QHash<QString, QString> words{
        {"0", "应届毕业未审查"},  {"1", "应届毕业已审查未通过"},
        {"10", "应届毕业已审查"}, {"20", "申请暂缓就业"},
        {"22", "拟暂缓就业"},     {"24", "已暂缓就业"},
        {"30", "申请派遣"},       {"31", "申请改派"},
        {"32", "拟派遣"},         {"34", "已派遣"},
    };
    // A state without an entry is shown as its own code.
    return words.value(state, state);
}

std::optional<QString> majorsFault(const QString& current, const QString& replacement)
{
    if (current == "-1")
        return "未选择当前专业！";
    if (replacement == "-1")
        return "未选择替换专业！";
    if (current == replacement)
        return "当前专业与替换专业相同！";
    return std::nullopt;
}

pub::RequestFields moveRequest(const QStringList& students, const QString& current,
                               const QString& replacement, const QString& year)
{
    pub::RequestFields fields;
    // Items are numbered from 0, and their count is added at the end; both must come from the same
    // list.
    for (int i = 0; i < students.size(); ++i)
        fields.addItem("xsda_h", i, students[i]);
    // Source and target share one year, so a move changes only the major.
    return fields.add("srcYxzy_h", current)
        .add("srcYxzy_nf", year)
        .add("dstYxzy_h", replacement)
        .add("dstYxzy_nf", year)
        .addCount("xsda_h", students.size());
}

// With 5 sent and 3 moved it reports 2 failed; a negative reply must be handled before this call.
QString moveSummary(int sent, int moved)
{
    return concat("总共提交修改学生：", sent, "\n成功：", moved, "\n失败：", sent - moved);
}

} // namespace kovra::majorchange
