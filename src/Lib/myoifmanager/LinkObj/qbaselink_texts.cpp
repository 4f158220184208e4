// Action texts, descriptions and condition lists of a link.
#include "LinkObj/qbaselink.h"
#include "IoObj/myfanio.h"
#include "IoObj/qgsmoutput.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qfanmodule.h"
#include "ParamObj/qparamsound.h"

#include <QDebug>
#include <QTime>

#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qparamlinkstation.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamlinktext.h"
#include "ParamObj/qparamlinkcamera.h"
#include "ParamObj/qparamlinkir.h"
#include "globalclass/mycardaccessitem.h"
#include "globalclass/mycodeirclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {

// module type code of the DALI gateways, whose links take a DALI fade time
constexpr int kDaliModuleType = 63;

// The duration is laid on a clock that starts at midnight: 3661 reads 01:01:01, and a full day of
// 86400 seconds wraps round to 00:00:00.
QString hhmmss(int seconds)
{
    return QTime(0, 0).addSecs(seconds).toString(Qt::TextDate);
}

// The source number the amplifier gives its tuner.
constexpr int kQBaseLinkTunerSource = 4;

// Minutes and seconds; hours are shown as well once there are any.
QString minutesSeconds(int seconds)
{
    const QTime time = QTime(0, 0).addSecs(seconds);
    // 90 reads 01:30 and 3600 reads 01:00:00; in the short form a full hour would show as 00:00.
    return seconds >= 3600 ? time.toString(QStringLiteral("hh:mm:ss")) : time.toString(QStringLiteral("mm:ss"));
}

// Accepts a null memo and answers false for it.
bool isRgbwMemo(const QMemoObj *memo)
{
    return memo && memo->getMemoType() == QMemoObj::MemoRgbw;
}

} // namespace

QString QBaseLink::getActionText(QBaseLinkDefs::EnumCommand command) const
{
    const QString defaultText = QBaseLinkDefs::getDefaultActionText(int(command));
    switch (command) {
    case QBaseLinkDefs::CmdValue:
        // The same command sets a speed on a fan, a plain value on a variable and a level
        // elsewhere, so the output object has to be resolved before the wording is known.
        if (m_outputObjectType == LinkObjectMemo) {
            QMemoObj *memo = getOutputMemo();
            if (!memo) {
                qDebug() << " Error output memo not found";
                return tr("???");
            }
            const int type = memo->getMemoType();
            return (type == QMemoObj::MemoOwej || type == QMemoObj::MemoFan) ? tr("Speed") : tr("Dimmer value");
        }
        if (m_outputObjectType == LinkObjectVariable)
            return tr("Value");
        if (m_outputObjectType == LinkObjectIo) {
            QBaseIo *io = getOutputIo();
            if (!io) {
                qDebug() << " Error output io not found";
                return tr("???");
            }
            const int type = io->getTypeIo();
            return (type == QBaseIoDefs::TypeOwejComboIo || type == QBaseIoDefs::TypeFanIo) ? tr("Speed")
                                                                                           : tr("Dimmer value");
        }
        // Reached for outputs that are neither memo, variable nor IO.
        return tr("Dimmer value");
    case QBaseLinkDefs::CmdValueOff:
        // A variable has no off state, so its alternate value is worded as 0.
        return ov2_getOutputType() == OvTableVariable ? tr("Value/0 alternated") : tr("Value/Off alternated");
    case QBaseLinkDefs::CmdIncrease:
    // Both directions share one branch so that their tests can't drift apart; up just picks the
    // word of each pair.
    case QBaseLinkDefs::CmdDecrease: {
        const bool up = command == QBaseLinkDefs::CmdIncrease;
        if (m_outputObjectType == LinkObjectMemo) {
            QMemoObj *memo = getOutputMemo();
            if (!memo) {
                qDebug() << " Error output memo not found";
                return tr("???");
            }
            const int type = memo->getMemoType();
            if (type == QMemoObj::MemoOwej || type == QMemoObj::MemoFan)
                return up ? tr("Increase speed") : tr("Decrease speed");
            return up ? tr("Increase") : tr("Decrease");
        }
        if (m_outputObjectType == LinkObjectZone)
            return up ? tr("Increment setpoint") : tr("Decrement setpoint");
        if (m_outputObjectType == LinkObjectIo) {
            QBaseIo *io = getOutputIo();
            if (!io) {
                qDebug() << " Error output io not found";
                return tr("???");
            }
            const int type = io->getTypeIo();
            if (type == QBaseIoDefs::TypeOwejComboIo || type == QBaseIoDefs::TypeFanIo)
                return up ? tr("Increase speed") : tr("Decrease speed");
            return tr("???");
        }
        return up ? tr("Increase") : tr("Decrease");
    }
    case QBaseLinkDefs::CmdSendText:
        return m_outputObjectType == LinkObjectNotif ? tr("Send notification") : tr("Send text");
    case QBaseLinkDefs::CmdDmxValue:
    case QBaseLinkDefs::CmdDmxValueOff:
    case QBaseLinkDefs::CmdDmxRaise:
    case QBaseLinkDefs::CmdDmxDrop: {
        // DMX and RGBW outputs share these command numbers, while the table text speaks of DMX.
        // The output, a single IO or a memo, is therefore checked first, and the table text is
        // replaced for RGBW alone.
        bool rgbw = false;
        if (m_outputObjectType == LinkObjectIo) {
            QBaseIo *io = getOutputIo();
            if (!io) {
                qDebug() << " Error output io not found";
                return tr("???");
            }
            rgbw = io->getTypeIo() == QBaseIoDefs::TypeRgbwIo;
        } else if (m_outputObjectType == LinkObjectMemo) {
            QMemoObj *memo = getOutputMemo();
            if (!memo) {
                qDebug() << " Error output io not found";
                return tr("???");
            }
            rgbw = isRgbwMemo(memo);
        }
        if (!rgbw)
            return defaultText;
        switch (command) {
        case QBaseLinkDefs::CmdDmxValue: return tr("Color value");
        case QBaseLinkDefs::CmdDmxValueOff: return tr("Color value/Off alternated");
        case QBaseLinkDefs::CmdDmxRaise: return tr("HSV dimmer function raise");
        // Stands for CmdDmxDrop, the one command of the outer case group not named above.
        default: return tr("HSV dimmer function drop");
        }
    }
    default:
        return defaultText;
    }
}

// Returns the transition time with its leading space, ready to be appended, or nothing when m_time
// is 0. For a DALI fade m_time is passed to QDaliIo to be turned into text; otherwise it is a
// number of seconds, so 90 gives " in 00:01:30".
QString QBaseLink::timeSuffix(bool daliFade) const
{
    if (m_time == 0)
        return QString();
    if (daliFade)
        return tr(" in %1s").arg(QDaliIo::getFadeTimeText(m_time));
    return tr(" in %1").arg(hhmmss(m_time));
}

// Completes the text of CmdValue and CmdValueOff. How m_value reads depends on the output: a speed
// name for fans, a bare number for variables, a percentage for the rest. An output that can't be
// found gives an empty string, which also drops shortText.
QString QBaseLink::getValueActionText(const QString &shortText) const
{
    // Built up front because the DALI, default memo, IO and fallback branches all start with it,
    // for example "Dimmer value: 50%".
    const QString percent = shortText + QStringLiteral(": ") + QString::number(m_value) + QLatin1Char('%');
    switch (ov2_getOutputType()) {
    case OvTableMemo: {
        QMemoObj *memo = getOutputMemo();
        if (!memo) {
            qDebug() << "memo not found in link";
            return QString();
        }
        switch (memo->getMemoType()) {
        case QMemoObj::MemoFan:
            return QFanModule::getSpeedTexts().value(m_value);
        case QMemoObj::MemoOwej:
            return MyFanIo::getSpeedText(m_value);
        case QMemoObj::MemoDali:
            // The fade time of a DALI memo is shown even when m_time is 0, a case timeSuffix()
            // leaves out.
            return percent + tr(" in %1s").arg(QDaliIo::getFadeTimeText(m_time));
        default:
            return percent + timeSuffix(false);
        }
    }
    case OvTableVariable:
        // Variables show neither a percent sign nor a time.
        return shortText + QStringLiteral(": set ->") + QString::number(m_value);
    case OvTableIo: {
        QBaseIo *io = getOutputIo();
        if (!io) {
            qDebug() << "output Io not found in link";
            return QString();
        }
        const int type = io->getTypeIo();
        if (type == QBaseIoDefs::TypeOwejComboIo)
            return shortText + QStringLiteral(": ") + QFanModule::getSpeedTexts().value(m_value);
        if (type == QBaseIoDefs::TypeFanIo) {
            const bool fan = dynamic_cast<const MyFanIo *>(io) != nullptr;
            return shortText + QStringLiteral(": ") + (fan ? MyFanIo::getSpeedText(m_value) : QString());
        }
        // The parent module's type decides how m_time is read, since the IO type alone does not
        // select the DALI form here.
        return percent + timeSuffix(io->getTypeModuleOfParent() == kDaliModuleType);
    }
    default:
        return percent + timeSuffix(false);
    }
}

QString QBaseLink::getActionText() const
{
    const QString t = getActionText(m_command);
    switch (m_command) {
    case QBaseLinkDefs::CmdOnOff:
    case QBaseLinkDefs::CmdOn:
    case QBaseLinkDefs::CmdOff:
    case QBaseLinkDefs::CmdMaintain:
    case QBaseLinkDefs::CmdIncrease:
    case QBaseLinkDefs::CmdDecrease:
        return t;
    case QBaseLinkDefs::CmdValue:
    case QBaseLinkDefs::CmdValueOff:
        return getValueActionText(t);
    case QBaseLinkDefs::CmdTimer:
    case QBaseLinkDefs::CmdDimmerTimer:
        // The running time of a timer is in m_timeTempo; m_time is the transition time used by the
        // value and volume commands.
        return t + QLatin1Char(' ') + hhmmss(m_timeTempo);
    case QBaseLinkDefs::CmdUp:
    case QBaseLinkDefs::CmdDown:
        // With m_timeTempo at 90 this reads "Up 01:30"; at 0 no time is shown.
        return t + QLatin1Char(' ') + (m_timeTempo != 0 ? minutesSeconds(m_timeTempo) : QString());
    case QBaseLinkDefs::CmdSendText:
        // The notification's title is not repeated here, as getOutputLinkText() already gives it.
        if (m_outputObjectType == LinkObjectNotif)
            return t;
        // The text belongs to the link's parameter object, not to the output, so both the output
        // type and the parameter class must fit before it is shown.
        if (getOutputIo() && getOutputIo()->getTypeIo() == QBaseIoDefs::TypeTextOutputIo)
            if (auto *text = dynamic_cast<MyParamLinkText *>(m_paramLink))
                return t + QStringLiteral(" '") + text->getText() + QLatin1Char('\'');
        qDebug() << "Error: QTextOutputIo not found";
        return t + QLatin1Char(' ') + tr("Error, no text found");
    case QBaseLinkDefs::CmdSendSms:
        if (m_outputObjectType != LinkObjectIo) {
            qDebug() << "output is not a gsmoutput";
            return tr("???");
        }
        if (!getOutputIo()) {
            qDebug() << "output Io not found in link";
            return tr("???");
        }
        if (const auto *sms = dynamic_cast<const QGsmOutput *>(getOutputIo())) {
            // All three strings go into one arg() call, which fills the places in a single pass.
            // With chained calls, a %2 or %3 typed in the SMS text would be taken for a place to
            // fill.
            if (sms->getTypeIo() == QBaseIoDefs::TypeGsmOutput)
                return QStringLiteral("%1 '%2' to %3").arg(t, sms->getSmsText(), sms->getContactText());
        }
        return QString();
    // Source names are kept in the amplifier's sound parameters, so the amplifier module has to be
    // reached from the output first.
    case QBaseLinkDefs::CmdSelectSource: {
        const QAmpliModule *amplifier = nullptr;
        if (m_outputObjectType == LinkObjectIo) {
            const QBaseIo *io = getOutputIo();
            if (io && io->getTypeIo() == QBaseIoDefs::TypeSoundIo)
                amplifier = dynamic_cast<const QAmpliModule *>(io->getParentModule());
        } else if (m_outputObjectType == LinkObjectMemo) {
            const QMemoObj *memo = getOutputMemo();
            if (!memo) {
                qDebug() << "output memo not found in link";
                return tr("???");
            }
            const QBaseIo *first = memo->getIo(0);
            amplifier = first ? dynamic_cast<const QAmpliModule *>(first->getParentModule()) : nullptr;
        } else {
            qDebug() << "output type not handeled in link";
            return tr("???");
        }
        if (!amplifier) {
            qDebug() << "Can't cast output Io";
            return tr("???");
        }
        const int source = m_paramValue1;
        // The tuner is answered before the sound parameters are read, so it is shown even when the
        // amplifier has none.
        if (source == kQBaseLinkTunerSource)
            return t + QStringLiteral(": ") + tr("Tuner");
        const QParamSound *sound = amplifier->getParamSound();
        return t + QStringLiteral(": ") + (sound ? sound->getSourceName(source) : QString());
    }
    case QBaseLinkDefs::CmdAudioOff:
        return t + QStringLiteral(": ") + hhmmss(m_time);
    case QBaseLinkDefs::CmdVolume:
    case QBaseLinkDefs::CmdVolumeOff:
        // A volume of 40 reached in 10 seconds reads "Volume: 40% in 00:00:10".
        return t + QStringLiteral(": ") + QString::number(m_value) + QLatin1Char('%')
            + (m_time != 0 ? QStringLiteral(" in ") + hhmmss(m_time) : QString());
    case QBaseLinkDefs::CmdFrequency:
        // Two fixed decimals, so 98.5 reads 98.50 MHz.
        return t + QStringLiteral(": ") + QString::number(getFrequency(), 'f', 2) + QStringLiteral(" MHz");
    case QBaseLinkDefs::CmdStation: {
        const QParamLinkStation *station = dynamic_cast<const QParamLinkStation *>(m_paramLink);
        if (!station) {
            qDebug() << "Unable to cast paramLink to QParamLinkStation";
            return QString();
        }
        return t + QStringLiteral(": ") + station->getStation().getDisplayText();
    }
    case QBaseLinkDefs::CmdIrSend:
    case QBaseLinkDefs::CmdIrMaintain: {
        if (!m_paramLink) {
            qDebug() << "Error unable to find param link ir";
            return t;
        }
        const QParamLinkIr *ir = dynamic_cast<const QParamLinkIr *>(m_paramLink);
        // Both the class and the stored type must agree before the parameter is read as an IR
        // code.
        if (!ir || m_paramLink->getParamType() != PcParamLinkIr) {
            qDebug() << "Error: Param is not  link ir param";
            return t;
        }
        MyCodeIrClass code;
        // The link stores a reference to the code, not its name. The pointers are tested before
        // the lookup that depends on them, and code is read only after getIrCodeById() reports
        // success.
        if (m_installation && m_installation->getGlobalData()
            && m_installation->getGlobalData()->getIrCodeById(code, ir->getIrCodeOffset()))
            return t + QStringLiteral(": ") + code.getName();
        qDebug() << "Error: Ir code not found";
        return t;
    }
    case QBaseLinkDefs::CmdBlinking:
        // The period is stored in steps of 50 ms: a value of 10 reads 500ms.
        return tr("%1 period: %2ms").arg(t).arg(int(m_paramValue1) * 50);
    case QBaseLinkDefs::CmdDmxOnOff:
    case QBaseLinkDefs::CmdDmxOn:
    case QBaseLinkDefs::CmdDmxOff:
    case QBaseLinkDefs::CmdDmxValue:
    case QBaseLinkDefs::CmdDmxDimmerFunction:
    case QBaseLinkDefs::CmdDmxValueOff:
    case QBaseLinkDefs::CmdDmxRaise:
    case QBaseLinkDefs::CmdDmxDrop:
        return t + QLatin1Char(' ') + getDmxChannelMaskText();
    case QBaseLinkDefs::CmdDmxTimer:
        return t + QLatin1Char(' ') + hhmmss(m_timeTempo) + QLatin1Char(' ') + getDmxChannelMaskText();
    case QBaseLinkDefs::CmdDmxColorCycle:
        return t + QStringLiteral(" Time: ") + minutesSeconds(m_time);
    case QBaseLinkDefs::CmdStartCamera:
    case QBaseLinkDefs::CmdStopCamera: {
        // A parameter of another class casts to null, so one test covers a wrong parameter and a
        // missing one; the camera pointer is tested separately.
        const QParamLinkCamera *camera = dynamic_cast<const QParamLinkCamera *>(m_paramLink);
        if (!camera || !camera->getCamera()) {
            qDebug() << "Error: camera not found in link";
            return t;
        }
        return t + QStringLiteral(": ") + camera->getCamera()->getName();
    }
    default:
        return t;
    }
}

// Events not listed give an empty string, which getDescription() takes as nothing to add.
QString QBaseLink::getInputEventText() const
{
    switch (m_inputEvent) {
    case EventEndPush: return tr("end of push");
    case EventLongPush: return tr("long push");
    case EventEndLongPush: return tr("end of long push");
    case EventValueAbove: return tr("Value above");
    case EventValueUnder: return tr("Value under");
    case EventValueEqual: return tr("Value equal");
    case EventValueBetween: return tr("Value between");
    case EventAnalogFunction: return tr("function");
    default: return QString();
    }
}

// Names the object the link acts on. flag1 and flag2 are handed to getIoText() and have no effect
// on the other kinds of output. An object that can't be found gives an error text, so the link
// still has something readable in its description.
QString QBaseLink::getOutputLinkText(bool flag1, bool flag2) const
{
    switch (m_outputObjectType) {
    case LinkObjectIo:
        if (QBaseIo *io = getOutputIo())
            return io->getIoText(false, flag1, flag2);
        return tr("Error in link");
    case LinkObjectMemo:
        if (QMemoObj *memo = getOutputMemo())
            return memo->getName();
        return tr("Error in link");
    case LinkObjectScene:
        if (QAmbScene *scene = getOutputAmbScene())
            return scene->getName();
        return tr("Error in link");
    case LinkObjectVariable: {
        QVarObj *variable = getOutputVariable();
        // The variable may also be reachable as an IO, so that way is tried before reporting an
        // error. A null IO simply casts to null. System variables below follow the same pattern.
        if (!variable)
            variable = dynamic_cast<QVarObj *>(getOutputIo());
        if (variable)
            return variable->getNameAndStatus(false);
        return tr("Error in link");
    }
    case LinkObjectZone:
        if (QZoneObj *zone = getOutputZone())
            return zone->getName();
        return tr("Error  in link");
    case LinkObjectVarSys: {
        QVarSysObj *varSys = getOutputVarSys();
        if (!varSys)
            varSys = dynamic_cast<QVarSysObj *>(getOutputIo());
        if (varSys)
            return varSys->getNameAndStatus(false);
        return tr("Error in link");
    }
    case LinkObjectNotif:
        if (MyCloudNotificationObj *notif = getOutputNotif())
            return notif->getName() + QLatin1Char(' ') + notif->getTitle();
        return tr("Error in link");
    default:
        qDebug() << " type not handled in getOutputLinkText " << m_outputObjectType;
        return QString();
    }
}

// Joins the parts in a fixed order: input, output, access card, action, delay, input event,
// conditions. Optional parts are left out when they are not set.
QString QBaseLink::getDescription(bool flag1, bool flag2) const
{
    // One buffer for the whole text, grown once: the trees build one for
    // every link they show.
    QString text = getInputLinkText();
    const QString output = getOutputLinkText(flag1, flag2);
    // The extra 64 characters are an allowance for the parts added below; a longer text just makes
    // the string grow again.
    text.reserve(text.size() + output.size() + 64);
    text += output;

    QBaseIo *input = getInputIo();
    if (input && input->getTypeIo() == QBaseIoDefs::TypeAccessControlIo && m_accessCtrlParam && m_installation) {
        const QByteArray uuid = getAccessCardUuid();
        // An unknown card gives a null pointer and the card part is skipped. Holding the shared
        // pointer keeps the card alive while its name is read.
        const QSharedPointer<MyCardAccessItem> card = m_installation->getCardAccessHash().value(uuid);
        if (card) {
            QString name = card->getName();
            if (name.isEmpty()) {
                const QByteArray key = card->getUuid();
                // A card without a name is shown by its identifier, cut at the first zero byte:
                // the bytes A, B, 0, 0 read AB. When there is no zero byte, indexOf() returns -1
                // and the whole identifier is used.
                const int end = key.indexOf('\0');
                name = QString::fromUtf8(end < 0 ? key : key.left(end));
            }
            QBaseIo::appendTextPart(text, name);
        }
    }

    QBaseIo::appendTextPart(text, getActionText());
    if (m_delay != 0)
        QBaseIo::appendTextPart(text, tr("delay ") + hhmmss(m_delay));
    const QString event = getInputEventText();
    if (!event.isEmpty())
        QBaseIo::appendTextPart(text, event);
    // Just the word is added, to keep the line short; getConditionsHtml() gives the details.
    if (!m_conditions.isEmpty())
        QBaseIo::appendTextPart(text, tr("conditions"));
    return text;
}

// An empty result is returned without the paragraph around it, so callers can still use isEmpty()
// to tell that there is nothing to show. The pre style keeps the spaces and line breaks of the
// condition text, which HTML would otherwise collapse.
QString QBaseLink::getConditionsHtml(bool withStatus) const
{
    const QString html = MyCondition::getConditionsHtml(m_conditions, withStatus);
    if (html.isEmpty())
        return html;
    return QStringLiteral("<p style='white-space:pre'>") + html + QStringLiteral("</p>");
}
