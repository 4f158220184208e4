#ifndef MYBASEHUVNGMODULE_H
#define MYBASEHUVNGMODULE_H

#include "ModuleObj/mybaseipmodule.h"
#include "ParamObj/myparamojyw.h"
#include "ParamObj/myparamperiodicreset.h"

// Common base of the master modules: the network parameters kept in the
// module's record of OV2 table 28, the periodic reset, the files a master
// receives and where, and the versioned stream shared by the models.
class MyBaseHuvNgModule : public MyBaseIpModule {
    Q_OBJECT
public:
    // Parameter kind written in byte 1 of the table-28 record.
    static constexpr quint8 kParamModNet = 12;
    static constexpr int kParamTable = 28;

    MyBaseHuvNgModule(const TModule *record, const QTextCodec *codec);
    MyBaseHuvNgModule(quint32 serial, QVersionNumber version);

    QVersionNumber getDefaultVersion() const override;
    void setSubVersion(const QVersionNumber &version) override;
    QString getNodeIcon() const override;
    bool isUpdatable() const override;
    bool isFtpUpdatable() const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(SData127 *record, const QTextCodec *codec) const override;

    DestFileList getDestFileList(bool useIpAddress, const QList<FileTransfertFileType> &fileTypes) const override;
    MyEthCfg getEthCfg() const override;

    qint32 getServiceOptions() const { return m_param.getServiceOptions(); }

    // The network parameters; the module's parameter pointer designates them.
    MyParamOjyw &getParam() { return m_param; }
    const MyParamOjyw &getParam() const { return m_param; }
    void setParam(const MyParamOjyw &param) { m_param = param; }

    // Periodic reset of the master (kept in the module's stream).
    const MyParamPeriodicReset &getPeriodicReset() const { return m_periodicReset; }
    void setPeriodicReset(const MyParamPeriodicReset &reset) { m_periodicReset = reset; }

    static QString getStaticIcon();

protected:
    void addServiceOptions(qint32 bits) { m_param.setServiceOptions(m_param.getServiceOptions() | bits); }

private:
    void initMaster();

    MyParamOjyw m_param;
    MyParamPeriodicReset m_periodicReset;

protected:
    ~MyBaseHuvNgModule() override;
};

#endif // MYBASEHUVNGMODULE_H
