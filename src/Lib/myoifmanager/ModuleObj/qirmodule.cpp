/*
 * Keeps one receiver input in step with incoming push statuses and reports its state back.
 * updateStatus finds the IO for each entry, hands the value to applyStatus and returns the entries
 * for which that gave true. getStatusData goes the other way and reads the stored value through
 * statusValue. Both constructors run createIos, so the input exists before either is called.
 */
#include "ModuleObj/qirmodule.h"

#include <QDebug>

#include "IoObj/qirio.h"

QIrModule::QIrModule(const TModule *record, const QTextCodec *codec) : MyIoListModule(record, codec)
{
    createIos();
}

QIrModule::QIrModule(quint32 serial, QVersionNumber version) : MyIoListModule(serial, std::move(version))
{
    createIos();
}

void QIrModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOyeb01);
    setIoKind(QBaseIoDefs::TypeIrIo);
    QBaseIo *io = appendIo(QBaseIo::make<QIrIo>(this, 0), tr("Ir sensor"), 0, 0, QStringLiteral(":/Icons/IrIcoOff"),
                           QStringLiteral(":/Icons/IrIcoOn"));
    io->setHiddenInHouseLayout(false);
}

MyStatusData QIrModule::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData result;
    result.setStatusType(status.getStatusType());
    result.setAddress(getSerial());
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        // An index without an IO skips that entry, not the rest of the list.
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io) {
            qDebug() << "io not found" << status.getStatusType() << entry.first;
            continue;
        }
        // The static_cast in applyStatus relies on this check.
        if (io->getTypeIo() != QBaseIoDefs::TypeIrIo) {
            qDebug() << " status not handled" << status.getStatusType();
            continue;
        }
        if (applyStatus(io, entry.second))
            changed.append(entry);
    }
    // With nothing changed, the result still carries the status type and serial, but no value
    // list.
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

MyStatusData QIrModule::getStatusData(const quint32 &kind) const
{
    MyStatusData result;
    result.setStatusType(0);
    result.setAddress(getSerial());
    // Kind 5, for example, gets type 0 and the serial without values.
    if (kind != 0 && kind != 8)
        return result;
    MyStatusData::ValueList values;
    for (QBaseIo *io : ioList())
        values.append(MyStatusData::Entry(io->getIoIndex(), statusValue(io)));
    result.setValueList(values);
    return result;
}

bool QIrModule::applyStatus(QBaseIo *io, const QVariant &value)
{
    // An empty QVariant fails this comparison too and is refused.
    if (qstrcmp(value.typeName(), "MyOvEnum::TelecoPushStatusEvent") != 0) {
        qDebug() << "bad QVariant format" << value.typeName();
        return false;
    }
    return static_cast<QIrIo *>(io)->setTelecoPushStatus(value.value<MyOvEnum::TelecoPushStatusEvent>());
}

QVariant QIrModule::statusValue(const QBaseIo *io) const
{
    return QVariant::fromValue(static_cast<const QIrIo *>(io)->getTelecoPushStatus());
}
