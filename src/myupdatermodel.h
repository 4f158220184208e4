/*
 * Keeps the outcome of the last parse for the getters, which return null versions and empty links
 * until parseVersionDocument has run.
 */
#ifndef MYUPDATERMODEL_H
#define MYUPDATERMODEL_H

#include <QJsonDocument>
#include <QObject>
#include <QUrl>
#include <QVersionNumber>

// Reads the version document of the update service and forms the verdict
// against the running version.
class MyUpdaterModel : public QObject {
    Q_OBJECT
public:
    explicit MyUpdaterModel(const QVersionNumber &running);

    void parseVersionDocument(const QByteArray &body, const QString &branch, const QString &os);

    QVersionNumber getRunningVersion() const { return m_running; }
    QVersionNumber getLatestVersion() const { return m_latest; }
    QUrl getDownloadUrl() const { return m_downloadUrl; }
    QUrl getChangelogUrl() const { return m_changelogUrl; }
    QString getSummary() const { return m_summary; }
    // Segments are compared as numbers, so 1.10.0 is newer than 1.9.3. A null latest version sorts
    // below a running version such as 1.0, so an empty document entry does not count as newer.
    bool isNewer() const { return QVersionNumber::compare(m_latest, m_running) > 0; }

private:
    QJsonDocument m_document;
    QUrl m_downloadUrl;
    QVersionNumber m_running;
    QVersionNumber m_latest;
    QUrl m_changelogUrl;
    QString m_summary;
};

#endif // MYUPDATERMODEL_H
