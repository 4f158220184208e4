/*
 * Shows one register definition and turns clicks and menu choices into signals that carry the
 * stored copy. The widget itself neither edits nor deletes a definition.
 */
#include "mymodbusluawidget.h"

#include <QMenu>

#include "ui_mymodbusluawidget.h"

MyModBusLuaWidget::MyModBusLuaWidget(const MyModBusModel &model, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MyModBusLuaWidget)
    , m_model(model)
{
    MyModBusModel::registerModBusModelMetaType();
    ui->setupUi(this);
    ui->modBusNameLabel->setText(QStringLiteral("%1 [%2]").arg(model.getName(), model.getAddressText()));
    ui->modBusNameLabel->setToolTip(model.getDescription());
}

MyModBusLuaWidget::~MyModBusLuaWidget()
{
    delete ui;
}

QMenu *MyModBusLuaWidget::makeContextMenu()
{
    // The menu has no parent, so the caller owns it and has to delete it.
    auto *menu = new QMenu;
    menu->addAction(QIcon(QStringLiteral(":/Icons/Edit")), tr("Edit ModBus"), this, &MyModBusLuaWidget::cb_editModBus);
    menu->addAction(QIcon::fromTheme(QStringLiteral("edit-delete"), QIcon(QStringLiteral(":/Icons/Delete"))), tr("Delete ModBus"), this,
                    &MyModBusLuaWidget::cb_deleteModBus);
    return menu;
}

void MyModBusLuaWidget::on_pushButton_clicked()
{
    emit insertModBusName(m_model);
}

void MyModBusLuaWidget::on_MyModBusLuaWidget_customContextMenuRequested(const QPoint &pos)
{
    QMenu *menu = makeContextMenu();
    // exec blocks until the menu closes, which is why the menu can be deleted straight after it.
    menu->exec(mapToGlobal(pos));
    delete menu;
}

void MyModBusLuaWidget::cb_editModBus()
{
    emit editModBus(m_model);
}

void MyModBusLuaWidget::cb_deleteModBus()
{
    emit deleteModBus(m_model);
}
