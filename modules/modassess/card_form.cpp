/*
 * Lists an institution's assessment cards in two grids, waiting and registered, a page at a time,
 * and exports the waiting ones. FormCreate obtains the institution that the queries are built on;
 * a button then picks a list through showList, which starts the paging, and load fills the table
 * behind the visible grid. Both lists share one pager, and load picks its table by shown_, so
 * shown_ has to be set before a page is loaded.
 */
#include "modules/modassess/card_form.h"

#include "framework/module.h"
#include "modules/common/assessment_access.h"
#include "modules/common/export.h"
#include "modules/common/keyset_pages.h"
#include "modules/modassess/assess_queries.h"

namespace kovra::assess {
namespace {

enum class List { None, Waiting, Registered };

class CardForm : public TbaseModuleForm
{
public:
    CardForm()
    {
        export_->hide();
        registeredGrid_->hide();
        first_->setEnabled(false);
        next_->setEnabled(false);
        using namespace layout;
        Column{Line{showWaiting_, showRegistered_, export_, stretch}, grow(waitingGrid_),
               grow(registeredGrid_), Line{first_, next_, count_, stretch}}
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        // A failed access query closes the form, while a refusal leaves it open with both list
        // buttons off. The paging buttons are already disabled and the export hidden by the
        // constructor, so nothing else can be started.
        const AssessmentAccess access = CheckAssessmentAccess();
        if (access.outcome == AssessmentAccess::Outcome::QueryFailed)
            return closeSoon();
        if (!access.granted()) {
            showWaiting_->setEnabled(false);
            showRegistered_->setEnabled(false);
            return;
        }
        institution_ = access.institution;
    }

    void showList(List list)
    {
        const bool waiting = list == List::Waiting;
        shown_ = list;
        waitingGrid_->setVisible(waiting);
        registeredGrid_->setVisible(!waiting);
        (waiting ? registered_ : waiting_).close();
        if (!load(pages_.first(waiting ? waitingCards(institution_) : registeredCards(institution_))))
            return;
        first_->setEnabled(true);
        export_->setVisible(waiting);
    }

    bool load(const Sql& page)
    {
        MemTable& table = shown_ == List::Waiting ? waiting_ : registered_;
        // When the query fails the table, the count and the next button stay as they were.
        const auto rows = attempt("查询数据库失败！", [&] { return svr->execQuery(page, pages_.size()); });
        if (!rows)
            return false;
        table.load(*rows);
        next_->setEnabled(pages_.took(*rows));
        // This counts the rows of the current page, not of the whole list.
        count_->setText(concat("当前记录数：", rows->size()));
        return true;
    }

    void firstPage()
    {
        if (shown_ != List::None)
            load(pages_.first());
    }

    void nextPage()
    {
        if (shown_ != List::None)
            load(pages_.next());
    }

    void exportAll()
    {
        // The export runs its own unpaged query, so it covers the whole waiting list and not just
        // the visible page. Its rows go into a separate table, which leaves the grid and the pager
        // undisturbed.
        const Sql all = waitingCards(institution_) + " order by c.xscard_h";
        if (!attempt("连接数据库失败！", [&] { svr->execQuery(all, exported_); }))
            return;
        if (exported_.isEmpty())
            return showFailure("没有数据可导出！");
        exportRows(this, exported_, {.descriptions = {"卡号", "密码"}});
        exported_.close();
    }

    QString institution_;
    List shown_ = List::None;
    // showList restarts this pager with a new query; firstPage and nextPage then go on with that
    // query.
    KeysetPages pages_{{"c.xscard_h", "xscard_h"}, Qt::AscendingOrder};
    MemTable waiting_{"kbmMemTable1", this};
    MemTable registered_{"kbmMemTable2", this};
    MemTable exported_{"kbmMemTable4", this};
    // The grids take references to the tables above, and members are initialised in declaration
    // order, so the tables must stay declared first.
    Grid* const waitingGrid_ =
        new Grid("DBAdvStringGrid1", waiting_, {{"xscard_h", "卡号"}, {"passwd", "密码"}});
    Grid* const registeredGrid_ =
        new Grid("DBAdvStringGrid2", registered_, {{"xscard_h", "卡号"}, {"tm", "注册时间"}});
    QPushButton* const showWaiting_ =
        button("TeButton1", "显示未注册学生测评卡", [this] { showList(List::Waiting); });
    QPushButton* const showRegistered_ =
        button("TeButton2", "显示已注册学生测评卡", [this] { showList(List::Registered); });
    QPushButton* const export_ = button("TeButton5", "导出", [this] { exportAll(); });
    QPushButton* const first_ = button("TeButton3", "第一页", [this] { firstPage(); });
    QPushButton* const next_ = button("TeButton4", "下一页", [this] { nextPage(); });
    QLabel* const count_ = label("", "TeLabel1");
};

} // namespace

QWidget* newCardForm()
{
    return new CardForm;
}

} // namespace kovra::assess
