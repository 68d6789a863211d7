/*
 * Plays a barcode scanner on the receipt, issue and recovery forms and follows a certificate
 * through them. A scan is typed text and a Return; the form then shows the result and adds
 * accepted certificates to its list. The moves build on one another: a certificate is confirmed,
 * then issued, then taken back, and a scan out of turn is refused with a message.
 */
#include "platform/widgets/entry_boxes.h"
#include "tests/support/client_test.h"
#include "tests/support/pdf.h"

namespace kovra::test {
namespace {

class CertificateScan : public ClientTest
{
public:
    /// A printed certificate of the working year that the centre still holds.
    Row certificateAtTheCentre()
    {
        // Printed and without a holder, which is the state that the first move needs. The order
        // makes the choice repeatable, and the seed must hold at least one such row.
        return db().select("select bdz_h,xm from p_pq where yx_h1=101 and yxzy_nf1=2026 and sfdy_bdz>0 and"
                           " bdzff is null order by xsda_h")[0];
    }

    void scan(QWidget& form, const QString& number)
    {
        type(form, "bdzh_aedt", number);
        press(find(form, "bdzh_aedt"), Qt::Key_Return);
    }

    QString stateOf(QWidget& form, const QString& number)
    {
        QString state;
        // The handler fills state while the click on Button7 below runs the dialog, so the value
        // is ready when that click returns.
        onDialog("查看学生状态", [&](QWidget& dialog) {
            type(dialog, "bdzh_edt", number);
            click(dialog, "Button1");
            state = cellText(find<Grid>(dialog, "xs_grid"), 1, "状态");
            shot(dialog, "certificate-state");
        });
        click(form, "Button7");
        return state;
    }
};

TEST_F(CertificateScan, OneCertificateIsReceivedIssuedAndTakenBackByScanning)
{
    const Row certificate = certificateAtTheCentre();
    const QString number = certificate.text("bdz_h");
    const QString success = "提交成功！ 学生姓名：" + certificate.text("xm");
    logIn();

    // The order matters, as each form accepts the certificate in the state that the form before
    // left it in.
    const std::tuple<QString, QString, QString> moves[]{
        {"确认收到报到证", "pqzh/bdz/confirmyx", "确认收到"},
        {"发放报到证", "pqzh/bdz/confirmks", "发放学生"},
        {"回收报到证", "pqzh/bdz/hs", "回收"},
    };
    for (const auto& [caption, action, state] : moves) {
        QWidget& form = openForm(caption);
        // Discards the requests made by opening the form, so that sent() holds the scan alone.
        requests();
        scan(form, number);
        EXPECT_EQ(sent(), (QList<Texts>{{action, "bdz_h=" + number}})) << caption.toStdString();
        EXPECT_EQ(textOf(form, "ret_lab"), success);
        EXPECT_EQ(textOf(form, "rs_lab"), "人数：1");
        EXPECT_EQ(cellText(find<Grid>(form, "xs_grid"), 1, "报到证号"), number);
        // The number stays selected, so the next scan overwrites it instead of being added to it.
        EXPECT_EQ(find<ScannerEdit>(form, "bdzh_aedt").selectedText(), number) << "ready for the next scan";
        EXPECT_EQ(stateOf(form, number), state);
        shot(form, "certificate-" + action.section('/', -1));
        closeForm(form);
    }
}

TEST_F(CertificateScan, RefusalsBeepAndLeaveTheListAlone)
{
    const QString number = certificateAtTheCentre().text("bdz_h");
    const QString unprinted =
        db().value("select bdz_h from p_pq where yx_h1=101 and yxzy_nf1=2026 and sfdy_bdz=0").toString();
    logIn();
    QWidget& receipt = openForm("确认收到报到证");
    // Of these four scans the second succeeds without a message. That leaves three messages, three
    // beeps and one listed certificate.
    scan(receipt, "   ");
    scan(receipt, number);
    scan(receipt, number);
    scan(receipt, unprinted);
    EXPECT_EQ(told(),
              (Texts{info("报到证号为空！"), info("院校已经确认收到此报到证！"), info("此报到证未打印！")}));
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(textOf(receipt, "rs_lab"), "人数：1");

    QWidget& recovery = openForm("回收报到证");
    // Received but not yet issued, so it cannot be taken back.
    scan(recovery, number);
    EXPECT_EQ(told(), Texts{info("此报到证未发放！")});
    QWidget& issue = openForm("发放报到证");
    scan(issue, number);
    scan(issue, number);
    EXPECT_EQ(told(), Texts{info("此报到证已发放！")});
    // Succeeds silently this time, as the certificate has been issued; the issue form then finds
    // it taken back.
    scan(recovery, number);
    scan(issue, number);
    EXPECT_EQ(told(), Texts{info("此报到证已经被回收！")});
    scan(issue, "999999999999");
    EXPECT_EQ(told(), Texts{info("此报到证号无效！")});
    // The issue form had four scans, of which the first was accepted.
    EXPECT_EQ(textOf(issue, "rs_lab"), "人数：1");
}

TEST_F(CertificateScan, AReplyCodeBeyond32BitsIsToldAndListsNothing)
{
    const QString number = certificateAtTheCentre().text("bdz_h");
    logIn();
    QWidget& receipt = openForm("确认收到报到证");
    const QString count = textOf(receipt, "rs_lab");
    requests();
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits. The reply must be reported as out
    // of range, not read as that code.
    wire.answerRequest(2, "Integer=4294967296\r\n"); // The look-up goes first.
    scan(receipt, number);
    EXPECT_EQ(told(), Texts{error("提交失败！", "返回值“4294967296”超出范围或不是数字！")});
    EXPECT_EQ(textOf(receipt, "rs_lab"), count);
    // The look-up and the submission both went out, so the refusal comes from reading the reply.
    EXPECT_EQ(requests().size(), 2);
}

} // namespace
} // namespace kovra::test
