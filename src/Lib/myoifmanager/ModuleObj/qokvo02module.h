#ifndef QOKVO02MODULE_H
#define QOKVO02MODULE_H

#include <QList>
#include <QVersionNumber>

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/myiobyindex.h"
#include "ModuleObj/myscreenlayoutset.h"

class MyLedIndicatorIo;
class QDummyIo;
class QInputIo;
class QIrIo;
class QParamOkvo;
class QTempIo;
class QTorIo;
class QVideoIo;

// Touch screens OKVO02 (50) and OKVO04 (55): four screen buttons with their
// LEDs, a temperature sensor, an IR receiver, a screen lock and, on the
// OKVO04, a video popup; placeholders fill the other IO indexes up to 24.
// The installation file and the screen's system reach it by anonymous FTP.
class QOkvo02Module : public MyBaseIpModule, public MyScreenLayoutSet {
    Q_OBJECT
public:
    static constexpr int kIoCount = 25;

    QOkvo02Module(const TModule *record, const QTextCodec *codec);
    QOkvo02Module(quint32 serial, QVersionNumber version, QVersionNumber secondVersion);

    static QString getStaticNodeIcon();
    // The version of a screen added by hand: it makes the module virtual.
    static QVersionNumber createVirtualVersion() { return QVersionNumber(255); }

    QParamOkvo *getParamOkvo() const { return m_param; }
    bool isUseDefaultLayout() const { return m_useDefaultLayout; }
    void setUseDefaultLayout(bool on) { m_useDefaultLayout = on; }
    int getSensorLayoutOv2Offset() const { return m_sensorLayoutOffset; }
    void setSensorLayoutOv2Offset(int offset) { m_sensorLayoutOffset = offset; }
    int getClockLayoutOv2Offset() const { return m_clockLayoutOffset; }
    void setClockLayoutOv2Offset(int offset) { m_clockLayoutOffset = offset; }

    DestFileList getDestFileList(bool useIpAddress, const QList<FileTransfertFileType> &fileTypes) const override;
    MyEthCfg getEthCfg() const override;
    QVersionNumber getDefaultVersion() const override;
    void setSubVersion(const QVersionNumber &version) override;
    QString getNodeIcon() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    QBaseIo *getInputOfLedFollow(QBaseIo *led) const override;
    QBaseIo *getLedIOInput(QBaseIo *input) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getInputIo(int index) const override;
    QBaseIo *getOutputIo(int index) const override;
    QBaseIo *getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override;
    bool isFtpUpdatable() const override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(STKVO_Param *record, const QTextCodec *codec) const override;

private:
    void createIos();

    QParamOkvo *m_param = nullptr;
    QList<QInputIo *> m_inputs;
    QList<QTempIo *> m_sensors;
    QList<QIrIo *> m_irInputs;
    QList<MyLedIndicatorIo *> m_outputs;
    QList<QVideoIo *> m_videos;
    QList<QTorIo *> m_screenLocks;
    QList<QDummyIo *> m_placeholders;
    bool m_useDefaultLayout = true;
    QVersionNumber m_secondVersion;
    int m_sensorLayoutOffset = 0;
    int m_clockLayoutOffset = 0;
    // Built with the IOs, which stay for the module's life: a look-up by IO
    // index instead of a walk over every list per call.
    MyIoByIndex m_ioByIndex;

protected:
    ~QOkvo02Module() override;
};

#endif // QOKVO02MODULE_H
