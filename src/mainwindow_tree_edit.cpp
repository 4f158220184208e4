// Tree requests answered by the main window: tool tips, drag acceptance,
// consistency warnings on nodes, the edit-dialog table, and the new clocks and
// periodic events of the input tree.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QDragMoveEvent>
#include <QLocale>
#include <QToolTip>

#include "IoObj/myhorlastroobj.h"
#include "IoObj/mytempmodbusio.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ParamObj/myparamglobal.h"
#include "Tools/qsun.h"
#include "globalclass/qnodedata.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "utils.h"

// ------------------------------------------------------------------ tooltips

namespace {

void showTreeToolTip(const QPoint &pos, QTreeWidgetItem *item, bool pcActive)
{
    if (!item) {
        QToolTip::showText(pos, QString());
        return;
    }
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return;
    QString text;
    if (node->getNodeType() == 17 || node->getNodeType() == 18) {
        QBaseLink *link = nullptr;
        QRegulationLink *regulation = nullptr;
        if (node->getData(&link))
            text = link->getConditionsHtml(pcActive);
        else if (!node->getData(&regulation))
            return;
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += item->toolTip(0);
        if (!text.isEmpty()) {
            // A different text first, so the tip is redrawn when it changes.
            QToolTip::showText(pos, QStringLiteral("."));
            QToolTip::showText(pos, text);
        }
        return;
    }
    QToolTip::showText(pos, item->toolTip(0));
}

} // namespace

void MainWindow::on_inputTree_tooltipRequested(QPoint pos, QTreeWidgetItem *item)
{
    showTreeToolTip(pos, item, m_pcActive);
}

void MainWindow::on_outputTree_tooltipRequested(QPoint pos, QTreeWidgetItem *item)
{
    showTreeToolTip(pos, item, m_pcActive);
}

// ------------------------------------------------------------ drag acceptance

// cb_inputTreeMoveDrag: with the drops, in mainwindow_tree_drop.cpp.

void MainWindow::cb_roomTreeMoveDrag(QTreeWidgetItem *inputItem, QDragMoveEvent *event)
{
    const QObject *source = event->source();
    const QString name = source ? source->objectName() : QString();
    QTreeWidgetItem *current = nullptr;
    if (name == QLatin1String("outputTree")) {
        current = ui->outputTree->currentItem();
    } else if (name == QLatin1String("inputTree")) {
        current = ui->inputTree->currentItem();
    } else {
        if (!inputItem)
            event->ignore();
        return;
    }
    if (!inputItem) {
        event->ignore();
        return;
    }
    const QNodeData *node = MyTreeWidget::nodeData(current);
    if (!current || !node)
        return;
    // Inputs, outputs, groups, sensors, IR receivers, scenes, variables,
    // power supplies, zones and system variables can be given a room.
    const int type = node->getNodeType();
    if (type >= 0 && type <= 31 && ((0x8048B878u >> type) & 1u))
        event->accept();
    else
        event->ignore();
}

// --------------------------------------------------------- consistency check

void MainWindow::refreshNodeWarnings(QTreeWidgetItem *item)
{
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return;
    QStringList warnings;
    switch (node->getDataType()) {
    case QNodeData::DataModule: {
        QBaseModule *module = nullptr;
        if (!node->getData(&module))
            return;
        if (module->getModuleType() == QBaseModuleDefs::TypeOjyw01)
            warnings << tr("Module must be converted to %1 ! Please go to '%2' dialog to perform update.",
                           "%1 will be replaced by 'OJYW02'; %2 will be replaced by the name of the dialog "
                           "('Update and Diagnosis').")
                            .arg(QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOjyw02, QVersionNumber()),
                                 tr("Update and Diagnosis"));
        break;
    }
    case QNodeData::DataMemo: {
        QMemoObj *memo = nullptr;
        if (!node->getData(&memo))
            return;
        if (memo->getMemoType() == QMemoObj::MemoDmx && !memo->validateKyb0XMemo())
            warnings << tr("This group contains a mix of %1 and %2 outputs which is not allowed ! Please, edit this "
                           "group and remove either %1 outputs either %2 outputs.",
                           "%1 will be replaced by 'OKYB01'; %2 will be replaced 'OKYB02'.")
                            .arg(QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOkyb01, QVersionNumber()),
                                 QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOkyb02, QVersionNumber()));
        break;
    }
    case QNodeData::DataIo: {
        QBaseIo *io = nullptr;
        if (!node->getData(&io))
            return;
        if (io->getTypeIo() != QBaseIoDefs::TypeTempIo)
            break;
        // The profile-completeness checks of the sensor join here once the
        // model has them; the Modbus profile check exists already.
        if (auto *modbus = dynamic_cast<MyTempModbusIo *>(io); modbus && !modbus->isTempInProfileValid())
            warnings << tr("Some temperatures are not correctly set in profiles !");
        break;
    }
    default:
        break;
    }
    if (warnings.isEmpty()) {
        item->setData(0, Qt::ForegroundRole, QVariant());
    } else {
        item->setForeground(0, QBrush(QColor(QStringLiteral("red"))));
        if (item->parent())
            item->parent()->setExpanded(true);
    }
    item->setToolTip(0, warnings.join(QStringLiteral("<br>")));
}

// ---------------------------------------------------------- edit dialogs

namespace {

int moduleTypeOf(const QNodeData *node)
{
    QBaseModule *module = nullptr;
    if (node->getNodeType() == 2 && node->getData(&module))
        return int(module->getModuleType());
    QBaseIo *io = nullptr;
    if (node->getData(&io))
        return int(io->getTypeModuleOfParent());
    return -1;
}

bool isModuleKeyed(int nodeType)
{
    return nodeType == 2 || nodeType == 3 || nodeType == 4 || nodeType == 12 || nodeType == 34;
}

// The node kinds that have an editor. Module and IO nodes are keyed by module
// type as each parameter dialog is added; until then they have no row.
QList<EditDialogRow> defaultEditRows()
{
    QList<EditDialogRow> rows;
    for (int type : {5, 6, 11, 13, 14, 15, 16, 17, 18, 21, 22, 33})
        rows.append(EditDialogRow{type, -1, {}});
    return rows;
}

} // namespace

const EditDialogRow *MainWindow::editDialogFor(const QNodeData *node) const
{
    if (!node)
        return nullptr;
    if (m_treeState.editRows.isEmpty())
        const_cast<MainWindow *>(this)->m_treeState.editRows = defaultEditRows();
    const int nodeType = node->getNodeType();
    const int moduleType = isModuleKeyed(nodeType) ? moduleTypeOf(node) : -1;
    const EditDialogRow *anyModule = nullptr;
    for (const EditDialogRow &row : m_treeState.editRows) {
        if (row.nodeType != nodeType)
            continue;
        if (row.moduleType == moduleType && moduleType != -1)
            return &row;
        if (row.moduleType == -1 && !anyModule)
            anyModule = &row;
    }
    return anyModule;
}

void MainWindow::setEditDialog(const EditDialogRow &row)
{
    if (m_treeState.editRows.isEmpty())
        m_treeState.editRows = defaultEditRows();
    for (EditDialogRow &existing : m_treeState.editRows) {
        if (existing.nodeType == row.nodeType && existing.moduleType == row.moduleType) {
            existing = row;
            return;
        }
    }
    m_treeState.editRows.append(row);
}

// Opens the editor of the node's object. A node kind without a dialog in
// this build gets the "not available" answer and the installation is left
// as it is.
bool MainWindow::editNodeIo(QTreeWidgetItem *item)
{
    QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return false;
    // A group of followers is never edited.
    QMemoObj *memo = nullptr;
    if (node->getData(&memo) && memo->getMemoType() == QMemoObj::MemoFollower)
        return false;
    const EditDialogRow *row = editDialogFor(node);
    if (!row)
        return false;
    if (!row->run) {
        qInfo() << "Edit dialog:" << notAvailableText();
        ui->statusBar->show();
        ui->statusBar->showMessage(notAvailableText(), 3000);
        return false;
    }
    if (!row->run(this, node))
        return false;
    markModified();
    return true;
}

void MainWindow::on_outputTree_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!m_pcActive)
        editNodeIo(item);
}

// ------------------------------------------------- clocks, periodic events

namespace {

// Default texts of new objects are written in the installation's language,
// not in the program's.
class InstallationLanguage {
public:
    explicit InstallationLanguage(const MyOifManager *oif)
        : m_saved(QLocale())
    {
        if (oif && oif->getParamGlobal())
            Utils::loadLanguage(QLocale(QLocale::Language(oif->getParamGlobal()->getLanguage())));
    }
    ~InstallationLanguage() { Utils::loadLanguage(m_saved); }

private:
    QLocale m_saved;
};

} // namespace

// Runs the clock editor of the table on a new clock; without one the clock
// keeps its defaults. Accepted: the installation takes it.
bool MainWindow::addTimeObject(QHorlObj *clock)
{
    QNodeData node(16, clock, 0);
    const EditDialogRow *row = editDialogFor(&node);
    if (row && row->run && !row->run(this, &node)) {
        delete clock;
        return false;
    }
    m_oif->appendClock(clock);
    setTitleExpanded(26, true);
    markModified();
    drawTrees();
    return true;
}

void MainWindow::cb_popupAddClassicClock()
{
    if (!m_oif)
        return;
    QHorlObj *clock = nullptr;
    {
        InstallationLanguage language(m_oif);
        clock = new QHorlObj(5);
    }
    addTimeObject(clock);
}

void MainWindow::cb_popupAddStartupClock()
{
    if (!m_oif)
        return;
    QHorlObj *clock = nullptr;
    {
        InstallationLanguage language(m_oif);
        clock = new QHorlObj(244);
    }
    addTimeObject(clock);
}

void MainWindow::cb_popupAddSunriseClock()
{
    if (!m_oif || !m_oif->getParamGlobal())
        return;
    QHorlObj *clock = nullptr;
    {
        InstallationLanguage language(m_oif);
        const MyParamGlobal *global = m_oif->getParamGlobal();
        clock = new MyHorlAstroObj(242, global->getCity().name, global->getTimeZone(), false);
    }
    addTimeObject(clock);
}

void MainWindow::cb_popupAddSunsetClock()
{
    if (!m_oif || !m_oif->getParamGlobal())
        return;
    QHorlObj *clock = nullptr;
    {
        InstallationLanguage language(m_oif);
        const MyParamGlobal *global = m_oif->getParamGlobal();
        clock = new MyHorlAstroObj(243, global->getCity().name, global->getTimeZone(), false);
    }
    addTimeObject(clock);
}

void MainWindow::cb_addPeriodicItem()
{
    if (!m_oif)
        return;
    auto *periodic = new QPeriodicObj;
    {
        InstallationLanguage language(m_oif);
        periodic->setName(tr("Event #") + QString::number(m_oif->getPeriodicList().size() + 1));
    }
    QNodeData node(21, periodic, 0);
    const EditDialogRow *row = editDialogFor(&node);
    if (row && row->run && !row->run(this, &node)) {
        delete periodic;
        return;
    }
    m_oif->appendPeriodic(periodic);
    markModified();
    setTitleExpanded(30, true);
    drawTrees();
}
