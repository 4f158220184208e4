#include "simlightbusdriver.h"

#include "myframedecenum.h"
#include "ovbytes.h"

using E = MyFrameDecEnum;

void SimLightBusDriver::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray d = request.getData();
    if (request.getCommand() != E::COASKDATA || d.size() != 6
        || (quint8(d.at(1)) != kDurationKind && quint8(d.at(1)) != kResetKind)) {
        SimBusModule::handleFrame(request, answers);
        return;
    }
    answers.clear();
    const quint32 device = OvBytes::getBe32(d, 2);
    if (quint8(d.at(1)) == kResetKind) {
        ++resets;
        m_seconds.insert(device, 0);
        answers.append(answerTo(request, E::COACKN, QByteArray()));
        return;
    }
    if (!durationOverride.isEmpty()) {
        answers.append(answerTo(request, E::CODATA, durationOverride));
        return;
    }
    QByteArray data = d.left(6) + QByteArray(4, '\0');
    OvBytes::putBe32(data, 6, m_seconds.value(device));
    answers.append(answerTo(request, E::CODATA, data));
}
