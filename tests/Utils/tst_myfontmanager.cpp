#include <QtTest>

#include "logcapture.h"
#include "myfontmanager.h"
#include "ohovizdimensions.h"
#include "qinisettings.h"

using Type = QBaseModuleDefs::ModuleType;
using Plan = QHash<int, int>;
Q_DECLARE_METATYPE(Plan)

// The font catalogue of the LCD push-buttons (files, addresses, erase plans)
// and the screen's tile sizes.
class TestMyFontManager : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { QIniSettings::setBundledDataPathOverride(QString()); }
    void fileNames_data();
    void fileNames();
    void addressesAndPlans_data();
    void addressesAndPlans();
    void loadsTheWholeFile();
    void codePageFromText_data();
    void codePageFromText();
    void validation();
    void sum16();
    void tileSizes();

private:
    QTemporaryDir m_dir;
};

void TestMyFontManager::init()
{
    QIniSettings::setBundledDataPathOverride(m_dir.path());
}

void TestMyFontManager::fileNames_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("mono medium western") << 2 << 1 << 38 << "S7-CP1252-WESTE.raw";
    QTest::newRow("colour medium western") << 2 << 1 << 41 << "S7-OZEV-CP1252-WESTE.raw";
    QTest::newRow("mono big greek") << 3 << 2 << 38 << "S6-CP1253-GREEK.raw";
    QTest::newRow("colour small baltic") << 6 << 0 << 41 << "S8-OZEV-CP1257-BALTIC.raw";
    QTest::newRow("other module type") << 2 << 0 << 12 << "";
}

void TestMyFontManager::fileNames()
{
    QFETCH(int, codePage);
    QFETCH(int, size);
    QFETCH(int, type);
    QFETCH(QString, name);
    const QString path = MyFontManager::getFontFilename(quint16(codePage), MyFontManager::FontSize(size), Type(type));
    if (name.isEmpty())
        QVERIFY(path.isEmpty());
    else
        QCOMPARE(path, QDir(m_dir.path()).filePath(QStringLiteral("font")) + QDir::separator() + name);
}

void TestMyFontManager::addressesAndPlans_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("base");
    QTest::addColumn<Plan>("plan");
    QTest::newRow("38 small") << 38 << 0 << 0x178000 << Plan{{0x178000, 4}, {0x179000, 4}};
    QTest::newRow("38 medium") << 38 << 1 << 0x170000 << Plan{{0x170000, 32}};
    QTest::newRow("38 big") << 38 << 2 << 0x160000 << Plan{{0x160000, 64}};
    QTest::newRow("41 small") << 41 << 0 << 0x0F0000 << Plan{{0x0F0000, 64}};
    QTest::newRow("41 medium") << 41 << 1 << 0x0E0000 << Plan{{0x0E0000, 64}};
    QTest::newRow("41 big") << 41 << 2 << 0x0D0000 << Plan{{0x0D0000, 64}};
    QTest::newRow("size 3") << 38 << 3 << -1 << Plan();
    QTest::newRow("other type") << 12 << 0 << -1 << Plan();
}

void TestMyFontManager::addressesAndPlans()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(int, base);
    QFETCH(Plan, plan);
    QCOMPARE(MyFontManager::getFontBaseAddress(Type(type), MyFontManager::FontSize(size)), base);
    QCOMPARE(MyFontManager::getFontSectors(Type(type), MyFontManager::FontSize(size)), plan);
    int kib = 0;
    for (int v : plan)
        kib += v;
    QCOMPARE(MyFontManager::getFontAreaSize(Type(type), MyFontManager::FontSize(size)), kib * 1024);
}

void TestMyFontManager::loadsTheWholeFile()
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("font")));
    QFile file(m_dir.filePath(QStringLiteral("font/S8-OZEV-CP1251-CYRILLIC.raw")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray content = QByteArray("cp1251 header") + QByteArray(3000, '\x5A');
    file.write(content);
    file.close();
    QCOMPARE(MyFontManager::getFont(quint16(1251), MyFontManager::Little, QBaseModuleDefs::TypeOjemvot02), content);
    QCOMPARE(MyFontManager::getFont(MyFontManager::CP1251, MyFontManager::Little, QBaseModuleDefs::TypeOjemvot02),
             content);
    LogCapture log;
    QVERIFY(MyFontManager::getFont(MyFontManager::CP1251, MyFontManager::Little, QBaseModuleDefs::TypeOhoviz01)
                .isEmpty());
    QVERIFY(log.containsPart(QStringLiteral("font NotFound")));
    QVERIFY(MyFontManager::getFont(quint16(1256), MyFontManager::Little, QBaseModuleDefs::TypeOjemvot02).isEmpty());
    QVERIFY(log.contains(QStringLiteral("Unhandled CP 1256")));
}

void TestMyFontManager::codePageFromText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("codePage");
    QTest::newRow("1257") << QByteArray("font cp1257 v2") << 1257;
    QTest::newRow("first of the table wins") << QByteArray("cp1252 and cp1250") << 1250;
    QTest::newRow("1256 has no font") << QByteArray("cp1256") << -1;
    QTest::newRow("upper case") << QByteArray("CP1252") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestMyFontManager::codePageFromText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, codePage);
    QCOMPARE(MyFontManager::getCodePageFromText(text), codePage);
}

void TestMyFontManager::validation()
{
    bool ok = true;
    QCOMPARE(MyFontManager::validateFontSize(3, &ok), MyFontManager::Little);
    QVERIFY(!ok);
    QCOMPARE(MyFontManager::validateFontSize(2, &ok), MyFontManager::Big);
    QVERIFY(ok);
    QCOMPARE(MyFontManager::validateFontCodePage(7, &ok), MyFontManager::CP1252);
    QVERIFY(!ok);
    QCOMPARE(MyFontManager::validateFontCodePage(6, nullptr), MyFontManager::CP1257);
}

void TestMyFontManager::sum16()
{
    QCOMPARE(MyFontManager::getSum16("abc"), 0x0126);
    QCOMPARE(MyFontManager::getSum16(QByteArray(258, char(0xFF))), 0x00FF);
    QCOMPARE(MyFontManager::getSum16(QByteArray()), 0);
}

void TestMyFontManager::tileSizes()
{
    QCOMPARE(OhovizDimensions::tileSize(OhovizDimensions::B6), QSize(104, 118));
    QCOMPARE(OhovizDimensions::tileSize(OhovizDimensions::Screensaver), QSize(320, 240));
    QCOMPARE(OhovizDimensions::tileSize(OhovizDimensions::Undefined), QSize(0, 0));
    QCOMPARE(OhovizDimensions::gridSizeOfImage(158, 118), OhovizDimensions::B4);
    QCOMPARE(OhovizDimensions::gridSizeOfImage(320, 240), OhovizDimensions::Undefined);
    QVERIFY(OhovizDimensions::fitsTile(OhovizDimensions::B2, 158, 238));
    QVERIFY(OhovizDimensions::fitsTile(OhovizDimensions::B2, 1, 1));
    QVERIFY(!OhovizDimensions::fitsTile(OhovizDimensions::B2, 159, 238));
    QVERIFY(!OhovizDimensions::fitsTile(OhovizDimensions::B2, 158, 239));
}

QTEST_GUILESS_MAIN(TestMyFontManager)
#include "tst_myfontmanager.moc"
