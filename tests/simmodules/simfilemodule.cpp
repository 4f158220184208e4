/*
 * Negotiates file transfers over the bus and leaves the file bytes to a MyFileManagerServer on its
 * own data port. handleFrame picks out write and read requests by command and second data byte;
 * the handlers then register the transfer with the server, which accepts or refuses it. The reply
 * is appended to the answers already in the list, and other frames go to SimModule.
 */
#include "simfilemodule.h"

#include <QDataStream>
#include <QFileInfo>
#include <QUrl>

using E = MyFrameDecEnum;

namespace {

constexpr qint8 kWriteRequest = 6;
constexpr qint8 kReadRequest = 11;
constexpr qint8 kReadAccepted = 12;

} // namespace

SimFileModule::SimFileModule(quint32 serial, const QString &dataDir, quint16 dataPort)
    : SimModule(serial, 1, QVersionNumber(1, 0)), m_dataDir(dataDir)
{
    m_server.setDataDirectory(dataDir);
    m_server.setPort(dataPort);
}

void SimFileModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray &data = request.getData();
    if (request.getCommand() == E::COSETDATA && data.size() > 1 && data.at(1) == kWriteRequest)
        handleWrite(request, answers);
    else if (request.getCommand() == E::COASKDATA && data.size() > 1 && data.at(1) == kReadRequest)
        handleRead(request, answers);
    else
        SimModule::handleFrame(request, answers);
}

// Class byte, sub-command, size, MD5, the module's URL and the file's path.
void SimFileModule::handleWrite(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    // The fields are read in the order and widths they were streamed: two single bytes, a 32-bit
    // size, then the MD5, URL and path in Qt's own stream format.
    QDataStream in(request.getData());
    in.setByteOrder(QDataStream::BigEndian);
    qint8 cls = 0, sub = 0;
    qint32 size = 0;
    QByteArray md5, path;
    QUrl url;
    in >> cls >> sub >> size >> md5 >> url >> path;
    QString name = QString::fromLatin1(path);
    // A path without a mapping keeps its name. The mapping comes first because its result may be
    // relative and then still needs the data directory in front.
    name = m_pathMap.value(name, name);
    if (QFileInfo(name).isRelative())
        name = m_dataDir + QLatin1Char('/') + name;
    // The stream status is tested first, so a truncated request never reaches the server. The cast
    // through quint32 keeps sizes from 2 GiB up positive: 0x80000000 becomes 2147483648.
    if (in.status() != QDataStream::Ok
        || !m_server.write(name, qint64(quint32(size)), md5, QHostAddress(QHostAddress::LocalHost))) {
        ++m_refusals;
        answers.append(answerTo(request, E::CONACK, QByteArray()));
        return;
    }
    answers.append(answerTo(request, E::COACKN, QByteArray()));
}

// Class byte, sub-command and the kind of file; the answer carries its size
// and MD5.
void SimFileModule::handleRead(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray &data = request.getData();
    if (data.size() < 3) {
        ++m_refusals;
        answers.append(answerTo(request, E::CONACK, QByteArray()));
        return;
    }
    qint64 size = 0;
    QByteArray md5;
    if (!m_server.read(quint8(data.at(2)), size, md5, nullptr, QHostAddress(QHostAddress::LocalHost))) {
        ++m_refusals;
        answers.append(answerTo(request, E::CONACK, QByteArray()));
        return;
    }
    QByteArray answer;
    QDataStream out(&answer, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    // The operand types set the layout: one byte, one byte, four bytes, then the MD5 with a
    // four-byte length before it. A 16-byte MD5 thus gives 26 bytes.
    out << qint8(data.at(0)) << kReadAccepted << quint32(size) << md5;
    answers.append(answerTo(request, E::CODATA, answer));
}
