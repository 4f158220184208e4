#include "ModuleObj/qmoduleclasstable.h"

#include <QDebug>
#include <QHash>

#include "ModuleObj/mybasejywmodule.h"
#include "ModuleObj/mybryx01module.h"
#include "ModuleObj/myfoyl01module.h"
#include "ModuleObj/myhuv02module.h"
#include "ModuleObj/myhuv03module.h"
#include "ModuleObj/myhuv04module.h"
#include "ModuleObj/mykyz01module.h"
#include "ModuleObj/mykyz02module.h"
#include "ModuleObj/myoxj02module.h"
#include "ModuleObj/myqol02module.h"
#include "ModuleObj/myqol03module.h"
#include "ModuleObj/mypyv06module.h"
#include "ModuleObj/mypyv07module.h"
#include "ModuleObj/qb1module.h"
#include "ModuleObj/qb2module.h"
#include "ModuleObj/qb4module.h"
#include "ModuleObj/qb6module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qdimmodule.h"
#include "ModuleObj/qfanmodule.h"
#include "ModuleObj/qfoymodule.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qhozmodule.h"
#include "ModuleObj/qkafo01module.h"
#include "ModuleObj/qkafo02module.h"
#include "ModuleObj/qkujmodule.h"
#include "ModuleObj/qledmodule.h"
#include "ModuleObj/qmovmodule.h"
#include "ModuleObj/qoxjmodule.h"
#include "ModuleObj/qozqmodule.h"
#include "ModuleObj/qzw232_01module.h"
#include "ModuleObj/qzw232_02module.h"

namespace {

typedef QBaseModule *(*SerialMaker)(quint32 serial, const QVersionNumber &version, const QVersionNumber &subVersion);
typedef QBaseModule *(*RecordMaker)(const TModule *record, const QTextCodec *codec);

struct ModuleClass {
    quint32 code;
    SerialMaker fromSerial;
    RecordMaker fromRecord;
};

template <typename T>
QBaseModule *makeFromSerial(quint32 serial, const QVersionNumber &version, const QVersionNumber &)
{
    return new T(serial, version);
}

template <typename T>
QBaseModule *makeFromRecord(const TModule *record, const QTextCodec *codec)
{
    return new T(record, codec);
}

// The classes with a second firmware part take the sub-version too.
template <typename T>
QBaseModule *makeFromSerialWithSub(quint32 serial, const QVersionNumber &version, const QVersionNumber &subVersion)
{
    return new T(serial, version, subVersion);
}

#define MODULE_CLASS_SUB(code, Class) {code, &makeFromSerialWithSub<Class>, &makeFromRecord<Class>}
#define MODULE_CLASS(code, Class) {code, &makeFromSerial<Class>, &makeFromRecord<Class>}

// One row per type code that has a module class in this build.
const ModuleClass kClasses[] = {
    MODULE_CLASS(0, MyHuv04Module),   // the first master is configured as a master without IOs
    MODULE_CLASS(2, QB1Module),
    MODULE_CLASS(3, QB2Module),
    MODULE_CLASS(4, QB4Module),
    MODULE_CLASS(5, QB6Module),
    MODULE_CLASS(6, QKujModule),
    MODULE_CLASS(8, QFoyModule),
    MODULE_CLASS(9, QDimModule),
    MODULE_CLASS(10, QKafo01Module),
    MODULE_CLASS(11, QKafo02Module),
    MODULE_CLASS(14, QLedModule),
    MODULE_CLASS(20, QGsmModule),
    MODULE_CLASS(22, QZw232_01Module),
    MODULE_CLASS(23, QOzqModule),
    MODULE_CLASS(24, QRuzModule),
    MODULE_CLASS(28, QZw232_02Module),
    MODULE_CLASS(39, QFanModule),
    MODULE_CLASS(40, QOxjModule),
    MODULE_CLASS(43, MyQol02Module),
    MODULE_CLASS(44, MyQol03Module),
    MODULE_CLASS_SUB(58, QHoz01Module),
    MODULE_CLASS_SUB(62, QHoz02Module),
    MODULE_CLASS(72, MyJyw01Module),
    MODULE_CLASS(73, MyBryx01Module),
    MODULE_CLASS(75, MyFoyl01Module),
    MODULE_CLASS(82, MyHuv02Module),
    MODULE_CLASS(83, MyHuv03Module),
    MODULE_CLASS(84, MyHuv04Module),
    MODULE_CLASS(93, MyJyw02Module),
    MODULE_CLASS(86, MyKyz01Module),
    MODULE_CLASS(87, MyKyz02Module),
    MODULE_CLASS(88, MyPyv06Module),
    MODULE_CLASS(101, MyPyv07Module),
    MODULE_CLASS(106, MyOxj02Module),
};

const ModuleClass *findClass(quint32 code)
{
    static const QHash<quint32, const ModuleClass *> byCode = [] {
        QHash<quint32, const ModuleClass *> h;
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
    const ModuleClass *c = findClass(type);
    return c ? c->fromSerial(serial, version, subVersion) : nullptr;
}

QBaseModule *QModuleClassTable::createModuleFromRecord(QBaseModuleDefs::ModuleType type, const TModule *record,
                                                       const QTextCodec *codec)
{
    if (!record) {
        qWarning() << "Unable to create a QBaseModule with a null TModule";
        return nullptr;
    }
    const ModuleClass *c = findClass(type);
    if (!c)
        return nullptr;
    QBaseModule *module = c->fromRecord(record, codec);
    if (module && !module->isValid()) {
        delete module;
        return nullptr;
    }
    return module;
}
