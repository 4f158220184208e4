// Not built with the suite: the entry dmxfilerecord_refused builds it and
// passes when the compiler refuses the call below. An OKYB01's output is made
// from its IO record, past the outputs the installer can add, by the file's
// reader alone.
#include "IoObj/tin.h"
#include "ModuleObj/qdmxmodule.h"

int main()
{
    QDmxModule *dmx = QBaseModule::make<QDmxModule>(0x34000001, QVersionNumber(1));
    TIn record;
    dmx->createDmxIo(&record, nullptr);
    QBaseModule::discard(dmx);
    return 0;
}
