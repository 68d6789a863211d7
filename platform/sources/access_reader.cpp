/*
 * Reads Access databases through a separate program, run once for the table names when a source is
 * made and again for each table read. The whole output is collected and the program's exit judged
 * before a byte is decoded, so the rows of a failed run never pass for a table. The QDataStream
 * reads here must match the program's writes in order and type.
 */
#include "platform/data/files.h"
#include "platform/sources/providers.h"

#include <QDataStream>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace kovra::sources {
namespace {

constexpr char kProgram[] = "fendrel-access";
constexpr int kLongestSilence = 15'000;
constexpr qsizetype kLargestOutput = 1 << 30;

/// See access_program.cpp for what it writes.
QByteArray runProgram(const QStringList& arguments)
{
    // Only the one installed with us: any other of that name would run with the clerk's rights.
    const QString besideUs = QStandardPaths::findExecutable(kProgram, {programFolder()});
    if (besideUs.isEmpty()) {
        throw Error(QString("找不到读取Access数据库的程序“")
                    + QDir::toNativeSeparators(programFolder() + kProgram) + "”，请重新安装本程序！");
    }
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(besideUs, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted())
        throw Error(QString("无法启动读取Access数据库的程序") + kProgram + "！");

    QByteArray output;
    // The wait fails once the program has ended, or after 15 seconds without new output. A large
    // table may take longer than that in all, as long as data keeps coming.
    while (output.size() < kLargestOutput && process.waitForReadyRead(kLongestSilence))
        output += process.readAll();
    // A program that is just ending gets one more second. One that is silent or writes too much is
    // killed, which is no normal exit and so leads to the Error below.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error("文件不是Access数据库，或者已损坏、已加密！");
    return output + process.readAll();
}

class AccessSource : public Source
{
public:
    explicit AccessSource(QString path)
        : path_(std::move(path))
    {
        QDataStream in(runProgram({path_}));
        in >> tables_;
    }

    QStringList tables() override { return tables_; }

    SourceTable read(const QString& name) override
    {
        if (!tables_.contains(name))
            throw missingTable(name);
        QDataStream in(runProgram({path_, name}));
        SourceTable table;
        int count = 0;
        // Testing for the end as well keeps a wrong count from adding columns without limit.
        for (in >> count; count > 0 && !in.atEnd(); --count) {
            SourceColumn& column = table.columns.emplace_back();
            in >> column.name >> column.type >> column.maximumLength;
        }
        for (QVariantList values; !in.atEnd() && in.status() == QDataStream::Ok;) {
            in >> values;
            table.addRow();
            for (int column = 0; column < values.size(); ++column)
                table.addValue(column, values[column]);
        }
        if (in.status() != QDataStream::Ok)
            throw damagedFile();
        return table;
    }

private:
    QString path_;
    QStringList tables_;
};

} // namespace

std::unique_ptr<Source> accessSource(const QString& path)
{
    return std::make_unique<AccessSource>(path);
}

} // namespace kovra::sources
