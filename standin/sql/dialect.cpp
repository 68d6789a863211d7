#include "standin/sql/dialect.h"

#include "standin/password.h"
#include "standin/sql/database.h"
#include "standin/sql/formats.h"

#include <QHash>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cmath>

namespace kovra::standin {
namespace {

/// Arguments and results are texts, an empty one being null, or whole numbers.
using Function = QVariant (*)(const QStringList&);

/// Functions of the values as SQLite holds them, which fail the statement by throwing SqlError.
using Conversion = QVariant (*)(sqlite3_value** values, int count, const Database& clock);

QStringList textsOf(int count, sqlite3_value** values);
void setResult(sqlite3_context* call, const QVariant& result);

/// A whole number as an integer, as the server's numbers print without a point.
QVariant numberOf(double value)
{
    const bool isWhole = std::trunc(value) == value && std::abs(value) < 9e15;
    return isWhole ? QVariant(qint64(value)) : QVariant(value);
}

/// to_char of a number, a moment or a text: a moment is a text that reads as one, a text that reads as a
/// number is one. A format is read as the value's kind has it, and one of the other kind fails.
QVariant toChar(sqlite3_value** values, int count, const Database&)
{
    const QString text = textsOf(1, values)[0];
    if (text.isEmpty())
        return {};
    if (count < 2)
        return text;
    const QString format = textsOf(2, values)[1];
    if (format.isEmpty())
        return {};
    const bool isText = sqlite3_value_type(values[0]) == SQLITE_TEXT;
    if (const QDateTime moment = isText ? parseDateTime(text) : QDateTime(); moment.isValid())
        return dateText(moment, format);
    return numberText(numberArgument(values[0])->toDouble(), format);
}

QVariant toDate(sqlite3_value** values, int, const Database& clock)
{
    const QStringList a = textsOf(2, values);
    return a[0].isEmpty() || a[1].isEmpty() ? QVariant() : dateOf(a[0], a[1], clock.today());
}

/// mod(m, n): m less the multiple of n toward zero, with the sign of m; m itself where n is 0.
QVariant mod(sqlite3_value** values, int, const Database&)
{
    const std::optional<QVariant> m = numberArgument(values[0]);
    const std::optional<QVariant> n = numberArgument(values[1]);
    if (!m || !n)
        return {};
    if (m->typeId() == QMetaType::LongLong && n->typeId() == QMetaType::LongLong) {
        const qint64 divisor = n->toLongLong();
        return divisor == 0 ? *m : divisor == -1 ? qint64(0) : m->toLongLong() % divisor;
    }
    const double divisor = n->toDouble();
    return divisor == 0 ? *m : numberOf(decimal(std::fmod(m->toDouble(), divisor)));
}

/// substr(text, start[, length]): a start of 0 is 1, a negative one counts from the end; what is left of
/// the text, or a length below 1, is null.
QVariant substr(sqlite3_value** values, int count, const Database&)
{
    const QString text = textsOf(1, values)[0];
    const std::optional<QVariant> start = numberArgument(values[1]);
    const std::optional<QVariant> length =
        count > 2 ? numberArgument(values[2]) : QVariant(qint64(text.size()));
    if (text.isEmpty() || !start || !length)
        return {};
    qint64 first = qint64(std::trunc(start->toDouble()));
    const double wanted = std::trunc(length->toDouble());
    if (first < 0)
        first += text.size() + 1;
    else if (first == 0)
        first = 1;
    if (wanted < 1 || first < 1 || first > text.size())
        return {};
    return text.sliced(first - 1).first(qint64(std::min<double>(wanted, double(text.size() - first + 1))));
}

/// trunc(x) and trunc(x, n): toward zero, to n decimals; a negative n clears digits before the point.
QVariant trunc(const QStringList& a)
{
    if (a.value(0).isEmpty() || (a.size() > 1 && a[1].isEmpty()))
        return {};
    const double scale = std::pow(10.0, a.value(1).toInt());
    return numberOf(std::trunc(decimal(a[0].toDouble() * scale)) / scale);
}

/// A number written as text; null for an empty one. One that is no number fails the statement.
QVariant toNumber(sqlite3_value** values, int, const Database&)
{
    const std::optional<QVariant> number = numberArgument(values[0]);
    if (!number)
        return {};
    return number->typeId() == QMetaType::Double ? numberOf(number->toDouble()) : *number;
}

/// The divisor of "/" as it is, failing the statement where it is zero or, as a text, no number.
void divisor(sqlite3_context* call, int, sqlite3_value** values)
{
    const int type = sqlite3_value_type(values[0]);
    if (type == SQLITE_NULL)
        return;
    double value = sqlite3_value_double(values[0]);
    if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
        const std::optional<QVariant> number = numberIn(textsOf(1, values)[0]);
        if (!number) {
            sqlite3_result_error(call, "ORA-01722: invalid number", -1);
            return;
        }
        value = number->toDouble();
    }
    if (value == 0)
        sqlite3_result_error(call, "ORA-01476: divisor is equal to zero", -1);
    else
        sqlite3_result_value(call, values[0]);
}

/// Whether a text matches a pattern; null where either is null.
QVariant regexpLike(const QStringList& a)
{
    if (a[0].isEmpty() || a[1].isEmpty())
        return {};
    static thread_local QHash<QString, QRegularExpression> patterns;
    auto known = patterns.find(a[1]);
    if (known == patterns.end())
        known = patterns.insert(a[1], QRegularExpression(a[1]));
    return qint64(known->match(a[0]).hasMatch());
}

/// The digits of a whole number in base 2.
QVariant toBin(const QStringList& a)
{
    return a[0].isEmpty() ? QVariant() : QString::number(a[0].toLongLong(), 2);
}

QVariant lpad(const QStringList& a)
{
    const QString fill = a.value(2).isEmpty() ? " " : a[2];
    return a.value(0).isEmpty() ? QString()
                                : a[0].rightJustified(qBound(0, a.value(1).toInt(), 4000), fill[0], true);
}

QVariant bitAnd(const QStringList& a)
{
    return a.contains(QString()) ? QVariant() : a[0].toLongLong() & a[1].toLongLong();
}

QVariant concatenate(const QStringList& a)
{
    return a[0] + a[1];
}

QStringList textsOf(int count, sqlite3_value** values)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<sqlite3_value, void (*)(sqlite3_value*)> copy(sqlite3_value_dup(values[i]),
                                                                            sqlite3_value_free);
        if (sqlite3_value_type(copy.get()) == SQLITE_FLOAT)
            texts.append(QString::number(sqlite3_value_double(copy.get()), 'g', 15));
        else
            texts.append(reinterpret_cast<const char*>(sqlite3_value_text(copy.get())));
    }
    return texts;
}

void setResult(sqlite3_context* call, const QVariant& result)
{
    if (result.typeId() == QMetaType::LongLong)
        sqlite3_result_int64(call, result.toLongLong());
    else if (result.typeId() == QMetaType::Double)
        sqlite3_result_double(call, result.toDouble());
    else if (const QByteArray text = result.toString().toUtf8(); !text.isEmpty())
        sqlite3_result_text(call, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

template <Function function>
void adapt(sqlite3_context* call, int count, sqlite3_value** values)
{
    setResult(call, function(textsOf(count, values)));
}

template <Conversion function>
void convert(sqlite3_context* call, int count, sqlite3_value** values)
{
    try {
        setResult(call, function(values, count, *static_cast<const Database*>(sqlite3_user_data(call))));
    } catch (const SqlError& refused) {
        const QByteArray message = refused.message().toUtf8();
        sqlite3_result_error(call, message.constData(), int(message.size()));
    }
}

/// Compares texts, since parameters arrive as texts whatever they stand for.
void decode(sqlite3_context* call, int count, sqlite3_value** values)
{
    const QStringList texts = textsOf(count, values);
    int i = 1;
    while (i + 1 < count && texts[i] != texts[0])
        i += 2;
    if (i < count)
        sqlite3_result_value(call, values[std::min(i + 1, count - 1)]);
}

void nvl(sqlite3_context* call, int, sqlite3_value** values)
{
    sqlite3_result_value(call, values[textsOf(1, values)[0].isEmpty() ? 1 : 0]);
}

void sysdate(sqlite3_context* call, int, sqlite3_value**)
{
    setResult(call, static_cast<const Database*>(sqlite3_user_data(call))->now().toString(kDateTimeFormat));
}

int comparePasswords(void*, int hashSize, const void* hash, int typedSize, const void* typed)
{
    return passwordMatches(QString::fromUtf8(static_cast<const char*>(typed), typedSize),
                           QString::fromUtf8(static_cast<const char*>(hash), hashSize))
               ? 0
               : 1;
}

} // namespace

double decimal(double value)
{
    return QString::number(value, 'g', 15).toDouble();
}

std::optional<QVariant> numberArgument(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    default:
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)));
        if (text.isEmpty())
            return std::nullopt;
        if (std::optional<QVariant> number = numberIn(text))
            return number;
        throw SqlError("ORA-01722: invalid number");
    }
}

void installDialect(sqlite3* db, const Database& clock)
{
    constexpr int any = -1;
    const std::tuple<const char*, int, void (*)(sqlite3_context*, int, sqlite3_value**)> functions[]{
        {"decode", any, decode},
        {"nvl", 2, nvl},
        {"to_char", any, convert<toChar>},
        {"to_date", 2, convert<toDate>},
        {"lpad", any, adapt<lpad>},
        {"mod", 2, convert<mod>},
        {"substr", 2, convert<substr>},
        {"substr", 3, convert<substr>},
        {"bitand", 2, adapt<bitAnd>},
        {"concat", 2, adapt<concatenate>},
        {"sysdate", 0, sysdate},
        {"trunc", any, adapt<trunc>},
        {"to_bin", 1, adapt<toBin>},
        {"to_number", 1, convert<toNumber>},
        {"number__", 1, convert<toNumber>},
        {"divisor__", 1, divisor},
        {"regexp_like", 2, adapt<regexpLike>},
    };
    for (const auto& [name, arguments, function] : functions)
        sqlite3_create_function(db, name, arguments, SQLITE_UTF8, const_cast<Database*>(&clock), function,
                                nullptr, nullptr);
    installDecimalSums(db);
    sqlite3_create_collation(db, "password", SQLITE_UTF8, nullptr, comparePasswords);
    sqlite3_create_collation(db, "gbk", SQLITE_UTF8, nullptr, compareAsGbk);
    sqlite3_exec(
        db,
        "pragma case_sensitive_like=on; create temp table dual(dummy varchar(1)); insert into dual values('X')",
        nullptr, nullptr, nullptr);
}

QString toSqlite(const QString& sql)
{
    static const QRegularExpression emptyList(R"('[^']*'(*SKIP)(*FAIL)|\bin\s*\(\s*\))",
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bareWord(R"('[^']*'(*SKIP)(*FAIL)|\bsysdate\b(?!\s*\())",
                                             QRegularExpression::CaseInsensitiveOption);
    // SQLite takes "in ()" for an empty set; the real server's database refuses it.
    if (sql.contains(emptyList))
        throw SqlError("missing expression: an empty list in ()");
    return withServerOrder(QString(sql).replace(bareWord, "sysdate()"));
}

} // namespace kovra::standin
