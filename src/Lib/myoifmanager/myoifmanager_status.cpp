// Status dispatch: bus status records reach their module, variable, clock or
// temperature profile, and the views are told what changed.
#include "myoifmanager.h"

#include <QDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qvarobj.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/mytempprofileitem.h"
#include "myglobaldata.h"

namespace {
constexpr quint32 kStatusLow24 = 0xFFFFFF;

enum StatusKind {
    KindModule = 0,
    KindTempIo = QBaseIoDefs::TypeTempIo,
    KindVariable = QBaseIoDefs::TypeVariable,
    KindVarSys = QBaseIoDefs::TypeVarSys,
    KindScene = QBaseIoDefs::TypeScene,
    KindClock = QBaseIoDefs::TypeClock,
    KindTempProfile = QBaseIoDefs::TypeTempProfile
};

QString hexAddress(quint32 address)
{
    return QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'));
}
} // namespace

void MyOifManager::cb_moduleStatusUpDate(MyStatusData newStatus, bool ignoreLedFollower)
{
    const int kind = newStatus.getStatusType();
    const quint32 address = newStatus.getAddress();

    switch (kind) {
    case KindScene:
        return;

    case KindVariable: {
        QVarObj *variable = getVariableByOv2Offset(address & kStatusLow24);
        if (!variable)
            return;
        const auto applied = QSharedPointer<MyStatusData>::create(variable->updateStatus(newStatus));
        if (!applied->getValueList().isEmpty())
            emit moduleStatusChanged(applied, ignoreLedFollower);
        return;
    }

    case KindVarSys: {
        QVarSysObj *varSys = getVarSysByOv2Offset(address & kStatusLow24);
        if (!varSys) {
            qDebug() << "Variable not found" << address;
            return;
        }
        const auto applied = QSharedPointer<MyStatusData>::create(varSys->updateStatus(newStatus));
        if (!applied->getValueList().isEmpty())
            emit moduleStatusChanged(applied, ignoreLedFollower);
        return;
    }

    case KindClock: {
        QHorlObj *clock = getClockByOv2Offset(int(address & kStatusLow24));
        if (!clock) {
            qDebug() << "Clock not found" << address;
            return;
        }
        const auto applied = QSharedPointer<MyStatusData>::create(clock->updateStatus(newStatus));
        if (applied->getValueList().isEmpty())
            return;
        markModified();
        emit moduleStatusChanged(applied, ignoreLedFollower);
        return;
    }

    case KindTempProfile: {
        const int id = int(address & kStatusLow24);
        QExplicitlySharedDataPointer<MyTempProfileItem> stored;
        if (!m_globalData->getTempProfileById(stored, id) || !stored) {
            qWarning() << "Temp Profile not found with ID" << id;
            return;
        }
        if (newStatus.getValueList().isEmpty())
            return;
        const QVariant &value = newStatus.getValueList().first().second;
        if (value.userType() != QMetaType::type("MyTempProfileItem")) {
            qWarning() << "bad QVariant format for QBaseIoDefs::TypeTempProfile" << value.typeName();
            return;
        }
        const MyTempProfileItem received = value.value<MyTempProfileItem>();
        if (*stored == received)
            return;
        *stored = received;
        const auto published = QSharedPointer<MyStatusData>::create(newStatus);
        markModified();
        emit moduleStatusChanged(published, ignoreLedFollower);
        return;
    }

    default:
        break;
    }

    // Modules, their temperature IOs and every other kind: addressed by serial.
    QBaseModule *module = getModuleBySerial(address);
    if (!module) {
        if (kind == KindModule || kind == KindTempIo)
            qDebug().noquote() << "module not found" << hexAddress(address);
        return;
    }
    const auto applied = QSharedPointer<MyStatusData>::create(module->updateStatus(newStatus));
    const MyStatusData::ValueList &entries = applied->getValueList();
    if (entries.isEmpty())
        return;
    if (kind == KindTempIo) {
        emit sensorIoStatusChanged(applied);
    } else if (kind == KindModule) {
        for (const MyStatusData::Entry &entry : entries) {
            const QBaseIo *io = module->getIo(entry.first);
            if (io && io->getTypeIo() == QBaseIoDefs::TypeTempIo) {
                emit sensorIoStatusChanged(applied);
                break;
            }
        }
    }
    emit moduleStatusChanged(applied, ignoreLedFollower);
}

void MyOifManager::resetAllStatus()
{
    for (QBaseModule *m : qAsConst(m_modules)) {
        for (int i = 0; i < m->getIoCount(); ++i) {
            if (QBaseIo *io = m->getIo(i))
                io->resetStatus();
        }
    }
    for (QVarObj *variable : qAsConst(m_variables))
        variable->resetStatus();
    for (QVarSysObj *varSys : qAsConst(m_varSys))
        varSys->resetStatus();
}

QList<QSharedPointer<MyStatusData>> MyOifManager::collectAllStatus(const quint32 &kind) const
{
    QList<QSharedPointer<MyStatusData>> all;
    for (const QBaseModule *m : m_modules) {
        if (m)
            all.append(QSharedPointer<MyStatusData>::create(m->getStatusData(kind)));
    }
    for (const QVarObj *variable : m_variables) {
        if (variable)
            all.append(QSharedPointer<MyStatusData>::create(variable->getStatusData(kind)));
    }
    for (const QVarSysObj *varSys : m_varSys) {
        if (varSys)
            all.append(QSharedPointer<MyStatusData>::create(varSys->getStatusData(kind)));
    }
    return all;
}

void MyOifManager::setDayNightVarSys(bool day)
{
    const quint32 dayNightOffset = QVarSysObj::VARSYS_DAY_NIGHT;
    QVarSysObj *varSys = getVarSysByOv2Offset(dayNightOffset);
    if (!varSys) {
        qWarning() << "Unable to find system var" << dayNightOffset;
        return;
    }
    MyStatusData status;
    status.setStatusType(int(varSys->getTypeIo()));
    status.setAddress((quint32(varSys->getSerialKind()) << 24) + quint32(varSys->ov2_getOffset()));
    status.setValueList({qMakePair(0, QVariant(day))});
    qInfo() << "Day/Night variable is now :" << (day ? "Day" : "Night");
    cb_moduleStatusUpDate(status, false);
}
