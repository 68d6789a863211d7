#pragma once

#include <QString>

namespace kovra {

/// One entry of Fendrel.ini in the program folder. Declare it beside the code that reads it, and
/// list it in the README.
struct Setting
{
    const char* section;
    const char* key;
    const char* fallback = "";

    QString text() const;
    int integer() const { return text().toInt(); }
};

QString settingsFile();

} // namespace kovra
