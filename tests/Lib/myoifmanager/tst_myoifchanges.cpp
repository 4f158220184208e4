// The one way a module leaves the installation or takes another number,
// checked over every reference the reference check walks on the reference
// site: each row is a reference another object keeps to a module or to one
// of its IOs. Deleting the module is refused naming that holder (or, for a
// layout, the reference is cleared with it); renumbering it keeps the
// reference on the same object, and a save and reopen keeps it as it keeps
// it of the module under its first number. A reference kind
// added to the check is a row without a line here.
// The IOs are checked the same way: every reference another object keeps to
// an IO of the site decides its removal (refused naming the holder, or for a
// touch screen's layout cleared with it) and its switch to an IO of the same
// kind and of another kind: refused naming the holder, moved to the new IO,
// or cleared and listed; a done switch leaves nothing else naming the old IO,
// and a save and reopen finds the holder naming the new one and no other.
#include <QtTest>

#include <type_traits>

#include "IoObj/qdmxio.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qgsmoutput.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "Tools/myovenum.h"
#include "filereader/oiffilebytes.h"
#include "myoifchanges.h"
#include "lettinggosite.h"
#include "myiousageindex.h"
#include "myreferenceindex.h"
#include "oiftestaccess.h"
#include "referencesite.h"

namespace {

using Finding = MyReferenceCheck::Finding;

// The module a reference names, itself or through one of its IOs.
QBaseModule *moduleNamed(MyOifManager &oif, const Finding &f)
{
    for (QBaseModule *module : oif.getModuleList()) {
        if (f.target == MyReferenceCheck::TargetModule && f.address == quintptr(module))
            return module;
        if (f.target == MyReferenceCheck::TargetIo)
            for (int i = 0; i < module->getIoCount(); ++i)
                if (f.address == quintptr(module->getIo(i)))
                    return module;
    }
    return nullptr;
}

// The references other objects keep to the module, as kind and holder.
QStringList keptTo(MyOifManager &oif, const QBaseModule *module)
{
    QStringList kept;
    for (const Finding &f : MyReferenceCheck(oif).references())
        if (f.holderModule != module && moduleNamed(oif, f) == module)
            kept << f.kind + QStringLiteral(" | ") + f.holder;
    kept.removeDuplicates();
    return kept;
}

// The site's modules are numbered from 0x6A01; a new number no module has.
constexpr quint32 kFreeNumber = 0x6B77;

// An IO as a file keeps it: its module's serial and its place there.
QString ioPlace(const QBaseIo *io)
{
    const QBaseModule *module = io ? io->getParentModule() : nullptr;
    for (int i = 0; module && i < module->getIoCount(); ++i)
        if (module->getIo(i) == io)
            return QStringLiteral("%1/%2").arg(module->getSerial(), 8, 16, QLatin1Char('0')).arg(i);
    return io ? QStringLiteral("io \"%1\"").arg(io->getName()) : QString();
}

QBaseIo *ioAt(MyOifManager &oif, const QString &place)
{
    const QStringList parts = place.split(QLatin1Char('/'));
    bool ok = false;
    QBaseModule *module = parts.size() == 2 ? oif.getModuleBySerial(parts.at(0).toUInt(&ok, 16)) : nullptr;
    return ok && module ? module->getIo(parts.at(1).toInt()) : nullptr;
}

QBaseIo *ioNamed(MyOifManager &oif, const Finding &f)
{
    if (f.target != MyReferenceCheck::TargetIo)
        return nullptr;
    for (QBaseModule *module : oif.getModuleList())
        for (int i = 0; i < module->getIoCount(); ++i)
            if (f.address == quintptr(module->getIo(i)))
                return module->getIo(i);
    return nullptr;
}

// The IOs the holder's reference of that kind names, by place.
QStringList namedBy(MyOifManager &oif, const QString &kind, const QString &holder)
{
    QStringList places;
    for (const Finding &f : MyReferenceCheck(oif).references())
        if (f.kind == kind && f.holder == holder && f.target == MyReferenceCheck::TargetIo)
            places << ioPlace(ioNamed(oif, f));
    places.removeDuplicates();
    places.sort();
    return places;
}

// The references others keep to the IO, its module's own records left out.
QStringList othersNaming(MyOifManager &oif, const QBaseIo *io)
{
    QStringList kept;
    for (const Finding &f : MyReferenceCheck(oif).references())
        if (f.target == MyReferenceCheck::TargetIo && f.address == quintptr(io) && f.holderIo != io
            && !MyOifChanges::keptByItsModule(f, io))
            kept << f.kind + QStringLiteral(" | ") + f.holder;
    return kept;
}

bool names(const QList<Finding> &uses, const QString &kind, const QString &holder)
{
    for (const Finding &use : uses)
        if (use.kind == kind && use.holder == holder)
            return true;
    return false;
}

// A free IO in place of the one named: of its own kind on a second module
// of its module's type, or of another kind (a sensor for anything but a
// sensor, a relay for a sensor). The spare modules take numbers from 0x6A31.
QBaseIo *spareFor(ReferenceSite &site, const QBaseIo *io, bool sameKind)
{
    const QBaseModule *module = io->getParentModule();
    int index = 0;
    while (module->getIo(index) != io)
        ++index;
    if (!sameKind) {
        const bool sensor = io->getTypeIo() == QBaseIoDefs::TypeTempIo;
        QBaseModule *spare = site.add(sensor ? QBaseModuleDefs::TypeOxj01 : QBaseModuleDefs::TypeOkaf01, 0x6A31);
        return spare ? (sensor ? spare->getOutputIo(0) : spare->getSensorIo(0)) : nullptr;
    }
    QBaseModule *spare = nullptr;
    if (module == site.doorStation) {
        QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
        item->setButtons({{QStringLiteral("Call"), qint16(0)}});
        item->setMac(QStringLiteral("1CCAE3726A32"));
        spare = QBaseModule::make<MyDoorBirdModule>((245u << 24) | 0x6A32, item);
        site.oif.addModule(spare);
    } else {
        spare = site.add(QBaseModuleDefs::ModuleType(module->getModuleType()), 0x6A32);
    }
    return spare ? spare->getIo(index) : nullptr;
}

// Every usage answer of the installation and every use its changes would
// read, module by module, IO by IO, then the variables.
QStringList usageAnswers(MyOifManager &oif)
{
    QStringList answers;
    MyOifChanges changes(oif);
    auto ioAnswers = [&](const QString &name, const QBaseIo *io) {
        answers << QStringLiteral("%1: used %2, apart from screens %3")
                       .arg(name)
                       .arg(oif.isIoUsed(io))
                       .arg(oif.isIoUsedApartFromScreens(io))
                << MyReferenceCheck::describe(changes.usesOf(io));
    };
    for (QBaseModule *module : oif.getModuleList()) {
        answers << QStringLiteral("%1: used %2, apart from screens %3")
                       .arg(module->getModuleDescription(false, false))
                       .arg(oif.isModuleUsed(module))
                       .arg(oif.isModuleUsedApartFromScreens(module))
                << MyReferenceCheck::describe(changes.usesOf(module))
                << MyReferenceCheck::describe(changes.ownUsesOf(module));
        for (int i = 0; i < module->getIoCount(); ++i)
            if (const QBaseIo *io = module->getIo(i))
                ioAnswers(ioPlace(io), io);
    }
    for (const QVarObj *variable : oif.getVariableList())
        ioAnswers(variable->getName(), variable);
    return answers;
}

// The changes of the installation other than the door's, each marked as
// the path that makes it marks it: after it, or by the installation as it
// makes an object the caller then fills.
struct ModelChange {
    const char *name;
    std::function<void(ReferenceSite &)> change;
    bool markedAsMade = false;
};
const QList<ModelChange> &modelChanges()
{
    static const QList<ModelChange> rows{
        {"a link added", [](ReferenceSite &s) {
             QBaseLink *link = s.oif.CreateNewLinkItem(s.push, s.spareRelay);
             s.push->addLink(link, false);
         }},
        {"a link deleted", [](ReferenceSite &s) { s.push->deleteLink(s.pushLink); }},
        {"a condition added", [](ReferenceSite &s) { s.pushLink->addCondition(MyCondition(s.spareRelay)); }},
        {"an IO put in an atmosphere", [](ReferenceSite &s) { s.group->addIo(s.spareRelay); }},
        {"an IO taken out of an atmosphere", [](ReferenceSite &s) { s.group->removeIoOccurrences(s.lamp); }},
        {"an IO put in a group", [](ReferenceSite &s) { s.memo->addIo(s.spareRelay); }},
        {"a sensor put in a zone",
         [](ReferenceSite &s) { s.zone->setTempIoList(s.zone->getTempIoList() << s.otherSensor); }},
        {"a zone emptied", [](ReferenceSite &s) { s.zone->clearTempIo(); }},
        {"a module added", [](ReferenceSite &s) { s.add(QBaseModuleDefs::TypeOxj01, 0x6A40); }},
        {"a group made, then filled",
         [](ReferenceSite &s) { s.oif.addMemo(QMemoObj::MemoMixed)->addIo(s.spareRelay); }, true},
        {"a zone made, then filled",
         [](ReferenceSite &s) { s.oif.addZone()->setTempIoList({s.otherSensor}); }, true},
    };
    return rows;
}

// An SMS text of a GSM module: received (0) or sent (1).
QBaseIo *addSmsText(QGsmModule *gsm, int kind)
{
    return kind == 0 ? static_cast<QBaseIo *>(MyOifChanges::addSmsInput(gsm, QStringLiteral("GATE")))
                     : static_cast<QBaseIo *>(MyOifChanges::addSmsOutput(gsm, QStringLiteral("ALARM")));
}

// An IO the installation holds, as its module lists it ("serial/position"),
// or a variable of its lists ("variable N", "system variable N").
QString heldPlace(const QBaseModule *module, int position)
{
    return QStringLiteral("%1/%2").arg(module->getSerial(), 8, 16, QLatin1Char('0')).arg(position);
}

QBaseIo *heldAt(MyOifManager &oif, const QString &place)
{
    const QStringList parts = place.split(QLatin1Char(' '));
    if (place.startsWith(QLatin1String("variable ")))
        return oif.getVariableList().value(parts.last().toInt());
    if (place.startsWith(QLatin1String("system variable ")))
        return oif.getVarSysList().value(parts.last().toInt());
    const QStringList address = place.split(QLatin1Char('/'));
    bool ok = false;
    const QBaseModule *module = address.size() == 2 ? oif.getModuleBySerial(address.at(0).toUInt(&ok, 16)) : nullptr;
    return ok && module ? module->getIoAt(address.at(1).toInt()) : nullptr;
}

// The atmosphere "Evening", which switches the IO.
QAmbGroupObj *addAtmosphere(MyOifManager &oif, QBaseIo *io)
{
    auto *atmosphere = new QAmbGroupObj;
    atmosphere->setName(QStringLiteral("Evening"));
    oif.appendAmbGroup(atmosphere);
    atmosphere->addIo(io);
    return atmosphere;
}

// Whether code outside the installation can take a module out of it.
template <typename Oif, typename = void>
struct CanTakeModule : std::false_type {
};
template <typename Oif>
struct CanTakeModule<Oif, std::void_t<decltype(std::declval<Oif &>().takeModule(nullptr))>> : std::true_type {
};

// Nothing but the installation and its changes frees a module it holds or
// takes one out of its list: a path written later cannot go round them.
static_assert(!std::is_destructible<QBaseModule>::value, "a module is freed by its installation");
static_assert(!std::is_destructible<QBaseIo>::value, "an IO is freed by its module or the installation's changes");
static_assert(!CanTakeModule<MyOifManager>::value, "a module leaves the installation through its changes");
static_assert(std::is_const<std::remove_reference_t<decltype(std::declval<MyOifManager &>().getModuleList())>>::value,
              "the installation's modules are read only from outside");

} // namespace

class TestMyOifChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }

    // A module the installation holds is not freed by a caller that asks
    // for it to be discarded (the installation would keep a freed pointer);
    // one it no longer holds is.
    void aHeldModuleIsNotDiscarded()
    {
        ReferenceSite site;
        const quint32 serial = site.relays->getSerial();
        QVERIFY(site.relays->isHeld());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is held by the installation")));
        QBaseModule::discard(site.relays);
        QCOMPARE(site.oif.getModuleBySerial(serial), site.relays);
        QVERIFY(site.relays->isHeld());
        VERIFY_NO_DANGLING_REFERENCES(site.oif);
        VERIFY_INDEXES_KEPT(site.oif);
        const quint32 spareSerial = (quint32(QBaseModuleDefs::TypeOkew08) << 24) | kFreeNumber;
        QBaseModule *spare = QModuleClassTable::createModule(QBaseModuleDefs::TypeOkew08, spareSerial, QVersionNumber(2));
        QVERIFY(spare && !spare->isHeld());
        site.oif.addModule(spare);
        QVERIFY(spare->isHeld());
        MyOifManagerTestAccess::makeIndexes(site.oif);
        QVERIFY(MyOifChanges(site.oif).removeModule(spare).done);
        QVERIFY(!site.oif.getModuleBySerial(spareSerial));
    }
    // An IO the installation holds is not freed by a caller that discards
    // it: whatever names it would keep a freed pointer, and its module or
    // the installation would free it again. Every kind of IO each module of
    // the site lists, those a module lets go alone among them, and the
    // variables of both lists.
    void aHeldIoIsNotDiscarded_data()
    {
        QTest::addColumn<QString>("place");
        ReferenceSite site;
        LettingGoSite free(site);
        QVERIFY(free.complete());
        QSet<QString> rows;
        for (const QBaseModule *module : site.oif.getModuleList())
            for (int i = 0; i < module->getIoCount(); ++i) {
                const QBaseIo *io = module->getIoAt(i);
                if (!io)
                    continue;
                const QString row = QStringLiteral("%1, %2").arg(module->getModuleDescription(false, false),
                                                                 QBaseIoDefs::getTypeIoName(io->getTypeIo()));
                if (rows.contains(row))
                    continue;
                rows.insert(row);
                QTest::newRow(qPrintable(row)) << heldPlace(module, i);
            }
        for (int i = 0; i < site.oif.getVariableList().size(); ++i)
            QTest::addRow("variable %d", i) << QStringLiteral("variable %1").arg(i);
        for (int i = 0; i < site.oif.getVarSysList().size(); ++i)
            QTest::addRow("system variable %d", i) << QStringLiteral("system variable %1").arg(i);
    }
    void aHeldIoIsNotDiscarded()
    {
        QFETCH(QString, place);
        ReferenceSite site;
        LettingGoSite free(site);
        QBaseIo *io = heldAt(site.oif, place);
        QVERIFY(io);
        QVERIFY(io->isHeld());
        const QString name = io->getName();
        const QList<Finding> before = MyReferenceCheck(site.oif).references();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is held by the installation")));
        QBaseIo::discard(io);
        QCOMPARE(heldAt(site.oif, place), io);
        QCOMPARE(io->getName(), name);
        QVERIFY(io->isHeld());
        QVERIFY(MyReferenceCheck(site.oif).references() == before);
        VERIFY_NO_DANGLING_REFERENCES(site.oif);
        VERIFY_INDEXES_KEPT(site.oif);
    }
    // What the installation no longer holds is the caller's to free: a
    // variable it let go, the IOs of a module it let go, an IO made for
    // one of its modules that the module does not list.
    void whatTheInstallationLetsGoIsNotHeld()
    {
        ReferenceSite site;
        LettingGoSite free(site);
        LocalObjects local;
        QGsmOutput &spare = local.make<QGsmOutput>(free.gsm, QStringLiteral("SPARE"));
        QVERIFY(!spare.isHeld());
        QVERIFY(site.variable->isHeld());
        QVERIFY(MyOifManagerTestAccess::takeVariable(site.oif, site.variable));
        QVERIFY(!site.variable->isHeld());
        site.oif.appendVariable(site.variable);
        QVERIFY(site.variable->isHeld());
        QBaseModule *relays = MyOifManagerTestAccess::takeModule(site.oif, site.relays);
        QVERIFY(relays && !relays->getIoAt(0)->isHeld());
        site.oif.addModule(relays);
        QVERIFY(relays->getIoAt(0)->isHeld());
    }
    void everyReferenceToAModuleDecidesItsChanges_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<quint32>("serial");
        ReferenceSite site;
        QVERIFY2(site.complete(), qPrintable(site.missing().join(QLatin1Char(' '))));
        QSet<QString> rows;
        for (const Finding &f : MyReferenceCheck(site.oif).references()) {
            QBaseModule *module = moduleNamed(site.oif, f);
            if (!module || module == f.holderModule || MyOifChanges::forgetsTheModule(f.kind))
                continue;
            const QString row = QStringLiteral("%1 | %2 -> %3").arg(f.kind, f.holder, module->getModuleDescription(false, false));
            if (rows.contains(row))
                continue;
            rows.insert(row);
            QTest::newRow(qPrintable(row)) << f.kind << f.holder << module->getSerial();
        }
    }

    void everyReferenceToAModuleDecidesItsChanges()
    {
        QFETCH(QString, kind);
        QFETCH(QString, holder);
        QFETCH(quint32, serial);
        const QString reference = kind + QStringLiteral(" | ") + holder;
        {
            ReferenceSite site;
            QBaseModule *module = site.oif.getModuleBySerial(serial);
            QVERIFY(module);
            MyOifChanges changes(site.oif);
            const QList<Finding> uses = changes.usesOf(module);
            bool named = false;
            for (const Finding &use : uses)
                named = named || (use.kind == kind && use.holder == holder);
            MyOifManagerTestAccess::makeIndexes(site.oif);
            const MyOifChanges::Result removed = changes.removeModule(module);
            if (MyOifChanges::clearedWithTheModule(kind)) {
                QVERIFY2(!named, qPrintable(reference));
                if (removed.done)
                    QVERIFY(!keptTo(site.oif, nullptr).contains(reference));
            } else {
                // refused, naming the holder
                QVERIFY2(named, qPrintable(MyReferenceCheck::describe(uses)));
                QVERIFY(!removed.done);
                QVERIFY(removed.users().contains(holder));
                QCOMPARE(site.oif.getModuleBySerial(serial), module);
            }
            VERIFY_NO_DANGLING_REFERENCES(site.oif);
            VERIFY_INDEXES_KEPT(site.oif);
        }
        // What an untouched save and reopen keeps of the reference, the
        // renumbered module keeps as well.
        bool keptByTheFile = false;
        {
            ReferenceSite site;
            addMaster(site.oif);
            QStringList problems;
            MyOifManager back;
            QVERIFY2(reopenOif(site.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
            keptByTheFile = keptTo(back, back.getModuleBySerial(serial)).contains(reference);
        }
        {
            ReferenceSite site;
            addMaster(site.oif);
            QBaseModule *module = site.oif.getModuleBySerial(serial);
            QVERIFY(module);
            const QStringList before = keptTo(site.oif, module);
            QVERIFY2(before.contains(reference), qPrintable(before.join(QLatin1Char('\n'))));
            const quint32 renumbered = (serial & 0xFF000000u) | kFreeNumber;
            MyOifManagerTestAccess::makeIndexes(site.oif);
            QVERIFY(MyOifChanges(site.oif).renumberModule(module, renumbered).done);
            QCOMPARE(site.oif.getModuleBySerial(renumbered), module);
            QCOMPARE(keptTo(site.oif, module), before);
            VERIFY_NO_DANGLING_REFERENCES(site.oif);
            VERIFY_INDEXES_KEPT(site.oif);
            QStringList problems;
            MyOifManager back;
            QVERIFY2(reopenOif(site.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
            QBaseModule *reopened = back.getModuleBySerial(renumbered);
            QVERIFY(reopened);
            QCOMPARE(keptTo(back, reopened).contains(reference), keptByTheFile);
        }
    }

    // An IO its module lets go alone leaves when nothing but layouts name
    // it: the default layout forgets it, the touch screen that showed it is
    // listed for the installer, and the file holds nothing of it. A use of it
    // keeps it, naming the user.
    void anIoItsModuleLetsGoLeavesAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("used");
        for (bool used : {false, true}) {
            const char *suffix = used ? ", in an atmosphere" : ", on layouts only";
            QTest::newRow(qPrintable(QStringLiteral("received text") + QLatin1String(suffix))) << 0 << used;
            QTest::newRow(qPrintable(QStringLiteral("sent text") + QLatin1String(suffix))) << 1 << used;
            QTest::newRow(qPrintable(QStringLiteral("DMX channel") + QLatin1String(suffix))) << 2 << used;
        }
    }

    void anIoItsModuleLetsGoLeavesAlone()
    {
        QFETCH(int, kind);
        QFETCH(bool, used);
        MyOifManager oif;
        addMaster(oif);
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOhyx01, 0x601, QVersionNumber(1, 0), 0));
        auto *gsm = dynamic_cast<QGsmModule *>(oif.getModuleList().last());
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOkyb02, 0x602, QVersionNumber(1, 0), 0));
        auto *dmx = dynamic_cast<MyKyb02Module *>(oif.getModuleList().last());
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOkvo05, 0x603, QVersionNumber(2, 0), 0));
        auto *screen = dynamic_cast<MyOkvo05Module *>(oif.getModuleList().last());
        QVERIFY(gsm && dmx && screen);
        QBaseIo *io = kind < 2 ? addSmsText(gsm, kind) : MyOifChanges::addDmxOutput(dmx, MyOvEnum::DMX_IO_RGB, 1);
        QVERIFY(io);
        QBaseModule *module = io->getParentModule();
        const int count = module->getIoCount();
        screen->setUseDefaultLayout(false);
        QVERIFY(screen->getHouseLayout()->addObject(io, 0));
        oif.createDefaultScreenLayout();
        QAmbGroupObj *atmosphere = used ? addAtmosphere(oif, io) : nullptr;
        MyOifManagerTestAccess::makeIndexes(oif);
        const MyOifChanges::Result removed = MyOifChanges(oif).removeIo(io);
        VERIFY_NO_DANGLING_REFERENCES(oif);
        VERIFY_INDEXES_KEPT(oif);
        QCOMPARE(removed.done, !used);
        if (used) {
            QCOMPARE(removed.users(), QStringList{QStringLiteral("scene group \"Evening\"")});
            QCOMPARE(module->getIoCount(), count);
            QCOMPARE(atmosphere->getIoList(), QList<QBaseIo *>{io});
            return;
        }
        QCOMPARE(removed.clearedFrom, QList<QBaseModule *>{screen});
        QCOMPARE(module->getIoCount(), count - 1);
        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        VERIFY_NO_DANGLING_REFERENCES(back);
        QCOMPARE(back.getModuleBySerial(module->getSerial())->getIoCount(), count - 1);
    }

    // The IOs a module lets go alone, each named by one user: every
    // reference another object keeps to one decides its removal. A use
    // refuses it naming the user, the IO and its module as they were; a
    // touch screen's own layout loses it with it, the screen listed and the
    // reference returned as cleared. Either way nothing is left naming a
    // freed IO, and a save and reopen brings back what stayed and nothing of
    // what went.
    void everyReferenceToAnIoLetGoAloneDecidesItsRemoval_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("place");
        ReferenceSite site;
        LettingGoSite free(site);
        QVERIFY(free.complete());
        QSet<QString> rows;
        for (const Finding &f : MyReferenceCheck(site.oif).references()) {
            QBaseIo *io = ioNamed(site.oif, f);
            if (!io || !free.ios.contains(io) || MyOifChanges::keptByItsModule(f, io) || f.holderIo == io)
                continue;
            const QString row = QStringLiteral("%1 | %2 -> %3").arg(f.kind, f.holder, io->getName());
            if (rows.contains(row))
                continue;
            rows.insert(row);
            QTest::newRow(qPrintable(row)) << f.kind << f.holder << ioPlace(io);
        }
    }
    void everyReferenceToAnIoLetGoAloneDecidesItsRemoval()
    {
        QFETCH(QString, kind);
        QFETCH(QString, holder);
        QFETCH(QString, place);
        ReferenceSite site;
        LettingGoSite free(site);
        addMaster(site.oif);
        QBaseIo *io = ioAt(site.oif, place);
        QVERIFY(io);
        QBaseModule *module = io->getParentModule();
        const int count = module->getIoCount();
        const QList<QBaseModule *> showing = site.oif.screensShowing(io);
        MyOifManagerTestAccess::makeIndexes(site.oif);
        const MyOifChanges::Result removed = MyOifChanges(site.oif).removeIo(io);
        VERIFY_NO_DANGLING_REFERENCES(site.oif);
        VERIFY_INDEXES_KEPT(site.oif);
        const bool layout = MyOifChanges::clearedWithTheModule(kind);
        QCOMPARE(removed.done, layout);
        if (layout) {
            QVERIFY2(names(removed.cleared, kind, holder), qPrintable(MyReferenceCheck::describe(removed.cleared)));
            QVERIFY(!showing.isEmpty());
            QCOMPARE(removed.clearedFrom, showing);
            QCOMPARE(module->getIoCount(), count - 1);
        } else {
            QVERIFY2(removed.users().contains(holder), qPrintable(removed.users().join(QLatin1Char('\n'))));
            QVERIFY(removed.cleared.isEmpty() && removed.clearedFrom.isEmpty());
            QCOMPARE(ioAt(site.oif, place), io);
            QVERIFY(names(MyOifChanges(site.oif).usesOf(io), kind, holder));
        }
        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(site.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        VERIFY_NO_DANGLING_REFERENCES(back);
        QBaseModule *reopened = back.getModuleBySerial(module->getSerial());
        QVERIFY(reopened);
        QCOMPARE(reopened->getIoCount(), module->getIoCount());
        if (!layout)
            QVERIFY2(namedBy(back, kind, holder).contains(place), qPrintable(namedBy(back, kind, holder).join(QLatin1Char('\n'))));
    }

    // An IO a path made for a change it did not make goes without marking
    // the installation modified: an SMS text its module lists, an output
    // no module lists yet; one something names stays, with its user.
    void anUnplacedIoIsDiscardedUnlessNamed_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("used");
        QTest::newRow("received text") << 0 << false;
        QTest::newRow("sent text") << 1 << false;
        QTest::newRow("received text, in an atmosphere") << 0 << true;
        QTest::newRow("output no module lists") << 2 << false;
    }

    void anUnplacedIoIsDiscardedUnlessNamed()
    {
        QFETCH(int, kind);
        QFETCH(bool, used);
        MyOifManager oif;
        addMaster(oif);
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOhyx01, 0x601, QVersionNumber(1, 0), 0));
        auto *gsm = dynamic_cast<QGsmModule *>(oif.getModuleList().last());
        QVERIFY(gsm);
        const int count = gsm->getIoCount();
        QBaseIo *io = kind < 2 ? addSmsText(gsm, kind) : QBaseIo::make<QGsmOutput>(gsm, QStringLiteral("SPARE"));
        QVERIFY(io);
        if (used)
            addAtmosphere(oif, io);
        oif.setModified(false);
        MyOifManagerTestAccess::makeIndexes(oif);
        const MyOifChanges::Result discarded = MyOifChanges(oif).discardUnplaced(io);
        VERIFY_NO_DANGLING_REFERENCES(oif);
        VERIFY_INDEXES_KEPT(oif);
        QVERIFY(!oif.isModified());
        QCOMPARE(discarded.done, !used);
        QCOMPARE(discarded.users(), used ? QStringList{QStringLiteral("scene group \"Evening\"")} : QStringList());
        QCOMPARE(gsm->getIoCount(), count + (used ? 1 : 0));
    }

    // A variable goes only through the installation's changes: refused,
    // naming every use the reference check finds, while a link or a
    // condition names it; one only placed in a room goes, forgotten by the
    // room, and does not come back after save and reopen.
    void aVariableGoesOnlyWhenNothingUsesIt_data()
    {
        QTest::addColumn<bool>("used");
        QTest::newRow("in a link and a condition") << true;
        QTest::newRow("in a room only") << false;
    }
    void aVariableGoesOnlyWhenNothingUsesIt()
    {
        QFETCH(bool, used);
        ReferenceSite site;
        addMaster(site.oif);
        QVarObj *variable = site.variable;
        if (!used) {
            variable = QBaseIo::make<QVarObj>();
            variable->setName(QStringLiteral("Holiday"));
            site.oif.appendVariable(variable);
            site.oif.getHouseLayout().addObject(variable, site.room->getId());
        }
        QStringList expectedUsers;
        for (const Finding &f : MyReferenceCheck(site.oif).references())
            if (f.target == MyReferenceCheck::TargetIo && f.address == quintptr(variable)
                && !expectedUsers.contains(f.holder) && !MyOifChanges::clearedWithTheModule(f.kind))
                expectedUsers << f.holder;
        QCOMPARE(expectedUsers.isEmpty(), !used);
        const int count = site.oif.getVariableList().size();
        site.oif.setModified(false);
        MyOifManagerTestAccess::makeIndexes(site.oif);
        const MyOifChanges::Result removed = MyOifChanges(site.oif).removeVariable(variable);
        VERIFY_NO_DANGLING_REFERENCES(site.oif);
        VERIFY_INDEXES_KEPT(site.oif);
        QCOMPARE(removed.done, !used);
        QCOMPARE(site.oif.isModified(), !used);
        QCOMPARE(site.oif.getVariableList().size(), count - (used ? 0 : 1));
        QStringList users = removed.users();
        users.sort();
        expectedUsers.sort();
        QCOMPARE(users, expectedUsers);
        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(site.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        VERIFY_NO_DANGLING_REFERENCES(back);
        QCOMPARE(back.getVariableList().size(), site.oif.getVariableList().size());
    }

    // A variable the installation does not hold is not its to free.
    void aVariableOfNoInstallationIsRefused()
    {
        ReferenceSite site;
        QScopedPointer<QVarObj, QBaseIo::Discard> stray(QBaseIo::make<QVarObj>());
        MyOifManagerTestAccess::makeIndexes(site.oif);
        const MyOifChanges::Result removed = MyOifChanges(site.oif).removeVariable(stray.data());
        QVERIFY(!removed.done);
        QVERIFY(!removed.why.isEmpty());
    }

    void everyReferenceToAnIoDecidesItsChanges_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("sameKind");
        ReferenceSite site;
        QVERIFY2(site.complete(), qPrintable(site.missing().join(QLatin1Char(' '))));
        QSet<QString> rows;
        for (const Finding &f : MyReferenceCheck(site.oif).references()) {
            const QBaseIo *io = ioNamed(site.oif, f);
            if (!io || MyOifChanges::keptByItsModule(f, io))
                continue;
            const QString row = QStringLiteral("%1 | %2 -> %3").arg(f.kind, f.holder, io->getName());
            if (rows.contains(row))
                continue;
            rows.insert(row);
            for (bool sameKind : {true, false})
                QTest::newRow(qPrintable(row + (sameKind ? QStringLiteral(", same kind") : QStringLiteral(", other kind"))))
                    << f.kind << f.holder << ioPlace(io) << sameKind;
        }
    }

    void everyReferenceToAnIoDecidesItsChanges()
    {
        QFETCH(QString, kind);
        QFETCH(QString, holder);
        QFETCH(QString, place);
        QFETCH(bool, sameKind);
        const QString reference = kind + QStringLiteral(" | ") + holder;
        // the removal: refused naming the holder, or the layout is no use
        {
            ReferenceSite site;
            QBaseIo *io = ioAt(site.oif, place);
            QVERIFY(io);
            MyOifChanges changes(site.oif);
            const bool named = names(changes.usesOf(io), kind, holder);
            MyOifManagerTestAccess::makeIndexes(site.oif);
            const MyOifChanges::Result removed = changes.removeIo(io);
            if (MyOifChanges::clearedWithTheModule(kind)) {
                QVERIFY2(!named, qPrintable(reference));
            } else {
                QVERIFY2(named, qPrintable(MyReferenceCheck::describe(changes.usesOf(io))));
                QVERIFY(!removed.done);
                QVERIFY(removed.users().contains(holder));
            }
            QCOMPARE(ioAt(site.oif, place), io);
            VERIFY_NO_DANGLING_REFERENCES(site.oif);
            VERIFY_INDEXES_KEPT(site.oif);
        }
        // given up with no IO in its place: every use but the layouts
        // refuses, and a touch screen's layout loses the IO, listed
        {
            ReferenceSite site;
            QBaseIo *io = ioAt(site.oif, place);
            QVERIFY(io);
            MyOifManagerTestAccess::makeIndexes(site.oif);
            const MyOifChanges::Result given = MyOifChanges(site.oif).replaceIos({io}, {}, {});
            const bool layout = MyOifChanges::clearedWithTheModule(kind);
            QCOMPARE(names(given.refusedBy, kind, holder), !layout);
            if (given.done) {
                QVERIFY2(othersNaming(site.oif, io).isEmpty(), qPrintable(othersNaming(site.oif, io).join(QLatin1Char('\n'))));
                if (holder.contains(QLatin1String(" of ")))
                    QVERIFY(names(given.cleared, kind, holder) && !given.clearedFrom.isEmpty());
            }
            VERIFY_NO_DANGLING_REFERENCES(site.oif);
            VERIFY_INDEXES_KEPT(site.oif);
        }
        // what an untouched save and reopen keeps the holder naming
        QStringList keptByTheFile;
        {
            ReferenceSite site;
            addMaster(site.oif);
            QStringList problems;
            MyOifManager back;
            QVERIFY2(reopenOif(site.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
            keptByTheFile = namedBy(back, kind, holder);
        }
        // whether the holder itself, moved by the model alone, keeps the new
        // IO and the file brings it back: what the door moves, it must
        bool holdable = false;
        {
            ReferenceSite site;
            addMaster(site.oif);
            QBaseIo *io = ioAt(site.oif, place);
            QBaseIo *by = io ? spareFor(site, io, sameKind) : nullptr;
            QVERIFY(by);
            const QString byPlace = ioPlace(by);
            QVERIFY(MyOifManagerTestAccess::replaceIo(site.oif, io, by));
            const QStringList moved = namedBy(site.oif, kind, holder);
            QStringList problems;
            MyOifManager back;
            QVERIFY2(reopenOif(site.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
            holdable = moved.contains(byPlace) && !moved.contains(place)
                       && (!keptByTheFile.contains(place) || namedBy(back, kind, holder).contains(byPlace));
        }
        ReferenceSite site;
        addMaster(site.oif);
        QBaseIo *io = ioAt(site.oif, place);
        QVERIFY(io);
        QBaseIo *by = spareFor(site, io, sameKind);
        QVERIFY(by);
        const QString byPlace = ioPlace(by);
        QVERIFY(othersNaming(site.oif, by).isEmpty());
        const bool own = io == nullptr ? false : [&] {
            for (const Finding &f : MyReferenceCheck(site.oif).references())
                if (f.kind == kind && f.holder == holder && f.holderIo == io)
                    return true;
            return false;
        }();
        // The installation's default layouts are made again from its IOs
        // at each save; a touch screen's own sensor page shows sensors only.
        const bool defaultLayout = MyOifChanges::clearedWithTheModule(kind) && !holder.contains(QLatin1String(" of "));
        const bool pageOfAScreen = kind == QLatin1String("sensor page") && !defaultLayout;
        const bool held = MyOifChanges::canHold(kind, io, by);
        const bool keeps = own || (!held && !MyOifChanges::clearedWithTheModule(kind));
        if (!own && held && !defaultLayout)
            QVERIFY2(holdable, "the holder loses the new IO, in the model or in the file");
        MyOifChanges changes(site.oif);
        MyOifManagerTestAccess::makeIndexes(site.oif);
        const MyOifChanges::Result switched = changes.switchIo(io, by);
        QCOMPARE(names(switched.refusedBy, kind, holder), keeps);
        VERIFY_NO_DANGLING_REFERENCES(site.oif);
        VERIFY_INDEXES_KEPT(site.oif);
        QStringList expected = keptByTheFile;
        if (!switched.done) {
            QVERIFY(keeps || !switched.refusedBy.isEmpty());
            QVERIFY(othersNaming(site.oif, by).isEmpty());
        } else if (pageOfAScreen && !held) {
            // cleared, and the screen is listed for the installer
            QVERIFY(names(switched.cleared, kind, holder));
            QVERIFY(!switched.clearedFrom.isEmpty());
            QVERIFY(!namedBy(site.oif, kind, holder).contains(place));
            expected.removeAll(place);
        } else {
            // moved: nothing but the IO's own names it
            QVERIFY2(othersNaming(site.oif, io).isEmpty(), qPrintable(othersNaming(site.oif, io).join(QLatin1Char('\n'))));
            QVERIFY(namedBy(site.oif, kind, holder).contains(byPlace));
            if (expected.removeAll(place))
                expected << byPlace;
        }
        expected.sort();
        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(site.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        VERIFY_NO_DANGLING_REFERENCES(back);
        if (!defaultLayout)
            QCOMPARE(namedBy(back, kind, holder), expected);
    }
    // The installation's usage and reference indexes, kept from before a
    // change, answer after it what indexes made afresh answer, and these what
    // the installation's own walk answers: for every change of the model a
    // path marks, for the door's removal of every IO a reference names and
    // its switch to an IO of another kind, and for the door's deletion and
    // renumbering of every module.
    void keptIndexesAnswerAsNewOnes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("place");
        for (const ModelChange &row : modelChanges())
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString();
        ReferenceSite site;
        QVERIFY2(site.complete(), qPrintable(site.missing().join(QLatin1Char(' '))));
        QSet<QString> places;
        for (const Finding &f : MyReferenceCheck(site.oif).references()) {
            const QBaseIo *io = ioNamed(site.oif, f);
            if (!io || places.contains(ioPlace(io)))
                continue;
            places.insert(ioPlace(io));
            for (const char *change : {"removed", "given up", "switched"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 (%3)").arg(io->getName(), change, ioPlace(io))))
                    << QString::fromLatin1(change) << ioPlace(io);
        }
        for (const QBaseModule *module : site.oif.getModuleList())
            for (const char *change : {"module deleted", "module renumbered"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(module->getModuleDescription(false, false), change)))
                    << QString::fromLatin1(change) << QString::number(module->getSerial(), 16);
    }

    void keptIndexesAnswerAsNewOnes()
    {
        QFETCH(QString, change);
        QFETCH(QString, place);
        ReferenceSite site;
        usageAnswers(site.oif);   // the indexes are made
        // as the window asks whether the installation is worth a save when told
        QObject::connect(&site.oif, &MyOifManager::modified, [&site] { usageAnswers(site.oif); });
        const QList<Finding> before = site.oif.referenceIndex().all();
        QVERIFY(before == MyReferenceCheck(site.oif).references());
        MyOifChanges changes(site.oif);
        QBaseIo *io = place.contains(QLatin1Char('/')) ? ioAt(site.oif, place) : nullptr;
        QBaseModule *module = place.contains(QLatin1Char('/')) ? nullptr : site.oif.getModuleBySerial(place.toUInt(nullptr, 16));
        if (change == QLatin1String("removed")) {
            QVERIFY(io);
            changes.removeIo(io);
        } else if (change == QLatin1String("given up")) {
            QVERIFY(io);
            changes.replaceIos({io}, {}, {});
        } else if (change == QLatin1String("switched")) {
            QVERIFY(io);
            QBaseIo *by = spareFor(site, io, false);
            QVERIFY(by);
            usageAnswers(site.oif);   // the spare's module is in the indexes
            changes.switchIo(io, by);
        } else if (change == QLatin1String("module deleted")) {
            QVERIFY(module);
            changes.removeModule(module);
        } else if (change == QLatin1String("module renumbered")) {
            QVERIFY(module);
            QVERIFY(changes.renumberModule(module, kFreeNumber).done);
        } else {
            bool found = false;
            for (const ModelChange &row : modelChanges())
                if (change == QLatin1String(row.name)) {
                    row.change(site);
                    if (!row.markedAsMade)
                        site.oif.setModified(true);
                    found = true;
                }
            QVERIFY(found);
        }
        VERIFY_NO_DANGLING_REFERENCES(site.oif);
        const QStringList kept = usageAnswers(site.oif);
        QVERIFY(site.oif.referenceIndex().all() == MyReferenceCheck(site.oif).references());
        MyOifManagerTestAccess::dropIndexes(site.oif);
        QCOMPARE(kept, usageAnswers(site.oif));
        for (const QBaseModule *m : site.oif.getModuleList())
            for (int i = 0; i < m->getIoCount(); ++i)
                for (const bool screens : {true, false})
                    QVERIFY2(site.oif.usageIndex().isIoUsed(m->getIo(i), screens)
                                 == MyOifManagerTestAccess::walkedUsage(site.oif, m->getIo(i), screens),
                             qPrintable(ioPlace(m->getIo(i))));
    }
};

QTEST_GUILESS_MAIN(TestMyOifChanges)
#include "tst_myoifchanges.moc"
