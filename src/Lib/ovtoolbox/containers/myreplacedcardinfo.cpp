#include "containers/myreplacedcardinfo.h"

#include "containers/mycontainerstream.h"
#include "ovstream.h"

namespace {
constexpr qint32 kReplacedCardStreamVersion = 1;

QString cardText(quint32 card)
{
    return QStringLiteral("0x%1").arg(card, 8, 16, QLatin1Char('0'));
}

// Versions travel as exactly three segments.
void writeVersion(QDataStream &s, const QVersionNumber &version)
{
    s << qint32(version.majorVersion()) << qint32(version.minorVersion())
      << qint32(version.microVersion());
}

QVersionNumber readVersion(QDataStream &s)
{
    qint32 major = 0, minor = 0, micro = 0;
    s >> major >> minor >> micro;
    return QVersionNumber(major, minor, micro);
}
} // namespace

MyReplacedCardInfo::MyReplacedCardInfo()
{
    registerMetaTypes();
}

void MyReplacedCardInfo::registerMetaTypes()
{
    if (QMetaType::type("MyReplacedCardInfo") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyReplacedCardInfo>("MyReplacedCardInfo");
    qRegisterMetaType<MyReplacedCardInfo *>("MyReplacedCardInfo *");
    qRegisterMetaType<QSharedPointer<MyReplacedCardInfo>>("QSharedPointer<MyReplacedCardInfo>");
    qRegisterMetaType<const MyReplacedCardInfo *>("const MyReplacedCardInfo *");
    qRegisterMetaType<QList<MyReplacedCardInfo>>("QList<MyReplacedCardInfo>");
    qRegisterMetaType<QList<MyReplacedCardInfo *>>("QList<MyReplacedCardInfo *>");
    qRegisterMetaType<QList<QSharedPointer<MyReplacedCardInfo>>>("QList<QSharedPointer<MyReplacedCardInfo>>");
    qRegisterMetaType<QHash<quint32, MyReplacedCardInfo *>>("QHash<quint32, MyReplacedCardInfo *>");
    MyContainerStream::registerStreamOperators<MyReplacedCardInfo>("MyReplacedCardInfo");
    MyContainerStream::registerListStreamOperators<MyReplacedCardInfo>("QList<MyReplacedCardInfo>");
}

MyReplacedCardInfo::Kind MyReplacedCardInfo::validateKind(qint32 raw, bool *ok)
{
    return MyScannedCardInfo::validateKind(raw, ok);
}

void MyReplacedCardInfo::setFromScanned(const MyScannedCardInfo &scanned)
{
    m_name = QString();
    m_card = scanned.getCard();
    m_newCard = scanned.getCard();
    m_version = scanned.getVersion();
    m_newVersion = scanned.getVersion();
    m_local = scanned.getLocal();
    m_loader = scanned.isLoader();
    m_away = scanned.isAway();
    m_data = scanned.getData();
    bool ok = false;
    const Kind kind = validateKind(scanned.getKind(), &ok);
    if (ok)
        m_kind = kind;
}

bool MyReplacedCardInfo::operator==(const MyReplacedCardInfo &other) const
{
    return m_name == other.m_name && m_card == other.m_card && m_local == other.m_local
        && QVersionNumber::compare(m_version, other.m_version) == 0 && m_loader == other.m_loader
        && m_away == other.m_away && m_kind == other.m_kind && m_data == other.m_data
        && m_newCard == other.m_newCard
        && QVersionNumber::compare(m_newVersion, other.m_newVersion) == 0;
}

QDataStream &operator<<(QDataStream &s, const MyReplacedCardInfo &info)
{
    s << kReplacedCardStreamVersion;
    OvStream::writeUtf8(s, info.m_name);
    s << qint32(info.m_card) << qint32(info.m_newCard) << qint16(info.m_local);
    writeVersion(s, info.m_version);
    writeVersion(s, info.m_newVersion);
    s << qint32(info.m_kind) << qint8(info.m_loader) << qint8(info.m_away) << info.m_data;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyReplacedCardInfo &info)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != kReplacedCardStreamVersion) {
        qDebug() << "!! version of MyReplacedCardInfo not handled" << quint32(version);
        // The fields of an unknown version stay unread: what follows on the
        // stream cannot be read reliably.
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    QString name;
    if (!OvStream::readUtf8(s, name))
        return s;
    qint32 card = 0, newCard = 0, kind = 0;
    qint16 local = 0;
    qint8 loader = 0, away = 0;
    QVariant data;
    s >> card >> newCard >> local;
    const QVersionNumber firmware = readVersion(s);
    const QVersionNumber newFirmware = readVersion(s);
    s >> kind >> loader >> away;
    if (!MyContainerStream::readVariant(s, data))
        return s;

    info.m_name = name;
    info.m_card = quint32(card);
    info.m_newCard = quint32(newCard);
    info.m_local = quint16(local);
    info.m_version = firmware;
    info.m_newVersion = newFirmware;
    info.m_kind = MyReplacedCardInfo::validateKind(kind);
    info.m_loader = loader != 0;
    info.m_away = away != 0;
    info.m_data = data;
    return s;
}

QDebug operator<<(QDebug debug, const MyReplacedCardInfo &info)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debug << "(Name:";
    debug.quote() << info.m_name;
    debug.noquote() << ", Card:" << cardText(info.m_card) << ", NewAbs:" << cardText(info.m_newCard)
                    << ", Local:" << info.m_local << ", loader:" << info.m_loader
                    << ", version:" << info.m_version << ", newVersion:" << info.m_newVersion
                    << ", Away:" << info.m_away << ")";
    return debug;
}
