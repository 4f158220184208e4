#include "ovezk01form.h"
#include "ui_ovezk01form.h"

#include "paramformprompts.h"
#include "Widgets/openingnotes.h"
#include "Widgets/textfit.h"

#include "IoObj/myrgbwio.h"
#include "IoObj/qdimio.h"
#include "ModuleObj/myovezk01module.h"
#include "ParamObj/qparamdimmer.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "mystm32firmware.h"
#include "qinisettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QProgressBar>
#include <QStatusBar>

Ovezk01Form::Ovezk01Form(QWidget *parent, QBaseIo *io, MyOifManager *oif, MyTreatComPc *com)
    : QDialog(parent), ui(new Ui::Ovezk01Form)
{
    ui->setupUi(this);
    m_rows = {{ui->le_name1, ui->sp_min1, ui->ch_memo1},
              {ui->le_name2, ui->sp_min2, ui->ch_memo2},
              {ui->le_name3, ui->sp_min3, ui->ch_memo3},
              {ui->le_name4, ui->sp_min4, ui->ch_memo4}};
    if (!setUp(io, oif, com))
        return;
    ui->cb_operatingMode->addItem(QIcon(), tr("4 channels mode"), int(MyOvezk01Module::Classic4Channel));
    ui->cb_operatingMode->addItem(QIcon(), tr("RGBW mode"), int(MyOvezk01Module::RgbwMode));
    refreshFirmwareState();
    initStatusBar();
    ui->le_name->setText(m_module->getName());
    // a long name shows whole, up to the 64 characters the other module forms take
    TextFit::fitLineEdit(ui->le_name, m_module->getName().left(64));
    ui->lb_typeVal->setText(m_module->getReferenceName());
    ui->lb_versionVal->setText(m_module->getVersionInString());
    ui->lb_addressVal->setText(m_module->getAddressInString(false));
    ui->cb_operatingMode->setCurrentIndex(ui->cb_operatingMode->findData(int(m_module->getCurrentMode())));
    ui->ch_follow->setChecked(m_module->isFollowFirstOutput());
    updateRowsVisibility();
    m_ioList = m_module->getIoList();
    fillOutputRows();
    // a minimum beyond its box is painted as kept until that box is edited
    for (int i = 0; i < m_rows.size(); ++i) {
        const auto stored = i < m_ioList.size() ? storedRow(m_ioList.at(i)) : std::nullopt;
        if (stored)
            m_edits.watch(m_rows.at(i).minimum, stored->minimum);
        else
            m_edits.watch(m_rows.at(i).minimum);
    }
    m_maximumNotes = OpeningNotes::show(this, ui->buttonBox, maximumNotes());
    connect(ui->cb_operatingMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Ovezk01Form::cb_cb_operatingMode_currentIndexChanged);
    // outputs of the other mode would leave links and groups pointing at deleted IOs
    if (m_oif->isModuleUsed(m_module)) {
        ui->cb_operatingMode->setEnabled(false);
        ui->cb_operatingMode->setToolTip(tr("Module is already used in oif. Changing mode might cause side effect!") +
                                         QStringLiteral("\n") + tr("Please remove all module references before."));
    }
}

Ovezk01Form::~Ovezk01Form()
{
    // outputs prepared but never handed over, which no module lists; the
    // module, even the installation, may be gone already
    QBaseIo::discardAll(m_created);
    delete ui;
}

// Escape and the window button end like Cancel: the prepared outputs go.
void Ovezk01Form::done(int result)
{
    QDialog::done(result);
    if (result != QDialog::Accepted && m_module)
        dropPreparedIos(m_module->getIoList());
}

void Ovezk01Form::refuse(const QString &text)
{
    ParamFormPrompts::current().critical(this, tr("Error"), text);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

bool Ovezk01Form::setUp(QBaseIo *io, MyOifManager *oif, MyTreatComPc *com)
{
    if (!io) {
        refuse(tr("Invalid Io."));
        return false;
    }
    if (!com) {
        refuse(tr("Please open a communication port."));
        return false;
    }
    m_com = com;
    m_module = dynamic_cast<MyOvezk01Module *>(io->getParentModule());
    if (!m_module) {
        refuse(tr("Invalid module."));
        return false;
    }
    if (!oif) {
        m_module = nullptr;
        refuse(tr("No OIF file opened."));
        return false;
    }
    m_oif = oif;
    return true;
}

int Ovezk01Form::chosenMode() const
{
    return ui->cb_operatingMode->currentData().toInt();
}

void Ovezk01Form::updateRowsVisibility()
{
    const int mode = chosenMode();
    if (mode != MyOvezk01Module::Classic4Channel && mode != MyOvezk01Module::RgbwMode)
        return;
    const bool channels = mode == MyOvezk01Module::Classic4Channel;
    for (int i = 1; i < m_rows.size(); ++i) {
        m_rows[i].name->setVisible(channels);
        m_rows[i].minimum->setVisible(channels);
        m_rows[i].memorize->setVisible(channels);
    }
    ui->ch_follow->setVisible(channels);
    ui->lb_follow->setVisible(channels);
}

void Ovezk01Form::rebuildIoList()
{
    while (!m_ioList.isEmpty()) {
        QBaseIo *io = m_ioList.takeFirst();
        if (!m_removedIos.contains(io))
            m_removedIos.append(io);
    }
    const QString model = m_module->getReferenceName();
    // a new output looks in the trees as the module's own outputs of that mode
    const auto add = [&](QBaseIo *io, const char *name, const char *iconOff, const char *iconOn) {
        io->setName(QCoreApplication::translate("MyOvezk01Module", name).arg(model));
        io->setImage(7, 0);
        io->setImage(24, 1);
        io->setNodeIconOff(QString::fromLatin1(iconOff));
        io->setNodeIconOn(QString::fromLatin1(iconOn));
        m_ioList.append(io);
        m_created.append(io);
    };
    const int mode = chosenMode();
    if (mode == MyOvezk01Module::Classic4Channel) {
        for (int i = 0; i < MyOvezk01Module::getIoCountForType(QBaseIoDefs::TypeDimIo); ++i) {
            auto *io = QBaseIo::make<QDimIo>(m_module, quint8(i));
            io->setValueFormat(QStringLiteral(":/Icons/DimIco%1"));
            add(io, QT_TRANSLATE_NOOP("MyOvezk01Module", "output %1"), ":/Icons/DimIco000", ":/Icons/DimIco100");
        }
    } else if (mode == MyOvezk01Module::RgbwMode) {
        for (int i = 0; i < MyOvezk01Module::getIoCountForType(QBaseIoDefs::TypeRgbwIo); ++i)
            add(QBaseIo::make<MyRgbwIo>(m_module, quint8(i)), QT_TRANSLATE_NOOP("MyOvezk01Module", "outputRGB %1"),
                ":/Icons/RgbwOutOffIco", ":/Icons/RgbwOutOnIco");
    }
}

std::optional<Ovezk01Form::StoredRow> Ovezk01Form::storedRow(QBaseIo *io) const
{
    const int mode = MyOvezk01Module::validateOperatingMode(quint8(chosenMode()));
    if (mode == MyOvezk01Module::Classic4Channel) {
        auto *dim = dynamic_cast<QDimIo *>(io);
        if (auto *param = dim ? dynamic_cast<QParamDimmer *>(dim->getParam()) : nullptr)
            return StoredRow{param->getValMin(), param->getValMemo() != 0};
    } else if (auto *rgbw = dynamic_cast<MyRgbwIo *>(io)) {
        return StoredRow{rgbw->getMinValue(), rgbw->getMemorizeLastValue()};
    }
    return std::nullopt;
}

void Ovezk01Form::fillOutputRows()
{
    for (int i = 0; i < m_ioList.size() && i < m_rows.size(); ++i) {
        QBaseIo *io = m_ioList.at(i);
        const OutputRow &row = m_rows.at(i);
        row.name->setStyleSheet(QString());
        row.name->setText(io->getName());
        if (const auto stored = storedRow(io)) {
            row.minimum->setValue(stored->minimum);
            row.memorize->setChecked(stored->memorize);
        }
    }
}

// The dialog has no box for an output's maximum level: OK writes it 100.
QStringList Ovezk01Form::maximumNotes() const
{
    QStringList notes;
    for (int i = 0; i < m_ioList.size() && i < m_rows.size(); ++i) {
        int maximum = 100;
        if (auto *rgbw = dynamic_cast<MyRgbwIo *>(m_ioList.at(i)))
            maximum = rgbw->getMaxValue();
        else if (auto *dim = dynamic_cast<QDimIo *>(m_ioList.at(i)))
            if (auto *param = dynamic_cast<QParamDimmer *>(dim->getParam()))
                maximum = param->getValMax();
        if (maximum != 100)
            notes << tr("%1: maximum level %2 % in the file, OK writes 100 %")
                         .arg(m_ioList.at(i)->getName())
                         .arg(maximum);
    }
    return notes;
}

void Ovezk01Form::cb_cb_operatingMode_currentIndexChanged(int)
{
    m_modeChanged = int(m_module->getCurrentMode()) != int(MyOvezk01Module::validateOperatingMode(quint8(chosenMode())));
    updateRowsVisibility();
    rebuildIoList();
    fillOutputRows();
    // the outputs the note speaks of are no longer the ones OK writes
    if (m_maximumNotes)
        m_maximumNotes->hide();
}

void Ovezk01Form::on_buttonBox_accepted()
{
    if (!m_module)
        return;
    const QList<QBaseIo *> before = m_module->getIoList();
    if (m_modeChanged || before != m_ioList) {
        // The outputs prepared here take the place of the module's own
        // through the door, which frees these; the outputs the module still
        // holds for the mode it enters are deleted below.
        const auto chosen = MyOvezk01Module::validateOperatingMode(quint8(chosenMode()));
        QList<QBaseIo *> heldForTheMode;
        const MyOifChanges::Result replaced = MyOifChanges(*m_oif).switchDimmerMode(
            m_module, m_modeChanged ? chosen : m_module->getCurrentMode(), m_ioList, &heldForTheMode);
        if (!replaced.done) {
            //: %1 will be replaced by what uses the outputs, one a line
            ParamFormPrompts::current().warning(this, tr("Operating mode not changed"),
                                                tr("The outputs are used by:\n%1\nRemove these uses first.")
                                                    .arg(replaced.users().join(QLatin1Char('\n'))));
            return;
        }
        for (QBaseIo *io : before)
            m_removedIos.removeAll(io);
        for (QBaseIo *io : qAsConst(heldForTheMode))
            if (!m_ioList.contains(io) && !m_removedIos.contains(io))
                m_removedIos.append(io);
        if (!replaced.clearedFrom.isEmpty())
            //: %1 will be replaced by the module's name; %2 by the touch screens that showed its outputs, one a line
            ParamFormPrompts::current().information(
                this, tr("Operating mode changed"),
                tr("%1 was also taken off the layout of:\n%2")
                    .arg(m_module->getName(), MyOifManager::descriptionsOf(replaced.clearedFrom).join(QLatin1Char('\n'))));
    }
    // the name field is editable like in every module box: an edited name must not be lost
    m_module->setName(ui->le_name->text());
    m_module->setFollowFirstOutput(ui->ch_follow->isChecked());
    const auto mode = m_module->getCurrentMode();
    for (int i = 0; i < m_ioList.size() && i < m_rows.size(); ++i) {
        QBaseIo *io = m_ioList.at(i);
        const OutputRow &row = m_rows.at(i);
        io->setName(row.name->text());
        const auto level = quint8(row.minimum->value());
        if (mode == MyOvezk01Module::Classic4Channel) {
            auto *dim = dynamic_cast<QDimIo *>(io);
            if (auto *param = dim ? dynamic_cast<QParamDimmer *>(dim->getParam()) : nullptr) {
                param->setValMax(100);
                param->setValMin(m_edits.keep(row.minimum, param->getValMin(), level));
                param->setValMemo(row.memorize->isChecked());
            }
        } else if (auto *rgbw = dynamic_cast<MyRgbwIo *>(io)) {
            rgbw->setMinValue(m_edits.keep(row.minimum, rgbw->getMinValue(), level));
            rgbw->setMaxValue(100);
            rgbw->setMemorizeLastValue(row.memorize->isChecked());
        }
    }
    dropPreparedIos(m_ioList);
    m_created.clear();  // what is left of them belongs to the module now
}

void Ovezk01Form::on_buttonBox_rejected()
{
    if (!m_module)
        return;
    dropPreparedIos(m_module->getIoList());
}

// `kept` is a copy: the caller may pass one of the lists emptied here.
void Ovezk01Form::dropPreparedIos(QList<QBaseIo *> kept)
{
    const QList<QBaseIo *> candidates = m_ioList + m_removedIos;
    m_ioList.clear();
    m_removedIos.clear();
    QList<QBaseIo *> deleted;
    for (QBaseIo *io : candidates) {
        if (kept.contains(io) || deleted.contains(io))
            continue;
        deleted.append(io);
        // an output the installation had: whatever the default layouts and
        // the screens still hold of it goes with it
        if (!m_created.removeAll(io)) {
            m_oif->deleteFromScreen(io);
            m_oif->releaseReferencesTo(io);
        }
        MyOifChanges(*m_oif).discardUnplaced(io);
    }
}

// ---- firmware ----------------------------------------------------------

void Ovezk01Form::refreshFirmwareState()
{
    const MyStm32Firmware firmware(QIniSettings::getFirmwarePath());
    const QVersionNumber available = firmware.getFirmwareVersion(m_module);
    m_firmwareFilePath = firmware.getFirmwareFilePath(m_module);
    ui->pb_update->setVisible(true);
    ui->lb_upToDate->setVisible(true);
    ui->pb_update->setText(tr("Upgrade to version: %1").arg(available.toString()));
    const QVersionNumber version = m_module->getVersion();
    const auto coloured = [](const char *colour, const QString &text) {
        return QStringLiteral("<font color = '%1'>").arg(QLatin1String(colour)) + text + QStringLiteral("</font>");
    };
    if (version.segmentCount() == 0 || version.majorVersion() == 0) {
        ui->lb_upToDate->setText(coloured("red", tr("Loader mode (no firmware)")));
    } else if (QVersionNumber::compare(version, available) < 0) {
        ui->lb_upToDate->setText(coloured("red", tr("Old version")));
    } else {
        ui->lb_upToDate->setText(coloured("blue", tr("Up-to-date")));
        ui->pb_update->setVisible(false);
    }
}

void Ovezk01Form::initStatusBar()
{
    m_statusBar = new QStatusBar(this);
    m_progressBar = new QProgressBar(m_statusBar);
    m_statusLabel = new QLabel(m_statusBar);
    m_stopButton = new QPushButton(tr("Stop"), m_statusBar);
    connect(m_stopButton, &QPushButton::clicked, this, &Ovezk01Form::cb_stopSendOsButton);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    m_stopButton->hide();
    ui->statusbar->addWidget(m_statusBar);
    m_statusBar->addWidget(m_statusLabel, 1);
    m_statusBar->hide();
    m_updateStep = 2;
}

void Ovezk01Form::on_pb_update_clicked()
{
    // a second sub-task on top of a running upload would interleave two images
    if (m_updateStep != 2)
        return;
    m_updateStep = 0;
    cb_stm32UpdateTaskManager(MyTreatComPc::TaskWip);
}

void Ovezk01Form::connectUpload(bool on)
{
    for (const QMetaObject::Connection &c : m_uploadConnections)
        disconnect(c);
    m_uploadConnections.clear();
    if (!on)
        return;
    m_uploadConnections << connect(m_com, &MyTreatComPc::endofSubTask, this, &Ovezk01Form::cb_stm32UpdateTaskManager)
                        << connect(m_com, &MyTreatComPc::subtask_upDateProcent, m_progressBar, &QProgressBar::setValue)
                        << connect(m_com, &MyTreatComPc::taskIndexDescription, m_statusLabel, &QLabel::setText);
}

void Ovezk01Form::cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_com) {
        qDebug() << "No Com open";
        return;
    }
    if (status == MyTreatComPc::TaskTimeout || status == MyTreatComPc::TaskAborted)
        qWarning() << "update task has stop on :" << m_updateStep;
    if (m_updateStep != 0) {
        stm32UpdateEndOfTask(status);
        return;
    }
    QFile file(m_firmwareFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Error: couldn't open: " << m_firmwareFilePath;
        m_updateStep = 2;
        return;
    }
    const QByteArray image = file.readAll();
    file.close();
    m_updateStep = 1;
    ui->pb_update->setEnabled(false);
    m_statusBar->insertWidget(1, m_progressBar, 2);
    m_statusBar->insertWidget(2, m_stopButton, 1);
    m_progressBar->show();
    m_stopButton->show();
    m_statusBar->show();
    m_statusLabel->setText(tr("Upgrading O.S."));
    connectUpload(true);
    const MyTreatComPc::ComError started = m_com->subTask_sendArmOSFile(m_module, image);
    // a refusal (module away, image no longer than its header) ends no
    // sub-task of its own; a first frame that could not be sent has ended it
    if (started != MyTreatComPc::NoError && m_updateStep == 1)
        stm32UpdateEndOfTask(MyTreatComPc::TaskError);
}

void Ovezk01Form::stm32UpdateEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    m_statusBar->removeWidget(m_progressBar);
    m_statusBar->removeWidget(m_stopButton);
    m_progressBar->setValue(0);
    m_statusLabel->setText(status == MyTreatComPc::TaskOk ? tr("Version upgraded successfully.")
                                                          : tr("Error while upgrading version."));
    connectUpload(false);
    m_updateStep = 2;
    ui->pb_update->setEnabled(true);
}

void Ovezk01Form::cb_stopSendOsButton()
{
    if (m_com)
        m_com->abortSubTask();
}
