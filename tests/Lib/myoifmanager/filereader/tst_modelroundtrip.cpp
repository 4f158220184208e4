// Every value an installer or a scan sets comes back from the file. The
// installation holds every kind of object (the generator of the file round
// trip, with the objects a scan adds beside it); each row sets one field of
// one object to a value other than its default, through the setter a dialog
// or a scan calls, and reads it back through its getter once the
// installation is saved and reopened into a fresh one. A new field is a new
// row.
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

#include "oiffilebytes.h"
#include "tst_oifroundtrip_generator.h"

#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/myhorlastroobj.h"
#include "IoObj/myxwio.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qtempio.h"
#include "LinkObj/mybaselinktemperature.h"
#include "LinkObj/mylinkiodaliio.h"
#include "LinkObj/qregulationlink.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/mysceneitemdata.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qhozmodule.h"
#include "ModuleObj/qintdalimodule.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/qdmxmodule.h"
#include "globalclass/mytempprofileitem.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ModuleObj/qwyzjomodule.h"
#include "ModuleObj/qzw232_01module.h"
#include "ModuleObj/myethmodule.h"
#include "ModuleObj/mybasemodbusmodule.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/mybasejywmodule.h"
#include "ModuleObj/myokvo05module.h"
#include "ParamObj/myparamojyw.h"
#include "ParamObj/myparamokvong.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qokvo02module.h"
#include "IoObj/mybasemodbusio.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qiremitio.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparambacklighthoviz.h"
#include "ParamObj/qparamhovizout.h"
#include "ParamObj/qparamokvo.h"
#include "globalclass/mycodeirclass.h"
#include "ParamObj/qparamdimmer.h"
#include "ParamObj/qparamgsm.h"
#include "ParamObj/qparamhoz.h"
#include "ParamObj/qparamrsbus.h"
#include "ParamObj/qparamsensor.h"
#include "ParamObj/qparamwyzjo.h"
#include "filereader/myoiffilereader.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "oiftestaccess.h"
#include "myoifchanges.h"

namespace {

using T = QBaseModuleDefs::ModuleType;

// --- the objects the rows reach, found the same way in both installations

// The last module of the type, or the one `back` before it: the ones the
// fixture adds after the generator.
QBaseModule *lastOfType(MyOifManager &oif, T type, int back = 0)
{
    // Walks from the end, and the countdown runs only on a module of the right type because the
    // type is compared first. With back = 1 the last match lowers it to 0 and the match before it
    // is returned. Too few matches give null.
    const QList<QBaseModule *> &modules = oif.getModuleList();
    for (auto it = modules.crbegin(); it != modules.crend(); ++it)
        if ((*it)->getModuleType() == type && back-- == 0)
            return *it;
    return nullptr;
}

template <typename Class>
Class *moduleOfType(MyOifManager &oif, T type)
{
    // The cast gives null both when no module of the type exists and when it is of another class,
    // so callers need one test for the two cases.
    return dynamic_cast<Class *>(lastOfType(oif, type));
}

template <typename Class>
Class *ioOf(MyOifManager &oif, T type, int index)
{
    // Null stands for a missing module, a missing IO or an IO of another class. The rows turn it
    // into a failure that names the object.
    QBaseModule *module = lastOfType(oif, type);
    return module ? dynamic_cast<Class *>(module->getIo(index)) : nullptr;
}

// Given to the variable in build(). One row renames that variable, so the lookup below goes by its
// place in the list and not by this name.
const QString kLoopVariable = QStringLiteral("Counter");

// the fixture's, made after the generator's
QVarObj *valueVariable(MyOifManager &oif)
{
    // Relies on build() appending the value variable after the generator's own. Anything that
    // appends another variable later would make these rows work on the wrong object.
    const QList<QVarObj *> &variables = oif.getVariableList();
    return variables.isEmpty() ? nullptr : variables.last();
}

// The numbers are module types, cast to the enum. build() adds one module of each of these after
// the generator has run, and lastOfType then finds that one.
MyXwIo *driver(MyOifManager &oif, int index) { return ioOf<MyXwIo>(oif, T(90), index); }
QDaliIo *daliOutput(MyOifManager &oif, int index) { return ioOf<QDaliIo>(oif, T(63), index); }
QBaseIo *modbusIo(MyOifManager &oif, int index) { return ioOf<QBaseIo>(oif, T(241), index); }

// The parameter block belongs to the module, so the pointer is fetched anew for each use and is
// not kept from one installation to the next.
QParamHoz *doorStation(MyOifManager &oif)
{
    auto *module = moduleOfType<QHoz01Module>(oif, T(58));
    return module ? module->getParamHoz() : nullptr;
}

QParamGsm *gsm(MyOifManager &oif)
{
    auto *module = moduleOfType<QGsmModule>(oif, T(20));
    return module ? module->getParamGsm() : nullptr;
}

QParamWyzjo *shutter(MyOifManager &oif)
{
    auto *module = moduleOfType<QWyzjoModule>(oif, T(30));
    return module ? module->getParamWyzjo() : nullptr;
}

// The motion detector's link to the first DALI output.
MyLinkIoDaliIo *motionToDali(MyOifManager &oif)
{
    // The link must be of the right class and also lead to output 0, since a detector may have
    // other links. The output is looked up once, in the same installation as the links, which
    // makes comparing pointers valid.
    QDaliIo *output = daliOutput(oif, 0);
    for (QBaseModule *module : oif.getModuleList()) {
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIo(k);
            // getIo is tested for null here and in the other searches, so a module may have an
            // index that holds no IO.
            if (!io || io->getTypeIo() != QBaseIoDefs::TypeRuzIo)
                continue;
            for (int l = 0; l < io->getNumberOfLink(); ++l)
                if (auto *link = dynamic_cast<MyLinkIoDaliIo *>(io->getLink(l)))
                    if (link->getOutputIo() == output)
                        return link;
        }
    }
    return nullptr;
}

// The first IO of the type, in module and IO order.
QBaseIo *firstIoOfType(MyOifManager &oif, QBaseIoDefs::TypeIo type)
{
    // The order of modules and IOs decides which object is meant. The lookup is repeated in the
    // reopened installation, so a row also depends on the file keeping that order.
    for (QBaseModule *module : oif.getModuleList())
        for (int k = 0; k < module->getIoCount(); ++k)
            if (QBaseIo *io = module->getIo(k); io && io->getTypeIo() == type)
                return io;
    return nullptr;
}

// The first link of the first push-button input that has one.
QBaseLink *pushButtonLink(MyOifManager &oif)
{
    // Inputs without links are passed over, so the link found need not belong to the first input
    // of the installation.
    for (QBaseModule *module : oif.getModuleList())
        for (int k = 0; k < module->getIoCount(); ++k)
            if (QBaseIo *io = module->getIo(k); io && io->getTypeIo() == QBaseIoDefs::TypeInputIo)
                if (io->getNumberOfLink() > 0)
                    return io->getLink(0);
    return nullptr;
}

// The first link of the class, over every IO's links in module and IO order.
template <typename Link>
Link *firstLinkOf(MyOifManager &oif)
{
    // The class is tested with a cast on each link, which lets one search serve the links that
    // have parameters of their own, such as those to a temperature zone.
    for (QBaseModule *module : oif.getModuleList())
        for (int k = 0; k < module->getIoCount(); ++k)
            if (QBaseIo *io = module->getIo(k))
                for (int l = 0; l < io->getNumberOfLink(); ++l)
                    if (auto *link = dynamic_cast<Link *>(io->getLink(l)))
                        return link;
    return nullptr;
}

// The first regulation link of the first sensor that has one.
QRegulationLink *regulation(MyOifManager &oif)
{
    // Regulation links are kept in a list of the sensor apart from its ordinary links, hence a
    // search of its own. Sensors with an empty list are skipped, which makes first() valid.
    for (QBaseModule *module : oif.getModuleList())
        for (int k = 0; k < module->getIoCount(); ++k)
            if (auto *sensor = dynamic_cast<QTempIo *>(module->getIo(k)))
                if (sensor->getNumberOfRegulationLink() > 0)
                    return sensor->getRegulationLinkList().first();
    return nullptr;
}

template <typename Object>
Object *first(const QList<Object *> &list)
{
    return list.isEmpty() ? nullptr : list.first();
}

// Both conditions are needed: the list also holds entries of other kinds and clocks of the system,
// and those are not what the clock rows set.
QHorlObj *plainClock(MyOifManager &oif)
{
    for (QHorlObj *clock : oif.getHorlObjList())
        if (clock->getOvTable() == QHorlObj::KindClock && !clock->isSystemClock())
            return clock;
    return nullptr;
}


// --- the kinds a screen, a scan or a learning adds

// A touch screen of the older kind with layouts of its own, made once: a
// floor, a room of it holding the screen's first IO, the fixture's value
// variable, a group, a scene and a zone; its sensor page the first
// temperature sensor, its clock page a clock.
QOkvo02Module *screenWithOwnLayout(MyOifManager &oif, T type)
{
    // Safe to call repeatedly in the sense that the layout is made once: after that the screen no
    // longer uses the default and is returned as it is. In a reopened installation the layout read
    // from the file is therefore the one checked. Were it lost, a new one named Top and Study
    // would be made, which differs from the values the rows expect.
    auto *screen = dynamic_cast<QOkvo02Module *>(lastOfType(oif, type));
    if (!screen || !screen->isUseDefaultLayout())
        return screen;
    screen->setUseDefaultLayout(false);
    MyHouseLayout *house = screen->getHouseLayout();
    // Emptied first so that the floor made next is floor 0 and its room the first one, which is
    // where ownRoom and the rows look.
    house->clear();
    MyRoomObject *floor = house->addnewFloor(QStringLiteral("Top"));
    MyRoomObject *room = house->addnewRoom(QStringLiteral("Study"), floor->getId());
    house->addRoomObjects();
    // The five objects cover the kinds that placeOf can name one by one: IO, variable, group,
    // scene and zone. The last three are fetched with value(0), which gives null instead of
    // failing on an empty list.
    house->addObject(screen->getIo(0), room->getId());
    house->addObject(valueVariable(oif), room->getId());
    house->addObject(oif.getMemoList().value(0), room->getId());
    house->addObject(oif.getAllAmbScenes().value(0), room->getId());
    house->addObject(oif.getZoneList().value(0), room->getId());
    screen->setSensorLayout({new MyAbstractObject(firstIoOfType(oif, QBaseIoDefs::TypeTempIo))});
    screen->setClockLayout({plainClock(oif)});
    return screen;
}

MyHouseLayout *ownLayout(MyOifManager &oif, T type)
{
    // Goes through the making of the layout, so whichever row runs first creates it and the later
    // ones find it.
    QOkvo02Module *screen = screenWithOwnLayout(oif, type);
    return screen ? screen->getHouseLayout() : nullptr;
}

MyRoomObject *ownRoom(MyHouseLayout &house)
{
    // No floor or no room ends in null. Room ids come from the layout and are not assumed to start
    // at a given number.
    const MyRoomObject *floor = house.getFloor(0);
    const QList<int> rooms = floor ? house.getRoomIdsOfFloor(floor->getId()) : QList<int>();
    return rooms.isEmpty() ? nullptr : house.getRoomById(rooms.first());
}

// A placed object by its kind and its place in the installation, which
// names nothing another row changes.
QString placeOf(MyOifManager &oif, const MyAbstractObject &object)
{
    // Pointers differ between the installation built and the one reopened, and names are changed
    // by other rows, so the text uses indexes, for example "IO 0 of module 12". An object missing
    // from its list would read as -1.
    switch (object.getType()) {
    case MyAbstractObject::KindIo: {
        const QBaseIo *io = object.getIo();
        return QStringLiteral("IO %1 of module %2")
            .arg(io->getParentModule()->getIoTypeIndex(io))
            .arg(oif.getModuleList().indexOf(io->getParentModule()));
    }
    case MyAbstractObject::KindVariable:
        return QStringLiteral("variable %1").arg(oif.getVariableList().indexOf(object.getVariable()));
    // Both kinds of group give the same text, so the comparison covers which group is placed and
    // not which of the two kinds it is placed as.
    case MyAbstractObject::KindMemo:
    case MyAbstractObject::KindFollowerMemo:
        return QStringLiteral("group %1").arg(oif.getMemoList().indexOf(object.getMemo()));
    case MyAbstractObject::KindScene:
        return QStringLiteral("scene %1").arg(oif.getAllAmbScenes().indexOf(object.getScene()));
    case MyAbstractObject::KindZone:
        return QStringLiteral("zone %1").arg(oif.getZoneList().indexOf(object.getZone()));
    default:
        return QStringLiteral("kind %1").arg(object.getType());
    }
}

// What the screen's room, sensor page and clock page hold.
QString ownPages(MyOifManager &oif, T type)
{
    // Looks the screen up directly and does not call screenWithOwnLayout, which would make a
    // missing layout anew and hide its loss. A screen back on the default is reported as such.
    auto *screen = dynamic_cast<QOkvo02Module *>(lastOfType(oif, type));
    if (!screen || screen->isUseDefaultLayout())
        return QStringLiteral("the installation's layout");
    MyHouseLayout &house = *screen->getHouseLayout();
    const MyRoomObject *room = ownRoom(house);
    QStringList room_, sensors, clocks;
    // The objects are listed in the order the layout holds them, so a changed order counts as a
    // difference just as a missing object does. Without a room the list stays empty.
    for (int i = 0; room && i < house.getNumberOfObjects(); ++i)
        if (house.getObjectRoomId(i) == room->getId() && house.getObject(i))
            room_ << placeOf(oif, *house.getObject(i));
    for (const MyAbstractObject *sensor : screen->getSensorLayout())
        sensors << placeOf(oif, *sensor);
    for (QHorlObj *clock : screen->getClockLayout())
        clocks << QStringLiteral("clock %1").arg(oif.getHorlObjList().indexOf(clock));
    // The three texts go in with one call, which replaces the markers in a single pass; a percent
    // sign inside one of them is not taken for a marker.
    return QStringLiteral("room: %1; sensors: %2; clocks: %3")
        .arg(room_.join(QStringLiteral(", ")), sensors.join(QStringLiteral(", ")), clocks.join(QStringLiteral(", ")));
}

QHovizOutIo *tile(MyOifManager &oif, T type, int index)
{
    // The index counts tiles and not IOs. If the tiles were the IOs at 4 and 5, index 1 would give
    // the IO at 5. The counter moves on only after the cast has succeeded, so other IOs do not
    // count.
    QBaseModule *module = lastOfType(oif, type);
    for (int k = 0, n = 0; module && k < module->getIoCount(); ++k)
        if (auto *out = dynamic_cast<QHovizOutIo *>(module->getIo(k)); out && n++ == index)
            return out;
    return nullptr;
}

// The first register of the first Lua item of the Modbus relay at index 2.
MyBaseModbusIo *modbusRegisters(MyOifManager &oif) { return dynamic_cast<MyBaseModbusIo *>(modbusIo(oif, 2)); }

MyModbusRegItem firstRegister(const MyBaseModbusIo &io)
{
    // An IO without register kinds or registers yields a default-constructed item, so a lost
    // register shows up as a wrong value in the row's message and does not crash the test.
    const QList<MyBaseModbusIo::Kind> kinds = io.getRegisterTypes();
    const QList<MyModbusRegItem> regs = kinds.isEmpty() ? QList<MyModbusRegItem>() : io.getModbusRegs(kinds.first());
    return regs.value(0);
}

// Changes a register that sits three levels down, in a list inside an item inside the Lua item.
// The local variables are copies, so each level has to be put back into the one above it, from the
// inside out; leaving out one step would lose the change.
void changeFirstRegister(MyBaseModbusIo &io, const std::function<void(MyModbusRegItem &)> &change)
{
    // Without a register kind nothing is changed. The row then fails on its first check, which is
    // made before the installation is saved.
    const QList<MyBaseModbusIo::Kind> kinds = io.getRegisterTypes();
    if (kinds.isEmpty())
        return;
    MyLuaModbusItem item = io.getLuaModbusItem(kinds.first());
    MyModbusOvItem registers = item.getModbusOvItem();
    QList<MyModbusRegItem> regs = registers.getModbusRegs();
    // A kind without registers gets one, so that the reference to the first is valid.
    if (regs.isEmpty())
        regs << MyModbusRegItem();
    change(regs.first());
    registers.setModbusRegs(regs);
    item.setModbusOvItem(registers);
    io.setLuaModbusItem(item);
}


// The network settings of a module that keeps them, read and written whole
// as its dialog does.
struct NetworkOwner {
    // The three members are functions because the classes keep their settings in different ways.
    // The get function returns a copy, which the rows change and hand back whole through set.
    QString name;
    std::function<QBaseModule *(MyOifManager &)> locate;
    std::function<MyEthCfg(const QBaseModule &)> get;
    std::function<void(QBaseModule &, const MyEthCfg &)> set;
};

// A module type that keeps such settings joins the test by an entry here, and the five network
// rows are then made for it too. The casts are to references and throw on a wrong class, while a
// missing module is caught earlier by locate returning null.
QList<NetworkOwner> networkOwners()
{
    const auto jyw = [](const QBaseModule &m) { return dynamic_cast<const MyBaseJywModule &>(m).getParam()->getEthCfg(); };
    const auto huv = [](const QBaseModule &m) {
        // The parameter getter is used here on an object that is not const, so the const is cast
        // away. The settings are read and not changed.
        return const_cast<MyBaseHuvNgModule &>(dynamic_cast<const MyBaseHuvNgModule &>(m)).getParam().getEthCfg();
    };
    const auto okvo = [](const QBaseModule &m) { return dynamic_cast<const MyOkvo05Module &>(m).getParam().getEthCfg(); };
    return {
        {"network gateway", [](MyOifManager &oif) { return lastOfType(oif, T::TypeOjyw01); }, jyw,
         [](QBaseModule &m, const MyEthCfg &c) { dynamic_cast<MyBaseJywModule &>(m).getParam()->setEthCfg(c); }},
        {"master", [](MyOifManager &oif) { return lastOfType(oif, T::TypeOhuv02); }, huv,
         [](QBaseModule &m, const MyEthCfg &c) { dynamic_cast<MyBaseHuvNgModule &>(m).getParam().setEthCfg(c); }},
        {"newer touch screen", [](MyOifManager &oif) { return lastOfType(oif, T::TypeOkvo05); }, okvo,
         [](QBaseModule &m, const MyEthCfg &c) {
             auto &screen = dynamic_cast<MyOkvo05Module &>(m);
             // This module takes its parameters as a whole, so a copy is changed and stored again.
             // The two above change theirs in place through getParam().
             MyParamOkvoNg param = screen.getParam();
             param.setEthCfg(c);
             screen.setParam(param);
         }},
    };
}

// --- the rows

template <typename V>
QString shown(const V &value)
{
    // The test for bool comes first because bool is an integral type as well and would otherwise
    // print as a number. Integers show both forms, 42 as "42 (0x2a)". A negative one is widened
    // for the hex part, so -1234 ends in 0xfffffffffffffb2e.
    if constexpr (std::is_same_v<V, bool>)
        return value ? QStringLiteral("true") : QStringLiteral("false");
    else if constexpr (std::is_integral_v<V>)
        return QStringLiteral("%1 (0x%2)").arg(value).arg(quint64(value), 0, 16);
    else if constexpr (std::is_same_v<V, QString>)
        return QLatin1Char('"') + value + QLatin1Char('"');
    else if constexpr (std::is_same_v<V, QTime>)
        return value.toString(QStringLiteral("HH:mm:ss"));
    else if constexpr (std::is_same_v<V, QUrl>)
        return value.toString();
    else
        return QString::number(value);
}

// One row of the test with its types hidden behind functions, so that rows for many classes fit in
// one list. Each function receives the installation and looks its object up there, which is what
// allows the same row to be set in one installation and checked in another.
struct Field {
    // Together with the name this makes the row's label in the test output, so the pair should
    // differ from that of the other rows.
    QString object;
    QString name;
    // false when the object is not there
    std::function<bool(MyOifManager &)> set;
    // empty when the value read is the value set, else what was read
    std::function<QString(MyOifManager &)> check;
    // Text for the failure message. The comparison itself is made in check with the typed value.
    QString value;
};

// A field whose value names other objects of the installation: the value
// read is compared with what `describe` said once `make` set it in the
// installation built.
Field madeField(const QString &object, const QString &name, const QString &value,
                std::function<bool(MyOifManager &)> make, std::function<QString(MyOifManager &)> describe)
{
    // Shared by the two functions below, which are copied along with the Field. A plain string
    // would be copied with each of them, and check would not see what set had stored.
    auto made = std::make_shared<QString>();
    Field f;
    f.object = object;
    f.name = name;
    f.value = value;
    // Has to run before check, on the same Field or a copy of it, because the expected text exists
    // only from then on.
    f.set = [make, describe, made](MyOifManager &oif) {
        if (!make(oif))
            return false;
        *made = describe(oif);
        return true;
    };
    f.check = [describe, made](MyOifManager &oif) {
        // The description is made afresh for whichever installation is passed in. It must
        // therefore avoid anything that differs between two equal installations, such as
        // addresses.
        const QString read = describe(oif);
        return read == *made ? QString() : read + QStringLiteral(" instead of ") + *made;
    };
    return f;
}

template <typename Object, typename V>
Field field(const QString &object, std::function<Object *(MyOifManager &)> locate, const QString &name,
            std::function<void(Object &, const V &)> set, std::function<V(const Object &)> get, const V &value)
{
    // The calls name Object and V explicitly, because a lambda is not a std::function and the
    // compiler could not work the types out from it. The spelled-out types also turn a literal
    // such as 42 into a quint8 or a quint16.
    Field f;
    f.object = object;
    f.name = name;
    f.value = shown(value);
    // Captures by value, since the functions are used long after this call has returned and its
    // parameters are gone.
    f.set = [=](MyOifManager &oif) {
        Object *o = locate(oif);
        if (o)
            set(*o, value);
        return o != nullptr;
    };
    f.check = [=](MyOifManager &oif) -> QString {
        const Object *o = locate(oif);
        if (!o)
            return QStringLiteral("no such object");
        // Compared with ==, without tolerance. The fractional values in the rows are halves such
        // as 21.5 or -1.5, which binary floating point holds exactly.
        const V read = get(*o);
        return read == value ? QString() : shown(read);
    };
    return f;
}

// Builds the whole list again on each call. A test row is known by its index alone, which the data
// slot hands to the test, so two calls must give the same rows in the same order.
QList<Field> fields()
{
    QList<Field> rows;
    // Wraps the lookup so that it can be used for several rows. Nothing is looked up yet: this
    // runs later, once for each installation a row is applied to.
    const auto variable = [](MyOifManager &oif) { return valueVariable(oif); };
    rows << field<QVarObj, bool>("value variable", variable, "loop", &QVarObj::setLoop, &QVarObj::isLoop, true)
         << field<QVarObj, quint8>(
                "value variable", variable, "limit", [](QVarObj &v, quint8 x) { v.setMaxi(x); },
                &QVarObj::getMaxi, 42)
         << field<QVarObj, quint8>(
                "value variable", variable, "default value",
                [](QVarObj &v, quint8 x) {
                    // as the dialog does: the limit first, which bounds it
                    v.setMaxi(qMax(v.getMaxi(), x));
                    // When the rows are applied together the limit is already 42, qMax(42, 7)
                    // keeps it, and the limit row still finds its value.
                    v.setDefaultValue(x);
                },
                &QVarObj::getDefaultValue, 7)
         << field<QVarObj, bool>("value variable", variable, "master only", &QVarObj::setMasterOnly,
                                 &QVarObj::isMasterOnly, true);

    // what a scan of the light bus reads: the groups each driver is in
    const quint64 masks[] = {Q_UINT64_C(0x8000000000000001), 0x2, 0x12};
    // Bit n - 1 stands for group n, as the memo test below shows with 0x1 for group 1 and 0x2 for
    // group 2. The first mask thus has groups 1 and 64, the two ends of the 64 bits, the second
    // group 2, and the third groups 2 and 5.
    for (int d = 0; d < 3; ++d) {
        const QString name = QStringLiteral("light-bus driver %1").arg(d);
        // The index is captured by value because the lookup runs after the loop has ended.
        const auto locate = [d](MyOifManager &oif) { return driver(oif, d); };
        rows << field<MyXwIo, quint64>(name, locate, "hardware groups", &MyXwIo::setGroupMask,
                                       &MyXwIo::getGroupMask, masks[d]);
    }
    const auto firstDriver = [](MyOifManager &oif) { return driver(oif, 0); };
    // Minimum 5 and maximum 90 are in the right order, so the rows do not get in each other's way
    // when applied together. Where a value is false, the row switches off something that is on by
    // default.
    rows << field<MyXwIo, quint8>(
                "light-bus driver 0", firstDriver, "minimum", [](MyXwIo &io, quint8 x) { io.setMinValue(x); },
                &MyXwIo::getMinValue, 5)
         << field<MyXwIo, quint8>(
                "light-bus driver 0", firstDriver, "maximum", [](MyXwIo &io, quint8 x) { io.setMaxValue(x); },
                &MyXwIo::getMaxValue, 90)
         << field<MyXwIo, bool>(
                "light-bus driver 0", firstDriver, "memorize last value",
                [](MyXwIo &io, bool on) { io.setMemoLastValue(on); }, &MyXwIo::isMemoLastValue, false)
         << field<MyXwIo, quint8>(
                "light-bus driver 0", firstDriver, "maximum current",
                [](MyXwIo &io, quint8 x) { io.setMaxCurrent(x); }, &MyXwIo::getMaxCurrent, 2)
         << field<MyXwIo, bool>(
                "light-bus driver 0", firstDriver, "missing", [](MyXwIo &io, bool on) { io.setAway(on); },
                [](const MyXwIo &io) { return io.isAway(); }, true);

    // The two values sit in the same parameter block and differ from each other, so a mix-up of
    // the two would be seen.
    rows << field<QParamHoz, quint8>(
                "video door station", doorStation, "microphone revision",
                [](QParamHoz &p, quint8 x) { p.setReversedMicrophone(x); }, &QParamHoz::getReversedMicrophone, 1)
         << field<QParamHoz, quint8>(
                "video door station", doorStation, "speaker volume",
                [](QParamHoz &p, quint8 x) { p.setSpeakerVolume(x); }, &QParamHoz::getSpeakerVolume, 55);

    // the longest numbers the record keeps: a plus sign and 23 digits
    const QString number = QStringLiteral("+4") + QString(22, QLatin1Char('7'));
    // Setters and getters that already have the needed form are passed as member pointers; where
    // the setter takes or returns something else a lambda adapts it. The three numbers are texts,
    // so the plus sign and the leading digits must come back as typed.
    rows << field<QParamGsm, QString>("GSM module", gsm, "alarm number", &QParamGsm::setAlarmNumber,
                                      &QParamGsm::getAlarmNumber, number)
         << field<QParamGsm, QString>("GSM module", gsm, "message-centre number", &QParamGsm::setMessageCentreNumber,
                                      &QParamGsm::getMessageCentreNumber, number)
         << field<QParamGsm, QString>("GSM module", gsm, "PIN", &QParamGsm::setPinCode, &QParamGsm::getPinCode,
                                      QStringLiteral("908172"));

    // 230 and 150 are above 127, so a byte read back as signed would not match.
    rows << field<QParamWyzjo, quint8>(
                "shutter with current sensing", shutter, "supply voltage",
                [](QParamWyzjo &p, quint8 x) { p.setVoltage(x); }, &QParamWyzjo::getVoltage, 230)
         << field<QParamWyzjo, quint8>(
                "shutter with current sensing", shutter, "power", [](QParamWyzjo &p, quint8 x) { p.setPower(x); },
                &QParamWyzjo::getPower, 150)
         << field<QParamWyzjo, quint8>(
                "shutter with current sensing", shutter, "sensitivity",
                [](QParamWyzjo &p, quint8 x) { p.setSensitivity(x); }, &QParamWyzjo::getSensitivity, 8);

    const auto firstDali = [](MyOifManager &oif) { return daliOutput(oif, 0); };
    // Minimum, maximum, reset value and the fade settings of this output are set by rows here and
    // further down. The numbers differ, 12, 200, 50, 3 and 9, with the reset value between the
    // limits.
    rows << field<QDaliIo, bool>(
                "DALI output 0", firstDali, "missing after commissioning",
                [](QDaliIo &io, bool on) { io.setAway(on); }, [](const QDaliIo &io) { return io.isAway(); }, true)
         << field<QDaliIo, quint8>(
                "DALI output 0", firstDali, "minimum", [](QDaliIo &io, quint8 x) { io.setMinValue(x); },
                &QDaliIo::getMinValue, 12)
         << field<QDaliIo, quint8>(
                "DALI output 0", firstDali, "fade time", [](QDaliIo &io, quint8 x) { io.setFadeTime(x); },
                &QDaliIo::getFadeTime, 3)
         << field<MyLinkIoDaliIo, bool>(
                "motion detector -> DALI output 0", motionToDali, "broadcast",
                [](MyLinkIoDaliIo &link, bool on) { link.setBroadcast(on); }, &MyLinkIoDaliIo::isBroadcast, true);

    // the generic Modbus device once the IO at index 0 was removed
    const auto modbusRelay = [](MyOifManager &oif) { return modbusIo(oif, 2); };
    // build() makes the IOs at 0, 1 and 2 and removes the first. The rows ask for index 2, so the
    // gap has to survive the file: if the IOs were moved up on reopening, none would answer to 2
    // and the check would report that there is no such object.
    rows << field<QBaseIo, QString>(
        "Modbus relay at index 2", modbusRelay, "name", [](QBaseIo &io, const QString &x) { io.setName(x); },
        &QBaseIo::getName, QStringLiteral("Pump"));
    // kept in the IO's parameter stream, not in its record
    rows << field<QBaseIo, QString>(
        "Modbus relay at index 2", modbusRelay, "touch-screen picture",
        [](QBaseIo &io, const QString &x) { io.setImgOkvo05(x, 1); },
        [](const QBaseIo &io) { return io.getImgOkvo05(1); }, QStringLiteral("pump.png"));

    // build() adds two of these interfaces. The last one is renamed here; the one before it,
    // reached with back = 1, is left as it was made for the row that checks the name given to a
    // new module.
    const auto rs232 = [](MyOifManager &oif) { return lastOfType(oif, T::TypeOzw23201); };
    rows << field<QBaseModule, QString>(
        "RS232 interface", rs232, "name", [](QBaseModule &m, const QString &x) { m.setName(x); },
        &QBaseModule::getName, QStringLiteral("Serial hall"));
    const auto serialLine = [](MyOifManager &oif) -> QParamRsBus * {
        auto *module = dynamic_cast<QZw232_01Module *>(lastOfType(oif, T::TypeOzw23201));
        return module ? module->getParamRsBus() : nullptr;
    };
    // 19200 needs more than one byte, and the line's parameters are found through the module, by
    // the same lookup as its name.
    rows << field<QParamRsBus, quint32>(
                "RS232 interface", serialLine, "baud rate", [](QParamRsBus &p, quint32 x) { p.setBaudRate(x); },
                &QParamRsBus::getBaudRate, 19200)
         << field<QParamRsBus, bool>(
                "RS232 interface", serialLine, "extended mode", [](QParamRsBus &p, bool on) { p.setExtendedMode(on); },
                &QParamRsBus::isExtendedMode, true);
    // the name a new interface takes, which nothing changes
    rows << field<QBaseModule, QString>(
        "new RS232 interface", [](MyOifManager &oif) { return lastOfType(oif, T::TypeOzw23201, 1); }, "name",
        [](QBaseModule &, const QString &) {}, &QBaseModule::getName, QStringLiteral("Module OZW23201"));

    // Rows for objects the generator makes take the first of their list, in contrast to the value
    // variable, which is the last.
    rows << field<QZoneObj, QString>(
        "zone", [](MyOifManager &oif) { return first(oif.getZoneList()); }, "name",
        [](QZoneObj &z, const QString &x) { z.setName(x); }, &QZoneObj::getName, QStringLiteral("Living"));
    // The day mask 0x15 sets bits 0, 2 and 4. With every second bit set, a mask shifted by one
    // place would read differently.
    rows << field<QHorlObj, QTime>(
                "clock", plainClock, "time", [](QHorlObj &c, const QTime &t) { c.setTime(t); },
                [](const QHorlObj &c) { return c.getTime(false); }, QTime(7, 5))
         << field<QHorlObj, quint8>(
                "clock", plainClock, "days", [](QHorlObj &c, quint8 d) { c.setDaysOfWeek(d); },
                &QHorlObj::getDaysOfWeek, 0x15);
    // The return type is written out because the two return statements give a pointer of the class
    // and a plain nullptr, from which one type could not be deduced.
    const auto astro = [](MyOifManager &oif) -> MyHorlAstroObj * {
        for (QHorlObj *clock : oif.getHorlObjList())
            if (auto *sun = dynamic_cast<MyHorlAstroObj *>(clock))
                return sun;
        return nullptr;
    };
    // The offset and its direction are separate fields, so each has a row of its own.
    rows << field<MyHorlAstroObj, quint16>(
                "sunrise clock", astro, "offset", [](MyHorlAstroObj &c, quint16 x) { c.setTimeOffset(x); },
                &MyHorlAstroObj::getTimeOffset, 1800)
         << field<MyHorlAstroObj, bool>(
                "sunrise clock", astro, "before", [](MyHorlAstroObj &c, bool on) { c.setBefore(on); },
                &MyHorlAstroObj::isBefore, true);
    // a variable of the other kind: true or false
    const auto flag = [](MyOifManager &oif) { return first(oif.getVariableList()); };
    // The first variable is the generator's and the last is the one added by build(), so the two
    // kinds are tested on two objects. Image number 412 needs two bytes; cut to one it would read
    // 156.
    rows << field<QVarObj, bool>("true/false variable", flag, "master only", &QVarObj::setMasterOnly,
                                 &QVarObj::isMasterOnly, true)
         << field<QVarObj, quint16>(
                "true/false variable", flag, "image 1", [](QVarObj &v, quint16 x) { v.setImage(x, 1); },
                [](const QVarObj &v) { return v.getImage(1); }, 412);
    rows << field<QPeriodicObj, int>(
        "periodic event", [](MyOifManager &oif) { return first(oif.getPeriodicList()); }, "period",
        [](QPeriodicObj &p, int s) { p.setPeriod(s); }, &QPeriodicObj::getPeriod, 95);
    const auto notification = [](MyOifManager &oif) { return first(oif.getCloudNotificationList()); };
    // The notification's message and title, and its SMS, push and mail switches, each get a row.
    // Push is the one set to false, the others to true.
    rows << field<MyCloudNotificationObj, QString>(
                "notification", notification, "message",
                [](MyCloudNotificationObj &n, const QString &x) { n.setMessage(x); },
                &MyCloudNotificationObj::getMessage, QStringLiteral("Door open"))
         << field<MyCloudNotificationObj, bool>(
                "notification", notification, "SMS", [](MyCloudNotificationObj &n, bool on) { n.setSmsEnabled(on); },
                &MyCloudNotificationObj::isSmsEnabled, true);
    // The address has a port and a path, so a record that kept just the host would fail.
    rows << field<QCameraObj, QUrl>(
        "camera", [](MyOifManager &oif) { return first(oif.getCameraList()); }, "address",
        [](QCameraObj &c, const QUrl &u) { c.setUrl(u); }, &QCameraObj::getUrl,
        QUrl(QStringLiteral("http://10.1.2.3:8081/live")));
    const auto memo = [](MyOifManager &oif) { return first(oif.getMemoList()); };
    // Image number 311 does not fit in one byte either: cut to eight bits it would come back as
    // 55.
    rows << field<QMemoObj, QString>("group", memo, "name", [](QMemoObj &m, const QString &x) { m.setName(x); },
                                     &QMemoObj::getName, QStringLiteral("Night"))
         << field<QMemoObj, bool>(
                "group", memo, "shown on touch screens", [](QMemoObj &m, bool on) { m.setVisibleOnScreen(on); },
                &QMemoObj::isVisibleOnScreen, true)
         << field<QMemoObj, quint16>(
                "group", memo, "image 1", [](QMemoObj &m, quint16 x) { m.setImage(x, 1); },
                [](const QMemoObj &m) { return m.getImage(1); }, 311);

    // what every IO's dialog sets, on the first relay
    const auto relay = [](MyOifManager &oif) { return firstIoOfType(oif, QBaseIoDefs::TypeTorIo); };
    // These settings belong to the base class of the IOs, so one relay stands for the others. The
    // two switches for power cut and simulation have separate rows, which would expose flags
    // stored in the same bit once the rows are applied together.
    rows << field<QBaseIo, QString>("relay", relay, "name", [](QBaseIo &io, const QString &x) { io.setName(x); },
                                    &QBaseIo::getName, QStringLiteral("Garden light"))
         << field<QBaseIo, bool>(
                "relay", relay, "hidden in the house layout",
                [](QBaseIo &io, bool on) { io.setHiddenInHouseLayout(on); }, &QBaseIo::isHiddenInHouseLayout, true)
         << field<QBaseIo, bool>(
                "relay", relay, "restored after a power cut", [](QBaseIo &io, bool on) { io.setRestoreOn(on); },
                &QBaseIo::isRestoreOn, true)
         << field<QBaseIo, bool>(
                "relay", relay, "presence simulation", [](QBaseIo &io, bool on) { io.setSimulationOn(on); },
                &QBaseIo::isSimulationOn, true)
         << field<QBaseIo, quint16>(
                "relay", relay, "consumption", [](QBaseIo &io, quint16 x) { io.setConso(x); }, &QBaseIo::getConso,
                1234)
         << field<QBaseIo, quint16>(
                "relay", relay, "image 0", [](QBaseIo &io, quint16 x) { io.setImage(x, 0); },
                [](const QBaseIo &io) { return io.getImage(0); }, 201);

    // the longest name the record keeps: 63 characters and its zero
    rows << field<QVarObj, QString>(
        "value variable", variable, "name", [](QVarObj &v, const QString &x) { v.setName(x); }, &QVarObj::getName,
        QStringLiteral("Counter ") + QString(55, QLatin1Char('x')));

    const auto zone = [](MyOifManager &oif) { return first(oif.getZoneList()); };
    // The other way round from the group above, where the same setting is switched on.
    rows << field<QZoneObj, bool>(
        "zone", zone, "shown on touch screens", [](QZoneObj &z, bool on) { z.setVisibleOnScreen(on); },
        &QZoneObj::isVisibleOnScreen, false);
    const auto camera = [](MyOifManager &oif) { return first(oif.getCameraList()); };
    // Two flags of one object, both set to true. Each is checked alone in its own row, where the
    // other keeps its default.
    rows << field<QCameraObj, bool>(
                "camera", camera, "JPEG stream", [](QCameraObj &c, bool on) { c.setJpegStream(on); },
                &QCameraObj::isJpegStream, true)
         << field<QCameraObj, bool>(
                "camera", camera, "recording", [](QCameraObj &c, bool on) { c.setRecordFlag(on); },
                &QCameraObj::isRecordFlag, true);
    rows << field<MyCloudNotificationObj, bool>(
                "notification", notification, "push", [](MyCloudNotificationObj &n, bool on) { n.setPushEnabled(on); },
                &MyCloudNotificationObj::isPushEnabled, false)
         << field<MyCloudNotificationObj, bool>(
                "notification", notification, "mail", [](MyCloudNotificationObj &n, bool on) { n.setMailEnabled(on); },
                &MyCloudNotificationObj::isMailEnabled, true)
         << field<MyCloudNotificationObj, QString>(
                "notification", notification, "title",
                [](MyCloudNotificationObj &n, const QString &x) { n.setTitle(x); }, &MyCloudNotificationObj::getTitle,
                QStringLiteral("Alarm"));
    // The lookup is repeated here and not shared with the period row; both mean the first periodic
    // event.
    rows << field<QPeriodicObj, QString>(
        "periodic event", [](MyOifManager &oif) { return first(oif.getPeriodicList()); }, "name",
        [](QPeriodicObj &p, const QString &x) { p.setName(x); }, &QPeriodicObj::getName, QStringLiteral("Watering"));

    // The down time of 599 needs two bytes, while 75 would fit in one. The two times differ, so
    // exchanging rise and down in the file would be noticed.
    rows << field<QParamWyzjo, quint16>(
                "shutter with current sensing", shutter, "rise time",
                [](QParamWyzjo &p, quint16 x) { p.setRiseTime(x); }, &QParamWyzjo::getRiseTime, 75)
         << field<QParamWyzjo, quint16>(
                "shutter with current sensing", shutter, "down time",
                [](QParamWyzjo &p, quint16 x) { p.setDownTime(x); }, &QParamWyzjo::getDownTime, 599)
         << field<QParamWyzjo, bool>(
                "shutter with current sensing", shutter, "back up at the end",
                [](QParamWyzjo &p, bool on) { p.setBackUp(on); }, &QParamWyzjo::getBackUp, true)
         << field<QParamWyzjo, bool>(
                "shutter with current sensing", shutter, "back down at the end",
                [](QParamWyzjo &p, bool on) { p.setBackDown(on); }, &QParamWyzjo::getBackDown, true)
         << field<QParamWyzjo, bool>(
                "shutter with current sensing", shutter, "end detection off",
                [](QParamWyzjo &p, bool on) { p.setConsumptionCheck(on); }, &QParamWyzjo::getConsumptionCheck, true);
    // A text of one repeated letter is easy to judge in a failure message: a cut text shows at
    // once by its length, which is 36 here.
    rows << field<QParamGsm, bool>(
                "GSM module", gsm, "message on power lack", [](QParamGsm &p, bool on) { p.setOnPowerLack(on); },
                &QParamGsm::isOnPowerLack, true)
         << field<QParamGsm, QString>("GSM module", gsm, "under-supply message", &QParamGsm::setUnderSupplyMessage,
                                      &QParamGsm::getUnderSupplyMessage, QString(36, QLatin1Char('u')));
    rows << field<QParamHoz, bool>(
        "video door station", doorStation, "DHCP", [](QParamHoz &p, bool on) { p.setDhcp(on); },
        &QParamHoz::getDhcp, false);

    // These rows act on the same output as the ones above, so the maximum of 200 has to stay above
    // the minimum of 12 when the rows are applied together.
    rows << field<QDaliIo, quint8>(
                "DALI output 0", firstDali, "maximum", [](QDaliIo &io, quint8 x) { io.setMaxValue(x); },
                &QDaliIo::getMaxValue, 200)
         << field<QDaliIo, quint8>(
                "DALI output 0", firstDali, "reset value", [](QDaliIo &io, quint8 x) { io.setResetValue(x); },
                &QDaliIo::getResetValue, 50)
         << field<QDaliIo, bool>(
                "DALI output 0", firstDali, "memorize last value",
                [](QDaliIo &io, bool on) { io.setMemoLastValue(on); }, &QDaliIo::isMemoLastValue, true)
         << field<QDaliIo, quint8>(
                "DALI output 0", firstDali, "fade rate", [](QDaliIo &io, quint8 x) { io.setFadeRate(x); },
                &QDaliIo::getFadeRate, 9);
    // The low bytes ab, cd and ef differ, so a wrong byte order cannot go unnoticed. The top byte
    // 0x51 is the one build() gives the drivers.
    rows << field<MyXwIo, quint32>(
        "light-bus driver 0", firstDriver, "serial", [](MyXwIo &io, quint32 x) { io.setSerial(x); },
        &MyXwIo::getSerial, 0x51abcdef);

    // the house layout: a floor and a room of it
    const auto floor = [](MyOifManager &oif) { return oif.getHouseLayout().getFloor(0); };
    // Finds the room by way of its floor's list of ids, and gives null when the layout has no
    // floor or the floor no room. The same steps are in ownRoom, which works on a screen's own
    // layout.
    const auto room = [](MyOifManager &oif) -> MyRoomObject * {
        MyHouseLayout &house = oif.getHouseLayout();
        const MyRoomObject *ground = house.getFloor(0);
        const QList<int> rooms = ground ? house.getRoomIdsOfFloor(ground->getId()) : QList<int>();
        return rooms.isEmpty() ? nullptr : house.getRoomById(rooms.first());
    };
    // The names of floor and room go through the same class, so different texts are used: a floor
    // read as a room would show. The picture number and the image name are two separate settings
    // of the room.
    rows << field<MyRoomObject, QString>(
                "first floor", floor, "name", [](MyRoomObject &r, const QString &x) { r.setName(x); },
                &MyRoomObject::getName, QStringLiteral("Garden level"))
         << field<MyRoomObject, QString>(
                "first room of the first floor", room, "name", [](MyRoomObject &r, const QString &x) { r.setName(x); },
                &MyRoomObject::getName, QStringLiteral("Larder"))
         << field<MyRoomObject, int>(
                "first room of the first floor", room, "picture", [](MyRoomObject &r, int x) { r.setPicId(x); }, &MyRoomObject::getPicId,
                33)
         << field<MyRoomObject, QString>(
                "first room of the first floor", room, "touch-screen image",
                [](MyRoomObject &r, const QString &x) { r.setImgOkvo05(x); }, &MyRoomObject::getImgOkvo05,
                QStringLiteral("larder.png"))
         << field<MyRoomObject, bool>(
                "first floor", floor, "hidden on the screens", [](MyRoomObject &r, bool on) { r.setHidden(on); },
                &MyRoomObject::isHidden, true)
         << field<MyRoomObject, bool>(
                "first room of the first floor", room, "hidden on the screens",
                [](MyRoomObject &r, bool on) { r.setHidden(on); }, &MyRoomObject::isHidden, true);

    // a scene and its first act
    const auto scene = [](MyOifManager &oif) { return first(oif.getAllAmbScenes()); };
    // The act is looked up by its place in the first scene. A scene without acts gives null, and
    // the row reports the object as missing.
    const auto act = [](MyOifManager &oif) {
        QAmbScene *s = first(oif.getAllAmbScenes());
        return s && s->getNumberOfSceneItem() > 0 ? s->getSceneItemData(0) : nullptr;
    };
    // Written through the general setter with index 0 and read through the getter of that one
    // parameter.
    rows << field<QAmbScene, QString>(
                "scene", scene, "name", [](QAmbScene &sc, const QString &x) { sc.setName(x); }, &QAmbScene::getName,
                QStringLiteral("Dinner"))
         << field<MySceneItemData, quint8>(
                "first act of the scene", act, "value", [](MySceneItemData &a, quint8 x) { a.setParam(x, 0); },
                &MySceneItemData::getParam0, 77);

    // the dimmer and sensor parameter blocks, on the first of each
    const auto dimmer = [](MyOifManager &oif) -> QParamDimmer * {
        // The IO returns its parameters as a general type, so the cast decides whether they are a
        // dimmer's. An IO without such a block counts as not found.
        QBaseIo *io = firstIoOfType(oif, QBaseIoDefs::TypeDimIo);
        return io ? dynamic_cast<QParamDimmer *>(io->getParam()) : nullptr;
    };
    // 15, 60 and 85 keep the memorized value between the limits, and no two are equal.
    rows << field<QParamDimmer, quint8>(
                "dimmer", dimmer, "minimum", [](QParamDimmer &p, quint8 x) { p.setValMin(x); },
                &QParamDimmer::getValMin, 15)
         << field<QParamDimmer, quint8>(
                "dimmer", dimmer, "maximum", [](QParamDimmer &p, quint8 x) { p.setValMax(x); },
                &QParamDimmer::getValMax, 85)
         << field<QParamDimmer, quint8>(
                "dimmer", dimmer, "memorized value", [](QParamDimmer &p, quint8 x) { p.setValMemo(x); },
                &QParamDimmer::getValMemo, 60)
;
    // Means the module of type 9 that build() adds with firmware 45.0.0, not the first dimmer of
    // the installation. Should something later in build() add another module of type 9, these rows
    // would move to that one.
    const auto newerDimmer = [](MyOifManager &oif) -> QParamDimmer * {
        QBaseModule *module = lastOfType(oif, T(9));
        QBaseIo *io = module ? module->getIo(0) : nullptr;
        return io ? dynamic_cast<QParamDimmer *>(io->getParam()) : nullptr;
    };
    // The maximum is tested here as well as on the first dimmer, since this module's parameters
    // are saved in a form that also has the boost and the start options.
    rows << field<QParamDimmer, quint8>(
                "newer dimmer", newerDimmer, "boost", [](QParamDimmer &p, quint8 x) { p.setBoost(x); },
                &QParamDimmer::getBoost, 30)
         << field<QParamDimmer, quint8>(
                "newer dimmer", newerDimmer, "maximum", [](QParamDimmer &p, quint8 x) { p.setValMax(x); },
                &QParamDimmer::getValMax, 80)
         << field<QParamDimmer, quint8>(
                "newer dimmer", newerDimmer, "cancel soft dimming",
                [](QParamDimmer &p, quint8 x) { p.setCancelSoftDim(x); }, &QParamDimmer::getCancelSoftDim, 1)
         << field<QParamDimmer, quint8>(
                "newer dimmer", newerDimmer, "start at minimum", [](QParamDimmer &p, quint8 x) { p.setStartAtMin(x); },
                &QParamDimmer::getStartAtMin, 1);
    const auto sensor = [](MyOifManager &oif) -> QParamSensor * {
        auto *io = dynamic_cast<QTempIo *>(firstIoOfType(oif, QBaseIoDefs::TypeTempIo));
        return io ? io->getParamSensor() : nullptr;
    };
    // Turns a getter that returns a reference to a double into a function that returns the number
    // itself, the form in which field() keeps and compares it.
    const auto sensorValue = [](const double &(QParamSensor::*get)() const) {
        return std::function<double(const QParamSensor &)>([get](const QParamSensor &p) { return (p.*get)(); });
    };
    // The adjustment is negative on purpose, so that a record without room for the sign would
    // fail.
    rows << field<QParamSensor, double>(
                "temperature sensor", sensor, "adjustment", [](QParamSensor &p, double x) { p.setAdjustment(x); },
                sensorValue(&QParamSensor::getAdjustment), -1.5)
         << field<QParamSensor, double>(
                "temperature sensor", sensor, "hysteresis", [](QParamSensor &p, double x) { p.setHysteresis(x); },
                sensorValue(&QParamSensor::getHysteresis), 0.5)
         << field<QParamSensor, double>(
                "temperature sensor", sensor, "highest heating set point",
                [](QParamSensor &p, double x) { p.setMaxHeatSetPoint(x); },
                sensorValue(&QParamSensor::getMaxHeatSetPoint), 27.5)
         << field<QParamSensor, double>(
                "temperature sensor", sensor, "lowest cooling set point",
                [](QParamSensor &p, double x) { p.setMinCoolSetPoint(x); },
                sensorValue(&QParamSensor::getMinCoolSetPoint), 18.5);

    // the parameters of the links of their own kinds
    const auto zoneLink = [](MyOifManager &oif) { return firstLinkOf<MyBaseLinkTemperature>(oif); };
    // Heating and cooling set points differ, 21.5 and 26.5, and the switch between the two has its
    // own row. This way each can be traced to its place in the link.
    rows << field<MyBaseLinkTemperature, double>(
                "link to a temperature zone", zoneLink, "heating set point",
                [](MyBaseLinkTemperature &l, double x) { l.setSetpointHeat(x); },
                &MyBaseLinkTemperature::getSetpointHeat, 21.5)
         << field<MyBaseLinkTemperature, bool>(
                "link to a temperature zone", zoneLink, "sets the heating",
                [](MyBaseLinkTemperature &l, bool on) { l.setSetpointIsHeat(on); },
                &MyBaseLinkTemperature::isSetpointHeat, true)
         << field<MyBaseLinkTemperature, double>(
                "link to a temperature zone", zoneLink, "cooling set point",
                [](MyBaseLinkTemperature &l, double x) { l.setSetpointCold(x); },
                &MyBaseLinkTemperature::getSetpointCold, 26.5);
    // The literals carry an f so that V, the setter and the comparison are of one type. The
    // positive and negative deltas differ, which shows when they change places; the offset is the
    // one value below zero.
    rows << field<QRegulationLink, float>(
                "regulation link", regulation, "positive delta",
                [](QRegulationLink &l, float x) { l.setPositiveDelta(x); }, &QRegulationLink::getPositiveDelta, 1.5f)
         << field<QRegulationLink, float>(
                "regulation link", regulation, "negative delta",
                [](QRegulationLink &l, float x) { l.setNegativeDelta(x); }, &QRegulationLink::getNegativeDelta, 0.5f)
         << field<QRegulationLink, quint16>(
                "regulation link", regulation, "period", [](QRegulationLink &l, quint16 x) { l.setPeriod(x); },
                &QRegulationLink::getPeriod, 540)
         << field<QRegulationLink, float>(
                "regulation link", regulation, "temperature offset",
                [](QRegulationLink &l, float x) { l.setTemperatureOffset(x); },
                &QRegulationLink::getTemperatureOffset, -1.5f)
         << field<QRegulationLink, bool>(
                "regulation link", regulation, "inverted output",
                [](QRegulationLink &l, bool on) { l.setInvertOutput(on); }, &QRegulationLink::isInvertOutput, true);

    // Delay and time are both 16-bit numbers of the same link, and 125 against 90 tells them
    // apart.
    rows << field<QBaseLink, quint16>(
                "push button link", pushButtonLink, "delay", [](QBaseLink &l, quint16 x) { l.setDelay(x); },
                &QBaseLink::getDelay, 125)
         << field<QBaseLink, quint16>(
                "push button link", pushButtonLink, "time", [](QBaseLink &l, quint16 x) { l.setTime(x); },
                &QBaseLink::getTime, 90);

    // each older touch screen's own layout: its floor, its room and what is placed there
    for (T type : {T::TypeOkvo02, T::TypeOkvo04}) {
        // The number goes into the label to keep the rows of the two screens apart. The functions
        // made in this loop capture the type by value, as they run after the loop is done.
        const QString screen = QStringLiteral("touch screen %1").arg(int(type));
        const auto house = [type](MyOifManager &oif) { return ownLayout(oif, type); };
        const auto room = [type](MyOifManager &oif) -> MyRoomObject * {
            MyHouseLayout *layout = ownLayout(oif, type);
            return layout ? ownRoom(*layout) : nullptr;
        };
        // The setters use floor 0 without a test because the lookup has just made sure of it. The
        // getters do test, since in a reopened installation the floor may be gone; they then
        // return an empty text, -1 or false, none of which is the value set.
        rows << field<MyHouseLayout, QString>(
                    screen, house, "floor name",
                    [](MyHouseLayout &h, const QString &x) { h.getFloor(0)->setName(x); },
                    [](const MyHouseLayout &h) { return h.getFloor(0) ? h.getFloor(0)->getName() : QString(); },
                    QStringLiteral("Attic"))
             << field<MyRoomObject, QString>(
                    screen, room, "room name", [](MyRoomObject &r, const QString &x) { r.setName(x); },
                    &MyRoomObject::getName, QStringLiteral("Office ") + QString(56, QLatin1Char('x')))
             << field<MyRoomObject, int>(
                    screen, room, "room picture", [](MyRoomObject &r, int x) { r.setPicId(x); },
                    &MyRoomObject::getPicId, 127)
             << field<MyHouseLayout, int>(
                    screen, house, "floor picture", [](MyHouseLayout &h, int x) { h.getFloor(0)->setPicId(x); },
                    [](const MyHouseLayout &h) { return h.getFloor(0) ? h.getFloor(0)->getPicId() : -1; }, 21)
             << field<MyHouseLayout, bool>(
                    screen, house, "floor hidden", [](MyHouseLayout &h, bool on) { h.getFloor(0)->setHidden(on); },
                    [](const MyHouseLayout &h) { return h.getFloor(0) && h.getFloor(0)->isHidden(); }, true)
             << field<MyRoomObject, bool>(
                    screen, room, "room hidden", [](MyRoomObject &r, bool on) { r.setHidden(on); },
                    &MyRoomObject::isHidden, true);
        // Placed objects cannot be compared with a fixed value, so the row compares the
        // description of the pages before and after the file. The third text is for the message.
        rows << madeField(
            screen, "what its pages hold",
            "its first IO, the value variable, a group, a scene and a zone in the room; a sensor; a clock",
            [type](MyOifManager &oif) { return screenWithOwnLayout(oif, type) != nullptr; },
            [type](MyOifManager &oif) { return ownPages(oif, type); });
        // The settings of the screen itself, found without going through its layout, so these rows
        // do not create one.
        const auto screenParam = [type](MyOifManager &oif) -> QParamOkvo * {
            auto *module = dynamic_cast<QOkvo02Module *>(lastOfType(oif, type));
            return module ? module->getParamOkvo() : nullptr;
        };
        rows << field<QParamOkvo, bool>(
                    screen, screenParam, "DHCP", [](QParamOkvo &p, bool on) { p.setDhcp(on); },
                    &QParamOkvo::getDhcp, false)
             << field<QParamOkvo, quint32>(
                    screen, screenParam, "fixed address",
                    [](QParamOkvo &p, quint32 x) {
                        // DHCP is switched off here too, so that this row holds by itself and does
                        // not need the DHCP row to have run. The address 0xC0A8010A is
                        // 192.168.1.10.
                        p.setDhcp(false);
                        p.setIpv4Address(x);
                    },
                    &QParamOkvo::getIpv4Address, 0xC0A8010A)
             << field<QParamOkvo, quint16>(
                    screen, screenParam, "access code", [](QParamOkvo &p, quint16 x) { p.setAccessCode(x); },
                    &QParamOkvo::getAccessCode, 4321)
             << field<QParamOkvo, quint8>(
                    screen, screenParam, "speaker volume", [](QParamOkvo &p, quint8 x) { p.setSpeakerVolume(x); },
                    &QParamOkvo::getSpeakerVolume, 35);
    }

    // the LCD push buttons: the screen and its tiles
    for (T type : {T::TypeOhoviz01, T::TypeOjemvot02}) {
        const QString lcd = QStringLiteral("LCD push button %1").arg(int(type));
        // Three lookups are needed for one device: the module for its image name, this block for
        // its colours and switches, and the tiles further down.
        const auto screenParam = [type](MyOifManager &oif) -> QParamHoViz * {
            auto *module = dynamic_cast<QHovizModule *>(lastOfType(oif, type));
            return module ? module->getScreenParam() : nullptr;
        };
        // Compares colours by their name, such as #102030, which has red, green and blue but no
        // transparency. The getter is passed as a member pointer, so one adapter serves the three
        // colours.
        const auto colour = [](QColor (QParamHoViz::*get)() const) {
            return std::function<QString(const QParamHoViz &)>(
                [get](const QParamHoViz &p) { return (p.*get)().name(); });
        };
        // The three parts of each colour differ, and so do the colours, so that neither exchanged
        // channels nor exchanged colours go unseen.
        rows << field<QParamHoViz, QString>(
                    lcd, screenParam, "background colour",
                    [](QParamHoViz &p, const QString &x) { p.setBgColor(QColor(x)); },
                    colour(&QParamHoViz::getBgColor), QStringLiteral("#102030"))
             << field<QParamHoViz, QString>(
                    lcd, screenParam, "partition colour",
                    [](QParamHoViz &p, const QString &x) { p.setPartitionColor(QColor(x)); },
                    colour(&QParamHoViz::getPartitionColor), QStringLiteral("#405060"))
             << field<QParamHoViz, QString>(
                    lcd, screenParam, "text colour",
                    [](QParamHoViz &p, const QString &x) { p.setTextColor(QColor(x)); },
                    colour(&QParamHoViz::getTextColor), QStringLiteral("#708090"))
             << field<QParamHoViz, bool>(
                    lcd, screenParam, "push in screensaver",
                    [](QParamHoViz &p, bool on) { p.setPushInScreensaver(on); }, &QParamHoViz::isPushInScreensaver,
                    true)
             << field<QParamHoViz, bool>(
                    lcd, screenParam, "soft dimming", [](QParamHoViz &p, bool on) { p.setSoftDimming(on); },
                    &QParamHoViz::isSoftDimming, true);
        const auto module = [type](MyOifManager &oif) { return dynamic_cast<QHovizModule *>(lastOfType(oif, type)); };
        rows << field<QHovizModule, QString>(
            lcd, module, "screensaver image",
            [](QHovizModule &m, const QString &x) {
                // as the dialog keeps it: only for a screensaver of the installer's own
                m.getScreenParam()->getBacklightParam()->setScreensaverType(QParamBacklightHoviz::Personalized);
                m.setScreensaverImageName(x);
            },
            &QHovizModule::getScreensaverImageName, QStringLiteral("saver.png"));
        // two tiles on the page: the first shows pictures, the second a value
        const auto first = [type](MyOifManager &oif) { return tile(oif, type, 0); };
        // From here to the end of the loop body the name first means the lookup above and hides
        // the template of the same name. Code added here that needs the first element of a list
        // has to fetch it another way.
        const auto second = [type](MyOifManager &oif) { return tile(oif, type, 1); };
        // Setting the kind is a row of its own, and so are the texts and pictures. Each row
        // therefore works on a freshly built tile unless the rows are applied together, when the
        // first tile has the picture kind by the time its pictures are set.
        rows << field<QHovizOutIo, int>(
                    lcd, first, "tile 0 kind", [](QHovizOutIo &t, int x) { t.setHovizOutType(x); },
                    &QHovizOutIo::getHovizOutType, QHovizOutIo::OutPictures)
             << field<QHovizOutIo, int>(
                    lcd, second, "tile 1 kind", [](QHovizOutIo &t, int x) { t.setHovizOutType(x); },
                    &QHovizOutIo::getHovizOutType, 3)
             << field<QHovizOutIo, QString>(
                    lcd, first, "tile 0 name", [](QHovizOutIo &t, const QString &x) { t.setName(x); },
                    &QHovizOutIo::getName, QStringLiteral("Blinds"))
             << field<QHovizOutIo, QString>(
                    lcd, first, "tile 0 pictures",
                    [](QHovizOutIo &t, const QString &x) {
                        // Emptied first, so that the pictures of the row replace what was there
                        // and are not added to it. The names are joined with commas for the
                        // comparison and must not contain one themselves; their order counts.
                        t.setPictureList({});
                        for (const QString &name : x.split(QLatin1Char(',')))
                            t.addPicture(name);
                    },
                    [](const QHovizOutIo &t) {
                        QStringList names;
                        for (const HovizPicture &p : t.getPictureList())
                            names << p.imageName;
                        return names.join(QLatin1Char(','));
                    },
                    QStringLiteral("up.png,down.png"));
        // Takes the second tile, whose kind the row above sets to 3. The settings here are about
        // how a tile is drawn and are kept in a block of their own.
        const auto tileParam = [type](MyOifManager &oif) -> QParamHoVizOut * {
            QHovizOutIo *t = tile(oif, type, 1);
            return t ? t->getTileParam() : nullptr;
        };
        // The three switches are set to false, the opposite of their defaults.
        rows << field<QParamHoVizOut, int>(
                    lcd, tileParam, "tile 1 text alignment",
                    [](QParamHoVizOut &p, int x) { p.setTextAlignment(x); }, &QParamHoVizOut::getTextAlignment, 0x12)
             << field<QParamHoVizOut, int>(
                    lcd, tileParam, "tile 1 text size", [](QParamHoVizOut &p, int x) { p.setTextSize(x); },
                    &QParamHoVizOut::getTextSize, 2)
             << field<QParamHoVizOut, bool>(
                    lcd, tileParam, "tile 1 transparent", [](QParamHoVizOut &p, bool on) { p.setTransparent(on); },
                    &QParamHoVizOut::isTransparent, false)
             << field<QParamHoVizOut, bool>(
                    lcd, tileParam, "tile 1 name shown", [](QParamHoVizOut &p, bool on) { p.setNameDisplayed(on); },
                    &QParamHoVizOut::isNameDisplayed, false)
             << field<QParamHoVizOut, bool>(
                    lcd, tileParam, "tile 1 value shown", [](QParamHoVizOut &p, bool on) { p.setValueDisplayed(on); },
                    &QParamHoVizOut::isValueDisplayed, false);
        // a third tile shows the first temperature sensor
        rows << madeField(
            lcd, "tile 2 kind and the IO it shows", "a temperature tile of the first sensor",
            [type](MyOifManager &oif) {
                // The tile refers to another object, so both must exist before anything is
                // changed. If one is missing the row fails with the object's name.
                QHovizOutIo *t = tile(oif, type, 2);
                QBaseIo *sensor = firstIoOfType(oif, QBaseIoDefs::TypeTempIo);
                if (!t || !sensor)
                    return false;
                t->setHovizOutType(QHovizOutIo::OutTemperature);
                t->setLinkedIo(sensor);
                return true;
            },
            [type](MyOifManager &oif) {
                // The linked sensor is described by its place, because its address is new after
                // reopening. A tile that came back without its link says "no IO", which tells a
                // lost link from a wrong kind.
                const QHovizOutIo *t = tile(oif, type, 2);
                if (!t)
                    return QStringLiteral("no tile");
                return QStringLiteral("kind %1, %2")
                    .arg(t->getHovizOutType())
                    .arg(t->getLinkedIo() ? placeOf(oif, MyAbstractObject(t->getLinkedIo())) : QStringLiteral("no IO"));
            });
    }

    // a code learnt by the IR emitter module's third emitter, stored as its
    // dialog stores it: in the installation's list, the emitter holding it
    const auto irCode = [](MyOifManager &oif) -> MyCodeIrClass * {
        // Index 2 is the third emitter. The first two stay without a code here, so a code given
        // back to the wrong emitter would not be found.
        QBaseModule *module = lastOfType(oif, T(37));
        auto *emitter = module ? dynamic_cast<QIrEmitIo *>(module->getIo(2)) : nullptr;
        if (!emitter)
            return nullptr;
        // Learns a code once per installation; later rows find it and change it. If the file lost
        // the code, a new one would be made here in the reopened installation, and the row would
        // then fail on its value and not as a missing object.
        if (emitter->getNumberOfIrCode() == 0) {
            MyCodeIrClass code;
            const quint16 learned[] = {9000, 4500, 560, 1690, 560, 560};
            code.setRawCode(learned, 6);
            // The emitter is given the copy in the installation's list, found by the id just
            // returned. A pointer to the local variable would be left dangling at the end of this
            // block.
            const int id = oif.getGlobalData()->addIrCode(code);
            emitter->addIrCode(oif.getGlobalData()->getIrCodePtrById(id));
        }
        return emitter->getIrCode(0);
    };
    // Puts the pulse values into one text, so that their number and order are compared along with
    // the values.
    const auto rawCode = [](const MyCodeIrClass &c) {
        QStringList values;
        for (int i = 0; i < c.getRawCodeCount(); ++i)
            values << QString::number(c.getRawCode()[i]);
        return values.join(QLatin1Char(' '));
    };
    rows << field<MyCodeIrClass, QString>(
                "IR emitter code", irCode, "name", [](MyCodeIrClass &c, const QString &x) { c.setName(x); },
                &MyCodeIrClass::getName, QStringLiteral("TV on ") + QString(57, QLatin1Char('x')))
         << field<MyCodeIrClass, quint16>(
                "IR emitter code", irCode, "button", [](MyCodeIrClass &c, quint16 x) { c.setButtonKind(x); },
                &MyCodeIrClass::getButtonKind, MyCodeIrClass::ButtonNext)
         << field<MyCodeIrClass, QString>(
                "IR emitter code", irCode, "learned code",
                [](MyCodeIrClass &c, const QString &x) {
                    // The reverse of rawCode. The new code has eight values against the six
                    // learned at first, so the changed length must be saved too, and 65535 is the
                    // largest a 16-bit value can hold.
                    QVector<quint16> values;
                    for (const QString &v : x.split(QLatin1Char(' ')))
                        values << v.toUShort();
                    c.setRawCode(values.constData(), values.size());
                },
                rawCode, QStringLiteral("8900 4400 600 1600 600 500 600 65535"))
         << field<MyCodeIrClass, quint8>(
                "IR emitter code", irCode, "code byte 19", [](MyCodeIrClass &c, quint8 x) { c.setCodeByte19(x); },
                &MyCodeIrClass::getCodeByte19, 0x5a)
         << field<MyCodeIrClass, quint8>(
                "IR emitter code", irCode, "data byte 2", [](MyCodeIrClass &c, quint8 x) { c.setDataByte2(x); },
                &MyCodeIrClass::getDataByte2, 0x21)
         << field<MyCodeIrClass, quint8>(
                "IR emitter code", irCode, "data byte 3", [](MyCodeIrClass &c, quint8 x) { c.setDataByte3(x); },
                &MyCodeIrClass::getDataByte3, 0x43)
         << field<MyCodeIrClass, qint16>(
                "IR emitter code", irCode, "code word 10", [](MyCodeIrClass &c, qint16 x) { c.setCodeWord10(x); },
                &MyCodeIrClass::getCodeWord10, -1234);

    // an Ethernet module's sessions and web services
    const auto eth = [](MyOifManager &oif) -> MyParamEth * {
        // A cast to the module's class comes before its parameter block is read, so an
        // installation without this module gives null here.
        auto *module = dynamic_cast<MyEthModule *>(lastOfType(oif, T::TypeOqol02));
        return module ? module->getParam() : nullptr;
    };
    // Two options are combined with a bitwise or, so the row needs both bits to come back and no
    // other.
    rows << field<MyParamEth, quint8>(
                "Ethernet module", eth, "session time-out", [](MyParamEth &p, quint8 x) { p.setSessionTimeout(x); },
                &MyParamEth::getSessionTimeout, 45)
         << field<MyParamEth, qint32>(
                "Ethernet module", eth, "session options", [](MyParamEth &p, qint32 x) { p.setSessionOptions(x); },
                &MyParamEth::getSessionOptions, MyParamEth::SessionsEnabled | MyParamEth::NoTimeout)
         << field<MyParamEth, QString>(
                "Ethernet module", eth, "password", [](MyParamEth &p, const QString &x) { p.setPassword(x); },
                &MyParamEth::getPassword, QStringLiteral("abcdef123456"));
    const auto service = [](qint32 type) {
        // Asks for the service by its type and writes it out as type, protocol, address and port.
        // The type is captured so that the function can be kept in the row.
        return std::function<QString(const MyParamEth &)>([type](const MyParamEth &p) {
            const MyEthServiceItem s = p.getServiceItem(type);
            return QStringLiteral("%1 %2 %3:%4").arg(s.getServiceType()).arg(s.getProtocol())
                .arg(s.getAddress().toString()).arg(s.getPort());
        });
    };
    rows << field<MyParamEth, QString>(
        "Ethernet module", eth, "web service",
        [](MyParamEth &p, const QString &) {
            // The text passed in is not used: the service is put together here by hand. Its four
            // parts must agree with the text at the end of the row, so a change to one needs the
            // same change to the other.
            MyEthServiceItem s;
            s.setServiceType(3);
            s.setProtocol(6);
            s.setAddress(QHostAddress(QStringLiteral("192.168.1.20")));
            s.setPort(8080);
            p.setServiceItem(s);
        },
        service(3), QStringLiteral("3 6 192.168.1.20:8080"));

    // the register of a generic Modbus IO's first Lua item
    const auto registerField = [](const QString &name, std::function<void(MyModbusRegItem &)> change,
                                  std::function<QString(const MyModbusRegItem &)> show, const QString &value) {
        // Makes a row out of a change and a way of showing the result. The value given is what
        // show returns after the change and is not passed to it, so the two have to be kept in
        // step.
        return field<MyBaseModbusIo, QString>(
            "Modbus relay at index 2 register", modbusRegisters, name,
            [change](MyBaseModbusIo &io, const QString &) { changeFirstRegister(io, change); },
            [show](const MyBaseModbusIo &io) { return show(firstRegister(io)); }, value);
    };
    // Enum values are compared as numbers in text form, so renumbering the enum in the program
    // calls for new texts here. Address 40123 is above 32767 and would turn negative if read as
    // signed.
    rows << registerField(
                "type", [](MyModbusRegItem &r) { r.setRegisterType(MyModbusRegItem::RegTypeInput); },
                [](const MyModbusRegItem &r) { return QString::number(r.getRegisterType()); }, "2")
         << registerField(
                "address", [](MyModbusRegItem &r) { r.setAddress(40123); },
                [](const MyModbusRegItem &r) { return QString::number(r.getAddress()); }, "40123")
         << registerField(
                "access", [](MyModbusRegItem &r) { r.setRegisterAccess(MyModbusRegItem::RegAccessWriteOnly); },
                [](const MyModbusRegItem &r) { return QString::number(r.getRegisterAccess()); }, "2")
         << registerField(
                "format", [](MyModbusRegItem &r) { r.setDataFormat(MyModbusRegItem::FormatRaw); },
                [](const MyModbusRegItem &r) { return QString::number(r.getDataFormat()); }, "5")
         << registerField(
                "count of raw registers",
                [](MyModbusRegItem &r) {
                    // The format goes first because the count is that of raw registers. The row
                    // before this one sets the same format, so they agree when applied together.
                    r.setDataFormat(MyModbusRegItem::FormatRaw);
                    r.setNbrItem(3);
                },
                [](const MyModbusRegItem &r) { return QString::number(r.getNbrItem()); }, "3")
         << registerField(
                "description", [](MyModbusRegItem &r) { r.setUserDescription(QStringLiteral("Flow")); },
                [](const MyModbusRegItem &r) { return r.getUserDescription(); }, "Flow");
    // the Lua item the register belongs to; its description and send-on-change
    // flag are the register kind's own, which every opening gives it back
    const auto luaField = [](const QString &name, std::function<void(MyLuaModbusItem &)> change,
                             std::function<QString(const MyLuaModbusItem &)> show, const QString &value) {
        // Same scheme as registerField, one level up: the change gets the Lua item itself, and the
        // item is stored back afterwards because it is a copy.
        return field<MyBaseModbusIo, QString>(
            "Modbus relay at index 2 Lua item", modbusRegisters, name,
            [change](MyBaseModbusIo &io, const QString &) {
                const QList<MyBaseModbusIo::Kind> kinds = io.getRegisterTypes();
                if (kinds.isEmpty())
                    return;
                MyLuaModbusItem item = io.getLuaModbusItem(kinds.first());
                change(item);
                io.setLuaModbusItem(item);
            },
            [show](const MyBaseModbusIo &io) {
                // Says "no item" when no register kind is left, which cannot be mistaken for an
                // empty script or description.
                const QList<MyBaseModbusIo::Kind> kinds = io.getRegisterTypes();
                return kinds.isEmpty() ? QStringLiteral("no item") : show(io.getLuaModbusItem(kinds.first()));
            },
            value);
    };
    // Lifts a change of the inner item to a change of the Lua item that contains it, with the
    // fetching and storing back around it. It lets a row on the inner item use luaField.
    const auto ovItem = [](std::function<void(MyModbusOvItem &)> change) {
        return [change](MyLuaModbusItem &item) {
            MyModbusOvItem ov = item.getModbusOvItem();
            change(ov);
            item.setModbusOvItem(ov);
        };
    };
    // The scripts contain an operator each, * and //, and spaces, so they must be saved as plain
    // text without any change.
    rows << luaField(
                "script in", [](MyLuaModbusItem &i) { i.setScriptIn(QStringLiteral("return r1 * 2")); },
                [](const MyLuaModbusItem &i) { return i.getScriptIn(); }, "return r1 * 2")
         << luaField(
                "script out", [](MyLuaModbusItem &i) { i.setScriptOut(QStringLiteral("r1 = v // 2")); },
                [](const MyLuaModbusItem &i) { return i.getScriptOut(); }, "r1 = v // 2")
         << luaField(
                "out description",
                ovItem([](MyModbusOvItem &ov) { ov.setOutDescription(QStringLiteral("Pump order")); }),
                [](const MyLuaModbusItem &i) { return i.getModbusOvItem().getOutDescription(); }, "Pump order")
         << luaField(
                "Lua constants",
                [](MyLuaModbusItem &i) {
                    // The present constants are fetched first and one is added under the key 7, so
                    // those already there stay. A missing key reads as an empty text and fails the
                    // row.
                    QMap<int, QString> constants = i.getOvLuaConstants();
                    constants.insert(7, QStringLiteral("42"));
                    i.setOvLuaConstants(constants);
                },
                [](const MyLuaModbusItem &i) { return i.getOvLuaConstants().value(7); }, "42");
    const auto modbusModule = [](MyOifManager &oif) {
        return dynamic_cast<MyBaseModbusModule *>(lastOfType(oif, T(241)));
    };
    // The slave id belongs to the module, not to one of its IOs, so it needs another lookup than
    // the register rows.
    rows << field<MyBaseModbusModule, quint16>(
        "generic Modbus device", modbusModule, "slave id", [](MyBaseModbusModule &m, quint16 x) { m.setSlaveId(x); },
        &MyBaseModbusModule::getSlaveId, 17);

    // the network settings of the modules that keep them: a fixed address
    for (const NetworkOwner &owner : networkOwners()) {
        // Holds the owner by reference, which is valid only within this turn of the loop. The list
        // from networkOwners() is gone once the loop ends, so the rows must not use that reference
        // later.
        const auto networkField = [&owner](const QString &name, std::function<void(MyEthCfg &)> change,
                                           std::function<QString(const MyEthCfg &)> show, const QString &value) {
            // Copies for the functions stored in the row, which outlive the owner.
            const auto get = owner.get;
            const auto set = owner.set;
            return field<QBaseModule, QString>(
                owner.name, owner.locate, name,
                [get, set, change](QBaseModule &m, const QString &) {
                    // Reads the settings whole, changes one thing and writes them back, so the
                    // values set by the other network rows are kept when the rows are applied
                    // together.
                    MyEthCfg cfg = get(m);
                    // Done for each of these rows, since an address, gateway and DNS of one's own
                    // belong to a fixed configuration. For the DHCP row this is the entire change,
                    // which is why its own function is empty.
                    cfg.setDhcp(false);
                    change(cfg);
                    set(m, cfg);
                },
                [get, show](const QBaseModule &m) { return show(get(m)); }, value);
        };
        rows << networkField(
                    "DHCP", [](MyEthCfg &) {}, [](const MyEthCfg &c) { return c.getDhcp() ? "on" : "off"; }, "off")
             << networkField(
                    "address",
                    [](MyEthCfg &c) {
                        // Address and netmask travel together in one entry, so one row compares
                        // both, written as address, slash, netmask.
                        QNetworkAddressEntry entry;
                        entry.setIp(QHostAddress(QStringLiteral("192.168.1.50")));
                        entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
                        c.setAddressEntry(entry);
                    },
                    [](const MyEthCfg &c) {
                        return c.getAddressEntry().ip().toString() + QLatin1Char('/')
                               + c.getAddressEntry().netmask().toString();
                    },
                    "192.168.1.50/255.255.255.0")
             << networkField(
                    "gateway", [](MyEthCfg &c) { c.setGateway(QHostAddress(QStringLiteral("192.168.1.1"))); },
                    [](const MyEthCfg &c) { return c.getGateway().toString(); }, "192.168.1.1")
             << networkField(
                    "DNS", [](MyEthCfg &c) { c.setDns(QHostAddress(QStringLiteral("192.168.1.2"))); },
                    [](const MyEthCfg &c) { return c.getDns().toString(); }, "192.168.1.2");
    }
    // the connection services a gateway and a master switch on; beside the
    // installation's network module a master offers no secure web socket
    const qint32 services = MyParamOjyw::SecureWebSocket | MyParamOjyw::ConfigService;
    // The master gets another pair of options than the gateway, with one in common. Offering it
    // the gateway's pair would fail, as the web socket option is not kept there.
    const qint32 masterServices = MyParamOjyw::ConfigService | MyParamOjyw::ConfigServiceUpnp;
    // The gateway and the master reach their options through different classes, so each has its
    // own casts. The const_cast serves reading here too.
    rows << field<QBaseModule, qint32>(
                "network gateway", [](MyOifManager &oif) { return lastOfType(oif, T::TypeOjyw01); }, "web services",
                [](QBaseModule &m, qint32 x) { dynamic_cast<MyBaseJywModule &>(m).getParam()->setServiceOptions(x); },
                [](const QBaseModule &m) {
                    return dynamic_cast<const MyBaseJywModule &>(m).getParam()->getServiceOptions();
                },
                services)
         << field<QBaseModule, qint32>(
                "master", [](MyOifManager &oif) { return lastOfType(oif, T::TypeOhuv02); }, "web services",
                [](QBaseModule &m, qint32 x) { dynamic_cast<MyBaseHuvNgModule &>(m).getParam().setServiceOptions(x); },
                [](const QBaseModule &m) {
                    return const_cast<MyBaseHuvNgModule &>(dynamic_cast<const MyBaseHuvNgModule &>(m))
                        .getParam()
                        .getServiceOptions();
                },
                masterServices);
    // the firmware version a module's answer or an update stores, beyond the
    // first number the module record keeps
    const auto version = [](const QBaseModule &m) { return m.getVersion().toString(); };
    // Versions are passed as text and parsed here. 10.1 and 14.0.1 need a first number of two
    // digits, a second and a third number, and a zero in between to be kept.
    const auto answered = [](QBaseModule &m, const QString &x) { m.setSubVersion(QVersionNumber::fromString(x)); };
    rows << field<QBaseModule, QString>(
                "newer touch screen", [](MyOifManager &oif) { return lastOfType(oif, T::TypeOkvo05); },
                "firmware version", answered, version, QStringLiteral("10.1"))
         << field<QBaseModule, QString>(
                "energy meter", [](MyOifManager &oif) { return lastOfType(oif, T::TypeOzobu01); },
                "firmware version", answered, version, QStringLiteral("2.4"))
         << field<QBaseModule, QString>(
                "master", [](MyOifManager &oif) { return lastOfType(oif, T::TypeOhuv02); }, "firmware version",
                answered, version, QStringLiteral("14.0.1"));
    return rows;
}

// A module of the type as the add-module menu makes it, or as a scan finds
// it when the menu does not offer it.
QBaseModule *addModule(MyOifManager &oif, T type, quint32 number, const QVersionNumber &firmware = {3, 0, 0})
{
    // A successful CreateModuleItem is taken to have appended the module, so the last of the list
    // is the new one.
    if (oif.CreateModuleItem(type, number, firmware))
        return oif.getModuleList().last();
    // The serial has the type in its top byte and the number below it: type 90 with number 0x7001
    // gives 0x5A007001. The number must stay below 2 to the power of 24, or it would run into the
    // type.
    QBaseModule *scanned = QModuleClassTable::createModule(type, (quint32(type) << 24) | number, firmware);
    if (scanned)
        oif.addModule(scanned);
    return scanned;
}

// Every kind of object, with what only a scan or a dialog adds: the drivers
// of a light-bus module, the outputs of a DALI interface, the IOs of a
// generic Modbus device less the one at index 0, a value variable, and a
// motion detector linked to a DALI output.
bool build(MyOifManager &oif)
{
    // The generator runs first and with the same argument each time. What follows is added behind
    // its objects, and the lookups that take the last module or the last variable depend on this
    // order.
    OifRoundTripGenerator(oif, 7).build();
    // Raised before each use, so the modules added here get 0x7001 to 0x7009, apart from the
    // numbers used for the empty objects below.
    quint32 number = 0x7000;
    auto *joqew = dynamic_cast<MyJoqew01Module *>(addModule(oif, T(90), ++number));
    if (!joqew)
        return false;
    for (int d = 0; d < 3; ++d) {
        // The present number of IOs serves as the next free index, so the drivers line up behind
        // each other in the order driver() asks for them.
        auto *io = QBaseIo::make<MyXwIo>(joqew, quint8(joqew->getIoCount()));
        // The serials are 0x51000100, 0x51000101 and 0x51000102. They have to differ, or two
        // drivers could not be told apart.
        io->setSerial((quint32(0x51) << 24) | quint32(0x100 + d));
        io->setVersion(QVersionNumber(2));
        if (!MyOifManagerTestAccess::addIo(*joqew, io))
            return false;
    }
    auto *dali = dynamic_cast<QIntDaliModule *>(addModule(oif, T(63), ++number));
    if (!dali)
        return false;
    for (int d = 0; d < 2; ++d) {
        // Two outputs with the short addresses 0 and 1. The first is the one the rows change and
        // the one the motion detector is linked to below.
        auto *io = QBaseIo::make<QDaliIo>(dali, quint8(dali->getIoCount()));
        io->setShortAddress(quint8(d));
        if (!MyOifManagerTestAccess::addDaliIo(*dali, io))
            return false;
    }
    QBaseModule *modbus = addModule(oif, T(241), ++number);
    if (!modbus)
        return false;
    for (quint16 index = 0; index < 3; ++index)
        if (!MyOifManagerTestAccess::createDynamicIo(*modbus, QBaseIoDefs::TypeTorIo, index))
            return false;
    // Removed after the three have been made, so that indexes 1 and 2 remain with nothing at 0.
    // This is the gap the rows on the Modbus relay are about.
    MyOifManagerTestAccess::deleteDynamicIo(*modbus, modbus->getIo(0));
    // In this order the video door station, the GSM module, the shutter with current sensing and
    // two RS232 interfaces. The interface is listed twice because one row needs a second one that
    // nothing has changed.
    for (T type : {T(58), T(20), T(30), T::TypeOzw23201, T::TypeOzw23201})
        if (!addModule(oif, type, ++number))
            return false;
    // a dimmer of the generation that streams its boost and start options
    if (!addModule(oif, T(9), ++number, QVersionNumber(45, 0, 0)))
        return false;
    auto *counter = QBaseIo::make<QVarObj>();
    // The type is set first, since the condition texts are filled in according to it.
    counter->setTypeofVariable(QVarObj::VarValue);
    counter->fillConditionTexts(counter->getTypeofVariable());
    counter->setName(kLoopVariable);
    // The last variable added, which is what valueVariable() relies on.
    oif.appendVariable(counter);
    // Takes the first motion detector the generator made. The inner loop stops as soon as one is
    // found, and for the remaining modules it ends at once.
    QBaseIo *motion = nullptr;
    for (QBaseModule *module : oif.getModuleList())
        for (int k = 0; !motion && k < module->getIoCount(); ++k)
            if (module->getIo(k) && module->getIo(k)->getTypeIo() == QBaseIoDefs::TypeRuzIo)
                motion = module->getIo(k);
    // Needs the DALI outputs added above. Without a detector or without a link the fixture is
    // incomplete, and returning false fails the test before any row is tried.
    QBaseLink *link = motion ? oif.CreateNewLinkItem(motion, daliOutput(oif, 0)) : nullptr;
    if (!link)
        return false;
    motion->addLink(link, false);
    return true;
}

// --- objects empty, disabled or all off

// The module of the serial, if the installation holds it.
QBaseModule *moduleOf(MyOifManager &oif, quint32 serial)
{
    // The serial is a steadier key than the place in the list: it names the same module in the
    // installation built and in the reopened one.
    return oif.getModuleBySerial(serial);
}

// The DMX outputs of a module: for each, its address and which channels are on.
QString dmxOutputs(QBaseModule *module)
{
    // Gives a module's outputs as one text, so two installations can be compared without going
    // through their objects. A missing module and an IO of another class have texts of their own
    // and so cannot pass for an output.
    if (!module)
        return QStringLiteral("no module");
    QStringList outputs;
    for (int i = 0; i < module->getIoCount(); ++i) {
        auto *io = dynamic_cast<QDmxIo *>(module->getIo(i));
        if (!io) {
            outputs << QStringLiteral("not a DMX output");
            continue;
        }
        // The string collects a 1 or a 0 per channel, and the number of ones is what goes into the
        // text. An output at address 20 with its channels off ends in "@20:0".
        QString on;
        for (int c = 0; c < io->getChannelList().size(); ++c)
            on += io->isChannelEnabled(c) ? QLatin1Char('1') : QLatin1Char('0');
        outputs << QStringLiteral("%1@%2:%3").arg(io->getName()).arg(io->getBaseAddress()).arg(on.count('1'));
    }
    return QStringLiteral("%1 outputs ").arg(outputs.size()) + outputs.join(QLatin1Char(' '));
}

// Start of the module numbers for the rows below. They use offsets 1 to 3, 0x11 to 0x15 and 0x40,
// so the modules of different rows do not share a serial even when they are of one type.
constexpr quint32 kEmptyNumber = 0x7E00;

template <typename Object>
Object *named(const QList<Object *> &list, const QString &name)
{
    // The first object of the name is returned, so the names used below must not occur among the
    // generator's objects. Null entries are passed over.
    for (Object *o : list)
        if (o && o->getName() == name)
            return o;
    return nullptr;
}

// Works like madeField: make brings the object into its state in the installation built, and
// describe puts that state into words, once there and once after reopening. A false from make
// means that the object could not be set up.
struct EmptyRow {
    QString name;
    std::function<bool(MyOifManager &)> make;
    std::function<QString(MyOifManager &)> describe;
};

// Every object in its empty, disabled or all-off state: a new state is a new row.
QList<EmptyRow> emptyRows()
{
    // Worked out in advance so that make and describe mean the same module: type 74 is 0x4A, which
    // gives 0x4A007E01.
    const quint32 kyb02 = (quint32(74) << 24) | (kEmptyNumber + 1);
    const quint32 kyb02Full = (quint32(74) << 24) | (kEmptyNumber + 2);
    const quint32 dmx = (quint32(52) << 24) | (kEmptyNumber + 3);
    QList<EmptyRow> rows;
    rows << EmptyRow{QStringLiteral("OKYB02: an RGB output with every channel off"),
                     [kyb02](MyOifManager &oif) {
                         // An output with its channels on stands beside the one switched off, so
                         // the text also shows whether the first came back unchanged and in its
                         // place.
                         auto *module = dynamic_cast<MyKyb02Module *>(addModule(oif, T(74), kEmptyNumber + 1));
                         QDmxIo *on = module ? MyOifChanges::addDmxOutput(module, MyOvEnum::DMX_IO_RGBW, 1) : nullptr;
                         QDmxIo *off = module ? MyOifChanges::addDmxOutput(module, MyOvEnum::DMX_IO_RGB, 20) : nullptr;
                         // describe finds the module by its serial. If the module had been given
                         // another one, "no module" would be read before and after the file and
                         // the row would pass without testing anything.
                         if (!on || !off || module->getSerial() != kyb02)
                             return false;
                         // One channel after the other is switched off through the test access,
                         // until an output with an address but no active channel is left.
                         for (int c = 0; c < off->getChannelList().size(); ++c)
                             MyOifManagerTestAccess::setChannelEnabled(*off, c, false);
                         return true;
                     },
                     [kyb02](MyOifManager &oif) { return dmxOutputs(moduleOf(oif, kyb02)); }}
         << EmptyRow{QStringLiteral("OKYB02: 64 outputs, the last with its channel off"),
                     [kyb02Full](MyOifManager &oif) {
                         auto *module = dynamic_cast<MyKyb02Module *>(addModule(oif, T(74), kEmptyNumber + 2));
                         if (!module || module->getSerial() != kyb02Full)
                             return false;
                         // One channel each at the addresses 1 to 64. The last one, at index 63,
                         // is then switched off, the place where a count or a loop that is off by
                         // one would lose it.
                         for (quint16 i = 0; i < 64; ++i)
                             if (!MyOifChanges::addDmxOutput(module, MyOvEnum::DMX_IO_CHANNEL, quint16(i + 1)))
                                 return false;
                         auto *last = dynamic_cast<QDmxIo *>(module->getIo(63));
                         if (!last)
                             return false;
                         MyOifManagerTestAccess::setChannelEnabled(*last, 0, false);
                         return true;
                     },
                     [kyb02Full](MyOifManager &oif) { return dmxOutputs(moduleOf(oif, kyb02Full)); }}
         << EmptyRow{QStringLiteral("OKYB01: an output with every channel off"),
                     [dmx](MyOifManager &oif) {
                         auto *module = dynamic_cast<QDmxModule *>(addModule(oif, T(52), kEmptyNumber + 3));
                         if (!module || module->getSerial() != dmx)
                             return false;
                         // The first output stays as it is made and the second moves to address 30
                         // with channel 0 off. Both are put into their state before they are added
                         // to the module.
                         auto *on = QBaseIo::make<QDmxIo>(module, 0);
                         auto *off = QBaseIo::make<QDmxIo>(module, 1);
                         off->setBaseAddress(30);
                         MyOifManagerTestAccess::setChannelEnabled(*off, 0, false);
                         // The call returns a number that is negative on failure. The second
                         // output is added only if the first was accepted.
                         return MyOifManagerTestAccess::addDmxIo(*module, on) >= 0 && MyOifManagerTestAccess::addDmxIo(*module, off) >= 0;
                     },
                     [dmx](MyOifManager &oif) { return dmxOutputs(moduleOf(oif, dmx)); }};
    // modules that a scan or the menu adds without IOs
    const QList<QPair<T, QString>> bare{{T(74), QStringLiteral("OKYB02")},
                                        {T(52), QStringLiteral("OKYB01")},
                                        {T(63), QStringLiteral("DALI interface")},
                                        {T(90), QStringLiteral("light-bus module")},
                                        {T(241), QStringLiteral("Modbus device")}};
    // Raised before use as well, so the five modules have the numbers 0x7E11 to 0x7E15.
    quint32 number = kEmptyNumber + 0x10;
    for (const auto &kind : bare) {
        // A constant of this turn, captured by value. The counter itself goes on changing, and a
        // function that referred to it would look for the wrong serial later.
        const quint32 n = ++number;
        const T type = kind.first;
        rows << EmptyRow{kind.second + QStringLiteral(": a module without IOs"),
                         [type, n](MyOifManager &oif) {
                             QBaseModule *module = addModule(oif, type, n);
                             if (!module)
                                 return false;
                             // Some types may be made with IOs, so those present are collected
                             // first and deleted in one call. Deleting inside the loop would
                             // change the count and the indexes it runs on.
                             QList<QBaseIo *> ios;
                             for (int i = 0; i < module->getIoCount(); ++i)
                                 ios << module->getIo(i);
                             MyOifManagerTestAccess::deleteDynamicIos(*module, ios);
                             // Confirms the empty state before the file is written, so a module
                             // that kept an IO fails here.
                             return module->getIoCount() == 0;
                         },
                         [type, n](MyOifManager &oif) {
                             // "0 IOs" and "no module" are different texts, which matters most in
                             // these rows: an empty module dropped by the file must not look like
                             // one that came back empty.
                             QBaseModule *module = moduleOf(oif, (quint32(type) << 24) | n);
                             return module ? QStringLiteral("%1 IOs").arg(module->getIoCount())
                                           : QStringLiteral("no module");
                         }};
    }
    rows << EmptyRow{QStringLiteral("a group without members"),
                     [](MyOifManager &oif) {
                         // The name is the only way back to the group, since the generator has
                         // groups as well.
                         oif.addMemo(QMemoObj::MemoMixed)->setName(QStringLiteral("Nobody"));
                         return true;
                     },
                     [](MyOifManager &oif) {
                         QMemoObj *memo = named(oif.getMemoList(), QStringLiteral("Nobody"));
                         return memo ? QStringLiteral("%1 members").arg(memo->getIoList().size())
                                     : QStringLiteral("no group");
                     }}
         << EmptyRow{QStringLiteral("an atmosphere whose scene has no acts"),
                     [](MyOifManager &oif) {
                         auto *group = new QAmbGroupObj;
                         group->setName(QStringLiteral("Quiet"));
                         // The group joins the installation before its scene is made. The scene is
                         // then left without acts, so the atmosphere has one scene and no IOs.
                         oif.appendAmbGroup(group);
                         return group->addNewScene() != nullptr;
                     },
                     [](MyOifManager &oif) {
                         QAmbGroupObj *group = named(oif.getAmbGroupList(), QStringLiteral("Quiet"));
                         return group ? QStringLiteral("%1 scenes, %2 IOs")
                                            .arg(group->getNumberOfScene())
                                            .arg(group->getNumberOfIo())
                                      : QStringLiteral("no atmosphere");
                     }}
         << EmptyRow{QStringLiteral("an atmosphere without scenes"),
                     [](MyOifManager &oif) {
                         // Stops one step earlier than the row above: the atmosphere has no scene
                         // at all. The names Quiet and Unused keep the two apart.
                         auto *group = new QAmbGroupObj;
                         group->setName(QStringLiteral("Unused"));
                         oif.appendAmbGroup(group);
                         return true;
                     },
                     [](MyOifManager &oif) {
                         QAmbGroupObj *group = named(oif.getAmbGroupList(), QStringLiteral("Unused"));
                         return group ? QStringLiteral("%1 scenes").arg(group->getNumberOfScene())
                                      : QStringLiteral("no atmosphere");
                     }}
         << EmptyRow{QStringLiteral("a temperature profile without slots"),
                     [](MyOifManager &oif) {
                         // A positive result is taken as success. The empty braces are the missing
                         // slots.
                         return oif.getGlobalData()->addTempProfile(QStringLiteral("Empty week"), {}, -1) > 0;
                     },
                     [](MyOifManager &oif) {
                         // Searches by hand instead of using named(), as the list may hold
                         // something other than plain pointers; entries that are empty are
                         // skipped.
                         for (const auto &profile : oif.getGlobalData()->getTempProfileList())
                             if (profile && profile->getName() == QLatin1String("Empty week"))
                                 return QStringLiteral("%1 slots").arg(profile->getNumberOfPlage());
                         return QStringLiteral("no profile");
                     }};
    return rows;
}

} // namespace

// The tests share one course: build an installation, change it, save it to bytes, open the bytes
// in a fresh installation and compare. Unknown records are kept on opening, so nothing is dropped
// without a trace before the comparison. Each test builds its own installation, which takes longer
// than sharing one but leaves no state behind from one row to the next.
class TestModelRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void everyFieldComesBack_data();
    void everyFieldComesBack();
    void allFieldsTogether();
    void lightBusMemoKeepsItsGroup();
    void emptyObjectsComeBack_data();
    void emptyObjectsComeBack();
    void dmxModuleWithMoreOutputsThanTheMenuAddsOpens();
};

void TestModelRoundTrip::everyFieldComesBack_data()
{
    // The table holds just an index, because the rows consist of functions. The test fetches the
    // list again and picks its row by that number.
    QTest::addColumn<int>("row");
    const QList<Field> rows = fields();
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows.at(i).object + QStringLiteral(": ") + rows.at(i).name)) << i;
}

void TestModelRoundTrip::everyFieldComesBack()
{
    QFETCH(int, row);
    const Field f = fields().at(row);
    MyOifManager built;
    QVERIFY(build(built));
    // A false here means that the fixture has no such object, a matter of build() or of a lookup,
    // not of the file.
    QVERIFY2(f.set(built), qPrintable(f.object + QStringLiteral(" not in the installation")));
    // Checked before saving. A setter that refuses or limits the value shows up here and is not
    // blamed on the file.
    QCOMPARE(f.check(built), QString());
    const QByteArray file = saveDatedOifBytes(built);
    QVERIFY(!file.isEmpty());
    MyOifManager reopened;
    // Opened in an object that has seen nothing of the first installation, so a value can only
    // have come through the bytes.
    QVERIFY(openOifBytesKeepingUnknown(reopened, file));
    const QString read = f.check(reopened);
    QVERIFY2(read.isEmpty(), qPrintable(QStringLiteral("%1, %2: set %3, read %4").arg(f.object, f.name, f.value, read)));
}

// All at once, as an installer leaves them: no value takes another's place.
void TestModelRoundTrip::allFieldsTogether()
{
    // One list serves the whole test, because rows made with madeField remember in set what check
    // compares later. Fetching the list again would start with empty memories.
    const QList<Field> rows = fields();
    MyOifManager built;
    QVERIFY(build(built));
    for (const Field &f : rows)
        QVERIFY2(f.set(built), qPrintable(f.object));
    MyOifManager reopened;
    QVERIFY(openOifBytesKeepingUnknown(reopened, saveDatedOifBytes(built)));
    // Collects the failures and reports them together, so one run shows whether a single value or
    // a whole record is lost.
    QStringList lost;
    for (const Field &f : rows)
        if (const QString read = f.check(reopened); !read.isEmpty())
            lost << QStringLiteral("%1, %2: set %3, read %4").arg(f.object, f.name, f.value, read);
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    // and the reopened installation saves what it read
    MyOifManager again;
    // The second round catches values that are read correctly but not stored in the way the next
    // save needs them.
    QVERIFY(openOifBytesKeepingUnknown(again, saveDatedOifBytes(reopened)));
    for (const Field &f : rows)
        QVERIFY2(f.check(again).isEmpty(), qPrintable(f.object + QStringLiteral(", ") + f.name));
}

// A scan put the first driver in bus group 1; a light-bus memo of both
// drivers then took group 2. Both come back: the masks as they were, not
// grown by a group the memo would take anew, and the memo's group 2.
void TestModelRoundTrip::lightBusMemoKeepsItsGroup()
{
    MyOifManager built;
    QVERIFY(build(built));
    // Sets the state after a scan: group 1 is bit 0. The second driver is left without a group of
    // its own.
    driver(built, 0)->setGroupMask(0x1);
    QMemoObj *memo = built.addMemo(QMemoObj::MemoXw);
    memo->setName(QStringLiteral("Corridor"));
    QVERIFY(memo->addIo(driver(built, 0)));
    QVERIFY(memo->addIo(driver(built, 1)));
    // Gives the group's number if the memo has exactly one, otherwise -1, so that a memo with none
    // or with several cannot match the expected 2.
    const auto groupOf = [](const QMemoObj *m) {
        const auto groups = m->getHardwareGroups();
        return groups.size() == 1 ? groups.cbegin()->first : -1;
    };
    QCOMPARE(groupOf(memo), 2);
    // Group 2 is bit 1, so the first driver has 0x1 | 0x2 = 0x3 and the second just 0x2. Group 1
    // was taken by the scan, which is why the memo received the next one.
    QCOMPARE(driver(built, 0)->getGroupMask(), quint64(0x3));
    QCOMPARE(driver(built, 1)->getGroupMask(), quint64(0x2));

    MyOifManager reopened;
    QVERIFY(openOifBytesKeepingUnknown(reopened, saveDatedOifBytes(built)));
    QCOMPARE(driver(reopened, 0)->getGroupMask(), quint64(0x3));
    QCOMPARE(driver(reopened, 1)->getGroupMask(), quint64(0x2));
    // Looked up by name because the memo list holds the generator's groups as well.
    QMemoObj *read = nullptr;
    for (QMemoObj *m : reopened.getMemoList())
        if (m->getName() == QLatin1String("Corridor"))
            read = m;
    QVERIFY(read);
    QCOMPARE(groupOf(read), 2);
    // taking a driver out clears the memo's group, not the scan's
    QVERIFY(read->removeIo(driver(reopened, 0)));
    // 0x3 without the memo's bit 0x2 leaves 0x1. This works only if the file kept apart which bit
    // came from the memo.
    QCOMPARE(driver(reopened, 0)->getGroupMask(), quint64(0x1));
}

// An object empty, disabled or all off is an object like any other: it
// comes back from the file as it was saved.
void TestModelRoundTrip::emptyObjectsComeBack_data()
{
    QTest::addColumn<int>("row");
    const QList<EmptyRow> rows = emptyRows();
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows.at(i).name)) << i;
}

void TestModelRoundTrip::emptyObjectsComeBack()
{
    QFETCH(int, row);
    // The list is made anew here, and its rows carry no memory between calls, unlike those of
    // madeField; the saved description is kept in a local variable.
    const EmptyRow r = emptyRows().at(row);
    MyOifManager built;
    QVERIFY(build(built));
    QVERIFY2(r.make(built), qPrintable(r.name));
    // Taken from the installation built and not written as a literal, so a row passes whatever its
    // state is called, as long as both sides agree.
    const QString saved = r.describe(built);
    MyOifManager reopened;
    QVERIFY(openOifBytesKeepingUnknown(reopened, saveDatedOifBytes(built)));
    QCOMPARE(r.describe(reopened), saved);
    // and it is saved again as it was read
    MyOifManager again;
    QVERIFY(openOifBytesKeepingUnknown(again, saveDatedOifBytes(reopened)));
    QCOMPARE(r.describe(again), saved);
}

// The menu stops at the eight outputs of an OKYB01, but an installation
// whose module holds more is opened with all of them, and saved so again.
void TestModelRoundTrip::dmxModuleWithMoreOutputsThanTheMenuAddsOpens()
{
    MyOifManager built;
    QVERIFY(build(built));
    auto *module = dynamic_cast<QDmxModule *>(addModule(built, T(52), kEmptyNumber + 0x40));
    QVERIFY(module);
    // Fills the module up to the limit through the test access, with the indexes 0 to kMaxOutputs
    // - 1, and then adds one more.
    for (int i = 0; i < QDmxModule::kMaxOutputs; ++i)
        QVERIFY(MyOifManagerTestAccess::addDmxIo(*module, QBaseIo::make<QDmxIo>(module, quint8(i))) >= 0);
    QVERIFY(MyOifManagerTestAccess::createDmxIo(*module, nullptr));
    // Kept as a number, since the pointer belongs to the first installation and is of no use in
    // the reopened ones.
    const quint32 serial = module->getSerial();
    // Makes sure the module really is above the limit of eight, so that the comparison after
    // reopening tests what it is meant to. The text compared is ten characters long.
    QCOMPARE(dmxOutputs(module).left(10), QStringLiteral("9 outputs "));
    const QString saved = dmxOutputs(module);

    MyOifManager reopened;
    QVERIFY(openOifBytesKeepingUnknown(reopened, saveDatedOifBytes(built)));
    QCOMPARE(dmxOutputs(moduleOf(reopened, serial)), saved);
    MyOifManager again;
    QVERIFY(openOifBytesKeepingUnknown(again, saveDatedOifBytes(reopened)));
    QCOMPARE(dmxOutputs(moduleOf(again, serial)), saved);
}

// Sets up an application object suited to the Qt modules linked in, in place of the plain one that
// the GUILESS variant of this macro makes.
QTEST_MAIN(TestModelRoundTrip)
#include "tst_modelroundtrip.moc"
