#include "mymarkdownhtml.h"

#include <QRegularExpression>

#include <md4c-html.h>

namespace MyMarkdownHtml {

namespace {
void appendOutput(const MD_CHAR *text, MD_SIZE size, void *userdata)
{
    static_cast<QByteArray *>(userdata)->append(text, int(size));
}
} // namespace

QString toHtml(const QByteArray &markdown, bool *ok)
{
    QByteArray html;
    // Tables and bare addresses only: "~~" and "[ ]" in the release notes
    // stand as written.
    const int failed = md_html(markdown.constData(), MD_SIZE(markdown.size()), appendOutput, &html,
                               MD_FLAG_TABLES | MD_FLAG_PERMISSIVEAUTOLINKS | MD_FLAG_NOHTML, 0);
    if (ok)
        *ok = failed == 0;
    // The renderer writes every image as <img src="..." alt="..."[ title="..."]>
    // with its attributes escaped: the description stays, as text.
    static const QRegularExpression image(QStringLiteral("<img src=\"[^\"]*\" alt=\"([^\"]*)\"(?: title=\"[^\"]*\")?>"));
    return QString::fromUtf8(html).replace(image, QStringLiteral("\\1"));
}

} // namespace MyMarkdownHtml
