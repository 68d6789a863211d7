/*
 * Tests the rules for reported figures by themselves, without a form or a database. Small tables
 * stand for the majors, the rows of the round and the previous round; each check returns a refusal
 * with the figure's index and a message, or nothing, and said() turns that into one comparable
 * text.
 */
#include "modules/modreportrounds/figure_rules.h"
#include "tests/support/desktop_test.h"

namespace kovra::test {
namespace {

using namespace rounds;

RowSet numbers(const QStringList& names, const QList<QVariantList>& rows)
{
    QList<Field> fields;
    for (const QString& name : names)
        fields.append({name, FieldType::Integer});
    return RowSet(fields, rows);
}

// The index counts from 0 and the columns from f1, hence the 1 added. No refusal gives an empty
// text.
QString said(const std::optional<Refusal>& refusal)
{
    return refusal ? concat("f", refusal->figure + 1, " ", refusal->message) : QString();
}

const RowSet kMajors = numbers({"yxzy_h", "byrs"}, {{1, 10}, {2, 10}, {3, 10}});
// Major 1 was refused (20), 3 is passed (10) and 2 has no row yet.
const RowSet kRows = numbers({"yxzy_h", "shzt"}, {{1, 20}, {3, 10}});
const MajorRules kDepartment{false, numbers({"yxzy_h", "f1"}, {{1, 5}, {2, 5}})};

// Each of the first cases mends the figure refused before it, which shows that the first fault in
// order is the one told. The sum comes last: 3+3+3+2 = 11 is over the 10 graduates, 3+3+3+1 just
// fits. The demand has no upper limit, as 999 shows.
TEST(FigureRules, AMajorsFiguresAreCheckedInOrder)
{
    const std::pair<Figures, QString> cases[]{
        {{4, 11, 11, 11, 11, 11, 12}, "f1 用人单位需求总数不能小于上次上报人数（5）！"},
        {{5, 11, 11, 11, 11, 11, 12}, "f2 已签约人数不能大于该专业毕业人数！"},
        {{5, 10, 11, 11, 11, 11, 12}, "f3 升学或出国人数不能大于该专业毕业人数！"},
        {{5, 10, 10, 11, 11, 11, 12}, "f4 有意向单位人数不能大于该专业毕业人数！"},
        {{5, 10, 10, 10, 11, 11, 12}, "f5 自主创业人数不能大于该专业毕业人数！"},
        {{5, 10, 10, 10, 10, 11, 12}, "f6 就业困难人数不能大于该专业毕业人数！"},
        {{5, 10, 10, 10, 10, 2, 3}, "f7 家庭困难人数不能大于就业困难人数！"},
        {{5, 3, 3, 3, 2, 0, 0},
         "f2 已签约人数、升学或出国人数、有意向单位人数、自主创业人数之和不能大于该专业毕业人数！"},
        {{999, 3, 3, 3, 1, 10, 10}, ""},
    };
    for (auto [figures, expected] : cases) {
        EXPECT_EQ(said(kDepartment.checkTyped(figures, kMajors[0], kRows)), expected);
        QString reason = expected;
        // Position 3 is right after "f1 ". An import words the same refusal as a reason, so "不能小于"
        // becomes "小于".
        if (!reason.isEmpty())
            reason.insert(3, "错误原因：").remove("不能");
        EXPECT_EQ(said(kDepartment.checkImported(figures, "1", kMajors, kRows)), reason);
    }
}

TEST(FigureRules, PassedRowsAndNewRowsAreTreatedApart)
{
    const Figures zeros(7, 0);
    // The list of majors is empty here, yet the answer is that the row is passed: this is tested
    // before the major is looked up.
    EXPECT_EQ(said(kDepartment.checkImported(zeros, "3", {}, kRows)), "f1 错误原因：该专业已上报审核通过！");
    EXPECT_EQ(said(kDepartment.checkImported(zeros, "4", kMajors, kRows)), "f1 错误原因：无此专业！");
    // With true as the first member, a passed row may be changed.
    EXPECT_EQ(said(MajorRules{true}.checkImported(zeros, "3", kMajors, kRows)), "");
    // Major 2 has no row in the round, so typing 0 against the previous 5 is let through, while
    // the import below refuses it.
    EXPECT_EQ(said(kDepartment.checkTyped(zeros, kMajors[1], kRows)), "") << "left to the submission";
    EXPECT_EQ(said(kDepartment.checkImported(zeros, "2", kMajors, kRows)),
              "f1 错误原因：用人单位需求总数小于上次上报人数（5）！");
}

// Starts from zeros and raises one figure at a time to its previous value. An equal figure is
// accepted, so each step brings up the refusal of the next one.
TEST(FigureRules, TheInstitutionsFiguresMayNotFall)
{
    const RowSet previous = numbers({"f1", "f2", "f3", "f4", "f5", "f6"}, {{1, 2, 3, 4, 5, 6}});
    const Texts expected{"f1 举办大型校园招聘会次数不能小于上次上报数（1）！",
                         "f2 大型校园招聘会单位数量不能小于上次上报数（2）！",
                         "f3 大型校园招聘会岗位数量不能小于上次上报数（3）！",
                         "f4 举办用人单位校园宣讲会次数不能小于上次上报数（4）！",
                         "f5 用人单位校园宣讲会单位数量小于上次上报数（5）！",
                         "f6 用人单位校园宣讲会岗位数量不能小于上次上报数（6）！"};
    Figures figures(6, 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(said(checkInstitution(figures, previous)), expected[i]);
        figures[i] = i + 1;
    }
    EXPECT_EQ(said(checkInstitution(figures, previous)), "");
}

} // namespace
} // namespace kovra::test
