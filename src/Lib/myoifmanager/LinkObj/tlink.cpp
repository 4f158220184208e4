#include "LinkObj/tlink.h"

#include "ovbytes.h"

namespace {
QByteArray fitted(const QByteArray &bytes, int size)
{
    QByteArray out = bytes.left(size);
    if (out.size() < size)
        out.append(QByteArray(size - out.size(), '\0'));
    return out;
}
} // namespace

// the record shares the file's bytes, without a zeroed record made first
TLink::TLink(const QByteArray &raw) : QOv2Record(fitted(raw, kSize)) {}

quint8 TLink::u8(int offset) const { return OvBytes::getU8(bytes(), offset); }
void TLink::setU8(int offset, quint8 value) { OvBytes::putU8(bytes(), offset, value); }
quint16 TLink::le16(int offset) const { return OvBytes::getLe16(bytes(), offset); }
void TLink::setLe16(int offset, quint16 value) { OvBytes::putLe16(bytes(), offset, value); }

TCondition::TCondition(const QByteArray &raw) : QOv2Record(fitted(raw, kSize)) {}

quint8 TCondition::u8(int offset) const { return OvBytes::getU8(bytes(), offset); }
void TCondition::setU8(int offset, quint8 value) { OvBytes::putU8(bytes(), offset, value); }
quint16 TCondition::le16(int offset) const { return OvBytes::getLe16(bytes(), offset); }
void TCondition::setLe16(int offset, quint16 value) { OvBytes::putLe16(bytes(), offset, value); }
