/*
 * Paints sheets either on a printer or into a PDF. Both ways meet in `paintOn()`, which makes one
 * device page of each sheet. Printing first lets `sheetsOfJob()` turn the chosen range, copies and
 * order into a plain list of sheets; a printer set to write a PDF file is then passed over in
 * favour of `writePdf()`.
 */
#include "platform/report/output.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/report/painting.h"
#include "platform/widgets/desktop.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace kovra::report {
namespace {

/// The whole paper: a template counts from its corner, whatever the printer cannot reach.
QPageLayout layoutOf(const Sheet& sheet)
{
    const bool isLandscape = sheet.size.width() > sheet.size.height();
    // `QPageSize` is given upright and the orientation turns it: a sheet of 297 by 210 becomes 210
    // by 297, landscape.
    QPageLayout layout(QPageSize(isLandscape ? sheet.size.transposed() : sheet.size, QPageSize::Millimeter),
                       isLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, {});
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

bool paintOn(QPagedPaintDevice& device, const Sheets& sheets)
{
    QPainter painter;
    for (const Sheet& sheet : sheets) {
        // The layout has to be set before the page is begun, since it counts from the next page
        // on; sheets may differ in size.
        device.setPageLayout(layoutOf(sheet));
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            return false;
        // Lets objects be painted in millimetres: 600 dpi gives about 23.6 device units for each.
        // `setTransform` replaces the old scale, so it does not build up from page to page.
        painter.setTransform(QTransform::fromScale(device.logicalDpiX() / kMillimetresPerInch,
                                                   device.logicalDpiY() / kMillimetresPerInch));
        paint(painter, sheet.objects);
    }
    // Without a sheet the painter was never begun, and the result is false.
    return painter.isActive() && painter.end();
}

/// The sheets of the printer's range, with the copies that the printer cannot make itself.
Sheets sheetsOfJob(const QPrinter& printer, const Sheets& sheets)
{
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    const QPageRanges ranges = printer.pageRanges();
    Sheets job;
    for (int number = 1; number <= sheets.size(); ++number) {
        if (ranges.isEmpty() || ranges.contains(number))
            job += Sheets(printer.collateCopies() ? 1 : copies, sheets[number - 1]);
    }
    const Sheets oneCopy = job;
    for (int copy = 1; printer.collateCopies() && copy < copies; ++copy)
        job += oneCopy;
    // Reversed last, so that the order covers the copies as well.
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(job);
    return job;
}

void setUp(QPrinter& printer, const Sheets& sheets)
{
    printer.setFullPage(true);
    // `first()` needs a sheet; both callers return early when there is none.
    printer.setPageLayout(layoutOf(sheets.first()));
}

void printJob(QPrinter& printer, const Sheets& sheets)
{
    const WaitCursor wait;
    const Sheets job = sheetsOfJob(printer, sheets);
    if (job.isEmpty())
        throw Error("所选的页码范围内没有可打印的页面！");
    // Printing to a file, the printer writes as it goes and hides a full disk: the file is made whole
    // first and only then takes the place of the old one.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return writePdf(printer.outputFileName(), job);
    if (!paintOn(printer, job) || printer.printerState() == QPrinter::Error)
        throw Error("打印失败，请检查打印机！");
}

} // namespace

void print(const Sheets& sheets)
{
    if (sheets.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, sheets);
    // Nothing is printed when `choosePrinter` returns false.
    if (desktop().choosePrinter(printer))
        printJob(printer, sheets);
}

void printOnDefaultPrinter(const Sheets& sheets)
{
    if (sheets.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!desktop().useDefaultPrinter(printer))
        throw Error("没有默认打印机，请先设置默认打印机！");
    setUp(printer, sheets);
    printJob(printer, sheets);
}

void writePdf(const QString& path, const Sheets& sheets)
{
    const WaitCursor wait;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    if (!paintOn(writer, sheets))
        throw Error("生成PDF文件失败！");
    // `paintOn()` has ended the painter by now, which completes the PDF in the buffer. The file at
    // `path` is not touched if painting failed.
    writeFile(path, buffer.data());
}

} // namespace kovra::report
