/*
 * Serves texts by number from a resource in a library: text() loads the library while the table is
 * empty, copies the "id=text" lines into memory and lets the library go, and unload() empties the
 * table so that the next look-up reads it again.
 */
#include "framework/core/string_table.h"

#include "framework/core/kovra_exceptions.h"
#include "platform/data/files.h"
#include "platform/data/text.h"

#include <QLibrary>

namespace kovra::pub::string_table {
namespace {

QHash<quint16, QString> texts;

void load()
{
    QLibrary package(programFolder() + "Fendrelstr.bpl");
    if (!package.load())
        throw KovraException("无法装载资源动态库Fendrelstr.bpl！", elInternal);
    for (const QString& line : splitLines(QString::fromUtf8(readFile(":/Fendrelstr/strings.txt")))) {
        // Only the first "=" separates, so "7=a=b" gives the text "a=b". A line with no number
        // before it is skipped.
        if (const auto id = toInteger(line.section('=', 0, 0)))
            texts.insert(quint16(*id), line.section('=', 1));
    }
    package.unload();
}

} // namespace

QString text(quint16 id)
{
    if (texts.isEmpty())
        load();
    return texts.value(id);
}

void unload()
{
    texts.clear();
}

} // namespace kovra::pub::string_table
