#ifndef MYMARKDOWNVIEWER_H
#define MYMARKDOWNVIEWER_H

#include <QDialog>

class QTextBrowser;

// Shows a Markdown file. The text is rendered to HTML with raw HTML left
// out, so a document cannot bring its own markup, scripts or images.
class MyMarkdownViewer : public QDialog {
    Q_OBJECT
public:
    MyMarkdownViewer(QWidget *parent, const QString &title, const QString &info, const QString &path);

    static QString toHtml(const QByteArray &markdown);
    QString html() const;

private:
    QTextBrowser *m_browser;
};

#endif // MYMARKDOWNVIEWER_H
