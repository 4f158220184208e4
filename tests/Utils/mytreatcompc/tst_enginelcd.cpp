/*
 * Drives the picture and font uploads of two LCD push-button types, 38 and 41, through the real
 * engine against a simulated module, and judges them by the simulator's record of frames, erases
 * and writes and by its final flash. LcdFixture joins engine, simulator, image database and a
 * module object; a test connects, sets pictures or writes font files, may preload flash with
 * program(), starts the sub-task and waits for endofSubTask. Spies go up before the sub-task
 * starts, so early signals are caught too. Font files live in a temporary folder shared by the
 * whole class, so a test writes the ones it relies on.
 */
#include <QtTest>

#include "../../OHOVIZ/hovizimagedb.h"
#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhoviz01module.h"
#include "ModuleObj/qjemvot02module.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/qparambacklighthoviz.h"
#include "ParamObj/qparamhoviz.h"
#include "badbus.h"
#include "enginetestfixture.h"
#include "logcapture.h"
#include "myfontmanager.h"
#include "myoifmanager.h"
#include "mysendhovizimagemanager.h"
#include "simlcdmodule.h"

using E = MyFrameDecEnum;

namespace {

// The top byte of a serial is the module type: 0x26 is 38 and 0x29 is 41. LcdFixture passes the
// serial and the type separately, so the two have to be kept in agreement here.
constexpr quint32 kMonoSerial = 0x26000040;
constexpr quint32 kColourSerial = 0x29000041;

// Takes the first argument of each recorded emission, in the order emitted, so a whole sequence of
// percentages can be compared in one go. An empty spy gives an empty list.
QList<int> ints(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out.append(args.first().toInt());
    return out;
}

// For taskInfo the first argument is the text shown to the user. The order is kept, since some
// tests look at the last text or at which of two came first.
QStringList infoTexts(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out.append(args.first().toString());
    return out;
}

// Lengths in the order the writes arrived, which shows how the engine cut the data into pieces as
// well as how much it sent.
QList<int> writeLengths(const SimLcdModule &sim)
{
    QList<int> out;
    for (const SimLcdModule::Write &w : sim.writes())
        out.append(w.length);
    return out;
}

// An erase is recorded as a pair, start address first and unit size second. This keeps the
// addresses; fontsWrittenByTheirPlans() reads the sizes itself.
QList<quint32> eraseAddresses(const SimLcdModule &sim)
{
    QList<quint32> out;
    for (const auto &e : sim.erases())
        out.append(e.first);
    return out;
}

// A picture of exactly `bytes` bytes as one image list entry: 6 bytes of
// directory, 8 of header, 2 per pixel.
QSize imageOfListSize(int bytes)
{
    // For 1500 bytes this gives (1500 - 14) / 2 = 743 pixels in one row, and 743 * 2 + 14 is 1500
    // again. An odd count would be rounded down by the division, so pass an even one of at least
    // 16.
    return QSize((bytes - 14) / 2, 1);
}

// The engine against the master simulator with an LCD push-button behind
// it, and an images database whose pictures the module must hold.
class LcdFixture {
public:
    // Meant for types 38 and 41: whatever is not 38 gets the QJemvot02Module object and the colour
    // serial.
    LcdFixture(int type)
        : sim(new SimLcdModule(type == 38 ? kMonoSerial : kColourSerial, type))
    {
        if (type == 38)
            module.reset(QBaseModule::make<QHoViz01Module>(kMonoSerial, QVersionNumber(2)));
        else
            module.reset(QBaseModule::make<QJemvot02Module>(kColourSerial, QVersionNumber(3)));
        // The simulated module joins the master here, before a test calls engine.connect(), so it
        // is already on the bus when the connection is made.
        engine.master().addModule(sim);
        // Code page 1252 is what the font tests build on: a flash header naming cp1252 counts as
        // already loaded, while cp1250, cp1257 or a blank header leads to an upload of the CP1252
        // files.
        oif.getParamGlobal()->setCodePage(1252);
        engine.engine().setOif(&oif);
    }
    // Members go in reverse order of declaration, so oif is destroyed before engine. Clearing it
    // first keeps the engine from holding a pointer to a dead object while it shuts down.
    ~LcdFixture() { engine.engine().clearOif(); }

    // The module's one button shows the same picture on and off.
    quint32 setPicture(const QSize &size)
    {
        // The other keys are set to OutNone so that they add no pictures, and both states of key 0
        // share one database key. The image list then has a single entry, and its size is the one
        // imageOfListSize() was asked for.
        const quint32 key = db.add(QStringLiteral("picture.bmp"), size, Qt::red);
        for (int i = 1; i < QHovizModule::kKeyCount; ++i)
            static_cast<QHovizOutIo *>(module->getOutputIo(i))->setHovizOutType(QHovizOutIo::OutNone);
        auto *out = static_cast<QHovizOutIo *>(module->getOutputIo(0));
        out->setHovizOutType(QHovizOutIo::OutPictures);
        out->setDbImageId1(key);
        out->setDbImageId2(key);
        return key;
    }
    void setScreensaver(const QSize &size)
    {
        // The type has to be Personalized for the screensaver to come from an image of the
        // database; the image id alone does not select it.
        const quint32 key = db.add(QStringLiteral("saver.bmp"), size, Qt::blue);
        QParamBacklightHoviz *backlight = module->getScreenParam()->getBacklightParam();
        backlight->setScreensaverType(QParamBacklightHoviz::Personalized);
        backlight->setScreensaverImageId(int(key));
    }
    // Builds the image list from the module's present settings, so call it after setPicture(). The
    // tests use it as the expected flash content, which means they check that the bytes arrive,
    // not that the picture is encoded correctly.
    QByteArray imageBytes()
    {
        OifDbImagesManager images;
        return MySendHovizImageManager(&images).getImageByteArray(module.data());
    }
    // The counterpart of imageBytes() for the screensaver; it needs setScreensaver() to have run.
    QByteArray screensaverBytes()
    {
        OifDbImagesManager images;
        return MySendHovizImageManager(&images).getScreenSaverByteArray(module.data());
    }

    // The order of these members matters: they are built from top to bottom and destroyed from
    // bottom to top, so the module object goes first and the image database outlives the engine.
    HovizImageDb db;
    EngineFixture engine;
    MyOifManager oif;
    // Handed to the master in the constructor and kept here to read its records; the fixture does
    // not delete it.
    SimLcdModule *sim;
    // Made by QBaseModule::make and released through QBaseModule's own Discard rather than a plain
    // delete.
    QScopedPointer<QHovizModule, QBaseModule::Discard> module;
};

} // namespace

// The picture and font uploads of the LCD push-buttons end to end against a
// simulated module whose flash behaves as flash does.
class TestEngineLcd : public QObject {
    Q_OBJECT
private slots:
    // QSignalSpy stores arguments as QVariant, so the status enum of endofSubTask has to be a
    // registered metatype before the first spy on that signal is created.
    void initTestCase() { qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>(); }
    // Redirects the bundled data to the temporary folder before each test, so getFont() finds the
    // files of writeFont(). cleanup() takes the redirection back after each test, also after a
    // failed one.
    void init() { QIniSettings::setBundledDataPathOverride(m_fonts.path()); }
    void cleanup() { QIniSettings::setBundledDataPathOverride(QString()); }

    void matchingImagesAreLeftAlone_data();
    void matchingImagesAreLeftAlone();
    void differingImagesAreErasedAndWritten();
    void everySectorTheBytesNeedIsErased_data();
    void everySectorTheBytesNeedIsErased();
    void bytesPastTheirAreaAreRefused_data();
    void bytesPastTheirAreaAreRefused();
    void fontOfTheCodePageAlreadyLoaded();
    void fontsWrittenByTheirPlans_data();
    void fontsWrittenByTheirPlans();
    void oversizedOrMissingFontIsRefused_data();
    void oversizedOrMissingFontIsRefused();
    void abortBetweenTwoFontsEndsTheUpload();
    void failedSendEndsTheUpload_data();
    void failedSendEndsTheUpload();
    void uploadUnderABadBus_data();
    void uploadUnderABadBus();
    void cleanupTestCase();

private:
    QStringList m_table; // upload | fault | end, printed at the end
    void writeFont(const QString &name, int size, char fill);
    // One folder for the whole run: a font file written by one test is still there in the next. A
    // test that needs a file to be absent has to remove it.
    QTemporaryDir m_fonts;
};

// Writes a font file of exactly `size` bytes. The header text is 18 characters long and the rest
// is `fill`, so size 4000 gives 3982 fill bytes; `size` must not be below 18. A different fill per
// font makes mixed-up fonts show in the flash comparison. A failed QVERIFY leaves just this
// helper: the test is marked as failed but runs on.
void TestEngineLcd::writeFont(const QString &name, int size, char fill)
{
    QDir().mkpath(m_fonts.filePath(QStringLiteral("font")));
    QFile file(m_fonts.filePath(QStringLiteral("font/") + name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("font cp1252 header") + QByteArray(size - 18, fill));
}

void TestEngineLcd::matchingImagesAreLeftAlone_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("screensaver");
    QTest::newRow("38, images only") << 38 << false;
    QTest::newRow("38, with screensaver") << 38 << true;
    QTest::newRow("41, with screensaver") << 41 << true;
}

// When the flash already holds the right bytes, the upload has to end with TaskOk after comparing
// checksums, with no erase and no write.
void TestEngineLcd::matchingImagesAreLeftAlone()
{
    QFETCH(int, type);
    QFETCH(bool, screensaver);
    LcdFixture f(type);
    QVERIFY(f.engine.connect());
    f.setPicture(QSize(5, 3));
    if (screensaver)
        f.setScreensaver(QSize(4, 4));
    // program() fills the flash directly and is not recorded as a write, so the empty writes()
    // below speaks for the engine alone. The base address comes from the manager because it
    // differs between the two types.
    f.sim->program(quint32(MySendHovizImageManager::getImageBaseAdress(f.module.data())), f.imageBytes());
    if (screensaver)
        f.sim->program(quint32(MySendHovizImageManager::getScreenSaverBaseAdress(f.module.data())),
                       f.screensaverBytes());
    QSignalSpy ends(&f.engine.engine(), &MyTreatComPc::endofSubTask);
    QCOMPARE(f.engine.engine().subTask_SendHOVIZlmage(f.module.data(), false), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskOk));
    // One checksum request per area: the image list, plus the screensaver when there is one.
    QCOMPARE(f.sim->framesOf(E::COCHECKSUMEXT), screensaver ? 2 : 1);
    QVERIFY(f.sim->erases().isEmpty());
    QVERIFY(f.sim->writes().isEmpty());
}

// The flash does not hold the picture, so the engine has to erase and write it. The 1500 bytes fit
// in one 64 KiB sector, hence a single erase at 0x100000, and go out as 700 + 700 + 100.
void TestEngineLcd::differingImagesAreErasedAndWritten()
{
    LcdFixture f(38);
    QVERIFY(f.engine.connect());
    f.setPicture(imageOfListSize(1500));
    const QByteArray bytes = f.imageBytes();
    QCOMPARE(bytes.size(), 1500);
    QSignalSpy ends(&f.engine.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy percent(&f.engine.engine(), &MyTreatComPc::subtask_upDateProcent);
    QCOMPARE(f.engine.engine().subTask_SendHOVIZlmage(f.module.data(), false), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskOk));
    QCOMPARE(eraseAddresses(*f.sim), QList<quint32>{0x100000});
    QCOMPARE(writeLengths(*f.sim), (QList<int>{700, 700, 100}));
    QCOMPARE(ints(percent), (QList<int>{0, 46, 100}));
    QCOMPARE(f.sim->flash().mid(0x100000, 1500), bytes);
    // Flash can only be written properly after an erase; the simulator notes writes to places that
    // were not erased, so this proves the order as well as the extent of the erasing.
    QVERIFY(f.sim->unerasedWrites().isEmpty());
    QCOMPARE(f.sim->framesOf(E::COCHECKSUMEXT), 2); // before and after
}

void TestEngineLcd::everySectorTheBytesNeedIsErased_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("saver");
    QTest::addColumn<QList<quint32>>("erased");
    // 399,440 bytes of images need 7 sectors
    QTest::newRow("41, long image list") << 41 << QSize(632, 316) << QSize()
                                         << QList<quint32>{0, 0x10000, 0x20000, 0x30000, 0x40000, 0x50000, 0x60000};
    // a full-screen screensaver needs 3
    QTest::newRow("41, full-screen screensaver") << 41 << QSize(2, 2) << QSize(320, 240)
                                                 << QList<quint32>{0, 0xA0000, 0xB0000, 0xC0000};
}

// The erase has to cover the data's full length, not just its first sector. With 64 KiB sectors,
// 632 x 316 pixels take 399,438 bytes, or 6.1 sectors, so seven are erased; a 320 x 240
// screensaver takes 153,614 bytes, or 2.3 sectors, so three are erased from 0xA0000.
void TestEngineLcd::everySectorTheBytesNeedIsErased()
{
    QFETCH(int, type);
    QFETCH(QSize, picture);
    QFETCH(QSize, saver);
    QFETCH(QList<quint32>, erased);
    LcdFixture f(type);
    QVERIFY(f.engine.connect());
    f.setPicture(picture);
    // A row without a screensaver passes a default QSize, which is not valid, and the module keeps
    // its screensaver settings as they were.
    if (saver.isValid())
        f.setScreensaver(saver);
    QSignalSpy ends(&f.engine.engine(), &MyTreatComPc::endofSubTask);
    QCOMPARE(f.engine.engine().subTask_SendHOVIZlmage(f.module.data(), false), MyTreatComPc::NoError);
    // The long limit is for the amount of data: hundreds of kilobytes go through in small frames.
    QCOMPARE(EngineFixture::waitEnd(ends, 120000), int(MyTreatComPc::TaskOk));
    QCOMPARE(eraseAddresses(*f.sim), erased);
    QVERIFY(f.sim->unerasedWrites().isEmpty());
    // The image list of type 41 starts at address 0, so the left end of the flash is the area to
    // compare.
    QCOMPARE(f.sim->flash().left(f.imageBytes().size()), f.imageBytes());
}

void TestEngineLcd::bytesPastTheirAreaAreRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("saver");
    QTest::addColumn<QString>("text");
    // 0x100000 + 399,438 reaches the screensaver area at 0x150000
    QTest::newRow("38, image list") << 38 << QSize(632, 316) << QSize()
                                    << "The image list of %1 is 399438 bytes, more than the 327680 bytes of its memory area";
    // 153,614 bytes at 0x150000 reach the big font at 0x160000
    QTest::newRow("38, screensaver") << 38 << QSize(2, 2) << QSize(320, 240)
                                     << "The screensaver image of %1 is 153614 bytes, more than the 65536 bytes of its "
                                        "memory area";
}

// Data larger than its area would run into the next one, so the upload has to be refused before
// anything is erased. The limits are the gaps between bases: 0x150000 - 0x100000 is 327,680 bytes
// for images, and 0x160000 - 0x150000 is 65,536 for the screensaver.
void TestEngineLcd::bytesPastTheirAreaAreRefused()
{
    QFETCH(int, type);
    QFETCH(QSize, picture);
    QFETCH(QSize, saver);
    QFETCH(QString, text);
    LcdFixture f(type);
    QVERIFY(f.engine.connect());
    f.setPicture(picture);
    // The images are put in the flash beforehand so that they match and need no upload. The
    // screensaver is then the one thing left to write, and the empty erase and write lists below
    // show that its refusal came first.
    if (saver.isValid()) {
        f.setScreensaver(saver);
        f.sim->program(0x100000, f.imageBytes());
    }
    QSignalSpy ends(&f.engine.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy infos(&f.engine.engine(), &MyTreatComPc::taskInfo);
    // The refusal does not show in the return value: the sub-task starts with NoError and reports
    // the problem later through endofSubTask and taskInfo.
    QCOMPARE(f.engine.engine().subTask_SendHOVIZlmage(f.module.data(), false), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskError));
    QVERIFY(f.sim->erases().isEmpty());
    QVERIFY(f.sim->writes().isEmpty());
    QVERIFY2(infoTexts(infos).contains(text.arg(f.module->getModuleDescription(false, false))),
             qPrintable(infoTexts(infos).join(" | ")));
}

// The engine reads the start of the small font's area, finds the code page of the project there
// and stops. That one read decides for all three fonts, as no other is made.
void TestEngineLcd::fontOfTheCodePageAlreadyLoaded()
{
    LcdFixture f(38);
    QVERIFY(f.engine.connect());
    f.sim->program(0x178000, QByteArray("font cp1252 small"));
    QSignalSpy ends(&f.engine.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy infos(&f.engine.engine(), &MyTreatComPc::taskInfo);
    QCOMPARE(f.engine.engine().subTask_SendHOVIZFont(f.module.data(), false), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskOk));
    QCOMPARE(f.sim->framesOf(E::COREADMEMEXT), 1);
    QCOMPARE(infoTexts(infos).last(), QStringLiteral("CP1252 loaded"));
    QVERIFY(f.sim->erases().isEmpty());
    QVERIFY(f.sim->writes().isEmpty());
}

// `units` are erase sizes in KiB, one for each address. For type 38 the small font takes two 4 KiB
// units, at 0x178000 and 0x179000, the medium one 32 KiB at 0x170000 and the big one 64 KiB at
// 0x160000. Type 41 uses a 64 KiB unit per font.
void TestEngineLcd::fontsWrittenByTheirPlans_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QList<quint32>>("erased");
    QTest::addColumn<QList<int>>("units");
    QTest::newRow("38, other code page") << 38 << QByteArray("font cp1250")
                                         << QList<quint32>{0x178000, 0x179000, 0x170000, 0x160000}
                                         << QList<int>{4, 4, 32, 64};
    QTest::newRow("38, no code page") << 38 << QByteArray(256, '\0')
                                      << QList<quint32>{0x178000, 0x179000, 0x170000, 0x160000}
                                      << QList<int>{4, 4, 32, 64};
    QTest::newRow("41, other code page") << 41 << QByteArray("font cp1257")
                                         << QList<quint32>{0x0F0000, 0x0E0000, 0x0D0000} << QList<int>{64, 64, 64};
}

// Uploads fonts that fill their areas to the last byte, the largest case that must still be
// accepted, then checks the erase plan and the flash content of all three.
void TestEngineLcd::fontsWrittenByTheirPlans()
{
    QFETCH(int, type);
    QFETCH(QByteArray, header);
    QFETCH(QList<quint32>, erased);
    QFETCH(QList<int>, units);
    // The two types read differently named files: type 41 has OZEV- in the name, so its fonts do
    // not overwrite those of type 38 in the shared folder.
    const QString family = type == 41 ? QStringLiteral("OZEV-") : QString();
    // each as large as its area allows
    const auto area = [type](int size) {
        return MyFontManager::getFontAreaSize(QBaseModuleDefs::ModuleType(type), MyFontManager::FontSize(size));
    };
    // FontSize 0, 1 and 2 are small, medium and big, and belong to the files S8, S7 and S6: the
    // number in the file name falls as the font grows.
    writeFont(QStringLiteral("S8-") + family + "CP1252-WESTE.raw", area(0), 'S');
    writeFont(QStringLiteral("S7-") + family + "CP1252-WESTE.raw", area(1), 'M');
    writeFont(QStringLiteral("S6-") + family + "CP1252-WESTE.raw", area(2), 'B');
    LcdFixture f(type);
    QVERIFY(f.engine.connect());
    const quint32 smallBase = type == 38 ? 0x178000 : 0x0F0000;
    // Puts a foreign or blank header where the engine looks for the code page, so that it decides
    // to upload.
    f.sim->program(smallBase, header);
    QSignalSpy ends(&f.engine.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy infos(&f.engine.engine(), &MyTreatComPc::taskInfo);
    QCOMPARE(f.engine.engine().subTask_SendHOVIZFont(f.module.data(), false), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends, 120000), int(MyTreatComPc::TaskOk));
    // The lists are compared in order, so the fonts must also be erased small first, then medium,
    // then big.
    QCOMPARE(eraseAddresses(*f.sim), erased);
    QList<int> erasedUnits;
    for (const auto &e : f.sim->erases())
        erasedUnits << e.second;
    QCOMPARE(erasedUnits, units);
    QVERIFY(f.sim->unerasedWrites().isEmpty());
    const auto type_ = QBaseModuleDefs::ModuleType(type);
    for (int size = 0; size < 3; ++size) {
        const auto s = MyFontManager::FontSize(size);
        const QByteArray font = MyFontManager::getFont(quint16(1252), s, type_);
        QCOMPARE(f.sim->flash().mid(MyFontManager::getFontBaseAddress(type_, s), font.size()), font);
    }
    // small, medium and big in that order, each from its own base
    QCOMPARE(f.sim->writes().first().address, smallBase);
    QVERIFY(infoTexts(infos).indexOf(QStringLiteral("Writing little font..."))
            < infoTexts(infos).indexOf(QStringLiteral("Writing big font...")));
    QVERIFY(infoTexts(infos).contains(QStringLiteral("Prepare loading CP1252")));
}

void TestEngineLcd::oversizedOrMissingFontIsRefused_data()
{
    QTest::addColumn<int>("mediumSize"); // 0: no file
    QTest::addColumn<QString>("text");
    QTest::newRow("medium above its 32 KiB") << 32 * 1024 + 1 << "more than the 32768 bytes of its memory area";
    QTest::newRow("medium missing") << 0 << "Error font not found";
}

// All fonts are checked before the first erase. The small one is good here, yet nothing may be
// erased or written, because the medium one is 32,769 bytes, one above its limit, or has no file.
void TestEngineLcd::oversizedOrMissingFontIsRefused()
{
    QFETCH(int, mediumSize);
    QFETCH(QString, text);
    // An earlier test may have left this file in the shared folder, and the row with size 0 needs
    // it gone.
    QFile::remove(m_fonts.filePath(QStringLiteral("font/S7-CP1252-WESTE.raw")));
    writeFont(QStringLiteral("S8-CP1252-WESTE.raw"), 4000, 'S');
    writeFont(QStringLiteral("S6-CP1252-WESTE.raw"), 4000, 'B');
    if (mediumSize)
        writeFont(QStringLiteral("S7-CP1252-WESTE.raw"), mediumSize, 'M');
    LcdFixture f(38);
    QVERIFY(f.engine.connect());
    QSignalSpy ends(&f.engine.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy infos(&f.engine.engine(), &MyTreatComPc::taskInfo);
    QCOMPARE(f.engine.engine().subTask_SendHOVIZFont(f.module.data(), false), MyTreatComPc::NoError);
    QCOMPARE(EngineFixture::waitEnd(ends), int(MyTreatComPc::TaskError));
    QVERIFY(f.sim->erases().isEmpty());
    QVERIFY(f.sim->writes().isEmpty());
    QVERIFY2(infoTexts(infos).last().endsWith(text), qPrintable(infoTexts(infos).last()));
}

void TestEngineLcd::abortBetweenTwoFontsEndsTheUpload()
{
    // The dialog stops the upload as the small font is done, before the
    // medium one is begun: nothing more is written and the only end told
    // is the abort.
    writeFont(QStringLiteral("S8-CP1252-WESTE.raw"), 4000, 'S');
    writeFont(QStringLiteral("S7-CP1252-WESTE.raw"), 4000, 'M');
    writeFont(QStringLiteral("S6-CP1252-WESTE.raw"), 4000, 'B');
    LcdFixture f(38);
    QVERIFY(f.engine.connect());
    f.sim->program(0x178000, QByteArray("font cp1250"));
    MyTreatComPc &engine = f.engine.engine();
    QSignalSpy ends(&engine, &MyTreatComPc::endofSubTask);
    // -1 means that no abort has happened yet; afterwards it holds the number of writes made up to
    // that moment.
    int writesAtAbort = -1;
    // The lambda runs inside the engine's own emit, so abortSubTask() re-enters the engine while
    // it is still handling the end of the small font. The test on writesAtAbort keeps a later 100
    // from aborting a second time.
    QObject::connect(&engine, &MyTreatComPc::subtask_upDateProcent, [&](int percent) {
        if (percent == 100 && writesAtAbort < 0) {
            writesAtAbort = f.sim->writes().size();
            QCOMPARE(engine.abortSubTask(), MyTreatComPc::NoError);
        }
    });
    QCOMPARE(engine.subTask_SendHOVIZFont(f.module.data(), false), MyTreatComPc::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(writesAtAbort >= 0, 60000);
    // Gives events still waiting a chance to run, so that a second end or a late write would show
    // in the checks below.
    QCoreApplication::processEvents();
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskAborted);
    QVERIFY(!engine.isWaiting());
    QCOMPARE(engine.getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QCOMPARE(f.sim->writes().size(), writesAtAbort);
}

void TestEngineLcd::failedSendEndsTheUpload_data()
{
    QTest::addColumn<bool>("fonts");
    QTest::addColumn<int>("failing"); // the n-th frame of the upload, from its hello
    // images of 1500 bytes: hello, checksum, one erase, writes of 700, 700, 100
    QTest::newRow("images: the erase") << false << 3;
    QTest::newRow("images: the second write") << false << 5;
    // fonts of 2000, 1000 and 1000 bytes: hello, header read, four erases, writes
    QTest::newRow("fonts: the first erase") << true << 3;
    QTest::newRow("fonts: the second erase") << true << 4;
    QTest::newRow("fonts: the first write") << true << 7;
    QTest::newRow("fonts: the second write") << true << 8;
}

void TestEngineLcd::failedSendEndsTheUpload()
{
    // A frame of the upload that cannot be sent ends it at once: no wait
    // runs for it, and the module would be left half erased or half written
    // by an upload that never ends.
    QFETCH(bool, fonts);
    QFETCH(int, failing);
    // Fonts and picture are both prepared whichever upload the row asks for, and the flash header
    // names another code page so that the font upload does not stop after its header read.
    writeFont(QStringLiteral("S8-CP1252-WESTE.raw"), 2000, 'S');
    writeFont(QStringLiteral("S7-CP1252-WESTE.raw"), 1000, 'M');
    writeFont(QStringLiteral("S6-CP1252-WESTE.raw"), 1000, 'B');
    LcdFixture f(38);
    QVERIFY(f.engine.connect());
    f.setPicture(imageOfListSize(1500));
    f.sim->program(0x178000, QByteArray("font cp1250"));
    // Counting for images: hello 1, checksum 2, erase 3, writes 4 to 6, so 5 is the second write.
    // For fonts the four erases are 3 to 6, so 7 is the first write.
    f.engine.engine().failSendNumber = failing;
    QSignalSpy ends(&f.engine.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy errors(&f.engine.engine(), &MyTreatComPc::errorSendFrame);
    LogCapture log;
    QCOMPARE(fonts ? f.engine.engine().subTask_SendHOVIZFont(f.module.data(), false)
                   : f.engine.engine().subTask_SendHOVIZlmage(f.module.data(), false),
             MyTreatComPc::NoError);
    // The short limit is part of the test: the end has to follow from the failed send itself, not
    // from a long time-out.
    QCOMPARE(EngineFixture::waitEnd(ends, 3000), int(MyTreatComPc::TaskError));
    QCOMPARE(f.engine.engine().getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().value<MyTreatComPc::ComError>(), MyTreatComPc::ErrorTaskComFail);
    // The count stops at the failed frame, so the engine tried to send nothing after it.
    QCOMPARE(f.engine.engine().sends, failing);
}

void TestEngineLcd::uploadUnderABadBus_data()
{
    QTest::addColumn<bool>("fonts");
    QTest::addColumn<BadBusFault>("fault");
    // Every fault is crossed with both uploads, so a fault added to badBusFaults() is tested for
    // images and fonts without a change here.
    for (const bool fonts : {false, true})
        for (const auto &fault : badBusFaults())
            QTest::addRow("%s: %s", fonts ? "LCD fonts" : "LCD images", fault.first) << fonts << fault.second;
}

// The images and the fonts of an LCD push-button on a clean link and under
// each fault of a bad bus: each ends within its own time-outs, with TaskOk
// only when the module's flash holds every byte, else with a failure status.
void TestEngineLcd::uploadUnderABadBus()
{
    QFETCH(bool, fonts);
    QFETCH(BadBusFault, fault);
    writeFont(QStringLiteral("S8-CP1252-WESTE.raw"), 1200, 'S');
    writeFont(QStringLiteral("S7-CP1252-WESTE.raw"), 900, 'M');
    writeFont(QStringLiteral("S6-CP1252-WESTE.raw"), 800, 'B');
    LcdFixture f(38);
    QVERIFY(f.engine.connect());
    LogCapture log;
    f.setPicture(imageOfListSize(1500));
    f.sim->program(0x178000, QByteArray("font cp1250"));
    // Applied after connect(), so the fault disturbs the upload and not the setting up of the
    // connection.
    applyBadBusFault(f.engine.master(), fault, 4);
    QSignalSpy ends(&f.engine.engine(), &MyTreatComPc::endofSubTask);
    QSignalSpy infos(&f.engine.engine(), &MyTreatComPc::taskInfo);
    QElapsedTimer clock;
    clock.start();
    MyTreatComPc &engine = f.engine.engine();
    QCOMPARE(fonts ? engine.subTask_SendHOVIZFont(f.module.data(), false)
                   : engine.subTask_SendHOVIZlmage(f.module.data(), false),
             MyTreatComPc::NoError);
    const int status = EngineFixture::waitEnd(ends, 120000);
    // Lets work already queued finish before the flash is read and the last info text is taken.
    QCoreApplication::processEvents();
    // Compares the flash with the expected bytes independently of the status, so that a TaskOk for
    // an incomplete upload can be told apart from a real one.
    bool done = true;
    if (fonts) {
        for (int size = 0; size < 3; ++size) {
            const auto s = MyFontManager::FontSize(size);
            const QByteArray font = MyFontManager::getFont(quint16(1252), s, QBaseModuleDefs::ModuleType(38));
            // An empty font would equal an empty slice of the flash and pass as written, so it is
            // ruled out first.
            done = done && !font.isEmpty()
                && f.sim->flash().mid(MyFontManager::getFontBaseAddress(QBaseModuleDefs::ModuleType(38), s), font.size())
                       == font;
        }
    } else {
        done = f.sim->flash().mid(0x100000, 1500) == f.imageBytes();
    }
    const QStringList told = infoTexts(infos);
    // The row is added before the checks below, since a failing check leaves the function and the
    // table would otherwise miss the very rows of interest. A negative status from waitEnd() means
    // that no end came in time.
    m_table << QStringLiteral("%1 | %2 (%3 s)")
                   .arg(QString::fromLatin1(QTest::currentDataTag()),
                        status < 0 ? QStringLiteral("did not end")
                                   : QString::fromLatin1(QMetaEnum::fromType<MyTreatComPc::returnOfTaskStatus>()
                                                             .valueToKey(status)) + (done ? ", done" : ", not done"))
                   .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
               + (told.isEmpty() ? QString() : QStringLiteral(", told: ") + told.last());
    QVERIFY2(status >= 0, "the upload did not end");
    // Faults the link can absorb must not show in the result; for the others either success or a
    // clean failure status is accepted.
    if (endsAsOnASteadyLink(fault))
        QCOMPARE(status, int(MyTreatComPc::TaskOk));
    // where the link loses nothing, nothing is written twice
    QCOMPARE(qMax(0, framesWrittenAgainOnACleanLink(f.engine.master(), fault)), 0);
    // TaskOk is a promise that the flash holds everything. Without it, TaskError and TaskTimeout
    // are the two accepted ends; TaskAborted would be wrong, as nobody aborts here.
    if (status == int(MyTreatComPc::TaskOk))
        QVERIFY2(done, qPrintable(QStringLiteral("TaskOk for work not done: ") + told.join(QStringLiteral(" / "))));
    else
        QVERIFY2(status == int(MyTreatComPc::TaskError) || status == int(MyTreatComPc::TaskTimeout),
                 qPrintable(QString::number(status)));
    // what a refusal ended is named
    if (fault == BadBusFault::RefusedOnce && status != int(MyTreatComPc::TaskOk))
        QVERIFY2(told.join(' ').contains(QLatin1String("refused by the module")), "a refusal without a word");
}

// Runs once after all tests, when m_table has collected a line from each row of
// uploadUnderABadBus(). The TABLE mark makes these lines easy to pick out of the test output.
void TestEngineLcd::cleanupTestCase()
{
    for (const QString &line : qAsConst(m_table))
        qInfo().noquote() << "TABLE" << line;
}

QTEST_MAIN(TestEngineLcd)
#include "tst_enginelcd.moc"
