/*
 * Exercises QElecIo along the two ways values enter it: the setters, which check their input, and
 * setElecIoStatus(), which takes over only the flagged fields of a MyElecIoStatus. The update
 * flags tie the tests together, since they decide where the total power comes from, how many
 * phases are counted and what a status changes, and they are what the parameter stream saves.
 * Several tests clear the flags first because a new object starts with all bits set.
 */
#include <QtTest>

#include "IoObj/qelecio.h"
#include "logcapture.h"
#include "oiftestaccess.h"

// The measuring point of an energy meter.
class TestQElecIo : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void totalPower_data();
    void totalPower();
    void refusedSetterValues();
    void statusUpdates();
    void statusStoresWhatTheSettersRefuse();
    void phaseCount_data();
    void phaseCount();
    void paramStream();
};

void TestQElecIo::defaults()
{
    LocalIo<QElecIo> ioHeld(nullptr, 0);
    QElecIo &io = *ioHeld;
    QCOMPARE(int(io.getTypeIo()), 24);
    // As an integer, -1 means that all flag bits are set.
    QCOMPARE(int(io.getUpdateElecType()), -1);
    QCOMPARE(io.getTotalPower(), 0);
    QCOMPARE(io.getPowerFactor(MyOvEnum::Phase3), 1.0f);
    QCOMPARE(io.getTariffIndicator(), quint8(1));
    QVERIFY(!io.isRestoreAllowed());
    QVERIFY(!io.isSimulationAllowed());
    // An empty QVariant gives the condition nothing to compare with, so the answer is unknown
    // rather than true or false.
    QCOMPARE(io.isStatusMatches(MyCondition::EnumConditionAction(1), QVariant()), MyCondition::CondUnknown);
}

void TestQElecIo::totalPower_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("p1");
    QTest::addColumn<int>("p2");
    QTest::addColumn<int>("p3");
    QTest::addColumn<int>("expected");
    // Only L1 and L2 are flagged, yet the expected sum takes in the third phase too: 100 + 200 +
    // 300 = 600.
    const int phases = MyElecIoStatus::UpdateElecPowerL1 | MyElecIoStatus::UpdateElecPowerL2;
    QTest::newRow("sum of phases") << phases << 100 << 200 << 300 << 600;
    // With this flag the phases are ignored and the 7 that totalPower() passes to setTotalPower()
    // comes back.
    QTest::newRow("meter's own total") << int(MyElecIoStatus::UpdateElecTotalPower) << 100 << 200 << 300 << 7;
    // three large powers: the 32-bit sum would wrap to a negative value
    QTest::newRow("saturated high") << phases << 2000000000 << 2000000000 << 2000000000
                                    << std::numeric_limits<qint32>::max();
    // -2000000000 twice makes -4000000000, below the 32-bit minimum of -2147483648, so the result
    // stops at that minimum.
    QTest::newRow("saturated low") << phases << -2000000000 << -2000000000 << 0 << std::numeric_limits<qint32>::min();
}

void TestQElecIo::totalPower()
{
    QFETCH(int, flags);
    QFETCH(int, p1);
    QFETCH(int, p2);
    QFETCH(int, p3);
    QFETCH(int, expected);
    LocalIo<QElecIo> ioHeld(nullptr, 0);
    QElecIo &io = *ioHeld;
    io.setUpdateElecType(MyElecIoStatus::UpdateElecTypes(flags));
    io.setPower(MyOvEnum::Phase1, p1);
    io.setPower(MyOvEnum::Phase2, p2);
    io.setPower(MyOvEnum::Phase3, p3);
    // Set in every row, so a row expecting a sum also proves that this value is not used there.
    io.setTotalPower(7);
    QCOMPARE(io.getTotalPower(), expected);
}

void TestQElecIo::refusedSetterValues()
{
    LocalIo<QElecIo> ioHeld(nullptr, 0);
    QElecIo &io = *ioHeld;
    LogCapture log;
    // A refused value leaves the old one in place, here the default 1.0, and logs a message.
    io.setPowerFactor(MyOvEnum::Phase2, 1.5f);
    QCOMPARE(io.getPowerFactor(MyOvEnum::Phase2), 1.0f);
    QVERIFY(log.contains(QStringLiteral("powerFactor is out of range")));
    io.setVoltage(MyOvEnum::PhaseUnknown, 230);
    QVERIFY(log.contains(QStringLiteral("ElecPhaseNumber is unknown")));
    QCOMPARE(io.getVoltage(MyOvEnum::PhaseUnknown), quint16(0));
    // Indicator 5 and energy index 0 are both refused without changing anything, while index 4
    // below is accepted.
    io.setTariffIndicator(5);
    io.setTariffEnergy(0, 9);
    QCOMPARE(io.getTariffIndicator(), quint8(1));
    QCOMPARE(io.getTariffEnergy(0), 0);
    io.setTariffEnergy(4, 9);
    QCOMPARE(io.getTariffEnergy(4), 9);
}

void TestQElecIo::statusUpdates()
{
    LocalIo<QElecIo> ioHeld(nullptr, 0);
    QElecIo &io = *ioHeld;
    // Starting from no flags lets the check further down see exactly which flags the statuses
    // added.
    io.setUpdateElecType(MyElecIoStatus::UpdateElecNone);
    MyElecIoStatus none;
    // A status without flags carries nothing, so it reports no change and does not count as
    // received.
    QVERIFY(!io.setElecIoStatus(none));
    QVERIFY(!io.isStatusReceived());

    // the first status reports, even with default values
    MyElecIoStatus defaults;
    defaults.setUpdateFlags(MyElecIoStatus::UpdateElecFrequency);
    QVERIFY(io.setElecIoStatus(defaults));

    MyElecIoStatus produced;
    produced.setUpdateFlags(MyElecIoStatus::UpdateElecProducedPower);
    produced.setProducedPower(4200);
    produced.setConsumedPower(99);   // not flagged: ignored
    QVERIFY(io.setElecIoStatus(produced));
    QCOMPARE(io.getProducedPower(), 4200u);
    QCOMPARE(io.getConsumedPower(), 0u);
    // The same status again changes nothing, so the return value is false.
    QVERIFY(!io.setElecIoStatus(produced));
    // Flags add up over the statuses: frequency came with the first one, produced power with the
    // second.
    QCOMPARE(int(io.getUpdateElecType()),
             int(MyElecIoStatus::UpdateElecFrequency | MyElecIoStatus::UpdateElecProducedPower));
    QCOMPARE(io.getElecIoStatus().getProducedPower(), 4200u);

    io.resetStatus();
    // After the reset this counts as a first status again, so values that were refused as
    // unchanged above now report a change.
    QVERIFY(io.setElecIoStatus(produced));
    QCOMPARE(io.getProducedPower(), 4200u);
}

// A status stores what the meter measured, also values the dialogs' setters
// refuse; only the setters check.
void TestQElecIo::statusStoresWhatTheSettersRefuse()
{
    LocalIo<QElecIo> ioHeld(nullptr, 0);
    QElecIo &io = *ioHeld;
    io.setUpdateElecType(MyElecIoStatus::UpdateElecNone);
    // Uses up the rule that a first status always reports, so the true result below can only come
    // from the measured values.
    io.setElecIoStatus([] {
        MyElecIoStatus s;
        s.setUpdateFlags(MyElecIoStatus::UpdateElecFrequency);
        return s;
    }());
    MyElecIoStatus measured;
    measured.setUpdateFlags(MyElecIoStatus::UpdateElecPowerFactorL1 | MyElecIoStatus::UpdateElecTariffIndicator
                            | MyElecIoStatus::UpdateElecVoltageL2);
    measured.setPowerFactorL1(1.5f);
    measured.setTariffIndicator(9);
    measured.setVoltageL2(231);
    LogCapture log;
    QVERIFY(io.setElecIoStatus(measured));
    QCOMPARE(io.getPowerFactor(MyOvEnum::Phase1), 1.5f);
    QCOMPARE(io.getTariffIndicator(), quint8(9));
    QCOMPARE(io.getVoltage(MyOvEnum::Phase2), quint16(231));
    // The status also adds its flags to the ones already held, which were cleared above.
    QVERIFY(io.getUpdateElecType().testFlag(MyElecIoStatus::UpdateElecPowerFactorL1));
    QVERIFY(io.getUpdateElecType().testFlag(MyElecIoStatus::UpdateElecTariffIndicator));
    QVERIFY(!log.contains(QStringLiteral("powerFactor is out of range")));
}

void TestQElecIo::phaseCount_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("count");
    // The highest phase named by any flag gives the count: L2 energy with L1 voltage makes 2, and
    // L3 current alone makes 3.
    QTest::newRow("L2 energy, L1 voltage") << int(MyElecIoStatus::UpdateElecEnergyL2 | MyElecIoStatus::UpdateElecVoltageL1) << 2;
    QTest::newRow("frequency only") << int(MyElecIoStatus::UpdateElecFrequency) << 0;
    QTest::newRow("L3 current") << int(MyElecIoStatus::UpdateElecCurrentL3) << 3;
    QTest::newRow("L1 power") << int(MyElecIoStatus::UpdateElecPowerL1) << 1;
}

void TestQElecIo::phaseCount()
{
    QFETCH(int, flags);
    QFETCH(int, count);
    QCOMPARE(QElecIo::getPhaseCount(MyElecIoStatus::UpdateElecTypes(flags)), count);
}

void TestQElecIo::paramStream()
{
    LocalObjects local;
    QElecIo &io = local.make<QElecIo>(nullptr, 0);
    io.setName(QStringLiteral("Meter"));
    io.setUpdateElecType(MyElecIoStatus::UpdateElecTypes(0x926));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        io.serializeParam(out);
    }
    QDataStream head(bytes);
    qint32 version = 0;
    qint32 flags = 0;
    // The stream starts with two 32-bit numbers, the version and then the flags.
    head >> version >> flags;
    QCOMPARE(version, 1);
    QCOMPARE(flags, 0x926);

    QElecIo &back = local.make<QElecIo>(nullptr, 0);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(int(back.getUpdateElecType()), 0x926);

    // flags cut off: they keep their value
    QElecIo &cut = local.make<QElecIo>(nullptr, 0);
    LogCapture log;
    // Six bytes hold the whole version but only two of the four flag bytes, so reading the flags
    // fails and the initial -1 must stay.
    QDataStream short_(bytes.left(6));
    cut.deSerializeParam(short_);
    QCOMPARE(int(cut.getUpdateElecType()), -1);
    QVERIFY(log.containsPart(QStringLiteral("Unable to extract data of QElecIo")));
}

QTEST_GUILESS_MAIN(TestQElecIo)
#include "tst_qelecio.moc"
