#pragma once

#include "framework/connection/request.h"
#include "platform/data/row.h"

// What the archive screens decide over plain values: no widget, no server.
namespace kovra::archives {

using pub::RequestFields;

/// What one envelope on the label printer carries, its texts cut to the label's widths.
struct Envelope
{
    QString destinationFirst;  ///< At most 36 bytes.
    QString destinationSecond; ///< What follows them.
    QString institution;       ///< At most 26 bytes.
    QString major;             ///< At most 26 bytes.
    QString name;
    QString barcode;
};

/// From a row of the destination list: its own destination when `usedaqx` is 1, else the competent
/// authority. Texts are cut at the last whole character within their widths, so that no character is
/// halved on the label.
Envelope envelopeOf(const Row& row);

/// The fields of "dagl/bcdaqx" for a destination, an address and a postcode, which are sent as given.
RequestFields destinationFields(const QString& student, const QString& unit, const QString& address,
                                const QString& postcode);

/// An imported row's address and postcode as they are sent: an empty postcode column is read from the
/// address when that begins with six bytes that spell a whole number.
std::pair<QString, QString> addressAndPostcode(const QString& address, const QString& postcodeColumn);

/// The request fields of a list whose count comes after its elements: "dabh0", "dabh1", then "dabhCnt".
RequestFields countLast(const QString& list, const QStringList& values);

/// The note type's barcode field: "dabh" for 0, "bdz_h" for 1, nothing for another.
QString barcodeFieldOf(int noteType);

} // namespace kovra::archives
