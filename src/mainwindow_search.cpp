// Search results of the main window: each search shows in a tab below the
// room tree, and clicking a result selects its item in the input or output
// tree.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QDebug>

#include <algorithm>
#include <iterator>

#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ToolsForms/mysearchform.h"
#include "globalclass/qnodedata.h"
#include "myoifmanager.h"
#include "mytreewidget.h"

namespace {

// Node types that the input tree shows, and those of the output tree.
constexpr int kInputSideNodes[] = {3, 11, 17, 18, 26, 28};
constexpr int kOutputSideNodes[] = {4, 5, 6, 13, 14, 15, 22, 31, 33};

template <std::size_t N> bool isOneOf(int nodeType, const int (&types)[N])
{
    return std::find(std::begin(types), std::end(types), nodeType) != std::end(types);
}

// The first item of this node type showing `object`, depth first with the
// children of an item before the item itself, top-level items in order.
QTreeWidgetItem *findNodeItem(QTreeWidgetItem *item, int nodeType, const void *object)
{
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem *found = findNodeItem(item->child(i), nodeType, object))
            return found;
    const QNodeData *node = MyTreeWidget::nodeData(item);
    return node && node->getNodeType() == nodeType && node->object() == object ? item : nullptr;
}

QTreeWidgetItem *findNodeItem(QTreeWidget *tree, int nodeType, const void *object)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *found = findNodeItem(tree->topLevelItem(i), nodeType, object))
            return found;
    return nullptr;
}

template <typename T> bool containsIo(const QList<T *> &list, const void *object)
{
    return std::any_of(list.begin(), list.end(),
                       [object](T *item) { return static_cast<const QBaseIo *>(item) == object; });
}

// True when a tree still shows the object as a node of its own.
bool treeShows(const MyTreeWidget *tree, const void *object)
{
    const QList<QTreeWidgetItem *> items = tree->getIndexedItems(object);
    return std::any_of(items.begin(), items.end(),
                       [object](QTreeWidgetItem *item) { return MainWindow::objectOfItem(item) == object; });
}

} // namespace

void *MainWindow::objectOfItem(const QTreeWidgetItem *item)
{
    const QNodeData *node = MyTreeWidget::nodeData(item);
    return node ? node->object() : nullptr;
}

void MainWindow::closeSearchTabs()
{
    while (ui->tabWidget->count() > 0) {
        QWidget *page = ui->tabWidget->widget(0);
        ui->tabWidget->removeTab(0);
        if (page)
            page->deleteLater();
    }
    ui->tabWidget->hide();
}

int MainWindow::findSearchTab(const std::function<bool(QWidget *)> &isSame) const
{
    for (int i = 0; i < ui->tabWidget->count(); ++i)
        if (isSame(ui->tabWidget->widget(i)))
            return i;
    return -1;
}

void MainWindow::addSearchTab(QWidget *form, const QIcon &icon, const QString &text)
{
    // The form is a dialog of its own elsewhere; here a plain page.
    form->setWindowFlags(Qt::Widget);
    const int index = ui->tabWidget->addTab(form, icon, text);
    ui->tabWidget->setTabToolTip(index, text);
    ui->tabWidget->setCurrentIndex(index);
    form->show();
    ui->tabWidget->show();
    resetSearchPanes();
}

bool MainWindow::showSearchResult(int nodeType, const void *object)
{
    if (!object || nodeType == 0)
        return false;
    const bool inputSide = isOneOf(nodeType, kInputSideNodes);
    if (!inputSide && !isOneOf(nodeType, kOutputSideNodes)) {
        qDebug() << "Error Qnode net handeled" << nodeType;
        return false;
    }
    QTreeWidget *tree = inputSide ? static_cast<QTreeWidget *>(ui->inputTree) : ui->outputTree;
    QTreeWidget *other = inputSide ? static_cast<QTreeWidget *>(ui->outputTree) : ui->inputTree;
    QTreeWidgetItem *found = findNodeItem(tree, nodeType, object);
    if (!found && ui->roomTree->topLevelItemCount() > 0) {
        // The room filter may hide it: the whole house shows every room.
        ui->roomTree->setCurrentItem(ui->roomTree->topLevelItem(0));
        found = findNodeItem(tree, nodeType, object);
    }
    if (!found) {
        qWarning() << (inputSide ? "Unable to find the search result in inputTree !"
                                 : "Unable to find the search result in outputTree !");
        return false;
    }
    other->setCurrentItem(nullptr);
    tree->setCurrentItem(found);
    tree->setFocus(Qt::OtherFocusReason);
    return true;
}

QNodeData *MainWindow::createModuleNodeOfIo(const QNodeData *node)
{
    QBaseIo *io = nullptr;
    if (!node || node->getDataType() != QNodeData::DataIo || !node->getData(&io) || !io)
        return nullptr;
    QBaseModule *module = io->getParentModule();
    return module ? new QNodeData(module) : nullptr;
}

void MainWindow::cb_searchNode()
{
    if (!qobject_cast<QAction *>(sender()))
        return;
    searchNode(nodeOfAction(sender()), false);
}

void MainWindow::cb_searchNodeModule()
{
    if (!qobject_cast<QAction *>(sender()))
        return;
    searchNode(nodeOfAction(sender()), true);
}

void MainWindow::searchNode(QNodeData *node, bool module)
{
    if (!node)
        return;
    QScopedPointer<QNodeData> moduleNode(module ? createModuleNodeOfIo(node) : nullptr);
    if (moduleNode)
        node = moduleNode.data();

    const int open = findSearchTab([node](QWidget *page) {
        auto *form = qobject_cast<MySearchForm *>(page);
        return form && form->getNode() && *form->getNode() == *node;
    });
    if (open >= 0) {
        ui->tabWidget->setCurrentIndex(open);
        return;
    }

    auto *form = new MySearchForm(this, node, m_oif, Qt::WindowFlags());
    if (!form->hasResult()) {
        form->disconnect(this);
        form->deleteLater();
        return;
    }
    form->setButtonBoxVisible(false);
    connect(form, &MySearchForm::selectedLink, this, &MainWindow::cb_searchNodeClick);
    const QString text = node->getNodeText(m_settings.getSerialHexa(), m_settings.getLocaleAddress());
    addSearchTab(form, MyTreeWidget::iconOfPath(MyTreeWidget::getQNodeDataIconName(*node, false)), text);
}

void MainWindow::cb_searchNodeClick(QNodeData *node)
{
    if (!node || !node->object())
        return;
    showSearchResult(node->getNodeType(), node->object());
}

// After a change of the installation: each tab is searched again when its
// object is still there, and closed when it is gone. The check never reads
// the searched object itself, which may already be deleted.
void MainWindow::refreshSearchTabs()
{
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        auto *form = qobject_cast<MySearchForm *>(ui->tabWidget->widget(i));
        if (!form || !form->getNode())
            continue;
        const QNodeData *node = form->getNode();
        const void *object = node->object();
        bool exists = false;
        if (m_oif && object) {
            switch (node->getDataType()) {
            case QNodeData::DataModule:
                exists = m_oif->getModuleList().contains(static_cast<QBaseModule *>(node->object()));
                break;
            case QNodeData::DataZone:
                exists = m_oif->getZoneList().contains(static_cast<QZoneObj *>(node->object()));
                break;
            case QNodeData::DataMemo:
                exists = m_oif->getMemoList().contains(static_cast<QMemoObj *>(node->object()));
                break;
            case QNodeData::DataVariable:
                // Nodes keep variables by their IO address.
                exists = containsIo(m_oif->getVariableList(), object);
                break;
            case QNodeData::DataVarSys:
                exists = containsIo(m_oif->getVarSysList(), object);
                break;
            case QNodeData::DataIo:
                // The module of the node's serial must still hold this IO.
                if (QBaseModule *module = m_oif->getModuleBySerial(node->getModuleSerial())) {
                    for (int k = 0; k < module->getIoCount() && !exists; ++k)
                        exists = module->getIo(k) == object;
                }
                break;
            default:
                exists = treeShows(ui->inputTree, object) || treeShows(ui->outputTree, object);
                break;
            }
        }
        if (!exists) {
            // Later: the change may come from a slot the form itself called.
            ui->tabWidget->removeTab(i);
            form->deleteLater();
            continue;
        }
        form->performSearch(nullptr, true);
        ui->tabWidget->setTabIcon(i, MyTreeWidget::iconOfPath(MyTreeWidget::getQNodeDataIconName(*node, false)));
        const QString text = node->getNodeText(m_settings.getSerialHexa(), m_settings.getLocaleAddress());
        ui->tabWidget->setTabText(i, text);
        ui->tabWidget->setTabToolTip(i, text);
    }
    if (ui->tabWidget->count() == 0)
        ui->tabWidget->hide();
}
