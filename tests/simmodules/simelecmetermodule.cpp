/*
 * Answers the bus requests for an energy meter's counters and live values, and clears the counters
 * on a guarded reset. handleFrame knows its own blocks by the first two data bytes, type and block
 * number, and has counterData and liveData build the replies from the public fields that a test
 * sets. Each branch it handles first empties the answer list it was given, so this module's reply
 * replaces what stood there; other requests go on to SimBusModule.
 */
#include "simelecmetermodule.h"

#include "myframeconstants.h"
#include "ovbytes.h"

using E = MyFrameDecEnum;

namespace {

constexpr quint8 kLiveBlock = 6;
constexpr quint8 kCounterBlock = 7;
constexpr quint8 kThreePhase = 0x2F;
constexpr int kRecordSize = 19;

// The date takes bytes 0 to 2 and the big-endian counter starts at byte 3; the rest of the 19
// bytes stays zero. The year keeps two digits, 2024 becoming 24.
QByteArray record(const QDate &date, quint64 counter)
{
    QByteArray r(kRecordSize, '\0');
    OvBytes::putU8(r, 0, quint8(date.year() % 100));
    OvBytes::putU8(r, 1, quint8(date.month()));
    OvBytes::putU8(r, 2, quint8(date.day()));
    OvBytes::putBe<quint64>(r, 3, counter);
    return r;
}

} // namespace

SimElecMeterModule::SimElecMeterModule(quint32 serial, quint8 version, QObject *parent)
    : SimBusModule(serial, version, parent)
{
}

QByteArray SimElecMeterModule::counterData() const
{
    QByteArray d;
    d.append(char(type())).append(char(kCounterBlock)).append('\0');
    // Three records after a four-byte head make 61 bytes; the single record after three makes 22.
    if (type() == kThreePhase) {
        d.append(char(counterMode));
        for (quint64 c : counters)
            d.append(record(resetDate, c));
    } else {
        d.append(record(resetDate, counters[0]));
    }
    return d;
}

QByteArray SimElecMeterModule::liveData() const
{
    // Each phase takes six bytes from offset 5, so the last angle sits at 21 and 22 and fills the
    // 23 bytes exactly.
    QByteArray d(3 + 2 + 18, '\0');
    d[0] = char(type());
    d[1] = char(kLiveBlock);
    for (int k = 0; k < 3; ++k) {
        OvBytes::putBe16(d, 5 + 6 * k, volts[k]);
        OvBytes::putBe16(d, 7 + 6 * k, centiAmperes[k]);
        OvBytes::putBe<qint16>(d, 9 + 6 * k, deciDegrees[k]);
    }
    // newer firmware adds seven bytes the program skips
    if (versionByte() > 4)
        d.append(QByteArray(7, '\x55'));
    return d;
}

void SimElecMeterModule::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray &d = request.getData();
    const bool ownBlock = d.size() >= 2 && quint8(d.at(0)) == type();
    if (request.getCommand() == E::COASKDATA && ownBlock && quint8(d.at(1)) == kCounterBlock) {
        answers.clear();
        counterRequests << d;
        answers << answerTo(request, E::CODATA, counterAnswerOverride.isEmpty() ? counterData()
                                                                                : counterAnswerOverride);
        return;
    }
    if (request.getCommand() == E::COASKDATA && ownBlock && quint8(d.at(1)) == kLiveBlock) {
        answers.clear();
        answers << answerTo(request, E::CODATA, liveData());
        return;
    }
    if (request.getCommand() == E::COSETDATA && ownBlock && quint8(d.at(1)) == kCounterBlock) {
        answers.clear();
        resetRequests << d;
        // The guard word fills bytes 3 to 7. The three-phase request has one more byte before the
        // date, so it needs 12 bytes instead of 11.
        const int dateAt = type() == kThreePhase ? 9 : 8;
        if (d.size() < dateAt + 3 || d.mid(3, 5) != MyFrameConstants::guardWord()) {
            answers << answerTo(request, E::CONACK, QByteArray(1, char(E::ERRPARAM)));
            return;
        }
        for (quint64 &c : counters)
            c = 0;
        resetDate = QDate(2000 + quint8(d.at(dateAt)), quint8(d.at(dateAt + 1)), quint8(d.at(dateAt + 2)));
        // The counters and date are already changed here, so a reset whose acknowledgement is lost
        // has still taken effect.
        if (unacknowledgedResets > 0) {
            --unacknowledgedResets;
            return;
        }
        answers << answerTo(request, E::COACKN, QByteArray());
        return;
    }
    if (request.getCommand() == E::COREADLOCALADR && !helloOverride.isEmpty()) {
        answers.clear();
        answers << answerTo(request, E::COHELLO, helloOverride);
        return;
    }
    SimBusModule::handleFrame(request, answers);
}
