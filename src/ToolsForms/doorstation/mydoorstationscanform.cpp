/*
 * Lists a gateway's door stations as rows, scans for more and turns found ones into modules. A
 * found station gets a scan row; its add request sends a login, and the gateway's answer makes or
 * picks the module and opens its settings. Maps keyed by MAC hold the modules as installed, new or
 * removed, and a station's kind of row follows from them. Modules join or leave the installation
 * only in accept, while reject drops the new ones. m_currentItem ties the login answer to the
 * station asked for, so it is set before the login is sent.
 */
#include "mydoorstationscanform.h"
#include "ui_mydoorstationscanform.h"

#include <QDebug>
#include <algorithm>
#include <QKeyEvent>
#include <QSet>

#include "ModuleObj/mydoorbirdmodule.h"
#include "ModuleObj/mydoorstationmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "mydocshelper.h"
#include "mydoorstationform.h"
#include "mydoorstationmanageritemform.h"
#include "mydoorstationprompts.h"
#include "mydoorstationscanitemform.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"

namespace {
// Keeps the low 24 bits of a serial, so createModule ignores the upper eight when it checks
// whether a number was free.
constexpr quint32 kSerialNumberMask = 0x00FFFFFF;
}

MyDoorStationScanForm::MyDoorStationScanForm(QWidget *parent, MyOifManager *oifManager, MyTreatComPc *treatCom,
                                             QBaseModule *gatewayModule, Qt::WindowFlags flags,
                                             MyDoorStationPrompts *prompts)
    : QDialog(parent, flags), ui(new Ui::MyDoorStationScanForm), m_oifManager(oifManager), m_treatCom(treatCom),
      m_gatewayModule(gatewayModule), m_prompts(prompts ? prompts : &MyDoorStationPrompts::standard()),
      m_scanner(nullptr, treatCom, gatewayModule)
{
    // QDialog's constructor adds Qt::Dialog when the flags name no window type. Setting the raw
    // flags again takes it off, so a form opened with zero flags and a parent is an embedded
    // panel; keyPressEvent relies on this.
    setWindowFlags(flags);
    ui->setupUi(this);
    ui->progressBar->setRange(0, 1);
    ui->progressBar->setValue(0);
    if (!flags)
        ui->buttonBox->hide();
    if (treatCom && treatCom->isConnected()) {
        //: %1 will be replaced by 'Scan'
        ui->labelStatus->setText(tr("Click the %1 button to start.").arg(ui->pushButtonScan->text()));
    } else {
        ui->labelStatus->clear();
        ui->progressBar->setEnabled(false);
        ui->pushButtonScan->setEnabled(false);
        ui->pushButtonScan->setToolTip(tr("Brisalto is not connected to your installation."));
    }

    // Requests leave by the form's two signals, and all results come back as signals of the
    // scanner. The slots for scan end, login end, error and timeout each unlock the controls, so a
    // lock lasts until one of them arrives.
    connect(this, &MyDoorStationScanForm::startDoorStationScan, &m_scanner,
            &MyDoorstationScanner::cb_myDoorStationScanForm_startDoorStationScan);
    connect(this, &MyDoorStationScanForm::sendLogins, &m_scanner,
            &MyDoorstationScanner::cb_myDoorStationScanForm_pbSendLogins);
    connect(&m_scanner, &MyDoorstationScanner::scanDoorStationStarted, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationStarted);
    connect(&m_scanner, &MyDoorstationScanner::scanDoorStationEnded, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationEnded);
    connect(&m_scanner, &MyDoorstationScanner::scanError, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationError);
    connect(&m_scanner, &MyDoorstationScanner::doorStationFound, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationFound);
    connect(&m_scanner, &MyDoorstationScanner::doorStationInfo, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationInfo);
    connect(&m_scanner, &MyDoorstationScanner::pbSendLoginStart, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_pbSendLoginStart);
    connect(&m_scanner, &MyDoorstationScanner::pbSendLoginEnd, this,
            &MyDoorStationScanForm::cb_myDoorStationScanner_pbSendLoginEnd);
    connect(&m_scanner, &MyDoorstationScanner::timeout, this, &MyDoorStationScanForm::cb_myDoorStationScanner_timeout);

    // Without a gateway module there are no children to list, and the form starts with no rows.
    if (!m_gatewayModule)
        return;
    // By serial, so that the rows keep one order from one opening to the next.
    QMap<quint32, MyDoorStationModule *> children;
    const QBaseModule::ChildHash childList = m_gatewayModule->getChildList();
    for (auto it = childList.cbegin(); it != childList.cend(); ++it) {
        if (auto *module = dynamic_cast<MyDoorStationModule *>(it.value()))
            children.insert(module->getSerial(), module);
    }
    for (MyDoorStationModule *module : qAsConst(children)) {
        const QSharedPointer<MyDoorStationItem> station = module->getDoorStationItem();
        if (!station)
            continue;
        // Entered in the map before the row is built, because showDoorStationRow looks there to
        // choose the kind of row.
        m_installedModules.insert(station->getMac(), module);
        showDoorStationRow(station);
    }
}

// Both accept and reject empty m_newModules, so this discards modules only when the form is
// destroyed without either having run.
MyDoorStationScanForm::~MyDoorStationScanForm()
{
    QBaseModule::discardAll(m_newModules);
    delete ui;
}

// Modules marked as removed do not count, which is why their stations go back to a scan row and
// can be added again.
bool MyDoorStationScanForm::isModuleMac(const QString &mac) const
{
    return m_installedModules.contains(mac) || m_newModules.contains(mac);
}

// The row may be the sender of the signal being handled, as when its own remove request leads
// here. So it is only disconnected and hidden now, and deleted once control is back in the event
// loop.
void MyDoorStationScanForm::removeRow(const QString &mac)
{
    QWidget *row = m_itemWidgets.take(mac);
    if (!row)
        return;
    row->disconnect();
    ui->verticalLayoutScanItems->removeWidget(row);
    row->hide();
    row->deleteLater();
}

// Keeps one row per MAC and of the right kind. A found station first gets a scan row; once its MAC
// is in m_newModules the kinds differ, so that row is removed and a manager row is added at the
// end of the layout. If the kind already fits, the existing row stays untouched.
void MyDoorStationScanForm::showDoorStationRow(const QSharedPointer<MyDoorStationItem> &item)
{
    if (!item)
        return;
    const QString mac = item->getMac();
    const bool moduleMac = isModuleMac(mac);
    if (QWidget *row = m_itemWidgets.value(mac)) {
        const bool moduleRow = qobject_cast<MyDoorStationManagerItemForm *>(row) != nullptr;
        if (moduleRow != moduleMac)
            removeRow(mac);
    }
    if (m_itemWidgets.contains(mac))
        return;
    if (!moduleMac) {
        auto *row = new MyDoorStationScanItemForm(this, item, m_prompts);
        m_itemWidgets.insert(mac, row);
        ui->verticalLayoutScanItems->addWidget(row);
        connect(row, &MyDoorStationScanItemForm::addItem, this,
                &MyDoorStationScanForm::cb_myDoorStationScanItemForm_addItem);
        return;
    }
    // An installed module goes before a new one. One of the two maps has the MAC, since
    // isModuleMac said so above.
    MyDoorStationModule *module = m_installedModules.value(mac, m_newModules.value(mac));
    auto *row = new MyDoorStationManagerItemForm(this, module, m_prompts);
    m_itemWidgets.insert(mac, row);
    ui->verticalLayoutScanItems->addWidget(row);
    connect(row, &MyDoorStationManagerItemForm::editItem, this,
            &MyDoorStationScanForm::cb_myDoorStationManagerItemForm_editItem);
    connect(row, &MyDoorStationManagerItemForm::removeItem, this,
            &MyDoorStationScanForm::cb_myDoorStationManagerItemForm_removeItem);
    connect(row, &MyDoorStationManagerItemForm::macChanged, this,
            &MyDoorStationScanForm::cb_myDoorStationManagerItemForm_macChanged);
}

// Unlocking also ends the busy display, but locking does not start it: the bar turns busy only
// when the scanner reports that it has begun.
void MyDoorStationScanForm::setControlsLocked(bool locked)
{
    ui->pushButtonScan->setEnabled(!locked);
    ui->widgetStationsList->setEnabled(!locked);
    if (!locked)
        setProgressBusy(false);
}

void MyDoorStationScanForm::setProgressBusy(bool busy)
{
    // In Qt a range of 0 to 0 shows a moving busy bar without a value. The range 0 to 1 with value
    // 1 shows a full bar.
    if (busy) {
        ui->progressBar->setRange(0, 0);
    } else {
        ui->progressBar->setRange(0, 1);
        ui->progressBar->setValue(1);
    }
}

void MyDoorStationScanForm::showErrorMessage(const QString &text)
{
    m_prompts->showErrorMessage(this, text);
}

void MyDoorStationScanForm::on_pushButtonScan_clicked()
{
    // The link may have gone down since the panel opened: the scanner would
    // only log it, and the panel would stay locked.
    if (!m_treatCom || !m_treatCom->isConnected()) {
        setControlsLocked(false);
        ui->labelStatus->setText(tr("Brisalto is not connected to your installation."));
        return;
    }
    // The lock comes before the signal, because the scanner's slot may run inside the emit. An
    // error reported at once must find the lock already set, or the panel would be locked after
    // its end.
    setControlsLocked(true);
    emit startDoorStationScan();
}

void MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationStarted()
{
    setProgressBusy(true);
    ui->labelStatus->setText(tr("Scanning..."));
}

void MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationEnded()
{
    setControlsLocked(false);
    ui->labelStatus->setText(tr("Scan completed!"));
}

void MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationError(QString error)
{
    setControlsLocked(false);
    showErrorMessage(error);
    ui->labelStatus->setText(error);
}

void MyDoorStationScanForm::cb_myDoorStationScanner_pbSendLoginStart()
{
    setControlsLocked(true);
    setProgressBusy(true);
    ui->labelStatus->setText(tr("Sending login..."));
}

// Only unlocks and reports. The settings dialog is opened by the slot for doorStationInfo, which
// takes the stations from the gateway's answer.
void MyDoorStationScanForm::cb_myDoorStationScanner_pbSendLoginEnd()
{
    setControlsLocked(false);
    ui->labelStatus->setText(tr("Login sent. Click once again on 'add' button."));
}

void MyDoorStationScanForm::cb_myDoorStationScanner_timeout()
{
    setControlsLocked(false);
    ui->labelStatus->setText(tr("Request timed out."));
}

// The first item found for a MAC is kept, so a station that answers again in a later scan adds no
// second row. A station whose module was marked as removed is no longer in m_installedModules and
// is let through.
void MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationFound(QSharedPointer<MyDoorStationItem> item)
{
    if (!item || m_installedModules.contains(item->getMac()) || m_foundItems.contains(item->getMac()))
        return;
    m_foundItems.insert(item->getMac(), item);
    showDoorStationRow(item);
}

void MyDoorStationScanForm::cb_myDoorStationScanItemForm_addItem(QSharedPointer<MyDoorStationItem> item)
{
    if (!item)
        return;
    // A further add request replaces this item, after which an answer without the new item's MAC
    // is ignored.
    m_currentItem = item;
    emit sendLogins({item});
}

// Answers null when no module can be made: for an unknown type, when no serial is free, or when
// the item is not of the class its type announces. The caller must enter a module it gets in
// m_newModules, which is what has it discarded if the form is cancelled.
MyDoorStationModule *MyDoorStationScanForm::createModule(const QSharedPointer<MyDoorStationItem> &entry)
{
    switch (entry->getDoorStationType()) {
    case MyDoorStationItem::UNKNOWN:
        qWarning() << "Unable to add an unknown door station";
        return nullptr;
    case MyDoorStationItem::DOORBIRD: {
        // The stations added since the panel opened join the installation
        // only at OK: their serials are taken all the same.
        QSet<quint32> added;
        for (const MyDoorStationModule *module : qAsConst(m_newModules))
            added.insert(module->getSerial());
        const quint32 serial = m_oifManager->getFreeSerial(QBaseModuleDefs::TypeDoorStation, added);
        // Only the masked part decides: a serial whose low 24 bits are zero means that no number
        // was left, whatever the upper bits hold.
        if ((serial & kSerialNumberMask) == 0) {
            qWarning() << "No more not-virtual serial number available for MODDOORSTATION";
            m_prompts->critical(this, tr("Error"),
                                tr("This module can not be added as you have reach the maximum number of module of "
                                   "this type that the application can support (there is too much module of this "
                                   "type in the application)."));
            return nullptr;
        }
        const QSharedPointer<MyDoorBirdItem> doorBird = entry.dynamicCast<MyDoorBirdItem>();
        if (!doorBird)
            return nullptr;
        return QBaseModule::make<MyDoorBirdModule>(serial, doorBird);
    }
    }
    qWarning() << "Module is not instaciated. Unable to handle door station item" << entry->getMac()
               << entry->getHost();
    return nullptr;
}

// The gateway took the login: the station of its answer becomes a module
// (or is the module it already is) and opens in its settings dialog.
void MyDoorStationScanForm::cb_myDoorStationScanner_scanDoorStationInfo(
    QList<QSharedPointer<MyDoorStationItem>> items)
{
    if (!m_currentItem)
        return;
    QSharedPointer<MyDoorStationItem> entry;
    // The answer may list several stations; only the one with the MAC of the pending add request
    // is used, and without a match nothing happens.
    for (const QSharedPointer<MyDoorStationItem> &item : qAsConst(items)) {
        if (item && item->getMac() == m_currentItem->getMac()) {
            entry = item;
            break;
        }
    }
    if (!entry)
        return;
    const QString mac = entry->getMac();
    // A module already known for this MAC is used again, a removed one included, so it keeps its
    // serial and no second module is made for the same station.
    MyDoorStationModule *module = m_installedModules.value(mac);
    if (!module)
        module = m_removedModules.value(mac);
    if (!module)
        module = m_newModules.value(mac);
    if (!module) {
        module = createModule(entry);
        if (!module)
            return;
        // Must be entered before editModule runs, which searches this map to learn whether the
        // module is still outside the installation.
        m_newModules.insert(mac, module);
    }
    const bool accepted = editModule(module) == QDialog::Accepted;
    // Cancelling discards a new module, and leaves a removed one marked for removal. An accepted
    // new module sets no modified flag here, because accept does that when the module really
    // joins.
    if (!accepted && m_newModules.contains(mac)) {
        QBaseModule::discard(m_newModules.take(mac));
    } else if (accepted && m_removedModules.contains(mac)) {
        // Added again: the station stays in the installation.
        m_installedModules.insert(mac, m_removedModules.take(mac));
        m_oifManager->setModified(true);
    } else if (accepted && m_installedModules.contains(mac)) {
        m_oifManager->setModified(true);
    }
    // The maps are final by now, so the row matches the outcome: a manager row after OK, a scan
    // row again after cancelling a new module.
    showDoorStationRow(entry);
}

int MyDoorStationScanForm::editModule(MyDoorStationModule *module)
{
    // A module made here is not in the installation yet: its voice-assistant
    // settings reach the installation with accept, which marks it then.
    const bool isNew = std::find(m_newModules.cbegin(), m_newModules.cend(), module) != m_newModules.cend();
    const bool wasModified = m_oifManager->isModified();
    MyDoorStationForm dialog(this, module, m_oifManager);
    dialog.setModal(true);
    const int result = m_prompts->run(&dialog);
    // If the flag was false before the dialog and true after it, it goes back to false. Otherwise
    // cancelling this form would leave the installation marked as modified for a module it never
    // received. For installed modules the flag stays as the dialog left it.
    if (isNew && m_oifManager->isModified() != wasModified)
        m_oifManager->setModified(wasModified);
    return result;
}

void MyDoorStationScanForm::cb_myDoorStationManagerItemForm_editItem(MyDoorStationModule *module)
{
    if (!module)
        return;
    const bool accepted = editModule(module) == QDialog::Accepted;
    // Read after the dialog has run, so that the lookup uses the MAC the module has now.
    const QSharedPointer<MyDoorStationItem> station = module->getDoorStationItem();
    if (accepted && station && m_installedModules.contains(station->getMac()))
        m_oifManager->setModified(true);
}

// Moves the module and its row from the old MAC to the new one, since both maps are searched by
// the current MAC. The old key must lead to this very module; if neither map has it there, as for
// a module marked as removed, nothing is moved. A new module does not touch the modified flag.
void MyDoorStationScanForm::cb_myDoorStationManagerItemForm_macChanged(MyDoorStationModule *module,
                                                                        const QString &oldMac)
{
    const QSharedPointer<MyDoorStationItem> station = module ? module->getDoorStationItem() : nullptr;
    if (!station)
        return;
    const QString newMac = station->getMac();
    ModuleMap *map = m_installedModules.value(oldMac) == module ? &m_installedModules
                     : m_newModules.value(oldMac) == module     ? &m_newModules
                                                                : nullptr;
    if (!map)
        return;
    map->remove(oldMac);
    map->insert(newMac, module);
    if (QWidget *row = m_itemWidgets.take(oldMac))
        m_itemWidgets.insert(newMac, row);
    if (map == &m_installedModules)
        m_oifManager->setModified(true);
}

void MyDoorStationScanForm::cb_myDoorStationManagerItemForm_removeItem(MyDoorStationModule *module)
{
    // This shared pointer keeps the station alive after its module is discarded below, as
    // showDoorStationRow still needs it for the new scan row.
    const QSharedPointer<MyDoorStationItem> station = module ? module->getDoorStationItem() : nullptr;
    if (!station)
        return;
    const QString description = module->getModuleDescription(false, false);
    //: %1 will be the name of the module
    if (m_prompts->ask(this, tr("Confirmation"), tr("Do you really want to remove module '%1' ?").arg(description),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    const QString mac = station->getMac();
    // A new module was never in the installation, so it can be dropped at once, without the check
    // for uses that an installed one gets.
    if (m_newModules.contains(mac)) {
        QBaseModule::discard(m_newModules.take(mac));
        showDoorStationRow(station);
        return;
    }
    if (!m_installedModules.contains(mac))
        return;
    // the touch screens showing its IOs lose them on accept, the installer told
    if (m_oifManager->isModuleUsedApartFromScreens(module) || !MyOifChanges(*m_oifManager).usesOf(module).isEmpty()) {
        //: %1 will be the name of the module
        m_prompts->warning(this, QString(), tr("Module %1 is used in the application").arg(description),
                           tr("Please remove it from all links, conditions, ..."));
        return;
    }
    // This only marks the module: it stays in the installation and under its gateway until accept.
    // Adding the station again before then takes it back out of m_removedModules.
    m_removedModules.insert(mac, m_installedModules.take(mac));
    showDoorStationRow(station);
}

void MyDoorStationScanForm::accept()
{
    // Worked out first, because both maps are empty by the time the flag is set.
    const bool changed = !m_removedModules.isEmpty() || !m_newModules.isEmpty();
    for (MyDoorStationModule *module : qAsConst(m_removedModules)) {
        // The touch-screen layouts point into the module: out of them first.
        const QString description = module->getModuleDescription(false, false);
        // Serial and description are read while the module is still there; after a successful
        // removeModule the pointer is not used again, and the gateway's child is removed by
        // serial.
        const quint32 serial = module->getSerial();
        const MyOifChanges::Result removed = MyOifChanges(*m_oifManager).removeModule(module);
        if (!removed.done) {
            // something came to use it since it was marked
            m_prompts->warning(this, QString(), tr("Module %1 is used in the application").arg(description),
                               tr("Please remove it from all links, conditions, ..."));
            // A refused module stays in the installation and under its gateway, and the loop goes
            // on with the others.
            continue;
        }
        if (m_gatewayModule)
            m_gatewayModule->removeChild(serial);
        const QStringList screens = MyOifManager::descriptionsOf(removed.clearedFrom);
        if (!screens.isEmpty()) {
            //: %1 will be replaced by the module's description; %2 by the touch screens that showed its IOs, one a line
            m_prompts->information(this, tr("Module deleted"),
                                   tr("%1 was also taken off the layout of:\n%2").arg(description, screens.join(QLatin1Char('\n'))));
        }
    }
    m_removedModules.clear();
    for (MyDoorStationModule *module : qAsConst(m_newModules)) {
        m_oifManager->addModule(module);
        if (m_gatewayModule)
            m_gatewayModule->addChild(module);
    }
    // Cleared without discarding: the modules are in the installation now, and the destructor
    // would discard those still in this map.
    m_newModules.clear();
    if (changed)
        m_oifManager->setModified(true);
    QDialog::accept();
}

// Removed modules need no undoing, as they were only marked. The map of new ones is cleared after
// the discard so that the destructor does not discard the same modules again.
void MyDoorStationScanForm::reject()
{
    qWarning() << "MyDoorStationScanForm: Revert changes";
    QBaseModule::discardAll(m_newModules);
    m_newModules.clear();
    QDialog::reject();
}

void MyDoorStationScanForm::on_buttonBox_accepted()
{
    accept();
}

void MyDoorStationScanForm::on_buttonBox_rejected()
{
    reject();
}

void MyDoorStationScanForm::on_buttonBoxHelp_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocDoorStation);
}

// QDialog answers Escape with reject, which in an embedded panel would hide the form and drop its
// new modules. The event is ignored instead and goes on to the parent. Qt::Dialog includes the
// Qt::Window bit, so the whole value is compared: a plain window shares that bit but is not a
// dialog.
void MyDoorStationScanForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && (windowFlags() & Qt::Dialog) != Qt::Dialog) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
