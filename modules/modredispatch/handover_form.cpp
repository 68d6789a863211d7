#include "modules/modredispatch/handover_form.h"

#include "framework/module.h"
#include "modules/common/scope.h"
#include "modules/modredispatch/redispatch_queries.h"
#include "modules/modredispatch/redispatch_rules.h"
#include "platform/widgets/entry_boxes.h"

#include <QCheckBox>
#include <QComboBox>

namespace kovra::redispatch {
namespace {

const Columns kColumns{
    {"sqzt", "申请状态", handOverStateName},
    {"sqsj", "申请时间"},
    {"xm", "姓名"},
    {"sqrsj", "手机"},
    {"qzfs", "取证方式", pickUpName},
    {"lqbdzsj", "取证时间"},
    {"kdgs", "快递公司"},
    {"kddh", "快递单号"},
    {"bdz_yjdz", "邮寄地址"},
    {"bdz_yzbm", "邮政编码"},
    {"yxzy_nf1", "毕业年份"},
    {"yxzy_mc", "专业"},
    {"bxcc_mc", "学历"},
    {"xz", "学制"},
    {"x", "系"},
    {"xq_x", "校区"},
};

class HandOverForm : public TbaseModuleForm
{
public:
    HandOverForm()
    {
        filter_->addItems({"全部", "院校审核纸质材料通过", "可领取报到证", "已领取报到证"});
        filter_->setCurrentIndex(2);
        grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid_->sortOnTitleClick();
        on(certificate_, &ScannerEdit::scanned, this, [this](const QString& text) { scan(text); });
        on(waybill_, &ScannerEdit::scanned, this, [this] { sendByCourier(); });
        using namespace layout;
        Column{
            Line{"报到证号", sized(certificate_, 14), "姓名", sized(name_, 10), "学号", sized(number_, 14),
                 "申请状态", filter_, button("Button1", "查询", [this] { query(); }), received_, stretch},
            grow(grid_),
            Line{receive_, button("Button4", "学生自取报到证", [this] { pickUp(); }), "快递公司",
                 sized(courier_, 14), "快递单号", sized(waybill_, 18), grow(status_)},
        }
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        attempt("获取缓存失败！", [this] { scope_ = Scope::current(); });
    }

    bool hasRows() const { return rows_.isOpen() && !rows_.isEmpty(); }

    void query()
    {
        const Search search{.name = name_->text(), .number = number_->text()};
        if (!attempt("查询失败！", [&] {
                svr->execQuery(handOvers(scope_.institution, filter_->currentIndex(), search), rows_);
            }))
            return;
        grid_->fitColumns();
        receive_->hide();
        if (rows_.recordCount() == 1 && rows_.current().integer("sqzt") == 5 && received_->isChecked())
            receive();
    }

    void scan(const QString& typed)
    {
        if (typed.trimmed().isEmpty())
            return;
        if (!attempt("查询失败！",
                     [&] { svr->execQuery(handOversOfCertificate(scope_.institution, typed), rows_); }))
            return;
        grid_->fitColumns();
        if (!rows_.isEmpty())
            receive_->show();
    }

    /// A step of the hand-over as the server answered it, or the reason why it did not.
    struct Posted
    {
        std::optional<ValueList> reply;
        QString failure;
    };
    static Posted post(const QString& action, const RequestFields& fields)
    {
        ValueList reply;
        const std::optional<QString> failure = failureOf([&] {
            reply = svr->execServlet(action, fields, 2);
            reply.code();
        });
        return failure ? Posted{std::nullopt, *failure} : Posted{reply, {}};
    }

    void receive()
    {
        if (!hasRows() || rows_.current().integer("sqzt") != 5)
            return;
        const auto [reply, failure] =
            post("pqzh/xssqtzgp/BdzIn", {{"xsda_h", rows_.current().text("xsda_h")}});
        if (!reply)
            return showMessage("提交失败：" + failure);
        const StepOutcome outcome = receiptOutcome(reply->code(), reply->text(1));
        if (outcome.moved)
            rows_.update({{"sqzt", 7}});
        if (outcome.message)
            showMessage(*outcome.message);
    }

    void pickUp()
    {
        if (!hasRows())
            return;
        const Row current = rows_.current();
        if (current.integer("sqzt") == 7 && current.integer("qzfs") == 1)
            handOver("pqzh/xssqtzgp/BdzZq", {{"xssqpq_h", current.text("xssqpq_h")}}, {});
        grid_->viewport()->update();
    }

    void sendByCourier()
    {
        if (!hasRows())
            return;
        if (courier_->text().isEmpty()) {
            showMessage("请输入快递公司名称！");
            return courier_->setFocus();
        }
        if (waybill_->text().isEmpty()) {
            showMessage("请输入快递单号！");
            return waybill_->setFocus();
        }
        const Row current = rows_.current();
        handOver(
            "pqzh/xssqtzgp/BdzKd",
            {{"xssqpq_h", current.text("xssqpq_h")}, {"kdgs", courier_->text()}, {"kddh", waybill_->text()}},
            {{"kdgs", courier_->text()}, {"kddh", waybill_->text()}});
        // Ready for the next waybill, of the next student.
        if (rows_.recNo() < rows_.recordCount())
            rows_.setRecNo(rows_.recNo() + 1);
        waybill_->setFocus();
        waybill_->selectAll();
    }

    /// Posts a pick-up or a dispatch and says in the status line how it went.
    void handOver(const QString& action, const RequestFields& fields, const FieldValues& alsoStored)
    {
        const QString name = rows_.current().text("xm");
        const auto [reply, failure] = post(action, fields);
        if (!reply) {
            status_->setText(name + "提交失败：" + failure);
        } else {
            const StepOutcome outcome = handOverOutcome(name, reply->code(), reply->text(1));
            if (outcome.moved)
                rows_.update(FieldValues{{"sqzt", 8}} + alsoStored);
            if (outcome.message)
                status_->setText(*outcome.message);
        }
        grid_->fitColumns();
    }

    Scope scope_;
    MemTable rows_{"kbmMemTable1", this};
    ScannerEdit* const certificate_ = new ScannerEdit("Edit1");
    LineEdit* const name_ = new LineEdit("Edit2");
    LineEdit* const number_ = new LineEdit("Edit3");
    QComboBox* const filter_ = named<QComboBox>("ComboBox1");
    QCheckBox* const received_ = named<QCheckBox>("TeCheckBox1", "学校收到报到证");
    QPushButton* const receive_ = button("Button2", "收到报到证", [this] { receive(); });
    // The courier's texts take no more bytes than their columns hold.
    LineEdit* const courier_ = new LineEdit("Edit4", 60);
    ScannerEdit* const waybill_ = new ScannerEdit("Edit5", 60);
    QLabel* const status_ = label("", "TeLabel7");
    Grid* const grid_ = new Grid("DBAdvStringGrid1", rows_, kColumns);
};

} // namespace

QWidget* newHandOverForm()
{
    return new HandOverForm;
}

} // namespace kovra::redispatch
