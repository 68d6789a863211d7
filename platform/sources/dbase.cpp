/*
 * Finds the file of a table inside one folder, by table name and extension.
 */
#include "platform/sources/dbase.h"

#include "platform/data/error.h"

namespace kovra::sources::dbase {

QString fileOf(const QDir& folder, const QString& table, const QString& extension)
{
    if (table.isEmpty() || table.contains('/') || table.contains('\\'))
        throw Error("“" + table + "”不能用作表名！");
    // The filter ignores case, so "*.dbf" also finds A.DBF; the table name itself must match
    // exactly.
    for (const QString& name : folder.entryList({"*." + extension}, QDir::Files)) {
        if (name.chopped(extension.size() + 1) == table)
            return folder.filePath(name);
    }
    return folder.filePath(table + '.' + extension);
}

} // namespace kovra::sources::dbase
