#pragma once

#include "framework/connection/request.h"

#include <array>
#include <optional>

/// The review of a résumé's three sections, over plain values.
namespace kovra::resumes {

/// A section's review state as the résumé stores it, in text: empty while it is not filled in, "0" waiting,
/// "10" passed, "20" passed and submitted again, "-1" failed.
using SectionState = QString;

enum Section { SchoolRecord, Practice, Languages };
inline constexpr int kSections = 3;
/// The résumé's column of each section's state, which the panel's label is named for too.
inline constexpr std::array<const char*, kSections> kStateFields{"ZXQK_SH", "SJJL_SH", "YYNL_SH"};

/// The text of the student list's state column: the member account's `active`, the résumé's `active`
/// and the three section states.
QString listStateText(const QString& member, const QString& resume,
                      const std::array<SectionState, kSections>& states);

/// How a section shows when its résumé is loaded.
struct SectionLook
{
    /// Nothing leaves the label's text as it was.
    std::optional<QString> label;
    bool tickable = false;
};
/// `hasPractice` whether the résumé has at least one practice record, which only the practice section asks.
SectionLook sectionLook(Section section, const SectionState& state, bool hasPractice);

enum class Decision { Pass, Fail };

struct SectionChoice
{
    SectionState state;
    bool ticked = false;
};

struct ReviewRequest
{
    pub::RequestFields fields;
    /// The sections whose state the request decides, which alone change on success.
    QList<Section> decided;
};

/// The fields of "xshy/shjl", in their order.
ReviewRequest reviewRequest(Decision decision, const QString& resume,
                            const std::array<SectionChoice, kSections>& sections, bool opinionTicked,
                            const QString& opinion, const QString& storedOpinion);

/// The state that a decision gives a section.
SectionState decidedState(Decision decision);
/// A section's label after a decision on the résumé. Nothing leaves it as it was.
std::optional<QString> labelAfter(Decision decision, const SectionState& state);

QString languageName(int code);
QString languageLevel(int code);
QString englishGrade(int code);

} // namespace kovra::resumes
