#include "modules/modunemployed/follow_up_form.h"

#include "framework/module.h"
#include "modules/common/major_tree.h"
#include "modules/modunemployed/follow_up_queries.h"
#include "modules/modunemployed/follow_up_rules.h"

namespace kovra::unemployed {
namespace {

const Columns kColumns{
    {"gzzt", "上报状态", followUpState},
    {"gzxx", "上报信息"},
    {"wjyyylx_mc", "未就业原因"},
    {"gzsbsj", "上报时间"},
    {"dazt_h", "档案状态",
     [](const QString& state) { return isBlank(state) ? state : tools::constStr(10020, state.toInt()); }},
    {"xm", "姓名"},
    {"xbmc", "性别"},
    {"yxzy_mc", "专业"},
    {"sfz_h", "身份证号"},
    {"dq_mc", "生源地"},
    {"pyfs_mc", "培养方式"},
    {"sfs", "师范毕业生", normalSchoolWords},
    {"xh", "学号"},
    {"tjjtdw", "具体就业单位"},
    {"yrdw_mc", "单位类型"},
    {"pqhy_mc", "单位所属行业"},
    {"hydq", "单位所在地区"},
    {"dwlxr", "单位联系人"},
    {"dwlxdh", "单位联系电话"},
    {"zylx_mc", "职业类型"},
    {"syyt_mc", "使用意图"},
    {"xc", "薪酬"},
    {"qysj", "签约时间"}};

QString counts(const MajorFigures& figures, const RowSet& majors)
{
    return concat(figures.sum(majors, "cnt"), "人，未上报：", figures.sum(majors, "cnt1"), "人，已上报：",
                  figures.sum(majors, "cnt2"), "人");
}

MajorTreeProfile followUpMajors(const Scope& scope)
{
    return {
        .names = {.tree = "TreeView1"},
        .finder = nullptr,
        .byLevel = true, // A level of no known name gets a node of its own too.
        .majors = [&scope] { return governedMajors(scope); },
        .counts = {[&scope] { return followUpCounts(scope); }},
        .majorsFailure = "获取管辖专业失败！",
        .countsFailure = "获取学生信息失败！",
        .title = {.places = {"xq_x", "x"}},
        .figures = counts,
        .rootText =
            [&scope](const MajorFigures& figures) {
                if (figures.majors.isEmpty())
                    return concat(scope.year, "年管辖专业(0个专业)");
                return concat(scope.year, "年管辖专业(", figures.majors.size(), "个专业，",
                              counts(figures, figures.majors), ")");
            },
    };
}

/// The report of one student's follow-up.
class ReportDialog : public TbaseDialogForm
{
public:
    ReportDialog(QWidget* owner, const Row& student, const RowSet& reasons)
        : TbaseDialogForm(owner, "wjy_sbxx", "上报未就业学生跟踪信息")
        , student_(student.text("xsda_h"))
        , reasons_(reasons)
    {
        // The student's fields are read before the layout makes its labels, so that a row without one of
        // them throws while every widget made so far belongs to the dialog.
        QHash<QString, QString> texts;
        for (const char* field : {"xm",      "xbmc",   "sfz_h",   "xh",      "yxzy_mc", "bxcc_mc", "pyfs_mc",
                                  "sfs",     "tjjtdw", "yrdw_mc", "pqhy_mc", "hydq",    "dwlxr",   "dwlxdh",
                                  "zylx_mc", "xc",     "syyt_mc", "qysj",    "gzzt",    "gzsbsj",  "gzxx"})
            texts.insert(field, student.text(field));
        const auto value = [&](const char* field) { return label(texts[field]); };
        memo_->setValue(texts["gzxx"]);
        using namespace layout;
        Column{
            Group("基本信息",
                  Form{{"姓名：", value("xm"), "性别：", value("xbmc")},
                       {"身份证号：", value("sfz_h"), "学号：", value("xh")},
                       {"专业：", value("yxzy_mc"), "学历：", value("bxcc_mc")},
                       {"培养方式：", value("pyfs_mc"), "师范生：", label(normalSchoolWords(texts["sfs"]))}}),
            Group("就业信息", Form{{"具体就业单位：", value("tjjtdw"), "单位类型：", value("yrdw_mc")},
                                   {"单位所属行业：", value("pqhy_mc"), "单位所在地区：", value("hydq")},
                                   {"单位联系人：", value("dwlxr"), "单位联系电话：", value("dwlxdh")},
                                   {"职业类型：", value("zylx_mc"), "薪酬：", value("xc")},
                                   {"使用意图：", value("syyt_mc"), "签约时间：", value("qysj")}}),
            Group("上报状态设置", Form{{"上报状态：", label(followUpState(texts["gzzt"]))},
                                       {"未就业原因：", sized(reason_, 30)},
                                       {"上报时间：", value("gzsbsj")},
                                       {"上报信息：", memo_}}),
            Buttons{defaultButton("TeButton1", "提交", [this] { submit(); }),
                    cancelButton(this, "TeButton2")},
        }
            .attachTo(this);

        if (!attempt("获取缓存失败！",
                     [this] { reason_->MakeTreeFromTable(reasons_, "wjyyylx_h", "wjyyylx_mc", "22"); }))
            return;
        if (const qint64 key = student.integer("wjyyylx_h"); key > 0) {
            reason_->SetKeyInTreeCombo(key);
            if (TreeNode* node = reason_->selectedNode())
                reason_->setText(node->text(0));
        }
        if (student.integer("gzzt") > 20) { // Ended: shown, and still posted on "提交".
            reason_->setEnabled(false);
            memo_->setReadOnly(true);
        }
    }

    qint64 reason() const { return reason_->GetKeyInTreeCombo(); }
    QString reasonName() const { return reason_->text(); }
    QString text() const { return memo_->text(); }

private:
    void submit()
    {
        if (trim(reason_->text()).isEmpty() || reason() < 0) {
            showFailure("请选择未就业原因！");
            return reason_->setFocus();
        }
        if (isBlank(memo_->text()))
            return showFailure("请输入上报信息！");
        const std::optional<pub::ValueList> reply = attempt("提交失败！", [this] {
            return svr->execServlet("xszl/wjygzxx", followUpRequest(student_, memo_->text(), reason()));
        });
        if (!reply)
            return;
        const QVariant code = reply->value();
        if (code.typeId() != QMetaType::Int) // A number that did not convert is named.
            return showFailure("设置失败：", reply->fault().isEmpty() ? code.toString() : reply->fault());
        if (code.toInt() != 0)
            return showFailure("设置失败：", tools::rvToString(code.toInt()));
        showInfo("设置成功！");
        accept();
    }

    QString student_;
    RowSet reasons_;
    TKvAdvTreeCombo* const reason_ = ownedBy(this, new TKvAdvTreeCombo("KvAdvTreeCombo1"));
    MemoEdit* const memo_ = ownedBy(this, new MemoEdit("Memo1", 400, 4)); // As its column holds.
};

class FollowUpForm : public TbaseModuleForm
{
public:
    FollowUpForm();
    void FormCreate() override;

private:
    void listMajor();
    void report();

    Scope scope_;
    MemTable students_{"kbmMemTable1"};
    MemTable reasons_{"kbmMemTable4"};
    MajorTree* const majors_ = new MajorTree(followUpMajors(scope_));
    Grid* const grid_ = new Grid("DBAdvStringGrid1", students_, kColumns);
    QLabel* const count_ = label({}, "TeLabel1");
};

FollowUpForm::FollowUpForm()
{
    setWindowTitle("未就业学生跟踪");
    grid_->sortOnTitleClick();
    using namespace layout;
    Splitter{majors_, grow(Column{grow(grid_), Line{count_, stretch}.toWidget("TePanel1")})}.attachTo(this);
    popupMenu(majors_->tree(), "PopupMenu1", {{"N1", "刷新", [this] { majors_->refresh(); }}});
    on(majors_->tree(), &TreeView::nodeActivated, this, [this] { listMajor(); });
    on(grid_, &Grid::rowActivated, this, [this] { report(); });
}

void FollowUpForm::FormCreate()
{
    if (!attempt("获取缓存失败！", [this] {
            scope_ = Scope::current();
            svr->execQuery(reasonCodes(), reasons_);
        }))
        return;
    majors_->refresh();
}

void FollowUpForm::listMajor()
{
    const qint64 major = nodeKey(majors_->tree()->selectedNode());
    if (major == kNoKey || !majors_->figures())
        return;
    if (!majors_->listSelected([&] {
            return attempt("查询失败！", [&] { svr->execQuery(followedStudents(scope_, major), students_); });
        }))
        return;
    students_.clearFilter();
    count_->setText(concat("当前学生记录：", students_.recordCount(), "条"));
    grid_->setFocus();
}

void FollowUpForm::report()
{
    if (students_.isEmpty())
        return;
    ReportDialog dialog(this, students_.current(), reasons_.allRows());
    if (!runModal(dialog))
        return;
    // The row as reported; the tree's counts wait for "刷新".
    students_.update({{"gzzt", "20"},
                      {"gzxx", dialog.text()},
                      {"gzsbsj", desktop().now().toString("yyyy-MM-dd HH:mm:ss")},
                      {"wjyyylx_h", dialog.reason()},
                      {"wjyyylx_mc", dialog.reasonName()}});
}

} // namespace

QWidget* newFollowUpForm()
{
    return new FollowUpForm;
}

} // namespace kovra::unemployed
