#pragma once

#include "framework/connection/request.h"
#include "platform/data/row_set.h"

#include <optional>

/// The applications not to take part in employment, and the freelance and not-yet-employed declarations:
/// their words, the stage in which they are handed in, and the replies of the hand-in.
namespace kovra::optout {

/// "学生申请", "中心审核", "中心同意", "中心不同意"; other states as they stand.
QString stateName(const QString& sqzt);
/// The kinds of both forms; other kinds as nothing.
QString kindName(const QString& pqlx);
/// The sub-kinds of going abroad; others as nothing.
QString abroadKindName(const QString& cgZl);
/// The sub-kinds of the freelance and not-yet-employed declarations, as the grid shows them.
QString freelanceKindName(const QString& cgZl);

/// The plan-stage and adjustment-stage digits of the managing authority's work stage in base 2.
struct StageDigits
{
    QString plan;
    QString adjustment;
};
StageDigits stageDigitsOf(const QString& baseTwo);
/// Whether applications may be handed in now. Digits that could not be read do not block.
bool mayHandIn(const StageDigits& digits);
inline constexpr char kOutOfStage[] = "现在不处于上报就业方案或者调整就业方案阶段，不能提交！";

/// "cgsq_hCnt", then each key.
pub::RequestFields handInFields(const QStringList& keys);

/// What the reply of a hand-in says.
struct HandInOutcome
{
    enum class Kind { Failed, SomeRefused, AllTaken } kind;
    QString headline;
    QString detail;
};
/// How a hand-in words its outcome: that of the ticked applications, or that of the current one.
struct HandInWords
{
    QString failed;
    QString someTaken; ///< Followed by the number taken.
    QString allTaken;
};
inline const HandInWords kBatchWords{"提交失败！", "提交成功", "提交成功！"};
inline const HandInWords kSingleWords{"提交审核失败！", "提交审核成功", "提交审核成功！"};
/// The pieces of the refusals end each with "|"; a last piece without it is a refusal as well. A negative
/// code is given the shared text.
HandInOutcome handInOutcome(const HandInWords& words, int accepted, const QString& refusals,
                            const QString& codeText);

/// The kind of the ticked applications to print, or the warning when they are of several kinds or none.
struct PrintChoice
{
    std::optional<int> kind;
    QString warning;
};
PrintChoice printChoiceOf(const QList<int>& tickedKinds);

/// The further study that a student of the education level `bxcc_h` goes on to.
QString studyType(int bxccH);
/// The rows to print, with the study type added as `SXLX`.
RowSet printRows(const RowSet& rows);

} // namespace kovra::optout
