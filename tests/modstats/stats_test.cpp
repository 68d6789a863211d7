#include "tests/modstats/stats_test.h"

#include <QJsonDocument>
#include <QProcess>

namespace kovra::test {

QList<Row> officeRecords(standin::Database& db)
{
    using namespace standin::demo;
    QSet<int> managed;
    for (const Row& row : db.select("select * from y_user_zy"))
        if (row.integer("yx_uid") == kOfficeUser && row.integer("yx_h") == kInstitution
            && row.integer("yxzy_nf") == 2026)
            managed.insert(row.integer("yxzy_h"));
    QList<Row> records;
    for (const Row& row : db.select("select * from p_pq"))
        if (row.integer("yx_h1") == kInstitution && row.integer("yxzy_nf1") == 2026
            && managed.contains(row.integer("yxzy_h1")))
            records.append(row);
    return records;
}

Texts rowTexts(const Grid& grid)
{
    Texts rows;
    for (int row = 1; row <= grid.model()->rowCount(); ++row) {
        Texts cells;
        for (const GridColumn& column : grid.columns())
            cells.append(cellText(grid, row, column.title));
        rows.append(cells.join('|'));
    }
    return rows;
}

Texts readByOpenpyxl(const QString& file)
{
    QProcess python;
    python.start(
        "/usr/bin/python3",
        {"-c",
         "import json, sys, openpyxl\n"
         "sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
         "def spelt(v):\n"
         "    if v is None: return ''\n"
         "    if isinstance(v, float) and v.is_integer(): return str(int(v))\n"
         "    return str(v)\n"
         "print(json.dumps(['|'.join(spelt(v) for v in row) for row in sheet.iter_rows(values_only=True)]))",
         file});
    if (!python.waitForFinished(60'000) || python.exitCode() != 0)
        throw Error("openpyxl failed: " + python.readAllStandardError());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).toVariant().toStringList();
}

} // namespace kovra::test
