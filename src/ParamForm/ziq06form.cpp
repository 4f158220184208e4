#include "ziq06form.h"
#include "ui_ziq06form.h"

#include "ModuleObj/qyoka06module.h"

namespace {
bool isYoka06(QBaseModule *m)
{
    return dynamic_cast<QYoka06Module *>(m) != nullptr;
}
} // namespace

// The line has no six-key Ziq model: both sides of the family are the OYOK06.
ziq06form::ziq06form(QWidget *parent, QBaseIo *io)
    : ZiqFormBase(parent, {6, 79, 79, "QYoka06Module", "QYoka06Module", &isYoka06, &isYoka06}),
      ui(new Ui::ziq06form)
{
    ui->setupUi(this);
    setUp(io);
}

ziq06form::~ziq06form()
{
    delete ui;
}
