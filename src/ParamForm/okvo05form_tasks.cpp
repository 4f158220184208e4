// The touch screen's exchanges with the device: the status poll (version,
// MAC, cable, addresses, gateway, DNS, DHCP client, cloud), the network
// configuration steps and the sound tests, one frame at a time.
#include "okvo05form.h"
#include "ui_okvo05form.h"

#include <QDataStream>
#include <QDebug>
#include <QVersionNumber>

#include "ModuleObj/myokvo05module.h"
#include "myactsatonce.h"
#include "myframeconstants.h"
#include "myipstatuswidget.h"
#include "networkfields.h"
#include "myoifmanager.h"
#include "ovclock.h"
#include "paramformprompts.h"
#include "paramformresources.h"
#include "statusage.h"

using E = MyFrameDecEnum;

namespace {

const char kNotConnected[] = QT_TRANSLATE_NOOP("okvo05form", "Brisalto is not connected to your installation.");

// Requests of the COETH command and the first byte of their answers.
constexpr quint8 kEthAskMac = 0x02, kEthMac = 0x01;
constexpr quint8 kEthAskAddress = 0x04, kEthAddress = 0x03;
constexpr quint8 kEthAskParameter = 0x11, kEthParameter = 0x10;
constexpr quint8 kEthAskDhcp = 0x0B, kEthDhcp = 0x0A;
constexpr quint8 kEthAskConfig = 0x26, kEthConfig = 0x28;
constexpr quint8 kParamGateway = 0x0C, kParamDns = 0x01;
constexpr quint8 kCloudInfo = 0x01;

// The address group each of the steps 5 to 8 asks for.
quint8 addressFlagOfStep(int step)
{
    switch (step) {
    case 5:
        return E::ETH_IP4;
    case 6:
        return E::ETH_IP4LL;
    case 7:
        return E::ETH_IP6;
    default:
        return E::ETH_IP6LL;
    }
}

QByteArray bytes(std::initializer_list<quint8> values)
{
    QByteArray b;
    for (quint8 v : values)
        b.append(char(v));
    return b;
}

} // namespace

QString okvo05form::elapsedText(qint64 seconds)
{
    return statusAgeText(seconds);
}

bool okvo05form::isVersionAtLeast(const QVersionNumber &threshold) const
{
    return m_module
        && QVersionNumber::compare(m_module->getDefaultVersion().normalized(), threshold.normalized()) >= 0;
}

void okvo05form::queueTask(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, "cb_formTaskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

void okvo05form::queueEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

void okvo05form::advance(int next)
{
    m_taskIndex = next;
    queueTask(MyTreatComPc::TaskWip);
}

void okvo05form::connectEngine()
{
    if (!m_engineConnections.isEmpty())
        return;
    m_engineConnections << connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &okvo05form::cb_formTreatFrame)
                        << connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this,
                                   &okvo05form::cb_formErrorSendFrame);
}

void okvo05form::disconnectEngine()
{
    for (const QMetaObject::Connection &c : qAsConst(m_engineConnections))
        disconnect(c);
    m_engineConnections.clear();
}

void okvo05form::addPendingTask(int index)
{
    if (!m_pendingTasks.contains(index))
        m_pendingTasks.append(index);
}

void okvo05form::sendStep(int command, const QByteArray &data, int answer, quint8 subCommand, quint8 answerByte,
                          int retries)
{
    MyTreatComPc::retryParams params = m_treatComPc->getRetryLong().expecting(answer, subCommand, answerByte);
    if (retries >= 0)
        params.maxRetries = quint8(retries);
    MyFrameDec frame;
    const MyTreatComPc::ComError error = m_treatComPc->sendFrameToModule(command, m_module, data, params, frame, 4);
    m_ownFrames.sent(frame);
    if (error == MyTreatComPc::NoError)
        return;
    qDebug() << m_treatComPc->getComErrorText(error);
    // the write and restart steps go on whatever their send gave
    if (m_taskIndex != 15 && m_taskIndex != 17 && m_taskIndex != kApplyTask)
        queueTask(MyTreatComPc::TaskError);
}

void okvo05form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!m_module || !m_treatComPc || !m_treatComPc->isConnected()) {
        queueEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    switch (taskStatus) {
    case MyTreatComPc::TaskTimeout:
        qWarning() << "Communication error. No reply from Module.";
        queueEndOfTask(MyTreatComPc::TaskTimeout);
        return;
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
        runStep();
        return;
    default:
        queueEndOfTask(taskStatus);
        return;
    }
}

void okvo05form::runStep()
{
    switch (m_taskIndex) {
    case 0:
    case 13:
    case 16:
        m_taskIndex = 0;
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        break;
    case 1:
        connectEngine();
        m_taskIndex = 2;
        Q_FALLTHROUGH();
    case 2:
        sendStep(E::COASKVERSION, QByteArray(), E::COVERSION, 0, 0);
        break;
    case 3:
        sendStep(E::COETH, bytes({kEthAskMac}), E::COETH, 0, kEthMac);
        break;
    case 4:
        sendStep(E::COETHSTAT, QByteArray(), E::COETHSTAT, 0, 0);
        break;
    case 5:
    case 6:
    case 7:
    case 8:
        // older firmware knows the IPv4 address alone
        if (m_taskIndex > 5 && !isVersionAtLeast(QVersionNumber(10, 1))) {
            advance(9);
            break;
        }
        sendStep(E::COETH, bytes({kEthAskAddress, addressFlagOfStep(m_taskIndex)}), E::COETH, 0, kEthAddress);
        break;
    case 9:
        sendStep(E::COETH, bytes({kEthAskParameter, kParamGateway}), E::COETH, 0, kEthParameter);
        break;
    case 10:
        sendStep(E::COETH, bytes({kEthAskParameter, kParamDns}), E::COETH, 0, kEthParameter);
        break;
    case 11:
        sendStep(E::COETH, bytes({kEthAskDhcp}), E::COETH, 0, kEthDhcp);
        break;
    case 12: {
        if (!isVersionAtLeast(QVersionNumber(9, 1)) || !m_module->isCloudSupported()) {
            advance(13);
            break;
        }
        const quint8 type = quint8(m_module->getModuleType());
        sendStep(E::COASKDATA, bytes({type, kCloudInfo}), E::CODATA, type, kCloudInfo, 2);
        break;
    }
    case 14:
        connectEngine();
        sendStep(E::COETH, bytes({kEthAskConfig}), E::COETH, 0, kEthConfig);
        break;
    case 15:
        connectEngine();
        sendStep(E::COETH, setConfigurationData(configForTheScreen()), E::COACKN, 0, 0);
        break;
    case 17:
        connectEngine();
        sendStep(E::CORESETSOFT, MyFrameConstants::guardWordResetAll(), E::COACKN, 0, 0);
        break;
    case 18:
    case 19:
    case 20:
        break;
    case kApplyTask:
        // "Apply now" changes the screen; the installation takes the settings on OK
        connectEngine();
        sendStep(E::COETH, m_applyData.isEmpty() ? setConfigurationData(m_param.getEthCfg()) : m_applyData,
                 E::COACKN, 0, 0);
        break;
    case kSoundTestTask:
        if (m_soundTests.isEmpty()) {
            advance(0);
            break;
        }
        connectEngine();
        testSound(m_soundTests.first().first, m_soundTests.first().second);
        break;
    default:
        m_taskIndex = 0;
        cb_formEndOfTask(MyTreatComPc::TaskError);
        break;
    }
}

void okvo05form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &sentFrame)
{
    if (!m_ownFrames.takes(error, sentFrame))
        return;
    qWarning() << "ErrorSendFrame" << int(error) << "in task" << m_taskIndex;
    if (error == MyTreatComPc::ErrorTaskNoAnswer && MyActsAtOnce::actsAtOnce(sentFrame))
        ParamFormPrompts::current().warning(this, tr("Warning"),
                                            MyActsAtOnce::noAnswerText(sentFrame, m_module->getReferenceName()));
    cb_formTaskManager(error == MyTreatComPc::ErrorTaskNoAnswer ? MyTreatComPc::TaskTimeout
                                                                : MyTreatComPc::TaskError);
}

void okvo05form::cb_formTreatFrame(MyFrameDec myFrame)
{
    const QByteArray &data = myFrame.getData();
    const int command = myFrame.getCommand();
    bool taken = false;
    switch (m_taskIndex) {
    case kApplyTask:
    case 17:
        if ((taken = command == E::COACKN)) {
            advance(m_taskIndex == kApplyTask ? 1 : 13);
            closeIfHeld();
        }
        break;
    case kSoundTestTask:
        if ((taken = command == E::COACKN)) {
            if (!m_soundTests.isEmpty())
                m_soundTests.removeFirst();
            advance(m_soundTests.isEmpty() ? 0 : int(kSoundTestTask));
        }
        break;
    case 2:
        if ((taken = command == E::COVERSION)) {
            const QVersionNumber version = MyTreatComPc::decodePrj4Version(data);
            // 10.1 and 10.1.0 are the same firmware: nothing to store
            if (version.normalized() != m_module->getDefaultVersion().normalized()) {
                m_module->setSubVersion(version);
                m_oifManager->setModified(true);
            }
            updateVersionDependentWidgets();
            advance(3);
        }
        break;
    case 3:
        // a module without a MAC of its own answers the guard word
        taken = command == E::COETH && data.size() >= 7 && quint8(data.at(0)) == kEthMac
             && data.mid(1, 5) != MyFrameConstants::guardWord();
        if (taken) {
            if (m_ipStatusWidget)
                m_ipStatusWidget->setMacAddress(data.mid(1));
            advance(4);
        }
        break;
    case 4:
        if ((taken = command == E::COETHSTAT && !data.isEmpty())) {
            if (m_ipStatusWidget)
                m_ipStatusWidget->setCableConnected(data.at(0) & 0x01);
            advance(5);
        }
        break;
    case 5:
    case 6:
    case 7:
    case 8:
        taken = command == E::COETH && treatAddressAnswer(myFrame);
        break;
    case 9:
    case 10:
        taken = command == E::COETH && treatParameterAnswer(myFrame);
        break;
    case 11:
        if ((taken = command == E::COETH && data.size() > 1 && quint8(data.at(0)) == kEthDhcp)) {
            if (m_ipStatusWidget) {
                m_ipStatusWidget->setDhcpState(qint8(data.at(1)));
                m_ipStatusWidget->setSetAsConfigButtonVisible(!isLiveConfigMatching());
            }
            advance(12);
        }
        break;
    case 12:
        taken = command == E::CODATA && treatCloudAnswer(myFrame);
        break;
    case 14:
        if (command == E::COETH && !data.isEmpty() && quint8(data.at(0)) == kEthConfig) {
            QDataStream in(data.mid(1));
            in.setByteOrder(QDataStream::BigEndian);
            MyEthCfg device;
            in >> device;
            if ((taken = in.status() == QDataStream::Ok)) {
                m_taskIndex = 16;
                queueTask(MyTreatComPc::TaskOk);
                QMetaObject::invokeMethod(this, "cb_closeDialog", Qt::QueuedConnection, Q_ARG(MyEthCfg, device));
            }
        }
        break;
    case 15:
        if ((taken = command == E::COACKN)) {
            m_taskIndex = 16;
            queueTask(MyTreatComPc::TaskOk);
            cb_closeDialog(configForTheScreen());
        }
        break;
    default:
        qDebug() << "SubTask index not handlded " << m_taskIndex;
        return;
    }
    // An answer that does not fit is ignored: the step waits on until its
    // own time-out.
    if (!taken)
        m_treatComPc->keepWaiting();
}

bool okvo05form::treatAddressAnswer(const MyFrameDec &frame)
{
    QDataStream in(frame.getData());
    in.setByteOrder(QDataStream::BigEndian);
    qint8 answer = 0;
    quint8 flags = 0;
    in >> answer >> flags;
    if (in.status() != QDataStream::Ok || answer != kEthAddress)
        return false;
    const quint8 wanted = addressFlagOfStep(m_taskIndex);
    const bool fits = ((flags & E::ETH_ISANSWER) && (flags & wanted)) || (m_taskIndex == 5 && flags == E::ETH_ISANSWER);
    if (!fits)
        return false;
    auto readIpv4 = [&in](QHostAddress &out) {
        quint32 value = 0;
        in >> value;
        if (in.status() != QDataStream::Ok)
            return false;
        out = QHostAddress(value);
        return true;
    };
    auto readIpv6 = [&in](QHostAddress &out) {
        quint8 raw[16];
        if (in.readRawData(reinterpret_cast<char *>(raw), 16) != 16)
            return false;
        out = QHostAddress(raw);
        return true;
    };
    QHostAddress address;
    switch (m_taskIndex) {
    case 5:
        if (readIpv4(address)) {
            QNetworkAddressEntry entry;
            entry.setIp(address);
            QHostAddress netmask;
            const bool withNetmask = readIpv4(netmask);
            if (withNetmask)
                entry.setNetmask(netmask);
            m_module->setAddressEntry(entry);
            if (m_ipStatusWidget) {
                m_ipStatusWidget->setIpAddress(address);
                if (withNetmask)
                    m_ipStatusWidget->setNetmask(netmask);
            }
        }
        break;
    case 6:
        if (readIpv4(address)) {
            m_module->setIpv4LinkLocal(address);
            if (m_ipStatusWidget)
                m_ipStatusWidget->setIpv4LinkLocalAddress(address);
        }
        break;
    case 7:
        if (readIpv6(address)) {
            m_module->setIpv6(address);
            if (m_ipStatusWidget)
                m_ipStatusWidget->setIpv6Address(address);
        }
        break;
    default:
        if (readIpv6(address)) {
            m_module->setIpv6LinkLocal(address);
            if (m_ipStatusWidget)
                m_ipStatusWidget->setIpv6LinkLocalAddress(address);
        }
        break;
    }
    advance(m_taskIndex + 1);
    return true;
}

bool okvo05form::treatParameterAnswer(const MyFrameDec &frame)
{
    const QByteArray &data = frame.getData();
    const quint8 parameter = m_taskIndex == 9 ? kParamGateway : kParamDns;
    if (data.size() <= 3 || quint8(data.at(0)) != kEthParameter || quint8(data.at(1)) != parameter)
        return false;
    const quint8 status = quint8(data.at(2));
    if (!(status & 0x80) || (!(status & 0x01) && (status & 0x7F)))
        return false;
    const QByteArray value = data.mid(3);
    if (value.size() > 3) {
        QDataStream in(value);
        in.setByteOrder(QDataStream::BigEndian);
        quint32 raw = 0;
        in >> raw;
        const QHostAddress address(raw);
        if (m_taskIndex == 9) {
            m_module->setGateway(address);
            if (m_ipStatusWidget)
                m_ipStatusWidget->setGateway(address);
        } else {
            m_module->setDns(address);
            if (m_ipStatusWidget)
                m_ipStatusWidget->setDns(address);
        }
    }
    advance(m_taskIndex + 1);
    return true;
}

bool okvo05form::treatCloudAnswer(const MyFrameDec &frame)
{
    const QByteArray &data = frame.getData();
    if (data.size() <= 3) {
        qWarning() << "Not enough param";
        return false;
    }
    if (qint8(data.at(0)) != qint8(m_module->getModuleType())) {
        qWarning() << "Incorrect module type" << data.toHex();
        return false;
    }
    if (data.at(1) != kCloudInfo) {
        qWarning() << "Incorrect sub-command" << data.toHex();
        return false;
    }
    QDataStream in(data.mid(2));
    in.setByteOrder(QDataStream::BigEndian);
    MyCloudStatus status;
    in >> status;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Malformed CODATA-CLOUDINFO frame";
    } else {
        m_module->setCloudStatus(status);
        showCloudStatus();
    }
    advance(13);
    return true;
}

void okvo05form::showCloudStatus()
{
    const MyCloudStatus &status = m_module->getCloudStatus();
    auto showState = [](QLabel *label, bool on) { label->setPixmap(QPixmap(on ? StateIcon::yes() : StateIcon::no())); };
    auto orDash = [](const QByteArray &text) { return text.isEmpty() ? QStringLiteral("-") : QString::fromUtf8(text); };
    showState(ui->lbStatCfgCloudEnabled_State, status.getAllowed() == 1);
    showState(ui->lbStatCfgCloudRegistered_State, status.isRegistered());
    showState(ui->lbStatCfgCloudConnected_State, status.isConnected());
    ui->lbStatCfgCloudName_State->setText(QString::fromUtf8(MyCloudStatus::getServerType(status.getServer())));
    ui->lbStatCfgCloudUid_State->setText(orDash(status.getOifUid()));
    ui->lbStatCfgCloudIid_State->setText(orDash(status.getInstallId()));
    int code = 0;
    const QByteArray error = status.getError(code);
    ui->lbStatCfgCloudInfo_State->setText(error.isEmpty() ? QStringLiteral("-")
                                                          : QStringLiteral("%1 (Error code : %2)")
                                                                .arg(QString::fromUtf8(error))
                                                                .arg(quint32(code)));
}

void okvo05form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    m_networkFields->updateApplyButton();
    disconnectEngine();
    const bool ended = value == MyTreatComPc::TaskOk || value == MyTreatComPc::TaskWip;
    // The network check also ends here when the device never answered its
    // question (14) or its new configuration (15): the waiting box must not
    // stay open.
    if (!ended && (m_taskIndex == 14 || m_taskIndex == 15 || m_taskIndex == 16)) {
        m_taskIndex = 0;
        showUnreachable();
    }
    // a sound test that went unanswered is told and not tried again
    if (!ended && m_taskIndex == kSoundTestTask && !m_soundTests.isEmpty())
        m_soundTests.removeFirst();
    if (!m_soundTests.isEmpty())
        addPendingTask(kSoundTestTask);
    m_taskIndex = 0;
    if (!m_pendingTasks.isEmpty())
        QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
    closeIfHeld();
}

void okvo05form::cb_checkPendingTask()
{
    if (m_taskIndex != 0 || m_pendingTasks.isEmpty())
        return;
    m_taskIndex = m_pendingTasks.takeFirst();
    queueTask(MyTreatComPc::TaskWip);
}

void okvo05form::cb_refreshStatusTimer_timeout()
{
    if (!m_module)
        return;
    cb_module_newUpdateStatus(m_module->getUpdateStatus());
    if (m_taskIndex != 0) {
        qInfo() << "Not idle task, ignore timer" << m_taskIndex;
        return;
    }
    addPendingTask(1);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

void okvo05form::cb_module_newUpdateStatus(const QString &status)
{
    if (m_treatComPc && m_treatComPc->isConnected()) {
        ui->lbConnectError->hide();
    } else {
        ui->lbConnectError->setText(QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=red>"), tr(kNotConnected),
                                                                 QStringLiteral("</font>")));
        ui->lbConnectError->show();
    }
    if (status.isEmpty() || !m_module) {
        ui->lbStatus->hide();
        return;
    }
    const qint64 elapsed = m_module->getUpdateStatusTime().secsTo(OvClock::now());
    ui->lbStatus->setText(QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=blue>"),
                                                       tr("%1 (%2 ago)").arg(status, elapsedText(elapsed)),
                                                       QStringLiteral("</font>")));
    ui->lbStatus->adjustSize();
    ui->lbStatus->show();
}

void okvo05form::updateVersionDependentWidgets()
{
    ui->labelVersionValue->setText(m_module->getVersionInString());
    const bool connected = m_treatComPc && m_treatComPc->isConnected();
    const bool soundTests = isVersionAtLeast(QVersionNumber(5, 12, 0));
    const QString tip = !soundTests ? tr("The test is only possible with OKOV05 running O.S. version higher than 5.11.0.")
                      : connected   ? QString()
                                    : tr(kNotConnected);
    for (QPushButton *button : {ui->pbTestSndCall, ui->pbTestSndTouch}) {
        button->setEnabled(soundTests && connected);
        button->setToolTip(tip);
    }
    ui->lbCallVolume->setVisible(soundTests);
    ui->sliderCallVolume->setVisible(soundTests);
    if (!connected) {
        ui->grpBgImg->setEnabled(false);
        ui->grpBgImg->setToolTip(tr(kNotConnected));
    }
    ui->gbCloudState->setVisible(isVersionAtLeast(QVersionNumber(9, 1)) && m_module->isCloudSupported());
    ui->lbStatCfgCloudIid->hide();
    ui->lbStatCfgCloudIid_State->hide();
}

void okvo05form::testSound(quint8 which, int volume)
{
    if (!m_treatComPc || !m_treatComPc->isConnected()) {
        queueEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    const quint8 type = quint8(m_module->getModuleType());
    const QByteArray data = bytes({type, 0x01, m_module->incrementFrameCounter(), which, quint8(volume)});
    MyFrameDec frame;
    const MyTreatComPc::ComError error =
        m_treatComPc->sendFrameToModule(E::COSETDATA, m_module, data, m_treatComPc->getRetryLong(), frame, 4);
    m_ownFrames.sent(frame);
    if (error != MyTreatComPc::NoError) {
        qDebug() << m_treatComPc->getComErrorText(error);
        queueTask(MyTreatComPc::TaskError);
    }
}

void okvo05form::queueSoundTest(quint8 which, int volume)
{
    if (m_sendHold.holding())
        return;
    m_soundTests.append({which, volume});
    addPendingTask(kSoundTestTask);
    QMetaObject::invokeMethod(this, "cb_checkPendingTask", Qt::QueuedConnection);
}

void okvo05form::on_pbTestSndTouch_clicked()
{
    queueSoundTest(0x01, ui->sliderVolume->value() * 10);
}

void okvo05form::on_pbTestSndCall_clicked()
{
    queueSoundTest(0x02, ui->sliderCallVolume->value() * 10);
}
