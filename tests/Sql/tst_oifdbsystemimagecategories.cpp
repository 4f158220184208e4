#include <QTemporaryDir>
#include <QtTest>

#include "logcapture.h"
#include "oifdbimagetiles.h"
#include "oifdbsystemimagecategories.h"

class TestOifDbSystemImageCategories : public QObject {
    Q_OBJECT

private slots:
    void categoryNames_data();
    void categoryNames();
    void builtInResourceGivesCategoryAndPosition();
    void lastGroupWinsAndBadFilesLeaveMapsEmpty();
    void unknownNamesAreToldForEachFile();
    void damagedFileIsReadForWhatItHolds();
    void filtersFromFolder_data();
    void filtersFromFolder();
    void tiles();
};

void TestOifDbSystemImageCategories::categoryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("category");
    QTest::newRow("Outputs") << "Outputs" << 2;
    QTest::newRow("Inputs") << "Inputs" << 3;
    QTest::newRow("Room/Floor") << "Room/Floor" << 4;
    QTest::newRow("Temperature") << "Temperature" << 5;
    QTest::newRow("Audio") << "Audio" << 6;
    QTest::newRow("Various") << "Various" << 7;
    QTest::newRow("System") << "System" << 1;
    QTest::newRow("UserImages") << "UserImages" << 8;
    QTest::newRow("case matters") << "various" << 0;
    QTest::newRow("unknown") << "Floors/Rooms" << 0;
}

void TestOifDbSystemImageCategories::categoryNames()
{
    QFETCH(QString, name);
    QFETCH(int, category);
    OifDbSystemImageCategories categories;
    QCOMPARE(int(categories.convertCategoryType(name)), category);
}

void TestOifDbSystemImageCategories::builtInResourceGivesCategoryAndPosition()
{
    LogCapture log;
    OifDbSystemImageCategories categories;
    QVERIFY(log.messages().isEmpty());
    // listed under outputs and audio: the last group wins, each list keeps its place
    QCOMPARE(categories.categoryOfImage("0012.png"), CategoryAudio);
    QCOMPARE(categories.positionInCategory("0012.png", CategoryOutputs), qMakePair(8, CategoryOutputs));
    QCOMPARE(categories.positionInCategory("0012.png", CategoryAudio), qMakePair(12, CategoryAudio));
    QCOMPARE(categories.categoryOfImage("0000.png"), CategoryOutputs);
    QCOMPARE(categories.categoryOfImage("0005.png"), CategoryVarious);
    QCOMPARE(categories.positionInCategory("0005.png", CategoryVarious), qMakePair(32, CategoryVarious));
    QCOMPARE(categories.positionInCategory("0005.png", CategoryFloorsRooms), qMakePair(-1, CategoryFloorsRooms));
    QCOMPARE(categories.categoryOfImage("0132.png"), CategoryFloorsRooms);
    QCOMPARE(categories.categoryOfImage("0222.png"), CategoryTemperature);
    QCOMPARE(categories.categoryOfImage("0135.png"), CategoryInputs);
    QCOMPARE(categories.categoryOfImage("0998.png"), CategoryVarious);
    QCOMPARE(categories.positionInCategory("0998.png", CategoryAudio), qMakePair(-1, CategoryVarious));
}

void TestOifDbSystemImageCategories::lastGroupWinsAndBadFilesLeaveMapsEmpty()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/c.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\niniFileVersion=2\nImagecategory=\"A;B;C;D\"\n"
               "[A]\nname=Audio\nimages=\"x.png;y.png\"\n[B]\nname=Inputs\nimages=\"y.png\"\n"
               "[C]\nname=Audio\nimages=\"z.png;\"\n[D]\nname=audio\nimages=\"w.png\"\n");
    file.close();
    {
        LogCapture log;
        OifDbSystemImageCategories categories(path);
        QVERIFY(log.contains(QStringLiteral("ini version error 2")));
        QCOMPARE(categories.categoryOfImage("y.png"), CategoryInputs);
        QCOMPARE(categories.categoryOfImage("x.png"), CategoryAudio);
        QCOMPARE(categories.positionInCategory("y.png", CategoryAudio), qMakePair(1, CategoryAudio));
        // a second group of the same category goes on with its list
        QCOMPARE(categories.positionInCategory("z.png", CategoryAudio), qMakePair(2, CategoryAudio));
        QCOMPARE(categories.categoryOfImage("w.png"), CategoryNone);
        QVERIFY(log.contains(QStringLiteral("Can't add image category. Enum value not handled for param audio")));
    }
    LogCapture log;
    OifDbSystemImageCategories missing(dir.path() + QStringLiteral("/missing/none.ini"));
    QCOMPARE(missing.categoryOfImage("0010.png"), CategoryVarious);
    QCOMPARE(missing.positionInCategory("0010.png", CategoryVarious).first, -1);
}

// Each picture of a group whose name is no category says so; a group
// without a name is "???"; a group without pictures says nothing.
void TestOifDbSystemImageCategories::unknownNamesAreToldForEachFile()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/c.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\niniFileVersion=1\nImagecategory=\"A;B;C\"\n"
               "[A]\nname=Lamps\nimages=\"x.png;y.png;z.png\"\n[B]\nimages=\"v.png\"\n"
               "[C]\nname=Kitchen\nimages=\n");
    file.close();
    LogCapture log;
    OifDbSystemImageCategories categories(path);
    const QString unknown = QStringLiteral("Can't add image category. Enum value not handled for param ");
    QCOMPARE(log.messages().filter(unknown + "Lamps").size(), 3);
    QCOMPARE(log.messages().filter(unknown + "???").size(), 1);
    QCOMPARE(log.messages().filter(unknown + "Kitchen").size(), 0);
    QCOMPARE(categories.categoryOfImage("z.png"), CategoryNone);
    QCOMPARE(categories.positionInCategory("z.png", CategoryNone), qMakePair(2, CategoryNone));
    QCOMPARE(categories.categoryOfImage("v.png"), CategoryNone);
}

// A file the settings reader finds fault with is still read: its groups
// give their pictures after the message.
void TestOifDbSystemImageCategories::damagedFileIsReadForWhatItHolds()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/c.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\niniFileVersion=1\nImagecategory=A\n[Broken\n[A]\nname=Audio\nimages=\"x.png;y.png\"\n");
    file.close();
    LogCapture log;
    OifDbSystemImageCategories categories(path);
    QVERIFY(log.contains(QStringLiteral("ini FormatError")));
    QCOMPARE(categories.categoryOfImage("y.png"), CategoryAudio);
    QCOMPARE(categories.positionInCategory("y.png", CategoryAudio), qMakePair(1, CategoryAudio));
}

void TestOifDbSystemImageCategories::filtersFromFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<int>>("filters");
    using L = QList<int>;
    QTest::newRow("B1") << "/i/hoviz/B1/a.png" << L{FilterB1};
    QTest::newRow("B2") << "/i/hoviz/B2/a.png" << L{FilterB2};
    QTest::newRow("B4") << "/i/hoviz/B4/a.png" << L{FilterB4};
    QTest::newRow("B2-B4") << "/i/jemvot/B2-B4/a.png" << L{FilterB2, FilterB4};
    QTest::newRow("B6") << "/i/hoviz/B6/a.png" << L{FilterB6};
    QTest::newRow("Screen") << "/i/hoviz/Screen/a.png" << L{FilterScreensaver};
    QTest::newRow("default on") << "/i/hoviz/0_hoviz_default_on.bmp" << L{FilterB1, FilterB2, FilterB4, FilterB6};
    QTest::newRow("default off") << "/i/hoviz/0_hoviz_default_off.bmp" << L{FilterB1, FilterB2, FilterB4, FilterB6};
    QTest::newRow("default in Screen") << "/i/hoviz/Screen/0_hoviz_default_on.bmp" << L{FilterScreensaver};
    QTest::newRow("case matters") << "/i/hoviz/b1/a.png" << L{};
    QTest::newRow("no folder") << "/i/hoviz/a.png" << L{};
}

void TestOifDbSystemImageCategories::filtersFromFolder()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, filters);
    QList<int> actual;
    for (ImageFiltersPK filter : OifDbSystemImageCategories::filtersOfImage(path))
        actual << int(filter);
    QCOMPARE(actual, filters);
}

void TestOifDbSystemImageCategories::tiles()
{
    QCOMPARE(tileImageSize(0), QSize(318, 238));
    QCOMPARE(tileImageSize(4), QSize(320, 240));
    QCOMPARE(tileImageSize(5), QSize(0, 0));
    QCOMPARE(tileImageSize(-1), QSize(0, 0));
    QVERIFY(imageFitsTile(3, 104, 118));
    QVERIFY(!imageFitsTile(3, 105, 118));
    QVERIFY(!imageFitsTile(2, 158, 119));
}

QTEST_MAIN(TestOifDbSystemImageCategories)
#include "tst_oifdbsystemimagecategories.moc"
