#include "myrestoreform.h"
#include "ui_myrestoreform.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QPixmap>
#include <QTreeWidgetItemIterator>

#include "IoObj/qbaseio.h"
#include "IoObj/qvarobj.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/qnodedata.h"
#include "mainwindowdialogs.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "treeitemfilter.h"

namespace {

enum RestoreColumn { RestoreColName = 0, RestoreColRestore = 1, RestoreColSimulation = 2 };

// Bits of a row's state in its node's extra data.
constexpr quint8 kRestoreBit = 0x01;
constexpr quint8 kSimulationBit = 0x02;

constexpr int kVariablesTitle = 25;

QString restoreCellIcon(bool on)
{
    return on ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed");
}

void setRestoreCellPixmap(QLabel *label, bool on)
{
    label->setPixmap(QPixmap(restoreCellIcon(on)).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

MyRestoreForm::MyRestoreForm(QWidget *parent, MyOifManager *oif, MainWindowDialogs *dialogs)
    : QDialog(parent), ui(new Ui::MyRestoreForm), m_oif(oif), m_dialogs(dialogs), m_hiddenTree(new MyTreeWidget)
{
    if (!m_dialogs) {
        m_ownDialogs.reset(new MessageBoxDialogs);
        m_dialogs = m_ownDialogs.data();
    }
    ui->setupUi(this);
    if (!parent || !m_oif) {
        refuse(tr("Restore Form : Unexpected error occurred (nullptr)"));
        return;
    }
    using T = QBaseModuleDefs::ModuleType;
    if (!m_oif->getModulesOfTypes({T::TypeOhuv02, T::TypeOhuv03, T::TypeOhuv04}, true).isEmpty()) {
        refuse(tr("Function not yet available for OHUV02/03/04 !"));
        return;
    }
    if (m_oif->isEmpty(false)) {
        refuse(tr("Application is empty !"));
        return;
    }
    QHeaderView *header = ui->treeRestored->header();
    header->setDefaultAlignment(Qt::AlignCenter);
    fillByModule(m_oif->getModuleList());
    fillVariables(m_oif->getVariableList());
    showByName();
    header->adjustSize();
    for (int column : {RestoreColName, RestoreColRestore, RestoreColSimulation})
        ui->treeRestored->resizeColumnToContents(column);
    adjustSize();
}

MyRestoreForm::~MyRestoreForm()
{
    ui->treeRestored->clearTree();
    m_hiddenTree->clearTree();
    delete ui;
}

// Tells why there is nothing to edit; exec() then returns Rejected at once.
void MyRestoreForm::refuse(const QString &text)
{
    m_dialogs->critical(this, tr("Error"), text);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

void MyRestoreForm::fillByModule(const QList<QBaseModule *> &modules)
{
    for (QBaseModule *module : modules) {
        if (!module)
            continue;
        QTreeWidgetItem *moduleRow =
            m_hiddenTree->addTopLevelNode(new QNodeData(2, module, QNodeData::ExtraNone), QString(), false, false, false);
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (!io || (!io->isRestoreAllowed() && !io->isSimulationAllowed()))
                continue;
            storeIoState(io);
            auto *node = new QNodeData(4, io, QNodeData::ExtraUInt8);
            node->setExtraData(rowState(io));
            m_hiddenTree->addChildNode(moduleRow, node, io->getName(), false, false, false);
        }
        if (moduleRow->childCount() == 0)
            m_hiddenTree->removeNode(moduleRow);
    }
}

// Variables are listed whatever they support; their cells say what they do not.
void MyRestoreForm::fillVariables(const QList<QVarObj *> &variables)
{
    QTreeWidgetItem *title = nullptr;
    for (QVarObj *variable : variables) {
        if (!variable)
            continue;
        if (!title) {
            auto *titleNode = new QNodeData(1, QNodeData::ExtraUInt8);
            titleNode->setExtraData(quint8(kVariablesTitle));
            title = m_hiddenTree->addTopLevelNode(titleNode, MyTreeWidget::getTitleName(kVariablesTitle), false, false,
                                                  false);
        }
        storeIoState(variable);
        auto *node = new QNodeData(15, variable, QNodeData::ExtraUInt8);
        node->setExtraData(rowState(variable));
        m_hiddenTree->addChildNode(title, node, variable->getName(), false, false, false);
    }
}

QTreeWidgetItem *MyRestoreForm::addIoRow(QTreeWidgetItem *parent, QBaseIo *io)
{
    auto *node = new QNodeData(4, io, QNodeData::ExtraUInt8);
    node->setExtraData(rowState(io));
    MyTreeWidget *tree = ui->treeRestored;
    return parent ? tree->addChildNode(parent, node, io->getName(), false, false, false)
                  : tree->addTopLevelNode(node, io->getName(), false, false, false);
}

void MyRestoreForm::showByName()
{
    MyTreeWidget *tree = ui->treeRestored;
    tree->clearTree();
    QList<QPair<QTreeWidgetItem *, QBaseIo *>> rows;
    for (int i = 0; i < m_hiddenTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *group = m_hiddenTree->topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j) {
            QBaseIo *io = nullptr;
            const QNodeData *node = MyTreeWidget::nodeData(group->child(j));
            if (node && node->getData(&io) && io)
                rows.append({addIoRow(nullptr, io), io});
        }
    }
    tree->sortItems(RestoreColName, Qt::AscendingOrder);
    // the cells go in once the rows have their final places
    for (const auto &row : rows)
        decorateRow(row.first, row.second);
}

void MyRestoreForm::onLoadByModule()
{
    ui->lineEdit->clear();
    MyTreeWidget *tree = ui->treeRestored;
    tree->clearTree();
    for (int i = 0; i < m_hiddenTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *group = m_hiddenTree->topLevelItem(i);
        const QNodeData *groupNode = MyTreeWidget::nodeData(group);
        QTreeWidgetItem *shown = nullptr;
        QBaseModule *module = nullptr;
        if (groupNode && groupNode->getNodeType() == 2 && groupNode->getData(&module)) {
            shown = tree->addTopLevelNode(new QNodeData(2, module, QNodeData::ExtraNone), QString(), false, false,
                                          false);
        } else if (groupNode && groupNode->getNodeType() == 1) {
            auto *titleNode = new QNodeData(1, QNodeData::ExtraUInt8);
            titleNode->setExtraData(quint8(kVariablesTitle));
            shown = tree->addTopLevelNode(titleNode, MyTreeWidget::getTitleName(kVariablesTitle), false, false, false);
        } else {
            qWarning() << "Unexpected node type in the restore list:" << (groupNode ? groupNode->getNodeType() : -1);
            continue;
        }
        for (int j = 0; j < group->childCount(); ++j) {
            QBaseIo *io = nullptr;
            const QNodeData *node = MyTreeWidget::nodeData(group->child(j));
            if (node && node->getData(&io) && io)
                decorateRow(addIoRow(shown, io), io);
        }
        shown->setExpanded(false);
    }
}

void MyRestoreForm::decorateRow(QTreeWidgetItem *item, QBaseIo *io)
{
    bool restore = false;
    bool simulation = false;
    getEditedState(io, &restore, &simulation);
    const struct {
        int column;
        bool on;
        bool available;
        QString unavailable;
    } cells[] = {
        {RestoreColRestore, restore, io->isRestoreAllowed(), tr("Restore not available for this item")},
        {RestoreColSimulation, simulation, io->isSimulationAllowed(), tr("Simulation not available for this item")},
    };
    for (const auto &cell : cells) {
        auto *label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        setRestoreCellPixmap(label, cell.on);
        if (!cell.available) {
            label->setEnabled(false);
            label->setToolTip(cell.unavailable);
        }
        item->setTextAlignment(cell.column, Qt::AlignCenter);
        ui->treeRestored->setItemWidget(item, cell.column, label);
    }
}

void MyRestoreForm::storeIoState(QBaseIo *io)
{
    m_editedStates.insert(io, EditedState(io->isSimulationOn() ? 1 : 0, io->isRestoreOn() ? 1 : 0));
}

void MyRestoreForm::setEditedState(QBaseIo *io, bool restore, bool simulation)
{
    m_editedStates.insert(io, EditedState(simulation ? 1 : 0, restore ? 1 : 0));
}

bool MyRestoreForm::getEditedState(QBaseIo *io, bool *restore, bool *simulation) const
{
    const auto found = m_editedStates.constFind(io);
    const bool known = found != m_editedStates.constEnd();
    if (restore)
        *restore = known && found->second != 0;
    if (simulation)
        *simulation = known && found->first != 0;
    return known;
}

quint8 MyRestoreForm::rowState(QBaseIo *io) const
{
    bool restore = false;
    bool simulation = false;
    getEditedState(io, &restore, &simulation);
    return quint8((restore ? kRestoreBit : 0) | (simulation ? kSimulationBit : 0));
}

void MyRestoreForm::on_treeRestored_itemClicked(QTreeWidgetItem *item, int column)
{
    if (column != RestoreColRestore && column != RestoreColSimulation)
        return;
    QNodeData *node = MyTreeWidget::nodeData(item);
    quint8 state = 0;
    if (!node || !node->getExtraData(&state))
        return;
    QBaseIo *io = nullptr;
    if (!node->getData(&io) || !io) {
        qCritical() << "Unable to get QBaseIo from NodeData";
        return;
    }
    if ((column == RestoreColRestore && !io->isRestoreAllowed()) ||
        (column == RestoreColSimulation && !io->isSimulationAllowed()))
        return;
    bool restore = false;
    bool simulation = false;
    getEditedState(io, &restore, &simulation);
    bool &flipped = column == RestoreColRestore ? restore : simulation;
    flipped = !flipped;
    setEditedState(io, restore, simulation);
    node->setExtraData(rowState(io));
    if (auto *label = qobject_cast<QLabel *>(ui->treeRestored->itemWidget(item, column)))
        setRestoreCellPixmap(label, flipped);
}

void MyRestoreForm::on_lineEdit_textEdited(const QString &text)
{
    showByName();
    ui->byName->setChecked(true);
    filterTreeItemsByName(ui->treeRestored, text);
}

void MyRestoreForm::on_byName_clicked()
{
    showByName();
}

void MyRestoreForm::on_byModule_clicked()
{
    onLoadByModule();
}

// Every row counts, also those under collapsed modules and those the
// filter hides: each IO row writes its edited state into its IO.
void MyRestoreForm::accept()
{
    for (QTreeWidgetItemIterator it(ui->treeRestored); *it; ++it) {
        const QNodeData *node = MyTreeWidget::nodeData(*it);
        if (!node) {
            qCritical() << "Unable to get QBaseIo from NodeData";
            continue;
        }
        if (node->getNodeType() == 2) {
            qDebug() << "We are on main node's module, skip";
            continue;
        }
        if (node->getNodeType() != 4)
            continue;
        QBaseIo *io = nullptr;
        if (!node->getData(&io) || !io) {
            qCritical() << "Unable to get QBaseIo from NodeData";
            continue;
        }
        bool restore = false;
        bool simulation = false;
        if (!getEditedState(io, &restore, &simulation))
            continue;
        if (io->isRestoreAllowed())
            io->setRestoreOn(restore);
        if (io->isSimulationAllowed())
            io->setSimulationOn(simulation);
    }
    QDialog::accept();
}
