// URLs as the installer types them, in every form (with a scheme and "//",
// with "//" alone, with a user, as a path or a host alone), against the host
// rule of the address boxes: a URL is taken with a host only when the host
// as typed passes that rule and the URL keeps that host, and the rule is the
// same whatever form the URL is typed in. The input is the typed text.
#include "fuzzsupport.h"

#include <QString>
#include <QUrl>

#include "myhostvalidator.h"

using namespace FuzzSupport;

namespace {

QByteArray shown(const QString &text)
{
    return text.toUtf8().left(120);
}

// A URL taken is the one it reads as, with the host the rule gives.
bool taken(const QString &typed)
{
    const QUrl url = MyHostValidator::parseUrl(typed);
    if (!url.isValid())
        return false;
    if (url != QUrl(typed, QUrl::TolerantMode))
        fail("a URL is taken as another than it reads", shown(typed));
    const QString typedHost = MyHostValidator::typedHostOfUrl(typed);
    if (url.host().isEmpty()) {
        if (!typedHost.isEmpty())
            fail("a URL is taken without the host typed in it", shown(typed));
        return true;
    }
    const QString host = MyHostValidator::parse(typedHost);
    if (host.isEmpty())
        fail("a URL is taken with a host the host rule refuses", shown(typed));
    if (QString::compare(host, url.host(QUrl::FullyDecoded), Qt::CaseInsensitive) != 0)
        fail("a URL is taken with another host than the one typed", shown(typed));
    return true;
}

void test(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(bytesOf(data, size));
    taken(text);
    // with a scheme or without: one split, one host rule
    const QString bare = QStringLiteral("//") + text;
    const QString schemed = QStringLiteral("http://") + text;
    if (MyHostValidator::typedHostOfUrl(bare) != MyHostValidator::typedHostOfUrl(schemed))
        fail("the host typed is split otherwise without a scheme", shown(text));
    const bool bareTaken = taken(bare);
    const bool schemedTaken = taken(schemed);
    taken(QStringLiteral("wss://me:pw@") + text);
    if (QUrl(bare, QUrl::TolerantMode).isValid() && QUrl(schemed, QUrl::TolerantMode).isValid()
        && bareTaken != schemedTaken)
        fail("a URL is taken with a scheme and refused without one, or the other way", shown(text));
    // a host the host box takes is the host of a URL typed around it
    const QString host = MyHostValidator::parse(text);
    // an IPv6 zone is written "%25" inside a URL
    if (!host.isEmpty() && !text.contains(QLatin1Char('%'))) {
        const QString authority = text.contains(QLatin1Char(':')) ? QLatin1Char('[') + text + QLatin1Char(']') : text;
        for (const QString &typed : {QStringLiteral("//") + authority + QStringLiteral("/live"),
                                     QStringLiteral("http://") + authority + QStringLiteral(":8000/live")}) {
            const QUrl url = MyHostValidator::parseUrl(typed);
            if (!url.isValid() || QString::compare(url.host(), host, Qt::CaseInsensitive) != 0)
                fail("a host the host box takes is refused in a URL", shown(typed));
        }
    }
}

QList<QByteArray> seeds()
{
    return {
        "http://radio.example:8000/live?x=1",
        "rtsp://me:pw@192.168.1.30:554/s",
        "//192.168.1.010/",
        "//192.168.1.256",
        "//0",
        "192.168.1.5",
        "192.168.1.09",
        "master.example.net",
        "fe80::1",
        "http://[fe80::1]:80/",
        "radio.example/live",
        "about:blank",
        "http:192.168.1.010",
        "x://",
        "http://%31%39%32.168.1.1/",
        "//me@192.168.1.010:8000/",
        "müller.de",
        "0x7f.1",
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
