#ifndef QWYZIO_H
#define QWYZIO_H

#include <QTime>

#include "IoObj/qbaseio.h"

// One shutter output: its travel times in both directions and the last
// movement status the bus reported.
class QWyzIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QWyzIo)
public:
    // Longest travel time the master stores: 255 units of 2 seconds.
    static constexpr int kMaxTravelUnits = 255;

    QWyzIo(QBaseModule *module, quint8 ioIndex);

    // Table type 0: `record` is the address of a QByteArray holding the two
    // inline parameter bytes of the IO's record (down time, rise time).
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    void setTimeUp(const QTime &time) { m_timeUp = time; }
    void setTimeDown(const QTime &time) { m_timeDown = time; }
    QTime getTimeUp() const { return m_timeUp; }
    QTime getTimeDown() const { return m_timeDown; }

    int getWyzOutputStatus() const { return m_outputStatus; }
    bool setWyzOutputStatus(int status);

    // Shared by both shutter classes.
    static bool isWyzStatusOn(int status);
    static int resolveWyzStatus(int reported, int current);

private:
    QTime m_timeUp = QTime(0, 0);
    QTime m_timeDown = QTime(0, 0);
    int m_outputStatus = 1;

protected:
    ~QWyzIo() override;
};

#endif // QWYZIO_H
