#include "IoObj/qvideoio.h"

#include <QStringList>

#include "IoObj/myioparamstream.h"
#include "ModuleObj/qbasemodule.h"
#include "Tools/myovenum.h"

QVideoIo::QVideoIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeVideoIo;
    m_ov2Type = 11;
    m_displayable = false;
    m_memoAllowed = false;
    m_restoreAllowed = false;
    m_simulationAllowed = false;
    m_conditionAllowed = false;
    m_sceneAllowed = false;
    const QString reference = module ? module->getReferenceName() : QString();
    setName(reference + QLatin1Char(' ') + tr("video"));
}

QVideoIo::~QVideoIo() = default;

bool QVideoIo::setPopupState(const quint32 &state)
{
    m_popupState = state;
    return true;
}

bool QVideoIo::isStatusOn() const { return m_popupState & MyOvEnum::Playing; }

QString QVideoIo::getStatusText() const
{
    QStringList words;
    words << ((m_popupState & MyOvEnum::Online)
                  //: the popup can show a video stream
                  ? QCoreApplication::translate("MyOkvo05Module", "Online")
                  //: the popup cannot show a video stream
                  : QCoreApplication::translate("MyOkvo05Module", "Offline"));
    words << ((m_popupState & MyOvEnum::Playing)
                  //: a video stream is playing
                  ? QCoreApplication::translate("MyOkvo05Module", "Playing")
                  //: no video stream is playing
                  : QCoreApplication::translate("MyOkvo05Module", "Stopped"));
    if (m_popupState & MyOvEnum::Calling)
        //: a door station is calling and waits for the user to accept
        words << QCoreApplication::translate("MyOkvo05Module", "Calling");
    else if (m_popupState & MyOvEnum::Catched)
        //: the user has accepted an incoming call
        words << QCoreApplication::translate("MyOkvo05Module", "Catched");
    else if (m_popupState & MyOvEnum::Manual)
        //: the popup was opened by the user
        words << QCoreApplication::translate("MyOkvo05Module", "Manual");
    if (m_popupState & MyOvEnum::Talking)
        //: the screen's microphone is sent to the door station
        words << QCoreApplication::translate("MyOkvo05Module", "Talking");
    return words.join(QLatin1Char('-'));
}

MyCondition::ConditionResult QVideoIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QVideoIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QVideoIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QVideoIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QVideoIo::resetStatus()
{
    m_statusReceived = false;
    m_popupState = 0;
}
