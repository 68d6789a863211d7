#include "platform/data/ini_file.h"

#include "platform/data/files.h"

#include <QDir>
#include <QFileInfo>

namespace kovra {
namespace {

bool isHeader(const QString& line)
{
    const QString text = trim(line);
    return text.startsWith('[') && text.endsWith(']');
}

QString oneLine(QString text)
{
    return text.replace('\r', ' ').replace('\n', ' ');
}

} // namespace

IniFile::IniFile(QString path, Qt::CaseSensitivity names)
    : path_(std::move(path))
    , names_(names)
    , lines_(QFileInfo::exists(path_) ? readLines(path_) : QStringList())
{}

QString IniFile::text(const QString& section, const QString& key, const QString& fallback) const
{
    const qsizetype line = findKey(section, key);
    return line < 0 ? fallback : trim(lines_[line].section('=', 1));
}

int IniFile::integer(const QString& section, const QString& key, int fallback) const
{
    return int(toInteger(text(section, key)).value_or(fallback));
}

void IniFile::set(const QString& section, const QString& key, const Text& value)
{
    const QString entry = oneLine(key + '=' + value.toString());
    if (const qsizetype line = findKey(section, key); line >= 0) {
        lines_[line] = entry;
    } else if (const qsizetype header = findSection(section); header >= 0) {
        qsizetype end = endOfSection(header);
        while (isBlank(lines_[end - 1]))
            --end;
        lines_.insert(end, entry);
    } else {
        if (!lines_.isEmpty() && !isBlank(lines_.last()))
            lines_.append(QString());
        lines_ << '[' + oneLine(section) + ']' << entry;
    }
}

void IniFile::removeSection(const QString& section)
{
    if (const qsizetype header = findSection(section); header >= 0)
        lines_.remove(header, endOfSection(header) - header);
}

void IniFile::removeKeys(const QString& section, const QString& beginning)
{
    const qsizetype header = findSection(section);
    for (qsizetype line = header < 0 ? header : endOfSection(header) - 1; line > header; --line) {
        if (trim(lines_[line]).startsWith(beginning, names_))
            lines_.removeAt(line);
    }
}

void IniFile::save() const
{
    QFileInfo(path_).dir().mkpath(".");
    writeLines(path_, lines_);
}

qsizetype IniFile::findSection(const QString& section) const
{
    const QString header = '[' + section + ']';
    for (qsizetype line = 0; line < lines_.size(); ++line) {
        if (trim(lines_[line]).compare(header, names_) == 0)
            return line;
    }
    return -1;
}

qsizetype IniFile::endOfSection(qsizetype header) const
{
    return std::find_if(lines_.begin() + header + 1, lines_.end(), isHeader) - lines_.begin();
}

qsizetype IniFile::findKey(const QString& section, const QString& key) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return -1;
    for (qsizetype line = header + 1, end = endOfSection(header); line < end; ++line) {
        const qsizetype equals = lines_[line].indexOf('=');
        if (equals >= 0 && trim(lines_[line].first(equals)).compare(key, names_) == 0)
            return line;
    }
    return -1;
}

} // namespace kovra
