// What an installer waits for on a large installation (600 modules, about
// 12,000 IOs, 10,000 links with conditions): searching where a module is used
// (its tab stays open, as it does for an installer, so every later edit
// searches again), adding a module of each family of the benchmark
// installation through the add-module path, deleting a link from the input
// tree, deleting a module, renaming an output, making a link by a drop from
// the output tree on an input, making the groups for followers (twice),
// deleting one follower and then every group. Each action runs once on the
// main window (offscreen, with the images database the start-up makes) and is
// checked for its effect; the slowest action is the last line. A failed check
// ends the run with a non-zero status.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

#include "benchinstallation.h"
#include "benchwindow.h"
#include "globalclass/qnodedata.h"
#include "mainwindow.h"
#include "mydbutils.h"
#include "mytreewidget.h"
#include "oifdbimagesmanager.h"
#include "ovclock.h"
#include "ui_mainwindow.h"
#include "oiftestaccess.h"

namespace {

// The first item of `tree` of node type `type` whose test passes.
template <typename Test>
QTreeWidgetItem *firstItem(QTreeWidget *tree, int type, Test test)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QNodeData *node = MyTreeWidget::nodeData(*it);
        if (node && node->getNodeType() == type && test(*it))
            return *it;
    }
    return nullptr;
}

// The groups for followers of the installation, in its order.
QList<QMemoObj *> followerGroups(const MyOifManager *oif)
{
    QList<QMemoObj *> groups;
    for (QMemoObj *memo : oif->getMemoList())
        if (memo->getMemoType() == QMemoObj::MemoFollower)
            groups.append(memo);
    return groups;
}

// Whether every group for followers is shown under its title with its LEDs,
// and the output its name comes from shows its state through it, as
// "Create following group" leaves them.
bool followerGroupsShown(MainWindow &window, const QList<QMemoObj *> &groups)
{
    QTreeWidgetItem *title = window.titleItem(window.form()->outputTree, 41);
    if (!title || title->childCount() != groups.size())
        return false;
    for (int i = 0; i < title->childCount(); ++i) {
        QMemoObj *memo = nullptr;
        const QNodeData *node = MyTreeWidget::nodeData(title->child(i));
        if (!node || !node->getData(&memo) || !groups.contains(memo) || memo->getIoList().isEmpty()
            || title->child(i)->childCount() != memo->getIoList().size())
            return false;
        const QBaseIo *output = window.installation()->getBaseIoFollowed(memo);
        if (!output || memo->getName() != output->getName() + QStringLiteral(" Followers"))
            return false;
    }
    return true;
}

struct Figures {
    QList<QPair<QString, qint64>> rows;
    bool failed = false;
    void add(const QString &what, qint64 ns, bool ok)
    {
        rows.append({what, ns});
        QTextStream(stdout) << what << ": " << benchMs(ns) << " ms" << (ok ? "" : "  FAILED") << "\n";
        failed |= !ok;
    }
};

} // namespace

int main(int argc, char **argv)
{
    BenchApp bench(argc, argv);
    prepareBenchImagesDatabase();

    BenchDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    MyOifManager *oif = window.installation();
    const BenchCounts counts = fillBenchWindow(window);
    MyTreeWidget *in = window.form()->inputTree;
    MyTreeWidget *out = window.form()->outputTree;
    Figures f;

    {
        QTreeWidgetItem *item = firstItem(in, 3, [](QTreeWidgetItem *) { return true; });
        const int tabs = window.form()->tabWidget->count();
        const qint64 ns = timed([&] {
            if (item)
                window.searchNode(MyTreeWidget::nodeData(item), true);
        });
        f.add(QStringLiteral("search a module"), ns, window.form()->tabWidget->count() == tabs + 1);
    }

    for (int code : benchModuleTypes()) {
        const auto type = QBaseModuleDefs::ModuleType(code);
        const int before = oif->getModuleList().size();
        const qint64 ns = timed([&] { window.addModule(type, QVersionNumber(3, 0, 0), 0); });
        f.add(QStringLiteral("add a module of type %1").arg(code), ns, oif->getModuleList().size() == before + 1);
    }

    {
        QTreeWidgetItem *linkItem = firstItem(in, 17, [](QTreeWidgetItem *) { return true; });
        const int links = linkItem ? linkItem->parent()->childCount() : 0;
        QTreeWidgetItem *owner = linkItem ? linkItem->parent() : nullptr;
        const qint64 ns = timed([&] { window.deleteTreeItem(in, linkItem); });
        f.add(QStringLiteral("delete a link"), ns, owner && owner->childCount() == links - 1);
    }

    {
        // Modules control deletes a module the scan did not find as its OK
        // does: off the touch screens, out of the installation, the trees
        // drawn again. It refuses a module in use, a master or a built-in
        // one: the first module it accepts goes.
        QBaseModule *module = nullptr;
        for (QBaseModule *candidate : oif->getModuleList()) {
            if (!QBaseModuleDefs::isMasterModule(candidate->getModuleType()) && !candidate->isBuiltIn()
                && !oif->isModuleUsed(candidate)) {
                module = candidate;
                break;
            }
        }
        const int before = oif->getModuleList().size();
        const quint32 serial = module ? module->getSerial() : 0;
        const qint64 ns = timed([&] {
            if (!module)
                return;
            oif->deleteFromScreen(module);
            MyOifManagerTestAccess::takeAndFree(*oif, module);
            oif->setModified(true);
            window.drawTrees();
        });
        f.add(QStringLiteral("delete a module"), ns,
              module && oif->getModuleList().size() == before - 1 && !oif->getModuleBySerial(serial));
    }

    {
        QTreeWidgetItem *item = firstItem(out, 4, [](QTreeWidgetItem *) { return true; });
        QBaseIo *output = nullptr;
        if (item)
            MyTreeWidget::nodeData(item)->getData(&output);
        const qint64 ns = timed([&] {
            if (item)
                window.renameNode(MyTreeWidget::nodeData(item));
        });
        f.add(QStringLiteral("rename an output"), ns, output && output->getName() == dialogs.textAnswer);
    }

    {
        QTreeWidgetItem *source = firstItem(out, 4, [](QTreeWidgetItem *i) {
            QBaseIo *io = nullptr;
            return MyTreeWidget::nodeData(i)->getData(&io) && io->getTypeIo() == QBaseIoDefs::TypeTorIo;
        });
        QTreeWidgetItem *dest = firstItem(in, 3, [](QTreeWidgetItem *i) {
            QBaseIo *io = nullptr;
            return MyTreeWidget::nodeData(i)->getData(&io) && io->getTypeIo() == QBaseIoDefs::TypeInputIo;
        });
        QBaseIo *input = nullptr;
        if (dest)
            MyTreeWidget::nodeData(dest)->getData(&input);
        const int before = input ? input->getNumberOfLink() : 0;
        // the drop as the output tree's drag hands it over
        window.treeEditors.dragSource = out;
        QMimeData mime;
        QDropEvent drop(QPointF(), Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
        const qint64 ns = timed([&] {
            if (source && dest)
                window.cb_inputTreeDropDrag(&drop, source, dest);
        });
        f.add(QStringLiteral("make a link by a drop"), ns, input && input->getNumberOfLink() == before + 1);
    }

    {
        // "Create following group" on the "Followers" title: the LEDs of the
        // keys that drive an output are grouped to show its state. Push-button
        // modules are added whose LEDs nothing uses, two keys on each of a
        // hundred relays of the installation, the trees drawn again.
        QList<QBaseIo *> relays;
        for (QBaseIo *output : counts.outputs)
            if (output->getTypeIo() == QBaseIoDefs::TypeTorIo && output->canFollow() && relays.size() < 100)
                relays.append(output);
        QList<QBaseIo *> keys;
        for (quint32 serial = 0x3C100000; keys.size() < 2 * relays.size() && serial < 0x3C100100; ++serial) {
            if (!oif->CreateModuleItem(QBaseModuleDefs::TypeOzev04, serial, QVersionNumber(3, 0, 0), 0))
                break;
            QBaseModule *keypad = oif->getModuleList().last();
            for (int i = 0; i < keypad->getIoCount(); ++i)
                if (QBaseIo *io = keypad->getIo(i); io && io->getTypeIo() == QBaseIoDefs::TypeInputIo)
                    keys.append(io);
        }
        for (int i = 0; i < keys.size() && !relays.isEmpty(); ++i)
            if (QBaseLink *link = newBenchLink(*oif, keys.at(i), relays.at((i / 2) % relays.size())))
                keys.at(i)->addLink(link, false);
        window.drawTrees();
        const qint64 ns = timed([&] { window.cb_createFollower(); });
        const QList<QMemoObj *> groups = followerGroups(oif);
        f.add(QStringLiteral("create following groups (%1)").arg(groups.size()), ns,
              !groups.isEmpty() && followerGroupsShown(window, groups));
    }

    {
        const qint64 ns = timed([&] { window.cb_createFollower(); });
        const QList<QMemoObj *> groups = followerGroups(oif);
        f.add(QStringLiteral("create following groups again"), ns,
              !groups.isEmpty() && followerGroupsShown(window, groups));
    }

    {
        // "Delete" on one follower: its group goes with it, from both trees.
        QTreeWidgetItem *item = firstItem(in, 26, [](QTreeWidgetItem *) { return true; });
        QBaseIo *followed = nullptr;
        if (item)
            MyTreeWidget::nodeData(item)->getData(&followed);
        const int before = followerGroups(oif).size();
        const qint64 ns = timed([&] {
            if (item)
                window.deleteTreeItem(in, item);
        });
        const QList<QMemoObj *> groups = followerGroups(oif);
        f.add(QStringLiteral("delete a follower"), ns,
              followed && !followed->isFollower() && groups.size() == before - 1 && followerGroupsShown(window, groups));
    }

    {
        const qint64 ns = timed([&] { window.cb_deleteFollower(); });
        QTreeWidgetItem *groups = window.titleItem(out, 41);
        QTreeWidgetItem *followers = window.titleItem(in, 35);
        f.add(QStringLiteral("delete following groups"), ns,
              followerGroups(oif).isEmpty() && groups && groups->childCount() == 0 && followers
                  && followers->childCount() == 0);
    }

    if (f.failed)
        return 1;
    auto slowest = f.rows.first();
    for (const auto &row : f.rows)
        if (row.second > slowest.second)
            slowest = row;
    QTextStream(stdout) << "slowest action: " << slowest.first << " " << benchMs(slowest.second) << " ms\n";
    return 0;
}
