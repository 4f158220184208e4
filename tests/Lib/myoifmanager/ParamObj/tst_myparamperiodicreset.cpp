/*
 * Checks the streamed form of MyParamPeriodicReset, the rules tied to its granularity numbers, and
 * its comparison operators. Streams are prepared with OvStream::prepare on both the writing and
 * the reading side, so that the two agree on the format. A read is expected to be all or nothing:
 * a refused granularity, another version or a cut stream leaves the object as it was.
 */
#include <QtTest>

#include "ParamObj/myparamperiodicreset.h"
#include "logcapture.h"
#include "ovstream.h"

class TestMyParamPeriodicReset : public QObject
{
    Q_OBJECT
private slots:
    void defaultsRoundTrip();
    void granularities_data();
    void granularities();
    void readGranularity_data();
    void readGranularity();
    void otherVersion();
    void copyAndCompare();
};

static QByteArray written(const MyParamPeriodicReset &p)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << p;
    return bytes;
}

void TestMyParamPeriodicReset::defaultsRoundTrip()
{
    MyParamPeriodicReset p;
    QVERIFY(!p.isEnabled());
    // Starts at a value other than the expected 0, so the check fails if getPeriod does not write
    // through the pointer.
    MyParamPeriodicReset::Granularity g = MyParamPeriodicReset::Yearly;
    QCOMPARE(int(p.getPeriod(&g)), 0);
    QCOMPARE(int(g), 0);
    QCOMPARE(p.getTime(), QTime(3, 0));
    // version, enabled, value, granularity, hour, minute
    QCOMPARE(written(p), QByteArray("\0\0\0\1\0\0\0\3\0", 9));

    MyParamPeriodicReset set;
    set.setEnabled(true);
    set.setPeriod(2, MyParamPeriodicReset::Weekly);
    set.setTime(QTime(22, 45));
    MyParamPeriodicReset back;
    QByteArray bytes = written(set);
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> back;
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(back == set);
}

void TestMyParamPeriodicReset::granularities_data()
{
    QTest::addColumn<int>("granularity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("time");
    QTest::addColumn<bool>("valid");
    QTest::newRow("0") << 0 << "Undefined" << false << false << true;
    QTest::newRow("1") << 1 << "Hours" << true << false << true;
    QTest::newRow("3") << 3 << "Months" << true << false << true;
    QTest::newRow("4") << 4 << "Minutely" << false << false << true;
    QTest::newRow("5") << 5 << "Hourly" << false << false << true;
    QTest::newRow("6") << 6 << "Daily" << false << true << true;
    QTest::newRow("7") << 7 << "Monthly" << true << true << true;
    QTest::newRow("8") << 8 << "Weekly" << true << true << true;
    QTest::newRow("9") << 9 << "Yearly" << true << true << true;
    // Number 10 is the first one past Yearly. Only validateGranularity refuses it; usesValue and
    // usesTime still answer true, so their result does not tell whether a number is valid.
    QTest::newRow("10") << 10 << QString() << true << true << false;
}

void TestMyParamPeriodicReset::granularities()
{
    QFETCH(int, granularity);
    QTEST(MyParamPeriodicReset::getGranularityText(quint8(granularity)), "text");
    QTEST(MyParamPeriodicReset::usesValue(quint8(granularity)), "value");
    QTEST(MyParamPeriodicReset::usesTime(quint8(granularity)), "time");
    bool ok = false;
    const int checked = MyParamPeriodicReset::validateGranularity(quint8(granularity), &ok);
    QTEST(ok, "valid");
    // A refused number comes back as 0, which is itself valid as Undefined, so callers need the
    // flag to tell the two apart.
    QCOMPARE(checked, ok ? granularity : 0);
    // The flag pointer is optional; this call only has to return without writing through null.
    MyParamPeriodicReset::validateGranularity(quint8(granularity), nullptr);
}

void TestMyParamPeriodicReset::readGranularity_data()
{
    QTest::addColumn<int>("granularity");
    QTest::addColumn<bool>("stored");
    QTest::newRow("9 accepted") << 9 << true;
    QTest::newRow("10 refused") << 10 << false;
}

void TestMyParamPeriodicReset::readGranularity()
{
    QFETCH(int, granularity);
    QFETCH(bool, stored);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // Apart from the granularity, the fields are fine and differ from the defaults: enabled,
        // value 4, time 05:30. Any of them stored despite a refusal would be noticed.
        s << qint32(1) << quint8(1) << quint8(4) << quint8(granularity) << quint8(5) << quint8(30);
    }
    MyParamPeriodicReset p;
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> p;
    QCOMPARE(r.status(), stored ? QDataStream::Ok : QDataStream::ReadCorruptData);
    QCOMPARE(p.isEnabled(), stored);
    QCOMPARE(p.getTime(), stored ? QTime(5, 30) : QTime(3, 0));
    QCOMPARE(int(p.getPeriod(nullptr)), stored ? 4 : 0);
}

void TestMyParamPeriodicReset::otherVersion()
{
    // A complete record with version 2. Unlike a bad granularity, an unknown version leaves the
    // stream status at Ok, and only the warning reports it.
    QByteArray bytes("\0\0\0\2\1\4\2\5\6", 9);
    MyParamPeriodicReset p;
    LogCapture cap;
    QDataStream r(bytes);
    OvStream::prepare(r);
    r >> p;
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(cap.contains(QStringLiteral("!! version of MyParamPeriodicReset not handled 2")));
    QVERIFY(p == MyParamPeriodicReset());

    // Ends after the value byte. The enabled byte 1 has been read by then, but must not reach the
    // object because the rest is missing.
    QByteArray cut("\0\0\0\1\1\4", 6);
    QDataStream r2(cut);
    OvStream::prepare(r2);
    r2 >> p;
    QVERIFY(r2.status() != QDataStream::Ok);
    QVERIFY(p == MyParamPeriodicReset());
}

void TestMyParamPeriodicReset::copyAndCompare()
{
    MyParamPeriodicReset a;
    a.setPeriod(3, MyParamPeriodicReset::Days);
    MyParamPeriodicReset b;
    QVERIFY(a != b);
    b = a;
    QVERIFY(a == b);
    // The value stays 3 and only the unit changes, so equality has to look at both. The time check
    // below differs by a single minute.
    b.setPeriod(3, MyParamPeriodicReset::Months);
    QVERIFY(a != b);
    b = a;
    b.setTime(QTime(3, 1));
    QVERIFY(a != b);
}

QTEST_GUILESS_MAIN(TestMyParamPeriodicReset)
#include "tst_myparamperiodicreset.moc"
