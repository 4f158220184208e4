#include "wyzform.h"
#include "ui_wyzform.h"

wyzform::wyzform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine)
    : ShutterOutputsForm(parent, io, engine), ui(new Ui::wyzform)
{
    ui->setupUi(this);
    setUp({4, false, false, false, ui->lEModuleName, ui->labelVersionValue, ui->LabelAdressValue, ui->tabVoiceAssist});
}

wyzform::~wyzform()
{
    delete ui;
}

void wyzform::on_timeEditTimeUp_1_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeUp_1, time);
}

void wyzform::on_timeEditTimeDown_1_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeDown_1, time);
}

void wyzform::on_timeEditTimeUp_2_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeUp_2, time);
}

void wyzform::on_timeEditTimeDown_2_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeDown_2, time);
}

void wyzform::on_timeEditTimeUp_3_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeUp_3, time);
}

void wyzform::on_timeEditTimeDown_3_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeDown_3, time);
}

void wyzform::on_timeEditTimeUp_4_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeUp_4, time);
}

void wyzform::on_timeEditTimeDown_4_timeChanged(const QTime &time)
{
    keepEvenSecond(ui->timeEditTimeDown_4, time);
}
