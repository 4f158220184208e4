#include "myhostvalidator.h"

#include <QHostAddress>
#include <QRegularExpression>

#include "myipv4validator.h"

namespace {

bool isDigitsAndDots(const QString &text)
{
    for (const QChar c : text)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('.'))
            return false;
    return true;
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
        // an IPv6 address, in any of its written forms
        const QHostAddress address(text);
        return address.protocol() == QAbstractSocket::IPv6Protocol ? address.toString() : QString();
    }
    QUrl url;
    url.setHost(text, QUrl::DecodedMode);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    // a host the URL rewrites ("0x7f.1" as 127.0.0.1, a name it keeps only
    // in its ASCII form) would come back as another text than the box
    // showed; letter case is the same host
    const QString decoded = url.host(QUrl::FullyDecoded);
    if (QString::compare(decoded, text, Qt::CaseInsensitive) != 0)
        return QString();
    return decoded;
}

QString MyHostValidator::problem(const QString &text)
{
    if (text.isEmpty())
        return tr("Type a host: an IP address as 192.168.1.10 or a name as master.example.net.");
    if (isDigitsAndDots(text))
        return MyIpv4Validator::problem(text);
    if (isHost(text))
        return QString();
    return tr("\"%1\" is no host: type an IP address as 192.168.1.10 or a name as master.example.net, without "
              "scheme, port, path or spaces.")
        .arg(text);
}

QString MyHostValidator::typedHostOfUrl(const QString &text)
{
    const int start = text.indexOf(QLatin1String("://"));
    QString authority = text.mid(start < 0 ? 0 : start + 3);
    const int end = authority.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
    if (end >= 0)
        authority.truncate(end);
    authority = authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    if (authority.startsWith(QLatin1Char('['))) {
        const int close = authority.indexOf(QLatin1Char(']'));
        return close < 0 ? authority : authority.mid(1, close - 1);
    }
    const int port = authority.lastIndexOf(QLatin1Char(':'));
    return port < 0 ? authority : authority.left(port);
}

QUrl MyHostValidator::parseUrl(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return QUrl();
    // a text without "://" is no URL with a host (a path, "about:blank"):
    // as the URL reads it
    if (text.contains(QLatin1String("://")) && !isHost(typedHostOfUrl(text)))
        return QUrl();
    return url;
}
