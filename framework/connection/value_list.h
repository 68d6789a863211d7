#pragma once

#include <QVariant>

#include <optional>

namespace kovra::pub {

/// A short reply: a return code, and perhaps messages.
class ValueList
{
public:
    /// `received` holds the values' texts as they came.
    explicit ValueList(QVariantList values = {}, QStringList received = {})
        : values_(std::move(values))
        , received_(std::move(received))
    {}

    /// An int, double, QDateTime or QString. Invalid when it is missing or did not convert.
    QVariant value(int index = 0) const { return values_.value(index); }
    QString text(int index = 0) const;
    /// text(), or the text that came when the value did not convert: "9999999999" of an Integer.
    QString textAsSent(int index = 0) const;
    /// Throws when the value is no integer: an empty reply must not pass for the code 0.
    int code(int index = 0) const;

private:
    QVariantList values_;
    QStringList received_;
};

/// The first `count` values of a reply; nothing when it is a table stream.
std::optional<ValueList> parseResponse(QByteArrayView reply, int count);
/// One value, from the texts before and after the "=" of its line.
QVariant parseLine(const QString& type, const QString& text);

} // namespace kovra::pub
