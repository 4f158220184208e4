// Whole installation files through MyOifFileReader::openOif. A file that
// opens is saved, opened again and saved again: the second open must work
// and both saves must give the same bytes. The seeds are small installations
// with records in most tables (modules, IOs, links, conditions, rooms,
// memos, zones, scenes, stations, clocks, periodic events, cameras, one on
// the port its record cannot keep), kept
// small so that each input costs little more than its own records, and one
// whose floor name fills its house record to the end, as another writer may
// leave it, beside a touch screen that shows the default display, and an
// RGBW dimmer whose record names a parameter table it has none in, and a
// file of an older format without QtData whose last line has no line end.
// Every installation opened is checked for references to objects it does
// not hold.
#include "fuzzsupport.h"

#include <QBuffer>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ParamObj/myparamglobal.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"
#include "filereader/qov2_tablemanager.h"
#include "globalclass/mycardaccessitem.h"
#include "globalclass/mywebradioitem.h"
#include "myglobaldata.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "myreferencecheck.h"
#include "ovbytes.h"

using namespace FuzzSupport;

namespace {

bool open(MyOifManager &oif, const QByteArray &bytes, bool removeUnknown)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    MyOifFileReader reader(&oif);
    return reader.openOif(buffer, QStringLiteral("fuzz.oif"), removeUnknown);
}

QByteArray save(MyOifManager &oif)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyOifFileReader reader(&oif);
    if (!reader.saveOifToDisk(buffer, QStringLiteral("fuzz.oif"), false, true, true))
        return QByteArray();
    return buffer.data();
}

// An opened file never leaves a reference to an object the installation
// does not hold: saving it would read freed memory or write a wrong target.
void checkReferences(MyOifManager &oif, const char *what)
{
    const QList<MyReferenceCheck::Finding> found = MyReferenceCheck(oif).run();
    if (!found.isEmpty())
        fail(what, MyReferenceCheck::describe(found).toUtf8());
}

void file(const QByteArray &bytes, bool removeUnknown)
{
    MyOifManager first;
    if (!open(first, bytes, removeUnknown))
        return;
    checkReferences(first, "an opened file holds a dangling reference");
    const QByteArray once = save(first);
    if (once.isEmpty())
        return;
    MyOifManager second;
    if (!open(second, once, false))
        fail("a saved file does not open");
    checkReferences(second, "a saved file opens with a dangling reference");
    const QByteArray twice = save(second);
    if (twice != once)
        fail("a saved file does not save the same", once, twice);
}

void keepUnknown(const QByteArray &bytes) { file(bytes, false); }
void dropUnknown(const QByteArray &bytes) { file(bytes, true); }

const QList<Reader> kReaders = {&keepUnknown, &dropUnknown};

QBaseIo *firstIo(MyOifManager &oif, QBaseIoDefs::TypeIo type, int skip = 0)
{
    for (QBaseModule *module : oif.getModuleList()) {
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIo(k);
            if (io && io->getTypeIo() == type && skip-- == 0)
                return io;
        }
    }
    return nullptr;
}

// The first module kinds that carry each of these IO kinds, one module each:
// a small installation with a record in most tables.
void addModules(MyOifManager &oif, const QList<QBaseIoDefs::TypeIo> &kinds)
{
    quint32 number = 1;
    for (QBaseIoDefs::TypeIo kind : kinds) {
        if (firstIo(oif, kind))
            continue;
        for (int code = 1; code < 256; ++code) {
            const auto type = QBaseModuleDefs::ModuleType(code);
            if (!QModuleClassTable::hasModuleClass(type) || !oif.CreateModuleItem(type, number, QVersionNumber(3)))
                continue;
            QBaseModule *module = oif.getModuleList().last();
            if (firstIo(oif, kind)) {
                module->setName(QStringLiteral("Module %1").arg(number++));
                break;
            }
            MyOifChanges(oif).removeModule(module);   // made just now, named by nothing
        }
    }
}

QByteArray seedModulesAndLinks()
{
    MyOifManager oif;
    addModules(oif, {QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeDimIo, QBaseIoDefs::TypeTorIo});
    QBaseIo *push = firstIo(oif, QBaseIoDefs::TypeInputIo);
    QBaseIo *dim = firstIo(oif, QBaseIoDefs::TypeDimIo);
    QBaseIo *tor = firstIo(oif, QBaseIoDefs::TypeTorIo);
    auto *variable = QBaseIo::make<QVarObj>();
    variable->setName(QStringLiteral("Night"));
    oif.appendVariable(variable);
    if (push && dim && tor) {
        push->setName(QStringLiteral("Push"));
        if (QBaseLink *link = oif.CreateNewLinkItem(push, dim)) {
            link->setDelay(30);
            MyCondition onIo(tor);
            onIo.setConditionAction(MyCondition::EnumConditionAction(1));
            link->addCondition(onIo);
            MyCondition onVariable(variable);
            onVariable.setConditionAction(MyCondition::EnumConditionAction(2));
            link->addCondition(onVariable);
            push->addLink(link, false);
        }
        if (QBaseLink *link = oif.CreateNewLinkItem(push, variable))
            push->addLink(link, false);
    }
    return save(oif);
}

QByteArray seedHouseAndGroups()
{
    MyOifManager oif;
    addModules(oif, {QBaseIoDefs::TypeDimIo, QBaseIoDefs::TypeTempIo});
    oif.setHouseName(QStringLiteral("Villa"));
    MyHouseLayout &house = oif.getHouseLayout();
    MyRoomObject *ground = house.addnewFloor(QStringLiteral("Ground"));
    MyRoomObject *kitchen = ground ? house.addnewRoom(QStringLiteral("Kitchen"), ground->getId()) : nullptr;
    QBaseIo *dim = firstIo(oif, QBaseIoDefs::TypeDimIo);
    QBaseIo *sensor = firstIo(oif, QBaseIoDefs::TypeTempIo);
    if (dim && kitchen)
        dim->setRoom(kitchen);
    QMemoObj *memo = oif.addMemo(QMemoObj::MemoMixed);
    memo->setName(QStringLiteral("All lights"));
    if (dim)
        memo->addIo(dim);
    if (sensor) {
        QZoneObj *zone = oif.addZone();
        zone->setName(QStringLiteral("Ground floor"));
        zone->addTempIo(sensor);
    }
    auto *group = new QAmbGroupObj();
    group->setName(QStringLiteral("Evening"));
    oif.appendAmbGroup(group);
    if (dim)
        group->addIo(dim);
    group->addNewScene()->setName(QStringLiteral("Cosy"));
    MyGlobalData *global = oif.getGlobalData();
    const int jazz = global->addStation(QStringLiteral("Jazz"), 101.5);
    global->addStationToGroup(global->addStationGroup(QStringLiteral("Music")), jazz);
    return save(oif);
}

QByteArray seedTimeObjects()
{
    MyOifManager oif;
    addModules(oif, {QBaseIoDefs::TypeTorIo});
    auto *clock = new QHorlObj(5);
    clock->setName(QStringLiteral("Morning"));
    clock->setTime(QTime(7, 15));
    clock->setDaysOfWeek(0x1F);
    oif.appendClock(clock);
    if (QBaseIo *tor = firstIo(oif, QBaseIoDefs::TypeTorIo)) {
        if (QBaseLink *link = oif.CreateNewLinkItem(clock, tor))
            clock->addLink(link, false);
    }
    auto *periodic = new QPeriodicObj();
    periodic->setName(QStringLiteral("Every hour"));
    periodic->setPeriod(3600);
    oif.appendPeriodic(periodic);
    auto *camera = new QCameraObj();
    camera->setName(QStringLiteral("Garden"));
    camera->setVideoType(QCameraObj::VideoIpCamera);
    camera->setUrl(QUrl(QStringLiteral("http://192.0.2.10:8080/video.cgi")));
    oif.appendCamera(camera);
    // the highest port, which the camera's record cannot keep: its own
    // parameters in the QtData section keep it
    auto *highest = new QCameraObj();
    highest->setName(QStringLiteral("Gate"));
    highest->setUrl(QUrl(QStringLiteral("rtsp://192.0.2.11:65535/stream")));
    oif.appendCamera(highest);
    return save(oif);
}

QByteArray seedInstallation()
{
    MyOifManager oif;
    oif.getParamGlobal()->setCodePage(1250);
    oif.getParamGlobal()->setCloudMode(1);
    QSharedPointer<MyCardAccessItem> card(new MyCardAccessItem());
    card->setUuid(QByteArray::fromHex("0102030405"));
    card->setName(QStringLiteral("Badge"));
    oif.addCardAccessItem(card->getFullUuid(), card);
    QExplicitlySharedDataPointer<MyWebradioItem> radio(new MyWebradioItem());
    radio->setName(QStringLiteral("Jazz"));
    oif.getGlobalData()->addWebradio(radio);
    return save(oif);
}

// A floor name that another writer let fill the house record's 64 bytes, in
// an installation whose touch screen shows the default display: the house
// record is written back with 63 bytes of it, the display's record with all
// 64, and the file read again must give the name whole, as the first read did.
QByteArray seedWholeFloorName()
{
    MyOifManager oif;
    if (QModuleClassTable::hasModuleClass(QBaseModuleDefs::TypeOkvo02))
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkvo02, 1, QVersionNumber(3));
    MyHouseLayout &house = oif.getHouseLayout();
    const QString name(OvTextFields::kNameChars, QLatin1Char('f'));
    if (MyRoomObject *floor = house.addnewFloor(name))
        house.addnewRoom(QStringLiteral("Kitchen"), floor->getId());
    // the floor record's line: its bytes in hexadecimal, then its name
    QList<QByteArray> lines = save(oif).split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith(name.toLatin1() + '\r')) {
            line.insert(line.size() - 1, 'f');
            break;
        }
    }
    return lines.join('\n');
}

// An RGBW dimmer, which keeps its mode in its own record, whose record names
// a parameter table instead, as another writer or a hand edit may leave it:
// the first save must already write the module the next open reads.
QByteArray seedInlineModuleNamingATable()
{
    MyOifManager oif;
    const quint32 serial = (quint32(QBaseModuleDefs::TypeOvezk01) << 24) | 1;
    if (!oif.CreateModuleItem(QBaseModuleDefs::TypeOvezk01, serial, QVersionNumber(3)))
        return QByteArray();
    const QByteArray saved = save(oif);
    MyOifManager scratch;
    QBuffer buffer;
    buffer.setData(saved);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    MyOifFileReader reader(&scratch);
    if (!reader.openOif(buffer, QStringLiteral("fuzz.oif"), false))
        return saved;
    const qOV2_TableManager &tables = reader.getTables();
    for (int i = 0; i < tables.GetTableCount(OvTableModules); ++i) {
        const QByteArray *record = tables.getItemInOif(OvTableModules, quint16(i));
        if (!record || record->size() < 19 || quint8(record->at(0)) == 0
            || OvBytes::getLe32(*record, 4) != serial)
            continue;
        QByteArray other = *record;
        OvBytes::putU8(other, 16, 13);
        OvBytes::putLe16(other, 17, 0);
        QByteArray file = saved;
        return file.replace(MyOifFileReader::recordLine(OvTableModules, *record),
                            MyOifFileReader::recordLine(OvTableModules, other));
    }
    return saved;
}

// A file of an older format without QtData, as earlier releases wrote it,
// whose last table line has lost its line end.
QByteArray seedOlderFileWithoutQtData()
{
    QByteArray file = seedModulesAndLinks();
    const int qtData = file.indexOf("\r\nQtData\r\n");
    if (qtData < 0)
        return file;
    file.truncate(qtData);
    return file.replace("  36 (Version 42.9.0)", "  30 (Version 41.2.0)");
}

QList<QByteArray> seeds()
{
    MyOifManager empty;
    return {choice(0, save(empty)), choice(0, seedInstallation()), choice(1, seedInstallation()),
            choice(0, seedModulesAndLinks()), choice(0, seedHouseAndGroups()), choice(0, seedTimeObjects()),
            choice(0, seedWholeFloorName()), choice(0, seedInlineModuleNamingATable()),
            choice(0, seedOlderFileWithoutQtData())};
}

void test(const uint8_t *data, size_t size) { dispatch(kReaders, data, size); }

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
