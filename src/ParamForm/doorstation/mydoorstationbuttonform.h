#ifndef MYDOORSTATIONBUTTONFORM_H
#define MYDOORSTATIONBUTTONFORM_H

#include <QWidget>

#include "IoObj/qbaseiodefs.h"

namespace Ui {
class MyDoorStationButtonForm;
}

// One call button of a door station: its name and the user name and
// password that belong to it. Holds texts only; the dialog writes them.
class MyDoorStationButtonForm : public QWidget
{
    Q_OBJECT
public:
    MyDoorStationButtonForm(QWidget *parent, quint16 index, QBaseIoDefs::TypeIo type, const QString &name,
                            const QString &userName, const QString &password);
    ~MyDoorStationButtonForm() override;

    quint16 getIndex() const { return m_index; }
    QString getName() const;
    QString getUserName() const;
    QString getPassword() const;
    // As typed: a name of blanks counts as filled.
    bool isNameFilled() const;
    bool isCredentialMissing() const;

public slots:
    void cb_myDoorStationForm_showPasswords(bool show);

private:
    Ui::MyDoorStationButtonForm *ui;
    quint16 m_index;
};

#endif // MYDOORSTATIONBUTTONFORM_H
