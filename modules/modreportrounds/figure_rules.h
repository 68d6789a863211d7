#pragma once

#include "framework/connection/request.h"
#include "modules/modreportrounds/round.h"
#include "platform/data/row_set.h"

namespace kovra::rounds {

/// The values of the fields f1, f2, ... in order.
using Figures = QList<int>;
inline constexpr int kInstitutionFigures = 6;
inline constexpr int kMajorFigures = 7;

/// "f1" for 0.
QString figureField(int index);
QStringList figureTexts(const Row& row, int count);
FieldValues figureValues(const QStringList& texts);
/// A text that is no whole number is an Error.
int toFigure(const QString& text);

struct Refusal
{
    QString message;
    int figure = 0; ///< The index of the one to correct.
};

/// `previous` is the institution's row of the previous round, if there is one.
std::optional<Refusal> checkInstitution(const Figures& figures, const RowSet& previous);

/// The rules for the figures of majors.
struct MajorRules
{
    /// `major` is a row of the user's majors; `rows` are this round's.
    std::optional<Refusal> checkTyped(const Figures& figures, const Row& major, const RowSet& rows) const;
    /// The same, with the previous round binding also a major that has no row yet; the message is the
    /// error list's line of the reason.
    std::optional<Refusal> checkImported(const Figures& figures, const QString& majorKey,
                                         const RowSet& majors, const RowSet& rows) const;
    std::optional<Refusal> checkSubmission(const RowSet& rows) const;
    /// Only the top user may change or send a row that has passed.
    bool isLocked(const Row& row) const { return !isTopUser && row.integer("shzt") == kPassed; }

    bool isTopUser = false;
    RowSet previous; ///< The major rows of the previous round.
};

pub::RequestFields institutionRequest(const Round& round, const QStringList& figures);
pub::RequestFields majorsRequest(const Round& round, const RowSet& rows);
/// `current` gives the round and the year.
pub::RequestFields reviewRequest(const Row& current, const RowSet& ticked, int state);

} // namespace kovra::rounds
