/*
 * Builds the form's widgets and frees them; nothing else happens here.
 */
#include "kyw01form.h"
#include "ui_kyw01form.h"

kyw01form::kyw01form(QWidget *parent) : QDialog(parent), ui(new Ui::kyw01form)
{
    ui->setupUi(this);
}

kyw01form::~kyw01form()
{
    delete ui;
}
