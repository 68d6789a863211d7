/*
 * Turns data into the rectangles of a bar code, scaled to a given room. GS1-128 is encoded here,
 * from characters to symbol values to bar widths, while Code 39 is left to the zint library, whose
 * vector drawing is then rescaled. Both ways reserve the same quiet zone on the left and right,
 * and both reject unsuitable data with the same error.
 */
#include "platform/report/barcode.h"

#include "platform/data/error.h"
#include "platform/data/text.h"

#include <zint.h>

namespace kovra::report {
namespace {

/// Scanners want about ten bar widths of white at each end.
constexpr double kQuietModules = 10;

using Symbol = std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)>;

Error unfit(const QString& data)
{
    return Error(concat("条形码不能表示“", data, "”。"));
}

// Returns an encoded symbol that owns its vector drawing. Results below ZINT_ERROR are mere
// warnings and pass.
Symbol code39(const QString& data)
{
    Symbol symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol)
        throw std::bad_alloc();
    // toLatin1() replaces what it cannot hold, so the text is converted back and compared below;
    // otherwise the bars would stand for other data.
    const QByteArray input = data.toLatin1();
    symbol->symbology = BARCODE_CODE39;
    // Leaves out the readable text that the library would add to the drawing.
    symbol->show_hrt = 0;
    if (QString::fromLatin1(input) != data
        || ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(input.constData()),
                           int(input.size()))
               >= ZINT_ERROR
        || ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR)
        throw unfit(data);
    return symbol;
}

/// The widths of bar, space, bar and so on of each Code 128 symbol value, in modules.
constexpr const char* kCode128Widths[]{
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
// These values are also indexes into kCode128Widths. Stop, the last entry, has seven widths and
// ends with a bar; the others have six and end with a space.
constexpr int kFnc1 = 102;
constexpr int kStartA = 103;
constexpr int kStop = 106;

/// GS1-128 in code set A alone, as pre-printed forms and their scanners expect it: Start A, FNC1, the data,
/// the check symbol and Stop. Set A holds the digits, the capitals, the punctuation and the control
/// characters; anything else cannot be written in it.
QList<int> gs1128SetA(const QString& data)
{
    QList<int> values{kStartA, kFnc1};
    for (const QChar c : data) {
        const char16_t code = c.unicode();
        // Space to underscore map to 0 to 63 and the control characters to 64 to 95, so "A" (65)
        // gives 33 and a tab (9) gives 73.
        if (code >= 32 && code <= 95)
            values.append(code - 32);
        else if (code < 32)
            values.append(code + 64);
        else
            throw unfit(data);
    }
    // The start symbol counts once, the others by position. For "A1" the values 103, 102, 33 and
    // 17 add up to 103 + 102 + 66 + 51 = 322, and 322 % 103 gives the check value 13.
    int check = values.first();
    for (int i = 1; i < values.size(); ++i)
        check += values[i] * i;
    values.append(check % 103);
    values.append(kStop);
    return values;
}

QList<QRectF> barsOfWidths(const QList<int>& values, const QRectF& room)
{
    // The first pass counts the modules so that the second can scale them. "A1" has five symbols
    // of 11 modules and a Stop of 13, 68 in all; with the quiet zones that makes 88, so a room 88
    // wide gives modules of width 1.
    int modules = 0;
    for (const int value : values) {
        for (const char* w = kCode128Widths[value]; *w; ++w)
            modules += *w - '0';
    }
    const double module = room.width() / (modules + 2 * kQuietModules);
    QList<QRectF> bars;
    double x = room.left() + kQuietModules * module;
    for (const int value : values) {
        bool isBar = true;
        for (const char* w = kCode128Widths[value]; *w; ++w, isBar = !isBar) {
            const double width = (*w - '0') * module;
            if (isBar)
                bars.append({x, room.top(), width, room.height()});
            x += width;
        }
    }
    return bars;
}

} // namespace

QList<QRectF> barsOf(Symbology symbology, const QString& data, const QRectF& room)
{
    if (data.isEmpty())
        return {};
    if (symbology == Symbology::Gs1_128)
        return barsOfWidths(gs1128SetA(data), room);
    // The vector belongs to the symbol, which must stay alive until the bars have been copied.
    const Symbol symbol = code39(data);
    const zint_vector& vector = *symbol->vector;
    // The symbol's width counts modules, the vector's is in drawing units. With 80 modules drawn
    // 160 wide, a module is 2 and both quiet zones add 40; a room 100 wide then scales by 0.5, and
    // the first bar starts 10 from its left edge.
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
