/*
 * Gives links with an analog input their common behaviour: binding the input IO, decoding its
 * thresholds, writing the input part of the record and composing the description.
 * MyAnalogInputs::fromIo sorts an IO into one typed slot, and the other methods branch on which
 * slot is filled. A 0-10 V input keeps its two limits in plain bytes, whereas a sensor keeps them
 * in a MyParamEnv created with the link. Links on the analog function event use the function id
 * instead, which setExtraData must have supplied before the record is written or described.
 */
#include "LinkObj/mybaseanaloglink.h"

#include <QDebug>
#include <QTime>

#include "IoObj/myco2io.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myluxio.h"
#include "IoObj/mypressureio.h"
#include "IoObj/mywindio.h"
#include "IoObj/qin10vio.h"
#include "ParamObj/myparamenv.h"
#include "ParamObj/qparamlinkdmx.h"
#include "ParamObj/qparamlinkozev.h"
#include "globalclass/myfunctionclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {

// the table of the analog functions, named in byte 26 of a function link
constexpr quint8 kFunctionTable = 44;
// module type code of the ventilation module, whose fans may be switched off
constexpr int kMyBaseAnalogLinkFanModuleType = 23;

// Fixed notation keeps the digit after the point for whole numbers too, so 45 becomes "45.0".
QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

// The type code picks the cast, and a failed dynamic_cast leaves the chosen slot null. Callers
// therefore need a single test, io() being null, for a missing IO, an unsupported kind and a class
// mismatch.
MyAnalogInputs MyAnalogInputs::fromIo(QBaseIo *io)
{
    if (!io)
        return MyAnalogInputs();
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeIn10VIo: return MyAnalogInputs(dynamic_cast<QIn10VIo *>(io));
    case QBaseIoDefs::TypeHumidityIo: return MyAnalogInputs(dynamic_cast<MyHumidityIo *>(io));
    case QBaseIoDefs::TypePressureIo: return MyAnalogInputs(dynamic_cast<MyPressureIo *>(io));
    case QBaseIoDefs::TypeLuxIo: return MyAnalogInputs(dynamic_cast<MyLuxIo *>(io));
    case QBaseIoDefs::TypeCo2Io: return MyAnalogInputs(dynamic_cast<MyCo2Io *>(io));
    case QBaseIoDefs::TypeWindIo: return MyAnalogInputs(dynamic_cast<MyWindIo *>(io));
    default: return MyAnalogInputs();
    }
}

// Returns the first filled slot; wind comes last without a test, so an empty set yields null.
QBaseIo *MyAnalogInputs::io() const
{
    if (in10V)
        return in10V;
    if (humidity)
        return humidity;
    if (pressure)
        return pressure;
    if (lux)
        return lux;
    if (co2)
        return co2;
    return wind;
}

// A sensor gets its parameter object at once, while a 0-10 V link keeps m_paramInputLink as the
// base class left it; ov2_fillInputTable tells the two apart by that pointer. The context pointer
// is stored, not copied, so it must outlive the link, as a string literal does.
MyBaseAnalogLink::MyBaseAnalogLink(MyOifManager *installation, const TLink *record, int ov2Offset,
                                   const MyAnalogInputs &inputs, const char *context)
    : QBaseLink(installation, record, ov2Offset), m_inputs(inputs), m_context(context)
{
    m_valid = false;
    m_inputObjectType = LinkObjectIo;
    if (m_inputs.isSensor())
        setParamInputLink(new MyParamEnv());
}

// The inputs come from the caller rather than from the other link, which lets a copy be bound to a
// different IO while it keeps the function id and translation context.
MyBaseAnalogLink::MyBaseAnalogLink(const MyBaseAnalogLink &other, const MyAnalogInputs &inputs)
    : QBaseLink(other), m_inputs(inputs), m_functionId(other.m_functionId), m_context(other.m_context)
{
}

QList<MyBaseAnalogLink::ActionItem> MyBaseAnalogLink::always(std::initializer_list<QBaseLinkDefs::EnumCommand> commands)
{
    QList<ActionItem> items;
    for (QBaseLinkDefs::EnumCommand command : commands)
        items.append({command, Always});
    return items;
}

QString MyBaseAnalogLink::translate(const char *text) const
{
    return QCoreApplication::translate(m_context, text);
}

// Dispatches on the table number; a true result means the block was accepted, not that something
// was stored. An unknown table ends in the warning at the bottom and returns false.
bool MyBaseAnalogLink::setParamFromStruct(char table, const QByteArray *data, quint8 command, const QTextCodec *codec)
{
    // Plain char may be signed, so without the cast a table number of 128 or more would turn
    // negative and match no case.
    switch (quint8(table)) {
    case 0:
        // Both bytes are read below, and QByteArray::at must not be called past the end, so a
        // one-byte block is refused as well as a missing one.
        if (!data || data->size() < 2) {
            qDebug() << "Error param QBaseLink = NULL";
            return false;
        }
        m_paramValue1 = quint8(data->at(0));
        m_paramValue2 = quint8(data->at(1));
        return true;
    case QBaseParam::TableParam8:
        // A subclass that does not read colours leaves the switch here and has the table reported
        // as unhandled.
        if (!readsColourTable())
            break;
        // With another command the block is accepted but nothing is stored. For the colour command
        // a parameter object is set even when data is null; it then keeps its initial values.
        if (command == QBaseLinkDefs::CmdSendColor) {
            auto *colour = new QParamLinkOzev();
            if (data) {
                const SDataLinkOZEV_COLOR rec = ov2RecordFrom<SDataLinkOZEV_COLOR>(*data);
                colour->fillParamFromStruct(&rec);
            }
            setParamLink(colour);
        }
        return true;
    case QBaseParam::TableParam16: {
        if (!m_inputs.io())
            return true;
        if (!m_inputs.isSensor()) {
            qWarning() << "ERROR parmeters not treated";
            return true;
        }
        // An existing MyParamEnv is filled in place; a new one is made when there is none or the
        // parameter held is of another class.
        auto *env = dynamic_cast<MyParamEnv *>(m_paramInputLink);
        if (!env) {
            env = new MyParamEnv();
            setParamInputLink(env);
        }
        // The local record is built even for null data, from an empty array, but the call below
        // then passes a null pointer so that the parameter object itself decides the result.
        const SData16 rec = ov2RecordFrom<SData16>(data ? *data : QByteArray());
        const bool ok = env->fillParamFromStruct(data ? &rec : nullptr, codec);
        if (!ok)
            qWarning() << "Unable to extract data from Ov2 Table" << ok;
        return ok;
    }
    case QBaseParam::TableParamLinkDmx:
        // The first DMX block wins: once m_paramLink is set, a later block is accepted and
        // ignored.
        if (!m_paramLink) {
            auto *dmx = new QParamLinkDmx();
            if (data) {
                const SDataLinkDmx rec = ov2RecordFrom<SDataLinkDmx>(*data);
                dmx->fillParamFromStruct(&rec);
            }
            m_paramLink = dmx;
        }
        return true;
    default:
        break;
    }
    qWarning() << "Param Type not handled" << int(quint8(table));
    return false;
}

bool MyBaseAnalogLink::setExtraData(int table, qintptr data)
{
    if (table != kFunctionTable)
        return false;
    // The pointer-sized argument carries a plain id here, not an address.
    m_functionId = int(data);
    return true;
}

// Three exclusive cases, tested in this order: function event, sensor, 0-10 V input. The function
// event must come first because a sensor link also has a MyParamEnv and would otherwise return
// before its function was written.
bool MyBaseAnalogLink::ov2_fillInputTable(TLink &record) const
{
    // a link that follows a function names it there, whatever its thresholds
    if (m_inputEvent == EventAnalogFunction) {
        MyFunctionClass function;
        MyGlobalData *data = m_installation ? m_installation->getGlobalData() : nullptr;
        // A negative offset must not reach the 16-bit field, where -1 would be stored as 65535 and
        // name an unrelated entry.
        if (data && data->getFunctionById(function, m_functionId) && function.getOv2Offset() >= 0) {
            record.setU8(TLink::InputExtraKind, kFunctionTable);
            record.setLe16(TLink::InputData, quint16(function.getOv2Offset()));
            return true;
        }
        qDebug() << "function not found Id :" << m_functionId;
        // No reference at all: offset 0 would name the first function of
        // table 44 and the link would reopen bound to it.
        record.setU8(TLink::InputExtraKind, 0);
        record.setLe16(TLink::InputData, 0);
        return true;
    }
    // a sensor link: the record writer stores the threshold record there
    if (m_paramInputLink)
        return true;
    record.setU8(TLink::InputExtraKind, 0);
    record.setU8(TLink::InputData, m_inputData1);
    record.setU8(TLink::InputData + 1, m_inputData2);
    return true;
}

int MyBaseAnalogLink::ov2_getInputType() const
{
    return OvTableIo;
}

QBaseIo *MyBaseAnalogLink::getInputIo() const
{
    return m_inputs.io();
}

// True means that the two IOs are compatible, not that a swap took place: an oldIo that is not
// this link's input leaves the link unchanged and still returns true.
bool MyBaseAnalogLink::replaceInput(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo)
        return false;
    if (oldIo->getOv2Type() != newIo->getOv2Type()) {
        warnTypeMismatch(oldIo, newIo);
        return false;
    }
    // The legacy type alone is not enough, since the typed slot depends on getTypeIo(). The input
    // is replaced after fromIo has found a slot, so a failed cast cannot leave the link without
    // one.
    if (oldIo == m_inputs.io() && oldIo->getTypeIo() == newIo->getTypeIo()) {
        const MyAnalogInputs replacement = MyAnalogInputs::fromIo(newIo);
        if (replacement.io())
            m_inputs = replacement;
    }
    return true;
}

// Keeps the order of the items, so the caller's list fixes the order in which commands are
// offered. A null fan drops the fan-module commands.
QList<QBaseLinkDefs::EnumCommand> MyBaseAnalogLink::buildActions(const QList<ActionItem> &items, QBaseIo *led,
                                                                 QBaseIo *fan) const
{
    QList<QBaseLinkDefs::EnumCommand> actions;
    for (const ActionItem &item : items) {
        bool offered = true;
        switch (item.condition) {
        case Always: break;
        // asked about the light input only: every other input answers true
        case WhenTempo: offered = isInputHandleTempoCmd(m_inputs.lux); break;
        case WhenBlink: offered = isBlinkingAllowed(led); break;
        case WhenColour: offered = isColorAllowed(led); break;
        case WhenFanModule: offered = fan && fan->getTypeModuleOfParent() == kMyBaseAnalogLinkFanModuleType; break;
        }
        if (offered)
            actions.append(item.command);
    }
    return actions;
}

// Dereferences the MyParamEnv without a test, so a caller must first make sure that
// m_paramInputLink is one, as getDescription does. Light levels are shown as returned, the other
// sensors with one decimal; humidity between 40 and 60 gives " 40.0 %rH to 60.0 %rH".
QString MyBaseAnalogLink::thresholdText() const
{
    const auto *env = dynamic_cast<const MyParamEnv *>(m_paramInputLink);
    const bool between = m_inputEvent == EventValueBetween;
    QString low;
    QString high;
    const char *unit = nullptr;
    const char *betweenText = nullptr;
    if (m_inputs.lux) {
        low = QString::number(env->getLowLux());
        high = QString::number(env->getHighLux());
        unit = " lx";
        betweenText = QT_TRANSLATE_NOOP("QLinkAnalogIo", " %1 lx to %2 lx");
    } else {
        low = oneDecimal(env->getLowValue());
        high = oneDecimal(env->getHighValue());
        if (m_inputs.humidity) {
            unit = " %rH";
            betweenText = QT_TRANSLATE_NOOP("QLinkAnalogIo", " %1 %rH to %2 %rH");
        } else if (m_inputs.pressure) {
            unit = " hPa";
            betweenText = QT_TRANSLATE_NOOP("QLinkAnalogIo", " %1 hPa to %2 hPa");
        } else if (m_inputs.co2) {
            unit = " ppm";
            betweenText = QT_TRANSLATE_NOOP("QLinkAnalogIo", " %1 ppm to %2 ppm");
        } else if (env->isWindDirection()) {
            // Wind is what remains once the other sensors are ruled out, and the parameter object
            // tells a direction in degrees from a speed.
            unit = "\u00b0";
            betweenText = QT_TRANSLATE_NOOP("QLinkAnalogIo", " %1\u00b0 to %2\u00b0");
        } else {
            unit = " km/h";
            betweenText = QT_TRANSLATE_NOOP("QLinkAnalogIo", " %1 km/h to %2 km/h");
        }
    }
    if (between)
        return translate(betweenText).arg(low, high);
    // The unit may hold a degree sign, which takes two bytes in UTF-8; decoding it as Latin-1
    // would show two characters.
    return low + QString::fromUtf8(unit);
}

QString MyBaseAnalogLink::getDescription(bool flag1, bool flag2) const
{
    QString text = getInputEventText() + QLatin1Char(' ');
    const int event = m_inputEvent;
    // The range test relies on the threshold events having consecutive numbers from
    // EventValueAbove to EventValueBetween.
    const bool thresholdEvent = event >= EventValueAbove && event <= EventValueBetween;
    if (event == EventAnalogFunction) {
        MyFunctionClass function;
        MyGlobalData *data = m_installation ? m_installation->getGlobalData() : nullptr;
        if (data && data->getFunctionById(function, m_functionId)) {
            // The function's name replaces the event text, and the action and delay are left out.
            // When the function is not found, the text below runs on into the common tail instead,
            // which does show them.
            text = function.getName() + QLatin1Char(' ') + translate("on: ") + QLatin1Char(' ')
                + getOutputLinkText(flag1, flag2);
            if (!m_conditions.isEmpty())
                text += QStringLiteral(" [") + translate("conditions") + QLatin1Char(']');
            return text;
        }
        text = translate("input function missing");
    } else if (!thresholdEvent) {
        return QString();
    } else if (m_inputs.in10V) {
        if (event == EventValueBetween)
            text += translate(" %1 to %2")
                        .arg(m_inputs.in10V->getValueAndPercentText(m_inputData1),
                             m_inputs.in10V->getValueAndPercentText(m_inputData2));
        else
            text += m_inputs.in10V->getValueAndPercentText(m_inputData1);
    } else if (m_inputs.isSensor()) {
        // Guards thresholdText, which needs a MyParamEnv.
        if (!dynamic_cast<const MyParamEnv *>(m_paramInputLink))
            return QStringLiteral("???");
        text += thresholdText();
    } else {
        return QString();
    }
    text += QLatin1Char(' ') + getOutputLinkText(flag1, flag2);
    text += QStringLiteral(" [") + getActionText() + QLatin1Char(']');
    // The delay is in seconds and is shown as a clock time: 90 becomes "00:01:30". Zero is left
    // out.
    if (m_delay != 0)
        text += QStringLiteral(" [") + translate("delay ") + QTime(0, 0).addSecs(m_delay).toString(QStringLiteral("hh:mm:ss"))
            + QLatin1Char(']');
    if (!m_conditions.isEmpty())
        text += QStringLiteral(" [") + translate("conditions") + QLatin1Char(']');
    return text;
}
