/*
 * Checks the form that shows which unit natures count in the numerator and the denominator of the
 * employment rate. Each case writes the two stored code lists, logs in, opens the form and reads
 * the ticks back from its grids. The ticks are for display only, and an authority without settings
 * gets both lists unticked.
 */
#include "tests/support/client_test.h"

namespace kovra::test {
namespace {

using RateFormula = ClientTest;

/// The unit natures that a grid ticks.
Texts ticked(const Grid& grid)
{
    Texts codes;
    // Grid rows count from 1, so the last one equals the row count and must be included.
    for (int row = 1; row <= grid.model()->rowCount(); ++row)
        if (cellText(grid, row, "选择") == "√")
            codes.append(cellText(grid, row, "单位性质号"));
    return codes;
}

TEST_F(RateFormula, BothListsTickTheirUnitNaturesAndNothingElse)
{
    struct Case
    {
        QVariant numerator;
        QVariant denominator;
        Texts numeratorTicks;
        Texts denominatorTicks;
    };
    // Codes are matched whole: 10101 ticks neither 10 nor 11. Blanks around a code are ignored, a
    // code such as 99 that no row has is skipped, and an empty or null list ticks nothing.
    const Case cases[]{
        {"11,21,31,32,45,75,81,82,10101,30102", "11,21,31,32,45,61,75,81,82",
         Texts{"11", "21", "31", "32", "45", "75", "81", "82"},
         Texts{"11", "21", "31", "32", "45", "61", "75", "81", "82"}},
        {"10, 20,99", " 10 ,20", Texts{"10", "20"}, Texts{"10", "20"}},
        {"", QVariant(), Texts{}, Texts{}},
    };
    Texts natures;
    for (const Row& row : db().select("select dwxz_h from c_dwxz order by dwxz_h"))
        natures.append(row.text("dwxz_h"));
    for (const Case& c : cases) {
        // The lists are stored before the login and the opening of the form, so that each case is
        // shown with its own settings.
        db().exec("update x_gsgxjg set cfg_jyl_fz=?,cfg_jyl_fm=?", {c.numerator, c.denominator});
        logIn("office");
        QWidget& form = openForm("就业率参数");
        const Grid& denominator = find<Grid>(form, "DBAdvStringGrid3");
        const Grid& numerator = find<Grid>(form, "DBAdvStringGrid4");
        EXPECT_EQ(titles(denominator), Texts({"选择", "单位性质号", "单位性质"}));
        EXPECT_EQ(columnTexts(denominator, "单位性质号"), natures);
        EXPECT_EQ(columnTexts(numerator, "单位性质号"), natures);
        EXPECT_EQ(ticked(numerator), c.numeratorTicks) << c.numerator.toString().toStdString();
        EXPECT_EQ(ticked(denominator), c.denominatorTicks) << c.denominator.toString().toStdString();
        if (c.numeratorTicks.size() == 8)
            shot(form, "rate-formula");
    }
}

TEST_F(RateFormula, ATickCannotBeChanged)
{
    logIn("office");
    QWidget& form = openForm("就业率参数");
    Grid& numerator = find<Grid>(form, "DBAdvStringGrid4");
    const Texts before = ticked(numerator);
    clickCell(numerator, 1, "选择");
    clickCell(numerator, rowOf(numerator, "单位性质号", "11"), "选择");
    EXPECT_EQ(ticked(numerator), before);
}

TEST_F(RateFormula, AnAuthorityWithoutSettingsTicksNothing)
{
    logIn("office");
    // Moves the settings to another authority, so the one logged in finds none when the form
    // opens.
    db().exec("update x_gsgxjg set gxjg_h=99");
    QWidget& form = openForm("就业率参数");
    const Grid& numerator = find<Grid>(form, "DBAdvStringGrid4");
    // The natures must still be listed; otherwise the missing ticks would only mean an empty grid.
    EXPECT_GT(numerator.model()->rowCount(), 10);
    EXPECT_EQ(ticked(numerator), Texts{});
    EXPECT_EQ(ticked(find<Grid>(form, "DBAdvStringGrid3")), Texts{});
}

} // namespace
} // namespace kovra::test
