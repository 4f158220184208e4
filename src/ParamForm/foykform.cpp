/*
 * Builds the two-shutter dialog on ShutterOutputsForm: setupUi has to create the widgets before
 * setUp receives them. The four time boxes pass their changes to keepEvenSecond.
 */
#include "foykform.h"
#include "ui_foykform.h"

foykform::foykform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine)
    : ShutterOutputsForm(parent, io, engine), ui(new Ui::foykform)
{
    ui->setupUi(this);
    setUp({2, true, true, true, ui->lEModuleName, ui->labelVersionValue, ui->LabelAdressValue, ui->tabVoiceAssist});
}

foykform::~foykform()
{
    delete ui;
}

// setupUi connects this slot by its name; renaming the box or the slot alone cuts the link.
void foykform::on_timeEditTimeUp_1_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeUp_1, time);
}

void foykform::on_timeEditTimeDown_1_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeDown_1, time);
}

void foykform::on_timeEditTimeUp_2_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeUp_2, time);
}

void foykform::on_timeEditTimeDown_2_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeDown_2, time);
}
