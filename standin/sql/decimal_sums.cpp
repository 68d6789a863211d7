#include "standin/sql/database.h"
#include "standin/sql/dialect.h"

#include "platform/data/text.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace kovra::standin {
namespace {

// Wide enough for a sum of 15 digits at any of the scales that a sum needs.
__extension__ typedef __int128 Units;

constexpr int kMostScale = 36;

/// 10 to the power of `exponent`, for exponents up to kMostScale.
Units powerOfTen(int exponent)
{
    Units power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

/// A number as units of 10^-scale.
struct Decimal
{
    Units units;
    int scale;
};

/// A number as the server holds it: a whole one exactly, a fraction to the 15 digits of decimal().
std::optional<Decimal> decimalOf(const QVariant& number)
{
    if (number.typeId() != QMetaType::Double)
        return Decimal{number.toLongLong(), 0};
    if (!std::isfinite(number.toDouble()))
        return std::nullopt;
    const QString digits = QString::number(decimal(number.toDouble()), 'e', 14);
    // d.dddddddddddddde±x: fifteen digits, the point after the first.
    const qsizetype exponentAt = digits.indexOf(u'e');
    const bool isNegative = digits.startsWith(u'-');
    const QString mantissa = digits.first(exponentAt).remove(u'-').remove(u'.');
    int scale = int(mantissa.size()) - 1 - digits.sliced(exponentAt + 1).toInt();
    Units units = mantissa.toLongLong();
    for (; scale > 0 && units % 10 == 0; --scale)
        units /= 10;
    if (scale > kMostScale || scale < -kMostScale + 15)
        return std::nullopt;
    if (scale < 0) {
        units *= powerOfTen(-scale);
        scale = 0;
    }
    return Decimal{isNegative ? -units : units, scale};
}

/// What sum() and avg() hold between rows; all zero before the first.
struct Sum
{
    Decimal total;
    double approximate; ///< The same sum in binary, for one whose decimal is out of range.
    bool isApproximate;
    bool hasFraction; ///< Some value was no integer: the sum is no integer either.
    qint64 count;

    void add(const QVariant& number, int sign)
    {
        count += sign;
        approximate += sign * number.toDouble();
        hasFraction = hasFraction || number.typeId() == QMetaType::Double;
        const std::optional<Decimal> value = decimalOf(number);
        if (isApproximate || !value) {
            isApproximate = true;
            return;
        }
        Units units = value->units * sign;
        const int scale = std::max(total.scale, value->scale);
        isApproximate = __builtin_mul_overflow(total.units, powerOfTen(scale - total.scale), &total.units)
                        || __builtin_mul_overflow(units, powerOfTen(scale - value->scale), &units)
                        || __builtin_add_overflow(total.units, units, &total.units);
        total.scale = scale;
    }

    /// The sum as an integer where every value was one and it fits, else as a double.
    QVariant value() const
    {
        if (isApproximate)
            return approximate;
        if (!hasFraction && total.units >= std::numeric_limits<qint64>::min()
            && total.units <= std::numeric_limits<qint64>::max())
            return qint64(total.units);
        const Units whole = total.units / powerOfTen(total.scale);
        const Units fraction = total.units % powerOfTen(total.scale);
        const auto digits = [](Units units) {
            QString text;
            for (units = units < 0 ? -units : units; text.isEmpty() || units > 0; units /= 10)
                text.prepend(QChar(u'0' + int(units % 10)));
            return text;
        };
        const QString text = concat(total.units < 0 ? "-" : "", digits(whole), ".",
                                    digits(fraction).rightJustified(std::max(total.scale, 1), u'0'));
        return decimal(text.toDouble());
    }
};
static_assert(std::is_trivially_copyable_v<Sum>);

/// The sum held between rows, copied out and back: SQLite aligns what it holds for a function to 8 bytes,
/// less than the units need.
std::optional<Sum> heldSum(sqlite3_context* call)
{
    const void* held = sqlite3_aggregate_context(call, 0);
    if (!held)
        return std::nullopt;
    Sum sum;
    std::memcpy(&sum, held, sizeof(Sum));
    return sum;
}

/// The row's number, added to the sum or, leaving a window's frame, taken from it. Fails the statement on a
/// text that is no number, as the server's conversion does.
template <int sign>
void step(sqlite3_context* call, int, sqlite3_value** values)
{
    try {
        const std::optional<QVariant> number = numberArgument(values[0]);
        void* held = sqlite3_aggregate_context(call, sizeof(Sum));
        if (!held)
            return sqlite3_result_error_nomem(call);
        if (!number)
            return;
        Sum sum;
        std::memcpy(&sum, held, sizeof(Sum));
        sum.add(*number, sign);
        std::memcpy(held, &sum, sizeof(Sum));
    } catch (const SqlError& refused) {
        const QByteArray message = refused.message().toUtf8();
        sqlite3_result_error(call, message.constData(), int(message.size()));
    }
}

void setNumber(sqlite3_context* call, const QVariant& number)
{
    if (number.typeId() == QMetaType::LongLong)
        sqlite3_result_int64(call, number.toLongLong());
    else
        sqlite3_result_double(call, number.toDouble());
}

/// Null for no number, as the server's sum of no rows is.
void sum(sqlite3_context* call)
{
    if (const std::optional<Sum> held = heldSum(call); held && held->count > 0)
        setNumber(call, held->value());
}

void average(sqlite3_context* call)
{
    if (const std::optional<Sum> held = heldSum(call); held && held->count > 0)
        sqlite3_result_double(call, decimal(held->value().toDouble() / double(held->count)));
}

} // namespace

void installDecimalSums(sqlite3* db)
{
    const std::pair<const char*, void (*)(sqlite3_context*)> functions[]{{"sum", sum}, {"avg", average}};
    for (const auto& [name, result] : functions)
        sqlite3_create_window_function(db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, step<1>,
                                       result, result, step<-1>, nullptr);
}

} // namespace kovra::standin
