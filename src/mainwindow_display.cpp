// Display commands of the main window: panes, expansion, display flags,
// drag acceptance, search tabs, the remote-support menu and the trees.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QToolTip>

#include "globalclass/myhouselayout.h"
#include "myoifmanager.h"
#include "globalclass/myroomobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qbasemodule.h"

namespace {

// Sets stretch factors and sizes of a splitter's panes from percentages of
// `dimension`.
void layOutPanes(QSplitter *splitter, const QList<int> &percentages, int dimension)
{
    QList<int> sizes;
    for (int i = 0; i < percentages.size() && i < splitter->count(); ++i) {
        splitter->setStretchFactor(i, percentages.at(i));
        sizes << dimension * percentages.at(i) / 100;
    }
    splitter->setSizes(sizes);
}

} // namespace

QList<int> MainWindow::resetMainPanes()
{
    const QList<int> ratio{20, 50, 30};
    // Before the first show the splitter has no width of its own yet.
    layOutPanes(ui->splitter, ratio, qMax(ui->splitter->width(), width()));
    m_settings.setPanesRatio(ratio, true);
    return ratio;
}

QList<int> MainWindow::resetSearchPanes()
{
    const QList<int> ratio{20, 30, 50};
    layOutPanes(ui->splitSearch, ratio, qMax(ui->splitSearch->height(), ui->splitter->height()));
    return ratio;
}

void MainWindow::on_actionReset_size_of_panes_triggered()
{
    resetMainPanes();
}

void MainWindow::on_actionSave_size_of_panes_triggered(bool value)
{
    m_settings.setSavePanesSize(value);
    if (value)
        m_settings.setPanesRatio(ui->splitter->sizes(), false);
}

void MainWindow::on_actionMulti_OHUV_triggered()
{
    ui->listWidgetMultiOhuv->setVisible(ui->actionMulti_OHUV->isChecked());
    resetSearchPanes();
}

void MainWindow::on_actionCollapse_all_nodes_triggered()
{
    ui->outputTree->collapseAll();
    ui->inputTree->collapseAll();
    ui->roomTree->collapseAll();
}

void MainWindow::on_actionExpand_all_nodes_triggered()
{
    ui->outputTree->expandAll();
    ui->inputTree->expandAll();
    ui->roomTree->expandAll();
}

namespace {

// The titles "Expand useful nodes" opens, as bits of the title kind past the
// first kind of the tree: input tree from "Inputs" (22), output tree from
// "Outputs" (23).
struct UsefulTitles {
    int firstKind;
    quint32 mask;
};
constexpr UsefulTitles kUsefulInputTitles{22, 0x8D1};
constexpr UsefulTitles kUsefulOutputTitles{23, 0x917};

void expandUsefulTitles(MyTreeWidget *tree, const UsefulTitles &useful)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        const QNodeData *node = MyTreeWidget::nodeData(item);
        quint8 kind = 0;
        if (!node || node->getNodeType() != 1 || !node->getExtraData(&kind))
            continue;
        const int bit = int(kind) - useful.firstKind;
        if (bit >= 0 && bit < 12 && (useful.mask >> bit) & 1u)
            item->setExpanded(true);
    }
}

} // namespace

// Expands the room tree and the title nodes worth seeing; nothing collapses.
void MainWindow::on_actionExpand_useful_nodes_triggered()
{
    ui->roomTree->expandAll();
    expandUsefulTitles(ui->inputTree, kUsefulInputTitles);
    expandUsefulTitles(ui->outputTree, kUsefulOutputTitles);
}

namespace {

// A display flag the trees show: stored, and true when it changed. Setting
// the actions from the stored flags at start changes nothing.
bool storeDisplayFlag(QIniSettings &settings, bool value, bool (QIniSettings::*get)() const,
                      void (QIniSettings::*set)(bool))
{
    if ((settings.*get)() == value)
        return false;
    (settings.*set)(value);
    return true;
}

} // namespace

// The display toggles change what every item shows: the trees are drawn again.
void MainWindow::on_actionSortVariables_toggled(bool value)
{
    if (storeDisplayFlag(m_settings, value, &QIniSettings::getSortVariables, &QIniSettings::setSortVariables))
        drawTrees();
}

void MainWindow::on_actionSortMemos_toggled(bool value)
{
    if (storeDisplayFlag(m_settings, value, &QIniSettings::getSortMemos, &QIniSettings::setSortMemos))
        drawTrees();
}

void MainWindow::on_actionSerialHexa_toggled(bool value)
{
    if (storeDisplayFlag(m_settings, value, &QIniSettings::getSerialHexa, &QIniSettings::setSerialHexa))
        drawTrees();
}

void MainWindow::on_actionShowLocaleAddress_toggled(bool value)
{
    if (storeDisplayFlag(m_settings, value, &QIniSettings::getLocaleAddress, &QIniSettings::setLocaleAddress))
        drawTrees();
}

void MainWindow::on_actionHighlight_triggered_inputs_toggled(bool value)
{
    m_settings.setHighlightInputs(value);
}

void MainWindow::on_actionExclude_movement_detector_toggled(bool value)
{
    m_settings.setExcludeDetector(value);
}

void MainWindow::on_actionAllow_link_creation_in_pc_active_toggled(bool value)
{
    m_settings.setCtrlKey(value);
    applyPcActiveTreeMode();
}

void MainWindow::on_actionTag_triggered_inputs_toggled(bool checked)
{
    m_tagTriggered = checked;
    qInfo() << "Tag triggered is now" << (checked ? "true" : "false");
}

void MainWindow::on_actionReset_tag_on_triggered_inputs_triggered()
{
    if (m_dialogs->ask(this, tr("Confirmation"), tr("Do you want to reset tags on all triggered inputs ?"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        == QMessageBox::Yes)
        resetDetectionOrders();
}

void MainWindow::resetDetectionOrders()
{
    m_detectionCounter = 0;
    if (!m_oif)
        return;
    for (QBaseModule *module : m_oif->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            if (QBaseIo *io = module->getIo(i))
                io->resetDetectionOrder();
        }
    }
    ui->inputTree->refreshAllNodes(m_pcActive, m_settings.getSerialHexa(), m_settings.getLocaleAddress());
}

void MainWindow::on_tabWidget_tabCloseRequested(int index)
{
    QWidget *page = ui->tabWidget->widget(index);
    ui->tabWidget->removeTab(index);
    if (page)
        page->deleteLater();
    if (ui->tabWidget->count() == 0)
        ui->tabWidget->hide();
}

void MainWindow::on_statusBar_messageChanged(QString message)
{
    if (message.isEmpty())
        ui->statusBar->hide();
}

void MainWindow::on_menuVNC_session_aboutToShow()
{
    ui->menuVNC_session->clear();
    ui->menuVNC_session->addAction(ui->actionNot_available);
    ui->actionNot_available->setEnabled(false);
}

void MainWindow::cb_inputTreeEnterDrag(QDragEnterEvent *event)
{
    if (!m_pcActive || m_settings.getCtrlKey())
        event->accept();
    else
        event->ignore();
}

void MainWindow::cb_outputTreeEnterDrag(QDragEnterEvent *event)
{
    event->accept();
}

void MainWindow::cb_outputTreeMoveDrag(QTreeWidgetItem *inputItem, QDragMoveEvent *event)
{
    Q_UNUSED(inputItem)
    event->ignore();
}

void MainWindow::cb_outputTreeDropDrag(QDropEvent *event, QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem)
{
    Q_UNUSED(sourceItem)
    Q_UNUSED(destItem)
    event->ignore();
}

void MainWindow::cb_roomTreeEnterDrag(QDragEnterEvent *event)
{
    event->accept();
}
