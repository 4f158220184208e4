#include "zw02form.h"
#include "rs232interfacename.h"
#include "ui_zw02form.h"

#include "ModuleObj/qzw232_02module.h"

zw02form::zw02form(QWidget *parent, QZw232_02Module *module) : QDialog(parent), ui(new Ui::zw02form), m_module(module)
{
    ui->setupUi(this);
    if (!module) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    ui->lineEditModuleName->setText(module->getName());
    ui->labelVersionValue->setText(module->getVersionInString());
    ui->LabelAdressValue->setText(module->getAddressInString(false));
    setWindowTitle(tr("Settings of %1").arg(module->getReferenceName()));
    ui->lblBaudrate->setText(tr("Fixed baud : %1").arg(QZw232_02Module::getFixedBaudRate()));
}

zw02form::~zw02form()
{
    delete ui;
}

void zw02form::on_buttonBoxOkCancel_accepted()
{
    if (m_module)
        renameRs232Interface(m_module, ui->lineEditModuleName->text());
    accept();
}

void zw02form::on_buttonBoxOkCancel_rejected()
{
    reject();
}
