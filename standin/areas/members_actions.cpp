#include "standin/areas/areas.h"
#include "standin/password.h"

namespace kovra::standin {
namespace {

/// From this archive state on the centre has finished with a student's data.
constexpr int kReviewedByCentre = 10;

enum RequestState { Granted = 1, Refused = 2, Waiting = 10 };

void require(bool condition, SharedCode refusal = InvalidParameters)
{
    if (!condition)
        throw Refusal{refusal};
}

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

} // namespace

Actions membersActions()
{
    return {
        {"xszl/applyxsqqxg", applyRequests},
        {"xszl/modifyxspasswd", changeMemberPassword},
    };
}

} // namespace kovra::standin
