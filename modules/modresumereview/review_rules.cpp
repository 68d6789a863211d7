/*
 * Holds the decisions of the résumé review as plain functions that touch neither the server nor a
 * widget. They turn stored state codes into words and ticks, build the fields of a review request
 * and say which label follows a decision. The panel calls sectionLook when it shows a résumé,
 * reviewRequest when the user decides and labelAfter once the server has accepted; listStateText
 * serves the student list. All of them read the section codes alike: empty or 0 undecided, 10
 * passed, 20 submitted again, -1 failed.
 */
#include "modules/modresumereview/review_rules.h"

namespace kovra::resumes {
namespace {

// An unknown code gives an empty string, which labelAfter uses to recognise it.
QString wordOf(int code, std::initializer_list<std::pair<int, const char*>> words)
{
    for (const auto& [key, word] : words)
        if (key == code)
            return word;
    return {};
}

/// A section that the reviewer may decide on.
bool isOpen(const SectionState& state)
{
    // "10" and "-1" are closed: a decided section can't be decided again until its state changes
    // to "20" or back to undecided.
    return state.isEmpty() || state == "0" || state == "20";
}

} // namespace

QString listStateText(const QString& member, const QString& resume,
                      const std::array<SectionState, kSections>& states)
{
    std::array<QString, kSections> read;
    // An empty state is read as "0", so an untouched section counts as waiting.
    for (int i = 0; i < kSections; ++i)
        read[i] = states[i].isEmpty() ? "0" : states[i];
    const auto any = [&](const char* value) { return std::ranges::count(read, QString(value)) > 0; };
    const auto all = [&](const char* value) { return std::ranges::count(read, QString(value)) == kSections; };
    // The last rule that holds decides.
    QString text;
    // The order of the tests is the rule. Member "1", résumé "1" and states "10", "", "10" read as
    // 10, 0, 10, so any("0") holds and the text is "等待审核". With three times "10" only "已通过"
    // applies. A member other than "1" keeps the empty text.
    if (member == "1" && resume == "0" && !any("10"))
        text = "已激活（已创建简历未完整）";
    if (member == "1" && resume.isEmpty())
        text = "已激活（未创建简历）";
    if (member == "1" && resume == "1" && any("0"))
        text = "等待审核";
    if (member == "1" && all("10"))
        text = "已通过";
    if (member == "1" && all("-1"))
        text = "不通过";
    return text;
}

SectionLook sectionLook(Section section, const SectionState& state, bool hasPractice)
{
    if (state.isEmpty())
        return {"未填写", false};
    // A practice section can be "0" without a single record. Then there is nothing to judge, so it
    // is shown as not filled in and can't be ticked.
    if (state == "0") {
        if (section == Practice && !hasPractice)
            return {"未填写", false};
        return {"等待审核", true};
    }
    if (state == "10")
        return {"审核通过", false};
    if (state == "20")
        return {"审核通过再提交", true};
    if (state == "-1")
        return {"不通过", false};
    // Only a state outside the known codes gets here. The practice section then reads as not
    // filled in, while the others return no label and the caller leaves theirs alone.
    if (section == Practice)
        return {"未填写", false};
    return {std::nullopt, false};
}

// Passing sends the unticked sections with their present state, whereas failing sends only what is
// being failed. Take Pass with "0" ticked, "10" unticked and "20" unticked: the fields carry 10,
// 10 and 20, and only the first section is in `decided`. A section that is ticked but closed is
// not sent at all.
ReviewRequest reviewRequest(Decision decision, const QString& resume,
                            const std::array<SectionChoice, kSections>& sections, bool opinionTicked,
                            const QString& opinion, const QString& storedOpinion)
{
    ReviewRequest request;
    request.fields.add("xsjl_h", resume);
    for (int i = 0; i < kSections; ++i) {
        const SectionChoice& section = sections[i];
        if (section.ticked && isOpen(section.state)) {
            request.fields.add(kStateFields[i], decidedState(decision));
            request.decided.append(Section(i));
        } else if (!section.ticked && decision == Decision::Pass) {
            request.fields.add(kStateFields[i], section.state);
        }
    }
    // An unticked opinion follows the same pattern: a pass sends the stored text again, a failure
    // leaves the field out.
    if (opinionTicked)
        request.fields.add("shyj", opinion);
    else if (decision == Decision::Pass)
        request.fields.add("shyj", storedOpinion);
    return request;
}

SectionState decidedState(Decision decision)
{
    return decision == Decision::Pass ? "10" : "-1";
}

std::optional<QString> labelAfter(Decision decision, const SectionState& state)
{
    // The empty state is handled first, since toInt would turn it into 0.
    if (state.isEmpty())
        return decision == Decision::Pass ? "无此状态" : "等待审核";
    const QString label =
        wordOf(state.toInt(), {{0, "等待审核"}, {10, "审核通过"}, {20, "审核通过再提交"}, {-1, "不通过"}});
    // toInt also returns 0 for text that is no number, so "abc" would otherwise be labelled
    // "等待审核". The flag catches that, and the empty label catches numbers such as 7 that have no
    // word. In both cases the caller keeps its label.
    bool number = false;
    state.toInt(&number);
    if (!number || label.isEmpty())
        return std::nullopt;
    return label;
}

QString languageName(int code)
{
    // The codes run from 0 to 13 and then jump to 99; those between give an empty string.
    return wordOf(code, {{0, "未填写"},
                         {1, "英语"},
                         {2, "日语"},
                         {3, "法语"},
                         {4, "德语"},
                         {5, "俄语"},
                         {6, "西班牙语"},
                         {7, "韩语"},
                         {8, "阿拉伯语"},
                         {9, "葡萄牙语"},
                         {10, "意大利语"},
                         {11, "普通话"},
                         {12, "粤语"},
                         {13, "上海话"},
                         {99, "其他"}});
}

QString languageLevel(int code)
{
    return wordOf(code, {{0, "未填写"}, {1, "较差"}, {2, "一般"}, {3, "良好"}, {4, "熟练"}, {5, "精通"}});
}

QString englishGrade(int code)
{
    return wordOf(code, {{0, "未填写"},
                         {1, "大学英语四级"},
                         {2, "大学英语六级"},
                         {3, "专业四级"},
                         {4, "专业八级"},
                         {5, "其它"}});
}

} // namespace kovra::resumes
