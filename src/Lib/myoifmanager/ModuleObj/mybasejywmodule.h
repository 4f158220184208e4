#ifndef MYBASEJYWMODULE_H
#define MYBASEJYWMODULE_H

#include <QVersionNumber>

#include "ModuleObj/mybaseipmodule.h"
#include "ParamObj/myparamojyw.h"

class SData127;

// What the two network gateway models share: their network parameters in
// table 28, the firmware version they report, no IOs.
class MyBaseJywModule : public MyBaseIpModule {
    Q_OBJECT
public:
    MyBaseJywModule(const TModule *record, const QTextCodec *codec, QBaseModuleDefs::ModuleType type);
    MyBaseJywModule(quint32 serial, QVersionNumber version, QBaseModuleDefs::ModuleType type);

    MyEthCfg getEthCfg() const override;
    QVersionNumber getDefaultVersion() const override;
    void setSubVersion(const QVersionNumber &version) override;
    QString getNodeIcon() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override;
    bool isFtpUpdatable() const override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(SData127 *record, const QTextCodec *codec) const override;

    MyParamOjyw *getParam() { return &m_param; }
    const MyParamOjyw *getParam() const { return &m_param; }
    void setParam(const MyParamOjyw &param) { m_param = param; }
    const QVersionNumber &getSecondVersion() const { return m_secondVersion; }

    static QString getStaticIcon();

protected:
    // Sets the type code and keys the serial's high byte with it.
    void rekey(QBaseModuleDefs::ModuleType type);

private:
    void initGateway(QBaseModuleDefs::ModuleType type);

    MyParamOjyw m_param;
    QVersionNumber m_secondVersion;

protected:
    ~MyBaseJywModule() override;
};

// OJYW01, updated with the second model's system and converted into it.
class MyJyw01Module : public MyBaseJywModule {
    Q_OBJECT
public:
    MyJyw01Module(const TModule *record, const QTextCodec *codec);
    MyJyw01Module(quint32 serial, QVersionNumber version);

    DestFileList getDestFileList(bool useIpAddress, const QList<FileTransfertFileType> &fileTypes) const override;
    // Becomes an OJYW02 in type and name; the object itself is rebuilt as
    // one when the installation is saved and read again.
    void convertToOjyw02();

protected:
    ~MyJyw01Module() override;
};

// OJYW02: streamed parameters, cloud support, installation file over the
// file manager.
class MyJyw02Module : public MyBaseJywModule {
    Q_OBJECT
public:
    MyJyw02Module(const TModule *record, const QTextCodec *codec);
    MyJyw02Module(quint32 serial, QVersionNumber version);

    DestFileList getDestFileList(bool useIpAddress, const QList<FileTransfertFileType> &fileTypes) const override;

private:
    void initJyw02();

protected:
    ~MyJyw02Module() override;
};

#endif // MYBASEJYWMODULE_H
