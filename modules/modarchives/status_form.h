#pragma once

class QWidget;

namespace kovra::archives {

/// Where the archives of a year's graduates stand, with the receivers' sign-off pictures.
QWidget* newStatusForm();

} // namespace kovra::archives
