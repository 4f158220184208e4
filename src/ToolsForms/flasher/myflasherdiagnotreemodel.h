#ifndef MYFLASHERDIAGNOTREEMODEL_H
#define MYFLASHERDIAGNOTREEMODEL_H

#include <QHash>
#include <QList>
#include <QObject>

#include "myovftdi.h"

class MyBaseIpModule;
class QBaseModule;

// The updater's own set of modules, fixed when the updater opens: the
// installation's modules plus one stand-in for each light-bus output device.
// Relays the update-status texts of the IP modules to the tree.
class MyFlasherDiagnoTreeModel : public QObject {
    Q_OBJECT
public:
    // `order` is the installation's module list: the scan walks the modules
    // in that order, the light-bus devices after them by serial.
    MyFlasherDiagnoTreeModel(bool connected, bool modified, const QHash<quint32, QBaseModule *> &modules,
                             const QList<QBaseModule *> &order = {});
    ~MyFlasherDiagnoTreeModel() override;

    QHash<quint32, QBaseModule *> getModuleHash() const { return m_moduleHash; }
    QList<QBaseModule *> getModuleList() const;
    QList<QBaseModule *> getSortedModules() const;
    const QList<QBaseModule *> &getVirtualModules() const { return m_virtualModules; }
    bool isConnected() const { return m_connected; }
    bool wasModified() const { return m_modified; }

signals:
    void updateStatusDisplay(MyBaseIpModule *ipModule, QString str);

public slots:
    void cb_ipModule_newUpdateStatus(QString str);
    void cb_treatComPc_connectStateChanged(bool connected, const MyOvFtdi::SessionState &state,
                                           const QString &message);

private:
    bool m_connected;
    bool m_modified;
    QList<QBaseModule *> m_virtualModules;
    QHash<quint32, QBaseModule *> m_moduleHash;
    QList<QBaseModule *> m_order;
};

#endif // MYFLASHERDIAGNOTREEMODEL_H
