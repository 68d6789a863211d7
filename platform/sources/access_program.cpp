// fendrel-access FILE [TABLE] reads an Access database for the client. The library that it calls trusts
// the file, and crashes or exits on a damaged one; here that ends this process and not the clerk's work.
//
// It writes a QDataStream to its output. Without TABLE: the list of tables. With it: the number of
// columns, each one's name, DataType and length, and then a QVariantList for each row.

#include "platform/sources/source_table.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <mdbtools.h>

using kovra::sources::DataType;

namespace {

constexpr size_t kLongestValue = 1 << 22;
constexpr int kLargeNumber = 0x13; // Newer than the library, which neither names nor reads it.

struct BoundColumn
{
    MdbColumn* definition;
    DataType type;
    std::unique_ptr<char[]> text = std::make_unique_for_overwrite<char[]>(kLongestValue);
};

void require(bool condition)
{
    if (!condition)
        std::_Exit(EXIT_FAILURE);
}

/// Empty for pictures, attachments and other bytes, which no table of the client holds.
DataType typeOf(const MdbColumn& column)
{
    static const QHash<int, DataType> types{
        {MDB_BOOL, DataType::Boolean},    {MDB_BYTE, DataType::UnsignedTinyInt},
        {MDB_INT, DataType::SmallInt},    {MDB_LONGINT, DataType::Integer},
        {MDB_MONEY, DataType::Currency},  {MDB_FLOAT, DataType::Single},
        {MDB_DOUBLE, DataType::Double},   {MDB_DATETIME, DataType::Date},
        {MDB_TEXT, DataType::Text},       {MDB_MEMO, DataType::LongText},
        {MDB_REPID, DataType::Guid},      {MDB_NUMERIC, DataType::Numeric},
        {kLargeNumber, DataType::BigInt},
    };
    return types.value(column.col_type, DataType::Empty);
}

QVariant valueOf(MdbHandle* database, const BoundColumn& column)
{
    const MdbColumn& cell = *column.definition;
    const QByteArrayView bytes(column.text.get());
    if (column.type == DataType::Boolean)
        return bytes.toInt() != 0;
    if (cell.cur_value_len == 0)
        return {};

    const QString text = QString::fromUtf8(bytes);
    switch (column.type) {
    case DataType::UnsignedTinyInt:
    case DataType::SmallInt:
    case DataType::Integer:
        return text.toLongLong();
    case DataType::Single:
        return text.toDouble();
    case DataType::Double:
        return mdb_get_double(database->pg_buf, cell.cur_value_start);
    case DataType::BigInt: {
        require(cell.cur_value_len == sizeof(qint64)
                && size_t(cell.cur_value_start) + sizeof(qint64) <= size_t(database->fmt->pg_size));
        return qFromLittleEndian<qint64>(static_cast<const uchar*>(database->pg_buf) + cell.cur_value_start);
    }
    case DataType::Date: {
        const QDateTime moment = QDateTime::fromString(text + 'Z', Qt::ISODate);
        return moment.time() == QTime(0, 0) ? QVariant(moment.date()) : QVariant(moment);
    }
    case DataType::LongText: {
        // The library gives an empty text for a memo that it cannot find, and cuts a very long one.
        const bool hasLength = (mdb_get_int32(database->pg_buf, cell.cur_value_start) & 0xFFFFFF) > 2;
        require(size_t(bytes.size()) < kLongestValue - 8 && (!hasLength || !text.isEmpty()));
        return text;
    }
    case DataType::Currency:
    case DataType::Numeric: { // As text they keep all their digits.
        static const QRegularExpression idleZeros(R"(\.0*$|(\.\d*[1-9])0+$)");
        return QString(text).replace(idleZeros, "\\1");
    }
    default:
        return text;
    }
}

void writeTables(MdbHandle* database, QDataStream& out)
{
    QStringList names;
    for (unsigned i = 0; i < database->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(database->catalog, i));
        if (mdb_is_user_table(entry))
            names.append(QString::fromUtf8(entry->object_name));
    }
    out << names;
}

void writeTable(MdbHandle* database, QByteArray name, QDataStream& out)
{
    MdbTableDef* table = mdb_read_table_by_name(database, name.data(), MDB_TABLE);
    require(table && mdb_read_columns(table));
    std::vector<BoundColumn> columns;
    for (unsigned i = 0; i < table->num_cols; ++i) {
        auto* definition = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        if (const DataType type = typeOf(*definition); type != DataType::Empty) {
            char* text = columns.emplace_back(definition, type).text.get();
            *text = '\0';
            mdb_bind_column(table, int(i) + 1, text, nullptr);
        }
    }

    out << int(columns.size());
    for (const auto& [definition, type, text] : columns) {
        const int length = type == DataType::Text ? definition->col_size / (IS_JET3(database) ? 1 : 2) : 0;
        out << QString::fromUtf8(definition->name) << type << length;
    }
    unsigned rows = 0;
    for (mdb_rewind_table(table); mdb_fetch_row(table); ++rows) {
        QVariantList values;
        for (const BoundColumn& column : columns)
            values.append(valueOf(database, column));
        out << values;
    }
    require(rows >= table->num_rows); // A page that is missing ends the rows without a word.
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    require(arguments.size() == 1 || arguments.size() == 2);
    std::setlocale(LC_NUMERIC, "C");

    MdbHandle* database = mdb_open(QFile::encodeName(arguments[0]), MDB_NOFLAGS);
    require(database && QFile(arguments[0]).size() % database->fmt->pg_size == 0);
    require(mdb_read_catalog(database, MDB_TABLE) && database->num_catalog > 0);
    mdb_set_bind_size(database, kLongestValue);
    mdb_set_date_fmt(database, "%Y-%m-%dT%H:%M:%S");
    mdb_set_shortdate_fmt(database, "%Y-%m-%dT%H:%M:%S");

    QFile output;
    require(output.open(stdout, QIODevice::WriteOnly));
    QDataStream out(&output);
    if (arguments.size() == 1)
        writeTables(database, out);
    else
        writeTable(database, arguments[1].toUtf8(), out);
    require(output.flush());
    std::_Exit(EXIT_SUCCESS);
}
