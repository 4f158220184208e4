#ifndef MYMARKDOWNHTML_H
#define MYMARKDOWNHTML_H

#include <QByteArray>
#include <QString>

// A Markdown document (release notes, change logs, help) as the HTML the
// viewer shows: tables and bare web addresses as the release notes use
// them; raw HTML is text, and an image is its description, so a document
// brings neither markup nor pictures of its own (a picture would be read
// from wherever the document points, a local file included).
namespace MyMarkdownHtml {

QString toHtml(const QByteArray &markdown, bool *ok = nullptr);

} // namespace MyMarkdownHtml

#endif // MYMARKDOWNHTML_H
