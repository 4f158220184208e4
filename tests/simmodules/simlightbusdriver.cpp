/*
 * Sorts each frame into scan, reset or duration read by command, length and kind byte, and leaves
 * the rest to SimBusModule. The seconds are kept in a hash by device serial, which resets set to 0
 * and duration reads report. A scan runs through handleScan, whose closing frame comes from
 * scanResultData.
 */
#include "simlightbusdriver.h"

#include "myframedecenum.h"
#include "ovbytes.h"

using E = MyFrameDecEnum;

void SimLightBusDriver::handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    const QByteArray d = request.getData();
    if (request.getCommand() == E::COSETDATA && d.size() == 2 && quint8(d.at(1)) == kScanKind) {
        handleScan(request, answers);
        return;
    }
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
    // The answer repeats the six request bytes and appends the seconds from byte 6 on. A device
    // that was never set reads as 0, the hash's default value.
    QByteArray data = d.left(6) + QByteArray(4, '\0');
    OvBytes::putBe32(data, 6, m_seconds.value(device));
    answers.append(answerTo(request, E::CODATA, data));
}

QByteArray SimLightBusDriver::scanResultData() const
{
    QByteArray data;
    data.append(char(kModuleType)).append(char(1)).append(char(busDrivers.size()));
    if (!scanRecordsOverride.isEmpty())
        return data + scanRecordsOverride;
    for (const ScannedDriver &driver : busDrivers) {
        QByteArray record(6, '\0');
        OvBytes::putBe32(record, 0, driver.serial);
        // The serial fills bytes 0 to 3 and the version byte 5; byte 4 stays 0.
        record[5] = char(driver.version);
        data += record + 'D';
    }
    return data;
}

void SimLightBusDriver::handleScan(const MyFrameDec &request, QList<MyFrameDec> &answers)
{
    answers.clear();
    ++scans;
    // An unacknowledged scan is counted, but m_lastScan keeps the earlier request, so scanReport
    // goes on answering that one.
    if (!scanAcknowledged)
        return;
    m_lastScan = request;
    answers.append(answerTo(request, E::COACKN, QByteArray()));
    for (int found = 1; found <= busDrivers.size(); ++found) {
        QByteArray progress;
        progress.append(char(kModuleType)).append(char(2)).append(char(found));
        answers.append(answerTo(request, E::CODATA, progress));
    }
    if (!holdScanResult)
        answers.append(answerTo(request, E::CODATA, scanResultData()));
}
