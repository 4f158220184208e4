/*
 * Fills a small form from a cloud notification, or from a proposed name when there is none, and
 * writes it back on OK. The constructor loads the fields, each text change re-evaluates the OK
 * button, and on_buttonBox_accepted is the one place that changes or creates the notification.
 * Cancelling therefore leaves the installation untouched.
 */
#include "notificationform.h"
#include "ui_notificationform.h"

#include <QDebug>
#include <QKeyEvent>
#include <QPushButton>

#include "IoObj/mycloudnotificationobj.h"
#include "ParamObj/myparamglobal.h"
#include "mydocshelper.h"
#include "myoifmanager.h"

NotificationForm::NotificationForm(QWidget *parent, MyOifManager *oif, MyCloudNotificationObj *notification)
    : QDialog(parent), ui(new Ui::NotificationForm), m_oifManager(oif), m_notification(notification)
{
    ui->setupUi(this);
    setWindowTitle(tr("Notifications"));
    if (m_notification) {
        ui->lineEditName->setText(m_notification->getName());
        ui->lineEditTitle->setText(m_notification->getTitle());
        ui->lineEditNotification->setText(m_notification->getMessage());
        ui->checkBoxNotif->setChecked(m_notification->isPushEnabled());
        ui->checkBoxMail->setChecked(m_notification->isMailEnabled());
        ui->checkBoxSms->setChecked(m_notification->isSmsEnabled());
    } else if (m_oifManager) {
        // With three notifications in the list the proposal is "Notification#4".
        const int number = m_oifManager->getCloudNotificationList().size() + 1;
        ui->lineEditName->setText(tr("Notification") + QStringLiteral("#%1").arg(number));
    }
    // Only the cloud delivers notifications: say so while it is not on.
    const MyParamGlobal *global = m_oifManager ? m_oifManager->getParamGlobal() : nullptr;
    ui->lbCloudWarn->setVisible(!global || global->getCloudMode() != 1);
    // The destination boxes are hidden but still hold the values loaded above, and OK writes them
    // back. Hiding comes before adjustSize so that the dialog takes no room for them.
    ui->GbDestination->setVisible(false);
    // Called explicitly because no text change is signalled when the fields stay empty.
    updateOkButton();
    adjustSize();
    ui->lineEditName->setFocus();
}

NotificationForm::~NotificationForm()
{
    delete ui;
}

void NotificationForm::updateOkButton()
{
    // Text is not trimmed, so a single space counts as filled in.
    const bool complete = !ui->lineEditName->text().isEmpty() && !ui->lineEditTitle->text().isEmpty() &&
                          !ui->lineEditNotification->text().isEmpty();
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(complete);
}

void NotificationForm::on_lineEditName_textChanged(const QString &)
{
    updateOkButton();
}

void NotificationForm::on_lineEditTitle_textChanged(const QString &)
{
    updateOkButton();
}

void NotificationForm::on_lineEditNotification_textChanged(const QString &)
{
    updateOkButton();
}

void NotificationForm::on_lineEditName_returnPressed()
{
    ui->lineEditTitle->setFocus();
}

void NotificationForm::on_lineEditTitle_returnPressed()
{
    ui->lineEditNotification->setFocus();
}

void NotificationForm::on_lineEditNotification_returnPressed() {}

void NotificationForm::keyPressEvent(QKeyEvent *event)
{
    // Return in a text field moves on (or stays, in the last one): it is no
    // press of OK, which a line edit would otherwise pass on to the dialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A line edit emits returnPressed before the key reaches the dialog, so the focus may already
    // have moved: Return in the name field arrives here with the title focused. Testing all three
    // fields covers that.
    QWidget *focus = focusWidget();
    if (enter && (focus == ui->lineEditName || focus == ui->lineEditTitle || focus == ui->lineEditNotification)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void NotificationForm::on_buttonBox_accepted()
{
    if (!m_notification) {
        // With nothing to edit and nowhere to create, the dialog stays open and reports no result.
        if (!m_oifManager)
            return;
        m_notification = m_oifManager->createCloudNotification();
    }
    // Must come before the setters, which read the boxes: the push set here is then stored like a
    // choice of the user.
    if (!ui->checkBoxNotif->isChecked() && !ui->checkBoxMail->isChecked() && !ui->checkBoxSms->isChecked()) {
        qWarning() << "no destination are selected, -> enable push notification ";
        ui->checkBoxNotif->setChecked(true);
    }
    m_notification->setName(ui->lineEditName->text());
    m_notification->setTitle(ui->lineEditTitle->text());
    m_notification->setMessage(ui->lineEditNotification->text());
    m_notification->setMailEnabled(ui->checkBoxMail->isChecked());
    m_notification->setPushEnabled(ui->checkBoxNotif->isChecked());
    m_notification->setSmsEnabled(ui->checkBoxSms->isChecked());
    // the fields are written before the dialog reports its result
    accept();
}

void NotificationForm::on_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocCloudNotif);
}
