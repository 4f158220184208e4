#ifndef MYCRC32_H
#define MYCRC32_H

#include <QByteArray>
#include <QtGlobal>

// CRC-32 of the bus modules (firmware blocks, LCD push-button images and
// fonts): no reflection, no final XOR, data fed as 32-bit little-endian words,
// each word most significant bit first.
class MyCrc32 {
public:
    MyCrc32(quint32 init, quint32 poly);

    void reset();
    void addByte(quint8 byte);
    void addWord(quint32 word);
    // A trailing group of 1 to 3 bytes is completed with zero high bytes.
    void addData(const QByteArray &data);

    quint32 getCrc() const;
    QByteArray getCrcBytes(bool msbFirst = true) const;

private:
    quint32 m_poly;
    quint32 m_init;
    quint32 m_widthMask = 0xFFFFFFFFu;
    quint32 m_topBit = 0x80000000u;
    quint32 m_crc;
    // Slice tables for the modules' polynomial; null for any other, which is
    // then computed bit by bit.
    const quint32 (*m_tables)[256] = nullptr;

    void shiftWord(quint32 word);
};

#endif // MYCRC32_H
