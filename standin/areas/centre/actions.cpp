#include "standin/areas/centre/centre.h"
#include "standin/areas/students/students.h"

namespace kovra::standin {
namespace {

/// The record's fields that the centre's editor sends, in its order, without the instructions and the keys.
const QStringList kRecordFields{"xm",       "xb",       "sfz_h",    "yxzy_h1",   "yxzy_nf1", "rxsj",
                                "dq_syd",   "xh",       "zzmm_h",   "sfs",       "yxbys",    "pyfs_h",
                                "mz_h",     "byzk_h",   "jtlxdh",   "jtyzbm",    "jtlxdz",   "mobile",
                                "email",    "qq",       "zkz_h",    "yxpy",      "wyyz_h",   "wysp_h",
                                "jsjsp_h",  "yxzy_h2",  "yxzy_nf2", "jcqk",      "zxcdrzw",  "comm",
                                "kzfield1", "kzfield2", "kzfield3", "kzfield4",  "kzfield5", "kzfield6",
                                "kzfield7", "kzfield8", "kzfield9", "kzfield10", "knslb_h"};
/// Left out of an add when they are empty.
const QStringList kOptionalOnAdd{"jcqk", "zxcdrzw"};
const QStringList kKeyFields{"xb",      "yxzy_h1", "yxzy_nf1", "dq_syd", "zzmm_h", "sfs",
                             "yxbys",   "pyfs_h",  "mz_h",     "byzk_h", "wyyz_h", "wysp_h",
                             "jsjsp_h", "yxzy_h2", "yxzy_nf2", "knslb_h"};

constexpr int kReviewed = 10;
constexpr int kPlanAgreed = 32;
constexpr int kPrinted = 34;
/// The plan outcome when the record's state does not allow one.
constexpr int kStateForbids = 300;

/// The institution of the authority, or a refusal.
qint64 governedInstitution(const Call& call, const QVariant& institution)
{
    require(call.db.value("select 1 from y_yx where yx_h=? and gxjg_h=?", {institution, call.user.authority})
                .isValid(),
            NoPermission);
    return institution.toLongLong();
}

/// The record's state, when it belongs to the authority.
std::optional<Row> governedRecord(const Call& call, int key)
{
    const RowSet found =
        call.db.select("select p.* from p_pq p join y_yx y on y.yx_h=p.yx_h1 where p.xsda_h=? and y.gxjg_h=?",
                       {key, call.user.authority});
    return found.isEmpty() ? std::nullopt : std::optional(found[0]);
}

void checkMajor(const Call& call, qint64 institution, const QVariant& major, const QVariant& year)
{
    require(
        call.db
            .value("select 1 from y_yxzy where yx_h=? and yxzy_h=? and yxzy_nf=?", {institution, major, year})
            .isValid());
}

/// One line of the record's trajectory, for the change to `state`.
void trace(const Call& call, int key, int state, const QString& remark)
{
    call.db.exec(
        "insert into p_gj(xsda_h,dazt_h,dwxz_h,zgdw_h,dq_dwszd,syyt_h,jtdwmc,dwlxr,dwlxdh,qysj,fasj,"
        "jy_xysbh,dabh,da_sfzk,czr,czr_yhlb,fssj,comm) select xsda_h,?,dwxz_h,zgdw_h,dq_dwszd,syyt_h,"
        "jtdwmc,dwlxr,dwlxdh,qysj,fasj,jy_xysbh,dabh,da_sfzk,?,4,?,? from p_pq where xsda_h=?",
        {state, concat("zx", call.user.key), call.db.now(), remark, key});
}

void setState(const Call& call, int key, int state, const QString& remark)
{
    call.db.exec("update p_pq set dazt_h=? where xsda_h=?", {state, key});
    trace(call, key, state, remark);
}

QString certificateNumber(const Call& call, int key)
{
    return call.db.value("select yxzy_nf1||lpad(xsda_h,8,'0') from p_pq where xsda_h=?", {key}).toString();
}

/// The review, the certificate and the initial plan that a request asks for, in this order. Returns the
/// certificate's number (empty for none) and the plan's outcome (-1 when none was asked for).
QVariantList followInstructions(const Call& call, int key)
{
    const auto flag = [&](const QString& name) {
        return call.request.has(name) ? call.request.integer(name) : 0;
    };
    const auto state = [&] { return call.db.value("select dazt_h from p_pq where xsda_h=?", {key}).toInt(); };
    if (flag("sfsctg") == 1 && state() < kReviewed)
        setState(call, key, kReviewed, "通过资格审查");
    QString certificate;
    if (flag("sfscbdz") == 1 && state() >= kReviewed) {
        certificate = call.db.value("select bdz_h from p_pq where xsda_h=?", {key}).toString();
        if (certificate.isEmpty()) {
            certificate = certificateNumber(call, key);
            call.db.exec("update p_pq set bdz_h=? where xsda_h=?", {certificate, key});
        }
    }
    int plan = -1;
    if (const int asked = flag("initpq"); asked == 1 || asked == 2) {
        const int now = state();
        // A first plan is made for a reviewed record; one already agreed is made again only when forced.
        const bool allowed = now >= kReviewed && (now < 30 || (asked == 2 && now == kPlanAgreed));
        plan = allowed ? 0 : kStateForbids;
        if (allowed) {
            call.db.exec("update p_pq set fasj=? where xsda_h=?", {call.db.now(), key});
            setState(call, key, kPlanAgreed, "生成初始派遣计划");
        }
    }
    return {certificate, plan};
}

/// Every field, the instructions and the institution; answers the new key, the certificate and the plan.
Reply addRecord(const Call& call)
{
    for (const QString& field : kRecordFields)
        require(kOptionalOnAdd.contains(field) || call.request.has(field));
    require(call.request.has("yx_h"));
    const qint64 institution = governedInstitution(call, call.request.text("yx_h"));
    FieldValues values = storedRecordValues(call.request, kRecordFields, kKeyFields);
    const auto valueOf = [&](const QString& field) {
        return std::ranges::find(values, field, &FieldValue::field)->value;
    };
    require(valueOf("yxzy_h1").isValid() && !isBlank(call.request.text("xm")));
    checkMajor(call, institution, valueOf("yxzy_h1"), valueOf("yxzy_nf1"));
    const bool hasSecond = valueOf("yxzy_h2").isValid();
    if (hasSecond)
        checkMajor(call, institution, valueOf("yxzy_h2"), valueOf("yxzy_nf2"));
    values += FieldValues{{"dazt_h", 0},
                          {"yx_h1", institution},
                          {"yx_h2", hasSecond ? QVariant(institution) : QVariant()},
                          {"gxjg_h", call.user.authority}};
    const int key = int(call.db.insert("p_pq", values));
    call.db.insert("xs_xsda", {{"da_h", key}});
    trace(call, key, 0, "中心增加学生记录");
    return Reply::values(QVariantList{key} + followInstructions(call, key));
}

/// A partial change by key: the fields that the request leaves out stay as they are.
Reply modifyRecord(const Call& call)
{
    const int key = call.request.integer("xsda_h");
    const std::optional<Row> record = governedRecord(call, key);
    require(record.has_value(), ChangedMeanwhile);
    FieldValues values = storedRecordValues(call.request, kRecordFields, kKeyFields);
    const auto found = [&](const QString& field) {
        return std::ranges::find(values, field, &FieldValue::field);
    };
    const qint64 institution = record->largeInteger("yx_h1");
    if (const auto major = found("yxzy_h1"); major != values.end()) {
        require(major->value.isValid());
        const auto year = found("yxzy_nf1");
        checkMajor(call, institution, major->value,
                   year == values.end() ? record->value("yxzy_nf1") : year->value);
    }
    if (const auto second = found("yxzy_h2"); second != values.end()) {
        values.append({"yx_h2", second->value.isValid() ? QVariant(institution) : QVariant()});
        if (!second->value.isValid() && found("yxzy_nf2") == values.end())
            values.append({"yxzy_nf2", QVariant()});
    }
    if (!values.isEmpty())
        call.db.update("p_pq", values, "xsda_h=?", {key});
    return Reply::values(QVariantList{1} + followInstructions(call, key));
}

/// 1 when deleted; 0 when a member has bound the record's archive.
Reply deleteRecord(const Call& call)
{
    const int key = call.request.integer("xsda_h");
    require(governedRecord(call, key).has_value(), ChangedMeanwhile);
    if (call.db.value("select 1 from xs_xsda where da_h=? and xshy_h is not null", {key}).isValid())
        return Reply::code(0);
    call.db.exec("delete from xs_xsda where da_h=?", {key});
    return Reply::code(call.db.exec("delete from p_pq where xsda_h=?", {key}));
}

/// Takes back the review of the reviewed records among the keys; answers how many.
Reply revokeReview(const Call& call)
{
    int revoked = 0;
    for (int i = 0, count = call.request.count("xsda_h"); i < count; ++i) {
        const int key = call.request.integer("xsda_h", i);
        const std::optional<Row> record = governedRecord(call, key);
        if (record && record->integer("dazt_h") >= kReviewed) {
            setState(call, key, 1, "撤销资格审查");
            ++revoked;
        }
    }
    return Reply::code(revoked);
}

bool isBound(const Call& call, int key)
{
    return call.db.value("select 1 from xs_xsda where da_h=? and xshy_h is not null", {key}).isValid();
}

/// Moves the member of one record to another of the same institution: 0; 10 for the target, 20 for the
/// source.
Reply moveBinding(const Call& call)
{
    const int source = call.request.integer("xsda_todel");
    const int target = call.request.integer("xsda_tobind");
    const qint64 institution = call.request.key("yx_h");
    const auto ofInstitution = [&](int key) {
        const std::optional<Row> record = governedRecord(call, key);
        return record && record->largeInteger("yx_h1") == institution;
    };
    if (!ofInstitution(target) || isBound(call, target))
        return Reply::code(10);
    if (!ofInstitution(source) || !isBound(call, source))
        return Reply::code(20);
    const QVariant member = call.db.value("select xshy_h from xs_xsda where da_h=?", {source});
    call.db.exec("update xs_xsda set xshy_h=null where da_h=?", {source});
    call.db.exec("delete from xs_xsda where da_h=?", {target});
    call.db.insert("xs_xsda", {{"da_h", target}, {"xshy_h", member}});
    return Reply::code(0);
}

/// 0 released; 100 no such archive; 200 not bound.
Reply cancelBinding(const Call& call)
{
    const int key = call.request.integer("xsda_h");
    if (!governedRecord(call, key) || !call.db.value("select 1 from xs_xsda where da_h=?", {key}).isValid())
        return Reply::code(100);
    if (!isBound(call, key))
        return Reply::code(200);
    call.db.exec("update xs_xsda set xshy_h=null where da_h=?", {key});
    return Reply::code(0);
}

/// The employment plan of a reviewed record, as the centre agrees it: 0, or 10 for a record below the review.
Reply submitPlan(const Call& call)
{
    const int key = call.request.integer("xsda_h");
    const std::optional<Row> record = governedRecord(call, key);
    require(record.has_value(), ChangedMeanwhile);
    if (record->integer("dazt_h") < kReviewed)
        return Reply::code(kReviewed);
    const QStringList codes{"dwxz_h", "pqhy_h", "dq_dwszd", "pqxz_h"};
    FieldValues values;
    for (const QString& field :
         QStringList{"jtdwmc", "dwxz_h", "pqhy_h", "dq_dwszd", "zgdw_h", "pqxz_h", "bdz_comm"}) {
        require(call.request.has(field));
        const QString text = call.request.text(field).trimmed();
        values.append(
            {field, text.isEmpty() || (codes.contains(field) && text == "-1") ? QVariant() : QVariant(text)});
    }
    require(values[0].value.isValid() && values[1].value.isValid() && values[3].value.isValid());
    values += FieldValues{
        {"tjjtdw", values[0].value}, {"jyfa_sbh", call.request.text("sbh")}, {"fasj", call.db.now()}};
    call.db.update("p_pq", values, "xsda_h=?", {key});
    setState(call, key, kPlanAgreed, "中心同意派遣");
    return Reply::code(0);
}

/// Records a printed certificate: 0 and its number, or 32 for a record whose plan the centre has not agreed.
Reply printCertificate(const Call& call)
{
    const int key = call.request.integer("xsda_h");
    const std::optional<Row> record = governedRecord(call, key);
    require(record.has_value(), ChangedMeanwhile);
    if (record->integer("dazt_h") < kPlanAgreed)
        return Reply::values({kPlanAgreed, QString()});
    const QDateTime printed = parseDateTime(call.request.text("dysj"));
    require(printed.isValid());
    QString certificate = record->text("bdz_h");
    if (certificate.isEmpty())
        certificate = certificateNumber(call, key);
    call.db.exec("update p_pq set bdz_h=?,sfdy_bdz=1 where xsda_h=?", {certificate, key});
    setState(call, key, kPrinted, "打印报到证");
    return Reply::values({0, certificate});
}

} // namespace

Actions centreActions()
{
    return {
        {"xsyhgl/addxszl", addRecord},        {"xsyhgl/modifyxszl", modifyRecord},
        {"xsyhgl/deletexszl", deleteRecord},  {"xsyhgl/xszgsc_cx", revokeReview},
        {"xsyhgl/del_movebind", moveBinding}, {"xsyhgl/bindcancel", cancelBinding},
        {"xsyhgl/submitplan", submitPlan},    {"xsyhgl/printbdz", printCertificate},
    };
}

} // namespace kovra::standin
