// Markdown documents as the viewer renders them (release notes, change logs,
// help): whatever the document holds, the HTML has only the elements the
// Markdown itself makes, so raw HTML stays text and no picture is read.
#include "fuzzsupport.h"

#include <QRegularExpression>
#include <QSet>

#include "mymarkdownhtml.h"

using namespace FuzzSupport;

namespace {

const QSet<QString> kMarkdownElements{
    "p",  "h1", "h2",    "h3",    "h4", "h5", "h6",   "table", "thead", "tbody", "tr",   "th", "td", "a",  "code",
    "pre", "em", "strong", "del", "ul", "ol", "li", "blockquote", "hr", "br", "input", "u"};

void test(const uint8_t *data, size_t size)
{
    bool ok = false;
    const QString html = MyMarkdownHtml::toHtml(bytesOf(data, size), &ok);
    static const QRegularExpression tag(QStringLiteral("<(/?)([^\\s>/]*)"));
    for (QRegularExpressionMatchIterator it = tag.globalMatch(html); it.hasNext();) {
        const QString name = it.next().captured(2);
        if (!kMarkdownElements.contains(name))
            fail("the document brings an element of its own", name.toUtf8(), html.toUtf8().left(512));
    }
}

QList<QByteArray> seeds()
{
    return {
        "# Notes\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\nSee https://example.org/notes\n",
        "<b>bold</b> <script>x()</script>\n\n<div>\n<img src=x onerror=y>\n</div>\n",
        "- [x] done\n- [ ] open\n\n> quoted `code`\n\n```sh\necho <b>\n```\n",
        "![logo](file:///etc/logo.png \"t\") [link](javascript:alert(1)) ~~gone~~ *em* **strong**\n",
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
