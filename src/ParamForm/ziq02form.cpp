#include "ziq02form.h"
#include "ui_ziq02form.h"

#include "ModuleObj/qyoka02module.h"
#include "ModuleObj/qziq02module.h"

ziq02form::ziq02form(QWidget *parent, QBaseIo *io)
    : ZiqFormBase(parent, {2, 66, 77, "QZiq02Module", "QYoka02Module",
                           [](QBaseModule *m) { return dynamic_cast<QZiq02Module *>(m) != nullptr; },
                           [](QBaseModule *m) { return dynamic_cast<QYoka02Module *>(m) != nullptr; }}),
      ui(new Ui::ziq02form)
{
    ui->setupUi(this);
    setUp(io);
}

ziq02form::~ziq02form()
{
    delete ui;
}
