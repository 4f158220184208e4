// Every button of the site's dialogs that sends a module a command at once,
// pressed and followed at once by OK, Cancel or the window closed, in a
// window connected to the simulated master: the frames the press sends when
// the dialog stays open until its work is over reach the master all the
// same, or the installer is told, by a box that names the object, that they
// did not; and a frame the press sends once then goes no more than once.
// A dialog that stays once its end is asked, the press's frames still to
// go, shows the installer why: while they are owed its buttons that send
// and its OK are off, and a button of its own says where the work goes, or
// a box comes up that the press does not show with the dialog left open.
//
// The buttons are found by pressing them: every enabled button of every
// dialog of the site (but the dialog's own OK, Cancel and the like) is
// pressed in a dialog just opened, and those whose press sends a frame the
// dialog does not send unpressed, and that does more than read, are tried.
// A dialog whose opening sends (a version query, a status read) is pressed
// as it opens while a frame of its opening is awaited. A button that sends
// nothing pressed so is pressed again once the opening's work is over: one
// that sends then is ended both ways, and pressed as the dialog opens it owes
// what it sent settled. A dialog whose module answers its opening reads is
// also pressed as one of those answers came, after the dialog took it and
// before the step it queued on it runs, and as it comes up, before the first
// step it queued as it opened, owing what it owes pressed as learnt.
// A row is a dialog: its buttons found, then each that sends ended in turn.
// The modules whose dialogs send only once the module answered what goes
// first (the GSM module's presence and status, the light-bus driver's and
// the energy meter's hello), and the touch screen, whose dialog steps its
// opening reads on the answers, answer behind the master; a picture asked for
// is one the size the touch screen takes, picked before each run. The touch
// screen's record under DHCP keeps the fixed address it had, which its OK
// drops: a press that waits while OK runs sends what the dialog showed when
// pressed, not what OK stored. The dialogs of the window's menus are those
// their commands open, triggered with the master connected and the program's
// own master tools.
#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "../OHOVIZ/hovizimagedb.h"
#include "mainwindow.h"
#include "mastersimulator.h"
#include "myflashertools.h"
#include "myframedecenum.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "paramformwindow.h"
#include "simcertificates.h"
#include "simelecmetermodule.h"
#include "simgsmmodule.h"
#include "simiremitmodule.h"
#include "simlightbusdriver.h"
#include "simnetworkgateway.h"
#include "testports.h"
#include "tst_dialogroundtrip_site.h"
#include "tst_okvo05form_device.h"
#include "okvo05form.h"
#include "windowmasterlink.h"

#include "IoObj/myxwio.h"
#include "IoObj/qbaseio.h"
#include "ModuleObj/mybasejywmodule.h"
#include "ModuleObj/myelecmetermodule.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qiremitmodule.h"
#include "globalclass/qnodedata.h"

namespace {

// The longest a dialog held open by what was pressed is waited for.
constexpr int kClosingMs = 60000;

// A frame as the module takes it: its addressee, command and data.
QString keyOf(const MyFrameDec &f)
{
    return QStringLiteral("%1 %2 %3")
        .arg(f.getRxAbsAddress(), 8, 16, QLatin1Char('0'))
        .arg(f.getCommand())
        .arg(QString::fromLatin1(f.getData().toHex()));
}

QSet<QString> keysFrom(const QList<MyFrameDec> &frames, int from, int to = -1, QSet<QString> *repeated = nullptr)
{
    QSet<QString> keys;
    const int end = to < 0 ? frames.size() : qMin(to, frames.size());
    for (int i = from; i < end; ++i) {
        const QString key = keyOf(frames.at(i));
        if (repeated && keys.contains(key))
            repeated->insert(key);
        keys.insert(key);
    }
    return keys;
}

// Whether the frame of `key` only reads (a memory, a parameter, an address
// as a hello, a checksum, the version or hello the engine asks a module
// before a frame whose answer it could not tell apart) or answers: nothing
// is lost when it never goes, so a press does not owe it. Told by the
// command's protocol name. An ask is owed: some carry an order (a
// counter's reset goes as a data ask).
bool onlyReads(const QString &key)
{
    static const QSet<int> reading = [] {
        QSet<int> out;
        const QMap<int, QString> names = MyFrameDecEnum::getCommandMap();
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            if (it.value().contains(QLatin1String("READ")) || it.value().contains(QLatin1String("CHECKSUM"))
                || it.key() == MyFrameDecEnum::COACKN || it.key() == MyFrameDecEnum::CONACK
                || it.key() == MyFrameDecEnum::COBUSY || it.key() == MyFrameDecEnum::COASKVERSION
                || it.key() == MyFrameDecEnum::COHELLO)
                out.insert(it.key());
        return out;
    }();
    return reading.contains(key.section(QLatin1Char(' '), 1, 1).toInt());
}

QString listed(const QSet<QString> &keys)
{
    QStringList out = keys.values();
    out.sort();
    return out.join(QStringLiteral(", "));
}

// A dialog's steps follow each other closer than this; a wait ends no
// sooner after the last frame that is not a poll.
constexpr int kSettleMs = 1500;
// Longer than the tries of a frame the engine retries and than a round of
// the reads a dialog runs before the task a press queued behind them: a
// dialog that polls with a frame always in flight is quiet once it polled
// this long.
constexpr int kPollingSettleMs = 12000;
// The longest a wait goes on: the retries of every step of a command.
constexpr int kWaitCapMs = 120000;

// What a dialog asked went or gave up by its own tries: the engine runs no
// file or picture task, no frame but polls for kSettleMs and none in
// flight; or, for a dialog that never stops polling, no frame but polls for
// kPollingSettleMs and the one in flight a poll the master took twice since
// the last frame that is not one. A poll is a frame whose key `polls` holds
// (what the dialog sent more than once unpressed) or one the master took
// already in this wait (a retry among them: its tries are waited out). False
// when it does not within kWaitCapMs.
bool waitQuiet(const MyTreatComPc *engine, const MasterSimulator &master, const QSet<QString> &polls = {})
{
    QHash<QString, int> taken;
    QHash<QString, int> sinceNews; // taken since the last frame that is not a poll
    int seen = master.receivedFrames().size();
    QElapsedTimer waited;
    QElapsedTimer sinceNew;
    waited.start();
    sinceNew.start();
    while (!waited.hasExpired(kWaitCapMs)) {
        const QList<MyFrameDec> &frames = master.receivedFrames();
        for (; seen < frames.size(); ++seen) {
            const QString key = keyOf(frames.at(seen));
            ++taken[key];
            ++sinceNews[key];
            if (!polls.contains(key) && taken.value(key) == 1) {
                sinceNew.restart();
                sinceNews.clear();
            }
        }
        if (engine->getCurrentSubTask() != MyTreatComPc::SubTaskNone)
            sinceNew.restart();
        if (sinceNew.hasExpired(kSettleMs) && !engine->isWaiting())
            return true;
        if (sinceNew.hasExpired(kPollingSettleMs) && sinceNews.value(keyOf(engine->getAwaitedFrame())) > 1)
            return true;
        QTest::qWait(20);
    }
    return false;
}

// The page of every tab or stack that holds `button` shown, as the
// installer goes to it.
void reveal(QWidget *button, QWidget *dialog)
{
    for (QWidget *w = button; w && w != dialog; w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack)
            continue;
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}

// The buttons of the dialog the installer may press to act, each named so
// that the same button is found in the next opening of the dialog: its
// object name, with its rank among those of the same name and text when it
// shares them. The dialog's own endings (its button box), a tab bar's
// arrows, a calendar's and Qt's own buttons are not the dialog's.
QList<QPair<QString, QAbstractButton *>> actingButtons(QDialog *dialog)
{
    QList<QPair<QString, QAbstractButton *>> out;
    QHash<QString, int> ranks;
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        if (b->objectName().startsWith(QLatin1String("qt_")) || b->inherits("QTableCornerButton"))
            continue;
        bool ours = true;
        for (QWidget *w = b->parentWidget(); w && w != dialog; w = w->parentWidget())
            if (qobject_cast<QDialogButtonBox *>(w) || qobject_cast<QTabBar *>(w) || qobject_cast<QCalendarWidget *>(w))
                ours = false;
        if (!ours)
            continue;
        const QString base = (b->objectName().isEmpty() ? QString::fromLatin1(b->metaObject()->className())
                                                        : b->objectName())
            + QLatin1Char(' ') + QLatin1Char('"') + QString(b->text()).remove(QLatin1Char('&')) + QLatin1Char('"');
        const int rank = ranks[base]++;
        out << qMakePair(rank ? QStringLiteral("%1 #%2").arg(base).arg(rank + 1) : base, b);
    }
    return out;
}

// A button whose text changes with the link (Learn, "no master connected")
// is found by its object name, where no other button of the dialog has it.
QAbstractButton *findButton(QDialog *dialog, const QString &name)
{
    const QList<QPair<QString, QAbstractButton *>> buttons = actingButtons(dialog);
    for (const auto &each : buttons)
        if (each.first == name)
            return each.second;
    const QString objectName = name.section(QLatin1String(" \""), 0, 0);
    QAbstractButton *named = nullptr;
    for (const auto &each : buttons) {
        if (each.second->objectName().isEmpty() || each.second->objectName() != objectName)
            continue;
        if (named)
            return nullptr;
        named = each.second;
    }
    return named;
}

// The OK the installer presses in the dialog (pressButton's), or null.
QAbstractButton *okButton(QDialog *dialog)
{
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>())
        if (!box->isHidden() && box->isVisibleTo(dialog))
            if (QAbstractButton *ok = box->button(QDialogButtonBox::Ok))
                return ok;
    return nullptr;
}

// The module a target's dialog edits, or whose IO `io` it edits; null for
// the editors of the menus and the objects that are neither.
QBaseModule *objectOf(MainWindow &window, const DialogTarget &target, QBaseIo **io)
{
    QScopedPointer<QNodeData> made(modelNode(window, target.identity));
    QTreeWidgetItem *item = made ? nullptr : targetItem(window, target);
    const QNodeData *node = made ? made.data() : item ? MyTreeWidget::nodeData(item) : nullptr;
    QBaseModule *module = nullptr;
    if (node && node->getData(io) && *io)
        return (*io)->getParentModule();
    *io = nullptr;
    if (node)
        node->getData(&module);
    return module;
}

QString titled(const QString &title, const QString &text)
{
    return title + QLatin1String(": ") + text;
}

// The parameter prompts as an installer who goes on answers them: a number,
// a text or a choice is taken as offered, a question is answered Yes. A box
// is recorded with its title.
class GoingOnPrompts : public SilentParamPrompts {
public:
    void critical(QWidget *, const QString &title, const QString &text) override { shown << titled(title, text); }
    void warning(QWidget *, const QString &title, const QString &text) override { shown << titled(title, text); }
    void information(QWidget *, const QString &title, const QString &text) override
    {
        shown << titled(title, text);
    }
    QMessageBox::StandardButton ask(QWidget *, const QString &title, const QString &text, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        shown << titled(title, text);
        return answer;
    }
    QString getText(QWidget *, const QString &, const QString &label, const QString &text, bool *ok) override
    {
        shown << label;
        *ok = true;
        return text.isEmpty() ? QStringLiteral("Test") : text;
    }
    int getInt(QWidget *, const QString &, const QString &label, int value, int, int, int, bool *ok) override
    {
        shown << label;
        *ok = true;
        return value;
    }
    QString getItem(QWidget *, const QString &, const QString &label, const QStringList &items, bool *ok) override
    {
        shown << label;
        *ok = !items.isEmpty();
        return items.value(0);
    }
    // a picture asked for is `picture`; any other file is cancelled
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &filter) override
    {
        if (!filter.contains(QLatin1String("*.png"), Qt::CaseInsensitive))
            return QString();
        ++filesGiven;
        return picture;
    }
    QString picture;
    int filesGiven = 0;
};

// What the installer reads on a button named as actingButtons() names it.
QString buttonText(const QString &name)
{
    return name.section(QLatin1Char('"'), 1, 1);
}

enum End { EndOk, EndCancel, EndClose };

// Runs `act` as a posted event ahead of those queued at the normal
// priority: the installer's click that comes after the dialog took an
// answer and before the step it queued on it runs.
class AheadOfQueued : public QObject {
public:
    std::function<void()> act;
    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority); }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        act();
        return true;
    }
};

} // namespace

class TestAtOnceButtons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pressedThenClosedReachesOrIsTold_data();
    void pressedThenClosedReachesOrIsTold();

private:
    struct Run {
        bool ran = false;
        QStringList pressed;   // pressed in turn
        QStringList off;       // off or hidden when their turn came, not as the dialog opened
        QStringList neverOn;   // off or hidden as the dialog opened
        QStringList cameOn;    // of those, on once the presses' work was over
        QStringList unreached; // not pressed: the dialog ended before
        QStringList loaders;   // pressed, asked for a file
        QSet<QString> sent;
        QSet<QString> repeated; // sent more than once
        // with the dialog left open: what went until the presses' work was
        // over, before the dialog ended
        QSet<QString> sentOpen;
        QStringList told;
        QString dialogClass;
        // the dialog stayed as its end was asked and ended by itself later:
        // what it showed meanwhile
        bool held = false;
        int mark = 0;           // the master's frames as the run began
        int askedAt = -1;       // the master's frames when the end was asked
        QStringList heldOn;     // of m_sending, buttons on while it stayed
        QStringList heldSaying; // texts its buttons took while it stayed
        bool linkLost = false; // the link to the master went down during the run
        // the engine handed on an answer of the dialog's module while the
        // dialog was open
        bool answered = false;
    };
    // The frames a run of the target's dialog sent, pressing `buttons` in
    // turn as it opens and ending with `end`; the boxes it showed.
    // `stayOpen`: the dialog is ended only once what it does is over.
    // `polls`: what the dialog sends unpressed. `settled`: the buttons are
    // pressed once what the dialog does as it opens is over. `early`: pressed
    // as the first answer that ends a frame's wait came, after the dialog
    // took it and before the step it queued on it runs. `first`: pressed as
    // the dialog comes up, before the first step it queued as it opened.
    Run run(int target, const QStringList &buttons, End end, bool stayOpen, const QSet<QString> &polls,
            bool settled = false, bool early = false, bool first = false);
    // What the target's dialog sends unpressed, learnt once.
    const Run &unpressed(int target);
    // What presses owe: what went, the dialog left open until their work
    // was over, that the dialog does not send unpressed and that does more
    // than read.
    QSet<QString> owed(const Run &staying, int target);
    struct Sender {
        QString button;
        QSet<QString> owed;
        // of those, the frames the press sends once: one that goes twice in
        // an ended run carried the press out twice
        QSet<QString> once;
        QStringList toldOpen; // the boxes the press shows the dialog left open
        int oksBefore;        // the target's OK runs when `owed` was learnt
        bool settled;         // pressed once the dialog's opening work was over
        // what the press owes learnt from a press once the dialog settled:
        // pressed as the dialog opens, it owes the same
        bool learntSettled;
        // pressed as an answer of the dialog's opening came, owing what it
        // owes pressed as learnt
        bool early = false;
        // pressed as the dialog comes up, before its first step, owing the same
        bool first = false;
    };
    // The buttons of `names` whose press alone sends a frame, each with what
    // its press owes; the rest are said.
    QList<Sender> findSenders(int target, const QStringList &names);
    // The texts that name the target's object in a box.
    QStringList namesOf(int target);
    // The link to the master up again after a run that lost it.
    bool reconnect();
    // The modules whose dialogs send only once the module answered what
    // goes first (its presence, its hello, its status) behind the master,
    // answering as those modules do.
    void addAnsweringModules();
    // The touch screens' records under DHCP keep the fixed address they had
    // before, as a file written before the switch does.
    void keepAddressesUnderDhcp();
    // The commands of the window's menus that may open a dialog, as targets,
    // but those the site's targets hold already.
    QList<DialogTarget> menuTargets() const;

    BuiltSite m_site;
    QScopedPointer<MyFlasherTools> m_tools;
    MasterSimulator m_master;
    SimCertificates m_certs;
    // the buttons of each dialog of this part, found while the window is
    // not connected (some come on only with the link: they are pressed with it)
    QMap<int, QStringList> m_buttons;
    // each module's frame counter as the site opened: every run starts from
    // it, so that a press sends the same frame in each run
    QHash<quint32, quint8> m_frameCounters;
    QHash<int, Run> m_unpressed;
    // the buttons of each target that load a file: the installer picks the
    // file before pressing what sends it, so every run presses them first
    QHash<int, QStringList> m_loaders;
    // the OK runs of each target: what OK writes changes what a press sends
    QHash<int, int> m_oks;
    // the buttons of the dialog run whose press sends, and its OK: off while
    // the dialog stays for a press's work after its end was asked, the
    // frames the press owes (m_owing) not all gone
    QStringList m_sending;
    QSet<QString> m_owing;
};

void TestAtOnceButtons::initTestCase()
{
    QString why;
    QVERIFY2(m_site.open(&why), qPrintable(why));
    // the prompts answered as an installer who goes on: a press that asks a
    // number or a text first goes to the bus
    m_site.prompts.reset();
    m_site.prompts.reset(new GoingOnPrompts);
    // the door stations come from the station manager, not the add-module
    // menu: the site gets one of each generation
    MyOifManager *oif = m_site.window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOhoz01, 0x701, QVersionNumber(2, 0), 0));
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOhoz02, 0x702, QVersionNumber(2, 0), 0));
    m_site.window->drawTrees();
    m_site.targets = collectDialogTargets(*m_site.window);

    // every button of every dialog, found while the window is not connected
    // (some come on only with the link: they are pressed with it); the
    // dialog of a module that several nodes open (the module's, from each
    // of its IOs) is pressed once
    QList<int> dialogs;
    QHash<int, QStringList> buttons;
    QSet<QString> seen;
    for (int t = 0; t < m_site.targets.size(); ++t) {
        QStringList names;
        const OpenedDialog opened = m_site.openTarget(m_site.targets.at(t), [&](QDialog *d) {
            for (const auto &each : actingButtons(d))
                names << each.first;
            d->done(QDialog::Rejected);
        });
        QBaseIo *io = nullptr;
        QBaseModule *module = objectOf(*m_site.window, m_site.targets.at(t), &io);
        const QString key = QStringLiteral("%1 %2").arg(
            opened.dialogClass, module ? QString::number(module->getSerial()) : m_site.targets.at(t).identity);
        if (names.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        dialogs << t;
        buttons.insert(t, names);
    }
    // run as several processes side by side (support/testpart.sh --self):
    // the dialogs dealt out in turn, then the menus' commands after them
    const int parts = qMax(1, qEnvironmentVariableIntValue("BRISALTO_TEST_PARTS"));
    const int part = qEnvironmentVariableIsSet("BRISALTO_TEST_PART")
        ? qEnvironmentVariableIntValue("BRISALTO_TEST_PART")
        : 1;
    if (part < 1 || part > parts)
        qFatal("BRISALTO_TEST_PART %d is not one of the %d parts", part, parts);
    for (int i = part - 1; i < dialogs.size(); i += parts)
        m_buttons.insert(dialogs.at(i), buttons.value(dialogs.at(i)));
    quint32 masterSerial = 0;
    for (QBaseModule *m : oif->getModuleList())
        if (QBaseModuleDefs::isMasterModule(QBaseModuleDefs::ModuleType(m->getModuleType())))
            masterSerial = m->getSerial();
    QVERIFY(masterSerial != 0);
    for (QBaseModule *m : oif->getModuleList())
        m_frameCounters.insert(m->getSerial(), m->frameCounter());
    keepAddressesUnderDhcp();
    addAnsweringModules();
    // a picture the size the touch screen takes, for a dialog that sends one
    QImage picture(550, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString picturePath = m_site.home.filePath(QStringLiteral("picture.png"));
    QVERIFY(picture.save(picturePath, "PNG"));
    static_cast<GoingOnPrompts *>(m_site.prompts.data())->picture = picturePath;
    QVERIFY(m_certs.generate());
    MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
    QVERIFY(connectWindowToMaster(*m_site.window, m_master, m_certs, masterSerial));
    QVERIFY(waitQuiet(m_site.window->engine(), m_master));

    // the commands of the window's menus that open a dialog, triggered with
    // the master connected, as the master tools talk to it, on the site
    // saved, as the tools that send its file ask
    QVERIFY(m_site.window->saveAs(true, true));
    // the master tools the program runs, their boxes the window's
    m_tools.reset(new MyFlasherTools(&m_site.dialogs));
    m_site.window->setMasterToolDialogs(m_tools.data());
    const QList<DialogTarget> commands = menuTargets();
    for (int c = 0; c < commands.size(); ++c) {
        if ((dialogs.size() + c) % parts != part - 1)
            continue;
        const DialogTarget &target = commands.at(c);
        QStringList names;
        const OpenedDialog opened = m_site.openTarget(target, [&](QDialog *d) {
            for (const auto &each : actingButtons(d))
                names << each.first;
            d->done(QDialog::Rejected);
        });
        QVERIFY2(reconnect(), qPrintable(target.label + QStringLiteral(": the link to the master is lost")));
        if (!opened.ran || names.isEmpty()) {
            qInfo().noquote() << "MENU opens" << (opened.ran ? opened.dialogClass + QStringLiteral(", no button")
                                                             : QStringLiteral("no dialog"))
                              << "|" << target.label << "|" << opened.boxes.join(QStringLiteral(" / "));
            continue;
        }
        if (seen.contains(opened.dialogClass + QLatin1Char(' ')))
            continue;
        seen.insert(opened.dialogClass + QLatin1Char(' '));
        m_buttons.insert(m_site.targets.size(), names);
        m_site.targets << target;
        qInfo().noquote() << "MENU opens" << opened.dialogClass << "|" << target.label;
    }
    qInfo() << dialogs.size() << "dialogs of" << m_site.targets.size() << "nodes hold buttons," << commands.size()
            << "commands in the menus";
    QVERIFY(!m_buttons.isEmpty());
}

QList<DialogTarget> TestAtOnceButtons::menuTargets() const
{
    // the Files menu's commands replace, save or close the installation,
    // the Help menu's open pages outside the program and the add-module
    // menu's add to the site: none opens a dialog that talks to the bus. A
    // command that switches a mode on and off is no dialog, and neither is
    // the search of the network for masters, which gives the window the
    // ports it finds in place of the one it is connected through.
    static const QStringList skipped = {QStringLiteral("menuFiles"), QStringLiteral("menuHelp"),
                                        QStringLiteral("menuAdd_modules")};
    QSet<QString> known{QStringLiteral("actionScanWithNetworkSearcher")};
    for (const DialogTarget &target : m_site.targets)
        known.insert(target.action);
    QList<DialogTarget> out;
    std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
        for (QAction *action : actions) {
            if (QMenu *menu = action->menu()) {
                if (!skipped.contains(menu->objectName()))
                    walk(menu->actions());
                continue;
            }
            if (action->isSeparator() || action->isCheckable() || !action->isEnabled() || action->objectName().isEmpty()
                || known.contains(action->objectName()))
                continue;
            known.insert(action->objectName());
            out << DialogTarget{QStringLiteral("menu ") + action->text().remove(QLatin1Char('&')), QString(),
                                action->objectName()};
        }
    };
    walk(m_site.window->menuBar()->actions());
    return out;
}

// OK drops such an address from the settings it stores: a press that sends
// the settings the dialog shows and waits while OK runs then sends them as
// shown when pressed, the address with them, and not as OK left them.
void TestAtOnceButtons::keepAddressesUnderDhcp()
{
    for (QBaseModule *m : m_site.window->installation()->getModuleList()) {
        auto *screen = dynamic_cast<MyOkvo05Module *>(m);
        if (!screen)
            continue;
        MyParamOkvoNg param = screen->getParam();
        MyEthCfg network = param.getEthCfg();
        if (!network.getDhcp() || !network.getAddressEntry().ip().isNull())
            continue;
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(QStringLiteral("192.168.1.30")));
        entry.setPrefixLength(24);
        network.setAddressEntry(entry);
        param.setEthCfg(network);
        screen->setParam(param);
    }
}

void TestAtOnceButtons::addAnsweringModules()
{
    for (QBaseModule *m : m_site.window->installation()->getModuleList()) {
        const quint8 version = quint8(m->getVersion().majorVersion());
        if (dynamic_cast<QGsmModule *>(m)) {
            m_master.addModule(new SimGsmModule(m->getSerial(), m->getVersion()));
        } else if (auto *driver = dynamic_cast<MyJoqew01Module *>(m)) {
            auto *sim = new SimLightBusDriver(m->getSerial(), version);
            for (MyXwIo *device : driver->getIoList())
                sim->addRelayed(new SimBusModule(device->getSerial(), quint8(device->getVersion().majorVersion()), sim));
            m_master.addModule(sim);
        } else if (dynamic_cast<MyElecMeterModule *>(m)) {
            m_master.addModule(new SimElecMeterModule(m->getSerial(), version));
        } else if (auto *screen = dynamic_cast<MyOkvo05Module *>(m)) {
            // it runs the network the installation holds, as OK stores it
            // (no address under DHCP): an untouched OK asks nothing of it
            okvo05form::setFileManagerPort(TestPorts::reserve());
            auto *sim = new SimOkvo05Module(m->getSerial(), m->getVersion(), m_site.home.path(),
                                            okvo05form::fileManagerPort());
            MyEthCfg network = screen->getParam().getEthCfg();
            if (network.getDhcp())
                network.setAddressEntry(QNetworkAddressEntry());
            sim->stored = network;
            m_master.addModule(sim);
        } else if (dynamic_cast<QIrEmitModule *>(m)) {
            // it acknowledges its emits and code writes, and its version and
            // hello reads, as every bus module; no key is pressed before it
            // while it learns
            m_master.addModule(new SimIrEmitModule(m->getSerial(), version));
        } else if (auto *gateway = dynamic_cast<MyBaseJywModule *>(m)) {
            // it runs the network the installation holds, as the program
            // writes it (no address under DHCP, a gateway or DNS not set by
            // hand 0.0.0.0): its status reads give the address it was given,
            // its configuration read that configuration, and an untouched OK
            // asks nothing of it
            auto *sim = new SimNetworkGateway(m->getSerial(), m->getVersion());
            MyEthCfg network = gateway->getEthCfg();
            const QNetworkAddressEntry entry = network.getAddressEntry();
            const QHostAddress any(QHostAddress::AnyIPv4);
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && entry.ip() != any) {
                QByteArray address;
                QDataStream out(&address, QIODevice::WriteOnly);
                out << entry.ip().toIPv4Address() << entry.netmask().toIPv4Address();
                sim->addresses.insert(1, address);
            }
            if (network.getDhcp())
                network.setAddressEntry(QNetworkAddressEntry());
            if (network.getGateway().isNull())
                network.setGateway(any);
            if (network.getDns().isNull())
                network.setDns(any);
            QDataStream config(&sim->configAnswer, QIODevice::WriteOnly);
            config << network;
            m_master.addModule(sim);
        }
    }
}

QList<TestAtOnceButtons::Sender> TestAtOnceButtons::findSenders(int target, const QStringList &names)
{
    QList<Sender> senders;
    const QString &label = m_site.targets.at(target).label;
    const QSet<QString> polls = unpressed(target).repeated;
    // the buttons pressed together in a dialog just opened: a group that
    // sends nothing but what the dialog sends unpressed holds no sender, one
    // that sends is halved until each sender is pressed alone; a button off
    // when its turn came (an earlier press took it) is pressed alone, and
    // those the dialog did not wait for (it ended) in a group of their own
    // a button off as the dialog opens that comes on once its first work is
    // over (a status read shows it) is pressed in a dialog left to settle
    // Of a dialog whose opening sends, the buttons whose press as it opens
    // sends nothing are pressed again once its opening work is over: one that
    // sends then lost its press to the opening's queries, unless the dialog
    // said so; it is tried both ways, owing as it opens what it sends settled.
    const bool openingSends = !unpressed(target).sent.isEmpty();
    QStringList silentAsItOpens;
    bool triedSettled = false;
    QList<QPair<QStringList, bool>> groups{{names, false}};
    while (!groups.isEmpty() || (!triedSettled && !silentAsItOpens.isEmpty())) {
        if (groups.isEmpty()) {
            triedSettled = true;
            silentAsItOpens.removeDuplicates();
            for (const Sender &sender : qAsConst(senders))
                silentAsItOpens.removeAll(sender.button);
            qInfo().noquote() << "BUTTONS pressed again settled |" << label << "|"
                              << silentAsItOpens.join(QStringLiteral(", "));
            groups << qMakePair(silentAsItOpens, true);
        }
        const QStringList group = groups.first().first;
        const bool settled = groups.takeFirst().second;
        const Run r = run(target, group, EndCancel, true, polls, settled);
        [&] {
            QVERIFY2(r.ran, qPrintable(QStringLiteral("the dialog did not come up or its bus work did not end after %1")
                                           .arg(group.join(QStringLiteral(", ")))));
            QVERIFY2(r.unreached != group, "the dialog was gone before a press");
        }();
        if (QTest::currentTestFailed())
            return {};
        // the file a press takes is taken first in every later run: a group
        // that sent nothing goes again, its halves would not be tried
        QStringList &loaders = m_loaders[target];
        const int knownLoaders = loaders.size();
        for (const QString &loader : r.loaders)
            if (!loaders.contains(loader))
                loaders << loader;
        if (loaders.size() != knownLoaders && r.pressed.size() > 1 && owed(r, target).isEmpty()) {
            qInfo().noquote() << "BUTTONS load a file |" << label << "|" << loaders.join(QStringLiteral(", "));
            groups.prepend(qMakePair(group, settled));
            continue;
        }
        if (!r.unreached.isEmpty())
            groups << qMakePair(r.unreached, settled);
        for (const QString &off : r.off)
            groups << qMakePair(QStringList{off}, settled);
        if (!settled && !r.cameOn.isEmpty())
            groups << qMakePair(r.cameOn, true);
        QStringList neverOn = r.neverOn;
        if (!settled)
            for (const QString &on : r.cameOn)
                neverOn.removeAll(on);
        if (!neverOn.isEmpty())
            qInfo().noquote() << "BUTTONS off |" << label << "|" << neverOn.join(QStringLiteral(", "));
        const QSet<QString> command = owed(r, target);
        if (r.linkLost) {
            // what the presses did is not known past the loss: each half
            // again, on the link up again; a press alone that loses it is said
            [&] { QVERIFY2(reconnect(), "the link to the master does not come back"); }();
            if (QTest::currentTestFailed())
                return {};
            if (r.pressed.size() > 1) {
                const int half = r.pressed.size() / 2;
                groups << qMakePair(r.pressed.mid(0, half), settled) << qMakePair(r.pressed.mid(half), settled);
                continue;
            }
            if (!r.pressed.isEmpty())
                qInfo().noquote() << "BUTTON loses the link |" << r.dialogClass << "|" << label << "|"
                                  << r.pressed.first();
        }
        if (r.pressed.size() == 1) {
            qInfo().noquote() << "BUTTON" << (command.isEmpty() ? "silent" : "sends") << "|" << r.dialogClass << "|"
                              << label << "|" << r.pressed.first() << "|" << listed(command) << "| read:"
                              << listed(r.sentOpen - unpressed(target).sent - command) << "| told:"
                              << r.told.join(QStringLiteral(" / "));
            const QSet<QString> once = command - r.repeated;
            if (!command.isEmpty())
                senders << Sender{r.pressed.first(), command, once, r.told, m_oks.value(target), settled, settled};
            if (!command.isEmpty() && settled && silentAsItOpens.contains(r.pressed.first()))
                senders << Sender{r.pressed.first(), command, once, r.told, m_oks.value(target), false, true};
            else if (command.isEmpty() && !settled && openingSends && !r.linkLost)
                silentAsItOpens << r.pressed.first();
        } else if (!r.pressed.isEmpty() && !command.isEmpty()) {
            const int half = r.pressed.size() / 2;
            groups << qMakePair(r.pressed.mid(0, half), settled) << qMakePair(r.pressed.mid(half), settled);
        } else if (!r.pressed.isEmpty()) {
            qInfo().noquote() << "BUTTONS silent |" << r.dialogClass << "|" << label << "|"
                              << r.pressed.join(QStringLiteral(", "));
            if (!settled && openingSends && !r.linkLost)
                silentAsItOpens << r.pressed;
        }
    }
    return senders;
}

void TestAtOnceButtons::cleanupTestCase()
{
    m_site.window->setMasterToolDialogs(nullptr);
    m_site.close();
}

void TestAtOnceButtons::pressedThenClosedReachesOrIsTold_data()
{
    QTest::addColumn<int>("target");
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        QTest::newRow(qPrintable(m_site.targets.at(it.key()).label)) << it.key();
}

TestAtOnceButtons::Run TestAtOnceButtons::run(int target, const QStringList &buttons, End end, bool stayOpen,
                                               const QSet<QString> &polls, bool settled, bool early, bool first)
{
    Run out;
    MyTreatComPc *engine = m_site.window->engine();
    // a press before may have moved the master's network: the link comes back
    if (!reconnect() || !waitQuiet(engine, m_master))
        return out;
    for (QBaseModule *m : m_site.window->installation()->getModuleList())
        m->setFrameCounter(m_frameCounters.value(m->getSerial()));
    QElapsedTimer took;
    took.start();
    const int mark = m_master.receivedFrames().size();
    out.mark = mark;
    const QMetaObject::Connection drops = connect(engine, &MyTreatComPc::connectStateChanged, this,
                                                  [&out](bool connected) {
                                                      if (!connected)
                                                          out.linkLost = true;
                                                  });
    int openUntil = -1;
    bool worked = true;
    QBaseIo *io = nullptr;
    const QBaseModule *module = objectOf(*m_site.window, m_site.targets.at(target), &io);
    const quint32 serial = module ? module->getSerial() : 0;
    const QMetaObject::Connection answers =
        connect(engine, &MyTreatComPc::newFrameReceived, this, [&out, serial](const MyFrameDec &frame) {
            if (serial && frame.getTxAbsAddress() == serial)
                out.answered = true;
        });
    const bool openingSends = m_unpressed.contains(target) && !m_unpressed.value(target).sent.isEmpty();
    const auto *prompts = static_cast<const GoingOnPrompts *>(m_site.prompts.data());
    // as the dialog comes up its own event loop has run nothing yet: the
    // file a press takes picked, then each button clicked, nothing let run
    // between them
    const auto pressFirst = [&](QDialog *d) {
        const auto click = [d](const QString &name) {
            QAbstractButton *b = findButton(d, name);
            if (b)
                reveal(b, d);
            if (!b || !b->isVisibleTo(d) || !b->isEnabled())
                return false;
            b->click();
            return true;
        };
        for (const QString &name : m_loaders.value(target))
            click(name);
        for (const QString &name : buttons)
            (click(name) ? out.pressed : out.neverOn) << name;
    };
    const OpenedDialog opened = m_site.openTarget(m_site.targets.at(target), [&](QDialog *d) {
        QPointer<QDialog> dialog(d);
        // a dialog the object editors' runner plays is never shown: it has
        // ended once it said its result
        bool finished = false;
        const QMetaObject::Connection ends = connect(d, &QDialog::finished, [&finished] { finished = true; });
        const auto ended = [&] { return !dialog || finished; };
        const auto pressable = [d](QAbstractButton *b) { return b && b->isVisibleTo(d) && b->isEnabled(); };
        if (settled)
            worked = waitQuiet(engine, m_master, polls);
        if (ended() || !worked) {
            disconnect(ends);
            return;
        }
        for (const QString &name : first ? QStringList() : m_loaders.value(target)) {
            QAbstractButton *b = findButton(d, name);
            if (b)
                reveal(b, d);
            if (pressable(b)) {
                b->click();
                QCoreApplication::processEvents();
            }
        }
        // pressed as a dialog whose opening sends opens: while a frame of
        // its opening is awaited, when one is
        if (!settled && !early && !first && openingSends)
            (void)QTest::qWaitFor([&] { return ended() || engine->isWaiting(); }, kSettleMs);
        const auto pressAll = [&] {
            // what the dialog offers as it opens: a button off then is off
            // whatever was pressed before it
            QSet<QString> offered;
            for (const QString &name : buttons) {
                QAbstractButton *b = findButton(d, name);
                if (b)
                    reveal(b, d);
                if (pressable(b))
                    offered.insert(name);
            }
            for (int i = 0; i < buttons.size(); ++i) {
                if (ended()) {
                    out.unreached = buttons.mid(i);
                    break;
                }
                QAbstractButton *b = findButton(d, buttons.at(i));
                if (b)
                    reveal(b, d);
                if (pressable(b)) {
                    const int files = prompts->filesGiven;
                    b->click();
                    out.pressed << buttons.at(i);
                    if (prompts->filesGiven != files)
                        out.loaders << buttons.at(i);
                    // what the press queued runs before the next, as when the
                    // installer moves the mouse on
                    QCoreApplication::processEvents();
                } else if (offered.contains(buttons.at(i))) {
                    out.off << buttons.at(i);
                } else {
                    out.neverOn << buttons.at(i);
                }
            }
        };
        if (early) {
            // at the first answer the engine hands on that ends the wait of
            // a frame: the dialog took it first, and the step it queued on
            // it waits
            bool pressed = false;
            bool posted = false;
            AheadOfQueued ahead;
            const auto press = [&] {
                if (pressed)
                    return;
                pressed = true;
                if (!ended())
                    pressAll();
            };
            ahead.act = [&] {
                posted = false;
                if (!engine->isWaiting())
                    press();
            };
            const QMetaObject::Connection answer = connect(engine, &MyTreatComPc::newFrameReceived, &ahead, [&] {
                if (!posted && !pressed)
                    ahead.post();
                posted = true;
            });
            (void)QTest::qWaitFor([&] { return pressed || ended(); }, kSettleMs);
            disconnect(answer);
            // no such answer came: pressed as it stands
            press();
        } else if (!first) {
            pressAll();
        }
        if (stayOpen) {
            worked = waitQuiet(engine, m_master, polls);
            openUntil = m_master.receivedFrames().size();
            for (const QString &name : qAsConst(out.neverOn)) {
                QAbstractButton *b = dialog ? findButton(d, name) : nullptr;
                if (b)
                    reveal(b, d);
                if (dialog && pressable(b))
                    out.cameOn << name;
            }
        }
        if (ended() || !worked) {
            disconnect(ends);
            return;
        }
        // the text each button of the dialog says before the end is asked
        QHash<QAbstractButton *, QString> saidBefore;
        for (const auto &each : actingButtons(d))
            saidBefore.insert(each.second, each.second->text());
        out.askedAt = m_master.receivedFrames().size();
        switch (end) {
        case EndOk:
            pressButton(dialog, QDialogButtonBox::Ok);
            break;
        case EndCancel:
            pressButton(dialog, QDialogButtonBox::Cancel);
            break;
        case EndClose:
            // the runner's dialog closed as on screen
            if (!dialog->isVisible())
                dialog->show();
            dialog->close();
            break;
        }
        // a dialog that waits for what was pressed closes by itself; while
        // it stays, what the installer sees of it
        const bool stayed = !ended();
        QSet<QString> on;
        QSet<QString> saying;
        const auto heldState = [&] {
            if (ended())
                return true;
            if ((m_owing - keysFrom(m_master.receivedFrames(), mark)).isEmpty())
                return false;
            for (const QString &name : qAsConst(m_sending)) {
                QAbstractButton *b = name.isEmpty() ? okButton(d) : findButton(d, name);
                if (b && b->isVisibleTo(d) && b->isEnabled())
                    on.insert(name.isEmpty() ? QStringLiteral("OK") : name);
            }
            for (const auto &each : actingButtons(d))
                if (each.second->isVisibleTo(d) && saidBefore.contains(each.second)
                    && each.second->text() != saidBefore.value(each.second))
                    saying.insert(each.second->text());
            return false;
        };
        if (!QTest::qWaitFor(heldState, kClosingMs)) {
            qWarning() << "the dialog stayed open after the end";
        } else if (stayed) {
            out.held = true;
            out.heldOn = on.values();
            out.heldOn.sort();
            out.heldSaying = saying.values();
            out.heldSaying.sort();
        }
        disconnect(ends);
    }, first ? std::function<void(QDialog *)>(pressFirst) : std::function<void(QDialog *)>());
    out.ran = opened.ran && worked && waitQuiet(engine, m_master, polls);
    disconnect(drops);
    disconnect(answers);
    out.linkLost = out.linkLost || !engine->isConnected();
    qInfo().noquote() << "run of" << opened.dialogClass << buttons.size() << "button(s)" << buttons.value(0) << "took"
                      << took.elapsed() << "ms";
    out.sent = keysFrom(m_master.receivedFrames(), mark, -1, &out.repeated);
    out.sentOpen = openUntil < 0 ? out.sent : keysFrom(m_master.receivedFrames(), mark, openUntil);
    out.told = opened.boxes;
    out.dialogClass = opened.dialogClass;
    return out;
}

const TestAtOnceButtons::Run &TestAtOnceButtons::unpressed(int target)
{
    if (!m_unpressed.contains(target))
        m_unpressed.insert(target, run(target, {}, EndCancel, true, {}));
    return m_unpressed[target];
}

QSet<QString> TestAtOnceButtons::owed(const Run &staying, int target)
{
    QSet<QString> out;
    for (const QString &key : staying.sentOpen - unpressed(target).sent)
        if (!onlyReads(key))
            out.insert(key);
    return out;
}

QStringList TestAtOnceButtons::namesOf(int target)
{
    QBaseIo *io = nullptr;
    QBaseModule *module = objectOf(*m_site.window, m_site.targets.at(target), &io);
    QStringList names;
    if (io)
        names << io->getName();
    if (module)
        names << module->getName();
    names.removeAll(QString());
    return names;
}

bool TestAtOnceButtons::reconnect()
{
    MyTreatComPc *engine = m_site.window->engine();
    if (engine->isConnected())
        return true;
    m_site.window->toggleConnectPort(true);
    return QTest::qWaitFor([engine] { return engine->isConnected(); }, kClosingMs)
        && waitQuiet(engine, m_master);
}

void TestAtOnceButtons::pressedThenClosedReachesOrIsTold()
{
    QFETCH(int, target);
    // a dialog before may have moved the master's network: the link comes back
    QVERIFY2(reconnect(), "the link to the master is lost");
    QVERIFY2(unpressed(target).ran, "the dialog did not come up or its bus work did not end");
    const QSet<QString> polls = unpressed(target).repeated;
    QList<Sender> senders = findSenders(target, m_buttons.value(target));
    if (QTest::currentTestFailed())
        return;
    qInfo() << senders.size() << "of" << m_buttons.value(target).size() << "buttons send";
    // a dialog whose module answers its opening reads: each press also as
    // an answer came, before the step the dialog queued on it, and as the
    // dialog comes up, before its first step
    if (unpressed(target).answered && !unpressed(target).sent.isEmpty()) {
        const int found = senders.size();
        for (int i = 0; i < found; ++i) {
            Sender early = senders.at(i);
            early.settled = false;
            early.early = true;
            senders << early;
            Sender first = senders.at(i);
            first.settled = false;
            first.first = true;
            senders << first;
        }
    }

    // each press ended by Cancel, the window's close and OK, OK last: what
    // it writes changes the frames the next presses send
    const QPair<End, const char *> ends[] = {{EndCancel, "Cancel"}, {EndClose, "window closed"}, {EndOk, "OK"}};
    const QStringList names = namesOf(target);
    QStringList faults;
    // while a press keeps the dialog its buttons that send and its OK are off
    m_sending = QStringList{QString()};
    for (const Sender &sender : qAsConst(senders))
        if (!m_sending.contains(sender.button))
            m_sending << sender.button;
    for (Sender &sender : senders) {
        const QString pressed = sender.button
            + (sender.early                                 ? QStringLiteral(" pressed as the dialog's first answer came")
               : sender.first                            ? QStringLiteral(" pressed before the dialog's first step")
               : sender.learntSettled && !sender.settled ? QStringLiteral(" pressed as the dialog opens")
                                                          : QString());
        for (const auto &end : ends) {
            // an OK of this dialog since the press was learnt changed what it sends
            if (sender.oksBefore != m_oks.value(target)) {
                const Run staying = run(target, {sender.button}, EndCancel, true, polls, sender.learntSettled);
                QVERIFY2(staying.ran, "the dialog did not come up or its bus work did not end");
                if (staying.pressed != QStringList{sender.button}) {
                    faults << QStringLiteral("%1: off once the dialog's OK wrote its object").arg(sender.button);
                    break;
                }
                sender.owed = owed(staying, target);
                sender.once = sender.owed - staying.repeated;
                sender.toldOpen = staying.told;
                sender.oksBefore = m_oks.value(target);
                if (sender.owed.isEmpty()) {
                    faults << QStringLiteral("%1: sends nothing once the dialog's OK wrote its object").arg(sender.button);
                    break;
                }
            }
            m_owing = sender.owed;
            const Run closed =
                run(target, {sender.button}, end.first, false, polls, sender.settled, sender.early, sender.first);
            m_owing.clear();
            if (end.first == EndOk)
                ++m_oks[target];
            if ((sender.early || sender.first) && closed.ran && closed.pressed.isEmpty()) {
                qInfo().noquote() << "BUTTON off" << (sender.early ? "as the dialog's first answer came |"
                                                                   : "before the dialog's first step |")
                                  << sender.button;
                break;
            }
            QVERIFY2(closed.ran, qPrintable(QStringLiteral("%1, %2: the dialog did not come up or its bus work did "
                                                           "not end")
                                                .arg(pressed, QLatin1String(end.second))));
            QVERIFY2(closed.pressed == QStringList{sender.button},
                     qPrintable(pressed + QStringLiteral(": off in the dialog just opened")));
            const QSet<QString> missing = sender.owed - closed.sent;
            // told: a box the press does not show when the dialog stays
            // open, that names the object the frames were for or the press
            QStringList told;
            const QStringList named = names + QStringList{buttonText(sender.button)};
            for (const QString &box : closed.told) {
                if (sender.toldOpen.contains(box))
                    continue;
                for (const QString &name : named)
                    if (!name.isEmpty() && box.contains(name, Qt::CaseInsensitive)) {
                        told << box;
                        break;
                    }
            }
            // the dialog stayed, the press's frames still to go as the end
            // was asked: it says so, in a button of its own or a box the
            // press does not show the dialog left open, and no button takes
            // another press
            const bool held =
                closed.held && !(sender.owed - keysFrom(m_master.receivedFrames(), closed.mark, closed.askedAt)).isEmpty();
            if (held && !closed.heldOn.isEmpty())
                faults << QStringLiteral("%1, then %2: the dialog stayed for the press with buttons on: %3")
                              .arg(pressed, QLatin1String(end.second), closed.heldOn.join(QStringLiteral(", ")));
            bool boxShown = false;
            for (const QString &box : closed.told)
                boxShown = boxShown || !sender.toldOpen.contains(box);
            if (held && closed.heldSaying.isEmpty() && !boxShown)
                faults << QStringLiteral("%1, then %2: the dialog stayed for the press and nothing said so (boxes: %3)")
                              .arg(pressed, QLatin1String(end.second), closed.told.join(QStringLiteral(" / ")));
            qInfo().noquote() << "HELD |" << closed.dialogClass << "|" << QTest::currentDataTag() << "|" << pressed
                              << "|" << end.second << "|" << (held ? "held" : closed.held ? "stayed, frames gone" : "ended")
                              << "| on:" << closed.heldOn.join(QStringLiteral(", "))
                              << "| saying:" << closed.heldSaying.join(QStringLiteral(" / "));
            qInfo().noquote() << "TABLE at once |" << closed.dialogClass << "|" << QTest::currentDataTag() << "|"
                              << pressed << "|" << end.second << "|" << (sender.owed.size() - missing.size())
                              << "of" << sender.owed.size() << "frame(s) reached," << (sender.once & closed.repeated).size()
                              << "more than once |"
                              << closed.told.join(QStringLiteral(" / "));
            QSet<QString> twice = sender.once;
            twice.intersect(closed.repeated);
            if (!twice.isEmpty())
                faults << QStringLiteral("%1, then %2: frames the press sends once went more than once: %3")
                              .arg(pressed, QLatin1String(end.second), listed(twice));
            if (!missing.isEmpty() && told.isEmpty())
                faults << QStringLiteral("%1, then %2: frames of the press never went and no box named %3: %4 "
                                         "(boxes: %5)")
                              .arg(pressed, QLatin1String(end.second), named.join(QStringLiteral(" or ")),
                                   listed(missing), closed.told.join(QStringLiteral(" / ")));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestAtOnceButtons test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_atoncebuttons.moc"
