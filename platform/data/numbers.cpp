#include "platform/data/numbers.h"

#include "platform/data/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace kovra {
namespace {

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

/// The digits of a decimal spelling with a point or an exponent, as a whole number, if they make one.
std::optional<qint64> exactWhole(QByteArrayView text)
{
    const char* next = text.begin();
    const char* end = text.end();
    const bool isNegative = next != end && *next == '-';
    next += next != end && (*next == '-' || *next == '+');

    QByteArray digits; // Without leading zeros.
    qint64 scale = 0;  // The power of ten that the digits stand at.
    bool hasDigits = false;
    for (bool isFraction = false; next != end; ++next) {
        if (*next == '.' && !isFraction) {
            isFraction = true;
            continue;
        }
        if (!isDigit(*next))
            break;
        hasDigits = true;
        if (!digits.isEmpty() || *next != '0')
            digits += *next;
        scale -= isFraction;
    }
    if (!hasDigits)
        return std::nullopt;
    if (next != end && (*next == 'e' || *next == 'E')) {
        ++next;
        const bool isNegativeExponent = next != end && *next == '-';
        next += next != end && (*next == '-' || *next == '+');
        if (next == end)
            return std::nullopt;
        qint64 exponent = 0;
        for (; next != end && isDigit(*next); ++next)
            exponent = std::min<qint64>(exponent * 10 + (*next - '0'), 1'000'000); // Far beyond any digits.
        scale += isNegativeExponent ? -exponent : exponent;
    }
    if (next != end)
        return std::nullopt;
    if (digits.isEmpty())
        return 0;

    // Zeros after the point stand for nothing; any other digit there is a fraction.
    for (; scale < 0; ++scale) {
        if (!digits.endsWith('0'))
            return std::nullopt;
        digits.chop(1);
    }
    if (digits.size() + scale > 19)
        return std::nullopt;
    digits += QByteArray(qsizetype(scale), '0');
    quint64 magnitude = 0;
    for (const char digit : digits)
        magnitude = magnitude * 10 + quint64(digit - '0');
    constexpr quint64 kLargest = quint64(std::numeric_limits<qint64>::max());
    if (magnitude > kLargest + isNegative)
        return std::nullopt;
    return isNegative ? qint64(0 - magnitude) : qint64(magnitude);
}

} // namespace

std::optional<qint64> wholeNumber(QByteArrayView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    qint64 whole = 0;
    if (const auto [end, error] = std::from_chars(text.begin(), text.end(), whole);
        error == std::errc() && end == text.end())
        return whole;
    return exactWhole(text);
}

std::optional<int> integerNumber(QByteArrayView text)
{
    const std::optional<qint64> whole = wholeNumber(text);
    return whole && std::in_range<int>(*whole) ? std::optional(int(*whole)) : std::nullopt;
}

std::optional<double> realNumber(QByteArrayView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0.0;
    // Only a decimal spelling: the library would take "inf", "nan" and hexadecimal as well.
    if (!std::ranges::all_of(text, [](char byte) {
            return isDigit(byte) || std::string_view("+-.eE").find(byte) != std::string_view::npos;
        }))
        return std::nullopt;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QString unreadableNumber(const QString& what, const QString& text)
{
    return concat(what, "“", text, "”超出范围或不是数字！");
}

QString unreadableField(const QString& field, const QString& text)
{
    return unreadableNumber(concat("字段“", field, "”的值"), text);
}

} // namespace kovra
