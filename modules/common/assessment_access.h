#pragma once

#include <QString>

// The right of an institution to the forms of its online assessment centre.
namespace kovra {

/// What the access check of an assessment form found.
struct AssessmentAccess
{
    enum class Outcome {
        Granted,
        Refused,     ///< The key could not be read, or the institution has no centre: said, nothing to load.
        QueryFailed, ///< Said; some forms close for it.
    };

    Outcome outcome = Outcome::Refused;
    QString institution; ///< The centre's key, when granted.

    bool granted() const { return outcome == Outcome::Granted; }
};

/// Run first by every assessment form of the institution. A centre found once is remembered in the context
/// as `cp_yx` until logout, and later checks, of any package, trust it without asking the server. Every
/// failure is shown before it returns. A failure to remember the centre is shown as "获取缓存失败！" only
/// with `reportRememberFailure`, and then refuses.
AssessmentAccess CheckAssessmentAccess(bool reportRememberFailure = false);

} // namespace kovra
