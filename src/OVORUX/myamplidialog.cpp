/*
 * Edits an amplifier module as a whole: its name, four auxiliary sources and four outputs,
 * whichever output the dialog was opened from. The constructor groups the widgets into rows whose
 * index is also the source or output number, then fills them from the module. Nothing is written
 * back until OK runs accept, which saves and then closes; Cancel leaves the module as it was. If
 * the parent module is not a QAmpliModule, just the module name is saved.
 */
#include "myamplidialog.h"
#include "ui_myamplidialog.h"

#include <QPushButton>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qsoundio.h"
#include "ModuleObj/qamplimodule.h"
#include "ParamObj/qparamsound.h"
#include "globalclass/mystationclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

// Lets emitter pointers serve as combo box data, stored by displayIrEmitters and read back by
// saveAuxiliarySettings.
Q_DECLARE_METATYPE(QIrEmitIo *)

MyAmpliDialog::MyAmpliDialog(QSoundIo *output, MyOifManager *installation, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::MyAmpliDialog)
    , m_output(output)
    , m_module(dynamic_cast<QAmpliModule *>(output->getParentModule()))
    , m_installation(installation)
{
    ui->setupUi(this);
    // Must follow setupUi, which creates the widgets copied here. Row 0 is source 0 in the sound
    // parameters, so the order matters.
    m_aux = {{ui->cbAux1, ui->editAux1, ui->cbIrAux1},
             {ui->cbAux2, ui->editAux2, ui->cbIrAux2},
             {ui->cbAux3, ui->editAux3, ui->cbIrAux3},
             {ui->cbAux4, ui->editAux4, ui->cbIrAux4}};
    // The row number is passed to getIo, so the first row has to stay output 0.
    m_rows = {{ui->editNameHp1, ui->sbMaxVol1, ui->cbStation1, ui->sliderBalance1},
              {ui->editNameHp2, ui->sbMaxVol2, ui->cbStation2, ui->sliderBalance2},
              {ui->editNameHp3, ui->sbMaxVol3, ui->cbStation3, ui->sliderBalance3},
              {ui->editNameHp4, ui->sbMaxVol4, ui->cbStation4, ui->sliderBalance4}};
    // The parent module is used here without a test, so the output given must belong to one.
    setWindowTitle(tr("Settings of %1").arg(output->getParentModule()->getReferenceName()));
    connectWidgets();
    displaySettings();
}

MyAmpliDialog::~MyAmpliDialog() = default;

void MyAmpliDialog::connectWidgets()
{
    // clicked is sent for user actions and not by setChecked, so filling the form does not run
    // enableAuxiliary; the display methods set the enabled state themselves.
    for (const AuxRow &row : qAsConst(m_aux))
        connect(row.enabled, &QCheckBox::clicked, this, &MyAmpliDialog::enableAuxiliary);
    connect(ui->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &MyAmpliDialog::accept);
    connect(ui->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &MyAmpliDialog::reject);
}

// Returns one entry per row, null where the module has no sound output at that index. Callers can
// thus index it by row but have to test each pointer.
QList<QSoundIo *> MyAmpliDialog::outputs() const
{
    QList<QSoundIo *> list;
    for (int i = 0; i < m_rows.size(); ++i)
        list << (m_module ? dynamic_cast<QSoundIo *>(m_module->getIo(i)) : nullptr);
    return list;
}

void MyAmpliDialog::displaySettings()
{
    displayModuleSettings();
    displayAuxiliarySettings();
    displayOutputSettings();
}

void MyAmpliDialog::displayModuleSettings()
{
    QBaseModule *module = m_output->getParentModule();
    ui->editModuleName->setText(module->getName());
    ui->lblModuleTypeValue->setText(module->getReferenceName());
    ui->lblModuleVersionValue->setText(module->getVersionInString());
    ui->lblModuleAddrValue->setText(module->getAddressInString(false));
}

void MyAmpliDialog::displayAuxiliarySettings()
{
    QParamSound *param = m_module ? m_module->getParamSound() : nullptr;
    for (int i = 0; param && i < m_aux.size(); ++i) {
        m_aux[i].enabled->setChecked(param->isSourceEnabled(i));
        m_aux[i].name->setText(param->getSourceName(i));
        m_aux[i].name->setEnabled(m_aux[i].enabled->isChecked());
    }
    // Runs after the check boxes are set, because it reads them to enable the emitter lists.
    displayIrEmitters();
}

void MyAmpliDialog::displayIrEmitters()
{
    for (const AuxRow &row : qAsConst(m_aux))
        row.emitter->addItem(tr("None"), 0);
    // Emitters are gathered from all modules of the installation, not just this one, and in one
    // list, so that a position means the same emitter in each combo box.
    QList<QIrEmitIo *> emitters;
    for (QBaseModule *module : m_installation->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (io && io->getTypeIo() == QBaseIoDefs::TypeIrEmitIo)
                if (auto *emitter = dynamic_cast<QIrEmitIo *>(io))
                    emitters << emitter;
        }
    }
    QParamSound *param = m_module ? m_module->getParamSound() : nullptr;
    for (int i = 0; i < m_aux.size(); ++i) {
        QComboBox *list = m_aux[i].emitter;
        for (QIrEmitIo *emitter : qAsConst(emitters))
            list->addItem(emitter->getIoText(false, false, false), QVariant::fromValue(emitter));
        QIrEmitIo *chosen = param ? param->getEmitter(i) : nullptr;
        const int index = chosen ? emitters.indexOf(chosen) : -1;
        // The None entry at row 0 shifts emitters by one: with two emitters and the second chosen,
        // indexOf gives 1 and row 2 is selected. An emitter no longer in the installation falls
        // back to None.
        list->setCurrentIndex(index < 0 ? 0 : index + 1);
        list->setEnabled(m_aux[i].enabled->isChecked());
    }
}

void MyAmpliDialog::displayOutputSettings()
{
    const QList<QSoundIo *> ios = outputs();
    for (int i = 0; i < m_rows.size(); ++i) {
        if (ios[i])
            m_rows[i].name->setText(ios[i]->getName());
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        if (ios[i])
            m_rows[i].maxVolume->setValue(ios[i]->getMaxVolume());
    }
    fillStationGroups(ios);
    for (int i = 0; i < m_rows.size(); ++i) {
        if (ios[i])
            m_rows[i].balance->setValue(ios[i]->getBalance());
    }
}

// Each combo box gets the id as item data, with 0 for all the stations.
void MyAmpliDialog::fillStationGroups(const QList<QSoundIo *> &ios)
{
    for (const OutputRow &row : qAsConst(m_rows))
        row.stationGroup->addItem(tr("All the stations"), 0);
    const MyGlobalData *global = m_installation->getGlobalData();
    const int count = global->getNumberOfItem(MyGlobalData::TableStationGroup);
    for (int g = 0; g < count; ++g) {
        sStationGroup group;
        // A group that cannot be read is skipped, so rows and group indexes may differ.
        if (!global->getStationGroupByIndex(group, g))
            continue;
        for (const OutputRow &row : qAsConst(m_rows))
            row.stationGroup->addItem(group.name, group.id);
    }
    for (int i = 0; i < m_rows.size() && i < ios.size(); ++i) {
        // a group that no longer exists shows no selection
        const int id = ios[i] ? int(ios[i]->getStationGroup()) : 0;
        // Searched by id, not by position: with groups 3 and 7 listed after the first entry, id 7
        // is found at row 2.
        m_rows[i].stationGroup->setCurrentIndex(m_rows[i].stationGroup->findData(id));
    }
}

// Finds the row through sender(), so it works only as a slot; a direct call has no sender and
// changes nothing.
void MyAmpliDialog::enableAuxiliary(bool enabled)
{
    for (const AuxRow &row : qAsConst(m_aux)) {
        if (sender() == row.enabled) {
            row.name->setEnabled(enabled);
            row.emitter->setEnabled(enabled);
        }
    }
}

void MyAmpliDialog::accept()
{
    // Saved before the dialog closes, so code that reacts to its acceptance finds the module
    // already updated.
    saveSettings();
    QDialog::accept();
}

void MyAmpliDialog::saveSettings()
{
    saveModuleSettings();
    saveAuxiliarySettings();
    saveOutputSettings();
}

void MyAmpliDialog::saveModuleSettings()
{
    m_output->getParentModule()->setName(ui->editModuleName->text());
}

void MyAmpliDialog::saveAuxiliarySettings()
{
    QParamSound *param = m_module ? m_module->getParamSound() : nullptr;
    // Name and emitter are stored even for a source that is switched off, so they are still there
    // when it is enabled again.
    for (int i = 0; param && i < m_aux.size(); ++i) {
        param->setSourceEnabled(i, m_aux[i].enabled->isChecked());
        param->setSourceName(i, m_aux[i].name->text());
        // The None entry holds an integer, which does not convert to an emitter pointer and so
        // gives null.
        param->setEmitter(i, m_aux[i].emitter->currentData().value<QIrEmitIo *>());
    }
}

void MyAmpliDialog::saveOutputSettings()
{
    const QList<QSoundIo *> ios = outputs();
    for (int i = 0; i < m_rows.size(); ++i)
        if (ios[i])
            ios[i]->setName(m_rows[i].name->text());
    // The cast keeps the low eight bits: 256 would be stored as 0, so the spin box range has to
    // stay within 0 to 255.
    for (int i = 0; i < m_rows.size(); ++i)
        if (ios[i])
            ios[i]->setMaxVolume(quint8(m_rows[i].maxVolume->value()));
    // With no group selected the data is invalid and reads as 0, so the output is saved for all
    // the stations.
    for (int i = 0; i < m_rows.size(); ++i)
        if (ios[i])
            ios[i]->setStationGroup(quint16(m_rows[i].stationGroup->currentData().toInt()));
    // The same limit applies to the slider, where -1 would be stored as 255.
    for (int i = 0; i < m_rows.size(); ++i)
        if (ios[i])
            ios[i]->setBalance(quint8(m_rows[i].balance->value()));
}
