#include "myofolkaztreemanager.h"

#include <QDebug>
#include <QTreeWidget>

#include "IoObj/qiremitio.h"
#include "ModuleObj/qiremitmodule.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {
const char kIrIcon[] = ":/Icons/IrEmit";
} // namespace

MyOfolkazBaseItem *MyOfolkazBaseItem::of(const QTreeWidgetItem *item)
{
    return item ? item->data(0, kRole).value<MyOfolkazBaseItem *>() : nullptr;
}

void MyOfolkazBaseItem::deleteChildren(QTreeWidgetItem *item)
{
    if (!item)
        return;
    for (QTreeWidgetItem *child : item->takeChildren())
        deleteItem(child);
}

void MyOfolkazBaseItem::deleteItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    deleteChildren(item);
    delete of(item);
    delete item;
}

QString MyOfolkazItemIo::getDisplayText() const
{
    return m_io ? m_io->getNameAndStatus(false) : QString();
}

QString MyOfolkazItemIo::getIcon() const
{
    return m_io ? m_io->getNodeIcon(false) : QString::fromLatin1(kIrIcon);
}

QString MyOfolkazItemCodeIr::getIcon() const
{
    return QString::fromLatin1(kIrIcon);
}

MyOfolkazTreeManager::MyOfolkazTreeManager(QIrEmitModule *module, QTreeWidget *tree, MyOifManager *installation)
    : m_module(module), m_tree(tree), m_installation(installation)
{
    draw();
}

QTreeWidgetItem *MyOfolkazTreeManager::codeItem(const MyCodeIrClass &code)
{
    auto *record = new MyOfolkazItemCodeIr(code);
    auto *item = new QTreeWidgetItem(QStringList(record->getDisplayText()));
    item->setIcon(0, QIcon(record->getIcon()));
    item->setData(0, MyOfolkazBaseItem::kRole, QVariant::fromValue<MyOfolkazBaseItem *>(record));
    return item;
}

void MyOfolkazTreeManager::draw()
{
    if (!m_module || !m_tree)
        return;
    const MyGlobalData *global = m_installation ? m_installation->getGlobalData() : nullptr;
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        auto *io = dynamic_cast<QIrEmitIo *>(m_module->getIo(i));
        if (!io)
            continue;
        auto *record = new MyOfolkazItemIo(io);
        auto *output = new QTreeWidgetItem(QStringList(record->getDisplayText()));
        output->setIcon(0, QIcon(record->getIcon()));
        output->setData(0, MyOfolkazBaseItem::kRole, QVariant::fromValue<MyOfolkazBaseItem *>(record));
        for (const MyCodeIrClass *ref : io->getIrCodes()) {
            // the stored copy is the one the installation keeps up to date
            MyCodeIrClass code;
            if (!ref || !global || !global->getIrCodeById(code, ref->getId())) {
                if (!ref)
                    continue;
                code = *ref;
            }
            output->addChild(codeItem(code));
        }
        m_tree->addTopLevelItem(output);
    }
}

void MyOfolkazTreeManager::AddIrCode(MyOfolkazBaseItem *output, MyCodeIrClass code)
{
    for (int i = 0; m_tree && i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *parent = m_tree->topLevelItem(i);
        if (MyOfolkazBaseItem::of(parent) == output) {
            parent->addChild(codeItem(code));
            parent->setExpanded(true);
            return;
        }
    }
    qDebug() << "Parent treeWidgetItem not found";
}
