#include "okyz02form.h"
#include "ui_okyz02form.h"

#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/mykyz02module.h"

Okyz02Form::Okyz02Form(QWidget *parent, QBaseIo *io, MyTreatComPc *com)
    : EnvSensorForm(parent, com), ui(new Ui::Okyz02Form)
{
    ui->setupUi(this);
    setUp(io, [](const QBaseModule *m) { return dynamic_cast<const MyKyz02Module *>(m) != nullptr; },
          {ui->le_Name, ui->lb_TypeValue, ui->lb_VersionValue, ui->lb_AddressVal, ui->lb_update, ui->pb_update,
           ui->statusBar},
          {{QBaseIoDefs::TypeCo2Io, ui->le_coName, ui->lb_coVal},
           {QBaseIoDefs::TypeTempIo, ui->le_tempName, ui->lb_tempVal},
           {QBaseIoDefs::TypeHumidityIo, ui->le_humidiyName, ui->lb_humdityVal}},
          IgnoreUnknown);
}

Okyz02Form::~Okyz02Form()
{
    delete ui;
}
