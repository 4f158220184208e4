// Not built with the suite: the entry moduledelete_refused builds it and
// passes when the compiler refuses the delete below. A module is freed by the
// installation's changes, which ask every use of it and of its IOs first, or
// by QBaseModule::discard when no installation holds it; a path that deleted
// one itself would leave whatever names it or its IOs a freed pointer.
#include "ModuleObj/qdimmodule.h"

int main()
{
    QDimModule *dimmer = QBaseModule::make<QDimModule>(0x0A000001, QVersionNumber(2));
    delete dimmer;
    return 0;
}
