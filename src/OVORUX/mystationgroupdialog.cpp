/*
 * Joins two tree models to two views and sends every removal through two shared methods. The
 * right-click menu and the Delete key both end in removeStationFromGroup or removeStationGroup,
 * which take the node out of the groups model. A group that an output of a module still names is
 * kept and a warning is shown. Nothing reaches the global data before accept, so closing the
 * dialog otherwise drops the edits together with the model.
 */
#include "mystationgroupdialog.h"
#include "ui_mystationgroupdialog.h"

#include <QKeyEvent>
#include <QMenu>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qsoundio.h"
#include "ModuleObj/qbasemodule.h"
#include "myoifmanager.h"
#include "mystationgroupsmodel.h"
#include "mystationgroupsmodeldelegate.h"
#include "mystationmodelnode.h"
#include "mystationstationsmodel.h"
#include "paramformprompts.h"

MyStationGroupDialog::MyStationGroupDialog(MyOifManager *installation, QWidget *parent)
    : QDialog(parent), ui(new Ui::MyStationGroupDialog), m_installation(installation)
{
    ui->setupUi(this);
    m_stations = new MyStationStationsModel(installation, this);
    m_groups = new MyStationGroupsModel(installation, ui->treeViewGroups);
    ui->treeViewStations->setModel(m_stations);
    ui->treeViewGroups->setModel(m_groups);
    // setItemDelegate takes no ownership, so the dialog is the delegate's parent and frees it.
    ui->treeViewGroups->setItemDelegate(new MyStationGroupsModelDelegate(this));
    // The filter sits on this view alone, which is why eventFilter does not test which object it
    // watches.
    ui->treeViewGroups->installEventFilter(this);
    connect(ui->treeViewGroups, &QWidget::customContextMenuRequested, this,
            &MyStationGroupDialog::displayContextMenu);
    connect(ui->btnNewGroup, &QPushButton::clicked, m_groups, &MyStationGroupsModel::addNewStationGroup);
}

MyStationGroupDialog::~MyStationGroupDialog() = default;

void MyStationGroupDialog::accept()
{
    m_groups->saveToGlobalData();
    // the station dialog that may have opened this one ignores its result
    m_installation->setModified(true);
    QDialog::accept();
}

void MyStationGroupDialog::displayContextMenu(const QPoint &position)
{
    // exec() blocks until the menu closes, so the actions run while the menu still exists; the
    // scoped pointer frees it afterwards.
    QScopedPointer<QMenu> menu(contextMenuAt(position));
    if (menu)
        menu->exec(ui->treeViewGroups->viewport()->mapToGlobal(position));
}

QMenu *MyStationGroupDialog::contextMenuAt(const QPoint &position)
{
    const QModelIndex index = ui->treeViewGroups->indexAt(position);
    if (!index.isValid())
        return nullptr;
    MyStationModelNode *node = m_groups->nodeOf(index);
    return MyStationGroupsModel::isGroup(node) ? groupMenu(index, node) : stationMenu(index, node);
}

QMenu *MyStationGroupDialog::stationMenu(const QModelIndex &index, MyStationModelNode *station)
{
    auto *menu = new QMenu;
    MyStationModelNode *group = station->getParent();
    // The positions given to moveChild count the station's own row. In a group of three, the
    // station at row 1 passes 0 for Up and 3 for Down, the slot behind its next sibling. The first
    // station's Up passes -1 and the last one's Down passes 4.
    if (group && group->getChildren().size() > 1) {
        connect(menu->addAction(tr("&Up")), &QAction::triggered, this, [this, group, station] {
            group->moveChild(station->row() - 1, station);
            emit m_groups->layoutChanged();
        });
        connect(menu->addAction(tr("D&own")), &QAction::triggered, this, [this, group, station] {
            group->moveChild(station->row() + 2, station);
            emit m_groups->layoutChanged();
        });
        menu->addSeparator();
    }
    // A persistent index follows row changes and turns invalid when its row is removed, which is
    // what the removal methods test before they act.
    const QPersistentModelIndex kept(index);
    connect(menu->addAction(tr("&Delete")), &QAction::triggered, this,
            [this, kept, station] { removeStationFromGroup(kept, station); });
    return menu;
}

QMenu *MyStationGroupDialog::groupMenu(const QModelIndex &index, MyStationModelNode *group)
{
    // a group that holds stations is emptied first
    if (!group->getChildren().isEmpty())
        return nullptr;
    auto *menu = new QMenu;
    const QPersistentModelIndex kept(index);
    connect(menu->addAction(tr("&Delete")), &QAction::triggered, this,
            [this, kept, group] { removeStationGroup(kept, group); });
    return menu;
}

void MyStationGroupDialog::removeStationFromGroup(const QModelIndex &index, MyStationModelNode *station)
{
    // The index is tested first: if its row is gone, the station pointer is not touched.
    if (!index.isValid() || !station->getParent())
        return;
    m_groups->removeNode(station);
}

void MyStationGroupDialog::removeStationGroup(const QModelIndex &index, MyStationModelNode *group)
{
    if (!index.isValid())
        return;
    if (isStationGroupUsed(group)) {
        ParamFormPrompts::current().warning(
            this, tr("Error"), tr("You can't remove this station group. It is used with an output of a OVORUX module."));
        return;
    }
    m_groups->removeNode(group);
}

bool MyStationGroupDialog::isStationGroupUsed(const MyStationModelNode *group) const
{
    // A group created in this dialog has no id until it is saved, so no output can refer to it.
    if (!group->hasId())
        return false;
    for (const QBaseModule *module : m_installation->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (!io || io->getTypeIo() != QBaseIoDefs::TypeSoundIo)
                continue;
            auto *sound = dynamic_cast<QSoundIo *>(io);
            if (sound && sound->getStationGroup() == group->getId())
                return true;
        }
    }
    return false;
}

bool MyStationGroupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Delete)
        return QDialog::eventFilter(watched, event);
    const QModelIndex current = ui->treeViewGroups->currentIndex();
    // Read before the removal, because the model finds a parent through the node's own link, which
    // the removal may change.
    const QModelIndex parent = current.parent();
    if (current.isValid()) {
        MyStationModelNode *node = m_groups->nodeOf(current);
        if (MyStationGroupsModel::isGroup(node))
            removeStationGroup(current, node);
        else
            removeStationFromGroup(current, node);
        // The selection stays at the same row, or moves to the new last one. Deleting row 2 of 3
        // leaves two rows and selects row 1; a refused removal leaves the row as it was.
        const int rows = m_groups->rowCount(parent);
        int row = current.row();
        if (row >= rows)
            row = rows > 0 ? rows - 1 : 0;
        ui->treeViewGroups->setCurrentIndex(m_groups->index(row, current.column(), parent));
    }
    // The key is consumed even when no entry is current, so the view never handles Delete itself.
    return true;
}
