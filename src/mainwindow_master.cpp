// The master side of the main window: port list and searches, connection,
// PC-active mode, application transfers, erase and restart.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>

#include "mytreatcompc.h"

void MainWindow::createPortSearcher()
{
}

QList<MyOvComDevice> MainWindow::th_searchPort(MyTreatComPc *myCom, MyOvFtdi::SearchFlags flags)
{
    Q_UNUSED(myCom)
    Q_UNUSED(flags)
    return {};
}

void MainWindow::toggleConnectPort(bool connect)
{
    Q_UNUSED(connect)
}

void MainWindow::updateComboPort()
{
}

void MainWindow::applyPcActiveTreeMode()
{
}

void MainWindow::setStatusRefreshConnected(bool connected)
{
    Q_UNUSED(connected)
}

void MainWindow::on_actionRead_Application_triggered() {}
void MainWindow::on_actionTransfer_Application_triggered() {}
void MainWindow::on_actionErase_Application_triggered() {}
void MainWindow::on_actionPC_Active_toggled(bool checked) { Q_UNUSED(checked) }
void MainWindow::on_actionOrvanta_Scan_triggered() {}
void MainWindow::on_actionSysStatus_triggered() {}
void MainWindow::on_actionRestartModule_triggered() {}
void MainWindow::on_actionSearch_for_Ethernet_modules_toggled(bool checked) { Q_UNUSED(checked) }
void MainWindow::on_actionScanWithNetworkSearcher_triggered() {}
void MainWindow::on_actionHow_to_connect_triggered() {}
void MainWindow::on_actionHow_to_use_PC_active_triggered() {}
void MainWindow::cb_tbConnect_clicked(bool checked) { Q_UNUSED(checked) }
void MainWindow::cb_tbConnect_toggled(bool checked) { Q_UNUSED(checked) }
void MainWindow::cb_tbPortList_indexChanged(QString str) { Q_UNUSED(str) }
void MainWindow::cb_tbRefreshPort_clicked() {}
void MainWindow::cb_thSearchPort_finished() {}
void MainWindow::cb_portSearcher_scannedPorts(QList<MyOvComDevice> ports) { Q_UNUSED(ports) }
void MainWindow::cb_portSearcher_presentPorts(QList<MyOvComDevice> ports) { Q_UNUSED(ports) }
void MainWindow::cb_portSearcher_newPorts(QList<MyOvComDevice> ports) { Q_UNUSED(ports) }
void MainWindow::cb_portSearcher_awayPorts(QList<MyOvComDevice> ports) { Q_UNUSED(ports) }
void MainWindow::cb_connectStatusChanged(bool connected, MyOvFtdi::SessionState state, QString message)
{
    Q_UNUSED(connected)
    Q_UNUSED(state)
    Q_UNUSED(message)
}
void MainWindow::cb_com_TreatFrame(MyFrameDec myFrame) { Q_UNUSED(myFrame) }
void MainWindow::cb_EraseApplication(MyFrameDec myFrame) { Q_UNUSED(myFrame) }
void MainWindow::cb_longPushCounter_timeout() {}
void MainWindow::cb_refreshNode(QSharedPointer<MyStatusData> newStatus, bool ignoreFollow)
{
    Q_UNUSED(newStatus)
    Q_UNUSED(ignoreFollow)
}
