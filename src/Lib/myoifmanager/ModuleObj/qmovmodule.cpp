#include "ModuleObj/qmovmodule.h"

#include <QDebug>

#include "IoObj/qruzio.h"

namespace {
constexpr qint32 kQMovModuleStreamVersion = 1;
} // namespace

QRuzModule::QRuzModule(const TModule *record, const QTextCodec *codec) : MyBaseRuzModule(record, codec)
{
    createIos();
}

QRuzModule::QRuzModule(quint32 serial, QVersionNumber version) : MyBaseRuzModule(serial, std::move(version))
{
    createIos();
}

QRuzModule::~QRuzModule() = default;

void QRuzModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOpyv01);
    setHasOutputs(false);
    setVersionedParam(true);
    auto *motion = QBaseIo::make<QRuzIo>(this, 0);
    motion->setName(tr("Motion detector %1").arg(getReferenceName()));
    motion->setImage(158, 0);
    motion->setImage(159, 1);
    motion->setNodeIconOff(QStringLiteral(":/Icons/RuzIcoOff"));
    motion->setNodeIconOn(QStringLiteral(":/Icons/RuzIcoOn"));
    motion->setSmartRuz(false);
    m_motionIos.append(motion);
}

QString QRuzModule::getNodeIcon() const { return getStaticNodeIcon(); }
QString QRuzModule::getStaticNodeIcon() { return QStringLiteral(":/Icons/RuzIcoOff"); }
bool QRuzModule::isIpModule() const { return false; }

QBaseIo *QRuzModule::getInputIo(int index) const
{
    if (index < 0 || m_motionIos.isEmpty())
        return nullptr;
    if (index < getIoCountOfKind(QBaseIoDefs::TypeInputIo) || index < getIoCountOfKind(QBaseIoDefs::TypeRuzIo))
        return m_motionIos.first();
    return nullptr;
}

QDataStream &QRuzModule::serializeParam(QDataStream &s) const
{
    s << kQMovModuleStreamVersion;
    return MyBaseRuzModule::serializeParam(s);
}

QDataStream &QRuzModule::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readBlockVersion(s, "MyBaseSmartRuzModule : Unable to deSerializeParam version", &version))
        return s;
    if (version != kQMovModuleStreamVersion) {
        refuseBlockVersion(s);
        return s;
    }
    return MyBaseRuzModule::deSerializeParam(s);
}

bool QRuzModule::setParamFromStruct(char table, qintptr record, quint8, const QTextCodec *)
{
    if (table != 0) {
        qDebug() << "Error in parameters OPyv";
        return false;
    }
    const QByteArray *bytes = reinterpret_cast<const QByteArray *>(record);
    if (!bytes || bytes->isEmpty()) {
        qDebug() << "Error param QRuzModule = NULL";
        return false;
    }
    update(bytes->constData());
    return true;
}
