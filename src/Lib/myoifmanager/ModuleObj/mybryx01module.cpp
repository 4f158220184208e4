#include "ModuleObj/mybryx01module.h"

#include <QDebug>

#include "IoObj/mywindio.h"

MyBryx01Module::MyBryx01Module(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec)
{
    setModuleType(QBaseModuleDefs::TypeObryx01);
    createIos();
}

MyBryx01Module::MyBryx01Module(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version))
{
    setModuleType(QBaseModuleDefs::TypeObryx01);
    createIos();
}

MyBryx01Module::~MyBryx01Module()
{
    while (!m_windIos.isEmpty())
        freeIo(m_windIos.takeFirst());
}

void MyBryx01Module::createIos()
{
    auto *wind = QBaseIo::make<MyWindIo>(this, 0);
    wind->setName(tr("Wind %1").arg(getReferenceName()));
    wind->setNodeIconOff(getStaticIcon());
    wind->setNodeIconOn(getStaticIcon());
    m_windIos.append(wind);
}

QString MyBryx01Module::getNodeIcon() const { return getStaticIcon(); }
QString MyBryx01Module::getStaticIcon() { return QStringLiteral(":/Icons/Obryx01"); }
bool MyBryx01Module::isIpModule() const { return false; }

MyStatusData MyBryx01Module::updateStatus(MyStatusData status)
{
    MyStatusData result;
    setAway(false);
    result.setAddress(status.getAddress());
    result.setStatusType(status.getStatusType());
    if (status.getAddress() != getSerial()) {
        qWarning() << "Wrong absolute address, abort";
        return result;
    }
    // the wind IO is found by key alone, whatever the status kind
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIo(entry.first);
        if (!io || io->getTypeIo() != QBaseIoDefs::TypeWindIo)
            continue;
        auto *wind = dynamic_cast<MyWindIo *>(io);
        if (wind && wind->setStatus(entry.second))
            changed.append(entry);
    }
    result.setValueList(changed);
    return result;
}

MyStatusData MyBryx01Module::getStatusData(const quint32 &kind) const
{
    if (kind > 1)
        return MyStatusData();
    MyStatusData::ValueList values;
    for (int i = 0; i < getIoCountOfKind(QBaseIoDefs::TypeWindIo); ++i) {
        const MyWindIo *wind = dynamic_cast<const MyWindIo *>(getIoOfKind(QBaseIoDefs::TypeWindIo, i));
        if (!wind)
            continue;
        MyWindUpdateType update;
        update.speed = wind->getSpeed();
        update.angle = wind->getAngle();
        update.direction = wind->getDirection();
        values.append(MyStatusData::Entry(quint8(wind->getIoIndex()), QVariant::fromValue(update)));
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(QBaseIoDefs::TypeWindIo);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

int MyBryx01Module::getIoCount() const { return m_windIos.size(); }

int MyBryx01Module::getIoCountOfKind(const quint32 &kind) const
{
    return kind == 0 || kind == QBaseIoDefs::TypeWindIo ? m_windIos.size() : 0;
}

QBaseIo *MyBryx01Module::getIo(int index) const
{
    return index >= 0 && index < m_windIos.size() ? m_windIos.at(index) : nullptr;
}

QBaseIo *MyBryx01Module::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0)
        return nullptr;
    if (kind == 0 || kind == QBaseIoDefs::TypeWindIo)
        return getIo(index);
    return nullptr;
}

int MyBryx01Module::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    if (io->getTypeIo() != QBaseIoDefs::TypeWindIo) {
        qDebug() << "Type of Io not handled in MyBryx01Module" << int(io->getTypeIo());
        return -1;
    }
    for (int i = 0; i < m_windIos.size(); ++i)
        if (m_windIos.at(i) == io)
            return i;
    return -1;
}

bool MyBryx01Module::isUpdatable() const { return !isVirtualModule() && isStm32Updatable(); }
bool MyBryx01Module::isStm32Updatable() const { return !isVirtualModule(); }
