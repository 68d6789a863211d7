#pragma once

#include "platform/data/text.h"

namespace kovra {

/// An INI file in GBK, held in memory. Saving keeps every line that was not written to, so several
/// screens can share one file.
class IniFile
{
public:
    /// A missing file reads as empty; one that cannot be read is an Error.
    explicit IniFile(QString path, Qt::CaseSensitivity names = Qt::CaseInsensitive);

    bool hasSection(const QString& section) const { return findSection(section) >= 0; }
    bool contains(const QString& section, const QString& key) const { return findKey(section, key) >= 0; }
    QString text(const QString& section, const QString& key, const QString& fallback = {}) const;
    int integer(const QString& section, const QString& key, int fallback = 0) const;

    /// Line breaks, which the format cannot hold, become blanks.
    void set(const QString& section, const QString& key, const Text& value);
    void removeSection(const QString& section);
    void removeKeys(const QString& section, const QString& beginning);

    /// Replaces the file atomically, creating its folder if need be.
    void save() const;

private:
    qsizetype findSection(const QString& section) const;
    qsizetype endOfSection(qsizetype header) const;
    qsizetype findKey(const QString& section, const QString& key) const;

    QString path_;
    Qt::CaseSensitivity names_;
    QStringList lines_;
};

} // namespace kovra
