/*
 * Translates between the review form and its servlets: it builds the request fields, turns numeric
 * replies into messages and words the captions and warnings. It keeps no state and shows nothing
 * itself; the form sends the requests and displays the texts.
 */
#include "modules/modqualreview/review_rules.h"

#include "framework/core/values.h"
#include "modules/modqualreview/review_queries.h"

#include <QRegularExpression>

namespace kovra::qualreview {

// A reply with a message of its own, which must be tested before the general handling of negative
// codes.
constexpr int kNoEnrolmentData = -10000;

// Sends the number of majors first, then each code under its index from 0.
pub::RequestFields submissionRequest(const Submission& submission)
{
    pub::RequestFields fields;
    fields.addCount("yxzy_h", submission.majors.size());
    for (int i = 0; i < submission.majors.size(); ++i)
        fields.addItem("yxzy_h", i, submission.majors[i]);
    return fields;
}

QString submissionHeadline(const Submission& submission)
{
    QString headline = "本次提交审查：\n";
    if (submission.notReviewed > 0)
        headline += concat("未审查", submission.notReviewed, "人 \n");
    if (submission.refused > 0)
        headline += concat("未通过", submission.refused, "人 \n");
    return headline;
}

// Zero is the only success. A positive reply counts the students who did not pass, so 3 gives
// "本次操作未通过人数：3" and, by the default of isError, counts as an error. Only the remaining negative
// codes add a suffix to the headline.
Outcome submissionOutcome(int reply)
{
    if (reply == 0)
        return {"提交成功！", false};
    if (reply == kNoEnrolmentData)
        return {"本年份的招生数据还未导入，请联系vivezez！"};
    if (reply > 0)
        return {concat("本次操作未通过人数：", reply)};
    return {pub::tools::rvToString(reply), true, "提交失败！"};
}

pub::RequestFields remarkRequest(const QString& student, const QString& remark)
{
    return {{"xsda_h", student}, {"zgsc_comm", trim(remark)}};
}

std::optional<QString> remarkRefusal(int reply)
{
    if (reply < 0)
        return pub::tools::rvToString(reply);
    if (reply == 10)
        return "指定的学生不存在！";
    return std::nullopt;
}

QString enrolmentCaption(const QString& year)
{
    return concat("导出", year, "年初始学籍数据");
}

QString codesNoNumberHeadline(qsizetype rows)
{
    return concat("导出的数据中有", rows, "条记录的代码不是数字，其参考生源地或学历为空：");
}

QString codesNoNumberDetail(const RowSet& rows)
{
    constexpr int kShown = 20;
    // The same pattern as in the SQL condition, so both sides agree on what is a number.
    static const QRegularExpression digits(kDigitsOnly);
    QStringList lines;
    for (const Row& row : rows) {
        // With 25 rows, 20 are described and a last line gives the total of 25; with exactly 20
        // the loop ends without that line.
        if (lines.size() == kShown) {
            lines.append(concat("……共", rows.size(), "条"));
            break;
        }
        QStringList codes;
        // A row may be here for just one of its codes, so each is tested again and only the
        // offending ones are named; empty codes are passed over.
        for (const auto& [field, name] : {std::pair("dq_h", "生源地代码"), std::pair("xldm", "学历代码")})
            if (const QString code = row.text(field); !code.isEmpty() && !code.contains(digits))
                codes.append(concat(name, "“", code, "”"));
        lines.append(
            concat(row.text("xm"), "（身份证号", row.text("sfzh"), "）：", codes.join("，"), "不是数字"));
    }
    return lines.join("\n");
}

} // namespace kovra::qualreview
