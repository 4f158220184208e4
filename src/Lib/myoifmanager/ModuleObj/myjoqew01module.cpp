#include "ModuleObj/myjoqew01module.h"

#include <QDebug>

#include "IoObj/myxwio.h"

MyJoqew01Module::MyJoqew01Module(const TModule *record, const QTextCodec *codec) : MyIoListModule(record, codec)
{
    init();
}

MyJoqew01Module::MyJoqew01Module(quint32 serial, QVersionNumber version) : MyIoListModule(serial, std::move(version))
{
    init();
}

void MyJoqew01Module::init()
{
    setVersionedParam(true);
    setModuleType(QBaseModuleDefs::TypeOjoqew01);
    setIoKind(QBaseIoDefs::TypeXwIo);
    MyXwIoStatusType::registerMetaTypes();
}

bool MyJoqew01Module::addIo(MyXwIo *io)
{
    if (!io) {
        qWarning() << "MyJoqew01Module: null light-bus device refused";
        return false;
    }
    if (ioList().contains(io))
        return true;
    if (getIoCount() >= kMaxDevices) {
        qWarning() << "MyJoqew01Module: light-bus device refused, the module already has" << kMaxDevices;
        return false;
    }
    appendIo(io, io->getName(), io->getImage(0), io->getImage(1), io->getNodeIconOff(), io->getNodeIconOn());
    return true;
}

void MyJoqew01Module::removeIo(MyXwIo *io)
{
    if (!io)
        return;
    removeListIoAt(ioList().indexOf(io));
}

QList<MyXwIo *> MyJoqew01Module::getIoList() const
{
    QList<MyXwIo *> list;
    for (QBaseIo *io : ioList())
        list.append(static_cast<MyXwIo *>(io));
    return list;
}

MyXwIo *MyJoqew01Module::getIoBySerial(quint32 serial) const
{
    for (QBaseIo *io : ioList())
        if (static_cast<MyXwIo *>(io)->getSerial() == serial)
            return static_cast<MyXwIo *>(io);
    return nullptr;
}

int MyJoqew01Module::getFreeHwGroup() const
{
    quint64 used = 0;
    for (QBaseIo *io : ioList())
        used |= static_cast<MyXwIo *>(io)->getGroupMask();
    for (int bit = 0; bit < 63; ++bit)
        if (!(used & (quint64(1) << bit)))
            return bit + 1;
    return 0;
}

MyStatusData MyJoqew01Module::updateStatus(MyStatusData status)
{
    MyStatusData result;
    setAway(false);
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        if (io->getTypeIo() != QBaseIoDefs::TypeXwIo) {
            qDebug() << " status not handled" << status.getStatusType();
            continue;
        }
        result.setStatusType(status.getStatusType());
        result.setAddress(getSerial());
        if (applyStatus(io, entry.second))
            changed.append(MyStatusData::Entry(io->getIoIndex(), entry.second));
    }
    result.setValueList(changed);
    return result;
}

int MyJoqew01Module::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    if (io->getTypeIo() != QBaseIoDefs::TypeXwIo) {
        qDebug() << "Io type not handled in MyJoqew01Module" << int(io->getTypeIo());
        return -1;
    }
    return MyIoListModule::getIoTypeIndex(io);
}

QDataStream &MyJoqew01Module::serializeParam(QDataStream &s) const
{
    s << qint32(1);
    return QBaseModule::serializeParam(s);
}

QDataStream &MyJoqew01Module::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyJoqew01Module : Unable to deSerializeParam version";
        return s;
    }
    if (version != 1) {
        qWarning() << "MyJoqew01Module: Unexpected version, unable to read param";
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    return QBaseModule::deSerializeParam(s);
}

bool MyJoqew01Module::applyStatus(QBaseIo *io, const QVariant &value)
{
    return static_cast<MyXwIo *>(io)->setStatus(value);
}

QVariant MyJoqew01Module::statusValue(const QBaseIo *io) const
{
    const MyXwIo *xw = static_cast<const MyXwIo *>(io);
    MyXwIoStatusType st;
    st.level = xw->getLevel();
    st.statusByte = xw->getStatusByte();
    return QVariant::fromValue(st);
}
