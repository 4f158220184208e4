/*
 * Lets the user give pictures and a screen visibility flag to inputs, outputs, variables, groups,
 * zones, clocks and rooms. One constructor collects them from a manager, the other takes a ready
 * list of rooms. updateTreeWidget lists one table type, each row carrying a QNodeData that points
 * at the real object; selecting a row shows its pictures through updateImages. Dropping a picture
 * on a slot or clicking the second column writes to that object at once and sets m_changed,
 * without waiting for the dialog to be accepted. While m_busy is set, the selection slots do
 * nothing; both constructors clear it once the first table is filled.
 */
#include "myiconeselectionform.h"
#include "ui_myiconeselectionform.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QSqlQuery>

#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "mycustomlabel.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "oifdbimagesmanager.h"
#include "qinisettings.h"
#include "utils.h"

// Q_INIT_RESOURCE has to be used outside any namespace, so this function stands before the
// anonymous one. Both constructors call it before setupUi, so the resource paths are registered
// when the widgets are built.
void initLayoutFormResources()
{
    // A function-local static is initialised once, so opening the form again does not repeat the
    // registration.
    static const bool done = [] {
        Q_INIT_RESOURCE(layoutforms);
        return true;
    }();
    Q_UNUSED(done)
}

namespace {

// Node types of the rows.
constexpr int kIconRowIo = 19;
constexpr int kIconRowZone = 22;
constexpr int kIconRowVariable = 15;
// addRow compares with this value: rows of this type skip MyTreeWidget::refreshNode.
constexpr int kIconRowRoom = 20;
constexpr int kIconRowGroup = 5;
constexpr int kIconRowClock = 16;

// Splits the outputs between two tables. An output whose type is 10, 15 or 20 is listed under the
// LED indicators and left out of the Outputs table.
bool isIconRowLedType(int typeIo)
{
    return typeIo == 10 || typeIo == 15 || typeIo == 20;
}

// Used both when a row is built and after a click on it, so the two always show the same icon for
// the same state.
QString iconRowVisibilityIcon(bool hidden)
{
    return hidden ? QStringLiteral(":/Icons/NoXRed") : QStringLiteral(":/Icons/YesVGreen");
}

// Groups, zones and clocks keep "shown on screens", the others "hidden".
bool rowHidden(const QNodeData *node, bool *known)
{
    *known = true;
    // The getData overload that accepts the node decides the answer. Objects that store "visible"
    // are negated, so callers always receive "hidden".
    QBaseIo *io = nullptr;
    QMemoObj *memo = nullptr;
    QHorlObj *clock = nullptr;
    MyRoomObject *room = nullptr;
    QZoneObj *zone = nullptr;
    if (node->getData(&io))
        return io->isHiddenInHouseLayout();
    if (node->getData(&memo))
        return !memo->isVisibleOnScreen();
    if (node->getData(&clock))
        return !clock->isVisibleOnScreen();
    if (node->getData(&room))
        return room->isHidden();
    if (node->getData(&zone))
        return !zone->isVisibleOnScreen();
    *known = false;
    // A node that matches none of the types counts as shown, so its row gets the green icon.
    return false;
}

// Toggles the flag on the object itself and reports the new state in *hidden. On false nothing was
// changed and *hidden was not written, so the caller must not use it.
bool flipRowHidden(const QNodeData *node, bool *hidden)
{
    QBaseIo *io = nullptr;
    QMemoObj *memo = nullptr;
    QHorlObj *clock = nullptr;
    MyRoomObject *room = nullptr;
    QZoneObj *zone = nullptr;
    switch (node->getDataType()) {
    // Plain IOs, system variables and variables are all reached through the QBaseIo overload, so
    // one branch serves the three.
    case QNodeData::DataIo:
    case QNodeData::DataVarSys:
    case QNodeData::DataVariable:
        if (!node->getData(&io)) {
            qDebug() << (node->getDataType() == QNodeData::DataVariable ? "Error Var not found"
                                                                         : "Error QBaseIo not found)");
            return false;
        }
        // The state is read back from the object after the change, so the icon follows what the
        // object holds rather than what was requested.
        io->setHiddenInHouseLayout(!io->isHiddenInHouseLayout());
        *hidden = io->isHiddenInHouseLayout();
        return true;
    case QNodeData::DataZone:
        if (!node->getData(&zone)) {
            qDebug() << "Error Zone not found";
            return false;
        }
        zone->setVisibleOnScreen(!zone->isVisibleOnScreen());
        *hidden = !zone->isVisibleOnScreen();
        return true;
    case QNodeData::DataMemo:
        if (!node->getData(&memo)) {
            qDebug() << "Error QMemoObj not found";
            return false;
        }
        memo->setVisibleOnScreen(!memo->isVisibleOnScreen());
        *hidden = !memo->isVisibleOnScreen();
        return true;
    case QNodeData::DataClock:
        if (!node->getData(&clock)) {
            qDebug() << "Error QHorlObj not found";
            return false;
        }
        clock->setVisibleOnScreen(!clock->isVisibleOnScreen());
        *hidden = !clock->isVisibleOnScreen();
        return true;
    case QNodeData::DataRoom:
        if (!node->getData(&room)) {
            qDebug() << "Error myRoomFloor not found";
            return false;
        }
        room->setHidden(!room->isHidden());
        *hidden = room->isHidden();
        return true;
    default:
        qDebug() << " Error node Type not treated" << node->getNodeType();
        return false;
    }
}

// Scales to fit a square while keeping the proportions: a 200x100 picture with size 50 becomes
// 50x25. A null pixmap is returned unchanged, since QPixmap::scaled would only print a warning for
// it.
QPixmap fitIconPicture(const QPixmap &pixmap, int size)
{
    return pixmap.isNull() ? pixmap : pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation);
}

} // namespace

MyIconeSelectionForm::MyIconeSelectionForm(QWidget *parent, MyOifManager *manager)
    : QDialog(parent), m_manager(manager), m_screens(manager)
{
    initLayoutFormResources();
    m_okvo05Folder = QIniSettings::getSystemImagesPath() + QDir::separator()
        + QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOkvo05, QVersionNumber()).toLower();
    // Without a manager there is nothing to list. The rejection is queued because the dialog is
    // not running yet inside its constructor; the event loop delivers it once the dialog has been
    // opened. ui is not created on this path, which is why the destructor tests it.
    if (!manager) {
        qWarning() << "No Oif provided, abort opening";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    ui = new Ui::MyIconeSelectionForm;
    ui->setupUi(this);
    // Must run before initImageTables: it empties the tab widget, and would otherwise remove the
    // pages that checking the OKVO02/04 button puts in.
    buildCommon();
    for (QLabel *label : {ui->labelPicture1, ui->labelPicture2, ui->labelPicture3, ui->labelPicture4})
        label->clear();
    ui->unavailableLabel->hide();
    ui->unavailableLabel->setStyleSheet(QStringLiteral("color: red;"));
    ui->unavailableLabel->setAlignment(Qt::AlignCenter);
    initImageTables();

    // Only displayable IOs are sorted into the lists, by their Ov2 type; one of another type is
    // logged and appears in no table. The lists keep pointers to the module's own IOs, so edits
    // made here reach the installation directly.
    for (QBaseModule *module : manager->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (!io || !io->isDisplayable())
                continue;
            switch (io->getOv2Type()) {
            case 2: m_outputs.append(io); break;
            case 6: m_tempIos.append(io); break;
            case 1: m_inputs.append(io); break;
            default: qDebug() << " Warning: can't sort this Io" << io->getName(); break;
            }
        }
    }
    m_zones = manager->getZoneList();
    m_variables = manager->getVariableList();
    // System variables join the ordinary ones and are listed in the same table.
    for (QVarSysObj *varSys : manager->getVarSysList())
        m_variables.append(varSys);
    m_groups = manager->getMemoList();
    m_clocks = manager->getHorlObjList();
    // Flattens the house into one list in which each floor is followed by its own rooms, so floors
    // can be given pictures too.
    MyHouseLayout &house = manager->getHouseLayout();
    for (int f = 0; f < house.getNumberOfFloor(); ++f) {
        MyRoomObject *floor = house.getFloor(f);
        m_rooms.append(floor);
        for (int r = 0; r < house.getNumberOfRoom(floor->getId()); ++r) {
            if (MyRoomObject *room = house.getRoomByOffset(floor->getId(), r))
                m_rooms.append(room);
        }
    }

    // A table with no content gets no entry, except the LED indicators, which are always offered.
    // The first entry added to an empty combo box becomes current and emits a change signal; the
    // slot ignores it while m_busy is set.
    QComboBox *selector = ui->comboBoxTableSelect;
    if (!m_inputs.isEmpty())
        selector->addItem(tr("Inputs"), TableInputs);
    if (!m_outputs.isEmpty()) {
        selector->addItem(tr("Outputs"), TableOutputs);
        m_tableType = TableOutputs;
    }
    selector->addItem(tr("LED indicators"), TableLeds);
    if (!m_tempIos.isEmpty() || !m_zones.isEmpty())
        selector->addItem(tr("Temperature items"), TableTemperature);
    if (!m_variables.isEmpty())
        selector->addItem(tr("Variables"), TableVariables);
    if (!m_groups.isEmpty())
        selector->addItem(tr("Groups"), TableGroups);
    if (house.getNumberOfFloor() > 0)
        selector->addItem(tr("Floors/Rooms"), TableRooms);
    if (!m_clocks.isEmpty())
        selector->addItem(tr("Clocks"), TableClocks);
    // Outputs are preferred as the starting table. Without any, the first entry is taken: Inputs
    // if there are some, else the LED indicators.
    if (m_tableType == TableNone && selector->count() > 0)
        m_tableType = selector->itemData(0).toInt();
    Utils::selectComboItemByData(selector, m_tableType);
    updateTreeWidget(EnumTableType(m_tableType));
    // Cleared before the first row is selected, since on_treeWidgetItemsList_currentItemChanged
    // would otherwise skip loading that row's pictures.
    m_busy = false;
    if (QTreeWidgetItem *first = ui->treeWidgetItemsList->topLevelItem(0))
        ui->treeWidgetItemsList->setCurrentItem(first);
}

// Works on the given rooms alone. The screens argument serves only to count the OKVO modules and
// may be null, which screenCount treats as no screens at all.
MyIconeSelectionForm::MyIconeSelectionForm(QWidget *parent, const QList<MyRoomObject *> &rooms,
                                           const MyOifManager *screens)
    : QDialog(parent), m_rooms(rooms), m_screens(screens), m_tableType(TableRooms)
{
    initLayoutFormResources();
    m_okvo05Folder = QIniSettings::getSystemImagesPath() + QDir::separator()
        + QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOkvo05, QVersionNumber()).toLower();
    ui = new Ui::MyIconeSelectionForm;
    ui->setupUi(this);
    buildCommon();
    // There is only one table in this form, so the selector stays empty and hidden and m_tableType
    // keeps the TableRooms set above.
    ui->comboBoxTableSelect->hide();
    initImageTables();
    updateTreeWidget(TableRooms);
    m_busy = false;
    // Opens on the third tab, in the order the categories were returned by the database. If there
    // are fewer tabs, QTabWidget ignores the index.
    ui->TableWidgetIcons->setCurrentIndex(2);
    if (QTreeWidgetItem *first = ui->treeWidgetItemsList->topLevelItem(0))
        ui->treeWidgetItemsList->setCurrentItem(first);
}

MyIconeSelectionForm::~MyIconeSelectionForm()
{
    // ui is null when the first constructor gave up for want of a manager. The tree is emptied
    // while it still exists, before deleting ui.
    if (ui)
        ui->treeWidgetItemsList->clearTree();
    delete ui;
}

// What both forms set up alike: no pages until the mode is known, picture
// slots that take drops, a list that takes none.
void MyIconeSelectionForm::buildCommon()
{
    // QTabWidget::clear removes the pages without deleting them, so updateImageTabs can add the
    // same page widgets again later.
    ui->TableWidgetIcons->clear();
    for (myCustomLabel *label : {ui->labelPicture1, ui->labelPicture2, ui->labelPicture3, ui->labelPicture4}) {
        label->setDropEnabled(true);
        label->setDragEnabled(false);
        connect(label, &myCustomLabel::dropDone, this, &MyIconeSelectionForm::ImageDropped);
    }
    ui->treeWidgetItemsList->setDragEnabled(false);
    ui->treeWidgetItemsList->setAcceptDrops(false);
}

void MyIconeSelectionForm::on_buttonBox_clicked(QAbstractButton *button)
{
    // Only buttons with the accept role close the dialog here; others are ignored by this slot.
    if (button && ui->buttonBox->buttonRole(button) == QDialogButtonBox::AcceptRole)
        accept();
}

// Counts either the OKVO05 modules or the OKVO02 and OKVO04 modules together, as those two share
// the database pictures.
int MyIconeSelectionForm::screenCount(bool okvo05) const
{
    if (!m_screens)
        return 0;
    if (okvo05)
        return m_screens->getModulesOfTypes({QBaseModuleDefs::TypeOkvo05}).size();
    return m_screens->getModulesOfTypes({QBaseModuleDefs::TypeOkvo02, QBaseModuleDefs::TypeOkvo04}).size();
}

// Maps database categories 2 to 7 to the six tables: category 2 gives tableWidget1 and category 7
// gives tableWidget6. Any other category gives null, which callers skip.
QTableWidget *MyIconeSelectionForm::tableOfCategory(int category) const
{
    QTableWidget *const tables[] = {ui->tableWidget1, ui->tableWidget2, ui->tableWidget3,
                                    ui->tableWidget4, ui->tableWidget5, ui->tableWidget6};
    return category >= 2 && category <= 7 ? tables[category - 2] : nullptr;
}

// Must keep the same range and order as tableOfCategory, or a tab would carry the title of one
// category and the pictures of another.
QWidget *MyIconeSelectionForm::pageOfCategory(int category) const
{
    QWidget *const pages[] = {ui->tab1, ui->tab2, ui->tab3, ui->tab4, ui->tab_5, ui->Tab6};
    return category >= 2 && category <= 7 ? pages[category - 2] : nullptr;
}

// ------------------------------------------------------------------ images

void MyIconeSelectionForm::initImageTables()
{
    OifDbImagesManager images;
    QSqlQuery categories = images.selectCategories();
    // The tables are filled once here, whatever tabs are shown; updateImageTabs later only
    // attaches the pages that hold them.
    while (categories.next()) {
        const int category = categories.value(0).toInt();
        if (QTableWidget *table = tableOfCategory(category))
            fillTableWidgetWithImg(table, ImageCategoriesPK(category));
    }
    // The OKVO05 choice is disabled either way; the count only selects the tooltip.
    // updateTreeWidget reuses that tooltip as its message when no OKVO02/04 exists.
    const bool hasOkvo05 = screenCount(true) > 0;
    ui->okvo05RB->setEnabled(false);
    ui->okvo05RB->setToolTip(hasOkvo05 ? tr("Not yet available for OKVO05") : tr("No OKVO05 in application"));
    // With no OKVO02/04 the picture area is disabled and the method returns before checking the
    // button, so no tabs are added from here.
    if (screenCount(false) == 0) {
        ui->okvo0204RB->setEnabled(false);
        ui->okvo0204RB->setToolTip(tr("No OKVO02/04 in application"));
        ui->TableWidgetIcons->setEnabled(false);
        ui->iconLayout->setEnabled(false);
        for (QLabel *label : {static_cast<QLabel *>(ui->labelmg1), ui->labelmg2, ui->labelmg3, ui->labelmg4,
                              static_cast<QLabel *>(ui->labelPicture1), static_cast<QLabel *>(ui->labelPicture2),
                              static_cast<QLabel *>(ui->labelPicture3), static_cast<QLabel *>(ui->labelPicture4)})
            label->setEnabled(false);
        ui->unavailableLabel->setText(tr("No OKVO0x module in application !"));
        ui->unavailableLabel->show();
        return;
    }
    // Checking the button triggers on_okvo0204RB_toggled, which adds the tabs. Its request to
    // refill the list has no effect as long as m_busy is set.
    ui->okvo0204RB->setChecked(true);
}

void MyIconeSelectionForm::updateImageTabs(int moduleType)
{
    Q_UNUSED(moduleType)
    ui->TableWidgetIcons->setEnabled(m_tableType != TableTemperature);
    ui->TableWidgetIcons->clear();
    OifDbImagesManager images;
    QSqlQuery categories = images.selectCategories();
    while (categories.next()) {
        if (QWidget *page = pageOfCategory(categories.value(0).toInt()))
            ui->TableWidgetIcons->addTab(page, categories.value(1).toString());
    }
}

void MyIconeSelectionForm::fillTableWidgetWithImg(QTableWidget *table, ImageCategoriesPK category)
{
    OifDbImagesManager images;
    QSqlQuery query = images.selectOkvo0xImagesInSorter(category);
    // The rows are collected first because the table's row count has to be known before cells are
    // placed.
    QList<QPair<quint32, QString>> found;
    while (query.next())
        found.append({query.value(2).toUInt(), query.value(3).toString()});
    constexpr int kPerRow = 6;
    // Rounds up to whole rows: 12 pictures give 2 rows, 13 give 2 + 1 = 3.
    table->setRowCount(found.size() / kPerRow + (found.size() % kPerRow ? 1 : 0));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setDefaultSectionSize(m_imageSize);
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, m_imageSize);
    for (int i = 0; i < found.size(); ++i) {
        auto *label = new myCustomLabel;
        // The reverse of the picture slots: these labels can be dragged from but accept no drop.
        label->setDragEnabled(true);
        label->setDropEnabled(false);
        const QPixmap picture = images.getPixmapForThisImage(found.at(i).second);
        const QPixmap scaled = fitIconPicture(picture, m_imageSize);
        // transparent parts show black, as on the screen
        QPixmap thumbnail(m_imageSize, m_imageSize);
        thumbnail.fill(QColor(QStringLiteral("black")));
        // A picture that could not be loaded leaves a black square, which still carries its name
        // and id below.
        if (!scaled.isNull()) {
            QPainter painter(&thumbnail);
            painter.drawPixmap(thumbnail.rect(), scaled, scaled.rect());
        }
        qInfo() << found.at(i).second << picture.size() << scaled.size();
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(thumbnail);
        label->setImageName(found.at(i).second);
        label->setImageDbIdx(int(found.at(i).first));
        // Fills from left to right: index 13 goes to row 2, column 1. The table takes ownership of
        // the label.
        table->setCellWidget(i / kPerRow, i % kPerRow, label);
    }
}

void MyIconeSelectionForm::on_okvo05RB_toggled(bool checked)
{
    Q_UNUSED(checked)
}

void MyIconeSelectionForm::on_okvo0204RB_toggled(bool checked)
{
    // The signal also fires when the button is unchecked, and nothing has to be rebuilt then.
    if (!checked)
        return;
    updateImageTabs(QBaseModuleDefs::TypeOkvo04);
    on_comboBoxTableSelect_currentIndexChanged(ui->comboBoxTableSelect->currentIndex());
}

void MyIconeSelectionForm::showDbImage(QLabel *label, quint32 imageId)
{
    // Id 0 stands for "no picture chosen" and shows the default image. If that resource cannot be
    // loaded, the label keeps what it had.
    if (imageId == 0) {
        const QPixmap fallback(QStringLiteral(":/Images/defaultImg"));
        if (!fallback.isNull())
            label->setPixmap(fitIconPicture(fallback, m_imageSize));
        return;
    }
    OifDbImagesManager images;
    QSqlQuery row = images.selectImage(imageId);
    QString name;
    while (row.next())
        name = row.value(OifDbImagesManager::ColumnName).toString();
    label->setPixmap(fitIconPicture(images.getPixmapForThisImage(name), m_imageSize));
}

void MyIconeSelectionForm::showOkvo05Image(QLabel *label, const QString &imageName)
{
    if (imageName.isEmpty() || !QFile::exists(m_okvo05Folder + QDir::separator() + imageName))
        label->setText(tr("Default image"));
}

// Shows the stored pictures of the row's object and changes nothing in it. The OKVO02/04 button
// decides between database ids and OKVO05 image names. A null item, as from an empty list, is
// logged and ignored.
void MyIconeSelectionForm::updateImages(QTreeWidgetItem *item)
{
    if (!item) {
        qDebug() << "Error no Treewidget selected";
        return;
    }
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node) {
        qDebug() << "Error treewidget data not found";
        return;
    }
    QBaseIo *io = nullptr;
    QMemoObj *memo = nullptr;
    QHorlObj *clock = nullptr;
    MyRoomObject *room = nullptr;
    const bool databaseMode = ui->okvo0204RB->isChecked();
    switch (node->getDataType()) {
    case QNodeData::DataIo:
    case QNodeData::DataVariable:
    case QNodeData::DataVarSys:
        if (!node->getData(&io)) {
            qDebug() << (node->getDataType() == QNodeData::DataVariable ? "Error QVarObj not found)"
                                                                         : "Error QBaseIo not found)");
        } else if (databaseMode) {
            // Index 0 is the 'On' picture and index 1 the 'Off' picture, the same numbering under
            // which ImageDropped stores them.
            showDbImage(ui->labelPicture1, quint32(io->getDbImageId(0)));
            showDbImage(ui->labelPicture2, quint32(io->getDbImageId(1)));
        } else {
            showOkvo05Image(ui->labelPicture2, io->getImgOkvo05(1));
        }
        return;
    case QNodeData::DataMemo:
        // Groups and clocks are shown from the database only; in the other mode their slots are
        // left as they are.
        if (databaseMode && node->getData(&memo)) {
            showDbImage(ui->labelPicture1, quint32(memo->getDbImageId(0)));
            showDbImage(ui->labelPicture2, quint32(memo->getDbImageId(1)));
        }
        return;
    case QNodeData::DataClock:
        if (databaseMode && node->getData(&clock))
            showDbImage(ui->labelPicture1, quint32(clock->getDbImageId(0)));
        return;
    case QNodeData::DataRoom:
        if (!node->getData(&room))
            return;
        // A negative index is raised to 0 and so shows the default image. Cast directly, -1 would
        // become 4294967295 and be searched for as a real id.
        if (databaseMode)
            showDbImage(ui->labelPicture1, quint32(qMax(0, room->getPicDbIdx())));
        else
            showOkvo05Image(ui->labelPicture1, room->getImgOkvo05());
        return;
    default:
        qDebug() << " Error node Type not treated" << node->getNodeType();
        return;
    }
}

// Stores the dropped picture in the object of the current row, in the state given by the slot it
// landed on. It acts only in OKVO02/04 mode, since the ids belong to the database.
void MyIconeSelectionForm::ImageDropped(myCustomLabel *item, QString imgName, int imgDbIdx)
{
    if (!ui->okvo0204RB->isChecked() || !item)
        return;
    OifDbImagesManager images;
    quint32 imageId = 0;
    // Id and name are taken from the database row, not from the drag. If the id is not found,
    // imageId stays 0, the value showDbImage treats as no picture.
    QSqlQuery row = images.selectImage(quint32(imgDbIdx));
    while (row.next()) {
        imageId = row.value(OifDbImagesManager::ColumnId).toUInt();
        imgName = row.value(OifDbImagesManager::ColumnName).toString();
    }
    item->setPixmap(fitIconPicture(images.getPixmapForThisImage(imageId), m_imageSize));
    item->setAlignment(Qt::AlignCenter);
    item->setImageName(imgName);
    item->setImageDbIdx(int(imageId));

    const QString name = item->objectName();
    int state = -1;
    // The slot is recognised by its object name: labelPicture1 gives state 0, labelPicture2 gives
    // state 1, up to 3. Renaming these labels in the form breaks the match, and the drop is then
    // not stored.
    for (int i = 0; i < 4; ++i) {
        if (name == QStringLiteral("labelPicture%1").arg(i + 1))
            state = i;
    }
    if (state < 0) {
        qDebug() << "Error Where have you drag this ??????? ";
        return;
    }
    QTreeWidgetItem *current = ui->treeWidgetItemsList->currentItem();
    const QNodeData *node = MyTreeWidget::nodeData(current);
    if (!current || !node) {
        qDebug() << "Error: No item selected ";
        return;
    }
    QBaseIo *io = nullptr;
    QMemoObj *memo = nullptr;
    QHorlObj *clock = nullptr;
    MyRoomObject *room = nullptr;
    switch (node->getDataType()) {
    case QNodeData::DataIo:
    case QNodeData::DataVarSys:
    case QNodeData::DataVariable:
        if (node->getData(&io)) {
            io->setDbImageId(qint32(imageId), state);
            m_changed = true;
        }
        else
            qDebug() << (node->getDataType() == QNodeData::DataVariable ? "Error: QVarObj not found "
                                                                         : "Error: QBaseIo not found ");
        break;
    case QNodeData::DataMemo:
        if (node->getData(&memo)) {
            memo->setDbImageId(qint32(imageId), state);
            m_changed = true;
        }
        else
            qDebug() << "Error: QMemoObj not found ";
        break;
    case QNodeData::DataClock:
        if (node->getData(&clock)) {
            clock->setDbImageId(qint32(imageId), state);
            m_changed = true;
        }
        else
            qDebug() << "Error: QHorlObj not found ";
        break;
    case QNodeData::DataRoom:
        if (node->getData(&room)) {
            // A floor or room has a single picture, so the slot number is not used.
            room->setPicDbIdx(int(imageId));
            m_changed = true;
        }
        else
            qDebug() << "Error: myRoomFloor not found ";
        break;
    default:
        qDebug() << "Error: TypeofData not handled: " << int(node->getDataType());
        break;
    }
}

// ------------------------------------------------------------------ the list

void MyIconeSelectionForm::on_comboBoxTableSelect_currentIndexChanged(int index)
{
    // Filling the selector during construction emits this signal too; reacting then would build
    // the list too early.
    if (m_busy)
        return;
    // An index without data, such as the -1 of the empty selector in the rooms-only form, keeps
    // the current table type.
    m_tableType = ui->comboBoxTableSelect->itemData(index).isValid() ? ui->comboBoxTableSelect->itemData(index).toInt()
                                                                     : m_tableType;
    updateTreeWidget(EnumTableType(m_tableType));
    // Selecting the first row also loads its pictures, through
    // on_treeWidgetItemsList_currentItemChanged.
    if (QTreeWidgetItem *first = ui->treeWidgetItemsList->topLevelItem(0))
        ui->treeWidgetItemsList->setCurrentItem(first);
}

void MyIconeSelectionForm::on_treeWidgetItemsList_currentItemChanged(QTreeWidgetItem *current,
                                                                     QTreeWidgetItem *previous)
{
    Q_UNUSED(previous)
    if (!m_busy)
        updateImages(current);
}

void MyIconeSelectionForm::on_treeWidgetItemsList_itemClicked(QTreeWidgetItem *item, int column)
{
    if (m_busy || !item)
        return;
    // A click in the "On OKVO0x" column toggles visibility; a click elsewhere only shows the
    // pictures again.
    if (column == 1) {
        const QNodeData *node = MyTreeWidget::nodeData(item);
        if (!node) {
            qDebug() << "Error treewidget data not found";
            return;
        }
        bool hidden = false;
        // If the object could not be toggled, the icon and m_changed stay untouched, so the row
        // never shows a state that was not stored.
        if (!flipRowHidden(node, &hidden))
            return;
        m_changed = true;
        item->setIcon(1, MyTreeWidget::iconOfPath(iconRowVisibilityIcon(hidden)));
    }
    updateImages(item);
}

void MyIconeSelectionForm::addRow(QNodeData *node, const QString &text, bool hidden)
{
    auto *item = new QTreeWidgetItem;
    // The node is attached first because refreshNode receives only the item and has to find the
    // node there. The variant holds a bare pointer, so Qt does not delete the node along with the
    // item.
    item->setData(0, MyTreeWidget::kNodeRole, QVariant::fromValue(node));
    if (node->getNodeType() != kIconRowRoom)
        MyTreeWidget::refreshNode(item, false, false, false);
    // Text and icon are set after refreshNode, so the values passed in have the last word.
    item->setText(0, text);
    item->setIcon(1, MyTreeWidget::iconOfPath(iconRowVisibilityIcon(hidden)));
    ui->treeWidgetItemsList->addTopLevelItem(item);
}

// Rebuilds the list for one table type and adapts the picture slots to it. Except for the IO
// tables, it loads no pictures itself: callers select the first row afterwards for that.
void MyIconeSelectionForm::updateTreeWidget(EnumTableType type)
{
    MyTreeWidget *tree = ui->treeWidgetItemsList;
    tree->clearTree();
    tree->setColumnCount(2);
    tree->setHeaderLabels({tr("Name"),
                           //: Means 'Show item on OKVO0x by default'
                           tr("On OKVO0x")});
    tree->setHeaderHidden(false);
    // Hidden at the start of every rebuild; the end of the method decides again whether a message
    // is due.
    ui->unavailableLabel->hide();
    ui->TableWidgetIcons->setEnabled(true);
    // Relies on TableClocks being the highest handled value of the enum; anything above it leaves
    // the list empty.
    if (type > TableClocks) {
        qDebug() << "Unhandled table type" << int(type);
        return;
    }
    ui->imageGroupBox->show();
    // Temperature items, rooms and clocks show one slot, the other tables an 'On' and an 'Off'
    // slot. Slots 3 and 4 are hidden for every table.
    const bool twoPictures = type != TableTemperature && type != TableRooms && type != TableClocks;
    ui->labelmg1->setText(twoPictures ? tr("Image 'On'")
                          : type == TableTemperature ? tr("Image")
                          : type == TableRooms ? tr("Floors/Rooms") : tr("Clocks"));
    ui->labelmg2->setText(tr("Image 'Off'"));
    ui->labelmg1->show();
    ui->labelPicture1->show();
    ui->labelmg2->setVisible(twoPictures);
    ui->labelPicture2->setVisible(twoPictures);
    for (QWidget *hidden : {static_cast<QWidget *>(ui->labelmg3), static_cast<QWidget *>(ui->labelmg4),
                            static_cast<QWidget *>(ui->labelPicture3), static_cast<QWidget *>(ui->labelPicture4)})
        hidden->hide();

    bool known = false;
    const auto addIo = [this, &known](QBaseIo *io) {
        auto *node = new QNodeData(kIconRowIo, io, 0);
        addRow(node, io->getName(), rowHidden(node, &known));
    };
    switch (type) {
    case TableInputs:
    case TableOutputs:
    case TableLeds:
        for (QBaseIo *io : type == TableInputs ? m_inputs : m_outputs) {
            // Keeps LED types for the LED table and the rest for the others. An output of type 15
            // gives true == false under Outputs and is skipped, but true == true under LED
            // indicators and is added.
            if (isIconRowLedType(int(io->getTypeIo())) == (type == TableLeds))
                addIo(io);
        }
        updateImages(tree->topLevelItem(0));
        break;
    case TableTemperature:
        // Pictures cannot be picked for temperature items, so the tabs are disabled;
        // updateImageTabs applies the same rule.
        ui->TableWidgetIcons->setEnabled(false);
        for (QBaseIo *io : qAsConst(m_tempIos))
            addIo(io);
        for (QZoneObj *zone : qAsConst(m_zones)) {
            auto *node = new QNodeData(kIconRowZone, zone, 0);
            addRow(node, zone->getName(), rowHidden(node, &known));
        }
        break;
    case TableVariables:
        for (QVarObj *variable : qAsConst(m_variables)) {
            auto *node = new QNodeData(kIconRowVariable, variable, 0);
            addRow(node, variable->getNameAndStatus(false), rowHidden(node, &known));
        }
        break;
    case TableRooms:
        for (MyRoomObject *room : qAsConst(m_rooms)) {
            QString text = room->getName();
            // A parent id of -1 marks a floor, which is listed by its name alone. A room gets its
            // floor's name in front when a manager is there to look it up: "Kitchen" on "Ground"
            // becomes "Ground/Kitchen", which tells apart equal room names on different floors.
            const MyRoomObject *floor = m_manager && room->getParentId() != -1
                ? m_manager->getHouseLayout().getRoomById(room->getParentId()) : nullptr;
            if (floor)
                text = QStringLiteral("%1/%2").arg(floor->getName(), room->getName());
            auto *node = new QNodeData(kIconRowRoom, room, 0);
            addRow(node, text, room->isHidden());
        }
        break;
    case TableGroups:
        for (QMemoObj *memo : qAsConst(m_groups)) {
            auto *node = new QNodeData(kIconRowGroup, memo, 0);
            addRow(node, memo->getName(), rowHidden(node, &known));
        }
        break;
    case TableClocks:
        for (QHorlObj *clock : qAsConst(m_clocks)) {
            auto *node = new QNodeData(kIconRowClock, clock, 0);
            addRow(node, clock->getName(), rowHidden(node, &known));
        }
        break;
    case TableNone:
        break;
    }
    // once on, sorting stays on for every later table
    if (type >= TableTemperature)
        tree->setSortingEnabled(true);
    // Returns to ascending names at every rebuild, even if the user had sorted by another column
    // through the header.
    if (tree->isSortingEnabled())
        tree->sortByColumn(0, Qt::AscendingOrder);
    tree->resizeColumnToContents(0);
    tree->resizeColumnToContents(1);

    const int okvo0204 = screenCount(false);
    // With no OKVO module at all the general message is shown. If only OKVO05 modules exist, the
    // second branch shows the tooltip set in initImageTables, "Not yet available for OKVO05".
    if (okvo0204 == 0 && screenCount(true) == 0) {
        ui->unavailableLabel->setText(tr("No OKVO0x module in application !"));
        ui->unavailableLabel->show();
    } else if (okvo0204 == 0 && !ui->okvo05RB->isEnabled()) {
        ui->unavailableLabel->setText(ui->okvo05RB->toolTip());
        ui->unavailableLabel->show();
    }
}
