/*
 * Checks a temperature sensor from its incoming status values up to the set points, modes,
 * profiles and regulation links that depend on them. Values enter as typed variants, and
 * conditions, status text and regulation state are then read back from the same sensor. Profile
 * tests pin OvClock to a chosen moment, since the running slot, the day key and the refresh all
 * depend on the current time. Daily profiles are stored under keys 0 for Monday to 6 for Sunday,
 * and key 7 holds the comfort profile.
 */
#include <QtTest>

#include "../LinkObj/tst_qbaselink_fixture.h"
#include "IoObj/qtempio.h"
#include "LinkObj/qregulationlink.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamsensor.h"
#include "Tools/qoiftools.h"
#include "logcapture.h"
#include "ovclock.h"

using Modes = QSet<MyOvEnum::ModeRegulation>;
using Profile = QExplicitlySharedDataPointer<MyTempProfileItem>;

namespace {
// A profile of slots given as (hh, mm, set point).
Profile makeProfile(const QList<QPair<QTime, double>> &slotList)
{
    Profile p(new MyTempProfileItem);
    for (const auto &s : slotList) {
        MyTempPlageItem plage;
        plage.setTime(s.first);
        plage.setTemp(s.second);
        p->addPlage(plage);
    }
    // A fixed date well before the days the tests pin, so a new profile does not look as if it had
    // just been edited.
    p->setLastModification(QDateTime(QDate(2024, 1, 1), QTime(8, 0)));
    return p;
}

// Builds the ten-byte value of a temperature condition. The first temperature sits in bytes 1 and
// 2, the second in 5 and 6, and byte 4 limits the condition to one temperature mode, with 0 for no
// limit.
QByteArray conditionBytes(double a, int mode = 0, double c = 0.0)
{
    QByteArray b(10, '\0');
    // A temperature takes two bytes, whole degrees and tenths. The top bit of the first byte is
    // the sign: -20.5 becomes 0x94 (0x80 + 20) and 5.
    const auto ta = QOifTools::doubleToOvTemp(a, nullptr);
    const auto tc = QOifTools::doubleToOvTemp(c, nullptr);
    b[1] = char(ta.first);
    b[2] = char(ta.second);
    b[4] = char(mode);
    b[5] = char(tc.first);
    b[6] = char(tc.second);
    return b;
}

// Sunday 16 June 2024
const QDate kSunday(2024, 6, 16);
} // namespace

class TestQTempIo : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function, also after a failed one, so a pinned time
    // cannot leak into the next test.
    void cleanup() { OvClock::reset(); }
    void construction();
    void temperatureDifference();
    void statusValues();
    void nullStatusValue();
    void fullUpdate();
    void conditions_data();
    void conditions();
    void shortConditionValue();
    void statusText();
    void setPointSteps();
    void modeCycling();
    void regulationState();
    void legacyRecord();
    void stream();
    void streamVersions();
    void completeness();
    void scheduledSetPoints();
    void profileNeedsUpdate();
    void refresh();
    void automaticModeReadsProfile();
    void regulationLinks();
    void moveRegulationLink_data();
    void moveRegulationLink();
    void slaves();
};

void TestQTempIo::construction()
{
    LocalIo<QTempIo> ioHeld(nullptr, 3);
    QTempIo &io = *ioHeld;
    QCOMPARE(int(io.getTypeIo()), 8);
    QCOMPARE(io.getOv2Type(), 6);
    QCOMPARE(io.getParamTableOv2(), 28);
    QCOMPARE(io.getParam(), static_cast<QBaseParam *>(io.getParamSensor()));
    QVERIFY(!io.isMemoAllowed() && !io.isSimulationAllowed() && !io.isRestoreAllowed() && !io.isSceneAllowed());
    QCOMPARE(int(io.getImage(0)), 32);
    QCOMPARE(int(io.getImage(1)), 165);
    QCOMPARE(int(io.getImage(2)), 164);
    QCOMPARE(io.getNodeIconOff(), QStringLiteral(":/Icons/T1Ico"));
    QCOMPARE(io.getParamSensor()->getRegulationModes(),
             (Modes{MyOvEnum::ModeOff, MyOvEnum::ModeHeat, MyOvEnum::ModeCool, MyOvEnum::ModeMix}));
    const QHash<QString, int> actions = io.getConditionActions();
    QCOMPARE(actions.size(), 12);
    QCOMPARE(actions.value(QStringLiteral("T° between")), 26);
    QCOMPARE(actions.value(QStringLiteral("Regalation mode is not")), 47);
    QCOMPARE(io.getCurrentModeTemp(), 2);
    QCOMPARE(io.getModeRegul(), 1);
    QVERIFY(io.isHighAccuracy());
    // The exact spelling counts, including the small t in some names: a custom type inside a
    // streamed QVariant is identified by its name, and an unregistered name could not be read
    // back.
    for (const char *name : {"MytemperatureUpdateType", "MyTemperatureUpdateRawType", "MyHeatingSetPointType",
                             "MyCoolingSetPointType", "MyModeTemperatureType", "MyModeRegulType",
                             "MytemperatureFullUpdateType"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

void TestQTempIo::temperatureDifference()
{
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    // The first reading is taken as a change, whatever its value, and marks the status as
    // received.
    QVERIFY(io.getTemperatureDifference(21.35)); // before any status
    QVERIFY(io.isStatusReceived());
    io.setTemperature(21.3);
    // A move of 0.05 degrees is not reported and the old value stays; a move of 0.2 is reported
    // and stored.
    QVERIFY(!io.getTemperatureDifference(21.35));
    QCOMPARE(io.getTemperature(), 21.3);
    QVERIFY(io.getTemperatureDifference(21.5));
    QCOMPARE(io.getTemperature(), 21.5);
    io.resetStatus();
    QVERIFY(!io.isStatusReceived());
    // After a reset the getter gives 0.0, which is no measurement. isStatusReceived tells the two
    // cases apart.
    QCOMPARE(io.getTemperature(), 0.0);
}

void TestQTempIo::statusValues()
{
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    io.getParamSensor()->setAdjustment(-0.5);
    // A raw reading still needs the sensor's adjustment: 20.0 - 0.5 = 19.5. The other temperature
    // type below is stored as it comes, so 22.0 stays 22.0.
    QVERIFY(io.setStatusValue(QVariant::fromValue(MyTemperatureUpdateRawType(20.0))));
    QCOMPARE(io.getTemperature(), 19.5);
    QVERIFY(io.isStatusReceived());
    QVERIFY(io.setStatusValue(QVariant::fromValue(MytemperatureUpdateType(22.0))));
    QCOMPARE(io.getTemperature(), 22.0);
    QVERIFY(io.setStatusValue(QVariant::fromValue(MyHeatingSetPointType(21.0))));
    QCOMPARE(io.getHeatSetPoint(), 21.0);
    QVERIFY(io.setStatusValue(QVariant::fromValue(MyCoolingSetPointType(25.0))));
    QCOMPARE(io.getCoolSetPoint(), 25.0);
    QVERIFY(io.setStatusValue(QVariant::fromValue(MyModeRegulType(MyOvEnum::ModeCool))));
    QCOMPARE(io.getModeRegul(), 2);
    // The frost set point must be there before the mode changes, because entering frost mode puts
    // it in place of the heating set point, here 7.0 instead of 21.0.
    io.setFrostSetPoint(7.0);
    QVERIFY(io.setStatusValue(QVariant::fromValue(MyModeTemperatureType(MyOvEnum::ModeFrost))));
    QCOMPARE(io.getCurrentModeTemp(), 6);
    QCOMPARE(io.getHeatSetPoint(), 7.0);
    // A bare number is refused: the type of the variant decides which value it updates.
    QVERIFY(!io.setStatusValue(QVariant(21.0)));
    QVERIFY(!io.setStatusValue(QVariant()));

    // the values travel through their stream form as the bus sends them
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(MytemperatureUpdateType(18.5));
    }
    QVariant back;
    QDataStream in(bytes);
    in >> back;
    // The type name must survive the stream, since setStatusValue chooses by type.
    QCOMPARE(QByteArray(back.typeName()), QByteArray("MytemperatureUpdateType"));
    QVERIFY(io.setStatusValue(back));
    QCOMPARE(io.getTemperature(), 18.5);
}

void TestQTempIo::nullStatusValue()
{
    // a value the bus marks null carries no temperature: not taken as 0 °C
    QTempIo::registerMetaTypes();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(MytemperatureUpdateType(0.0));
    }
    // the null flag follows the 32-bit type id
    const int nullFlag = 4;
    // Makes sure the flag really is at this position before it is overwritten.
    QCOMPARE(int(bytes.at(nullFlag)), 0);
    bytes[nullFlag] = 1;
    QVariant value;
    QDataStream in(bytes);
    in >> value;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(QByteArray(value.typeName()), QByteArray("MytemperatureUpdateType"));
    // The stream itself is valid and the type is known, so the null flag is the one reason for the
    // refusal below.
    QVERIFY(value.isNull());
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    QVERIFY(!io.setStatusValue(value));
    QVERIFY(!io.isStatusReceived());
}

void TestQTempIo::fullUpdate()
{
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    // One record that sets temperature, set points, scheduled set points and both modes in a
    // single status value.
    MytemperatureFullUpdateType u;
    u.temperature = 20.5;
    u.heatSetPoint = 21.0;
    u.coolSetPoint = 26.0;
    u.scheduledHeatSetPoint = 19.0;
    u.scheduledCoolSetPoint = 27.0;
    u.modeTemperature = MyOvEnum::ModeComfort;
    u.modeRegulation = MyOvEnum::ModeMix;
    QVERIFY(io.setStatusValue(QVariant::fromValue(u)));
    QCOMPARE(io.getTemperature(), 20.5);
    QCOMPARE(io.getHeatSetPoint(), 21.0);
    QCOMPARE(io.getCoolSetPoint(), 26.0);
    QCOMPARE(io.getCurrentModeTemp(), 5);
    QCOMPARE(io.getModeRegul(), 3);
    QCOMPARE(io.getReportedScheduledHeatSetPoint(), 19.0);
    QCOMPARE(io.getReportedScheduledCoolSetPoint(), 27.0);
    // the same update again changes nothing
    QVERIFY(!io.setStatusValue(QVariant::fromValue(u)));
    // a later update with another field answers true
    u.temperature = 20.7;
    QVERIFY(io.setStatusValue(QVariant::fromValue(u)));
    QCOMPARE(io.getTemperature(), 20.7);
    // A change in a scheduled value alone is enough for the update to count as new.
    u.scheduledCoolSetPoint = 28.0;
    QVERIFY(io.setStatusValue(QVariant::fromValue(u)));
    // The reset also drops what later updates are compared with, so the very same record counts as
    // new again.
    io.resetStatus();
    QVERIFY(io.setStatusValue(QVariant::fromValue(u)));

    // wire order: cool, heat, temperature, regulation, mode, scheduled cool, scheduled heat
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << u;
    }
    // Five temperatures of 8 bytes and two modes of 4 bytes make 48 bytes.
    QCOMPARE(bytes.size(), 5 * 8 + 2 * 4);
    QDataStream check(bytes);
    // Reads the fields one by one in the expected order. Comparing only with the type's own reader
    // would miss an order that is wrong in both directions.
    double cool = 0, heat = 0, t = 0;
    qint32 regul = 0, mode = 0;
    check >> cool >> heat >> t >> regul >> mode;
    QCOMPARE(cool, 26.0);
    QCOMPARE(t, 20.7);
    QCOMPARE(regul, 3);
    QCOMPARE(mode, 5);
    MytemperatureFullUpdateType back;
    QDataStream in(bytes);
    in >> back;
    QVERIFY(back == u);
    // the sensor reports its state in the same record (scheduled values from its own modes)
    const MytemperatureFullUpdateType mine = io.getFullUpdate();
    QCOMPARE(mine.temperature, 20.7);
    QCOMPARE(mine.coolSetPoint, 26.0);
    QCOMPARE(mine.modeRegulation, 3);
}

void TestQTempIo::conditions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("result");
    // temperature 20.0, heating set point 21.0, mode Automatic, regulation Heating
    QTest::newRow("T > 19.9") << 7 << conditionBytes(19.9) << 1;
    // The comparison is strict: 20.0 is not above 20.0.
    QTest::newRow("T > 20.0") << 7 << conditionBytes(20.0) << 0;
    // If the sign bit were taken as part of the number, the limit would be far above 20.0 and the
    // condition would wrongly be met.
    QTest::newRow("T < -20.5 encoded 0x94 5") << 8 << QByteArray::fromHex("00940500000000000000") << 0;
    QTest::newRow("T = 20.05") << 18 << conditionBytes(20.0) << 1;
    // Both bounds belong to the range for the measured temperature, as this row and the next show
    // at each end.
    QTest::newRow("T between 20.0 and 22.0 includes bounds") << 26 << conditionBytes(20.0, 0, 22.0) << 1;
    QTest::newRow("T between 18.0 and 20.0 includes bounds") << 26 << conditionBytes(18.0, 0, 20.0) << 1;
    // For the set point the bounds are outside the range: 21.0 is not between 21.0 and 22.0, but
    // it is between 20.9 and 21.1.
    QTest::newRow("S between 21.0 and 22.0 excludes bounds") << 25 << conditionBytes(21.0, 0, 22.0) << 0;
    QTest::newRow("S between 20.9 and 21.1") << 25 << conditionBytes(20.9, 0, 21.1) << 1;
    QTest::newRow("S > 20.0") << 19 << conditionBytes(20.0) << 1;
    QTest::newRow("S < 20.0") << 20 << conditionBytes(20.0) << 0;
    QTest::newRow("S = 21.0") << 21 << conditionBytes(21.0) << 1;
    // Mode conditions hold the mode in byte 1, where the others hold whole degrees.
    QTest::newRow("mode is 2") << 44 << QByteArray::fromHex("00020000000000000000") << 1;
    QTest::newRow("mode is not 2") << 45 << QByteArray::fromHex("00020000000000000000") << 0;
    QTest::newRow("regulation is 1") << 46 << QByteArray::fromHex("00010000000000000000") << 1;
    QTest::newRow("regulation is not 1") << 47 << QByteArray::fromHex("00010000000000000000") << 0;
    // 20.0 is above 10.0, but the sensor is in mode 2 and byte 4 asks for mode 5, so the condition
    // is not met.
    QTest::newRow("only in mode 5") << 7 << conditionBytes(10.0, 5) << 0;
    QTest::newRow("only in mode 2") << 7 << conditionBytes(10.0, 2) << 1;
    // Result 2 means the condition cannot be judged, as opposed to 0 for not met and 1 for met.
    QTest::newRow("unknown action") << 1 << conditionBytes(10.0) << 2;
}

void TestQTempIo::conditions()
{
    QFETCH(int, action);
    QFETCH(QByteArray, value);
    QFETCH(int, result);
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    // A temperature must have been received first; without one even a valid condition answers 2.
    io.setTemperature(20.0);
    io.setHeatSetPoint(21.0);
    QCOMPARE(int(io.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(value))), result);
}

void TestQTempIo::shortConditionValue()
{
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    LogCapture cap;
    // The value is well formed here; the missing temperature alone prevents an answer.
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondTempHigher, QVariant(conditionBytes(10.0)))), 2);
    QVERIFY(cap.contains(QStringLiteral("Temperature was not yet updated")));
    io.setTemperature(20.0);
    // A number in place of a byte array cannot be decoded, so the answer is again 2 and not "not
    // met".
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondTempHigher, QVariant(20))), 2);
    // fewer than seven bytes cannot hold both temperatures
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondTempHigher, QVariant(QByteArray::fromHex("000a00")))), 2);
    // Seven bytes are just enough, because the last one used is at index 6. The limit decodes to
    // 10.0 and 20.0 is above it.
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondTempHigher, QVariant(QByteArray::fromHex("000a0000000000")))),
             1);
}

void TestQTempIo::statusText()
{
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    // Before any reading the text shows a placeholder, not 0.0.
    QCOMPARE(io.getStatusText(), QStringLiteral("-.-°C"));
    QCOMPARE(io.getTemperatureText(), QStringLiteral("-.-°C"));
    io.setTemperature(21.5);
    io.setFrostSetPoint(8.0);
    io.setCurrentModeTemp(MyOvEnum::ModeFrost, false, false);
    io.setModeRegul(MyOvEnum::ModeMix);
    // The text holds the inner brackets only. The opening and closing ones are added around it by
    // getNameAndStatus, as the last check of this test shows.
    QCOMPARE(io.getStatusText(), QStringLiteral("21.5°C] [Frost] [Mixed"));
    QCOMPARE(io.getTemperatureText(), QStringLiteral("21.5°C"));
    io.setAbsenceHeatSetPoint(16.0);
    io.setAbsenceCoolSetPoint(28.0);
    io.setCurrentModeTemp(MyOvEnum::ModeAbsence, false, false);
    io.setModeRegul(MyOvEnum::ModeHeat);
    // Heating alone needs a complete heating list, which is still empty here.
    QCOMPARE(io.getStatusText(), QStringLiteral("21.5°C] [Absence] [Heating] [no profile"));
    io.setModeRegul(MyOvEnum::ModeMix);
    // Mixed regulation shows the heating and cooling points of the absence mode, even though the
    // profile lists are still empty.
    QCOMPARE(io.getStatusText(), QStringLiteral("21.5°C] [Absence] [Mixed] [Set point: 16.0°C - 28.0°C"));
    // Entries for keys 0 to 7 make the list complete, even when the profiles in them are null.
    for (int key = 0; key <= 7; ++key)
        io.setHeatingListProfile(key, Profile());
    io.setModeRegul(MyOvEnum::ModeHeat);
    QCOMPARE(io.getStatusText(), QStringLiteral("21.5°C] [Absence] [Heating] [set point: 16.0°C"));
    io.setModeRegul(MyOvEnum::ModeFan);
    QCOMPARE(io.getStatusText(), QStringLiteral("21.5°C] [Absence] [Fan"));
    // The name is empty, so the text starts with the space that would separate it from the status.
    QCOMPARE(io.getNameAndStatus(true), QStringLiteral(" [21.5°C] [Absence] [Fan]"));
}

void TestQTempIo::setPointSteps()
{
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    // One step of 0.5 would give 30.3, so the result is held at the heating maximum of 30.0 and
    // logged.
    io.setHeatSetPoint(29.8);
    LogCapture cap;
    QCOMPARE(io.getIncHeatSetPoint(), 30.0);
    QVERIFY(cap.containsPart(QStringLiteral("temperature reached max value")));
    QCOMPARE(io.getHeatSetPoint(), 29.8); // only computes
    io.setHeatSetPoint(21.0);
    QCOMPARE(io.getIncHeatSetPoint(), 21.5);
    QCOMPARE(io.getDecHeatSetPoint(), 20.5);
    // 10.2 - 0.5 = 9.7 falls below the heating minimum and is raised to 10.0.
    io.setHeatSetPoint(10.2);
    cap.clear();
    QCOMPARE(io.getDecHeatSetPoint(), 10.0);
    QVERIFY(cap.containsPart(QStringLiteral("temperature reached min value")));
    // Cooling has its own range, from 20.0 to 40.0: both 40.4 and 19.6 are held at its ends.
    io.setCoolSetPoint(39.9);
    QCOMPARE(io.getIncCoolSetPoint(), 40.0);
    io.setCoolSetPoint(20.1);
    QCOMPARE(io.getDecCoolSetPoint(), 20.0);

    // With a step of zero the set point comes back unchanged, and the log says why.
    io.setSetPointIncrement(0.0);
    cap.clear();
    io.setHeatSetPoint(21.0);
    QCOMPARE(io.getIncHeatSetPoint(), 21.0);
    QVERIFY(cap.contains(QStringLiteral("increment is at 0")));

    // In absence mode a step returns the absence set point as it stands, not the 21.0 set above.
    io.setAbsenceHeatSetPoint(16.0);
    io.setCurrentModeTemp(MyOvEnum::ModeAbsence, false, false);
    cap.clear();
    QCOMPARE(io.getIncHeatSetPoint(), 16.0);
    QVERIFY(cap.contains(QStringLiteral("no set point incrementation in absence mode")));
    io.setFrostSetPoint(7.0);
    io.setCurrentModeTemp(MyOvEnum::ModeFrost, false, false);
    // Frost mode has one fixed set point for both directions, so the cooling getter returns 7.0,
    // well below its usual minimum of 20.0.
    QCOMPARE(io.getDecCoolSetPoint(), 7.0);
    io.setCurrentModeTemp(MyOvEnum::ModeTempUnknown, false, false);
    // An unknown mode has no set point to step from, so the answer is 0.0.
    QCOMPARE(io.getIncHeatSetPoint(), 0.0);
}

void TestQTempIo::modeCycling()
{
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    QList<int> seen;
    for (int i = 0; i < 4; ++i) {
        io.setCurrentModeTemp(MyOvEnum::ModeTemperature(io.getNextModeTemp()), false, false);
        seen << io.getCurrentModeTemp();
    }
    // The cycle starts from the default mode 2 and runs 5, 6, 1 and back to 2. The previous mode
    // of 2 is therefore 1.
    QCOMPARE(seen, (QList<int>{5, 6, 1, 2}));
    QCOMPARE(io.getPreviousModeTemp(), 1);

    // only Automatic offered: hide absence (0x04), comfort (0x02) and frost (0x08)
    io.getParamSensor()->setTemperatureModeMask(0x0E);
    // Starting from a hidden mode must still lead to the one mode on offer, and that mode must
    // lead to itself, so the search cannot run forever.
    for (int mode : {1, 2, 5, 6}) {
        io.setCurrentModeTemp(MyOvEnum::ModeTemperature(mode), false, false);
        QCOMPARE(io.getNextModeTemp(), 2);
    }
    io.setCurrentModeTemp(MyOvEnum::ModeAuto, false, false);
    QCOMPARE(io.getPreviousModeTemp(), 2);

    // regulation cycle over the offered set {0, 1, 2, 3}
    io.setModeRegul(MyOvEnum::ModeMix);
    // Mode 3 is the last one offered, so the next wraps round to 0.
    QCOMPARE(io.getNextModeRegul(), 0);
    QCOMPARE(io.getPreviousModeRegul(), 2);
    io.getParamSensor()->setRegulationModeMask(0x01); // hide off
    // With off hidden, the same wrap from 3 skips 0 and lands on 1.
    QCOMPARE(io.getNextModeRegul(), 1);
    // Mode 4 is not among those offered. It has no place in the cycle and is returned unchanged,
    // unlike a hidden temperature mode, which moves on to an offered one.
    io.setModeRegul(4);
    QCOMPARE(io.getNextModeRegul(), 4);
}

void TestQTempIo::regulationState()
{
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    io.setModeRegul(MyOvEnum::ModeHeat);
    QCOMPARE(io.getRegulationState(), 0); // nothing received
    // Drying does not depend on a temperature, so its state is reported even before one arrives.
    io.setModeRegul(MyOvEnum::ModeDry);
    QCOMPARE(io.getRegulationState(), 6);
    io.setTemperature(20.0);
    io.setModeRegul(MyOvEnum::ModeMix);
    io.setAbsenceHeatSetPoint(19.0);
    io.setAbsenceCoolSetPoint(19.5);
    io.setCurrentModeTemp(MyOvEnum::ModeAbsence, false, false);
    // 20.0 is above the absence cooling point of 19.5 and not below the heating point of 19.0, so
    // the state is cooling.
    QCOMPARE(io.getRegulationState(), 2);
    // The absence heating point now lies above the measured 20.0, while the cooling point was last
    // set to 19.5. The expected answer is heating.
    io.setAbsenceHeatSetPoint(21.0);
    io.setCurrentModeTemp(MyOvEnum::ModeAbsence, true, false);
    QCOMPARE(io.getRegulationState(), 1);
    io.setFrostSetPoint(20.0);
    io.setCurrentModeTemp(MyOvEnum::ModeFrost, false, false);
    QCOMPARE(io.getRegulationState(), 0); // strict comparison
    io.setCurrentModeTemp(MyOvEnum::ModeComfort, false, false);
    // 22.0 is above the measured 20.0, but comfort mode also needs an entry under key 7. Adding
    // one, even a null profile, turns the state from 0 to 1.
    io.setHeatSetPoint(22.0);
    QCOMPARE(io.getRegulationState(), 0); // no comfort profile
    io.setHeatingListProfile(7, Profile());
    QCOMPARE(io.getRegulationState(), 1);
}

void TestQTempIo::legacyRecord()
{
    LocalObjects local;
    LinkTestModule &airco = local.make<LinkTestModule>(243);
    QTempIo *io = airco.add(QBaseIo::make<QTempIo>(&airco, 0));
    SParamTempSensor rec;
    // A value unlike the default, so the check after reading shows that it came through the
    // record.
    io->getParamSensor()->setHysteresis(0.8);
    QVERIFY(io->ov2_getParamTable(28, qintptr(&rec), nullptr));
    // The four low bits stand for the basic modes off, heating, cooling and mixed, all of which a
    // new sensor offers.
    QCOMPARE(int(rec.bytes()[92]), 0x0F);
    rec.bytes()[92] = 0; // would count as the four basic modes
    rec.bytes()[92] = char(0x80); // no mode bit at all
    QTempIo &plain = local.make<QTempIo>(nullptr, 0);
    // With no mode bit in the record the sensor falls back to defaults that depend on its module.
    // The one in this module gets the drying, fan and automatic modes, while the sensor without a
    // module gets the four basic ones.
    QVERIFY(io->ov2_setParamFromStruct(28, qintptr(&rec), nullptr));
    QCOMPARE(io->getHysteresis(), 0.8);
    QCOMPARE(io->getParamSensor()->getRegulationModes(),
             (Modes{MyOvEnum::ModeOff, MyOvEnum::ModeHeat, MyOvEnum::ModeCool, MyOvEnum::ModeAutoHvac,
                    MyOvEnum::ModeDry, MyOvEnum::ModeFan}));
    QVERIFY(plain.ov2_setParamFromStruct(28, qintptr(&rec), nullptr));
    QCOMPARE(plain.getParamSensor()->getRegulationModes(),
             (Modes{MyOvEnum::ModeOff, MyOvEnum::ModeHeat, MyOvEnum::ModeCool, MyOvEnum::ModeMix}));

    LogCapture cap;
    // A foreign table number is refused in silence, since it is no error to be asked for another
    // table; a null record under the right number is logged.
    QVERIFY(!plain.ov2_setParamFromStruct(13, qintptr(&rec), nullptr));
    QCOMPARE(cap.count(), 0);
    QVERIFY(!plain.ov2_setParamFromStruct(28, 0, nullptr));
    QVERIFY(cap.contains(QStringLiteral("Error param SParamSonde = NULL")));
    QVERIFY(!plain.ov2_getParamTable(28, 0, nullptr));
    QVERIFY(!plain.ov2_getParamTable(6, qintptr(&rec), nullptr));

    // Starts at -1 so the 17 must come from the getter, which writes through its argument.
    int offset = -1;
    QVERIFY(plain.setParamOv2Offset(17));
    QVERIFY(plain.getParamOv2Offset(offset));
    QCOMPARE(offset, 17);

    LinkTestModule &modbus = local.make<LinkTestModule>(71);
    QTempIo *device = modbus.add(QBaseIo::make<QTempIo>(&modbus, 0));
    cap.clear();
    // This module is not of the device class that the address lookup needs, so the text is a
    // placeholder and the cause is logged.
    QCOMPARE(device->getAbsoluteAdrInString(false), QStringLiteral("???"));
    QVERIFY(cap.contains(QStringLiteral("Error module is not Qmoduledevice")));
}

void TestQTempIo::stream()
{
    LocalObjects local;
    QTempIo &io = local.make<QTempIo>(nullptr, 0);
    io.setName(QStringLiteral("Living"));
    // Both values differ from the defaults, accuracy true and flag false, so a reader that skipped
    // them would be caught.
    io.setHighAccuracy(false);
    io.setFlag(true);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        io.serializeParam(out);
    }
    // The stream opens with version 3 in four bytes, then the accuracy as 0 and the flag as 1. The
    // record of the base class starts at byte 6.
    QCOMPARE(bytes.left(6), QByteArray::fromHex("00000003" "00" "01"));
    QTempIo &back = local.make<QTempIo>(nullptr, 0);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(!back.isHighAccuracy());
    QVERIFY(back.getFlag());
    // Nothing may be left over, because whatever follows the sensor in a file is read from this
    // position.
    QVERIFY(in.atEnd());
}

void TestQTempIo::streamVersions()
{
    LocalObjects local;
    QTempIo &io = local.make<QTempIo>(nullptr, 0);
    io.setName(QStringLiteral("Bath"));
    LogCapture cap;
    {
        // An unknown version must change nothing, even though the two bytes after it would read as
        // valid values.
        QDataStream in(QByteArray::fromHex("00000004" "00" "01"));
        io.deSerializeParam(in);
        QVERIFY(cap.contains(QStringLiteral("Version 4 of QTempIo \"Bath\" parameters not handled !!")));
        QVERIFY(io.isHighAccuracy());
        QVERIFY(!io.getFlag());
    }
    cap.clear();
    {
        // The accuracy byte is there but the flag is missing. The accuracy must stay true, so the
        // values may be stored only after all of them have been read.
        QDataStream in(QByteArray::fromHex("00000003" "00"));
        io.deSerializeParam(in);
        QVERIFY(cap.contains(QStringLiteral("Unable to extract QTempIo \"Bath\" parameters in version 3 !!")));
        QVERIFY(io.isHighAccuracy());
    }
    cap.clear();
    {
        // Two bytes cannot hold the 32-bit version number, which gives a message of its own.
        QDataStream in(QByteArray::fromHex("0000"));
        io.deSerializeParam(in);
        QVERIFY(cap.contains(QStringLiteral("Unable to extract version of QTempIo \"Bath\" parameters !!")));
    }
    // version 2 carries the accuracy only
    QTempIo &source = local.make<QTempIo>(nullptr, 0);
    QByteArray base;
    {
        QDataStream out(&base, QIODevice::WriteOnly);
        source.serializeParam(out);
    }
    // Cuts off the six-byte opening of version 3 and puts a version 2 one in its place: four bytes
    // of version and one of accuracy, without the flag.
    QByteArray v2 = QByteArray::fromHex("00000002" "00") + base.mid(6);
    QTempIo &target = local.make<QTempIo>(nullptr, 0);
    QDataStream in(v2);
    target.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(!target.isHighAccuracy());
}

void TestQTempIo::completeness()
{
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    for (int key = 0; key <= 6; ++key)
        io.setHeatingListProfile(key, makeProfile({{QTime(0, 0), 20.0}}));
    // All seven days are filled, but the comfort entry under key 7 is still missing.
    QVERIFY(!io.isHeatingListComplete());
    // An entry counts by its key, so a null profile completes the list.
    io.setHeatingListProfile(7, Profile());
    QVERIFY(io.isHeatingListComplete());
    io.removeHeatingListProfile(3);
    QVERIFY(!io.isHeatingListComplete());
    QVERIFY(!io.isCoolingListComplete());

    // One profile object goes into both lists, so removing it from one must not touch the other.
    const Profile shared = makeProfile({{QTime(0, 0), 18.0}});
    io.setHeatingListProfile(3, shared);
    io.setCoolingListProfile(5, shared);
    QVERIFY(io.isHeatingListComplete());
    QVERIFY(io.isProfileUsed(shared));
    // Use is decided by identity: another profile with the same slot is not the one in the lists.
    QVERIFY(!io.isProfileUsed(makeProfile({{QTime(0, 0), 18.0}})));
    io.removeProfileFromHeatingList(shared);
    QVERIFY(!io.isHeatingListComplete());
    // Starts as true so the false below must come from the getter. The flag is what tells a
    // missing entry from a null profile.
    bool found = true;
    QVERIFY(!io.getHeatingListProfile(3, &found));
    QVERIFY(!found);
    io.removeProfileFromCoolingList(shared);
    QVERIFY(!io.isProfileUsed(shared));

    // A day without a profile number answers -1, because 0 is a valid number.
    QCOMPARE(io.getHeatingProfile(2), -1);
    // The profile number comes first and the day second: profile 0 for day 2.
    io.setHeatingProfile(0, 2);
    QCOMPARE(io.getHeatingProfile(2), 0);
    io.setCoolingProfile(9, 7);
    QCOMPARE(io.getCoolingProfile(7), 9);
}

void TestQTempIo::scheduledSetPoints()
{
    OvClock::setFixed(QDateTime(kSunday, QTime(10, 0)));
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    // This is Saturday's key, filled to show that a neighbouring day is not used.
    io.setHeatingListProfile(5, makeProfile({{QTime(0, 0), 30.0}}));
    QCOMPARE(io.getScheduledHeatSetPoint(), 0.0); // Sunday is key 6
    io.setHeatingListProfile(6, makeProfile({{QTime(0, 0), 17.0}, {QTime(8, 0), 20.5}}));
    // At 10:00 the slot that began at 08:00 is running, so its 20.5 applies and not the 17.0 from
    // midnight.
    QCOMPARE(io.getScheduledHeatSetPoint(), 20.5);
    // Comfort mode reads key 7 whatever day it is.
    io.setCoolingListProfile(7, makeProfile({{QTime(0, 0), 26.0}}));
    io.setCurrentModeTemp(MyOvEnum::ModeComfort, false, false);
    QCOMPARE(io.getScheduledCoolSetPoint(), 26.0);
    io.setFrostSetPoint(6.0);
    io.setCurrentModeTemp(MyOvEnum::ModeFrost, false, false);
    // Frost mode ignores the profiles and gives its own set point for heating and cooling alike.
    QCOMPARE(io.getScheduledHeatSetPoint(), 6.0);
    QCOMPARE(io.getScheduledCoolSetPoint(), 6.0);
}

void TestQTempIo::profileNeedsUpdate()
{
    OvClock::setFixed(QDateTime(kSunday, QTime(10, 0)));
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    const Profile one = makeProfile({{QTime(0, 0), 19.0}});
    io.setHeatingListProfile(6, one);
    MyTempPlageItem plage; // no end time
    QVERIFY(io.profileNeedspdated(one, plage, false)); // first call of the day
    // This call records the day and the end of the running slot. The checks that follow rely on
    // both.
    QVERIFY(io.updateScheduledSetPoints());
    QCOMPARE(io.getHeatSetPoint(), 19.0);
    QCOMPARE(io.getProfileDate(), kSunday);
    // Same day, same profile and a slot with no later change: nothing is due.
    QVERIFY(!io.profileNeedspdated(one, io.getHeatingPlage(), false));
    plage.setTime(QTime(10, 0));
    QVERIFY(io.profileNeedspdated(one, plage, false)); // end of slot just reached
    // The slot ends one minute after the pinned time, so it is still running.
    plage.setTime(QTime(10, 1));
    QVERIFY(!io.profileNeedspdated(one, plage, false));
    // The new stamp lies before the pinned 10:00 at which the set points were taken, and the
    // profile must still count as changed.
    one->setLastModification(QDateTime(kSunday, QTime(9, 0)));
    QVERIFY(io.profileNeedspdated(one, plage, false)); // edited since
    LogCapture cap;
    // A missing profile needs no update. A warning would be due only if a regulation link depended
    // on it.
    QVERIFY(!io.profileNeedspdated(Profile(), plage, false));
    QCOMPARE(cap.count(), 0); // no link, no warning
}

void TestQTempIo::refresh()
{
    OvClock::setFixed(QDateTime(kSunday, QTime(7, 0)));
    LocalObjects local;
    QTempIo &io = local.make<QTempIo>(nullptr, 0);
    io.setHeatingListProfile(6, makeProfile({{QTime(0, 0), 17.0}, {QTime(8, 0), 21.0}}));
    io.setCoolingListProfile(6, makeProfile({{QTime(0, 0), 27.0}, {QTime(9, 0), 25.0}}));
    io.setModeRegul(MyOvEnum::ModeMix);
    // At 07:00 the first slot of each profile is running, so the set points become 17.0 and 27.0.
    QVERIFY(io.updateScheduledSetPoints());
    QCOMPARE(io.getHeatSetPoint(), 17.0);
    QCOMPARE(io.getCoolSetPoint(), 27.0);
    // The stored slot carries the time at which the running one ends, not the time it began.
    QCOMPARE(io.getHeatingPlage().getTime(), QTime(8, 0));
    QVERIFY(!io.updateScheduledSetPoints()); // nothing new
    // Only the heating slot ends at 08:00. The cooling slot runs until 09:00, so its set point
    // must stay at 27.0.
    OvClock::setFixed(QDateTime(kSunday, QTime(8, 0)));
    QVERIFY(io.updateScheduledSetPoints());
    QCOMPARE(io.getHeatSetPoint(), 21.0);
    QCOMPARE(io.getCoolSetPoint(), 27.0);

    // absence, frost and regulation off do nothing
    for (int mode : {1, 6}) {
        LocalIo<QTempIo> otherHeld(nullptr, 0);
        QTempIo &other = *otherHeld;
        other.setCurrentModeTemp(MyOvEnum::ModeTemperature(mode), false, false);
        other.setHeatingListProfile(6, makeProfile({{QTime(0, 0), 17.0}}));
        QVERIFY(!other.updateScheduledSetPoints());
        // The date stays unset, so these modes leave before the day is recorded. The first call
        // after a return to automatic mode then still counts as the first of the day.
        QVERIFY(!other.getProfileDate().isValid());
    }
    QTempIo &off = local.make<QTempIo>(nullptr, 0);
    off.setModeRegul(MyOvEnum::ModeOff);
    off.setHeatingListProfile(6, makeProfile({{QTime(0, 0), 17.0}}));
    QVERIFY(!off.updateScheduledSetPoints());

    // a new day with the midnight option off keeps the set point and moves the end only
    OvClock::setFixed(QDateTime(kSunday.addDays(1), QTime(0, 0, 5)));
    QTempIo &keep = local.make<QTempIo>(nullptr, 0);
    keep.getParamSensor()->setProfileSetPointAtMidnight(false);
    keep.setHeatSetPoint(23.0);
    // The pinned day is now Monday, which is key 0.
    keep.setHeatingListProfile(0, makeProfile({{QTime(0, 0), 17.0}, {QTime(8, 0), 21.0}}));
    // The answer reports a changed set point, so it is false here, although the end of the slot
    // has moved to 08:00.
    QVERIFY(!keep.updateScheduledSetPoints());
    QCOMPARE(keep.getHeatSetPoint(), 23.0);
    QCOMPARE(keep.getHeatingPlage().getTime(), QTime(8, 0));
}

void TestQTempIo::automaticModeReadsProfile()
{
    OvClock::setFixed(QDateTime(kSunday, QTime(12, 0)));
    LocalIo<QTempIo> ioHeld(nullptr, 0);
    QTempIo &io = *ioHeld;
    // Leaves automatic mode first, so that going back to it is a real change of mode.
    io.setCurrentModeTemp(MyOvEnum::ModeAbsence, false, false);
    // Not null but without slots: the profile is found, yet no set point can be read from it.
    const Profile empty(new MyTempProfileItem);
    io.setHeatingListProfile(6, empty);
    LogCapture cap;
    io.setCurrentModeTemp(MyOvEnum::ModeAuto, false, false);
    QVERIFY(cap.containsPart(QStringLiteral("Unable to getSetPointAndTimeValidTo for day 6 in m_heatingListProfile @")));
    // The failed profile read is logged but does not prevent the change of mode.
    QCOMPARE(io.getCurrentModeTemp(), 2);
}

void TestQTempIo::regulationLinks()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QTempIo *sensor = module.add(QBaseIo::make<QTempIo>(&module, 0));
    QBaseIo *out = module.addIo(1);
    QCOMPARE(sensor->getNumberOfRegulationLink(), 0);
    // Without links no profile is needed, so heating counts as ready although its list is empty.
    QVERIFY(sensor->isHeatingProfileReady());
    auto *a = new QRegulationLink(nullptr, sensor, out);
    auto *b = new QRegulationLink(nullptr, sensor, out);
    sensor->addRegulationLink(a);
    sensor->addRegulationLink(b);
    // An inverted link regulates cooling, and b is still something other than direct at this
    // point. Cooling now needs its profiles, which are missing, while heating still needs none.
    a->setAction(QRegulationLink::RegulationInverted);
    QVERIFY(!sensor->hasDirectRegulation());
    QVERIFY(sensor->hasInvertedRegulation());
    QVERIFY(!sensor->isCoolingProfileReady());
    QVERIFY(sensor->isHeatingProfileReady());
    // A mixed link counts as direct and inverted at the same time.
    b->setAction(QRegulationLink::RegulationMixed);
    QVERIFY(sensor->hasDirectRegulation() && sensor->hasInvertedRegulation());

    LogCapture cap;
    QCOMPARE(sensor->getRegulationLink(1), b);
    QVERIFY(!sensor->getRegulationLink(2));
    QVERIFY(!sensor->getRegulationLink(-1));
    // Each of the two indexes out of range gives null and one warning.
    QCOMPARE(cap.messages(QtWarningMsg).size(), 2);

    MyCondition onOut(out);
    // The same condition twice on one link: the search must list the link once, not once per
    // condition.
    b->addCondition(onOut);
    b->addCondition(onOut);
    QCOMPARE(sensor->getRegulationLinksWithConditionOn(out), (QList<QRegulationLink *>{b}));

    // This link was never added and lives on the stack, so the sensor must refuse it and must not
    // delete it.
    QRegulationLink stray(nullptr, sensor, out);
    cap.clear();
    QVERIFY(!sensor->deleteRegulationLink(&stray));
    QVERIFY(cap.contains(QStringLiteral("Error: regulation link not found")));
    QVERIFY(!sensor->removeRegulationList(&stray));
    QVERIFY(cap.contains(QStringLiteral("Error unable to erase regulation not in list")));
    // The link a is gone after this call and must not be used again; only b is left.
    QVERIFY(sensor->deleteRegulationLink(a));
    QCOMPARE(sensor->getNumberOfRegulationLink(), 1);

    // handing the links over to another sensor
    QTempIo *other = module.add(QBaseIo::make<QTempIo>(&module, 1));
    // Taking the links empties the list without deleting them, which is why b can still be used
    // below.
    QList<QRegulationLink *> taken = sensor->takeRegulationLinks();
    QCOMPARE(sensor->getNumberOfRegulationLink(), 0);
    other->adoptRegulationLinks(taken);
    QCOMPARE(other->getNumberOfRegulationLink(), 1);
    // Adopting a link must also point its input to the new sensor, or it would go on referring to
    // the old one.
    QCOMPARE(b->getInputIo(), other);
}

void TestQTempIo::moveRegulationLink_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QChar>("link");
    QTest::addColumn<QChar>("target");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("ok");
    // An empty character finds no link by name and gives a null target, which means the front of
    // the list.
    QTest::newRow("a to front") << "bca" << QChar('a') << QChar() << "abc" << true;
    // Moved up the list, a link lands before its target.
    QTest::newRow("c onto a") << "abc" << QChar('c') << QChar('a') << "cab" << true;
    // Moved down the list, a link lands behind its target. Both moves put it in the place the
    // target had.
    QTest::newRow("a onto c") << "abc" << QChar('a') << QChar('c') << "bca" << true;
    QTest::newRow("target not in list") << "abc" << QChar('a') << QChar('x') << "abc" << false;
    QTest::newRow("link not in list") << "abc" << QChar('x') << QChar('a') << "abc" << false;
    // The character 0 stands for a null link, which is refused with a message of its own.
    QTest::newRow("null link") << "abc" << QChar('0') << QChar('a') << "abc" << false;
}

void TestQTempIo::moveRegulationLink()
{
    QFETCH(QString, start);
    QFETCH(QChar, link);
    QFETCH(QChar, target);
    QFETCH(QString, result);
    QFETCH(bool, ok);
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QTempIo *sensor = module.add(QBaseIo::make<QTempIo>(&module, 0));
    QBaseIo *out = module.addIo(1);
    QHash<QChar, QRegulationLink *> byName;
    // Four links are made, but only the letters in start are added to the sensor. The link x
    // remains outside the list for the rows that need an unknown one.
    for (QChar c : QStringLiteral("abcx"))
        byName.insert(c, new QRegulationLink(nullptr, sensor, out));
    for (QChar c : start)
        sensor->addRegulationLink(byName.value(c));
    LogCapture cap;
    QCOMPARE(sensor->moveRegulationLink(link == QChar('0') ? nullptr : byName.value(link), byName.value(target)), ok);
    QString order;
    // Turns the list back into letters so the whole order can be compared at once. A refused move
    // must leave it as it was.
    for (QRegulationLink *l : sensor->getRegulationLinkList())
        order += byName.key(l);
    QCOMPARE(order, result);
    if (link == QChar('0'))
        QVERIFY(cap.contains(QStringLiteral("No source regulationlink provided, abort. link == nullptr")));
    // No sensor has taken this link, so the test has to delete it.
    delete byName.value('x');
}

void TestQTempIo::slaves()
{
    LocalObjects local;
    QTempIo &master = local.make<QTempIo>(nullptr, 0);
    QTempIo &slave = local.make<QTempIo>(nullptr, 1);
    master.addSlave(MyTempSlaveItem(&slave, true, false, false));
    // A slave is held once. The second item names the same sensor and is dropped, so the
    // inheritance settings of the first remain.
    master.addSlave(MyTempSlaveItem(&slave, false, true, true));
    QCOMPARE(master.getNumberOfSlave(), 1);
    QVERIFY(master.getSlave(0)->setPointInheritance);
    QVERIFY(!master.getSlave(0)->modeTemperatureInheritance);
    // Only index 0 exists; the positions on either side give null.
    QVERIFY(!master.getSlave(1));
    QVERIFY(!master.getSlave(-1));
}

QTEST_GUILESS_MAIN(TestQTempIo)
#include "tst_qtempio.moc"
