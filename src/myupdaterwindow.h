#ifndef MYUPDATERWINDOW_H
#define MYUPDATERWINDOW_H

#include <QDialog>
#include <functional>
#include <QList>
#include <QSslCertificate>
#include <QUrl>
#include <QVersionNumber>

class MyUpdaterModel;
class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class MyUpdaterWindow;
}

// Asks the update service for its version document and shows the verdict.
// Only https is spoken, with the certificate checked; every request has a
// time-out and a bounded reply, and only https links of the document are
// followed.
class MyUpdaterWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 15000;
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;

    MyUpdaterWindow(QWidget *parent, const QVersionNumber &running, const QString &branch, bool startupMode);
    ~MyUpdaterWindow() override;

    void setCheckAtStart(bool on);
    bool isCheckAtStart() const;
    void setNotificationText(const QString &text);

    // The service in front of the document's path; a setting with the
    // maker's service as default.
    static QUrl serviceUrl();
    static void setServiceUrl(const QUrl &url);
    // Certificates trusted besides the system's (a test's own authority).
    static void setExtraCaCertificates(const QList<QSslCertificate> &certificates);
    static QUrl documentUrl();

    QString currentVersionText() const;
    QString latestVersionText() const;
    QString notificationText() const;
    QString downloadText() const;
    // The Markdown page last shown, rendered (empty when none).
    QString lastMarkdownHtml() const { return m_lastMarkdownHtml; }
    // Shows a page in the Markdown viewer; replaced by tests so nothing modal runs.
    std::function<void(const QString &path)> showMarkdown;

signals:
    void newSummarizedInfo(QString text);

public slots:
    void on_buttonBox_accepted();
    void on_labelLatestVersion_linkActivated(const QString &link);
    void on_labelCurrentVersion_linkActivated(const QString &link);
    void cb_MyUpdateNetworkManager_finished(QNetworkReply *reply);

private:
    void get(const QUrl &url);
    void openLink(const QString &link);
    void treatDocument(const QByteArray &body);
    void treatMarkdown(const QByteArray &body);

    Ui::MyUpdaterWindow *ui;
    QVersionNumber m_running;
    QString m_branch;
    bool m_startupMode;
    MyUpdaterModel *m_model = nullptr;
    QNetworkAccessManager *m_network;
    QString m_lastMarkdownHtml;
};

#endif // MYUPDATERWINDOW_H
