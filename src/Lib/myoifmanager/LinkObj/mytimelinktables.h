#ifndef MYTIMELINKTABLES_H
#define MYTIMELINKTABLES_H

#include <QList>

#include "LinkObj/qbaselinkdefs.h"

class QBaseIo;
class QMemoObj;

// The commands of the links fired by time: clocks and periodic events, to an
// IO, a memo, a variable or a system variable.
namespace MyTimeLinkTables {

enum Source { FromClock, FromPeriodic };

// By the output IO's class; empty for a class without commands.
QList<QBaseLinkDefs::EnumCommand> ioCommands(Source source, QBaseIo *output);
// The command of a new link; 0 for an output class without one.
int ioDefaultCommand(Source source, const QBaseIo *output);

// By the memo's type; the commands 62 and 87 depend on its first IO.
QList<QBaseLinkDefs::EnumCommand> memoCommands(Source source, bool refresh, QMemoObj *memo);
int memoDefaultCommand(Source source, const QMemoObj *memo);

// By the variable's type: false (no commands) for a type without any.
bool variableCommands(int variableType, QList<QBaseLinkDefs::EnumCommand> &commands, int &defaultCommand);

} // namespace MyTimeLinkTables

#endif // MYTIMELINKTABLES_H
