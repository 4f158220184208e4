/*
 * Edits the serial line settings and slave ID of a Modbus device. The tables below give the combo
 * boxes their texts and codes, each code stored in the item data as a value of its enum type.
 * loadComSettings() keeps a copy of the loaded settings and selects the matching items;
 * saveComSettings() reads the boxes back and falls back on that copy for a code with no item. The
 * slave ID travels apart from the settings, through setSlaveId() and getSlaveId().
 */
#include "mymodbuscomserialwidget.h"
#include "ui_mymodbuscomserialwidget.h"

#include <QComboBox>

namespace {

using Serial = MyModbusSlaveSerialConfigItem;

// The codes the interface's line offers, in the order the installer sees
// them: "1.5 bits" (code 3) stands between one and two stop bits.
struct CodedItem {
    // Shown as it stands, converted from Latin-1 without translation.
    const char *text;
    // Stored as a number so that one struct serves the three enums; fillCombo() casts it back.
    quint8 code;
};
const CodedItem kDataBitItems[] = {{"7 bits", Serial::Data7Bits}, {"8 bits", Serial::Data8Bits}};
const CodedItem kParityItems[] = {
    {"None", Serial::ParityNone}, {"Odd", Serial::ParityOdd}, {"Even", Serial::ParityEven}};
const CodedItem kStopBitItems[] = {
    {"1 bit", Serial::Stop1Bit}, {"1.5 bits", Serial::Stop15Bits}, {"2 bits", Serial::Stop2Bits}};

// Enum cannot be deduced and must be named by the caller, while N comes from the array. The enum
// used here must be the one used for searching and reading the same box, as the item data are
// compared with their type.
template <typename Enum, size_t N>
void fillCombo(QComboBox *combo, const CodedItem (&items)[N])
{
    combo->clear();
    for (const CodedItem &item : items)
        combo->addItem(QString::fromLatin1(item.text), QVariant::fromValue(static_cast<Enum>(item.code)));
}

template <typename Enum>
void mymodbuscomserialwidgetSelectCode(QComboBox *combo, quint8 code)
{
    // findData() gives -1 for a code without an item, and index -1 leaves the box without a
    // current item. shownCode() relies on that to recognise a code it has to keep.
    combo->setCurrentIndex(combo->findData(QVariant::fromValue(static_cast<Enum>(code)), Qt::UserRole,
                                           Qt::MatchExactly));
}

// The shown code; with no current item (a loaded code the box does not
// offer) the loaded one.
template <typename Enum>
quint8 shownCode(const QComboBox *combo, quint8 loaded)
{
    // Example: 9 data bits select no item, so unless the user picks 7 or 8 the loaded code is
    // returned and saved again.
    if (combo->currentIndex() < 0)
        return loaded;
    const QVariant data = combo->currentData();
    // Item data of another type give 0 rather than the loaded code.
    return data.canConvert<Enum>() ? static_cast<quint8>(data.value<Enum>()) : 0;
}

} // namespace

MyModbusComSerialWidget::MyModbusComSerialWidget(QWidget *parent)
    : MyBaseModbusComWidget(parent), ui(new Ui::MyModbusComSerialWidget)
{
    // Comes before the boxes are filled, since their items hold the enum values as variants.
    MyModbusSlaveSerialConfigItem::registerMetaTypes();
    ui->setupUi(this);
    fillCodedCombos();
}

MyModbusComSerialWidget::~MyModbusComSerialWidget()
{
    delete ui;
}

void MyModbusComSerialWidget::fillCodedCombos()
{
    fillCombo<Serial::DataBits>(ui->comboBoxData, kDataBitItems);
    fillCombo<Serial::ParityBits>(ui->comboBoxParity, kParityItems);
    fillCombo<Serial::StopBits>(ui->comboBoxStop, kStopBitItems);
}

void MyModbusComSerialWidget::setSlaveId(const quint8 &slaveId)
{
    ui->spinBoxSlaveId->setValue(slaveId);
}

void MyModbusComSerialWidget::setLocked(bool locked)
{
    for (QComboBox *combo : {ui->comboBoxBaudeRate, ui->comboBoxData, ui->comboBoxParity, ui->comboBoxStop})
        combo->setEnabled(!locked);
}

quint8 MyModbusComSerialWidget::getSlaveId()
{
    return static_cast<quint8>(ui->spinBoxSlaveId->value());
}

bool MyModbusComSerialWidget::isFlagSet()
{
    // Looks at the widget as a whole; setLocked() disables just the four boxes and does not change
    // this answer.
    return !isEnabled();
}

void MyModbusComSerialWidget::loadComSettings(const MyModbusComConfigItem &config)
{
    // Settings of another kind leave both the boxes and m_loaded as they were.
    if (config.getConfigType() != MyModbusComConfigItem::ConfigSerial)
        return;
    const MyModbusSlaveSerialConfigItem &serial = config.getSerialConfig();
    // Kept whole, as saveComSettings() may need any of its three codes.
    m_loaded = serial;
    // a rate the box does not list leaves the shown one
    ui->comboBoxBaudeRate->setCurrentText(QString::number(serial.getBaudrate()));
    mymodbuscomserialwidgetSelectCode<Serial::DataBits>(ui->comboBoxData, serial.getDataBits());
    mymodbuscomserialwidgetSelectCode<Serial::ParityBits>(ui->comboBoxParity, serial.getParity());
    mymodbuscomserialwidgetSelectCode<Serial::StopBits>(ui->comboBoxStop, serial.getStopBits());
}

void MyModbusComSerialWidget::saveComSettings(MyModbusComConfigItem *config)
{
    if (!config)
        return;
    MyModbusSlaveSerialConfigItem serial;
    // A text that is not a number is saved as 0.
    serial.setBaudrate(static_cast<int>(ui->comboBoxBaudeRate->currentText().toUInt()));
    serial.setDataBits(shownCode<Serial::DataBits>(ui->comboBoxData, m_loaded.getDataBits()));
    serial.setParity(shownCode<Serial::ParityBits>(ui->comboBoxParity, m_loaded.getParity()));
    serial.setStopBits(shownCode<Serial::StopBits>(ui->comboBoxStop, m_loaded.getStopBits()));
    config->setSerialConfig(serial);
}
