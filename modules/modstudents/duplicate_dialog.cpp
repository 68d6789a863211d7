/*
 * Lists students who occur more than once within a year. askDuplicateFields() shows the dialog and
 * returns the extra columns that were ticked; duplicateStudents() builds the query from such a
 * list. Name and identity number are compared in any case, so an empty list is a valid answer and
 * differs from the nothing of a cancelled dialog.
 */
#include "modules/modstudents/duplicate_dialog.h"

#include "framework/module.h"
#include "modules/common/scope.h"
#include "modules/modstudents/student_list_queries.h"

namespace kovra::students {
namespace {

/// Asks which fields, besides name and identity number, make two records of a year duplicates.
class DuplicateDialog : public TbaseDialogForm
{
public:
    explicit DuplicateDialog(QWidget* owner);

    /// Of dq_syd and yxzy_h1, those that were ticked.
    QStringList extraFields() const;

private:
    QCheckBox* const origin_;
    QCheckBox* const major_;
};

DuplicateDialog::DuplicateDialog(QWidget* owner)
    : TbaseDialogForm(owner, "xszl_cfsjForm", "条件设定")
    , origin_(named<QCheckBox>("CheckBox1", "生源地"))
    , major_(named<QCheckBox>("CheckBox3", "专业"))
{
    using namespace layout;
    Column{
        Line{"重复字段：      ", "姓名                      身份证             ", stretch},
        Line{origin_, major_, stretch},
        Buttons{defaultButton("TeButton1", "确定", [this] { accept(); }), cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
}

QStringList DuplicateDialog::extraFields() const
{
    QStringList fields;
    if (origin_->isChecked())
        fields.append("dq_syd");
    if (major_->isChecked())
        fields.append("yxzy_h1");
    return fields;
}

} // namespace

std::optional<QStringList> askDuplicateFields(QWidget* owner)
{
    DuplicateDialog dialog(owner);
    if (!runModal(dialog))
        return std::nullopt;
    return dialog.extraFields();
}

Sql duplicateStudents(const Scope& scope, const QStringList& extraFields)
{
    QString grouped = "xm,sfz_h";
    QString joined = "g.xm=z.xm and g.sfz_h=z.sfz_h";
    // Each field goes into both the grouping and the join: dq_syd gives "xm,sfz_h,dq_syd" and adds
    // " and g.dq_syd=z.dq_syd". The names become part of the statement's text, so they have to be
    // columns of p_pq.
    for (const QString& field : extraFields) {
        grouped += "," + field;
        joined += concat(" and g.", field, "=z.", field);
    }
    // Groups are counted over the whole institution, while the governed majors filter only the
    // rows shown, so the twin of a listed record may itself not be listed. g.cnt>1 also drops rows
    // for which the left join found no group. The values follow the question marks: two for the
    // groups, two for the records, three for the majors.
    return {
        concat(kListSelect, " left join (select count(*) cnt,", grouped,
               " from p_pq where yxzy_nf1=? and yx_h1=? group by ", grouped, ") g on ", joined,
               " where z.yxzy_nf1=? and g.cnt>1 and z.yx_h1=? and z.yxzy_h1 in (select yxzy_h from y_user_zy"
               " where yx_h=? and yxzy_nf=? and yx_uid=?) order by z.xm"),
        {scope.year, scope.institution, scope.year, scope.institution, scope.institution, scope.year,
         scope.user}};
}

} // namespace kovra::students
