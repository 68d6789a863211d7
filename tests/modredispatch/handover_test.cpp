/*
 * Follows a certificate through its hand-over: it arrives by scan, which takes the application
 * from state 5 to 7, and is then collected in person or sent by courier, which takes it to state
 * 8. Each step is checked three ways, in the request sent, in the grid and in the database.
 * Further tests cover refusals, the lengths the text fields accept and the address where
 * certificates are collected. The applications themselves come from the shared base fixture.
 */
#include "platform/widgets/editors.h"
#include "platform/widgets/entry_boxes.h"
#include "tests/modredispatch/applications_test.h"

namespace kovra::test {
namespace {

using namespace standin::demo;

class CertificateHandOver : public ApplicationsTest
{
protected:
    QWidget& openHandOver()
    {
        logIn();
        return openForm("报到证领取");
    }

    // Imitates a barcode scanner, which types its text and ends with Return; the Return is what
    // sets the form to work.
    void scan(QWidget& form, const QString& name, const QString& text)
    {
        type(form, name, text);
        press(find(form, name), Qt::Key_Return);
    }
};

TEST_F(CertificateHandOver, ACertificateIsScannedInThenCollectedOrSentByCourier)
{
    const Row arrived = applicationsIn(5).first();
    QWidget& form = openHandOver();
    EXPECT_EQ(textOf(form, "ComboBox1"), "可领取报到证");
    query(form, "全部");
    EXPECT_EQ(grid(form).table().recordCount(), 5) << "states 5, 7 and 8";
    // By the certificate's arrival, as the server orders: those that have not come yet last.
    EXPECT_EQ(grid(form).table().rows().texts("xssqpq_h"), Texts({"12", "13", "14", "9", "10"}));
    EXPECT_FALSE(find(form, "Button2").isVisible());
    shot(form, "redispatch-handover");

    // Drops the requests made so far, so that the next sent() holds only what the scan and the
    // button cause.
    requests();
    scan(form, "Edit1", arrived.text("bdz_h"));
    EXPECT_EQ(columnTexts(grid(form), "姓名"), Texts{arrived.text("xm")});
    EXPECT_TRUE(find(form, "Button2").isVisible());
    click(form, "Button2");
    EXPECT_EQ(sent(), (QList<Texts>{{"pqzh/xssqtzgp/BdzIn", "xsda_h=" + arrived.text("xsda_h")}}));
    EXPECT_EQ(told(), Texts{});
    EXPECT_EQ(cellText(grid(form), 1, "申请状态"), "可领取报到证");
    // The row in hand is a copy from before the scan, so the state is read again from the database
    // by its key.
    EXPECT_EQ(stateOf(arrived), 7);
    click(form, "Button2");
    EXPECT_EQ(sent(), QList<Texts>{}) << "only a certificate that has not come yet";

    // In person: only one ready for collection that the student comes for.
    EXPECT_EQ(cellText(grid(form), 1, "取证方式"), "自取");
    click(form, "Button4");
    EXPECT_EQ(sent(), (QList<Texts>{{"pqzh/xssqtzgp/BdzZq", "xssqpq_h=" + arrived.text("xssqpq_h")}}));
    EXPECT_EQ(textOf(form, "TeLabel7"), arrived.text("xm") + "提交成功！");
    EXPECT_EQ(cellText(grid(form), 1, "申请状态"), "已领取报到证");
    EXPECT_EQ(stateOf(arrived), 8);

    query(form, "可领取报到证");
    const QList<Row> ready = applicationsIn(7);
    ASSERT_EQ(grid(form).table().recordCount(), 2);
    const int mailed = rowOf(grid(form), "取证方式", "邮寄");
    clickCell(grid(form), mailed, "姓名");
    click(form, "Button4");
    EXPECT_EQ(sent(), QList<Texts>{}) << "mailed, or not ready: nothing goes";

    clickCell(grid(form), 1, "姓名");
    // The company is checked before the waybill number. It is still missing, so the scan is
    // refused and the focus moves to the field to be filled in.
    scan(form, "Edit5", "SD0001");
    EXPECT_EQ(told(), Texts{plain("请输入快递公司名称！")});
    EXPECT_TRUE(hasFocus(form, "Edit4"));
    type(form, "Edit4", "顺达快递");
    scan(form, "Edit5", "");
    EXPECT_EQ(told(), Texts{plain("请输入快递单号！")});
    EXPECT_EQ(sent(), QList<Texts>{});

    // Taken before the scan, because a successful one moves the form on to the next student, while
    // the checks below are about this one.
    const Row first = grid(form).table().record(1);
    scan(form, "Edit5", "SD0001");
    EXPECT_EQ(sent(), (QList<Texts>{{"pqzh/xssqtzgp/BdzKd", "xssqpq_h=" + first.text("xssqpq_h"),
                                     "kdgs=顺达快递", "kddh=SD0001"}}));
    EXPECT_EQ(textOf(form, "TeLabel7"), first.text("xm") + "提交成功！");
    EXPECT_EQ(cellText(grid(form), 1, "快递单号"), "SD0001");
    EXPECT_EQ(cellText(grid(form), 1, "申请状态"), "已领取报到证");
    EXPECT_EQ(grid(form).table().recNo(), 2) << "on to the next student";
    // The number stays selected, so the next scan replaces it and does not add to it.
    EXPECT_EQ(find<ScannerEdit>(form, "Edit5").selectedText(), "SD0001");
    EXPECT_EQ(db().value("select kddh from p_xssqpq where xssqpq_h=?", {first.value("xssqpq_h")}).toString(),
              "SD0001");

    scan(form, "Edit5", "SD0002");
    // value() yields an empty text when nothing was sent, so a missing request fails the
    // comparison and does not crash the test.
    EXPECT_EQ(sent().value(0).value(1), "xssqpq_h=" + grid(form).table().record(2).text("xssqpq_h"));
    EXPECT_EQ(grid(form).table().recNo(), 2) << "the last row stays";
    // The last row is still current and was handed over by the scan before, so the server refuses
    // to do it a second time.
    scan(form, "Edit5", "SD0003");
    EXPECT_EQ(textOf(form, "TeLabel7"),
              grid(form).table().record(2).text("xm")
                  + "提交失败：置已领取报到证状态失败，其他操作员进行了同样的操作！");
    EXPECT_EQ(ready.size(), 2);
}

TEST_F(CertificateHandOver, TheTickReceivesALoneArrivalAndARefusalKeepsTheState)
{
    const QList<Row> arrived = applicationsIn(5);
    // An invalid mobile number makes the server's text message fail, which is how this test brings
    // about a refused arrival.
    db().exec("update p_xssqpq set sqrsj='1357' where xssqpq_h=?", {arrived[1].value("xssqpq_h")});
    QWidget& form = openHandOver();
    click(form, "TeCheckBox1");
    requests();
    query(form, "院校审核纸质材料通过");
    EXPECT_EQ(sent(), QList<Texts>{}) << "two arrivals: nothing is received by itself";

    // The name narrows the list to one arrival, and with the box ticked that one is received
    // without pressing the button.
    type(form, "Edit2", arrived[1].text("xm"));
    query(form, "院校审核纸质材料通过");
    EXPECT_EQ(sent(), (QList<Texts>{{"pqzh/xssqtzgp/BdzIn", "xsda_h=" + arrived[1].text("xsda_h")}}));
    EXPECT_EQ(
        told(),
        Texts{plain("提交失败：发送短信失败，扫描报到证号成功，可能是手机号有误（具体原因见详细异常描述）！"
                    "手机号“1357”无效")});
    EXPECT_EQ(cellText(grid(form), 1, "申请状态"), "院校审核纸质材料通过");

    scan(form, "Edit1", "000000000000");
    EXPECT_EQ(grid(form).table().recordCount(), 0);
    EXPECT_FALSE(find(form, "Button2").isVisible()) << "a scan that finds nobody leaves the button";
}

TEST_F(CertificateHandOver, TheCourierTextsTakeNoMoreThanTheirColumnsHold)
{
    QWidget& form = openHandOver();
    query(form, "可领取报到证");
    const Row first = grid(form).table().record(1);
    // Column widths are in bytes and a Chinese character takes two, so a column of 20 bytes holds
    // 10 of them; the digits of the waybill take one each. Both fields are then given one
    // character too many, which must be dropped.
    const QString company(columnBytes("p_xssqpq", "kdgs") / 2, u'顺');
    const QString waybill(columnBytes("p_xssqpq", "kddh"), u'7');
    type(form, "Edit4", company + u'达');
    EXPECT_EQ(textOf(form, "Edit4"), company);
    requests();
    scan(form, "Edit5", waybill + u'8');
    EXPECT_EQ(sent(), (QList<Texts>{{"pqzh/xssqtzgp/BdzKd", "xssqpq_h=" + first.text("xssqpq_h"),
                                     "kdgs=" + company, "kddh=" + waybill}}));
    EXPECT_EQ(textOf(form, "TeLabel7"), first.text("xm") + "提交成功！");
    EXPECT_EQ(db().value("select kdgs||'|'||kddh from p_xssqpq where xssqpq_h=?", {first.value("xssqpq_h")})
                  .toString(),
              company + '|' + waybill);
}

TEST_F(CertificateHandOver, TheCollectionAddressIsKeptWithItsLineBreaks)
{
    logIn();
    QWidget& form = openForm("领取地址设置");
    EXPECT_EQ(find<MemoEdit>(form, "Memo1").text(),
              "云泽大学就业指导中心（行政楼102室）\r\n联系人：陈老师  电话：027-55501234");
    shot(form, "redispatch-address");
    requests();
    type(form, "Memo1", "行政楼201室\r\n周一至周五");
    click(form, "Button1");
    EXPECT_EQ(sent(), (QList<Texts>{{"pqzh/xssqtzgp/Setup", "xssqtzgp_qzdz=行政楼201室\r\n周一至周五"}}));
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    EXPECT_EQ(db().value("select xssqtzgp_qzdz from y_yx where yx_h=?", {kInstitution}).toString(),
              "行政楼201室\r\n周一至周五");
    // An empty address is accepted as well: it is sent as an empty value and not refused.
    type(form, "Memo1", "");
    click(form, "Button1");
    EXPECT_EQ(sent(), (QList<Texts>{{"pqzh/xssqtzgp/Setup", "xssqtzgp_qzdz="}}));
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
}

TEST_F(CertificateHandOver, TheCollectionAddressTakesNoMoreThanItsColumnHolds)
{
    logIn();
    QWidget& form = openForm("领取地址设置");
    // A line break is two bytes, as stored.
    const QString kept = QString(columnBytes("y_yx", "xssqtzgp_qzdz") / 2 - 1, u'址') + "\r\n";
    type(form, "Memo1", kept + u'路');
    EXPECT_EQ(find<MemoEdit>(form, "Memo1").text(), kept);
    click(form, "Button1");
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    EXPECT_EQ(db().value("select xssqtzgp_qzdz from y_yx where yx_h=?", {kInstitution}).toString(), kept);
}

} // namespace
} // namespace kovra::test
