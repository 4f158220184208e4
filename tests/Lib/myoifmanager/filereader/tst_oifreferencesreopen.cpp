// Every kind of reference the reference check walks, held on one site and
// saved untouched: after reopening, each holder names the same object it
// named before, found by what identifies it across a file (a module's serial,
// an IO's module, index and type, an object's place and name, an id), never
// another object in its place and never nothing. The rows are the check's own
// kinds, so a kind added to it needs a holder here before the test passes.
#include <QtTest>

#include <algorithm>

#include "IoObj/qcamio.h"
#include "IoObj/qvarsysobj.h"
#include "ModuleObj/myscreenlayoutset.h"
#include "ModuleObj/qmodbusdevicemodule.h"
#include "globalclass/mystationclass.h"
#include "filereader/myoifbindings.h"
#include "oiffilebytes.h"
#include "referencesite.h"

namespace {

using Target = MyReferenceCheck::Target;

// The reference site under a master, with what it does not hold itself: a
// link's IR code and station, a scene item's station, an SMS output's
// contact and a Modbus device's interface.
struct EveryKindSite {
    MyOifManager oif;
    std::unique_ptr<ReferenceSite> site;

    bool build()
    {
        addMaster(oif);
        site.reset(new ReferenceSite(&oif));
        ReferenceSite &s = *site;
        if (!s.complete() || !s.nameCodesStationAndContact())
            return false;
        if (!s.add(QBaseModuleDefs::TypeOvoxal01, 0x006A0D) || !s.add(QBaseModuleDefs::TypeModbusDevice, 0x6A0D01))
            return false;
        MyOifBindings::bindModbusDeviceModules(oif);

        // A link shows a camera only with the start-camera order to a
        // screen's video IO, as the link dialog makes one; a camera's record
        // with no name reads as no camera.
        s.camera->setName(QStringLiteral("Gate"));
        for (QBaseLink *link : s.push->getLinkList())
            if (link->getParamType() == PcParamLinkCamera)
                link->setParamLink(nullptr);
        QBaseIo *video = s.screen->getIoOfKind(QBaseIoDefs::TypeVideoIo, 0);
        QBaseLink *cameraLink = video ? s.link(s.push, oif.CreateNewLinkItem(s.push, video)) : nullptr;
        if (!cameraLink)
            return false;
        cameraLink->setAction(QBaseLinkDefs::CmdStartCamera);
        auto *shown = new QParamLinkCamera;
        shown->setCamera(s.camera);
        cameraLink->setParamLink(shown);
        // the scene's acts go with its group's IOs, one each
        while (s.scene->getNumberOfSceneItem() > s.group->getIoList().size())
            s.scene->removeSceneItem(s.scene->getNumberOfSceneItem() - 1);
        oif.setModified(false);
        return true;
    }
};

QString named(const char *what, int position, const QString &name)
{
    return QStringLiteral("%1 %2 \"%3\"").arg(QLatin1String(what)).arg(position).arg(name);
}

template <typename T>
void addEach(QHash<const void *, QString> &into, const char *what, const QList<T *> &objects)
{
    for (int i = 0; i < objects.size(); ++i)
        into.insert(objects.at(i), named(what, i, objects.at(i)->getName()));
}

// What identifies each object of the installation across a save and an
// open, by what a reference to it holds: an address, or an id for stations,
// station groups and IR codes named by id.
struct Identities {
    QHash<const void *, QString> byTarget[MyReferenceCheck::TargetCount];

    explicit Identities(MyOifManager &oif)
    {
        for (QBaseModule *module : oif.getModuleList()) {
            const QString serial = QString::number(module->getSerial(), 16);
            byTarget[MyReferenceCheck::TargetModule].insert(module, QStringLiteral("module %1").arg(serial));
            for (int i = 0; i < module->getIoCount(); ++i) {
                QBaseIo *io = module->getIoAt(i);
                if (!io)
                    continue;
                byTarget[MyReferenceCheck::TargetIo].insert(
                    io, QStringLiteral("module %1 IO %2 type %3").arg(serial).arg(io->getIoIndex()).arg(int(io->getTypeIo())));
                if (auto *camera = dynamic_cast<QCamIo *>(io))
                    byTarget[MyReferenceCheck::TargetCamera].insert(camera->getCameraObj(),
                                                                    QStringLiteral("camera of module %1").arg(serial));
            }
            if (auto *gsm = dynamic_cast<QGsmModule *>(module))
                for (int c = 0; c < gsm->getContactCount(); ++c)
                    byTarget[MyReferenceCheck::TargetContact].insert(
                        gsm->getContact(c), QStringLiteral("contact %1 of module %2").arg(gsm->getContact(c)->phoneNumber, serial));
        }
        QHash<const void *, QString> &ios = byTarget[MyReferenceCheck::TargetIo];
        addEach(ios, "variable", oif.getVariableList());
        addEach(ios, "system variable", oif.getVarSysList());
        addEach(byTarget[MyReferenceCheck::TargetMemo], "memo", oif.getMemoList());
        addEach(byTarget[MyReferenceCheck::TargetGroup], "scene group", oif.getAmbGroupList());
        for (QAmbGroupObj *group : oif.getAmbGroupList())
            for (int i = 0; i < group->getSceneList().size(); ++i)
                byTarget[MyReferenceCheck::TargetScene].insert(
                    group->getSceneList().at(i),
                    named("scene", i, group->getSceneList().at(i)->getName()) + QStringLiteral(" of ") + group->getName());
        addEach(byTarget[MyReferenceCheck::TargetZone], "zone", oif.getZoneList());
        addEach(byTarget[MyReferenceCheck::TargetClock], "clock", oif.getHorlObjList());
        addEach(byTarget[MyReferenceCheck::TargetPeriodic], "periodic event", oif.getPeriodicList());
        addEach(byTarget[MyReferenceCheck::TargetCamera], "camera", oif.getCameraList());
        addEach(byTarget[MyReferenceCheck::TargetNotification], "notification", oif.getNotificationList());
        addRooms(QStringLiteral("house layout"), oif.getHouseLayout());
        for (QBaseModule *module : oif.getModuleList())
            if (auto *set = dynamic_cast<MyScreenLayoutSet *>(module))
                addRooms(QStringLiteral("layout of module %1").arg(module->getSerial(), 0, 16), *set->getHouseLayout());
        const MyGlobalData *data = oif.getGlobalData();
        for (const MyCodeIrClass &code : data->getIrCodeList()) {
            const QString id = QStringLiteral("IR code %1").arg(code.getId());
            byTarget[MyReferenceCheck::TargetIrCode].insert(&code, id);
            byTarget[MyReferenceCheck::TargetIrCodeId].insert(byId(code.getId()), id);
        }
        for (int i = 0; i < data->getNumberOfItem(MyGlobalData::TableStation); ++i) {
            MyStationClass station;
            if (data->getStationByIndex(station, i))
                byTarget[MyReferenceCheck::TargetStation].insert(
                    byId(data->getStationIdByIndex(i)), named("station", i, station.getDisplayText()));
        }
        for (int i = 0; i < data->getNumberOfItem(MyGlobalData::TableStationGroup); ++i) {
            sStationGroup group;
            if (data->getStationGroupByIndex(group, i))
                byTarget[MyReferenceCheck::TargetStationGroup].insert(byId(group.id), named("station group", i, group.name));
        }
    }

    static const void *byId(int id) { return reinterpret_cast<const void *>(quintptr(id)); }

    void addRooms(const QString &layout, const MyHouseLayout &house)
    {
        for (MyRoomObject *room : house.getAllRooms())
            byTarget[MyReferenceCheck::TargetRoom].insert(room, QStringLiteral("room \"%1\" of %2").arg(room->getName(), layout));
    }

    QString of(const MyReferenceCheck::Finding &f) const
    {
        const QString found = byTarget[f.target].value(reinterpret_cast<const void *>(f.address));
        return found.isEmpty() ? QStringLiteral("a %1 not in the installation").arg(MyReferenceCheck::targetName(f.target))
                               : found;
    }
};

// Every reference of the kind, as its holder and what it names, sorted.
QStringList namedByKind(MyOifManager &oif, const QString &kind)
{
    const Identities identities(oif);
    QStringList named;
    for (const MyReferenceCheck::Finding &f : MyReferenceCheck(oif).references())
        if (f.kind == kind)
            named << f.holder + QStringLiteral(" -> ") + identities.of(f);
    std::sort(named.begin(), named.end());
    return named;
}

} // namespace

class TestOifReferencesReopen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }

    void holdersNameTheSameObjectAfterReopen_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : MyReferenceCheck::kindNames())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void holdersNameTheSameObjectAfterReopen()
    {
        QFETCH(QString, kind);
        EveryKindSite site;
        QVERIFY2(site.build(), qPrintable(site.site ? site.site->missing().join(QLatin1Char(' ')) : QString()));
        QVERIFY2(!namedByKind(site.oif, kind).isEmpty(),
                 qPrintable(QStringLiteral("the site holds no reference of the kind \"%1\"").arg(kind)));
        QStringList problems;
        const QByteArray file = saveOifBytes(site.oif, &problems);
        QVERIFY2(!file.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // as the save left it, the modules' records numbered; the default
        // layout and sensor page follow the objects, as an open makes them
        site.oif.createDefaultScreenLayout();
        const QStringList before = namedByKind(site.oif, kind);
        MyOifManager back;
        QVERIFY(openOifBytes(back, file));
        const QStringList after = namedByKind(back, kind);
        QStringList lost, gained;
        for (const QString &line : before)
            if (!after.contains(line))
                lost << line;
        for (const QString &line : after)
            if (!before.contains(line))
                gained << line;
        QVERIFY2(lost.isEmpty() && gained.isEmpty(),
                 qPrintable(QStringLiteral("before the save only:\n%1\nafter the reopen only:\n%2")
                                .arg(lost.join(QLatin1Char('\n')), gained.join(QLatin1Char('\n')))));
        QCOMPARE(after, before);
    }
};

QTEST_GUILESS_MAIN(TestOifReferencesReopen)
#include "tst_oifreferencesreopen.moc"
