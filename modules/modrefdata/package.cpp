#include "platform/widgets/package.h"
#include "modules/modrefdata/classes_form.h"
#include "modules/modrefdata/code_export_form.h"
#include "modules/modrefdata/documents_form.h"
#include "modules/modrefdata/institution_form.h"
#include "modules/modrefdata/majors_form.h"
#include "modules/modrefdata/staff_form.h"

FENDREL_PACKAGE(registrar)
{
    using namespace kovra::refdata;
    registrar.add("Tkovra_university_dataMaintain_yxzyForm", newMajorsForm);
    registrar.add("Tkovra_university_dataMaintain_yxInfoForm", newInstitutionForm);
    registrar.add("Tkovra_university_dataMaintain_yxbjForm", newClassesForm);
    registrar.add("Tkovra_university_dataMaintain_codeForm", newCodeExportForm);
    registrar.add("Tkovra_university_dataMaintain_gzryForm", newStaffForm);
    registrar.add("Tkovra_university_document_viewForm", newDocumentsForm);
}
