#pragma once

class QWidget;

namespace kovra::unemployed {

/// The follow-up of the working year's graduates who have no job yet.
QWidget* newFollowUpForm();

} // namespace kovra::unemployed
