/*
 * Keeps a thermostat's slots, looks up the temperature for a time of day, and streams the whole
 * profile. Lookups rely on ascending start times: addPlage maintains that order, while setPlages
 * takes its list as given. Changes to the slots go through touch, which stamps the modification
 * time, and the stream reader puts the stored stamp back afterwards.
 */
#include "globalclass/mytempprofileitem.h"
#include "containers/mycontainerstream.h"

#include "ovclock.h"
#include "ovstream.h"

namespace {

// Times of day in milliseconds since midnight; a null time sorts first.
int timeKey(const QTime &time)
{
    // Midnight gives 0, so -1 keeps a null time distinct from it and ahead of it.
    return time.isValid() ? time.msecsSinceStartOfDay() : -1;
}

} // namespace

MyTempProfileItem::MyTempProfileItem() : m_lastModification(OvClock::now())
{
    registerMetaTypes();
}

// The base is default-constructed, so the copy starts with its own reference count instead of
// inheriting the holders of the source.
MyTempProfileItem::MyTempProfileItem(const MyTempProfileItem &other)
    : QSharedData(), m_id(other.m_id), m_ov2Offset(other.m_ov2Offset), m_plages(other.m_plages),
      m_name(other.m_name), m_lastModification(other.m_lastModification)
{
}

// Leaves the QSharedData base alone, because the reference count belongs to this object's holders.
// The modification time is copied, not renewed.
MyTempProfileItem &MyTempProfileItem::operator=(const MyTempProfileItem &other)
{
    m_id = other.m_id;
    m_ov2Offset = other.m_ov2Offset;
    m_plages = other.m_plages;
    m_name = other.m_name;
    m_lastModification = other.m_lastModification;
    return *this;
}

void MyTempProfileItem::touch()
{
    m_lastModification = OvClock::now();
}

MyTempPlageItem MyTempProfileItem::getPlage(int index, bool *ok) const
{
    const bool inRange = index >= 0 && index < m_plages.size();
    if (ok)
        *ok = inRange;
    // A bad index gives a default slot with temperature 0.0 and a null time, so ok is the reliable
    // way to tell it from a real one.
    return inRange ? m_plages.at(index) : MyTempPlageItem();
}

void MyTempProfileItem::setPlages(const QList<MyTempPlageItem> &plages)
{
    // The list is neither sorted nor cleared of duplicates, so the caller must supply ascending,
    // distinct start times.
    m_plages = plages;
    touch();
}

// Stops at the first later slot and inserts before it. With slots at 06:00 and 22:00, a slot at
// 12:00 goes to index 1, while another at 22:00 only replaces that slot's temperature.
void MyTempProfileItem::addPlage(const MyTempPlageItem &plage)
{
    const int key = timeKey(plage.getTime());
    int i = 0;
    for (; i < m_plages.size(); ++i) {
        const int existing = timeKey(m_plages.at(i).getTime());
        if (existing > key)
            break;
        if (existing == key) {
            m_plages[i].setTemp(plage.getTemp());
            touch();
            return;
        }
    }
    m_plages.insert(i, plage);
    touch();
}

void MyTempProfileItem::clearPlages()
{
    m_plages.clear();
    touch();
}

double MyTempProfileItem::getSetPoint(const QTime &time) const
{
    if (m_plages.isEmpty())
        return 0.0;
    const int key = timeKey(time);
    // Looks for the first later slot and takes the one before it. Starting at 1 lets the first
    // slot also cover times before its own start: with 06:00 at 19 and 22:00 at 16, both 03:00 and
    // 12:00 give 19, and 23:00 falls through to 16.
    for (int i = 1; i < m_plages.size(); ++i) {
        if (timeKey(m_plages.at(i).getTime()) > key)
            return m_plages.at(i - 1).getTemp();
    }
    return m_plages.last().getTemp();
}

bool MyTempProfileItem::getSetPointAndTimeValidTo(const QTime &time, MyTempPlageItem &result,
                                                  bool timeOnly) const
{
    // On failure the result is left untouched.
    if (m_plages.isEmpty()) {
        qDebug().noquote() << "ERROR: No Plage for this profil" << m_name;
        return false;
    }
    if (m_plages.size() == 1) {
        if (!timeOnly)
            result.setTemp(m_plages.first().getTemp());
        // A single slot holds all day, so a null time stands for no change ahead.
        result.setTime(QTime());
        return true;
    }
    double temperature = m_plages.last().getTemp();
    // These defaults apply when no later slot exists, so the last slot runs to the end of the day.
    // With slots at 06:00 and 22:00, 12:00 is valid to 22:00 and 23:00 to 23:59:59.
    QTime validTo(23, 59, 59);
    const int key = timeKey(time);
    for (int i = 1; i < m_plages.size(); ++i) {
        if (timeKey(m_plages.at(i).getTime()) > key) {
            temperature = m_plages.at(i - 1).getTemp();
            validTo = m_plages.at(i).getTime();
            break;
        }
    }
    if (!timeOnly)
        result.setTemp(temperature);
    result.setTime(validTo);
    return true;
}

bool MyTempProfileItem::operator==(const MyTempProfileItem &other) const
{
    // The modification time counts too, so profiles with the same slots but different stamps are
    // unequal.
    return m_id == other.m_id && m_name == other.m_name && m_plages == other.m_plages
           && m_lastModification == other.m_lastModification && m_ov2Offset == other.m_ov2Offset;
}

void MyTempProfileItem::registerMetaTypes()
{
    static const bool registered = [] {
        MyTempPlageItem::registerMetaTypes();
        qRegisterMetaType<MyTempProfileItem>("MyTempProfileItem");
        qRegisterMetaType<MyTempProfileItem *>("MyTempProfileItem *");
        qRegisterMetaType<QSharedPointer<MyTempProfileItem>>("QSharedPointer<MyTempProfileItem>");
        qRegisterMetaType<const MyTempProfileItem *>("const MyTempProfileItem *");
        qRegisterMetaType<QList<MyTempProfileItem>>("QList<MyTempProfileItem>");
        qRegisterMetaType<QList<MyTempProfileItem *>>("QList<MyTempProfileItem *>");
        qRegisterMetaType<QList<QSharedPointer<MyTempProfileItem>>>(
            "QList<QSharedPointer<MyTempProfileItem>>");
        MyContainerStream::registerStreamOperators<MyTempProfileItem>("MyTempProfileItem");
        MyContainerStream::registerListStreamOperators<MyTempProfileItem>("QList<MyTempProfileItem>");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MyTempProfileItem &profile)
{
    // The list is streamed as a count followed by its slots, which the reader takes apart by hand
    // to check the count first.
    s << qint32(1) << qint32(profile.m_id) << profile.m_name << profile.m_plages
      << profile.m_lastModification << qint32(profile.m_ov2Offset);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyTempProfileItem &profile)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qDebug() << "!! version of MyTempProfileItem not handled" << version;
        // the record's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint32 id = 0;
    QString name;
    qint32 count = 0;
    // The count comes from the stream, so it is checked before reserve() allocates memory for it.
    s >> id >> name >> count;
    // a slot takes at least 15 bytes: version, temperature, three time bytes
    if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, count, 15))
        return s;
    QList<MyTempPlageItem> plages;
    plages.reserve(count);
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        MyTempPlageItem plage;
        s >> plage;
        plages.append(plage);
    }
    QDateTime lastModification;
    qint32 offset = 0;
    if (!MyContainerStream::readDateTime(s, lastModification))
        return s;
    s >> offset;
    if (s.status() != QDataStream::Ok)
        return s;
    // Members change only from here on, after the whole record has been read successfully.
    profile.m_id = id;
    profile.m_name = name;
    profile.setPlages(plages);
    profile.m_ov2Offset = offset;
    // Must come after setPlages, which stamps the current time and would otherwise overwrite the
    // stored one.
    profile.m_lastModification = lastModification;
    return s;
}

QDebug operator<<(QDebug d, const MyTempProfileItem &profile)
{
    // Restores the caller's spacing settings on return, since nospace() changes them.
    QDebugStateSaver saver(d);
    d.nospace() << "(" << "ID:" << profile.m_id << ", OV2Offset:" << profile.m_ov2Offset
                << ", Name:" << profile.m_name << ", Plages:(";
    for (int i = 0; i < profile.m_plages.size(); ++i) {
        if (i > 0)
            d << ", ";
        d << profile.m_plages.at(i);
    }
    d << "), Last modification:" << profile.m_lastModification << ")";
    return d;
}
