/*
 * Holds the barcode, search text and identity rules, free of widgets and server calls. Barcodes
 * are read as 32-bit numbers and written back as padded text; checkRuns tests two typed runs for
 * equal length, and rebindPairs lists the moves from one run to another.
 */
#include "modules/modagreements/agreement_rules.h"

#include <QDate>

#include <utility>

namespace kovra::agreements {

QString FormatBarcodeNumber(qint64 number)
{
    return QString::number(number).rightJustified(8, '0');
}

std::optional<int> barcodeNumber(const QString& text)
{
    bool isNumber = false;
    // Text too large for an int fails like a non-number: 3000000000 gives nothing.
    const int number = text.trimmed().toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

QStringList searchItems(const QString& text)
{
    QString commas = text.trimmed();
    for (const QString separator : {"，", "；", "：", "。", ";", ":", "."})
        commas.replace(separator, ",");
    QStringList items;
    QString item;
    bool quoted = false;
    bool pending = false;    // An item has begun.
    bool afterBlank = false; // A blank ended the last item, so a comma right after it ends nothing.
    for (const QChar c : commas) {
        const bool blankBefore = std::exchange(afterBlank, false);
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                item += c;
        } else if (c == '"') {
            quoted = true;
            pending = true;
        } else if (c == ',') {
            // In "a ,b" the blank has already ended a, so the comma is skipped and the items are a
            // and b.
            if (blankBefore && item.isEmpty() && !pending) {
                continue;
            }
            items.append(item);
            item.clear();
            pending = false;
        } else if (c == ' ') {
            if (!item.isEmpty() || pending) {
                items.append(item);
                item.clear();
                afterBlank = true;
            } else {
                // Carries the mark across further blanks, so two blanks before the comma split the
                // same way as one.
                afterBlank = blankBefore;
            }
            pending = false;
        } else {
            item += c;
            pending = true;
        }
    }
    if (pending || !item.isEmpty())
        items.append(item);
    return items;
}

QString printedIdentity(const QString& number)
{
    if (number.size() != 15)
        return number;
    // 850230 becomes 19850230, which is no date, so the number prints empty.
    const QDate birth = QDate::fromString("19" + number.mid(6, 6), u"yyyyMMdd");
    return birth.isValid() ? number : QString();
}

QList<RebindPair> rebindPairs(int oldStart, int newStart, int span, const QHash<QString, QString>& holders)
{
    QList<RebindPair> pairs;
    // `span` is the distance from first to last, so 100 with a span of 2 gives 100, 101 and 102.
    for (int i = 0; i <= span; ++i) {
        const QString oldBarcode = FormatBarcodeNumber(qint64(oldStart) + i);
        pairs.append(
            {oldBarcode, FormatBarcodeNumber(qint64(newStart) + i), holders.value(oldBarcode.toUpper())});
    }
    return pairs;
}

std::optional<RunRefusal> checkRuns(const QStringList& texts)
{
    const char* empty[]{"请输入起始条形码！", "请输入截止条形码！"};
    const char* wrong[]{"起始条形码错误！", "截止条形码错误！"};
    QList<int> numbers;
    // Edits 0 and 1 bound the old run, 2 and 3 the new one, so the remainder by 2 picks the start
    // or end wording.
    for (int edit = 0; edit < 4; ++edit) {
        const QString text = texts.value(edit).trimmed();
        if (text.isEmpty())
            return RunRefusal{empty[edit % 2], edit};
        const std::optional<int> number = barcodeNumber(text);
        if (!number)
            return RunRefusal{wrong[edit % 2], edit};
        numbers.append(*number);
    }
    // Rejects a reversed run and one of a single barcode: 100 to 101 is the shortest that passes.
    if (numbers[1] - numbers[0] < 1)
        return RunRefusal{"原条形码数量错误！", 0};
    if (numbers[1] - numbers[0] != numbers[3] - numbers[2])
        return RunRefusal{"原条形码数量与重绑条形码数量不一致！", 0};
    return std::nullopt;
}

} // namespace kovra::agreements
