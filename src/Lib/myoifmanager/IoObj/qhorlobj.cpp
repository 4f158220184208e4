/*
 * Models a clock event and converts it between a THorloge record, live status updates and a
 * parameter stream. The record constructor and fillOv2Table mirror each other through the same
 * THorloge offsets, so a change to one usually needs the same change in the other. updateStatus
 * overwrites time, date and weekdays in the members that fillOv2Table writes, so a later record
 * carries what the status brought. The object also owns the links given to addLink: deleteLink and
 * deleteAllLink destroy them.
 */
#include "IoObj/qhorlobj.h"
#include "filereader/ovtable.h"

#include <QDataStream>
#include <QDate>
#include <QDebug>
#include <QLocale>

#include "IoObj/myhorlastroobj.h"
#include "IoObj/qbaseiodefs.h"
#include "LinkObj/qbaselink.h"
#include "Tools/myrecordtext.h"
#include "ovbytes.h"
#include "ovstream.h"
#include "status/myclockstatus.h"

QHorlObj::QHorlObj(quint8 kind)
{
    setDefaults(kind);
    m_name = kind == KindStartup ? tr("Startup clock") : tr("Clock");
}

QHorlObj::QHorlObj(const THorloge *record, const QTextCodec *codec)
{
    // A null record still gives an object, with kind KindClock and a name that marks it as
    // invalid.
    if (!record) {
        qWarning() << "structHorl is nullptr ! Set default value to attributes.";
        setDefaults(KindClock);
        m_name = tr("Invalid clock");
        return;
    }
    const QByteArray &r = record->bytes();
    setDefaults(OvBytes::getU8(r, THorloge::Kind));
    m_daysOfWeek = OvBytes::getU8(r, THorloge::DaysOfWeek);
    m_roomId = OvBytes::getLe16(r, THorloge::RoomId);
    m_time = QTime(OvBytes::getU8(r, THorloge::Hour), OvBytes::getU8(r, THorloge::Minute),
                   OvBytes::getU8(r, THorloge::Second));
    m_year = OvBytes::getU8(r, THorloge::Year);
    m_month = OvBytes::getU8(r, THorloge::Month);
    m_day = OvBytes::getU8(r, THorloge::Day);
    m_flags = OvBytes::getU8(r, THorloge::Flags);
    // Images are 16-bit entries two bytes apart, so image 1 starts at Images + 2.
    for (int i = 0; i < kImageCount; ++i)
        m_images[i] = OvBytes::getLe16(r, THorloge::Images + 2 * i);
    m_systemClock = OvBytes::getU8(r, THorloge::SystemClock) != 0;
    m_name = MyRecordText::read(r, OvTextFields::ofTable(OvTableHorloge), codec);
}

// Both constructors take kind and icon from here, so the two match at creation.
void QHorlObj::setDefaults(quint8 kind)
{
    m_kind = kind;
    m_nodeIcon = getKindIcon(kind);
}

QHorlObj::~QHorlObj() = default;

QTime QHorlObj::getTime(bool) const { return m_time; }
void QHorlObj::setTime(QTime time) { m_time = time; }
void QHorlObj::setOvTable(quint8 kind) { m_kind = kind; }
void QHorlObj::setDaysOfWeek(quint8 days) { m_daysOfWeek = days; }
void QHorlObj::setDay(quint8 day) { m_day = day; }
void QHorlObj::setMonth(quint8 month) { m_month = month; }
void QHorlObj::setYear(quint8 year) { m_year = year; }
void QHorlObj::setActive(quint8 active) { m_active = active != 0; }

QString QHorlObj::getKindIcon(quint8 kind)
{
    switch (kind) {
    case KindSunrise: return QStringLiteral(":/Icons/SunRiseIco");
    case KindSunset: return QStringLiteral(":/Icons/SunSetIco");
    case KindStartup: return QStringLiteral(":/Icons/StartupHorlIco");
    // Unknown kinds, which a record can contain, also get the plain clock icon.
    default: return QStringLiteral(":/Icons/HorlIco");
    }
}

void QHorlObj::setExpanded(bool on)
{
    // Changes one bit and keeps the others, since m_flags also holds kVisibleBit and goes into the
    // record as a whole. The casts narrow the int that the bit operators produce.
    m_flags = on ? quint8(m_flags | kExpandedBit) : quint8(m_flags & ~kExpandedBit);
}

void QHorlObj::setVisibleOnScreen(bool on)
{
    m_flags = on ? quint8(m_flags | kVisibleBit) : quint8(m_flags & ~kVisibleBit);
}

quint16 QHorlObj::getImage(int index) const
{
    return index >= 0 && index < kImageCount ? m_images[index] : 0;
}

void QHorlObj::setImage(quint16 image, int index)
{
    // A bad index leaves the images untouched; getImage answers 0 for the same index.
    if (index < 0 || index >= kImageCount) {
        qDebug() << "Offset out of range ";
        return;
    }
    m_images[index] = image;
}

qint32 QHorlObj::getDbImageId(int index) const
{
    return index >= 0 && index < kImageCount ? m_dbImageIds[index] : 0;
}

void QHorlObj::setDbImageId(qint32 id, int index)
{
    if (index >= 0 && index < kImageCount)
        m_dbImageIds[index] = id;
}

QString QHorlObj::getDaysOfWeekText() const
{
    // Bits outside kEveryDay are dropped before the comparisons. An empty mask is shown like a
    // full one.
    const quint8 mask = m_daysOfWeek & kEveryDay;
    if (mask == kEveryDay || mask == 0)
        return QStringLiteral(" [") + tr("Everyday") + QStringLiteral("]");
    // 0x41 is bits 0 and 6, Sunday and Saturday; 0x3E below is bits 1 to 5, Monday to Friday.
    if (mask == 0x41)
        return QStringLiteral(" [") + tr("Weekend") + QStringLiteral("]");
    if (mask == 0x3E)
        return QStringLiteral(" [") + tr("Weekdays") + QStringLiteral("]");
    // 5 July 2015 is a Sunday: bit i is that date plus i days
    const QDate sunday(2015, 7, 5);
    const QLocale locale = QLocale::system();
    QStringList names;
    // For example, mask 0x0A has bits 1 and 3 set, which gives 6 and 8 July 2015, a Monday and a
    // Wednesday.
    for (int i = 0; i < 7; ++i)
        if (mask & (1 << i))
            names << locale.toString(sunday.addDays(i), QStringLiteral("ddd"));
    return QStringLiteral(" [") + names.join(QLatin1Char(' ')) + QStringLiteral("]");
}

QString QHorlObj::getDescription() const
{
    if (m_kind == KindStartup)
        return m_name + QStringLiteral(" [") + tr("Startup") + QStringLiteral("]");
    return QStringLiteral("%1 [%2]%3")
        .arg(m_name, getTime(false).toString(QStringLiteral("HH:mm:ss")), getDaysOfWeekText());
}

MyStatusData QHorlObj::updateStatus(MyStatusData status)
{
    // A status of another type changes nothing and is answered with a default MyStatusData. One of
    // the right type is returned as it came, even if some entries were skipped.
    if (status.getStatusType() != QBaseIoDefs::TypeClock) {
        qWarning() << "Type of status not handled" << status.getStatusType();
        return MyStatusData();
    }
    // Each valid entry overwrites the one before, so the last one wins.
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        if (entry.second.userType() != qMetaTypeId<MyClockStatus>()) {
            qWarning() << "bad QVariant format" << entry.second.typeName();
            continue;
        }
        const MyClockStatus clock = entry.second.value<MyClockStatus>();
        m_time = clock.getTime();
        m_active = clock.isEnable();
        m_daysOfWeek = clock.getWeekDayMask();
        m_day = clock.getDay();
        m_month = clock.getMonth();
        m_year = clock.getYear();
    }
    return status;
}

bool QHorlObj::fillOv2Table(THorloge *record, const QTextCodec *codec) const
{
    if (!record)
        return false;
    // Clearing first keeps leftovers of an earlier use out of the bytes not written below.
    record->clear();
    QByteArray &r = record->bytes();
    OvBytes::putU8(r, THorloge::InUse, 1);
    OvBytes::putU8(r, THorloge::DaysOfWeek, m_daysOfWeek);
    OvBytes::putLe16(r, THorloge::RoomId, m_roomId);
    const QTime time = getTime(false);
    OvBytes::putU8(r, THorloge::Hour, quint8(time.hour()));
    OvBytes::putU8(r, THorloge::Minute, quint8(time.minute()));
    OvBytes::putU8(r, THorloge::Second, quint8(time.second()));
    OvBytes::putU8(r, THorloge::Year, m_year);
    OvBytes::putU8(r, THorloge::Month, m_month);
    OvBytes::putU8(r, THorloge::Day, m_day);
    OvBytes::putU8(r, THorloge::Flags, m_flags);
    for (int i = 0; i < kImageCount; ++i)
        OvBytes::putLe16(r, THorloge::Images + 2 * i, m_images[i]);
    OvBytes::putU8(r, THorloge::Kind, m_kind);
    quint16 astroOffset = 0;
    // An offset comes just from sunrise and sunset clocks that really are MyHorlAstroObj. A plain
    // QHorlObj of those kinds fails the cast and, like the other kinds, writes 0.
    if (m_kind == KindSunrise || m_kind == KindSunset)
        if (auto *astro = dynamic_cast<const MyHorlAstroObj *>(this))
            astroOffset = astro->getRecordOffsetField();
    OvBytes::putLe16(r, THorloge::AstroOffset, astroOffset);
    OvBytes::putU8(r, THorloge::SystemClock, m_systemClock ? 1 : 0);
    MyRecordText::write(r, OvTextFields::ofTable(OvTableHorloge), m_name, codec);
    return true;
}

QDataStream &QHorlObj::serializeParam(QDataStream &s) const
{
    s << qint32(kStreamVersion);
    OvStream::writeUtf8(s, m_paramNg);
    return s;
}

QDataStream &QHorlObj::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "deSerializeParam" << "Unable to extract version of clock param NG";
        return s;
    }
    // Older and newer versions are both refused. The reads so far succeeded, so the status has to
    // be set by hand for the caller to see the failure.
    if (version != kStreamVersion) {
        qWarning() << "Version of clock param NG not handled for" << m_name;
        // the text that follows cannot be told apart from later records
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    // Read into a local, so m_paramNg keeps its earlier text when extraction fails.
    QString text;
    if (!OvStream::readUtf8(s, text)) {
        qWarning() << "deSerializeParam" << "Unable to extract clock param NG";
        return s;
    }
    // kept, so that the next save writes back what the file carried
    m_paramNg = text;
    return s;
}

// --- links

bool QHorlObj::addLink(QBaseLink *link, bool sort)
{
    // Without sort the new link simply goes last.
    m_links.append(link);
    if (sort)
        reorderLinks();
    return true;
}

bool QHorlObj::deleteLink(QBaseLink *link)
{
    // The description is taken while the link still exists, because it is logged before the
    // deletion. A non-null link must therefore point at a live object even when it is not in this
    // list.
    const QString text = link ? link->getDescription(false, false) : QString();
    qDebug().noquote().nospace() << "Ask del Link " << text;
    const int index = m_links.indexOf(link);
    if (index < 0)
        return false;
    qDebug().noquote().nospace() << "del Link " << text;
    delete m_links.takeAt(index);
    return true;
}

void QHorlObj::deleteAllLink()
{
    while (!m_links.isEmpty()) {
        // Each link leaves the list before it is deleted, so the list holds no dangling pointer
        // while the link's destructor runs.
        QBaseLink *link = m_links.takeFirst();
        qDebug().noquote().nospace() << "del All Link " << (link ? link->getDescription(false, false) : QString());
        delete link;
    }
}


