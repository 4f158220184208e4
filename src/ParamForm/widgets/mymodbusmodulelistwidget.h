#ifndef MYMODBUSMODULELISTWIDGET_H
#define MYMODBUSMODULELISTWIDGET_H

#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QWidget>

#include "ModuleObj/mybasemodbusmodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "containers/mymodbusitems/mymodbuscomconfigitem.h"

class MyOifManager;
class MyTreatComPc;
class QBaseModule;
class QKeyEvent;
class QListWidgetItem;

namespace Ui {
class MyModbusModuleListWidget;
}

// The Modbus slave devices of one interface module. It edits a working set:
// devices created here stay out of the installation, devices deleted here
// stay in it, until the owner applies (its OK) or cancels (every other way
// out). Edits accepted in a device's own dialog are written at once.
class MyModbusModuleListWidget : public QWidget
{
    Q_OBJECT
public:
    MyModbusModuleListWidget(QWidget *parent, QBaseModule *ifModule, const MyModbusComConfigItem &comCfg,
                             const QList<QBaseModule *> &modules, MyTreatComPc *treatComPc);
    ~MyModbusModuleListWidget() override;

    void setComConfig(const MyModbusComConfigItem &comCfg);
    void applyModifications();
    void cancelModifications();

    bool hasDuplicate() const { return m_duplicate; }
    const QList<QBaseModule *> &addedModules() const { return m_addedModules; }
    const QList<QBaseModule *> &removedModules() const { return m_removedModules; }

    static QString getSerialText(const MyModbusSlaveSerialConfigItem &serial);

    // The device's own dialog, opened by the holder on deviceEditRequested,
    // was accepted: the list shows the device as it is now.
    void deviceEdited();

signals:
    void duplicateState(bool duplicate);
    // The installer asked to edit a device; lineDevices are the devices that
    // share the interface once this working set is applied.
    void deviceEditRequested(MyBaseModbusModule *device, const QList<QBaseModule *> &lineDevices);

private slots:
    void on_pushButtonAddModule_clicked();
    void cb_pbImportJson_clicked();
    void cb_pbEditModule_clicked();
    void cb_listWidgetModule_itemDoubleClicked(QListWidgetItem *item);
    void cb_editAction_triggered();
    void on_pbDeleteModule_clicked();
    void on_listWidgetModule_keyPressSignal(QKeyEvent *event, QListWidgetItem *item);
    void cb_deleteAction_triggered();
    void on_listWidgetModule_customContextMenuRequested(const QPoint &pos);
    void on_listWidgetModule_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void cb_pbTest_clicked();
    void cb_btnboxHelpJson_helpRequested();
    void cb_btnboxHelpModbusDev_helpRequested();

private:
    QBaseModule *addModBusModule(const QBaseModuleDefs::ModuleType &type);
    bool createModbusModuleFromJsonDev(QJsonDocument &doc, QString &issues, QBaseModule **module);
    template <typename Record, typename Device>
    QString importRefusal(const Record &record, bool (*convert)(const Record &, Device **)) const;
    void checkComCfg(QBaseModule *module);
    void deleteModule(QBaseModule *module);
    // "\nIt is used by:" and the objects keeping the device, or nothing
    QString usersOf(const QBaseModule *module) const;
    // Shows that the device stays, naming what uses it.
    void tellUsed(const QBaseModule *module);
    void editModule(QBaseModule *module);
    QString getModuleText(QBaseModule *module) const;
    void updateModuleList();
    void refreshListWidget();
    QBaseModule *moduleOfCurrentItem() const;
    int shownDeviceCount() const;

    Ui::MyModbusModuleListWidget *ui;
    MyTreatComPc *m_treatComPc = nullptr;
    MyOifManager *m_oif = nullptr;
    MyModbusComConfigItem m_comCfg;
    QBaseModule *m_ifModule = nullptr;
    QList<QBaseModule *> m_addedModules;
    QList<QBaseModule *> m_initialModules;
    QList<QBaseModule *> m_removedModules;
    QMap<quint32, QBaseModule *> m_shownModules;
    // Devices of the installation brought to a line not yet accepted, with
    // the settings they had before: Cancel gives them back.
    QHash<QBaseModule *, MyModbusComConfigItem> m_lineOverrides;
    bool m_duplicate = false;
};

#endif // MYMODBUSMODULELISTWIDGET_H
