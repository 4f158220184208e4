#ifndef MYPERIODICRESETWIDGET_H
#define MYPERIODICRESETWIDGET_H

#include <QGroupBox>
#include <QTime>

#include "ParamObj/myparamperiodicreset.h"

namespace Ui {
class MyPeriodicResetWidget;
}

// Edits a copy of a periodic reset task: on or off, how often, at what time.
class MyPeriodicResetWidget : public QGroupBox {
    Q_OBJECT
public:
    MyPeriodicResetWidget(QWidget *parent, const MyParamPeriodicReset &param);
    ~MyPeriodicResetWidget() override;

    MyParamPeriodicReset &getParam() { return m_param; }
    // The time the box shows, its default where the task holds none.
    QTime shownTime() const;

public slots:
    void cb_this_clicked(bool checked);
    void on_sbValue_valueChanged(int value);
    void on_cbGranularity_currentIndexChanged(int index);
    void on_timeEdit_timeChanged(const QTime &time);

private:
    void updatePeriod();

    Ui::MyPeriodicResetWidget *m_ui;
    MyParamPeriodicReset m_param;
};

#endif // MYPERIODICRESETWIDGET_H
