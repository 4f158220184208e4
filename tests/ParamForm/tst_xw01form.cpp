/*
 * Drives the xw01_form settings dialog of a module's output through Qt Test, with stored data
 * alone or with a simulated master and module answering. Each test sets up a LightBusBench, builds
 * the dialog on the bench's output and engine, and compares the labels, the stored values and the
 * requests the simulator received. On a connected bench the constructor itself starts the read,
 * first the hello and then the operating time, so the simulator's values and the faults meant for
 * that read must be set before the dialog is built. The read then runs on the event loop, and the
 * tests wait for readStep() to return to ReadIdle before they look at its results.
 */
#include <QtTest>

#include "badbus.h"
#include "enginehold.h"
#include "notsentscene.h"
#include "paramformfixture.h"
#include "simoutputmodule.h"
#include "stm32updateflow.h"
#include "xw01form.h"

#include "IoObj/qbaseio.h"
#include "ParamObj/qparamdimmer.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using E = MyFrameDecEnum;

namespace {

// An OXW01 in the installation, optionally behind the simulated master.
struct LightBusBench {
    ParamFormFixture f;
    QBaseModule *module = nullptr;
    SimOutputModule *sim = nullptr;

    // `stored` is the version the installation holds and `answered` the one the simulated module
    // replies with. With a negative `answered`, as in add(5), there is no simulator and no
    // connection: sim stays null and the result says whether the module was created. `answered` is
    // narrowed to quint8, so it must stay within 0 to 255.
    bool add(int stored, int answered = -1, bool secure = false)
    {
        module = f.addModule(QBaseModuleDefs::TypeOxwn500, 0x0701, QVersionNumber(stored));
        if (!module || answered < 0)
            return module != nullptr;
        sim = new SimOutputModule(module->getSerial(), quint8(answered));
        f.master().addModule(sim);
        return secure ? f.connectWss() : f.connect();
    }
    QBaseIo *output() const { return module->getIo(0); }
    // Null when the output's parameter is not a dimmer. Like output(), it needs an add() that
    // succeeded, since module is dereferenced unchecked.
    QParamDimmer *param() const { return dynamic_cast<QParamDimmer *>(output()->getParam()); }
};

QString text(const QDialog &d, const char *label)
{
    return child<QLabel>(d, label)->text();
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data. Each run builds its
// own bench, so no module, engine or simulator state passes from one row to the next.
class TestXw01Form : public QObject
{
    Q_OBJECT
private slots:
    void readAtOpening_data();
    void readAtOpening();
    void notConnectedSendsNothing();
    void silentModuleEndsTheRead();
    void notSentEndsTheReadForItsOwnRequestOnly_data() { NotSentScene::addHelloAndTimeRows(); }
    void notSentEndsTheReadForItsOwnRequestOnly();
    void readAtOpeningUnderABadBus_data() { addBadBusRows(true); }
    void readAtOpeningUnderABadBus();
    void settingsWrittenOnlyOnOk();
    void valuesBeyondTheBoxesKeptUntilEdited_data();
    void valuesBeyondTheBoxesKeptUntilEdited();
    void upgradeReadsTheModuleAgain();
    void upgradeUnderABadBus_data() { addBadBusRows(true); }
    void upgradeUnderABadBus();
};

void TestXw01Form::readAtOpening_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("answered");
    QTest::addColumn<quint32>("minutes");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("time");
    // 1441 minutes is one day of 1440 plus one minute, hence "1 days 00:01:00".
    QTest::newRow("same version") << 5 << 5 << 1441u << "5" << "1 days 00:01:00";
    // The label names both versions, 4 and 5, while the module object takes the answered one, 5.
    QTest::newRow("version changed") << 4 << 5 << 0u
                                     << "<font color = 'red'>Version changed:</font> 4 to 5" << "0 days 00:00:00";
}

void TestXw01Form::readAtOpening()
{
    QFETCH(int, stored);
    QFETCH(int, answered);
    QFETCH(quint32, minutes);
    LightBusBench b;
    QVERIFY(b.add(stored, answered));
    // The dialog must show the first of the two values. Were the second one shown, 99 minutes
    // would read "0 days 01:39:00" and the comparison would fail.
    b.sim->setOperatingMinutes({minutes, 99});
    xw01_form d(nullptr, b.output(), b.f.engine());
    QCOMPARE(d.windowTitle(), QStringLiteral("Settings of %1").arg(b.module->getReferenceName()));
    QTRY_COMPARE_WITH_TIMEOUT(d.readStep(), int(xw01_form::ReadIdle), 15000);
    QTEST(text(d, "labelVersionValue"), "version");
    QTEST(text(d, "labelDuree_1"), "time");
    QCOMPARE(b.module->getVersion(), QVersionNumber(answered));
    QCOMPARE(b.sim->requestsOf(E::COTIMEOUTPUT).size(), 1);
}

void TestXw01Form::notConnectedSendsNothing()
{
    LightBusBench b;
    QVERIFY(b.add(5));
    xw01_form d(nullptr, b.output(), b.f.engine());
    auto *update = child<QPushButton>(d, "pushButtonUpdate");
    QVERIFY(!update->isEnabled());
    QCOMPARE(update->text(), QStringLiteral("Update"));
    QCOMPARE(text(d, "labelStmVersion"), QStringLiteral("No master connected"));
    // Compared at once, without waiting: with no connection the constructor must not have started
    // a read.
    QCOMPARE(d.readStep(), int(xw01_form::ReadIdle));
}

// A module that never answers: the engine's send error ends the read, so a
// later upload's end does not drive it.
void TestXw01Form::silentModuleEndsTheRead()
{
    LightBusBench b;
    QVERIFY(b.add(5, 5));
    // The silenced command is the read's first step, so the operating time, its second step, must
    // never be asked. The last check of this test proves that.
    b.sim->setSilent(E::COREADLOCALADR);
    xw01_form d(nullptr, b.output(), b.f.engine());
    QCOMPARE(d.readStep(), int(xw01_form::ReadHello));
    // No answer ends this read, so the wait must cover the engine's own giving up; it is twice the
    // 15 seconds allowed to an answered read.
    QTRY_COMPARE_WITH_TIMEOUT(d.readStep(), int(xw01_form::ReadIdle), 30000);
    QCOMPARE(text(d, "labelDuree_1"), QStringLiteral("-"));
    QVERIFY(b.sim->requestsOf(E::COTIMEOUTPUT).isEmpty());
}

// The read at opening takes the place of another sender's frame to the
// module, told "not sent": the read goes on to its end. A request of the
// read's own told "not sent" ends it at once, the time left as "-".
void TestXw01Form::notSentEndsTheReadForItsOwnRequestOnly()
{
    QFETCH(NotSentScene::Replaced, replaced);
    QFETCH(int, awaited);
    LightBusBench b;
    QVERIFY(b.add(5, 5));
    b.sim->setOperatingMinutes({1441, 99});
    // Left empty here because the dialog has to open at a moment the scene chooses; play() is
    // handed `open` for that, and the pointer is dereferenced only afterwards.
    QScopedPointer<xw01_form> d;
    const auto open = [&] { d.reset(new xw01_form(nullptr, b.output(), b.f.engine())); };
    const auto awaiting = [&] { return b.f.engine()->getAwaitedFrame().getCommand() == awaited; };
    QVERIFY(NotSentScene::play(b.f.engine(), b.f.master(), b.module, replaced, open, awaiting).isValid());
    const bool own = replaced == NotSentScene::Replaced::Own;
    // When the read's own request was replaced, the read must be over by the time play() returns,
    // with no further event processing. In the other case it may still be running and gets up to
    // 15 seconds.
    if (own)
        QCOMPARE(d->readStep(), int(xw01_form::ReadIdle));
    QTRY_COMPARE_WITH_TIMEOUT(d->readStep(), int(xw01_form::ReadIdle), 15000);
    QCOMPARE(text(*d, "labelDuree_1"), own ? QStringLiteral("-") : QStringLiteral("1 days 00:01:00"));
}

// The hello and the operating time at opening, on a clean link and under
// each fault: the labels show what the module answered, or keep what they
// had; a link that goes away is said.
void TestXw01Form::readAtOpeningUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    RecordingPrompts prompts;
    LightBusBench b;
    QVERIFY(b.add(5, 5, true));
    b.sim->setOperatingMinutes({1441, 99});
    // the hello is the first bus frame, the operating time the second
    applyBadBusFault(b.f.master(), fault, 2);
    EngineHold hold(b.f.engine());
    // The fault is armed after the connection is made, so it does not hit the connecting, and
    // before this line, which sends the hello.
    xw01_form d(nullptr, b.output(), b.f.engine());
    QTRY_COMPARE_WITH_TIMEOUT(d.readStep(), int(xw01_form::ReadIdle), 20000);
    QVERIFY_LET_GO(hold, b.f.master());
    const QString time = text(d, "labelDuree_1");
    const QString status = d.updateFlow()->statusLabel()->text();
    qInfo().noquote() << "TABLE OXW01 read at opening |" << QTest::currentDataTag() << "|" << time << "|" << status
                      << "|" << prompts.shown.join(" / ");
    // The stored and the answered version are both 5, so these two checks hold whether or not the
    // hello got through.
    QCOMPARE(b.module->getVersion(), QVersionNumber(5));
    QCOMPARE(text(d, "labelVersionValue"), QStringLiteral("5"));
    QVERIFY(prompts.shown.isEmpty());
    // Two endings are accepted: the right time, or "-" for a fault that is not expected to end as
    // a steady link does. Any other text fails.
    if (time != QLatin1String("-"))
        QCOMPARE(time, QStringLiteral("1 days 00:01:00"));
    else
        QVERIFY(!endsAsOnASteadyLink(fault));
    if (fault == BadBusFault::MasterGone)
        QCOMPARE(status, QStringLiteral("The connection to the master was lost while reading the module."));
    // Whatever the fault, an operating time request that reaches the module must still carry its
    // two data bytes.
    for (const QByteArray &request : b.sim->requestsOf(E::COTIMEOUTPUT))
        QCOMPARE(request.size(), 2);
}

void TestXw01Form::settingsWrittenOnlyOnOk()
{
    LightBusBench b;
    QVERIFY(b.add(5));
    QVERIFY(b.param());
    b.param()->setValMin(10);
    b.output()->setConso(60);
    const QString name = b.output()->getName();
    // The same edits are made in a dialog that is cancelled and in one that is accepted, so the
    // button alone accounts for the different outcome.
    const auto edit = [](QDialog &d) {
        child<QLineEdit>(d, "lineEditName")->setText(QStringLiteral("hall bus"));
        auto *outputName = child<QLineEdit>(d, "lineEditName_1");
        outputName->setText(QStringLiteral("hall"));
        // setText() does not emit editingFinished(), which Qt sends on Return or on loss of focus,
        // so it is emitted by hand. The name shown in labelNamebis_1 is checked after it.
        emit outputName->editingFinished();
        child<QSpinBox>(d, "spinBoxMinimalValue1")->setValue(25);
        child<QCheckBox>(d, "checkBoxValeurMemo_1")->setChecked(true);
        child<QSpinBox>(d, "spinBoxConsumption1")->setValue(120);
    };
    {
        xw01_form d(nullptr, b.output(), b.f.engine());
        QVERIFY(child<QLineEdit>(d, "lineEditName_1")->styleSheet().contains(QStringLiteral("red")));
        QCOMPARE(child<QSpinBox>(d, "spinBoxMinimalValue1")->value(), 10);
        edit(d);
        QCOMPARE(text(d, "labelNamebis_1"), QStringLiteral("hall"));
        clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    }
    QCOMPARE(b.output()->getName(), name);
    QCOMPARE(int(b.param()->getValMin()), 10);
    // Opened on the untouched stored values, so the edits are real changes again: the minimum goes
    // from 10 to 25 and the consumption from 60 to 120.
    xw01_form d(nullptr, b.output(), b.f.engine());
    edit(d);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(b.module->getName(), QStringLiteral("hall bus"));
    QCOMPARE(b.output()->getName(), QStringLiteral("hall"));
    QCOMPARE(int(b.param()->getValMin()), 25);
    QCOMPARE(int(b.param()->getValMemo()), 1);
    QCOMPARE(int(b.output()->getConso()), 120);
}

void TestXw01Form::valuesBeyondTheBoxesKeptUntilEdited_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("conso");
    QTest::addColumn<int>("minimum");
    QTest::newRow("untouched") << QString() << 40000 << 150;
    // The last two columns are what must be stored after OK. Here the consumption drops from 40000
    // to the 34463 its box can show, while the unedited minimum keeps its 150.
    QTest::newRow("consumption edited") << "spinBoxConsumption1" << 34463 << 150;
    QTest::newRow("minimum edited") << "spinBoxMinimalValue1" << 40000 << 100;
}

// A stored consumption or minimum beyond what the boxes can show survives
// an OK that did not touch it; an edited box writes what it shows.
void TestXw01Form::valuesBeyondTheBoxesKeptUntilEdited()
{
    QFETCH(QString, edited);
    QFETCH(int, conso);
    QFETCH(int, minimum);
    LightBusBench b;
    QVERIFY(b.add(5));
    b.output()->setConso(40000);
    b.param()->setValMin(150);
    xw01_form d(nullptr, b.output(), b.f.engine());
    // A QSpinBox clamps to its range, so 40000 shows as 34463 and 150 as 100. Writing the boxes
    // back blindly would lose the stored values.
    QCOMPARE(child<QSpinBox>(d, "spinBoxConsumption1")->value(), 34463);
    QCOMPARE(child<QSpinBox>(d, "spinBoxMinimalValue1")->value(), 100);
    if (!edited.isEmpty()) {
        auto *box = child<QSpinBox>(d, edited.toLatin1().constData());
        // One down and one up, 34463 to 34462 and back, leaves the shown value the same but counts
        // as an edit. The step down must come first: at the maximum a step up is clamped and
        // changes nothing.
        box->setValue(box->value() - 1);
        box->setValue(box->value() + 1);
    }
    // each box shows the value it keeps painted until it is edited
    for (const auto &[name, stored] :
         {std::pair<QString, int>{"spinBoxConsumption1", 40000}, {"spinBoxMinimalValue1", 150}}) {
        auto *box = child<QSpinBox>(d, name.toLatin1().constData());
        // The tooltip is expected on each box except the edited one. In the "minimum edited" row
        // the consumption box still announces 40000 and the minimum box no longer announces 150.
        QCOMPARE(box->toolTip() == Untouched::keptToolTip(QString::number(stored)), edited != name);
    }
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(int(b.output()->getConso()), conso);
    QCOMPARE(int(b.param()->getValMin()), minimum);
}

void TestXw01Form::upgradeReadsTheModuleAgain()
{
    LightBusBench b;
    QVERIFY(b.add(5, 5));
    b.sim->setVersionAfterProgram(6);
    // The file name carries the module's reference name and version 6, which makes the stored
    // version 5 an old one. The image is 296 bytes longer than two engine buffers, so it cannot go
    // in a single one.
    QVERIFY(writeFirmware(QStringLiteral("%1-OS-STM32-v6-x.bin").arg(b.module->getReferenceName()),
                          QByteArray(256 + 2 * b.f.engine()->getBufLen() + 40, '\x44')));
    RecordingPrompts prompts;
    xw01_form d(nullptr, b.output(), b.f.engine());
    // Shown because the refused reject() below is proved by isVisible(), which would be false for
    // a dialog never shown.
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(d.readStep(), int(xw01_form::ReadIdle), 15000);
    QCOMPARE(text(d, "labelStmVersion"), QStringLiteral("<font color = 'red'>Old version</font>"));
    // Created before the click, so that the end of the upload cannot be missed.
    QSignalSpy ends(b.f.engine(), &MyTreatComPc::endofSubTask);
    child<QPushButton>(d, "pushButtonUpdate")->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    // OK during the upload must only tell the installer to wait. The reject() after it asks for
    // confirmation, and the No set as the answer keeps the dialog open, so the two texts are
    // recorded in that order.
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    prompts.answer = QMessageBox::No;
    d.reject();
    QVERIFY(d.isVisible());
    QCOMPARE(prompts.shown, (QStringList{QStringLiteral("Upgrading O.S. Please wait..."),
                                         QStringLiteral("Do you really wish to stop upgrade ? Module will remain on "
                                                        "loader mode.")}));
    QVERIFY(ends.wait(60000));
    QCOMPARE(d.updateFlow()->statusLabel()->text(), QStringLiteral("Version upgraded successfully."));
    // read again: the new version is learned and compared with the file
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->requestsOf(E::COTIMEOUTPUT).size(), 2, 15000);
    // The wait for a second operating time request comes before this one because ReadIdle alone
    // could still be the state left by the opening read.
    QTRY_COMPARE_WITH_TIMEOUT(d.readStep(), int(xw01_form::ReadIdle), 15000);
    QCOMPARE(b.module->getVersion(), QVersionNumber(6));
    QCOMPARE(text(d, "labelStmVersion"), QStringLiteral("<font color = 'blue'>Up-to-date</font>"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// The O.S. upgrade and the read after it, on a clean link and under each
// fault: the module runs the new version, or the dialog says the upgrade
// failed; the "Error" box only for a failure that is no time-out.
void TestXw01Form::upgradeUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    LightBusBench b;
    QVERIFY(b.add(5, 5, true));
    b.sim->setVersionAfterProgram(6);
    QVERIFY(writeFirmware(QStringLiteral("%1-OS-STM32-v6-x.bin").arg(b.module->getReferenceName()),
                              QByteArray(256 + 2 * b.f.engine()->getBufLen() + 40, '\x44')));
    RecordingPrompts prompts;
    EngineHold hold(b.f.engine());
    xw01_form d(nullptr, b.output(), b.f.engine());
    QTRY_COMPARE_WITH_TIMEOUT(d.readStep(), int(xw01_form::ReadIdle), 15000);
    // The opening read is finished and the count starts again, so the fault's position, 3, is
    // counted in frames of the upgrade and not of the opening.
    b.f.master().restartFaultCount();
    applyBadBusFault(b.f.master(), fault, 3);
    child<QPushButton>(d, "pushButtonUpdate")->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    QTRY_COMPARE_WITH_TIMEOUT(d.updateFlow()->step(), int(Stm32UpdateFlow::Idle), 60000);
    // The upload's end is waited for first, since a successful one is followed by another read and
    // the version is settled only after that.
    QTRY_COMPARE_WITH_TIMEOUT(d.readStep(), int(xw01_form::ReadIdle), 20000);
    QVERIFY_LET_GO(hold, b.f.master());
    const QString status = d.updateFlow()->statusLabel()->text();
    qInfo().noquote() << "TABLE OXW01 upgrade |" << QTest::currentDataTag() << "|" << status << "|"
                      << b.module->getVersion() << "|" << prompts.shown.join(" / ");
    // Success must mean that the module's version was read again as 6. On failure it must still be
    // the stored 5, and the fault must be one allowed to end differently from a steady link.
    if (status == QLatin1String("Version upgraded successfully.")) {
        QCOMPARE(b.module->getVersion(), QVersionNumber(6));
    } else {
        QVERIFY(!endsAsOnASteadyLink(fault));
        QCOMPARE(status, QStringLiteral("Error while upgrading version."));
        QCOMPARE(b.module->getVersion(), QVersionNumber(5));
    }
}

// Supplies a main() with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestXw01Form)
#include "tst_xw01form.moc"
