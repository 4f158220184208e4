/*
 * Connects the Modbus dialogs with the script tools by registering two callbacks. An editor
 * request has its registers converted to models, is edited in a modal dialog, and gets the results
 * converted back only after an accepted change. The live test just runs its dialog.
 */
#include "mymodbusluaopeners.h"

#include "mymodbusluaeditordialog.h"
#include "mymodbustestdialog.h"

namespace MyModbusLuaOpeners {

namespace {
// Extension registers are converted by the same function, so nested ones are carried along in
// their order.
MyModBusModel toModel(const MyModbusLuaEditRegister &r)
{
    MyModBusModel m;
    m.setAddress(r.address);
    m.setName(r.name);
    m.setRegisterType(r.registerType);
    m.setAccess(r.access);
    m.setDataFormat(r.dataFormat);
    m.setDescription(r.description);
    m.setNbrItems(r.itemCount);
    for (const MyModbusLuaEditRegister &ext : r.extensions)
        m.addExtensionReg(toModel(ext));
    return m;
}

// The mirror of toModel(). A field must be copied in both, or an accepted edit loses it, since
// runLuaEditor() replaces the whole register list.
MyModbusLuaEditRegister fromModel(const MyModBusModel &m)
{
    MyModbusLuaEditRegister r;
    r.address = m.getAddress();
    r.name = m.getName();
    r.registerType = m.getRegisterType();
    r.access = m.getAccess();
    r.dataFormat = m.getDataFormat();
    r.description = m.getDescription();
    r.itemCount = m.getNbrItems();
    for (const MyModBusModel &ext : m.getExtensionRegs())
        r.extensions.append(fromModel(ext));
    return r;
}
} // namespace

QList<MyModBusModel> toModels(const QList<MyModbusLuaEditRegister> &registers)
{
    QList<MyModBusModel> models;
    for (const MyModbusLuaEditRegister &r : registers)
        models.append(toModel(r));
    return models;
}

QList<MyModbusLuaEditRegister> fromModels(const QList<MyModBusModel> &models)
{
    QList<MyModbusLuaEditRegister> registers;
    for (const MyModBusModel &m : models)
        registers.append(fromModel(m));
    return registers;
}

bool runLuaEditor(QWidget *parent, MyModbusLuaEditRequest &request)
{
    // the flags are the editor's to read, never written back
    bool inputMandatory = request.inputMandatory;
    bool outputMandatory = request.outputMandatory;
    // The dialog gets pointers to the constants and to the two local flags, so these must live as
    // long as it does.
    MyModBusLuaEditorDialog dialog(parent, request.registerName, request.registerDescription, request.valueCount,
                                   &request.constants, toModels(request.registers), request.scriptIn,
                                   request.scriptOut, request.description, request.outputDescription,
                                   &inputMandatory, &outputMandatory);
    dialog.setConstantsText(request.constantsText);
    dialog.setModal(true);
    // exec() blocks until the dialog closes. On cancel, or on accept without a change, none of the
    // assignments below happen.
    if (dialog.exec() != QDialog::Accepted || !dialog.isModified())
        return false;
    request.modified = true;
    request.scriptIn = dialog.getScriptIn();
    request.scriptOut = dialog.getScriptOut();
    request.description = dialog.getInputHelp();
    request.outputDescription = dialog.getOutputHelp();
    request.registers = fromModels(dialog.getModbusRegisters());
    return true;
}

// Until this has run, neither callback is registered from here.
void install()
{
    MyModbusOpeners::setLuaEditor(&runLuaEditor);
    MyModbusOpeners::setLiveTest([](QWidget *parent, MyTreatComPc *engine, QBaseModule *module,
                                    const MyModbusComConfigItem &settings, quint16 slaveId) {
        MyModbusTestDialog dialog(parent, engine, module, settings, slaveId);
        dialog.exec();
    });
}

} // namespace MyModbusLuaOpeners
