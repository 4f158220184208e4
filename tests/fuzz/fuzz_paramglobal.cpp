// The installation-wide parameters as stored in the installation file.
#include "fuzzsupport.h"

#include "ParamObj/myparamglobal.h"

using namespace FuzzSupport;

namespace {

QList<QByteArray> seeds()
{
    MyParamGlobal other;
    MyNtpInfo ntp = other.getNtpInfo();
    ntp.setServers({QStringLiteral("pool.example")});
    ntp.setTimeZone("Europe/Paris");
    // The server and the time zone were set on the local ntp, so they are handed back here; the
    // second seed then carries values beside the default one.
    other.setNtpInfo(ntp);
    return {streamed(MyParamGlobal()), streamed(other)};
}

void test(const uint8_t *data, size_t size)
{
    streamRoundTrip<MyParamGlobal>(bytesOf(data, size));
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
