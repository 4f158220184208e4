// Not built with the suite: the entry smsadd_refused builds it and passes
// when the compiler refuses the call below. A GSM module's SMS texts are
// made through the installation's changes (MyOifChanges::addSmsInput,
// addSmsOutput) or by the file's reader, never by a path of its own.
#include "ModuleObj/qgsmmodule.h"

int main()
{
    QGsmModule *gsm = QBaseModule::make<QGsmModule>(0x14000001, QVersionNumber(1));
    gsm->addInput(QStringLiteral("GATE"));
    QBaseModule::discard(gsm);
    return 0;
}
