#pragma once

class QWidget;

namespace kovra::refdata {

/// The institution's classes by graduation year; those of the working year can be changed.
QWidget* newClassesForm();

} // namespace kovra::refdata
