/*
 * Prints envelopes through the real LabelPrinter and compares the bytes that arrive at the port
 * with an expected GBK text. The fixture saves a target for LPT1 in the settings and then takes
 * the envelope form's steps: set-up commands one by one through sendToPort, then the label from
 * createPrn to closePrn. The tests vary the target: none, a file, a device that fails, and
 * relative paths or links that lead out of the program folder, which must open nothing.
 */
#include "platform/report/label_printer.h"

#include "platform/data/files.h"
#include "platform/data/gbk.h"
#include "platform/data/ini_file.h"
#include "platform/data/settings.h"
#include "tests/support/desktop_test.h"

namespace kovra::test {
namespace {

using report::LabelPrinter;
using report::PrinterPort;

class LabelPrinting : public DesktopTest
{
protected:
    void setPort(const QString& target)
    {
        IniFile settings(settingsFile());
        settings.set("ports", "LPT1", target);
        settings.save();
    }

    /// What the envelope form sends for one envelope: the set-up commands to the port while they go, then
    /// the label. Returns the message of the first command that failed.
    QString printEnvelope(const QString& name)
    {
        QString failure;
        for (const char* command : {"N\n", "q900\n", "Q150,10\n"}) {
            if (failure.isEmpty())
                failure = report::sendToPort("LPT1", command);
        }
        LabelPrinter printer;
        // The results of these calls are dropped, so when the port cannot be opened they all still
        // run on a printer without output, and the tests cover that too.
        printer.createPrn(1, "pplb.txt");
        printer.setDarkness(9);
        printer.prnTextTrueType(60, 370, 25, gbk::encode(u"黑体"), 1, 100, 0, 0, 0, "Ac",
                                gbk::encode("姓名:" + name));
        printer.prnBarcode(136, 405, 0, "1", 2, 2, 80, 'b', "A0012");
        printer.printOut(1);
        printer.closePrn();
        return failure;
    }
};

// The name is taken as it must appear in the output, so the caller doubles its quotes: 李"四 is
// passed as 李""四.
QByteArray envelope(const QString& name)
{
    return gbk::encode(R"(N
q900
Q150,10
D9
T60,370,25,"黑体",1,100,0,0,0,"Ac","姓名:)"
                       + name + R"("
B136,405,0,"1",2,2,80,b,"A0012"
P1
)");
}

TEST_F(LabelPrinting, WritesEachEnvelopeAfterTheLastWhereThePortGoes)
{
    // Unset or empty, the port is the file that the printer is given, in the program folder.
    EXPECT_EQ(printEnvelope("张三"), "");
    setPort("");
    EXPECT_EQ(printEnvelope("李\"四"), "");
    // Each opening appends, so the set-up commands and labels of both envelopes stand in one file
    // in the order sent.
    EXPECT_EQ(readFile(path("pplb.txt")), envelope("张三") + envelope("李\"\"四"));

    setPort(path("printer.out"));
    EXPECT_EQ(printEnvelope("王五"), "");
    EXPECT_EQ(readFile(path("printer.out")), envelope("王五"));
    setPort("labels.txt");
    EXPECT_EQ(printEnvelope("赵六"), "");
    EXPECT_EQ(readFile(path("labels.txt")), envelope("赵六"));
    EXPECT_EQ(readFile(path("pplb.txt")), envelope("张三") + envelope("李\"\"四"));
}

// A text's quotes are doubled and its line ends, vertical tabs and form feeds dropped, so it can
// neither close its argument early nor start a command line: 宜昌, a line feed and P99 come out as
// the one argument "宜昌P99".
TEST_F(LabelPrinting, NoTextLeavesItsArgumentWhateverItHolds)
{
    const struct
    {
        QByteArray text, written;
    } cases[]{
        {"李\"四", "\"李\"\"四\""},         {"宜昌\nP99", "\"宜昌P99\""}, {"宜昌\r\nP99\r", "\"宜昌P99\""},
        {"\"\nP99\n\"", "\"\"\"P99\"\"\""}, {"A\vB\fC", "\"ABC\""},       {"\",\"", "\"\"\",\"\"\""},
    };
    for (const auto& [text, written] : cases) {
        SCOPED_TRACE(text.toStdString());
        // Output is appended, so that of the case before has to go first.
        QFile::remove(path("pplb.txt"));
        LabelPrinter printer;
        ASSERT_TRUE(printer.createPrn(1, "pplb.txt"));
        // The text fills all three text arguments here and both of the barcode's, and each must be
        // written the same way.
        printer.prnTextTrueType(1, 2, 3, text, 0, 0, 0, 0, 0, text, text);
        printer.prnBarcode(1, 2, 0, text, 2, 2, 80, 'b', text);
        printer.closePrn();
        EXPECT_EQ(readFile(path("pplb.txt")), "T1,2,3," + written + ",0,0,0,0,0," + written + ',' + written
                                                  + "\nB1,2,0," + written + ",2,2,80,b," + written + '\n');
    }
}

TEST_F(LabelPrinting, APortThatCannotBeOpenedOrWrittenSaysSoAndNothingBreaks)
{
    for (const QString& device : {QString("/dev/fendrel-no-printer"), path("no-folder/printer.out")}) {
        SCOPED_TRACE(qPrintable(device));
        setPort(device);
        PrinterPort port("LPT1");
        EXPECT_FALSE(port.open());
        EXPECT_FALSE(port.write("N\n"));
        EXPECT_EQ(printEnvelope("张三"), "不能打开LPT1");
        LabelPrinter printer;
        EXPECT_FALSE(printer.createPrn(1, "pplb.txt"));
        EXPECT_FALSE(printer.setDarkness(9));
        EXPECT_FALSE(printer.printOut(1));
        EXPECT_FALSE(QFile::exists(device));
    }
    // A port that fails does not fall back to the file given to createPrn.
    EXPECT_FALSE(QFile::exists(path("pplb.txt")));

    // A device that takes nothing.
    setPort("/dev/full");
    // On Linux /dev/full opens but fails each write for lack of space, so this gets past the
    // opening and ends in the other message.
    EXPECT_EQ(report::sendToPort("LPT1", "N\n"), "不能写LPT1");
    LabelPrinter printer;
    EXPECT_TRUE(printer.createPrn(1, "pplb.txt"));
    // The command has to reach the device within the call: were it held in a buffer, the failure
    // would show only later.
    EXPECT_FALSE(printer.setDarkness(9));
    EXPECT_FALSE(printer.printOut(1));
}

TEST_F(LabelPrinting, ARelativePortNeverLeavesTheProgramFolder)
{
    for (const char* outside : {"../port.txt", "labels/../../port.txt", "..\\port.txt"}) {
        SCOPED_TRACE(outside);
        setPort(outside);
        // A target that climbs out gives an empty path, and opening then fails with the usual
        // message; labels/../../port.txt goes one folder down and two up.
        EXPECT_EQ(PrinterPort("LPT1").path(), "");
        EXPECT_EQ(printEnvelope("张三"), "不能打开LPT1");
        EXPECT_FALSE(LabelPrinter().createPrn(1, "pplb.txt"));
    }
    EXPECT_FALSE(QFile::exists(path("../port.txt")));
    EXPECT_FALSE(QFile::exists(path("pplb.txt")));

    // Within the folder a path may take any way there.
    setPort("labels/../port.txt");
    EXPECT_EQ(printEnvelope("张三"), "");
    EXPECT_EQ(readFile(path("port.txt")), envelope("张三"));
}

TEST_F(LabelPrinting, APortNeverLeavesTheProgramFolderThroughALink)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "A link made here is a shortcut on Windows, which is a file of its own.";
#else
    const QTemporaryDir outside;
    const QDir away(outside.path());
    writeFile(away.filePath("taken.txt"), "");
    ASSERT_TRUE(QFile::link(away.path(), path("link")));
    ASSERT_TRUE(QFile::link(away.filePath("taken.txt"), path("taken.txt")));
    ASSERT_TRUE(QFile::link(away.filePath("new.txt"), path("new.txt"))); // its target is yet to be made
    // The target is relative to the link's own folder and leads through another link, so chain
    // leaves the program folder only at the second step.
    ASSERT_TRUE(QFile::link("link/deeper", path("chain")));
    // A relative target that climbs out of the folder with "..".
    const QString climbing = QDir(path(".")).relativeFilePath(away.path());
    ASSERT_TRUE(climbing.startsWith("../"));
    ASSERT_TRUE(QFile::link(climbing, path("up")));
    for (const char* outward :
         {"link/x.txt", "link/sub/x.txt", "taken.txt", "new.txt", "chain/x.txt", "up/x.txt"}) {
        SCOPED_TRACE(outward);
        setPort(outward);
        EXPECT_EQ(PrinterPort("LPT1").path(), "");
        EXPECT_EQ(printEnvelope("张三"), "不能打开LPT1");
    }
    EXPECT_EQ(away.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), Texts{"taken.txt"});
    EXPECT_EQ(readFile(away.filePath("taken.txt")), "");

    // A link that stays inside is followed.
    ASSERT_TRUE(QDir().mkpath(path("labels")));
    ASSERT_TRUE(QFile::link("labels", path("inside")));
    setPort("inside/port.txt");
    EXPECT_EQ(printEnvelope("张三"), "");
    EXPECT_EQ(readFile(path("labels/port.txt")), envelope("张三"));
#endif
}

TEST_F(LabelPrinting, APictureGoesWithItsSize)
{
    writeFile(path("logo.pcx"), QByteArray("\x0A\x05\x01\x08", 4));
    LabelPrinter printer;
    ASSERT_TRUE(printer.createPrn(1, "pplb.txt"));
    EXPECT_TRUE(printer.getPcx(10, 20, path("logo.pcx")));
    EXPECT_FALSE(printer.getPcx(10, 20, path("missing.pcx")));
    printer.closePrn();
    // The 4 is the size of the file, whose bytes follow the command line unchanged and with no
    // line end after them: 9 bytes of command and 4 of picture make 13. The missing picture has
    // written nothing.
    EXPECT_EQ(readFile(path("pplb.txt")), QByteArray("G10,20,4\n\x0A\x05\x01\x08", 13));
}

} // namespace
} // namespace kovra::test
