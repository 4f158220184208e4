#ifndef OKVO05FORM_H
#define OKVO05FORM_H

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTime>
#include <QTimer>

#include "ParamObj/myparamokvong.h"
#include "containers/myethcfg.h"
#include "dialogsendhold.h"
#include "myframedec.h"
#include "Widgets/untouched.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class MyFileManagerClient;
class NetworkFields;
class MyIpStatusWidget;
class MyOifManager;
class MyOkvo05Module;
class QBaseIo;
class QFile;
class QLineEdit;
class QMessageBox;

namespace Ui {
class okvo05form;
}

// The touch screen OKVO05: name, network configuration (checked against the
// device when OK is pressed), backlight, audio and doorbell, the names of its
// inputs and LEDs, the sensor of its home screen, the live status read every
// 10 s, sound tests and the wallpaper upload. Edits live in a copy of the
// module's settings until OK.
class okvo05form : public QDialog
{
    Q_OBJECT
public:
    okvo05form(QWidget *parent, MyOkvo05Module *module, MyTreatComPc *treatComPc, MyOifManager *oifManager,
               QBaseIo *io);
    ~okvo05form() override;

    // The device's file manager listens on a fixed port; tests move it.
    static void setFileManagerPort(quint16 port);
    static quint16 fileManagerPort();

    int taskIndex() const { return m_taskIndex; }
    const QList<int> &pendingTasks() const { return m_pendingTasks; }
    MyIpStatusWidget *ipStatusWidget() const { return m_ipStatusWidget; }
    bool isTransferRunning() const { return m_fileManager != nullptr; }
    // The elapsed time of the status line: m:ss, with the hours in front
    // (h:mm:ss) from one hour on.
    static QString elapsedText(qint64 seconds);

    // While a sound test or "Apply now" waits or runs, the dialog stays
    // open, its buttons off, and ends once the screen answered it or the
    // installer was told it did not.
    void done(int result) override;

public slots:
    void accept() override;

private slots:
    // network tab (okvo05form_network.cpp)
    void on_cbUseDHCP_toggled(bool checked);
    void on_cbManualGw_toggled(bool checked);
    void on_cbManualDns_toggled(bool checked);
    void on_lineEditDns_textChanged(const QString &text);
    void on_lineEditDns_editingFinished();
    void on_lineEditGateway_textChanged(const QString &text);
    void on_lineEditGateway_editingFinished();
    void on_lineEditIP_textChanged(const QString &text);
    void on_lineEditIP_editingFinished();
    void on_lineEditNetmask_textChanged(const QString &text);
    void on_lineEditNetmask_editingFinished();
    void on_radioButtonConstant_toggled(bool checked);
    void on_radioButtonNightAndDay_toggled(bool checked);
    void on_radioButtonAuto_toggled(bool checked);
    void on_comboBoxNightAndDay_currentIndexChanged(const QString &text);
    void on_timeEditScreensaverDelay_editingFinished();
    void on_timeEditScreensaverDelay_timeChanged(const QTime &time);
    void on_timeLimitDoorbellStart_timeChanged(const QTime &time);
    void on_timeLimitDoorbellEnd_timeChanged(const QTime &time);
    void on_pbApplyIp_clicked();
    void cb_pbSetAsConfig_clicked();
    void on_pbOpenWallpaper_clicked();
    void on_pbOpenDefaultWallpaper_clicked();
    void on_pbSendWallpaper_clicked();
    void on_pbTestSndTouch_clicked();
    void on_pbTestSndCall_clicked();
    void on_cbWallpaper_currentIndexChanged(const QString &text);
    void cb_refreshStatusTimer_timeout();
    void cb_module_newUpdateStatus(const QString &status);
    void cb_checkPendingTask();
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_formTreatFrame(MyFrameDec myFrame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &sentFrame);
    void cb_closeDialog(MyEthCfg devCfg);
    void cb_askDeviceNetworkCfg();
    void cb_fileManager_progress(qint64 bytesProcessed, qint64 bytesTotal);
    void cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame);
    void cb_fileManager_finished(bool success, QString errorMessage);

private:
    // opening and OK (okvo05form.cpp)
    void fillIos(QBaseIo *io);
    void updateBacklightWidgets();
    void applyNightAndDayRule(const QString &text);
    void fillDisplayedSensorList();
    void storeDisplayedSensor();
    void writeIos();
    QStringList shownSettings() const;
    void writeShownForUnsetTimes();
    void warnSameDoorbellTimes(const QTime &start, const QTime &end);

    // task sequencer (okvo05form_tasks.cpp)
    void runStep();
    void sendStep(int command, const QByteArray &data, int answer, quint8 subCommand, quint8 answerByte,
                  int retries = -1);
    void advance(int next);
    void queueTask(MyTreatComPc::returnOfTaskStatus status);
    void queueEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void connectEngine();
    void disconnectEngine();
    void addPendingTask(int index);
    bool treatAddressAnswer(const MyFrameDec &frame);
    bool treatParameterAnswer(const MyFrameDec &frame);
    bool treatCloudAnswer(const MyFrameDec &frame);
    void showCloudStatus();
    void updateVersionDependentWidgets();
    void testSound(quint8 which, int volume);
    void queueSoundTest(quint8 which, int volume);
    // the tasks of "Apply now" and of the sound tests
    static constexpr int kApplyTask = 21;
    static constexpr int kSoundTestTask = 22;
    // a press of "Apply now" or a sound test still owes its frame
    bool pressOwed() const;
    void closeIfHeld();
    // what OK goes on with once the model is written
    void checkDeviceAndClose();
    bool isVersionAtLeast(const QVersionNumber &threshold) const;

    // network tab (okvo05form_network.cpp)
    bool isLiveConfigMatching() const;
    bool completeNetworkConfig();
    // the settings as OK sends them to the screen: an unset gateway or DNS
    // goes as 0.0.0.0, as the screen reports it
    MyEthCfg configForTheScreen() const;
    static QByteArray setConfigurationData(const MyEthCfg &cfg);
    void showUnreachable();

    // wallpaper (okvo05form_wallpaper.cpp)
    void fillWallpaperList();
    void showWallpaperHint();
    void loadWallpaper(const QString &source);

    Ui::okvo05form *ui;
    MyIpStatusWidget *m_ipStatusWidget = nullptr;
    MyOkvo05Module *m_module = nullptr;
    MyTreatComPc *m_treatComPc = nullptr;
    MyOifManager *m_oifManager = nullptr;
    MyParamOkvoNg m_param;
    // The installer's edits of the boxes of stored values they may not show
    // exactly (a volume off the tens, a null time, an intensity above 100 %).
    Untouched::Edits m_edits;
    // what the boxes showed once the dialog was filled
    QStringList m_openedSettings;
    NetworkFields *m_networkFields = nullptr;
    QTimer m_refreshTimer;
    MyFileManagerClient *m_fileManager = nullptr;
    QString m_wallpaperPath;
    QFile *m_wallpaperFile = nullptr;
    int m_taskIndex = 0;
    QList<int> m_pendingTasks;
    QPointer<QMessageBox> m_msgBox;
    bool m_configSent = false;
    // Send takes only an image that was checked and previewed.
    bool m_wallpaperValid = false;
    QList<QMetaObject::Connection> m_engineConnections;
    MyOwnFrames m_ownFrames; // the tasks' steps and the sound tests
    // the sound tests pressed, in order: which sound and its volume
    QList<QPair<quint8, int>> m_soundTests;
    // the settings "Apply now" sends, as the dialog showed them when pressed
    QByteArray m_applyData;
    // an end asked, or OK that wrote the model and goes on to its device
    // check, waits for the presses to be answered
    DialogSendHold m_sendHold{this, [this] { return pressOwed(); }};
};

#endif // OKVO05FORM_H
