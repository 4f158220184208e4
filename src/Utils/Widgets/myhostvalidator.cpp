#include "myhostvalidator.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <algorithm>

#include "myipv4validator.h"

namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool isDigitsAndDots(const QString &text)
{
    for (const QChar c : text)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('.'))
            return false;
    return true;
}

// An IPv6 zone names the interface the address is reached through: its
// name ("eth0", "wlan-1", "br0.100") or its number. Nothing else goes in
// it: a URL would end its host at "]", "/", "?" or "#", read a user before
// "@", a port after ":", and keep only escaped the rest.
bool isZoneCharacter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_')
        || c == QLatin1Char('.');
}

bool holdsOnlyZoneCharacters(const QString &zone)
{
    return std::all_of(zone.begin(), zone.end(), isZoneCharacter);
}

bool isIpv6Address(const QString &text)
{
    for (const QChar c : text)
        if (!isHexDigit(c) && c != QLatin1Char(':') && c != QLatin1Char('.'))
            return false;
    return true;
}

// The authority of a typed URL, as the URL splits it: a scheme (a letter,
// then letters, digits, "+", "-" or "."), ":", then "//"; or "//" at the
// start. It ends at the path, query or fragment. False when the text names
// none.
bool typedAuthority(const QString &text, QString *authority)
{
    int at = 0;
    const int colon = text.indexOf(QLatin1Char(':'));
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*$"));
    if (colon > 0 && scheme.match(text.left(colon)).hasMatch())
        at = colon + 1;
    if (text.midRef(at, 2) != QLatin1String("//"))
        return false;
    *authority = text.mid(at + 2);
    const int end = authority->indexOf(QRegularExpression(QStringLiteral("[/?#]")));
    if (end >= 0)
        authority->truncate(end);
    return true;
}

// The host of an authority: after its user information, before its port;
// an IPv6 address without its brackets.
QString hostOfAuthority(QString authority)
{
    authority = authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    if (authority.startsWith(QLatin1Char('['))) {
        const int close = authority.indexOf(QLatin1Char(']'));
        return close < 0 ? authority : authority.mid(1, close - 1);
    }
    const int port = authority.lastIndexOf(QLatin1Char(':'));
    return port < 0 ? authority : authority.left(port);
}

} // namespace

MyHostValidator::MyHostValidator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State MyHostValidator::validate(QString &input, int &) const
{
    return isHost(input.trimmed()) ? Acceptable : Intermediate;
}

QString MyHostValidator::parse(const QString &text)
{
    if (text.isEmpty())
        return QString();
    if (isDigitsAndDots(text)) {
        const QHostAddress address = MyIpv4Validator::parse(text);
        return address.isNull() ? QString() : address.toString();
    }
    if (text.contains(QLatin1Char(':'))) {
        // an IPv6 address, in any of its written forms: hexadecimal digits,
        // colons and the dots of an IPv4 tail, then "%" and its zone; the
        // address reader passes over blanks, which no host holds
        const int zone = text.indexOf(QLatin1Char('%'));
        if (!isIpv6Address(text.left(zone < 0 ? text.size() : zone)))
            return QString();
        if (zone >= 0 && (zone + 1 == text.size() || !holdsOnlyZoneCharacters(text.mid(zone + 1))))
            return QString();
        const QHostAddress address(text);
        return address.protocol() == QAbstractSocket::IPv6Protocol ? address.toString() : QString();
    }
    // a name is labels between dots, none of them empty
    if (text.startsWith(QLatin1Char('.')) || text.contains(QLatin1String("..")))
        return QString();
    QUrl url;
    url.setHost(text, QUrl::DecodedMode);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    // "v1.'" and the like are no name: the URL takes them as an address of a
    // future kind, which it writes only in brackets, and a URL typed with
    // them bare is refused
    if (url.toString().startsWith(QLatin1String("//[")))
        return QString();
    // a host the URL rewrites ("0x7f.1" as 127.0.0.1, a name it keeps only
    // in its ASCII form) would come back as another text than the box
    // showed; letter case is the same host
    const QString decoded = url.host(QUrl::FullyDecoded);
    if (QString::compare(decoded, text, Qt::CaseInsensitive) != 0)
        return QString();
    return decoded;
}

QString MyHostValidator::shownInReason(const QString &text)
{
    QString shown;
    const QVector<uint> points = text.toUcs4();
    for (const uint point : points) {
        switch (QChar::category(point)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            shown += QStringLiteral("U+%1").arg(point, 4, 16, QLatin1Char('0')).toUpper();
            break;
        default:
            shown += QString::fromUcs4(&point, 1);
        }
    }
    return shown;
}

QString MyHostValidator::problem(const QString &text)
{
    if (text.isEmpty())
        return tr("Type a host: an IP address as 192.168.1.10 or a name as master.example.net.");
    if (isDigitsAndDots(text))
        return MyIpv4Validator::problem(text);
    if (isHost(text))
        return QString();
    const int zone = text.indexOf(QLatin1Char('%'));
    if (zone > 0 && text.contains(QLatin1Char(':')) && isIpv6Address(text.left(zone))) {
        const QString name = text.mid(zone + 1);
        if (name.isEmpty())
            return tr("\"%1\" ends with \"%\": after it comes the zone of the address, the name or the number of "
                      "the interface, as fe80::1%eth0.")
                .arg(shownInReason(text));
        if (!holdsOnlyZoneCharacters(name))
            return tr("The zone \"%1\" of \"%2\" is no interface: the name or the number of an interface holds "
                      "only letters, digits, \"-\", \"_\" and \".\", as fe80::1%eth0.")
                .arg(shownInReason(name), shownInReason(text));
    }
    return tr("\"%1\" is no host: type an IP address as 192.168.1.10 or a name as master.example.net, without "
              "scheme, port, path or spaces.")
        .arg(shownInReason(text));
}

QString MyHostValidator::typedHostOfUrl(const QString &text)
{
    QString authority;
    return typedAuthority(text, &authority) ? hostOfAuthority(authority) : QString();
}

QString MyHostValidator::fromUrlHost(const QString &typedHost)
{
    const int zone = typedHost.indexOf(QLatin1Char('%'));
    if (zone < 0 || !typedHost.contains(QLatin1Char(':')) || typedHost.midRef(zone + 1, 2) != QLatin1String("25"))
        return typedHost;
    return typedHost.left(zone + 1) + typedHost.mid(zone + 3);
}

QUrl MyHostValidator::parseUrl(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return QUrl();
    QString authority;
    if (!typedAuthority(text, &authority)) {
        // no host typed: a path or "about:blank", as the URL reads it; a
        // URL that found a host where no authority was typed is no such text
        return url.host().isEmpty() ? url : QUrl();
    }
    // the host the URL keeps is the typed one as the host rule reads it
    const QString host = parse(fromUrlHost(hostOfAuthority(authority)));
    if (host.isEmpty() || QString::compare(url.host(QUrl::FullyDecoded), host, Qt::CaseInsensitive) != 0)
        return QUrl();
    return url;
}
