// Not built with the suite: the entry dmxadd_refused builds it and passes
// when the compiler refuses the call below. A DMX module's outputs are made
// through the installation's changes (MyOifChanges::addDmxOutput).
#include "ModuleObj/mykyb02module.h"

int main()
{
    MyKyb02Module *dmx = QBaseModule::make<MyKyb02Module>(0x4A000001, QVersionNumber(1));
    dmx->addItem(MyOvEnum::DMX_IO_RGB, 1);
    QBaseModule::discard(dmx);
    return 0;
}
