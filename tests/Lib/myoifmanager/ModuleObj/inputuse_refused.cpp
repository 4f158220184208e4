// Not built with the suite: the entry inputuse_refused builds it and passes
// when the compiler refuses the call below. A 0-10 V input's use hides one
// of its IOs: what names it would name an IO the module no longer shows, so
// the use changes through the installation's changes.
#include "ModuleObj/qin10vmodule.h"

int main()
{
    QIn10VModule *input = QBaseModule::make<QIn10VModule>(0x0A000001, QVersionNumber(1));
    input->setConfigurationType(In10VTypes::TypeIn10VSensor);
    QBaseModule::discard(input);
    return 0;
}
