#ifndef MYSWINGIO_H
#define MYSWINGIO_H

#include "IoObj/qbaseio.h"

// The vanes of an air conditioner: ordinary positions 0..positionCount-1 and
// the special positions automatic (252), frozen (253), swing (254) and
// unknown (255).
class MySwingIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MySwingIo)
public:
    static constexpr quint8 kPositionAuto = 252;
    static constexpr quint8 kPositionFrozen = 253;
    static constexpr quint8 kPositionSwing = 254;
    static constexpr quint8 kPositionUnknown = 255;

    MySwingIo(QBaseModule *parent, quint8 ioIndex);

    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

    bool setPosition(const quint8 &position);
    quint8 getPosition() const { return m_position; }
    quint8 getPositionCount() const { return m_positionCount; }
    void setPositionCount(const quint8 &count) { m_positionCount = count; }
    bool isSwingAvailable() const { return m_swingAvailable; }
    void setSwingAvailable(bool on) { m_swingAvailable = on; }
    bool isFrozenAvailable() const { return m_frozenAvailable; }
    void setFrozenAvailable(bool on) { m_frozenAvailable = on; }
    bool isAutoAvailable() const { return m_autoAvailable; }
    void setAutoAvailable(bool on) { m_autoAvailable = on; }
    quint8 getNextPosition(bool wrap) const;
    quint8 getPreviousPosition(bool wrap) const;

    static QString getPositionText(quint8 position);
    static bool isSpecialPosition(quint8 position) { return position >= kPositionAuto; }

protected:
    // The first special position after the ordinary ones, or `fallback`.
    quint8 firstSpecial(quint8 fallback) const;

    quint8 m_positionCount = 0;
    quint8 m_position = kPositionUnknown;
    bool m_swingAvailable = false;
    bool m_frozenAvailable = false;
    bool m_autoAvailable = false;

    ~MySwingIo() override = default;
};

#endif // MYSWINGIO_H
