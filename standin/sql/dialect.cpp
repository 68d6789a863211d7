#include "standin/sql/dialect.h"

#include "standin/password.h"
#include "standin/sql/database.h"

#include <QHash>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cmath>

namespace kovra::standin {
namespace {

/// Arguments and results are texts, an empty one being null, or whole numbers.
using Function = QVariant (*)(const QStringList&);

QStringList textsOf(int count, sqlite3_value** values);
void setResult(sqlite3_context* call, const QVariant& result);

QString qtDateFormat(const QString& format)
{
    return format.toLower().replace("hh24", "HH").replace("mm", "MM").replace("mi", "mm");
}

/// A whole number as an integer, as the server's numbers print without a point.
QVariant numberOf(double value)
{
    const bool isWhole = std::trunc(value) == value && std::abs(value) < 9e15;
    return isWhole ? QVariant(qint64(value)) : QVariant(value);
}

/// `value` to 15 significant digits, so that 0.58 * 100 is 58 and not 57.999…, as in decimal arithmetic.
double decimal(double value)
{
    return QString::number(value, 'g', 15).toDouble();
}

/// A number format of digits such as "fm9999999990.00": no leading blanks after "fm", at least as many
/// digits before the point as there are from its first 0, and exactly as many after it as it shows.
QVariant numberText(const QString& text, QString format)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    const bool isFillMode = format.startsWith("fm", Qt::CaseInsensitive);
    if (isFillMode)
        format = format.sliced(2);
    const qsizetype point = format.indexOf('.');
    const QString whole = point < 0 ? format : format.first(point);
    const int decimals = point < 0 ? 0 : int(format.size() - point - 1);
    const qsizetype firstZero = whole.indexOf('0');
    const qsizetype leastDigits = firstZero < 0 ? 0 : whole.size() - firstZero;

    const double scaled = std::round(decimal(std::abs(value) * std::pow(10.0, decimals)));
    QString digits = QString::number(scaled, 'f', 0).rightJustified(decimals + 1, '0');
    QString integer = digits.first(digits.size() - decimals);
    if (integer == "0" && leastDigits == 0)
        integer.clear();
    integer = integer.rightJustified(leastDigits, '0');
    QString result = (value < 0 && scaled != 0 ? "-" : "") + integer;
    if (point >= 0)
        result += "." + digits.last(decimals);
    if (!isNumber || integer.size() > whole.size())
        return QString(format.size() + 1, '#');
    return isFillMode ? result : result.rightJustified(format.size() + 1);
}

QVariant toChar(const QStringList& a)
{
    static const QRegularExpression numberFormat(R"(\A(fm)?[09]*(\.[09]*)?\z)",
                                                 QRegularExpression::CaseInsensitiveOption);
    if (a.size() > 1 && !a[0].isEmpty() && numberFormat.match(a[1]).hasMatch())
        return numberText(a[0], a[1]);
    const QDateTime moment = parseDateTime(a.value(0));
    return a.size() > 1 && moment.isValid() ? moment.toString(qtDateFormat(a[1])) : a.value(0);
}

/// trunc(x) and trunc(x, n): toward zero, to n decimals; a negative n clears digits before the point.
QVariant trunc(const QStringList& a)
{
    if (a.value(0).isEmpty() || (a.size() > 1 && a[1].isEmpty()))
        return {};
    const double scale = std::pow(10.0, a.value(1).toInt());
    return numberOf(std::trunc(decimal(a[0].toDouble() * scale)) / scale);
}

/// A text that the server's to_number reads: digits with a sign, a point and an exponent, blanks around.
std::optional<double> numberIn(const QString& text)
{
    static const QRegularExpression number(R"(\A\s*[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?\s*\z)",
                                           QRegularExpression::CaseInsensitiveOption);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return text.trimmed().toDouble();
}

/// A number written as text; null for an empty one. One that is no number fails the statement.
void toNumber(sqlite3_context* call, int, sqlite3_value** values)
{
    const QString text = textsOf(1, values)[0];
    if (text.isEmpty())
        return;
    if (const std::optional<double> value = numberIn(text))
        setResult(call, numberOf(*value));
    else
        sqlite3_result_error(call, "ORA-01722: invalid number", -1);
}

/// The divisor of "/" as it is, failing the statement where it is zero or, as a text, no number.
void divisor(sqlite3_context* call, int, sqlite3_value** values)
{
    const int type = sqlite3_value_type(values[0]);
    if (type == SQLITE_NULL)
        return;
    double value = sqlite3_value_double(values[0]);
    if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
        const std::optional<double> number = numberIn(textsOf(1, values)[0]);
        if (!number) {
            sqlite3_result_error(call, "ORA-01722: invalid number", -1);
            return;
        }
        value = *number;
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

QVariant toDate(const QStringList& a)
{
    const QDateTime moment = parseDateTime(a[0]);
    return (moment.isValid() ? moment : QDateTime::fromString(a[0], qtDateFormat(a[1])))
        .toString(kDateTimeFormat);
}

QVariant lpad(const QStringList& a)
{
    const QString fill = a.value(2).isEmpty() ? " " : a[2];
    return a.value(0).isEmpty() ? QString()
                                : a[0].rightJustified(qBound(0, a.value(1).toInt(), 4000), fill[0], true);
}

QVariant mod(const QStringList& a)
{
    const qint64 divisor = a[1].toLongLong();
    return a.contains(QString()) ? QVariant() : divisor > 0 ? a[0].toLongLong() % divisor : a[0].toLongLong();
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

void installDialect(sqlite3* db, const Database& clock)
{
    constexpr int any = -1;
    const std::tuple<const char*, int, void (*)(sqlite3_context*, int, sqlite3_value**)> functions[]{
        {"decode", any, decode},         {"nvl", 2, nvl},
        {"to_char", any, adapt<toChar>}, {"to_date", 2, adapt<toDate>},
        {"lpad", any, adapt<lpad>},      {"mod", 2, adapt<mod>},
        {"bitand", 2, adapt<bitAnd>},    {"concat", 2, adapt<concatenate>},
        {"sysdate", 0, sysdate},         {"trunc", any, adapt<trunc>},
        {"to_bin", 1, adapt<toBin>},     {"to_number", 1, toNumber},
        {"divisor__", 1, divisor},       {"regexp_like", 2, adapt<regexpLike>},
    };
    for (const auto& [name, arguments, function] : functions)
        sqlite3_create_function(db, name, arguments, SQLITE_UTF8, const_cast<Database*>(&clock), function,
                                nullptr, nullptr);
    sqlite3_create_collation(db, "password", SQLITE_UTF8, nullptr, comparePasswords);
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
    return QString(sql).replace(bareWord, "sysdate()");
}

} // namespace kovra::standin
