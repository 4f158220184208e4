/*
 * Declares one lamp driver as an IO of a bus module, together with the small value type for its
 * live state. Settings and group membership are plain members behind inline accessors, while the
 * level and the status byte sit together in one object and the on state is derived from the level
 * at each call. The overrides connect these members to what QBaseIo does for every IO: legacy
 * records, parameter stream, icons, texts and conditions.
 */
#ifndef MYXWIO_H
#define MYXWIO_H

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QVersionNumber>

#include "IoObj/qbaseio.h"

// Live status of one light-bus driver: level and a second status byte that
// is kept and handed back without being interpreted.
class MyXwIoStatusType
{
public:
    quint8 level = 0;
    quint8 statusByte = 0;

    // Both bytes count, so two values with the same level but a different status byte are unequal.
    bool operator==(const MyXwIoStatusType &o) const { return level == o.level && statusByte == o.statusByte; }
    bool operator!=(const MyXwIoStatusType &o) const { return !(*this == o); }

    static void registerMetaTypes();
    friend QDataStream &operator<<(QDataStream &s, const MyXwIoStatusType &v);
    friend QDataStream &operator>>(QDataStream &s, MyXwIoStatusType &v);
};
Q_DECLARE_METATYPE(MyXwIoStatusType)

// One lamp driver found on the lighting bus of a light-bus module: identity,
// lamp settings, membership in the 64 lighting-bus groups and live level.
class MyXwIo : public QBaseIo
{
public:
    static constexpr int kParamTable = 21;
    // One bit per group just fits the quint64 mask; a higher count would need a wider m_groupMask.
    static constexpr int kGroupCount = 64;

    MyXwIo(QBaseModule *module, quint8 index);

    quint32 getSerial() const { return m_serial; }
    void setSerial(const quint32 &serial) { m_serial = serial; }
    QVersionNumber getVersion() const { return m_version; }
    void setVersion(const QVersionNumber &version) { m_version = version; }
    void setAway(bool away) { m_away = away; }

    quint64 getGroupMask() const { return m_groupMask; }
    // Replaces the membership of all groups at once.
    void setGroupMask(const quint64 &mask) { m_groupMask = mask; }
    bool addToHwGroup(int group);
    bool removeFromHwGroup(int group);

    bool isMemoLastValue() const { return m_memoLastValue; }
    void setMemoLastValue(bool on) { m_memoLastValue = on; }
    quint8 getMinValue() const { return m_minValue; }
    // Stored as given: neither this setter nor setMaxValue compares the two limits, so the caller
    // keeps them in order.
    void setMinValue(quint8 v) { m_minValue = v; }
    quint8 getMaxValue() const { return m_maxValue; }
    void setMaxValue(quint8 v) { m_maxValue = v; }
    quint8 getMaxCurrent() const { return m_maxCurrent; }
    void setMaxCurrent(quint8 index) { m_maxCurrent = index; }
    QList<QPair<QString, int>> getMaxCurrentList() const;

    bool setStatus(const QVariant &value);
    quint8 getLevel() const { return m_status.level; }
    quint8 getStatusByte() const { return m_status.statusByte; }

    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    // Replaces the module's answer with the driver's own mark, which QBaseIo then uses for the
    // away icon, the away flag bit and for leaving the status out of texts.
    bool isAway() const override { return m_away; }
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    bool isStatusOn() const override { return m_status.level != 0; }
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

private:
    static constexpr qint32 kStreamVersionWithGroups = 2;

    quint32 m_serial = 0;
    quint64 m_groupMask = 0;
    MyXwIoStatusType m_status;
    QVersionNumber m_version;
    bool m_memoLastValue = true;
    quint8 m_settingByte = 0;
    quint8 m_minValue = 1;
    quint8 m_maxValue = 100;
    int m_paramOv2Offset = 0;
    bool m_away = false;
    quint8 m_maxCurrent = 0;

protected:
    // Protected because QBaseIo::make refuses at compile time an IO class that can be destroyed
    // from outside.
    ~MyXwIo() override;
};

#endif // MYXWIO_H
