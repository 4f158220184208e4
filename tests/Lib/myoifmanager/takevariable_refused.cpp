// Not built with the suite: the entry takevariable_refused builds it and
// passes when the compiler refuses the call below. A variable leaves the
// installation through its changes, which ask every use first.
#include "IoObj/qvarobj.h"
#include "myoifmanager.h"

int main()
{
    MyOifManager oif;
    QVarObj *variable = QBaseIo::make<QVarObj>();
    oif.appendVariable(variable);
    oif.takeVariable(variable);
    QBaseIo::discard(variable);
    return 0;
}
