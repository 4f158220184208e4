/*
 * Turns the frames received from the engine into versions, clock, NTP, cloud and IP data, and
 * reports the outcome of each awaited answer. It works in two listening modes: while tasks run,
 * the scan manager's current task selects the handler for an answer; afterwards, passing version
 * frames are picked up whoever asked for them. In the first mode a handler ignores a frame that
 * does not match its request and leaves the task waiting, while a usable answer is stored or
 * emitted and then followed by taskReturn. Per-module handlers find their target through the scan
 * manager's counter and emit nextModule before that status.
 */
#include "myflasherframeprocessor.h"

#include <QDataStream>
#include <QDebug>
#include <QNetworkAddressEntry>

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "containers/myscannedcardinfo.h"
#include "myflasherscantaskmanager.h"
#include "myframeconstants.h"
#include "myframedecenum.h"
#include "myoifmanager.h"
#include "status/mycloudstatus.h"
#include "utils.h"

using E = MyFrameDecEnum;

namespace {

// The comparison is case-sensitive and looks at the last three bytes only, so an answer consisting
// of nothing but LDR also counts as loader.
bool endsInLoader(const QByteArray &data) { return data.endsWith("LDR"); }

// What a master's data answer gave: another answer than the one asked, one
// whose record cannot be read to its end, or the record.
enum class MasterData { Other, Unreadable, Read };

// A master's CODATA answer of that sub-code: the value streamed after the
// type and sub-code bytes.
template <typename T>
MasterData readMasterData(const MyFrameDec &frame, char subCode, T &value)
{
    const QByteArray &data = frame.getData();
    // The size test must come first, because at(1) is out of range on a shorter array. With
    // subCode 2, a CODATA answer whose second byte is 2 goes on to be read, and one whose second
    // byte is 6 gives Other.
    if (frame.getCommand() != E::CODATA || data.size() < 2 || data.at(1) != subCode)
        return MasterData::Other;
    // Skipping two bytes puts the stream at the start of the record. Bytes left over after the
    // record are not checked, so a longer answer still gives Read.
    QDataStream in(data.mid(2));
    in.setByteOrder(QDataStream::BigEndian);
    in >> value;
    return in.status() == QDataStream::Ok ? MasterData::Read : MasterData::Unreadable;
}

// The fourth byte becomes a version of one segment. Going through quint8 keeps high values
// positive: 0xC8 gives 200, not -56. A shorter answer gives version 0, which also marks a module
// in loader mode, so processModVersion turns short answers away before calling this.
QVersionNumber helloVersion(const QByteArray &data)
{
    return QVersionNumber(data.size() > 3 ? int(quint8(data.at(3))) : 0);
}

// The master answering for the installation: the one of lowest serial, so
// that the same installation always names the same master.
QBaseModule *firstMaster(const MyOifManager *oif)
{
    QBaseModule *first = nullptr;
    for (auto it = oif->getMasterModuleHash().cbegin(); it != oif->getMasterModuleHash().cend(); ++it) {
        // The hash has no dependable order, so the serials decide: with masters 40 and 12, 12 wins
        // whichever comes first. Null entries are skipped, and without a usable master the result
        // is null.
        if (it.value() && (!first || it.value()->getSerial() < first->getSerial()))
            first = it.value();
    }
    return first;
}

} // namespace

MyFlasherFrameProcessor::MyFlasherFrameProcessor(QObject *parent, MyTreatComPc *engine, QList<QBaseModule *> modules,
                                                 MyFlasherScanTaskManager *scanManager)
    : QObject(parent)
    , m_modules(std::move(modules))
    , m_engine(engine)
    , m_oif(engine ? engine->getOif() : nullptr)
    , m_scanManager(scanManager)
{
    // Answer mode is on from construction, so the first request can be answered before any task
    // signal has arrived.
    connectToProcessFrame(true);
}

MyFlasherFrameProcessor::~MyFlasherFrameProcessor()
{
    if (!m_engine)
        return;
    // The flags are tested first because switching off a mode that is already off would log a
    // warning.
    if (m_answerMode)
        connectToProcessFrame(false);
    if (m_everyFrameMode)
        connectToTransfertFrame(false);
}

// Switches one listening mode; switching it to the state it already has
// changes nothing and says so.
bool MyFlasherFrameProcessor::switchMode(bool on, bool &mode, const char *onText, const char *offText)
{
    // Logged before the check, so the log also shows requests that are then refused.
    qDebug() << (on ? onText : offText);
    // This guard keeps a single set of connections. Connected twice, the slot would run twice for
    // one answer, and nextModule would be emitted twice, passing over a module.
    if (mode == on) {
        qWarning() << (on ? "Attempted to connect to MyTreatComPc twice!"
                          : "Attempted to disconnect from MyTreatComPc twice!");
        return false;
    }
    mode = on;
    return true;
}

void MyFlasherFrameProcessor::connectToProcessFrame(bool on)
{
    if (!switchMode(on, m_answerMode, "MyFlasherFrameProcessor now listening to process frames",
                    "MyFlasherFrameProcessor stopped listening to process frames"))
        return;
    // Answers and send errors are linked as a pair, since a request ends in one or the other;
    // listening to answers alone would leave a failed request without a status.
    if (on) {
        m_answerLinks << connect(m_engine, &MyTreatComPc::newFrameReceived, this,
                                 &MyFlasherFrameProcessor::cb_MyTreatComPc_processFrame);
        m_answerLinks << connect(m_engine, &MyTreatComPc::errorSendFrame, this,
                                 &MyFlasherFrameProcessor::cb_MyTreatComPc_errorSendFrame);
        return;
    }
    for (const QMetaObject::Connection &link : qAsConst(m_answerLinks))
        disconnect(link);
    // Without this, old handles would pile up with each switch and be disconnected again the next
    // time.
    m_answerLinks.clear();
}

void MyFlasherFrameProcessor::connectToTransfertFrame(bool on)
{
    if (!switchMode(on, m_everyFrameMode, "MyFlasherFrameProcessor now listening to all frames",
                    "MyFlasherFrameProcessor stopped listening to all frames"))
        return;
    if (on)
        m_everyFrameLink = connect(m_engine, &MyTreatComPc::transfertFrame, this,
                                   &MyFlasherFrameProcessor::cb_MyTreatComPc_transfertFrame);
    else
        disconnect(m_everyFrameLink);
}

// The two modes swap places here and in taskEnd, so a frame is not handled both as an answer and
// as passing traffic. A mode already in the wanted state is left alone by switchMode, as happens
// to answer mode in a first call after construction.
void MyFlasherFrameProcessor::cb_MyFlasherScanTaskManager_taskBegin()
{
    connectToProcessFrame(true);
    connectToTransfertFrame(false);
}

void MyFlasherFrameProcessor::cb_MyFlasherScanTaskManager_taskEnd()
{
    connectToProcessFrame(false);
    connectToTransfertFrame(true);
}

// Shares the path of the regular task end. If both signals arrive, the second changes no
// connection and only logs warnings.
void MyFlasherFrameProcessor::cb_formEndOfTask() { cb_MyFlasherScanTaskManager_taskEnd(); }

void MyFlasherFrameProcessor::cb_MyTreatComPc_processFrame(MyFrameDec myFrame)
{
    // The task is read when the frame arrives, not when the request was sent, so a late answer
    // meets the handler of the task now running. The command checks in the handlers filter out
    // most mismatches of that kind.
    const MyFlasherEnums::EnumTask task = m_scanManager->getCurrentTask();
    switch (task) {
    case MyFlasherEnums::SubTaskMasterVersion:
        processMasterVersion(myFrame);
        return;
    case MyFlasherEnums::SubTaskAppVersion:
        processAppVersion(myFrame);
        return;
    case MyFlasherEnums::SubTaskMasterTime:
        processMasterTime(myFrame);
        return;
    case MyFlasherEnums::SubTaskMasterNtp:
        processMasterNtp(myFrame);
        return;
    // Both requests share one handler because it tells the answers apart by command: COVERSION
    // fills the sub-version, COHELLO the version.
    case MyFlasherEnums::SubTaskGetModBusVersion:
    case MyFlasherEnums::SubTaskGetModOSVersion:
        processModVersion(myFrame);
        return;
    case MyFlasherEnums::SubTaskGetModCloudStatus:
        subTaskGetModCloudStatus(myFrame);
        return;
    case MyFlasherEnums::SubTaskGetModIP:
        subTaskGetModIp(myFrame);
        return;
    case MyFlasherEnums::SubTaskScanStart:
    case MyFlasherEnums::SubTaskScanRunning:
    case MyFlasherEnums::SubTaskScanDone:
        return;
    // A frame that arrives once the tasks are done serves only as the trigger to change modes; its
    // content is not read here.
    case MyFlasherEnums::SubTaskDone:
        cb_MyFlasherScanTaskManager_taskEnd();
        return;
    default:
        qDebug() << "SubTask index not handled " << MyFlasherEnums::taskName(task);
        return;
    }
}

QBaseModule *MyFlasherFrameProcessor::moduleAtCounter() const
{
    const int i = m_scanManager->getModuleCounter();
    // With three modules, counters 0 to 2 are valid and 3 gives null, so callers must check the
    // result before using it.
    return i >= 0 && i < m_modules.size() ? m_modules.at(i) : nullptr;
}

void MyFlasherFrameProcessor::storeVersion(QBaseModule *module, const QVersionNumber &version, bool forceModified)
{
    // The comparison has to come before setVersion, or old and new would always be equal.
    // forceModified marks the installation as changed even when the number stays the same.
    if (forceModified || QVersionNumber::compare(version, module->getVersion()) != 0)
        m_oif->setModified(true);
    module->setVersion(version);
}

void MyFlasherFrameProcessor::processMasterVersion(const MyFrameDec &frame)
{
    emit newStatus(tr("Processing Master version info..."));
    if (frame.getCommand() != E::COVERSION)
        return;
    QBaseModule *master = m_oif ? firstMaster(m_oif) : nullptr;
    if (!master) {
        // Without a master in the installation the version has nowhere to
        // go, and waiting for another answer would never end.
        qWarning() << "No master module in the installation to store its version";
        emit taskReturn(MyTreatComPc::TaskError);
        return;
    }
    // Any version answer proves the master is reachable, so this is cleared even when the version
    // turns out to be unchanged.
    master->setAway(false);
    const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getData());
    if (QVersionNumber::compare(version, master->getVersion()) != 0) {
        master->setVersion(version);
        m_oif->setModified(true);
    }
    emit taskReturn(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::processAppVersion(const MyFrameDec &frame)
{
    emit newStatus(tr("Processing application version info..."));
    MyAppInformation info;
    const MasterData read = readMasterData(frame, 2, info);
    if (read == MasterData::Other)
        return;
    // a header cut short reads as no header: the window shows the empty
    // header and the scan goes on to the clock and the modules
    if (read == MasterData::Unreadable)
        qWarning() << "Malformed CODATA-APPINFO frame";
    // Sent before the status, so directly connected receivers have the data before anything reacts
    // to TaskWip. For an unreadable record, info still goes out.
    emit newAppVersion(info);
    emit taskReturn(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::processMasterTime(const MyFrameDec &frame)
{
    if (frame.getCommand() != E::COTIME)
        return;
    emit masterTime(MyFrameDec::dateTimeFromFrame(frame));
    emit taskReturn(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::processMasterNtp(const MyFrameDec &frame)
{
    emit newStatus(tr("Processing Master NTP info..."));
    MyNtpInfo info;
    const MasterData read = readMasterData(frame, 6, info);
    if (read == MasterData::Other)
        return;
    // settings of a stream version the reader does not know (a newer
    // master) or cut short read as the default settings, and the scan goes
    // on to the modules
    if (read == MasterData::Unreadable)
        qWarning() << "Malformed CODATA-NTPINFO frame";
    emit newNtpInfo(info);
    emit taskReturn(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::processModVersion(const MyFrameDec &frame)
{
    QBaseModule *module = moduleAtCounter();
    const QByteArray data = frame.getData();
    switch (frame.getCommand()) {
    // Unlike a new version from COHELLO, a new sub-version does not mark the installation as
    // modified.
    case E::COVERSION:
        if (module)
            module->setSubVersion(MyTreatComPc::decodePrj4Version(data));
        break;
    case E::COHELLO:
        if (module) {
            // Tested before the length, because a bare three-byte LDR would otherwise be rejected
            // as too short. Loader mode is stored as version 0, and a module already at 0 is left
            // untouched, so repeated scans do not mark the installation as modified.
            if (endsInLoader(data)) {
                if (QVersionNumber::compare(QVersionNumber(0), module->getVersion()) != 0)
                    storeVersion(module, QVersionNumber(0), true);
            } else if (data.size() <= 3) {
                // no version byte: no answer; the request's tries and time-out
                // decide, and a module left unread is skipped as away
                qWarning() << "Malformed COHELLO frame" << data.toHex(' ');
                // Returning without nextModule or a status keeps the same module as the target for
                // the next answer.
                if (m_engine)
                    m_engine->keepWaiting();
                return;
            } else {
                storeVersion(module, helloVersion(data), false);
            }
        }
        break;
    default:
        return;
    }
    // Reached even when the counter points at no module, so the scan moves on instead of waiting.
    // nextModule goes first, so that a directly connected receiver has advanced before TaskWip is
    // handled.
    emit nextModule();
    emit taskReturn(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::subTaskGetModCloudStatus(const MyFrameDec &frame)
{
    if (frame.getCommand() != E::CODATA)
        return;
    QDataStream in(frame.getData());
    in.setByteOrder(QDataStream::BigEndian);
    // Both bytes are read to bring the stream to the record at offset 2, but only code is tested.
    // A failure here ends in TaskError, whereas the application and NTP handlers carry on with
    // what they have.
    qint8 type = 0;
    qint8 code = 0;
    in >> type >> code;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Malformed CODATA-CLOUDINFO frame";
        emit taskReturn(MyTreatComPc::TaskError);
        return;
    }
    // Either sub-code introduces a cloud status; for example, a second byte of 0x15 is 21 and is
    // accepted. Other CODATA answers are ignored and the task stays open.
    if (code != 21 && code != 1)
        return;
    QBaseModule *module = moduleAtCounter();
    auto *ip = dynamic_cast<MyBaseIpModule *>(module);
    // dynamic_cast of a null pointer gives null, so this one test covers both a counter out of
    // range and a module of another type.
    if (!ip) {
        qWarning() << (module ? module->getModuleDescription(false, false) : QString()) << "is not a MyBaseIpModule";
        return;
    }
    MyCloudStatus status;
    in >> status;
    // The earlier check covered only the two leading bytes. Reading into a local and testing again
    // keeps a truncated record from overwriting the module's cloud status.
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Malformed CODATA-CLOUDINFO frame";
        emit taskReturn(MyTreatComPc::TaskError);
        return;
    }
    ip->setCloudStatus(status);
    qInfo() << ip->getModuleDescription(false, false) << "cloud allowed" << status.getAllowed() << "registered"
            << status.isRegistered() << "connected" << status.isConnected();
    emit nextModule();
    emit taskReturn(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::subTaskGetModIp(const MyFrameDec &frame)
{
    QByteArray data = frame.getData();
    if (frame.getCommand() != E::COETH || data.isEmpty() || quint8(data.at(0)) != 3)
        return;
    if (data.mid(1, 5) == MyFrameConstants::guardWord()) {
        // The engine took this guarded command for the awaited answer: no
        // address follows, and without a status the scan would wait for ever.
        qWarning() << "COETH answer carries a guarded command, not an IP configuration";
        emit taskReturn(MyTreatComPc::TaskError);
        return;
    }
    // With the leading 3 removed, the flags are at index 0, the address at 1 to 4 and an optional
    // mask at 5 to 8. The minimum of five bytes below is therefore flags plus address.
    data.remove(0, 1);
    if (data.size() < 5) {
        qWarning() << "Bad IP address size" << data.size();
        emit taskReturn(MyTreatComPc::TaskError);
        return;
    }
    QBaseModule *module = moduleAtCounter();
    auto *ip = dynamic_cast<MyBaseIpModule *>(module);
    if (!ip) {
        qWarning() << (module ? module->getModuleDescription(false, false) : QString()) << "is not a MyBaseIpModule";
        return;
    }
    const quint8 flags = quint8(data.at(0));
    QNetworkAddressEntry entry;
    // The address is read when the IPv4 flag is set or when the low seven bits are all zero, so
    // 0x00 and 0x80 both qualify. Any other combination stores the all-zero address in place of
    // the previous one.
    if ((flags & E::ETH_IP4) || (flags & 0x7F) == 0) {
        quint32 address = 0;
        Utils::readUint32Be(data, address, 1);
        entry.setIp(QHostAddress(address));
        // A mask needs all nine bytes; with five to eight, the address is stored without one.
        if (data.size() > 8) {
            quint32 mask = 0;
            Utils::readUint32Be(data, mask, 5);
            // Must follow setIp: QNetworkAddressEntry accepts a netmask only if its protocol
            // matches that of the address already set.
            entry.setNetmask(QHostAddress(mask));
        }
    } else {
        // The cast selects the integer constructor; a plain 0 could also be taken as a null
        // pointer and would be ambiguous.
        entry.setIp(QHostAddress(quint32(0)));
    }
    ip->setAddressEntry(entry);
    emit nextModule();
    emit taskReturn(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::cb_MyTreatComPc_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &sentFrame)
{
    // "not sent" is the scan's only for a frame of its own
    if (m_scanManager && !m_scanManager->ownFrames().takes(error, sentFrame))
        return;
    qDebug() << "Error Frame received";
    // Silence becomes TaskTimeout and other errors TaskError, but a communication failure leaves
    // through its own signal without a taskReturn, so a receiver has to listen to both.
    if (error == MyTreatComPc::ErrorTaskNoAnswer)
        emit taskReturn(MyTreatComPc::TaskTimeout);
    else if (error == MyTreatComPc::ErrorTaskComFail)
        emit errorSendFrame(MyTreatComPc::ErrorTaskComFail);
    else
        emit taskReturn(MyTreatComPc::TaskError);
}

void MyFlasherFrameProcessor::cb_MyTreatComPc_transfertFrame(MyFrameDec myFrame) { subtaskListenVersionFrames(myFrame); }

// Passive counterpart of processModVersion: it updates modules from any matching frame but emits
// neither nextModule nor taskReturn, since no task is waiting for it.
void MyFlasherFrameProcessor::subtaskListenVersionFrames(const MyFrameDec &frame)
{
    if (frame.getCommand() == E::COVERSION) {
        if (QBaseModule *module = getFrameSender(frame)) {
            const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getData());
            module->setSubVersion(version);
            qDebug() << "Received COVERSION from " + module->getModuleDescription(false, false) + " version:"
                            + version.toString();
        }
        return;
    }
    if (frame.getCommand() != E::COHELLO)
        return;
    qDebug() << "Received COHELLO";
    bool ok = false;
    const MyScannedCardInfo card = Utils::decodeHelloFrame(frame, &ok);
    if (!ok || !m_oif)
        return;
    // The module is found by the serial decoded from the hello itself, not by the sender address
    // as for COVERSION. Unknown serials are ignored.
    QBaseModule *module = m_oif->getModuleBySerial(card.getCard());
    if (!module)
        return;
    if (card.isLoader()) {
        qDebug() << "Received COHELLO for loader mode from " + module->getModuleDescription(false, false);
        // Forced, so each loader hello marks the installation as modified, even if the version was
        // already 0; processModVersion checks for that case first.
        storeVersion(module, QVersionNumber(0), true);
        return;
    }
    qDebug() << "Received COVERSION from " + module->getModuleDescription(false, false) + " version:"
                    + card.getVersion().toString();
    storeVersion(module, card.getVersion(), false);
}

QBaseModule *MyFlasherFrameProcessor::getFrameSender(const MyFrameDec &frame) const
{
    if (!m_oif)
        return nullptr;
    // The address size decides which sender field is meaningful: 0x10 uses the local address, 0x18
    // the absolute one. Every other size gives null, and the caller then drops the version.
    switch (frame.getAddressSize()) {
    case 0x10:
        return m_oif->getModuleByOv2Offset(frame.getTxLocalAddress());
    case 0x18:
        return m_oif->getModuleBySerial(frame.getTxAbsAddress());
    case 0:
    case 0x08:
        qDebug() << "Address format not handled" << frame.getAddressSize();
        return nullptr;
    default:
        return nullptr;
    }
}
