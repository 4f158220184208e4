// Not built with the suite: the entry iodelete_refused builds it and passes
// when the compiler refuses the delete below. An IO is freed by its module
// or the installation's changes, which ask every use first; a path that
// deleted one itself would leave whatever names it a freed pointer.
#include "IoObj/qtorio.h"

int main()
{
    QTorIo *relay = QBaseIo::make<QTorIo>(nullptr, 0);
    delete relay;
    return 0;
}
