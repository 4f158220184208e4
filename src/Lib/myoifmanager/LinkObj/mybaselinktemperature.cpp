/*
 * Implements the output side of links that act on a temperature zone, from decoding the stored
 * parameters to describing the action. The command decides which state counts: set points live in
 * an owned parameter block, modes and the heat and cold flags in plain integers.
 * setParamFromStruct fills that state from a record, while getParamValue1, getParamType and
 * getParamLink hand it back, so their switches over the command have to agree. The flags exist
 * both in the link and in the block, and the set-point setters and the block reader carry them
 * across.
 */
#include "LinkObj/mybaselinktemperature.h"

#include <QDebug>
#include <QTime>

#include "IoObj/qzoneobj.h"
#include "LinkObj/qlinkonchange.h"
#include "ParamObj/qparamlinksetorder.h"

namespace {
using C = QBaseLinkDefs;

// The context is fixed, so mode names are looked up in one place whichever subclass asks.
QString modeText(const char *text)
{
    return QCoreApplication::translate("MyLinkGsmTemperatureZone", text);
}

QString setPointText(double value, const char *side)
{
    return QString::number(value, 'g', 6) + QStringLiteral("°C") + QLatin1String(side);
}
} // namespace

// Defaults are set for a new link alone; one made from a record gets its values through
// setParamFromStruct. The block is allocated in the initialiser list because setDefaultParams
// writes into it.
MyBaseLinkTemperature::MyBaseLinkTemperature(MyOifManager *installation, const TLink *record, int ov2Offset,
                                             QBaseIo *, QZoneObj *zone)
    : QBaseLink(installation, record, ov2Offset), m_zone(zone), m_setOrder(new QParamLinkSetOrder)
{
    m_outputObjectType = LinkObjectZone;
    if (!record)
        setDefaultParams();
}

// The set-point block is duplicated because each link deletes its own; sharing the pointer would
// free it twice. The zone is not owned, so both links point at the same one.
MyBaseLinkTemperature::MyBaseLinkTemperature(const MyBaseLinkTemperature &other)
    : QBaseLink(other), m_zone(other.m_zone),
      m_setOrder(other.m_setOrder ? new QParamLinkSetOrder(*other.m_setOrder) : nullptr),
      m_modeRegulation(other.m_modeRegulation), m_modeTemperature(other.m_modeTemperature),
      m_setPointFlags(other.m_setPointFlags)
{
    // Sets the record offset explicitly, so the copy ends up with the original's offset whatever
    // the block's copy constructor does with it.
    if (m_setOrder && other.m_setOrder)
        m_setOrder->setOv2Offset(other.m_setOrder->getOv2Offset());
}

// Pointers obtained from getSetOrder or getParamLink refer to this block and end with the link.
MyBaseLinkTemperature::~MyBaseLinkTemperature()
{
    delete m_setOrder;
    m_setOrder = nullptr;
}

void MyBaseLinkTemperature::setDefaultParams()
{
    if (!m_setOrder) {
        qWarning() << "QParamLinkSetOrder is null";
        return;
    }
    m_setOrder->setSetpointHeat(21.0);
    m_setOrder->setSetpointCold(30.0);
    // Bit 0 marks the heat set point; the OR leaves the cold bit, bit 1, as it was.
    m_setPointFlags |= 0x01;
}

// Without a block the getters return 0.0 after a warning, so that value alone does not prove a
// stored set point of zero.
double MyBaseLinkTemperature::getSetpointHeat() const
{
    if (!m_setOrder) {
        qWarning() << "QParamLinkSetOrder is null";
        return 0.0;
    }
    return m_setOrder->getSetpointHeat();
}

double MyBaseLinkTemperature::getSetpointCold() const
{
    if (!m_setOrder) {
        qWarning() << "QParamLinkSetOrder is null";
        return 0.0;
    }
    return m_setOrder->getSetpointCold();
}

void MyBaseLinkTemperature::setSetpointHeat(double v)
{
    if (!m_setOrder) {
        qWarning() << "QParamLinkSetOrder is null";
        return;
    }
    m_setOrder->setSetpointHeat(v);
}

void MyBaseLinkTemperature::setSetpointCold(double v)
{
    if (!m_setOrder) {
        qWarning() << "QParamLinkSetOrder is null";
        return;
    }
    m_setOrder->setSetpointCold(v);
}

// Heat and cold are independent bits: from 0x01, switching cold on gives 0x03, and switching heat
// off then gives 0x02. The result is copied to the block so that both places agree.
void MyBaseLinkTemperature::setSetpointIsHeat(bool on)
{
    m_setPointFlags = on ? (m_setPointFlags | 0x01) : (m_setPointFlags & ~0x01);
    if (m_setOrder)
        m_setOrder->setFlags(m_setPointFlags);
    else
        qWarning() << "QParamLinkSetOrder is null";
}

void MyBaseLinkTemperature::setSetpointIsCold(bool on)
{
    m_setPointFlags = on ? (m_setPointFlags | 0x02) : (m_setPointFlags & ~0x02);
    if (m_setOrder)
        m_setOrder->setFlags(m_setPointFlags);
    else
        qWarning() << "QParamLinkSetOrder is null";
}

// Appends to the action name what the command carries. With both flags set and 21 and 30 degrees,
// a set-point command ends in ": 21°C(Heat) - 30°C(Cool)"; with one flag, the other half and the
// separator disappear.
QString MyBaseLinkTemperature::getTemperatureActionText() const
{
    const bool heat = isSetpointHeat();
    const bool cold = isSetpointCold();
    QString text = getActionText();
    switch (m_command) {
    case C::CmdIncrease:
    case C::CmdDecrease:
        if (heat || cold)
            text += QStringLiteral(": ");
        if (heat)
            text += QStringLiteral("(Heat)");
        if (heat && cold)
            text += QStringLiteral(" - ");
        if (cold)
            text += QStringLiteral("(Cool)");
        return text;
    case C::CmdSetpointValue:
        if (heat || cold)
            text += QStringLiteral(": ");
        if (heat)
            text += setPointText(getSetpointHeat(), "(Heat)");
        if (heat && cold)
            text += QStringLiteral(" - ");
        if (cold)
            text += setPointText(getSetpointCold(), "(Cool)");
        return text;
    case C::CmdMode:
        text += QStringLiteral(": ");
        switch (m_modeTemperature) {
        case MyOvEnum::ModeAbsence: return text + modeText("Absence");
        case MyOvEnum::ModeAuto: return text + modeText("Automatic");
        case MyOvEnum::ModeComfort: return text + modeText("Comfort");
        case MyOvEnum::ModeFrost: return text + modeText("Frost");
        default: return text;
        }
    case C::CmdModeIncrement:
    case C::CmdModeDecrement:
        return text;
    case C::CmdRegulationMode:
        text += QStringLiteral(": ");
        switch (m_modeRegulation) {
        case MyOvEnum::ModeOff: return text + modeText("Off");
        case MyOvEnum::ModeHeat: return text + modeText("Heating");
        case MyOvEnum::ModeCool: return text + modeText("Cooling");
        case MyOvEnum::ModeMix: return text + modeText("Mixed");
        default: return text;
        }
    default:
        return QStringLiteral("Failure");
    }
}

// The single parameter byte changes meaning with the command: flags for a set-point step, the mode
// number for a mode. It mirrors the table 0 branch of setParamFromStruct, so a change to one needs
// the same change in the other.
quint8 MyBaseLinkTemperature::getParamValue1() const
{
    switch (m_command) {
    case C::CmdIncrease:
    case C::CmdDecrease: return quint8(m_setPointFlags & 0xFF);
    case C::CmdMode: return quint8(m_modeTemperature & 0xFF);
    case C::CmdRegulationMode: return quint8(m_modeRegulation & 0xFF);
    default: return QBaseLink::getParamValue1();
    }
}

// False is returned for null data or a set-point block that cannot be read. Unexpected commands
// and tables are logged and still return true, so one of them does not count as a failure.
bool MyBaseLinkTemperature::setParamFromStruct(char table, const QByteArray *data, quint8 command,
                                               const QTextCodec *codec)
{
    if (!data) {
        qDebug() << "Error param QLinkIoTemperatureZone = NULL";
        return false;
    }
    if (table == 0) {
        // An empty block reads as 0, which means no flags for a set-point step and goes through
        // validation for a mode.
        const quint8 byte = data->isEmpty() ? 0 : quint8(data->at(0));
        switch (command) {
        case C::CmdMode: {
            bool ok = false;
            // A byte that names no known mode must not reach m_modeTemperature, so automatic mode
            // takes its place; regulation modes are handled alike below, with heating as the
            // substitute.
            const MyOvEnum::ModeTemperature mode = MyOvEnum::validateModeTemperature(byte, &ok);
            if (!ok) {
                qWarning() << "unexpected mode temperature in link reset in mode auto";
                m_modeTemperature = MyOvEnum::ModeAuto;
            } else {
                m_modeTemperature = mode;
            }
            return true;
        }
        case C::CmdRegulationMode: {
            bool ok = false;
            const MyOvEnum::ModeRegulation mode = MyOvEnum::validateModeRegulation(byte, &ok);
            if (!ok) {
                qWarning() << "unexpected mode regulation in link reset in mode heat";
                m_modeRegulation = MyOvEnum::ModeHeat;
            } else {
                m_modeRegulation = mode;
            }
            return true;
        }
        case C::CmdModeIncrement:
        case C::CmdModeDecrement:
            return true;
        case C::CmdIncrease:
        case C::CmdDecrease:
            // The byte is taken whole, so bits above the heat and cold flags come back out through
            // getParamValue1.
            m_setPointFlags = byte;
            return true;
        default:
            qDebug() << "Command not handled" << command;
            return true;
        }
    }
    if (table == QBaseParam::TableParam8) {
        if (command != C::CmdSetpointValue) {
            qDebug() << "Command" << command << "not handled with PARAM8";
            return true;
        }
        SDataLinkSetOrder rec;
        // The order matters: the block must exist, then the bytes must decode into the record, and
        // then the block can be filled from it.
        if (!m_setOrder || !rec.setBytes(*data) || !m_setOrder->fillParamFromStruct(&rec, codec)) {
            qDebug() << "Unable to extra data from Ov2 table";
            return false;
        }
        const int flags = m_setOrder->getFlags();
        // Takes the two flag bits from the block and keeps the link's other bits: 0x05 with block
        // flags 0x02 becomes 0x04 | 0x02 = 0x06.
        m_setPointFlags = (m_setPointFlags & ~0x03) | (flags & 0x03);
        return true;
    }
    qDebug() << "Param type not handled" << char(table);
    return true;
}

QString MyBaseLinkTemperature::getNodeIcon(bool) const
{
    return m_zone ? m_zone->getNodeIcon(false) : QStringLiteral(":/Icons/ZoneIco");
}

// Must stay in step with getParamLink: the command that reports the set-point type here returns
// the block there, and the commands that report 0 return null.
int MyBaseLinkTemperature::getParamType() const
{
    switch (m_command) {
    case C::CmdSetpointValue: return PcParamLinkSetOrder;
    case C::CmdIncrease:
    case C::CmdDecrease:
    case C::CmdMode:
    case C::CmdModeIncrement:
    case C::CmdModeDecrement:
    case C::CmdRegulationMode: return 0;
    default:
        qWarning() << "Unexpected action" << int(m_command);
        return 0;
    }
}

QBaseParam *MyBaseLinkTemperature::getParamLink() const
{
    switch (m_command) {
    case C::CmdSetpointValue: return m_setOrder;
    case C::CmdIncrease:
    case C::CmdDecrease:
    case C::CmdMode:
    case C::CmdModeIncrement:
    case C::CmdModeDecrement:
    case C::CmdRegulationMode: return nullptr;
    default:
        qDebug() << "Unexpected action" << int(m_command);
        return nullptr;
    }
}

// The context translates the delay and conditions texts, so each input kind can use its own.
QString MyBaseLinkTemperature::temperatureDescription(const char *context, bool flag1, bool flag2) const
{
    const auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    QString text = getInputLinkText() + getOutputLinkText(flag1, flag2);
    text += QStringLiteral(" [") + getTemperatureActionText() + QLatin1Char(']');
    if (m_delay != 0)
        text += QStringLiteral(" [") + tr("delay ") + QTime(0, 0).addSecs(m_delay).toString(QStringLiteral("hh:mm:ss"))
                + QLatin1Char(']');
    const QString onChange = QLinkOnChange::onChangeEventText(context, m_inputEvent);
    // The general event text is asked for when there is no on-change text, so the description
    // never shows both.
    const QString event = onChange.isEmpty() ? getInputEventText() : QString();
    if (!onChange.isEmpty())
        text += onChange;
    else if (!event.isEmpty())
        text += QStringLiteral(" [") + event + QLatin1Char(']');
    if (!m_conditions.isEmpty())
        text += QStringLiteral(" [") + tr("conditions") + QLatin1Char(']');
    return text;
}
