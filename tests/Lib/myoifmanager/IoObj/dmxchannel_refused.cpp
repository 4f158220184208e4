// Not built with the suite: the entry dmxchannel_refused builds it and
// passes when the compiler refuses each call below. A channel turned on or
// off, of another type, added or removed may give the output another
// layout, so the channels change through the installation's changes.
#include "IoObj/qdmxio.h"

int main()
{
    QDmxIo *output = QBaseIo::make<QDmxIo>(nullptr, 0);
    output->setChannelEnabled(0, false);
    output->setChannelType(0, QDmxIo::DMX_CH_RED);
    output->addChannel(QDmxIo::DmxChannel());
    output->removeLastChannels(1);
    QBaseIo::discard(output);
    return 0;
}
