#ifndef MYMODBUSLUAOPENERS_H
#define MYMODBUSLUAOPENERS_H

#include <QList>

#include "mymodbusmodel.h"
#include "widgets/mymodbusopeners.h"

// Hands the Modbus dialogs the script tools: the Lua script editor of a Lua
// item and the live test of a device. The window installs them once.
namespace MyModbusLuaOpeners {

void install();

// The editor run on one request; true when accepted, the request then
// carries the results.
bool runLuaEditor(QWidget *parent, MyModbusLuaEditRequest &request);

QList<MyModBusModel> toModels(const QList<MyModbusLuaEditRegister> &registers);
QList<MyModbusLuaEditRegister> fromModels(const QList<MyModBusModel> &models);

} // namespace MyModbusLuaOpeners

#endif // MYMODBUSLUAOPENERS_H
