/*
 * Declares a zone that holds its settings, status and station copy by value, so the source and
 * volume getters need no amplifier. setStatus and resetStatus replace the status that those
 * getters and the texts read. The station list is filled separately, by clearStations and then
 * addStation for each entry, and stays as it is when the status changes or is reset.
 */
#ifndef QSOUNDIO_H
#define QSOUNDIO_H

#include <QList>

#include "IoObj/qbaseio.h"
#include "globalclass/mystationclass.h"
#include "mysoundiostatus.h"

// One loudspeaker zone of the audio amplifier: its volume limit, balance and
// radio station group, the last status the amplifier reported, and a copy of
// the stations it may play, by which it names the station being played.
class QSoundIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QSoundIo)
public:
    QSoundIo(QBaseModule *module, quint8 index);

    bool setMaxVolume(quint8 volume);
    quint8 getMaxVolume() const { return m_maxVolume; }
    void setBalance(quint8 balance) { m_balance = qMin<quint8>(balance, 100); }
    quint8 getBalance() const { return m_balance; }
    void setStationGroup(quint16 group) { m_stationGroup = group; }
    quint16 getStationGroup() const { return m_stationGroup; }
    void clearStations() { m_stations.clear(); }
    // Nothing filters duplicates: a second station on the same frequency is kept, but
    // getStationText stops at the first.
    void addStation(const MyStationClass &station) { m_stations.append(station); }
    const QList<MyStationClass> &getStations() const { return m_stations; }

    bool setStatus(const MySoundIoStatus &status);
    // Returned by value, so a caller's changes do not reach the zone.
    MySoundIoStatus getStatus() const { return m_status; }
    int getSource() const { return m_status.getSource(); }
    QString getSourceText() const { return m_status.getSourceText(); }
    quint8 getVolume() const { return m_status.getVolume(); }
    QString getStationText(bool withFrequency) const;

    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

private:
    quint8 m_maxVolume = 100;
    quint8 m_balance = 100;
    quint16 m_stationGroup = 0;
    MySoundIoStatus m_status;
    QList<MyStationClass> m_stations;

protected:
    // Protected, so code outside the class hierarchy cannot delete a zone through a QSoundIo
    // pointer.
    ~QSoundIo() override;
};

#endif // QSOUNDIO_H
