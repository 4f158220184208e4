#ifndef MYMODBUSMODULEFORM_H
#define MYMODBUSMODULEFORM_H

#include <QDialog>
#include <QHash>
#include <QList>

#include "IoObj/qbaseiodefs.h"

class MyBaseModbusComWidget;
class MyBaseModbusModule;
class MyGenIoListWidget;
class MyOifManager;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;

namespace Ui {
class MyModbusModuleForm;
}

// One Modbus slave device: name, how it is reached and its slave address,
// its IOs one tab per IO type, and their voice-assistant settings. Nothing
// reaches the device before OK has passed all its checks.
class MyModbusModuleForm : public QDialog
{
    Q_OBJECT
public:
    MyModbusModuleForm(QWidget *parent, MyBaseModbusModule *module, MyOifManager *oif, QBaseIo *selectedIo);
    ~MyModbusModuleForm() override;

    MyBaseModbusComWidget *comWidget() const { return m_comWidget; }
    MyGenIoListWidget *ioListWidget(QBaseIoDefs::TypeIo type) const { return m_ioListWidgets.value(type); }
    // The devices that share the interface once the opener's pending
    // changes are applied (devices added, not those deleted): the register
    // budget counts them instead of the interface's present children.
    void setLineDevices(const QList<QBaseModule *> &devices);

    // Opens the dialog on a device of an interface's list, the list's
    // working set as its line devices; true when the installer accepted it.
    static bool editDevice(QWidget *parent, MyBaseModbusModule *device, MyOifManager *oif,
                           const QList<QBaseModule *> &lineDevices);

public slots:
    void accept() override;
    void reject() override;

private slots:
    void cb_genIoListWidget_requestCreateIoInvoke(QBaseIoDefs::TypeIo ioType);
    void cb_buttonBox_helpRequested();

private:
    void buildIoTabs(QBaseIo *selectedIo);
    void fillFromModule();
    void syncMbParamToBasisIo();
    void refuse(const QString &text);
    quint8 freeIoIndex() const;
    int registersAfterChanges() const;

    Ui::MyModbusModuleForm *ui;
    MyVoiceAssistantIoConfigForm *m_voiceAssistantForm = nullptr;
    MyBaseModbusComWidget *m_comWidget = nullptr;
    MyBaseModbusModule *m_module = nullptr;
    MyOifManager *m_oif = nullptr;
    QHash<QBaseIoDefs::TypeIo, MyGenIoListWidget *> m_ioListWidgets;
    QHash<QBaseIoDefs::TypeIo, QList<QBaseIo *> *> m_emptyIoLists;
    int m_maxRegisters = -1;
    QList<QBaseModule *> m_lineDevices;
    bool m_hasLineDevices = false;
};

#endif // MYMODBUSMODULEFORM_H
