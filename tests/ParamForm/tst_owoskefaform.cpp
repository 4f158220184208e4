/*
 * Runs the OwosKefaForm dialog through its life: the hello at opening, the commissioning that
 * sorts slaves into present, missing and new, the list editor, the O.S. upgrade, and OK or Cancel.
 * DaliBench holds the installation, the DALI module and, when connected, a simulated interface
 * that replays the slave reports a test gives it. A test fills the bench first, then opens the
 * dialog, waits for the hello and clicks; progress is followed through helloStep(), comStep() and
 * the status label. Slave lists change inside the dialog at once, while the module's own list, the
 * links and the missing marks are compared after OK or Cancel. The DaliFrames helpers are checked
 * on their own, and the bad-bus tests repeat whole runs under injected faults.
 */
#include <QtTest>

#include "notsentscene.h"
#include "badbus.h"
#include "enginehold.h"
#include "daliframes.h"
#include "dalislavelists.h"
#include "oiftestaccess.h"
#include "doorwatch.h"
#include "lettinggosite.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "owoskefaform.h"
#include "paramformfixture.h"
#include "simdaliinterface.h"
#include "simshorthellomodule.h"
#include "simswitch.h"
#include "stm32updateflow.h"
#include "whenshown.h"
#include "daliform.h"
#include "myvoiceassistantioconfigform.h"
#include "myvoiceassistantioconfigmodel.h"
#include "ParamObj/myparamglobal.h"

#include "IoObj/qdaliio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qintdalimodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qmemoobj.h"
#include "AmbianceObj/qambgroupobj.h"
#include "LinkObj/mycondition.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTableView>

using E = MyFrameDecEnum;

#include "referencesite.h"

namespace {

// Boxes answered as recorded, and the slave chosen in the replacement list.
class DaliPrompts : public RecordingPrompts
{
public:
    // Answers waiting to be given, used up from the front, one for each question.
    QStringList chosen;
    QString getItem(QWidget *, const QString &, const QString &, const QStringList &items, bool *ok) override
    {
        // The offered names are recorded before anything is answered, so a test can check them
        // even when the question ends as cancelled.
        offered = items;
        *ok = !chosen.isEmpty();
        // ok is set above, before takeFirst() shortens the list; computed afterwards, the last
        // answer would be reported as a cancel. With no answer left the question counts as
        // cancelled and returns an empty text.
        return chosen.isEmpty() ? QString() : chosen.takeFirst();
    }
    // The choices of the latest question; an earlier question's list is overwritten.
    QStringList offered;
};

// A slave record in which only the identity and the type vary. Tests rely on the fixed rest:
// version 2 and 1 is shown as "2,1", the maximum 240 turns up in an adopted slave, and settings
// 0x57 splits into 0x50 and 0x07. The default type 6 makes a new slave an "LED".
DaliFrames::SlaveRecord daliRecord(quint8 shortAddress, quint64 ean, quint32 serial, quint8 type = 6)
{
    DaliFrames::SlaveRecord r;
    r.shortAddress = shortAddress;
    r.eanCode = ean;
    r.serialNumber = serial;
    r.versionMajor = 2;
    r.versionMinor = 1;
    r.deviceType = type;
    r.dimRangeLow = 10;
    r.minValue = 20;
    r.maxValue = 240;
    r.dimRangeHigh = 250;
    r.settings = 0x57;
    return r;
}

// A DALI interface with its slaves, optionally behind the simulated master.
struct DaliBench {
    ParamFormFixture f;
    DaliPrompts prompts;
    QIntDaliModule *module = nullptr;
    SimDaliInterface *sim = nullptr;

    // Offline gives a module without a simulated counterpart or connection; Udp and Secure choose
    // between the fixture's two ways to connect.
    enum Link { Offline, Udp, Secure };
    // The short form most tests use. A bool argument picks this overload and a Link value the one
    // below, since a bool does not convert to the enum.
    bool add(bool connected = true, int version = 3) { return add(connected ? Udp : Offline, version); }
    bool add(Link link, int version = 3)
    {
        module = f.addModule<QIntDaliModule>(QBaseModuleDefs::TypeOwoskefa01, 0x0203, QVersionNumber(version));
        // Offline stops here and leaves sim null. Tests that need another device behind the master
        // add it themselves and connect afterwards; sendReport() and the sim settings are not
        // available to them.
        if (!module || link == Offline)
            return module != nullptr;
        // The simulated interface takes the module's serial and version, so its answers match the
        // module in the installation. It is added before the connection is made, as the dialog
        // talks to it from its constructor on.
        sim = new SimDaliInterface(module->getSerial(), quint8(version));
        f.master().addModule(sim);
        return link == Udp ? f.connect() : f.connectWss();
    }
    QDaliIo *slave(const QString &name, quint8 shortAddress, quint64 ean, quint32 serial)
    {
        // The index is the current length of the list, so slaves are numbered 0, 1, 2 in the order
        // a test creates them. That is also the list order the tests compare with after OK.
        auto *io = QBaseIo::make<QDaliIo>(module, quint8(module->getDaliIoList().size()));
        io->setName(name);
        io->setShortAddress(shortAddress);
        io->setEanCode(ean);
        io->setSerialNumber(serial);
        // Null tells the caller that the module refused the slave, which is why tests verify the
        // pointers they go on to use.
        return MyOifManagerTestAccess::addDaliIo(*module, io) ? io : nullptr;
    }
    // A link from a push button to `io`, as the installation holds it.
    QBaseLink *linkTo(QDaliIo *io)
    {
        // The push button module is created on the first call and used again afterwards. Two calls
        // for one slave thus give two links from the same button, as the replacement test needs.
        if (!keys)
            keys = f.addModule(QBaseModuleDefs::TypeOkew08, 3, QVersionNumber(1));
        QBaseLink *link = keys ? f.oif().CreateNewLinkItem(keys->getIo(0), io) : nullptr;
        // A link the button refuses belongs to nobody yet, so it is deleted here and the caller
        // gets null.
        if (link && !keys->getIo(0)->addLink(link, false)) {
            delete link;
            return nullptr;
        }
        return link;
    }
    QByteArray slaveReport(const DaliFrames::SlaveRecord &r) const
    {
        return DaliFrames::encodeSlave(SimDaliInterface::kModuleType, r);
    }
    // Sends a report to the program as if another module (or this one) had.
    void sendReport(const QByteArray &data, quint32 from = 0)
    {
        MyFrameDec r = sim->report(data);
        if (from) {
            // the same report, another sender
            MyFrameDecEnum::ovHeader h = r.getHeader();
            // Both sender fields are changed together, so the frame does not name the real module
            // in one of them.
            h.txAddress = h.txAbsAddress = from;
            r.setHeader(h);
            // The header was changed after the frame was built, so the frame has to be validated
            // again before it is sent.
            r.validateFrame(true);
        }
        f.master().sendFrame(r);
    }
    QBaseModule *keys = nullptr;
};

QString statusText(const OwosKefaForm &d)
{
    return d.statusLabel()->text();
}

// The two bytes a report starts with, the module type and the sub-command. Tests append the rest,
// a slave count for example.
QByteArray header(quint8 sub)
{
    QByteArray h;
    h.append(char(SimDaliInterface::kModuleType)).append(char(sub));
    return h;
}

QString statusLabelStyle(const OwosKefaForm &d)
{
    return d.statusLabel()->styleSheet();
}

bool waitHello(const OwosKefaForm &d)
{
    // Reports that the hello is over, not that it succeeded: a silent module and a lost link end
    // it as well. Tests look at the commissioning button or the version to tell the cases apart.
    // The 15 seconds are an upper limit, and the wait returns as soon as the step changes.
    return QTest::qWaitFor([&] { return d.helloStep() == OwosKefaForm::HelloEnded; }, 15000);
}

} // namespace

class TestOwosKefaForm : public QObject
{
    Q_OBJECT
private slots:
    void frames();
    void slaveNames_data();
    void slaveNames();
    void slaveRecord();
    void withoutWhatItEdits();
    void emptyModule();
    void tableRowsFollowTheirSlave();
    void hello_data();
    void hello();
    void silentModuleDisablesCommissioning();
    // The rows, and the column "replaced" that the test fetches, come from the shared scene, so a
    // new case is added there.
    void helloEndsOnItsOwnNotSentOnly_data() { NotSentScene::addRows(); }
    void helloEndsOnItsOwnNotSentOnly();
    void strayHelloIgnored();
    void helloLostLinkOnlyDisablesCommissioning();
    void shortHelloKeepsVersion();
    void commissioningReplaceMissingSlave();
    void commissioningAdoptsNewSlaves();
    void secondCommissioningKnowsTheAdoptedSlaves();
    void secondCommissioningSortsTheBusAfresh_data();
    void secondCommissioningSortsTheBusAfresh();
    void voiceNamesOutliveInnerActions_data();
    void voiceNamesOutliveInnerActions();
    void slaveEditedThenCancelMarksTheInstallation();
    void doneTexts_data();
    void doneTexts();
    void endWithoutDoneKeepsSlaves_data();
    void endWithoutDoneKeepsSlaves();
    void strayAndShortReportsIgnored();
    void helloFailureLeavesCommissioning();
    // The faults are shared with the upgrade test below; both fetch them from the column "fault".
    void commissioningUnderABadBus_data() { addBadBusRows(true); }
    void commissioningUnderABadBus();
    void silentModuleWaitsForCancel();
    void unreadableSlaveReportKeepsSlaves();
    void editListDeletesOnlyOnOk();
    void missingMarksWaitForOk();
    void usedSlavesStay();
    void usedSlaveIsKeptTold_data();
    void usedSlaveIsKeptTold();
    void aSlaveTheListEditorDeletesGoesThroughTheDoor_data();
    void aSlaveTheListEditorDeletesGoesThroughTheDoor();
    void editorKeepsSlavesOnce();
    void upgrade_data();
    void upgrade();
    void upgradeSuccessIsNotRed();
    void upgradeUnderABadBus_data() { addBadBusRows(true); }
    void upgradeUnderABadBus();
};

void TestOwosKefaForm::frames()
{
    // The first byte is the module type, 63 or 3f. The two flags follow the sub-command in the
    // order they are passed: false, true gives 00 01 and true, false gives 01 00.
    QCOMPARE(DaliFrames::startData(63, false, true), QByteArray::fromHex("3f810001"));
    QCOMPARE(DaliFrames::startData(63, true, false), QByteArray::fromHex("3f810100"));
    QCOMPARE(DaliFrames::stopData(63), QByteArray::fromHex("3f82"));
    // Both texts are padded with zeros to a fixed width, 12 digits for the EAN code and 8 for the
    // serial number, with capital hex digits. 0xABC thus becomes nine zeros and ABC.
    QCOMPARE(DaliFrames::eanText(0xABC), QStringLiteral("0x000000000ABC"));
    QCOMPARE(DaliFrames::serialText(0x1a2b), QStringLiteral("0x00001A2B"));
}

void TestOwosKefaForm::slaveNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    // The device type picks the prefix and the serial number makes the rest. Types without a
    // prefix of their own, 9 and 255 here, fall back to "DALI".
    QTest::newRow("fluorescent") << 0 << "TL #0x00001A2B";
    QTest::newRow("LED") << 6 << "LED #0x00001A2B";
    QTest::newRow("colour") << 8 << "RGB #0x00001A2B";
    QTest::newRow("other") << 9 << "DALI #0x00001A2B";
    QTest::newRow("unknown") << 255 << "DALI #0x00001A2B";
}

void TestOwosKefaForm::slaveNames()
{
    QFETCH(int, type);
    QTEST(DaliFrames::newSlaveName(quint8(type), 0x1A2B), "name");
}

// Big-endian fields at their places; the levels land in the order the gear
// reports them, the maximum before the minimum.
void TestOwosKefaForm::slaveRecord()
{
    DaliFrames::SlaveRecord r = daliRecord(7, 0x0102030405A6ull, 0xA1B2C3D4, 6);
    // The levels are the wrong way round on purpose, minimum 200 and maximum 100, so that the
    // order in which they are applied makes a difference to the result.
    r.minValue = 200;
    r.maxValue = 100;
    const QByteArray report = DaliFrames::encodeSlave(63, r);
    QCOMPARE(report.size(), DaliFrames::kSlaveReportSize);
    // Eleven bytes after the two header bytes: the short address 07, six bytes of EAN code 01 02
    // 03 04 05 a6 and four of serial number a1 b2 c3 d4. All differ, so a swapped pair would be
    // noticed.
    QCOMPARE(report.mid(2, 11), QByteArray::fromHex("070102030405a6a1b2c3d4"));
    DaliFrames::SlaveRecord back;
    // A report one byte short is refused as a whole; no part of it is taken as a record.
    QVERIFY(!DaliFrames::decodeSlave(report.left(DaliFrames::kSlaveReportSize - 1), &back));
    QVERIFY(DaliFrames::decodeSlave(report, &back));
    QCOMPARE(back.eanCode, r.eanCode);
    QCOMPARE(back.serialNumber, r.serialNumber);
    LocalIo<QDaliIo> ioHeld(nullptr, 0);
    QDaliIo &io = *ioHeld;
    DaliFrames::applyRecord(&io, back);
    QCOMPARE(int(io.getShortAddress()), 7);
    QCOMPARE(io.getVersionText(), QStringLiteral("2,1"));
    // The maximum 100 is applied first and the minimum 200 after it. The later value raises the
    // maximum, so both end at 200. The opposite order would not leave 200 as the maximum.
    QCOMPARE(int(io.getMaxValue()), 200);
    QCOMPARE(int(io.getMinValue()), 200);
    // The high half of 0x57 keeps its place and is read as 0x50, not as 5.
    QCOMPARE(int(io.getHighNibble()), 0x50);
    QCOMPARE(int(io.getLowNibble()), 0x07);
}

void TestOwosKefaForm::withoutWhatItEdits()
{
    DaliBench b;
    QVERIFY(b.add(false));
    {
        // Each dialog in this test lacks one thing: the engine, then the module, then the
        // installation. The constructor must get through each of them with a message, and the
        // messages add up in prompts, hence the indexes 0, 1 and 2.
        OwosKefaForm d(nullptr, b.module, nullptr, &b.f.oif());
        QCOMPARE(b.prompts.shown.value(0), QStringLiteral("Please open a communication port."));
    }
    {
        OwosKefaForm d(nullptr, nullptr, b.f.engine(), &b.f.oif());
        QCOMPARE(b.prompts.shown.value(1), QStringLiteral("No OWOSKEFA01 module found."));
    }
    OwosKefaForm d(nullptr, b.module, b.f.engine(), nullptr);
    QCOMPARE(b.prompts.shown.value(2), QStringLiteral("No OIF file opened."));
    // The dialog is shown after its constructor has already found the installation missing. It
    // must then close by itself once the event loop runs, without a click.
    d.show();
    QTRY_VERIFY_WITH_TIMEOUT(!d.isVisible(), 5000);
}

void TestOwosKefaForm::emptyModule()
{
    DaliBench b;
    QVERIFY(b.add(false));
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QCOMPARE(d.windowTitle(), QStringLiteral("Settings of %1").arg(b.module->getReferenceName()));
    QCOMPARE(statusText(d), QStringLiteral("No DALI Devices. Please Start Commissioning."));
    // An empty slave list starts in red. Later tests depend on this when they check that a text
    // which is no failure takes the red away.
    QCOMPARE(d.statusLabel()->styleSheet(), QStringLiteral("color: red"));
    QCOMPARE(child<QTableWidget>(d, "tableWidgetDali")->rowCount(), 0);
    // Without slaves there is nothing to configure for voice, so no voice page is built;
    // tableRowsFollowTheirSlave checks that one exists as soon as there are slaves.
    QVERIFY(!d.voiceForm());
    child<QLineEdit>(d, "lineEditName")->setText(QStringLiteral("Dali hall"));
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(b.module->getName(), QStringLiteral("Dali hall"));
    QVERIFY(b.module->getDaliIoList().isEmpty());
}

// Sorting by name keeps each row's values with its slave, and "Edit slave"
// reaches the slave named in the row; OK renumbers in list order.
void TestOwosKefaForm::tableRowsFollowTheirSlave()
{
    DaliBench b;
    QVERIFY(b.add(false));
    // zulu is created first and has list index 0, so sorting by name turns the table order against
    // the list order. Code that took a table row for a list index would reach the wrong slave.
    QDaliIo *zulu = b.slave(QStringLiteral("zulu"), 9, 0xABC, 0x1A2B);
    QDaliIo *alpha = b.slave(QStringLiteral("alpha"), 4, 0x123456789ABCull, 0xFFFF0001);
    QVERIFY(zulu && alpha);
    zulu->setDeviceType(6);
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    auto *table = child<QTableWidget>(d, "tableWidgetDali");
    table->sortItems(0);
    const QStringList first = {table->item(0, 0)->text(), table->item(0, 2)->text(), table->item(0, 3)->text(),
                               table->item(0, 5)->text()};
    const QStringList second = {table->item(1, 0)->text(), table->item(1, 1)->text(), table->item(1, 2)->text(),
                                table->item(1, 3)->text(), table->item(1, 5)->text()};
    QCOMPARE(first, (QStringList{"alpha", "0x123456789ABC", "0xFFFF0001", "4"}));
    QCOMPARE(second, (QStringList{"zulu", "6", "0x000000000ABC", "0x00001A2B", "9"}));
    QVERIFY(d.voiceForm());
    QString edited;
    // The slave dialog is modal and cb_editSlave_requested() returns only when it is closed. The
    // timer is therefore armed beforehand and fires inside the modal loop, where it reads the name
    // and rejects the dialog. If no such dialog opens, edited stays empty and the comparison
    // fails.
    QTimer::singleShot(0, [&] {
        if (auto *slave = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            edited = child<QLineEdit>(*slave, "lineEditIoName")->text();
            slave->reject();
        }
    });
    d.cb_editSlave_requested(0);
    QCOMPARE(edited, QStringLiteral("alpha"));
    // An index that is wrong on purpose: only then does the 0 after OK show that the slaves were
    // renumbered.
    zulu->setIoIndex(7);
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    // Sorting the table is a matter of display; the module keeps its slaves in the order they were
    // added.
    QCOMPARE(b.module->getDaliIoList(), (QList<QDaliIo *>{zulu, alpha}));
    QCOMPARE(int(zulu->getIoIndex()), 0);
    QCOMPARE(int(alpha->getIoIndex()), 1);
}

void TestOwosKefaForm::hello_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("version");
    // Only the first number is compared: stored 3.2 and answered 3 count as equal, and the more
    // detailed 3.2 is kept. An answer of 4 differs, so the stored version becomes plain 4 and the
    // label shows both.
    QTest::newRow("first number equal") << "3.2" << 3 << "3.2" << "3.2";
    QTest::newRow("changed") << "3.2" << 4 << "<font color = 'red'>Version changed:</font> 3.2 to 4" << "4";
}

void TestOwosKefaForm::hello()
{
    QFETCH(QString, stored);
    QFETCH(int, answered);
    DaliBench b;
    QVERIFY(b.add(true, answered));
    // The bench gave the module and the simulation the answered version. Only the module is
    // changed here, so the two can disagree.
    b.module->setVersion(QVersionNumber::fromString(stored));
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    // The constructor has already sent the hello, and its answer cannot arrive before the event
    // loop runs.
    QCOMPARE(d.helloStep(), int(OwosKefaForm::HelloWaiting));
    QVERIFY(waitHello(d));
    QTEST(child<QLabel>(d, "labelVersionValue")->text(), "label");
    QTEST(b.module->getVersion().toString(), "version");
    QVERIFY(child<QPushButton>(d, "pushButtonComDali")->isEnabled());
}

// The hello at opening takes the place of another sender's frame to the
// module, told "not sent": the hello is read and the commissioning stays
// offered. The hello's own "not sent" ends it at once, the commissioning off.
void TestOwosKefaForm::helloEndsOnItsOwnNotSentOnly()
{
    QFETCH(NotSentScene::Replaced, replaced);
    DaliBench b;
    QVERIFY(b.add(true, 4));
    QScopedPointer<OwosKefaForm> d;
    // Opening the dialog is handed over as a function because the scene decides when it happens.
    // The scoped pointer outside the lambda keeps the dialog alive after play() has returned.
    const auto open = [&] { d.reset(new OwosKefaForm(nullptr, b.module, b.f.engine(), &b.f.oif())); };
    // Tells the scene when the engine is waiting for the answer to the hello, as opposed to some
    // other frame.
    const auto awaiting = [&] { return b.f.engine()->getAwaitedFrame().getCommand() == E::COREADLOCALADR; };
    QVERIFY(NotSentScene::play(b.f.engine(), b.f.master(), b.module, replaced, open, awaiting).isValid());
    const bool own = replaced == NotSentScene::Replaced::Own;
    // Checked before any further waiting: the hello's own "not sent" must already have ended it,
    // not a timeout later on.
    if (own)
        QCOMPARE(d->helloStep(), int(OwosKefaForm::HelloEnded));
    QVERIFY(waitHello(*d));
    QCOMPARE(child<QPushButton>(*d, "pushButtonComDali")->isEnabled(), !own);
}

void TestOwosKefaForm::silentModuleDisablesCommissioning()
{
    DaliBench b;
    QVERIFY(b.add());
    b.sim->failAt(E::COREADLOCALADR, 1, SimBusModule::Failure::NoAnswer, 10);
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    // The button is available while the hello is still out; it is switched off when the hello ends
    // without an answer.
    QVERIFY(child<QPushButton>(d, "pushButtonComDali")->isEnabled());
    QVERIFY(waitHello(d));
    QVERIFY(!child<QPushButton>(d, "pushButtonComDali")->isEnabled());
}

// A hello from another serial rewrites nothing: the hello runs out.
void TestOwosKefaForm::strayHelloIgnored()
{
    DaliBench b;
    QVERIFY(b.add(false));
    // The neighbour has version 9 and a serial one higher than the module's. Had the dialog taken
    // over its answer, the module's version would read 9 instead of 3.
    auto *neighbour = new SimSwitch(new SimBusModule(b.module->getSerial(), 9), b.module->getSerial() + 1);
    b.f.master().addModule(neighbour);
    QVERIFY(b.f.connect());
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    // Shows that the stray answer was really given. Without this check the test would also pass if
    // nobody had answered at all.
    QVERIFY(neighbour->answered > 0);
    QCOMPARE(b.module->getVersion(), QVersionNumber(3));
    QVERIFY(!child<QPushButton>(d, "pushButtonComDali")->isEnabled());
}

// The master goes away at the hello: the commissioning is disabled as for a
// silent module, and the status keeps what it said.
void TestOwosKefaForm::helloLostLinkOnlyDisablesCommissioning()
{
    DaliBench b;
    QVERIFY(b.add(DaliBench::Secure));
    // Set before the dialog is opened, because the hello is the first frame and leaves from the
    // constructor.
    b.f.master().switches().closeAtFrame = 1;
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    QCOMPARE(statusText(d), QStringLiteral("No DALI Devices. Please Start Commissioning."));
    QVERIFY(!child<QPushButton>(d, "pushButtonComDali")->isEnabled());
    QCOMPARE(b.module->getVersion(), QVersionNumber(3));
}

void TestOwosKefaForm::shortHelloKeepsVersion()
{
    DaliBench b;
    QVERIFY(b.add(false));
    // This module answers with a hello that is too short to carry the version the dialog wants. It
    // replaces the bench's own simulation, so the bench is built offline and connected afterwards.
    b.f.master().addModule(new SimShortHelloModule(b.module->getSerial(), 1, QVersionNumber(3)));
    QVERIFY(b.f.connect());
    const QString label = b.module->getVersionInString();
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    QCOMPARE(b.module->getVersion(), QVersionNumber(3));
    QCOMPARE(child<QLabel>(d, "labelVersionValue")->text(), label);
    // Too short to read is still an answer: the stored version stays, but the module is known to
    // be there and can be commissioned. A silent module loses the button.
    QVERIFY(child<QPushButton>(d, "pushButtonComDali")->isEnabled());
}

// The usual commissioning: one known slave found, one new, one known missing
// that two links use. Replace, then Ok: the links move only with the dialog's OK.
// A replaced slave that is the input of a link of its own keeps it and stays
// in the module as a missing slave.
void TestOwosKefaForm::commissioningReplaceMissingSlave()
{
    // Each pass says whether the dialog is accepted and whether the replaced slave has a link of
    // its own: Cancel, then OK, then OK with such a link.
    const QList<QPair<bool, bool>> passes = {{false, false}, {true, false}, {true, true}};
    for (const auto &pass : passes) {
        const bool accepted = pass.first;
        const bool ownLink = pass.second;
        DaliBench b;
        QVERIFY(b.add());
        QDaliIo *kept = b.slave(QStringLiteral("kept"), 1, 0x111, 0x1001);
        QDaliIo *gone = b.slave(QStringLiteral("gone"), 2, 0x222, 0x2002);
        QBaseLink *first = b.linkTo(gone);
        QBaseLink *second = b.linkTo(gone);
        QVERIFY(kept && gone && first && second);
        ReferenceSite site(&b.f.oif());
        // The slave is also placed on the house layout and on a screen's layout. These are further
        // references that must not be left pointing at a deleted slave, which the check at the end
        // of the pass looks for.
        b.f.oif().getHouseLayout().addObject(gone, 0);
        site.screen->getHouseLayout()->addObject(gone, 0);
        QBaseLink *own = nullptr;
        if (ownLink) {
            // a DALI output's own link goes to a memo: the file holds none to another output
            own = b.f.oif().CreateNewLinkItem(gone, b.f.oif().addMemo(QMemoObj::MemoMixed));
            QVERIFY(own && gone->addLink(own, false));
        }
        // The first record repeats the EAN code and serial of "kept", so it counts as found. The
        // second matches nobody and is new, and "gone" is not reported and so is missing.
        b.sim->slaveReports = {b.slaveReport(daliRecord(1, 0x111, 0x1001)),
                               b.slaveReport(daliRecord(5, 0x555, 0x1A2B))};
        OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
        QVERIFY(waitHello(d));
        QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
        // The editor opens by itself because a known slave is missing; when nothing is missing,
        // commissioning ends without it.
        QTRY_VERIFY_WITH_TIMEOUT(d.isEditorShown(), 15000);
        QCOMPARE(b.sim->starts, (QList<QByteArray>{QByteArray::fromHex("3f810001")}));
        QCOMPARE(statusText(d), QStringLiteral("DALI commissioning done. 2 slave found."));
        QVERIFY(!child<QTabWidget>(d, "tabWidget")->isTabEnabled(1));
        // The editor's lists are numbered 0 for present, 1 for missing and 2 for new slaves.
        QCOMPARE(d.editorList(1)->item(0)->text(), QStringLiteral("gone"));
        QCOMPARE(d.editorList(2)->item(0)->text(), QStringLiteral("LED #0x00001A2B"));
        QDaliIo *fresh = d.slaveLists()->fresh().value(0);
        QVERIFY(fresh);
        // cb_changeItem() asks for the replacement by name, so the answer has to be queued before
        // the call. Row 0 of the missing list is "gone".
        b.prompts.chosen = QStringList{QStringLiteral("LED #0x00001A2B")};
        d.cb_changeItem(0);
        QCOMPARE(b.prompts.offered, QStringList{QStringLiteral("LED #0x00001A2B")});
        QCOMPARE(d.editorList(0)->count(), 2);
        QCOMPARE(d.editorList(1)->count(), 0);
        QTest::mouseClick(d.editorOkButton(), Qt::LeftButton);
        QVERIFY(!d.isEditorShown());
        // The replacement has taken the place of "gone" in the dialog's list, although the module
        // and its links are still unchanged at this point.
        QCOMPARE(d.slaveLists()->slaves(), (QList<QDaliIo *>{kept, fresh}));
        QCOMPARE(child<QTableWidget>(d, "tableWidgetDali")->rowCount(), 2);
        // the uses wait for the dialog's OK
        QCOMPARE(first->getOutputIo(), gone);
        clickButton(d, "buttonBoxOKCancel", accepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QBaseIo *driven = accepted ? static_cast<QBaseIo *>(fresh) : gone;
        // On OK both links drive the new slave. On Cancel they still drive the old one, and the
        // new one does not reach the module.
        QCOMPARE(first->getOutputIo(), driven);
        QCOMPARE(second->getOutputIo(), driven);
        if (ownLink) {
            // The replaced slave has lost its users but is the input of a link itself. Deleting it
            // would take that link along, so it moves to the end of the list and is marked
            // missing.
            QCOMPARE(b.module->getDaliIoList(), (QList<QDaliIo *>{kept, fresh, gone}));
            QVERIFY(gone->isAway());
            QCOMPARE(gone->getLinkList(), QList<QBaseLink *>{own});
        } else {
            QCOMPARE(b.module->getDaliIoList(),
                     accepted ? (QList<QDaliIo *>{kept, fresh}) : (QList<QDaliIo *>{kept, gone}));
        }
        VERIFY_NO_DANGLING_REFERENCES(b.f.oif());
    }
}

void TestOwosKefaForm::commissioningAdoptsNewSlaves()
{
    DaliBench b;
    QVERIFY(b.add());
    QDaliIo *a = b.slave(QStringLiteral("a"), 1, 0x111, 0x1001);
    QDaliIo *c = b.slave(QStringLiteral("c"), 3, 0x333, 0x3003);
    // Five reports for four slaves: the one with serial 9 comes twice and must be adopted once.
    // The known slaves are reported in the reverse of their list order.
    b.sim->slaveReports = {b.slaveReport(daliRecord(3, 0x333, 0x3003)), b.slaveReport(daliRecord(9, 0x999, 0x9)),
                           b.slaveReport(daliRecord(1, 0x111, 0x1001)), b.slaveReport(daliRecord(9, 0x999, 0x9)),
                           b.slaveReport(daliRecord(8, 0x888, 0x8, 0))};
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    child<QCheckBox>(d, "chkUnaddressed")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(d.comStep(), int(OwosKefaForm::ComEnded), 15000);
    QVERIFY(!d.isEditorShown());
    const QList<QDaliIo *> slaves = d.slaveLists()->slaves();
    QCOMPARE(slaves.size(), 4);
    // Known slaves come first, in the order they were reported, followed by the new ones. The new
    // slave with serial 9 was reported before a but still stands behind it.
    QCOMPARE(slaves.mid(0, 2), (QList<QDaliIo *>{c, a}));
    QCOMPARE(slaves.at(2)->getName(), QStringLiteral("LED #0x00000009"));
    QCOMPARE(slaves.at(3)->getName(), QStringLiteral("TL #0x00000008"));
    QCOMPARE(int(slaves.at(3)->getImage(0)), 123);
    // The maximum 240 comes from the report: a known slave takes over the reported values too, not
    // just the new ones.
    QCOMPARE(int(a->getMaxValue()), 240);
    QVERIFY(child<QPushButton>(d, "pushButtonComDali")->isEnabled());
    // The checked box "chkUnaddressed" turns the third byte into 01; left unchecked, the start is
    // 3f810001 as in the other tests.
    QCOMPARE(b.sim->starts.value(0), QByteArray::fromHex("3f810101"));
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(b.module->getDaliIoList(), slaves);
}

// A slave adopted by a first commissioning is found, not missing and new at
// once, when the installer commissions again before OK.
void TestOwosKefaForm::secondCommissioningKnowsTheAdoptedSlaves()
{
    DaliBench b;
    QVERIFY(b.add());
    QDaliIo *a = b.slave(QStringLiteral("a"), 1, 0x111, 0x1001);
    b.sim->slaveReports = {b.slaveReport(daliRecord(1, 0x111, 0x1001)), b.slaveReport(daliRecord(9, 0x999, 0x9))};
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    // The simulation replays the same two reports in both rounds. In the second round the slave
    // with serial 9 is known from the dialog's list alone, as the module does not have it before
    // OK.
    for (bool reset : {true, false}) {
        child<QCheckBox>(d, "chkUnaddressed")->setChecked(reset);
        QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(d.comStep(), int(OwosKefaForm::ComEnded), 15000);
        QVERIFY(!d.isEditorShown());
        QVERIFY(d.slaveLists()->missing().isEmpty());
        QVERIFY(d.slaveLists()->fresh().isEmpty());
        // Adopting the same slave again would give three entries here.
        QCOMPARE(d.slaveLists()->slaves().size(), 2);
        QCOMPARE(d.slaveLists()->slaves().first(), a);
        QCOMPARE(d.slaveLists()->slaves().at(1)->getName(), QStringLiteral("LED #0x00000009"));
    }
    const QList<QDaliIo *> slaves = d.slaveLists()->slaves();
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(b.module->getDaliIoList(), slaves);
}

void TestOwosKefaForm::secondCommissioningSortsTheBusAfresh_data()
{
    QTest::addColumn<int>("shortAddress"); // of the second commissioning's report of slave a
    QTest::addColumn<bool>("cReported");   // whether slave c answers the second one too
    // In the first row slave a answers with short address 7 instead of 1 and c is still there. In
    // the second row a is unchanged and c does not answer any more.
    QTest::newRow("readdressed") << 7 << true;
    QTest::newRow("one slave gone since") << 1 << false;
}

// A second commissioning in the same dialog, short addresses reset: every
// slave reported takes what it reports now, and a slave the first one found
// but the second does not is missing.
void TestOwosKefaForm::secondCommissioningSortsTheBusAfresh()
{
    QFETCH(int, shortAddress);
    QFETCH(bool, cReported);
    DaliBench b;
    QVERIFY(b.add());
    QDaliIo *a = b.slave(QStringLiteral("a"), 1, 0x111, 0x1001);
    QDaliIo *c = b.slave(QStringLiteral("c"), 3, 0x333, 0x3003);
    // Building the bench can mark the installation as modified, so the mark is cleared here; the
    // later check then speaks for the commissioning.
    b.f.oif().setModified(false);
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    child<QCheckBox>(d, "chkUnaddressed")->setChecked(true);
    const auto commission = [&] {
        QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(d.comStep(), int(OwosKefaForm::ComEnded), 15000);
    };
    b.sim->slaveReports = {b.slaveReport(daliRecord(1, 0x111, 0x1001)), b.slaveReport(daliRecord(3, 0x333, 0x3003))};
    commission();
    QVERIFY(!d.isEditorShown());
    // The second round gets a fresh list of reports. Whatever the dialog remembers of c from the
    // first round must not count as found now.
    b.sim->slaveReports = {b.slaveReport(daliRecord(quint8(shortAddress), 0x111, 0x1001))};
    if (cReported)
        b.sim->slaveReports << b.slaveReport(daliRecord(3, 0x333, 0x3003));
    commission();
    // Read from the slave itself before OK: reported values are written at once, unlike the
    // changes to the list.
    QCOMPARE(int(a->getShortAddress()), shortAddress);
    QCOMPARE(d.slaveLists()->present().contains(c), cReported);
    QCOMPARE(d.slaveLists()->missing(), cReported ? QList<QDaliIo *>() : QList<QDaliIo *>{c});
    QCOMPARE(d.isEditorShown(), !cReported);
    // the report reached the installation's slave at once
    QVERIFY(b.f.oif().isModified());
    // The editor is open only in the row where c went missing. Its Ok without a deletion keeps c,
    // so the module ends with a and c in both rows.
    if (d.isEditorShown())
        QTest::mouseClick(d.editorOkButton(), Qt::LeftButton);
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(b.module->getDaliIoList(), (QList<QDaliIo *>{a, c}));
    QCOMPARE(int(b.module->getDaliIoList().first()->getShortAddress()), shortAddress);
}

void TestOwosKefaForm::voiceNamesOutliveInnerActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Edit slave accepted") << "edit slave";
    QTest::newRow("list editor Ok") << "edit list";
    QTest::newRow("commissioning") << "commissioning";
}

// What the installer typed on the "Voice assistant" page is stored at OK,
// whatever inner action rebuilt the page in between.
void TestOwosKefaForm::voiceNamesOutliveInnerActions()
{
    QFETCH(QString, action);
    DaliBench b;
    QVERIFY(b.add());
    QVERIFY(b.f.addModule(QBaseModuleDefs::TypeOjyw02, 1, QVersionNumber(1)));
    b.f.oif().getParamGlobal()->setCloudMode(1);
    QDaliIo *a = b.slave(QStringLiteral("a"), 1, 0x111, 0x1001);
    QDaliIo *c = b.slave(QStringLiteral("c"), 3, 0x333, 0x3003);
    b.sim->slaveReports = {b.slaveReport(daliRecord(1, 0x111, 0x1001)), b.slaveReport(daliRecord(3, 0x333, 0x3003))};
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    QVERIFY(d.voiceForm());
    QAbstractItemModel *rows = child<QTableView>(*d.voiceForm(), "tableView")->model();
    QModelIndex name;
    // The row is looked up by the description of the object, so the test does not depend on the
    // order in which the voice page lists its slaves.
    for (int r = 0; r < rows->rowCount(); ++r)
        if (rows->index(r, MyVoiceAssistantIoConfigModel::ColumnObject).data().toString().startsWith(QLatin1String("a")))
            name = rows->index(r, MyVoiceAssistantIoConfigModel::ColumnName);
    QVERIFY(name.isValid());
    QVERIFY(rows->setData(name, QStringLiteral("Reading lamp")));
    QVERIFY(rows->setData(name.siblingAtColumn(MyVoiceAssistantIoConfigModel::ColumnEnabled), true));
    if (action == "edit slave") {
        // Arranged before the edit is requested, since that call blocks until the slave dialog has
        // been answered.
        whenShown<daliform>(&d, [](daliform *slave) { clickButton(*slave, "buttonBox", QDialogButtonBox::Ok); });
        d.cb_editSlave_requested(0);
    } else if (action == "edit list") {
        // The editor is opened and confirmed without a change, which is enough to have the lists
        // and the page built anew.
        d.cb_createDisplayListLayout_requested();
        QTest::mouseClick(d.editorOkButton(), Qt::LeftButton);
    } else {
        QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(d.comStep(), int(OwosKefaForm::ComEnded), 15000);
        QVERIFY(!d.isEditorShown());
    }
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(a->getParamVoiceControl()->getName(), QStringLiteral("Reading lamp"));
    QVERIFY(a->getParamVoiceControl()->isEnabled());
    // The other slave must not have received the name, which would happen if the typed values were
    // carried over by row and not by slave.
    QVERIFY(c->getParamVoiceControl()->getName().isEmpty());
}

// "Edit slave" writes into the slave at once: the dialog cancelled
// afterwards leaves the new name, and the installation marked modified.
void TestOwosKefaForm::slaveEditedThenCancelMarksTheInstallation()
{
    DaliBench b;
    QVERIFY(b.add());
    QDaliIo *a = b.slave(QStringLiteral("a"), 1, 0x111, 0x1001);
    // a device type already stored: the slave dialog's voice tab has nothing to store
    a->getParamVoiceControl()->setType(
        MyVoiceAssistantIoConfig::getDefaultVoiceType(a->getTypeIo(), a->getTypeModuleOfParent()));
    // Cleared after the preparations, so that only the edit made through the dialog can set the
    // mark again.
    b.f.oif().setModified(false);
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    whenShown<daliform>(&d, [](daliform *slave) {
        child<QLineEdit>(*slave, "lineEditIoName")->setText(QStringLiteral("Hall"));
        clickButton(*slave, "buttonBox", QDialogButtonBox::Ok);
    });
    d.cb_editSlave_requested(0);
    // The table takes over the new name as soon as the slave dialog is accepted.
    QCOMPARE(child<QTableWidget>(d, "tableWidgetDali")->item(0, 0)->text(), QStringLiteral("Hall"));
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Cancel);
    QCOMPARE(a->getName(), QStringLiteral("Hall"));
    QVERIFY(b.f.oif().isModified());
}

void TestOwosKefaForm::doneTexts_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    // The end report may be bare, carry a count, or carry a count followed by error bytes. Without
    // a count the text is in the normal colour, a count of 0 is still a green success, and the bus
    // error in the last row replaces the count text in red.
    QTest::newRow("bare") << QByteArray() << "DALI commissioning done." << "";
    QTest::newRow("count") << QByteArray::fromHex("00") << "DALI commissioning done. 0 slave found."
                           << "color: green";
    QTest::newRow("bus error") << QByteArray::fromHex("000001") << "Error on DALI bus. Is DALI Power Supply connected to bus ?"
                               << "color: red";
}

void TestOwosKefaForm::doneTexts()
{
    QFETCH(QByteArray, tail);
    DaliBench b;
    QVERIFY(b.add());
    // Switches off the simulation's usual end report, so that the tail from the row is sent in its
    // place.
    b.sim->useDefaultDone = false;
    b.sim->doneTail = tail;
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(d.comStep(), int(OwosKefaForm::ComEnded), 15000);
    QTEST(statusText(d), "text");
    // The module has no slaves, so the label was red at opening. The empty style of the bare row
    // therefore also shows that the red was removed.
    QTEST(d.statusLabel()->styleSheet(), "style");
}

// A cancelled commissioning, or one cut short by a short count report,
// keeps the slaves not reported yet: links still use them.
void TestOwosKefaForm::endWithoutDoneKeepsSlaves_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("text");
    // The first row ends with a complete report after the Cancel button, the second with a report
    // that lacks the count byte and no click at all.
    QTest::newRow("cancelled") << true << QByteArray::fromHex("3f8201") << "DALI commissioning aborted";
    QTest::newRow("short count") << false << QByteArray::fromHex("3f82")
                                 << "DALI commissioning failed: the number of slaves found could not be read.";
}

void TestOwosKefaForm::endWithoutDoneKeepsSlaves()
{
    QFETCH(bool, cancel);
    QFETCH(QByteArray, report);
    DaliBench b;
    QVERIFY(b.add());
    QDaliIo *found = b.slave(QStringLiteral("found"), 1, 0x111, 0x1001);
    QDaliIo *later = b.slave(QStringLiteral("later"), 2, 0x222, 0x2002);
    QVERIFY(b.linkTo(later));
    // The simulation sends the slave reports but holds back the end. The commissioning stays open
    // until the test ends it by itself.
    b.sim->holdDone = true;
    b.sim->slaveReports = {b.slaveReport(daliRecord(1, 0x111, 0x1001)), b.slaveReport(daliRecord(4, 0x444, 0x4))};
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
    // The new slave is in the second report, so once it is listed the first one has been handled
    // as well. "later" is still unreported at that moment.
    QTRY_COMPARE_WITH_TIMEOUT(d.slaveLists()->fresh().size(), 1, 15000);
    QVERIFY(d.cancelComButton()->isVisible() || !d.isVisible());
    if (cancel)
        QTest::mouseClick(d.cancelComButton(), Qt::LeftButton);
    // Sent in the cancelled row too: a report that arrives after Cancel must not replace the
    // "aborted" text.
    b.sendReport(report);
    QTRY_COMPARE_WITH_TIMEOUT(d.comStep(), int(OwosKefaForm::ComEnded), 15000);
    // The stop frame travels over the link, so its arrival is waited for. In the other row no stop
    // may have been sent, which the next line checks.
    if (cancel)
        QTRY_COMPARE_WITH_TIMEOUT(b.sim->stops, 1, 5000);
    QCOMPARE(b.sim->stops, cancel ? 1 : 0);
    QTEST(statusText(d), "text");
    QVERIFY(!d.isEditorShown());
    // The new slave is dropped and "later" is not taken for missing, because an incomplete
    // commissioning proves nothing about slaves that were not reported.
    QCOMPARE(d.slaveLists()->slaves(), (QList<QDaliIo *>{found, later}));
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(b.module->getDaliIoList(), (QList<QDaliIo *>{found, later}));
}

void TestOwosKefaForm::strayAndShortReportsIgnored()
{
    DaliBench b;
    QVERIFY(b.add());
    b.sim->holdDone = true;
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
    // Waits until the module has the start, so that the frames below arrive during the
    // commissioning and not before it.
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->starts.size(), 1, 15000);
    const QByteArray full = b.slaveReport(daliRecord(4, 0x444, 0x4));
    // Four frames in a row: a slave report one byte short, a full one from a neighbour, an end
    // report from the neighbour, and last the module's own end report with count 0. Once the last
    // one has ended the commissioning, the three before it have had their chance to do harm.
    b.sendReport(full.left(DaliFrames::kSlaveReportSize - 1));
    b.sendReport(full, b.module->getSerial() + 1);
    b.sendReport(header(0x88), b.module->getSerial() + 1);
    b.sendReport(header(0x88) + QByteArray::fromHex("00"));
    QTRY_COMPARE_WITH_TIMEOUT(d.comStep(), int(OwosKefaForm::ComEnded), 15000);
    // Neither the short report nor the neighbour's slave may have been added, to the new ones or
    // to the final list.
    QVERIFY(d.slaveLists()->fresh().isEmpty());
    QVERIFY(d.slaveLists()->slaves().isEmpty());
}

// The hello runs out while a commissioning waits for its reports: the
// commissioning goes on and ends on its own report.
void TestOwosKefaForm::helloFailureLeavesCommissioning()
{
    DaliBench b;
    QVERIFY(b.add());
    b.sim->failAt(E::COREADLOCALADR, 1, SimBusModule::Failure::NoAnswer, 10);
    b.sim->holdDone = true;
    b.sim->slaveReports = {b.slaveReport(daliRecord(4, 0x444, 0x4))};
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    // Clicked without waiting for the hello, so that both run at the same time.
    QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(d.slaveLists()->fresh().size(), 1, 15000);
    QVERIFY(waitHello(d));
    // The hello has failed by now. Its end must not be mistaken for the end of the commissioning,
    // although both use the same engine.
    QCOMPARE(d.comStep(), int(OwosKefaForm::ComRunning));
    b.sendReport(header(0x88) + QByteArray::fromHex("01"));
    QTRY_COMPARE_WITH_TIMEOUT(d.comStep(), int(OwosKefaForm::ComEnded), 15000);
    QCOMPARE(d.slaveLists()->slaves().size(), 1);
}

// The hello at opening and a commissioning, on a clean link and under each
// fault: the commissioning ends by itself with the clean run's slaves, or
// with a red text that says what failed and the slave list as it was.
void TestOwosKefaForm::commissioningUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    DaliBench b;
    QVERIFY(b.add(DaliBench::Secure));
    QDaliIo *known = b.slave(QStringLiteral("known"), 1, 0x111, 0x1001);
    b.sim->slaveReports = {b.slaveReport(daliRecord(1, 0x111, 0x1001)), b.slaveReport(daliRecord(5, 0x555, 0x1A2B))};
    // the hello is the first bus frame, the start of the commissioning the second
    applyBadBusFault(b.f.master(), fault, 2);
    // Declared before the dialog, so it is destroyed after it and can watch over the engine for
    // the dialog's whole life.
    EngineHold hold(b.f.engine());
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    // The fault is placed at the second frame, so the hello goes through in every row and the
    // commissioning starts from an enabled button.
    QCOMPARE(b.module->getVersion(), QVersionNumber(3));
    auto *start = child<QPushButton>(d, "pushButtonComDali");
    QVERIFY(start->isEnabled());
    QTest::mouseClick(start, Qt::LeftButton);
    if (fault == BadBusFault::OneUnanswered) {
        // the start, lost on its way, goes once and the commissioning has no
        // time limit: it waits for reports, told of no failure, until Cancel
        const QByteArray startData = QByteArray::fromHex("3f810001");
        // The master's own record of received frames is searched, since the lost start does not
        // reach the simulated module and sim->starts stays empty.
        QTRY_VERIFY(std::any_of(b.f.master().receivedFrames().cbegin(), b.f.master().receivedFrames().cend(),
                                [&](const MyFrameDec &f) { return f.getData().endsWith(startData); }));
        QCOMPARE(d.comStep(), int(OwosKefaForm::ComRunning));
        QVERIFY(b.sim->starts.isEmpty());
        QTest::mouseClick(d.cancelComButton(), Qt::LeftButton);
        QCOMPARE(statusText(d), QStringLiteral("DALI commissioning aborted"));
        QCOMPARE(d.slaveLists()->slaves(), QList<QDaliIo *>{known});
        QVERIFY_LET_GO(hold, b.f.master());
        // The helper may return a negative number, which counts here as no repetition; what must
        // not happen is a start written a second time.
        QCOMPARE(qMax(0, framesWrittenAgainOnACleanLink(b.f.master(), fault)), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(d.comStep(), int(OwosKefaForm::ComEnded), 10000);
    QVERIFY_LET_GO(hold, b.f.master());
    const QString text = statusText(d);
    // Leaves one line for each fault in the test log, so the outcomes can be read side by side.
    qInfo().noquote() << "TABLE DALI commissioning |" << QTest::currentDataTag() << "|" << text;
    // the master that goes away takes the start no more
    QCOMPARE(b.sim->starts, fault == BadBusFault::MasterGone ? QList<QByteArray>()
                                                             : QList<QByteArray>{QByteArray::fromHex("3f810001")});
    QCOMPARE(b.sim->stops, 0);
    QVERIFY(!d.isEditorShown());
    const QList<QDaliIo *> slaves = d.slaveLists()->slaves();
    // The text decides which outcome is checked: a success must come with the complete slave list,
    // a failure with the old one. Success is ruled out when the master has gone or the report is
    // short.
    if (text == QLatin1String("DALI commissioning done. 2 slave found.")) {
        QCOMPARE(slaves.size(), 2);
        QCOMPARE(slaves.first(), known);
        QCOMPARE(slaves.at(1)->getName(), QStringLiteral("LED #0x00001A2B"));
        QVERIFY(fault != BadBusFault::MasterGone && fault != BadBusFault::Short);
    } else {
        // Faults that a steady link would not notice have to end in success, so they must not
        // arrive in this branch.
        QVERIFY(!endsAsOnASteadyLink(fault));
        QVERIFY2(text.startsWith(QLatin1String("DALI commissioning failed: ")), qPrintable(text));
        QCOMPARE(statusLabelStyle(d), QStringLiteral("color: red"));
        QCOMPARE(slaves, QList<QDaliIo *>{known});
        if (fault == BadBusFault::MasterGone)
            QCOMPARE(text, QStringLiteral("DALI commissioning failed: the connection to the master was lost."));
    }
    QVERIFY(!d.cancelComButton()->isVisible());
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Cancel);
    // After Cancel the module has the known slave alone, even in the rows where the dialog had
    // already adopted the new one.
    QCOMPARE(b.module->getDaliIoList(), QList<QDaliIo *>{known});
}

// A module that takes the start and never reports: the commissioning has
// no time limit of its own and stays in progress; Cancel ends it at once,
// and the known slaves stay.
void TestOwosKefaForm::silentModuleWaitsForCancel()
{
    DaliBench b;
    QVERIFY(b.add());
    QDaliIo *known = b.slave(QStringLiteral("known"), 1, 0x111, 0x1001);
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    // Set after the hello, which has to succeed first; from here on the master lets the frames go
    // unanswered.
    b.f.master().switches().dropFrames = true;
    QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
    // Holds right after the click, without the event loop: the step changes in the handler of the
    // button.
    QCOMPARE(d.comStep(), int(OwosKefaForm::ComRunning));
    // nothing is left running that would end it before the installer does
    for (const QTimer *timer : d.findChildren<QTimer *>())
        QVERIFY2(!timer->isActive(), qPrintable(QString::number(timer->interval())));
    QTest::mouseClick(d.cancelComButton(), Qt::LeftButton);
    QCOMPARE(d.comStep(), int(OwosKefaForm::ComEnded));
    QCOMPARE(statusText(d), QStringLiteral("DALI commissioning aborted"));
    QCOMPARE(statusLabelStyle(d), QStringLiteral("color: red"));
    const QByteArray stop = QByteArray::fromHex("3f82");
    // The dialog has ended the commissioning already, while the stop frame is still on its way;
    // the retry gives it time to be received.
    QTRY_COMPARE(b.f.master().receivedFrames().last().getData() == stop, true);
    QCOMPARE(d.slaveLists()->slaves(), QList<QDaliIo *>{known});
    QVERIFY(child<QPushButton>(d, "pushButtonComDali")->isEnabled());
}

// A slave whose report cannot be read is not taken for missing: the
// commissioning says so and the editor does not offer to delete it.
void TestOwosKefaForm::unreadableSlaveReportKeepsSlaves()
{
    DaliBench b;
    QVERIFY(b.add());
    QDaliIo *read = b.slave(QStringLiteral("read"), 1, 0x111, 0x1001);
    QDaliIo *unread = b.slave(QStringLiteral("unread"), 2, 0x222, 0x2002);
    // The second report is one byte short and cannot be matched to "unread", although that slave
    // is plainly on the bus.
    b.sim->slaveReports = {b.slaveReport(daliRecord(1, 0x111, 0x1001)),
                           b.slaveReport(daliRecord(2, 0x222, 0x2002)).left(DaliFrames::kSlaveReportSize - 1)};
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(d.comStep(), int(OwosKefaForm::ComEnded), 10000);
    QCOMPARE(statusText(d), QStringLiteral("DALI commissioning failed: 1 slave report(s) could not be read."));
    // With one report unreadable, the slave left over may be the very one that sent it. The editor
    // stays closed and both slaves remain in the list.
    QVERIFY(!d.isEditorShown());
    QCOMPARE(d.slaveLists()->slaves(), (QList<QDaliIo *>{read, unread}));
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(b.module->getDaliIoList(), (QList<QDaliIo *>{read, unread}));
}

void TestOwosKefaForm::editListDeletesOnlyOnOk()
{
    for (const bool accepted : {false, true}) {
        DaliBench b;
        QVERIFY(b.add(false));
        QDaliIo *a = b.slave(QStringLiteral("a"), 1, 0x111, 0x1001);
        QDaliIo *c = b.slave(QStringLiteral("c"), 3, 0x333, 0x3003);
        ReferenceSite site(&b.f.oif());
        b.f.oif().getHouseLayout().addObject(a, 0);
        site.screen->getHouseLayout()->addObject(a, 0);
        // The expected message is put together before the dialog runs, because OK deletes the
        // slave and its name cannot be read afterwards.
        const QString told = QStringLiteral("%1 was also taken off the layout of:\n%2")
                                 .arg(a->getName(), site.screen->getModuleDescription(false, false));
        OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
        d.cb_createDisplayListLayout_requested();
        QVERIFY(d.isEditorShown());
        QCOMPARE(d.editorList(0)->count(), 2);
        d.cb_deleteItemPresent(0);
        QTest::mouseClick(d.editorOkButton(), Qt::LeftButton);
        auto *table = child<QTableWidget>(d, "tableWidgetDali");
        // The table follows the editor's Ok straight away, while the module keeps both slaves
        // until the dialog itself is accepted.
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("c"));
        // Earlier messages are dropped, so the comparison below covers just those shown while
        // closing.
        b.prompts.shown.clear();
        clickButton(d, "buttonBoxOKCancel", accepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QCOMPARE(b.module->getDaliIoList(), accepted ? QList<QDaliIo *>{c} : (QList<QDaliIo *>{a, c}));
        // the screen that lost the slave is named
        QCOMPARE(b.prompts.shown, accepted ? QStringList{told} : QStringList());
        VERIFY_NO_DANGLING_REFERENCES(b.f.oif());
    }
}

// The editor's Ok only decides which slaves are marked missing: the marks
// reach the slaves, and the file, with the dialog's OK, and Cancel keeps them
// as they were.
void TestOwosKefaForm::missingMarksWaitForOk()
{
    for (const bool accepted : {false, true}) {
        DaliBench b;
        QVERIFY(b.add(false));
        QDaliIo *back = b.slave(QStringLiteral("back"), 1, 0x111, 0x1001);
        QDaliIo *other = b.slave(QStringLiteral("other"), 2, 0x222, 0x2002);
        QVERIFY(back && other);
        // One slave starts out marked missing. Opened by hand, the editor still lists it with the
        // present ones, and confirming it there is what lifts the mark.
        back->setAway(true);
        OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
        d.cb_createDisplayListLayout_requested();
        QCOMPARE(d.editorList(0)->count(), 2);
        QTest::mouseClick(d.editorOkButton(), Qt::LeftButton);
        // Still marked after the editor's Ok. OK on the dialog then clears it, and Cancel leaves
        // it set.
        QVERIFY(back->isAway());
        clickButton(d, "buttonBoxOKCancel", accepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QCOMPARE(back->isAway(), !accepted);
        QVERIFY(!other->isAway());
    }
}

// Deleting a slave the installation uses does nothing, in either list; a
// missing slave kept at Ok stays, marked missing.
void TestOwosKefaForm::usedSlavesStay()
{
    DaliBench b;
    QVERIFY(b.add());
    QDaliIo *used = b.slave(QStringLiteral("used"), 1, 0x111, 0x1001);
    QDaliIo *idle = b.slave(QStringLiteral("idle"), 2, 0x222, 0x2002);
    QVERIFY(b.linkTo(used));
    // A single unknown slave is reported, so both known ones land in the missing list, in their
    // list order, and the new list has one entry.
    b.sim->slaveReports = {b.slaveReport(daliRecord(5, 0x555, 0x5))};
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(d.isEditorShown(), 15000);
    QCOMPARE(d.editorList(1)->count(), 2);
    // Row 0 is "used", which a link drives, so the deletion is refused and the count stays at 2.
    // The new slave has no users and can be removed below.
    d.cb_deleteItemAway(0);
    QCOMPARE(d.editorList(1)->count(), 2);
    d.cb_deleteNewItem(0);
    QCOMPARE(d.editorList(2)->count(), 0);
    QTest::mouseClick(d.editorOkButton(), Qt::LeftButton);
    // "idle" was not deleted by anyone. Missing slaves that are left in the editor are kept,
    // whether something uses them or not.
    QCOMPARE(d.slaveLists()->slaves(), (QList<QDaliIo *>{used, idle}));
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(b.module->getDaliIoList(), (QList<QDaliIo *>{used, idle}));
    QVERIFY(used->isAway());
    QVERIFY(idle->isAway());
}

void TestOwosKefaForm::usedSlaveIsKeptTold_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("holder");   // the start of the line that names the user
    // A link that drives the slave and one that only tests it in a condition are both named by the
    // link's number and its owner.
    QTest::newRow("link") << "link" << "link 0 of ";
    QTest::newRow("condition") << "condition" << "link 0 of ";
    QTest::newRow("group") << "group" << "memo \"Hall\"";
    QTest::newRow("atmosphere") << "atmosphere" << "scene group \"Evening\"";
    QTest::newRow("follower") << "follower" << "Module OKUJ01";
    QTest::newRow("LCD tile") << "LCD tile" << "Module OHOVIZ01";
}

// A slave the installation uses stays when the editor deletes it, and the
// installer reads what uses it, whichever use it is.
void TestOwosKefaForm::usedSlaveIsKeptTold()
{
    QFETCH(QString, use);
    QFETCH(QString, holder);
    DaliBench b;
    QVERIFY(b.add(false));
    QDaliIo *used = b.slave(QStringLiteral("Desk"), 1, 0x111, 0x1001);
    QVERIFY(used);
    MyOifManager &oif = b.f.oif();
    if (use == "link") {
        QVERIFY(b.linkTo(used));
    } else if (use == "condition") {
        QBaseModule *relays = b.f.addModule(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0));
        QBaseModule *keys = b.f.addModule(QBaseModuleDefs::TypeOkew08, 4, QVersionNumber(1));
        QVERIFY(relays && keys);
        // The link runs between two other modules. The slave appears in its condition alone, so a
        // search through link outputs would not find this use.
        QBaseLink *link = oif.CreateNewLinkItem(keys->getIo(0), relays->getIo(0));
        QVERIFY(link && keys->getIo(0)->addLink(link, false));
        link->addCondition(MyCondition(used));
    } else if (use == "group") {
        QMemoObj *memo = oif.addMemo(QMemoObj::MemoMixed);
        memo->setName(QStringLiteral("Hall"));
        QVERIFY(memo->addIo(used));
    } else if (use == "atmosphere") {
        auto *group = new QAmbGroupObj;
        group->setName(QStringLiteral("Evening"));
        oif.appendAmbGroup(group);
        group->addIo(used);
    } else if (use == "follower") {
        QBaseModule *relays = b.f.addModule(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0));
        QVERIFY(relays && relays->getIo(0)->setFollowedIo(used));
    } else {
        auto *lcd = b.f.addModule<QHovizModule>(QBaseModuleDefs::TypeOhoviz01, 0x38, QVersionNumber(2, 0));
        // The cast gives null if the IO at this index is of another kind, and the check on tile
        // then stops the row before it is used.
        auto *tile = lcd ? dynamic_cast<QHovizOutIo *>(lcd->getIo(QHovizModule::kFirstOutputIndex)) : nullptr;
        QVERIFY(tile);
        tile->setHovizOutType(QHovizOutIo::OutAnyIo7);
        tile->setLinkedIo(used);
    }
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &oif);
    d.cb_createDisplayListLayout_requested();
    QVERIFY(d.isEditorShown());
    QCOMPARE(d.editorList(0)->count(), 1);
    // The refusal comes at the delete itself, with exactly one message, and not later when the
    // dialog is accepted.
    d.cb_deleteItemPresent(0);
    QCOMPARE(d.editorList(0)->count(), 1);
    QCOMPARE(b.prompts.shown.size(), 1);
    const QString told = b.prompts.shown.first();
    // The column holds just the beginning of the line that names the user, so the message is
    // compared at its start and its end and the middle is left open.
    QVERIFY2(told.startsWith(QStringLiteral("Desk is used by:\n") + holder) &&
                 told.endsWith(QStringLiteral("\nPlease remove these uses first")),
             qPrintable(told));
    QTest::mouseClick(d.editorOkButton(), Qt::LeftButton);
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(b.module->getDaliIoList(), QList<QDaliIo *>{used});
    VERIFY_NO_DANGLING_REFERENCES(oif);
}

namespace {

// The reference site and the IOs modules let go alone, in a dialog's
// installation: the DALI interface's slaves each with a user of its own.
struct LettingGoBench {
    // The order of these members matters: site is built from the installation in f, and free is
    // built from site. Members are initialised in the order they are declared.
    ParamFormFixture f;
    DaliPrompts prompts;
    ReferenceSite site{&f.oif()};
    LettingGoSite free{site};
    // The let-go site holds IOs of several modules; only the slaves whose parent is its DALI
    // interface are of use here. Their order follows free.ios, which the row numbers rely on.
    QList<QDaliIo *> slaves() const
    {
        QList<QDaliIo *> out;
        for (QBaseIo *io : free.ios)
            if (auto *slave = dynamic_cast<QDaliIo *>(io); slave && io->getParentModule() == free.dali)
                out << slave;
        return out;
    }
};

} // namespace

// Rows: every slave of the let-go site's DALI interface, each named by one
// user, deleted in the list editor and the dialog closed with OK. Nothing
// leaves round the installation's changes: a slave its user keeps stays and
// the installer reads the user; one that goes, goes through the changes.
// Then the reference check, a save and a reopen.
void TestOwosKefaForm::aSlaveTheListEditorDeletesGoesThroughTheDoor_data()
{
    QTest::addColumn<int>("index");
    // This bench serves only to name the rows. The test builds its own and finds the slave again
    // by index, so both builds must list the slaves in the same order.
    LettingGoBench b;
    QVERIFY(b.site.complete() && b.free.complete());
    const QList<QDaliIo *> slaves = b.slaves();
    // An empty list would produce no rows and nothing would be tested, so it is treated as a
    // failure here.
    QVERIFY(!slaves.isEmpty());
    for (int i = 0; i < slaves.size(); ++i)
        QTest::newRow(qPrintable(slaves.at(i)->getName())) << i;
}

void TestOwosKefaForm::aSlaveTheListEditorDeletesGoesThroughTheDoor()
{
    QFETCH(int, index);
    LettingGoBench b;
    QVERIFY(b.site.complete() && b.free.complete());
    QDaliIo *slave = b.slaves().value(index);
    QVERIFY(slave);
    // Name, screens and users are collected before the dialog opens. The slave may be deleted by
    // it, and after that the pointer must not be followed.
    const QString name = slave->getName();
    MyOifManager &oif = b.f.oif();
    const QStringList showing = MyOifManager::descriptionsOf(oif.screensShowing(slave));
    const QStringList users = DoorWatch::holdersOf(oif, slave);
    // The watch starts after the site is complete, so it records only what the dialog does.
    DoorWatch watch(oif);
    {
        OwosKefaForm d(nullptr, b.free.dali, b.f.engine(), &oif);
        d.cb_createDisplayListLayout_requested();
        QVERIFY(d.isEditorShown());
        // The row in the editor's first list is the slave's place in present(), which need not be
        // the index the test row carries.
        const int row = d.slaveLists()->present().indexOf(slave);
        QVERIFY(row >= 0);
        d.cb_deleteItemPresent(row);
        QTest::mouseClick(d.editorOkButton(), Qt::LeftButton);
        clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    }
    QVERIFY2(watch.goneRound().isEmpty(), qPrintable(watch.goneRound().join(", ") + " freed round the installation's changes"));
    const QString told = b.prompts.shown.join('\n');
    // The address is compared as a number with those the installation still holds. That tells
    // whether the slave survived without touching an object that may be gone.
    if (DoorWatch::Held(oif).ios.contains(quintptr(slave))) {
        QVERIFY2(told.contains(name), qPrintable(QStringLiteral("%1 kept, untold: ").arg(name) + told));
        // A slave may stay only because something uses it, and each of those users must appear in
        // the message.
        QVERIFY(!users.isEmpty());
        for (const QString &user : users + watch.refusing(slave))
            QVERIFY2(told.contains(user), qPrintable(user + QStringLiteral(" unnamed in: ") + told));
    } else {
        // The slave is gone: the removal must have passed through the installation's own changes,
        // and each screen that showed it must be named to the installer.
        QVERIFY2(watch.changed(quintptr(slave)), qPrintable(name + " went, not through the installation's changes"));
        for (const QString &screen : showing)
            QVERIFY2(told.contains(name) && told.contains(screen),
                     qPrintable(QStringLiteral("%1 taken off %2 untold: ").arg(name, screen) + told));
    }
    VERIFY_NO_DANGLING_REFERENCES(oif);
    QStringList problems;
    MyOifManager back;
    // The installation is written and read into a second manager, so a reference that is broken
    // only in the saved form is found too.
    QVERIFY2(reopenOif(oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
    VERIFY_NO_DANGLING_REFERENCES(back);
}

// Adopted new slaves and kept missing ones are not offered again, so no list
// action puts a slave twice into the slave list; one editor at a time.
void TestOwosKefaForm::editorKeepsSlavesOnce()
{
    DaliBench b;
    QVERIFY(b.add());
    QDaliIo *away = b.slave(QStringLiteral("away"), 2, 0x222, 0x2002);
    b.sim->slaveReports = {b.slaveReport(daliRecord(5, 0x555, 0x5))};
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    QTest::mouseClick(child<QPushButton>(d, "pushButtonComDali"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(d.isEditorShown(), 15000);
    // Moves the reported slave over to the present ones, while "away" stays in the missing list
    // and is kept at Ok.
    d.cb_addAllNewItems();
    QTest::mouseClick(d.editorOkButton(), Qt::LeftButton);
    QCOMPARE(d.slaveLists()->slaves().size(), 2);
    d.cb_createDisplayListLayout_requested();
    // Commissioning is blocked while the editor is open, since both work on the same slave lists.
    QVERIFY(!child<QPushButton>(d, "pushButtonComDali")->isEnabled());
    // A second request while the editor is still open must not leave two of them.
    d.cb_createDisplayListLayout_requested();
    // Widgets given up with deleteLater() are still children until their deletion is handled. It
    // is forced here, so the count of three list widgets stands for a single editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(d.findChildren<QListWidget *>().size(), 3);
    QCOMPARE(d.editorList(0)->count() + d.editorList(1)->count() + d.editorList(2)->count(), 2);
    // There is nothing new left to add. Offering the adopted slave again would put it into the
    // list a second time and make three.
    d.cb_addAllNewItems();
    QTest::mouseClick(d.editorOkButton(), Qt::LeftButton);
    const QList<QDaliIo *> slaves = d.slaveLists()->slaves();
    QCOMPARE(slaves.size(), 2);
    QCOMPARE(slaves.last(), away);
    QVERIFY(slaves.first() != away);
}

// An upgrade stopped by the user, and one whose file cannot be read: both
// end as failed, so OK closes the dialog again.
void TestOwosKefaForm::upgrade_data()
{
    QTest::addColumn<bool>("fileReadable");
    QTest::newRow("stopped") << true;
    QTest::newRow("unreadable file") << false;
}

void TestOwosKefaForm::upgrade()
{
    QFETCH(bool, fileReadable);
    DaliBench b;
    QVERIFY(b.add(true, 5));
    // The file name starts with the module's reference name and carries version 6. The module has
    // version 5, which is why the dialog calls it old.
    const QString name = QStringLiteral("%1-OS-STM32-v6-x.bin").arg(b.module->getReferenceName());
    // Forty times the engine's buffer length and 256 bytes more: enough blocks that the upload is
    // still running when OK and the stop are tried. The content does not matter.
    QVERIFY(writeFirmware(name, QByteArray(256 + 40 * b.f.engine()->getBufLen(), '\x44')));
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    QCOMPARE(child<QLabel>(d, "labelUptoDate")->text(), QStringLiteral("<font color = 'red'>Old version</font>"));
    // Removed only after the dialog has found it, so the upgrade is offered and then fails when
    // the file is to be read.
    if (!fileReadable)
        QVERIFY(QFile::remove(QIniSettings::getFirmwarePath() + QLatin1Char('/') + name));
    // the commissioning's red goes with the upgrade's first text
    QCOMPARE(d.statusLabel()->styleSheet(), QStringLiteral("color: red"));
    child<QPushButton>(d, "pushButtonUpdate")->click();
    if (fileReadable) {
        QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
        QCOMPARE(statusText(d), QStringLiteral("Upgrading O.S."));
        QCOMPARE(d.statusLabel()->styleSheet(), QString());
        // OK is refused during the upload: the message appears and the dialog stays open. The same
        // button closes it at the end of the test.
        clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
        QCOMPARE(b.prompts.shown, QStringList{QStringLiteral("Upgrading O.S. Please wait...")});
        d.cb_stopSendOsButton(true);
    }
    QTRY_COMPARE_WITH_TIMEOUT(d.updateFlow()->step(), int(Stm32UpdateFlow::Idle), 30000);
    // a failure is red in this dialog, also one the file stopped at once
    QCOMPARE(statusText(d), QStringLiteral("Error while upgrading version."));
    QCOMPARE(d.statusLabel()->styleSheet(), QStringLiteral("color: red"));
    clickButton(d, "buttonBoxOKCancel", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// An upgrade that succeeds says so in the normal colour, after a red text.
void TestOwosKefaForm::upgradeSuccessIsNotRed()
{
    DaliBench b;
    QVERIFY(b.add(true, 5));
    QVERIFY(writeFirmware(QStringLiteral("%1-OS-STM32-v6-x.bin").arg(b.module->getReferenceName()),
                          QByteArray(256 + 40 * b.f.engine()->getBufLen(), '\x44')));
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    child<QPushButton>(d, "pushButtonUpdate")->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    // the engine ends the first upload with a failure, the second with success
    d.stm32UpdateTaskManager(MyTreatComPc::TaskError);
    QCOMPARE(d.statusLabel()->styleSheet(), QStringLiteral("color: red"));
    // A failed upgrade can be started again at once from the same button; the step goes back to
    // Uploading.
    child<QPushButton>(d, "pushButtonUpdate")->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    d.stm32UpdateTaskManager(MyTreatComPc::TaskOk);
    QCOMPARE(statusText(d), QStringLiteral("Version upgraded successfully."));
    QCOMPARE(d.statusLabel()->styleSheet(), QString());
    // The result was only pretended, so the flow is stopped by hand before the dialog and the
    // bench are destroyed.
    d.updateFlow()->stop();
}

// The O.S. upgrade and the hello after it, on a clean link and under each
// fault: the module runs the new version and the dialog says so, or the
// dialog says the upgrade failed in red.
void TestOwosKefaForm::upgradeUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    DaliBench b;
    QVERIFY(b.add(DaliBench::Secure, 5));
    // Once programmed, the simulated module reports version 6. The hello after the upgrade can
    // then confirm the new version.
    b.sim->setVersionAfterProgram(6);
    // A much shorter file than in the stopped upgrade, as this one has to run to its end under
    // each fault. The 40 bytes more than whole buffers make the last block a partial one.
    QVERIFY(writeFirmware(QStringLiteral("%1-OS-STM32-v6-x.bin").arg(b.module->getReferenceName()),
                              QByteArray(256 + 2 * b.f.engine()->getBufLen() + 40, '\x44')));
    EngineHold hold(b.f.engine());
    OwosKefaForm d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitHello(d));
    // The count starts again after the hello at opening, so the fault hits the third frame of the
    // upgrade and not one before it.
    b.f.master().restartFaultCount();
    applyBadBusFault(b.f.master(), fault, 3);
    child<QPushButton>(d, "pushButtonUpdate")->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    QTRY_COMPARE_WITH_TIMEOUT(d.updateFlow()->step(), int(Stm32UpdateFlow::Idle), 60000);
    // The flow being idle does not mean the hello that follows is over, and the version compared
    // below comes from that hello.
    QVERIFY(waitHello(d));
    QVERIFY_LET_GO(hold, b.f.master());
    const QString text = statusText(d);
    qInfo().noquote() << "TABLE DALI interface upgrade |" << QTest::currentDataTag() << "|" << text << "|"
                      << b.module->getVersion();
    // A success text must go with version 6 stored in the module. The failure branch leaves the
    // version open, because the link can fail before or after the module was programmed.
    if (text == QLatin1String("Version upgraded successfully.")) {
        QCOMPARE(d.statusLabel()->styleSheet(), QString());
        QCOMPARE(b.module->getVersion(), QVersionNumber(6));
    } else {
        QVERIFY(!endsAsOnASteadyLink(fault));
        QCOMPARE(text, QStringLiteral("Error while upgrading version."));
        QCOMPARE(d.statusLabel()->styleSheet(), QStringLiteral("color: red"));
    }
}

QTEST_MAIN(TestOwosKefaForm)
#include "tst_owoskefaform.moc"
