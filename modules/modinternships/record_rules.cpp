#include "modules/modinternships/record_rules.h"

#include "platform/data/text.h"

namespace kovra::internships {
namespace {

QString dateText(const QDateTime& date)
{
    return date.toString("yyyy-MM-dd");
}

QString sentDate(const QDateTime& date)
{
    return date.toString("yyyy-MM-dd HH:mm:ss");
}

/// Without trailing blanks, and "无" when it is blank.
QString freeText(const QString& text)
{
    if (trim(text).isEmpty())
        return "无";
    QString kept = text;
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return kept;
}

} // namespace

Noted notedOf(const RecordEntries& e)
{
    Noted noted{{"dwmc", e.employer},
                {"zwmc", e.title},
                {"kssj", dateText(e.start)},
                {"jssj", dateText(e.end)},
                {"hy_h", e.trade.toString()}};
    if (e.type == Internship) {
        noted.insert("ext_int1", e.employerGrade);
        noted.insert("ext_int2", e.studentGrade);
    }
    return noted;
}

std::optional<QString> recordFault(const RecordEntries& e, bool adding)
{
    if (trim(e.employer).isEmpty())
        return "单位名称为空！";
    if (trim(e.title).isEmpty())
        return "职务名称为空！";
    if (adding && e.type == 0)
        return "未选择履历类型！";
    if (adding && !e.trade.isValid())
        return "未选择行业名称！";
    if (e.type == Internship && trim(e.employerGrade).isEmpty())
        return "单位评价等级为空！";
    if (e.type == Internship && trim(e.studentGrade).isEmpty())
        return "学生评价等级为空！";
    return std::nullopt;
}

pub::RequestFields addRequest(const RecordEntries& e, qint64 member)
{
    pub::RequestFields fields;
    fields.add("xshy_h", member)
        .add("hy_h", e.trade.toString())
        .add("kssj", sentDate(e.start))
        .add("jssj", sentDate(e.end))
        .add("dwmc", trim(e.employer))
        .add("zwmc", trim(e.title))
        .add("comm", freeText(e.description))
        .add("xxgz", e.type);
    if (e.type == Internship)
        fields.add("ext_int1", trim(e.employerGrade))
            .add("ext_int2", trim(e.studentGrade))
            .add("ext_char1", freeText(e.employerReview))
            .add("ext_char2", freeText(e.studentReview));
    return fields;
}

std::optional<pub::RequestFields> modifyRequest(const RecordEntries& e, const Noted& noted,
                                                const Changed& changed, const QString& record)
{
    pub::RequestFields fields;
    bool any = false;
    const auto addIf = [&](bool differs, const char* name, const QString& value) {
        if (differs) {
            fields.add(name, value);
            any = true;
        }
    };
    addIf(trim(e.employer) != noted.value("dwmc"), "dwmc", trim(e.employer));
    addIf(trim(e.title) != noted.value("zwmc"), "zwmc", trim(e.title));
    addIf(e.trade.toString() != noted.value("hy_h"), "hy_h", e.trade.toString());
    addIf(dateText(e.start) != noted.value("kssj"), "kssj", sentDate(e.start));
    addIf(dateText(e.end) != noted.value("jssj"), "jssj", sentDate(e.end));
    addIf(changed.description, "comm", freeText(e.description));
    if (e.type == Internship) {
        addIf(trim(e.employerGrade) != noted.value("ext_int1"), "ext_int1", trim(e.employerGrade));
        addIf(trim(e.studentGrade) != noted.value("ext_int2"), "ext_int2", trim(e.studentGrade));
        addIf(changed.employerReview, "ext_char1", freeText(e.employerReview));
        addIf(changed.studentReview, "ext_char2", freeText(e.studentReview));
    }
    if (!any)
        return std::nullopt;
    return fields.add("grll_h", record);
}

QString typeName(const QString& type)
{
    return type == "2" ? "兼职" : type == "3" ? "实习" : type;
}

} // namespace kovra::internships
