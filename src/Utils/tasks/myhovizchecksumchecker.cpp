#include "myhovizchecksumchecker.h"

#include <QDebug>
#include <QFile>

#include "mycrc/mycrc32.h"
#include "mycrc/mysum16.h"

using E = MyFrameDecEnum;

namespace {

// the module sums no more than this head of an area
constexpr qint64 kChecksumHeadBytes = 8776;

QString hex8(quint32 v)
{
    return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0'));
}

} // namespace

MyHovizChecksumChecker::MyHovizChecksumChecker(QObject *parent, MyTreatComPc *engine)
    : MyHovizMemoryTask(parent, engine)
{
}

MyHovizChecksumChecker::~MyHovizChecksumChecker()
{
    qWarning() << "Delete font checker";
}

MyTreatComPc::ComError MyHovizChecksumChecker::verifyChecksum(const quint32 &serial, const QString &path,
                                                              const quint32 &baseAddress, const ChecksumAlgo &algo)
{
    if (!QFile::exists(path)) {
        //: %1 will be replaced by the filename
        emit info(tr("File not found : %1").arg(path), true);
        return MyTreatComPc::ErrorTaskNoDataFrame;
    }
    m_algo = algo;
    m_serial = serial;
    m_baseAddress = baseAddress;
    emit info(tr("Computing checksum of file..."), false);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit info(tr("File not found : %1").arg(path), true);
        return MyTreatComPc::ErrorTaskNoDataFrame;
    }
    QByteArray bytes = file.read(kChecksumHeadBytes);
    file.close();
    if (algo == Crc32) {
        if (bytes.size() % 4 != 0) {
            const int zeroes = 4 - bytes.size() % 4;
            qWarning() << QStringLiteral("Add %1 zeroes").arg(zeroes);
            bytes.append(QByteArray(zeroes, '\0'));
        }
        MyCrc32 crc(0xFFFFFFFF, 0x04C11DB7);
        crc.addData(bytes);
        m_fileChecksum = crc.getCrc();
    } else if (algo == Sum16) {
        MySum16 sum(0);
        sum.addData(bytes);
        m_fileChecksum = sum.getSum();
    } else {
        qWarning() << "Unhandled algo" << int(algo);
        return MyTreatComPc::ErrorTaskDataLength;
    }
    m_length = quint32(bytes.size());
    qWarning() << "File CRC" << hex8(m_fileChecksum);
    return sendChecksumRequest(m_baseAddress, m_length);
}

MyTreatComPc::ComError MyHovizChecksumChecker::sendChecksumRequest(const quint32 &baseAddress, const quint32 &length)
{
    m_baseAddress = baseAddress;
    m_length = length;
    m_unreadAnswer = false;
    emit info(tr("Asking checksum to module..."), false);
    return sendRequest(E::COCHECKSUMEXT, be24(baseAddress) + be24(length), 1, E::COCHECKSUMEXT);
}

void MyHovizChecksumChecker::cb_pCom_newFrameReceived(MyFrameDec frame)
{
    qWarning() << "Rx reply checksum" << MyFrameDecEnum::commandToString(frame.getCommand());
    if (frame.getCommand() != E::COCHECKSUMEXT)
        return;
    const QByteArray d = frame.getData();
    // The answer names the range it sums: a late answer for another range
    // is not this one's.
    if (d.left(6) != be24(m_baseAddress) + be24(m_length)) {
        qWarning() << "Checksum answer for another range" << d.left(6).toHex();
        m_pCom->keepWaiting();
        return;
    }
    if (m_algo == Sum16 && d.size() == 8) {
        m_moduleChecksum = (quint32(quint8(d.at(6))) << 8) | quint8(d.at(7));
    } else if (m_algo == Crc32 && d.size() == 10) {
        m_moduleChecksum = 0;
        for (int i = 6; i < 10; ++i)
            m_moduleChecksum = (m_moduleChecksum << 8) | quint8(d.at(i));
    } else {
        // An answer that cannot be read says nothing of the module's memory:
        // the request waits on and its time-out tells, never a mismatch.
        qWarning() << "Only 16-bit or 32-bit checksum are handled";
        m_unreadAnswer = true;
        m_pCom->keepWaiting();
        return;
    }
    qWarning() << "HOVIZ CRC" << hex8(m_moduleChecksum);
    qWarning() << "File CRC" << hex8(m_fileChecksum);
    emit checksumMatch(m_fileChecksum == m_moduleChecksum);
    emit checksumReceived(m_baseAddress, m_length, m_moduleChecksum, m_algo);
}

void MyHovizChecksumChecker::cb_pCom_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec frame)
{
    if (!m_ownFrames.takes(error, frame))
        return;
    if (m_unreadAnswer && error == MyTreatComPc::ErrorTaskNoAnswer)
        emit info(tr("Communication error : the module's checksum answer could not be read"), true);
    else
        MyHovizMemoryTask::cb_pCom_errorSendFrame(error, frame);
    emit checksumMatch(false);
}
