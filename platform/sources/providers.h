#pragma once

#include "platform/sources/source.h"

/// What openSource() and openTarget() choose from.
namespace kovra::sources {

enum class FirstRow { Names, Data };

std::unique_ptr<Source> xlsxSource(const QByteArray& file, FirstRow firstRow);
std::unique_ptr<Source> xlsSource(const QByteArray& file, FirstRow firstRow);
std::unique_ptr<Source> dbaseSource(const QString& folder);
#ifndef Q_OS_WIN
std::unique_ptr<Source> accessSource(const QString& path);
#endif
std::unique_ptr<Source> odbcSource(const QString& odbcConnection);

std::unique_ptr<Target> xlsxTarget(const QString& path);
std::unique_ptr<Target> xlsTarget(const QString& path);
std::unique_ptr<Target> dbaseTarget(const QString& folder);
std::unique_ptr<Target> odbcTarget(const QString& odbcConnection);

inline Error damagedFile()
{
    return Error("文件已损坏或不完整！");
}

/// Such as a workbook in a format that is not read, which saving it again as a workbook would mend.
inline Error notAWorkbook()
{
    return Error("文件不是Excel工作簿，请用Excel打开它，另存为工作簿后再导入！");
}

inline Error missingTable(const QString& table)
{
    return Error("找不到数据表“" + table + "”！");
}

inline RecordRefused refusal(const QString& column, const QString& reason)
{
    return RecordRefused("列“" + column + "”：" + reason);
}

} // namespace kovra::sources
