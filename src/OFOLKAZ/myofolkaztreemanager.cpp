/*
 * Shows a module's IR emitter outputs as top-level tree entries with their codes as children. Each
 * entry carries a raw pointer to its item object under kRole, so removal goes through deleteItem,
 * which frees both together. redrawTree rebuilds everything from the module and the installation,
 * while AddIrCode adds one child to an entry found by its object's address.
 */
#include "myofolkaztreemanager.h"

#include <QDebug>
#include <QTreeWidget>

#include "IoObj/qiremitio.h"
#include "ModuleObj/qbasemodule.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {
const char kIrIcon[] = ":/Icons/IrEmit";
} // namespace

QString MyOfolkazBaseItem::getText() const
{
    return QStringLiteral("???");
}

QIcon MyOfolkazBaseItem::getIcon() const
{
    return QIcon(QStringLiteral(":/Icons/diicon"));
}

MyOfolkazBaseItem *MyOfolkazBaseItem::of(const QTreeWidgetItem *entry)
{
    return entry ? entry->data(0, kRole).value<MyOfolkazBaseItem *>() : nullptr;
}

void MyOfolkazBaseItem::deleteChildren(QTreeWidgetItem *entry)
{
    if (!entry)
        return;
    // takeChildren empties the entry first, so the loop runs over a list that the deletions don't
    // alter.
    for (QTreeWidgetItem *child : entry->takeChildren())
        deleteItem(child);
}

void MyOfolkazBaseItem::deleteItem(QTreeWidgetItem *entry)
{
    if (!entry)
        return;
    // Children go first because the destructor of the entry would free the child entries but not
    // their objects. The entry's own object follows while its pointer can still be read from the
    // entry.
    deleteChildren(entry);
    delete of(entry);
    delete entry;
}

MyOfolkazItemIo::MyOfolkazItemIo(MyOfolkazBaseItem *parent, QIrEmitIo *io) : MyOfolkazBaseItem(parent), m_io(io)
{
    m_type = KindIo;
}

QString MyOfolkazItemIo::getText() const
{
    return m_io ? m_io->getIoText(false, false, false) : MyOfolkazBaseItem::getText();
}

QIcon MyOfolkazItemIo::getIcon() const
{
    return m_io ? QIcon(m_io->getNodeIcon(false)) : MyOfolkazBaseItem::getIcon();
}

MyOfolkazItemCodeIr::MyOfolkazItemCodeIr(MyOfolkazBaseItem *parent, const MyCodeIrClass &code)
    : MyOfolkazBaseItem(parent), m_code(code)
{
    m_type = KindCodeIr;
}

QIcon MyOfolkazItemCodeIr::getIcon() const
{
    return QIcon(QString::fromLatin1(kIrIcon));
}

MyOfolkazTreeManager::MyOfolkazTreeManager(QBaseModule *module, QTreeWidget *tree, MyOifManager *installation)
    : m_module(module), m_tree(tree), m_installation(installation)
{
    redrawTree();
}

// The new entry has no parent yet; the caller must hang it into the tree, which then owns it.
QTreeWidgetItem *MyOfolkazTreeManager::entryFor(MyOfolkazBaseItem *item)
{
    auto *entry = new QTreeWidgetItem(0);
    entry->setText(0, item->getText());
    entry->setIcon(0, item->getIcon());
    entry->setData(0, MyOfolkazBaseItem::kRole, QVariant::fromValue<MyOfolkazBaseItem *>(item));
    return entry;
}

void MyOfolkazTreeManager::redrawTree()
{
    clearTree();
    // clearTree has just deleted the objects these pointers refer to.
    m_emitters.clear();
    if (!m_module || !m_tree)
        return;
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        if (auto *io = dynamic_cast<QIrEmitIo *>(m_module->getIo(i)))
            m_emitters.append(new MyOfolkazItemIo(nullptr, io));
    }
    // Without an installation the outputs are still listed, but without codes.
    const MyGlobalData *global = m_installation ? m_installation->getGlobalData() : nullptr;
    for (MyOfolkazBaseItem *emitter : qAsConst(m_emitters)) {
        QTreeWidgetItem *top = entryFor(emitter);
        m_tree->addTopLevelItem(top);
        // The cast holds because the loop above puts only MyOfolkazItemIo objects with a non-null
        // output into the list.
        QIrEmitIo *io = static_cast<MyOfolkazItemIo *>(emitter)->getIo();
        for (int j = 0; j < io->getNumberOfIrCode(); ++j) {
            const MyCodeIrClass *ref = io->getIrCode(j);
            MyCodeIrClass code;
            // an id the installation no longer holds is not shown
            if (!ref || !global || !global->getIrCodeById(code, ref->getId()))
                continue;
            top->addChild(entryFor(new MyOfolkazItemCodeIr(emitter, code)));
        }
    }
}

// Changes the tree only: the code is added neither to the output nor to the installation here.
void MyOfolkazTreeManager::AddIrCode(MyOfolkazBaseItem *parent, MyCodeIrClass code)
{
    QTreeWidgetItem *top = findTopLevelItem(parent);
    if (!top) {
        qDebug() << "Parent treeWidgetItem not found";
        return;
    }
    top->addChild(entryFor(new MyOfolkazItemCodeIr(parent, code)));
    top->setExpanded(true);
}

QTreeWidgetItem *MyOfolkazTreeManager::findTopLevelItem(MyOfolkazBaseItem *item) const
{
    for (int i = 0; m_tree && i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_tree->topLevelItem(i);
        // The null test keeps a null item from matching an entry that carries no object.
        if (item && MyOfolkazBaseItem::of(top) == item)
            return top;
    }
    return nullptr;
}

void MyOfolkazTreeManager::clearTree()
{
    if (!m_tree)
        return;
    // Clearing the widget alone would free the entries and leak their objects, so each is taken
    // off and deleted with its object.
    while (m_tree->topLevelItemCount() > 0)
        MyOfolkazBaseItem::deleteItem(m_tree->takeTopLevelItem(0));
    m_tree->clear();
}
