#pragma once

#include "platform/data/error.h"
#include "platform/sources/source_table.h"

#include <memory>

/// Tables in files and databases, opened by a connection string. Every failure is an Error.
namespace kovra::sources {

/// Somewhere to read tables from.
class Source
{
public:
    virtual ~Source() = default;

    /// Tables, views or worksheets, without the system's own.
    virtual QStringList tables() = 0;
    virtual SourceColumns columns(const QString& table) { return read(table).columns; }
    virtual SourceTable read(const QString& table) = 0;
};

struct NewColumn
{
    QString name;
    QString typeWord; ///< As in a CREATE statement: "character(20)", "number", "memo".
};
using NewColumns = QList<NewColumn>;

/// The target cannot hold one record. It has kept nothing of it, and takes further ones.
class RecordRefused : public Error
{
public:
    using Error::Error;
};

/// Somewhere to write one table: createTable(), insert() for each record, then finish().
///
/// A file is replaced by finish(), and until then stays as it was. In a database each record stands
/// by itself.
class Target
{
public:
    virtual ~Target() = default;

    virtual bool hasTable(const QString& table) = 0;
    virtual void createTable(const QString& table, const NewColumns& columns) = 0;
    /// One value for each column, as Row::value() gives them. Any Error but RecordRefused is the end.
    virtual void insert(const QVariantList& values) = 0;
    virtual void finish() = 0;
};

std::unique_ptr<Source> openSource(const QString& connectionString);
std::unique_ptr<Target> openTarget(const QString& connectionString);

} // namespace kovra::sources
