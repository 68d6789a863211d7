/*
 * Finds governed students by one field, edits the archive destination of one of them, and prints
 * envelopes for the ticked ones on a label printer at a local port. FormCreate obtains the scope
 * that the queries need before it looks for the printer. The edit dialog saves to the server by
 * itself and is accepted only when that succeeded; the form then updates the row in its own table
 * instead of querying again. Printing turns each ticked row into an Envelope and sends it as a
 * label of its own.
 */
#include "modules/modarchives/destinations_form.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/common/ticked.h"
#include "modules/modarchives/archive_queries.h"
#include "modules/modarchives/archive_rules.h"
#include "modules/modarchives/destination_import.h"
#include "platform/data/gbk.h"
#include "platform/report/label_printer.h"

#include <QCheckBox>
#include <QComboBox>

namespace kovra::archives {
namespace {

const Columns kColumns{
    tickColumn("ss", "选择"),
    {"xm", "姓名"},
    {"xbmc", "性别"},
    {"xh", "学号"},
    {"yxzy_mc", "专业"},
    {"xq_x", "校区"},
    {"x", "系"},
    {"jtdwmc", "单位名称"},
    {"dwxz_mc", "单位性质"},
    {"zgdw_mc", "主管单位"},
    {"daqx", "档案去向单位"},
    {"daqxyjdz", "邮寄地址"},
    {"daqxyzbm", "邮政编码"},
};

// Used both for the check at start and for the setup commands before each label, so the two cannot
// speak to different ports.
constexpr char kPort[] = "LPT1";

/// Where each line of an envelope stands on the label.
struct Place
{
    int x, y;
};
// kBarcodeCaption places only the caption; the coordinates of the barcode itself are in
// printEnvelope().
constexpr Place kDestination{40, 80}, kDestinationSecond{40, 150}, kInstitution{60, 250}, kMajor{60, 300},
    kName{60, 370}, kBarcodeCaption{60, 490};

/// One student's destination: "修改档案去向单位资料".
class DestinationDialog : public TbaseDialogForm
{
public:
    DestinationDialog(QWidget* owner, const Row& row)
        : TbaseDialogForm(owner, "bcdaqx_editForm", "修改档案去向单位资料")
        , student_(row.text("xsda_h"))
        , authority_(row.text("zgdw_mc"))
    {
        // Qt emits clicked for the user's clicks but not for setChecked(), so the setChecked()
        // calls below and in tookAuthority() do not run the handler. With toggled, opening a row
        // whose "usedaqx" is 1 would replace its stored unit by the authority's name.
        on(takeAuthority_, &QCheckBox::clicked, this, [this] { tookAuthority(); });
        on(unit_, &QLineEdit::editingFinished, this, [this] { leftUnit(); });
        using namespace layout;
        Column{
            "主管单位",
            authorityLabel_,
            takeAuthority_,
            "档案去向单位具体名称",
            unit_,
            "档案去向单位邮寄地址",
            address_,
            "档案去向单位邮政编码",
            postcode_,
            Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }),
                    cancelButton(this, "TeButton2")},
        }
            .attachTo(this);
        // Read once the dialog owns its widgets: a row without one of these fields leaves none behind.
        authorityLabel_->setText(authority_);
        takeAuthority_->setChecked(row.integer("usedaqx") == 1);
        unit_->setValue(row.text("daqx"));
        address_->setValue(row.text("daqxyjdz"));
        postcode_->setValue(row.text("daqxyzbm"));
    }

    QString unit() const { return unit_->text(); }
    QString address() const { return address_->text(); }
    QString postcode() const { return postcode_->text(); }

private:
    void tookAuthority()
    {
        // With no authority on the row there is no name to take, so the tick is taken back at
        // once.
        if (authority_.isEmpty())
            return takeAuthority_->setChecked(false);
        // Removing the tick leaves the texts as they are; the earlier unit is not brought back.
        if (!takeAuthority_->isChecked())
            return;
        // The unit is replaced whatever it held, but the address only when it is blank, so that an
        // address already entered survives.
        unit_->setValue(authority_);
        if (trim(address_->text()).isEmpty())
            address_->setValue(authority_);
    }

    void leftUnit()
    {
        // Offers the unit's name as the address when none was given. With unit " A " and a blank
        // address, the address becomes "A"; an address that is already there stays.
        if (!trim(unit_->text()).isEmpty() && trim(address_->text()).isEmpty())
            address_->setValue(trim(unit_->text()));
    }

    void submit()
    {
        // Checked in the order of the fields on the dialog, and only the first blank one is
        // reported. A text of spaces alone counts as blank.
        const std::pair<LineEdit*, const char*> required[]{{unit_, "档案去向单位具体名称不能为空！"},
                                                           {address_, "档案去向单位邮寄地址不能为空！"},
                                                           {postcode_, "档案去向单位邮政编码不能为空！"}};
        for (const auto& [edit, message] : required) {
            if (trim(edit->text()).isEmpty())
                return showWarning(message);
        }
        const std::optional<int> reply =
            replyCode("修改失败！", "dagl/bcdaqx",
                      destinationFields(student_, trim(unit()), trim(address()), trim(postcode())));
        // After a failed request or a negative reply the dialog stays open with its texts, so the
        // user can try again; accept() is reached only once the server has taken the change.
        if (!reply)
            return;
        if (*reply < 0)
            return showFailure("修改失败", tools::rvToString(*reply));
        showInfo("修改成功");
        accept();
    }

    const QString student_;
    const QString authority_;
    QLabel* const authorityLabel_ = label({}, "TeLabel5");
    QCheckBox* const takeAuthority_ = named<QCheckBox>("TeCheckBox1", "采用主管单位名称");
    LineEdit* const unit_ = new LineEdit("AdvEdit2", 200);
    LineEdit* const address_ = new LineEdit("AdvEdit3", 200);
    LineEdit* const postcode_ = new LineEdit("AdvEdit4", 20);
};

class DestinationsForm : public TbaseModuleForm
{
public:
    DestinationsForm()
    {
        // The query receives the index of the chosen entry, not its text, so the order here must
        // agree with what destinationsWhere() expects.
        field_->addItems({"姓名", "学号", "专业", "系", "校区"});
        comparison_->addItem("like");
        value_->setEditable(true);
        grid_->sortOnTitleClick();
        on(grid_, &Grid::rowActivated, this, [this] { editDestination(); });
        using namespace layout;
        Column{
            Line{field_, comparison_, sized(value_, 20), search_, import_, count_, Stretch()},
            grow(grid_),
            Buttons{button("TeButton5", "全选", [this] { tickAll(true); }),
                    button("TeButton6", "全否", [this] { tickAll(false); }), print_},
        }
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        // Without a scope neither search nor import can run. The printer is not looked for either,
        // because there will be no rows to print.
        if (!attempt("获取缓存失败！", [this] { scope_ = Scope::current(); })) {
            search_->setEnabled(false);
            import_->setEnabled(false);
            return;
        }
        bindLabelPrinter();
    }

    /// The label printer must be reachable on its port; without it no envelope can be printed here.
    void bindLabelPrinter()
    {
        // The port is opened only to see whether it can be, and closed again at once so that it is
        // free when an envelope is sent.
        report::PrinterPort port(kPort);
        if (port.open())
            return port.close();
        showFailure("读取条形码打印机DLL失败！");
        print_->hide();
    }

    void searchStudents()
    {
        const QString value = trim(value_->currentText());
        if (value.isEmpty())
            return showWarning("请输入要查询的值！");
        // A failed query returns before the count is written, so the label goes on showing the
        // count of the last search that worked.
        if (!attempt("链接数据库失败！", [&] {
                svr->execQuery(destinationsWhere(scope_, field_->currentIndex(), value), rows_);
            }))
            return;
        count_->setText(concat("当前记录数：", rows_.recordCount()));
        grid_->fitColumns();
        grid_->setFocus();
    }

    void tickAll(bool ticked)
    {
        // The table is not open until a first search has succeeded, hence the test before its rows
        // are asked for.
        if (!rows_.isOpen() || rows_.isEmpty())
            return;
        grid_->setUpdatesEnabled(false);
        const int current = rows_.recNo();
        rows_.sort("xh");
        rows_.updateAll([ticked](Row& row) { row.set("ss", ticked ? 1 : 0); });
        rows_.setRecNo(current);
        grid_->setUpdatesEnabled(true);
    }

    void editDestination()
    {
        if (!rows_.isOpen() || rows_.isEmpty())
            return;
        DestinationDialog dialog(this, rows_.current());
        if (runModal(dialog)) {
            // The server stores usedaqx = 1 with every destination, and the envelope must print it now.
            rows_.update({{"usedaqx", 1},
                          {"daqx", dialog.unit()},
                          {"daqxyjdz", dialog.address()},
                          {"daqxyzbm", dialog.postcode()}});
        }
        grid_->setFocus();
    }

    void printEnvelopes()
    {
        if (!rows_.isOpen() || rows_.isEmpty())
            return;
        // While the action runs, rows_ shows the ticked rows alone, so the loop needs no test of
        // "ss".
        actOnTicked(*grid_, "ss", "请选择要打印的数据！", [this] {
            // Each envelope has its own attempt, so one that fails is reported and the rest are
            // still printed.
            for (const Row& row : rows_.rows())
                attempt("打印信封失败！", [&] { printEnvelope(envelopeOf(row)); });
        });
    }

    void printEnvelope(const Envelope& envelope)
    {
        // The commands go out in this order before the label is built, and the first failure ends
        // the sequence, so one message is shown instead of one for each remaining command.
        for (const char* command : {"N\n", "q900\n", "Q150,10\n", "JF\n", "S6\n", "O\n"}) {
            if (const QString failure = report::sendToPort(kPort, command); !failure.isEmpty()) {
                showInfo(failure);
                break;
            }
        }
        // A new printer object for each envelope: the label is begun by createPrn(), filled, put
        // out by printOut() and ended by closePrn(), and the texts and barcode have to come
        // between the first two.
        report::LabelPrinter printer;
        printer.createPrn(1, "pplb.txt");
        printer.setDarkness(9);
        // Font name and text are both passed as GBK, not as Qt's UTF-16. The six lines below use
        // six different tags; give a further line one that is not taken.
        const auto text = [&](Place place, int size, int weight, const char* tag, const QString& text) {
            printer.prnTextTrueType(place.x, place.y, size, gbk::encode(u"黑体"), 1, weight, 0, 0, 0, tag,
                                    gbk::encode(text));
        };
        text(kDestination, 40, 0, "Ab", envelope.destinationFirst);
        text(kDestinationSecond, 40, 0, "Ag", envelope.destinationSecond);
        text(kInstitution, 35, 0, "Ae", envelope.institution);
        text(kMajor, 25, 0, "Af", envelope.major);
        text(kName, 25, 100, "Ac", "姓名:" + envelope.name);
        text(kBarcodeCaption, 25, 100, "Ad", "条码:");
        printer.prnBarcode(136, 405, 0, "1", 2, 2, 80, 'b', gbk::encode(envelope.barcode));
        printer.printOut(1);
        printer.closePrn();
    }

    // The member hides the free function of the same name, so the call must be qualified;
    // unqualified, it would find this member, which takes no argument.
    void importDestinations() { archives::importDestinations(this); }

    Scope scope_;
    // Declared before grid_ because the grid's initializer takes it, and members are initialized
    // in the order of their declaration.
    MemTable rows_{"kbmMemTable1"};
    QComboBox* const field_ = named<QComboBox>("ComboBox1");
    QComboBox* const comparison_ = named<QComboBox>("ComboBox2");
    QComboBox* const value_ = named<QComboBox>("ComboBox3");
    QPushButton* const search_ = button("TeButton3", "搜索(&S)", [this] { searchStudents(); });
    QPushButton* const import_ = button("TeButton4", "导入外部数据", [this] { importDestinations(); });
    QLabel* const count_ = label({}, "TeLabel1");
    Grid* const grid_ = new Grid("DBAdvStringGrid1", rows_, kColumns);
    QPushButton* const print_ = button("TeButton2", "打印信封", [this] { printEnvelopes(); });
};

} // namespace

QWidget* newDestinationsForm()
{
    // Built without a parent, so the caller has to take charge of it.
    return new DestinationsForm;
}

} // namespace kovra::archives
