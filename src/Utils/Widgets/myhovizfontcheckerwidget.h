#ifndef MYHOVIZFONTCHECKERWIDGET_H
#define MYHOVIZFONTCHECKERWIDGET_H

#include <QHash>
#include <QWidget>

#include "myfontmanager.h"
#include "mytreatcompc.h"

class MyHovizChecksumChecker;
class MyHovizDataWriter;
class MyHovizEraser;
class MyHovizRebooter;
class QHovizModule;
class QAbstractButton;
class QLabel;

namespace Ui {
class MyHovizFontChecker;
}

// Checks, erases and rewrites one font of one LCD push-button module over
// the bus, and restarts the module. One memory task runs at a time; every
// flash ends with a check of the module's font against the file.
class MyHovizFontCheckerWidget : public QWidget {
    Q_OBJECT
public:
    MyHovizFontCheckerWidget(QWidget *parent, MyTreatComPc *engine, QHovizModule *module,
                             MyFontManager::FontCodePage codePage);
    ~MyHovizFontCheckerWidget() override;

    void setControlsEnabled(bool enabled);
    // A check, erase, write or restart is under way with the module.
    bool isBusy() const { return m_fontChecker || m_hovizEraser || m_hovizWriter || m_rebooter; }
    // The button of the task under way, or null.
    QAbstractButton *busyButton() const;
    // The text the last task ended with, when it ended in error.
    QString lastError() const { return m_lastInfoIsError ? m_lastError : QString(); }

signals:
    // A task ended; another may follow it at once (a write is checked).
    void taskEnded();

private slots:
    void on_radLittle_toggled(bool checked);
    void on_radMedium_toggled(bool checked);
    void on_radBig_toggled(bool checked);
    void on_pbChecksum_clicked();
    void on_pbFlash_clicked();
    void on_pbErase_clicked();
    void on_pbReboot_clicked();
    void cb_fontOps_info(QString error, bool isError);
    void cb_fontChecker_checksumMatch(bool isMatching);
    void cb_hovizEraser_success();
    void cb_hovizWriter_success();

private:
    template <typename Task> void release(Task *&task);
    void releaseTasks();
    void startFailed(MyTreatComPc::ComError error);
    void showStatus(const QString &text, const QString &style);
    QLabel *sizeMark() const;

    Ui::MyHovizFontChecker *ui;
    MyTreatComPc *m_pCom;
    MyHovizChecksumChecker *m_fontChecker = nullptr;
    MyHovizEraser *m_hovizEraser = nullptr;
    MyHovizDataWriter *m_hovizWriter = nullptr;
    MyHovizRebooter *m_rebooter = nullptr;
    QHovizModule *m_module;
    MyFontManager::FontCodePage m_codePage;
    MyFontManager::FontSize m_fontSize = MyFontManager::Little;
    QByteArray m_fontData;
    bool m_lastInfoIsError = false;
    QString m_lastError;
};

#endif // MYHOVIZFONTCHECKERWIDGET_H
