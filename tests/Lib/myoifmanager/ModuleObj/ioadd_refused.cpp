// Not built with the suite: the entry ioadd_refused builds it and passes when
// the compiler refuses the call below. A module's list of IOs is the model's
// own: a new channel is handed over through MyOifChanges::addIo.
#include "IoObj/qbaseio.h"
#include "IoObj/qdmxio.h"
#include "ModuleObj/qdmxmodule.h"

int handOver(QDmxModule &dmx)
{
    return dmx.addDmxIo(QBaseIo::make<QDmxIo>(&dmx, 0));
}

int main()
{
    return 0;
}
