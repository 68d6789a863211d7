/*
 * Prints the institution report and the per-major report of a round. Both prints fetch their
 * figures, shape them with a function from print_tables, put the result in the report's data and
 * then open the report. Without a round, or when a query fails, nothing opens.
 */
#include "modules/modreportrounds/round_prints.h"

#include "modules/modreportrounds/print_tables.h"
#include "modules/modreportrounds/round_lists.h"

namespace kovra::rounds {
namespace {

void present(report::Report& report, bool inDesigner)
{
    inDesigner ? report.showDesigner() : report.showPreview();
}

} // namespace

RoundPrints::RoundPrints(const Reporter& who, Period period, QWidget* owner)
    : who_(who)
    , period_(period)
    , design_(named<QCheckBox>("CheckBox1", "设计报表"))
    , band_(named<QComboBox>(period == Period::Open ? "ComboBox1" : "ComboBox2"))
    , institution_(":/modreportrounds/institution.fr3", owner)
    , degreeCategories_(":/modreportrounds/degree_categories.fr3", owner)
    , collegeCategories_(":/modreportrounds/college_categories.fr3", owner)
{
    band_->addItems(kBandNames);
    band_->setCurrentIndex(int(Band::Undergraduate));
}

layout::Item RoundPrints::controls() const
{
    return layout::Line{design_, "学历", band_};
}

void RoundPrints::printInstitution(const std::optional<Round>& round)
{
    // Each query runs only if the step before gave something, so a value in graduates means that
    // round and figures have one too.
    const auto figures = round ? fetch(institutionFigures(who_, *round)) : std::nullopt;
    const auto graduates = figures ? fetch(graduatesByLevel(who_, *round)) : std::nullopt;
    if (!graduates)
        return;
    const bool isOpen = period_ == Period::Open;
    institution_.data = {.datasets{{"frxDBDataset1", institutionTable(*figures, *graduates)}},
                         .variables{{"yxmc", who_.institutionName},
                                    {"title", round->title},
                                    {"graduatesCaption", isOpen ? "毕业生总数" : "毕业生总人数"}}};
    // The design box counts here only for open rounds; printMajors() heeds it in both periods.
    present(institution_, isOpen && design_->isChecked());
}

void RoundPrints::printMajors(const std::optional<Round>& round)
{
    // Works because kBandNames lists the levels in the order of Band: index 2 is College.
    const auto band = Band(band_->currentIndex());
    const auto figures = round ? fetch(figuresByCategory(who_, period_, *round, band)) : std::nullopt;
    if (!figures)
        return;
    const bool isCollege = band == Band::College;
    // Only the captions swap: for undergraduates category 11 reads 管理学 and 12 reads 军事学, for
    // postgraduates the reverse. categoryTable() puts category 11 in a1101 for both.
    const bool managementFirst = band == Band::Undergraduate;
    // The report and its dataset name depend on the same flag and have to change together.
    report::Report& report = isCollege ? collegeCategories_ : degreeCategories_;
    report.data = {.datasets{{isCollege ? "frxDBDataset4" : "frxDBDataset3",
                              categoryTable(*figures, band, round->title, who_.institutionName)}},
                   .variables{{"bxcc", band_->currentText()},
                              {"category11", managementFirst ? "管理学" : "军事学"},
                              {"category12", managementFirst ? "军事学" : "管理学"}}};
    present(report, design_->isChecked());
}

} // namespace kovra::rounds
