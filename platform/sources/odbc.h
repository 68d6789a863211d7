#pragma once

#include "platform/sources/source_table.h"

#include <memory>

/// The ODBC calls that the providers need, with owned handles and failures as Errors.
namespace kovra::sources::odbc {

class Handle
{
public:
    Handle(short kind, const Handle* parent);
    ~Handle();
    Q_DISABLE_COPY_MOVE(Handle)

    void* get() const { return handle_; }
    /// Throws what the driver has to say, unless `result` is a success.
    void check(short result) const;

private:
    short kind_;
    void* handle_ = nullptr;
};

class Connection
{
public:
    /// Never prompts for a login.
    explicit Connection(const QString& connectionString);
    ~Connection();

    /// A table's or column's name in the database's own quotes.
    QString quoted(const QString& name) const;

private:
    friend class Statement;
    Handle environment_;
    std::unique_ptr<Handle> handle_;
};

class Statement
{
public:
    explicit Statement(const Connection& connection);

    void run(const QString& sql);
    /// A result with the columns catalog, schema and name.
    void listTablesAndViews();
    void prepare(const QString& sql);
    void execute(const QVariantList& parameters);

    SourceColumns columns() const;
    bool fetch();
    /// A value of the fetched row. Each can be read once, from left to right.
    QVariant value(int column, DataType type = DataType::Text);

private:
    template <typename Value>
    std::optional<Value> fixed(int column, short cType);
    std::optional<QString> text(int column);

    Handle handle_;
};

} // namespace kovra::sources::odbc
