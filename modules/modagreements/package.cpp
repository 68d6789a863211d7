/*
 * Registers two form factories under fixed string keys; the functions are passed, not called, so
 * registering builds no form.
 */
#include "platform/widgets/package.h"
#include "modules/modagreements/issue_form.h"
#include "modules/modagreements/management_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_jyxys_jyxysff", kovra::agreements::newIssueForm);
    registrar.add("Tkovra_university_jyxys_jyxysgl", kovra::agreements::newManagementForm);
}
