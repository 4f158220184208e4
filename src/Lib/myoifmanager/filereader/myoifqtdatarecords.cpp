/*
 * Streams the installation file's QtData records in and out, one operator pair per record kind,
 * and registers those kinds with the meta-type system. A reader takes the version, then the fields
 * into locals, tests the stream status and only then fills the record, so a truncated stream
 * leaves the caller's record as it was. Failure is reported through the status of the QDataStream,
 * which callers have to test. MyParamNgForOif can also be read straight from memory, and the two
 * paths share their version and IO type checks so that they accept the same records.
 */
#include "containers/mycontainerstream.h"
#include "filereader/myoifqtdatarecords.h"

#include <QtDebug>
#include <QtEndian>

#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "ovstream.h"

namespace {

// Byte arrays are read by Qt in bounded steps, so a damaged length fails
// without a large allocation; the version-2 form with a raw length is checked
// against the bytes left here.
bool readRawBytes(QDataStream &s, QByteArray &out)
{
    qint32 length = 0;
    s >> length;
    if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, length, 1))
        return false;
    QByteArray bytes(length, '\0');
    // The caller in this file drops the return value and tests only the stream status, so a short
    // read must leave an error there. A length of 0 skips the read and gives an empty array.
    if (length > 0 && s.readRawData(bytes.data(), length) != length) {
        s.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    out = bytes;
    return true;
}

} // namespace

MyDoorStationItemForOif::MyDoorStationItemForOif()
{
    MyOifQtDataRecords::registerMetaTypes();
}

QDataStream &operator<<(QDataStream &s, const MyDoorStationItemForOif &r)
{
    s << qint32(1) << qint32(r.m_serial);
    // Version and serial are already in the stream when an absent or foreign item is found, so
    // after WriteFailed the output ends in a partial record and cannot be used.
    if (r.m_item.isNull() || r.m_item->getDoorStationType() != MyDoorStationItem::DOORBIRD) {
        s.setStatus(QDataStream::WriteFailed);
        return s;
    }
    s << QByteArray("MyDoorBirdItem") << *r.m_item;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyDoorStationItemForOif &r)
{
    qint32 version = 0;
    // QDataStream sets the value to 0 when the stream has ended, so an empty record is refused
    // here as version 0.
    s >> version;
    if (version != 1) {
        qDebug() << "!! version of MyDoorStationItemForOif not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 serial = 0;
    QByteArray type;
    s >> serial >> type;
    if (s.status() != QDataStream::Ok)
        return s;
    // A name stored with its terminator matches too: 15 bytes ending in a nul are cut to the 14 of
    // "MyDoorBirdItem".
    const int nul = type.indexOf('\0');
    if (nul >= 0)
        type.truncate(nul);
    // A station kind this program does not drive is refused: its settings
    // have no length to pass over, and the writer could not write it back.
    if (type != "MyDoorBirdItem") {
        qWarning() << "Unhandled type for MyDoorStationItemForOif:" << type;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    // A new item is read instead of the one r may already hold, because the pointer is shared and
    // other holders would see their item change, even by a read that fails halfway.
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem());
    s >> *item;
    if (s.status() != QDataStream::Ok)
        return s;
    r.m_serial = serial;
    r.m_item = item;
    return s;
}

QDataStream &operator<<(QDataStream &s, const MyJyw01AssociateModuleListOif &r)
{
    s << qint32(1) << qint32(r.m_serial) << quint32(r.m_modules.size());
    for (int serial : r.m_modules)
        s << qint32(serial);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyJyw01AssociateModuleListOif &r)
{
    qint32 version = 0;
    s >> version;
    if (version != 1) {
        qDebug() << "!! version of MyJyw01AssociateModuleListOif not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 serial = 0;
    quint32 count = 0;
    s >> serial >> count;
    // The count comes from the file and sizes the reserve below, so it is checked first, at 4
    // bytes an entry.
    if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, count, 4))
        return s;
    QList<int> modules;
    modules.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        qint32 m = 0;
        s >> m;
        modules.append(m);
    }
    // One test after the loop is enough: once the stream has failed, further reads give 0, and the
    // whole list is dropped here.
    if (s.status() != QDataStream::Ok)
        return s;
    r.m_serial = serial;
    r.m_modules = modules;
    return s;
}

MyParamNgForOif::MyParamNgForOif()
{
    MyOifQtDataRecords::registerMetaTypes();
}

bool MyParamNgForOif::isAcceptedIoType(int type)
{
    return type >= 0 && type <= 57 && type != 43 && type != 47 && type != 48;
}

QDataStream &operator<<(QDataStream &s, const MyParamNgForOif &r)
{
    s << qint32(1) << qint32(r.m_serial) << qint32(r.m_ioType) << qint32(r.m_ioOffset) << r.m_data;
    return s;
}

namespace {

bool paramNgVersionHandled(qint32 version)
{
    if (version == 1 || version == 2)
        return true;
    qDebug() << "!! version of MyParamNgForOif not handled" << version;
    return false;
}

// Type 48 passes here although isAcceptedIoType refuses it, so 47 and 58 are refused while 48 and
// 57 are read.
bool paramNgIoTypeAccepted(qint32 type, qint32 serial)
{
    if (MyParamNgForOif::isAcceptedIoType(type) || type == MyParamNgForOif::kScreenRoom)
        return true;
    // The cast to unsigned keeps a negative serial at eight hex digits: -1 is logged as
    // 0xffffffff.
    qWarning().noquote() << "MyParamNgForOif: Unhandled IO type" << type << "for module"
                         << QStringLiteral("0x%1").arg(quint32(serial), 8, 16, QLatin1Char('0'));
    return false;
}

} // namespace

QDataStream &operator>>(QDataStream &s, MyParamNgForOif &r)
{
    qint32 version = 0;
    s >> version;
    if (!paramNgVersionHandled(version)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 serial = 0, type = 0, offset = 0;
    QByteArray data;
    s >> serial >> type >> offset;
    if (version == 1)
        s >> data;
    else
        readRawBytes(s, data);
    if (s.status() != QDataStream::Ok)
        return s;
    // The serial is stored before the type is judged, so a record refused for its type still tells
    // its owner, while its type, offset and data keep their old values. fromStreamBytes keeps the
    // same order.
    r.m_serial = serial;
    if (!paramNgIoTypeAccepted(type, serial)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    r.m_ioType = type;
    r.m_ioOffset = offset;
    r.m_data = data;
    return s;
}

bool MyParamNgForOif::fromStreamBytes(const char *bytes, int size, MyParamNgForOif &r)
{
    const char *at = bytes;
    int left = qMax(size, 0);
    const auto take = [&at, &left](qint32 &value) {
        if (left < 4)
            return false;
        // Big-endian is the default byte order of QDataStream; the two readers agree only while
        // the stream keeps that default.
        value = qFromBigEndian<qint32>(at);
        at += 4;
        left -= 4;
        return true;
    };
    qint32 version = 0;
    // The result can be ignored: with fewer than 4 bytes version stays 0, which the next check
    // refuses.
    take(version);
    if (!paramNgVersionHandled(version))
        return false;
    qint32 serial = 0, type = 0, offset = 0, length = 0;
    if (!take(serial) || !take(type) || !take(offset) || !take(length))
        return false;
    // Version 1 holds a byte array as Qt streams one (all ones for a null
    // array), version 2 a raw length; either is bounded by what is left.
    QByteArray data;
    // The five fields take 20 bytes, so a 23-byte record leaves 3 and a length of 4 is refused.
    // All ones leaves data null in version 1, but in version 2 it is the length -1 and fails.
    if (version != 1 || quint32(length) != 0xFFFFFFFFu) {
        if (length < 0 || length > left)
            return false;
        // This constructor copies the bytes, so the record does not depend on the caller's buffer
        // afterwards.
        data = QByteArray(at, length);
    }
    r.m_serial = serial;
    if (!paramNgIoTypeAccepted(type, serial))
        return false;
    r.m_ioType = type;
    r.m_ioOffset = offset;
    r.m_data = data;
    return true;
}

QDataStream &operator<<(QDataStream &s, const MyParamNgIoOif &r)
{
    // Without the cast this operator would call itself without end.
    return s << static_cast<const MyParamNgForOif &>(r);
}

QDataStream &operator>>(QDataStream &s, MyParamNgIoOif &r)
{
    qint32 version = 0;
    s >> version;
    if (version != 1) {
        qDebug() << "!! version of MyParamNgIoOif not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 serial = 0, type = 0, offset = 0;
    QByteArray data;
    s >> serial >> type >> offset >> data;
    if (s.status() != QDataStream::Ok)
        return s;
    // The fields are private to the base class, and friendship with the derived class does not
    // reach them, hence the setters.
    r.setSerial(serial);
    // Unlike the MyParamNgForOif reader, an unaccepted type does not fail the record: 48 or 60
    // becomes 0, the module itself, and the offset is kept as read.
    r.setIoType(MyParamNgForOif::isAcceptedIoType(type) ? type : 0);
    r.setIoOffset(offset);
    r.setData(data);
    return s;
}

QDataStream &operator<<(QDataStream &s, const MyParamNgModuleOif &r)
{
    s << qint32(1) << qint32(r.m_serial) << r.m_data;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamNgModuleOif &r)
{
    qint32 version = 0;
    s >> version;
    if (version != 1) {
        qDebug() << "!! version of MyParamNgModuleOif not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 serial = 0;
    QByteArray data;
    s >> serial >> data;
    if (s.status() != QDataStream::Ok)
        return s;
    r.m_serial = serial;
    r.m_data = data;
    return s;
}

QDataStream &operator<<(QDataStream &s, const MyParamOkvo0xOif &r)
{
    s << qint32(1) << qint32(r.m_serial) << r.m_param;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamOkvo0xOif &r)
{
    qint32 version = 0;
    s >> version;
    if (version != 1) {
        qDebug() << "!! version of MyParamOkvo0xOif not handled" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 serial = 0;
    MyParamOkvoNg param;
    s >> serial >> param;
    // An error inside the parameter's own reader is noticed only if it shows in the stream status.
    if (s.status() != QDataStream::Ok)
        return s;
    r.m_serial = serial;
    r.m_param = param;
    return s;
}

namespace MyOifQtDataRecords {

void registerMetaTypes()
{
    // The static's initialiser runs once, even with several threads, so the record constructors
    // can call this each time at little cost. Nothing inside the lambda may construct a
    // MyDoorStationItemForOif or MyParamNgForOif, since their constructors would re-enter the
    // unfinished initialisation.
    static const bool registered = [] {
        // Each literal equals the typeName() of its class, so a change to one has to be made in
        // the other.
        qRegisterMetaType<MyDoorStationItemForOif>("MyDoorStationItemForOif");
        MyContainerStream::registerStreamOperators<MyDoorStationItemForOif>("MyDoorStationItemForOif");
        qRegisterMetaType<MyJyw01AssociateModuleListOif>("MyJyw01AssociateModuleListOif");
        MyContainerStream::registerStreamOperators<MyJyw01AssociateModuleListOif>("MyJyw01AssociateModuleListOif");
        qRegisterMetaType<MyParamNgForOif>("MyParamNgForOif");
        MyContainerStream::registerStreamOperators<MyParamNgForOif>("MyParamNgForOif");
        qRegisterMetaType<MyParamNgIoOif>("MyParamNgIoOif");
        MyContainerStream::registerStreamOperators<MyParamNgIoOif>("MyParamNgIoOif");
        qRegisterMetaType<MyParamNgModuleOif>("MyParamNgModuleOif");
        MyContainerStream::registerStreamOperators<MyParamNgModuleOif>("MyParamNgModuleOif");
        qRegisterMetaType<MyParamOkvo0xOif>("MyParamOkvo0xOif");
        MyContainerStream::registerStreamOperators<MyParamOkvo0xOif>("MyParamOkvo0xOif");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace MyOifQtDataRecords
