#ifndef SIMMASTERMODULE_H
#define SIMMASTERMODULE_H

#include <QByteArray>
#include <QList>
#include <QObject>

#include "containers/myethcfg.h"
#include "containers/myscannedcardinfo.h"
#include "simfilemodule.h"

class MasterSimulator;

// The master itself as a module on its own serial: it tells its DHCP server
// state and its network settings, takes the installation file with its file
// manager, reports on the file and then on each phase of its start-up, as a
// master does after it got a new application.
class SimMasterModule : public QObject, public SimFileModule {
    Q_OBJECT
public:
    // Where the installation file goes on a real master.
    static constexpr const char *kInstallationPath = "/usr/local/data/ftp/update/dudeva.oif";
    static constexpr const char *kStoredName = "dudeva.oif";

    SimMasterModule(MasterSimulator *master, quint32 serial, const QString &dataDir, quint16 dataPort);

    // The answer to the DHCP question: the state bytes after 34 (one or two).
    QByteArray dhcpState = QByteArray("\x00\x00", 2);
    // The network settings the master answers.
    MyEthCfg ethCfg;
    // The report on a received file (status 0: received), then the
    // start-up reports, each a command and its data, sent in order.
    qint8 fileStatus = 0;
    struct Report {
        int command;
        QByteArray data;
        bool fromModule = false; // sent by an addressed module, not the master
    };
    QList<Report> startupReports;
    // A typical start-up: scan, module configuration, then done.
    static QList<Report> normalStartup();
    // How the master reports a bus scan: a count, then the modules found
    // as table parts (old masters) or as one compressed list, then its
    // return to the normal task; or no report at all (a silent master).
    enum class ScanReport { Table, Compressed, Silent };
    ScanReport scanReport = ScanReport::Table;
    int scanRecordsPerPart = 8;
    // The modules found; when empty, the master and the simulated modules.
    QList<MyScannedCardInfo> scanCards;
    QList<MyScannedCardInfo> scannedCards() const;

    // The installation the master now holds.
    QByteArray storedFile() const;

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    void reportAfterFile();
    void reportScan(const MyFrameDec &request, QList<MyFrameDec> &answers);
    MyFrameDec masterReport(int command, const QByteArray &data) const;

    MasterSimulator *m_master;
    QString m_dataDir;
};

#endif // SIMMASTERMODULE_H
