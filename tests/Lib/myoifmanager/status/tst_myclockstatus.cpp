#include <QtTest>

#include "IoObj/qhorlobj.h"
#include "logcapture.h"
#include "status/myclockstatus.h"

class TestMyClockStatus : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void fromClock();
    void roundTrip();
    void cutStreamStoresNothing();
    void unknownVersion();
};

void TestMyClockStatus::defaults()
{
    MyClockStatus a;
    QVERIFY(a.getTime().isNull());
    QVERIFY(a == MyClockStatus());
    QVERIFY(QMetaType::type("QList<MyClockStatus>") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QSharedPointer<MyClockStatus>") != QMetaType::UnknownType);
}

void TestMyClockStatus::fromClock()
{
    QHorlObj clock(5);
    clock.setTime(QTime(6, 30));
    clock.setDaysOfWeek(0x83);
    clock.setMonth(4);
    const MyClockStatus status(clock);
    QCOMPARE(status.getTime(), QTime(6, 30));
    QCOMPARE(status.getWeekDayMask(), quint8(0x03));
    QVERIFY(status.isEnable());
    QCOMPARE(status.getMonth(), quint8(4));
}

void TestMyClockStatus::roundTrip()
{
    MyClockStatus s;
    s.setTime(QTime(23, 59, 1));
    s.setEnable(true);
    s.setWeekDayMask(0x41);
    s.setDay(31);
    s.setMonth(12);
    s.setYear(99);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << s;
    }
    QCOMPARE(bytes.size(), 4 + 4 + 1 + 4);
    MyClockStatus back;
    QDataStream in(bytes);
    in >> back;
    QVERIFY(back == s);
}

void TestMyClockStatus::cutStreamStoresNothing()
{
    MyClockStatus s;
    s.setTime(QTime(10, 0));
    s.setDay(5);
    s.setEnable(true);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << s;
    }
    MyClockStatus target;
    target.setDay(9);
    target.setYear(20);
    const MyClockStatus before = target;
    // the peer's record ends in the middle of the date fields
    QDataStream in(bytes.left(bytes.size() - 2));
    in >> target;
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(target == before);
}

void TestMyClockStatus::unknownVersion()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(2) << QTime(1, 0);
    }
    MyClockStatus target;
    target.setDay(3);
    QDataStream in(bytes);
    LogCapture cap;
    in >> target;
    QVERIFY(cap.contains("!! version of MyClockStatus not handled 2"));
    QCOMPARE(target.getDay(), quint8(3));
    QCOMPARE(in.status(), QDataStream::Ok);
}

QTEST_GUILESS_MAIN(TestMyClockStatus)
#include "tst_myclockstatus.moc"
