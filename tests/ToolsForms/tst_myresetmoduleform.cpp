// Module restart against the simulated master and a bus module that
// acknowledges the restart and says it has reset.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "mastertoolfixture.h"
#include "myframeconstants.h"
#include "myresetmoduleform.h"
#include "simbusmodule.h"

using E = MyFrameDecEnum;

class TestMyResetModuleForm : public QObject {
    Q_OBJECT

    static constexpr quint32 kModule = 0x0300002A;
    MasterToolFixture f;
    SimBusModule *m_bus = nullptr;

    template<typename T>
    static T *child(QWidget *d, const char *name)
    {
        return d->findChild<T *>(QLatin1String(name));
    }
    static QLineEdit *address(QWidget *d) { return child<QLineEdit>(d, "leAbsAddr"); }
    static QComboBox *list(QWidget *d) { return child<QComboBox>(d, "cbModList"); }
    static QStringList logged(QWidget *d)
    {
        return child<QPlainTextEdit>(d, "teLog")->toPlainText().split('\n', Qt::SkipEmptyParts);
    }
    static void apply(QWidget *d)
    {
        child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Apply)->click();
    }
    static QString name(quint32 serial) { return QBaseModuleDefs::getModuleNameWithSerial(serial, QVersionNumber()); }
    static MyFrameDec frameFrom(quint32 serial, int command)
    {
        MyFrameDec frame;
        frame.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_SECURE, serial, 0, command, QByteArray());
        return frame;
    }

private slots:
    void initTestCase() { QVERIFY2(f.initCase(), qPrintable(f.certs.errorString())); }
    void init()
    {
        QVERIFY(f.setUp());
        QVERIFY(f.addModule(QBaseModuleDefs::TypeB2, 0x2A, QVersionNumber(3)));
        m_bus = new SimBusModule(kModule, 3);
        m_bus->announcesReset = true;
        f.master->addModule(m_bus);
    }
    void cleanup() { f.tearDown(); }

    void restartsTheChosenModule_data()
    {
        QTest::addColumn<bool>("hard");
        QTest::addColumn<QByteArray>("guard");
        QTest::newRow("soft") << false << MyFrameConstants::guardWord();
        QTest::newRow("hard") << true << MyFrameConstants::guardWordResetAll();
    }
    // Picking the module fills its address without colouring the field;
    // Apply sends the restart at once and logs the module's answers.
    void restartsTheChosenModule()
    {
        QFETCH(bool, hard);
        QFETCH(QByteArray, guard);
        MyResetModuleForm d(nullptr, f.oif.data(), f.engine.data());
        list(&d)->setCurrentIndex(list(&d)->findData(kModule));
        QCOMPARE(address(&d)->text(), QStringLiteral("0300002a"));
        QCOMPARE(address(&d)->styleSheet(), QString());
        child<QRadioButton>(&d, hard ? "radHard" : "radSoft")->setChecked(true);
        apply(&d);
        QTRY_VERIFY_WITH_TIMEOUT(!f.framesOf(E::CORESETSOFT).isEmpty(), 30000);
        const MyFrameDec sent = f.framesOf(E::CORESETSOFT).first();
        QVERIFY(sent.getFrame(E::FORMAT_RAW).startsWith(QByteArray::fromHex("FD0E0300002A25")));
        QCOMPARE(sent.getData(), guard);
        const QStringList expected{"Send reset to " + name(kModule), "Module " + name(kModule) + " has acknowledged a command",
                                   "Module " + name(kModule) + " has reset"};
        QTRY_COMPARE_WITH_TIMEOUT(logged(&d), expected, 30000);
        QVERIFY(!d.hasPendingFrame());
    }

    void typedAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("selected"); // the serial of the row, 0 for none
        QTest::newRow("seven digits") << "0300002" << "QLineEdit {background-color:#FFA07A;}" << 0;
        QTest::newRow("not hexadecimal") << "0300002g" << "QLineEdit {background-color:#FFA07A;}" << 0;
        QTest::newRow("upper case, a module") << "0300002A" << "" << int(kModule);
        QTest::newRow("lower case, a module") << "0300002a" << "" << int(kModule);
        QTest::newRow("no module of the installation") << "5D00009C" << "" << 0;
        // the pattern holds the whole text, not the text up to a final line end
        QTest::newRow("pasted with its line end") << "0300002A\n" << "QLineEdit {background-color:#FFA07A;}" << 0;
    }
    // A valid address selects its module, if any, and Apply sends to it
    // either way; an invalid one is coloured and Apply does nothing.
    void typedAddresses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, style);
        QFETCH(int, selected);
        MyResetModuleForm d(nullptr, f.oif.data(), f.engine.data());
        list(&d)->setCurrentIndex(0);
        address(&d)->setText(typed);
        QCOMPARE(address(&d)->styleSheet(), style);
        QCOMPARE(list(&d)->currentIndex() < 0 ? 0 : int(list(&d)->currentData().toUInt()), selected);
        apply(&d);
        if (style.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(f.framesOf(E::CORESETSOFT).size(), 1, 30000);
            QCOMPARE(f.framesOf(E::CORESETSOFT).first().getRxAbsAddress(), typed.toUInt(nullptr, 16));
        } else {
            QTest::qWait(200);
            QVERIFY(f.framesOf(E::CORESETSOFT).isEmpty());
            QVERIFY(logged(&d).isEmpty());
        }
    }

    // The dialog opens on the installation's first module, wherever the
    // sorted list shows it, address filled; with no module at all there is
    // no address and Apply sends nothing.
    void opensOnTheFirstModule()
    {
        const quint32 first = f.oif->getModuleList().first()->getSerial();
        MyResetModuleForm d(nullptr, f.oif.data(), f.engine.data());
        // the demo's first module is not the first by name
        QVERIFY(list(&d)->itemData(0).toUInt() != first);
        QCOMPARE(list(&d)->currentData().toUInt(), first);
        QCOMPARE(address(&d)->text(), QStringLiteral("%1").arg(first, 8, 16, QLatin1Char('0')));
        QCOMPARE(address(&d)->styleSheet(), QString());

        MyOifManager empty;
        MyResetModuleForm none(nullptr, &empty, f.engine.data());
        QCOMPARE(address(&none)->text(), QString());
        apply(&none);
        QVERIFY(!none.hasPendingFrame());
        QVERIFY(logged(&none).isEmpty());
    }

    // Picking a module after an invalid edit keeps the field invalid until
    // the field itself holds an address again.
    void invalidEditOutlivesAPick()
    {
        MyResetModuleForm d(nullptr, f.oif.data(), f.engine.data());
        address(&d)->setText(QStringLiteral("12"));
        list(&d)->setCurrentIndex(list(&d)->findData(kModule));
        QCOMPARE(address(&d)->text(), QStringLiteral("0300002a"));
        QCOMPARE(address(&d)->styleSheet(), QStringLiteral("QLineEdit {background-color:#FFA07A;}"));
        apply(&d);
        QTest::qWait(200);
        QVERIFY(f.framesOf(E::CORESETSOFT).isEmpty());
    }

    // The bus doubles the first restart's acknowledgement and reset
    // announcement; the second restart is lost before the module, and the
    // bus repeats them: the module is not told as reset.
    void aRepeatOfTheEarlierRestartsAnswersIsNoReset()
    {
        MyResetModuleForm d(nullptr, f.oif.data(), f.engine.data());
        list(&d)->setCurrentIndex(list(&d)->findData(kModule));
        QList<MyFrameDec> answers;
        int read = 0;
        QObject::connect(f.engine.data(), &MyTreatComPc::transfertFrame, &d, [&](const MyFrameDec &frame) {
            if (frame.getTxAbsAddress() != kModule)
                return;
            ++read;
            if (!answers.contains(frame))
                answers << frame;
        });
        apply(&d);
        const QString reset = "Module " + name(kModule) + " has reset";
        QTRY_COMPARE_WITH_TIMEOUT(logged(&d).last(), reset, 30000);
        QCOMPARE(answers.size(), 2);
        for (const MyFrameDec &answer : qAsConst(answers))
            f.master->sendFrame(answer);
        QTRY_COMPARE_WITH_TIMEOUT(read, 4, 30000);
        int restarts = 0;
        QObject::connect(f.master.data(), &MasterSimulator::frameReceived, &d, [&](const MyFrameDec &frame) {
            const bool restart = frame.getCommand() == E::CORESETSOFT;
            f.master->switches().dropFrames = restart;
            if (restart && ++restarts == 1)
                for (const MyFrameDec &answer : qAsConst(answers))
                    f.master->sendFrame(answer);
        });
        child<QPlainTextEdit>(&d, "teLog")->clear();
        apply(&d);
        const QString notKnown = "Module " + name(kModule)
                               + " answered the restart request only as it had answered an earlier frame: whether it "
                                 "received the restart request is not known.";
        QTRY_VERIFY_WITH_TIMEOUT(logged(&d).contains(notKnown), 30000);
        QVERIFY(!logged(&d).contains(reset));
        QCOMPARE(restarts, 1);
        QCOMPARE(m_bus->framesOf(E::CORESETSOFT), 1);
    }

    // A second restart of the module just after the first, on a link that
    // gave the first exactly its own answers: its answers, byte for byte the
    // first one's, are its own, and the module is told as reset again.
    void aSecondRestartOnACleanLinkResets()
    {
        MyResetModuleForm d(nullptr, f.oif.data(), f.engine.data());
        list(&d)->setCurrentIndex(list(&d)->findData(kModule));
        const QString reset = "Module " + name(kModule) + " has reset";
        apply(&d);
        QTRY_COMPARE_WITH_TIMEOUT(logged(&d).last(), reset, 30000);
        child<QPlainTextEdit>(&d, "teLog")->clear();
        apply(&d);
        QTRY_COMPARE_WITH_TIMEOUT(logged(&d).last(), reset, 30000);
        QVERIFY(!logged(&d).join('\n').contains(QLatin1String("not known")));
        QCOMPARE(m_bus->framesOf(E::CORESETSOFT), 2);
    }

    // Another sender's restart of the module, byte for byte the dialog's,
    // waits while an earlier frame to the module may still be refused, and
    // the dialog's restart takes its place: the other sender hears its own
    // was not sent, and the dialog's goes and is told done.
    void anotherSendersSameRestartIsNotTheDialogs()
    {
        MyResetModuleForm d(nullptr, f.oif.data(), f.engine.data());
        list(&d)->setCurrentIndex(list(&d)->findData(kModule));
        MyTreatComPc &engine = *f.engine;
        MyFrameDec othersRestart = MyFrameDec::softResetFrame(kModule, false);
        QList<quint32> notSent;
        bool applied = false;
        QObject::connect(&engine, &MyTreatComPc::errorSendFrame, &d,
                         [&](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                             if (error == MyTreatComPc::ErrorTaskNotSent)
                                 notSent << frame.sendNumber();
                             if (error != MyTreatComPc::ErrorTaskNoAnswer || applied)
                                 return;
                             // the other sender's write given up: its restart, then the dialog's
                             applied = true;
                             f.master->switches().dropFrames = false;
                             QCOMPARE(engine.sendFrame(othersRestart, engine.getRetryDefault().expecting(E::CODIDRESET)),
                                      MyTreatComPc::NoError);
                             child<QPlainTextEdit>(&d, "teLog")->clear();
                             apply(&d);
                         });
        f.master->switches().dropFrames = true;
        // addressed as the dialog addresses its restarts
        MyFrameDec write;
        write.buildFrame(1, 4, 0x18, 0x60, E::TXRX_NOADDR_SECURE, E::TXRX_ADDRESSED, 0, kModule, E::COWRITEMEM,
                         QByteArray::fromHex("0001000002AABB"));
        QCOMPARE(engine.sendFrame(write, engine.getRetryDefault()), MyTreatComPc::NoError);
        const QString reset = "Module " + name(kModule) + " has reset";
        QTRY_VERIFY_WITH_TIMEOUT(applied && !logged(&d).isEmpty() && logged(&d).last() == reset, 30000);
        QVERIFY2(!logged(&d).join('\n').contains(QLatin1String("Error")), qPrintable(logged(&d).join('\n')));
        QCOMPARE(notSent, QList<quint32>{othersRestart.sendNumber()});
        QCOMPARE(m_bus->framesOf(E::CORESETSOFT), 1);
    }

    // Acknowledgements count only while a restart is pending: a reset from
    // any module or Clear ends that.
    void pendingRestartEnds()
    {
        f.master->switches().dropFrames = true;
        MyResetModuleForm d(nullptr, f.oif.data(), f.engine.data());
        address(&d)->setText(QStringLiteral("5D00009C"));
        apply(&d);
        QVERIFY(d.hasPendingFrame());
        f.master->sendFrame(frameFrom(0x5D00009C, E::COACKN));
        QTRY_COMPARE_WITH_TIMEOUT(logged(&d).size(), 2, 30000);
        QVERIFY(!d.hasPendingFrame());

        apply(&d);
        f.master->sendFrame(frameFrom(0x07000001, E::CODIDRESET));
        QTRY_VERIFY_WITH_TIMEOUT(!d.hasPendingFrame(), 30000);
        QCOMPARE(logged(&d).last(), "Module " + name(0x07000001) + " has reset");

        apply(&d);
        child<QPushButton>(&d, "pbClear")->click();
        QVERIFY(!d.hasPendingFrame());
        QVERIFY(logged(&d).isEmpty());
        f.master->sendFrame(frameFrom(0x5D00009C, E::COACKN));
        f.master->sendFrame(frameFrom(0x07000001, E::COHELLO));
        QTest::qWait(300);
        QVERIFY(logged(&d).isEmpty());
    }
};

QTEST_MAIN(TestMyResetModuleForm)
#include "tst_myresetmoduleform.moc"
