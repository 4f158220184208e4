#ifndef OZOBU01FORM_H
#define OZOBU01FORM_H

#include <QDialog>
#include <QSharedPointer>

class MyElecIoStatusWidget;
class MyOifManager;
class MyStatusData;
class MyTreatComPc;
class MyZobu01Module;
class QBaseIo;
class QElecIo;

namespace Ui {
class ozobu01form;
}

// The energy meter: names of the module and its meter IO, and the live
// measures, refreshed whenever the bus reports a status of this module.
class ozobu01form : public QDialog
{
    Q_OBJECT
public:
    ozobu01form(QWidget *parent, QBaseIo *io, MyTreatComPc *com);
    ~ozobu01form() override;

    MyElecIoStatusWidget *statusWidget() const { return m_statusWidget; }

private slots:
    void on_buttonBox_accepted();
    void cb_oif_moduleStatusChanged(QSharedPointer<MyStatusData> status);

private:
    bool setUp(QBaseIo *io);
    void refuse(const QString &text);

    Ui::ozobu01form *ui;
    MyElecIoStatusWidget *m_statusWidget = nullptr;
    MyOifManager *m_oif = nullptr;
    MyZobu01Module *m_module = nullptr;
    QElecIo *m_elecIo = nullptr;
    MyTreatComPc *m_com = nullptr;
};

#endif // OZOBU01FORM_H
