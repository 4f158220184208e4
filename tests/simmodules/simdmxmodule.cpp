#include "simdmxmodule.h"

#include "myframedecenum.h"

using E = MyFrameDecEnum;

void SimDmxModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    SimBusModule::handleFrame(request, answers);
    if (request.getCommand() != E::CODMX)
        return;
    const QByteArray data = request.getData();
    dmxFrames.append(data);
    if (data.size() >= 3 && quint8(data.at(0)) == kReadStatus)
        answers.append(answerTo(request, E::CODMX, data.left(3) + QByteArray(1, '\0')));
}
