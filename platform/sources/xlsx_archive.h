#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

struct zip;

namespace kovra::sources {

/// An XML start tag. Its name comes without the namespace prefix.
struct XmlElement
{
    std::string_view name;
    const char** attributes;

    /// An attribute's value in UTF-8; empty when it is missing.
    std::string_view operator[](const char* attribute) const;
    int integer(const char* attribute, int fallback = 0) const;
    /// Also finds an attribute that has a namespace prefix.
    QString text(const char* attribute) const;
};

/// The zip archive of XML parts that an .xlsx workbook is.
class XlsxArchive
{
public:
    using OnStart = std::function<void(const XmlElement&)>;
    /// `text` is what stood since the last start tag, in UTF-8.
    using OnEnd = std::function<void(std::string_view name, std::string_view text)>;

    explicit XlsxArchive(QByteArray file);
    /// Reads the archive where it lies, rather than in memory.
    static XlsxArchive inFile(const QString& path);

    /// Some programs write the names with "\\"; these have "/".
    QStringList parts() const;
    /// Hands a part over piece by piece, so that no declared size is ever allocated.
    void inflate(const QString& part, const std::function<void(QByteArrayView)>& take) const;
    void parse(const QString& part, const OnStart& onStart, const OnEnd& onEnd = {}) const;
    /// What the directory says the part holds, inflated.
    qint64 size(const QString& part) const;
    /// The part's first `size` bytes, or all of a shorter part.
    QByteArray beginning(const QString& part, qsizetype size) const;

private:
    XlsxArchive(QByteArray file, zip* archive);

    static QString partName(const char* entry);
    std::optional<quint64> entryOf(const QString& part) const;

    QByteArray file_;
    std::unique_ptr<zip, void (*)(zip*)> zip_;
};

} // namespace kovra::sources
