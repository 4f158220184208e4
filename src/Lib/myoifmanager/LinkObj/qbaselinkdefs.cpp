/*
 * Answers what is fixed about a link command number: its short text, the input event it implies,
 * its push class and whether a link stores it. The facts sit in one constant table with a row for
 * each number from 0 to 103. commandInfo() is the single reader of that table and handles numbers
 * outside it; the other lookups take one field from the row it returns. Nothing is changed at run
 * time, so the calls need no order. Texts are kept untranslated in the table and translated each
 * time they are asked for.
 */
#include "LinkObj/qbaselinkdefs.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// number, short text, forced input event, push class, accepted
const QBaseLinkDefs::CommandInfo kCommands[] = {
    {0, QT_TRANSLATE_NOOP("QBaseLink", "???"), 0, 9, true},
    {1, QT_TRANSLATE_NOOP("QBaseLink", "On/Off alternated"), 0, 9, true},
    {2, QT_TRANSLATE_NOOP("QBaseLink", "On"), 0, 9, true},
    {3, QT_TRANSLATE_NOOP("QBaseLink", "Off"), 0, 9, true},
    {4, QT_TRANSLATE_NOOP("QBaseLink", "Maintain"), 6, 10, true},
    {5, QT_TRANSLATE_NOOP("QBaseLink", "Dimmer value"), 0, 9, true},
    {6, QT_TRANSLATE_NOOP("QBaseLink", "Dimmer function"), 5, 8, true},
    {7, QT_TRANSLATE_NOOP("QBaseLink", "Timer"), 0, 9, true},
    {8, nullptr, 7, 9, true},
    {9, nullptr, 7, 9, true},
    {10, QT_TRANSLATE_NOOP("QBaseLink", "Up"), 0, 9, true},
    {11, QT_TRANSLATE_NOOP("QBaseLink", "Down"), 0, 9, true},
    {12, QT_TRANSLATE_NOOP("QBaseLink", "Up with hold"), 9, 10, true},
    {13, QT_TRANSLATE_NOOP("QBaseLink", "Down with hold"), 9, 10, true},
    {14, QT_TRANSLATE_NOOP("QBaseLink", "Shutter function"), 10, 8, true},
    {15, QT_TRANSLATE_NOOP("QBaseLink", "Value/Off alternated"), 0, 9, true},
    {16, QT_TRANSLATE_NOOP("QBaseLink", "Increase"), 0, 9, true},
    {17, QT_TRANSLATE_NOOP("QBaseLink", "Decrease"), 0, 9, true},
    {18, QT_TRANSLATE_NOOP("QBaseLink", "Send text"), 0, 9, true},
    {19, QT_TRANSLATE_NOOP("QBaseLink", "Send SMS"), 0, 9, true},
    {20, nullptr, 5, 8, true},
    {21, nullptr, 0, 9, false},
    {22, nullptr, 0, 9, false},
    {23, QT_TRANSLATE_NOOP("QBaseLink", "Execute scene"), 0, 9, true},
    {24, QT_TRANSLATE_NOOP("QBaseLink", "Memorise scene"), 0, 9, true},
    {25, QT_TRANSLATE_NOOP("QBaseLink", "Selection source"), 0, 9, true},
    {26, QT_TRANSLATE_NOOP("QBaseLink", "Next source"), 0, 9, true},
    {27, QT_TRANSLATE_NOOP("QBaseLink", "Previous source"), 0, 9, true},
    {28, QT_TRANSLATE_NOOP("QBaseLink", "Off"), 0, 9, true},
    {29, QT_TRANSLATE_NOOP("QBaseLink", "Rise the volume"), 12, 8, true},
    {30, QT_TRANSLATE_NOOP("QBaseLink", "Lower the volume"), 13, 8, true},
    {31, QT_TRANSLATE_NOOP("QBaseLink", "Volume"), 0, 9, true},
    {32, QT_TRANSLATE_NOOP("QBaseLink", "Volume/Off alternated"), 0, 9, true},
    {33, QT_TRANSLATE_NOOP("QBaseLink", "Volume function"), 14, 8, true},
    {34, QT_TRANSLATE_NOOP("QBaseLink", "Up seeking"), 0, 9, true},
    {35, QT_TRANSLATE_NOOP("QBaseLink", "Down seeking"), 0, 9, true},
    {36, QT_TRANSLATE_NOOP("QBaseLink", "Frequency"), 0, 9, true},
    {37, QT_TRANSLATE_NOOP("QBaseLink", "Station"), 0, 9, true},
    {38, QT_TRANSLATE_NOOP("QBaseLink", "Next station"), 0, 9, true},
    {39, QT_TRANSLATE_NOOP("QBaseLink", "Previous station"), 0, 9, true},
    {40, nullptr, 0, 9, true},
    {41, QT_TRANSLATE_NOOP("QBaseLink", "Timer"), 0, 9, true},
    {42, QT_TRANSLATE_NOOP("QBaseLink", "IR send code"), 0, 9, true},
    {43, QT_TRANSLATE_NOOP("QBaseLink", "IR code maintain"), 15, 8, true},
    {44, nullptr, 0, 9, true},
    {45, QT_TRANSLATE_NOOP("QBaseLink", "American shutter function raise"), 16, 8, true},
    {46, QT_TRANSLATE_NOOP("QBaseLink", "American shutter function drop"), 17, 8, true},
    {47, QT_TRANSLATE_NOOP("QBaseLink", "American shutter function"), 18, 8, true},
    {48, QT_TRANSLATE_NOOP("QBaseLink", "Up pulse"), 0, 9, true},
    {49, QT_TRANSLATE_NOOP("QBaseLink", "Down pulse"), 0, 9, true},
    {50, nullptr, 7, 9, true},
    {51, nullptr, 7, 9, true},
    {52, nullptr, 7, 9, true},
    {53, nullptr, 7, 9, true},
    {54, QT_TRANSLATE_NOOP("QBaseLink", "Setpoint value"), 0, 9, true},
    {55, QT_TRANSLATE_NOOP("QBaseLink", "Mode"), 0, 9, true},
    {56, QT_TRANSLATE_NOOP("QBaseLink", "Increment mode"), 0, 9, true},
    {57, QT_TRANSLATE_NOOP("QBaseLink", "Decrement mode"), 0, 9, true},
    {58, QT_TRANSLATE_NOOP("QBaseLink", "Automatic mode"), 0, 9, true},
    {59, nullptr, 0, 9, false},
    {60, QT_TRANSLATE_NOOP("QBaseLink", "Dimmer function raise"), 19, 8, true},
    {61, QT_TRANSLATE_NOOP("QBaseLink", "Dimmer function drop"), 20, 8, true},
    {62, QT_TRANSLATE_NOOP("QBaseLink", "Blinking"), 0, 9, true},
    {63, nullptr, 0, 9, true},
    {64, nullptr, 0, 9, true},
    {65, nullptr, 0, 9, true},
    {66, nullptr, 0, 9, true},
    {67, QT_TRANSLATE_NOOP("QBaseLink", "On/Off alternated"), 0, 9, true},
    {68, QT_TRANSLATE_NOOP("QBaseLink", "On"), 0, 9, true},
    {69, QT_TRANSLATE_NOOP("QBaseLink", "Off"), 0, 9, true},
    {70, QT_TRANSLATE_NOOP("QBaseLink", "Maintain"), 6, 10, true},
    {71, QT_TRANSLATE_NOOP("QBaseLink", "DMX value"), 0, 9, true},
    {72, QT_TRANSLATE_NOOP("QBaseLink", "Dimmer function"), 5, 8, true},
    {73, QT_TRANSLATE_NOOP("QBaseLink", "Timer"), 0, 9, true},
    {74, QT_TRANSLATE_NOOP("QBaseLink", "DMX value/Off alternated"), 0, 9, true},
    {75, QT_TRANSLATE_NOOP("QBaseLink", "DMX function raise"), 19, 8, true},
    {76, QT_TRANSLATE_NOOP("QBaseLink", "DMX function drop"), 20, 8, true},
    {77, QT_TRANSLATE_NOOP("QBaseLink", "Color cycle"), 0, 9, true},
    {78, nullptr, 0, 9, true},
    {79, QT_TRANSLATE_NOOP("QBaseLink", "On"), 0, 9, true},
    {80, QT_TRANSLATE_NOOP("QBaseLink", "Start camera"), 0, 9, true},
    {81, QT_TRANSLATE_NOOP("QBaseLink", "Stop camera"), 0, 9, true},
    {82, QT_TRANSLATE_NOOP("QBaseLink", "Regulation mode"), 0, 9, true},
    {83, nullptr, 0, 9, true},
    {84, nullptr, 0, 9, true},
    {85, nullptr, 7, 9, true},
    {86, nullptr, 7, 9, true},
    {87, QT_TRANSLATE_NOOP("QBaseLink", "Send Color"), 0, 9, true},
    {88, nullptr, 0, 9, true},
    {89, nullptr, 0, 9, true},
    {90, nullptr, 0, 9, true},
    {91, nullptr, 0, 9, true},
    {92, nullptr, 0, 9, true},
    {93, nullptr, 0, 9, false},
    {94, nullptr, 0, 9, false},
    {95, nullptr, 0, 9, false},
    {96, nullptr, 0, 9, false},
    {97, nullptr, 0, 9, false},
    {98, QT_TRANSLATE_NOOP("QBaseLink", "Color cycle"), 0, 9, true},
    {99, nullptr, 0, 9, false},
    {100, nullptr, 0, 9, false},
    {101, nullptr, 0, 9, false},
    {102, QT_TRANSLATE_NOOP("QBaseLink", "Start next video file"), 0, 9, true},
    // accepted, but stored as "no command"
    {103, nullptr, 0, 9, true},
};

// Taken from the array, so a row appended at the end widens the accepted range by itself: 104 rows
// allow numbers 0 to 103. Since the position in the table is the lookup key, a row left out or
// inserted in the middle would give every later command the data of its neighbour. Numbers without
// a meaning of their own therefore still need a row, and the number field inside a row is not used
// to find it.
constexpr int kCommandCount = int(sizeof(kCommands) / sizeof(kCommands[0]));

} // namespace

// Works for every int, which matters because a record can carry any byte: 104 to 255 lie beyond
// the table. Such a number comes back in a row of its own with no text, no forced event, the free
// push class and accepted set to false, so callers need no range check.
QBaseLinkDefs::CommandInfo QBaseLinkDefs::commandInfo(int number)
{
    // the table is indexed by number: row n holds command n
    if (number < 0 || number >= kCommandCount)
        return CommandInfo{number, nullptr, 0, PushClassFree, false};
    // The row is returned as a copy, but its text pointer refers to a string literal and stays
    // valid for the whole run.
    return kCommands[number];
}

// Acceptance is independent of having a text: number 8 has none and is accepted, while 21 has none
// and is refused. A missing text must not be used as a sign of refusal.
bool QBaseLinkDefs::isAcceptedCommand(int number)
{
    return commandInfo(number).accepted;
}

// Command 4 gives 6 and command 12 gives 9, whereas command 1 gives 0 and leaves the event open. A
// number outside the table gives 0 too, so this result alone does not tell whether the command
// exists.
int QBaseLinkDefs::getForcedInputEvent(int number)
{
    return commandInfo(number).forcedEvent;
}

// Translates at the moment of the call, so a change of language takes effect the next time a text
// is built. The context must stay the same as in the QT_TRANSLATE_NOOP marks of the table,
// otherwise the translations are not found and the source text is shown.
QString QBaseLinkDefs::getDefaultActionText(int number)
{
    const CommandInfo info = commandInfo(number);
    if (!info.text)
        return QCoreApplication::translate("QBaseLink", "???");
    return QCoreApplication::translate("QBaseLink", info.text);
}
