#ifndef ETHFORM_H
#define ETHFORM_H

#include <QDialog>

#include "ParamObj/myparameth.h"
#include "Widgets/untouched.h"
#include "mytreatcompc.h"

class EthStatusTask;
class MyEthModule;
class MyParamGlobal;

namespace Ui {
class ethform;
}

// The Ethernet modules OQOL02 and OQOL03: name, listening port, IP address
// or DHCP, session options and session password, edited on a copy of the
// module's parameters and written on Ok; it asks the module for its MAC
// address and password when it opens.
class ethform : public QDialog
{
    Q_OBJECT
public:
    ethform(QWidget *parent, MyEthModule *module, MyTreatComPc *treatComPc, MyParamGlobal &global);
    ~ethform() override;

    static constexpr quint16 kDefaultPort = 17481;

private slots:
    void on_lineEditIP_textChanged(const QString &text);
    void on_lineEditIP_editingFinished();
    void on_lineEditPort_editingFinished();
    void on_checkBoxUseDHPC_toggled(bool checked);
    void on_groupBoxSession_toggled(bool checked);
    void on_checkBoxExclusiveSession_toggled(bool checked);
    void on_spinBoxSession_valueChanged(int value);
    void on_groupBoxAdvanced_toggled(bool checked);
    void on_lineEditPassword_textChanged(const QString &text);
    void on_lineEditGateway_textChanged(const QString &text);
    void cb_buttonBoxOkCancel_ok_clicked();

private:
    // The module's own service entry of the copy, made when it has none.
    MyEthServiceItem ownService(const QHostAddress &address) const;
    // What filling the form changed in the copy, which OK writes, against
    // the module's `stored` parameters: said above the buttons as it opens.
    QStringList openingNotes(const MyParamEth &stored) const;
    void setOption(qint32 option, bool on);
    bool passwordInvalid() const;
    void keepRefusedPassword(const QString &password);
    void startStatusTask();

    Ui::ethform *ui;
    MyEthModule *m_module = nullptr;
    MyTreatComPc *m_treatComPc = nullptr;
    MyParamEth m_param;
    Untouched::Texts m_keptTexts; // a stored password the box refuses
    EthStatusTask *m_statusTask = nullptr;
    bool m_statusAsked = false; // the module was asked over a connected link
    QString m_unread;           // what a row shows until its answer comes
};

#endif // ETHFORM_H
