/*
 * Declares a factory that hands out a form as a plain QWidget, hiding its class.
 */
#pragma once

class QWidget;

namespace kovra::agreements {

QWidget* newIssueForm();

} // namespace kovra::agreements
