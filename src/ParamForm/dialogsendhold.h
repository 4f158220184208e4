#ifndef DIALOGSENDHOLD_H
#define DIALOGSENDHOLD_H

#include <QList>
#include <QString>
#include <functional>

class QAbstractButton;
class QDialog;
class QObject;
class QTimer;
class QWidget;

// Keeps a dialog that is asked to end (OK, Cancel, Escape, the window's
// close) while work the installer asked of it at once still waits for its
// turn or runs: the work goes with the dialog, and what waits or is half sent
// would never reach the device. The dialog stays, its status read stopped and
// its buttons off, the button of the work saying where it goes, and ends with
// the installer's choice once the work is over.
class DialogSendHold
{
public:
    struct Controls {
        QTimer *statusTimer = nullptr;          // stopped while the dialog is held
        QList<QWidget *> buttons;               // off while the dialog is held
        QAbstractButton *sendButton = nullptr;  // says sendingText while its work is owed
        QString sendingText;
        std::function<bool()> sending;          // the send button's own work is owed; unset: always
        // Where buttons of several works can be owed: the one that says
        // sendingText, picked as the dialog is held; unset: sendButton.
        std::function<QAbstractButton *()> pickSendButton;
    };

    // owed: whether work asked at once still waits for its turn or runs
    DialogSendHold(QDialog *dialog, std::function<bool()> owed);
    void setControls(Controls controls);

    // From the dialog's done(): true while owed work keeps the dialog; the
    // first end asked is the one it ends with.
    bool hold(int result);
    // OK that waits for the owed work, then goes on as the dialog says.
    void holdForOk();
    void endOkWait();
    // OK's own steps (its check of the device) run, maybe behind owed work:
    // the buttons off meanwhile, as for a held end, and OK the end the
    // dialog ends with; let go when OK stops short and the dialog stays.
    void lockWhileOkRuns();
    void releaseAfterOk();
    // From the end of each piece of work: a dialog asked to end ends now
    // when nothing is owed any more, once; true when it ended.
    bool endIfDone();

    bool ending() const { return m_result >= 0; }
    bool okWaits() const { return m_okWaits; }
    bool holding() const { return ending() || m_okWaits; }

private:
    void lock();
    void unlock();

    QDialog *m_dialog;
    std::function<bool()> m_owed;
    Controls m_controls;
    // keeps the buttons off while the dialog is held, whatever the dialog's
    // own steps (a status read, an entry check) turn on meanwhile
    QObject *m_keepOff = nullptr;
    QAbstractButton *m_saidOn = nullptr; // the button that says sendingText
    QString m_sendButtonText;
    int m_result = -1;
    bool m_ended = false; // a later end of work ends it no second time
    bool m_okWaits = false;
    bool m_okRuns = false;
};

#endif // DIALOGSENDHOLD_H
