// Which groups an installation's modules can form, and the IO type icons.
#include <QtTest>

#include "ModuleObj/myovezk01module.h"
#include "ModuleObj/qbasemodule.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "oiftestaccess.h"
#include "treedisplayutils.h"

class TestTreeDisplayUtils : public QObject {
    Q_OBJECT

private slots:
    void canCreateMemo_data()
    {
        QTest::addColumn<QList<int>>("modules");
        QTest::addColumn<int>("rgbwMode");
        QTest::addColumn<int>("memoType");
        QTest::addColumn<bool>("expected");
        QTest::newRow("no module") << QList<int>{} << 0 << 2 << false;
        QTest::newRow("RGBW mode: RGBW group") << QList<int>{92} << 163 << 14 << true;
        QTest::newRow("RGBW mode: no dimmer group") << QList<int>{92} << 163 << 2 << false;
        QTest::newRow("4 channels: dimmer group") << QList<int>{92} << 161 << 2 << true;
        QTest::newRow("4 channels: no RGBW group") << QList<int>{92} << 161 << 14 << false;
        QTest::newRow("master: shutters") << QList<int>{82} << 0 << 1 << true;
        QTest::newRow("master: dimmers") << QList<int>{92, 82} << 163 << 2 << true;
        QTest::newRow("DMX interface") << QList<int>{74} << 0 << 6 << true;
        QTest::newRow("touch screen: video") << QList<int>{85} << 0 << 8 << true;
        QTest::newRow("colour LEDs elsewhere") << QList<int>{35} << 0 << 9 << false;
    }
    void canCreateMemo()
    {
        QFETCH(QList<int>, modules);
        QFETCH(int, rgbwMode);
        QFETCH(int, memoType);
        QFETCH(bool, expected);
        MyOifManager oif;
        quint32 number = 1;
        for (int type : modules)
            QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::ModuleType(type), number++, QVersionNumber(2, 0), 0));
        for (QBaseModule *module : oif.getModuleList()) {
            if (auto *dimmer = dynamic_cast<MyOvezk01Module *>(module))
                MyOifManagerTestAccess::setCurrentMode(*dimmer, MyOvezk01Module::ovezk01OperatingMode(rgbwMode));
        }
        QCOMPARE(TreeDisplayUtils::canCreateMemo(QMemoObj::EnumMemoType(memoType), oif.getModuleHash()), expected);
    }

    void unhandledMemoTypeWarns()
    {
        MyOifManager oif;
        QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::ModuleType(9), 1, QVersionNumber(2, 0), 0));
        LogCapture log;
        QVERIFY(!TreeDisplayUtils::canCreateMemo(QMemoObj::MemoMixed, oif.getModuleHash()));
        QVERIFY(log.containsPart("EnumMemoType not handled 0"));
        log.clear();
        QVERIFY(!TreeDisplayUtils::canCreateMemo(QMemoObj::MemoMixed, {}));
        QVERIFY(!log.containsPart("EnumMemoType"));
    }

    void ioTypeIcons()
    {
        QCOMPARE(TreeDisplayUtils::getIoTypeIcon(QBaseIoDefs::TypeIo(1)), QStringLiteral(":/Icons/TorBipOff"));
        QCOMPARE(TreeDisplayUtils::getIoTypeIcon(QBaseIoDefs::TypeIo(53)), QStringLiteral(":/Icons/Kew04IcoOff"));
        QCOMPARE(TreeDisplayUtils::getIoTypeIcon(QBaseIoDefs::TypeIo(57)), QStringLiteral(":/Icons/InAnalogIco"));
        for (int none : {22, 28, 43, 47, 48, 50, 58})
            QVERIFY2(TreeDisplayUtils::getIoTypeIcon(QBaseIoDefs::TypeIo(none)).isEmpty(), qPrintable(QString::number(none)));
    }
};

QTEST_MAIN(TestTreeDisplayUtils)
#include "tst_treedisplayutils.moc"
