#include "owoskefaform.h"
#include "ui_owoskefaform.h"

#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

#include "IoObj/qdaliio.h"
#include "ModuleObj/qintdalimodule.h"
#include "daliform.h"
#include "daliframes.h"
#include "dalislavelists.h"
#include "myoifmanager.h"
#include "myvoiceassistantioconfig.h"
#include "myvoiceassistantioconfigform.h"
#include "outputmoduleframe.h"
#include "listrowmenu.h"
#include "paramformprompts.h"
#include "stm32updateflow.h"

using E = MyFrameDecEnum;

namespace {
enum DaliTableColumn { ColName, ColType, ColEan, ColSerial, ColVersion, ColShortAddress, DaliTableColumns };
constexpr int EditorPresent = MatchingListsView::Present, EditorMissing = MatchingListsView::Missing,
              EditorNew = MatchingListsView::New;

// Sizes the columns to their contents and titles and widens the table to
// hold them all: its last column stretches, and a stretched column is given
// only the room the others leave, however long its title (its short numbers
// are narrower than its title).
void fitColumns(QTableWidget *table)
{
    table->resizeColumnsToContents();
    const QHeaderView *header = table->horizontalHeader();
    int width = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth()
            + table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < table->columnCount(); ++column)
        width += qMax(header->sectionSize(column), header->sectionSizeHint(column));
    table->setMinimumWidth(qMax(table->minimumWidth(), width));
}
} // namespace

OwosKefaForm::OwosKefaForm(QWidget *parent, QIntDaliModule *module, MyTreatComPc *com, MyOifManager *installation)
    : QDialog(parent), ui(new Ui::OwosKefaForm), m_module(module), m_com(com), m_oif(installation)
{
    if (OutputModuleFrame::closeOnFirstMissing(this, {{m_com != nullptr, tr("Please open a communication port.")},
                                                      {m_module != nullptr, tr("No OWOSKEFA01 module found.")},
                                                      {m_oif != nullptr, tr("No OIF file opened.")}}))
        return;
    m_lists = new DaliSlaveLists(m_module, m_oif);
    ui->setupUi(this);
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));

    m_update = new Stm32UpdateFlow(this, m_com);
    m_update->setOpenFailureShown(true);
    m_update->createStatusBar(ui->statusBar, Stm32UpdateFlow::ShownEmpty);
    connect(m_update, &Stm32UpdateFlow::subTaskEnded, this, &OwosKefaForm::stm32UpdateTaskManager);
    // the commissioning's own busy bar and cancel button
    m_comProgress = new QProgressBar(m_update->statusBar());
    m_comProgress->setTextVisible(false);
    m_comProgress->hide();
    m_cancelCom = new QPushButton(tr("Cancel commissioning"), m_update->statusBar());
    m_cancelCom->hide();
    m_update->statusBar()->addWidget(m_comProgress, 1);
    m_update->statusBar()->addWidget(m_cancelCom, 0);

    ui->lineEditName->setText(m_module->getName());
    ui->labelTypeValue->setText(m_module->getReferenceName());
    ui->labelVersionValue->setText(m_module->getVersionInString());
    ui->labelAddressValue->setText(m_module->getAddressInString(false));
    m_update->checkVersion(m_module, ui->labelUptoDate, ui->pushButtonUpdate);

    ui->pushButtonComDali->setEnabled(true);
    ui->tableWidgetDali->setColumnCount(DaliTableColumns);
    ui->tableWidgetDali->setSortingEnabled(true);
    if (m_lists->slaves().isEmpty()) {
        // an empty table still shows whole column titles
        fitColumns(ui->tableWidgetDali);
        setStatus(tr("No DALI Devices. Please Start Commissioning."), QStringLiteral("color: red"));
    } else {
        refreshSlavesTable();
    }

    m_helloStep = HelloToStart;
    cb_HelloTaskManager(MyTreatComPc::TaskWip);
}

OwosKefaForm::~OwosKefaForm()
{
    for (const QMetaObject::Connection &c : qAsConst(m_helloConnections) + m_comConnections)
        disconnect(c);
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    delete m_lists;
    delete ui;
}

QLabel *OwosKefaForm::statusLabel() const
{
    return m_update ? m_update->statusLabel() : nullptr;
}

QListWidget *OwosKefaForm::editorList(int column) const
{
    return m_editor.list(column);
}

void OwosKefaForm::setStatus(const QString &text, const QString &style)
{
    statusLabel()->setText(text);
    statusLabel()->setStyleSheet(style);
}

// Reports travel through the engine whatever their sender: only the module
// edited counts.
bool OwosKefaForm::isFromModule(const MyFrameDec &frame) const
{
    return frame.getTxAbsAddress() == m_module->getSerial();
}

// ---- the slave table ----

void OwosKefaForm::refreshSlavesTable()
{
    QTableWidget *table = ui->tableWidgetDali;
    table->clearContents();
    table->setRowCount(0);
    table->setSortingEnabled(false);
    const auto numberItem = [](int value) {
        auto *item = new QTableWidgetItem;
        item->setData(Qt::DisplayRole, value);
        return item;
    };
    QList<MyVoiceAssistantIoConfig> voiceRows;
    for (QDaliIo *io : m_lists->slaves()) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto *name = new QTableWidgetItem(io->getName());
        // the row's slave travels with its name when the user sorts
        name->setData(Qt::UserRole, QVariant::fromValue(static_cast<void *>(io)));
        table->setItem(row, ColName, name);
        table->setItem(row, ColType, numberItem(io->getDeviceType()));
        table->setItem(row, ColEan, new QTableWidgetItem(DaliFrames::eanText(io->getEanCode())));
        table->setItem(row, ColSerial, new QTableWidgetItem(DaliFrames::serialText(io->getSerialNumber())));
        table->setItem(row, ColVersion, new QTableWidgetItem(io->getVersionText()));
        table->setItem(row, ColShortAddress, numberItem(io->getShortAddress()));
        OutputModuleFrame::appendVoiceRow(voiceRows, io);
    }
    table->setSortingEnabled(true);
    fitColumns(table);
    table->show();
    table->setEnabled(true);
    ui->pushButtonComDali->setEnabled(true);
    // the page is built again from the slaves: what the installer typed on
    // it before goes over to the new one
    auto *voiceForm = new MyVoiceAssistantIoConfigForm(this, m_oif, voiceRows, Qt::WindowFlags());
    if (m_voiceForm) {
        voiceForm->takeEditsFrom(*m_voiceForm);
        m_voiceForm->deleteLater();
    }
    m_voiceForm = voiceForm;
    OutputModuleFrame::embedInPage(ui->tabVoiceAssist, m_voiceForm);
    adjustSize();
}

void OwosKefaForm::on_tableWidgetDali_customContextMenuRequested(const QPoint &pos)
{
    QMenu menu(this);
    if (QTableWidgetItem *item = ui->tableWidgetDali->itemAt(pos)) {
        const int row = item->row();
        menu.addAction(QIcon(QStringLiteral(":/Icons/RenamePen")), tr("Edit slave"), this,
                       [this, row] { cb_editSlave_requested(row); });
    }
    menu.addAction(QIcon(QStringLiteral(":/Icons/RenamePen")), tr("Edit list"), this,
                   &OwosKefaForm::cb_createDisplayListLayout_requested);
    menu.exec(ui->tableWidgetDali->viewport()->mapToGlobal(pos));
}

void OwosKefaForm::cb_editSlave_requested(int row)
{
    QTableWidgetItem *item = ui->tableWidgetDali->item(row, ColName);
    auto *io = item ? static_cast<QDaliIo *>(item->data(Qt::UserRole).value<void *>()) : nullptr;
    if (!io || !m_lists->slaves().contains(io))
        return;
    auto *dialog = new daliform(this, io, m_com);
    dialog->setModal(true);
    if (dialog->exec() == QDialog::Accepted) {
        // the slave edit is written into the slave at once and stays when
        // this dialog is cancelled: the installation has changed
        if (m_oif)
            m_oif->setModified(true);
        refreshSlavesTable();
    }
    delete dialog;
}

void OwosKefaForm::disableVoicePage()
{
    const int page = ui->tabWidget->indexOf(ui->tabVoiceAssist);
    ui->tabWidget->setTabEnabled(page, false);
    ui->tabWidget->setTabToolTip(page,
                                 tr("This dialog must be first closed to be able to configure voice assistant !"));
}

// ---- closing ----

void OwosKefaForm::on_buttonBoxOKCancel_accepted()
{
    if (m_update->step() != Stm32UpdateFlow::Idle) {
        ParamFormPrompts::current().information(this, QStringLiteral("brisalto"), tr("Upgrading O.S. Please wait..."));
        return;
    }
    m_module->setName(ui->lineEditName->text());
    // the voice rows name the slaves the lists are about to delete
    if (m_voiceForm)
        m_voiceForm->accept();
    m_lists->commit();
    for (const auto &lost : m_lists->takenOffScreens()) {
        //: %1 will be replaced by the name of a DALI slave; %2 by the touch screens that showed it, one a line
        ParamFormPrompts::current().information(
            this, tr("DALI slave deleted"),
            tr("%1 was also taken off the layout of:\n%2").arg(lost.first, lost.second.join(QLatin1Char('\n'))));
    }
    accept();
}

void OwosKefaForm::on_buttonBoxOKCancel_rejected()
{
    if (m_voiceForm)
        m_voiceForm->reject();
    reject();
}

// ---- hello ----

void OwosKefaForm::cb_HelloTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        qDebug() << "commissioning Error : " << (m_com ? m_com->getLastComError() : MyTreatComPc::NoError);
        HelloEndOfTask(MyTreatComPc::TaskError);
        return;
    }
    if (m_helloStep != HelloToStart || !m_com) {
        HelloEndOfTask(MyTreatComPc::TaskOk);
        return;
    }
    m_helloConnections << connect(m_com, &MyTreatComPc::errorSendFrame, this, &OwosKefaForm::cb_helloErrorManager)
                       << connect(m_com, &MyTreatComPc::newFrameReceived, this, &OwosKefaForm::cb_helloFrame);
    m_helloStep = HelloWaiting;
    MyFrameDec sent;
    m_com->sendFrameToModule(E::COREADLOCALADR, m_module, QByteArray(), m_com->getRetryDefault().expecting(E::COHELLO),
                             sent);
    m_ownFrames.sent(sent);
}

void OwosKefaForm::cb_helloErrorManager(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (m_helloStep != HelloWaiting || !m_ownFrames.takes(error, frame))
        return;
    // a silent module and a lost link alike only disable the commissioning
    cb_HelloTaskManager(error == MyTreatComPc::ErrorTaskNoAnswer ? MyTreatComPc::TaskTimeout : MyTreatComPc::TaskError);
    m_helloStep = HelloEnded;
}

void OwosKefaForm::cb_helloFrame(MyFrameDec frame)
{
    if (m_helloStep != HelloWaiting || frame.getCommand() != E::COHELLO || !isFromModule(frame))
        return;
    // a hello too short for a version leaves the version as it is
    const QString changed = OutputModuleFrame::applyHelloVersion("OwosKefaForm", m_module, frame.getData());
    if (!changed.isEmpty())
        ui->labelVersionValue->setText(changed);
    m_helloStep = HelloEnded;
    cb_HelloTaskManager(MyTreatComPc::TaskOk);
}

void OwosKefaForm::HelloEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    m_helloStep = HelloEnded;
    // a commissioning under way keeps its button state
    if (m_comStep != ComRunning && !isEditorShown())
        ui->pushButtonComDali->setEnabled(status == MyTreatComPc::TaskOk);
    for (const QMetaObject::Connection &c : qAsConst(m_helloConnections))
        disconnect(c);
    m_helloConnections.clear();
}

// ---- commissioning ----

void OwosKefaForm::on_pushButtonComDali_clicked()
{
    if (m_comStep == ComRunning || isEditorShown())
        return;
    disableVoicePage();
    ui->tableWidgetDali->setEnabled(false);
    setStatus(tr("Commissioning in progress. Please wait..."), QString());
    m_cancelCom->setText(tr("Cancel commissioning"));
    m_cancelCom->show();
    m_comConnections << connect(m_cancelCom, &QPushButton::pressed, this, &OwosKefaForm::cb_buttonCancelCom);
    m_comProgress->setRange(0, 0);
    m_comProgress->setValue(0);
    m_comProgress->show();
    ui->pushButtonComDali->setEnabled(false);
    m_comStep = ComToStart;
    cb_scanDaliTaskManager(MyTreatComPc::TaskWip);
}

void OwosKefaForm::cb_scanDaliTaskManager(MyTreatComPc::returnOfTaskStatus)
{
    switch (m_comStep) {
    case ComToStart: {
        m_cancelRequested = false;
        if (!m_com) {
            scanDaliEndOfTask(false);
            return;
        }
        // the start goes out once, without an awaited answer the engine
        // could end: only the link tells that no report can come any more
        m_comConnections << connect(m_com, &MyTreatComPc::endofSubTask, this, &OwosKefaForm::cb_scanDaliTaskManager)
                         << connect(m_com, &MyTreatComPc::transfertFrame, this, &OwosKefaForm::cb_formTreatFrame)
                         << connect(m_com, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
                                if (!connected && m_comStep == ComRunning)
                                    failCommissioning(
                                        tr("DALI commissioning failed: the connection to the master was lost."));
                            });
        m_comStep = ComRunning;
        // what an earlier commissioning found says nothing of the bus now
        m_lists->startCommissioning();
        m_unreadReports = 0;
        m_startResent = false;
        if (!sendStart())
            failCommissioning(tr("DALI commissioning failed: the connection to the master was lost."));
        break;
    }
    case ComRunning:
        if (m_cancelRequested) {
            const quint8 type = quint8(m_module->getModuleType());
            MyFrameDec sent;
            m_com->sendFrameToModule(E::COSETDATA, m_module, DaliFrames::stopData(type),
                                     m_com->getRetryNone().expecting(E::COACKN), sent);
            m_comStep = ComEnded;
            setStatus(tr("DALI commissioning aborted"), QStringLiteral("color: red"));
            scanDaliEndOfTask(false);
        }
        break;
    default:
        scanDaliEndOfTask(false);
        break;
    }
}

// Sent once: the module answers with its reports, not with an acknowledgement.
bool OwosKefaForm::sendStart()
{
    const quint8 type = quint8(m_module->getModuleType());
    MyFrameDec sent;
    return m_com->sendFrameToModule(
               E::COSETDATA, m_module,
               DaliFrames::startData(type, ui->chkUnaddressed->isChecked(), ui->chkVisual->isChecked()),
               m_com->getRetryNone().expecting(E::CODATA, type, DaliFrames::kFoundCount), sent)
        == MyTreatComPc::NoError;
}

// The commissioning has no time limit: it lasts as long as the module
// reports. Cancel ends it at once, also when the module has gone silent.
void OwosKefaForm::cb_buttonCancelCom()
{
    m_cancelRequested = true;
    if (m_comStep == ComRunning)
        cb_scanDaliTaskManager(MyTreatComPc::TaskWip);
}

// A commissioning that cannot end as the module reports it: the slave list
// stays as it was, and the status says why.
void OwosKefaForm::failCommissioning(const QString &text)
{
    qDebug() << "DALI commissioning failed:" << text;
    setStatus(text, QStringLiteral("color: red"));
    m_comStep = ComEnded;
    scanDaliEndOfTask(false);
}

void OwosKefaForm::cb_formTreatFrame(MyFrameDec frame)
{
    if (m_comStep != ComRunning) {
        qDebug() << "Error : not handeled";
        return;
    }
    // a refused start was not taken: it goes again once, and a second
    // refusal ends the commissioning, since no report will come
    if (frame.getCommand() == E::CONACK && isFromModule(frame)) {
        if (m_startResent || !sendStart())
            failCommissioning(tr("DALI commissioning failed: the module refused the start."));
        m_startResent = true;
        return;
    }
    if (frame.getCommand() != E::CODATA || !isFromModule(frame))
        return;
    const QByteArray d = frame.getData();
    if (d.size() < 2 || quint8(d.at(0)) != quint8(m_module->getModuleType())) {
        qDebug() << "Error module";
        return;
    }
    switch (quint8(d.at(1))) {
    case DaliFrames::kFoundCount:
        if (d.size() > 2) {
            const int n = quint8(d.at(2));
            setStatus(tr("%n DALI slave found.", "", n), QStringLiteral("color: blue"));
        } else {
            qDebug() << "Error frame too short";
            failCommissioning(tr("DALI commissioning failed: the number of slaves found could not be read."));
            return;
        }
        break;
    case DaliFrames::kSlave:
        if (!treatSlaveRecord(d))
            ++m_unreadReports;
        break;
    case DaliFrames::kExtraRecord:
        break;
    case DaliFrames::kDone:
        // a slave whose report could not be read is not missing: nothing
        // is known of it, so the slave list is left as it was
        if (m_unreadReports > 0) {
            failCommissioning(tr("DALI commissioning failed: %n slave report(s) could not be read.", "",
                                 m_unreadReports));
            return;
        }
        if (d.size() <= 2)
            setStatus(tr("DALI commissioning done."), QString());
        else if (d.size() >= 5 && d.at(4) == 1)
            setStatus(tr("Error on DALI bus. Is DALI Power Supply connected to bus ?"), QStringLiteral("color: red"));
        else
            setStatus(tr("DALI commissioning done. %n slave found.", "", quint8(d.at(2))),
                      QStringLiteral("color: green"));
        m_lists->computeMissing();
        m_comStep = ComEnded;
        scanDaliEndOfTask(true);
        return;
    default:
        qDebug() << "Sub command not handeled";
        break;
    }
    if (m_comStep == ComRunning)
        cb_scanDaliTaskManager(MyTreatComPc::TaskWip);
}

bool OwosKefaForm::treatSlaveRecord(const QByteArray &data)
{
    DaliFrames::SlaveRecord r;
    if (!DaliFrames::decodeSlave(data, &r)) {
        qDebug() << "DALI slave report too short:" << data.size() << "bytes";
        return false;
    }
    QDaliIo *known = ui->chkUnaddressed->isChecked() ? m_module->findDaliIo(r.eanCode, r.serialNumber)
                                                     : m_module->findDaliIoByShortAddress(r.shortAddress);
    // a slave an earlier commissioning of this dialog adopted is known too,
    // though the module takes it only at OK
    if (!known)
        known = m_lists->adopted(r.eanCode, r.serialNumber);
    if (known) {
        if (m_lists->isPresent(r.eanCode, r.serialNumber))
            return true;
        DaliFrames::applyRecord(known, r);
        // a slave of the module takes the report at once, Cancel or not
        if (m_oif && m_module->getDaliIoList().contains(known))
            m_oif->setModified(true);
        m_lists->addPresent(known);
        return true;
    }
    auto *io = QBaseIo::make<QDaliIo>(m_module, quint8(m_module->getDaliIoList().size()));
    if (r.deviceType == 0) {
        io->setImage(DaliFrames::kFluorescentImageOff, 0);
        io->setImage(DaliFrames::kFluorescentImageOn, 1);
    }
    DaliFrames::applyRecord(io, r);
    io->setName(DaliFrames::newSlaveName(r.deviceType, r.serialNumber));
    m_lists->addNew(io);
    return true;
}

// Only a commissioning the module reported as done changes the slave list:
// one cancelled or cut short keeps every known slave.
void OwosKefaForm::scanDaliEndOfTask(bool completed)
{
    for (const QMetaObject::Connection &c : qAsConst(m_comConnections))
        disconnect(c);
    m_comConnections.clear();
    m_comStep = ComEnded;
    m_cancelCom->hide();
    m_comProgress->hide();
    if (completed && !m_lists->missing().isEmpty()) {
        createDisplayListLayout();
        return;
    }
    if (completed)
        m_lists->adoptAll();
    refreshSlavesTable();
}

// ---- slave list editor ----

void OwosKefaForm::cb_createDisplayListLayout_requested()
{
    if (isEditorShown() || m_comStep == ComRunning)
        return;
    m_lists->startEditing();
    createDisplayListLayout();
}

void OwosKefaForm::createDisplayListLayout()
{
    if (isEditorShown())
        return;
    ui->tableWidgetDali->hide();
    disableVoicePage();
    // no commissioning over an open editor
    ui->pushButtonComDali->setEnabled(false);
    ui->tabWidget->setCurrentWidget(ui->tabSlaves);
    m_editor.create(ui->LayoutModif, ui->tabSlaves);
    connect(editorList(EditorPresent), &QWidget::customContextMenuRequested, this,
            &OwosKefaForm::cb_ListPresent_customContex);
    connect(editorList(EditorMissing), &QWidget::customContextMenuRequested, this,
            &OwosKefaForm::cb_ListAway_customContex);
    connect(editorList(EditorNew), &QWidget::customContextMenuRequested, this, &OwosKefaForm::cb_ListNew_customContex);
    connect(editorOkButton(), &QPushButton::pressed, this, &OwosKefaForm::cb_displayListOK);
    refreshDisplayLists();
}

void OwosKefaForm::refreshDisplayLists()
{
    if (!isEditorShown())
        return;
    const auto fill = [](QListWidget *widget, const QList<QDaliIo *> &slaves) {
        widget->clear();
        for (const QDaliIo *io : slaves)
            widget->addItem(io->getName());
    };
    fill(editorList(EditorNew), m_lists->fresh());
    fill(editorList(EditorPresent), m_lists->present());
    fill(editorList(EditorMissing), m_lists->missing());
}

void OwosKefaForm::removeDisplayListLayout()
{
    m_editor.destroy(ui->LayoutModif, this);
}

void OwosKefaForm::cb_ListPresent_customContex(const QPoint &pos)
{
    execListRowMenu(this, editorList(EditorPresent), pos,
                    {{tr("Delete"), QIcon(QStringLiteral(":/Icons/NoXRed")), [this](int row) { cb_deleteItemPresent(row); }}});
}

void OwosKefaForm::cb_ListAway_customContex(const QPoint &pos)
{
    QList<ListRowAction> actions;
    if (!m_lists->fresh().isEmpty())
        actions.append({tr("Replace"), QIcon(QStringLiteral(":/Icons/RenamePen")), [this](int row) { cb_changeItem(row); }});
    actions.append({tr("Delete"), QIcon(QStringLiteral(":/Icons/NoXRed")), [this](int row) { cb_deleteItemAway(row); }});
    execListRowMenu(this, editorList(EditorMissing), pos, actions);
}

void OwosKefaForm::cb_ListNew_customContex(const QPoint &pos)
{
    const QIcon add(QStringLiteral(":/PrgIcons/AddIco"));
    execListRowMenu(this, editorList(EditorNew), pos,
                    {{tr("Add"), add, [this](int row) { cb_addNewItem(row); }},
                     {tr("Add all"), add, [this](int) { cb_addAllNewItems(); }},
                     {tr("Delete"), QIcon(QStringLiteral(":/Icons/NoXRed")), [this](int row) { cb_deleteNewItem(row); }}});
}

// A slave the installation still uses stays in its list: the installer
// reads what keeps it.
void OwosKefaForm::tellSlaveKept(const QDaliIo *slave)
{
    if (!slave)
        return;
    QStringList users = m_lists->usersOf(slave);
    if (users.isEmpty())
        users << tr("the installation");
    //: %1 will be replaced by the name of a DALI slave; %2 by what uses it, one a line
    ParamFormPrompts::current().warning(this, tr("Delete Impossible"),
                                        tr("%1 is used by:\n%2\nPlease remove these uses first")
                                            .arg(slave->getName(), users.join(QLatin1Char('\n'))));
}

void OwosKefaForm::cb_deleteItemPresent(int row)
{
    if (!m_lists->deletePresent(row))
        tellSlaveKept(m_lists->present().value(row));
    refreshDisplayLists();
}

void OwosKefaForm::cb_deleteItemAway(int row)
{
    if (!m_lists->deleteMissing(row))
        tellSlaveKept(m_lists->missing().value(row));
    refreshDisplayLists();
}

void OwosKefaForm::cb_deleteNewItem(int row)
{
    if (!m_lists->deleteNew(row))
        tellSlaveKept(m_lists->fresh().value(row));
    refreshDisplayLists();
}

void OwosKefaForm::cb_addNewItem(int row)
{
    m_lists->addNewAt(row);
    refreshDisplayLists();
}

void OwosKefaForm::cb_addAllNewItems()
{
    m_lists->addAllNew();
    refreshDisplayLists();
}

void OwosKefaForm::cb_changeItem(int row)
{
    QStringList names;
    for (const QDaliIo *io : m_lists->fresh())
        names << io->getName();
    if (names.isEmpty())
        return;
    bool ok = false;
    const QString chosen =
        ParamFormPrompts::current().getItem(this, tr("Exchange slave"), tr("Select slave"), names, &ok);
    if (!ok)
        return;
    const int newRow = names.indexOf(chosen);
    if (newRow >= 0)
        m_lists->replace(row, newRow);
    refreshDisplayLists();
}

void OwosKefaForm::cb_displayListOK()
{
    m_lists->confirm();
    removeDisplayListLayout();
    refreshSlavesTable();
}

// ---- O.S. upgrade ----

void OwosKefaForm::on_pushButtonUpdate_clicked()
{
    // the colour of the last commissioning text does not belong to the upgrade's
    statusLabel()->setStyleSheet(QString());
    m_update->start();
    // a firmware file that cannot be read has ended the upgrade as failed
    // already, without the engine
    if (m_update->step() == Stm32UpdateFlow::Idle)
        statusLabel()->setStyleSheet(QStringLiteral("color: red"));
}

void OwosKefaForm::stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (status == MyTreatComPc::TaskWip || m_update->step() != Stm32UpdateFlow::Uploading)
        return;
    m_update->end(status);
    statusLabel()->setStyleSheet(status == MyTreatComPc::TaskOk ? QString() : QStringLiteral("color: red"));
    if (status != MyTreatComPc::TaskOk)
        return;
    // the module runs its new O.S.: ask it again
    ui->labelVersionValue->setText(m_module->getVersionInString());
    m_update->checkVersion(m_module, ui->labelUptoDate, ui->pushButtonUpdate);
    m_helloStep = HelloToStart;
    cb_HelloTaskManager(MyTreatComPc::TaskWip);
}

void OwosKefaForm::cb_stopSendOsButton(bool)
{
    m_update->stop();
}
