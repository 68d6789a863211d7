#include "modules/modreportrounds/figure_rules.h"

#include "platform/data/error.h"
#include "platform/data/text.h"

namespace kovra::rounds {
namespace {

constexpr int kFiguresSent = 10; // Those that nobody enters go as 0.
const QString kAlreadyPassed = "该专业已上报审核通过！";

const char* const kInstitutionFloors[kInstitutionFigures]{
    "举办大型校园招聘会次数不能小于上次上报数（", "大型校园招聘会单位数量不能小于上次上报数（",
    "大型校园招聘会岗位数量不能小于上次上报数（", "举办用人单位校园宣讲会次数不能小于上次上报数（",
    "用人单位校园宣讲会单位数量小于上次上报数（", "用人单位校园宣讲会岗位数量不能小于上次上报数（",
};

enum Figure { Demand, Signed, Studying, Prospective, SelfEmployed, InDifficulty, FamilyInDifficulty };

/// A typed figure "must not" exceed its limit; of an imported one we say that it does.
struct Wording
{
    QString below;
    QString above;
};
const Wording kTyped{"不能小于", "不能大于"};
const Wording kImported{"小于", "大于"};

std::optional<Refusal> checkDemand(int demand, const std::optional<Row>& previous, const Wording& wording)
{
    if (!previous || demand >= previous->integer("f1"))
        return std::nullopt;
    return Refusal{
        concat("用人单位需求总数", wording.below, "上次上报人数（", previous->integer("f1"), "）！"), Demand};
}

std::optional<Refusal> checkMajor(const Figures& figures, const Row& major,
                                  const std::optional<Row>& previous, const Wording& wording)
{
    if (const auto refusal = checkDemand(figures[Demand], previous, wording))
        return refusal;

    const int graduates = major.integer("byrs");
    const QString aboveGraduates = wording.above + "该专业毕业人数！";
    const std::pair<Figure, const char*> headcounts[]{{Signed, "已签约人数"},
                                                      {Studying, "升学或出国人数"},
                                                      {Prospective, "有意向单位人数"},
                                                      {SelfEmployed, "自主创业人数"},
                                                      {InDifficulty, "就业困难人数"}};
    for (const auto& [figure, name] : headcounts) {
        if (figures[figure] > graduates)
            return Refusal{name + aboveGraduates, figure};
    }
    if (figures[FamilyInDifficulty] > figures[InDifficulty])
        return Refusal{"家庭困难人数" + wording.above + "就业困难人数！", FamilyInDifficulty};
    if (qint64(figures[Signed]) + figures[Studying] + figures[Prospective] + figures[SelfEmployed]
        > graduates)
        return Refusal{"已签约人数、升学或出国人数、有意向单位人数、自主创业人数之和" + aboveGraduates,
                       Signed};
    return std::nullopt;
}

} // namespace

QString figureField(int index)
{
    return concat("f", index + 1);
}

QStringList figureTexts(const Row& row, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(row.text(figureField(i)));
    return texts;
}

FieldValues figureValues(const QStringList& texts)
{
    FieldValues values;
    for (int i = 0; i < texts.size(); ++i)
        values.append({figureField(i), trim(texts[i])});
    return values;
}

int toFigure(const QString& text)
{
    const auto number = toInteger(trim(text));
    if (!number || !std::in_range<int>(*number))
        throw Error(isBlank(text) ? "数据不能为空，没有时请填0！" : concat("“", text, "”不是有效的整数！"));
    return int(*number);
}

std::optional<Refusal> checkInstitution(const Figures& figures, const RowSet& previous)
{
    for (int i = 0; i < kInstitutionFigures && !previous.isEmpty(); ++i) {
        if (const int floor = previous[0].integer(figureField(i)); figures[i] < floor)
            return Refusal{concat(kInstitutionFloors[i], floor, "）！"), i};
    }
    return std::nullopt;
}

std::optional<Refusal> MajorRules::checkTyped(const Figures& figures, const Row& major,
                                              const RowSet& rows) const
{
    const QString key = major.text("yxzy_h");
    const auto row = rows.find("yxzy_h", key);
    if (row && isLocked(*row))
        return Refusal{kAlreadyPassed};
    return checkMajor(figures, major, row ? previous.find("yxzy_h", key) : std::nullopt, kTyped);
}

std::optional<Refusal> MajorRules::checkImported(const Figures& figures, const QString& majorKey,
                                                 const RowSet& majors, const RowSet& rows) const
{
    if (const auto row = rows.find("yxzy_h", majorKey); row && isLocked(*row))
        return Refusal{kAlreadyPassed};
    const auto major = majors.find("yxzy_h", majorKey);
    if (!major)
        return Refusal{"无此专业！"};
    return checkMajor(figures, *major, previous.find("yxzy_h", majorKey), kImported);
}

std::optional<Refusal> MajorRules::checkSubmission(const RowSet& rows) const
{
    for (const Row& row : rows) {
        if (const auto refusal =
                checkDemand(row.integer("f1"), previous.find("yxzy_h", row.text("yxzy_h")), kTyped))
            return Refusal{row.text("yxzy_mc") + "专业的" + refusal->message};
    }
    return std::nullopt;
}

pub::RequestFields institutionRequest(const Round& round, const QStringList& figures)
{
    pub::RequestFields request{
        {"sbsj_h", round.RoundKey}, {"yxzy_hCnt", 1}, {"yxzy_h0", 0}, {"yxzy_nf", round.RoundYear}};
    for (int i = 0; i < kFiguresSent; ++i) {
        request.addCount(figureField(i), 1);
        request.addItem(figureField(i), 0, figures.value(i, "0"));
    }
    return request;
}

pub::RequestFields majorsRequest(const Round& round, const RowSet& rows)
{
    pub::RequestFields request{{"sbsj_h", round.RoundKey}, {"yxzy_nf", round.RoundYear}};
    for (int index = 0; index < rows.size(); ++index) {
        request.addItem("yxzy_h", index, rows[index].text("yxzy_h"));
        const QStringList figures = figureTexts(rows[index], kMajorFigures);
        for (int i = 0; i < kFiguresSent; ++i)
            request.addItem(figureField(i), index, figures.value(i, "0"));
    }
    request.addCount("yxzy_h", rows.size());
    for (int i = 0; i < kFiguresSent; ++i)
        request.addCount(figureField(i), rows.size());
    return request;
}

pub::RequestFields reviewRequest(const Row& current, const RowSet& ticked, int state)
{
    pub::RequestFields request{{"sbsj_h", current.text("sbsj_h")}, {"yxzy_nf", current.text("yxzy_nf")}};
    for (int index = 0; index < ticked.size(); ++index) {
        request.addItem("yxzy_h", index, ticked[index].text("yxzy_h"));
        request.addItem("shzt", index, state);
    }
    request.addCount("yxzy_h", ticked.size());
    request.addCount("shzt", ticked.size());
    return request;
}

} // namespace kovra::rounds
