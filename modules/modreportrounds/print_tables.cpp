/*
 * Builds the row sets behind the printed reports from query results. institutionTable() adds
 * graduate counts to a single row, while categoryTable() turns rows by category into rows by kind
 * of figure. Both sum through add(), so several input rows may fall into the same field.
 */
#include "modules/modreportrounds/print_tables.h"

#include "platform/data/counts.h"

namespace kovra::rounds {
namespace {

// The order sets the row number lx of the print: bys is 1 and f7 is 9.
const std::pair<const char*, const char*> kRowKinds[]{
    {"bys", "毕业生人数"},  {"sbrs", "已上报人数"},   {"f1", "用人单位需求人数"},
    {"f2", "已签约人数"},   {"f3", "升学或出国人数"}, {"f4", "有意向单位人数"},
    {"f5", "自主创业人数"}, {"f6", "就业困难人数"},   {"f7", "其中家庭困难人数"},
};

/// Column 0 is the total, then come the categories in a run, and last the majors without one.
struct Categories
{
    int first;
    int count;

    std::optional<int> columnOf(int category) const
    {
        if (category == 0)
            return count + 1;
        // College categories 51 to 69 take columns 1 to 19 and category 0 takes column 20; 70 has
        // none.
        return category >= first && category < first + count ? std::optional(category - first + 1)
                                                             : std::nullopt;
    }
};
constexpr Categories kDegreeCategories{1, 12};
constexpr Categories kCollegeCategories{51, 19};

QString columnField(int column)
{
    // Column 3 is a0301 and column 12 is a1201.
    return QString::asprintf("a%02d01", column);
}

void add(Row& row, const QString& field, qint64 amount)
{
    row.set(field, sumPlus(row.largeInteger(field), amount));
}

} // namespace

RowSet institutionTable(const RowSet& figures, const RowSet& graduates)
{
    static const QHash<int, QString> fieldOfBand{{1, "yjs"}, {2, "bks"}, {3, "zks"}};
    Row row = figures.first();
    for (const Row& level : graduates) {
        add(row, "bys", level.integer("byrs"));
        // A level outside bands 1 to 3 counts in bys alone.
        if (const QString field = fieldOfBand.value(level.integer("bxcc")); !field.isEmpty())
            add(row, field, level.integer("byrs"));
    }
    RowSet table(figures.fields());
    table.append(row);
    return table;
}

RowSet categoryTable(const RowSet& figures, Band band, const QString& title, const QString& institution)
{
    const Categories categories = band == Band::College ? kCollegeCategories : kDegreeCategories;
    QList<Field> fields{{"title"}, {"yxmc"}, {"lx", FieldType::Integer}, {"label"}};
    // Makes 14 columns for the degree categories and 21 for the college ones.
    for (int column = 0; column <= categories.count + 1; ++column)
        fields.append({columnField(column), FieldType::LargeInt});

    RowSet table(fields);
    for (const auto& [figure, label] : kRowKinds) {
        Row row(table.fields(),
                {{"title", title}, {"yxmc", institution}, {"lx", table.size() + 1}, {"label", label}});
        for (const Row& category : figures) {
            add(row, columnField(0), category.largeInteger(figure));
            // A category without a column still counts in the total, so the other columns can add
            // up to less than column 0.
            if (const auto column = categories.columnOf(category.integer("zylb")))
                add(row, columnField(*column), category.largeInteger(figure));
        }
        table.append(row);
    }
    return table;
}

} // namespace kovra::rounds
