#include "myorvantaregisterwidget.h"

#include "ui_myorvantaregisterwidget.h"

MyOrvantaRegisterWidget::MyOrvantaRegisterWidget(QWidget *parent, const QString &name, const QString &toolTip)
    : QWidget(parent)
    , ui(new Ui::MyOrvantaRegisterWidget)
    , m_registerName(name)
{
    ui->setupUi(this);
    ui->registerName->setText(name);
    ui->registerName->setToolTip(toolTip);
}

MyOrvantaRegisterWidget::~MyOrvantaRegisterWidget()
{
    delete ui;
}

void MyOrvantaRegisterWidget::on_pushButton_clicked()
{
    emit insertRegisterName(m_registerName);
}
