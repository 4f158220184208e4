#ifndef WYZFORM_H
#define WYZFORM_H

#include <QTime>

#include "shutteroutputsform.h"

namespace Ui {
class wyzform;
}

// The shutter module OWYZ01: four shutter outputs.
class wyzform : public ShutterOutputsForm
{
    Q_OBJECT
public:
    wyzform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine);
    ~wyzform() override;

private slots:
    void on_buttonBoxOkCancel_accepted() { okPressed(); }
    void on_buttonBoxOkCancel_rejected() { cancelPressed(); }
    void on_timeEditTimeUp_1_timeChanged(const QTime &time);
    void on_timeEditTimeDown_1_timeChanged(const QTime &time);
    void on_timeEditTimeUp_2_timeChanged(const QTime &time);
    void on_timeEditTimeDown_2_timeChanged(const QTime &time);
    void on_timeEditTimeUp_3_timeChanged(const QTime &time);
    void on_timeEditTimeDown_3_timeChanged(const QTime &time);
    void on_timeEditTimeUp_4_timeChanged(const QTime &time);
    void on_timeEditTimeDown_4_timeChanged(const QTime &time);

private:
    Ui::wyzform *ui;
};

#endif // WYZFORM_H
