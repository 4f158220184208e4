/*
 * Holds a device's LAN and WAN URL with its type, serial, alias, version and bookmark, and
 * converts them to and from URLs, streams and text. setUrl moves the "type", "alias" and "serial"
 * query items into members that both URLs share, and getUrl writes them back from there. The
 * stream operators use this pair, then restore the members directly. The table kTypes supplies
 * module names, the texts that select a type and default schemes.
 */
#include "myovcomdevice.h"

#include "containers/mycontainerstream.h"
#include "ovstream.h"

#include <QMetaEnum>
#include <QUrlQuery>

namespace {

struct TypeRow {
    MyOvComDevice::ftModType type;
    const char *name;
    const char *parsedFrom; // null: no "type" text parses to it
    const char *scheme;
};

// One row per module type: printed name, the "type" item that selects it and
// the scheme a new port of that type gets.
const TypeRow kTypes[] = {
    {MyOvComDevice::MODOHUV01, "OHUV01", "OHUV01", "serial"},
    {MyOvComDevice::MODQOL03, "OQOL03", "OQOL03", "udp"},
    {MyOvComDevice::MODUSBBUS, "OKYW01", "OHOJ", "serial"},
    {MyOvComDevice::MODOJYW01, "OJYW01", "OJYW01", "wss"},
    {MyOvComDevice::MODOHUV02, "OHUV02", "OHUV02", "wss"},
    {MyOvComDevice::MODOHUV03, "OHUV03", "OHUV03", "wss"},
    {MyOvComDevice::MODOHUV04, "OHUV04", "OHUV04", "wss"},
    {MyOvComDevice::MODOKVO05, "OKVO05", "OKVO05", "wss"},
    {MyOvComDevice::MODOJYW02, "OJYW02", nullptr, "wss"},
    {MyOvComDevice::MODKITOVUNO, "KITOVUNO", nullptr, "wss"},
    {MyOvComDevice::MODOZOBU01, "OZOBU01", nullptr, "wss"},
    {MyOvComDevice::MODKITOVUNOLJ, "KITOVUNOLJ", nullptr, "wss"},
    {MyOvComDevice::MODCUSTOM, "Module", nullptr, "wss"},
};

// Returns null for a value without a row, which a streamed type byte can produce; callers must
// supply a fallback.
const TypeRow *rowOf(MyOvComDevice::ftModType type)
{
    for (const auto &row : kTypes)
        if (row.type == type)
            return &row;
    return nullptr;
}

// Both 0 and 0xFFFFFFFF stand for "no serial" and are left out of URLs and descriptions.
bool hasSerial(quint32 serial)
{
    return serial != 0 && serial != 0xFFFFFFFFu;
}

QUrl withQuery(const QUrl &url, const QUrlQuery &query)
{
    // A null string removes the query together with its "?", so a URL whose items were all taken
    // out ends up without a trailing "?".
    QUrl out = url;
    if (query.isEmpty())
        out.setQuery(QString());
    else
        out.setQuery(query);
    return out;
}

} // namespace

void MyOvComDevice::registerMetaTypes()
{
    // The static initialiser runs once, however many devices are constructed. As the constructor
    // calls this function, the types are registered before a device can be sent through a queued
    // signal or compared inside a QVariant.
    static const bool done = [] {
        qRegisterMetaType<MyOvComDevice>("MyOvComDevice");
        qRegisterMetaType<MyOvComDevice *>("MyOvComDevice*");
        qRegisterMetaType<const MyOvComDevice *>("const MyOvComDevice*");
        qRegisterMetaType<QSharedPointer<MyOvComDevice>>("QSharedPointer<MyOvComDevice>");
        qRegisterMetaType<QList<QSharedPointer<MyOvComDevice>>>("QList<QSharedPointer<MyOvComDevice>>");
        qRegisterMetaType<QList<MyOvComDevice>>("QList<MyOvComDevice>");
        QMetaType::registerEqualsComparator<MyOvComDevice>();
        return true;
    }();
    Q_UNUSED(done)
}

MyOvComDevice::MyOvComDevice()
{
    registerMetaTypes();
}

// The alias is not compared: two devices that differ only in alias are equal. The bookmark,
// current target and version do count, which also decides what a port search reports as new or
// gone.
bool MyOvComDevice::operator==(const MyOvComDevice &o) const
{
    return m_lanUrl == o.m_lanUrl && m_wanUrl == o.m_wanUrl && m_currentTarget == o.m_currentTarget
           && m_modType == o.m_modType && m_bookmarked == o.m_bookmarked && m_serial == o.m_serial
           && QVersionNumber::compare(m_version, o.m_version) == 0;
}

void MyOvComDevice::setUrl(const QUrl &url, const TargetUrl &target, bool keepQuery)
{
    if (!url.isValid()) {
        qDebug() << "Invalid URL" << safeUrlText(url);
        return;
    }
    QUrl &stored = target == TargetWan ? m_wanUrl : m_lanUrl;
    // Only the address is replaced here: the stored query stays, a query in the new URL is
    // dropped, and type, alias and serial keep their values.
    if (keepQuery) {
        const QString previous = stored.query(QUrl::FullyEncoded);
        QUrl next = url;
        next.setQuery(previous.isEmpty() ? QString() : previous);
        stored = next;
        return;
    }
    QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("type"))) {
        const QString text = query.queryItemValue(QStringLiteral("type"), QUrl::FullyDecoded).toUpper();
        // Text that matches no row leaves this value in place; without a "type" item the former
        // type is kept.
        m_modType = MODCUSTOM;
        for (const auto &row : kTypes)
            if (row.parsedFrom && text == QLatin1String(row.parsedFrom))
                m_modType = row.type;
        query.removeAllQueryItems(QStringLiteral("type"));
    }
    if (query.hasQueryItem(QStringLiteral("alias"))) {
        m_alias = query.queryItemValue(QStringLiteral("alias"), QUrl::FullyDecoded);
        query.removeAllQueryItems(QStringLiteral("alias"));
    }
    // Unlike type and alias, the serial is reset when its item is missing or is not a number.
    m_serial = 0;
    if (query.hasQueryItem(QStringLiteral("serial"))) {
        bool ok = false;
        // Base 0 goes by the prefix, so the hexadecimal form that getUrl writes and plain decimal
        // are both read.
        const quint32 serial = query.queryItemValue(QStringLiteral("serial")).toUInt(&ok, 0);
        m_serial = ok ? serial : 0;
        query.removeAllQueryItems(QStringLiteral("serial"));
    }
    stored = withQuery(url, query);
}

void MyOvComDevice::setUrl(const QUrl &url, bool keepQuery)
{
    setUrl(url, m_currentTarget, keepQuery);
}

QUrl MyOvComDevice::getUrl(const TargetUrl &target, bool withQueryItems) const
{
    // The current target may hold a value outside the enum; that gives an empty URL instead of the
    // LAN one.
    if (target != TargetLan && target != TargetWan)
        return QUrl();
    const QUrl &stored = target == TargetWan ? m_wanUrl : m_lanUrl;
    if (!withQueryItems)
        return stored;
    QUrlQuery query(stored);
    if (m_modType != MODCUSTOM)
        query.addQueryItem(QStringLiteral("type"), getModName(m_modType).toLower());
    // The "&" must be escaped after the "%": "A&B" becomes "A%26B", while the reverse order would
    // give "A%2526B".
    if (!m_alias.isEmpty())
        // the query keeps a "%" that starts an escape as it stands: the
        // alias's own "%" is escaped first, so that its text comes back
        query.addQueryItem(QStringLiteral("alias"),
                           QString(m_alias).replace('%', QStringLiteral("%25")).replace('&', QStringLiteral("%26")));
    // Padded to eight hexadecimal digits: serial 4660 is written as "0x00001234".
    if (hasSerial(m_serial))
        query.addQueryItem(QStringLiteral("serial"), QStringLiteral("0x%1").arg(m_serial, 8, 16, QLatin1Char('0')));
    if (query.isEmpty())
        return stored;
    return withQuery(stored, query);
}

QUrl MyOvComDevice::getUrl(bool withQueryItems) const
{
    return getUrl(m_currentTarget, withQueryItems);
}

void MyOvComDevice::setPort(const quint16 &port, const TargetUrl &target)
{
    (target == TargetWan ? m_wanUrl : m_lanUrl).setPort(port);
}

void MyOvComDevice::clear()
{
    *this = MyOvComDevice();
}

// A type without a row gets the same name as MODCUSTOM, and getDefaultScheme likewise falls back
// to that row's scheme.
QString MyOvComDevice::getModName(const ftModType &type)
{
    const TypeRow *row = rowOf(type);
    return QLatin1String(row ? row->name : "Module");
}

QString MyOvComDevice::getDefaultScheme(const ftModType &type)
{
    const TypeRow *row = rowOf(type);
    return QLatin1String(row ? row->scheme : "wss");
}

// Builds the text from alias, module name, serial and the current target's address. Alias "Desk",
// type MODOHUV02, serial 0x01000010 and host "box" over wss give "Desk OHUV02 s/n 16 (WSS box)".
QString MyOvComDevice::getDescription() const
{
    QString text;
    if (!m_alias.isEmpty())
        text += m_alias + QLatin1Char(' ');
    text += getModName();
    // Only the low 24 bits are shown, in decimal, so 0x01000010 reads as 16.
    if (hasSerial(m_serial))
        text += QStringLiteral(" s/n %1").arg(m_serial & 0x00FFFFFFu);
    const QUrl url = getUrl(false);
    const QString scheme = url.scheme();
    const QString host = url.host(QUrl::FullyDecoded);
    if (scheme == QLatin1String("serial"))
        text += QStringLiteral(" (Serial port ") + host + QLatin1Char(')');
    else if (scheme == QLatin1String("usb"))
        text += QStringLiteral(" (USB port)");
    else if (scheme == QLatin1String("udp")) {
        // The port is shown only when it is set and differs from 17481: "(UDP box)" against "(UDP
        // box:5000)".
        if (url.port() == -1 || url.port() == 17481)
            text += QStringLiteral(" (UDP ") + host + QLatin1Char(')');
        else
            text += QStringLiteral(" (UDP ") + host + QLatin1Char(':') + QString::number(url.port()) + QLatin1Char(')');
    } else if (scheme == QLatin1String("wss"))
        text += QStringLiteral(" (WSS ") + host + QLatin1Char(')');
    else if (scheme == QLatin1String("ws"))
        text += QStringLiteral(" (WS ") + host + QLatin1Char(')');
    else
        text += QStringLiteral(" (") + host + QLatin1Char(')');
    return text;
}

QUrl MyOvComDevice::withoutUserInfo(const QUrl &url)
{
    QUrl out = url;
    out.setUserInfo(QString());
    return out;
}

QString MyOvComDevice::safeUrlText(const QUrl &url)
{
    return url.toString(QUrl::RemoveUserInfo);
}

// operator>> reads these fields in the same order and widths. A change of layout needs a new
// leading number and a branch for it there, so that data already stored stays readable.
QDataStream &operator<<(QDataStream &s, const MyOvComDevice &d)
{
    // What is stored never carries a login: the password lives in memory for
    // one session only.
    s << qint32(2) << MyOvComDevice::withoutUserInfo(d.getUrl(MyOvComDevice::TargetLan, true))
      << MyOvComDevice::withoutUserInfo(d.getUrl(MyOvComDevice::TargetWan, true)) << qint32(d.m_currentTarget)
      << qint32(d.m_serial) << qint8(quint8(d.m_modType)) << d.m_alias << d.m_bookmarked << d.m_version;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyOvComDevice &d)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Can't extract class version for MyOvComDevice";
        return s;
    }
    // Everything is read into locals first, so a short or damaged stream, or an unknown version,
    // leaves d as it was.
    QUrl lan, wan;
    qint32 target = 0, serial = 0;
    qint8 type = 0;
    QString alias;
    bool bookmarked = false;
    QVersionNumber ver;
    // The version's segment count comes from outside: it is checked against
    // the bytes left before anything is reserved for it.
    if (version == 1) {
        // Version 1 has neither a WAN URL nor a target; d keeps its own for both.
        OvStream::readUrl(s, lan);
        s >> serial >> type >> alias >> bookmarked;
        MyContainerStream::readVersionNumber(s, ver);
    } else if (version == 2) {
        OvStream::readUrl(s, lan);
        OvStream::readUrl(s, wan);
        s >> target >> serial >> type >> alias >> bookmarked;
        MyContainerStream::readVersionNumber(s, ver);
    } else {
        qDebug() << "!! version of MyOvComDevice not handled" << version;
        return s;
    }
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Can't extract data for MyOvComDevice";
        return s;
    }
    d.setUrl(lan, MyOvComDevice::TargetLan, false);
    if (version == 2) {
        d.setUrl(wan, MyOvComDevice::TargetWan, false);
        // Any number other than 1 becomes the LAN target, so no unknown target comes in from a
        // stream.
        d.m_currentTarget = target == 1 ? MyOvComDevice::TargetWan : MyOvComDevice::TargetLan;
    }
    // These assignments must follow setUrl, which overwrites the same members from the query. A
    // MODOJYW02 device is written with "type=ojyw02", which parses to MODCUSTOM; the type byte
    // puts the right value back.
    d.m_serial = quint32(serial);
    // Types above 127 are negative in the signed byte: MODCUSTOM, 255, travels as -1, and the cast
    // to quint8 restores 255.
    d.m_modType = MyOvComDevice::ftModType(quint8(type));
    d.m_alias = alias;
    d.m_bookmarked = bookmarked;
    d.m_version = ver;
    return s;
}

QDebug operator<<(QDebug dbg, const MyOvComDevice &d)
{
    // Restores the caller's spacing and quoting settings when the function returns.
    QDebugStateSaver saver(dbg);
    const QMetaEnum types = QMetaEnum::fromType<MyOvComDevice::ftModType>();
    dbg.nospace().noquote() << "(URL-Lan:" << MyOvComDevice::safeUrlText(d.m_lanUrl)
                            << ", URL-Wan:" << MyOvComDevice::safeUrlText(d.m_wanUrl)
                            << ", Current URL:" << int(d.m_currentTarget) << ", Desc.:" << d.getDescription()
                            << ", serial:" << QStringLiteral("0x%1").arg(d.m_serial, 8, 16, QLatin1Char('0'))
                            << ", alias:" << d.m_alias << ", modname:" << d.getModName()
                            << ", modtype:" << types.valueToKey(d.m_modType)
                            << ", bookmarked:" << (d.m_bookmarked ? "true" : "false") << ")";
    return dbg;
}
