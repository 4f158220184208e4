// The about box: its version labels, the typed access codes and the master
// mode exchange against the simulated master.
#include <QLabel>
#include <QProcess>
#include <QSysInfo>
#include <QtTest>

#include "badbus.h"
#include "enginehold.h"
#include "logcapture.h"
#include "mastertoolfixture.h"
#include "myaboutform.h"
#include "scriptedprompts.h"

using E = MyFrameDecEnum;

// Each test reads the box from two sides: the labels and flags it shows, and the mode frames the
// simulated master received. QtTest calls init() and cleanup() around each data row, so the rows
// share no typed characters.
class TestMyAboutForm : public QObject {
    Q_OBJECT

    MasterToolFixture f;
    QStringList m_table; // printed at the end, out of the captured log

    // The name must be the object name of a label under d, because the pointer found is used
    // directly.
    static QString label(QWidget *d, const char *name) { return d->findChild<QLabel *>(name)->text(); }
    // Flattens each mode frame to its command byte followed by its data, in the order received. A
    // request without data becomes one byte and a write with eight data bytes becomes nine, so a
    // single QCOMPARE covers both command and content. Frames with other commands are left out and
    // don't disturb the counts.
    QList<QByteArray> modeFrames() const
    {
        QList<QByteArray> out;
        for (const MyFrameDec &frame : f.master->receivedFrames())
            if (frame.getCommand() == E::COASKMODEMASTER || frame.getCommand() == E::COMODEMASTER)
                out << QByteArray(1, char(frame.getCommand())) + frame.getData();
        return out;
    }

private slots:
    void initTestCase()
    {
        // Name and version have to be set before a box is made: showsTheVersions() expects them in
        // the window title and in the GUI version label.
        QCoreApplication::setApplicationName(QStringLiteral("brisalto"));
        QCoreApplication::setApplicationVersion(QStringLiteral("20.16.0"));
        QVERIFY2(f.initCase(), qPrintable(f.certs.errorString()));
    }
    void init()
    {
        QVERIFY(f.setUp());
        // The typed characters belong to the class, not to a box, and would carry over into the
        // next row. The row "nothing", for instance, leaves "tessim" behind, which a later "o"
        // would complete.
        MyAboutForm::clearTypedBuffer();
    }
    void cleanup() { f.tearDown(); }
    void cleanupTestCase()
    {
        // By now the LogCapture objects, which are local to the tests, are gone, so these lines
        // reach the real test output.
        for (const QString &line : qAsConst(m_table))
            qInfo().noquote() << "TABLE" << line;
    }

    void showsTheVersions()
    {
        ScriptedPrompts prompts;
        MyAboutForm box(nullptr, f.engine.data(), &prompts);
        QCOMPARE(box.windowTitle(), QStringLiteral("About brisalto"));
        // The version comes twice: plain, then in brackets with a "v", a count and "g" plus eight
        // characters. "20.16.0 (v20.16.0-42-g0abcdef1)" would match; a hash of seven characters
        // would not.
        QVERIFY2(QRegularExpression(QStringLiteral("^20\\.16\\.0 \\(v20\\.16\\.0-\\d+-g[0-9a-z]{8}\\)$"))
                     .match(label(&box, "labelGuiVersion"))
                     .hasMatch(),
                 qPrintable(label(&box, "labelGuiVersion")));
        // the 8 digits name a commit of the sources built
        const QString hash = label(&box, "labelGuiVersion").section(QStringLiteral("-g"), -1).left(8);
        QProcess git;
        // "cat-file -e" prints nothing for an existing object and tells by its exit code whether
        // it is there. The "^{commit}" suffix makes it fail for a hash that names something other
        // than a commit.
        git.start(QStringLiteral("git"), {QStringLiteral("-C"), QStringLiteral(BRISALTO_SOURCE_DIR),
                                          QStringLiteral("cat-file"), QStringLiteral("-e"), hash + "^{commit}"});
        // Where git can't be started or doesn't finish in time, the hash goes unchecked and the
        // test carries on.
        if (git.waitForStarted() && git.waitForFinished())
            QVERIFY2(git.exitStatus() == QProcess::NormalExit && git.exitCode() == 0, qPrintable(hash));
        QCOMPARE(label(&box, "labelLuaVersion"), QStringLiteral("Lua 5.3.6"));
        QCOMPARE(label(&box, "labelArchHw"), QSysInfo::currentCpuArchitecture());
        QCOMPARE(label(&box, "labelArchSw"), QSysInfo::buildCpuArchitecture());
        // qVersion() is the Qt version loaded at run time. What follows in the brackets is not
        // compared.
        QVERIFY(label(&box, "labelQtVersion").startsWith(QString::fromLatin1(qVersion()) + " ("));
        // This box is never shown, so isVisible() would be false for any label. isHidden() tells
        // whether the label itself was hidden.
        QVERIFY(box.findChild<QLabel *>("labelStatus")->isHidden());
        // A hash of seven digits is filled up with a leading zero to the eight that the label
        // shows: "abcdef1" becomes "0abcdef1", still behind its "g".
        QCOMPARE(MyAboutForm::revisionDescription("1.2", "v1.2-42-abcdef1"), QStringLiteral("v1.2-42-g0abcdef1"));
    }

    void refusesWithoutEngine()
    {
        ScriptedPrompts prompts;
        MyAboutForm box(nullptr, nullptr, &prompts);
        // The message is already there once the constructor returns; no key and no event loop is
        // needed.
        QCOMPARE(prompts.told, QStringList{"Please open a communication port."});
    }

    void flagCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("debugMenu");
        QTest::addColumn<bool>("feldquin");
        QTest::addColumn<QString>("status");
        QTest::newRow("debug menu, lower case") << "tessimo" << true << false << "Debug menu enabled";
        // Each code is a switch: typing it a second time takes the mode back, and the status text
        // goes with it.
        QTest::newRow("debug menu twice") << "TESSIMOTESSIMO" << false << false << QString();
        QTest::newRow("trade fair") << "Feldquin" << false << true << "Feldquin mode enabled";
        QTest::newRow("both") << "tessimofeldquin" << true << true << "Debug menu enabled<br>Feldquin mode enabled";
        // The 26 letters in front must not keep the code from being found at the end of what was
        // typed.
        QTest::newRow("after more than 20 characters") << "abcdefghijklmnopqrstuvwxyztessimo" << true << false
                                                      << "Debug menu enabled";
        QTest::newRow("nothing") << "tessim" << false << false << QString();
    }
    void flagCodes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, debugMenu);
        QFETCH(bool, feldquin);
        QFETCH(QString, status);
        LogCapture log;
        ScriptedPrompts prompts;
        MyAboutForm box(nullptr, f.engine.data(), &prompts);
        box.show();
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.isDebugMenuOn(), debugMenu);
        QCOMPARE(box.isFeldquinModeOn(), feldquin);
        auto *statusLabel = box.findChild<QLabel *>("labelStatus");
        QCOMPARE(statusLabel->isHidden(), status.isEmpty());
        if (!status.isEmpty())
            QCOMPARE(statusLabel->text(), status);
        // These two codes change the box alone. No mode request or write may reach the master.
        QVERIFY(modeFrames().isEmpty());
    }

    void debugModeExchange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sent");
        // The first byte is the mode the master reported, handed back unchanged. The last byte is
        // the switch: 01 for on, 00 for off.
        QTest::newRow("on") << "wimplon" << QByteArray::fromHex("0500000000000001");
        QTest::newRow("off") << "WimplOff" << QByteArray::fromHex("0500000000000000");
    }
    void debugModeExchange()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        LogCapture log;
        // Gives the master a mode byte that can be recognised, so the 05 in the write shows that
        // it came from the master's answer.
        f.master->setMasterMode(QByteArray(1, char(0x05)));
        ScriptedPrompts prompts;
        MyAboutForm box(nullptr, f.engine.data(), &prompts);
        box.show();
        QTest::keyClicks(&box, typed);
        // QTRY_COMPARE runs the event loop until both frames are in. The write follows the
        // master's answer, so it can't be there right after the last key.
        QTRY_COMPARE(modeFrames().size(), 2);
        QCOMPARE(modeFrames().at(0), QByteArray(1, char(E::COASKMODEMASTER)));
        QCOMPARE(modeFrames().at(1), QByteArray(1, char(E::COMODEMASTER)) + sent);
        QVERIFY(prompts.told.isEmpty());
    }

    void theTypedCharactersOutliveTheBox()
    {
        LogCapture log;
        ScriptedPrompts prompts;
        {
            MyAboutForm first(nullptr, f.engine.data(), &prompts);
            first.show();
            // "wim" stays behind when this box is destroyed at the end of the block, and "plon" in
            // the second box completes "wimplon". Request and write together prove that the code
            // was recognised.
            QTest::keyClicks(&first, "wim");
        }
        MyAboutForm second(nullptr, f.engine.data(), &prompts);
        second.show();
        QTest::keyClicks(&second, "plon");
        QTRY_COMPARE(modeFrames().size(), 2);
    }

    void aCodeTypedDuringAnExchangeIsIgnored()
    {
        LogCapture log;
        // With the answers held back for 300 ms, the second code is typed while the first exchange
        // is still waiting.
        f.master->switches().delayMs = 300;
        ScriptedPrompts prompts;
        MyAboutForm box(nullptr, f.engine.data(), &prompts);
        box.show();
        QTest::keyClicks(&box, "wimplon");
        QTest::keyClicks(&box, "wimplon");
        QTRY_COMPARE(modeFrames().size(), 2);
        // Longer than two delayed answers, so that frames of a second exchange would have arrived
        // before the count is checked again.
        QTest::qWait(700);
        QCOMPARE(modeFrames().size(), 2);
        QCOMPARE(modeFrames().first(), QByteArray(1, char(E::COASKMODEMASTER)));
    }

    void anAnswerWithoutModeEndsTheExchange()
    {
        LogCapture log;
        f.master->setMasterMode(QByteArray());
        ScriptedPrompts prompts;
        MyAboutForm box(nullptr, f.engine.data(), &prompts);
        box.show();
        QTest::keyClicks(&box, "wimplon");
        QTRY_COMPARE(modeFrames().size(), 1);
        // Leaves time for a write that must not come: without a mode byte in the answer there is
        // nothing to hand back.
        QTest::qWait(200);
        QCOMPARE(modeFrames().size(), 1);
        // A new code starts a new exchange.
        f.master->setMasterMode(QByteArray(1, char(0x02)));
        QTest::keyClicks(&box, "wimploff");
        // One request from the ended exchange plus request and write of the new one make three.
        // The 02 in the write shows that the mode was taken from the new answer.
        QTRY_COMPARE(modeFrames().size(), 3);
        QCOMPARE(modeFrames().last(), QByteArray(1, char(E::COMODEMASTER)) + QByteArray::fromHex("0200000000000000"));
    }

    // A busy master's refusal is not its mode: no mode is written, nothing
    // is told, and the box takes a code again afterwards.
    void aBusyMasterKeepsItsMode()
    {
        LogCapture log;
        f.master->switches().answerBusy = true;
        ScriptedPrompts prompts;
        MyAboutForm box(nullptr, f.engine.data(), &prompts);
        box.show();
        QTest::keyClicks(&box, "wimplon");
        QTRY_VERIFY(!modeFrames().isEmpty());
        // The exchange ends after the box's own tries, hence the long limit. How many requests it
        // sends is left open; the loop below only demands that each is a bare request.
        QVERIFY(QTest::qWaitFor([&] { return !box.isExchangeRunning(); }, 20000));
        QVERIFY(!modeFrames().contains(QByteArray(1, char(E::COMODEMASTER)) + QByteArray::fromHex("0500000000000001")));
        for (const QByteArray &frame : modeFrames())
            QCOMPARE(frame, QByteArray(1, char(E::COASKMODEMASTER)));
        QVERIFY(prompts.told.isEmpty());
        f.master->switches().answerBusy = false;
        f.master->setMasterMode(QByteArray(1, char(0x05)));
        QTest::keyClicks(&box, "wimplon");
        // The list still holds the requests of the refused exchange, so last() has an element from
        // the first poll on.
        QTRY_COMPARE(modeFrames().last(), QByteArray(1, char(E::COMODEMASTER)) + QByteArray::fromHex("0500000000000001"));
    }

    void debugModeUnderABadBus_data() { addBadBusRows(true); }
    // The box says nothing of this exchange, done or not: under a bad bus
    // it still ends by its own tries, and writes back only the mode the
    // master's answer gave, whole.
    void debugModeUnderABadBus()
    {
        QFETCH(BadBusFault, fault);
        LogCapture log;
        f.master->setMasterMode(QByteArray(1, char(0x05)));
        f.master->restartFaultCount();
        applyBadBusFault(*f.master, fault, 2); // the master goes at the write
        ScriptedPrompts prompts;
        EngineHold hold(f.engine.data());
        MyAboutForm box(nullptr, f.engine.data(), &prompts);
        box.show();
        QTest::keyClicks(&box, "wimplon");
        // The keys are delivered synchronously, so the exchange is already running when
        // keyClicks() returns.
        QVERIFY(box.isExchangeRunning());
        QVERIFY(QTest::qWaitFor([&] { return !box.isExchangeRunning(); }, 20000));
        const QByteArray write = QByteArray(1, char(E::COMODEMASTER)) + QByteArray::fromHex("0500000000000001");
        // a repeated acknowledgement of the request may end the exchange
        // while its write is still on its way to the master
        const bool written = QTest::qWaitFor([&] { return modeFrames().contains(write); }, 2000);
        for (const QByteArray &frame : modeFrames())
            QVERIFY2(frame == write || frame == QByteArray(1, char(E::COASKMODEMASTER)), frame.toHex().constData());
        // Recorded before the checks below, so the table has this row's outcome even when one of
        // them fails.
        m_table << QStringLiteral("about: master debug mode | %1 | %2 (nothing told, as for a good run)")
                       .arg(QString::fromLatin1(QTest::currentDataTag()),
                            written ? QStringLiteral("write sent") : QStringLiteral("no write"));
        // Only a fault that should end as on a steady link requires the write. For the others both
        // outcomes pass, and the table tells which one came.
        if (endsAsOnASteadyLink(fault))
            QVERIFY(written);
        QVERIFY(prompts.told.isEmpty());
        QVERIFY_LET_GO(hold, *f.master);
    }

    void escapePassesTheFilter()
    {
        ScriptedPrompts prompts;
        MyAboutForm box(nullptr, f.engine.data(), &prompts);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // The filter is called directly and must return true, which means the letter goes no
        // further. Escape then takes the normal way and has to get through, because it closes the
        // dialog.
        QVERIFY(box.eventFilter(&box, &letter));
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(!box.isVisible());
    }
};

QTEST_MAIN(TestMyAboutForm)
#include "tst_myaboutform.moc"
