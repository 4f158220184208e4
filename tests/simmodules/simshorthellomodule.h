#ifndef SIMSHORTHELLOMODULE_H
#define SIMSHORTHELLOMODULE_H

#include "myframedecenum.h"
#include "simmodule.h"

// A module whose hello carries its local address only, too short for a version.
class SimShortHelloModule : public SimModule {
public:
    using SimModule::SimModule;
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override
    {
        if (request.getCommand() == MyFrameDecEnum::COREADLOCALADR)
            answers.append(answerTo(request, MyFrameDecEnum::COHELLO, QByteArray::fromHex("0001")));
    }
};

#endif // SIMSHORTHELLOMODULE_H
