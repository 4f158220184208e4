// Not built with the suite: the entry dmxchannellist_refused builds it and
// passes when the compiler refuses both writes below. The channels an
// output hands out are to read: a channel turned off in place, or the list
// emptied, would give a used output another layout past the installation's
// changes.
#include "IoObj/qdmxio.h"

int main()
{
    QDmxIo *output = QBaseIo::make<QDmxIo>(nullptr, 0);
    output->getChannelList()[0].enabled = false;
    output->getChannelList().clear();
    QBaseIo::discard(output);
    return 0;
}
