// Operating-system upload to ESP modules: the module appends each chunk to
// the file it receives and checks the whole file itself when asked to
// validate it. Chunks carry no offset, so a chunk the module may already have
// taken is never sent again.
#include "mytreatcompc.h"

#include <QDataStream>
#include <QDebug>

#include <functional>

#include "ModuleObj/qbasemodule.h"

using E = MyFrameDecEnum;

namespace {

// markers of the update announcement and of the validation request
constexpr qint8 kStartMarker = qint8(0xAD);
constexpr qint8 kValidateMarker = qint8(0xAF);

QByteArray streamed(const std::function<void(QDataStream &)> &write, bool *ok)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    write(s);
    *ok = s.status() == QDataStream::Ok;
    return bytes;
}

} // namespace

MyTreatComPc::ComError MyTreatComPc::subTask_SendEspOsFile(QBaseModule *module, QByteArray file)
{
    const ComError refused = checkSubTaskModule(module);
    if (refused != NoError)
        return refused;
    if (file.isEmpty()) {
        qWarning() << "Empty operating-system file";
        return ErrorTaskDataLength;
    }
    bool ok = false;
    const QByteArray start = streamed(
        [&](QDataStream &s) { s << qint8(module->getModuleType()) << kStartMarker << qint32(file.size()) << qint8(0); },
        &ok);
    if (!ok) {
        qWarning() << "Error while building start update frame";
        return ErrorTaskData;
    }
    m_esp = EspOsState();
    m_esp.module = module;
    m_esp.file = file;
    const auto own = beginSubTask(SubTaskSendEspOs);
    MyFrameDec frame;
    return startSubTask(SubTaskSendEspOs,
                        sendFrameToModule(E::COASKDATA, module, start, retryParams(40, 1, E::COACKN), frame));
}

MyTreatComPc::ComError MyTreatComPc::sendEspChunk()
{
    EspOsState &s = m_esp;
    s.lastChunk = quint32(qMin<qint64>(s.file.size() - qint64(s.sent), kEspChunkSize));
    bool ok = false;
    const QByteArray data = streamed(
        [&](QDataStream &out) {
            out << qint32(0) << qint16(s.lastChunk);
            out.writeRawData(s.file.constData() + s.sent, int(s.lastChunk));
        },
        &ok);
    retryParams params(40, 1, E::COACKN);
    params.resend = false;
    MyFrameDec frame;
    return sendFrameToModule(E::COWRITEMEM, s.module, data, params, frame);
}

void MyTreatComPc::cb_treat_subTaskSendEspOs(MyFrameDec answer)
{
    const auto own = ownSubTaskSends();
    EspOsState &s = m_esp;
    const auto fail = [this] { closeSubTaskQueued(TaskError); };
    const bool acknowledged = answer.getCommand() == E::COACKN;
    const bool refused = answer.getCommand() == E::CONACK;
    const quint32 size = quint32(s.file.size());
    MyFrameDec frame;
    switch (s.step) {
    case 0:
        if (refused)
            return endOnRefusal(QStringLiteral("Update announcement"), answer);
        if (!acknowledged)
            return fail();
        emit taskIndexDescription(QStringLiteral("Sending file..."));
        s.step = 1;
        s.refusals = 0;
        if (sendEspChunk() != NoError)
            fail();
        return;
    case 1:
        if (refused && s.refusals < kEspRefusalLimit) {
            // the module refused the chunk, so it did not append it
            ++s.refusals;
            qWarning() << "chunk refused at" << s.sent << ", sent again";
            if (sendEspChunk() != NoError)
                fail();
            return;
        }
        if (refused)
            return endOnRefusal(QStringLiteral("File chunk at byte %1").arg(s.sent), answer);
        if (!acknowledged)
            return fail();
        s.refusals = 0;
        s.sent += s.lastChunk;
        emit subtask_upDateProcent(int(qint64(s.sent) * 100 / size));
        qDebug() << "written : " << s.sent;
        if (s.sent < size) {
            if (sendEspChunk() != NoError)
                fail();
            return;
        }
        s.step = 2;
        emit taskIndexDescription(QStringLiteral("Validating update."));
        {
            bool ok = false;
            const QByteArray validate = streamed(
                [&](QDataStream &out) { out << qint8(s.module->getModuleType()) << kValidateMarker; }, &ok);
            if (sendFrameToModule(E::COASKDATA, s.module, validate, retryParams(40, 1, E::COACKN), frame) != NoError)
                fail();
        }
        return;
    case 2:
        if (refused)
            return endOnRefusal(QStringLiteral("Update validation"), answer);
        if (!acknowledged)
            return fail();
        emit taskIndexDescription(QStringLiteral("Update completed. Restart module"));
        // Nothing waits for the restart: an acknowledgement asked for here
        // would be taken as the answer to the next frame sent to the module.
        closeSubTaskQueued(sendFrameToModule(E::CORESETSOFT, s.module, QByteArray(), m_retryNone, frame, 0) == NoError
                               ? TaskOk
                               : TaskError);
        return;
    default:
        qDebug() << "Error unexpected Send ESP OS taskIndex" << s.step;
        fail();
        return;
    }
}
