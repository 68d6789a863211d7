#pragma once

class QWidget;

namespace kovra::stats {

/// The employment-rate statistics in eight groupings.
QWidget* newRateForm();

} // namespace kovra::stats
