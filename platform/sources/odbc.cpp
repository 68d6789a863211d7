/*
 * Wraps the ODBC calls in objects that free their handles and turn failures into Error. A
 * Connection owns the environment and the connection handle, and a Statement works on one
 * Connection. A statement either runs a text directly or is prepared once and executed with
 * parameters; results are then read with columns(), fetch() and value(). Results pass through
 * Handle::check(), except where a failure is tolerated. Values travel as fixed structures or as
 * UTF-16 text, converted here to and from QVariant.
 */
#include "platform/sources/odbc.h"

#include "platform/data/error.h"
#include "platform/data/row.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif
#include <sqlext.h>

#include <array>

namespace kovra::sources::odbc {
namespace {

// wide() and textIn() reinterpret Qt's UTF-16 as SQLWCHAR without converting it, which works only
// while both units have the same size.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));
using Buffer = std::array<SQLWCHAR, 1024>;
// One unit less than the buffer, which leaves room for the closing zero.
constexpr SQLSMALLINT kBufferLength = std::tuple_size_v<Buffer> - 1;
constexpr SQLULEN kLoginSeconds = 15;
constexpr qsizetype kLongestShortText = 255;

/// The calls do not write to their texts; they only lack the const.
SQLWCHAR* wide(const QString& text)
{
    // The pointer leads into `text`, which must stay alive and unchanged while the driver uses it.
    return reinterpret_cast<SQLWCHAR*>(const_cast<ushort*>(text.utf16()));
}

QString textIn(const Buffer& buffer, qsizetype length = -1)
{
    // With a length of -1 the text ends at the first zero, so the buffer must hold one.
    return QString(reinterpret_cast<const QChar*>(buffer.data()), length);
}

SQLPOINTER attribute(SQLULEN number)
{
    return reinterpret_cast<SQLPOINTER>(number);
}

DataType typeOf(SQLSMALLINT sqlType)
{
    static const QHash<int, DataType> types{
        {SQL_BIT, DataType::Boolean},
        {SQL_TINYINT, DataType::TinyInt},
        {SQL_SMALLINT, DataType::SmallInt},
        {SQL_INTEGER, DataType::Integer},
        {SQL_BIGINT, DataType::BigInt},
        {SQL_REAL, DataType::Single},
        {SQL_FLOAT, DataType::Double},
        {SQL_DOUBLE, DataType::Double},
        {SQL_NUMERIC, DataType::Numeric},
        {SQL_DECIMAL, DataType::Decimal},
        {SQL_TYPE_DATE, DataType::Date},
        {SQL_TYPE_TIMESTAMP, DataType::Date},
        {SQL_TYPE_TIME, DataType::Time},
        {SQL_LONGVARCHAR, DataType::LongText},
        {SQL_WLONGVARCHAR, DataType::LongText},
        {SQL_BINARY, DataType::Binary},
        {SQL_VARBINARY, DataType::VarBinary},
        {SQL_LONGVARBINARY, DataType::LongVarBinary},
        {SQL_GUID, DataType::Guid},
    };
    // The character types, and others not listed, are read as text.
    return types.value(sqlType, DataType::Text);
}

/// A value as the driver wants it. It must live until the statement has run.
struct Parameter
{
    // The defaults describe a null, sent as a text of unknown content; parameterFor() returns them
    // for an empty QVariant.
    SQLSMALLINT cType = SQL_C_WCHAR;
    SQLSMALLINT sqlType = SQL_WVARCHAR;
    SQLULEN size = 1;
    QByteArray bytes;
    SQLLEN length = SQL_NULL_DATA;
};

template <typename Value>
Parameter fixedParameter(SQLSMALLINT cType, SQLSMALLINT sqlType, SQLULEN size, const Value& value)
{
    // Copies the value into `bytes`, because the driver reads it only when the statement is
    // executed, long after this argument is gone.
    return {cType, sqlType, size, QByteArray(reinterpret_cast<const char*>(&value), sizeof value),
            sizeof value};
}

Parameter momentParameter(QDate date, QTime time)
{
    const auto piece = [](int number) { return SQLUSMALLINT(number); };
    // The fraction is not given and so stays zero: milliseconds are not sent.
    const SQL_TIMESTAMP_STRUCT moment{SQLSMALLINT(date.year()), piece(date.month()),  piece(date.day()),
                                      piece(time.hour()),       piece(time.minute()), piece(time.second())};
    return fixedParameter(SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 19, moment);
}

Parameter parameterFor(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Bool:
        return fixedParameter(SQL_C_BIT, SQL_BIT, 1, SQLCHAR(value.toBool()));
    case QMetaType::Double:
        return fixedParameter(SQL_C_DOUBLE, SQL_DOUBLE, 15, value.toDouble());
    case QMetaType::QDate:
        return momentParameter(value.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        // A bare time needs some day to go with it; this one is day zero of OLE dates.
        return momentParameter(QDate(1899, 12, 30), value.toTime());
    case QMetaType::QDateTime:
        return momentParameter(value.toDate(), value.toTime());
    case QMetaType::Int:
    case QMetaType::LongLong:
        // A larger number, such as 3000000000, leaves the switch and is sent as text.
        if (std::in_range<SQLINTEGER>(value.toLongLong())) // Not every driver binds longer ones.
            return fixedParameter(SQL_C_SLONG, SQL_INTEGER, 10, SQLINTEGER(value.toInt()));
        break;
    }
    const QString text = toText(value);
    // The buffer includes the closing zero, while the length given to the driver does not: "ab"
    // takes 6 bytes and has a length of 4. The column size is at least 1, so that an empty text
    // does not declare a column of no width.
    const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), 2 * text.size() + 2);
    return {SQL_C_WCHAR, SQLSMALLINT(text.size() > kLongestShortText ? SQL_WLONGVARCHAR : SQL_WVARCHAR),
            SQLULEN(std::max<qsizetype>(text.size(), 1)), bytes, 2 * text.size()};
}

} // namespace

Handle::Handle(short kind, const Handle* parent)
    : kind_(kind)
{
    if (!SQL_SUCCEEDED(SQLAllocHandle(kind, parent ? parent->get() : nullptr, &handle_)))
        throw Error("无法使用ODBC！");
}

Handle::~Handle()
{
    SQLFreeHandle(kind_, handle_);
}

void Handle::check(short result) const
{
    // No data is not a failure here; fetch() and text() look at that result themselves. Success
    // with information passes too, which text() needs when a piece has been cut to the buffer.
    if (SQL_SUCCEEDED(result) || result == SQL_NO_DATA)
        return;
    Buffer state{};
    Buffer message{};
    SQLINTEGER code = 0;
    SQLSMALLINT length = 0;
    // Has to follow the failed call directly, since another call on the same handle discards its
    // diagnostics. The buffers start as zeros, so the reason stays empty if nothing is delivered.
    SQLGetDiagRecW(kind_, handle_, 1, state.data(), &code, message.data(), kBufferLength, &length);
    const QString reason = textIn(message).trimmed();
    // IM002 is the driver manager's state for an unknown data source or driver. The quoted words
    // come from unixODBC, when a driver is registered but its library cannot be loaded.
    if (textIn(state) == "IM002" || reason.contains("Can't open lib"))
        throw Error("本机没有所需的ODBC驱动程序或数据源：" + reason);
    throw Error(reason.isEmpty() ? "ODBC调用失败！" : reason);
}

Connection::Connection(const QString& connectionString)
    : environment_(SQL_HANDLE_ENV, nullptr)
{
    // The version must be set before a connection handle can be allocated from the environment,
    // which is why handle_ is created only afterwards.
    environment_.check(SQLSetEnvAttr(environment_.get(), SQL_ATTR_ODBC_VERSION, attribute(SQL_OV_ODBC3), 0));
    handle_ = std::make_unique<Handle>(SQL_HANDLE_DBC, &environment_);
    // Takes effect only if set before connecting. The result is not checked, as a driver without
    // this setting can still connect.
    SQLSetConnectAttrW(handle_->get(), SQL_ATTR_LOGIN_TIMEOUT, attribute(kLoginSeconds), 0);
#ifdef Q_OS_WIN
    handle_->check(SQLDriverConnectW(handle_->get(), nullptr, wide(connectionString), SQL_NTS, nullptr, 0,
                                     nullptr, SQL_DRIVER_NOPROMPT));
#else // Until it is connected, the driver manager drops the high byte of each wide character.
    QByteArray narrow = connectionString.toLocal8Bit();
    handle_->check(SQLDriverConnect(handle_->get(), nullptr, reinterpret_cast<SQLCHAR*>(narrow.data()),
                                    SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
#endif
}

Connection::~Connection()
{
    // A connection must be closed before its handle can be freed, and the members are destroyed
    // only after this body. Statements must be gone by then, because disconnecting also frees
    // their handles.
    SQLDisconnect(handle_->get());
}

QString Connection::quoted(const QString& name) const
{
    Buffer buffer{};
    SQLSMALLINT size = 0;
    // This length counts bytes, not characters, and must be even for the wide call: 1023 - 1 =
    // 1022.
    SQLGetInfoW(handle_->get(), SQL_IDENTIFIER_QUOTE_CHAR, buffer.data(), kBufferLength - 1, &size);
    // A driver without quoted names reports a blank, and a failed call leaves a zero; both fall
    // back to the double quote. The mark is doubled inside the name, so a"b becomes "a""b".
    const QChar mark = buffer[0] > ' ' ? QChar(buffer[0]) : QChar('"');
    return mark + QString(name).replace(mark, QString(2, mark)) + mark;
}

Statement::Statement(const Connection& connection)
    : handle_(SQL_HANDLE_STMT, connection.handle_.get())
{}

void Statement::run(const QString& sql)
{
    handle_.check(SQLExecDirectW(handle_.get(), wide(sql), SQL_NTS));
}

void Statement::listTablesAndViews()
{
    const QString kinds = "TABLE,VIEW";
    // The null arguments put no limit on catalog, schema or name. The answer is an ordinary result
    // set, read with fetch() and value().
    handle_.check(SQLTablesW(handle_.get(), nullptr, 0, nullptr, 0, nullptr, 0, wide(kinds), SQL_NTS));
}

void Statement::prepare(const QString& sql)
{
    handle_.check(SQLPrepareW(handle_.get(), wide(sql), SQL_NTS));
}

void Statement::execute(const QVariantList& parameters)
{
    // The list is complete before the first binding, because the driver keeps the addresses of
    // `bytes` and `length`, and a growing vector would move them. It must also last until
    // SQLExecute() returns; the next execute() binds anew.
    std::vector<Parameter> bound;
    std::ranges::transform(parameters, std::back_inserter(bound), parameterFor);
    SQLUSMALLINT number = 1;
    for (Parameter& parameter : bound) {
        handle_.check(SQLBindParameter(handle_.get(), number++, SQL_PARAM_INPUT, parameter.cType,
                                       parameter.sqlType, parameter.size, 0, parameter.bytes.data(),
                                       parameter.bytes.size(), &parameter.length));
    }
    handle_.check(SQLExecute(handle_.get()));
}

SourceColumns Statement::columns() const
{
    SQLSMALLINT count = 0;
    handle_.check(SQLNumResultCols(handle_.get(), &count));
    SourceColumns columns;
    // ODBC counts columns from 1. A statement without a result set has none, and the list stays
    // empty.
    for (SQLUSMALLINT number = 1; number <= count; ++number) {
        Buffer name{};
        SQLSMALLINT length = 0, type = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        handle_.check(SQLDescribeColW(handle_.get(), number, name.data(), kBufferLength, &length, &type,
                                      &size, &decimals, &nullable));
        columns.append({textIn(name), typeOf(type), typeOf(type) == DataType::Text ? int(size) : 0});
    }
    return columns;
}

bool Statement::fetch()
{
    const SQLRETURN result = SQLFetch(handle_.get());
    handle_.check(result);
    return result != SQL_NO_DATA;
}

// `column` counts from 0. Many drivers hand out the cells of a row only from left to right and
// each one once, so callers do best to read them in that order.
QVariant Statement::value(int column, DataType type)
{
    if (type == DataType::Date) {
        const auto moment = fixed<SQL_TIMESTAMP_STRUCT>(column, SQL_C_TYPE_TIMESTAMP);
        if (!moment)
            return {};
        const QDate date(moment->year, moment->month, moment->day);
        const QTime time(moment->hour, moment->minute, moment->second);
        // Midnight is taken to mean a date without a time. UTC keeps the clock time as read, where
        // a local zone could shift an hour that daylight saving skips.
        return time == QTime(0, 0) ? QVariant(date) : QVariant(QDateTime(date, time, Qt::UTC));
    }

    const auto read = text(column);
    if (!read)
        return {};
    bool isTyped = false;
    QVariant typed;
    switch (type) {
    case DataType::Boolean:
        typed = read->toInt(&isTyped) != 0;
        break;
    case DataType::TinyInt:
    case DataType::SmallInt:
    case DataType::Integer:
    case DataType::BigInt:
        typed = read->toLongLong(&isTyped);
        break;
    case DataType::Single:
    case DataType::Double:
        typed = read->toDouble(&isTyped);
        break;
    default:
        break;
    }
    // Types without a case above, such as Numeric and Decimal, stay text and so keep their digits.
    // Text that does not convert is also returned as it is: a Boolean column gives true for "1"
    // but the text itself for "true".
    return isTyped ? typed : *read;
}

template <typename Value>
std::optional<Value> Statement::fixed(int column, short cType)
{
    Value value{};
    SQLLEN size = 0;
    handle_.check(SQLGetData(handle_.get(), SQLUSMALLINT(column + 1), cType, &value, sizeof value, &size));
    // A null leaves `value` untouched, so only the reported size tells it from a real zero.
    return size == SQL_NULL_DATA ? std::nullopt : std::optional(value);
}

std::optional<QString> Statement::text(int column)
{
    // An empty text is returned as a value; nullopt is kept for a null cell.
    QString whole = "";
    for (Buffer piece;;) {
        SQLLEN bytes = 0;
        const SQLRETURN result = SQLGetData(handle_.get(), SQLUSMALLINT(column + 1), SQL_C_WCHAR,
                                            piece.data(), sizeof piece, &bytes);
        handle_.check(result);
        if (result == SQL_NO_DATA)
            return whole;
        if (bytes == SQL_NULL_DATA)
            return std::nullopt;
        // The driver reports what was left before this call. A text of 2500 characters reports
        // 5000 bytes, then 2954, then 908: two pieces of 1023 and a last one of 454. When the
        // total is unknown, the piece counts as full and the loop asks again.
        const bool isLast = bytes != SQL_NO_TOTAL && bytes / 2 <= kBufferLength;
        whole += textIn(piece, isLast ? bytes / 2 : kBufferLength);
        if (isLast)
            return whole;
    }
}

} // namespace kovra::sources::odbc
