#ifndef MYOIFRECORDWRITER_H
#define MYOIFRECORDWRITER_H

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <cstring>

// A big-endian stream that appends to bytes kept from one record to the
// next. A save writes a QtData record for nearly every IO, field by field:
// each field is a write to the stream's device, so the device is one that
// only appends, with no position to keep, and its room is kept across
// records. The bytes written since the last clear() stay in place until the
// next write.
class MyOifRecordWriter
{
public:
    MyOifRecordWriter();
    MyOifRecordWriter(const MyOifRecordWriter &) = delete;
    MyOifRecordWriter &operator=(const MyOifRecordWriter &) = delete;

    // The stream, appending after what is already written.
    QDataStream &stream() { return m_stream; }
    // Forgets what was written, and any failure of the stream.
    void clear();
    // Forgets what was written from `size` on.
    void truncate(int size);
    int size() const { return m_device.length(); }
    const char *data() const { return m_device.data(); }
    // Bytes appended as they are, beside the stream.
    void append(const char *data, int length) { m_device.append(data, length); }
    // A 32-bit big-endian word over bytes already written.
    void putBe32(int offset, quint32 value);

private:
    class Device : public QIODevice
    {
    public:
        Device();
        bool isSequential() const override { return true; }
        int length() const { return m_size; }
        const char *data() const { return m_bytes.constData(); }
        char *data() { return m_data; }
        void truncate(int size);
        bool append(const char *data, qint64 length)
        {
            // a record is written a field at a time: the usual widths are
            // copied without a call
            if (quint64(length) > quint64(m_room - m_size))
                return grow(length) && append(data, length);
            char *to = m_data + m_size;
            switch (length) {
            case 1: *to = *data; break;
            case 2: memcpy(to, data, 2); break;
            case 4: memcpy(to, data, 4); break;
            case 8: memcpy(to, data, 8); break;
            default: memcpy(to, data, size_t(length)); break;
            }
            m_size += int(length);
            return true;
        }

    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *data, qint64 length) override
        {
            return append(data, length) ? length : -1;
        }

    private:
        bool grow(qint64 length);

        QByteArray m_bytes;
        char *m_data = nullptr;
        int m_size = 0;
        int m_room = 0;
    };

    Device m_device;
    QDataStream m_stream;
};

#endif // MYOIFRECORDWRITER_H
