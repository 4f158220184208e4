#include "zw01form.h"
#include "Widgets/untouched.h"
#include "rs232interfacename.h"
#include "ui_zw01form.h"

#include <QStandardItemModel>

#include "ModuleObj/qzw232_01module.h"
#include "ParamObj/qparamrsbus.h"
#include "mydocshelper.h"

namespace {
const QVersionNumber kExtendedModeFirmware(5);
const QVersionNumber kFastBaudFirmware(6);

// Leaves the item in the list, shown, but not one the user can pick.
void lockItem(QComboBox *combo, const QString &text, const QString &tip)
{
    const int index = combo->findText(text);
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    if (index < 0 || !model)
        return;
    QStandardItem *item = model->item(index);
    item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    item->setToolTip(tip);
}
} // namespace

zw01form::zw01form(QWidget *parent, QZw232_01Module *module) : QDialog(parent), ui(new Ui::zw01form), m_module(module)
{
    ui->setupUi(this);
    if (!module) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    const QVersionNumber firmware = module->getVersion();
    if (firmware < kExtendedModeFirmware) {
        ui->checkBoxExtendedMode->setEnabled(false);
        ui->checkBoxExtendedMode->setToolTip(tr("The extended mode is available from version 5 or higher of OZW23201!"));
    }
    if (firmware < kFastBaudFirmware) {
        for (const char *baud : {"115200", "57600"})
            lockItem(ui->comboBoxBaudeRate, QString::fromLatin1(baud),
                     QStringLiteral("The baudrate %1 bps is available from version 6 or higher of OZW23201!")
                         .arg(QLatin1String(baud)));
    }
    ui->lineEditModuleName->setText(module->getName());
    ui->labelVersionValue->setText(module->getVersionInString());
    ui->LabelAdressValue->setText(module->getAddressInString(false));
    setWindowTitle(tr("Settings of %1").arg(module->getReferenceName()));

    const QParamRsBus *param = module->getParamRsBus();
    ui->checkBoxExtendedMode->setChecked(param->isExtendedMode());
    // a rate no item carries shows no item and is kept unless one is picked
    ui->comboBoxBaudeRate->setCurrentIndex(ui->comboBoxBaudeRate->findText(QString::number(param->getBaudRate())));
    // a rate none of the entries carries is kept by OK, and shown so
    Untouched::Edits::showKeptUntilChosen(ui->comboBoxBaudeRate, QString::number(param->getBaudRate()));
    ui->comboBoxParity->clear();
    ui->comboBoxParity->addItem(tr("None"), 0);
    ui->comboBoxParity->addItem(tr("Odd"), 1);
    ui->comboBoxParity->addItem(tr("Even"), 2);
    ui->comboBoxParity->setCurrentIndex(ui->comboBoxParity->findData(int(param->getParity())));
}

zw01form::~zw01form()
{
    delete ui;
}

void zw01form::on_buttonBoxOkCancel_accepted()
{
    if (!m_module) {
        reject();
        return;
    }
    renameRs232Interface(m_module, ui->lineEditModuleName->text());
    QParamRsBus *param = m_module->getParamRsBus();
    param->setExtendedMode(ui->checkBoxExtendedMode->isChecked());
    if (ui->comboBoxBaudeRate->currentIndex() >= 0)
        param->setBaudRate(ui->comboBoxBaudeRate->currentText().toUInt());
    QParamRsBus::Parity parity = QParamRsBus::ParityNone;
    QParamRsBus::validateParity(ui->comboBoxParity->currentIndex() >= 0 ? ui->comboBoxParity->currentData().toInt() : -1,
                                parity);
    param->setParity(parity);
    accept();
}

void zw01form::on_buttonBoxOkCancel_rejected()
{
    reject();
}

void zw01form::on_buttonBoxOkCancel_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocRs232);
}
