// The dialogs on a large installation (600 modules, about 12,000 IOs, 10,000
// links with conditions): every edit dialog of the trees' edit table (one
// node of each row the trees show) and the tool dialogs of the Project,
// Wizard, Tools and Support menus that need no bus: the time from the request
// to the dialog shown, once each, offscreen. Each dialog is closed as soon as it
// shows (rejected, so the installation stays as it was); a request that
// shows no window is listed as such and not counted. The slowest dialog is
// the last line; no dialog shown at all ends the run with a non-zero status.
// The contacts of a GSM module are opened last, on the installation with one
// GSM module added.
// Beside other builds on the same machine: `--before PROGRAM` is this
// benchmark as the build before the usage queries asked every module about
// every IO built it, `--today PROGRAM` as the build this one changes built
// it. This program and they are run in turns (`--runs N`, 5 unless told),
// each run a fresh process, and each dialog's time is the median of its runs.
// The Transform modules tool must open no slower than before, and no dialog
// slower than today: a median is allowed 1.25 times the other's and 1 ms for
// the timer and the machine. A bound over, or a dialog one build showed and
// not the other, ends the run with a non-zero status.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

#include "benchinstallation.h"
#include "benchwindow.h"
#include "globalclass/qnodedata.h"
#include "mainwindow.h"
#include "mainwindow_tree.h"
#include "myflashertools.h"
#include "mydbutils.h"
#include "mytreewidget.h"
#include "oifdbimagesmanager.h"
#include "ovclock.h"
#include "ui_mainwindow.h"

namespace {

// Notes when the first window other than the main one shows, then closes it.
class ShowCatcher : public QObject {
public:
    explicit ShowCatcher(QWidget *main) : m_main(main) {}
    void arm()
    {
        m_shown = 0;
        m_timer.start();
    }
    qint64 shown() const { return m_shown; }
    QString title;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || m_shown)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWindow() || widget == m_main || qobject_cast<QMenu *>(widget)
            || widget->inherits("QToolTip") || widget->inherits("QTipLabel"))
            return false;
        m_shown = qMax<qint64>(1, m_timer.nsecsElapsed());
        title = widget->metaObject()->className();
        QPointer<QWidget> shownWidget(widget);
        QTimer::singleShot(0, widget, [shownWidget] {
            if (auto *dialog = qobject_cast<QDialog *>(shownWidget.data()))
                dialog->reject();
            else if (shownWidget)
                shownWidget->close();
        });
        return false;
    }

private:
    QWidget *m_main;
    QElapsedTimer m_timer;
    qint64 m_shown = 0;
};

using Figures = QHash<QString, QList<double>>;

// The times one run of a build printed, by dialog, added to `figures`.
bool runOnce(const QString &program, Figures &figures, QTextStream &out)
{
    QProcess run;
    run.start(program, QStringList());
    if (!run.waitForFinished(300000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        out << program << " did not end well: " << run.errorString() << "\n";
        return false;
    }
    static const QRegularExpression line(QStringLiteral("^(.+): ([0-9.]+) ms$"));
    for (const QString &text : QString::fromLocal8Bit(run.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(text.trimmed());
        if (m.hasMatch())
            figures[m.captured(1)].append(m.captured(2).toDouble());
    }
    return true;
}

double median(QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const int n = ms.size();
    return n == 0 ? 0 : (n % 2 ? ms.at(n / 2) : (ms.at(n / 2 - 1) + ms.at(n / 2)) / 2);
}

double boundOf(double otherMs) { return 1.25 * otherMs + 1.0; }

// Whether the median of `mine` for `dialog` keeps within the bound of the
// other's; one line a dialog compared.
bool within(const QString &dialog, const Figures &mine, const Figures &other, const char *otherName,
            QTextStream &out)
{
    if (!mine.contains(dialog) || !other.contains(dialog)) {
        out << "  NOT COMPARED: " << dialog << (mine.contains(dialog) ? " not shown " : " shown ") << otherName
            << "\n";
        return false;
    }
    const double ms = median(mine.value(dialog));
    const double bound = boundOf(median(other.value(dialog)));
    const bool ok = ms <= bound;
    out << "  " << dialog << ": " << QString::number(ms, 'f', 1) << " ms, " << otherName << " "
        << QString::number(median(other.value(dialog)), 'f', 1) << " ms, bound " << QString::number(bound, 'f', 1)
        << " ms, " << (ok ? "within" : "OVER") << "\n";
    return ok;
}

// Runs this benchmark and the builds named in turns and checks the bounds.
int besideOtherBuilds(const QString &self, const QString &before, const QString &today, int runs)
{
    QTextStream out(stdout);
    Figures mine, old, now;
    for (int i = 0; i < runs; ++i) {
        if ((!before.isEmpty() && !runOnce(before, old, out)) || (!today.isEmpty() && !runOnce(today, now, out))
            || !runOnce(self, mine, out))
            return 1;
    }
    out << runs << " runs of each build, in turns; medians:\n";
    bool ok = true;
    if (!before.isEmpty()) {
        out << "the Transform modules tool beside the build before the usage queries asked every module, and after "
               "a change beside it there:\n";
        const QString transform = QStringLiteral("tool actionTransform_modules (MyTransformFrom)");
        ok = within(transform, mine, old, "before", out) && ok;
        Figures afterChange = old;
        afterChange[QStringLiteral("tool actionTransform_modules after a change (MyTransformFrom)")] =
            old.value(transform);
        ok = within(QStringLiteral("tool actionTransform_modules after a change (MyTransformFrom)"), mine, afterChange,
                    "before", out)
             && ok;
    }
    if (!today.isEmpty()) {
        out << "every dialog beside today's build:\n";
        QStringList dialogs = mine.keys() + now.keys();
        dialogs.removeDuplicates();
        std::sort(dialogs.begin(), dialogs.end());
        for (const QString &dialog : qAsConst(dialogs)) {
            // a request this build adds has nothing to keep to
            if (!now.contains(dialog) && dialog.contains(QLatin1String(" after a change"))) {
                out << "  " << dialog << ": " << QString::number(median(mine.value(dialog)), 'f', 1)
                    << " ms, not opened today\n";
                continue;
            }
            ok = within(dialog, mine, now, "today", out) && ok;
        }
    }
    out << (ok ? "every bound kept" : "a bound is OVER") << "\n";
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const int before = args.indexOf(QStringLiteral("--before"));
    const int today = args.indexOf(QStringLiteral("--today"));
    const int runs = args.indexOf(QStringLiteral("--runs"));
    if (before >= 0 || today >= 0) {
        QCoreApplication app(argc, argv);
        return besideOtherBuilds(QCoreApplication::applicationFilePath(), before >= 0 ? args.value(before + 1) : QString(),
                                 today >= 0 ? args.value(today + 1) : QString(),
                                 runs >= 0 ? qBound(1, args.value(runs + 1).toInt(), 50) : 5);
    }
    BenchApp bench(argc, argv);
    prepareBenchImagesDatabase();

    BenchDialogs dialogs;
    MainWindow window(nullptr, &dialogs);
    window.installLinkEditor();
    // Update and Diagnosis opens the system status window, as the program does
    MyFlasherTools masterTools;
    window.setMasterToolDialogs(&masterTools);
    fillBenchWindow(window);
    QTextStream out(stdout);

    ShowCatcher catcher(&window);
    bench.app.installEventFilter(&catcher);
    QList<QPair<QString, qint64>> shown;
    QStringList none;
    // A text given runs only the requests whose name or dialog holds it, to
    // look at them alone.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    auto request = [&](const QString &what, const std::function<void()> &open) {
        if (!only.isEmpty() && !what.contains(only, Qt::CaseInsensitive))
            return;
        catcher.arm();
        open();
        // a window shown without a loop of its own closes here
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (catcher.shown()) {
            shown.append({what + QStringLiteral(" (") + catcher.title + QLatin1Char(')'), catcher.shown()});
            out << what << " (" << catcher.title << "): " << benchMs(catcher.shown()) << " ms\n";
        } else {
            none << what;
        }
    };

    // One node of each edit-table row the trees show.
    QSet<const EditDialogRow *> rows;
    QList<QPair<QString, QNodeData>> edits;
    for (MyTreeWidget *tree : {window.form()->inputTree, window.form()->outputTree}) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QNodeData *node = MyTreeWidget::nodeData(*it);
            const EditDialogRow *row = node ? window.editDialogFor(node) : nullptr;
            if (!row || rows.contains(row))
                continue;
            rows.insert(row);
            edits.append({QStringLiteral("edit %1 \"%2\"").arg(node->getNodeType()).arg((*it)->text(0).left(40)),
                          *node});
        }
    }
    for (auto &edit : edits)
        request(edit.first, [&] { window.editNodeIo(&edit.second); });

    const QList<QAction *> tools{window.form()->actionRegionalPref,      window.form()->actionRestoreSimulation,
                                 window.form()->actionIcon_selection,    window.form()->actionMulti_OHUV,
                                 window.form()->actionStation_management, window.form()->actionStation_group,
                                 window.form()->actionContacts,          window.form()->actionWebradio,
                                 window.form()->actionIp_Camera_Management, window.form()->actionVoice_assistant,
                                 window.form()->actionSmart_detector,    window.form()->actionOHOVIZ_Img_importer,
                                 window.form()->actionModules_management, window.form()->actionTransform_modules,
                                 window.form()->actionSysStatus,         window.form()->actionTemplog,
                                 window.form()->actionSimulationlog,     window.form()->actionLOGINPSW_generator,
                                 window.form()->actionTableOfVersions,   window.form()->actionRestartModule,
                                 window.form()->actionAssignSerial};
    for (QAction *action : tools) {
        if (action != window.form()->actionContacts)
            request(QStringLiteral("tool ") + action->objectName(), [action] { action->trigger(); });
    }
    // The windows the trees' context menus open, one node of each kind of
    // menu (tree, node type, module type): each entry that opens a window
    // without deleting, renaming or searching anything.
    const QStringList menuWindows{MainWindow::tr("Screen layout"),        MainWindow::tr("Edit module settings"),
                                  MainWindow::tr("Add a floor/room"),     MainWindow::tr("Create following group"),
                                  MainWindow::tr("Add a clock"),          MainWindow::tr("Add a sunrise clock"),
                                  MainWindow::tr("Add a sunset clock"),   MainWindow::tr("Add a startup clock"),
                                  MainWindow::tr("Add a periodic event"), MainWindow::tr("Add an atmosphere"),
                                  MainWindow::tr("Add a scene"),          MainWindow::tr("Add a variable"),
                                  MainWindow::tr("Add a temperature zone"), MainWindow::tr("Add a notification")};
    using MenuRequest = void (MainWindow::*)(const QPoint &);
    const QList<QPair<MyTreeWidget *, MenuRequest>> menuTrees{
        {window.form()->inputTree, &MainWindow::on_inputTree_customContextMenuRequested},
        {window.form()->outputTree, &MainWindow::on_outputTree_customContextMenuRequested},
        {window.form()->roomTree, &MainWindow::on_roomTree_customContextMenuRequested}};
    // the entry of `text` in a tree menu, submenus included
    const auto entryOf = [](QMenu *menu, const QString &text) -> QAction * {
        for (QAction *action : menu->actions()) {
            const QList<QAction *> inner = action->menu() ? action->menu()->actions() : QList<QAction *>{action};
            for (QAction *entry : inner) {
                if (entry->text() == text && entry->isEnabled())
                    return entry;
            }
        }
        return nullptr;
    };
    using MenuKind = QPair<int, quint32>;   // node type, module type
    const auto kindOf = [](QTreeWidgetItem *item) {
        const QNodeData *node = MyTreeWidget::nodeData(item);
        return node ? MenuKind(node->getNodeType(), node->getModuleSerial() >> 24) : MenuKind(-1, 0);
    };
    for (const auto &menuTree : menuTrees) {
        MyTreeWidget *tree = menuTree.first;
        // An entry may redraw the trees: its node is found again by its kind.
        const auto firstOfKind = [&](const MenuKind &kind) -> QTreeWidgetItem * {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                if (kindOf(*it) == kind)
                    return *it;
            }
            return nullptr;
        };
        const auto openMenu = [&](QTreeWidgetItem *item) {
            tree->scrollToItem(item);
            (window.*menuTree.second)(tree->visualItemRect(item).center());
        };
        QList<MenuKind> kinds;
        QList<QPair<MenuKind, QString>> entries;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const MenuKind kind = kindOf(*it);
            if (kinds.contains(kind))
                continue;
            kinds.append(kind);
            window.treeEditors.execMenu = [&](QMenu *menu, const QPoint &) -> QAction * {
                for (const QString &text : menuWindows) {
                    if (entryOf(menu, text))
                        entries.append({kind, text});
                }
                return nullptr;
            };
            openMenu(*it);
        }
        for (const auto &entry : entries) {
            QTreeWidgetItem *item = firstOfKind(entry.first);
            if (!item)
                continue;
            const QString text = entry.second;
            request(QStringLiteral("menu \"%1\" on \"%2\"").arg(text, item->text(0).left(40)), [&] {
                window.treeEditors.execMenu = [&](QMenu *menu, const QPoint &) -> QAction * {
                    QAction *choice = entryOf(menu, text);
                    if (choice)
                        choice->trigger();   // as the menu's own loop does on a click
                    return choice;
                };
                openMenu(item);
            });
        }
    }
    window.treeEditors.execMenu = nullptr;

    // The usage queries answer from what the installation keeps until it
    // changes: the Transform modules tool once more, after a change.
    MyOifManager *oif = window.installation();
    oif->setModified(true);
    request(QStringLiteral("tool actionTransform_modules after a change"),
            [&] { window.form()->actionTransform_modules->trigger(); });

    // The phone book is that of a GSM module, which the large installation
    // has none of: one is added to it, as the installer would, and the
    // command opens its contacts.
    if (oif->CreateModuleItem(QBaseModuleDefs::TypeOhyx01, 99000, QVersionNumber(3, 0, 0), 0))
        oif->setModified(true);
    request(QStringLiteral("tool actionContacts"), [&] { window.form()->actionContacts->trigger(); });

    if (!none.isEmpty())
        out << "no window shown for: " << none.join(QStringLiteral(", ")) << "\n";
    if (shown.isEmpty())
        return 1;
    std::sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    out << shown.size() << " dialogs; slowest: " << shown.last().first << " " << benchMs(shown.last().second)
        << " ms\n";
    return 0;
}
