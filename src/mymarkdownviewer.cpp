#include "mymarkdownviewer.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <md4c-html.h>

namespace {
void appendOutput(const MD_CHAR *text, MD_SIZE size, void *userdata)
{
    static_cast<QByteArray *>(userdata)->append(text, int(size));
}
} // namespace

QString MyMarkdownViewer::toHtml(const QByteArray &markdown)
{
    QByteArray html;
    md_html(markdown.constData(), MD_SIZE(markdown.size()), appendOutput, &html,
            MD_DIALECT_GITHUB | MD_FLAG_NOHTML, 0);
    return QString::fromUtf8(html);
}

MyMarkdownViewer::MyMarkdownViewer(QWidget *parent, const QString &title, const QString &info, const QString &path)
    : QDialog(parent)
    , m_browser(new QTextBrowser(this))
{
    setWindowTitle(title);
    resize(640, 480);
    auto *layout = new QVBoxLayout(this);
    if (!info.isEmpty())
        layout->addWidget(new QLabel(info, this));
    // Links are shown, never followed from inside the viewer.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    layout->addWidget(m_browser);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_browser->setHtml(toHtml(file.read(4 * 1024 * 1024)));
}

QString MyMarkdownViewer::html() const
{
    return m_browser->toHtml();
}
