/*
 * Opens a source or a target from a connection string in the OLE DB or ODBC manner. kindOf()
 * settles the kind from the provider and the extended properties; by it openSource() and
 * openTarget() pick a provider function and give it a path, a folder, a file's contents or an ODBC
 * string put together by odbcConnection(). Files and folders that have to exist are checked before
 * the provider is called.
 */
#include "platform/sources/source.h"

#include "platform/data/files.h"
#include "platform/data/settings.h"
#include "platform/sources/biff.h"
#include "platform/sources/compound_file.h"
#include "platform/sources/connection_string.h"
#include "platform/sources/providers.h"

#include <QDir>
#include <QFileInfo>

namespace kovra::sources {
namespace {

constexpr Setting kAccessDriver{"ODBC", "AccessDriver", "Microsoft Access Driver (*.mdb, *.accdb)"};
constexpr Setting kAccessFileKeyword{"ODBC", "AccessFileKeyword", "DBQ"};
constexpr Setting kSqlServerDriver{"ODBC", "SqlServerDriver", "SQL Server"};

enum class Kind { Xlsx, Xls, Dbase, Access, SqlServer, Odbc };

Kind kindOf(const ConnectionString& connection)
{
    const QString provider = connection["Provider"].toLower();
    // A string that names no provider is taken to be an ODBC one already.
    if (provider.isEmpty() || provider.startsWith("msdasql"))
        return Kind::Odbc;
    if (provider.startsWith("sqloledb"))
        return Kind::SqlServer;
    if (!provider.startsWith("microsoft.ace.oledb") && !provider.startsWith("microsoft.jet.oledb"))
        throw Error("不支持数据提供程序“" + connection["Provider"] + "”，请改用ODBC连接字符串！");

    // "Excel 8.0;HDR=NO" gives "excel 8.0"; with no extended properties the file is an Access
    // database.
    const QString format = connection["Extended Properties"].section(';', 0, 0).trimmed().toLower();
    if (format.isEmpty())
        return Kind::Access;
    // Every other Excel version counts as Xlsx, which matters to openTarget() alone, as reading
    // goes by content.
    if (format.startsWith("excel"))
        return format == "excel 8.0" ? Kind::Xls : Kind::Xlsx;
    if (format.startsWith("dbase"))
        return Kind::Dbase;
    throw Error("不支持文件格式“" + format + "”！");
}

QString pathOf(const ConnectionString& connection)
{
    return connection["Data Source"].replace('\\', '/');
}

QString existingFile(const ConnectionString& connection)
{
    const QFileInfo file(pathOf(connection));
    if (!file.isFile())
        throw Error("找不到文件“" + connection["Data Source"] + "”！");
    return file.absoluteFilePath();
}

QString existingFolder(const ConnectionString& connection)
{
    const QString folder = pathOf(connection);
    if (!QFileInfo(folder).isDir())
        throw Error("找不到目录“" + connection["Data Source"] + "”！");
    return folder;
}

QString odbcConnection(const ConnectionString& connection, Kind kind)
{
    const auto driver = [](const Setting& name) { return "Driver={" + name.text() + "};"; };
    const QString login = odbcEntry("UID", connection["User ID"]) + odbcEntry("PWD", connection["Password"]);
    if (kind == Kind::Access) {
        // The driver gets the path with the platform's own separators, and a missing file is
        // reported before any connection is tried.
        const QString file = QDir::toNativeSeparators(existingFile(connection));
        return driver(kAccessDriver) + odbcEntry(kAccessFileKeyword.text(), file) + login;
    }
    if (kind == Kind::SqlServer) {
        return driver(kSqlServerDriver) + odbcEntry("Server", connection["Data Source"])
               + odbcEntry("Database", connection["Initial Catalog"]) + login
               + (connection["Integrated Security"].isEmpty() ? "" : "Trusted_Connection=yes;");
    }
    // Data Source becomes DSN and the login is translated, so those entries are left out of the
    // rest, or they would come twice; the extended properties follow as they stand.
    return odbcEntry("DSN", connection["Data Source"]) + login
           + connection.without({"Provider", "Data Source", "User ID", "Password", "Extended Properties"})
           + connection["Extended Properties"];
}

/// Goes by what the file holds: workbooks are often named, or asked for, as the other kind.
std::unique_ptr<Source> workbookSource(const ConnectionString& connection)
{
    // The extended properties are read as a connection string of their own. Only HDR=NO, in
    // capitals or not, makes the first row data; without it that row holds names.
    const bool unnamed = ConnectionString(connection["Extended Properties"])["HDR"].toUpper() == "NO";
    const FirstRow firstRow = unnamed ? FirstRow::Data : FirstRow::Names;
    const QByteArray file = readFile(existingFile(connection));
    // An xlsx file is a ZIP archive, which starts with "PK"; an xls file is a compound file or a
    // bare BIFF stream.
    if (file.startsWith("PK"))
        return xlsxSource(file, firstRow);
    if (isCompoundFile(file) || biff::isBareStream(file))
        return xlsSource(file, firstRow);
    throw notAWorkbook();
}

} // namespace

std::unique_ptr<Source> openSource(const QString& connectionString)
{
    const ConnectionString connection(connectionString);
    switch (const Kind kind = kindOf(connection)) {
    case Kind::Xlsx:
    case Kind::Xls:
        return workbookSource(connection);
    case Kind::Dbase:
        return dbaseSource(existingFolder(connection));
#ifndef Q_OS_WIN // Windows has an Access ODBC driver of its own.
    case Kind::Access:
        return accessSource(existingFile(connection));
#endif
    // On Windows this takes in Access too, which has no case of its own there.
    default:
        return odbcSource(odbcConnection(connection, kind));
    }
}

std::unique_ptr<Target> openTarget(const QString& connectionString)
{
    const ConnectionString connection(connectionString);
    switch (const Kind kind = kindOf(connection)) {
    case Kind::Xlsx:
        // The file need not exist yet, so only its path is taken, and the kind asked for decides
        // the format.
        return xlsxTarget(pathOf(connection));
    case Kind::Xls:
        return xlsTarget(pathOf(connection));
    case Kind::Dbase:
        return dbaseTarget(existingFolder(connection));
    default:
        // Access is written through ODBC on every platform, and odbcConnection() demands that its
        // file exists.
        return odbcTarget(odbcConnection(connection, kind));
    }
}

} // namespace kovra::sources
