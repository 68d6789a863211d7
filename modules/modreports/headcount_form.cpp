/*
 * Counts the graduates of a year and previews the result as a printed report. The user picks year,
 * kind and band of education level, and count() turns them into the terms of a query. The rows are
 * reshaped by twoUp() or originColumns() and passed to show(), which fills one of the two reports.
 * A query that fails ends the count before any preview opens.
 */
#include "modules/modreports/headcount_form.h"

#include "framework/core/home_region.h"
#include "framework/module.h"
#include "modules/modreports/headcount_queries.h"
#include "modules/modreports/headcount_rules.h"
#include "modules/modreports/year_box.h"
#include "platform/report/report.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace kovra::reports {
namespace {

// The position of a caption is the id of its button and is cast to Band in count(), so the order
// has to match that enum: 全部 is 3, which is Band::All.
const QStringList kBandCaptions{"研究生", "本科", "专科", "全部"};

class HeadcountForm : public TbaseModuleForm
{
public:
    // The year box gets a callback to count(), which reads the other controls, so it must not run
    // before construction is over.
    HeadcountForm()
        : year_(yearBox("AdvEdit4", [this] { count(); }))
        , kind_(named<QComboBox>("ComboBox1"))
        , bands_(new QButtonGroup(this))
        , majors_(":/modreports/majors.fr3", this)
        , origins_(":/modreports/origins.fr3", this)
    {
        // count() goes by position: index 0 is the count by major, the other one the count by
        // origin.
        kind_->addItems({"专业人数", "校区专业生源地人数"});
        using namespace layout;
        Line bandButtons{};
        for (int i = 0; i < kBandCaptions.size(); ++i) {
            auto* choice = named<QRadioButton>(concat("RadioButton", i + 1), kBandCaptions[i]);
            bands_->addButton(choice, i);
            bandButtons.layout->addWidget(choice);
        }
        // One button has to be checked from the start: with none, checkedId() is -1, which is no
        // Band.
        bands_->button(int(Band::All))->setChecked(true);
        Column{
            Line{"年份：", sized(year_, 6), "类型：", sized(kind_, 16), Group{"学历", bandButtons},
                 button("TeButton1", "统计", [this] { count(); }), stretch},
            stretch,
        }
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        // Without a current year to start from, the form closes.
        if (!attempt("获取当前年份失败！",
                     [this] { year_->setText(QString::number(univCache().getCurrentYear())); }))
            closeSoon();
    }

    void count()
    {
        const QString year = trim(year_->text());
        if (year == "0")
            return showWarning("年份为空！");
        const context& login = *svr->getContext();
        // Read afresh for each count, so the terms follow the login and the controls as they are
        // at that moment.
        const HeadcountTerms terms{.institution = login.getInteger("login.yx_h"),
                                   .user = login.getInteger("login.yx_uid"),
                                   .year = year,
                                   .band = Band(bands_->checkedId())};
        if (kind_->currentIndex() == 0) {
            const auto majors =
                attempt("统计失败！", [&] { return svr->execQuery(headcountByMajor(terms)); });
            if (!majors)
                return;
            show(majors_, "frxDBDataset1", twoUp(*majors), year);
        } else {
            // The first two digits of the region key name the province, as 42 does in 420000.
            const QString province = kHomeProvince.text().left(2);
            const auto others = attempt(
                "统计失败！", [&] { return svr->execQuery(headcountByOrigin(terms, province, false)); });
            // Runs only if the first query succeeded, so a failure is reported once.
            const auto home =
                others ? attempt("统计失败！",
                                 [&] { return svr->execQuery(headcountByOrigin(terms, province, true)); })
                       : std::nullopt;
            // An empty `home` covers the failure of either query, so past this point `others`
            // holds rows as well.
            if (!home)
                return;
            show(origins_, "frxDBDataset2", originColumns(*home, *others), year);
        }
    }

    static void show(report::Report& report, const QString& dataset, const RowSet& rows, const QString& year)
    {
        // The dataset and variable names are those under which the report template looks up its
        // data, so they must agree with the .fr3 file.
        report.data = {.datasets{{dataset, rows}}, .variables{{"nf", year}}};
        report.showPreview();
    }

    LineEdit* const year_;
    QComboBox* const kind_;
    QButtonGroup* const bands_;
    report::Report majors_;
    report::Report origins_;
};

} // namespace

QWidget* newHeadcountForm()
{
    return new HeadcountForm;
}

} // namespace kovra::reports
