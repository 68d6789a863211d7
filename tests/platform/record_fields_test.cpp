/*
 * Checks how a list of field descriptions turns the entries of a form into the values of a request
 * and of a table row, and how it finds the first entry at fault. An entry pairs a value with the
 * text shown for it. Results are flattened to "field=value" lines, so one comparison covers order,
 * omissions and nulls.
 */
#include "platform/data/record_fields.h"

#include <gtest/gtest.h>

namespace kovra {
namespace {

QStringList lines(const FieldValues& values)
{
    QStringList lines;
    for (const auto& [field, value] : values)
        lines.append(field + '=' + (value.isValid() ? value.toString() : "null"));
    return lines;
}

TEST(RecordFields, SendEachEmptyValueAsItsFieldSaysAndWriteItBackAsNull)
{
    using enum Input;
    using enum WhenEmpty;
    const RecordFields fields{
        {"a", Line, "A", "", 0, {}, 0, AsIs},
        {"b", Line, "B", "", 0, {}, 0, Omit},
        {"c", List, "C", "", 0, {}, 0, MinusOne, 0, "c_mc", {}, 0, {}, {}, {}, {}, "c_nf"},
        {"d", List, "D", "", 0, {}, 0, Blank, 0, {}, {}, 0, {}, {}, {}, {}, {}, "c"},
        {"e", Date, "E", "", 0, {}, 0, AsIs, 0, {}, {}, 0, {}, {}, {}, "%1 00:00:00"},
    };
    // d holds 5, yet comes out blank in the request and null in the row: its last member names c,
    // which is empty here. With c filled below, the same entry gives 5.
    const Entries empty{{"a", {" ", " "}}, {"d", {5, "五"}}};
    EXPECT_EQ(lines(requestOf(fields, empty, {}, 2026)), QStringList({"a=", "c=-1", "c_nf=-1", "d= ", "e="}));
    EXPECT_EQ(lines(rowValuesOf(fields, empty)),
              QStringList({"a=null", "b=null", "c_mc=null", "c=null", "d=null", "e=null"}));

    const Entries given{{"a", {" x ", " x "}},
                        {"b", {"y", "y"}},
                        {"c", {7, "七"}},
                        {"d", {5, "五"}},
                        {"e", {QDate(2026, 5, 18), "2026-05-18"}}};
    // The blanks around x are trimmed, c_nf takes the year passed last, and only the request puts
    // the date into "%1 00:00:00".
    EXPECT_EQ(lines(requestOf(fields, given, {}, 2026)),
              QStringList({"a=x", "b=y", "c=7", "c_nf=2026", "d=5", "e=2026-05-18 00:00:00"}));
    EXPECT_EQ(lines(rowValuesOf(fields, given)),
              QStringList({"a=x", "b=y", "c_mc=七", "c=7", "d=5", "e=2026-05-18"}));

    // A locked group leaves the request; a shown choice without a key sends none.
    RecordFields locked = fields;
    locked[0].lock = 1;
    Entries unkeyed = given;
    // The text stays, so c sends -1 for its missing key while c_nf still gets 2026; with no entry
    // at all both were -1.
    unkeyed["c"].value = {};
    EXPECT_EQ(lines(requestOf(locked, unkeyed, {.unsent = {1}}, 2026)).mid(0, 3),
              QStringList({"b=y", "c=-1", "c_nf=2026"}));
}

TEST(RecordFields, CheckInTheirOwnOrderAndNameTheFailingField)
{
    using enum Input;
    // The number after each message sets the order of checking, so early (1) is reported before
    // late (2) although it is listed second.
    const RecordFields fields{
        {"late", Line, "L", "", 0, "后查", 2},
        {"early", List, "E", "", 0, "先查", 1},
        {"number", Line, "N", "", 0, {}, 3, WhenEmpty::AsIs, 0, {}, {}, 0, {}, wholeNumber("须为数字")},
    };
    struct Case
    {
        Entries entries;
        std::optional<QString> field;
        QString message = {};
    };
    const Case cases[]{
        {{}, "early", "先查"},
        {{{"early", {{}, "名"}}}, "early", "先查"}, // Shown, but without a key.
        {{{"early", {1, "名"}}}, "late", "后查"},
        {{{"early", {1, "名"}}, {"late", {"x", "x"}}, {"number", {"1a", "1a"}}}, "number", "须为数字"},
        {{{"early", {1, "名"}}, {"late", {"x", "x"}}, {"number", {" 12 ", " 12 "}}}, std::nullopt},
    };
    for (const Case& each : cases) {
        const std::optional<FieldFault> fault = firstFault(fields, each.entries);
        // Stops here on a mismatch, because the field is dereferenced below whenever there is a
        // fault.
        ASSERT_EQ(fault.has_value(), each.field.has_value()) << each.message.toStdString();
        if (fault) {
            EXPECT_EQ(fault->field, *each.field);
            EXPECT_EQ(fault->message, each.message);
        }
    }
}

} // namespace
} // namespace kovra
