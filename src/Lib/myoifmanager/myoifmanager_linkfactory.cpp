// Link factory: the link class for a new link follows from the kind of its
// input and of its output. The new link is not attached to its input.
#include "myoifmanager.h"
#include "myoifmanager_linkfactory.h"

#include <QDebug>
#include <QVector>

#include "IoObj/qbaseio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "AmbianceObj/qambscene.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/mylinkgsmtemperaturezone.h"
#include "LinkObj/mylinkiodaliio.h"
#include "LinkObj/mylinkiocloudnotif.h"
#include "LinkObj/qlinkclockio.h"
#include "LinkObj/qlinkgsm.h"
#include "LinkObj/qlinkclockoutput.h"
#include "LinkObj/qlinkioambiance.h"
#include "LinkObj/qlinkanalogio.h"
#include "LinkObj/qlinkanalogoutput.h"
#include "LinkObj/qlinkioio.h"
#include "LinkObj/qlinkiomemo.h"
#include "LinkObj/qlinkiovariable.h"
#include "LinkObj/qlinkiovarsys.h"
#include "LinkObj/qlinkperiodio.h"
#include "LinkObj/qlinkperiodoutput.h"
#include "LinkObj/qlinkstring.h"
#include "LinkObj/qlinkiotemperaturezone.h"
#include "LinkObj/qlinkonchange.h"

using namespace OifLinkFactory;

namespace {

// The plain class of the output kind, the last row of the rules.
constexpr LinkClass Default = LinkClass(-1);

enum InputGroup { InOnChange, InOnChangeIoOnly, InText, InAnalog, InGsm, InMotion, InNoLink, InOther, InputGroupCount };

InputGroup inputGroupOf(QBaseIoDefs::TypeIo type)
{
    // the outputs, variables and system variables an on-change link watches
    if (QLinkOnChange::isOnChangeSource(type))
        return InOnChange;
    switch (type) {
    case QBaseIoDefs::TypeXwIo:
    case QBaseIoDefs::TypeRgbwIo:
        return InOnChangeIoOnly;
    case QBaseIoDefs::TypeTextInputIo:
        return InText;
    case QBaseIoDefs::TypeIn10VIo:
    case QBaseIoDefs::TypeLuxIo:
    case QBaseIoDefs::TypeHumidityIo:
    case QBaseIoDefs::TypePressureIo:
    case QBaseIoDefs::TypeCo2Io:
    case QBaseIoDefs::TypeWindIo:
        return InAnalog;
    case QBaseIoDefs::TypeGsmInput:
        return InGsm;
    case QBaseIoDefs::TypeRuzIo:
        return InMotion;
    case QBaseIoDefs::TypeTorBasicTempoIo:
        return InNoLink;
    default:
        return InOther;
    }
}

using L = LinkClass;
constexpr LinkClass D = Default;
// Link class by input group (rows) and output kind (columns: IO, memo,
// variable, scene, temperature zone, system variable, cloud notification).
const LinkClass kLinkClassTable[InputGroupCount][OutputKindCount] = {
    /* on-change   */ {L::OnChange, L::OnChange, L::OnChange, L::OnChange, L::IoTempZone, L::OnChange, L::OnChange},
    /* 42, 46      */ {L::OnChange, D, D, D, L::IoTempZone, D, D},
    /* text        */ {L::String, L::String, L::String, L::String, L::IoTempZone, L::String, D},
    /* analog      */ {L::AnalogIo, L::AnalogOutput, L::AnalogOutput, L::AnalogOutput, L::IoTempZone, L::AnalogOutput,
                       L::AnalogOutput},
    // an SMS starts a scene through the GSM link, whose record names the
    // SMS text: a scene link would name an IO of the module instead
    /* GSM         */ {L::Gsm, L::Gsm, L::Gsm, L::Gsm, L::GsmTempZone, L::Gsm, D},
    /* motion      */ {D, D, D, D, L::IoTempZone, D, D},
    /* no link     */ {L::None, L::None, L::None, L::None, L::IoTempZone, L::None, L::None},
    /* any other   */ {D, D, D, D, L::IoTempZone, D, D},
};

// The inputs as the installation file groups them for its link classes.
enum FileInputGroup {
    FileOnChange,   // outputs, variables and system variables used as inputs
    FileRgbw,
    FilePush,
    FileIr,
    FileMotionGesture,
    FileAccess,
    FileTrigger,
    FileIn10V,
    FileAnalog,
    FileText,
    FileGsm,
    FileNoLink,
    FileOther,
    FileInputGroupCount
};

FileInputGroup fileInputGroupOf(QBaseIoDefs::TypeIo type)
{
    // the file's on-change inputs are the watched outputs and variables but
    // a DALI output, and a light-bus output besides
    if (type == QBaseIoDefs::TypeXwIo || (type != QBaseIoDefs::TypeDaliIo && QLinkOnChange::isOnChangeSource(type)))
        return FileOnChange;
    switch (type) {
    case QBaseIoDefs::TypeRgbwIo: return FileRgbw;
    case QBaseIoDefs::TypeInputIo: return FilePush;
    case QBaseIoDefs::TypeIrIo: return FileIr;
    case QBaseIoDefs::TypeRuzIo:
    case QBaseIoDefs::TypeGestureIo:
        return FileMotionGesture;
    case QBaseIoDefs::TypeAccessControlIo: return FileAccess;
    case QBaseIoDefs::TypeInputTriggerIo: return FileTrigger;
    case QBaseIoDefs::TypeIn10VIo: return FileIn10V;
    case QBaseIoDefs::TypeLuxIo:
    case QBaseIoDefs::TypeHumidityIo:
    case QBaseIoDefs::TypePressureIo:
    case QBaseIoDefs::TypeCo2Io:
    case QBaseIoDefs::TypeWindIo:
        return FileAnalog;
    case QBaseIoDefs::TypeTextInputIo: return FileText;
    case QBaseIoDefs::TypeGsmInput: return FileGsm;
    case QBaseIoDefs::TypeTorBasicTempoIo: return FileNoLink;
    default: return FileOther;
    }
}

struct FileCell {
    LinkClass linkClass;
    bool onChange;
};
// Link class of a file record by input group (rows) and output kind
// (columns: IO, memo, variable, scene, temperature zone, system variable,
// cloud notification). None: the record gives no link. D on an IO output:
// a DALI link to a DALI output, else a plain one.
constexpr FileCell kOn{L::OnChange, true};
constexpr FileCell kNo{L::None, false};
constexpr FileCell kDali{D, false};
constexpr FileCell kIo{L::IoIo, false};
constexpr FileCell kMemo{L::IoMemo, false};
constexpr FileCell kVar{L::IoVariable, false};
constexpr FileCell kScene{L::IoAmbiance, false};
constexpr FileCell kZone{L::IoTempZone, false};
constexpr FileCell kVarSys{L::IoVarSys, false};
constexpr FileCell kCloud{L::IoCloudNotif, false};
constexpr FileCell kAnIo{L::AnalogIo, false};
constexpr FileCell kAnOut{L::AnalogOutput, false};
constexpr FileCell kText{L::String, false};
constexpr FileCell kGsm{L::Gsm, false};
const FileCell kFileLinkClassTable[FileInputGroupCount][OutputKindCount] = {
    /* on-change   */ {kOn, kOn, kOn, kOn, {L::IoTempZone, true}, kNo, kOn},
    /* 46          */ {kOn, kMemo, kVar, kScene, kZone, kNo, kCloud},
    /* 2           */ {kDali, kMemo, kVar, kScene, kZone, kVarSys, kCloud},
    /* 9           */ {kDali, kMemo, kVar, kScene, kZone, kNo, kCloud},
    /* 34, 49      */ {kDali, kMemo, kVar, kScene, kZone, kVarSys, kCloud},
    /* 40          */ {kIo, kMemo, kVar, kScene, kZone, kNo, kCloud},
    /* 53          */ {kIo, kMemo, kVar, kScene, kZone, kVarSys, kCloud},
    /* 21          */ {kAnIo, kAnOut, kAnOut, kAnOut, kZone, kAnOut, kCloud},
    /* 36 to 41    */ {kAnIo, kAnOut, kAnOut, kAnOut, kZone, kAnOut, kAnOut},
    /* text        */ {kText, kText, kText, kText, kNo, kText, kNo},
    /* GSM         */ {kGsm, kGsm, kGsm, kGsm, {L::GsmTempZone, false}, kGsm, kNo},
    /* 52          */ {kNo, kNo, kNo, kNo, kNo, kNo, kNo},
    /* any other   */ {kNo, kMemo, kVar, kScene, kZone, kNo, kCloud},
};

template <typename Output>
struct LinkBuilder {
    LinkClass linkClass;
    QBaseLink *(*build)(MyOifManager *installation, QBaseIo *input, Output *output);
};

template <typename Link, typename Output>
QBaseLink *buildLink(MyOifManager *installation, QBaseIo *input, Output *output)
{
    return new Link(installation, nullptr, 0, input, output);
}

// Analog links take their input in its own class.
QBaseLink *buildAnalogIo(MyOifManager *installation, QBaseIo *input, QBaseIo *output)
{
    return QLinkAnalogIo::create(installation, nullptr, 0, input, output);
}

template <typename Output>
QBaseLink *buildAnalogOutput(MyOifManager *installation, QBaseIo *input, Output *output)
{
    return QLinkAnalogOutput::create(installation, nullptr, 0, input, output);
}
// the rules choose no analog link for these outputs
QBaseLink *buildAnalogOutput(MyOifManager *, QBaseIo *, QBaseIo *) { return nullptr; }
QBaseLink *buildAnalogOutput(MyOifManager *, QBaseIo *, QZoneObj *) { return nullptr; }

// The link classes by output kind: every class the table above can choose
// for that output has its builder here.
const QVector<LinkBuilder<QBaseIo>> &ioOutputBuilders()
{
    static const QVector<LinkBuilder<QBaseIo>> builders = {
        {L::IoIo, &buildLink<QLinkIoIo, QBaseIo>},
        {L::DaliIo, &buildLink<MyLinkIoDaliIo, QBaseIo>},
        {L::OnChange, &buildLink<QLinkOnChange, QBaseIo>},
        {L::String, &buildLink<QLinkString, QBaseIo>},
        {L::AnalogIo, &buildAnalogIo},
        {L::Gsm, &buildLink<QLinkGsm, QBaseIo>},
    };
    return builders;
}

// Variables are IOs to an on-change link: its IO form serves them.
template <typename Output>
QBaseLink *buildOnChangeToIo(MyOifManager *installation, QBaseIo *input, Output *output)
{
    return new QLinkOnChange(installation, nullptr, 0, input, static_cast<QBaseIo *>(output));
}

template <typename Output>
const QVector<LinkBuilder<Output>> &outputBuilders()
{
    static const QVector<LinkBuilder<Output>> none;
    return none;
}

template <>
const QVector<LinkBuilder<QBaseIo>> &outputBuilders<QBaseIo>()
{
    return ioOutputBuilders();
}

template <>
const QVector<LinkBuilder<QMemoObj>> &outputBuilders<QMemoObj>()
{
    static const QVector<LinkBuilder<QMemoObj>> builders = {
        {L::OnChange, &buildLink<QLinkOnChange, QMemoObj>},
        {L::IoMemo, &buildLink<QLinkIoMemo, QMemoObj>},
        {L::String, &buildLink<QLinkString, QMemoObj>},
        {L::Gsm, &buildLink<QLinkGsm, QMemoObj>},
    };
    return builders;
}

template <>
const QVector<LinkBuilder<QAmbScene>> &outputBuilders<QAmbScene>()
{
    static const QVector<LinkBuilder<QAmbScene>> builders = {
        {L::OnChange, &buildLink<QLinkOnChange, QAmbScene>},
        {L::IoAmbiance, &buildLink<QLinkIoAmbiance, QAmbScene>},
        {L::Gsm, &buildLink<QLinkGsm, QAmbScene>},
        {L::String, &buildLink<QLinkString, QAmbScene>},
    };
    return builders;
}

template <>
const QVector<LinkBuilder<QVarObj>> &outputBuilders<QVarObj>()
{
    static const QVector<LinkBuilder<QVarObj>> builders = {
        {L::OnChange, &buildOnChangeToIo<QVarObj>},
        {L::IoVariable, &buildLink<QlinkIoVariable, QVarObj>},
        {L::String, &buildLink<QLinkString, QVarObj>},
        {L::Gsm, &buildLink<QLinkGsm, QVarObj>},
    };
    return builders;
}

template <>
const QVector<LinkBuilder<QVarSysObj>> &outputBuilders<QVarSysObj>()
{
    static const QVector<LinkBuilder<QVarSysObj>> builders = {
        {L::OnChange, &buildOnChangeToIo<QVarSysObj>},
        {L::IoVarSys, &buildLink<QLinkIoVarSys, QVarSysObj>},
        {L::String, &buildLink<QLinkString, QVarSysObj>},
        {L::Gsm, &buildLink<QLinkGsm, QVarSysObj>},
    };
    return builders;
}

template <>
const QVector<LinkBuilder<QZoneObj>> &outputBuilders<QZoneObj>()
{
    static const QVector<LinkBuilder<QZoneObj>> builders = {
        {L::IoTempZone, &buildLink<QLinkIoTemperatureZone, QZoneObj>},
        {L::GsmTempZone, &buildLink<MyLinkGsmTemperatureZone, QZoneObj>},
    };
    return builders;
}

template <>
const QVector<LinkBuilder<MyCloudNotificationObj>> &outputBuilders<MyCloudNotificationObj>()
{
    static const QVector<LinkBuilder<MyCloudNotificationObj>> builders = {
        {L::OnChange, &buildLink<QLinkOnChange, MyCloudNotificationObj>},
        {L::IoCloudNotif, &buildLink<MyLinkIoCloudNotif, MyCloudNotificationObj>},
    };
    return builders;
}

// Links fired by a clock or a periodic event: the class follows from the
// output kind alone.
template <typename Link, typename Input, typename Output>
QBaseLink *buildFactoryTimeLink(MyOifManager *installation, Input *input, Output *output)
{
    if (!input || !output) {
        qDebug() << "input or output missing";
        return nullptr;
    }
    return new Link(installation, nullptr, 0, input, output);
}

template <typename Output>
QBaseLink *createLink(MyOifManager *installation, QBaseIo *input, Output *output, OutputKind kind,
                      const QBaseIo *ioOutput)
{
    if (!input || !output) {
        qDebug() << "input or output missing";
        return nullptr;
    }
    const FileRefusal refusal = fileRefusal(input->getTypeIo(), kind);
    if (refusal.refused) {
        if (!refusal.logLine.isEmpty())
            qDebug().noquote() << refusal.logLine;
        return nullptr;
    }
    // the class the file gives back, so that a link saved and opened again
    // is the link the installer made
    const LinkClass linkClass =
        chooseFileLinkClass(input->getTypeIo(), kind, ioOutput ? ioOutput->getTypeIo() : QBaseIoDefs::TypeUnknown)
            .linkClass;
    if (linkClass == L::None)
        return nullptr;
    // the reader attaches an on-change link only to an IO that has the event
    if (linkClass == L::OnChange && !input->isOnChangeAllowed()) {
        qDebug() << "On change link not avaiable for this QBaseIo" << input->getIoText(false, false, false);
        return nullptr;
    }
    if (linkClass == L::AnalogOutput)
        return buildAnalogOutput(installation, input, output);
    for (const LinkBuilder<Output> &b : outputBuilders<Output>()) {
        if (b.linkClass == linkClass)
            return b.build(installation, input, output);
    }
    return nullptr;
}

} // namespace

LinkClass OifLinkFactory::chooseLinkClass(QBaseIoDefs::TypeIo inputType, OutputKind output,
                                          QBaseIoDefs::TypeIo ioOutputType)
{
    if (output < 0 || output >= OutputKindCount)
        return L::None;
    const LinkClass chosen = kLinkClassTable[inputGroupOf(inputType)][output];
    // an analog link's record names its output in the IO table, where an SMS
    // output has no place: the file would reopen it on another IO
    if (chosen == L::AnalogIo && ioOutputType == QBaseIoDefs::TypeGsmOutput)
        return L::None;
    if (chosen != Default)
        return chosen;
    switch (output) {
    case OutIo: return ioOutputType == QBaseIoDefs::TypeDaliIo ? L::DaliIo : L::IoIo;
    case OutMemo: return L::IoMemo;
    case OutVariable: return L::IoVariable;
    case OutScene: return L::IoAmbiance;
    case OutZone: return L::IoTempZone;
    case OutVarSys: return L::IoVarSys;
    case OutCloudNotif: return L::IoCloudNotif;
    default: return L::None;
    }
}

FileLinkChoice OifLinkFactory::chooseFileLinkClass(QBaseIoDefs::TypeIo inputType, OutputKind output,
                                                  QBaseIoDefs::TypeIo ioOutputType)
{
    if (output < 0 || output >= OutputKindCount)
        return {};
    const FileCell cell = kFileLinkClassTable[fileInputGroupOf(inputType)][output];
    if (cell.linkClass == Default)
        return {ioOutputType == QBaseIoDefs::TypeDaliIo ? L::DaliIo : L::IoIo, false};
    // an analog link's record names its output in the IO table, where an SMS
    // output has no place: the file would reopen it on another IO
    if (cell.linkClass == L::AnalogIo && ioOutputType == QBaseIoDefs::TypeGsmOutput)
        return {};
    return {cell.linkClass, cell.onChange};
}

FileRefusal OifLinkFactory::fileRefusal(QBaseIoDefs::TypeIo inputType, OutputKind output)
{
    if (chooseFileLinkClass(inputType, output).linkClass != L::None)
        return {};
    auto refused = [](const QString &line) { return FileRefusal{true, line}; };
    switch (fileInputGroupOf(inputType)) {
    case FileText:
        return refused(QStringLiteral("[ERROR] Table of link output for this STRINGIO link not handled"));
    case FileGsm:
        return refused(QStringLiteral("[ERROR] Table of link output for this GSMIO link not handled"));
    default:
        break;
    }
    // the input's number, for a refusal's log line only
    const QString typeIo = QString::number(int(inputType));
    if (output == OutVarSys)
        return refused(QStringLiteral("System variable can not be linked to this Input type ") + typeIo);
    // these inputs take no link at all; the reader names only the system variable
    if (fileInputGroupOf(inputType) == FileNoLink)
        return refused(QString());
    if (output == OutIo)
        return refused(QStringLiteral("Link no yet handled ") + typeIo);
    return refused(QString());
}

OutputKind OifLinkFactory::outputKindOf(const QBaseLink *link)
{
    switch (link ? link->ov2_getOutputType() : 0) {
    case QBaseLink::OvTableMemo: return OutMemo;
    case QBaseLink::OvTableScene: return OutScene;
    case QBaseLink::OvTableVariable: return OutVariable;
    case QBaseLink::OvTableVarSys: return OutVarSys;
    case QBaseLink::OvTableZone: return OutZone;
    case QBaseLink::OvTableNotif: return OutCloudNotif;
    default: return OutIo;
    }
}

QBaseLink *MyOifManager::CreateNewLinkItem(QBaseIo *input, QBaseIo *output)
{
    return createLink(this, input, output, OutIo, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QBaseIo *input, QMemoObj *output)
{
    return createLink(this, input, output, OutMemo, nullptr);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QBaseIo *input, QVarObj *output)
{
    return createLink(this, input, output, OutVariable, nullptr);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QBaseIo *input, QAmbScene *output)
{
    return createLink(this, input, output, OutScene, nullptr);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QBaseIo *input, QZoneObj *output)
{
    return createLink(this, input, output, OutZone, nullptr);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QBaseIo *input, QVarSysObj *output)
{
    return createLink(this, input, output, OutVarSys, nullptr);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QBaseIo *input, MyCloudNotificationObj *output)
{
    return createLink(this, input, output, OutCloudNotif, nullptr);
}

// --- clock inputs

QBaseLink *MyOifManager::CreateNewLinkItem(QHorlObj *input, QBaseIo *output)
{
    return buildFactoryTimeLink<QLinkClockIo>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QHorlObj *input, QMemoObj *output)
{
    return buildFactoryTimeLink<QLinkClockOutput>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QHorlObj *input, QVarObj *output)
{
    return buildFactoryTimeLink<QLinkClockOutput>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QHorlObj *input, QAmbScene *output)
{
    return buildFactoryTimeLink<QLinkIoAmbiance>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QHorlObj *input, QZoneObj *output)
{
    return buildFactoryTimeLink<QLinkIoTemperatureZone>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QHorlObj *input, QVarSysObj *output)
{
    return buildFactoryTimeLink<QLinkClockOutput>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QHorlObj *input, MyCloudNotificationObj *output)
{
    return buildFactoryTimeLink<QLinkClockOutput>(this, input, output);
}

// --- periodic-event inputs

QBaseLink *MyOifManager::CreateNewLinkItem(QPeriodicObj *input, QBaseIo *output)
{
    return buildFactoryTimeLink<QLinkPeriodIo>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QPeriodicObj *input, QMemoObj *output)
{
    return buildFactoryTimeLink<QLinkPeriodOutput>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QPeriodicObj *input, QVarObj *output)
{
    return buildFactoryTimeLink<QLinkPeriodOutput>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QPeriodicObj *input, QAmbScene *output)
{
    return buildFactoryTimeLink<QLinkIoAmbiance>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QPeriodicObj *input, QZoneObj *output)
{
    return buildFactoryTimeLink<QLinkIoTemperatureZone>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QPeriodicObj *input, QVarSysObj *output)
{
    return buildFactoryTimeLink<QLinkPeriodOutput>(this, input, output);
}

QBaseLink *MyOifManager::CreateNewLinkItem(QPeriodicObj *input, MyCloudNotificationObj *output)
{
    return buildFactoryTimeLink<QLinkPeriodOutput>(this, input, output);
}
