/*
 * Sets up a motion and light module and loads its smart settings by one of two routes. Both
 * constructors set the module type and then create the IOs. A stream carries its own block version
 * ahead of the base class data, while a table record is decoded through MyParamCapt and passed on
 * as one SmartSettings value.
 */
#include "ModuleObj/mypyv06module.h"

#include <QDebug>

#include "IoObj/qruzio.h"
#include "ParamObj/myparamcapt.h"

namespace {
constexpr qint32 kMyPyv06ModuleStreamVersion = 1;
constexpr char kMyPyv06ModuleParamTable = 13;
const QVersionNumber kMyPyv06ModuleSmartFirmware(8);
} // namespace

MyPyv06Module::MyPyv06Module(const TModule *record, const QTextCodec *codec) : MyBaseSmartRuzModule(record, codec)
{
    setModuleType(QBaseModuleDefs::TypeOpyv06);
    createIos();
}

MyPyv06Module::MyPyv06Module(quint32 serial, QVersionNumber version)
    : MyBaseSmartRuzModule(serial, std::move(version))
{
    setModuleType(QBaseModuleDefs::TypeOpyv06);
    createIos();
}

MyPyv06Module::~MyPyv06Module() = default;

void MyPyv06Module::createIos()
{
    createMotionAndLuxIos("MyPyv06Module");
}

void MyPyv06Module::setVersion(const QVersionNumber &version)
{
    MyBaseSmartRuzModule::setVersion(version);
    // Version 7.9 stops here, while 8 and 8.1 go on. The loop reaches just the IOs that exist by
    // now, so createIos has to run first.
    if (QVersionNumber::compare(version, kMyPyv06ModuleSmartFirmware) < 0)
        return;
    for (QRuzIo *motion : qAsConst(m_motionIos))
        motion->setSmartRuz(true);
}

QString MyPyv06Module::getNodeIcon() const { return getStaticIcon(); }
QString MyPyv06Module::getStaticIcon() { return QStringLiteral(":/Icons/OpyvLux"); }

QDataStream &MyPyv06Module::serializeParam(QDataStream &s) const
{
    s << kMyPyv06ModuleStreamVersion;
    return MyBaseSmartRuzModule::serializeParam(s);
}

QDataStream &MyPyv06Module::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readBlockVersion(s, "MyPyv06Module : Unable to deSerializeParam version", &version))
        return s;
    // Checked before any setting is read, since the layout of what follows depends on this number.
    if (version != kMyPyv06ModuleStreamVersion) {
        refuseBlockVersion(s);
        return s;
    }
    return readSmartBlock(s);
}

bool MyPyv06Module::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    // Table 0 counts as success and leaves the settings alone, whatever the record and version
    // flag hold.
    if (table == 0)
        return true;
    if (table != kMyPyv06ModuleParamTable) {
        qWarning() << "Wrong param type";
        return false;
    }
    if (versionFlag == 0) {
        qWarning() << "Can't test version of param table";
        return false;
    }
    // Decoding goes into a local object, so a record that fails to decode leaves the current
    // settings unchanged.
    MyParamCapt capt;
    if (!capt.fillParamFromStruct(reinterpret_cast<const SData16 *>(record), codec))
        return false;
    // data byte 0 (the detector's level) has no use in this model
    SmartSettings settings;
    settings.luxDisable = capt.isLightLimitOn();
    settings.luxDisableLevel = capt.getLightLimit();
    settings.luxHysteresis = capt.getLightHysteresis();
    settings.timer = capt.getSmartTimer();
    settings.notice = capt.getPreWarningTime();
    setSmartSettings(settings);
    return true;
}
