#include "standin/areas/students/students.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

/// What only some students give: a second major, a QQ number, and the fields that the institution adds.
constexpr char kExtras[] = R"(
update p_pq set yx_h2=yx_h1, yxzy_h2=decode(yxzy_h1,134,133,134), yxzy_nf2=yxzy_nf1
where mod(xsda_h,17)=0 and yxzy_h1 between 131 and 139;
update p_pq set qq=10000+xsda_h*7 where mod(xsda_h,5)=2;
update p_pq set kzfield1=decode(mod(xsda_h,3),0,'走读',1,'住校','住校'), kzfield2='辅修'||decode(mod(xsda_h,2),0,'经济学','法学')
where mod(xsda_h,11)=4;
)";

} // namespace

void createStudentsData(Database& db)
{
    db.script(kExtras);

    addMenu(db, 200, "学生资料",
            {{"学生资料录入",
              "modstudents",
              "kovra.university.xszl.zlInputForm",
              {Office, Department, RecordClerk, BindingClerk}}});
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(students, {"core"}, kovra::standin::createStudentsData, kovra::standin::studentsActions)
