#include <QtTest>

#include "logcapture.h"
#include "notsentscene.h"
#include "badbus.h"
#include "enginehold.h"
#include "lightdriverlists.h"
#include "oiftestaccess.h"
#include "doorwatch.h"
#include "lettinggosite.h"
#include "ojoqew01form.h"
#include "paramformfixture.h"
#include "repeatedacknowledgement.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "simlightbusdriver.h"
#include "simshorthellomodule.h"
#include "simswitch.h"

#include "IoObj/myxwio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/qbasemoduledefs.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

using E = MyFrameDecEnum;
using LightBusScan::ScannedDriver;

#include "referencesite.h"

namespace {

constexpr quint32 kLedType = quint32(QBaseModuleDefs::TypeOxwn500) << 24;

class DriverPrompts : public RecordingPrompts
{
public:
    QStringList chosen;
    QString getItem(QWidget *, const QString &, const QString &, const QStringList &, bool *ok) override
    {
        *ok = !chosen.isEmpty();
        return chosen.isEmpty() ? QString() : chosen.takeFirst();
    }
};

// A light-bus dimmer driver with its drivers, behind the simulated master.
struct LightBusScanBench {
    ParamFormFixture f;
    DriverPrompts prompts;
    MyJoqew01Module *module = nullptr;
    SimLightBusDriver *sim = nullptr;

    bool add(const QList<quint32> &ioAddresses, int answered = 3, bool secure = false)
    {
        module = f.addModule<MyJoqew01Module>(QBaseModuleDefs::TypeOjoqew01, 0x0901, QVersionNumber(3));
        if (!module)
            return false;
        for (quint32 address : ioAddresses) {
            auto *io = QBaseIo::make<MyXwIo>(module, quint8(module->getIoCount()));
            io->setSerial(kLedType | address);
            io->setVersion(QVersionNumber(2));
            io->setName(QStringLiteral("lamp %1").arg(address));
            if (!MyOifManagerTestAccess::addIo(*module, io))
                return false;
        }
        sim = new SimLightBusDriver(module->getSerial(), quint8(answered));
        f.master().addModule(sim);
        return secure ? f.connectWss() : f.connect();
    }
    MyXwIo *io(quint32 address) const { return module->getIoBySerial(kLedType | address); }
    void onBus(const QList<quint32> &addresses, quint8 version = 4)
    {
        for (quint32 address : addresses)
            sim->busDrivers.append({kLedType | address, version});
    }
};

bool waitIdle(const Ojoqew01Form &d)
{
    return QTest::qWaitFor([&] { return d.step() == Ojoqew01Form::Idle && !d.isVersionReadPending(); }, 15000);
}

bool scan(Ojoqew01Form &d)
{
    QTest::mouseClick(child<QPushButton>(d, "pb_scanLB"), Qt::LeftButton);
    return QTest::qWaitFor([&] { return !d.isScanShown(); }, 15000);
}

QStringList rows(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; list && i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QString newName(quint32 address, quint8 version = 4)
{
    return QBaseModuleDefs::getReferenceNameFromSerial(kLedType | address, QVersionNumber(version))
           + QStringLiteral(" #%1").arg(address);
}

} // namespace

Q_DECLARE_METATYPE(QList<quint32>)

class TestOjoqew01Form : public QObject
{
    Q_OBJECT
private slots:
    void driverRecords_data();
    void driverRecords();
    void texts();
    void withoutEngineOrConnection();
    void versionRead();
    void versionReadEndsOnItsOwnNotSentOnly_data() { NotSentScene::addRows(); }
    void versionReadEndsOnItsOwnNotSentOnly();
    void strayHelloIgnored();
    void shortHelloKeepsVersion();
    void scanAnsweredByNeighbourIgnored();
    void usedDriverNotDeleted();
    void aDriverTheListsDeleteGoesThroughTheDoor_data();
    void aDriverTheListsDeleteGoesThroughTheDoor();
    void scanMatchesAndReplaces();
    void tableSortsByAddress();
    void failedScanKeepsLists_data();
    void failedScanKeepsLists();
    void acknowledgedScanHasNoTimeLimit();
    void lostScanNotTakenForAcknowledged();
    void noDriverFound();
    void scanUnderABadBus_data() { addBadBusRows(true); }
    void scanUnderABadBus();
    void matchingScanNeedsNoLists();
    void shownIsWrittenThroughTheFile_data();
    void shownIsWrittenThroughTheFile();
    void deletionDroppedWhenFoundAgain();
    void newDriverTakesAFreeIndex();
    void addAllReverses();
    void fullModuleTellsWhatWasNotAdded_data();
    void fullModuleTellsWhatWasNotAdded();
};

void TestOjoqew01Form::driverRecords_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QList<quint32>>("serials");
    QTest::addColumn<QList<quint32>>("versions");
    QTest::newRow("two") << QByteArray::fromHex("510004d2000744" "51001234000944") << QList<quint32>{0x510004d2, 0x51001234}
                         << QList<quint32>{7, 9};
    QTest::newRow("address byte 0x44") << QByteArray::fromHex("51000044000344" "51000001000544")
                                       << QList<quint32>{0x51000044, 0x51000001} << QList<quint32>{3, 5};
    QTest::newRow("version 68") << QByteArray::fromHex("51000002004444") << QList<quint32>{0x51000002}
                                << QList<quint32>{68};
    QTest::newRow("last without end") << QByteArray::fromHex("510000020001") << QList<quint32>{0x51000002}
                                      << QList<quint32>{1};
    QTest::newRow("short record") << QByteArray::fromHex("510044") << QList<quint32>{0x51000000}
                                  << QList<quint32>{0};
}

void TestOjoqew01Form::driverRecords()
{
    QFETCH(QByteArray, records);
    QList<quint32> serials, versions;
    for (const ScannedDriver &d : LightBusScan::decodeDriverList(records)) {
        serials << d.serial;
        versions << d.version;
    }
    QTEST(serials, "serials");
    QTEST(versions, "versions");
}

void TestOjoqew01Form::texts()
{
    QCOMPARE(LightBusScan::groupsText(0), QStringLiteral("0"));
    QCOMPARE(LightBusScan::groupsText(0x21), QStringLiteral("1, 6"));
    QCOMPARE(LightBusScan::groupsText(0x8000000000000001ull), QStringLiteral("1, 64"));
    MyXwDriverItem kitchen(kLedType | 1234);
    kitchen.setName(QStringLiteral("Kitchen"));
    QCOMPARE(LightDriverLists::missingText(kitchen), QStringLiteral("Kitchen (1234)"));
    kitchen.setNewSerial(kLedType | 5678);
    QCOMPARE(LightDriverLists::presentText(kitchen), QStringLiteral("Kitchen (1234) (1234 -> 5678)"));
}

void TestOjoqew01Form::withoutEngineOrConnection()
{
    ParamFormFixture f;
    RecordingPrompts prompts;
    auto *module = f.addModule<MyJoqew01Module>(QBaseModuleDefs::TypeOjoqew01, 0x0901, QVersionNumber(3));
    QVERIFY(module);
    {
        Ojoqew01Form d(nullptr, nullptr, f.engine(), &f.oif());
        QCOMPARE(prompts.shown, QStringList{QStringLiteral("No OJOQEW01 module found.")});
    }
    Ojoqew01Form d(nullptr, module, f.engine(), &f.oif());
    QCOMPARE(d.windowTitle(), QStringLiteral("Settings of %1").arg(module->getReferenceName()));
    QVERIFY(!child<QPushButton>(d, "pb_scanLB")->isEnabled());
    QCOMPARE(child<QPushButton>(d, "pb_scanLB")->toolTip(), QStringLiteral("Open a communication port to scan lighting bus"));
    QCOMPARE(d.step(), int(Ojoqew01Form::Idle));
    QCOMPARE(child<QTableWidget>(d, "oxwioTable")->rowCount(), 0);
}

void TestOjoqew01Form::versionRead()
{
    LightBusScanBench b;
    QVERIFY(b.add({}, 7));
    b.f.oif().setModified(false);
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(d.isVersionReadPending());
    QVERIFY(waitIdle(d));
    QCOMPARE(b.module->getVersion(), QVersionNumber(7));
    QVERIFY(b.f.oif().isModified());
}

// The version read at opening takes the place of another sender's frame to
// the module, told "not sent": the read goes on to the module's hello. The
// read's own hello told "not sent" ends it, and says so in the log.
void TestOjoqew01Form::versionReadEndsOnItsOwnNotSentOnly()
{
    QFETCH(NotSentScene::Replaced, replaced);
    LightBusScanBench b;
    QVERIFY(b.add({}, 7));
    QScopedPointer<Ojoqew01Form> d;
    LogCapture log(false);
    const auto open = [&] { d.reset(new Ojoqew01Form(nullptr, b.module, b.f.engine(), &b.f.oif())); };
    const auto awaiting = [&] { return b.f.engine()->getAwaitedFrame().getCommand() == E::COREADLOCALADR; };
    QVERIFY(NotSentScene::play(b.f.engine(), b.f.master(), b.module, replaced, open, awaiting).isValid());
    const bool own = replaced == NotSentScene::Replaced::Own;
    if (own)
        QVERIFY(!d->isVersionReadPending());
    QVERIFY(waitIdle(*d));
    QCOMPARE(b.module->getVersion(), QVersionNumber(own ? 3 : 7));
    QCOMPARE(log.containsPart(QStringLiteral("The module's version was not read:")), own);
}

// A hello from another serial changes nothing: the read stays pending.
void TestOjoqew01Form::strayHelloIgnored()
{
    ParamFormFixture f;
    auto *module = f.addModule<MyJoqew01Module>(QBaseModuleDefs::TypeOjoqew01, 0x0901, QVersionNumber(3));
    QVERIFY(module);
    auto *neighbour = new SimSwitch(new SimBusModule(module->getSerial(), 9), module->getSerial() + 1);
    f.master().addModule(neighbour);
    QVERIFY(f.connect());
    Ojoqew01Form d(nullptr, module, f.engine(), &f.oif());
    QTRY_VERIFY_WITH_TIMEOUT(neighbour->answered > 0, 15000);
    QTest::qWait(200);
    QVERIFY(d.isVersionReadPending());
    QCOMPARE(module->getVersion(), QVersionNumber(3));
}

void TestOjoqew01Form::shortHelloKeepsVersion()
{
    ParamFormFixture f;
    auto *module = f.addModule<MyJoqew01Module>(QBaseModuleDefs::TypeOjoqew01, 0x0901, QVersionNumber(3));
    QVERIFY(module);
    f.master().addModule(new SimShortHelloModule(module->getSerial(), 1, QVersionNumber(3)));
    QVERIFY(f.connect());
    f.oif().setModified(false);
    Ojoqew01Form d(nullptr, module, f.engine(), &f.oif());
    QVERIFY(waitIdle(d));
    QCOMPARE(module->getVersion(), QVersionNumber(3));
    QVERIFY(!f.oif().isModified());
}

// A neighbour acknowledging and reporting for the module is not heard: the
// scan runs out and the lists stay.
void TestOjoqew01Form::scanAnsweredByNeighbourIgnored()
{
    ParamFormFixture f;
    auto *module = f.addModule<MyJoqew01Module>(QBaseModuleDefs::TypeOjoqew01, 0x0901, QVersionNumber(3));
    QVERIFY(module);
    auto *driver = new SimLightBusDriver(module->getSerial(), 3);
    driver->busDrivers.append({kLedType | 5, 4});
    auto *neighbour = new SimSwitch(driver, module->getSerial() + 1);
    f.master().addModule(neighbour);
    QVERIFY(f.connect());
    Ojoqew01Form d(nullptr, module, f.engine(), &f.oif());
    // the version read waits in vain; the scan takes over
    QVERIFY(d.isVersionReadPending());
    QVERIFY(scan(d));
    QVERIFY(driver->scans > 0);
    QVERIFY(d.lists()->present().isEmpty());
    QVERIFY(d.lists()->fresh().isEmpty());
    QCOMPARE(child<QTableWidget>(d, "oxwioTable")->rowCount(), 0);
}

// A driver the installation uses cannot be deleted; unused rows are blue.
void TestOjoqew01Form::usedDriverNotDeleted()
{
    LightBusScanBench b;
    QVERIFY(b.add({10, 11}));
    QBaseModule *keys = b.f.addModule(QBaseModuleDefs::TypeOkew08, 3, QVersionNumber(1));
    QBaseLink *link = keys ? b.f.oif().CreateNewLinkItem(keys->getIo(0), b.io(10)) : nullptr;
    QVERIFY(link);
    if (!b.io(10)->getLinkList().contains(link))
        b.io(10)->addLink(link, false);
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitIdle(d));
    d.cb_editOxwList();
    QListWidget *present = d.matchingList(0);
    QVERIFY(present->item(0)->foreground().color() != QColor(Qt::blue));
    QCOMPARE(present->item(1)->foreground().color(), QColor(Qt::blue));
    d.cb_deleteItemPresent(0);
    QCOMPARE(rows(d.matchingList(0)), (QStringList{"lamp 10 (10)", "lamp 11 (11)"}));
    QVERIFY(d.lists()->deleted().isEmpty());
}

namespace {

// The reference site and the IOs modules let go alone in a dialog's
// installation: the light bus interface's drivers each with a user of its own.
struct LettingGoDrivers {
    ParamFormFixture f;
    DriverPrompts prompts;
    ReferenceSite site{&f.oif()};
    LettingGoSite free{site};
    QList<QBaseIo *> drivers() const
    {
        QList<QBaseIo *> out;
        for (QBaseIo *io : free.ios)
            if (io->getParentModule() == free.lightBus)
                out << io;
        return out;
    }
};

// The entry `text` of the present list's menu on `row`: whether it is
// enabled and its tool tip; it is chosen when enabled.
QPair<bool, QString> presentMenuEntry(Ojoqew01Form &d, int row, const QString &text)
{
    QListWidget *list = d.matchingList(0);
    QPair<bool, QString> seen{false, QStringLiteral("no entry")};
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            if (action->text() == text) {
                seen = {action->isEnabled(), action->toolTip()};
                if (action->isEnabled())
                    action->trigger();
            }
        menu->close();
    });
    emit list->customContextMenuRequested(list->visualItemRect(list->item(row)).center());
    return seen;
}

} // namespace

// Rows: every driver of the let-go site's light bus interface, each named
// by one user, deleted from the present list and the dialog closed with OK.
// Nothing leaves round the installation's changes: a used driver's Delete
// is locked and its tool tip names every holder the reference check lists
// for it; one that goes leaves through the changes. Then the reference
// check, a save and a reopen.
void TestOjoqew01Form::aDriverTheListsDeleteGoesThroughTheDoor_data()
{
    QTest::addColumn<int>("index");
    LettingGoDrivers b;
    QVERIFY(b.site.complete() && b.free.complete());
    const QList<QBaseIo *> drivers = b.drivers();
    QVERIFY(!drivers.isEmpty());
    for (int i = 0; i < drivers.size(); ++i)
        QTest::newRow(qPrintable(drivers.at(i)->getName())) << i;
}

void TestOjoqew01Form::aDriverTheListsDeleteGoesThroughTheDoor()
{
    QFETCH(int, index);
    LettingGoDrivers b;
    QVERIFY(b.site.complete() && b.free.complete());
    QBaseIo *driver = b.drivers().value(index);
    QVERIFY(driver);
    const QString name = driver->getName();
    MyOifManager &oif = b.f.oif();
    const QStringList users = DoorWatch::holdersOf(oif, driver);
    QVERIFY(!users.isEmpty());
    DoorWatch watch(oif);
    QPair<bool, QString> entry;
    {
        Ojoqew01Form d(nullptr, b.free.lightBus, b.f.engine(), &oif);
        d.show();
        d.cb_editOxwList();
        int row = -1;
        for (int r = 0; r < d.matchingList(0)->count(); ++r)
            if (d.matchingList(0)->item(r)->text().startsWith(name + QStringLiteral(" (")))
                row = r;
        QVERIFY(row >= 0);
        entry = presentMenuEntry(d, row, QStringLiteral("Delete"));
        d.cb_displayListOK();
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    }
    QVERIFY2(watch.goneRound().isEmpty(), qPrintable(watch.goneRound().join(", ") + " freed round the installation's changes"));
    if (DoorWatch::Held(oif).ios.contains(quintptr(driver))) {
        QVERIFY2(!entry.first, qPrintable(name + QStringLiteral(" kept though its Delete was chosen")));
        for (const QString &user : users)
            QVERIFY2(entry.second.contains(user), qPrintable(user + QStringLiteral(" unnamed in: ") + entry.second));
    } else {
        QVERIFY2(watch.changed(quintptr(driver)), qPrintable(name + " went, not through the installation's changes"));
    }
    VERIFY_NO_DANGLING_REFERENCES(oif);
    QStringList problems;
    MyOifManager back;
    QVERIFY2(reopenOif(oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
    VERIFY_NO_DANGLING_REFERENCES(back);
}

// Present, missing and new drivers; the missing one is replaced by the new
// one: the IO keeps its place and name and takes the new serial on OK.
void TestOjoqew01Form::scanMatchesAndReplaces()
{
    LightBusScanBench b;
    QVERIFY(b.add({10, 77}));
    MyXwIo *hall = b.io(77);
    hall->setName(QStringLiteral("Hall"));
    hall->setGroupMask(0x21);
    b.onBus({10, 1234});
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitIdle(d));
    QTest::mouseClick(child<QPushButton>(d, "pb_scanLB"), Qt::LeftButton);
    QVERIFY(d.isScanShown());
    QTRY_VERIFY_WITH_TIMEOUT(d.areListsShown(), 15000);
    QCOMPARE(b.sim->scans, 1);
    QCOMPARE(rows(d.matchingList(0)), QStringList{QStringLiteral("lamp 10 (10)")});
    QCOMPARE(rows(d.matchingList(1)), QStringList{QStringLiteral("Hall (77)")});
    QCOMPARE(rows(d.matchingList(2)), QStringList{newName(1234)});
    b.prompts.chosen = QStringList{newName(1234)};
    d.cb_replaceAwayItem(0);
    QCOMPARE(rows(d.matchingList(0)).last(), QStringLiteral("Hall (77) (77 -> 1234)"));
    QVERIFY(rows(d.matchingList(1)).isEmpty());
    QVERIFY(rows(d.matchingList(2)).isEmpty());
    d.cb_displayListOK();
    auto *table = child<QTableWidget>(d, "oxwioTable");
    QCOMPARE(table->rowCount(), 2);
    int replacedRow = -1;
    for (int row = 0; row < 2; ++row)
        if (table->item(row, 0)->text() == QStringLiteral("Hall"))
            replacedRow = row;
    QVERIFY(replacedRow >= 0);
    QCOMPARE(table->item(replacedRow, 1)->text(), QStringLiteral("1234"));
    QCOMPARE(table->item(replacedRow, 3)->text(), QStringLiteral("2"));
    QCOMPARE(table->item(replacedRow, 4)->text(), QStringLiteral("1, 6"));
    QCOMPARE(table->item(replacedRow, 2)->background().color(), QColor(QStringLiteral("lightyellow")));
    QCOMPARE(table->item(replacedRow, 1)->toolTip(),
             QStringLiteral("Light driver with address 77 will be replaced by light driver with address 1234"));
    const quint8 index = hall->getIoIndex();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(b.module->getIoCount(), 2);
    QCOMPARE(hall->getSerial(), kLedType | 1234);
    QCOMPARE(hall->getVersion(), QVersionNumber(4));
    QCOMPARE(hall->getIoIndex(), index);
    QCOMPARE(hall->getName(), QStringLiteral("Hall"));
    QVERIFY(!hall->isAway());
}

void TestOjoqew01Form::tableSortsByAddress()
{
    LightBusScanBench b;
    QVERIFY(b.add({100, 9, 20}));
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    auto *table = child<QTableWidget>(d, "oxwioTable");
    table->sortItems(1);
    QStringList order;
    for (int row = 0; row < table->rowCount(); ++row)
        order << table->item(row, 1)->text() + QLatin1Char('/') + table->item(row, 0)->text();
    QCOMPARE(order, (QStringList{"9/lamp 9", "20/lamp 20", "100/lamp 100"}));
}

// A scan that gets no acknowledgement, no result after it, or that the user
// cancels, leaves the lists and the table as they were; a failure says so
// and is not taken for a scan that found the drivers of the table.
void TestOjoqew01Form::failedScanKeepsLists_data()
{
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("no acknowledgement") << false << false << QByteArray()
                                        << "Light bus scan failed: the module did not acknowledge the scan.";
    QTest::newRow("result too short") << true << false << QByteArray::fromHex("5a01")
                                      << "Light bus scan failed: the list of drivers found could not be read.";
    QTest::newRow("cancelled") << true << true << QByteArray() << "";
}

void TestOjoqew01Form::failedScanKeepsLists()
{
    QFETCH(bool, acknowledged);
    QFETCH(bool, cancel);
    QFETCH(QByteArray, result);
    LightBusScanBench b;
    QVERIFY(b.add({10, 77}));
    b.io(77)->setAway(true);
    b.onBus({10});
    b.sim->scanAcknowledged = acknowledged;
    b.sim->holdScanResult = true;
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitIdle(d));
    QTest::mouseClick(child<QPushButton>(d, "pb_scanLB"), Qt::LeftButton);
    QVERIFY(d.isScanShown());
    if (cancel || !result.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(d.foundLabel()->text(), QStringLiteral("Module(s) found : 1"), 15000);
    if (cancel)
        QTest::mouseClick(d.scanButton(), Qt::LeftButton);
    if (!result.isEmpty())
        b.f.master().sendFrame(b.sim->scanReport(result));
    QTRY_VERIFY_WITH_TIMEOUT(!d.isScanShown(), 15000);
    QVERIFY(!d.areListsShown());
    QCOMPARE(d.lists()->present().size(), 1);
    QCOMPARE(d.lists()->missing().size(), 1);
    QCOMPARE(child<QTableWidget>(d, "oxwioTable")->rowCount(), 2);
    QVERIFY(child<QPushButton>(d, "pb_scanLB")->isEnabled());
    QTEST(d.statusLabel()->text(), "text");
}

// Once the module has acknowledged, the scan lasts as long as its light bus
// takes: however long after its last progress report the result comes, the
// drivers it lists are taken.
void TestOjoqew01Form::acknowledgedScanHasNoTimeLimit()
{
    LightBusScanBench b;
    QVERIFY(b.add({10, 77}));
    b.onBus({10, 1234});
    b.sim->holdScanResult = true;
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitIdle(d));
    QTest::mouseClick(child<QPushButton>(d, "pb_scanLB"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(d.foundLabel()->text(), QStringLiteral("Module(s) found : 2"), 15000);
    // nothing is left running that would end the scan before its result
    for (const QTimer *timer : d.findChildren<QTimer *>())
        QVERIFY2(!timer->isActive(), qPrintable(QString::number(timer->interval())));
    QCOMPARE(d.step(), int(Ojoqew01Form::ScanRunning));
    b.f.master().sendFrame(b.sim->scanReport(b.sim->scanResultData()));
    QTRY_VERIFY_WITH_TIMEOUT(!d.isScanShown(), 15000);
    QVERIFY(d.areListsShown());
    QCOMPARE(d.lists()->present().size(), 1);
    QCOMPARE(d.lists()->missing().size(), 1);
    QCOMPARE(d.lists()->fresh().size(), 1);
    QCOMPARE(d.statusLabel()->text(), QString());
}

// A scan request that never reaches the module: the acknowledgement the bus
// repeats for the module's earlier scan, whose first try was lost and its
// retry acknowledged, is no acknowledgement of it. The scan fails as one the
// module did not acknowledge instead of waiting for a result for ever.
void TestOjoqew01Form::lostScanNotTakenForAcknowledged()
{
    LightBusScanBench b;
    QVERIFY(b.add({10}));
    b.onBus({10});
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitIdle(d));
    RepeatedAcknowledgement bus(b.f.engine(), b.f.master(), b.module->getSerial(), [](const MyFrameDec &frame) {
        return frame.getCommand() == E::COSETDATA && frame.getData() == QByteArray::fromHex("5a06");
    });
    QVERIFY(scan(d));
    QCOMPARE(bus.tries(), 2);
    QCOMPARE(b.sim->scans, 1);
    QCOMPARE(d.statusLabel()->text(), QString());
    bus.loseNextRequest();
    QVERIFY(scan(d));
    QVERIFY(bus.repeated());
    QCOMPARE(b.sim->scans, 1);
    QCOMPARE(d.statusLabel()->text(), QStringLiteral("Light bus scan failed: the module did not acknowledge the scan."));
    QVERIFY(child<QPushButton>(d, "pb_scanLB")->isEnabled());
}

// The version read at opening and a scan, on a clean link and under each
// fault: the scan ends by itself with the clean run's lists, or with a
// status that says what failed and the lists and table as they were.
void TestOjoqew01Form::scanUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    LightBusScanBench b;
    QVERIFY(b.add({10, 11}, 3, true));
    b.onBus({10, 11, 1234});
    // the hello is the first bus frame, the scan request the second
    applyBadBusFault(b.f.master(), fault, 2);
    EngineHold hold(b.f.engine());
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitIdle(d));
    QCOMPARE(b.module->getVersion(), QVersionNumber(3));
    QTest::mouseClick(child<QPushButton>(d, "pb_scanLB"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!d.isScanShown(), 10000);
    QVERIFY_LET_GO(hold, b.f.master());
    const QString text = d.statusLabel()->text();
    qInfo().noquote() << "TABLE light bus scan |" << QTest::currentDataTag() << "|"
                      << (d.areListsShown() ? QStringLiteral("lists shown") : text);
    // every request the module took is the clean run's scan request
    int requests = 0;
    for (const MyFrameDec &frame : b.f.master().receivedFrames())
        if (frame.getCommand() == E::COSETDATA) {
            QCOMPARE(frame.getData(), QByteArray::fromHex("5a06"));
            ++requests;
        }
    QCOMPARE(requests > 0, true);
    if (d.areListsShown()) {
        QVERIFY(fault != BadBusFault::MasterGone);
        QVERIFY(text.isEmpty());
        QCOMPARE(rows(d.matchingList(0)), (QStringList{"lamp 10 (10)", "lamp 11 (11)"}));
        QVERIFY(rows(d.matchingList(1)).isEmpty());
        QCOMPARE(rows(d.matchingList(2)), QStringList{newName(1234)});
    } else {
        QVERIFY(!endsAsOnASteadyLink(fault));
        QVERIFY2(text.startsWith(QLatin1String("Light bus scan failed: ")), qPrintable(text));
        if (fault == BadBusFault::MasterGone)
            QCOMPARE(text, QStringLiteral("Light bus scan failed: the connection to the master was lost."));
        QCOMPARE(child<QTableWidget>(d, "oxwioTable")->rowCount(), 2);
        QVERIFY(d.lists()->fresh().isEmpty());
        QVERIFY(child<QPushButton>(d, "pb_scanLB")->isEnabled());
    }
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(b.module->getIoCount(), 2);
}

void TestOjoqew01Form::noDriverFound()
{
    LightBusScanBench b;
    QVERIFY(b.add({10}));
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitIdle(d));
    QVERIFY(scan(d));
    QCOMPARE(b.prompts.shown, QStringList{QStringLiteral("No module found on lighting bus !")});
    QVERIFY(d.areListsShown());
    QCOMPARE(rows(d.matchingList(1)), QStringList{QStringLiteral("lamp 10 (10)")});
}

// Everything matches: the table comes back at once. A module without
// drivers takes every driver found as present; OK creates them.
void TestOjoqew01Form::matchingScanNeedsNoLists()
{
    for (const bool empty : {false, true}) {
        LightBusScanBench b;
        QVERIFY(b.add(empty ? QList<quint32>{} : QList<quint32>{10, 11}));
        b.onBus({10, 11});
        Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
        QVERIFY(waitIdle(d));
        QVERIFY(scan(d));
        QVERIFY(!d.areListsShown());
        QCOMPARE(child<QTableWidget>(d, "oxwioTable")->rowCount(), 2);
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(b.module->getIoCount(), 2);
        QVERIFY(b.io(10) && b.io(11));
        QCOMPARE(int(b.io(11)->getIoIndex()), 1);
    }
}

// Every cell of the driver table, row by row.
QStringList tableRows(const Ojoqew01Form &d)
{
    const QTableWidget *table = child<QTableWidget>(d, "oxwioTable");
    QStringList shown;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        shown << cells.join(QLatin1Char('|'));
    }
    return shown;
}

void TestOjoqew01Form::shownIsWrittenThroughTheFile_data()
{
    QTest::addColumn<bool>("scanned");
    QTest::newRow("untouched") << false;
    QTest::newRow("drivers found by a scan") << true;
}

// The drivers the table shows after a scan are the ones OK writes: they come
// back from the saved file as shown. An untouched OK leaves the file as it was.
void TestOjoqew01Form::shownIsWrittenThroughTheFile()
{
    QFETCH(bool, scanned);
    LightBusScanBench b;
    QVERIFY(b.add({}));
    b.onBus({10, 1234}, 6);
    const QByteArray before = saveOifBytes(b.f.oif());
    QStringList shown;
    {
        Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
        QVERIFY(waitIdle(d));
        if (scanned)
            QVERIFY(scan(d));
        shown = tableRows(d);
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    }
    if (!scanned) {
        QCOMPARE(saveOifBytes(b.f.oif()), before);
        return;
    }
    QCOMPARE(shown.size(), 2);
    ParamFormFixture reopened;
    QVERIFY(openOifBytes(reopened.oif(), saveOifBytes(b.f.oif())));
    auto *back = dynamic_cast<MyJoqew01Module *>(reopened.oif().getModuleBySerial(b.module->getSerial()));
    QVERIFY(back);
    Ojoqew01Form d(nullptr, back, reopened.engine(), &reopened.oif());
    QCOMPARE(tableRows(d), shown);
}

// A driver queued for deletion that a scan finds again keeps its IO and settings.
void TestOjoqew01Form::deletionDroppedWhenFoundAgain()
{
    LightBusScanBench b;
    QVERIFY(b.add({10, 11}));
    MyXwIo *kept = b.io(10);
    kept->setGroupMask(0x4);
    b.onBus({10, 11});
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitIdle(d));
    d.cb_editOxwList();
    QVERIFY(d.areListsShown());
    d.cb_deleteItemPresent(0);
    QCOMPARE(d.lists()->deleted().size(), 1);
    d.cb_displayListOK();
    QVERIFY(scan(d));
    QVERIFY(d.lists()->deleted().isEmpty());
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(b.io(10), kept);
    QCOMPARE(kept->getGroupMask(), quint64(0x4));
}

// The first IO is deleted and a new driver added: the new IO takes a free
// index, not that of the last remaining IO.
void TestOjoqew01Form::newDriverTakesAFreeIndex()
{
    LightBusScanBench b;
    QVERIFY(b.add({10, 11, 12}));
    b.onBus({500, 11, 12});
    // the deleted driver is on the screens: it leaves them with the module,
    // the installer told which screen lost it
    ReferenceSite site(&b.f.oif());
    b.f.oif().getHouseLayout().addObject(b.io(10), 0);
    site.screen->getHouseLayout()->addObject(b.io(10), 0);
    const QString told = QStringLiteral("%1 was also taken off the layout of:\n%2")
                             .arg(b.io(10)->getName(), site.screen->getModuleDescription(false, false));
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitIdle(d));
    QVERIFY(scan(d));
    QVERIFY(d.areListsShown());
    d.cb_deleteAwayItem(0);
    d.cb_addNewItem(0);
    QCOMPARE(d.lists()->fresh().size(), 1);
    b.prompts.shown.clear();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(b.prompts.shown, QStringList{told});
    QCOMPARE(b.module->getIoCount(), 3);
    QVERIFY(!b.io(10));
    VERIFY_NO_DANGLING_REFERENCES(b.f.oif());
    QSet<int> indexes;
    for (MyXwIo *io : b.module->getIoList())
        indexes << io->getIoIndex();
    QCOMPARE(indexes.size(), 3);
    QCOMPARE(b.io(500)->getName(), newName(500));
}

void TestOjoqew01Form::addAllReverses()
{
    LightBusScanBench b;
    QVERIFY(b.add({10}));
    b.onBus({10, 1, 2, 3, 2});
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitIdle(d));
    QVERIFY(scan(d));
    d.cb_addAll();
    QCOMPARE(rows(d.matchingList(0)),
             (QStringList{"lamp 10 (10)", newName(3) + " (3)", newName(2) + " (2)", newName(1) + " (1)"}));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(b.module->getIoList().last(), b.io(1));
}

namespace {
enum FullRoute { ScanOntoEmpty, AddAllOntoNearlyFull, AddBackOntoFull, SetAsPresentAfterRescan };
QList<quint32> addresses(int from, int to)
{
    QList<quint32> list;
    for (quint32 a = quint32(from); a <= quint32(to); ++a)
        list << a;
    return list;
}
} // namespace

void TestOjoqew01Form::fullModuleTellsWhatWasNotAdded_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("drivers");
    QTest::addColumn<QList<quint32>>("bus");
    QTest::addColumn<QStringList>("refused");
    // the list the refused drivers stay in: 1 missing, 2 new
    QTest::addColumn<int>("stayIn");
    QTest::newRow("scan onto an empty module") << int(ScanOntoEmpty) << 0 << addresses(1, 66)
                                               << QStringList{newName(65), newName(66)} << 2;
    QTest::newRow("add all onto a nearly full module") << int(AddAllOntoNearlyFull) << 63
                                                       << (addresses(1, 63) << 100 << 101 << 102)
                                                       << QStringList{newName(100), newName(101)} << 2;
    QTest::newRow("deleted driver added back onto a full module")
        << int(AddBackOntoFull) << 64 << (addresses(2, 64) << 100) << QStringList{"lamp 1"} << 2;
    QTest::newRow("set as present after a rescan filled the module")
        << int(SetAsPresentAfterRescan) << 64 << (addresses(2, 64) << 100) << QStringList{"lamp 1 (1)"} << 1;
}

// The module keeps at most 64 drivers: a driver that does not fit is refused
// in the lists with a box naming it and stays a new driver there; OK then
// creates every driver the present list shows.
void TestOjoqew01Form::fullModuleTellsWhatWasNotAdded()
{
    QFETCH(int, route);
    QFETCH(int, drivers);
    QFETCH(QList<quint32>, bus);
    QFETCH(QStringList, refused);
    QFETCH(int, stayIn);
    LightBusScanBench b;
    QVERIFY(b.add(addresses(1, drivers)));
    Ojoqew01Form d(nullptr, b.module, b.f.engine(), &b.f.oif());
    QVERIFY(waitIdle(d));
    if (route == SetAsPresentAfterRescan) {
        d.cb_editOxwList();
        d.cb_deleteItemPresent(0);
        d.cb_displayListOK();
    }
    b.onBus(bus);
    QVERIFY(scan(d));
    QVERIFY(d.areListsShown());
    switch (route) {
    case AddAllOntoNearlyFull:
        d.cb_addAll();
        break;
    case AddBackOntoFull:
        d.cb_deleteAwayItem(0);
        d.cb_addNewItem(0);
        QVERIFY(b.prompts.shown.isEmpty());
        d.cb_addNewItem(0);
        break;
    case SetAsPresentAfterRescan:
        d.cb_addNewItem(0);
        QVERIFY(b.prompts.shown.isEmpty());
        d.cb_setAsPresent(0);
        break;
    default:
        break;
    }
    QCOMPARE(b.prompts.shown.size(), 1);
    for (const QString &name : qAsConst(refused)) {
        QVERIFY2(b.prompts.shown.first().contains(name), qPrintable(b.prompts.shown.first()));
        QVERIFY(rows(d.matchingList(stayIn)).contains(name));
    }
    QCOMPARE(rows(d.matchingList(stayIn)).size(), refused.size());
    const QList<MyXwDriverItem> present = d.lists()->present();
    QCOMPARE(present.size(), MyJoqew01Module::kMaxDevices);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(b.prompts.shown.size(), 1);
    QCOMPARE(b.module->getIoCount(), MyJoqew01Module::kMaxDevices);
    for (const MyXwDriverItem &item : present)
        QVERIFY2(b.module->getIoBySerial(item.getSerial()), qPrintable(item.getName()));
}

QTEST_MAIN(TestOjoqew01Form)
#include "tst_ojoqew01form.moc"
