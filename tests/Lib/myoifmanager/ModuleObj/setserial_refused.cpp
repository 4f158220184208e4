// Not built with the suite: the entry setserial_refused builds it and passes
// when the compiler refuses the call below. A module of an installation
// takes another number through the installation's changes, which keep its
// look-ups and the numbers others keep of it whole.
#include "ModuleObj/qdimmodule.h"
#include "myoifmanager.h"

int main()
{
    MyOifManager oif;
    QDimModule *dimmer = QBaseModule::make<QDimModule>(0x10000001, QVersionNumber(40));
    oif.addModule(dimmer);
    dimmer->setSerial(0x10000002);
    return 0;
}
