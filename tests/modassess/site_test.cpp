/*
 * Checks the site settings form: what it shows, which fields and pictures it sends, and what the
 * database then holds. An edit changes the screen first, and the update button compares the screen
 * with the last known stored state and sends the differences. After an accepted update a second
 * click therefore sends nothing, while a failed one leaves the change pending. Pictures are
 * checked twice, for their format when chosen and for their size when sent. The last two tests
 * call the footer, title and size rules directly.
 */
#include "modules/modassess/assess_rules.h"
#include "platform/data/files.h"
#include "platform/widgets/pictures.h"
#include "tests/support/client_test.h"
#include "tests/support/pictures.h"

#include <QTest>
#include <QTextEdit>

namespace kovra::test {
namespace {

using AssessSite = ClientTest;

// Qt delivers the mouse events of a text edit to its viewport, so a double click on the outer
// widget would not act as a user's does. Other widgets are clicked directly.
void doubleClick(QWidget& form, const QString& name)
{
    QWidget& widget = find(form, name);
    auto* text = qobject_cast<QTextEdit*>(&widget);
    QTest::mouseDClick(text ? text->viewport() : &widget, Qt::LeftButton);
}

// Reads a picture column as hex text and decodes it, so the comparison is exact for bytes that are
// not text. The column name becomes part of the SQL, and with no condition the query suits a table
// of one row.
QByteArray stored(standin::Database& db, const QString& column)
{
    return QByteArray::fromHex(
        db.value(concat("select hex(", column, ") from cp_yxcpzx")).toString().toLatin1());
}

// Plain text leaves the markup out and separates lines by \n, whatever breaks the stored footer
// uses.
QString footerOf(QWidget& form)
{
    return find<QTextEdit>(form, "TeRichEdit1").toPlainText();
}

TEST_F(AssessSite, AChangedTitleAndLogoGoToTheSiteAndComeBackByteForByte)
{
    logIn();
    QWidget& form = openForm("站点设置");
    EXPECT_EQ((Texts{textOf(form, "TeLabel3"), textOf(form, "TeLabel4"), textOf(form, "TeLabel5")}),
              (Texts{"学校简介", "院系设置", "就业指导"}));
    EXPECT_EQ(footerOf(form), "示范大学就业指导中心 版权所有\n地址：学府路1号 电话：0571-88880000");
    EXPECT_EQ(find<PictureBox>(form, "Image1").bytes(), stored(db(), "logo"));
    EXPECT_EQ(textOf(form, "TeDBLookupComboBox1"), "经典蓝");
    shot(form, "assess-site");

    onDialog("修改窗口", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "AdvEdit1"), "学校简介");
        type(dialog, "AdvEdit1", "学校风采");
        // Registered inside the outer handler, because the link dialog opens from a button of the
        // column dialog and must be answered before that one is accepted.
        onDialog("链接信息", [&](QWidget& link) {
            type(link, "AdvEdit2", "校园网");
            type(link, "AdvEdit1", "http://www.demo.edu.cn");
            shot(link, "assess-site-link");
            click(link, "TeButton1");
        });
        click(dialog, "TeButton3");
        shot(dialog, "assess-site-column");
        click(dialog, "TeButton1");
    });
    doubleClick(form, "TeLabel3");
    const QByteArray logo = jpegOf({290, 78}, Qt::darkRed);
    writeFile(path("logo.jpg"), logo);
    // Queues the file for the picture chooser, so it has to come before the double click that
    // opens it.
    willChoose(path("logo.jpg"));
    doubleClick(form, "Image1");
    // Kept now because the update sends this picture too, although the test does not change it.
    const QByteArray school = find<PictureBox>(form, "Image2").bytes();

    requests();
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{info("更新成功")});
    // The link typed in the dialog was appended to the column's text as an anchor. The second
    // title and the footer are unchanged and stay out, while the third title and the school
    // picture go along unedited.
    EXPECT_EQ(
        sent(),
        (QList<Texts>{{"cpzx/zdsz", "lm1title=学校风采",
                       "lm1=示范大学创建于1952年，是一所综合性大学。<a href='http://www.demo.edu.cn' "
                       "target='_blank'>校园网</a>",
                       "lm3title=就业指导", "a=1", concat("logo=@logo (image/jpeg, ", logo.size(), " bytes)"),
                       concat("pic=@pic (image/jpeg, ", school.size(), " bytes)")}}));
    EXPECT_EQ(stored(db(), "logo"), logo);
    EXPECT_EQ(stored(db(), "pic"), school);
    click(form, "TeButton1"); // Nothing changed since: nothing goes.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(told().isEmpty());

    closeForm(form);
    // Opening the form anew loads the settings from the site, so these checks cover the way back
    // as well as the way there.
    QWidget& again = openForm("站点设置");
    EXPECT_EQ(textOf(again, "TeLabel3"), "学校风采");
    EXPECT_EQ(find<PictureBox>(again, "Image1").bytes(), logo);
    EXPECT_EQ(find<PictureBox>(again, "Image2").bytes(), school);
    requests();
    // What was just loaded counts as the stored state, so an update without edits sends nothing.
    click(again, "TeButton1");
    EXPECT_TRUE(sent().isEmpty());

    click(again, "TeButton2");
    EXPECT_EQ(opened(), Texts{"http://cp.demo.edu.cn/examcenter"});
}

TEST_F(AssessSite, AStyleBeyond32BitsGoesAsItCame)
{
    // The value is 4294967299. Cut to 32 bits it would become 3, the key of another existing
    // style, so a narrowing anywhere on the way would quietly store the wrong one.
    const qint64 beyond = (qint64(1) << 32) + 3; // 2^32 above the demo's 商务灰.
    db().exec("insert into c_pagestyle values(?,'越界样式','examcenter')", {beyond});
    logIn();
    QWidget& form = openForm("站点设置");
    // Chosen by its text, which the form can offer because the row was inserted before it opened.
    pick(form, "TeDBLookupComboBox1", "越界样式");
    requests();
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{info("更新成功")});
    const QList<Texts> went = sent();
    ASSERT_EQ(went.size(), 1);
    EXPECT_TRUE(went[0].contains(concat("style_h=", beyond))) << went[0].join(' ').toStdString();
    EXPECT_EQ(db().value("select style_h from cp_yxcpzx").toLongLong(), beyond);
    click(form, "TeButton1"); // What went is what the screen now holds.
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(AssessSite, APictureThatFailedToGoIsSentAgainOnRetry)
{
    logIn();
    QWidget& form = openForm("站点设置");
    const QByteArray logo = jpegOf({290, 78}, Qt::darkBlue);
    writeFile(path("logo.jpg"), logo);
    willChoose(path("logo.jpg"));
    doubleClick(form, "Image1");
    requests();
    // Breaks the next request, which is the update, so the earlier drain and this call must stay
    // right before the click.
    wire.breakRequest(1, Fault::ServerError);
    click(form, "TeButton1");
    ASSERT_EQ(told().size(), 1);
    // The picture did leave with the failed request. The same field in the second request shows
    // that the change was still held as unsent.
    EXPECT_TRUE(sent().value(0).contains(concat("logo=@logo (image/jpeg, ", logo.size(), " bytes)")));
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{info("更新成功")});
    EXPECT_TRUE(sent().value(0).contains(concat("logo=@logo (image/jpeg, ", logo.size(), " bytes)")));
    EXPECT_EQ(stored(db(), "logo"), logo);
}

TEST_F(AssessSite, OnlyAWholeJpegPictureIsTakenAndSent)
{
    writeFile(path("logo.png"), pictureOf({290, 78}, Qt::darkRed, "PNG"));
    writeFile(path("logo.bmp"), pictureOf({290, 78}, Qt::darkRed, "BMP"));
    for (const auto& [name, bytes] : brokenJpegs())
        writeFile(path(name), bytes);
    logIn();
    QWidget& form = openForm("站点设置");
    // The picture on show before any refusal; it must survive each of the attempts below.
    const QByteArray logo = find<PictureBox>(form, "Image1").bytes();
    // The refusals tell apart files that are not JPEG, incomplete ones, one with too many pixels,
    // and ones whose coding cannot be read. The names must match the files written above.
    for (const auto& [name, refusal] :
         {std::pair("logo.png", "不是JPEG图片"), std::pair("logo.bmp", "不是JPEG图片"),
          std::pair("截断.jpg", "不是完整的JPEG图片"), std::pair("无数据.jpg", "不是完整的JPEG图片"),
          std::pair("杂乱.jpg", "不是完整的JPEG图片"), std::pair("巨幅.jpg", "的图片过大（60000×60000像素）"),
          std::pair("残缺.jpg", "不是完整的JPEG图片"),
          std::pair("12位.jpg", "是不能读取的JPEG图片（每个样本12位）"),
          std::pair("无损.jpg", "是不能读取的JPEG图片（编码方式SOF3）")}) {
        // Names the file in a failure message, since all the cases share the same expectations.
        SCOPED_TRACE(name);
        willChoose(path(name));
        doubleClick(form, "Image1");
        EXPECT_EQ(told(), Texts{error("不能打开图片！", concat("“", name, "”", refusal, "，不能上传！"))});
        EXPECT_EQ(find<PictureBox>(form, "Image1").bytes(), logo);
    }
    requests();
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{info("更新成功")});
    // The update itself goes through with other fields, which shows that a refused file was not
    // kept for sending.
    EXPECT_FALSE(sent().value(0).join(' ').contains("logo=")) << "the stored logo stays";
    EXPECT_EQ(stored(db(), "logo"), logo);
}

TEST_F(AssessSite, AScanOfManyPixelsIsTakenAndWhatStandsBehindAPictureStaysBehind)
{
    // A colour scan of A4 paper at 600 dpi, and a phone's photo with a film behind its end marker.
    const QByteArray scan = greyJpeg({4960, 7016});
    const QByteArray photo = jpegOf({290, 78}, Qt::darkBlue);
    const QByteArray school = jpegOf({200, 150}, Qt::darkCyan);
    writeFile(path("扫描件.jpg"), scan);
    // About 200 KB follow the photo, twice the 100 KB a logo may have. The update succeeds below
    // only because what lies behind the end marker is cut off when the file is taken.
    writeFile(path("动态照片.jpg"), photo + QByteArray(4, '\0') + "ftypmp42" + QByteArray(200 * 1024, 'x'));
    writeFile(path("校园.jpg"), school);
    logIn();
    QWidget& form = openForm("站点设置");
    willChoose(path("动态照片.jpg"));
    doubleClick(form, "Image1");
    willChoose(path("扫描件.jpg"));
    doubleClick(form, "Image2");
    // Neither file draws a message when chosen: the number of pixels in the scan is accepted, and
    // size in bytes is not judged yet.
    EXPECT_EQ(told(), Texts{});
    // Compared inside EXPECT_TRUE so that a failure does not print the whole picture.
    EXPECT_TRUE(find<PictureBox>(form, "Image2").bytes() == scan);
    // Taken, the scan is still more than the site takes.
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("图片太大", "学校形象图片不能超过100k!")});

    // The refused update sent no settings, so a smaller school picture is put in place and the
    // same button is tried again.
    willChoose(path("校园.jpg"));
    doubleClick(form, "Image2");
    requests();
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{info("更新成功")});
    // The size sent is that of the photo alone, without the film.
    EXPECT_TRUE(sent().value(0).contains(concat("logo=@logo (image/jpeg, ", photo.size(), " bytes)")));
    EXPECT_TRUE(stored(db(), "logo") == photo);
    EXPECT_TRUE(stored(db(), "pic") == school);
}

TEST_F(AssessSite, ContentsThatAreNoListOfTextsAreRefused)
{
    logIn();
    closeForm(openForm("站点设置")); // What the first opening keeps for the login is not asked again.
    // Drops the first opening's traffic, so the list taken next describes a repeated opening, like
    // those in the loop.
    requests();
    closeForm(openForm("站点设置"));
    const QList<SeenRequest> opening = requests();
    const auto contents = std::ranges::find(opening, QString("cpzx/getzdszclob"), &SeenRequest::action);
    // Without a match the position computed below would lie past the last request of the opening,
    // and the prepared reply would hit nothing there.
    ASSERT_NE(contents, opening.end());
    // The first reply has the wrong type; the second has a number of 2^32, one more than 32 bits
    // can hold.
    const struct
    {
        QByteArray reply;
        QString reason;
    } cases[]{
        {"Double=1.5\r\n", "返回结果分析失败！"},
        {"Integer=4294967296\r\n", "返回值“4294967296”超出范围或不是数字！"},
    };
    for (const auto& [reply, reason] : cases) {
        SCOPED_TRACE(reply.toStdString());
        // Turns the zero-based position into the wire's count from 1: a request at position 2 is
        // number 3. This relies on each opening making its requests in the same order.
        wire.answerRequest(int(contents - opening.begin()) + 1, reply);
        closeForm(openForm("站点设置"));
        EXPECT_EQ(told(), Texts{error("下载数据失败！", reason)});
    }
}

TEST_F(AssessSite, AFreshSiteShowsTheDefaultsAndSendsThemAllWithItsPictures)
{
    // Clears the columns before the form opens, so the texts and the logo it shows there must be
    // its own defaults.
    db().exec("update cp_yxcpzx set lm1title=null,lm2title=null,copyright=null,logo=null");
    logIn();
    QWidget& form = openForm("站点设置");
    EXPECT_EQ((Texts{textOf(form, "TeLabel3"), textOf(form, "TeLabel4"), textOf(form, "TeLabel5")}),
              (Texts{"学校概况", "院系专业", "就业指导"}));
    EXPECT_EQ(footerOf(form), "版权信息");
    onDialog("修改窗口", [&](QWidget& dialog) {
        // Typed as two plain lines; the form adds the markup, and each line is stored with <br>
        // and a line break after it, the last one included.
        type(dialog, "TeMemo1", "第一行\n第二行");
        shot(dialog, "assess-site-footer");
        click(dialog, "TeButton1");
    });
    doubleClick(form, "TeRichEdit1");
    requests();
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{info("更新成功")});
    const Texts fields = sent().value(0);
    // Defaults shown in place of missing values count as changes, so the titles go out although
    // nobody edited them.
    EXPECT_EQ(fields.mid(0, 5), Texts({"cpzx/zdsz", "copyright=第一行<br>\n第二行<br>\n", "lm1title=学校概况",
                                       "lm2title=院系专业", "lm3title=就业指导"}));
    EXPECT_EQ(fields.size(), 8); // a=1, then the default logo and the default school picture.
    EXPECT_EQ(db().value("select copyright from cp_yxcpzx").toString(), "第一行<br>\n第二行<br>\n");
}

TEST(AssessSiteRules, OnlyARealTrailingBreakIsTakenOffAStoredFooter)
{
    using assess::shownFooter;
    using assess::storedFooter;
    // A break is taken off the end only where there is one. Cutting a fixed five characters for
    // the mark and its line break would turn "abcdefg" into "ab". The mark may also come with
    // \r\n, or with no line break after it.
    const std::pair<QString, QString> cases[]{
        {"甲<br>\n乙<br>\n", "甲\n乙"},
        {"甲<br>\r\n乙<br>", "甲\n乙"},
        {"没有标记的一行\n", "没有标记的一行"},
        {"abcdefg", "abcdefg"},
        {"", ""},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(shownFooter(stored), shown) << stored.toStdString();
    // Showing and storing must undo each other; otherwise an untouched footer would look changed
    // and be sent again.
    EXPECT_EQ(storedFooter(shownFooter("甲<br>\n乙<br>\n")), "甲<br>\n乙<br>\n");
}

TEST(AssessSiteRules, TitlesAndPicturesKeepTheirLimits)
{
    using assess::columnFault;
    using assess::pictureFault;
    // A Chinese character takes two units and a Latin letter one, with 12 allowed: six characters
    // or 12 letters pass, seven characters or 13 letters do not.
    EXPECT_FALSE(columnFault("六个汉字标题", ""));
    EXPECT_EQ(columnFault("七个汉字的标题", ""), "标题不能超过6字！");
    EXPECT_FALSE(columnFault("abcdefghijkl", QString(2000, u'字')));
    EXPECT_EQ(columnFault("abcdefghijklm", ""), "标题不能超过6字！");
    EXPECT_EQ(columnFault(" ", ""), "标题不能为空！");
    // The text is limited to 2000 characters, and the limit itself is allowed, as the call with
    // 2000 above shows.
    EXPECT_EQ(columnFault("标题", QString(2001, u'字')), "内容不能超过2000字！");
    EXPECT_FALSE(assess::footerFault(QString(200, u'权')));
    EXPECT_EQ(assess::footerFault(QString(200, u'权') + "x"), "版权信息不能超过200字！");
    // 100k is 102400 bytes, a size that still passes; one byte more is refused, with a message
    // naming the picture.
    EXPECT_FALSE(pictureFault(102400, 0));
    // Together the two may reach 180k: 92160 twice is 184320 bytes, exactly the limit. One more
    // byte fails the sum, although each picture is below its own limit.
    EXPECT_FALSE(pictureFault(92160, 92160));
    EXPECT_EQ(pictureFault(102401, 0)->second, "logo图片不能超过100k!");
    EXPECT_EQ(pictureFault(0, 102401)->second, "学校形象图片不能超过100k!");
    EXPECT_EQ(pictureFault(92160, 92161)->second, "两个图片一起不能超过180k!");
}

} // namespace
} // namespace kovra::test
