#include "platform/widgets/package.h"
#include "modules/modagreements/issue_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_jyxys_jyxysff", kovra::agreements::newIssueForm);
}
