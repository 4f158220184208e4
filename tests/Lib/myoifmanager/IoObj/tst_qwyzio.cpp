/*
 * Tests two shutter-like outputs, QWyzIo and QWyzjoIo, which turn the raw movement codes they
 * receive into a status that remembers the last direction. Both are driven with the same sequences
 * and must agree. The remaining tests cover the travel times of QWyzIo, which leave the object in
 * two ways: a coarse two-byte record in 2-second units and a versioned stream with millisecond
 * precision. A wrong table number or an unknown version must be refused without losing what the
 * object holds.
 */
#include <QtTest>

#include "IoObj/qwyzio.h"
#include "IoObj/qwyzjoio.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovstream.h"

class TestQWyzIo : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void statusSequence_data();
    void statusSequence();
    void resetThenStopped();
    void travelRecord();
    void travelRecordClamped();
    void travelRecordWrongTable();
    void stream();
};

void TestQWyzIo::construction()
{
    LocalObjects local;
    QWyzIo &wyz = local.make<QWyzIo>(nullptr, 0);
    QCOMPARE(int(wyz.getTypeIo()), 6);
    QVERIFY(!wyz.isConditionAllowed());
    QVERIFY(!wyz.isMemoAllowed());
    QVERIFY(wyz.isStatusOn());
    QCOMPARE(wyz.getStatusText(), QString());
    QCOMPARE(wyz.getTimeUp(), QTime(0, 0));
    // Conditions are not allowed on either type, so even a plain on or off condition answers 2
    // rather than match or no match.
    QCOMPARE(int(wyz.isStatusMatches(MyCondition::CondOn, QVariant())), 2);

    QWyzjoIo &jo = local.make<QWyzjoIo>(nullptr, 0);
    QCOMPARE(int(jo.getTypeIo()), 7);
    QVERIFY(!jo.isConditionAllowed());
    QVERIFY(jo.isMemoAllowed());
    QCOMPARE(int(jo.isStatusMatches(MyCondition::CondOff, QVariant())), 2);
}

void TestQWyzIo::statusSequence_data()
{
    QTest::addColumn<QList<int>>("applied");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QList<bool>>("changed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("on");
    // Code 2 is up and 1 is stop. A stop after 2 is kept as 4, a stop after 3 as 5, so the last
    // direction survives. The second stop finds 4 already there and reports no change.
    QTest::newRow("up, stopped, stopped") << QList<int>{2, 1, 1} << QList<int>{2, 4, 4}
                                          << QList<bool>{true, true, false} << "Up" << true;
    QTest::newRow("down, stopped") << QList<int>{3, 1} << QList<int>{3, 5} << QList<bool>{true, true} << "Down"
                                   << false;
    QTest::newRow("going up") << QList<int>{2} << QList<int>{2} << QList<bool>{true} << "Going up" << true;
    QTest::newRow("going down") << QList<int>{3, 3} << QList<int>{3, 3} << QList<bool>{true, false}
                                << "Going down" << false;
    // Applying 0 to a new object reports a change, so a new object does not count as already being
    // at 0.
    QTest::newRow("no status") << QList<int>{0} << QList<int>{0} << QList<bool>{true} << "" << false;
}

void TestQWyzIo::statusSequence()
{
    QFETCH(QList<int>, applied);
    QFETCH(QList<int>, statuses);
    QFETCH(QList<bool>, changed);
    QFETCH(QString, text);
    QFETCH(bool, on);
    LocalObjects local;
    QWyzIo &wyz = local.make<QWyzIo>(nullptr, 0);
    QWyzjoIo &jo = local.make<QWyzjoIo>(nullptr, 0);
    for (int i = 0; i < applied.size(); ++i) {
        // The return value tells whether the status changed, so this call comes before the getters
        // and is made once per object in each step.
        QCOMPARE(wyz.setWyzOutputStatus(applied.at(i)), changed.at(i));
        QCOMPARE(jo.setWyzOutputStatus(applied.at(i)), changed.at(i));
        QCOMPARE(wyz.getWyzOutputStatus(), statuses.at(i));
        QCOMPARE(jo.getWyzOutputStatus(), statuses.at(i));
    }
    QCOMPARE(wyz.getStatusText(), text);
    QCOMPARE(jo.getStatusText(), text);
    QCOMPARE(wyz.isStatusOn(), on);
    QCOMPARE(jo.isStatusOn(), on);
}

void TestQWyzIo::resetThenStopped()
{
    LocalIo<QWyzIo> wyzHeld(nullptr, 0);
    QWyzIo &wyz = *wyzHeld;
    wyz.setWyzOutputStatus(2);
    wyz.resetStatus();
    QCOMPARE(wyz.getWyzOutputStatus(), 1);
    QVERIFY(!wyz.isStatusReceived());
    // The reset already left the status at 1, yet the first stop received afterwards counts as a
    // change; the repeat does not.
    QVERIFY(wyz.setWyzOutputStatus(1));
    QVERIFY(!wyz.setWyzOutputStatus(1));
}

void TestQWyzIo::travelRecord()
{
    LocalObjects local;
    QWyzIo &wyz = local.make<QWyzIo>(nullptr, 0);
    wyz.setTimeUp(QTime(0, 1, 30));
    wyz.setTimeDown(QTime(0, 0, 31));
    QByteArray record(2, '\0');
    // The integer argument is the address of the QByteArray object itself, not of its characters.
    // The array is given its two bytes beforehand.
    QVERIFY(wyz.ov2_getParamTable(0, reinterpret_cast<qintptr>(&record), nullptr));
    // Byte 0 is the down time: 31 s / 2 = 15, the odd second being dropped. Byte 1 is the up time:
    // 90 s / 2 = 45.
    QCOMPARE(int(quint8(record.at(0))), 15);
    QCOMPARE(int(quint8(record.at(1))), 45);

    QWyzIo &back = local.make<QWyzIo>(nullptr, 0);
    QVERIFY(back.ov2_setParamFromStruct(0, reinterpret_cast<qintptr>(&record), nullptr));
    // 15 units come back as 30 s, so an odd number of seconds loses one on the way; the 90 s up
    // time is exact.
    QCOMPARE(back.getTimeDown(), QTime(0, 0, 30));
    QCOMPARE(back.getTimeUp(), QTime(0, 1, 30));
}

void TestQWyzIo::travelRecordClamped()
{
    // one byte of 2-second units holds at most 510 s
    LocalIo<QWyzIo> wyzHeld(nullptr, 0);
    QWyzIo &wyz = *wyzHeld;
    // 512 s is 256 units, one more than a byte holds. Plain truncation would store 0, and the hour
    // below (1800 units) would become 8; both must stop at 255.
    wyz.setTimeUp(QTime(0, 8, 32));    // 512 s
    wyz.setTimeDown(QTime(1, 0, 0));
    QByteArray record(2, '\0');
    QVERIFY(wyz.ov2_getParamTable(0, reinterpret_cast<qintptr>(&record), nullptr));
    QCOMPARE(int(quint8(record.at(0))), 255);
    QCOMPARE(int(quint8(record.at(1))), 255);

    // An invalid time is written as 0 and replaces the 255 left in the record by the previous
    // call.
    wyz.setTimeUp(QTime());
    QVERIFY(wyz.ov2_getParamTable(0, reinterpret_cast<qintptr>(&record), nullptr));
    QCOMPARE(int(quint8(record.at(1))), 0);
}

void TestQWyzIo::travelRecordWrongTable()
{
    LogCapture cap;
    LocalIo<QWyzIo> wyzHeld(nullptr, 0);
    QWyzIo &wyz = *wyzHeld;
    wyz.setTimeUp(QTime(0, 0, 10));
    // Distinct non-zero bytes make an unwanted write visible. If the refused load below went
    // through, byte 1 would turn the up time into 18 s instead of 10 s.
    QByteArray record("\x07\x09", 2);
    QVERIFY(!wyz.ov2_getParamTable(1, reinterpret_cast<qintptr>(&record), nullptr));
    QCOMPARE(record, QByteArray("\x07\x09", 2));
    QVERIFY(!wyz.ov2_setParamFromStruct(1, reinterpret_cast<qintptr>(&record), nullptr));
    QCOMPARE(wyz.getTimeUp(), QTime(0, 0, 10));
    // One message for the refused read and one for the refused write.
    QCOMPARE(cap.messages(QtDebugMsg).count(QStringLiteral("Error type param QWyzIo")), 2);
}

// The stream carries the travel times to the millisecond, which the record
// holds only in 2-second units up to 8:30; a version 1 stream keeps the
// times the record gave.
void TestQWyzIo::stream()
{
    LocalObjects local;
    QWyzIo &wyz = local.make<QWyzIo>(nullptr, 0);
    wyz.setExtraValue(2);
    wyz.setTimeUp(QTime(0, 9, 59));
    wyz.setTimeDown(QTime(0, 0, 3));
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        wyz.serializeParam(s);
    }
    // The explicit length is needed because the literal contains zero bytes, at which a plain
    // conversion would stop. The leading 2 is the version that is patched further down.
    QCOMPARE(bytes.left(8), QByteArray("\0\0\0\2\0\0\0\4", 8));
    QWyzIo &back = local.make<QWyzIo>(nullptr, 0);
    QDataStream r(bytes);
    OvStream::prepare(r);
    back.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(r.atEnd());
    QCOMPARE(back.getExtraValue(), 2);
    QCOMPARE(back.getTimeUp(), QTime(0, 9, 59));
    QCOMPARE(back.getTimeDown(), QTime(0, 0, 3));

    // the previous version: no times after the base stream
    QByteArray previous = bytes.left(bytes.size() - 8);
    // The version is a big-endian 32-bit number, which puts its lowest byte at index 3.
    previous[3] = 1;
    QWyzIo &old = local.make<QWyzIo>(nullptr, 0);
    // Set before loading, to show that a version 1 stream leaves the time alone and does not zero
    // it.
    old.setTimeUp(QTime(0, 0, 10));
    QDataStream r1(previous);
    OvStream::prepare(r1);
    old.deSerializeParam(r1);
    QCOMPARE(r1.status(), QDataStream::Ok);
    QCOMPARE(old.getExtraValue(), 2);
    QCOMPARE(old.getTimeUp(), QTime(0, 0, 10));

    LogCapture cap;
    bytes[3] = 9;
    QDataStream r2(bytes);
    OvStream::prepare(r2);
    // The name is part of the expected message, so it has to be set before the refused load.
    wyz.setName(QStringLiteral("Blind"));
    wyz.deSerializeParam(r2);
    QVERIFY(cap.contains(QStringLiteral("Version 9 of QWyzIo \"Blind\" parameters not handled !!")));
    QCOMPARE(r2.status(), QDataStream::ReadCorruptData);
}

QTEST_GUILESS_MAIN(TestQWyzIo)
#include "tst_qwyzio.moc"
