#include <QtTest>

#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"
#include "logcapture.h"
#include "ovbytes.h"

namespace {
QByteArray screenRecord(const QParamHoViz &p)
{
    SParamHOVIZ01 rec;
    return p.fillOv2Table(&rec) ? rec.bytes() : QByteArray();
}
} // namespace

class TestQParamHoViz : public QObject
{
    Q_OBJECT
private slots:
    void screensaverDelayBytes_data();
    void screensaverDelayBytes();
    void disabledDelayIsClampedToOneByte();
    void flagsAndScreensaverType();
    void readingTheScreenKeepsBackgroundAndTextColours();
    void tileRecordRoundTripAndInvalidCodes();
};

void TestQParamHoViz::screensaverDelayBytes_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("enabled");
    QTest::newRow("off") << 0 << 0 << 0 << 0;
    QTest::newRow("300 s") << 300 << 0x2C << 0x01 << 1;
}

void TestQParamHoViz::screensaverDelayBytes()
{
    QFETCH(int, delay);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, enabled);
    QParamHoViz p;
    p.getBacklightParam()->setScreensaverDelay(quint16(delay));
    const QByteArray b = screenRecord(p);
    QCOMPARE(b.size(), 52);
    QCOMPARE(int(OvBytes::getU8(b, 0)), 1);
    QCOMPARE(int(OvBytes::getU8(b, 1)), 1);
    QCOMPARE(int(OvBytes::getU8(b, 34)), low);
    QCOMPARE(int(OvBytes::getU8(b, 35)), high);
    QCOMPARE(int(OvBytes::getU8(b, 28)), enabled);

    SParamHOVIZ01 rec;
    rec.setBytes(b);
    QParamHoViz back;
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(int(back.getBacklightParam()->getScreensaverDelay()), delay);
}

void TestQParamHoViz::disabledDelayIsClampedToOneByte()
{
    // the record keeps one byte: 300 s must not reach the module as 44 s
    LogCapture log;
    QParamHoViz p;
    p.getBacklightParam()->setDisabledDelay(300);
    QCOMPARE(int(p.getBacklightParam()->getDisabledDelay()), 255);
    QVERIFY(log.count() == 1);
    QCOMPARE(int(OvBytes::getU8(screenRecord(p), 13)), 255);
    p.getBacklightParam()->setDisabledDelay(200);
    QCOMPARE(int(OvBytes::getU8(screenRecord(p), 13)), 200);
}

void TestQParamHoViz::flagsAndScreensaverType()
{
    QParamHoViz p;
    p.setSoftDimming(false);
    p.setPushInScreensaver(true);
    p.setModuleByte(3);
    p.getBacklightParam()->setScreensaverData({0x12, 0x34, 0x56});
    const QByteArray b = screenRecord(p);
    QCOMPARE(int(OvBytes::getU8(b, 10)), 0x05);
    QCOMPARE(int(OvBytes::getU8(b, 39)), 3);
    QCOMPARE(int(OvBytes::getU8(b, 50)), 1);
    QCOMPARE(int(OvBytes::getU8(b, 48)), 0x12);
    QCOMPARE(int(OvBytes::getU8(b, 49)), 0x34);
    QCOMPARE(int(OvBytes::getU8(b, 24)), 0); // invalid background written black

    SParamHOVIZ01 rec;
    rec.setBytes(b);
    OvBytes::putU8(rec.bytes(), 29, 7);
    LogCapture log;
    QParamHoViz back;
    back.getBacklightParam()->setScreensaverType(QParamBacklightHoviz::Temperature);
    QVERIFY(back.fillParamFromStruct(&rec));
    QVERIFY(log.contains("Unhandled value from Ov2 structure for Standby_Mode 7. Forced to AnalogClock."));
    QCOMPARE(back.getBacklightParam()->getScreensaverType(), QParamBacklightHoviz::AnalogClock);
    QVERIFY(!back.isSoftDimming());
    QVERIFY(back.isPushInScreensaver());
    QCOMPARE(back.getBacklightParam()->getScreensaverData(), (QList<quint8>{0x12, 0x34}));
    QVERIFY(!back.fillParamFromStruct(nullptr));
}

void TestQParamHoViz::readingTheScreenKeepsBackgroundAndTextColours()
{
    QParamHoViz p;
    p.setBgColor(QColor(1, 2, 3));
    p.setTextColor(QColor(4, 5, 6));
    p.setPartitionColor(QColor(7, 8, 9));
    SParamHOVIZ01 rec;
    rec.setBytes(screenRecord(p));
    QParamHoViz back;
    back.setBgColor(QColor(Qt::red));
    back.setTextColor(QColor(Qt::green));
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(back.getPartitionColor(), QColor(7, 8, 9));
    QCOMPARE(back.getBgColor(), QColor(Qt::red));
    QCOMPARE(back.getTextColor(), QColor(Qt::green));
}

void TestQParamHoViz::tileRecordRoundTripAndInvalidCodes()
{
    QParamHoVizOut tile;
    tile.setTextAlignment(0x22);
    tile.setTextSize(3);
    tile.setTransparent(false);
    tile.setNameDisplayed(false);
    tile.setBgColor(QColor(10, 20, 30));
    SParamHOVIZOUT rec;
    QVERIFY(tile.fillOv2Table(&rec));
    QCOMPARE(int(OvBytes::getU8(rec.bytes(), 1)), 2);
    QCOMPARE(int(OvBytes::getU8(rec.bytes(), 8)), 1);
    QCOMPARE(int(OvBytes::getU8(rec.bytes(), 11)), 0x22);
    OvBytes::putLe16(rec.bytes(), 18, 0x0102);

    QParamHoVizOut back;
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(back.getTextAlignment(), 0x22);
    QCOMPARE(back.getTextSize(), 3);
    QVERIFY(!back.isTransparent());
    QVERIFY(!back.isNameDisplayed());
    QVERIFY(back.isValueDisplayed());
    QCOMPARE(back.getBgColor(), QColor(10, 20, 30));
    QCOMPARE(int(back.getPictureListOffset()), 0x0102);

    OvBytes::putU8(rec.bytes(), 11, 0x33);
    OvBytes::putU8(rec.bytes(), 10, 9);
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(back.getTextAlignment(), 0x22);
    QCOMPARE(back.getTextSize(), 3);

    LogCapture log;
    QVERIFY(!back.fillParamFromStruct(nullptr));
    QVERIFY(log.contains("Error param SParamHOVIZOUT = NULL"));
}

QTEST_GUILESS_MAIN(TestQParamHoViz)
#include "tst_qparamhoviz.moc"
