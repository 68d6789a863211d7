/*
 * Declares a factory that returns the agreement management form as a plain QWidget.
 */
#pragma once

class QWidget;

namespace kovra::agreements {

QWidget* newManagementForm();

} // namespace kovra::agreements
