#include "ziq04form.h"
#include "ui_ziq04form.h"

#include "ModuleObj/qyoka04module.h"
#include "ModuleObj/qziq04module.h"

ziq04form::ziq04form(QWidget *parent, QBaseIo *io)
    : ZiqFormBase(parent, {4, 67, 78, "QZiq04Module", "QYoka04Module",
                           [](QBaseModule *m) { return dynamic_cast<QZiq04Module *>(m) != nullptr; },
                           [](QBaseModule *m) { return dynamic_cast<QYoka04Module *>(m) != nullptr; }}),
      ui(new Ui::ziq04form)
{
    ui->setupUi(this);
    setUp(io);
}

ziq04form::~ziq04form()
{
    delete ui;
}
