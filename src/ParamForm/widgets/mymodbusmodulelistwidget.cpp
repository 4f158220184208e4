/*
 * Lists the Modbus devices of one interface and lets the installer add, import, edit, test and
 * delete them. Additions and removals wait in m_addedModules and m_removedModules until
 * applyModifications() carries them into the installation and the interface; cancelModifications()
 * discards the additions and gives back line settings that were overridden. updateModuleList()
 * works out the shown devices from those lists, then refreshListWidget() rebuilds the rows and
 * marks duplicate slaves. An imported JSON description is checked, converted and added to
 * m_addedModules, after which it is treated like a device added by hand.
 */
#include "mymodbusmodulelistwidget.h"
#include "ui_mymodbusmodulelistwidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>

#include "ModuleObj/myaircomodbusmodule.h"
#include "ModuleObj/mybasemodbusmodule.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "ModuleObj/myvoxal02module.h"
#include "ModuleObj/qbasemodule.h"
#include "devices/myjsonmodbusdevairco.h"
#include "devices/myjsonmodbusdevgen.h"
#include "mydocshelper.h"
#include "mymodbusopeners.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "orvanta/myjsonmodbusdevtoovmodule.h"
#include "ovjson.h"
#include "paramformprompts.h"
#include "parser/myjsonmodbusdevaircoparser.h"
#include "parser/myjsonmodbusdevgenparser.h"
#include "parser/myjsonmodbusdevparser.h"

namespace {

// the low 24 bits of a device serial never have their top bit set
constexpr quint32 kSerialNumberLimit = 1u << 23;

// Gives null for a null pointer as well as for a module of another class, so callers need one test
// for both.
MyBaseModbusModule *mymodbusmodulelistwidgetModbusOf(QBaseModule *module)
{
    return dynamic_cast<MyBaseModbusModule *>(module);
}

// The device an item or an action carries; `isDevice` false when the data
// is no device pointer at all.
QBaseModule *deviceOf(const QVariant &data, bool *isDevice = nullptr)
{
    // The exact type is asked for too, because canConvert() alone can accept a variant of a
    // different type. A variant holding a null device pointer still sets isDevice to true; callers
    // use that to tell "no device" from "wrong data".
    const bool ok = data.canConvert<QBaseModule *>() && data.userType() == qMetaTypeId<QBaseModule *>();
    if (isDevice)
        *isDevice = ok;
    return ok ? data.value<QBaseModule *>() : nullptr;
}

void appendLine(QString &issues, const QString &message)
{
    // The break goes between messages, so the text neither starts nor ends with an empty line.
    if (!issues.isEmpty())
        issues += QLatin1Char('\n');
    issues += message;
}

} // namespace

// Without treatComPc there is no installation: m_oif is null, and the checks for use and the
// installation updates are skipped. The list passed in is copied, and removals are recorded beside
// it.
MyModbusModuleListWidget::MyModbusModuleListWidget(QWidget *parent, QBaseModule *ifModule,
                                                   const MyModbusComConfigItem &comCfg,
                                                   const QList<QBaseModule *> &modules, MyTreatComPc *treatComPc)
    : QWidget(parent), ui(new Ui::MyModbusModuleListWidget), m_treatComPc(treatComPc),
      m_oif(treatComPc ? treatComPc->getOif() : nullptr), m_comCfg(comCfg), m_ifModule(ifModule),
      m_initialModules(modules)
{
    // Comes before updateModuleList(), which stores the first device pointers in the row data.
    qRegisterMetaType<QBaseModule *>("QBaseModule *");
    ui->setupUi(this);
    // Slots named after a widget and its signal, such as on_pbDeleteModule_clicked(), are not
    // connected here: setupUi() connects them by name. Adding a connect for one of them would run
    // it twice.
    connect(ui->btnboxHelpJson, &QDialogButtonBox::helpRequested, this,
            &MyModbusModuleListWidget::cb_btnboxHelpJson_helpRequested);
    connect(ui->btnboxHelpModbusDev, &QDialogButtonBox::helpRequested, this,
            &MyModbusModuleListWidget::cb_btnboxHelpModbusDev_helpRequested);
    connect(ui->pbEditModule, &QPushButton::clicked, this, &MyModbusModuleListWidget::cb_pbEditModule_clicked);
    connect(ui->pbTest, &QPushButton::clicked, this, &MyModbusModuleListWidget::cb_pbTest_clicked);
    connect(ui->pbImportJson, &QPushButton::clicked, this, &MyModbusModuleListWidget::cb_pbImportJson_clicked);
    connect(ui->listWidgetModule, &QListWidget::itemDoubleClicked, this,
            &MyModbusModuleListWidget::cb_listWidgetModule_itemDoubleClicked);
    ui->listWidgetModule->setDragEnabled(false);
    ui->listWidgetModule->setDropIndicatorShown(false);
    updateModuleList();
    //: HVAC means 'Heating, Ventilation and Air Conditioning'
    ui->comboBoxModuleType->addItem(tr("HVAC module"), QVariant::fromValue(QBaseModuleDefs::TypeModbusHvac));
    // The item data carry the type that on_pushButtonAddModule_clicked() hands to
    // addModBusModule().
    ui->comboBoxModuleType->addItem(tr("Generic module"), QVariant::fromValue(QBaseModuleDefs::TypeModbus));
    // Nothing is selected yet; the slot for a changed current item enables these two.
    ui->pbDeleteModule->setEnabled(false);
    ui->pbEditModule->setEnabled(false);
}

MyModbusModuleListWidget::~MyModbusModuleListWidget()
{
    // devices added here belong to the list until OK hands them over,
    // however the dialog was closed
    cancelModifications();
    delete ui;
}

void MyModbusModuleListWidget::setComConfig(const MyModbusComConfigItem &comCfg)
{
    // Affects later additions and checks. Devices already listed keep their settings until
    // checkComCfg() next sees them, at the latest in applyModifications().
    m_comCfg = comCfg;
}

QString MyModbusModuleListWidget::getSerialText(const MyModbusSlaveSerialConfigItem &serial)
{
    // Example: 9600 baud with data code 2, parity code 2 and stop code 1 gives "9600-8E1". Stop
    // code 3 stands for 1.5 bits, not 3. A code outside the tables adds nothing to the text.
    static const QHash<quint8, QString> dataBits{{1, "7"}, {2, "8"}, {3, "9"}};
    static const QHash<quint8, QString> parity{{0, "N"}, {1, "O"}, {2, "E"}, {3, "M"}, {4, "S"}};
    static const QHash<quint8, QString> stopBits{{1, "1"}, {2, "2"}, {3, "1.5"}};
    return QString::number(serial.getBaudrate()) + QLatin1Char('-') + dataBits.value(serial.getDataBits())
           + parity.value(serial.getParity()) + stopBits.value(serial.getStopBits());
}

QString MyModbusModuleListWidget::getModuleText(QBaseModule *module) const
{
    QString text = module->getModuleDescription(false, false);
    const MyBaseModbusModule *device = mymodbusmodulelistwidgetModbusOf(module);
    if (!device || !device->getModbusParam())
        return text;
    const QString id = QString::number(device->getSlaveId());
    const MyModbusComConfigItem &cfg = device->getModbusParam()->getComConfig();
    switch (cfg.getConfigType()) {
    case MyModbusComConfigItem::ConfigSerial:
        return text + QStringLiteral(" (ID: %1 @ %2)").arg(id, getSerialText(cfg.getSerialConfig()));
    case MyModbusComConfigItem::ConfigTcp:
        return text + QStringLiteral(" (ID: %1 @ tcp://%2:%3)")
                          .arg(id, cfg.getTcpConfig().getHostAddress().toString(),
                               QString::number(cfg.getTcpConfig().getPort()));
    default:
        return text + QStringLiteral(" (ID: ") + id + QLatin1Char(')');
    }
}

void MyModbusModuleListWidget::updateModuleList()
{
    // Keyed by serial, so removed devices have to be left out before the added ones go in:
    // addModBusModule() may give a new device the serial of a removed one, and the two would
    // compete for one entry.
    m_shownModules.clear();
    for (QBaseModule *module : qAsConst(m_initialModules))
        if (!m_removedModules.contains(module))
            m_shownModules.insert(module->getSerial(), module);
    for (QBaseModule *module : qAsConst(m_addedModules))
        m_shownModules.insert(module->getSerial(), module);
    refreshListWidget();
}

void MyModbusModuleListWidget::refreshListWidget()
{
    // Deletes the rows, so an item pointer taken before this call must not be used after it.
    ui->listWidgetModule->clear();
    QList<QListWidgetItem *> items;
    for (QBaseModule *module : qAsConst(m_shownModules)) {
        // Passing the list widget as parent also inserts the row. The pointers are collected in
        // items because the duplicate search below needs all rows to exist.
        auto *item = new QListWidgetItem(QIcon(module->getNodeIcon()), getModuleText(module), ui->listWidgetModule);
        item->setData(Qt::UserRole, QVariant::fromValue(module));
        items << item;
    }
    // Each device is compared with every other one rather than with the later ones alone, so both
    // members of a clashing pair turn red. One clash is enough to mark a row, hence the break.
    m_duplicate = false;
    for (QListWidgetItem *item : qAsConst(items)) {
        const MyBaseModbusModule *device = mymodbusmodulelistwidgetModbusOf(deviceOf(item->data(Qt::UserRole)));
        if (!device || !device->getModbusParam())
            continue;
        bool clash = false;
        for (QListWidgetItem *other : qAsConst(items)) {
            const MyBaseModbusModule *peer = mymodbusmodulelistwidgetModbusOf(deviceOf(other->data(Qt::UserRole)));
            if (other == item || !peer || !peer->getModbusParam())
                continue;
            // The line or host settings are compared along with the slave ID.
            if (MyModbusComConfigItem::isSameSlave(device->getModbusParam()->getComConfig(), device->getSlaveId(),
                            peer->getModbusParam()->getComConfig(), peer->getSlaveId())) {
                clash = true;
                break;
            }
        }
        if (clash) {
            item->setForeground(QBrush(Qt::red, Qt::SolidPattern));
            item->setToolTip(tr("A ModBus device with a duplicated slave ID has been detected!"));
            m_duplicate = true;
        }
    }
    // Sent on every refresh, also when the answer has not changed, so a listener hears when the
    // last clash is gone.
    emit duplicateState(m_duplicate);
}

int MyModbusModuleListWidget::shownDeviceCount() const
{
    // Holds because m_removedModules takes only devices from m_initialModules, each once; a
    // removed addition leaves m_addedModules instead. With 4 initial, 2 added and 1 removed device
    // the result is 5.
    return m_initialModules.size() + m_addedModules.size() - m_removedModules.size();
}

QBaseModule *MyModbusModuleListWidget::addModBusModule(const QBaseModuleDefs::ModuleType &type)
{
    // Without an interface, or with a maximum of 0 or less, the number of devices is not limited
    // here.
    const int max = m_ifModule ? m_ifModule->getMaxDynamicIo() : -1;
    // The new device is not counted yet, so reaching the maximum already refuses it: with a
    // maximum of 10, the tenth is accepted and the eleventh is not.
    if (max > 0 && shownDeviceCount() >= max) {
        ParamFormPrompts::current().critical(this, tr("Error"),
                                             tr("The maximum number of ModBus devices is reached for this interface!"));
        return nullptr;
    }
    // A serial is the type in the top byte plus a number from 1 to 8388607; the first free number
    // wins. Since the number starts at 1, no candidate is 0, and 0 can mean that none was found.
    quint32 serial = 0;
    for (quint32 n = 1; n < kSerialNumberLimit && serial == 0; ++n) {
        const quint32 candidate = (quint32(type) << 24) + n;
        // Added devices are not in the installation until OK, so their serials have to be checked
        // separately.
        auto hasSerial = [candidate](QBaseModule *m) { return m->getSerial() == candidate; };
        if (std::any_of(m_addedModules.cbegin(), m_addedModules.cend(), hasSerial))
            continue;
        // a removed device leaves the installation before the new one enters it
        if (std::any_of(m_removedModules.cbegin(), m_removedModules.cend(), hasSerial)
            || !m_oif || !m_oif->getModuleBySerial(candidate))
            serial = candidate;
    }
    if (serial == 0) {
        ParamFormPrompts::current().critical(
            this, tr("Error"), tr("The maximum number of ModBus devices is reached for this installation!"));
        return nullptr;
    }
    MyBaseModbusModule *device = nullptr;
    if (type == QBaseModuleDefs::TypeModbus)
        device = QBaseModule::make<MyGenModbusModule>(serial, QVersionNumber(1));
    else if (type == QBaseModuleDefs::TypeModbusHvac)
        device = QBaseModule::make<MyAircoModbusModule>(serial, QVersionNumber(1));
    if (!device) {
        // The two types above are the ones that can be created here. Another type is logged and
        // gives null without a message to the installer.
        qWarning() << "ModType" << quint32(type) << "is not handled to create a new ModBus module instance";
        return nullptr;
    }
    // The interface becomes the parent now, but the device enters its child list only in
    // applyModifications(). Until the caller puts the result in m_addedModules, nothing in this
    // widget keeps track of it.
    device->setParent(m_ifModule);
    device->getModbusParam()->setComConfig(m_comCfg);
    device->setSlaveId(0);
    return device;
}

void MyModbusModuleListWidget::checkComCfg(QBaseModule *module)
{
    // Devices on a serial line share its settings, so the interface's are imposed on them. With
    // other kinds of settings each device keeps its own.
    if (!module || m_comCfg.getConfigType() != MyModbusComConfigItem::ConfigSerial)
        return;
    MyBaseModbusModule *device = mymodbusmodulelistwidgetModbusOf(module);
    if (!device || !device->getModbusParam()) {
        qInfo().noquote() << module->getModuleDescription(false, false) << "is not a MyBaseModbusModule";
        return;
    }
    // Ends the check without a warning, so repeated calls for a device already in line stay
    // silent.
    if (device->getModbusParam()->getComConfig() == m_comCfg)
        return;
    const QString interfaceName =
        m_ifModule ? QBaseModuleDefs::getReferenceName(m_ifModule->getModuleType(), m_ifModule->getVersion())
                   : QString();
    ParamFormPrompts::current().warning(
        this, tr("Warning"),
        tr("The serial configuration of %1 will be overridden by the serial configuration of the %2!",
           "%1 will be replaced by the ModBus slave name; %2 will be replaced by OVOXAL02")
            .arg(device->getName(), interfaceName));
    // Only the first settings are kept, so a second override does not replace the original with an
    // already overridden value. Devices added here need no entry, as cancelling discards them
    // altogether.
    if (m_initialModules.contains(module) && !m_lineOverrides.contains(module))
        m_lineOverrides.insert(module, device->getModbusParam()->getComConfig());
    // Takes effect on the device at once, not on OK; cancelModifications() undoes it from
    // m_lineOverrides.
    device->getModbusParam()->setComConfig(m_comCfg);
}

// Names what keeps the device: the objects that use it or its IOs, or
// else its IOs' own links, which it cannot leave behind.
QString MyModbusModuleListWidget::usersOf(const QBaseModule *module) const
{
    // Needs an installation: m_oif is dereferenced without a test, and the callers come here only
    // after finding it set.
    const MyOifChanges changes(*m_oif);
    QStringList users = MyOifChanges::holdersOf(changes.usesOf(module));
    if (users.isEmpty())
        users = MyOifChanges::holdersOf(changes.ownUsesOf(module));
    if (users.isEmpty())
        return QString();
    //: %1 will be replaced by the objects that use the module, one a line
    return QLatin1Char('\n') + tr("It is used by:\n%1").arg(users.join(QLatin1Char('\n')));
}

void MyModbusModuleListWidget::tellUsed(const QBaseModule *module)
{
    // usersOf() starts its text with a line break or returns nothing, so it can be appended
    // directly.
    ParamFormPrompts::current().critical(
        this, tr("Error"), tr("This module can not be removed as it is still used in application") + usersOf(module));
}

void MyModbusModuleListWidget::deleteModule(QBaseModule *module)
{
    if (!module)
        return;
    // the touch screens showing its IOs lose them when applied, the installer told
    if (m_oif && (m_oif->isModuleUsedApartFromScreens(module) || !MyOifChanges(*m_oif).usesOf(module).isEmpty())) {
        // Refused before the question is asked, so the installer does not confirm a removal that
        // cannot take place.
        qWarning().noquote() << "Can not remove in-use module:" << module->getModuleDescription(false, false);
        tellUsed(module);
        return;
    }
    // Any answer other than Yes leaves the device where it is.
    if (ParamFormPrompts::current().ask(this, tr("Confirmation"), tr("Do you really want to remove this module ?"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // A device that came with the list is only marked, so it stays intact in the installation
    // until OK. One added here is unknown to the installation and is destroyed at once.
    if (m_initialModules.contains(module)) {
        if (!m_removedModules.contains(module))
            m_removedModules.append(module);
    } else if (m_addedModules.removeOne(module)) {
        QBaseModule::discard(module);
    }
    // Must follow directly: after a discard the old row still holds a pointer to the destroyed
    // device.
    updateModuleList();
}

void MyModbusModuleListWidget::editModule(QBaseModule *module)
{
    // Editing itself is left to whoever receives the signal, who also gets the shown devices,
    // including additions still waiting for OK. A null pointer or another class of module sends
    // nothing.
    if (MyBaseModbusModule *device = mymodbusmodulelistwidgetModbusOf(module))
        emit deviceEditRequested(device, m_shownModules.values());
}

void MyModbusModuleListWidget::deviceEdited()
{
    // Edits are made on the device itself and do not wait for applyModifications(), so the
    // installation is marked as changed here. The refresh then updates the row texts and looks for
    // duplicates again, since the slave ID may be new.
    if (m_oif)
        m_oif->setModified(true);
    refreshListWidget();
}

QBaseModule *MyModbusModuleListWidget::moduleOfCurrentItem() const
{
    QListWidgetItem *item = ui->listWidgetModule->currentItem();
    return item ? deviceOf(item->data(Qt::UserRole)) : nullptr;
}

void MyModbusModuleListWidget::on_pushButtonAddModule_clicked()
{
    const auto type = ui->comboBoxModuleType->currentData().value<QBaseModuleDefs::ModuleType>();
    // A null result needs no message here: addModBusModule() has already told the installer or
    // written to the log.
    if (QBaseModule *module = addModBusModule(type)) {
        m_addedModules.append(module);
        updateModuleList();
    }
}

void MyModbusModuleListWidget::cb_pbEditModule_clicked()
{
    // Takes the double-click path, so the button also gets the check of the line settings.
    if (moduleOfCurrentItem())
        cb_listWidgetModule_itemDoubleClicked(ui->listWidgetModule->currentItem());
}

void MyModbusModuleListWidget::cb_listWidgetModule_itemDoubleClicked(QListWidgetItem *item)
{
    QBaseModule *module = item ? deviceOf(item->data(Qt::UserRole)) : nullptr;
    if (!module)
        return;
    // The order matters: the line check follows the edit request so that it can catch settings
    // changed by a slot that has returned, and the refresh comes last to show the outcome of both.
    editModule(module);
    checkComCfg(module);
    refreshListWidget();
}

void MyModbusModuleListWidget::cb_editAction_triggered()
{
    // The device comes from the menu action that sent the signal. Called directly, the slot has no
    // sender and ends in the warning.
    auto *action = qobject_cast<QAction *>(sender());
    QBaseModule *module = action ? deviceOf(action->data()) : nullptr;
    if (!module) {
        qWarning() << "No QBaseModule associated to edit action";
        return;
    }
    editModule(module);
}

void MyModbusModuleListWidget::on_pbDeleteModule_clicked()
{
    deleteModule(moduleOfCurrentItem());
}

void MyModbusModuleListWidget::on_listWidgetModule_keyPressSignal(QKeyEvent *event, QListWidgetItem *item)
{
    // Ignoring the event lets other handlers have the key.
    if (event->key() != Qt::Key_Delete) {
        event->ignore();
        return;
    }
    bool isDevice = false;
    // Without an item isDevice stays false, so that case ends in the first warning below.
    QBaseModule *module = item ? deviceOf(item->data(Qt::UserRole), &isDevice) : nullptr;
    if (!isDevice) {
        qWarning() << "Data associated to widget is not a QBaseModule!";
        return;
    }
    if (!module) {
        qWarning() << "No QBaseModule associated to delete action";
        return;
    }
    deleteModule(module);
}

void MyModbusModuleListWidget::cb_deleteAction_triggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    QBaseModule *module = action ? deviceOf(action->data()) : nullptr;
    if (!module) {
        qWarning() << "No QBaseModule associated to delete action";
        return;
    }
    deleteModule(module);
}

void MyModbusModuleListWidget::on_listWidgetModule_customContextMenuRequested(const QPoint &pos)
{
    // The position is relative to the viewport, which is why the same viewport maps it to the
    // screen for the menu.
    QListWidgetItem *item = ui->listWidgetModule->itemAt(pos);
    if (!item) {
        qWarning() << "No item selected";
        return;
    }
    bool isDevice = false;
    QBaseModule *module = deviceOf(item->data(Qt::UserRole), &isDevice);
    if (!isDevice) {
        qWarning() << "Data of item" << item->text() << "is not a QBaseModule*";
        return;
    }
    if (!module) {
        qWarning() << "No QBaseModule associated to item" << item->text();
        return;
    }
    QMenu menu(this);
    QAction *edit = menu.addAction(QIcon(QStringLiteral(":/Icons/EditCle")), tr("Edit"));
    QAction *remove = menu.addAction(QIcon(QStringLiteral(":/Icons/NoXRed")), tr("Delete"));
    // The device is stored in both actions because their slots have no argument for it and read it
    // through sender().
    for (QAction *action : {edit, remove}) {
        action->setShortcut(QKeySequence());
        action->setIconVisibleInMenu(true);
        action->setData(QVariant::fromValue(module));
    }
    // A first filter only: deleteModule() also looks at usesOf(), so an enabled entry can still be
    // refused.
    remove->setEnabled(!(m_oif && m_oif->isModuleUsedApartFromScreens(module)));
    connect(edit, &QAction::triggered, this, &MyModbusModuleListWidget::cb_editAction_triggered);
    connect(remove, &QAction::triggered, this, &MyModbusModuleListWidget::cb_deleteAction_triggered);
    // Blocks until the menu closes, so the menu and its actions, which live on the stack, still
    // exist while a chosen slot runs.
    menu.exec(ui->listWidgetModule->viewport()->mapToGlobal(pos));
}

void MyModbusModuleListWidget::on_listWidgetModule_currentItemChanged(QListWidgetItem *current, QListWidgetItem *)
{
    // There is no current item when the list is empty or the selection was reset, and then there
    // is nothing to edit or delete.
    if (!current) {
        ui->pbDeleteModule->setEnabled(false);
        ui->pbEditModule->setEnabled(false);
        return;
    }
    bool isDevice = false;
    QBaseModule *module = deviceOf(current->data(Qt::UserRole), &isDevice);
    if (!isDevice) {
        qWarning() << "Data associated to widget is not a QBaseModule!";
        return;
    }
    if (!module)
        return;
    // Being shown on a touch screen alone does not lock the button. A true value also means m_oif
    // is set, as usersOf() needs below.
    const bool used = m_oif && m_oif->isModuleUsedApartFromScreens(module);
    ui->pbDeleteModule->setEnabled(!used);
    // the locked button says who keeps the device, as the refusal does
    ui->pbDeleteModule->setToolTip(
        used ? tr("This device can not be removed as it is still in use!") + usersOf(module) : QString());
    ui->pbEditModule->setEnabled(true);
}

void MyModbusModuleListWidget::cb_pbTest_clicked()
{
    QListWidgetItem *item = ui->listWidgetModule->currentItem();
    if (!item) {
        // no device chosen: the interface itself is tested
        MyModbusOpeners::openLiveTest(this, m_treatComPc, m_ifModule, m_comCfg, 0);
        return;
    }
    // With a device chosen, the test uses that device's own settings and slave ID rather than
    // m_comCfg and 0.
    MyBaseModbusModule *device = mymodbusmodulelistwidgetModbusOf(deviceOf(item->data(Qt::UserRole)));
    if (!device || !device->getModbusParam())
        return;
    MyModbusOpeners::openLiveTest(this, m_treatComPc, m_ifModule, device->getModbusParam()->getComConfig(),
                                  device->getSlaveId());
}

void MyModbusModuleListWidget::cb_btnboxHelpJson_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocModbusJson);
}

void MyModbusModuleListWidget::cb_btnboxHelpModbusDev_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocModbusDevice);
}

void MyModbusModuleListWidget::applyModifications()
{
    // Removals come before additions so that serials and places on the interface are free again
    // for the new devices. Taking the entry out first makes the loop end even when a removal is
    // refused.
    while (!m_removedModules.isEmpty()) {
        QBaseModule *module = m_removedModules.takeFirst();
        // Serial and description are read before removeModule(). After a successful removal the
        // pointer serves only to find the entry in m_initialModules and is not dereferenced again.
        const quint32 serial = module->getSerial();
        if (m_oif) {
            const QString description = module->getModuleDescription(false, false);
            const MyOifChanges::Result removed = MyOifChanges(*m_oif).removeModule(module);
            if (!removed.done) {
                // something came to use it since it was marked
                qWarning().noquote() << "Can not remove in-use module:" << description;
                tellUsed(module);
                // A refused device stays in m_initialModules without its removal mark, so the line
                // check below treats it like the ones that were kept.
                continue;
            }
            if (m_ifModule)
                m_ifModule->removeChild(serial);
            // Keeps the removed device out of the loop over m_initialModules that follows.
            m_initialModules.removeOne(module);
            const QStringList screens = MyOifManager::descriptionsOf(removed.clearedFrom);
            if (!screens.isEmpty()) {
                //: %1 will be replaced by the device's description; %2 by the touch screens that showed its IOs, one a line
                ParamFormPrompts::current().information(
                    this, tr("Module deleted"),
                    tr("%1 was also taken off the layout of:\n%2").arg(description, screens.join(QLatin1Char('\n'))));
            }
        } else {
            if (m_ifModule)
                m_ifModule->removeChild(serial);
            m_initialModules.removeOne(module);
        }
    }
    // setComConfig() may have changed the line since the devices were last checked, so all that
    // remain are compared again.
    for (QBaseModule *module : qAsConst(m_initialModules))
        checkComCfg(module);
    while (!m_addedModules.isEmpty()) {
        // Taking the device out of m_addedModules ends the list's hold on it; otherwise the
        // destructor would discard a device the installation now uses.
        QBaseModule *module = m_addedModules.takeFirst();
        if (m_oif)
            m_oif->addModule(module);
        if (m_ifModule)
            m_ifModule->addChild(module);
        checkComCfg(module);
    }
    // The overrides are final now. Were the old settings kept, cancelModifications() in the
    // destructor would put them back.
    m_lineOverrides.clear();
}

void MyModbusModuleListWidget::cancelModifications()
{
    // The installation has not seen these devices, so they can be destroyed outright. This list
    // and the overrides are emptied, so a second call, such as the destructor's after a cancel,
    // changes nothing.
    QBaseModule::discardAll(m_addedModules);
    m_addedModules.clear();
    // Puts back the settings each device had before its first override. Entries are made by
    // checkComCfg() only for devices with a Modbus parameter, so it is used here without a test.
    for (auto it = m_lineOverrides.constBegin(); it != m_lineOverrides.constEnd(); ++it)
        if (auto *device = mymodbusmodulelistwidgetModbusOf(it.key()))
            device->getModbusParam()->setComConfig(it.value());
    m_lineOverrides.clear();
}

// ------------------------------------------------------------- JSON import

void MyModbusModuleListWidget::cb_pbImportJson_clicked()
{
    ParamFormPrompts &prompts = ParamFormPrompts::current();
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    const QString path = prompts.getOpenFileName(this, tr("Open config file"),
                                                 documents.isEmpty() ? QString() : documents.first(),
                                                 tr("JSON (*.json)"));
    // An empty path means that no file was chosen, which is not an error.
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        prompts.critical(this, QStringLiteral("Error"),
                         QStringLiteral("Unable to open ") + path + QStringLiteral(" : ") + file.errorString());
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    QString parseError;
    QJsonDocument doc = OvJson::parse(content, &parseError);
    // A null document is the sign of failed parsing; parseError then goes into the message.
    if (doc.isNull()) {
        prompts.critical(this, QStringLiteral("Error"),
                         QStringLiteral("Unable to parse ") + path + QStringLiteral(" : ") + parseError);
        return;
    }
    QString issues;
    QBaseModule *module = nullptr;
    const char *const argsComment = "%1 will be replaced by the name of file; %2 will be replaced by the error message";
    // A failure can come after the device was made, when the conversion fails. In that case module
    // is set and belongs to this slot, which has to discard it.
    if (!createModbusModuleFromJsonDev(doc, issues, &module)) {
        QBaseModule::discard(module);
        prompts.critical(this, tr("Error"), tr("Unable to create Orvanta module from %1 : %2", argsComment).arg(path, issues));
        return;
    }
    // Issues after a success do not stop the import; the installer is warned and the device is
    // kept.
    if (!issues.isEmpty()) {
        qWarning().noquote() << "Non fatal issues when extracting ModBus device from JSON!" << issues;
        prompts.warning(this, tr("Warning"),
                        tr("Some issues when creating Orvanta module from %1 : %2", argsComment).arg(path, issues));
    }
    MyBaseModbusModule *device = mymodbusmodulelistwidgetModbusOf(module);
    if (!device || !device->getModbusParam()) {
        prompts.critical(this, tr("Error"), tr("The created module is not a ModBus module!"));
        QBaseModule::discard(module);
        return;
    }
    // A description without line or host settings takes those of the interface. Settings of its
    // own are kept, unless the interface is serial and checkComCfg() replaces them, with its
    // warning.
    if (device->getModbusParam()->getComConfig().getConfigType() == MyModbusComConfigItem::ConfigNone)
        device->getModbusParam()->setComConfig(m_comCfg);
    checkComCfg(device);
    // From here the list owns the device, and it reaches the installation only on OK.
    m_addedModules.append(device);
    updateModuleList();
}

namespace {

// Reads one handled kind of description and converts it into a new device
// of the list's new-device rule; the record lives only for this call.
template <typename Record, typename Device>
bool importKind(const QJsonDocument &doc, QString &issues, QBaseModule **module,
                bool (*extract)(const QJsonDocument &, Record &, QString &),
                bool (*convert)(const Record &, Device **), const std::function<QBaseModule *()> &create,
                const char *createLog, const QString &createIssue, const QString &convertIssue,
                const std::function<QString(const Record &, bool (*)(const Record &, Device **))> &refusal)
{
    // The reader reports in two ways: false ends the import, while true with some text is a
    // partial success whose text is passed on and the work continues.
    Record record;
    QString readerText;
    if (!extract(doc, record, readerText)) {
        qWarning().noquote() << "Unable to extract ModBus device from JSON!" << readerText;
        appendLine(issues, MyModbusModuleListWidget::tr("Unable to extract the ModBus device!") + QLatin1Char('\n')
                               + readerText);
        return false;
    }
    if (!readerText.isEmpty())
        appendLine(issues, MyModbusModuleListWidget::tr("Unable to extract the ModBus device!") + QLatin1Char('\n')
                               + readerText);
    // what the device dialog would refuse is refused before a device is made
    const QString refused = refusal(record, convert);
    if (!refused.isEmpty()) {
        qWarning().noquote() << refused;
        appendLine(issues, refused);
        return false;
    }
    *module = create();
    // One test covers two cases: create() gave null, for instance because the maximum was reached,
    // or it gave a device of another class. A device that was made is already in the caller's
    // pointer and is discarded there.
    auto *device = dynamic_cast<Device *>(*module);
    if (!device) {
        qWarning() << createLog;
        appendLine(issues, createIssue);
        return false;
    }
    // Fills the device just made. A failure leaves it in the caller's pointer, half converted, for
    // the caller to discard.
    if (!convert(record, &device)) {
        appendLine(issues, convertIssue + QLatin1Char('\n') + readerText);
        return false;
    }
    return true;
}

} // namespace

// Why a description cannot become a device of this interface, or nothing:
// more IOs than a module can number, or more Lua items than the interface's
// register budget leaves, counted on a scratch conversion as the device
// dialog counts them. A description that does not convert is left to the
// conversion's own message.
template <typename Record, typename Device>
QString MyModbusModuleListWidget::importRefusal(const Record &record, bool (*convert)(const Record &, Device **)) const
{
    // Negative counts are taken as 0 so that they cannot hide others: 10, -1 and 4 make 14, not
    // 13.
    int ios = 0;
    for (int count : record.getIoCounts())
        ios += qMax(0, count);
    // Exactly the maximum is still accepted.
    if (ios > MyJsonModbusDevToOvModule::kMaxIoCount)
        return tr("The device has %1 IOs, more than the %2 IOs a ModBus device can hold!")
            .arg(ios)
            .arg(MyJsonModbusDevToOvModule::kMaxIoCount);
    // The register budget below belongs to this class of interface; for another one, or none, the
    // IO count is the sole limit.
    if (!dynamic_cast<MyVoxAl02Module *>(m_ifModule))
        return QString();
    // Starting from a null pointer makes the conversion supply a device of its own, so the trial
    // needs no serial from the list and leaves the list unchanged.
    Device *scratch = nullptr;
    if (!convert(record, &scratch))
        return QString();
    // Read before the discard, as the item list goes with the scratch device.
    const int needed = scratch->getLuaModbusItemList().size();
    QBaseModule::discard(scratch);
    // Counts the shown devices, so additions waiting for OK use up registers and devices marked
    // for removal already give theirs back.
    const int used = MyBaseModbusModule::countModbusRegisters(m_shownModules.values(), nullptr);
    // Filling the budget exactly is allowed: if it were 100 with 90 used, a device needing 10
    // would pass and one needing 11 would be refused with 10 reported as free.
    if (used + needed <= MyVoxAl02Module::getMaxModbusRegisters())
        return QString();
    // the device dialog's own refusal, in its words
    return QCoreApplication::translate("MyModbusModuleForm",
                                       "The maximum number of ModBus registers is reached. Unable to add these registers !")
           + QLatin1Char('\n')
           + tr("The device needs %1 ModBus registers; %2 of the %3 of the interface are free.")
                 .arg(needed)
                 .arg(qMax(0, MyVoxAl02Module::getMaxModbusRegisters() - used))
                 .arg(MyVoxAl02Module::getMaxModbusRegisters());
}

bool MyModbusModuleListWidget::createModbusModuleFromJsonDev(QJsonDocument &doc, QString &issues, QBaseModule **module)
{
    *module = nullptr;
    // Used only in the default branch; the kinds refused by name have their own message.
    QString typeError;
    const MyJsonModbusDev::DeviceType type = MyJsonModbusDevParser::getDeviceType(doc, typeError);
    // Logs the message, hands it to the caller through issues and returns false, so a case can
    // refuse in one statement.
    auto refuse = [&issues](const QString &message) {
        qWarning().noquote() << message;
        appendLine(issues, message);
        return false;
    };
    switch (type) {
    case MyJsonModbusDev::DevAirco:
        // The record and device classes must match the reader and converter passed along. Creation
        // goes through addModBusModule(), so an imported device meets the same maximum and serial
        // rules as one added by hand.
        return importKind<MyJsonModbusDevAirco, MyAircoModbusModule>(
            doc, issues, module, &MyJsonModbusDevAircoParser::extractFromJson,
            &MyJsonModbusDevToOvModule::jsonDevAircoToAircoModbusModule,
            [this] { return addModBusModule(QBaseModuleDefs::TypeModbusHvac); }, "Unable to create MyAircoModBusModule!",
            tr("Unable to create the HVAC module!", "HVAC stands for 'Heating, ventilation, and air conditioning'"),
            tr("Unable to convert the JSON module to a Orvanta HVAC module!"),
            [this](const MyJsonModbusDevAirco &record, auto convert) { return importRefusal(record, convert); });
    // Energy and generic descriptions share one reader and both become a generic device.
    case MyJsonModbusDev::DevEnergy:
    case MyJsonModbusDev::DevGeneric:
        return importKind<MyJsonModbusDevGen, MyGenModbusModule>(
            doc, issues, module, &MyJsonModbusDevGenParser::extractFromJson,
            &MyJsonModbusDevToOvModule::jsonDevGenToGenModbusModule,
            [this] { return addModBusModule(QBaseModuleDefs::TypeModbus); }, "Unable to create MyGenModBusModule!",
            tr("Unable to create the generic module!"),
            tr("Unable to convert the JSON module to a Orvanta generic module!"),
            [this](const MyJsonModbusDevGen &record, auto convert) { return importRefusal(record, convert); });
    // This kind and the two after it are recognised but not converted; module stays null, so the
    // caller has no device to discard.
    case MyJsonModbusDev::DevHeatPump:
        return refuse(tr("The heat pump ModBus device type is not handled for now!"));
    case MyJsonModbusDev::DevEvCharger:
        return refuse(tr("The E.V. charger ModBus device type is not handled for now!"));
    case MyJsonModbusDev::DevBattery:
        return refuse(tr("The battery ModBus device type is not handled for now!"));
    default:
        qWarning().noquote() << "Unexpected ModBus device type from JSON!" << typeError;
        appendLine(issues, tr("Unexpected ModBus device type from JSON!") + QLatin1Char('\n') + typeError);
        return false;
    }
}
