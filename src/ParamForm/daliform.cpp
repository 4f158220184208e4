#include "daliform.h"
#include "ui_daliform.h"

#include <QDebug>
#include <QHBoxLayout>

#include "IoObj/qdaliio.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "Widgets/openingnotes.h"
#include <memory>
#include "myvoiceassistantioconfig.h"
#include "myvoiceassistantioconfigform.h"

daliform::daliform(QWidget *parent, QDaliIo *io, MyTreatComPc *com)
    : QDialog(parent), ui(new Ui::daliform), m_io(io)
{
    ui->setupUi(this);
    QList<MyVoiceAssistantIoConfig> voiceRows;
    if (m_io) {
        ui->lineEditIoName->setText(m_io->getName());
        ui->spinBoxMax->setValue(m_io->getMaxValue());
        ui->spinBoxMin->setValue(m_io->getMinValue());
        ui->spinBoxReset->setValue(m_io->getResetValue());
        ui->checkBoxMemo->setChecked(m_io->isMemoLastValue());
        ui->labelDimmingRange->setText(
            tr("Dimming range: %1 - %2").arg(m_io->getDimRangeLow()).arg(m_io->getDimRangeHigh()));
        if (MyVoiceAssistantIoConfig::isIoTypeCompatible(m_io->getTypeIo(), m_io->getTypeModuleOfParent()))
            voiceRows.append(MyVoiceAssistantIoConfig(MyAbstractObject(m_io), *m_io->getParamVoiceControl()));
    } else {
        qWarning() << "Invalid Io.";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
    }
    if (m_io)
        OpeningNotes::show(this, ui->buttonBox, levelNotes());
    m_vaForm = new MyVoiceAssistantIoConfigForm(this, com ? com->getOif() : nullptr, voiceRows, Qt::WindowFlags());
    QLayout *layout = ui->tabVoiceAssist->layout();
    if (!layout)
        layout = new QHBoxLayout(ui->tabVoiceAssist);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_vaForm);
    adjustSize();
}

daliform::~daliform()
{
    if (m_vaForm)
        m_vaForm->deleteLater();
    delete ui;
}

// Levels of another writer's that break the output's own order (a reset
// level above the maximum, a minimum above it): OK writes them through the
// output's rules, which order them, so the dialog says what it writes. The
// rules are played on a scratch output in the order OK writes.
QStringList daliform::levelNotes() const
{
    // the stored levels, copied whole through the output's record
    std::unique_ptr<QDaliIo, QBaseIo::Discard> scratch(QBaseIo::make<QDaliIo>(nullptr, quint8(0)));
    OWosKEFAIO record;
    if (!m_io->ov2_getParamTable(QDaliIo::kParamTable, qintptr(&record), nullptr)
        || !scratch->ov2_setParamFromStruct(QDaliIo::kParamTable, qintptr(&record), nullptr))
        return {};
    // written as OK writes them
    scratch->setMaxValue(quint8(ui->spinBoxMax->value()));
    scratch->setMinValue(quint8(ui->spinBoxMin->value()));
    scratch->setResetValue(quint8(ui->spinBoxReset->value()));
    const struct {
        const char *name;
        int stored;
        int written;
    } levels[] = {{QT_TR_NOOP("Maximum level"), m_io->getMaxValue(), scratch->getMaxValue()},
                  {QT_TR_NOOP("Minimum level"), m_io->getMinValue(), scratch->getMinValue()},
                  {QT_TR_NOOP("Reset value"), m_io->getResetValue(), scratch->getResetValue()}};
    QStringList notes;
    for (const auto &level : levels)
        if (level.written != level.stored)
            notes << tr("%1: %2 in the file, out of the order of the levels: OK writes %3")
                         .arg(tr(level.name))
                         .arg(level.stored)
                         .arg(level.written);
    return notes;
}

// The reset level may be 0 (off) but never below the output's minimum; the
// stored minimum counts, not the one being edited.
void daliform::on_spinBoxReset_editingFinished()
{
    const int value = ui->spinBoxReset->value();
    if (m_io && value != 0 && value < m_io->getMinValue())
        ui->spinBoxReset->setValue(m_io->getMinValue());
    qInfo() << "edited";
}

void daliform::on_buttonBox_accepted()
{
    if (m_io) {
        m_io->setName(ui->lineEditIoName->text());
        m_io->setMaxValue(quint8(ui->spinBoxMax->value()));
        m_io->setMinValue(quint8(ui->spinBoxMin->value()));
        m_io->setResetValue(quint8(ui->spinBoxReset->value()));
        m_io->setMemoLastValue(ui->checkBoxMemo->isChecked());
    }
    m_vaForm->accept();
    accept();
}

void daliform::on_buttonBox_rejected()
{
    m_vaForm->reject();
    reject();
}
