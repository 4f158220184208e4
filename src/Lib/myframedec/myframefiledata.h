#ifndef MYFRAMEFILEDATA_H
#define MYFRAMEFILEDATA_H

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QUrl>

// Payload of a file transfer: where from, where to, an operation and the
// file bytes (compressed in the stream form).
class MyFrameFileData {
public:
    MyFrameFileData();

    QUrl getSource() const { return m_source; }
    void setSource(const QUrl &u) { m_source = u; }
    QUrl getDest() const { return m_dest; }
    void setDest(const QUrl &u) { m_dest = u; }
    QByteArray getData() const { return m_data; }
    void setData(const QByteArray &d) { m_data = d; }
    int getOps() const { return m_ops; }
    void setOps(int ops) { m_ops = ops; }

    static QString typeName() { return QStringLiteral("MyFrameFileData"); }
    static int validateOps(int value, bool *ok);
    // Qt's compressed form uncompressed, refusing (empty) a declared size
    // that the compressed bytes cannot give.
    static QByteArray uncompressBounded(const QByteArray &packed);
    // The largest file a record carries: what one byte array holds.
    static constexpr qint64 kMaxPlainBytes = 0x7fffffff - 64;

    bool operator==(const MyFrameFileData &o) const;
    bool operator!=(const MyFrameFileData &o) const { return !(*this == o); }

    friend QDataStream &operator<<(QDataStream &s, const MyFrameFileData &v);
    friend QDataStream &operator>>(QDataStream &s, MyFrameFileData &v);
    friend QDebug operator<<(QDebug d, const MyFrameFileData &v);

private:
    QByteArray m_data;
    QUrl m_dest;
    QUrl m_source;
    int m_ops = 0;
};

Q_DECLARE_METATYPE(MyFrameFileData)
Q_DECLARE_METATYPE(MyFrameFileData *)
Q_DECLARE_METATYPE(QSharedPointer<MyFrameFileData>)

#endif // MYFRAMEFILEDATA_H
