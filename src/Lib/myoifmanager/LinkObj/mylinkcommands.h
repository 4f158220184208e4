#ifndef MYLINKCOMMANDS_H
#define MYLINKCOMMANDS_H

#include <QList>
#include <QString>
#include <initializer_list>

#include "LinkObj/qbaselinkdefs.h"

class QBaseIo;
class QBaseLink;
class QMemoObj;

// The command tables of the simple link classes (memos, variables, scenes,
// clocks, periodic events, texts): rows of commands by output kind, some
// offered only when a property of the ends holds.
namespace MyLinkCommands {

enum Condition {
    Always,
    NotTextInput,   // left out for a text input
    MemoHasLed,     // the memo holds an LED output
    TargetBlinks,   // the target IO may blink (command 62)
    TargetColour,   // the target IO takes a colour (command 87)
    FanModule,      // the target's module is of type code 23
    VideoModule,    // the target's module is of type code 85
    Tempo           // the input takes timer commands
};

struct Item {
    QBaseLinkDefs::EnumCommand command;
    Condition condition;
};

QList<Item> items(std::initializer_list<int> commands);

// What the conditions are evaluated on.
struct Ends {
    QBaseIo *input = nullptr;    // the input IO, null for clocks and periodic events
    QBaseIo *target = nullptr;   // the output IO, or the memo's first IO
    QMemoObj *memo = nullptr;
};

bool holds(Condition condition, const Ends &ends);
QList<QBaseLinkDefs::EnumCommand> build(const QList<Item> &items, const Ends &ends);

// The end kinds as the link records them: a variable or system variable
// used as an input IO is an object of its own kind.
int objectTypeOfIo(const QBaseIo *io);

// "Key %1 " for an IR input, "Gesture %1 " for a gesture input, empty for
// other inputs; the warning "Input is null" without input.
QString inputKeyOrGestureText(const QBaseLink &link, const QBaseIo *input, const char *keyContext,
                              const char *gestureContext);

// The one log line of a constructor whose end is missing; the link stays invalid.
void logMissingEnd(const char *className);

} // namespace MyLinkCommands

#endif // MYLINKCOMMANDS_H
