#include "AmbianceObj/qambscene.h"
#include "filereader/ovtable.h"

#include <QDebug>

#include "AmbianceObj/qambgroupobj.h"
#include "globalclass/mysceneitemdata.h"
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
        const OvTextField field = OvTextFields::ofTable(OvTableAmbiance);
        m_name = record->getText(field.offset, field.width, codec);
        m_flags = OvBytes::getU8(rec, SAmbiance::kFlags);
        for (int i = 0; i < 4; ++i)
            m_images[i] = OvBytes::getLe16(rec, SAmbiance::kImages + 2 * i);
    }
    m_conditionActions.insert(tr("Same atmosphere"), MyCondition::CondSceneSame);
    m_conditionActions.insert(tr("Diff. atmosphere"), MyCondition::CondSceneDiffers);
    const int ioCount = getNumberOfIo();
    for (int i = 0; i < ioCount; ++i)
        addSceneItem();
}

QAmbScene::~QAmbScene()
{
    qDeleteAll(m_items);
}

MySceneItemData *QAmbScene::getSceneItemData(int index) const
{
    if (index < 0 || index >= m_items.size()) {
        qWarning() << "Error: MySceneItemData not found out of range" << index;
        return nullptr;
    }
    return m_items.at(index);
}

void QAmbScene::setAmbianceData(int index, const MySceneItemData &item)
{
    if (index < 0 || index >= m_items.size()) {
        qWarning().noquote() << "Ambiance data not found in scene " + m_name;
        return;
    }
    *m_items[index] = item;
}

void QAmbScene::setAmbianceData(int index, const SAmbianceAct *record)
{
    if (index < 0 || index >= m_items.size()) {
        qWarning().noquote() << "Ambiance data not found in scene " + m_name;
        return;
    }
    m_items[index]->ov2_setDataValue(record);
}

void QAmbScene::addSceneItem()
{
    m_items.append(new MySceneItemData(this));
}

void QAmbScene::removeSceneItem(int index)
{
    if (index >= 0 && index < m_items.size())
        delete m_items.takeAt(index);
}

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
    s << m_voiceControl;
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
        m_voiceControl.setEnabled(enabled != 0);
        m_voiceControl.setName(name);
        return s;
    }
    case 2:
    case 3: {
        MyParamVoiceControl voice = m_voiceControl;
        s >> voice;
        if (s.status() != QDataStream::Ok) {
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
