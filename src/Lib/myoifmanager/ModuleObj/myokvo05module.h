#ifndef MYOKVO05MODULE_H
#define MYOKVO05MODULE_H

#include <QList>
#include <QVersionNumber>

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/myiobyindex.h"
#include "ModuleObj/myscreenlayoutset.h"
#include "ParamObj/myparamokvong.h"

class MyGestureIo;
class MyHumidityIo;
class MyLedIndicatorIo;
class QInputIo;
class QTempIo;
class QVideoIo;

// Touch screen OKVO05 (85): four buttons with their LEDs, a temperature
// sensor, a gesture sensor, a humidity sensor and a door-station video popup.
// Its settings live in one MyParamOkvoNg streamed with the module; the
// installation file reaches it through its WebSocket file manager, its
// system archive by anonymous FTP.
class MyOkvo05Module : public MyBaseIpModule, public MyScreenLayoutSet {
    Q_OBJECT
public:
    MyOkvo05Module(const TModule *record, const QTextCodec *codec);
    // A sub-version that is empty or 0.0.0 (a screen added by hand) gives way
    // to `version`, so the screen keeps the version it was created with.
    MyOkvo05Module(quint32 serial, QVersionNumber version, QVersionNumber subVersion);

    static QString getStaticIcon();

    MyParamOkvoNg getParam() const { return m_param; }
    void setParam(const MyParamOkvoNg &param) { m_param = param; }
    void setDisplayedSensor(QTempIo *sensor) { m_param.setDisplayedSensor(sensor); }
    QTempIo *getDisplayedSensor() const { return m_param.getDisplayedSensor(); }
    bool isUseDefaultLayout() const { return m_param.isUseDefaultLayout(); }
    void setUseDefaultLayout(bool on) { m_param.setUseDefaultLayout(on); }
    // Bit masks of the screen-layout editor.
    void setMenusToHide(int mask) { m_param.setLayoutValue1(mask); }
    int getMenusToHide() const { return m_param.getLayoutValue1(); }
    void setReadOnlyPopups(int mask) { m_param.setLayoutValue2(mask); }
    int getReadOnlyPopups() const { return m_param.getLayoutValue2(); }
    // Record indexes of the screen's layouts in the installation file.
    void setScreenDataOv2Offset(int offset) { m_param.setScreenListIndex(offset); }
    int getScreenDataOv2Offset() const { return m_param.getScreenListIndex(); }
    void setScreenOv2Offset(int offset) { setScreenDataOv2Offset(offset); }
    void setSensorLayoutOv2Offset(int offset) { m_param.setSensorLayoutIndex(offset); }
    int getSensorLayoutOv2Offset() const { return m_param.getSensorLayoutIndex(); }
    void setClockLayoutOv2Offset(int offset) { m_param.setClockLayoutIndex(offset); }
    int getClockLayoutOv2Offset() const { return m_param.getClockLayoutIndex(); }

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
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

private:
    void init(const QVersionNumber &subVersion);
    void createIos();

    QList<QInputIo *> m_inputs;
    QList<MyLedIndicatorIo *> m_leds;
    QList<QTempIo *> m_sensors;
    QList<MyGestureIo *> m_gestures;
    QList<MyHumidityIo *> m_humidities;
    QList<QVideoIo *> m_videos;
    QVersionNumber m_subVersion;
    MyParamOkvoNg m_param;
    // Built with the IOs, which stay for the module's life: a look-up by IO
    // index instead of a walk over every list per call.
    MyIoByIndex m_ioByIndex;

protected:
    ~MyOkvo05Module() override;
};

#endif // MYOKVO05MODULE_H
