#include <QtTest>

#include "ModuleObj/qb1module.h"
#include "ModuleObj/qdimmodule.h"
#include "logcapture.h"
#include "mystm32firmware.h"
#include "oiftestaccess.h"

// Firmware files of a dimmer (an STM32 module) in a temporary directory.
class TestMyStm32Firmware : public QObject {
    Q_OBJECT
private slots:
    void extractVersion_data();
    void extractVersion();
    void newestVersionWins_data();
    void newestVersionWins();
    void upToDate_data();
    void upToDate();
    void notStm32ModuleIsUpToDateAndNotUpdatable();
    void noFileGivesVersionZero();
    void missingDirectory();

private:
    static void touch(const QDir &dir, const QString &name)
    {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    static QString reference()
    {
        LocalModule<QDimModule> dimHeld(0x09000001u, QVersionNumber(40));
        QDimModule &dim = *dimHeld;
        return dim.getReferenceName();
    }
};

void TestMyStm32Firmware::extractVersion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("logged");
    QTest::newRow("well formed") << "OJOQ01_OS_STM32-v15-release.bin" << 15 << false;
    QTest::newRow("empty") << "" << -1 << false;
    QTest::newRow("no STM32") << "OJOQ01_OS-v15-release.bin" << -1 << true;
    QTest::newRow("no OS") << "OJOQ01_STM32-v15-release.bin" << -1 << true;
    QTest::newRow("one dash") << "OJOQ01_OS_STM32-v15" << -1 << true;
    QTest::newRow("no v") << "OJOQ01_OS_STM32-15-release.bin" << -1 << true;
    QTest::newRow("v without number") << "OJOQ01_OS_STM32-vX-release.bin" << 0 << false;
}

void TestMyStm32Firmware::extractVersion()
{
    QFETCH(QString, name);
    QFETCH(int, version);
    QFETCH(bool, logged);
    LogCapture log;
    QCOMPARE(MyStm32Firmware::extractVersionFromFileName(name), version);
    QCOMPARE(log.contains("bad STM32 filename format"), logged);
}

void TestMyStm32Firmware::newestVersionWins_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("chosen");
    const QString r = reference();
    QTest::newRow("15 after 12") << QStringList{r + "_OS_STM32-v12-a.bin", r + "_OS_STM32-v15-b.bin"}
                                 << r + "_OS_STM32-v15-b.bin";
    QTest::newRow("15 before 12") << QStringList{r + "_OS_STM32-v15-a.bin", r + "_OS_STM32-v12-b.bin"}
                                  << r + "_OS_STM32-v15-a.bin";
    QTest::newRow("equal versions: first by name")
        << QStringList{r + "_OS_STM32-v15-b.bin", r + "_OS_STM32-v15-a.bin"} << r + "_OS_STM32-v15-a.bin";
    QTest::newRow("no STM32 never chosen") << QStringList{r + "_OS-v99-a.bin", r + "_OS_STM32-v3-a.bin"}
                                           << r + "_OS_STM32-v3-a.bin";
    QTest::newRow("other module") << QStringList{"OTHER_OS_STM32-v20-a.bin"} << QString();
}

void TestMyStm32Firmware::newestVersionWins()
{
    QFETCH(QStringList, files);
    QFETCH(QString, chosen);
    QTemporaryDir tmp;
    for (const QString &f : files)
        touch(QDir(tmp.path()), f);
    LogCapture log;
    LocalModule<QDimModule> dimHeld(0x09000001u, QVersionNumber(40));
    QDimModule &dim = *dimHeld;
    MyStm32Firmware fw(tmp.path());
    QCOMPARE(fw.getFirmwareFileName(&dim), chosen);
    QCOMPARE(fw.getFirmwareFileName(dim.getSerial(), dim.getVersion()), chosen);
    if (!chosen.isEmpty())
        QCOMPARE(fw.getFirmwareFilePath(&dim), tmp.path() + QDir::separator() + chosen);
}

void TestMyStm32Firmware::upToDate_data()
{
    QTest::addColumn<int>("moduleVersion");
    QTest::addColumn<bool>("upToDate");
    QTest::newRow("older module") << 40 << false;
    QTest::newRow("same version") << 45 << true;
    QTest::newRow("newer module") << 50 << true;
}

void TestMyStm32Firmware::upToDate()
{
    QFETCH(int, moduleVersion);
    QFETCH(bool, upToDate);
    QTemporaryDir tmp;
    touch(QDir(tmp.path()), reference() + "_OS_STM32-v45-a.bin");
    LogCapture log;
    LocalModule<QDimModule> dimHeld(0x09000001u, QVersionNumber(moduleVersion));
    QDimModule &dim = *dimHeld;
    bool updatable = false;
    QCOMPARE(MyStm32Firmware(tmp.path()).isUpToDate(&dim, updatable), upToDate);
    QVERIFY(updatable);
}

void TestMyStm32Firmware::notStm32ModuleIsUpToDateAndNotUpdatable()
{
    QTemporaryDir tmp;
    LogCapture log;
    LocalModule<QB1Module> b1Held(0x02000001u, QVersionNumber(1));
    QB1Module &b1 = *b1Held;
    bool updatable = true;
    QVERIFY(MyStm32Firmware(tmp.path()).isUpToDate(&b1, updatable));
    QVERIFY(!updatable);
    QVERIFY(log.containsPart("This Module cannot be upgrated (type or version)"));
    updatable = true;
    QVERIFY(MyStm32Firmware(tmp.path()).isUpToDate(nullptr, updatable));
    QVERIFY(!updatable);
}

void TestMyStm32Firmware::noFileGivesVersionZero()
{
    QTemporaryDir tmp;
    LocalModule<QDimModule> dimHeld(0x09000001u, QVersionNumber(40));
    QDimModule &dim = *dimHeld;
    MyStm32Firmware fw(tmp.path());
    QCOMPARE(fw.getFirmwareVersion(&dim), QVersionNumber(0));
    QVERIFY(fw.getFirmwareFilePath(&dim).isEmpty());
}

void TestMyStm32Firmware::missingDirectory()
{
    LogCapture log;
    LocalModule<QDimModule> dimHeld(0x09000001u, QVersionNumber(40));
    QDimModule &dim = *dimHeld;
    MyStm32Firmware fw(QStringLiteral("/nonexistent/firmware"));
    QVERIFY(fw.isValid());
    QVERIFY(log.contains("directory doesnt exist"));
    QVERIFY(fw.getFirmwareFileName(&dim).isEmpty());
    QVERIFY(fw.getFirmwareFileName(dim.getSerial(), dim.getVersion()).isEmpty());
}

QTEST_GUILESS_MAIN(TestMyStm32Firmware)
#include "tst_mystm32firmware.moc"
