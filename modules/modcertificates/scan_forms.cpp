#include "modules/modcertificates/scan_forms.h"

#include "framework/forms/searcher.h"
#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modcertificates/certificate_dialogs.h"
#include "modules/modcertificates/certificate_queries.h"
#include "modules/modcertificates/certificate_rules.h"
#include "platform/report/report.h"
#include "platform/widgets/entry_boxes.h"

#include <QDialog>
#include <QRadioButton>
#include <QRegularExpression>

namespace kovra::certificates {
namespace {

enum class Move { Receipt, Issue, Recovery };

struct MoveProfile
{
    QString action;
    QString banner;
    QHash<int, QString> refusals;
};

MoveProfile profileOf(Move move)
{
    switch (move) {
    case Move::Receipt:
        return {"pqzh/bdz/confirmyx",
                "确认收到报到证",
                {{10, "此报到证号无效！"},
                 {20, "此报到证未打印！"},
                 {30, "院校已经确认收到此报到证！"},
                 {40, "此报到证已发放！"}}};
    case Move::Issue:
        return {"pqzh/bdz/confirmks",
                "发放报到证",
                {{10, "此报到证号无效！"},
                 {20, "此报到证未打印！"},
                 {30, "院校还未确认收到此报到证！"},
                 {40, "此报到证已发放！"},
                 {50, "此报到证已经被回收！"}}};
    case Move::Recovery:
        return {"pqzh/bdz/hs",
                "回收报到证",
                {{10, "此报到证号无效！"},
                 {20, "此报到证未打印！"},
                 {30, "院校未确认收到此报到证！"},
                 {40, "此报到证未发放！"}}};
    }
    return {};
}

Columns listColumns(bool withPlace)
{
    Columns columns{{"xm", "姓名"}, {"xh", "学号"}, {"xb", "性别"}, {"bdz_h", "报到证号"}};
    if (withPlace)
        columns += Columns{{"xq_x", "校区"}, {"x", "系"}, {"yxbj_mc", "班级"}};
    columns += Columns{{"zgdw_mc", "主管单位"}, {"jtdwmc", "具体单位名称"}, {"comm", "备注"},
                       {"yxzy_mc", "专业名称"}, {"yxzy_nf1", "年份"},       {"yx_mc", "院校名称"},
                       {"bxcc_mc", "学历"},     {"xz", "修学年限"},         {"dq_mc", "报到地址"},
                       {"dwxz_mc", "单位性质"}};
    return columns;
}

class ScanForm : public TbaseModuleForm
{
public:
    explicit ScanForm(Move move)
        : move_(move)
        , profile_(profileOf(move))
        , grid_(new Grid("xs_grid", list_, listColumns(move == Move::Receipt)))
    {
        list_.load(RowSet(studentFields(move == Move::Receipt)));
        number_->setValue("0");
        number_->setCleaner([](QString text) { return text.remove(QRegularExpression("[^0-9]")); });
        auto* banner = label(profile_.banner, "TeLabel3");
        banner->setStyleSheet("color: blue; font-size: 16pt;");
        result_->setStyleSheet("color: blue;");
        using namespace layout;
        QWidget* clear = button("Button1", "清空数据", [this] { this->clear(); });
        QWidget* states = button("Button7", "查看学生状态", [this] { showStates(); });
        QWidget* bottom = nullptr;
        if (move == Move::Receipt) {
            confirmed_ = named<QRadioButton>("RadioButton1", "已确认");
            confirmed_->setChecked(true);
            bottom =
                Line{result_,
                     stretch,
                     clear,
                     button("Button2", "打印", [this] { print(); }),
                     button("Button5", "导出", [this] { exportRows(this, list_); }),
                     states,
                     button("tj_btn", "统计收到情况", [this] { showModalOwned(newReceiptCounts(this)); }),
                     button("Button6", "导出所管辖专业未确认学生", [this] { exportUnconfirmed(); }),
                     Group("搜索", Line{confirmed_, named<QRadioButton>("RadioButton2", "未确认"),
                                        button("Button3", "设置查询条件", [this] { search(); })})}
                    .toWidget("Panel2");
        } else if (move == Move::Issue) {
            bottom = Line{result_, stretch, clear,
                          button("Button2", "统计发放情况", [this] { runModal(*issueCounts_); }), states}
                         .toWidget("Panel2");
        } else {
            bottom = Line{result_, stretch, clear, states}.toWidget("Panel2");
        }
        QWidget* place = placePanel();
        Column{
            Line{"报到证号：", sized(number_, 14), count_, stretch, banner},
            place,
            grow(grid_),
            bottom,
        }
            .attachTo(this);
        place->setVisible(move == Move::Receipt);
        grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
        if (move == Move::Receipt) {
            grid_->sortOnTitleClick();
            on(&list_, &MemTable::currentChanged, this, [this] { showPlace(); });
        }
        on(number_, &ScannerEdit::scanned, this, [this](const QString& text) { scan(text); });
    }

private:
    void FormCreate() override
    {
        attempt("获取缓存失败！", [this] { scope_ = Scope::current(); });
        if (move_ == Move::Receipt) {
            searcher_ = new TSearcher(this, {textItem("校区", "xq_x"), textItem("系", "x"),
                                             textItem("专业", "yxzy_mc"), textItem("班级", "yxbj_mc")});
        } else if (move_ == Move::Issue) {
            issueCounts_ = newIssueCounts(this);
        }
    }

    QWidget* placePanel()
    {
        using namespace layout;
        QWidget* panel =
            Line{"校区:", place_[0], "专业:", place_[1], "系:", place_[2], "班级:", place_[3], stretch}
                .toWidget("Panel3");
        panel->setStyleSheet("QLabel { color: teal; font-size: 18pt; }");
        return panel;
    }

    void showPlace()
    {
        const bool hasRow = list_.isOpen() && !list_.isEmpty();
        const Row current = hasRow ? list_.current() : Row();
        const char* fields[]{"xq_x", "yxzy_mc", "x", "yxbj_mc"};
        for (int i = 0; i < 4; ++i)
            place_[i]->setText(hasRow ? current.text(fields[i]) : QString());
    }

    void scan(const QString& typed)
    {
        result_->clear();
        const QString number = typed.trimmed();
        if (number.isEmpty())
            return refuse("报到证号为空！");
        const Sql lookUp =
            move_ == Move::Receipt ? governedLookUp(scope_, number) : institutionLookUp(scope_, number);
        if (!attempt("查询失败！", [&] { svr->execQuery(lookUp, found_); }))
            return ScannerEdit::refuse();
        if (!found_.isOpen() || found_.isEmpty())
            return refuse("此报到证号无效！");
        const Row student = found_.record(1);
        std::optional<QVariant> reply = attempt("提交失败！", [&] {
            const ValueList values = svr->execServlet(profile_.action, {{"bdz_h", student.text("bdz_h")}});
            if (values.value(0).typeId() != QMetaType::QString)
                values.code(); // A code that is missing, or no number of 32 bits, is told.
            return values.value(0);
        });
        if (!reply)
            return ScannerEdit::refuse();
        const ScanOutcome outcome = outcomeOf(*reply, profile_.refusals);
        if (!outcome.appends)
            return refuse(outcome.refusal);
        if (!outcome.name.isEmpty())
            result_->setText("提交成功！ 学生姓名：" + outcome.name);
        FieldValues values;
        for (const Field& field : list_.fields())
            values.append({field.name, student.value(field.name)});
        list_.append(values);
        grid_->fitColumns();
        showCount();
    }

    static void refuse(const QString& message)
    {
        ScannerEdit::refuse();
        tellYes(message);
    }

    void showCount() { count_->setText(concat("人数：", list_.recordCount())); }

    void clear()
    {
        list_.load(RowSet(list_.fields()));
        showCount();
    }

    void showStates() { showModalOwned(newStateDialog(this)); }

    static void showModalOwned(QDialog* dialog)
    {
        runModal(*dialog);
        delete dialog;
    }

    void search()
    {
        const std::optional<Sql> conditions = searcher_->search("搜索窗口");
        if (!conditions)
            return;
        if (!attempt("查询失败！", [&] {
                svr->execQuery(receiptSearch(scope_, confirmed_->isChecked(), *conditions), list_);
            }))
            return;
        showCount();
        grid_->fitColumns();
    }

    void exportUnconfirmed()
    {
        if (attempt("查询失败！", [this] { svr->execQuery(unconfirmedOfGovernedMajors(scope_), found_); }))
            exportRows(this, found_, {.evenWhenEmpty = true});
    }

    void print()
    {
        list_report_.data = {.datasets{{"xs_table", list_.rows()}},
                             .variables{{"rs", QString::number(list_.recordCount())}}};
        attempt("打印失败！", [this] { list_report_.showPreview(); });
    }

    const Move move_;
    const MoveProfile profile_;
    Scope scope_;
    MemTable list_{"xs_table", this};
    MemTable found_{"temp", this};
    ScannerEdit* const number_ = new ScannerEdit("bdzh_aedt", 12);
    QLabel* const count_ = label("人数：0", "rs_lab");
    QLabel* const result_ = label("", "ret_lab");
    QLabel* const place_[4]{label("", "xq_lab"), label("", "zy_lab"), label("", "x_lab"),
                            label("", "bj_lab")};
    QRadioButton* confirmed_ = nullptr; // The receipt form's choice of what its search lists.
    Grid* const grid_;
    TSearcher* searcher_ = nullptr;
    QDialog* issueCounts_ = nullptr;
    report::Report list_report_{":/modcertificates/received.fr3", this};
};

} // namespace

QWidget* newReceiptForm()
{
    return new ScanForm(Move::Receipt);
}

QWidget* newIssueForm()
{
    return new ScanForm(Move::Issue);
}

QWidget* newRecoveryForm()
{
    return new ScanForm(Move::Recovery);
}

} // namespace kovra::certificates
