#include "modules/modreportrounds/figure_rules.h"

#include "platform/data/error.h"
#include "platform/data/text.h"

namespace kovra::rounds {
namespace {

constexpr int kFiguresSent = 10; // Those that nobody enters go as 0.

const char* const kInstitutionFloors[kInstitutionFigures]{
    "举办大型校园招聘会次数不能小于上次上报数（", "大型校园招聘会单位数量不能小于上次上报数（",
    "大型校园招聘会岗位数量不能小于上次上报数（", "举办用人单位校园宣讲会次数不能小于上次上报数（",
    "用人单位校园宣讲会单位数量小于上次上报数（", "用人单位校园宣讲会岗位数量不能小于上次上报数（",
};

enum Figure { Demand, Signed, Studying, Prospective, SelfEmployed, InDifficulty, FamilyInDifficulty };

/// A typed figure "must not" exceed its limit; of an imported one the error list says that it does.
enum Source { Typed, Imported };
using Wordings = std::array<QString, 2>;

const Wordings kAlreadyPassed{"该专业已上报审核通过！", "错误原因：该专业已上报审核通过！"};
const QString kNoSuchMajor = "错误原因：无此专业！";
const Wordings kDemandFell{"用人单位需求总数不能小于上次上报人数（",
                           "错误原因：用人单位需求总数小于上次上报人数（"};

/// Checked in this order once the demand has passed; `graduates` is the major's count.
struct HeadcountCheck
{
    bool (*refuses)(const Figures& figures, int graduates);
    Wordings message;
    Figure focus;
};
const HeadcountCheck kHeadcountChecks[]{
    {[](const Figures& f, int graduates) { return graduates < f[Signed]; },
     {"已签约人数不能大于该专业毕业人数！", "错误原因：已签约人数大于该专业毕业人数！"},
     Signed},
    {[](const Figures& f, int graduates) { return graduates < f[Studying]; },
     {"升学或出国人数不能大于该专业毕业人数！", "错误原因：升学或出国人数大于该专业毕业人数！"},
     Studying},
    {[](const Figures& f, int graduates) { return graduates < f[Prospective]; },
     {"有意向单位人数不能大于该专业毕业人数！", "错误原因：有意向单位人数大于该专业毕业人数！"},
     Prospective},
    {[](const Figures& f, int graduates) { return graduates < f[SelfEmployed]; },
     {"自主创业人数不能大于该专业毕业人数！", "错误原因：自主创业人数大于该专业毕业人数！"},
     SelfEmployed},
    {[](const Figures& f, int graduates) { return graduates < f[InDifficulty]; },
     {"就业困难人数不能大于该专业毕业人数！", "错误原因：就业困难人数大于该专业毕业人数！"},
     InDifficulty},
    {[](const Figures& f, int) { return f[InDifficulty] < f[FamilyInDifficulty]; },
     {"家庭困难人数不能大于就业困难人数！", "错误原因：家庭困难人数大于就业困难人数！"},
     FamilyInDifficulty},
    {[](const Figures& f, int graduates) {
         return graduates < qint64(f[Signed]) + f[Studying] + f[Prospective] + f[SelfEmployed];
     },
     {"已签约人数、升学或出国人数、有意向单位人数、自主创业人数之和不能大于该专业毕业人数！",
      "错误原因：已签约人数、升学或出国人数、有意向单位人数、自主创业人数之和大于该专业毕业人数！"},
     Signed},
};

std::optional<Refusal> checkDemand(int demand, const std::optional<Row>& previous, const QString& wording)
{
    if (!previous || demand >= previous->integer("f1"))
        return std::nullopt;
    return Refusal{concat(wording, previous->integer("f1"), "）！"), Demand};
}

std::optional<Refusal> checkMajor(const Figures& figures, const Row& major,
                                  const std::optional<Row>& previous, Source source)
{
    if (const auto refusal = checkDemand(figures[Demand], previous, kDemandFell[source]))
        return refusal;
    const int graduates = major.integer("byrs");
    for (const HeadcountCheck& check : kHeadcountChecks) {
        if (check.refuses(figures, graduates))
            return Refusal{check.message[source], check.focus};
    }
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
        return Refusal{kAlreadyPassed[Typed]};
    return checkMajor(figures, major, row ? previous.find("yxzy_h", key) : std::nullopt, Typed);
}

std::optional<Refusal> MajorRules::checkImported(const Figures& figures, const QString& majorKey,
                                                 const RowSet& majors, const RowSet& rows) const
{
    if (const auto row = rows.find("yxzy_h", majorKey); row && isLocked(*row))
        return Refusal{kAlreadyPassed[Imported]};
    const auto major = majors.find("yxzy_h", majorKey);
    if (!major)
        return Refusal{kNoSuchMajor};
    return checkMajor(figures, *major, previous.find("yxzy_h", majorKey), Imported);
}

std::optional<Refusal> MajorRules::checkSubmission(const RowSet& rows) const
{
    for (const Row& row : rows) {
        if (const auto refusal =
                checkDemand(row.integer("f1"), previous.find("yxzy_h", row.text("yxzy_h")),
                            row.text("yxzy_mc") + "专业的用人单位需求总数不能小于上次上报人数（"))
            return refusal;
    }
    return std::nullopt;
}

pub::RequestFields institutionRequest(const Round& round, const QStringList& figures)
{
    pub::RequestFields request{
        {"sbsj_h", round.key}, {"yxzy_hCnt", 1}, {"yxzy_h0", 0}, {"yxzy_nf", round.year}};
    for (int i = 0; i < kFiguresSent; ++i) {
        request.addCount(figureField(i), 1);
        request.addItem(figureField(i), 0, figures.value(i, "0"));
    }
    return request;
}

pub::RequestFields majorsRequest(const Round& round, const RowSet& rows)
{
    pub::RequestFields request{{"sbsj_h", round.key}, {"yxzy_nf", round.year}};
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
