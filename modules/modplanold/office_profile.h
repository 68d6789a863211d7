#pragma once

class QWidget;

namespace kovra::planold {

/// The earlier generation's plan reporting, for the employment office.
QWidget* newOfficeForm();

} // namespace kovra::planold
