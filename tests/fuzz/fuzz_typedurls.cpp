// URLs as the installer types them, in every form (with a scheme and "//",
// with "//" alone, with a user, as a path or a host alone), against the host
// rule of the address boxes: a URL is taken with a host only when the host
// as typed passes that rule and the URL keeps that host, and the rule is the
// same whatever form the URL is typed in. What the program shows of a URL
// or a host it took is taken back as the same URL or host. The input is the
// typed text.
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
    const QString host = MyHostValidator::parse(MyHostValidator::fromUrlHost(typedHost));
    if (host.isEmpty())
        fail("a URL is taken with a host the host rule refuses", shown(typed));
    if (QString::compare(host, url.host(QUrl::FullyDecoded), Qt::CaseInsensitive) != 0)
        fail("a URL is taken with another host than the one typed", shown(typed));
    // the URL as an editor shows it again
    const QString again = url.toString();
    const QUrl retaken = MyHostValidator::parseUrl(again);
    if (!retaken.isValid())
        fail("a URL taken is refused as it is shown", shown(typed));
    if (retaken != url || retaken.toString() != again)
        fail("a URL taken is taken as another as it is shown", shown(typed));
    return true;
}

// A host the host box takes, put in a URL as the port editor does and shown
// again from it, is the same host and the same URL.
void hostShownAgain(const QString &host)
{
    QUrl url(QStringLiteral("wss://0.0.0.0:17483"));
    url.setHost(host, QUrl::DecodedMode);
    const QString inBox = url.host(QUrl::FullyDecoded);
    if (!url.isValid() || QString::compare(inBox, host, Qt::CaseInsensitive) != 0)
        fail("a host the host box takes is kept as another by its URL", shown(host));
    if (MyHostValidator::parse(inBox) != host)
        fail("a host the host box shows is not taken back as itself", shown(host));
    const QUrl again = MyHostValidator::parseUrl(url.toString());
    if (again != url)
        fail("the URL of a host the host box takes is not taken back as shown", shown(url.toString()));
}

// The reason a host box shows for the text, as a tool tip and in a
// message, holds no character a tool tip or a message would not show.
void reasonShown(const QString &text)
{
    const QString reason = MyHostValidator::problem(text);
    if (MyHostValidator::shownInReason(reason) != reason)
        fail("a host's reason echoes a character it cannot show", shown(text));
}

void test(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(bytesOf(data, size));
    taken(text);
    reasonShown(text);
    reasonShown(MyHostValidator::fromUrlHost(MyHostValidator::typedHostOfUrl(QStringLiteral("//") + text)));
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
    if (!host.isEmpty())
        hostShownAgain(host);
    // an IPv6 zone is written "%25" inside a URL
    if (!host.isEmpty()) {
        QString inUrl = text;
        const int zone = inUrl.indexOf(QLatin1Char('%'));
        if (zone >= 0)
            inUrl.insert(zone + 1, QStringLiteral("25"));
        const QString authority = text.contains(QLatin1Char(':')) ? QLatin1Char('[') + inUrl + QLatin1Char(']') : inUrl;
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
        "fe80::1%eth0",
        "::%?#0",
        "http://[fe80::1%eth0]/radio.mp3",
        "http://[fe80::1%25eth0]/radio.mp3",
        "//[fe80::1%2525]:8000/",
        "fe80::1%\x01",
        "master\x7f.example.net",
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
