#pragma once

class QWidget;

namespace kovra::plan {

/// Where the employment office reports plans to the centre, and reviews those of its departments.
QWidget* newOfficeForm();

} // namespace kovra::plan
