#include "modules/modstudents/student_list_form.h"

// The list's commands on member accounts, duplicates and earlier years.
namespace kovra::students {

void StudentListForm::bindArchive()
{
    // Built with the binding commands.
}

void StudentListForm::cancelBinding()
{
    // Built with the binding commands.
}

void StudentListForm::cancelBindings()
{
    // Built with the binding commands.
}

void StudentListForm::showMemberLogins()
{
    // Built with the binding commands.
}

void StudentListForm::searchDuplicates()
{
    // Built with the binding commands.
}

void StudentListForm::transferEarlierGraduates()
{
    // Built with the binding commands.
}

} // namespace kovra::students
