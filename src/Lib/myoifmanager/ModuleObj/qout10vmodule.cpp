#include "ModuleObj/qout10vmodule.h"

#include <QDebug>

#include "IoObj/qout10vio.h"

QOut10VModule::QOut10VModule(const TModule *record, const QTextCodec *codec) : MyIoListModule(record, codec)
{
    createIos();
}

QOut10VModule::QOut10VModule(quint32 serial, QVersionNumber version) : MyIoListModule(serial, std::move(version))
{
    createIos();
}

void QOut10VModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOkep10y02);
    setIoKind(QBaseIoDefs::TypeOut10VIo);
    QBaseIo *io = appendIo(QBaseIo::make<QOut10VIo>(this, 0), QStringLiteral("0 - 10V"), 7, 24,
                           QStringLiteral(":/Icons/Out10VIco000"), QStringLiteral(":/Icons/Out10VIco100"));
    io->setValueFormat(QStringLiteral(":/Icons/Out10VIco%1"));
}

QOut10VIo *QOut10VModule::output() const
{
    return static_cast<QOut10VIo *>(getIo(0));
}

MyStatusData QOut10VModule::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        // the key past the last IO carries the module's state flag
        if (entry.first == getIoCount()) {
            output()->setStateFlag(entry.second.toInt() & 0x01);
            continue;
        }
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (io && applyStatus(io, entry.second))
            changed.append(entry);
    }
    MyStatusData result;
    result.setStatusType(status.getStatusType());
    result.setAddress(getSerial());
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

bool QOut10VModule::applyStatus(QBaseIo *io, const QVariant &value)
{
    QOut10VIo *out = static_cast<QOut10VIo *>(io);
    if (value.userType() == QMetaType::Int)
        return out->setStatus(quint8(value.toUInt() & 0xFF));
    if (qstrcmp(value.typeName(), "MyDimIoStatus") == 0) {
        MyDimIoStatus status;
        status = value.value<MyDimIoStatus>();
        return out->setDimStatus(status);
    }
    qWarning() << "OU10V Status must be an int or a MyDimIoStatus: instead we have" << value.typeName();
    return false;
}

QVariant QOut10VModule::statusValue(const QBaseIo *io) const
{
    return QVariant::fromValue(static_cast<const QOut10VIo *>(io)->getDimStatus());
}
