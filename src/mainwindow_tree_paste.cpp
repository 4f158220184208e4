// Copy and paste on tree nodes: the clipboard gets the node's text, and a
// copied link can be pasted onto other inputs, clocks and periodic events.
//
// The window keeps a copy of the copied link's node, which names the link
// without owning it: a paste duplicates the link as it is then, edits made
// since included. The link may have gone since the copy (its node, its input
// or its module deleted), so a paste first looks for it among the
// installation's links, comparing addresses only, and does nothing once it is
// not there.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QToolTip>

#include "AmbianceObj/qambscene.h"
#include "IoObj/myinputtriggerio.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qinputio.h"
#include "IoObj/qirio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/qnodedata.h"
#include "myoifmanager.h"
#include "myoifmanager_linkfactory.h"
#include "mytreewidget.h"

namespace {

bool holdsLink(const QList<QBaseLink *> &links, const void *link)
{
    return std::any_of(links.begin(), links.end(), [link](const QBaseLink *each) { return each == link; });
}

template <typename Owner>
bool anyHoldsLink(const QList<Owner *> &owners, const void *link)
{
    return std::any_of(owners.begin(), owners.end(),
                       [link](const Owner *owner) { return holdsLink(owner->getLinkList(), link); });
}

// Whether the link is still one of the installation's links. The link may be
// gone already: it is compared, never read.
bool isInstallationLink(const MyOifManager *oif, const void *link)
{
    for (const QBaseModule *module : oif->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            const QBaseIo *io = module->getIo(i);
            if (io && holdsLink(io->getLinkList(), link))
                return true;
        }
    }
    return anyHoldsLink(oif->getVariableList(), link) || anyHoldsLink(oif->getVarSysList(), link)
           || anyHoldsLink(oif->getHorlObjList(), link) || anyHoldsLink(oif->getPeriodicList(), link);
}

// The same for a regulation link, among the sensors' regulation links.
bool isInstallationRegulationLink(const MyOifManager *oif, const void *link)
{
    for (const QTempIo *sensor : oif->getTempIoList()) {
        const QList<QRegulationLink *> links = sensor->getRegulationLinkList();
        if (std::any_of(links.begin(), links.end(), [link](const QRegulationLink *each) { return each == link; }))
            return true;
    }
    return false;
}

// What the long-push rule of a paste changes on a push-button input: its
// long-push mode and the push events of its links; the result gives it back.
std::function<void()> keepLongPushOf(QInputIo *input)
{
    QList<QPair<QBaseLink *, int>> events;
    for (QBaseLink *link : input->getLinkList())
        if (link)
            events << qMakePair(link, link->getInputEvent());
    const quint8 mode = input->getLongPushMode();
    return [input, events, mode] {
        input->setLongPushMode(mode);
        for (const auto &each : events)
            if (each.first->getInputEvent() != each.second)
                each.first->setActionWithEvent(each.second, each.first->getAction());
    };
}

bool runLinkEditor(MainWindow *window, QBaseLink *link)
{
    // Without an editor in this build the copy is taken as it is.
    return !window->treeEditors.linkEditor || window->treeEditors.linkEditor(window, link);
}

} // namespace

void MainWindow::copyItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    QString text = item->text(0);
    const QString tip = item->toolTip(0);
    if (!tip.isEmpty())
        text += QStringLiteral(" (") + tip + QLatin1Char(')');
    else if (!QToolTip::text().isEmpty())
        text += QStringLiteral(" (") + QToolTip::text() + QLatin1Char(')');
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);

    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return;
    QBaseLink *link = nullptr;
    QRegulationLink *regulation = nullptr;
    const void *input = nullptr;
    if (node->getNodeType() == 17 && node->getData(&link))
        input = link->getInputType() == 2 ? static_cast<const void *>(link->getInputClock())
                : link->getInputType() == 6 ? static_cast<const void *>(link->getInputPeriodic())
                                            : static_cast<const void *>(link->getInputIo());
    else if (node->getNodeType() == 18 && node->getData(&regulation))
        input = regulation->getInputIo();
    else
        return;
    forgetCopiedLinkOf(nullptr);
    m_copiedNode = new QNodeData(*node);
    m_copiedInput = input;
}

const QBaseLink *MainWindow::copiedLink() const
{
    QBaseLink *link = nullptr;
    return m_copiedNode && m_copiedNode->getNodeType() == 17 && m_copiedNode->getData(&link) ? link : nullptr;
}

const QRegulationLink *MainWindow::copiedRegulationLink() const
{
    QRegulationLink *link = nullptr;
    return m_copiedNode && m_copiedNode->getNodeType() == 18 && m_copiedNode->getData(&link) ? link : nullptr;
}

void MainWindow::resetTreeEditState()
{
    forgetCopiedLinkOf(nullptr);
    m_pressedInput = nullptr;
    m_pressedLink = nullptr;
    m_longPushReached = false;
    if (m_longPushTimer)
        m_longPushTimer->stop();
}

void MainWindow::pasteItem(QTreeWidgetItem *item)
{
    const QNodeData *target = MyTreeWidget::nodeData(item);
    if (!item || !target || !m_oif || !m_copiedNode)
        return;
    const int targetType = target->getNodeType();
    const void *targetObject = target->object();

    if (m_copiedNode->getNodeType() == 18) {
        QRegulationLink *copiedRegulation = nullptr;
        if (!m_copiedNode->getData(&copiedRegulation))
            return;
        if (!isInstallationRegulationLink(m_oif, copiedRegulation)) {
            // deleted since the copy: nothing to paste
            forgetCopiedLinkOf(nullptr);
            return;
        }
        QBaseIo *io = nullptr;
        auto *sensor = target->getData(&io) ? dynamic_cast<QTempIo *>(io) : nullptr;
        if (!sensor)
            return;
        QRegulationLink *duplicate = copiedRegulation->duplicateLink(sensor);
        if (!duplicate)
            return;
        const bool accepted = !treeEditors.regulationLinkEditor || treeEditors.regulationLinkEditor(this, duplicate);
        if (!accepted) {
            delete duplicate;
            return;
        }
        sensor->addRegulationLink(duplicate);
        m_oif->setModified(true);
        drawTrees(0, 0);
        if (QTreeWidgetItem *again = ui->inputTree->findFirstItem(targetType, targetObject))
            again->setExpanded(true);
        if (QTreeWidgetItem *linkItem = ui->inputTree->findFirstItem(18, duplicate)) {
            ui->inputTree->scrollToItem(linkItem);
            ui->inputTree->setCurrentItem(linkItem);
        }
        return;
    }

    QBaseLink *copied = nullptr;
    if (m_copiedNode->getNodeType() != 17 || !m_copiedNode->getData(&copied))
        return;
    if (!isInstallationLink(m_oif, copied)) {
        // deleted since the copy: nothing to paste
        forgetCopiedLinkOf(nullptr);
        return;
    }
    QBaseLink *duplicate = nullptr;
    std::function<void(QBaseLink *)> attach;
    // The target's long-push settings follow the source's before the editor
    // opens, so that the editor shows them and what it is left with on OK is
    // what the target keeps; a cancelled paste gives the target back what it
    // had, its other links' push events included.
    std::function<void()> applyRules = [] {};
    std::function<void()> undoRules = [] {};
    switch (copied->getInputType()) {
    case 2: {
        QHorlObj *clock = nullptr;
        if (!target->getData(&clock))
            return;
        duplicate = copied->duplicateLink(clock);
        attach = [this, clock](QBaseLink *l) {
            clock->addLink(l, false);
            rebuildLinkNodes(clock);
        };
        break;
    }
    case 6: {
        QPeriodicObj *periodic = nullptr;
        if (!target->getData(&periodic))
            return;
        duplicate = copied->duplicateLink(periodic);
        attach = [this, periodic](QBaseLink *l) {
            periodic->addLink(l, false);
            rebuildLinkNodes(periodic);
        };
        break;
    }
    case 1: {
        QBaseIo *targetIo = nullptr;
        if (target->getDataType() == QNodeData::DataVariable) {
            qWarning() << "unable to copy a link into a Onchange link";
            return;
        }
        if (target->getDataType() == QNodeData::DataVarSys) {
            target->getData(&targetIo);
        } else if (target->getDataType() == QNodeData::DataIo) {
            if (!target->getData(&targetIo))
                return;
            QBaseIo *source = copied->getInputIo();
            if (!source)
                return;
            const int sourceType = int(source->getTypeIo());
            if (sourceType == QBaseIoDefs::TypeInputTriggerIo) {
                if (int(targetIo->getTypeIo()) != QBaseIoDefs::TypeInputTriggerIo) {
                    qWarning() << "MyInputTriggerIo can only be copied to MyInputTriggerIo";
                    return;
                }
                if (!dynamic_cast<MyInputTriggerIo *>(source) || !dynamic_cast<MyInputTriggerIo *>(targetIo)) {
                    qWarning() << "Unable to convert QBaseIo to MyInputTriggerIo";
                    return;
                }
            } else if (sourceType == 9) {
                auto *irSource = dynamic_cast<QIrIo *>(source);
                if (!irSource) {
                    qWarning() << "Unable to convert QBaseIo to QIrIo";
                    return;
                }
                auto *irTarget = dynamic_cast<QIrIo *>(targetIo);
                if (!irTarget)
                    return;
                const quint8 key = copied->getTouche();
                const bool longPush = irSource->getLongPushValue(copied, key);
                const quint8 kept = irTarget->getLongPush(key);
                applyRules = [irTarget, key, longPush] { irTarget->setLongPush(key, longPush); };
                undoRules = [irTarget, key, kept] { irTarget->setLongPushByte(key, kept); };
            } else if (sourceType == 2) {
                auto *inSource = dynamic_cast<QInputIo *>(source);
                if (!inSource) {
                    qWarning() << "Unable to convert QBaseIo to QInputIo";
                    return;
                }
                auto *inTarget = dynamic_cast<QInputIo *>(targetIo);
                if (!inTarget)
                    return;
                const bool tempo = inSource->hasOtherLinkOfKind8(copied);
                applyRules = [inTarget, tempo] { inTarget->setLinksTempoMode(tempo); };
                undoRules = keepLongPushOf(inTarget);
            }
        }
        if (!targetIo || refuseLinkTheFileLoses(targetIo, OifLinkFactory::outputKindOf(copied)))
            return;
        duplicate = copied->duplicateLink(targetIo);
        attach = [this, targetIo](QBaseLink *l) {
            targetIo->addLink(l, false);
            rebuildLinkNodes(targetIo);
        };
        break;
    }
    default:
        qWarning() << "unhandled input of link" << copied->getInputType();
        return;
    }
    if (!duplicate)
        return;
    applyRules();
    if (!runLinkEditor(this, duplicate)) {
        delete duplicate;
        undoRules();
        return;
    }
    m_oif->setModified(true);
    // Only the target's link nodes change.
    attach(duplicate);
    if (QTreeWidgetItem *again = ui->inputTree->findFirstItem(targetType, targetObject))
        again->setExpanded(true);
    if (QTreeWidgetItem *linkItem = ui->inputTree->findFirstItem(17, duplicate)) {
        ui->inputTree->scrollToItem(linkItem);
        ui->inputTree->setCurrentItem(linkItem);
    }
}
