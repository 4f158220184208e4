#include "obryx01form.h"
#include "Widgets/untouched.h"
#include "ui_obryx01form.h"

#include <QtMath>

#include "IoObj/mywindio.h"
#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/mybryx01module.h"
#include "utils.h"

namespace {

constexpr double kKmhPerKnot = 1.852;

// Rounded to the nearest tenth, so that an unchanged OK stores the values
// it was opened with.
quint32 tenthsOf(double value)
{
    return quint32(qRound(value * 10));
}

double kmhOfTenthsOfKnot(quint32 tenths)
{
    return tenths / 10.0 * kKmhPerKnot;
}

quint32 tenthsOfKnotOfKmh(double kmh)
{
    return tenthsOf(kmh / kKmhPerKnot);
}

} // namespace

Obryx01Form::Obryx01Form(QWidget *parent, QBaseIo *io, MyTreatComPc *com)
    : EnvSensorForm(parent, com), ui(new Ui::Obryx01Form)
{
    ui->setupUi(this);
    ModuleWidgets widgets{ui->le_name, ui->lb_typeVal, ui->lb_versionVal, ui->lb_addressVal,
                          ui->lb_upToDate, ui->pb_update, ui->statusBar};
    widgets.markOpened = false;
    if (!setUp(io, [](const QBaseModule *m) { return dynamic_cast<const MyBryx01Module *>(m) != nullptr; },
               widgets, {{QBaseIoDefs::TypeWindIo, ui->le_ioName, ui->lb_value}}, IgnoreUnknown))
        return;
    auto *wind = dynamic_cast<MyWindIo *>(io);
    if (!wind) {
        refuse(tr("Invalid Io."));
        return;
    }
    ui->cb_refresh->addItem(QIcon(), tr("%n second", nullptr, 5), 5);
    ui->cb_refresh->addItem(QIcon(), tr("%n second", nullptr, 10), 10);
    ui->cb_refresh->addItem(QIcon(), tr("%n second", nullptr, 30), 30);
    ui->cb_refresh->addItem(QIcon(), tr("%n minute", nullptr, 1), 60);

    const double correction = wind->getAngleCorrection() / 10.0;
    const double speedAlert = kmhOfTenthsOfKnot(wind->getSpeedAlert());
    const double angleAlert = wind->getAngleAlert() / 10.0;
    ui->ch_enableCorr->setChecked(wind->isAngleCorrectionEnabled());
    ui->dsb_corr->setValue(correction);
    ui->dsb_corr->setEnabled(wind->isAngleCorrectionEnabled());
    Utils::selectComboItemByData(ui->cb_refresh, wind->getRefreshTime());
    // a refresh time none of the entries carries is kept by OK, and shown so
    Untouched::Edits::showKeptUntilChosen(ui->cb_refresh, QString::number(wind->getRefreshTime()));
    ui->ch_alertS->setChecked(wind->isSpeedAlertEnabled());
    ui->dsb_alertS->setValue(speedAlert);
    ui->dsb_alertS->setEnabled(wind->isSpeedAlertEnabled());
    ui->ch_alertA->setChecked(wind->isAngleAlertEnabled());
    ui->dsb_alertA->setValue(angleAlert);
    ui->dsb_alertA->setEnabled(wind->isAngleAlertEnabled());
    // a module's value beyond a box's range is painted as kept until that
    // box is edited
    m_edits.watch(ui->dsb_corr, correction);
    m_edits.watch(ui->dsb_alertS, speedAlert);
    m_edits.watch(ui->dsb_alertA, angleAlert);
}

Obryx01Form::~Obryx01Form()
{
    delete ui;
}

void Obryx01Form::writeSensor(QBaseIo *io)
{
    auto *wind = dynamic_cast<MyWindIo *>(io);
    if (!wind)
        return;
    wind->setAngleCorrectionEnabled(ui->ch_enableCorr->isChecked());
    wind->setAngleCorrection(
        m_edits.keep(ui->dsb_corr, wind->getAngleCorrection(), tenthsOf(ui->dsb_corr->value())));
    // a stored time no item carries is kept unless the user picks one
    if (ui->cb_refresh->currentIndex() >= 0)
        wind->setRefreshTime(quint8(ui->cb_refresh->currentData().toInt()));
    wind->setSpeedAlertEnabled(ui->ch_alertS->isChecked());
    wind->setSpeedAlert(
        m_edits.keep(ui->dsb_alertS, wind->getSpeedAlert(), tenthsOfKnotOfKmh(ui->dsb_alertS->value())));
    wind->setAngleAlertEnabled(ui->ch_alertA->isChecked());
    wind->setAngleAlert(m_edits.keep(ui->dsb_alertA, wind->getAngleAlert(), tenthsOf(ui->dsb_alertA->value())));
}

void Obryx01Form::on_ch_enableCorr_stateChanged(int state)
{
    ui->dsb_corr->setEnabled(state == Qt::Checked);
}

void Obryx01Form::on_ch_alertS_stateChanged(int state)
{
    ui->dsb_alertS->setEnabled(state == Qt::Checked);
}

void Obryx01Form::on_ch_alertA_stateChanged(int state)
{
    ui->dsb_alertA->setEnabled(state == Qt::Checked);
}
