/*
 * Runs the dialog that lists analog functions, shows the selected one as a chart and a table, and
 * writes edits back. Selecting a row loads the function's points into the chart view, and the
 * table is refilled from the view's series. Edits stay in the view until Save copies them into the
 * function, while Delete acts at once. m_rows runs parallel to the list widget, so a row number
 * serves as index into both. The on_... slots are connected by name in setupUi, so renaming a
 * widget or a slot breaks the link.
 */
#include "myanalogfunction.h"

#include <QDebug>
#include <QMenu>
#include <QtCharts/QLineSeries>

#include "IoObj/qbaseio.h"
#include "LinkObj/qlinkanalogio.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/myfunctionclass.h"
#include "myanalogfunctionview.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "ui_myanalogfunction.h"

namespace {
// The command of a 0-10 V input's link that follows an analog function.
constexpr int kAnalogFunctionCommand = 63;
} // namespace

MyAnalogFunction::MyAnalogFunction(QWidget *parent, MyOifManager *installation, MyFunctionClass *selected)
    : QDialog(parent), ui(new Ui::MyAnalogFunction), m_oif(installation)
{
    ui->setupUi(this);
    fillList();
    connect(ui->graphicsViewFunction, &MyAnalogFunctionView::chartChanged, this,
            &MyAnalogFunction::cb_ChartPressEvent);
    // A null function or one that is not listed gives -1, and then no row is selected here.
    const int row = selected ? m_rows.indexOf(selected) : -1;
    if (row >= 0)
        ui->listWidgetFunction->setCurrentRow(row);
    ui->pushButtonDelete->setEnabled(false);
    ui->pushButtonSave->setEnabled(false);
    ui->PushButtonNew->setEnabled(true);
    ui->tableWidgetFunction->setHorizontalHeaderLabels(
        {tr("coordinate") + QLatin1String("\n(x)"), tr("coordinate") + QLatin1String("\n(y)")});
    ui->tableWidgetFunction->resizeColumnsToContents();
}

MyAnalogFunction::~MyAnalogFunction()
{
    delete ui;
}

// Appends to the list widget and m_rows without clearing them, so a caller that refills must empty
// both first.
void MyAnalogFunction::fillList()
{
    MyGlobalData *global = m_oif->getGlobalData();
    const int count = global->getNumberOfItem(MyGlobalData::TableFunction);
    for (int i = 0; i < count; ++i) {
        MyFunctionClass *function = global->getFunctionByIndex(i);
        if (!function)
            continue;
        // Null entries are left out of both lists, which keeps them in step: if the function at
        // index 1 of three is null, row 1 stands for index 2.
        m_rows.append(function);
        ui->listWidgetFunction->addItem(function->getName());
    }
}

void MyAnalogFunction::on_listWidgetFunction_currentRowChanged(int row)
{
    // The list reports -1 when it has no current item, for instance once it is emptied. The series
    // is cleared before the table is refilled, because the table is read from it.
    if (row == -1) {
        ui->pushButtonDelete->setEnabled(false);
        ui->pushButtonSave->setEnabled(false);
        ui->graphicsViewFunction->clearSeries();
        fillTableWidget();
        m_current = nullptr;
        return;
    }
    if (row < 0 || row >= m_rows.size()) {
        qDebug() << "function not found";
        return;
    }
    m_current = m_rows.at(row);
    ui->lineEditFunctionName->setText(m_current->getName());
    ui->groupBox->setTitle(m_current->getName());
    QtCharts::QLineSeries points;
    const quint8 *values = m_current->getSelectedValues();
    // The index is x and the stored value is y. Unset entries are skipped, so a function with
    // points at 0 and 10 gives a series of two points.
    for (int x = 0; x < MyFunctionClass::kPointCount; ++x)
        if (values[x] != MyFunctionClass::kNoPoint)
            points.append(x, values[x]);
    ui->graphicsViewFunction->setSeries(points);
    // Selecting a row ends a pending New; without this the next Save would add another function
    // instead of updating this one.
    m_newPending = false;
    fillTableWidget();
    // A function that a link follows must stay, so Delete is enabled only when the search finds no
    // use.
    ui->pushButtonDelete->setEnabled(!functionIsUsed(m_current->getId()));
}

// Prepares a name and a starting point at (0, 0), but adds nothing to the installation until Save.
// m_current may still point to the function selected before, which is why Save tests m_newPending
// first. The suggested number is the count plus one: with three functions it is "Function #4".
void MyAnalogFunction::on_PushButtonNew_clicked()
{
    m_newPending = true;
    ui->lineEditFunctionName->setText(
        tr("Function #%1").arg(m_oif->getGlobalData()->getNumberOfItem(MyGlobalData::TableFunction) + 1));
    QtCharts::QLineSeries start;
    start.append(0, 0);
    ui->graphicsViewFunction->setSeries(start);
}

// Needs a non-null m_current and a series in the view; Save checks both before it calls this.
void MyAnalogFunction::writeCurrentFunction()
{
    m_current->setName(ui->lineEditFunctionName->text());
    // Old points go first, or those deleted on the chart would survive the save.
    m_current->clearSelectedValues();
    // Both coordinates lose their fraction: a point at (12.7, 40.9) is stored as value 40 at index
    // 12.
    for (const QPointF &point : ui->graphicsViewFunction->getSeries()->pointsVector())
        m_current->fillSelectedValueatIndex(quint8(int(point.y())), qint8(int(point.x())));
    m_current->computeValues();
    ui->groupBox->setTitle(m_current->getName());
    ui->pushButtonSave->setEnabled(false);
    m_oif->setModified(true);
}

void MyAnalogFunction::on_pushButtonSave_clicked()
{
    if (!ui->graphicsViewFunction->getSeries()) {
        qDebug() << "No series";
        return;
    }
    if (m_newPending) {
        MyGlobalData *global = m_oif->getGlobalData();
        MyFunctionClass blank;
        blank.setName(QString());
        blank.setFunctionType(MyFunctionClass::FunctionLine);
        // Edits must reach the function held by the installation, so it is looked up by its new
        // id; blank is a local that ends with this block.
        m_current = global->getFunctionPtrById(global->addFunction(blank));
        if (!m_current) {
            qWarning() << "Unable to add an analog function";
            return;
        }
        writeCurrentFunction();
        ui->listWidgetFunction->addItem(m_current->getName());
        // Must precede setCurrentRow, whose slot looks the row up in m_rows. Otherwise the slot
        // would return early and leave m_newPending set.
        m_rows.append(m_current);
        ui->listWidgetFunction->setCurrentRow(ui->listWidgetFunction->count() - 1);
        return;
    }
    if (!m_current)
        return;
    writeCurrentFunction();
    // The row shows the name the function now has.
    const int row = m_rows.indexOf(m_current);
    if (QListWidgetItem *item = ui->listWidgetFunction->item(row))
        item->setText(m_current->getName());
}

void MyAnalogFunction::on_pushButtonDelete_clicked()
{
    if (!m_current) {
        qDebug() << "no function selected";
        return;
    }
    m_oif->getGlobalData()->removeFunction(m_current->getId());
    m_oif->setModified(true);
    // The removed function must not be reached through old pointers, so m_current and m_rows are
    // emptied before the widget is cleared, which can run the row slot. The list is then built
    // anew from the installation.
    m_current = nullptr;
    m_rows.clear();
    ui->listWidgetFunction->clear();
    fillList();
}

// Searches the links of the 0-10 V inputs in all modules and stops at the first match. A link
// counts only if it is of the analog input class, carries the analog function command and names
// this id.
bool MyAnalogFunction::functionIsUsed(int id) const
{
    for (QBaseModule *module : m_oif->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (!io || io->getTypeIo() != QBaseIoDefs::TypeIn10VIo)
                continue;
            for (int l = 0; l < io->getNumberOfLink(); ++l) {
                QBaseLink *link = io->getLink(l);
                if (!link || link->getLinkType() != QBaseLink::LinkClassAnalogInput
                    || int(link->getAction()) != kAnalogFunctionCommand)
                    continue;
                // The cast is not checked at run time; it relies on the link class tested above.
                const auto *analog = static_cast<const QLinkAnalogIo *>(link);
                if (analog->getFunctionId() == id) {
                    qDebug() << "function is used";
                    return true;
                }
            }
        }
    }
    return false;
}

void MyAnalogFunction::fillTableWidget()
{
    QTableWidget *table = ui->tableWidgetFunction;
    // Dropping the old rows first leaves the table empty when there is no series.
    table->setRowCount(0);
    const QtCharts::QLineSeries *series = ui->graphicsViewFunction->getSeries();
    if (!series) {
        qDebug() << "mySeries = Null";
        return;
    }
    const QVector<QPointF> points = series->pointsVector();
    table->setRowCount(points.size());
    for (int row = 0; row < points.size(); ++row) {
        // Shows up to six significant digits, so the table can show fractions that Save cuts off.
        // The table takes ownership of the items.
        table->setItem(row, 0, new QTableWidgetItem(QString::number(points.at(row).x(), 'g', 6)));
        table->setItem(row, 1, new QTableWidgetItem(QString::number(points.at(row).y(), 'g', 6)));
    }
    table->resizeColumnsToContents();
    table->show();
}

void MyAnalogFunction::cb_ChartPressEvent()
{
    ui->pushButtonSave->setEnabled(true);
    fillTableWidget();
}

void MyAnalogFunction::on_graphicsViewFunction_customContextMenuRequested(const QPoint &pos)
{
    QMenu menu(this);
    // The action deletes the point selected in the view; the click position only places the menu.
    QAction *remove = menu.addAction(QIcon::fromTheme(QStringLiteral("edit-delete"), QIcon(QStringLiteral(":/Icons/Delete"))), tr("Delete section"));
    connect(remove, &QAction::triggered, this, &MyAnalogFunction::cb_deletePoint);
    menu.exec(ui->graphicsViewFunction->mapToGlobal(pos));
}

void MyAnalogFunction::cb_deletePoint()
{
    MyAnalogFunctionView *view = ui->graphicsViewFunction;
    // When the view deletes nothing, the table and the Save button stay as they are.
    if (view->deletePoint(view->getSelectedIndex())) {
        fillTableWidget();
        ui->pushButtonSave->setEnabled(true);
    }
}
