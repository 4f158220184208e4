#include "myframedecenum.h"

namespace {

const QMap<int, QString> &commandNames()
{
    // Built once: log lines name a command for every frame they show.
    static const QMap<int, QString> names = [] {
        QMap<int, QString> m;
#define MYFRAMEDEC_COMMAND_NAME(name, code) m.insert(code, QStringLiteral(#name));
        MYFRAMEDEC_COMMANDS(MYFRAMEDEC_COMMAND_NAME)
#undef MYFRAMEDEC_COMMAND_NAME
        return m;
    }();
    return names;
}

} // namespace

QMap<int, QString> MyFrameDecEnum::getCommandMap()
{
    return commandNames();
}

QString MyFrameDecEnum::commandToString(const int &command)
{
    const auto &names = commandNames();
    const auto it = names.constFind(command);
    if (it != names.constEnd())
        return it.value();
    return QStringLiteral("MyFrameDec: unknown command : ") + QString::number(command);
}

bool MyFrameDecEnum::isAcceptedCommand(int code)
{
    return code != CONONE && code != COANY && commandNames().contains(code);
}
