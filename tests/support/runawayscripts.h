#ifndef RUNAWAYSCRIPTS_H
#define RUNAWAYSCRIPTS_H

#include <QList>
#include <QString>

#include "myluaengine.h"

// Device scripts the Lua interpreter itself cannot stop, each with what its
// run must end with. The tests run them through every road a script takes.
namespace RunawayScripts {

struct Script {
    const char *name;
    const char *body;   // after the marker line
    bool runsForEver;   // else it fails at once, with `failure` in its error
    const char *failure;
    QString error() const
    {
        return runsForEver ? QStringLiteral("the script did not finish within %1 s").arg(MyLuaEngine::kTimeLimitSeconds)
                           : QString::fromLatin1(failure);
    }
};

inline QList<Script> all()
{
    return {
        // the collection after the run calls the finaliser outside the script's own protected call
        {"finaliser that fails", "setmetatable({}, {__gc = function() error('in the finaliser') end})\nreturn 1",
         false, "in the finaliser"},
        // the count hook does not run in finalisers
        {"finaliser that loops", "setmetatable({}, {__gc = function() while true do end end})\nreturn 1", true, ""},
        // nor in the message handler called for the instruction stop
        {"message handler that loops",
         "return xpcall(function() while true do end end, function() while true do end end)", true, ""},
        // one C call of the string library, never back in Lua
        {"backtracking pattern", "return string.find(string.rep('a', 5000), string.rep('.-', 30) .. 'b')", true, ""},
        {"huge repetition of nothing", "for i = 1, 1000 do string.rep('', math.maxinteger) end\nreturn 1", true, ""},
    };
}

} // namespace RunawayScripts

#endif // RUNAWAYSCRIPTS_H
