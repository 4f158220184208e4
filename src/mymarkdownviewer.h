#ifndef MYMARKDOWNVIEWER_H
#define MYMARKDOWNVIEWER_H

#include <QByteArray>
#include <QDialog>

namespace Ui {
class MyMarkdownViewer;
}

// Shows a Markdown document (release notes, change logs) as read-only
// formatted text. Raw HTML in the document is shown as text, so a document
// cannot bring its own markup, scripts or images; links can be selected but
// lead nowhere. A document that cannot be shown closes the viewer as soon
// as it runs, with the reason in the program log.
class MyMarkdownViewer : public QDialog {
    Q_OBJECT
public:
    // Documents above this size are shown up to it.
    static constexpr qint64 kMaxDocumentBytes = 4 * 1024 * 1024;

    MyMarkdownViewer(QWidget *parent, const QString &title, const QString &info, const QString &path);
    MyMarkdownViewer(QWidget *parent, const QString &title, const QString &info, const QByteArray &content);
    ~MyMarkdownViewer() override;

    bool renderMarkDown();

    static QString toHtml(const QByteArray &markdown, bool *ok = nullptr);
    QString html() const;

private:
    void setUp(const QString &title, const QString &info);

    Ui::MyMarkdownViewer *ui;
    QString m_path;
    QByteArray m_mdContent;
};

#endif // MYMARKDOWNVIEWER_H
