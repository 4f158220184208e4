/*
 * Decides which commands a link fired by a clock or a periodic event offers, and which one a new
 * link starts with. Two static tables, one for IO classes and one for memo types, hold a row per
 * group of types; the lookup functions find the row, and the public functions choose its clock or
 * periodic side and pass the items to build() together with the output they apply to. Variables
 * need no table, only a switch on their type. The numbers in the rows are command numbers of
 * QBaseLinkDefs.
 */
#include "LinkObj/mytimelinktables.h"

#include <QDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "LinkObj/mylinkcommands.h"

using namespace MyLinkCommands;
using C = QBaseLinkDefs;

namespace {

// One row serves all the types it lists. The defaults are kept apart from the lists because clock
// and periodic links can start differently: a TypeTorIo output starts with 2 from a clock and with
// 1 from a periodic event.
struct IoRow {
    QList<int> types;
    QList<Item> clock;
    QList<Item> periodic;   // empty: as for the clock
    int clockDefault;
    int periodicDefault;
};

// Built on the first call and kept until the program ends, so ioRow can return pointers into it. A
// type should stand in one row only, since the search stops at the first match.
const QList<IoRow> &ioTable()
{
    // Shared by the clock and periodic sides of the LED row. Entries not marked Always depend on
    // the output that ioCommands puts into Ends.
    static const QList<Item> kLed = {{C::CmdOn, Always},        {C::CmdOff, Always},
                                     {C::CmdMaintain, Always},  {C::CmdTimer, Always},
                                     {C::CmdBlinking, TargetBlinks}, {C::CmdSendColor, TargetColour}};
    static const QList<IoRow> table = {
        {{QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeHovizOutIo}, items({2, 3, 7}), items({1, 2, 3, 7}), 2, 1},
        {{QBaseIoDefs::TypeDimIo, QBaseIoDefs::TypeOut10VIo, QBaseIoDefs::TypeOut10VIo255, QBaseIoDefs::TypeXwIo},
         items({2, 3, 7, 5, 15}), items({1, 2, 3, 7, 5, 15}), 2, 2},
        // a DALI output has no default command
        {{QBaseIoDefs::TypeDaliIo}, items({2, 3, 7, 5, 15}), items({1, 2, 3, 7, 5, 15}), 0, 0},
        {{QBaseIoDefs::TypeTextOutputIo}, items({18}), {}, 18, 18},
        {{QBaseIoDefs::TypeWyzIo}, items({10, 11, 3, 48, 49}), {}, 10, 10},
        {{QBaseIoDefs::TypeWyzjoIo}, items({10, 11, 3}), {}, 10, 10},
        {{QBaseIoDefs::TypeLedIndicatorIo, QBaseIoDefs::TypeOutputC8Io}, kLed,
         QList<Item>{{C::CmdOnOff, Always}} + kLed, 2, 1},
        {{QBaseIoDefs::TypeOwejComboIo}, items({5, 58, 3}), items({5, 16, 17, 58, 3}), 3, 3},
        {{QBaseIoDefs::TypeFanIo},
         {{C::CmdValue, Always}, {C::CmdIncrease, Always}, {C::CmdDecrease, Always}, {C::CmdOff, FanModule}},
         {}, 5, 5},
        {{QBaseIoDefs::TypeSoundIo}, items({28, 31, 36, 37, 25}), {}, 28, 28},
        {{QBaseIoDefs::TypeIrEmitIo}, items({42, 43}), {}, 42, 42},
        {{QBaseIoDefs::TypeDmxIo}, items({68, 69, 71, 74, 73, 77}), items({67, 68, 69, 71, 74, 73, 77}), 0, 0},
        {{QBaseIoDefs::TypeVideoIo}, {{C::CmdStartCamera, Always}, {C::CmdStartNextVideo, VideoModule}}, {}, 80, 80},
        {{QBaseIoDefs::TypeGsmOutput}, items({19}), {}, 19, 19},
        {{QBaseIoDefs::TypeRgbwIo}, items({67, 68, 69, 70, 71, 74, 73, 98}), {}, 68, 0},
        {{QBaseIoDefs::TypeTorBasicTempoIo}, items({7}), {}, 7, 7},
    };
    return table;
}

// Null means that the output is missing or that its class has no row. Callers turn it into an
// empty list or CmdNone.
const IoRow *ioRow(const QBaseIo *output)
{
    if (!output)
        return nullptr;
    for (const IoRow &row : ioTable())
        if (row.types.contains(int(output->getTypeIo())))
            return &row;
    return nullptr;
}

// Unlike in IoRow, an empty periodic list is not replaced by the clock's. A periodic link to a
// MemoRgbw therefore offers nothing, and its default of -1 makes memoDefaultCommand return
// CmdNone.
struct MyTimeLinkTablesMemoRow {
    QList<int> types;
    QList<Item> clock;                  // construction and refresh alike
    QList<Item> periodicConstruction;
    QList<Item> periodicRefresh;
    int clockDefault;
    int periodicDefault;                // -1: none (" default action not handle ")
};

// The periodic columns differ between construction and refresh for some types: a MemoXw offers 1,
// 2, 3, 7, 5, 15 when the link is made and 2, 3, 7, 5 after a refresh. Keep both columns in mind
// when adding a command.
const QList<MyTimeLinkTablesMemoRow> &memoTable()
{
    static const QList<Item> kColourLed = {{C::CmdOn, Always}, {C::CmdOff, Always}, {C::CmdTimer, Always},
                                           {C::CmdBlinking, TargetBlinks}, {C::CmdSendColor, TargetColour}};
    static const QList<MyTimeLinkTablesMemoRow> table = {
        {{QMemoObj::MemoMixed}, items({2, 3, 7}), items({1, 2, 3, 7}), items({2, 3, 7}), 2, 2},
        {{QMemoObj::MemoShutters}, items({10, 11, 3, 48, 49}), items({10, 11, 3, 48, 49}), items({10, 11, 3, 48, 49}),
         10, 10},
        // the refresh of a periodic link keeps the clock's lists for OXW drivers and audio memos
        {{QMemoObj::MemoDimmers, QMemoObj::MemoDali, QMemoObj::MemoXw}, items({2, 3, 7, 5}),
         items({1, 2, 3, 7, 5, 15}), items({2, 3, 7, 5}), 2, 2},
        {{QMemoObj::MemoAudio}, items({28, 31, 36, 37, 25}), items({28, 31, 36, 37, 25}),
         items({28, 31, 36, 37, 25}), 28, 28},
        {{QMemoObj::MemoOwej}, items({5, 58, 3}), items({5, 58, 3}), items({5, 58, 3}), 3, 3},
        {{QMemoObj::MemoDmx}, items({67, 68, 69, 71, 73, 77}), items({67, 68, 69, 71, 73, 77}),
         items({67, 68, 69, 71, 73, 77}), 68, 71},
        {{QMemoObj::MemoVideo}, items({80}), items({80}), items({80}), 80, 80},
        {{QMemoObj::MemoColorLed}, kColourLed, QList<Item>{{C::CmdOnOff, Always}} + kColourLed, kColourLed, 2, 2},
        {{QMemoObj::MemoFan}, items({5, 16, 17, 3}), items({5, 16, 17, 3}), items({5, 16, 17, 3}), 5, 5},
        {{QMemoObj::MemoRgbw}, items({67, 68, 69, 70, 71, 74, 73, 98}), {}, {}, 68, -1},
    };
    return table;
}

const MyTimeLinkTablesMemoRow *memoRow(const QMemoObj *memo)
{
    if (!memo)
        return nullptr;
    for (const MyTimeLinkTablesMemoRow &row : memoTable())
        if (row.types.contains(int(memo->getMemoType())))
            return &row;
    return nullptr;
}

} // namespace

QList<QBaseLinkDefs::EnumCommand> MyTimeLinkTables::ioCommands(Source source, QBaseIo *output)
{
    const IoRow *row = ioRow(output);
    if (!row)
        return {};
    Ends ends;
    ends.target = output;
    // A periodic link falls back to the clock list when its own is empty. TypeFanIo has no
    // periodic list, so both sources get the same items; TypeDmxIo has one, which adds 67 in
    // front.
    return build(source == FromPeriodic && !row->periodic.isEmpty() ? row->periodic : row->clock, ends);
}

int MyTimeLinkTables::ioDefaultCommand(Source source, const QBaseIo *output)
{
    const IoRow *row = ioRow(output);
    if (!row)
        return C::CmdNone;
    return source == FromClock ? row->clockDefault : row->periodicDefault;
}

// The refresh flag counts for periodic links only, as clock links use one list for both cases. An
// unknown memo type gives an empty list and is logged for a clock only.
QList<QBaseLinkDefs::EnumCommand> MyTimeLinkTables::memoCommands(Source source, bool refresh, QMemoObj *memo)
{
    const MyTimeLinkTablesMemoRow *row = memoRow(memo);
    if (!row) {
        if (memo && source == FromClock)
            qDebug() << "Memo type not handled for link" << int(memo->getMemoType());
        return {};
    }
    Ends ends;
    // A row was found, so memo is not null here. Conditions on the target are judged by the first
    // IO of the memo, which stands for the whole memo.
    ends.memo = memo;
    ends.target = memo->getIo(0);
    if (source == FromClock)
        return build(row->clock, ends);
    return build(refresh ? row->periodicRefresh : row->periodicConstruction, ends);
}

// The two sources differ when the memo is null or has no row: a clock link falls back to CmdOn, a
// periodic link to CmdNone. Both cases are logged, with -1 in place of the type for a null memo on
// the clock side.
int MyTimeLinkTables::memoDefaultCommand(Source source, const QMemoObj *memo)
{
    const MyTimeLinkTablesMemoRow *row = memoRow(memo);
    if (source == FromClock) {
        if (row)
            return row->clockDefault;
        qDebug() << "Default action not handle for memo type" << (memo ? int(memo->getMemoType()) : -1);
        return C::CmdOn;
    }
    if (!row || row->periodicDefault < 0) {
        qDebug() << " default action not handle ";
        return C::CmdNone;
    }
    return row->periodicDefault;
}

// Replaces the whole command list, also on failure, where it ends up empty. On failure
// defaultCommand is left alone, so the caller must give it a value first.
bool MyTimeLinkTables::variableCommands(int variableType, QList<QBaseLinkDefs::EnumCommand> &commands,
                                        int &defaultCommand)
{
    switch (variableType) {
    case QVarObj::VarBoolean:
        commands = {C::CmdOnOff, C::CmdOn, C::CmdOff, C::CmdTimer};
        defaultCommand = C::CmdOff;
        return true;
    case QVarObj::VarValue:
        commands = {C::CmdIncrease, C::CmdDecrease, C::CmdValue, C::CmdValueOff};
        defaultCommand = C::CmdIncrease;
        return true;
    default:
        commands.clear();
        return false;
    }
}
