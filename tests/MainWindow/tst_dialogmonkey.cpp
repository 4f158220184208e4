// Every edit dialog of the trees, played by a seeded random installer:
// buttons, items, context menus, check, combo and spin boxes, typing, the
// Delete, Escape and Enter keys, boxes answered either way, then Cancel,
// Escape, close or OK. Afterwards nothing in the installation names what is
// gone, and a dialog that was not accepted left the saved file as it was.
//
// Seeds: BRISALTO_MONKEY_SEEDS sequences per dialog (default 1, 2 under the
// address sanitizer), of
// BRISALTO_MONKEY_ACTIONS actions (default 15). A failure prints the dialog,
// the seed and the actions; BRISALTO_MONKEY_ONLY=<label start> with
// BRISALTO_MONKEY_SEED=<seed> plays that one sequence again, and
// BRISALTO_MONKEY_TRACE=1 prints each action before it is done (for a crash).
// A long run (many seeds) also needs QTEST_FUNCTION_TIMEOUT (milliseconds)
// above Qt Test's default limit for one test function.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <ctime>

#include "../OHOVIZ/hovizimagedb.h"
#include "mainwindow.h"
#include "mydocshelper.h"
#include "myoifmanager.h"
#include "myreferencecheck.h"
#include "ovclock.h"
#include "paramformwindow.h"
#include "tst_dialogroundtrip_site.h"
#include "windowtesthome.h"

namespace {

// The sanitizer suite, which sees what a sequence reads of freed memory,
// plays more sequences of each dialog.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultSeeds = 2;
#else
constexpr int kDefaultSeeds = 1;
#endif

// An unset variable, or one that holds no whole number an int can take, gives the fallback. A
// typing slip in a setting therefore plays the default run rather than zero.
int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The same on every run, unlike qHash.
quint32 stableHash(const QString &text)
{
    // FNV-1a over the UTF-8 bytes, relying on unsigned 32-bit wraparound. The cast to quint8
    // matters where char is signed: without it a byte from 0x80 up would be sign-extended and the
    // hash would differ between platforms.
    quint32 h = 2166136261u;
    for (const char c : text.toUtf8()) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return h;
}

// A file that cannot be opened reads as empty, the same as an empty file, so the test verifies
// save() before it compares what this returns.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The class name stands in for a widget without an object name. Recorded actions are built from
// this name, and kWritesAtOnce matches on them, so changing the form here also changes what that
// table matches.
QString nameOf(const QObject *o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// Buttons that write into the installation at once, by design: a sequence
// that pressed one may leave the installation changed without OK.
const struct {
    // The dialog's whole class name, compared for equality.
    const char *dialog;
    const char *action; // the start of the recorded action; empty: any sequence
    const char *reason;
} kWritesAtOnce[] = {
    {"MyIpCameraForm", "click pushButtonApply", "Apply writes into the installation's own camera objects"},
    {"MyWebradioEditorForm", "", "Save, Remove, the Delete key and the question on leaving a changed radio write "
                                 "the radio list at once"},
};

// Matches the start of a recorded action: "click pushButtonApply" finds the note made of those
// words followed by the button's text in quotes. An empty action in the table matches whatever was
// recorded, but a sequence that recorded nothing still gives false.
bool wroteAtOnce(const QString &dialog, const QStringList &actions)
{
    for (const auto &w : kWritesAtOnce)
        if (dialog == QLatin1String(w.dialog))
            for (const QString &action : actions)
                if (action.startsWith(QLatin1String(w.action)))
                    return true;
    return false;
}

// What an installer types.
const char *const kTexts[] = {"", "a", "mb_a", "12", "-1", "0", "65535", "Hall light", "é ü ß", "1.5",
                              "192.168.1.300", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"};

// Plays one dialog: the actions are drawn from `seed`, each recorded in
// `actions` as it is done.
class Monkey {
public:
    // EndCount is the number of endings: finish() draws from 0 to EndCount - 1, so it is not drawn
    // itself. A new ending goes before it.
    enum End { EndCancel, EndEscape, EndClose, EndOk, EndCount };

    // The prompts belong to the test and are only steered from here. The dialog is held by a
    // guarded pointer, since an action may close or delete it.
    Monkey(QDialog *dialog, quint32 seed, SilentParamPrompts *prompts, const QString &junkFile, bool trace)
        : m_dialog(dialog), m_random(seed), m_prompts(prompts), m_junkFile(junkFile), m_trace(trace)
    {
        // a menu the dialog runs is answered as it comes up
        m_menus.setInterval(1);
        // A menu run by exec() blocks the action that opened it, so only something driven by
        // events can answer it. The connection ends with m_menus, a member, so the captured
        // pointer does not outlive the monkey.
        QObject::connect(&m_menus, &QTimer::timeout, [this] { answerMenu(); });
        m_menus.start();
    }

    QStringList actions;

    // Plays up to `count` actions, then one ending. An action that finds no widget to work on
    // records nothing but still uses up its turn. The loop stops early once an action has closed
    // the dialog.
    void play(int count)
    {
        for (int i = 0; i < count && m_dialog && m_dialog->isVisible(); ++i) {
            // The answers are set before the action because a box it brings up is answered while
            // act() is still running.
            answerBoxesAtRandom();
            act();
            QCoreApplication::processEvents();
        }
        // Escape, Enter or a button may already have ended the dialog; the record then has no
        // "end:" entry.
        if (m_dialog && m_dialog->isVisible())
            finish();
        m_menus.stop();
    }

private:
    // Searched afresh for each action, since the one before may have created, hidden or deleted
    // widgets. The order is that of the object tree, so the same draw finds the same widget again
    // when a seed is replayed.
    template <typename T> QList<T *> shown() const
    {
        QList<T *> out;
        if (!m_dialog)
            return out;
        // the dialog's own windows too (a list editor), not the boxes on top
        for (T *w : m_dialog->findChildren<T *>())
            if (w->isVisible() && w->isEnabled() && (w->window() == m_dialog || !w->window()->isModal())
                && !isChrome(w))
                out << w;
        return out;
    }
    // the headers of views and their corner button hold no setting
    static bool isChrome(const QWidget *w)
    {
        // The corner button's class is private to Qt and cannot be named in a cast, so it is
        // recognised by its class name.
        return qobject_cast<const QHeaderView *>(w) || w->inherits("QTableCornerButton");
    }
    // The list must not be empty: each caller returns before this when it found nothing.
    template <typename T> T *pick(const QList<T *> &from) { return from.at(int(m_random.bounded(quint32(from.size())))); }
    // A number from 0 to n - 1, so below(5) == 0 comes true one time in five. For n of 0 or less
    // it gives 0 without drawing from the generator.
    int below(int n) { return n > 0 ? int(m_random.bounded(quint32(n))) : 0; }

    // Called ahead of the click or key it describes, so that a crash leaves that action as the
    // last one traced.
    void note(const QString &action)
    {
        actions << action;
        if (m_trace)
            qInfo().noquote() << "MONKEY action" << action;
    }

    // The buttons of the dialog's own box end the sequence: they come last.
    bool endsTheDialog(const QAbstractButton *button) const
    {
        // Only the accept, reject, yes and no roles are held back; a button with another role,
        // such as Apply or Reset, is still clicked during the sequence, and so is any button that
        // does not sit directly in a button box.
        auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget());
        if (!box)
            return false;
        const auto role = box->buttonRole(const_cast<QAbstractButton *>(button));
        return role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole
               || role == QDialogButtonBox::YesRole || role == QDialogButtonBox::NoRole;
    }

    void answerBoxesAtRandom()
    {
        m_prompts->answer = below(2) ? QMessageBox::Yes : QMessageBox::No;
        // One time in three the chosen file is the broken JSON file that initTestCase() wrote;
        // otherwise the list is empty.
        m_prompts->files = below(3) == 0 ? QStringList{m_junkFile} : QStringList();
    }

    // Draws one of the 14 table entries, so a button click or an item click each comes 3 times in
    // 14. Adding, removing or reordering entries, or any other change to the draws, makes a
    // recorded seed play a different sequence.
    void act()
    {
        using Action = void (Monkey::*)();
        // items and buttons, where the deletes are, come more often
        static const Action kActions[] = {&Monkey::clickButton,     &Monkey::clickButton, &Monkey::clickButton,
                                          &Monkey::pickItem,        &Monkey::pickItem,    &Monkey::pickItem,
                                          &Monkey::openContextMenu, &Monkey::openContextMenu,
                                          &Monkey::stepCombo,       &Monkey::stepSpin,    &Monkey::typeText,
                                          &Monkey::pressKey,        &Monkey::pressKey,    &Monkey::switchTab};
        (this->*kActions[below(int(std::size(kActions)))])();
    }

    void clickButton()
    {
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *b : shown<QAbstractButton>())
            if (!endsTheDialog(b))
                buttons << b;
        if (buttons.isEmpty())
            return;
        QAbstractButton *b = pick(buttons);
        // The text is read before the click, which may delete the button.
        note(QStringLiteral("click %1 \"%2\"").arg(nameOf(b), b->text()));
        b->click();
    }

    // An index of the view among the first rows and their children.
    QModelIndex someIndex(QAbstractItemView *view)
    {
        // An invalid index means there is nothing to pick; callers must check for it.
        QAbstractItemModel *model = view->model();
        if (!model || model->rowCount() == 0)
            return {};
        // Starts in column 0, where models usually hang the children; the column is drawn only
        // after the step down to a child. A model of 200 rows is drawn from its first 50.
        QModelIndex index = model->index(below(qMin(model->rowCount(), 50)), 0);
        if (model->rowCount(index) > 0 && below(2))
            index = model->index(below(qMin(model->rowCount(index), 50)), 0, index);
        // The column count is asked of the item's parent, since branches of a tree may differ in
        // width.
        if (model->columnCount(index.parent()) > 1 && below(2))
            index = index.sibling(index.row(), below(model->columnCount(index.parent())));
        return index;
    }

    QString indexText(const QModelIndex &index) const
    {
        // Row 2 under top-level row 1 reads 1./2 and top-level row 3 reads /3, each followed by at
        // most 30 characters of the item's text in quotes. Only the direct parent is named.
        return QStringLiteral("%1/%2 \"%3\"")
            .arg(index.parent().isValid() ? QString::number(index.parent().row()) + QLatin1Char('.') : QString())
            .arg(index.row())
            .arg(index.data().toString().left(30));
    }

    void pickItem()
    {
        const QList<QAbstractItemView *> views = shown<QAbstractItemView>();
        if (views.isEmpty())
            return;
        QAbstractItemView *view = pick(views);
        const QModelIndex index = someIndex(view);
        if (!index.isValid())
            return;
        // Scrolled to first, because the rectangle is in viewport coordinates and a click outside
        // the viewport would miss the item.
        view->scrollTo(index);
        const QRect rect = view->visualRect(index);
        // An item the view does not lay out, such as one in a hidden column, has an empty
        // rectangle and so no point to click.
        if (rect.isEmpty())
            return;
        const bool twice = below(5) == 0;
        note(QStringLiteral("%1 %2 item %3").arg(twice ? "double-click" : "click", nameOf(view), indexText(index)));
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        else
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    void openContextMenu()
    {
        // Only widgets with the custom policy are taken, those that ask for their menu through the
        // customContextMenuRequested signal.
        QList<QWidget *> owners;
        for (QWidget *w : shown<QWidget>())
            if (w->contextMenuPolicy() == Qt::CustomContextMenu)
                owners << w;
        if (owners.isEmpty())
            return;
        QWidget *owner = pick(owners);
        QWidget *target = owner;
        QPoint pos(2, 2);
        QString where = QStringLiteral("empty place");
        if (auto *view = qobject_cast<QAbstractItemView *>(owner)) {
            // Mouse and context-menu positions of a view are relative to its viewport, so the
            // events go there and not to the view.
            target = view->viewport();
            const QModelIndex index = someIndex(view);
            // With an item at hand, three times in four the menu is asked for on it.
            if (index.isValid() && below(4)) {
                view->scrollTo(index);
                const QRect rect = view->visualRect(index);
                if (!rect.isEmpty()) {
                    // the right button presses the item first, as on screen
                    QTest::mousePress(target, Qt::RightButton, Qt::NoModifier, rect.center());
                    QTest::mouseRelease(target, Qt::RightButton, Qt::NoModifier, rect.center());
                    pos = rect.center();
                    where = indexText(index);
                }
            } else {
                // Near the bottom left corner, which is blank when the rows do not fill the view.
                pos = QPoint(2, qMax(2, target->height() - 2));
            }
        }
        note(QStringLiteral("context menu of %1 at %2").arg(nameOf(owner), where));
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
        // Sent and not posted: the handler runs inside this call, and a menu it executes is
        // answered by the m_menus timer before the call returns.
        QApplication::sendEvent(target, &event);
    }

    // A menu the dialog runs: one of its entries, or none.
    void answerMenu()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The timer fires again while a menu is still closing, so one already answered is passed
        // over; otherwise it would get a second key. A popup that is no menu, such as a combo
        // box's list, is left alone.
        if (!menu || menu == m_answered)
            return;
        m_answered = menu;
        QList<QAction *> entries;
        // An entry with a submenu is skipped because choosing it opens another popup instead of
        // triggering an action.
        for (QAction *a : menu->actions())
            if (a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu())
                entries << a;
        if (entries.isEmpty() || below(6) == 0) {
            note(QStringLiteral("  menu closed"));
            // Posted, so that the key is handled after this timer slot has returned. An entry may
            // run a dialog or another menu of its own, and the timer must be free to fire during
            // it. The event is allocated on the heap because postEvent() takes ownership.
            QCoreApplication::postEvent(menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            return;
        }
        QAction *chosen = pick(entries);
        note(QStringLiteral("  menu entry \"%1\"").arg(chosen->text()));
        // Return triggers the menu's active entry, so the choice has to be made active first.
        menu->setActiveAction(chosen);
        QCoreApplication::postEvent(menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    }

    void stepCombo()
    {
        const QList<QComboBox *> combos = shown<QComboBox>();
        if (combos.isEmpty())
            return;
        QComboBox *combo = pick(combos);
        const int steps = 1 + below(3);
        const bool up = below(3) == 0;
        note(QStringLiteral("combo %1 %2 x%3").arg(nameOf(combo), up ? "up" : "down").arg(steps));
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(combo, up ? Qt::Key_Up : Qt::Key_Down);
    }

    void stepSpin()
    {
        const QList<QAbstractSpinBox *> spins = shown<QAbstractSpinBox>();
        if (spins.isEmpty())
            return;
        QAbstractSpinBox *spin = pick(spins);
        // 0 presses Page Down, 1 presses Up and 2 types a number.
        const int kind = below(3);
        if (kind == 2) {
            // From -20 to 179: a draw of 0 gives -20 and one of 199 gives 179, so negative numbers
            // and ones beyond a percentage turn up too.
            const QString text = QString::number(int(m_random.bounded(200)) - 20);
            note(QStringLiteral("spin %1 typed %2").arg(nameOf(spin), text));
            spin->selectAll();
            typeChars(spin, text);
            QTest::keyClick(spin, Qt::Key_Tab);
            return;
        }
        const int steps = 1 + below(5);
        note(QStringLiteral("spin %1 %2 x%3").arg(nameOf(spin), kind ? "up" : "page down").arg(steps));
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(spin, kind ? Qt::Key_Up : Qt::Key_PageDown);
    }

    void typeText()
    {
        // Line edits inside a spin box are left to stepSpin(); the line edit of an editable combo
        // box does count here.
        QList<QWidget *> edits;
        for (QLineEdit *e : shown<QLineEdit>())
            if (!e->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
                edits << e;
        for (QPlainTextEdit *e : shown<QPlainTextEdit>())
            if (!e->isReadOnly())
                edits << e;
        for (QTextEdit *e : shown<QTextEdit>())
            if (!e->isReadOnly())
                edits << e;
        if (edits.isEmpty())
            return;
        QWidget *edit = pick(edits);
        const QString text = QString::fromUtf8(kTexts[below(int(std::size(kTexts)))]);
        note(QStringLiteral("type into %1 \"%2\"").arg(nameOf(edit), text));
        if (auto *line = qobject_cast<QLineEdit *>(edit)) {
            // The old text is deleted in a step of its own, so that the empty entry of kTexts
            // leaves the field empty instead of unchanged.
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Backspace);
        } else {
            // The two kinds of text edit share no base class that offers selectAll(), so the
            // shortcut selects for both.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        typeChars(edit, text);
    }

    // Key by key, letters beyond ASCII too.
    static void typeChars(QWidget *widget, const QString &text)
    {
        // With an unknown key code the widget goes by the text of the event, which carries the
        // character itself. One event is sent per UTF-16 unit, enough for the characters in
        // kTexts.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void pressKey()
    {
        // Escape and Enter mostly end the dialog: Delete comes more often
        static const QPair<Qt::Key, const char *> kKeys[] = {{Qt::Key_Delete, "Delete"}, {Qt::Key_Delete, "Delete"},
                                                             {Qt::Key_Delete, "Delete"}, {Qt::Key_Delete, "Delete"},
                                                             {Qt::Key_Escape, "Escape"}, {Qt::Key_Return, "Enter"}};
        // Four entries in six are Delete, one is Escape and one is Enter.
        const auto key = kKeys[below(int(std::size(kKeys)))];
        QList<QWidget *> targets;
        for (QAbstractItemView *v : shown<QAbstractItemView>())
            targets << v;
        // A focused view is then listed twice and is picked more often. Focus in another window is
        // ignored.
        if (QWidget *focused = QApplication::focusWidget(); focused && focused->window() == m_dialog)
            targets << focused;
        // One time in five, or when there is no other target, the key goes to the dialog itself.
        QWidget *target = targets.isEmpty() || below(5) == 0 ? static_cast<QWidget *>(m_dialog) : pick(targets);
        note(QStringLiteral("key %1 on %2").arg(key.second, nameOf(target)));
        QTest::keyClick(target, key.first);
    }

    void switchTab()
    {
        const QList<QTabWidget *> tabs = shown<QTabWidget>();
        if (tabs.isEmpty())
            return;
        QTabWidget *tab = pick(tabs);
        // Without pages this is 0, which isTabEnabled() then reports as not enabled, so nothing is
        // switched.
        const int index = below(tab->count());
        if (!tab->isTabEnabled(index))
            return;
        note(QStringLiteral("tab %1 page %2").arg(nameOf(tab)).arg(index));
        tab->setCurrentIndex(index);
    }

    // Called only while the dialog is visible. A question asked on the way out gets the answer
    // last drawn by answerBoxesAtRandom().
    void finish()
    {
        switch (End(below(EndCount))) {
        case EndCancel:
            note(QStringLiteral("end: Cancel"));
            pressButton(m_dialog, QDialogButtonBox::Cancel);
            break;
        case EndEscape:
            note(QStringLiteral("end: Escape"));
            QTest::keyClick(m_dialog, Qt::Key_Escape);
            break;
        case EndClose:
            note(QStringLiteral("end: close"));
            m_dialog->close();
            break;
        case EndOk:
        case EndCount:
            note(QStringLiteral("end: OK"));
            pressButton(m_dialog, QDialogButtonBox::Ok);
            break;
        }
        QCoreApplication::processEvents();
    }

    QPointer<QDialog> m_dialog;
    QRandomGenerator m_random;
    SilentParamPrompts *m_prompts;
    QString m_junkFile;
    bool m_trace;
    QTimer m_menus;
    // The last menu answered. The pointer clears itself when the menu is deleted, so a new menu at
    // the same address is not mistaken for it.
    QPointer<QMenu> m_answered;
};

} // namespace

// One window and one site serve all rows. Each row puts the built file back and loads it before it
// plays, so it does not depend on how the row before ended.
class TestDialogMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyDialogTakesRandomInstallers_data();
    void everyDialogTakesRandomInstallers();

private:
    // Members are destroyed in reverse order, so a window still held goes before the prompts and
    // before the directory with its files.
    QTemporaryDir m_home;
    RoundTripDialogs m_dialogs;
    QScopedPointer<SilentParamPrompts> m_prompts;
    QScopedPointer<MainWindow> m_window;
    QScopedPointer<HovizImageDb> m_images;
    // Rows carry an index into this list, so it must stay as initTestCase() filled it.
    QList<DialogTarget> m_targets;
    QString m_junkFile;
    QString m_builtPath;
};

void TestDialogMonkey::initTestCase()
{
    startSiteTest(m_home.path(), QStringLiteral("default.debug=false\ndefault.warning=false"));
    // help pages open nothing outside the test
    MyDocsHelper::setFileOpener([](const QString &) {});
    // a file chosen in a file dialog, that is no file of any kind
    m_junkFile = m_home.path() + QStringLiteral("/chosen.json");
    QFile junk(m_junkFile);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // Cut off inside the array, so that a parser fails on it.
    junk.write("{\"not\": [1, 2");
    junk.close();
    openSiteWindow(m_home.path(), m_dialogs, m_prompts, m_window, m_images);
    QStringList problems;
    QVERIFY2(buildRoundTripSite(*m_window, &problems), qPrintable(problems.join(" / ")));
    QVERIFY(m_window->saveAs(true, true));
    // every sequence starts from this copy, so each replays alone
    m_builtPath = m_home.path() + QStringLiteral("/built.oif");
    QVERIFY(QFile::copy(m_dialogs.savePath, m_builtPath));
    // Loaded back so that the targets are collected from an installation read from the file, as it
    // is in each row.
    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    m_targets = collectDialogTargets(*m_window);
    QVERIFY(!m_targets.isEmpty());
}

void TestDialogMonkey::cleanupTestCase()
{
    closeSiteWindow(m_window);
}

void TestDialogMonkey::everyDialogTakesRandomInstallers_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<quint32>("seed");
    const QString only = qEnvironmentVariable("BRISALTO_MONKEY_ONLY");
    // Zero or a negative setting still plays one sequence per dialog.
    const int seeds = qMax(1, envInt("BRISALTO_MONKEY_SEEDS", kDefaultSeeds));
    bool fixedSeed = false;
    // Seeds take all 32 bits, past what an int holds.
    const quint32 replay = qEnvironmentVariable("BRISALTO_MONKEY_SEED").toUInt(&fixedSeed);
    for (int i = 0; i < m_targets.size(); ++i) {
        const QString &label = m_targets.at(i).label;
        // Matched by its start, so a label that begins another one selects both.
        if (!only.isEmpty() && !label.startsWith(only))
            continue;
        for (int k = 0; k < (fixedSeed ? 1 : seeds); ++k) {
            // With three seeds a dialog whose label hashes to h plays h, h + 1 and h + 2, wrapping
            // at 32 bits. Raising the count therefore adds sequences and keeps the earlier ones.
            const quint32 seed = fixedSeed ? replay : stableHash(label) + quint32(k);
            QTest::newRow(qPrintable(QStringLiteral("%1 seed %2").arg(label).arg(seed))) << i << seed;
        }
    }
}

void TestDialogMonkey::everyDialogTakesRandomInstallers()
{
    QFETCH(int, target);
    QFETCH(quint32, seed);
    const DialogTarget &t = m_targets.at(target);
    // QFile::copy() does not overwrite, so the file the last row left has to go first.
    QFile::remove(m_dialogs.savePath);
    QVERIFY(QFile::copy(m_builtPath, m_dialogs.savePath));
    QVERIFY(m_window->loadOif(m_dialogs.savePath));
    // Saved once before anything is played, so that the later comparison is between two files
    // written by save() and not with the built copy.
    QVERIFY(m_window->save());
    const QByteArray before = fileBytes(m_dialogs.savePath);
    const bool trace = envInt("BRISALTO_MONKEY_TRACE", 0) != 0;
    if (trace)
        qInfo().noquote() << "MONKEY" << t.label << "seed" << seed;

    QStringList actions;
    // The monkey lives only while the dialog is open, so its actions are copied out before the
    // callback returns.
    const OpenedDialog opened = openTargetDialog(*m_window, t, [&](QDialog *d) {
        Monkey monkey(d, seed, m_prompts.data(), m_junkFile, trace);
        monkey.play(envInt("BRISALTO_MONKEY_ACTIONS", 15));
        actions = monkey.actions;
    });
    QVERIFY2(opened.found, qPrintable(t.label + " is no longer in the trees"));
    const QString replay = QStringLiteral("%1 [%2], replay with BRISALTO_MONKEY_ONLY=\"%1\" BRISALTO_MONKEY_SEED=%3: %4")
                               .arg(t.label, opened.dialogClass)
                               .arg(seed)
                               .arg(actions.join(QStringLiteral("; ")));
    // Checked in memory first, however the dialog ended, so a dangling reference is reported
    // before saving and loading could alter it.
    const QList<MyReferenceCheck::Finding> dangling = MyReferenceCheck(*m_window->installation()).run();
    QVERIFY2(dangling.isEmpty(), qPrintable(replay + "\n" + MyReferenceCheck::describe(dangling)));
    // A rejected dialog that wrote at once is allowed its changes and goes through the other
    // branch, where the result still has to survive saving and loading.
    if (!opened.accepted && !wroteAtOnce(opened.dialogClass, actions)) {
        QVERIFY2(!m_window->isModified() && !m_window->installation()->isModified(),
                 qPrintable("not accepted, yet modified: " + replay));
        QVERIFY(m_window->save());
        // The bytes are compared as well as the flags, to catch a change that set neither flag.
        QVERIFY2(fileBytes(m_dialogs.savePath) == before, qPrintable("not accepted, yet the file changed: " + replay));
    } else {
        // what OK kept is saved and read back whole
        QVERIFY2(m_window->save() && m_window->loadOif(m_dialogs.savePath), qPrintable(replay));
        // Run again on the installation just loaded, since writing or reading the file could lose
        // an object that something still names.
        const QList<MyReferenceCheck::Finding> reread = MyReferenceCheck(*m_window->installation()).run();
        QVERIFY2(reread.isEmpty(), qPrintable(replay + "\n" + MyReferenceCheck::describe(reread)));
    }
}

// The test class is declared in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestDialogMonkey)
#include "tst_dialogmonkey.moc"
