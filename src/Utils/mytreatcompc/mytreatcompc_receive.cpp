// What arrives from the link and the status group: acknowledgement,
// dispatch, status hand-over, the master's own commands.
#include "mytreatcompc.h"

#include <QDataStream>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "ModuleObj/mybaseipmodule.h"
#include "myframeconstants.h"
#include "myframelogmask.h"
#include "myoifmanager.h"
#include "myqtclasscodec.h"
#include "myrxframe.h"
#include "status/mystatusdata.h"

using E = MyFrameDecEnum;

void MyTreatComPc::cb_ohuvport_newFrame(MyOvFtdi *link)
{
    if (!link)
        return;
    while (link->getRxFrameCount() > 0) {
        const MyRxFrame record = link->takeRxFrame();
        switch (record.getType()) {
        case MyRxFrame::RxBusFrame: {
            const MyFrameDec frame(record.getData(), E::FORMAT_ASCII);
            writeLog(frame.isValid() ? MyFrameLogMask::logText(frame, record.getData()) : record.getData());
            if (frame.isValid())
                treatReceivedFrame(frame);
            else
                qWarning() << "Unable to decode frame. abort";
            break;
        }
        case MyRxFrame::RxObject:
            treatReceivedObject(record.getData());
            break;
        default:
            break;
        }
    }
}

void MyTreatComPc::treatReceivedObject(const QByteArray &bytes)
{
    const MyQtClassCodec codec(bytes, MyQtClassCodec::FRAMED_HEX);
    if (codec.getClassName() != QLatin1String("MyStatusData"))
        return;
    MyStatusData status;
    QDataStream in(codec.getPayload());
    in >> status;
    if (in.status() != QDataStream::Ok)
        return;
    if (m_oif)
        m_oif->cb_moduleStatusUpDate(status, false);
}

void MyTreatComPc::treatReceivedFrame(const MyFrameDec &frame)
{
    sendAcknowledgeIfRequested(frame);
    emit transfertFrame(frame);
    if (receiveAcknowledge(frame)) {
        if (m_currentSubTask != SubTaskNone)
            cb_treatSubTaskFrame(frame);
        else
            emit newFrameReceived(frame);
    }
    decodeNewFrame(frame);
}

void MyTreatComPc::sendAcknowledgeIfRequested(const MyFrameDec &frame)
{
    if (frame.getAckRequest() != 4 || frame.getHdrBits01() != 1 || frame.getRxType() != getPcComType())
        return;
    MyFrameDec ack;
    ack.buildFrame(1, 0, frame.getAddressSize(), 0x60, frame.getRxType(), frame.getTxType(), frame.getRxAddress(),
                   frame.getTxAddress(), E::COACKN, QByteArray());
    // the engine's own acknowledgement is no new request
    const bool answerTaken = m_wait.answerTaken();
    sendFrame(ack, m_retryNone);
    m_wait.setAnswerTaken(answerTaken);
}

void MyTreatComPc::decodeNewFrame(const MyFrameDec &frame, int depth)
{
    const QByteArray &data = frame.getData();
    switch (frame.getCommand()) {
    case E::CODEBUGFRAME:
        if (!data.isEmpty() && data.at(0) == 'T') {
            if (data.size() >= 2)
                qDebug().noquote() << QString::fromLatin1(data.mid(1));
        } else if (!data.isEmpty()) {
            qDebug() << "dbg" << data.toHex(' ');
        }
        break;
    case E::COFRAMECOPY: {
        const MyFrameDec inner = MyFrameDec::innerFrameOfCopy(frame, depth);
        if (!inner.isValid()) {
            qDebug() << "Unable to decode the framecopy";
            break;
        }
        emit transfertFrame(inner);
        decodeNewFrame(inner, depth + 1);
        break;
    }
    case E::COGIVENBRMOD:
        if (data.size() <= 1) {
            qDebug() << E::commandToString(frame.getCommand()) << "bad data";
            reportComError(ErrorTaskDataLength, frame);
        }
        break;
    case E::COSENDTASK:
        if (data.isEmpty())
            qDebug() << E::commandToString(frame.getCommand()) << "Incomplete frame";
        break;
    default:
        break;
    }
}

void MyTreatComPc::cb_multicastgroup_newFrame(MyMulticastFrame frame, const QHostAddress &sender)
{
    if (!m_oif)
        return;
    QBaseModule *module = m_oif->getModuleBySerial(frame.getSender());
    if (!module)
        return;
    if (frame.getType() != MyMulticastFrame::FrameUpdateStatus)
        return;
    auto *ip = dynamic_cast<MyBaseIpModule *>(module);
    if (!ip)
        return;
    // Anyone on the LAN can send to the group: only the module itself may
    // report its update status.
    const QHostAddress known = ip->getAddressEntry().ip();
    if (known.isNull() || !known.isEqual(sender, QHostAddress::ConvertV4MappedToIPv4)) {
        qDebug() << "update status for" << QString::number(frame.getSender(), 16) << "ignored from" << sender;
        return;
    }
    QString text;
    if (frame.updateStatusText(&text))
        ip->setUpdateStatus(text);
}

namespace {

// "PROG C <major.minor[.patch]>": the version is the third part.
QVersionNumber versionFromParts(const QStringList &parts)
{
    if (parts.size() < 3) {
        qDebug() << "[ERROR] bad COVERSION format received";
        return QVersionNumber(0, 0, 0);
    }
    const QString version = parts.at(2);
    const QStringList pieces = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (pieces.size() == 2)
        return QVersionNumber(pieces.at(0).toInt(), pieces.at(1).toInt(), 0);
    if (pieces.size() > 2)
        return QVersionNumber::fromString(version);
    qDebug() << "[ERROR] bad COVERSION format received";
    return QVersionNumber(0, 0, 0);
}

} // namespace

QVersionNumber MyTreatComPc::decodePrj4Version(const QByteArray &text)
{
    const QString s = QString::fromLatin1(text);
    if (s.startsWith(QLatin1String("PROG C")) || s.startsWith(QLatin1String("PROG M")))
        return versionFromParts(s.split(QLatin1Char(' '), Qt::KeepEmptyParts));
    if (s.startsWith(QLatin1String("PROG_C")))
        return versionFromParts(s.split(QLatin1Char('_'), Qt::KeepEmptyParts));
    if (s.startsWith(QLatin1String("LOAD V"))) {
        qDebug() << "[ERROR] Master is in loader mode";
        return QVersionNumber(0, 0, 0);
    }
    return QVersionNumber::fromString(s);
}
