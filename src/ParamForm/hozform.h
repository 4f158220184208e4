#ifndef HOZFORM_H
#define HOZFORM_H

#include <QDialog>
#include <QTimer>

#include "dialogsendhold.h"
#include "ethscreenexchange.h"
#include "Widgets/untouched.h"

class MyBaseIpModule;
class MyTreatComPc;
class QHoz01Module;
class QHoz02Module;
class QHozDisplayIo;
class QParamHoz;

namespace Ui {
class hozform;
}

// The video door stations OHOZ01 and OHOZ02: names of the inputs and door
// locks, the display lines, volume, microphone and IP configuration, written
// on Ok; while connected it shows the station's network report every 10 s
// and writes the IP configuration on "Apply now".
class hozform : public QDialog
{
    Q_OBJECT
public:
    hozform(QWidget *parent, MyBaseIpModule *module, MyTreatComPc *treatComPc);
    ~hozform() override;
    // While an "Apply now" write waits or runs, the dialog stays open, its
    // buttons off, and closes once the station took it or was told not to.
    void done(int result) override;

private slots:
    void on_pbZone1_clicked(bool checked);
    void on_pbZone2_clicked(bool checked);
    void on_pbZone3_clicked(bool checked);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_lineEditIpAdr_textChanged(const QString &text);
    void on_checkBoxDhcp_toggled(bool checked);
    void on_lineEditIpAdr_editingFinished();
    void on_pushButtonApply_clicked();
    void cb_refreshStatusTimer_timeout();

private:
    // Enables the first `lines` display lines, disables the others.
    void enableLines(int lines);
    bool addressAcceptable() const;
    void updateApplyButton();
    void exchangeFinished(EthScreenExchange::Kind kind, MyTreatComPc::returnOfTaskStatus status);

    QHoz01Module *m_hoz01 = nullptr;
    QHoz02Module *m_hoz02 = nullptr;
    MyBaseIpModule *m_module = nullptr;
    QParamHoz *m_param = nullptr;
    QHozDisplayIo *m_display = nullptr;
    bool m_secondGeneration = false;
    // the installer clicked a layout button: the lines it hides are written empty
    bool m_layoutChosen = false;
    Ui::hozform *ui = nullptr;
    MyTreatComPc *m_treatComPc = nullptr;
    EthScreenExchange *m_exchange = nullptr;
    QTimer m_refreshStatusTimer;
    // a file may hold a speaker volume above the 100 % the box shows
    Untouched::Edits m_edits;
    DialogSendHold m_sendHold{this, [this] { return m_exchange && m_exchange->writeAsked(); }};
};

#endif // HOZFORM_H
