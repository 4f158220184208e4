/*
 * Checks the network parameter record: its list of services keyed by service type, the validators
 * for raw bytes, and reading of good and damaged streams. written() and readInto() set up their
 * streams in the same way, so both directions use one format. Reading merges the services of the
 * stream into those already held, which is why some tests remove the default entry first. A stream
 * that fails must leave the record as it was.
 */
#include <QtTest>

#include "ParamObj/myparameth.h"
#include "logcapture.h"
#include "ovstream.h"

class TestMyParamEth : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void setServiceItemReplacesOrAppends();
    void readMergesIntoCurrentList();
    void servicesWithoutAddressReadBack();
    void validators_data();
    void validators();
    void itemsCompareAllFields();
    void corruptCountReservesNothing();
    void cutStreamKeepsRecord();
    void unhandledVersion();
};

namespace {

MyEthServiceItem item(qint32 type, qint32 protocol, quint16 port, const char *address)
{
    MyEthServiceItem i;
    i.setServiceType(type);
    i.setProtocol(protocol);
    i.setPort(port);
    i.setAddress(QHostAddress(QString::fromLatin1(address)));
    return i;
}

QByteArray written(const MyParamEth &p)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << p;
    return bytes;
}

QDataStream::Status readInto(MyParamEth &p, const QByteArray &bytes)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> p;
    return s.status();
}

// Differs from a new record in the time-out, the options, the password and an extra service of
// type 11, so a lost or reset field can be seen. The default service of type 8 stays in, which
// makes two services.
MyParamEth configured()
{
    MyParamEth p;
    p.setSessionTimeout(30);
    p.setSessionOptions(1);
    p.setPassword(QStringLiteral("s3cret"));
    p.setServiceItem(item(11, 17, 123, "10.0.0.5"));
    return p;
}

} // namespace

void TestMyParamEth::defaults()
{
    MyParamEth p;
    QCOMPARE(p.getParamTypeOv2(), 28);
    QCOMPARE(p.getParamType(), 13);
    QCOMPARE(int(p.getSessionTimeout()), 10);
    QCOMPARE(p.getSessionOptions(), 5);
    QCOMPARE(p.getServiceItems(), QList<MyEthServiceItem>{item(8, 17, 17481, "0.0.0.0")});
    // Asking for a type that is not in the list gives a blank item instead of an error, so the
    // caller has to look at its fields to tell the difference.
    QCOMPARE(p.getServiceItem(11), item(0, 0, 0, "0.0.0.0"));
}

void TestMyParamEth::setServiceItemReplacesOrAppends()
{
    MyParamEth p;
    // The service type is the key: type 8 is there by default and is overwritten, so the size
    // stays 1, while type 11 is new and is appended.
    p.setServiceItem(item(8, 17, 1000, "192.168.1.4"));
    QCOMPARE(p.getServiceItems().size(), 1);
    QCOMPARE(p.getServiceItem(8).getPort(), quint16(1000));
    p.setServiceItem(item(11, 17, 123, "10.0.0.5"));
    QCOMPARE(p.getServiceItems().size(), 2);
    p.removeServiceItem(8);
    QCOMPARE(p.getServiceItems(), QList<MyEthServiceItem>{item(11, 17, 123, "10.0.0.5")});
}

void TestMyParamEth::readMergesIntoCurrentList()
{
    MyParamEth source;
    source.removeServiceItem(8);
    source.setServiceItem(item(12, 0, 0, "192.168.1.1"));
    source.setPassword(QStringLiteral("pw"));
    MyParamEth p;
    QCOMPARE(readInto(p, written(source)), QDataStream::Ok);
    // The stream holds only type 12, yet type 8 of the receiving record stays, ahead of the new
    // entry.
    QCOMPARE(p.getServiceItems(), (QList<MyEthServiceItem>{item(8, 17, 17481, "0.0.0.0"), item(12, 0, 0, "192.168.1.1")}));
    QCOMPARE(p.getPassword(), QStringLiteral("pw"));

    // Here both sides hold type 8, so merging replaces it and appends type 11, and the result is
    // byte for byte the source.
    MyParamEth back;
    QCOMPARE(readInto(back, written(configured())), QDataStream::Ok);
    QCOMPARE(back.toByteArray(), configured().toByteArray());
}

void TestMyParamEth::servicesWithoutAddressReadBack()
{
    // an entry whose address is unset is its fields and one protocol byte:
    // the count check must let a list of them through
    MyParamEth source;
    // With the default entry gone, the list holds nothing but entries of the smallest size, the
    // case in which a count check with too large a minimum would refuse a good stream.
    source.removeServiceItem(8);
    for (qint32 type : {3, 4}) {
        MyEthServiceItem unset = item(type, 6, 80, "0.0.0.0");
        unset.setAddress(QHostAddress());
        source.setServiceItem(unset);
    }
    MyParamEth back;
    // The default entry would otherwise be merged in and the two lists would differ.
    back.removeServiceItem(8);
    QCOMPARE(readInto(back, written(source)), QDataStream::Ok);
    QCOMPARE(back.getServiceItems(), source.getServiceItems());
}

void TestMyParamEth::validators_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("protocol");
    QTest::addColumn<bool>("type");
    // The two checks accept different sets: 2 is a service type but no protocol, 17 is a protocol
    // but no service type, and 255 passes only as a service type.
    QTest::newRow("0") << 0 << true << true;
    QTest::newRow("1") << 1 << true << true;
    QTest::newRow("2") << 2 << false << true;
    QTest::newRow("6") << 6 << true << true;
    QTest::newRow("14") << 14 << false << true;
    QTest::newRow("15") << 15 << false << false;
    QTest::newRow("16") << 16 << false << false;
    QTest::newRow("17") << 17 << true << false;
    QTest::newRow("18") << 18 << false << false;
    QTest::newRow("254") << 254 << false << false;
    QTest::newRow("255") << 255 << false << true;
}

void TestMyParamEth::validators()
{
    QFETCH(int, raw);
    QFETCH(bool, protocol);
    QFETCH(bool, type);
    // -7 is outside the range of a byte, so it shows that a refused value leaves the output
    // argument untouched.
    qint32 got = -7;
    QCOMPARE(MyEthServiceItem::validateProtocol(quint8(raw), got), protocol);
    QCOMPARE(got, protocol ? raw : -7);
    got = -7;
    QCOMPARE(MyEthServiceItem::validateServiceType(quint8(raw), got), type);
    QCOMPARE(got, type ? raw : -7);
}

void TestMyParamEth::itemsCompareAllFields()
{
    QVERIFY(item(8, 17, 1, "10.0.0.1") != item(8, 17, 1, "10.0.0.2"));
    QVERIFY(item(8, 17, 1, "10.0.0.1") != item(8, 6, 1, "10.0.0.1"));
    QVERIFY(item(8, 17, 1, "10.0.0.1") == item(8, 17, 1, "10.0.0.1"));
}

void TestMyParamEth::corruptCountReservesNothing()
{
    // a count far beyond the bytes left is refused before anything is read
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // The fields before the count are readable, a 3 and a 1, but they must not reach the
        // record either: the whole of it is compared with its state before the read.
        s << qint32(1) << quint8(3) << qint32(1) << QString() << quint32(0x7FFFFFFF);
    }
    MyParamEth p = configured();
    QCOMPARE(readInto(p, bytes), QDataStream::ReadCorruptData);
    QCOMPARE(p.toByteArray(), configured().toByteArray());
}

void TestMyParamEth::cutStreamKeepsRecord()
{
    // a cut stream must not apply Qt's zeros (no time-out, options 0, no password)
    const QByteArray bytes = written(configured());
    // By the field order written out in the test above, 4 ends after the version, 9 after the
    // options (4 + 1 + 4), 20 inside the password and the last one a byte before the end.
    for (int cut : {4, 9, 20, int(bytes.size()) - 1}) {
        MyParamEth p = configured();
        // Differs from the password in the stream, so taking over the fields read before the cut
        // would show.
        p.setPassword(QStringLiteral("kept"));
        QVERIFY(readInto(p, bytes.left(cut)) != QDataStream::Ok);
        QCOMPARE(p.getPassword(), QStringLiteral("kept"));
        QCOMPARE(int(p.getSessionTimeout()), 30);
        QCOMPARE(p.getServiceItems().size(), 2);
    }
}

void TestMyParamEth::unhandledVersion()
{
    QByteArray bytes = written(configured());
    // The version is stored high byte first, so index 3 is its low byte and 1 becomes 2.
    bytes[3] = 2;
    MyParamEth p;
    LogCapture cap;
    // An unhandled version is no stream error: the status stays Ok, the record keeps its defaults
    // and only the log tells of it.
    QCOMPARE(readInto(p, bytes), QDataStream::Ok);
    QVERIFY(cap.contains(QStringLiteral("!! version of MyParamEth not handled 2")));
    QCOMPARE(p.toByteArray(), MyParamEth().toByteArray());
}

QTEST_GUILESS_MAIN(TestMyParamEth)
#include "tst_myparameth.moc"
