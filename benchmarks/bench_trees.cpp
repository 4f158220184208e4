// Building the main window's trees: installations of 100, 600 and 1,200
// modules (about 20 IOs and 17 links each) are drawn in full; on the largest,
// one rename and one new link are brought into the trees through the object
// index. The build should grow linearly with the installation, and an edit
// should cost a small fraction of a rebuild. Medians of 9 builds and of 5
// edits are printed; every build counted replaces a full build before it, as
// a redraw of the window does, so a first build into empty trees is left out.
// Beside the builds, a bare QTreeWidget per tree is filled with as many items,
// with the same texts, icons and nesting, 9 times, so the last line gives the
// build's cost as a ratio to what the items alone cost on this machine.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#include "benchinstallation.h"
#include "benchmemory.h"
#include "benchwindow.h"
#include "globalclass/qnodedata.h"
#include "mainwindow.h"
#include "mytreewidget.h"
#include "ovclock.h"
#include "ui_mainwindow.h"

namespace {

double medianMs(QList<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns.at(ns.size() / 2) / 1e6;
}

// One tree's items in the order they were made: parent index (-1 for a top
// item), texts and first icon.
struct ItemShape {
    int parent;
    QStringList texts;
    QIcon icon;
};

QList<ItemShape> shapeOf(QTreeWidget *tree)
{
    QList<ItemShape> shape;
    QHash<QTreeWidgetItem *, int> index;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *item = *it;
        ItemShape s{item->parent() ? index.value(item->parent()) : -1, {}, item->icon(0)};
        for (int c = 0; c < item->columnCount(); ++c)
            s.texts << item->text(c);
        index.insert(item, shape.size());
        shape << s;
    }
    return shape;
}

// Fills a bare tree with the items of `shape`; the time it takes.
qint64 fillBareTree(const QList<ItemShape> &shape, int columns)
{
    QTreeWidget tree;
    tree.setColumnCount(columns);
    QElapsedTimer t;
    t.start();
    QVector<QTreeWidgetItem *> made;
    made.reserve(shape.size());
    for (const ItemShape &s : shape) {
        QTreeWidgetItem *item
            = s.parent < 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(made.at(s.parent));
        for (int c = 0; c < s.texts.size(); ++c)
            item->setText(c, s.texts.at(c));
        item->setIcon(0, s.icon);
        made << item;
    }
    return t.nsecsElapsed();
}

constexpr int kRuns = 9;

// The build of the window's trees over the bare trees' fill, medians of kRuns.
double run(int modules, bool edits)
{
    MainWindow window;
    const BenchCounts c = buildBenchInstallation(*window.installation(), modules, 17 * modules, false);
    QList<qint64> builds;
    QElapsedTimer t;
    window.drawTrees();
    for (int r = 0; r < kRuns; ++r) {
        t.start();
        window.drawTrees();
        builds << t.nsecsElapsed();
    }
    const int items = benchTreeItems(window.form()->inputTree) + benchTreeItems(window.form()->outputTree);
    QList<QPair<QList<ItemShape>, int>> shapes;
    int bareItems = 0;
    for (QTreeWidget *tree : {static_cast<QTreeWidget *>(window.form()->inputTree),
                              static_cast<QTreeWidget *>(window.form()->outputTree),
                              static_cast<QTreeWidget *>(window.form()->roomTree)}) {
        shapes << qMakePair(shapeOf(tree), tree->columnCount());
        bareItems += shapes.last().first.size();
    }
    QList<qint64> bare;
    for (int r = 0; r < kRuns; ++r) {
        qint64 ns = 0;
        for (const auto &shape : shapes)
            ns += fillBareTree(shape.first, shape.second);
        bare << ns;
    }
    const double ratio = medianMs(builds) / qMax(1e-6, medianMs(bare));
    QTextStream out(stdout);
    out << modules << " modules (" << c.modules << " built, " << c.ios << " IOs, " << c.links << " links, " << items
        << " tree items): full build " << QString::number(medianMs(builds), 'f', 1) << " ms, "
        << QString::number(medianMs(builds) * 1000.0 / qMax(1, c.modules), 'f', 1) << " us per module; bare trees of "
        << bareItems << " items " << QString::number(medianMs(bare), 'f', 1) << " ms\n";
    if (!edits)
        return ratio;

    QList<qint64> renames, linkings;
    for (int r = 0; r < 5; ++r) {
        QBaseIo *output = c.outputs.at((r * 131) % c.outputs.size());
        output->setName(QStringLiteral("Renamed %1").arg(r));
        t.start();
        window.refreshObjectNodes(output);
        window.markModified();
        renames << t.nsecsElapsed();

        // An input the input tree shows, so its node takes the new link.
        QBaseIo *input = nullptr;
        for (int k = r * 97; !input && k < r * 97 + c.inputs.size(); ++k) {
            QBaseIo *candidate = c.inputs.at(k % c.inputs.size());
            for (QTreeWidgetItem *item : window.form()->inputTree->getIndexedItems(candidate)) {
                const QNodeData *node = MyTreeWidget::nodeData(item);
                if (node->getNodeType() == 3 && node->object() == static_cast<void *>(candidate))
                    input = candidate;
            }
        }
        if (!input)
            continue;
        QBaseLink *link = window.installation()->CreateNewLinkItem(input, output);
        if (!link || !input->addLink(link, false)) {
            delete link;
            continue;
        }
        const int before = benchTreeItems(window.form()->inputTree);
        t.start();
        window.rebuildLinkNodes(input);
        window.markModified();
        linkings << t.nsecsElapsed();
        if (benchTreeItems(window.form()->inputTree) <= before)
            out << "  the new link got no node\n";
    }
    out << "  one rename: " << QString::number(medianMs(renames), 'f', 3) << " ms; one new link: "
        << (linkings.isEmpty() ? QStringLiteral("n/a") : QString::number(medianMs(linkings), 'f', 3))
        << " ms; a full rebuild instead: " << QString::number(medianMs(builds), 'f', 1) << " ms\n";
    return ratio;
}

} // namespace

int main(int argc, char **argv)
{
    BenchApp bench(argc, argv);
    // One size may be given to look at it alone.
    const int only = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    // the ratio is given for the benchmark installation's 600 modules, or
    // for the one size asked for
    const int reported = only ? only : 600;
    double ratio = 0;
    for (int modules : {100, 600, 1200}) {
        if (only && only != modules)
            continue;
        const double r = run(modules, modules == 1200 || only == modules);
        if (modules == reported)
            ratio = r;
    }
    QTextStream out(stdout);
    out << peakResidentMemoryText() << "\n";
    out << "tree build / bare tree: " << QString::number(ratio, 'f', 2) << "\n";
    return ratio > 0 ? 0 : 1;
}
