#include "modules/planning/pq2009/record_rules.h"

namespace kovra::planning::pq2009 {

using pub::RequestFields;

namespace {

/// Stands for no date in a request.
const QDate kZeroDate(1899, 12, 30);

FieldValues keyAndName(const QString& keyField, const QString& nameField, const Coded& code)
{
    return {{keyField, code.key}, {nameField, code.isChosen() ? code.text : QString()}};
}

FieldValues dispatchValues(const PlanCase& plan, const PlanEntry& entry)
{
    FieldValues values{
        {"jtdwmc", trim(entry.dispatchUnit)},
        {"daqx", entry.archiveUnit},
        {"daqxyjdz", entry.archiveAddress},
        {"daqxyzbm", entry.archivePostcode},
    };
    if (const Coded& authority = entry.authority; plan.isPostgraduate())
        values.append({"bdz_comm", trim(entry.remark)});
    else
        values += {{"zgdw_h", authorityCode(authority.key)},
                   {"zgdw_mc", authority.isChosen() ? authority.text : QString()}};
    return values + keyAndName("dq_dwszd", "dq_mc", entry.reportAddress)
           + keyAndName("pqxz_h", "pqxz_mc", entry.nature);
}

/// Further study and going abroad imply their employer types.
Coded impliedType(const Coded& nature)
{
    if (nature.key == FurtherStudy)
        return {50101, "升学", "升学"};
    return nature.key == Abroad ? Coded{80101, "出国", "出国"} : Coded();
}

FieldValues employmentValues(const PlanEntry& entry, const Coded& nature)
{
    const auto flag = [](const Coded& answer) { return answer.isChosen() ? answer.key - 1 : -1; };
    return keyAndName("yrdw_h", "yrdw_mc",
                      entry.employerType.isChosen() ? entry.employerType : impliedType(nature))
           + keyAndName("syyt_h", "syyt_mc", entry.intention)
           + keyAndName("pqhy_h", "pqhy_mc", entry.industry)
           + keyAndName("dq_jyldw", "jyl_dq_mc", entry.region)
           + keyAndName("zylx_h", "zylx_mc", entry.occupation)
           + FieldValues{
               {"qysj", entry.signedAt.isValid() ? entry.signedAt : QVariant()},
               {"byqx_h", entry.destination.key},
               {"zysfdk", flag(entry.matchesMajor)},
               {"sfjykn", flag(entry.hardship)},
               {"tjjtdw", trim(entry.employer)},
               {"dwlxr", trim(entry.contact)},
               {"dwlxdh", trim(entry.phone)},
               {"xc", trim(entry.salary)},
           };
}

} // namespace

FieldValues enteredValues(const PlanCase& plan, const PlanEntry& entry, bool complete)
{
    return dispatchValues(plan, entry) + employmentValues(complete ? entry : PlanEntry(), entry.nature)
           + FieldValues{{"yrdwlxyx", trim(entry.email)}, {"dwzzjgdm", trim(entry.employerCode)}};
}

RequestFields planRecord(const PlanCase& plan, const Row& entered)
{
    RequestFields fields;
    const auto add = [&](const QString& name, const QString& value) {
        fields.addItem(name, 0, value).addCount(name, 1);
    };
    const auto addColumns = [&](const QStringList& names) {
        for (const QString& name : names)
            add(name, entered.text(name));
    };

    addColumns({"xsda_h"});
    if (plan.isPostgraduate())
        addColumns({"bdz_comm"});
    if (plan.kind != Rate)
        fields.add("jyfa_lx", int(plan.kind));
    if (!plan.isPostgraduate())
        addColumns({"zgdw_h"});
    addColumns({"jtdwmc", "dq_dwszd", "pqxz_h", "daqx", "daqxyjdz", "daqxyzbm", "tjjtdw", "yrdw_h", "pqhy_h",
                "dwlxr", "dwlxdh", "syyt_h", "dq_jyldw"});
    add("qysj", entered.isNull("qysj") ? kZeroDate.toString(kDateFormat) + " 00:00:00"
                                       : entered.dateTime("qysj").toString(kDateTimeFormat));
    addColumns({"zylx_h", "xc", "yrdwlxyx", "byqx_h", "dwzzjgdm", "zysfdk"});
    add("sfjykn", entered.text("sfjykn") == "1" ? "true" : "false");
    return fields;
}

bool isChanged(const PlanCase& plan, const Row& entered, QDate signedOn)
{
    const Row& opened = plan.student;
    QStringList compared{"yrdw_h", "syyt_h",   "dwlxr",  "dwlxdh", "tjjtdw",
                         "pqhy_h", "dq_jyldw", "zylx_h", "xc"};
    if (plan.kind != Rate)
        compared += {"zgdw_h", "jtdwmc", "dq_dwszd", "pqxz_h"};
    const QString sentRemark = plan.isPostgraduate() ? entered.text("bdz_comm") : QString();
    return sentRemark != opened.text("bdz_comm") || signedOn != opened.dateTime("qysj").date()
           || std::ranges::any_of(
               compared, [&](const QString& field) { return entered.text(field) != opened.text(field); });
}

} // namespace kovra::planning::pq2009
