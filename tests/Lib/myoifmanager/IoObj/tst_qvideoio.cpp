/*
 * Tests the video output object: its capability flags when new, the text built from its popup
 * state, and reset and streaming. The state is a bit mask that setPopupState stores and that
 * getStatusText and isStatusOn then read. The last test attaches the object to a screen module
 * before checking its name and image.
 */
#include <QtTest>

#include "IoObj/qvideoio.h"
#include "ModuleObj/myokvo05module.h"
#include "oiftestaccess.h"

class TestQVideoIo : public QObject {
    Q_OBJECT
private slots:
    void newIoIsHidden();
    void statusText_data();
    void statusText();
    void resetAndStream();
};

void TestQVideoIo::newIoIsHidden()
{
    LocalIo<QVideoIo> ioHeld(nullptr, 3);
    QVideoIo &io = *ioHeld;
    QCOMPARE(int(io.getTypeIo()), 31);
    QCOMPARE(io.getOv2Type(), 11);
    QVERIFY(!io.isDisplayable());
    QVERIFY(!io.isMemoAllowed());
    QVERIFY(!io.isRestoreAllowed());
    QVERIFY(!io.isSimulationAllowed());
    QVERIFY(!io.isConditionAllowed());
    QVERIFY(!io.isSceneAllowed());
    QVERIFY(!io.isStatusOn());
    QCOMPARE(io.isStatusMatches(MyCondition::EnumConditionAction(0), QVariant()), MyCondition::CondUnknown);
}

void TestQVideoIo::statusText_data()
{
    QTest::addColumn<quint32>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("on");
    QTest::newRow("new") << 0u << "Offline-Stopped" << false;
    // 0x13 is 0x10 + 0x02 + 0x01: playing, calling and online. Without 0x10 the text says Stopped
    // and the status is off, as in the rows below.
    QTest::newRow("calling while playing") << 0x13u << "Online-Playing-Calling" << true;
    QTest::newRow("caught and talking") << 0x0Du << "Online-Stopped-Catched-Talking" << false;
    QTest::newRow("opened by hand") << 0x21u << "Online-Stopped-Manual" << false;
    // 0x23 is the previous state 0x21 plus the calling bit 0x02; Calling then replaces Manual in
    // the text instead of being added to it.
    QTest::newRow("calling wins over manual") << 0x23u << "Online-Stopped-Calling" << false;
}

void TestQVideoIo::statusText()
{
    QFETCH(quint32, state);
    QFETCH(QString, text);
    QFETCH(bool, on);
    LocalIo<QVideoIo> ioHeld(nullptr, 11);
    QVideoIo &io = *ioHeld;
    QVERIFY(io.setPopupState(state));
    QCOMPARE(io.getStatusText(), text);
    QCOMPARE(io.isStatusOn(), on);
}

void TestQVideoIo::resetAndStream()
{
    LocalObjects local;
    MyOkvo05Module &screen = local.make<MyOkvo05Module>((85u << 24) | 1, QVersionNumber(1), QVersionNumber(1));
    QVideoIo &io = local.make<QVideoIo>(&screen, 11);
    QCOMPARE(io.getName(), QStringLiteral("OKVO05 video"));
    // State and received flag are both set first, so that the reset has something to clear.
    io.setPopupState(0x11);
    io.setStatusReceived(true);
    io.resetStatus();
    QCOMPARE(io.getPopupState(), 0u);
    QVERIFY(!io.isStatusReceived());

    io.setImgOkvo05(QStringLiteral("door.png"), 1);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    io.serializeParam(out);
    QVideoIo &back = local.make<QVideoIo>(&screen, 11);
    // Writer and reader both keep the default stream settings, so their formats agree.
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.getImgOkvo05(1), QStringLiteral("door.png"));
}

QTEST_GUILESS_MAIN(TestQVideoIo)
#include "tst_qvideoio.moc"
