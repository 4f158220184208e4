#ifndef QBASELINK_H
#define QBASELINK_H

#include <QCoreApplication>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselinkdefs.h"
#include "LinkObj/tlink.h"

class MyCloudNotificationObj;
class MyOifManager;
class MyParamLinkAccessCtrl;
class MyStationClass;
class QAmbScene;
class QBaseIo;
class QBaseParam;
class QHorlObj;
class QMemoObj;
class QPeriodicObj;
class QTextCodec;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// Root of every link: one rule that performs a command on an output object
// when an event happens on an input object. Holds every field of the link
// record, owns the parameter blocks and holds its conditions by value.
class QBaseLink {
    Q_DECLARE_TR_FUNCTIONS(QBaseLink)
public:
    enum LinkClassKind {
        LinkClassBase = 0,
        LinkClassIoIo = 1,
        LinkClassAnalogInput = 5,
        LinkClassAnalogOutput = 6,
        LinkClassText = 7,
        LinkClassGsm = 8,
        LinkClassOnChange = 10
    };

    enum LinkObjectType {
        LinkObjectNone = 0,
        LinkObjectIo = 1,
        LinkObjectClock = 2,
        LinkObjectMemo = 3,
        LinkObjectScene = 4,
        LinkObjectVariable = 5,
        LinkObjectPeriodic = 6,
        LinkObjectZone = 7,
        LinkObjectVarSys = 8,
        LinkObjectNotif = 9
    };

    enum LinkInputEvent {
        EventNone = 0,
        EventPush = 1,
        EventEndPush = 2,
        EventLongPush = 3,
        EventEndLongPush = 4,
        EventDimmerFunction = 5,
        EventMaintain = 6,
        EventFunctionCommands = 7,
        EventUpDownHold = 9,
        EventShutterFunction = 10,
        EventVolumeUp = 12,
        EventVolumeDown = 13,
        EventVolumeFunction = 14,
        EventIrMaintain = 15,
        EventUsShutterRaise = 16,
        EventUsShutterDrop = 17,
        EventUsShutterFunction = 18,
        EventRaise = 19,
        EventDrop = 20,
        EventValueAbove = 21,
        EventValueUnder = 22,
        EventValueEqual = 23,
        EventValueBetween = 24,
        EventAnalogFunction = 25,
        EventFunction = 26,
        EventOnChangeFirst = 30,
        EventOnChangeLast = 32,
        EventKept = 39
    };

    enum LinkTypeAction {
        TypeActionNone = 0,
        TypeActionDebutCourt = 1,
        TypeActionDebutLong = 2,
        TypeActionFinCourt = 3,
        TypeActionFinLong = 4,
        TypeActionMaintainCourt = 5,
        TypeActionMaintainLong = 6,
        TypeActionFunction = 7,
        TypeActionGesture = 11
    };

    // OV2 table numbers of the link ends.
    enum OvTable {
        OvTableNone = 0,
        OvTableIo = 2,
        OvTableClock = 5,
        OvTableMemo = 9,
        OvTableScene = 11,
        OvTableVariable = 20,
        OvTableVarSys = 22,
        OvTableText = 23,
        OvTableGsm = 29,
        OvTablePeriodic = 32,
        OvTableZone = 39,
        OvTableNotif = 239
    };

    enum EnumModeDelay {
        ModeDelayReload = 0,
        ModeDelayStop = 1,
        ModeDelayExec = 2,
        ModeDelayNoAction = 3
    };

    static constexpr quint16 kMaxTime = 43200;        // 12 hours
    static constexpr quint16 kMaxCameraTime = 1200;
    static constexpr quint8 kMaxValue = 100;
    static constexpr quint8 kMaxKey = 32;

    QBaseLink(MyOifManager *installation, const TLink *record, int ov2Offset);
    QBaseLink(const QBaseLink &other);
    QBaseLink &operator=(const QBaseLink &) = delete;
    virtual ~QBaseLink();

    // Virtual operations, in slot order
    virtual QBaseLink *duplicateLink(QBaseIo *newInput) const = 0;
    virtual QBaseLink *duplicateLink(QHorlObj *newInput) const = 0;
    virtual QBaseLink *duplicateLink(QPeriodicObj *newInput) const = 0;
    virtual quint8 getParamValue1() const;
    virtual void setParamValue1(const quint8 &value);
    virtual quint8 getParamValue2() const;
    virtual void setParamValue2(const quint8 &value);
    virtual void replaceIo(QBaseIo *oldIo, QBaseIo *newIo);
    // Builds the param link from the parameter bytes of the link record.
    // table: byte 22. data: for table 0 (inline), 33 and 36, the two bytes at
    // 23..24 of the link record; for tables 6, 13, 28 and 46 the parameter
    // record that word 23 points to. Null data is "no data".
    virtual bool setParamFromStruct(char table, const QByteArray *data, quint8 command, const QTextCodec *codec);
    virtual bool setExtraData(int table, qintptr data);
    // Bytes 26..28 of the link record.
    virtual bool ov2_fillInputTable(TLink &record) const;
    virtual int ov2_getOutputType() const;
    virtual int ov2_getInputType() const;
    virtual QString getNodeIcon(bool b) const;
    virtual QBaseIo *getOutputIo() const;
    virtual bool setOutputIo(QBaseIo *io);
    virtual bool setInputIo(QBaseIo *io);
    virtual int getParamType() const;
    virtual QBaseParam *getParamLink() const;
    virtual int getInputParamType() const;
    virtual void setParamLink(QBaseParam *param);
    virtual void deleteParamLink();
    virtual QBaseIo *getInputIo() const;
    virtual QHorlObj *getInputClock() const;
    virtual QPeriodicObj *getInputPeriodic() const;
    virtual QMemoObj *getOutputMemo() const;
    virtual QVarObj *getOutputVariable() const;
    virtual QAmbScene *getOutputAmbScene() const;
    virtual QZoneObj *getOutputZone() const;
    virtual QVarSysObj *getOutputVarSys() const;
    virtual MyCloudNotificationObj *getOutputNotif() const;
    virtual QString getDescription(bool flag1, bool flag2) const;
    virtual void refreshActionList() = 0;
    virtual QString getOutputLinkText(bool flag1, bool flag2) const;
    virtual QString getInputLinkText() const;
    virtual QString getDmxChannelMaskText() const;

    // Command, event, kind
    void setAction(QBaseLinkDefs::EnumCommand command);
    QBaseLinkDefs::EnumCommand getAction() const { return m_command; }
    void setInputEvent(int event) { m_inputEvent = event; }
    int getInputEvent() const { return m_inputEvent; }
    void setActionWithEvent(int event, QBaseLinkDefs::EnumCommand command);
    static bool isValidInputEvent(quint8 byte, int &out);
    QString getInputEventText() const;
    int getTypeAction() const { return m_typeAction; }
    int getLinkType() const { return m_linkKind; }
    int getInputType() const { return m_inputObjectType; }
    int getOutputType() const { return m_outputObjectType; }
    bool isValid() const { return m_valid; }

    // Timing
    void setDelay(quint16 delay);
    quint16 getDelay() const { return m_delay; }
    void setModeDelay(EnumModeDelay mode) { m_modeDelay = mode; }
    EnumModeDelay getModeDelay() const { return m_modeDelay; }
    static bool validateModeDelay(unsigned char byte, EnumModeDelay &mode);
    void setTimeTempo(quint16 seconds);
    quint16 getTimeTempo() const { return m_timeTempo; }
    void setTime(quint16 seconds);
    quint16 getTime() const { return m_time; }
    void setNewPressMode(quint8 mode);
    quint8 getNewPressMode() const;
    void setStartTempoOff(bool off);
    bool isStartTempoOff() const;
    quint8 getFlags() const { return m_tempoFlags; }

    // Value
    void setValue(quint8 value);
    void setRawValue(quint8 value) { m_value = value; }
    quint8 getValue() const { return m_value; }
    quint8 getExtraByte() const { return m_extraByte; }

    // Fan speed, fan mode, camera time, DMX mask, station, frequency, key
    bool setSpeed(quint8 speed);
    bool getSpeed(quint8 &speed) const;
    bool setFanModeAuto(bool automatic);
    bool setDisconnectCamTime(quint16 seconds);
    bool getDisconnectCamTime(quint16 &seconds) const;
    quint8 getDmxMask() const;
    void setDmxMask(quint8 mask);
    void setStation(const MyStationClass &station);
    MyStationClass getStation() const;
    void setFrequency(double mhz);
    double getFrequency() const;
    void setTouche(quint8 key);
    quint8 getTouche() const { return m_key; }

    // Input data
    void setInputData1(quint8 value) { m_inputData1 = value; }
    quint8 getInputData1() const { return m_inputData1; }
    void setGestureType(quint8 value) { m_inputData1 = value; }
    void setInputData2(quint8 value) { m_inputData2 = value; }
    quint8 getInputData2() const { return m_inputData2; }
    int getGestureType() const;
    quint8 getInputExtraKind() const { return m_inputExtraKind; }

    // Parameter blocks (owned)
    QBaseParam *getParamInputLink() const { return m_paramInputLink; }
    void setParamInputLink(QBaseParam *param);
    void setAccessCtrlParam(MyParamLinkAccessCtrl *param);
    MyParamLinkAccessCtrl *getAccessCtrlParam() const { return m_accessCtrlParam; }
    void setAccessCardUuid(const QByteArray &uuid);
    QByteArray getAccessCardUuid() const;
    static QBaseParam *cloneParamLink(QBaseParam *param);

    // Actions offered for the current ends, in display order
    int getActionCount() const { return m_actions.size(); }
    QBaseLinkDefs::EnumCommand getActionAt(int index) const;
    QList<QBaseLinkDefs::EnumCommand> getActionList() const { return m_actions; }

    // Conditions
    int addCondition(const MyCondition &condition);
    int getNumberOfCondition() const { return m_conditions.size(); }
    // An index outside the list answers an empty condition (with a warning).
    MyCondition getConditionAt(const int &index) const;
    MyCondition *getCondition(int index);
    QList<MyCondition> getConditionList() const { return m_conditions; }
    bool removeConditionAt(int index);
    void clearConditions() { m_conditions.clear(); }
    bool areAllConditionsMet() const;
    void replaceIoInConditions(QBaseIo *oldIo, QBaseIo *newIo);
    bool isUsingIo(QBaseIo *io) const;
    QString getConditionsHtml(bool withStatus) const;

    // OV2
    // The OV2 offsets of the ends; with `ok`, false when the end or its
    // record cannot be found (the answer is then 0).
    int ov2_getInputOffset(bool *ok = nullptr) const;
    int ov2_getOutputOffset(bool *ok = nullptr) const;
    void setOv2Offset(int offset) { m_ov2Offset = offset; }
    int getOv2Offset() const { return m_ov2Offset; }
    void setNextLinkOffset(int offset) { m_nextLinkOffset = offset; }
    int getNextLinkOffset() const { return m_nextLinkOffset; }

    // Commands and their texts
    static int getCommandPushClass(QBaseLinkDefs::EnumCommand command);
    void checkInputPushConfiguration();
    QString getActionText(QBaseLinkDefs::EnumCommand command) const;
    QString getActionText() const;

    // Helpers for the subclasses' action lists
    static bool isInputHandleTempoCmd(QBaseIo *input);
    static bool isBlinkingAllowed(QBaseIo *output);
    static bool isColorAllowed(QBaseIo *output);

    MyOifManager *getInstallation() const { return m_installation; }

    static void registerMetaTypes();

protected:
    QBaseParam *m_paramLink = nullptr;
    MyParamLinkAccessCtrl *m_accessCtrlParam = nullptr;
    QBaseParam *m_paramInputLink = nullptr;
    MyOifManager *m_installation = nullptr;
    bool m_valid = false;
    int m_linkKind = LinkClassBase;
    int m_inputEvent = EventNone;
    quint16 m_delay = 0;
    quint16 m_timeTempo = 0;
    quint8 m_tempoFlags = 0;
    EnumModeDelay m_modeDelay = ModeDelayReload;
    quint8 m_extraByte = 0;
    quint8 m_value = 0;
    quint16 m_time = 0;
    quint8 m_key = 0;
    quint8 m_paramValue1 = 0;
    quint8 m_paramValue2 = 0;
    quint8 m_inputExtraKind = 0;
    quint8 m_inputData1 = 0;
    quint8 m_inputData2 = 0;
    QBaseLinkDefs::EnumCommand m_command = QBaseLinkDefs::CmdNone;
    int m_inputObjectType = LinkObjectNone;
    int m_outputObjectType = LinkObjectNone;
    int m_typeAction = TypeActionNone;
    QList<QBaseLinkDefs::EnumCommand> m_actions;
    QList<MyCondition> m_conditions;
    int m_ov2Offset = 0;
    int m_nextLinkOffset = 0;

    // The warning when an IO would be replaced by one of another legacy type.
    static void warnTypeMismatch(QBaseIo *oldIo, QBaseIo *newIo);
    // True when an end may be swapped: both IOs given and of one legacy type
    // (else the warning above).
    static bool canReplaceIo(QBaseIo *oldIo, QBaseIo *newIo);
    // The end that is oldIo becomes newIo when both have the same legacy
    // type; otherwise the mismatch warning and nothing changes.
    static void replaceEnd(QBaseIo *&end, QBaseIo *oldIo, QBaseIo *newIo);
    // The channel letters of the link's mask for a DMX or RGBW target IO (the
    // output IO, or a memo's first IO); empty for any other target.
    QString dmxChannelMaskTextFor(const QBaseIo *target) const;

private:
    QString getValueActionText(const QString &shortText) const;
    // How the output keeps a fan speed: 0 not at all (logged), 1 capped at
    // 3, 2 checked by the fan IO. Sets the output IO or memo concerned.
    int speedOutputKind(QBaseIo **io, QMemoObj **memo) const;
    QString timeSuffix(bool daliFade) const;
};

Q_DECLARE_METATYPE(QBaseLink *)
Q_DECLARE_METATYPE(const QBaseLink *)
Q_DECLARE_METATYPE(QSharedPointer<QBaseLink>)

#endif // QBASELINK_H
