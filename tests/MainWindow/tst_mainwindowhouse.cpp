// The floors and rooms editor as the room tree's menu opens it.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>

#include "../Sql/oifdbtestdb.h"
#include "IoObj/qmemoobj.h"
#include "ModuleObj/qokvo02module.h"
#include "ToolsForms/myiconeselectionform.h"
#include "ToolsForms/myscreenlayoutform.h"
#include "mycustomlabel.h"
#include "oifdbimagesmanager.h"

#include "ToolsForms/myhousecreationform.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "mainwindow_objecteditors.h"

#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "doorwatch.h"
#include "lettinggosite.h"
#include "referencesite.h"

namespace {

// Names the house and adds the floor "Garden" as a drag from the name list.
void addGarden(QDialog *dialog)
{
    dialog->findChild<QLineEdit *>(QStringLiteral("editHouseName"))->setText(QStringLiteral("Villa"));
    auto *names = dialog->findChild<MyTreeWidget *>(QStringLiteral("stageTree"));
    auto *house = dialog->findChild<MyTreeWidget *>(QStringLiteral("houseTree"));
    QTreeWidgetItem *garden = names->findItems(QStringLiteral("Garden"), Qt::MatchExactly).value(0);
    names->setCurrentItem(garden);
    QMimeData mime;
    QDropEvent event(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    emit house->dragDropSignal(&event, garden, nullptr);
}

// The item of a window tree that shows `io` with a touch-screen menu.
QTreeWidgetItem *screenIoItem(Ui::MainWindow *ui, QBaseIo *io)
{
    for (MyTreeWidget *tree : {ui->inputTree, ui->outputTree}) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QNodeData *node = MyTreeWidget::nodeData(*it);
            if (node && node->object() == io && QList<int>{3, 11, 12}.contains(node->getNodeType()))
                return *it;
        }
    }
    return nullptr;
}

// A fresh images database in `dir` holding one image named `name`; its key.
quint32 databaseWithImage(const QTemporaryDir &dir, const QString &name)
{
    OifDbTest::createDatabase(dir.path() + QStringLiteral("/db.db3"));
    return OifDbImagesManager().insertImage(OifDbTest::writeImage(dir.path(), name, 8, 8, "PNG"), name);
}

// Saves the window's installation as `path` (Save, over a file already
// there) and opens the file again.
bool saveAndReopen(MainWindow &window, const QString &path)
{
    QFile placeholder(path);
    if (!placeholder.open(QIODevice::WriteOnly) || placeholder.write("-") != 1)
        return false;
    placeholder.close();
    window.setCurrentFile(path);
    return window.save() && window.loadOif(path);
}

// Leaves the icon selection dialog by OK, by the window's close button or by Escape.
int leaveIconSelection(QDialog *dialog, const QString &leave)
{
    dialog->show();
    if (leave == QLatin1String("ok"))
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    else if (leave == QLatin1String("close"))
        dialog->close();
    else
        QTest::keyClick(dialog, Qt::Key_Escape);
    return dialog->result();
}

// In the floors and rooms editor: drops the room `moved` (if any) on the
// floor `onto`, then removes the selected floors and rooms by Delete.
std::function<void(QDialog *)> moveAndRemove(const QString &moved, const QString &onto, const QStringList &removed)
{
    return [=](QDialog *dialog) {
        auto *house = dialog->findChild<MyTreeWidget *>(QStringLiteral("houseTree"));
        const auto item = [house](const QString &name) {
            return house->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        };
        if (!moved.isEmpty()) {
            house->setCurrentItem(item(moved));
            QMimeData mime;
            QDropEvent event(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            emit house->dragDropSignal(&event, item(moved), item(onto));
        }
        house->clearSelection();
        for (const QString &name : removed)
            item(name)->setSelected(true);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        emit house->keyPressSignal(&key, house->currentItem());
    };
}

} // namespace

class TestMainWindowHouse : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }
    void cleanup() { ObjectEditors::setDialogRunner(nullptr); }

    // Cancel leaves the installation untouched; OK rebuilds the house, marks
    // it modified, redraws the room tree with the new floor and gives the
    // floor the picture of the images database that matches its number.
    void addFloorRoomEntryOpensTheEditor()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        QTemporaryDir db;
        OifDbTest::createDatabase(db.path() + QStringLiteral("/db.db3"));
        const quint32 gardenImage = OifDbImagesManager().insertImage(
            OifDbTest::writeImage(db.path(), QStringLiteral("0010.png"), 8, 8, "PNG"), QStringLiteral("0010.png"));
        QVERIFY(gardenImage > 0);
        MainWindow &window = w.window;
        MyOifManager *oif = window.installation();
        oif->getHouseLayout().addnewFloor(QStringLiteral("Ground"));
        window.drawTrees();
        oif->setModified(false);
        QStringList opened;
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Cancel, addGarden));
        openMenu(window, w.ui->roomTree, nullptr, QStringLiteral("Add a floor/room"));
        QCOMPARE(opened, QStringList{"MyHouseCreationForm"});
        QVERIFY(!window.isModified());
        QCOMPARE(oif->getHouseLayout().getNumberOfFloor(), 1);

        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok, addGarden));
        openMenu(window, w.ui->roomTree, nullptr, QStringLiteral("Add a floor/room"));
        QCOMPARE(opened.size(), 2);
        QVERIFY(window.isModified());
        QCOMPARE(oif->getHouseName(), QStringLiteral("Villa"));
        MyHouseLayout &layout = oif->getHouseLayout();
        QCOMPARE(layout.getNumberOfFloor(), 2);
        MyRoomObject *garden = layout.getFloor(1);
        QCOMPARE(garden->getName(), QStringLiteral("Garden"));
        QCOMPARE(garden->getPicId(), 10);
        QCOMPARE(garden->getPicDbIdx(), int(gardenImage));
        QVERIFY(w.ui->roomTree->findItemByNodeType(25, garden));
        QCOMPARE(w.ui->roomTree->topLevelItem(0)->text(0), QStringLiteral("Villa"));
    }

    // After OK the window names, in one box, the objects now in no room
    // because their floor or room was removed: at most twenty names, then
    // how many more. Those of a room moved to another floor keep it and are
    // not named; Cancel changes nothing and tells nothing; a removal that
    // leaves nothing in no room tells nothing either.
    void removedRoomsNameWhatIsInNoRoom_data()
    {
        QTest::addColumn<QString>("moved");   // a room dropped on floor B first
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("lost");    // the objects in no room after it
        QTest::addColumn<QStringList>("named");   // the lines of the box
        QStringList shelves;
        for (int i = 1; i <= 22; ++i)
            shelves << QStringLiteral("Shelf %1").arg(i);
        const QStringList study{"Desk", "Reading"};
        QTest::newRow("a room") << QString() << QStringList{"a2"} << true << study << study;
        QTest::newRow("a floor whose room moved to another")
            << QStringLiteral("a1") << QStringList{"A"} << true << study << study;
        QTest::newRow("a floor with its rooms")
            << QString() << QStringList{"A"} << true << (QStringList{"Hall"} + study) << (QStringList{"Hall"} + study);
        QTest::newRow("twenty-two in the room")
            << QString() << QStringList{"b1"} << true << shelves << (shelves.mid(0, 20) + QStringList{"and 2 more"});
        QTest::newRow("an empty floor") << QString() << QStringList{"C"} << true << QStringList() << QStringList();
        QTest::newRow("a room, Cancel") << QString() << QStringList{"a2"} << false << QStringList() << QStringList();
    }
    void removedRoomsNameWhatIsInNoRoom()
    {
        QFETCH(QString, moved);
        QFETCH(QStringList, removed);
        QFETCH(bool, ok);
        QFETCH(QStringList, lost);
        QFETCH(QStringList, named);
        FixtureWindow w;
        QVERIFY(w.built);
        MyOifManager *oif = w.window.installation();
        MyHouseLayout &layout = oif->getHouseLayout();
        MyRoomObject *a = layout.addnewFloor(QStringLiteral("A"));
        MyRoomObject *b = layout.addnewFloor(QStringLiteral("B"));
        layout.addnewFloor(QStringLiteral("C"))->setLayoutPlace(2);
        a->setLayoutPlace(0);
        b->setLayoutPlace(1);
        MyRoomObject *a1 = layout.addnewRoom(QStringLiteral("a1"), a->getId());
        MyRoomObject *a2 = layout.addnewRoom(QStringLiteral("a2"), a->getId());
        MyRoomObject *b1 = layout.addnewRoom(QStringLiteral("b1"), b->getId());
        a1->setLayoutPlace(0);
        a2->setLayoutPlace(1);
        QList<QPair<QMemoObj *, MyRoomObject *>> placed;
        const auto place = [&](const QString &name, MyRoomObject *room) {
            QMemoObj *memo = oif->addMemo(QMemoObj::MemoMixed);
            memo->setName(name);
            memo->setRoom(room);
            placed.append({memo, room});
        };
        place(QStringLiteral("Hall"), a1);
        place(QStringLiteral("Desk"), a2);
        place(QStringLiteral("Reading"), a2);
        for (int i = 1; i <= 22; ++i)
            place(QStringLiteral("Shelf %1").arg(i), b1);
        w.window.drawTrees();
        oif->setModified(false);
        w.dialogs.shown.clear();

        ObjectEditors::setDialogRunner(answerEditor(nullptr, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel,
                                                    moveAndRemove(moved, QStringLiteral("B"), removed)));
        openMenu(w.window, w.ui->roomTree, nullptr, QStringLiteral("Add a floor/room"));
        QCOMPARE(w.window.isModified(), ok);
        if (named.isEmpty())
            QCOMPARE(w.dialogs.shown, QStringList());
        else
            QCOMPARE(w.dialogs.shown, QStringList{"Information|Their floor or room was removed, these are now in no "
                                                  "room:\n" + named.join('\n')});
        QStringList inNoRoom;
        for (const auto &memo : placed) {
            if (!memo.first->getRoom())
                inNoRoom << memo.first->getName();
            else if (!ok)
                QCOMPARE(memo.first->getRoom(), memo.second);
        }
        QCOMPARE(inNoRoom, lost);
        if (!ok)
            QCOMPARE(layout.getAllRooms().size(), 6);
    }

    // The site's room, or its floor with the room, removed in the editor on
    // the reference site: the objects placed there are in no room and named,
    // no module and no IO leaves, nothing names the removed room, and a save
    // and reopen finds the same.
    void removingTheSitesRoomFreesNothing_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::newRow("the room") << QStringLiteral("Kitchen");
        QTest::newRow("the floor with its room") << QStringLiteral("Ground floor");
    }
    void removingTheSitesRoomFreesNothing()
    {
        QFETCH(QString, removed);
        FixtureWindow w;
        QVERIFY(w.built);
        MyOifManager *oif = w.window.installation();
        ReferenceSite site(oif);
        LettingGoSite free(site);
        QVERIFY(site.complete() && free.complete());
        free.ios.first()->setRoom(site.room);
        // every kind of object a room holds is in the site's room: IOs, a
        // variable, a group, a scene and a zone
        site.variable->setRoom(site.room);
        site.scene->setName(QStringLiteral("Breakfast"));
        w.window.drawTrees();
        oif->setModified(false);
        w.dialogs.shown.clear();
        DoorWatch watch(*oif);
        ObjectEditors::setDialogRunner(
            answerEditor(nullptr, QDialogButtonBox::Ok, moveAndRemove(QString(), QString(), {removed})));
        openMenu(w.window, w.ui->roomTree, nullptr, QStringLiteral("Add a floor/room"));
        QVERIFY(w.window.isModified());
        QVERIFY2(watch.gone().isEmpty(), qPrintable(watch.gone().join(", ")));
        QVERIFY(!site.push->getRoom() && !site.lamp->getRoom() && !site.sensor->getRoom() && !free.ios.first()->getRoom());
        QVERIFY(!site.variable->getRoom() && !site.memo->getRoom() && !site.scene->getRoom() && !site.zone->getRoom());
        QCOMPARE(w.dialogs.shown.size(), 1);
        for (const QString &name : {site.push->getName(), site.lamp->getName(), site.sensor->getName(),
                                    free.ios.first()->getName(), site.variable->getName(), site.memo->getName(),
                                    site.scene->getName(), site.zone->getName()}) {
            QVERIFY(!name.isEmpty());
            QVERIFY2(w.dialogs.shown.first().contains(name), qPrintable(name + QStringLiteral(" unnamed in: ") + w.dialogs.shown.first()));
        }
        VERIFY_NO_DANGLING_REFERENCES(*oif);
        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(*oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        VERIFY_NO_DANGLING_REFERENCES(back);
        QCOMPARE(DoorWatch::Held(back).ios.size(), DoorWatch::Held(*oif).ios.size());
    }

    // A touch screen's "Screen layout" opens its layout dialog; only OK
    // marks the installation modified.
    void screenLayoutEntryOpensTheDialog()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MyOifManager *oif = w.window.installation();
        QBaseModule *screen = TreeFixture::make(oif, QBaseModuleDefs::TypeOkvo02, 0x701, QVersionNumber(2, 0));
        QVERIFY(screen);
        w.window.drawTrees();
        oif->setModified(false);
        QTreeWidgetItem *item = screenIoItem(w.ui, screen->getInputIo(0));
        QVERIFY(item);
        QStringList opened;
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Cancel));
        const MyTreeWidget *tree = qobject_cast<MyTreeWidget *>(item->treeWidget());
        openMenu(w.window, const_cast<MyTreeWidget *>(tree), item, QStringLiteral("Screen layout"));
        QCOMPARE(opened, QStringList{"MyScreenLayoutForm"});
        QVERIFY(!w.window.isModified());
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok));
        openMenu(w.window, const_cast<MyTreeWidget *>(tree), item, QStringLiteral("Screen layout"));
        QCOMPARE(opened.size(), 2);
        QVERIFY(w.window.isModified());
        QVERIFY(static_cast<QOkvo02Module *>(screen)->isUseDefaultLayout());
    }

    // The screen layout opens only from the node of an input, a temperature
    // sensor or an IR receiver; the same IO reached through another node
    // (a group member, an output node) opens nothing.
    void screenLayoutOnlyFromItsNodes()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MyOifManager *oif = w.window.installation();
        QBaseModule *screen = TreeFixture::make(oif, QBaseModuleDefs::TypeOkvo02, 0x701, QVersionNumber(2, 0));
        QVERIFY(screen);
        QStringList opened;
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Cancel));
        for (int nodeType : {3, 4, 7, 11, 12, 23, 28}) {
            QNodeData node(nodeType, screen->getInputIo(0), 0);
            QAction action;
            action.setData(QVariant::fromValue(&node));
            connect(&action, &QAction::triggered, &w.window, &MainWindow::cb_screenLayout);
            opened.clear();
            action.trigger();
            QCOMPARE(opened.size(), QList<int>({3, 11, 12}).contains(nodeType) ? 1 : 0);
        }
    }

    // What the icon selection changed reaches the objects' picture numbers
    // and marks the installation however the dialog is left: OK, Escape or
    // the window's close button, which leave the changes in place; a dialog
    // left untouched marks it only by OK.
    void iconSelectionWritesPictureNumbersOnOk_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("marked");
        QTest::newRow("drop, OK") << "ok" << "drop" << true;
        QTest::newRow("drop, close button") << "close" << "drop" << true;
        QTest::newRow("drop, Escape") << "escape" << "drop" << true;
        QTest::newRow("visibility, Escape") << "escape" << "visibility" << true;
        QTest::newRow("untouched, close button") << "close" << "none" << false;
        QTest::newRow("untouched, Escape") << "escape" << "none" << false;
        QTest::newRow("untouched, OK") << "ok" << "none" << true;
    }
    void iconSelectionWritesPictureNumbersOnOk()
    {
        QFETCH(QString, leave);
        QFETCH(QString, change);
        QFETCH(bool, marked);
        FixtureWindow w;
        QVERIFY(w.built);
        QTemporaryDir db;
        const quint32 image = databaseWithImage(db, QStringLiteral("0123.png"));
        MyOifManager *oif = w.window.installation();
        TreeFixture::make(oif, QBaseModuleDefs::TypeOkvo02, 0x701, QVersionNumber(2, 0));
        QMemoObj *group = oif->addMemo(QMemoObj::MemoMixed);
        group->setName(QStringLiteral("Lights"));
        const quint16 before = group->getImage(0);
        const bool shownBefore = group->isVisibleOnScreen();
        oif->setModified(false);
        QStringList opened;
        ObjectEditors::setDialogRunner([&](QDialog *dialog) {
            opened << QString::fromLatin1(dialog->metaObject()->className());
            auto *selector = dialog->findChild<QComboBox *>(QStringLiteral("comboBoxTableSelect"));
            selector->setCurrentIndex(selector->findData(int(MyIconeSelectionForm::TableGroups)));
            auto *rows = dialog->findChild<MyTreeWidget *>(QStringLiteral("treeWidgetItemsList"));
            QTreeWidgetItem *row = nullptr;
            for (int i = 0; i < rows->topLevelItemCount(); ++i) {
                if (MyTreeWidget::nodeData(rows->topLevelItem(i))->object() == group)
                    row = rows->topLevelItem(i);
            }
            rows->setCurrentItem(row);
            if (change == QLatin1String("drop")) {
                auto *picture = dialog->findChild<myCustomLabel *>(QStringLiteral("labelPicture1"));
                emit picture->dropDone(picture, QStringLiteral("0123.png"), int(image));
            } else if (change == QLatin1String("visibility")) {
                static_cast<MyIconeSelectionForm *>(dialog)->on_treeWidgetItemsList_itemClicked(row, 1);
            }
            return leaveIconSelection(dialog, leave);
        });
        w.window.findChild<QAction *>(QStringLiteral("actionIcon_selection"))->trigger();
        QCOMPARE(opened, QStringList{"MyIconeSelectionForm"});
        const bool dropped = change == QLatin1String("drop");
        QCOMPARE(group->getImage(0), dropped ? quint16(123) : before);
        QCOMPARE(w.window.isModified(), marked);
        QVERIFY(saveAndReopen(w.window, db.filePath(QStringLiteral("house.oif"))));
        QMemoObj *saved = w.window.installation()->getMemoList().value(0);
        QVERIFY(saved);
        QCOMPARE(saved->getName(), QStringLiteral("Lights"));
        QCOMPARE(saved->getImage(0), dropped ? quint16(123) : before);
        QCOMPARE(saved->isVisibleOnScreen(), change == QLatin1String("visibility") ? !shownBefore : shownBefore);
    }

    // A picture chosen by "Select image" in a touch screen's own layout
    // (context menu "Screen layout") reaches the file on Save, whether the
    // icon selection was left by OK or by its close button, once the layout
    // dialog is accepted; so does a floor hidden there, and the floor left
    // shown stays shown.
    void screenLayoutPictureIsSaved_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("icon selection OK") << "ok";
        QTest::newRow("icon selection close button") << "close";
    }
    void screenLayoutPictureIsSaved()
    {
        QFETCH(QString, leave);
        FixtureWindow w;
        QVERIFY(w.built);
        QTemporaryDir db;
        const quint32 image = databaseWithImage(db, QStringLiteral("0042.png"));
        QVERIFY(image > 0);
        MyOifManager *oif = w.window.installation();
        auto *screen = dynamic_cast<QOkvo02Module *>(
            TreeFixture::make(oif, QBaseModuleDefs::TypeOkvo02, 0x701, QVersionNumber(2, 0)));
        QVERIFY(screen);
        screen->setUseDefaultLayout(false);
        MyHouseLayout *own = screen->getHouseLayout();
        MyRoomObject *floor = own->addnewFloor(QStringLiteral("First"));
        own->addObject(floor, 0);
        own->addObject(own->addnewFloor(QStringLiteral("Second")), 0);
        w.window.drawTrees();
        oif->setModified(false);
        QTreeWidgetItem *item = screenIoItem(w.ui, screen->getInputIo(0));
        QVERIFY(item);
        QStringList opened;
        QString firstRow;
        ObjectEditors::setDialogRunner([&](QDialog *dialog) {
            opened << QString::fromLatin1(dialog->metaObject()->className());
            if (auto *layout = qobject_cast<MyScreenLayoutForm *>(dialog)) {
                layout->cb_selectImage();
                layout->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                    ->button(QDialogButtonBox::Ok)
                    ->click();
                return layout->result();
            }
            // the floors and rooms of the layout, its first floor listed first
            auto *rows = dialog->findChild<MyTreeWidget *>(QStringLiteral("treeWidgetItemsList"));
            firstRow = rows->topLevelItem(0)->text(0);
            auto *picture = dialog->findChild<myCustomLabel *>(QStringLiteral("labelPicture1"));
            emit picture->dropDone(picture, QStringLiteral("0042.png"), int(image));
            static_cast<MyIconeSelectionForm *>(dialog)->on_treeWidgetItemsList_itemClicked(rows->topLevelItem(0), 1);
            return leaveIconSelection(dialog, leave);
        });
        openMenu(w.window, qobject_cast<MyTreeWidget *>(item->treeWidget()), item, QStringLiteral("Screen layout"));
        QCOMPARE(opened, (QStringList{"MyScreenLayoutForm", "MyIconeSelectionForm"}));
        QCOMPARE(firstRow, QStringLiteral("First"));
        QVERIFY(w.window.isModified());
        QCOMPARE(screen->getHouseLayout()->getFloor(0)->getPicDbIdx(), int(image));
        QVERIFY(screen->getHouseLayout()->getFloor(0)->isHidden());
        QVERIFY(!screen->getHouseLayout()->getFloor(1)->isHidden());

        const quint32 serial = screen->getSerial();
        QVERIFY(saveAndReopen(w.window, db.filePath(QStringLiteral("screen.oif"))));
        auto *reopened = dynamic_cast<QOkvo02Module *>(w.window.installation()->getModuleBySerial(serial));
        QVERIFY(reopened);
        QVERIFY(!reopened->isUseDefaultLayout());
        QCOMPARE(reopened->getHouseLayout()->getNumberOfFloor(), 2);
        QCOMPARE(reopened->getHouseLayout()->getFloor(0)->getName(), QStringLiteral("First"));
        QCOMPARE(reopened->getHouseLayout()->getFloor(0)->getPicId(), 42);
        QVERIFY(reopened->getHouseLayout()->getFloor(0)->isHidden());
        QCOMPARE(reopened->getHouseLayout()->getFloor(1)->getName(), QStringLiteral("Second"));
        QVERIFY(!reopened->getHouseLayout()->getFloor(1)->isHidden());
    }

    // On an empty installation the command says so and opens nothing.
    void iconSelectionRefusesAnEmptyInstallation()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        w.window.on_actionNew_triggered();
        QStringList opened;
        ObjectEditors::setDialogRunner(answerEditor(&opened, QDialogButtonBox::Ok));
        w.dialogs.shown.clear();
        w.window.findChild<QAction *>(QStringLiteral("actionIcon_selection"))->trigger();
        QVERIFY(opened.isEmpty());
        QCOMPARE(w.dialogs.shown, QStringList{"Error|Application is empty !"});
    }

    // Before the dialog, temperature sensors get their fixed pictures back:
    // one already on them is left alone, one on the old default is reset
    // silently, any other is reset and named in the box; the reset stays even
    // when the dialog is cancelled.
    void iconSelectionResetsTemperatureSensorPictures()
    {
        FixtureWindow w;
        QVERIFY(w.built);
        MyOifManager *oif = w.window.installation();
        QList<QBaseIo *> sensors;
        for (quint32 number : {0x801u, 0x802u, 0x803u}) {
            QBaseModule *module = TreeFixture::make(oif, QBaseModuleDefs::TypeOkaf01, number, QVersionNumber(2, 0));
            QVERIFY(module);
            sensors << module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0);
            QVERIFY(sensors.last());
            for (int state = 0; state < 3; ++state)
                sensors.last()->setImage(quint16(QList<int>{32, 165, 164}.at(state)), state);
            sensors.last()->setDbImageId(7, 0);
        }
        sensors.at(1)->setImage(176, 0);
        sensors.at(2)->setImage(40, 0);
        sensors.at(2)->setImage(41, 2);
        w.dialogs.shown.clear();
        ObjectEditors::setDialogRunner(answerEditor(nullptr, QDialogButtonBox::Cancel));
        w.window.findChild<QAction *>(QStringLiteral("actionIcon_selection"))->trigger();
        QCOMPARE(w.dialogs.shown,
                 QStringList{"Information|Image of temperature sensor has been reinitialized:\n"
                             + sensors.at(2)->getIoText(false, false, false) + ":"});
        for (QBaseIo *sensor : sensors) {
            QCOMPARE(sensor->getImage(0), quint16(32));
            QCOMPARE(sensor->getImage(1), quint16(165));
            QCOMPARE(sensor->getImage(2), quint16(164));
        }
        // the sensor already on its pictures keeps its database picture
        QCOMPARE(sensors.at(0)->getDbImageId(0), qint32(7));
    }
};

QTEST_MAIN(TestMainWindowHouse)
#include "tst_mainwindowhouse.moc"
