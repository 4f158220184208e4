// Serial assignment against the simulated master and a bus module without a
// number, which takes the number it is given and answers under it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ModuleObj/qmodbusdevicemodule.h"
#include "badbus.h"
#include "filereader/myoifbindings.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "enginehold.h"
#include "mastertoolfixture.h"
#include "myassignserialform.h"
#include "myframeconstants.h"
#include "simbusmodule.h"
#include "myoifchanges.h"
#include "doorwatch.h"
#include "referencesite.h"

using E = MyFrameDecEnum;

class TestMyAssignSerialForm : public QObject {
    Q_OBJECT

    static constexpr quint32 kUnset = 0x2AFFFFFF;
    static constexpr quint32 kGiven = 0x2A00007B;
    MasterToolFixture f;
    QBaseModule *m_module = nullptr;
    SimBusModule *m_bus = nullptr;

    template<typename T>
    static T *child(QWidget *d, const char *name)
    {
        return d->findChild<T *>(QLatin1String(name));
    }
    static QString status(QWidget *d) { return child<QLabel>(d, "lbStatus")->text(); }
    static void set(QWidget *d, const QString &number)
    {
        child<QLineEdit>(d, "leSerial")->setText(number);
        child<QPushButton>(d, "pbSet")->click();
    }
    static MyFrameDec ackFrom(quint32 serial)
    {
        MyFrameDec ack;
        ack.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_SECURE, serial, 0, E::COACKN, QByteArray());
        return ack;
    }
    void verifyRenumbered(QWidget *d)
    {
        QCOMPARE(m_module->getSerial(), kGiven);
        QCOMPARE(f.oif->getModuleBySerial(kGiven), m_module);
        QVERIFY(!f.oif->getModuleBySerial(kUnset));
        QVERIFY(f.oif->isModified());
        QCOMPARE(child<QComboBox>(d, "cbModList")->currentData().toUInt(), kGiven);
    }

private slots:
    void initTestCase() { QVERIFY2(f.initCase(), qPrintable(f.certs.errorString())); }
    void init()
    {
        QVERIFY(f.setUp());
        m_module = f.addModule(QBaseModuleDefs::TypeOzev02, 0xFFFFFF, QVersionNumber(3));
        QVERIFY(m_module);
        QVERIFY(f.addModule(QBaseModuleDefs::TypeOzev02, 5, QVersionNumber(3)));
        m_bus = new SimBusModule(kUnset, 3);
        f.master->addModule(m_bus);
    }
    void cleanup() { f.tearDown(); }

    // Only the modules without a number are offered; Hello reaches the
    // chosen one as the bus expects it and shows its answer.
    void helloProbesTheUnsetModule()
    {
        MyAssignSerialForm d(nullptr, f.oif.data(), f.engine.data());
        auto *list = child<QComboBox>(&d, "cbModList");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->currentData().toUInt(), kUnset);
        child<QPushButton>(&d, "pbHello")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!f.framesOf(E::COREADLOCALADR).isEmpty(), 30000);
        QCOMPARE(f.framesOf(E::COREADLOCALADR).first().getFrame(E::FORMAT_RAW), QByteArray::fromHex("DD0E2AFFFFFF3446"));
        QTRY_VERIFY_WITH_TIMEOUT(status(&d).endsWith(QLatin1String(" : version 3")), 30000);
        // the answer ends the wait: the probe goes out once
        QVERIFY(!f.engine->isWaiting());
        QCOMPARE(f.framesOf(E::COREADLOCALADR).size(), 1);
        child<QPushButton>(&d, "pbLoader")->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_bus->inLoader(), 30000);
        child<QPushButton>(&d, "pbHello")->click();
        QTRY_VERIFY_WITH_TIMEOUT(status(&d).endsWith(QLatin1String(" : version 3 [LDR]")), 30000);
    }

    void setGivesTheNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("decimal") << "123";
        QTest::newRow("hexadecimal") << "0x7b";
        QTest::newRow("octal") << "0173";
    }
    // The module answers under its new number; the installation follows,
    // index included.
    void setGivesTheNumber()
    {
        QFETCH(QString, typed);
        MyOifChanges::Witness witness;
        MyAssignSerialForm d(nullptr, f.oif.data(), f.engine.data());
        set(&d, typed);
        QTRY_VERIFY_WITH_TIMEOUT(!f.framesOf(E::COGIVEABSOLADR).isEmpty(), 30000);
        const QByteArray data = f.framesOf(E::COGIVEABSOLADR).first().getData();
        QCOMPARE(data, MyFrameConstants::guardWord() + QByteArray::fromHex("2A00007B"));
        QTRY_COMPARE_WITH_TIMEOUT(m_module->getSerial(), kGiven, 30000);
        QCOMPARE(m_bus->serial(), kGiven);
        // the acknowledgement under the new number ends the wait
        QVERIFY(!f.engine->isWaiting());
        QCOMPARE(f.framesOf(E::COGIVEABSOLADR).size(), 1);
        verifyRenumbered(&d);
        // the installation's module took the number through its changes
        QCOMPARE(witness.done(QStringLiteral("renumber")), QList<quint32>{kUnset});
    }

    // What names the module without a number, each user of the reference
    // site in place, names it under the number it is given: the change is
    // the installation's, nothing leaves, and a save and reopen finds every
    // user on the renumbered module.
    void setKeepsWhatNamesTheModule()
    {
        ReferenceSite site(f.oif.data());
        QVERIFY(site.complete());
        QBaseIo *io = m_module->getIo(0);
        QVERIFY(io);
        QVERIFY(site.memo->addIo(io));
        site.group->addIo(io);
        site.pushLink->addCondition(MyCondition(io));
        QVERIFY(site.screen->getHouseLayout()->addObject(io, 0));
        const auto usersOf = [](MyOifManager &oif, quint32 serial) {
            QStringList users;
            for (const MyReferenceCheck::Finding &use : MyReferenceCheck(oif).references()) {
                QBaseModule *module = oif.getModuleBySerial(serial);
                if (module && use.target == MyReferenceCheck::TargetIo && use.address == quintptr(module->getIo(0)))
                    users << use.kind + QStringLiteral(" | ") + use.holder;
            }
            users.sort();
            return users;
        };
        const QStringList before = usersOf(*f.oif, kUnset);
        QVERIFY(before.size() >= 4);
        DoorWatch watch(*f.oif);
        MyAssignSerialForm d(nullptr, f.oif.data(), f.engine.data());
        set(&d, QStringLiteral("123"));
        QTRY_COMPARE_WITH_TIMEOUT(m_module->getSerial(), kGiven, 30000);
        verifyRenumbered(&d);
        QCOMPARE(watch.witness.done(QStringLiteral("renumber")), QList<quint32>{kUnset});
        QVERIFY2(watch.gone().isEmpty(), qPrintable(watch.gone().join(", ")));
        QCOMPARE(usersOf(*f.oif, kGiven), before);
        VERIFY_NO_DANGLING_REFERENCES(*f.oif);
        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(*f.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        VERIFY_NO_DANGLING_REFERENCES(back);
        const QStringList reopened = usersOf(back, kGiven);
        for (const QString &user : before)
            if (!user.contains(QLatin1String(" layout")))   // the default layouts are made again
                QVERIFY2(reopened.contains(user), qPrintable(user + QStringLiteral(" lost at reopen")));
    }

    // A Modbus interface without a number takes one: its devices carry the
    // interface's number in theirs and take the new one with it, so that
    // after save and reopen they still find their interface.
    void aModbusInterfaceTakesItsDevicesAlong()
    {
        const quint32 unset = (quint32(QBaseModuleDefs::TypeOvoxal01) << 24) | 0xFFFFFF;
        const quint32 device = quint32(QBaseModuleDefs::TypeModbusDevice) << 24;
        QBaseModule *interface = f.addModule(QBaseModuleDefs::TypeOvoxal01, 0xFFFFFF, QVersionNumber(3));
        QVERIFY(interface);
        QVERIFY(f.addModule(QBaseModuleDefs::TypeModbusDevice, 0xFFFF01, QVersionNumber(3)));
        QVERIFY(f.addModule(QBaseModuleDefs::TypeModbusDevice, 0x000502, QVersionNumber(3)));   // of another
        MyOifBindings::bindModbusDeviceModules(*f.oif);
        f.master->addModule(new SimBusModule(unset, 3));
        MyAssignSerialForm d(nullptr, f.oif.data(), f.engine.data());
        auto *list = child<QComboBox>(&d, "cbModList");
        list->setCurrentIndex(list->findData(unset));
        QVERIFY(list->currentIndex() >= 0);
        set(&d, QStringLiteral("0x1234"));
        QTRY_COMPARE_WITH_TIMEOUT(interface->getSerial(), unset & 0xFF001234, 30000);
        QVERIFY(f.oif->getModuleBySerial(device | 0x123401));
        QVERIFY(f.oif->getModuleBySerial(device | 0x000502));

        QStringList problems;
        MyOifManager back;
        QVERIFY2(reopenOif(*f.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
        auto *reopened = dynamic_cast<QModBusDeviceModule *>(back.getModuleBySerial(device | 0x123401));
        QVERIFY(reopened);
        QVERIFY(reopened->getInterfaceModule());
        QCOMPARE(reopened->getInterfaceModule(), back.getModuleBySerial(unset & 0xFF001234));
    }

    // An acknowledgement under the old serial counts too; one from any other
    // module does not.
    void acknowledgementFromTheOldSerial()
    {
        f.master->switches().dropFrames = true;
        MyAssignSerialForm d(nullptr, f.oif.data(), f.engine.data());
        set(&d, QStringLiteral("123"));
        QTRY_VERIFY_WITH_TIMEOUT(!f.framesOf(E::COGIVEABSOLADR).isEmpty(), 30000);
        f.master->sendFrame(ackFrom(0x2A000005));
        QTest::qWait(300);
        QCOMPARE(m_module->getSerial(), kUnset);
        f.master->sendFrame(ackFrom(kUnset));
        QTRY_COMPARE_WITH_TIMEOUT(m_module->getSerial(), kGiven, 30000);
        verifyRenumbered(&d);
    }

    // A Set that never reaches the module: the acknowledgement the bus
    // repeats for the module's hello, whose first try was lost and its retry
    // acknowledged, is no answer to it. The module is named as silent and
    // keeps its number in the installation.
    void repeatedAcknowledgementIsNoSet()
    {
        int hellos = 0;
        int sets = 0;
        QObject::connect(f.master.data(), &MasterSimulator::frameReceived, this, [&](const MyFrameDec &frame) {
            const bool hello = frame.getCommand() == E::COREADLOCALADR;
            const bool setFrame = frame.getCommand() == E::COGIVEABSOLADR;
            hellos += hello;
            sets += setFrame;
            f.master->switches().dropFrames = (hello && hellos == 1) || setFrame;
            // the module acknowledges the hello's retry before it answers it
            if (hello && hellos == 2)
                f.master->sendFrame(ackFrom(kUnset));
            if (setFrame && sets == 1)
                f.master->sendFrame(ackFrom(kUnset));
        });
        MyAssignSerialForm d(nullptr, f.oif.data(), f.engine.data());
        child<QPushButton>(&d, "pbHello")->click();
        QTRY_VERIFY_WITH_TIMEOUT(status(&d).endsWith(QLatin1String(" : version 3")), 30000);
        QCOMPARE(hellos, 2);
        set(&d, QStringLiteral("123"));
        const QString module = QBaseModuleDefs::getModuleNameWithSerial(kUnset, QVersionNumber());
        QTRY_VERIFY_WITH_TIMEOUT(status(&d).contains(QStringLiteral("No answer from ") + module + QStringLiteral(" to Set: it may have carried it out.")),
                                 30000);
        QVERIFY(sets > 1);
        QCOMPARE(m_bus->serial(), kUnset);
        QCOMPARE(m_module->getSerial(), kUnset);
        QCOMPARE(child<QComboBox>(&d, "cbModList")->currentData().toUInt(), kUnset);
        QVERIFY(!f.oif->isModified());
    }

    void setUnderABadBus_data() { addBadBusRows(true); }
    // Whatever the bus does, Set ends within the engine's retries with the
    // number given, or says that the module did not answer or that the
    // master went away; the installation keeps the old number then.
    void setUnderABadBus()
    {
        QFETCH(BadBusFault, fault);
        applyBadBusFault(*f.master, fault, 1); // one frame: the Set
        EngineHold hold(f.engine.data());
        hold.keepsForItsLife("transfertFrame(MyFrameDec)"); // any module's hello is shown
        MyAssignSerialForm d(nullptr, f.oif.data(), f.engine.data());
        set(&d, QStringLiteral("123"));
        QCOMPARE(status(&d), QStringLiteral("Frame sent"));
        const bool ended = QTest::qWaitFor(
            [&] { return m_module->getSerial() == kGiven || status(&d) != QLatin1String("Frame sent"); }, 30000);
        QVERIFY2(ended, "the Set still waits");
        QTRY_VERIFY_WITH_TIMEOUT(!f.engine->isWaiting(), 15000);
        QVERIFY_LET_GO(hold, *f.master);
        QCOMPARE(f.framesOf(E::COGIVEABSOLADR).first().getData(),
                 MyFrameConstants::guardWord() + QByteArray::fromHex("2A00007B"));
        if (m_module->getSerial() == kGiven) {
            QVERIFY2(fault != BadBusFault::MasterGone, qPrintable(status(&d)));
            QCOMPARE(m_bus->serial(), kGiven);
            verifyRenumbered(&d);
            return;
        }
        const QString said = status(&d);
        const QString module = QBaseModuleDefs::getModuleNameWithSerial(kUnset, QVersionNumber());
        if (fault == BadBusFault::MasterGone)
            QVERIFY2(said.contains(QStringLiteral("The connection to the master was lost while waiting for the answer of ")
                                   + module + QStringLiteral(" to Set.")),
                     qPrintable(said));
        else
            QVERIFY2(said.contains(QStringLiteral("No answer from ") + module + QStringLiteral(" to Set: it may have carried it out.")),
                     qPrintable(said));
        QCOMPARE(f.oif->getModuleBySerial(kUnset), m_module);
        QVERIFY(!f.oif->isModified());
    }

    // A module that never answers is named once the engine gives up on it,
    // and keeps its number in the installation.
    void silentModuleIsNamed()
    {
        f.master->switches().dropFrames = true;
        MyAssignSerialForm d(nullptr, f.oif.data(), f.engine.data());
        child<QPushButton>(&d, "pbHello")->click();
        const QString module = QBaseModuleDefs::getModuleNameWithSerial(kUnset, QVersionNumber());
        QTRY_VERIFY_WITH_TIMEOUT(status(&d).contains(QStringLiteral("No answer from ") + module + QStringLiteral(" to Hello.")),
                                 30000);
        set(&d, QStringLiteral("123"));
        QTRY_VERIFY_WITH_TIMEOUT(status(&d).contains(QStringLiteral("No answer from ") + module + QStringLiteral(" to Set: it may have carried it out.")),
                                 30000);
        QCOMPARE(m_module->getSerial(), kUnset);
        QVERIFY(!f.oif->isModified());
    }

    void refusedNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        const QString range = QStringLiteral("Give a number from 1 to 8388607");
        QTest::newRow("not a number") << "abc" << range;
        QTest::newRow("empty") << "" << range;
        QTest::newRow("zero") << "0" << range;
        QTest::newRow("above the range") << "8388608" << range;
        QTest::newRow("above 24 bits") << "0x100007b" << range;
        QTest::newRow("held by the installation") << "5"
                                                  << "The installation already has a module "
                                                         + QBaseModuleDefs::getModuleNameWithSerial(0x2A000005,
                                                                                                    QVersionNumber());
    }
    void refusedNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        MyAssignSerialForm d(nullptr, f.oif.data(), f.engine.data());
        set(&d, typed);
        QCOMPARE(status(&d), said);
        QTest::qWait(200);
        QVERIFY(f.framesOf(E::COGIVEABSOLADR).isEmpty());
        QCOMPARE(m_module->getSerial(), kUnset);
        QVERIFY(!f.oif->isModified());
    }
};

QTEST_MAIN(TestMyAssignSerialForm)
#include "tst_myassignserialform.moc"
