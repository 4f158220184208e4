// Copy and paste on tree nodes: the clipboard gets the node's text, and a
// copied link can be pasted onto other inputs, clocks and periodic events.
//
// The window keeps its own copy of the copied link, made when it is copied:
// the link in the installation may be deleted or edited afterwards, and the
// paste must not read it then. The copy still names its input and output,
// so it is dropped once either leaves the installation.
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

// A copy of a link with the same input, owned by the caller.
QBaseLink *cloneLink(const QBaseLink *link)
{
    switch (link->getInputType()) {
    case 2:
        return link->getInputClock() ? link->duplicateLink(link->getInputClock()) : nullptr;
    case 6:
        return link->getInputPeriodic() ? link->duplicateLink(link->getInputPeriodic()) : nullptr;
    default:
        return link->getInputIo() ? link->duplicateLink(link->getInputIo()) : nullptr;
    }
}

// The copied link itself while it is still among its input's links, so the
// long-push rules do not count it as another link of that input; null once
// it was deleted.
QBaseLink *sourceLinkOn(QBaseIo *input, const QBaseLink *source)
{
    for (int i = 0; source && i < input->getNumberOfLink(); ++i)
        if (input->getLink(i) == source)
            return input->getLink(i);
    return nullptr;
}

// Whether the IO (any kind, variables included) is still in the installation.
// The IO may be gone already: it is compared, never read.
bool containsIo(const MyOifManager *oif, const QBaseIo *io)
{
    if (!io)
        return false;
    for (const QBaseModule *module : oif->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            if (module->getIo(i) == io)
                return true;
        }
    }
    const auto same = [io](const QBaseIo *each) { return each == io; };
    const QList<QVarObj *> variables = oif->getVariableList();
    const QList<QVarSysObj *> varSys = oif->getVarSysList();
    return std::any_of(variables.begin(), variables.end(), same) || std::any_of(varSys.begin(), varSys.end(), same);
}

// Whether the ends the copy names are all still in the installation.
bool endsExist(const MyOifManager *oif, const QBaseLink *link)
{
    switch (link->getInputType()) {
    case 2:
        if (!oif->getHorlObjList().contains(link->getInputClock()))
            return false;
        break;
    case 6:
        if (!oif->getPeriodicList().contains(link->getInputPeriodic()))
            return false;
        break;
    default:
        if (!containsIo(oif, link->getInputIo()))
            return false;
    }
    if (QBaseIo *io = link->getOutputIo(); io && !containsIo(oif, io))
        return false;
    if (QMemoObj *memo = link->getOutputMemo(); memo && !oif->getMemoList().contains(memo))
        return false;
    if (QVarObj *variable = link->getOutputVariable(); variable && !containsIo(oif, variable))
        return false;
    if (QZoneObj *zone = link->getOutputZone(); zone && !oif->getZoneList().contains(zone))
        return false;
    if (QAmbScene *scene = link->getOutputAmbScene(); scene && !oif->getAllAmbScenes().contains(scene))
        return false;
    if (MyCloudNotificationObj *n = link->getOutputNotif();
        n && !const_cast<MyOifManager *>(oif)->getCloudNotificationList().contains(n))
        return false;
    return true;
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
    if (node->getNodeType() == 17 && node->getData(&link)) {
        if (QBaseLink *copy = cloneLink(link)) {
            forgetCopiedLinkOf(nullptr);
            m_copiedLink = copy;
            m_copiedSource = link;
        }
    } else if (node->getNodeType() == 18 && node->getData(&regulation)) {
        if (QTempIo *sensor = regulation->getInputIo()) {
            if (QRegulationLink *copy = regulation->duplicateLink(sensor)) {
                forgetCopiedLinkOf(nullptr);
                m_copiedRegulation = copy;
            }
        }
    }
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
    if (!item || !target || !m_oif || (!m_copiedLink && !m_copiedRegulation))
        return;
    const int targetType = target->getNodeType();
    const void *targetObject = target->object();

    if (m_copiedRegulation) {
        QBaseIo *io = nullptr;
        auto *sensor = target->getData(&io) ? dynamic_cast<QTempIo *>(io) : nullptr;
        if (!sensor || !containsIo(m_oif, m_copiedRegulation->getInputIo()))
            return;
        QRegulationLink *duplicate = m_copiedRegulation->duplicateLink(sensor);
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

    const QBaseLink *copied = m_copiedLink;
    if (!endsExist(m_oif, copied)) {
        // Its input or output went since the copy: nothing to paste.
        forgetCopiedLinkOf(nullptr);
        return;
    }
    QBaseLink *duplicate = nullptr;
    std::function<void(QBaseLink *)> attach;
    // the target's long-push settings follow the source's, on OK only
    std::function<void()> applyRules = [] {};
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
                QBaseLink *own = sourceLinkOn(irSource, m_copiedSource);
                const bool longPush = own && irSource->getLongPushValue(own, key);
                applyRules = [irTarget, key, longPush] { irTarget->setLongPush(key, longPush); };
            } else if (sourceType == 2) {
                auto *inSource = dynamic_cast<QInputIo *>(source);
                if (!inSource) {
                    qWarning() << "Unable to convert QBaseIo to QInputIo";
                    return;
                }
                auto *inTarget = dynamic_cast<QInputIo *>(targetIo);
                if (!inTarget)
                    return;
                QBaseLink *own = sourceLinkOn(inSource, m_copiedSource);
                const bool tempo = own && inSource->hasOtherLinkOfKind8(own);
                applyRules = [inTarget, tempo] { inTarget->setLinksTempoMode(tempo); };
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
    if (!runLinkEditor(this, duplicate)) {
        delete duplicate;
        return;
    }
    applyRules();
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
