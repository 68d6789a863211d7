/*
 * Files applications for students' plans and lets the office decide on them. The office's state,
 * sqzt_xs, is 0 while an application waits there, 1 once it is passed on and 2 when it is refused;
 * passing it on also sets sqzt to 0, which means waiting for the centre. p_pq.pqsq_h points to the
 * student's current application. Filing adds a row and moves that pointer, while deciding changes
 * the current row in place.
 */
#include "standin/areas/plans/plans.h"

namespace kovra::standin::plans {
namespace {

constexpr int kRateKind = 8;
constexpr int kAgreeAsEdited = 10;

/// The current applications of the user's students that meet `condition`, each with the student's name.
RowSet currentApplications(const Call& call, const QString& condition, int key)
{
    // The join through p.pqsq_h leaves out applications that a later one has replaced, and
    // y_user_zy limits the rest to the majors assigned to the user. `condition` becomes SQL text
    // and must hold exactly one placeholder, which `key` fills last.
    return call.db.select(
        "select s.*,p.xm from p_pq p join p_sqpq s on s.pqsq_h=p.pqsq_h"
        " join y_user_zy u on u.yx_h=p.yx_h1 and u.yxzy_nf=p.yxzy_nf1 and u.yxzy_h=p.yxzy_h1"
        " where p.yx_h1=? and u.yx_uid=? and "
            + condition,
        {call.user.institution, call.user.key, key});
}

void requireOffice(const Call& call)
{
    if (!call.user.isTopUser)
        throw Refusal{NoPermission};
}

FieldValues passedToCentre(const Database& db)
{
    return {{"sqzt_xs", 1}, {"sqzt", 0}, {"sqsj", db.now()}};
}

FieldValues planRecord(const Request& request)
{
    FieldValues record = recordOf(request, {"bdz_comm", "zgdw_h",   "jtdwmc",   "dq_dwszd", "pqxz_h", "daqx",
                                            "daqxyjdz", "daqxyzbm", "tjjtdw",   "yrdw_h",   "pqhy_h", "dwlxr",
                                            "dwlxdh",   "syyt_h",   "dq_jyldw", "qysj",     "zylx_h", "xc",
                                            "yrdwlxyx", "byqx_h",   "dwzzjgdm", "zysfdk"});
    // Set even when the request does not send it, so unlike the other fields it is not carried
    // over from the earlier application: "true" gives 1, anything else 0.
    return record << FieldValue{"sfjykn", int(request.text("sfjykn", 0) == "true")};
}

int planKind(const Request& request)
{
    const int kind = request.integer("jyfa_lx");
    if (kind != 2 && kind != 4)
        throw Refusal{InvalidParameters};
    return kind;
}

} // namespace

FieldValues recordOf(const Request& request, const QStringList& names)
{
    FieldValues record;
    for (const QString& name : names) {
        const QString text = request.text(name, 0);
        const bool isNone = text == "-1" || text.startsWith("1899-12-30");
        // A field that was not sent stays out of the record, so fileApplication keeps its earlier
        // value, while a field sent as "-1" is cleared.
        if (request.has(name + "0"))
            record.append({name, isNone ? QVariant() : text});
    }
    return record;
}

Reply fileApplication(const Call& call, Applicant applicant, int kind, const FieldValues& values)
{
    if (applicant == Applicant::Office)
        requireOffice(call);
    const int student = call.request.integer("xsda_h", 0);
    const RowSet found = currentApplications(call, "p.xsda_h=?", student);
    if (found.isEmpty())
        return Reply::values({0, "该学生不在您管辖的专业中！"});
    const Row& before = found[0];
    if (applicant == Applicant::Department && before.text("sqzt") == "0")
        return Reply::values({0, before.text("xm") + "：正在等待中心审核，不能再次申请！"});

    FieldValues carriedOver;
    // These belong to one application only. Copying pqsq_h would clash with the primary key, xm
    // comes from p_pq and is no column of p_sqpq, and old states, dates or refusal reasons would
    // appear on the new application.
    const QStringList ownFields{"pqsq_h", "xm", "sqzt", "sqsj", "sqsj_xs", "bty_yy", "bty_yy_yx"};
    for (const Field& field : before.fields()) {
        if (!ownFields.contains(field.name))
            carriedOver.append({field.name, before.value(field.name)});
    }
    const qint64 key = call.db.insert("p_sqpq", carriedOver);
    FieldValues state = values;
    if (applicant == Applicant::Office)
        state += passedToCentre(call.db);
    else
        state += FieldValues{{"sqzt_xs", 0}, {"sqsj_xs", call.db.now()}};
    state.append({"jyfa_lx", kind});
    call.db.update("p_sqpq", state, "pqsq_h=?", {key});
    // Without this step the record would still point to the old row, and currentApplications would
    // not find the new one.
    call.db.update("p_pq", {{"pqsq_h", key}}, "xsda_h=?", {student});
    return Reply::values({1, before.text("xm") + "：申请已提交"});
}

Reply decideApplications(const Call& call, int kind, const std::function<FieldValues()>& edited)
{
    requireOffice(call);
    const Request& request = call.request;
    int done = 0;
    QStringList messages;
    for (int i = 0; i < request.count("sq_h"); ++i) {
        const int key = request.integer("sq_h", i);
        const RowSet found = currentApplications(call, "s.pqsq_h=?", key);
        // One unsuitable entry only adds a message, and the rest of the list is still decided. If
        // a key is listed twice, the first pass sets sqzt_xs to 1 or 2, so the second finds it no
        // longer "0" and reports it.
        if (found.isEmpty() || found[0].text("sqzt_xs") != "0" || found[0].integer("jyfa_lx") != kind) {
            messages.append(concat("申请", key, "已不在等待审核！"));
            continue;
        }
        const int agree = request.integer("agree", i);
        FieldValues values = agree == 0 ? FieldValues{{"sqzt_xs", 2}, {"bty_yy_yx", request.text("btyyy", i)}}
                                        : passedToCentre(call.db);
        if (agree == kAgreeAsEdited)
            values += edited();
        done += call.db.update("p_sqpq", values, "pqsq_h=?", {key});
    }
    return Reply::values({done, messages.join('|')});
}

} // namespace kovra::standin::plans

kovra::standin::Actions kovra::standin::planActions()
{
    using namespace plans;
    const auto filing = [](Applicant applicant, bool isRate) {
        return [=](const Call& call) {
            // Both arguments are evaluated before fileApplication starts, so an unknown jyfa_lx is
            // refused ahead of the check for office rights. The rate routes do not read jyfa_lx
            // here, as their kind is fixed.
            return fileApplication(call, applicant, isRate ? kRateKind : planKind(call.request),
                                   planRecord(call.request));
        };
    };
    const auto deciding = [](bool isRate) {
        return [=](const Call& call) {
            return decideApplications(call, isRate ? kRateKind : planKind(call.request),
                                      [&] { return planRecord(call.request); });
        };
    };
    return {
        {"pqzh/pq2009/sq_fa", filing(Applicant::Office, false)},
        {"pqzh/pq2009/sq_jyl", filing(Applicant::Office, true)},
        {"pqzh/pq2009/sq_x_fa", filing(Applicant::Department, false)},
        {"pqzh/pq2009/sq_x_jyl", filing(Applicant::Department, true)},
        {"pqzh/pq2009/sh_fa", deciding(false)},
        {"pqzh/pq2009/sh_jyl", deciding(true)},
    };
}
