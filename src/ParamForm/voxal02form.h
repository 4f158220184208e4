#ifndef VOXAL02FORM_H
#define VOXAL02FORM_H

#include <QDialog>

#include "containers/mymodbusitems/mymodbuscomconfigitem.h"

class MyModbusModuleListWidget;
class MyOifManager;
class MyTreatComPc;
class MyVoxAl02Module;

namespace Ui {
class VoxAl02Form;
}

// The serial Modbus interface module: its name, the settings of its line,
// slow update, and the slave devices on the line, whose changes are applied
// or dropped together with the dialog's own.
class VoxAl02Form : public QDialog
{
    Q_OBJECT
public:
    VoxAl02Form(QWidget *parent, MyTreatComPc *treatComPc, MyVoxAl02Module *module);
    ~VoxAl02Form() override;

    MyModbusModuleListWidget *moduleList() const { return m_mbModListWidget; }

public slots:
    void reject() override;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();
    void cb_mbModListWidget_duplicateState(bool duplicate);
    void cb_comboBoxBaudeRate_currentIndexChanged(int index);
    void cb_comboBoxParity_currentIndexChanged(int index);
    void cb_comboBoxStop_currentIndexChanged(int index);

private:
    void fillParityCombo();
    void fillStopBitsCombo();
    void lineSettingsChanged();
    MyModbusSlaveSerialConfigItem getSerialConfigFromUi() const;

    Ui::VoxAl02Form *ui;
    MyVoxAl02Module *m_module = nullptr;
    MyTreatComPc *m_treatComPc = nullptr;
    MyOifManager *m_oif = nullptr;
    MyModbusModuleListWidget *m_mbModListWidget = nullptr;
    MyModbusComConfigItem m_comCfg;
};

#endif // VOXAL02FORM_H
