/*
 * Fills a combo box with the description and icon of the modules given, in list order, so that a
 * combo index is also a list index.
 */
#include "mymoduleselectorcombobox.h"

#include <QDebug>
#include <QIcon>

#include "ModuleObj/qbasemodule.h"
#include "ui_mymoduleselectorcombobox.h"

MyModuleSelectorComboBox::MyModuleSelectorComboBox(QWidget *parent, const QList<QBaseModule *> &modules)
    : QDialog(parent, Qt::WindowFlags()), ui(new Ui::MyModuleSelectorComboBox), m_modules(modules)
{
    ui->setupUi(this);
    if (m_modules.isEmpty()) {
        qWarning() << "no module to display";
        // Queued because exec() has not started inside the constructor; a direct reject() would be
        // over before the dialog runs.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    for (const QBaseModule *module : qAsConst(m_modules)) {
        ui->comboBox->addItem(module->getModuleDescription(false, false));
        ui->comboBox->setItemIcon(ui->comboBox->count() - 1, QIcon(module->getNodeIcon()));
    }
    ui->comboBox->setCurrentIndex(0);
}

MyModuleSelectorComboBox::~MyModuleSelectorComboBox()
{
    delete ui;
}
