/*
 * Checks links that start from an SMS input: the commands they offer for a given output, the
 * command a new one begins with, and what happens when an end is replaced or the link is copied.
 * Each test builds a GSM module, adds SMS inputs to it and constructs the link straight from its
 * two ends, with null for the first two arguments. Modules and ends are declared before the links
 * that point at them, so C++ destroys the links first. Where a message is expected, a LogCapture
 * has to be alive before the call that logs it.
 */
#include <QtTest>

#include "IoObj/myfanio.h"
#include "IoObj/mytorbasictempoio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qinputio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/mylinkgsmtemperaturezone.h"
#include "LinkObj/qlinkgsm.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qozqmodule.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "myoifchanges.h"

class TestQLinkGsm : public QObject {
    Q_OBJECT
private slots:
    void ioOutputs();
    void fanDependsOnModule();
    void memoWithoutCommands();
    void variableTypeChangeRefreshes();
    void sceneAndGsmOutput();
    void refusedEnds();
    void duplicateKeepsGsmInput();
    void replaceIoNeverTakesInput();
    void temperatureZone();

private:
    using Cmds = QList<QBaseLinkDefs::EnumCommand>;
    // Turns plain numbers into the enum type that getActionList() returns, because QCOMPARE needs
    // the same type on both sides. The comparison is ordered, so the numbers must be listed in the
    // order in which the link offers them.
    static Cmds cmds(std::initializer_list<int> list)
    {
        Cmds out;
        for (int c : list)
            out.append(QBaseLinkDefs::EnumCommand(c));
        return out;
    }
};

namespace {
// 20 sits in the top byte and 1 in the low bits, which gives 0x14000001. The Ozq module further
// down is numbered the same way, with 23 and 2.
constexpr quint32 kGsm = (20u << 24) | 1;
}

void TestQLinkGsm::ioOutputs()
{
    LocalObjects local;
    QGsmModule &gsm = local.make<QGsmModule>(kGsm, QVersionNumber(1));
    QGsmInput *in = MyOifChanges::addSmsInput(&gsm, QStringLiteral("ON"));
    QDmxIo &dmx = local.make<QDmxIo>(&gsm, 0);
    QLinkGsm toDmx(nullptr, nullptr, 0, in, static_cast<QBaseIo *>(&dmx));
    QVERIFY(toDmx.isValid());
    QCOMPARE(toDmx.getLinkType(), 8);
    QCOMPARE(toDmx.getActionList(), cmds({67, 68, 69, 71, 74, 73, 77}));
    // A new link to a DMX output starts with command 0, which is not in the list it offers; the
    // list holds seven commands all the same.
    QCOMPARE(int(toDmx.getAction()), 0);
    QCOMPARE(toDmx.getInputEvent(), 1);
    QCOMPARE(toDmx.ov2_getInputType(), 29);
    QCOMPARE(toDmx.ov2_getOutputType(), 2);

    MyTorBasicTempoIo &tempo = local.make<MyTorBasicTempoIo>(&gsm, 1, 5);
    QLinkGsm toTempo(nullptr, nullptr, 0, in, static_cast<QBaseIo *>(&tempo));
    // The command is already 7 before any refresh; the list is compared only after
    // refreshActionList().
    QCOMPARE(int(toTempo.getAction()), 7);
    toTempo.refreshActionList();
    QCOMPARE(toTempo.getActionList(), cmds({7}));

    QTorIo &relay = local.make<QTorIo>(&gsm, 2);
    QLinkGsm toRelay(nullptr, nullptr, 0, in, static_cast<QBaseIo *>(&relay));
    QCOMPARE(toRelay.getActionList(), cmds({1, 2, 3, 7}));
    // The starting command is not simply the first of the list: here it is 2, while the list
    // begins with 1.
    QCOMPARE(int(toRelay.getAction()), 2);
}

// Both fans are of the same class, have index 0 and share the SMS input, so only the module they
// belong to can make the lists differ. The fan on the Ozq module offers command 3 in addition to
// 5, 16 and 17.
void TestQLinkGsm::fanDependsOnModule()
{
    LocalObjects local;
    QGsmModule &gsm = local.make<QGsmModule>(kGsm, QVersionNumber(1));
    QGsmInput *in = MyOifChanges::addSmsInput(&gsm, QStringLiteral("FAN"));
    QOzqModule &ozq = local.make<QOzqModule>((23u << 24) | 2, QVersionNumber(1));
    MyFanIo &ozqFan = local.make<MyFanIo>(&ozq, 0);
    MyFanIo &otherFan = local.make<MyFanIo>(&gsm, 0);
    QLinkGsm a(nullptr, nullptr, 0, in, static_cast<QBaseIo *>(&ozqFan));
    QLinkGsm b(nullptr, nullptr, 0, in, static_cast<QBaseIo *>(&otherFan));
    QCOMPARE(a.getActionList(), cmds({5, 16, 17, 3}));
    QCOMPARE(int(a.getAction()), 5);
    QCOMPARE(b.getActionList(), cmds({5, 16, 17}));
}

void TestQLinkGsm::memoWithoutCommands()
{
    LocalModule<QGsmModule> gsmHeld(kGsm, QVersionNumber(1));
    QGsmModule &gsm = *gsmHeld;
    QGsmInput *in = MyOifChanges::addSmsInput(&gsm, QStringLiteral("ON"));
    QMemoObj memo(QMemoObj::MemoXw);
    // Installed before the link is built, so that a message logged during construction is caught
    // too.
    LogCapture cap;
    QLinkGsm link(nullptr, nullptr, 0, in, &memo);
    QVERIFY(link.isValid());
    // A memo of this kind has no commands for an SMS, yet the link stays valid: it keeps command 0
    // and the missing default shows up only in the log.
    QVERIFY(link.getActionList().isEmpty());
    QCOMPARE(int(link.getAction()), 0);
    QVERIFY(cap.containsPart(QStringLiteral("default action not handle")));
    QCOMPARE(link.ov2_getOutputType(), 9);

    QMemoObj dmx(QMemoObj::MemoDmx);
    QLinkGsm toDmx(nullptr, nullptr, 0, in, &dmx);
    // The same commands as for a DMX output, less 74. The start differs as well: 71 here, 0 there.
    QCOMPARE(toDmx.getActionList(), cmds({67, 68, 69, 71, 73, 77}));
    QCOMPARE(int(toDmx.getAction()), 71);
}

// The link keeps pointing at the variable, so a later change of the variable's type reaches the
// command list through refreshActionList(). The type is set once before the link is built because
// the first list depends on it.
void TestQLinkGsm::variableTypeChangeRefreshes()
{
    LocalModule<QGsmModule> gsmHeld(kGsm, QVersionNumber(1));
    QGsmModule &gsm = *gsmHeld;
    QGsmInput *in = MyOifChanges::addSmsInput(&gsm, QStringLiteral("ON"));
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setTypeofVariable(0);
    QLinkGsm link(nullptr, nullptr, 0, in, &var);
    QCOMPARE(link.getActionList(), cmds({1, 2, 3, 7}));
    QCOMPARE(int(link.getAction()), 3);
    var.setTypeofVariable(1);
    link.refreshActionList();
    QCOMPARE(link.getActionList(), cmds({16, 17, 5, 15}));
    // The refresh rebuilds the list but leaves the chosen command alone: 3 stays selected although
    // the new list is 16, 17, 5, 15.
    QCOMPARE(int(link.getAction()), 3);
    QCOMPARE(link.ov2_getOutputType(), 20);
}

void TestQLinkGsm::sceneAndGsmOutput()
{
    LocalModule<QGsmModule> gsmHeld(kGsm, QVersionNumber(1));
    QGsmModule &gsm = *gsmHeld;
    QGsmInput *in = MyOifChanges::addSmsInput(&gsm, QStringLiteral("ON"));
    QGsmOutput *out = MyOifChanges::addSmsOutput(&gsm, QStringLiteral("ACK"));
    QLinkGsm toSms(nullptr, nullptr, 0, in, static_cast<QBaseIo *>(out));
    QCOMPARE(toSms.getActionList(), cmds({19}));
    // An SMS output reports the same type number, 29, as an SMS input does.
    QCOMPARE(toSms.ov2_getOutputType(), 29);
    QCOMPARE(toSms.getNodeIcon(false), QStringLiteral(":/Icons/GsmOut"));
}

void TestQLinkGsm::refusedEnds()
{
    LocalObjects local;
    QGsmModule &gsm = local.make<QGsmModule>(kGsm, QVersionNumber(1));
    QInputIo &push = local.make<QInputIo>(&gsm, 0);
    QTorIo &relay = local.make<QTorIo>(&gsm, 1);
    LogCapture cap;
    // A push button is an IO but not a QGsmInput, so the link is built and reports itself invalid
    // instead of failing.
    QLinkGsm fromPush(nullptr, nullptr, 0, &push, static_cast<QBaseIo *>(&relay));
    QVERIFY(!fromPush.isValid());
    // A bare nullptr carries no type; the cast says that the missing output is an IO.
    QLinkGsm noOutput(nullptr, nullptr, 0, MyOifChanges::addSmsInput(&gsm, QStringLiteral("X")), static_cast<QBaseIo *>(nullptr));
    QVERIFY(!noOutput.isValid());
    // The whole log is compared, so nothing else may be logged after the capture starts, not even
    // by the SMS input added in between.
    QCOMPARE(cap.messages(), (QStringList{"Error. Unable to convert QBaseIo to QGsmInput", "Error. Output is null"}));
}

// A copy takes the offered input only if it is a QGsmInput. With the push button it falls back to
// the input of the source link, and with the second SMS input it uses that one. The caller owns
// the copies, hence the scoped pointers.
void TestQLinkGsm::duplicateKeepsGsmInput()
{
    LocalObjects local;
    QGsmModule &gsm = local.make<QGsmModule>(kGsm, QVersionNumber(1));
    QGsmInput *in = MyOifChanges::addSmsInput(&gsm, QStringLiteral("ON"));
    QGsmInput *other = MyOifChanges::addSmsInput(&gsm, QStringLiteral("OFF"));
    QInputIo &push = local.make<QInputIo>(&gsm, 0);
    QTorIo &relay = local.make<QTorIo>(&gsm, 1);
    QLinkGsm link(nullptr, nullptr, 0, in, static_cast<QBaseIo *>(&relay));
    QScopedPointer<QBaseLink> fromPush(link.duplicateLink(&push));
    QCOMPARE(fromPush->getInputIo(), in);
    QCOMPARE(fromPush->getOutputIo(), &relay);
    QScopedPointer<QBaseLink> fromOther(link.duplicateLink(other));
    QCOMPARE(fromOther->getInputIo(), other);
}

void TestQLinkGsm::replaceIoNeverTakesInput()
{
    LocalObjects local;
    QGsmModule &gsm = local.make<QGsmModule>(kGsm, QVersionNumber(1));
    QGsmInput *in = MyOifChanges::addSmsInput(&gsm, QStringLiteral("ON"));
    QGsmInput *other = MyOifChanges::addSmsInput(&gsm, QStringLiteral("OFF"));
    QTorIo &relay = local.make<QTorIo>(&gsm, 1);
    QTorIo &relay2 = local.make<QTorIo>(&gsm, 2);
    QLinkGsm link(nullptr, nullptr, 0, in, static_cast<QBaseIo *>(&relay));
    // Has no effect even though both are SMS inputs; this link class replaces its output only. The
    // temperature zone link below does accept a new input.
    link.replaceIo(in, other);
    QCOMPARE(link.getInputIo(), in);
    link.replaceIo(&relay, &relay2);
    QCOMPARE(link.getOutputIo(), &relay2);
    // an IO of another legacy type is refused, and the warning names both IOs
    QInputIo &push = local.make<QInputIo>(&gsm, 3);
    LogCapture cap;
    link.replaceIo(&relay2, &push);
    QCOMPARE(link.getOutputIo(), &relay2);
    // The expected text is put together from the IOs themselves, old one first, so it does not
    // depend on how they are named by default.
    QVERIFY(cap.contains(QStringLiteral("%1 ( %2 ) does not have the same type as %3 ( %4 )")
                             .arg(relay2.getIoText(false, false, false))
                             .arg(relay2.getOv2Type())
                             .arg(push.getIoText(false, false, false))
                             .arg(push.getOv2Type())));
}

void TestQLinkGsm::temperatureZone()
{
    LocalObjects local;
    QGsmModule &gsm = local.make<QGsmModule>(kGsm, QVersionNumber(1));
    QGsmInput *in = MyOifChanges::addSmsInput(&gsm, QStringLiteral("WARM"));
    QGsmInput *other = MyOifChanges::addSmsInput(&gsm, QStringLiteral("COLD"));
    QInputIo &push = local.make<QInputIo>(&gsm, 0);
    QZoneObj zone;
    MyLinkGsmTemperatureZone link(nullptr, nullptr, 0, in, &zone);
    QVERIFY(link.isValid());
    QCOMPARE(link.getActionList(), cmds({54, 16, 17, 55, 56, 57, 82}));
    QCOMPARE(int(link.getAction()), 54);
    QCOMPARE(link.ov2_getInputType(), 29);
    QCOMPARE(link.getOutputZone(), &zone);
    LogCapture cap;
    // One wrong end is enough for a refusal: other is an SMS input, but push is not, and both are
    // named in the message.
    link.replaceIo(&push, other);
    QVERIFY(cap.contains(QStringLiteral("%1 ( %2 ) or %3 ( %4 ) are not both QGsmInput")
                             .arg(push.getIoText(false, false, false))
                             .arg(push.getOv2Type())
                             .arg(other->getIoText(false, false, false))
                             .arg(other->getOv2Type())));
    link.replaceIo(in, other);
    QCOMPARE(link.getInputIo(), other);
    QScopedPointer<QBaseLink> copy(link.duplicateLink(&push));
    // The fallback is the input the link has now, so the copy gets other, set by replaceIo() just
    // above, and not the input the link was built with.
    QCOMPARE(copy->getInputIo(), other);
    MyLinkGsmTemperatureZone fromPush(nullptr, nullptr, 0, &push, &zone);
    QVERIFY(!fromPush.isValid());
    QVERIFY(cap.contains(QStringLiteral("Error. Unable to convert QBaseIo to QGsmInput")));
}

// Supplies a main() with a QCoreApplication, so no display is needed. The .moc include has to
// follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestQLinkGsm)
#include "tst_qlinkgsm.moc"
