#include "ModuleObj/myiolistmodule.h"

#include <QDebug>

#include "IoObj/qbaseio.h"

MyIoListModule::MyIoListModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec) {}

MyIoListModule::MyIoListModule(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version)) {}

MyIoListModule::~MyIoListModule()
{
    deleteAllIos();
}

void MyIoListModule::deleteAllIos()
{
    while (!m_ios.isEmpty())
        freeIo(m_ios.takeFirst());
}

bool MyIoListModule::isIpModule() const { return false; }

MyStatusData MyIoListModule::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = nullptr;
        if (m_keyByIoIndex) {
            if (status.getStatusType() == 0 || quint32(status.getStatusType()) == m_ioKind)
                io = getIoByIndex(entry.first);
        } else {
            io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        }
        if (!io)
            continue;
        if (applyStatus(io, entry.second))
            changed.append(entry);
    }
    MyStatusData result;
    if (changed.isEmpty() && !m_answerAlwaysAddressed)
        return result;
    result.setStatusType(answerStatusKind(status.getStatusType()));
    result.setAddress(getSerial());
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

MyStatusData MyIoListModule::getStatusData(const quint32 &kind) const
{
    if (kind != 0 && kind != 2)
        return MyStatusData();
    MyStatusData::ValueList values;
    for (QBaseIo *io : m_ios)
        values.append(MyStatusData::Entry(io->getIoIndex(), statusValue(io)));
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(snapshotKind());
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

int MyIoListModule::getIoCount() const { return m_ios.size(); }

int MyIoListModule::getIoCountOfKind(const quint32 &kind) const
{
    return kind == 0 || kind == m_ioKind ? m_ios.size() : 0;
}

QBaseIo *MyIoListModule::getIo(int index) const
{
    return index >= 0 && index < m_ios.size() ? m_ios.at(index) : nullptr;
}

QBaseIo *MyIoListModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    return m_ios.at(index);
}

QBaseIo *MyIoListModule::getOutputIo(int index) const { return getIo(index); }

int MyIoListModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    return m_ios.indexOf(const_cast<QBaseIo *>(io));
}

QBaseIo *MyIoListModule::getIoByIndex(int ioIndex) const
{
    for (QBaseIo *io : m_ios)
        if (io->getIoIndex() == ioIndex)
            return io;
    return nullptr;
}

QBaseIo *MyIoListModule::appendIo(QBaseIo *io, const QString &name, quint16 imageOff, quint16 imageOn,
                                  const QString &iconOff, const QString &iconOn)
{
    m_ios.append(io);
    io->setName(name);
    io->setImage(imageOff, 0);
    io->setImage(imageOn, 1);
    io->setNodeIconOff(iconOff);
    io->setNodeIconOn(iconOn);
    return io;
}

int MyIoListModule::lowestFreeIoIndex() const
{
    for (int candidate = 0;; ++candidate) {
        if (!getIoByIndex(candidate))
            return candidate;
    }
}

bool MyIoListModule::removeListIoAt(int position)
{
    if (position < 0 || position >= m_ios.size())
        return false;
    freeIo(m_ios.takeAt(position));
    return true;
}

QBaseIo *MyIoListModule::takeListIoAt(int position)
{
    if (position < 0 || position >= m_ios.size())
        return nullptr;
    return m_ios.takeAt(position);
}
