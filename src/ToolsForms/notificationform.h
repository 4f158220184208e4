#ifndef NOTIFICATIONFORM_H
#define NOTIFICATIONFORM_H

#include <QDialog>

class MyCloudNotificationObj;
class MyOifManager;

namespace Ui {
class NotificationForm;
}

// Creates or edits one cloud notification: its name, title and message.
// Without a notification the dialog proposes the next free number as name
// and creates the notification only when OK is pressed. The destinations
// are kept as they are (a new one pushes to the phone application); one
// left without any destination is given the push.
class NotificationForm : public QDialog {
    Q_OBJECT
public:
    NotificationForm(QWidget *parent, MyOifManager *oif, MyCloudNotificationObj *notification);
    ~NotificationForm() override;

    // The notification edited, or the one OK created; null before that.
    MyCloudNotificationObj *getNotification() const { return m_notification; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_lineEditName_textChanged(const QString &text);
    void on_lineEditTitle_textChanged(const QString &text);
    void on_lineEditNotification_textChanged(const QString &text);
    void on_lineEditName_returnPressed();
    void on_lineEditTitle_returnPressed();
    void on_lineEditNotification_returnPressed();
    void on_buttonBox_accepted();
    void on_buttonBox_helpRequested();

private:
    void updateOkButton();

    Ui::NotificationForm *ui;
    MyOifManager *m_oifManager;
    MyCloudNotificationObj *m_notification;
};

#endif // NOTIFICATIONFORM_H
