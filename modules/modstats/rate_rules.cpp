/*
 * Checks the formula's texts and turns them into terms, and adds total rows to the figures once
 * they are loaded. Totals are worked out from summed counts and not from the rows' own
 * percentages, so large rows weigh more than small ones. They must be added once to freshly loaded
 * figures, as a second pass would sum the total rows too.
 */
#include "modules/modstats/rate_rules.h"

#include "platform/data/counts.h"
#include "platform/data/error.h"
#include "platform/data/text.h"

#include <array>

namespace kovra::stats {
namespace {

/// The columns of a major grouping that its totals add up.
const std::array<QString, 10> kCountFields{"学生总数",     "男生",        "女生",       "暂缓就业人数",
                                           "参加就业人数", "已就业人数",  "待就业人数", "暂不就业人数",
                                           "专业对口人数", "统计薪酬人数"};
// Positions in kCountFields: TakingPart is set to 4 and the rest run on from it, up to Paid at 9.
enum Count { Students, TakingPart = 4, Employed, Waiting, NotSeeking, Matching, Paid };

struct Sums
{
    std::array<qint64, 10> counts{};
    /// Each row's average times the people it averages.
    qint64 salaries = 0;

    void add(const Row& row)
    {
        for (size_t i = 0; i < counts.size(); ++i)
            counts[i] = sumPlus(counts[i], row.largeInteger(kCountFields[i]));
        // Weights the average by its people: 3000 for two and 6000 for one make 12000, which over
        // three gives 4000 and not 4500.
        salaries = sumPlus(
            salaries, roundedTimes(row.number("平均薪酬"), row.largeInteger("统计薪酬人数"), "薪酬合计"));
    }
};

Sums sumsOf(const RowSet& rows)
{
    Sums sums;
    for (const Row& row : rows)
        sums.add(row);
    return sums;
}

QString percentOf(qint64 part, qint64 whole)
{
    // A zero whole cannot be divided by, so it gives a fixed text; 3 of 8 gives 37.50%.
    return whole == 0 ? QString("0.00%")
                      : QString::number(100.0 * double(part) / double(whole), 'f', 2) + "%";
}

FieldValues totalRow(const QString& leadingField, const QString& caption, const Sums& sums)
{
    FieldValues row{{leadingField, caption}};
    for (size_t i = 0; i < sums.counts.size(); ++i)
        row.append({kCountFields[i], sums.counts[i]});
    const qint64 takingPart = sums.counts[TakingPart];
    const qint64 paid = sums.counts[Paid];
    row.append({{"就业率", percentOf(sums.counts[Employed], takingPart)},
                {"待就业率", percentOf(sums.counts[Waiting], takingPart)},
                {"暂不就业率", percentOf(sums.counts[NotSeeking], takingPart)},
                {"专业对口率", percentOf(sums.counts[Matching], takingPart)},
                {"平均薪酬", quotientOf(sums.salaries, paid)}});
    return row;
}

/// The rows of majors carry their level's key in `bxcc_h`, which the subtotals go by and which is not shown.
void addMajorTotals(MemTable& figures)
{
    // A grand total over rows that held the subtotals would count students twice, so the rows are
    // taken before the first append.
    const RowSet rows = figures.rows();
    for (const SubtotalLevel& level : kSubtotalLevels) {
        const Sums sums = sumsOf(rows.where(kLevelKey, level.key));
        if (sums.counts[Students] != 0)
            figures.append(totalRow("专业", level.name, sums));
    }
    // Covers every major, including those whose level has no entry in the subtotal list.
    figures.append(totalRow("专业", "总计", sumsOf(rows)));
    // With no students at all this removes the grand total as well and leaves the table empty.
    figures.removeWhere([](const Row& row) { return row.largeInteger("学生总数") == 0; });
    figures.load(figures.allRows().without(kLevelKey));
}

void addCodeTotals(MemTable& figures)
{
    const RowSet rows = figures.rows();
    // The second field is the code's name, whose heading differs by grouping.
    figures.append(FieldValues{{figures.fields()[1].name, "总计"},
                               {"人数", rows.sum("人数")},
                               {"统计薪酬人数", rows.sum("统计薪酬人数")}});
}

/// The codes of one side of the formula, as the server is to compare them.
QStringList codesOf(const QString& list, const char* side)
{
    QStringList codes;
    // "70, 80" gives 70 and 80, while "70,,80" or a trailing comma leaves an empty item and is
    // refused.
    for (const QString& item : list.split(',')) {
        const QString code = trim(item);
        if (code.isEmpty())
            throw Error(concat("就业率", side, "的代码设置不正确：“", list, "”中有空的代码！"));
        const std::optional<qint64> number = toInteger(code);
        if (!number)
            throw Error(concat("就业率", side, "的代码设置不正确：“", code, "”不是整数！"));
        codes.append(QString::number(*number));
    }
    return codes;
}

} // namespace

RateTerms rateTerms(const Scope& scope, QDate cutOff, const QString& takingPart, const QString& employed)
{
    // Tested first so that a formula not set has its own message instead of the one for an empty
    // code.
    if (isBlank(employed) || isBlank(takingPart))
        throw Error("中心未设置就业率统计公式，无法统计就业率！");
    return {scope, cutOff, codesOf(takingPart, "分母"), codesOf(employed, "分子")};
}

// Must be the name under which byMajor() selects the level.
const QString kLevelKey = "bxcc_h";

// Subtotals are appended in this order.
const QList<SubtotalLevel> kSubtotalLevels{{1101, "博士研究生"}, {1111, "硕士研究生"}, {1121, "研班"},
                                           {1125, "双学位"},     {1131, "本科生"},     {1141, "专科生"},
                                           {1171, "中专生"},     {1161, "高职"}};

void addTotals(Grouping grouping, MemTable& figures)
{
    switch (grouping) {
    case Grouping::Major:
        return addMajorTotals(figures);
    case Grouping::Campus:
        return figures.append(totalRow("校区", "总计", sumsOf(figures.rows())));
    case Grouping::Department:
        return figures.append(totalRow("系", "总计", sumsOf(figures.rows())));
    default:
        return addCodeTotals(figures);
    }
}

} // namespace kovra::stats
