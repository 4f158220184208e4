/*
 * Keeps one page and one numbered list item per IO, both found through the IO's pointer in
 * m_widgets and m_items. Selecting a row moves that IO's page into the scroll area, while the
 * other pages stay hidden children of this widget. Adding only emits a request, and whoever
 * answers it calls createWidgetAndAddIoToList(). Edits stay in the pages until accept() writes
 * them to the IOs.
 */
#include "mygeniolistwidget.h"
#include "ui_mygeniolistwidget.h"

#include <QDebug>

#include "IoObj/mybasemodbusio.h"
#include "IoObj/qbaseio.h"
#include "IoObj/myanaloginmodbusio.h"
#include "IoObj/myfanmodbusio.h"
#include "IoObj/mypercentinmodbusio.h"
#include "IoObj/myswingmodbusio.h"
#include "IoObj/mytempmodbusio.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "myanaloginioextrawidget.h"
#include "mybaseioextrawidget.h"
#include "myfanioextrawidget.h"
#include "mypercentinioextrawidget.h"
#include "mytempmodbushvacioextrawidget.h"
#include "myvanesioextrawidget.h"
#include "mygenmodbusiowidget.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "paramformprompts.h"

namespace {

// How the IO reaches its device: 2 for every Modbus IO class.
int ioInterfaceOf(const QBaseIo *io)
{
    // Other classes, and a null pointer, give 0, which createWidgetAndAddIoToList() refuses.
    return dynamic_cast<const MyBaseModbusIo *>(io) ? 2 : 0;
}

// The item carries its IO as a pointer value: the model declares no meta
// type for IO pointers.
QBaseIo *ioOfItem(const QListWidgetItem *item)
{
    return item ? reinterpret_cast<QBaseIo *>(item->data(Qt::UserRole).value<qintptr>()) : nullptr;
}

// The empty icon matters too: setting it removes a warning shown earlier.
QIcon issueIcon(bool hasIssue)
{
    return hasIssue ? QIcon::fromTheme(QStringLiteral("dialog-warning"), QIcon(QStringLiteral(":/Icons/Warning"))) : QIcon();
}

} // namespace

MyGenIoListWidget::MyGenIoListWidget(QWidget *parent, MyOifManager *oif, const QBaseIoDefs::TypeIo &ioType,
                                     const QList<QBaseIo *> &ios, QBaseIo *highlighted, bool dynamicIos)
    : QWidget(parent), ui(new Ui::MyGenIoListWidget), m_oif(oif), m_ioType(ioType), m_initialIos(ios),
      m_dynamicIos(dynamicIos)
{
    ui->setupUi(this);
    // the form's empty page of the scroll area makes way for the IOs' pages
    delete ui->scrollArea->takeWidget();
    // The row signal is connected only after this loop, so selecting the highlighted IO here does
    // not yet show its page.
    for (QBaseIo *io : qAsConst(m_initialIos)) {
        QListWidgetItem *item = createWidgetAndAddIoToList(io);
        if (item && io == highlighted) {
            item->setBackground(QBrush(Qt::red, Qt::SolidPattern));
            ui->listWidget->setCurrentItem(item);
        }
    }
    connect(ui->listWidget, &QListWidget::currentRowChanged, this, &MyGenIoListWidget::cb_listWidget_currentRowChanged);
    // With no row selected, setCurrentRow(0) triggers the slot by itself. A row selected in the
    // loop will not signal again, so the slot is called directly. With an empty list the row stays
    // at -1 and no page is shown.
    if (ui->listWidget->currentRow() < 0)
        ui->listWidget->setCurrentRow(0);
    else
        cb_listWidget_currentRowChanged(ui->listWidget->currentRow());
    // A single IO in a fixed list leaves nothing to choose, so only its page remains visible.
    if (ui->listWidget->count() == 1 && !m_dynamicIos)
        ui->widIoList->hide();
    ui->pbAdd->setVisible(m_dynamicIos);
    ui->pbDel->setVisible(m_dynamicIos);
    connect(ui->pbAdd, &QPushButton::clicked, this, &MyGenIoListWidget::cb_pbAdd_clicked);
    connect(ui->pbDel, &QPushButton::clicked, this, &MyGenIoListWidget::cb_pbDel_clicked);
}

MyGenIoListWidget::~MyGenIoListWidget()
{
    // each page goes here and now: a deferred delete would never run once
    // the last event loop has ended
    ui->scrollArea->takeWidget();
    // The connection is cut before the delete so that a page being destroyed cannot call back into
    // this half-destroyed list. erase() returns the next entry, which keeps the iterator valid.
    for (auto it = m_widgets.begin(); it != m_widgets.end(); it = m_widgets.erase(it)) {
        disconnect(it.value(), nullptr, this, nullptr);
        delete it.value();
    }
    // Only the pointers are dropped here; the deleted initial IOs themselves are left to the
    // dialog.
    m_deletedIos.clear();
    // IOs created here and never handed to the device go with the list
    QBaseIo::discardAll(m_newIos);
    m_newIos.clear();
    delete ui;
}

// Both the type value and the class must match. For example, a MyTempModbusIo whose parent is not
// of type TypeModbusHvac gets null, and its page then has no extra section.
QWidget *MyGenIoListWidget::createExtraWidget(QWidget *parent, QBaseIo *io)
{
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeTempIo:
        // the set-point ranges are an air conditioner's only
        return dynamic_cast<MyTempModbusIo *>(io) && io->getTypeModuleOfParent() == QBaseModuleDefs::TypeModbusHvac
                   ? new MyTempModbusHvacIoExtraWidget(parent, io)
                   : nullptr;
    case QBaseIoDefs::TypeFanIo:
        return dynamic_cast<MyFanModbusIo *>(io) ? new MyFanIoExtraWidget(parent, io) : nullptr;
    case QBaseIoDefs::TypeSwingIo:
        return dynamic_cast<MySwingModbusIo *>(io) ? new MyVanesIoExtraWidget(parent, io) : nullptr;
    case QBaseIoDefs::TypePercentInputIo:
        return dynamic_cast<MyPercentInModbusIo *>(io) ? new MyPercentInIoExtraWidget(parent, io) : nullptr;
    case QBaseIoDefs::TypeAnalogInputIo:
        return dynamic_cast<MyAnalogInModbusIo *>(io) ? new MyAnalogInIoExtraWidget(parent, io) : nullptr;
    default:
        return nullptr;
    }
}

// Returns null when no page was made. The IO is not recorded in m_newIos here: the caller appends
// a newly created one through getNewIoList(), otherwise accept() does not save it.
QListWidgetItem *MyGenIoListWidget::createWidgetAndAddIoToList(QBaseIo *io)
{
    if (!io)
        return nullptr;
    if (ioInterfaceOf(io) != 2) {
        ParamFormPrompts::current().critical(
            this, tr("Error"),
            tr("This type of IO is not handled ! Please, contact the support.")
                + QStringLiteral(" (%1 - %2 - %3)").arg(int(io->getTypeIo())).arg(ioInterfaceOf(io)).arg(io->getName()));
        qWarning() << "IO" << io->getName() << "of type" << int(io->getTypeIo()) << "is not handled";
        return nullptr;
    }
    auto *extra = qobject_cast<MyBaseIoExtraWidget *>(createExtraWidget(this, io));
    auto *widget = new MyGenModbusIoWidget(this, io, extra);
    m_widgets.insert(io, widget);
    // The page is a child of this widget but in no layout, so without this it would appear on top
    // of the list when the parent is shown.
    widget->hide();
    connect(widget, &MyBaseIoWidget::ioHasIssues, this, &MyGenIoListWidget::cb_ioWidget_ioHasIssues);
    // The number is only a label, starting at 1 for an empty list; lookups use the pointer stored
    // under Qt::UserRole.
    auto *item = new QListWidgetItem(QString::number(ui->listWidget->count() + 1));
    item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<qintptr>(io)));
    // Signals sent while the page was being built had no receiver here, so the first icon is read
    // from the page directly.
    item->setIcon(issueIcon(widget->hasIssues()));
    ui->listWidget->addItem(item);
    m_items.insert(io, item);
    return item;
}

void MyGenIoListWidget::cb_listWidget_currentRowChanged(int row)
{
    // QScrollArea::setWidget() deletes the widget it replaces. Taking the shown page out first
    // keeps the pointer in m_widgets valid for the next time its row is selected.
    if (ui->scrollArea->widget()) {
        // the scroll area lets go of it without a parent: it stays ours
        QWidget *shown = ui->scrollArea->takeWidget();
        shown->hide();
        shown->setParent(this);
    }
    if (row < 0)
        return;
    QBaseIo *io = ioOfItem(ui->listWidget->item(row));
    if (QWidget *widget = m_widgets.value(io)) {
        ui->scrollArea->setWidget(widget);
        widget->show();
    }
    // Deletion is offered only if the manager does not report the IO as used and MyOifChanges
    // lists no use of it. Without a manager nothing is checked and the button stays enabled.
    ui->pbDel->setEnabled(!(m_oif && (m_oif->isIoUsed(io) || !MyOifChanges(*m_oif).usesOf(io).isEmpty())));
}

void MyGenIoListWidget::cb_ioWidget_ioHasIssues(bool hasIssue)
{
    // The signal carries only the flag, so the IO is found by comparing each page with the sender.
    // An initial IO deleted in the dialog keeps its page but has no item any more, hence the test
    // on m_items.
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
        if (it.value() != sender())
            continue;
        if (QListWidgetItem *item = m_items.value(it.key()))
            item->setData(Qt::DecorationRole, issueIcon(hasIssue));
        return;
    }
}

void MyGenIoListWidget::cb_pbAdd_clicked(bool)
{
    emit requestCreateIoInvoke(m_ioType);
}

void MyGenIoListWidget::cb_pbDel_clicked(bool)
{
    QListWidgetItem *item = ui->listWidget->currentItem();
    if (!item)
        return;
    if (ParamFormPrompts::current().ask(this, tr("Confirmation"),
                                        tr("Do you really want to remove this IO ? Current modifications will be lost !"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    QBaseIo *io = ioOfItem(item);
    // Forgotten before the item is deleted below, so a later issue signal cannot reach a dead
    // item.
    m_items.remove(io);
    // A hit means the IO was created in this dialog and can be discarded at once. An initial IO is
    // only noted in m_deletedIos, and its page lives on until the destructor.
    if (m_newIos.removeAll(io) > 0) {
        // its widget goes too, so nothing reaches the deleted IO afterwards
        if (QWidget *widget = m_widgets.take(io)) {
            if (ui->scrollArea->widget() == widget)
                ui->scrollArea->takeWidget();
            disconnect(widget, nullptr, this, nullptr);
            widget->deleteLater();
        }
        QBaseIo::discard(io);
    } else {
        m_deletedIos.append(io);
    }
    // takeItem() passes ownership to the caller, hence the delete. If the current row changes with
    // it, the row slot shows the page of the newly selected IO.
    delete ui->listWidget->takeItem(ui->listWidget->row(item));
}

void MyGenIoListWidget::saveWidgetOf(QBaseIo *io) const
{
    if (auto *widget = qobject_cast<MyBaseIoWidget *>(m_widgets.value(io)))
        widget->saveDataToIo(io);
    else
        qCritical() << "Widget associated to" << io->getName() << "is not a MyBaseIoWidget";
}

// With initial IOs A and B, B deleted and C added, C and then A are saved and B is skipped.
// Neither list is emptied here: new IOs still in m_newIos when this widget is destroyed are
// discarded, so the dialog has to take them out before that.
void MyGenIoListWidget::accept()
{
    for (QBaseIo *io : qAsConst(m_newIos))
        saveWidgetOf(io);
    for (QBaseIo *io : qAsConst(m_initialIos))
        if (!m_deletedIos.contains(io))
            saveWidgetOf(io);
}
