/*
 * Runs one test over three kinds of tree node. Each row builds a window with one DoorBird module,
 * then opens the node's dialog twice, first cancelled and then accepted, and checks the modified
 * flag after each.
 */
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/mydoorbirdmodule.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "globalclass/qnodedata.h"
#include "mainwindow.h"
#include "myoifmanager.h"
#include "ovclock.h"
#include "paramformwindow.h"
#include "silentdialogs.h"
#include "windowtesthome.h"

// A door-station module of the trees, from its own node and from one of its
// IOs, opens its settings dialog; OK marks the installation.
class TestMainWindowDoorStations : public QObject {
    Q_OBJECT
private slots:
    void nodesOpenTheSettings_data();
    void nodesOpenTheSettings();
};

void TestMainWindowDoorStations::nodesOpenTheSettings_data()
{
    QTest::addColumn<int>("ioType"); // -1: the module's own node
    QTest::newRow("module node") << -1;
    QTest::newRow("call button") << int(QBaseIoDefs::TypeInputTriggerIo);
    QTest::newRow("door unlock input") << int(QBaseIoDefs::TypeInputIo);
}

void TestMainWindowDoorStations::nodesOpenTheSettings()
{
    QFETCH(int, ioType);
    // Declared before the window, as are the dialogs, so they are destroyed after it and stay
    // valid while it closes.
    QTemporaryDir home;
    useWindowTestHome(home.path());
    // A fixed time keeps the run independent of the day it is started.
    OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
    MyDoorBirdItem::registerMetaTypes();
    SilentDialogs dialogs;
    SilentParamPrompts prompts;
    MainWindow window(nullptr, &dialogs);
    MyOifManager *oif = window.installation();
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
    item->setMac(QStringLiteral("1CCAE3720001"));
    item->setButtons({{QStringLiteral("b0"), qint16(0)}});
    item->setUsers({{QStringLiteral("u"), QStringLiteral("p")}});
    auto *module = QBaseModule::make<MyDoorBirdModule>(oif->getFreeSerial(QBaseModuleDefs::TypeDoorStation), item);
    oif->addModule(module);
    oif->setModified(false);
    QBaseIo *io = ioType == -1 ? nullptr : module->getIoOfKind(quint32(ioType), 0);
    // Without this check a missing IO would give a null pointer, and the row would quietly test
    // the module's own node instead.
    QVERIFY(ioType == -1 || io);
    QNodeData node = io ? QNodeData(3, io, 0) : QNodeData(2, module, 0);

    QString opened;
    // Cancel comes first, while the flag is still clear; after an OK it could no longer show that
    // cancelling leaves the installation unmarked.
    QVERIFY(!edit(window, &node, &opened, [](QDialog *d) { press(d, QDialogButtonBox::Cancel); }));
    QCOMPARE(opened, QStringLiteral("MyDoorStationForm"));
    QVERIFY(!oif->isModified());
    // Whichever node opened the dialog, the new name must land on the module itself, not on the
    // IO.
    QVERIFY(edit(window, &node, &opened, [](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("lineEditModuleName"))->setText(QStringLiteral("Front door"));
        press(d, QDialogButtonBox::Ok);
    }));
    QVERIFY(oif->isModified());
    QCOMPARE(module->getName(), QStringLiteral("Front door"));
}

QTEST_MAIN(TestMainWindowDoorStations)
#include "tst_mainwindowdoorstations.moc"
