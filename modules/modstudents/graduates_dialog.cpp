/*
 * Shows the graduates that match given conditions and moves the ticked ones into the working year.
 * The constructor runs the query into graduates_, which the grid displays. move() gathers the
 * ticked students, asks for confirmation and a target major, and calls moveOne() for each;
 * moveOne() makes the checks, sends the request and returns the line that note() adds to the memo.
 * The memo is hidden until a round of moves is done.
 */
#include "modules/modstudents/graduates_dialog.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/common/words.h"
#include "modules/modstudents/target_major_dialog.h"

namespace kovra::students {
namespace {

const Columns kColumns{
    tickColumn("st", "选择"), {"xm", "姓名"}, {"xb", "性别", sexName},  {"sfz_h", "身份证号"},
    {"yxzy_mc", "专业"},      {"xh", "学号"}, {"yxzy_nf1", "毕业年份"},
};

// The text ends in "where ", so `conditions` must not be empty. "0 st" feeds the tick column,
// clear for each row at first; xsda_h has no grid column but is the key that the move needs.
Sql graduatesWhere(const Sql& conditions)
{
    return Sql("select 0 st,p.xm,p.xb,p.sfz_h,z.yxzy_mc,p.xh,p.yxzy_nf1,p.xsda_h from p_pq p"
               " left join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1 where ")
           + conditions;
}

// Finds records of the given year with the same identity number; a single one is enough for
// moveOne() to refuse the move.
Sql recordsWithIdentity(const QString& identity, int year)
{
    return {"select xsda_h from p_pq where sfz_h=? and yxzy_nf1=?", {identity, year}};
}

/// The replies of "xszl/changexsnf" that refuse the move; any other code is a move.
const ReplyWords kMoveRefusals{
    {10, "指定的学生不存在，或不是往年学生档案。"},
    {11, "学校已经向vivezez提出派遣(或暂缓)相关申请，需要该申请处理后再改变此学生的毕业年份。"},
    {12, "学校二级用户已经向学校提出派遣(或暂缓)相关申请，需要该申请处理后再改变此学生的毕业年份。"},
    {20, "此学生已经正式办理派遣手续，不能修改年份。"},
};

/// The earlier graduates that a search found; the ticked ones are moved into the working year, and
/// each move adds a line to a memo.
class GraduatesDialog : public TbaseDialogForm
{
public:
    /// `conditions` on the records `p` already name the institution.
    GraduatesDialog(QWidget* owner, const Sql& conditions, int year);

private:
    // Copies of a row's values, since moveOne() removes rows from graduates_ while move() is still
    // working through its list.
    struct Graduate
    {
        QString key;
        QString name;
        QString identity;
    };

    void move();
    /// The memo line of one student's move.
    QString moveOne(const Graduate& graduate, qint64 major);
    void note(const QString& line);

    const int year_;
    // Declared before grid_, whose initialiser uses it; members are constructed in the order of
    // declaration.
    MemTable graduates_{"kbmMemTable1"};
    MemTable twins_{"kbmMemTable2"};
    Grid* const grid_;
    QPlainTextEdit* const memo_ = named<QPlainTextEdit>("Memo1");
};

GraduatesDialog::GraduatesDialog(QWidget* owner, const Sql& conditions, int year)
    : TbaseDialogForm(owner, "xszl_zhuan2Form", "学生列表")
    , year_(year)
    , grid_(new Grid("DBAdvStringGrid1", graduates_, kColumns))
{
    grid_->setMinimumSize(em(64), em(16));
    memo_->setReadOnly(true);
    memo_->hide();
    grid_->sortOnTitleClick();
    using namespace layout;
    Column{
        grow(grid_, 3),
        grow(memo_),
        Buttons{button("TeButton1", "转移档案", [this] { move(); }), cancelButton(this, "TeButton2", "关闭")},
    }
        .attachTo(this);
    // move() allows for a query that failed here by checking that the table is open.
    attempt("链接数据库失败！", [&] { svr->execQuery(graduatesWhere(conditions), graduates_); });
    grid_->fitColumns();
}

void GraduatesDialog::move()
{
    if (!graduates_.isOpen() || graduates_.isEmpty())
        return;
    QList<Graduate> chosen;
    for (const Row& row : grid_->tickedRows()) {
        // A ticked student who is already in the working year gets a memo line instead of a
        // request.
        if (row.integer("yxzy_nf1") == year_)
            note(row.text("xm") + "：已经是本年度毕业。");
        else
            chosen.append({row.text("xsda_h"), row.text("xm"), row.text("sfz_h")});
    }
    if (chosen.isEmpty())
        return showWarning("请选择要转毕业年份的学生！");
    if (!confirm("确定要修改选中学生的毕业年份吗？", "警告"))
        return;
    // One major serves all the chosen students. Giving up here or at the question above changes no
    // record, as no request has been sent yet.
    const std::optional<qint64> major = askTargetMajor(this);
    if (!major)
        return;
    // moveOne() returns a failure as its text, so the remaining students are still tried.
    for (const Graduate& graduate : chosen)
        note(moveOne(graduate, *major));
    graduates_.setRecNo(1);
    grid_->fitColumns();
    memo_->show();
}

// Returns at the first obstacle: a failed query, a twin in the working year, a failed request or a
// refusing reply. The row is removed only after all of these, so a student who was not moved stays
// in the list and can be tried again.
QString GraduatesDialog::moveOne(const Graduate& graduate, qint64 major)
{
    const QString& name = graduate.name;
    if (const auto failure =
            failureOf([&] { svr->execQuery(recordsWithIdentity(graduate.identity, year_), twins_); }))
        return concat(name, "：", *failure);
    if (!twins_.isEmpty())
        return name + "：当年已存在同样身份证的学生记录，请核实！";
    int code = 0;
    if (const auto failure = failureOf([&] {
            code = svr->execServlet("xszl/changexsnf",
                                    {{"xsda_h", graduate.key}, {"yxzy_h1", major}, {"yxzy_nf1", year_}})
                       .code();
        }))
        return concat(name, ":", *failure);
    if (const std::optional<QString> refusal = refusalOf(code, kMoveRefusals))
        return concat(name, "：", *refusal);
    graduates_.removeWhere(fieldEquals("xsda_h", graduate.key));
    return name + "：修改成功。请将该生录取信息上报至中心以便中心审核！";
}

void GraduatesDialog::note(const QString& line)
{
    memo_->appendPlainText(line);
}

} // namespace

void showGraduates(QWidget* owner, const Sql& conditions, int year)
{
    GraduatesDialog graduates(owner, conditions, year);
    runModal(graduates);
}

} // namespace kovra::students
