#include "za10j02form.h"
#include "Widgets/openingnotes.h"
#include "Widgets/untouched.h"
#include "ui_za10j02form.h"
#include "Widgets/scrollingbody.h"

#include <QDebug>
#include <QRadioButton>

#include "IoObj/qin10vio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qin10vmodule.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "mytemperaturesensorwindow.h"
#include "paramformprompts.h"
#include "utils.h"

namespace {

constexpr int kVoltSteps = 33;  // 0.25 V steps over 8 V
const int kPeriods[] = {5, 10, 30, 60, 300, 600, 1800, 3600, 21600, 43200};
const int kOffsets[] = {0, 5, 10, 15, 20, 25};

QString voltText(double volts)
{
    return QString::number(volts, 'f', 2);
}

// Where a voltage goes in a sorted list; -1 when an item carries it.
int insertPosition(const QComboBox *combo, float volts)
{
    int index = 0;
    while (index < combo->count() && combo->itemData(index).toFloat() < volts)
        ++index;
    return index < combo->count() && combo->itemData(index).toFloat() == volts ? -1 : index;
}

void insertVoltagePair(QComboBox *minCombo, QComboBox *maxCombo, int index, float minVolts, float maxVolts)
{
    minCombo->insertItem(index, voltText(double(minVolts)), minVolts);
    maxCombo->insertItem(index, voltText(double(maxVolts)), maxVolts);
}

void selectVoltage(QComboBox *combo, float volts)
{
    const int index = combo->findData(volts);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

za10j02form::za10j02form(QWidget *parent, QBaseIo *io, MyOifManager *oif)
    : QDialog(parent), ui(new Ui::za10j02form)
{
    ui->setupUi(this);
    // taller than a small screen: the settings scroll above the buttons
    ScrollingBody::wrap(this, ui->buttonBox);
    if (!io) {
        qWarning() << "No IO provided, abort opening";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    if (!oif) {
        qWarning() << "No Oif provided, abort opening";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    m_oif = oif;
    fillCombos();
    m_module = dynamic_cast<QIn10VModule *>(io->getParentModule());
    if (!m_module) {
        qWarning() << "Unable to convert QBaseModule to QIn10VModule";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    if (m_module->getConfigurationType() == In10VTypes::TypeIn10VIo) {
        QIn10VIo *analog = m_module->getIn10VIo();
        ui->lineEditName->setText(analog ? analog->getName() : QString());
        ui->radioButtonTypeAnalog->setChecked(true);
    } else {
        QTempIo *sensor = m_module->getTempIo();
        ui->lineEditName->setText(sensor ? sensor->getName() : QString());
        ui->radioButtonTypeTemperature->setChecked(true);
    }
    // The other use hides the input: what names it moves to the other IO,
    // and what keeps the input's own kind (its links, a zone, a slave list,
    // a screen or a tile that shows it) keeps the use.
    if (!MyOifChanges(*m_oif).usesKeepingKind(currentInput(), otherInput()).isEmpty())
        lockType();
    ui->toolButtonTempParam->setVisible(ui->radioButtonTypeTemperature->isChecked());

    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    ui->lEModuleName->setText(m_module->getName());
    ui->labelTypeValue->setText(m_module->getReferenceName());
    ui->labelVersionValue->setText(m_module->getVersionInString());
    ui->LabelAdressValue->setText(m_module->getAddressInString(false));

    // Index i of the minimum stands for v and of the maximum for v + 2 V. A
    // stored voltage off the 0.25 V grid gets an item of its own in both
    // lists, at the same index: it is shown, an untouched OK keeps it, and
    // the coupling of the lists still holds.
    const float voltMin = m_module->getVoltMin();
    const float voltMax = m_module->getVoltMax();
    const int minPosition = insertPosition(ui->comboBoxVoltMin, voltMin);
    if (minPosition >= 0)
        insertVoltagePair(ui->comboBoxVoltMin, ui->comboBoxVoltMax, minPosition, voltMin, voltMin + 2);
    const int maxPosition = insertPosition(ui->comboBoxVoltMax, voltMax);
    if (maxPosition >= 0)
        insertVoltagePair(ui->comboBoxVoltMin, ui->comboBoxVoltMax, maxPosition, voltMax - 2, voltMax);
    selectVoltage(ui->comboBoxVoltMin, m_module->getVoltMin());
    selectVoltage(ui->comboBoxVoltMax, m_module->getVoltMax());
    sayCoupledVoltages();
    // a stored period or offset no item carries shows no item
    ui->comboBoxPeriod->setCurrentIndex(-1);
    Utils::selectComboItemByData(ui->comboBoxPeriod, m_module->getDataPeriod());
    ui->comboBoxOffset->setCurrentIndex(-1);
    Utils::selectComboItemByData(ui->comboBoxOffset, m_module->getDataOffset());
    // a period or offset none of the entries carries is kept by OK, and
    // shown so
    Untouched::Edits::showKeptUntilChosen(ui->comboBoxPeriod, QString::number(m_module->getDataPeriod()));
    Untouched::Edits::showKeptUntilChosen(ui->comboBoxOffset, QString::number(m_module->getDataOffset()));

    ui->spinboxPhysicHigh->setValue(double(m_module->getMaxValue()));
    ui->spinboxPhysicLow->setValue(double(m_module->getMinValue()));
    ui->lineEditMeasurementUnit->setText(m_module->getUnit());
    if (m_module->getConfigurationType() == In10VTypes::TypeIn10VSensor)
        ui->radioButtonTypeTemperature->setChecked(true);
    else
        ui->radioButtonTypeAnalog->setChecked(true);
}

// The voltage lists keep the maximum 2 V or more above the minimum: a stored
// pair closer than that (another writer's) is shown as the coupling moved
// it, and OK writes what the lists show.
void za10j02form::sayCoupledVoltages()
{
    const struct {
        const char *name;
        const QComboBox *list;
        float stored;
    } voltages[] = {{QT_TR_NOOP("Minimum voltage"), ui->comboBoxVoltMin, m_module->getVoltMin()},
                    {QT_TR_NOOP("Maximum voltage"), ui->comboBoxVoltMax, m_module->getVoltMax()}};
    QStringList notes;
    for (const auto &voltage : voltages)
        if (voltage.list->currentIndex() >= 0 && voltage.list->currentData().toFloat() != voltage.stored)
            notes << tr("%1: %2 V in the file, less than 2 V from the other: OK writes the %3 V shown")
                         .arg(tr(voltage.name), voltText(double(voltage.stored)), voltage.list->currentText());
    OpeningNotes::show(this, ui->buttonBox, notes);
}

za10j02form::~za10j02form()
{
    delete ui;
}

QBaseIo *za10j02form::currentInput() const
{
    if (m_module->getConfigurationType() == In10VTypes::TypeIn10VIo)
        return m_module->getIn10VIo();
    return m_module->getTempIo();
}

QBaseIo *za10j02form::otherInput() const
{
    if (m_module->getConfigurationType() == In10VTypes::TypeIn10VIo)
        return m_module->getTempIo();
    return m_module->getIn10VIo();
}

void za10j02form::lockType()
{
    m_usedBy = MyOifChanges::holdersOf(MyOifChanges(*m_oif).usesKeepingKind(currentInput(), otherInput()));
    QString tip = tr("The input is used in the installation: its use cannot change.");
    if (!m_usedBy.isEmpty())
        //: %1 will be replaced by what uses the input, one a line
        tip = tr("The input is used by:\n%1\nRemove these uses to change its use.").arg(m_usedBy.join(QLatin1Char('\n')));
    m_typeLocked = true;
    for (QRadioButton *use : {ui->radioButtonTypeAnalog, ui->radioButtonTypeTemperature}) {
        use->setEnabled(false);
        use->setToolTip(tip);
    }
}

void za10j02form::fillCombos()
{
    for (int i = 0; i < kVoltSteps; ++i)
        ui->comboBoxVoltMin->addItem(voltText(0.25 * i), float(0.25 * i));
    for (int i = 0; i < kVoltSteps; ++i)
        ui->comboBoxVoltMax->addItem(voltText(2 + 0.25 * i), float(2 + 0.25 * i));
    for (int seconds : kPeriods) {
        QString text;
        if (seconds < 60)
            text = tr("%n second", nullptr, seconds);
        else if (seconds < 3600)
            text = tr("%n minute", nullptr, seconds / 60);
        else
            text = tr("%n hour", nullptr, seconds / 3600);
        ui->comboBoxPeriod->addItem(text, seconds);
    }
    for (int percent : kOffsets)
        ui->comboBoxOffset->addItem(QStringLiteral("%1 %").arg(percent), percent);
}

// Index i of the minimum is 0.25 i V and of the maximum 2 + 0.25 i V: equal
// indexes keep the maximum 2 V above the minimum.
void za10j02form::on_comboBoxVoltMin_currentIndexChanged(int index)
{
    if (ui->comboBoxVoltMax->currentIndex() < index)
        ui->comboBoxVoltMax->setCurrentIndex(index);
}

void za10j02form::on_comboBoxVoltMax_currentIndexChanged(int index)
{
    if (index >= 0 && index < ui->comboBoxVoltMin->currentIndex())
        ui->comboBoxVoltMin->setCurrentIndex(index);
}

void za10j02form::on_radioButtonTypeTemperature_clicked()
{
    ui->toolButtonTempParam->show();
}

void za10j02form::on_radioButtonTypeAnalog_clicked()
{
    ui->toolButtonTempParam->hide();
}

void za10j02form::on_toolButtonTempParam_clicked()
{
    if (!m_module)
        return;
    QTempIo *sensor = m_module->getTempIo();
    const QString moduleName = m_module->getName();
    const QString sensorName = sensor ? sensor->getName() : QString();
    MyTemperatureSensorWindow window(m_oif, sensor, this);
    window.exec();
    // The window writes the names into the installation itself: the fields
    // take what it wrote, or OK here would put the old names back.
    if (m_module->getName() != moduleName)
        ui->lEModuleName->setText(m_module->getName());
    if (sensor && sensor->getName() != sensorName)
        ui->lineEditName->setText(sensor->getName());
}

void za10j02form::on_buttonBox_accepted()
{
    if (!m_module) {
        reject();
        return;
    }
    m_module->setName(ui->lEModuleName->text());
    if (QBaseIo *input = currentInput())
        input->setName(ui->lineEditName->text());
    m_module->setVoltMax(ui->comboBoxVoltMax->currentData().toFloat());
    m_module->setVoltMin(ui->comboBoxVoltMin->currentData().toFloat());
    if (ui->comboBoxOffset->currentIndex() >= 0)
        m_module->setDataOffset(quint16(ui->comboBoxOffset->currentData().toInt()));
    if (ui->comboBoxPeriod->currentIndex() >= 0)
        m_module->setDataPeriod(quint16(ui->comboBoxPeriod->currentData().toInt()));
    m_module->setMaxValue(float(ui->spinboxPhysicHigh->value()));
    m_module->setMinValue(float(ui->spinboxPhysicLow->value()));
    m_module->setUnit(ui->lineEditMeasurementUnit->text());
    const In10VTypes::InType type =
        ui->radioButtonTypeAnalog->isChecked() ? In10VTypes::TypeIn10VIo : In10VTypes::TypeIn10VSensor;
    if (type != m_module->getConfigurationType())
        switchUse(type);
    accept();
}

// The other IO takes the input's place through the door: what names the
// input moves to it, or the use stays and the installer reads who keeps it;
// a screen's sensor page that cannot show the other IO loses it, told.
void za10j02form::switchUse(int type)
{
    QBaseIo *input = currentInput();
    const QString name = input->getName();
    const MyOifChanges::Result switched =
        MyOifChanges(*m_oif).switchInputUse(m_module, In10VTypes::InType(type));
    if (switched.done) {
        if (!switched.clearedFrom.isEmpty())
            //: %1 will be replaced by the name of the input; %2 by the touch screens that showed it, one a line
            ParamFormPrompts::current().information(
                this, tr("Input use changed"),
                tr("%1 was also taken off the layout of:\n%2")
                    .arg(name, MyOifManager::descriptionsOf(switched.clearedFrom).join(QLatin1Char('\n'))));
        return;
    }
    const QStringList users = switched.users();
    if (!users.isEmpty())
        //: %1 will be replaced by what uses the input, one a line
        ParamFormPrompts::current().warning(this, tr("Input use not changed"),
                                            tr("The input keeps its use: it is used by:\n%1\nRemove these uses first.")
                                                .arg(users.join(QLatin1Char('\n'))));
    else
        ParamFormPrompts::current().warning(
            this, tr("Input use not changed"),
            tr("The input keeps its use: it has links that the other use cannot keep. Remove them first."));
}

void za10j02form::on_buttonBox_rejected()
{
    reject();
}
