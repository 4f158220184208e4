/*
 * Turns a numeric type code into a module object. Each row of a constant table pairs a code with
 * two maker functions, one for a new module and one for a module read from a record. findClass
 * looks the row up through a hash built on first use, and the public methods call the maker it
 * holds. The two routes differ for a code without a row: a new module gives nullptr, while a
 * record gives a placeholder.
 */
#include "ModuleObj/qmoduleclasstable.h"

#include <QDebug>
#include <QHash>

#include "ModuleObj/myaircomodbusmodule.h"
#include "ModuleObj/mybasejywmodule.h"
#include "ModuleObj/mybryx01module.h"
#include "ModuleObj/myfoyl01module.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "ModuleObj/myhuv02module.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/mykusavenoamodule.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/myhuv03module.h"
#include "ModuleObj/myhuv04module.h"
#include "ModuleObj/mykyz01module.h"
#include "ModuleObj/mykyz02module.h"
#include "ModuleObj/myovezk01module.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/myoxj02module.h"
#include "ModuleObj/myoyuk0xmodule.h"
#include "ModuleObj/myqol02module.h"
#include "ModuleObj/myqol03module.h"
#include "ModuleObj/mypyv06module.h"
#include "ModuleObj/mypyv07module.h"
#include "ModuleObj/myvoxal02module.h"
#include "ModuleObj/myzobu01module.h"
#include "ModuleObj/myxw01module.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qb1module.h"
#include "ModuleObj/qb2module.h"
#include "ModuleObj/qb4module.h"
#include "ModuleObj/qb6module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qdimmodule.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/qdummymodule.h"
#include "ModuleObj/qfanmodule.h"
#include "ModuleObj/qfoykmodule.h"
#include "ModuleObj/qfoymodule.h"
#include "ModuleObj/qhoviz01module.h"
#include "ModuleObj/qin10vmodule.h"
#include "ModuleObj/qintdalimodule.h"
#include "ModuleObj/qiremitmodule.h"
#include "ModuleObj/qirmodule.h"
#include "ModuleObj/qjemvot02module.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qhozmodule.h"
#include "ModuleObj/qkafo01module.h"
#include "ModuleObj/qkafo02module.h"
#include "ModuleObj/qkew04module.h"
#include "ModuleObj/qkew08module.h"
#include "ModuleObj/qkew20module.h"
#include "ModuleObj/qkujmodule.h"
#include "ModuleObj/qledmodule.h"
#include "ModuleObj/qmodbusmodule.h"
#include "ModuleObj/qmonelecmodule.h"
#include "ModuleObj/qokvo02module.h"
#include "ModuleObj/qmovmodule.h"
#include "ModuleObj/qout10vmodule.h"
#include "ModuleObj/qoxjmodule.h"
#include "ModuleObj/qozqmodule.h"
#include "ModuleObj/qpulsemodule.h"
#include "ModuleObj/qtrielecmodule.h"
#include "ModuleObj/qzevovemodule.h"
#include "ModuleObj/qwyzjomodule.h"
#include "ModuleObj/qwyzmodule.h"
#include "ModuleObj/qyoka01module.h"
#include "ModuleObj/qyoka02module.h"
#include "ModuleObj/qyoka04module.h"
#include "ModuleObj/qyoka06module.h"
#include "ModuleObj/qzev02module.h"
#include "ModuleObj/qzev04module.h"
#include "ModuleObj/qzev06module.h"
#include "ModuleObj/qziq01module.h"
#include "ModuleObj/qziq02module.h"
#include "ModuleObj/qziq04module.h"
#include "ModuleObj/qzw232_01module.h"
#include "ModuleObj/qzw232_02module.h"

namespace {

// All serial makers share this signature, so the table can hold them in one column whether or not
// the class uses the sub-version.
typedef QBaseModule *(*SerialMaker)(quint32 serial, const QVersionNumber &version, const QVersionNumber &subVersion);
typedef QBaseModule *(*RecordMaker)(const TModule *record, const QTextCodec *codec);

// One table row. Both makers are plain function pointers to template instances, so a row needs no
// object and no cleanup.
struct ModuleClass {
    quint32 code;
    SerialMaker fromSerial;
    RecordMaker fromRecord;
};

// The unnamed third parameter is the sub-version. It is dropped here, because these classes have
// no constructor argument for it; it is present so that the function fits SerialMaker.
template <typename T>
QBaseModule *makeFromSerial(quint32 serial, const QVersionNumber &version, const QVersionNumber &)
{
    return QBaseModule::make<T>(serial, version);
}

// A record maker takes no version arguments, so one template serves the rows of both macros.
template <typename T>
QBaseModule *makeFromRecord(const TModule *record, const QTextCodec *codec)
{
    return QBaseModule::make<T>(record, codec);
}

// The classes with a second firmware part take the sub-version too.
template <typename T>
QBaseModule *makeFromSerialWithSub(quint32 serial, const QVersionNumber &version, const QVersionNumber &subVersion)
{
    return QBaseModule::make<T>(serial, version, subVersion);
}

// Use this row form for a class whose serial constructor takes three arguments. With MODULE_CLASS
// the sub-version given to createModule would not reach the class.
#define MODULE_CLASS_SUB(code, Class) {code, &makeFromSerialWithSub<Class>, &makeFromRecord<Class>}
// The class needs both constructors, (serial, version) and (record, codec), because taking the two
// addresses instantiates both makers.
#define MODULE_CLASS(code, Class) {code, &makeFromSerial<Class>, &makeFromRecord<Class>}

// One row per type code that has a module class in this build.
const ModuleClass kClasses[] = {
    MODULE_CLASS(0, MyHuv04Module),   // the first master is configured as a master without IOs
    MODULE_CLASS(1, QKew08Module),
    MODULE_CLASS(2, QB1Module),
    MODULE_CLASS(3, QB2Module),
    MODULE_CLASS(4, QB4Module),
    MODULE_CLASS(5, QB6Module),
    MODULE_CLASS(6, QKujModule),
    MODULE_CLASS(7, QWyzModule),
    MODULE_CLASS(8, QFoyModule),
    MODULE_CLASS(9, QDimModule),
    MODULE_CLASS(10, QKafo01Module),
    MODULE_CLASS(11, QKafo02Module),
    MODULE_CLASS(13, QIrModule),
    MODULE_CLASS(14, QLedModule),
    MODULE_CLASS(15, QKew04Module),
    MODULE_CLASS(20, QGsmModule),
    MODULE_CLASS(22, QZw232_01Module),
    MODULE_CLASS(23, QOzqModule),
    MODULE_CLASS(24, QRuzModule),
    MODULE_CLASS(28, QZw232_02Module),
    MODULE_CLASS(30, QWyzjoModule),
    MODULE_CLASS(31, QIn10VModule),
    MODULE_CLASS(34, QFoykModule),
    MODULE_CLASS(35, QAmpliModule),
    MODULE_CLASS(36, QOut10VModule),
    MODULE_CLASS(37, QIrEmitModule),
    MODULE_CLASS(38, QHoViz01Module),
    MODULE_CLASS(39, QFanModule),
    MODULE_CLASS(40, QOxjModule),
    MODULE_CLASS(41, QJemvot02Module),
    MODULE_CLASS(42, QZev02Module),
    MODULE_CLASS(43, MyQol02Module),
    MODULE_CLASS(44, MyQol03Module),
    MODULE_CLASS(46, QMonElecModule),
    MODULE_CLASS(47, QTriElecModule),
    MODULE_CLASS_SUB(50, QOkvo02Module),
    MODULE_CLASS(52, QDmxModule),
    MODULE_CLASS(53, QModBusModule),
    MODULE_CLASS_SUB(55, QOkvo02Module),
    MODULE_CLASS_SUB(58, QHoz01Module),
    MODULE_CLASS(60, QZev04Module),
    // built from file records only: the factory refuses new pulse counters
    MODULE_CLASS(61, QPulseModule),
    MODULE_CLASS_SUB(62, QHoz02Module),
    MODULE_CLASS(63, QIntDaliModule),
    MODULE_CLASS(65, QZiq01Module),
    MODULE_CLASS(66, QZiq02Module),
    MODULE_CLASS(67, QZiq04Module),
    MODULE_CLASS(69, QZev06Module),
    MODULE_CLASS(70, QKew20Module),
    MODULE_CLASS(71, QZevOveModule),
    MODULE_CLASS(72, MyJyw01Module),
    MODULE_CLASS(73, MyBryx01Module),
    MODULE_CLASS(74, MyKyb02Module),
    MODULE_CLASS(75, MyFoyl01Module),
    MODULE_CLASS(76, QYoka01Module),
    MODULE_CLASS(77, QYoka02Module),
    MODULE_CLASS(78, QYoka04Module),
    MODULE_CLASS(79, QYoka06Module),
    MODULE_CLASS(81, MyXw01Module),
    MODULE_CLASS(82, MyHuv02Module),
    MODULE_CLASS(83, MyHuv03Module),
    MODULE_CLASS(84, MyHuv04Module),
    MODULE_CLASS_SUB(85, MyOkvo05Module),
    MODULE_CLASS(86, MyKyz01Module),
    MODULE_CLASS(87, MyKyz02Module),
    MODULE_CLASS(88, MyPyv06Module),
    MODULE_CLASS(90, MyJoqew01Module),
    MODULE_CLASS(92, MyOvezk01Module),
    MODULE_CLASS(93, MyJyw02Module),
    MODULE_CLASS(94, MyOyuk0xModule),
    MODULE_CLASS(95, MyOyuk0xModule),
    MODULE_CLASS(97, MyVoxAl02Module),
    MODULE_CLASS(101, MyPyv07Module),
    MODULE_CLASS(102, MyKusavenoaModule),
    MODULE_CLASS(104, MyZobu01Module),
    MODULE_CLASS(106, MyOxj02Module),
    MODULE_CLASS(241, MyGenModbusModule),
    MODULE_CLASS(243, MyAircoModbusModule),
};

// Gives nullptr for a code without a row, such as 12, which lies between the rows for 11 and 13.
// Otherwise the pointer stays valid for the whole run, since it points into the constant table.
const ModuleClass *findClass(quint32 code)
{
    // The lambda runs once, on the first call, and C++ guards this initialisation between threads.
    // Later calls are a single hash lookup.
    static const QHash<quint32, const ModuleClass *> byCode = [] {
        QHash<quint32, const ModuleClass *> h;
        // The loop variable must be a reference: the hash keeps its address, and a copy would be
        // gone after each pass. Codes must be unique too, as a second insert with the same code
        // replaces the first. Two codes may share a class, as 94 and 95 do.
        for (const ModuleClass &c : kClasses)
            h.insert(c.code, &c);
        return h;
    }();
    return byCode.value(code, nullptr);
}

} // namespace

bool QModuleClassTable::hasModuleClass(QBaseModuleDefs::ModuleType type)
{
    return findClass(type) != nullptr;
}

QBaseModule *QModuleClassTable::createModule(QBaseModuleDefs::ModuleType type, quint32 serial,
                                             const QVersionNumber &version, const QVersionNumber &subVersion)
{
    // The maker is not told the type code. Codes 50 and 55 therefore lead to the same call with
    // the same arguments.
    const ModuleClass *c = findClass(type);
    return c ? c->fromSerial(serial, version, subVersion) : nullptr;
}

QBaseModule *QModuleClassTable::createModuleFromRecord(QBaseModuleDefs::ModuleType type, const TModule *record,
                                                       const QTextCodec *codec)
{
    // Checked before the lookup, so a null record gives nullptr for an unknown code as well, not a
    // placeholder.
    if (!record) {
        qWarning() << "Unable to create a QBaseModule with a null TModule";
        return nullptr;
    }
    // A record of a type without class keeps its identity in a placeholder,
    // so that the file can be written back with it.
    const ModuleClass *c = findClass(type);
    // Code 12 has no row, so its record goes to QDummyModule; code 13 goes to QIrModule.
    QBaseModule *module = c ? c->fromRecord(record, codec) : QBaseModule::make<QDummyModule>(record, codec);
    // The validity check covers placeholders as well as real classes. A rejected module is given
    // to discard before returning, so the caller gets nullptr and has nothing to release.
    if (module && !module->isValid()) {
        QBaseModule::discard(module);
        return nullptr;
    }
    return module;
}
