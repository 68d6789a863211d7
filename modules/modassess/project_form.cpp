/*
 * Lists an institution's assessment projects and lets the user add, edit and delete them and
 * choose their modules and participants. ProjectForm holds the list, while the dialogs send their
 * own requests. ProjectDialog accepts only after the server has taken the change, and the form
 * then alters its own row to match instead of querying again. The batch and participant dialogs
 * work from the project's key and leave the list as it is.
 */
#include "modules/modassess/project_form.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/common/assessment_access.h"
#include "modules/modassess/assess_queries.h"
#include "modules/modassess/assess_rules.h"
#include "modules/modassess/participants_dialog.h"

#include <QTextEdit>

namespace kovra::assess {
namespace {

/// "增加项目" and "编辑项目内容": the name and the description of one project.
class ProjectDialog : public TbaseDialogForm
{
public:
    /// Without a key it adds a project.
    explicit ProjectDialog(QWidget* owner, const std::optional<Row>& project = {})
        : TbaseDialogForm(owner, "cpxm_editxmForm", project ? "编辑项目内容" : "增加项目")
        , key_(project ? project->text("item_h") : QString())
        , oldName_(project ? project->text("item_mc") : QString())
        , oldDescription_(project ? project->text("comm") : QString())
    {
        name_->setText(oldName_);
        description_->setValue(oldDescription_);
        using namespace layout;
        Column{Form{{"项目名称", name_}}, "项目说明（200字以内）", grow(description_),
               Buttons{defaultButton("TeButton1", "确定", [this] { confirm(); }),
                       cancelButton(this, "TeButton2")}}
            .attachTo(this);
        resize(em(30), em(18));
    }

    const QString& key() const { return key_; }
    QString name() const { return name_->text(); }
    QString description() const { return description_->text(); }

private:
    void confirm()
    {
        // The texts are checked before anything is sent, and a fault keeps the dialog open for
        // correction.
        if (const std::optional<QString> fault = projectFault(name(), description()))
            return showWarning(*fault);
        if (key_.isEmpty())
            return add();
        // The old values go along so that the request can be limited to what changed. An empty
        // result means there is nothing to send, and the dialog stays open.
        const std::optional<RequestFields> changes =
            changedProjectFields(name(), description(), oldName_, oldDescription_, key_);
        if (!changes)
            return;
        const std::optional<int> reply = replyCode("提交失败！", "cpzx/cpxm/modifycpxm", *changes);
        if (!reply)
            return;
        // A negative reply is an error code and leaves the dialog open with the user's text; other
        // replies count as success.
        if (*reply < 0)
            return showFailure(tools::rvToString(*reply));
        showInfo("修改成功！");
        accept();
    }

    void add()
    {
        // The whole reply is needed here, not just its code as in confirm, because its text is the
        // key of the new project.
        const auto reply = attempt("提交失败！", [this] {
            return svr->execServlet("cpzx/cpxm/addcpxm", newProjectFields(name(), description()));
        });
        if (!reply)
            return;
        if (reply->code() < 0)
            return showFailure(tools::rvToString(reply->code()));
        showInfo("增加成功！");
        // ProjectForm::add reads this key after the dialog closes and stores it in the new row;
        // later edits and deletions of that row depend on it.
        key_ = reply->text();
        accept();
    }

    // Empty means the dialog is adding. It is the one member of the three that is not const,
    // because add fills it in from the server's reply.
    QString key_;
    const QString oldName_;
    const QString oldDescription_;
    LineEdit* const name_ = new LineEdit("AdvEdit1", 100);
    MemoEdit* const description_ = new MemoEdit("Memo1", 0, 6);
};

/// "模块信息": the texts of one module.
class ModuleDialog : public TbaseDialogForm
{
public:
    // The texts are fetched while the dialog is being constructed. If that fails, the message
    // appears first and the dialog then opens with empty fields.
    ModuleDialog(QWidget* owner, const QString& module)
        : TbaseDialogForm(owner, "cpxm_mkxxForm", "模块信息")
    {
        for (QTextEdit* text : {brief_, details_})
            text->setReadOnly(true);
        brief_->setObjectName("TeRichEdit1");
        details_->setObjectName("TeRichEdit2");
        using namespace layout;
        Column{Line{"模块名称", title_, stretch},
               "模块简介",
               brief_,
               "模块详细介绍",
               grow(details_),
               Buttons{defaultButton("TeButton1", "确定", [this] { accept(); })}}
            .attachTo(this);
        resize(em(32), em(24));
        const auto reply = attempt("链接数据库失败！", [&] {
            return textsOrCode(svr->execServlet("cpzx/getcpmk", {{"m_h", module}}, 3));
        });
        if (!reply)
            return;
        // The servlet answers with either three texts or a single integer code, and the type of
        // the first value tells which. The test has to precede the reads below, which expect
        // title, brief and details in that order.
        if (reply->value(0).typeId() == QMetaType::Int) {
            showFailure("查询失败！", tools::rvToString(reply->code()));
            return;
        }
        title_->setText(reply->text(0));
        brief_->setPlainText(reply->text(1));
        details_->setPlainText(reply->text(2));
    }

private:
    QLabel* const title_ = label("", "Label1");
    QTextEdit* const brief_ = new QTextEdit;
    QTextEdit* const details_ = new QTextEdit;
};

/// "设置测评模块": which purchased batches the project uses.
class BatchDialog : public TbaseDialogForm
{
public:
    BatchDialog(QWidget* owner, const QString& caption, const QString& institution, const QString& project)
        : TbaseDialogForm(owner, "cpxm_szmkForm", caption)
        , institution_(institution)
        , project_(project)
    {
        grid_->sortOnTitleClick();
        on(grid_, &Grid::rowActivated, this, [this] { showModule(); });
        using namespace layout;
        Column{label("获授权测评模块列表"), grow(grid_),
               Buttons{button("TeButton1", "提交", [this] { submit(); }),
                       button("TeButton2", "刷新", [this] { load(); }),
                       button("TeButton3", "关闭窗口", [this] { accept(); })}}
            .attachTo(this);
        resize(em(40), em(24));
        // The first load comes last, once the grid has been laid out; the refresh button repeats
        // it.
        load();
    }

private:
    void load()
    {
        // Both queries must succeed before the grid's table is rebuilt, so a failure in either
        // leaves the displayed rows and assignedCount_ unchanged.
        if (!attempt("链接数据库失败！",
                     [this] { svr->execQuery(purchasedBatches(institution_), purchased_); }))
            return;
        if (!attempt("链接数据库失败！", [this] { svr->execQuery(assignedBatches(project_), assigned_); }))
            return;
        if (!purchased_.isEmpty()) {
            // The tick column is computed by looking up each purchased batch among the assigned
            // ones. With batches 5, 7 and 9 purchased and 7 assigned, the rows get xz 0, 1 and 0.
            const QStringList chosen = assigned_.allRows().texts("p_h");
            const Fields fields{{"xz", FieldType::Integer},
                                {"m_h", FieldType::Integer},
                                {"p_h", FieldType::Integer},
                                {"title", FieldType::String, 100},
                                {"describe", FieldType::String, 100}};
            RowSet rows(fields);
            for (const Row& batch : purchased_.allRows())
                rows.append(Row(fields, {{"xz", chosen.contains(batch.text("p_h")) ? 1 : 0},
                                         {"m_h", batch.value("m_h")},
                                         {"p_h", batch.value("p_h")},
                                         {"title", batch.value("title")},
                                         {"describe", batch.value("describe")}}));
            batches_.load(rows);
        }
        grid_->setFocus();
        assignedCount_ = assigned_.recordCount();
    }

    void showModule()
    {
        // The dialog gets the module key of the current row, not the batch number that submit
        // sends.
        ModuleDialog dialog(this, batches_.current().text("m_h"));
        runModal(dialog);
    }

    void submit()
    {
        // load skips the grid's table when no batch has been purchased, so the table may never
        // have been opened.
        if (!batches_.isOpen() || batches_.isEmpty())
            return;
        const QStringList ticked = grid_->allTickedRows().texts("p_h");
        // An empty selection is still a change if the project had batches: with 3 assigned and
        // none ticked, the empty list is sent to clear them. With none assigned either, there is
        // nothing to send.
        if (ticked.isEmpty() && assignedCount_ == 0)
            return grid_->setFocus();
        // The count changes only when the server has taken the new list, so that a retry sends it again.
        const std::optional<int> reply =
            replyCode("提交失败！", "cpzx/cpxm/setmk", batchFields(project_, ticked));
        grid_->setFocus();
        if (!reply)
            return;
        if (*reply < 0)
            return showFailure("提交失败", tools::rvToString(*reply));
        if (*reply == 10)
            return showFailure("提交失败", "移除旧的批量购买模块失败");
        showInfo("提交成功", concat("成功设置", *reply, "个模块"));
        assignedCount_ = *reply;
    }

    const QString institution_;
    const QString project_;
    // The number of batches the project has on the server as last known here, set by load and by a
    // successful submit.
    int assignedCount_ = 0;
    // The grid shows this table, which load joins from the two raw query results below.
    MemTable batches_{"kbmMemTable1", this};
    MemTable purchased_{"kbmMemTable2", this};
    MemTable assigned_{"kbmMemTable3", this};
    Grid* const grid_ = new Grid(
        "DBAdvStringGrid1", batches_,
        {tickColumn("xz", "选择"), {"p_h", "批量购买号"}, {"title", "模块名称"}, {"describe", "模块简介"}});
};

class ProjectForm : public TbaseModuleForm
{
public:
    ProjectForm()
    {
        grid_->sortOnTitleClick();
        using namespace layout;
        Column{label("测评项目列表："), grow(grid_), Buttons{add_, modify_, remove_, batches_, members_}}
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        const AssessmentAccess access = CheckAssessmentAccess();
        // A failed access query closes the form, while a refusal keeps it open with its buttons
        // disabled.
        if (access.outcome == AssessmentAccess::Outcome::QueryFailed)
            return closeSoon();
        // Kept for add, which shows the logged-in user as creator of the new row.
        userName_ = svr->getContext()->getAttribute("login.xm");
        if (!access.granted())
            return disableButtons();
        institution_ = access.institution;
        // Without the list there is no table for the actions to work on, so a failed query
        // disables the buttons as a refusal does.
        if (!attempt("查询数据库失败！", [this] { svr->execQuery(projectsOf(institution_), projects_); }))
            disableButtons();
    }

    void disableButtons()
    {
        for (QPushButton* button : {add_, modify_, remove_, batches_, members_})
            button->setEnabled(false);
    }

    // Guards the handlers that read the current row. The buttons stay enabled on an empty list, so
    // modify, remove, setBatches and setMembers each ask this first.
    bool hasRows() const { return projects_.isOpen() && !projects_.isEmpty(); }

    void add()
    {
        ProjectDialog dialog(this);
        if (!runModal(dialog))
            return;
        // The row is put together locally: the key comes from the server's reply, the texts from
        // the dialog, the time from the desktop and the creator from the login. The field names
        // must match those of the projects query.
        projects_.append({{"item_h", dialog.key()},
                          {"item_mc", dialog.name()},
                          {"sj", desktop().now()},
                          {"comm", dialog.description()},
                          {"xm", userName_}});
    }

    void modify()
    {
        if (!hasRows())
            return;
        ProjectDialog dialog(this, projects_.current());
        // Only an accepted dialog changes the row; cancelling leaves the list as it was.
        if (runModal(dialog))
            projects_.update({{"item_mc", dialog.name()}, {"comm", dialog.description()}});
    }

    void remove()
    {
        if (!hasRows())
            return;
        const std::optional<int> reply =
            replyCode("删除失败！", "cpzx/cpxm/delcpxm", {{"item_h", projects_.current().text("item_h")}});
        if (!reply)
            return;
        // Code 10 is a refusal: the project still has students or batches assigned, and its row
        // stays in the list.
        if (*reply == 10)
            return showFailure("删除失败！", "此测评项目已经分配学生或批量购买模块，不能删除");
        // The row is removed only on reply 0, so the list keeps a project that the server did not
        // delete.
        if (*reply == 0) {
            showInfo("删除成功！");
            return projects_.remove();
        }
        if (*reply < 0)
            showFailure("删除失败！", tools::rvToString(*reply));
    }

    void setBatches()
    {
        if (!hasRows())
            return;
        const Row project = projects_.current();
        // The institution determines which batches can be chosen, and the project key which of
        // them are ticked.
        BatchDialog dialog(this, project.text("item_mc") + "项目设置测评模块", institution_,
                           project.text("item_h"));
        runModal(dialog);
    }

    void setMembers()
    {
        if (!hasRows())
            return;
        const Row project = projects_.current();
        editParticipants(this, project.text("item_mc") + "项目设置测评学生", institution_,
                         project.text("item_h"));
    }

    QString institution_;
    QString userName_;
    // Declared ahead of the grid that is constructed on it.
    MemTable projects_{"kbmMemTable1", this};
    Grid* const grid_ =
        new Grid("DBAdvStringGrid1", projects_,
                 {{"item_mc", "项目名称"}, {"sj", "创建时间"}, {"comm", "说明"}, {"xm", "创建人"}});
    QPushButton* const add_ = button("TeButton1", "增加项目", [this] { add(); });
    QPushButton* const modify_ = button("TeButton2", "编辑项目", [this] { modify(); });
    QPushButton* const remove_ = button("TeButton3", "删除项目", [this] { remove(); });
    QPushButton* const batches_ = button("TeButton4", "设置测评模块", [this] { setBatches(); });
    QPushButton* const members_ = button("TeButton5", "设置测评学生", [this] { setMembers(); });
};

} // namespace

QWidget* newProjectForm()
{
    return new ProjectForm;
}

} // namespace kovra::assess
