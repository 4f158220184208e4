#include "ModuleObj/mybasedmxmodule.h"

#include <QDebug>

#include "IoObj/qdmxio.h"
#include "IoObj/tin.h"
#include "ovbytes.h"

MyBaseDmxModule::MyBaseDmxModule(const TModule *record, const QTextCodec *codec, int maxOutputs)
    : MyIoListModule(record, codec), m_maxOutputs(maxOutputs)
{
    setIoKind(QBaseIoDefs::TypeDmxIo);
    m_keyByIoIndex = true;
}

MyBaseDmxModule::MyBaseDmxModule(quint32 serial, QVersionNumber version, int maxOutputs)
    : MyIoListModule(serial, std::move(version)), m_maxOutputs(maxOutputs)
{
    setIoKind(QBaseIoDefs::TypeDmxIo);
    m_keyByIoIndex = true;
}

QDmxIo *MyBaseDmxModule::createIoFromRecord(TIn *record, const QTextCodec *codec)
{
    if (getIoCount() >= m_maxOutputs) {
        qWarning() << "DMX output record refused: the module already has" << m_maxOutputs << "outputs";
        return nullptr;
    }
    return buildIoFromRecord(record, codec);
}

QDmxIo *MyBaseDmxModule::buildIoFromRecord(TIn *record, const QTextCodec *codec)
{
    // the record's own IO number when no output holds it yet, so that the
    // links and records that name it still find it
    int index = record ? int(OvBytes::getLe16(record->bytes(), TIn::kIoNumber)) : -1;
    if (index < 0 || index > 255 || getIoByIndex(index))
        index = lowestFreeIoIndex();
    if (index > 255) {
        qWarning() << "DMX output record refused: no IO number is left for it";
        return nullptr;
    }
    QDmxIo *io = QBaseIo::make<QDmxIo>(this, quint8(index));
    io->fillParamFromStruct(record, codec);
    appendOutput(io);
    return io;
}

void MyBaseDmxModule::appendOutput(QDmxIo *io)
{
    appendIo(io, io->getName(), io->getImage(0), io->getImage(1), io->getNodeIconOff(), io->getNodeIconOn());
}

bool MyBaseDmxModule::removeIoAt(const int &position)
{
    return removeListIoAt(position);
}

bool MyBaseDmxModule::removeIo(QDmxIo *io)
{
    if (!io) {
        qDebug() << "Qdmxio is null";
        return false;
    }
    const int position = ioList().indexOf(io);
    if (position < 0) {
        qDebug() << "Kyb02Io is not in list";
        return false;
    }
    return removeListIoAt(position);
}

int MyBaseDmxModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io || io->getTypeIo() != QBaseIoDefs::TypeDmxIo)
        return -1;
    if (!dynamic_cast<const QDmxIo *>(io)) {
        qDebug() << "io is not a MyBaseDmxIo *";
        return -1;
    }
    return MyIoListModule::getIoTypeIndex(io);
}

bool MyBaseDmxModule::applyStatus(QBaseIo *io, const QVariant &value)
{
    if (io->getTypeIo() != QBaseIoDefs::TypeDmxIo)
        return false;
    QList<MyDmxChannelData> channels;
    if (value.canConvert<QList<MyDmxChannelData>>())
        channels = value.value<QList<MyDmxChannelData>>();
    if (channels.isEmpty())
        return false;
    return static_cast<QDmxIo *>(io)->SetDmxIoStatus(channels);
}

QVariant MyBaseDmxModule::statusValue(const QBaseIo *io) const
{
    const QDmxIo *dmx = static_cast<const QDmxIo *>(io);
    QList<MyDmxChannelData> channels;
    for (int c = 0; c < dmx->getNumberOfActiveChannel(); ++c) {
        MyDmxChannelData d;
        d.channel = quint8(c);
        d.value = dmx->getChannelValue(c);
        d.state = dmx->getChanneldmxstate(c);
        channels.append(d);
    }
    return QVariant::fromValue(channels);
}
