// Every button of the trees' edit dialogs that sends its module a command at
// once ("Apply now", Test, Reset, Learn, Scan), pressed and followed at once
// by OK, Cancel or the window closed, in a window connected to the simulated
// master: the frames the press sends when the dialog stays open reach the
// master all the same, or the installer is told that they did not.
//
// The buttons are those the dialogs hold, found by their object names; a
// press that sends nothing in the site (a button that only resets a field,
// one off in this state) is said and skipped.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include "../OHOVIZ/hovizimagedb.h"
#include "mainwindow.h"
#include "mastersimulator.h"
#include "myoifmanager.h"
#include "paramformwindow.h"
#include "simcertificates.h"
#include "tst_dialogroundtrip_site.h"
#include "windowmasterlink.h"

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"

namespace {

// The longest a dialog held open by what was pressed is waited for.
constexpr int kClosingMs = 60000;

// The object names of the buttons that act at once on the module.
const QRegularExpression &actsAtOnceName()
{
    static const QRegularExpression re(
        QStringLiteral("^(pushButton|pb)(Apply|ApplyIp|Test\\w*|Reset|Erase\\d*|Learn|Scan)$"));
    return re;
}

// A frame as the module takes it: its addressee, command and data.
QString keyOf(const MyFrameDec &f)
{
    return QStringLiteral("%1 %2 %3")
        .arg(f.getRxAbsAddress(), 8, 16, QLatin1Char('0'))
        .arg(f.getCommand())
        .arg(QString::fromLatin1(f.getData().toHex()));
}

QSet<QString> keysFrom(const QList<MyFrameDec> &frames, int from, QSet<QString> *repeated = nullptr)
{
    QSet<QString> keys;
    for (int i = from; i < frames.size(); ++i) {
        const QString key = keyOf(frames.at(i));
        if (repeated && keys.contains(key))
            repeated->insert(key);
        keys.insert(key);
    }
    return keys;
}

// A dialog's steps follow each other closer than this; a wait ends no
// sooner after the last frame that is not a poll.
constexpr int kSettleMs = 1500;
// The longest a wait goes on: the retries of every step of a command.
constexpr int kWaitCapMs = 120000;

// What a dialog asked went or gave up by its own tries: no frame but polls
// for kSettleMs, and no frame in flight but a poll the master took twice
// since the last frame that is not one (sent again by the dialog's clock or
// by a retry), so that a dialog that never stops polling falls quiet all
// the same. A poll is a frame whose key `polls` holds (what the dialog sent
// more than once unpressed) or one the master took already in this wait.
// False when it does not within kWaitCapMs.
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
        // a poll in flight ends the wait once the dialog came round to it
        // again after the rest: what it queued behind it went
        if (sinceNew.hasExpired(kSettleMs)
            && (!engine->isWaiting() || sinceNews.value(keyOf(engine->getAwaitedFrame())) > 1))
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

struct Row {
    int target;
    QString button;
};

enum End { EndOk, EndCancel, EndClose };

} // namespace

class TestAtOnceButtons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pressedThenClosedReachesOrIsTold_data();
    void pressedThenClosedReachesOrIsTold();

private:
    // The frames a run of the target's dialog sent, pressing `button`
    // first when not empty and ending with `end`; the boxes it showed.
    struct Run {
        bool ran = false;
        bool pressed = false;
        QSet<QString> sent;
        QSet<QString> repeated; // sent more than once
        QStringList told;
        QString dialogClass;
    };
    // `polls`: what the dialog sends unpressed.
    Run run(int target, const QString &button, End end, bool stayOpen, const QSet<QString> &polls);

    BuiltSite m_site;
    MasterSimulator m_master;
    SimCertificates m_certs;
    QList<Row> m_rows;
    // each module's frame counter as the site opened: every run starts from
    // it, so that a press sends the same frame in each run
    QHash<quint32, quint8> m_frameCounters;
    QHash<int, Run> m_unpressed;
    QHash<QString, Run> m_staying;
};

void TestAtOnceButtons::initTestCase()
{
    QString why;
    QVERIFY2(m_site.open(&why), qPrintable(why));
    // the door stations come from the station manager, not the add-module
    // menu: the site gets one of each generation
    MyOifManager *oif = m_site.window->installation();
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOhoz01, 0x701, QVersionNumber(2, 0), 0));
    QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOhoz02, 0x702, QVersionNumber(2, 0), 0));
    m_site.window->drawTrees();
    m_site.targets = collectDialogTargets(*m_site.window);
    // the buttons each dialog holds, found while the window is not connected
    for (int i = 0; i < m_site.targets.size(); ++i) {
        QStringList names;
        m_site.openTarget(m_site.targets.at(i), [&](QDialog *d) {
            for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
                if (actsAtOnceName().match(b->objectName()).hasMatch() && !names.contains(b->objectName()))
                    names << b->objectName();
            d->done(QDialog::Rejected);
        });
        for (const QString &name : qAsConst(names))
            m_rows << Row{i, name};
    }
    QVERIFY(!m_rows.isEmpty());
    qInfo() << m_rows.size() << "buttons in" << m_site.targets.size() << "dialogs";
    quint32 masterSerial = 0;
    for (QBaseModule *m : m_site.window->installation()->getModuleList())
        if (QBaseModuleDefs::isMasterModule(QBaseModuleDefs::ModuleType(m->getModuleType())))
            masterSerial = m->getSerial();
    QVERIFY(masterSerial != 0);
    for (QBaseModule *m : m_site.window->installation()->getModuleList())
        m_frameCounters.insert(m->getSerial(), m->frameCounter());
    QVERIFY(m_certs.generate());
    MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
    QVERIFY(connectWindowToMaster(*m_site.window, m_master, m_certs, masterSerial));
    QVERIFY(waitQuiet(m_site.window->engine(), m_master));
}

void TestAtOnceButtons::cleanupTestCase()
{
    m_site.close();
}

void TestAtOnceButtons::pressedThenClosedReachesOrIsTold_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("end");
    // OK last: what it writes changes the frames the next presses send
    const QPair<End, const char *> ends[] = {{EndCancel, "Cancel"}, {EndClose, "window closed"}, {EndOk, "OK"}};
    // run as several processes side by side (support/testpart.sh --self):
    // the buttons dealt out in turn, each with its three endings, which
    // share the runs of the dialog left open
    const int parts = qMax(1, qEnvironmentVariableIntValue("BRISALTO_TEST_PARTS"));
    const int part = qEnvironmentVariableIsSet("BRISALTO_TEST_PART")
        ? qEnvironmentVariableIntValue("BRISALTO_TEST_PART")
        : 1;
    if (part < 1 || part > parts)
        qFatal("BRISALTO_TEST_PART %d is not one of the %d parts", part, parts);
    for (int r = part - 1; r < m_rows.size(); r += parts)
        for (const auto &end : ends)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                         .arg(m_site.targets.at(m_rows.at(r).target).label, m_rows.at(r).button,
                                              QLatin1String(end.second))))
                << r << int(end.first);
}

TestAtOnceButtons::Run TestAtOnceButtons::run(int target, const QString &button, End end, bool stayOpen,
                                               const QSet<QString> &polls)
{
    Run out;
    MyTreatComPc *engine = m_site.window->engine();
    if (!waitQuiet(engine, m_master))
        return out;
    for (QBaseModule *m : m_site.window->installation()->getModuleList())
        m->setFrameCounter(m_frameCounters.value(m->getSerial()));
    QElapsedTimer took;
    took.start();
    const int mark = m_master.receivedFrames().size();
    const OpenedDialog opened = m_site.openTarget(m_site.targets.at(target), [&](QDialog *d) {
        QPointer<QDialog> dialog(d);
        if (!button.isEmpty()) {
            auto *b = d->findChild<QAbstractButton *>(button);
            if (b)
                reveal(b, d);
            if (b && b->isVisible() && b->isEnabled()) {
                b->click();
                out.pressed = true;
            }
        }
        if (stayOpen && !waitQuiet(engine, m_master, polls))
            return;
        if (!dialog)
            return;
        switch (end) {
        case EndOk:
            pressButton(dialog, QDialogButtonBox::Ok);
            break;
        case EndCancel:
            pressButton(dialog, QDialogButtonBox::Cancel);
            break;
        case EndClose:
            dialog->close();
            break;
        }
        // a dialog that waits for what was pressed closes by itself
        if (!QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, kClosingMs))
            qWarning() << "the dialog stayed open after the end";
    });
    out.ran = opened.ran && waitQuiet(engine, m_master, polls);
    qInfo().noquote() << "run of" << opened.dialogClass << button << "took" << took.elapsed() << "ms";
    out.sent = keysFrom(m_master.receivedFrames(), mark, &out.repeated);
    out.told = opened.boxes;
    out.dialogClass = opened.dialogClass;
    return out;
}

void TestAtOnceButtons::pressedThenClosedReachesOrIsTold()
{
    QFETCH(int, row);
    QFETCH(int, end);
    const Row &r = m_rows.at(row);
    // a dialog before may have moved the master's network: the link comes back
    MyTreatComPc *engine = m_site.window->engine();
    if (!engine->isConnected()) {
        m_site.window->toggleConnectPort(true);
        QVERIFY2(QTest::qWaitFor([engine] { return engine->isConnected(); }, kClosingMs),
                 "the link to the master is lost");
    }
    // what the dialog sends unpressed, and what the press adds when the
    // dialog stays open until the engine is quiet
    if (!m_unpressed.contains(r.target)) {
        const Run unpressed = run(r.target, QString(), EndCancel, true, {});
        QVERIFY2(unpressed.ran, "the dialog did not come up or its bus work did not end");
        m_unpressed.insert(r.target, unpressed);
    }
    const QString key = QStringLiteral("%1/%2").arg(r.target).arg(r.button);
    if (!m_staying.contains(key)) {
        const Run staying = run(r.target, r.button, EndCancel, true, m_unpressed.value(r.target).repeated);
        QVERIFY2(staying.ran, "the dialog did not come up or its bus work did not end");
        m_staying.insert(key, staying);
    }
    const Run &staying = m_staying[key];
    if (!staying.pressed)
        QSKIP("the button is off or hidden in this dialog as the site opens it");
    const QSet<QString> command = staying.sent - m_unpressed.value(r.target).sent;
    if (command.isEmpty()) {
        qInfo().noquote() << "pressed, the dialog open:" << QStringList(staying.sent.values()).join(QStringLiteral(", "))
                          << "| told:" << staying.told.join(QStringLiteral(" / "));
        QSKIP(qPrintable(QStringLiteral("%1: the press sends nothing to a module here").arg(staying.dialogClass)));
    }

    const Run closed = run(r.target, r.button, End(end), false, m_unpressed.value(r.target).repeated);
    QVERIFY2(closed.ran, "the dialog did not come up or its bus work did not end");
    QVERIFY(closed.pressed);
    const QSet<QString> missing = command - closed.sent;
    qInfo().noquote() << "TABLE at once |" << closed.dialogClass << "|" << r.button << "|" << QTest::currentDataTag()
                      << "|" << (command.size() - missing.size()) << "of" << command.size() << "frame(s) reached |"
                      << closed.told.join(QStringLiteral(" / "));
    QVERIFY2(missing.isEmpty() || !closed.told.isEmpty(),
             qPrintable(QStringLiteral("%1: after %2, frames of the press never went and nothing was told: %3")
                            .arg(closed.dialogClass, r.button, QStringList(missing.values()).join(QStringLiteral(", ")))));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestAtOnceButtons test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_atoncebuttons.moc"
