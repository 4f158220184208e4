#include "mainwindow_objecteditors.h"

#include <QDialog>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "LinkObj/qregulationlink.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qgsmmodule.h"
#include "ParamObj/myparamglobal.h"
#include "Tools/qsun.h"
#include "ToolsForms/mycontactform.h"
#include "ToolsForms/myregulationlinkform.h"
#include "ToolsForms/notificationform.h"
#include "ambianceform.h"
#include "globalclass/qnodedata.h"
#include "horlogeform.h"
#include "mainwindow.h"
#include "memoform.h"
#include "myfollowerform.h"
#include "mydbutils.h"
#include "myoifmanager.h"
#include "oifdbimagesmanager.h"
#include "myperiodicform.h"
#include "qvariableform.h"
#include "temperaturesensor/mytemperaturesensorwindow.h"

namespace ObjectEditors {

namespace {

std::function<int(QDialog *)> &dialogRunner()
{
    static std::function<int(QDialog *)> runner;
    return runner;
}

} // namespace

int run(MainWindow *window, QDialog *dialog)
{
    Q_UNUSED(window)
    if (dialogRunner())
        return dialogRunner()(dialog);
    return dialog->exec();
}

void setDialogRunner(std::function<int(QDialog *)> runner)
{
    dialogRunner() = std::move(runner);
}

namespace {

bool accepted(MainWindow *window, QDialog &dialog)
{
    return run(window, &dialog) == QDialog::Accepted;
}

template <typename T>
T *objectOf(QNodeData *node)
{
    T *object = nullptr;
    return node && node->getData(&object) ? object : nullptr;
}

bool editMemo(MainWindow *window, QNodeData *node)
{
    QMemoObj *memo = objectOf<QMemoObj>(node);
    if (!memo)
        return false;
    Memo_Form dialog(window, window->installation(), memo, memo->getMemoType(), window->dialogs());
    return accepted(window, dialog);
}

bool editScene(MainWindow *window, QNodeData *node)
{
    QAmbScene *scene = objectOf<QAmbScene>(node);
    if (!scene)
        return false;
    ambiance_form dialog(window, scene, window->installation(), window->dialogs());
    return accepted(window, dialog);
}

bool editSceneGroup(MainWindow *window, QNodeData *node)
{
    QAmbGroupObj *group = objectOf<QAmbGroupObj>(node);
    if (!group)
        return false;
    Memo_Form dialog(window, window->installation(), group, window->dialogs());
    return accepted(window, dialog);
}

bool editZone(MainWindow *window, QNodeData *node)
{
    QZoneObj *zone = objectOf<QZoneObj>(node);
    if (!zone)
        return false;
    Memo_Form dialog(window, window->installation(), zone, window->dialogs());
    return accepted(window, dialog);
}

// Sunrise and sunset clocks are computed for the installation's city.
bool editClock(MainWindow *window, QNodeData *node)
{
    QHorlObj *clock = objectOf<QHorlObj>(node);
    if (!clock)
        return false;
    const MyParamGlobal *global = window->installation() ? window->installation()->getParamGlobal() : nullptr;
    horloge_form dialog(window, clock, global ? global->getCity().name : QString(),
                        global ? global->getTimeZone() : QTimeZone());
    return accepted(window, dialog);
}

bool editPeriodic(MainWindow *window, QNodeData *node)
{
    QPeriodicObj *periodic = objectOf<QPeriodicObj>(node);
    if (!periodic)
        return false;
    myPeriodicForm dialog(window, periodic);
    return accepted(window, dialog);
}

bool editVariable(MainWindow *window, QNodeData *node)
{
    QVarObj *variable = objectOf<QVarObj>(node);
    if (!variable)
        return false;
    qvariableform dialog(window, variable, window->installation());
    if (!accepted(window, dialog))
        return false;
    // the node opens on the variable the installer changed; the flag is kept
    // by the file, so an OK that changed nothing leaves it as it was
    if (dialog.changedVariable())
        variable->setExpanded(true);
    return true;
}

bool editNotification(MainWindow *window, QNodeData *node)
{
    MyCloudNotificationObj *notification = objectOf<MyCloudNotificationObj>(node);
    if (!notification)
        return false;
    NotificationForm dialog(window, window->installation(), notification);
    return accepted(window, dialog);
}

bool editTemperatureSensor(MainWindow *window, QNodeData *node)
{
    auto *sensor = dynamic_cast<QTempIo *>(objectOf<QBaseIo>(node));
    if (!sensor || !sensor->getParentModule())
        return false;
    MyTemperatureSensorWindow dialog(window->installation(), sensor, window);
    // the close button answered Yes saves too: the trees then show it as well
    return accepted(window, dialog) || dialog.isSaved();
}

bool editRegulationLinkNode(MainWindow *window, QNodeData *node)
{
    QRegulationLink *link = objectOf<QRegulationLink>(node);
    return link && window->treeEditors.regulationLinkEditor && window->treeEditors.regulationLinkEditor(window, link);
}

} // namespace

bool editRegulationLink(MainWindow *window, QRegulationLink *link)
{
    MyRegulationLinkForm dialog(window, link, window->installation(), window->dialogs(),
                                [window](QDialog *child) { return run(window, child); });
    return accepted(window, dialog);
}

std::function<bool(MainWindow *, QNodeData *)> editorFor(int nodeType)
{
    switch (nodeType) {
    case 11:
        return editTemperatureSensor;
    case 18:
        return editRegulationLinkNode;
    case 5:
    case 6:
        return editMemo;
    case 13:
        return editScene;
    case 14:
        return editSceneGroup;
    case 15:
        return editVariable;
    case 16:
        return editClock;
    case 21:
        return editPeriodic;
    case 22:
        return editZone;
    case 33:
        return editNotification;
    default:
        return {};
    }
}

bool chooseFollowed(MainWindow *window, QBaseIo *output, QMemoObj *group, QBaseIo **chosen)
{
    *chosen = nullptr;
    MyOifManager *oif = window->installation();
    QScopedPointer<MyFollowerForm> dialog(group ? new MyFollowerForm(window, oif, group)
                                                : new MyFollowerForm(window, oif, output));
    if (run(window, dialog.data()) != QDialog::Accepted)
        return false;
    const MyAbstractObject picked = dialog->getSelectedObject();
    switch (picked.getType()) {
    case MyAbstractObject::KindIo:
        *chosen = picked.getIo();
        break;
    case MyAbstractObject::KindVariable:
        *chosen = picked.getVariable();
        break;
    case MyAbstractObject::KindVarSys:
        *chosen = picked.getVarSys();
        break;
    default:
        break;
    }
    return true;
}

void matchDatabaseImages(MyOifManager *oif)
{
    OifDbImagesManager images;
    myDbUtils(oif, &images).convertOv2ImagetoDbImage();
}

void openContacts(MainWindow &window)
{
    MyOifManager *oif = window.installation();
    const QList<QBaseModule *> modules = oif ? oif->getModulesOfType(QBaseModuleDefs::TypeOhyx01) : QList<QBaseModule *>();
    auto *gsm = modules.isEmpty() ? nullptr : dynamic_cast<QGsmModule *>(modules.first());
    if (!gsm)
        return;
    MyContactForm dialog(&window, gsm, window.dialogs(), oif);
    if (run(&window, &dialog) == QDialog::Accepted)
        window.markModified();
}

} // namespace ObjectEditors
