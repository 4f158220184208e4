#ifndef MYCONDITION_H
#define MYCONDITION_H

#include <QCoreApplication>
#include <QDataStream>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTime>

#include <initializer_list>

class QAmbScene;
class QBaseIo;
class QMemoObj;
class QVarObj;
class QVarSysObj;
class MyOifManager;
class TCondition;

// One test that a link must pass before its command is carried out: the tested
// object, the kind of comparison and ten data bytes that parameterise it.
// A plain value: copied freely, owns none of the objects it points to.
class MyCondition {
    Q_DECLARE_TR_FUNCTIONS(MyCondition)
public:
    enum EnumConditionAction {
        CondNone = 0,
        CondOn = 1,
        CondOff = 2,
        CondBefore = 3,
        CondAfter = 4,
        CondLevelHigher = 5,
        CondLevelLower = 6,
        CondTempHigher = 7,
        CondTempLower = 8,
        CondVarLower = 9,
        CondVarHigher = 10,
        CondVarEqual = 11,
        CondMemoAtLeastOn = 12,
        CondMemoAtLeastOff = 13,
        CondSceneSame = 14,
        CondSceneDiffers = 15,
        CondEqual = 16,
        CondTimeBetween = 17,
        CondTempEqual = 18,
        CondSetpointHigher = 19,
        CondSetpointLower = 20,
        CondSetpointEqual = 21,
        CondReserved = 22,
        CondSpeedIs = 23,
        CondValveIs = 24,
        CondSetpointBetween = 25,
        CondTempBetween = 26,
        CondDateBetween = 27,
        CondValueBetween = 28,
        CondValueHigher = 29,
        CondValueLower = 30,
        CondValueEqual = 31,
        CondChannelOn = 32,
        CondChannelOff = 33,
        CondChannelEqual = 34,
        CondChannelHigher = 35,
        CondChannelLower = 36,
        CondMemoAtMostOn = 37,
        CondMemoAtMostOff = 38,
        CondMemoExactlyOn = 39,
        CondMemoExactlyOff = 40,
        CondMemoAllOn = 41,
        CondMemoAllOff = 42,
        CondVarNotEqual = 43,
        CondTempModeIs = 44,
        CondTempModeIsNot = 45,
        CondRegulModeIs = 46,
        CondRegulModeIsNot = 47,
        CondInvalid = 255
    };

    enum ConditionResult {
        CondNotMet = 0,
        CondMet = 1,
        CondUnknown = 2
    };

    // Day bits of the clock conditions (data byte 4).
    enum ConditionDayMask {
        DaySunday = 0x01,
        DayMonday = 0x02,
        DayTuesday = 0x04,
        DayWednesday = 0x08,
        DayThursday = 0x10,
        DayFriday = 0x20,
        DaySaturday = 0x40,
        DayAll = 0x7F
    };

    // Object kinds of the condition record (byte 1).
    enum LinkRecordKind {
        RecordIo = 2,
        RecordClock = 5,
        RecordMemo = 9,
        RecordScene = 11,
        RecordVariable = 20,
        RecordVarSys = 22,
        RecordGsmIo = 29
    };

    // Object types, the values of QBaseLink::LinkObjectType.
    enum ObjectType {
        ObjectNone = 0,
        ObjectIo = 1,
        ObjectClock = 2,
        ObjectMemo = 3,
        ObjectScene = 4,
        ObjectVariable = 5,
        ObjectVarSys = 8
    };

    static constexpr int kDataSize = 10;
    static constexpr int kStreamVersion = 1;

    MyCondition();
    explicit MyCondition(QBaseIo *io);
    explicit MyCondition(QMemoObj *memo);
    explicit MyCondition(QVarObj *variable);
    explicit MyCondition(QVarSysObj *varSys);
    explicit MyCondition(QAmbScene *scene);
    // The clock condition; any record kind but 5 gives an empty condition.
    explicit MyCondition(quint8 recordKind);

    // Queries
    int getObjectType() const { return m_objectType; }
    QBaseIo *getIo() const;
    QMemoObj *getMemo() const;
    QVarObj *getVariable() const;
    QAmbScene *getAmbScene() const;
    QVarSysObj *getVarSys() const { return m_varSys; }
    QHash<QString, int> getConditionActions() const;
    quint8 getValue() const { return m_data[1]; }
    QTime getTimeBegin() const;
    bool getTimes(QTime &begin, QTime &end) const;
    bool isDaySelected(int day) const;
    static int validateCondAction(quint8 byte, bool *ok);

    // Changes; each answers true when it stored the change.
    bool setConditionAction(EnumConditionAction action);
    bool setMemoNumberOfItems(EnumConditionAction action, quint8 n);
    bool setVariableValue(EnumConditionAction action, quint8 value);
    bool setTimeBegin(EnumConditionAction action, const QTime &time, const QList<Qt::DayOfWeek> &days);
    bool setTimeBetween(EnumConditionAction action, const QTime &begin, const QTime &end,
                        const QList<Qt::DayOfWeek> &days);
    bool setDateBetween(EnumConditionAction action, int beginDay, int beginMonth, int endDay, int endMonth);
    bool getDateBetween(int &beginDay, int &beginMonth, int &endDay, int &endMonth) const;
    bool setAllDay();
    bool isAllDaySelected() const;
    void setDaySelected(int day, bool on);
    void replaceIo(QBaseIo *newIo);

    // Condition record (OV2 table 4)
    bool fillOv2Structure(TCondition *record);
    // Action and data from a record, for a condition already built on the
    // record's object. booleanVariable: the tested variable is of the
    // true/false kind (its stored "equal to 1" becomes on/off). forRegulation:
    // the reading of regulation links, which also maps older memo actions.
    void fillFromOv2Structure(const TCondition &record, bool booleanVariable, bool forRegulation = false);

    // Evaluation
    ConditionResult isConditionMet() const;
    ConditionResult isClockMatches() const;

    // Texts
    static QString getConditionActionText(EnumConditionAction action, int typeIo);
    // The condition actions an IO of the kind offers: each action's text to
    // its number, a later equal text in place of an earlier one. One table is
    // made for every IO asking with the same list and kind of texts, in the
    // program's language.
    static QHash<QString, int> getConditionActionTable(std::initializer_list<EnumConditionAction> actions,
                                                       int typeIo);
    QString getObjectText(bool withStatus, bool b2, bool b3) const;
    QString getObjectIcon(bool b) const;
    QString getActionText() const;
    QString getValueText() const;
    QString getConditionText(bool withStatus) const;
    // The rich-text rows of a condition list (icon, then the text coloured by
    // the result), with names and paths escaped.
    static QString getConditionsHtml(const QList<MyCondition> &conditions, bool withStatus);
    QString getSelectedDayOfWeekInString() const;
    QString getTempModeText() const;
    QString getDmxChannel() const;

    // Versioned stream form. The reader needs the installation to find the
    // tested object again.
    void serialize(QDataStream &s) const;
    bool deSerialize(QDataStream &s, MyOifManager *installation);

    // Public: the condition editor writes them directly; the setters validate.
    int m_action = CondNone;
    quint8 m_data[kDataSize] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

private:
    void clearData();
    bool isClock() const { return m_objectType == ObjectClock; }
    QByteArray dataBytes() const;
    QString sensorValueText() const;
    QString channelName() const;

    int m_objectType = ObjectNone;
    QBaseIo *m_io = nullptr;
    QMemoObj *m_memo = nullptr;
    QVarObj *m_variable = nullptr;
    QAmbScene *m_scene = nullptr;
    QVarSysObj *m_varSys = nullptr;
    QHash<QString, int> m_clockActions;
};

Q_DECLARE_METATYPE(MyCondition)
// lists of actions hold the numbers themselves, not one allocation each
Q_DECLARE_TYPEINFO(MyCondition::EnumConditionAction, Q_PRIMITIVE_TYPE);

#endif // MYCONDITION_H
