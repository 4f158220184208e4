// The "Test mode" entry of a Modbus interface module's tree menu.
#include "mainwindow.h"

#include <QAction>

#include "ModuleObj/myvoxal02module.h"
#include "globalclass/qnodedata.h"
#include "mainwindow_objecteditors.h"
#include "mymodbustestdialog.h"

void MainWindow::cb_displayModbusTestModeDialog()
{
    auto *action = qobject_cast<QAction *>(sender());
    QNodeData *node = action ? action->data().value<QNodeData *>() : nullptr;
    QBaseModule *module = nullptr;
    if (!node || !node->getData(&module) || !m_com)
        return;
    auto *interfaceModule = dynamic_cast<MyVoxAl02Module *>(module);
    if (!interfaceModule)
        return;
    // the interface's own line, tested at slave id 0
    MyModbusComConfigItem config;
    config.setSerialConfig(interfaceModule->getParam().getSerialConfig());
    MyModbusTestDialog dialog(this, m_com, interfaceModule, config, 0, m_dialogs);
    ObjectEditors::run(this, &dialog);
}
