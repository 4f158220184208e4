// Not built with the suite: the entry ovezkmode_refused builds it and passes
// when the compiler refuses the call below. An RGBW dimmer's mode hands out
// other outputs: what names the outputs of one mode would name outputs the
// module no longer has, so the mode changes through the installation's
// changes.
#include "ModuleObj/myovezk01module.h"

int main()
{
    MyOvezk01Module *dimmer = QBaseModule::make<MyOvezk01Module>(0x0B000001, QVersionNumber(1));
    dimmer->setCurrentMode(MyOvezk01Module::Classic4Channel);
    QBaseModule::discard(dimmer);
    return 0;
}
