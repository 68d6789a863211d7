/*
 * Prepares archive data for labels and requests: it cuts row texts to label lines, splits a
 * postcode off an address, and lays out request fields. The functions keep no state and do not
 * call one another.
 */
#include "modules/modarchives/archive_rules.h"

#include "platform/data/gbk.h"
#include "platform/data/text.h"

namespace kovra::archives {
namespace {

constexpr int kFirstLine = 36;
constexpr int kNameWidth = 26;
constexpr int kPostcodeBytes = 6;

} // namespace

Envelope envelopeOf(const Row& row)
{
    // Each text is one line of the label, whatever line ends the stored one holds.
    const auto line = [&row](const char* column) { return withoutLineEnds(row.text(column)); };
    const QString destination = line(row.integer("usedaqx") == 1 ? "daqx" : "zgdw_mc");
    const QString first = gbk::left(destination, kFirstLine);
    // The second line starts where the first was cut, so no character is lost or repeated. It is
    // not cut itself, however long the rest is.
    return {
        .destinationFirst = first,
        .destinationSecond = destination.mid(first.size()),
        .institution = gbk::left(line("yx_mc"), kNameWidth),
        .major = gbk::left(line("yxzy_mc"), kNameWidth),
        .name = line("xm"),
        .barcode = line("bdz_h"),
    };
}

RequestFields destinationFields(const QString& student, const QString& unit, const QString& address,
                                const QString& postcode)
{
    return {
        {"xsda_h", student}, {"usedaqx", "1"}, {"daqx", unit}, {"daqxyjdz", address}, {"daqxyzbm", postcode}};
}

std::pair<QString, QString> addressAndPostcode(const QString& address, const QString& postcodeColumn)
{
    const QString street = trim(address);
    const QString postcode = trim(postcodeColumn);
    // A filled postcode column wins, and the address is then left unsplit.
    if (!postcode.isEmpty())
        return {street, postcode};
    // Single blanks stand for missing parts, so neither part is an empty string here.
    if (street.isEmpty())
        return {" ", " "};
    // Counts in GBK bytes, where a digit takes one byte: "100000某街" splits into "某街" and "100000",
    // while "某街100000" stays whole with a blank postcode.
    const QByteArray bytes = gbk::encode(street);
    const QByteArray head = bytes.left(kPostcodeBytes);
    bool isNumber = false;
    head.toLongLong(&isNumber);
    if (!isNumber)
        return {street, " "};
    return {gbk::decode(bytes.mid(kPostcodeBytes)), gbk::decode(head)};
}

RequestFields countLast(const QString& list, const QStringList& values)
{
    RequestFields fields;
    // Items are numbered from 0 and added before the count; an empty list sends only the count 0.
    for (int i = 0; i < values.size(); ++i)
        fields.addItem(list, i, values[i]);
    return fields.addCount(list, values.size());
}

QString barcodeFieldOf(int noteType)
{
    switch (noteType) {
    case 0:
        return "dabh";
    case 1:
        return "bdz_h";
    default:
        // Other types have no barcode field, which callers see as an empty name.
        return {};
    }
}

} // namespace kovra::archives
