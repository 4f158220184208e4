/*
 * Builds links that trigger a scene from an IO, a clock or a periodic event. Each main constructor
 * stores its input with the matching m_inputKind and then calls finishConstruction(), which checks
 * the ends and sets the two scene commands. The getters answer only for the kind in m_inputKind,
 * and duplicateLink() relies on them to refuse an input of another kind.
 */
#include "LinkObj/qlinkioambiance.h"

#include <QDebug>

#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "LinkObj/mylinkcommands.h"

using namespace MyLinkCommands;

QLinkIoAmbiance::QLinkIoAmbiance(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                                 QAmbScene *output)
    : QBaseLink(installation, record, ov2Offset), m_inputKind(InputIo), m_scene(output), m_inputIo(input)
{
    finishConstruction(record, input != nullptr, objectTypeOfIo(input));
    // m_valid has to be tested first: it is true only when the input is set, which allows the call
    // on input. Links with a record skip this step.
    if (m_valid && !record && input->getTypeIo() == QBaseIoDefs::TypeGestureIo) {
        m_typeAction = TypeActionGesture;
        // Gesture 4 is the one that QLinkIoIo::getGestureName() shows as "Up".
        setGestureType(4);
    }
}

QLinkIoAmbiance::QLinkIoAmbiance(MyOifManager *installation, const TLink *record, int ov2Offset,
                                 QPeriodicObj *input, QAmbScene *output)
    : QBaseLink(installation, record, ov2Offset), m_inputKind(InputPeriodic), m_scene(output),
      m_inputPeriodic(input)
{
    finishConstruction(record, input != nullptr, LinkObjectPeriodic);
}

QLinkIoAmbiance::QLinkIoAmbiance(MyOifManager *installation, const TLink *record, int ov2Offset, QHorlObj *input,
                                 QAmbScene *output)
    : QBaseLink(installation, record, ov2Offset), m_inputKind(InputClock), m_scene(output), m_inputClock(input)
{
    finishConstruction(record, input != nullptr, LinkObjectClock);
}

// Needs m_scene already stored by the constructor. If an end is missing it logs that and returns
// with m_valid false, before any type or command is set.
void QLinkIoAmbiance::finishConstruction(const TLink *record, bool inputSet, int inputObjectType)
{
    m_valid = false;
    if (!inputSet || !m_scene) {
        logMissingEnd("QLinkIoAmbiance");
        return;
    }
    m_inputObjectType = inputObjectType;
    m_outputObjectType = LinkObjectScene;
    m_actions = {QBaseLinkDefs::CmdExecuteScene, QBaseLinkDefs::CmdMemoriseScene};
    // A new link starts by executing the scene, not by memorising it.
    if (!record)
        setAction(QBaseLinkDefs::CmdExecuteScene);
    m_valid = true;
}

// A null input or scene keeps the one of the other link. The kind is copied from the other link
// and not taken from the overload, so the input must be of that same kind.
QLinkIoAmbiance::QLinkIoAmbiance(const QLinkIoAmbiance &other, QBaseIo *input, QAmbScene *output)
    : QBaseLink(other), m_inputKind(other.m_inputKind), m_scene(output ? output : other.m_scene),
      m_inputIo(input ? input : other.m_inputIo)
{
}

QLinkIoAmbiance::QLinkIoAmbiance(const QLinkIoAmbiance &other, QPeriodicObj *input, QAmbScene *output)
    : QBaseLink(other), m_inputKind(other.m_inputKind), m_scene(output ? output : other.m_scene),
      m_inputPeriodic(input ? input : other.m_inputPeriodic)
{
}

QLinkIoAmbiance::QLinkIoAmbiance(const QLinkIoAmbiance &other, QHorlObj *input, QAmbScene *output)
    : QBaseLink(other), m_inputKind(other.m_inputKind), m_scene(output ? output : other.m_scene),
      m_inputClock(input ? input : other.m_inputClock)
{
}

QBaseLink *QLinkIoAmbiance::duplicateLink(QBaseIo *newInput) const
{
    // Null here means that this link starts from a clock or a periodic event, so an IO cannot take
    // the place of its input.
    if (!getInputIo()) {
        qWarning() << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoAmbiance(*this, newInput, nullptr);
}

QBaseLink *QLinkIoAmbiance::duplicateLink(QHorlObj *newInput) const
{
    if (!getInputClock()) {
        qWarning() << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoAmbiance(*this, newInput, nullptr);
}

QBaseLink *QLinkIoAmbiance::duplicateLink(QPeriodicObj *newInput) const
{
    if (!getInputPeriodic()) {
        qWarning() << "Unhandled output";
        return nullptr;
    }
    return new QLinkIoAmbiance(*this, newInput, nullptr);
}

void QLinkIoAmbiance::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    // Only the input can be an IO, as the output is a scene.
    if (m_inputKind == InputIo)
        replaceEnd(m_inputIo, oldIo, newIo);
}

int QLinkIoAmbiance::ov2_getInputType() const
{
    switch (m_inputKind) {
    case InputPeriodic: return OvTablePeriodic;
    case InputIo: return OvTableIo;
    case InputClock: return OvTableClock;
    default: return OvTableNone;
    }
}

QString QLinkIoAmbiance::getNodeIcon(bool b) const
{
    // Without a scene the icon comes from the base class.
    return m_scene ? m_scene->getNodeIcon(b) : QBaseLink::getNodeIcon(b);
}

void QLinkIoAmbiance::refreshActionList()
{
    // The pointer has to fit the object type. When it does not, the list stays as
    // finishConstruction() left it; both places use the same two commands and must be changed
    // together.
    const bool inputSet = (m_inputObjectType == LinkObjectClock && m_inputClock) ||
                          (m_inputObjectType == LinkObjectPeriodic && m_inputPeriodic) ||
                          (m_inputObjectType == LinkObjectIo && m_inputIo);
    if (inputSet)
        m_actions = {QBaseLinkDefs::CmdExecuteScene, QBaseLinkDefs::CmdMemoriseScene};
}

QString QLinkIoAmbiance::getInputLinkText() const
{
    // The two names are those of other classes, although the text is for this link.
    return inputKeyOrGestureText(*this, getInputIo(), "QLinkIoMemo", "QLinkIoTemperatureZone");
}
