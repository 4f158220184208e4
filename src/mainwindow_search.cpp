// Search results of the main window: each search shows in a tab below the
// room tree, and clicking a result selects its item in the input or output
// tree.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

#include "globalclass/qnodedata.h"
#include "mytreewidget.h"

namespace {

// Node types that the input tree shows, and those of the output tree.
constexpr int kInputSideNodes[] = {3, 11, 17, 18, 26, 28};
constexpr int kOutputSideNodes[] = {4, 5, 6, 13, 14, 15, 22, 31, 33};

template <std::size_t N> bool isOneOf(int nodeType, const int (&types)[N])
{
    return std::find(std::begin(types), std::end(types), nodeType) != std::end(types);
}

// The first item showing `object`, depth first with the children of an item
// before the item itself, top-level items in order.
QTreeWidgetItem *findObjectItem(QTreeWidgetItem *item, qintptr object)
{
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem *found = findObjectItem(item->child(i), object))
            return found;
    return qintptr(MainWindow::objectOfItem(item)) == object ? item : nullptr;
}

QTreeWidgetItem *findObjectItem(QTreeWidget *tree, qintptr object)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *found = findObjectItem(tree->topLevelItem(i), object))
            return found;
    return nullptr;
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
    QTreeWidgetItem *found = findObjectItem(tree, qintptr(object));
    if (!found && ui->roomTree->topLevelItemCount() > 0) {
        // The room filter may hide it: the whole house shows every room.
        ui->roomTree->setCurrentItem(ui->roomTree->topLevelItem(0));
        found = findObjectItem(tree, qintptr(object));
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
