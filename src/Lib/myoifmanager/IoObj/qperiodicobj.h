#ifndef QPERIODICOBJ_H
#define QPERIODICOBJ_H

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "LinkObj/mylinkowner.h"
#include "ParamObj/qbaseparam.h"

class MyCloudNotificationObj;
class QAmbScene;
class QBaseIo;
class QBaseLink;
class QMemoObj;
class QTextCodec;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// One record of the "Periodic" table (table 32).
class SPeriodic : public QOv2Record
{
public:
    static constexpr int kSize = 104;
    enum Field {
        InUse = 0,
        Flags = 4,
        PeriodWritten = 8,   // int32, written only
        Period = 12,         // int32, the copy that is read
        Marker = 38,         // 1 when written
        Name = 40
    };
    static constexpr int kNameWidth = 64;
    static constexpr int kNameMaxWritten = 63;
    SPeriodic() : QOv2Record(kSize) {}
};

// An input object that fires again and again at a fixed period. It owns the
// links that start from it; the installation owns the periodic events.
class QPeriodicObj : public MyLinkOwner
{
    Q_DECLARE_TR_FUNCTIONS(QPeriodicObj)
public:
    static constexpr int kDefaultPeriod = 60;

    QPeriodicObj();
    QPeriodicObj(const SPeriodic *record, const QTextCodec *codec);
    ~QPeriodicObj();

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int getPeriod() const { return m_period; }
    // A period below one second would make the master fire continuously.
    void setPeriod(int seconds);
    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(int offset) { m_ov2Offset = offset; }
    bool isExpanded() const { return m_flags & kExpandedBit; }
    void setExpanded(bool on);
    bool isTreeExpanded() const { return isExpanded(); }
    void setTreeExpanded(bool on) { setExpanded(on); }
    QString getNodeIcon(bool = false) const { return QStringLiteral(":/Icons/PeriodicIcoOn"); }
    QString getDescription() const;

    bool fillOv2Table(SPeriodic *record, const QTextCodec *codec) const;

    // --- links
    void addLink(QBaseLink *link, bool reorder);
    bool deleteLink(QBaseLink *link);
    using MyLinkOwner::deleteLink;


private:
    static constexpr quint8 kExpandedBit = 0x80;

    QString m_name;
    int m_period = kDefaultPeriod;
    int m_ov2Offset = 0;
    quint8 m_flags = 0;

    Q_DISABLE_COPY(QPeriodicObj)
};

#endif // QPERIODICOBJ_H
