// The installation-wide parameters as stored in the installation file.
#include "fuzzsupport.h"

#include "ParamObj/myparamglobal.h"

using namespace FuzzSupport;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    init();
    MyParamGlobal other;
    MyNtpInfo ntp = other.getNtpInfo();
    ntp.setServers({QStringLiteral("pool.example")});
    ntp.setTimeZone("Europe/Paris");
    other.setNtpInfo(ntp);
    writeSeedsIfAsked({streamed(MyParamGlobal()), streamed(other)});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    streamRoundTrip<MyParamGlobal>(bytesOf(data, size));
    return 0;
}
