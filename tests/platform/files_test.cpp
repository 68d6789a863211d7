/*
 * Tests how the platform layer treats text and files: GBK encoding, paths that must stay within a
 * folder, ini files, and writes that fail part way. The rule behind the last is that a file is
 * replaced whole or keeps its old content.
 */
#include "platform/data/files.h"

#include "platform/data/gbk.h"
#include "platform/data/ini_file.h"
#include "tests/support/desktop_test.h"

#ifndef Q_OS_WIN
#include "tests/support/full_disk.h"
#endif

namespace kovra::test {
namespace {

using Files = DesktopTest;

TEST(Gbk, NamesTheCharacterItLacks)
{
    // The question mark belongs to the text and must not be taken for the sign of a failed
    // conversion.
    EXPECT_EQ(gbk::encode(u"a堃?"), "a\x88\xD2?");
    EXPECT_EQ(failureOf([] { gbk::encode(u"刘䶮"); }), "字符“䶮”(U+4DAE)不在GBK字符集中，请改用其他字符！");
    EXPECT_THROW(gbk::encode(u"𠮷"), Error);
    // The character between the two is a zero-width space, which nobody would see in the text.
    EXPECT_THROW(gbk::encode(u"张\u200B三"), Error);
    gbk::decode("\xD5"); // Half a character must not spoil the next text.
    EXPECT_EQ(gbk::decode("\xD5\xC5"), "张");
    // The limit is in bytes: 1+2 fit, and the third character would need a fifth byte, so it is
    // dropped whole.
    EXPECT_EQ(gbk::left("a张三", 4), "a张");
}

TEST(Paths, StayInsideTheFolder)
{
    EXPECT_EQ(pathInside("/app", "lib\\x/../a.bpl"), "/app/lib/a.bpl");
    for (const char* path :
         {"", ".", "..", "../a", "a/../..", "a\\..\\..\\b", "/a", "\\a", "\\\\host\\a", "c:a", ".. /a"})
        EXPECT_EQ(pathInside("/app", path), std::nullopt) << path;
}

TEST_F(Files, IniFileKeepsWhatOthersWrote)
{
    writeLines(path("a.ini"), {"; note", "[别人]", "k = 1", "", "[Mine]", "Old=x"});
    IniFile ini(path("a.ini"));
    EXPECT_EQ(ini.integer("别人", "K"), 1);
    // The line is replaced where it stands and takes the new spelling of the key. Only the first
    // equals sign separates, so the value keeps its own.
    ini.set("mine", "old", "a=b");
    ini.set("别人", "新", 2);
    ini.save();
    EXPECT_EQ(readLines(path("a.ini")),
              Texts({"; note", "[别人]", "k = 1", "新=2", "", "[Mine]", "old=a=b"}));
    EXPECT_EQ(IniFile(path("a.ini"), Qt::CaseSensitive).text("Mine", "Old", "none"), "none");
}

TEST_F(Files, AFullDiskLeavesTheOldFileWholeAndIsNamed)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "A full disk is made with a file size limit, which Windows lacks.";
#else
    writeFile(path("a"), "old");
    const QString tooLarge = failureOf([&] {
        // Lives only inside this lambda, so the limit is lifted again before the file is read
        // back.
        const FileSizeLimit limit(8);
        writeFile(path("a"), QByteArray(100, 'x'));
    });
    EXPECT_EQ(tooLarge, "无法写入文件“" + path("a") + "”：文件超过了系统允许的大小");
    EXPECT_EQ(readFile(path("a")), "old");

    // Yields the file's content if each failure was the expected one, else the first unexpected
    // message, so one comparison with "old" covers both. It is empty where no disk could be
    // mounted.
    const auto full = onSmallDisk([](const QString& folder) {
        const QString file = folder + "/a";
        writeFile(file, "old");
        // Small writes first fill the buffer, large ones go straight to the disk; both must tell.
        for (const qsizetype size : {qsizetype(1000), qsizetype(1) << 20}) {
            NewFile target(file);
            const QString failure = failureOf([&] {
                // Both sizes come to about 1 MiB: 1048 writes of 1000 bytes, or a single one.
                for (int i = 0; i < (1 << 20) / size; ++i)
                    target.write(QByteArray(size, 'x'));
                target.commit();
            });
            if (failure != "无法写入文件“" + file + "”：磁盘已满")
                return failure;
        }
        return QString(readFile(file));
    });
    if (!full)
        GTEST_SKIP() << "This machine lets no test mount a small disk.";
    EXPECT_EQ(*full, "old");
#endif
}

} // namespace
} // namespace kovra::test
