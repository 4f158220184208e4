// A status update as the master sends it.
#include "fuzzsupport.h"

#include "status/mystatusdata.h"
#include "Tools/myovenum.h"

using namespace FuzzSupport;

namespace {

QList<QByteArray> seeds()
{
    MyStatusData push;
    push.setLeadingByte(5);
    push.setAddress(0x05000012);
    MyOvEnum::InputPushStatusEvent event;
    event.status = MyOvEnum::DEB_LONG;
    event.flag = true;
    push.appendValue(0, QVariant::fromValue(event));
    push.appendValue(3, true);
    push.appendValue(4, QVariant::fromValue(MyOvEnum::WyzGoingUp));
    MyStatusData variable;
    variable.setStatusType(16);
    variable.setAddress(0xFE000004u);
    variable.appendValue(0, 42u);
    MyStatusData levels;
    levels.setAddress(0x02000001);
    levels.appendValue(2, 128);
    levels.appendValue(8, 5.5);
    return {streamed(MyStatusData()), streamed(push), streamed(variable), streamed(levels)};
}

void test(const uint8_t *data, size_t size)
{
    streamRoundTrip<MyStatusData>(bytesOf(data, size));
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
