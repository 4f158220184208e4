#ifndef QDALIIO_H
#define QDALIIO_H

#include "IoObj/qbaseio.h"
#include "ParamObj/qbaseparam.h"
#include "myowoskefaiostatus.h"

// Parameters of one DALI output, OV2 table 55 (44 bytes, least significant
// byte first).
class OWosKEFAIO : public QOv2Record {
public:
    static constexpr int kSize = 44;
    static constexpr int kInUse = 0;
    static constexpr int kKind = 1;
    static constexpr int kDeviceType = 4;
    static constexpr int kVersionMajor = 5;
    static constexpr int kVersionMinor = 6;
    static constexpr int kResetValue = 7;
    static constexpr int kEanCode = 8;        // 6 bytes
    static constexpr int kMinValue = 14;
    static constexpr int kMaxValue = 15;
    static constexpr int kSerialNumber = 16;  // 4 bytes
    static constexpr int kFadeTime = 22;
    static constexpr int kFadeRate = 23;
    static constexpr int kMemoLastValue = 24;
    static constexpr int kShortAddress = 25;
    static constexpr int kDimRangeLow = 26;
    static constexpr int kDimRangeHigh = 27;
    static constexpr int kFlags = 28;
    OWosKEFAIO() : QOv2Record(kSize) {}
};

// One DALI control gear (ballast or LED driver) on the DALI line of an
// interface module or gateway.
class QDaliIo : public QBaseIo {
    Q_DECLARE_TR_FUNCTIONS(QDaliIo)
public:
    // Live status of the gear as the module decodes it.
    typedef MyOwoskefaIoStatus DaliStatus;

    static constexpr int kParamTable = 55;
    static constexpr int kGroupCount = 16;

    QDaliIo(QBaseModule *module, quint8 index);

    // Identity reported at commissioning
    quint64 getEanCode() const { return m_eanCode; }
    void setEanCode(quint64 code) { m_eanCode = code & Q_UINT64_C(0xFFFFFFFFFFFF); }
    quint32 getSerialNumber() const { return m_serialNumber; }
    void setSerialNumber(quint32 serial) { m_serialNumber = serial; }
    quint8 getShortAddress() const { return m_shortAddress; }
    void setShortAddress(quint8 address) { m_shortAddress = address; }
    quint8 getDeviceType() const { return m_deviceType; }
    void setDeviceType(quint8 type) { m_deviceType = type; }
    void setVersionMajor(quint8 v) { m_versionMajor = v; }
    void setVersionMinor(quint8 v) { m_versionMinor = v; }
    QString getVersionText() const;
    quint8 getDimRangeLow() const { return m_dimRangeLow; }
    void setDimRangeLow(quint8 v) { m_dimRangeLow = v; }
    quint8 getDimRangeHigh() const { return m_dimRangeHigh; }
    void setDimRangeHigh(quint8 v) { m_dimRangeHigh = v; }
    quint8 getFadeTime() const { return m_fadeTime; }
    void setFadeTime(quint8 v) { m_fadeTime = v; }
    quint8 getFadeRate() const { return m_fadeRate; }
    void setFadeRate(quint8 v) { m_fadeRate = v; }
    // The two 4-bit settings the gear reports at commissioning, as reported:
    // its fade time (high nibble, kept in place) and fade rate.
    quint8 getHighNibble() const { return m_fadeTime; }
    void setHighNibble(quint8 v) { m_fadeTime = v; }
    quint8 getLowNibble() const { return m_fadeRate; }
    void setLowNibble(quint8 v) { m_fadeRate = v; }

    // Dimming settings; minimum <= reset <= maximum, reset 0 allowed
    quint8 getMinValue() const { return m_minValue; }
    void setMinValue(quint8 v);
    quint8 getMaxValue() const { return m_maxValue; }
    void setMaxValue(quint8 v);
    quint8 getResetValue() const { return m_resetValue; }
    void setResetValue(quint8 v);
    bool isMemoLastValue() const { return m_memoLastValue; }
    void setMemoLastValue(bool on) { m_memoLastValue = on; }
    int getMode() const { return m_mode; }
    bool getOption() const { return m_option; }

    // Presence and groups
    void setAway(bool away) { m_away = away; }
    bool addToHwGroup(int group);
    bool removeFromHwGroup(int group);
    quint16 getHwGroups() const { return m_groupMask; }

    // Live status
    bool setStatus(const DaliStatus &status);
    DaliStatus getStatus() const { return m_status; }
    bool isOnOffChanged() const { return m_onOffChanged; }

    static QString getFadeTimeText(int code);

    // QBaseIo
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;
    bool ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const override;
    bool isAway() const override;
    // The record's flag byte keeps the mark of a gear missing after
    // commissioning, which only the output's own record carries.
    bool fillParamFromStruct(TIn *record, const QTextCodec *codec) override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;
    bool isStatusOn() const override;
    QString getStatusText() const override;
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction action,
                                                 const QVariant &value) override;
    QDataStream &serializeParam(QDataStream &s) override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    void resetStatus() override;

private:
    int m_paramOv2Offset = 0;
    quint8 m_deviceType = 255;
    quint8 m_versionMajor = 0;
    quint8 m_versionMinor = 0;
    quint8 m_resetValue = 254;
    quint64 m_eanCode = 0;
    quint8 m_minValue = 40;
    quint8 m_maxValue = 254;
    quint32 m_serialNumber = 0;
    quint8 m_fadeTime = 0;
    quint8 m_fadeRate = 0;
    int m_mode = 0;
    bool m_memoLastValue = true;
    bool m_option = true;
    bool m_away = false;
    DaliStatus m_status;
    bool m_onOffChanged = true;
    quint16 m_groupMask = 0;
    quint8 m_shortAddress = 0;
    quint8 m_dimRangeLow = 40;
    quint8 m_dimRangeHigh = 254;

protected:
    ~QDaliIo() override;
};

#endif // QDALIIO_H
