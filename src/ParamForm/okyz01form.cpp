#include "okyz01form.h"
#include "ui_okyz01form.h"

#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/mykyz01module.h"

okyz01form::okyz01form(QWidget *parent, QBaseIo *io, MyTreatComPc *com)
    : EnvSensorForm(parent, com), ui(new Ui::okyz01form)
{
    ui->setupUi(this);
    setUp(io, [](const QBaseModule *m) { return dynamic_cast<const MyKyz01Module *>(m) != nullptr; },
          {ui->le_ModuleName, ui->lb_TypeValue, ui->lb_VerValue, ui->lb_AdrValue, ui->lb_Upto, ui->pb_update,
           ui->statusBar},
          {{QBaseIoDefs::TypeTempIo, ui->le_ioTempName, ui->lb_tempVal},
           {QBaseIoDefs::TypeHumidityIo, ui->le_ioHumName, ui->lb_humVal},
           {QBaseIoDefs::TypePressureIo, ui->le_ioPreName, ui->lb_preVal},
           {QBaseIoDefs::TypeLuxIo, ui->le_ioLuxName, ui->lb_luxVal}},
          WarnUnknown);
}

okyz01form::~okyz01form()
{
    delete ui;
}
