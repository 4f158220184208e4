/*
 * Connects the script buttons of a Modbus-driven IO with an editor for the Lua item behind each
 * button. m_luaItems and m_luaButtons share their Kind keys, and a clicked button gives its kind
 * through a property. openEditor copies the item into a request, lets the editor change that
 * request, and writes it back when the edit is confirmed and modified something. checkLuaItems
 * then redraws the warning icons and emits ioHasIssues, and hasIssues later reads its answer from
 * those icons.
 */
#include "mybasemodbusiowidget.h"

#include <QDebug>
#include <QPushButton>

#include "mymodbusopeners.h"
#include "paramformprompts.h"
#include "utils.h"

namespace {

// Used when reading and when writing a register, so both directions agree: 1 and 2 pass, anything
// else, such as 3, becomes 0.
quint8 accessBothWays(quint8 access)
{
    return (access == 1 || access == 2) ? access : 0;
}

// Formats 0 to 5 pass and a higher one falls back to 1, so 6 is shown and stored as 1.
quint8 formatBothWays(quint8 format)
{
    return format <= 5 ? format : 1;
}

// Leaves record.extensions empty; toEditorRegisters attaches those, since a single register does
// not know what follows it.
MyModbusLuaEditRegister toRecord(const MyModbusRegItem &reg)
{
    MyModbusLuaEditRegister record;
    record.name = reg.getRegisterName();
    record.address = reg.getAddress();
    record.description = reg.getUserDescription();
    record.registerType = int(reg.getRegisterType());
    record.access = accessBothWays(quint8(reg.getRegisterAccess()));
    record.dataFormat = formatBothWays(quint8(reg.getDataFormat()));
    record.itemCount = reg.getNbrItem();
    return record;
}

MyModbusRegItem toRegister(const MyModbusLuaEditRegister &record)
{
    MyModbusRegItem reg;
    reg.setRegisterName(record.name);
    reg.setAddress(record.address);
    reg.setUserDescription(record.description);
    // the type first: some types impose read-only, the record's access holds
    reg.setRegisterType(static_cast<MyModbusRegItem::EnumModbusRegType>(record.registerType));
    reg.setRegisterAccess(static_cast<MyModbusRegItem::RegisterAccess>(accessBothWays(record.access)));
    // the format before the count, which the format then limits
    reg.setDataFormat(static_cast<MyModbusRegItem::DataFormat>(formatBothWays(record.dataFormat)));
    reg.setNbrItem(quint16(record.itemCount));
    return reg;
}

bool isExtension(const MyModbusRegItem &reg)
{
    return int(reg.getRegisterType()) == 255;
}

} // namespace

MyBaseModbusIoWidget::MyBaseModbusIoWidget(QWidget *parent) : MyBaseIoWidget(parent) {}

// The icon is the stored state: a non-null one means an issue. The answer is therefore as fresh as
// the last checkLuaItems run, and an icon set on these buttons for another purpose would count as
// an issue.
bool MyBaseModbusIoWidget::hasIssues() const
{
    for (const QPushButton *button : m_luaButtons)
        if (!button->icon().isNull())
            return true;
    return false;
}

// Disabled buttons are left out of the check and lose their icon. At least one button must be
// enabled and all enabled ones need a valid item: one invalid script among three reports an issue,
// and so does a widget whose buttons are all disabled.
void MyBaseModbusIoWidget::checkLuaItems()
{
    if (m_luaButtons.isEmpty()) {
        emit ioHasIssues(true);
        return;
    }
    bool enabledSeen = false;
    bool invalidSeen = false;
    for (auto it = m_luaButtons.cbegin(); it != m_luaButtons.cend(); ++it) {
        QPushButton *button = it.value();
        if (!button->isEnabled()) {
            button->setIcon(QIcon());
            continue;
        }
        enabledSeen = true;
        // value() returns a default-constructed item for a kind that has none and does not add it
        // to the hash.
        if (!m_luaItems.value(it.key()).isValid()) {
            // The bundled icon covers systems whose theme has no dialog-warning; hasIssues depends
            // on the icon not being null.
            button->setIcon(QIcon::fromTheme(QStringLiteral("dialog-warning"), QIcon(QStringLiteral(":/PrgIcons/Warning"))));
            invalidSeen = true;
        } else {
            button->setIcon(QIcon());
        }
    }
    emit ioHasIssues(!enabledSeen || invalidSeen);
}

// One slot serves all script buttons, so sender() tells which was clicked. It is null when the
// slot is called directly, and that case ends in the first error branch.
void MyBaseModbusIoWidget::cb_pushButtonLua_clicked(bool)
{
    QObject *button = sender();
    const QVariant property = button ? button->property("LuaRegType") : QVariant();
    if (!property.isValid()) {
        qCritical() << "No LuaRegType property for pushbutton" << (button ? button->objectName() : QString());
        return;
    }
    // The property has to hold a plain int. A QVariant holding the enum type itself has another
    // userType and is refused.
    if (property.userType() != QMetaType::Int) {
        qCritical() << "LuaRegType property is not a MyOvEnum::EnumThirdPartySensorRegisterType for"
                    << button->objectName() << property.typeName();
        return;
    }
    const Kind kind = static_cast<Kind>(property.toInt());
    // Tested before the lookup because operator[] would insert an empty item for an unknown kind.
    if (!m_luaItems.contains(kind)) {
        qCritical() << "Unable to edit" << int(kind);
        return;
    }
    // The editor works on the entry inside the hash, so that entry must stay in place while the
    // editor is open.
    openEditor(m_luaItems[kind]);
}

// Turns the flat list into records with nested extensions: A, extension, extension, B becomes A
// with two extensions, then B. An extension in first place has no owner and is dropped with a
// warning.
QList<MyModbusLuaEditRegister> MyBaseModbusIoWidget::toEditorRegisters(const QList<MyModbusRegItem> &registers)
{
    // every record is shown, whatever its name: an extension goes with the
    // register before it
    QList<MyModbusLuaEditRegister> records;
    for (const MyModbusRegItem &reg : registers) {
        if (!isExtension(reg))
            records.append(toRecord(reg));
        else if (!records.isEmpty())
            records.last().extensions.append(toRecord(reg));
        else
            qWarning() << "Error. Extension register is the first of the list !";
    }
    return records;
}

// Reverses toEditorRegisters: the extensions follow directly after their record, the order by
// which the next opening finds their owner again.
QList<MyModbusRegItem> MyBaseModbusIoWidget::fromEditorRegisters(const QList<MyModbusLuaEditRegister> &records)
{
    QList<MyModbusRegItem> registers;
    for (const MyModbusLuaEditRegister &record : records) {
        registers.append(toRegister(record));
        for (const MyModbusLuaEditRegister &extension : record.extensions)
            registers.append(toRegister(extension));
    }
    return registers;
}

void MyBaseModbusIoWidget::openEditor(MyLuaModbusItem &item)
{
    MyModbusLuaEditRequest request;
    const MyModbusOvItem &ovItem = item.getModbusOvItem();
    request.registerName = item.getRegisterName();
    request.registerDescription = MyLuaModbusItem::getRegisterDescription(item.getOvRegister());
    request.valueCount = MyLuaModbusItem::getReturnValueCount(item.getOvRegister());
    request.constants = item.getOvLuaConstants();
    request.constantsText = Utils::getLuaConstantLines(item.getOvLuaConstants());
    request.registers = toEditorRegisters(ovItem.getModbusRegs());
    request.scriptIn = item.getScriptIn();
    request.scriptOut = item.getScriptOut();
    request.description = ovItem.getDescription();
    request.outputDescription = ovItem.getOutDescription();
    request.inputMandatory = item.isLuaInMandat();
    request.outputMandatory = item.isLuaOutMandat();
    // Cancelling, or confirming without a change, leaves the item as it was.
    if (MyModbusOpeners::openLuaEditor(this, request) && request.modified) {
        qInfo() << "Modif content";
        item.setScriptIn(request.scriptIn);
        item.setScriptOut(request.scriptOut);
        // A help text the installer rewrote is theirs: a newer program's
        // wording of the kind's own text no longer replaces it at opening.
        if (request.description != ovItem.getDescription()) {
            // Text equal to the kind's own description is stored as an ordinary description, which
            // gives up the installer's claim on it; other text is marked as the installer's.
            if (request.description == request.registerDescription)
                item.getModbusOvItem().setDescription(request.description);
            else
                item.getModbusOvItem().setInstallerDescription(request.description);
        }
        item.getModbusOvItem().setOutDescription(request.outputDescription);
        item.getModbusOvItem().setModbusRegs(fromEditorRegisters(request.registers));
    }
    // Runs after a cancelled edit too, so icons and signal match the items in either case.
    checkLuaItems();
}
