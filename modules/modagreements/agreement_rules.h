#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

namespace kovra::agreements {

/// A barcode that the screens compute: the number's digits, padded with "0" to eight; longer ones stay whole.
QString FormatBarcodeNumber(qint64 number);

/// A typed barcode as a 32-bit number; nothing when it is none.
std::optional<int> barcodeNumber(const QString& text);

/// The names or numbers of a search box: the Chinese and Latin separators count as commas, and the text is
/// then split like a comma list (an item also ends at a blank; quotes keep blanks; "a,,b" holds an empty
/// item, a separator at the end adds none).
QStringList searchItems(const QString& text);

/// What the agreement prints as the identity number: a 15-digit one whose birth date (yyMMdd from the
/// seventh character) is no real date prints empty; any other is printed as it is.
QString printedIdentity(const QString& number);

/// One old barcode of a batch rebind, the new barcode it moves to, and the student that held the old one
/// before the batch began; empty when none did.
struct RebindPair
{
    QString oldBarcode;
    QString newBarcode;
    QString student;
};

/// The pairs of a batch rebind, each old barcode resolved against `holders` (barcode in upper case → archive
/// key) as they were before the first post, so overlapping runs move each student once.
QList<RebindPair> rebindPairs(int oldStart, int newStart, int span, const QHash<QString, QString>& holders);

/// The checks of the batch rebind dialog, in their order: the message and which edit (0 to 3) takes the
/// focus; nothing when the runs are good.
struct RunRefusal
{
    QString message;
    int edit;
};
std::optional<RunRefusal> checkRuns(const QStringList& texts);

} // namespace kovra::agreements
