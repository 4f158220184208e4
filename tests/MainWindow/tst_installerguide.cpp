// The installer's guide (docs/guide-*.html) names what the program shows:
// every menu path it writes as <span class="menu">A &gt; B</span> leads
// through the main window's menu bar to an entry, every box title
// (<span class="box">) is the title of one of the program's windows, every
// other name (<span class="entry">: tree menu entries, buttons, tabs, fields)
// is a text of the program; its pages link only pages that exist. A text the
// page says a step shows (<span class="shows" data-step="...">) is shown
// when that step is done in the window, against the simulated master.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include "IoObj/qtorio.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/qdimmodule.h"
#include "ParamObj/myparamglobal.h"
#include "mastertooldialogs.h"
#include "mylcdcontentsender.h"
#include "mymastertools.h"
#include "mysendform.h"
#include "simapplicationanswer.h"
#include "simmastermodule.h"
#include "testports.h"
#include "windowmasterlink.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include "myoifchanges.h"

namespace {

const QString kRoot = QStringLiteral(SOURCE_ROOT);

QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The plain text of a bit of HTML or .ui XML: entities decoded, spaces folded.
QString plain(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText().simplified();
}

QStringList guidePages()
{
    QStringList pages = QDir(kRoot + QStringLiteral("/docs")).entryList({QStringLiteral("guide-*.html")}, QDir::Files);
    pages.sort();
    return pages;
}

// What the page names in spans of the given class.
QStringList spans(const QString &page, const QString &cls)
{
    // a page may break the line inside the tag
    const QRegularExpression span(QStringLiteral("<span\\s+class=\"%1\">(.*?)</span>").arg(cls),
                                  QRegularExpression::DotMatchesEverythingOption);
    QStringList names;
    auto it = span.globalMatch(page);
    while (it.hasNext())
        names << plain(it.next().captured(1));
    return names;
}

// Texts of the program; one holding "%1" stands for itself with any text there.
struct Texts {
    QSet<QString> exact;
    QList<QRegularExpression> patterns;
    bool has(const QString &name) const
    {
        if (exact.contains(name))
            return true;
        for (const QRegularExpression &re : patterns)
            if (re.match(name).hasMatch())
                return true;
        return false;
    }
};

// Adds the texts of the program's sources that match `pattern` (first group).
void addSourceTexts(Texts &texts, const QStringList &globs, const QRegularExpression &pattern)
{
    static const QRegularExpression arg(QStringLiteral("%\\d"));
    static const QRegularExpression escapedArg(QStringLiteral("\\\\%\\d"));
    QDirIterator it(kRoot + QStringLiteral("/src"), globs, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        auto match = pattern.globalMatch(readAll(it.next()));
        while (match.hasNext()) {
            QString raw = match.next().captured(1);
            raw.replace(QStringLiteral("\\\""), QStringLiteral("\""));
            const QString text = plain(raw.toHtmlEscaped().replace(QStringLiteral("&amp;"), QStringLiteral("&")));
            if (text.isEmpty())
                continue;
            if (!text.contains(arg)) {
                texts.exact.insert(text);
                continue;
            }
            // a text made of arguments alone ("%1 (%2)") would match any name
            static const QRegularExpression letters(QStringLiteral("[A-Za-z]{3}"));
            if (!QString(text).remove(arg).contains(letters))
                continue;
            QString re = QRegularExpression::escape(text);
            re.replace(escapedArg, QStringLiteral(".+"));
            texts.patterns << QRegularExpression(QRegularExpression::anchoredPattern(re));
        }
    }
}

// The window titles: those of the forms and those the code sets.
const Texts &windowTitles()
{
    static const Texts titles = [] {
        Texts all;
        addSourceTexts(all, {QStringLiteral("*.ui")},
                       QRegularExpression(QStringLiteral(
                           "<property name=\"windowTitle\">\\s*<string[^>]*>([^<]*)</string>")));
        addSourceTexts(all, {QStringLiteral("*.cpp")},
                       QRegularExpression(QStringLiteral(
                           "setWindowTitle\\(\\s*(?:\\w+::)?(?:tr|translate)\\((?:[^,()]*,\\s*)?\""
                           "((?:[^\"\\\\]|\\\\.)*)\"")));
        return all;
    }();
    return titles;
}

// Every text the program shows: the forms' strings and the code's translated texts.
const Texts &programTexts()
{
    static const Texts texts = [] {
        Texts all;
        addSourceTexts(all, {QStringLiteral("*.ui")},
                       QRegularExpression(QStringLiteral("<string[^>]*>([^<]*)</string>")));
        addSourceTexts(all, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QRegularExpression(QStringLiteral(
                           "\\b(?:tr|translate)\\((?:\"[^\"]*\",\\s*)?\"((?:[^\"\\\\]|\\\\.)*)\"")));
        return all;
    }();
    return texts;
}

QString shown(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('&'));
    return t.simplified();
}

// Follows "A > B > C" through the menu bar: every step but the last must
// open a submenu. The entry it leads to; null with what is missing.
QAction *menuEntry(QMenuBar *bar, const QString &path, QString *missing)
{
    const QStringList steps = path.split(QStringLiteral(" > "));
    QList<QAction *> actions = bar->actions();
    QAction *found = nullptr;
    for (int i = 0; i < steps.size(); ++i) {
        found = nullptr;
        for (QAction *action : actions) {
            if (!action->isSeparator() && shown(action->text()) == steps.at(i)) {
                found = action;
                break;
            }
        }
        if (!found) {
            *missing = QStringLiteral("no \"%1\"").arg(steps.at(i));
            return nullptr;
        }
        if (i + 1 < steps.size()) {
            if (!found->menu()) {
                *missing = QStringLiteral("\"%1\" opens no menu").arg(steps.at(i));
                return nullptr;
            }
            actions = found->menu()->actions();
        }
    }
    return found;
}

// Empty when the path leads to an entry, else what is missing.
QString missingStep(QMenuBar *bar, const QString &path)
{
    QString missing;
    menuEntry(bar, path, &missing);
    return missing;
}

// What a page says a step shows: (step, text) in page order.
QList<QPair<QString, QString>> shownSpans(const QString &page)
{
    static const QRegularExpression span(
        QStringLiteral("<span\\s+class=\"shows\"\\s+data-step=\"([^\"]*)\">(.*?)</span>"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<QPair<QString, QString>> out;
    auto it = span.globalMatch(page);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out << qMakePair(m.captured(1), plain(m.captured(2)));
    }
    return out;
}

// A page quotes a text whole, or its start ("text…"), its end ("…text") or
// a part of its middle ("…text…").
bool isShown(const QSet<QString> &shownTexts, const QString &quoted)
{
    static const QChar ellipsis(0x2026);
    const bool open = quoted.startsWith(ellipsis);
    const bool close = quoted.endsWith(ellipsis) && quoted.size() > 1;
    if (!open && !close)
        return shownTexts.contains(quoted);
    const QString core = quoted.mid(open ? 1 : 0, quoted.size() - (open ? 1 : 0) - (close ? 1 : 0)).trimmed();
    for (const QString &text : shownTexts) {
        if ((open && close && text.contains(core)) || (!open && text.startsWith(core))
            || (!close && text.endsWith(core)))
            return true;
    }
    return false;
}

// The texts the visible windows show now: titles, labels, buttons, group
// boxes, tabs, the lines of lists and trees, combo entries and tool tips.
void collectShown(QSet<QString> &out)
{
    auto add = [&out](const QString &text) {
        const QString t = plain(Qt::mightBeRichText(text) ? text : text.toHtmlEscaped());
        if (!t.isEmpty())
            out.insert(t);
    };
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        add(top->windowTitle());
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.prepend(top);
        for (QWidget *w : qAsConst(widgets)) {
            if (!w->isVisible())
                continue;
            add(w->toolTip());
            if (auto *label = qobject_cast<QLabel *>(w))
                add(label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                add(shown(button->text()));
            if (auto *group = qobject_cast<QGroupBox *>(w))
                add(shown(group->title()));
            if (auto *tabs = qobject_cast<QTabBar *>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    add(shown(tabs->tabText(i)));
            if (auto *combo = qobject_cast<QComboBox *>(w))
                for (int i = 0; i < combo->count(); ++i)
                    add(combo->itemText(i));
            if (auto *list = qobject_cast<QListWidget *>(w))
                for (int i = 0; i < list->count(); ++i)
                    add(list->item(i)->text().trimmed());
            if (auto *tree = qobject_cast<QTreeWidget *>(w))
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    for (int c = 0; c < tree->columnCount(); ++c)
                        add((*it)->text(c));
        }
    }
}

// The window's boxes, answered in order, each noted with what the window
// shows around it.
class GuideDialogs : public TreeDialogs {
public:
    explicit GuideDialogs(QSet<QString> *seenTexts) : seen(seenTexts) {}
    QSet<QString> *const seen;
    QList<QMessageBox::StandardButton> answers; // used up: No
    std::function<void()> duringBox;
    QMessageBox::StandardButton ask(QWidget *, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        box(title, text);
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }
    void information(QWidget *, const QString &title, const QString &text) override { box(title, text); }
    void critical(QWidget *, const QString &title, const QString &text) override { box(title, text); }
    void warning(QWidget *, const QString &title, const QString &text) override { box(title, text); }
    void informationWithCheck(QWidget *, const QString &title, const QString &text, const QString &checkText,
                              bool *) override
    {
        box(title, text);
        seen->insert(plain(checkText));
    }
    int getInt(QWidget *parent, const QString &title, const QString &label, int value, int min, int max,
               bool *ok) override
    {
        box(title, label);
        return TreeDialogs::getInt(parent, title, label, value, min, max, ok);
    }
    QStringList saveDialogs; // their captions
    QString getSaveFileName(QWidget *, const QString &caption, const QString &, const QString &) override
    {
        saveDialogs << caption;
        return {};
    }

private:
    void box(const QString &title, const QString &text)
    {
        shown << title + '|' + text;
        seen->insert(plain(title));
        seen->insert(plain(Qt::mightBeRichText(text) ? text : text.toHtmlEscaped()));
        collectShown(*seen);
        if (duringBox)
            duringBox();
    }
};

// The send dialog as the program runs it, reaching the simulated master's
// file server and waiting briefly after the erase; the test closes it once
// it has ended, as the installer would.
class GuideMasterTools : public MyMasterTools {
public:
    GuideMasterTools(UserPrompts *userPrompts, QSet<QString> *seenTexts, quint16 fileServer = 0)
        : MyMasterTools(userPrompts), prompts(userPrompts), seen(seenTexts), fileServerPort(fileServer)
    {
    }
    int runSend(QWidget *parent, MyTreatComPc *engine, const QString &file, int *endAction) override
    {
        MyEngineLcdContentSender lcdSender(engine);
        MySendForm dialog(parent, engine, file, prompts);
        dialog.setLcdSender(&lcdSender);
        dialog.setFileServerPort(fileServerPort);
        dialog.setEraseWaitMs(10);
        dialog.open();
        ended = QTest::qWaitFor(
            [&] {
                auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                return box && box->button(QDialogButtonBox::Close);
            },
            30000);
        collectShown(*seen);
        dialog.reject();
        if (endAction)
            *endAction = dialog.getResult();
        return dialog.result();
    }
    bool ended = false; // the last send ran to its end

private:
    UserPrompts *const prompts;
    QSet<QString> *const seen;
    const quint16 fileServerPort;
};

// Runs `act` on the modal dialog the window opens while it lives, then
// closes that dialog; it does nothing once gone.
class OnNextModal {
public:
    explicit OnNextModal(std::function<void(QDialog *)> act)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [act] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                act(dialog);
                dialog->reject();
            }
        });
        m_timer.start(0);
    }

private:
    QTimer m_timer;
};

QAbstractButton *buttonTitled(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->isVisible() && shown(b->text()) == text)
            return b;
    return nullptr;
}

bool sawCommand(const MasterSimulator &master, int command)
{
    for (const MyFrameDec &f : master.receivedFrames())
        if (f.getCommand() == command)
            return true;
    return false;
}

} // namespace

class TestInstallerGuide : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    SimCertificates m_certs;
    QSet<QString> m_seen; // what the step being driven showed

    using Step = void (TestInstallerGuide::*)();
    // Every step a page may name, driven in the window.
    static const QMap<QString, Step> &steps()
    {
        static const QMap<QString, Step> table{
            {QStringLiteral("new"), &TestInstallerGuide::stepNew},
            {QStringLiteral("connect"), &TestInstallerGuide::stepConnect},
            {QStringLiteral("reconnect"), &TestInstallerGuide::stepReconnect},
            {QStringLiteral("add-module"), &TestInstallerGuide::stepAddModule},
            {QStringLiteral("how-to-connect"), &TestInstallerGuide::stepHowToConnect},
            {QStringLiteral("port-editor"), &TestInstallerGuide::stepPortEditor},
            {QStringLiteral("link-relay"), &TestInstallerGuide::stepLinkRelay},
            {QStringLiteral("link-dimmer"), &TestInstallerGuide::stepLinkDimmer},
            {QStringLiteral("send"), &TestInstallerGuide::stepSend},
            {QStringLiteral("read"), &TestInstallerGuide::stepRead},
            {QStringLiteral("scan"), &TestInstallerGuide::stepScan},
            {QStringLiteral("pc-active"), &TestInstallerGuide::stepPcActive},
        };
        return table;
    }

    void setIni(const QString &key, const QVariant &value)
    {
        QSettings ini(m_home.path() + "/Documents/Orvanta2/cfg/dozevez.ini", QSettings::IniFormat);
        ini.setValue(key, value);
        ini.sync();
    }

    // A shown window, its boxes noted in `seen`.
    struct ShownWindow {
        explicit ShownWindow(QSet<QString> *seen) : dialogs(seen) { window.show(); }
        bool exposed() { return QTest::qWaitForWindowExposed(&window); }
        LogCapture log;
        GuideDialogs dialogs;
        MainWindow window{nullptr, &dialogs};
    };

    // File > New, then a module added: the title takes a star.
    void stepNew()
    {
        ShownWindow shown(&m_seen);
        QVERIFY(shown.exposed());
        MainWindow &window = shown.window;
        window.on_actionNew_triggered();
        QVERIFY(window.installation());
        QCOMPARE(window.installation()->getAstroClocks().size(), 2); // sunrise and sunset
        collectShown(m_seen);
        const QString title = window.windowTitle();
        // a change to an installation that holds more than a master
        QVERIFY(TreeFixture::make(window.installation(), QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0)));
        window.installation()->setModified(true);
        QTRY_COMPARE(window.windowTitle(), title + QLatin1Char('*'));
    }

    // The connect button of the toolbar, before and after the session is
    // open; the new installation takes the master.
    void stepConnect()
    {
        ShownWindow shown(&m_seen);
        QVERIFY(shown.exposed());
        MainWindow &window = shown.window;
        collectShown(m_seen);
        QVERIFY(!window.form()->menuMaster->isEnabled());
        MasterSimulator master;
        QVERIFY(connectWindowToMaster(window, master, m_certs, 0x52000052));
        QTRY_VERIFY(window.form()->menuMaster->isEnabled());
        QVERIFY(window.installation()->getModuleBySerial(0x52000052));
        collectShown(m_seen);
        window.toggleConnectPort(false);
    }

    // File > New, a custom port made in the editor for another model, then
    // connected through it, again, and once more after a module was added
    // from the menu: the installation keeps the master it took, and nothing
    // is asked or refused.
    void stepReconnect()
    {
        ShownWindow shown(&m_seen);
        QVERIFY(shown.exposed());
        MainWindow &window = shown.window;
        window.on_actionNew_triggered();
        MasterSimulator master;
        master.setLoginMode(MasterSimulator::LoginNone);
        master.setMasterSerial(0x52000052);
        QVERIFY(master.startWebSocket(true, m_certs.serverCertificate(), m_certs.serverKey()));
        OnNextModal makePort([&](QDialog *editor) {
            QAbstractButton *add = buttonTitled(editor, QStringLiteral("New"));
            QVERIFY(add);
            add->click();
            auto *type = editor->findChild<QComboBox *>(QStringLiteral("cbType"));
            QVERIFY(type);
            // another model than the master's, which a new installation cannot know
            type->setCurrentIndex(type->findText(QStringLiteral("OHUV04 (wss)")));
            QVERIFY(type->currentIndex() >= 0);
            const QList<QPair<const char *, QString>> typed{{"leAlias", QStringLiteral("site")},
                                                            {"leHost", QStringLiteral("127.0.0.1")},
                                                            {"lePort", QString::number(master.webSocketPort())}};
            for (const auto &field : typed) {
                auto *edit = editor->findChild<QLineEdit *>(QLatin1String(field.first));
                QVERIFY(edit);
                edit->selectAll();
                QTest::keyClicks(edit, field.second);
            }
            buttonTitled(editor, QStringLiteral("Save"))->click();
        });
        shown.dialogs.answers = {QMessageBox::Yes}; // the editor's "save your modifications ?"
        window.cb_actionCustomUrl();
        // the later steps find their masters without this port
        const auto forgetPort = qScopeGuard([&window] { window.takeCustomPorts({}); });
        shown.dialogs.shown.clear(); // from here on nothing is asked but the module's serial
        auto *combo = window.form()->mainToolBar->findChild<QComboBox *>(QStringLiteral("tbPortList"));
        QVERIFY(combo);
        int identified = 0;
        const auto connectThrough = [&](const char *when) {
            const int at = combo->findText(QStringLiteral("site"), Qt::MatchStartsWith);
            QStringList entries;
            for (int i = 0; i < combo->count(); ++i)
                entries << combo->itemText(i);
            QVERIFY2(at >= 0, qPrintable(QString::fromLatin1(when) + ": " + entries.join(" / ") + " | "
                                         + shown.dialogs.shown.join(" / ")));
            combo->setCurrentIndex(at);
            window.toggleConnectPort(true);
            ++identified;
            QVERIFY2(waitIdentified(window, master, identified), when);
            collectShown(m_seen);
            QVERIFY2(shown.dialogs.shown.filter(QStringLiteral("|You can assign")).size() == shown.dialogs.shown.size(),
                     qPrintable(QString::fromLatin1(when) + ": " + shown.dialogs.shown.join('\n')));
            QBaseModule *held = window.installation()->getModuleBySerial(0x52000052);
            QVERIFY2(held && held->getModuleType() == QBaseModuleDefs::TypeOhuv02, when);
        };
        const auto disconnect = [&] {
            window.toggleConnectPort(false);
            QTRY_VERIFY(!window.engine()->isConnected());
        };
        {
            // the guessed master leaves through the installation's changes
            MyOifChanges::Witness witness;
            connectThrough("first connection");
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(witness.done(QStringLiteral("delete")), QList<quint32>{0x54000000u});
        }
        disconnect();
        connectThrough("connected again");
        if (QTest::currentTestFailed())
            return;
        QString missing;
        QAction *add = menuEntry(window.form()->menuBar, QStringLiteral("Tools > Add modules > Outputs > OKUJ01"),
                                 &missing);
        QVERIFY2(add, qPrintable(missing));
        shown.dialogs.serials = {5};
        add->trigger();
        QCOMPARE(window.installation()->getModulesOfType(QBaseModuleDefs::TypeOkuj01).size(), 1);
        disconnect();
        connectThrough("with a module");
        if (QTest::currentTestFailed())
            return;
        disconnect();
    }

    // Tools > Add modules > Outputs > OKUJ01 before the installation has a
    // master, then twice with the same serial typed.
    void stepAddModule()
    {
        ShownWindow shown(&m_seen);
        MainWindow &window = shown.window;
        window.on_actionNew_triggered();
        QString missing;
        QAction *add = menuEntry(window.form()->menuBar, QStringLiteral("Tools > Add modules > Outputs > OKUJ01"),
                                 &missing);
        QVERIFY2(add, qPrintable(missing));
        MyOifManager *oif = window.installation();
        add->trigger();
        QVERIFY(oif->getModuleList().isEmpty());
        QVERIFY(TreeFixture::make(oif, QBaseModuleDefs::TypeOhuv02, 0x52000052, QVersionNumber(3, 0)));
        shown.dialogs.serials = {5, 5, 6};
        add->trigger();
        add->trigger();
        QCOMPARE(oif->getModulesOfType(QBaseModuleDefs::TypeOkuj01).size(), 2);
        QCOMPARE(shown.dialogs.shown.filter(QStringLiteral("|This serial already exist")).size(), 1);
        collectShown(m_seen);
    }

    // Help > How to connect, without a port and with one: the box, and the
    // widgets it colours while it is open.
    void stepHowToConnect()
    {
        LogCapture log;
        GuideDialogs dialogs(&m_seen);
        MainWindow window(nullptr, &dialogs);
        QToolBar *bar = window.form()->mainToolBar;
        QStringList styled;
        dialogs.duringBox = [&] {
            styled.clear();
            for (const char *name : {"tbPortList", "tbConnect", "tbRefresh"})
                if (auto *w = bar->findChild<QWidget *>(QLatin1String(name)); w && !w->styleSheet().isEmpty())
                    styled << QLatin1String(name);
        };
        window.on_actionHow_to_connect_triggered();
        QCOMPARE(styled, QStringList{"tbRefresh"});
        MyOvComDevice device;
        device.setUrl(QUrl(QStringLiteral("wss://127.0.0.1:17483")), MyOvComDevice::TargetLan, false);
        device.setModType(MyOvComDevice::MODOHUV02);
        device.setSerial(0x52000052);
        window.cb_portSearcher_scannedPorts({device});
        window.on_actionHow_to_connect_triggered();
        QCOMPARE(styled, (QStringList{"tbPortList", "tbConnect"}));
        for (const char *name : {"tbPortList", "tbConnect", "tbRefresh"})
            QVERIFY(bar->findChild<QWidget *>(QLatin1String(name))->styleSheet().isEmpty());
    }

    // A window over the tree fixture's installation.
    struct FixtureGuideWindow {
        explicit FixtureGuideWindow(QSet<QString> *seen) : dialogs(seen) {}
        LogCapture log;
        GuideDialogs dialogs;
        MainWindow window{nullptr, &dialogs};
        TreeFixture f;
        const bool built = f.build(window);
    };

    // The custom-port button, then New in the editor, for an installation
    // whose master is an OHUV02.
    void stepPortEditor()
    {
        FixtureGuideWindow w(&m_seen);
        QVERIFY(w.built);
        QString typeOfNew, firstType;
        OnNextModal answer([&](QDialog *editor) {
            QAbstractButton *add = buttonTitled(editor, QStringLiteral("New"));
            QVERIFY(add);
            add->click();
            collectShown(m_seen);
            if (auto *type = editor->findChild<QComboBox *>(QStringLiteral("cbType"))) {
                typeOfNew = type->currentText();
                firstType = type->itemText(0);
            }
        });
        w.window.cb_actionCustomUrl();
        QCOMPARE(typeOfNew, QStringLiteral("OHUV02 (wss)"));
        // the type list keeps its order: the master's model is not moved up
        QCOMPARE(firstType, QStringLiteral("OQOL03 (udp)"));
    }

    // An output dropped on a push button opens the link editor; `act` runs
    // in it before it is cancelled. The drop makes no link then.
    void dropOnAButton(QBaseModule *module, int ioType, std::function<void(QDialog *)> act)
    {
        FixtureGuideWindow w(&m_seen);
        QVERIFY(w.built);
        MainWindow &window = w.window;
        if (module) {
            window.installation()->addModule(module);
            window.installation()->updateModuleHashes();
            window.drawTrees();
        }
        QBaseIo *output = TreeFixture::io(module ? module : w.f.relay, ioType);
        QVERIFY(output);
        MyTreeWidget *outputs = window.form()->outputTree;
        QTreeWidgetItem *source = outputs->findItemByNodeType(4, output);
        QTreeWidgetItem *dest = window.form()->inputTree->findItemByNodeType(3, w.f.button());
        QVERIFY(source && dest);
        window.installLinkEditor();
        bool opened = false;
        OnNextModal answer([&](QDialog *editor) {
            opened = true;
            collectShown(m_seen);
            act(editor);
        });
        window.treeEditors.dragSource = outputs;
        outputs->setCurrentItem(source);
        QMimeData mime;
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        window.cb_inputTreeDropDrag(&event, source, dest);
        QVERIFY(opened);
        QVERIFY(!w.f.button()->hasLink());
    }
    void stepLinkRelay()
    {
        dropOnAButton(nullptr, 1, [this](QDialog *editor) {
            // the timer's tab comes with its command
            if (QAbstractButton *timer = buttonTitled(editor, QStringLiteral("Timer"))) {
                timer->click();
                collectShown(m_seen);
            }
        });
    }
    void stepLinkDimmer()
    {
        dropOnAButton(QBaseModule::make<QDimModule>(0x10000001, QVersionNumber(40)), 3, [this](QDialog *editor) {
            QAbstractButton *value = buttonTitled(editor, QStringLiteral("Dimmer value"));
            QVERIFY(value);
            value->click();
            collectShown(m_seen);
        });
    }

    // The example installation, opened in a window connected to a master of
    // its serial; the master's module keeps what is sent.
    struct SiteWindow {
        LogCapture log;
        QTemporaryDir dir;
        explicit SiteWindow(QSet<QString> *seen) : dialogs(seen) {}
        GuideDialogs dialogs;
        MainWindow window{nullptr, &dialogs};
        MasterSimulator master;
        QTemporaryDir masterData;
        SimMasterModule *masterModule = nullptr;
        QString file;
    };
    std::unique_ptr<SiteWindow> openSite(quint16 dataPort, const QVersionNumber &version)
    {
        auto w = std::make_unique<SiteWindow>(&m_seen);
        w->file = w->dir.filePath(QStringLiteral("demo.oif"));
        if (!QFile::copy(kRoot + QStringLiteral("/examples/demo.oif"), w->file))
            return nullptr;
        w->window.openFromArguments({QStringLiteral("brisalto"), w->file});
        MyOifManager *oif = w->window.installation();
        const QList<QBaseModule *> masters = oif ? oif->getModulesOfType(QBaseModuleDefs::TypeOhuv02)
                                                 : QList<QBaseModule *>();
        auto *masterInOif = masters.isEmpty() ? nullptr : dynamic_cast<MyBaseHuvNgModule *>(masters.first());
        if (!masterInOif)
            return nullptr;
        masterInOif->setVersion(version);
        oif->getParamGlobal()->setCloudMode(0);
        w->master.setMasterVersion(version);
        if (dataPort) {
            w->masterModule = new SimMasterModule(&w->master, masterInOif->getSerial(), w->masterData.path(), dataPort);
            w->masterModule->ethCfg = masterInOif->getEthCfg();
            w->master.addModule(w->masterModule);
        }
        if (!connectWindowToMaster(w->window, w->master, m_certs, masterInOif->getSerial()))
            return nullptr;
        QObject::connect(&w->master, &MasterSimulator::frameReceived, &w->window, [this] { collectShown(m_seen); });
        return w;
    }

    // Master > Write application: modified, then saved and unmodified.
    void stepSend()
    {
        const quint16 dataPort = TestPorts::reserve();
        QVERIFY(dataPort);
        const std::unique_ptr<SiteWindow> w = openSite(dataPort, QVersionNumber(14, 0, 1));
        QVERIFY(w);
        GuideMasterTools tools(&w->dialogs, &m_seen, dataPort);
        w->window.setMasterToolDialogs(&tools);
        w->window.installation()->setModified(true);
        w->dialogs.answers = {QMessageBox::Cancel};
        w->window.on_actionTransfer_Application_triggered();
        QVERIFY(!sawCommand(w->master, MyFrameDecEnum::COSETDATA));
        QVERIFY(w->window.installation()->isModified());
        w->window.installation()->setModified(false);
        w->dialogs.answers = {QMessageBox::Yes};
        w->window.on_actionTransfer_Application_triggered();
        QVERIFY(tools.ended);
        QFile sent(w->file);
        QVERIFY(sent.open(QIODevice::ReadOnly));
        QCOMPARE(w->masterModule->storedFile(), sent.readAll());
        w->window.toggleConnectPort(false);
    }

    // Master > Read application from a master older than 17.7.
    void stepRead()
    {
        const std::unique_ptr<SiteWindow> w = openSite(0, QVersionNumber(17, 6, 9));
        QVERIFY(w);
        QFile demo(kRoot + QStringLiteral("/examples/demo.oif"));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        w->master.setApplicationAnswer(MyFrameDecEnum::CODATA, simApplicationAnswer("demo.oif", qCompress(demo.readAll())));
        GuideMasterTools tools(&w->dialogs, &m_seen);
        w->window.setMasterToolDialogs(&tools);
        w->window.installation()->setModified(true);
        w->dialogs.answers = {QMessageBox::Cancel};
        w->window.on_actionRead_Application_triggered();
        QVERIFY(!sawCommand(w->master, MyFrameDecEnum::COASKDATA));
        w->dialogs.answers = {QMessageBox::No};
        const int modules = w->window.installation()->getModuleList().size();
        w->window.on_actionRead_Application_triggered();
        QCOMPARE(w->dialogs.saveDialogs.size(), 1);
        // the dialog goes as the window's event loop would take it, before the engine
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // the read installation replaced the open one, unsaved
        QVERIFY(w->window.installation()->isModified());
        QCOMPARE(w->window.installation()->getModuleList().size(), modules);
        QVERIFY(sawCommand(w->master, MyFrameDecEnum::COASKDATA));
        w->window.toggleConnectPort(false);
    }

    // Master > Orvanta Scan on an installation with modules: the question
    // of the scan's type, answered Cancel, which scans nothing.
    void stepScan()
    {
        const std::unique_ptr<SiteWindow> w = openSite(0, QVersionNumber(14, 0, 1));
        QVERIFY(w);
        GuideMasterTools tools(&w->dialogs, &m_seen);
        w->window.setMasterToolDialogs(&tools);
        const int before = w->master.receivedFrames().size();
        w->dialogs.answers = {QMessageBox::Cancel};
        OnNextModal close([](QDialog *) {});
        w->window.on_actionOrvanta_Scan_triggered();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w->dialogs.shown.filter(QRegularExpression(QStringLiteral("^Type of scan\\|"))).isEmpty());
        for (const MyFrameDec &frame : w->master.receivedFrames().mid(before))
            QVERIFY2(frame.getCommand() == MyFrameDecEnum::COHELLO, qPrintable(QString::number(frame.getCommand())));
        w->window.toggleConnectPort(false);
    }

    // Master > PC Active with its help, then a plain press on an output of
    // the master, which switches it.
    void stepPcActive()
    {
        setIni(QStringLiteral("dontshow/DialogPcActive"), false);
        setIni(QStringLiteral("display/ctrlkey"), false);
        auto restore = qScopeGuard([this] { setIni(QStringLiteral("dontshow/DialogPcActive"), true); });
        ShownWindow shown(&m_seen);
        QVERIFY(shown.exposed());
        MainWindow &window = shown.window;
        MasterSimulator master;
        master.setMasterVersion(QVersionNumber(24, 17, 0));
        QVERIFY(connectWindowToMaster(window, master, m_certs, 0x52000052));
        window.form()->actionPC_Active->setChecked(true);
        QVERIFY(window.isPcActive());
        QBaseModule *module = window.installation()->getModuleBySerial(0x52000052);
        QVERIFY(module);
        QBaseIo *output = module->getIoOfKind(QBaseIoDefs::TypeTorIo, 0);
        MyTreeWidget *tree = window.form()->outputTree;
        QTreeWidgetItem *item = output ? tree->findItemByNodeType(4, output) : nullptr;
        QVERIFY(item);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        QTRY_VERIFY(sawCommand(master, MyFrameDecEnum::COTOGGLEOUTPUTNG));
        window.form()->actionPC_Active->setChecked(false);
        window.toggleConnectPort(false);
    }

private slots:
    void initTestCase()
    {
        prepareTreeHome(m_home);
        QVERIFY2(m_certs.generate(), qPrintable(m_certs.errorString()));
        MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
    }

    // Each step the pages name shows what they say it shows; a step the
    // table cannot drive, or a row no page names, is a fault of the guide
    // or of the table.
    void everyNamedStepCanBeDriven()
    {
        QStringList wrong;
        QSet<QString> named;
        for (const QString &page : guidePages())
            for (const auto &span : shownSpans(readAll(kRoot + QStringLiteral("/docs/") + page))) {
                named.insert(span.first);
                if (!steps().contains(span.first))
                    wrong << QStringLiteral("%1: no way to drive the step \"%2\"").arg(page, span.first);
            }
        for (auto it = steps().cbegin(); it != steps().cend(); ++it)
            if (!named.contains(it.key()))
                wrong << QStringLiteral("no page names the step \"%1\"").arg(it.key());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
    }

    void stepShowsWhatThePagesSay_data()
    {
        QTest::addColumn<QString>("step");
        for (auto it = steps().cbegin(); it != steps().cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
    void stepShowsWhatThePagesSay()
    {
        QFETCH(QString, step);
        m_seen.clear();
        (this->*steps().value(step))();
        if (QTest::currentTestFailed())
            return;
        QStringList missing;
        for (const QString &page : guidePages())
            for (const auto &span : shownSpans(readAll(kRoot + QStringLiteral("/docs/") + page)))
                if (span.first == step && !isShown(m_seen, span.second))
                    missing << QStringLiteral("%1: \"%2\" is not shown").arg(page, span.second);
        QStringList seen = m_seen.values();
        seen.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(missing.join(QStringLiteral("\n")) + QStringLiteral("\nshown:\n  ")
                            + seen.join(QStringLiteral("\n  "))));
    }

    // A page's spans are read wherever its lines break, inside the tag too.
    void spansAcrossLinesAreRead()
    {
        const QString page = QStringLiteral("<span class=\"entry\">One</span> <span\nclass=\"entry\">Two\nlines</span>"
                                            " <span class=\"shows\"\ndata-step=\"read\">Three</span>");
        QCOMPARE(spans(page, QStringLiteral("entry")), (QStringList{"One", "Two lines"}));
        QCOMPARE(shownSpans(page), (QList<QPair<QString, QString>>{qMakePair(QString("read"), QString("Three"))}));
    }

    // The quoting rules of the pages: whole, start, end and middle.
    void quotesMatchWhatIsShown_data()
    {
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<bool>("matches");
        QTest::newRow("whole") << "Retrieve OS version" << true;
        QTest::newRow("part, no ellipsis") << "Retrieve OS" << false;
        QTest::newRow("start") << QStringLiteral("Retrieve OS\u2026") << true;
        QTest::newRow("end") << QStringLiteral("\u2026OS version") << true;
        QTest::newRow("middle") << QStringLiteral("\u2026OS\u2026") << true;
        QTest::newRow("start elsewhere") << QStringLiteral("OS version\u2026") << false;
        QTest::newRow("made-up middle") << QStringLiteral("\u2026OHUV\u2026") << false;
    }
    void quotesMatchWhatIsShown()
    {
        QFETCH(QString, quoted);
        QFETCH(bool, matches);
        QCOMPARE(isShown({QStringLiteral("Retrieve OS version"), QStringLiteral("Help")}, quoted), matches);
    }

    // The walk finds what the window has and nothing it has not, so a
    // guide page cannot pass by a walk that accepts everything.
    void menuWalkTellsRealFromMadeUp_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("exists");
        QTest::newRow("submenu entry") << "Tools > Add modules > Outputs" << true;
        QTest::newRow("deeper entry") << "Tools > Add modules > Outputs > Shutters" << true;
        QTest::newRow("top entry") << "Master > Write application" << true;
        QTest::newRow("made-up entry") << "Tools > Add modules > Gadgets" << false;
        QTest::newRow("entry as a menu") << "File > Save > New" << false;
        QTest::newRow("wrong menu") << "File > Orvanta Scan" << false;
    }
    void menuWalkTellsRealFromMadeUp()
    {
        QFETCH(QString, path);
        QFETCH(bool, exists);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        QCOMPARE(missingStep(window.form()->menuBar, path).isEmpty(), exists);
    }

    // Likewise for the titles and texts read from the sources: a text with
    // an argument stands for its filled forms, and only for them.
    void textsTellRealFromMadeUp_data()
    {
        QTest::addColumn<bool>("title");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("title of a form") << true << "Bus scanning" << true;
        QTest::newRow("title set in code") << true << "Link creation" << true;
        QTest::newRow("title with an argument") << true << "Settings of OKUJ01" << true;
        QTest::newRow("made-up title") << true << "Link wizard" << false;
        QTest::newRow("a text but no title") << true << "Add a floor/room" << false;
        QTest::newRow("menu entry in code") << false << "Add a floor/room" << true;
        QTest::newRow("entry with an argument") << false << "Add: Group of shutters" << true;
        QTest::newRow("text of a form") << false << "Present modules" << true;
        QTest::newRow("made-up text") << false << "Update everything" << false;
        QTest::newRow("argument changes the text") << false << "Add Group of shutters" << false;
    }
    void textsTellRealFromMadeUp()
    {
        QFETCH(bool, title);
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QCOMPARE((title ? windowTitles() : programTexts()).has(name), exists);
    }

    void pageNamesWhatTheProgramShows_data()
    {
        QTest::addColumn<QString>("page");
        const QStringList pages = guidePages();
        QVERIFY2(!pages.isEmpty(), "no guide page in docs");
        for (const QString &page : pages)
            QTest::newRow(qPrintable(page)) << page;
    }
    void pageNamesWhatTheProgramShows()
    {
        QFETCH(QString, page);
        const QString html = readAll(kRoot + QStringLiteral("/docs/") + page);
        QVERIFY(html.contains(QStringLiteral("href=\"help.css\"")));
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        QStringList wrong;
        for (const QString &path : spans(html, QStringLiteral("menu"))) {
            const QString missing = missingStep(window.form()->menuBar, path);
            if (!missing.isEmpty())
                wrong << QStringLiteral("menu \"%1\": %2").arg(path, missing);
        }
        for (const QString &title : spans(html, QStringLiteral("box")))
            if (!windowTitles().has(title))
                wrong << QStringLiteral("no window titled \"%1\"").arg(title);
        for (const QString &entry : spans(html, QStringLiteral("entry")))
            if (!programTexts().has(entry))
                wrong << QStringLiteral("the program shows no \"%1\"").arg(entry);
        // The guide is installed on its own, with the stylesheet: it links
        // only its own pages.
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)[^\"]*\""));
        static const QRegularExpression ownFile(QStringLiteral("^(guide-[a-z-]+\\.html|help\\.css)$"));
        auto it = link.globalMatch(html);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            if (!ownFile.match(target).hasMatch())
                wrong << QStringLiteral("link out of the guide \"%1\"").arg(target);
            else if (!QFileInfo::exists(kRoot + QStringLiteral("/docs/") + target))
                wrong << QStringLiteral("link to a missing page \"%1\"").arg(target);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestInstallerGuide)
#include "tst_installerguide.moc"
