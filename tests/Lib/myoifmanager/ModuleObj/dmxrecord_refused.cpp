// Not built with the suite: the entry dmxrecord_refused builds it and passes
// when the compiler refuses the call below. A DMX output is made from an IO
// record by the file's reader alone; every other path adds one through the
// installation's changes (MyOifChanges::addDmxOutput, addIo).
#include "IoObj/tin.h"
#include "ModuleObj/mykyb02module.h"

int main()
{
    MyKyb02Module *dmx = QBaseModule::make<MyKyb02Module>(0x4A000001, QVersionNumber(1));
    TIn record;
    dmx->createIoFromRecord(&record, nullptr);
    QBaseModule::discard(dmx);
    return 0;
}
