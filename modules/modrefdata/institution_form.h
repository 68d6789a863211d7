#pragma once

class QWidget;

namespace kovra::refdata {

/// The institution's own record, and the contacts that its students see.
QWidget* newInstitutionForm();

} // namespace kovra::refdata
