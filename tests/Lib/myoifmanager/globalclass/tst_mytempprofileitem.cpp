/*
 * Checks a daily temperature profile, a list of slots that each pair a start time with a
 * temperature. The lookups ask which slot rules at a given time and until when; other cases cover
 * ordered insertion, the byte forms and the debug text. A profile stamps its last modification
 * from OvClock, so init() pins that clock to kT0 before each test function or data row and
 * cleanup() releases it afterwards. Tests that need a later time move the fixed clock on
 * themselves.
 */
#include <QtTest>

#include "globalclass/mytempprofileitem.h"
#include "logcapture.h"
#include "ovclock.h"

namespace {

MyTempPlageItem plage(const QTime &time, double temperature)
{
    MyTempPlageItem p;
    p.setTime(time);
    p.setTemp(temperature);
    return p;
}

const QDateTime kT0(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);

} // namespace

class TestMyTempProfileItem : public QObject
{
    Q_OBJECT
private slots:
    void init() { OvClock::setFixed(kT0); }
    void cleanup() { OvClock::reset(); }

    void setPoints_data();
    void setPoints();
    void oneSlotHoldsForever();
    void emptyProfile();
    void timeOnlyKeepsTemperature();
    void addPlageKeepsOrder();
    void getPlageOutOfRange();
    void slotStreamDropsMilliseconds();
    void nullTimeStreamsAsMinusOne();
    void profileStreamKeepsLastModification();
    void profileStreamErrors();
    void equalityCoversLastModification();
    void debugTexts();
};

void TestMyTempProfileItem::setPoints_data()
{
    QTest::addColumn<QTime>("at");
    QTest::addColumn<double>("setPoint");
    QTest::addColumn<QTime>("validTo");
    // Before the first start time the first slot already applies, not the 17.0 of the evening
    // before.
    QTest::newRow("05:00, before the first slot") << QTime(5, 0) << 21.0 << QTime(22, 0);
    QTest::newRow("06:00") << QTime(6, 0) << 21.0 << QTime(22, 0);
    QTest::newRow("12:00") << QTime(12, 0) << 21.0 << QTime(22, 0);
    // A start time belongs to its own slot. With no slot after it, the last one ends at 23:59:59.
    QTest::newRow("22:00") << QTime(22, 0) << 17.0 << QTime(23, 59, 59);
    QTest::newRow("23:30") << QTime(23, 30) << 17.0 << QTime(23, 59, 59);
}

void TestMyTempProfileItem::setPoints()
{
    QFETCH(QTime, at);
    QFETCH(double, setPoint);
    QFETCH(QTime, validTo);
    MyTempProfileItem profile;
    profile.setPlages({plage(QTime(6, 0), 21.0), plage(QTime(22, 0), 17.0)});
    QCOMPARE(profile.getSetPoint(at), setPoint);
    MyTempPlageItem result;
    // result is not a copy of the slot: it gets the temperature in force and the time at which
    // that ends.
    QVERIFY(profile.getSetPointAndTimeValidTo(at, result, false));
    QCOMPARE(result.getTemp(), setPoint);
    QCOMPARE(result.getTime(), validTo);
}

void TestMyTempProfileItem::oneSlotHoldsForever()
{
    MyTempProfileItem profile;
    profile.addPlage(plage(QTime(7, 0), 19.5));
    QCOMPARE(profile.getSetPoint(QTime(1, 0)), 19.5);
    // Filled with 03:03 so that the null time below must come from the call: with one slot there
    // is no change ahead and so no end time.
    MyTempPlageItem result = plage(QTime(3, 3), 0.0);
    QVERIFY(profile.getSetPointAndTimeValidTo(QTime(20, 0), result, false));
    QCOMPARE(result.getTemp(), 19.5);
    QVERIFY(result.getTime().isNull());
}

void TestMyTempProfileItem::emptyProfile()
{
    MyTempProfileItem profile;
    profile.setName(QStringLiteral("Night"));
    QCOMPARE(profile.getSetPoint(QTime(12, 0)), 0.0);
    MyTempPlageItem result = plage(QTime(1, 2, 3), 4.5);
    LogCapture cap;
    // A failed lookup leaves result as it was, so the caller has to look at the return value;
    // getSetPoint() has no such signal and gives 0.0.
    QVERIFY(!profile.getSetPointAndTimeValidTo(QTime(12, 0), result, false));
    QVERIFY(cap.contains("ERROR: No Plage for this profil Night"));
    QCOMPARE(result, plage(QTime(1, 2, 3), 4.5));
}

void TestMyTempProfileItem::timeOnlyKeepsTemperature()
{
    MyTempProfileItem profile;
    profile.setPlages({plage(QTime(6, 0), 21.0), plage(QTime(22, 0), 17.0)});
    MyTempPlageItem result = plage(QTime(), 99.0);
    // With true as the last argument the call writes the end time and leaves the 99.0.
    QVERIFY(profile.getSetPointAndTimeValidTo(QTime(12, 0), result, true));
    QCOMPARE(result.getTemp(), 99.0);
    QCOMPARE(result.getTime(), QTime(22, 0));
}

void TestMyTempProfileItem::addPlageKeepsOrder()
{
    MyTempProfileItem profile;
    QCOMPARE(profile.getLastModification(), kT0);
    // Added out of order on purpose: the list must be sorted by start time, not by call.
    profile.addPlage(plage(QTime(22, 0), 17.0));
    profile.addPlage(plage(QTime(6, 0), 21.0));

    OvClock::setFixed(kT0.addSecs(60));
    profile.addPlage(plage(QTime(12, 0), 19.0));
    QCOMPARE(profile.getLastModification(), kT0.addSecs(60));
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    QCOMPARE(profile.getPlages(),
             (QList<MyTempPlageItem>{plage(QTime(6, 0), 21.0), plage(QTime(12, 0), 19.0), plage(QTime(22, 0), 17.0)}));

    OvClock::setFixed(kT0.addSecs(120));
    // 06:00 is taken, so the slot is replaced: 23.0 for 21.0, with the count still 3. This too
    // renews the modification time.
    profile.addPlage(plage(QTime(6, 0), 23.0));
    QCOMPARE(profile.getNumberOfPlage(), 3);
    QCOMPARE(profile.getPlages().first(), plage(QTime(6, 0), 23.0));
    QCOMPARE(profile.getLastModification(), kT0.addSecs(120));

    // a null start time sorts before every valid one
    profile.addPlage(plage(QTime(), 10.0));
    QVERIFY(profile.getPlages().first().getTime().isNull());
}

void TestMyTempProfileItem::getPlageOutOfRange()
{
    MyTempProfileItem profile;
    profile.addPlage(plage(QTime(6, 0), 21.0));
    bool ok = false;
    QCOMPARE(profile.getPlage(0, &ok), plage(QTime(6, 0), 21.0));
    QVERIFY(ok);
    // ok is true from the valid call above, so the first pass shows that getPlage() clears it.
    // Index 1 is one past the single slot.
    for (int index : {-1, 1}) {
        const MyTempPlageItem p = profile.getPlage(index, &ok);
        QVERIFY(!ok);
        QCOMPARE(p.getTemp(), 0.0);
        QVERIFY(p.getTime().isNull());
    }
}

void TestMyTempProfileItem::slotStreamDropsMilliseconds()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << plage(QTime(6, 30, 15, 250), 20.5);
    }
    // 15 bytes, the last three being hour, minute and second at one byte each, which leaves no
    // place for the 250 ms.
    QCOMPARE(bytes.size(), 4 + 8 + 3);
    MyTempPlageItem back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(back, plage(QTime(6, 30, 15), 20.5));
}

void TestMyTempProfileItem::nullTimeStreamsAsMinusOne()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << plage(QTime(), 18.0);
    }
    // An invalid QTime gives -1 for hour, minute and second; as signed bytes these are 0xff.
    QCOMPARE(bytes.right(3), QByteArray("\xff\xff\xff", 3));
    MyTempPlageItem back = plage(QTime(1, 0), 0.0);
    QDataStream in(bytes);
    in >> back;
    QVERIFY(back.getTime().isNull());
    QCOMPARE(back.getTemp(), 18.0);
}

void TestMyTempProfileItem::profileStreamKeepsLastModification()
{
    MyTempProfileItem profile;
    profile.setId(4);
    profile.setOv2Offset(2);
    profile.setName(QStringLiteral("Week"));
    profile.setPlages({plage(QTime(6, 0), 21.0), plage(QTime(22, 0), 17.0)});
    // Set after the other fields, so no change to them can stamp a newer time over it.
    profile.setLastModification(QDateTime(QDate(2025, 12, 24), QTime(18, 0), Qt::UTC));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << profile;
    }
    // back starts with a stamp ten days past kT0, so the December date must come from the stream.
    OvClock::setFixed(kT0.addDays(10));
    MyTempProfileItem back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back == profile);
    QCOMPARE(back.getLastModification(), QDateTime(QDate(2025, 12, 24), QTime(18, 0), Qt::UTC));
}

void TestMyTempProfileItem::profileStreamErrors()
{
    MyTempProfileItem profile;
    profile.setName(QStringLiteral("Mine"));
    const MyTempProfileItem before = profile;

    QByteArray other;
    {
        QDataStream out(&other, QIODevice::WriteOnly);
        out << qint32(2) << qint32(1);
    }
    LogCapture cap;
    QDataStream in(other);
    in >> profile;
    QVERIFY(cap.contains("!! version of MyTempProfileItem not handled 2"));
    QVERIFY(profile == before);

    // a slot count far beyond the bytes that follow allocates nothing
    QByteArray hostile;
    {
        QDataStream out(&hostile, QIODevice::WriteOnly);
        // The count announces 100000000 slots, but no byte follows. The name x has been read by
        // then and still must not reach profile.
        out << qint32(1) << qint32(1) << QStringLiteral("x") << qint32(100000000);
    }
    QDataStream in2(hostile);
    in2 >> profile;
    QCOMPARE(in2.status(), QDataStream::ReadCorruptData);
    QVERIFY(profile == before);
}

void TestMyTempProfileItem::equalityCoversLastModification()
{
    MyTempProfileItem a;
    // The copy takes over the stamp of a, hence equal; one second of difference is enough to break
    // that, even with the same slots.
    MyTempProfileItem b = a;
    QVERIFY(a == b);
    b.setLastModification(kT0.addSecs(1));
    QVERIFY(a != b);
}

void TestMyTempProfileItem::debugTexts()
{
    MyTempProfileItem profile;
    profile.setId(3);
    profile.setOv2Offset(1);
    profile.setName(QStringLiteral("Day"));
    profile.addPlage(plage(QTime(6, 0), 21.5));
    QString slotText;
    QDebug(&slotText) << profile.getPlages().first();
    QCOMPARE(slotText, QStringLiteral("(Temp:21.5, Time:QTime(\"06:00:00.000\")) "));
    QString text;
    QDebug(&text) << profile;
    // Just the fixed parts are matched, as the date text after them is in Qt's own form. QVERIFY2
    // prints the whole text when a check fails.
    QVERIFY2(text.startsWith(QStringLiteral("(ID:3, OV2Offset:1, Name:\"Day\", Plages:((Temp:21.5, Time:")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(")), Last modification:QDateTime(")), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestMyTempProfileItem)
#include "tst_mytempprofileitem.moc"
