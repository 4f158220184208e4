#ifndef OJYW01FORM_H
#define OJYW01FORM_H

#include <QDialog>
#include <QTimer>

#include "ParamObj/myparamojyw.h"

class MyDoorStationScanForm;
class MyIpStatusWidget;
class MyJyw02Module;
class MyOifManager;
class MyTreatComPc;
class NetworkFields;
class QBaseIo;
class QBaseModule;
class QStandardItemModel;

namespace Ui {
class ojyw01form;
}

// The settings of the network gateway: its name, IP settings and the
// services it offers to the smartphone application, its user accounts and
// the door stations behind it. OK checks every field before anything is
// written into the module.
class ojyw01form : public QDialog
{
    Q_OBJECT
public:
    // Service options of the gateway, one check box each.
    enum ServiceOption {
        ServiceUdp = 0x01,
        ServiceUdpUpnp = 0x02,
        ServiceWss = 0x04,
        ServiceWssUpnp = 0x08,
        ServiceConfigWss = 0x10,
        ServiceConfigWssUpnp = 0x20,
    };
    static constexpr int kRefreshMs = 10000;

    ojyw01form(QWidget *parent, QBaseModule *module, MyTreatComPc *treatComPc, MyOifManager *oifManager,
               QBaseIo *io = nullptr);
    ~ojyw01form() override;

    MyDoorStationScanForm *doorStationScanForm() const { return m_doorStationScanForm; }
    bool isRefreshRunning() const { return m_refreshStatusTimer.isActive(); }

public slots:
    void accept() override;
    void reject() override;

private slots:
    void on_tabWidget_currentChanged(int index);
    void cb_buttonBoxOkCancel_ok_clicked();

private:
    void fillServices();
    qint32 readServices() const;
    void updateVersionDependentWidgets();
    bool checkFields();
    void showIpPage(QWidget *focus);

    Ui::ojyw01form *ui;
    MyIpStatusWidget *m_ipStatusWidget = nullptr;
    MyJyw02Module *m_module;
    MyTreatComPc *m_treatComPc;
    MyOifManager *m_oifManager;
    MyParamOjyw m_param;
    QTimer m_refreshStatusTimer;
    NetworkFields *m_networkFields = nullptr;
    QStandardItemModel *m_accountModel = nullptr;
    MyDoorStationScanForm *m_doorStationScanForm = nullptr;
};

#endif // OJYW01FORM_H
