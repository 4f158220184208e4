/*
 * Checks how two IOs with LED colours, QOutputC8Io and QZevIo, hand their parameters to a table
 * record and take them back, and how they judge a received status. Colours go in through setters
 * or raw bytes, pass through ov2_getParamTable or ov2_setParamFromStruct, and are compared on the
 * other side. The tests share no state, since each makes its own IOs.
 */
#include <QtTest>

#include "IoObj/qoutputc8io.h"
#include "IoObj/qzevio.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamledcolor.h"
#include "logcapture.h"


class TestKeyLedIos : public QObject
{
    Q_OBJECT
private slots:
    void colorByte_data();
    void colorByte();
    void colorByteReadBack_data();
    void colorByteReadBack();
    void firstStatusAfterResetCounts();
    void unknownConditionActionIsUndetermined();
    void zevColourRecordOfTableSix();
};

// Two colours share one byte, one bit per channel. In the first colour red is 0x10, green 0x20 and
// blue 0x40; the second uses bits 1 to 3, with blue at 0x08. A channel counts from 128 up: (200,
// 127, 128) sets red and blue, 0x10 + 0x40 = 0x50, and a black second colour adds nothing.
void TestKeyLedIos::colorByte_data()
{
    QTest::addColumn<QColor>("color1");
    QTest::addColumn<QColor>("color2");
    QTest::addColumn<int>("byte");
    QTest::newRow("defaults red, blue") << QColor(Qt::red) << QColor(Qt::blue) << 0x18;
    QTest::newRow("127 does not count") << QColor(200, 127, 128) << QColor(0, 0, 0) << 0x50;
    QTest::newRow("white, white") << QColor(255, 255, 255) << QColor(255, 255, 255) << 0x7E;
}

void TestKeyLedIos::colorByte()
{
    QFETCH(QColor, color1);
    QFETCH(QColor, color2);
    QFETCH(int, byte);
    LocalIo<QOutputC8Io> ioHeld(nullptr, 0);
    QOutputC8Io &io = *ioHeld;
    io.setLedColor1(color1);
    io.setLedColor2(color2);
    // the two inline parameter bytes of the IO record, as the file hands them over
    QByteArray written(2, char(0xFF));
    // The address passed is that of the QByteArray object, not of its bytes. Table 0 fills only
    // the first byte, so the second must keep its 0xFF.
    QVERIFY(io.ov2_getParamTable(0, qintptr(&written), nullptr));
    QCOMPARE(int(quint8(written.at(0))), byte);
    QCOMPARE(int(quint8(written.at(1))), 0xFF);
    QByteArray untouched(2, char(0xAA));
    QVERIFY(!io.ov2_getParamTable(6, qintptr(&untouched), nullptr));
    QCOMPARE(untouched, QByteArray(2, char(0xAA)));
}

void TestKeyLedIos::colorByteReadBack_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QColor>("color1");
    QTest::addColumn<QColor>("color2");
    QTest::newRow("all channels") << 0x7E << QColor(255, 255, 255) << QColor(255, 255, 255);
    // 0x81 sets only bits 7 and 0, which belong to neither colour, so both read back black.
    QTest::newRow("none, outer bits ignored") << 0x81 << QColor(0, 0, 0) << QColor(0, 0, 0);
    QTest::newRow("default") << 0x18 << QColor(255, 0, 0) << QColor(0, 0, 255);
}

void TestKeyLedIos::colorByteReadBack()
{
    QFETCH(int, byte);
    QFETCH(QColor, color1);
    QFETCH(QColor, color2);
    LocalIo<QOutputC8Io> ioHeld(nullptr, 0);
    QOutputC8Io &io = *ioHeld;
    const QByteArray raw(1, char(byte));
    QVERIFY(io.ov2_setParamFromStruct(0, qintptr(&raw), nullptr));
    QCOMPARE(io.getLedColor1(), color1);
    QCOMPARE(io.getLedColor2(), color2);
    LogCapture log;
    QVERIFY(!io.ov2_setParamFromStruct(0, 0, nullptr));
    QVERIFY(log.contains("Error param QOutputC8Io = NULL"));
}

// The return value of setStatus tells whether the status counts as news. The first one after
// construction or resetStatus does, even when it equals the held value; a repeat does not.
void TestKeyLedIos::firstStatusAfterResetCounts()
{
    LocalObjects local;
    QOutputC8Io &c8 = local.make<QOutputC8Io>(nullptr, 0);
    QZevIo &zev = local.make<QZevIo>(nullptr, 0);
    QCOMPARE(int(c8.getTypeIo()), 15);
    QCOMPARE(int(zev.getTypeIo()), 10);
    // off is the state already held, but nothing was received yet
    QVERIFY(c8.setStatus(false));
    QVERIFY(!c8.setStatus(false));
    QVERIFY(c8.setStatus(true));
    QVERIFY(c8.isStatusOn());
    c8.resetStatus();
    QVERIFY(!c8.isStatusOn());
    QVERIFY(c8.setStatus(false));

    QVERIFY(zev.setStatus(false));
    QVERIFY(!zev.setStatus(false));
    QCOMPARE(zev.isStatusMatches(MyCondition::CondOff, QVariant()), MyCondition::CondMet);
    QCOMPARE(zev.isStatusMatches(MyCondition::CondOn, QVariant()), MyCondition::CondNotMet);
    zev.resetStatus();
    QVERIFY(zev.setStatus(false));
    QVERIFY(c8.getStatusText().isEmpty());
}

void TestKeyLedIos::unknownConditionActionIsUndetermined()
{
    LogCapture log;
    LocalObjects local;
    QOutputC8Io &c8 = local.make<QOutputC8Io>(nullptr, 0);
    QZevIo &zev = local.make<QZevIo>(nullptr, 0);
    // The cast makes an action neither IO handles; the answer must be unknown, not "not met", and
    // leave a warning.
    QCOMPARE(c8.isStatusMatches(MyCondition::EnumConditionAction(3), QVariant()), MyCondition::CondUnknown);
    QCOMPARE(zev.isStatusMatches(MyCondition::EnumConditionAction(3), QVariant()), MyCondition::CondUnknown);
    QVERIFY(log.containsPart("not handled for QOutputC8Io"));
    QVERIFY(log.containsPart("not handled for QZevIo"));
}

void TestKeyLedIos::zevColourRecordOfTableSix()
{
    LocalObjects local;
    QZevIo &io = local.make<QZevIo>(nullptr, 0);
    QCOMPARE(io.getParamTableOv2(), 6);
    QCOMPARE(io.getParamType(), 8);
    QParamLedColor *param = static_cast<QParamLedColor *>(io.getParam());
    QCOMPARE(param->getOnColor(), QParamLedColor().getOnColor());
    QVERIFY(io.setParamOv2Offset(12));
    int offset = 0;
    QVERIFY(io.getParamOv2Offset(offset));
    QCOMPARE(offset, 12);

    param->setOnColor(QColor(1, 2, 3));
    SParamLedColor rec;
    QVERIFY(io.ov2_getParamTable(6, qintptr(&rec), nullptr));
    // A second IO takes the record, so the colour it shows can only have come through it.
    QZevIo &other = local.make<QZevIo>(nullptr, 1);
    QVERIFY(other.ov2_setParamFromStruct(6, qintptr(&rec), nullptr));
    QCOMPARE(static_cast<QParamLedColor *>(other.getParam())->getOnColor(), QColor(1, 2, 3));
    QVERIFY(!other.ov2_setParamFromStruct(13, qintptr(&rec), nullptr));

    LogCapture log;
    // A null target for the right table is refused silently; a wrong table is refused with a
    // warning.
    QVERIFY(!io.ov2_getParamTable(6, 0, nullptr));
    QCOMPARE(log.count(), 0);
    QVERIFY(!io.ov2_getParamTable(5, qintptr(&rec), nullptr));
    QVERIFY(log.contains("Error as getting param type for ozevio"));
}

QTEST_GUILESS_MAIN(TestKeyLedIos)
#include "tst_keyledios.moc"
