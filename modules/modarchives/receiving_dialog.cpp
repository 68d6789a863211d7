#include "modules/modarchives/receiving_dialog.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modarchives/archive_queries.h"
#include "platform/report/report.h"

#include <QComboBox>

#include <array>

namespace kovra::archives {
namespace {

const QStringList kTitles{"表1 已入库未提交档案", "表2 未入库已提交档案", "表3 已入库已提交档案"};

/// "Tdsd_tjForm": three lists over a range of days.
class ReceivingDialog : public TbaseDialogForm
{
public:
    ReceivingDialog(QWidget* owner, const Scope& scope)
        : TbaseDialogForm(owner, "dsd_tjForm", "接收情况")
        , scope_(scope)
    {
        const QDate now = today();
        from_->setDate(now.addDays(-7));
        to_->setDate(now);
        chooser_->addItems(kTitles);
        using namespace layout;
        for (int i = 0; i < 3; ++i) {
            grids_[i] = new Grid(concat("DBAdvStringGrid", i + 1), lists_[i]);
            grids_[i]->sortOnTitleClick();
        }
        Column{Line{"时间", from_, "至", to_, button("TeButton1", "查询(&S)", [this] { search(); }),
                    "表1：已入库未提交档案  表2：未入库已提交档案  表3：已入库已提交档案", Stretch()},
               grow(grids_[0]), grow(grids_[1]), grow(grids_[2]),
               Buttons{chooser_, button("TeButton2", "导出", [this] { exportChosen(); }),
                       button("TeButton3", "打印", [this] { printChosen(); }),
                       cancelButton(this, "TeButton4", "关闭")}}
            .attachTo(this);
        resize(900, 600);
    }

private:
    void search()
    {
        const QList<Sql> queries = receivingLists(scope_, from_->date(), to_->date());
        for (int i = 0; i < 3; ++i) {
            if (!attempt("链接数据库失败！", [&] { svr->execQuery(queries[i], lists_[i]); }))
                break;
        }
        for (Grid* grid : grids_)
            grid->fitColumns();
    }

    MemTable& chosen() { return lists_[std::max(chooser_->currentIndex(), 0)]; }

    void exportChosen()
    {
        if (chosen().isOpen() && !chosen().isEmpty())
            exportRows(this, chosen(), {.done = "导出完毕！"});
    }

    void printChosen()
    {
        if (!chosen().isOpen() || chosen().isEmpty())
            return;
        report_.data = {.datasets{{"archives", chosen().rows()}},
                        .variables{{"bmc", chooser_->currentText()},
                                   {"t1", from_->date().toString(u"yyyy-MM-dd")},
                                   {"t2", to_->date().toString(u"yyyy-MM-dd")}}};
        attempt("打印失败！", [this] { report_.showPreview(); });
    }

    const Scope scope_;
    DateEdit* const from_ = new DateEdit("DateTimePicker1");
    DateEdit* const to_ = new DateEdit("DateTimePicker2");
    QComboBox* const chooser_ = named<QComboBox>("ComboBox1");
    std::array<MemTable, 3> lists_{MemTable("kbmMemTable1"), MemTable("kbmMemTable2"),
                                   MemTable("kbmMemTable3")};
    std::array<Grid*, 3> grids_{};
    report::Report report_{":/modarchives/receiving.fr3", this};
};

} // namespace

void showReceiving(QWidget* owner, const Scope& scope)
{
    ReceivingDialog dialog(owner, scope);
    runModal(dialog);
}

} // namespace kovra::archives
