#include "ziq01form.h"
#include "ui_ziq01form.h"

#include "ModuleObj/qyoka01module.h"
#include "ModuleObj/qziq01module.h"

ziq01form::ziq01form(QWidget *parent, QBaseIo *io)
    : ZiqFormBase(parent, {1, 65, 76, "QZiq01Module", "QYoka01Module",
                           [](QBaseModule *m) { return dynamic_cast<QZiq01Module *>(m) != nullptr; },
                           [](QBaseModule *m) { return dynamic_cast<QYoka01Module *>(m) != nullptr; }}),
      ui(new Ui::ziq01form)
{
    ui->setupUi(this);
    setUp(io);
}

ziq01form::~ziq01form()
{
    delete ui;
}
