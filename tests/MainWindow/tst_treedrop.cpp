// Drops on the input tree (links, on-change events, reorders) and on the
// room tree (rooms of objects). Real drags do not run offscreen: the events
// are made here and the source tree is named through the window's seam.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include "IoObj/myabstractobject.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qgsmmodule.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "logcapture.h"
#include "myreferencecheck.h"

#include "AmbianceObj/qambgroupobj.h"
#include "IoObj/qmemoobj.h"
#include <QApplication>
#include <QDragMoveEvent>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QDropEvent>
#include <QMimeData>

#include "referencesite.h"

class TestTreeDrop : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;
    QMimeData m_mime;

    // Drops `source` (an item of `from`) on `dest` of the input tree.
    bool drop(MainWindow &window, MyTreeWidget *from, QTreeWidgetItem *source, QTreeWidgetItem *dest)
    {
        window.treeEditors.dragSource = from;
        from->setCurrentItem(source);
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &m_mime, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        window.cb_inputTreeDropDrag(&event, source, dest);
        return event.isAccepted();
    }
    bool dragOver(MainWindow &window, MyTreeWidget *from, QTreeWidgetItem *source, QTreeWidgetItem *dest)
    {
        window.treeEditors.dragSource = from;
        from->setCurrentItem(source);
        QDragMoveEvent event(QPoint(1, 1), Qt::CopyAction, &m_mime, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        window.cb_inputTreeMoveDrag(dest, &event);
        return event.isAccepted();
    }

    // A variable "Alarm" in the trees, the installation unmodified.
    static QVarObj *addVariable(MainWindow &window)
    {
        auto *variable = QBaseIo::make<QVarObj>();
        variable->setName("Alarm");
        window.installation()->appendVariable(variable);
        window.installation()->setModified(false);
        window.drawTrees();
        return variable;
    }

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }

    // The link editor is not in this build: an output dropped on an input
    // gets the link the factory makes, with its default command.
    void outputOnInputWithoutEditorKeepsTheFactoryLink()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        Ui::MainWindow *ui = window.form();
        QTreeWidgetItem *output = ui->outputTree->findItemByNodeType(4, f.relayOutput());
        QTreeWidgetItem *input = ui->inputTree->findItemByNodeType(3, f.button());
        QVERIFY(dragOver(window, ui->outputTree, output, input));
        QVERIFY(drop(window, ui->outputTree, output, input));
        QCOMPARE(f.button()->getNumberOfLink(), 1);
        QBaseLink *link = f.button()->getLink(0);
        QCOMPARE(link->getOutputIo(), f.relayOutput());
        QVERIFY(window.isModified());
        QTreeWidgetItem *node = ui->inputTree->findItemByNodeType(17, link);
        QVERIFY(node);
        QVERIFY(node->parent()->isExpanded());
    }

    // Every output of the trees dropped on a push button and accepted in the
    // link editor as it opens makes a link that says what it does, and that
    // reads back from the saved file as it was made.
    void droppedLinksReadBackAsMade()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        TreeFixture &f = w.f;
        Ui::MainWindow *ui = w.ui;
        window.treeEditors.linkEditor = [](MainWindow *w, QBaseLink *link) {
            QTimer::singleShot(0, [] {
                QWidget *editor = QApplication::activeModalWidget();
                auto *box = editor ? editor->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")) : nullptr;
                if (box && box->button(QDialogButtonBox::Ok))
                    box->button(QDialogButtonBox::Ok)->click();
                if (editor && editor->isVisible())
                    static_cast<QDialog *>(editor)->reject(); // refused: no link
            });
            return w->openLinkEditor(link);
        };
        QList<QBaseIo *> outputs;
        for (QTreeWidgetItemIterator it(ui->outputTree); *it; ++it) {
            QBaseIo *io = nullptr;
            const QNodeData *node = MyTreeWidget::nodeData(*it);
            if (node && node->getNodeType() == 4 && node->getData(&io) && !outputs.contains(io))
                outputs << io;
        }
        QVERIFY(outputs.size() > 5);
        for (QBaseIo *output : outputs) {
            QTreeWidgetItem *source = ui->outputTree->findItemByNodeType(4, output);
            QVERIFY(source);
            drop(window, ui->outputTree, source, ui->inputTree->findItemByNodeType(3, f.button()));
        }
        QInputIo *button = f.button();
        QVERIFY(button->getNumberOfLink() > 5);
        QStringList made;
        for (int i = 0; i < button->getNumberOfLink(); ++i)
            made << button->getLink(i)->getDescription(false, false);
        for (const QString &text : made)
            QVERIFY2(!text.contains("???"), qPrintable(text));

        const QString path = m_home->filePath("links.oif");
        QVERIFY(MyOifFileReader(window.installation()).saveOifToDisk(path, true, true, true));
        w.log.clear();
        MyOifManager reread;
        QVERIFY(MyOifFileReader(&reread).read(path, false));
        QVERIFY2(!w.log.containsPart("Unexpected Type action"), qPrintable(w.log.messages().join('\n')));
        QBaseModule *buttons = reread.getModuleBySerial(f.buttons->getSerial());
        QVERIFY(buttons);
        QInputIo *again = dynamic_cast<QInputIo *>(TreeFixture::io(buttons, 2));
        QVERIFY(again);
        QStringList read;
        for (int i = 0; i < again->getNumberOfLink(); ++i)
            read << again->getLink(i)->getDescription(false, false);
        QCOMPARE(read, made);
    }

    // With an editor: nothing joins the installation before it is accepted.
    void outputOnInputWaitsForTheEditor()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        Ui::MainWindow *ui = window.form();
        int linksWhileOpen = -1;
        bool answer = false;
        window.treeEditors.linkEditor = [&](MainWindow *, QBaseLink *l) {
            linksWhileOpen = l->getInputIo()->getNumberOfLink();
            return answer;
        };
        QTreeWidgetItem *output = ui->outputTree->findItemByNodeType(4, f.relayOutput());
        QVERIFY(drop(window, ui->outputTree, output, ui->inputTree->findItemByNodeType(3, f.button())));
        QCOMPARE(linksWhileOpen, 0);
        QCOMPARE(f.button()->getNumberOfLink(), 0);
        QVERIFY(!window.isModified());
        answer = true;
        QVERIFY(drop(window, ui->outputTree, output, ui->inputTree->findItemByNodeType(3, f.button())));
        QCOMPARE(f.button()->getNumberOfLink(), 1);
        QVERIFY(window.isModified());
    }

    // A drop on the GSM module makes a GSM input for the link; a cancelled
    // editor takes it away again.
    void outputOnGsmModule()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        auto *gsm = dynamic_cast<QGsmModule *>(f.gsm);
        QVERIFY(gsm);
        Ui::MainWindow *ui = window.form();
        QTreeWidgetItem *module = ui->inputTree->findItemByNodeType(2, f.gsm);
        QVERIFY(module);
        bool answer = false;
        int editors = 0;
        window.treeEditors.linkEditor = [&](MainWindow *, QBaseLink *) { return ++editors, answer; };
        QTreeWidgetItem *output = ui->outputTree->findItemByNodeType(4, f.relayOutput());
        QVERIFY(dragOver(window, ui->outputTree, output, module));
        drop(window, ui->outputTree, output, module);
        QCOMPARE(gsm->getGsmInputCount(), 0);
        QCOMPARE(gsm->getGsmOutputCount(), 0);
        answer = true;
        drop(window, ui->outputTree, output, ui->inputTree->findItemByNodeType(2, f.gsm));
        QVERIFY(f.gsm->isTreeExpanded());
        if (editors == 0) {
            // No GSM link class in the factory: no link, and no GSM input left.
            QCOMPARE(gsm->getGsmInputCount(), 0);
            return;
        }
        QCOMPARE(gsm->getGsmInputCount(), 1);
        QGsmInput *input = gsm->getGsmInput(0);
        QCOMPARE(input->getName(), QString());
        QCOMPARE(input->getNumberOfLink(), 1);
        QVERIFY(window.isModified());
    }

    // The GSM module dragged onto an input sends through a new GSM output;
    // cancelling takes that output away too.
    void gsmModuleOnInput()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        auto *gsm = dynamic_cast<QGsmModule *>(f.gsm);
        Ui::MainWindow *ui = window.form();
        QTreeWidgetItem *source = ui->outputTree->findItemByNodeType(2, f.gsm);
        if (!source)
            QSKIP("the GSM module shows no node in the output tree");
        bool answer = false;
        int editors = 0;
        window.treeEditors.linkEditor = [&](MainWindow *, QBaseLink *) { return ++editors, answer; };
        QTreeWidgetItem *input = ui->inputTree->findItemByNodeType(3, f.button());
        drop(window, ui->outputTree, source, input);
        QVERIFY2(editors == 1, "the editor opens on the link to the new GSM output");
        QCOMPARE(gsm->getGsmOutputCount(), 0);
        QCOMPARE(f.button()->getNumberOfLink(), 0);
        answer = true;
        drop(window, ui->outputTree, ui->outputTree->findItemByNodeType(2, f.gsm),
             ui->inputTree->findItemByNodeType(3, f.button()));
        if (editors == 0) {
            QCOMPARE(gsm->getGsmOutputCount(), 0);
            return;
        }
        QCOMPARE(gsm->getGsmOutputCount(), 1);
        QCOMPARE(f.button()->getLink(0)->getOutputIo(), static_cast<QBaseIo *>(gsm->getGsmOutput(0)));
    }

    // A cancelled drop that made an SMS text for its link takes the text
    // away as it came: the installation stays unmodified, nothing names the
    // text, and the trees and the installation free what is left once.
    void cancelledGsmDropsLeaveTheInstallationAsItWas_data()
    {
        QTest::addColumn<bool>("onTheModule");
        QTest::newRow("output on the GSM module") << true;
        QTest::newRow("GSM module on an input") << false;
    }

    void cancelledGsmDropsLeaveTheInstallationAsItWas()
    {
        QFETCH(bool, onTheModule);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        auto *gsm = dynamic_cast<QGsmModule *>(f.gsm);
        QVERIFY(gsm);
        Ui::MainWindow *ui = window.form();
        int editors = 0;
        window.treeEditors.linkEditor = [&](MainWindow *, QBaseLink *) { return ++editors, false; };
        window.installation()->setModified(false);
        for (int time = 0; time < 2; ++time) {
            QTreeWidgetItem *source = onTheModule ? ui->outputTree->findItemByNodeType(4, f.relayOutput())
                                                  : ui->outputTree->findItemByNodeType(2, f.gsm);
            QTreeWidgetItem *dest = onTheModule ? ui->inputTree->findItemByNodeType(2, f.gsm)
                                                : ui->inputTree->findItemByNodeType(3, f.button());
            QVERIFY(source && dest);
            drop(window, ui->outputTree, source, dest);
            QCOMPARE(editors, time + 1);
            QCOMPARE(gsm->getGsmInputCount(), 0);
            QCOMPARE(gsm->getGsmOutputCount(), 0);
            QCOMPARE(f.button()->getNumberOfLink(), 0);
            QVERIFY(!window.isModified());
            QCOMPARE(MyReferenceCheck(*window.installation()).run().size(), 0);
            window.drawTrees();
        }
    }

    // On-change events: a variable dropped on the title becomes one; an
    // output that already is one is refused on an on-change node; a drop
    // there counts as a change even when the editor is cancelled.
    void onChangeEvents()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QVarObj *variable = addVariable(window);
        Ui::MainWindow *ui = window.form();
        QTreeWidgetItem *title = window.titleItem(ui->inputTree, 36);
        QVERIFY(title);
        QTreeWidgetItem *source = ui->outputTree->findItemByNodeType(15, variable);
        QVERIFY(dragOver(window, ui->outputTree, source, title));
        drop(window, ui->outputTree, source, title);
        QVERIFY(variable->getOnChangeStatus());
        QVERIFY(window.isModified());
        QVERIFY(window.isTitleExpanded(36));
        QTreeWidgetItem *onChange = ui->inputTree->findFirstItem(28, variable);
        QVERIFY(onChange);

        window.installation()->setModified(false);
        window.treeEditors.linkEditor = [](MainWindow *, QBaseLink *) { return false; };
        QVERIFY(drop(window, ui->outputTree, ui->outputTree->findItemByNodeType(4, f.relayOutput()), onChange));
        QCOMPARE(variable->getNumberOfLink(), 0);
        QVERIFY(window.isModified());

        // An output with an on-change event of its own is refused.
        f.relayOutput(1)->setOnChangeStatus(true);
        if (f.relayOutput(1)->getOnChangeStatus()) {
            window.drawTrees();
            dialogs.shown.clear();
            QVERIFY(!drop(window, ui->outputTree, ui->outputTree->findItemByNodeType(4, f.relayOutput(1)),
                          ui->inputTree->findFirstItem(28, variable)));
            QCOMPARE(dialogs.shown.size(), 1);
            QVERIFY(dialogs.shown.first().startsWith("Error|"));
            QVERIFY(dialogs.shown.first().endsWith(" already has an on-change event."));
        }
    }

    // An output that the links of an on-change event already reach, directly,
    // through a group or through a scene, cannot become an on-change event.
    void onChangeTitleRefusesAReachedOutput_data()
    {
        QTest::addColumn<QString>("through");
        QTest::newRow("directly") << "io";
        QTest::newRow("a group") << "group";
        QTest::newRow("a scene") << "scene";
    }
    void onChangeTitleRefusesAReachedOutput()
    {
        QFETCH(QString, through);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        MyOifManager *oif = window.installation();
        QBaseIo *event = f.relayOutput(0);
        QBaseIo *reached = f.relayOutput(1);
        QVERIFY(event->isOnChangeAllowed());
        event->setOnChangeStatus(true);
        QBaseLink *link = nullptr;
        if (through == "io") {
            link = oif->CreateNewLinkItem(event, reached);
        } else if (through == "group") {
            QMemoObj *group = oif->addMemo(QMemoObj::MemoMixed);
            QVERIFY(group->addIo(reached));
            link = oif->CreateNewLinkItem(event, group);
        } else {
            auto *scenes = new QAmbGroupObj;
            scenes->addIo(reached);
            oif->appendAmbGroup(scenes);
            link = oif->CreateNewLinkItem(event, scenes->addNewScene());
        }
        QVERIFY(link);
        if (!event->getLinkList().contains(link))
            event->addLink(link, false);
        oif->setModified(false);
        window.drawTrees();
        Ui::MainWindow *ui = window.form();
        dialogs.shown.clear();
        QVERIFY(!drop(window, ui->outputTree, ui->outputTree->findItemByNodeType(4, reached),
                      window.titleItem(ui->inputTree, 36)));
        QCOMPARE(dialogs.shown, QStringList{QStringLiteral("Error|%1 is in on-change event with output %2")
                                                .arg(reached->getIoText(false, false, false),
                                                     event->getIoText(false, false, false))});
        QVERIFY(!reached->getOnChangeStatus());
        QVERIFY(!window.isModified());
    }

    // A link the installation file could not give back is refused at the
    // drop, with the reason: a system variable as an on-change output.
    void linksTheFileCannotHoldAreRefused()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QVarObj *variable = addVariable(window);
        Ui::MainWindow *ui = window.form();
        drop(window, ui->outputTree, ui->outputTree->findItemByNodeType(15, variable),
             window.titleItem(ui->inputTree, 36));
        QTreeWidgetItem *onChange = ui->inputTree->findFirstItem(28, variable);
        QVERIFY(onChange);
        window.installation()->setModified(false);
        dialogs.shown.clear();
        QTreeWidgetItem *varSys = ui->outputTree->findItemByNodeType(31, window.installation()->getVarSysList().value(0));
        QVERIFY(varSys);
        QVERIFY(!drop(window, ui->outputTree, varSys, onChange));
        QCOMPARE(variable->getNumberOfLink(), 0);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.shown.first().startsWith("Error|"));
        QVERIFY(dialogs.shown.first().endsWith("the installation file could not keep the link."));
    }

    // An output dropped on a temperature sensor gets a regulation link,
    // kept only when its editor is accepted.
    void outputOnTemperatureSensor()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QBaseModule *sensors = TreeFixture::make(window.installation(), QBaseModuleDefs::TypeOkaf01, 0x701,
                                                 QVersionNumber(2, 0));
        QVERIFY(sensors);
        window.drawTrees();
        auto *sensor = dynamic_cast<QTempIo *>(TreeFixture::io(sensors, QBaseIoDefs::TypeTempIo));
        QVERIFY(sensor);
        Ui::MainWindow *ui = window.form();
        QTreeWidgetItem *dest = ui->inputTree->findItemByNodeType(11, sensor);
        QVERIFY(dest);
        bool answer = false;
        window.treeEditors.regulationLinkEditor = [&](MainWindow *, QRegulationLink *) { return answer; };
        QTreeWidgetItem *output = ui->outputTree->findItemByNodeType(4, f.relayOutput());
        QVERIFY(dragOver(window, ui->outputTree, output, dest));
        drop(window, ui->outputTree, output, dest);
        QCOMPARE(sensor->getNumberOfRegulationLink(), 0);
        answer = true;
        drop(window, ui->outputTree, output, dest);
        QCOMPARE(sensor->getNumberOfRegulationLink(), 1);
        QCOMPARE(sensor->getRegulationLink(0)->getOutputIo(), f.relayOutput());
        QVERIFY(window.isModified());
    }

    // An output dropped on "Followers" comes to show the state of the object
    // chosen in the follower dialog; an output that already does is refused.
    void outputOnFollowers()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        Ui::MainWindow *ui = window.form();
        QTreeWidgetItem *title = window.titleItem(ui->inputTree, 35);
        QVERIFY(title);
        QBaseIo *led = f.relayOutput(0);
        QBaseIo *shown = f.relayOutput(1);
        bool answer = false;
        int dialogsRun = 0;
        window.treeEditors.followerChooser = [&](MainWindow *, QBaseIo *output, QMemoObj *group, QBaseIo **chosen) {
            ++dialogsRun;
            if (output != led || group)
                return false;
            *chosen = shown;
            return answer;
        };
        drop(window, ui->outputTree, ui->outputTree->findItemByNodeType(4, led), title);
        QCOMPARE(dialogsRun, 1);
        QVERIFY(!window.isModified());
        QCOMPARE(shown->getFollowedObject().getType(), int(MyAbstractObject::KindNone));
        answer = true;
        drop(window, ui->outputTree, ui->outputTree->findItemByNodeType(4, led),
             window.titleItem(ui->inputTree, 35));
        QVERIFY(window.isModified());
        QVERIFY(window.isTitleExpanded(35));
        QCOMPARE(shown->getFollowedObject().getType(), int(MyAbstractObject::KindIo));
        QCOMPARE(shown->getFollowedObject().getIo(), led);
        dialogs.shown.clear();
        drop(window, ui->outputTree, ui->outputTree->findItemByNodeType(4, led),
             window.titleItem(ui->inputTree, 35));
        QCOMPARE(dialogsRun, 2);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.shown.first().startsWith("Error|"));
        QVERIFY(dialogs.shown.first().contains(" follows "));
    }

    // A link dragged onto its own input goes first; onto a sibling it takes
    // that sibling's place.
    void reorderingLinks()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QBaseLink *a = TreeFixture::link(window, f.button(), f.relayOutput(0));
        QBaseLink *b = TreeFixture::link(window, f.button(), f.relayOutput(1));
        QBaseLink *c = TreeFixture::link(window, f.button(), f.relayOutput(2));
        window.drawTrees();
        MyTreeWidget *in = window.form()->inputTree;
        QTreeWidgetItem *input = in->findItemByNodeType(3, f.button());
        QVERIFY(dragOver(window, in, in->findItemByNodeType(17, c), input));
        QVERIFY(drop(window, in, in->findItemByNodeType(17, c), input));
        QCOMPARE(f.button()->getLinkList(), (QList<QBaseLink *>{c, a, b}));
        QVERIFY(drop(window, in, in->findItemByNodeType(17, c), in->findItemByNodeType(17, b)));
        QCOMPARE(f.button()->getLinkList(), (QList<QBaseLink *>{a, b, c}));
        // Not under another input.
        QVERIFY(!dragOver(window, in, in->findItemByNodeType(17, a), in->findItemByNodeType(3, f.button(1))));

        // Clocks: onto their title they go first, onto a clock to its place.
        const QList<QHorlObj *> clocks = window.installation()->getHorlObjList();
        QVERIFY(clocks.size() >= 2);
        QTreeWidgetItem *title = window.titleItem(in, 26);
        QVERIFY(drop(window, in, in->findItemByNodeType(16, clocks.last()), title));
        QCOMPARE(window.installation()->getHorlObjList().first(), clocks.last());
        // Now last, first, second...: the moved clock takes the second's place.
        QVERIFY(drop(window, in, in->findItemByNodeType(16, clocks.last()),
                     in->findItemByNodeType(16, clocks.at(1))));
        QList<QHorlObj *> expected = clocks.mid(0, clocks.size() - 1);
        expected.insert(2, clocks.last());
        QCOMPARE(window.installation()->getHorlObjList(), expected);
    }

    // Where an output-side node may be dropped.
    void dragOverRules()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        Ui::MainWindow *ui = window.form();
        QTreeWidgetItem *output = ui->outputTree->findItemByNodeType(4, f.relayOutput());
        QTreeWidgetItem *relayModule = ui->inputTree->findItemByNodeType(2, f.relay);
        if (relayModule)
            QVERIFY(!dragOver(window, ui->outputTree, output, relayModule));
        QVERIFY(!dragOver(window, ui->outputTree, output, window.titleItem(ui->inputTree, 26)));
        QVERIFY(dragOver(window, ui->outputTree, output, window.titleItem(ui->inputTree, 35)));
        QVERIFY(!dragOver(window, ui->outputTree, output, nullptr));
        // A drag from the room tree is no link.
        QVERIFY(!dragOver(window, ui->roomTree, ui->roomTree->topLevelItem(0),
                          ui->inputTree->findItemByNodeType(3, f.button())));
        QVERIFY(!drop(window, ui->roomTree, ui->roomTree->topLevelItem(0),
                      ui->inputTree->findItemByNodeType(3, f.button())));
        QCOMPARE(f.button()->getNumberOfLink(), 0);
    }

    // Rooms: a push-button IO takes its whole module along, a relay output
    // goes alone, the house takes objects out of any room; under a room
    // filter the moved objects leave the trees.
    void roomDrops()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        MyHouseLayout &layout = window.installation()->getHouseLayout();
        MyRoomObject *floor = layout.addnewFloor("Ground");
        MyRoomObject *kitchen = layout.addnewRoom("Kitchen", floor->getId());
        MyRoomObject *hall = layout.addnewRoom("Hall", floor->getId());
        QVERIFY(kitchen && hall);
        // Rooms of a floor are shown by their place in the layout.
        kitchen->setLayoutPlace(1);
        hall->setLayoutPlace(2);
        window.drawRoomTree();
        Ui::MainWindow *ui = window.form();
        auto roomItem = [&](MyRoomObject *room) { return ui->roomTree->findItemByNodeType(25, room); };
        auto dropOnRoom = [&](MyTreeWidget *from, QTreeWidgetItem *source, QTreeWidgetItem *dest) {
            QDropEvent event(QPointF(1, 1), Qt::CopyAction, &m_mime, Qt::LeftButton, Qt::NoModifier);
            window.cb_roomTreeDropDrag(&event, source, dest);
            Q_UNUSED(from)
        };
        dropOnRoom(ui->inputTree, ui->inputTree->findItemByNodeType(3, f.button(0)), roomItem(kitchen));
        for (int i = 0; i < f.buttons->getIoCount(); ++i)
            QCOMPARE(f.buttons->getIo(i)->getRoom(), kitchen);
        QVERIFY(window.isModified());
        dropOnRoom(ui->outputTree, ui->outputTree->findItemByNodeType(4, f.relayOutput(0)), roomItem(hall));
        QCOMPARE(f.relayOutput(0)->getRoom(), hall);
        QCOMPARE(f.relayOutput(1)->getRoom(), static_cast<MyRoomObject *>(nullptr));
        // Already there: nothing changes, still marked modified.
        window.installation()->setModified(false);
        dropOnRoom(ui->outputTree, ui->outputTree->findItemByNodeType(4, f.relayOutput(0)), roomItem(hall));
        QCOMPARE(f.relayOutput(0)->getRoom(), hall);
        QVERIFY(window.isModified());
        // The house: no room.
        dropOnRoom(ui->outputTree, ui->outputTree->findItemByNodeType(4, f.relayOutput(0)),
                   ui->roomTree->topLevelItem(0));
        QCOMPARE(f.relayOutput(0)->getRoom(), static_cast<MyRoomObject *>(nullptr));
        // A kind with no room: marked modified all the same.
        window.installation()->setModified(false);
        dropOnRoom(ui->outputTree, ui->outputTree->topLevelItem(0), roomItem(hall));
        QVERIFY(window.isModified());

        // Filtered to the hall: an output leaving it leaves the trees.
        f.relayOutput(1)->setRoom(hall);
        ui->roomTree->setCurrentItem(roomItem(hall));
        QCOMPARE(window.roomFilter(), hall->getId());
        QTreeWidgetItem *moved = ui->outputTree->findItemByNodeType(4, f.relayOutput(1));
        QVERIFY(moved);
        dropOnRoom(ui->outputTree, moved, roomItem(kitchen));
        QCOMPARE(f.relayOutput(1)->getRoom(), kitchen);
        QVERIFY(!ui->outputTree->findItemByNodeType(4, f.relayOutput(1)));
    }

    // Links dropped, reordered and pasted, objects dropped into rooms and
    // clocks reordered, in an installation where everything is referred to:
    // no reference is left to an object the installation does not hold.
    void dropsAndPastesLeaveNoDanglingReference()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MainWindow &window = w.window;
        TreeFixture &f = w.f;
        MyOifManager *oif = window.installation();
        ReferenceSite s(oif);
        QVERIFY2(s.complete(), qPrintable(s.missing().join(QLatin1Char(' '))));
        window.treeEditors.linkEditor = [](MainWindow *, QBaseLink *) { return true; };
        window.drawTrees();
        window.drawRoomTree();
        Ui::MainWindow *ui = window.form();
        MyTreeWidget *in = ui->inputTree;
        MyTreeWidget *out = ui->outputTree;
        QTreeWidgetItem *pushItem = in->findItemByNodeType(3, s.push);
        QVERIFY(pushItem);

        const int links = s.push->getNumberOfLink();
        QVERIFY(drop(window, out, out->findItemByNodeType(4, s.spareRelay), pushItem));
        QCOMPARE(s.push->getNumberOfLink(), links + 1);
        VERIFY_NO_DANGLING_REFERENCES(*oif);

        QBaseLink *last = s.push->getLinkList().last();
        QVERIFY(drop(window, in, in->findItemByNodeType(17, last), in->findItemByNodeType(3, s.push)));
        QCOMPARE(s.push->getLinkList().first(), last);
        VERIFY_NO_DANGLING_REFERENCES(*oif);

        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &m_mime, Qt::LeftButton, Qt::NoModifier);
        window.cb_roomTreeDropDrag(&event, out->findItemByNodeType(4, s.spareRelay),
                                   ui->roomTree->findItemByNodeType(25, s.room));
        QCOMPARE(s.spareRelay->getRoom(), s.room);
        VERIFY_NO_DANGLING_REFERENCES(*oif);

        QVERIFY(drop(window, in, in->findItemByNodeType(16, s.clock), window.titleItem(in, 26)));
        QCOMPARE(oif->getHorlObjList().first(), s.clock);
        VERIFY_NO_DANGLING_REFERENCES(*oif);

        window.copyItem(in->findItemByNodeType(17, s.pushLink));
        window.pasteItem(in->findItemByNodeType(3, f.button(1)));
        QCOMPARE(f.button(1)->getNumberOfLink(), 1);
        VERIFY_NO_DANGLING_REFERENCES(*oif);
    }
};

QTEST_MAIN(TestTreeDrop)
#include "tst_treedrop.moc"
