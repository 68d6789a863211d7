#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace kovra::report {

/// A printer port by its name ("LPT1"). The setting `[ports] <name>` says where its bytes go: a device,
/// which must exist (on Windows also a port of the system: LPT1 to LPT9, COM1 to COM9, PRN), or a file,
/// which is appended to; a relative path is below the program folder, and one that leads out of it opens
/// nothing. Without the setting the port is the file `fallback` there.
class PrinterPort
{
public:
    explicit PrinterPort(QString name, QString fallback = "pplb.txt");

    const QString& name() const { return name_; }
    /// The device or file that the port writes to; empty when the setting leads out of the program folder.
    QString path() const;

    /// False when the device or file cannot be opened for writing.
    bool open();
    /// Writes all of `bytes` in one go; false when not all of them were written.
    bool write(QByteArrayView bytes);
    void close() { file_.close(); }

private:
    QString name_;
    QString fallback_;
    QFile file_;
};

/// Opens the port, writes all of `command` in one go and closes the port again. Empty when that worked, else
/// what to tell the user: "不能打开" or "不能写" joined with the port's name.
QString sendToPort(const QString& port, QByteArrayView command);

/// The barcode label printer: each operation writes one line of the printer's commands, its arguments
/// joined by commas and its texts quoted, to the port that createPrn opened. Texts are GBK bytes, which the
/// caller cuts to their widths. A quote inside a text is written twice (`"李""四"` is 李"四), and its line
/// ends (CR, LF, vertical tab, form feed) are left out, so that no text can end its command or begin another.
/// Every operation returns false when nothing could be written, and then does no harm: without a printer the
/// labels are lost and the program goes on.
///
///     D<darkness>
///     T<x>,<y>,<size>,"<font>",<rotation>,<weight>,<italic>,<underline>,<strike out>,"<tag>","<text>"
///     B<x>,<y>,<rotation>,"<type>",<narrow>,<wide>,<height>,<readable>,"<data>"
///     G<x>,<y>,<size>   followed by that many bytes of a PCX picture
///     P<copies>
class LabelPrinter
{
public:
    /// Port 1 is "LPT1", 2 "LPT2" and so on; `fileName` is where an unset port goes.
    bool createPrn(int port, const QByteArray& fileName);
    bool setDarkness(int darkness);
    bool prnTextTrueType(int x, int y, int size, const QByteArray& font, int rotation, int weight, int italic,
                         int underline, int strikeOut, const QByteArray& tag, const QByteArray& text);
    bool prnBarcode(int x, int y, int rotation, const QByteArray& type, int narrow, int wide, int height,
                    char readable, const QByteArray& data);
    /// The picture is read from the PCX file `path`.
    bool getPcx(int x, int y, const QString& path);
    bool printOut(int copies);
    void closePrn();

private:
    bool command(const QByteArray& line);

    std::unique_ptr<PrinterPort> port_;
};

} // namespace kovra::report
