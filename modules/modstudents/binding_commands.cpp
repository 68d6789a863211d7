/*
 * Carries out commands of StudentListForm, each through a short-lived helper or dialog. The
 * account commands hand the form to a MemberBindings made for the one call; the other two ask in a
 * dialog first and stop without effect when it is not confirmed.
 */
#include "modules/modstudents/duplicate_dialog.h"
#include "modules/modstudents/graduate_search_dialog.h"
#include "modules/modstudents/graduates_dialog.h"
#include "modules/modstudents/member_bindings.h"
#include "modules/modstudents/student_list_form.h"

// The list's commands on member accounts, duplicates and earlier years.
namespace kovra::students {

void StudentListForm::bindArchive()
{
    MemberBindings(*this).bind();
}

void StudentListForm::cancelBinding()
{
    MemberBindings(*this).cancel();
}

void StudentListForm::cancelBindings()
{
    MemberBindings(*this).cancelTicked();
}

void StudentListForm::showMemberLogins()
{
    MemberBindings(*this).showMemberLogin();
}

void StudentListForm::searchDuplicates()
{
    QStringList extraFields;
    {
        // The block destroys the dialog before the list is loaded, so its answer is copied out
        // first.
        DuplicateDialog dialog(this);
        if (!runModal(dialog))
            return;
        extraFields = dialog.extraFields();
    }
    loadList(duplicateStudents(scope_, extraFields));
}

void StudentListForm::transferEarlierGraduates()
{
    Sql conditions;
    {
        GraduateSearchDialog search(this, scope_);
        if (!runModal(search))
            return;
        // Limits the search to the scope's institution, which the dialog's own conditions leave
        // out.
        conditions = search.conditions() + Sql(" and p.yx_h1=?", {scope_.institution});
    }
    GraduatesDialog graduates(this, conditions, scope_.year);
    runModal(graduates);
}

} // namespace kovra::students
