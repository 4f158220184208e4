#ifndef MYFLASHERFIRMWARELIST_H
#define MYFLASHERFIRMWARELIST_H

#include <QTreeWidget>

class MyFlasherDiagnoTreeModel;
class MyFlasherFtpUpdater;
class MyTreatComPc;
class QBaseModule;

// The modules whose firmware can be updated, on the "Firmware" page. This
// build lists no module yet: the system counts as up to date, so "Update
// All" stays off.
class MyFlasherFirmwareList : public QTreeWidget {
    Q_OBJECT
public:
    MyFlasherFirmwareList(QWidget *parent, MyTreatComPc *engine, MyFlasherFtpUpdater *updater,
                          MyFlasherDiagnoTreeModel *model);

    void initTopItem();
    bool isSystemUpToDate() const { return m_upToDate; }

signals:
    void firmwareListRefreshed(bool systemUpToDate);
    void updateModule();
    void clearListToUpdate();
    void updateNext();
    void addToUpdateList(QBaseModule *module);

public slots:
    void cb_refreshFirmwareList();
    void cb_MyFlasherFtpUpdater_updateModuleStatus(quint32 serial, QString status, QString toolTip);
    void cb_MyFlasherFtpUpdater_updateModuleVersion(quint32 serial, QString version, QString toolTip);

private:
    MyTreatComPc *m_engine;
    MyFlasherFtpUpdater *m_updater;
    MyFlasherDiagnoTreeModel *m_model;
    bool m_upToDate = true;
};

#endif // MYFLASHERFIRMWARELIST_H
