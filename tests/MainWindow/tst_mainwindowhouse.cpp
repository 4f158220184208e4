// The floors and rooms editor as the room tree's menu opens it.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

#include "ToolsForms/myhousecreationform.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "mainwindow_objecteditors.h"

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
    // it modified and redraws the room tree with the new floor.
    void addFloorRoomEntryOpensTheEditor()
    {
        FixtureWindow w;
        QVERIFY(w.built);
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
        QVERIFY(w.ui->roomTree->findItemByNodeType(25, garden));
        QCOMPARE(w.ui->roomTree->topLevelItem(0)->text(0), QStringLiteral("Villa"));
    }
};

QTEST_MAIN(TestMainWindowHouse)
#include "tst_mainwindowhouse.moc"
