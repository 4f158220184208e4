#include <QtTest>

#include "containers/mymodbusitems/mymodbuscomconfigitem.h"
#include "logcapture.h"
#include "ovstream.h"

using Serial = MyModbusSlaveSerialConfigItem;
using Tcp = MyModbusSlaveTcpConfigItem;
using Com = MyModbusComConfigItem;

namespace {

template <typename T>
QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << value;
    return bytes;
}

template <typename T>
QDataStream::Status readInto(const QByteArray &bytes, T &target)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> target;
    return s.status();
}

Serial serial(int baud, quint8 data, quint8 stop, quint8 parity)
{
    Serial s;
    s.setBaudrate(baud);
    s.setDataBits(data);
    s.setStopBits(stop);
    s.setParity(parity);
    return s;
}

Tcp tcp(const QString &host, quint16 port)
{
    Tcp t;
    t.setHostAddress(QHostAddress(host));
    t.setPort(port);
    return t;
}

QByteArray serialStream(qint32 version, qint32 baud, quint8 data, quint8 stop, quint8 parity)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << version << baud << data << stop << parity;
    return bytes;
}

} // namespace

class TestMyModbusComConfigItem : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void serialValidators();
    void serialEnumsPublished();
    void serialStreamCodes_data();
    void serialStreamCodes();
    void serialUnknownVersion();
    void tcpRoundTrip_data();
    void tcpRoundTrip();
    void tcpHugeHostLength();
    void equalityFollowsActiveKind();
    void assignmentCopiesActiveKindOnly();
    void gettersOfInactiveKind();
    void comStreamRoundTrip();
    void comReadFailures();
    void metaTypes();
};

void TestMyModbusComConfigItem::defaults()
{
    const Com c;
    QCOMPARE(c.getConfigType(), Com::ConfigNone);
    LogCapture cap;   // the inactive getters warn
    QCOMPARE(c.getSerialConfig().getBaudrate(), 9600);
    QCOMPARE(c.getSerialConfig().getDataBits(), quint8(2));
    QCOMPARE(c.getSerialConfig().getStopBits(), quint8(1));
    QCOMPARE(c.getSerialConfig().getParity(), quint8(0));
    QVERIFY(c.getTcpConfig().getHostAddress().isNull());
    QCOMPARE(c.getTcpConfig().getPort(), quint16(502));
    QCOMPARE(streamed(c), QByteArray::fromHex("00000001" "00"));
}

void TestMyModbusComConfigItem::serialValidators()
{
    struct Row { int value; int data; bool dataOk; int stop; bool stopOk; int parity; bool parityOk; };
    const Row rows[] = {
        {0, 2, false, 1, false, 0, true},
        {1, 1, true, 1, true, 1, true},
        {3, 3, true, 3, true, 3, true},
        {4, 2, false, 1, false, 4, true},
        {5, 2, false, 1, false, 0, false},
    };
    LogCapture cap;
    for (const Row &r : rows) {
        bool ok = false;
        QCOMPARE(int(Serial::validateDataBits(quint8(r.value), &ok)), r.data);
        QCOMPARE(ok, r.dataOk);
        QCOMPARE(int(Serial::validateStopBits(quint8(r.value), &ok)), r.stop);
        QCOMPARE(ok, r.stopOk);
        QCOMPARE(int(Serial::validateParity(quint8(r.value), &ok)), r.parity);
        QCOMPARE(ok, r.parityOk);
        Serial::validateParity(quint8(r.value), nullptr);
    }
    bool ok = false;
    QCOMPARE(int(Com::validateConfigType(2, &ok)), 2);
    QVERIFY(ok);
    QCOMPARE(int(Com::validateConfigType(3, &ok)), 0);
    QVERIFY(!ok);
    QCOMPARE(cap.count(), 0);
}

void TestMyModbusComConfigItem::serialEnumsPublished()
{
    const QMetaObject &mo = Serial::staticMetaObject;
    const QMetaEnum data = mo.enumerator(mo.indexOfEnumerator("DataBits"));
    const QMetaEnum stop = mo.enumerator(mo.indexOfEnumerator("StopBits"));
    const QMetaEnum parity = mo.enumerator(mo.indexOfEnumerator("ParityBits"));
    QCOMPARE(data.keyToValue("Data9Bits"), 3);
    QCOMPARE(stop.keyToValue("Stop15Bits"), 3);
    QCOMPARE(parity.keyToValue("ParitySpace"), 4);
    QCOMPARE(parity.keyCount(), 5);

    const Serial s;   // constructing registers the types
    for (const char *name : {"MyModbusSlaveSerialConfigItem::DataBits", "MyModbusSlaveSerialConfigItem::StopBits",
                             "MyModbusSlaveSerialConfigItem::ParityBits"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

void TestMyModbusComConfigItem::serialStreamCodes_data()
{
    QTest::addColumn<int>("data");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("parity");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("8N1") << 2 << 1 << 0 << true;
    QTest::newRow("1.5 stop, space") << 1 << 3 << 4 << true;
    QTest::newRow("data 0") << 0 << 1 << 0 << false;
    QTest::newRow("data 4") << 4 << 1 << 0 << false;
    QTest::newRow("stop 0") << 2 << 0 << 0 << false;
    QTest::newRow("stop 4") << 2 << 4 << 0 << false;
    QTest::newRow("parity 5") << 2 << 1 << 5 << false;
}

void TestMyModbusComConfigItem::serialStreamCodes()
{
    QFETCH(int, data);
    QFETCH(int, stop);
    QFETCH(int, parity);
    QFETCH(bool, accepted);
    const Serial before = serial(19200, 3, 2, 2);
    Serial target = before;
    const QByteArray bytes = serialStream(1, 115200, quint8(data), quint8(stop), quint8(parity));
    if (accepted) {
        QCOMPARE(readInto(bytes, target), QDataStream::Ok);
        QCOMPARE(target, serial(115200, quint8(data), quint8(stop), quint8(parity)));
        QCOMPARE(streamed(target), bytes);
    } else {
        QCOMPARE(readInto(bytes, target), QDataStream::ReadCorruptData);
        QCOMPARE(target, before);
    }
}

void TestMyModbusComConfigItem::serialUnknownVersion()
{
    Serial target = serial(1200, 1, 1, 1);
    LogCapture cap;
    QCOMPARE(readInto(serialStream(2, 9600, 2, 1, 0), target), QDataStream::ReadCorruptData);
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{"!! version of MyModbusSlaveSerialConfigItem not handled 2"});
    QCOMPARE(target, serial(1200, 1, 1, 1));

    // baud rates are not restricted
    for (int baud : {0, 1000000}) {
        Serial s = serial(baud, 2, 1, 0);
        Serial back;
        QCOMPARE(readInto(streamed(s), back), QDataStream::Ok);
        QCOMPARE(back.getBaudrate(), baud);
    }
}

void TestMyModbusComConfigItem::tcpRoundTrip_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<quint16>("port");
    QTest::newRow("IPv4") << "192.0.2.10" << quint16(1502);
    QTest::newRow("IPv6") << "2001:db8::17" << quint16(502);
    QTest::newRow("null") << "" << quint16(65535);
}

void TestMyModbusComConfigItem::tcpRoundTrip()
{
    QFETCH(QString, host);
    QFETCH(quint16, port);
    const Tcp written = tcp(host, port);
    Tcp read = tcp("198.51.100.1", 1);
    const QByteArray bytes = streamed(written);
    const QByteArray text = QHostAddress(host).toString().toUtf8();
    QCOMPARE(bytes.mid(4, 2), QByteArray::fromHex(QByteArray::number(port, 16).rightJustified(4, '0')));
    QCOMPARE(bytes.mid(10), text);
    QCOMPARE(readInto(bytes, read), QDataStream::Ok);
    QCOMPARE(read, written);
}

void TestMyModbusComConfigItem::tcpHugeHostLength()
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(1) << quint16(1502) << qint32(0x40000000);
        s.writeRawData("10.0.0.1", 8);
    }
    Tcp target = tcp("192.0.2.1", 77);
    QCOMPARE(readInto(bytes, target), QDataStream::ReadCorruptData);
    QCOMPARE(target, tcp("192.0.2.1", 77));

    // a host text that is no address reads as the null host, port kept
    QByteArray name;
    {
        QDataStream s(&name, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(1) << quint16(1502);
        OvStream::writeUtf8(s, QStringLiteral("plc.local"));
    }
    QCOMPARE(readInto(name, target), QDataStream::Ok);
    QVERIFY(target.getHostAddress().isNull());
    QCOMPARE(target.getPort(), quint16(1502));
}

void TestMyModbusComConfigItem::equalityFollowsActiveKind()
{
    QVERIFY(Com() == Com());

    // serial records: the inactive TCP settings take no part
    Com s1;
    s1.setTcpConfig(tcp("192.0.2.1", 1));
    s1.setSerialConfig(serial(9600, 2, 1, 0));
    Com s2;
    s2.setTcpConfig(tcp("192.0.2.2", 2));
    s2.setSerialConfig(serial(9600, 2, 1, 0));
    QVERIFY(s1 == s2);
    s2.setSerialConfig(serial(9600, 2, 2, 0));
    QVERIFY(s1 != s2);

    Com t1;
    t1.setTcpConfig(tcp("192.0.2.1", 502));
    Com t2 = t1;
    QVERIFY(t1 == t2);
    t2.setTcpConfig(tcp("192.0.2.1", 503));
    QVERIFY(t1 != t2);
    t2.setTcpConfig(tcp("192.0.2.7", 502));
    QVERIFY(t1 != t2);
    QVERIFY(t1 != s1);

    // records without a port are equal whatever they keep inactive
    Com n1;
    n1.setSerialConfig(serial(300, 1, 1, 1));
    n1 = Com();
    Com n2;
    n2.setSerialConfig(serial(115200, 3, 3, 4));
    QCOMPARE(readInto(streamed(Com()), n2), QDataStream::Ok);
    QCOMPARE(n2.getConfigType(), Com::ConfigNone);
    QVERIFY(n1 == n2);
    QCOMPARE(streamed(n2), streamed(Com()));
}

void TestMyModbusComConfigItem::assignmentCopiesActiveKindOnly()
{
    Com target;
    target.setSerialConfig(serial(4800, 1, 2, 3));
    Com source;
    source.setSerialConfig(serial(600, 3, 3, 3));   // inactive below: not copied
    source.setTcpConfig(tcp("192.0.2.5", 1502));
    target = source;
    QCOMPARE(target.getConfigType(), Com::ConfigTcp);
    QCOMPARE(target.getTcpConfig(), tcp("192.0.2.5", 1502));
    QCOMPARE(target, source);
    QCOMPARE(streamed(target), streamed(source));

    Com serialSource;
    serialSource.setSerialConfig(serial(57600, 2, 1, 0));
    target = serialSource;
    QCOMPARE(target.getConfigType(), Com::ConfigSerial);
    QCOMPARE(target.getSerialConfig(), serial(57600, 2, 1, 0));

    const Com copy(target);
    QCOMPARE(copy, target);
}

void TestMyModbusComConfigItem::gettersOfInactiveKind()
{
    Com c;
    c.setTcpConfig(tcp("192.0.2.9", 1502));
    LogCapture cap;
    QCOMPARE(c.getTcpConfig().getPort(), quint16(1502));
    QCOMPARE(cap.count(), 0);

    // no caller recovers from a wrong kind: it is logged and defaults answer
    const Serial &s = c.getSerialConfig();
    QCOMPARE(s, Serial());
    QCOMPARE(cap.messages(QtWarningMsg),
             QStringList{"MyModbusComConfigItem::getSerialConfig() on a configuration of type 2 - default serial settings used"});

    cap.clear();
    Com ser;
    ser.setSerialConfig(serial(19200, 2, 1, 2));
    QCOMPARE(ser.getSerialConfig().getBaudrate(), 19200);
    QCOMPARE(ser.getTcpConfig(), Tcp());
    QCOMPARE(cap.messages(QtWarningMsg),
             QStringList{"MyModbusComConfigItem::getTcpConfig() on a configuration of type 1 - default TCP settings used"});
}

void TestMyModbusComConfigItem::comStreamRoundTrip()
{
    Com ser;
    ser.setTcpConfig(tcp("192.0.2.3", 9));   // inactive after the next line: not written
    ser.setSerialConfig(serial(38400, 2, 2, 1));
    QCOMPARE(streamed(ser), QByteArray::fromHex("00000001" "01") + streamed(serial(38400, 2, 2, 1)));
    Com back;
    QCOMPARE(readInto(streamed(ser), back), QDataStream::Ok);
    QCOMPARE(back, ser);

    Com net;
    net.setTcpConfig(tcp("2001:db8::1", 1502));
    QCOMPARE(streamed(net), QByteArray::fromHex("00000001" "02") + streamed(tcp("2001:db8::1", 1502)));
    QCOMPARE(readInto(streamed(net), back), QDataStream::Ok);
    QCOMPARE(back, net);
}

void TestMyModbusComConfigItem::comReadFailures()
{
    Com before;
    before.setSerialConfig(serial(2400, 1, 1, 2));

    // type out of range
    Com target = before;
    QCOMPARE(readInto(QByteArray::fromHex("00000001" "03"), target), QDataStream::ReadCorruptData);
    QCOMPARE(target, before);

    // serial settings refused: neither type nor settings change
    Com tcpBefore;
    tcpBefore.setTcpConfig(tcp("192.0.2.4", 1));
    target = tcpBefore;
    QCOMPARE(readInto(QByteArray::fromHex("00000001" "01") + serialStream(1, 9600, 9, 1, 0), target),
             QDataStream::ReadCorruptData);
    QCOMPARE(target, tcpBefore);

    // a nested record of another version: logged, and the read fails
    target = tcpBefore;
    LogCapture cap;
    QCOMPARE(readInto(QByteArray::fromHex("00000001" "01") + serialStream(7, 9600, 2, 1, 0), target),
             QDataStream::ReadCorruptData);
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{"!! version of MyModbusSlaveSerialConfigItem not handled 7"});
    QCOMPARE(target, tcpBefore);

    // cut short
    QByteArray cut = streamed(tcpBefore);
    cut.chop(2);
    target = before;
    QVERIFY(readInto(cut, target) != QDataStream::Ok);
    QCOMPARE(target, before);

    cap.clear();
    QCOMPARE(readInto(QByteArray::fromHex("00000005" "00"), target), QDataStream::ReadCorruptData);
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{"!! version of MyModbusComConfigItem not handled 5"});
    QCOMPARE(target, before);
}

void TestMyModbusComConfigItem::metaTypes()
{
    const Com c;
    for (const char *name : {"MyModbusSlaveSerialConfigItem", "MyModbusSlaveTcpConfigItem", "MyModbusComConfigItem",
                             "QList<MyModbusComConfigItem>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    Com net;
    net.setTcpConfig(tcp("192.0.2.8", 1502));
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << QVariant::fromValue(net);
    }
    QDataStream s(bytes);
    OvStream::prepare(s);
    QVariant v;
    s >> v;
    QCOMPARE(s.status(), QDataStream::Ok);
    QCOMPARE(v.value<Com>(), net);
}

QTEST_GUILESS_MAIN(TestMyModbusComConfigItem)
#include "tst_mymodbuscomconfigitem.moc"
