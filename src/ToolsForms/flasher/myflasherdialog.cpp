#include "myflasherdialog.h"

#include <QMessageBox>

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "myflasherdiagnotreemodel.h"
#include "myflasherdiagnotreewidget.h"
#include "myflasherfirmwarelist.h"
#include "myflasherformview.h"
#include "myflasherframeprocessor.h"
#include "myflasherftpupdater.h"
#include "myflasherscantaskmanager.h"
#include "filereader/myoiffilereader.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "userprompts.h"

namespace {

void registerTypes()
{
    qRegisterMetaType<MyAppInformation>("MyAppInformation");
    qRegisterMetaType<MyNtpInfo>("MyNtpInfo");
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");
    qRegisterMetaType<MyTreatComPc::ComError>("MyTreatComPc::ComError");
    qRegisterMetaType<MyOvFtdi::SessionState>("MyOvFtdi::SessionState");
    qRegisterMetaType<QBaseModule *>("QBaseModule *");
    qRegisterMetaType<MyBaseIpModule *>("MyBaseIpModule *");
    qRegisterMetaType<QList<QBaseModule *>>("QList<QBaseModule*>");
    qRegisterMetaType<MyReplacedCardInfo>("MyReplacedCardInfo");
    qRegisterMetaType<QList<MyReplacedCardInfo>>("QList<MyReplacedCardInfo>");
}

} // namespace

MyFlasherDialog::MyFlasherDialog(QWidget *parent, MyTreatComPc *engine, UserPrompts *prompts)
    : QObject(parent)
    , m_engine(engine)
{
    if (!engine) {
        if (prompts)
            prompts->tell(parent, QMessageBox::Critical, tr("Error"), tr("Please open a communication port."));
        else
            QMessageBox::critical(parent, tr("Error"), tr("Please open a communication port."), QMessageBox::Ok);
        return;
    }
    registerTypes();
    MyOifManager *oif = engine->getOif();
    // The saved form of an unmodified installation is taken at the first
    // answer from the bus, before anything it says is written: the window
    // opens without writing the installation out. These links are made
    // before those of the scan and the processor, so they run first.
    if (!oif->isModified()) {
        const auto takeSavedForm = [this] {
            for (const QMetaObject::Connection &link : qAsConst(m_savedFormLinks))
                disconnect(link);
            m_savedFormLinks.clear();
            MyOifManager *installation = m_engine->getOif();
            if (installation && !installation->isModified())
                m_savedForm = MyOifFileReader::savedForm(installation);
        };
        m_savedFormLinks << connect(engine, &MyTreatComPc::newFrameReceived, this, takeSavedForm)
                         << connect(engine, &MyTreatComPc::transfertFrame, this, takeSavedForm);
    }
    m_treeModel = new MyFlasherDiagnoTreeModel(engine->isConnected(), oif->isModified(), oif->getModuleHash(),
                                               oif->getModuleList());
    connect(engine, &MyTreatComPc::connectStateChanged, m_treeModel,
            &MyFlasherDiagnoTreeModel::cb_treatComPc_connectStateChanged);
    m_treeWidget = new MyFlasherDiagnoTreeWidget(parent, m_treeModel);
    m_scanManager = new MyFlasherScanTaskManager(parent, engine, m_treeModel->getModuleList());
    m_frameProcessor = new MyFlasherFrameProcessor(parent, engine, m_treeModel->getModuleList(), m_scanManager);
    m_updater = new MyFlasherFtpUpdater(parent, m_scanManager, engine);
    m_firmwareList = new MyFlasherFirmwareList(parent, engine, m_updater, m_treeModel);
    m_view = new MyFlasherFormView(parent, engine, m_scanManager, m_firmwareList, m_updater, m_treeWidget, prompts);
    connectObjects();
    m_view->start();
}

// The whole wiring of the updater. The order of the receivers of one signal
// is the order of the calls: the end of a scan first stops the view's
// controls, then the processor's answer mode, then tidies the view.
void MyFlasherDialog::connectObjects()
{
    using L = MyFlasherFirmwareList;
    using S = MyFlasherScanTaskManager;
    using U = MyFlasherFtpUpdater;
    using V = MyFlasherFormView;
    using P = MyFlasherFrameProcessor;
    L *list = m_firmwareList;
    S *scan = m_scanManager;
    U *upd = m_updater;
    V *view = m_view;
    P *proc = m_frameProcessor;

    connect(list, &L::firmwareListRefreshed, view, &V::cb_firmwareListRefreshed);
    connect(list, &L::updateModule, upd, &U::cb_updateModule);
    connect(list, &L::clearListToUpdate, upd, &U::cb_clearListToUpdate);
    connect(list, &L::updateNext, upd, &U::cb_updateNext);
    connect(list, &L::addToUpdateList, upd, &U::cb_addToUpdateList);

    connect(scan, &S::startScan, view, &V::cb_startScan);
    connect(scan, &S::scanDone, view, &V::cb_begin);
    connect(scan, &S::startScan, proc, &P::cb_MyFlasherScanTaskManager_taskBegin);
    connect(scan, &S::scanDone, proc, &P::cb_MyFlasherScanTaskManager_taskEnd);
    connect(scan, &S::formEndOfTask, view, &V::cb_formEndOfTask);
    connect(scan, &S::displayWarning, view, qOverload<QString>(&V::cb_displayWarning));
    connect(scan, &S::taskStatus, view, &V::cb_setStatusLabel);
    connect(scan, &S::scanDone, view, &V::cb_scanDone);
    connect(scan, &S::endProgress, view, &V::cb_endProgress);
    connect(scan, &S::errorSendFrame, view, &V::cb_addError);
    connect(scan, &S::masterDisconnected, view, &V::cb_masterDisconnected);
    connect(scan, &S::newCloudInfo, view, &V::cb_newCloudInfo);

    connect(upd, &U::displayInfo, view, &V::cb_MyFlasherFtpUpdater_displayInfo);
    connect(upd, &U::updateStatus, view, &V::cb_setStatusLabel);
    connect(upd, &U::showStatLabels, view, &V::cb_showStatLabels);
    connect(upd, &U::maxStatProgress, view, &V::cb_maxStatProgress);
    connect(upd, &U::statusLabel, view, &V::cb_setStatusLabel);
    connect(upd, &U::resetStatLabels, view, &V::cb_resetStatLabels);
    connect(upd, &U::enableUpdateAllButton, view, &V::cb_enableUpdateAllButton);
    connect(upd, &U::setStatusBarHidden, view, &V::cb_setStatusBarHidden);
    connect(upd, &U::setStatAllLabel, view, &V::cb_setStatAllLabel);
    connect(upd, &U::setButtonBoxEnabled, view, &V::cb_setButtonBoxEnabled);
    connect(upd, &U::refreshFirmwareList, list, &L::cb_refreshFirmwareList);
    connect(upd, &U::displayWarning, view, qOverload<QString, QString>(&V::cb_displayWarning));
    connect(upd, &U::updateSubtaskPercent, view, &V::cb_setUpdateProgress);
    connect(upd, &U::addError, view, &V::cb_addError);
    connect(upd, &U::displayErrorList, view, &V::cb_MyFlasherFtpUpdater_displayErrorList);
    connect(upd, &U::updateModuleStatus, list, &L::cb_MyFlasherFtpUpdater_updateModuleStatus);
    connect(upd, &U::updateModuleVersion, list, &L::cb_MyFlasherFtpUpdater_updateModuleVersion);
    connect(upd, &U::updateEnd, view, &V::cb_updateEnd);
    connect(upd, &U::reloadOifFile, view, &V::cb_reloadOifFile);

    connect(proc, &P::noAppVersion, view, &V::cb_setAppVersionWidgetNoApp);
    connect(proc, &P::newStatus, view, &V::cb_setStatusLabel);
    connect(proc, &P::newAppVersion, view, &V::cb_setAppVersionWidget);
    connect(proc, &P::masterTime, view, &V::cb_setMasterTime);
    connect(proc, &P::newNtpInfo, view, &V::cb_setNtpInfo);
    connect(proc, &P::taskReturn, scan, &S::cb_formTaskManager);
    connect(proc, &P::nextModule, scan, &S::cb_nextModCpt);
    connect(proc, &P::errorSendFrame, scan, &S::cb_MyFlasherFrameProcessor_errorSendFrame);

    connect(view, &V::stopUpdate, upd, &U::cb_stopUpdate);
    connect(view, &V::refreshFirmwareList, list, &L::cb_refreshFirmwareList);
    connect(view, &V::refreshDiagnoList, m_treeWidget, &MyFlasherDiagnoTreeWidget::cb_refreshDiagnoList);
    connect(view, &V::startUpdateAll, upd, &U::cb_startUpdateAll);
    connect(view, &V::initTaskManager, scan, &S::cb_initTaskManager);
    connect(m_engine, &MyTreatComPc::connectStateChanged, view, &V::cb_connectStateChanged);
    connect(m_treeModel, &MyFlasherDiagnoTreeModel::updateStatusDisplay, m_treeWidget,
            &MyFlasherDiagnoTreeWidget::cb_updateStatusDisplay);
    // Once the scan has ended, the processor listens to every frame: the
    // versions that modules give after an update (their hellos, their
    // answers to the version requests) reach the modules whatever the scan's
    // step, and a late error of the engine no longer ends a scan already over.
    connect(scan, &S::formEndOfTask, proc, &P::cb_formEndOfTask);
}

MyFlasherDialog::~MyFlasherDialog()
{
    if (m_engine && m_engine->getCurrentSubTask() != MyTreatComPc::SubTaskNone)
        m_engine->abortSubTask();
    // The run ends with the dialog: the abort's end must start no other module.
    if (m_updater)
        m_updater->endRun();
    for (QObject *object : std::initializer_list<QObject *>{m_view, m_firmwareList, m_updater, m_scanManager,
                                                            m_frameProcessor, m_treeModel}) {
        if (object)
            object->deleteLater();
    }
}

// A scan writes what the modules report, and a value written twice (the
// master's version, from its program then from its system) can end as it
// was: only an installation whose file would differ is left modified.
void MyFlasherDialog::exec()
{
    if (!m_view)
        return;
    m_view->exec();
    MyOifManager *oif = m_engine->getOif();
    // no answer came, so nothing was written: nothing to compare
    if (m_savedForm.isEmpty() || !oif)
        return;
    const bool changed = MyOifFileReader::savedForm(oif) != m_savedForm;
    if (oif->isModified() != changed)
        oif->setModified(changed);
}

bool MyFlasherDialog::isOifReloadRequired() const { return m_view && m_view->isOifReloadRequired(); }
