#include "standin/areas/status/status.h"

namespace kovra::standin {
namespace {

constexpr int kNoEnrolmentData = -10000;
constexpr int kNoStudent = 10;

bool governs(const Call& call, const QVariant& major, int year)
{
    return call.db
        .value("select 1 from y_user_zy where yx_h=? and yxzy_nf=? and yxzy_h=? and yx_uid=?",
               {call.user.institution, year, major, call.user.key})
        .isValid();
}

/// The institution's student, when the caller governs their major.
std::optional<Row> studentOf(const Call& call, const QVariant& student)
{
    const RowSet found =
        call.db.select("select * from p_pq where xsda_h=? and yx_h1=?", {student, call.user.institution});
    if (found.isEmpty() || !governs(call, found[0].value("yxzy_h1"), found[0].integer("yxzy_nf1")))
        return std::nullopt;
    return found[0];
}

/// Students not reviewed or refused pass when the enrolment data of their year holds their identity
/// number; the reply counts those refused.
Reply review(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int year = call.workingYear();
    if (!db.value("select 1 from xs_jyb where yxdm=? and bynf=?", {user.institution, year}).isValid())
        return Reply::code(kNoEnrolmentData);
    int refused = 0;
    for (int i = 0, count = request.count("yxzy_h"); i < count; ++i) {
        const int major = request.integer("yxzy_h", i);
        require(governs(call, major, year), NoPermission);
        for (const Row& student : db.select(
                 "select p.xsda_h,(select count(*) from xs_jyb j where j.sfzh=p.sfz_h and j.bynf=p.yxzy_nf1"
                 " and j.yxdm=p.yx_h1) enrolled"
                 " from p_pq p where p.yx_h1=? and p.yxzy_h1=? and p.yxzy_nf1=? and p.dazt_h in (0,1)",
                 {user.institution, major, year})) {
            const bool passes = student.integer("enrolled") > 0;
            refused += !passes;
            db.exec("update p_pq set dazt_h=? where xsda_h=?", {passes ? 10 : 1, student.value("xsda_h")});
        }
    }
    return Reply::code(refused);
}

Reply remark(const Call& call)
{
    const std::optional<Row> student = studentOf(call, call.request.integer("xsda_h"));
    if (!student)
        return Reply::code(kNoStudent);
    call.db.exec("update p_pq set zgsc_comm=? where xsda_h=?",
                 {call.request.text("zgsc_comm"), student->value("xsda_h")});
    return Reply::code(0);
}

/// Moves each listed student who is still in the source major and not past the review; the reply counts them.
Reply changeMajor(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int year = request.integer("srcYxzy_nf");
    const int source = request.integer("srcYxzy_h");
    const int target = request.integer("dstYxzy_h");
    require(year == call.workingYear() && request.integer("dstYxzy_nf") == year && source != target);
    require(governs(call, source, year) && governs(call, target, year), NoPermission);
    int moved = 0;
    for (int i = 0, count = request.count("xsda_h"); i < count; ++i)
        moved += db.exec("update p_pq set yxzy_h1=? where xsda_h=? and yx_h1=? and yxzy_h1=? and yxzy_nf1=?"
                         " and dazt_h<=10",
                         {target, request.integer("xsda_h", i), user.institution, source, year});
    return Reply::code(moved);
}

/// A report of why a student has no job yet; a report of an ended follow-up reports it again.
Reply followUp(const Call& call)
{
    const Request& request = call.request;
    require(request.count("xsda_h") == 1 && request.count("gzxx") == 1 && request.count("wjyyylx_h") == 1);
    const std::optional<Row> student = studentOf(call, request.integer("xsda_h", 0));
    require(student && student->integer("gzzt") > 0, NoPermission);
    const int reason = request.integer("wjyyylx_h", 0);
    require(call.db.value("select 1 from c_wjyyylx where wjyyylx_h=?", {reason}).isValid());
    require(!isBlank(request.text("gzxx", 0)));
    call.db.exec("update p_pq set gzzt=20,gzxx=?,gzsbsj=sysdate,gzztsj=sysdate,wjyyylx_h=? where xsda_h=?",
                 {request.text("gzxx", 0), reason, student->value("xsda_h")});
    return Reply::code(0);
}

} // namespace

Actions statusActions()
{
    return {
        {"xszl/zgsc", review},
        {"xszl/zgscyy", remark},
        {"yxres/xgxszy", changeMajor},
        {"xszl/wjygzxx", followUp},
    };
}

} // namespace kovra::standin
