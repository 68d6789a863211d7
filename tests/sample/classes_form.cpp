/*
 * Fills an in-memory table with the current scope's classes when FormCreate runs, and shows it in
 * a grid of two columns.
 */
#include "tests/sample/classes_form.h"

#include "framework/module.h"
#include "tests/sample/class_queries.h"

namespace kovra::sample {
namespace {

const Columns kColumns{{"yxbj_mc", "班级名称"}, {"bynf", "毕业年份"}};

class ClassesForm : public TbaseModuleForm
{
public:
    ClassesForm()
    {
        using namespace layout;
        Column{grow(grid_)}.attachTo(this);
    }

private:
    void FormCreate() override
    {
        attempt("查询班级失败！", [this] { svr->execQuery(classesOf(Scope::current()), classes_); });
    }

    // Must stay declared before grid_, whose initializer takes it: members are initialized in
    // declaration order.
    MemTable classes_{"classes"};
    Grid* const grid_ = new Grid("grid", classes_, kColumns);
};

} // namespace

QWidget* newClassesForm()
{
    return new ClassesForm;
}

} // namespace kovra::sample
