// One-frame commands on a module's memory, its checksums and its output timers.
#include "mytreatcompc.h"
#include "myenginedebug.h"

#include <QDebug>

#include "ModuleObj/qbasemodule.h"
#include "myframeconstants.h"

using E = MyFrameDecEnum;

MyTreatComPc::ComError MyTreatComPc::WriteModuleMemory(QBaseModule *module, quint32 address, quint16 length,
                                                       QByteArray data, retryParams params)
{
    engineDebugLine(EngineDebug::region(" adr: ", address, length));
    if (getBufLen() < length)
        return ErrorLengthExceedMaxBuffer;
    MyFrameDec frame;
    return sendFrameToModule(E::COWRITEMEM, module, be24(address) + be16(length) + data, params, frame);
}

MyTreatComPc::ComError MyTreatComPc::ReadModuleMemory(QBaseModule *module, quint32 address, quint16 length,
                                                      retryParams params)
{
    engineDebugLine(EngineDebug::region("read adr: ", address, length));
    if (getBufLen() < length)
        return ErrorLengthExceedMaxBuffer;
    MyFrameDec frame;
    return sendFrameToModule(E::COREADMEMEXT, module, be24(address) + be16(length),
                             params.expecting(E::CODATAMEMEXT), frame);
}

MyTreatComPc::ComError MyTreatComPc::EraseModuleExtMemory(QBaseModule *module, quint32 address, quint8 units)
{
    MyFrameDec frame;
    return sendFrameToModule(E::COERASEMEMEXT, module,
                             MyFrameConstants::guardWord() + char(units) + be24(address),
                             retryParams(60, 2, E::COACKN), frame);
}

MyTreatComPc::ComError MyTreatComPc::WriteModuleExtMemory(QBaseModule *module, quint32 address, quint16 length,
                                                          QByteArray data, qint8 retries)
{
    if (getBufLen() < length)
        return ErrorLengthExceedMaxBuffer;
    MyFrameDec frame;
    return sendFrameToModule(E::COWRITEMEMEXT, module, be24(address) + be16(length) + data,
                             retryParams(60, quint8(retries), E::COACKN), frame);
}

MyTreatComPc::ComError MyTreatComPc::AskModuleExtChecksum(QBaseModule *module, quint32 address, quint32 length)
{
    MyFrameDec frame;
    return sendFrameToModule(E::COCHECKSUMEXT, module, be24(address) + be24(length) + QByteArray(2, '\0'),
                             retryParams(60, 1, E::COCHECKSUMEXT), frame);
}

MyFrameDec MyTreatComPc::buildInnerFrame(int command, quint32 target, int txType, const QByteArray &data) const
{
    MyFrameDec inner;
    inner.buildFrame(1, 4, 0x18, 0x20, txType, E::TXRX_ADDRESSED, 0, target, command, data);
    return inner;
}

MyTreatComPc::ComError MyTreatComPc::sendFrameCopyToModule(int command, QBaseModule *carrier, QBaseModule *target,
                                                           QByteArray data, retryParams params, MyFrameDec &sent,
                                                           int headerValue)
{
    if (!carrier || !target)
        return ErrorTaskNoDataFrame;
    MyFrameDec inner;
    inner.buildFrame(1, headerValue, 0x18, 0x20, getPcComType(), E::TXRX_ADDRESSED, 0, target->getSerial(), command,
                     data);
    return sendFrameToModule(E::COFRAMECOPY, carrier, inner.getFrame(E::FORMAT_RAW), params, sent, 0);
}

MyTreatComPc::ComError MyTreatComPc::askTimeOutput(QBaseModule *module, MyFrameDec *sent)
{
    if (!module)
        return ErrorTaskNoDataFrame;
    if (isConnected()) {
        const quint8 id = getNextCommandId();
        MyFrameDec frame;
        QByteArray data;
        data.append(char(id));
        data.append('\0');
        sendFrameToModule(E::COTIMEOUTPUT, module, data, m_retryDefault.expecting(E::COTIMEOUTPUT), frame);
        if (sent)
            *sent = frame;
    }
    return NoError;
}
