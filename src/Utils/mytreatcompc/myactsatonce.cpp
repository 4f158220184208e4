#include "myactsatonce.h"

#include <QCoreApplication>

using E = MyFrameDecEnum;

namespace MyActsAtOnce {

const QList<Command> &commands()
{
    static const QList<Command> table{
        {E::CORESETSOFT, QT_TRANSLATE_NOOP("MyActsAtOnce", "restart request")},
        {E::COPINPUK, QT_TRANSLATE_NOOP("MyActsAtOnce", "PUK code")},
    };
    return table;
}

namespace {

const Command *find(const MyFrameDec &frame)
{
    int command = frame.getCommand();
    if (command == E::COFRAMECOPY) {
        const MyFrameDec inner(frame.getData(), E::FORMAT_RAW);
        if (!inner.isValid())
            return nullptr;
        command = inner.getCommand();
    }
    for (const Command &c : commands())
        if (c.command == command)
            return &c;
    return nullptr;
}

} // namespace

bool actsAtOnce(const MyFrameDec &frame)
{
    return find(frame) != nullptr;
}

QString noAnswerText(const MyFrameDec &frame, const QString &module)
{
    const Command *c = find(frame);
    const QString request = c ? QCoreApplication::translate("MyActsAtOnce", c->request)
                              : QCoreApplication::translate("MyActsAtOnce", "request");
    return QCoreApplication::translate("MyActsAtOnce", "%1 did not answer the %2: it may not have acted.")
        .arg(module, request);
}

} // namespace MyActsAtOnce
