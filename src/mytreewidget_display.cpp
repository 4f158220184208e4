// How tree items look: title texts and icons, node icons, IO families and the
// redraw of one item from its node data.
#include "mytreewidget.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QPalette>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/myroomobject.h"

namespace {

// Icon path given by getTitleIconName for a kind that has no row, and by getQNodeDataIconName when
// the node's object cannot be read or its type has no case there. Link nodes (type 17) have a
// fallback of their own.
const char *const kDefaultIcon = ":/Icons/DefaultIco";

// One heading. The text is the untranslated source string: QT_TRANSLATE_NOOP only marks it for the
// translation tools, and getTitleName translates it at each call. A heading without text must hold
// "" and not null, because getTitleName reads the first character without testing the pointer.
struct TitleRow {
    // Must be unique in the table, since titleRow stops at the first match. Heading nodes (type 1)
    // carry this number as a quint8 in their extra data, so a kind above 255 could not be reached
    // from a node.
    int kind;
    const char *text;
    const char *icon;
};

// The vocabulary of the trees' headings. Kinds without text are headings of
// dialogs that supply their own.
const TitleRow kTitles[] = {
    {3, "", ":/Icons/OutputIco"},
    {9, "", ":/Icons/SceneIco"},
    {22, QT_TRANSLATE_NOOP("MyTreeWidget", "Inputs"), ":/Icons/InputIco"},
    {23, QT_TRANSLATE_NOOP("MyTreeWidget", "Outputs"), ":/Icons/OutputIco"},
    {24, QT_TRANSLATE_NOOP("MyTreeWidget", "Groups"), ":/Icons/MemoOffIco"},
    {25, QT_TRANSLATE_NOOP("MyTreeWidget", "Variables"), ":/Icons/VarIcoOn"},
    {26, QT_TRANSLATE_NOOP("MyTreeWidget", "Clocks"), ":/Icons/HorlIco"},
    {27, QT_TRANSLATE_NOOP("MyTreeWidget", "Atmospheres"), ":/Icons/AmbIco"},
    {28, QT_TRANSLATE_NOOP("MyTreeWidget", "Temperature sensors"), ":/Icons/TempSensorTitleIco"},
    {29, QT_TRANSLATE_NOOP("MyTreeWidget", "Remote controlers"), ":/Icons/IrIcoOff"},
    {30, QT_TRANSLATE_NOOP("MyTreeWidget", "Periodic events"), ":/Icons/PeriodicIco"},
    {31, QT_TRANSLATE_NOOP("MyTreeWidget", "Temperature zones"), ":/Icons/ZoneIcoMenu"},
    {32, QT_TRANSLATE_NOOP("MyTreeWidget", "LED indicators"), ":/Icons/LedTitleIco"},
    {33, QT_TRANSLATE_NOOP("MyTreeWidget", "Sensors"), ":/Icons/SensorTitleIco"},
    {34, QT_TRANSLATE_NOOP("MyTreeWidget", "Interfaces Outputs"), ":/Icons/InterfaceTitleIco"},
    {35, QT_TRANSLATE_NOOP("MyTreeWidget", "Followers"), ":/Icons/FollowerIco"},
    {36, QT_TRANSLATE_NOOP("MyTreeWidget", "On-change events"), ":/Icons/OnChangeIco"},
    {37, "", ":/Icons/ConditionIco"},
    {38, QT_TRANSLATE_NOOP("MyTreeWidget", "System variables"), ":/Icons/VarSysIco"},
    {39, "", ":/Icons/MaisonIco"},
    {40, "", ":/Icons/PieceIco"},
    {41, QT_TRANSLATE_NOOP("MyTreeWidget", "Groups for followers"), ":/Icons/FollowerIco"},
    {42, QT_TRANSLATE_NOOP("MyTreeWidget", "Dimmers"), ":/Icons/DimIco000"},
    {43, QT_TRANSLATE_NOOP("MyTreeWidget", "Interfaces Inputs"), ":/Icons/InterfaceTitleIco"},
    {44, QT_TRANSLATE_NOOP("MyTreeWidget", "Notifications"), ":/Icons/NotifTitleIco"},
    {45, QT_TRANSLATE_NOOP("MyTreeWidget", "Masters"), ":/Icons/Ohuv04"},
};

// Null for a kind without a row, for example 10, which lies in the gap between 9 and 22. Callers
// must test the result before using it.
const TitleRow *titleRow(int kind)
{
    for (const TitleRow &row : kTitles) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

// Family codes of the IO types 1 to 57; every other type is 0.
int familyOf(int type)
{
    switch (type) {
    case 1: case 3: case 5: case 6: case 7: case 12: case 13: case 18: case 19: case 23: case 25: case 29:
    case 30: case 31: case 35: case 46: case 52: case 54:
        return 1;
    case 2: case 4: case 22: case 26: case 27: case 34: case 40: case 49: case 53:
        return 2;
    case 16:
        return 6;
    case 45:
        return 7;
    case 44:
        return 9;
    case 32:
        return 10;
    case 33:
        return 11;
    case 8:
        return 13;
    case 9:
        return 14;
    case 14:
        return 15;
    case 10: case 15: case 20:
        return 16;
    case 21: case 24: case 36: case 37: case 38: case 39: case 41: case 56: case 57:
        return 17;
    case 55:
        return 20;
    case 11: case 28:
        return 21;
    // Types inside the range 1 to 57 can end here too: 17, 42, 43, 47, 48, 50 and 51 have no case
    // and give 0.
    default:
        return 0;
    }
}

// Icons are drawn from a few dozen resource paths; building a QIcon from a
// path each time is the dearest part of a redraw, so each is made once.
QIcon cachedIcon(const QString &path)
{
    // Shared by all callers for the life of the program and never emptied, so it grows by one
    // entry for each distinct path. There is no lock around it; callers have to stay on the GUI
    // thread, as they must for the tree items anyway.
    static QHash<QString, QIcon> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, QIcon(path));
    // Returned by value: a later insertion can rehash the table and would invalidate a reference
    // into it. The copy is cheap because QIcon shares its data.
    return it.value();
}

// The palette is read at each call and not stored, so a changed application palette shows at the
// next redraw. The Active group is named so that the colour does not depend on which window has
// the focus.
QBrush defaultBrush()
{
    return QApplication::palette().brush(QPalette::Active, QPalette::WindowText);
}

QBrush greyedBrush()
{
    return QApplication::palette().brush(QPalette::Disabled, QPalette::WindowText);
}

void setBrush(QTreeWidgetItem *item, const QBrush &brush)
{
    // A brush without a style clears the role instead of storing an invisible colour, and the view
    // then paints the item with its own text colour.
    if (brush.style() == Qt::NoBrush)
        item->setData(0, Qt::ForegroundRole, QVariant());
    else
        item->setData(0, Qt::ForegroundRole, brush);
}

// Serves as a marker as well as a text: applyVariableRule compares an item's tool tip with it to
// recognise a tip given by the rule. Setting and comparing must therefore both use this function.
QString masterOnlyText()
{
    return MyTreeWidget::tr("'Master Only' variable. No status or action available");
}

// A variable shown in a tree: greyed with no state while PC-active mode is on
// and only the master may use it.
void applyVariableRule(QTreeWidgetItem *item, const QVarObj *variable, int nodeType, bool pcActive,
                       const QString &icon, const QString &icon0, const QString &text, const QString &textNoStatus)
{
    // Both conditions are needed. A master-only variable looks like any other while pcActive is
    // false, and while it is true a variable open to others is still drawn with its state.
    if (pcActive && variable->isMasterOnly()) {
        // The node type decides only whether the message is logged; the drawing below is the same
        // for all types.
        if (nodeType == 15 || nodeType == 31 || nodeType == 26)
            qDebug() << "Disable masterOnly var" << variable->getName();
        item->setIcon(0, cachedIcon(icon0));
        item->setText(0, textNoStatus);
        setBrush(item, greyedBrush());
        item->setToolTip(0, masterOnlyText());
        return;
    }
    item->setIcon(0, cachedIcon(icon));
    item->setText(0, text);
    // The colour has to be set back explicitly, because an earlier redraw of this same item may
    // have greyed it and the brush stays on the item until replaced.
    setBrush(item, defaultBrush());
    // only the tip this rule gave goes: the tree's own (day/night) stays
    if (item->toolTip(0) == masterOnlyText())
        item->setToolTip(0, QString());
}

// The variable or system variable behind an IO node of type 16 or 17; null
// (with the warning) when the object is of another class.
const QVarObj *variableOf(QBaseIo *io)
{
    // The IO's type picks the class to cast to, so an object whose type and class disagree gives
    // null and a warning. `io` is read at once and must not be null.
    if (io->getTypeIo() == QBaseIoDefs::TypeVarSys) {
        if (auto *varSys = dynamic_cast<QVarSysObj *>(io))
            return varSys;
        qWarning() << "Unable to convert QBaseIo to QVarSysObj";
        return nullptr;
    }
    if (auto *variable = dynamic_cast<QVarObj *>(io))
        return variable;
    qWarning() << "Unable to convert QBaseIo to QVarObj";
    return nullptr;
}

void refreshVariableNode(QTreeWidgetItem *item, QBaseIo *io, int nodeType, bool pcActive)
{
    const QVarObj *variable = variableOf(io);
    // Without a variable the item keeps the icon, text and colour it had.
    if (!variable)
        return;
    // Passes two looks, one following pcActive and one without state. Both are built before
    // applyVariableRule picks one, so the getters run even for the look that is not used.
    applyVariableRule(item, variable, nodeType, pcActive, variable->getNodeIcon(pcActive), variable->getNodeIcon(false),
                      variable->getNameAndStatus(pcActive), variable->getNameAndStatus(false));
}

void refreshIoNode(QTreeWidgetItem *item, QBaseIo *io, int nodeType, bool pcActive, bool hex, bool local)
{
    const QBaseIoDefs::TypeIo type = io->getTypeIo();
    // Variables leave first because they follow the master-only rule. As a result they never show
    // the detection number added below.
    if (type == QBaseIoDefs::TypeVariable || type == QBaseIoDefs::TypeVarSys) {
        refreshVariableNode(item, io, nodeType, pcActive);
        return;
    }
    const QString text = io->getIoText(pcActive, hex, local);
    // An IO with a positive detection order shows its number and the hand icon in place of its
    // own. Text inputs are excepted and keep their normal look whatever their order.
    if (type != QBaseIoDefs::TypeTextInputIo && io->getDetectionOrder() > 0) {
        item->setIcon(0, cachedIcon(QStringLiteral(":/Icons/HandSelected")));
        // The number is padded with zeros to two digits: order 7 with text "Lamp" gives "[07]
        // Lamp", and order 123 gives "[123] Lamp". The text is put in last, so a "%1" inside an
        // IO's name is not taken for a placeholder.
        item->setText(0, QStringLiteral("[%1] %2").arg(io->getDetectionOrder(), 2, 10, QLatin1Char('0')).arg(text));
        return;
    }
    item->setIcon(0, cachedIcon(io->getNodeIcon(pcActive)));
    item->setText(0, text);
}

// A template because redrawNode calls it with two link classes, QBaseLink and QRegulationLink. Any
// other class must offer the same getters for output, description and icon.
template <typename Link>
void refreshLinkNode(QTreeWidgetItem *item, const Link *link, bool pcActive, bool hex, bool local)
{
    const int outputType = link->getOutputType();
    // Stays null unless the output is a variable (5) or a system variable (8), so links to other
    // outputs cannot be greyed by the test below.
    const QVarObj *variable = nullptr;
    if (outputType == 5)
        variable = link->getOutputVariable();
    else if (outputType == 8)
        variable = link->getOutputVarSys();
    const QString text = link->getDescription(hex, local);
    if (pcActive && variable && variable->isMasterOnly()) {
        item->setIcon(0, cachedIcon(link->getNodeIcon(false)));
        // The description is the same in both looks; a greyed link differs by its stateless icon,
        // its colour and its tool tip.
        item->setText(0, text);
        setBrush(item, greyedBrush());
        item->setToolTip(0, masterOnlyText());
        return;
    }
    item->setIcon(0, cachedIcon(link->getNodeIcon(pcActive)));
    item->setText(0, text);
    setBrush(item, defaultBrush());
    // Clears whatever tip a link to a variable has, without comparing it as applyVariableRule
    // does. Links to other outputs keep theirs.
    if (outputType == 5 || outputType == 8)
        item->setToolTip(0, QString());
}

} // namespace

QIcon MyTreeWidget::iconOfPath(const QString &path)
{
    return cachedIcon(path);
}

QString MyTreeWidget::getTitleName(int titleKind)
{
    const TitleRow *row = titleRow(titleKind);
    // An unknown kind and a heading without text both give an empty string, so a caller cannot
    // tell them apart: 39 and 50 give the same, while 22 gives the translated "Inputs".
    if (!row || !*row->text)
        return QString();
    return tr(row->text);
}

QString MyTreeWidget::getTitleIconName(int titleKind)
{
    const TitleRow *row = titleRow(titleKind);
    return QString::fromLatin1(row ? row->icon : kDefaultIcon);
}

int MyTreeWidget::getIoFamily(const QBaseIoDefs::TypeIo &type)
{
    return familyOf(int(type));
}

// Gives the icon's path without touching an item. Its cases are not those of redrawNode: types 18,
// 25, 26, 28, 32 and 34 are drawn there but reach the default here, with a warning. A new node
// type may need a case in both.
QString MyTreeWidget::getQNodeDataIconName(const QNodeData &data, const bool &showState)
{
    const QString fallback = QString::fromLatin1(kDefaultIcon);
    switch (data.getNodeType()) {
    case 1: {
        quint8 kind = 0;
        return data.getExtraData(&kind) ? getTitleIconName(kind) : fallback;
    }
    case 2: {
        QBaseModule *module = nullptr;
        return data.getData(&module) ? module->getNodeIcon() : fallback;
    }
    case 3: case 4: case 7: case 8: case 9: case 10: case 11: case 12: case 19: case 23: case 15: case 31: {
        QBaseIo *io = nullptr;
        return data.getData(&io) ? io->getNodeIcon(showState) : fallback;
    }
    case 5:
    case 6: {
        QMemoObj *memo = nullptr;
        return data.getData(&memo) ? memo->getNodeIcon(showState) : fallback;
    }
    case 13: {
        QAmbScene *scene = nullptr;
        return data.getData(&scene) ? scene->getNodeIcon(showState) : fallback;
    }
    case 14: {
        QAmbGroupObj *group = nullptr;
        return data.getData(&group) ? group->getNodeIcon(showState) : fallback;
    }
    case 16: {
        QHorlObj *clock = nullptr;
        return data.getData(&clock) ? clock->getNodeIcon() : fallback;
    }
    case 17: {
        QBaseLink *link = nullptr;
        // A link that cannot be read is shown as an output, not with the general default icon.
        return data.getData(&link) ? link->getNodeIcon(showState) : QStringLiteral(":/Icons/OutputIco");
    }
    case 21: {
        QPeriodicObj *periodic = nullptr;
        return data.getData(&periodic) ? periodic->getNodeIcon() : fallback;
    }
    case 22: {
        QZoneObj *zone = nullptr;
        return data.getData(&zone) ? zone->getNodeIcon(showState) : fallback;
    }
    case 33: {
        MyCloudNotificationObj *notification = nullptr;
        return data.getData(&notification) ? notification->getNodeIcon() : fallback;
    }
    default:
        qWarning() << "QNodeData node type not handled" << data.getNodeType();
        return fallback;
    }
}

void MyTreeWidget::refreshNode(QTreeWidgetItem *item, bool pcActive, bool serialHexa, bool localeAddress)
{
    // An item without node data is left as it is.
    if (const QNodeData *data = nodeData(item))
        redrawNode(item, data, pcActive, serialHexa, localeAddress);
}

// The node type decides which class of object is asked of the node data, so each case must request
// the class its nodes were filled with. When the object cannot be had, the item keeps its former
// look; most cases also log a message. The icon goes through cachedIcon in each case that sets
// one.
void MyTreeWidget::redrawNode(QTreeWidgetItem *item, const QNodeData *data, bool pcActive, bool serialHexa,
                              bool localeAddress)
{
    const int nodeType = data->getNodeType();
    switch (nodeType) {
    case 1: {
        quint8 kind = 0;
        // Headings get only their icon here. The text given when the node was added stays, which
        // lets dialogs use headings with their own wording.
        if (data->getExtraData(&kind))
            item->setIcon(0, cachedIcon(getTitleIconName(kind)));
        return;
    }
    case 2: {
        QBaseModule *module = nullptr;
        if (!data->getData(&module)) {
            qCritical() << "Unable to getModuleFromNode";
            return;
        }
        item->setIcon(0, cachedIcon(module->getNodeIcon()));
        item->setText(0, module->getModuleDescription(serialHexa, localeAddress));
        return;
    }
    case 3: case 4: case 9: case 10: case 11: case 12: case 19: case 28: case 34: {
        QBaseIo *io = nullptr;
        if (!data->getData(&io)) {
            qCritical() << "Unable to getBaseIoFromNode";
            return;
        }
        refreshIoNode(item, io, nodeType, pcActive, serialHexa, localeAddress);
        return;
    }
    case 5:
    case 6: {
        QMemoObj *memo = nullptr;
        if (!data->getData(&memo)) {
            qCritical() << "Unable to getMemoFromNode";
            return;
        }
        item->setIcon(0, cachedIcon(memo->getNodeIcon(pcActive)));
        // Type 5 adds the number of IOs: a group "Night" with 4 of them reads "Night {4}", while
        // type 6 reads "Night".
        item->setText(0, nodeType == 5 ? QStringLiteral("%1 {%2}").arg(memo->getName()).arg(memo->getNumberOfIo())
                                       : memo->getName());
        return;
    }
    case 7:
    case 8: {
        QBaseIo *io = nullptr;
        if (!data->getData(&io)) {
            qCritical() << "Unable to getMemoListFromNode";
            return;
        }
        if (io->getTypeIo() == QBaseIoDefs::TypeVariable || io->getTypeIo() == QBaseIoDefs::TypeVarSys) {
            refreshVariableNode(item, io, nodeType, pcActive);
            return;
        }
        item->setIcon(0, cachedIcon(io->getNodeIcon(pcActive)));
        // The state argument is false whatever the mode, while the icon follows pcActive.
        // refreshIoNode passes pcActive for both, and it alone adds the detection number.
        item->setText(0, io->getIoText(false, serialHexa, localeAddress));
        setBrush(item, defaultBrush());
        return;
    }
    case 13: {
        QAmbScene *scene = nullptr;
        if (!data->getData(&scene)) {
            qCritical() << "Unable to getAmbSceneFromNode";
            return;
        }
        item->setIcon(0, cachedIcon(scene->getNodeIcon(pcActive)));
        item->setText(0, scene->getName());
        return;
    }
    case 14: {
        QAmbGroupObj *group = nullptr;
        if (!data->getData(&group)) {
            qCritical() << "Unable to getAmbGroupFromNode";
            return;
        }
        item->setIcon(0, cachedIcon(group->getNodeIcon(pcActive)));
        item->setText(0, group->getName());
        return;
    }
    case 15:
    case 31: {
        QBaseIo *io = nullptr;
        if (!data->getData(&io)) {
            qCritical() << "Unable to getBaseIoFromNode";
            return;
        }
        const bool wantVarSys = nodeType == 31;
        // Type 31 must hold a system variable and type 15 must not. For example, a node 31 with an
        // IO of TypeVariable compares true with false, so it is reported and left unchanged. A
        // node 15 holding some other IO passes this test and is stopped later by the cast in
        // variableOf.
        if (wantVarSys != (io->getTypeIo() == QBaseIoDefs::TypeVarSys)) {
            qWarning() << (wantVarSys ? "Unable to convert QBaseIo to QVarSysObj" : "Unable to convert QBaseIo to QVarObj");
            return;
        }
        refreshVariableNode(item, io, nodeType, pcActive);
        return;
    }
    case 16: {
        QHorlObj *clock = nullptr;
        if (!data->getData(&clock)) {
            qCritical() << "Unable to horloge from node";
            return;
        }
        item->setIcon(0, cachedIcon(clock->getNodeIcon()));
        item->setText(0, clock->getDescription());
        return;
    }
    case 17: {
        QBaseLink *link = nullptr;
        if (!data->getData(&link)) {
            qCritical() << "Unable to getLinkFromNode";
            return;
        }
        refreshLinkNode(item, link, pcActive, serialHexa, localeAddress);
        return;
    }
    case 18: {
        QRegulationLink *link = nullptr;
        if (!data->getData(&link)) {
            qCritical() << "Unable to getLinkFromNode";
            return;
        }
        // The same drawing as type 17; the case is separate because the node data is asked for a
        // QRegulationLink pointer.
        refreshLinkNode(item, link, pcActive, serialHexa, localeAddress);
        return;
    }
    case 21: {
        QPeriodicObj *periodic = nullptr;
        if (!data->getData(&periodic)) {
            qCritical() << "Unable to get periodic data";
            return;
        }
        item->setIcon(0, cachedIcon(periodic->getNodeIcon()));
        item->setText(0, periodic->getDescription());
        return;
    }
    case 22: {
        QZoneObj *zone = nullptr;
        if (!data->getData(&zone)) {
            qCritical() << "Unable to getZoneFromNode";
            return;
        }
        item->setIcon(0, cachedIcon(zone->getNodeIcon(pcActive)));
        item->setText(0, zone->getName());
        return;
    }
    case 23: {
        QBaseIo *io = nullptr;
        if (!data->getData(&io)) {
            qCritical() << "Unable to getBaseIoFromNode";
            return;
        }
        // Draws the IO directly: neither the detection number nor the master-only rule applies to
        // this type, even if the IO is a variable.
        item->setIcon(0, cachedIcon(io->getNodeIcon(pcActive)));
        item->setText(0, io->getIoText(pcActive, serialHexa, localeAddress));
        return;
    }
    case 25: {
        MyRoomObject *room = nullptr;
        if (!data->getData(&room)) {
            qCritical() << "Unable to get room/ floor data";
            return;
        }
        item->setIcon(0, cachedIcon(room->getIcon(false)));
        item->setText(0, room->getName());
        return;
    }
    case 26: {
        QBaseIo *io = nullptr;
        if (!data->getData(&io)) {
            // The data type only chooses the wording of the message; the item is left unchanged in
            // each case.
            if (data->getDataType() == QNodeData::DataVariable)
                qCritical() << "Unable to get var data";
            else if (data->getDataType() == QNodeData::DataVarSys)
                qCritical() << "Unable to get varsys data";
            else
                qCritical() << "Unable to get periodic data";
            return;
        }
        const QString text = io->getFollowDescription(serialHexa, localeAddress);
        if (io->getTypeIo() == QBaseIoDefs::TypeVariable || io->getTypeIo() == QBaseIoDefs::TypeVarSys) {
            // The same text is passed for both looks, so a greyed follower changes its icon,
            // colour and tool tip but not its wording.
            if (const QVarObj *variable = variableOf(io))
                applyVariableRule(item, variable, nodeType, pcActive, io->getFollowIcon(pcActive),
                                  io->getFollowIcon(false), text, text);
            return;
        }
        item->setIcon(0, cachedIcon(io->getFollowIcon(pcActive)));
        item->setText(0, text);
        return;
    }
    case 32: {
        QString text;
        // This node's text comes from its extra data and not from an object. Without it the item
        // stays unchanged and nothing is logged.
        if (!data->getExtraData(&text))
            return;
        // Borrows the icon of heading kind 39, so changing that row of kTitles changes these nodes
        // too.
        item->setIcon(0, cachedIcon(getTitleIconName(39)));
        item->setText(0, text);
        return;
    }
    case 33: {
        MyCloudNotificationObj *notification = nullptr;
        if (!data->getData(&notification)) {
            qCritical() << "Unable to get NodeCloudNotification from node";
            return;
        }
        item->setIcon(0, cachedIcon(notification->getNodeIcon()));
        item->setText(0, notification->getName());
        return;
    }
    // These types are reported because a redraw request for them is unexpected; numbers not listed
    // in any case fall to the default and are ignored silently.
    case 0: case 20: case 24: case 27: case 29: case 30:
        qWarning() << "This node is not supposed to be refreshed" << nodeType;
        return;
    default:
        return;
    }
}
