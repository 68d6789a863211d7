/*
 * Checks how a stored row becomes the texts of an envelope label, and how imported cells and lists
 * become request fields. Rows are built in memory and handed straight to the rule functions, so
 * neither a server nor a printer takes part. Widths count bytes in which a Chinese character takes
 * two, which is why the expected lengths shift when a single-byte letter comes first.
 */
#include "modules/modarchives/archive_rules.h"

#include "platform/data/row_set.h"

#include <gtest/gtest.h>

namespace kovra::archives {
namespace {

// Institution and major are fixed and longer than their place on the label, so every envelope case
// checks their cutting too.
Row destinationRow(int ownDestination, const QString& destination, const QString& authority)
{
    const RowSet rows(Fields{{"usedaqx"}, {"daqx"}, {"zgdw_mc"}, {"yx_mc"}, {"yxzy_mc"}, {"xm"}, {"bdz_h"}},
                      {{ownDestination, destination, authority, QString(30, u'学'), "A" + QString(20, u'专'),
                        "张三", "202600000012"}});
    return rows[0];
}

TEST(Envelope, CutsItsTextsAtTheLastWholeCharacterWithinTheirWidths)
{
    const QString forty(40, u'档');
    // With the first argument 1 the row's own destination is used even when it is empty; the
    // authority does not step in. With 0 the authority is used and the own destination is ignored.
    const struct
    {
        Row row;
        QString first, second;
    } cases[]{
        {destinationRow(1, "武汉市人才服务中心", "省人才服务局"), "武汉市人才服务中心", ""},
        {destinationRow(0, "武汉市人才服务中心", "省人才服务局"), "省人才服务局", ""},
        {destinationRow(1, "", "省人才服务局"), "", ""},
        {destinationRow(1, forty, ""), QString(18, u'档'), QString(22, u'档')},
        // After an odd number of single bytes the 36th byte would halve a character.
        {destinationRow(1, "A" + forty, ""), "A" + QString(17, u'档'), QString(23, u'档')},
        // A stored line end, of any kind, would start a line of its own on the label.
        {destinationRow(0, "", "宜昌\r\nP55\v\f\u0085\u2028\u2029中心\n"), "宜昌P55中心", ""},
        {destinationRow(1, "\n\n" + forty, ""), QString(18, u'档'), QString(22, u'档')},
    };
    for (const auto& [row, first, second] : cases) {
        const Envelope envelope = envelopeOf(row);
        EXPECT_EQ(envelope.destinationFirst, first);
        EXPECT_EQ(envelope.destinationSecond, second);
        // Both texts are cut to 26 bytes: 13 characters fill them exactly, while "A" and 12
        // characters take 25, because a thirteenth would end at byte 27.
        EXPECT_EQ(envelope.institution, QString(13, u'学'));
        EXPECT_EQ(envelope.major, "A" + QString(12, u'专'));
        EXPECT_EQ(envelope.barcode, "202600000012");
    }
}

TEST(ImportedAddress, TakesAPostcodeFromTheAddressOnlyWhenTheColumnIsEmpty)
{
    // Six leading digits move to the postcode only while the column is empty; with "443000" there,
    // the address keeps its digits and loses just its outer blanks. A missing value is sent as one
    // blank, but an address that held nothing except the postcode is sent as an empty text.
    const struct
    {
        QString address, postcodeColumn, sentAddress, sentPostcode;
    } cases[]{
        {"430070武汉市洪山区珞喻路1号", "", "武汉市洪山区珞喻路1号", "430070"},
        {"武汉市洪山区珞喻路1号", "", "武汉市洪山区珞喻路1号", " "},
        {"430070", "", "", "430070"},
        {"", "", " ", " "},
        {" 430070武汉 ", "443000", "430070武汉", "443000"},
    };
    for (const auto& [address, postcodeColumn, sentAddress, sentPostcode] : cases) {
        SCOPED_TRACE(qPrintable(address));
        EXPECT_EQ(addressAndPostcode(address, postcodeColumn), std::pair(sentAddress, sentPostcode));
    }
}

TEST(NoteFields, ACountThatFollowsItsElements)
{
    // Elements are numbered from 0 and the count comes last, so two barcodes give bdz_h0, bdz_h1
    // and then bdz_hCnt=2.
    EXPECT_EQ(countLast("bdz_h", {"A1", "A2"}).lines(),
              QStringList({"bdz_h0=A1", "bdz_h1=A2", "bdz_hCnt=2"}));
    // The note's kind decides which number identifies an archive: 0 takes dabh and 1 takes bdz_h.
    // Another kind has no field and gives an empty name.
    EXPECT_EQ(barcodeFieldOf(0), "dabh");
    EXPECT_EQ(barcodeFieldOf(1), "bdz_h");
    EXPECT_EQ(barcodeFieldOf(2), "");
}

} // namespace
} // namespace kovra::archives
