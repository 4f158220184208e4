#include "mymasteridentifier.h"

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "filereader/myoiffilereader.h"
#include "mymasterrules.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "userprompts.h"
#include "utils.h"

#include <QtEndian>

using E = MyFrameDecEnum;

namespace {

QString nameOf(quint32 serial, const QVersionNumber &version)
{
    return QBaseModuleDefs::getModuleNameWithSerial(serial, version);
}

QBaseModule *firstMaster(const MyOifManager &oif)
{
    for (QBaseModule *m : oif.getModuleList())
        if (MyMasterRules::isMasterType(int(m->getModuleType())))
            return m;
    return nullptr;
}

} // namespace

MyMasterIdentifier::MyMasterIdentifier(MyTreatComPc *engine, UserPrompts *prompts, QWidget *dialogParent,
                                       QObject *parent)
    : QObject(parent), m_engine(engine), m_prompts(prompts), m_dialogParent(dialogParent)
{
}

MyMasterIdentifier::PrepareResult MyMasterIdentifier::prepareInstallation(MyOifManager &oif,
                                                                          const MyOvComDevice &device,
                                                                          UserPrompts *prompts, QWidget *parent,
                                                                          QString *error)
{
    const int deviceType = int(device.getModType());
    QBaseModule *master = firstMaster(oif);
    const bool onlyUnusedMaster = master && oif.getModuleList().size() == 1
                               && !MyMasterRules::isModuleUsed(oif, master);
    if (!master || onlyUnusedMaster) {
        // Only a master's model can stand for the installation's master; a
        // custom or unknown port leaves the installation as it is.
        if (!MyMasterRules::isMasterType(deviceType))
            return PrepareOk;
        if (master && int(master->getModuleType()) == deviceType)
            return PrepareOk;
        if (master) {
            // The master goes with its IOs and settings: ask first.
            const QString text = QObject::tr("The application holds a %1 that is not used. Replace it by the %2 "
                                             "you are connecting to ?")
                                     .arg(nameOf(master->getSerial(), master->getVersion()),
                                          nameOf(device.getSerial(), device.getVersion()));
            if (!prompts
                || prompts->ask(parent, QObject::tr("Replace Master"), text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No)
                       != QMessageBox::Yes)
                return PrepareCancelled;
        }
        QBaseModule *fresh = QModuleClassTable::createModule(QBaseModuleDefs::ModuleType(deviceType),
                                                             device.getSerial(), QVersionNumber());
        if (!fresh) {
            qWarning() << "No master class for the type" << deviceType;
            return PrepareOk;
        }
        if (master) {
            // the master the installation was made with is no change of the installer's
            const bool modified = oif.isModified();
            const bool removed = MyOifChanges(oif).removeModule(master).done;
            oif.setModified(modified);
            if (!removed) {
                // a use the master rules do not count still names it
                QBaseModule::discard(fresh);
                return PrepareCancelled;
            }
        }
        if (oif.getModuleHash().contains(fresh->getSerial())) {
            // the serial is another module's: the connected master is not
            // added twice
            QBaseModule::discard(fresh);
            return PrepareOk;
        }
        oif.addModule(fresh);
        oif.updateModuleHashes();
        return PrepareOk;
    }
    if (int(master->getModuleType()) == deviceType)
        return PrepareOk;
    if (error)
        *error = QObject::tr("Unable to connect to %1 because it does not have the same type of the one in the "
                             "application (%2).")
                     .arg(nameOf(device.getSerial(), device.getVersion()),
                          nameOf(master->getSerial(), master->getVersion()));
    return PrepareMismatch;
}

void MyMasterIdentifier::start()
{
    stop();
    m_running = true;
    connect(m_engine, &MyTreatComPc::newFrameReceived, this, &MyMasterIdentifier::cb_com_TreatFrame,
            Qt::UniqueConnection);
    connect(m_engine, &MyTreatComPc::errorSendFrame, this, &MyMasterIdentifier::cb_errorSendFrame,
            Qt::UniqueConnection);
    send(E::COASKMASTERID, E::COANSMASTERID, tr("its identity"));
}

void MyMasterIdentifier::stop()
{
    m_running = false;
    m_awaitedAnswer = 0;
    disconnect(m_engine, &MyTreatComPc::newFrameReceived, this, &MyMasterIdentifier::cb_com_TreatFrame);
    disconnect(m_engine, &MyTreatComPc::errorSendFrame, this, &MyMasterIdentifier::cb_errorSendFrame);
}

void MyMasterIdentifier::send(int command, int expected, const QString &what)
{
    MyTreatComPc::retryParams params = m_engine->getRetryDefault().expecting(expected);
    params.timeUnit = 100;
    params.maxRetries = 1;
    m_awaitedAnswer = expected;
    m_sentWhat = what;
    m_engine->sendFrameToMaster(command, QByteArray(), params, m_sentFrame);
}

// The request the exchange waits on was given up: the exchange ends there
// and says which request, rather than waiting on in silence.
void MyMasterIdentifier::cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!m_running || error != MyTreatComPc::ErrorTaskNoAnswer || !(frame == m_sentFrame))
        return;
    stop();
    emit failed(tr("No answer from the master to the request for %1.").arg(m_sentWhat));
}

void MyMasterIdentifier::cb_com_TreatFrame(MyFrameDec myFrame)
{
    // The engine hands over the answers of the frame it waits on: once
    // another request took its wait (the updater's, say), what answers that
    // one is not the master's answer to the exchange.
    if (!m_running || myFrame.getCommand() != m_awaitedAnswer || !(m_engine->getAwaitedFrame() == m_sentFrame))
        return;
    switch (myFrame.getCommand()) {
    case E::COANSMASTERID:
        treatMasterId(myFrame);
        break;
    case E::COVERSION: {
        if (myFrame.getTxType() != E::TXRX_NOADDR_MASTER) {
            m_engine->keepWaiting();
            break;
        }
        const QVersionNumber version = MyTreatComPc::decodePrj4Version(myFrame.getData());
        m_engine->setDeviceVersion(version);
        MyOifManager *oif = m_engine->getOif();
        if (QBaseModule *master = oif ? oif->getModuleBySerial(m_masterId) : nullptr) {
            // The version read is the installation's from now on: a saved
            // installation it changes is one to save again, a new one not.
            const QByteArray saved =
                oif->isModified() || oif->isEmpty(true) ? QByteArray() : MyOifFileReader::savedForm(oif);
            master->setSubVersion(version);
            if (!saved.isEmpty() && MyOifFileReader::savedForm(oif) != saved)
                oif->setModified(true);
            send(E::COREADABSOLADR, E::COHELLO, tr("its address"));
        }
        break;
    }
    case E::COHELLO: {
        MyOvComDevice &device = m_engine->getOhuvPort()->getComDevice();
        qInfo() << "Master id " << device.getSerial() << "TX frame " << myFrame.getTxAddress();
        m_engine->getOhuvPort()->setDeviceSerial(myFrame.getTxAddress());
        qInfo() << "Master id patch " << device.getSerial();
        stop();
        emit finished(device.getSerial());
        break;
    }
    default:
        break;
    }
}

void MyMasterIdentifier::treatMasterId(const MyFrameDec &frame)
{
    const QByteArray &data = frame.getData();
    if (data.size() < 4) {
        qWarning() << "Incomplete MasterID" << frame.getCommand() << data.toHex();
        // no id can be read from it: the request waits on for a whole one
        m_engine->keepWaiting();
        return;
    }
    m_masterId = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(data.constData()));
    if (MyMasterRules::isUnsupportedMaster(m_masterId)) {
        stop();
        emit masterRefused(m_masterId);
        return;
    }
    m_engine->getOhuvPort()->setDeviceSerial(m_masterId);
    MyOifManager *oif = m_engine->getOif();
    if (!oif || oif->getModuleBySerial(m_masterId)) {
        askVersion();
        return;
    }
    QBaseModuleDefs::ModuleType type;
    if (!QBaseModuleDefs::validateModuleType(MyMasterRules::typeOfMasterId(m_masterId), type)) {
        qWarning() << "Unable to convert modtype from" << MyMasterRules::typeOfMasterId(m_masterId);
        return;
    }
    const QList<QBaseModule *> sameType = oif->getModulesOfType(type);
    if (sameType.isEmpty()) {
        askVersion();
        return;
    }
    QBaseModule *master = sameType.first();
    if (!master)
        return;
    if (master->getSerial() != m_masterId && MyMasterRules::numberOfMasterId(master->getSerial()) != 0) {
        const QMessageBox::StandardButton answer = m_prompts->ask(
            m_dialogParent, tr("Serial number mismatches"),
            tr("The serial number of the Master in the currently opened application is not the same than the "
               "Master you are connected to. Do you want to replace the serial number of the Master in the "
               "application by the serial number of the connected Master ?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return;
        Utils::askNewOifUid(*oif, master->getSerial(), m_masterId, m_prompts);
    }
    adopt(master);
    askVersion();
}

// The master takes the connected one's number through the installation's
// changes, as any module does; an installation that holds nothing but its
// master is not marked modified by it.
void MyMasterIdentifier::adopt(QBaseModule *master)
{
    MyOifManager *oif = m_engine->getOif();
    const bool modified = oif->isModified();
    const QString name = master->getModuleDescription(false, false);
    const MyOifChanges::Result renumbered = MyOifChanges(*oif).renumberModule(master, m_masterId);
    if (!renumbered.done) {
        qWarning().noquote() << name << "keeps its number:" << renumbered.why;
        return;
    }
    master->setAway(false);
    if (oif->isEmpty(true))
        oif->setModified(modified);
    emit serialAdopted(master);
}

void MyMasterIdentifier::askVersion()
{
    send(E::COASKVERSION, E::COVERSION, tr("its version"));
}
