#include "platform/data/gbk.h"
#include "standin/areas/core/core.h"
#include "standin/password.h"

namespace kovra::standin {
namespace {

constexpr QByteArrayView kScrambleTable =
    "abcdefghijklmnopqrstuvwxyz ,.=()0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::optional<Row> account(Database& db, const QString& query, const Request& request)
{
    const RowSet found =
        db.select(query + " join x_gsgxjg using(gxjg_h) where login=? and active=1", {request.text("login")});
    return passwordMatches(request.text("passwd"), found.first().text("passwd_hash"))
               ? std::optional(found[0])
               : std::nullopt;
}

Reply querySql(const Call& call)
{
    const std::optional<int> count = parameterCount(call.request);
    require(count.has_value(), "the count of parameters pCnt is no count");
    QVariantList params;
    for (int i = 0; i < *count; ++i) {
        if (!call.request.has(concat("p", i)))
            throw Refusal{InvalidParameters};
        params.append(call.request.text("p", i));
    }
    return Reply::table(
        call.db.selectForClient(queryText(call.request), params, call.request.integer("rows")));
}

Reply pubData(const Call& call)
{
    static const QRegularExpression published(R"(\A(c_\w+|y_yx|y_yxzy_gb|y_zylb|x_gsgxjg)\z)",
                                              QRegularExpression::CaseInsensitiveOption);
    const QString table = call.request.text("table");
    if (!published.match(table).hasMatch())
        return Reply::values({"没有这个公共数据表！"});
    return Reply::table(call.db.select("select * from " + table + " order by 1,2"));
}

} // namespace

std::optional<User> logIn(Database& db, UserClass userClass, const Request& request, Reply& reply)
{
    reply = Reply::values({"用户名或密码错误！"});
    if (userClass == UserClass::Centre) {
        const auto row = account(db, "select * from x_zxuser join x_zxjs using(zxjs_h)", request);
        if (!row)
            return std::nullopt;
        reply =
            Reply::values({row->value("zxgly_h"), row->text("zxjs_id"), row->text("zxjs_mc"), row->text("xm"),
                           row->value("gxjg_h"), row->text("gxjg_mc"), row->text("zxjs_h")});
        return User{userClass, row->integer("zxgly_h"), row->integer("gxjg_h")};
    }

    if (userClass == UserClass::ExamSite) {
        // The site's own row is active or not apart from the account's.
        const auto row = account(db,
                                 "select * from zg_bmdyh join zg_bmdjs using(bmdjs_h) join (select zddm,zdmc,"
                                 "gxjg_h,bmd_kd from zg_bmd_kd where active=1) using(zddm)",
                                 request);
        if (!row)
            return std::nullopt;
        reply = Reply::values({row->value("bmdyh_h"), row->text("xm"), row->text("bmdjs_id"),
                               row->text("bmdjs_mc"), row->text("zddm"), row->text("zdmc"),
                               row->value("gxjg_h"), row->value("bmd_kd"), row->text("bmdjs_h")});
        return User{userClass, row->integer("bmdyh_h"), row->integer("gxjg_h")};
    }

    const auto row =
        account(db, "select u.*,y.yx_mc,gxjg_h,gxjg_mc from y_yxuser u join y_yx y using(yx_h)", request);
    if (!row)
        return std::nullopt;
    db.exec("update y_yxuser set dlcs=nvl(dlcs,0)+1,zhdlsj=sysdate where yx_uid=?", {row->value("yx_uid")});
    const RowSet roles = db.select(
        "select * from y_yxjs join y_js_yh using(yxjs_h) where yx_uid=? order by 1", {row->value("yx_uid")});
    reply = Reply::values({row->value("yx_uid"), row->text("xm"), roles.texts("yxjs_id").join(','),
                           roles.texts("yxjs_mc").join(','), row->value("yx_h"), row->text("yx_mc"),
                           row->value("gxjg_h"), row->text("gxjg_mc"), roles.texts("yxjs_h").join(','),
                           row->text("owner")});
    return User{userClass, row->integer("yx_uid"), row->integer("gxjg_h"), row->integer("yx_h"),
                row->integer("owner") == 0};
}

QString queryText(const Request& request)
{
    QByteArray bytes = request.bytes("s");
    for (char& byte : bytes) {
        if (const qsizetype position = kScrambleTable.indexOf(byte); position >= 0)
            byte = kScrambleTable[kScrambleTable.size() - 1 - position];
    }
    return "select " + gbk::decode(bytes);
}

std::optional<int> parameterCount(const Request& request)
{
    bool isNumber = false;
    const int count = request.bytes("pCnt").toInt(&isNumber);
    return isNumber && count >= 0 ? std::optional(count) : std::nullopt;
}

Actions coreActions()
{
    return {{"querySQL", querySql}, {"pubData", pubData}};
}

} // namespace kovra::standin
