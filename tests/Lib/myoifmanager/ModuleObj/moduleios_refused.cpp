// Not built with the suite: the entry moduleios_refused builds it and passes
// when the compiler refuses the call below. A module makes its own IOs once,
// as it is built; made again they would stand beside the first.
#include "ModuleObj/qb4module.h"

int main()
{
    QB4Module *keys = QBaseModule::make<QB4Module>(0x04000001, QVersionNumber(4));
    keys->createIos();
    QBaseModule::discard(keys);
    return 0;
}
