// Link deletion asked by the trees. A link belongs to the object on its input
// side, so that object removes and deletes it; the caller drops the tree item
// only when this reports success.
#include "mainwindow.h"

#include <QDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qgsmmodule.h"
#include "myoifchanges.h"

bool MainWindow::deleteLink(QBaseLink *link)
{
    if (!link)
        return false;
    forgetCopiedLinkOf(link);
    const int kind = link->getInputType();
    switch (kind) {
    case QBaseLink::LinkObjectIo: {
        QBaseIo *input = link->getInputIo();
        QBaseModule *module = input ? input->getParentModule() : nullptr;
        if (!input || !module)
            return false;
        // On a GSM module the link is the first one of a received-text input,
        // which goes away with it through the installation's changes: kept,
        // with its link, while anything else names it.
        if (module->getModuleType() == QBaseModuleDefs::TypeOhyx01) {
            auto *gsm = dynamic_cast<QGsmModule *>(module);
            return gsm && input->getLink(0) == link && MyOifChanges(*m_oif).removeIo(input, true).done;
        }
        return input->deleteLink(link);
    }
    case QBaseLink::LinkObjectClock: {
        QHorlObj *clock = link->getInputClock();
        return clock && clock->deleteLink(link);
    }
    case QBaseLink::LinkObjectVariable:
    case QBaseLink::LinkObjectVarSys: {
        QBaseIo *input = link->getInputIo();
        return input && input->deleteLink(link);
    }
    case QBaseLink::LinkObjectPeriodic: {
        QPeriodicObj *periodic = link->getInputPeriodic();
        return periodic && periodic->deleteLink(link);
    }
    default:
        qDebug() << " Delete not handled" << kind;
        return false;
    }
}

bool MainWindow::deleteRegulationLink(QRegulationLink *link)
{
    if (!link) {
        qDebug() << "Error: not a regulation link can't delete link";
        return false;
    }
    forgetCopiedLinkOf(link);
    QTempIo *sensor = link->getInputIo();
    return sensor && sensor->deleteRegulationLink(link);
}
