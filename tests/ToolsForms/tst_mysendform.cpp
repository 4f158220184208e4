// The send dialog against the master simulator: the master's checks, the
// erase, the IP modules, the IR emitters, the file transfer and the master's
// start-up reports, each read back from the status rows and the wire.
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "../OHOVIZ/hovizimagedb.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qiremitio.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qiremitmodule.h"
#include "globalclass/mycodeirclass.h"
#include "logcapture.h"
#include "mastertoolfixture.h"
#include "myfilemanagerclient.h"
#include "myfontmanager.h"
#include "myglobaldata.h"
#include "mylcdcontentsender.h"
#include "mysendhovizimagemanager.h"
#include "qinisettings.h"
#include "simlcdmodule.h"
#include "myframeconstants.h"
#include "mysendform.h"
#include "mytaskbarbutton.h"
#include "scriptedprompts.h"
#include "simbusmodule.h"

// Needed for the "reports" column of startupReports(), since QTest keeps each column value in a
// QVariant.
Q_DECLARE_METATYPE(QList<SimMasterModule::Report>)

using E = MyFrameDecEnum;
using Status = MyTreatComPc::returnOfTaskStatus;

namespace {

// Writes the most significant byte first, whatever the byte order of the computer: be32(6) gives
// 00 00 00 06. The startup reports use it for the length in front of their text.
QByteArray be32(quint32 v)
{
    QByteArray b;
    for (int shift = 24; shift >= 0; shift -= 8)
        b.append(char((v >> shift) & 0xFF));
    return b;
}

} // namespace

// Every test sets up the simulated master through the fixture, creates a dialog, waits for its end
// and reads the rows. The fixture is set up and torn down around each test, so a changed version,
// network or report list does not reach the next one. Simulator settings have to be made before
// the dialog is created, except where a test acts in the middle of a send.
class TestMySendForm : public QObject {
    Q_OBJECT

    MasterToolFixture f;

    // The caller owns the dialog and must keep the prompts alive longer than it, hence the tests
    // declare the prompts first. The erase wait is cut to 10 ms to keep the tests quick. The
    // setters run before control returns to the event loop, so they are in place when the master's
    // answers start to arrive.
    MySendForm *makeDialog(ScriptedPrompts &prompts)
    {
        auto *dialog = new MySendForm(nullptr, f.engine.data(), f.file, &prompts);
        dialog->setFileServerPort(f.dataPort);
        dialog->setEraseWaitMs(10);
        return dialog;
    }
    // The master answers a network configuration other than the installation's.
    void answerAnotherNetwork()
    {
        // Starts from the installation's own configuration and changes just DHCP and the gateway,
        // so the mismatch comes from these two values.
        MyEthCfg answered = f.masterInOif->getEthCfg();
        answered.setDhcp(false);
        answered.setGateway(QHostAddress(QStringLiteral("10.9.9.9")));
        f.masterModule->ethCfg = answered;
    }
    static QListWidget *list(QWidget *d) { return MasterToolFixture::list(d); }
    static QStringList rows(QWidget *d) { return MasterToolFixture::rows(d); }
    static QListWidgetItem *row(QWidget *d, const QString &text) { return MasterToolFixture::row(d, text); }
    static QString iconOf(QWidget *d, const QString &text) { return MasterToolFixture::iconOf(d, text); }
    // The default limit of 30 seconds is an upper bound, not a delay. Tests that transfer module
    // contents pass 60 seconds, and those that expect a quick end pass less.
    static bool waitEnd(QWidget *d, int ms = 30000) { return MasterToolFixture::waitEnd(d, ms); }
    QList<MyFrameDec> framesOf(int command) const { return f.framesOf(command); }

private slots:
    // The certificates are prepared once for the whole run, while init() and cleanup() below run
    // around every test and every data row.
    void initTestCase() { QVERIFY2(f.initCase(), qPrintable(f.certs.errorString())); }
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    void sendsTheInstallationEndToEnd()
    {
        LogCapture log;
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data()));
        const QStringList shown = rows(dialog.data());
        QVERIFY2(shown.contains(QStringLiteral("File transfered with success.")), qPrintable(shown.join('\n')));
        QCOMPARE(iconOf(dialog.data(), QStringLiteral("File transfered with success.")),
                 QStringLiteral(":/Icons/YesVGreen"));
        // The answer is appended to the text of the step's row, so the version is part of the
        // string looked up here.
        QVERIFY(shown.contains(QStringLiteral("Ask version to Master... 14.0.1")));
        QVERIFY(shown.contains(QStringLiteral("    Scanning bus...")));
        QVERIFY(shown.contains(QStringLiteral("    Configuring modules...")));
        QVERIFY(shown.contains(QStringLiteral("    Done.")));
        // The comparison is with the file on disk, byte for byte, so a truncated or altered
        // transfer fails here even if the dialog reports success.
        QFile sent(f.file);
        QVERIFY(sent.open(QIODevice::ReadOnly));
        QCOMPARE(f.masterModule->storedFile(), sent.readAll());

        // The erase carries the master's type, the erase code and the guard word.
        QList<MyFrameDec> erases;
        // Frames with an addressed receiver are set aside. What remains must be a single erase,
        // since a second one would mean that the step was repeated.
        for (const MyFrameDec &frame : framesOf(E::COSETDATA))
            if (frame.getRxType() != E::TXRX_ADDRESSED)
                erases << frame;
        QCOMPARE(erases.size(), 1);
        // The payload is the type byte, the value 3 and the guard word, in that order. Comparing
        // the whole array also rules out extra bytes at the end.
        QCOMPARE(erases.first().getData(),
                 QByteArray(1, char(QBaseModuleDefs::TypeOhuv02)) + char(3) + MyFrameConstants::guardWord());

        QVERIFY(!dialog->taskbarProgress()->isVisible());
        QVERIFY(!dialog->taskbarProgress()->isStopped());
        // Closing after the end asks nothing.
        dialog->reject();
        // reject() asks for confirmation while a send is running, as cancelDuringTheSend() shows.
        // After the end it must close straight away with a result of 0, meaning that no other
        // window is requested.
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(dialog->getResult(), 0);
    }

    // The expected texts need to be among the rows shown, not be all of them. The last column
    // tells whether the dialog offers the double-click that leads to the upgrade.
    void masterVersionChecks_data()
    {
        QTest::addColumn<QString>("masterVersion");
        QTest::addColumn<QString>("newestFile");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("upgradeOffered");
        QTest::newRow("older than the program needs")
            << "13.9" << QString()
            << QStringList{"    Wrong O.S. version: 13.9.0",
                           "    This software requires a Master with an O.S. version 14.0.1 or higher !",
                           "    Please upgrade master by double-clicking here"}
            << true;
        // 14.0.1 would be enough for the program itself, as the previous row's message shows. It
        // is refused here because a firmware file of version 15.2.0 is present.
        QTest::newRow("older than the newest firmware file")
            << "14.0.1" << "OHUV02-15.2.0.bin"
            << QStringList{"    Wrong O.S. version: 14.0.1",
                           "    This software requires a Master with an O.S. version 15.2.0 !"}
            << true;
        // A version of 0.0.0 stands for a master without an operating system. There is nothing to
        // upgrade then, so the double-click row isn't expected.
        QTest::newRow("no operating system")
            << "0.0.0" << QString()
            << QStringList{"    No O.S. in master",
                           "    Please send an O.S. in master (via the system diagnostic dialog)"}
            << false;
    }
    void masterVersionChecks()
    {
        QFETCH(QString, masterVersion);
        QFETCH(QString, newestFile);
        QFETCH(QStringList, expected);
        QFETCH(bool, upgradeOffered);
        LogCapture log;
        f.master->setMasterVersion(QVersionNumber::fromString(masterVersion));
        // The file is created empty because its name alone carries the version. Inside this block
        // f is that file and hides the fixture of the same name.
        if (!newestFile.isEmpty()) {
            QFile f(QIniSettings::getFirmwarePath() + QLatin1Char('/') + newestFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data()));
        const QStringList shown = rows(dialog.data());
        for (const QString &text : expected)
            QVERIFY2(shown.contains(text), qPrintable(text + " not in\n" + shown.join('\n')));
        QVERIFY(shown.contains(QStringLiteral("    Error while sending application.")));
        // The version is checked before the erase, so a refused master must keep its contents: no
        // COSETDATA frame may have been sent.
        QVERIFY(framesOf(E::COSETDATA).isEmpty());
        auto *gotoUpdate = dialog->findChild<QPushButton *>(QStringLiteral("btnGotoUpdate"));
        QVERIFY(gotoUpdate);
        QVERIFY(dialog->taskbarProgress()->isStopped());
        if (!upgradeOffered)
            return;
        QListWidgetItem *action = row(dialog.data(), "    Please upgrade master by double-clicking here");
        QVERIFY(action);
        QCOMPARE(action->foreground().color(), QColor(Qt::blue));
        // The signal is emitted directly, which spares the test from locating the row on screen.
        // Result 1 tells the caller to open the update window, and the dialog closes without
        // asking anything.
        emit list(dialog.data())->itemDoubleClicked(action);
        QCOMPARE(dialog->getResult(), 1);
        QVERIFY(!dialog->isVisible());
        QVERIFY(prompts.asked.isEmpty());
    }

    void gotoUpdateButtonAsksForTheStatusDialog()
    {
        LogCapture log;
        f.master->setMasterVersion(QVersionNumber(13, 9));
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data()));
        auto *gotoUpdate = dialog->findChild<QPushButton *>(QStringLiteral("btnGotoUpdate"));
        QVERIFY(gotoUpdate);
        // The button must lead to the same result as the double-click on the action row, since the
        // caller has just that number to go by.
        gotoUpdate->click();
        QCOMPARE(dialog->getResult(), 1);
    }

    // The first byte tells whether the server is enabled and the second whether it runs. The two
    // must agree: 00 00 goes on to the network question, 01 01 skips it, and 01 00 or a one-byte
    // answer gives the warning.
    void dhcpServerState_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<bool>("networkAsked");
        QTest::addColumn<bool>("warned");
        // The explicit length is required. Without it the constructor would stop at the first zero
        // byte and the state would be empty.
        QTest::newRow("off and stopped") << QByteArray("\x00\x00", 2) << true << false;
        QTest::newRow("enabled and running") << QByteArray("\x01\x01", 2) << false << false;
        QTest::newRow("enabled, not running") << QByteArray("\x01\x00", 2) << false << true;
        QTest::newRow("one byte, enabled") << QByteArray("\x01", 1) << false << true;
        QTest::newRow("one byte, disabled") << QByteArray("\x00", 1) << false << true;
    }
    void dhcpServerState()
    {
        QFETCH(QByteArray, state);
        QFETCH(bool, networkAsked);
        QFETCH(bool, warned);
        LogCapture log;
        f.masterModule->dhcpState = state;
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data()));
        int networkQuestions = 0;
        // Other requests may use the COETH command too, so just the frames whose data is the
        // single byte 38 are counted as network questions.
        for (const MyFrameDec &f : framesOf(E::COETH))
            networkQuestions += f.getData() == QByteArray(1, char(38)) ? 1 : 0;
        QCOMPARE(networkQuestions, networkAsked ? 1 : 0);
        QCOMPARE(prompts.told.size(), warned ? 1 : 0);
        const QStringList shown = rows(dialog.data());
        // Both consistent states must end in a complete send, whether or not the network was
        // asked. The checks after this block concern the warned rows alone.
        if (!warned) {
            QVERIFY2(shown.contains(QStringLiteral("File transfered with success.")), qPrintable(shown.join('\n')));
            return;
        }
        QCOMPARE(prompts.toldTitles.first(), QStringLiteral("Unknow DHCP server state"));
        QVERIFY(prompts.told.first().contains(QStringLiteral("Reboot")));
        QVERIFY(shown.contains(QStringLiteral("    Error while sending application.")));
        QVERIFY(framesOf(E::COSETDATA).isEmpty());
        // The connection may close a little after the dialog has ended, so this is polled and not
        // checked once.
        QTRY_VERIFY(!f.engine->isConnected());
    }

    void networkMismatchLeadsToTheMasterSettings()
    {
        LogCapture log;
        answerAnotherNetwork();
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data()));
        const QStringList shown = rows(dialog.data());
        // The network is compared before anything is erased, so a mismatch must leave the master
        // untouched.
        QVERIFY(framesOf(E::COSETDATA).isEmpty());
        QVERIFY2(shown.contains(QStringLiteral("    Please edit your Master network parameters !")),
                 qPrintable(shown.join('\n')));
        QCOMPARE(iconOf(dialog.data(), QStringLiteral("Checking network configuration of Master")),
                 QStringLiteral(":/Icons/NoXRed"));
        QListWidgetItem *action = row(dialog.data(), "    Double-click here to open Master configuration window");
        QVERIFY(action);
        emit list(dialog.data())->itemDoubleClicked(action);
        // Result 2 asks the caller for the master's configuration window, as opposed to 1 for the
        // update window.
        QCOMPARE(dialog->getResult(), 2);
    }

    // Shown, the list follows its last row, and a row of two lines stays two
    // lines high.
    void shownListFollowsItsLastRow()
    {
        LogCapture log;
        answerAnotherNetwork();
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        // The small height forces the list to scroll. With a dialog tall enough for every row
        // there would be nothing to follow.
        dialog->resize(420, 160);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        QVERIFY(waitEnd(dialog.data()));
        QListWidget *rowsList = list(dialog.data());
        QScrollBar *bar = rowsList->verticalScrollBar();
        // The test for a maximum above 0 keeps this from passing when the list doesn't scroll at
        // all, since value and maximum would then both be 0. It is polled because the layout
        // settles in the event loop.
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
        QListWidgetItem *last = rowsList->item(rowsList->count() - 1);
        QVERIFY(rowsList->viewport()->rect().intersects(rowsList->visualItemRect(last)));
        QListWidgetItem *twoLines = nullptr;
        for (int i = 0; i < rowsList->count(); ++i)
            if (rowsList->item(i)->text().contains(QLatin1String("don't match")))
                twoLines = rowsList->item(i);
        QListWidgetItem *oneLine = row(dialog.data(), "    Please edit your Master network parameters !");
        QVERIFY(twoLines && oneLine);
        // One and a half lines is a limit that doesn't depend on the font: if a single line is 20
        // pixels high, the other row must be higher than 30, which two lines reach and one line
        // doesn't.
        QVERIFY(rowsList->visualItemRect(twoLines).height() > rowsList->visualItemRect(oneLine).height() * 3 / 2);
    }

    // The master's wait after the erase lasts at least what is asked,
    // wherever in the second it starts: a timer left to round its end to a
    // round fraction of a second ends up to 5 % early.
    void eraseWaitIsNeverShort_data()
    {
        // The phase is the distance from the last half second on the monotonic clock. With a wait
        // of 1000 ms, an error of 5 % would be 50 ms, well above the millisecond resolution of the
        // measurement.
        QTest::addColumn<int>("phaseMs");
        QTest::newRow("100 ms past a half second") << 100;
        QTest::newRow("200 ms past") << 200;
    }

    // The start is taken when the erase is acknowledged and the end at the first timeout of the
    // step timer. The difference must reach the full wait.
    void eraseWaitIsNeverShort()
    {
        QFETCH(int, phaseMs);
        constexpr int kWaitMs = 1000;
        LogCapture log;
        QElapsedTimer clock;
        clock.start();
        // Adding the elapsed time to the clock's reference gives the present time on the system's
        // monotonic clock. The elapsed time alone would count from an arbitrary start and say
        // nothing about the phase within the second.
        const auto nowMs = [&clock] { return clock.msecsSinceReference() + clock.elapsed(); };
        qint64 startMs = -1;
        // Serves as the receiver of the connections below. The engine belongs to the fixture and
        // outlives this function, so the lambdas, which capture local variables, must be
        // disconnected when the function returns.
        QObject context;
        // Before the dialog's own: the dialog starts its wait as this returns,
        // at that point of the monotonic clock.
        connect(f.engine.data(), &MyTreatComPc::newFrameReceived, &context, [&](const MyFrameDec &frame) {
            // An acknowledgement counts only after an erase frame has reached the master, and only
            // the first one does. Earlier steps are acknowledged as well and would set the start
            // too soon.
            const bool erased = f.framesOf(E::COSETDATA).size() > 0;
            if (startMs >= 0 || frame.getCommand() != E::COACKN || !erased)
                return;
            // Spins until the wanted millisecond, at most about half a second: at 350 ms past the
            // half second with a phase of 100 it lasts 250 ms. Returning to the event loop instead
            // would let the dialog go on before the phase is reached.
            while (nowMs() % 500 != phaseMs) {
            }
            startMs = nowMs();
        });
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        // Replaces the 10 ms set by makeDialog(), which would be too short to show a rounding
        // error of 5 %.
        dialog->setEraseWaitMs(kWaitMs);
        auto *wait = dialog->findChild<QTimer *>(QStringLiteral("stepTimer"));
        QVERIFY(wait);
        qint64 endMs = -1;
        connect(wait, &QTimer::timeout, &context, [&] {
            // Keeps the first timeout and ignores later ones, in case the timer fires again for
            // another step.
            if (endMs < 0)
                endMs = nowMs();
        });
        QVERIFY(waitEnd(dialog.data()));
        QVERIFY(MasterToolFixture::rows(dialog.data()).contains(QStringLiteral("File transfered with success.")));
        QVERIFY(startMs >= 0 && endMs >= 0);
        QVERIFY2(endMs - startMs >= kWaitMs, qPrintable(QString::number(endMs - startMs)));
    }

    // Three gateways of the current type and one of the older type exist both in the installation
    // and on the simulated bus. The order of the version questions is read back from the frames
    // the master received.
    void ipModulesAreAskedFromTheLast()
    {
        LogCapture log;
        QList<quint32> serials;
        for (quint32 number : {0x201u, 0x202u, 0x203u}) {
            QBaseModule *m = f.addModule(QBaseModuleDefs::TypeOjyw02, number, QVersionNumber(2, 0));
            QVERIFY(m);
            serials << m->getSerial();
            // The simulated module must carry the serial computed by the installation, otherwise
            // the question addressed to it would find nobody.
            f.master->addModule(new SimModule(m->getSerial(), 1, QVersionNumber(2, 1, 0)));
        }
        // An old gateway among them is refused, and the walk goes on past it.
        QBaseModule *old = f.addModule(QBaseModuleDefs::TypeOjyw01, 0x204, QVersionNumber(1, 0));
        QVERIFY(old);
        f.master->addModule(new SimModule(old->getSerial(), 1, QVersionNumber(1, 5, 0)));
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data()));
        QList<quint32> asked;
        // The question to the master itself uses the same command without an address, so it is
        // filtered out here.
        for (const MyFrameDec &f : framesOf(E::COASKVERSION))
            if (f.getRxType() == E::TXRX_ADDRESSED)
                asked << f.getRxAbsAddress();
        // The old gateway was added last and is therefore asked first, followed by the others from
        // 0x203 down to 0x201. Its refusal must not stop the remaining questions.
        QCOMPARE(asked, (QList<quint32>{old->getSerial(), serials.at(2), serials.at(1), serials.at(0)}));
        const QStringList shown = rows(dialog.data());
        // The row is searched by two fragments because its full text also depends on the module.
        // Red text marks the refusal.
        bool refusedRow = false;
        for (int i = 0; i < list(dialog.data())->count(); ++i) {
            QListWidgetItem *item = list(dialog.data())->item(i);
            if (item->text().contains(QLatin1String("not compatible")) && item->text().contains(QLatin1String("OJYW02"))) {
                refusedRow = true;
                QCOMPARE(item->foreground().color(), QColor(Qt::red));
            }
        }
        QVERIFY2(refusedRow, qPrintable(shown.join('\n')));
        QVERIFY(shown.contains(QStringLiteral("    Error occurred.")));
        QVERIFY(shown.contains(QStringLiteral("File transfered with success.")));
        // The send went on, but it is marked as failed on the taskbar.
        QVERIFY(dialog->taskbarProgress()->isStopped());
    }

    // Two emitters are present and the engine refuses the first. The failure must stay with that
    // module's row while the second one is written and the installation is still sent.
    void aRefusedEmitterFailsAloneAndTheNextIsWritten()
    {
        LogCapture log;
        QBaseModule *first = f.addModule(QBaseModuleDefs::TypeOfolkaz01, 0x301, QVersionNumber(1, 0));
        QBaseModule *second = f.addModule(QBaseModuleDefs::TypeOfolkaz01, 0x302, QVersionNumber(1, 0));
        QVERIFY(first && second);
        f.engine->refusedEmitters << first->getSerial();
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data()));
        // The list must hold exactly the second serial, which shows that the first emitter was not
        // written and that the second was written once.
        QCOMPARE(f.engine->writtenEmitters, QList<quint32>{second->getSerial()});
        const QStringList shown = rows(dialog.data());
        const QString firstRow = QStringLiteral("Checking I.R. codes of %1 (%2)...")
                                     .arg(first->getModuleDescription(false, false), first->getReferenceName());
        const QString secondRow = QStringLiteral("Checking I.R. codes of %1 (%2)...")
                                      .arg(second->getModuleDescription(false, false), second->getReferenceName());
        QCOMPARE(iconOf(dialog.data(), firstRow), QStringLiteral(":/Icons/NoXRed"));
        // The reason has to be directly below the row of the emitter it belongs to, otherwise it
        // could be taken for the other module's.
        QCOMPARE(shown.at(shown.indexOf(firstRow) + 1), QStringLiteral("    No answer from module."));
        QCOMPARE(iconOf(dialog.data(), secondRow), QStringLiteral(":/Icons/YesVGreen"));
        QVERIFY(shown.contains(QStringLiteral("File transfered with success.")));
        QVERIFY(dialog->taskbarProgress()->isStopped());
    }

    // Unlike the previous test, the codes are really carried through the master to a simulated
    // module, and its memory is compared with the table computed from the installation.
    void irCodesReachTheEmitterBehindTheMaster()
    {
        auto *emitter = dynamic_cast<QIrEmitModule *>(
            f.addModule(QBaseModuleDefs::TypeOfolkaz01, 0x301, QVersionNumber(1, 0)));
        QVERIFY(emitter && emitter->getIoCount() > 0);
        MyCodeIrClass learned;
        learned.setName(QStringLiteral("Play"));
        const quint16 raw[] = {9000, 4500, 560, 1690, 560};
        learned.setRawCode(raw, 5);
        MyCodeIrClass used;
        // The learned code goes into the installation's global data, and the emitter's IO gets an
        // object that carries just the returned id. The code itself must then be found through
        // that id when the table is built.
        used.setId(f.oif->getGlobalData()->addIrCode(learned));
        static_cast<QIrEmitIo *>(emitter->getIo(0))->addIrCode(&used);
        const QByteArray table = emitter->getFatAndCodeTable(f.oif.data());
        // Makes sure that the table holds the learned code. Without this, a table lacking it could
        // still match the module's memory and the test would prove nothing.
        QVERIFY(table.contains(learned.toByteArray()));
        auto *onTheBus = new SimBusModule(emitter->getSerial(), 1);
        // The memory starts filled with 0xFF, so matching contents must come from the transfer and
        // not from the initial state.
        onTheBus->irMemory().fill(char(0xFF));
        f.master->addModule(onTheBus);
        // Has the engine carry out the write for real; the test above relies on its recorded list
        // of written emitters instead.
        f.engine->realIrWrite = true;

        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data(), 60000));
        const QString irRow = QStringLiteral("Checking I.R. codes of %1 (%2)...")
                                  .arg(emitter->getModuleDescription(false, false), emitter->getReferenceName());
        QCOMPARE(iconOf(dialog.data(), irRow), QStringLiteral(":/Icons/YesVGreen"));
        // Only as many bytes as the table has are compared, since the memory is larger and the
        // rest is of no interest here.
        QCOMPARE(onTheBus->irMemory().left(table.size()), table);
        QVERIFY(!emitter->isAway());
        QVERIFY(rows(dialog.data()).contains(QStringLiteral("File transfered with success.")));
    }

    void lcdPicturesAndFontsReachTheModule_data()
    {
        QTest::addColumn<bool>("fontMissing"); // the medium font's file is not on this computer
        QTest::newRow("every file there") << false;
        QTest::newRow("a font file missing") << true;
    }
    // The pictures and fonts are created by the test itself, sent through the real content sender
    // and looked up in the flash of the simulated module. The second data row leaves out one font
    // and expects the pictures to arrive all the same.
    void lcdPicturesAndFontsReachTheModule()
    {
        QFETCH(bool, fontMissing);
        HovizImageDb db;
        QTemporaryDir fonts;
        // This path is global to the program, not part of the dialog. It is set back to an empty
        // string after the send, so that later tests don't search in a folder that is gone.
        QIniSettings::setBundledDataPathOverride(fonts.path());
        QDir().mkpath(fonts.filePath(QStringLiteral("font")));
        // Each font file starts with this text, which the checks below look for in the flash. For
        // code page 1252 it would read "font cp1252".
        const QByteArray header = QByteArray("font cp") + QByteArray::number(f.oif->getParamGlobal()->getCodePage());
        const int index = MyFontManager::codePageIndex(f.oif->getParamGlobal()->getCodePage());
        // Writes the three sizes, 0 to 2, each with its own filler letter: a, b and c. When a font
        // is to be missing, the medium one is simply not created.
        for (int size = 0; size < 3; ++size) {
            if (fontMissing && size == MyFontManager::Medium)
                continue;
            QFile font(MyFontManager::getFontFilename(quint16(index), MyFontManager::FontSize(size),
                                                      QBaseModuleDefs::TypeOhoviz01));
            QVERIFY(font.open(QIODevice::WriteOnly));
            font.write(header + QByteArray(2000, char('a' + size)));
        }
        auto *lcd = dynamic_cast<QHovizModule *>(f.addModule(QBaseModuleDefs::TypeOhoviz01, 0x401, QVersionNumber(2, 0)));
        QVERIFY(lcd);
        const quint32 key = db.add(QStringLiteral("lamp.bmp"), QSize(20, 10), Qt::red);
        // Only the first key gets type 1 and the rest get 0, so the picture data depends on that
        // key alone. Both of its images use the same database entry.
        for (int i = 0; i < QHovizModule::kKeyCount; ++i)
            static_cast<QHovizOutIo *>(lcd->getOutputIo(i))->setHovizOutType(i == 0 ? 1 : 0);
        static_cast<QHovizOutIo *>(lcd->getOutputIo(0))->setDbImageId1(key);
        static_cast<QHovizOutIo *>(lcd->getOutputIo(0))->setDbImageId2(key);
        OifDbImagesManager images;
        // The expected bytes are computed before the send from the same installation. They must
        // not be empty, because an empty array would match any flash contents.
        const QByteArray pictures = MySendHovizImageManager(&images).getImageByteArray(lcd);
        QVERIFY(!pictures.isEmpty());
        auto *onTheBus = new SimLcdModule(lcd->getSerial(), 38);
        f.master->addModule(onTheBus);

        ScriptedPrompts prompts;
        // Created before the dialog, which holds a pointer to it, so that it is destroyed after
        // the dialog.
        MyEngineLcdContentSender sender(f.engine.data());
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        dialog->setLcdSender(&sender);
        QVERIFY(waitEnd(dialog.data(), 60000));
        QIniSettings::setBundledDataPathOverride(QString());
        const QString name = lcd->getModuleDescription(false, false);
        QCOMPARE(iconOf(dialog.data(), QStringLiteral("Checking images of %1 (%2)...").arg(name, lcd->getReferenceName())),
                 QStringLiteral(":/Icons/YesVGreen"));
        // The picture data is expected as one block from address 0x100000, at its exact length.
        QCOMPARE(onTheBus->flash().mid(0x100000, pictures.size()), pictures);
        const QString fontRow = QStringLiteral("Checking fonts of %1 (%2)...").arg(name, lcd->getReferenceName());
        if (fontMissing) {
            // the missing file is told, not a silent module; the module's
            // fonts stay as they were
            QCOMPARE(iconOf(dialog.data(), fontRow), QStringLiteral(":/Icons/NoXRed"));
            // Only the rows from the font step onwards are searched, so that a message of an
            // earlier step can't satisfy the check.
            const QStringList all = rows(dialog.data());
            const int row = all.indexOf(fontRow);
            QVERIFY2(all.mid(row).contains(QStringLiteral("    Error font not found")), qPrintable(all.join('|')));
            QVERIFY(all.mid(row).contains(
                QStringLiteral("    Nothing sent to the module: a file to send is missing on this computer.")));
            QVERIFY(!all.join('|').contains(QStringLiteral("No answer from module.")));
            QVERIFY(!onTheBus->flash().mid(0x178000, 2000).startsWith(header));
            return;
        }
        QCOMPARE(iconOf(dialog.data(), fontRow), QStringLiteral(":/Icons/YesVGreen"));
        QVERIFY(onTheBus->flash().mid(0x178000, 2000).startsWith(header));
        QVERIFY(onTheBus->flash().mid(0x160000, 2000).startsWith(header));
        // The simulator notes writes to flash that was not erased beforehand. An empty list shows
        // that each area was erased before it was filled.
        QVERIFY(onTheBus->unerasedWrites().isEmpty());
        QVERIFY(rows(dialog.data()).contains(QStringLiteral("File transfered with success.")));
    }

    // Each row lists what the simulated master sends after the transfer and the rows the dialog
    // should show right after its waiting row. The last column tells whether the send counts as
    // successful.
    void startupReports_data()
    {
        QTest::addColumn<QList<SimMasterModule::Report>>("reports");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("success");
        using R = SimMasterModule::Report;
        // The first byte of the data is the task number. 35 is the one that ends the
        // initialisation, as the rows below show with "Done.".
        const QByteArray task35 = QByteArray(1, char(35));
        // One task byte and 12 zero bytes make 13. The length field within them is zero, so no
        // warning rows are expected.
        QTest::newRow("end report of 13 bytes")
            << QList<R>{{E::COSENDTASK, task35 + QByteArray(12, '\0')}} << QStringList{"    Done."} << true;
        // The length sits after 8 bytes and the text starts at byte 12. A length of 4 covers "abc"
        // and its zero byte, so the four x after it must not appear.
        QTest::newRow("end report with warnings")
            << QList<R>{{E::COSENDTASK, task35 + QByteArray(7, '\0') + be32(4) + QByteArray("abc\0", 4)
                                            + QByteArray(4, 'x')}}
            << QStringList{"    Warnings:", "abc", "    Done."} << true;
        // The length claims far more than the frame holds. The text must be taken up to the end of
        // the frame and no further, and its surrounding spaces are dropped: "  xyz " is shown as
        // "xyz".
        QTest::newRow("length past the frame")
            << QList<R>{{E::COSENDTASK, task35 + QByteArray(7, '\0') + be32(0xFFFFFFF0u) + QByteArray("  xyz ")}}
            << QStringList{"    Warnings:", "xyz", "    Done."} << true;
        // Task 5 must add no row and must not end the wait. A COINITREPORT frame without data then
        // ends it, just as task 35 does.
        QTest::newRow("unknown task, then the end")
            << QList<R>{{E::COSENDTASK, QByteArray(1, char(5))}, {E::COINITREPORT, QByteArray()}}
            << QStringList{"    Done."} << true;
        // The third value marks the report as coming from an addressed sender. The refusal must be
        // ignored, so the following report still leads to success.
        QTest::newRow("refusal from an addressed sender is not the master's")
            << QList<R>{{E::CONACK, QByteArray(1, char(E::ERRFAT)), true}, {E::COINITREPORT, QByteArray()}}
            << QStringList{"    Done."} << true;
        QTest::newRow("no application")
            << QList<R>{{E::CONACK, QByteArray(1, char(E::ERRNOAPP))}}
            << QStringList{"    No application to load, abort"} << false;
        // Five bytes after the error code leave no reason to show once the 4-byte length, here
        // zero, is read. A single row is expected.
        QTest::newRow("bad application, short")
            << QList<R>{{E::CONACK, QByteArray(1, char(E::ERRBADAPP)) + QByteArray(5, '\0')}}
            << QStringList{"    Application can not be opened"} << false;
        QTest::newRow("bad application, with its reason")
            << QList<R>{{E::CONACK, QByteArray(1, char(E::ERRBADAPP)) + be32(6) + QByteArray("line 3")}}
            << QStringList{"    Application can not be opened", "line 3"} << false;
    }
    void startupReports()
    {
        QFETCH(QList<SimMasterModule::Report>, reports);
        QFETCH(QStringList, expected);
        QFETCH(bool, success);
        LogCapture log;
        // The reports have to be in place before the dialog starts, since the master sends them by
        // itself once it has the file.
        f.masterModule->startupReports = reports;
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data()));
        const QStringList shown = rows(dialog.data());
        const int wait = shown.indexOf(QStringLiteral("Waiting end of initialization..."));
        QVERIFY2(wait >= 0, qPrintable(shown.join('\n')));
        // Takes as many rows as are expected directly after the waiting row, so the order counts
        // and an extra row in between is noticed. Rows further down are not compared.
        const QStringList after = shown.mid(wait + 1, expected.size());
        QCOMPARE(after, expected);
        QCOMPARE(shown.contains(QStringLiteral("File transfered with success.")), success);
        QCOMPARE(iconOf(dialog.data(), QStringLiteral("Waiting end of initialization...")),
                 success ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed"));
        // Text that comes from the master is shown in purple to tell it apart from the dialog's
        // own messages. In these rows it is the second expected entry.
        if (expected.contains(QStringLiteral("abc")) || expected.contains(QStringLiteral("line 3"))) {
            QListWidgetItem *text = row(dialog.data(), expected.at(1));
            QCOMPARE(text->foreground().color(), QColor(QStringLiteral("purple")));
        }
    }

    // The status is the code with which the simulated master reports on the received file, and the
    // text is the row expected for it. The texts differ in their leading spaces, which belong to
    // the comparison.
    void fileReportOfTheMaster_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bad MD5") << 3 << "   Error: Bad MD5";
        QTest::newRow("aborted") << 1 << "Error: Send oif abort";
        QTest::newRow("time-out") << 6 << "   Error: Timeout";
    }
    void fileReportOfTheMaster()
    {
        QFETCH(int, status);
        QFETCH(QString, expected);
        LogCapture log;
        // The master takes the file but reports this status for it, so the failure arises after
        // the transfer and not on the connection.
        f.masterModule->fileStatus = qint8(status);
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY2(waitEnd(dialog.data()), qPrintable(rows(dialog.data()).join('\n')));
        const QStringList shown = rows(dialog.data());
        QVERIFY2(shown.contains(expected), qPrintable(shown.join('\n')));
        QCOMPARE(iconOf(dialog.data(), expected), QStringLiteral(":/Icons/NoXRed"));
        QVERIFY(shown.contains(QStringLiteral("    Error while sending application.")));
        QVERIFY(!shown.contains(QStringLiteral("File transfered with success.")));
        // The end ran once: one closing row.
        QCOMPARE(shown.count(QStringLiteral("    Error while sending application.")), 1);
        // A late end of the transfer changes nothing and holds nothing.
        const int before = list(dialog.data())->count();
        // The slot is called directly, once with success and once with an error, after the send is
        // over. Neither may add a row or leave a file client behind as a child of the dialog.
        dialog->cb_endOfSubTask(MyTreatComPc::TaskOk);
        dialog->cb_endOfSubTask(MyTreatComPc::TaskError);
        // Gives queued calls and delayed deletions a chance to run before the rows are counted
        // again.
        QTest::qWait(50);
        QCOMPARE(list(dialog.data())->count(), before);
        QVERIFY(!dialog->findChild<MyFileManagerClient *>());
    }

    // The master takes the file and then stays silent. The dialog's own time limit has to end the
    // wait and mark it as a failure.
    void initialisationTimeOutIsAFailure()
    {
        LogCapture log;
        f.masterModule->startupReports.clear();
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        // Shortens the limit from minutes to 200 ms. It is set after the dialog is created but
        // well before the send gets to this step.
        dialog->setInitWaitMs(200);
        QVERIFY(waitEnd(dialog.data()));
        const QStringList shown = rows(dialog.data());
        QVERIFY2(shown.contains(QStringLiteral(
                     "    End of initialization's step not received from Master. Please check Master status.")),
                 qPrintable(shown.join('\n')));
        QCOMPARE(iconOf(dialog.data(), QStringLiteral("Waiting end of initialization...")),
                 QStringLiteral(":/Icons/NoXRed"));
        QVERIFY(dialog->taskbarProgress()->isVisible());
        QVERIFY(dialog->taskbarProgress()->isStopped());
        // A failed send leaves the taskbar button visible, stopped and full, whereas a successful
        // one hides it.
        QCOMPARE(dialog->taskbarProgress()->value(), 100);
    }

    void lostLinkEndsTheSendAtOnce_data()
    {
        QTest::addColumn<bool>("duringTheWait");
        QTest::addColumn<QString>("step");
        QTest::newRow("at the version question") << false << "Ask version to Master...";
        QTest::newRow("while the master initialises") << true << "Waiting end of initialization...";
    }
    // The master going away ends the send at once, the wait for its
    // initialisation included, and the log says at which step.
    void lostLinkEndsTheSendAtOnce()
    {
        QFETCH(bool, duringTheWait);
        QFETCH(QString, step);
        LogCapture log;
        // Without reports the master never says that it is ready, so in the second case the dialog
        // is certain to be waiting when the connection drops.
        f.masterModule->startupReports.clear();
        // Here the simulator closes the connection at the first frame, while the version question
        // is open. The other case must first reach the waiting row, which is why it drops the
        // connection later by hand.
        if (!duringTheWait)
            f.master->switches().closeAtFrame = 1;
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        if (duringTheWait) {
            QVERIFY(QTest::qWaitFor([&] { return row(dialog.data(), step) != nullptr; }, 30000));
            f.master->dropConnections();
        }
        // far sooner than the 5-minute guard of the wait
        QVERIFY(waitEnd(dialog.data(), 10000));
        const QStringList shown = rows(dialog.data());
        QVERIFY2(shown.contains(QStringLiteral("    The connection to the master was lost at: ") + step),
                 qPrintable(shown.join('\n')));
        // The closing row has to be the last one, so the reason for the failure stands above it
        // and nothing is added afterwards.
        QCOMPARE(shown.last(), QStringLiteral("    Error while sending application."));
        QCOMPARE(iconOf(dialog.data(), step), QStringLiteral(":/Icons/NoXRed"));
        QVERIFY(!shown.contains(QStringLiteral("File transfered with success.")));
    }

    // A busy master refuses the version question: its refusals are not
    // answers, so the step runs out of time and nothing is erased or sent.
    void aBusyMasterIsNeitherErasedNorSent()
    {
        LogCapture log;
        // Every request is answered as busy, so the connection itself works and only a usable
        // answer is missing.
        f.master->switches().answerBusy = true;
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data()));
        const QStringList shown = rows(dialog.data());
        QVERIFY2(shown.contains(QStringLiteral("No answer from master (timeout).")), qPrintable(shown.join('\n')));
        QCOMPARE(iconOf(dialog.data(), QStringLiteral("Ask version to Master...")), QStringLiteral(":/Icons/NoXRed"));
        QVERIFY(framesOf(E::COSETDATA).isEmpty());
        QVERIFY(f.masterModule->storedFile().isEmpty());
        QVERIFY(dialog->taskbarProgress()->isStopped());
    }

    // The attempts are the number of times the engine is asked to send the failing frame. A
    // missing answer and a time-out end the step at the first, while bad data is retried up to
    // kMaxStepAttempts.
    void aFailingFrameEndsItsStep_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no answer") << int(MyTreatComPc::ErrorTaskNoAnswer) << 1
                                   << QStringList{"    No reply ! Ignoring...", "No answer from master (timeout).",
                                                  "Error while sending application."};
        QTest::newRow("too slow") << int(MyTreatComPc::ErrorTaskTimeout) << 1
                                  << QStringList{"    System seems to be slow, abort",
                                                 "No answer from master (timeout).",
                                                 "Error while sending application."};
        // Another failure sends the frame again, but not without end.
        QTest::newRow("bad data, again and again")
            << int(MyTreatComPc::ErrorTaskData) << MySendForm::kMaxStepAttempts
            << QStringList{"    Error while sending application."};
    }
    void aFailingFrameEndsItsStep()
    {
        QFETCH(int, failure);
        QFETCH(int, attempts);
        QFETCH(QStringList, expected);
        LogCapture log;
        // Only the COETH command fails, so the version question before it still succeeds and the
        // failure falls on the network step.
        f.engine->failingCommand = E::COETH;
        f.engine->failure = MyTreatComPc::ComError(failure);
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data(), 5000));
        QCOMPARE(f.engine->failedSends, attempts);
        const QStringList shown = rows(dialog.data());
        // Compares the end of the list, as long as the expected texts, so the rows of the earlier
        // steps don't matter but the order of the last ones does.
        QCOMPARE(shown.mid(shown.size() - expected.size()), expected);
        // Bad data has no fixed message of its own, so the row is built from the engine's error
        // text with the usual four spaces in front.
        if (failure == MyTreatComPc::ErrorTaskData)
            QVERIFY(shown.contains(QStringLiteral("    ") + f.engine->getComErrorText(MyTreatComPc::ErrorTaskData)));
        QVERIFY(framesOf(E::COSETDATA).isEmpty());
    }

    // A start is refused either with a message box or with a single failed row. The empty column
    // of the two tells which one must not appear.
    void refusedStarts_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("failedRow");
        QTest::newRow("modified") << "modified" << "OIF file must be saved before being sent to Master !"
                                  << QString();
        QTest::newRow("no file name") << "no file name" << QString() << "OIF file not specified !";
        QTest::newRow("missing file") << "missing file" << QString() << "Unable to find OIF file : %1 !";
        QTest::newRow("unknown master") << "unknown master" << QString()
                                        << "Unable to get informations about connected Master: 12345678 !";
    }
    void refusedStarts()
    {
        QFETCH(QString, situation);
        QFETCH(QString, box);
        QFETCH(QString, failedRow);
        LogCapture log;
        QString file = f.file;
        if (situation == "modified")
            f.oif->setModified(true);
        else if (situation == "no file name")
            file.clear();
        else if (situation == "missing file")
            file = f.home->filePath("gone.oif");
        else
            f.engine->getOhuvPort()->setDeviceSerial(0x12345678);
        ScriptedPrompts prompts;
        // Built without makeDialog(), because no step that uses the data port or the erase wait is
        // reached.
        MySendForm dialog(nullptr, f.engine.data(), file, &prompts);
        // Lets the event loop run for a moment, so that a send started by mistake would show
        // itself in the rows or on the wire.
        QTest::qWait(50);
        QCOMPARE(prompts.told, box.isEmpty() ? QStringList() : QStringList{box});
        if (!failedRow.isEmpty()) {
            // Only the missing-file text has a place for the name. Calling arg() on the others
            // would log a warning about the missing marker.
            const QString text = failedRow.contains("%1") ? failedRow.arg(file) : failedRow;
            QCOMPARE(rows(&dialog), QStringList{text});
            QCOMPARE(iconOf(&dialog, text), QStringLiteral(":/Icons/NoXRed"));
        }
        // The taskbar progress is created when a send begins, so a null pointer shows that none
        // did.
        QVERIFY(!dialog.taskbarProgress());
        QVERIFY(f.master->receivedFrames().isEmpty() || framesOf(E::COSETDATA).isEmpty());
    }

    void cloudNeverChosen_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("help") << int(QMessageBox::Help) << false;
    }
    void cloudNeverChosen()
    {
        QFETCH(int, answer);
        QFETCH(bool, sent);
        LogCapture log;
        // A cloud mode of -1 means that the choice was never made. The dialog then has to ask
        // before it sends anything.
        f.oif->getParamGlobal()->setCloudMode(-1);
        ScriptedPrompts prompts;
        // The answer is queued before the dialog is created, because the question comes up without
        // any action by the test. Of the three buttons, just Yes lets the send go on; Help ends it
        // as No does.
        prompts.answers << QMessageBox::StandardButton(answer);
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data()));
        QCOMPARE(prompts.askedButtons.first(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Help);
        const QStringList shown = rows(dialog.data());
        QVERIFY(shown.contains(QStringLiteral("Status of cloud : not configured")));
        QCOMPARE(shown.contains(QStringLiteral("File transfered with success.")), sent);
        if (sent) {
            QCOMPARE(iconOf(dialog.data(), QStringLiteral("Status of cloud : not configured")),
                     QStringLiteral(":/Icons/Warning"));
        } else {
            QVERIFY(shown.contains(QStringLiteral("    Aborted by user !")));
            QVERIFY(framesOf(E::COASKVERSION).isEmpty() || framesOf(E::COSETDATA).isEmpty());
        }
    }

    // With the cloud on, an identity that differs from the original one must be confirmed by the
    // user. The two are 16 bytes each and differ throughout; Yes lets the send finish, with a
    // warning icon on the row.
    void alteredIdentityIsAskedWhenTheCloudIsOn()
    {
        LogCapture log;
        f.oif->getParamGlobal()->setCloudMode(1);
        f.oif->getParamGlobal()->setOriginalOifUid(QByteArray(16, 'a'));
        f.oif->getParamGlobal()->setOifUid(QByteArray(16, 'b'));
        ScriptedPrompts prompts;
        prompts.answers << QMessageBox::Yes;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data()));
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(prompts.asked.first().contains(QStringLiteral("Original OIF UID has been altered.")));
        QCOMPARE(iconOf(dialog.data(), QStringLiteral("OIF UID has been altered !")),
                 QStringLiteral(":/Icons/Warning"));
        QVERIFY(rows(dialog.data()).contains(QStringLiteral("File transfered with success.")));
    }

    // A sub-task's percentages reach the bar at most once per frame: the
    // first at once, the last of those that follow when the frame ends.
    void subTaskProgressShowsItsLastPercentPerFrame()
    {
        LogCapture log;
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        // A minute of erase wait holds the dialog in that step, so nothing but this test moves the
        // progress bar.
        dialog->setEraseWaitMs(60000);
        dialog->show();
        auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBarRead"));
        QVERIFY(bar);
        QVERIFY(QTest::qWaitFor([&] { return f.framesOf(E::COSETDATA).size() > 0; }, 30000));
        // Sets a known range and a start of 0, so that each of the percentages 1 to 100 would be a
        // change of value if it were shown at once.
        bar->setRange(0, 100);
        bar->setValue(0);
        int shownValues = 0;
        QObject context;
        connect(bar, &QProgressBar::valueChanged, &context, [&] { ++shownValues; });
        for (int percent = 1; percent <= 100; ++percent)
            emit f.engine->subtask_upDateProcent(percent);
        // The hundred signals were emitted without returning to the event loop, so only the first
        // can have been shown. The last follows when the frame ends, which makes two changes at
        // most: 1 and then 100.
        QVERIFY(bar->value() < 100);
        QTRY_COMPARE(bar->value(), 100);
        QVERIFY2(shownValues <= 2, qPrintable(QString::number(shownValues)));
        // The send is still held in its wait, so closing the dialog asks for confirmation and
        // needs an answer ready.
        prompts.answers << QMessageBox::Yes;
        dialog->reject();
        QVERIFY(waitEnd(dialog.data(), 2000));
    }

    void cancelDuringTheSend()
    {
        LogCapture log;
        // Without a startup report the dialog stays in its last wait, which leaves time to cancel
        // it twice.
        f.masterModule->startupReports.clear();
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        dialog->show();
        QVERIFY(QTest::qWaitFor(
            [&] { return rows(dialog.data()).contains(QStringLiteral("Waiting end of initialization...")); }, 30000));
        // The first answer refuses the stop, so the dialog must stay open and the send must go on.
        // The second one confirms it, which closes the dialog at once and ends the send.
        prompts.answers << QMessageBox::No;
        dialog->reject();
        QVERIFY(dialog->isVisible());
        prompts.answers << QMessageBox::Yes;
        dialog->reject();
        QVERIFY(!dialog->isVisible());
        QVERIFY(waitEnd(dialog.data(), 2000));
        QVERIFY(rows(dialog.data()).contains(QStringLiteral("    Aborted by user !")));
        // One question for each call of reject(): the end of the send must not ask again.
        QCOMPARE(prompts.asked.size(), 2);
        QVERIFY(prompts.asked.first().startsWith(QStringLiteral("Do you really wish to stop")));
    }

    void emptyInstallationIsNotSent()
    {
        LogCapture log;
        // Nothing but a master that counts as no application.
        f.oif->clear();
        QVERIFY(f.oif->CreateModuleItem(QBaseModuleDefs::TypeOhuv04, 0x77, QVersionNumber(14, 0, 1), 0));
        // The port must report the serial of the new master. Otherwise the start would be refused
        // for an unknown master before the contents are looked at.
        f.engine->getOhuvPort()->setDeviceSerial(f.oif->getModuleList().last()->getSerial());
        // An installation marked as modified is refused with a message box, as refusedStarts()
        // shows, so the mark is removed to get as far as the check for contents.
        f.oif->setModified(false);
        ScriptedPrompts prompts;
        QScopedPointer<MySendForm> dialog(makeDialog(prompts));
        QVERIFY(waitEnd(dialog.data(), 2000));
        const QStringList shown = rows(dialog.data());
        // The whole list is compared, which shows that the dialog stopped at the first step and
        // didn't ask the master anything in a later one.
        QCOMPARE(shown, (QStringList{"Computing data...", "    Application is empty !",
                                     "    Unable to send an empty application. Abort.",
                                     "    Error while sending application."}));
        QCOMPARE(iconOf(dialog.data(), QStringLiteral("Computing data...")), QStringLiteral(":/Icons/NoXRed"));
        QVERIFY(!dialog->taskbarProgress());
    }
};

// Supplies main() with an application object and runs the private slots of the class, in the order
// of their declaration.
QTEST_MAIN(TestMySendForm)
#include "tst_mysendform.moc"
