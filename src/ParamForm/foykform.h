/*
 * Declares a dialog whose buttons and time boxes reach its slots through Qt's connection by name,
 * so slot and widget names have to agree. The slots forward to ShutterOutputsForm; ui is owned
 * here.
 */
#ifndef FOYKFORM_H
#define FOYKFORM_H

#include <QTime>

#include "shutteroutputsform.h"

namespace Ui {
class foykform;
}

// The shutter module OFOY02: two shutter outputs.
class foykform : public ShutterOutputsForm
{
    Q_OBJECT
public:
    foykform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine);
    ~foykform() override;

private slots:
    void on_buttonBox_accepted() { okPressed(); }
    void on_buttonBox_rejected() { cancelPressed(); }
    void on_timeEditTimeUp_1_timeChanged(const QTime &time);
    void on_timeEditTimeDown_1_timeChanged(const QTime &time);
    void on_timeEditTimeUp_2_timeChanged(const QTime &time);
    void on_timeEditTimeDown_2_timeChanged(const QTime &time);

private:
    Ui::foykform *ui;
};

#endif // FOYKFORM_H
