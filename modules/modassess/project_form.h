/*
 * Lets other code create the project form without seeing its class.
 */
#pragma once

class QWidget;

namespace kovra::assess {

QWidget* newProjectForm();

} // namespace kovra::assess
