#include "dialogsendhold.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTimer>
#include <utility>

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
    if (!m_owed())
        return false;
    if (!holding()) {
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

bool DialogSendHold::endIfDone()
{
    if (!ending() || m_ended || m_owed())
        return false;
    m_ended = true;
    if (m_saidOn)
        m_saidOn->setText(m_sendButtonText);
    m_saidOn = nullptr;
    // the dialog's own done() would hold it again: the end goes past it
    m_dialog->QDialog::done(m_result);
    return true;
}

void DialogSendHold::lock()
{
    if (m_controls.statusTimer)
        m_controls.statusTimer->stop();
    for (QWidget *button : qAsConst(m_controls.buttons))
        button->setEnabled(false);
    if (m_saidOn)
        return;
    QAbstractButton *button = m_controls.pickSendButton ? m_controls.pickSendButton() : m_controls.sendButton;
    if (button && (!m_controls.sending || m_controls.sending())) {
        m_saidOn = button;
        m_sendButtonText = button->text();
        button->setText(m_controls.sendingText);
    }
}
