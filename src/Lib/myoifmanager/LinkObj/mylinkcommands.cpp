#include "LinkObj/mylinkcommands.h"

#include <QCoreApplication>
#include <QDebug>

#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "LinkObj/qbaselink.h"

namespace {
constexpr int kMyLinkCommandsFanModuleType = 23;     // fan output module whose fans may be switched off
constexpr int kMyLinkCommandsVideoModuleType = 85;   // video module with a file player
} // namespace

QList<MyLinkCommands::Item> MyLinkCommands::items(std::initializer_list<int> commands)
{
    QList<Item> list;
    for (int c : commands)
        list.append({QBaseLinkDefs::EnumCommand(c), Always});
    return list;
}

bool MyLinkCommands::holds(Condition condition, const Ends &ends)
{
    switch (condition) {
    case Always:
        return true;
    case NotTextInput:
        return !ends.input || ends.input->getTypeIo() != QBaseIoDefs::TypeTextInputIo;
    case MemoHasLed:
        return ends.memo && ends.memo->containsLedIo();
    case TargetBlinks:
        return QBaseLink::isBlinkingAllowed(ends.target);
    case TargetColour:
        return QBaseLink::isColorAllowed(ends.target);
    case FanModule:
        return ends.target && ends.target->getTypeModuleOfParent() == kMyLinkCommandsFanModuleType;
    case VideoModule:
        return ends.target && ends.target->getTypeModuleOfParent() == kMyLinkCommandsVideoModuleType;
    case Tempo:
        return QBaseLink::isInputHandleTempoCmd(ends.input);
    }
    return false;
}

QList<QBaseLinkDefs::EnumCommand> MyLinkCommands::build(const QList<Item> &list, const Ends &ends)
{
    QList<QBaseLinkDefs::EnumCommand> commands;
    for (const Item &item : list)
        if (holds(item.condition, ends))
            commands.append(item.command);
    return commands;
}

int MyLinkCommands::objectTypeOfIo(const QBaseIo *io)
{
    if (io && io->getTypeIo() == QBaseIoDefs::TypeVariable)
        return QBaseLink::LinkObjectVariable;
    if (io && io->getTypeIo() == QBaseIoDefs::TypeVarSys)
        return QBaseLink::LinkObjectVarSys;
    return QBaseLink::LinkObjectIo;
}

QString MyLinkCommands::inputKeyOrGestureText(const QBaseLink &link, const QBaseIo *input, const char *keyContext,
                                              const char *gestureContext)
{
    if (!input) {
        qWarning() << "Input is null";
        return QString();
    }
    switch (input->getTypeIo()) {
    case QBaseIoDefs::TypeIrIo:
        return QCoreApplication::translate(keyContext, "Key %1 ").arg(link.getTouche());
    case QBaseIoDefs::TypeGestureIo: {
        QString name;
        switch (link.getGestureType()) {
        case 0: name = QCoreApplication::translate("MyGestureIo", "No gesture"); break;
        case 4: name = QCoreApplication::translate("MyGestureIo", "Up"); break;
        case 5: name = QCoreApplication::translate("MyGestureIo", "Down"); break;
        default: break;
        }
        return QCoreApplication::translate(gestureContext, "Gesture %1 ").arg(name);
    }
    default:
        return QString();
    }
}

void MyLinkCommands::logMissingEnd(const char *className)
{
    qWarning().noquote() << className << ": input or output missing, the link is not valid";
}
