#include "LinkObj/qlinkiomemo.h"

#include <QDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"

using namespace MyLinkCommands;
using C = QBaseLinkDefs;

namespace {
const QList<int> kDimmerMemos = {QMemoObj::MemoDimmers, QMemoObj::MemoDali, QMemoObj::MemoXw};
} // namespace

const QList<QLinkIoMemo::Row> &QLinkIoMemo::commandTable()
{
    static const QList<Row> table = {
        {{QMemoObj::MemoMixed}, AnyInput,
         {{C::CmdOnOff, Always}, {C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdMaintain, NotTextInput},
          {C::CmdTimer, Always}, {C::CmdBlinking, MemoHasLed}},
         C::CmdOnOff,
         {{C::CmdOnOff, Always}, {C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdMaintain, NotTextInput},
          {C::CmdTimer, Tempo}, {C::CmdBlinking, MemoHasLed}}},

        {{QMemoObj::MemoShutters}, TextInput, items({10, 11, 48, 49}), C::CmdUp, {}},
        {{QMemoObj::MemoShutters}, MotionInput, items({10, 11, 12, 13, 48, 49}), C::CmdUp, {}},
        {{QMemoObj::MemoShutters}, OtherInput, items({10, 11, 12, 13, 14, 3, 48, 49, 45, 46, 47}),
         C::CmdShutterFunction, {}},

        {kDimmerMemos, TextInput, items({1, 2, 3, 7, 5, 15}), C::CmdOnOff, {}},
        {kDimmerMemos, MotionInput, items({1, 2, 3, 4, 7, 5, 15}), C::CmdOn,
         {{C::CmdOnOff, Always}, {C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdMaintain, Always},
          {C::CmdDimmerTimer, Tempo}, {C::CmdValue, Always}, {C::CmdValueOff, Always}}},
        {kDimmerMemos, OtherInput, items({1, 2, 3, 4, 7, 6, 5, 15, 60, 61}), C::CmdDimmerFunction, {}},

        {{QMemoObj::MemoAudio}, MotionInput, items({28, 79, 31, 32, 36, 37, 25, 26, 27}), C::CmdAudioOff, {}},
        {{QMemoObj::MemoAudio}, OtherInput, items({28, 79, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 25, 26, 27}),
         C::CmdAudioOff, {}},

        {{QMemoObj::MemoOwej}, AnyInput, items({5, 16, 17, 58, 3}), C::CmdOff, {}},

        {{QMemoObj::MemoDmx}, TextInput, items({67, 68, 69, 71, 74, 73, 77}), C::CmdDmxOnOff, {}},
        {{QMemoObj::MemoDmx}, MotionInput, items({67, 68, 69, 70, 71, 74, 73, 77}), C::CmdDmxOnOff,
         {{C::CmdDmxOnOff, Always}, {C::CmdDmxOn, Always}, {C::CmdDmxOff, Always}, {C::CmdDmxMaintain, Always},
          {C::CmdDmxValue, Always}, {C::CmdDmxValueOff, Always}, {C::CmdDmxTimer, Tempo},
          {C::CmdDmxColorCycle, Always}}},
        {{QMemoObj::MemoDmx}, OtherInput, items({67, 68, 69, 70, 71, 74, 72, 75, 76, 73, 77}),
         C::CmdDmxDimmerFunction, {}},

        {{QMemoObj::MemoVideo}, AnyInput, items({80}), C::CmdStartCamera, {}},

        {{9}, AnyInput,
         {{C::CmdOnOff, Always}, {C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdMaintain, NotTextInput},
          {C::CmdBlinking, TargetBlinks}, {C::CmdSendColor, TargetColour}, {C::CmdTimer, Always}},
         C::CmdOnOff,
         {{C::CmdOnOff, Always}, {C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdMaintain, NotTextInput},
          {C::CmdBlinking, TargetBlinks}, {C::CmdSendColor, TargetColour}, {C::CmdTimer, Tempo}}},

        {{QMemoObj::MemoFan}, AnyInput, items({5, 16, 17, 3}), C::CmdOff, {}},

        // a new RGBW link from a special input starts like the DMX one, with the timer
        {{QMemoObj::MemoRgbw}, SpecialInput, items({67, 68, 69, 70, 71, 74, 73, 98}), C::CmdDmxTimer, {}},
        {{QMemoObj::MemoRgbw}, MotionInput, items({67, 68, 69, 70, 71, 74, 73, 98}), C::CmdDmxOn,
         {{C::CmdDmxOnOff, Always}, {C::CmdDmxOn, Always}, {C::CmdDmxOff, Always}, {C::CmdDmxMaintain, Always},
          {C::CmdDmxValue, Always}, {C::CmdDmxValueOff, Always}, {C::CmdDmxTimer, Tempo},
          {C::CmdColorCycle, Always}}},
        {{QMemoObj::MemoRgbw}, OtherInput, items({67, 68, 69, 70, 71, 74, 73, 98, 72, 75, 76}), C::CmdDmxOnOff, {}},

        {{}, AnyInput, items({2, 3, 7}), C::CmdOn, {}},
    };
    return table;
}

QLinkIoMemo::QLinkIoMemo(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                         QMemoObj *output)
    : QBaseLink(installation, record, ov2Offset), m_memo(output), m_inputIo(input)
{
    m_valid = false;
    if (!input || !output) {
        logMissingEnd("QLinkIoMemo");
        return;
    }
    m_inputObjectType = LinkObjectIo;
    m_outputObjectType = LinkObjectMemo;
    const Row *row = findRow(false);
    m_actions = build(row->atConstruction, ends());
    if (!record) {
        setAction(QBaseLinkDefs::EnumCommand(row->defaultCommand));
        if (input->getTypeIo() == QBaseIoDefs::TypeGestureIo) {
            m_typeAction = TypeActionGesture;
            setGestureType(4);
        }
    }
    m_valid = true;
}

QLinkIoMemo::QLinkIoMemo(const QLinkIoMemo &other, QBaseIo *input, QMemoObj *output)
    : QBaseLink(other), m_memo(output ? output : other.m_memo), m_inputIo(input ? input : other.m_inputIo)
{
}

const QLinkIoMemo::Row *QLinkIoMemo::findRow(bool refresh) const
{
    const int memoType = int(m_memo->getMemoType());
    const int inputType = m_inputIo ? int(m_inputIo->getTypeIo()) : 0;
    // the editor treats an input trigger like an ordinary input on refresh
    const bool special = inputType == QBaseIoDefs::TypeAccessControlIo || inputType == QBaseIoDefs::TypeGestureIo ||
                         (!refresh && inputType == QBaseIoDefs::TypeInputTriggerIo);
    for (const Row &row : commandTable()) {
        if (!row.memoTypes.isEmpty() && !row.memoTypes.contains(memoType))
            continue;
        switch (row.input) {
        case AnyInput: return &row;
        case TextInput: if (inputType == QBaseIoDefs::TypeTextInputIo) return &row; break;
        case MotionInput: if (inputType == QBaseIoDefs::TypeRuzIo) return &row; break;
        case SpecialInput: if (special) return &row; break;
        case OtherInput: return &row;
        }
    }
    return &commandTable().last();
}

MyLinkCommands::Ends QLinkIoMemo::ends() const
{
    Ends e;
    e.input = m_inputIo;
    e.memo = m_memo;
    e.target = m_memo ? m_memo->getIo(0) : nullptr;
    return e;
}

QBaseLink *QLinkIoMemo::duplicateLink(QBaseIo *newInput) const
{
    return new QLinkIoMemo(*this, newInput, nullptr);
}

QBaseLink *QLinkIoMemo::duplicateLink(QHorlObj *) const { return nullptr; }
QBaseLink *QLinkIoMemo::duplicateLink(QPeriodicObj *) const { return nullptr; }

void QLinkIoMemo::replaceIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    replaceEnd(m_inputIo, oldIo, newIo);
}

QString QLinkIoMemo::getNodeIcon(bool b) const
{
    return m_memo ? m_memo->getNodeIcon(b) : QBaseLink::getNodeIcon(b);
}

void QLinkIoMemo::refreshActionList()
{
    if (!m_memo)
        return;
    const Row *row = findRow(true);
    m_actions = build(row->onRefresh.isEmpty() ? row->atConstruction : row->onRefresh, ends());
}

QString QLinkIoMemo::getInputLinkText() const
{
    return inputKeyOrGestureText(*this, m_inputIo, "QLinkIoMemo", "QLinkIoTemperatureZone");
}

QString QLinkIoMemo::getDmxChannelMaskText() const
{
    if (!m_memo) {
        qDebug() << "output memo = nullptr";
        return QString();
    }
    QBaseIo *first = m_memo->getIo(0);
    if (!first) {
        qDebug() << "1st memo output is null";
        return QString();
    }
    return dmxChannelMaskTextFor(first);
}
