#pragma once

class QWidget;

namespace kovra::assessstats {

QWidget* newResultsForm();
QWidget* newUsageForm();

} // namespace kovra::assessstats
