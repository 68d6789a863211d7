#include "standin/areas/jobsite/jobsite.h"

namespace kovra::standin {
namespace {

/// A field that holds an integer or nothing; anything else refuses the request.
QVariant integerOrNull(const QString& text)
{
    if (text.isEmpty())
        return {};
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    require(ok);
    return value;
}

QVariant dateOf(const QString& text)
{
    const QDateTime date = QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
    require(date.isValid());
    return date;
}

/// A review sets each section that it names, to what it names: a decision, or the state that the
/// reviewer left as it was. The opinion is stored when it is sent.
Reply reviewResume(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int resume = request.integer("xsjl_h");
    require(
        db.value("select 1 from xs_xsjl j join xs_xshy m on m.xshy_h=j.xshy_h where j.xsjl_h=? and m.yx_h=?",
                 {resume, user.institution})
            .isValid(),
        NoPermission);
    FieldValues changes;
    for (const char* section : {"ZXQK_SH", "SJJL_SH", "YYNL_SH"}) {
        if (!request.has(section))
            continue;
        const QVariant state = integerOrNull(request.text(section));
        require(state.isNull() || QList<qint64>{0, 10, 20, -1}.contains(state.toLongLong()));
        changes.append({section, state});
    }
    if (request.has("shyj"))
        changes.append({"shyj", request.text("shyj")});
    if (!changes.isEmpty())
        db.update("xs_xsjl", changes, "xsjl_h=?", {resume});
    return Reply::code(0);
}

/// The fields of a position that a request may set, and the column each one is stored in.
const QList<std::pair<QString, QString>> kPositionFields{
    {"zylb_h", "zylb_h"},   {"dq_syd", "dq_syd"}, {"dq_gzdd", "dq_gzdd"}, {"yxzy_h", "yxzy_h"},
    {"yxzy_nf", "yxzy_nf"}, {"bxcc_h", "bxcc_h"}, {"wyyz_h", "wyyz_h"},   {"wysp_h", "wysp_h"},
    {"jsjsp_h", "jsjsp_h"}, {"zwlb_h", "zwlb_h"}, {"zwxz_h", "zwxz_h"},   {"zwmc", "zwmc"},
    {"zprs", "zprs"},       {"xb", "xb"},         {"yxyq", "yxyq"},       {"dqsj", "dqsj"},
    {"sfjp", "sjjp"},       {"zwyq", "zwyq"},     {"zwms", "zwms"},       {"ypyq", "ypyq"},
    {"fl", "fl"},           {"zxnl", "zxnl"},     {"zdnl", "zdnl"},       {"qyzwbm", "qyzwbm"},
    {"active", "active"},   {"sfsx", "sfsx"},
};
const QStringList kPositionTexts{"zwmc", "zwyq", "zwms", "ypyq", "fl", "qyzwbm"};

/// "-100" leaves a value as it is.
constexpr char kUnchanged[] = "-100";

FieldValues positionValues(const Request& request, bool changing)
{
    FieldValues values;
    for (const auto& [field, column] : kPositionFields) {
        if (!request.has(field))
            continue;
        const QString text = request.text(field);
        if (kPositionTexts.contains(field))
            values.append({column, text});
        else if (field == "dqsj")
            values.append({column, dateOf(text)});
        else if (!changing || text != kUnchanged)
            values.append({column, integerOrNull(text)});
    }
    return values;
}

bool authorises(Database& db, const User& user, const QVariant& company)
{
    return db
        .value("select 1 from q_fbzwsq where qyhy_h=? and yx_uid=? and sqqx>?", {company, user.key, db.now()})
        .isValid();
}

Reply addPosition(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int company = request.integer("qyhy_h");
    require(authorises(db, user, company), NoPermission);
    require(!request.text("zwmc").trimmed().isEmpty() && request.integer("zprs") > 0);
    const FieldValues values = positionValues(request, false);
    return Reply::code(int(db.insert(
        "q_zpzw",
        FieldValues{{"yx_h", user.institution}, {"yx_uid", user.key}, {"qyhy_h", company}, {"fbsj", db.now()}}
            + values)));
}

Reply modifyPosition(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int position = request.integer("zpzw_h");
    const QVariant company =
        db.value("select qyhy_h from q_zpzw where zpzw_h=? and yx_uid=?", {position, user.key});
    require(company.isValid() && authorises(db, user, company), NoPermission);
    const FieldValues values = positionValues(request, true);
    if (!values.isEmpty())
        db.update("q_zpzw", values, "zpzw_h=?", {position});
    return Reply::code(0);
}

constexpr int kRecommended = 401;

/// A résumé of the institution to one of its open positions, once.
Reply recommendResume(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int position = request.integer("zpzw_h");
    const int resume = request.integer("xsjl_h");
    require(db.value("select 1 from q_zpzw where zpzw_h=? and qyhy_h=? and yx_h=? and active=1 and dqsj>?",
                     {position, request.integer("qyhy_h"), user.institution, db.now()})
                .isValid(),
            NoPermission);
    require(
        db.value("select 1 from xs_xsjl where xsjl_h=? and yx_h=? and active=1", {resume, user.institution})
            .isValid(),
        NoPermission);
    require(!db.value("select 1 from q_tjjl where zpzw_h=? and xsjl_h=? and tj_zt=?",
                      {position, resume, kRecommended})
                 .isValid(),
            Duplicate);
    return Reply::code(int(db.insert("q_tjjl", {{"zpzw_h", position},
                                                {"qyhy_h", request.integer("qyhy_h")},
                                                {"xsjl_h", resume},
                                                {"tj_zt", kRecommended},
                                                {"tjsj", db.now()},
                                                {"yx_uid", user.key}})));
}

enum RecordKind { PartTime = 2, Internship = 3 };

/// The fields of a record of work that a request may set, in the order of the add request.
const QStringList kRecordFields{"hy_h", "kssj",     "jssj",     "dwmc",      "zwmc",
                                "comm", "ext_int1", "ext_int2", "ext_char1", "ext_char2"};

FieldValues recordValues(const Request& request)
{
    FieldValues values;
    for (const QString& field : kRecordFields) {
        if (!request.has(field))
            continue;
        const QString text = request.text(field);
        if (field == "kssj" || field == "jssj")
            values.append({field, dateOf(text)});
        else if (field == "hy_h" || field.startsWith("ext_int"))
            values.append({field, integerOrNull(text)});
        else
            values.append({field, text});
    }
    return values;
}

/// A record of a member of the user's own institution.
void requireOwnRecord(Database& db, const User& user, int record)
{
    require(
        db.value("select 1 from xs_grllb g join xs_xshy m on m.xshy_h=g.xshy_h where g.grll_h=? and m.yx_h=?",
                 {record, user.institution})
            .isValid(),
        NoPermission);
}

Reply addRecord(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int member = request.integer("xshy_h");
    const int kind = request.integer("xxgz");
    require(kind == PartTime || kind == Internship);
    require(db.value("select 1 from xs_xshy where xshy_h=? and yx_h=?", {member, user.institution}).isValid(),
            NoPermission);
    FieldValues values = recordValues(request);
    require(!request.text("dwmc").isEmpty() && !request.text("zwmc").isEmpty());
    if (kind == PartTime)
        values.removeIf([](const auto& value) { return value.field.startsWith("ext_"); });
    return Reply::code(int(db.insert("xs_grllb", FieldValues{{"xshy_h", member}, {"xxgz", kind}} + values)));
}

Reply modifyRecord(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int record = request.integer("grll_h");
    requireOwnRecord(db, user, record);
    const FieldValues values = recordValues(request);
    require(!values.isEmpty());
    db.update("xs_grllb", values, "grll_h=?", {record});
    return Reply::code(0);
}

/// A record that a résumé uses stays.
constexpr int kUsedByResume = 100;

Reply deleteRecord(const Call& call)
{
    const auto& [db, request, user, root] = call;
    const int record = request.integer("grll_h");
    requireOwnRecord(db, user, record);
    if (db.value("select 1 from xs_jlll where grll_h=?", {record}).isValid())
        return Reply::code(kUsedByResume);
    db.exec("delete from xs_grllb where grll_h=?", {record});
    return Reply::code(0);
}

} // namespace

Actions jobSiteActions()
{
    return {
        {"xshy/shjl", reviewResume},         {"xsqz/addzpzw", addPosition},
        {"xsqz/modifyzpzw", modifyPosition}, {"xsqz/tj_jltozpzw", recommendResume},
        {"fwzx/sxjg/add", addRecord},        {"fwzx/sxjg/modify", modifyRecord},
        {"fwzx/sxjg/del", deleteRecord},
    };
}

} // namespace kovra::standin
