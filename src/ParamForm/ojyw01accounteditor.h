#ifndef OJYW01ACCOUNTEDITOR_H
#define OJYW01ACCOUNTEDITOR_H

#include <QDialog>

class QCheckBox;
class QLineEdit;

// One user account of the network gateway: its name, a new password and
// whether it may control the installation from the smartphone application.
class Ojyw01AccountEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kServicePilota = 0x02;

    Ojyw01AccountEditor(QWidget *parent, const QString &user, const QString &password, int service);

    QString user() const;
    QString password() const;
    bool controlsInstallation() const;

private:
    QLineEdit *m_user;
    QLineEdit *m_password;
    QCheckBox *m_control;
};

#endif // OJYW01ACCOUNTEDITOR_H
