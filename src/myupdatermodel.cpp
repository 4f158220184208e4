/*
 * Turns the downloaded bytes into versions, links and a summary text by looking up one entry under
 * branch and then operating system. The running version is fixed at construction, and a further
 * parse overwrites the other results.
 */
#include "myupdatermodel.h"

#include <QJsonObject>

#include "ovjson.h"

MyUpdaterModel::MyUpdaterModel(const QVersionNumber &running)
    : m_running(running)
{
}

void MyUpdaterModel::parseVersionDocument(const QByteArray &body, const QString &branch, const QString &os)
{
    // Parsing stops at the first zero byte; a body without one is parsed whole.
    const int zero = body.indexOf('\0');
    m_document = OvJson::parse(zero < 0 ? body : body.left(zero));
    // A missing branch or system yields an empty object rather than an error, so version and links
    // come out empty.
    const QJsonObject entry = m_document.object().value(branch).toObject().value(os).toObject();
    m_latest = QVersionNumber::fromString(entry.value(QStringLiteral("current")).toString());
    // m_latest has to be set before this line, which puts its normalised form into the link:
    // "1.4.2-beta" is inserted as 1.4.2.
    m_downloadUrl = QUrl(entry.value(QStringLiteral("url")).toString().replace(QStringLiteral("%%VERSION%%"),
                                                                               m_latest.toString()));
    m_changelogUrl = QUrl(entry.value(QStringLiteral("changelog")).toString().replace(QStringLiteral("%%BRANCH%%"),
                                                                                      branch));
    if (isNewer())
        m_summary = QStringLiteral("<font color=green>") + tr("There is a new version available.")
                    + QStringLiteral("</font>");
    else
        m_summary = tr("You are running the latest version.");
}
