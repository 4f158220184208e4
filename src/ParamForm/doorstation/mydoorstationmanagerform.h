#ifndef MYDOORSTATIONMANAGERFORM_H
#define MYDOORSTATIONMANAGERFORM_H

#include <QDialog>
#include <QList>

class MyDoorStationManagerItemForm;
class MyDoorStationModule;

namespace Ui {
class MyDoorStationManagerForm;
}

// A plain list of door-station module rows with OK and Cancel.
class MyDoorStationManagerForm : public QDialog
{
    Q_OBJECT
public:
    MyDoorStationManagerForm(QWidget *parent, const QList<MyDoorStationModule *> &modules);
    ~MyDoorStationManagerForm() override;

    const QList<MyDoorStationManagerItemForm *> &rows() const { return m_rows; }

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::MyDoorStationManagerForm *ui;
    QList<MyDoorStationManagerItemForm *> m_rows;
};

#endif // MYDOORSTATIONMANAGERFORM_H
