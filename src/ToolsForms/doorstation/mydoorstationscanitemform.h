#ifndef MYDOORSTATIONSCANITEMFORM_H
#define MYDOORSTATIONSCANITEMFORM_H

#include <QSharedPointer>
#include <QWidget>

class MyDoorStationItem;
class MyDoorStationPrompts;

namespace Ui {
class MyDoorStationScanItemForm;
}

// A door station found by a scan that is not yet a module: IP, MAC, host
// name and Add, which asks for its login first.
class MyDoorStationScanItemForm : public QWidget
{
    Q_OBJECT
public:
    MyDoorStationScanItemForm(QWidget *parent, QSharedPointer<MyDoorStationItem> item,
                              MyDoorStationPrompts *prompts = nullptr);
    ~MyDoorStationScanItemForm() override;

    QSharedPointer<MyDoorStationItem> getItem() const { return m_item; }

signals:
    void addItem(QSharedPointer<MyDoorStationItem> item);

private slots:
    void on_pushButtonAdd_clicked();

private:
    Ui::MyDoorStationScanItemForm *ui;
    QSharedPointer<MyDoorStationItem> m_item;
    MyDoorStationPrompts *m_prompts;
};

#endif // MYDOORSTATIONSCANITEMFORM_H
