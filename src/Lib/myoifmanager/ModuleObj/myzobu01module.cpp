/*
 * Runs an energy meter with one owned QElecIo, made in the constructors and freed in the
 * destructor. updateStatus takes measures in and answers with the entries it applied;
 * getStatusData gives the stored state back in the same message form. IO lookups accept kind 0 or
 * TypeElecIo and then use the position in m_ioList.
 */
#include "ModuleObj/myzobu01module.h"

#include <QDebug>

#include "IoObj/qelecio.h"
#include "status/mystatusdata.h"

namespace {
constexpr int kModuleCategory = 3;
} // namespace

MyZobu01Module::MyZobu01Module(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec)
{
    setModuleType(QBaseModuleDefs::TypeOzobu01);
    setModuleCategory(kModuleCategory);
    createIos();
}

MyZobu01Module::MyZobu01Module(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version))
{
    setModuleType(QBaseModuleDefs::TypeOzobu01);
    setModuleCategory(kModuleCategory);
    createIos();
}

MyZobu01Module::~MyZobu01Module()
{
    // These IOs are not in the dynamic lists the base destructor frees, so they go here; each
    // leaves the list before it is freed.
    while (!m_ioList.isEmpty())
        freeIo(m_ioList.takeFirst());
}

void MyZobu01Module::createIos()
{
    auto *io = QBaseIo::make<QElecIo>(this, 0);
    //: %1 will be replaced by OZOBU01; 'Meter' is for 'Energy meter'
    io->setName(tr("Meter %1").arg(getReferenceName()));
    io->setNodeIconOff(QStringLiteral(":/Icons/RazaDazoIco"));
    io->setNodeIconOn(QStringLiteral(":/Icons/RazaDazoIco"));
    io->setUpdateElecType(MyElecIoStatus::UpdateElecNone);
    m_ioList.append(io);
}

void MyZobu01Module::setSubVersion(const QVersionNumber &version)
{
    // A version without segments is ignored and the present one stays.
    if (version.segmentCount() > 0)
        setVersion(version);
}

MyStatusData MyZobu01Module::updateStatus(MyStatusData status)
{
    // A status refused below for its address still marks the module as present.
    setAway(false);
    MyStatusData result;
    // The answer repeats the address and type and lists only applied entries, so a refused status
    // comes back with no values.
    result.setAddress(status.getAddress());
    result.setStatusType(status.getStatusType());
    if (status.getAddress() != getSerial()) {
        qWarning() << "Wrong absolute address, abort";
        return result;
    }
    const int elecType = QMetaType::type("MyElecIoStatus");
    MyStatusData::ValueList applied;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        if (entry.second.userType() != elecType && !entry.second.canConvert(elecType)) {
            qWarning().noquote() << "MyZobu01Module only handles MyElecIoStatus. Received: "
                                 << entry.second.typeName();
            continue;
        }
        const MyElecIoStatus record = entry.second.value<MyElecIoStatus>();
        // A kind other than 0 or TypeElecIo, or an index without an IO, gives null, and the entry
        // is dropped without a warning.
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io || io->getTypeIo() != QBaseIoDefs::TypeElecIo)
            continue;
        auto *elec = static_cast<QElecIo *>(io);
        // Flags pile up over updates: with 1 stored and 4 arriving, the IO then has 5.
        elec->setUpdateElecType(record.getUpdateFlags() | elec->getUpdateElecType());
        elec->setElecIoStatus(record);
        applied.append(entry);
    }
    result.setValueList(applied);
    return result;
}

MyStatusData MyZobu01Module::getStatusData(const quint32 &kind) const
{
    if ((kind != 0 && kind != 101) || m_ioList.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(0);
    result.setAddress(getSerial());
    for (QElecIo *io : m_ioList)
        result.appendValue(io->getIoIndex(), QVariant::fromValue(io->getElecIoStatus()));
    return result;
}

int MyZobu01Module::getIoCountOfKind(const quint32 &kind) const
{
    if (kind == 0 || kind == QBaseIoDefs::TypeElecIo)
        return m_ioList.size();
    // Here -1 marks a kind this module doesn't have, as opposed to an empty list, which gives 0.
    return -1;
}

QBaseIo *MyZobu01Module::getIo(int index) const
{
    return (index >= 0 && index < m_ioList.size()) ? m_ioList.at(index) : nullptr;
}

QBaseIo *MyZobu01Module::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0)
        return nullptr;
    if (kind == 0 || kind == QBaseIoDefs::TypeElecIo)
        return getIo(index);
    return nullptr;
}

int MyZobu01Module::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io || io->getTypeIo() != QBaseIoDefs::TypeElecIo)
        return -1;
    // Only the pointer is compared, so dropping const changes nothing; an IO of another module
    // gives -1.
    return m_ioList.indexOf(static_cast<QElecIo *>(const_cast<QBaseIo *>(io)));
}
