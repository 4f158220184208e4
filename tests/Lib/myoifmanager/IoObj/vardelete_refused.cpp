// Not built with the suite: the entry vardelete_refused builds it and passes
// when the compiler refuses the delete below. A variable is freed by the
// installation's changes, which ask every use first, as any IO.
#include "IoObj/qvarobj.h"

int main()
{
    QVarObj *variable = QBaseIo::make<QVarObj>();
    delete variable;
    return 0;
}
