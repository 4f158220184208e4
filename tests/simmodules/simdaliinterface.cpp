/*
 * A start request is stored in m_lastStart, and report() builds each later answer against it,
 * including reports a test sends afterwards. One start yields the count, the scripted records and
 * the end in a single answer list.
 */
#include "simdaliinterface.h"

#include "myframedecenum.h"

using E = MyFrameDecEnum;

MyFrameDec SimDaliInterface::report(const QByteArray &data) const
{
    return answerTo(m_lastStart, E::CODATA, data);
}

void SimDaliInterface::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray d = request.getData();
    if (request.getCommand() != E::COSETDATA || d.size() < 2 || quint8(d.at(0)) != kModuleType) {
        SimBusModule::handleFrame(request, answers);
        return;
    }
    answers.clear();
    const auto header = [](quint8 sub) {
        QByteArray h;
        h.append(char(kModuleType)).append(char(sub));
        return h;
    };
    if (quint8(d.at(1)) == kStop) {
        ++stops;
        answers.append(answerTo(request, E::COACKN, QByteArray()));
        return;
    }
    if (quint8(d.at(1)) != kStart)
        return;
    starts.append(d);
    // Must come before the first report(), which answers this stored request.
    m_lastStart = request;
    answers.append(report(header(kFoundCount) + char(slaveReports.size())));
    for (const QByteArray &slave : qAsConst(slaveReports))
        answers.append(report(slave));
    if (holdDone)
        return;
    // With three scripted devices the default end report is 3F 88 03 00 00.
    const QByteArray tail = useDefaultDone ? QByteArray(1, char(slaveReports.size())) + QByteArray(2, '\0') : doneTail;
    answers.append(report(header(kDone) + tail));
}
