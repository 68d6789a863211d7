#include "standin/areas/applications/applications.h"
#include "standin/pictures.h"

namespace kovra::standin {
namespace {

/// The scanned application form is picture 0 of an application, the further materials 1 onwards.
const pictures::Album kApplicationPictures{
    applications::kAlbum, "cgsq_h", "sqtp",
    [](const Call& call, qint64 key) {
        return call.db
            .value("select 1 from p_cgsq c join p_pq p on p.xsda_h=c.xsda_h where c.cgsq_h=? and p.yx_h1=?",
                   {key, call.user.institution})
            .isValid();
    },
    10};

/// The kinds that each hand-in takes.
enum class Kinds { OptOut, Freelance };

/// Hands the listed applications to the centre: those of the institution, of the action's kinds, that the
/// centre has not agreed to. Answers how many it took and a piece on each other, each followed by "|".
Reply handIn(const Call& call, Kinds kinds)
{
    const Request& request = call.request;
    int accepted = 0;
    QString refused;
    for (int i = 0; i < request.count("cgsq_h"); ++i) {
        const QString key = request.text("cgsq_h", i);
        const RowSet found =
            call.db.select("select p.xm,c.sqzt,c.pqlx from p_cgsq c join p_pq p on p.xsda_h=c.xsda_h"
                           " where c.cgsq_h=? and p.yx_h1=?",
                           {key, call.user.institution});
        if (found.isEmpty()) {
            refused += concat("申请", key, "不存在|");
            continue;
        }
        const Row application = found[0];
        const int kind = application.integer("pqlx");
        const int state = application.integer("sqzt");
        if ((kinds == Kinds::OptOut) != (kind < 40))
            refused += application.text("xm") + "：申请项目不符|";
        else if (state != 0 && state != 10 && state != 11)
            refused += application.text("xm") + "：中心已审核|";
        else {
            call.db.exec("update p_cgsq set sqzt=10 where cgsq_h=?", {key});
            ++accepted;
        }
    }
    return Reply::values({accepted, refused});
}

/// The re-dispatch application of the institution's student, or nothing.
std::optional<Row> redispatchOf(const Call& call, const QString& key)
{
    const RowSet found = call.db.select("select a.*,p.xm from p_xssqpq a join p_pq p on p.xsda_h=a.xsda_h"
                                        " where a.xssqpq_h=? and p.yx_h1=?",
                                        {key, call.user.institution});
    return found.isEmpty() ? std::nullopt : std::optional(found[0]);
}

void log(const Call& call, const QString& key, int state)
{
    call.db.exec("insert into p_xssqpq_log values(?,?,sysdate(),?)", {key, state, call.user.key});
}

/// An empty text is stored as nothing.
QVariant orNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

/// The institution's review of a new application, with the plan it corrects.
Reply review(const Call& call)
{
    const Request& request = call.request;
    const QString key = request.text("xssqpq_h");
    const std::optional<Row> application = redispatchOf(call, key);
    if (!application)
        return Reply::values({1, "申请不存在或者不是本校学生的申请"});
    if (application->integer("sqzt") != 0)
        return Reply::values({1, "申请已经审核过了"});
    const bool agreed = request.text("agree") == "true";
    const int state = agreed ? 1 : 2;
    call.db.exec("update p_xssqpq set sqzt=?, bty_yy_yx=coalesce(?,bty_yy_yx), zgdw_h=?, jtdwmc=?, bddz=?,"
                 " pqxz_h=? where xssqpq_h=?",
                 {state, agreed ? QVariant() : orNull(request.text("bty_yy_yx")),
                  orNull(request.text("zgdw_h")), orNull(request.text("jtdwmc")),
                  orNull(request.text("bddz")), orNull(request.text("pqxz_h")), key});
    log(call, key, state);
    return Reply::values({0, ""});
}

/// The check of the paper materials of an application that the institution passed.
Reply checkPapers(const Call& call)
{
    const Request& request = call.request;
    const QString key = request.text("xssqpq_h");
    const std::optional<Row> application = redispatchOf(call, key);
    if (!application)
        return Reply::values({9, ""});
    if (application->integer("sqzt") != 1)
        return Reply::values({1, "申请状态为" + application->text("sqzt")});
    const bool agreed = request.text("agree") == "true";
    const int state = agreed ? 5 : 6;
    call.db.exec(
        "update p_xssqpq set sqzt=?, bty_yy=?, bty_yy_yx=coalesce(?,bty_yy_yx) where xssqpq_h=?",
        {state, orNull(request.text("bty_yy")), agreed ? QVariant() : orNull(request.text("bty_yy")), key});
    log(call, key, state);
    return Reply::values({0, ""});
}

/// The new certificate has come: the student is told by text message that it can be collected.
Reply receiveCertificate(const Call& call)
{
    const RowSet found =
        call.db.select("select a.xssqpq_h,a.sqzt,a.sqrsj from p_xssqpq a join p_pq p on"
                       " p.xsda_h=a.xsda_h where a.xsda_h=? and p.yx_h1=? and p.bdz_h is not null"
                       " order by a.xssqpq_h desc",
                       {call.request.text("xsda_h"), call.user.institution});
    if (found.isEmpty())
        return Reply::values({10, ""});
    const Row application = found[0];
    if (application.integer("sqzt") != 5)
        return Reply::values({11, ""});
    call.db.exec("update p_xssqpq set sqzt=7, smbdzsj=sysdate() where xssqpq_h=?",
                 {application.value("xssqpq_h")});
    log(call, application.text("xssqpq_h"), 7);
    if (application.text("sqrsj").size() != 11)
        return Reply::values({14, "手机号“" + application.text("sqrsj") + "”无效"});
    return Reply::values({0, ""});
}

/// The certificate leaves the institution: in the student's hands, or by courier.
Reply handOver(const Call& call, bool byCourier)
{
    const Request& request = call.request;
    const QString key = request.text("xssqpq_h");
    const std::optional<Row> application = redispatchOf(call, key);
    if (!application)
        return Reply::values({1, ""});
    if (application->integer("sqzt") != 7 || (!byCourier && application->integer("qzfs") != 1))
        return Reply::values({2, ""});
    if (byCourier)
        call.db.exec("update p_xssqpq set sqzt=8, lqbdzsj=sysdate(), kdgs=?, kddh=? where xssqpq_h=?",
                     {request.text("kdgs"), request.text("kddh"), key});
    else
        call.db.exec("update p_xssqpq set sqzt=8, lqbdzsj=sysdate() where xssqpq_h=?", {key});
    log(call, key, 8);
    return Reply::values({0, ""});
}

Reply setUpCollection(const Call& call)
{
    call.db.exec("update y_yx set xssqtzgp_qzdz=? where yx_h=?",
                 {call.request.text("xssqtzgp_qzdz"), call.user.institution});
    return Reply::values({0, ""});
}

} // namespace

Actions applicationsActions()
{
    using namespace pictures;
    return {
        {"pqzh/cgsq/uploadimage", [](const Call& call) { return upload(call, kApplicationPictures); }},
        {"pqzh/cgsq/sqb", [](const Call& call) { return serve(call, kApplicationPictures, 0); }},
        {"pqzh/cgsq/qtclcount", [](const Call& call) { return countFrom(call, kApplicationPictures, 1); }},
        {"pqzh/cgsq/qtcl", [](const Call& call) { return serve(call, kApplicationPictures, 0, "tph"); }},
        {"pqzh/cgsq/sq", [](const Call& call) { return handIn(call, Kinds::OptOut); }},
        {"pqzh/cgsq/zyzysq", [](const Call& call) { return handIn(call, Kinds::Freelance); }},
        {"pqzh/xssqtzgp/sh", review},
        {"pqzh/xssqtzgp/FuShen", checkPapers},
        {"pqzh/xssqtzgp/BdzIn", receiveCertificate},
        {"pqzh/xssqtzgp/BdzZq", [](const Call& call) { return handOver(call, false); }},
        {"pqzh/xssqtzgp/BdzKd", [](const Call& call) { return handOver(call, true); }},
        {"pqzh/xssqtzgp/Setup", setUpCollection},
    };
}

} // namespace kovra::standin
