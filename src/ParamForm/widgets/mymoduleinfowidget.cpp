/*
 * Shows a module's identity and hands back the name as edited. The serial and version are kept as
 * members because the type text depends on both, so each setter stores its value and then rebuilds
 * that text; they can be called in either order.
 */
#include "mymoduleinfowidget.h"
#include "ui_mymoduleinfowidget.h"

#include "ModuleObj/qbasemoduledefs.h"

MyModuleInfoWidget::MyModuleInfoWidget(QWidget *parent) : QGroupBox(parent), ui(new Ui::MyModuleInfoWidget)
{
    ui->setupUi(this);
    ui->lbParent->hide();
    ui->lbParentValue->hide();
}

MyModuleInfoWidget::~MyModuleInfoWidget()
{
    delete ui;
}

void MyModuleInfoWidget::setName(const QString &name)
{
    ui->leNameValue->setText(name);
}

QString MyModuleInfoWidget::getName() const
{
    return ui->leNameValue->text();
}

void MyModuleInfoWidget::setSerial(const quint32 &serial)
{
    m_serial = serial;
    // Only the low 24 bits are shown as the address: 0x12000005 gives 5. m_serial keeps the full
    // value for the type lookup.
    ui->lbAddressValue->setText(QString::number(serial & 0xFFFFFF));
    showType();
}

void MyModuleInfoWidget::setVersion(const QVersionNumber &version)
{
    m_version = version;
    ui->lbVersionValue->setText(version.toString());
    showType();
}

void MyModuleInfoWidget::setParentSerial(const quint32 &parentSerial)
{
    const bool hasParent = parentSerial != 0 && parentSerial != 0xFFFFFFFF;
    // No firmware version of the parent is known here, so its name is looked up with a null one.
    if (hasParent)
        ui->lbParentValue->setText(QStringLiteral("%1 [%2]")
                                       .arg(QBaseModuleDefs::getReferenceNameFromSerial(parentSerial, QVersionNumber()))
                                       .arg(parentSerial & 0xFFFFFF));
    ui->lbParent->setVisible(hasParent);
    ui->lbParentValue->setVisible(hasParent);
}

void MyModuleInfoWidget::showType()
{
    ui->lbTypeValue->setText(QBaseModuleDefs::getReferenceNameFromSerial(m_serial, m_version));
}
