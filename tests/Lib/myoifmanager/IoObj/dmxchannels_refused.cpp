// Not built with the suite: the entry dmxchannels_refused builds it and
// passes when the compiler refuses the call below. A DMX output of another
// layout is another kind of output to what names it, so the layout changes
// through the installation's changes.
#include "IoObj/qdmxio.h"

int main()
{
    QDmxIo *output = QBaseIo::make<QDmxIo>(nullptr, 0);
    output->setChannelsForType(MyOvEnum::DMX_IO_RGBW);
    QBaseIo::discard(output);
    return 0;
}
