/*
 * Turns the buttons, relays, motion detector, door unlock and camera of one door station into IOs
 * and moves status between them and the rest of the program. createIos builds the IOs once, at
 * construction, in per-kind lists that own them, plus one flat list in index order that the
 * look-ups use. Each IO therefore has two addresses: its index in the module (kind 0) and its
 * position within its kind. updateStatus accepts either, depending on the status type, and reports
 * back what was applied; getStatusData answers with module indexes.
 */
#include "ModuleObj/mydoorbirdmodule.h"

#include <QDebug>

#include "IoObj/myinputtriggerio.h"
#include "IoObj/mytorbasictempoio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qcamio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qruzio.h"
#include "Tools/myovenum.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"

namespace {

const char kMaker[] = "DoorBird";
constexpr int kRelayTempo = 5;
// Has to match the number of IOs that createIos appends whatever the item reports, since the cap
// is computed from it: 256 - 3 leaves 253 indexes for buttons and relays.
constexpr int kFixedIos = 3;   // motion, door unlock, camera

// Qt does not convert a list of derived pointers to a list of base pointers, so the pointers are
// copied one by one. The result is a new list of the same IOs and owns nothing.
template <typename T>
QList<QBaseIo *> asBase(const QList<T *> &list)
{
    QList<QBaseIo *> out;
    for (T *io : list)
        out.append(io);
    return out;
}

QString maker() { return QString::fromLatin1(kMaker); }

} // namespace

MyDoorBirdModule::MyDoorBirdModule(const TModule *record, QSharedPointer<MyDoorBirdItem> item, const QTextCodec *codec)
    : MyDoorStationModule(record, item, codec)
{
    // The base constructor takes its own copy of the shared pointer, so item is still usable here.
    createIos(item);
}

// With no record to supply a name, one is made from the manufacturer and the MAC address. A null
// item gives empty parentheses, an invalid module (marked by the base) and no IOs.
MyDoorBirdModule::MyDoorBirdModule(quint32 serial, QSharedPointer<MyDoorBirdItem> item)
    : MyDoorStationModule(serial, item)
{
    //: %1 will be replace by the name of manufacturer (DoorBird); %2 will be replaced be MAC address. 'door intercom' means videophone
    setName(tr("%1 door intercom (%2)").arg(maker(), item ? item->getMac() : QString()));
    createIos(item);
}

MyDoorBirdModule::~MyDoorBirdModule()
{
    // This list only repeats pointers that the five lists below own. It is emptied first so that
    // it never holds a freed IO.
    m_allIos.clear();
    freeIos(m_bells);
    freeIos(m_relays);
    freeIos(m_motion);
    freeIos(m_unlock);
    freeIos(m_cameras);
}

// Creation order fixes the indexes: bells, relays, motion, unlock, camera. With 2 buttons and 1
// relay, the bells get 0 and 1, the relay 2, motion 3, unlock 4 and the camera 5.
void MyDoorBirdModule::createIos(const QSharedPointer<MyDoorBirdItem> &item)
{
    if (!item)
        return;
    int buttons = item->getButtonCount();
    int relays = item->getRelayCount();
    if (buttons + relays + kFixedIos > kMaxIos) {
        qWarning() << "MyDoorBirdModule : the door station reports" << buttons << "buttons and" << relays
                   << "relays, more than the module can index; the rest is left out";
        // Buttons take precedence over relays, and the fixed IOs keep their room. For 250 buttons
        // and 10 relays the buttons stay at 250 and the relays drop to 256 - 3 - 250 = 3, so the
        // last index is 255. With 300 buttons, 253 remain and no relay.
        buttons = qMin(buttons, kMaxIos - kFixedIos);
        relays = qMin(relays, kMaxIos - kFixedIos - buttons);
    }
    // The next free index is the number of IOs already in the lists, so each IO must be appended
    // before next() is called again; otherwise two IOs would share an index.
    auto next = [this]() { return quint8(getIoCount()); };
    for (int n = 1; n <= buttons; ++n) {
        MyInputTriggerIo *io = QBaseIo::make<MyInputTriggerIo>(this, next());
        //: %1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by IO offset
        io->setName(tr("%1 input %2").arg(maker()).arg(n));
        io->setNodeIconOff(QStringLiteral(":/Icons/OhozOffIco"));
        io->setNodeIconOn(QStringLiteral(":/Icons/OhozOnIco"));
        io->setImage(178, 0);
        io->setImage(139, 1);
        m_bells.append(io);
    }
    for (int n = 1; n <= relays; ++n) {
        MyTorBasicTempoIo *io = QBaseIo::make<MyTorBasicTempoIo>(this, next(), kRelayTempo);
        //: %1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by IO offset
        io->setName(tr("%1 relay %2").arg(maker()).arg(n));
        io->setNodeIconOff(QStringLiteral(":/Icons/TorMonTempoOff"));
        io->setNodeIconOn(QStringLiteral(":/Icons/TorMonTempoOn"));
        m_relays.append(io);
    }
    QRuzIo *motion = QBaseIo::make<QRuzIo>(this, next());
    //: %1 will be replace by the name of the manufacturer (DoorBird)
    motion->setName(tr("%1 motion detector").arg(maker()));
    motion->setNodeIconOff(QStringLiteral(":/Icons/RuzIcoOff"));
    motion->setNodeIconOn(QStringLiteral(":/Icons/RuzIcoOn"));
    motion->setImage(158, 0);
    motion->setImage(159, 1);
    m_motion.append(motion);
    QInputIo *unlock = QBaseIo::make<QInputIo>(this, next());
    //: %1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by IO offset
    unlock->setName(tr("%1 unlock door %2").arg(maker(), QStringLiteral("1")));
    unlock->setNodeIconOff(QStringLiteral(":/Icons/screenLockOffIco"));
    unlock->setNodeIconOn(QStringLiteral(":/Icons/screenLockOnIco"));
    unlock->setImage(27, 0);
    unlock->setImage(26, 1);
    m_unlock.append(unlock);
    QCameraObj camera;
    camera.setVideoType(QCameraObj::VideoType(3));
    camera.setJpegStream(false);
    camera.setUrl(QUrl(item->getVideoUrl()));
    // Without a MAC address the shorter name is used, which avoids empty parentheses.
    if (!item->getMac().isEmpty()) {
        //: %1 will be replace by the name of the manufacturer (DoorBird); %2 will be replaced by the MAC address.
        camera.setName(tr("%1 camera (%2)").arg(maker(), item->getMac()));
    } else {
        //: %1 will be replace by the name of the manufacturer (DoorBird).
        camera.setName(tr("%1 camera").arg(maker()));
    }
    QCamIo *cameraIo = QBaseIo::make<QCamIo>(this, next(), camera);
    cameraIo->setName(camera.getName());
    m_cameras.append(cameraIo);
    // Must come last and join the lists in the order the IOs were created, because getIo(index)
    // relies on position and IO index being equal.
    m_allIos = asBase(m_bells) + asBase(m_relays) + asBase(m_motion) + asBase(m_unlock) + asBase(m_cameras);
}

QString MyDoorBirdModule::getNodeIcon() const { return QStringLiteral(":/Icons/Ohoz"); }
bool MyDoorBirdModule::isIpModule() const { return false; }

// Covers the module's own IOs only; dynamic ones are left to the callers. Kind 0 is not handled
// here and would give an empty list, so callers that accept it as "all" test for it first.
QList<QBaseIo *> MyDoorBirdModule::listOfKind(quint32 kind) const
{
    switch (kind) {
    case QBaseIoDefs::TypeInputIo: return asBase(m_unlock);
    case QBaseIoDefs::TypeCamIo: return asBase(m_cameras);
    case QBaseIoDefs::TypeRuzIo: return asBase(m_motion);
    case QBaseIoDefs::TypeTorBasicTempoIo: return asBase(m_relays);
    case QBaseIoDefs::TypeInputTriggerIo: return asBase(m_bells);
    default: return {};
    }
}

int MyDoorBirdModule::getIoCount() const
{
    return m_bells.size() + m_relays.size() + m_motion.size() + m_unlock.size() + m_cameras.size();
}

// Kind 0 counts the module's own IOs alone, while a specific kind also includes the dynamic IOs of
// that kind.
int MyDoorBirdModule::getIoCountOfKind(const quint32 &kind) const
{
    if (kind == 0)
        return getIoCount();
    return listOfKind(kind).size() + getDynamicIoCount(int(kind));
}

QBaseIo *MyDoorBirdModule::getIo(int index) const
{
    return index >= 0 && index < m_allIos.size() ? m_allIos.at(index) : nullptr;
}

QBaseIo *MyDoorBirdModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0)
        return nullptr;
    // For kind 0 the index is the module-wide one; for other kinds it is the position within the
    // kind.
    if (kind == 0)
        return getIo(index);
    const QList<QBaseIo *> own = listOfKind(kind);
    if (index < own.size())
        return own.at(index);
    const QList<QBaseIo *> dynamicIos = getDynamicIosOfKind(int(kind));
    return index < dynamicIos.size() ? dynamicIos.at(index) : nullptr;
}

// Gives the position within the IO's kind, not its module index: with 2 bells, the first relay has
// index 2 but position 0.
int MyDoorBirdModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    // The list search needs a non-const pointer to compare with; the IO itself is not changed.
    QBaseIo *target = const_cast<QBaseIo *>(io);
    static const QList<quint32> kOwnKinds{QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeCamIo, QBaseIoDefs::TypeRuzIo,
                                          QBaseIoDefs::TypeTorBasicTempoIo, QBaseIoDefs::TypeInputTriggerIo};
    // Only logs: an IO of another kind may still be a dynamic one, so the search goes on.
    if (!kOwnKinds.contains(io->getTypeIo()))
        qDebug() << "Type of Io not handled in MyDoorBirdModule";
    const QList<QBaseIo *> own = listOfKind(io->getTypeIo());
    const int position = own.indexOf(target);
    if (position >= 0)
        return position;
    return dynamicIoPositionInKind(io);
}

// Here the bells count as inputs and the door unlock as output. An index out of range, negative
// included, gives null.
QBaseIo *MyDoorBirdModule::getInputItem(int index) const { return m_bells.value(index, nullptr); }
QBaseIo *MyDoorBirdModule::getOutputItem(int index) const { return m_unlock.value(index, nullptr); }

MyStatusData MyDoorBirdModule::updateStatus(MyStatusData status)
{
    // Done before the address check, so even a status for another serial clears the away state.
    setAway(false);
    MyStatusData result;
    result.setAddress(status.getAddress());
    result.setStatusType(status.getStatusType());
    if (status.getAddress() != getSerial()) {
        qWarning() << "Wrong absolute address, abort";
        return result;
    }
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        // The status type selects how the index is read. With 2 bells and 1 relay, type 0 and
        // index 2 mean the relay; with the relay kind, the same relay is index 0. Entries that
        // match no IO are skipped.
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        const QVariant &value = entry.second;
        bool applied = false;
        switch (io->getTypeIo()) {
        case QBaseIoDefs::TypeTorBasicTempoIo:
            applied = static_cast<QTorIo *>(io)->setOnState(value.toBool() ? 1 : 0);
            break;
        case QBaseIoDefs::TypeInputIo:
        case QBaseIoDefs::TypeInputTriggerIo:
        // The three kinds share one branch, which relies on bells and motion detectors being
        // QInputIo as well.
        case QBaseIoDefs::TypeRuzIo: {
            MyOvEnum::InputPushStatusEvent push;
            if (value.canConvert<MyOvEnum::InputPushStatusEvent>())
                push = value.value<MyOvEnum::InputPushStatusEvent>();
            applied = static_cast<QInputIo *>(io)->setPushStatus(push);
            break;
        }
        case QBaseIoDefs::TypeCamIo: {
            QCamIo *camera = static_cast<QCamIo *>(io);
            // A camera takes two kinds of value, the whole station item or a connection status,
            // told apart by exact type. Other types leave applied false.
            if (value.userType() == qMetaTypeId<MyDoorBirdItem>()) {
                const MyDoorBirdItem station = value.value<MyDoorBirdItem>();
                applied = camera->updateCameraObj(station);
                if (applied && getDoorStationItem())
                    *getDoorStationItem() = station;
            } else if (value.userType() == qMetaTypeId<MyOvEnum::DoorStationStatuses>()) {
                applied = camera->setStatus(int(value.value<MyOvEnum::DoorStationStatuses>()));
            }
            break;
        }
        default:
            qWarning() << "Unhandled type of IO" << int(io->getTypeIo());
            break;
        }
        // Only entries the IO reported as applied are returned.
        if (applied)
            changed.append(entry);
    }
    result.setValueList(changed);
    return result;
}

MyStatusData MyDoorBirdModule::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    auto relays = [&] {
        for (const MyTorBasicTempoIo *io : m_relays)
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant(io->isStatusOn())));
    };
    auto pushes = [&] {
        for (const QBaseIo *base : asBase(m_unlock) + asBase(m_bells) + asBase(m_motion)) {
            MyOvEnum::InputPushStatusEvent push;
            push.status = MyOvEnum::InputPushStatus(static_cast<const QInputIo *>(base)->getPushStatus());
            values.append(MyStatusData::Entry(base->getIoIndex(), QVariant::fromValue(push)));
        }
    };
    auto items = [&] {
        // The base class holds the item under its general type; without a MyDoorBirdItem behind
        // it, no item entry is added.
        const MyDoorBirdItem *bird = dynamic_cast<const MyDoorBirdItem *>(getDoorStationItem().data());
        if (!bird)
            return;
        for (const QCamIo *camera : m_cameras)
            values.append(MyStatusData::Entry(camera->getIoIndex(), QVariant::fromValue(*bird)));
    };
    auto statuses = [&] {
        for (const QCamIo *camera : m_cameras)
            values.append(MyStatusData::Entry(camera->getIoIndex(),
                                              QVariant::fromValue(MyOvEnum::DoorStationStatuses(camera->getStatus()))));
    };
    switch (kind) {
    // Each camera appears twice here under the same index, once with the item and once with its
    // status; updateStatus separates them by value type.
    case 0: relays(); pushes(); items(); statuses(); break;
    case 1: pushes(); break;
    case 2: relays(); break;
    case 17: statuses(); break;
    case 99: items(); break;
    default: break;
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setAddress(getSerial());
    // The entries carry module-wide indexes whatever kind was asked for, so the type must be 0 for
    // updateStatus to find the same IOs again.
    result.setStatusType(0);
    result.setValueList(values);
    return result;
}
