/*
 * Answers bus frames from values and switches a test has set beforehand. Each request is first
 * logged by command, then checked against the silent set, then the refusing set, and only then
 * answered. Operating times and pulse counters are built here; other commands go to the base
 * class. The setters only change stored state, so they take effect from the next frame.
 */
#include "simoutputmodule.h"

#include "myframedecenum.h"

using E = MyFrameDecEnum;

namespace {
// sub-commands of the pulse data exchange
constexpr quint8 kReadCounter = 3;
constexpr quint8 kCounterData = 4;
} // namespace

void SimOutputModule::setCounter(int input, int kind, quint64 value, const QDateTime &when)
{
    m_counters.insert(qMakePair(input, kind), Counter{value, when});
}

void SimOutputModule::setSilent(int command, bool silent)
{
    if (silent)
        m_silent.insert(command);
    else
        m_silent.remove(command);
}

void SimOutputModule::setRefusing(int command, bool refusing)
{
    if (refusing)
        m_refusing.insert(command);
    else
        m_refusing.remove(command);
}

// Logging comes before the silent check, so a request left unanswered still shows up in
// requestsOf. Silence wins when a command is in both sets.
void SimOutputModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const int command = request.getCommand();
    m_requests[command].append(request.getData());
    answers.clear();
    if (m_silent.contains(command))
        return;
    if (m_refusing.contains(command)) {
        answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRPARAM))));
        return;
    }
    switch (command) {
    case E::COTIMEOUTPUT:
        answers.append(answerTo(request, E::COTIMEOUTPUT, operatingTimes(request.getData())));
        return;
    case E::CODATAPULSE:
        // The size check guards the reads of bytes 1 to 3, here and in counter().
        if (request.getData().size() < 4 || quint8(request.getData().at(1)) != kReadCounter) {
            answers.append(answerTo(request, E::CONACK, QByteArray(1, char(E::ERRPARAM))));
            return;
        }
        answers.append(answerTo(request, E::CODATAPULSE, counter(request.getData())));
        return;
    default:
        SimBusModule::handleFrame(request, answers);
        return;
    }
}

QByteArray SimOutputModule::operatingTimes(const QByteArray &request) const
{
    // the request's two bytes come back first
    QByteArray data = request.left(2).leftJustified(2, '\0');
    // Three bytes per output, low byte first: 70000 minutes (0x011170) goes out as 70 11 01. Bits
    // above the 24th are dropped.
    for (quint32 m : m_minutes) {
        data.append(char(m & 0xFF));
        data.append(char((m >> 8) & 0xFF));
        data.append(char((m >> 16) & 0xFF));
    }
    return data;
}

QByteArray SimOutputModule::counter(const QByteArray &request) const
{
    const int input = quint8(request.at(2));
    const int kind = quint8(request.at(3));
    const auto given = m_counterAnswers.constFind(qMakePair(input, kind));
    // Testing the iterator rather than the value lets a test script an empty answer too.
    if (given != m_counterAnswers.constEnd())
        return *given;
    // A counter never set yields value 0 and a null date, which becomes zero bytes below.
    const Counter c = m_counters.value(qMakePair(input, kind));
    QByteArray data;
    data.append(m_repeatsFrameCounter ? request.at(0) : '\0');
    data.append(char(kCounterData));
    data.append(char(input));
    data.append(char(kind));
    // High byte first, unlike the operating minutes: 258 ends in 01 02.
    for (int shift = 56; shift >= 0; shift -= 8)
        data.append(char((c.value >> shift) & 0xFF));
    const QDate d = c.when.date();
    const QTime t = c.when.time();
    data.append(char(d.isValid() ? d.year() % 100 : 0));
    data.append(char(d.isValid() ? d.month() : 0));
    data.append(char(d.isValid() ? d.day() : 0));
    data.append(char(t.isValid() ? t.hour() : 0));
    data.append(char(t.isValid() ? t.minute() : 0));
    data.append(char(t.isValid() ? t.second() : 0));
    data.append('\0');
    return data;
}
