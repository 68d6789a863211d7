/*
 * Declares the form's factory; a forward-declared QWidget is enough for callers.
 */
#pragma once

class QWidget;

namespace kovra::sample {

QWidget* newClassesForm();

} // namespace kovra::sample
