/*
 * Reads and writes tables through ODBC, each object over a connection of its own. On the reading
 * side catalogue() lists the tables with the SQL that reaches each; tables() gives out the names,
 * and columns() and read() look a name up again through selectAll(). On the writing side
 * createTable() makes the table and prepares the one insert statement that insert() then executes
 * for each record, so it has to come first.
 */
#include "platform/sources/odbc.h"
#include "platform/sources/providers.h"

namespace kovra::sources {
namespace {

class OdbcSource : public Source
{
public:
    explicit OdbcSource(const QString& connectionString)
        : connection_(connectionString)
    {}

    QStringList tables() override
    {
        QStringList names;
        for (const Table& table : catalogue())
            names.append(table.name);
        return names;
    }

    SourceColumns columns(const QString& table) override
    {
        // The condition is true of no row, so the result describes the columns and holds no data.
        const QString sql = selectAll(table) + " where 1=0";
        odbc::Statement query(connection_);
        query.run(sql);
        return query.columns();
    }

    SourceTable read(const QString& name) override
    {
        const QString sql = selectAll(name);
        odbc::Statement query(connection_);
        query.run(sql);
        SourceTable table;
        table.columns = query.columns();
        // Statement gives each value once and from left to right, which is also the order that
        // addValue() needs.
        while (query.fetch()) {
            table.addRow();
            for (int column = 0; column < table.columns.size(); ++column)
                table.addValue(column, query.value(column, table.columns[column].type));
        }
        return table;
    }

private:
    struct Table
    {
        QString name; ///< With its schema where the name alone is already taken.
        QString sql;
    };

    QList<Table> catalogue() const
    {
        static const QStringList systemSchemas{"sys", "INFORMATION_SCHEMA"};
        QList<Table> tables;
        odbc::Statement list(connection_);
        for (list.listTablesAndViews(); list.fetch();) {
            const QString schema = list.value(1).toString();
            const QString name = list.value(2).toString();
            if (systemSchemas.contains(schema))
                continue;
            // The first table of a name keeps it bare and later ones get their schema: dbo.Orders
            // listed before sales.Orders gives "Orders" and "sales.Orders".
            const bool isTaken = std::ranges::count(tables, name, &Table::name) > 0;
            // An empty schema must not leave a stray dot before the name.
            const QString owner = schema.isEmpty() ? QString() : connection_.quoted(schema) + '.';
            tables.append({isTaken ? schema + '.' + name : name, owner + connection_.quoted(name)});
        }
        return tables;
    }

    QString selectAll(const QString& name) const
    {
        // The caller's name is only compared; what enters the SQL is the quoted form from the
        // catalogue.
        for (const Table& table : catalogue()) {
            if (table.name == name)
                return "select * from " + table.sql;
        }
        throw missingTable(name);
    }

    odbc::Connection connection_;
};

class OdbcTarget : public Target
{
public:
    explicit OdbcTarget(const QString& connectionString)
        : connection_(connectionString)
        , insert_(connection_)
    {}

    bool hasTable(const QString& table) override
    {
        try {
            odbc::Statement(connection_).run("select count(*) from " + bracketed(table));
            return true;
        } catch (const Error&) {
            return false;
        }
    }

    void createTable(const QString& table, const NewColumns& columns) override
    {
        QStringList names;
        QStringList definitions;
        // One list of quoted names serves both statements, so the values of insert() fall into the
        // columns in their order here.
        for (const auto& [name, typeWord] : columns) {
            names.append(bracketed(name));
            definitions.append(names.last() + ' ' + typeWord + " null");
        }
        odbc::Statement(connection_)
            .run("create table " + bracketed(table) + '(' + definitions.join(',') + ')');
        insert_.prepare("insert into " + bracketed(table) + '(' + names.join(',') + ") values("
                        + QStringList(names.size(), "?").join(',') + ')');
    }

    void insert(const QVariantList& values) override
    {
        try {
            insert_.execute(values);
        } catch (const Error& failure) {
            // By Target's contract a RecordRefused lets the caller go on with the next record,
            // where a plain Error would be the end.
            throw RecordRefused(failure.message());
        }
    }

    void finish() override {}

private:
    /// Brackets have no way to hold a closing one.
    QString bracketed(const QString& name) const
    {
        return name.contains(']') ? connection_.quoted(name) : '[' + name + ']';
    }

    // Declared before insert_, which is built from it and has to be destroyed first.
    odbc::Connection connection_;
    odbc::Statement insert_;
};

} // namespace

std::unique_ptr<Source> odbcSource(const QString& odbcConnection)
{
    return std::make_unique<OdbcSource>(odbcConnection);
}

std::unique_ptr<Target> odbcTarget(const QString& odbcConnection)
{
    return std::make_unique<OdbcTarget>(odbcConnection);
}

} // namespace kovra::sources
