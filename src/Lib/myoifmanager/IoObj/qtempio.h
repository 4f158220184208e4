#ifndef QTEMPIO_H
#define QTEMPIO_H

#include <QDate>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QList>
#include <QMap>

#include "IoObj/mytempslaveitem.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qtempiostatustypes.h"
#include "globalclass/mytempplageitem.h"
#include "globalclass/mytempprofileitem.h"

class QParamSensor;
class QRegulationLink;

// The IO of a room sensor or thermostat: the last temperature, the modes and
// set points in force, the week profiles, the slave sensors and the
// regulation links that drive heating and cooling outputs from it.
class QTempIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QTempIo)
public:
    // Profile key of the comfort profile; 0..6 are Monday..Sunday.
    static constexpr int kComfortKey = 7;

    QTempIo(QBaseModule *module, quint8 index);

    static void registerMetaTypes();
    static QMap<int, QString> getModeTemperatureTexts();
    static QMap<int, QString> getModeRegulationTexts();

    // --- own virtual operations
    // Takes t when no temperature was received yet or it differs by more than 0.1.
    virtual bool getTemperatureDifference(const double &temperature);
    virtual void setFlag(bool on) { m_setPointControl = on; }
    bool getFlag() const { return m_setPointControl; }

    // --- QBaseIo
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    QString getAbsoluteAdrInString(bool hex) const override;
    QBaseParam *getParam() const override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;
    QTempIo *asTempIo() override { return this; }

    // --- status and modes
    bool setStatusValue(const QVariant &value);
    // Everything a module reports for this sensor at once.
    MytemperatureFullUpdateType getFullUpdate() const;
    void setCurrentModeTemp(const MyOvEnum::ModeTemperature &mode, bool force, bool keepSetPoint);
    int getCurrentModeTemp() const { return m_modeTemperature; }
    int getModeRegul() const { return m_modeRegulation; }
    void setModeRegul(const int &mode) { m_modeRegulation = mode; }
    int getNextModeTemp() const;
    int getPreviousModeTemp() const;
    int getNextModeRegul() const;
    int getPreviousModeRegul() const;
    int getRegulationState() const;
    double getTemperature() const { return m_temperature; }
    void setTemperature(const double &t);
    QString getTemperatureText() const;

    // --- set points
    double getHeatSetPoint() const { return m_heatingPlage.getTemp(); }
    double getCoolSetPoint() const { return m_coolingPlage.getTemp(); }
    void setHeatSetPoint(double v) { m_heatingPlage.setTemp(v); }
    void setCoolSetPoint(double v) { m_coolingPlage.setTemp(v); }
    MyTempPlageItem getHeatingPlage() const { return m_heatingPlage; }
    MyTempPlageItem getCoolingPlage() const { return m_coolingPlage; }
    void setHeatingPlage(const MyTempPlageItem &plage) { m_heatingPlage = plage; }
    void setCoolingPlage(const MyTempPlageItem &plage) { m_coolingPlage = plage; }
    void setAbsenceHeatSetPoint(double v) { m_absenceHeatSetPoint = v; }
    double getAbsenceHeatSetPoint() const { return m_absenceHeatSetPoint; }
    void setAbsenceCoolSetPoint(double v) { m_absenceCoolSetPoint = v; }
    double getAbsenceCoolSetPoint() const { return m_absenceCoolSetPoint; }
    void setFrostSetPoint(double v) { m_frostSetPoint = v; }
    double getFrostSetPoint() const { return m_frostSetPoint; }
    double getIncHeatSetPoint() const;
    double getDecHeatSetPoint() const;
    double getIncCoolSetPoint() const;
    double getDecCoolSetPoint() const;
    double getReportedScheduledHeatSetPoint() const { return m_reportedScheduledHeatSetPoint; }
    double getReportedScheduledCoolSetPoint() const { return m_reportedScheduledCoolSetPoint; }

    QParamSensor *getParamSensor() const { return m_paramSensor; }
    double getSetPointIncrement() const;
    void setSetPointIncrement(double v);
    double getAdjustment() const;
    double getHysteresis() const;
    bool isHighAccuracy() const { return m_highAccuracy; }
    void setHighAccuracy(bool on) { m_highAccuracy = on; }

    // --- profile ids, as the file stores them per key
    void setHeatingProfile(int profileId, const int &key) { m_heatingProfileId.insert(key, profileId); }
    void setCoolingProfile(int profileId, const int &key) { m_coolingProfileId.insert(key, profileId); }
    int getHeatingProfile(int key) const { return m_heatingProfileId.value(key, -1); }
    int getCoolingProfile(int key) const { return m_coolingProfileId.value(key, -1); }

    // --- profile objects
    void setHeatingListProfile(const int &key, const QExplicitlySharedDataPointer<MyTempProfileItem> &profile);
    void setCoolingListProfile(const int &key, const QExplicitlySharedDataPointer<MyTempProfileItem> &profile);
    void removeHeatingListProfile(const int &key);
    void removeCoolingListProfile(const int &key);
    QExplicitlySharedDataPointer<MyTempProfileItem> getHeatingListProfile(const int &key, bool *found) const;
    QExplicitlySharedDataPointer<MyTempProfileItem> getCoolingListProfile(const int &key, bool *found) const;
    bool isHeatingListComplete() const { return m_heatingListComplete; }
    bool isCoolingListComplete() const { return m_coolingListComplete; }
    bool computeHeatingListComplete() const { return isComplete(m_heatingListProfile); }
    bool computeCoolingListComplete() const { return isComplete(m_coolingListProfile); }
    bool isProfileUsed(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile) const;
    void removeProfileFromHeatingList(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile);
    void removeProfileFromCoolingList(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile);

    // --- set point in force and refresh
    double getScheduledHeatSetPoint() const;
    double getScheduledCoolSetPoint() const;
    bool profileNeedspdated(QExplicitlySharedDataPointer<MyTempProfileItem> profile, MyTempPlageItem plage,
                            bool cooling) const;
    bool updateScheduledSetPoints();
    QDate getProfileDate() const { return m_profileDate; }

    // --- regulation links (owned)
    void addRegulationLink(QRegulationLink *link);
    QList<QRegulationLink *> getRegulationLinkList() const { return m_regulationLinkList; }
    QList<QRegulationLink *> &getRegulationLinkListRef() { return m_regulationLinkList; }
    int getNumberOfRegulationLink() const { return m_regulationLinkList.size(); }
    // Null, with a warning, outside the list.
    QRegulationLink *getRegulationLink(int index) const;
    bool deleteRegulationLink(QRegulationLink *link);
    bool removeRegulationList(QRegulationLink *link);
    bool moveRegulationLink(QRegulationLink *link, QRegulationLink *target);
    QList<QRegulationLink *> takeRegulationLinks();
    void adoptRegulationLinks(const QList<QRegulationLink *> &links);
    QList<QRegulationLink *> getRegulationLinksWithConditionOn(QBaseIo *io) const;
    bool hasDirectRegulation() const;
    bool hasInvertedRegulation() const;
    bool isHeatingProfileReady() const;
    bool isCoolingProfileReady() const;

    // --- slave sensors
    QList<MyTempSlaveItem> &getSlaveList() { return m_slaveList; }
    int getNumberOfSlave() const { return m_slaveList.size(); }
    MyTempSlaveItem *getSlave(int index);
    void addSlave(const MyTempSlaveItem &slave);

protected:
    using ProfileList = QHash<int, QExplicitlySharedDataPointer<MyTempProfileItem>>;
    static bool isComplete(const ProfileList &list);
    // Deletes a link taken out of the list, and tells a fan coil it drove.
    void releaseRegulationLink(QRegulationLink *link);
    static void removeProfile(ProfileList &list, const QExplicitlySharedDataPointer<MyTempProfileItem> &profile);
    double scheduledSetPoint(const ProfileList &list, double absenceSetPoint) const;
    // One side of a refresh: true when the side's slot was recomputed.
    bool refreshSide(int key, bool cooling, bool keepSetPoint, bool stampDate);
    double stepSetPoint(double setPoint, double limit, bool up, const char *absenceText, const char *frostText,
                        double absenceValue) const;

    QParamSensor *m_paramSensor = nullptr;
    QHash<int, int> m_heatingProfileId;
    QHash<int, int> m_coolingProfileId;
    QBaseModule *m_module = nullptr;
    QList<MyTempSlaveItem> m_slaveList;
    QList<QRegulationLink *> m_regulationLinkList;
    ProfileList m_heatingListProfile;
    ProfileList m_coolingListProfile;
    bool m_heatingListComplete = false;
    bool m_coolingListComplete = false;
    bool m_highAccuracy = true;
    double m_temperature = 0.0;
    double m_absenceHeatSetPoint = 0.0;
    double m_absenceCoolSetPoint = 0.0;
    double m_frostSetPoint = 0.0;
    MyTempPlageItem m_heatingPlage;
    MyTempPlageItem m_coolingPlage;
    double m_reportedScheduledHeatSetPoint = 0.0;
    double m_reportedScheduledCoolSetPoint = 0.0;
    int m_modeTemperature = MyOvEnum::ModeAuto;   // MyOvEnum::ModeTemperature
    int m_modeRegulation = MyOvEnum::ModeHeat;    // MyOvEnum::ModeRegulation
    QDateTime m_heatingProfileModified;
    QDateTime m_coolingProfileModified;
    QDate m_profileDate;
    bool m_setPointControl = false;

    ~QTempIo() override;
};

#endif // QTEMPIO_H
