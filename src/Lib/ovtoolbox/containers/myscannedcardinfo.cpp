#include "containers/myscannedcardinfo.h"

#include "containers/mycontainerstream.h"
#include "containers/myreplacedcardinfo.h"

namespace {
constexpr qint32 kScannedCardStreamVersion = 4;

QString scannedCardText(quint32 card)
{
    return QStringLiteral("0x%1").arg(card, 8, 16, QLatin1Char('0'));
}
} // namespace

MyScannedCardInfo::MyScannedCardInfo()
{
    registerMetaTypes();
}

void MyScannedCardInfo::registerMetaTypes()
{
    if (QMetaType::type("MyScannedCardInfo") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyScannedCardInfo>("MyScannedCardInfo");
    qRegisterMetaType<MyScannedCardInfo *>("MyScannedCardInfo *");
    qRegisterMetaType<QSharedPointer<MyScannedCardInfo>>("QSharedPointer<MyScannedCardInfo>");
    qRegisterMetaType<const MyScannedCardInfo *>("const MyScannedCardInfo *");
    qRegisterMetaType<QList<MyScannedCardInfo>>("QList<MyScannedCardInfo>");
    qRegisterMetaType<QList<MyScannedCardInfo *>>("QList<MyScannedCardInfo *>");
    qRegisterMetaType<QList<QSharedPointer<MyScannedCardInfo>>>("QList<QSharedPointer<MyScannedCardInfo>>");
    qRegisterMetaType<QHash<quint32, MyScannedCardInfo *>>("QHash<quint32, MyScannedCardInfo *>");
    MyContainerStream::registerStreamOperators<MyScannedCardInfo>("MyScannedCardInfo");
    MyContainerStream::registerListStreamOperators<MyScannedCardInfo>("QList<MyScannedCardInfo>");
}

MyScannedCardInfo::Kind MyScannedCardInfo::validateKind(qint32 raw, bool *ok)
{
    const bool valid = raw == Kind0 || raw == Kind1;
    if (ok)
        *ok = valid;
    return valid ? Kind(raw) : Kind0;
}

void MyScannedCardInfo::setFromReplaced(const MyReplacedCardInfo &replaced)
{
    m_card = replaced.getCard();
    m_local = replaced.getLocal();
    m_version = replaced.getVersion();
    m_loader = replaced.isLoader();
    m_away = replaced.isAway();
    m_data = replaced.getData();
    bool ok = false;
    const Kind kind = validateKind(replaced.getKind(), &ok);
    if (ok)
        m_kind = kind;
}

bool MyScannedCardInfo::operator==(const MyScannedCardInfo &other) const
{
    return m_card == other.m_card && m_local == other.m_local
        && QVersionNumber::compare(m_version, other.m_version) == 0 && m_loader == other.m_loader
        && m_away == other.m_away && m_kind == other.m_kind && m_data == other.m_data;
}

QDataStream &operator<<(QDataStream &s, const MyScannedCardInfo &info)
{
    s << kScannedCardStreamVersion << qint32(info.m_card) << qint16(info.m_local) << info.m_version
      << qint8(info.m_loader) << qint8(info.m_away) << info.m_data;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyScannedCardInfo &info)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version < 1 || version > 5) {
        qDebug() << "!! version of MyScannedCardInfo not handled" << quint32(version);
        // The fields of an unknown version stay unread: what follows on the
        // stream cannot be read reliably.
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    const bool hasKind = version == 3 || version == 5;
    const bool hasAway = version >= 2;
    const bool hasData = version >= 4;

    qint32 card = 0;
    qint16 local = 0;
    QVersionNumber firmware;
    qint32 kind = 0;
    qint8 loader = 0;
    qint8 away = 0;
    QVariant data;
    s >> card >> local;
    if (!MyContainerStream::readVersionNumber(s, firmware))
        return s;
    if (hasKind)
        s >> kind;
    s >> loader;
    if (hasAway)
        s >> away;
    if (hasData && !MyContainerStream::readVariant(s, data))
        return s;
    if (s.status() != QDataStream::Ok)
        return s;

    info.m_card = quint32(card);
    info.m_local = quint16(local);
    info.m_version = firmware;
    if (hasKind)
        info.m_kind = MyScannedCardInfo::validateKind(kind);
    info.m_loader = loader != 0;
    if (hasAway)
        info.m_away = away != 0;
    if (hasData)
        info.m_data = data;
    return s;
}

QDebug operator<<(QDebug debug, const MyScannedCardInfo &info)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debug << "(Card:" << scannedCardText(info.m_card) << ", Local:" << info.m_local
          << ", loader:" << info.m_loader << ", version:" << info.m_version
          << ", Away:" << info.m_away << ")";
    return debug;
}
