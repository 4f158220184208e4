#include <QtTest>

#include "IoObj/qbaseio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/myparamojyw.h"
#include "filereader/myoiffilemigration.h"
#include "myoifmanager.h"
#include "ovclock.h"
#include "IoObj/mybasemodbusio.h"
#include "thirdpartydevice/myluamodbusitem.h"
#include "../tst_myoifmanager_fixture.h"

namespace {
QBaseIo *firstIoOfType(MyOifManager &oif, int type)
{
    for (QBaseModule *module : oif.getModuleList())
        for (int k = 0; k < module->getIoCount(); ++k)
            if (QBaseIo *io = module->getIo(k); io && int(io->getTypeIo()) == type)
                return io;
    return nullptr;
}

// Adds a module of the first type whose modules have at least `count` IOs
// of the given kind.
bool addModuleWithIos(MyOifManager &oif, int ioType, int count = 1)
{
    static QHash<QPair<int, int>, int> known;
    const QPair<int, int> key(ioType, count);
    if (!known.contains(key)) {
        for (int code = 0; code < 240 && !known.contains(key); ++code) {
            MyOifManager scratch;
            if (!scratch.CreateModuleItem(QBaseModuleDefs::ModuleType(code), 1, QVersionNumber(40)))
                continue;
            QBaseModule *m = scratch.getModuleList().last();
            int found = 0;
            for (int k = 0; k < m->getIoCount(); ++k)
                if (m->getIo(k) && int(m->getIo(k)->getTypeIo()) == ioType)
                    ++found;
            if (found >= count)
                known.insert(key, code);
        }
    }
    return known.contains(key) &&
           oif.CreateModuleItem(QBaseModuleDefs::ModuleType(known.value(key)), 1, QVersionNumber(40));
}

// A 0-10 V input with a 'value between' link to an output.
QBaseLink *valueBetweenLink(MyOifManager &oif, int low, int high)
{
    if (!oif.CreateModuleItem(QBaseModuleDefs::ModuleType(31), 1, QVersionNumber(3)) ||
        !addModuleWithIos(oif, QBaseIoDefs::TypeTorIo))
        return nullptr;
    QBaseIo *input = firstIoOfType(oif, 21);
    QBaseIo *output = firstIoOfType(oif, QBaseIoDefs::TypeTorIo);
    if (!input || !output)
        return nullptr;
    QBaseLink *link = oif.CreateNewLinkItem(input, output);
    if (!link)
        return nullptr;
    link->setInputEvent(24);
    link->setInputData1(quint8(qint8(low)));
    link->setInputData2(quint8(qint8(high)));
    input->addLink(link, false);
    return link;
}

MyBaseHuvNgModule *master(MyOifManager &oif, int type, quint32 number)
{
    oif.CreateModuleItem(QBaseModuleDefs::ModuleType(type), number, QVersionNumber(60));
    return dynamic_cast<MyBaseHuvNgModule *>(oif.getModuleBySerial((quint32(type) << 24) | number));
}
} // namespace

class TestMyOifFileMigration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MyOifManager::registerMetaTypes();
        OvClock::setFixed(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    }
    void cleanupTestCase() { OvClock::reset(); }

    // The bounds of a 'value between' link of a 0-10 V input: narrowed by
    // one on each side, or kept with a warning when they were too close to
    // ever fire; only files before table-set version 42.
    void valueBetweenBounds_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("newLow");
        QTest::addColumn<int>("newHigh");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("changed");
        QTest::newRow("40..41 never fired") << 41 << 40 << 41 << 40 << 41 << true << true;
        QTest::newRow("41..40") << 41 << 41 << 40 << 41 << 40 << true << true;
        QTest::newRow("5..5") << 41 << 5 << 5 << 5 << 5 << true << true;
        QTest::newRow("40..60 narrowed") << 41 << 40 << 60 << 41 << 59 << false << true;
        QTest::newRow("100..0 stays") << 41 << 100 << 0 << 100 << 0 << false << false;
        QTest::newRow("0..2") << 41 << 0 << 2 << 1 << 1 << false << true;
        QTest::newRow("newer file") << 42 << 40 << 60 << 40 << 60 << false << false;
    }
    void valueBetweenBounds()
    {
        QFETCH(int, version);
        QFETCH(int, low);
        QFETCH(int, high);
        MyOifManager oif;
        QBaseLink *link = valueBetweenLink(oif, low, high);
        QVERIFY(link);
        oif.setModified(false);
        if (version < 42)
            QTEST(MyOifFileMigration::migrateIn10VBetweenLinks(&oif), "changed");
        else
            MyOifFileMigration::migrate(&oif, quint32(version));
        QTEST(int(qint8(link->getInputData1())), "newLow");
        QTEST(int(qint8(link->getInputData2())), "newHigh");
        QTEST(oif.getMigrationWarningList().contains(1), "warned");
        QTEST(oif.isModified(), "changed");
    }

    // Steps of old files only: an input not yet hidden in the default house
    // layout is hidden with warning 8 for files before 48; from 48 on the
    // installation is left alone.
    void inputsHiddenForOldFiles_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("54") << 54 << false;
        QTest::newRow("48") << 48 << false;
        QTest::newRow("47") << 47 << true;
        QTest::newRow("41") << 41 << true;
    }
    void inputsHiddenForOldFiles()
    {
        QFETCH(int, version);
        MyOifManager oif;
        QVERIFY(addModuleWithIos(oif, QBaseIoDefs::TypeInputIo, 2));
        QBaseIo *input = firstIoOfType(oif, QBaseIoDefs::TypeInputIo);
        QVERIFY(input);
        QBaseIo *already = nullptr;
        for (int k = 0; k < input->getParentModule()->getIoCount(); ++k) {
            QBaseIo *io = input->getParentModule()->getIo(k);
            if (io && io != input && io->getTypeIo() == QBaseIoDefs::TypeInputIo) {
                already = io;
                break;
            }
        }
        QVERIFY(already);
        already->setHiddenInHouseLayout(true);
        input->setHiddenInHouseLayout(false);
        const int inputs = [&] {
            int n = 0;
            for (int k = 0; k < input->getParentModule()->getIoCount(); ++k)
                if (QBaseIo *io = input->getParentModule()->getIo(k);
                    io && io->getTypeIo() == QBaseIoDefs::TypeInputIo && !io->isHiddenInHouseLayout())
                    ++n;
            return n;
        }();
        const bool changed = MyOifFileMigration::migrate(&oif, quint32(version));
        QTEST(input->isHiddenInHouseLayout(), "hidden");
        QVERIFY(already->isHiddenInHouseLayout());
        QFETCH(bool, hidden);
        QCOMPARE(changed, hidden);
        // one warning 8 per input that was not hidden yet
        int eights = 0;
        for (int i = 0; i < oif.getMigrationWarningList().count(); ++i)
            if (oif.getMigrationWarningList().textAt(i).contains(QLatin1String("hidden by default")))
                ++eights;
        QCOMPARE(eights, hidden ? inputs : 0);
    }

    void dmxFirmware_data()
    {
        QTest::addColumn<QVersionNumber>("version");
        QTest::addColumn<bool>("warned");
        QTest::newRow("empty") << QVersionNumber() << true;
        QTest::newRow("13.9") << QVersionNumber(13, 9) << true;
        QTest::newRow("14.0") << QVersionNumber(14, 0) << false;
    }
    void dmxFirmware()
    {
        QFETCH(QVersionNumber, version);
        MyOifManager oif;
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::ModuleType(74), 1, version));
        QTEST(MyOifFileMigration::checkKyb02Versions(&oif), "warned");
        QTEST(oif.getMigrationWarningList().contains(2), "warned");
    }

    // The BeamTalk service is cleared on every master when a network module
    // is present, masters in module-list order; without one the bit stays.
    void beamTalkService()
    {
        for (bool network : {false, true}) {
            MyOifManager oif;
            MyBaseHuvNgModule *first = master(oif, 82, 9);
            MyBaseHuvNgModule *second = master(oif, 82, 2);
            QVERIFY(first && second);
            if (network)
                QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::ModuleType(93), 1, QVersionNumber(2)));
            // the bits as a file of another program may hold them (the
            // factory clears BeamTalk beside a network module itself)
            for (MyBaseHuvNgModule *m : {first, second}) {
                MyParamOjyw p = m->getParam();
                p.setServiceOptions(p.getServiceOptions() | 0x04 | 0x01);
                m->setParam(p);
            }
            QCOMPARE(MyOifFileMigration::disableBeamTalkService(&oif), network);
            for (MyBaseHuvNgModule *m : {first, second}) {
                QCOMPARE(bool(m->getServiceOptions() & 0x04), !network);
                QVERIFY(m->getServiceOptions() & 0x01);
            }
            QCOMPARE(oif.getMigrationWarningList().count(), network ? 2 : 0);
            if (network) {
                QVERIFY(oif.getMigrationWarningList().textAt(0).contains(first->getModuleDescription(false, false)));
                QVERIFY(oif.getMigrationWarningList().textAt(1).contains(second->getModuleDescription(false, false)));
            }
        }
    }

    // A module without a parent goes to the first master of the module
    // list, whatever order the master hash has; a door station to the
    // network module that lists it, or nowhere with warning 2 when there is
    // no network module; without masters nothing happens.
    void parentModules()
    {
        for (bool reversed : {false, true}) {
            MyOifManager oif;
            const QList<quint32> numbers = reversed ? QList<quint32>{200, 3, 77, 41} : QList<quint32>{3, 200, 41, 77};
            QList<MyBaseHuvNgModule *> masters;
            for (quint32 n : numbers)
                masters << master(oif, 82, n);
            QVERIFY(addModuleWithIos(oif, QBaseIoDefs::TypeInputIo));
            QBaseModule *output = oif.getModuleList().last();
            // the factory joins it to the first master; a file of an older release holds it without
            output->setParentModule(nullptr);
            auto *station = QBaseModule::make<FakeModule>((245u << 24) | 1);
            oif.addModule(station);
            bool changed = false;
            MyOifFileMigration::assignParentModules(&oif, &changed);
            QVERIFY(changed);
            QCOMPARE(output->getParent().second, static_cast<QBaseModule *>(masters.first()));
            QVERIFY(masters.first()->getChildList().contains(output->getSerial()));
            QCOMPARE(station->getParent().first, quint32(0));
            QVERIFY(oif.getMigrationWarningList().contains(2));
            for (MyBaseHuvNgModule *m : masters)
                QCOMPARE(m->getParent().first, quint32(0));
        }
        {
            MyOifManager oif;
            master(oif, 82, 1);
            QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::ModuleType(93), 1, QVersionNumber(2)));
            QBaseModule *network = oif.getModuleList().last();
            auto *station = QBaseModule::make<FakeModule>((245u << 24) | 1);
            oif.addModule(station);
            network->addChild(station);
            station->setParent(nullptr);
            bool changed = false;
            MyOifFileMigration::assignParentModules(&oif, &changed);
            QCOMPARE(station->getParent().second, network);
            QVERIFY(!oif.getMigrationWarningList().contains(2));
        }
        {
            MyOifManager oif;
            QVERIFY(addModuleWithIos(oif, QBaseIoDefs::TypeInputIo));
            oif.addModule(QBaseModule::make<FakeModule>((245u << 24) | 1));
            bool changed = false;
            MyOifFileMigration::assignParentModules(&oif, &changed);
            QVERIFY(!changed);
            QVERIFY(!oif.getMigrationWarningList().hasWarnings());
        }
    }

    // A parent serial that names no module of the installation (a damaged
    // file) is let go when the relations are resolved: the module goes to
    // the first master now, as it would at the next open.
    void parentThatIsNotThere()
    {
        MyOifManager oif;
        MyBaseHuvNgModule *first = master(oif, 82, 3);
        QVERIFY(addModuleWithIos(oif, QBaseIoDefs::TypeInputIo));
        QBaseModule *module = oif.getModuleList().last();
        module->setParentModule(nullptr);
        QByteArray bytes;
        {
            QDataStream s(&bytes, QIODevice::WriteOnly);
            s.setByteOrder(QDataStream::BigEndian);
            // version, parent serial, no children, not built in
            s << qint32(1) << qint32(4) << qint32(0) << qint8(0);
        }
        QDataStream r(bytes);
        r.setByteOrder(QDataStream::BigEndian);
        module->QBaseModule::deSerializeParam(r);
        QCOMPARE(module->getParent().first, quint32(4));
        bool changed = false;
        MyOifFileMigration::assignParentModules(&oif, &changed);
        QVERIFY(changed);
        QCOMPARE(module->getParent().second, static_cast<QBaseModule *>(first));
        QVERIFY(first->getChildList().contains(module->getSerial()));
    }

    // Without web services in use the addresses are not looked at.
    void webServicesNotUsed()
    {
        MyOifManager oif;
        oif.getParamGlobal()->setCloudMode(0);
        oif.getParamGlobal()->getNtpInfo().setEnabled(false);
        oif.getParamGlobal()->getDynDns().setEnabled(false);
        bool used = true;
        QVERIFY(MyOifFileMigration::checkWebServicesAddresses(&oif, &used));
        QVERIFY(!used);
        oif.getParamGlobal()->setCloudMode(1);
        QVERIFY(MyOifFileMigration::isWebServicesUsed(&oif));
    }
    // The warnings about a Modbus register name it by its kind, as the
    // register lists show it, and by its register name.
    void modbusRegisterWarningsNameTheKind()
    {
        MyOifManager oif;
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::ModuleType(243), 1, QVersionNumber(1)));
        QBaseModule *airco = oif.getModuleList().last();
        auto *sensor = dynamic_cast<MyBaseModbusIo *>(airco->getIoAt(0));
        QVERIFY(sensor);
        using Kind = MyBaseModbusIo::Kind;
        sensor->getLuaModbusItemRef(Kind(3)).setOvLuaConstants({{1, QStringLiteral("OV_HOT")}});
        sensor->getLuaModbusItemRef(Kind(2)).getModbusOvItem().setDescription(QStringLiteral("set-point"));
        MyModbusOvItem &measured = sensor->getLuaModbusItemRef(Kind(1)).getModbusOvItem();
        measured.setSendOnChange(!MyBaseModbusIo::getDefaultSendOnChange(1));

        MyOifFileMigration::checkLuaConstants(&oif);
        QVERIFY(MyOifFileMigration::updateRegisterDescriptions(&oif));
        bool changed = false;
        MyOifFileMigration::updateSendOnChangeFlags(&oif, &changed);
        QVERIFY(changed);
        const QString prefix = airco->getIoAt(0)->getIoText(false, false, false) + QStringLiteral(" : ");
        const QStringList expected{
            prefix + QStringLiteral("Constants for 'Mode of temperature' Lua script have changed. Please review the "
                                    "Lua script !"),
            prefix + QStringLiteral("Description for 'Temperature set-point' Orvanta register (ov_setpoint) have "
                                    "changed. Please review the Lua script 'Data read from ModBus'!"),
            prefix + QStringLiteral("SendOnChange flag of 'Measured temperature' Orvanta register (ov_temperature) "
                                    "have changed. This has no effect on configuration or Lua script."),
        };
        QStringList texts;
        for (int i = 0; i < oif.getMigrationWarningList().count(); ++i)
            texts << oif.getMigrationWarningList().textAt(i);
        QCOMPARE(texts, expected);
    }
    // A help text the installer wrote for the input script stays at every
    // opening; only a kind's own text in older wording is brought up to date.
    void installerHelpTextIsKeptAtOpening()
    {
        MyOifManager oif;
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::ModuleType(243), 1, QVersionNumber(1)));
        auto *sensor = dynamic_cast<MyBaseModbusIo *>(oif.getModuleList().last()->getIoAt(0));
        QVERIFY(sensor);
        using Kind = MyBaseModbusIo::Kind;
        const QString typed = QStringLiteral("Reads register 12 of the heat pump");
        sensor->getLuaModbusItemRef(Kind(2)).getModbusOvItem().setInstallerDescription(typed);
        sensor->getLuaModbusItemRef(Kind(1)).getModbusOvItem().setDescription(QStringLiteral("older wording"));

        QVERIFY(MyOifFileMigration::updateRegisterDescriptions(&oif));
        QCOMPARE(sensor->getLuaModbusItem(Kind(2)).getModbusOvItem().getDescription(), typed);
        QCOMPARE(sensor->getLuaModbusItem(Kind(1)).getModbusOvItem().getDescription(),
                 MyLuaModbusItem::getRegisterDescription(1));
        QCOMPARE(oif.getMigrationWarningList().count(), 1);
        QVERIFY(oif.getMigrationWarningList().textAt(0).contains(QStringLiteral("(ov_temperature)")));
    }
};

QTEST_GUILESS_MAIN(TestMyOifFileMigration)
#include "tst_myoiffilemigration.moc"
