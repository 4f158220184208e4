#ifndef MYHORLASTROOBJ_H
#define MYHORLASTROOBJ_H

#include <QTimeZone>

#include "IoObj/qhorlobj.h"
#include "Tools/qsun.h"

// A clock that fires at sunrise or sunset of the installation's city, moved
// by an offset of up to 8 hours. The time, and for a system clock the days,
// date restrictions and active flag, cannot be set through the clock setters.
class MyHorlAstroObj : public QHorlObj
{
    Q_DECLARE_TR_FUNCTIONS(MyHorlAstroObj)
public:
    static constexpr quint16 kMaxShownOffset = 28800;   // 8 hours
    static constexpr quint16 kOffsetMask = 0x7FFF;
    static constexpr quint16 kBeforeBit = 0x8000;

    MyHorlAstroObj(quint8 kind, const QString &cityName, const QTimeZone &zone, bool system);
    MyHorlAstroObj(const THorloge *record, const QTextCodec *codec, const QString &cityName,
                   const QTimeZone &zone);
    ~MyHorlAstroObj() override;

    QTime getTime(bool recompute) const override;
    QString getDescription() const override;
    void setTime(QTime time) override;
    void setOvTable(quint8 kind) override;
    void setDaysOfWeek(quint8 days) override;
    void setDay(quint8 day) override;
    void setMonth(quint8 month) override;
    void setYear(quint8 year) override;
    void setActive(quint8 active) override;
    MyStatusData updateStatus(MyStatusData status) override;

    bool isBefore() const { return m_before; }
    void setBefore(bool before) { m_before = before; }
    quint16 getTimeOffset() const { return m_timeOffset; }
    void setTimeOffset(const quint16 &seconds) { m_timeOffset = seconds; }
    QSun getSun() const { return m_sun; }
    void setSun(const QSun &sun);
    QString getOffsetText() const;

    // Bytes 25-26 of the clock's record: seconds in bits 0-14, bit 15 = before.
    quint16 getRecordOffsetField() const;

    // The sun times are shared by every astronomical clock of the program;
    // tests start from an empty cache.
    static void resetSunCache();

private:
    QSun m_sun;
    bool m_before = false;
    quint16 m_timeOffset = 0;
};

#endif // MYHORLASTROOBJ_H
