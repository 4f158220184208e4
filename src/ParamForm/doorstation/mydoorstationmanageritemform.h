#ifndef MYDOORSTATIONMANAGERITEMFORM_H
#define MYDOORSTATIONMANAGERITEMFORM_H

#include <QWidget>

class MyDoorStationModule;
class MyDoorStationPrompts;

namespace Ui {
class MyDoorStationManagerItemForm;
}

// One door-station module as a row: IP, MAC, description, Edit and Remove,
// and a context action that gives the station a new MAC address after a
// swap for another of the same model. The row edits and removes nothing
// itself: its receiver does, and marks the installation.
class MyDoorStationManagerItemForm : public QWidget
{
    Q_OBJECT
public:
    MyDoorStationManagerItemForm(QWidget *parent, MyDoorStationModule *module,
                                 MyDoorStationPrompts *prompts = nullptr);
    ~MyDoorStationManagerItemForm() override;

    MyDoorStationModule *getModule() const { return m_module; }
    void refresh();

signals:
    void editItem(MyDoorStationModule *module);
    void removeItem(MyDoorStationModule *module);
    // The station's MAC was replaced: the receiver files the module anew.
    void macChanged(MyDoorStationModule *module, const QString &oldMac);

private slots:
    void on_pushButtonEdit_clicked();
    void on_pushButtonRemove_clicked();
    void cb_itemNameChanged();
    void cb_actionChangeMac_triggered(bool checked);

private:
    Ui::MyDoorStationManagerItemForm *ui;
    MyDoorStationModule *m_module;
    MyDoorStationPrompts *m_prompts;
};

#endif // MYDOORSTATIONMANAGERITEMFORM_H
