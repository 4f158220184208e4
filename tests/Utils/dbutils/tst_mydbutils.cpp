/*
 * Checks the two walks of myDbUtils over an installation: convertOv2ImagetoDbImage turns picture
 * numbers into ids of the images database, and setImgNumInOif turns ids back into numbers. What
 * links the two is a file name such as 0012.png, so expected ids are looked up by name and not
 * written into the tests. Each test gets a new database in a temporary folder and a new manager
 * with one module. Later tests add modules, count the statements sent to the database, and save
 * and reopen the installation in memory.
 */
#include <QBuffer>
#include <QtTest>

#include "../../Sql/oifdbtestdb.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/myscreenlayoutset.h"
#include "ModuleObj/qokvo02module.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "logcapture.h"
#include "mydbutils.h"
#include "myoifmanager.h"
#include "oifdbimagesmanager.h"

// A real images database holding the legacy pictures 0012, 0013 and 0030
// (and one user picture), and an installation with one dimmer module.
class TestMyDbUtils : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void legacyNames();
    void ioNumbersToIds();
    void ioWithChosenIdIsLeftAlone();
    void otherObjectsToIds();
    void idsToNumbers();
    void unknownIdKeepsTheNumber();
    void nonLegacyNameGivesFive();
    void noInstallationTouchesNothing();
    void manyPicturesAsEachSelectGivesThem();
    void touchScreenHouseLayouts();
    void screenLayoutsWithoutChosenPicturesSaveTheSame();

private:
    // Gives the first IO of the module that init creates. The pointer is of use only while m_oif
    // lives.
    QBaseIo *firstIo() const { return m_oif->getModuleList().first()->getIo(0); }
    // Returns 0 when no row has the name, so 0 stands for "not in the database" in the
    // comparisons. If several rows share a name, the first one counts.
    quint32 idOf(const QString &name)
    {
        QSqlQuery q = m_images.selectImage(name);
        return q.next() ? q.value(0).toUInt() : 0;
    }

    // Created in init and deleted in cleanup, so no test may keep pointers into m_oif.
    QTemporaryDir *m_dir = nullptr;
    MyOifManager *m_oif = nullptr;
    // One object for the whole run, although the database behind it is created anew for each test.
    OifDbImagesManager m_images;
};

void TestMyDbUtils::init()
{
    m_dir = new QTemporaryDir;
    OifDbTest::createDatabase(m_dir->path() + "/db.db3");
    // An insert returns 0 on failure. logo.png is the one name here that does not start with a
    // number.
    for (const char *name : {"0012.png", "0013.png", "0030.png", "logo.png"})
        QVERIFY(m_images.insertImage(OifDbTest::writeImage(m_dir->path(), name, 8, 8, "PNG"), name) != 0);
    m_oif = new MyOifManager;
    // Asked before the module is created, so that a build without the class skips the test instead
    // of failing it.
    if (!QModuleClassTable::hasModuleClass(QBaseModuleDefs::TypeOjoq01))
        QSKIP("no dimmer module class in this build");
    QVERIFY(m_oif->CreateModuleItem(QBaseModuleDefs::TypeOjoq01, 5, QVersionNumber(1, 0, 0), 0));
    QVERIFY(firstIo());
}

void TestMyDbUtils::cleanup()
{
    delete m_oif;
    m_oif = nullptr;
    // The connection is closed before the folder goes, because the database file lies in it and
    // some platforms do not remove an open file.
    OifDbConnector::getInstance()->close();
    delete m_dir;
}

void TestMyDbUtils::legacyNames()
{
    // The number is padded to at least four digits and never cut: 12 gives 0012, while 12345 keeps
    // its five digits.
    QCOMPARE(myDbUtils::legacyImageName(12), QStringLiteral("0012.png"));
    QCOMPARE(myDbUtils::legacyImageName(0), QStringLiteral("0000.png"));
    QCOMPARE(myDbUtils::legacyImageName(12345), QStringLiteral("12345.png"));
}

void TestMyDbUtils::ioNumbersToIds()
{
    QBaseIo *io = firstIo();
    const int stateCount = 4;
    // States 2 and 3 share number 0, for which there is no picture, so one missing name is used
    // twice.
    const quint16 numbers[stateCount] = {12, 13, 0, 0};
    for (int s = 0; s < stateCount; ++s) {
        io->setImage(numbers[s], s);
        // Ids of 0 mark the states as not chosen yet; an IO with a chosen id would be passed over.
        io->setDbImageId(0, s);
    }
    LogCapture log;
    myDbUtils(m_oif, &m_images).convertOv2ImagetoDbImage();
    QCOMPARE(quint32(io->getDbImageId(0)), idOf("0012.png"));
    QCOMPARE(quint32(io->getDbImageId(1)), idOf("0013.png"));
    QCOMPARE(io->getDbImageId(2), 0);  // no row 0000.png
    QCOMPARE(io->getDbImageId(3), 0);
    // what the database lacks is named once, in one line, however many
    // states use it
    QStringList missing;
    for (const QString &line : log.messages())
        if (line.contains("0000.png"))
            missing << line;
    // Two states lack 0000.png, yet one line names it.
    QCOMPARE(missing.size(), 1);
    QVERIFY(missing.first().startsWith("Images not in the images database: 0000.png"));
}

void TestMyDbUtils::ioWithChosenIdIsLeftAlone()
{
    QBaseIo *io = firstIo();
    io->setImage(12, 0);
    io->setImage(13, 1);
    // One chosen id protects the whole IO. State 1 has number 13, which the database knows, and
    // still keeps id 0.
    io->setDbImageId(77, 0);
    io->setDbImageId(0, 1);
    LogCapture log;
    myDbUtils(m_oif, &m_images).convertOv2ImagetoDbImage();
    QCOMPARE(io->getDbImageId(0), 77);
    QCOMPARE(io->getDbImageId(1), 0);
}

void TestMyDbUtils::otherObjectsToIds()
{
    auto *var = QBaseIo::make<QVarObj>();
    var->setImage(12, 0);
    var->setImage(13, 1);
    // Unlike an IO, a variable is handled picture by picture: state 0 is converted although state
    // 1 already has an id.
    var->setDbImageId(5, 1);  // chosen already: kept
    m_oif->appendVariable(var);
    auto *memo = new QMemoObj(QMemoObj::EnumMemoType(0));
    memo->setImage(30, 0);
    memo->setImage(13, 1);
    m_oif->appendMemo(memo);
    auto *clock = new QHorlObj(0);
    clock->setImage(13, 0);
    m_oif->appendClock(clock);
    MyRoomObject *floor = m_oif->getHouseLayout().addnewFloor("Ground");
    floor->setPicId(30);
    floor->setPicDbIdx(99);  // rooms are always converted
    LogCapture log;
    myDbUtils(m_oif, &m_images).convertOv2ImagetoDbImage();
    QCOMPARE(quint32(var->getDbImageId(0)), idOf("0012.png"));
    QCOMPARE(var->getDbImageId(1), 5);
    QCOMPARE(quint32(memo->getDbImageId(0)), idOf("0030.png"));
    QCOMPARE(quint32(memo->getDbImageId(1)), idOf("0013.png"));
    QCOMPARE(quint32(clock->getDbImageId(0)), idOf("0013.png"));
    QCOMPARE(quint32(floor->getPicDbIdx()), idOf("0030.png"));
}

void TestMyDbUtils::idsToNumbers()
{
    QBaseIo *io = firstIo();
    // The number is read back from the start of the file name, so the id of 0030.png gives 30.
    io->setDbImageId(qint32(idOf("0030.png")), 0);
    io->setDbImageId(qint32(idOf("0013.png")), 1);
    auto *clock = new QHorlObj(0);
    clock->setDbImageId(qint32(idOf("0012.png")), 0);
    m_oif->appendClock(clock);
    LogCapture log;
    myDbUtils(m_oif, &m_images).setImgNumInOif();
    QCOMPARE(io->getImage(0), quint16(30));
    QCOMPARE(io->getImage(1), quint16(13));
    QCOMPARE(clock->getImage(0), quint16(12));
}

void TestMyDbUtils::unknownIdKeepsTheNumber()
{
    // A database that lacks the chosen pictures (or an id of 0) must not
    // turn the installation's real pictures into the fallback 5.
    QBaseIo *io = firstIo();
    io->setImage(42, 0);
    io->setDbImageId(0, 0);
    io->setImage(43, 1);
    io->setDbImageId(987654, 1);
    MyRoomObject *floor = m_oif->getHouseLayout().addnewFloor("Ground");
    floor->setPicId(17);
    floor->setPicDbIdx(0);
    LogCapture log;
    myDbUtils(m_oif, &m_images).setImgNumInOif();
    QCOMPARE(io->getImage(0), quint16(42));
    QCOMPARE(io->getImage(1), quint16(43));
    QCOMPARE(floor->getPicId(), 17);
    QVERIFY(log.contains("image not found 987654"));
    // Id 0 is logged as not found as well, although the walk sends no select for it.
    QVERIFY(log.contains("image not found 0"));
}

void TestMyDbUtils::nonLegacyNameGivesFive()
{
    QBaseIo *io = firstIo();
    io->setImage(42, 0);
    // This id does have a row, but "logo" is not a number. In that case 42 is overwritten by 5,
    // whereas an id without a row leaves the number alone.
    io->setDbImageId(qint32(idOf("logo.png")), 0);
    LogCapture log;
    myDbUtils(m_oif, &m_images).setImgNumInOif();
    QCOMPARE(io->getImage(0), quint16(5));
    QVERIFY(log.contains("No image found logo"));
}

void TestMyDbUtils::noInstallationTouchesNothing()
{
    // The counter keeps running across tests, so only its difference tells something. Without a
    // manager neither walk may send a statement.
    const quint64 before = OifDbConnector::statementCount();
    myDbUtils(nullptr, &m_images).convertOv2ImagetoDbImage();
    myDbUtils(nullptr, &m_images).setImgNumInOif();
    QCOMPARE(OifDbConnector::statementCount(), before);
}

// Many modules sharing a few numbers, a name the database holds twice and
// numbers it lacks: both walks give every picture what one select per picture
// gives, and ask the database once per distinct number or id.
void TestMyDbUtils::manyPicturesAsEachSelectGivesThem()
{
    // The second file goes into a subfolder so that it can have the same name, which leaves two
    // rows called 0012.png.
    QVERIFY(m_images.insertImage(OifDbTest::writeImage(m_dir->path() + "/again", "0012.png", 8, 8, "PNG"),
                                 "0012.png") != 0);
    // Serials 6 to 9 follow the 5 used in init, which makes five modules.
    for (quint32 serial = 6; serial < 10; ++serial)
        QVERIFY(m_oif->CreateModuleItem(QBaseModuleDefs::TypeOjoq01, serial, QVersionNumber(1, 0, 0), 0));
    // Six entries but five distinct numbers, as 12 comes twice; 0 and 44 have no picture.
    const quint16 numbers[] = {12, 13, 30, 0, 12, 44};
    QList<QPair<QBaseIo *, int>> pictures;
    int n = 0;
    for (QBaseModule *module : m_oif->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            // An IO may be null and is then passed over. `n` runs on across IOs and modules, so
            // the cycle of numbers does not restart with each IO.
            for (int s = 0; io && s < 4; ++s, ++n) {
                io->setImage(numbers[n % 6], s);
                io->setDbImageId(0, s);
                pictures.append({io, s});
            }
        }
    }
    // More than 12 pictures means more than two rounds of the six numbers, so each number is
    // really shared.
    QVERIFY(pictures.size() > 12);
    QHash<QPair<QBaseIo *, int>, qint32> expected;
    // One select per picture gives the reference result. This runs before the counter is read
    // below, or these selects would be counted too.
    for (const auto &p : pictures)
        expected.insert(p, qint32(idOf(myDbUtils::legacyImageName(p.first->getImage(p.second)))));
    QCOMPARE(expected.value(pictures.first()), qint32(idOf("0012.png")));  // the first of the two rows

    LogCapture log;
    quint64 before = OifDbConnector::statementCount();
    myDbUtils(m_oif, &m_images).convertOv2ImagetoDbImage();
    // Numbers without a picture cost one statement each as well, however many pictures use them.
    QCOMPARE(OifDbConnector::statementCount() - before, quint64(5));  // 12, 13, 30, 0 and 44
    for (const auto &p : pictures)
        QCOMPARE(p.first->getDbImageId(p.second), expected.value(p));

    // back to numbers, with ids the database lacks and one of a non-legacy name
    const qint32 ids[] = {qint32(idOf("0030.png")), qint32(idOf("logo.png")), 987654, 0,
                          qint32(idOf("0013.png"))};
    QHash<QPair<QBaseIo *, int>, quint16> numbersBack;
    n = 0;
    for (const auto &p : pictures) {
        const qint32 id = ids[n++ % 5];
        p.first->setDbImageId(id, p.second);
        // 7 is neither the fallback 5 nor a number from the database, so a picture that kept its
        // number can be told from one that was written.
        p.first->setImage(7, p.second);
        QSqlQuery q = m_images.selectImage(quint32(id));
        bool legacy = false;
        // Column 3 holds the file name. "0030" gives 30 and sets `legacy`; "logo" leaves it false;
        // without a row the number stays 7.
        const quint16 number = q.next() ? q.value(3).toString().left(4).toUShort(&legacy) : 7;
        // isValid() is true only if a row was found, so 5 is expected for a row with a non-numeric
        // name and not for a missing row.
        numbersBack.insert(p, q.isValid() && !legacy ? 5 : number);
    }
    before = OifDbConnector::statementCount();
    myDbUtils(m_oif, &m_images).setImgNumInOif();
    // Four of the five ids are asked once each, including 987654, which has no row.
    QCOMPARE(OifDbConnector::statementCount() - before, quint64(4));  // id 0 is never asked
    for (const auto &p : pictures)
        QCOMPARE(p.first->getImage(p.second), numbersBack.value(p));
}

// The rooms of the own house layouts of every touch screen (OKVO02, OKVO04,
// OKVO05) are converted both ways, as the installation's rooms are.
void TestMyDbUtils::touchScreenHouseLayouts()
{
    const QList<QBaseModuleDefs::ModuleType> types{QBaseModuleDefs::TypeOkvo02, QBaseModuleDefs::TypeOkvo04,
                                                   QBaseModuleDefs::TypeOkvo05};
    QList<MyRoomObject *> rooms;
    for (int i = 0; i < types.size(); ++i) {
        if (!QModuleClassTable::hasModuleClass(types.at(i)))
            QSKIP("no touch screen module class in this build");
        QVERIFY(m_oif->CreateModuleItem(types.at(i), quint32(20 + i), QVersionNumber(1, 0, 0), 0));
        // The new module is expected at the end of the list. The cast reaches the layout interface
        // that the three screen types share.
        auto *screen = dynamic_cast<MyScreenLayoutSet *>(m_oif->getModuleList().last());
        QVERIFY(screen);
        MyRoomObject *floor = screen->getHouseLayout()->addnewFloor(QStringLiteral("Ground"));
        floor->setPicId(30);
        floor->setPicDbIdx(0);
        rooms << floor;
    }
    LogCapture log;
    myDbUtils(m_oif, &m_images).convertOv2ImagetoDbImage();
    QCOMPARE(quint32(rooms.at(0)->getPicDbIdx()), idOf("0030.png"));
    QCOMPARE(quint32(rooms.at(1)->getPicDbIdx()), idOf("0030.png"));
    QCOMPARE(quint32(rooms.at(2)->getPicDbIdx()), idOf("0030.png"));

    for (MyRoomObject *room : rooms) {
        // Number and id are both changed, so a result of 13 can come neither from the first
        // conversion nor from a number left as it was.
        room->setPicId(65535);
        room->setPicDbIdx(qint32(idOf("0013.png")));
    }
    myDbUtils(m_oif, &m_images).setImgNumInOif();
    QCOMPARE(rooms.at(0)->getPicId(), 13);
    QCOMPARE(rooms.at(1)->getPicId(), 13);
    QCOMPARE(rooms.at(2)->getPicId(), 13);
}

namespace {

// A failed save gives an empty array. Two failed saves would therefore compare equal, so a caller
// has to check for an empty result.
QByteArray saveBytes(MyOifManager &oif)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyOifFileReader reader(&oif);
    return reader.saveOifToDisk(buffer, QStringLiteral("house.oif"), false, true, false) ? buffer.data()
                                                                                         : QByteArray();
}

bool openBytes(MyOifManager &oif, const QByteArray &file)
{
    QBuffer buffer;
    // setData has no effect on an open buffer, so it comes before open. The Text flag turns "\r\n"
    // into "\n" while reading.
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return MyOifFileReader(&oif).openOif(buffer, QStringLiteral("house.oif"), true);
}

} // namespace

// A file whose screen layouts hold floors and rooms without a chosen
// picture, or with a picture number the database knows, is written again
// byte for byte after the conversions of an open and of a save.
void TestMyDbUtils::screenLayoutsWithoutChosenPicturesSaveTheSame()
{
    for (QBaseModuleDefs::ModuleType type : {QBaseModuleDefs::TypeOkvo02, QBaseModuleDefs::TypeOkvo05}) {
        if (!QModuleClassTable::hasModuleClass(type))
            QSKIP("no touch screen module class in this build");
        QVERIFY(m_oif->CreateModuleItem(type, quint32(30 + int(type)), QVersionNumber(1, 0, 0), 0));
        auto *screen = dynamic_cast<MyScreenLayoutSet *>(m_oif->getModuleList().last());
        QVERIFY(screen);
        // Each of the two casts is null for the other screen type, so one of them applies per
        // pass.
        if (auto *okvo05 = dynamic_cast<MyOkvo05Module *>(m_oif->getModuleList().last()))
            okvo05->setUseDefaultLayout(false);
        if (auto *okvo02 = dynamic_cast<QOkvo02Module *>(m_oif->getModuleList().last()))
            okvo02->setUseDefaultLayout(false);
        MyHouseLayout *house = screen->getHouseLayout();
        MyRoomObject *floor = house->addnewFloor(QStringLiteral("Ground"));
        MyRoomObject *room = house->addnewRoom(QStringLiteral("Hall"), floor->getId());
        // Only the room gets a number the database knows; the floor keeps what it was created
        // with.
        room->setPicId(30);
        house->addObject(floor, 0);
        house->addObject(room, floor->getId());
    }
    MyOifManager opened;
    QVERIFY(openBytes(opened, saveBytes(*m_oif)));
    // The reference is the save of a reopened installation, not of the one built above. The final
    // comparison is then between two installations that both came from a file.
    const QByteArray file = saveBytes(opened);
    // Without this check, failed saves would pass the final comparison as equal.
    QVERIFY(!file.isEmpty());

    MyOifManager converted;
    QVERIFY(openBytes(converted, file));
    LogCapture log;
    myDbUtils(&converted, &m_images).convertOv2ImagetoDbImage();
    QList<MyRoomObject *> screenRooms;
    for (QBaseModule *module : converted.getModuleList())
        if (auto *screen = dynamic_cast<MyScreenLayoutSet *>(module))
            screenRooms += screen->getHouseLayout()->getAllRooms();
    // getAllRooms counts floors too: two screens with one floor and one room each give four. Index
    // 3 is the room of the second screen, the one with number 30.
    QCOMPARE(screenRooms.size(), 4);
    QCOMPARE(quint32(screenRooms.at(3)->getPicDbIdx()), idOf("0030.png"));
    // Where no picture was found, this walk has to keep the old number; writing a fallback there
    // would change the saved bytes.
    myDbUtils(&converted, &m_images).setImgNumInOif();
    QCOMPARE(saveBytes(converted), file);
}

QTEST_MAIN(TestMyDbUtils)
#include "tst_mydbutils.moc"
