/*
 * Sets up the small data set that the round tests share and gives them the means to extend and
 * read it. The constructor replaces the rounds, reports and students of the demo data; tests then
 * add rows with addStudents() and report(), open the form with openAs(), and read its grids and
 * totals as text. The expected numbers in the tests rest on the counts given here, so a change to
 * them changes many results.
 */
#pragma once

#include "platform/widgets/grid_totals.h"
#include "tests/support/client_test.h"

namespace kovra::test {

/// Few enough rounds and students to add up by hand. The department governs 111, 131, 132 and 141.
class RoundsTest : public ClientTest
{
public:
    RoundsTest()
    {
        // Majors missing from the decode list, such as 135, 161 and 171, get no category. The
        // codes are numbers, so one that would begin with 0 has seven digits: 8060500 for 131.
        db().script(R"(
            delete from p_pq; delete from y_sbsj; delete from y_sbsj_detail;
            delete from y_yxzy where yxzy_h not in (select yxzy_h from y_yxzy where yxzy_nf=2026);
            update y_yxzy set zylb_h=decode(yxzy_h,101,8050000,111,8120300,112,12020200,121,4010100,125,3010100,
                131,8060500,132,99080611,133,5020100,134,11020300,136,13010100,141,59010200,231,10070100);
            insert into y_sbsj values
                (1,'去年','2025-05-01 00:00:00','2025-06-01 00:00:00',2025),
                (2,'一期','2026-04-01 00:00:00','2026-05-17 00:00:00',2026),
                (3,'二期','2026-05-01 00:00:00','2026-05-18 00:00:00',2026),
                (4,'三期','2026-06-01 00:00:00','2026-06-30 00:00:00',2026);)");
        const std::pair<int, int> graduates[]{{111, 3}, {112, 2}, {131, 10}, {132, 8}, {133, 6}, {134, 5},
                                              {135, 4}, {136, 3}, {141, 7},  {161, 2}, {171, 1}};
        for (const auto& [major, count] : graduates)
            addStudents(2026, major, count);
        // Rows that must not be counted: two students of 131 in state 1, and students and a report
        // of another institution.
        addStudents(2026, 131, 2, 1);
        addStudents(2026, 231, 9, 10, 102);
        report(3, 231, {900, 9, 0, 0, 0, 0, 0}, 10, 102);
    }

    // Inserts `count` equal rows; state 10 means the student has passed the review.
    void addStudents(int year, int major, int count, int archiveState = 10, int institution = 101)
    {
        db().insertRows("p_pq", "yx_h1,yxzy_h1,yxzy_nf1,dazt_h",
                        QList<QVariantList>(count, {institution, major, year, archiveState}));
    }

    // `figures` must hold seven values, f1 to f7. Major 0 is the institution's own row, and round
    // 1 belongs to 2025, the others to 2026.
    void report(int round, int major, const QVariantList& figures, int state = 0, int institution = 101)
    {
        db().insertRows("y_sbsj_detail", "sbsj_h,yx_h,yxzy_h,yxzy_nf,shzt,f1,f2,f3,f4,f5,f6,f7",
                        {QVariantList{round, institution, major, round == 1 ? 2025 : 2026, state} + figures});
    }

    QWidget& openAs(const QString& login)
    {
        logIn(login);
        return openForm("就业进展数据上报");
    }

    static Grid& rounds(QWidget& scope) { return find<Grid>(scope, "DBAdvStringGrid1"); }
    static Grid& majors(QWidget& scope) { return find<Grid>(scope, "DBAdvStringGrid2"); }
    static QString totals(QWidget& scope)
    {
        // Empty totals vanish when the blanks are collapsed, so the words do not tell which column
        // they come from.
        return find<GridTotals>(scope, "totals").texts().join(' ').simplified();
    }

    /// Each row's cells, with blanks between them and "-" for an empty one.
    static Texts lines(const RowSet& rows)
    {
        Texts result;
        for (const Row& row : rows) {
            Texts cells;
            for (int i = 0; i < rows.fields().size(); ++i)
                cells.append(row.text(i).isEmpty() ? "-" : row.text(i));
            result.append(cells.join(' '));
        }
        return result;
    }
};

} // namespace kovra::test
