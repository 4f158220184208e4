#include "ovbytes.h"

#include <QHash>
#include <QMutex>
#include <QTextCodec>

#include <cstring>
#include <typeinfo>

#ifdef __SSE2__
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
// One half of a digit pair by byte: the digit's value at its place (shifted
// up for the high half), 0x100 for a byte that is no digit, so that one OR
// of the two halves gives the byte and says whether both were digits.
struct HalfValues {
    std::array<quint16, 256> high;
    std::array<quint16, 256> low;
};

constexpr HalfValues makeHalfValues(bool blankIsZero)
{
    const std::array<quint8, 256> digits = makeHexValues();
    HalfValues v{};
    for (int c = 0; c < 256; ++c) {
        const quint8 digit = blankIsZero && c == ' ' ? 0 : digits[size_t(c)];
        v.high[size_t(c)] = digit > 0x0F ? 0x100 : quint16(digit << 4);
        v.low[size_t(c)] = digit > 0x0F ? 0x100 : digit;
    }
    return v;
}

constexpr HalfValues kDigitHalves = makeHalfValues(false);
constexpr HalfValues kCellHalves = makeHalfValues(true);
} // namespace

#ifdef __SSE2__
namespace {
// Eight digit pairs at once: the bytes they stand for at `out`; false when a
// character is no digit (nor a blank where a blank is a 0 digit).
bool decodeEightPairs(const char *text, char *out, bool blankIsZero)
{
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text));
    const __m128i zero = _mm_setzero_si128();
    // a value at most `top` after the subtraction, as unsigned bytes
    const auto atMost = [zero](__m128i v, char top) {
        return _mm_cmpeq_epi8(_mm_subs_epu8(v, _mm_set1_epi8(top)), zero);
    };
    const __m128i digit = _mm_sub_epi8(c, _mm_set1_epi8('0'));
    const __m128i isDigit = atMost(digit, 9);
    // either case of a to f: the case bit set, then a to f
    const __m128i letter = _mm_sub_epi8(_mm_or_si128(c, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
    const __m128i isLetter = atMost(letter, 5);
    __m128i valid = _mm_or_si128(isDigit, isLetter);
    if (blankIsZero)
        valid = _mm_or_si128(valid, _mm_cmpeq_epi8(c, _mm_set1_epi8(' ')));
    if (_mm_movemask_epi8(valid) != 0xFFFF)
        return false;
    // a blank is neither digit nor letter: its value stays 0
    const __m128i value = _mm_or_si128(_mm_and_si128(isDigit, digit),
                                       _mm_and_si128(isLetter, _mm_add_epi8(letter, _mm_set1_epi8(10))));
    // each 16-bit lane holds a pair, its first digit in the low byte
    const __m128i high = _mm_slli_epi16(_mm_and_si128(value, _mm_set1_epi16(0x00FF)), 4);
    const __m128i bytes = _mm_or_si128(high, _mm_srli_epi16(value, 8));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(bytes, bytes));
    return true;
}
} // namespace
#endif

bool decodeHexPairs(const char *text, int pairs, char *out, bool blankIsZero)
{
    const HalfValues &halves = blankIsZero ? kCellHalves : kDigitHalves;
    int i = 0;
#ifdef __SSE2__
    // a file is mostly digit pairs: sixteen characters at a time
    for (; i + 8 <= pairs; i += 8) {
        if (!decodeEightPairs(text + 2 * i, out + i, blankIsZero))
            return false;
    }
#endif
    const uchar *in = reinterpret_cast<const uchar *>(text) + 2 * i;
    quint16 bad = 0;
    for (; i < pairs; ++i, in += 2) {
        const quint16 value = halves.high[in[0]] | halves.low[in[1]];
        bad |= value;
        out[i] = char(value);
    }
    return bad < 0x100;
}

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
#ifdef __SSE2__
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
#ifdef __SSE2__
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
        if (decodeHexPairs(text, length / 2, out.data(), false))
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
    // code page's tables write it in place (the class is final: its type
    // alone says whether a codec is one, without a search of the hierarchy)
    if (typeid(*codec) == typeid(SingleByteCodec)) {
        if (static_cast<const SingleByteCodec *>(codec)->encodeInto(text, field, width))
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
