/*
 * Checks the rules behind the student editor without opening it. A valid set of entries is the
 * common start: the cases spoil it one field at a time for firstFault, or turn it into a request
 * with studentRequest under different record states. Locks and requests are checked side by side,
 * because a box that is fixed on screen may still be sent. The last case needs the test database,
 * since it compares the editors with the columns of p_pq.
 */
#include "modules/modstudents/student_rules.h"
#include "tests/support/client_test.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace kovra::students {
namespace {

// A plain box has no key of its own, so the text serves as the value too.
Entry typed(const QString& text)
{
    return {text, text};
}

Entry picked(const QVariant& key, const QString& text)
{
    return {key, text};
}

/// A drop-down tree's text, the key of its selected node (-1 for none) and that node's own text.
Entry tree(const QString& text, qint64 key, const QString& nodeText)
{
    // The typed text and the node's text are kept apart, so that a rule can see when the user has
    // typed over a selected node.
    return {key < 0 ? QVariant() : QVariant(key), text, nodeText};
}

// Passes all checks as it stands, so a case that changes one field can fail only because of that
// field. Fields that may stay empty, such as qq and the language, are left out.
Entries validEntry()
{
    return {
        {"xm", typed("林小雨")},
        {"sfz_h", typed("420111200403151233")},
        {"xb", picked(2, "女")},
        {"dq_syd", tree("湖北省武汉市洪山区", 420111, "湖北省武汉市洪山区")},
        {"pyfs_h", picked("1", "非定向")},
        {"sfs", picked(0, "否")},
        {"yxzy_h1", tree("英语[4年]", 133, "英语[4年]")},
        {"byzk_h", picked("1", "毕业")},
        {"mz_h", picked("1", "汉族")},
        {"yxbys", picked(1, "是")},
        {"zzmm_h", picked("3", "共青团员")},
        {"rxnfmc", typed("2022")},
        {"xh", typed("2022133")},
        {"jtlxdz", typed("珞喻路1号")},
        {"jtlxdh", typed("027-87650000")},
        {"jtyzbm", typed("430074")},
        {"mobile", typed("13900001111")},
        {"email", typed("a@b.c")},
        {"zkz_h", typed("224201")},
        {"knslb_h", picked("0", "非困难生")},
    };
}

/// The entry of one field, to change in a case.
Entry& at(Entries& entries, const char* field)
{
    return entries[field];
}

// The first two digits of the six-digit place codes: 420111 / 10000 = 42, while 430000 gives 43,
// another province.
constexpr int kHubei = 42;

TEST(StudentChecks, StopAtTheFirstFaultAndNameItsBox)
{
    struct Case
    {
        const char* what;
        std::function<void(Entries&)> change;
        const char* message; ///< Null when it passes.
        // Compared just for cases with a message, so the passing ones can leave the default.
        const char* field = "xm";
    };
    // Gives the node the same text as the box, so the "typed over" rule is met and only the level
    // of the place is tested.
    const auto origin = [](qint64 key, const QString& text) {
        return [=](Entries& e) { e["dq_syd"] = tree(text, key, text); };
    };
    // The order of the checks matters for the last case: sex comes before e-mail, so its message
    // wins. The check digit is asked for at 18 characters: the first 17 digits of the valid number
    // give a weighted sum of 163, and 163 mod 11 = 9 calls for a final 3, so the 4 is wrong.
    // Numbers of 15 and 17 characters pass, 19 do not. A place in the home province must be at
    // least a city: 420000 fails, 420100 passes, and 430000 passes as another province.
    const Case cases[]{
        {"valid", [](Entries&) {}, nullptr},
        {"blank name", [](Entries& e) { e["xm"] = typed(" \r\n "); }, "姓名不能为空！", "xm"},
        {"name with blanks", [](Entries& e) { e["xm"] = typed(" 林 小\r\n雨"); }, nullptr},
        {"no identity", [](Entries& e) { e["sfz_h"] = typed("  "); }, "身份证不能为空！", "sfz_h"},
        {"15 characters", [](Entries& e) { e["sfz_h"] = typed("42011104031512X"); }, nullptr},
        {"17 characters", [](Entries& e) { e["sfz_h"] = typed("42011120040315123"); }, nullptr},
        {"wrong check", [](Entries& e) { e["sfz_h"] = typed("420111200403151234"); }, "身份证号码错误！",
         "sfz_h"},
        {"19 characters", [](Entries& e) { e["sfz_h"] = typed("4201112004031512331"); }, "身份证号码错误！",
         "sfz_h"},
        {"no training mode", [](Entries& e) { e["pyfs_h"] = {}; }, "培养方式不能为空！", "pyfs_h"},
        {"no graduation", [](Entries& e) { e["byzk_h"] = {}; }, "毕业状况不能为空！", "byzk_h"},
        {"no sex", [](Entries& e) { e["xb"] = {}; }, "请选择性别！", "xb"},
        {"no nation", [](Entries& e) { e["mz_h"] = {}; }, "民族不能为空！", "mz_h"},
        {"no origin text", [](Entries& e) { at(e, "dq_syd").text = " "; }, "生源地不能为空！", "dq_syd"},
        {"no origin node", [](Entries& e) { at(e, "dq_syd").value = {}; }, "生源地不能为空！", "dq_syd"},
        {"origin typed over", [](Entries& e) { at(e, "dq_syd").text = "湖北省武汉"; },
         "请从列表中选择生源地！", "dq_syd"},
        {"home province", origin(420000, "湖北省"), "本省生源学生生源地必须选择到市一级！", "dq_syd"},
        {"home city", origin(420100, "湖北省武汉市"), nullptr},
        {"other province", origin(430000, "湖南省"), nullptr},
        {"no major node", [](Entries& e) { at(e, "yxzy_h1").value = {}; }, "专业不能为空！", "yxzy_h1"},
        {"no major text", [](Entries& e) { at(e, "yxzy_h1").text = ""; }, "专业不能为空！", "yxzy_h1"},
        {"no normal school", [](Entries& e) { e["sfs"] = {}; }, "请选择是否师范毕业生！", "sfs"},
        {"no outstanding", [](Entries& e) { e["yxbys"] = {}; }, "请选择是否优秀毕业生！", "yxbys"},
        {"no political", [](Entries& e) { e["zzmm_h"] = {}; }, "政治面貌不能为空！", "zzmm_h"},
        {"short year", [](Entries& e) { e["rxnfmc"] = typed("202"); }, "入学年份请输全年份！", "rxnfmc"},
        {"year with a letter", [](Entries& e) { e["rxnfmc"] = typed("20a2"); }, "入学年份请输入数字！",
         "rxnfmc"},
        {"no number", [](Entries& e) { e["xh"] = typed(" "); }, "学号不能为空！", "xh"},
        {"no address", [](Entries& e) { e["jtlxdz"] = typed(""); }, "家庭通信地址不能为空！", "jtlxdz"},
        {"no phone", [](Entries& e) { e["jtlxdh"] = typed(""); }, "联系电话不能为空！", "jtlxdh"},
        {"no postcode", [](Entries& e) { e["jtyzbm"] = typed(""); }, "家庭邮政编码不能为空！", "jtyzbm"},
        {"no ticket", [](Entries& e) { e["zkz_h"] = typed(""); }, "准考证号不能为空！", "zkz_h"},
        {"language without level", [](Entries& e) { e["wyyz_h"] = picked("1", "英语"); }, "请选择外语水平！",
         "wysp_h"},
        {"no mobile", [](Entries& e) { e["mobile"] = typed(" "); }, "请输入移动电话！", "mobile"},
        {"ten digits", [](Entries& e) { e["mobile"] = typed("1390000111"); }, "移动电话必须是11位！",
         "mobile"},
        {"mobile with a letter", [](Entries& e) { e["mobile"] = typed("1390000111a"); },
         "移动电话必须是数字！", "mobile"},
        {"no e-mail", [](Entries& e) { e["email"] = typed(" "); }, "请输入电子邮箱！", "email"},
        {"qq with a letter", [](Entries& e) { e["qq"] = typed("12a"); }, "QQ必须是数字！", "qq"},
        {"two faults", [](Entries& e) { e["xb"] = {}, e["email"] = typed(""); }, "请选择性别！", "xb"},
    };
    for (const Case& each : cases) {
        // A fresh copy for each case, so that no change leaks into the next one.
        Entries entry = validEntry();
        each.change(entry);
        const std::optional<FieldFault> fault = firstFault(entry, kHubei);
        if (!each.message) {
            // The message is read only when the expectation fails, and then there is a fault to
            // read it from.
            EXPECT_FALSE(fault) << each.what << ": " << fault->message.toStdString();
        } else {
            // Must be an assertion that stops the test, because the next lines read the fault.
            ASSERT_TRUE(fault) << each.what;
            EXPECT_EQ(fault->message, each.message) << each.what;
            EXPECT_EQ(fault->field, each.field) << each.what;
        }
    }
}

TEST(StudentLocks, FollowTheArchiveStateAndThePrintedCertificate)
{
    // The fields that a lock may keep out of the request, and whether each was sent.
    const QStringList guarded{"xm", "byzk_h",  "pyfs_h",   "sfs",    "sfz_h",
                              "xb", "yxzy_h1", "yxzy_nf1", "dq_syd", "zkz_h"};
    struct Case
    {
        RecordState state;
        // Whether these groups of boxes are fixed: identity stands for Reviewed, IdentityCard and
        // Ticket together, originAndMajor for Certificate.
        bool identity, sex, originAndMajor;
        // The box that gets the focus is one that is still open: the name, then the sex once the
        // name is fixed, then the nation once the sex is fixed too.
        const char* focus;
        QStringList sent;
    };
    const QStringList all = guarded;
    // State 10 fixes the name and the identity number, yet the number is still sent and the name
    // is not; at state 20 the number and the sex are left out as well. The ticket number is sent
    // in all six cases, even where its box is fixed. A record whose major is not editable loses
    // origin, major and year, whatever its state.
    const Case cases[]{
        {{.isNew = true}, false, false, false, "xm", all},
        {{.isNew = false, .archiveState = 1}, false, false, false, "xm", all},
        {{.isNew = false, .archiveState = 10},
         true,
         false,
         false,
         "xb",
         {"sfz_h", "xb", "yxzy_h1", "yxzy_nf1", "dq_syd", "zkz_h"}},
        {{.isNew = false, .archiveState = 20},
         true,
         true,
         false,
         "mz_h",
         {"yxzy_h1", "yxzy_nf1", "dq_syd", "zkz_h"}},
        {{.isNew = false, .archiveState = 0, .majorEditable = false},
         false,
         false,
         true,
         "xm",
         {"xm", "byzk_h", "pyfs_h", "sfs", "sfz_h", "xb", "zkz_h"}},
        {{.isNew = false, .archiveState = 34, .majorEditable = false}, true, true, true, "mz_h", {"zkz_h"}},
    };
    for (const Case& each : cases) {
        const FieldLocks locks = locksOf(each.state);
        // True when all the named groups are fixed, so an expected false says merely that at least
        // one of them is open.
        const auto fixes = [&](std::initializer_list<int> groups) {
            return std::ranges::all_of(groups, [&](int group) { return locks.fixed.contains(group); });
        };
        const QString what = concat(each.state.isNew ? "new " : "state ", each.state.archiveState,
                                    each.state.majorEditable ? "" : " printed");
        EXPECT_EQ(fixes({Reviewed, IdentityCard, Ticket}), each.identity) << what.toStdString();
        EXPECT_EQ(fixes({Sex}), each.sex) << what.toStdString();
        EXPECT_EQ(fixes({Certificate}), each.originAndMajor) << what.toStdString();
        EXPECT_EQ(locks.focus, each.focus) << what.toStdString();

        // The cases are constant, and the request also needs a year and a key, so both are set on
        // a copy.
        RecordState state = each.state;
        state.year = 2026;
        state.key = 77;
        QStringList names;
        for (const auto& [name, value] : studentRequest(validEntry(), state))
            names.append(name);
        QStringList sent;
        for (const QString& field : guarded) {
            if (names.contains(field))
                sent.append(field);
        }
        EXPECT_EQ(sent, each.sent) << what.toStdString();
        // A full request has 42 fields; each guarded one left out takes one away, and an existing
        // record adds its key. State 10 sends 6 of the 10 guarded fields: 42-4+1=39. State 34
        // sends one: 42-9+1=34. A field added to the request changes the 42.
        EXPECT_EQ(names.size(), 42 - (guarded.size() - each.sent.size()) + (state.isNew ? 0 : 1))
            << what.toStdString();
        // The key of an existing record goes last, after the fields of a new one.
        EXPECT_EQ(names.last(), state.isNew ? "knslb_h" : "xsda_h") << what.toStdString();
    }
}

TEST(StudentRequest, WritesNoneAsTheServerReadsIt)
{
    Entries entry = validEntry();
    entry["qq"] = typed("  ");
    entry["yxpy"] = typed("\r\n");
    entry["zxcdrzw"] = typed(" 班长 ");
    // A text without a selected node: the major is sent as -1, but its year still goes out as
    // 2026, because the year follows the text.
    entry["yxzy_h2"] = tree("日语", -1, {});
    entry["kzfield7"] = typed("只读");
    const QStringList lines = studentRequest(entry, {.year = 2026}).lines();
    // "None" has three forms: nothing after the equals sign for qq, a single blank for the comment
    // and the kzfield boxes, and -1 for choices. The entry year 2022 also becomes the date
    // 2022-09-01 in rxsj.
    for (const char* line : {"qq=", "yxpy= ", "zxcdrzw=班长", "wyyz_h=-1", "wysp_h=-1", "yxzy_h2=-1",
                             "yxzy_nf2=2026", "jsjsp_h=-1", "yxbj_h=-1", "kzfield7=只读",
                             "kzfield8= ", "rxsj=2022-09-01 00:00:00", "xb=2", "sfs=0", "yxbys=1"})
        EXPECT_TRUE(lines.contains(line)) << line;

    // The opposite case, a selected node with a blank text: now both the major and its year are
    // -1, so a node alone does not count as a choice.
    entry["yxzy_h2"] = tree(" ", 135, "汉语言文学");
    entry["wyyz_h"] = picked("2", "日语");
    entry["wysp_h"] = picked("4", "日语二级");
    const QStringList second = studentRequest(entry, {.year = 2026}).lines();
    for (const char* line : {"yxzy_h2=-1", "yxzy_nf2=-1", "wyyz_h=2", "wysp_h=4"})
        EXPECT_TRUE(second.contains(line)) << line;
}

using StudentColumnWidths = test::ClientTest;

TEST_F(StudentColumnWidths, TheEditorsTakeNoMoreThanTheirColumnsHold)
{
    // Yields the fields whose editor takes more than its column in p_pq can hold; the list must be
    // empty.
    EXPECT_EQ(beyondColumns(studentFields(), "p_pq"), test::Texts{});
}

} // namespace
} // namespace kovra::students
