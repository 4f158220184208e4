/*
 * Checks the row that shows one door station in the manager list, above all the change of its MAC
 * address. Row builds a module whose name and host contain the MAC, queues the text to be typed
 * and triggers the action; the tests then compare the module, the labels, the recorded prompts and
 * the emitted signals. The prompts answer Yes unless a test sets another answer. The last test
 * builds the whole list from several modules.
 */
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "ModuleObj/mydoorbirdmodule.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "doorstationprompts.h"
#include "mydoorstationmanagerform.h"
#include "mydoorstationmanageritemform.h"
#include "utils.h"

namespace {
constexpr quint32 kSerial = (245u << 24) | 4;
// In upper case, as the replacement in names is case-sensitive.
const QString kOldMac = QStringLiteral("AABBCC000001");
const QString kInvalid = QStringLiteral("The MAC address is invalid !");
const QString kReminder = QStringLiteral("Please check credentials associated to each buttons !");

QSharedPointer<MyDoorBirdItem> station(const QString &mac)
{
    QSharedPointer<MyDoorBirdItem> bird(new MyDoorBirdItem);
    bird->setButtons({{QStringLiteral("b0"), qint16(0)}});
    bird->setMac(mac);
    // The host contains the MAC, so a change of MAC has to rewrite it as well.
    bird->setHost(QStringLiteral("bha-") + mac);
    bird->setIp(QHostAddress(QStringLiteral("192.168.1.40")));
    return bird;
}

// The order of the members matters: the row goes first on destruction, while the module and the
// prompts it points to still exist.
struct Row {
    ScriptedDoorStationPrompts prompts;
    // Owned here, as no manager takes the module; Discard is the deleter the scoped pointer uses
    // in place of a plain delete.
    QScopedPointer<MyDoorBirdModule, QBaseModule::Discard> module;
    QScopedPointer<MyDoorStationManagerItemForm> row;
    explicit Row(const QString &mac = kOldMac) : module(QBaseModule::make<MyDoorBirdModule>(kSerial, station(mac)))
    {
        // Set before the row is built, so the row starts from a name that contains the MAC.
        module->setName(QStringLiteral("DoorBird door intercom (%1)").arg(mac));
        row.reset(new MyDoorStationManagerItemForm(nullptr, module.data(), &prompts));
    }
    QString label(const char *name) const { return row->findChild<QLabel *>(QLatin1String(name))->text(); }
    // Queues the answer first, because the slot asks for the text while it runs. The slot is
    // called by its name, so renaming it still compiles but the call no longer reaches it. Row and
    // test share a thread, so the call is direct and its effects are there on return.
    void changeMac(const QString &typed)
    {
        prompts.typed << typed;
        QMetaObject::invokeMethod(row.data(), "cb_actionChangeMac_triggered", Q_ARG(bool, false));
    }
};
} // namespace

class TestMyDoorStationManagerItemForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheModule();
    void macInputs_data();
    void macInputs();
    void newMacReplacesTheOldInEveryName();
    void refusalsChangeNothing();
    void managerListSkipsNullModules();
};

void TestMyDoorStationManagerItemForm::initTestCase()
{
    MyDoorBirdItem::registerMetaTypes();
}

void TestMyDoorStationManagerItemForm::showsTheModule()
{
    Row r;
    QCOMPARE(r.label("labelMac"), QStringLiteral("AA-BB-CC-00-00-01"));
    QCOMPARE(r.label("labelIP"), QStringLiteral("192.168.1.40"));
    QCOMPARE(r.label("labelName"), r.module->getModuleDescription(false, false));
    QCOMPARE(r.row->findChild<QLabel *>("labelMac")->actions().first()->text(), QStringLiteral("Change MAC address"));
    // A spy records only what is emitted after it was made, so both come before the clicks.
    QSignalSpy edits(r.row.data(), &MyDoorStationManagerItemForm::editItem);
    QSignalSpy removes(r.row.data(), &MyDoorStationManagerItemForm::removeItem);
    r.row->findChild<QPushButton *>("pushButtonEdit")->click();
    r.row->findChild<QPushButton *>("pushButtonRemove")->click();
    QCOMPARE(edits.count(), 1);
    QCOMPARE(removes.count(), 1);

    // Four digits are not a full MAC, and the label stays empty instead of showing a part.
    Row odd(QStringLiteral("AABB"));
    QCOMPARE(odd.label("labelMac"), QString());
    odd.changeMac(QString()); // cancelled
    // The one text is the label of the input box; a refusal would have added a second, so an empty
    // input counts as cancelled and not as invalid.
    QVERIFY(odd.prompts.shown.size() == 1);
}

void TestMyDoorStationManagerItemForm::macInputs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused
    QTest::newRow("colons, lower case") << "aa:bb:cc:dd:ee:ff" << "AABBCCDDEEFF";
    QTest::newRow("dashes") << "AA-BB-CC-DD-EE-FF" << "AABBCCDDEEFF";
    QTest::newRow("bare") << "AABBCCDDEEFF" << "AABBCCDDEEFF";
    // A separator may be a colon, a dash or absent at each place, even within one address.
    QTest::newRow("mixed separators") << "AA:BB-CCDD:EE-FF" << "AABBCCDDEEFF";
    QTest::newRow("five groups") << "AA:BB:CC:DD:EE" << "";
    QTest::newRow("seven groups") << "AA:BB:CC:DD:EE:FF:00" << "";
    QTest::newRow("blanks") << "AA BB CC DD EE FF" << "";
    // At most one separator between two pairs.
    QTest::newRow("double colon") << "AA::BB:CC:DD:EE:FF" << "";
    // The input is not trimmed: one blank at the end is enough to refuse it.
    QTest::newRow("trailing blank") << "AABBCCDDEEFF " << "";
}

void TestMyDoorStationManagerItemForm::macInputs()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Row r;
    r.changeMac(typed);
    if (stored.isEmpty()) {
        // Only the last text is compared, since the label of the input box was recorded before it.
        QCOMPARE(r.prompts.shown.last(), kInvalid);
        QCOMPARE(r.module->getDoorStationItem()->getMac(), kOldMac);
        return;
    }
    QCOMPARE(r.module->getDoorStationItem()->getMac(), stored);
    QCOMPARE(r.label("labelMac"), Utils::formatMacAddress(stored));
    // The cleaning function alone has to give the same result as the whole dialog path.
    QCOMPARE(Utils::cleanMacAddress(typed), stored);
}

void TestMyDoorStationManagerItemForm::newMacReplacesTheOldInEveryName()
{
    Row r;
    QBaseIo *io = r.module->getIo(0);
    // Holds the old MAC in both cases: only the upper-case one is replaced, the lower-case one
    // stays.
    io->setName(QStringLiteral("Bell aabbcc000001 / AABBCC000001"));
    QSignalSpy edits(r.row.data(), &MyDoorStationManagerItemForm::editItem);
    QSignalSpy changes(r.row.data(), &MyDoorStationManagerItemForm::macChanged);
    r.changeMac(QStringLiteral("AA:BB:CC:00:00:02"));
    QCOMPARE(r.module->getName(), QStringLiteral("DoorBird door intercom (AABBCC000002)"));
    QCOMPARE(r.module->getDoorStationItem()->getHost(), QStringLiteral("bha-AABBCC000002"));
    QCOMPARE(io->getName(), QStringLiteral("Bell aabbcc000001 / AABBCC000002"));
    QCOMPARE(r.label("labelName"), r.module->getModuleDescription(false, false));
    QVERIFY(r.label("labelName").contains("AABBCC000002"));
    QCOMPARE(r.prompts.shown.last(), kReminder);
    QCOMPARE(edits.count(), 1);
    QCOMPARE(changes.count(), 1);
    // The second argument of the signal is the MAC before the change, which the module no longer
    // holds by then.
    QCOMPARE(changes.first().at(1).toString(), kOldMac);

    // the same MAC again: the reminder and the edit, no change to file
    r.changeMac(QStringLiteral("AABBCC000002"));
    QCOMPARE(r.prompts.shown.last(), kReminder);
    QCOMPARE(edits.count(), 2);
    QCOMPARE(changes.count(), 1);
}

void TestMyDoorStationManagerItemForm::refusalsChangeNothing()
{
    Row r;
    // Declines the question, so the slot has to stop before it writes anything.
    r.prompts.answer = QMessageBox::No;
    QSignalSpy edits(r.row.data(), &MyDoorStationManagerItemForm::editItem);
    r.changeMac(QStringLiteral("AABBCC000002"));
    // The question being the last text also shows that no reminder followed it.
    QVERIFY(r.prompts.shown.last().startsWith("Do you really want to replace MAC address of doorstation"));
    QVERIFY(r.prompts.shown.last().endsWith("by AA-BB-CC-00-00-02"));
    QCOMPARE(r.module->getDoorStationItem()->getMac(), kOldMac);
    QCOMPARE(edits.count(), 0);
}

void TestMyDoorStationManagerItemForm::managerListSkipsNullModules()
{
    QScopedPointer<MyDoorBirdModule, QBaseModule::Discard> a(QBaseModule::make<MyDoorBirdModule>(kSerial, station("AABBCC000001")));
    // Another serial number, so the two modules differ in more than their MAC.
    QScopedPointer<MyDoorBirdModule, QBaseModule::Discard> b(QBaseModule::make<MyDoorBirdModule>(kSerial + 1, station("AABBCC000002")));
    // The null entry gets no row and leaves no gap: `b`, third in the list, becomes row 1.
    MyDoorStationManagerForm form(nullptr, {a.data(), nullptr, b.data()});
    QCOMPARE(form.rows().size(), 2);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(form.rows().at(0)->getModule(), static_cast<MyDoorStationModule *>(a.data()));
    QCOMPARE(form.rows().at(1)->getModule(), static_cast<MyDoorStationModule *>(b.data()));
}

QTEST_MAIN(TestMyDoorStationManagerItemForm)
#include "tst_mydoorstationmanageritemform.moc"
