#include "platform/widgets/package.h"
#include "modules/modteachers/teacher_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_teacher_teacherForm", kovra::teachers::newTeacherForm);
}
