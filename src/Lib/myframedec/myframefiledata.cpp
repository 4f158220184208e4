#include "myframefiledata.h"

#include "ovcompress.h"
#include "ovstream.h"

#include <QtEndian>

MyFrameFileData::MyFrameFileData()
{
    static const bool registered = [] {
        qRegisterMetaType<MyFrameFileData>("MyFrameFileData");
        qRegisterMetaType<MyFrameFileData *>("MyFrameFileData*");
        qRegisterMetaType<QSharedPointer<MyFrameFileData>>("QSharedPointer<MyFrameFileData>");
        qRegisterMetaType<QList<MyFrameFileData>>("QList<MyFrameFileData>");
        return true;
    }();
    Q_UNUSED(registered)
}

int MyFrameFileData::validateOps(int value, bool *ok)
{
    const bool good = value >= 0 && value <= 3;
    if (ok)
        *ok = good;
    return good ? value : 0;
}

bool MyFrameFileData::operator==(const MyFrameFileData &o) const
{
    return m_data == o.m_data && m_dest == o.m_dest && m_source == o.m_source && m_ops == o.m_ops;
}

QByteArray MyFrameFileData::uncompressBounded(const QByteArray &packed)
{
    // a file of a module is bounded by what its stream can hold, no more
    return OvCompress::uncompressBounded(packed, kMaxPlainBytes, "MyFrameFileData");
}

QDataStream &operator<<(QDataStream &s, const MyFrameFileData &v)
{
    // An empty file travels as a bare zero length, without a zlib stream.
    const QByteArray packed = v.m_data.isEmpty() ? QByteArray(4, '\0') : qCompress(v.m_data);
    // always the version-1 form, which every peer reads: the operation stays
    // behind
    s << qint32(1) << v.m_source << v.m_dest << packed;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyFrameFileData &v)
{
    qint32 version = 0;
    s >> version;
    if (version != 1 && version != 2) {
        qWarning() << "!! version of MyFrameFileData not handled" << quint32(version);
        return s;
    }
    QUrl source, dest;
    QByteArray packed;
    OvStream::readUrl(s, source);
    OvStream::readUrl(s, dest);
    s >> packed;
    qint32 ops = v.m_ops;
    if (version == 2) {
        s >> ops;
        ops = MyFrameFileData::validateOps(ops, nullptr);
    }
    if (s.status() != QDataStream::Ok)
        return s;
    v.m_source = source;
    v.m_dest = dest;
    v.m_data = MyFrameFileData::uncompressBounded(packed);
    v.m_ops = ops;
    return s;
}

QDebug operator<<(QDebug d, const MyFrameFileData &v)
{
    QDebugStateSaver saver(d);
    d.nospace().noquote() << "Source:" << v.m_source.toString() << ", Dest:" << v.m_dest.toString()
                          << ", Ops:" << v.m_ops << ", Data Length:" << v.m_data.size();
    return d;
}
