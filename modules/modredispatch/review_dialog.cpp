#include "modules/modredispatch/review_dialog.h"

#include "framework/module.h"
#include "modules/modredispatch/redispatch_queries.h"
#include "modules/planning/plan_editors.h"
#include "platform/data/files.h"
#include "platform/widgets/pictures.h"

#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

namespace kovra::redispatch {
namespace {

/// A downloaded attachment, at its own size or fitted to the window.
class AttachmentViewer : public TbaseDialogForm
{
public:
    AttachmentViewer(QWidget* owner, const QString& path)
        : TbaseDialogForm(owner, "tzgp_ckform", "")
    {
        area_->setWidget(original_);
        using namespace layout;
        Column{grow(area_), grow(fitted_),
               Buttons{toggle_, button("TeButton1", "关闭", [this] { reject(); })}}
            .attachTo(this);
        // A file that is no picture throws here, when the dialog already owns every widget.
        original_->showFile(path);
        fitted_->showFile(path);
        fitted_->setStretched(true);
        fitted_->hide();
        // An A4 page standing upright, as tall as the screen allows.
        const int height = screen()->size().height() - 100;
        resize(height * 210 / 297, height);
    }

private:
    void toggle()
    {
        const bool fitted = fitted_->isVisible();
        fitted_->setVisible(!fitted);
        area_->setVisible(fitted);
        toggle_->setText(fitted ? "查看缩略图" : "查看原始图");
    }

    PictureBox* const original_ = new PictureBox("Image1");
    PictureBox* const fitted_ = new PictureBox("Image2");
    QScrollArea* const area_ = named<QScrollArea>("ScrollBox1");
    QPushButton* const toggle_ = button("TeButton2", "查看原图", [this] { toggle(); });
};

/// A line of `owner` that shows a field of the application and cannot be changed.
LineEdit* shown(QWidget* owner, const Row& application, const QString& field)
{
    auto* edit = ownedBy(owner, new LineEdit(field));
    edit->setText(application.text(field));
    edit->setReadOnly(true);
    edit->setMinimumWidth(em(field == "sfz_h" ? 15 : 11));
    return edit;
}

/// Two disabled choices of `owner`, of which the one of the field's value is taken.
QWidget* shownChoice(QWidget* owner, const Row& application, const QString& field, const QString& title,
                     std::pair<const char*, int> first, std::pair<const char*, int> second)
{
    const QString value = application.text(field);
    auto* one = new QRadioButton(first.first);
    auto* other = new QRadioButton(second.first);
    one->setChecked(value == QString::number(first.second));
    other->setChecked(value == QString::number(second.second));
    QWidget* group = ownedBy(owner, layout::Group(title, layout::Line{one, other}).toWidget(field + "_grp"));
    group->setEnabled(false);
    return group;
}

class ReviewDialog : public TbaseDialogForm
{
public:
    ReviewDialog(QWidget* owner, const Row& application, const FileServer& files, Review review)
        : TbaseDialogForm(owner, "tzgp_editForm", "学生就业方案")
        , application_(application)
        , files_(files)
        , review_(review)
    {
        buildTrees();
        for (TreeCombo* box : {authority_, address_, nature_})
            planning::clearWhenEmptied(box);
        unit_->setCleaner(cleanedUnit);
        layOut();
        fill();
    }

    const Row& application() const { return application_; }

private:
    void buildTrees()
    {
        attempt("构建树失败！", [this] {
            dataCache& cache = *svr->getDataCache();
            address_->MakeTreeFromTable(cache.cachedData("c_dq"), "dq_h", "dq_mc", "222");
            nature_->MakeTreeFromTable(svr->execQuery("select pqxz_h,pqxz_mc from c_pqxz order by pqxz_h"),
                                       "pqxz_h", "pqxz_mc", "2");
            authority_->MakeTreeFromTable(cache.cachedData("c_zgdw"), "zgdw_h", "zgdw_mc", "228");
        });
    }

    void layOut()
    {
        // What the application shows is read before the layout is built, so that a row without one of its
        // fields throws while every widget made so far belongs to the dialog.
        const Row& a = application_;
        QHash<QString, LineEdit*> lines;
        for (const char* field : {"sfz_h", "xh", "xm", "pyfs_mc", "yxzy_mc", "xz", "syd", "sqrsj", "xq_x",
                                  "x", "yzgdw_mc", "yjtdwmc", "ydq_dwszd", "ypqxz_mc"})
            lines.insert(field, shown(this, a, field));
        QWidget* const normalSchool = shownChoice(this, a, "sfs", "师范生", {"是", 1}, {"否", 0});
        QWidget* const sex = shownChoice(this, a, "xb", "性别", {"男", 1}, {"女", 2});
        using namespace layout;
        const Tabs plan{named<QTabWidget>("PageControl1"),
                        {{"派遣信息", Column{Form{{"主管单位：", authority_},
                                                  {"具体派遣单位：", unit_},
                                                  {"报到地址：", address_},
                                                  {"派遣性质：", nature_}},
                                             stretch}}}};
        Column{
            Group("学生基本信息",
                  Column{Form{{"身份证号：", lines["sfz_h"], "学号：", lines["xh"], "姓名：", lines["xm"]},
                              {"培养方式：", lines["pyfs_mc"], "专业名称：", lines["yxzy_mc"], "学制：",
                               lines["xz"]},
                              {"生源地：", lines["syd"], "手机：", lines["sqrsj"], "校区：", lines["xq_x"]},
                              {"系：", lines["x"]}},
                         Line{normalSchool, sex, stretch}}),
            Line{grow(Group("申请改派方案详细信息", plan)), Group("图片资料", Column{grow(attachmentList_)})},
            Line{grow(Group("审核意见", reason_)),
                 grow(Group("原派遣方案信息", Form{{"主管单位：", lines["yzgdw_mc"]},
                                                   {"具体派遣单位：", lines["yjtdwmc"]},
                                                   {"报到地址：", lines["ydq_dwszd"]},
                                                   {"派遣性质：", lines["ypqxz_mc"]}}))},
            Buttons{pass_, refuse_, button("TeButton3", "查看", [this] { viewAttachment(); }),
                    button("TeButton4", "退出", [this] { reject(); })},
        }
            .attachTo(this);
        on(attachmentList_, &QListWidget::itemDoubleClicked, this, [this] { viewAttachment(); });
        attachmentList_->setMinimumWidth(em(16));
    }

    void fill()
    {
        for (auto [box, field] : {std::pair{address_, "bddz"}, {nature_, "pqxz_h"}}) {
            box->showNode(application_.isNull(field)
                              ? nullptr
                              : findNode(box->GetTreeNodes(), application_.largeInteger(field)));
        }
        if (application_.text("zgdw_h").isEmpty()) {
            authority_->setText("");
        } else {
            authority_->SetKeyInTreeCombo(application_.text("zgdw_h").toLongLong());
            authority_->setText(application_.text("zgdw_mc"));
        }
        unit_->setText(application_.text("jtdwmc"));
        shownAuthority_ = reading(authority_);
        shownAddress_ = reading(address_);
        reason_->setFocus();

        // Nothing reads the dispatch nature: the stored one is sent.
        nature_->setReadOnly(true);
        if (review_ != Review::Institution) {
            for (QWidget* editor : std::initializer_list<QWidget*>{address_, authority_, nature_, unit_})
                editor->setEnabled(false);
        }
        pass_->setVisible(review_ != Review::Look);
        refuse_->setVisible(review_ != Review::Look);
        listAttachments();
    }

    static BoxReading reading(const TreeCombo* box)
    {
        const TreeNode* node = box->selectedNode();
        return {.text = box->text(), .key = node ? std::optional(nodeKey(node)) : std::nullopt};
    }

    static BoxReading against(const TreeCombo* box, const BoxReading& shown)
    {
        BoxReading now = reading(box);
        now.changed = now.text != shown.text || now.key != shown.key;
        return now;
    }

    void listAttachments()
    {
        attempt("查询失败！", [this] {
            attachments_ = svr->execQuery(attachmentsOf(application_.text("xssqpq_h")));
            attachmentList_->addItems(attachments_.texts("name"));
        });
    }

    void viewAttachment()
    {
        if (attachmentList_->count() == 0 || attachmentList_->selectedItems().isEmpty())
            return;
        const QString path =
            files_.download(attachments_[attachmentList_->currentRow()], programFolder() + "sqphoto");
        AttachmentViewer viewer(this, path);
        runModal(viewer);
    }

    /// The plan fields as the decision sends them.
    void normalise()
    {
        application_.set(
            {{"zgdw_h", authorityValue(application_.text("zgdw_h"), against(authority_, shownAuthority_))},
             {"bddz", regionValue(application_.text("bddz"), against(address_, shownAddress_))},
             {"jtdwmc", unit_->text()}});
    }

    void decide(bool agreed)
    {
        const Decision decision{.review = review_, .agreed = agreed, .reason = reason_->text().trimmed()};
        if (!agreed && decision.reason.isEmpty()) {
            showMessage("请输入审核意见！");
            return reason_->setFocus();
        }
        normalise();
        const std::optional<ValueList> reply = attempt("提交失败！", [&] {
            const ValueList values =
                svr->execServlet(reviewAction(review_), decisionFields(decision, application_), 2);
            values.code();
            return values;
        });
        if (!reply)
            return;
        if (const std::optional<ReviewRefusal> refusal = reviewRefusal(decision, reply->code())) {
            if (refusal->isError)
                return showFailure(refusal->headline, reply->text(1));
            return showInfo(refusal->headline, reply->text(1));
        }
        showInfo("审核成功！");
        application_.set("sqzt", stateAfter(decision));
        if (!agreed)
            application_.set("bty_yy_yx", decision.reason);
        accept();
    }

    Row application_;
    const FileServer& files_;
    const Review review_;
    RowSet attachments_;
    TKvAdvTreeCombo* const authority_ = ownedBy(this, new TKvAdvTreeCombo("KvAdvTreeCombo4"));
    LineEdit* const unit_ =
        ownedBy(this, new planning::JoiningEdit("DBAdvEdit2", 120)); // As its column holds.
    TKvAdvTreeCombo* const address_ = ownedBy(this, new TKvAdvTreeCombo("KvAdvTreeCombo1"));
    TKvAdvTreeCombo* const nature_ = ownedBy(this, new TKvAdvTreeCombo("KvAdvTreeCombo5"));
    QListWidget* const attachmentList_ = named<QListWidget>("ListBox1", this);
    MemoEdit* const reason_ = ownedBy(this, new MemoEdit("Memo1", 100)); // As its column holds.
    QPushButton* const pass_ = ownedBy(this, button("TeButton1", "通过", [this] { decide(true); }));
    QPushButton* const refuse_ = ownedBy(this, button("TeButton2", "不通过", [this] { decide(false); }));
    BoxReading shownAuthority_;
    BoxReading shownAddress_;
};

} // namespace

std::optional<FieldValues> reviewApplication(QWidget* owner, const Row& application, const FileServer& files,
                                             Review review)
{
    ReviewDialog dialog(owner, application, files, review);
    if (!runModal(dialog) || review == Review::Look)
        return std::nullopt;
    const Row& decided = dialog.application();
    FieldValues values;
    for (const char* field : {"zgdw_h", "bddz", "jtdwmc", "sqzt", "bty_yy_yx"})
        values.append({field, decided.value(field)});
    return values;
}

} // namespace kovra::redispatch
