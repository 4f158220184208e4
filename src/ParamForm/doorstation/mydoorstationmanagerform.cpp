#include "mydoorstationmanagerform.h"
#include "ui_mydoorstationmanagerform.h"

#include "mydoorstationmanageritemform.h"

MyDoorStationManagerForm::MyDoorStationManagerForm(QWidget *parent, const QList<MyDoorStationModule *> &modules)
    : QDialog(parent), ui(new Ui::MyDoorStationManagerForm)
{
    ui->setupUi(this);
    for (MyDoorStationModule *module : modules) {
        if (!module)
            continue;
        auto *row = new MyDoorStationManagerItemForm(this, module);
        ui->verticalLayoutDoorStationItems->addWidget(row);
        m_rows << row;
    }
}

MyDoorStationManagerForm::~MyDoorStationManagerForm()
{
    delete ui;
}

void MyDoorStationManagerForm::on_buttonBox_accepted()
{
    accept();
}

void MyDoorStationManagerForm::on_buttonBox_rejected()
{
    reject();
}
