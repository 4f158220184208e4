/*
 * Checks motion inputs and input triggers: which options each keeps, how they pass through the
 * legacy parameter bytes and the versioned stream, and when a motion input may carry out timer
 * commands. The stream test runs the same steps on both kinds and uses a dynamic cast to add the
 * LED checks for motion inputs. The timer test builds a module with a smart detector, because the
 * answer depends on the module's timer as well as on the links of the input.
 */
#include <QtTest>

#include "IoObj/myinputtriggerio.h"
#include "IoObj/myluxio.h"
#include "IoObj/qruzio.h"
#include "IoObj/qtorio.h"
#include "LinkObj/qlinkioio.h"
#include "ModuleObj/mypyv06module.h"
#include "ModuleObj/qmovmodule.h"
#include "logcapture.h"
#include "oiftestaccess.h"

// Motion inputs and input triggers, and whether a timer command may run
// from a motion detector whose own smart timer is on.
class TestQRuzIo : public QObject
{
    Q_OBJECT
private slots:
    void triggerIgnoresOptions();
    void legacyParameterByte();
    void onStates();
    void streams_data();
    void streams();
    void timerCommands_data();
    void timerCommands();
};

void TestQRuzIo::triggerIgnoresOptions()
{
    LocalIo<MyInputTriggerIo> triggerHeld(nullptr, 0);
    MyInputTriggerIo &trigger = *triggerHeld;
    QCOMPARE(trigger.getTypeIo(), QBaseIoDefs::TypeInputTriggerIo);
    QCOMPARE(trigger.getOv2Type(), 1);
    QVERIFY(!trigger.isConditionAllowed());
    QVERIFY(!trigger.isMemoAllowed());
    QVERIFY(trigger.isHiddenInHouseLayout());
    trigger.setInputOption(2);
    trigger.setLongPushSelected(true);
    trigger.setLinksTempoMode(true);
    // The three setters above have no effect on a trigger: option and long push mode keep their
    // fixed values. The inversion set next is stored.
    QCOMPARE(trigger.getInputOption(), quint8(1));
    QCOMPARE(trigger.getLongPushMode(), quint8(0));
    trigger.setInverted(true);
    QVERIFY(trigger.isInverted());
    // A trigger has no state to compare, so each of these conditions answers "not met", even with
    // an empty value.
    for (auto action : {MyCondition::CondOn, MyCondition::CondOff, MyCondition::CondValueHigher})
        QCOMPARE(trigger.isStatusMatches(action, QVariant()), MyCondition::CondNotMet);
    QVERIFY(!trigger.hasOtherLinkOfKind8(nullptr));
}

void TestQRuzIo::legacyParameterByte()
{
    LocalIo<QRuzIo> motionHeld(nullptr, 0);
    QRuzIo &motion = *motionHeld;
    // The 3 in the first byte switches on both the inversion and the smart detector.
    QByteArray in = QByteArray::fromHex("0307");
    QVERIFY(motion.ov2_setParamFromStruct(0, reinterpret_cast<qintptr>(&in), nullptr));
    QVERIFY(motion.isInverted());
    QVERIFY(motion.isSmartDetectorEnabled());
    motion.setLinksTempoMode(true);
    QCOMPARE(motion.getLongPushMode(), quint8(8));
    // Filled with 0x55 so both bytes are seen to be written. The second comes out as 0, although 7
    // was read and the links tempo mode is on: neither is carried into this record.
    QByteArray out(2, '\x55');
    QVERIFY(motion.ov2_getParamTable(0, reinterpret_cast<qintptr>(&out), nullptr));
    QCOMPARE(out, QByteArray::fromHex("0300"));

    // Selecting a long push takes back the mode 8 set by the links tempo mode.
    motion.setLongPushSelected(true);
    QCOMPARE(motion.getLongPushMode(), quint8(0));
    QCOMPARE(motion.getInputOption(), quint8(1));

    LogCapture log;
    QVERIFY(!motion.ov2_setParamFromStruct(0, 0, nullptr));
    QVERIFY(log.contains("Error param QRuzIo = NULL"));
    // A table number other than the input's own is refused even with a valid buffer.
    QVERIFY(!motion.ov2_setParamFromStruct(13, reinterpret_cast<qintptr>(&in), nullptr));
}

void TestQRuzIo::onStates()
{
    LocalObjects local;
    QRuzIo &motion = local.make<QRuzIo>(nullptr, 0);
    QInputIo &push = local.make<QInputIo>(nullptr, 1);
    // Each pair is a push status and whether a motion input counts it as on. Status 5 is where the
    // two kinds differ: on for an ordinary input, off for a motion input.
    const QList<QPair<int, bool>> cases = {{1, true}, {3, true}, {5, false}, {2, false}, {0, false}};
    for (const auto &c : cases) {
        MyOvEnum::InputPushStatusEvent event;
        event.status = MyOvEnum::InputPushStatus(c.first);
        motion.setPushStatus(event);
        push.setPushStatus(event);
        QCOMPARE(motion.isStatusOn(), c.second);
        if (c.first == 5)
            QVERIFY(push.isStatusOn());   // pressed on an ordinary input
    }
    // A motion input gives no status text.
    QCOMPARE(motion.getStatusText(), QString());
}

void TestQRuzIo::streams_data()
{
    QTest::addColumn<bool>("trigger");
    QTest::addColumn<bool>("ledOn");
    QTest::addColumn<int>("version");
    QTest::newRow("motion, LED on") << false << true << 2;
    QTest::newRow("motion, LED off") << false << false << 1;
    QTest::newRow("trigger") << true << false << 1;
}

// Both records are version 1 followed by the input's record, as the file has
// always held them. A motion input's LED during detection, which the legacy
// byte cannot hold, makes the record version 2 with one byte after the
// input's record, only when it is on; a version 2 record whose byte is off
// opens too.
void TestQRuzIo::streams()
{
    QFETCH(bool, trigger);
    QFETCH(bool, ledOn);
    QFETCH(int, version);
    // Without the cast the two branches would have unrelated pointer types and the conditional
    // would not compile.
    auto make = [trigger]() -> QInputIo * {
        return trigger ? static_cast<QInputIo *>(QBaseIo::make<MyInputTriggerIo>(nullptr, 0)) : QBaseIo::make<QRuzIo>(nullptr, 0);
    };
    // The scoped pointer frees the object through QBaseIo::Discard, also when a failed check
    // leaves the function early.
    QScopedPointer<QInputIo, QBaseIo::Discard> io(make());
    io->setName("Corridor");
    if (auto *motion = dynamic_cast<QRuzIo *>(io.data()))
        motion->setLedOn(ledOn);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        io->serializeParam(out);
    }
    QDataStream peek(bytes);
    qint32 own = 0;
    qint32 input = 0;
    // QDataStream reads big-endian 32-bit numbers here, the outer version first and then the
    // version of the nested input record.
    peek >> own >> input;
    QCOMPARE(own, version);
    QCOMPARE(input, 1);   // the QInputIo record follows

    // exactly the input's record behind the version, and the LED byte when on
    QByteArray inputRecord;
    {
        QDataStream out(&inputRecord, QIODevice::WriteOnly);
        // The qualified name bypasses the virtual call, so only the base class part is written.
        io->QInputIo::serializeParam(out);
    }
    QByteArray expected = QByteArray::fromHex(ledOn ? "00000002" : "00000001") + inputRecord;
    if (ledOn)
        expected += char(1);
    QCOMPARE(bytes.toHex(), expected.toHex());

    QScopedPointer<QInputIo, QBaseIo::Discard> back(make());
    // Start from the opposite LED state so the reader has to set it. For a version 1 record this
    // means an absent LED byte must switch the LED off, not leave it as it was.
    if (auto *motion = dynamic_cast<QRuzIo *>(back.data()))
        motion->setLedOn(!ledOn);
    QDataStream in(bytes);
    back->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    if (auto *motion = dynamic_cast<QRuzIo *>(back.data())) {
        QCOMPARE(motion->getLedOn(), ledOn);
        // version 2 with the LED byte, whichever it holds
        QByteArray earlier = QByteArray::fromHex("00000002") + inputRecord + char(ledOn ? 1 : 0);
        QScopedPointer<QRuzIo, QBaseIo::Discard> old(QBaseIo::make<QRuzIo>(nullptr, 0));
        // Again the opposite state first. With the LED off this covers a version 2 record with a 0
        // byte, which the writer above does not produce.
        old->setLedOn(!ledOn);
        QDataStream oldIn(earlier);
        old->deSerializeParam(oldIn);
        QCOMPARE(oldIn.status(), QDataStream::Ok);
        QVERIFY(oldIn.atEnd());
        QCOMPARE(old->getLedOn(), ledOn);
    }

    LogCapture log;
    QByteArray later;
    {
        QDataStream out(&later, QIODevice::WriteOnly);
        // Version 3 is above both known versions, so reading must log the class name and mark the
        // stream as corrupt.
        out << qint32(3);
    }
    QDataStream bad(later);
    back->deSerializeParam(bad);
    QVERIFY(log.containsPart(trigger ? "of MyInputTriggerIo" : "of QRuzIo"));
    QCOMPARE(bad.status(), QDataStream::ReadCorruptData);
}

void TestQRuzIo::timerCommands_data()
{
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("linkCommand");   // 0: no link
    QTest::addColumn<bool>("handled");
    // With a running smart timer, a motion input handles timer commands only if one of its links
    // is itself a timer.
    QTest::newRow("timer 30, no timer link") << 30 << 0 << false;
    QTest::newRow("timer 30, an On link") << 30 << int(QBaseLinkDefs::CmdOn) << false;
    QTest::newRow("timer 30, a Timer link") << 30 << int(QBaseLinkDefs::CmdTimer) << true;
    QTest::newRow("timer 30, a dimmer Timer link") << 30 << int(QBaseLinkDefs::CmdDimmerTimer) << true;
    QTest::newRow("timer 30, a DMX Timer link") << 30 << int(QBaseLinkDefs::CmdDmxTimer) << true;
    // With a timer of 0 the smart timer does not stand in the way, so no link is needed.
    QTest::newRow("timer 0") << 0 << 0 << true;
}

void TestQRuzIo::timerCommands()
{
    QFETCH(int, tempo);
    QFETCH(int, linkCommand);
    QFETCH(bool, handled);
    LocalObjects local;
    MyPyv06Module &module = local.make<MyPyv06Module>(0x58000005, QVersionNumber(8, 1));
    module.setSmartDetectorTempo(quint16(tempo));
    auto *motion = static_cast<QRuzIo *>(module.getIoOfKind(QBaseIoDefs::TypeRuzIo, 0));
    auto *lux = module.getIoOfKind(QBaseIoDefs::TypeLuxIo, 0);
    // Checked before use, since the lookup by kind could give null. The motion input must also
    // report itself as smart, or the rows below would test nothing.
    QVERIFY(motion && motion->isSmartRuz());
    QTorIo &relay = local.make<QTorIo>(nullptr, 0);
    if (linkCommand) {
        auto *link = new QLinkIoIo(nullptr, nullptr, 0, motion, &relay);
        link->setAction(QBaseLinkDefs::EnumCommand(linkCommand));
        motion->addLink(link, false);
    }
    // Any of the three timer commands counts; a plain On link does not.
    QCOMPARE(motion->hasTimerLink(), linkCommand == QBaseLinkDefs::CmdTimer || linkCommand == QBaseLinkDefs::CmdDimmerTimer
                                         || linkCommand == QBaseLinkDefs::CmdDmxTimer);
    QCOMPARE(motion->isHandleTempoCmd(), handled);
    QCOMPARE(QBaseLink::isInputHandleTempoCmd(motion), handled);
    // the light sensor answers for the motion input of its module
    QCOMPARE(QBaseLink::isInputHandleTempoCmd(lux), handled);

    // the first detector has no smart timer: it always takes timer commands
    QRuzModule &first = local.make<QRuzModule>(0x18000001, QVersionNumber(3, 0));
    auto *plain = static_cast<QRuzIo *>(first.getIo(0));
    QVERIFY(!plain->isSmartRuz());
    QVERIFY(plain->isHandleTempoCmd());
    // A light sensor without a module has no motion input to ask, and then the answer is yes.
    MyLuxIo &alone = local.make<MyLuxIo>(nullptr, 0);
    QVERIFY(QBaseLink::isInputHandleTempoCmd(&alone));
}

QTEST_GUILESS_MAIN(TestQRuzIo)
#include "tst_qruzio.moc"
