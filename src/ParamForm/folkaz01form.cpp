#include "folkaz01form.h"
#include "ui_folkaz01form.h"

#include <QAction>
#include <QDebug>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QStatusBar>

#include "IoObj/qiremitio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qiremitmodule.h"
#include "ParamObj/qparamlinkir.h"
#include "globalclass/mycodeirclass.h"
#include "myglobaldata.h"
#include "myofolkaztreemanager.h"
#include "myoifmanager.h"
#include "paramformprompts.h"
#include "paramformresources.h"

namespace {
const int kButtonTypes[] = {MyCodeIrClass::ButtonPlay, MyCodeIrClass::ButtonPause, MyCodeIrClass::ButtonNext,
                            MyCodeIrClass::ButtonPrevious, MyCodeIrClass::ButtonNotDefined};
const char kHandIcon[] = ":/Icons/HandSelected";
const char kIrIcon[] = ":/Icons/IrEmit";
} // namespace

folkaz01form::folkaz01form(QWidget *parent, QIrEmitIo *io, MyTreatComPc *engine)
    : QDialog(parent), ui(new Ui::folkaz01form)
{
    initParamFormResources();
    ui->setupUi(this);
    if (!engine) {
        qWarning() << "No MyTreatComPc provided, abort opening";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    m_engine = engine;
    auto *module = io ? dynamic_cast<QIrEmitModule *>(io->getParentModule()) : nullptr;
    if (!module) {
        ParamFormPrompts::current().critical(this, tr("No IR output selected"), tr("Please open a OFOLKAZ01 module"));
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    m_module = module;
    ui->lineEditModuleName->setText(module->getName());
    QLineEdit *outputs[] = {ui->lineEditInputOutput1, ui->lineEditInputOutput2, ui->lineEditInputOutput3};
    for (int i = 0; i < 3; ++i)
        if (QBaseIo *output = module->getIo(i))
            outputs[i]->setText(output->getName());
    for (int type : kButtonTypes)
        ui->comboBoxTypeIr->addItem(MyCodeIrClass::getButtonKindText(type), type);
    ui->comboBoxTypeIr->setCurrentIndex(ui->comboBoxTypeIr->findData(int(MyCodeIrClass::ButtonNotDefined)));

    m_statusBar = new QStatusBar(this);
    m_statusBar->setSizeGripEnabled(false);
    m_statusLabel = new QLabel(m_statusBar);
    m_statusBar->addWidget(m_statusLabel);
    ui->statusBar->addWidget(m_statusBar);
    m_statusBar->hide();

    m_treeManager = new MyOfolkazTreeManager(module, ui->treeWidgetCodeIr, engine->getOif());
    if (engine->isConnected()) {
        ui->pushButtonLearn->setEnabled(true);
    } else {
        ui->pushButtonLearn->setEnabled(false);
        ui->pushButtonAddModify->setEnabled(false);
        ui->pushButtonTestCode->setEnabled(false);
        ui->pushButtonLearn->setText(tr("Learn") + " (" + tr("no master connected") + ")");
    }
}

folkaz01form::~folkaz01form()
{
    unsubscribe(m_learnFrames);
    unsubscribe(m_learnAnswers);
    unsubscribe(m_learnTimeouts);
    unsubscribe(m_writeEnd);
    unsubscribe(m_testFrames);
    unsubscribe(m_testTimeouts);
    if (m_treeManager)
        m_treeManager->clearTree();
    delete m_treeManager;
    delete ui;
}

QString folkaz01form::statusText() const
{
    return m_statusBar ? m_statusBar->currentMessage() : QString();
}

bool folkaz01form::isStatusShown() const
{
    return m_statusBar && !m_statusBar->isHidden();
}

void folkaz01form::subscribe(QMetaObject::Connection &slot, QMetaObject::Connection connection)
{
    // a second start of the same exchange must not run the slot twice
    unsubscribe(slot);
    slot = connection;
}

void folkaz01form::unsubscribe(QMetaObject::Connection &slot)
{
    if (slot)
        QObject::disconnect(slot);
    slot = QMetaObject::Connection();
}

// ---- tree and editing --------------------------------------------------------

void folkaz01form::markOutputs()
{
    for (int i = 0; i < ui->treeWidgetCodeIr->topLevelItemCount(); ++i) {
        QTreeWidgetItem *output = ui->treeWidgetCodeIr->topLevelItem(i);
        const bool current = MyOfolkazBaseItem::of(output) == m_currentRecord;
        output->setIcon(0, QIcon(QString::fromLatin1(current ? kHandIcon : kIrIcon)));
    }
}

int folkaz01form::codesInTree() const
{
    int codes = 0;
    for (int i = 0; i < ui->treeWidgetCodeIr->topLevelItemCount(); ++i)
        codes += ui->treeWidgetCodeIr->topLevelItem(i)->childCount();
    return codes;
}

void folkaz01form::on_treeWidgetCodeIr_itemPressed(QTreeWidgetItem *item, int)
{
    m_currentRecord = MyOfolkazBaseItem::of(item);
    if (m_currentRecord && m_currentRecord->getType() == MyOfolkazBaseItem::KindIo) {
        m_currentItem = item;
        ui->pushButtonAddModify->setText(tr("Add"));
    } else if (auto *code = dynamic_cast<MyOfolkazItemCodeIr *>(m_currentRecord)) {
        m_addMode = false;
        m_currentItem = item;
        ui->lineEditNameIr->setText(code->getCodeIr().getName());
        ui->comboBoxTypeIr->setCurrentIndex(ui->comboBoxTypeIr->findData(int(code->getCodeIr().getButtonKind())));
        ui->pushButtonAddModify->setText(tr("Edit"));
    }
    markOutputs();
}

void folkaz01form::on_pushButtonAddModify_clicked()
{
    if (!m_addMode) {
        if (!m_currentRecord) {
            qDebug() << "No IR code selected";
        } else if (auto *code = dynamic_cast<MyOfolkazItemCodeIr *>(m_currentRecord)) {
            code->setName(ui->lineEditNameIr->text());
            code->setButtonKind(quint16(ui->comboBoxTypeIr->currentData().toInt()));
            if (m_currentItem)
                m_currentItem->setText(0, ui->lineEditNameIr->text());
        } else {
            qDebug() << "nothing to modify";
        }
        return;
    }
    if (!m_validCode) {
        ParamFormPrompts::current().warning(this, tr("Error"), tr("No valid code received", "IR means Infra-Red"));
        return;
    }
    QString message;
    const bool noName = ui->lineEditNameIr->text().isEmpty();
    if (noName)
        message = tr("Please enter a name for the IR code", "IR means Infra-Red");
    if (!m_currentRecord || m_currentRecord->getType() != MyOfolkazBaseItem::KindIo) {
        if (noName)
            message += "\n";
        message += tr("Select an IR emitter to link the code.", "IR means Infra-Red");
        ParamFormPrompts::current().warning(this, tr("Error"), message);
        return;
    }
    if (!message.isEmpty()) {
        ParamFormPrompts::current().warning(this, tr("Error"), message);
        return;
    }
    // the module's code table has room for so many codes; one more would
    // be left out of it without a word when the table is written
    if (codesInTree() >= QIrEmitModule::kMaxCodes) {
        ParamFormPrompts::current().warning(
            this, tr("Error"),
            tr("The module %1 holds at most %2 IR codes.", "IR means Infra-Red")
                .arg(m_module->getModuleDescription(false, false))
                .arg(QIrEmitModule::kMaxCodes));
        return;
    }
    MyCodeIrClass code;
    code.setName(ui->lineEditNameIr->text());
    code.setButtonKind(quint16(ui->comboBoxTypeIr->currentData().toInt()));
    code.setRawCode(m_learned);
    m_treeManager->AddIrCode(m_currentRecord, code);
    ui->lineEditNameIr->clear();
    ui->textEditCode->clear();
    ui->comboBoxTypeIr->setCurrentIndex(ui->comboBoxTypeIr->findData(int(MyCodeIrClass::ButtonNotDefined)));
    m_validCode = false;
    m_codesChanged = true;
}

void folkaz01form::on_treeWidgetCodeIr_customContextMenuRequested(const QPoint &pos)
{
    QTreeWidgetItem *item = ui->treeWidgetCodeIr->itemAt(pos);
    if (!item)
        return;
    MyOfolkazBaseItem *record = MyOfolkazBaseItem::of(item);
    if (!record) {
        qDebug() << "No date found";
        return;
    }
    QMenu menu(this);
    const QString text = record->getType() == MyOfolkazBaseItem::KindIo ? tr("Delete all IR codes") : tr("Delete");
    QAction *action = menu.addAction(QIcon(QStringLiteral(":/Icons/NoXRed")), text);
    action->setData(QVariant::fromValue(record));
    connect(action, &QAction::triggered, this, &folkaz01form::cb_deleteIrCode);
    menu.exec(ui->treeWidgetCodeIr->viewport()->mapToGlobal(pos));
}

void folkaz01form::cb_deleteIrCode()
{
    auto *action = qobject_cast<QAction *>(sender());
    MyOfolkazBaseItem *record = action ? action->data().value<MyOfolkazBaseItem *>() : nullptr;
    if (!record) {
        qDebug() << " No data";
        return;
    }
    QTreeWidgetItem *item = ui->treeWidgetCodeIr->currentItem();
    if (!item)
        return;
    const bool wholeOutput = record->getType() == MyOfolkazBaseItem::KindIo;
    // A link plays a code by its place in the file's code table: a code gone
    // from its output would leave the link playing whatever comes there.
    const QString played = codePlayedByLink(wholeOutput ? item : item->parent(), wholeOutput ? nullptr : item);
    if (!played.isEmpty()) {
        ParamFormPrompts::current().information(this, tr("Delete Impossible"),
                                                tr("%1 is used in links!\nPlease delete link first").arg(played));
        return;
    }
    // the last pressed code goes with its item: Edit must not reach it afterwards
    if (m_currentItem && (wholeOutput ? m_currentItem->parent() == item : m_currentItem == item)) {
        m_currentItem = nullptr;
        m_currentRecord = nullptr;
    }
    if (wholeOutput) {
        MyOfolkazBaseItem::deleteChildren(item);
        return;
    }
    if (item->parent())
        item->parent()->removeChild(item);
    MyOfolkazBaseItem::deleteItem(item);
}

// The name of the first stored code under `output` (only `code` when given)
// that a link to that output plays, or empty when no link plays one.
QString folkaz01form::codePlayedByLink(QTreeWidgetItem *output, QTreeWidgetItem *code) const
{
    auto *outputRecord = output ? dynamic_cast<MyOfolkazItemIo *>(MyOfolkazBaseItem::of(output)) : nullptr;
    MyOifManager *installation = m_engine ? m_engine->getOif() : nullptr;
    if (!outputRecord || !outputRecord->getIo() || !installation)
        return QString();
    QIrEmitIo *io = outputRecord->getIo();
    const QList<QBaseLink *> links = installation->searchLinksWithIo(io);
    for (MyOfolkazItemCodeIr *record : codeRecords(output)) {
        if (code && MyOfolkazBaseItem::of(code) != record)
            continue;
        const int id = record->getCodeIr().getId();
        if (id == 0)
            continue;
        for (const QBaseLink *link : links) {
            const auto *ir = dynamic_cast<const QParamLinkIr *>(link->getParamLink());
            if (ir && link->getOutputIo() == io && ir->getIrCodeOffset() == id)
                return record->getCodeIr().getName();
        }
    }
    return QString();
}

bool folkaz01form::saveCode()
{
    m_module->setName(ui->lineEditModuleName->text());
    const QLineEdit *outputs[] = {ui->lineEditInputOutput1, ui->lineEditInputOutput2, ui->lineEditInputOutput3};
    for (int i = 0; i < 3; ++i)
        if (QBaseIo *output = m_module->getIo(i))
            output->setName(outputs[i]->text());
    MyOifManager *installation = m_engine->getOif();
    MyGlobalData *global = installation ? installation->getGlobalData() : nullptr;
    if (!global) {
        qDebug() << " no linked oif";
        reject();
        return false;
    }
    // A stored code that several outputs share has one copy per output in
    // the tree: only a copy the installer edited replaces the stored code,
    // so that an untouched copy of another output cannot undo the edit.
    QMap<int, MyCodeIrClass> edited;
    for (MyOfolkazItemCodeIr *record : codeRecords()) {
        const MyCodeIrClass &code = record->getCodeIr();
        const MyCodeIrClass *stored = code.getId() != 0 ? global->getIrCodePtrById(code.getId()) : nullptr;
        if (stored && (stored->getName() != code.getName() || stored->getButtonKind() != code.getButtonKind()))
            edited.insert(code.getId(), code);
    }
    for (auto it = edited.cbegin(); it != edited.cend(); ++it)
        global->updateIrCode(it.value(), it.key());
    for (int i = 0; i < ui->treeWidgetCodeIr->topLevelItemCount(); ++i) {
        auto *io = dynamic_cast<QIrEmitIo *>(m_module->getIo(i));
        if (!io)
            continue;
        io->clearIrCodes();
        for (MyOfolkazItemCodeIr *record : codeRecords(ui->treeWidgetCodeIr->topLevelItem(i))) {
            int id = record->getCodeIr().getId();
            if (id == 0)
                id = global->addIrCode(record->getCodeIr());
            io->addIrCode(global->getIrCodePtrById(id));
        }
    }
    return true;
}

// The code records under `output`, or under every output when it is null,
// in tree order.
QList<MyOfolkazItemCodeIr *> folkaz01form::codeRecords(QTreeWidgetItem *output) const
{
    QList<QTreeWidgetItem *> outputs;
    if (output) {
        outputs << output;
    } else {
        for (int i = 0; i < ui->treeWidgetCodeIr->topLevelItemCount(); ++i)
            outputs << ui->treeWidgetCodeIr->topLevelItem(i);
    }
    QList<MyOfolkazItemCodeIr *> records;
    for (QTreeWidgetItem *each : outputs)
        for (int c = 0; c < each->childCount(); ++c)
            if (auto *record = dynamic_cast<MyOfolkazItemCodeIr *>(MyOfolkazBaseItem::of(each->child(c))))
                records << record;
    return records;
}

void folkaz01form::on_buttonBox_accepted()
{
    if (!m_module || !m_engine)
        return;
    if (saveCode())
        accept();
}

void folkaz01form::on_buttonBox_rejected()
{
    reject();
}
