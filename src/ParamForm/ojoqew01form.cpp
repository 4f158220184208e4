/*
 * Shows a module's light drivers in a table, scans the light bus for them and lets the user sort
 * out present, missing and new ones. Two exchanges run through the same step variable, m_step: a
 * version read queued when the dialog opens on a connected port, and a scan started by button.
 * Engine signals drive cb_scanLightBusTaskManager, frames of this module go to treatHello or
 * treatScanFrame, and both exchanges finish in cb_scanLightBusEndOfTask. The lists live in
 * m_lists, which the table and the matching view display and edit by row number. Accepting the
 * dialog calls apply() on them, after the voice settings have been handed over.
 */
#include "ojoqew01form.h"
#include "ui_ojoqew01form.h"

#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTimer>

#include "IoObj/myxwio.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "lightdriverlists.h"
#include "listrowmenu.h"
#include "myoifmanager.h"
#include "myvoiceassistantioconfig.h"
#include "myvoiceassistantioconfigform.h"
#include "outputmoduleframe.h"
#include "paramformprompts.h"

using E = MyFrameDecEnum;
using LightBusScan::addressOf;

namespace {
// DriverColumns comes last and so counts the columns, 5 here. The order must match the cell list
// built in refreshTable().
enum DriverColumn { DriverName, DriverAddress, DriverType, DriverVersion, DriverGroups, DriverColumns };
// Scan request: every 250 ms, three times, until acknowledged.
constexpr int kLightBusScanTimeUnit = 5;
constexpr quint8 kScanRetries = 3;
} // namespace

Ojoqew01Form::Ojoqew01Form(QWidget *parent, MyJoqew01Module *module, MyTreatComPc *com, MyOifManager *installation)
    : QDialog(parent), ui(new Ui::Ojoqew01Form), m_module(module), m_com(com), m_oif(installation)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // Nothing below tests these pointers in full: m_module and m_com are dereferenced in the very
    // next steps, so a missing one has to end the construction here.
    if (OutputModuleFrame::closeOnFirstMissing(this, {{m_com != nullptr, tr("Please open a communication port.")},
                                                      {m_module != nullptr, tr("No OJOQEW01 module found.")},
                                                      {m_oif != nullptr, tr("No OIF file opened.")}}))
        return;
    if (m_com->isConnected()) {
        ui->pb_scanLB->setEnabled(true);
        m_versionPending = true;
        m_step = VersionRead;
        // Queued, because the version read works on the status bar, the module box and m_lists,
        // some of which are created further down. The call reads m_step only when it runs: if a
        // scan has started meanwhile, it finds ScanRunning and does nothing.
        QMetaObject::invokeMethod(
            this, [this] { cb_scanLightBusTaskManager(MyTreatComPc::TaskWip); }, Qt::QueuedConnection);
    } else {
        ui->pb_scanLB->setEnabled(false);
        ui->pb_scanLB->setToolTip(tr("Open a communication port to scan lighting bus"));
        m_step = Idle;
    }
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    m_statusBar = new QStatusBar(this);
    m_statusLabel = new QLabel(m_statusBar);
    m_statusProgress = new QProgressBar(m_statusBar);
    m_statusProgress->setTextVisible(false);
    m_statusProgress->hide();
    m_statusBar->addWidget(m_statusLabel, 1);
    m_statusBar->addWidget(m_statusProgress, 1);
    ui->statusBar->addWidget(m_statusBar);

    ui->gbModuleInfo->setName(m_module->getName());
    ui->gbModuleInfo->setVersion(m_module->getVersion());
    ui->gbModuleInfo->setSerial(m_module->getSerial());
    ui->gbModuleInfo->setParentSerial(m_module->getParent().first);

    m_lists = new LightDriverLists(m_module, m_oif);
    ui->oxwioTable->setColumnCount(DriverColumns);
    ui->oxwioTable->setSortingEnabled(true);
    refreshTable();
}

Ojoqew01Form::~Ojoqew01Form()
{
    // The base class would drop these connections only after ui and m_lists are gone, so a signal
    // arriving in between could reach freed data. They are cut before anything is deleted.
    for (const QMetaObject::Connection &c : qAsConst(m_engineConnections))
        disconnect(c);
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    delete m_lists;
    // Frees only the struct of pointers. The widgets are children of the dialog and go with it.
    delete ui;
}

QListWidget *Ojoqew01Form::matchingList(int column) const
{
    return m_matching.list(column);
}

// Compares the frame's sender with the serial of the module shown, since the engine's signals also
// bring frames of other modules.
bool Ojoqew01Form::isFromModule(const MyFrameDec &frame) const
{
    return frame.getTxAbsAddress() == m_module->getSerial();
}

// Nothing in this dialog enables the page again. Its rows come from the first fill of the table,
// so once a scan or an edit may change the drivers they no longer follow the lists.
void Ojoqew01Form::disableVoicePage(const QString &tip)
{
    const int page = ui->tabWidget->indexOf(ui->tabVoiceAssist);
    ui->tabWidget->setTabEnabled(page, false);
    ui->tabWidget->setTabToolTip(page, tip);
}

void Ojoqew01Form::tellNotAdded(const QList<MyXwDriverItem> &drivers)
{
    // Callers pass their result straight on, so an empty list has to mean no message.
    if (drivers.isEmpty())
        return;
    QStringList names;
    for (const MyXwDriverItem &item : drivers)
        names << LightDriverLists::missingText(item);
    ParamFormPrompts::current().warning(
        this, tr("Light drivers not added"),
        tr("The module takes at most %1 light drivers. Not added: %2.")
            .arg(MyJoqew01Module::kMaxDevices)
            .arg(names.join(QStringLiteral(", "))));
}

// ---- the driver table ----

void Ojoqew01Form::refreshTable()
{
    // Rebuilds the whole table from the present and missing lists. It also shows the table again,
    // which a scan and the matching view hide, so both end by calling it.
    QTableWidget *table = ui->oxwioTable;
    table->show();
    table->clearContents();
    table->setRowCount(0);
    // With sorting on, setting a cell of the sort column can move the row at once, and the
    // remaining cells would land in another row. Sorting comes back after the last row.
    table->setSortingEnabled(false);
    QList<MyVoiceAssistantIoConfig> voiceRows;
    const auto addRow = [&](const MyXwDriverItem &item, bool present) {
        const int row = table->rowCount();
        table->insertRow(row);
        // Only a present driver can be shown as replaced: a new serial other than 0 means another
        // driver takes its place. The address shown is then the new one, while type and version
        // stay those of the old driver.
        const bool replaced = present && item.getNewSerial() != 0;
        auto *address = new QTableWidgetItem;
        // Stored as a number, not as text, so that the column sorts 9 before 10.
        address->setData(Qt::DisplayRole, int(addressOf(replaced ? item.getNewSerial() : item.getSerial())));
        if (replaced)
            address->setToolTip(tr("Light driver with address %1 will be replaced by light driver with address %2")
                                    .arg(addressOf(item.getSerial()))
                                    .arg(addressOf(item.getNewSerial())));
        const QList<QTableWidgetItem *> cells = {
            new QTableWidgetItem(item.getName()), address,
            new QTableWidgetItem(QBaseModuleDefs::getReferenceNameFromSerial(item.getSerial(), item.getVersion())),
            new QTableWidgetItem(item.getVersion().toString()),
            new QTableWidgetItem(LightBusScan::groupsText(item.getGroups()))};
        for (int column = 0; column < cells.size(); ++column) {
            if (replaced)
                cells.at(column)->setBackground(QColor(QStringLiteral("lightyellow")));
            table->setItem(row, column, cells.at(column));
        }
        // Looks the IO up by the old serial, also for a replaced driver. A driver without an IO in
        // the module gets a table row but no voice row.
        if (MyXwIo *io = m_module->getIoBySerial(item.getSerial()))
            OutputModuleFrame::appendVoiceRow(voiceRows, io);
    };
    for (const MyXwDriverItem &item : m_lists->present())
        addRow(item, true);
    for (const MyXwDriverItem &item : m_lists->missing())
        addRow(item, false);
    table->setSortingEnabled(true);
    // Stops before the last column, so the groups, whose text can grow long, do not set the width.
    for (int column = 0; column < DriverColumns - 1; ++column)
        table->resizeColumnToContents(column);
    // the page keeps the rows of its first fill
    if (!m_voiceForm) {
        m_voiceForm = new MyVoiceAssistantIoConfigForm(this, m_oif, voiceRows, Qt::WindowFlags());
        OutputModuleFrame::embedInPage(ui->tabVoiceAssist, m_voiceForm);
    }
    adjustSize();
}

void Ojoqew01Form::on_oxwioTable_customContextMenuRequested(const QPoint &pos)
{
    QMenu menu(this);
    QAction *edit = menu.addAction(QIcon(QStringLiteral(":/Icons/RenamePen")), tr("Edit list"));
    edit->setIconVisibleInMenu(true);
    connect(edit, &QAction::triggered, this, &Ojoqew01Form::cb_editOxwList);
    menu.exec(ui->oxwioTable->viewport()->mapToGlobal(pos));
}

// ---- closing ----

void Ojoqew01Form::on_buttonBox_accepted()
{
    m_module->setName(ui->gbModuleInfo->getName());
    // the voice settings go to the drivers first: applying the lists may
    // delete some of the IOs their rows point at
    if (m_voiceForm)
        m_voiceForm->accept();
    // The lists reach the module only here. takenOffScreens() is read after apply(), so the
    // messages tell what was done, not what was planned.
    tellNotAdded(m_lists->apply());
    for (const auto &lost : m_lists->takenOffScreens()) {
        //: %1 will be replaced by the name of a light driver; %2 by the touch screens that showed it, one a line
        ParamFormPrompts::current().information(
            this, tr("Light driver deleted"),
            tr("%1 was also taken off the layout of:\n%2").arg(lost.first, lost.second.join(QLatin1Char('\n'))));
    }
    accept();
}

void Ojoqew01Form::on_buttonBox_rejected()
{
    // The lists are not applied on this path. A version taken from a hello was already written to
    // the module when it arrived, and cancelling does not undo it.
    if (m_voiceForm)
        m_voiceForm->reject();
    reject();
}

// ---- version read and scan ----

void Ojoqew01Form::cb_scanLightBusTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    // Called by the engine at the end of a subtask and by the dialog itself to run the current
    // step. A status other than ok or in progress ends the exchange whatever the step is; the end
    // is queued so that the signal or send that reported the failure returns before connections
    // and widgets are removed.
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        QMetaObject::invokeMethod(
            this, [this, status] { cb_scanLightBusEndOfTask(status); }, Qt::QueuedConnection);
        return;
    }
    // Drops the old connections before making new ones. Connected twice, each frame would be
    // treated twice.
    const auto connectEngine = [this] {
        for (const QMetaObject::Connection &c : qAsConst(m_engineConnections))
            disconnect(c);
        m_engineConnections.clear();
        m_engineConnections
            << connect(m_com, &MyTreatComPc::endofSubTask, this, &Ojoqew01Form::cb_scanLightBusTaskManager)
            << connect(m_com, &MyTreatComPc::transfertFrame, this, &Ojoqew01Form::cb_formTreatFrame);
    };
    switch (m_step) {
    case VersionRead: {
        connectEngine();
        // a hello refused or not given is asked again; once the tries run
        // out the read ends and the stored version stays
        m_engineConnections << connect(m_com, &MyTreatComPc::errorSendFrame, this,
                                       [this](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                                           // The signal also reports frames sent by others. Only a
                                           // failure of the hello request recorded in m_ownFrames,
                                           // during the version read, ends it.
                                           if (m_step != VersionRead || !m_ownFrames.takes(error, frame))
                                               return;
                                           qWarning() << "The module's version was not read:"
                                                      << m_com->getComErrorText(error);
                                           cb_scanLightBusEndOfTask(MyTreatComPc::TaskTimeout);
                                       });
        MyFrameDec sent;
        const MyTreatComPc::ComError error = m_com->sendFrameToModule(
            E::COREADLOCALADR, m_module, QByteArray(), m_com->getRetryDefault().expecting(E::COHELLO), sent);
        m_ownFrames.sent(sent);
        // A request that could not be sent gets no hello, so the read ends at once instead of
        // waiting.
        if (error != MyTreatComPc::NoError)
            cb_scanLightBusEndOfTask(MyTreatComPc::TaskAborted);
        break;
    }
    case ScanRequested: {
        if (!m_com) {
            cb_scanLightBusEndOfTask(MyTreatComPc::TaskOk);
            return;
        }
        // Opens the scan in the lists. An end that is not ok calls restoreScan() as its
        // counterpart, so no path may leave the scan without passing through
        // cb_scanLightBusEndOfTask.
        m_lists->startScan();
        connectEngine();
        // An acknowledgement carries nothing of the frame it answers: one
        // the bus repeats for an earlier frame of the module would pass for
        // the scan's, and a scan the module never got would wait for ever.
        // The engine tells the scan's own.
        m_engineConnections << connect(m_com, &MyTreatComPc::newFrameReceived, this, [this](MyFrameDec frame) {
            if (m_step == ScanRunning && frame.getCommand() == E::COACKN && isFromModule(frame) && m_ackTimer)
                m_ackTimer->stop();
        });
        // no answer can come over a link that is gone
        m_engineConnections << connect(m_com, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
            if (!connected && m_step == ScanRunning)
                failScan(tr("Light bus scan failed: the connection to the master was lost."));
        });
        m_failure.clear();
        // Started before the request goes out, so an acknowledgement handled during the send
        // already finds a timer to stop.
        m_ackTimer = new QTimer(this);
        m_ackTimer->setInterval(kAckTimeoutMs);
        m_ackTimer->setSingleShot(true);
        connect(m_ackTimer, &QTimer::timeout, this, &Ojoqew01Form::cb_timerTimeOut);
        m_ackTimer->start();
        MyTreatComPc::retryParams params = m_com->getRetryNone();
        params.timeUnit = kLightBusScanTimeUnit;
        params.maxRetries = kScanRetries;
        params.expectedAnswers = {MyTreatComPc::ExpectedAnswer{E::COACKN, 0, 0}};
        QByteArray data;
        // Two bytes: the module type, then the kind of request. The module's reports start with
        // the same type byte, which treatScanFrame checks.
        data.append(char(m_module->getModuleType())).append(char(LightBusScan::kScanKind));
        // Set before the send: the frame, acknowledgement and link handlers take their signals as
        // the scan's only in this step.
        m_step = ScanRunning;
        MyFrameDec sent;
        if (m_com->sendFrameToModule(E::COSETDATA, m_module, data, params, sent) != MyTreatComPc::NoError)
            failScan(tr("Light bus scan failed: the connection to the master was lost."));
        break;
    }
    // The end of a subtask says only that the engine is done with the request. The scan goes on
    // until a result, a failure or a cancel.
    case ScanRunning:
        break;
    default:
        cb_scanLightBusEndOfTask(MyTreatComPc::TaskOk);
        break;
    }
}

void Ojoqew01Form::on_pb_scanLB_clicked()
{
    if (isScanShown())
        return;
    // a version read still waiting for its hello gives way to the scan
    if (m_versionPending)
        cb_scanLightBusEndOfTask(MyTreatComPc::TaskAborted);
    QWidget *page = ui->tabSlaves;
    m_spacerTop = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_spacerBottom = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_foundLabel = new QLabel(tr("Module(s) found : 0"), page);
    m_busyBar = new QProgressBar(page);
    // A maximum equal to the minimum of 0 turns the bar into a busy indicator, as the number of
    // drivers to expect is unknown.
    m_busyBar->setMaximum(0);
    m_busyBar->setValue(0);
    m_scanButton = new QPushButton(tr("Cancel scan"), page);
    connect(m_scanButton, &QPushButton::clicked, this, &Ojoqew01Form::cb_pushButttonStopScan);
    // The expanding spacers in rows 0 and 2 keep the label, bar and button of row 1 in the middle
    // of the page. removeScanDisplay() takes out these same five items.
    ui->layoutDisplay->addItem(m_spacerTop, 0, 0, 1, 2);
    ui->layoutDisplay->addWidget(m_foundLabel, 1, 0);
    ui->layoutDisplay->addWidget(m_busyBar, 1, 1);
    ui->layoutDisplay->addWidget(m_scanButton, 1, 2);
    ui->layoutDisplay->addItem(m_spacerBottom, 2, 0, 1, 2);
    m_statusLabel->setText(tr("Scanning Light Bus. Please wait..."));
    ui->oxwioTable->hide();
    disableVoicePage(tr("This dialog must be first closed to be able to the configure voice assistant !"));
    ui->tabWidget->setCurrentWidget(ui->tabSlaves);
    m_step = ScanRequested;
    ui->pb_scanLB->setEnabled(false);
    cb_scanLightBusTaskManager(MyTreatComPc::TaskWip);
}

void Ojoqew01Form::cb_formTreatFrame(MyFrameDec frame)
{
    // reports reach every listener: only this module's count
    if (!isFromModule(frame))
        return;
    switch (m_step) {
    case VersionRead:
        treatHello(frame);
        break;
    case ScanRunning:
        treatScanFrame(frame);
        break;
    default:
        qDebug() << "Error task not handled" << m_step;
        break;
    }
}

void Ojoqew01Form::treatHello(const MyFrameDec &frame)
{
    if (frame.getCommand() != E::COHELLO)
        return;
    const QByteArray d = frame.getData();
    // Such a hello is not read for a version: the exchange ends as an error and the stored version
    // stays.
    if (d.endsWith("LDR")) {
        cb_scanLightBusTaskManager(MyTreatComPc::TaskError);
        return;
    }
    if (!m_versionPending) {
        m_step = ScanRequested;
        cb_scanLightBusTaskManager(MyTreatComPc::TaskWip);
        return;
    }
    // a hello too short for a version leaves the version as it is
    if (d.size() > 3) {
        const QVersionNumber stored = m_module->getVersion();
        const int answered = quint8(d.at(3));
        // Only the major number is compared, with byte 3 of the hello. A stored 2.1 stays 2.1 when
        // the byte is 2, and becomes 3 when it is 3, which also marks the installation as
        // modified. A module without a stored version counts as 0.
        if ((stored.segmentCount() ? stored.majorVersion() : 0) != answered) {
            m_module->setVersion(QVersionNumber(answered));
            ui->gbModuleInfo->setVersion(m_module->getVersion());
            m_oif->setModified(true);
        }
    } else {
        qDebug() << "Hello too short for a version:" << d.size() << "bytes";
    }
    cb_scanLightBusEndOfTask(MyTreatComPc::TaskOk);
    m_step = Idle;
}

void Ojoqew01Form::treatScanFrame(const MyFrameDec &frame)
{
    // an acknowledged scan has no time limit: the light bus takes the time
    // it takes, and the installer can cancel it; the scan's acknowledgement
    // is the one the engine took for it (cb_scanLightBusTaskManager)
    if (frame.getCommand() != E::CODATA)
        return;
    const QByteArray d = frame.getData();
    // Report layout: byte 0 the module type, byte 1 the kind, byte 2 a count, and for a result the
    // drivers from byte 3 on. Each length is checked before its byte is read.
    if (d.isEmpty() || quint8(d.at(0)) != quint8(m_module->getModuleType())) {
        qDebug() << "Error Wrong Modtype" << (d.isEmpty() ? -1 : int(quint8(d.at(0))));
        return;
    }
    // a report tells the scan runs, also when its acknowledgement was lost
    if (m_ackTimer)
        m_ackTimer->stop();
    if (d.size() < 2)
        return;
    switch (quint8(d.at(1))) {
    case LightBusScan::kProgress:
        if (d.size() > 2) {
            m_foundLabel->setText(tr("Module(s) found : %1").arg(quint8(d.at(2))));
            qDebug() << "Module found " << quint8(d.at(2));
        } else {
            qDebug() << "Not enought data in frame dev nbr" << d.size();
        }
        break;
    case LightBusScan::kResult:
        // Without the count byte, an unreadable result could not be told from an empty bus, so it
        // ends as a failure and the lists are restored.
        if (d.size() <= 2) {
            qDebug() << "Not enought data in frame dev info" << d.size();
            failScan(tr("Light bus scan failed: the list of drivers found could not be read."));
            return;
        }
        if (d.at(2) == 0) {
            qDebug() << "No card scanned";
            ParamFormPrompts::current().information(this, tr("No module found"), tr("No module found on lighting bus !"));
        } else {
            for (const LightBusScan::ScannedDriver &driver : LightBusScan::decodeDriverList(d.mid(3)))
                m_lists->addScanned(driver);
        }
        // Must come before the call: with the step still at ScanRunning the task manager would do
        // nothing and the scan display would stay. With Idle it falls to the default case, which
        // ends the scan as ok.
        m_step = Idle;
        cb_scanLightBusTaskManager(MyTreatComPc::TaskOk);
        break;
    default:
        break;
    }
}

// Reached only when neither an acknowledgement nor a report has stopped the single-shot timer.
void Ojoqew01Form::cb_timerTimeOut()
{
    failScan(tr("Light bus scan failed: the module did not acknowledge the scan."));
}

// A scan that cannot end as the module reports it: the lists stay as they
// were, and the status tells why, so it is not taken for a scan that found
// the drivers of the table.
void Ojoqew01Form::failScan(const QString &text)
{
    qDebug() << "Light bus scan failed:" << text;
    m_failure = text;
    // Takes effect at once, while the end itself is queued: frames that arrive in between are no
    // longer treated as scan reports.
    m_step = Idle;
    cb_scanLightBusTaskManager(MyTreatComPc::TaskError);
}

void Ojoqew01Form::cb_pushButttonStopScan()
{
    // Ends directly, without going through failScan(), so m_failure stays empty and the status
    // line is left blank. Nothing is sent to the module; its later reports find the connections
    // gone.
    m_step = Idle;
    cb_scanLightBusEndOfTask(MyTreatComPc::TaskError);
}

void Ojoqew01Form::removeScanDisplay()
{
    // The pointers are used untested, so this may run only while the scan display exists.
    for (QWidget *w : {static_cast<QWidget *>(m_foundLabel), static_cast<QWidget *>(m_busyBar),
                       static_cast<QWidget *>(m_scanButton)}) {
        ui->layoutDisplay->removeWidget(w);
        w->hide();
        // the cancel button ends the scan from its own signal
        w->deleteLater();
    }
    for (QSpacerItem *spacer : {m_spacerTop, m_spacerBottom}) {
        // Taking an item out of a layout hands its ownership back, so the spacers have to be
        // deleted here.
        ui->layoutDisplay->removeItem(spacer);
        delete spacer;
    }
    m_foundLabel = nullptr;
    m_busyBar = nullptr;
    m_scanButton = nullptr;
    m_spacerTop = m_spacerBottom = nullptr;
    // Clears the scanning text. A failure text must be set after this call or it would be lost.
    m_statusLabel->clear();
}

void Ojoqew01Form::cb_scanLightBusEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    for (const QMetaObject::Connection &c : qAsConst(m_engineConnections))
        disconnect(c);
    m_engineConnections.clear();
    // A version read has no scan display or lists to tidy up, so it leaves before the scan's part.
    // The flag tells the two exchanges apart.
    if (m_versionPending) {
        m_versionPending = false;
        if (m_step == VersionRead)
            m_step = Idle;
        return;
    }
    if (m_ackTimer) {
        m_ackTimer->disconnect(this);
        m_ackTimer->stop();
        m_ackTimer->deleteLater();
        // The frame handlers test this pointer, so it must not outlive the timer.
        m_ackTimer = nullptr;
    }
    // Two ends can meet, for example a cancel clicked while the queued end of a failed scan is
    // still waiting. The first removes the display and the second stops here, so the lists are not
    // restored twice.
    if (!isScanShown()) {
        qWarning() << "######### END OF SCAN RECEIVED TWICE #########";
        return;
    }
    removeScanDisplay();
    m_step = Idle;
    if (status != MyTreatComPc::TaskOk && !m_failure.isEmpty())
        m_statusLabel->setText(m_failure);
    m_failure.clear();
    if (status == MyTreatComPc::TaskOk) {
        m_lists->buildMissing();
        // Both early returns leave the table hidden and the scan button disabled.
        // cb_displayListOK() restores them once the user closes the matching view.
        if (m_lists->needsMatching()) {
            displayLists();
            return;
        }
        m_lists->adoptNew();
        // the drivers the module cannot take stay new, in the lists
        if (!m_lists->fresh().isEmpty()) {
            displayLists();
            tellNotAdded(m_lists->fresh());
            return;
        }
    } else {
        // a scan that failed or was cancelled leaves the lists as they were
        m_lists->restoreScan();
    }
    refreshTable();
    ui->pb_scanLB->setEnabled(true);
}

// ---- matching lists ----

void Ojoqew01Form::cb_editOxwList()
{
    // The matching view and the scan display share one layout, so only one of them may be up.
    if (areListsShown() || isScanShown())
        return;
    ui->oxwioTable->hide();
    disableVoicePage(tr("This dialog must be first closed to be able to configure the voice assistant !"));
    displayLists();
}

void Ojoqew01Form::displayLists()
{
    m_matching.create(ui->layoutDisplay, ui->tabSlaves);
    // Connected on each display, because create() sets up the lists and the button for this
    // showing and destroy() ends them at OK.
    connect(matchingList(MatchingListsView::Present), &QWidget::customContextMenuRequested, this,
            &Ojoqew01Form::cb_ListPresent_customContex);
    connect(matchingList(MatchingListsView::Missing), &QWidget::customContextMenuRequested, this,
            &Ojoqew01Form::cb_ListAway_customContex);
    connect(matchingList(MatchingListsView::New), &QWidget::customContextMenuRequested, this,
            &Ojoqew01Form::cb_ListNew_customContex);
    connect(m_matching.okButton(), &QPushButton::clicked, this, &Ojoqew01Form::cb_displayListOK);
    refreshLists();
}

void Ojoqew01Form::refreshLists()
{
    if (!areListsShown())
        return;
    // Fills the rows in the order of the lists. The menu handlers use a row number as an index
    // into m_lists, so the two orders must stay the same.
    const auto fill = [this](QListWidget *widget, const QList<MyXwDriverItem> &items,
                             QString (*text)(const MyXwDriverItem &)) {
        widget->clear();
        for (const MyXwDriverItem &item : items) {
            // Given the widget as parent, the item adds itself to the list and belongs to it.
            // Without a text function the driver's name is shown.
            auto *row = new QListWidgetItem(text ? text(item) : item.getName(), widget);
            // Blue marks a driver the application does not use, the ones the menus let the user
            // delete.
            if (!m_lists->isUsed(item))
                row->setForeground(Qt::blue);
        }
    };
    fill(matchingList(MatchingListsView::Present), m_lists->present(), &LightDriverLists::presentText);
    fill(matchingList(MatchingListsView::Missing), m_lists->missing(), &LightDriverLists::missingText);
    fill(matchingList(MatchingListsView::New), m_lists->fresh(), nullptr);
}

void Ojoqew01Form::cb_displayListOK(bool)
{
    m_matching.destroy(ui->layoutDisplay, this);
    // The link may have been lost while the lists were open, so the button follows the present
    // state of the port.
    ui->pb_scanLB->setEnabled(m_com && m_com->isConnected());
    refreshTable();
}

void Ojoqew01Form::cb_ListNew_customContex(const QPoint &pos)
{
    if (!execListRowMenu(this, matchingList(MatchingListsView::New), pos,
                         {{tr("Add"), QIcon(), [this](int row) { cb_addNewItem(row); }},
                          {tr("Add all"), QIcon(), [this](int) { cb_addAll(); }}}))
        qWarning() << "No item selcted";
}

QString Ojoqew01Form::usedText(const MyXwDriverItem &driver) const
{
    // The reason comes first, then one user a line. Without known users the reason stands alone.
    const QStringList users = m_lists->usersOf(driver);
    const QString why = tr("Lamp is used in the application");
    return users.isEmpty() ? why : why + QLatin1Char('\n') + users.join(QLatin1Char('\n'));
}

void Ojoqew01Form::cb_ListPresent_customContex(const QPoint &pos)
{
    QListWidget *list = matchingList(MatchingListsView::Present);
    QListWidgetItem *item = list->itemAt(pos);
    // A click beside the rows gives no item; the default driver then only fills the variable, as
    // used is false without an item.
    const MyXwDriverItem driver = item ? m_lists->present().value(list->row(item)) : MyXwDriverItem();
    const bool used = item && m_lists->isUsed(driver);
    if (!execListRowMenu(this, matchingList(MatchingListsView::Present), pos,
                         {{tr("Delete"), QIcon(), [this](int row) { cb_deleteItemPresent(row); }, !used,
                           used ? usedText(driver) : QString()}}))
        qWarning() << "No item selected";
}

void Ojoqew01Form::cb_ListAway_customContex(const QPoint &pos)
{
    QListWidget *list = matchingList(MatchingListsView::Missing);
    QListWidgetItem *item = list->itemAt(pos);
    const MyXwDriverItem driver = item ? m_lists->missing().value(list->row(item)) : MyXwDriverItem();
    const bool used = item && m_lists->isUsed(driver);
    QList<ListRowAction> actions = {{tr("Delete"), QIcon(), [this](int row) { cb_deleteAwayItem(row); }, !used,
                                     used ? usedText(driver) : QString()}};
    // Replacing needs a new driver to choose, so the entry is offered only while there is one.
    if (!m_lists->fresh().isEmpty())
        actions.append({tr("Replace"), QIcon(), [this](int row) { cb_replaceAwayItem(row); }});
    actions.append({tr("Set as Present"), QIcon(), [this](int row) { cb_setAsPresent(row); }});
    if (!execListRowMenu(this, matchingList(MatchingListsView::Missing), pos, actions))
        qWarning() << "No item selected";
}

void Ojoqew01Form::cb_deleteItemPresent(int row)
{
    m_lists->deletePresent(row);
    refreshLists();
}

void Ojoqew01Form::cb_deleteAwayItem(int row)
{
    m_lists->deleteMissing(row);
    refreshLists();
}

void Ojoqew01Form::cb_addNewItem(int row)
{
    // add() also refuses a row outside the list. The range is noted first so that only a real
    // driver the module cannot take is reported, and the driver is copied before add() can change
    // the list.
    const bool inList = row >= 0 && row < m_lists->fresh().size();
    const MyXwDriverItem item = m_lists->fresh().value(row);
    if (!m_lists->add(row) && inList)
        tellNotAdded({item});
    refreshLists();
}

void Ojoqew01Form::cb_addAll()
{
    // The lists are redrawn before the message opens, so the user sees behind it what was added.
    const QList<MyXwDriverItem> refused = m_lists->addAll();
    refreshLists();
    tellNotAdded(refused);
}

void Ojoqew01Form::cb_setAsPresent(int row)
{
    // As in cb_addNewItem, a row outside the list is refused without a message, and the driver is
    // copied before the call changes the list.
    const bool inList = row >= 0 && row < m_lists->missing().size();
    const MyXwDriverItem item = m_lists->missing().value(row);
    if (!m_lists->setAsPresent(row) && inList)
        tellNotAdded({item});
    refreshLists();
}

void Ojoqew01Form::cb_replaceAwayItem(int row)
{
    QStringList names;
    // Names are gathered in the order of the new drivers, so the position of the chosen name is
    // also the row that replace() takes.
    for (const MyXwDriverItem &item : m_lists->fresh())
        names << item.getName();
    bool ok = false;
    const QString chosen = ParamFormPrompts::current().getItem(this, QStringLiteral("Exchange OXW driver"),
                                                               QStringLiteral("Select new OXW driver"), names, &ok);
    if (!ok)
        return;
    const int newRow = names.indexOf(chosen);
    if (newRow >= 0)
        m_lists->replace(row, newRow);
    refreshLists();
}
