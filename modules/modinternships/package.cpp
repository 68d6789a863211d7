#include "platform/widgets/package.h"
#include "modules/modinternships/count_form.h"
#include "modules/modinternships/record_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_xssx_sxjgForm", kovra::internships::newRecordForm);
    registrar.add("Tkovra_university_xssx_tjForm", kovra::internships::newCountForm);
}
