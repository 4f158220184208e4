// Not built with the suite: the entry iostack_refused builds it and passes
// when the compiler refuses the IO below, whose destructor no code outside
// the model reaches. An IO lives on the heap, made by QBaseIo::make and freed
// by its module or the installation's changes; one on the stack would be
// freed as the block ends, whatever names it.
#include "IoObj/qtorio.h"

int main()
{
    QTorIo relay(nullptr, 0);
    return relay.getIoIndex();
}
