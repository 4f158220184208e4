#include "IoObj/qcamio.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"

QCamIo::QCamIo(QBaseModule *module, quint8 index, const QCameraObj &camera)
    : QBaseIo(module, index), m_camera(camera)
{
    m_typeIo = QBaseIoDefs::TypeCamIo;
    m_ov2Type = 11;
    m_memoAllowed = false;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_conditionAllowed = false;
    m_sceneAllowed = false;
    m_camera.setCamIo(this);
}

QCamIo::~QCamIo() = default;

void QCamIo::setName(const QString &name)
{
    QBaseIo::setName(name);
    if (m_camera.getName() != name)
        m_camera.setName(name);
}

bool QCamIo::fillParamFromStruct(TIn *record, const QTextCodec *codec)
{
    if (!QBaseIo::fillParamFromStruct(record, codec))
        return false;
    if (m_camera.getName() != getName())
        m_camera.setName(getName());
    return true;
}

bool QCamIo::setParamOv2Offset(int offset)
{
    m_paramOv2Offset = offset;
    return true;
}

bool QCamIo::getParamOv2Offset(int &offset) const
{
    offset = m_paramOv2Offset;
    return true;
}

MyCondition::ConditionResult QCamIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QCamIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QCamIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QCamIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QCamIo::resetStatus()
{
    m_statusReceived = false;
}

bool QCamIo::updateCameraObj(const MyDoorBirdItem &station)
{
    const QUrl url(station.getVideoUrl(), QUrl::TolerantMode);
    if (url == m_camera.getUrl())
        return false;
    qWarning() << "Update cam URL" << m_camera.getUrl().toString(QUrl::RemovePassword)
               << url.toString(QUrl::RemovePassword);
    m_camera.setUrl(url);
    return true;
}
