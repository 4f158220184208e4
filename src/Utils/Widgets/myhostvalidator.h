#ifndef MYHOSTVALIDATOR_H
#define MYHOSTVALIDATOR_H

#include <QUrl>
#include <QValidator>

// A host as the installer types it, alone (a port's host box) or inside a
// URL: a host name or an address. A host of digits and dots only is an IPv4
// address and is read by MyIpv4Validator, so "192.168.1.010" is refused
// rather than read as 192.168.1.8, and "192.168.1.09" is no host name. Any
// other host is taken only when the URL keeps it as it was typed: no port,
// scheme, path or blank in it, and no numeric form the URL would rewrite.
// An IPv6 address may name its interface after "%" ("fe80::1%eth0"): a name
// or a number of letters, digits, "-", "_" and "."; inside a URL that "%"
// is written "%25" ("http://[fe80::1%25eth0]/"), as the URL shows it.
// Every box that takes a host or a URL reads it here.
class MyHostValidator : public QValidator
{
    Q_OBJECT
public:
    explicit MyHostValidator(QObject *parent = nullptr);

    // Acceptable: a host as above. Intermediate otherwise: the box keeps the
    // text and marks it.
    State validate(QString &input, int &pos) const override;

    // The host the URL keeps for `text`, or an empty text when it is none.
    static QString parse(const QString &text);
    static bool isHost(const QString &text) { return !parse(text).isEmpty(); }
    // Why `text` is no host, in the installer's words; empty when it is one.
    // The text as a reason shows it: a control or format character, a line
    // or paragraph break, would be lost in a tool tip or a message, or break
    // it; each is shown by its code ("U+0001").
    static QString shownInReason(const QString &text);
    static QString problem(const QString &text);

    // The host of a typed URL as the installer wrote it: in the authority,
    // which follows "//" after the scheme ("http://host") or at the start
    // ("//host"), between its user and its port; empty when the text names
    // no authority (a path, "about:blank") or an empty one. Every URL with a
    // host is split here, whatever its form.
    static QString typedHostOfUrl(const QString &text);
    // The host of a host box for a host typed in a URL: an IPv6 zone
    // written "%25" + zone there is "%" + zone here ("fe80::1%25eth0" is
    // "fe80::1%eth0"); a zone typed after "%" alone, and every other host,
    // stays as it is.
    static QString fromUrlHost(const QString &typedHost);
    // The URL `text` reads as (tolerant), or an invalid URL when it does not
    // read, or when it names an authority whose typed host the host rule
    // above refuses or the URL keeps as another host.
    static QUrl parseUrl(const QString &text);
};

#endif // MYHOSTVALIDATOR_H
