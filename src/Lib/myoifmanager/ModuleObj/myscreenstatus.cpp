/*
 * Converts between status values and the states of screen IOs. The apply functions check the IO's
 * class, store the value and return what the setter reports; the value functions wrap a current
 * state for sending. The last two functions build the records that carry such values.
 */
#include "ModuleObj/myscreenstatus.h"

#include <QDebug>

#include "IoObj/myledindicatorio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvideoio.h"
#include "Tools/myovenum.h"

bool MyScreenStatus::applyPush(QBaseIo *io, const QVariant &value)
{
    // An invalid QVariant has a null type name; qstrcmp accepts null and reports a difference, so
    // it is rejected here too.
    if (qstrcmp(value.typeName(), "MyOvEnum::InputPushStatusEvent") != 0) {
        qDebug() << "bad QVariant format" << value.typeName();
        return false;
    }
    QInputIo *input = dynamic_cast<QInputIo *>(io);
    if (!input) {
        // The failed cast is reported through io itself, so callers must pass a non-null IO.
        qWarning() << io->getName() << "is not a QInputIo !";
        return false;
    }
    return input->setPushStatus(value.value<MyOvEnum::InputPushStatusEvent>());
}

bool MyScreenStatus::applyOnState(QBaseIo *io, const QVariant &value, bool warnOnType)
{
    if (value.userType() != QMetaType::Bool) {
        if (warnOnType)
            qWarning() << "status must be a boolean" << value.typeName();
        else
            qDebug() << "status must be a boolean" << value.typeName();
        return false;
    }
    const bool lock = io->getTypeIo() == QBaseIoDefs::TypeTorIo;
    // The type code picks the expected class: TypeTorIo needs a QTorIo, and any other code must be
    // a MyLedIndicatorIo, which is then handled through its QTorIo base.
    QTorIo *tor = lock ? dynamic_cast<QTorIo *>(io) : dynamic_cast<MyLedIndicatorIo *>(io);
    if (!tor) {
        qWarning() << io->getName() << (lock ? "is not a QTorIo !" : "is not a MyLedIndicatorIo !");
        return false;
    }
    return tor->setOnState(value.toBool() ? 1 : 0);
}

bool MyScreenStatus::applyVideo(QBaseIo *io, const QVariant &value)
{
    QVideoIo *video = dynamic_cast<QVideoIo *>(io);
    if (!video) {
        qWarning() << io->getName() << "is not a QVideoIo !";
        return false;
    }
    // a value that does not convert counts as 0
    return video->setStatus(quint32(value.value<MyOvEnum::DoorStationStatuses>()));
}

QVariant MyScreenStatus::pushValue(const QInputIo *io)
{
    MyOvEnum::InputPushStatusEvent push;
    // Wrapped in the same struct that applyPush unpacks.
    push.status = MyOvEnum::InputPushStatus(io->getPushStatus());
    return QVariant::fromValue(push);
}

QVariant MyScreenStatus::videoValue(const QVideoIo *io)
{
    return QVariant::fromValue(MyOvEnum::DoorStationStatuses(int(io->getStatus())));
}

MyStatusData MyScreenStatus::answer(const MyStatusData &update, quint32 serial, const MyStatusData::ValueList &changed)
{
    MyStatusData result;
    result.setStatusType(update.getStatusType());
    result.setAddress(serial);
    // With no changes the answer still carries the status type and serial, just without values.
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

MyStatusData MyScreenStatus::snapshot(quint32 serial, const MyStatusData::ValueList &values)
{
    // Returns before the address is set, so an empty snapshot does not carry the serial.
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(0);
    result.setAddress(serial);
    result.setValueList(values);
    return result;
}
