/*
 * Runs the openssl command line tool in a temporary directory and loads the files it makes into
 * Qt's SSL types. Both ways of generating end in the same signing step, which supplies the CA, the
 * server certificate and its key. The files live as long as the object, since the directory goes
 * with it.
 */
#include "simcertificates.h"

#include <QFile>
#include <QProcess>

bool SimCertificates::run(const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(m_dir.path());
    p.start(QStringLiteral("openssl"), args);
    // Also false when openssl could not be started; the message then ends without any error
    // output.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2").arg(args.first(), QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

bool SimCertificates::generate(const QString &issuerName)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return false;
    }
    // The relative names land in the temporary directory, which run makes the working directory.
    // -nodes leaves the key unencrypted, so no passphrase is asked for.
    return run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=" + issuerName,
                "-keyout", "ca.key", "-out", "ca.crt"})
           && signServer(m_dir.filePath(QStringLiteral("ca.crt")), m_dir.filePath(QStringLiteral("ca.key")));
}

// Pass absolute paths: openssl resolves a relative one against the temporary directory, but the
// later read resolves it against the program's own working directory.
bool SimCertificates::generateSignedBy(const QString &caCertificate, const QString &caKey)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return false;
    }
    return signServer(caCertificate, caKey);
}

bool SimCertificates::signServer(const QString &caCertificate, const QString &caKey)
{
    QFile ext(m_dir.filePath(QStringLiteral("server.ext")));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("basicConstraints=CA:FALSE\nsubjectAltName=DNS:master.test\nextendedKeyUsage=serverAuth\n");
    // Closing flushes the text to disk before openssl reads it.
    ext.close();
    const bool ok = run({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=master.test", "-keyout",
                         "server.key", "-out", "server.csr"})
                    && run({"x509", "-req", "-in", "server.csr", "-CA", caCertificate, "-CAkey", caKey,
                            "-CAcreateserial", "-CAserial", "ca.srl", "-days", "2", "-extfile", "server.ext",
                            "-out", "server.crt"});
    if (!ok)
        return false;
    // An unreadable file yields empty data, which the check below reports as certificates that do
    // not load.
    auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto cas = QSslCertificate::fromData(read(caCertificate));
    const auto servers = QSslCertificate::fromData(read(m_dir.filePath(QStringLiteral("server.crt"))));
    m_key = QSslKey(read(m_dir.filePath(QStringLiteral("server.key"))), QSsl::Rsa);
    if (cas.isEmpty() || servers.isEmpty() || m_key.isNull()) {
        m_error = QStringLiteral("generated certificates do not load");
        return false;
    }
    m_ca = cas.first();
    m_server = servers.first();
    return true;
}
