/*
 * Edits a list of register definitions: a tree shows the stored registers with their extension
 * registers, and a pane edits one of them. m_registers is the dialog's own list, m_savedModel the
 * stored state of the register in the pane and m_currentModel its edited state; comparing the last
 * two tells whether a change is pending. Selecting a tree item loads the pane, the field handlers
 * write into m_currentModel, and save() puts it into the list and rebuilds the tree. The handlers
 * end in updateControls(), which sets the buttons from the error marks and the pending change. The
 * caller sees the new list after the dialog is accepted.
 */
#include "mymodbusluaconfigdialog.h"

#include <QDebug>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyle>

#include "mymodbusnamevalidator.h"
#include "mymodbusregistereditor.h"
#include "typednumber.h"
#include "ui_mymodbusluaconfigdialog.h"
#include "modbusluaprompts.h"

namespace {
using RegType = MyModbusRegItem::EnumModbusRegType;
// Name of the dynamic property that ties each access radio button to its access value, so one slot
// can serve all three.
const char kRegAccess[] = "RegAccess";

// The result must never be empty: isInvalid() takes any style sheet on a field as its error mark.
QString invalidStyleFor(const QWidget *field, const QString &colour)
{
    if (qobject_cast<const QComboBox *>(field))
        return QStringLiteral("QComboBox {border: 1px solid %1;}").arg(colour);
    if (qobject_cast<const QSpinBox *>(field))
        return QStringLiteral("QSpinBox {background-color:%1;}").arg(colour);
    return QStringLiteral("QLineEdit {background-color:%1;}").arg(colour);
}

// The label type is passed apart from the model because an extension register is labelled with the
// type of the register it belongs to, not with its own.
QString treeText(const MyModBusModel &model, int labelType)
{
    return QStringLiteral("%1 [%2]").arg(model.getName(),
                                         MyModBusModel::getRegisterLabel(RegType(labelType), model.getAddress()));
}

// The register definition dialog as the script editor runs it.
class ConfigDialogEditor : public MyModBusRegisterEditor {
public:
    // The caller's list and modified flag are written after acceptance alone; on cancel both keep
    // their values.
    bool edit(QWidget *parent, const MyModBusModel &selected, bool registerRequired, QList<MyModBusModel> &registers,
              bool &modified) override
    {
        MyModBusLuaConfigDialog dialog(selected, registerRequired, parent, registers);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        registers = dialog.getRegisters();
        modified = dialog.isModified();
        return true;
    }
};
} // namespace

// One shared instance lives until the program ends, so the caller must not delete it.
MyModBusRegisterEditor *MyModBusRegisterEditor::dialogEditor()
{
    static ConfigDialogEditor editor;
    return &editor;
}

MyModBusLuaConfigDialog::MyModBusLuaConfigDialog(const MyModBusModel &selected, bool &registerRequired,
                                                 QWidget *parent, const QList<MyModBusModel> &registers,
                                                 UserPrompts *prompts)
    : QDialog(parent)
    , ui(new Ui::MyModBusLuaConfigDialog)
    , m_prompts(modbusLuaPrompts(prompts))
    , m_savedModel(selected)
    , m_registers(registers)
    , m_registerRequired(registerRequired)
{
    MyModBusModel::registerModBusModelMetaType();
    ui->setupUi(this);
    // This silences the signals of the dialog itself. The child widgets go on emitting, so their
    // handlers already run while the constructor fills the fields.
    blockSignals(true);
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    ui->pbSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->pbRevert->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    ui->pbNew->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->pbDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));

    ui->rbRw->setProperty(kRegAccess, int(MyModbusLuaEnums::RegisterAccessNormal));
    ui->rbRo->setProperty(kRegAccess, int(MyModbusLuaEnums::RegisterAccessReadOnly));
    ui->rbWo->setProperty(kRegAccess, int(MyModbusLuaEnums::RegisterAccessWriteOnly));
    for (QRadioButton *button : {ui->rbRw, ui->rbRo, ui->rbWo})
        connect(button, &QRadioButton::toggled, this, &MyModBusLuaConfigDialog::cb_rbRegAccess_toggled);
    connect(ui->sbNbrItems, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MyModBusLuaConfigDialog::cb_sbNbrItems_valueChanged);
    connect(ui->cbDataFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyModBusLuaConfigDialog::cb_cbDataFormat_currentIndexChanged);

    ui->nameLineEdit->setPlaceholderText(QStringLiteral("mb_"));
    ui->nameLineEdit->setToolTip(tr("- Must be lowercase") + QLatin1Char('\n') + tr("- Only ASCII characters are allowed")
                                 + QLatin1Char('\n') + tr("- Must start with \"mb_\"") + QLatin1Char('\n')
                                 + tr("- The first character after \"mb_\" must be a letter"));
    ui->nameLineEdit->setValidator(new MyModBusNameValidator(ui->nameLineEdit));

    {
        // The first item added to an empty combo box becomes current and would run the type
        // handler before the list is complete.
        const QSignalBlocker blocker(ui->cbRegType);
        for (RegType type : {MyModbusRegItem::RegTypeHolding, MyModbusRegItem::RegTypeInput,
                             MyModbusRegItem::RegTypeCoil, MyModbusRegItem::RegTypeDiscreteInput,
                             MyModbusRegItem::RegTypeExtension})
            ui->cbRegType->addItem(MyModbusRegItem::getRegisterTypeText(type), int(type));
        auto *model = qobject_cast<QStandardItemModel *>(ui->cbRegType->model());
        // The extension type was added last and is disabled before the sort, while count() - 1
        // still points at it. It can be shown for an extension register but not chosen. After the
        // sort the positions depend on the texts, so other code looks types up with findData().
        model->item(ui->cbRegType->count() - 1)->setEnabled(false);
        model->sort(0);
    }
    // Both fields begin as errors, which the text handlers lift once a usable address and name
    // arrive.
    setInvalid(ui->addressLineEdit);
    setInvalid(ui->nameLineEdit);

    QTreeWidgetItem *savedItem = fillRegisterTree(m_registers);
    if (ui->treeWidgetRegister->topLevelItemCount() == 0) {
        {
            const QSignalBlocker blocker(ui->cbRegType);
            ui->cbRegType->setCurrentIndex(ui->cbRegType->findData(int(MyModbusRegItem::RegTypeHolding)));
        }
        // Called by hand with the signal blocked, so the handler runs exactly once even if the
        // index was already the right one.
        on_cbRegType_currentIndexChanged(ui->cbRegType->currentIndex());
        ui->cbDataFormat->setCurrentIndex(ui->cbDataFormat->findData(int(MyModbusLuaEnums::DataFormat16Bits)));
        ui->nameLineEdit->setText(QStringLiteral("mb_"));
        ui->addressLineEdit->setFocus();
    } else {
        QTreeWidgetItem *item = savedItem ? savedItem : ui->treeWidgetRegister->topLevelItem(0);
        // Selecting the item fires the tree handler, which loads the register into the pane.
        ui->treeWidgetRegister->setCurrentItem(item);
    }
    blockSignals(false);
    updateControls();
}

MyModBusLuaConfigDialog::~MyModBusLuaConfigDialog()
{
    delete ui;
}

// Gives the number of 16-bit words the items fill. Coils are packed and rounded up: 16 coils give
// 1, 17 give (17 + 15) / 16 = 2, and 0 gives 0. For other types the count is returned unchanged.
// One less than the result is the number of extension registers.
int MyModBusLuaConfigDialog::wordCount(int registerType, int nbrItems)
{
    if (registerType == MyModbusRegItem::RegTypeCoil)
        return (nbrItems + 15) / 16;
    return nbrItems;
}

// The style sheet is both the colour the user sees and the error flag that isInvalid() reads, so
// these fields must not be styled for other reasons. A null tooltip leaves the present one in
// place.
void MyModBusLuaConfigDialog::setInvalid(QWidget *field, const QString &toolTip)
{
    field->setStyleSheet(invalidStyleFor(field, m_invalidColor));
    if (!toolTip.isNull())
        field->setToolTip(toolTip);
}

void MyModBusLuaConfigDialog::setValid(QWidget *field)
{
    field->setStyleSheet(QString());
    field->setToolTip(QString());
}

bool MyModBusLuaConfigDialog::isInvalid(const QWidget *field) const
{
    return !field->styleSheet().isEmpty();
}

void MyModBusLuaConfigDialog::warn(const QString &text)
{
    m_prompts->tell(this, QMessageBox::Warning, tr("Error"), text);
}

// Returns 0 when no type is selected, and callers treat that as no type.
int MyModBusLuaConfigDialog::shownRegisterType() const
{
    bool ok = false;
    const int type = ui->cbRegType->currentData().toInt(&ok);
    return ok ? type : 0;
}

// The row of a top-level item is used as an index into m_registers. For an extension register it
// is the position under its parent and not such an index. Without a current item it is -1.
int MyModBusLuaConfigDialog::currentTreeRow() const
{
    QTreeWidgetItem *item = ui->treeWidgetRegister->currentItem();
    if (!item)
        return -1;
    return item->parent() ? item->parent()->indexOfChild(item)
                          : ui->treeWidgetRegister->indexOfTopLevelItem(item);
}

// Rebuilds the tree in list order and returns the top-level item equal to m_savedModel, or null if
// there is none. All earlier item pointers are dead afterwards, so callers must go on with the
// returned one.
QTreeWidgetItem *MyModBusLuaConfigDialog::fillRegisterTree(const QList<MyModBusModel> &registers)
{
    QTreeWidget *tree = ui->treeWidgetRegister;
    {
        // Without the blocker, clearing would run the selection handler while the items are being
        // removed.
        const QSignalBlocker blocker(tree);
        tree->clear();
    }
    QTreeWidgetItem *saved = nullptr;
    for (const MyModBusModel &reg : registers) {
        auto *item = new QTreeWidgetItem(tree, QStringList{treeText(reg, reg.getRegisterType())});
        // Each item carries its own copy of the register, so later edits to m_registers do not
        // reach it until the next rebuild.
        item->setData(0, Qt::UserRole, QVariant::fromValue(reg));
        for (const MyModBusModel &ext : reg.getExtensionRegs()) {
            auto *child = new QTreeWidgetItem(item, QStringList{treeText(ext, reg.getRegisterType())});
            child->setData(0, Qt::UserRole, QVariant::fromValue(ext));
        }
        if (reg == m_savedModel)
            saved = item;
    }
    tree->expandAll();
    return saved;
}

// Fills the pane from a model. The fields emit as they are set, and their handlers write back into
// m_currentModel unless the caller has set m_loading.
void MyModBusLuaConfigDialog::loadRegister(const MyModBusModel &model)
{
    m_currentModel = model;
    ui->addressLineEdit->setText(QString::number(model.getAddress()));
    ui->nameLineEdit->setText(model.getName());
    ui->descriptionPlainTextEdit->setPlainText(model.getDescription());
    // An unknown type falls back to the first entry instead of leaving the box without a
    // selection.
    const int typeIndex = qMax(0, ui->cbRegType->findData(model.getRegisterType()));
    {
        const QSignalBlocker blocker(ui->cbRegType);
        ui->cbRegType->setCurrentIndex(typeIndex);
    }
    on_cbRegType_currentIndexChanged(typeIndex);
    // The access comes after the type handler, because that one resets the buttons to the default
    // of the type.
    switch (model.getAccess()) {
    case MyModbusLuaEnums::RegisterAccessNormal: ui->rbRw->setChecked(true); break;
    case MyModbusLuaEnums::RegisterAccessReadOnly: ui->rbRo->setChecked(true); break;
    case MyModbusLuaEnums::RegisterAccessWriteOnly: ui->rbWo->setChecked(true); break;
    default: break;
    }
    // The format has to wait for the type handler too, since it rebuilds the list of formats.
    const int formatIndex = qMax(0, ui->cbDataFormat->findData(int(model.getDataFormat())));
    {
        const QSignalBlocker blocker(ui->cbDataFormat);
        ui->cbDataFormat->setCurrentIndex(formatIndex);
    }
    cb_cbDataFormat_currentIndexChanged(ui->cbDataFormat->currentIndex());
    // The count goes last: the format handler sets the range, and an earlier value would be
    // clamped to the old one.
    ui->sbNbrItems->setValue(model.getNbrItems());
}

void MyModBusLuaConfigDialog::clearEditor()
{
    loadRegister(MyModBusModel());
}

void MyModBusLuaConfigDialog::on_treeWidgetRegister_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    if (!current || !current->data(0, Qt::UserRole).canConvert<MyModBusModel>()) {
        // With nothing selected the pane keeps its content, and just the index is dropped.
        // on_pbNew_clicked() relies on this when it copies the model shown before.
        m_currentIndex = -1;
        return;
    }
    m_savedModel = current->data(0, Qt::UserRole).value<MyModBusModel>();
    // While this is set, the handlers for type, name, description, access and count leave the
    // model alone, and checkConflicts() and updateControls() return at once. Address and format
    // are still written, with the values just loaded.
    m_loading = true;
    loadRegister(m_savedModel);
    m_loading = false;
    m_currentIndex = currentTreeRow();
    // Both calls do nothing during loading, so they follow once the flag is cleared and the row is
    // known.
    checkConflicts(m_currentIndex);
    updateControls();
}

// Applies a register type to the pane. Holding registers and coils may have any access and start
// at read-write; inputs and discrete inputs are fixed to read-only. The extension type leaves the
// buttons as they are. The list of formats is then rebuilt to suit the type.
void MyModBusLuaConfigDialog::on_cbRegType_currentIndexChanged(int index)
{
    bool ok = false;
    int type = ui->cbRegType->itemData(index).toInt(&ok);
    if (!ok)
        type = 0;
    if (!m_loading)
        m_currentModel.setRegisterType(type);
    if (type == MyModbusRegItem::RegTypeHolding || type == MyModbusRegItem::RegTypeCoil) {
        for (QRadioButton *button : {ui->rbRw, ui->rbRo, ui->rbWo})
            button->setEnabled(true);
        ui->rbRw->setChecked(true);
    } else if (type == MyModbusRegItem::RegTypeInput || type == MyModbusRegItem::RegTypeDiscreteInput) {
        ui->rbRo->setEnabled(true);
        ui->rbRo->setChecked(true);
        ui->rbRw->setEnabled(false);
        ui->rbWo->setEnabled(false);
    }
    checkConflicts(ui->treeWidgetRegister->selectedItems().isEmpty() ? -1 : currentTreeRow());
    fillDataFormatCombo();
    updateControls();
}

// Offers the formats that fit the type and keeps the chosen one if it is still among them. Going
// from holding with format 2 to coil leaves just format 0, so findData() gives -1 and the box is
// left without a choice.
void MyModBusLuaConfigDialog::fillDataFormatCombo()
{
    QComboBox *combo = ui->cbDataFormat;
    const QVariant remembered = combo->currentData();
    const int type = shownRegisterType();
    QList<int> formats;
    int step = 1;
    if (type == MyModbusRegItem::RegTypeHolding || type == MyModbusRegItem::RegTypeInput) {
        formats = {1, 2, 3, 4, 5};
        step = 2;
    } else if (type == MyModbusRegItem::RegTypeCoil || type == MyModbusRegItem::RegTypeDiscreteInput) {
        formats = {0};
    } else if (type == MyModbusRegItem::RegTypeExtension) {
        formats = {0, 1, 2, 3, 4, 5};
    }
    {
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (int format : qAsConst(formats))
            combo->addItem(MyModBusModel::getDataFormatText(MyModbusLuaEnums::DataFormat(format)), format);
        ui->sbNbrItems->setSingleStep(step);
        combo->setCurrentIndex(remembered.isValid() ? combo->findData(remembered) : -1);
    }
    // without the remembered format the user has to choose one again
    cb_cbDataFormat_currentIndexChanged(combo->currentIndex());
    // This must follow the handler call above, which sets the range by format; an extension
    // register needs the wider range for its count to be shown.
    if (type == MyModbusRegItem::RegTypeExtension) {
        ui->sbNbrItems->setRange(0, 9999);
    } else if (combo->currentIndex() >= 0) {
        const auto format = MyModbusLuaEnums::DataFormat(combo->currentData().toInt());
        ui->sbNbrItems->setRange(MyModBusModel::getMinNbrItems(format), MyModBusModel::getMaxNbrItems(format));
    } else {
        ui->sbNbrItems->setRange(0, 0);
    }
}

void MyModBusLuaConfigDialog::cb_cbDataFormat_currentIndexChanged(int index)
{
    QComboBox *combo = ui->cbDataFormat;
    // A range of 0 to 0 forces the count to 0 until a format is chosen, and the mark on the box
    // keeps the register from being saved.
    if (index < 0) {
        ui->sbNbrItems->setRange(0, 0);
        setInvalid(combo, tr("Please, select a format!"));
        return;
    }
    setValid(combo);
    const auto format = MyModbusLuaEnums::DataFormat(combo->itemData(index).toInt());
    m_currentModel.setDataFormat(format);
    // The new range can clamp the count and so fire its handler; the value read further down is
    // the clamped one.
    ui->sbNbrItems->setRange(MyModBusModel::getMinNbrItems(format), MyModBusModel::getMaxNbrItems(format));
    const int type = shownRegisterType();
    ui->sbNbrItems->setSingleStep(type == MyModbusRegItem::RegTypeHolding || type == MyModbusRegItem::RegTypeInput ? 2
                                  : type == 0                                                                       ? 0
                                                                                                                    : 1);
    // The extension registers are fitted here as well, because a new format may leave the count as
    // it was, and then the count handler does not run.
    if (!m_loading && m_currentModel.isValid())
        adjustExtensionReg(wordCount(m_currentModel.getRegisterType(), ui->sbNbrItems->value()) - 1);
    updateControls();
}

void MyModBusLuaConfigDialog::cb_sbNbrItems_valueChanged(int value)
{
    if (m_loading)
        return;
    m_currentModel.setNbrItems(value);
    // A holding register with 4 items fills 4 words and gets 3 extension registers; a coil with 17
    // fills 2 words and gets 1.
    adjustExtensionReg(wordCount(m_currentModel.getRegisterType(), value) - 1);
    updateControls();
}

// Brings the list of extension registers to the wanted length in place. Entries are cut and added
// at the end, so those that stay are not changed; save() rebuilds them all for that reason. An
// extension register never gets extensions of its own.
void MyModBusLuaConfigDialog::adjustExtensionReg(int count)
{
    if (!m_currentModel.isValid())
        qInfo() << "Currently edited module is not valid! Keep adjustong extension regs.";
    if (m_currentModel.getRegisterType() == MyModbusRegItem::RegTypeExtension)
        return;
    // A count of 0 items arrives here as -1.
    count = qMax(0, count);
    QList<MyModBusModel> &exts = m_currentModel.getExtensionRegs();
    while (exts.size() > count)
        exts.removeLast();
    // Numbering starts at 1, as the register itself stands at 0.
    while (exts.size() < count)
        exts.append(m_currentModel.makeExtensionReg(exts.size() + 1));
}

void MyModBusLuaConfigDialog::on_addressLineEdit_textChanged(const QString &text)
{
    quint32 address = 0;
    // The prefix decides the base: "0x22" is read as 34, and "34" gives the same address.
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const bool ok = hex ? TypedNumber::readHexDigits(text.mid(2), address) : TypedNumber::readUnsigned(text, 10, address);
    // Modbus addresses have 16 bits. A larger or unreadable value marks the field, and the model
    // keeps its last good address.
    if (ok && address <= 65535) {
        setValid(ui->addressLineEdit);
        m_currentModel.setAddress(quint16(address));
        // Called for a good address alone, since checkConflicts() starts by clearing the mark on
        // this field.
        checkConflicts(ui->treeWidgetRegister->selectedItems().isEmpty() ? -1 : currentTreeRow());
    } else {
        setInvalid(ui->addressLineEdit, tr("The address has invalid format. Should in decimal basis (e.g. 34) or in "
                                           "hexadecimal basis (e.g. 0x22)!"));
    }
    updateControls();
}

void MyModBusLuaConfigDialog::on_nameLineEdit_textChanged(const QString &text)
{
    if (!m_loading)
        m_currentModel.setName(text);
    if (!text.startsWith(QLatin1String("mb_")))
        setInvalid(ui->nameLineEdit, tr("The name of the register must start with 'mb_'!"));
    else if (text == QLatin1String("mb_"))
        setInvalid(ui->nameLineEdit, tr("The name of the register must contains more characters!"));
    else
        setValid(ui->nameLineEdit);
    checkConflicts(ui->treeWidgetRegister->selectedItems().isEmpty() ? -1 : currentTreeRow());
    updateControls();
}

void MyModBusLuaConfigDialog::on_descriptionPlainTextEdit_textChanged()
{
    if (!m_loading)
        m_currentModel.setDescription(ui->descriptionPlainTextEdit->toPlainText());
    updateControls();
}

void MyModBusLuaConfigDialog::cb_rbRegAccess_toggled(bool checked)
{
    // A click toggles two buttons, the one going off and the one going on; just the latter carries
    // the new access. The property is read from sender(), so a direct call has no effect.
    if (m_loading || !checked || !sender())
        return;
    m_currentModel.setAccess(quint8(sender()->property(kRegAccess).toInt()));
    checkConflicts(currentTreeRow());
    updateControls();
}

// Looks for a stored register that clashes with the edited one, marks the field at fault and
// returns true at the first hit. The row names the register's own place in the list, so that a
// stored register does not clash with itself. During loading or with an empty list it returns
// false and leaves the marks untouched.
bool MyModBusLuaConfigDialog::checkConflicts(int row)
{
    if (m_loading || m_registers.isEmpty())
        return false;
    setValid(ui->addressLineEdit);
    setValid(ui->nameLineEdit);
    QString name = ui->nameLineEdit->text();
    int pos = 0;
    const QValidator *validator = ui->nameLineEdit->validator();
    const QValidator::State state = validator ? validator->validate(name, pos) : QValidator::Acceptable;
    const bool stored = !isNewRegister();
    for (int i = 0; i < m_registers.size(); ++i) {
        if (stored && (i == row || row == -1))
            continue;
        const MyModBusModel &other = m_registers.at(i);
        // Read-only and write-only registers may share an address, because they never serve the
        // same direction. At address 10 a read-only and a write-only holding register pass, while
        // a read-write one clashes with either.
        const bool accessOverlaps = other.getAccess() == m_currentModel.getAccess()
                                    || other.getAccess() == MyModbusLuaEnums::RegisterAccessNormal
                                    || m_currentModel.getAccess() == MyModbusLuaEnums::RegisterAccessNormal;
        if (other.getAddress() == m_currentModel.getAddress()
            && other.getRegisterType() == m_currentModel.getRegisterType() && accessOverlaps) {
            setInvalid(ui->addressLineEdit, tr("A register with the same address or the same mode is already defined!"));
            return true;
        }
        // Names must be unique across all types and accesses, unlike addresses.
        if (other.getName() == m_currentModel.getName()) {
            setInvalid(ui->nameLineEdit, tr("The name of the register is already in use!"));
            return true;
        }
        if (state != QValidator::Acceptable) {
            setInvalid(ui->nameLineEdit);
            if (!name.startsWith(QLatin1String("mb_")))
                ui->nameLineEdit->setToolTip(tr("The name of the register must start with 'mb_'!"));
            else if (name == QLatin1String("mb_"))
                ui->nameLineEdit->setToolTip(tr("The name of the register must contains more characters!"));
            return true;
        }
    }
    return false;
}

void MyModBusLuaConfigDialog::setEditorEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->cbRegType, ui->addressLineEdit, ui->nameLineEdit,
                                                       ui->cbDataFormat, ui->sbNbrItems, ui->widgetMode,
                                                       ui->descriptionPlainTextEdit})
        w->setEnabled(enabled);
}

// Counts the registers as they would be after saving: the edited model stands in for its stored
// state, and a new register is added on top. A register with 4 words counts as 1 + 3 = 4.
int MyModBusLuaConfigDialog::registerCount() const
{
    int count = 0;
    for (const MyModBusModel &reg : qAsConst(m_registers)) {
        const MyModBusModel &counted = reg == m_savedModel ? m_currentModel : reg;
        count += 1 + counted.getExtensionRegs().size();
    }
    if (isNewRegister())
        count += 1 + m_currentModel.getExtensionRegs().size();
    return count;
}

QString MyModBusLuaConfigDialog::maxRegistersText()
{
    //: %1 will be replaced by a number
    return tr("Maximum %1 registers can be created (including extension registers)!").arg(kMaxRegisters);
}

// What the editing pane shows as wrong, in the words it shows it with; empty
// when nothing is.
QString MyModBusLuaConfigDialog::editorError() const
{
    const QString mandatory = tr("The name, the type and the address are mandatory!");
    // The boxes are tested by index before the marks are read, so a missing choice is found even
    // if no handler has marked it.
    if (ui->cbRegType->currentIndex() < 0)
        return mandatory;
    if (ui->cbDataFormat->currentIndex() < 0)
        return tr("Please, select a format!");
    for (const QWidget *field : {static_cast<QWidget *>(ui->cbDataFormat), static_cast<QWidget *>(ui->addressLineEdit),
                                 static_cast<QWidget *>(ui->nameLineEdit)})
        if (isInvalid(field))
            return field->toolTip().isEmpty() ? mandatory : field->toolTip();
    // The count is taken afresh here, so the limit holds without relying on the mark.
    if (isInvalid(ui->sbNbrItems) || registerCount() > kMaxRegisters)
        return maxRegistersText();
    return QString();
}

// Derives the state of the buttons, the pane and the tree from the model and the error marks. Each
// handler that changes the pane calls it, and it may run any number of times. During loading it
// does nothing, as the pane and the model do not match yet.
void MyModBusLuaConfigDialog::updateControls()
{
    if (m_loading)
        return;
    // A write-only coil is held to a single item. Setting the value runs the count handler, which
    // comes back here; by then the value is 1 and the nesting ends.
    if (m_currentModel.getRegisterType() == MyModbusRegItem::RegTypeCoil
        && m_currentModel.getAccess() == MyModbusLuaEnums::RegisterAccessWriteOnly && ui->sbNbrItems->value() != 1)
        ui->sbNbrItems->setValue(1);

    const bool isNew = isNewRegister();
    const int count = registerCount();
    // Exactly kMaxRegisters is still allowed for the register in the pane. The mark has to be set
    // before the error test below, which reads it.
    if (count > kMaxRegisters)
        setInvalid(ui->sbNbrItems, QString());
    else
        ui->sbNbrItems->setStyleSheet(QString());

    const bool error = ui->cbDataFormat->currentIndex() < 0 || ui->cbRegType->currentIndex() < 0
                       || isInvalid(ui->addressLineEdit) || isInvalid(ui->nameLineEdit) || isInvalid(ui->sbNbrItems)
                       || isInvalid(ui->cbDataFormat);
    const bool changed = m_currentModel != m_savedModel;
    // Pending means that saving would succeed and change something. Save needs it, New and Delete
    // need it absent, and Revert is also open on an error, so that a bad edit can be dropped.
    const bool pending = !error && m_currentModel.isValid() && (changed || isNew);
    ui->pbSave->setEnabled(pending);
    ui->pbNew->setEnabled(!error && !pending);
    ui->pbRevert->setEnabled(error || pending);
    ui->pbDelete->setEnabled(!error && !pending);

    // Extension registers are made from their register and cannot be edited or deleted alone. This
    // follows the general button states in order to override them.
    if (m_currentModel.getRegisterType() == MyModbusRegItem::RegTypeExtension) {
        ui->pbDelete->setEnabled(false);
        setEditorEnabled(false);
    } else {
        setEditorEnabled(true);
        // Selecting another item would overwrite the pane, so the tree is locked while it holds
        // unsaved work.
        ui->treeWidgetRegister->setEnabled(!(isNew || changed));
    }
    // A new register adds at least one, so New closes as soon as the limit is reached, not when it
    // is passed.
    if (count >= kMaxRegisters) {
        ui->pbNew->setEnabled(false);
        ui->pbNew->setToolTip(maxRegistersText());
    } else {
        ui->pbNew->setToolTip(QString());
    }
    updateFunctionLabel();
}

// Shows the Modbus function codes that the type, access and item count lead to. A read-write
// holding register with 2 items lists 0x03 and 0x10; with 1 item the write becomes 0x06.
void MyModBusLuaConfigDialog::updateFunctionLabel()
{
    const bool readable = ui->rbRw->isChecked() || ui->rbRo->isChecked();
    const bool writable = ui->rbRw->isChecked() || ui->rbWo->isChecked();
    const bool single = ui->sbNbrItems->value() <= 1;
    QStringList lines;
    switch (shownRegisterType()) {
    case MyModbusRegItem::RegTypeHolding:
        if (readable)
            lines << QStringLiteral("0x03 : Read Holding Registers");
        if (writable)
            lines << (single ? QStringLiteral("0x06 : Write Single Register") : QStringLiteral("0x10 : Write Multiple Registers"));
        break;
    case MyModbusRegItem::RegTypeInput:
        if (readable)
            lines << QStringLiteral("0x04 : Read Input Register");
        break;
    case MyModbusRegItem::RegTypeCoil:
        if (readable)
            lines << QStringLiteral("0x01 : Read Coils");
        if (writable)
            lines << (single ? QStringLiteral("0x05 : Write Single Coil") : QStringLiteral("0x0F : Write Multiple Coils"));
        break;
    case MyModbusRegItem::RegTypeDiscreteInput:
        if (readable)
            lines << QStringLiteral("0x02 : Read Discrete Inputs");
        break;
    default:
        lines << QStringLiteral("-");
        break;
    }
    ui->lbCommandValue->setText(lines.join(QLatin1Char('\n')));
}

// Stores the edited register in m_registers. True means that nothing is left unsaved, also when
// there was no change; false leaves the pane as it is for the user to mend.
bool MyModBusLuaConfigDialog::save()
{
    if (m_currentModel == m_savedModel) {
        updateControls();
        return true;
    }
    if (isNewRegister()) {
        if (checkConflicts(m_currentIndex)) {
            warn(tr("The name and the address of a ModBus register must be unique!"));
            return false;
        }
        if (!m_currentModel.isValid()) {
            warn(tr("The name, the type and the address are mandatory!"));
            return false;
        }
    } else if (checkConflicts(m_currentIndex) || m_currentIndex < 0 || m_currentIndex >= m_registers.size()) {
        // A stored register is refused without a message: a clash is already marked on its field,
        // and an index outside the list gives no place to write to.
        return false;
    }
    // what the pane shows in error is not stored, whichever key asked for it
    if (const QString error = editorError(); !error.isEmpty()) {
        warn(error);
        return false;
    }
    // The extension registers follow their register: the script and the
    // module address them from its name, address, access and format.
    if (m_currentModel.getRegisterType() != MyModbusRegItem::RegTypeExtension) {
        // Cleared first because adjustExtensionReg() corrects just the number of entries; the old
        // ones would keep the former name, address, access and format.
        m_currentModel.getExtensionRegs().clear();
        adjustExtensionReg(wordCount(m_currentModel.getRegisterType(), m_currentModel.getNbrItems()) - 1);
    }
    if (isNewRegister())
        m_registers.append(m_currentModel);
    else
        m_registers[m_currentIndex] = m_currentModel;
    // Has to come before the tree is rebuilt, as fillRegisterTree() finds the item to return by
    // comparing with m_savedModel.
    m_savedModel = m_currentModel;
    QTreeWidgetItem *item = fillRegisterTree(m_registers);
    ui->treeWidgetRegister->setEnabled(true);
    // The selection handler reloads the pane and sets m_currentIndex, which gives an appended
    // register its row.
    ui->treeWidgetRegister->setCurrentItem(item);
    m_modified = true;
    updateControls();
    return true;
}

void MyModBusLuaConfigDialog::on_pbSave_clicked()
{
    save();
}

void MyModBusLuaConfigDialog::on_pbNew_clicked()
{
    ui->treeWidgetRegister->clearSelection();
    ui->treeWidgetRegister->setCurrentItem(nullptr);
    m_currentIndex = -1;
    m_savedModel = MyModBusModel();
    // The new register starts as a copy of the one shown, so type, access, format and count carry
    // over.
    MyModBusModel next = m_currentModel;
    if (next.getRegisterType() == MyModbusRegItem::RegTypeExtension)
        next.setRegisterType(MyModbusRegItem::RegTypeHolding);
    // Steps past the extension registers: address 100 with 3 of them leads to 104. The cast wraps,
    // so 65535 is followed by 0.
    next.setAddress(quint16(next.getAddress() + next.getExtensionRegs().size() + 1));
    loadRegister(next);
    // The copy brought the old name along, which would clash with its source. The model is set
    // directly as well, since setText() with unchanged text fires no signal.
    m_currentModel.setName(QStringLiteral("mb_"));
    ui->nameLineEdit->setText(QStringLiteral("mb_"));
    updateControls();
}

// Drops the register in the pane after a question. A new one is simply forgotten, while a stored
// one is also removed from the list; then a neighbour is selected.
void MyModBusLuaConfigDialog::on_pbDelete_clicked()
{
    int row = m_currentIndex;
    if (isNewRegister()) {
        if (m_prompts->ask(this, tr("Abort new register"), tr("Do you want to abort adding of new register ?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            != QMessageBox::Yes)
            return;
    } else {
        if (m_prompts->ask(this, tr("Delete register"), tr("Do you want to delete register ?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            != QMessageBox::Yes)
            return;
        m_registers.removeOne(m_savedModel);
        m_modified = true;
        // Reset before the rebuild, so that no tree item is matched against the removed register.
        m_savedModel = MyModBusModel();
        fillRegisterTree(m_registers);
        // After deleting the last of 3 registers, row 2 becomes 1. With an empty list it becomes
        // -1, no item is found below and the pane stays cleared.
        if (row >= m_registers.size())
            row = m_registers.size() - 1;
    }
    clearEditor();
    ui->treeWidgetRegister->setEnabled(true);
    if (QTreeWidgetItem *item = ui->treeWidgetRegister->topLevelItem(qMax(0, row)))
        ui->treeWidgetRegister->setCurrentItem(item);
    updateControls();
}

void MyModBusLuaConfigDialog::on_pbRevert_clicked()
{
    // A stored register gets its saved state back. A new one has none, so the first stored
    // register is shown instead; with an empty tree there is nothing to return to.
    if (!isNewRegister()) {
        loadRegister(m_savedModel);
    } else if (QTreeWidgetItem *first = ui->treeWidgetRegister->topLevelItem(0)) {
        ui->treeWidgetRegister->setEnabled(true);
        ui->treeWidgetRegister->setCurrentItem(first);
    }
    updateControls();
}

// Decides whether the dialog may close. An unsaved change must first pass save(); an unchanged
// stored register closes at once. A new register is left for the end, where the result depends on
// whether a register is required and on what the list already holds.
void MyModBusLuaConfigDialog::on_okButton_clicked()
{
    if (m_currentModel != m_savedModel) {
        if (checkConflicts(m_currentIndex)) {
            //: '%1' will be replaced by the text of cancel button.
            warn(tr("A register is currently being edited but it conflicts with an other register ! Please, fix issues "
                    "or click on '%1' to abort modifications.")
                     .arg(ui->cancelButton->text()));
            return;
        }
        // a register Save refused stays on screen to be mended or cancelled
        if (save())
            accept();
        return;
    }
    if (!isNewRegister()) {
        accept();
        return;
    }
    if (m_registers.size() >= kMaxRegisters) {
        accept();
        return;
    }
    if (!m_currentModel.isValid() && m_registerRequired) {
        if (m_registers.isEmpty()) {
            // The script editor needs a register here, so the dialog stays open until one is
            // defined.
            warn(tr("At least one register should be defined to be able to edit the script!"));
            return;
        }
        warn(tr("The name, the type and the address are mandatory!"));
        reject();
        return;
    }
    if (checkConflicts(-1))
        return;
    if (save())
        accept();
}

void MyModBusLuaConfigDialog::on_cancelButton_clicked()
{
    reject();
}

void MyModBusLuaConfigDialog::reject()
{
    // m_modified counts too: registers saved inside the dialog reach the caller on acceptance
    // alone and would be lost here. No is the default answer, so a stray Return keeps the work.
    if ((m_currentModel != m_savedModel || m_modified)
        && m_prompts->ask(this, tr("Question"), tr("Canceling now will ignore all changes. Cancel anyway?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    QDialog::reject();
}

void MyModBusLuaConfigDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape first takes back the edit in the pane. With nothing to revert, or no stored register
    // to go back to, it falls through to QDialog, which calls reject().
    if (event->key() == Qt::Key_Escape && ui->pbRevert->isEnabled() && !m_registers.isEmpty()) {
        on_pbRevert_clicked();
        return;
    }
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        // Enter is OK with its checks, unless a change waits to be saved
        if (ui->pbSave->isEnabled())
            on_pbSave_clicked();
        else
            on_okButton_clicked();
        // Not passed on, because QDialog would press its default button for the same key.
        return;
    }
    QDialog::keyPressEvent(event);
}
