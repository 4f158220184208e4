/*
 * Checks three climate IOs: a combined fan-coil status, a fan with numbered speeds and a swing
 * with numbered positions. All three step forward and backward through their values, stopping at
 * the end or wrapping around, and the fan and swing add special values such as automatic whose
 * presence depends on flags. Setters return whether something changed, while the fan-coil and fan
 * also keep the icon of their last running state after being turned off. Stream tests use
 * hand-written bytes for older, cut-off and unknown versions. The last test creates the IOs
 * through a module by type number.
 */
#include <QtTest>

#include "IoObj/myfanio.h"
#include "IoObj/myowejcomboio.h"
#include "IoObj/myswingio.h"
#include "IoObj/qtempio.h"
#include "../LinkObj/tst_qbaselink_fixture.h"
#include "logcapture.h"
#include "oiftestaccess.h"

// The fan-coil, fan and swing IOs of the climate modules.
class TestClimateIos : public QObject
{
    Q_OBJECT
private slots:
    void comboStatus();
    void comboConditionsAndSpeeds();
    void fanSetSpeed();
    void fanCycle_data();
    void fanCycle();
    void fanValidateAndTexts();
    void fanStream();
    void swingPositions();
    void swingCycle_data();
    void swingCycle();
    void swingStream();
    void dynamicIoKinds();
};

void TestClimateIos::comboStatus()
{
    LocalIo<MyOwejComboIo> ioHeld(nullptr, 0);
    MyOwejComboIo &io = *ioHeld;
    QCOMPARE(int(io.getTypeIo()), 12);
    QCOMPARE(io.getOv2Type(), 2);
    QVERIFY(io.canFollow() && !io.isRestoreAllowed());
    QCOMPARE(io.getStatusText(), QStringLiteral("Off Off"));
    QVERIFY(!io.isStatusOn());
    // Until the unit has run once there is no running state to show, so the "on" icon is the
    // default one.
    QCOMPARE(io.getNodeIconOn(), QStringLiteral(":/Icons/DefaultIco"));
    MyOwejComboIoStatus cooling;
    cooling.setRegulation(MyOwejComboIoStatus::RegulationCooling);
    cooling.setSpeed(MyOwejComboIoStatus::Speed2);
    QVERIFY(io.setComboStatus(cooling));
    QCOMPARE(io.getNodeIconOn(), QStringLiteral(":/Icons/FanCoolSpeed2"));
    QCOMPARE(io.getStatusText(), QStringLiteral("Cooling Speed 2"));
    // setComboStatus() and setStatus() act on the same state, so repeating the value through the
    // other setter is no change.
    QVERIFY(!io.setStatus(cooling));
    MyOwejComboIoStatus heatingOff;
    heatingOff.setRegulation(MyOwejComboIoStatus::RegulationHeating);
    QVERIFY(io.setStatus(heatingOff));
    // Heating with the speed off is a new status, but the icon stays on the last running state,
    // cooling at speed 2.
    QCOMPARE(io.getNodeIconOn(), QStringLiteral(":/Icons/FanCoolSpeed2"));
    MyOwejComboIoStatus third;
    third.setRegulation(MyOwejComboIoStatus::RegulationHeating);
    third.setSpeed(MyOwejComboIoStatus::Speed3);
    QVERIFY(io.setStatus(third));
    QCOMPARE(io.getNodeIconOn(), QStringLiteral(":/Icons/FanHeatSpeed3"));
    QCOMPARE(io.getStatusText(), QStringLiteral("Heating Speed 3"));
    io.resetStatus();
    QCOMPARE(io.getStatus(), MyOwejComboIoStatus());
    // The reset clears the status but not the remembered icon.
    QCOMPARE(io.getNodeIconOn(), QStringLiteral(":/Icons/FanHeatSpeed3"));
    // The status already equals the default after the reset, yet setting it counts as a change, as
    // does the first value after a reset in the other IOs.
    QVERIFY(io.setStatus(MyOwejComboIoStatus()));
}

void TestClimateIos::comboConditionsAndSpeeds()
{
    LocalIo<MyOwejComboIo> ioHeld(nullptr, 0);
    MyOwejComboIo &io = *ioHeld;
    MyOwejComboIoStatus s;
    s.setSpeed(MyOwejComboIoStatus::Speed3);
    s.setRegulation(MyOwejComboIoStatus::RegulationHeating);
    io.setStatus(s);
    // The actions are looked up by their display text. A changed text would yield the default 0
    // and fail the comparison.
    QCOMPARE(io.getConditionActions().value(QStringLiteral("Fan speed is")), 23);
    QCOMPARE(io.getConditionActions().value(QStringLiteral("Fan valve is")), 24);
    // Speed3 has the value 4 and heating the value 8. A matching int gives 1, a different one
    // gives 0, and text such as "4" gives 2 because it is not converted.
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondSpeedIs, QVariant(4))), 1);
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondSpeedIs, QVariant(QStringLiteral("4")))), 2);
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondValveIs, QVariant(8))), 1);
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondValveIs, QVariant(16))), 0);
    LogCapture cap;
    // An action this IO doesn't handle gives 0 together with one warning, not the 2 used for data
    // of the wrong type.
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondOn, QVariant(1))), 0);
    QCOMPARE(cap.messages(QtWarningMsg).size(), 1);
    QCOMPARE(io.getNextSpeed(false), MyOwejComboIoStatus::Speed3);
    // Off is part of the cycle: forward from speed 3 it comes next when wrapping, and after the
    // reset, backward from off leads to speed 3.
    QCOMPARE(io.getNextSpeed(true), MyOwejComboIoStatus::SpeedOff);
    QCOMPARE(io.getPreviousSpeed(false), MyOwejComboIoStatus::Speed2);
    io.resetStatus();
    QCOMPARE(io.getPreviousSpeed(true), MyOwejComboIoStatus::Speed3);
    QCOMPARE(io.getPreviousSpeed(false), MyOwejComboIoStatus::SpeedOff);
    // Since speed 3 has the value 4, the number 3 is no speed here and its text is empty. The same
    // goes for regulation 1.
    QCOMPARE(MyOwejComboIo::getSpeedText(3), QString());
    QCOMPARE(MyOwejComboIo::getRegulationText(1), QString());
}

void TestClimateIos::fanSetSpeed()
{
    LocalIo<MyFanIo> fanHeld(nullptr, 0);
    MyFanIo &fan = *fanHeld;
    QCOMPARE(int(fan.getTypeIo()), 13);
    QCOMPARE(fan.getStatusText(), QStringLiteral("Off"));
    QVERIFY(!fan.isStatusOn());
    QCOMPARE(int(fan.getImage(0)), 107);
    QCOMPARE(fan.getNodeIconOff(), QStringLiteral(":/Icons/FanOff"));
    // A new fan has speeds 0 to 3, so 4 is out of range, and 255 is refused too.
    QVERIFY(!fan.setSpeed(4)); // not a speed of a three-speed fan
    QVERIFY(!fan.setSpeed(255));
    QVERIFY(fan.setSpeed(2));
    QCOMPARE(fan.getNodeIconOn(), QStringLiteral(":/Icons/OzqSpeed2"));
    QCOMPARE(int(fan.getLastSpeed()), 2);
    QVERIFY(!fan.setSpeed(2));
    QVERIFY(fan.setSpeed(0));
    // Turning the fan off keeps the last running speed, 2, and the matching icon, so that they can
    // still be shown or used again.
    QCOMPARE(int(fan.getLastSpeed()), 2);
    QCOMPARE(fan.getNodeIconOn(), QStringLiteral(":/Icons/OzqSpeed2"));
    QVERIFY(fan.setSpeed(254)); // stored even without an automatic speed
    QCOMPARE(fan.getStatusText(), QStringLiteral("Automatic speed"));
    fan.setOffAvailable(false);
    // Without an off position, speed 0 is refused by the setter. The reset below still returns the
    // stored speed to 0.
    QVERIFY(!fan.setSpeed(0));
    fan.resetStatus();
    QCOMPARE(int(fan.getSpeed()), 0);
    QVERIFY(!fan.isStatusReceived());
    // The condition compares the stored speed without asking whether a status was received: after
    // the reset, 0 matches. A double is not accepted as data and gives 2.
    QCOMPARE(int(fan.isStatusMatches(MyCondition::CondSpeedIs, QVariant(0))), 1);
    QCOMPARE(int(fan.isStatusMatches(MyCondition::CondSpeedIs, QVariant(1.0))), 2);
}

void TestClimateIos::fanCycle_data()
{
    QTest::addColumn<bool>("offAvailable");
    QTest::addColumn<bool>("autoAvailable");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("nextNoWrap");
    QTest::addColumn<int>("nextWrap");
    QTest::addColumn<int>("previousNoWrap");
    QTest::addColumn<int>("previousWrap");
    // At 0 there is nothing below, so stepping back stays at 0 without wrapping and goes to the
    // top speed 3 with it.
    QTest::newRow("new fan at 0") << true << false << 0 << 1 << 1 << 0 << 3;
    QTest::newRow("top speed") << true << false << 3 << 3 << 0 << 2 << 2;
    // The automatic speed 254 comes after the top speed in the cycle: 3, then 254, then 0 when
    // wrapping. Without wrapping, 254 is the end.
    QTest::newRow("auto after 3") << true << true << 3 << 254 << 254 << 2 << 2;
    QTest::newRow("auto") << true << true << 254 << 254 << 0 << 3 << 3;
    // Without an off position the cycle runs from 1 to 3, so wrapping from 3 skips 0 and lands on
    // 1, and stepping back from 1 leads to 3.
    QTest::newRow("no off, top") << false << false << 3 << 3 << 1 << 2 << 2;
    QTest::newRow("no off, first") << false << false << 1 << 2 << 2 << 1 << 3;
}

void TestClimateIos::fanCycle()
{
    QFETCH(bool, offAvailable);
    QFETCH(bool, autoAvailable);
    QFETCH(int, speed);
    QFETCH(int, nextNoWrap);
    QFETCH(int, nextWrap);
    QFETCH(int, previousNoWrap);
    QFETCH(int, previousWrap);
    LocalIo<MyFanIo> fanHeld(nullptr, 0);
    MyFanIo &fan = *fanHeld;
    // Both options are on while the starting speed is set, and the row's own options follow, since
    // they are what the stepping methods must respect.
    fan.setOffAvailable(true);
    fan.setAutoAvailable(true);
    // A new fan already stands at 0, so that row needs no call.
    if (speed != 0)
        QVERIFY(fan.setSpeed(quint8(speed)));
    fan.setOffAvailable(offAvailable);
    fan.setAutoAvailable(autoAvailable);
    QCOMPARE(int(fan.getNextSpeed(false)), nextNoWrap);
    QCOMPARE(int(fan.getNextSpeed(true)), nextWrap);
    QCOMPARE(int(fan.getPreviousSpeed(false)), previousNoWrap);
    QCOMPARE(int(fan.getPreviousSpeed(true)), previousWrap);
}

void TestClimateIos::fanValidateAndTexts()
{
    LocalIo<MyFanIo> fanHeld(nullptr, 0);
    MyFanIo &fan = *fanHeld;
    bool ok = true;
    // 255 is the answer for a speed that isn't available, with ok set to false. Validation is
    // stricter here than setSpeed(), which stores 254 without the automatic option.
    QCOMPARE(int(fan.validateSpeed(254, &ok)), 255);
    QVERIFY(!ok);
    QCOMPARE(int(fan.checkSpeed(3, &ok)), 3);
    QVERIFY(ok);
    // The flag pointer is optional and may be null.
    QCOMPARE(int(fan.validateSpeed(0, nullptr)), 0);
    fan.setAutoAvailable(true);
    QCOMPARE(int(fan.validateSpeed(254, &ok)), 254);
    QCOMPARE(MyFanIo::getSpeedText(254), QStringLiteral("Auto"));
    QCOMPARE(MyFanIo::getSpeedText(255), QStringLiteral("Unknown"));
    QCOMPARE(MyFanIo::getSpeedText(2), QStringLiteral("Speed 2"));
    LogCapture cap;
    // The raw form is not the speed number: raw 4 means speed 3. Raw 3 matches no speed, so it
    // gives 0 and a warning.
    QCOMPARE(int(MyFanIo::getSpeedFromRaw(4)), 3);
    QCOMPARE(int(MyFanIo::getSpeedFromRaw(3)), 0);
    QVERIFY(cap.contains(QStringLiteral("bad raw data for three speed ozq")));
    QVERIFY(MyFanIo::isSpecialSpeed(254) && MyFanIo::isSpecialSpeed(0) && !MyFanIo::isSpecialSpeed(3));
}

void TestClimateIos::fanStream()
{
    LocalObjects local;
    MyFanIo &fan = local.make<MyFanIo>(nullptr, 0);
    fan.setMaxSpeed(5);
    fan.setOffAvailable(false);
    fan.setAutoAvailable(true);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        fan.serializeParam(out);
    }
    // The fan's own part comes first: version 2, top speed 5, off not available, automatic
    // available. A change of this order would break saved data.
    QCOMPARE(bytes.left(7), QByteArray::fromHex("00000002" "05" "00" "01"));
    MyFanIo &back = local.make<MyFanIo>(nullptr, 0);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(int(back.getMaxSpeed()), 5);
    QVERIFY(!back.isOffAvailable());
    QVERIFY(back.isAutoAvailable());

    MyFanIo &v1 = local.make<MyFanIo>(nullptr, 0);
    // Version 1 has no byte for the automatic option. Setting it beforehand shows that the reader
    // leaves the current value alone instead of clearing it.
    v1.setAutoAvailable(true);
    QDataStream in1(QByteArray::fromHex("00000001" "02" "00"));
    v1.deSerializeParam(in1);
    QCOMPARE(int(v1.getMaxSpeed()), 2);
    QVERIFY(!v1.isOffAvailable());
    QVERIFY(v1.isAutoAvailable());

    LogCapture cap;
    MyFanIo &cut = local.make<MyFanIo>(nullptr, 0);
    // The data stops after the top speed. Since 2 was read but the top speed is still 3, the
    // fields are applied only when all of them could be read.
    QDataStream in2(QByteArray::fromHex("00000002" "02"));
    cut.deSerializeParam(in2);
    QCOMPARE(int(cut.getMaxSpeed()), 3);
    QVERIFY(cap.containsPart(QStringLiteral("Unable to extract MyFanIo")));
    // An unknown version marks the stream as corrupt, so that a caller reading on can notice it.
    QDataStream in3(QByteArray::fromHex("00000003"));
    cut.deSerializeParam(in3);
    QCOMPARE(in3.status(), QDataStream::ReadCorruptData);
}

void TestClimateIos::swingPositions()
{
    LocalIo<MySwingIo> ioHeld(nullptr, 0);
    MySwingIo &io = *ioHeld;
    QCOMPARE(int(io.getTypeIo()), 54);
    QCOMPARE(io.getStatusText(), QStringLiteral("Unknown"));
    QVERIFY(!io.isStatusOn());
    QCOMPARE(io.getNodeIconOn(), QStringLiteral(":/Icons/RtdDeflecteurIco"));
    io.setPositionCount(3);
    // A count of 3 allows the positions 0 to 2. The special value 252 is taken although the
    // automatic option was not turned on.
    QVERIFY(!io.setPosition(3));
    QVERIFY(io.setPosition(252));
    QCOMPARE(io.getStatusText(), QStringLiteral("Auto"));
    // 255 stands for an unknown position. It can't be set from outside and returns only through
    // resetStatus().
    QVERIFY(!io.setPosition(255));
    QCOMPARE(int(io.getPosition()), 252);
    QVERIFY(io.setPosition(0));
    io.setStatusReceived(false);
    // The position is the same, so the call reports no change, but it must still mark the status
    // as received.
    QVERIFY(!io.setPosition(0));
    QVERIFY(io.isStatusReceived());
    QCOMPARE(io.getStatusText(), QStringLiteral("Position 0"));
    QCOMPARE(MySwingIo::getPositionText(2), QStringLiteral("Pos. 2"));
    // An unsupported action gives 2 here, where the fan-coil IO gives 0 for the same call.
    QCOMPARE(int(io.isStatusMatches(MyCondition::CondOn, QVariant(1))), 2);
    io.resetStatus();
    QCOMPARE(int(io.getPosition()), 255);
}

void TestClimateIos::swingCycle_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("specials"); // a = auto, s = swing, f = frozen
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::newRow("3 plain, end, no wrap") << 3 << "" << 2 << false << 2 << 1;
    QTest::newRow("3 plain, end, wrap") << 3 << "" << 2 << true << 0 << 1;
    QTest::newRow("3 plain, start, wrap") << 3 << "" << 0 << true << 1 << 2;
    // With no numbered positions and an unknown start, both directions lead to the only value
    // available, 254.
    QTest::newRow("only swing, unknown") << 0 << "s" << 255 << false << 254 << 254;
    // Forward, the special values follow the last position as 252, 254, 253 and then wrap to 0.
    // Backward from 0 they come as 254, 253, 252 and then 2, so one direction is not the reverse
    // of the other.
    QTest::newRow("all, 2") << 3 << "asf" << 2 << true << 252 << 1;
    QTest::newRow("all, auto") << 3 << "asf" << 252 << true << 254 << 2;
    QTest::newRow("all, swing") << 3 << "asf" << 254 << true << 253 << 253;
    QTest::newRow("all, frozen") << 3 << "asf" << 253 << true << 0 << 252;
    QTest::newRow("all, 0 backward") << 3 << "asf" << 0 << true << 1 << 254;
}

void TestClimateIos::swingCycle()
{
    QFETCH(int, count);
    QFETCH(QString, specials);
    QFETCH(int, position);
    QFETCH(bool, wrap);
    QFETCH(int, next);
    QFETCH(int, previous);
    LocalIo<MySwingIo> ioHeld(nullptr, 0);
    MySwingIo &io = *ioHeld;
    io.setPositionCount(quint8(count));
    io.setAutoAvailable(specials.contains(QLatin1Char('a')));
    io.setSwingAvailable(specials.contains(QLatin1Char('s')));
    io.setFrozenAvailable(specials.contains(QLatin1Char('f')));
    // 255 is the position of a new IO and would be refused by the setter, so that row leaves it as
    // it is.
    if (position != 255)
        io.setPosition(quint8(position));
    // Confirms the starting point, because a refused position would otherwise show up only as a
    // puzzling wrong step.
    QCOMPARE(int(io.getPosition()), position);
    QCOMPARE(int(io.getNextPosition(wrap)), next);
    QCOMPARE(int(io.getPreviousPosition(wrap)), previous);
}

void TestClimateIos::swingStream()
{
    QByteArray base;
    {
        LocalIo<MySwingIo> ioHeld(nullptr, 0);
        MySwingIo &io = *ioHeld;
        QDataStream out(&base, QIODevice::WriteOnly);
        io.serializeParam(out);
    }
    // The first eight bytes are the version, the count and three flags. They are replaced by
    // hand-written ones, and mid(8) keeps the rest as the writer made it, so the base class part
    // stays readable.
    QByteArray v1 = QByteArray::fromHex("00000001" "04" "00" "01" "01") + base.mid(8);
    LocalIo<MySwingIo> backHeld(nullptr, 0);
    MySwingIo &back = *backHeld;
    QDataStream in(v1);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(int(back.getPositionCount()), 4);
    // Only the first of the three flag bytes is 0, which ties it to swing. The other two are both
    // 1, so their order is not checked.
    QVERIFY(!back.isSwingAvailable());
    QVERIFY(back.isFrozenAvailable());
    QVERIFY(back.isAutoAvailable());
    LogCapture cap;
    // Version 2 is unknown for the swing, although the fan reads its own version 2: each class
    // counts its versions separately.
    QDataStream bad(QByteArray::fromHex("00000002"));
    back.deSerializeParam(bad);
    QVERIFY(cap.containsPart(QStringLiteral("of MySwingIo")));
}

void TestClimateIos::dynamicIoKinds()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    // The casts look at the class really created, and a wrong type or a null result fails the
    // check. The numbers 12, 13 and 54 are the same types that getTypeIo() reports in the tests
    // above.
    QVERIFY(dynamic_cast<QTempIo *>(MyOifManagerTestAccess::createDynamicIo(module, 8, 0)));
    QVERIFY(dynamic_cast<MyOwejComboIo *>(MyOifManagerTestAccess::createDynamicIo(module, 12, 1)));
    QVERIFY(dynamic_cast<MyFanIo *>(MyOifManagerTestAccess::createDynamicIo(module, 13, 2)));
    QVERIFY(dynamic_cast<MySwingIo *>(MyOifManagerTestAccess::createDynamicIo(module, 54, 3)));
    // One of the four IOs is a fan, so the module must have registered them by type and not merely
    // returned them.
    QCOMPARE(module.getDynamicIosOfKind(13).size(), 1);
}

QTEST_GUILESS_MAIN(TestClimateIos)
#include "tst_myfanio.moc"
