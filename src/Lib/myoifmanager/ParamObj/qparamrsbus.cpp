/*
 * Writes the serial line settings byte by byte into a fixed record and rebuilds them from the same
 * positions. Reading replaces an unknown mode or parity code with a default and logs it, so a bad
 * code doesn't make the read fail; only a null record does.
 */
#include "ParamObj/qparamrsbus.h"

#include <QDebug>

#include "ovbytes.h"

QParamRsBus::QParamRsBus() { init(); }

QParamRsBus::QParamRsBus(QBaseModule *owner)
    : QBaseParam(owner)
{
    init();
}

QParamRsBus::~QParamRsBus() = default;

void QParamRsBus::init()
{
    setParamTypeOv2(TableParam16);
    setParamType(PcParamRsBus);
}

bool QParamRsBus::fillOv2Table(SRS_Param *rec, const QTextCodec *) const
{
    if (!rec)
        return false;
    QByteArray &b = rec->bytes();
    b.fill('\0');
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, 1, 2);
    OvBytes::putU8(b, 4, 1);
    // the two high bytes of the speed are swapped in the record
    OvBytes::putU8(b, 5, quint8(m_baudRate));
    // 115200 is 0x0001C200, so bytes 5 to 8 hold 00, C2, 00 and 01.
    OvBytes::putU8(b, 6, quint8(m_baudRate >> 8));
    OvBytes::putU8(b, 7, quint8(m_baudRate >> 24));
    OvBytes::putU8(b, 8, quint8(m_baudRate >> 16));
    OvBytes::putU8(b, 9, m_dataBits);
    OvBytes::putU8(b, 10, quint8(m_parity));
    OvBytes::putU8(b, 11, m_lineByte);
    OvBytes::putU8(b, 12, m_extendedMode);
    return true;
}

bool QParamRsBus::fillParamFromStruct(const SRS_Param *rec, const QTextCodec *)
{
    if (!rec) {
        qDebug() << "Error param SRS_Param = NULL";
        return false;
    }
    const QByteArray &b = rec->bytes();
    // Byte 8 is shifted by 16 and byte 7 by 24 to undo the swap; the casts keep the shift of a
    // high byte unsigned.
    m_baudRate = quint32(OvBytes::getU8(b, 5)) | quint32(OvBytes::getU8(b, 6)) << 8
        | quint32(OvBytes::getU8(b, 8)) << 16 | quint32(OvBytes::getU8(b, 7)) << 24;
    const quint8 mode = OvBytes::getU8(b, 4);
    // Only 0 and 1 name a mode; a stored 5, say, becomes Mode1.
    if (mode < 2) {
        m_mode = Mode(mode);
    } else {
        qWarning() << "Unknown Mode (" << int(mode) << "). Forced to" << 1;
        m_mode = Mode1;
    }
    const quint8 parity = OvBytes::getU8(b, 10);
    if (parity <= 2) {
        m_parity = Parity(parity);
    } else {
        qWarning() << "Unknown parity (" << int(parity) << "). Forced to" << 0;
        m_parity = ParityNone;
    }
    m_dataBits = OvBytes::getU8(b, 9);
    m_lineByte = OvBytes::getU8(b, 11);
    if (OvBytes::getU8(b, 12) != 0)
        m_extendedMode = 1;
    return true;
}
