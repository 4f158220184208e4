#include "ModuleObj/mykew0xbasemodule.h"

#include <QDebug>

#include "IoObj/qinputio.h"
#include "Tools/myovenum.h"

MyKew0xBaseModule::MyKew0xBaseModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec) {}

MyKew0xBaseModule::MyKew0xBaseModule(quint32 serial, QVersionNumber version)
    : QBaseModule(serial, std::move(version))
{
}

MyKew0xBaseModule::~MyKew0xBaseModule()
{
    while (!m_inputs.isEmpty())
        freeIo(m_inputs.takeFirst());
}

bool MyKew0xBaseModule::isIpModule() const { return false; }

void MyKew0xBaseModule::createInputs(int count, const std::function<QString(int)> &name, const QString &iconOff,
                                     const QString &iconOn)
{
    for (int k = 1; k <= count; ++k) {
        QInputIo *io = QBaseIo::make<QInputIo>(this, quint8(k - 1));
        m_inputs.append(io);
        io->setName(name(k));
        io->setImage(155, 0);
        io->setImage(154, 1);
        io->setNodeIconOff(iconOff);
        io->setNodeIconOn(iconOn);
        io->setHiddenInHouseLayout(true);
    }
}

MyStatusData MyKew0xBaseModule::updateStatus(MyStatusData status)
{
    MyStatusData result;
    setAway(false);
    const int pushType = qMetaTypeId<MyOvEnum::InputPushStatusEvent>();
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        if (io->getTypeIo() != QBaseIoDefs::TypeInputIo) {
            qDebug() << " status not handled" << status.getStatusType();
            continue;
        }
        if (entry.second.userType() != pushType) {
            qDebug() << "bad QVariant format" << entry.second.typeName();
            continue;
        }
        if (entry.first >= getIoCount())
            continue;
        if (m_inputs.at(entry.first)->setPushStatus(entry.second.value<MyOvEnum::InputPushStatusEvent>()))
            changed.append(entry);
    }
    result.setStatusType(status.getStatusType());
    result.setAddress(getSerial());
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

MyStatusData MyKew0xBaseModule::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    if (kind == 0 || kind == 1) {
        for (int i = 0; i < getIoCountOfKind(QBaseIoDefs::TypeInputIo); ++i) {
            const QInputIo *input = dynamic_cast<const QInputIo *>(getIoOfKind(QBaseIoDefs::TypeInputIo, i));
            if (!input)
                continue;
            MyOvEnum::InputPushStatusEvent push;
            push.status = MyOvEnum::InputPushStatus(input->getPushStatus());
            push.flag = input->isStatusOn();
            values.append(MyStatusData::Entry(input->getIoIndex(), QVariant::fromValue(push)));
        }
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(QBaseIoDefs::TypeInputIo);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

int MyKew0xBaseModule::getIoCount() const { return m_inputs.size(); }

int MyKew0xBaseModule::getIoCountOfKind(const quint32 &kind) const
{
    return kind == 0 || kind == QBaseIoDefs::TypeInputIo ? m_inputs.size() : 0;
}

QBaseIo *MyKew0xBaseModule::getIo(int index) const
{
    return index >= 0 && index < m_inputs.size() ? m_inputs.at(index) : nullptr;
}

QBaseIo *MyKew0xBaseModule::getIoOfKind(const quint32 &kind, int index) const
{
    return kind == 0 || kind == QBaseIoDefs::TypeInputIo ? getIo(index) : nullptr;
}

QBaseIo *MyKew0xBaseModule::getInputIo(int index) const { return getIo(index); }

int MyKew0xBaseModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io || io->getTypeIo() != QBaseIoDefs::TypeInputIo)
        return -1;
    return m_inputs.indexOf(static_cast<QInputIo *>(const_cast<QBaseIo *>(io)));
}
