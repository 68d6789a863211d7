#include "modules/modstudents/student_list_form.h"

FENDREL_PACKAGE(registrar)
{
    using namespace kovra::students;
    registrar.add<StudentListForm>("Tkovra_university_xszl_zlInputForm");
}
