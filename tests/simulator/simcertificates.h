#ifndef SIMCERTIFICATES_H
#define SIMCERTIFICATES_H

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

// A test CA and a server certificate signed by it, made with openssl when
// the tests run. The server certificate names "master.test", so a client
// that reaches the master by its address meets the host-name mismatch the
// link tolerates, and nothing else.
class SimCertificates {
public:
    // `issuerName` distinguishes two unrelated CAs (a rogue master).
    bool generate(const QString &issuerName = QStringLiteral("Simulator test CA"));
    // A server certificate signed by a CA of the caller's (PEM files).
    bool generateSignedBy(const QString &caCertificate, const QString &caKey);
    QString errorString() const { return m_error; }

    const QSslCertificate &caCertificate() const { return m_ca; }
    const QSslCertificate &serverCertificate() const { return m_server; }
    const QSslKey &serverKey() const { return m_key; }

private:
    bool run(const QStringList &args);
    bool signServer(const QString &caCertificate, const QString &caKey);
    QTemporaryDir m_dir;
    QString m_error;
    QSslCertificate m_ca;
    QSslCertificate m_server;
    QSslKey m_key;
};

#endif // SIMCERTIFICATES_H
