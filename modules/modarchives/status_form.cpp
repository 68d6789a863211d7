#include "modules/modarchives/status_form.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modarchives/archive_queries.h"
#include "platform/data/counts.h"
#include "platform/widgets/pictures.h"

#include <QTabWidget>

namespace kovra::archives {
namespace {

constexpr char kNote[] =
    "注意：不输入具体学生姓名，直接查询当前毕业年份，即查询当前年份当前用户所有管辖专业数据。";

/// The sign-off pictures of one transfer note, from picture 0.
PictureSource signOffsOf(const QString& note)
{
    const RequestFields key{{"dazcd_h", note}};
    return {
        .fetch =
            [key](int number) {
                QByteArray jpeg;
                svr->execServlet("dagl/qspj", RequestFields(key).add("tph", number), &jpeg);
                return jpeg;
            },
        .count =
            [key] {
                return countOf(svr->execServlet("dagl/qspjcount", RequestFields(key).add("tph", 0)).code(),
                               "图片数量");
            },
    };
}

LineEdit* yearEdit(const QString& name)
{
    auto* edit = new LineEdit(name);
    edit->setValidator(new QIntValidator(0, 9999, edit));
    return edit;
}

/// One tab: who to look for, the list, and its export.
struct StatusTab
{
    StatusTab(const QString& table, const QString& grid, const char* const* names)
        : rows(table)
        , name(new LineEdit(names[0]))
        , year(yearEdit(names[1]))
        , number(new LineEdit(names[2]))
        , searchName(names[3])
        , exportName(names[4])
        , noteName(names[5])
        , view(new Grid(grid, rows))
    {}

    StatusSearch search() const
    {
        return {.name = name->text(), .number = number->text(), .year = year->text()};
    }

    MemTable rows;
    LineEdit* name;
    LineEdit* year;
    LineEdit* number;
    QString searchName, exportName, noteName;
    Grid* view;
};

class StatusForm : public TbaseModuleForm
{
public:
    StatusForm()
    {
        deferred_.view->copyFieldOnCtrlC("条形码");
        moved_.view->copyFieldOnCtrlC("报到证号");
        for (StatusTab* tab : {&deferred_, &moved_}) {
            tab->view->sortOnTitleClick();
            tab->year->setValue(0);
        }
        on(moved_.view, &Grid::rowActivated, this, [this] { showSignOffs(); });
        using namespace layout;
        Tabs{named<QTabWidget>("PageControl1"),
             {{"查询暂缓就业学生档案状态", page(deferred_, [this] { searchDeferred(); })},
              {"查询非暂缓就业学生档案状态", page(moved_, [this] { searchMoved(); })}}}
            .attachTo(this);
    }

private:
    layout::Item page(StatusTab& tab, Handler search)
    {
        using namespace layout;
        return Column{Line{"姓名", sized(tab.name, 10), "毕业年份", sized(tab.year, 6), "学号",
                           sized(tab.number, 12), button(tab.searchName, "查询(&S)", std::move(search)),
                           button(tab.exportName, "导出", [this, &tab] { exportList(tab); }), Stretch()},
                      alertLabel(kNote, tab.noteName), grow(tab.view)};
    }

    void FormCreate() override
    {
        if (!attempt("获取缓存失败，请重新打开窗口！", [this] { scope_ = Scope::current(); }))
            return;
        for (StatusTab* tab : {&deferred_, &moved_})
            tab->year->setValue(scope_.year);
    }

    /// A year of four digits, or none at all, which finds nobody.
    bool yearIsWhole(StatusTab& tab)
    {
        bool isNumber = false;
        const int year = tab.year->text().toInt(&isNumber);
        if (!isNumber) {
            tab.year->setFocus();
            showFailure("毕业年份必须是整数！");
            return false;
        }
        if (year >= 1 && tab.year->text().size() != 4) {
            tab.year->setFocus();
            showWarning("毕业年份请输全年份！");
            return false;
        }
        return true;
    }

    void load(StatusTab& tab, const Sql& query)
    {
        if (attempt("链接数据库失败！", [&] { svr->execQuery(query, tab.rows); }))
            tab.view->fitColumns();
    }

    void searchDeferred()
    {
        if (!yearIsWhole(deferred_))
            return;
        load(deferred_, deferredStatus(scope_, deferred_.search()));
        Columns columns;
        for (const Field& field : deferred_.rows.fields())
            columns.append(
                {field.name, field.name, field.name == "操作时间" ? DisplayText(dateOnly) : nullptr});
        deferred_.view->setColumns(columns);
        deferred_.view->fitColumns();
    }

    void searchMoved()
    {
        if (yearIsWhole(moved_))
            load(moved_, movementStatus(scope_, moved_.search()));
    }

    void showSignOffs()
    {
        if (!moved_.rows.isOpen() || moved_.rows.isEmpty())
            return;
        MemTable note("kbmMemTable3");
        if (!attempt("链接数据库失败！",
                     [&] { svr->execQuery(latestNoteOf(moved_.rows.current().text("学生档案号")), note); }))
            return;
        const QString key = note.isEmpty() || note.record(1).text(0).isEmpty() ? "0" : note.record(1).text(0);
        PictureViewer viewer("查看签收图片", signOffsOf(key), false, this);
        runModal(viewer);
    }

    void exportList(StatusTab& tab)
    {
        if (!tab.rows.isOpen() || tab.rows.isEmpty())
            return showInfo("请先查询出要导出的学生数据！");
        exportRows(this, tab.rows, {.done = "导出完毕！"});
    }

    Scope scope_;
    static constexpr const char* kDeferredNames[6]{"AdvEdit4", "AdvEdit5", "AdvEdit3",
                                                   "Button3",  "Button2",  "Label2"};
    static constexpr const char* kMovedNames[6]{"AdvEdit1", "AdvEdit2", "AdvEdit6",
                                                "Button1",  "Button4",  "Label1"};
    StatusTab deferred_{"kbmMemTable2", "DBAdvStringGrid2", kDeferredNames};
    StatusTab moved_{"kbmMemTable1", "DBAdvStringGrid1", kMovedNames};
};

} // namespace

QWidget* newStatusForm()
{
    return new StatusForm;
}

} // namespace kovra::archives
