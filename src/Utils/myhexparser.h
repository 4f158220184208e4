#ifndef MYHEXPARSER_H
#define MYHEXPARSER_H

#include <QByteArray>
#include <QIODevice>
#include <QMap>
#include <QString>

// One run of firmware bytes and the address it loads at.
struct MyHexBlock {
    MyHexBlock() = default;
    MyHexBlock(quint32 a, const QByteArray &d) : address(a), data(d) {}
    quint32 address = 0;
    QByteArray data;
};

// A module firmware image in Motorola S-record text (".mhx"): the data
// records as blocks by load address, adjacent blocks joined. The record at
// the address named at construction is held apart from the blocks. Records
// that repeat bytes already read are merged; a record that gives an address
// a second, different byte is refused with its line number.
class MyHexParser {
public:
    MyHexParser(const QString &fileName, quint32 setAsideAddress);
    // The same from an open device (the file's text, read to its end).
    MyHexParser(QIODevice *device, quint32 setAsideAddress);

    MyHexBlock getFirstBlock() const;
    void rewind();
    // The block under the cursor, then the cursor moves on; a default block
    // once past the last one.
    MyHexBlock getNextBlock();
    quint32 getAddressSpan() const;
    int getDataSize() const;
    void mergeBlocks();

    quint32 getSetAsideAddress() const { return m_setAsideAddress; }
    QByteArray getSetAsideData() const { return m_setAsideData; }

private:
    void parse(QIODevice *device, quint32 setAsideAddress);
    void parseLine(const QByteArray &line, int lineNumber, quint32 setAsideAddress);
    int conflictAt(quint32 address, const QByteArray &data) const;
    void addBlock(quint32 address, const QByteArray &data);

    QMap<quint32, QByteArray> m_blocks;
    quint32 m_setAsideAddress = 0;
    QByteArray m_setAsideData;
    QMap<quint32, QByteArray>::const_iterator m_cursor;
};

#endif // MYHEXPARSER_H
