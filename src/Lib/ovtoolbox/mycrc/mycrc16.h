#ifndef MYCRC16_H
#define MYCRC16_H

#include <QByteArray>
#include <QtGlobal>

// Configurable CRC-16 (polynomial, initial value, optional reflection of the
// input bytes and of the result), computed bit by bit; no final XOR.
class MyCrc16 {
public:
    MyCrc16(quint16 init, quint16 poly, bool reflectIn);

    void reset();
    void addByte(quint8 byte);
    void addData(const QByteArray &data);

    quint16 getCrc(bool reflectOut = false) const;
    quint16 getReflectedCrc() const;
    QByteArray getCrcBytes(bool msbFirst, bool reflectOut = false) const;

    static quint8 reflect8(quint8 value);
    static quint16 reflect16(quint16 value);

private:
    quint16 m_poly;
    quint16 m_init;
    quint16 m_widthMask = 0xFFFF;
    quint16 m_topBit = 0x8000;
    quint16 m_crc;
    bool m_reflectIn;
};

#endif // MYCRC16_H
