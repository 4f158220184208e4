/*
 * Plays the master's part in scans, network questions and the start-up after a file transfer.
 * Scans and questions are answered within handleFrame, while the file report starts from the file
 * server's finished signal and goes out through MasterSimulator without a request. The public
 * fields shape both and are read at the moment of reporting, so they can be changed between
 * requests.
 */
#include "simmastermodule.h"

#include <algorithm>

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
// The master back at its normal task after a scan.
constexpr quint8 kTaskNormal = 1;
constexpr quint8 kTaskScan = 2;

} // namespace

SimMasterModule::SimMasterModule(MasterSimulator *master, quint32 serial, const QString &dataDir, quint16 dataPort)
    : SimFileModule(serial, dataDir, dataPort), m_master(master), m_dataDir(dataDir)
{
    // Both calls use the name that storedFile opens in the data directory, so the three must stay
    // in step.
    mapPath(QString::fromLatin1(kInstallationPath), QString::fromLatin1(kStoredName));
    allowWrite(QString::fromLatin1(kStoredName));
    startupReports = normalStartup();
    QObject::connect(&server(), &MyFileManagerServer::finished, this,
                     [this](MyFileManagerServer::MyFileManagerServerFinishCode code, QString, bool) {
                         // The zero timer puts the report off until control is back in the event
                         // loop, so no frame is sent from inside the server's signal. With this
                         // module as context object, the pending call is dropped if the module is
                         // destroyed first. Other finish codes report nothing.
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
    // A file that can't be opened and an empty file both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SimMasterModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray &data = request.getData();
    if (request.getCommand() == E::COSCAN) {
        reportScan(request, answers);
        return;
    }
    if (request.getCommand() == E::COETH && data.size() == 1) {
        if (quint8(data.at(0)) == kDhcpQuestion) {
            answers.append(answerTo(request, E::COETH, QByteArray(1, char(kDhcpAnswer)) + dhcpState));
        } else if (quint8(data.at(0)) == kNetworkQuestion) {
            QByteArray answer(1, char(kNetworkAnswer));
            // Append keeps the answer code already in the array; without it the stream would start
            // at byte 0 and overwrite it.
            QDataStream out(&answer, QIODevice::WriteOnly | QIODevice::Append);
            out.setByteOrder(QDataStream::BigEndian);
            out << ethCfg;
            answers.append(answerTo(request, E::COETH, answer));
        }
        // Any other one-byte question ends here unanswered, while COETH frames of another length
        // go on to the base class.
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
    // The top byte of the serial goes first, as in the scan tables: serial 0x5A000001 gives 0x5A.
    report.append(char(serial() >> 24));
    report.append(char(kFileReport));
    report.append(char(fileStatus));
    m_master->sendFrame(masterReport(E::CODATA, report));
    // A non-zero status is still reported, but no start-up reports follow it.
    if (fileStatus != 0)
        return;
    for (const Report &r : qAsConst(startupReports)) {
        MyFrameDec frame = masterReport(r.command, r.data);
        // Building the frame again replaces the master's addressing with this module's own serial.
        if (r.fromModule)
            frame.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_SECURE, serial(), 0, r.command,
                             r.data);
        m_master->sendFrame(frame);
    }
}

QList<MyScannedCardInfo> SimMasterModule::scannedCards() const
{
    if (!scanCards.isEmpty())
        return scanCards;
    QList<MyScannedCardInfo> out;
    for (const SimModule *m : m_master->modules()) {
        MyScannedCardInfo info;
        info.setCard(m->serial());
        info.setLocal(m->localAddress());
        info.setVersion(m->version());
        out << info;
    }
    // Ordering by serial keeps the records, and the parts they fall into, the same whatever order
    // the modules come in.
    std::sort(out.begin(), out.end(),
              [](const MyScannedCardInfo &a, const MyScannedCardInfo &b) { return a.getCard() < b.getCard(); });
    return out;
}

void SimMasterModule::reportScan(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    // This stands ahead of the timeout and silent exits, so even a silent master acknowledges a
    // scan frame that has no acknowledge request set.
    if (!request.getAckRequest())
        answers.append(answerTo(request, E::COACKN, QByteArray()));
    if (m_master->switches().taskOutOfTime == kTaskScan) {
        // The bus did not let the scan end in the master's own time.
        const char outOfTime[] = {char(E::ERRTASKTIMEOUT), 0, char(kTaskScan)};
        // The length must come from sizeof, since the middle byte is 0 and would end a C string
        // before the task number.
        answers.append(masterReport(E::CONACK, QByteArray(outOfTime, sizeof outOfTime)));
        return;
    }
    if (scanReport == ScanReport::Silent)
        return;
    const QList<MyScannedCardInfo> cards = scannedCards();
    const int count = cards.size();
    const QByteArray type(1, char(serial() >> 24));
    // The count takes two bytes, high byte first: 300 modules go out as 1 and 44.
    answers.append(masterReport(E::COGIVENBRMOD, QByteArray(1, char(count >> 8)) + char(count & 0xFF)));
    if (scanReport == ScanReport::Compressed) {
        QByteArray list;
        QDataStream out(&list, QIODevice::WriteOnly);
        out << cards;
        // qCompress puts the uncompressed length in four bytes ahead of the zlib data, the form
        // qUncompress expects.
        answers.append(masterReport(E::CODATA, type + char(1) + qCompress(list)));
    } else {
        const int perPart = qMax(1, scanRecordsPerPart);
        // Rounds up: with 8 records per part, 17 cards give (17 + 7) / 8 = 3 parts of 8, 8 and 1
        // records. An empty list still gives one part, with length 0, and the lower limit on
        // perPart prevents a division by zero.
        const int parts = qMax(1, (count + perPart - 1) / perPart);
        for (int part = 0; part < parts; ++part) {
            const QList<MyScannedCardInfo> records = cards.mid(part * perPart, perPart);
            // A record is eight bytes: serial 4, local address 2, major version 1, loader flag 1.
            // This factor must change with the loop that writes them.
            const int length = records.size() * 8;
            QByteArray table = type;
            table.append(char(0xF0)).append(char(part + 1)).append(char(parts));
            table.append(char(length >> 8)).append(char(length & 0xFF));
            for (const MyScannedCardInfo &c : records) {
                for (int shift = 24; shift >= 0; shift -= 8)
                    table.append(char((c.getCard() >> shift) & 0xFF));
                table.append(char(c.getLocal() >> 8)).append(char(c.getLocal() & 0xFF));
                table.append(char(c.getVersion().majorVersion())).append(char(c.isLoader() ? 1 : 0));
            }
            answers.append(masterReport(E::COTRANSTABLE, table));
        }
    }
    // Closes the table and the compressed report alike; the timeout and silent cases have returned
    // before this.
    answers.append(masterReport(E::COSENDTASK, QByteArray(1, char(kTaskNormal))));
}
