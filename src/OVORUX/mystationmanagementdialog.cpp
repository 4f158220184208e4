/*
 * Edits the list of radio stations and drives a chosen amplifier live. The list part works on a
 * model that saveStations writes to the global data. The live part runs one task at a time: a task
 * sends a frame, waits for the answer, and a handler then starts the next step, with all tasks
 * sharing m_step. The checked output button decides whose volume, sensitivity and frequency are
 * used. Apart from the tasks, ovoruxDecodeFrequency follows the traffic and shows the frequency
 * the amplifier reports.
 */
#include "mystationmanagementdialog.h"
#include "ui_mystationmanagementdialog.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMenu>

#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/mylinkowner.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qparamlinkstation.h"
#include "ModuleObj/qamplimodule.h"
#include "globalclass/mysceneitemdata.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "myreferencecheck.h"
#include "mystationgroupdialog.h"
#include "mystationmodelnode.h"
#include "mystationstationsmodel.h"
#include "paramformprompts.h"
#include "utils.h"

// Lets the module box keep each amplifier's pointer as item data in a QVariant.
Q_DECLARE_METATYPE(QAmpliModule *)

using E = MyFrameDecEnum;

namespace {

constexpr int kOvoruxModuleType = 35;
// Steps 0 to 5 each send a frame. This value means there is nothing left to send: either no task
// runs or the last answer is still awaited.
constexpr int kOvoruxIdleStep = 6;
constexpr int kOvoruxAddressTwoBytes = 0x10;
constexpr int kOvoruxAddressFourBytes = 0x18;

// Sub-commands of the amplifier's sound frames.
enum OvoruxSound : quint8 {
    // The values stand at byte 2 of a sound frame's data, behind the random byte and the output
    // number that sendSound puts in front.
    OvoruxState = 0x02,
    OvoruxStateRequest = 0x11,
    OvoruxVolume = 0x14,
    OvoruxNextStation = 0x16,
    OvoruxPreviousStation = 0x17,
    OvoruxFrequency = 0x18,
};

} // namespace

MyStationManagementDialog::MyStationManagementDialog(MyOifManager *installation, MyTreatComPc *com,
                                                     QWidget *parent)
    : QDialog(parent), ui(new Ui::MyStationManagementDialog), m_installation(installation), m_com(com),
      m_random(QRandomGenerator::securelySeeded())
{
    qRegisterMetaType<QAmpliModule *>("QAmpliModule *");
    ui->setupUi(this);
    ui->treeViewStations->setModel(new MyStationStationsModel(m_installation, this));
    ui->treeViewStations->installEventFilter(this);
    // Until a hello has been decoded no local address is known, and ovoruxDecodeFrequency ignores
    // frames that carry only a local one.
    m_card.setAway(true);
    resetOutputs();
    // Without an amplifier no signal is connected, so the live controls have no effect.
    // fillModuleList must come first, as it sets m_module, which updateLiveGroup reads.
    if (fillModuleList()) {
        initConnections();
        updateLiveGroup();
    } else {
        ParamFormPrompts::current().critical(this, tr("Error"), tr("Unable to load information from OVORUX01."));
        // Queued, so that close() runs from the event loop after construction instead of on a
        // dialog that is not open yet.
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
    }
}

MyStationManagementDialog::~MyStationManagementDialog()
{
    // QObject would drop these connections only in its own destructor, after ui is gone; until
    // then a signal could reach a slot that uses the widgets.
    if (m_com)
        disconnect(m_com, nullptr, this, nullptr);
    delete ui;
}

// --- station list ---

bool MyStationManagementDialog::fillModuleList()
{
    for (QBaseModule *module : m_installation->getModuleList()) {
        auto *amplifier = dynamic_cast<QAmpliModule *>(module);
        // The type number and the class must both match before a module is offered.
        if (module->getModuleType() == kOvoruxModuleType && amplifier)
            ui->cbModules->addItem(module->getModuleDescription(false, false), QVariant::fromValue(amplifier));
    }
    if (ui->cbModules->count() == 0) {
        m_module = nullptr;
        ui->gbScanFrequencies->setEnabled(false);
        return false;
    }
    m_module = ui->cbModules->currentData().value<QAmpliModule *>();
    return true;
}

void MyStationManagementDialog::initConnections()
{
    if (m_com) {
        connect(m_com, &MyTreatComPc::transfertFrame, this, &MyStationManagementDialog::ovoruxDecodeFrequency);
        connect(m_com, &MyTreatComPc::connectStateChanged, this, &MyStationManagementDialog::updateLiveGroup);
    }
    // Connected after the box has been filled, because adding the first item changes the current
    // index and would run stopCurrentModule.
    connect(ui->cbModules, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyStationManagementDialog::stopCurrentModule);
    connect(ui->btnPlay, &QPushButton::clicked, this, &MyStationManagementDialog::toggleSound);
    connect(ui->btnPrevious, &QPushButton::clicked, this, &MyStationManagementDialog::prevSound);
    connect(ui->btnNext, &QPushButton::clicked, this, &MyStationManagementDialog::nextSound);
    connect(ui->sliderVolume, &QSlider::valueChanged, this, &MyStationManagementDialog::changeHpVolume);
    // Kept apart from changeHpVolume, which ignores moves made by setVolumeSilently; the label has
    // to follow those too.
    connect(ui->sliderVolume, &QSlider::valueChanged, this, &MyStationManagementDialog::displayCurrentVolume);
    connect(ui->sliderSensitivity, &QSlider::valueChanged, this, &MyStationManagementDialog::changeHpSensitivity);
    for (QPushButton *button : outputButtons())
        connect(button, &QPushButton::clicked, this, &MyStationManagementDialog::changeCurrentHp);
    connect(ui->btnAutoAdd, &QPushButton::clicked, this, &MyStationManagementDialog::addNewStation);
    connect(ui->btnManualAdd, &QPushButton::clicked, this, &MyStationManagementDialog::addNewStation);
    connect(ui->btnManualSet, &QPushButton::clicked, this, &MyStationManagementDialog::setStation);
    connect(ui->btnManualSearch, &QPushButton::clicked, this, &MyStationManagementDialog::searchStation);
    connect(ui->treeViewStations, &QTreeView::clicked, this, &MyStationManagementDialog::selectTreeViewStation);
    connect(ui->treeViewStations, &QTreeView::customContextMenuRequested, this,
            &MyStationManagementDialog::displayContextMenu);
    connect(ui->btnGroupStations, &QPushButton::clicked, this, &MyStationManagementDialog::displayStationGroupDialog);
}

// The live controls would change while nothing reaches the amplifier: they
// are offered only while the engine is connected.
void MyStationManagementDialog::updateLiveGroup()
{
    const bool connected = m_com && m_com->isConnected();
    // The task is failed before the controls are switched off, so that the status line says which
    // request was cut short.
    if (!connected && isExchanging())
        failRunningTask(lostLinkText());
    ui->gbScanFrequencies->setEnabled(m_module && connected);
}

void MyStationManagementDialog::addNewStation(bool)
{
    QString name;
    double frequency = 0.0;
    // One slot serves both add buttons, and the sender tells which pair of fields to read. Any
    // other caller is ignored.
    if (sender() == ui->btnAutoAdd) {
        name = ui->editAutoName->text();
        frequency = ui->sbAutoFrequency->value();
    } else if (sender() == ui->btnManualAdd) {
        name = ui->editManualName->text();
        frequency = ui->sbManualFrequency->value();
    } else {
        return;
    }
    auto *model = qobject_cast<MyStationStationsModel *>(ui->treeViewStations->model());
    QString refusal;
    if (name.isEmpty())
        refusal = tr("You need to add a name to the station before adding it.");
    else if (model->hasStationName(name))
        refusal = tr("You cannot add this station. This name is already taken.");
    else if (model->hasStationFrequency(frequency))
        refusal = tr("You cannot add this station. This frequency is already taken.");
    if (!refusal.isEmpty()) {
        ParamFormPrompts::current().warning(nullptr, tr("Error"), refusal);
        return;
    }
    // Id 0 marks a station that is not stored yet; stationUsers reports no users for it.
    model->addStation(name, frequency, 0);
    ui->treeViewStations->selectionModel()->clearSelection();
    // Selects the last row, counting on addStation to append. Only clicked() starts playback, so
    // selecting from code does not tune the amplifier.
    const QModelIndex added = model->index(model->rowCount() - 1, 0);
    ui->treeViewStations->selectionModel()->setCurrentIndex(added, QItemSelectionModel::SelectCurrent);
    ui->btnManualSet->setEnabled(sender() == ui->btnManualAdd);
}

void MyStationManagementDialog::selectTreeViewStation(const QModelIndex &index)
{
    auto *node = index.isValid() ? static_cast<MyStationModelNodeStation *>(index.internalPointer()) : nullptr;
    if (!node) {
        ui->btnManualSet->setEnabled(false);
        return;
    }
    // Stored even when no output is checked: the next frequency sent, on whichever output, will be
    // this one. With an output checked it starts playing at once.
    m_pendingFrequency = node->getFrequency();
    ui->editAutoName->setText(node->getName());
    ui->editManualName->setText(node->getName());
    ui->sbManualFrequency->setValue(node->getFrequency());
    ui->btnManualSet->setEnabled(true);
    QPushButton *output = getCurrentHpButton();
    if (!m_module || !output)
        return;
    m_frequency[output] = node->getFrequency();
    endAllTasks(MyTreatComPc::TaskAborted);
    toggleSound(true);
    ui->btnPlay->setChecked(true);
}

void MyStationManagementDialog::setStation(bool)
{
    auto *model = qobject_cast<MyStationStationsModel *>(ui->treeViewStations->model());
    const QModelIndex current = ui->treeViewStations->selectionModel()->currentIndex();
    if (!model || !current.isValid())
        return;
    auto *node = static_cast<MyStationModelNodeStation *>(current.internalPointer());
    node->setName(ui->editManualName->text());
    node->setFrequency(ui->sbManualFrequency->value());
    emit model->layoutChanged();
}

bool MyStationManagementDialog::isStationInGroup(const int &id) const
{
    const MyGlobalData *global = m_installation->getGlobalData();
    const int count = global->getNumberOfItem(MyGlobalData::TableStationGroup);
    for (int i = 0; i < count; ++i) {
        sStationGroup group;
        // This only chooses the wording of the refusal in deleteStation; whether a station may go
        // is decided by stationUsers.
        if (global->getStationGroupByIndex(group, i) && group.stations.contains(id))
            return true;
    }
    return false;
}

// Whatever names the station (a link, a scene's act, a station group)
// would name no station once it is gone, and the installation file could
// not be written: the holders the reference check finds, each once.
QStringList MyStationManagementDialog::stationUsers(int id) const
{
    QStringList users;
    if (id == 0)
        return users;
    for (const MyReferenceCheck::Finding &reference : MyReferenceCheck(*m_installation).references())
        if (reference.target == MyReferenceCheck::TargetStation && reference.address == quintptr(id)
            && !users.contains(reference.holder))
            users << reference.holder;
    return users;
}

void MyStationManagementDialog::deleteStation(const QModelIndex &index)
{
    auto *model = qobject_cast<MyStationStationsModel *>(ui->treeViewStations->model());
    // An invalid index, one from another model or a row past the end is ignored, so eventFilter
    // may pass the current index untested.
    if (!model || !index.isValid() || index.model() != model || index.row() >= model->rowCount())
        return;
    // The station checked is the one removed: both are taken from the row.
    const MyStationModelNodeStation *node = model->getStationNodes().at(index.row());
    const QStringList users = stationUsers(node->getId());
    if (!users.isEmpty()) {
        const QString why = isStationInGroup(node->getId())
                                ? tr("You cannot remove this station. It is used within a station group.")
                                : tr("You cannot remove this station. It is used by a link or a scene.");
        ParamFormPrompts::current().warning(nullptr, tr("Error"), why + QLatin1Char('\n') + users.join(QLatin1Char('\n')));
        return;
    }
    ui->btnManualSet->setEnabled(false);
    model->removeStation(index.row());
    emit model->layoutChanged();
}

void MyStationManagementDialog::displayContextMenu(const QPoint &position)
{
    const QModelIndex index = ui->treeViewStations->indexAt(position);
    if (!index.isValid())
        return;
    QMenu menu;
    QAction *remove = menu.addAction(tr("&Delete"));
    if (menu.exec(ui->treeViewStations->viewport()->mapToGlobal(position)) == remove)
        deleteStation(index);
}

bool MyStationManagementDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->treeViewStations || event->type() != QEvent::KeyPress
        || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Delete)
        return QDialog::eventFilter(watched, event);
    QAbstractItemModel *model = ui->treeViewStations->model();
    const QModelIndex current = ui->treeViewStations->currentIndex();
    deleteStation(current);
    const int rows = model->rowCount();
    // After the removal only the row number of the old index is used. Deleting row 2 of 3 selects
    // row 1; a refused deletion keeps the row.
    const int row = current.row() >= rows ? qMax(0, rows - 1) : current.row();
    ui->treeViewStations->setCurrentIndex(model->index(row, qMax(0, current.column())));
    return true;
}

void MyStationManagementDialog::saveStations()
{
    auto *model = qobject_cast<MyStationStationsModel *>(ui->treeViewStations->model());
    if (!model)
        return;
    model->saveToGlobalData();
    // the global data changed whatever the caller does with this dialog's result
    m_installation->setModified(true);
}

void MyStationManagementDialog::displayStationGroupDialog()
{
    // The group dialog builds its own models from the global data, so stations added or renamed
    // here must be stored first. They stay stored even if this dialog is cancelled later.
    saveStations();
    MyStationGroupDialog dialog(m_installation, this);
    dialog.exec();
}

void MyStationManagementDialog::accept()
{
    saveStations();
    QDialog::accept();
}

// --- live control ---

QList<QPushButton *> MyStationManagementDialog::outputButtons() const
{
    return {ui->btnHp1, ui->btnHp2, ui->btnHp3, ui->btnHp4};
}

QPushButton *MyStationManagementDialog::getCurrentHpButton() const
{
    // The checked button is the only record of the chosen output. With none checked the result is
    // null, and getCurrentHpIndex gives -1 instead of 0 to 3.
    for (QPushButton *button : outputButtons())
        if (button->isChecked())
            return button;
    return nullptr;
}

int MyStationManagementDialog::getCurrentHpIndex() const
{
    return outputButtons().indexOf(getCurrentHpButton());
}

QPair<quint8, quint16> MyStationManagementDialog::encodeFrequency(double mhz)
{
    // in whole ten-thousandths first, so 101.7 is 1017000 and not a hair less
    const qint64 units = qMax<qint64>(0, qRound64(mhz * 10000.0));
    // Splits into whole MHz and a fraction in steps of 0.0001 MHz, rounded up to the next tenth.
    // 101.7 gives 101 and 7000; 98.25 leaves 2500, and (2500 + 999) / 1000 is 3, so 98 and 3000.
    // The fraction is not carried over: 98.95 gives 98 and 10000, which ovoruxDecodeFrequency's
    // formula would read as 99.0.
    const qint64 whole = units / 10000;
    const qint64 tenths = (units % 10000 + 999) / 1000;
    return {quint8(whole), quint16(tenths * 1000)};
}

bool MyStationManagementDialog::isStateAnswer(const MyFrameDec &frame)
{
    const QByteArray &d = frame.getData();
    // The length is tested first, since bytes 2 and 4 are read. Byte 4 must equal the 4 that
    // sendStateRequest puts in its request.
    return frame.getCommand() == E::COSOUND && d.size() >= 5 && quint8(d.at(2)) == OvoruxState
           && quint8(d.at(4)) == 4;
}

void MyStationManagementDialog::resetOutputs()
{
    for (QPushButton *button : outputButtons()) {
        m_soundOn[button] = false;
        m_volume[button] = 0;
        m_sensitivity[button] = 0;
        m_frequency[button] = 0.0;
    }
    // Ending with TaskAborted leaves the play controls alone; only TaskOk makes endTask refresh
    // them.
    endAllTasks(MyTreatComPc::TaskAborted);
    m_step = kOvoruxIdleStep;
}

void MyStationManagementDialog::updateSoundControls()
{
    QPushButton *output = getCurrentHpButton();
    if (!output)
        return;
    // The slider decides, not the stored flag, so a task that ends well at volume 0 leaves the
    // output marked as off.
    const bool on = ui->sliderVolume->value() > 0;
    m_soundOn[output] = on;
    ui->btnPlay->setChecked(on);
    ui->btnNext->setEnabled(on);
    ui->btnPrevious->setEnabled(on);
}

void MyStationManagementDialog::setVolumeSilently(int value)
{
    // While the flag is set changeHpVolume returns at once; otherwise a move made by the code
    // would start a task of its own.
    m_movingVolume = true;
    ui->sliderVolume->setValue(value);
    m_movingVolume = false;
}

void MyStationManagementDialog::changeCurrentHp(bool clicked)
{
    auto *clickedButton = qobject_cast<QPushButton *>(sender());
    if (!clickedButton)
        return;
    // The exclusive choice is made by hand: all buttons are released, then the clicked one gets
    // its new state back. Clicking the checked output again therefore leaves none chosen, and the
    // live controls are disabled.
    for (QPushButton *button : outputButtons())
        button->setChecked(false);
    clickedButton->setChecked(clicked);
    ui->btnPlay->setEnabled(clicked);
    ui->btnPrevious->setEnabled(clicked && m_soundOn.value(clickedButton));
    ui->btnNext->setEnabled(clicked && m_soundOn.value(clickedButton));
    ui->sliderVolume->setEnabled(clicked);
    ui->sliderSensitivity->setEnabled(clicked);
    ui->gbAutoSearch->setEnabled(clicked);
    ui->btnManualSearch->setEnabled(clicked);
    QPushButton *output = getCurrentHpButton();
    if (!output)
        return;
    ui->btnPlay->setChecked(m_soundOn.value(output));
    // This move is not silent. If the output is on and its volume differs from the slider,
    // changeHpVolume starts a task that sends frequency and volume again.
    ui->sliderVolume->setValue(m_volume.value(output));
    ui->sliderSensitivity->setValue(m_sensitivity.value(output));
    ui->sbAutoFrequency->setValue(m_frequency.value(output));
    // An output recorded as off may in fact be playing, so the amplifier is asked for its state.
    // If a volume above 0 comes back, ovoruxTreatFrameGetFrequency marks the output as on.
    if (!m_soundOn.value(output)) {
        endTaskStart(MyTreatComPc::TaskWip);
        m_step = 0;
        ovoruxTaskManagerGetFrequency(MyTreatComPc::TaskWip);
    }
}

void MyStationManagementDialog::toggleSound(bool play)
{
    ui->btnPrevious->setEnabled(play);
    ui->btnNext->setEnabled(play);
    QPushButton *output = getCurrentHpButton();
    if (!output)
        return;
    // On and off are expressed as volumes, since the start task ends by sending the stored volume.
    // Play with the slider at 0 picks 10, and off stores 0. The slider moves silently because the
    // task is started below.
    if (play) {
        if (ui->sliderVolume->value() == 0) {
            m_volume[output] = 10;
            setVolumeSilently(10);
        }
    } else {
        m_volume[output] = 0;
        setVolumeSilently(0);
    }
    m_soundOn[output] = play;
    // the tasks share one step: a task still running would take its answers
    endAllTasks(MyTreatComPc::TaskAborted);
    // Must follow endAllTasks, which leaves m_step at the idle value; started from there, runTask
    // would end the task at once without sending anything.
    m_step = 0;
    ovoruxTaskManagerStart(MyTreatComPc::TaskWip);
}

void MyStationManagementDialog::prevSound(bool)
{
    endAllTasks(MyTreatComPc::TaskAborted);
    m_step = 0;
    ovoruxTaskManagerPrev(MyTreatComPc::TaskWip);
}

void MyStationManagementDialog::nextSound(bool)
{
    endAllTasks(MyTreatComPc::TaskAborted);
    m_step = 0;
    ovoruxTaskManagerNext(MyTreatComPc::TaskWip);
}

void MyStationManagementDialog::changeHpVolume(int value)
{
    QPushButton *output = getCurrentHpButton();
    if (m_movingVolume || !output)
        return;
    // Kept even while the output is off, so that a later play uses it. While it is on, each move
    // of the slider drops the running task and starts again from the hello, and the last position
    // is the one that completes.
    m_volume[output] = quint8(value);
    if (!m_soundOn.value(output))
        return;
    endAllTasks(MyTreatComPc::TaskAborted);
    m_step = 0;
    ovoruxTaskManagerStart(MyTreatComPc::TaskWip);
}

void MyStationManagementDialog::displayCurrentVolume(int value)
{
    ui->lblVolume->setText(QStringLiteral("(%1)").arg(value));
}

void MyStationManagementDialog::changeHpSensitivity(int value)
{
    // Nothing is sent now; the value goes out with the next search up or down.
    if (QPushButton *output = getCurrentHpButton())
        m_sensitivity[output] = quint8(value);
}

void MyStationManagementDialog::searchStation(bool)
{
    QPushButton *output = getCurrentHpButton();
    if (!output)
        return;
    m_frequency[output] = ui->sbManualFrequency->value();
    m_pendingFrequency = ui->sbManualFrequency->value();
    ui->sbAutoFrequency->setValue(m_pendingFrequency);
    // setChecked emits no clicked(), so toggleSound has to be called explicitly.
    ui->btnPlay->setChecked(true);
    toggleSound(true);
}

void MyStationManagementDialog::stopCurrentModule(int)
{
    ui->btnPlay->setChecked(false);
    for (QPushButton *button : outputButtons())
        button->setChecked(false);
    // toggleSound acts on the checked button, so each output is checked just for its own call.
    // m_module still points to the module being left at this time, although the box already shows
    // the new one.
    for (QPushButton *button : outputButtons()) {
        button->setChecked(true);
        toggleSound(false);
        button->setChecked(false);
    }
    const QVariant data = ui->cbModules->currentData();
    if (data.canConvert<QAmpliModule *>())
        m_module = data.value<QAmpliModule *>();
    // a new module has not been seen yet
    m_card = MyScannedCardInfo();
    m_card.setAway(true);
    m_step = 0;
    resetOutputs();
}

// --- tasks ---

void MyStationManagementDialog::connectTask(Task task)
{
    using Manager = void (MyStationManagementDialog::*)(MyTreatComPc::returnOfTaskStatus);
    using Handler = void (MyStationManagementDialog::*)(MyFrameDec);
    // Both tables are indexed by Task, as are kSteps and kHelloNext in runTask. A new task needs
    // an entry at the same position in all four, and its own case in endTask.
    static const Manager managers[] = {&MyStationManagementDialog::ovoruxTaskManagerGetFrequency,
                                       &MyStationManagementDialog::ovoruxTaskManagerStart,
                                       &MyStationManagementDialog::ovoruxTaskManagerPrev,
                                       &MyStationManagementDialog::ovoruxTaskManagerNext};
    static const Handler handlers[] = {&MyStationManagementDialog::ovoruxTreatFrameGetFrequency,
                                       &MyStationManagementDialog::ovoruxTreatFrameStart,
                                       &MyStationManagementDialog::ovoruxTreatFramePrev,
                                       &MyStationManagementDialog::ovoruxTreatFrameNext};
    // Unique connections keep a task that is started again from handling each signal twice.
    connect(m_com, &MyTreatComPc::endofSubTask, this, managers[task], Qt::UniqueConnection);
    connect(m_com, &MyTreatComPc::newFrameReceived, this, handlers[task], Qt::UniqueConnection);
    connect(m_com, &MyTreatComPc::errorSendFrame, this, &MyStationManagementDialog::liveSendError,
            Qt::UniqueConnection);
    m_runningTask = task;
    ui->lblLiveStatus->clear();
}

void MyStationManagementDialog::liveSendError(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!isExchanging())
        return;
    // Comparing with m_sentFrame picks out this dialog's last frame; a time-out of any other frame
    // is ignored. m_sentRefused tells a refusal from silence, so the user reads the right reason.
    // A communication failure ends the task only once the connection is really gone.
    if (error == MyTreatComPc::ErrorTaskNoAnswer && frame == m_sentFrame && m_sentRefused)
        failRunningTask(tr("The amplifier refused %1.").arg(m_sentWhat));
    else if (error == MyTreatComPc::ErrorTaskNoAnswer && frame == m_sentFrame)
        failRunningTask(tr("No answer from the amplifier to %1.").arg(m_sentWhat));
    else if (error == MyTreatComPc::ErrorTaskComFail && !m_com->isConnected())
        failRunningTask(lostLinkText());
}

QString MyStationManagementDialog::lostLinkText() const
{
    return tr("The connection to the master is lost while waiting for the amplifier's answer to %1.").arg(m_sentWhat);
}

void MyStationManagementDialog::failRunningTask(const QString &text)
{
    // The text stays after the task has ended and is cleared when connectTask starts the next one.
    ui->lblLiveStatus->setText(text);
    endAllTasks(MyTreatComPc::TaskError);
}

void MyStationManagementDialog::endTask(Task task, int status)
{
    if (m_com) {
        // Disconnecting what was never connected has no effect, so a task that does not run may be
        // ended too; endAllTasks depends on this.
        switch (task) {
        case TaskGetFrequency:
            disconnect(m_com, &MyTreatComPc::endofSubTask, this,
                       &MyStationManagementDialog::ovoruxTaskManagerGetFrequency);
            disconnect(m_com, &MyTreatComPc::newFrameReceived, this,
                       &MyStationManagementDialog::ovoruxTreatFrameGetFrequency);
            break;
        case TaskStart:
            disconnect(m_com, &MyTreatComPc::endofSubTask, this, &MyStationManagementDialog::ovoruxTaskManagerStart);
            disconnect(m_com, &MyTreatComPc::newFrameReceived, this,
                       &MyStationManagementDialog::ovoruxTreatFrameStart);
            break;
        case TaskPrev:
            disconnect(m_com, &MyTreatComPc::endofSubTask, this, &MyStationManagementDialog::ovoruxTaskManagerPrev);
            disconnect(m_com, &MyTreatComPc::newFrameReceived, this, &MyStationManagementDialog::ovoruxTreatFramePrev);
            break;
        case TaskNext:
            disconnect(m_com, &MyTreatComPc::endofSubTask, this, &MyStationManagementDialog::ovoruxTaskManagerNext);
            disconnect(m_com, &MyTreatComPc::newFrameReceived, this, &MyStationManagementDialog::ovoruxTreatFrameNext);
            break;
        }
    }
    if (task == m_runningTask)
        m_runningTask = -1;
    // with no task left, a send error of the engine is nobody's here
    if (m_runningTask < 0 && m_com)
        disconnect(m_com, &MyTreatComPc::errorSendFrame, this, &MyStationManagementDialog::liveSendError);
    // Set whichever task is ended, because the step is shared. Code that starts a task must
    // therefore set m_step to 0 after its calls to endTask.
    m_step = kOvoruxIdleStep;
    if (status == MyTreatComPc::TaskOk)
        updateSoundControls();
}

void MyStationManagementDialog::endAllTasks(int status)
{
    for (Task task : {TaskGetFrequency, TaskStart, TaskPrev, TaskNext})
        endTask(task, status);
}

bool MyStationManagementDialog::handleMyTreatComPcError(const MyTreatComPc::returnOfTaskStatus &status)
{
    // TaskOk and TaskWip both mean carry on; any other status stops the task, and runTask then
    // ends it with an error.
    if (status == MyTreatComPc::TaskOk || status == MyTreatComPc::TaskWip)
        return false;
    if (status == MyTreatComPc::TaskTimeout)
        qDebug() << "Communication error. No reply from Master.";
    m_step = kOvoruxIdleStep;
    return true;
}

// One step of a task: which frame each step sends and which step follows.
void MyStationManagementDialog::runTask(Task task, MyTreatComPc::returnOfTaskStatus taskStatus)
{
    // Without a connection the task ends quietly as aborted, with no text in the status line.
    if (!m_com || !m_com->isConnected()) {
        endTask(task, MyTreatComPc::TaskAborted);
        return;
    }
    if (handleMyTreatComPcError(taskStatus)) {
        endTask(task, MyTreatComPc::TaskError);
        return;
    }
    struct Step {
        int step;
        bool (MyStationManagementDialog::*send)();
        int next;
    };
    // For a start: step 0 sends the hello request and sets 1, its answer leads to the state
    // request and 2, then the frequency and 3, then the volume and the idle step, whose answer
    // ends the task. The query stops after the state request, and the two searches send one frame
    // after the hello.
    static const QList<Step> kSteps[] = {
        {{1, &MyStationManagementDialog::sendStateRequest, kOvoruxIdleStep}},
        {{1, &MyStationManagementDialog::sendStateRequest, 2},
         {2, &MyStationManagementDialog::sendFrequency, 3},
         {3, &MyStationManagementDialog::sendVolume, kOvoruxIdleStep}},
        {{4, &MyStationManagementDialog::sendPreviousStation, kOvoruxIdleStep}},
        {{5, &MyStationManagementDialog::sendNextStation, kOvoruxIdleStep}},
    };
    // Where each task goes on after the shared hello: the query and the start at 1, the search
    // back at 4, the search forward at 5.
    static const int kHelloNext[] = {1, 1, 4, 5};
    // Everything has been sent and the engine reports the end of the exchange, so the task has
    // succeeded.
    if (m_step == kOvoruxIdleStep) {
        endTask(task, MyTreatComPc::TaskOk);
        return;
    }
    // After a successful send m_step names the next frame to send, not the one just sent. The
    // frame handlers depend on this: in them, step 1 means that the answer to the hello request
    // has come.
    const auto sendAndGo = [&](bool (MyStationManagementDialog::*send)(), int next) {
        if ((this->*send)()) {
            m_step = next;
        } else {
            m_step = kOvoruxIdleStep;
            endTask(task, MyTreatComPc::TaskError);
        }
    };
    if (m_step == 0) {
        // Connected before the first frame goes out, so that the handlers are in place when its
        // answer arrives.
        connectTask(task);
        sendAndGo(&MyStationManagementDialog::sendHelloRequest, kHelloNext[task]);
        return;
    }
    for (const Step &s : kSteps[task]) {
        if (s.step == m_step) {
            sendAndGo(s.send, s.next);
            return;
        }
    }
    qDebug() << "Unknown task step";
    endTask(task, MyTreatComPc::TaskError);
}

void MyStationManagementDialog::ovoruxTaskManagerGetFrequency(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    runTask(TaskGetFrequency, taskStatus);
}

void MyStationManagementDialog::ovoruxTaskManagerStart(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    qDebug() << "TM start > " << m_step;
    runTask(TaskStart, taskStatus);
}

void MyStationManagementDialog::ovoruxTaskManagerPrev(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    runTask(TaskPrev, taskStatus);
}

void MyStationManagementDialog::ovoruxTaskManagerNext(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    runTask(TaskNext, taskStatus);
}

// The hello the engine matched to a task's request comes from the module
// the request went to.
void MyStationManagementDialog::takeHello(const MyFrameDec &frame)
{
    bool ok = false;
    const MyScannedCardInfo card = Utils::decodeHelloFrame(frame, &ok);
    // A hello that cannot be decoded leaves the card as it was, so an address already known is not
    // lost.
    if (ok)
        m_card = card;
}

// A refusal is no answer: the engine sends the frame again, and its tries
// decide how the task ends.
bool MyStationManagementDialog::waitOnRefusal(const MyFrameDec &frame)
{
    if (frame.getCommand() != E::CONACK)
        return false;
    qWarning() << "The amplifier refused" << m_sentWhat << frame.getData().toHex(' ');
    // Remembered for liveSendError, which then says that the amplifier refused instead of that it
    // did not answer.
    m_sentRefused = true;
    m_com->keepWaiting();
    return true;
}

void MyStationManagementDialog::ovoruxTreatFrameGetFrequency(MyFrameDec myFrame)
{
    if (waitOnRefusal(myFrame))
        return;
    switch (m_step) {
    case 1:
        takeHello(myFrame);
        ovoruxTaskManagerGetFrequency(MyTreatComPc::TaskWip);
        break;
    case kOvoruxIdleStep: {
        if (!isStateAnswer(myFrame)) {
            // no state can be read from it: the request waits on, and its
            // time-out says the amplifier did not answer
            m_com->keepWaiting();
            return;
        }
        const QByteArray &d = myFrame.getData();
        // The volume is read as a signed byte, and an answer of only five bytes counts as 0. A
        // byte of 0x0A gives 10 and turns the output on; 0xFF gives -1 and changes nothing.
        const int volume = d.size() > 5 ? int(qint8(d.at(5))) : 0;
        QPushButton *output = getCurrentHpButton();
        if (volume > 0 && output) {
            m_volume[output] = quint8(volume);
            m_soundOn[output] = true;
            ui->btnPlay->setChecked(true);
            ui->btnPrevious->setEnabled(true);
            ui->btnNext->setEnabled(true);
            ui->sliderVolume->setValue(volume);
        }
        endTaskGetFrequency(MyTreatComPc::TaskOk);
        break;
    }
    default:
        qDebug() << "SubTask index not handled " << m_step;
        break;
    }
}

void MyStationManagementDialog::ovoruxTreatFrameStart(MyFrameDec myFrame)
{
    if (waitOnRefusal(myFrame))
        return;
    qDebug() << "TF start > " << m_step;
    switch (m_step) {
    case 2:
        // Only a real state answer moves the task on to the frequency. Another sound frame leaves
        // the request waiting.
        if (isStateAnswer(myFrame))
            ovoruxTaskManagerStart(MyTreatComPc::TaskWip);
        else
            m_com->keepWaiting();
        break;
    case 1:
        takeHello(myFrame);
        ovoruxTaskManagerStart(MyTreatComPc::TaskWip);
        break;
    case 3:
        // The answer to the frequency. Its content is not examined; its arrival is enough to send
        // the volume.
        ovoruxTaskManagerStart(MyTreatComPc::TaskWip);
        break;
    case kOvoruxIdleStep:
        // The answer to the volume, the last frame of the task. Ending with TaskOk brings the play
        // and search buttons in line with the slider.
        endTaskStart(MyTreatComPc::TaskOk);
        break;
    default:
        qDebug() << "SubTask index not handled " << m_step;
        break;
    }
}

void MyStationManagementDialog::ovoruxTreatFramePrev(MyFrameDec myFrame)
{
    if (waitOnRefusal(myFrame))
        return;
    // Step 4 is set once the hello request is out, so this frame is the hello. The next one, at
    // the idle step, acknowledges the search.
    if (m_step == 4) {
        takeHello(myFrame);
        ovoruxTaskManagerPrev(MyTreatComPc::TaskWip);
    } else if (m_step == kOvoruxIdleStep) {
        endTaskPrev(MyTreatComPc::TaskOk);
    } else {
        qDebug() << "SubTask index not handled " << m_step;
    }
}

void MyStationManagementDialog::ovoruxTreatFrameNext(MyFrameDec myFrame)
{
    if (waitOnRefusal(myFrame))
        return;
    // The same course as in ovoruxTreatFramePrev, with 5 as the step that waits for the hello.
    if (m_step == 5) {
        takeHello(myFrame);
        ovoruxTaskManagerNext(MyTreatComPc::TaskWip);
    } else if (m_step == kOvoruxIdleStep) {
        endTaskNext(MyTreatComPc::TaskOk);
    } else {
        qDebug() << "SubTask index not handled " << m_step;
    }
}

void MyStationManagementDialog::ovoruxDecodeFrequency(MyFrameDec myFrame)
{
    bool fromModule = false;
    // This slot sees frames whether or not a task runs, so the sender is checked first: by local
    // address in a short frame, by serial number in a long one. Other address sizes are ignored.
    switch (myFrame.getAddressSize()) {
    case kOvoruxAddressTwoBytes:
        // a local number is the module's only once its own hello gave it
        fromModule = !m_card.isAway() && myFrame.getTxLocalAddress() == m_card.getLocal();
        break;
    case kOvoruxAddressFourBytes:
        fromModule = m_module && myFrame.getTxAbsAddress() == m_module->getSerial();
        break;
    default:
        return;
    }
    if (!fromModule)
        return;
    if (myFrame.getCommand() == E::COHELLO) {
        // Only a hello that carries the serial number may set the card, since that ties the local
        // address to this module.
        if (myFrame.getAddressSize() == kOvoruxAddressFourBytes)
            takeHello(myFrame);
        return;
    }
    const QByteArray &d = myFrame.getData();
    if (myFrame.getCommand() != E::COSOUND || d.size() < 9 || quint8(d.at(2)) != OvoruxState)
        return;
    // Whole MHz in byte 6, then the fraction in steps of 0.0001 MHz, low byte first, hence the
    // minimum of nine bytes. 101, 0x58, 0x1B gives 0x1B58 = 7000, so 101 + 0.7 = 101.7 MHz.
    // sendFrequency writes the same form.
    const double mhz = quint8(d.at(6)) + (quint8(d.at(7)) + 256 * quint8(d.at(8))) * 0.0001;
    if (QPushButton *output = getCurrentHpButton())
        m_frequency[output] = mhz;
    ui->sbAutoFrequency->setValue(mhz);
}

// --- frames ---

bool MyStationManagementDialog::sendTracked(int command, const QByteArray &data, int answer, const QString &what)
{
    if (!m_com)
        return false;
    // Both are set before the send, so that an error reported for this frame finds its own
    // description and not that of the previous request. m_sentFrame is passed to the call for
    // liveSendError to compare with later.
    m_sentWhat = what;
    m_sentRefused = false;
    return m_com->sendFrameToModule(command, m_module, data, m_com->getRetryDefault().expecting(answer), m_sentFrame)
           == MyTreatComPc::NoError;
}

bool MyStationManagementDialog::sendSound(const QByteArray &request, int answer, const QString &what)
{
    QByteArray data;
    // Each sound frame starts with a random byte and the output number from 0, followed by the
    // request. A state request for the second output is a random byte, then 01 11 04.
    data.append(char(m_random.generate() & 0xFF));
    data.append(char(quint8(getCurrentHpIndex())));
    data.append(request);
    return sendTracked(E::COSOUND, data, answer, what);
}

bool MyStationManagementDialog::sendHelloRequest()
{
    // The first frame of every task. Its answer gives takeHello the module's current local
    // address.
    return sendTracked(E::COREADLOCALADR, QByteArray(), E::COHELLO, tr("the request for its address"));
}

bool MyStationManagementDialog::sendStateRequest()
{
    // 0x11 is OvoruxStateRequest, and the 04 is what isStateAnswer looks for at byte 4 of the
    // answer.
    return sendSound(QByteArray::fromHex("1104"), E::COSOUND, tr("the request for its state"));
}

bool MyStationManagementDialog::sendFrequency()
{
    double mhz = m_frequency.value(getCurrentHpButton());
    // A frequency picked from the list or by manual search wins once and is then cleared. Later
    // starts send the output's stored value, which ovoruxDecodeFrequency may have updated since.
    if (m_pendingFrequency > 1.0) {
        mhz = m_pendingFrequency;
        m_pendingFrequency = 0.0;
    }
    const QPair<quint8, quint16> f = encodeFrequency(mhz);
    // For 101.7 MHz the request is 18 65 58 1B: the sub-command, 101, then 7000 with the low byte
    // first.
    QByteArray request(1, char(OvoruxFrequency));
    request.append(char(f.first));
    request.append(char(f.second & 0xFF));
    request.append(char(f.second >> 8));
    return sendSound(request, E::COSOUND, tr("the frequency"));
}

bool MyStationManagementDialog::sendVolume()
{
    QByteArray request(1, char(OvoruxVolume));
    // Volume 10 gives 14 0A 00 00. Switching an output off uses this same frame with volume 0.
    request.append(char(m_volume.value(getCurrentHpButton())));
    request.append(QByteArray(2, '\0'));
    return sendSound(request, E::COSOUND, tr("the volume"));
}

bool MyStationManagementDialog::sendNextStation()
{
    QByteArray request(1, char(OvoruxNextStation));
    request.append(char(m_sensitivity.value(getCurrentHpButton())));
    // A search is answered by a plain acknowledgement, not a sound frame. The station it finds
    // becomes visible only when ovoruxDecodeFrequency receives a state frame.
    return sendSound(request, E::COACKN, tr("the search for the next station"));
}

bool MyStationManagementDialog::sendPreviousStation()
{
    QByteArray request(1, char(OvoruxPreviousStation));
    request.append(char(m_sensitivity.value(getCurrentHpButton())));
    return sendSound(request, E::COACKN, tr("the search for the previous station"));
}
