#pragma once

class QWidget;

namespace kovra::centre {

/// "Tkovra_center_xszg_xszlForm": the centre's list of the student records of its institutions.
QWidget* newCentreList();

} // namespace kovra::centre
