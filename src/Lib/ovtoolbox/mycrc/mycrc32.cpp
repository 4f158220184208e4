#include "mycrc32.h"

#include <QDebug>
#include <QtEndian>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MYCRC32_HAVE_CLMUL 1
#endif

namespace {

constexpr quint32 kModulePoly = 0x04C11DB7u;

// T[k][b] is the CRC register after byte b was fed at the top and 8 * k zero
// bits followed: slicing by sixteen bytes per step. The plain byte table
// (k = 0) is the reference every faster path must agree with.
struct SliceTables {
    quint32 t[16][256];
    SliceTables()
    {
        for (quint32 b = 0; b < 256; ++b) {
            quint32 c = b << 24;
            for (int i = 0; i < 8; ++i)
                c = (c & 0x80000000u) ? (c << 1) ^ kModulePoly : (c << 1);
            t[0][b] = c;
        }
        for (int k = 1; k < 16; ++k)
            for (int b = 0; b < 256; ++b)
                t[k][b] = (t[k - 1][b] << 8) ^ t[0][t[k - 1][b] >> 24];
    }
};

const SliceTables &moduleTables()
{
    static const SliceTables tables;
    return tables;
}

// x^n mod P for the module polynomial, as a 32-bit remainder.
quint64 xPowModP(int n)
{
    quint32 r = 1; // x^0
    for (int i = 0; i < n; ++i)
        r = (r & 0x80000000u) ? (r << 1) ^ kModulePoly : (r << 1);
    return r;
}

#ifdef MYCRC32_HAVE_CLMUL

struct FoldConstants {
    quint64 by4Low, by4High; // x^512, x^576 mod P: fold across four blocks
    quint64 by1Low, by1High; // x^128, x^192 mod P: fold into the next block
    FoldConstants()
        : by4Low(xPowModP(512)), by4High(xPowModP(576)),
          by1Low(xPowModP(128)), by1High(xPowModP(192)) {}
};

const FoldConstants &foldConstants()
{
    static const FoldConstants k;
    return k;
}

bool processorHasClmul()
{
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return has;
}

// A 16-byte block as a 128-bit polynomial, first bus bit at bit 127. The
// modules feed each 32-bit little-endian word most significant bit first, so
// the words keep their byte order and only their order is reversed.
__attribute__((target("pclmul,sse4.1"))) inline __m128i loadBlock(const uchar *p)
{
    return _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), 0x1B);
}

__attribute__((target("pclmul,sse4.1"))) inline __m128i fold(__m128i x, __m128i k)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

// Folds `blocks` 16-byte blocks (at least 4) into one 128-bit remainder that
// is congruent to the message with the running register folded into its
// first word. Returns the four words, first bus word first.
__attribute__((target("pclmul,sse4.1")))
void foldBlocks(quint32 crc, const uchar *p, int blocks, quint32 out[4])
{
    const FoldConstants &c = foldConstants();
    const __m128i k4 = _mm_set_epi64x(qint64(c.by4High), qint64(c.by4Low));
    const __m128i k1 = _mm_set_epi64x(qint64(c.by1High), qint64(c.by1Low));
    __m128i a0 = _mm_xor_si128(loadBlock(p), _mm_set_epi32(int(crc), 0, 0, 0));
    __m128i a1 = loadBlock(p + 16);
    __m128i a2 = loadBlock(p + 32);
    __m128i a3 = loadBlock(p + 48);
    p += 64;
    blocks -= 4;
    for (; blocks >= 4; blocks -= 4, p += 64) {
        a0 = _mm_xor_si128(fold(a0, k4), loadBlock(p));
        a1 = _mm_xor_si128(fold(a1, k4), loadBlock(p + 16));
        a2 = _mm_xor_si128(fold(a2, k4), loadBlock(p + 32));
        a3 = _mm_xor_si128(fold(a3, k4), loadBlock(p + 48));
    }
    __m128i x = _mm_xor_si128(fold(a0, k1), a1);
    x = _mm_xor_si128(fold(x, k1), a2);
    x = _mm_xor_si128(fold(x, k1), a3);
    for (; blocks > 0; --blocks, p += 16)
        x = _mm_xor_si128(fold(x, k1), loadBlock(p));
    out[0] = quint32(_mm_extract_epi32(x, 3));
    out[1] = quint32(_mm_extract_epi32(x, 2));
    out[2] = quint32(_mm_extract_epi32(x, 1));
    out[3] = quint32(_mm_extract_epi32(x, 0));
}

#endif // MYCRC32_HAVE_CLMUL

} // namespace

MyCrc32::MyCrc32(quint32 init, quint32 poly)
    : m_poly(poly), m_init(init), m_crc(init)
{
    if (poly == kModulePoly)
        m_tables = moduleTables().t;
}

void MyCrc32::reset()
{
    m_crc = m_init;
}

void MyCrc32::addByte(quint8 byte)
{
    if (m_tables) {
        m_crc = (m_crc << 8) ^ m_tables[0][(m_crc >> 24) ^ byte];
        return;
    }
    quint32 crc = m_crc ^ (quint32(byte) << 24);
    for (int i = 0; i < 8; ++i)
        crc = ((crc & m_topBit) ? (crc << 1) ^ m_poly : (crc << 1)) & m_widthMask;
    m_crc = crc;
}

void MyCrc32::shiftWord(quint32 word)
{
    if (m_tables) {
        const quint32 x = m_crc ^ word;
        m_crc = m_tables[3][x >> 24] ^ m_tables[2][(x >> 16) & 0xFF]
              ^ m_tables[1][(x >> 8) & 0xFF] ^ m_tables[0][x & 0xFF];
        return;
    }
    quint32 crc = m_crc;
    for (int byte = 0; byte < 4; ++byte) {
        crc ^= word & 0xFF000000u;
        for (int i = 0; i < 8; ++i)
            crc = ((crc & m_topBit) ? (crc << 1) ^ m_poly : (crc << 1)) & m_widthMask;
        word <<= 8;
    }
    m_crc = crc;
}

void MyCrc32::addWord(quint32 word)
{
    shiftWord(word);
}

void MyCrc32::addData(const QByteArray &data)
{
    const int size = data.size();
    if (size == 0)
        return;
    const uchar *p = reinterpret_cast<const uchar *>(data.constData());
    const int whole = size & ~3;
    int i = 0;
    if (m_tables) {
#ifdef MYCRC32_HAVE_CLMUL
        // Firmware images are large: fold 64 bytes per step with carry-less
        // multiplication, then finish the 128-bit remainder with the tables.
        if (whole >= 64 && processorHasClmul()) {
            const int blocks = whole / 16;
            quint32 rest[4];
            foldBlocks(m_crc, p, blocks, rest);
            m_crc = 0;
            for (quint32 w : rest)
                shiftWord(w);
            i = blocks * 16;
        }
#endif
        const quint32 (*t)[256] = m_tables;
        quint32 crc = m_crc;
        for (; i + 16 <= whole; i += 16) {
            const quint32 a = crc ^ qFromLittleEndian<quint32>(p + i);
            const quint32 b = qFromLittleEndian<quint32>(p + i + 4);
            const quint32 c = qFromLittleEndian<quint32>(p + i + 8);
            const quint32 d = qFromLittleEndian<quint32>(p + i + 12);
            crc = t[15][a >> 24] ^ t[14][(a >> 16) & 0xFF] ^ t[13][(a >> 8) & 0xFF] ^ t[12][a & 0xFF]
                ^ t[11][b >> 24] ^ t[10][(b >> 16) & 0xFF] ^ t[9][(b >> 8) & 0xFF] ^ t[8][b & 0xFF]
                ^ t[7][c >> 24] ^ t[6][(c >> 16) & 0xFF] ^ t[5][(c >> 8) & 0xFF] ^ t[4][c & 0xFF]
                ^ t[3][d >> 24] ^ t[2][(d >> 16) & 0xFF] ^ t[1][(d >> 8) & 0xFF] ^ t[0][d & 0xFF];
        }
        m_crc = crc;
    }
    for (; i < whole; i += 4)
        shiftWord(qFromLittleEndian<quint32>(p + i));
    if (whole != size) {
        qDebug("Warning image size not a multiple of 4");
        quint32 word = 0;
        for (int k = 0; whole + k < size; ++k)
            word |= quint32(p[whole + k]) << (8 * k);
        shiftWord(word);
    }
}

quint32 MyCrc32::getCrc() const
{
    return m_crc;
}

QByteArray MyCrc32::getCrcBytes(bool msbFirst) const
{
    QByteArray bytes(4, Qt::Uninitialized);
    if (msbFirst)
        qToBigEndian<quint32>(m_crc, bytes.data());
    else
        qToLittleEndian<quint32>(m_crc, bytes.data());
    return bytes;
}
