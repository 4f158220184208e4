// Drops on the input tree and on the room tree.
//
// An output-side node dropped on an input-side node makes a link between
// them (the link factory of the installation decides the command), a
// regulation link on a temperature sensor, or an on-change event. The new
// link joins the installation only when its editor is accepted; a cancelled
// editor leaves nothing of the drop behind. A drag inside the input tree
// reorders links. A drop on the room tree gives objects their room.
#include "mainwindow.h"
#include "mainwindow_objecteditors.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QDragMoveEvent>
#include <QDropEvent>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qgsmmodule.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "myoifmanager_linkfactory.h"
#include "mytreewidget.h"

namespace {

// Extra-data value that marks a title node as the "Followers" title; titleKind returns it and the
// drag check, the drop and setTitleExpanded all compare or pass the same number.
constexpr int kTitleFollowers = 35;
constexpr int kTitleOnChange = 36;

// Gives 0 for a null node, for a node that is not a title (node type 1) and for a title without
// extra data, so callers can compare the result without testing the node first. An output node of
// type 4 gives 0; the on-change title gives 36.
quint8 titleKind(const QNodeData *node)
{
    quint8 kind = 0;
    return node && node->getNodeType() == 1 && node->getExtraData(&kind) ? kind : 0;
}

// Qt reports no source when a drag does not start in this application; the tree set in
// editors.dragSource then stands in. The result can still be null, which the callers' qobject_cast
// turns into a refusal.
QObject *sourceOf(const QDropEvent *event, const TreeEditors &editors)
{
    return event->source() ? event->source() : editors.dragSource;
}

// Module types that may take part in a link as a node of their own, used for the dragged node and
// for the destination. The drop narrows this to type 20, the only one it can make a new GSM input
// or output for.
bool isLinkSourceModule(int type) { return type == 20 || type == 22 || type == 28 || type == 43; }

// The IO type, or -1 when the node carries no IO data or the data cannot be read. Callers rely on
// real types not being negative: a value below zero means there is no IO type to restrict the
// drop. The node must not be null.
int ioTypeOf(const QNodeData *node)
{
    QBaseIo *io = nullptr;
    return node->getDataType() == QNodeData::DataIo && node->getData(&io) ? int(io->getTypeIo()) : -1;
}

// Whether an input of IO type `inputType` takes the dragged node.
bool inputTakes(int inputType, const QNodeData *source)
{
    // Only a node of type 4 has an output IO type; other sources keep -1. That passes the "not 18"
    // test below but is never in the list of outputs, so groups and scenes need their own test by
    // data type.
    const int sourceIo = source->getNodeType() == 4 ? ioTypeOf(source) : -1;
    switch (inputType) {
    case 22:
    case 24:
    case 32:
        return false;
    // These inputs refuse just one output type. A source of IO type 18 is turned away, while a
    // group, whose type here is -1, is taken.
    case 21:
    case 36:
    case 37:
    case 38:
    case 39:
    case 41:
        return sourceIo != 18;
    // The strictest input: it takes a scene, a group or a listed output type. An output of type 6
    // is accepted and one of type 18 is not; a variable, with -1 and neither data type, is refused
    // too.
    case 40: {
        static const QList<int> outputs{1, 3, 6, 7, 10, 15, 23, 25, 52};
        return source->getDataType() == QNodeData::DataAmbScene || source->getDataType() == QNodeData::DataMemo
               || outputs.contains(sourceIo);
    }
    default:
        return true;
    }
}

// Used for groups and scenes, where one member with an on-change event is enough to refuse the
// whole drop. Null entries are skipped, and null means that no member has such an event.
QBaseIo *firstOnChangeIo(const QList<QBaseIo *> &ios)
{
    for (QBaseIo *io : ios) {
        if (io && io->getOnChangeStatus())
            return io;
    }
    return nullptr;
}

} // namespace

// ------------------------------------------------------------ drag over input

void MainWindow::cb_inputTreeMoveDrag(QTreeWidgetItem *destItem, QDragMoveEvent *event)
{
    // Each early refusal ends in event->ignore(), so the event never keeps an accepted state left
    // from an earlier position. The text is given only where node data is absent; ordinary
    // refusals stay silent because this runs again and again while the mouse moves.
    auto ignore = [event](const char *line = nullptr) {
        if (line)
            qDebug() << line;
        event->ignore();
    };
    if (!destItem)
        return ignore();
    auto *sourceTree = qobject_cast<MyTreeWidget *>(sourceOf(event, treeEditors));
    if (!sourceTree)
        return ignore();
    // A move event does not say which item is dragged, so the source tree's current item is taken
    // for it. The drop gets its source item as an argument instead.
    QTreeWidgetItem *sourceItem = sourceTree->currentItem();
    if (!sourceItem)
        return ignore("no item selected in the source treewidget !!");
    const QNodeData *source = MyTreeWidget::nodeData(sourceItem);
    if (!source)
        return ignore("no data for source node ");
    // Top-level nodes cannot be dragged. The parent is used below to find the kind of list being
    // reordered, so it must exist and carry data before that branch is reached.
    if (!sourceItem->parent())
        return ignore();
    if (!MyTreeWidget::nodeData(sourceItem->parent()))
        return ignore("no data for source parent node ");
    const QNodeData *dest = MyTreeWidget::nodeData(destItem);
    if (!dest)
        return ignore("no data for dest node ");
    // At the top level only a title takes drops.
    if (!destItem->parent() && dest->getNodeType() != 1)
        return ignore();
    if (destItem->parent() && !MyTreeWidget::nodeData(destItem->parent()))
        return ignore("no data for destination node ");

    // A reorder within the input tree. The dragged node may land on a sibling or on its own
    // parent, nothing else. reorderByDrop does not test this again, so the rule is kept here.
    if (sourceTree == ui->inputTree) {
        QTreeWidgetItem *parent = sourceItem->parent();
        const int parentType = MyTreeWidget::nodeData(parent)->getNodeType();
        // Both lists mirror reorderByDrop: the parents are the cases of its switch, the movable
        // types its first test. A type added to one place has to be added to the other.
        static const QList<int> parents{1, 3, 11, 16, 21, 28};
        static const QList<int> movable{16, 17, 18, 21};
        const bool place = destItem->parent() == parent || destItem == parent;
        event->setAccepted(place && parents.contains(parentType) && movable.contains(source->getNodeType()));
        return;
    }
    if (sourceTree != ui->outputTree)
        return ignore();

    const int sourceType = source->getNodeType();
    // Titles only group nodes and have no object to link.
    if (sourceType == 1)
        return ignore();
    if (sourceType == 2) {
        QBaseModule *module = nullptr;
        if (!source->getData(&module) || !isLinkSourceModule(int(module->getModuleType())))
            return ignore();
    }
    // Node type 4 must carry IO data, because the checks below read its IO type or its on-change
    // permission.
    if (sourceType == 4 && source->getDataType() != QNodeData::DataIo)
        return ignore();

    // What follows only answers whether the pointer may drop here. dropCreatesLink reads the data
    // again and can still refuse, so a wider answer here does not by itself make a link.
    bool accepted = false;
    switch (dest->getNodeType()) {
    // A clock or a periodic event takes every source that got past the tests above.
    case 16:
    case 21:
        accepted = true;
        break;
    // A sensor node without an IO type is accepted. Types 22 and 24 take nothing, and type 8 takes
    // all but zones and system variables: a group on type 8 is accepted, a zone on it is not.
    case 11: {
        const int ioType = ioTypeOf(dest);
        if (ioType < 0)
            accepted = true;
        else if (ioType != 22 && ioType != 24)
            accepted = ioType != 8
                       || (source->getDataType() != QNodeData::DataZone
                           && source->getDataType() != QNodeData::DataVarSys);
        break;
    }
    case 3:
    case 12: {
        const int ioType = ioTypeOf(dest);
        accepted = ioType < 0 || inputTakes(ioType, source);
        break;
    }
    case 2: {
        QBaseModule *module = nullptr;
        accepted = dest->getData(&module) && isLinkSourceModule(int(module->getModuleType()));
        break;
    }
    case 1:
        // Only system variables are refused at this point; dropOnFollowers later narrows the
        // choice to outputs and groups.
        if (titleKind(dest) == kTitleFollowers) {
            accepted = sourceType != 31;
        } else if (titleKind(dest) == kTitleOnChange) {
            QBaseIo *io = nullptr;
            // Variables and system variables pass at once; an output has to allow on-change events
            // itself.
            accepted = sourceType == 15 || sourceType == 31
                       || (sourceType == 4 && source->getData(&io) && io->isOnChangeAllowed());
        }
        break;
    // Node types that the on-change branch of dropCreatesLink has a case for, once their data type
    // is translated into a kind.
    case 28: {
        static const QList<int> sources{2, 4, 5, 6, 13, 15, 22, 31, 33};
        accepted = sources.contains(sourceType);
        break;
    }
    default:
        break;
    }
    event->setAccepted(accepted);
}

// -------------------------------------------------------------- drop on input

void MainWindow::cb_inputTreeDropDrag(QDropEvent *event, QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem)
{
    // A null event gives a null tree, so one test covers a missing event, an unknown source and a
    // source that is not one of these trees' class.
    auto *sourceTree = event ? qobject_cast<MyTreeWidget *>(sourceOf(event, treeEditors)) : nullptr;
    if (!sourceTree || !m_oif)
        return;
    if (sourceTree == ui->inputTree) {
        if (!sourceItem || !destItem) {
            qWarning() << (sourceItem ? "Invalid destItem !!" : "Invalid sourceItem !!");
            return;
        }
        // The result of the reorder decides the event.
        event->setAccepted(reorderByDrop(sourceItem, destItem));
        return;
    }
    if (sourceTree != ui->outputTree)
        return;
    if (!sourceItem) {
        qWarning() << "Invalid sourceItem !!";
        return;
    }
    if (!destItem) {
        qWarning() << "Invalid destItem !!";
        return;
    }
    // dropCreatesLink uses the data of both nodes without testing it, so both must be checked
    // before the call.
    if (!MyTreeWidget::nodeData(sourceItem)) {
        qWarning() << "sourceItem has no data !!" << sourceItem->text(0);
        return;
    }
    if (!MyTreeWidget::nodeData(destItem)) {
        qWarning() << "destItem has no data !!" << destItem->text(0);
        return;
    }
    // True means that the drop was dealt with, not that a link exists: a cancelled editor also
    // returns true. Drops on a title return false even when they changed something.
    if (dropCreatesLink(sourceItem, destItem))
        event->acceptProposedAction();
}

// Makes what a drop of an output-side node on an input-side node means;
// true when the drop event is to be accepted.
bool MainWindow::dropCreatesLink(QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem)
{
    QNodeData *source = MyTreeWidget::nodeData(sourceItem);
    QNodeData *dest = MyTreeWidget::nodeData(destItem);
    const int destType = dest->getNodeType();
    const int sourceType = source->getNodeType();

    // Titles are not link inputs. The work is done completely in this branch, and it always ends
    // in false, leaving the event as it was.
    if (destType == 1) {
        const quint8 kind = titleKind(dest);
        if (kind == kTitleOnChange) {
            QBaseIo *io = nullptr;
            // Variables and system variables are read through the same QBaseIo pointer as outputs,
            // so the flag is set in one place for the three node types.
            if ((sourceType == 15 || sourceType == 31 || sourceType == 4) && source->getData(&io)) {
                // Only outputs are checked for an existing on-change event that drives them; if
                // one is found, the user is told its name and nothing is changed.
                if (sourceType == 4) {
                    if (QBaseIo *event = m_oif->getBaseIoOnChange(io)) {
                        const bool hex = m_settings.getSerialHexa();
                        m_dialogs->warning(this, tr("Error"),
                                           tr("%1 is in on-change event with output %2")
                                               .arg(io->getIoText(false, hex, false),
                                                    event->getIoText(false, hex, false)));
                        return false;
                    }
                }
                if (!io->isOnChangeAllowed())
                    qDebug() << " No on-change events for this node";
                io->setOnChangeStatus(true);
                setTitleExpanded(kTitleOnChange, true);
                m_oif->setModified(true);
                drawTrees(0, 0);
            } else {
                qDebug() << " No on-change events for this node";
            }
        } else if (kind == kTitleFollowers) {
            dropOnFollowers(source);
        } else if (kind) {
            qDebug() << "No drop expected here : Node Title " << kind;
        } else {
            qDebug() << "No treedata title ";
        }
        return false;
    }

    // A sensor gets a regulation link instead of an ordinary one, so this branch has its own
    // editor and its own attach step and does not use finishPendingLink.
    if (destType == 11) {
        QBaseIo *io = nullptr;
        if (!dest->getData(&io)) {
            qWarning() << "QBaseIo *input not found";
            return false;
        }
        // The node type alone does not prove the class: the constructor and addRegulationLink need
        // a QTempIo, so any other IO ends here before something is allocated.
        auto *sensor = dynamic_cast<QTempIo *>(io);
        if (!sensor) {
            qWarning() << "inputIo is not a QTempIo";
            return false;
        }
        QRegulationLink *regulation = nullptr;
        QBaseIo *outIo = nullptr;
        QMemoObj *memo = nullptr;
        QVarObj *variable = nullptr;
        // The dragged node chooses the constructor: an output, a group (node types 5 and 6) or a
        // variable. Each failing read returns before the new, so nothing has to be freed on those
        // paths.
        if (sourceType == 4) {
            if (!source->getData(&outIo)) {
                qWarning() << "QBaseIo *Output not found";
                return false;
            }
            regulation = new QRegulationLink(m_oif, sensor, outIo);
        } else if (sourceType == 5 || sourceType == 6) {
            if (!source->getData(&memo)) {
                qWarning() << "QMemoObj *Output not found";
                return false;
            }
            regulation = new QRegulationLink(m_oif, sensor, memo);
        } else if (sourceType == 15) {
            if (!source->getData(&variable))
                return false;
            regulation = new QRegulationLink(m_oif, sensor, variable);
        } else {
            qDebug() << "Not handeled";
            return false;
        }
        // Without an editor set, the link counts as accepted. Until addRegulationLink is called
        // this function owns the link, which is why the cancelled path deletes it and leaves the
        // modified flag alone.
        const bool accepted = !treeEditors.regulationLinkEditor || treeEditors.regulationLinkEditor(this, regulation);
        if (!accepted) {
            delete regulation;
            return true;
        }
        sensor->addRegulationLink(regulation);
        sensor->setExpanded(true);
        m_oif->setModified(true);
        drawTrees(0, 0);
        return true;
    }

    // Lets through only the destination types handled below. The final else of the next chain
    // relies on it: after this test, the type left over there can only be 2, a module.
    if (destType != 3 && destType != 12 && destType != 28 && destType != 16 && destType != 21 && destType != 2) {
        qDebug() << "Link creation not handled";
        return false;
    }

    // The input object.
    QBaseIo *inputIo = nullptr;
    // Exactly one of inputIo, clock and periodic is set when the chain below ends. make tests
    // clock and periodic first and otherwise uses inputIo without a null test.
    QHorlObj *clock = nullptr;
    QPeriodicObj *periodic = nullptr;
    QGsmModule *gsmDest = nullptr;
    QGsmInput *newGsmInput = nullptr;
    if (destType == 3 || destType == 12) {
        if (!dest->getData(&inputIo))
            return false;
    } else if (destType == 28) {
        const int kind = dest->getDataType();
        // An on-change node may stand for an output, a variable or a system variable; all three
        // are read as a QBaseIo. Other data types are refused before the read.
        if ((kind != QNodeData::DataIo && kind != QNodeData::DataVariable && kind != QNodeData::DataVarSys)
            || !dest->getData(&inputIo))
            return false;
    } else if (destType == 16) {
        if (!dest->getData(&clock))
            return false;
    } else if (destType == 21) {
        if (!dest->getData(&periodic)) {
            qDebug() << "Periodic  not found in inputTreeDropDrag()";
            return false;
        }
    } else {
        QBaseModule *module = nullptr;
        if (!dest->getData(&module)) {
            qDebug() << "Module data not found in inputTreeDropDrag()";
            return false;
        }
        // Only a GSM module can be given a new input by a drop. The cast below confirms the class
        // as well, since addSmsInput needs a QGsmModule.
        if (int(module->getModuleType()) != 20) {
            qDebug() << "[ERROR] Module type not handled";
            return false;
        }
        module->setTreeExpanded(true);
        gsmDest = dynamic_cast<QGsmModule *>(module);
        if (!gsmDest) {
            qWarning() << "Unable to convert QBaseModule to QGsmModule";
            return false;
        }
        // The input has to exist before a link can be made from it, so it is created ahead of the
        // editor. From here on, an exit without a link must go through dropEnds, and an exit with
        // one through finishPendingLink, or the new text would stay behind.
        newGsmInput = MyOifChanges::addSmsInput(gsmDest, QString());
        if (!newGsmInput) {
            qDebug() << "Unable to create gsmInput";
            return false;
        }
        inputIo = newGsmInput;
    }

    // The output object; a GSM module as source gets a new GSM output.
    QGsmModule *gsmSource = nullptr;
    QGsmOutput *newGsmOutput = nullptr;
    // the texts made for a link that is not made were never the installation's
    auto dropEnds = [&]() {
        // The lambda captures by reference, so it sees newGsmOutput even though that is set later,
        // in the module case of the switch.
        MyOifChanges changes(*m_oif);
        if (newGsmInput)
            changes.discardUnplaced(newGsmInput);
        if (newGsmOutput)
            changes.discardUnplaced(newGsmOutput);
    };
    // Restricts the extra checks for existing on-change events to drops on an on-change node. It
    // also implies that no GSM input was made, as that needs destination type 2.
    const bool onChange = destType == 28;
    // An on-change node tells its sources by their data type.
    int kind = sourceType;
    // The numbers are the node types that the switch below expects. A group gives 5 whether its
    // node was 5 or 6, and data of an unlisted type gives 0, which falls to the default case and
    // makes no link.
    if (onChange) {
        switch (source->getDataType()) {
        case QNodeData::DataIo: kind = 4; break;
        case QNodeData::DataMemo: kind = 5; break;
        case QNodeData::DataAmbScene: kind = 13; break;
        case QNodeData::DataVariable: kind = 15; break;
        case QNodeData::DataVarSys: kind = 31; break;
        case QNodeData::DataZone: kind = 22; break;
        case QNodeData::DataCloudNotification: kind = 33; break;
        case QNodeData::DataModule: kind = 2; break;
        default: kind = 0; break;
        }
    }
    const bool hex = m_settings.getSerialHexa();
    QBaseLink *link = nullptr;
    // Generic, so that the static type of the output picks the CreateNewLinkItem overload. Only
    // links from an IO go through refuseLinkTheFileLoses; a refusal gives null, which the common
    // path below treats like any link that could not be made.
    auto make = [&](auto *output) -> QBaseLink * {
        if (clock)
            return m_oif->CreateNewLinkItem(clock, output);
        if (periodic)
            return m_oif->CreateNewLinkItem(periodic, output);
        if (refuseLinkTheFileLoses(inputIo, OifLinkFactory::outputKindOf(output)))
            return nullptr;
        return m_oif->CreateNewLinkItem(inputIo, output);
    };
    switch (kind) {
    case 4: {
        QBaseIo *io = nullptr;
        if (!source->getData(&io)) {
            qDebug() << "Output not found in inputTreeDropDrag()";
            break;
        }
        // An output that has its own on-change event cannot be the target of another. Returning
        // directly skips dropEnds, which is fine here: no GSM input exists for an on-change node,
        // and a GSM output is made only in the module case.
        if (onChange && io->getOnChangeStatus()) {
            m_dialogs->warning(this, tr("Error"),
                               tr("%1 already has an on-change event.").arg(io->getIoText(false, hex, false)));
            return false;
        }
        link = make(io);
        break;
    }
    case 5:
    case 6: {
        QMemoObj *memo = nullptr;
        if (!source->getData(&memo)) {
            qDebug() << "Output not found in inputTreeDropDrag()";
            break;
        }
        if (onChange) {
            // The warning names the first member found as well as the group, since the member is
            // what blocks the drop.
            if (QBaseIo *io = firstOnChangeIo(memo->getIoList())) {
                m_dialogs->warning(this, tr("Error"),
                                   tr("The output %1 in the group %2 already has an on-change event")
                                       .arg(io->getIoText(false, hex, false), memo->getName()));
                return false;
            }
        }
        link = make(memo);
        break;
    }
    case 13: {
        QAmbScene *scene = nullptr;
        // A scene cannot be linked with a GSM input. Breaking out with a null link, instead of
        // returning, lets dropEnds remove the input that was just made.
        if (!source->getData(&scene) || gsmDest) {
            qDebug() << "[ERROR] Output not handled to link with GSM input in inputTreeDropDrag()" << sourceType;
            break;
        }
        // The outputs to check belong to the scene's group; a scene without a group has none and
        // is linked without this check.
        if (onChange && scene->getGroup()) {
            if (QBaseIo *io = firstOnChangeIo(scene->getGroup()->getIoList())) {
                m_dialogs->warning(this, tr("Error"),
                                   tr("The output %1 in the ambiance %2 already has a on-change event")
                                       .arg(io->getIoText(false, hex, false), scene->getName()));
                return false;
            }
        }
        link = make(scene);
        break;
    }
    case 15: {
        QVarObj *variable = nullptr;
        if (!source->getData(&variable)) {
            qDebug() << "[ERROR]Variable data not found in inputTreeDropDrag()";
            break;
        }
        link = make(variable);
        break;
    }
    case 31: {
        QVarSysObj *varSys = nullptr;
        if (!source->getData(&varSys)) {
            qDebug() << "[ERROR]Variable data not found in inputTreeDropDrag()";
            break;
        }
        link = make(varSys);
        break;
    }
    case 22: {
        QZoneObj *zone = nullptr;
        if (source->getData(&zone))
            link = make(zone);
        break;
    }
    case 33: {
        // As with scenes, a new GSM input cannot be linked to a notification; the link stays null
        // and the input is discarded below.
        MyCloudNotificationObj *notification = nullptr;
        if (source->getData(&notification) && !gsmDest)
            link = make(notification);
        else
            qDebug() << "[ERROR] Output not handled to link with GSM input in inputTreeDropDrag()" << sourceType;
        break;
    }
    case 2: {
        QBaseModule *module = nullptr;
        // Module types other than 20 end with a null link, although the drag check lets some of
        // them through.
        if (!source->getData(&module) || int(module->getModuleType()) != 20) {
            qDebug() << "Module not handled to create link ";
            break;
        }
        gsmSource = dynamic_cast<QGsmModule *>(module);
        if (!gsmSource) {
            qWarning() << "Unable to convert QBaseModule to QGsmModule";
            break;
        }
        // The mirror of the new input above: a GSM module as source gets an output made for this
        // link. The cast to QBaseIo makes the call use the same overload as an ordinary output.
        newGsmOutput = MyOifChanges::addSmsOutput(gsmSource, QString());
        if (newGsmOutput)
            link = make(static_cast<QBaseIo *>(newGsmOutput));
        break;
    }
    default:
        qDebug() << "[WARNING ]Link creation not handled in inputTreeDropDrag()";
        break;
    }

    if (onChange) {
        // The event's title opens and the installation counts as changed
        // whether or not a link comes of the drop.
        setTitleExpanded(kTitleOnChange, true);
        m_oif->setModified(true);
        drawTrees(0, 0);
    }
    // Common end for refused and unreadable sources; whatever GSM input or output was made for the
    // drop is discarded here.
    if (!link) {
        dropEnds();
        return false;
    }
    const bool accepted = !treeEditors.linkEditor || treeEditors.linkEditor(this, link);
    // Takes over the link and may delete it, so it must not be used after this call. The new GSM
    // objects go along so that a cancel can remove them.
    finishPendingLink(link, accepted, newGsmInput, newGsmOutput);
    return true;
}

// An output or a group dropped on "Followers" comes to show the state of an
// object chosen in the follower dialog; one that already follows something
// is refused.
void MainWindow::dropOnFollowers(QNodeData *source)
{
    const int type = source->getNodeType();
    const bool hex = m_settings.getSerialHexa();
    QBaseIo *output = nullptr;
    QMemoObj *group = nullptr;
    // After this chain exactly one of output and group is set. The chooser gets both pointers, and
    // the last step tells by output which of the two setters to call.
    if (type == 4 && source->getData(&output)) {
        if (QBaseIo *followed = m_oif->getBaseIoFollowed(output)) {
            m_dialogs->warning(this, tr("Error"),
                               tr("%1 follows %2").arg(output->getIoText(false, hex, false),
                                                       followed->getIoText(false, hex, false)));
            return;
        }
    } else if ((type == 5 || type == 6) && source->getData(&group)) {
        // Members are checked before the group itself: a group with one member that already
        // follows something is refused as a whole, with that member named in the message. Null
        // members are skipped.
        for (QBaseIo *member : group->getIoList()) {
            if (QBaseIo *followed = member ? m_oif->getBaseIoFollowed(member) : nullptr) {
                m_dialogs->warning(this, tr("Error"),
                                   tr("%1 follows %2").arg(member->getIoText(false, hex, false),
                                                           followed->getIoText(false, hex, false)));
                return;
            }
        }
        if (QBaseIo *followed = m_oif->getBaseIoFollowed(group)) {
            m_dialogs->warning(this, tr("Error"),
                               tr("%1 follows %2").arg(group->getName(), followed->getIoText(false, hex, false)));
            return;
        }
    } else {
        qDebug() << "No drop on Followers with this kind a node" << type;
        return;
    }
    // A chooser set in treeEditors replaces the standard dialog. A false result means cancelled
    // and leaves everything unchanged.
    const auto chooser = treeEditors.followerChooser ? treeEditors.followerChooser : ObjectEditors::chooseFollowed;
    QBaseIo *chosen = nullptr;
    if (!chooser(this, output, group, &chosen))
        return;
    if (!chosen)
        qDebug() << " No io selected to follow";
    else if (output)
        chosen->setFollowedIo(output);
    else
        chosen->setFollowedMemo(group);
    setTitleExpanded(kTitleFollowers, true);
    m_oif->setModified(true);
    drawTrees(0, 0);
}

// The end of the link editor opened by a drop: attach or discard the link.
// A cancelled drop takes away the GSM input and output it made.
void MainWindow::finishPendingLink(QBaseLink *link, bool accepted, QBaseIo *newGsmInput, QBaseIo *newGsmOutput)
{
    if (!accepted) {
        // The link was made with these GSM objects, so it is deleted before they are discarded.
        delete link;
        MyOifChanges changes(*m_oif);
        // The input goes only when no link is attached to it.
        if (newGsmInput && newGsmInput->getNumberOfLink() < 1)
            changes.discardUnplaced(newGsmInput);
        if (newGsmOutput)
            changes.discardUnplaced(newGsmOutput);
        return;
    }
    // A clock or a periodic event takes the link; its node shows it opened.
    auto addTimeLink = [this, link](auto *owner, int nodeType, const char *missing) {
        // Shared by clocks and periodic events, which offer the same calls. Without an owner
        // nobody would take the link, so it is deleted here.
        if (!owner) {
            qDebug() << missing;
            delete link;
            return;
        }
        owner->setTreeExpanded(true);
        owner->addLink(link, false);
        m_oif->setModified(true);
        rebuildLinkNodes(owner);
        // The node is looked up after the rebuild, so the item that gets expanded is one from the
        // rebuilt tree.
        if (QTreeWidgetItem *item = ui->inputTree->findFirstItem(nodeType, owner))
            item->setExpanded(true);
    };
    // The link itself says which kind of input it has. Types 1, 5 and 8 hold an IO, 2 a clock and
    // 6 a periodic event; each path either hands the link to its input or deletes it.
    switch (link->getInputType()) {
    case 1:
    case 5:
    case 8: {
        QBaseIo *input = link->getInputIo();
        if (!input) {
            qDebug() << "input Io not found ";
            delete link;
            return;
        }
        input->addLink(link, false);
        m_oif->setModified(true);
        if (link->getLinkType() == 8 && input->getParentModule())
            input->getParentModule()->setTreeExpanded(true);
        input->setExpanded(true);
        // Without new GSM objects it is enough to rebuild the nodes of this one input, which
        // spares a full redraw.
        if (newGsmInput || newGsmOutput) {
            // New GSM nodes: their module's place in the trees changes.
            drawTrees(0, 0);
        } else {
            rebuildLinkNodes(input);
            for (QTreeWidgetItem *item : ui->inputTree->getIndexedItems(input)) {
                // The index may list items that belong to other objects, so only the input's own
                // nodes are opened.
                if (MyTreeWidget::nodeData(item)->object() == input)
                    item->setExpanded(true);
            }
        }
        return;
    }
    case 2:
        addTimeLink(link->getInputClock(), 16, "Horloge not found ");
        return;
    case 6:
        addTimeLink(link->getInputPeriodic(), 21, "Periodic not found ");
        return;
    default:
        qDebug() << "Input type not handled in link";
        delete link;
        return;
    }
}

// A drag inside the input tree: the order of links, regulation links.
bool MainWindow::reorderByDrop(QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem)
{
    const QNodeData *moved = MyTreeWidget::nodeData(sourceItem);
    const QNodeData *dest = MyTreeWidget::nodeData(destItem);
    if (!moved || !dest) {
        qWarning() << (moved ? "destItem has no data !!" : "sourceItem has no data !!")
                   << (moved ? destItem->text(0) : sourceItem->text(0));
        return false;
    }
    // The drop handler does not ask the drag check again, so the movable types are tested here
    // too.
    const int movedType = moved->getNodeType();
    if (movedType != 16 && movedType != 17 && movedType != 18 && movedType != 21)
        return false;
    QTreeWidgetItem *parentItem = sourceItem->parent();
    const QNodeData *parent = MyTreeWidget::nodeData(parentItem);
    if (!parent)
        return false;
    // A drop on the parent itself names no position among its children; the target then stays null
    // and is passed on as such to the move call. A drop on a sibling passes that sibling's link.
    const bool onParent = dest->object() == parent->object();
    QBaseLink *link = nullptr;
    QBaseLink *target = nullptr;
    // Reads the moved link and, unless the drop was on the parent, the target link. False means
    // one of the nodes holds no such link, and the caller stops before anything is moved.
    auto linkAndTarget = [&]() {
        if (!moved->getData(&link))
            return false;
        return onParent || dest->getData(&target);
    };
    bool done = false;
    switch (parent->getNodeType()) {
    case 16: {
        QHorlObj *clock = nullptr;
        if (!parent->getData(&clock)) {
            qDebug() << "moving this kind of IO not handled on NodeInput" << parent->getDataType();
            return true;
        }
        if (!linkAndTarget())
            return false;
        done = clock->moveLink(link, target);
        break;
    }
    case 21: {
        QPeriodicObj *periodic = nullptr;
        if (!parent->getData(&periodic)) {
            qDebug() << "moving this kind of IO not handled on NodeInput" << parent->getDataType();
            return true;
        }
        if (!linkAndTarget())
            return false;
        done = periodic->moveLink(link, target);
        break;
    }
    // Inputs and on-change nodes both keep their links in a QBaseIo, so one case serves them.
    case 3:
    case 28: {
        QBaseIo *io = nullptr;
        if (!parent->getData(&io)) {
            qDebug() << "moving this kind of IO not handled on NodeInput" << parent->getDataType();
            return true;
        }
        if (!linkAndTarget())
            return false;
        done = io->moveLink(link, target);
        break;
    }
    case 11: {
        QBaseIo *io = nullptr;
        // Regulation links have their own list and class in QTempIo, so the cast is needed and
        // linkAndTarget, which reads QBaseLink pointers, cannot be used.
        auto *sensor = parent->getData(&io) ? dynamic_cast<QTempIo *>(io) : nullptr;
        if (!sensor) {
            qDebug() << "moving this kind of IO not handled on NodeSensor" << parent->getDataType();
            return true;
        }
        QRegulationLink *regulation = nullptr;
        QRegulationLink *regulationTarget = nullptr;
        if (!moved->getData(&regulation) || (!onParent && !dest->getData(&regulationTarget)))
            return false;
        done = sensor->moveRegulationLink(regulation, regulationTarget);
        break;
    }
    case 1: {
        // The installation's lists of clocks and periodic events.
        if (movedType == 16) {
            qDebug() << "Move clock" << movedType << dest->getNodeType();
            QHorlObj *clock = nullptr;
            QHorlObj *target = nullptr;
            // Here the title is the parent. Dropping a clock on the title leaves the target null;
            // dropping it on another clock makes that one the target. Periodic events work the
            // same way below.
            if (!moved->getData(&clock) || (dest->getNodeType() != 1 && !dest->getData(&target)))
                return false;
            done = m_oif->moveClock(clock, target);
        } else if (movedType == 21) {
            qDebug() << "Move periodic" << movedType << dest->getNodeType();
            QPeriodicObj *periodic = nullptr;
            QPeriodicObj *target = nullptr;
            if (!moved->getData(&periodic) || (dest->getNodeType() != 1 && !dest->getData(&target)))
                return false;
            done = m_oif->movePeriodic(periodic, target);
        } else {
            return false;
        }
        break;
    }
    default:
        qDebug() << "moving this kind of parent not handled";
        return true;
    }
    // A refused move must not mark the installation as changed or redraw the trees.
    if (!done)
        return false;
    m_oif->setModified(true);
    drawTrees(0, 0);
    return true;
}

// -------------------------------------------------------------- drop on rooms

namespace {

// Module types whose IOs all sit in one place and move together.
bool movesWholeModule(int type)
{
    static const QList<int> types{2,  3,  4,  5,  22, 23, 38, 39, 41,  42,  50,  55,  58,  59,  60,  62,  65,
                                  66, 67, 68, 69, 71, 76, 77, 78, 79,  84,  85,  88,  94,  95,  101, 102, 104,
                                  241, 242, 243, 245};
    return types.contains(type);
}

// Module types whose IOs may each be in a different room. No type is in both lists, and the IOs of
// a type in neither, such as 20, get no room from a drop.
bool movesSingleIo(int type)
{
    static const QList<int> types{1,  6,  7,  8,  9,  10, 11, 13, 14, 15, 24, 30, 31, 34, 35, 36, 37, 40, 43,
                                  44, 46, 47, 52, 53, 61, 63, 70, 73, 74, 81, 82, 83, 86, 87, 90, 92, 93, 106};
    return types.contains(type);
}

} // namespace

void MainWindow::cb_roomTreeDropDrag(QDropEvent *event, QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem)
{
    Q_UNUSED(event)
    const QNodeData *source = MyTreeWidget::nodeData(sourceItem);
    const QNodeData *dest = MyTreeWidget::nodeData(destItem);
    if (!source || !dest || !m_oif)
        return;
    // Stays null for a destination of node type 32, so dropping there takes the object out of its
    // room; node type 25 has to supply a real room.
    MyRoomObject *room = nullptr;
    if (dest->getNodeType() == 25) {
        if (!dest->getData(&room))
            return;
    } else if (dest->getNodeType() != 32) {
        return;
    }
    // Zero means that the trees are not filtered by room.
    const bool filtered = m_selectedRoomId != 0;
    auto removeFrom = [](MyTreeWidget *tree, QNodeData::EnumDataType kind, const void *object) {
        // An object that has no node in this tree is simply passed over.
        if (QTreeWidgetItem *item = tree->findItemByDataType(kind, object))
            tree->removeNode(item);
    };
    // Sets the room of one object and, under a filter, takes it out of view.
    auto place = [&](auto *object, QNodeData::EnumDataType kind, bool always, bool bothTrees) {
        // With always set, the comparison with the current room is left out and the room is
        // written in any case.
        if (!always && object->getRoom() == room)
            return;
        object->setRoom(room);
        if (!filtered)
            return;
        // Only IOs ask for both trees; groups, scenes, zones and variables are removed from the
        // output tree alone.
        if (bothTrees)
            removeFrom(ui->inputTree, kind, object);
        removeFrom(ui->outputTree, kind, object);
    };
    switch (source->getNodeType()) {
    case 22: {
        QZoneObj *zone = nullptr;
        if (!source->getData(&zone)) {
            qDebug() << "Error: Memo data not found";
            return;
        }
        place(zone, QNodeData::DataZone, false, false);
        break;
    }
    case 13: {
        QAmbScene *scene = nullptr;
        if (!source->getData(&scene)) {
            qDebug() << "Error: Memo data not found";
            return;
        }
        place(scene, QNodeData::DataAmbScene, false, false);
        break;
    }
    case 5:
    case 6: {
        QMemoObj *memo = nullptr;
        if (!source->getData(&memo)) {
            qDebug() << "Error: Memo data not found";
            return;
        }
        place(memo, QNodeData::DataMemo, false, false);
        break;
    }
    case 15:
    case 31: {
        QBaseIo *variable = nullptr;
        if (!source->getData(&variable))
            return;
        // One pointer type serves both variable kinds, but the tree lookup goes by data type, so
        // the node type has to pick the matching one.
        place(variable, source->getNodeType() == 15 ? QNodeData::DataVariable : QNodeData::DataVarSys, false, false);
        break;
    }
    case 3:
    case 4:
    case 11:
    case 12:
    case 19: {
        QBaseIo *io = nullptr;
        // An unreadable IO and an IO without a module both give null here and leave the drop
        // without effect; the module type decides how much moves.
        QBaseModule *module = source->getData(&io) ? io->getParentModule() : nullptr;
        if (!module)
            return;
        const int type = int(module->getModuleType());
        if (movesWholeModule(type)) {
            // Moving one IO moves all of its module: dragging one of four IOs of a type 3 module
            // sets the room on all four. Empty slots are skipped.
            for (int i = 0; i < module->getIoCount(); ++i) {
                if (QBaseIo *each = module->getIo(i))
                    place(each, QNodeData::DataIo, true, true);
            }
        } else if (movesSingleIo(type)) {
            place(io, QNodeData::DataIo, false, true);
        }
        break;
    }
    default:
        break;
    }
    // No redraw is needed for a filtered view, because place has already removed the affected
    // nodes one by one.
    m_oif->setModified(true);
}
