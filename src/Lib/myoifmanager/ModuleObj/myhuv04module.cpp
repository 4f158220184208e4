#include "ModuleObj/myhuv04module.h"

#include <QDebug>

#include "IoObj/qbaseio.h"

MyHuv04Module::MyHuv04Module(const TModule *record, const QTextCodec *codec)
    : MyBaseHuvNgModule(record, codec)
{
    initHuv04();
}

MyHuv04Module::MyHuv04Module(quint32 serial, QVersionNumber version)
    : MyBaseHuvNgModule(serial, std::move(version))
{
    initHuv04();
}

MyHuv04Module::~MyHuv04Module() = default;

void MyHuv04Module::initHuv04()
{
    setModuleType(QBaseModuleDefs::TypeOhuv04);
    setSerial((quint32(QBaseModuleDefs::TypeOhuv04) << 24) | (getSerial() & 0xFFFFFF));
    addServiceOptions(MyParamOjyw::SecureWebSocket | MyParamOjyw::ConfigService);
}

QString MyHuv04Module::getNodeIcon() const { return getStaticIcon(); }
QString MyHuv04Module::getStaticIcon() { return QStringLiteral(":/Icons/Ohuv04"); }

MyStatusData MyHuv04Module::updateStatus(MyStatusData)
{
    setAway(false);
    return MyStatusData();
}

MyStatusData MyHuv04Module::getStatusData(const quint32 &) const { return MyStatusData(); }

int MyHuv04Module::getIoCount() const { return getDynamicIoCount(); }
int MyHuv04Module::getIoCountOfKind(const quint32 &kind) const { return getDynamicIoCount(int(kind)); }
QBaseIo *MyHuv04Module::getIo(int index) const
{
    // the same IOs as getIoCount counts: a walk over the module's IOs sees
    // every dynamic IO it holds
    return dynamicIoAt(index);
}

QBaseIo *MyHuv04Module::getIoOfKind(const quint32 &kind, int index) const
{
    const QList<QBaseIo *> ios = getDynamicIosOfKind(int(kind));
    return index >= 0 && index < ios.size() ? ios.at(index) : nullptr;
}

int MyHuv04Module::getIoTypeIndex(const QBaseIo *io) const
{
    return dynamicIoPositionInKind(io);
}

QDataStream &MyHuv04Module::serializeParam(QDataStream &s) const
{
    s << qint32(2);
    return MyBaseHuvNgModule::serializeParam(s);
}

QDataStream &MyHuv04Module::deSerializeParam(QDataStream &s)
{
    s.startTransaction();
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyHuv04Module : Unable to deSerializeParam version";
        s.abortTransaction();
        return s;
    }
    if (version == 0 || version == 1) {
        qWarning() << "MyHuv04Module::deSerializeParam : unhandled old version. Rollback.";
        s.rollbackTransaction();
        s.resetStatus();
        return MyBaseHuvNgModule::deSerializeParam(s);
    }
    s.commitTransaction();
    if (version != 2) {
        qWarning() << "MyHuv04Module: Unexpected version, unable to read param";
        return s;
    }
    return MyBaseHuvNgModule::deSerializeParam(s);
}
