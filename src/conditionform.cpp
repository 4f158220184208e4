#include "conditionform.h"
#include "ui_conditionform.h"

#include <QApplication>
#include <QDebug>
#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTabBar>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "ModuleObj/qbasemodule.h"
#include "Widgets/mylistwidget.h"
#include "globalclass/qnodedata.h"
#include "linkformprompts.h"
#include "myconditionitemdata.h"
#include "myoifmanager.h"
#include "mytreewidget.h"

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

QNodeData *nodeOf(const QListWidgetItem *item)
{
    return item ? static_cast<QNodeData *>(item->data(kNodeRole).value<void *>()) : nullptr;
}

} // namespace

condition_form::condition_form(QWidget *parent, MyOifManager *installation, LinkFormPrompts *prompts)
    : QDialog(parent)
    , ui(new Ui::condition_form)
    , m_oifManager(installation)
    , m_prompts(prompts ? prompts : MessageBoxLinkFormPrompts::instance())
{
    ui->setupUi(this);
    if (!m_oifManager) {
        qWarning() << "No Oif provided, abort opening";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    fillLists();
    ui->tableCondition->setAcceptDrops(true);
    ui->tableCondition->setHorizontalHeaderLabels({tr("Item"), tr("Condition"), tr("Setting")});
    ui->tableCondition->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableCondition->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui->tableCondition->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->tableCondition->horizontalHeader()->setStretchLastSection(true);
    QPalette palette = ui->tableCondition->palette();
    const QPalette app = QApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, app.color(group, QPalette::ToolTipBase));
        palette.setColor(group, QPalette::HighlightedText, app.color(group, QPalette::ToolTipText));
    }
    ui->tableCondition->setPalette(palette);

    connect(ui->tableCondition, &myTableWidget::dragDropSignal, this, &condition_form::tableWidgetDrop);
    connect(ui->tableCondition, &myTableWidget::dragMoveSignal, this, &condition_form::tableConditionMove);
    connect(ui->tableCondition, &myTableWidget::keyPressSignal, this, &condition_form::tableConditionKeyPressed);
    for (QListWidget *list : objectLists()) {
        auto *objects = static_cast<MyListWidget *>(list);
        connect(objects, &MyListWidget::keyPressSignal, this, &condition_form::cb_listWidget_keyPressSignal);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QListWidget::customContextMenuRequested, this,
                &condition_form::cb_listWidget_customContextMenuRequested);
        connect(list, &QListWidget::itemDoubleClicked, this, &condition_form::cb_listWidget_itemDoubleClicked);
    }
    rebuildTabs();
}

condition_form::~condition_form()
{
    delete ui;
}

QList<QListWidget *> condition_form::objectLists() const
{
    return {ui->listTorWidget,      ui->listDimWidget,     ui->listInputWidget,    ui->listTempSensorWidget,
            ui->listSensorWidget,   ui->listVariableWidget, ui->listMemoWidget,    ui->listAmbianceWidget,
            ui->listVarSysWidget,   ui->listLedWidget,     ui->listMisc};
}

void condition_form::addItem(QListWidget *list, QNodeData *node)
{
    m_nodes.emplace_back(node);
    auto *item = new QListWidgetItem(QIcon(MyTreeWidget::getQNodeDataIconName(*node, false)),
                                     node->getNodeText(false, false));
    item->setData(kNodeRole, QVariant::fromValue(static_cast<void *>(node)));
    list->addItem(item);
}

void condition_form::fillLists()
{
    for (QBaseModule *module : m_oifManager->getModuleList()) {
        if (!module)
            continue;
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (!io || !io->isConditionAllowed())
                continue;
            const int type = int(io->getTypeIo());
            QListWidget *list = nullptr;
            switch (type) {
            case 20:
                if (auto *hoviz = dynamic_cast<QHovizOutIo *>(io); !hoviz || hoviz->getHovizOutType() != 1)
                    break;
                Q_FALLTHROUGH();
            case 1:
            case 10:
            case 15:
                list = MyTreeWidget::getIoFamily(io->getTypeIo()) == 16 ? ui->listLedWidget : ui->listTorWidget;
                break;
            case 2:
                list = ui->listInputWidget;
                break;
            case 3:
            case 23:
            case 25:
            case 29:
            case 42:
            case 46:
                list = ui->listDimWidget;
                break;
            case 8:
                list = ui->listTempSensorWidget;
                break;
            case 12:
            case 13:
                list = ui->listMisc;
                break;
            case 21:
            case 36:
            case 37:
            case 38:
            case 39:
            case 41:
            case 56:
            case 57:
                list = ui->listSensorWidget;
                break;
            default:
                break;
            }
            if (list)
                addItem(list, new QNodeData(io));
        }
    }
    for (QVarObj *variable : m_oifManager->getVariableList())
        if (variable)
            addItem(ui->listVariableWidget, new QNodeData(variable));
    for (QMemoObj *memo : m_oifManager->getMemoList())
        if (memo && memo->getMemoType() != QMemoObj::EnumMemoType(1) && memo->getMemoType() != QMemoObj::MemoFollower)
            addItem(ui->listMemoWidget, new QNodeData(memo));
    for (QAmbScene *scene : m_oifManager->getAllAmbScenes())
        if (scene)
            addItem(ui->listAmbianceWidget, new QNodeData(scene));
    for (QVarSysObj *variable : m_oifManager->getVarSysList())
        if (variable)
            addItem(ui->listVarSysWidget, new QNodeData(variable));
    for (QListWidget *list : {ui->listTempSensorWidget, ui->listSensorWidget, ui->listVariableWidget,
                              ui->listMemoWidget, ui->listAmbianceWidget, ui->listVarSysWidget, ui->listMisc})
        list->sortItems(Qt::AscendingOrder);
}

void condition_form::rebuildTabs()
{
    struct TabRow {
        QWidget *page;
        QListWidget *list;
        int titleKind;
    };
    const QList<TabRow> rows{{ui->tabOut, ui->listTorWidget, 23},          {ui->tabDimmer, ui->listDimWidget, 42},
                             {ui->tabInputs, ui->listInputWidget, 22},     {ui->tabTempSensor, ui->listTempSensorWidget, 28},
                             {ui->tabSensor, ui->listSensorWidget, 33},    {ui->tabVariable, ui->listVariableWidget, 25},
                             {ui->tabClock, nullptr, 26},                  {ui->TabMemo, ui->listMemoWidget, 24},
                             {ui->tabAmbiance, ui->listAmbianceWidget, 27}, {ui->tabVarSys, ui->listVarSysWidget, 38},
                             {ui->tabLed, ui->listLedWidget, 32},          {ui->tabMisc, ui->listMisc, -1}};
    ui->tabCondition->clear();
    ui->tabCondition->setUsesScrollButtons(true);
    ui->tabCondition->setElideMode(Qt::ElideNone);
    for (const TabRow &row : rows) {
        if (row.list && row.list->count() == 0)
            continue;
        const QString title = row.titleKind < 0 ? tr("Misc") : MyTreeWidget::getTitleName(row.titleKind);
        const QIcon icon(MyTreeWidget::getTitleIconName(row.titleKind < 0 ? 23 : row.titleKind));
        ui->tabCondition->addTab(row.page, icon, title);
    }
}

QListWidget *condition_form::listForTitle(int titleKind) const
{
    for (int i = 0; i < ui->tabCondition->count(); ++i)
        if (ui->tabCondition->tabText(i) == MyTreeWidget::getTitleName(titleKind))
            return ui->tabCondition->widget(i)->findChild<QListWidget *>();
    return nullptr;
}

// ------------------------------------------------------------ rows

void condition_form::setConditions(const QList<MyCondition> &conditions)
{
    QStringList left;
    for (const MyCondition &condition : conditions) {
        auto *item = new MyConditionItemData(this, &condition, ui->tableCondition->rowCount());
        if (!item->isValid()) {
            delete item;
            m_dropped << condition;
            const QString text = condition.getObjectText(false, false, false);
            left << (text.isEmpty() ? tr("a condition on a deleted object") : text);
            continue;
        }
        m_conditionItems << item;
        addRow(item);
    }
    // A condition the editor cannot show would vanish from the link on OK;
    // say so once, while Cancel still keeps it.
    if (!left.isEmpty())
        m_prompts->information(this, tr("Warning"),
                               tr("These conditions cannot be shown and will be left out when you press OK:\n%1")
                                   .arg(left.join(QLatin1Char('\n'))));
}

void condition_form::addRow(MyConditionItemData *item)
{
    QTableWidget *table = ui->tableCondition;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setVerticalHeaderItem(row, new QTableWidgetItem(item->getObjectText()));
    connect(item, &MyConditionItemData::geometryChanged, this, &condition_form::refreshCell);
    item->getObjectWidget()->adjustSize();
    item->getSettingsWidget()->adjustSize();
    QWidget *cells[3] = {item->getObjectWidget(), item, item->getSettingsWidget()};
    for (int column = 0; column < 3; ++column) {
        auto *cell = new QTableWidgetItem;
        if (column > 0)
            cell->setFlags(cell->flags() & ~Qt::ItemIsSelectable);
        table->setItem(row, column, cell);
        table->setCellWidget(row, column, cells[column]);
    }
    table->resizeRowToContents(row);
    // the row's inputs edit the conditions from now on
    for (QWidget *widget : cells)
        m_touched.watch(widget);
}

void condition_form::removeRow(int row)
{
    if (row < 0 || row >= m_conditionItems.size())
        return;
    m_conditionItems.removeAt(row);
    ui->tableCondition->removeRow(row);
    m_touched.touch();
}

int condition_form::getConditionCount() const
{
    return ui->tableCondition->rowCount();
}

MyCondition *condition_form::getConditionAt(int row)
{
    if (row < 0 || row >= m_conditionItems.size() || !m_conditionItems.at(row))
        return nullptr;
    return m_conditionItems.at(row)->getConditionItem();
}

void condition_form::addConditionFromQNodeData(QNodeData *node)
{
    if (!node)
        return;
    const int row = ui->tableCondition->rowCount();
    MyConditionItemData *item = nullptr;
    QBaseIo *io = nullptr;
    QMemoObj *memo = nullptr;
    QVarObj *variable = nullptr;
    QAmbScene *scene = nullptr;
    QVarSysObj *varSys = nullptr;
    switch (node->getNodeType()) {
    case 19:
        if (node->getData(&io) && io)
            item = new MyConditionItemData(this, io, row);
        else
            qDebug() << "Base Io not found";
        break;
    case 5:
    case 6:
        if (node->getData(&memo) && memo)
            item = new MyConditionItemData(this, memo, row);
        else
            qDebug() << "Base Io not found";
        break;
    case 15:
        if (node->getData(&variable) && variable)
            item = new MyConditionItemData(this, variable, row);
        else
            qDebug() << "Base Io not found";
        break;
    case 13:
        if (node->getData(&scene) && scene)
            item = new MyConditionItemData(this, scene, row);
        else
            qDebug() << "Base Io not found";
        break;
    case 31:
        if (node->getData(&varSys) && varSys)
            item = new MyConditionItemData(this, varSys, row);
        else
            qDebug() << "Variable system not found";
        break;
    default:
        qDebug() << "no baseIo item";
        break;
    }
    if (!item)
        return;
    m_conditionItems << item;
    addRow(item);
    m_touched.touch();
    ui->tableCondition->scrollToBottom();
}

void condition_form::on_pushButton_clicked()
{
    auto *item = new MyConditionItemData(this, quint8(MyCondition::RecordClock), ui->tableCondition->rowCount());
    m_conditionItems << item;
    addRow(item);
    m_touched.touch();
}

void condition_form::refreshCell(int row, int height)
{
    ui->tableCondition->setRowHeight(row, height);
    ui->tableCondition->resizeRowToContents(row);
}

// ------------------------------------------------------------ OK, Cancel

void condition_form::checkBetweenCondition()
{
    for (MyConditionItemData *item : qAsConst(m_conditionItems)) {
        if (!item) {
            qWarning() << "No item found in list at this index";
            continue;
        }
        const int action = item->getCurrentAction();
        if (action == MyCondition::CondSetpointBetween || action == MyCondition::CondTempBetween
            || action == MyCondition::CondValueBetween)
            item->orderBetweenValues();
    }
}

void condition_form::on_buttonBox_accepted()
{
    for (MyConditionItemData *item : qAsConst(m_conditionItems))
        if (item)
            item->keepUnsetTimes(!m_touched.touched());
    checkBetweenCondition();
    accept();
}

void condition_form::on_buttonBox_rejected()
{
    reject();
}

// ------------------------------------------------------------ lists and table

void condition_form::cb_listWidget_itemDoubleClicked(QListWidgetItem *item)
{
    addConditionFromQNodeData(nodeOf(item));
}

void condition_form::cb_listWidget_keyPressSignal(QKeyEvent *event, QListWidgetItem *item)
{
    if (event->key() == Qt::Key_Insert) {
        if (item && item->isSelected())
            addConditionFromQNodeData(nodeOf(item));
        event->accept();
        return;
    }
    // The arrows and the other keys still move through the list.
    if (auto *list = qobject_cast<MyListWidget *>(sender()))
        list->keyPressAsList(event);
}

void condition_form::tableWidgetDrop(QDropEvent *event, QListWidgetItem *item)
{
    Q_UNUSED(event)
    if (item)
        addConditionFromQNodeData(nodeOf(item));
}

void condition_form::tableConditionMove(QDragMoveEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasFormat(QString::fromLatin1(MyListWidget::kMimeType))) {
        event->accept();
        return;
    }
    qDebug() << " not a drop from a tablewidget";
    event->ignore();
}

void condition_form::tableConditionKeyPressed(QKeyEvent *event, int row)
{
    event->ignore();
    if (event->key() != Qt::Key_Delete)
        return;
    removeRow(row);
    event->accept();
}

void condition_form::cb_listWidget_customContextMenuRequested(const QPoint &pos)
{
    auto *list = qobject_cast<QListWidget *>(sender());
    if (!list)
        return;
    QMenu menu;
    QAction *add = menu.addAction(QIcon::fromTheme(QStringLiteral("list-add"), QIcon(QStringLiteral(":/PrgIcons/AddIco"))), tr("Add"), this,
                                  &condition_form::popupAddCondition);
    add->setIconVisibleInMenu(true);
    QListWidgetItem *item = list->itemAt(pos);
    add->setData(QVariant::fromValue(static_cast<void *>(nodeOf(item))));
    add->setEnabled(item != nullptr);
    menu.exec(list->viewport()->mapToGlobal(pos));
}

void condition_form::popupAddCondition()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        addConditionFromQNodeData(static_cast<QNodeData *>(action->data().value<void *>()));
}

void condition_form::on_tableCondition_customContextMenuRequested(const QPoint &pos)
{
    QMenu menu;
    QAction *remove = menu.addAction(QIcon(QStringLiteral(":/Icons/NoXRed")), tr("Delete"), this,
                                     &condition_form::popupDeleteNode);
    remove->setData(ui->tableCondition->currentRow());
    remove->setEnabled(ui->tableCondition->itemAt(pos) != nullptr);
    menu.exec(ui->tableCondition->viewport()->mapToGlobal(pos));
}

void condition_form::popupDeleteNode()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        if (action->data().toInt() < ui->tableCondition->rowCount())
            removeRow(action->data().toInt());
}

void condition_form::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F6 && event->modifiers() == Qt::NoModifier) {
        QTabBar *bar = ui->tabCondition->tabBar();
        QWidget *page = ui->tabCondition->currentWidget();
        QWidget *next = page ? page->nextInFocusChain() : nullptr;
        if (bar->hasFocus() && next)
            next->setFocus();
        else
            bar->setFocus();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
