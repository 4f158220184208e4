#ifndef QHORLOBJ_H
#define QHORLOBJ_H

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTime>

#include "LinkObj/mylinkowner.h"
#include "ParamObj/qbaseparam.h"
#include "status/mystatusdata.h"

class MyCloudNotificationObj;
class QAmbScene;
class QBaseIo;
class QBaseLink;
class QDataStream;
class QMemoObj;
class QTextCodec;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// One record of the "Horloge" table (table 5).
class THorloge : public QOv2Record
{
public:
    static constexpr int kSize = 92;
    enum Field {
        InUse = 0,
        DaysOfWeek = 1,
        RoomId = 2,        // word
        Hour = 4,
        Minute = 5,
        Second = 6,
        Year = 8,
        Month = 9,
        Day = 10,
        Flags = 12,
        Images = 16,       // four words
        Kind = 24,
        AstroOffset = 25,  // word: seconds in bits 0-14, "before" in bit 15
        SystemClock = 27,
        Name = 28
    };
    static constexpr int kNameWidth = 64;
    static constexpr int kNameMaxWritten = 63;
    THorloge() : QOv2Record(kSize) {}
};

// A clock: an input object of the installation that fires at a time of day on
// chosen days (or at start-up, sunrise or sunset). It owns the links that
// start from it. The installation owns the clocks.
class QHorlObj : public MyLinkOwner
{
    Q_DECLARE_TR_FUNCTIONS(QHorlObj)
public:
    // Kinds (the record's kind byte).
    enum OvTable : quint8 {
        KindClock = 5,
        KindSunrise = 242,
        KindSunset = 243,
        KindStartup = 244
    };
    static constexpr quint32 kSerialMark = 0xF8000000u;
    static constexpr int kImageCount = 4;
    static constexpr int kStreamVersion = 1;
    static constexpr quint8 kEveryDay = 0x7F;

    explicit QHorlObj(quint8 kind);
    // From a record of the file; a null record gives an "Invalid clock".
    QHorlObj(const THorloge *record, const QTextCodec *codec);

    // --- virtual operations, in their order
    virtual ~QHorlObj();
    virtual QTime getTime(bool recompute) const;
    virtual QString getDescription() const;
    virtual void setTime(QTime time);
    virtual void setOvTable(quint8 kind);
    virtual void setDaysOfWeek(quint8 days);
    virtual void setDay(quint8 day);
    virtual void setMonth(quint8 month);
    virtual void setYear(quint8 year);
    virtual void setActive(quint8 active);
    virtual MyStatusData updateStatus(MyStatusData status);

    quint8 getOvTable() const { return m_kind; }
    quint8 getDaysOfWeek() const { return m_daysOfWeek; }
    quint8 getDay() const { return m_day; }
    quint8 getMonth() const { return m_month; }
    quint8 getYear() const { return m_year; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getNodeIcon(bool = false) const { return m_nodeIcon; }
    static QString getKindIcon(quint8 kind);
    static QString getClockIcon(quint8 kind) { return getKindIcon(kind); }
    quint16 getRoomId() const { return m_roomId; }
    void setRoomId(quint16 id) { m_roomId = id; }
    quint8 getFlags() const { return m_flags; }
    void setFlags(quint8 flags) { m_flags = flags; }
    bool isExpanded() const { return m_flags & kExpandedBit; }
    void setExpanded(bool on);
    bool isTreeExpanded() const { return isExpanded(); }
    void setTreeExpanded(bool on) { setExpanded(on); }
    bool isVisibleOnScreen() const { return m_flags & kVisibleBit; }
    void setVisibleOnScreen(bool on);
    bool isSystemClock() const { return m_systemClock; }
    void setSystemClock(bool on) { m_systemClock = on; }
    bool isActive() const { return m_active; }
    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(int offset) { m_ov2Offset = offset; }
    QString getParamNg() const { return m_paramNg; }
    void setParamNg(const QString &text) { m_paramNg = text; }
    quint32 getSerial() const { return kSerialMark | (quint32(m_ov2Offset) & 0xFFFFFF); }

    quint16 getImage(int index) const;
    void setImage(quint16 image, int index);
    qint32 getDbImageId(int index) const;
    void setDbImageId(qint32 id, int index);

    QString getDaysOfWeekText() const;

    // Fills a zeroed record from the accessors (kind, time, days, date,
    // flags, images, name); the astronomical offset is the subclass's.
    bool fillOv2Table(THorloge *record, const QTextCodec *codec) const;

    QDataStream &serializeParam(QDataStream &s) const;
    QDataStream &deSerializeParam(QDataStream &s);

    // --- links
    bool addLink(QBaseLink *link, bool sort);
    bool deleteLink(QBaseLink *link);
    using MyLinkOwner::deleteLink;
    void deleteAllLink();


protected:
    static constexpr quint8 kExpandedBit = 0x80;
    static constexpr quint8 kVisibleBit = 0x04;

    void setDefaults(quint8 kind);

    int m_ov2Offset = 0;
    quint8 m_kind = KindClock;
    quint8 m_daysOfWeek = kEveryDay;
    quint16 m_roomId = 0;
    quint8 m_flags = 0;
    quint16 m_images[kImageCount] = {54, 0, 0, 0};
    qint32 m_dbImageIds[kImageCount] = {0, 0, 0, 0};
    QTime m_time = QTime(0, 0, 0);
    quint8 m_day = 0;
    quint8 m_month = 0;
    quint8 m_year = 0;
    QString m_name;
    QString m_nodeIcon;
    QString m_paramNg;
    bool m_systemClock = false;
    bool m_active = true;

private:
    Q_DISABLE_COPY(QHorlObj)
};

#endif // QHORLOBJ_H
