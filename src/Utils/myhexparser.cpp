#include "myhexparser.h"

#include <QDebug>
#include <QFile>

namespace {

// The window of S2 records in the module's flash.
constexpr quint32 kS2First = 0x400000;
constexpr quint32 kS2Last = 0x47FFFF;

bool isHex(const QByteArray &text)
{
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

} // namespace

MyHexParser::MyHexParser(const QString &fileName, quint32 setAsideAddress)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "MHX file not found" << fileName;
        m_cursor = m_blocks.constBegin();
        return;
    }
    parse(&file, setAsideAddress);
}

MyHexParser::MyHexParser(QIODevice *device, quint32 setAsideAddress)
{
    if (!device || !device->isReadable()) {
        qWarning() << "MHX device not readable";
        m_cursor = m_blocks.constBegin();
        return;
    }
    parse(device, setAsideAddress);
}

void MyHexParser::parse(QIODevice *device, quint32 setAsideAddress)
{
    int lineNumber = 0;
    while (!device->atEnd()) {
        const QByteArray line = device->readLine();
        ++lineNumber;
        if (!line.trimmed().isEmpty())
            parseLine(line, lineNumber, setAsideAddress);
    }
    mergeBlocks();
    qDebug() << m_setAsideData.toHex();
    rewind();
}

// Every field is checked against the line before it is used: the byte count
// must match the characters present, the address must fit the count, and the
// checksum must hold, so a damaged file never yields wrong firmware bytes.
void MyHexParser::parseLine(const QByteArray &raw, int lineNumber, quint32 setAsideAddress)
{
    if (!raw.startsWith("S1") && !raw.startsWith("S2") && !raw.startsWith("S3"))
        return;
    const QByteArray line = raw.trimmed();
    const char type = line.at(1);
    const int addressBytes = type == '1' ? 2 : type == '2' ? 3 : 4;
    // Shortest record kept, checksum characters excluded.
    const int minimum = type == '3' ? 15 : 12;
    const int body = line.size() - 2;
    if (body < minimum) {
        if (type == '2')
            qDebug() << "Invalid line" << line << line.size();
        return;
    }
    const QByteArray hex = line.mid(2);
    if (hex.size() % 2 != 0 || !isHex(hex)) {
        qWarning() << "Invalid line" << line << line.size();
        return;
    }
    const QByteArray bytes = QByteArray::fromHex(hex);
    const int count = quint8(bytes.at(0));
    if (count != bytes.size() - 1 || count < addressBytes + 1) {
        qWarning() << "Invalid line" << line << line.size() << "count" << count;
        return;
    }
    quint32 sum = 0;
    for (int i = 0; i < bytes.size() - 1; ++i)
        sum += quint8(bytes.at(i));
    if (quint8(~sum) != quint8(bytes.at(bytes.size() - 1))) {
        qWarning() << "Bad checksum" << line;
        return;
    }
    quint32 address = 0;
    for (int i = 1; i <= addressBytes; ++i)
        address = (address << 8) | quint8(bytes.at(i));
    const QByteArray data = bytes.mid(1 + addressBytes, count - addressBytes - 1);

    if (type == '2' && address != setAsideAddress && (address < kS2First || address > kS2Last)) {
        qDebug().noquote() << QStringLiteral("Address outside range %1").arg(address, 8, 16, QLatin1Char('0'));
        return;
    }
    // What is flashed must not depend on the order of the records: a record
    // that gives an address another byte than an earlier one is refused.
    if (const int at = conflictAt(address, data); at >= 0) {
        qWarning().noquote() << QStringLiteral("Overlapping record at line %1: address %2 already holds another byte")
                                    .arg(lineNumber)
                                    .arg(quint64(address) + quint64(at), 8, 16, QLatin1Char('0'));
        return;
    }
    if (address == setAsideAddress) {
        // a repeat agrees with what was read: the longer of the two holds both
        m_setAsideAddress = address;
        if (data.size() > m_setAsideData.size())
            m_setAsideData = data;
        return;
    }
    addBlock(address, data);
}

namespace {
// The first position of `data` (loaded at `address`) whose byte differs from
// the bytes held from `start`, or -1 when every shared address agrees.
int firstDifference(quint64 address, const QByteArray &data, quint64 start, const QByteArray &held)
{
    const quint64 from = qMax(address, start);
    const quint64 to = qMin(address + quint64(data.size()), start + quint64(held.size()));
    for (quint64 a = from; a < to; ++a) {
        if (data.at(int(a - address)) != held.at(int(a - start)))
            return int(a - address);
    }
    return -1;
}
} // namespace

int MyHexParser::conflictAt(quint32 address, const QByteArray &data) const
{
    const quint64 end = quint64(address) + quint64(data.size());
    int first = -1;
    auto keep = [&first](int at) {
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    };
    if (!m_setAsideData.isEmpty())
        keep(firstDifference(address, data, m_setAsideAddress, m_setAsideData));
    // Blocks never overlap each other, so only the one before the record can
    // reach into it besides those starting inside it.
    auto it = m_blocks.upperBound(address);
    if (it != m_blocks.constBegin())
        --it;
    for (; it != m_blocks.constEnd() && quint64(it.key()) < end; ++it)
        keep(firstDifference(address, data, it.key(), it.value()));
    return first;
}

void MyHexParser::addBlock(quint32 address, const QByteArray &data)
{
    // The record and the blocks it overlaps become one block: they agree on
    // every shared address (conflictAt), so nothing is lost either way.
    quint64 start = address;
    quint64 end = quint64(address) + quint64(data.size());
    QList<quint32> covered;
    auto it = m_blocks.upperBound(address);
    if (it != m_blocks.constBegin())
        --it;
    for (; it != m_blocks.constEnd() && quint64(it.key()) < end; ++it) {
        const quint64 blockEnd = quint64(it.key()) + quint64(it.value().size());
        if (blockEnd <= address)
            continue;
        covered.append(it.key());
        start = qMin(start, quint64(it.key()));
        end = qMax(end, blockEnd);
    }
    if (covered.isEmpty()) {
        m_blocks.insert(address, data);
        return;
    }
    QByteArray joined(int(end - start), '\0');
    for (quint32 key : qAsConst(covered)) {
        const QByteArray held = m_blocks.take(key);
        std::copy(held.constBegin(), held.constEnd(), joined.begin() + int(key - start));
    }
    std::copy(data.constBegin(), data.constEnd(), joined.begin() + int(address - start));
    m_blocks.insert(quint32(start), joined);
}

void MyHexParser::mergeBlocks()
{
    if (m_blocks.isEmpty())
        return;
    QMap<quint32, QByteArray> merged;
    auto it = m_blocks.constBegin();
    quint32 address = it.key();
    QByteArray data = it.value();
    for (++it; it != m_blocks.constEnd(); ++it) {
        if (quint64(address) + quint64(data.size()) == it.key()) {
            data.append(it.value());
        } else {
            merged.insert(address, data);
            address = it.key();
            data = it.value();
        }
    }
    merged.insert(address, data);
    m_blocks = merged;
    m_cursor = m_blocks.constBegin();
}

MyHexBlock MyHexParser::getFirstBlock() const
{
    if (m_blocks.isEmpty())
        return MyHexBlock();
    return MyHexBlock(m_blocks.firstKey(), m_blocks.first());
}

void MyHexParser::rewind()
{
    m_cursor = m_blocks.constBegin();
}

MyHexBlock MyHexParser::getNextBlock()
{
    if (m_cursor == m_blocks.constEnd())
        return MyHexBlock();
    const MyHexBlock block(m_cursor.key(), m_cursor.value());
    ++m_cursor;
    return block;
}

quint32 MyHexParser::getAddressSpan() const
{
    if (m_blocks.isEmpty())
        return 0;
    return m_blocks.lastKey() + quint32(m_blocks.last().size()) - m_blocks.firstKey();
}

int MyHexParser::getDataSize() const
{
    int size = m_setAsideData.size();
    for (const QByteArray &data : m_blocks)
        size += data.size();
    return size;
}
