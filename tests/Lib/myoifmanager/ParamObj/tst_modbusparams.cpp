/*
 * Checks the Modbus parameter records by setting fields, streaming them to bytes and reading bytes
 * back that are whole, cut short or written by hand. sample() builds the common record and
 * streamed() turns it into bytes, so the byte counts in the cut tests follow from that one record.
 * When the module record meets a short or refused register list, it keeps the entries read before
 * that point and reports through the log or the stream status.
 */
#include <QtTest>

#include "ParamObj/myparambasemodbusmodule.h"
#include "ParamObj/myparamvoxal02module.h"
#include "logcapture.h"

// Parameters of Modbus device modules and of the Modbus interface module.
class TestModbusParams : public QObject
{
    Q_OBJECT

private slots:
    void registerValues();
    void roundTripIsOrdered();
    void cutInsideRegisterList();
    void refusedRegisterType();
    void equalityComparesEveryField();
    void voxDefaultsAndSlow();
    void voxUnknownVersionIsCorrupt();
};

namespace {
// The registers go in unsorted, as (Input, 3), (Holding, 9), (Holding, 2), so sorted output cannot
// be mere insertion order. 0xFFFF taken as a signed 16-bit number would be -1, which is also the
// answer for a missing register, so it shows whether the value is widened without a sign.
MyParamBaseModbusModule sample()
{
    MyParamBaseModbusModule p;
    p.setSlaveId(17);
    p.setRegisterValue(MyModbusRegItem::RegTypeInput, 3, 30);
    p.setRegisterValue(MyModbusRegItem::RegTypeHolding, 9, 90);
    p.setRegisterValue(MyModbusRegItem::RegTypeHolding, 2, 0xFFFF);
    MyModbusSlaveTcpConfigItem tcp;
    p.getComConfig().setTcpConfig(tcp);
    return p;
}

QByteArray streamed(const MyParamBaseModbusModule &p)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << p;
    return bytes;
}
} // namespace

void TestModbusParams::registerValues()
{
    MyParamBaseModbusModule p;
    QCOMPARE(p.getParamTypeOv2(), 0);
    // A register that was not set answers -1, and the type is part of the key: setting Holding 5
    // below leaves Input 5 missing.
    QCOMPARE(p.getRegisterValue(MyModbusRegItem::RegTypeHolding, 5), -1);
    p.setRegisterValue(MyModbusRegItem::RegTypeHolding, 5, 12);
    QCOMPARE(p.getRegisterValue(MyModbusRegItem::RegTypeHolding, 5), 12);
    p.setRegisterValue(MyModbusRegItem::RegTypeHolding, 5, 13);
    QCOMPARE(p.getRegisterValue(MyModbusRegItem::RegTypeHolding, 5), 13);
    QCOMPARE(p.getRegisterValue(MyModbusRegItem::RegTypeInput, 5), -1);
}

// Equal records write equal bytes: entries go in ascending (type, address).
void TestModbusParams::roundTripIsOrdered()
{
    const QByteArray bytes = streamed(sample());
    // The header is a 4-byte version, a 2-byte slave and a 4-byte count. Each entry then takes 1 +
    // 2 + 2 = 5 bytes, the sizes the cut test below adds up.
    QDataStream in(bytes);
    qint32 version = 0;
    qint16 slave = 0;
    qint32 count = 0;
    in >> version >> slave >> count;
    QCOMPARE(count, 3);
    QList<QPair<int, int>> keys;
    for (int i = 0; i < count; ++i) {
        quint8 type = 0;
        qint16 address = 0;
        qint16 value = 0;
        in >> type >> address >> value;
        keys.append(qMakePair(int(type), int(address)));
    }
    const QList<QPair<int, int>> expected{{1, 2}, {1, 9}, {2, 3}};
    QCOMPARE(keys, expected);

    MyParamBaseModbusModule back;
    QDataStream in2(bytes);
    in2 >> back;
    QCOMPARE(in2.status(), QDataStream::Ok);
    QVERIFY(back == sample());
    QCOMPARE(back.getRegisterValue(MyModbusRegItem::RegTypeHolding, 2), 0xFFFF);
}

void TestModbusParams::cutInsideRegisterList()
{
    const QByteArray bytes = streamed(sample());
    MyParamBaseModbusModule p;
    LogCapture log;
    // version, slave, count, one entry and half of the next
    QDataStream in(bytes.left(4 + 2 + 4 + 5 + 2));
    in >> p;
    // The 17 bytes end after the type and one address byte of the second entry. The entry that
    // survives is (Holding, 2), because it sorts first.
    QCOMPARE(p.getSlaveId(), quint16(17));
    QCOMPARE(p.getRegisterValues().size(), 1);
    QCOMPARE(p.getRegisterValue(MyModbusRegItem::RegTypeHolding, 2), 0xFFFF);
    QCOMPARE(p.getComConfig().getConfigType(), MyModbusComConfigItem::ConfigNone);
    QVERIFY(log.contains(QStringLiteral("Unable to extract version of MyParamBaseModbusModule param register and value!!")));

    // a count that fits but a stream ending before the configuration
    MyParamBaseModbusModule q;
    // 26 bytes are the 10-byte header, three whole entries and one byte of the configuration, so
    // the full list is kept while the configuration stays unset.
    QDataStream in2(bytes.left(4 + 2 + 4 + 3 * 5 + 1));
    in2 >> q;
    QCOMPARE(q.getRegisterValues().size(), 3);
    QCOMPARE(q.getComConfig().getConfigType(), MyModbusComConfigItem::ConfigNone);
}

void TestModbusParams::refusedRegisterType()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Type 77 is in the second of two entries and the data behind it is complete, so the error
        // comes from the type and not from a stream that ends early.
        out << qint32(1) << qint16(4) << qint32(2) << quint8(1) << qint16(1) << qint16(1) << quint8(77)
            << qint16(2) << qint16(2) << MyModbusComConfigItem();
    }
    MyParamBaseModbusModule p;
    LogCapture log;
    QDataStream in(bytes);
    in >> p;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(p.getRegisterValues().size(), 1);
}

void TestModbusParams::equalityComparesEveryField()
{
    const MyParamBaseModbusModule a = sample();
    // Each copy differs from the sample in one field, so an operator that skipped that field would
    // fail on its own line.
    MyParamBaseModbusModule b = a;
    QVERIFY(a == b);
    b.setRegisterValue(MyModbusRegItem::RegTypeInput, 3, 31);
    QVERIFY(a != b);
    MyParamBaseModbusModule c = a;
    c.setComConfig(MyModbusComConfigItem());
    QVERIFY(a != c);
    MyParamBaseModbusModule d = a;
    d.setSlaveId(18);
    QVERIFY(a != d);
}

void TestModbusParams::voxDefaultsAndSlow()
{
    MyParamVoxAl02Module p;
    // The default period of 10 does not count as slow, and 11 does.
    QCOMPARE(p.getUpdatePeriod(), quint16(10));
    QVERIFY(!p.isSlowUpdate());
    p.setUpdatePeriod(11);
    QVERIFY(p.isSlowUpdate());

    // QVariant writes a user type by name and looks the name up when reading, so the type has to
    // be registered before the variant is streamed.
    MyParamVoxAl02Module::registerMetaTypes();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(p);
    }
    QVariant back;
    QDataStream in(bytes);
    in >> back;
    QVERIFY(back.value<MyParamVoxAl02Module>() == p);
}

void TestModbusParams::voxUnknownVersionIsCorrupt()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Only version 2 is at fault here: fields follow it, yet none may reach the record, whose
        // period stays at the default 10 instead of 150.
        out << qint32(2) << MyModbusSlaveSerialConfigItem() << qint16(150) << qint32(1);
    }
    MyParamVoxAl02Module p;
    LogCapture log;
    QDataStream in(bytes);
    in >> p;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(p.getUpdatePeriod(), quint16(10));
    // the status sticks: the caller stops reading the rest
    qint32 later = 0;
    in >> later;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestModbusParams)
#include "tst_modbusparams.moc"
