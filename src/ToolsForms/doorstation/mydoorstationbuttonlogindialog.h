#ifndef MYDOORSTATIONBUTTONLOGINDIALOG_H
#define MYDOORSTATIONBUTTONLOGINDIALOG_H

#include <QDialog>
#include <QSharedPointer>

class MyDoorStationItem;

namespace Ui {
class MyDoorStationButtonLoginDialog;
}

// The user name and password of a door station just found by a scan, sent to
// the gateway before the station is added. OK replaces the station's users
// by the one typed here, the credentials of its first button.
class MyDoorStationButtonLoginDialog : public QDialog
{
    Q_OBJECT
public:
    MyDoorStationButtonLoginDialog(QWidget *parent, QSharedPointer<MyDoorStationItem> doorStationItem);
    ~MyDoorStationButtonLoginDialog() override;

    QString getUserName() const;
    QString getPassword() const;
    bool isValid() const;

private slots:
    void on_lineEditUsername_textChanged(const QString &);
    void on_lineEditPassword_textChanged(const QString &);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    void updateOkButton();

    Ui::MyDoorStationButtonLoginDialog *ui;
    QSharedPointer<MyDoorStationItem> m_doorStationItem;
};

#endif // MYDOORSTATIONBUTTONLOGINDIALOG_H
