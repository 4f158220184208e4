/*
 * Loads, saves and interprets the push input of a motion detector. The legacy record and the
 * parameter stream fill the same object, but the legacy byte holds only the inversion and the
 * smart detector. Long push is pinned to off by the constructor and by its setter, and the timer
 * check combines the input's own state with its links and its parent module.
 */
#include "IoObj/qruzio.h"

#include <QDataStream>
#include <QDebug>

#include "LinkObj/qbaselink.h"
#include "ModuleObj/mybasesmartruzmodule.h"
#include "ovbytes.h"

namespace {
// The LED during detection has no place in the legacy parameter byte: a
// motion input whose LED is on writes version 2, which carries it after the
// input's record; every other input writes version 1, as the file always
// held it, and a version 1 stream opens with the LED off.
constexpr qint32 kQRuzIoStreamVersion = 1;
constexpr qint32 kQRuzIoLedVersion = 2;
constexpr quint8 kInvertedBit = 0x01;
constexpr quint8 kSmartDetectorBit = 0x02;
} // namespace

QRuzIo::QRuzIo(QBaseModule *parent, quint8 ioIndex) : QInputIo(parent, ioIndex)
{
    m_typeIo = QBaseIoDefs::TypeRuzIo;
    m_memoAllowed = false;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_sceneAllowed = false;
    m_inputOption = 1;
    m_longPushMode = 0;
}

QRuzIo::~QRuzIo() = default;

// A record of one byte is enough to read here, while writing needs two. Bits other than the two
// flags are ignored: 0x03 sets both, 0x02 sets only the smart detector.
bool QRuzIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *)
{
    if (table != 0)
        return false;
    const QByteArray *bytes = reinterpret_cast<const QByteArray *>(record);
    if (!bytes || bytes->isEmpty()) {
        qDebug() << "Error param QRuzIo = NULL";
        return false;
    }
    const quint8 flags = OvBytes::getU8(*bytes, 0);
    m_inverted = (flags & kInvertedBit) != 0;
    m_smartDetectorEnabled = (flags & kSmartDetectorBit) != 0;
    return true;
}

// The caller supplies an array of at least two bytes, as nothing is resized here. Both bytes are
// overwritten, so bits set there before do not survive.
bool QRuzIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *) const
{
    QByteArray *bytes = reinterpret_cast<QByteArray *>(record);
    if (table != 0 || !bytes || bytes->size() < 2)
        return false;
    OvBytes::putU8(*bytes, 0, quint8((m_inverted ? kInvertedBit : 0) | (m_smartDetectorEnabled ? kSmartDetectorBit : 0)));
    OvBytes::putU8(*bytes, 1, 0);
    return true;
}

bool QRuzIo::isStatusOn() const
{
    // a motion input has no long push, so status 5 is not "pressed" here
    return m_pushStatus == 1 || m_pushStatus == 3;
}

QString QRuzIo::getStatusText() const
{
    return QString();
}

QDataStream &QRuzIo::serializeParam(QDataStream &s)
{
    s << (m_ledOn ? kQRuzIoLedVersion : kQRuzIoStreamVersion);
    QInputIo::serializeParam(s);
    if (m_ledOn)
        s << m_ledOn;
    return s;
}

QDataStream &QRuzIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "QRuzIo", version))
        return s;
    if (version != kQRuzIoStreamVersion && version != kQRuzIoLedVersion) {
        refuseStreamVersion(s, "QRuzIo", version);
        return s;
    }
    QInputIo::deSerializeParam(s);
    if (s.status() != QDataStream::Ok)
        return s;
    // The flag is read into a local and stored only while the stream is still good, so a truncated
    // version 2 stream leaves the present LED setting alone.
    bool ledOn = false;
    if (version == kQRuzIoLedVersion)
        s >> ledOn;
    if (s.status() == QDataStream::Ok)
        m_ledOn = ledOn;
    return s;
}

void QRuzIo::setLongPushSelected(bool)
{
    m_longPushMode = 0;
}

quint8 QRuzIo::getInputOption() const
{
    return 1;
}

bool QRuzIo::hasTimerLink() const
{
    for (const QBaseLink *link : m_links) {
        if (!link)
            continue;
        switch (link->getAction()) {
        case QBaseLinkDefs::CmdTimer:
        case QBaseLinkDefs::CmdDimmerTimer:
        case QBaseLinkDefs::CmdDmxTimer:
            return true;
        default:
            break;
        }
    }
    return false;
}

// With a smart module's tempo at 30 and no timer link this gives false; adding a link with
// CmdDimmerTimer turns it true.
bool QRuzIo::isHandleTempoCmd() const
{
    if (!m_smartRuz)
        return true;
    const auto *module = dynamic_cast<const MyBaseSmartRuzModule *>(getParentModule());
    if (!module || module->getSmartDetectorTempo() == 0)
        return true;
    return hasTimerLink();
}
