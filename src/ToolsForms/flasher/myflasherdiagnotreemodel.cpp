#include "myflasherdiagnotreemodel.h"

#include <algorithm>

#include "IoObj/myxwio.h"
#include "ModuleObj/mybaseipmodule.h"
#include "filereader/mymoduleorder.h"
#include "myvirtualoxwiomodule.h"

MyFlasherDiagnoTreeModel::MyFlasherDiagnoTreeModel(bool connected, bool modified,
                                                   const QHash<quint32, QBaseModule *> &modules,
                                                   const QList<QBaseModule *> &order)
    : m_connected(connected)
    , m_modified(modified)
    , m_moduleHash(modules)
{
    m_order = order;
    if (m_order.isEmpty())
        m_order = sortModulesByType(modules);
    QList<MyXwIo *> outputs;
    for (QBaseModule *module : qAsConst(m_order)) {
        if (!module || !m_moduleHash.contains(module->getSerial()))
            continue;
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (io && io->getTypeIo() == QBaseIoDefs::TypeXwIo)
                if (auto *xw = dynamic_cast<MyXwIo *>(io))
                    outputs << xw;
        }
    }
    for (MyXwIo *io : qAsConst(outputs)) {
        auto *module = QBaseModule::make<MyVirtualOxwioModule>(io);
        m_virtualModules << module;
        m_moduleHash.insert(module->getSerial(), module);
    }
    for (QBaseModule *module : qAsConst(m_moduleHash)) {
        if (auto *ip = dynamic_cast<MyBaseIpModule *>(module))
            connect(ip, &MyBaseIpModule::newUpdateStatus, this, &MyFlasherDiagnoTreeModel::cb_ipModule_newUpdateStatus);
    }
}

MyFlasherDiagnoTreeModel::~MyFlasherDiagnoTreeModel() { QBaseModule::discardAll(m_virtualModules); }

// Installation order first, then the light-bus devices by serial: a hash
// order would change the scan from one run to the next.
QList<QBaseModule *> MyFlasherDiagnoTreeModel::getModuleList() const
{
    QList<QBaseModule *> list;
    for (QBaseModule *module : m_order) {
        if (module && m_moduleHash.value(module->getSerial()) == module && !list.contains(module))
            list << module;
    }
    QList<QBaseModule *> virtuals;
    for (QBaseModule *module : m_virtualModules) {
        if (m_moduleHash.value(module->getSerial()) == module)
            virtuals << module;
    }
    std::stable_sort(virtuals.begin(), virtuals.end(),
                     [](QBaseModule *a, QBaseModule *b) { return a->getSerial() < b->getSerial(); });
    return list + virtuals;
}

QList<QBaseModule *> MyFlasherDiagnoTreeModel::getSortedModules() const { return sortModulesByType(m_moduleHash); }

void MyFlasherDiagnoTreeModel::cb_ipModule_newUpdateStatus(QString str)
{
    if (auto *ip = qobject_cast<MyBaseIpModule *>(sender()))
        emit updateStatusDisplay(ip, str);
}

void MyFlasherDiagnoTreeModel::cb_treatComPc_connectStateChanged(bool connected, const MyOvFtdi::SessionState &state,
                                                                 const QString &message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    m_connected = connected;
}
