/*
 * Delays a dialog's end while requested work is still owed. The dialog's done() asks hold, which
 * stores the result and locks the controls; each finished piece of work then calls endIfDone,
 * which closes the dialog once nothing is owed. An OK that waits or runs uses the same lock but
 * stores no result, so it does not close the dialog by itself.
 */
#include "dialogsendhold.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace {

// Turns a held dialog's buttons off again as soon as anything turns one on.
class KeepOff : public QObject
{
public:
    KeepOff(QObject *parent, const QList<QWidget *> &buttons) : QObject(parent)
    {
        // Guarded pointers, because a button may be destroyed before this filter is.
        for (QWidget *button : buttons) {
            m_buttons << button;
            button->installEventFilter(this);
        }
    }
    ~KeepOff() override
    {
        for (const QPointer<QWidget> &button : qAsConst(m_buttons))
            if (button)
                button->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange) {
            auto *button = static_cast<QWidget *>(watched);
            // Turning the button off sends this event again, but it is then disabled, so the
            // recursion stops there.
            if (button->isEnabled())
                button->setEnabled(false);
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_buttons;
};

} // namespace

// A callable must be given for owed: it is called without a test.
DialogSendHold::DialogSendHold(QDialog *dialog, std::function<bool()> owed)
    : m_dialog(dialog), m_owed(std::move(owed))
{
}

void DialogSendHold::setControls(Controls controls)
{
    m_controls = std::move(controls);
}

bool DialogSendHold::hold(int result)
{
    // OK's own steps end the dialog: an end asked meanwhile goes nowhere
    if (m_okRuns && result != QDialog::Accepted)
        return true;
    if (!m_owed())
        return false;
    if (!holding()) {
        // Must be 0 or more, as -1 means no end was asked; Rejected is 0 and so counts as an end.
        m_result = result;
        lock();
    }
    return true;
}

void DialogSendHold::holdForOk()
{
    m_okWaits = true;
    lock();
}

void DialogSendHold::endOkWait()
{
    m_okWaits = false;
    // An end already asked keeps the lock until endIfDone.
    if (!ending())
        unlock();
}

void DialogSendHold::lockWhileOkRuns()
{
    m_okRuns = true;
    lock();
}

void DialogSendHold::releaseAfterOk()
{
    m_okRuns = false;
    if (!holding())
        unlock();
}

bool DialogSendHold::endIfDone()
{
    if (!ending() || m_ended || m_owed())
        return false;
    // Set before done() runs, so a call arriving during the close does nothing.
    m_ended = true;
    if (m_saidOn)
        m_saidOn->setText(m_sendButtonText);
    m_saidOn = nullptr;
    // the dialog's own done() would hold it again: the end goes past it
    m_dialog->QDialog::done(m_result);
    return true;
}

// May be called repeatedly while held. The button's own text is saved only the first time; saving
// it again would store the sending text instead.
void DialogSendHold::lock()
{
    if (m_controls.statusTimer)
        m_controls.statusTimer->stop();
    for (QWidget *button : qAsConst(m_controls.buttons))
        button->setEnabled(false);
    if (!m_keepOff)
        m_keepOff = new KeepOff(m_dialog, m_controls.buttons);
    if (m_saidOn)
        return;
    QAbstractButton *button = m_controls.pickSendButton ? m_controls.pickSendButton() : m_controls.sendButton;
    if (button && (!m_controls.sending || m_controls.sending())) {
        m_saidOn = button;
        m_sendButtonText = button->text();
        button->setText(m_controls.sendingText);
    }
}

// Turns neither the buttons nor the status timer back on; that is left to the dialog. The filter
// goes first, or it would switch them off again.
void DialogSendHold::unlock()
{
    delete m_keepOff;
    m_keepOff = nullptr;
    if (m_saidOn)
        m_saidOn->setText(m_sendButtonText);
    m_saidOn = nullptr;
}
