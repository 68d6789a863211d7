/*
 * Declares the factory for the statistics form, handed out as a plain QWidget.
 */
#pragma once

class QWidget;

namespace kovra::psytest {

QWidget* newStatisticsForm();

} // namespace kovra::psytest
