#include "platform/widgets/package.h"
#include "modules/modcertificates/scan_forms.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_bdz_yxqr", kovra::certificates::newReceiptForm);
    registrar.add("Tkovra_university_bdz_yxff", kovra::certificates::newIssueForm);
    registrar.add("Tkovra_university_bdz_yxhs", kovra::certificates::newRecoveryForm);
}
