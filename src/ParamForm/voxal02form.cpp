/*
 * Edits a Modbus interface module: its name, line settings, update speed and the slave devices on
 * its line. The constructor copies the module's values into the controls and into m_comCfg, a
 * working copy of the line settings that the device list also receives. A change in a line combo
 * goes through lineSettingsChanged to that copy and to the list, while the dialog writes its own
 * values to the module when OK is pressed. OK stores name, line and period first and then lets the
 * list apply its changes; every way of rejecting the dialog has the list drop them.
 */
#include "voxal02form.h"
#include "ui_voxal02form.h"

#include <QPushButton>
#include <QTimer>

#include "ModuleObj/myvoxal02module.h"
#include "mymodbusmoduleform.h"
#include "mymodbusmodulelistwidget.h"
#include "mytreatcompc.h"
#include "paramformprompts.h"

namespace {

using Serial = MyModbusSlaveSerialConfigItem;

// Reads the enum stored as item data of the current entry. With no entry selected currentData() is
// an invalid QVariant, so the result is 0.
template <typename Enum>
quint8 codeOf(const QComboBox *combo)
{
    const QVariant data = combo->currentData();
    return data.canConvert<Enum>() ? static_cast<quint8>(data.value<Enum>()) : 0;
}

// Selects by stored enum value, not by text. A code that no entry carries makes findData return
// -1, which leaves the combo without a selection, and codeOf then reads it as 0.
template <typename Enum>
void voxal02formSelectCode(QComboBox *combo, quint8 code)
{
    combo->setCurrentIndex(combo->findData(QVariant::fromValue(static_cast<Enum>(code))));
}

} // namespace

// A null treatComPc is accepted and gives a null m_oif. The slots named on_... have no connect()
// here because setupUi connects them by object name, so renaming the button box or a slot cuts the
// link.
VoxAl02Form::VoxAl02Form(QWidget *parent, MyTreatComPc *treatComPc, MyVoxAl02Module *module)
    : QDialog(parent), ui(new Ui::VoxAl02Form), m_module(module), m_treatComPc(treatComPc),
      m_oif(treatComPc ? treatComPc->getOif() : nullptr)
{
    Serial::registerMetaTypes();
    ui->setupUi(this);
    // Closing waits for the event loop, since a close() inside the constructor would come before
    // the caller has shown the dialog. On this path m_mbModListWidget stays null, which is why the
    // other methods test it.
    if (!m_module) {
        ParamFormPrompts::current().critical(this, tr("Error"), tr("Invalid module."));
        QTimer::singleShot(0, this, &QDialog::close);
        return;
    }
    setWindowTitle(m_module->getName());
    fillParityCombo();
    fillStopBitsCombo();
    ui->lineEditModuleName->setText(m_module->getName());
    ui->lModType->setText(m_module->getReferenceName());
    ui->labelVersionValue->setText(m_module->getVersionInString());
    ui->LabelAdressValue->setText(m_module->getAddressInString(false));

    const Serial &serial = m_module->getParam().getSerialConfig();
    // The baud rate is matched as text, 9600 as "9600", whereas parity and stop bits are matched
    // through the enum in the item data.
    ui->comboBoxBaudeRate->setCurrentText(QString::number(serial.getBaudrate()));
    voxal02formSelectCode<Serial::ParityBits>(ui->comboBoxParity, serial.getParity());
    voxal02formSelectCode<Serial::StopBits>(ui->comboBoxStop, serial.getStopBits());
    // Any period above the normal one ticks the box, not just the slow period that OK would write.
    ui->cbSlowUpdate->setChecked(m_module->getParam().getUpdatePeriod() > MyParamVoxAl02Module::kNormalUpdatePeriod);
    // The working copy has to hold the module's line before the list is built, because the list is
    // constructed from it.
    m_comCfg.setSerialConfig(serial);

    m_mbModListWidget = new MyModbusModuleListWidget(this, m_module, m_comCfg, m_module->getChildList().values(),
                                                     m_treatComPc);
    connect(m_mbModListWidget, &MyModbusModuleListWidget::duplicateState, this,
            &VoxAl02Form::cb_mbModListWidget_duplicateState);
    // The list asks for the edit and this dialog opens the editor, passing the other devices of
    // the line along. The list is told to update itself just when editDevice returns true.
    connect(m_mbModListWidget, &MyModbusModuleListWidget::deviceEditRequested, this,
            [this](MyBaseModbusModule *device, const QList<QBaseModule *> &lineDevices) {
                if (MyModbusModuleForm::editDevice(m_mbModListWidget, device, m_oif, lineDevices))
                    m_mbModListWidget->deviceEdited();
            });
    // The combos are connected after they have been filled and set, so loading the stored values
    // does not run lineSettingsChanged.
    connect(ui->comboBoxBaudeRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VoxAl02Form::cb_comboBoxBaudeRate_currentIndexChanged);
    connect(ui->comboBoxParity, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VoxAl02Form::cb_comboBoxParity_currentIndexChanged);
    connect(ui->comboBoxStop, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VoxAl02Form::cb_comboBoxStop_currentIndexChanged);
    ui->grpModules->layout()->addWidget(m_mbModListWidget);
    // the list drew itself before it was connected: OK follows its first state
    cb_mbModListWidget_duplicateState(m_mbModListWidget->hasDuplicate());
}

VoxAl02Form::~VoxAl02Form()
{
    // The child widgets are destroyed after this body, when ui is already deleted. Cutting the
    // connections first keeps a late signal from the list from reaching a slot that uses ui.
    if (m_mbModListWidget) {
        disconnect(m_mbModListWidget, nullptr, this, nullptr);
        m_mbModListWidget->deleteLater();
    }
    delete ui;
}

// Has to run before the stored parity is selected, since findData searches these entries. The enum
// travels as item data, so a label can change without changing the stored code.
void VoxAl02Form::fillParityCombo()
{
    ui->comboBoxParity->clear();
    ui->comboBoxParity->addItem(QStringLiteral("None"), QVariant::fromValue(Serial::ParityNone));
    ui->comboBoxParity->addItem(QStringLiteral("Odd"), QVariant::fromValue(Serial::ParityOdd));
    ui->comboBoxParity->addItem(QStringLiteral("Even"), QVariant::fromValue(Serial::ParityEven));
}

void VoxAl02Form::fillStopBitsCombo()
{
    ui->comboBoxStop->clear();
    ui->comboBoxStop->addItem(QStringLiteral("1 bit"), QVariant::fromValue(Serial::Stop1Bit));
    ui->comboBoxStop->addItem(QStringLiteral("1.5 bits"), QVariant::fromValue(Serial::Stop15Bits));
    ui->comboBoxStop->addItem(QStringLiteral("2 bits"), QVariant::fromValue(Serial::Stop2Bits));
}

// Shares the line settings being edited with the list before OK, without touching the module.
void VoxAl02Form::lineSettingsChanged()
{
    if (!m_mbModListWidget)
        return;
    // Starts from the working copy, so serial settings without a control here keep their values.
    Serial serial = m_comCfg.getSerialConfig();
    serial.setBaudrate(static_cast<int>(ui->comboBoxBaudeRate->currentText().toUInt()));
    serial.setParity(codeOf<Serial::ParityBits>(ui->comboBoxParity));
    serial.setStopBits(codeOf<Serial::StopBits>(ui->comboBoxStop));
    m_comCfg.setSerialConfig(serial);
    m_mbModListWidget->setComConfig(m_comCfg);
}

void VoxAl02Form::cb_comboBoxBaudeRate_currentIndexChanged(int)
{
    lineSettingsChanged();
}

void VoxAl02Form::cb_comboBoxParity_currentIndexChanged(int)
{
    lineSettingsChanged();
}

void VoxAl02Form::cb_comboBoxStop_currentIndexChanged(int)
{
    lineSettingsChanged();
}

// Keeps OK disabled for as long as the list reports a duplicate, so such a state cannot be
// accepted. button() returns null if the box has no OK button.
void VoxAl02Form::cb_mbModListWidget_duplicateState(bool duplicate)
{
    if (QPushButton *ok = ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok))
        ok->setEnabled(!duplicate);
}

Serial VoxAl02Form::getSerialConfigFromUi() const
{
    Serial serial;
    serial.setBaudrate(ui->comboBoxBaudeRate->currentText().toInt());
    serial.setStopBits(codeOf<Serial::StopBits>(ui->comboBoxStop));
    serial.setParity(codeOf<Serial::ParityBits>(ui->comboBoxParity));
    return serial;
}

void VoxAl02Form::on_buttonBoxOkCancel_accepted()
{
    if (!m_module)
        return;
    m_module->setName(ui->lineEditModuleName->text());
    // the interface and its devices end on the very same line settings
    const Serial serial = getSerialConfigFromUi();
    // in place: the list brings each device to the line itself, with a
    // warning for every device whose settings differ
    m_module->getParam().setSerialConfig(serial);
    // a period the box cannot show (a slow one other than 150) stays as
    // stored until the box is switched
    const bool slow = ui->cbSlowUpdate->isChecked();
    if (slow != m_module->getParam().isSlowUpdate())
        m_module->getParam().setUpdatePeriod(slow ? MyParamVoxAl02Module::kSlowUpdatePeriod
                                                  : MyParamVoxAl02Module::kNormalUpdatePeriod);
    // The list receives the final line before applyModifications, so the devices are applied
    // against the settings just stored in the module.
    if (m_mbModListWidget) {
        m_comCfg.setSerialConfig(serial);
        m_mbModListWidget->setComConfig(m_comCfg);
        m_mbModListWidget->applyModifications();
    }
    accept();
}

void VoxAl02Form::on_buttonBoxOkCancel_rejected()
{
    reject();
}

// Cancel, Escape and closing the visible window all end in reject(), so dropping the list's
// changes here covers the three of them. The list is null when the dialog was opened without a
// module.
void VoxAl02Form::reject()
{
    if (m_mbModListWidget)
        m_mbModListWidget->cancelModifications();
    QDialog::reject();
}
