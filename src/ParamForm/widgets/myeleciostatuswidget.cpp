/*
 * Shows the readings of an electricity meter as labels and hides those not flagged as available.
 * Two constant tables link an update flag to the object names of its labels and to the function
 * that makes its text; setStatus walks them to fill labels and updateVisibility walks them to show
 * or hide. m_flags holds what is displayed: setStatus adds the flags a status carries, while
 * setUpdateElecType replaces the whole set. The labels are looked up by object name, so the names
 * in the tables must match those in the form.
 */
#include "myeleciostatuswidget.h"
#include "ui_myeleciostatuswidget.h"

#include "paramformresources.h"
#include "utils.h"

namespace {

using Flag = MyElecIoStatus::UpdateElecType;
using Flags = MyElecIoStatus::UpdateElecTypes;

QString intText(qint32 value, const char *unit)
{
    return Utils::formatWithUnitPrefix(int(value), QString::fromLatin1(unit));
}

// Kept apart from intText so the unsigned overload is chosen: 3000000000 would turn negative as an
// int.
QString uintText(quint32 value, const char *unit)
{
    return Utils::formatWithUnitPrefix(static_cast<unsigned int>(value), QString::fromLatin1(unit));
}

QString floatText(float value, int precision, const char *unit)
{
    return Utils::formatWithUnitPrefix(value, precision, QString::fromLatin1(unit));
}

// One measure per phase: its row caption, the prefix of its three cells and
// the text of phase p (0 to 2).
struct PhaseMeasure {
    // Object name of the caption label, not the text it shows.
    const char *caption;
    // Start of the object names of the three cells; cellName adds the phase number.
    const char *cellPrefix;
    // Indexed by phase from 0, in the same order as the values in the text function.
    Flag flags[3];
    // A plain function pointer, so the lambdas in the table cannot capture anything and get what
    // they need from the status.
    QString (*text)(const MyElecIoStatus &status, int phase);
};

// A new per-phase measure needs an entry here and labels with matching names in the form; filling
// and hiding then follow from the loops. A label that is not found is skipped without a message,
// so a misspelt name shows up as a cell that does not change.
const PhaseMeasure kPhaseMeasures[] = {
    {"lb_volt", "lb_voltL",
     {MyElecIoStatus::UpdateElecVoltageL1, MyElecIoStatus::UpdateElecVoltageL2, MyElecIoStatus::UpdateElecVoltageL3},
     [](const MyElecIoStatus &s, int p) {
         // The getters give signed 16-bit values: a reading of 40000 is held as -25536, and the
         // cast to quint16 restores 40000.
         const qint16 v[] = {s.getVoltageL1(), s.getVoltageL2(), s.getVoltageL3()};
         // the meter sends volts unsigned
         return intText(quint16(v[p]), "V");
     }},
    {"lb_intensity", "lb_intensityL",
     {MyElecIoStatus::UpdateElecCurrentL1, MyElecIoStatus::UpdateElecCurrentL2, MyElecIoStatus::UpdateElecCurrentL3},
     [](const MyElecIoStatus &s, int p) {
         // Dividing as float keeps the fraction: 2350 becomes 2.35 A, where an integer division
         // would give 2.
         const qint32 v[] = {s.getCurrentL1(), s.getCurrentL2(), s.getCurrentL3()};
         return floatText(float(v[p]) / 1000.0f, -1, "A");  // mA on the bus
     }},
    {"lb_power", "lb_pwrL",
     {MyElecIoStatus::UpdateElecPowerL1, MyElecIoStatus::UpdateElecPowerL2, MyElecIoStatus::UpdateElecPowerL3},
     [](const MyElecIoStatus &s, int p) {
         // Unlike the voltage, power stays signed, so -500 is shown as a negative value.
         const qint32 v[] = {s.getPowerL1(), s.getPowerL2(), s.getPowerL3()};
         return intText(v[p], "W");
     }},
    {"lb_energy", "lb_energyL",
     {MyElecIoStatus::UpdateElecEnergyL1, MyElecIoStatus::UpdateElecEnergyL2, MyElecIoStatus::UpdateElecEnergyL3},
     [](const MyElecIoStatus &s, int p) {
         const qint32 v[] = {s.getEnergyL1(), s.getEnergyL2(), s.getEnergyL3()};
         return intText(v[p], "Wh");
     }},
    {"lb_pf", "lb_pfL",
     {MyElecIoStatus::UpdateElecPowerFactorL1, MyElecIoStatus::UpdateElecPowerFactorL2,
      MyElecIoStatus::UpdateElecPowerFactorL3},
     [](const MyElecIoStatus &s, int p) {
         const float v[] = {s.getPowerFactorL1(), s.getPowerFactorL2(), s.getPowerFactorL3()};
         return floatText(v[p], -1, "");
     }},
};

// One caption and value row of the power or energy group.
struct RowMeasure {
    Flag flag;
    // Object names again, for the caption and for the label that takes the text.
    const char *caption;
    const char *value;
    // Decides which group box this row keeps visible; it does not move the labels, whose place is
    // set in the form.
    bool inPowerGroup;
    QString (*text)(const MyElecIoStatus &status);
};

// Totals are signed and go through intText, while consumed, produced, forward and reverse values
// are unsigned and go through uintText. The tariff indicator is a bare number without a unit.
const RowMeasure kRowMeasures[] = {
    {MyElecIoStatus::UpdateElecTotalPower, "lb_totalPwr", "lb_totalPwrV", true,
     [](const MyElecIoStatus &s) { return intText(s.getTotalPower(), "W"); }},
    {MyElecIoStatus::UpdateElecConsumedPower, "lb_inPwr", "lb_inPwrV", true,
     [](const MyElecIoStatus &s) { return uintText(s.getConsumedPower(), "W"); }},
    {MyElecIoStatus::UpdateElecProducedPower, "lb_outPwr", "lb_outPwrV", true,
     [](const MyElecIoStatus &s) { return uintText(s.getProducedPower(), "W"); }},
    {MyElecIoStatus::UpdateElecTotalEnergy, "lb_totalEnergy", "lb_totalEnergyV", false,
     [](const MyElecIoStatus &s) { return intText(s.getTotalEnergy(), "Wh"); }},
    {MyElecIoStatus::UpdateElecForwardEnergy, "lb_FwdEnergy", "lb_FwdEnergyV", false,
     [](const MyElecIoStatus &s) { return uintText(s.getForwardEnergy(), "Wh"); }},
    {MyElecIoStatus::UpdateElecReverseEnergy, "lb_RevEnergy", "lb_RevEnergyV", false,
     [](const MyElecIoStatus &s) { return uintText(s.getReverseEnergy(), "Wh"); }},
    {MyElecIoStatus::UpdateElecTariffIndicator, "lb_tariffInd", "lb_tariffIndV", false,
     [](const MyElecIoStatus &s) { return QString::number(s.getTariffIndicator()); }},
    {MyElecIoStatus::UpdateElecTotalEnergyT1, "lb_totalEnergyT1", "lb_totalEnergyT1V", false,
     [](const MyElecIoStatus &s) { return intText(s.getTotalEnergyT1(), "Wh"); }},
    {MyElecIoStatus::UpdateElecTotalEnergyT2, "lb_totalEnergyT2", "lb_totalEnergyT2V", false,
     [](const MyElecIoStatus &s) { return intText(s.getTotalEnergyT2(), "Wh"); }},
    {MyElecIoStatus::UpdateElecTotalEnergyT3, "lb_totalEnergyT3", "lb_totalEnergyT3V", false,
     [](const MyElecIoStatus &s) { return intText(s.getTotalEnergyT3(), "Wh"); }},
    {MyElecIoStatus::UpdateElecTotalEnergyT4, "lb_totalEnergyT4", "lb_totalEnergyT4V", false,
     [](const MyElecIoStatus &s) { return intText(s.getTotalEnergyT4(), "Wh"); }},
};

// Phases count from 0 in the code and from 1 in the form: "lb_voltL" with phase 0 gives
// "lb_voltL1".
QString cellName(const PhaseMeasure &measure, int phase)
{
    return QString::fromLatin1(measure.cellPrefix) + QString::number(phase + 1);
}

} // namespace

// The flags choose which rows are visible before a first status arrives. updateVisibility leaves
// the refresh and reset buttons alone, so their visibility is set once, here.
MyElecIoStatusWidget::MyElecIoStatusWidget(QWidget *parent, const MyElecIoStatus::UpdateElecTypes &flags,
                                           bool showRefresh, bool showReset)
    : QWidget(parent), ui(new Ui::MyElecIoStatusWidget), m_flags(flags)
{
    initParamFormResources();
    ui->setupUi(this);
    connect(ui->pbRefresh, &QPushButton::clicked, this, &MyElecIoStatusWidget::cb_pbRefresh_clicked);
    connect(ui->pbReset, &QPushButton::clicked, this, &MyElecIoStatusWidget::cb_pbReset_clicked);
    updateVisibility();
    ui->pbRefresh->setVisible(showRefresh);
    ui->pbReset->setVisible(showReset);
}

MyElecIoStatusWidget::~MyElecIoStatusWidget()
{
    delete ui;
}

// Accepts partial updates: a label changes if its flag is carried, and the others keep their last
// text. A status with the L1 voltage followed by one with the L1 power leaves both flagged for
// display.
void MyElecIoStatusWidget::setStatus(const MyElecIoStatus &status)
{
    const Flags carried = status.getUpdateFlags();
    // Flags are added and not replaced, otherwise each partial status would hide the readings of
    // the one before.
    m_flags |= carried;
    if (carried.testFlag(MyElecIoStatus::UpdateElecFrequency))
        ui->lb_freq->setText(floatText(status.getFrequency(), 1, "Hz"));
    for (const PhaseMeasure &measure : kPhaseMeasures)
        for (int phase = 0; phase < 3; ++phase)
            if (carried.testFlag(measure.flags[phase]))
                if (auto *cell = findChild<QLabel *>(cellName(measure, phase)))
                    cell->setText(measure.text(status, phase));
    for (const RowMeasure &row : kRowMeasures)
        if (carried.testFlag(row.flag))
            if (auto *value = findChild<QLabel *>(QString::fromLatin1(row.value)))
                value->setText(row.text(status));
    // Comes after the texts, so a row that appears for the first time already has its value.
    updateVisibility();
}

// The way to take rows away again, as setStatus can merely add them. Hidden labels keep their text
// and show it if their flag returns before a new value does.
void MyElecIoStatusWidget::setUpdateElecType(const MyElecIoStatus::UpdateElecTypes &flags)
{
    m_flags = flags;
    updateVisibility();
}

void MyElecIoStatusWidget::showLabel(const char *name, bool visible)
{
    if (auto *label = findChild<QLabel *>(QString::fromLatin1(name)))
        label->setVisible(visible);
}

void MyElecIoStatusWidget::updateVisibility()
{
    // The phase flags are gathered in two directions: anyPhase across a row for its caption,
    // phaseUsed down a column for its heading. With just the L2 current flagged, the current
    // caption, its L2 cell and lb_line2 are switched on.
    bool phaseUsed[3] = {false, false, false};
    for (const PhaseMeasure &measure : kPhaseMeasures) {
        bool anyPhase = false;
        for (int phase = 0; phase < 3; ++phase) {
            const bool on = m_flags.testFlag(measure.flags[phase]);
            if (auto *cell = findChild<QLabel *>(cellName(measure, phase)))
                cell->setVisible(on);
            anyPhase |= on;
            phaseUsed[phase] |= on;
        }
        showLabel(measure.caption, anyPhase);
    }
    ui->lb_line1->setVisible(phaseUsed[0]);
    ui->lb_line2->setVisible(phaseUsed[1]);
    ui->lb_line3->setVisible(phaseUsed[2]);
    // the phase table is only meaningful from a meter that reports the mains frequency
    const bool frequency = m_flags.testFlag(MyElecIoStatus::UpdateElecFrequency);
    // Without the frequency flag grpPhase is hidden even when phase flags are set.
    ui->lb_freq->setVisible(frequency);
    ui->grpPhase->setVisible(frequency);

    bool powerRows = false;
    bool energyRows = false;
    // The conditional picks one of the two variables to update, so a group box stays visible as
    // long as one of its rows is on and disappears when none is.
    for (const RowMeasure &row : kRowMeasures) {
        const bool on = m_flags.testFlag(row.flag);
        showLabel(row.caption, on);
        showLabel(row.value, on);
        (row.inPowerGroup ? powerRows : energyRows) |= on;
    }
    ui->grpPower->setVisible(powerRows);
    ui->grpEnergy->setVisible(energyRows);
}

// The widget does not fetch anything itself: the receiver of the signal is expected to answer
// through setStatus.
void MyElecIoStatusWidget::cb_pbRefresh_clicked()
{
    emit refreshRequested();
}

// Passes the request on without touching the labels or m_flags, so the old readings stay on screen
// until a new status replaces them.
void MyElecIoStatusWidget::cb_pbReset_clicked()
{
    emit clearRequested();
}
