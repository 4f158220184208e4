#include "ModuleObj/qintdalimodule.h"

#include <QDebug>

#include "IoObj/qdaliio.h"

QIntDaliModule::QIntDaliModule(const TModule *record, const QTextCodec *codec) : MyIoListModule(record, codec)
{
    init();
}

QIntDaliModule::QIntDaliModule(quint32 serial, QVersionNumber version) : MyIoListModule(serial, std::move(version))
{
    init();
}

void QIntDaliModule::init()
{
    setModuleType(QBaseModuleDefs::TypeOwoskefa01);
    setIoKind(QBaseIoDefs::TypeDaliIo);
    m_answerAlwaysAddressed = true;
}

bool QIntDaliModule::addDaliIo(QDaliIo *io)
{
    if (!io)
        return false;
    if (getIoCount() >= kMaxOutputs) {
        qWarning() << "Maximum allowed DALI slaves reached, abort";
        return false;
    }
    appendIo(io, io->getName(), io->getImage(0), io->getImage(1), io->getNodeIconOff(), io->getNodeIconOn());
    return true;
}

QList<QDaliIo *> QIntDaliModule::getDaliIoList() const
{
    QList<QDaliIo *> list;
    for (QBaseIo *io : ioList())
        list.append(static_cast<QDaliIo *>(io));
    return list;
}

void QIntDaliModule::setDaliIoList(const QList<QDaliIo *> &list)
{
    // the outputs of the old list stay with whoever built the new one
    while (getIoCount() > 0)
        takeListIoAt(0);
    for (int i = 0; i < list.size(); ++i) {
        QDaliIo *io = list.at(i);
        io->setIoIndex(quint8(i));
        appendIo(io, io->getName(), io->getImage(0), io->getImage(1), io->getNodeIconOff(), io->getNodeIconOn());
    }
}

QDaliIo *QIntDaliModule::findDaliIo(quint64 eanCode, quint32 serialNumber) const
{
    for (QDaliIo *io : getDaliIoList())
        if (io->getEanCode() == eanCode && io->getSerialNumber() == serialNumber)
            return io;
    return nullptr;
}

QDaliIo *QIntDaliModule::findDaliIoByShortAddress(quint8 address) const
{
    for (QDaliIo *io : getDaliIoList())
        if (io->getShortAddress() == address)
            return io;
    return nullptr;
}

bool QIntDaliModule::removeDaliIo(QDaliIo *io)
{
    const int position = io ? ioList().indexOf(io) : -1;
    return position >= 0 && removeListIoAt(position);
}

int QIntDaliModule::getFirstFreeGroup() const
{
    quint32 used = 0;
    for (QDaliIo *io : getDaliIoList())
        used |= io->getHwGroups();
    for (int bit = 0; bit < 16; ++bit)
        if (!(used & (1u << bit)))
            return bit + 1;
    return 0;
}

int QIntDaliModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io || io->getTypeIo() != QBaseIoDefs::TypeDaliIo)
        return -1;
    return MyIoListModule::getIoTypeIndex(io);
}

bool QIntDaliModule::applyStatus(QBaseIo *io, const QVariant &value)
{
    if (qstrcmp(value.typeName(), "MyOwoskefaIoStatus") != 0)
        return false;
    return static_cast<QDaliIo *>(io)->setStatus(value.value<MyOwoskefaIoStatus>());
}

QVariant QIntDaliModule::statusValue(const QBaseIo *io) const
{
    return QVariant::fromValue(static_cast<const QDaliIo *>(io)->getStatus());
}
