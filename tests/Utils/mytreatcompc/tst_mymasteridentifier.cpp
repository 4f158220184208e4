#include "ModuleObj/myhuv02module.h"
#include "ModuleObj/myhuv04module.h"
#include "ModuleObj/qdimmodule.h"
#include "badbus.h"
#include "enginetestfixture.h"
#include "logcapture.h"
#include "mymastereraser.h"
#include "mymasteridentifier.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "userprompts.h"

using E = MyFrameDecEnum;

namespace {

class AnsweringPrompts : public UserPrompts {
public:
    explicit AnsweringPrompts(QMessageBox::StandardButton answer) : m_answer(answer) {}
    QMessageBox::StandardButton ask(QWidget *, const QString &title, const QString &,
                                    QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        titles << title;
        return m_answer;
    }
    QStringList titles;

private:
    QMessageBox::StandardButton m_answer;
};

QList<int> commandsSeen(const MasterSimulator &master)
{
    QList<int> out;
    for (const MyFrameDec &f : master.receivedFrames())
        if (f.getCommand() != E::COHELLO || f.getRxType() != E::TXRX_NOADDR_MASTER || !f.getData().isEmpty())
            out << f.getCommand();
    return out;
}

// A module that introduces itself to a read of its absolute address, as
// the updater asks the modules it finds.
class IntroducingModule : public SimModule {
public:
    using SimModule::SimModule;
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override
    {
        if (request.getCommand() == E::COREADABSOLADR)
            answers.append(answerTo(request, E::COHELLO, helloData()));
        else
            SimModule::handleFrame(request, answers);
    }
};

} // namespace

class TestMyMasterIdentifier : public QObject {
    Q_OBJECT

    QStringList m_table; // printed at the end, out of the captured logs

    // Connects to a simulated master whose id is `masterId` and runs the
    // exchange on `oif` until it ends or `waitMs` have passed.
    struct Run {
        EngineFixture f;
        MyOifManager oif;
        QScopedPointer<AnsweringPrompts> prompts;
        QScopedPointer<MyMasterIdentifier> identifier;
        QScopedPointer<QSignalSpy> finished, refused, adopted, failed;
    };

    // An installation of one OHUV02, the engine's.
    static void withMaster(EngineFixture &f, MyOifManager &oif)
    {
        oif.addModule(QBaseModule::make<MyHuv02Module>(0x52000052, QVersionNumber(1, 0, 0)));
        oif.updateModuleHashes();
        f.engine().setOif(&oif);
    }

    // `fault`: the bad bus the exchange runs on, from its first request.
    bool start(Run &r, quint32 masterId, QMessageBox::StandardButton answer = QMessageBox::No,
               BadBusFault fault = BadBusFault::None)
    {
        r.f.master().setMasterSerial(masterId);
        r.f.master().setMasterVersion(QVersionNumber(24, 17, 2));
        if (!r.f.connect())
            return false;
        r.f.master().restartFaultCount();
        applyBadBusFault(r.f.master(), fault, 2); // the master goes at the version request
        r.f.engine().setOif(&r.oif);
        r.prompts.reset(new AnsweringPrompts(answer));
        r.identifier.reset(new MyMasterIdentifier(&r.f.engine(), r.prompts.data()));
        r.finished.reset(new QSignalSpy(r.identifier.data(), &MyMasterIdentifier::finished));
        r.refused.reset(new QSignalSpy(r.identifier.data(), &MyMasterIdentifier::masterRefused));
        r.adopted.reset(new QSignalSpy(r.identifier.data(), &MyMasterIdentifier::serialAdopted));
        r.failed.reset(new QSignalSpy(r.identifier.data(), &MyMasterIdentifier::failed));
        r.identifier->start();
        return true;
    }

private slots:
    void cleanupTestCase()
    {
        for (const QString &line : qAsConst(m_table))
            qInfo().noquote() << "TABLE" << line;
    }

    void knownMasterGoesThroughTheWholeExchange()
    {
        Run r;
        auto *master = QBaseModule::make<MyHuv02Module>(0x52000052, QVersionNumber(1, 0, 0));
        r.oif.addModule(master);
        r.oif.updateModuleHashes();
        QVERIFY(start(r, 0x52000052));
        QVERIFY(r.finished->wait(5000));
        QCOMPARE(r.finished->first().first().toUInt(), 0x52000052u);
        QCOMPARE(commandsSeen(r.f.master()), QList<int>({E::COASKMASTERID, E::COASKVERSION, E::COREADABSOLADR}));
        QCOMPARE(master->getVersion(), QVersionNumber(24, 17, 2));
        QCOMPARE(r.f.engine().getDeviceVersion(), QVersionNumber(24, 17, 2));
        QCOMPARE(r.f.engine().getOhuvPort()->getComDevice().getSerial(), 0x52000052u);
        QVERIFY(!r.identifier->isRunning());
    }

    void connectionMarksOnlyAChangedInstallation_data()
    {
        QTest::addColumn<bool>("ohuv04");
        QTest::addColumn<quint32>("storedSerial");
        QTest::addColumn<QVersionNumber>("storedVersion");
        QTest::addColumn<quint32>("masterId");
        QTest::addColumn<bool>("modified");
        QTest::newRow("older version stored") << false << 0x52000052u << QVersionNumber(1, 0, 0) << 0x52000052u << true;
        QTest::newRow("same version stored") << false << 0x52000052u << QVersionNumber(24, 17, 2) << 0x52000052u << false;
        // an OHUV04 alone is a new installation: nothing of it to save yet
        QTest::newRow("new installation, older version")
            << true << 0x54000200u << QVersionNumber(1, 0, 0) << 0x54000200u << false;
        QTest::newRow("new installation, serial adopted")
            << true << 0x54000000u << QVersionNumber(24, 17, 2) << 0x54000200u << false;
    }
    // What the exchange learns (the master's version, its serial) becomes
    // the installation's: a saved installation it changes asks to be saved
    // again, one it leaves as it was or a new one does not.
    void connectionMarksOnlyAChangedInstallation()
    {
        QFETCH(bool, ohuv04);
        QFETCH(quint32, storedSerial);
        QFETCH(QVersionNumber, storedVersion);
        QFETCH(quint32, masterId);
        QFETCH(bool, modified);
        Run r;
        QBaseModule *master = ohuv04 ? static_cast<QBaseModule *>(QBaseModule::make<MyHuv04Module>(storedSerial, storedVersion))
                                     : QBaseModule::make<MyHuv02Module>(storedSerial, storedVersion);
        r.oif.addModule(master);
        r.oif.updateModuleHashes();
        r.oif.setModified(false);
        QVERIFY(start(r, masterId));
        QVERIFY(r.finished->wait(5000));
        QCOMPARE(master->getSerial(), masterId);
        QCOMPARE(master->getVersion(), QVersionNumber(24, 17, 2));
        QCOMPARE(r.oif.isModified(), modified);
    }

    // Another tool's request sent while the exchange waits on the master's
    // hello (the updater reading a module's address) takes the engine's
    // wait: the module's hello that answers it is not the master's.
    void helloAnsweringAnotherRequestIsNotTheMasters()
    {
        Run r;
        auto *master = QBaseModule::make<MyHuv02Module>(0x52000052, QVersionNumber(24, 17, 2));
        auto *dimmer = QBaseModule::make<QDimModule>(0x09000301, QVersionNumber(40));
        r.oif.addModule(master);
        r.oif.addModule(dimmer);
        r.oif.updateModuleHashes();
        r.f.master().addModule(new IntroducingModule(0x09000301, 0x0301, QVersionNumber(40)));
        int reads = 0;
        QObject::connect(&r.f.master(), &MasterSimulator::frameReceived, &r.f.master(), [&](const MyFrameDec &f) {
            if (f.getCommand() != E::COREADABSOLADR || ++reads != 1)
                return;
            MyFrameDec sent;
            r.f.engine().sendFrameToModule(E::COREADABSOLADR, dimmer, QByteArray(),
                                           r.f.engine().getRetryDefault().expecting(E::COHELLO), sent);
        });
        QVERIFY(start(r, 0x52000052));
        // the exchange listens from its start, so it has heard the dimmer's
        // hello by the time this spy has
        qRegisterMetaType<MyFrameDec>();
        QSignalSpy handedOver(&r.f.engine(), &MyTreatComPc::newFrameReceived);
        QTRY_VERIFY(std::any_of(handedOver.cbegin(), handedOver.cend(), [](const QList<QVariant> &args) {
            const MyFrameDec f = args.first().value<MyFrameDec>();
            return f.getCommand() == E::COHELLO && f.getTxAddress() == 0x09000301u;
        }));
        QCOMPARE(reads, 2);
        QCOMPARE(r.f.engine().getOhuvPort()->getComDevice().getSerial(), 0x52000052u);
        QVERIFY(r.finished->isEmpty());
    }

    void knownMasterUnderABadBus_data() { addBadBusRows(); }
    // The whole exchange under a bad bus ends by its own tries, with the
    // master's serial and version taken from answers read whole, or with a
    // message naming the request left unanswered; the installation keeps
    // its master either way.
    void knownMasterUnderABadBus()
    {
        QFETCH(BadBusFault, fault);
        LogCapture log;
        Run r;
        auto *master = QBaseModule::make<MyHuv02Module>(0x52000052, QVersionNumber(1, 0, 0));
        r.oif.addModule(master);
        r.oif.updateModuleHashes();
        r.oif.setModified(false);
        QVERIFY(start(r, 0x52000052, QMessageBox::No, fault));
        QVERIFY(QTest::qWaitFor([&] { return !r.identifier->isRunning(); }, 25000));
        const bool done = r.finished->size() == 1 && r.failed->isEmpty()
                       && master->getVersion() == QVersionNumber(24, 17, 2)
                       && r.f.engine().getOhuvPort()->getComDevice().getSerial() == 0x52000052u;
        const QString told = r.failed->isEmpty() ? QString() : r.failed->first().first().toString();
        m_table << QStringLiteral("connect: master identity | %1 | %2")
                       .arg(QString::fromLatin1(QTest::currentDataTag()),
                            done ? QStringLiteral("done") : QStringLiteral("failed: ") + told);
        if (endsAsOnASteadyLink(fault))
            QVERIFY(done);
        QCOMPARE(qMax(0, framesWrittenAgainOnACleanLink(r.f.master(), fault)), 0);
        if (!done) {
            QCOMPARE(r.failed->size(), 1);
            QVERIFY2(told.startsWith(QLatin1String("No answer from the master to the request for its ")), qPrintable(told));
            QVERIFY(r.finished->isEmpty());
        }
        // only a version read whole reaches the master
        QVERIFY(master->getVersion() == QVersionNumber(1, 0, 0) || master->getVersion() == QVersionNumber(24, 17, 2));
        QCOMPARE(r.oif.getModuleList(), QList<QBaseModule *>{master});
        QCOMPARE(master->getSerial(), 0x52000052u);
        QVERIFY(r.adopted->isEmpty());
    }

    // A master that never answers: the exchange ends after the request's
    // second try and says so.
    void unansweredIdentityRequestSaysSo()
    {
        LogCapture log;
        Run r;
        r.f.master().switches().dropFrames = true;
        QVERIFY(start(r, 0x52000052));
        QVERIFY(r.failed->wait(15000));
        QCOMPARE(r.failed->first().first().toString(),
                 QStringLiteral("No answer from the master to the request for its identity."));
        QVERIFY(!r.identifier->isRunning());
        QCOMPARE(commandsSeen(r.f.master()), QList<int>({E::COASKMASTERID, E::COASKMASTERID}));
    }

    void refusedMasters_data()
    {
        QTest::addColumn<quint32>("masterId");
        QTest::addColumn<bool>("refused");
        QTest::newRow("OHUV02 81") << 0x52000051u << true;
        QTest::newRow("OHUV02 82") << 0x52000052u << false;
    }
    void refusedMasters()
    {
        QFETCH(quint32, masterId);
        QFETCH(bool, refused);
        Run r;
        QVERIFY(start(r, masterId));
        if (refused) {
            QVERIFY(r.refused->wait(5000));
            QCOMPARE(r.refused->first().first().toUInt(), masterId);
            QTest::qWait(200);
            QCOMPARE(commandsSeen(r.f.master()), QList<int>({E::COASKMASTERID}));
        } else {
            // No master of that type in the installation: the version is asked.
            QTRY_VERIFY(commandsSeen(r.f.master()).contains(E::COASKVERSION));
            QVERIFY(r.refused->isEmpty());
        }
    }

    void serialMismatchAnsweredNoChangesNothing()
    {
        Run r;
        auto *master = QBaseModule::make<MyHuv02Module>(0x52000099, QVersionNumber(1, 0, 0));
        r.oif.addModule(master);
        r.oif.updateModuleHashes();
        r.oif.setModified(false);
        QVERIFY(start(r, 0x52000052, QMessageBox::No));
        QTRY_COMPARE(r.prompts->titles, QStringList({"Serial number mismatches"}));
        QTest::qWait(200);
        QCOMPARE(master->getSerial(), 0x52000099u);
        QVERIFY(!r.oif.isModified());
        QCOMPARE(commandsSeen(r.f.master()), QList<int>({E::COASKMASTERID}));
    }

    void masterWithoutNumberTakesTheSerialSilently()
    {
        Run r;
        auto *master = QBaseModule::make<MyHuv02Module>(0x52000000, QVersionNumber(1, 0, 0));
        r.oif.addModule(master);
        r.oif.updateModuleHashes();
        r.oif.setModified(false);
        MyOifChanges::Witness witness;
        QVERIFY(start(r, 0x52000052, QMessageBox::No));
        QVERIFY(r.finished->wait(5000));
        QVERIFY(r.prompts->titles.isEmpty());
        // taken through the installation's changes, as any module's number
        QCOMPARE(witness.done(QStringLiteral("renumber")), QList<quint32>{0x52000000u});
        QCOMPARE(master->getSerial(), 0x52000052u);
        QCOMPARE(r.oif.getModuleBySerial(0x52000052), master);
        QVERIFY(r.oif.isModified());
        QCOMPARE(r.adopted->size(), 1);
    }

    void incompleteMasterId()
    {
        EngineFixture f;
        QVERIFY(f.connect());
        AnsweringPrompts prompts(QMessageBox::No);
        MyMasterIdentifier identifier(&f.engine(), &prompts);
        identifier.start();
        LogCapture log;
        MyFrameDec three;
        three.buildFrame(1, 0, 0, 0x40, E::TXRX_NOADDR_MASTER, E::TXRX_NOADDR_SECURE, 0, 0, E::COANSMASTERID,
                         QByteArray::fromHex("520000"));
        identifier.cb_com_TreatFrame(three);
        QVERIFY(log.containsPart("Incomplete MasterID"));
        QCOMPARE(identifier.getMasterId(), 0u);
    }

    void prepareInstallation()
    {
        AnsweringPrompts no(QMessageBox::No);
        MyOvComDevice device;
        device.setModType(MyOvComDevice::MODOHUV02);
        device.setSerial(0x52000052);

        // An empty installation takes the device's master.
        MyOifManager empty;
        QCOMPARE(MyMasterIdentifier::prepareInstallation(empty, device, &no, nullptr, nullptr),
                 MyMasterIdentifier::PrepareOk);
        QCOMPARE(empty.getModuleList().size(), 1);
        QCOMPARE(empty.getModuleList().first()->getSerial(), 0x52000052u);

        // A custom port never replaces the installation's master.
        MyOifManager one;
        auto *master = QBaseModule::make<MyHuv02Module>(0x52000099, QVersionNumber(1, 0, 0));
        one.addModule(master);
        one.updateModuleHashes();
        MyOvComDevice custom;
        QCOMPARE(MyMasterIdentifier::prepareInstallation(one, custom, &no, nullptr, nullptr),
                 MyMasterIdentifier::PrepareOk);
        QCOMPARE(one.getModuleList(), QList<QBaseModule *>({master}));

        // A used master of another model refuses the connection.
        MyOifManager used;
        used.addModule(QBaseModule::make<MyHuv02Module>(0x52000099, QVersionNumber(1, 0, 0)));
        used.addModule(QBaseModule::make<QDimModule>(0x10000001, QVersionNumber(40)));
        used.updateModuleHashes();
        MyOvComDevice other;
        other.setModType(MyOvComDevice::MODOHUV04);
        other.setSerial(0x54000070);
        QString error;
        QCOMPARE(MyMasterIdentifier::prepareInstallation(used, other, &no, nullptr, &error),
                 MyMasterIdentifier::PrepareMismatch);
        QVERIFY2(error.startsWith("Unable to connect to "), qPrintable(error));
        QCOMPARE(used.getModuleList().size(), 2);

        // Replacing an unused master of another model is asked first.
        QCOMPARE(MyMasterIdentifier::prepareInstallation(one, other, &no, nullptr, nullptr),
                 MyMasterIdentifier::PrepareCancelled);
        QCOMPARE(no.titles.size(), 1);
        QCOMPARE(one.getModuleList(), QList<QBaseModule *>({master}));

        // Agreed, the unused master leaves through the installation's
        // changes; the master the installation was made with is no change
        // of the installer's.
        AnsweringPrompts yes(QMessageBox::Yes);
        one.setModified(false);
        MyOifChanges::Witness witness;
        QCOMPARE(MyMasterIdentifier::prepareInstallation(one, other, &yes, nullptr, nullptr),
                 MyMasterIdentifier::PrepareOk);
        QCOMPARE(one.getModuleList().size(), 1);
        QCOMPARE(one.getModuleList().first()->getSerial(), 0x54000070u);
        QCOMPARE(witness.done(QStringLiteral("delete")), QList<quint32>{0x52000099u});
        QVERIFY(!one.isModified());
    }

    void eraseIsAcknowledgedOnce()
    {
        EngineFixture f;
        QVERIFY(f.connect());
        MyOifManager oif;
        withMaster(f, oif);
        MyMasterEraser eraser(&f.engine());
        QSignalSpy erased(&eraser, &MyMasterEraser::erased);
        QVERIFY(eraser.start(oif));
        QVERIFY(erased.wait(5000));
        QCOMPARE(erased.size(), 1);
        QVERIFY(!eraser.isPending());
        const MyFrameDec sent = f.master().receivedFrames().last();
        QCOMPARE(sent.getCommand(), int(E::COSETDATA));
        QCOMPARE(sent.getData(), QByteArray("\x52\x03OVSAF", 7));
    }

    void eraseUnderABadBus_data() { addBadBusRows(); }
    // Under a bad bus the erase is reported only once the master
    // acknowledged it; a master that does not ends it by its tries, the
    // window then saying nothing, as for any unanswered erase.
    void eraseUnderABadBus()
    {
        QFETCH(BadBusFault, fault);
        LogCapture log;
        EngineFixture f;
        QVERIFY(f.connect());
        MyOifManager oif;
        withMaster(f, oif);
        f.master().restartFaultCount();
        applyBadBusFault(f.master(), fault, 1); // the master goes at the erase
        MyMasterEraser eraser(&f.engine());
        QSignalSpy erased(&eraser, &MyMasterEraser::erased);
        QVERIFY(eraser.start(oif));
        QVERIFY(QTest::qWaitFor([&] { return !eraser.isPending(); }, 10000));
        int taken = 0; // erase frames the master took and answered
        for (const MyFrameDec &frame : f.master().receivedFrames())
            taken += frame.getCommand() == E::COSETDATA ? 1 : 0;
        m_table << QStringLiteral("erase the master's application | %1 | %2")
                       .arg(QString::fromLatin1(QTest::currentDataTag()),
                            erased.isEmpty() ? QStringLiteral("not reported erased (nothing told)")
                                             : QStringLiteral("\"Application erased\""));
        QVERIFY(erased.size() <= 1);
        if (endsAsOnASteadyLink(fault) || fault == BadBusFault::Twice || fault == BadBusFault::Short)
            QCOMPARE(erased.size(), 1);
        QCOMPARE(qMax(0, framesWrittenAgainOnACleanLink(f.master(), fault)), 0);
        if (fault == BadBusFault::MasterGone)
            QVERIFY(erased.isEmpty()); // the master went before it took the frame
        QVERIFY(taken >= 1);
    }

    // An acknowledgement the engine matched to another command is no erase.
    void unrelatedAcknowledgementIsNotAnErase()
    {
        EngineFixture f;
        QVERIFY(f.connect());
        f.master().switches().dropFrames = true;
        MyOifManager oif;
        oif.addModule(QBaseModule::make<MyHuv02Module>(0x52000052, QVersionNumber(1, 0, 0)));
        oif.updateModuleHashes();
        MyMasterEraser eraser(&f.engine());
        QSignalSpy erased(&eraser, &MyMasterEraser::erased);
        QVERIFY(eraser.start(oif));
        // Another command goes out and is acknowledged.
        f.master().switches().dropFrames = false;
        QSignalSpy answers(&f.engine(), &MyTreatComPc::newFrameReceived);
        MyFrameDec other;
        QCOMPARE(f.engine().sendFrameToMaster(E::COREADSTATE, {}, f.engine().getRetryDefault().expecting(E::COACKN),
                                              other),
                 MyTreatComPc::NoError);
        QVERIFY(answers.wait(5000));
        QCOMPARE(answers.first().first().value<MyFrameDec>().getCommand(), int(E::COACKN));
        QVERIFY(erased.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMyMasterIdentifier)
#include "tst_mymasteridentifier.moc"
