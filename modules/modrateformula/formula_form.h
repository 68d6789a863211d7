#pragma once

class QWidget;

namespace kovra::rateformula {

/// The managing authority's employment-rate formula, shown and not changed.
QWidget* newFormulaForm();

} // namespace kovra::rateformula
