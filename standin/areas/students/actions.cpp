#include "standin/areas/students/students.h"

namespace kovra::standin {
namespace {

/// The columns of a dispatch record that the institution enters, as the editor sends them.
const QStringList kRecordFields{"xm",       "byzk_h",   "pyfs_h",   "sfs",      "sfz_h",     "xb",
                                "yxzy_h1",  "yxzy_nf1", "dq_syd",   "mz_h",     "yxbys",     "zzmm_h",
                                "rxsj",     "xh",       "jtlxdh",   "jtlxdz",   "jtyzbm",    "zkz_h",
                                "wyyz_h",   "wysp_h",   "yxzy_h2",  "yxzy_nf2", "jsjsp_h",   "yxbj_h",
                                "mobile",   "email",    "qq",       "yxpy",     "zxcdrzw",   "jcqk",
                                "comm",     "kzfield1", "kzfield2", "kzfield3", "kzfield4",  "kzfield5",
                                "kzfield6", "kzfield7", "kzfield8", "kzfield9", "kzfield10", "knslb_h"};
const QStringList kKeyFields{"byzk_h",  "pyfs_h",   "sfs",     "xb",     "yxzy_h1", "yxzy_nf1",
                             "dq_syd",  "mz_h",     "yxbys",   "zzmm_h", "wyyz_h",  "wysp_h",
                             "yxzy_h2", "yxzy_nf2", "jsjsp_h", "yxbj_h", "knslb_h"};

// What a reviewed record or a printed certificate no longer lets change.
const QStringList kFixedOnceReviewed{"xm", "byzk_h", "pyfs_h", "sfs"};
const QStringList kFixedAfterReview{"sfz_h", "xb"};
const QStringList kFixedOncePrinted{"yxzy_h1", "yxzy_nf1", "dq_syd"};

/// The record fields of the request, with the companions that the joins need.
FieldValues recordValues(const Call& call)
{
    FieldValues values = storedRecordValues(call.request, kRecordFields, kKeyFields);
    const auto valueOf = [&](const QString& field) {
        const auto found = std::ranges::find(values, field, &FieldValue::field);
        return found == values.end() ? std::optional<QVariant>() : std::optional(found->value);
    };
    if (const std::optional<QVariant> major = valueOf("yxzy_h1")) {
        require(major->isValid() && valueOf("yxzy_nf1").value_or(QVariant()).toInt() == call.workingYear());
        require(call.db
                    .value("select 1 from y_user_zy where yx_h=? and yxzy_nf=? and yxzy_h=? and yx_uid=?",
                           {call.user.institution, call.workingYear(), *major, call.user.key})
                    .isValid(),
                NoPermission);
    }
    if (const std::optional<QVariant> second = valueOf("yxzy_h2")) {
        const bool isSet = second->isValid();
        values.append({"yx_h2", isSet ? QVariant(call.user.institution) : QVariant()});
        if (!isSet)
            values.append({"yxzy_nf2", QVariant()});
    }
    return values;
}

Reply addStudent(const Call& call)
{
    require(
        std::ranges::all_of(kRecordFields, [&](const QString& field) { return call.request.has(field); }));
    FieldValues values = recordValues(call);
    values += FieldValues{{"dazt_h", 0}, {"yx_h1", call.user.institution}, {"gxjg_h", call.user.authority}};
    return Reply::code(int(call.db.insert("p_pq", values)));
}

/// A partial change. A field that the record's state has fixed refuses it, with that state.
Reply modifyStudent(const Call& call)
{
    const int student = call.request.integer("xsda_h");
    const RowSet found = call.db.select("select dazt_h,sfdy_bdz from p_pq where xsda_h=? and yx_h1=?",
                                        {student, call.user.institution});
    require(!found.isEmpty(), ChangedMeanwhile);
    const int state = found[0].integer("dazt_h");
    QStringList fixed;
    if (state >= 10)
        fixed += kFixedOnceReviewed;
    if (state > 10)
        fixed += kFixedAfterReview;
    if (!found[0].isNull("sfdy_bdz"))
        fixed += kFixedOncePrinted;
    for (const QString& field : fixed) {
        if (call.request.has(field))
            return Reply::code(state);
    }
    const FieldValues values = recordValues(call);
    require(!values.isEmpty());
    call.db.update("p_pq", values, "xsda_h=?", {student});
    return Reply::code(10000);
}

/// Deletes a record below the review that no member has bound: 1, else 0.
Reply deleteStudent(const Call& call)
{
    const int student = call.request.integer("xsda_h");
    return Reply::code(
        call.db.exec("delete from p_pq where xsda_h=? and yx_h1=? and dazt_h<10"
                     " and not exists(select 1 from xs_xsda where da_h=? and xshy_h is not null)",
                     {student, call.user.institution, student}));
}

} // namespace

FieldValues storedRecordValues(const Request& request, const QStringList& fields, const QStringList& keys)
{
    FieldValues values;
    for (const QString& field : fields) {
        if (!request.has(field))
            continue;
        const QString value = request.text(field);
        if (isBlank(value) || (keys.contains(field) && value.trimmed() == "-1")) {
            values.append({field, QVariant()});
        } else if (field == "rxsj") {
            const QDate date = QDate::fromString(value.section(' ', 0, 0), u"yyyy-M-d");
            require(date.isValid());
            values.append({field, date.toString(u"yyyy-MM-dd 00:00:00")});
        } else {
            values.append({field, value});
        }
    }
    return values;
}

Actions studentsActions()
{
    return {
        {"xszl/addpqxs", addStudent},
        {"xszl/modifypqxs", modifyStudent},
        {"xszl/deletepqxs", deleteStudent},
    };
}

} // namespace kovra::standin
