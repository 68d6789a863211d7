#include "platform/report/barcode.h"

#include "platform/data/error.h"
#include "platform/data/text.h"

#include <zint.h>

namespace kovra::report {
namespace {

/// Scanners want about ten bar widths of white at each end.
constexpr double kQuietModules = 10;

using Symbol = std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)>;

Symbol encoded(Symbology symbology, const QString& data)
{
    Symbol symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol)
        throw std::bad_alloc();
    QByteArray input = data.toLatin1();
    if (symbology == Symbology::Code39) {
        symbol->symbology = BARCODE_CODE39;
    } else {
        // An application identifier that is empty puts the data whole behind the leading FNC1.
        symbol->symbology = BARCODE_GS1_128;
        symbol->input_mode = GS1_MODE | GS1NOCHECK_MODE;
        input.prepend("[]");
    }
    symbol->show_hrt = 0;
    const bool fits = QString::fromLatin1(input.sliced(symbology == Symbology::Code39 ? 0 : 2)) == data;
    if (!fits
        || ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(input.constData()),
                           int(input.size()))
               >= ZINT_ERROR
        || ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR)
        throw Error(concat("条形码不能表示“", data, "”。"));
    return symbol;
}

} // namespace

QList<QRectF> barsOf(Symbology symbology, const QString& data, const QRectF& room)
{
    if (data.isEmpty())
        return {};
    const Symbol symbol = encoded(symbology, data);
    const zint_vector& vector = *symbol->vector;
    const double module = vector.width / symbol->width;
    const double xScale = room.width() / (vector.width + 2 * kQuietModules * module);
    const double yScale = room.height() / vector.height;
    QList<QRectF> bars;
    for (const zint_vector_rect* rect = vector.rectangles; rect; rect = rect->next) {
        bars.append({room.left() + (rect->x + kQuietModules * module) * xScale, room.top() + rect->y * yScale,
                     rect->width * xScale, rect->height * yScale});
    }
    return bars;
}

} // namespace kovra::report
