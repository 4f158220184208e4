// Not built with the suite: the entry modulestack_refused builds it and
// passes when the compiler refuses the module below, whose destructor no code
// outside the model reaches. A module lives on the heap, made by
// QBaseModule::make and freed by the installation's changes; one on the stack
// would be freed with its IOs as the block ends, whatever names them.
#include "ModuleObj/qdimmodule.h"

int main()
{
    QDimModule dimmer(0x0A000001, QVersionNumber(2));
    return dimmer.getIoCount();
}
