#include "elecmeterframes.h"

#include <QAbstractButton>
#include <QDebug>
#include <QLocale>
#include <QtMath>

#include "ModuleObj/qbasemodule.h"
#include "myframeconstants.h"
#include "myframedec.h"
#include "ovbytes.h"
#include "ovclock.h"
#include "paramformprompts.h"
#include "utils.h"

using E = MyFrameDecEnum;

namespace ElecMeterFrames {

namespace {

constexpr int kLeadingBytes = 3;     // type, block, a byte the dialogs skip
constexpr int kRecordSize = 19;      // year, month, day, two 64-bit counters
constexpr int kCounterOffset = 3;    // first counter inside a record
constexpr int kThreePhaseReset = 4;  // the byte the three-phase reset adds
constexpr int kResetPadding = 16;
constexpr int kLiveMinimum = 20;   // data bytes of the shortest live block taken

// The block after the leading bytes, zero-filled to `size`: the meters may
// send less than the layout and the missing fields read as zero.
QByteArray blockOf(const QByteArray &data, int size)
{
    QByteArray block = data.mid(kLeadingBytes);
    if (block.size() < size)
        block.append(QByteArray(size - block.size(), '\0'));
    return block;
}

bool startsWith(const QByteArray &data, quint8 type, quint8 block)
{
    return data.size() >= 2 && quint8(data.at(0)) == type && quint8(data.at(1)) == block;
}

void readDate(const QByteArray &block, int offset, CounterReading *reading)
{
    reading->year = OvBytes::getU8(block, offset);
    reading->month = OvBytes::getU8(block, offset + 1);
    reading->day = OvBytes::getU8(block, offset + 2);
}

// A counter with the top bit set is a large energy, never a negative one.
double counterAt(const QByteArray &block, int recordOffset)
{
    return double(OvBytes::getBe<quint64>(block, recordOffset + kCounterOffset));
}

} // namespace

QString CounterReading::energyText() const
{
    return Utils::formatWithSiPrefix(energyWh, 0, QStringLiteral("Wh"));
}

QString CounterReading::dateText() const
{
    const QDate date = resetDate();
    return date.isValid() ? QLocale::system().toString(date, QLocale::ShortFormat) : QString();
}

QByteArray counterRequest(quint8 moduleType, int channels)
{
    QByteArray data;
    data.append(char(moduleType)).append(char(kCounterBlock));
    if (channels >= 0)
        data.append(char(channels));
    return data;
}

int channelsOfWiring(int wiring)
{
    switch (wiring) {
    case 4:
        return 1;
    case 8:
        return 2;
    case 12:
        return 3;
    default:
        return 0;
    }
}

QByteArray resetRequest(quint8 moduleType, quint8 sequence, const QDate &date)
{
    QByteArray data;
    data.append(char(moduleType)).append(char(kCounterBlock)).append(char(sequence));
    data.append(MyFrameConstants::guardWord());
    if (moduleType == kThreePhaseType)
        data.append(char(kThreePhaseReset));
    data.append(char(date.year() % 100)).append(char(date.month())).append(char(date.day()));
    data.append(QByteArray(kResetPadding, '\0'));
    return data;
}

bool decodeSinglePhaseCounter(const QByteArray &data, CounterReading *reading)
{
    constexpr int kMinimum = 20;
    if (data.size() < kMinimum || !startsWith(data, kSinglePhaseType, kCounterBlock))
        return false;
    const QByteArray block = blockOf(data, kRecordSize);
    readDate(block, 0, reading);
    reading->energyWh = counterAt(block, 0) / 3600;
    return true;
}

bool decodeThreePhaseCounter(const QByteArray &data, CounterReading *reading)
{
    constexpr int kMinimum = 18;
    constexpr int kModeOffset = 0, kFirstRecord = 1;
    if (data.size() < kMinimum || !startsWith(data, kThreePhaseType, kCounterBlock))
        return false;
    // the meters may stop before the last records: what they leave out counts as zero
    const QByteArray block = blockOf(data, kFirstRecord + 3 * kRecordSize);
    const bool sumOfPhases = OvBytes::getU8(block, kModeOffset) == 0;
    readDate(block, kFirstRecord, reading);
    double counter = 0;
    for (int i = 0; i < (sumOfPhases ? 3 : 1); ++i)
        counter += counterAt(block, kFirstRecord + i * kRecordSize);
    reading->energyWh = counter / 3600;
    return true;
}

bool decodeLiveValues(const QByteArray &data, PhaseValues phases[3])
{
    constexpr int kFirstPhase = 2, kPhaseSize = 6;
    // the fields after the 20th byte, the last phase's current and angle,
    // read as zero when the meter leaves them out
    if (data.size() < kLiveMinimum || !startsWith(data, kThreePhaseType, kLiveBlock))
        return false;
    const QByteArray block = blockOf(data, kFirstPhase + 3 * kPhaseSize);
    for (int k = 0; k < 3; ++k) {
        const int at = kFirstPhase + k * kPhaseSize;
        phases[k].volts = OvBytes::getBe16(block, at);
        phases[k].amperes = OvBytes::getBe16(block, at + 2) / 100.0;
        phases[k].degrees = OvBytes::getBe<qint16>(block, at + 4) / 10.0;
    }
    for (int k = 0; k < 3; ++k)
        phases[k].watts = phases[0].volts * phases[k].amperes * qCos(phases[k].degrees * 0.017453292519943295);
    return true;
}

QString measureText(double value, const char *unit)
{
    return QString::number(value, 'g', 6) + QLatin1String(unit);
}

QString powerText(const PhaseValues &phase)
{
    return measureText(phase.watts, " W") + QStringLiteral(" (PF = ")
        + QString::number(qCos(phase.degrees * 0.017453292519943295), 'f', 2) + QStringLiteral(" / ")
        + QString::number(phase.degrees, 'f', 1) + QString::fromUtf8("°)");
}

int helloVersion(const QByteArray &data)
{
    constexpr int kVersionByte = 3;
    if (data.endsWith("LDR"))
        return kHelloLoader;
    if (data.size() <= kVersionByte)
        return kHelloNoVersion;
    return qint8(data.at(kVersionByte));
}

MyTreatComPc::retryParams awaiting(const MyTreatComPc *com, int command, quint8 firstByte, quint8 secondByte)
{
    return com->getRetryDefault().expecting(command, firstByte, secondByte);
}

MyFrameDec sendToMeter(MyTreatComPc *com, QBaseModule *module, int command, const QByteArray &data, int answer,
                       quint8 firstByte, quint8 secondByte)
{
    MyFrameDec sent;
    com->sendFrameToModule(command, module, data, awaiting(com, answer, firstByte, secondByte), sent, 4);
    return sent;
}

MyFrameDec sendResetToMeter(MyTreatComPc *com, QBaseModule *module, const QByteArray &request)
{
    MyTreatComPc::retryParams params = awaiting(com, E::COACKN);
    params.resend = false;
    MyFrameDec sent;
    com->sendFrameToModule(E::COSETDATA, module, request, params, sent, 4);
    return sent;
}

void tellResetFailed(QWidget *parent, MyTreatComPc::ComError error, bool requestSent)
{
    const char *text = nullptr;
    if (requestSent && error == MyTreatComPc::ErrorTaskNoAnswer)
        text = QT_TRANSLATE_NOOP("ElecMeterFrames",
                                 "The meter did not answer the reset request: its counters may not have been reset.");
    else if (error == MyTreatComPc::ErrorTaskNoAnswer)
        text = QT_TRANSLATE_NOOP("ElecMeterFrames", "The counters were not reset: the meter did not answer.");
    else
        text = QT_TRANSLATE_NOOP("ElecMeterFrames", "The counters were not reset: the request could not be sent.");
    ParamFormPrompts::current().warning(parent, QStringLiteral("brisalto"),
                                        QCoreApplication::translate("ElecMeterFrames", text));
}

ResetCheck checkReset(const CounterReading *before, const CounterReading &after, const QDate &sent)
{
    // a reset writes the date it carries: another date is no reset of it
    if (after.resetDate() != sent)
        return ResetCheck::NotTaken;
    // the same date and less energy than just before: the counters started
    // again; none at all since that date is what the reset leaves
    if ((before && after.energyWh < before->energyWh) || after.energyWh == 0)
        return ResetCheck::Taken;
    return ResetCheck::NotKnown;
}

void tellResetCheck(QWidget *parent, ResetCheck check, const CounterReading *after)
{
    QString text;
    if (!after) {
        text = QCoreApplication::translate("ElecMeterFrames",
                                           "The reset request's acknowledgement may repeat an earlier frame's and "
                                           "the counters could not be read back: whether they were reset is not "
                                           "known.");
    } else if (check == ResetCheck::NotTaken) {
        text = QCoreApplication::translate("ElecMeterFrames",
                                           "The counters were not reset: the meter reads %1 since %2.")
                   .arg(after->energyText(), after->dateText());
    } else if (check == ResetCheck::NotKnown) {
        text = QCoreApplication::translate("ElecMeterFrames",
                                           "The reset request's acknowledgement may repeat an earlier frame's and "
                                           "the meter reads %1 since %2: whether its counters were reset is not "
                                           "known.")
                   .arg(after->energyText(), after->dateText());
    } else {
        return;
    }
    ParamFormPrompts::current().warning(parent, QStringLiteral("brisalto"), text);
}

bool confirmCounterReset(QWidget *parent)
{
    return ParamFormPrompts::current().ask(parent, QStringLiteral("brisalto"),
                                           QCoreApplication::translate("ElecMeterFrames",
                                                                       "Do you really want to reset counters ?"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

void TaskState::holdWhileResetting(const QList<QWidget *> &buttons, QAbstractButton *reset)
{
    hold.setControls({nullptr, buttons, reset,
                      QCoreApplication::translate("ElecMeterFrames", "Sending to the module..."), {}, {}});
}

bool TaskState::proceeds(const MyTreatComPc *com, MyTreatComPc::returnOfTaskStatus status)
{
    if (!com) {
        qDebug() << "Error no Com open";
        return false;
    }
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        qDebug() << m_errorWord << status;
        end();
        return false;
    }
    return true;
}

void TaskState::stampToday()
{
    const QDate today = OvClock::today();
    reading.year = quint8(today.year() % 100);
    reading.month = quint8(today.month());
    reading.day = quint8(today.day());
}

MyTreatComPc::returnOfTaskStatus TaskState::statusOfError(MyTreatComPc::ComError error)
{
    return error == MyTreatComPc::ErrorTaskNoAnswer ? MyTreatComPc::TaskTimeout : MyTreatComPc::TaskError;
}

} // namespace ElecMeterFrames
