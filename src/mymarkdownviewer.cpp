/*
 * Shows a Markdown document taken from a file or from memory. Both constructors end in setUp,
 * which builds the widgets before renderMarkDown converts the bytes to HTML and fills the text
 * box. A non-empty m_path makes renderMarkDown read the file, which replaces m_mdContent.
 */
#include "mymarkdownviewer.h"

#include <QDebug>
#include <QFile>
#include <QTextDocument>

#include "mymarkdownhtml.h"
#include "ui_mymarkdownviewer.h"

QString MyMarkdownViewer::toHtml(const QByteArray &markdown, bool *ok)
{
    return MyMarkdownHtml::toHtml(markdown, ok);
}

MyMarkdownViewer::MyMarkdownViewer(QWidget *parent, const QString &title, const QString &info, const QString &path)
    : QDialog(parent), ui(new Ui::MyMarkdownViewer), m_path(path)
{
    setUp(title, info);
}

MyMarkdownViewer::MyMarkdownViewer(QWidget *parent, const QString &title, const QString &info,
                                   const QByteArray &content)
    : QDialog(parent), ui(new Ui::MyMarkdownViewer), m_mdContent(content)
{
    setUp(title, info);
}

MyMarkdownViewer::~MyMarkdownViewer()
{
    delete ui;
}

void MyMarkdownViewer::setUp(const QString &title, const QString &info)
{
    ui->setupUi(this);
    setWindowTitle(title);
    ui->lbInformation->setText(info);
    // This runs inside the constructor: a direct reject() would come before exec() and could not
    // keep the dialog from opening, hence the queued call.
    if (!renderMarkDown()) {
        qWarning() << "Unable to render MarkDown";
        // The viewer closes itself once it runs, so nobody sees it empty.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

bool MyMarkdownViewer::renderMarkDown()
{
    if (!m_path.isEmpty()) {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "Unable to open" << file.fileName();
            return false;
        }
        m_mdContent = file.read(kMaxDocumentBytes);
    }
    if (m_mdContent.isEmpty()) {
        qWarning() << "m_mdContent is empty !";
        return false;
    }
    bool rendered = false;
    // A file was already cut to the limit when read; this applies it to content handed over in
    // memory.
    const QString html = toHtml(m_mdContent.left(int(kMaxDocumentBytes)), &rendered);
    if (!rendered)
        return false;
    // The text box is the parent, so setDocument() in a later call deletes this document when it
    // replaces it.
    auto *document = new QTextDocument(ui->textEdit);
    document->setUndoRedoEnabled(false);
    document->setHtml(html);
    ui->textEdit->setDocument(document);
    ui->textEdit->adjustSize();
    ui->textEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                          | Qt::LinksAccessibleByKeyboard);
    return true;
}

QString MyMarkdownViewer::html() const
{
    // Qt's own serialisation of the shown document, not the string that toHtml produced.
    return ui->textEdit->toHtml();
}
