/*
 * Checks how a cloud notification is written to and read from a QDataStream, alone and in a list,
 * and how it compares and copies. The stream starts with a version, followed by the texts, three
 * flag bytes and an index, and the tests edit or hand-write those bytes to reach cases the writer
 * does not produce. A refused version leaves the object as it was, while an impossible list count
 * leaves the list empty and the stream in error.
 */
#include <QtTest>

#include "IoObj/mycloudnotificationobj.h"

class TestMyCloudNotificationObj : public QObject
{
    Q_OBJECT
private slots:
    // Runs once ahead of the tests, so the type is registered before roundTripAndFlags puts a
    // notification into a QVariant.
    void initTestCase() { MyCloudNotificationObj::registerMetaTypes(); }
    void newNotificationStream();
    void roundTripAndFlags();
    void unknownVersion();
    void iconIsNotCompared();
    void listStream();
};

void TestMyCloudNotificationObj::newNotificationStream()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A null QString is written as length ffffffff, while an empty but non-null one would give
    // 00000000. The whole record is 4 + 12 + 3 + 4 = 23 bytes.
    out << MyCloudNotificationObj();
    // version, three empty texts (Qt's null-text length), flags 1 0 0, index 0
    QCOMPARE(bytes, QByteArray::fromHex("00000001" "ffffffff" "ffffffff" "ffffffff" "010000" "00000000"));
}

void TestMyCloudNotificationObj::roundTripAndFlags()
{
    MyCloudNotificationObj n;
    n.setName(QStringLiteral("Alarm"));
    n.setTitle(QStringLiteral("House"));
    n.setMessage(QStringLiteral("Door open"));
    n.setIndex(3);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << n;
    }
    // flag bytes 2, 0, 255: any byte but 0 is on
    const int flags = bytes.size() - 7;
    // The last seven bytes are three flags and the four-byte index, so size minus seven is the
    // push flag, followed by mail and SMS.
    bytes[flags] = 2;
    bytes[flags + 1] = 0;
    bytes[flags + 2] = char(255);
    MyCloudNotificationObj back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(back.getName(), QString("Alarm"));
    QCOMPARE(back.getTitle(), QString("House"));
    QCOMPARE(back.getMessage(), QString("Door open"));
    QCOMPARE(back.getIndex(), 3);
    QVERIFY(back.isPushEnabled());
    QVERIFY(!back.isMailEnabled());
    QVERIFY(back.isSmsEnabled());

    const QVariant v = QVariant::fromValue(n);
    QCOMPARE(QByteArray(v.typeName()), QByteArray("MyCloudNotificationObj"));
}

void TestMyCloudNotificationObj::unknownVersion()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Version 2 is unknown to the reader, which keeps the old name but leaves the status at
        // Ok. A caller can't detect the refusal from the stream status.
        out << qint32(2) << QString("x");
    }
    MyCloudNotificationObj n;
    n.setName(QStringLiteral("kept"));
    QDataStream in(bytes);
    in >> n;
    QCOMPARE(n.getName(), QString("kept"));
    QCOMPARE(in.status(), QDataStream::Ok);
}

void TestMyCloudNotificationObj::iconIsNotCompared()
{
    MyCloudNotificationObj a;
    QCOMPARE(a.getNodeIcon(), QString(":/Icons/NotifIco"));
    MyCloudNotificationObj b;
    b.setName(QStringLiteral("B"));
    // Only the name was set on b, so it alone makes the two differ.
    QVERIFY(a != b);
    a = b;
    QVERIFY(a == b);
    QCOMPARE(a.getNodeIcon(), QString(":/Icons/NotifIco"));
}

void TestMyCloudNotificationObj::listStream()
{
    QList<MyCloudNotificationObj> list;
    list << MyCloudNotificationObj() << MyCloudNotificationObj();
    list[1].setName(QStringLiteral("second"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << list;
    }
    QList<MyCloudNotificationObj> back;
    {
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(back, list);
    }
    // a count beyond the bytes left is refused before anything is built
    QByteArray hostile;
    {
        QDataStream out(&hostile, QIODevice::WriteOnly);
        // The stream holds just a count of 2147483647 with no elements after it. Reserving memory
        // for that count before checking it could exhaust memory.
        out << qint32(0x7FFFFFFF);
    }
    QDataStream in(hostile);
    QList<MyCloudNotificationObj> none;
    in >> none;
    QVERIFY(none.isEmpty());
    QVERIFY(in.status() != QDataStream::Ok);
}

QTEST_GUILESS_MAIN(TestMyCloudNotificationObj)
#include "tst_mycloudnotificationobj.moc"
