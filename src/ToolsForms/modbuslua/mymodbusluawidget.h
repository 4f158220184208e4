#ifndef MYMODBUSLUAWIDGET_H
#define MYMODBUSLUAWIDGET_H

#include <QWidget>

#include "mymodbusmodel.h"

class QMenu;

namespace Ui {
class MyModBusLuaWidget;
}

// One register definition of the script editor: its name and addresses, a
// button to insert the name, and a menu to edit or delete the definition.
// It keeps its own copy, which its signals carry.
class MyModBusLuaWidget : public QWidget {
    Q_OBJECT
public:
    explicit MyModBusLuaWidget(const MyModBusModel &model, QWidget *parent = nullptr);
    ~MyModBusLuaWidget() override;

    const MyModBusModel &getModel() const { return m_model; }
    // The menu is built here so that a test can read and trigger its entries.
    QMenu *makeContextMenu();

signals:
    void insertModBusName(MyModBusModel model);
    void editModBus(MyModBusModel model);
    void deleteModBus(MyModBusModel model);

private slots:
    void on_pushButton_clicked();
    void on_MyModBusLuaWidget_customContextMenuRequested(const QPoint &pos);
    void cb_editModBus();
    void cb_deleteModBus();

private:
    Ui::MyModBusLuaWidget *ui;
    MyModBusModel m_model;
};

#endif // MYMODBUSLUAWIDGET_H
