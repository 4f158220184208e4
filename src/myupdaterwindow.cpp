/*
 * Runs the update check as a chain of asynchronous requests. The constructor already asks for the
 * version document, and the finished callback passes a reply on by the ending of its path: the
 * document fills the labels, a Markdown page goes to the viewer. A click on the change log link
 * enters the same chain again through openLink and get. In startup mode the window closes itself
 * when the request fails or nothing newer exists.
 */
#include "myupdaterwindow.h"
#include "ui_myupdaterwindow.h"

#include <QDebug>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTemporaryFile>
#include <QTimer>

#include "mymarkdownviewer.h"
#include "myupdatermodel.h"

namespace {
// Shared by all windows of the process. Both values are read when a request is built, so they must
// be set before a window is constructed to affect its first request.
QUrl g_serviceUrl(QStringLiteral("https://update.orvanta.example"));
QList<QSslCertificate> g_extraCa;
} // namespace

QUrl MyUpdaterWindow::serviceUrl()
{
    return g_serviceUrl;
}

void MyUpdaterWindow::setServiceUrl(const QUrl &url)
{
    g_serviceUrl = url;
}

void MyUpdaterWindow::setExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    g_extraCa = certificates;
}

QUrl MyUpdaterWindow::documentUrl()
{
    QUrl url = g_serviceUrl;
    // Replaces whatever path the service URL carries, while its scheme, host and port stay.
    url.setPath(QStringLiteral("/share/soft-brisalto/brisalto-version.json"));
    return url;
}

MyUpdaterWindow::MyUpdaterWindow(QWidget *parent, const QVersionNumber &running, const QString &branch,
                                 bool startupMode)
    : QDialog(parent)
    , ui(new Ui::MyUpdaterWindow)
    , m_running(running)
    , m_branch(branch)
    , m_startupMode(startupMode)
{
    ui->setupUi(this);
    const Qt::TextInteractionFlags flags = Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                           | Qt::LinksAccessibleByKeyboard;
    // With openExternalLinks off, a click emits linkActivated instead of opening the link
    // directly. The version labels reach their slots by the on_<object>_<signal> naming that
    // setupUi connects, so renaming a label or slot breaks the link without a compile error.
    for (QLabel *label : {ui->labelLatestVersion, ui->labelCurrentVersion, ui->labelDownload}) {
        label->setTextFormat(Qt::RichText);
        label->setTextInteractionFlags(flags);
        label->setOpenExternalLinks(false);
    }
    // The download link is opened by the desktop, but only when it is https.
    connect(ui->labelDownload, &QLabel::linkActivated, this, [](const QString &link) {
        const QUrl url(link);
        if (url.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(url);
    });
    setWindowTitle(tr("Search for update"));
    // The HTML is stored before exec, which blocks until the viewer is closed, so lastMarkdownHtml
    // is already filled while the page is open.
    showMarkdown = [this](const QString &path) {
        MyMarkdownViewer viewer(this, QString(), QString(), path);
        m_lastMarkdownHtml = viewer.html();
        viewer.exec();
    };
    m_network = new QNetworkAccessManager(this);
    // Connected once on the manager, so this one slot receives the replies of all requests sent by
    // get.
    connect(m_network, &QNetworkAccessManager::finished, this, &MyUpdaterWindow::cb_MyUpdateNetworkManager_finished);
    get(documentUrl());
}

MyUpdaterWindow::~MyUpdaterWindow()
{
    // The model is created without a parent, so no QObject deletes it; it is still null if no
    // document arrived.
    delete m_model;
    delete ui;
}

void MyUpdaterWindow::get(const QUrl &url)
{
    // A refused URL sends nothing, so the finished callback does not run for it.
    if (url.scheme() != QLatin1String("https")) {
        qWarning() << "Update check refuses" << url.toDisplayString(QUrl::RemoveUserInfo);
        return;
    }
    QNetworkRequest request(url);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // The extra certificates are added to the default ones, so servers signed by a system
    // authority still verify.
    if (!g_extraCa.isEmpty())
        ssl.setCaCertificates(ssl.caCertificates() + g_extraCa);
    request.setSslConfiguration(ssl);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    // A reply larger than any version document or change log is cut off.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // total is -1 while the size is unknown, so the bytes received are checked as well.
        // abort() ends the request with an error, which leads the finished callback into its error
        // branch.
        if (received > kMaxReplyBytes || total > kMaxReplyBytes)
            reply->abort();
    });
}

void MyUpdaterWindow::cb_MyUpdateNetworkManager_finished(QNetworkReply *reply)
{
    // Must come before close(), which discards unread data. The reply is still used below;
    // deleteLater frees it only once control is back in the event loop.
    const QByteArray body = reply->read(kMaxReplyBytes);
    reply->close();
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        if (m_startupMode) {
            // Queued, so the window closes after this slot has returned and not in the middle of
            // it.
            QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
            return;
        }
        ui->labelCurrentVersion->setText(m_running.toString());
        ui->labelNotification->setText(QStringLiteral("<font color=red>%1</font>").arg(reply->errorString().toHtmlEscaped()));
        return;
    }
    // This is the URL that was asked for, not the target of a redirect, and path() leaves out any
    // query. Replies with another ending are dropped.
    const QString path = reply->request().url().path();
    if (path.endsWith(QLatin1String(".json")))
        treatDocument(body);
    else if (path.endsWith(QLatin1String(".md")))
        treatMarkdown(body);
}

void MyUpdaterWindow::treatDocument(const QByteArray &body)
{
    delete m_model;
    m_model = new MyUpdaterModel(m_running);
    m_model->parseVersionDocument(body, m_branch, QStringLiteral("windows"));
    ui->labelCurrentVersion->setText(m_running.toString());
    QString latest = m_model->getLatestVersion().toString();
    const QUrl changelog = m_model->getChangelogUrl();
    // Both values go into one arg call because an encoded URL may contain text like %20, which a
    // second, chained arg could take for a place marker.
    if (!changelog.isEmpty())
        latest += QStringLiteral(" <a href=\"%1\">(%2)</a>")
                      .arg(changelog.toString(QUrl::FullyEncoded).toHtmlEscaped(), tr("View changelog"));
    const bool newer = m_model->isNewer();
    if (newer)
        latest = QStringLiteral("<font color=green>") + latest + QStringLiteral("</font>");
    ui->labelLatestVersion->setText(latest);
    // At startup an up-to-date program needs no window. Returning here leaves the download and
    // notification labels untouched.
    if (!newer && m_startupMode) {
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    ui->labelDownload->setText(tr("You can download the latest version %1Here%2")
                                   .arg(QStringLiteral("<a href=\"%1\">")
                                            .arg(m_model->getDownloadUrl().toString(QUrl::FullyEncoded).toHtmlEscaped()),
                                        QStringLiteral("</a>")));
    ui->labelNotification->setText(m_model->getSummary());
    // Emitted in either mode, but only for a newer version; the text is plain, without the markup
    // of the labels.
    if (newer)
        emit newSummarizedInfo(tr("A new version (%1) is available here (%2).")
                                   .arg(m_model->getLatestVersion().toString(), m_model->getDownloadUrl().toString()));
}

void MyUpdaterWindow::treatMarkdown(const QByteArray &body)
{
    // The file is removed when this function returns, so showMarkdown must have finished reading
    // it by then. close() writes the buffered bytes out and leaves the file on disk for the
    // viewer.
    QTemporaryFile file;
    if (!file.open())
        return;
    file.write(body);
    file.close();
    showMarkdown(file.fileName());
}

void MyUpdaterWindow::openLink(const QString &link)
{
    // Only pages of the service over https; no local files, no plain http.
    const QUrl url = QUrl::fromUserInput(link);
    // fromUserInput turns a bare host name into http and an absolute local path into a file URL;
    // both are turned away here.
    if (url.scheme() != QLatin1String("https")) {
        qWarning() << "Update check does not open" << url.toDisplayString(QUrl::RemoveUserInfo);
        return;
    }
    get(url);
}

void MyUpdaterWindow::on_buttonBox_accepted()
{
    accept();
}

void MyUpdaterWindow::on_labelLatestVersion_linkActivated(const QString &link)
{
    openLink(link);
}

void MyUpdaterWindow::on_labelCurrentVersion_linkActivated(const QString &link)
{
    openLink(link);
}

void MyUpdaterWindow::setCheckAtStart(bool on)
{
    ui->checkBox->setChecked(on);
}

bool MyUpdaterWindow::isCheckAtStart() const
{
    return ui->checkBox->isChecked();
}

void MyUpdaterWindow::setNotificationText(const QString &text)
{
    ui->labelNotification->setText(text);
}

// These return the label text with its markup, so the latest version may come with font and link
// tags around it.
QString MyUpdaterWindow::currentVersionText() const { return ui->labelCurrentVersion->text(); }
QString MyUpdaterWindow::latestVersionText() const { return ui->labelLatestVersion->text(); }
QString MyUpdaterWindow::notificationText() const { return ui->labelNotification->text(); }
QString MyUpdaterWindow::downloadText() const { return ui->labelDownload->text(); }
