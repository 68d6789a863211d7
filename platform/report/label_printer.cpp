/*
 * Writes label commands as lines of bytes to a printer port, which may be a device or a plain
 * file. Each operation of `LabelPrinter` assembles its line with `numbers()` and `quoted()` and
 * hands it to `command()`, which adds the line end and writes it to the port. `createPrn` has to
 * succeed first; until then, and after `closePrn`, there is no port and the operations return
 * false.
 */
#include "platform/report/label_printer.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/data/gbk.h"
#include "platform/data/ini_file.h"
#include "platform/data/settings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kovra::report {
namespace {

/// A text argument that cannot end its command: its quotes doubled, its line ends left out. GBK's two-byte
/// characters never hold a byte below 0x40, so no part of one is taken for either.
QByteArray quoted(QByteArray text)
{
    // The range covers the bytes 0x0A to 0x0D.
    text.removeIf([](char byte) { return byte >= '\n' && byte <= '\r'; });
    return '"' + text.replace('"', "\"\"") + '"';
}

// The values 10, 20, 3 become `10,20,3`, with no comma at either end.
QByteArray numbers(std::initializer_list<int> values)
{
    QByteArrayList texts;
    for (const int value : values)
        texts.append(QByteArray::number(value));
    return texts.join(',');
}

} // namespace

PrinterPort::PrinterPort(QString name, QString fallback)
    : name_(std::move(name))
    , fallback_(std::move(fallback))
{}

QString PrinterPort::path() const
{
    QString set = IniFile(settingsFile()).text("ports", name_).trimmed();
    // A setting of blanks counts as unset, as it was trimmed.
    if (set.isEmpty())
        set = fallback_;
#ifdef Q_OS_WIN
    // Windows' own ports are devices of the system, whichever folder the name is given in.
    static const QRegularExpression port(R"(\A(LPT[1-9]|COM[1-9]|PRN):?\z)",
                                         QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = port.match(set); match.hasMatch())
        return "//./" + match.captured(1).toUpper();
#endif
    if (!QFileInfo(set).isRelative())
        return set;
    // Empty when the path leads out of the folder, which makes `open()` fail.
    return fileInside(programFolder(), set).value_or(QString());
}

bool PrinterPort::open()
{
    // A `QFile` must be closed before it is given another name.
    close();
    file_.setFileName(path());
    if (file_.fileName().isEmpty())
        return false;
    const QFileInfo target(file_.fileName());
    // A device is used as it is; only a plain file is made when it is missing.
    const bool isDevice = target.exists()
                              ? !target.isFile()
                              : file_.fileName().startsWith("/dev/") || file_.fileName().startsWith("//./");
    // `ExistingOnly` makes a missing device fail here instead of leaving a new plain file under
    // its name. Unbuffered, a failed write shows in the result of `write()` and not at some later
    // flush.
    return isDevice ? file_.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered)
                    : file_.open(QIODevice::Append | QIODevice::Unbuffered);
}

bool PrinterPort::write(QByteArrayView bytes)
{
    return file_.isOpen() && file_.write(bytes.data(), bytes.size()) == bytes.size();
}

QString sendToPort(const QString& port, QByteArrayView command)
{
    PrinterPort device(port);
    if (!device.open())
        return "不能打开" + port;
    // The port is closed when `device` goes out of scope, on either return.
    return device.write(command) ? QString() : "不能写" + port;
}

bool LabelPrinter::createPrn(int port, const QByteArray& fileName)
{
    // Replaces, and so closes, a port that was open before, even if the new one then fails to
    // open.
    port_ = std::make_unique<PrinterPort>(QString("LPT%1").arg(port), gbk::decode(fileName));
    if (!port_->open())
        port_.reset();
    return port_ != nullptr;
}

bool LabelPrinter::setDarkness(int darkness)
{
    return command("D" + QByteArray::number(darkness));
}

bool LabelPrinter::prnTextTrueType(int x, int y, int size, const QByteArray& font, int rotation, int weight,
                                   int italic, int underline, int strikeOut, const QByteArray& tag,
                                   const QByteArray& text)
{
    return command("T" + numbers({x, y, size}) + ',' + quoted(font) + ','
                   + numbers({rotation, weight, italic, underline, strikeOut}) + ',' + quoted(tag) + ','
                   + quoted(text));
}

bool LabelPrinter::prnBarcode(int x, int y, int rotation, const QByteArray& type, int narrow, int wide,
                              int height, char readable, const QByteArray& data)
{
    // `readable` goes in as a bare character: `N` gives `,N,` without quotes.
    return command("B" + numbers({x, y, rotation}) + ',' + quoted(type) + ','
                   + numbers({narrow, wide, height}) + ',' + readable + ',' + quoted(data));
}

bool LabelPrinter::getPcx(int x, int y, const QString& path)
{
    QByteArray picture;
    try {
        // Read before anything is sent, so an unreadable file never leaves a `G` line that
        // announces bytes which do not follow.
        picture = readFile(path);
    } catch (const Error&) {
        return false;
    }
    return command("G" + numbers({x, y, int(picture.size())})) && port_->write(picture);
}

bool LabelPrinter::printOut(int copies)
{
    return command("P" + QByteArray::number(copies));
}

void LabelPrinter::closePrn()
{
    port_.reset();
}

bool LabelPrinter::command(const QByteArray& line)
{
    return port_ && port_->write(line + '\n');
}

} // namespace kovra::report
