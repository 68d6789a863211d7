#include "standin/areas/members/members.h"
#include "standin/password.h"

namespace kovra::standin {
namespace {

/// From this archive state on the centre has finished with a student's data.
constexpr int kReviewedByCentre = 10;

enum RequestState { Granted = 1, Refused = 2, Waiting = 10 };

/// The record's columns that a granted field changes. Nothing outside this list may be named.
const QHash<QString, QStringList> kGrantable{
    {"yxzy_h1", {"yxzy_h1"}}, {"pyfs_h", {"pyfs_h"}},
    {"zzmm_h", {"zzmm_h"}},   {"yxzy_h2", {"yx_h2", "yxzy_h2", "yxzy_nf2"}},
    {"yxbj_h", {"yxbj_h"}},   {"jsjsp_h", {"jsjsp_h"}},
    {"wyyz_h", {"wyyz_h"}},   {"wysp_h", {"wysp_h"}},
    {"yxpy", {"yxpy"}},       {"grpy", {"grpy"}},
    {"jcqk", {"jcqk"}},       {"zxcdrzw", {"zxcdrzw"}},
};

QStringList grantedColumns(const QString& fields)
{
    QStringList columns;
    for (const QString& field : fields.split(',', Qt::SkipEmptyParts)) {
        require(kGrantable.contains(field));
        columns += kGrantable[field];
    }
    return columns;
}

/// Decides the listed requests of the user's institution. A request that is no longer waiting, or whose
/// student the centre has passed, stays as it is and is not counted.
Reply applyRequests(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int count = request.count("xssqxg_h");
    require(count >= 0 && request.count("agree") == count);
    int decided = 0;
    for (int i = 0; i < count; ++i) {
        const int agree = request.integer("agree", i);
        require(agree == 0 || agree == 1);
        const QStringList columns = agree ? grantedColumns(request.text("fields", i)) : QStringList();
        const RowSet found = db.select("select s.*,p.dazt_h from p_xssqxg s join p_pq p on p.xsda_h=s.xsda_h"
                                       " where s.xssqxg_h=? and s.sqxg_zt=? and p.yx_h1=?",
                                       {request.integer("xssqxg_h", i), Waiting, user.institution});
        if (found.isEmpty() || found[0].integer("dazt_h") >= kReviewedByCentre)
            continue;
        const Row& asked = found[0];
        FieldValues changes;
        for (const QString& column : columns) {
            if (!asked.isNull(column))
                changes.append({column, asked.value(column)});
        }
        if (!changes.isEmpty())
            db.update("p_pq", changes, "xsda_h=?", {asked.value("xsda_h")});
        db.update(
            "p_xssqxg",
            {{"sqxg_zt", agree ? Granted : Refused}, {"btyyy", request.text("btyyy", i)}, {"clsj", db.now()}},
            "xssqxg_h=?", {asked.value("xssqxg_h")});
        ++decided;
    }
    return Reply::code(decided);
}

constexpr int kNoSuchMember = 30;

/// Only for a member of the user's own institution.
Reply changeMemberPassword(const Call& call)
{
    const QString password = call.request.text("passwd");
    require(password.size() >= 6 && password.size() <= 20 && !password.contains(' '));
    const bool found = call.db.update("xs_xshy", {{"passwd", hashPassword(password)}}, "xshy_h=? and yx_h=?",
                                      {call.request.integer("xshy_h"), call.user.institution});
    return Reply::code(found ? 0 : kNoSuchMember);
}

/// The user's institution's record of the request's `xsda_h`; null fields when there is none.
Row ownRecord(const Call& call)
{
    return call.db
        .select("select * from p_pq where xsda_h=? and yx_h1=?",
                {call.request.integer("xsda_h"), call.user.institution})
        .first();
}

enum BindReply { Bound = 0, LoginFailed = 1, Settled = 2 };
/// Deferred, or dispatched: the items that a binding would take over are fixed.
const QList<int> kSettledStates{24, 34};

/// Binds the record to the member whose login and password are given. The fields xb and dq_syd that
/// come along are not taken over.
Reply bindArchive(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const Row record = ownRecord(call);
    require(!record.isNull("xsda_h"), ChangedMeanwhile);
    const Row member =
        db.select("select * from xs_xshy where login=? and active=1", {request.text("login")}).first();
    if (member.isNull("xshy_h") || !passwordMatches(request.text("passwd"), member.text("passwd")))
        return Reply::code(LoginFailed);
    if (kSettledStates.contains(record.integer("dazt_h")))
        return Reply::code(Settled);
    require(!db.value("select 1 from xs_xsda where da_h=? or xshy_h=?",
                      {record.value("xsda_h"), member.value("xshy_h")})
                 .isValid(),
            Duplicate);
    db.insert("xs_xsda", {{"da_h", record.value("xsda_h")}, {"xshy_h", member.value("xshy_h")}});
    db.update("xs_xshy", {{"sfbd", "1"}, {"zhbdsj", db.now()}}, "xshy_h=?", {member.value("xshy_h")});
    return Reply::code(Bound);
}

enum UnbindReply { Unbound = 0, NoArchive = 100, NotBound = 200 };

Reply cancelBinding(const Call& call)
{
    const Row record = ownRecord(call);
    if (record.isNull("xsda_h"))
        return Reply::code(NoArchive);
    const QVariant member =
        call.db.value("select xshy_h from xs_xsda where da_h=?", {record.value("xsda_h")});
    if (!member.isValid())
        return Reply::code(NotBound);
    call.db.exec("delete from xs_xsda where da_h=?", {record.value("xsda_h")});
    call.db.update("xs_xshy", {{"sfbd", "0"}}, "xshy_h=?", {member});
    return Reply::code(Unbound);
}

enum YearReply { Moved = 0, NotEarlier = 10, AtCentre = 11, AtInstitution = 12, Dispatched = 20 };

/// Moves a record of an earlier year into a major of the working year, where it starts afresh.
Reply changeYear(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int year = call.workingYear();
    require(request.integer("yxzy_nf1") == year);
    const QVariantList major{user.institution, request.integer("yxzy_h1"), year};
    require(db.value("select 1 from y_yxzy where yx_h=? and yxzy_h=? and yxzy_nf=?", major).isValid());
    const Row record = ownRecord(call);
    if (record.isNull("xsda_h") || record.integer("yxzy_nf1") >= year)
        return Reply::code(NotEarlier);
    const QVariant key = record.value("xsda_h");
    if (db.value("select 1 from p_sqpq where xsda_h=? and sqzt=0", {key}).isValid())
        return Reply::code(AtCentre);
    if (db.value("select 1 from p_sqpq where xsda_h=? and sqzt_xs=0", {key}).isValid())
        return Reply::code(AtInstitution);
    if (record.integer("dazt_h") == 34 || !record.isNull("sfdy_bdz"))
        return Reply::code(Dispatched);
    db.update("p_pq", {{"yxzy_h1", major[1]}, {"yxzy_nf1", year}, {"dazt_h", 0}}, "xsda_h=?", {key});
    return Reply::code(Moved);
}

} // namespace

Actions membersActions()
{
    return {
        {"xszl/applyxsqqxg", applyRequests}, {"xszl/modifyxspasswd", changeMemberPassword},
        {"xszl/bindzyhz", bindArchive},      {"xszl/bindcancel", cancelBinding},
        {"xszl/changexsnf", changeYear},
    };
}

} // namespace kovra::standin
