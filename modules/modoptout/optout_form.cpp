/*
 * Shows applications in a grid and lets the user hand them in or export them; the opt-out variant
 * also prints them and handles their pictures. One form class serves both variants, which differ
 * by the Profile passed in. start() loads the scope and the stage digits; query() then fills rows_
 * and records its conditions in lastBody_, which the export and the refresh after a batch hand-in
 * use again. Apart from the query, the actions do nothing until rows_ holds a row, and handing in
 * also needs an open stage.
 */
#include "modules/modoptout/optout_form.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modoptout/optout_queries.h"
#include "modules/modoptout/optout_rules.h"
#include "modules/modoptout/upload_dialog.h"
#include "platform/data/counts.h"
#include "platform/report/report.h"
#include "platform/widgets/pictures.h"

#include <QComboBox>

namespace kovra::optout {
namespace {

/// What the opt-out form and the freelance form do differently.
struct Profile
{
    Kinds kinds;
    Columns columns;
    QStringList kindItems;
    // Matched to kindItems by position: the combo box index picks the condition, so the two lists
    // must keep the same length and order.
    QStringList kindConditions;
    QString handInAction;
};

// The sub-kind translator is a parameter because the two forms have different words for cg_zl.
Columns commonHead(DisplayText subKind)
{
    return {tickColumn("xz", "选择"),
            {"sqzt", "申请状态", stateName},
            {"pqlx", "申请项目", kindName},
            {"cg_zl", "种类", std::move(subKind)},
            {"xm", "姓名"},
            {"xbmc", "性别"},
            {"xh", "学号"},
            {"sfz_h", "身份证号"},
            {"yxzy_mc", "专业"},
            {"bxcc_mc", "学历"}};
}

const Columns kCommonTail{
    {"lxdh", "联系电话"},
    {"jtlxdh", "家庭联系电话"},
    {"jtlxdz", "家庭联系地址"},
    {"jjlxr", "紧急联系人"},
    {"jjlxrdh", "紧急联系人电话"},
    {"yrdw_mc", "单位类型"},
    {"pqhy_mc", "单位所属行业"},
    {"dq_mc", "单位所属地区"},
    {"zylx_mc", "职业类型"},
    {"syyt_mc", "使用意图"},
    {"xc", "薪酬"},
};

Profile optOutProfile()
{
    return {Kinds::OptOut,
            commonHead(abroadKindName)
                + Columns{{"cg_dwmc", "用人单位名称/国家"},
                          {"cg_lxr", "单位/移民联系人"},
                          {"cg_lxdh", "单位/移民联系电话"},
                          {"sx_xx", "学校"},
                          {"sx_zy", "专业"},
                          {"sx_lxr", "学校联系人"},
                          {"sx_lxdh", "学校联系电话"}}
                + kCommonTail,
            {"全部", "出国", "升学", "暂缓", "不列入就业方案"},
            {" and q.pqlx<40", " and q.pqlx=1", " and q.pqlx=10", " and q.pqlx=20", " and q.pqlx=30"},
            "pqzh/cgsq/sq"};
}

Profile freelanceProfile()
{
    // The freelance form shows sx_xx as the name of the employing unit, where the opt-out form
    // shows it as the school.
    return {Kinds::Freelance,
            commonHead(freelanceKindName)
                + Columns{{"sx_xx", "具体单位名称"}, {"sx_lxr", "学校联系人"}, {"sx_lxdh", "学校联系电话"}}
                + kCommonTail,
            {"自由职业", "暂不就业"},
            {" and q.pqlx=40", " and q.pqlx=70"},
            "pqzh/cgsq/zyzysq"};
}

// Indexed by the state combo box, so the order must follow its items: index 3, "中心同意", selects
// sqzt 20 and index 4 selects 11.
const QStringList kStateConditions{"", " and q.sqzt=0", " and q.sqzt=10", " and q.sqzt=20", " and q.sqzt=11"};

/// The pictures of one application: the scanned form, then the further materials.
PictureSource picturesOf(const QString& key)
{
    // Captured by value in both functions, so they stay usable after picturesOf has returned.
    const RequestFields keyLine{{"cgsq_h", key}};
    return {
        .fetch =
            [keyLine](int number) {
                QByteArray jpeg;
                // Picture 0 comes from its own servlet; from 1 on the number is sent as tph, added
                // to a copy of the fields because the captured ones are const.
                if (number == 0)
                    svr->execServlet("pqzh/cgsq/sqb", keyLine, &jpeg);
                else
                    svr->execServlet("pqzh/cgsq/qtcl", RequestFields(keyLine).add("tph", number), &jpeg);
                return jpeg;
            },
        .count =
            [keyLine] {
                // The server's count covers only the further materials, so the form is added: 3 of
                // them make 4 pictures, numbered 0 to 3.
                return countPlus(countOf(svr->execServlet("pqzh/cgsq/qtclcount", keyLine).code(), "图片数量"),
                                 1, "图片数量");
            },
    };
}

class OptOutForm : public TbaseModuleForm
{
public:
    // The grid is built from rows_ and the profile's columns, so both must be declared before
    // grid_: members are initialised in the order of their declaration.
    explicit OptOutForm(Profile profile)
        : profile_(std::move(profile))
        , grid_(new Grid("DBAdvStringGrid1", rows_, profile_.columns))
    {
        idNumber_->setMaxLength(18);
        abroadForm_.printsOnDefaultPrinter = true;
        studyForm_.printsOnDefaultPrinter = true;
        kinds_->addItems(profile_.kindItems);
        states_->addItems({"全部", "学生申请", "中心审核", "中心同意", "中心不同意"});
        // Index 2 is "中心审核", so a query looks for sqzt 10 unless the user picks another state.
        states_->setCurrentIndex(2);
        grid_->sortOnTitleClick();
        popupMenu(grid_, "PopupMenu1",
                  {{"N1", "全选", [this] { tickAll(true); }}, {"N2", "全否", [this] { tickAll(false); }}});
        auto* warning = alertLabel(
            "提示：如果学生已提交申请，但查不到数据，请联系就业中心检查此学生是否生成报到证号。", "Label3");
        using namespace layout;
        const Item top = Line{"姓名",
                              sized(name_, 10),
                              "身份证",
                              sized(idNumber_, 18),
                              button("TeButton1", "查询(&S)", [this] { query(); }),
                              "申请项目",
                              kinds_,
                              "审核状态",
                              states_,
                              count_,
                              stretch};
        if (profile_.kinds == Kinds::OptOut) {
            Column{
                top,
                grow(grid_),
                Line{button("TeButton2", "打印申请表", [this] { printTicked(); }),
                     button("TeButton3", "上传图片", [this] { upload(); }),
                     button("TeButton5", "批量提交", [this] { handInTicked(); }),
                     button("TeButton4", "查看上传图片", [this] { viewPictures(); }),
                     button("TeButton6", "提交", [this] { uploadAndHandIn(); }),
                     button("TeButton7", "导出当前记录", [this] { exportList(); }), stretch},
                note(
                    "注意：上传图片、提交、查看上传图片，3项功能只对当前记录操作，而不是选择某一条或几条记录操作。",
                    "Label2"),
                warning,
            }
                .attachTo(this);
        } else {
            Column{
                top,
                grow(grid_),
                Line{button("TeButton5", "提交", [this] { handInTicked(); }),
                     button("TeButton7", "导出当前记录", [this] { exportList(); }), stretch},
                warning,
            }
                .attachTo(this);
        }
    }

private:
    // The opt-out form loads the scope and stage here only, so a stage that changes later is not
    // seen until the form is created again.
    void FormCreate() override
    {
        if (profile_.kinds == Kinds::OptOut)
            start();
    }

    // The freelance form reads the stage again whenever it is brought to the front.
    void FormPaint() override
    {
        if (profile_.kinds == Kinds::Freelance)
            start();
    }

    // Without a stage row the empty text turns into zeros, and mayHandIn then refuses. If the
    // reading itself fails, the earlier digits stay; at first these are empty texts, which
    // mayHandIn lets pass.
    void start()
    {
        attempt("获取缓存失败！", [this] {
            scope_ = Scope::current();
            const RowSet stage = svr->execQuery(workStage(scope_.authority));
            digits_ = stageDigitsOf(stage.isEmpty() ? QString() : stage[0].text("jd"));
        });
    }

    bool hasRows() const { return rows_.isOpen() && !rows_.isEmpty(); }

    void query()
    {
        const ListSearch search{.name = name_->text(),
                                .idNumber = idNumber_->text(),
                                .kindCondition = profile_.kindConditions.value(kinds_->currentIndex()),
                                .stateCondition = kStateConditions.value(states_->currentIndex())};
        const Sql body = listBody(scope_, search);
        if (!attempt("链接数据库失败！", [&] { svr->execQuery(listOf(body), rows_); }))
            return;
        // Set only after the query succeeded, so lastBody_ keeps describing the list on screen,
        // whatever the user has typed since.
        lastBody_ = body;
        showList();
    }

    void showList()
    {
        count_->setText(concat("当前记录数：", rows_.recordCount()));
        grid_->fitColumns();
        grid_->setFocus();
    }

    void tickAll(bool ticked)
    {
        if (hasRows())
            grid_->SetAllTicks(ticked);
    }

    // The ticks live in the xz field of rows_ itself; listOf selects it as 0, so a new query
    // clears them.
    RowSet tickedRows() const { return rows_.allRows().where("xz", 1); }

    void printTicked()
    {
        if (!hasRows())
            return;
        const RowSet ticked = tickedRows();
        QList<int> kinds;
        for (const Row& row : ticked)
            kinds.append(row.integer("pqlx"));
        // A kind comes back only when all ticked rows share it, so one report serves the whole
        // print.
        const PrintChoice choice = printChoiceOf(kinds);
        if (!choice.kind)
            return showWarning(choice.warning);
        print(ticked, *choice.kind);
    }

    /// The forms of the rows, four copies of each; kinds without a form print nothing.
    void print(const RowSet& rows, int kind)
    {
        // Kind 1 prints the abroad form and kind 10 the study form.
        report::Report* form = kind == 1 ? &abroadForm_ : kind == 10 ? &studyForm_ : nullptr;
        if (!form)
            return;
        form->data = {.datasets{{"print", printRows(rows)}}};
        attempt("打印失败！", [form] { form->showPreview(); });
    }

    QString currentKey() const { return rows_.current().text("cgsq_h"); }

    void upload()
    {
        // The two spaces keep the heading from being empty; an empty one would turn the dialog
        // into its submit version.
        if (hasRows())
            uploadPictures(this, currentKey(),
                           rows_.current().text("xm") + "  " + rows_.current().text("yxzy_mc"));
    }

    void viewPictures()
    {
        if (!hasRows())
            return;
        PictureViewer viewer("查看图片", picturesOf(currentKey()), true, this);
        runModal(viewer);
    }

    bool inStage() const
    {
        if (mayHandIn(digits_))
            return true;
        showFailure(kOutOfStage);
        return false;
    }

    void uploadAndHandIn()
    {
        if (!hasRows() || !inStage())
            return;
        // The empty heading asks for the dialog with the two follow-up options; no result means
        // that it was cancelled.
        const std::optional<AfterUpload> after = uploadPictures(this, currentKey(), {});
        if (!after)
            return;
        // Handing in comes before printing: a full success updates sqzt in the row, and the print
        // then takes the row with its new state.
        if (after->handIn)
            submitCurrentApplication(currentKey());
        if (after->print) {
            // print takes a row set, so the current row is copied into a set of one with the same
            // fields.
            RowSet current(rows_.fields());
            current.append(rows_.current());
            print(current, rows_.current().integer("pqlx"));
        }
    }

    /// Shows what the hand-in's reply says; true when every application was taken.
    static bool tellHandIn(const HandInWords& words, const ValueList& reply)
    {
        // The reply's code is the number taken, or negative on failure, and its text 1 lists the
        // refusals; handInOutcome turns both into words.
        const HandInOutcome outcome =
            handInOutcome(words, reply.code(), reply.text(1), tools::rvToString(reply.code()));
        if (outcome.kind == HandInOutcome::Kind::AllTaken)
            showInfo(outcome.headline);
        else
            showFailure(outcome.headline, outcome.detail);
        return outcome.kind == HandInOutcome::Kind::AllTaken;
    }

    static std::optional<ValueList> postHandIn(const QString& failure, const QString& action,
                                               const QStringList& keys)
    {
        return attempt(failure, [&] {
            ValueList reply = svr->execServlet(action, handInFields(keys), 2);
            // Reading the code inside the attempt makes a reply without a readable code count as a
            // failed hand-in, before tellHandIn uses it outside any attempt.
            reply.code();
            return reply;
        });
    }

    void submitCurrentApplication(const QString& key)
    {
        const std::optional<ValueList> reply = postHandIn("提交审核失败！", profile_.handInAction, {key});
        // After a full success the row is set to state 10 in place, without a new query, so the
        // ticks of the list stay.
        if (reply && tellHandIn(kSingleWords, *reply) && rows_.locate("cgsq_h", key))
            rows_.update({{"sqzt", 10}});
        grid_->fitColumns();
        grid_->setFocus();
    }

    void handInTicked()
    {
        if (!hasRows() || !inStage())
            return;
        const RowSet ticked = tickedRows();
        if (ticked.isEmpty())
            return;
        QStringList keys;
        for (const Row& row : ticked) {
            // States 0, 10 and 11 are sent; 20, already approved by the centre, is left out.
            if (row.integer("sqzt") < 20)
                keys.append(row.text("cgsq_h"));
        }
        if (const std::optional<ValueList> reply = postHandIn("提交失败！", profile_.handInAction, keys))
            tellHandIn(kBatchWords, *reply);
        // Runs even after a failure or refusals, since part of the batch may have been taken. It
        // repeats lastBody_, not what the search fields hold now.
        if (attempt("查询数据库失败！", [this] { svr->execQuery(listOf(lastBody_), rows_); }))
            showList();
    }

    void exportList()
    {
        if (!hasRows())
            return;
        // Filled into a table of its own, so the list on screen and its ticks are left as they
        // are.
        if (attempt("查询数据库失败！",
                    [this] { svr->execQuery(exportOf(profile_.kinds, lastBody_), exported_); }))
            exportRows(this, exported_, {.done = "导出完毕！"});
    }

    const Profile profile_;
    Scope scope_;
    StageDigits digits_;
    Sql lastBody_;
    MemTable rows_{"kbmMemTable1", this};
    MemTable exported_{"kbmMemTable3", this};
    LineEdit* const name_ = new LineEdit("AdvEdit1");
    LineEdit* const idNumber_ = new LineEdit("AdvEdit2");
    QComboBox* const kinds_ = named<QComboBox>("ComboBox1");
    QComboBox* const states_ = named<QComboBox>("ComboBox2");
    QLabel* const count_ = label("当前记录数：0", "TeLabel1");
    Grid* const grid_;
    report::Report abroadForm_{":/modoptout/abroad.fr3", this};
    report::Report studyForm_{":/modoptout/study.fr3", this};
};

} // namespace

QWidget* newOptOutForm()
{
    return new OptOutForm(optOutProfile());
}

QWidget* newFreelanceForm()
{
    return new OptOutForm(freelanceProfile());
}

} // namespace kovra::optout
