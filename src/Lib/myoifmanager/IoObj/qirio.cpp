/*
 * Keeps one byte for each of a remote's 32 keys and the last push event reported for it. Loading
 * copies the key bytes out of a legacy record, an edit replaces one of them, and saving puts all
 * 32 back, so bytes nobody edited return unchanged. Streaming puts this class's own version in
 * front of what the input base class writes, and reading must take the two in the same order.
 */
#include "IoObj/qirio.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"
#include "ovbytes.h"

namespace {
constexpr quint8 kLongPushOn = 8;
constexpr int kKeysOffset = 4;
// Four leading bytes and one byte per key: 4 + 32 = 36.
constexpr int kQIrIoRecordSize = 36;
} // namespace

QIrIo::QIrIo(QBaseModule *parent, quint8 ioIndex) : QInputIo(parent, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeIrIo;
    m_ov2Type = 26;
    m_paramTableOv2 = kParamTable;
    m_displayable = false;
    m_memoAllowed = false;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_conditionAllowed = false;
    m_sceneAllowed = false;
}

bool QIrIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *)
{
    if (table != kParamTable)
        return false;
    const QOv2Record *rec = reinterpret_cast<const QOv2Record *>(record);
    if (!rec) {
        qDebug() << "Error param SData32 = NULL";
        return false;
    }
    // A short record is refused before the first key is copied, so the previous key bytes stay
    // whole.
    if (rec->size() < kQIrIoRecordSize)
        return false;
    for (int i = 0; i < kKeyCount; ++i)
        m_longPush[i] = OvBytes::getU8(rec->bytes(), kKeysOffset + i);
    return true;
}

bool QIrIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *) const
{
    if (table != kParamTable)
        return false;
    QOv2Record *rec = reinterpret_cast<QOv2Record *>(record);
    if (!rec || rec->size() < kQIrIoRecordSize)
        return false;
    rec->startRecord(2);
    for (int i = 0; i < kKeyCount; ++i)
        OvBytes::putU8(rec->bytes(), kKeysOffset + i, m_longPush[i]);
    return true;
}

bool QIrIo::setParamOv2Offset(int offset)
{
    m_paramOv2Offset = offset;
    return true;
}

bool QIrIo::getParamOv2Offset(int &offset) const
{
    offset = m_paramOv2Offset;
    return true;
}

QDataStream &QIrIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QInputIo::serializeParam(s);
}

QDataStream &QIrIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QIrIo", getNameAndStatus(false)))
        return s;
    return QInputIo::deSerializeParam(s);
}

void QIrIo::setLongPush(int key, bool on)
{
    if (key < 1 || key > kKeyCount) {
        qDebug() << "key out of range :" << key;
        return;
    }
    // Keys count from 1 and the array from 0: key 1 ends up in record byte 4, key 32 in byte 35.
    // The whole byte is replaced, so any other bits it held are gone.
    m_longPush[key - 1] = on ? kLongPushOn : 0;
}

quint8 QIrIo::getLongPush(int key) const
{
    if (key < 1 || key > kKeyCount) {
        qDebug() << "key out of range :" << key;
        return 0;
    }
    return m_longPush[key - 1];
}

bool QIrIo::getLongPushValue(QBaseLink *link, quint8 key)
{
    return hasOtherLongPushLink(link, key);
}

bool QIrIo::setTelecoPushStatus(const MyOvEnum::TelecoPushStatusEvent &event)
{
    // A repeat of the last event returns false and leaves the push status alone.
    if (event == m_lastTelecoEvent)
        return false;
    m_lastTelecoEvent = event;
    m_pushStatus = event.first;
    return true;
}
