#ifndef SIMFILEMODULE_H
#define SIMFILEMODULE_H

#include "myfilemanagerserver.h"
#include "simmodule.h"

#include <QHash>
#include <QString>

// An IP module behind the simulated master with a file manager: it takes the
// write and read requests of the file transfer and serves their bytes on its
// data channel with the project's own server, inside `dataDir`.
class SimFileModule : public SimModule {
public:
    SimFileModule(quint32 serial, const QString &dataDir, quint16 dataPort);

    MyFileManagerServer &server() { return m_server; }
    // Names (inside the data directory) a write may create.
    void allowWrite(const QString &name) { m_server.allowFile(m_dataDir + QLatin1Char('/') + name, 2); }
    // A write to `remote` (a path on the real module) lands on `name` in the
    // data directory.
    void mapPath(const QString &remote, const QString &name) { m_pathMap.insert(remote, name); }
    // The requests it refused.
    int refusals() const { return m_refusals; }

    // Its acceptance (COACKN), refusal (CONACK) or read answer (CODATA) is
    // the only answer to a request.
    bool acknowledgesItself() const override { return true; }
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    void handleWrite(const MyFrameDec &request, QList<MyFrameDec> &answers);
    void handleRead(const MyFrameDec &request, QList<MyFrameDec> &answers);

    QString m_dataDir;
    QHash<QString, QString> m_pathMap;
    MyFileManagerServer m_server;
    int m_refusals = 0;
};

#endif // SIMFILEMODULE_H
