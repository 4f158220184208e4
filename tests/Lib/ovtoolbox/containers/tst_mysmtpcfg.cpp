/*
 * Streams a filled-in configuration to bytes and reads it back through streams that were both set
 * up by OvStream::prepare. A record is a four-byte version followed by the fields, and
 * toByteArray() gives the fields alone. The tests check that layout, a reader meeting an unknown
 * version, and an object assigned to itself.
 */
#include <QtTest>

#include "containers/mysmtpcfg.h"
#include "logcapture.h"
#include "ovstream.h"

class TestMySmtpCfg : public QObject {
    Q_OBJECT
private slots:
    void roundTripAndLayout();
    void unknownVersionConsumesVersionOneLayout();
    void selfAssignment();
};

namespace {
MySmtpCfg sample()
{
    MySmtpCfg cfg;
    cfg.setServer("smtp.example.org");
    cfg.setPort(587);
    cfg.setSender("house@example.org");
    cfg.setRecipient("owner@example.org");
    cfg.setEncrypted(true);
    return cfg;
}

QByteArray write(const MySmtpCfg &cfg)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << cfg;
    return bytes;
}
} // namespace

void TestMySmtpCfg::roundTripAndLayout()
{
    const MySmtpCfg cfg = sample();
    const QByteArray bytes = write(cfg);
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000001"));
    QCOMPARE(cfg.toByteArray(), bytes.mid(4));

    QDataStream in(bytes);
    OvStream::prepare(in);
    MySmtpCfg read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read == cfg);
    QVERIFY(read != MySmtpCfg());
}

void TestMySmtpCfg::unknownVersionConsumesVersionOneLayout()
{
    QByteArray bytes = write(sample());
    // The version is stored big-endian as 00 00 00 01, so replacing its last byte turns 1 into 9.
    bytes[3] = 9;
    // An intact record follows directly. It reads correctly only if the reader consumed exactly
    // the first record's fields despite the unknown version.
    bytes += write(sample());
    QDataStream in(bytes);
    OvStream::prepare(in);
    MySmtpCfg target;
    LogCapture cap;
    in >> target;
    QVERIFY(cap.contains(QStringLiteral("!! version of MySmtpCfg not handled 9")));
    QVERIFY(target == MySmtpCfg());
    MySmtpCfg next;
    in >> next;
    QVERIFY(next == sample());
    QCOMPARE(in.status(), QDataStream::Ok);
}

void TestMySmtpCfg::selfAssignment()
{
    MySmtpCfg cfg = sample();
    MySmtpCfg &alias = cfg;
    cfg = alias;
    QVERIFY(cfg == sample());
}

QTEST_GUILESS_MAIN(TestMySmtpCfg)
#include "tst_mysmtpcfg.moc"
