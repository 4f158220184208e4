// Not built with the suite: the entry dynamicio_refused builds it and passes
// when the compiler refuses the call below. A module's dynamic IO of a kind
// and an IO index is made by the file's reader, or by the module itself;
// a dialog's come through the installation's changes (addDynamicIos).
#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/mygenmodbusmodule.h"

int main()
{
    MyGenModbusModule *device = QBaseModule::make<MyGenModbusModule>(0x12340001, QVersionNumber(1));
    device->createDynamicIo(QBaseIoDefs::TypeTorIo, 0);
    QBaseModule::discard(device);
    return 0;
}
