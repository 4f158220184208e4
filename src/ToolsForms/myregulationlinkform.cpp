/*
 * Edits one regulation link: its action, its deltas and period, an offset, output inversion and a
 * list of conditions. The constructor first checks that the link's output can be read, then turns
 * the stored action and numbers into button and box states, and only then compares these with the
 * profiles the sensor has. Editing happens in the widgets and in a copy of the conditions, so the
 * link itself stays unchanged until OK writes everything in one go. The sensor is different: it is
 * edited in its own window, and the heating and cooling boxes are worked out again after that
 * window is accepted.
 */
#include "myregulationlinkform.h"
#include "ui_myregulationlinkform.h"

#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidgetItem>

#include "IoObj/qtempio.h"
#include "LinkObj/qregulationlink.h"
#include "conditionform.h"
#include "myoifmanager.h"
#include "temperaturesensor/mytemperaturesensorwindow.h"
#include "userprompts.h"
#include "Widgets/openingnotes.h"

namespace {

// The values of the link's output type that this form accepts. Each has its own getter on the
// link, so a new type also needs a case in hasReadableOutput(), or the form refuses the link.
enum OutputType { OutputIo = 1, OutputMemo = 3, OutputVariable = 5, OutputVarSys = 8 };

// The action numbers as the link stores them. On/off and proportional each have a heating, a
// cooling and a combined number, while the fan coil has a single one; showActionOf() reads them
// and on_buttonBox_accepted() writes them, so the two must stay in step.
enum Action {
    OnOffHeating = 8,
    OnOffCooling = 9,
    OnOffBoth = 85,
    ProportionalHeating = 50,
    ProportionalCooling = 51,
    ProportionalBoth = 86,
    FanCoil = 52
};

// the property of a heating or cooling box that shows a regulation the link
// holds though the sensor lacks its profiles
constexpr const char *kKeptChoice = "keptRegulationChoice";

// All three numbers must be exactly equal. A link that differs from a preset in just one of them
// is shown as a user setting, with its own values.
bool matches(const QRegulationLink *link, const MyRegulationLinkForm::Preset &preset)
{
    return link->getPositiveDelta() == preset.positiveDelta && link->getNegativeDelta() == preset.negativeDelta
        && link->getPeriod() == preset.periodSeconds;
}

} // namespace

// setupUi() connects the on_... slots by name, so from then on a setChecked() that changes a
// button already runs its slot, and filling the form also shows, hides and fills the regulation
// boxes.
MyRegulationLinkForm::MyRegulationLinkForm(QWidget *parent, QRegulationLink *link, MyOifManager *oif,
                                           UserPrompts *prompts, std::function<int(QDialog *)> runDialog)
    : QDialog(parent), ui(new Ui::MyRegulationLinkForm), m_link(link), m_oif(oif), m_prompts(prompts),
      m_runDialog(std::move(runDialog))
{
    ui->setupUi(this);
    setWindowTitle(tr("Regulation creation"));
    ui->radioButtonFan->hide();
    if (!hasReadableOutput()) {
        // The close is queued because the dialog is still being built and not yet shown; it takes
        // effect once an event loop runs. The rest of the setup is skipped, as it reads the link.
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    showActionOf(m_link->getAction());
    ui->doubleSpinBoxOffset->setValue(m_link->getRegulationOffset());
    m_conditions = m_link->getConditionList();
    ui->checkBoxInvert->setChecked(m_link->isInvertOutput());
    refreshConditionTable();
    // a link being made (dropped, not yet the sensor's) holds no regulation yet
    m_stored = m_link->getInputIo() && m_link->getInputIo()->getRegulationLinkList().contains(m_link);
    // Needs the boxes set by showActionOf() and the value of m_stored, and must run while m_opened
    // is still false: only this first pass can mark a checked box as kept.
    checkSensorProfiles();
    OpeningNotes::show(this, ui->buttonBox, writtenOtherwise());
    m_opened = true;
    // a kept regulation unchecked goes as the profiles give
    for (QCheckBox *box : {ui->checkBoxHeating, ui->checkBoxCooling})
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) {
            if (!checked && box->property(kKeptChoice).toBool())
                checkSensorProfiles();
        });
    adjustSize();
}

MyRegulationLinkForm::~MyRegulationLinkForm()
{
    delete ui;
}

// Without a prompts object the message goes straight to a message box, so callers need not care
// which of the two is present.
void MyRegulationLinkForm::refuse(const QString &text)
{
    const QString title = tr("Error with regulation link");
    if (m_prompts) {
        m_prompts->tell(this, QMessageBox::Critical, title, text);
        return;
    }
    QMessageBox::critical(this, title, text, QMessageBox::Ok);
}

// Tells whether the link has the output its type announces. A null link returns false without a
// message; an unknown type or an absent output is reported to the user first.
bool MyRegulationLinkForm::hasReadableOutput()
{
    if (!m_link)
        return false;
    const char *missing = nullptr;
    switch (m_link->getOutputType()) {
    case OutputIo:
        if (!m_link->getOutputIo())
            missing = "Unable to extract BaseIo output from regulation link";
        break;
    case OutputMemo:
        if (!m_link->getOutputMemo())
            missing = "Unable to extract Memo output from regulation link";
        break;
    case OutputVariable:
        if (!m_link->getOutputVariable())
            missing = "Unable to extract Variable output from regulation link";
        break;
    case OutputVarSys:
        if (!m_link->getOutputVarSys())
            missing = "Unable to extract Variable output from regulation link";
        break;
    default:
        refuse(tr("Type of output not handled.") + QLatin1Char('\n') + tr("Please contact the support"));
        return false;
    }
    if (!missing)
        return true;
    // The log gets the precise reason, while the user sees only the general request to contact
    // support.
    qWarning() << missing;
    refuse(tr("Please contact the support"));
    return false;
}

// Sets the buttons from a stored action. The two boxes are derived by exclusion: 9 is not heating
// only, so cooling is checked, and it is cooling only, so heating is not; 85 is neither, so both
// are checked.
void MyRegulationLinkForm::showActionOf(int action)
{
    switch (action) {
    case OnOffHeating:
    case OnOffCooling:
    case OnOffBoth:
        ui->radioButtonOnOff->setChecked(true);
        ui->checkBoxCooling->setChecked(action != OnOffHeating);
        ui->checkBoxHeating->setChecked(action != OnOffCooling);
        // On/off does not use the preset, but a later switch to proportional then starts from the
        // fast one rather than from the link's own deltas.
        ui->radioButtonFast->setChecked(true);
        break;
    case ProportionalHeating:
    case ProportionalCooling:
    case ProportionalBoth:
        ui->radioButtonProportional->setChecked(true);
        ui->checkBoxCooling->setChecked(action != ProportionalHeating);
        ui->checkBoxHeating->setChecked(action != ProportionalCooling);
        recognisePreset();
        break;
    case FanCoil:
        // The fan coil button appears for this action only, and the other choices are hidden with
        // it, so a fan coil link stays one and other links cannot become one here.
        ui->radioButtonFan->show();
        ui->radioButtonFan->setChecked(true);
        for (QWidget *hidden : {static_cast<QWidget *>(ui->radioButtonOnOff), static_cast<QWidget *>(ui->radioButtonProportional),
                                static_cast<QWidget *>(ui->checkBoxCooling), static_cast<QWidget *>(ui->checkBoxHeating),
                                static_cast<QWidget *>(ui->groupBoxRegulationData)})
            hidden->hide();
        ui->radioButtonFast->setChecked(true);
        break;
    default:
        qDebug() << "Invalid regulation set default propotionnal heat " << action;
        ui->radioButtonProportional->setChecked(true);
        ui->checkBoxHeating->setChecked(true);
        ui->radioButtonFast->setChecked(true);
        break;
    }
}

void MyRegulationLinkForm::recognisePreset()
{
    if (matches(m_link, kFast)) {
        ui->radioButtonFast->setChecked(true);
    } else if (matches(m_link, kMedium)) {
        ui->radioButtonMedium->setChecked(true);
    } else if (matches(m_link, kSlow)) {
        ui->radioButtonSlow->setChecked(true);
    } else {
        // Must come before the values are set: it enables the boxes, and no preset overwrites the
        // link's numbers afterwards.
        ui->radioButtonUser->setChecked(true);
        // The box counts whole minutes, so a stored 90 s is shown as 1 and would be written back
        // as 60 s; writtenOtherwise() reports such a difference when the form opens.
        ui->spinBoxPeriod->setValue(m_link->getPeriod() / 60);
        ui->doubleSpinBoxNegValue->setValue(m_link->getNegativeDelta());
        ui->doubleSpinBoxPosValue->setValue(m_link->getPositiveDelta());
    }
}

// Fills the three boxes and locks them, so a preset's numbers can't be altered while it is
// selected. OK reads the boxes and not the preset, hence they must be filled even when hidden.
void MyRegulationLinkForm::applyPreset(const Preset &preset)
{
    ui->doubleSpinBoxNegValue->setValue(preset.negativeDelta);
    ui->doubleSpinBoxPosValue->setValue(preset.positiveDelta);
    ui->spinBoxPeriod->setValue(preset.periodSeconds / 60);
    for (QWidget *box : {static_cast<QWidget *>(ui->doubleSpinBoxNegValue), static_cast<QWidget *>(ui->doubleSpinBoxPosValue),
                         static_cast<QWidget *>(ui->spinBoxPeriod)})
        box->setEnabled(false);
}

void MyRegulationLinkForm::on_radioButtonProportional_toggled(bool checked)
{
    if (checked)
        ui->groupBoxRegulationData->show();
}

void MyRegulationLinkForm::on_radioButtonOnOff_toggled(bool checked)
{
    if (checked)
        ui->groupBoxRegulationData->hide();
}

void MyRegulationLinkForm::on_radioButtonFast_toggled(bool checked)
{
    if (checked)
        applyPreset(kFast);
}

void MyRegulationLinkForm::on_radioButtonMedium_toggled(bool checked)
{
    if (checked)
        applyPreset(kMedium);
}

void MyRegulationLinkForm::on_radioButtonSlow_toggled(bool checked)
{
    if (checked)
        applyPreset(kSlow);
}

// Only unlocks the boxes. The numbers of the preset selected before remain as the starting point.
void MyRegulationLinkForm::on_radioButtonUser_toggled(bool checked)
{
    if (!checked)
        return;
    ui->doubleSpinBoxNegValue->setEnabled(true);
    ui->doubleSpinBoxPosValue->setEnabled(true);
    ui->spinBoxPeriod->setEnabled(true);
}

// Decides for heating and cooling separately whether the box can be used, from the completeness of
// the sensor's profiles. It runs at opening, after the sensor was edited and when a kept box is
// unchecked.
void MyRegulationLinkForm::checkSensorProfiles()
{
    QTempIo *sensor = m_link ? m_link->getInputIo() : nullptr;
    if (!sensor)
        return;
    // A regulation the sensor's link holds stays checked while the sensor lacks its
    // profiles: painted as kept, so that what OK keeps is what the box shows,
    // until the installer unchecks it; then it cannot be checked again.
    const auto offer = [this](QCheckBox *box, bool complete, const QString &onTip, const QString &offTip) {
        // At opening, a checked box of a stored link without complete profiles becomes kept. Later
        // the mark can only survive, not appear: once unchecked, or once the profiles were
        // complete, it is gone, and incomplete profiles then uncheck and disable the box.
        const bool kept = m_stored && !complete && box->isChecked()
                          && (!m_opened || box->property(kKeptChoice).toBool());
        // Set before setChecked() below, because the toggled handler reads this property; with the
        // old value still there it would call this method again from within.
        box->setProperty(kKeptChoice, kept);
        box->setEnabled(complete || kept);
        if (!complete && !kept)
            box->setChecked(false);
        box->setToolTip(complete ? onTip
                        : kept   ? offTip + QLatin1Char('\n') + tr("The link regulates so: kept until you uncheck it")
                                 : offTip);
    };
    offer(ui->checkBoxHeating, sensor->computeHeatingListComplete(), tr("If checked, the sensor handles heating"),
          tr("There are some missing heating profiles"));
    offer(ui->checkBoxCooling, sensor->computeCoolingListComplete(), tr("If checked, the sensor handles cooling"),
          tr("There are some missing cooling profiles"));
    // A kept box is still enabled, so red appears only when neither heating nor cooling can be
    // chosen.
    const bool bothOff = !ui->checkBoxHeating->isEnabled() && !ui->checkBoxCooling->isEnabled();
    for (QCheckBox *box : {ui->checkBoxHeating, ui->checkBoxCooling})
        box->setStyleSheet(box->property(kKeptChoice).toBool()
                               ? QStringLiteral("QCheckBox { background-color: #FFE4B5; font-style: italic; }")
                               : bothOff ? QStringLiteral("QCheckBox {color: red}") : QString());
}

// Proportional and fan-coil regulation write the deltas and period the boxes
// hold: a stored value the boxes brought into their range or grid, or the
// fast preset of a fan coil, is written so.
QStringList MyRegulationLinkForm::writtenOtherwise() const
{
    QStringList notes;
    if (ui->radioButtonOnOff->isChecked())
        return notes;
    // Compares as float, the type OK writes. A stored 0.3f widened to double is not exactly 0.3,
    // so comparing doubles would report a change where the box merely shows 0.3.
    const auto delta = [&](const QString &field, float stored, const QDoubleSpinBox *box) {
        if (float(box->value()) != stored)
            notes << tr("%1: %2 in the link, OK writes %3").arg(field).arg(double(stored)).arg(box->value());
    };
    delta(tr("Positive delta"), m_link->getPositiveDelta(), ui->doubleSpinBoxPosValue);
    delta(tr("Negative delta"), m_link->getNegativeDelta(), ui->doubleSpinBoxNegValue);
    const int period = ui->spinBoxPeriod->value() * 60;
    if (period != int(m_link->getPeriod()))
        notes << tr("Period: %1 s in the link, OK writes %2 s").arg(m_link->getPeriod()).arg(period);
    return notes;
}

void MyRegulationLinkForm::refreshConditionTable()
{
    QTableWidget *table = ui->tableCondition;
    // clear() removes the header texts as well but keeps the rows, so the row count is reset and
    // the labels are set again each time.
    table->clear();
    table->setRowCount(0);
    table->setHorizontalHeaderLabels({tr("Item"), tr("Function"), tr("Setting")});
    table->setColumnWidth(0, 200);
    table->setColumnWidth(1, 100);
    for (const MyCondition &condition : qAsConst(m_conditions)) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(QIcon(condition.getObjectIcon(false)),
                                                    condition.getObjectText(false, false, false)));
        table->setItem(row, 1, new QTableWidgetItem(condition.getActionText()));
        table->setItem(row, 2, new QTableWidgetItem(condition.getValueText()));
    }
}

// Returns only when the child dialog has finished, which the callers rely on: their dialogs are
// local variables and are read right after. A supplied m_runDialog replaces exec().
int MyRegulationLinkForm::runChild(QDialog *dialog)
{
    dialog->setModal(true);
    return m_runDialog ? m_runDialog(dialog) : dialog->exec();
}

void MyRegulationLinkForm::on_tableCondition_customContextMenuRequested(const QPoint &pos)
{
    Q_UNUSED(pos)
    QMenu menu;
    menu.addAction(QIcon(QStringLiteral(":/Icons/EditCle")), tr("Add/Edit condition"), this,
                   &MyRegulationLinkForm::cb_addConditionToForm);
    menu.addAction(QIcon(QStringLiteral(":/Icons/NoXRed")), tr("Delete condition"), this,
                   &MyRegulationLinkForm::cb_deleteCondition);
    menu.exec(QCursor::pos());
}

void MyRegulationLinkForm::cb_addConditionToForm()
{
    condition_form editor(this, m_oif);
    editor.setConditions(m_conditions);
    if (runChild(&editor) != QDialog::Accepted)
        return;
    // The conditions are copied by value, since the editor is destroyed on return. Null entries
    // are skipped, and a cancelled editor leaves the list as it was.
    QList<MyCondition> edited;
    for (int row = 0; row < editor.getConditionCount(); ++row)
        if (const MyCondition *condition = editor.getConditionAt(row))
            edited << *condition;
    m_conditions = edited;
    refreshConditionTable();
}

void MyRegulationLinkForm::cb_deleteCondition()
{
    // Empties the form's copy only; the link keeps its conditions until OK, so Cancel still
    // preserves them.
    m_conditions.clear();
    refreshConditionTable();
}

void MyRegulationLinkForm::on_pushButtonEditSensor_clicked()
{
    if (!m_link) {
        qDebug() << "no link found";
        return;
    }
    MyTemperatureSensorWindow window(m_oif, m_link->getInputIo(), this);
    if (runChild(&window) != QDialog::Accepted)
        return;
    // Marked at once, because accepted sensor changes do not depend on whether this form is later
    // closed with OK or Cancel.
    if (m_oif)
        m_oif->setModified(true);
    checkSensorProfiles();
}

// Checks first and writes afterwards: a refused choice returns before any setter is called,
// leaving the link untouched and the form open.
void MyRegulationLinkForm::on_buttonBox_accepted()
{
    const bool heating = ui->checkBoxHeating->isChecked();
    const bool cooling = ui->checkBoxCooling->isChecked();
    const bool onOff = ui->radioButtonOnOff->isChecked();
    const bool proportional = !onOff && ui->radioButtonProportional->isChecked();
    // Stays the result when neither on/off nor proportional is selected, in which case the heating
    // and cooling boxes are not consulted.
    int action = FanCoil;
    if (onOff || proportional) {
        if (!heating && !cooling) {
            refuse(tr("Please select heating and/or cooling regulation"));
            return;
        }
        // With both boxes checked, on/off gives 85 and proportional 86; with cooling alone they
        // give 9 and 51.
        if (onOff)
            action = heating && cooling ? OnOffBoth : (cooling ? OnOffCooling : OnOffHeating);
        else
            action = heating && cooling ? ProportionalBoth : (cooling ? ProportionalCooling : ProportionalHeating);
    }
    m_link->setAction(action);
    // On/off regulation keeps the link's own deltas and period; a fan coil
    // takes those its hidden boxes hold (the fast preset), as the master
    // regulates it with them.
    if (!onOff) {
        // writtenOtherwise() predicts these three writes when the form opens, so a change to a
        // conversion or condition here must be made there too.
        m_link->setPositiveDelta(float(ui->doubleSpinBoxPosValue->value()));
        m_link->setNegativeDelta(float(ui->doubleSpinBoxNegValue->value()));
        // the period the box shows, also one it brought into its range
        m_link->setPeriod(quint16(ui->spinBoxPeriod->value() * 60));
    }
    // On/off takes the offset although it leaves the deltas alone; a fan coil link keeps the
    // offset it had.
    if (action != FanCoil)
        m_link->setRegulationOffset(float(ui->doubleSpinBoxOffset->value()));
    m_link->setInvertOutput(ui->checkBoxInvert->isChecked());
    m_link->setConditionList(m_conditions);
    accept();
}

void MyRegulationLinkForm::on_buttonBox_rejected()
{
    reject();
}
