// PC-active clicks on the trees: presses on outputs send command 80, Ctrl
// presses on linked inputs command 81 with the push actions. Against a
// scripted engine, and once against the master simulator.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include "IoObj/qtorio.h"
#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "ModuleObj/myhuv02module.h"
#include "ModuleObj/myhuv04module.h"
#include "badbus.h"
#include "windowmasterlink.h"
#include "logcapture.h"
#include "mastersimulator.h"
#include "mytreatcompc.h"
#include "simcertificates.h"

using E = MyFrameDecEnum;

namespace {

class ScriptedEngine : public MyTreatComPc {
public:
    using MyTreatComPc::MyTreatComPc;
    QList<QPair<int, QByteArray>> sent;
    QList<int> expectedFirst;
    ComError sendFrameToMaster(int command, const QByteArray &data, retryParams params, MyFrameDec &) override
    {
        sent << qMakePair(command, data);
        expectedFirst << (params.expectedAnswers.size() == 1 ? params.expectedAnswers.first().command : -1);
        return NoError;
    }
};

// The fields of a data block after its command id.
QList<qint32> fields(const QByteArray &data, bool lastIsByte = false)
{
    QDataStream in(data);
    in.setByteOrder(QDataStream::BigEndian);
    qint8 id = 0;
    in >> id;
    QList<qint32> out;
    const int words = (data.size() - 1 - (lastIsByte ? 1 : 0)) / 4;
    for (int i = 0; i < words; ++i) {
        qint32 v = 0;
        in >> v;
        out << v;
    }
    if (lastIsByte) {
        qint8 b = 0;
        in >> b;
        out << b;
    }
    return out;
}

QPoint centre(MyTreeWidget *tree, QTreeWidgetItem *item)
{
    tree->scrollToItem(item);
    return tree->visualItemRect(item).center();
}

bool sawCommand(const MasterSimulator &master, int command)
{
    for (const MyFrameDec &f : master.receivedFrames())
        if (f.getCommand() == command)
            return true;
    return false;
}

// The master's acknowledgements reach the engine in the order it gave
// them: the n-th one read is that of the n-th frame it acknowledged and did
// not lose the answers of. Each one the engine hands over is noted with the
// frame awaited then and the frame it answers, "awaited <- answered".
class AcknowledgementLedger : public QObject {
public:
    std::function<bool(const MyFrameDec &)> lost = [](const MyFrameDec &) { return false; };
    QStringList handedOver;

    void watch(MyTreatComPc *engine, const MasterSimulator *master)
    {
        connect(engine, &MyTreatComPc::transfertFrame, this, [this](const MyFrameDec &frame) {
            m_read += frame.getCommand() == E::COACKN ? 1 : 0;
        });
        connect(engine, &MyTreatComPc::newFrameReceived, this, [this, engine, master](const MyFrameDec &frame) {
            if (frame.getCommand() != E::COACKN)
                return;
            QList<MyFrameDec> given;
            for (const MyFrameDec &f : master->acknowledgedFrames())
                if (!lost(f))
                    given << f;
            handedOver << QStringLiteral("%1 <- %2")
                              .arg(E::commandToString(engine->getAwaitedFrame().getCommand()),
                                   E::commandToString(given.value(m_read - 1).getCommand()));
        });
    }
    // Every acknowledgement handed over answered the frame awaited.
    bool eachToItsOwnFrame() const
    {
        for (const QString &line : handedOver) {
            const QStringList pair = line.split(QStringLiteral(" <- "));
            if (pair.size() != 2 || pair.first() != pair.last())
                return false;
        }
        return true;
    }

private:
    int m_read = 0;
};

} // namespace

class TestTreePcActive : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;
    SimCertificates m_certs;

    void setCtrlKey(bool on)
    {
        QSettings ini(m_home->path() + "/Documents/Orvanta2/cfg/dozevez.ini", QSettings::IniFormat);
        ini.setValue("display/ctrlkey", on);
        ini.sync();
    }

    static bool pressOutput(MainWindow &window, QBaseIo *output)
    {
        MyTreeWidget *out = window.form()->outputTree;
        QTreeWidgetItem *item = out->findItemByNodeType(4, output);
        if (!item)
            return false;
        QTest::mouseClick(out->viewport(), Qt::LeftButton, Qt::NoModifier, centre(out, item));
        return true;
    }
    QStringList m_table; // printed at the end, out of the captured logs

    // A shown window connected to the master, an OHUV02 of a recent version.
    struct LiveWindow {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window{nullptr, &dialogs};
        MasterSimulator master;
        QBaseModule *module = nullptr;
        AcknowledgementLedger acknowledgements; // first gone, with its connections
    };
    // Null when the window could not join the master. Plain presses send:
    // "display/ctrlkey" is read when the window is built.
    std::unique_ptr<LiveWindow> openLive()
    {
        setCtrlKey(false);
        std::unique_ptr<LiveWindow> w(new LiveWindow);
        w->window.show();
        w->master.setMasterVersion(QVersionNumber(24, 17, 0));
        w->acknowledgements.watch(w->window.engine(), &w->master);
        if (!QTest::qWaitForWindowExposed(&w->window)
            || !connectWindowToMaster(w->window, w->master, m_certs, 0x52000052))
            return nullptr;
        w->module = w->window.installation()->getModuleBySerial(0x52000052);
        return w->module ? std::move(w) : nullptr;
    }

private slots:
    void cleanupTestCase()
    {
        for (const QString &line : qAsConst(m_table))
            qInfo().noquote() << "TABLE" << line;
    }
    void initTestCase()
    {
        QVERIFY2(m_certs.generate(), qPrintable(m_certs.errorString()));
        MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
        MyTreatComPc::setStatusGroupInterfaces({QStringLiteral("lo")});
    }
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }

    // Command 80 for an output: module serial, IO type, IO index, then 1.
    // With "display/ctrlkey" off a plain press sends; with it on only a
    // Ctrl press does.
    void pressOnOutput_data()
    {
        QTest::addColumn<bool>("ctrlKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("sends");
        QTest::newRow("ctrlkey off, plain") << false << int(Qt::NoModifier) << true;
        QTest::newRow("ctrlkey on, plain") << true << int(Qt::NoModifier) << false;
        QTest::newRow("ctrlkey on, ctrl") << true << int(Qt::ControlModifier) << true;
    }
    void pressOnOutput()
    {
        QFETCH(bool, ctrlKey);
        QFETCH(int, modifiers);
        QFETCH(bool, sends);
        setCtrlKey(ctrlKey);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        ScriptedEngine engine(&window.settings());
        window.setClickEngine(&engine, true);
        MyTreeWidget *out = window.form()->outputTree;
        QBaseIo *output = f.relayOutput(1);
        QTreeWidgetItem *item = out->findItemByNodeType(4, output);
        QVERIFY(item);
        QTest::mousePress(out->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), centre(out, item));
        QTest::mouseRelease(out->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), centre(out, item));
        if (!sends) {
            QVERIFY(engine.sent.isEmpty());
            return;
        }
        QCOMPARE(engine.sent.size(), 1);
        QCOMPARE(engine.sent.first().first, int(E::COTOGGLEOUTPUTNG));
        QCOMPARE(fields(engine.sent.first().second),
                 (QList<qint32>{qint32(f.relay->getSerial()), 1, qint32(f.relay->getIoTypeIndex(output)), 1}));
        QCOMPARE(engine.expectedFirst, QList<int>{1});
    }

    // A variable of type 1: 16 on a plain press, 17 with Shift.
    void pressOnVariable()
    {
        setCtrlKey(false);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        auto *variable = QBaseIo::make<QVarObj>();
        window.installation()->appendVariable(variable);
        window.drawTrees();
        ScriptedEngine engine(&window.settings());
        window.setClickEngine(&engine, true);
        MyTreeWidget *out = window.form()->outputTree;
        QTreeWidgetItem *item = out->findItemByNodeType(15, variable);
        QVERIFY(item);
        QTest::mouseClick(out->viewport(), Qt::LeftButton, Qt::NoModifier, centre(out, item));
        QTest::mouseClick(out->viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(out, item));
        QCOMPARE(engine.sent.size(), 2);
        const QList<qint32> plain = fields(engine.sent.at(0).second);
        const QList<qint32> shift = fields(engine.sent.at(1).second);
        QCOMPARE(plain.value(1), qint32(variable->getTypeofVariable()));
        if (int(variable->getTypeofVariable()) == 1) {
            QCOMPARE(plain.last(), 16);
            QCOMPARE(shift.last(), 17);
        } else {
            QCOMPARE(plain.last(), 1);
        }
    }

    // A group, a scene or a variable added since the last save has no
    // number of its own in the master yet: the one the file gave an older
    // object is not sent for it, so the press drives no other object; the
    // older object is driven under its own number. The installer is told.
    void pressOnAnObjectAddedSinceTheSave_data()
    {
        QTest::addColumn<int>("nodeType");
        QTest::newRow("group") << 5;
        QTest::newRow("scene") << 13;
        QTest::newRow("variable") << 15;
    }
    void pressOnAnObjectAddedSinceTheSave()
    {
        QFETCH(int, nodeType);
        setCtrlKey(false);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        MyOifManager *oif = window.installation();
        // the older one holds the file's first number, 0; so does the new one until a save
        void *older = nullptr;
        void *added = nullptr;
        if (nodeType == 5) {
            QMemoObj *first = oif->addMemo(QMemoObj::MemoMixed);
            first->setName(QStringLiteral("Saved"));
            QMemoObj *second = oif->addMemo(QMemoObj::MemoMixed);
            second->setName(QStringLiteral("New"));
            older = first;
            added = second;
        } else if (nodeType == 13) {
            auto *group = new QAmbGroupObj;
            oif->appendAmbGroup(group);
            older = group->addNewScene();
            QAmbScene *scene = group->addNewScene();
            scene->setName(QStringLiteral("New"));
            added = scene;
        } else {
            auto *first = QBaseIo::make<QVarObj>();
            first->setName(QStringLiteral("Saved"));
            oif->appendVariable(first);
            auto *second = QBaseIo::make<QVarObj>();
            second->setName(QStringLiteral("New"));
            oif->appendVariable(second);
            older = first;
            added = second;
        }
        window.drawTrees();
        ScriptedEngine engine(&window.settings());
        window.setClickEngine(&engine, true);
        MyTreeWidget *out = window.form()->outputTree;
        QTreeWidgetItem *item = out->findItemByNodeType(nodeType, added);
        QVERIFY(item);
        QTest::mouseClick(out->viewport(), Qt::LeftButton, Qt::NoModifier, centre(out, item));
        QCOMPARE(engine.sent.size(), 0);
        QVERIFY(log.containsPart("has no number of its own in the master yet"));
        // the installer is told which object and why
        QCOMPARE(dialogs.shown, QStringList{QStringLiteral("Error|New has no number of its own in the master yet: "
                                                           "save and send the installation to drive it.")});
        item = out->findItemByNodeType(nodeType, older);
        QVERIFY(item);
        QTest::mouseClick(out->viewport(), Qt::LeftButton, Qt::NoModifier, centre(out, item));
        QCOMPARE(engine.sent.size(), 1);
    }

    // Command 81 for a linked push button: 1 and 2 for a short push; with
    // long push selected, 2 alone under 400 ms, else 3 when reached and 4
    // at the release.
    void pushesOnAnInput()
    {
        setCtrlKey(false);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        QInputIo *shortPush = f.button(0);
        QInputIo *longPush = f.button(1);
        QInputIo *unlinked = f.button(2);
        TreeFixture::link(window, shortPush, f.relayOutput(0));
        TreeFixture::link(window, longPush, f.relayOutput(1));
        longPush->setLongPushSelected(true);
        window.drawTrees();
        ScriptedEngine engine(&window.settings());
        window.setClickEngine(&engine, true);
        MyTreeWidget *in = window.form()->inputTree;
        auto actions = [&engine]() {
            QList<qint32> out;
            for (const auto &s : engine.sent) {
                if (s.first == E::COLINKLOOPNG)
                    out << fields(s.second).last();
            }
            engine.sent.clear();
            return out;
        };
        auto push = [&](QInputIo *io, int ms, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
            const QPoint at = centre(in, in->findItemByNodeType(3, io));
            QTest::mousePress(in->viewport(), Qt::LeftButton, mods, at);
            QTest::qWait(ms);
            QTest::mouseRelease(in->viewport(), Qt::LeftButton, mods, at);
        };
        push(shortPush, 10);
        QCOMPARE(actions(), (QList<qint32>{1, 2}));
        push(longPush, 100);
        QCOMPARE(actions(), (QList<qint32>{2}));
        push(longPush, 1000);
        QCOMPARE(actions(), (QList<qint32>{3, 4}));
        // The fields before the action: serial, IO type, index.
        push(shortPush, 10);
        const QList<qint32> block = fields(engine.sent.first().second);
        QCOMPARE(block.mid(0, 3), (QList<qint32>{qint32(f.buttons->getSerial()), qint32(shortPush->getTypeIo()),
                                                  qint32(f.buttons->getIoTypeIndex(shortPush))}));
        actions();
        // No link, or no Ctrl: nothing.
        push(unlinked, 10);
        push(shortPush, 10, Qt::NoModifier);
        QCOMPARE(actions(), QList<qint32>{});
        // A later release that follows no qualifying press sends nothing.
        const QPoint elsewhere = centre(in, in->topLevelItem(0));
        QTest::mouseRelease(in->viewport(), Qt::LeftButton, Qt::NoModifier, elsewhere);
        QCOMPARE(actions(), QList<qint32>{});
    }

    // An input pressed when PC-active goes off, or when the installation is
    // replaced, is forgotten: no release afterwards sends command 81.
    void pressedInputIsForgotten()
    {
        setCtrlKey(false);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        TreeFixture::link(window, f.button(1), f.relayOutput(1));
        f.button(1)->setLongPushSelected(true);
        window.drawTrees();
        ScriptedEngine engine(&window.settings());
        window.setClickEngine(&engine, true);
        MyTreeWidget *in = window.form()->inputTree;
        const QPoint at = centre(in, in->findItemByNodeType(3, f.button(1)));
        QTest::mousePress(in->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        // Off and on again before the release.
        window.setClickEngine(&engine, false);
        window.setClickEngine(&engine, true);
        QTest::qWait(500);
        QTest::mouseRelease(in->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        QVERIFY(engine.sent.isEmpty());

        // Pressed, then a new installation.
        QTest::mousePress(in->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        window.on_actionNew_triggered();
        QTest::qWait(500);
        window.setClickEngine(&engine, true);
        QTest::mouseRelease(in->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 2));
        QVERIFY(engine.sent.isEmpty());
        // Out of PC-active mode nothing is sent.
        window.setClickEngine(&engine, false);
        QTest::mouseClick(window.form()->outputTree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(engine.sent.isEmpty());
    }

    // A double click on a link opens its editor; an accepted edit redraws
    // that node alone. In PC-active mode double clicks are off.
    void doubleClickOnALink()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        QBaseLink *link = TreeFixture::link(window, f.button(), f.relayOutput());
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        QTreeWidgetItem *item = in->findItemByNodeType(17, link);
        QVERIFY(item);
        // Marks tell whether items were built again.
        item->setData(0, Qt::UserRole + 50, true);
        in->topLevelItem(0)->setData(0, Qt::UserRole + 50, true);
        QList<QBaseLink *> edited;
        window.treeEditors.linkEditor = [&](MainWindow *, QBaseLink *l) {
            edited << l;
            return true;
        };
        // The tree's double-click signal, as the view gives it.
        emit in->itemDoubleClicked(item, 0);
        QCOMPARE(edited, QList<QBaseLink *>{link});
        QVERIFY(window.isModified());
        QVERIFY(in->findItemByNodeType(17, link)->data(0, Qt::UserRole + 50).toBool());
        QVERIFY(in->topLevelItem(0)->data(0, Qt::UserRole + 50).toBool());
        ScriptedEngine engine(&window.settings());
        window.setClickEngine(&engine, true);
        QVERIFY(in->getDoubleClickDisabled());
        window.setClickEngine(&engine, false);
        QVERIFY(!in->getDoubleClickDisabled());
    }

    // A lone master of the kinds that count as empty leaves nothing to
    // drive: the mode is refused for it before the link is looked at.
    void loneMasterIsAnEmptyApplication_data()
    {
        QTest::addColumn<int>("master");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no module") << 0 << "Error|Empty application. Unable to set PC active mode.";
        QTest::newRow("OHUV04 alone") << 84 << "Error|Empty application. Unable to set PC active mode.";
        QTest::newRow("OHUV02 alone")
            << 82 << "Error|The PC active mode can not enabled when not connected to a Master.";
    }
    void loneMasterIsAnEmptyApplication()
    {
        QFETCH(int, master);
        QFETCH(QString, refusal);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        if (master == 84)
            window.installation()->addModule(QBaseModule::make<MyHuv04Module>(0x54000054, QVersionNumber(1, 0, 0)));
        else if (master == 82)
            window.installation()->addModule(QBaseModule::make<MyHuv02Module>(0x52000052, QVersionNumber(1, 0, 0)));
        window.installation()->updateModuleHashes();
        window.form()->actionPC_Active->setChecked(true);
        QVERIFY(!window.isPcActive());
        QTRY_VERIFY(!window.form()->actionPC_Active->isChecked());
        QCOMPARE(dialogs.shown, QStringList{refusal});
    }

    // The real engine: a press on the master's output reaches the master.
    void pressReachesTheMaster()
    {
        const std::unique_ptr<LiveWindow> w = openLive();
        QVERIFY(w);
        MainWindow &window = w->window;
        MasterSimulator &master = w->master;
        window.form()->actionPC_Active->setChecked(true);
        QVERIFY(window.isPcActive());
        QBaseModule *module = w->module;
        auto *output = module->getIoOfKind(QBaseIoDefs::TypeTorIo, 0);
        QVERIFY(output);
        pressOutput(window, output);
        QTRY_VERIFY(sawCommand(master, E::COTOGGLEOUTPUTNG));
        QByteArray data;
        for (const MyFrameDec &frame : master.receivedFrames())
            if (frame.getCommand() == E::COTOGGLEOUTPUTNG)
                data = frame.getData();
        QCOMPARE(fields(data), (QList<qint32>{qint32(0x52000052), qint32(QBaseIoDefs::TypeTorIo),
                                               qint32(module->getIoTypeIndex(output)), 1}));
        window.form()->actionPC_Active->setChecked(false);
        window.toggleConnectPort(false);
        QTRY_VERIFY(!window.engine()->isConnected());
    }

    // PC-active switched on once the master's identification is over, or
    // while it still waits for its last read: each acknowledgement the
    // engine hands over is that of the frame it waits for, the toggle goes
    // once, and where every acknowledgement of the toggle is lost (the
    // master carrying it out) the installer is told which press the master
    // did not confirm, and that it may have acted.
    void toggleIsToldAsTheMasterAnswered_data()
    {
        QTest::addColumn<bool>("duringTheIdentification");
        QTest::addColumn<bool>("toggleAnswersLost");
        QTest::newRow("after the identification, acknowledgements lost") << false << true;
        QTest::newRow("during the identification, acknowledgements lost") << true << true;
        QTest::newRow("during the identification, clean link") << true << false;
    }
    void toggleIsToldAsTheMasterAnswered()
    {
        QFETCH(bool, duringTheIdentification);
        QFETCH(bool, toggleAnswersLost);
        const std::unique_ptr<LiveWindow> w = openLive();
        QVERIFY(w);
        MainWindow &window = w->window;
        MasterSimulator &master = w->master;
        AcknowledgementLedger &acknowledgements = w->acknowledgements;
        acknowledgements.lost = [toggleAnswersLost](const MyFrameDec &frame) {
            return toggleAnswersLost && frame.getCommand() == E::COTOGGLEOUTPUTNG;
        };
        master.switches().answersLost = acknowledgements.lost;
        MyTreatComPc *engine = window.engine();
        if (!duringTheIdentification) {
            // the master's identification over, its last read answered
            QVERIFY(QTest::qWaitFor(
                [&] { return sawCommand(master, E::COREADABSOLADR) && !engine->isWaiting(); }, 10000));
        }
        window.form()->actionPC_Active->setChecked(true);
        QVERIFY(window.isPcActive());
        QVERIFY(QTest::qWaitFor([&] { return !engine->isWaiting(); }, 10000));
        QBaseIo *output = w->module->getIoOfKind(QBaseIoDefs::TypeTorIo, 0);
        QVERIFY(output);
        output->setName(QStringLiteral("Porch light"));
        QVERIFY(pressOutput(window, output));
        if (toggleAnswersLost) {
            QTRY_VERIFY_WITH_TIMEOUT(!w->dialogs.shown.isEmpty(), 15000);
            QCOMPARE(w->dialogs.shown,
                     QStringList{"PC active|The master did not confirm the order to act on Porch light: Error Task "
                                 "No Answer: the module may have carried the frame out."});
        } else {
            QTRY_VERIFY(master.pcActiveCommands().size() == 1 && !engine->isWaiting());
            // the toggle's own acknowledgement ended its wait
            QTRY_COMPARE(acknowledgements.handedOver.value(acknowledgements.handedOver.size() - 1),
                         QStringLiteral("%1 <- %1").arg(E::commandToString(E::COTOGGLEOUTPUTNG)));
            QVERIFY2(w->dialogs.shown.isEmpty(), qPrintable(w->dialogs.shown.join('|')));
        }
        QVERIFY2(acknowledgements.eachToItsOwnFrame(), qPrintable(acknowledgements.handedOver.join(", ")));
        QCOMPARE(master.pcActiveCommands().size(), 1);
        window.form()->actionPC_Active->setChecked(false);
        window.toggleConnectPort(false);
    }

    // A press the master confirmed stays the window's own: another sender's
    // frame, byte for byte the press's, left unanswered is not told as the
    // press's failure.
    void anotherSendersSameFrameIsNotThePress()
    {
        const std::unique_ptr<LiveWindow> w = openLive();
        QVERIFY(w);
        MainWindow &window = w->window;
        MasterSimulator &master = w->master;
        MyTreatComPc *engine = window.engine();
        window.form()->actionPC_Active->setChecked(true);
        QVERIFY(window.isPcActive());
        QVERIFY(QTest::qWaitFor([&] { return !engine->isWaiting(); }, 10000));
        QVERIFY(pressOutput(window, w->module->getIoOfKind(QBaseIoDefs::TypeTorIo, 0)));
        QTRY_VERIFY(master.pcActiveCommands().size() == 1 && !engine->isWaiting());
        MyFrameDec same;
        for (const MyFrameDec &frame : master.receivedFrames())
            if (frame.getCommand() == E::COTOGGLEOUTPUTNG)
                same = frame;
        QVERIFY(same.isValid());
        master.switches().dropFrames = true;
        QSignalSpy errors(engine, &MyTreatComPc::errorSendFrame);
        QCOMPARE(engine->sendFrame(same, engine->getRetryDefault().expecting(1, 0, 0)), MyTreatComPc::NoError);
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 15000);
        QCOMPARE(errors.first().first().value<MyTreatComPc::ComError>(), MyTreatComPc::ErrorTaskNoAnswer);
        QCoreApplication::processEvents();
        QVERIFY2(w->dialogs.shown.isEmpty(), qPrintable(w->dialogs.shown.join('|')));
        window.form()->actionPC_Active->setChecked(false);
        window.toggleConnectPort(false);
    }

    void pressUnderABadBus_data() { addBadBusRows(); }
    // PC-active on and a press on the master's output, under a bad bus.
    // The window says nothing of a request the master confirmed (the trees
    // show what the master reports): each ends by the engine's tries, and a
    // toggle resent is the same command, with its command id, so the master
    // can tell a repeat from a second press.
    void pressUnderABadBus()
    {
        QFETCH(BadBusFault, fault);
        const std::unique_ptr<LiveWindow> w = openLive();
        QVERIFY(w);
        MainWindow &window = w->window;
        MasterSimulator &master = w->master;
        master.restartFaultCount();
        applyBadBusFault(master, fault, 2); // the master goes at the press
        window.form()->actionPC_Active->setChecked(true);
        QVERIFY(window.isPcActive());
        QVERIFY(QTest::qWaitFor([&] { return !window.engine()->isWaiting(); }, 10000));
        QVERIFY(pressOutput(window, w->module->getIoOfKind(QBaseIoDefs::TypeTorIo, 0)));
        QVERIFY(QTest::qWaitFor([&] { return !window.engine()->isWaiting(); }, 10000));
        QSet<QByteArray> toggles;
        int toggleFrames = 0;
        int stateRequests = 0;
        for (const MyFrameDec &frame : master.receivedFrames()) {
            if (frame.getCommand() == E::COTOGGLEOUTPUTNG) {
                toggles.insert(frame.getData());
                ++toggleFrames;
            }
            stateRequests += frame.getCommand() == E::COREADSTATE ? 1 : 0;
        }
        m_table << QStringLiteral("PC active on, output pressed | %1 | state asked %2 time(s), one toggle sent %3 "
                                  "time(s) (nothing told, as for a good run)")
                       .arg(QString::fromLatin1(QTest::currentDataTag()))
                       .arg(stateRequests)
                       .arg(toggleFrames);
        QVERIFY(stateRequests >= 1);
        QCOMPARE(toggles.size(), 1);
        if (fault == BadBusFault::MasterGone)
            QTRY_VERIFY(!window.isPcActive()); // a lost link ends the mode
        QVERIFY2(w->dialogs.shown.isEmpty(), qPrintable(w->dialogs.shown.join('|')));
        window.form()->actionPC_Active->setChecked(false);
        window.toggleConnectPort(false);
    }
};

QTEST_MAIN(TestTreePcActive)
#include "tst_treepcactive.moc"
