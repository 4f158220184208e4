#include "AmbianceObj/qambscene.h"

#include <QDebug>

#include "AmbianceObj/qambgroupobj.h"
#include "ovbytes.h"
#include "ovstream.h"

namespace {
constexpr qint32 kWrittenVersion = 2;
} // namespace

QAmbScene::QAmbScene(SAmbiance *record, QAmbGroupObj *group, const QTextCodec *codec)
    : m_group(group)
    , m_name(tr("New scene"))
{
    if (record) {
        const QByteArray &rec = record->bytes();
        m_name = record->getText(SAmbiance::kName, SAmbiance::kNameWidth, codec);
        m_flags = OvBytes::getU8(rec, SAmbiance::kFlags);
        for (int i = 0; i < 4; ++i)
            m_images[i] = OvBytes::getLe16(rec, SAmbiance::kImages + 2 * i);
    }
    m_conditionActions.insert(tr("Same atmosphere"), MyCondition::CondSceneSame);
    m_conditionActions.insert(tr("Diff. atmosphere"), MyCondition::CondSceneDiffers);
}

QAmbScene::~QAmbScene() = default;

QString QAmbScene::getNodeIcon(bool) const
{
    return QStringLiteral(":/Icons/SceneIco");
}

int QAmbScene::getNumberOfIo() const
{
    return m_group ? m_group->getNumberOfIo() : 0;
}

QBaseIo *QAmbScene::getIo(int index) const
{
    return m_group ? m_group->getIo(index) : nullptr;
}

QList<QBaseIo *> QAmbScene::getIoList() const
{
    return m_group ? m_group->getIoList() : QList<QBaseIo *>();
}

quint16 QAmbScene::getImage(int i) const
{
    return (i >= 0 && i < 4) ? m_images[i] : 0;
}

QDataStream &QAmbScene::serializeParam(QDataStream &s) const
{
    s << kWrittenVersion;
    QBaseIo::writeVoiceSettings(s, m_voiceControl);
    return s;
}

QDataStream &QAmbScene::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "deSerializeParam" << "Unable to extract version of scene param NG";
        return s;
    }
    switch (version) {
    case 1: {
        qint8 enabled = 0;
        QString name;
        s >> enabled >> name;
        if (s.status() != QDataStream::Ok) {
            qWarning() << "deSerializeParam" << "Unable to extract Scene param NG";
            return s;
        }
        m_voiceControl.enabled = enabled != 0;
        m_voiceControl.name = name;
        return s;
    }
    case 2:
    case 3: {
        QBaseIo::VoiceSettings voice = m_voiceControl;
        if (!QBaseIo::readVoiceSettings(s, voice)) {
            qWarning() << "deSerializeParam" << "Unable to extract Scene param NG";
            return s;
        }
        m_voiceControl = voice;
        if (version == 3) {
            // a trailing block that this program does not use
            qint32 length = 0;
            s >> length;
            if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, length, 1)
                || s.skipRawData(length) != length) {
                if (s.status() == QDataStream::Ok)
                    s.setStatus(QDataStream::ReadPastEnd);
                qWarning() << "deSerializeParam" << "Unable to extract Scene param NG";
            }
        }
        return s;
    }
    default:
        qWarning() << "Version of Scene param NG not handled for" << m_name;
        // the record's bytes stay unread: the next record would be misread
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
}
