/*
 * Checks the parameter blocks attached to links: their type codes, the exact bytes they write to
 * and read from a record, and their comparison and assignment. Blocks are filled through setters,
 * written to a record and read into a second block, so both directions are tested against the same
 * bytes. Log capture confirms that bad channel numbers are reported.
 */
#include <QtTest>

#include "ParamObj/qparamlinkcamera.h"
#include "ParamObj/qparamlinkdmx.h"
#include "ParamObj/qparamlinkir.h"
#include "ParamObj/qparamlinkozev.h"
#include "logcapture.h"

class TestLinkParameters : public QObject
{
    Q_OBJECT

private slots:
    void kindsAndTables();
    void dmxRecord();
    void dmxChannelRange_data();
    void dmxChannelRange();
    void dmxEqualityIgnoresPlace();
    void colourRecord();
    void nullRecords();
    void referenceBlocks();
};

void TestLinkParameters::kindsAndTables()
{
    QCOMPARE(QParamLinkOzev().getParamType(), int(PcParamLinkOzev));
    QCOMPARE(QParamLinkOzev().getParamTypeOv2(), 6);
    QCOMPARE(QParamLinkIr().getParamType(), int(PcParamLinkIr));
    QCOMPARE(QParamLinkIr().getParamTypeOv2(), 36);
    QCOMPARE(QParamLinkCamera().getParamType(), int(PcParamLinkCamera));
    QCOMPARE(QParamLinkCamera().getParamTypeOv2(), 13);
    QCOMPARE(QParamLinkDmx().getParamType(), int(PcParamLinkDmx));
    QCOMPARE(QParamLinkDmx().getParamTypeOv2(), 46);
}

void TestLinkParameters::dmxRecord()
{
    QParamLinkDmx block;
    block.setChannelMask(0x07);
    block.setChannelValue(0, 10);
    block.setChannelValue(1, 20);
    block.setChannelValue(2, 30);
    SDataLinkDmx rec;
    // Filling with 0xEE first proves that fillOv2Table writes the whole record, since the
    // untouched channels and spare bytes must come out as zero.
    rec.bytes().fill(char(0xEE));
    QVERIFY(block.fillOv2Table(&rec));
    QByteArray expected(SDataLinkDmx::kSize, '\0');
    // Byte 0 is a constant 1, byte 2 the channel mask, and channel n lies at byte 4 + n, so
    // channel 2 with value 30 is at byte 6.
    expected[0] = 1;
    expected[2] = 0x07;
    expected[4] = 10;
    expected[5] = 20;
    expected[6] = 30;
    QCOMPARE(rec.bytes(), expected);

    // Bytes 0 and 1 are not looked at when reading.
    rec.bytes()[0] = 0;
    rec.bytes()[1] = 9;
    // Byte 11 is channel 7, the last one. Its mask bit is clear in 0x07, yet the value is still
    // read.
    rec.bytes()[11] = char(0xFF);
    QParamLinkDmx back;
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(back.getChannelMask(), quint8(0x07));
    QCOMPARE(back.getChannelValue(2), quint8(30));
    QCOMPARE(back.getChannelValue(7), quint8(0xFF));
}

void TestLinkParameters::dmxChannelRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("valid");
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 7 << true;
    QTest::newRow("one past") << 8 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestLinkParameters::dmxChannelRange()
{
    QFETCH(int, index);
    QFETCH(bool, valid);
    QParamLinkDmx block;
    LogCapture cap;
    block.setChannelValue(index, 99);
    QCOMPARE(block.getChannelValue(index), quint8(valid ? 99 : 0));
    // An invalid index is reported once by the setter and once by the getter, hence 2.
    QCOMPARE(cap.messages().count(QStringLiteral("offset out of range (max 8 channel)")), valid ? 0 : 2);
    if (!valid) {
        // A refused write must not land in a neighbouring channel.
        for (int i = 0; i < QParamLinkDmx::kChannelCount; ++i)
            QCOMPARE(block.getChannelValue(i), quint8(0));
    }
}

// The table offset says where a block is stored, not what it contains, so it takes no part in
// comparison.
void TestLinkParameters::dmxEqualityIgnoresPlace()
{
    QParamLinkDmx a;
    QParamLinkDmx b;
    a.setOv2Offset(3);
    b.setOv2Offset(8);
    a.setChannelMask(0x81);
    b.setChannelMask(0x81);
    a.setChannelValue(7, 5);
    b.setChannelValue(7, 5);
    QVERIFY(a == b);
    b.setChannelValue(6, 1);
    QVERIFY(a != b);
    QParamLinkDmx c;
    c.setOv2Offset(4);
    c = a;
    QVERIFY(c == a);
    // Assignment copies the content but leaves the target its own offset: c stays at 4 although a
    // has 3.
    QCOMPARE(c.getOv2Offset(), 4);
}

void TestLinkParameters::colourRecord()
{
    QParamLinkOzev block;
    SDataLinkOZEV_COLOR rec;
    QVERIFY(block.fillOv2Table(&rec));   // no colour chosen
    // Without a colour the three colour bytes are zero, the same bytes that black would give.
    QCOMPARE(rec.bytes(), QByteArray::fromHex("010300000000000000000000"));

    block.setColor(QColor(0x12, 0x34, 0x56));
    QVERIFY(block.fillOv2Table(&rec));
    // Red, green and blue follow each other at bytes 4, 5 and 6.
    QCOMPARE(rec.bytes(), QByteArray::fromHex("010300001234560000000000"));
    QParamLinkOzev back;
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(back.getColor(), QColor(0x12, 0x34, 0x56));
    QVERIFY(back == block);
}

void TestLinkParameters::nullRecords()
{
    QParamLinkOzev colour;
    QParamLinkDmx dmx;
    dmx.setChannelMask(3);
    // The cast gives the null pointer a record type, which settles the overload to call.
    QVERIFY(!colour.fillOv2Table(static_cast<SDataLinkOZEV_COLOR *>(nullptr)));
    QVERIFY(!colour.fillParamFromStruct(nullptr));
    QVERIFY(!dmx.fillOv2Table(static_cast<SDataLinkDmx *>(nullptr)));
    QVERIFY(!dmx.fillParamFromStruct(nullptr));
    // A failed read must leave the block as it was, so the mask keeps its 3.
    QCOMPARE(dmx.getChannelMask(), quint8(3));
}

void TestLinkParameters::referenceBlocks()
{
    QParamLinkIr a;
    QParamLinkIr b;
    // For this block the offset is content: it names the IR code used, so unlike the table offset
    // it counts in comparison and is copied by assignment.
    a.setIrCodeOffset(12);
    QVERIFY(a != b);
    b = a;
    QVERIFY(a == b);
    QCOMPARE(b.getIrCodeOffset(), 12);

    QParamLinkCamera cam;
    QVERIFY(!cam.getCamera());
    QParamLinkCamera other;
    QVERIFY(cam == other);
    // Only the pointer value matters, as cameras are compared and copied by address; any distinct
    // non-null address would do.
    auto *someCamera = reinterpret_cast<QCameraObj *>(&a);   // never dereferenced
    other.setCamera(someCamera);
    QVERIFY(cam != other);
    cam = other;
    QCOMPARE(cam.getCamera(), someCamera);
}

QTEST_GUILESS_MAIN(TestLinkParameters)
#include "tst_linkparameters.moc"
