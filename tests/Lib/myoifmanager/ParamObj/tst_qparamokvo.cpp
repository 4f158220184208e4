#include <QtTest>

#include "ModuleObj/qhozmodule.h"
#include "ModuleObj/qokvo02module.h"
#include "ParamObj/qparamokvo.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "oiftestaccess.h"

class TestQParamOkvo : public QObject {
    Q_OBJECT
private slots:
    void writesTheRecord();
    void accessCodeText_data();
    void accessCodeText();
    void fixedAddressAndDhcp();
    void screenRecordSetsDefaultLayout_data();
    void screenRecordSetsDefaultLayout();
    void ownerOfAnotherClass();
};

namespace {
constexpr quint32 kScreen = (50u << 24) | 7;

STKVO_Param recordWithCode(const QByteArray &digits)
{
    STKVO_Param rec;
    for (int i = 0; i < 4; ++i)
        OvBytes::putU8(rec.bytes(), 150 + i, quint8(digits.at(i)));
    return rec;
}
} // namespace

void TestQParamOkvo::writesTheRecord()
{
    QParamOkvo param;
    QCOMPARE(param.getParamTypeOv2(), 51);
    QCOMPARE(param.getSpeakerVolume(), quint8(80));
    param.setAccessCode(42);
    param.setSpeakerVolume(35);
    STKVO_Param rec;
    QVERIFY(param.fillOv2Table(&rec, nullptr));
    const QByteArray &b = rec.bytes();
    QCOMPARE(b.size(), 204);
    QCOMPARE(OvBytes::getU8(b, 0), quint8(1));
    QCOMPARE(OvBytes::getU8(b, 9), quint8(1));   // DHCP by default
    QCOMPARE(b.mid(150, 4), QByteArray("0042"));
    QCOMPARE(OvBytes::getU8(b, 154), quint8(0));
    QCOMPARE(OvBytes::getU8(b, 200), quint8(35));
    QCOMPARE(OvBytes::getU8(b, 201), quint8('*'));
    QVERIFY(!param.fillOv2Table(static_cast<STKVO_Param *>(nullptr), nullptr));
}

void TestQParamOkvo::accessCodeText_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<int>("code");
    QTest::newRow("leading zeros") << QByteArray("0042") << 42;
    QTest::newRow("not a number") << QByteArray("12a4") << 0;
    QTest::newRow("largest") << QByteArray("9999") << 9999;
}

void TestQParamOkvo::accessCodeText()
{
    QFETCH(QByteArray, digits);
    QFETCH(int, code);
    LocalModule<QOkvo02Module> screenHeld(kScreen, QVersionNumber(1), QVersionNumber(1));
    QOkvo02Module &screen = *screenHeld;
    QParamOkvo *param = screen.getParamOkvo();
    const STKVO_Param rec = recordWithCode(digits);
    QVERIFY(param->fillParamFromStruct(&rec));
    QCOMPARE(int(param->getAccessCode()), code);
    param->setAccessCode(12345);
    QCOMPARE(int(param->getAccessCode()), 9999);
}

void TestQParamOkvo::fixedAddressAndDhcp()
{
    LocalModule<QOkvo02Module> screenHeld(kScreen, QVersionNumber(1), QVersionNumber(1));
    QOkvo02Module &screen = *screenHeld;
    QParamOkvo *param = screen.getParamOkvo();
    param->setDhcp(false);
    param->setAddress(QHostAddress(QStringLiteral("192.168.1.20")));
    STKVO_Param rec;
    QVERIFY(param->fillOv2Table(&rec, nullptr));
    QCOMPARE(rec.bytes().mid(24, 4), QByteArray::fromHex("1401a8c0"));
    QCOMPARE(OvBytes::getU8(rec.bytes(), 9), quint8(0));

    QParamOkvo *other = screen.getParamOkvo();
    other->setDhcp(true);
    QVERIFY(other->fillParamFromStruct(&rec));
    QVERIFY(!other->getDhcp());
    QCOMPARE(other->getAddress(), QHostAddress(QStringLiteral("192.168.1.20")));
    QCOMPARE(other->getIpv4Address(), QHostAddress(QStringLiteral("192.168.1.20")).toIPv4Address());

    OvBytes::putU8(rec.bytes(), 9, 1);
    QVERIFY(other->fillParamFromStruct(&rec));
    QVERIFY(other->getDhcp());
    QCOMPARE(other->getIpv4Address(), 0u);
    QVERIFY(other->getAddress().isNull());
}

void TestQParamOkvo::screenRecordSetsDefaultLayout_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<bool>("useDefault");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2") << 2 << false;
    // the index is a word: a low byte of 0 does not make it the default
    QTest::newRow("256") << 256 << false;
}

void TestQParamOkvo::screenRecordSetsDefaultLayout()
{
    QFETCH(int, word);
    QFETCH(bool, useDefault);
    LocalModule<QOkvo02Module> screenHeld(kScreen, QVersionNumber(1), QVersionNumber(1));
    QOkvo02Module &screen = *screenHeld;
    screen.setUseDefaultLayout(!useDefault);
    STKVO_Param rec = recordWithCode("0000");
    OvBytes::putLe16(rec.bytes(), 10, quint16(word));
    QVERIFY(screen.getParamOkvo()->fillParamFromStruct(&rec));
    QCOMPARE(screen.isUseDefaultLayout(), useDefault);
}

void TestQParamOkvo::ownerOfAnotherClass()
{
    LocalModule<QHoz01Module> otherHeld((58u << 24) | 1, QVersionNumber(1), QVersionNumber(1));
    QHoz01Module &other = *otherHeld;
    QParamOkvo param(&other);
    STKVO_Param rec = recordWithCode("0042");
    OvBytes::putU8(rec.bytes(), 200, 12);
    LogCapture log;
    QVERIFY(!param.fillParamFromStruct(&rec));
    QVERIFY(log.contains(QStringLiteral("Unable to convert QBaseModule to QOkvo02Module")));
    QCOMPARE(param.getSpeakerVolume(), quint8(80));
    QCOMPARE(int(param.getAccessCode()), 42);
}

QTEST_GUILESS_MAIN(TestQParamOkvo)
#include "tst_qparamokvo.moc"
