/*
 * Qt Test cases drive the tree of masters, slaves and options, first through the model alone and
 * then through the dialog that edits it. Each test builds its own three sensors, hands the
 * installation and one sensor to the code under test, and addresses tree nodes by row: master,
 * then slave, then option. Edits stay in the tree until OK carries them to the sensors' slave
 * lists.
 */
#include <QtTest>

#include <QDialogButtonBox>
#include <QPushButton>

#include "IoObj/mytempslaveitem.h"
#include "logcapture.h"
#include "mytemperatureinheritanceitem.h"
#include "mytemperatureinheritancemodel.h"
#include "mytemperatureslavedialog.h"
#include "mytemperatureslaveinheritanceview.h"
#include "mytemperatureslavemimedata.h"
#include "sensorfixture.h"

namespace {

// Gives one word per child row, so a missing or extra option changes the list length and fails the
// comparison. A child that is not an option item reads "no", because the cast then yields null.
QStringList optionIcons(const QAbstractItemModel &model, const QModelIndex &slave)
{
    QStringList icons;
    for (int r = 0; r < model.rowCount(slave); ++r) {
        auto *option = dynamic_cast<MyTemperatureInheritanceItemOption *>(
            MyTemperatureInheritanceModel::itemOf(model.index(r, 0, slave)));
        icons << (option && option->isChecked() ? "yes" : "no");
    }
    return icons;
}

// Members initialise in declaration order after the base, so a, b and c are added in that order.
// The tests rely on it when they address them as master rows 0, 1 and 2.
struct ThreeSensors : SensorFixture {
    QTempIo *a = addSensor(0x701);
    QTempIo *b = addSensor(0x702);
    QTempIo *c = addSensor(0x703);
};

} // namespace

class TestMyTemperatureSlaveDialog : public QObject
{
    Q_OBJECT

private slots:
    // Every sensor is a master; its slaves carry their options in the order
    // temperature mode, regulation mode, set point.
    void treeOfTheInstallation()
    {
        ThreeSensors f;
        // The constructor's flags do not follow the row order: the first one is the set point, so
        // true, false, false shows as "no", "no", "yes".
        f.a->addSlave(MyTempSlaveItem(f.c, true, false, false));
        MyTemperatureInheritanceModel model(&f.oif, f.b);
        QCOMPARE(model.rowCount(), 3);
        const QModelIndex masterA = model.index(0, 0);
        QCOMPARE(model.rowCount(masterA), 1);
        QCOMPARE(model.rowCount(model.index(1, 0)), 0);
        const QModelIndex slave = model.index(0, 0, masterA);
        QCOMPARE(optionIcons(model, slave), (QStringList{"no", "no", "yes"}));
        QCOMPARE(model.parent(model.index(2, 0, slave)), slave);
        // Row 1 is b, the sensor given to the model, and is red; the slave entry for c stays
        // black.
        QCOMPARE(model.index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
        QCOMPARE(slave.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
    }

    // A sensor dropped on a master that lacks it becomes its last slave,
    // inheriting the temperature mode only; other drops are refused.
    void droppingSensors()
    {
        ThreeSensors f;
        MyTemperatureInheritanceModel model(&f.oif, f.a);
        const QModelIndex masterA = model.index(0, 0);
        MyTemperatureSlaveMimeData b(f.b);
        MyTemperatureSlaveMimeData a(f.a);
        // Row 0 here is also the last place, since a has no slaves yet. The later drops use -1,
        // -1, which is how Qt reports a drop directly on an item.
        QVERIFY(model.dropMimeData(&b, Qt::MoveAction, 0, 0, masterA));
        QCOMPARE(optionIcons(model, model.index(0, 0, masterA)), (QStringList{"yes", "no", "no"}));
        QVERIFY(!model.dropMimeData(&b, Qt::MoveAction, -1, -1, masterA));
        QVERIFY(!model.dropMimeData(&a, Qt::MoveAction, -1, -1, masterA));
        // The same payload is accepted on master b below, so the refusal here is due to the target
        // being a slave.
        QVERIFY(!model.canDropMimeData(&a, Qt::MoveAction, -1, -1, model.index(0, 0, masterA)));
        QMimeData plain;
        QVERIFY(!model.canDropMimeData(&plain, Qt::MoveAction, -1, -1, model.index(1, 0)));
        QVERIFY(model.canDropMimeData(&a, Qt::MoveAction, -1, -1, model.index(1, 0)));
    }

    // OK writes the tree, toggles and removals included, and marks the
    // installation; Cancel leaves every slave list.
    void okWritesTheTree()
    {
        LogCapture log;
        ThreeSensors f;
        f.a->addSlave(MyTempSlaveItem(f.b, false, true, false));
        f.a->addSlave(MyTempSlaveItem(f.c, false, true, false));
        // Clears whatever the setup left in the flag, so that later checks see only what the
        // dialog does.
        f.oif.setModified(false);
        {
            // The inner scope destroys the dialog before the checks, so they also cover its
            // destruction.
            MyTemperatureSlaveDialog dialog(&f.oif, f.a);
            MyTemperatureInheritanceModel *model = dialog.getInheritanceModel();
            const QModelIndex slaveB = model->index(0, 0, model->index(0, 0));
            dialog.changeTreeViewItemOption(model->index(2, 0, slaveB));
            dialog.findChild<QDialogButtonBox *>("buttonOkCancelBox")->button(QDialogButtonBox::Cancel)->click();
        }
        QCOMPARE(f.a->getSlave(0)->setPointInheritance, false);
        QVERIFY(!f.oif.isModified());

        MyTemperatureSlaveDialog dialog(&f.oif, f.a);
        MyTemperatureInheritanceModel *model = dialog.getInheritanceModel();
        auto *tree = dialog.findChild<MyTemperatureSlaveInheritanceView *>("treeViewInheritance");
        const QModelIndex masterA = model->index(0, 0);
        const QModelIndex slaveB = model->index(0, 0, masterA);
        // The cancelled toggle left no trace, so this one again turns the set point from false to
        // true.
        dialog.changeTreeViewItemOption(model->index(2, 0, slaveB));
        // Delete after a click on an option removes nothing.
        tree->selectThisIndexForDeletion(model->index(2, 0, slaveB));
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(model->rowCount(masterA), 2);
        tree->selectThisIndexForDeletion(model->index(1, 0, masterA));
        QTest::keyClick(tree, Qt::Key_Delete);
        // One selection allows one removal: the second press must leave b alone, hence one row and
        // not none.
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(model->rowCount(masterA), 1);
        MyTemperatureSlaveMimeData a(f.a);
        // A sensor can be master and slave at once: a keeps b as its slave and becomes a slave of
        // c.
        QVERIFY(model->dropMimeData(&a, Qt::MoveAction, -1, -1, model->index(2, 0)));
        dialog.findChild<QDialogButtonBox *>("buttonOkCancelBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(f.a->getNumberOfSlave(), 1);
        QCOMPARE(f.a->getSlave(0)->sensor, f.b);
        QVERIFY(f.a->getSlave(0)->setPointInheritance);
        QCOMPARE(f.c->getNumberOfSlave(), 1);
        QCOMPARE(f.c->getSlave(0)->sensor, f.a);
        QVERIFY(f.oif.isModified());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(TestMyTemperatureSlaveDialog)
#include "tst_mytemperatureslavedialog.moc"
