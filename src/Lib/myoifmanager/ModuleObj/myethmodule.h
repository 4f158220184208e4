#ifndef MYETHMODULE_H
#define MYETHMODULE_H

#include "ModuleObj/mybaseipmodule.h"
#include "ParamObj/myparameth.h"

class SData127;

// Base of the Ethernet modules: bus modules with a network port that this
// program never reaches over the network. It keeps their session settings
// and services (table 28).
class MyEthModule : public MyBaseIpModule {
    Q_OBJECT
public:
    // What one table-28 record holds.
    static constexpr int kMaxStoredServices = 4;
    static constexpr int kPasswordBytes = 12;

    MyEthModule(const TModule *record, const QTextCodec *codec);
    MyEthModule(quint32 serial, QVersionNumber version);

    DestFileList getDestFileList(bool useIpAddress, const QList<FileTransfertFileType> &fileTypes) const override;
    MyEthCfg getEthCfg() const override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(SData127 *record, const QTextCodec *codec) const override;

    MyParamEth *getParam() { return &m_param; }
    const MyParamEth *getParam() const { return &m_param; }
    // Refuses (false, a log line) what the record cannot hold: more than
    // four services or a password longer than 12 bytes.
    void setParam(const MyParamEth &param);

private:
    void initEth();
    bool readLegacy(const QByteArray &bytes, const QTextCodec *codec);
    bool readCurrent(const QByteArray &bytes, const QTextCodec *codec);

    MyParamEth m_param;

protected:
    ~MyEthModule() override;
};

#endif // MYETHMODULE_H
