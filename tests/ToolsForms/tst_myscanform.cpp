// The bus scan against the simulated master: the scan exchange, the
// matching of the modules found with the installation, the changes made
// from the lists and the module reports.
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "IoObj/qgsmoutput.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qmodbusdevicemodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "enginehold.h"
#include "filereader/myoifbindings.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "logcapture.h"
#include "mastertoolfixture.h"
#include "myreplaceform.h"
#include "myoifchanges.h"
#include "myscanform.h"
#include "lettinggosite.h"
#include "referencesite.h"
#include "scriptedprompts.h"
#include "oiftestaccess.h"

using E = MyFrameDecEnum;

namespace {

// Builds one record as a module on the bus would answer it. The card number holds the module type
// in its top byte and the module's own number in the lower 24 bits: type 9 with number 1234 is
// 0x090004d2. The away mark is not touched here.
MyScannedCardInfo scanned(quint32 card, const QVersionNumber &version, quint16 local = 0)
{
    MyScannedCardInfo info;
    info.setCard(card);
    info.setLocal(local);
    info.setVersion(version);
    return info;
}

// The name must be the object name of a QListWidget in the dialog, since the result of the search
// is used without a check.
QStringList texts(QWidget *dialog, const char *list)
{
    QStringList out;
    auto *w = dialog->findChild<QListWidget *>(QLatin1String(list));
    for (int i = 0; i < w->count(); ++i)
        out << w->item(i)->text();
    return out;
}

// Hexadecimal without prefix or leading zeros, so 0x09123456 reads "9123456". Expected values have
// to be formatted with the same QString::number call.
QStringList cards(const QList<MyReplacedCardInfo> &entries)
{
    QStringList out;
    for (const MyReplacedCardInfo &e : entries)
        out << QString::number(e.getCard(), 16);
    return out;
}

// The row of the card in the list, made current.
void selectCard(QListWidget *list, const QList<MyReplacedCardInfo> &entries, quint32 card)
{
    // Relies on the list widget and the entry list running in the same order, entry i being row i.
    // A card that is not there leaves the current row as it was, so callers that depend on a hit
    // check it themselves.
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).getCard() == card)
            list->setCurrentRow(i);
}

// Alt+Return on the present list's current row, the number typed in the
// replace dialog.
void replaceByKey(MyScanForm &dialog, QListWidget *present, int number)
{
    // The runner takes the place of showing the modal form: it fills in the field and returns the
    // dialog code. The number is captured by value because the dialog keeps the runner after this
    // helper has returned.
    dialog.setReplaceRunner([number](MyReplaceForm &form) {
        form.findChild<QSpinBox *>(QStringLiteral("spinBoxReplace"))->setValue(number);
        return int(QDialog::Accepted);
    });
    QTest::keyClick(present, Qt::Key_Return, Qt::AltModifier);
}

QStringList reportLines(const QString &name)
{
    // The file is opened without text translation, so the line ends stay as written. The last CR
    // LF is checked and cut off before the split, otherwise the result would end with an empty
    // line. Failures come back as a marker line, which then shows up in the failed comparison.
    QFile file(MyScanForm::reportPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file>")};
    const QByteArray all = file.readAll();
    if (!all.endsWith("\r\n"))
        return {QStringLiteral("<no CR LF at the end>")};
    return QString::fromUtf8(all.left(all.size() - 2)).split(QStringLiteral("\r\n"));
}

// The actions a list's own context menu offers for a row, read off the
// menu as it is shown; `pick`, when it is one of them, is triggered.
QStringList runRowMenu(QListWidget *list, int row, const QString &pick = QString())
{
    QStringList offered;
    QListWidgetItem *item = list->item(row);
    if (!item)
        return offered;
    list->scrollToItem(item);
    list->setCurrentRow(row);
    // Queued before the menu is requested, so that it runs inside the menu's own event loop. The
    // captures by reference count on the emit below not returning until the menu has closed.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->data().toInt() != row)
                continue;   // an action on the whole list
            offered << action->text();
            if (action->text() == pick)
                chosen = action;
        }
        // Triggered only after the loop, so the list of offered texts is complete even if the
        // action changes the rows.
        if (chosen)
            chosen->trigger();
        // Needed with or without a pick: closing the menu ends its event loop and lets the emit
        // return.
        menu->close();
    });
    emit list->customContextMenuRequested(list->visualItemRect(item).center());
    return offered;
}

// The row of the card in a list of the dialog.
int rowOfCard(const QList<MyReplacedCardInfo> &entries, quint32 card)
{
    // Compares the card the entry came with, not the new number it may have been given, so a
    // renumbered entry is still found under its old card. Returns -1 when there is none.
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).getCard() == card)
            return i;
    return -1;
}

// A number the reference site and the demo leave free.
constexpr int kFreeNumber = 0x6B77;

} // namespace

// The fixture provides the engine, the simulated master and the installation, and init() and
// cleanup() renew it around each test and each data row. Two forms of the dialog are covered: the
// bus scan, built with the engine, and Modules management, built with the installation and the
// settings only. Prompts are scripted, so no box waits for a user and the texts told can be
// compared.
class TestMyScanForm : public QObject {
    Q_OBJECT

    MasterToolFixture f;

    // What the installation's modules answer: each at its own version.
    QList<MyScannedCardInfo> installationAnswers() const
    {
        // The order is that of the module list. Tests that take the last answer off the list
        // therefore make the last module of the installation the one that does not answer.
        QList<MyScannedCardInfo> out;
        for (const QBaseModule *m : f.oif->getModuleList())
            out << scanned(m->getSerial(), m->getVersion(), m->getOv2Offset());
        return out;
    }
    static bool waitIdle(MyScanForm &dialog, int ms = 20000)
    {
        // The tests read index 2 while the master scans and index 3 when no scan runs, both before
        // an embedded scan is started and after one has ended or failed.
        return QTest::qWaitFor([&] { return dialog.taskIndex() == 3; }, ms);
    }

private slots:
    void initTestCase() { QVERIFY2(f.initCase(), qPrintable(f.certs.errorString())); }
    // When this fails, Qt Test skips the test function, so the tests can use the fixture without
    // checking it again.
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    void fullScanSortsPresentAwayAndNew_data()
    {
        QTest::addColumn<bool>("compressed");
        QTest::newRow("compressed list") << true;
        QTest::newRow("table in parts") << false;
    }
    void fullScanSortsPresentAwayAndNew()
    {
        QFETCH(bool, compressed);
        QList<MyScannedCardInfo> answers = installationAnswers();
        QVERIFY(answers.size() >= 3);
        // Table records carry one-segment versions: the installation's own.
        for (QBaseModule *m : f.oif->getModuleList())
            m->setVersion(QVersionNumber(m->getVersion().majorVersion()));
        // Both sides are cut to the major version, so a module at 3.2 counts as 3 in the
        // installation and in the answer. A difference left here would add a version message, and
        // the test expects exactly one box.
        for (MyScannedCardInfo &a : answers)
            a.setVersion(QVersionNumber(a.getVersion().majorVersion()));
        const MyScannedCardInfo away = answers.takeLast();
        // One card has a type the program knows and must land in the new list. The other,
        // 0xEE000001, has a type it does not know and must be reported instead of listed.
        const quint32 newCard = (quint32(QBaseModuleDefs::TypeOjoq01) << 24) | 0x123456;
        answers << scanned(newCard, QVersionNumber(3)) << scanned(0xEE000001u, QVersionNumber(1));
        f.masterModule->scanCards = answers;
        f.masterModule->scanReport =
            compressed ? SimMasterModule::ScanReport::Compressed : SimMasterModule::ScanReport::Table;
        // With at least three modules there are at least four records to send: one is taken off as
        // away and two foreign cards are added. At two records per part the table therefore needs
        // two parts or more, which makes the dialog join them.
        f.masterModule->scanRecordsPerPart = 2;
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        // Attached after construction, which is early enough only because the scan ends later, out
        // of the event loop.
        QSignalSpy finished(&dialog, &MyScanForm::scanFinished);
        QVERIFY(finished.wait(20000));
        QCOMPARE(prompts.asked.size(), 1); // the fast-scan question, answered No
        const QList<MyFrameDec> scans = f.framesOf(E::COSCAN);
        QCOMPARE(scans.size(), 1);
        // An empty payload is the full scan. The fast scan sends the list of the installation's
        // modules in the same command.
        QVERIFY(scans.first().getData().isEmpty());
        QCOMPARE(prompts.toldTitles, QStringList{"Unknown module detected"});
        QCOMPARE(prompts.told.first(), QStringLiteral("Module 0xee000001 is unknown.\n"));
        QCOMPARE(cards(dialog.awayList()), QStringList{QString::number(away.getCard(), 16)});
        QCOMPARE(cards(dialog.newList()), QStringList{QString::number(newCard, 16)});
        // The new and the unknown card do not count as present; only the module that did not
        // answer is missing here.
        QCOMPARE(dialog.presentList().size(), f.oif->getModuleList().size() - 1);
        QVERIFY(f.oif->getModuleBySerial(away.getCard())->isAway());
        QCOMPARE(texts(&dialog, "listWidgetNew"),
                 QStringList{QBaseModuleDefs::getModuleNameWithSerial(newCard, QVersionNumber(3))});
        // The dialog is not shown in this test, so plain isVisible() would be false. isVisibleTo()
        // asks whether the frame would be visible once the dialog is.
        QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("frameModule"))->isVisibleTo(&dialog));
        QCOMPARE(dialog.taskIndex(), 3);
        QVERIFY(!QFile::exists(MyScanForm::reportPath(QStringLiteral("module_report.csv"))));
    }

    void fastScanSendsTheInstallationsModules()
    {
        f.masterModule->scanCards = installationAnswers();
        ScriptedPrompts prompts;
        // Answers the question asked at the start of the scan with Yes, which selects the fast
        // scan. An unscripted question is taken as No, as in the full scan test.
        prompts.answers << QMessageBox::Yes;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        QVERIFY(waitIdle(dialog));
        const QList<MyFrameDec> scans = f.framesOf(E::COSCAN);
        QCOMPARE(scans.size(), 1);
        // The expected payload is built with a stream of its own: a 32-bit count, then one record
        // for each module in list order. With four modules it starts with 00000004, as QDataStream
        // writes big-endian by default. Comparing in hexadecimal keeps a mismatch readable.
        QByteArray expected;
        QDataStream out(&expected, QIODevice::WriteOnly);
        out << qint32(f.oif->getModuleList().size());
        for (const QBaseModule *m : f.oif->getModuleList()) {
            MyScannedCardInfo info = scanned(m->getSerial(), m->getVersion(), m->getOv2Offset());
            out << info;
        }
        QCOMPARE(scans.first().getData().toHex(), expected.toHex());
        // Everything answered as it is: nothing to decide, the dialog is done.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(prompts.told.isEmpty());
    }

    // Cancel is no scan: neither the version request that starts one nor
    // the stop request that ends one reaches the master.
    void cancelledQuestionSendsNothing()
    {
        ScriptedPrompts prompts;
        prompts.answers << QMessageBox::Cancel;
        // The master may have received frames before the dialog existed, so only those after this
        // count belong to the dialog.
        const int before = f.master->receivedFrames().size();
        auto *dialog = new MyScanForm(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        dialog->show();
        QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
        // Deleted before the wait, so that a stop request sent by the destructor would be caught
        // too. The 200 ms give such a frame time to arrive.
        delete dialog;
        QTest::qWait(200);
        QStringList sent;
        for (int i = before; i < f.master->receivedFrames().size(); ++i)
            sent << MyFrameDecEnum::commandToString(f.master->receivedFrames().at(i).getCommand());
        QVERIFY2(sent.isEmpty(), qPrintable(sent.join(QLatin1Char(' '))));
    }

    void changedVersionIsTakenAndTold()
    {
        QList<MyScannedCardInfo> answers = installationAnswers();
        const int index = answers.size() - 1;
        QBaseModule *module = f.oif->getModuleList().at(index);
        const QVersionNumber old = module->getVersion();
        // One major step up is a difference whatever the old version was: 2.5 becomes 3.0.
        const QVersionNumber bus(old.majorVersion() + 1, 0);
        answers[index].setVersion(bus);
        f.masterModule->scanCards = answers;
        f.masterModule->scanReport = SimMasterModule::ScanReport::Compressed;
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        QVERIFY(waitIdle(dialog));
        // A changed version needs no decision from the installer, so the dialog accepts itself
        // once it has told the change. The result may come slightly after the idle index, hence
        // the retry.
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(prompts.toldTitles, QStringList{"New version detected"});
        QCOMPARE(module->getVersion(), bus);
        QVERIFY(f.oif->isModified());
    }

    void countAndSilentMasterAndStopOnClose()
    {
        f.masterModule->scanReport = SimMasterModule::ScanReport::Silent;
        ScriptedPrompts prompts;
        {
            MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
            // Both conditions are needed: the dialog can be in its scan step before the request
            // has reached the simulated master, and the later checks count what the master
            // received.
            QVERIFY(QTest::qWaitFor([&] { return dialog.taskIndex() == 2 && !f.framesOf(E::COSCAN).isEmpty(); },
                                    10000));
            MyFrameDec count;
            // Handed straight to the dialog's slot, since the silent master sends no counts of its
            // own. The payload 0012 is hexadecimal for 18, the number expected in the label.
            count.buildFrame(1, 0, 0, 0x40, E::TXRX_NOADDR_MASTER, E::TXRX_NOADDR_SECURE, 0, 0, E::COGIVENBRMOD,
                             QByteArray::fromHex("0012"));
            dialog.cb_formTreatFrame(count);
            QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelCardFound"))->text(), QStringLiteral("18"));
        }
        // Leaving the block above destroyed the dialog while the scan was still running. That
        // alone must make it ask the master to stop.
        QTRY_COMPARE(f.framesOf(E::COASKTASK).size(), 1);
        // The request names the task in its first byte and has zero in its last; the length is
        // checked first so that both can be read.
        const QByteArray stop = f.framesOf(E::COASKTASK).first().getData();
        QCOMPARE(stop.size(), 7);
        QCOMPARE(int(stop.at(0)), int(MyTreatComPc::TASKSCAN));
        QCOMPARE(int(stop.at(6)), 0);
        QTest::qWait(1500); // sent without retry
        QCOMPARE(f.framesOf(E::COASKTASK).size(), 1);
    }

    void masterTroublesEndTheScan_data()
    {
        // A command of -1 means that no frame is sent at all and the dialog's timer is called
        // instead.
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("told");
        QTest::newRow("busy") << int(E::CONACK) << QByteArray::fromHex("1c") << "Master is busy.";
        QTest::newRow("scan out of time") << int(E::CONACK) << QByteArray::fromHex("230002")
                                          << "Master encountered issues";
        QTest::newRow("no answer for long") << -1 << QByteArray() << "No message has been received";
    }
    void masterTroublesEndTheScan()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, data);
        QFETCH(QString, told);
        f.masterModule->scanReport = SimMasterModule::ScanReport::Silent;
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        // Shown on purpose: the later check that the dialog is not visible proves something only
        // if it was visible before.
        dialog.show();
        QVERIFY(QTest::qWaitFor([&] { return dialog.taskIndex() == 2 && !f.framesOf(E::COSCAN).isEmpty(); }, 10000));
        if (command < 0) {
            // Called directly to stand for a timeout that would otherwise have to be waited out.
            dialog.timerUpdate();
        } else {
            MyFrameDec frame;
            frame.buildFrame(1, 0, 0, 0x40, E::TXRX_NOADDR_MASTER, E::TXRX_NOADDR_SECURE, 0, 0, command, data);
            dialog.cb_formTreatFrame(frame);
        }
        QCOMPARE(prompts.told.size(), 1);
        QVERIFY2(prompts.told.first().contains(told), qPrintable(prompts.told.first()));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The simulated master itself refuses, runs out of time or stays
    // silent; a frame the engine cannot send fails the step too. Each ends
    // the scan with its box, and a scan that never started is not started
    // after the box: the dialog lets go of the engine, and the master's next
    // version answer, to another task's request, starts nothing.
    void simulatedMasterTroublesEndTheScan_data()
    {
        // The scanAsked column says whether the scan request got as far as the master. Troubles
        // that hit the version request leave it false, those that hit the running scan make it
        // true.
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("scanAsked");
        QTest::newRow("busy") << "busy" << "Master is busy." << false;
        QTest::newRow("scan out of time") << "outOfTime" << "Master encountered issues" << true;
        QTest::newRow("no answer") << "silent" << "No reply, abort" << false;
        // The engine's own text for the failure.
        QTest::newRow("send refused by the engine") << "refused" << QString() << false;
        const QString lost = QStringLiteral("The connection to the master was lost while scanning.");
        QTest::newRow("link lost at the version") << "lostAtVersion" << lost << false;
        QTest::newRow("link lost while the scan runs") << "lostWhileScanning" << lost << true;
    }
    void simulatedMasterTroublesEndTheScan()
    {
        QFETCH(QString, trouble);
        // Not constant, because the row for the refused send has no text of its own. Its empty
        // string would be contained in any message, so the engine's text for the error replaces it
        // below.
        QFETCH(QString, told);
        QFETCH(bool, scanAsked);
        if (trouble == QLatin1String("busy")) {
            f.master->switches().answerBusy = true;
        } else if (trouble == QLatin1String("outOfTime")) {
            f.master->switches().taskOutOfTime = MyTreatComPc::TASKSCAN;
        } else if (trouble == QLatin1String("silent")) {
            f.master->switches().dropFrames = true;
        } else if (trouble == QLatin1String("lostAtVersion")) {
            f.master->switches().closeAtFrame = 1;
        } else if (trouble == QLatin1String("lostWhileScanning")) {
            f.masterModule->scanReport = SimMasterModule::ScanReport::Silent;
        } else {
            // The version request is the first step of a scan, so failing it stops the dialog
            // before any scan request.
            f.engine->failingCommand = E::COASKVERSION;
            f.engine->failure = MyTreatComPc::ErrorTaskData;
            told = f.engine->getComErrorText(MyTreatComPc::ErrorTaskData);
        }
        ScriptedPrompts prompts;
        // Set up before the dialog exists, so that what is found left over at the end can be put
        // down to the dialog.
        EngineHold hold(f.engine.data());
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        dialog.show();
        if (trouble == QLatin1String("lostWhileScanning")) {
            // The link may be cut only once the master holds the scan request; cut earlier, this
            // row would repeat the one that loses the link at the version.
            QVERIFY(QTest::qWaitFor([&] { return dialog.taskIndex() == 2 && !f.framesOf(E::COSCAN).isEmpty(); },
                                    10000));
            f.master->dropConnections();
        }
        // a lost link is told at once, well before the scan's 180 s
        QTRY_VERIFY_WITH_TIMEOUT(!prompts.told.isEmpty(), 20000);
        QVERIFY2(prompts.told.first().contains(told), qPrintable(prompts.told.first()));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Leaves time for a second box or a late scan request to appear. The counts that follow
        // must still be those of a single failure.
        QTest::qWait(300);
        QCOMPARE(prompts.told.size(), 1);
        QCOMPARE(!f.framesOf(E::COSCAN).isEmpty(), scanAsked);
        QCOMPARE(dialog.taskIndex(), 3);
        // The trouble has to be switched off before the master is asked for its version again, or
        // that request would fail as well and prove nothing about the dialog.
        f.master->switches() = MasterSimulator::Switches();
        f.engine->failingCommand = -1;
        // After a lost link there is no connection to ask over, so only the rows that kept it make
        // this check.
        if (f.engine->isConnected())
            QVERIFY(hold.askMasterVersion());
        const QString left = hold.leftOver(*f.master);
        QVERIFY2(left.isEmpty(), qPrintable(left));
        // Compared a second time after the foreign version answer: a dialog still listening would
        // have taken that answer as its own and sent a scan request.
        QCOMPARE(f.framesOf(E::COSCAN).size(), scanAsked ? 1 : 0);
        QCOMPARE(prompts.told.size(), 1);
    }

    // The updater's scan widget after "No reply, abort": it scans again
    // when asked, once, and a version answer between the two scans is
    // nobody's scan.
    void failedEmbeddedScanScansAgainOnce()
    {
        f.masterModule->scanCards = installationAnswers();
        f.masterModule->scanReport = SimMasterModule::ScanReport::Compressed;
        f.master->switches().dropFrames = true;
        ScriptedPrompts prompts;
        EngineHold hold(f.engine.data());
        // With 0 as the fourth argument the dialog is the embedded one: it does not scan on its
        // own and waits for startScan().
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 0, &prompts);
        QSignalSpy finished(&dialog, &MyScanForm::scanFinished);
        QVERIFY(dialog.startScan());
        QTRY_VERIFY_WITH_TIMEOUT(!prompts.told.isEmpty(), 20000);
        QCOMPARE(prompts.told, QStringList{QStringLiteral("No reply, abort")});
        QCOMPARE(dialog.taskIndex(), 3);
        // From here on the master answers again, so a dialog that still held the failed scan would
        // go on with it on the next version answer.
        f.master->switches().dropFrames = false;
        QVERIFY(hold.askMasterVersion());
        const QString left = hold.leftOver(*f.master);
        QVERIFY2(left.isEmpty(), qPrintable(left));
        QVERIFY(f.framesOf(E::COSCAN).isEmpty());
        // A failed scan must not report itself as finished, since whoever embeds the dialog reads
        // the results on that signal.
        QVERIFY(finished.isEmpty());

        QVERIFY(dialog.startScan());
        QVERIFY(finished.wait(20000));
        // Exactly one request for two starts: the first start failed before its scan request was
        // sent, and it must not add a late one now.
        QCOMPARE(f.framesOf(E::COSCAN).size(), 1);
        QCOMPARE(dialog.taskIndex(), 3);
        QCOMPARE(prompts.told, QStringList{QStringLiteral("No reply, abort")});
        // the second scan fails as the first did, and says so
        f.master->switches().dropFrames = true;
        QVERIFY(dialog.startScan());
        QTRY_COMPARE_WITH_TIMEOUT(prompts.told.size(), 2, 20000);
        QCOMPARE(prompts.told.last(), QStringLiteral("No reply, abort"));
        QCOMPARE(dialog.taskIndex(), 3);
    }

    // A scan request left unanswered fails the scan; the master, which may
    // have taken it, is told to stop once.
    void unansweredScanRequestStopsTheScanOnce()
    {
        // The version exchange goes through and only the scan request fails. From the dialog's
        // side it stays open whether the master has begun to scan, which is why a stop is expected
        // here.
        f.engine->failingCommand = E::COSCAN;
        f.engine->failure = MyTreatComPc::ErrorTaskNoAnswer;
        ScriptedPrompts prompts;
        {
            MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
            dialog.show();
            QTRY_VERIFY_WITH_TIMEOUT(!prompts.told.isEmpty(), 20000);
            QCOMPARE(prompts.told, QStringList{QStringLiteral("No reply, abort")});
            QCOMPARE(dialog.taskIndex(), 3);
            // The stop must be sent while the dialog is still alive, as part of the failure. The
            // count repeated after the block shows that the destructor does not send a second one.
            QTRY_COMPARE(f.framesOf(E::COASKTASK).size(), 1);
        }
        QVERIFY(EngineHold(f.engine.data()).sentAfterReplay(*f.master).isEmpty()); // everything sent has arrived
        QCOMPARE(f.framesOf(E::COASKTASK).size(), 1);
    }

    // Cancel while the master scans ends the scan there: the master is told
    // to stop once, and the dialog, still alive, hears nothing more of it.
    void cancelDuringTheScanStopsItOnce()
    {
        f.masterModule->scanReport = SimMasterModule::ScanReport::Silent;
        ScriptedPrompts prompts;
        EngineHold hold(f.engine.data());
        {
            MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
            dialog.show();
            QVERIFY(QTest::qWaitFor([&] { return dialog.taskIndex() == 2 && !f.framesOf(E::COSCAN).isEmpty(); },
                                    10000));
            // Pressed through the button box, so the test goes the way a user's Cancel goes and
            // not by a direct call of a slot.
            dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.taskIndex(), 3);
            const QString left = hold.leftOver(*f.master);
            QVERIFY2(left.isEmpty(), qPrintable(left));
            // Read with the dialog alive and again after its destruction. Both places can send the
            // stop, and together they may send it only once.
            QCOMPARE(f.framesOf(E::COASKTASK).size(), 1);
        }
        QVERIFY(hold.leftOver(*f.master).isEmpty());
        QCOMPARE(f.framesOf(E::COASKTASK).size(), 1);
        QVERIFY(prompts.told.isEmpty());
    }

    void masterWithoutSoftwareIsNotScanned()
    {
        // A version of all zeros is how a master without an operating system answers. The
        // connection works, so the dialog has to judge by the version and stop before the scan
        // request.
        f.master->setMasterVersion(QVersionNumber(0, 0, 0));
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        dialog.show();
        QVERIFY(waitIdle(dialog));
        QTRY_COMPARE(prompts.told, QStringList{"No O.S. in the master. Please, flash an O.S. first."});
        QVERIFY(f.framesOf(E::COSCAN).isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void embeddedScanKeepsNewCardsAndRekeysTheMaster()
    {
        QList<MyScannedCardInfo> answers = installationAnswers();
        const quint32 master = f.masterInOif->getSerial();
        // The top byte is kept, so the card is still of the master's type and only its number
        // differs. That is what lets the dialog see it as the installation's master under another
        // number.
        const quint32 movedMaster = (master & 0xFF000000u) | 0x777;
        const quint32 newCard = (quint32(QBaseModuleDefs::TypeOjoq01) << 24) | 0x55;
        for (MyScannedCardInfo &a : answers)
            if (a.getCard() == master)
                a.setCard(movedMaster);
        answers << scanned(newCard, QVersionNumber(1, 0));
        f.masterModule->scanCards = answers;
        f.masterModule->scanReport = SimMasterModule::ScanReport::Compressed;
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 0, &prompts);
        // Idle and without any question so far: constructing the embedded dialog must not start
        // anything.
        QCOMPARE(dialog.taskIndex(), 3);
        QVERIFY(prompts.asked.isEmpty());
        QSignalSpy finished(&dialog, &MyScanForm::scanFinished);
        QVERIFY(dialog.startScan());
        // The question about the fast scan is asked inside startScan(), so it is already recorded
        // when the call returns.
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(finished.wait(20000));
        QCOMPARE(cards(dialog.newList()), QStringList{QString::number(newCard, 16)});
        QCOMPARE(f.masterInOif->getSerial(), movedMaster);
        // The master's own card is taken out of the result once it has been matched, so the
        // embedding code does not meet it as one more scanned module.
        for (const MyReplacedCardInfo &e : dialog.scanResult())
            QVERIFY(e.getCard() != movedMaster);
        QVERIFY(dialog.presentList().isEmpty());
    }

    // The installation's master found under another number takes it through
    // the installation's changes, in the embedded scan as in the dialog's:
    // its look-ups follow and the installation is marked modified. A number
    // another master of the installation has is refused, the installer
    // told, and both keep theirs.
    void theMasterTakesItsNewNumberThroughTheChanges_data()
    {
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<bool>("taken");
        QTest::newRow("embedded") << true << false;
        QTest::newRow("dialog") << false << false;
        QTest::newRow("embedded, the number another master's") << true << true;
        QTest::newRow("dialog, the number another master's") << false << true;
    }
    void theMasterTakesItsNewNumberThroughTheChanges()
    {
        QFETCH(bool, embedded);
        QFETCH(bool, taken);
        QList<MyScannedCardInfo> answers = installationAnswers();
        const quint32 master = f.masterInOif->getSerial();
        const quint32 moved = (master & 0xFF000000u) | 0x777;
        for (MyScannedCardInfo &a : answers)
            if (a.getCard() == master)
                a.setCard(moved);
        // A second module of the master's type already holding the number the scan will report. It
        // is added directly, so the look-up tables have to be refreshed by hand or a search by
        // serial would miss it.
        QBaseModule *other = nullptr;
        if (taken) {
            other = QModuleClassTable::createModule(f.masterInOif->getModuleType(), moved, f.masterInOif->getVersion());
            QVERIFY(other);
            f.oif->addModule(other);
            f.oif->updateModuleHashes();
        }
        // Adding a module or setting up the fixture may have marked the installation. Cleared
        // here, the mark read at the end can only come from the scan.
        f.oif->setModified(false);
        f.masterModule->scanCards = answers;
        f.masterModule->scanReport = SimMasterModule::ScanReport::Compressed;
        ScriptedPrompts prompts;
        prompts.answers << QMessageBox::Yes;
        // Records the decisions taken by the installation's changes from here on. It must exist
        // before the dialog, and it is what tells a renumbering done through the changes from a
        // serial simply overwritten.
        MyOifChanges::Witness witness;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), embedded ? 0 : 3, &prompts);
        if (embedded) {
            QSignalSpy finished(&dialog, &MyScanForm::scanFinished);
            QVERIFY(dialog.startScan());
            QVERIFY(finished.wait(20000));
        } else {
            QVERIFY(waitIdle(dialog));
        }
        const QString name = f.masterInOif->getModuleDescription(false, false);
        if (!taken) {
            // The change is listed under the serial the module had before, not under the new one.
            QCOMPARE(witness.done(QStringLiteral("renumber")), QList<quint32>{master});
            QCOMPARE(f.masterInOif->getSerial(), moved);
            // Looked up in both directions: the new number must lead to the same module object and
            // the old number to nothing.
            QCOMPARE(f.oif->getModuleBySerial(moved), f.masterInOif);
            QVERIFY(!f.oif->getModuleBySerial(master));
            QVERIFY(f.oif->isModified());
            QVERIFY2(prompts.told.filter(QStringLiteral("keeps its serial")).isEmpty(), qPrintable(prompts.told.join('\n')));
            return;
        }
        QVERIFY(witness.done(QStringLiteral("renumber")).isEmpty());
        QCOMPARE(f.masterInOif->getSerial(), master);
        QCOMPARE(f.oif->getModuleBySerial(master), f.masterInOif);
        // The refusal must leave the other module reachable too; a renumbering done halfway could
        // have replaced it in the look-up.
        QCOMPARE(f.oif->getModuleBySerial(moved), other);
        QCOMPARE(prompts.told.filter(QStringLiteral("keeps its serial")),
                 QStringList{QStringLiteral("%1 keeps its serial: the scanned %2 has the serial of %3.")
                                 .arg(name, QBaseModuleDefs::getModuleNameWithSerial(moved, QVersionNumber()),
                                      other->getModuleDescription(false, false))});
    }

    void tableFrames_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("scanning");
        // One record is eight bytes long. The rows put a six byte header in front, and its last
        // two bytes give the length of the records: 0010 is 16, enough for two. The last row says
        // 00ff, which is 255, with only eight bytes behind it.
        const QByteArray record = QByteArray::fromHex("0900000100030201");
        QTest::newRow("two records") << QByteArray::fromHex("52f001020010") + record + record << 2 << true;
        QTest::newRow("wrong marker") << QByteArray::fromHex("52f101020010") + record + record << 0 << true;
        QTest::newRow("too short") << QByteArray::fromHex("52f00102") << 0 << true;
        // records missing from the part: the result cannot be read, the scan ends
        QTest::newRow("length past the frame") << QByteArray::fromHex("52f0010200ff") + record << 0 << false;
    }
    void tableFrames()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, entries);
        QFETCH(bool, scanning);
        f.masterModule->scanReport = SimMasterModule::ScanReport::Silent;
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        // Frames are handed in only after the dialog has reached its scan step, the one in which
        // it takes scan results.
        QVERIFY(QTest::qWaitFor([&] { return dialog.taskIndex() == 2; }, 10000));
        MyFrameDec frame;
        frame.buildFrame(1, 0, 0, 0x40, E::TXRX_NOADDR_MASTER, E::TXRX_NOADDR_SECURE, 0, 0, E::COTRANSTABLE, data);
        dialog.cb_formTreatFrame(frame);
        QCOMPARE(dialog.scanResult().size(), entries);
        // A wrong marker or a short frame is ignored and the scan goes on. Only a part whose
        // contents contradict its own length ends it.
        QCOMPARE(dialog.taskIndex(), scanning ? 2 : 3); // part 1 of 2: still scanning
        if (!scanning)
            QTRY_COMPARE(prompts.told, QStringList{"The scan result sent by the master could not be read."});
        if (entries)
            QCOMPARE(dialog.scanResult().first().getLocal(), quint16(3));
    }

    void compressedResultKeepsTheLaterRecordOfACard()
    {
        const quint32 card = (quint32(QBaseModuleDefs::TypeOjoq01) << 24) | 77;
        MyScannedCardInfo gone = scanned(card + 1, QVersionNumber(1));
        gone.setAway(true);
        // The same card comes twice, with versions 1 and 2, and a record marked away stands
        // between them. One entry must remain: the later version, without the away card.
        f.masterModule->scanCards = {scanned(card, QVersionNumber(1)), gone, scanned(card, QVersionNumber(2))};
        f.masterModule->scanReport = SimMasterModule::ScanReport::Compressed;
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        QVERIFY(waitIdle(dialog));
        QCOMPARE(dialog.scanResult().size(), 1);
        QCOMPARE(dialog.scanResult().first().getVersion(), QVersionNumber(2));
    }

    void oversizedCompressedListIsDropped()
    {
        f.masterModule->scanReport = SimMasterModule::ScanReport::Silent;
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        QVERIFY(QTest::qWaitFor([&] { return dialog.taskIndex() == 2; }, 10000));
        // qCompress puts the uncompressed size in front as four big-endian bytes, here 00000010
        // for 16. With the first byte changed it reads 0x7F000010, about 2.1 billion bytes. The
        // dialog has to look at this figure before it unpacks, since qUncompress allocates by it.
        QByteArray list = qCompress(QByteArray(16, 'a'));
        list[0] = char(0x7F); // announces far more than any bus holds
        MyFrameDec frame;
        frame.buildFrame(1, 0, 0, 0x40, E::TXRX_NOADDR_MASTER, E::TXRX_NOADDR_SECURE, 0, 0, E::CODATA,
                         QByteArray::fromHex("5201") + list);
        dialog.cb_formTreatFrame(frame);
        QCOMPARE(dialog.taskIndex(), 2); // still waiting for a sound result
        QVERIFY(dialog.scanResult().isEmpty());
    }

    void compressedListCountingMoreThanItsBytesIsDropped()
    {
        f.masterModule->scanReport = SimMasterModule::ScanReport::Silent;
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        QVERIFY(QTest::qWaitFor([&] { return dialog.taskIndex() == 2; }, 10000));
        // a small list whose count says two billion records
        const QByteArray list = qCompress(QByteArray::fromHex("7fffffff") + QByteArray(12, '\0'));
        // Here the announced size is true, 16 bytes, so the list unpacks normally. The count
        // inside it is 0x7fffffff, and only 12 bytes follow it, so the count must be held against
        // the data and not used to reserve or read records.
        MyFrameDec frame;
        frame.buildFrame(1, 0, 0, 0x40, E::TXRX_NOADDR_MASTER, E::TXRX_NOADDR_SECURE, 0, 0, E::CODATA,
                         QByteArray::fromHex("5201") + list);
        dialog.cb_formTreatFrame(frame);
        QVERIFY(dialog.scanResult().isEmpty());
    }

    void modulesManagementWritesTheReports()
    {
        // Added last, so its line is the last one in each report that lists it.
        QBaseModule *dimmer = f.addModule(QBaseModuleDefs::TypeOjoq01, 1234, QVersionNumber(3, 2));
        QVERIFY(dimmer);
        dimmer->setAway(true);
        // The quotes in the name are there to test the quoting of the fields.
        dimmer->setName(QStringLiteral("Hall \"north\""));
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
        const quint32 card = dimmer->getSerial();
        QCOMPARE(card, (9u << 24) + 1234);
        QStringList csv = reportLines(QStringLiteral("module_report.csv"));
        QCOMPARE(csv.first(), QStringLiteral("ModType;Full address;Full address hex;Serial;Version;Away;"
                                             "Buffer overflow ?;Can serial be corrupted ?;"));
        // One heading line plus one line for each module, away or not.
        QCOMPARE(csv.size(), f.oif->getModuleList().size() + 1);
        const QString awayLine = csv.last();
        QVERIFY2(awayLine.startsWith(QStringLiteral("\"OJOQ01\";\"150996178\";\"0x090004d2\";\"1234\";3.2;1;")),
                 qPrintable(awayLine));
        QStringList log = reportLines(QStringLiteral("module_report_for_log.csv"));
        QCOMPARE(log.first(), QStringLiteral("ModType;ModName;Full address;Full address hex;Locale address;"
                                             "Locale address hex;Serial;Version;"));
        // The same number as there are modules, because the heading line makes up for the one
        // module left out.
        QCOMPARE(log.size(), f.oif->getModuleList().size()); // the away dimmer has no line
        // Marked present, the dimmer moves to the present lines; the files
        // hold only the last refresh.
        dialog.cb_forceAllPresent();
        QVERIFY(!dimmer->isAway());
        csv = reportLines(QStringLiteral("module_report.csv"));
        QCOMPARE(csv.size(), f.oif->getModuleList().size() + 1);
        QVERIFY2(csv.last().startsWith(QStringLiteral("\"OJOQ01\";\"150996178\";\"0x090004d2\";\"1234\";3.2;0;")),
                 qPrintable(csv.last()));
        log = reportLines(QStringLiteral("module_report_for_log.csv"));
        // Four hexadecimal digits with leading zeros, so an offset of 18 is expected as 0x0012.
        const QString local = QStringLiteral("0x%1").arg(dimmer->getOv2Offset(), 4, 16, QLatin1Char('0'));
        QVERIFY2(log.last().contains(QStringLiteral("\"%1\";\"%2\";\"1234\";3.2;").arg(dimmer->getOv2Offset()).arg(local)),
                 qPrintable(log.last()));
        // The quotes of the name are doubled inside its field.
        QVERIFY2(log.last().contains(QStringLiteral("Hall \"\"north\"\"")), qPrintable(log.last()));
        QVERIFY(!log.last().contains(QStringLiteral("Hall \"north")));
        const QStringList txt = reportLines(QStringLiteral("module_report.txt"));
        // The text report is the present list line by line, so the order of the rows has to agree
        // as well as the words.
        QCOMPARE(txt, texts(&dialog, "listWidgetPresent"));
    }

    void deletionAndAdditionReachTheInstallationOnlyOnOk()
    {
        QBaseModule *dimmer = f.addModule(QBaseModuleDefs::TypeOjoq01, 1234, QVersionNumber(3, 2));
        const quint32 card = dimmer->getSerial();
        const int before = f.oif->getModuleList().size();
        ScriptedPrompts prompts;
        {
            MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
            auto *present = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetPresent"));
            // The module just added is the last one in the installation and so the last present
            // row.
            present->setCurrentRow(dialog.presentList().size() - 1);
            QTest::keyClick(present, Qt::Key_Delete);
            // A module deleted from the present list shows up in the new list, from which it can
            // be added back. The installation has not changed at this point.
            QCOMPARE(cards(dialog.newList()), QStringList{QString::number(card, 16)});
            dialog.on_buttonBox_rejected();
        }
        // The first dialog was left with Cancel, so the pending deletion must have been dropped.
        QCOMPARE(f.oif->getModuleList().size(), before);
        {
            MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
            auto *present = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetPresent"));
            auto *fresh = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetNew"));
            present->setCurrentRow(dialog.presentList().size() - 1);
            // Deleted, added back and deleted again before OK. The last state counts, so exactly
            // one module goes, and the step back must not leave a second pending change behind.
            QTest::keyClick(present, Qt::Key_Delete);
            // Added back, the pending deletion is cancelled.
            fresh->setCurrentRow(0);
            QTest::keyClick(fresh, Qt::Key_Insert);
            QVERIFY(dialog.newList().isEmpty());
            present->setCurrentRow(dialog.presentList().size() - 1);
            QTest::keyClick(present, Qt::Key_Delete);
            dialog.on_buttonBox_accepted();
        }
        QCOMPARE(f.oif->getModuleList().size(), before - 1);
        QVERIFY(!f.oif->getModuleBySerial(card));
        QVERIFY(prompts.told.isEmpty());
    }

    // A module deleted on OK leaves nothing naming it or its IOs, not the
    // default layout, not a touch screen's own, whose loss is told with the
    // screen's name; a used one stays.
    void deletionLeavesNoDanglingReference()
    {
        // A site in which objects refer to each other in many ways. It is checked for
        // completeness, because with a part missing the search for dangling references at the end
        // would show less than it seems to.
        ReferenceSite site(f.oif.data());
        QVERIFY2(site.complete(), qPrintable(site.missing().join(QLatin1Char(' '))));
        QBaseModule *spare = f.addModule(QBaseModuleDefs::TypeOkew08, 0x77, QVersionNumber(2, 0));
        QBaseModule *onScreen = f.addModule(QBaseModuleDefs::TypeOkew08, 0x78, QVersionNumber(2, 0));
        QVERIFY(spare && onScreen);
        // The two spare modules differ only in where an IO of theirs is drawn: one on the default
        // layout, the other on the touch screen's own layout.
        f.oif->getHouseLayout().addObject(spare->getIo(0), 0);
        site.screen->getHouseLayout()->addObject(onScreen->getIo(0), 0);
        const quint32 card = spare->getSerial();
        const quint32 used = site.inputs->getSerial();
        const quint32 shown = onScreen->getSerial();
        // The descriptions are read now because the modules may be gone after OK, when the
        // messages are compared.
        const QString shownDescription = onScreen->getModuleDescription(false, false);
        const QString usedDescription = site.inputs->getModuleDescription(false, false);
        // Kept only as an address to search for in the layout afterwards. The object is freed with
        // its module, so the pointer must not be dereferenced after OK.
        QBaseIo *shownIo = onScreen->getIo(0);
        ScriptedPrompts prompts;
        {
            MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
            auto *present = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetPresent"));
            for (quint32 each : {used, shown, card}) {
                // The row is searched anew for each card, since each deletion shifts the rows
                // below it.
                for (int i = 0; i < dialog.presentList().size(); ++i)
                    if (dialog.presentList().at(i).getCard() == each)
                        present->setCurrentRow(i);
                QTest::keyClick(present, Qt::Key_Delete);
            }
            dialog.on_buttonBox_accepted();
        }
        QVERIFY(!f.oif->getModuleBySerial(card));
        QCOMPARE(f.oif->getModuleBySerial(used), site.inputs);
        QVERIFY(!f.oif->getModuleBySerial(shown));
        QVERIFY(!site.screen->getHouseLayout()->findObject(shownIo));
        // Three deletions, two messages: the used module is refused and the loss on the touch
        // screen is told. The module drawn only on the default layout goes without a message.
        QCOMPARE(prompts.told.size(), 2);
        QCOMPARE(prompts.told.first(), QStringLiteral("Module %1 is used in the application").arg(usedDescription));
        QCOMPARE(prompts.toldTitles.last(), QStringLiteral("Module deleted"));
        QCOMPARE(prompts.told.last(), QStringLiteral("%1 was also taken off the layout of:\n%2")
                                          .arg(shownDescription, site.screen->getModuleDescription(false, false)));
        VERIFY_NO_DANGLING_REFERENCES(*f.oif);
    }

    // A module whose IOs or whose self another module's object names stays,
    // deleted from the present list or from the away list; the box names the
    // user, and nothing is left naming a freed object.
    void aModuleNamedByAnotherModuleStays_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("away");
        // Three kinds of user, each tried from both lists, give six rows. The list name is part of
        // the row name so that each row can be told apart and run alone.
        for (bool away : {false, true}) {
            const char *list = away ? "away" : "present";
            QTest::newRow(qPrintable(QStringLiteral("SMS output of a link, %1").arg(QLatin1String(list))))
                << "link" << away;
            QTest::newRow(qPrintable(QStringLiteral("interface of a Modbus device, %1").arg(QLatin1String(list))))
                << "device" << away;
            QTest::newRow(qPrintable(QStringLiteral("input of its own link, %1").arg(QLatin1String(list))))
                << "own link" << away;
        }
    }
    void aModuleNamedByAnotherModuleStays()
    {
        QFETCH(QString, user);
        QFETCH(bool, away);
        QBaseModule *used = nullptr;
        QBaseLink *link = nullptr;
        QString userName;
        if (user == QLatin1String("link")) {
            auto *gsm = dynamic_cast<QGsmModule *>(f.addModule(QBaseModuleDefs::TypeOhyx01, 0x6B01, QVersionNumber(2)));
            QBaseModule *inputs = f.addModule(QBaseModuleDefs::TypeOkew08, 0x6B02, QVersionNumber(2));
            QVERIFY(gsm && inputs);
            QGsmOutput *sms = MyOifChanges::addSmsOutput(gsm, QStringLiteral("Door open"));
            QBaseIo *push = inputs->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
            link = f.oif->CreateNewLinkItem(push, sms);
            QVERIFY(link);
            // Creating the link does not attach it to its input, so that is done here. Without it
            // the input would not hold the link, and the user named in the box would not be there.
            push->addLink(link, false);
            used = gsm;
            userName = QStringLiteral("link 0 of %1 IO ").arg(inputs->getModuleDescription(false, false));
        } else if (user == QLatin1String("own link")) {
            // the module's own input carries the link: it goes with the module,
            // which stays, and the box names the link
            QBaseModule *inputs = f.addModule(QBaseModuleDefs::TypeOkew08, 0x6B02, QVersionNumber(2));
            QBaseModule *relays = f.addModule(QBaseModuleDefs::TypeOkuj01, 0x6B03, QVersionNumber(2));
            QVERIFY(inputs && relays);
            QBaseIo *push = inputs->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
            link = f.oif->CreateNewLinkItem(push, relays->getIoOfKind(QBaseIoDefs::TypeTorIo, 0));
            QVERIFY(link);
            push->addLink(link, false);
            // The module being deleted is the one that carries the link, and the other end is on
            // the relay module. The expected user is therefore a link of the module itself.
            used = inputs;
            userName = QStringLiteral("link 0 of %1 IO ").arg(inputs->getModuleDescription(false, false));
        } else {
            used = f.addModule(QBaseModuleDefs::TypeOvoxal01, 0x001234, QVersionNumber(2));
            // The number of a device is built from that of its interface: 0x1234 followed by the
            // device byte 01 gives 0x123401.
            QBaseModule *device = f.addModule(QBaseModuleDefs::TypeModbusDevice, 0x123401, QVersionNumber(2));
            QVERIFY(used && device);
            // The modules were added one by one, so the device is bound to its interface here
            // explicitly. The comparison below makes sure the case really has a user before the
            // deletion is tried.
            MyOifBindings::bindModbusDeviceModules(*f.oif);
            QCOMPARE(dynamic_cast<QModBusDeviceModule *>(device)->getInterfaceModule(), used);
            userName = device->getModuleDescription(false, false);
        }
        // Set before the dialog is built, because the dialog sorts the modules into its lists when
        // it is constructed.
        used->setAway(away);
        const quint32 card = used->getSerial();
        const QString description = used->getModuleDescription(false, false);
        ScriptedPrompts prompts;
        {
            MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
            auto *list = dialog.findChild<QListWidget *>(away ? QStringLiteral("listWidgetAway")
                                                              : QStringLiteral("listWidgetPresent"));
            selectCard(list, away ? dialog.awayList() : dialog.presentList(), card);
            // Without a current row the key would do nothing, and the module would stay for the
            // wrong reason.
            QVERIFY(list->currentRow() >= 0);
            QTest::keyClick(list, Qt::Key_Delete);
            dialog.on_buttonBox_accepted();
        }
        QCOMPARE(prompts.told, QStringList{QStringLiteral("Module %1 is used in the application").arg(description)});
        QCOMPARE(f.oif->getModuleBySerial(card), used);
        VERIFY_NO_DANGLING_REFERENCES(*f.oif);
        // The message names the module that stays, and the details name what uses it.
        QVERIFY2(prompts.toldDetails.first().contains(userName), qPrintable(prompts.toldDetails.first()));
        // what the trees draw of the link after OK
        if (link)
            QVERIFY(!link->getOutputLinkText(false, false).isEmpty());
    }

    // A Modbus interface given another number in Modules management takes
    // its devices along (their serial carries its number); a device of
    // another interface keeps its number, and after save and reopen each
    // device finds its interface.
    void aReplacedModbusInterfaceTakesItsDevicesAlong()
    {
        // Only the type byte. Joined with a device number it gives the full serial to look up: the
        // type byte followed by 0x567801, for example.
        const quint32 device = quint32(QBaseModuleDefs::TypeModbusDevice) << 24;
        QBaseModule *interface = f.addModule(QBaseModuleDefs::TypeOvoxal01, 0x001234, QVersionNumber(2));
        QBaseModule *other = f.addModule(QBaseModuleDefs::TypeOvoxal01, 0x000777, QVersionNumber(2));
        QVERIFY(interface && other);
        QVERIFY(f.addModule(QBaseModuleDefs::TypeModbusDevice, 0x123401, QVersionNumber(2)));
        // The control case: this device belongs to the interface 0x0777, so the renumbering of the
        // other interface must pass it by.
        QVERIFY(f.addModule(QBaseModuleDefs::TypeModbusDevice, 0x077702, QVersionNumber(2)));
        const quint32 card = interface->getSerial();
        ScriptedPrompts prompts;
        {
            MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
            auto *present = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetPresent"));
            selectCard(present, dialog.presentList(), card);
            replaceByKey(dialog, present, 0x5678);
            dialog.on_buttonBox_accepted();
        }
        QCOMPARE(interface->getSerial(), (card & 0xFF000000u) | 0x5678);
        // The interface goes from 0x1234 to 0x5678, so its device goes from 0x123401 to 0x567801
        // and keeps its last byte.
        QVERIFY(f.oif->getModuleBySerial(device | 0x567801));
        QVERIFY(f.oif->getModuleBySerial(device | 0x077702));
        QStringList problems;
        // Read back into a second manager, so the bindings found there come from the saved serials
        // and not from the pointers in memory.
        MyOifManager back;
        QVERIFY2(reopenOif(*f.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        // Each pair holds the number of a device and the full serial of the interface it must find
        // after reopening.
        const QList<QPair<quint32, quint32>> bound{{0x567801, (card & 0xFF000000u) | 0x5678},
                                                   {0x077702, other->getSerial()}};
        for (const auto &pair : bound) {
            auto *reopened = dynamic_cast<QModBusDeviceModule *>(back.getModuleBySerial(device | pair.first));
            QVERIFY(reopened);
            QVERIFY(reopened->getInterfaceModule());
            QCOMPARE(reopened->getInterfaceModule()->getSerial(), pair.second);
        }
    }

    // A present module given a number that another module took before OK
    // keeps its own, and the box names both; the log says why.
    void aNumberTakenMeanwhileIsRefusedTold()
    {
        LogCapture log;
        QBaseModule *present = f.addModule(QBaseModuleDefs::TypeOjoq01, 0x1234, QVersionNumber(3, 2));
        QVERIFY(present);
        const quint32 card = present->getSerial();
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetPresent"));
        selectCard(list, dialog.presentList(), card);
        replaceByKey(dialog, list, 0x1235);
        // The entry is still looked up under its old card; only its new number has moved, from
        // 0x1234 to 0x1235.
        QCOMPARE(dialog.presentList().at(rowOfCard(dialog.presentList(), card)).getNewCard(), card + 1);
        QVERIFY(prompts.told.isEmpty());
        // Added after the dialog accepted the number, so the check made at typing time could not
        // see it. The conflict has to be found again when OK applies the changes.
        QBaseModule *taker = f.addModule(QBaseModuleDefs::TypeOjoq01, 0x1235, QVersionNumber(3, 2));
        QVERIFY(taker);
        dialog.on_buttonBox_accepted();
        QCOMPARE(present->getSerial(), card);
        QCOMPARE(f.oif->getModuleBySerial(card), present);
        // Neither module may lose its place: each number still leads to the module that had it
        // before OK.
        QCOMPARE(f.oif->getModuleBySerial(card + 1), taker);
        QCOMPARE(prompts.toldTitles, QStringList{"Module not renumbered"});
        QCOMPARE(prompts.told, QStringList{QStringLiteral("%1 keeps its number: %2 has the one it was given.")
                                               .arg(present->getModuleDescription(false, false),
                                                    taker->getModuleDescription(false, false))});
        QVERIFY(log.containsPart(QStringLiteral("keeps its number:")));
    }

    // A deletion whose module went away meanwhile is skipped; the changes
    // after it still apply.
    void aDeletionWithoutModuleDoesNotStopTheOthers()
    {
        LogCapture log;
        QBaseModule *first = f.addModule(QBaseModuleDefs::TypeOjoq01, 1234, QVersionNumber(3, 2));
        QBaseModule *second = f.addModule(QBaseModuleDefs::TypeOjoq01, 1235, QVersionNumber(3, 2));
        // Both serials are saved now, because the first module is freed below while the dialog is
        // still open.
        const quint32 firstCard = first->getSerial();
        const quint32 secondCard = second->getSerial();
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
        auto *present = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetPresent"));
        // The order matters: the deletion whose module disappears is made first, so the second one
        // is reached only if the first is skipped and does not end the work.
        for (quint32 card : {firstCard, secondCard}) {
            for (int i = 0; i < dialog.presentList().size(); ++i)
                if (dialog.presentList().at(i).getCard() == card)
                    present->setCurrentRow(i);
            QTest::keyClick(present, Qt::Key_Delete);
        }
        QCOMPARE(dialog.newList().size(), 2);
        // Takes the module out behind the dialog's back. The pointer is invalid from here on, and
        // the pending deletion has only the serial to go by.
        MyOifManagerTestAccess::takeAndFree(*f.oif, first);
        dialog.on_buttonBox_accepted();
        QVERIFY(!f.oif->getModuleBySerial(secondCard));
        QVERIFY(log.containsPart(QStringLiteral("No module to delete at")));
    }

    // The keys of the lists refuse what their menus refuse: a built-in
    // module is neither deleted nor replaced from this dialog.
    void keysRefuseABuiltInModule_data()
    {
        // The type is a column because the reason given must be that the module is built in,
        // whatever else its type would forbid.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("away");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("told");
        const int dimmer = QBaseModuleDefs::TypeOjoq01;
        const QString removed = QStringLiteral("can not be removed. This can only be done by removing its parent");
        QTest::newRow("delete, away") << dimmer << true << int(Qt::Key_Delete) << removed;
        QTest::newRow("replace, away") << dimmer << true << int(Qt::Key_Return) << "can not be directly replaced";
        QTest::newRow("replace, present") << dimmer << false << int(Qt::Key_Return) << "can not be directly replaced";
        // A built-in child is refused as such before what its type forbids.
        for (int type : {int(QBaseModuleDefs::TypeModbus), int(QBaseModuleDefs::TypeModbusHvac)})
            QTest::newRow(qPrintable(QStringLiteral("delete, present, type %1").arg(type)))
                << type << false << int(Qt::Key_Delete) << removed;
    }
    void keysRefuseABuiltInModule()
    {
        QFETCH(int, type);
        QFETCH(bool, away);
        QFETCH(int, key);
        QFETCH(QString, told);
        QBaseModule *builtIn = f.addModule(QBaseModuleDefs::ModuleType(type), 1234, QVersionNumber(3, 2));
        QVERIFY(builtIn);
        // Both marks are set before the dialog is built, so the entry starts in the right list
        // with its final state.
        builtIn->setBuiltIn(true);
        builtIn->setAway(away);
        const quint32 card = builtIn->getSerial();
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
        bool replaceAsked = false;
        // Reaching the runner at all would mean that the replacement was asked for. It answers
        // Rejected so that such a case ends at once, and the flag records it.
        dialog.setReplaceRunner([&](MyReplaceForm &) {
            replaceAsked = true;
            return int(QDialog::Rejected);
        });
        auto *list = dialog.findChild<QListWidget *>(away ? QStringLiteral("listWidgetAway")
                                                          : QStringLiteral("listWidgetPresent"));
        const QList<MyReplacedCardInfo> entries = away ? dialog.awayList() : dialog.presentList();
        for (int i = 0; i < entries.size(); ++i)
            if (entries.at(i).getCard() == card)
                list->setCurrentRow(i);
        QCOMPARE(list->currentRow() >= 0, true);
        // Replace is bound to Alt+Return and Delete to the key alone, so the modifier follows from
        // the key of the row.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Return ? Qt::AltModifier : Qt::NoModifier;
        QTest::keyClick(list, Qt::Key(key), modifiers);
        QCOMPARE(prompts.told.size(), 1);
        QVERIFY2(prompts.told.first().contains(told), qPrintable(prompts.told.first()));
        QVERIFY(!replaceAsked);
        // OK is pressed after the refusal to show that no pending change was kept in spite of the
        // message.
        dialog.on_buttonBox_accepted();
        QCOMPARE(f.oif->getModuleBySerial(card), builtIn);
    }

    // A module found on the bus and added, then given another number with
    // Alt+Return, is created under that number.
    void anAddedModuleRenumberedByKeyIsCreatedSo()
    {
        const quint32 newCard = (quint32(QBaseModuleDefs::TypeOjoq01) << 24) | 0x123456;
        f.masterModule->scanCards = installationAnswers() << scanned(newCard, QVersionNumber(3));
        f.masterModule->scanReport = SimMasterModule::ScanReport::Compressed;
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        QSignalSpy finished(&dialog, &MyScanForm::scanFinished);
        QVERIFY(finished.wait(20000));
        QCOMPARE(cards(dialog.newList()), QStringList{QString::number(newCard, 16)});
        auto *fresh = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetNew"));
        fresh->setCurrentRow(0);
        // Moves the card from the new list to the present list. The module does not exist in the
        // installation yet, so the number typed next has to change a pending addition.
        QTest::keyClick(fresh, Qt::Key_Insert);
        auto *present = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetPresent"));
        selectCard(present, dialog.presentList(), newCard);
        replaceByKey(dialog, present, 77);
        dialog.on_buttonBox_accepted();
        QVERIFY(!f.oif->getModuleBySerial(newCard));
        // The type byte stays and the number becomes 77, so the module is expected at 0x0900004d.
        // Nothing may have been created at the scanned number.
        QVERIFY(f.oif->getModuleBySerial((newCard & 0xFF000000u) | 77));
        QVERIFY(prompts.told.isEmpty());
    }

    void ojyw02OnTheBusConvertsTheAwayOjyw01()
    {
        // The number 0x4321 is the link between the two modules: the card found on the bus has the
        // same number under another type.
        QBaseModule *old = f.addModule(QBaseModuleDefs::TypeOjyw01, 0x4321, QVersionNumber(2, 0));
        QVERIFY(old);
        const quint32 stray = (quint32(QBaseModuleDefs::TypeOjyw01) << 24) | 0x999;
        QList<MyScannedCardInfo> answers = installationAnswers();
        // The module just added is the last answer. Without that answer the old module is missing
        // on the bus, and the card of type 93 can take its place.
        answers.removeLast();
        answers << scanned((93u << 24) | 0x4321, QVersionNumber(3, 0)) << scanned(stray, QVersionNumber(2, 0));
        f.masterModule->scanCards = answers;
        f.masterModule->scanReport = SimMasterModule::ScanReport::Compressed;
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        QVERIFY(waitIdle(dialog));
        QVERIFY(dialog.isOifAltered());
        QCOMPARE(old->getSerial(), (93u << 24) | 0x4321);
        // Compared with the old pointer: the module is converted in place, so what refers to it
        // stays valid.
        QCOMPARE(f.oif->getModuleBySerial((93u << 24) | 0x4321), old);
        QVERIFY(!old->isAway());
        // The compressed list comes in card order: the OJYW01 first.
        QCOMPARE(prompts.toldTitles, (QStringList{"Incompatible module detected", "Information"}));
        // The OJYW01 that is not in the installation is a new module.
        QCOMPARE(cards(dialog.newList()), QStringList{QString::number(stray, 16)});
        // The converted module must not be left behind as away; the scan has settled it without a
        // decision by the installer.
        QVERIFY(dialog.awayList().isEmpty());
    }

    void awayModuleReplacedByAChosenCandidate()
    {
        QList<MyScannedCardInfo> answers = installationAnswers();
        const MyScannedCardInfo away = answers.takeLast();
        const quint32 type = away.getCard() & 0xFF000000u;
        // Two cards of the missing module's type, so there is a real choice. Their versions
        // differ, which later shows which of them was taken.
        answers << scanned(type | 0x100001, QVersionNumber(5, 1)) << scanned(type | 0x100002, QVersionNumber(5, 2));
        f.masterModule->scanCards = answers;
        f.masterModule->scanReport = SimMasterModule::ScanReport::Compressed;
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        QVERIFY(waitIdle(dialog));
        QStringList offered;
        // Collects what the form offers before it picks the second entry, 0x100002.
        dialog.setReplaceRunner([&](MyReplaceForm &form) {
            auto *combo = form.findChild<QComboBox *>(QStringLiteral("comboReplace"));
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            combo->setCurrentIndex(1);
            return int(QDialog::Accepted);
        });
        auto *awayList = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetAway"));
        QMenu menu(awayList);
        QAction *replace = menu.addAction(QStringLiteral("Replace"));
        // The slot learns from the data of the action which row is meant, as it would from the
        // list's own menu. Row 0 is the only away entry here.
        replace->setData(0);
        connect(replace, &QAction::triggered, &dialog, &MyScanForm::cb_replaceAway);
        replace->trigger();
        QCOMPARE(offered.size(), 2);
        QVERIFY(dialog.awayList().isEmpty());
        // The candidate that was not chosen stays in the new list and can still be added.
        QCOMPARE(cards(dialog.newList()), QStringList{QString::number(type | 0x100001, 16)});
        QCOMPARE(dialog.presentList().last().getNewCard(), type | 0x100002);
        // The text shows the number without the type byte in decimal: 0x100002 is 1048578.
        QVERIFY(texts(&dialog, "listWidgetPresent").last().endsWith(QStringLiteral(" -> [1048578]")));
        // The installation still has the module under its old number; the new one is only noted in
        // the entry until OK.
        QVERIFY(f.oif->getModuleBySerial(away.getCard()));
        dialog.on_buttonBox_accepted();
        QVERIFY(!f.oif->getModuleBySerial(away.getCard()));
        QBaseModule *module = f.oif->getModuleBySerial(type | 0x100002);
        QVERIFY(module);
        // The version comes from the chosen card as well as the number.
        QCOMPARE(module->getVersion(), QVersionNumber(5, 2));
        QVERIFY(!module->isAway());        VERIFY_NO_DANGLING_REFERENCES(*f.oif);
    }

    // A module whose deletion waits on Ok, taken to replace an away one:
    // the away module takes its number and it goes, no two share one.
    void aModuleToDeleteTakenAsReplacementIsDeleted()
    {
        QBaseModule *found = f.addModule(QBaseModuleDefs::TypeOjoq01, 1234, QVersionNumber(3, 2));
        // Same type as the other module, which is what makes the deleted one a possible
        // replacement for it. The versions differ, 3.2 and 3.1.
        QBaseModule *missing = f.addModule(QBaseModuleDefs::TypeOjoq01, 1235, QVersionNumber(3, 1));
        missing->setAway(true);
        const quint32 card = found->getSerial();
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
        dialog.setReplaceRunner([&](MyReplaceForm &form) {
            form.findChild<QComboBox *>(QStringLiteral("comboReplace"))->setCurrentIndex(0);
            return int(QDialog::Accepted);
        });
        auto *present = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetPresent"));
        for (int i = 0; i < dialog.presentList().size(); ++i)
            if (dialog.presentList().at(i).getCard() == card)
                present->setCurrentRow(i);
        QTest::keyClick(present, Qt::Key_Delete);
        // By its deletion the module appears among the new ones, and from there it is offered as a
        // replacement.
        QCOMPARE(cards(dialog.newList()), QStringList{QString::number(card, 16)});
        auto *away = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetAway"));
        QCOMPARE(dialog.awayList().size(), 1);
        away->setCurrentRow(0);
        QTest::keyClick(away, Qt::Key_Return, Qt::AltModifier);
        QVERIFY(dialog.awayList().isEmpty());
        dialog.on_buttonBox_accepted();
        // Counted over the whole module list, because a look-up by serial returns a single module
        // and would hide a second one with the same number.
        int sharing = 0;
        for (QBaseModule *module : f.oif->getModuleList())
            sharing += module->getSerial() == card ? 1 : 0;
        QCOMPARE(sharing, 1);
        // The surviving module is the one that was away, now under the number of the deleted one.
        // What the installation attached to it is kept.
        QCOMPARE(f.oif->getModuleBySerial(card), missing);
        QVERIFY(!missing->isAway());
        VERIFY_NO_DANGLING_REFERENCES(*f.oif);
    }

    // Every change Modules management's lists offer for a module of the
    // demo with the reference site in it (and the IOs a module lets go
    // alone, each with its user), present or away, each action read
    // off the list's own context menu, reaches the installation's changes:
    // refused naming every user, or done, and nothing is left naming a freed
    // object. What the dialog refuses by its own rule (the master, a built-in
    // module, a Modbus device) is told and the module stays.
    void everyModuleChangeOfTheListsIsTheInstallations_data()
    {
        QTest::addColumn<quint32>("card");
        QTest::addColumn<bool>("away");
        QTest::addColumn<QString>("action");
        // Qt Test calls a data function before init(), so the fixture is set up by hand here and
        // taken down at the end. The test itself then gets a fresh one for each row.
        QVERIFY(f.setUp());
        {
            // The inner block makes the site and the dialogs go out of scope before the fixture
            // under them is taken down.
            ReferenceSite site(f.oif.data());
            QVERIFY2(site.complete(), qPrintable(site.missing().join(QLatin1Char(' '))));
            LettingGoSite free(site);
            QVERIFY(free.complete());
            for (bool away : {false, true}) {
                // All modules are switched together, so each pass finds them in one list and its
                // rows cover that list from top to bottom.
                for (QBaseModule *module : f.oif->getModuleList())
                    module->setAway(away);
                ScriptedPrompts prompts;
                MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
                dialog.show();
                const QList<MyReplacedCardInfo> entries = away ? dialog.awayList() : dialog.presentList();
                auto *list = dialog.findChild<QListWidget *>(away ? QStringLiteral("listWidgetAway")
                                                                  : QStringLiteral("listWidgetPresent"));
                for (int row = 0; row < entries.size(); ++row) {
                    const QBaseModule *module = f.oif->getModuleBySerial(entries.at(row).getCard());
                    if (!module)
                        continue;
                    // No action is picked, so the menus are only read here and the installation
                    // stays the same for the next row. The texts found become the test rows, so an
                    // action added to a menu is tested without a change here.
                    for (const QString &action : runRowMenu(list, row))
                        QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                     .arg(module->getModuleDescription(false, false),
                                                          QLatin1String(away ? "away" : "present"), action)))
                            << module->getSerial() << away << action;
                }
            }
        }
        f.tearDown();
    }
    void everyModuleChangeOfTheListsIsTheInstallations()
    {
        QFETCH(quint32, card);
        QFETCH(bool, away);
        QFETCH(QString, action);
        // The same site as in the data function has to be built again, so that the serial stored
        // in the row leads to the same module.
        ReferenceSite site(f.oif.data());
        LettingGoSite free(site);
        QBaseModule *module = f.oif->getModuleBySerial(card);
        QVERIFY(module);
        module->setAway(away);
        const QString description = module->getModuleDescription(false, false);
        const bool replacing = action == QLatin1String("Replace");
        // The free number keeps the type byte of the card: for type 9 the result is 0x09006b77.
        const quint32 renumbered = (card & 0xFF000000u) | kFreeNumber;
        ScriptedPrompts prompts;
        // Started before the dialog and read after it has been destroyed, so it holds what was
        // decided during the menu action and during OK.
        MyOifChanges::Witness witness;
        {
            MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
            dialog.show();
            int forms = 0;
            dialog.setReplaceRunner([&](MyReplaceForm &form) {
                if (forms++ > 0)
                    return int(QDialog::Rejected);   // a number refused is not asked again
                form.findChild<QSpinBox *>(QStringLiteral("spinBoxReplace"))->setValue(kFreeNumber);
                return int(QDialog::Accepted);
            });
            auto *list = dialog.findChild<QListWidget *>(away ? QStringLiteral("listWidgetAway")
                                                              : QStringLiteral("listWidgetPresent"));
            const int row = rowOfCard(away ? dialog.awayList() : dialog.presentList(), card);
            QVERIFY(row >= 0);
            // Also checks that the menu offers the action again, since a pick that is not offered
            // would silently trigger nothing.
            QVERIFY(runRowMenu(list, row, action).contains(action));
            dialog.on_buttonBox_accepted();
        }
        QStringList users;
        QStringList changes;
        bool done = false;
        for (const MyOifChanges::Decision &decision : witness.decisions()) {
            if (decision.serial != card || decision.io)   // the module's own changes, not its IOs'
                continue;
            changes << decision.change;
            // One module can be decided on more than once; a single decision carried out is enough
            // to count as done.
            done = done || decision.done;
            for (const QString &user : decision.users)
                if (!users.contains(user))
                    users << user;
        }
        const QString decided = changes.join(QLatin1Char(' '));
        // No decision at all means that the dialog refused by its own rule and did not ask the
        // installation. This has to be tested first, because the branches below read the
        // decisions.
        if (changes.isEmpty()) {
            // refused by the dialog's own rule, and told
            QVERIFY2(!prompts.told.isEmpty(), "neither decided by the installation nor told");
            QCOMPARE(f.oif->getModuleBySerial(card), module);
        } else if (replacing) {
            // Placed before the branch on users: a module in use can still be renumbered, while a
            // deletion is refused when there are users.
            QVERIFY2(changes.contains(QStringLiteral("renumber")) && done, qPrintable(decided));
            QCOMPARE(f.oif->getModuleBySerial(renumbered), module);
        } else if (!users.isEmpty()) {
            QVERIFY2(!done, qPrintable(decided));
            QCOMPARE(f.oif->getModuleBySerial(card), module);
            QCOMPARE(prompts.told.value(0), QStringLiteral("Module %1 is used in the application").arg(description));
            // All users found have to be in the details, not just the first one, so the installer
            // can release them in one go.
            for (const QString &user : users)
                QVERIFY2(prompts.toldDetails.value(0).contains(user), qPrintable(user));
        } else if (!done && f.oif->isModuleUsedApartFromScreens(module)) {
            // nothing else names it, but its own IOs hold links: kept, and told
            QCOMPARE(f.oif->getModuleBySerial(card), module);
            QCOMPARE(prompts.told.value(0), QStringLiteral("Module %1 is used in the application").arg(description));
        } else {
            // What remains is a module nobody names, and its deletion must have been decided and
            // carried out.
            QVERIFY2(changes.contains(QStringLiteral("delete")) && done, qPrintable(decided));
            QVERIFY(!f.oif->getModuleBySerial(card));
        }
        VERIFY_NO_DANGLING_REFERENCES(*f.oif);
    }

    // The number of any module is taken, be it present or away.
    void replacementByATakenNumberAsksAgain_data()
    {
        QTest::addColumn<bool>("otherAway");
        QTest::newRow("a present module's number") << false;
        QTest::newRow("an away module's number") << true;
    }
    void replacementByATakenNumberAsksAgain()
    {
        QFETCH(bool, otherAway);
        QBaseModule *dimmer = f.addModule(QBaseModuleDefs::TypeOjoq01, 1234, QVersionNumber(3, 2));
        QBaseModule *other = f.addModule(QBaseModuleDefs::TypeOjoq01, 1235, QVersionNumber(3, 2));
        // Set before the dialog is built, so the other module starts in the away list in the
        // second row. Its number must count as taken all the same.
        other->setAway(otherAway);
        const quint32 card = dimmer->getSerial();
        ScriptedPrompts prompts;
        MyScanForm dialog(nullptr, f.oif.data(), f.settings.data(), &prompts);
        // The first number is the one already used, 1235, and the second, 77, is free. Each run of
        // the form takes one, so the list also counts how often the form was shown.
        QList<int> typed{int(other->getSerial() & 0xFFFFFF), 77};
        dialog.setReplaceRunner([&](MyReplaceForm &form) {
            form.findChild<QSpinBox *>(QStringLiteral("spinBoxReplace"))->setValue(typed.takeFirst());
            return int(QDialog::Accepted);
        });
        auto *present = dialog.findChild<QListWidget *>(QStringLiteral("listWidgetPresent"));
        int row = -1;
        for (int i = 0; i < dialog.presentList().size(); ++i)
            if (dialog.presentList().at(i).getCard() == card)
                row = i;
        QVERIFY(row >= 0);
        QMenu menu(present);
        QAction *replace = menu.addAction(QStringLiteral("Replace"));
        replace->setData(row);
        connect(replace, &QAction::triggered, &dialog, &MyScanForm::cb_replacePresent);
        replace->trigger();
        // Both numbers are used up, so the dialog opened the form a second time after the refusal.
        QVERIFY(typed.isEmpty());
        QCOMPARE(prompts.toldTitles, QStringList{"Error Module already exist"});
        QCOMPARE(prompts.told.first(), QStringLiteral("The address (1235) is already used.\nPlease select an other one."));
        QCOMPARE(dialog.presentList().at(row).getNewCard(), (9u << 24) | 77);
        // The report follows the pending change: it already shows the new number although OK has
        // not been pressed.
        const QStringList txt = reportLines(QStringLiteral("module_report.txt"));
        QVERIFY2(txt.at(row).endsWith(QStringLiteral(" -> [77]")), qPrintable(txt.at(row)));
        dialog.on_buttonBox_accepted();
        // The number changes only with OK, on the same module object, and the look-up by the new
        // serial finds it.
        QCOMPARE(dimmer->getSerial(), (9u << 24) | 77);
        QCOMPARE(f.oif->getModuleBySerial((9u << 24) | 77), dimmer);
    }
};

QTEST_MAIN(TestMyScanForm)
#include "tst_myscanform.moc"
