// What the trees show after a window command equals what a full redraw of
// them shows: every display command, rename, accepted editor and live status
// kind is run on the fixture, then each item's text, icon and tool tip is
// compared with those of the trees drawn again.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include <QCryptographicHash>
#include <QLineEdit>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "globalclass/qnodedata.h"
#include "status/mystatusdata.h"

namespace {

// What one tree shows: a line per item, in tree order, with its depth.
QStringList shown(QTreeWidget *tree)
{
    QStringList lines;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // A title has depth 0 and an item right below it 1, so an item hung at the wrong level
        // gives another line even when its text is right.
        int depth = 0;
        for (QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent())
            ++depth;
        // Icons are compared by their pixels at one fixed size, since a redraw may build a new
        // QIcon with the same picture. An item without icon gives no bytes.
        const QImage icon = (*it)->icon(0).pixmap(16, 16).toImage();
        const QByteArray iconBytes(reinterpret_cast<const char *>(icon.constBits()), int(icon.sizeInBytes()));
        // The depth goes in alone, then the three strings in one pass, so a percent sign and digit
        // inside an item's text are not taken for a place marker.
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(depth)
                     .arg((*it)->text(0), (*it)->toolTip(0),
                          QString::fromLatin1(QCryptographicHash::hash(iconBytes, QCryptographicHash::Md5).toHex()));
    }
    return lines;
}

QStringList shownTrees(Ui::MainWindow *ui)
{
    QStringList lines;
    for (QTreeWidget *tree : {static_cast<QTreeWidget *>(ui->inputTree), static_cast<QTreeWidget *>(ui->outputTree),
                              static_cast<QTreeWidget *>(ui->roomTree)}) {
        // The name line keeps the trees apart: an item moving from the end of one tree to the
        // start of the next changes the list.
        lines << QStringLiteral("== ") + tree->objectName();
        lines << shown(tree);
    }
    return lines;
}

// The installation of the fixture, with what renames and statuses touch:
// out-of-order variables and groups, a scene, a notification, and a button
// whose links go to each of them.
struct RedrawFixture : FixtureWindow {
    QVarObj *zeta = nullptr;
    QVarObj *alpha = nullptr;
    QMemoObj *group = nullptr;
    QAmbScene *scene = nullptr;
    MyCloudNotificationObj *notification = nullptr;

    // Fills the installation first and draws last, so the trees start out in step with it. Returns
    // false when a link could not be made or the base fixture was not built.
    bool prepare()
    {
        MyOifManager *oif = window.installation();
        zeta = QBaseIo::make<QVarObj>();
        zeta->setName(QStringLiteral("Zeta var"));
        oif->appendVariable(zeta);
        alpha = QBaseIo::make<QVarObj>();
        alpha->setName(QStringLiteral("Alpha var"));
        oif->appendVariable(alpha);
        // Zulu is added before Alpha, as Zeta is before Alpha above, so sorting by name has rows
        // to move. Added in alphabetical order, they would give the two sort rows nothing to
        // change.
        QMemoObj *other = oif->addMemo(QMemoObj::MemoMixed);
        other->setName(QStringLiteral("Zulu group"));
        other->addIo(f.relayOutput(2));
        group = oif->addMemo(QMemoObj::MemoMixed);
        group->setName(QStringLiteral("Alpha group"));
        group->addIo(f.relayOutput(0));
        auto *scenes = new QAmbGroupObj;
        scenes->setName(QStringLiteral("Evening"));
        oif->appendAmbGroup(scenes);
        scenes->addIo(f.relayOutput(1));
        scene = scenes->addNewScene();
        scene->setName(QStringLiteral("Dinner"));
        notification = oif->addCloudNotification();
        notification->setName(QStringLiteral("Door open"));
        QInputIo *button = f.button(0);
        const QList<QBaseLink *> links{TreeFixture::link(window, button, f.relayOutput(3)),
                                       oif->CreateNewLinkItem(button, group),
                                       oif->CreateNewLinkItem(button, scene),
                                       oif->CreateNewLinkItem(button, notification),
                                       oif->CreateNewLinkItem(button, zeta)};
        for (QBaseLink *link : links) {
            if (!link)
                return false;
            if (!button->getLinkList().contains(link))
                button->addLink(link, false);
        }
        oif->setModified(false);
        window.drawTrees();
        window.drawRoomTree();
        return built;
    }

    // The node of `object` shown with `nodeType`, in either tree.
    QNodeData *node(int nodeType, const void *object) const
    {
        for (MyTreeWidget *tree : {ui->inputTree, ui->outputTree})
            if (QTreeWidgetItem *item = tree->findItemByNodeType(nodeType, object))
                return MyTreeWidget::nodeData(item);
        return nullptr;
    }

    // The new name is put in place before renameNode is called. QFAIL leaves only this method, so
    // the test has to ask afterwards whether the command failed.
    void rename(int nodeType, const void *object)
    {
        dialogs.texts = QStringList{QStringLiteral("Renamed")};
        if (QNodeData *data = node(nodeType, object))
            window.renameNode(data);
        else
            QFAIL("no node to rename");
    }

    // The editor of the object opened and accepted with a new name.
    void edit(int nodeType, const void *object)
    {
        ObjectEditors::setDialogRunner(answerEditor(nullptr, QDialogButtonBox::Ok, [](QDialog *dialog) {
            // Editors differ in the name of this field: the one the dialog has is filled, the
            // other is not found and is skipped.
            for (const char *name : {"edMemoName", "lineEditName"})
                if (auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name)))
                    edit->setText(QStringLiteral("Edited"));
        }));
        QNodeData *data = node(nodeType, object);
        QVERIFY2(data, "no node to edit");
        QVERIFY(window.editNodeIo(data));
        ObjectEditors::setDialogRunner({});
    }

    // A status the master reports, taken by the installation and then by
    // the window, as in PC-active mode.
    void status(int kind, quint32 address, const MyStatusData::ValueList &values)
    {
        window.setClickEngine(nullptr, true);
        // Drawn again once the mode is set, so that what the mode itself changes in these trees is
        // not taken for an effect of the status.
        window.drawTrees();
        MyStatusData status;
        status.setStatusType(kind);
        status.setAddress(address);
        status.setValueList(values);
        // The installation comes first, so that its objects have taken the status by the time the
        // window refreshes the node.
        window.installation()->cb_moduleStatusUpDate(status);
        window.cb_refreshNode(QSharedPointer<MyStatusData>::create(status), false);
    }
};

using Command = std::function<void(RedrawFixture &)>;

} // namespace

// Lets QVariant carry a Command, which addColumn and QFETCH need. The macro specializes a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Command)

class TestTreeRedraw : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }

    void commandShowsWhatARedrawShows_data()
    {
        QTest::addColumn<Command>("command");
        // The table is filled before the row's window exists, so a row keeps a pointer to the
        // member and finds the action in its own window when run.
        auto toggle = [](QAction *Ui::MainWindow::*action) {
            return Command([action](RedrawFixture &w) { (w.ui->*action)->toggle(); });
        };
        QTest::newRow("serial in hexa") << toggle(&Ui::MainWindow::actionSerialHexa);
        QTest::newRow("locale address") << toggle(&Ui::MainWindow::actionShowLocaleAddress);
        QTest::newRow("sort variables") << toggle(&Ui::MainWindow::actionSortVariables);
        QTest::newRow("sort groups") << toggle(&Ui::MainWindow::actionSortMemos);
        // Puts a tag on and takes it off within one command: order 1 shows as "[01] " before the
        // text. The same item is read before and after, so resetDetectionOrders must change the
        // items in place and not rebuild the tree.
        QTest::newRow("reset tags") << Command([](RedrawFixture &w) {
            QInputIo *button = w.f.button(1);
            button->setDetectionOrder(1);
            w.window.refreshObjectNodes(button);
            QTreeWidgetItem *item = w.ui->inputTree->findItemByNodeType(3, button);
            QVERIFY(item && item->text(0).startsWith("[01] "));
            w.window.resetDetectionOrders();
            QVERIFY(!item->text(0).startsWith("[01] "));
        });
        QTest::newRow("rename group") << Command([](RedrawFixture &w) { w.rename(5, w.group); });
        QTest::newRow("rename scene") << Command([](RedrawFixture &w) { w.rename(13, w.scene); });
        QTest::newRow("rename notification") << Command([](RedrawFixture &w) { w.rename(33, w.notification); });
        QTest::newRow("rename variable") << Command([](RedrawFixture &w) { w.rename(15, w.zeta); });
        QTest::newRow("rename output") << Command([](RedrawFixture &w) { w.rename(4, w.f.relayOutput(3)); });
        QTest::newRow("rename input") << Command([](RedrawFixture &w) { w.rename(3, w.f.button(0)); });
        QTest::newRow("edit group") << Command([](RedrawFixture &w) { w.edit(5, w.group); });
        QTest::newRow("edit scene") << Command([](RedrawFixture &w) { w.edit(13, w.scene); });
        // The first number here is a status kind, not a node type: the same variable is 16 in this
        // row and 15 in the rename row. The address is the variable's own serial.
        QTest::newRow("status of a variable") << Command([](RedrawFixture &w) {
            w.status(16, w.zeta->getSerial(), {{0, 7}});
        });
        QTest::newRow("status of a system variable") << Command([](RedrawFixture &w) {
            QVarSysObj *dayNight = w.window.installation()->getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT);
            QVERIFY(dayNight);
            w.status(17, dayNight->getSerial(), {{0, 1}});
        });
        // An output's status is addressed to its module's serial, and the first number of the
        // value picks the output: 3 for relayOutput(3). The input row below uses 0 for button(0).
        QTest::newRow("status of an output") << Command([](RedrawFixture &w) {
            w.status(int(w.f.relayOutput(3)->getTypeIo()), w.f.relay->getSerial(), {{3, true}});
        });
        QTest::newRow("status of an input") << Command([](RedrawFixture &w) {
            w.status(int(w.f.button(0)->getTypeIo()), w.f.buttons->getSerial(), {{0, 1}});
        });
    }

    void commandShowsWhatARedrawShows()
    {
        QFETCH(Command, command);
        RedrawFixture w;
        QVERIFY(w.prepare());
        const QStringList before = shownTrees(w.ui);
        command(w);
        // A failed check inside the command returns from the command only. Without this the
        // comparison would go on after a command left half done.
        if (QTest::currentTestFailed())
            return;
        const QStringList after = shownTrees(w.ui);
        w.window.drawTrees();
        w.window.drawRoomTree();
        const QStringList redrawn = shownTrees(w.ui);
        // Stops a row that proves nothing: if the redraw equals the first state, trees that were
        // never updated would pass too. The tag row ends where it began, so it is let through.
        QVERIFY2(redrawn != before || QByteArray(QTest::currentDataTag()) == "reset tags",
                 "the command changes nothing a redraw shows");
        // Runs to the end of the longer list. Past the end value() gives an empty string, so with
        // 40 lines against 41 the last round compares an empty text with a real line and fails.
        for (int i = 0; i < qMax(after.size(), redrawn.size()); ++i)
            QCOMPARE(after.value(i), redrawn.value(i));
    }

    // "Expand useful nodes" opens the input titles Inputs, Clocks,
    // Temperature sensors, Remote controlers and Sensors and the output
    // titles Outputs, Groups, Variables, Atmospheres, Temperature zones and
    // Interfaces Outputs, and closes nothing.
    void expandUsefulNodesOpensItsTitles()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        // The numbers are the kinds getExtraData gives for the titles, listed under the object
        // name of their tree.
        const QMap<QString, QList<int>> useful{{"inputTree", {22, 26, 28, 29, 33}},
                                               {"outputTree", {23, 24, 25, 27, 31, 34}}};
        for (MyTreeWidget *tree : {w.ui->inputTree, w.ui->outputTree}) {
            tree->collapseAll();
            // one title open before stays open
            tree->topLevelItem(tree->topLevelItemCount() - 1)->setExpanded(true);
        }
        w.window.on_actionExpand_useful_nodes_triggered();
        for (MyTreeWidget *tree : {w.ui->inputTree, w.ui->outputTree}) {
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = tree->topLevelItem(i);
                quint8 kind = 0;
                QVERIFY(MyTreeWidget::nodeData(item)->getExtraData(&kind));
                const bool last = i == tree->topLevelItemCount() - 1;
                // Checked both ways: a useful title left closed fails, and so does any other one
                // opened. The last title is expected open whatever its kind.
                QVERIFY2(item->isExpanded() == (last || useful.value(tree->objectName()).contains(kind)),
                         qPrintable(item->text(0)));
            }
        }
    }
};

QTEST_MAIN(TestTreeRedraw)
#include "tst_treeredraw.moc"
