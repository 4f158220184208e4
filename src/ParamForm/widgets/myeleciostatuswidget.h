#ifndef MYELECIOSTATUSWIDGET_H
#define MYELECIOSTATUSWIDGET_H

#include "myeleciostatus.h"

#include <QWidget>

namespace Ui {
class MyElecIoStatusWidget;
}

// The live measures of one energy-meter IO. Only what the meter provides is
// shown: the flag set grows as statuses arrive and decides which rows and
// groups are visible. Values come from the dialog; the widget polls nothing.
class MyElecIoStatusWidget : public QWidget
{
    Q_OBJECT
public:
    MyElecIoStatusWidget(QWidget *parent, const MyElecIoStatus::UpdateElecTypes &flags, bool showRefresh,
                         bool showReset);
    ~MyElecIoStatusWidget() override;

    // Writes the measures the status carries and adds its flags to those shown.
    void setStatus(const MyElecIoStatus &status);
    // Replaces the shown set; the value texts stay.
    void setUpdateElecType(const MyElecIoStatus::UpdateElecTypes &flags);
    MyElecIoStatus::UpdateElecTypes getUpdateElecType() const { return m_flags; }

signals:
    void refreshRequested();
    void clearRequested();

private slots:
    void cb_pbRefresh_clicked();
    void cb_pbReset_clicked();

private:
    void updateVisibility();
    void showLabel(const char *name, bool visible);

    Ui::MyElecIoStatusWidget *ui;
    MyElecIoStatus::UpdateElecTypes m_flags;
};

#endif // MYELECIOSTATUSWIDGET_H
