#include <QtTest>

#include <functional>

#include "IoObj/qdmxio.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/qfanmodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "filereader/oiffilebytes.h"
#include "myiousageindex.h"
#include "referencesite.h"
#include "oiftestaccess.h"

// What the installation's usage queries must count: every reference another
// object can hold to an IO, for IOs of every type the module classes build.
// Each row places one user on an IO of a fresh installation, then asks the
// gates every deleting dialog asks, and runs the paths that take the IO
// away: the IO's own deletion (release, then delete) where nothing may stop
// it, and its replacement by the same IO of another module of its type (a
// module replaced, converted or renumbered), saved and opened again.

namespace {

// A module whose IOs the installer adds one by one starts with one.
void addFirstIo(QBaseModule *module)
{
    auto *dmx = dynamic_cast<QDmxModule *>(module);
    if (!dmx || dmx->getIoCount() > 0)
        return;
    auto *slave = QBaseIo::make<QDmxIo>(dmx, quint8(dmx->nextIoIndex()));
    if (MyOifManagerTestAccess::addDmxIo(*dmx, slave) < 0)
        QBaseIo::discard(slave);
}

// One IO of each type, taken from the first module class that has it.
struct IoSample {
    QBaseModuleDefs::ModuleType module;
    int index;
    QString name;
    QBaseIoDefs::TypeIo type;
    bool sensor;
    bool irEmitter;
};

struct ClassScan {
    QList<IoSample> samples;
    QBaseModuleDefs::ModuleType fanCoil = QBaseModuleDefs::ModuleType(0);
};

const ClassScan &classScan()
{
    static const ClassScan scan = [] {
        ClassScan found;
        QSet<int> seen;
        // the installation's own factory: what it refuses no installation holds
        MyOifManager scratch;
        for (int code = 1; code < 256; ++code) {
            const auto type = QBaseModuleDefs::ModuleType(code);
            if (!QModuleClassTable::hasModuleClass(type) || !scratch.CreateModuleItem(type, 1, QVersionNumber(2, 0), 0))
                continue;
            QBaseModule *module = scratch.getModuleBySerial((quint32(code) << 24) | 1);
            if (!module)
                continue;
            addFirstIo(module);
            if (dynamic_cast<QFanModule *>(module) && found.fanCoil == 0)
                found.fanCoil = type;
            for (int i = 0; i < module->getIoCount(); ++i) {
                const QBaseIo *io = module->getIo(i);
                // placeholders: no tree offers them and the file skips them
                if (!io || io->getTypeIo() == QBaseIoDefs::TypeDummyIo || seen.contains(int(io->getTypeIo())))
                    continue;
                seen.insert(int(io->getTypeIo()));
                found.samples.append(IoSample{type, i, io->getName(), io->getTypeIo(),
                                              dynamic_cast<const QTempIo *>(io) != nullptr,
                                              dynamic_cast<const QIrEmitIo *>(io) != nullptr});
            }
        }
        return found;
    }();
    return scan;
}

// A fresh installation with the objects the users need and the IO of one
// sample, in a module of its own beside a twin of the same type.
struct Bench {
    MyOifManager oif;
    QBaseModule *used = nullptr;
    QBaseModule *twin = nullptr;
    QBaseIo *io = nullptr;
    QBaseIo *twinIo = nullptr;
    QBaseIo *push = nullptr;
    QBaseIo *lamp = nullptr;
    QBaseIo *spare = nullptr;
    QTempIo *sensor = nullptr;
    QTempIo *otherSensor = nullptr;
    MyOkvo05Module *screen = nullptr;
    QHovizModule *lcd = nullptr;
    QAmpliModule *amplifier = nullptr;
    QFanModule *fan = nullptr;
    QMemoObj *memo = nullptr;
    QAmbGroupObj *group = nullptr;
    QZoneObj *zone = nullptr;
    QBaseLink *pushLink = nullptr;

    explicit Bench(const IoSample &sample)
    {
        QBaseModule *inputs = add(QBaseModuleDefs::TypeOkew08, 0x7001);
        QBaseModule *relays = add(QBaseModuleDefs::TypeOkuj01, 0x7002);
        QBaseModule *probes = add(QBaseModuleDefs::TypeOkaf01, 0x7003);
        QBaseModule *probes2 = add(QBaseModuleDefs::TypeOkaf01, 0x7004);
        screen = dynamic_cast<MyOkvo05Module *>(add(QBaseModuleDefs::TypeOkvo05, 0x7005));
        lcd = dynamic_cast<QHovizModule *>(add(QBaseModuleDefs::TypeOhoviz01, 0x7006));
        amplifier = dynamic_cast<QAmpliModule *>(add(QBaseModuleDefs::TypeOvorux01, 0x7007));
        if (classScan().fanCoil != 0)
            fan = dynamic_cast<QFanModule *>(add(classScan().fanCoil, 0x7008));
        used = add(sample.module, 0x7101);
        twin = add(sample.module, 0x7102);
        addFirstIo(used);
        addFirstIo(twin);
        if (!inputs || !relays || !probes || !probes2 || !used || !twin)
            return;
        io = used->getIo(sample.index);
        twinIo = twin->getIo(sample.index);
        push = inputs->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
        lamp = relays->getOutputIo(0);
        spare = relays->getOutputIo(1);
        sensor = dynamic_cast<QTempIo *>(probes->getSensorIo(0));
        otherSensor = dynamic_cast<QTempIo *>(probes2->getSensorIo(0));
        memo = oif.addMemo(QMemoObj::MemoMixed);
        group = new QAmbGroupObj;
        oif.appendAmbGroup(group);
        zone = oif.addZone();
        pushLink = oif.CreateNewLinkItem(push, lamp);
        if (pushLink)
            push->addLink(pushLink, false);
    }
    // The parts the bench could not build, by name; empty when it is whole.
    QStringList missing() const
    {
        const QList<QPair<const char *, const void *>> parts{
            {"IO", io},          {"twin IO", twinIo}, {"push", push},     {"lamp", lamp},
            {"spare", spare},    {"sensor", sensor},  {"other sensor", otherSensor},
            {"screen", screen},  {"LCD", lcd},        {"amplifier", amplifier},
            {"memo", memo},      {"group", group},    {"zone", zone},     {"link", pushLink}};
        QStringList names;
        for (const auto &part : parts)
            if (!part.second)
                names << QLatin1String(part.first);
        return names;
    }

    QBaseModule *add(QBaseModuleDefs::ModuleType type, quint32 number)
    {
        if (!oif.CreateModuleItem(type, number, QVersionNumber(2, 0), 0))
            return nullptr;
        return oif.getModuleBySerial((quint32(type) << 24) | number);
    }
    // A regulation as its dialog makes one: switching the output directly.
    QRegulationLink *regulate(QTempIo *on, QBaseIo *output)
    {
        auto *regulation = new QRegulationLink(&oif, on, output);
        regulation->setAction(QRegulationLink::RegulationDirect);
        on->addRegulationLink(regulation);
        return regulation;
    }
    QHovizOutIo *tile(int index) const
    {
        return dynamic_cast<QHovizOutIo *>(lcd->getIo(QHovizModule::kFirstOutputIndex + index));
    }
};

enum Needs { AnyIo, SensorIo, IrEmitterIo };

// One kind of object that can hold an IO. `derived`: made again from the
// IOs, so it goes with a deleted IO instead of stopping its deletion.
struct User {
    const char *name;
    Needs needs;
    bool derived;
    std::function<bool(Bench &, QBaseIo *)> place;   // false: the user takes no such IO
};

const QList<User> &users()
{
    static const QList<User> list{
        {"link to it", AnyIo, false,
         [](Bench &b, QBaseIo *io) {
             QBaseLink *link = b.oif.CreateNewLinkItem(b.push, io);
             return link && b.push->addLink(link, false);
         }},
        {"link of its own", AnyIo, false,
         [](Bench &b, QBaseIo *io) {
             QBaseLink *link = b.oif.CreateNewLinkItem(io, b.lamp);
             return link && io->addLink(link, false);
         }},
        {"link condition", AnyIo, false, [](Bench &b, QBaseIo *io) {
             b.pushLink->addCondition(MyCondition(io));
             return true;
         }},
        {"follower", AnyIo, false, [](Bench &b, QBaseIo *io) { return b.spare->setFollowedIo(io); }},
        {"regulation output", AnyIo, false,
         [](Bench &b, QBaseIo *io) {
             b.regulate(b.sensor, io);
             return true;
         }},
        {"regulation of its own", SensorIo, false,
         [](Bench &b, QBaseIo *io) {
             b.regulate(dynamic_cast<QTempIo *>(io), b.lamp);
             return true;
         }},
        {"regulation condition", AnyIo, false,
         [](Bench &b, QBaseIo *io) {
             b.regulate(b.sensor, b.lamp)->addCondition(MyCondition(io));
             return true;
         }},
        {"slave sensor", SensorIo, false,
         [](Bench &b, QBaseIo *io) {
             b.otherSensor->addSlave(MyTempSlaveItem(dynamic_cast<QTempIo *>(io), true, false, false));
             return true;
         }},
        {"memo", AnyIo, false,
         [](Bench &b, QBaseIo *io) {
             b.memo->addIo(io);
             return true;
         }},
        {"scene group", AnyIo, false,
         [](Bench &b, QBaseIo *io) {
             b.group->addIo(io);
             return true;
         }},
        {"zone", SensorIo, false,
         [](Bench &b, QBaseIo *io) {
             b.zone->addTempIo(io);
             return true;
         }},
        {"default layouts", AnyIo, true,
         [](Bench &b, QBaseIo *) {
             b.oif.createDefaultScreenLayout();
             return true;
         }},
        {"touch screen's house layout", AnyIo, false,
         [](Bench &b, QBaseIo *io) {
             b.screen->setUseDefaultLayout(false);
             b.screen->getHouseLayout()->addObject(io, 0);
             return true;
         }},
        {"touch screen's sensor page", AnyIo, false,
         [](Bench &b, QBaseIo *io) {
             b.screen->setUseDefaultLayout(false);
             b.screen->setSensorLayout({new MyAbstractObject(io)});
             return true;
         }},
        {"LCD tile", AnyIo, false,
         [](Bench &b, QBaseIo *io) {
             b.tile(0)->setHovizOutType(io->getTypeIo() == QBaseIoDefs::TypeTempIo ? QHovizOutIo::OutTemperature
                                                                                   : QHovizOutIo::OutAnyIo7);
             b.tile(0)->setLinkedIo(io);
             b.lcd->rebuildScreenLayout();
             return true;
         }},
        {"amplifier source", IrEmitterIo, false,
         [](Bench &b, QBaseIo *io) {
             b.amplifier->getParamSound()->setEmitter(0, dynamic_cast<QIrEmitIo *>(io));
             return true;
         }},
        {"touch screen's shown sensor", SensorIo, false,
         [](Bench &b, QBaseIo *io) {
             b.screen->setDisplayedSensor(dynamic_cast<QTempIo *>(io));
             return true;
         }},
        {"fan coil's sensor", SensorIo, false,
         [](Bench &b, QBaseIo *io) {
             // as the file binds it: the sensor that regulates the fan coil
             QBaseIo *output = b.fan ? b.fan->getIoOfKind(QBaseIoDefs::TypeOwejComboIo, 0) : nullptr;
             if (!output)
                 return false;
             auto *sensor = dynamic_cast<QTempIo *>(io);
             b.regulate(sensor, output);
             b.fan->setRegulationSensor(sensor);
             return true;
         }},
    };
    return list;
}

bool serves(const User &user, const IoSample &sample)
{
    return user.needs == AnyIo || (user.needs == SensorIo && sample.sensor) ||
           (user.needs == IrEmitterIo && sample.irEmitter);
}

// A module's references to its own IOs go with the module.
bool ownReference(const MyReferenceCheck::Finding &finding, const QBaseModule *module)
{
    const QString own = module->getModuleDescription(false, false);
    return finding.holder == own || finding.holder == QStringLiteral("menus of ") + own;
}

// The installation's default layouts: made again from the IOs at each save.
bool defaultLayout(const MyReferenceCheck::Finding &finding)
{
    return finding.holder == QLatin1String("house layout") || finding.holder == QLatin1String("sensor page");
}

// The kinds of the references others hold to the IO, sorted; the default
// layouts' only when asked.
QStringList kindsNaming(MyOifManager &oif, const QBaseIo *io, bool defaultsToo = false)
{
    QStringList kinds;
    if (!io)
        return kinds;
    for (const MyReferenceCheck::Finding &finding : MyReferenceCheck(oif).references())
        if (finding.target == MyReferenceCheck::TargetIo && finding.address == quintptr(io)
            && !ownReference(finding, io->getParentModule()) && (defaultsToo || !defaultLayout(finding)))
            kinds << finding.kind;
    kinds.sort();
    return kinds;
}

// A touch screen's own house layout or sensor page, which a deletion takes
// the IO off: the screen's description, else empty.
QString screenOfLayout(const MyReferenceCheck::Finding &finding)
{
    for (const QLatin1String prefix : {QLatin1String("house layout of "), QLatin1String("sensor page of ")})
        if (finding.holder.startsWith(prefix))
            return finding.holder.mid(prefix.size());
    return QString();
}

// Who names the IO besides its module and the default layouts: the touch
// screens whose own layouts show it, sorted, and whether anything else does.
struct Holders {
    QStringList screens;
    bool elsewhere = false;
};

Holders holdersNaming(MyOifManager &oif, const QBaseIo *io)
{
    Holders holders;
    for (const MyReferenceCheck::Finding &finding : MyReferenceCheck(oif).references()) {
        if (finding.target != MyReferenceCheck::TargetIo || finding.address != quintptr(io)
            || ownReference(finding, io->getParentModule()) || defaultLayout(finding))
            continue;
        const QString screen = screenOfLayout(finding);
        if (screen.isEmpty())
            holders.elsewhere = true;
        else if (!holders.screens.contains(screen))
            holders.screens << screen;
    }
    holders.screens.sort();
    return holders;
}

QString rowName(const IoSample &sample, const User &user)
{
    return QStringLiteral("%1 [IO type %2 of module type %3] / %4")
        .arg(sample.name)
        .arg(int(sample.type))
        .arg(int(sample.module))
        .arg(QLatin1String(user.name));
}

} // namespace

class TestOifManagerReferences : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void usedIoStaysOrGoesWhole_data();
    void usedIoStaysOrGoesWhole();
    void everyKindOfIoReferenceHasRows();
};

void TestOifManagerReferences::initTestCase()
{
    MyOifManager::registerMetaTypes();
    QVERIFY(!classScan().samples.isEmpty());
}

void TestOifManagerReferences::usedIoStaysOrGoesWhole_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("user");
    for (int s = 0; s < classScan().samples.size(); ++s)
        for (int u = 0; u < users().size(); ++u)
            if (serves(users().at(u), classScan().samples.at(s)))
                QTest::newRow(qPrintable(rowName(classScan().samples.at(s), users().at(u)))) << s << u;
}

void TestOifManagerReferences::usedIoStaysOrGoesWhole()
{
    QFETCH(int, sample);
    QFETCH(int, user);
    const User &placing = users().at(user);
    Bench b(classScan().samples.at(sample));
    QVERIFY2(b.missing().isEmpty(), qPrintable(b.missing().join(QLatin1Char(' '))));
    if (!placing.place(b, b.io))
        return;   // such an IO cannot have this user
    const QStringList before = kindsNaming(b.oif, b.io, placing.derived);
    if (before.isEmpty()) {
        // a default layout leaves out an IO not shown on screens; any other
        // user that takes the IO holds it where the check looks
        QVERIFY2(placing.derived, "the user holds no reference the reference check walks");
        return;
    }
    VERIFY_NO_DANGLING_REFERENCES(b.oif);

    const bool used = b.oif.isIoUsed(b.io);
    QCOMPARE(MyOifManagerTestAccess::walkedUsage(b.oif, b.io), used);
    QCOMPARE(MyIoUsageIndex(b.oif).isIoUsed(b.io), used);
    QCOMPARE(b.oif.isModuleUsed(b.used), used);
    QCOMPARE(used, !placing.derived);
    // a touch screen's own layouts do not keep an IO from its deletion, which
    // takes it off them and names the screens
    const Holders holders = holdersNaming(b.oif, b.io);
    QStringList showing = MyOifManager::descriptionsOf(b.oif.screensShowing(b.io));
    showing.sort();
    QCOMPARE(showing, holders.screens);
    QCOMPARE(b.oif.isIoUsedApartFromScreens(b.io), holders.elsewhere);
    // (a module with children stays for them)
    QCOMPARE(b.oif.isModuleUsedApartFromScreens(b.used), holders.elsewhere || !b.used->getChildList().isEmpty());
    if (!holders.elsewhere && !placing.derived) {
        Bench deleting(classScan().samples.at(sample));
        QVERIFY(placing.place(deleting, deleting.io));
        deleting.oif.deleteFromScreen(deleting.io);
        deleting.oif.releaseReferencesTo(deleting.io);
        QVERIFY(deleting.oif.screensShowing(deleting.io).isEmpty());
        auto *dmx = dynamic_cast<QDmxModule *>(deleting.used);
        if (!dmx || !MyOifManagerTestAccess::removeIo(*dmx, dynamic_cast<QDmxIo *>(deleting.io)))
            MyOifManagerTestAccess::takeAndFree(deleting.oif, deleting.used);
        VERIFY_NO_DANGLING_REFERENCES(deleting.oif);
    }

    if (placing.derived) {
        // what the tree and the dialogs do to an IO nothing uses: release
        // it, then delete it, or its module when it cannot go alone
        b.oif.deleteFromScreen(b.io);
        b.oif.releaseReferencesTo(b.io);
        auto *dmx = dynamic_cast<QDmxModule *>(b.used);
        if (!dmx || !MyOifManagerTestAccess::removeIo(*dmx, dynamic_cast<QDmxIo *>(b.io)))
            MyOifManagerTestAccess::takeAndFree(b.oif, b.used);
        VERIFY_NO_DANGLING_REFERENCES(b.oif);
    } else {
        // a used IO is not deleted but replaced, as a conversion does: its
        // own links go over, and every reference moves
        b.twinIo->addLinks(b.io->takeLinks());
        auto *sensor = dynamic_cast<QTempIo *>(b.io);
        if (auto *twinSensor = dynamic_cast<QTempIo *>(b.twinIo))
            twinSensor->adoptRegulationLinks(sensor->takeRegulationLinks());
        QVERIFY(MyOifManagerTestAccess::replaceIo(b.oif, b.io, b.twinIo));
        b.oif.deleteFromScreen(b.used);
        MyOifManagerTestAccess::takeAndFree(b.oif, b.used);
        VERIFY_NO_DANGLING_REFERENCES(b.oif);
        QCOMPARE(kindsNaming(b.oif, b.twinIo), before);
    }

    QStringList problems;
    const QByteArray file = saveOifBytes(b.oif, &problems);
    QVERIFY2(!file.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    MyOifManager back;
    QVERIFY(openOifBytes(back, file));
    VERIFY_NO_DANGLING_REFERENCES(back);
    if (!placing.derived) {
        // the same IO in the same places, no other object where it was
        QBaseModule *twin = back.getModuleBySerial(b.twin->getSerial());
        QVERIFY(twin);
        QCOMPARE(kindsNaming(back, twin->getIo(classScan().samples.at(sample).index)), before);
    }
}

// Every kind of reference the check walks that can name an IO of another
// module is held by one of the users above: a kind added later to the
// check without a user here fails. The kinds come from the reference site,
// which holds every kind the model has.
void TestOifManagerReferences::everyKindOfIoReferenceHasRows()
{
    QSet<QString> ioKinds;
    {
        ReferenceSite site;
        QVERIFY2(site.complete(), qPrintable(site.missing().join(QLatin1Char(' '))));
        for (const MyReferenceCheck::Finding &finding : MyReferenceCheck(site.oif).references()) {
            if (finding.target != MyReferenceCheck::TargetIo)
                continue;
            const auto *io = reinterpret_cast<const QBaseIo *>(finding.address);
            if (!io->getParentModule() || !ownReference(finding, io->getParentModule()))
                ioKinds << finding.kind;
        }
    }
    QSet<QString> held;
    for (const IoSample &sample : classScan().samples)
        for (const User &user : users()) {
            if (!serves(user, sample))
                continue;
            Bench b(sample);
            QVERIFY2(b.missing().isEmpty(), qPrintable(b.missing().join(QLatin1Char(' '))));
            if (!user.place(b, b.io))
                continue;
            for (const QString &kind : kindsNaming(b.oif, b.io))
                held << kind;
        }
    QStringList without = (ioKinds - held).values();
    without.sort();
    QVERIFY2(without.isEmpty(), qPrintable(QStringLiteral("no rows for: ") + without.join(QStringLiteral(", "))));
    // and every kind of the check is one of them or names objects of another kind
    const QStringList names = MyReferenceCheck::kindNames();
    QStringList unknown = (held - QSet<QString>(names.cbegin(), names.cend())).values();
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestOifManagerReferences)
#include "tst_oifmanagerreferences.moc"
