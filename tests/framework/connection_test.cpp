#include "framework/connection/server.h"
#include "framework/core/kovra_exceptions.h"
#include "platform/data/files.h"
#include "platform/data/gbk.h"
#include "platform/data/settings.h"
#include "platform/data/table_stream.h"
#include "platform/widgets/pictures.h"
#include "standin/demo.h"
#include "tests/support/client_test.h"
#include "tests/support/mutation.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>

namespace kovra::test {
namespace {

using pub::KovraException;
using pub::svr;
namespace demo = standin::demo;

// Finds two institutions in the demo data, so a size of 2 is the sign of a working connection in
// the tests below.
const pub::Sql kQuery{"select yx_h,yx_mc from y_yx where yx_mc like ? order by yx_h", {"%学%"}};

/// The message and level of what `action` throws, as "level: message".
QString raised(const std::function<void()>& action)
{
    // Only the client's own exception is turned into text; any other type passes through and fails
    // the test.
    try {
        action();
    } catch (const KovraException& failure) {
        return concat(int(failure.level()), ": ", failure.message());
    }
    return "nothing";
}

QByteArray compressed(const QByteArray& bytes)
{
    return qCompress(bytes).sliced(4); // Less Qt's length, a plain zlib stream.
}

class Connection : public ClientTest
{
protected:
    Connection() { logIn(); }

    // Fails in two places: in the request itself, or in code() when the reply holds no usable
    // number.
    int returnCode(const QString& action = "xszl/none") { return svr->execServlet(action, {}).code(); }
};

TEST_F(Connection, EachFaultFailsItsRequestAndTheNextOneWorks)
{
    struct Case
    {
        Fault fault;
        const char* query;   ///< What a query raises.
        const char* servlet; ///< What reading the return code of an action gives.
    };
    // A lost session is the case where the two differ most: a query raises -10 as its message,
    // while an action simply returns -10 as its code.
    const Case cases[]{
        {Fault::Refused, "1: 提交请求失败！", "1: 提交请求失败！"},
        {Fault::CutShort, "1: 提交请求失败！", "1: 提交请求失败！"},
        {Fault::ServerError, "1: 提交请求失败！", "1: 提交请求失败！"},
        {Fault::HtmlPage, "0: ", "0: 返回结果分析失败！"},
        {Fault::SessionLost, "0: -10", "-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.fault));
        wire.breakRequest(1, c.fault);
        EXPECT_EQ(raised([] { svr->execQuery(kQuery); }), c.query);
        wire.breakRequest(1, c.fault);
        QString code;
        const QString failure = raised([&] { code = QString::number(returnCode()); });
        // An action that raised nothing is judged by its code, any other by its failure, so one
        // column of the table covers both outcomes.
        EXPECT_EQ(failure == "nothing" ? code : failure, c.servlet);
        EXPECT_EQ(svr->execQuery(kQuery).size(), 2);
    }
}

TEST_F(Connection, RepliesCutInTheirHeadersOrTooLargeFailTheirRequest)
{
    const QString tooLarge = "1: 提交请求失败！返回的数据超过1024MB，无法接收！";
    const std::function<void()> query = [] { svr->execQuery(kQuery); };
    const std::function<void()> action = [this] { returnCode(); };
    // 1073741825 is one byte more than 1024 MB. That reply is refused for its announced length, as
    // its body has only a few bytes. The endless one announces none, so the limit must take effect
    // while the data arrives.
    const std::tuple<QByteArray, bool, std::function<void()>, QString> cases[]{
        // The library calls a reply whole that ends inside its headers.
        {"HTTP/1.1 200 OK\r\n", false, query, "1: 提交请求失败！"},
        {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n", false, action, "1: 提交请求失败！"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 1073741825\r\n\r\nInteger=0\r\n", false, action, tooLarge},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", true, query, tooLarge},
    };
    for (const auto& [reply, endless, request, failure] : cases) {
        SCOPED_TRACE(reply.constData());
        wire.answerRaw(1, reply, endless);
        EXPECT_EQ(raised(request), failure);
    }
    EXPECT_EQ(svr->execQuery(kQuery).size(), 2);
}

TEST_F(Connection, AReplyOfMoreRowsThanMemoryHoldsIsRefused)
{
    // 100 KB of reply that would take gigabytes as a table.
    const int rows = 30'000'000;
    // The rows are two quotes and a line break, 4 bytes each, so 30,000,000 of them make 120 MB of
    // text that compresses to very little. The refusal has to follow from the announced count of
    // rows, which the message repeats.
    QByteArray stream = "\"@@FILE VERSION@@\",\"1\"\r\n\"@@FIELDS@@\",\"1\"\r\n\"mc\",\"String\",\"1\"\r\n";
    stream += concat("\"@@ROWS@@\",\"", rows, "\"\r\n").toLatin1() + QByteArray("\"\"\r\n").repeated(rows);
    wire.answerRequest(1, compressed(stream));
    EXPECT_EQ(raised([] { svr->execQuery(kQuery); }), "1: 数据表过大（共30000000行），内存容纳不下！");
    EXPECT_EQ(svr->execQuery(kQuery).size(), 2);
}

TEST_F(Connection, AnEmptyValueIsNoReturnCode)
{
    // The limits are those of a 32-bit integer: 2147483647 passes and -2147483649 does not.
    // 4294967296 is 2^32, which would become 0, the code of success, if its upper bits were
    // dropped. An exponent or a Double is accepted when the value is whole, as 2.0E1 is 20, but
    // 2.5 is refused.
    const std::pair<QByteArray, const char*> replies[]{
        {"", "0: 返回结果分析失败！"},
        {"Integer=\r\n", "0: 返回结果分析失败！"},
        {"String=\r\n", "0: 返回结果分析失败！"},
        {"Integer=0\r\n", "0"},
        {"Integer=-30\r\nString=a%+b\r\n", "-30"},
        // A number that came is told with what came, never taken for another one.
        {"Integer=2147483647\r\n", "2147483647"},
        {"Integer=4294967296\r\n", "0: 返回值“4294967296”超出范围或不是数字！"},
        {"Integer=-2147483649\r\n", "0: 返回值“-2147483649”超出范围或不是数字！"},
        {"Integer=1e30\r\n", "0: 返回值“1e30”超出范围或不是数字！"},
        {"Integer=-\r\n", "0: 返回值“-”超出范围或不是数字！"},
        {"Double=e\r\n", "0: 返回值“e”超出范围或不是数字！"},
        {"Integer=2.0E1\r\n", "20"},
        {"Double=4294967296\r\n", "0: 返回值“4294967296”超出范围或不是数字！"},
        {"Double=2.5\r\n", "0: 返回值“2.5”超出范围或不是数字！"},
    };
    for (const auto& [reply, outcome] : replies) {
        wire.answerRequest(1, reply);
        QString code;
        const QString failure = raised([&] { code = QString::number(returnCode()); });
        EXPECT_EQ(failure == "nothing" ? code : failure, outcome) << reply.constData();
    }
    // The values themselves still come back, for the actions that mean success by them.
    wire.answerRequest(1, "");
    // The same empty reply that code() refuses gives an invalid value here, without raising
    // anything.
    EXPECT_FALSE(svr->execServlet("xszl/none", {}).value().isValid());
    wire.answerRequest(1, "Integer=-30\r\nString=a%+b\r\n");
    // In a value %+ stands for an equals sign, so a%+b is read as a=b.
    EXPECT_EQ(svr->execServlet("xszl/none", {}, 2).text(1), "a=b");
}

TEST_F(Connection, AListOfValuesLongerThanTheServerTakesKeepsItsRows)
{
    db().script(
        "delete from y_yx; insert into y_yx(yx_h,yx_mc) values(101,'甲'),(102,'乙'),(103,'丙'),(104,'丁');");
    // Keys of nobody, and two institutions' keys in the second and the third list of 1,000.
    QStringList keys;
    // Negative keys match no institution, so only the two keys put in below can find rows.
    for (int n = 1; n <= 2500; ++n)
        keys.append(QString::number(-n));
    // Index 1500 falls into the second thousand and 2499 is the last of all, in the third and
    // shorter list.
    keys[1500] = "102";
    keys[2499] = "104";
    // The lists stand in one bracket: the condition before them holds for each.
    const auto keysWhere = [](const pub::Sql& condition) {
        // Without the bracket around the lists, the condition on 102 would bind to the first list
        // alone, and 102 would come back through the second.
        return svr
            ->execQuery(pub::Sql("select yx_h from y_yx where yx_h<>? and ", {"102"}) + condition
                        + " order by yx_h")
            .texts("yx_h");
    };
    EXPECT_EQ(keysWhere(pub::Sql::in("yx_h", keys)), Texts{"104"});
    EXPECT_EQ(keysWhere(pub::Sql::notIn("yx_h", keys)), (Texts{"101", "103"}));
    EXPECT_EQ(keysWhere(pub::Sql::in("yx_h", keys.first(1000))), Texts{});
    // No values at all: the server refuses an empty list, so none is written.
    EXPECT_EQ(keysWhere(pub::Sql::in("yx_h", {})), Texts{});
    // Excluding nothing must keep all rows but 102, which the condition before it removes.
    EXPECT_EQ(keysWhere(pub::Sql::notIn("yx_h", {})), (Texts{"101", "103", "104"}));
}

TEST_F(Connection, ACharacterOutsideGbkStopsTheRequest)
{
    // The message has to contain the character itself, so that the user can find it in the input.
    const QString message = raised([] { svr->execServlet("xszl/none", {{"xm", "张\U0001F600"}}); });
    EXPECT_THAT(message.toStdString(), testing::HasSubstr("\U0001F600"));
    EXPECT_EQ(raised([] {
                  svr->execQuery({"select xm from p_pq where xm=?", {"\U0001F600"}});
              }).left(2),
              "1:");
    // The text is encoded before anything is sent, so the server has seen neither the action nor
    // the query.
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(Connection, WhileInflatingTheWindowPaintsAndNothingElseRuns)
{
    // A reply that takes a while to inflate.
    QByteArray stream = "\"@@FILE VERSION@@\",\"1\"\r\n\"@@FIELDS@@\",\"1\"\r\n\"mc\",\"String\",\"200\"\r\n";
    // At 204 bytes a row this inflates to about 51 MB, long enough for events to be handled in
    // between.
    const int rows = 250'000;
    stream += concat("\"@@ROWS@@\",\"", rows, "\"\r\n").toLatin1();
    stream += QByteArray('"' + QByteArray(200, 'x') + "\"\r\n").repeated(rows);
    wire.answerRequest(1, compressed(stream));

    int paints = 0;
    struct Painted : QWidget
    {
        int* count;
        void paintEvent(QPaintEvent*) override { ++*count; }
    } canvas;
    canvas.count = &paints;
    canvas.show();
    // Lets the first paint of the new window happen now, so that it is not counted later.
    settle();

    bool querying = true;
    QString fromTimer = "not run";
    // The timer is due at once. If the wait ran timers, it would fire while querying is true and
    // record the refusal; it must stay waiting until settle() runs after the query.
    QTimer::singleShot(0, [&] { fromTimer = querying ? raised([] { svr->execQuery(kQuery); }) : "after"; });
    svr->OnProgress = [&](int percent) {
        if (percent == 70) { // Before inflating
            // Asks for a paint that only the waiting query can carry out, which is what the count
            // of paints proves. The query nested in this callback must be refused, because the
            // connection handles one request at a time.
            canvas.update();
            EXPECT_EQ(raised([] { svr->execQuery(kQuery); }), "1: 上一个请求尚未完成！");
        }
    };
    paints = 0;
    MemTable table;
    svr->execQuery(kQuery, table);
    querying = false;
    // The callback refers to local variables of this test, so it must be gone before they are.
    svr->OnProgress = nullptr;
    EXPECT_GE(paints, 1); // Before settle(), which paints anyway.
    EXPECT_EQ(table.recordCount(), rows);
    EXPECT_EQ(fromTimer, "not run");
    settle();
    EXPECT_EQ(fromTimer, "after");
}

TEST_F(Connection, LoginRepliesAndLogout)
{
    struct Case
    {
        QByteArray reply;
        const char* outcome; ///< The result and message of login(), or what it raised.
        const char* name;    ///< login.xm afterwards.
    };
    // The cases run in order on one connection, and the name carries over: after the second reply
    // it stays 李华, because a refused or unreadable login must not overwrite it. A reply that
    // starts with a text is a refusal with that text as its message, and two values are enough for
    // a success.
    const Case cases[]{
        {"Integer=0\r\nString=周敏\r\n", "1 ", "周敏"},
        {"Integer=7\r\nString=李华\r\nString=a\r\nString=b\r\nInteger=1\r\nString=c\r\nInteger=2\r\n"
         "String=d\r\nString=1,2\r\n",
         "1 ", "李华"},
        {"String=用户名或密码错误！\r\nString=王五\r\n", "0 用户名或密码错误！", "李华"},
        {"", "0: 返回的信息无效！", "李华"},
        {"Boolean=1\r\n", "0: 返回的信息无效！", "李华"},
        {writeTableStream(RowSet({{"a"}})), "0: 返回结果分析失败！", "李华"},
    };
    // A connection of its own, so that these logins leave the one of the fixture alone.
    pub::server connection(pub::Institution, wire.root() + "/universityS/", wire.root() + "/universityS/");
    pub::context& context = *connection.getContext();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.constData());
        // The replies are written here in UTF-8, but the client expects the server's GBK.
        wire.answerRequest(1, gbk::encode(QString::fromUtf8(c.reply)));
        QString result;
        const QString failure = raised([&] {
            QString message;
            result = concat(connection.login("zhou", "秘密", message), " ", message);
        });
        EXPECT_EQ(failure == "nothing" ? result : failure, c.outcome);
        EXPECT_EQ(context.getAttribute("login.xm"), c.name);
    }
    EXPECT_EQ(context.getAttribute("login.owner"), ""); // The ninth value was the last.
    EXPECT_EQ(context.getAttribute("login.js_h"), "1,2");

    wire.breakRequest(1, Fault::CutShort);
    QString message;
    // A broken request raises, where a refusal by the server returns false. The first 10
    // characters are the level and the fixed part of the message; what may follow is not compared.
    EXPECT_EQ(raised([&] { connection.login("zhou", "秘密", message); }).left(10), "1: 提交请求失败！");
    EXPECT_EQ(requests().last().fields, Texts({"login=zhou", "passwd=秘密"}));

    connection.logout();
    // The second call finds nobody logged in and must do no harm.
    connection.logout();
    EXPECT_EQ(context.getAttribute("login.js_h"), "");
    EXPECT_EQ(context.getAttribute("app.StartupPath"), "");
    EXPECT_EQ(raised([&] { connection.execQuery(kQuery); }), "1: 未登录！");
}

/// A JPEG picture of noise, which compresses badly, so that a large one makes a large body.
QByteArray jpegOf(QSize size, quint32 seed)
{
    // With 32 bits a pixel a line holds exactly width numbers, which the generator fills directly.
    // The same size and seed give the same noise again, and different seeds keep the pictures
    // distinguishable.
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y)
        random.fillRange(reinterpret_cast<quint32*>(image.scanLine(y)), size.width());
    QBuffer jpeg;
    image.save(&jpeg, "JPEG", 95);
    return jpeg.data();
}

class Pictures : public Connection
{
protected:
    /// The first application of an institution.
    int application(int institution)
    {
        // The smallest key makes the choice the same in each call.
        return db()
            .value("select min(cgsq_h) from p_cgsq c join p_pq p on p.xsda_h=c.xsda_h where p.yx_h1=?",
                   {institution})
            .toInt();
    }

    QByteArray picture(int key, int number)
    {
        // Starts with other content, so that a picture which does not exist must be seen to empty
        // the target instead of leaving it as it was.
        QByteArray jpeg("stale");
        // Picture 0 is the application form and has an action of its own; from 1 on the number is
        // sent as tph.
        if (number == 0)
            svr->execServlet("pqzh/cgsq/sqb", {{"cgsq_h", key}}, &jpeg);
        else
            svr->execServlet("pqzh/cgsq/qtcl", {{"cgsq_h", key}, {"tph", number}}, &jpeg);
        return jpeg;
    }

    // The count of the pictures after the first comes back as the return code, so three stored
    // pictures give 2.
    int furtherCount(int key) { return svr->execServlet("pqzh/cgsq/qtclcount", {{"cgsq_h", key}}).code(); }
};

TEST_F(Pictures, AnUploadComesBackByteForByteInItsOrder)
{
    const int key = application(demo::kInstitution);
    const QList<QByteArray> jpegs{jpegOf({120, 145}, 1), jpegOf({1200, 900}, 2), jpegOf({30, 20}, 3)};
    ASSERT_GT(jpegs[1].size(), 1 << 20);
    // The second entry has no bytes. It is not sent, so the pictures after it move up and the
    // request carries three.
    pub::server::Pictures pictures{{"sqtp", jpegs[0]}, {"sqtp", {}}, {"sqtp", jpegs[1]}, {"sqtp", jpegs[2]}};
    // Empties the log before the upload.
    requests();
    EXPECT_EQ(svr->uploadPictures("pqzh/cgsq/uploadimage", {{"cgsq_h", key}}, &pictures), 0);
    EXPECT_EQ(requests().last().fields,
              Texts({concat("cgsq_h=", key), concat("sqtp=@sqtp (image/jpeg, ", jpegs[0].size(), " bytes)"),
                     concat("sqtp=@sqtp (image/jpeg, ", jpegs[1].size(), " bytes)"),
                     concat("sqtp=@sqtp (image/jpeg, ", jpegs[2].size(), " bytes)")}));

    EXPECT_EQ(furtherCount(key), 2);
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(picture(key, n) == jpegs[n]) << n;
    // Numbers run from 0 to 2, so 3 is the first without a picture.
    EXPECT_EQ(picture(key, 3), "");
    EXPECT_EQ(requests().last().fields, Texts({concat("cgsq_h=", key), "tph=3"}));

    // A second upload replaces the first.
    pictures = {{"sqtp", jpegs[2]}};
    EXPECT_EQ(svr->uploadPictures("pqzh/cgsq/uploadimage", {{"cgsq_h", key}}, &pictures), 0);
    // The count falls from 2 to 0: the new upload removes the further pictures as well, not only
    // the first.
    EXPECT_EQ(furtherCount(key), 0);
    EXPECT_TRUE(picture(key, 0) == jpegs[2]);
    EXPECT_EQ(picture(key, 1), "");
}

TEST_F(Pictures, TheViewerPagesThroughAnUploadAndSavesItsBytes)
{
    const int key = application(demo::kInstitution);
    const QList<QByteArray> jpegs{jpegOf({60, 40}, 5), jpegOf({90, 50}, 6)};
    pub::server::Pictures pictures{{"sqtp", jpegs[0]}, {"sqtp", jpegs[1]}};
    ASSERT_EQ(svr->uploadPictures("pqzh/cgsq/uploadimage", {{"cgsq_h", key}}, &pictures), 0);

    // The viewer gets its pictures through the two functions. The count needs one more, because
    // the server does not count picture 0.
    PictureViewer viewer(
        "查看图片", {[&](int number) { return picture(key, number); }, [&] { return furtherCount(key) + 1; }},
        true);
    viewer.show();
    EXPECT_TRUE(viewer.shownBytes() == jpegs[0]);
    click(viewer, "Button2");
    EXPECT_EQ(viewer.number(), 1);
    EXPECT_TRUE(viewer.shownBytes() == jpegs[1]);
    // Picture 1 is the last of two, so there is nothing to page on to.
    EXPECT_FALSE(isEnabled(viewer, "Button2"));
    // The name is chosen without an extension; the file is then found with .jpg added.
    willChoose(path("申请材料"));
    click(viewer, "Button4");
    EXPECT_TRUE(readFile(path("申请材料.jpg")) == jpegs[1]);
    EXPECT_EQ(told(), Texts{});
}

TEST_F(Pictures, AnotherInstitutionsApplicationTakesAndShowsNone)
{
    const int other = application(demo::kOtherInstitution);
    const pub::server::Pictures pictures{{"sqtp", jpegOf({40, 40}, 4)}};
    const auto stored = [this] {
        return db().value("select count(*) from s_picture where album='cgsq'").toInt();
    };
    const int before = stored();
    // Code 10 answers a key of another institution just as it answers one that is no number, and
    // neither may store anything.
    EXPECT_EQ(svr->uploadPictures("pqzh/cgsq/uploadimage", {{"cgsq_h", other}}, &pictures), 10);
    EXPECT_EQ(svr->uploadPictures("pqzh/cgsq/uploadimage", {{"cgsq_h", "x"}}, &pictures), 10);
    EXPECT_EQ(stored(), before);
    // The institution's own application is asked too: it must not have received the pictures meant
    // for the other.
    for (const int key : {other, application(demo::kInstitution)}) {
        EXPECT_EQ(picture(key, 0), "") << key;
        EXPECT_EQ(furtherCount(key), 0) << key;
    }
    EXPECT_EQ(raised([] { svr->uploadPictures("pqzh/cgsq/uploadimage", {}, nullptr); }), "1: 必须提供图片");

    // A reply code that is no code of 32 bits is told with what came, not as a type that nobody knows.
    pub::server::Pictures one{{"sqtp", jpegOf({30, 20}, 3)}};
    // As 2^32 this would turn into 0, and so into a successful upload, if it were cut to 32 bits.
    wire.answerRequest(1, "Integer=4294967296\r\n");
    EXPECT_EQ(raised([&] {
                  svr->uploadPictures("pqzh/cgsq/uploadimage", {{"cgsq_h", other}}, &one);
              }),
              "0: 返回值“4294967296”超出范围或不是数字！");
}

using Scrambling = DesktopTest;

TEST_F(Scrambling, MirrorsTheBytesOfTheTableAfterTheSelect)
{
    // On bytes: the second byte of 昇 (0x95 0x4E) is a letter of the table.
    EXPECT_EQ(pub::EncodeQueryText("select a,Z from 表昇"), QByteArray("Z8a9UILN9\xB1\xED\x95m"));
    EXPECT_EQ(pub::EncodeQueryText("select"), "");
    // A table of exactly 68 bytes with a first and b last. Each byte is replaced by the one as far
    // from the other end, so a and b change places, while the comma is not in the table and stays.
    // The word select itself is dropped.
    writeLines(settingsFile(), {"[server]", "scrambleTable=a" + QString(66, '#') + "b"});
    EXPECT_EQ(pub::EncodeQueryText("select a,b"), "b,a");
    writeLines(settingsFile(), {"[server]", "scrambleTable=abc"});
    EXPECT_EQ(failureOf([] { pub::EncodeQueryText("select a"); }), "设置项scrambleTable必须是68个字节！");
}

TEST(Replies, OnlyTheUsualZlibHeaderMeansCompressed)
{
    pub::TZlib inflater;
    const QByteArray stream = writeTableStream(RowSet({{"mc"}}, {{"甲"}}));
    EXPECT_EQ(pub::readTableReply(compressed(stream), inflater)[0].text("mc"), "甲");
    EXPECT_EQ(pub::readTableReply(stream, inflater)[0].text("mc"), "甲");
    QByteArray fastest = compressed(stream);
    // 78 01 is a valid zlib header too, but not the 78 9C that qCompress writes by default. The
    // reply is then taken as plain text, which it is not, and raises.
    fastest[1] = 0x01;
    EXPECT_THROW(pub::readTableReply(fastest, inflater), KovraException);
    EXPECT_EQ(failureOf([&] { pub::readTableReply("", inflater); }), "");
    // A reply that holds a text where a table was expected is an error message of the server, and
    // it is raised as such.
    EXPECT_EQ(failureOf([&] { pub::readTableReply(gbk::encode(u"String=没有这个公共数据表！"), inflater); }),
              "没有这个公共数据表！");
}

TEST(Replies, TheInflaterReportsHowARunEnded)
{
    const QByteArray stream = QByteArray("\"甲乙\"\r\n").repeated(200'000);
    const QByteArray whole = compressed(stream);
    pub::TZlib inflater;
    QStringList messages;
    inflater.OnMessage = [&](const QString& text, int code) { messages.append(concat(text, " ", code)); };
    QByteArray target;
    // -5 is zlib's code for input that ended too early, and no input at all counts as that.
    EXPECT_EQ(inflater.InflateStream("", target), -5);
    EXPECT_EQ(inflater.InflateStream(whole.first(whole.size() / 2), target), -5);
    EXPECT_TRUE(stream.startsWith(target) && !target.isEmpty()); // What was inflated before the end.
    // The target still holds the half from the run before; that it equals the stream afterwards
    // shows that a run replaces the content and does not append.
    EXPECT_EQ(inflater.InflateStream(whole, target), 0);
    EXPECT_EQ(target, stream);
    // Aborts from within the progress callback, at the first percentage above 0, so the run stops
    // with part of the output written.
    inflater.OnProgress = [&](int percent) { inflater.SetAborted(percent > 0); };
    EXPECT_EQ(inflater.InflateStream(whole, target), pub::TZlib::kAborted);
    EXPECT_LT(target.size(), stream.size());
    EXPECT_EQ(messages, Texts({"Zlib Error -5", "Zlib Error -5", "Success 0", "User Abort -7"}));
}

TEST(Replies, MutantsGiveAnErrorOrAResult)
{
    const QByteArray stream = gbk::encode(u"\"@@FILE VERSION@@\",\"1\"\r\n\"@@FIELDS@@\",\"2\"\r\n"
                                          u"\"yx_mc\",\"String\",\"40\"\r\n\"n\",\"Integer\",\"0\"\r\n"
                                          u"\"@@ROWS@@\",\"2\"\r\n\"云泽大学\",\"7\"\r\n,\r\n");
    const QByteArray values = gbk::encode(u"Integer=-30\r\nString=已%+存在%n%c%%\r\nDouble=2.5\r\n"
                                          u"Date=2026-05-18\r\n");
    // A fixed seed gives the same mutants in each run, so a failure can be repeated.
    std::mt19937 random(7);
    pub::TZlib inflater;
    int results = 0;
    for (int i = 0; i < 3000; ++i) {
        // Odd rounds take the table and even ones the list of values, 1,500 each. The table is
        // compressed before it is damaged, so the inflater meets the broken bytes first.
        const bool isTable = i % 2;
        const QByteArray reply = mutated(isTable ? compressed(stream) : values, random);
        const QString failure = failureOf([&] {
            if (isTable) {
                for (const Row& row : pub::readTableReply(reply, inflater))
                    row.text(0), row.integer(1);
            } else if (const auto list = pub::parseResponse(reply, 4)) {
                // Reads all four places even if the damaged reply has fewer values, since the
                // conversions and the access by position are under test as well.
                for (int value = 0; value < 4; ++value)
                    list->text(value), list->value(value).toInt(), list->code(0);
            }
        });
        results += failure == "no error";
    }
    // If each mutant were refused, the code behind the first check would never have run.
    EXPECT_GT(results, 0);
}

} // namespace
} // namespace kovra::test
