#pragma once

#include <QVariant>

#include <optional>

namespace kovra::pub {

/// A short reply: a return code, and perhaps messages.
class ValueList
{
public:
    explicit ValueList(QVariantList values = {})
        : values_(std::move(values))
    {}

    /// An int, double, QDateTime or QString. Invalid when it is missing or did not convert.
    QVariant value(int index = 0) const { return values_.value(index); }
    QString text(int index = 0) const;
    /// Throws when the value is no integer: an empty reply must not pass for the code 0.
    int code(int index = 0) const;

private:
    QVariantList values_;
};

/// The first `count` values of a reply; nothing when it is a table stream.
std::optional<ValueList> parseResponse(QByteArrayView reply, int count);
/// One value, from the texts before and after the "=" of its line.
QVariant parseLine(const QString& type, const QString& text);

} // namespace kovra::pub
