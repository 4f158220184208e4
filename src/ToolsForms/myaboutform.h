#ifndef MYABOUTFORM_H
#define MYABOUTFORM_H

#include <QDialog>

#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class UserPrompts;

namespace Ui {
class myAboutForm;
}

// The about box: the versions of the program and its libraries. Typed
// access codes switch the master's debug mode (a frame exchange) or toggle
// the installation's debug menu and trade-fair flags, which the caller
// reads back after the box closed.
class MyAboutForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kBufferLength = 20;

    MyAboutForm(QWidget *parent, MyTreatComPc *treatComPc, UserPrompts *prompts = nullptr);
    ~MyAboutForm() override;

    void setDebugMenuOn(bool on);
    void setFeldquinModeOn(bool on);
    bool isDebugMenuOn() const { return m_debugMenuOn; }
    bool isFeldquinModeOn() const { return m_feldquinModeOn; }
    // Whether the mode exchange with the master runs; codes wait for its end.
    bool isExchangeRunning() const { return m_taskIndex != 0; }

    // The typed characters kept between boxes; tests start from empty.
    static void clearTypedBuffer();
    // "v", the version, "-", a count of commits, "-g" and 8 hexadecimal digits.
    static QString revisionDescription(const QString &version, const QString &revision);

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_formTreatFrame(MyFrameDec myFrame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, MyFrameDec sentFrame);

private:
    void updateStatusLabel();
    void startExchange(bool debugOn);
    void send(int command, const QByteArray &data, int answer);

    Ui::myAboutForm *ui;
    MyTreatComPc *m_treatComPc = nullptr;
    MyOwnFrames m_ownFrames; // the version and mode exchanges' frames
    UserPrompts *m_prompts = nullptr;
    int m_taskIndex = 0;
    bool m_debugMenuOn = false;
    bool m_debugModeOn = false;
    bool m_feldquinModeOn = false;
    int m_masterMode = 0;
    QList<QMetaObject::Connection> m_engineConnections;
};

#endif // MYABOUTFORM_H
