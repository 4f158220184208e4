#ifndef MYDOORSTATIONSCANFORM_H
#define MYDOORSTATIONSCANFORM_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QSharedPointer>

#include "mydoorstationscanner.h"

class MyDoorStationItem;
class MyDoorStationModule;
class MyDoorStationPrompts;
class MyOifManager;
class MyTreatComPc;
class QBaseModule;

namespace Ui {
class MyDoorStationScanForm;
}

// The door stations of one network gateway: its door-station modules, the
// stations a scan finds, adding one after the gateway took its login,
// editing and removing modules. Additions and removals reach the
// installation together on accept; reject drops the new modules. Embedded
// with window flags 0 it is a panel of the gateway's dialog, which calls
// accept() and reject().
class MyDoorStationScanForm : public QDialog
{
    Q_OBJECT
public:
    MyDoorStationScanForm(QWidget *parent, MyOifManager *oifManager, MyTreatComPc *treatCom,
                          QBaseModule *gatewayModule, Qt::WindowFlags flags = Qt::WindowFlags(),
                          MyDoorStationPrompts *prompts = nullptr);
    ~MyDoorStationScanForm() override;

    MyDoorstationScanner *scanner() { return &m_scanner; }

public slots:
    void accept() override;
    void reject() override;

signals:
    void startDoorStationScan();
    void sendLogins(QList<QSharedPointer<MyDoorStationItem>> doorStationList);

private slots:
    void cb_myDoorStationScanner_scanDoorStationStarted();
    void cb_myDoorStationScanner_scanDoorStationEnded();
    void cb_myDoorStationScanner_scanDoorStationError(QString error);
    void cb_myDoorStationScanner_scanDoorStationFound(QSharedPointer<MyDoorStationItem> item);
    void cb_myDoorStationScanner_scanDoorStationInfo(QList<QSharedPointer<MyDoorStationItem>> items);
    void cb_myDoorStationScanner_pbSendLoginStart();
    void cb_myDoorStationScanner_pbSendLoginEnd();
    void cb_myDoorStationScanner_timeout();
    void cb_myDoorStationScanItemForm_addItem(QSharedPointer<MyDoorStationItem> item);
    void cb_myDoorStationManagerItemForm_editItem(MyDoorStationModule *module);
    void cb_myDoorStationManagerItemForm_removeItem(MyDoorStationModule *module);
    void cb_myDoorStationManagerItemForm_macChanged(MyDoorStationModule *module, const QString &oldMac);
    void on_pushButtonScan_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_buttonBoxHelp_helpRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    using ModuleMap = QMap<QString, MyDoorStationModule *>;

    void showDoorStationRow(const QSharedPointer<MyDoorStationItem> &item);
    void removeRow(const QString &mac);
    MyDoorStationModule *createModule(const QSharedPointer<MyDoorStationItem> &item);
    int editModule(MyDoorStationModule *module);
    void setControlsLocked(bool locked);
    void setProgressBusy(bool busy);
    void showErrorMessage(const QString &text);
    bool isModuleMac(const QString &mac) const;

    Ui::MyDoorStationScanForm *ui;
    MyOifManager *m_oifManager;
    MyTreatComPc *m_treatCom;
    QBaseModule *m_gatewayModule;
    MyDoorStationPrompts *m_prompts;
    MyDoorstationScanner m_scanner;
    // Keyed by the station's MAC as it stores it; maps, so that accept adds
    // and removes in a fixed order.
    QMap<QString, QSharedPointer<MyDoorStationItem>> m_foundItems;
    QMap<QString, QWidget *> m_itemWidgets;
    ModuleMap m_installedModules;
    ModuleMap m_newModules;
    ModuleMap m_removedModules;
    QSharedPointer<MyDoorStationItem> m_currentItem;
};

#endif // MYDOORSTATIONSCANFORM_H
