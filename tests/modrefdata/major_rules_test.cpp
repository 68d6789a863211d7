/*
 * Checks the rules for majors on plain values, without a form or a server. They cover the faults
 * found in the dialog, the code proposed for a name, and what becomes of an imported row: its
 * errors, the key that identifies it and the codes in its request. The dialog stops at its first
 * fault, whereas the import gathers them all for each row.
 */
#include "modules/modrefdata/major_import_rules.h"
#include "tests/support/desktop_test.h"

namespace kovra::refdata {
namespace {

using test::Texts;

TEST(MajorRules, ChecksOfTheDialogRunInOrder)
{
    using enum MajorFault::Box;
    const Major::Code good{8090200, "软件工程"};
    const Major::Code wholeClass{8090000, "计算机类"};
    const Major::Code typed{-1, "自拟"};
    // The cases advance through the checks in their order. Levels 1121 and 1101 skip the name, so
    // an empty one or "a<b" passes there but not at 1131. Lengths may have decimals and blanks
    // around them, but "inf" is refused. A code ending in 0000 is a whole class and cannot be
    // chosen, while -1 stands for a typed entry and can.
    const struct
    {
        Major major;
        QString message;
        MajorFault::Box box = Level;
    } cases[]{
        {{}, "请选择学历！", Level},
        {{" ", "", 1125}, "请输入专业名称！", Name},
        {{"a<b", "", 1131}, "专业名称不能不能包含<号！", Name},
        {{"", " ", 1121}, "请输入学制！", Length},
        {{"甲", "四", 1131}, "学制必须为整数！", Length},
        {{"甲", "inf", 1131}, "学制必须为整数！", Length},
        {{"甲", "4", 1131, {8090200, " "}}, "请选择专业类别！", Category},
        {{"甲", "4", 1131, wholeClass}, "专业类别不能选择大类！", Category},
        {{"甲", "4", 1131, good}, "请选择对应国标专业！", Standard},
        {{"甲", "3", 1161, good, {98530000, "财经商贸大类"}}, "对应国标专业不能选择大类！", Standard},
        {{"a<b", " 2.5 ", 1101, good, good}, ""},
        {{"甲", "4", 1131, typed, typed}, ""},
    };
    for (const auto& [major, message, box] : cases) {
        // No fault becomes an empty message with the box Level, which is also the default of the
        // last two cases.
        const MajorFault fault = firstFault(major).value_or(MajorFault{{}, Level});
        EXPECT_EQ(fault.message, message);
        EXPECT_EQ(fault.box, box) << message;
    }
    // Padding to eight characters puts the zeros before the sign.
    EXPECT_EQ(standardCode(-1), "000000-1");
}

TEST(MajorRules, ProposesTheCodeOfTheName)
{
    // Whole classes and single majors are mixed, with 英语教育 placed before 英语 so that order and
    // exactness can compete.
    const RowSet codes({{"key", FieldType::Integer}, {"name"}}, {{3000000, "法学"},
                                                                 {3010000, "法学类"},
                                                                 {3010100, "法学"},
                                                                 {5000000, "文学"},
                                                                 {5020100, "英语教育"},
                                                                 {5020200, "英语"},
                                                                 {8090000, "计算机类"},
                                                                 {8090100, "计算机科学"}});
    // An exact name beats an earlier one that merely begins alike, and a bracketed ending of
    // either width is ignored. 英 takes the first that begins with it. Single majors go before
    // classes, so 法学 gives 3010100, but 文学 falls back to its class. An asterisk is no wildcard.
    const std::pair<QString, int> cases[]{
        {"英语", 5020200}, {" 英语 (师范)", 5020200}, {"英语（师范）", 5020200}, {"英", 5020100},
        {"法学", 3010100}, {"计算机", 8090100},       {"文学", 5000000},         {"英*", 0},
    };
    // When nothing is proposed, an empty row stands in, whose key reads as 0.
    for (const auto& [name, key] : cases)
        EXPECT_EQ(proposedCode(codes, "key", "name", name).value_or(Row(codes.fields())).integer("key"), key)
            << name;
}

Row imported(const Texts& cells)
{
    Row row(kImportFields);
    // Cells go in by position, so they must follow the order of kImportFields. A shorter list
    // leaves the remaining fields unset.
    for (int field = 0; field < cells.size(); ++field)
        row.set(field, cells[field]);
    return row;
}

TEST(MajorRules, ImportCollectsEveryErrorOfARow)
{
    // A level with a quote is reported for the quote alone, not as unknown too. The last row shows
    // that blanks around the level and a length with decimals are fine.
    const std::pair<Texts, QString> cases[]{
        {{" "}, "专业名称不能为空，学历不能为空，学制不能为空。"},
        {{"a'", "本'", "4", "b'", "c'"},
         "专业名称不能含'号，学历不能含'号，校区或学院不能含'号，系不能含'号。"},
        {{"甲", "大学", "四"}, "学历错误，学制必须为数字。"},
        {{"甲", " 中专毕业 ", "4.5"}, ""},
    };
    for (const auto& [cells, errors] : cases)
        EXPECT_EQ(importErrors(imported(cells)), errors);
    // The key has its own order: name, campus, department, level, length. The name is trimmed and
    // 中专 becomes the full name of its level, so different spellings of one major meet in one key.
    EXPECT_EQ(compositeKey(imported({"甲 ", "中专", "4.50", "", "乙"})), "甲[][乙][中等职业教育][4.50年]");
}

TEST(MajorRules, ImportLooksForPostgraduateCodesAmongTheirOwn)
{
    // The same name exists in both ranges, and the postgraduate codes are those beginning with 99.
    const CodeTables codes{
        RowSet({{"zylb_h", FieldType::Integer}, {"zylb_mc"}}, {{2030100, "金融学"}, {99020400, "金融学"}}),
        RowSet({{"zygbm"}, {"zygbmc"}}, {{"02030100", "金融学"}, {"99020400", "金融学"}}),
    };
    // 硕士 and 博士研究生 look among the codes with 99, but 研班 uses the ordinary ones. A name without a
    // match gets the catch-all of its range, 99000000 or 1000000.
    const std::pair<Texts, QString> cases[]{
        {{"金融", "硕士"}, "zylb_h=99020400 bxcc_h=1111 zygbm=99020400"},
        {{"金融", "研班"}, "zylb_h=2030100 bxcc_h=1121 zygbm=02030100"},
        {{"考古", "博士研究生"}, "zylb_h=99000000 bxcc_h=1101 zygbm=99000000"},
        {{"考古", "大专"}, "zylb_h=1000000 bxcc_h=1141 zygbm=1000000"},
    };
    // Skips the first line of the request and compares the three with the codes.
    for (const auto& [cells, fields] : cases)
        EXPECT_EQ(importRequest(imported(cells), 2026, codes).lines().mid(1, 3).join(' '), fields);
}

} // namespace
} // namespace kovra::refdata
