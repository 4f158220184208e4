#ifndef QIREMITMODULE_H
#define QIREMITMODULE_H

#include "ModuleObj/qbasemodule.h"

// Base of the IR emitter modules: the IR code memory the bus writes holds a
// table of 8 bytes per code, then the codes. The emitter knows how many codes
// its IR outputs carry.
class QIrEmitModule : public QBaseModule {
public:
    using QBaseModule::QBaseModule;

    // The sum over the emitter's IR outputs of their code counts.
    virtual int getNumberOfIrCodes() const = 0;
};

#endif // QIREMITMODULE_H
