#pragma once

#include <QVariant>

#include <optional>

namespace kovra::pub {

/// A short reply: a return code, and perhaps messages.
class ValueList
{
public:
    /// `received` holds the values' texts as they came, `faults` why a number among them did not convert.
    explicit ValueList(QVariantList values = {}, QStringList received = {}, QStringList faults = {})
        : values_(std::move(values))
        , received_(std::move(received))
        , faults_(std::move(faults))
    {}

    /// An int, double, QDateTime or QString. Invalid when it is missing or did not convert.
    QVariant value(int index = 0) const { return values_.value(index); }
    QString text(int index = 0) const;
    /// text(), or the text that came when the value did not convert: "9999999999" of an Integer.
    QString textAsSent(int index = 0) const;
    /// Why a number that came did not convert, naming it: "返回值“4294967296”超出范围或不是数字！".
    /// Empty when it converted, or when no number came.
    QString fault(int index = 0) const { return faults_.value(index); }
    /// Throws when the value is no integer of 32 bits: an empty reply must not pass for the code 0, nor
    /// a number beyond 32 bits for another one. A number that did not convert is told by fault().
    int code(int index = 0) const;

private:
    QVariantList values_;
    QStringList received_;
    QStringList faults_;
};

/// The first `count` values of a reply; nothing when it is a table stream.
std::optional<ValueList> parseResponse(QByteArrayView reply, int count);
/// One value, from the texts before and after the "=" of its line. An `Integer` is read as the rows of a
/// table read one (numbers.h), and must fit in 32 bits.
QVariant parseLine(const QString& type, const QString& text);

} // namespace kovra::pub
