#pragma once

class QWidget;

namespace kovra::assess {

QWidget* newCardForm();

} // namespace kovra::assess
