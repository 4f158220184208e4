#include "ovbytes.h"

#include <QHash>
#include <QMutex>
#include <QTextCodec>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ovconstants.h"
#include "singlebytecodec.h"

namespace OvBytes {

namespace {
constexpr std::array<quint8, 256> makeHexValues()
{
    std::array<quint8, 256> value{};
    for (int c = 0; c < 256; ++c)
        value[size_t(c)] = 0xFF;
    for (int c = '0'; c <= '9'; ++c)
        value[size_t(c)] = quint8(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        value[size_t(c)] = quint8(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        value[size_t(c)] = quint8(c - 'A' + 10);
    return value;
}
} // namespace

const std::array<quint8, 256> kHexValues = makeHexValues();

namespace {
constexpr std::array<HexPair, 256> makeHexPairs()
{
    constexpr char digits[] = "0123456789abcdef";
    std::array<HexPair, 256> pairs{};
    for (int b = 0; b < 256; ++b)
        pairs[size_t(b)] = HexPair{{digits[b >> 4], digits[b & 0x0F]}};
    return pairs;
}
} // namespace

const std::array<HexPair, 256> kHexPairs = makeHexPairs();

namespace {
#if defined(__SSE2__)
// Sixteen bytes as 32 digits at once: each half-byte plus '0', plus the gap
// to 'a' where it is above 9; with `blank`, a high digit of 0 is a blank.
template <bool blank>
inline void hexOf16(const uchar *in, char *out)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    const __m128i low = _mm_set1_epi8(0x0F);
    const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), low);
    const auto digit = [](__m128i value) {
        const __m128i letter = _mm_cmpgt_epi8(value, _mm_set1_epi8(9));
        return _mm_add_epi8(_mm_add_epi8(value, _mm_set1_epi8('0')),
                            _mm_and_si128(letter, _mm_set1_epi8('a' - '0' - 10)));
    };
    __m128i first = digit(high);
    if (blank) {
        const __m128i zero = _mm_cmpeq_epi8(high, _mm_setzero_si128());
        first = _mm_or_si128(_mm_andnot_si128(zero, first), _mm_and_si128(zero, _mm_set1_epi8(' ')));
    }
    const __m128i second = digit(_mm_and_si128(bytes, low));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(first, second));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 16), _mm_unpackhi_epi8(first, second));
}
#endif

template <bool blank>
char *hexOf(const char *bytes, int size, char *out)
{
    const uchar *in = reinterpret_cast<const uchar *>(bytes);
    int i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= size; i += 16, out += 32)
        hexOf16<blank>(in + i, out);
    // the rest of a longer run as its last sixteen bytes, over digits
    // already written
    if (i < size && size >= 16) {
        hexOf16<blank>(in + size - 16, out + 2 * (size - i) - 32);
        return out + 2 * (size - i);
    }
#endif
    for (; i < size; ++i, out += 2) {
        memcpy(out, kHexPairs[in[i]].digits, 2);
        if (blank && in[i] < 0x10)
            out[0] = ' ';
    }
    return out;
}
} // namespace

char *toHex(const char *bytes, int size, char *out)
{
    return hexOf<false>(bytes, size, out);
}

char *toCells(const char *bytes, int size, char *out)
{
    return hexOf<true>(bytes, size, out);
}

void fromHex(const char *text, int length, QByteArray &out)
{
    if (length <= 0) {
        out.resize(0);
        return;
    }
    if (length % 2 == 0) {
        out.resize(length / 2);
        const uchar *in = reinterpret_cast<const uchar *>(text);
        char *to = out.data();
        bool digits = true;
        for (int i = 0; i < length / 2; ++i) {
            const quint8 high = kHexValues[in[2 * i]];
            const quint8 low = kHexValues[in[2 * i + 1]];
            digits = digits && (high | low) < 0x10;
            to[i] = char((high << 4) | (low & 0x0F));
        }
        if (digits)
            return;
    }
    out = QByteArray::fromHex(QByteArray::fromRawData(text, length));
}

QTextCodec *codecByName(const QByteArray &name)
{
    // Qt asks the converter library for the standard name on every look-up,
    // which costs more than reading a small file; codecs live as long as the
    // process, so each name is looked up once. A single-byte code page gets
    // its tables (SingleByteCodec) once as well.
    static QMutex guard;
    static QHash<QByteArray, QTextCodec *> known;
    QMutexLocker lock(&guard);
    const auto found = known.constFind(name);
    if (found != known.constEnd())
        return found.value();
    QTextCodec *codec = QTextCodec::codecForName(name);
    if (!codec)
        codec = QTextCodec::codecForName("Windows-1252");
    // one table codec per code page, whichever alias named it
    static QHash<QByteArray, QTextCodec *> tablesOfCodec;
    auto tables = tablesOfCodec.constFind(codec->name());
    if (tables == tablesOfCodec.constEnd()) {
        QTextCodec *wrapped = SingleByteCodec::wrap(codec);
        tables = tablesOfCodec.insert(codec->name(), wrapped ? wrapped : codec);
    }
    codec = tables.value();
    known.insert(name, codec);
    return codec;
}

QTextCodec *codecForCodePage(int codePage)
{
    return codecByName(QByteArray("Windows-") + QByteArray::number(codePage));
}

void putText(QByteArray &rec, int offset, int width, const QString &text, QTextCodec *codec)
{
    if (!fits(rec, offset, width))
        return;
    if (!codec)
        codec = codecForCodePage(OvConstants::kDefaultCodePage);
    char *field = rec.data() + offset;
    std::fill(field, field + width, '\0');
    // a save puts a name in a record for each of thousands of objects: the
    // code page's tables write it in place
    if (const auto *tables = dynamic_cast<const SingleByteCodec *>(codec)) {
        if (tables->encodeInto(text, field, width))
            return;
    }
    const QByteArray encoded = codec->fromUnicode(text).left(width);
    std::copy(encoded.constBegin(), encoded.constEnd(), field);
}

QString getText(const QByteArray &rec, int offset, int width, QTextCodec *codec)
{
    if (!fits(rec, offset, width))
        return QString();
    if (!codec)
        codec = codecForCodePage(OvConstants::kDefaultCodePage);
    const char *field = rec.constData() + offset;
    int length = 0;
    while (length < width && field[length] != '\0')
        ++length;
    return codec->toUnicode(field, length);
}

} // namespace OvBytes
