/*
 * Builds the dialog's widgets from the generated form and frees them with it.
 */
#include "daikinzevoveform.h"
#include "ui_daikinzevoveform.h"

daikinzevoveform::daikinzevoveform(QWidget *parent) : QDialog(parent), ui(new Ui::daikinzevoveform)
{
    ui->setupUi(this);
}

daikinzevoveform::~daikinzevoveform()
{
    delete ui;
}
