#include "platform/widgets/package.h"
#include "modules/modstudents/passwords_form.h"
#include "modules/modstudents/review_form.h"
#include "modules/modstudents/student_list_form.h"

FENDREL_PACKAGE(registrar)
{
    using namespace kovra::students;
    registrar.add("Tkovra_university_xszl_zlInputForm", newStudentList);
    registrar.add("Tkovra_university_xszl_zlVerifyForm", newReviewForm);
    registrar.add("Tkovra_university_xszl_xsPasswdForm", newPasswordsForm);
}
