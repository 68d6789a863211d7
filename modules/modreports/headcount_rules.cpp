/*
 * Reshapes the rows of the headcount queries into the layouts that are printed or shown. twoUp()
 * puts two majors side by side, originColumns() joins two results under fuller major names, and
 * countsByState() turns one row per state into one column per state. The functions run no queries
 * and return new row sets, leaving their input as it was.
 */
#include "modules/modreports/headcount_rules.h"

#include "platform/data/counts.h"
#include "platform/data/text.h"

namespace kovra::reports {
namespace {

// The names that the report reads. The left half has the query's own names, the right half their
// counterparts ending in 2.
const Fields kTwoUpFields{{"yxzy_h1", FieldType::Integer},      {"cnt", FieldType::Integer},
                          {"yxzy_mc", FieldType::String, 100},  {"bxcc_mc", FieldType::String, 50},
                          {"yxzy_h2", FieldType::Integer},      {"cnt2", FieldType::Integer},
                          {"yxzy_mc2", FieldType::String, 100}, {"bxcc_mc2", FieldType::String, 50}};

/// The state of each count field.
const std::pair<int, const char*> kStates[]{{0, "init"},   {1, "init_wtg"}, {10, "bys"},  {20, "sqzh"},
                                            {22, "nzhjy"}, {24, "yzhjy"},   {30, "sqpq"}, {31, "sqgp"},
                                            {32, "npq"},   {34, "ypq"}};

// Reads kStateCountFields, which is defined further down, so it must not be used to initialise a
// global above that list.
Fields stateFields()
{
    QList<Field> fields{{"yxzy_h", FieldType::Integer},     {"yxzy_mc", FieldType::String, 100},
                        {"bxcc_mc", FieldType::String, 50}, {"x", FieldType::String, 100},
                        {"xq_x", FieldType::String, 100},   {"xz", FieldType::Float}};
    for (const QString& name : kStateCountFields)
        fields.append({name, FieldType::Integer});
    return fields;
}

} // namespace

// Every field named in kStates has to appear here, since these names become the integer columns of
// the result. The last, hj, belongs to no state and takes the sum.
const QStringList kStateCountFields{"init", "init_wtg", "bys", "sqzh", "nzhjy", "yzhjy",
                                    "sqpq", "sqgp",     "npq", "ypq",  "hj"};

RowSet twoUp(const RowSet& majors)
{
    RowSet rows(kTwoUpFields);
    // Five majors give three rows, starting at 0, 2 and 4; in the last one the inner loop stops
    // after the left half.
    for (int i = 0; i < majors.size(); i += 2) {
        Row row(kTwoUpFields);
        for (int half = 0; half < 2 && i + half < majors.size(); ++half) {
            const Row& major = majors[i + half];
            const QString suffix = half == 0 ? QString() : "2";
            // The key is named apart because its left name already ends in 1; the other fields
            // just gain the suffix.
            row.set({{half == 0 ? "yxzy_h1" : "yxzy_h2", major.value("yxzy_h1")},
                     {"cnt" + suffix, major.value("cnt")},
                     {"yxzy_mc" + suffix, major.value("yxzy_mc")},
                     {"bxcc_mc" + suffix, major.value("bxcc_mc")}});
        }
        rows.append(row);
    }
    return rows;
}

RowSet originColumns(const RowSet& home, const RowSet& others)
{
    // Takes the fields of the home rows for both parts, so the two results must have the same
    // columns, as both variants of headcountByOrigin() do.
    RowSet rows(home.fields());
    for (const RowSet& part : {home, others})
        for (Row row : part) {
            // Level and years of schooling become part of the name, so majors that share a name
            // but differ in these stay apart.
            row.set("yxzy_mc",
                    concat(row.text("yxzy_mc"), "(", row.text("bxcc_mc"), ")(", row.text("xz"), "年)"));
            rows.append(row);
        }
    return rows;
}

// Needs the rows of a major next to each other; otherwise it would come out in several rows.
// Counts of 30 in state 10 and 12 in state 20 for major 5, then 8 in state 10 for major 7, give
// bys=30, sqzh=12, hj=42 and then bys=8, hj=8.
RowSet countsByState(const RowSet& counts)
{
    const Fields fields = stateFields();
    RowSet rows(fields);
    std::optional<Row> building;
    qint64 sum = 0;
    // Closes the row under construction. Before the first major there is none, so an empty input
    // gives an empty result.
    const auto finish = [&] {
        if (building) {
            building->set("hj", sum);
            rows.append(*building);
        }
    };
    for (const Row& count : counts) {
        if (!building || building->integer("yxzy_h") != count.integer("yxzy_h1")) {
            finish();
            sum = 0;
            building = Row(fields, {{"yxzy_h", count.value("yxzy_h1")},
                                    {"yxzy_mc", count.value("yxzy_mc")},
                                    {"bxcc_mc", count.value("bxcc_mc")},
                                    {"x", count.value("x")},
                                    {"xq_x", count.value("xq_x")},
                                    {"xz", count.value("xz")}});
        }
        // A null state, or one not listed in kStates, matches no column but still enters the sum,
        // so hj can exceed the columns together. The null test keeps such a count from being taken
        // for state 0.
        for (const auto& [state, field] : kStates)
            if (!count.isNull("dazt_h") && count.integer("dazt_h") == state)
                building->set(field, count.value("cnt"));
        sum = sumPlus(sum, count.largeInteger("cnt"));
    }
    // The loop closes a row only when the next major begins, so the last one is closed here.
    finish();
    return rows;
}

} // namespace kovra::reports
