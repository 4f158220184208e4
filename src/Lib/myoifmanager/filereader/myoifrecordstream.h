#ifndef MYOIFRECORDSTREAM_H
#define MYOIFRECORDSTREAM_H

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <optional>

// The kept bytes of a record as a read-only device. A byte-array buffer
// goes, for every field a stream reads, through its own position checks
// and a call for the position twice: this one copies from where it stands.
class MyOifKeptBytesDevice : public QIODevice
{
public:
    explicit MyOifKeptBytesDevice(const QByteArray &bytes) : m_bytes(bytes) {}
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &m_bytes;
    qint64 m_at = 0;
};

// A big-endian stream on bytes kept from one record to the next, through one
// device. A stream made on a byte array makes a device of its own, and an
// installation file holds a QtData record, with a parameter block in it, for
// nearly every IO: read or written one after the other, they share this one.
// A stream handed out stays valid until the next call.
class MyOifRecordStream
{
public:
    MyOifRecordStream();
    MyOifRecordStream(const MyOifRecordStream &) = delete;
    MyOifRecordStream &operator=(const MyOifRecordStream &) = delete;

    // A stream writing from the start of the kept bytes.
    QDataStream &write();
    // What the last write() stream has put so far.
    int size() const { return int(m_device.pos()); }
    const char *data() const { return m_bytes.constData(); }
    QByteArray bytes() const { return m_bytes.left(size()); }

    // A stream reading `bytes` from their start.
    QDataStream &read(const QByteArray &bytes);
    // The same for bytes put in place with buffer() first, from byte `from` on.
    QByteArray &buffer() { return m_bytes; }
    QDataStream &readBuffer(int from = 0);

private:
    QDataStream &restart(QIODevice &device, int from);

    QByteArray m_bytes;
    QBuffer m_device;
    MyOifKeptBytesDevice m_reader;
    std::optional<QDataStream> m_stream;
};

#endif // MYOIFRECORDSTREAM_H
