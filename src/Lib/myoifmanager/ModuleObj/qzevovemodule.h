#ifndef QZEVOVEMODULE_H
#define QZEVOVEMODULE_H

#include "ModuleObj/qmodbusdevicemodule.h"
#include "ParamObj/qbaseparam.h"

class QTempIo;
class QZevOveIo;

// Table 28 record of an RTD-NET device (132 bytes).
class SMBDev_Params : public QOv2Record
{
public:
    static constexpr int kSize = 132;
    static constexpr int kDeviceType = 4;
    static constexpr int kAddress = 5;
    static constexpr int kOption = 7;
    SMBDev_Params() : QOv2Record(kSize) {}
};

// An RTD-NET air-conditioning interface behind an OVOXAL01 line: a sensor
// and two auxiliary outputs (fan speed, deflector).
class QZevOveModule : public QModBusDeviceModule
{
    Q_DECLARE_TR_FUNCTIONS(QZevOveModule)
public:
    static constexpr int kParamTable = 28;
    static constexpr int kRtdNetKind = 1;

    QZevOveModule(const TModule *record, const QTextCodec *codec);
    QZevOveModule(quint32 serial, QVersionNumber version);

    bool getOptionFlag() const { return m_option; }
    void setOptionFlag(bool on) { m_option = on; }

    QString getNodeIcon() const override { return QStringLiteral(":/Icons/RtdModuleIco"); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override { return 3; }
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    QString getModuleDescription(bool hex, bool useNumber) const override;
    int getParamTypeOv2() const override { return kParamTable; }
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    bool fillOv2Table(SData127 *record, const QTextCodec *codec) const override;
    bool setParamOv2Offset(int offset) override;
    bool getParamOv2Offset(int &offset) const override;

private:
    void createIos();

    QZevOveIo *m_fanSpeed = nullptr;
    QZevOveIo *m_deflector = nullptr;
    QTempIo *m_sensor = nullptr;
    bool m_option = false;
    int m_paramIndex = 0;

protected:
    ~QZevOveModule() override;
};

#endif // QZEVOVEMODULE_H
