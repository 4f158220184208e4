// The value records of the toolbox, each through its own stream reader.
#include "fuzzsupport.h"

#include "containers/myaceitem.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "containers/myethcfg.h"
#include "containers/mymodbusitems/mymodbuscomconfigitem.h"
#include "containers/mymodbusitems/mymodbusovconfigitem.h"
#include "containers/mymodbusitems/mymodbusovitem.h"
#include "containers/mymodbusitems/mymodbusovitemforbus.h"
#include "containers/mymodbusitems/mymodbusregitem.h"
#include "containers/mymodbusitems/mymodbusregitemforbus.h"
#include "containers/mymodbusitems/mymodbusslaveaddritem.h"
#include "containers/mymodbusitems/mymodbusslaveconfigitem.h"
#include "containers/mymodbusitems/mymodbusslaveserialconfigitem.h"
#include "containers/mymodbusitems/mymodbusslavetcpconfigitem.h"
#include "containers/myntpinfo.h"
#include "containers/myreplacedcardinfo.h"
#include "containers/myscannedcardinfo.h"
#include "containers/mysmtpcfg.h"

using namespace FuzzSupport;

namespace {

const QList<Reader> kReaders = {
    &streamRoundTrip<MyEthCfg>,
    &streamRoundTrip<MyNtpInfo>,
    &streamRoundTrip<MyAceItem>,
    &streamRoundTrip<MySmtpCfg>,
    &streamRoundTrip<MyDoorBirdItem>,
    &streamRoundTrip<MyScannedCardInfo>,
    &streamRoundTrip<MyReplacedCardInfo>,
    &streamRoundTrip<MyModbusComConfigItem>,
    &streamRoundTrip<MyModbusOvConfigItem>,
    &streamRoundTrip<MyModbusOvItem>,
    &streamRoundTrip<MyModbusOvItemForBus>,
    &streamRoundTrip<MyModbusRegItem>,
    &streamRoundTrip<MyModbusRegItemForBus>,
    &streamRoundTrip<MyModbusSlaveAddrItem>,
    &streamRoundTrip<MyModbusSlaveConfigItem>,
    &streamRoundTrip<MyModbusSlaveSerialConfigItem>,
    &streamRoundTrip<MyModbusSlaveTcpConfigItem>,
};

QList<QByteArray> seeds()
{
    MyNtpInfo ntp;
    ntp.setServers({QStringLiteral("pool.example"), QStringLiteral("time.example")});
    MyScannedCardInfo scanned;
    scanned.setCard(0x12000042);
    scanned.setVersion(QVersionNumber(3, 1, 4));
    scanned.setData(QVariantList{1, QStringLiteral("x"), QVariant::fromValue(ntp)});
    MyReplacedCardInfo replaced;
    replaced.setFromScanned(scanned);
    replaced.setName(QStringLiteral("Cuisine"));
    return {
        choice(0, streamed(MyEthCfg())),
        choice(1, streamed(ntp)),
        choice(2, streamed(MyAceItem())),
        choice(3, streamed(MySmtpCfg())),
        choice(4, streamed(MyDoorBirdItem())),
        choice(5, streamed(scanned)),
        choice(6, streamed(replaced)),
        choice(7, streamed(MyModbusComConfigItem())),
        choice(8, streamed(MyModbusOvConfigItem())),
        choice(9, streamed(MyModbusOvItem())),
        choice(10, streamed(MyModbusOvItemForBus())),
        choice(11, streamed(MyModbusRegItem())),
        choice(12, streamed(MyModbusRegItemForBus())),
        choice(13, streamed(MyModbusSlaveAddrItem())),
        choice(14, streamed(MyModbusSlaveConfigItem())),
        choice(15, streamed(MyModbusSlaveSerialConfigItem())),
        choice(16, streamed(MyModbusSlaveTcpConfigItem())),
    };
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
