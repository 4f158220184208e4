#include "simmastermodule.h"

#include <QDataStream>
#include <QFile>
#include <QTimer>

#include "mastersimulator.h"

using E = MyFrameDecEnum;

namespace {

constexpr quint8 kDhcpQuestion = 33;
constexpr quint8 kDhcpAnswer = 34;
constexpr quint8 kNetworkQuestion = 38;
constexpr quint8 kNetworkAnswer = 40;
constexpr quint8 kFileReport = 11;

} // namespace

SimMasterModule::SimMasterModule(MasterSimulator *master, quint32 serial, const QString &dataDir, quint16 dataPort)
    : SimFileModule(serial, dataDir, dataPort), m_master(master), m_dataDir(dataDir)
{
    mapPath(QString::fromLatin1(kInstallationPath), QString::fromLatin1(kStoredName));
    allowWrite(QString::fromLatin1(kStoredName));
    startupReports = normalStartup();
    QObject::connect(&server(), &MyFileManagerServer::finished, this,
                     [this](MyFileManagerServer::MyFileManagerServerFinishCode code, QString, bool) {
                         if (code == MyFileManagerServer::FinishOk)
                             QTimer::singleShot(0, this, [this] { reportAfterFile(); });
                     });
}

QList<SimMasterModule::Report> SimMasterModule::normalStartup()
{
    return {{E::COSENDTASK, QByteArray(1, char(2))},
            {E::COSENDTASK, QByteArray(1, char(3))},
            {E::COINITREPORT, QByteArray()}};
}

QByteArray SimMasterModule::storedFile() const
{
    QFile f(m_dataDir + QLatin1Char('/') + QString::fromLatin1(kStoredName));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SimMasterModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray &data = request.getData();
    if (request.getCommand() == E::COETH && data.size() == 1) {
        if (quint8(data.at(0)) == kDhcpQuestion) {
            answers.append(answerTo(request, E::COETH, QByteArray(1, char(kDhcpAnswer)) + dhcpState));
        } else if (quint8(data.at(0)) == kNetworkQuestion) {
            QByteArray answer(1, char(kNetworkAnswer));
            QDataStream out(&answer, QIODevice::WriteOnly | QIODevice::Append);
            out.setByteOrder(QDataStream::BigEndian);
            out << ethCfg;
            answers.append(answerTo(request, E::COETH, answer));
        }
        return;
    }
    SimFileModule::handleFrame(request, answers);
}

// Frames the master sends by itself come from the master, not from an
// addressed module.
MyFrameDec SimMasterModule::masterReport(int command, const QByteArray &data) const
{
    MyFrameDec frame;
    frame.buildFrame(1, 0, 0, 0x40, E::TXRX_NOADDR_MASTER, E::TXRX_NOADDR_SECURE, 0, 0, command, data);
    return frame;
}

void SimMasterModule::reportAfterFile()
{
    QByteArray report;
    report.append(char(serial() >> 24));
    report.append(char(kFileReport));
    report.append(char(fileStatus));
    m_master->sendFrame(masterReport(E::CODATA, report));
    if (fileStatus != 0)
        return;
    for (const Report &r : qAsConst(startupReports)) {
        MyFrameDec frame = masterReport(r.command, r.data);
        if (r.fromModule)
            frame.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_SECURE, serial(), 0, r.command,
                             r.data);
        m_master->sendFrame(frame);
    }
}
