#pragma once

class QWidget;

namespace kovra::assess {

QWidget* newSiteForm();

} // namespace kovra::assess
