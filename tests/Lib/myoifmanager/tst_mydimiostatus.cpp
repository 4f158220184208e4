/*
 * Checks the dimmer record and the fan-coil record: the changed flag, comparison, validation of
 * raw numbers, stream form and debug text. The changed flag tells whether the last level set moved
 * between zero and non-zero, and assignment and reading from a stream update it by the same rule.
 * It belongs to the history of one object, so it takes no part in equality. Both readers refuse an
 * unknown version and mark the stream as corrupt.
 */
#include <QtTest>

#include "mydimiostatus.h"
#include "myowejcomboiostatus.h"
#include "logcapture.h"

// The two small live-status records of fan-coil and dimmed IOs.
class TestIoStatusRecords : public QObject
{
    Q_OBJECT

private slots:
    void changedFlag_data();
    void changedFlag();
    void assignmentAndCopy();
    void equalityIgnoresChanged();
    void validators();
    void dimStream();
    void comboStream();
    void unknownVersion();
    void debugTexts();
    void variants();
};

void TestIoStatusRecords::changedFlag_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("changed");
    QTest::newRow("0 -> 40") << 0 << 40 << true;
    // Both levels are non-zero, so the light stays on and the flag is cleared although the level
    // differs.
    QTest::newRow("40 -> 70") << 40 << 70 << false;
    QTest::newRow("70 -> 0") << 70 << 0 << true;
    QTest::newRow("0 -> 0") << 0 << 0 << false;
}

void TestIoStatusRecords::changedFlag()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, changed);
    MyDimIoStatus s;
    QVERIFY(s.isChanged()); // fresh record
    // The first call sets the starting level and overwrites the flag a fresh record begins with;
    // the second call is the step under test.
    s.setLevel(quint8(from));
    s.setLevel(quint8(to));
    QCOMPARE(int(s.getLevel()), to);
    QCOMPARE(s.isChanged(), changed);
}

void TestIoStatusRecords::assignmentAndCopy()
{
    MyDimIoStatus source;
    source.setLevel(30);
    source.setLevel(40); // source's flag false
    source.setDimState(MyDimIoStatus::DimStateValue2);
    MyDimIoStatus target;
    // Setting zero on a fresh record clears its flag, so a flag seen after the assignment can only
    // come from the assignment.
    target.setLevel(0);
    QVERIFY(!target.isChanged());
    target = source;
    QVERIFY(target.isChanged()); // 0 -> 40, whatever the source's flag
    QCOMPARE(int(target.getLevel()), 40);
    QCOMPARE(target.getDimState(), MyDimIoStatus::DimStates(MyDimIoStatus::DimStateValue2));
    // Going from 40 to 40 would clear the flag if it were worked out again, so assigning a record
    // to itself must change nothing.
    target = target;
    QVERIFY(target.isChanged());

    const MyDimIoStatus copy(source); // a copy takes the flag as it is
    QVERIFY(!copy.isChanged());
    QCOMPARE(int(copy.getLevel()), 40);
}

void TestIoStatusRecords::equalityIgnoresChanged()
{
    MyDimIoStatus a;
    a.setLevel(50);
    MyDimIoStatus b;
    b.setLevel(10);
    // Going from 10 to 50 clears the flag in `b`, while `a` went from 0 to 50 and keeps it set;
    // the levels are the same.
    b.setLevel(50);
    QVERIFY(a.isChanged() != b.isChanged());
    QVERIFY(a == b);
    b.setDimState(MyDimIoStatus::DimStateValue1);
    QVERIFY(a != b);

    MyOwejComboIoStatus c, d;
    QVERIFY(c == d);
    d.setRegulation(MyOwejComboIoStatus::RegulationCooling);
    QVERIFY(c != d);
}

void TestIoStatusRecords::validators()
{
    bool ok = false;
    // The argument is the raw number, not the position of the speed: 4 stands for Speed3, and 3
    // matches no speed and falls back to SpeedOff.
    QCOMPARE(MyOwejComboIoStatus::validateSpeedStatus(4, &ok), MyOwejComboIoStatus::Speed3);
    QVERIFY(ok);
    QCOMPARE(MyOwejComboIoStatus::validateSpeedStatus(3, &ok), MyOwejComboIoStatus::SpeedOff);
    QVERIFY(!ok);
    QCOMPARE(MyOwejComboIoStatus::validateRegulationStatus(16, &ok), MyOwejComboIoStatus::RegulationCooling);
    QVERIFY(ok);
    // 24 is heating (8) and cooling (16) together, which is not a valid regulation. The result
    // pointer may be null when the caller needs just the value.
    QCOMPARE(MyOwejComboIoStatus::validateRegulationStatus(24, nullptr), MyOwejComboIoStatus::RegulationNone);
    // The validator takes one state at a time: 2 passes, but 3, which is 1 and 2 together, becomes
    // 0. setDimState() does accept that pair, as debugTexts shows.
    QCOMPARE(int(MyDimIoStatus::validateDimStates(3)), 0);
    QCOMPARE(int(MyDimIoStatus::validateDimStates(2)), 2);
}

void TestIoStatusRecords::dimStream()
{
    MyDimIoStatus v;
    v.setLevel(200);
    v.setDimState(MyDimIoStatus::DimStateValue2);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << v;
    }
    // Nine bytes: version 1, level 200 as c8, then the dim state as a 32-bit number.
    QCOMPARE(bytes, QByteArray::fromHex("00000001" "c8" "00000002"));
    MyDimIoStatus back;
    back.setLevel(10);
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back == v);
    QVERIFY(!back.isChanged()); // 10 -> 200: the flag follows the level read
}

void TestIoStatusRecords::comboStream()
{
    // a speed of 3 is no valid speed, yet the reader keeps it
    const QByteArray bytes = QByteArray::fromHex("00000001" "00000003" "00000008");
    MyOwejComboIoStatus v;
    QDataStream in(bytes);
    in >> v;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Compared as a number because no named speed has this value; validateSpeedStatus() would have
    // turned it into SpeedOff.
    QCOMPARE(int(v.getSpeed()), 3);
    QCOMPARE(v.getRegulation(), MyOwejComboIoStatus::RegulationHeating);
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        out << v;
    }
    // Writing gives back the same bytes, so a value without a name is passed on unchanged.
    QCOMPARE(again, bytes);
}

void TestIoStatusRecords::unknownVersion()
{
    LogCapture cap;
    MyDimIoStatus dim;
    dim.setLevel(7);
    // Apart from its version the record is complete, so a reader that went on regardless would
    // store level 200 in place of 7.
    QDataStream in1(QByteArray::fromHex("00000002" "c8" "00000002"));
    in1 >> dim;
    QCOMPARE(int(dim.getLevel()), 7);
    QCOMPARE(in1.status(), QDataStream::ReadCorruptData);
    QVERIFY(cap.contains(QStringLiteral("!! version of MyDimIoStatus not handled 2")));

    MyOwejComboIoStatus combo;
    QDataStream in2(QByteArray::fromHex("00000009" "00000001" "00000008"));
    in2 >> combo;
    QCOMPARE(combo.getSpeed(), MyOwejComboIoStatus::SpeedOff);
    QCOMPARE(in2.status(), QDataStream::ReadCorruptData);
    QVERIFY(cap.contains(QStringLiteral("!! version of MyOwejComboIoStatus not handled 9")));

    // a truncated record leaves it unchanged
    QDataStream in3(QByteArray::fromHex("00000001" "c8"));
    // The level byte c8 is present and only the dim state is absent, yet the level stays 7:
    // nothing may be stored before the whole record has been read.
    in3 >> dim;
    QCOMPARE(int(dim.getLevel()), 7);
}

void TestIoStatusRecords::debugTexts()
{
    MyDimIoStatus dim;
    dim.setLevel(42);
    dim.setDimState(MyDimIoStatus::DimStateValue1 | MyDimIoStatus::DimStateValue2);
    QString text;
    QDebug(&text) << dim;
    // The space at the end is part of the expected text, since QDebug adds it after the record.
    QCOMPARE(text, QStringLiteral("Value:42, DimStat:QFlags(0x1|0x2) "));

    MyOwejComboIoStatus combo;
    combo.setSpeed(MyOwejComboIoStatus::Speed2);
    combo.setRegulation(MyOwejComboIoStatus::RegulationCooling);
    QString comboText;
    QDebug(&comboText) << combo;
    // Speed and regulation are printed as plain numbers, unlike the dim state, which uses the
    // QFlags form.
    QCOMPARE(comboText, QStringLiteral("Speed:2, Regul:16 "));
}

void TestIoStatusRecords::variants()
{
    // Has to come before the name lookups and before the variant is streamed, because QVariant
    // finds the stream operators of a user type through its registration.
    MyDimIoStatus::registerMetaTypes();
    MyOwejComboIoStatus::registerMetaTypes();
    for (const char *name : {"MyDimIoStatus", "MyDimIoStatus *", "QList<MyDimIoStatus>", "MyDimIoStatus::DimStates",
                             "MyOwejComboIoStatus", "QSharedPointer<MyOwejComboIoStatus>",
                             "MyOwejComboIoStatus::SpeedStatus", "MyOwejComboIoStatus::RegulationStatus"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    // a status value travels as a QVariant through its stream form
    MyDimIoStatus dim;
    dim.setLevel(9);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(dim);
    }
    QVariant back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(QString::fromLatin1(back.typeName()), QStringLiteral("MyDimIoStatus"));
    // A level of 9 differs from the 0 of a fresh record, which is what value() would return if the
    // type had been lost.
    QCOMPARE(int(back.value<MyDimIoStatus>().getLevel()), 9);
}

QTEST_GUILESS_MAIN(TestIoStatusRecords)
#include "tst_mydimiostatus.moc"
