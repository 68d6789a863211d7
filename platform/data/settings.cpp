/*
 * Looks settings up through a new IniFile each time, handing it the setting's fallback.
 */
#include "platform/data/settings.h"

#include "platform/data/files.h"
#include "platform/data/ini_file.h"

namespace kovra {

QString Setting::text() const
{
    return IniFile(settingsFile()).text(section, key, fallback);
}

QString settingsFile()
{
    return programFolder() + "Fendrel.ini";
}

} // namespace kovra
