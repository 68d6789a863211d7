#pragma once

class QWidget;

namespace kovra::centre {

/// "Tkovra_center_xszg_cxForm": reviewed graduates of the authority's institutions, found by what is typed.
QWidget* newGraduateQuery();

} // namespace kovra::centre
