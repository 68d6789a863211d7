#include "modules/modrefdata/classes_form.h"
#include "modules/modrefdata/code_export_form.h"
#include "modules/modrefdata/documents_form.h"
#include "modules/modrefdata/institution_form.h"
#include "modules/modrefdata/majors_form.h"
#include "modules/modrefdata/staff_form.h"

FENDREL_PACKAGE(registrar)
{
    using namespace kovra::refdata;
    registrar.add<MajorsForm>("Tkovra_university_dataMaintain_yxzyForm");
    registrar.add<InstitutionForm>("Tkovra_university_dataMaintain_yxInfoForm");
    registrar.add<ClassesForm>("Tkovra_university_dataMaintain_yxbjForm");
    registrar.add<CodeExportForm>("Tkovra_university_dataMaintain_codeForm");
    registrar.add<StaffForm>("Tkovra_university_dataMaintain_gzryForm");
    registrar.add<DocumentsForm>("Tkovra_university_document_viewForm");
}
