#include "standin/areas/areas.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

} // namespace

void createStudentsData(Database& db)
{
    addMenu(db, 200, "学生资料",
            {{"学生资料录入",
              "modstudents",
              "kovra.university.xszl.zlInputForm",
              {Office, Department, RecordClerk, BindingClerk}}});
}

} // namespace kovra::standin
