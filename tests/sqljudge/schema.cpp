#include "tests/sqljudge/schema.h"

#include "platform/data/text.h"
#include "standin/sql/database.h"

#include <QRegularExpression>

namespace kovra::judge {

QString strictTypeOf(const QString& declared)
{
    // For "varchar2(60)" the \w* takes the 2 and the group gives 60, hence varchar(60).
    static const QRegularExpression width(R"(char\w*\s*\(\s*(\d+)\s*\))");
    const QString type = declared.toLower();
    if (const QRegularExpressionMatch match = width.match(type); match.hasMatch())
        return concat("varchar(", match.captured(1), ")");
    if (type.contains("date") || type.contains("time"))
        return "timestamp(0)";
    if (type.contains("blob"))
        return "bytea";
    // Must precede the test for "int", which "bigint" would pass too.
    if (type.contains("bigint"))
        return "bigint";
    if (type.contains("int"))
        return "integer";
    static const QRegularExpression number(R"(real|doub|float|num|dec)");
    return type.contains(number) ? "numeric" : "varchar";
}

QString strictSchemaOf(standin::Database& db)
{
    // The server's own function beside its tables, which the stand-in has too: a number in base 2.
    QString script = "create function to_bin(numeric) returns varchar immutable language sql"
                     " as $$select ltrim($1::bigint::bit(64)::text, '0')$$;\n"
                     "create schema tarvex;\n";
    for (const QString schema : {"main", "tarvex"}) {
        const RowSet tables = db.select(concat("select name from ", schema,
                                               ".sqlite_master where type in ('table','view')"
                                               " and name not like 'sqlite%' order by name"));
        for (const Row& table : tables) {
            const QString name = table.text("name").toLower();
            // The server's dual comes with the database's own functions of that dialect.
            if (name == "dual")
                continue;
            const QString qualified = schema == "main" ? name : concat(schema, ".", name);
            QStringList columns;
            QList<std::pair<int, QString>> key;
            // Unlike table_info, table_xinfo also lists generated columns, so they reach the
            // strict tables as plain ones.
            for (const Row& column : db.select(concat("pragma ", schema, ".table_xinfo(", name, ")"))) {
                const QString columnName = column.text("name").toLower();
                columns.append(concat(columnName, " ", strictTypeOf(column.text("type"))));
                if (const int place = column.integer("pk"); place > 0)
                    key.append({place, columnName});
            }
            script += concat("create table ", qualified, "(", columns.join(", "), ");\n");
            if (!key.isEmpty()) {
                std::ranges::sort(key);
                QStringList keyColumns;
                for (const auto& [place, column] : key)
                    keyColumns.append(column);
                script += concat("create unique index on ", qualified, "(", keyColumns.join(", "), ");\n");
            }
        }
    }
    return script;
}

} // namespace kovra::judge
