#include <QtEndian>
#include <QtTest>

#include "ParamObj/qparamdimmer.h"
#include "ParamObj/qparamledcolor.h"
#include "logcapture.h"
#include "ovstream.h"

class TestQParamDimmer : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void writeRecord();
    void readRecord_data();
    void readRecord();
    void nullRecord();
    void streamGenerations_data();
    void streamGenerations();
    void streamRefusedModes();
    void streamCut();
    void copyKeepsPlace();
    void ledColorRecord();
};

void TestQParamDimmer::defaults()
{
    QParamDimmer p;
    QCOMPARE(p.getParamType(), 1);
    QCOMPARE(p.getParamTypeOv2(), 53);
    QCOMPARE(int(p.getValAux()), 100);
    QCOMPARE(int(p.getValMin()), 0);
    QCOMPARE(int(p.getValMax()), 100);
    QCOMPARE(p.getEdgeMode(), 0);
}

void TestQParamDimmer::writeRecord()
{
    QParamDimmer p;
    p.setValMemo(1);
    p.setValAux(77);
    p.setValMin(10);
    p.setValMax(90);
    p.setEdgeMode(1);
    p.setBoost(40);   // stream only
    SParamDimmer rec;
    rec.bytes().fill('\xFF');
    QVERIFY(p.fillOv2Table(&rec, nullptr));
    QCOMPARE(rec.bytes(), QByteArray("\x01\x01\x4D\x0A\x00\x01\x5A\x00", 8));
}

void TestQParamDimmer::readRecord_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<int>("aux");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("edge");
    QTest::newRow("plain") << QByteArray("\x01\x00\x32\x05\x00\x00\x50\x00", 8) << 50 << 5 << 80 << 0;
    QTest::newRow("max below min") << QByteArray("\x01\x00\x32\x14\x00\x00\x0A\x00", 8) << 50 << 20 << 255 << 0;
    QTest::newRow("max unset") << QByteArray("\x01\x00\x32\x14\x00\x00\x00\x00", 8) << 50 << 20 << 255 << 0;
    QTest::newRow("aux unset, any edge byte") << QByteArray("\x01\x00\x00\x00\x00\x07\x64\x00", 8) << 255 << 0 << 100 << 1;
}

void TestQParamDimmer::readRecord()
{
    QFETCH(QByteArray, raw);
    SParamDimmer rec;
    QVERIFY(rec.setBytes(raw));
    QParamDimmer p;
    QVERIFY(p.fillParamFromStruct(&rec, nullptr));
    QTEST(int(p.getValAux()), "aux");
    QTEST(int(p.getValMin()), "min");
    QTEST(int(p.getValMax()), "max");
    QTEST(p.getEdgeMode(), "edge");
}

void TestQParamDimmer::nullRecord()
{
    QParamDimmer p;
    p.setValMin(33);
    LogCapture cap;
    QVERIFY(!p.fillOv2Table(static_cast<SParamDimmer *>(nullptr), nullptr));
    QVERIFY(!p.fillParamFromStruct(nullptr, nullptr));
    QCOMPARE(cap.messages(QtWarningMsg), (QStringList{"sParam null", "sParam null"}));
    QCOMPARE(int(p.getValMin()), 33);
    // a record type the block does not own is left alone
    SParamLedColor other;
    QVERIFY(!p.fillOv2Table(&other, nullptr));
    QCOMPARE(other.bytes(), QByteArray(SParamLedColor::kSize, '\0'));
}

void TestQParamDimmer::streamGenerations_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("optionsBack");
    QTest::newRow("0: bare number") << 0 << 0 << 4 << false;
    QTest::newRow("1: nine options") << 1 << 1 << 13 << true;
    // the newest dimmers have no legacy record: the stream holds all they have
    QTest::newRow("2: nine options, in the form of 1") << 2 << 1 << 13 << true;
}

void TestQParamDimmer::streamGenerations()
{
    QFETCH(int, generation);
    QFETCH(bool, optionsBack);
    QParamDimmer p;
    p.setUserValue(generation);
    p.setBoost(30);
    p.setStartAtMin(1);
    p.setCancelSoftDim(1);
    p.setExtensionMode(2);
    p.setEdgeMode(1);
    p.setValMax(80);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << p;
    }
    QTEST(int(bytes.size()), "size");
    QTEST(int(qFromBigEndian<qint32>(bytes.constData())), "version");

    LogCapture cap;
    QParamDimmer back;
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> back;
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(r.atEnd());
    QCOMPARE(back == p, optionsBack);
    QCOMPARE(back == QParamDimmer(), !optionsBack);
    QVERIFY(!cap.contains(QStringLiteral("!! version of QParamDimmer not handled")));
}

void TestQParamDimmer::streamRefusedModes()
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(1) << qint8(5) << qint8(10) << qint8(90) << qint8(1) << qint8(60) << qint8(25) << qint8(1)
          << qint8(1) << qint8(7);
    }
    QParamDimmer p;
    p.setEdgeMode(1);
    p.setExtensionMode(1);
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> p;
    QCOMPARE(r.status(), QDataStream::Ok);
    QCOMPARE(p.getEdgeMode(), 1);
    QCOMPARE(p.getExtensionMode(), 1);
    QCOMPARE(int(p.getValMin()), 10);
    QCOMPARE(int(p.getValMax()), 90);
    QCOMPARE(int(p.getValMemo()), 1);
    QCOMPARE(int(p.getValAux()), 60);
    QCOMPARE(int(p.getBoost()), 25);
    QCOMPARE(int(p.getStartAtMin()), 1);
    QCOMPARE(int(p.getCancelSoftDim()), 1);
}

void TestQParamDimmer::streamCut()
{
    QByteArray bytes("\0\0\0\1\0\x0A\x5A", 7);
    QParamDimmer p;
    LogCapture cap;
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> p;
    QVERIFY(r.status() != QDataStream::Ok);
    QVERIFY(cap.contains(QStringLiteral("operator>> Unable to extract IO NG parameters")));
    QVERIFY(p == QParamDimmer());
}

void TestQParamDimmer::copyKeepsPlace()
{
    QParamDimmer source;
    source.setOv2Offset(4);
    source.setUserValue(1);
    source.setValMin(15);
    source.setBoost(9);
    QParamDimmer target;
    target.setOv2Offset(8);
    target = source;
    QCOMPARE(target.getOv2Offset(), 8);
    QCOMPARE(target.getUserValue(), 0);
    QVERIFY(target == source);
    target.setCancelSoftDim(1);
    QVERIFY(target != source);
}

void TestQParamDimmer::ledColorRecord()
{
    QParamLedColor led;
    QCOMPARE(led.getParamType(), 8);
    QCOMPARE(led.getParamTypeOv2(), 6);
    SParamLedColor rec;
    QVERIFY(led.fillOv2Table(&rec, nullptr));
    QCOMPARE(rec.bytes(), QByteArray("\x01\x02\x00\x00\xFF\x00\x00\x64\x00\x00\xFF\x64", 12));

    // the intensity bytes are not read
    QByteArray raw("\x01\x02\x00\x00\x0A\x14\x1E\x05\x28\x32\x3C\x07", 12);
    QVERIFY(rec.setBytes(raw));
    QVERIFY(led.fillParamFromStruct(&rec, nullptr));
    QCOMPARE(led.getOnColor(), QColor(10, 20, 30));
    QCOMPARE(led.getOffColor(), QColor(40, 50, 60));
    QVERIFY(!led.fillParamFromStruct(nullptr, nullptr));
    QVERIFY(!led.fillOv2Table(static_cast<SParamLedColor *>(nullptr), nullptr));
    QCOMPARE(led.getOnColor(), QColor(10, 20, 30));
}

QTEST_GUILESS_MAIN(TestQParamDimmer)
#include "tst_qparamdimmer.moc"
