#include "myframedec.h"

#include "myframeconstants.h"

#include <QCryptographicHash>
#include <QDebug>

#include <cstring>

#if __has_include("brisalto_githash.h")
#include "brisalto_githash.h"
#endif
#ifndef BRISALTO_GIT_HASH
#define BRISALTO_GIT_HASH "00000000"
#endif

namespace {

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;

// The value of each hexadecimal digit, -1 for any other character.
struct HexDigits {
    qint8 value[256];
    constexpr HexDigits() : value()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = -1;
        for (int c = '0'; c <= '9'; ++c)
            value[c] = qint8(c - '0');
        for (int c = 'A'; c <= 'F'; ++c)
            value[c] = qint8(c - 'A' + 10);
        for (int c = 'a'; c <= 'f'; ++c)
            value[c] = qint8(c - 'a' + 10);
    }
};
constexpr HexDigits kHexDigits;

// Two characters per byte; a pair that is not hexadecimal gives 0, because
// the master's text form has no other way to say so.
QByteArray fromHexPairs(const char *p, int size)
{
    QByteArray out(size / 2, Qt::Uninitialized);
    char *d = out.data();
    const auto *in = reinterpret_cast<const uchar *>(p);
    for (int i = 0; i < out.size(); ++i) {
        const int hi = kHexDigits.value[in[2 * i]];
        const int lo = kHexDigits.value[in[2 * i + 1]];
        d[i] = (hi < 0 || lo < 0) ? char(0) : char((hi << 4) | lo);
    }
    return out;
}

// The two upper-case digits of each byte value, side by side.
struct HexPairs {
    char pair[256][2];
    constexpr HexPairs() : pair()
    {
        constexpr char digits[] = "0123456789ABCDEF";
        for (int b = 0; b < 256; ++b) {
            pair[b][0] = digits[b >> 4];
            pair[b][1] = digits[b & 0x0F];
        }
    }
};
constexpr HexPairs kHexPairs;

void appendHexUpper(QByteArray &out, const QByteArray &raw)
{
    const int base = out.size();
    out.resize(base + 2 * raw.size());
    char *d = out.data() + base;
    for (const char c : raw) {
        memcpy(d, kHexPairs.pair[quint8(c)], 2);
        d += 2;
    }
}

void appendBigEndian(QByteArray &out, quint32 value, int width)
{
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

int addressWidth(int addressSize)
{
    switch (addressSize) {
    case 0x08:
        return 1;
    case 0x10:
        return 2;
    case 0x18:
        return 4;
    default:
        return 0;
    }
}

MyFrameDecEnum::HDR_TxRxType toType(int value)
{
    return MyFrameDecEnum::HDR_TxRxType(value & 0x03);
}

} // namespace

void MyFrameDec::registerMetaTypes()
{
    static const bool done = [] {
        qRegisterMetaType<MyFrameDec>("MyFrameDec");
        qRegisterMetaType<QSharedPointer<MyFrameDec>>("QSharedPointer<MyFrameDec>");
        qRegisterMetaType<QList<MyFrameDec>>("QList<MyFrameDec>");
        qRegisterMetaType<MyFrameDecEnum::GR_Masks>("MyFrameDecEnum::GR_Masks");
        return true;
    }();
    Q_UNUSED(done)
}

MyFrameDec::MyFrameDec()
{
    registerMetaTypes();
    clear();
}

MyFrameDec::MyFrameDec(QByteArray text, MyFrameDecEnum::Frame_Format format)
{
    registerMetaTypes();
    clear();
    bool ok = false;
    QByteArray raw = rawFromText(text, format, &ok);
    if (!ok)
        return;
    m_raw = raw;
    parseRaw();
}

void MyFrameDec::clear()
{
    m_identity.clear();
    m_hasIdentity = false;
    m_sendNumber = 0;
    m_data.clear();
    m_raw.clear();
    m_rxChecksum = 0;
    m_header = MyFrameDecEnum::ovHeader();
    m_header.txType = MyFrameDecEnum::TXRX_NOADDR_SECURE;
    m_header.rxType = MyFrameDecEnum::TXRX_NOADDR_SECURE;
    m_command = 0;
    m_valid = false;
    m_modified = false;
}

QByteArray MyFrameDec::rawFromText(const QByteArray &text, MyFrameDecEnum::Frame_Format format, bool *ok)
{
    *ok = false;
    switch (format) {
    case MyFrameDecEnum::FORMAT_RAW:
        *ok = true;
        return text;
    case MyFrameDecEnum::FORMAT_ASCII:
        if (text.size() % 2 != 0)
            return QByteArray();
        *ok = true;
        // STX and ETX are dropped unseen: the link already cut on them.
        return text.size() < 2 ? QByteArray() : fromHexPairs(text.constData() + 1, text.size() - 2);
    case MyFrameDecEnum::FORMAT_HEX:
        if (text.size() % 2 != 0)
            return QByteArray();
        *ok = true;
        return fromHexPairs(text.constData(), text.size());
    case MyFrameDecEnum::FORMAT_WORD16_LE: {
        if (text.size() % 2 != 0)
            return QByteArray();
        if (!text.startsWith(QByteArrayLiteral("\x02\x01"))) {
            qWarning() << "Malformed frame : Does not start with 0x02-0x01";
            return QByteArray();
        }
        if (!text.endsWith(QByteArrayLiteral("\x03\x01")) || text.size() < 4) {
            qWarning() << "Malformed frame : Does not end with 0x03-0x01";
            return QByteArray();
        }
        QByteArray raw;
        raw.reserve(text.size() / 2 - 2);
        for (int i = 2; i < text.size() - 2; i += 2)
            raw.append(text.at(i));
        *ok = true;
        return raw;
    }
    default:
        qWarning().noquote() << QStringLiteral("Frame format not handled %1").arg(int(format));
        return QByteArray();
    }
}

bool MyFrameDec::readAddress(const QByteArray &raw, int &pos, int end, int addressSize, quint32 &carried,
                             quint32 &absolute, quint16 &local)
{
    const int width = addressWidth(addressSize);
    if (end - pos < width)
        return false;
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | quint8(raw.at(pos + i));
    pos += width;
    carried = value;
    if (width == 2)
        local = quint16(value);
    else if (width == 4)
        absolute = value;
    return true;
}

void MyFrameDec::parseRaw()
{
    bool problem = false;
    setIdentity();
    // A frame whose decoding stops keeps the bytes it arrived with. The bytes
    // are read in place: `end` leaves the checksum out.
    const char *bytes = m_raw.constData();
    int end = m_raw.size();

    if (end > 0) {
        --end;
        m_rxChecksum = quint8(bytes[end]);
        const quint8 computed = checksum(bytes, end);
        if (computed != m_rxChecksum) {
            qWarning().noquote() << QStringLiteral("checksums mismatch. Rx=%1 != Calc=%2")
                                        .arg(m_rxChecksum)
                                        .arg(computed);
            problem = true;
        }
    }

    int headerBytes = 0;
    while (headerBytes < end) {
        const bool more = quint8(bytes[headerBytes]) & 0x80;
        ++headerBytes;
        if (!more)
            break;
    }
    if (headerBytes < 2) {
        qDebug().noquote() << QStringLiteral("Incomplete header. %1 option bytes detected but 2 options bytes are expected.")
                                  .arg(headerBytes);
        return;
    }
    if (headerBytes > 2) {
        qDebug().noquote() << QStringLiteral("Big header not handled. %1option bytes detected but 2 options bytes are expected.")
                                  .arg(headerBytes);
        return;
    }
    const quint8 h0 = quint8(bytes[0]);
    const quint8 h1 = quint8(bytes[1]);
    int pos = 2;
    m_header.hdrBits01 = h0 & 0x03;
    m_header.ackRequest = h0 & 0x04;
    m_header.addressSize = h0 & 0x18;
    m_header.hdrBits56 = h0 & 0x60;
    m_header.txType = toType(h1);
    m_header.rxType = toType(h1 >> 2);

    if (m_header.txType == MyFrameDecEnum::TXRX_ADDRESSED
        && !readAddress(m_raw, pos, end, m_header.addressSize, m_header.txAddress, m_header.txAbsAddress,
                        m_header.txLocalAddress)) {
        qDebug() << "rawFrame is too short fo TXAddr";
        return;
    }
    if (m_header.rxType == MyFrameDecEnum::TXRX_ADDRESSED
        && !readAddress(m_raw, pos, end, m_header.addressSize, m_header.rxAddress, m_header.rxAbsAddress,
                        m_header.rxLocalAddress)) {
        qDebug() << "rawFrame is too short for RXAddr";
        return;
    }
    if (pos >= end) {
        qDebug() << "rawFrame is too short. No command !";
        return;
    }
    const quint8 code = quint8(bytes[pos]);
    if (MyFrameDecEnum::isAcceptedCommand(code)) {
        m_command = code;
    } else {
        m_command = 0;
        qWarning().noquote() << QStringLiteral("Unhandled/Invalid command : ") + QChar(code);
        problem = true;
    }
    m_data = m_raw.mid(pos + 1, end - pos - 1);
    // The bytes are built anew from the fields only where that changes them:
    // a wrong checksum, or header bits the fields do not keep.
    if (problem || (h1 & 0xF0) != 0)
        validateFrame(true);
    m_valid = !problem;
}

void MyFrameDec::buildFrame(int hdrBits01, int ackRequest, int addressSize, int hdrBits56, int txType, int rxType,
                            quint32 txAddress, quint32 rxAddress, int command, const QByteArray &data)
{
    setHeaderFields(hdrBits01, ackRequest, addressSize, hdrBits56, txType, rxType, txAddress, rxAddress);
    m_command = command;
    m_data = data;
    validateFrame(true);
}

void MyFrameDec::setHeaderFields(int hdrBits01, int ackRequest, int addressSize, int hdrBits56, int txType,
                                 int rxType, quint32 txAddress, quint32 rxAddress)
{
    m_header.hdrBits01 = hdrBits01;
    m_header.ackRequest = ackRequest;
    m_header.addressSize = addressSize;
    m_header.hdrBits56 = hdrBits56;
    m_header.txType = toType(txType);
    m_header.rxType = toType(rxType);
    m_header.txAddress = txAddress;
    m_header.rxAddress = rxAddress;
    m_header.txAbsAddress = m_header.rxAbsAddress = 0;
    m_header.txLocalAddress = m_header.rxLocalAddress = 0;
    if (addressSize == 0x10) {
        m_header.txLocalAddress = quint16(txAddress);
        m_header.rxLocalAddress = quint16(rxAddress);
    } else if (addressSize == 0x18) {
        m_header.txAbsAddress = txAddress;
        m_header.rxAbsAddress = rxAddress;
    }
    m_modified = true;
}

void MyFrameDec::setAddresses(MyFrameDecEnum::HDR_TxRxType txType, quint32 txAddress,
                              MyFrameDecEnum::HDR_TxRxType rxType, quint32 rxAddress)
{
    m_header.addressSize = 0x18;
    m_header.txType = txType;
    m_header.rxType = rxType;
    m_header.txAddress = m_header.txAbsAddress = txAddress;
    m_header.rxAddress = m_header.rxAbsAddress = rxAddress;
    m_modified = true;
}

void MyFrameDec::setAddresses(MyFrameDecEnum::HDR_TxRxType txType, quint16 txAddress,
                              MyFrameDecEnum::HDR_TxRxType rxType, quint16 rxAddress)
{
    m_header.addressSize = 0x10;
    m_header.txType = txType;
    m_header.rxType = rxType;
    m_header.txAddress = m_header.txLocalAddress = txAddress;
    m_header.rxAddress = m_header.rxLocalAddress = rxAddress;
    m_modified = true;
}

void MyFrameDec::setAddresses(MyFrameDecEnum::HDR_TxRxType txType, quint8 txAddress,
                              MyFrameDecEnum::HDR_TxRxType rxType, quint8 rxAddress)
{
    m_header.addressSize = 0x08;
    m_header.txType = txType;
    m_header.rxType = rxType;
    m_header.txAddress = txAddress;
    m_header.rxAddress = rxAddress;
    m_modified = true;
}

void MyFrameDec::setCommandAndData(const int &command, const QByteArray &data)
{
    m_command = command;
    m_data = data;
    m_modified = true;
}

void MyFrameDec::setData(const QByteArray &data)
{
    m_data = data;
    m_modified = true;
}

void MyFrameDec::appendData(const QByteArray &data)
{
    m_data.append(data);
    m_modified = true;
}

void MyFrameDec::setHdrBits01(int value) { m_header.hdrBits01 = value; }
void MyFrameDec::setAckRequest(int value) { m_header.ackRequest = value; }
void MyFrameDec::setHdrBits56(int value) { m_header.hdrBits56 = value; }
void MyFrameDec::setHeader(const MyFrameDecEnum::ovHeader &header) { m_header = header; }
const MyFrameDecEnum::ovHeader &MyFrameDec::getHeader() const { return m_header; }

void MyFrameDec::setAnswerHeader(const MyFrameDecEnum::ovHeader &received, quint32 ownAddress)
{
    m_header.hdrBits01 = 1;
    m_header.ackRequest = 0;
    m_header.hdrBits56 = 0x40;
    m_header.rxType = received.txType;
    m_header.rxAddress = received.txAddress;
    m_header.rxAbsAddress = received.txAbsAddress;
    m_header.rxLocalAddress = received.txLocalAddress;
    if (received.hdrBits01 == 0 && (received.addressSize == 0x00 || received.addressSize == 0x08)) {
        m_header.addressSize = 0x18;
        m_header.txType = MyFrameDecEnum::TXRX_ADDRESSED;
        m_header.txAddress = m_header.txAbsAddress = ownAddress;
        m_header.txLocalAddress = 0;
    } else {
        m_header.addressSize = received.addressSize;
        m_header.txType = received.rxType;
        m_header.txAddress = received.rxAddress;
        m_header.txAbsAddress = received.rxAbsAddress;
        m_header.txLocalAddress = received.rxLocalAddress;
    }
    m_modified = true;
}

bool MyFrameDec::validateFrame(bool withChecksum)
{
    m_raw.clear();
    m_raw.reserve(12 + m_data.size());
    m_raw.append(char((m_header.hdrBits01 | m_header.ackRequest | m_header.addressSize | m_header.hdrBits56) | 0x80));
    m_raw.append(char((int(m_header.rxType) << 2) | int(m_header.txType)));
    const int width = addressWidth(m_header.addressSize);
    if (width > 0) {
        if (m_header.txType == MyFrameDecEnum::TXRX_ADDRESSED)
            appendBigEndian(m_raw, m_header.txAddress, width);
        if (m_header.rxType == MyFrameDecEnum::TXRX_ADDRESSED)
            appendBigEndian(m_raw, m_header.rxAddress, width);
    }
    m_raw.append(char(m_command & 0xFF));
    m_raw.append(m_data);
    if (withChecksum) {
        m_raw.append(char(checksum(m_raw)));
        setIdentity();
    }
    m_valid = true;
    m_modified = false;
    return true;
}

void MyFrameDec::setIdentity()
{
    m_identity = m_raw;
    m_hasIdentity = true;
}

QByteArray MyFrameDec::getMd5() const
{
    return m_hasIdentity ? QCryptographicHash::hash(m_identity, QCryptographicHash::Md5) : QByteArray();
}

QByteArray MyFrameDec::getFrame(MyFrameDecEnum::Frame_Format format) const
{
    if (m_modified) {
        qWarning() << "Frame has been modified without calling validateFrame() !";
        return QByteArray();
    }
    QByteArray out;
    switch (format) {
    case MyFrameDecEnum::FORMAT_ASCII:
        out.reserve(2 * m_raw.size() + 2);
        out.append(kStx);
        appendHexUpper(out, m_raw);
        out.append(kEtx);
        return out;
    case MyFrameDecEnum::FORMAT_RAW:
        return m_raw;
    case MyFrameDecEnum::FORMAT_WORD16_LE:
    case MyFrameDecEnum::FORMAT_WORD16_BE: {
        const bool le = format == MyFrameDecEnum::FORMAT_WORD16_LE;
        out.reserve(2 * m_raw.size() + 4);
        auto word = [&out, le](char high, char low) {
            if (le) {
                out.append(low);
                out.append(high);
            } else {
                out.append(high);
                out.append(low);
            }
        };
        word(0x01, kStx);
        for (const char c : m_raw)
            word(0x00, c);
        word(0x01, kEtx);
        return out;
    }
    case MyFrameDecEnum::FORMAT_HEX:
        appendHexUpper(out, m_raw);
        return out;
    }
    return QByteArray();
}

bool MyFrameDec::fillMissingAddress(MyFrameDecEnum::HDR_TxRxType type, quint16 &storedLocal, quint32 &storedAbsolute,
                                    quint16 local, quint32 absolute, const char *unhandledText)
{
    if (type != MyFrameDecEnum::TXRX_ADDRESSED)
        return false;
    if (m_header.addressSize == 0x10) {
        if (storedLocal != local)
            return false;
        storedAbsolute = absolute;
    } else if (m_header.addressSize == 0x18) {
        if (storedAbsolute != absolute)
            return false;
        storedLocal = local;
    } else {
        qDebug() << unhandledText << m_header.addressSize;
        return false;
    }
    m_modified = true;
    return true;
}

bool MyFrameDec::fillMissingTxAddress(quint16 local, quint32 absolute)
{
    return fillMissingAddress(m_header.txType, m_header.txLocalAddress, m_header.txAbsAddress, local, absolute,
                              "Unhandled FromAddr");
}

bool MyFrameDec::fillMissingRxAddress(quint16 local, quint32 absolute)
{
    return fillMissingAddress(m_header.rxType, m_header.rxLocalAddress, m_header.rxAbsAddress, local, absolute,
                              "Unhandled ToAddr");
}

MyFrameDec MyFrameDec::softResetFrame(quint32 serial, bool resetAll)
{
    MyFrameDec frame;
    frame.buildFrame(1, 4, 0x18, 0x60, MyFrameDecEnum::TXRX_NOADDR_SECURE, MyFrameDecEnum::TXRX_ADDRESSED, 0, serial,
                     MyFrameDecEnum::CORESETSOFT,
                     resetAll ? MyFrameConstants::guardWordResetAll() : MyFrameConstants::guardWord());
    return frame;
}

quint8 MyFrameDec::checksum(const QByteArray &bytes)
{
    return checksum(bytes.constData(), bytes.size());
}

quint8 MyFrameDec::checksum(const char *bytes, int size)
{
    quint8 sum = 0;
    for (int i = 0; i < size; ++i)
        sum = quint8(sum + quint8(bytes[i]));
    return sum;
}

QDateTime MyFrameDec::dateTimeFromFrame(const MyFrameDec &frame)
{
    if (frame.getCommand() != MyFrameDecEnum::COTIME || frame.getData().size() < 12)
        return QDateTime();
    const QByteArray &d = frame.getData();
    int v[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        v[i] = d.mid(2 * i, 2).toInt(&ok, 10);
        if (!ok)
            v[i] = 0;
    }
    return QDateTime(QDate(2000 + v[0], v[1], v[2]), QTime(v[3], v[4], v[5], 0));
}

QString MyFrameDec::getGitHash()
{
    return QStringLiteral(BRISALTO_GIT_HASH);
}

MyFrameDec MyFrameDec::innerFrameOfCopy(const MyFrameDec &carrier, int depth)
{
    if (carrier.getCommand() != MyFrameDecEnum::COFRAMECOPY)
        return MyFrameDec();
    if (depth >= MyFrameConstants::kMaxFrameCopyDepth) {
        qWarning() << "Frame copy nested too deep, dropped at depth" << depth;
        return MyFrameDec();
    }
    QByteArray raw = carrier.getData();
    raw.append(char(checksum(raw)));
    return MyFrameDec(raw, MyFrameDecEnum::FORMAT_RAW);
}

QTextStream &operator<<(QTextStream &s, const MyFrameDec &frame)
{
    s << QString::fromLatin1(frame.getFrame(MyFrameDecEnum::FORMAT_HEX));
    return s;
}

QTextStream &operator>>(QTextStream &s, MyFrameDec &frame)
{
    frame = MyFrameDec(s.readAll().toLatin1(), MyFrameDecEnum::FORMAT_HEX);
    return s;
}
