/*
 * Shows the institution's own record on two pages and lets the user change it in an explicit
 * editing mode. Most boxes are bound to the single row in record_; the region combo is not, so it
 * is copied to and from the row by hand. Loading, submitting and cancelling all end by leaving
 * editing mode, while a rejected submission stays in it. The checks and the request are left to
 * the institution rules.
 */
#include "modules/modrefdata/institution_form.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/modrefdata/institution_rules.h"
#include "platform/widgets/binding.h"

namespace kovra::refdata {
namespace {

using namespace layout;

Sql institutionQuery()
{
    // The join supplies the region's name along with its key, so the form can show the region
    // without searching the tree.
    return {"select y.dq_h,y.yx_mc,y.lxdz,y.lxr,y.lxdh,y.http,y.email,y.xxgk,y.yzbm,y.yx_h,y.yxgbm,d.dq_mc,"
            "y.bdlxr,y.sqxglxr,y.xssqpqlxr,y.xssqzhlxr,y.fax,y.lastmodify"
            " from y_yx y join c_dq d on d.dq_h=y.dq_h where y.yx_h=?",
            {svr->getContext()->getAttribute("login.yx_h")}};
}

/// The institution's own record, and the contacts that its students see.
class InstitutionForm : public TbaseModuleForm
{
public:
    InstitutionForm();
    void FormCreate() override;

private:
    layout::Item basicsPage();
    layout::Item contactsPage();
    /// Binds an editor that is open while the record is being changed.
    template <typename Editor>
    Editor* editable(Editor* editor, const QString& field);

    void setEditing(bool editing);
    void showRegion();
    void takeRegion();
    void submit();
    void cancel();

    // Holds the one row that the bound boxes edit; it is filled by FormCreate().
    MemTable record_{"kbmMemTable1"};
    Binding binding_;
    TreeCombo* const region_ = new TreeCombo("AdvTreeComboBox1");
    QPushButton* const edit_;
    QPushButton* const submit_;
    QPushButton* const cancel_;
    // Everything that setEditing() enables and disables together. It starts with the widgets that
    // are not made through editable(), and the two pages append theirs. It is declared last
    // because its initial entries must already exist.
    QList<QWidget*> whileEditing_{region_, submit_, cancel_};
};

InstitutionForm::InstitutionForm()
    : edit_(button("TeSpeedButton1", "修改", [this] { setEditing(true); }))
    , submit_(button("TeSpeedButton2", "提交", [this] { submit(); }))
    , cancel_(button("TeSpeedButton3", "取消", [this] { cancel(); }))
{
    setWindowTitle("设置院校信息"); // The menu entry gives its own in the main window.
    QPalette readable = palette();  // The record is mostly read while its boxes are disabled.
    readable.setColor(QPalette::Disabled, QPalette::Text, readable.color(QPalette::Active, QPalette::Text));
    setPalette(readable);

    // The table is attached before the pages below bind their boxes to its fields.
    binding_.setTable(&record_);
    Column{
        grow(Tabs{named<QTabWidget>("pages"), {{"院校信息", basicsPage()}, {"联系信息", contactsPage()}}}),
        Buttons{edit_, submit_, cancel_},
    }
        .attachTo(this);
    // Runs after the pages are built, so that the list of editors is complete and each one starts
    // disabled.
    setEditing(false);
    // Without a loaded record there is nothing to change. setEditing(false) at the end of a
    // successful FormCreate() enables the button again; if loading fails it stays disabled.
    edit_->setEnabled(false);

    // With typing forbidden, the region comes from the tree, where each entry has a key.
    region_->forbidTyping();
    on(region_, &TreeCombo::aboutToDropDown, this, [this] { region_->tree()->collapseAll(); });
    on(region_, &TreeCombo::droppedUp, this, [this] { takeRegion(); });
}

template <typename Editor>
Editor* InstitutionForm::editable(Editor* editor, const QString& field)
{
    // Registering and binding together keeps a box from being bound but left out of the editing
    // mode.
    whileEditing_.append(editor);
    return binding_.bind(editor, field);
}

Item InstitutionForm::basicsPage()
{
    const auto line = [this](const char* name, const char* field, int byteLimit) {
        return editable(new LineEdit(name, byteLimit), field);
    };
    // These boxes are bound for display but not registered, so setEditing() never enables them.
    const auto fixed = [this](const char* name, const char* field) {
        LineEdit* box = binding_.bind(new LineEdit(name), field);
        box->setEnabled(false);
        return box;
    };
    return Group{
        "院校基本信息",
        Column{
            Form{
                {alertLabel("院校名称"), fixed("DBAdvEdit1", "yx_mc"), alertLabel("院校国家代码"),
                 fixed("DBAdvEdit7", "yxgbm")},
                {alertLabel("院校所在地"), region_, "院校主页", line("DBAdvEdit4", "http", 50)},
                {"院校联系人", line("DBAdvEdit2", "lxr", 30), "电子邮箱", line("DBAdvEdit5", "email", 50)},
                {"联系电话", line("DBAdvEdit6", "lxdh", 30), "传真", line("DBAdvEdit8", "fax", 50)},
                {"联系地址", line("DBAdvEdit3", "lxdz", 200), "邮政编码", line("DBAdvEdit9", "yzbm", 10)},
                {"最后修改时间", binding_.label("lastmodify", "Label1")},
            },
            "学校概况（1000字以内，包括空格）",
            grow(editable(new MemoEdit("DBMemo5", kDescriptionBytes), "xxgk")),
        },
    };
}

Item InstitutionForm::contactsPage()
{
    // The index refers to kContacts, whose order therefore decides the place of each box: 0 and 1
    // form the upper line, 2 and 3 the lower one.
    const auto contact = [this](int index) {
        const Contact& each = kContacts[index];
        return grow(Column{each.caption, editable(new MemoEdit(each.editor, kContactBytes), each.field)});
    };
    return Column{
        alertLabel("●此处输入的联系信息是面向学生公开的"),
        alertLabel("●请输入联系人的姓名和联系方式"),
        grow(Line{contact(0), contact(1)}),
        grow(Line{contact(2), contact(3)}),
    };
}

void InstitutionForm::FormCreate()
{
    const auto loadRegions = [this] {
        tools::makeTreeFromTable(region_->GetTreeNodes(), svr->getDataCache()->cachedData("c_dq_nox"), "dq_h",
                                 "dq_mc", "222");
    };
    // The tree is filled before the record is queried; if either step fails, the form stays closed
    // to editing.
    if (!attempt("获取缓存失败！", loadRegions))
        return;
    if (failureOf([this] { svr->execQuery(institutionQuery(), record_); }))
        return showFailure("链接数据库失败！");
    showRegion();
    setEditing(false);
}

void InstitutionForm::setEditing(bool editing)
{
    for (QWidget* widget : whileEditing_)
        widget->setEnabled(editing);
    // The edit button is the counterpart of the others: it is available exactly when submitting
    // and cancelling are not.
    edit_->setDisabled(editing);
}

void InstitutionForm::showRegion()
{
    // Key and text are both set from the record, because the name has to appear even when the tree
    // has no node for the key.
    region_->setValue(record_.current().value("dq_h"));
    region_->setText(record_.current().text("dq_mc"));
}

void InstitutionForm::takeRegion()
{
    // The tree may lack the stored region, which then stays until another is picked.
    if (region_->selectedNode()) {
        // Both fields change together: the name is what the check looks at, while the key is what
        // the request sends.
        record_.set("dq_h", *region_->key());
        record_.set("dq_mc", region_->text());
    }
}

void InstitutionForm::submit()
{
    // Checked locally first, so a faulty record causes no server call and stays open for
    // correction.
    if (const QString fault = institutionFault(record_.current()); !fault.isEmpty())
        return showWarning(fault);
    // Taken once, so that the time sent to the server and the time shown after success are the
    // same.
    const QString time = desktop().now().toString(kDateTimeFormat);
    const std::optional<int> reply =
        replyCode("修改失败！", "yxres/modifyyx", institutionRequest(record_.current(), time));
    if (!reply)
        return;
    // After a refusal the form remains in editing mode with the entries kept, and the user can
    // correct or cancel them.
    if (const std::optional<QString> refusal = refusalOf(*reply, {}))
        return showFailure(*refusal);
    showInfo("修改成功！");
    // The record is not queried again, so the new time has to be entered here for the label to
    // show it.
    record_.update({{"lastmodify", time}});
    setEditing(false);
}

void InstitutionForm::cancel()
{
    record_.cancel();
    // The combo box is not bound to the record, so it would keep the abandoned region without this
    // call. It must follow the cancel, which brings the old values back.
    showRegion();
    setEditing(false);
}

} // namespace

QWidget* newInstitutionForm()
{
    return new InstitutionForm;
}

} // namespace kovra::refdata
