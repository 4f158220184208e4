// What the installer does with the scan lists: adding new modules,
// deleting modules and marking away ones present; written into the
// installation on Ok.
#include "myscanform.h"
#include "ui_myscanform.h"

#include <QAction>
#include <QDebug>
#include <QKeyEvent>
#include <QMenu>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "Widgets/mylistwidget.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "myreplaceform.h"
#include "userprompts.h"

namespace {

// The type code is the top byte of a card number: 0x0A000010 has type 0x0A and number 0x10. A code
// that validateModuleType rejects counts as no master, so `type` is read only once it has been
// validated.
bool isMasterCard(quint32 card)
{
    QBaseModuleDefs::ModuleType type;
    return QBaseModuleDefs::validateModuleType(quint8(card >> 24), type) && QBaseModuleDefs::isMasterModule(type);
}

bool isMasterModule(const QBaseModule *module) { return QBaseModuleDefs::isMasterModule(module->getModuleType()); }

// For message texts: an empty version is passed because the callers have just the card number.
QString nameOf(quint32 card) { return QBaseModuleDefs::getModuleNameWithSerial(card, QVersionNumber()); }

} // namespace

// Meaningful only inside a slot run by a menu action's signal, since sender() is null otherwise.
// `ok` is needed besides the row because -1 is also the data of the actions that concern a whole
// list.
int MyScanForm::rowOfSender(bool *ok) const
{
    auto *action = qobject_cast<QAction *>(sender());
    *ok = action != nullptr;
    if (!action) {
        qWarning() << "Unable to get associated QAction of this event";
        return -1;
    }
    return action->data().toInt();
}

// Moves a new module to the present list and notes what Ok has to do for it. Master modules and
// rows out of range are left alone. cb_addAllNew passes `refresh` false to rebuild the lists once
// at the end.
void MyScanForm::addEntry(int row, bool refresh)
{
    if (row < 0 || row >= m_newList.size() || isMasterCard(m_newList.at(row).getCard()))
        return;
    const MyReplacedCardInfo entry = m_newList.takeAt(row);
    // An entry waiting for deletion still has its module in the installation, so adding it back
    // just cancels the deletion. Putting it in the add list as well would have Ok create a module
    // that was never removed.
    if (m_deleteList.contains(entry))
        m_deleteList.removeOne(entry);
    else
        m_addList << entry;
    m_presentList << entry;
    if (refresh)
        refreshLists();
}

void MyScanForm::cb_addNew()
{
    bool ok = false;
    const int row = rowOfSender(&ok);
    if (ok)
        addEntry(row, true);
}

void MyScanForm::cb_addAllNew()
{
    int row = 0;
    // addEntry takes the row out of the list, so the next entry slides into the same row and `row`
    // moves on only past a master. With [A, master, B], A goes at row 0, the master is skipped, B
    // goes at row 1, and the loop ends at size 1. The test must match the one in addEntry: an
    // entry refused there but not here would loop forever.
    while (row < m_newList.size()) {
        if (isMasterCard(m_newList.at(row).getCard()))
            ++row;
        else
            addEntry(row, false);
    }
    refreshLists();
}

// True, after telling why, when the module cannot be taken out here.
bool MyScanForm::refusesDeletion(QBaseModule *module, const MyReplacedCardInfo &entry)
{
    // A built-in module goes with its parent, whatever uses it, so this is settled before the uses
    // are looked up. getParent() gives the parent's card number first and the module itself
    // second.
    if (module->isBuiltIn()) {
        m_prompts->tell(this, QMessageBox::Critical, tr("Error"),
                        tr("The built-in module '%1' can not be removed. This can only be done by removing its "
                           "parent module '%2'.")
                            .arg(nameOf(entry.getCard()), nameOf(module->getParent().first)));
        return true;
    }
    // the touch screens showing its IOs lose them on OK, the installer told
    const MyOifChanges changes(*m_oifManager);
    // Two questions are asked: who holds the module, and whether the installation counts it as
    // used apart from the touch screens. Either one refuses, and a module shown on screens alone
    // passes; applyChanges then names the screens it was taken off.
    const QStringList users = MyOifChanges::holdersOf(changes.usesOf(module));
    if (!users.isEmpty() || m_oifManager->isModuleUsedApartFromScreens(module)) {
        // kept by nothing else, it is kept by its own IOs' links
        tellUsed(module, users.isEmpty() ? MyOifChanges::holdersOf(changes.ownUsesOf(module)) : users);
        return true;
    }
    return false;
}

void MyScanForm::tellUsed(const QBaseModule *module, const QStringList &users)
{
    // The box is not shown itself: it carries the two texts to m_prompts, which does the telling.
    // An empty `users` leaves out the list of users.
    QMessageBox box(QMessageBox::Warning, QString(),
                    tr("Module %1 is used in the application").arg(module->getModuleDescription(false, false)));
    QString informative = tr("Please remove it from all links, conditions, ...");
    if (!users.isEmpty())
        //: %1 will be replaced by the objects that use the module, one a line
        informative += QLatin1Char('\n') + tr("It is used by:\n%1").arg(users.join(QLatin1Char('\n')));
    box.setInformativeText(informative);
    m_prompts->tell(nullptr, QMessageBox::Warning, QString(), box.text(), box.informativeText());
}

// The number was taken meanwhile: by a module shown as away, or one whose
// deletion was refused.
void MyScanForm::tellNotRenumbered(const QBaseModule *module, quint32 serial, const QString &why)
{
    const QString description = module->getModuleDescription(false, false);
    qWarning().noquote() << description << "keeps its number:" << why;
    // The number may have no holder, or the module itself may be found under it. The shorter text
    // is used then, as there is no other module to name.
    const QBaseModule *holder = m_oifManager->getModuleBySerial(serial);
    const QString text = holder && holder != module
                             //: %1 will be replaced by the module's description, %2 by the one of the module that has the number
                             ? tr("%1 keeps its number: %2 has the one it was given.")
                                   .arg(description, holder->getModuleDescription(false, false))
                             //: %1 will be replaced by the module's description
                             : tr("%1 keeps its number.").arg(description);
    m_prompts->tell(this, QMessageBox::Warning, tr("Module not renumbered"), text);
}

// Moves a present entry back to the new list, from where addEntry can take it again. Returns false
// when the row is out of range or the deletion is refused, the lists then being unchanged. The
// checks run from the most specific message to the most general, so their order decides what the
// installer is told.
bool MyScanForm::deletePresentEntry(int row)
{
    if (row < 0 || row >= m_presentList.size())
        return false;
    const MyReplacedCardInfo entry = m_presentList.at(row);
    QBaseModule *module = m_oifManager->getModuleBySerial(entry.getCard());
    // No module has this number yet: the entry was added in this dialog and Ok has not created it.
    // Dropping it from the add list is enough, and nothing is put in the delete list.
    if (!module) {
        m_presentList.removeAt(row);
        m_newList << entry;
        m_addList.removeOne(entry);
    } else {
        // A built-in child is told as such before what its type forbids.
        if (module->isBuiltIn() && refusesDeletion(module, entry))
            return false;
        if (isMasterModule(module)) {
            m_prompts->tell(this, QMessageBox::Critical, tr("Error"),
                            tr("%1 can not be removed from application !").arg(module->getModuleDescription(false, false)));
            return false;
        }
        // Modules of these three types are taken out through the parameters dialog of their
        // parent. The parent may be unknown, in which case the text names examples of parent types
        // instead.
        const int code = int(module->getModuleType());
        if (code == 245 || code == 241 || code == 243) {
            const QBaseModule *parent = module->getParent().second;
            m_prompts->tell(this, QMessageBox::Critical, tr("Error"),
                            tr("%1 can not be removed from this dialog ! Please remove it from parameters dialog of "
                               "its parent module (%2) !")
                                .arg(module->getModuleDescription(false, false),
                                     parent ? parent->getModuleDescription(false, false)
                                            : QStringLiteral("OJYW02, OVOXAL02, ...")));
            return false;
        }
        // Built-in modules have been dealt with above, so what can still refuse here is a use of
        // the module.
        if (refusesDeletion(module, entry))
            return false;
        // The entry is shown as new while its module stays in the installation until applyChanges.
        // Being in both the new and the delete list is what lets addEntry recognise a deletion to
        // cancel.
        m_presentList.removeAt(row);
        m_newList << entry;
        m_deleteList << entry;
    }
    refreshLists();
    // Keeps the selection in place so that several entries can be deleted in a row by key.
    // Deleting the last of three rows, row 2, leaves two, and qMin(2, 1) selects row 1.
    if (!m_presentList.isEmpty())
        ui->listWidgetPresent->setCurrentRow(qMin(row, m_presentList.size() - 1));
    return true;
}

void MyScanForm::cb_deletePresent()
{
    bool ok = false;
    const int row = rowOfSender(&ok);
    if (ok)
        deletePresentEntry(row);
}

void MyScanForm::cb_deleteAway()
{
    bool ok = false;
    const int row = rowOfSender(&ok);
    if (!ok || row < 0 || row >= m_awayList.size())
        return;
    // The module must exist, and the refusal is told before any list changes.
    QBaseModule *module = m_oifManager->getModuleBySerial(m_awayList.at(row).getCard());
    if (!module || refusesDeletion(module, m_awayList.at(row)))
        return;
    // Unlike a deleted present entry, this one does not go to the new list. Its number stays taken
    // for checkAddressFree until Ok, because the installation still has the module.
    m_deleteList << m_awayList.takeAt(row);
    refreshLists();
}

void MyScanForm::cb_forceAllPresent()
{
    // Runs from the end so that takeAt does not shift rows still to be visited. The entries
    // therefore join the present list in reverse order: away [A, B] is appended as B, A. Entries
    // without a module in the installation stay away.
    for (int row = m_awayList.size() - 1; row >= 0; --row) {
        QBaseModule *module = m_oifManager->getModuleBySerial(m_awayList.at(row).getCard());
        if (!module)
            continue;
        // The flag changes in the module at once, not in applyChanges.
        module->setAway(false);
        m_presentList << m_awayList.takeAt(row);
    }
    refreshLists();
}

namespace {

// Stores the row in the action's data, where rowOfSender and rowOfMenuAction read it back. The
// menu becomes the action's parent, which rowOfMenuAction relies on to find the list. Actions for
// a whole list pass -1.
QAction *addRowAction(QMenu &menu, const QString &icon, const QString &text, int row)
{
    QAction *action = icon.isEmpty() ? menu.addAction(text) : menu.addAction(QIcon(icon), text);
    action->setIconVisibleInMenu(true);
    action->setData(row);
    return action;
}

} // namespace

void MyScanForm::on_listWidgetPresent_customContextMenuRequested(const QPoint &pos)
{
    QListWidgetItem *item = ui->listWidgetPresent->itemAt(pos);
    if (!item)
        return;
    // The list must be the menu's parent: rowOfMenuAction compares it with the list it expects.
    // The menu can live on the stack because exec() blocks, and the slots run before it returns.
    QMenu menu(ui->listWidgetPresent);
    const int row = ui->listWidgetPresent->row(item);
    connect(addRowAction(menu, QStringLiteral(":/Icons/NoXRed"), tr("Delete"), row), &QAction::triggered, this,
            &MyScanForm::cb_deletePresent);
    connect(addRowAction(menu, QStringLiteral(":/Icons/RenamePen"), tr("Replace"), row), &QAction::triggered, this,
            &MyScanForm::cb_replacePresent);
    // The position is in the viewport's coordinates, not in those of the list widget with its
    // frame.
    menu.exec(ui->listWidgetPresent->viewport()->mapToGlobal(pos));
}

void MyScanForm::on_listWidgetAway_customContextMenuRequested(const QPoint &pos)
{
    if (ui->listWidgetAway->count() == 0)
        return;
    QMenu menu(ui->listWidgetAway);
    // A click beside the entries still gets the menu, with just the action for the whole list.
    if (QListWidgetItem *item = ui->listWidgetAway->itemAt(pos)) {
        const int row = ui->listWidgetAway->row(item);
        const QBaseModule *module =
            row < m_awayList.size() ? m_oifManager->getModuleBySerial(m_awayList.at(row).getCard()) : nullptr;
        if (module)
            connect(addRowAction(menu, QStringLiteral(":/Icons/RenamePen"), tr("Replace"), row), &QAction::triggered,
                    this, &MyScanForm::cb_replaceAway);
        // A master can be replaced from this menu but not deleted. An entry whose module is not in
        // the installation gets neither action.
        if (module && !isMasterModule(module))
            connect(addRowAction(menu, QStringLiteral(":/Icons/NoXRed"), tr("Delete"), row), &QAction::triggered,
                    this, &MyScanForm::cb_deleteAway);
    }
    connect(addRowAction(menu, QString(), tr("Set all module as present"), -1), &QAction::triggered, this,
            &MyScanForm::cb_forceAllPresent);
    menu.exec(ui->listWidgetAway->viewport()->mapToGlobal(pos));
}

void MyScanForm::on_listWidgetNew_customContextMenuRequested(const QPoint &pos)
{
    if (ui->listWidgetNew->count() == 0)
        return;
    QMenu menu(ui->listWidgetNew);
    if (QListWidgetItem *item = ui->listWidgetNew->itemAt(pos)) {
        const int row = ui->listWidgetNew->row(item);
        // Masters get no Add, as addEntry would ignore them; "Add all" skips them too.
        if (row < m_newList.size() && !isMasterCard(m_newList.at(row).getCard()))
            connect(addRowAction(menu, QStringLiteral(":/PrgIcons/AddIco"), tr("Add"), row), &QAction::triggered,
                    this, &MyScanForm::cb_addNew);
    }
    connect(addRowAction(menu, QStringLiteral(":/PrgIcons/AddIco"), tr("Add all"), -1), &QAction::triggered, this,
            &MyScanForm::cb_addAllNew);
    menu.exec(ui->listWidgetNew->viewport()->mapToGlobal(pos));
}

namespace {

bool isDeleteKey(const QKeyEvent *event)
{
    // Delete counts with any modifiers, Alt+Right with Alt alone.
    return event->key() == Qt::Key_Delete || (event->key() == Qt::Key_Right && event->modifiers() == Qt::AltModifier);
}

bool isReplaceKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::AltModifier;
}

} // namespace

void MyScanForm::on_listWidgetPresent_keyPressSignal(QKeyEvent *event, QListWidgetItem *item)
{
    const int row = item ? ui->listWidgetPresent->row(item) : -1;
    if (row < 0 || row >= m_presentList.size())
        return;
    const QBaseModule *module = m_oifManager->getModuleBySerial(m_presentList.at(row).getCard());
    // Masters ignore both keys here. An entry still to be added has no module and goes on, so it
    // can be taken back or given another number.
    if (module && isMasterModule(module))
        return;
    if (isDeleteKey(event)) {
        deletePresentEntry(row);
        // Accepted even when the deletion was refused: the key was meant for this action and the
        // installer has been told why.
        event->accept();
    } else if (isReplaceKey(event) && !refusesReplacement(m_presentList.at(row))) {
        replacePresentRow(row);
    }
}

void MyScanForm::on_listWidgetNew_keyPressSignal(QKeyEvent *event, QListWidgetItem *item)
{
    const int row = item ? ui->listWidgetNew->row(item) : -1;
    if (row < 0 || row >= m_newList.size())
        return;
    // Alt+Left moves an entry to the present list, as Alt+Right in that list moves it back.
    const bool addKey = event->key() == Qt::Key_Insert
                        || (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier);
    if (addKey && !isMasterCard(m_newList.at(row).getCard()))
        addEntry(row, true);
    // addEntry has rebuilt the list by now, so the count is the new one. The selection stays on
    // the same row, or on the last one when the row is gone.
    if (ui->listWidgetNew->count() > 0)
        ui->listWidgetNew->setCurrentRow(qMin(row, ui->listWidgetNew->count() - 1));
}

void MyScanForm::on_listWidgetAway_keyPressSignal(QKeyEvent *event, QListWidgetItem *item)
{
    const int row = item ? ui->listWidgetAway->row(item) : -1;
    if (row < 0 || row >= m_awayList.size())
        return;
    QBaseModule *module = m_oifManager->getModuleBySerial(m_awayList.at(row).getCard());
    // The keys refuse what the menu refuses.
    if (module && isReplaceKey(event)) {
        if (!refusesReplacement(m_awayList.at(row)))
            replaceAwayRow(row, true);
        return;
    }
    // refusesDeletion comes last because it shows a message: it must run for a delete key on a
    // deletable type, not for each key pressed.
    if (!module || isMasterModule(module) || !isDeleteKey(event) || refusesDeletion(module, m_awayList.at(row)))
        return;
    m_deleteList << m_awayList.takeAt(row);
    refreshLists();
}

void MyScanForm::on_buttonBox_accepted()
{
    // The changes are written before accept() closes the dialog, so whoever opened it finds the
    // installation up to date.
    applyChanges();
    accept();
}

void MyScanForm::on_buttonBox_rejected() { reject(); }

// The order matters. Deletions come first to free their numbers, then versions are set from the
// scan, then replaced modules are renumbered, possibly to a freed number, and new modules are
// created last. A change that fails is told or logged and the others still go on.
void MyScanForm::applyChanges()
{
    for (const MyReplacedCardInfo &entry : qAsConst(m_deleteList)) {
        QBaseModule *module = m_oifManager->getModuleBySerial(entry.getCard());
        if (!module) {
            // Gone already: the other changes still apply.
            qWarning() << "No module to delete at" << QString::number(entry.getCard(), 16);
            continue;
        }
        // Read before the removal, since the module may not be used once it is gone.
        const QString description = module->getModuleDescription(false, false);
        const MyOifChanges::Result removed = MyOifChanges(*m_oifManager).removeModule(module);
        if (!removed.done) {
            // something came to use it since it was put in the list
            tellUsed(module, removed.users());
            continue;
        }
        const QStringList screens = MyOifManager::descriptionsOf(removed.clearedFrom);
        if (!screens.isEmpty()) {
            //: %1 will be replaced by the module's description; %2 by the touch screens that showed its IOs, one a line
            m_prompts->tell(this, QMessageBox::Information, tr("Module deleted"),
                            tr("%1 was also taken off the layout of:\n%2").arg(description, screens.join(QLatin1Char('\n'))));
        }
    }
    // Refused deletions are forgotten too, so a second call does not try them again.
    m_deleteList.clear();
    // Gives the modules the versions they answered with. It runs before the renumbering, so
    // modules are matched by the numbers they had until now.
    for (QBaseModule *module : m_oifManager->getModuleList()) {
        if (module->getModuleType() == 0)
            continue;
        for (const MyReplacedCardInfo &scanned : qAsConst(m_scanResult)) {
            if (scanned.getCard() != module->getSerial())
                continue;
            qDebug() << module->getModuleDescription(false, false) << module->getVersion() << scanned.getVersion();
            module->setVersion(scanned.getVersion());
            break;
        }
    }
    for (const MyReplacedCardInfo &entry : qAsConst(m_presentList)) {
        // Only an entry with a new number needs work here, and its module is still found under the
        // old one: 0x0A000010 with new number 0x0A000020 is looked up at ...10 and renumbered to
        // ...20. Entries still to be added have no module yet and are handled in the last loop.
        QBaseModule *module = entry.getNewCard() ? m_oifManager->getModuleBySerial(entry.getCard()) : nullptr;
        if (!module)
            continue;
        const MyOifChanges::Result renumbered = MyOifChanges(*m_oifManager).renumberModule(module, entry.getNewCard());
        if (!renumbered.done)
            tellNotRenumbered(module, entry.getNewCard(), renumbered.why);
        if (entry.getNewVersion() != QVersionNumber(0))
            module->setVersion(entry.getNewVersion());
        // A replaced module may come from the away list; it now counts as answering.
        module->setAway(false);
        m_oifManager->setModified(true);
    }
    // Must stay a named variable: it lasts until the function ends, so the modules created below
    // get their default names in the installation's language.
    const InstallationLanguage names(m_oifManager);
    QStringList notAdded;
    // Copied on purpose, as the entry's number is changed below. A number chosen in the replace
    // dialog wins over the scanned one, so the module is created directly under it.
    for (MyReplacedCardInfo entry : qAsConst(m_addList)) {
        if (entry.getNewCard())
            entry.setCard(entry.getNewCard());
        QBaseModuleDefs::ModuleType type;
        if (!QBaseModuleDefs::validateModuleType(quint8(entry.getCard() >> 24), type)) {
            qWarning() << "Invalid address" << QString::number(entry.getCard(), 16);
            notAdded << QBaseModuleDefs::getModuleNameWithSerial(entry.getCard(), entry.getVersion());
            continue;
        }
        if (createModule(type, entry, &notAdded))
            m_presentList << entry;
    }
    m_addList.clear();
    // One message for all refused modules, after the loop, instead of one each.
    tellNotAdded(notAdded);
}

// The installation refuses the types this version does not handle: the
// module's name goes to `notAdded`.
bool MyScanForm::createModule(QBaseModuleDefs::ModuleType type, const MyReplacedCardInfo &entry,
                              QStringList *notAdded)
{
    if (m_oifManager->CreateModuleItem(type, entry.getCard(), entry.getVersion(), 255))
        return true;
    *notAdded << QBaseModuleDefs::getModuleNameWithSerial(entry.getCard(), entry.getVersion());
    return false;
}

void MyScanForm::tellNotAdded(const QStringList &notAdded)
{
    if (notAdded.isEmpty())
        return;
    m_prompts->tell(this, QMessageBox::Warning, tr("Warning"),
                    tr("This version of Brisalto does not handle these modules; they were not added to the "
                       "installation:")
                        + QLatin1Char('\n') + notAdded.join(QLatin1Char('\n')));
}

// A card is taken when a module of the installation has it or an entry of
// any list has it or is to take it: a present, away, new or added module.
bool MyScanForm::checkAddressFree(quint32 card)
{
    // A module waiting for its deletion is still found here, so its number cannot be typed for
    // another module before Ok.
    bool taken = m_oifManager && m_oifManager->getModuleBySerial(card);
    for (const QList<MyReplacedCardInfo> *list : {&m_presentList, &m_awayList, &m_newList, &m_addList})
        for (const MyReplacedCardInfo &entry : *list)
            taken = taken || entry.getCard() == card || (entry.getNewCard() != 0 && entry.getNewCard() == card);
    if (!taken)
        return true;
    // The type byte is masked off for the installer: 0x0A000010 is shown as 16.
    m_prompts->tell(this, QMessageBox::Critical, tr("Error Module already exist"),
                    tr("The address (%1) is already used.\nPlease select an other one.").arg(card & 0xFFFFFF));
    return false;
}

// The row of the menu action that sent the signal, -1 (after a log line)
// when it does not come from a menu of `list`.
int MyScanForm::rowOfMenuAction(QWidget *list, const char *notHandled) const
{
    // Stricter than rowOfSender: the action's parent must be a menu and the menu's parent the
    // expected list. A row number taken from another list's menu would point at the wrong entry.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action) {
        qWarning() << "Sender is not a QAction";
        return -1;
    }
    auto *menu = qobject_cast<QMenu *>(action->parentWidget());
    if (!menu) {
        qWarning() << "QAction parent is not a QMenu";
        return -1;
    }
    if (menu->parentWidget() != list) {
        qWarning() << notHandled << (menu->parentWidget() ? menu->parentWidget()->objectName() : QString());
        return -1;
    }
    return action->data().toInt();
}

bool MyScanForm::refusesReplacement(const MyReplacedCardInfo &entry)
{
    const QBaseModule *module = m_oifManager->getModuleBySerial(entry.getCard());
    // An entry without a module, one still to be added, may be replaced.
    if (!module || !module->isBuiltIn())
        return false;
    m_prompts->tell(this, QMessageBox::Critical, tr("Error"),
                    tr("The built-in module '%1' can not be directly replaced. This can only be done by replacing its "
                       "parent module '%2'.")
                        .arg(nameOf(entry.getCard()), nameOf(module->getParent().first)));
    return true;
}

int MyScanForm::runReplaceForm(MyReplaceForm &form)
{
    // Without a runner set, the form runs modally; both ways return a dialog result code.
    return m_runReplace ? m_runReplace(form) : form.exec();
}

void MyScanForm::cb_replacePresent()
{
    const int row = rowOfMenuAction(ui->listWidgetPresent, "this source tree is not handled");
    if (row < 0)
        return;
    if (row >= m_presentList.size()) {
        qWarning() << "Invalid source tree index" << ui->listWidgetPresent->objectName();
        return;
    }
    if (!refusesReplacement(m_presentList.at(row)))
        replacePresentRow(row);
}

// A module still to be added takes the new number in the add list too.
void MyScanForm::replacePresentRow(int row)
{
    // Each round opens a new form, so a number already in use brings the dialog back until a free
    // one is given or the installer cancels. No candidates are passed: the new number is read with
    // getNewCard().
    for (;;) {
        MyReplaceForm form(this, {}, m_presentList.at(row));
        if (runReplaceForm(form) != QDialog::Accepted) {
            refreshLists();
            return;
        }
        const quint32 newCard = form.getNewCard();
        if (newCard == m_presentList.at(row).getCard())
            return;
        if (!checkAddressFree(newCard))
            continue;
        // Looked up before the present entry gets its new number, while the entries in the two
        // lists still match. Without the number in the add list, Ok would create the module under
        // the old one.
        const int added = m_addList.indexOf(m_presentList.at(row));
        if (added >= 0)
            m_addList[added].setNewCard(newCard);
        // The entry keeps its old number next to the new one, because applyChanges finds the
        // module by the old.
        m_presentList[row].setNewCard(newCard);
        refreshLists();
        return;
    }
}

void MyScanForm::cb_replaceAway()
{
    const int row = rowOfMenuAction(ui->listWidgetAway, "This source tree is not handled");
    if (row < 0)
        return;
    if (row >= m_awayList.size()) {
        qWarning() << "Invalid source tree index" << ui->listWidgetAway->objectName();
        return;
    }
    if (!refusesReplacement(m_awayList.at(row)))
        replaceAwayRow(row, false);
}

void MyScanForm::replaceAwayRow(int row, bool quietIndex)
{
    // Works on a copy, so cancelling or an invalid choice leaves the away list as it was.
    MyReplacedCardInfo copy = m_awayList.at(row);
    if (!m_oifManager->getModuleBySerial(copy.getCard()))
        return;
    QList<MyReplacedCardInfo> candidates;
    // Only new modules of the same type, that is the same top byte, can take the place: for
    // 0x0A000010 a new 0x0A000020 is offered, 0x0B000020 is not.
    for (const MyReplacedCardInfo &entry : qAsConst(m_newList))
        if ((entry.getCard() >> 24) == (copy.getCard() >> 24))
            candidates << entry;
    for (;;) {
        MyReplaceForm form(this, candidates, copy);
        if (runReplaceForm(form) != QDialog::Accepted)
            return;
        // With candidates the installer picks one by index, and its version comes along.
        // checkAddressFree is not asked then: it would refuse each candidate, as their numbers are
        // in the new list. Without candidates a number is read from the form and must be free.
        if (!candidates.isEmpty()) {
            const int index = form.getReplaceIndex();
            if (index < 0 || index >= candidates.size()) {
                // `quietIndex` is set when the replacement was started by key: an invalid choice
                // then ends without a log line.
                if (!quietIndex)
                    qWarning() << "Invalid sameModuleTypeList index" << objectName();
                return;
            }
            const MyReplacedCardInfo chosen = candidates.at(index);
            copy.setNewCard(chosen.getCard());
            copy.setNewVersion(chosen.getVersion());
            // A candidate whose own module waits for its deletion keeps
            // it: the replaced module takes the number it frees.
            m_newList.removeOne(chosen);
        } else {
            const quint32 newCard = form.getNewCard();
            if (newCard == copy.getCard())
                return;
            if (!checkAddressFree(newCard))
                continue;
            copy.setNewCard(newCard);
        }
        // The entry changes lists only now that its new number is settled. The module itself is
        // renumbered by applyChanges, which recognises the entry by its new number not being zero.
        m_awayList.removeAt(row);
        m_presentList << copy;
        refreshLists();
        return;
    }
}
