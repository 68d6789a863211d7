#include "tests/support/client_test.h"
#include "tests/support/wizards.h"

namespace kovra::test {
namespace {

using AssessCards = ClientTest;

TEST_F(AssessCards, WaitingCardsComeInPagesOfFiftyAscendingAndRegisteredOnesWhateverTheirBatch)
{
    // Ordered by card number, since the pages are compared as slices of this list: 120 cards give
    // slices of 50, 50 and 20.
    const Texts waiting = [&] {
        Texts cards;
        for (const Row& row :
             db().select("select c.xscard_h from xs_card c join x_cardrw r on r.cardrw_h=c.cardrw_h"
                         " where c.yx_h=101 and c.active=1 and r.cardrw_h=1 order by 1"))
            cards.append(row.text("xscard_h"));
        return cards;
    }();
    ASSERT_EQ(waiting.size(), 120);
    logIn();
    QWidget& form = openForm("测评卡");
    EXPECT_FALSE(isEnabled(form, "TeButton3"));
    EXPECT_FALSE(find(form, "TeButton5").isVisible());
    click(form, "TeButton1");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    EXPECT_EQ(titles(grid), Texts({"卡号", "密码"}));
    EXPECT_EQ(columnTexts(grid, "卡号"), waiting.mid(0, 50));
    EXPECT_EQ(textOf(form, "TeLabel1"), "当前记录数：50");
    EXPECT_TRUE(find(form, "TeButton5").isVisible());
    shot(form, "assess-cards");
    click(form, "TeButton4");
    EXPECT_EQ(columnTexts(grid, "卡号"), waiting.mid(50, 50));
    click(form, "TeButton4");
    EXPECT_EQ(columnTexts(grid, "卡号"), waiting.mid(100));
    // The third page holds 20 cards, fewer than 50, so the form knows that nothing follows.
    EXPECT_FALSE(isEnabled(form, "TeButton4"));

    // The export holds every waiting card, not only the page on show.
    Texts descriptions;
    willExport(*this, path("cards.xlsx"),
               [&](Grid& fields) { descriptions = columnTexts(fields, "字段含义"); });
    click(form, "TeButton5");
    EXPECT_EQ(descriptions, Texts({"卡号", "密码"}));
    const RowSet exported = readExported(path("cards.xlsx"));
    EXPECT_EQ(exported.texts("xscard_h"), waiting);
    EXPECT_EQ(exported.texts("passwd").first(),
              db().value("select passwd from xs_card where xscard_h=?", {waiting.first()}).toString());
    EXPECT_EQ(columnTexts(grid, "卡号"), waiting.mid(100)) << "the page stays";

    // One click leads from the third page straight to the first, not to the second.
    click(form, "TeButton3");
    EXPECT_EQ(columnTexts(grid, "卡号"), waiting.mid(0, 50));

    click(form, "TeButton2");
    const Grid& registered = find<Grid>(form, "DBAdvStringGrid2");
    EXPECT_TRUE(registered.isVisible());
    EXPECT_FALSE(grid.isVisible());
    // Switching lists closes the waiting cards' table as well as hiding its grid.
    EXPECT_FALSE(grid.table().isOpen());
    EXPECT_EQ(registered.table().recordCount(), 30);
    EXPECT_EQ(textOf(form, "TeLabel1"), "当前记录数：30");
    // The 30 registered cards fit in one page, so there is no next one.
    EXPECT_FALSE(isEnabled(form, "TeButton4"));
    EXPECT_FALSE(find(form, "TeButton5").isVisible());
    EXPECT_EQ(cellText(registered, 1, "注册时间"), "2026-05-18");
    shot(form, "assess-registered-cards");
}

TEST_F(AssessCards, ExactlyFiftyCardsLeaveANextPageThatIsEmptyAndSaysNought)
{
    // Retires the 70 highest card numbers of the 120, which leaves exactly one full page.
    db().exec("update xs_card set active=0 where xscard_h in (select xscard_h from xs_card where active=1"
              " and cardrw_h=1 and yx_h=101 order by xscard_h desc limit 70)");
    logIn();
    QWidget& form = openForm("测评卡");
    click(form, "TeButton1");
    EXPECT_EQ(find<Grid>(form, "DBAdvStringGrid1").table().recordCount(), 50);
    // A full page cannot tell whether more cards follow, so the button stays enabled until the
    // empty page arrives.
    EXPECT_TRUE(isEnabled(form, "TeButton4"));
    click(form, "TeButton4");
    EXPECT_EQ(find<Grid>(form, "DBAdvStringGrid1").table().recordCount(), 0);
    EXPECT_EQ(textOf(form, "TeLabel1"), "当前记录数：0");
    EXPECT_FALSE(isEnabled(form, "TeButton4"));

    // The export reads all waiting cards, whatever page is on show, so an empty page is not
    // enough: the 50 remaining cards must go too.
    db().exec("update xs_card set active=0");
    click(form, "TeButton5");
    EXPECT_EQ(told(), Texts{error("没有数据可导出！")});
}

TEST_F(AssessCards, AnInstitutionWithoutACentreIsRefusedOnEveryFormAndAskedAgainEachTime)
{
    db().exec("delete from cp_yxcpzx");
    logIn();
    for (const QString caption : {"测评卡", "测评项目管理"}) {
        QWidget& form = openForm(caption);
        EXPECT_EQ(told(), Texts{error("没有获得授权，不能使用本模块！")}) << caption.toStdString();
        EXPECT_FALSE(isEnabled(form, caption == "测评卡" ? "TeButton1" : "TeButton5"));
        if (caption == "测评卡")
            shot(form, "assess-refused");
        closeForm(form);
    }
    // Taken once after both forms are closed, so the count covers both openings. Two queries for
    // two forms show that a refusal is not remembered.
    const QList<SeenRequest> seen = requests();
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const SeenRequest& r) { return r.sql().contains("from cp_yxcpzx where"); }),
              2);
}

} // namespace
} // namespace kovra::test
