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

constexpr int kQuietMs = 60000;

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

QSet<QString> keysFrom(const QList<MyFrameDec> &frames, int from)
{
    QSet<QString> keys;
    for (int i = from; i < frames.size(); ++i)
        keys.insert(keyOf(frames.at(i)));
    return keys;
}

// Nothing in flight and nothing queued that sends: what the dialog asked
// went or gave up by its own tries.
bool waitQuiet(MyTreatComPc *engine)
{
    for (int round = 0; round < 100; ++round) {
        if (!QTest::qWaitFor([engine] { return !engine->isWaiting(); }, kQuietMs))
            return false;
        QTest::qWait(300);  // the steps a dialog queues between its frames
        if (!engine->isWaiting())
            return true;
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

// Dialogs whose press is still lost when they close at once, with why;
// `closing`: only when Cancel or the window ends them (OK waits).
struct KnownFault {
    const char *dialog;
    const char *module; // the start of the target's label, empty: any
    bool closing;
    const char *why;
};
const KnownFault kKnownFaults[] = {
    {"okvo02form", "OKVO0", false, "the touch screen's \"Apply now\" write waits behind the status read and goes "
                                    "with the dialog, untold"},
    {"okvo05form", "", true, "the touch screen's Test and \"Apply now\" frames are queued and go with the dialog, untold"},
    {"ohuv02form", "", false, "the master's \"Apply now\" of its IP settings is queued and goes with the dialog, untold"},
    {"OhovizDialog", "", false, "the screen's erase sends its first frame only; the rest goes with the dialog, untold"},
};

const char *knownFault(const QString &dialogClass, const QString &label, bool closing)
{
    for (const KnownFault &f : kKnownFaults)
        if (dialogClass == QLatin1String(f.dialog) && label.startsWith(QLatin1String(f.module))
            && (closing || !f.closing))
            return f.why;
    return nullptr;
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
        QStringList told;
        QString dialogClass;
    };
    Run run(int target, const QString &button, End end, bool stayOpen);

    BuiltSite m_site;
    MasterSimulator m_master;
    SimCertificates m_certs;
    QList<Row> m_rows;
    QHash<int, QSet<QString>> m_unpressed;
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
    quint32 masterSerial = 0;
    for (QBaseModule *m : m_site.window->installation()->getModuleList())
        if (QBaseModuleDefs::isMasterModule(QBaseModuleDefs::ModuleType(m->getModuleType())))
            masterSerial = m->getSerial();
    QVERIFY(masterSerial != 0);
    QVERIFY(m_certs.generate());
    MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
    QVERIFY(connectWindowToMaster(*m_site.window, m_master, m_certs, masterSerial));
    QVERIFY(waitQuiet(m_site.window->engine()));
}

void TestAtOnceButtons::cleanupTestCase()
{
    m_site.close();
}

void TestAtOnceButtons::pressedThenClosedReachesOrIsTold_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("end");
    const QPair<End, const char *> ends[] = {{EndOk, "OK"}, {EndCancel, "Cancel"}, {EndClose, "window closed"}};
    for (int r = 0; r < m_rows.size(); ++r)
        for (const auto &end : ends)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                         .arg(m_site.targets.at(m_rows.at(r).target).label, m_rows.at(r).button,
                                              QLatin1String(end.second))))
                << r << int(end.first);
}

TestAtOnceButtons::Run TestAtOnceButtons::run(int target, const QString &button, End end, bool stayOpen)
{
    Run out;
    MyTreatComPc *engine = m_site.window->engine();
    if (!waitQuiet(engine))
        return out;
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
        if (stayOpen && !waitQuiet(engine))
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
        if (!QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 3 * kQuietMs))
            qWarning() << "the dialog stayed open after the end";
    });
    out.ran = opened.ran && waitQuiet(engine);
    out.sent = keysFrom(m_master.receivedFrames(), mark);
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
        QVERIFY2(QTest::qWaitFor([engine] { return engine->isConnected(); }, kQuietMs), "the link to the master is lost");
    }
    // what the dialog sends unpressed, and what the press adds when the
    // dialog stays open until the engine is quiet
    if (!m_unpressed.contains(r.target)) {
        const Run unpressed = run(r.target, QString(), EndCancel, true);
        QVERIFY2(unpressed.ran, "the dialog did not come up or its bus work did not end");
        m_unpressed.insert(r.target, unpressed.sent);
    }
    const QString key = QStringLiteral("%1/%2").arg(r.target).arg(r.button);
    if (!m_staying.contains(key)) {
        const Run staying = run(r.target, r.button, EndCancel, true);
        QVERIFY2(staying.ran, "the dialog did not come up or its bus work did not end");
        m_staying.insert(key, staying);
    }
    const Run &staying = m_staying[key];
    if (!staying.pressed)
        QSKIP("the button is off or hidden in this dialog as the site opens it");
    const QSet<QString> command = staying.sent - m_unpressed.value(r.target);
    if (command.isEmpty()) {
        qInfo().noquote() << "pressed, the dialog open:" << QStringList(staying.sent.values()).join(QStringLiteral(", "))
                          << "| told:" << staying.told.join(QStringLiteral(" / "));
        QSKIP(qPrintable(QStringLiteral("%1: the press sends nothing to a module here").arg(staying.dialogClass)));
    }

    const Run closed = run(r.target, r.button, End(end), false);
    QVERIFY2(closed.ran, "the dialog did not come up or its bus work did not end");
    QVERIFY(closed.pressed);
    const QSet<QString> missing = command - closed.sent;
    qInfo().noquote() << "TABLE at once |" << closed.dialogClass << "|" << r.button << "|" << QTest::currentDataTag()
                      << "|" << (command.size() - missing.size()) << "of" << command.size() << "frame(s) reached |"
                      << closed.told.join(QStringLiteral(" / "));
    if (const char *fault = knownFault(closed.dialogClass, m_site.targets.at(r.target).label, end != EndOk))
        QEXPECT_FAIL("", fault, Continue);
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
