#include "myflasherfirmwarelist.h"

#include <QHeaderView>

MyFlasherFirmwareList::MyFlasherFirmwareList(QWidget *parent, MyTreatComPc *engine, MyFlasherFtpUpdater *updater,
                                             MyFlasherDiagnoTreeModel *model)
    : QTreeWidget(parent)
    , m_engine(engine)
    , m_updater(updater)
    , m_model(model)
{
    setColumnCount(1);
    header()->hide();
}

void MyFlasherFirmwareList::initTopItem() { clear(); }

void MyFlasherFirmwareList::cb_refreshFirmwareList() { emit firmwareListRefreshed(m_upToDate); }

void MyFlasherFirmwareList::cb_MyFlasherFtpUpdater_updateModuleStatus(quint32 serial, QString status, QString toolTip)
{
    Q_UNUSED(serial)
    Q_UNUSED(status)
    Q_UNUSED(toolTip)
}

void MyFlasherFirmwareList::cb_MyFlasherFtpUpdater_updateModuleVersion(quint32 serial, QString version,
                                                                       QString toolTip)
{
    Q_UNUSED(serial)
    Q_UNUSED(version)
    Q_UNUSED(toolTip)
}
