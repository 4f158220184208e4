#include "myhovizmemorytask.h"

#include "myactsatonce.h"

using E = MyFrameDecEnum;

MyHovizMemoryTask::MyHovizMemoryTask(QObject *parent, MyTreatComPc *engine) : QObject(parent), m_pCom(engine)
{
    connect(engine, &MyTreatComPc::newFrameReceived, this, &MyHovizMemoryTask::cb_pCom_newFrameReceived);
    connect(engine, &MyTreatComPc::errorSendFrame, this, &MyHovizMemoryTask::cb_pCom_errorSendFrame);
}

MyTreatComPc::ComError MyHovizMemoryTask::sendRequest(int command, const QByteArray &data, quint8 retries, int answer)
{
    MyFrameDec frame;
    // the sender type of this link, as every frame of the engine carries it
    frame.buildFrame(1, 4, 0x18, 0x20, m_pCom->getPcComType(), E::TXRX_ADDRESSED, 0, m_serial, command, data);
    MyTreatComPc::retryParams params(60, retries, answer);
    const quint8 typeByte = command == E::CORESETSOFT ? 0 : quint8(m_serial >> 24);
    params.expectedAnswers = {MyTreatComPc::ExpectedAnswer{answer, typeByte, 0}};
    const MyTreatComPc::ComError error = m_pCom->sendFrame(frame, params);
    m_ownFrames.sent(frame);
    return error;
}

void MyHovizMemoryTask::reportComError(MyTreatComPc::ComError error)
{
    emit info(QStringLiteral("Communication error : %1").arg(m_pCom->getComErrorText(error)), true);
}

void MyHovizMemoryTask::cb_pCom_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec frame)
{
    if (!m_ownFrames.takes(error, frame))
        return;
    // a restart goes once: without its answer it may have been done
    if (error == MyTreatComPc::ErrorTaskNoAnswer && MyActsAtOnce::actsAtOnce(frame))
        emit info(MyActsAtOnce::noAnswerText(frame, tr("The module")), true);
    else
        reportComError(error);
}

QByteArray MyHovizMemoryTask::be24(quint32 value)
{
    QByteArray b(3, '\0');
    b[0] = char((value >> 16) & 0xFF);
    b[1] = char((value >> 8) & 0xFF);
    b[2] = char(value & 0xFF);
    return b;
}
