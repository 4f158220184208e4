#ifndef BENCHINSTALLATION_H
#define BENCHINSTALLATION_H

// A synthetic installation for the benchmarks: modules of the types the
// factory builds, those with the most IOs first, as many types as it takes to
// average about 20 IOs a module; then links from inputs to outputs spread over
// the installation, each with one condition when asked, each as the link
// editor would make it (pairs the model offers no action for are passed
// over), so that the saved file opens without a complaint.
#include <QList>
#include <QPair>
#include <QVersionNumber>

#include <algorithm>

#include "IoObj/qbaseio.h"
#include "IoObj/qinputio.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "myoifmanager.h"

struct BenchCounts {
    int modules = 0;
    int ios = 0;
    int links = 0;
    QList<QBaseIo *> inputs;
    QList<QBaseIo *> outputs;
};

inline QList<int> benchModuleTypes()
{
    QList<QPair<int, int>> found;
    for (int code = 1; code < 250; ++code) {
        MyOifManager scratch;
        if (scratch.CreateModuleItem(QBaseModuleDefs::ModuleType(code), 1, QVersionNumber(3, 0, 0), 0))
            found.append({scratch.getModuleList().last()->getIoCount(), code});
    }
    std::sort(found.begin(), found.end(), [](const QPair<int, int> &a, const QPair<int, int> &b) {
        return a.first > b.first;
    });
    QList<int> types;
    int ios = 0;
    for (const auto &f : found) {
        if (!types.isEmpty() && (ios + f.first) / (types.size() + 1) < 20)
            break;
        types.append(f.second);
        ios += f.first;
    }
    return types;
}

// A link from `input` to `output` as the link editor would make it, not yet
// added to the input; null for a pair the model offers no action for.
inline QBaseLink *newBenchLink(MyOifManager &oif, QBaseIo *input, QBaseIo *output)
{
    QBaseLink *link = oif.CreateNewLinkItem(input, output);
    if (!link)
        return nullptr;
    // A push button's link fires on a push the button is set up for, as
    // the link editor makes it (the end of a short push on a button not
    // set up for pushes); without an event the file holds a link no
    // reader accepts.
    auto *push = input->getTypeIo() == QBaseIoDefs::TypeInputIo ? dynamic_cast<QInputIo *>(input) : nullptr;
    if (push && link->getInputEvent() == 0)
        link->setActionWithEvent(push->getInputOption() == 0 ? QBaseLink::EventEndPush : QBaseLink::EventPush,
                                 link->getAction());
    // A pair the model offers no action for is no link an installer can
    // make: its text would show "???".
    // Nor is a camera link: the link editor asks for one of the
    // installation's cameras, and this installation has none.
    const bool camera = link->getAction() == QBaseLinkDefs::CmdStartCamera
                        || link->getAction() == QBaseLinkDefs::CmdStopCamera;
    if (link->getActionCount() == 0 || camera
        || link->getDescription(false, false).contains(QLatin1String("???"))) {
        delete link;
        return nullptr;
    }
    return link;
}

inline BenchCounts buildBenchInstallation(MyOifManager &oif, int modules, int links, bool withConditions)
{
    static const QList<int> types = benchModuleTypes();
    BenchCounts c;
    for (int i = 0; c.modules < modules && i < 100000; ++i) {
        const auto type = QBaseModuleDefs::ModuleType(types.at(i % types.size()));
        if (!oif.CreateModuleItem(type, quint32(1000 + i), QVersionNumber(3, 0, 0), 0))
            continue;
        QBaseModule *m = oif.getModuleList().last();
        ++c.modules;
        for (int k = 0; k < m->getIoCount(); ++k) {
            if (QBaseIo *io = m->getIo(k)) {
                ++c.ios;
                (k % 2 ? c.outputs : c.inputs).append(io);
            }
        }
    }
    for (int i = 0; c.links < links && !c.inputs.isEmpty() && !c.outputs.isEmpty() && i < 20 * links; ++i) {
        QBaseIo *input = c.inputs.at(i % c.inputs.size());
        QBaseIo *output = c.outputs.at((i * 7) % c.outputs.size());
        QBaseLink *link = newBenchLink(oif, input, output);
        if (!link)
            continue;
        if (withConditions)
            link->addCondition(MyCondition(c.outputs.at((i * 13) % c.outputs.size())));
        input->addLink(link, false);
        ++c.links;
    }
    return c;
}

#endif // BENCHINSTALLATION_H
