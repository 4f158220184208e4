#include <QtTest>

#include "ParamObj/myparamlinkaccessctrl.h"
#include "logcapture.h"
#include "ovstream.h"

class TestMyParamLinkAccessCtrl : public QObject
{
    Q_OBJECT

private slots:
    void kindTableAndMetaType();
    void record_data();
    void record();
    void recordRefusals();
    void streamRoundTrip();
    void streamForm();
    void streamRefusals();
    void copyAndCompare();
    void debugText();
};

void TestMyParamLinkAccessCtrl::kindTableAndMetaType()
{
    MyParamLinkAccessCtrl block;
    QCOMPARE(block.getParamType(), 24);
    QCOMPARE(block.getParamTypeOv2(), 28);
    QVERIFY(block.getCardUuid().isEmpty());
    QVERIFY(QMetaType::type("MyParamLinkAccessCtrl") != QMetaType::UnknownType);

    // a block travels in a QVariant and through its stream form there
    block.setCardUuid(QByteArray::fromHex("00a1b2"));
    QByteArray buffer;
    {
        QDataStream out(&buffer, QIODevice::WriteOnly);
        OvStream::prepare(out);
        out << QVariant::fromValue(block);
    }
    QDataStream in(buffer);
    OvStream::prepare(in);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.value<MyParamLinkAccessCtrl>().getCardUuid(), QByteArray::fromHex("00a1b2"));
}

void TestMyParamLinkAccessCtrl::record_data()
{
    QByteArray long130;
    for (int i = 0; i < 130; ++i)
        long130.append(char(i + 1));
    QTest::addColumn<QByteArray>("uuid");
    QTest::addColumn<int>("stored");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("16 bytes with zeros") << QByteArray::fromHex("0011223300445566778899aabbccddee") << 16;
    QTest::newRow("127 bytes, full") << long130.left(127) << 127;
    QTest::newRow("130 bytes, cut") << long130 << 127;
}

void TestMyParamLinkAccessCtrl::record()
{
    QFETCH(QByteArray, uuid);
    QFETCH(int, stored);
    MyParamLinkAccessCtrl block;
    block.setCardUuid(uuid);
    SData127 rec;
    rec.bytes().fill(char(0xEE));
    QVERIFY(block.fillOv2Table(&rec, nullptr));

    QByteArray expected(SData127::kSize, '\0');
    expected[0] = 1;
    expected[1] = 24;
    expected[4] = char(stored);
    expected.replace(5, stored, uuid.left(stored));
    QCOMPARE(rec.bytes(), expected);

    MyParamLinkAccessCtrl back;
    back.setCardUuid("previous");
    QVERIFY(back.fillParamFromStruct(&rec, nullptr));
    QCOMPARE(back.getCardUuid(), uuid.left(stored));
}

void TestMyParamLinkAccessCtrl::recordRefusals()
{
    MyParamLinkAccessCtrl block;
    block.setCardUuid("card");
    {
        LogCapture cap;
        QVERIFY(!block.fillOv2Table(static_cast<SData127 *>(nullptr), nullptr));
        QVERIFY(!block.fillParamFromStruct(nullptr, nullptr));
        QCOMPARE(cap.messages(QtWarningMsg), QStringList({"Error param struct is null", "Error param struct is null"}));
    }
    for (int length : {128, 0xFF}) {
        SData127 rec;
        rec.bytes()[4] = char(length);
        LogCapture cap;
        QVERIFY(!block.fillParamFromStruct(&rec, nullptr));
        QCOMPARE(cap.messages(QtWarningMsg), QStringList("Length bigger than size of array"));
        QCOMPARE(block.getCardUuid(), QByteArray("card"));
    }
    // another record type is not the block's own: refused, left as it was
    SData16 other;
    other.bytes().fill(char(0x33));
    QVERIFY(!block.fillOv2Table(&other, nullptr));
    QCOMPARE(other.bytes(), QByteArray(SData16::kSize, char(0x33)));
}

void TestMyParamLinkAccessCtrl::streamRoundTrip()
{
    MyParamLinkAccessCtrl block;
    block.setCardUuid(QByteArray::fromHex("0500ff00017f"));
    QByteArray buffer;
    {
        QDataStream out(&buffer, QIODevice::WriteOnly);
        OvStream::prepare(out);
        out << block;
    }
    QDataStream in(buffer);
    OvStream::prepare(in);
    MyParamLinkAccessCtrl back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back == block);
}

void TestMyParamLinkAccessCtrl::streamForm()
{
    MyParamLinkAccessCtrl block;
    block.setCardUuid("AB");
    QByteArray buffer;
    QDataStream out(&buffer, QIODevice::WriteOnly);
    OvStream::prepare(out);
    out << block;
    QCOMPARE(buffer, QByteArray::fromHex("00000001" "00000002" "4142"));
}

void TestMyParamLinkAccessCtrl::streamRefusals()
{
    // an unknown version: nothing read, nothing assigned, the rest cannot be trusted
    {
        const QByteArray bytes = QByteArray::fromHex("00000002" "00000002" "4142");
        QDataStream in(bytes);
        OvStream::prepare(in);
        MyParamLinkAccessCtrl block;
        block.setCardUuid("kept");
        LogCapture cap;
        in >> block;
        QCOMPARE(cap.messages(QtWarningMsg), QStringList("!! version of MyParamLinkAccessCtrl not handled 2"));
        QCOMPARE(block.getCardUuid(), QByteArray("kept"));
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    }
    // a length beyond the bytes left: refused before any allocation, block unchanged
    {
        const QByteArray bytes = QByteArray::fromHex("00000001" "7fffffff" "4142");
        QDataStream in(bytes);
        OvStream::prepare(in);
        MyParamLinkAccessCtrl block;
        block.setCardUuid("kept");
        in >> block;
        QVERIFY(in.status() != QDataStream::Ok);
        QCOMPARE(block.getCardUuid(), QByteArray("kept"));
    }
    // a stream cut inside the version word
    {
        const QByteArray bytes = QByteArray::fromHex("0000");
        QDataStream in(bytes);
        OvStream::prepare(in);
        MyParamLinkAccessCtrl block;
        block.setCardUuid("kept");
        in >> block;
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
        QCOMPARE(block.getCardUuid(), QByteArray("kept"));
    }
}

void TestMyParamLinkAccessCtrl::copyAndCompare()
{
    MyParamLinkAccessCtrl a;
    a.setCardUuid(QByteArray::fromHex("01020300"));
    a.setOv2Offset(7);
    MyParamLinkAccessCtrl b;
    b.setOv2Offset(9);
    QVERIFY(a != b);

    b = a;
    QVERIFY(b == a);
    QCOMPARE(b.getCardUuid(), QByteArray::fromHex("01020300"));
    QCOMPARE(b.getOv2Offset(), 9); // the target keeps its place in the file
    b = b;
    QCOMPARE(b.getCardUuid(), QByteArray::fromHex("01020300"));

    const MyParamLinkAccessCtrl copy(a);
    QVERIFY(copy == a);
    QCOMPARE(copy.getParamType(), 24);
    QCOMPARE(copy.getParamTypeOv2(), 28);

    // a trailing zero byte makes another card
    MyParamLinkAccessCtrl shorter;
    shorter.setCardUuid(QByteArray::fromHex("010203"));
    QVERIFY(shorter != a);
}

void TestMyParamLinkAccessCtrl::debugText()
{
    MyParamLinkAccessCtrl block;
    block.setCardUuid("card-\xe9");
    QString text;
    QDebug(&text) << block << QString("next");
    QCOMPARE(text, QString::fromUtf8("(User:card-\xc3\xa9) \"next\" "));
}

QTEST_GUILESS_MAIN(TestMyParamLinkAccessCtrl)
#include "tst_myparamlinkaccessctrl.moc"
