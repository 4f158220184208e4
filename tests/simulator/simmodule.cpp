/*
 * Builds a module's replies as frames sent under its serial and addressed back to the requester.
 * The request's command selects the reply, virtual functions supply its data, and one shared
 * function wraps it, so a subclass can change the data without touching the framing.
 */
#include "simmodule.h"

SimModule::SimModule(quint32 serial, quint16 localAddress, const QVersionNumber &version)
    : m_serial(serial), m_localAddress(localAddress), m_version(version)
{
}

MyFrameDec SimModule::answerTo(const MyFrameDec &request, int command, const QByteArray &data) const
{
    MyFrameDec answer;
    MyFrameDecEnum::ovHeader h;
    h.hdrBits01 = 1;
    h.ackRequest = 0;
    h.hdrBits56 = 0x40;
    h.addressSize = 0x18;
    h.txType = MyFrameDecEnum::TXRX_ADDRESSED;
    h.txAddress = h.txAbsAddress = m_serial;
    h.rxType = request.getTxType();
    h.rxAddress = request.getTxAddress();
    answer.setHeader(h);
    answer.setCommandAndData(command, data);
    answer.validateFrame(true);
    return answer;
}

QByteArray SimModule::helloData() const
{
    QByteArray d;
    // Local address 0x1234 and version 1.2.3 give the bytes 12 34 followed by "1.2.3", with no
    // separator between the parts.
    d.append(char(m_localAddress >> 8));
    d.append(char(m_localAddress & 0xFF));
    d.append(m_version.toString().toLatin1());
    if (m_inLoader)
        d.append("LDR");
    return d;
}

QByteArray SimModule::versionData() const
{
    return m_version.toString().toLatin1();
}

void SimModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    switch (request.getCommand()) {
    case MyFrameDecEnum::COHELLO:
        answers.append(answerTo(request, MyFrameDecEnum::COHELLO, helloData()));
        break;
    case MyFrameDecEnum::COASKVERSION:
        answers.append(answerTo(request, MyFrameDecEnum::COVERSION, versionData()));
        break;
    // An unknown command adds nothing, so a subclass can call this version and handle further
    // commands itself.
    default:
        break;
    }
}
