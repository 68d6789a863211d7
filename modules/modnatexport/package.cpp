/*
 * Registers the national export form's factory under a fixed text name.
 */
#include "platform/widgets/package.h"
#include "modules/modnatexport/national_export_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_jyb_expForm", kovra::natexport::newNationalExportForm);
}
