// Clocks, cameras, periodic events and cloud notifications of the
// installation, and the two system clocks every installation carries.
#include "myoifmanager.h"

#include <QDebug>

#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/myhorlastroobj.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qperiodicobj.h"
#include "ParamObj/myparamglobal.h"
#include "Tools/qsun.h"

namespace {
constexpr quint32 kTimeObjectsLow24 = 0xFFFFFF;

template <typename T>
bool removeAndDelete(QList<T *> &list, T *object)
{
    const int index = list.indexOf(object);
    if (index < 0)
        return false;
    delete list.takeAt(index);
    return true;
}

// The state of a system clock the installation created itself: nothing
// moved from every day at the plain sun time.
bool isDefaultState(const MyHorlAstroObj *clock)
{
    return clock->getTimeOffset() == 0 && clock->getDay() == 0 && clock->getMonth() == 0 &&
           clock->getYear() == 0 && clock->getDaysOfWeek() == QHorlObj::kEveryDay;
}
} // namespace

// --- clocks

void MyOifManager::appendClock(QHorlObj *clock)
{
    dropUsageIndex();
    if (clock && !m_clocks.contains(clock)) {
        m_clocks.append(clock);
        m_clockIndexValid = false;
    }
}

bool MyOifManager::deleteClock(QHorlObj *clock)
{
    m_clockList.removeAll(clock);
    deleteFromScreen(clock);
    m_clockIndexValid = false;
    return removeAndDelete(m_clocks, clock);
}

void MyOifManager::rebuildClockIndex() const
{
    m_clockIndex.clear();
    for (int i = 0; i < m_clocks.size(); ++i)
        if (!m_clockIndex.contains(m_clocks.at(i)->getOv2Offset()))
            m_clockIndex.insert(m_clocks.at(i)->getOv2Offset(), i);
    m_clockIndexValid = true;
}

QHorlObj *MyOifManager::getClockByOv2Offset(int offset) const
{
    auto lookup = [this, offset]() -> QHorlObj * {
        const int pos = m_clockIndex.value(offset, -1);
        if (pos < 0 || pos >= m_clocks.size() || m_clocks.at(pos)->getOv2Offset() != offset)
            return nullptr;
        return m_clocks.at(pos);
    };
    if (m_clockIndexValid) {
        if (QHorlObj *clock = lookup())
            return clock;
    }
    // offsets change when the file is written: a miss may be a stale index
    rebuildClockIndex();
    return lookup();
}

QHorlObj *MyOifManager::getClockBySerial(quint32 serial) const
{
    QHorlObj *clock = getClockByOv2Offset(int(serial & kTimeObjectsLow24));
    return clock && clock->getSerial() == serial ? clock : nullptr;
}

QList<MyHorlAstroObj *> MyOifManager::getAstroClocks() const
{
    QList<MyHorlAstroObj *> clocks;
    for (QHorlObj *clock : m_clocks) {
        const quint8 kind = clock->getOvTable();
        if (kind != QHorlObj::KindSunrise && kind != QHorlObj::KindSunset)
            continue;
        if (auto *astro = dynamic_cast<MyHorlAstroObj *>(clock))
            clocks.append(astro);
    }
    return clocks;
}

MyHorlAstroObj *MyOifManager::createSystemClock(quint8 kind)
{
    auto *clock = new MyHorlAstroObj(kind, m_paramGlobal->getCity().name, m_paramGlobal->getTimeZone(), true);
    int offset = 1;
    while (getClockByOv2Offset(offset))
        ++offset;
    clock->setOv2Offset(offset);
    appendClock(clock);
    return clock;
}

bool MyOifManager::createSystemClocks(bool force)
{
    if (m_paramGlobal->getCity().name.isEmpty()) {
        qWarning() << "Param global not initialized yet abort creating clock";
        return false;
    }
    if (force) {
        createSystemClock(QHorlObj::KindSunset);
        createSystemClock(QHorlObj::KindSunrise);
        return true;
    }

    struct Pair {
        quint8 kind;
        bool found = false;
        MyHorlAstroObj *candidate = nullptr;
    };
    Pair pairs[2] = {{QHorlObj::KindSunset}, {QHorlObj::KindSunrise}};
    bool changed = false;
    for (MyHorlAstroObj *clock : getAstroClocks()) {
        Pair &p = clock->getOvTable() == QHorlObj::KindSunset ? pairs[0] : pairs[1];
        if (clock->isSystemClock()) {
            if (isDefaultState(clock)) {
                // a plain system clock wins over any candidate met before it
                p.found = true;
                p.candidate = nullptr;
            } else {
                clock->setSystemClock(false);
                changed = true;
            }
        } else if (!p.found && isDefaultState(clock)) {
            p.found = true;
            p.candidate = clock;
        }
    }
    for (Pair &p : pairs) {
        if (p.candidate) {
            p.candidate->setSystemClock(true);
            changed = true;
        }
    }
    for (Pair &p : pairs) {
        if (!p.found) {
            createSystemClock(p.kind);
            changed = true;
        }
    }
    return changed;
}

// --- cameras and periodic events

void MyOifManager::appendCamera(QCameraObj *camera)
{
    if (!camera || m_cameras.contains(camera))
        return;
    if (camera->getCamIo()) {
        qWarning() << "A camera of a camera IO stays with its IO:" << camera->getName();
        return;
    }
    m_cameras.append(camera);
}

void MyOifManager::appendPeriodic(QPeriodicObj *periodic)
{
    dropUsageIndex();
    if (periodic && !m_periodics.contains(periodic))
        m_periodics.append(periodic);
}

bool MyOifManager::deletePeriodic(QPeriodicObj *periodic)
{
    return removeAndDelete(m_periodics, periodic);
}

// --- cloud notifications

MyCloudNotificationObj *MyOifManager::addCloudNotification()
{
    auto *notification = new MyCloudNotificationObj;
    m_notifications.append(notification);
    markModified();
    return notification;
}

void MyOifManager::appendCloudNotification(MyCloudNotificationObj *notification)
{
    if (notification && !m_notifications.contains(notification))
        m_notifications.append(notification);
}

void MyOifManager::deleteCloudNotification(MyCloudNotificationObj *notification)
{
    removeAndDelete(m_notifications, notification);
}

void MyOifManager::setCloudNotificationList(const QList<MyCloudNotificationObj *> &notifications)
{
    for (MyCloudNotificationObj *old : qAsConst(m_notifications))
        if (!notifications.contains(old))
            delete old;
    m_notifications.clear();
    for (MyCloudNotificationObj *n : notifications)
        if (n && !m_notifications.contains(n))
            m_notifications.append(n);
}
