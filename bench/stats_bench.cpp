/*
 * Measures how the rate statistics by major grow with the number of students. rateReply() makes up
 * the reply outside the timing. rates() then times the whole way from reply to picture: reading,
 * adding the totals, fitting the columns and painting. At 50 students to a major, 100,000 students
 * give 2,000 rows and 10,000 give 200, so a cost in proportion to the rows comes out near 10.
 */
#include "bench/bench.h"
#include "modules/modstats/rate_rules.h"
#include "platform/data/table_stream.h"
#include "platform/widgets/grid.h"

namespace kovra::bench {
namespace {

/// The reply of the rate statistics by major for that many students, some 50 to a major.
QByteArray rateReply(int students)
{
    // The titles, the type test below and the values of each row go by the same positions, so a
    // new column has to be put into all three. Position 15, for instance, is 就业率, which is a
    // String because its value is the text "77.50%".
    const QStringList titles{"专业",         "师范",          "校区",       "系",           "学历",
                             "学制",         "学生总数",      "男生",       "女生",         "暂缓就业人数",
                             "参加就业人数", "已就业人数",    "待就业人数", "暂不就业人数", "专业对口人数",
                             "就业率",       "待就业率",      "暂不就业率", "平均薪酬",     "统计薪酬人数",
                             "专业对口率",   stats::kLevelKey};
    QList<Field> fields;
    for (int i = 0; i < titles.size(); ++i)
        fields.append({titles[i], i < 6 || i == 15 || i == 16 || i == 17 || i == 20 ? FieldType::String
                                                                                    : FieldType::Integer});
    const QList<stats::SubtotalLevel> levels =
        stats::kSubtotalLevels + QList<stats::SubtotalLevel>{{1151, "其他"}};
    QList<QVariantList> rows;
    // The remainders spread the majors over 3 campuses, 20 departments and all the levels in turn,
    // so the rows of a group do not lie together.
    for (int major = 0; major < students / 50; ++major)
        rows.append({concat("专业", major),
                     major % 7 ? "否" : "是",
                     concat("校区", major % 3),
                     concat("系", major % 20),
                     levels[major % levels.size()].name,
                     "4",
                     50,
                     26,
                     24,
                     3,
                     40,
                     31,
                     6,
                     3,
                     20,
                     "77.50%",
                     "12.50%",
                     "7.50%",
                     4500 + major % 9 * 100,
                     25,
                     "50.00%",
                     levels[major % levels.size()].key});
    return writeTableStream(RowSet(fields, rows));
}

double rates(int students)
{
    const QByteArray reply = rateReply(students);
    MemTable figures;
    Grid grid("grid", figures);
    grid.resize(1200, 700);
    grid.show();
    return seconds(
        [&] {
            figures.load(readTableStream(reply));
            stats::addTotals(stats::Grouping::Major, figures);
            figures.setRecNo(1);
            grid.fitColumns();
            // grab() renders the grid before it returns, so the painting falls within the measured
            // time.
            grid.grab();
        },
        [&] { figures.close(); });
}

const Benchmark kRates("stats_rates_100k_vs_10k", [] { return rates(100'000) / rates(10'000); });

} // namespace
} // namespace kovra::bench
