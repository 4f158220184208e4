// Operating-system uploads to ARM modules: directly on the bus, and to a
// light-bus module through its carrier. Both are judged by the CRC-32 the
// module computes over what it received.
#include "mytreatcompc.h"
#include "myenginedebug.h"

#include <QDebug>

#include <functional>

#include "ModuleObj/qbasemodule.h"
#include "mycrc/mycrc32.h"
#include "myframeconstants.h"
#include "utils.h"

using E = MyFrameDecEnum;

namespace {

// The module's CRC stands at data bytes 6 to 9 of a checksum answer, after
// the region's address and length.
bool crcAnswerMatches(const MyFrameDec &answer, const QByteArray &region)
{
    if (answer.getCommand() != E::COCHECKSUMEXT || answer.getData().size() < 10)
        return false;
    MyCrc32 crc(0xFFFFFFFF, 0x04C11DB7);
    crc.addData(region);
    return answer.getData().mid(6, 4) == crc.getCrcBytes(true);
}

bool isAcknowledge(const MyFrameDec &answer)
{
    return answer.getCommand() == E::COACKN;
}

// A checksum answer that lost bytes on its way: no CRC can be read from it.
bool isUnreadableChecksum(const MyFrameDec &answer)
{
    return answer.getCommand() == E::COCHECKSUMEXT && answer.getData().size() < 10;
}

} // namespace

bool MyTreatComPc::checksumMatches(const MyFrameDec &answer, const QByteArray &region)
{
    return crcAnswerMatches(answer, region);
}

MyTreatComPc::ComError MyTreatComPc::subTask_sendArmOSFile(QBaseModule *module, QByteArray image)
{
    const ComError refused = checkSubTaskModule(module);
    if (refused != NoError)
        return refused;
    if (image.size() <= kArmHeaderSize) {
        qWarning() << "Operating-system image not longer than its header:" << image.size();
        return ErrorTaskDataLength;
    }
    m_arm = ArmOsState();
    m_arm.module = module;
    m_arm.image = image;
    const auto own = beginSubTask(SubTaskSendArmOs);
    MyFrameDec frame;
    return startSubTask(SubTaskSendArmOs, sendFrameToModule(E::COMODELOADER, module, MyFrameConstants::guardWord(),
                                                            m_retryDefault, frame));
}

MyTreatComPc::ComError MyTreatComPc::sendWrappedToCarrier(int command, const QByteArray &data,
                                                          const retryParams &params)
{
    // The carrier relays for the program: the inner sender type is fixed.
    const MyFrameDec inner = buildInnerFrame(command, m_oxw.target, E::TXRX_NOADDR_SECURE, data);
    MyFrameDec frame;
    return sendFrameToModule(E::COFRAMECOPY, m_oxw.module, inner.getFrame(E::FORMAT_RAW), params, frame, 0);
}

MyTreatComPc::ComError MyTreatComPc::subTask_SendOxwArmOSFile(QBaseModule *carrier, quint32 target,
                                                              QByteArray image)
{
    const ComError refused = checkSubTaskModule(carrier);
    if (refused != NoError)
        return refused;
    if (image.size() <= kArmHeaderSize) {
        qWarning() << "Operating-system image not longer than its header:" << image.size();
        return ErrorTaskDataLength;
    }
    m_oxw = ArmOsState();
    m_oxw.module = carrier;
    m_oxw.target = target;
    m_oxw.image = image;
    const auto own = beginSubTask(SubTaskSendOxwArmOs);
    return startSubTask(SubTaskSendOxwArmOs,
                        sendWrappedToCarrier(E::COMODELOADER, MyFrameConstants::guardWord(), m_retryVeryLong));
}

void MyTreatComPc::cb_treat_subTaskSendArmOs(MyFrameDec answer)
{
    ArmUploadPath path;
    path.send = [this](int command, const QByteArray &data, const retryParams &params) {
        MyFrameDec frame;
        return sendFrameToModule(command, m_arm.module, data, params, frame);
    };
    path.maxChunk = getBufLen();
    path.bodyWrite = m_retryLong;
    // the body's checksum, asked once it is written, tells a block that
    // took another's acknowledgement
    path.bodyWrite.checkedByTask = true;
    path.bodyChecksum = m_retryDefault.expecting(E::COCHECKSUMEXT);
    path.readVersion = true;
    stepArmUpload(m_arm, path, answer);
}

void MyTreatComPc::cb_treat_subTaskSendOxwArmOs(MyFrameDec answer)
{
    ArmUploadPath path;
    path.send = [this](int command, const QByteArray &data, const retryParams &params) {
        return sendWrappedToCarrier(command, data, params);
    };
    // light-bus frames are short whatever the link to the master carries
    path.maxChunk = kOxwChunkSize;
    path.bodyWrite = retryParams(40, 3, E::COACKN);
    path.bodyWrite.checkedByTask = true;
    path.bodyChecksum = retryParams(40, 3, E::COCHECKSUMEXT);
    path.readVersion = false;
    path.logBodyMismatch = true;
    path.waitOnUnreadableChecksum = true;
    stepArmUpload(m_oxw, path, answer);
}

namespace {
// The step that reads the hello after a loader switch whose acknowledgement
// may be a repeat of an earlier frame's, and how often the switch goes.
constexpr int kLoaderCheckStep = 8;
constexpr int kMaxLoaderSwitches = 2;
} // namespace

void MyTreatComPc::stepArmUpload(ArmOsState &s, const ArmUploadPath &path, const MyFrameDec &answer)
{
    const auto own = ownSubTaskSends();
    engineDebugLine(QLatin1String("sendArm index  ") + QString::number(s.step));
    describeOsStep(s.step);
    const int size = s.image.size();
    // Every step but the checksums waits for the module's acknowledgement; a
    // refusal or any other answer means the module did not do the step.
    const bool acknowledged = isAcknowledge(answer);
    const auto fail = [this] { closeSubTaskQueued(TaskError); };
    const auto send = [&](int command, const QByteArray &data, const retryParams &params) {
        if (path.send(command, data, params) != NoError)
            fail();
    };
    // An answer the module's checksum cannot be read from proves nothing
    // either way: the request waits on with its remaining tries.
    const auto unreadable = [&] {
        if (!path.waitOnUnreadableChecksum || !isUnreadableChecksum(answer))
            return false;
        qWarning() << "Checksum answer too short" << answer.getData().size() << ", waiting on";
        keepWaiting();
        return true;
    };
    const auto writeChunk = [&] {
        engineDebugLine(EngineDebug::region(" adr: ", s.offset, s.chunk));
        if (s.chunk == 0 || getBufLen() < s.chunk)
            return fail();
        send(E::COWRITEMEM, be24(s.offset) + be16(s.chunk) + s.image.mid(int(s.offset), s.chunk), path.bodyWrite);
    };
    if (answer.getCommand() == E::CONACK)
        return endOnRefusal(osStepText(s.step), answer);
    switch (s.step) {
    case 0:
        if (!acknowledged)
            return fail();
        if (path.readVersion && answerMayBeARepeat()) {
            // the acknowledgement reads as one an earlier frame had: the
            // hello tells whether the module runs its loader
            s.step = kLoaderCheckStep;
            send(E::COREADLOCALADR, QByteArray(), m_retryDefault.expecting(E::COHELLO));
            return;
        }
        s.step = 1;
        send(E::COERASEMEM, MyFrameConstants::guardWord() + QByteArray::fromHex("01000000"), m_retryVeryLong);
        return;
    case 1:
        if (!acknowledged)
            return fail();
        s.step = 2;
        s.offset = kArmHeaderSize;
        s.chunk = quint16(qMin(size - kArmHeaderSize, path.maxChunk));
        emit subtask_upDateProcent(0);
        writeChunk();
        return;
    case 2:
        if (!acknowledged)
            return fail();
        s.offset += s.chunk;
        if (s.offset < quint32(size)) {
            const int percent = int(qint64(s.offset) * 100 / size);
            engineDebugLine(QLatin1String("procent: ") + QString::number(percent));
            emit subtask_upDateProcent(percent);
            s.chunk = quint16(qMin(size - int(s.offset), path.maxChunk));
            writeChunk();
            return;
        }
        emit subtask_upDateProcent(100);
        s.step = 3;
        send(E::COCHECKSUMEXT, QByteArray::fromHex("000100") + be24(quint32(size - kArmHeaderSize)), path.bodyChecksum);
        return;
    case 3:
        if (unreadable())
            return;
        if (!checksumMatches(answer, s.image.mid(kArmHeaderSize))) {
            if (path.logBodyMismatch && answer.getData().size() >= 10) {
                const QByteArray d = answer.getData();
                MyCrc32 crc(0xFFFFFFFF, 0x04C11DB7);
                crc.addData(s.image.mid(kArmHeaderSize));
                qWarning().noquote() << "STM32 CRC mismatch from 0x" + d.mid(0, 3).toHex() << "with len of 0x"
                                            + d.mid(3, 3).toHex() + " : " + d.mid(6, 4).toHex() + "!= 0x"
                                            + crc.getCrcBytes(true).toHex();
            }
            return fail();
        }
        s.step = 4;
        {
            // the checksum of the whole image, asked next, tells a header
            // write that took another's acknowledgement
            retryParams header = m_retryLong;
            header.checkedByTask = true;
            send(E::COWRITEMEM, be24(0) + be16(kArmHeaderSize) + s.image.left(kArmHeaderSize), header);
        }
        return;
    case 4:
        if (!acknowledged)
            return fail();
        s.step = 5;
        send(E::COCHECKSUMEXT, QByteArray::fromHex("000000") + be24(quint32(size)),
             m_retryDefault.expecting(E::COCHECKSUMEXT));
        return;
    case 5:
        if (unreadable())
            return;
        if (!checksumMatches(answer, s.image))
            return fail();
        s.step = 6;
        {
            // the image is whole and its checksums passed: an
            // acknowledgement a block may still owe must not make the switch
            // go again (the module would start its program twice); where the
            // upload reads the version after it, that tells whether it runs
            retryParams toProgram = m_retryDefault;
            toProgram.checkedByTask = true;
            send(E::COMODEPROGRAM, MyFrameConstants::guardWord(), toProgram);
        }
        return;
    case 6:
        if (!acknowledged)
            return fail();
        if (!path.readVersion) {
            closeSubTaskQueued(TaskOk);
            return;
        }
        s.step = 7;
        send(E::COREADLOCALADR, QByteArray(), m_retryDefault.expecting(E::COHELLO));
        return;
    case 7: {
        bool ok = false;
        const MyScannedCardInfo card = Utils::decodeHelloFrame(answer, &ok);
        if (!ok || !path.readVersion)
            return fail();
        if (card.isLoader()) {
            // no operating system runs: the module stays in its boot loader
            s.module->setVersion(QVersionNumber(0));
            return fail();
        }
        s.module->setVersion(card.getVersion());
        closeSubTaskQueued(TaskOk);
        return;
    }
    case kLoaderCheckStep: {
        bool ok = false;
        const MyScannedCardInfo card = Utils::decodeHelloFrame(answer, &ok);
        if (!ok)
            return fail();
        if (!card.isLoader()) {
            // still in its program: the switch did not reach it, and nothing
            // is written yet, so it goes again, once
            if (s.loaderSwitches >= kMaxLoaderSwitches) {
                qWarning() << "The module stays in its program after" << s.loaderSwitches << "switches to the loader";
                return fail();
            }
            ++s.loaderSwitches;
            s.step = 0;
            send(E::COMODELOADER, MyFrameConstants::guardWord(), m_retryDefault);
            return;
        }
        s.step = 1;
        send(E::COERASEMEM, MyFrameConstants::guardWord() + QByteArray::fromHex("01000000"), m_retryVeryLong);
        return;
    }
    default:
        qDebug() << "Error unexpected Send ARM OS taskIndex" << s.step;
        fail();
        return;
    }
}
