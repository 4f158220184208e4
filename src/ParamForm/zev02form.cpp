/*
 * Runs ZevFormBase with two rows; setupUi comes before setUp, which needs its widgets.
 */
#include "zev02form.h"
#include "ui_zev02form.h"

zev02form::zev02form(QWidget *parent, QBaseIo *io)
    : ZevFormBase(parent, 2, "QZev02Module"), ui(new Ui::zev02form)
{
    ui->setupUi(this);
    setUp(io);
}

zev02form::~zev02form()
{
    delete ui;
}
