// The bounded variant reader, with the types a value "of any registered type"
// may hold.
#include "fuzzsupport.h"

#include "containers/mycontainerstream.h"
#include "containers/myntpinfo.h"
#include "containers/myscannedcardinfo.h"

using namespace FuzzSupport;

namespace {

QList<QByteArray> seeds()
{
    QVariantMap map;
    map.insert(QStringLiteral("a"), QVariantList{1, 2.5, QStringLiteral("x"), QByteArray("yz")});
    map.insert(QStringLiteral("b"), QStringList{QStringLiteral("s"), QStringLiteral("t")});
    QVariantHash hash;
    hash.insert(QStringLiteral("k"), QDate(2024, 3, 15));
    MyScannedCardInfo card;
    card.setData(QVariant::fromValue(MyNtpInfo()));
    return {
        streamed(QVariant(map)),
        streamed(QVariant(hash)),
        streamed(QVariant(QDateTime(QDate(2024, 7, 1), QTime(9, 0), QTimeZone("Europe/Brussels")))),
        streamed(QVariant(QDateTime(QDate(2024, 7, 1), QTime(9, 0), Qt::OffsetFromUTC, 3600))),
        streamed(QVariant::fromValue(QByteArrayList{"a", "b"})),
        streamed(QVariant::fromValue(QList<MyScannedCardInfo>{card, MyScannedCardInfo()})),
        streamed(QVariant::fromValue(card)),
        streamed(QVariant()),
    };
}

void test(const uint8_t *data, size_t size)
{
    roundTrip(
        bytesOf(data, size), [] { return std::make_unique<QVariant>(); },
        [](QDataStream &s, QVariant &v) { return MyContainerStream::readVariant(s, v); },
        [](QDataStream &s, const QVariant &v) { s << v; });
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
