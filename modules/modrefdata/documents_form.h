#pragma once

class QWidget;

namespace kovra::refdata {

/// The documents that the centre has sent to the institution.
QWidget* newDocumentsForm();

} // namespace kovra::refdata
