#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "../mytreatcompc/enginetestfixture.h"
#include "badbus.h"
#include "ModuleObj/qhoviz01module.h"
#include "ModuleObj/qjemvot02module.h"
#include "myfontmanager.h"
#include "myhovizchecksumchecker.h"
#include "myhovizdatawriter.h"
#include "myhovizeraser.h"
#include "myhovizfontcheckerwidget.h"
#include "simlcdmodule.h"
#include "oiftestaccess.h"

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kMonoSerial = 0x26000050;
constexpr quint32 kColourSerial = 0x29000051;

QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out.append(args.first().toString());
    return out;
}

QList<MyFrameDec> sentOf(const MasterSimulator &master, int command)
{
    QList<MyFrameDec> out;
    for (const MyFrameDec &f : master.receivedFrames())
        if (f.getCommand() == command)
            out.append(f);
    return out;
}

} // namespace

// The memory tasks and the font checker against a simulated LCD
// push-button whose flash behaves as flash does.
class TestMyHovizTasks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<MyTreatComPc::ComError>(); }
    void init() { QIniSettings::setBundledDataPathOverride(m_dir.path()); }
    void cleanup() { QIniSettings::setBundledDataPathOverride(QString()); }

    void writerBlocksFollowTheLink();
    void checksumOverTheFileHead_data();
    void checksumOverTheFileHead();
    void checksumOfTheWrongWidth();
    void eraserRunsItsPlan();
    void checkerFlashEndsVerified_data();
    void checkerFlashEndsVerified();
    void checkerEraseAndRefusals();
    void rebootWaitsForTheTask();
    void rebootNeverAcknowledgedGoesOnce();
    void disabledWithoutLink();
    void fontEraseFlashAndCheckUnderABadBus_data() { addBadBusRows(); }
    void fontEraseFlashAndCheckUnderABadBus();

private:
    QString writeFile(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir;
};

QString TestMyHovizTasks::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    return path;
}

void TestMyHovizTasks::writerBlocksFollowTheLink()
{
    EngineFixture f;
    QVERIFY(f.connect());
    auto *sim = new SimLcdModule(kMonoSerial, 38);
    f.master().addModule(sim);
    f.engine().getOhuvPort()->setBufLen(1024);
    sim->program(0x170000, QByteArray(4096, char(0xFF)));
    QByteArray data(2500, Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    MyHovizDataWriter writer(nullptr, &f.engine());
    QSignalSpy infos(&writer, &MyHovizMemoryTask::info);
    QSignalSpy done(&writer, &MyHovizDataWriter::success);
    QCOMPARE(writer.writeData(kMonoSerial, 0x170000, data), MyTreatComPc::NoError);
    QVERIFY(done.wait(20000));
    QCOMPARE(texts(infos), (QStringList{"Writing address 0x00170000 (0%) ...", "Writing address 0x00170400 (40%) ...",
                                        "Writing address 0x00170800 (81%) ..."}));
    QCOMPARE(sim->flash().mid(0x170000, 2500), data);
    const QList<MyFrameDec> frames = sentOf(f.master(), E::COWRITEMEMEXT);
    QCOMPARE(frames.size(), 3);
    // addressed to the module by its serial, from this link's sender type
    const QByteArray raw = frames.first().getFrame(E::FORMAT_RAW);
    QCOMPARE(quint8(raw.at(0)), quint8(0xBD));
    QCOMPARE(quint8(raw.at(1)), quint8((3 << 2) | f.engine().getPcComType()));
    QCOMPARE(raw.mid(2, 4).toHex(), QByteArray("26000050"));
    // a smaller link carries smaller blocks
    f.engine().getOhuvPort()->setBufLen(700);
    MyHovizDataWriter small(nullptr, &f.engine());
    QSignalSpy smallDone(&small, &MyHovizDataWriter::success);
    QCOMPARE(small.writeData(kMonoSerial, 0x171000, data.left(1500)), MyTreatComPc::NoError);
    QVERIFY(smallDone.wait(20000));
    QCOMPARE(sim->writes().size(), 3 + 3);
    QCOMPARE(sim->writes().at(3).length, 700);
    QCOMPARE(sim->writes().at(5).length, 100);
    QCOMPARE(writer.writeData(kMonoSerial, 0, QByteArray()), MyTreatComPc::ErrorTaskNoDataFrame);
}

// The module sums at most the first 8776 bytes of an area, so that is what
// the file's checksum and the request cover, whatever the file's length.
void TestMyHovizTasks::checksumOverTheFileHead_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("length"); // asked of the module
    QTest::newRow("sum16, 20000 bytes") << 38 << 20000 << 8776;
    QTest::newRow("crc-32, 10000 bytes") << 41 << 10000 << 8776;
    QTest::newRow("crc-32, 8775 bytes and one zero") << 41 << 8775 << 8776;
}

void TestMyHovizTasks::checksumOverTheFileHead()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(int, length);
    EngineFixture f;
    QVERIFY(f.connect());
    const quint32 serial = type == 38 ? kMonoSerial : kColourSerial;
    auto *sim = new SimLcdModule(serial, type);
    f.master().addModule(sim);
    QByteArray content(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        content[i] = char(i % 251);
    const QString path = writeFile(QStringLiteral("font.raw"), content);
    const auto algo = type == 38 ? MyHovizChecksumChecker::Sum16 : MyHovizChecksumChecker::Crc32;
    const int lastCounted = qMin(size, 8776) - 1;
    struct Case {
        int differingByte; // -1: the module holds the file
        bool match;
    };
    QList<Case> cases{{-1, true}, {lastCounted, false}};
    if (size > 8776)
        cases.append({size - 1, true});
    for (const Case &c : cases) {
        sim->program(0x160000, content + QByteArray(4, '\0'));
        if (c.differingByte >= 0)
            sim->flash()[0x160000 + c.differingByte] = char(~content.at(c.differingByte));
        MyHovizChecksumChecker checker(nullptr, &f.engine());
        QSignalSpy match(&checker, &MyHovizChecksumChecker::checksumMatch);
        QCOMPARE(checker.verifyChecksum(serial, path, 0x160000, algo), MyTreatComPc::NoError);
        QVERIFY(match.wait(20000));
        QCOMPARE(match.first().first().toBool(), c.match);
    }
    const QByteArray asked = sentOf(f.master(), E::COCHECKSUMEXT).first().getData();
    QCOMPARE(asked.mid(3, 3).toHex(), QByteArray::number(length, 16).rightJustified(6, '0'));
    MyHovizChecksumChecker missing(nullptr, &f.engine());
    QCOMPARE(missing.verifyChecksum(serial, m_dir.filePath("none.raw"), 0, algo), MyTreatComPc::ErrorTaskNoDataFrame);
}

// An answer of the other width cannot be read: no verdict comes from it,
// the request's time-out ends the check.
void TestMyHovizTasks::checksumOfTheWrongWidth()
{
    EngineFixture f;
    QVERIFY(f.connect());
    f.master().addModule(new SimLcdModule(kColourSerial, 41)); // answers CRC-32
    MyHovizChecksumChecker checker(nullptr, &f.engine());
    QSignalSpy match(&checker, &MyHovizChecksumChecker::checksumMatch);
    QCOMPARE(checker.verifyChecksum(kColourSerial, writeFile("f.raw", "abcd"), 0x0D0000, MyHovizChecksumChecker::Sum16),
             MyTreatComPc::NoError);
    QSignalSpy infos(&checker, &MyHovizMemoryTask::info);
    QVERIFY(match.wait(20000));
    QCOMPARE(match.first().first().toBool(), false);
    QCOMPARE(texts(infos).last(), QStringLiteral("Communication error : the module's checksum answer could not be read"));
}

void TestMyHovizTasks::eraserRunsItsPlan()
{
    EngineFixture f;
    QVERIFY(f.connect());
    auto *sim = new SimLcdModule(kMonoSerial, 38);
    f.master().addModule(sim);
    MyHovizEraser eraser(nullptr, &f.engine());
    QSignalSpy done(&eraser, &MyHovizEraser::success);
    QSignalSpy infos(&eraser, &MyHovizMemoryTask::info);
    QCOMPARE(eraser.erase(kMonoSerial, MyFontManager::getFontSectors(QBaseModuleDefs::TypeOhoviz01,
                                                                      MyFontManager::Little)),
             MyTreatComPc::NoError);
    QVERIFY(done.wait(20000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(texts(infos), (QStringList{"Erasing address 0x00178000...", "Erasing address 0x00179000..."}));
    QCOMPARE(sim->flash().mid(0x178000, 8192), QByteArray(8192, char(0xFF)));
    QCOMPARE(eraser.erase(kMonoSerial, {}), MyTreatComPc::ErrorTaskNoDataFrame);
}

void TestMyHovizTasks::checkerFlashEndsVerified_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("file");
    QTest::addColumn<quint32>("base");
    QTest::newRow("38 medium, sum") << 38 << 1 << "font/S7-CP1252-WESTE.raw" << quint32(0x170000);
    QTest::newRow("41 big, crc-32") << 41 << 2 << "font/S6-OZEV-CP1252-WESTE.raw" << quint32(0x0D0000);
}

void TestMyHovizTasks::checkerFlashEndsVerified()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(QString, file);
    QFETCH(quint32, base);
    EngineFixture f;
    QVERIFY(f.connect());
    const quint32 serial = type == 38 ? kMonoSerial : kColourSerial;
    auto *sim = new SimLcdModule(serial, type);
    f.master().addModule(sim);
    sim->program(base, QByteArray(4096, char(0xFF)));
    const QByteArray font = QByteArray("cp1252 font ") + QByteArray(3000, 'x');
    writeFile(file, font);
    QScopedPointer<QHovizModule, QBaseModule::Discard> module(type == 38 ? static_cast<QHovizModule *>(QBaseModule::make<QHoViz01Module>(serial, QVersionNumber(2)))
                                                   : QBaseModule::make<QJemvot02Module>(serial, QVersionNumber(3)));
    MyHovizFontCheckerWidget widget(nullptr, &f.engine(), module.data(), MyFontManager::CP1252);
    auto *ui = widget.findChild<QLabel *>(QStringLiteral("lbComStatus"));
    QRadioButton *radio = widget.findChild<QRadioButton *>(size == 1 ? QStringLiteral("radMedium") : QStringLiteral("radBig"));
    QLabel *mark = widget.findChild<QLabel *>(size == 1 ? QStringLiteral("lbMediumStat") : QStringLiteral("lbBigStat"));
    radio->setChecked(true);
    widget.findChild<QPushButton *>(QStringLiteral("pbFlash"))->click();
    QVERIFY(!widget.findChild<QPushButton *>(QStringLiteral("pbReboot"))->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(ui->text(), QStringLiteral("Checksum matches"), 30000);
    QCOMPARE(mark->text(), QStringLiteral("OK"));
    QCOMPARE(sim->flash().mid(int(base), font.size()), font);
    QVERIFY(sim->unerasedWrites().isEmpty());
    QCOMPARE(sentOf(f.master(), E::COCHECKSUMEXT).first().getData().left(3).toHex(),
             QByteArray::number(base, 16).rightJustified(6, '0'));
    QVERIFY(widget.findChild<QPushButton *>(QStringLiteral("pbReboot"))->isEnabled());
}

void TestMyHovizTasks::checkerEraseAndRefusals()
{
    EngineFixture f;
    QVERIFY(f.connect());
    auto *sim = new SimLcdModule(kMonoSerial, 38);
    f.master().addModule(sim);
    LocalModule<QHoViz01Module> moduleHeld(kMonoSerial, QVersionNumber(2));
    QHoViz01Module &module = *moduleHeld;
    MyHovizFontCheckerWidget widget(nullptr, &f.engine(), &module, MyFontManager::CP1252);
    auto *status = widget.findChild<QLabel *>(QStringLiteral("lbComStatus"));
    widget.findChild<QPushButton *>(QStringLiteral("pbErase"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Font erased !"), 30000);
    QCOMPARE(sim->erases(), (QList<QPair<quint32, int>>{{0x178000, 4}, {0x179000, 4}}));
    // no file: nothing is sent
    widget.findChild<QPushButton *>(QStringLiteral("pbFlash"))->click();
    QCOMPARE(status->text(), QStringLiteral("Unable to load font !"));
    QCOMPARE(status->styleSheet(), QStringLiteral("color: red"));
    // a small font larger than its two 4 KiB areas is refused
    writeFile(QStringLiteral("font/S8-CP1252-WESTE.raw"), QByteArray(8193, 'x'));
    widget.findChild<QPushButton *>(QStringLiteral("pbFlash"))->click();
    QVERIFY(status->text().startsWith(QStringLiteral("Font file too large")));
    QVERIFY(sim->writes().isEmpty());
}

void TestMyHovizTasks::rebootWaitsForTheTask()
{
    EngineFixture f;
    QVERIFY(f.connect());
    auto *sim = new SimLcdModule(kMonoSerial, 38);
    f.master().addModule(sim);
    LocalModule<QHoViz01Module> moduleHeld(kMonoSerial, QVersionNumber(2));
    QHoViz01Module &module = *moduleHeld;
    MyHovizFontCheckerWidget widget(nullptr, &f.engine(), &module, MyFontManager::CP1252);
    auto *reboot = widget.findChild<QPushButton *>(QStringLiteral("pbReboot"));
    reboot->click();
    // done once the module acknowledged it
    QTRY_COMPARE_WITH_TIMEOUT(widget.findChild<QLabel *>(QStringLiteral("lbComStatus"))->text(),
                              QStringLiteral("Done !"), 20000);
    QCOMPARE(sim->resets(), 1);
    writeFile(QStringLiteral("font/S8-CP1252-WESTE.raw"), QByteArray(3000, 'x'));
    widget.findChild<QPushButton *>(QStringLiteral("pbChecksum"))->click();
    QVERIFY(!reboot->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(reboot->isEnabled(), 30000);
}

// A restart is carried out as it is read: without its acknowledgement it is
// not sent again, and the installer learns it may not have happened.
void TestMyHovizTasks::rebootNeverAcknowledgedGoesOnce()
{
    EngineFixture f;
    QVERIFY(f.connect());
    f.master().addModule(new SimLcdModule(kMonoSerial, 38));
    f.master().switches().dropFrames = true;
    LocalModule<QHoViz01Module> moduleHeld(kMonoSerial, QVersionNumber(2));
    QHoViz01Module &module = *moduleHeld;
    MyHovizFontCheckerWidget widget(nullptr, &f.engine(), &module, MyFontManager::CP1252);
    auto *status = widget.findChild<QLabel *>(QStringLiteral("lbComStatus"));
    widget.findChild<QPushButton *>(QStringLiteral("pbReboot"))->click();
    QCOMPARE(status->text(), QStringLiteral("Rebooting module..."));
    QTRY_VERIFY_WITH_TIMEOUT(status->text().endsWith(QStringLiteral("it may not have acted.")), 20000);
    QCOMPARE(status->styleSheet(), QStringLiteral("color: red"));
    QCOMPARE(sentOf(f.master(), E::CORESETSOFT).size(), 1);
    QVERIFY(!f.engine().isWaiting());
}

void TestMyHovizTasks::disabledWithoutLink()
{
    EngineFixture f; // never connected
    LocalModule<QHoViz01Module> moduleHeld(kMonoSerial, QVersionNumber(2));
    QHoViz01Module &module = *moduleHeld;
    MyHovizFontCheckerWidget widget(nullptr, &f.engine(), &module, MyFontManager::CP1252);
    QVERIFY(!widget.isEnabled());
    QCOMPARE(widget.toolTip(), QStringLiteral("Brisalto is not connected to your installation."));
}

// A small font erased, written and checked through the font checker over a
// bad bus: each task ends by its own time-outs with the clean run's result,
// or with a communication error in red; a checksum answer that cannot be
// read gives no verdict on the module's memory.
void TestMyHovizTasks::fontEraseFlashAndCheckUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    EngineFixture f;
    QVERIFY(f.connect());
    auto *sim = new SimLcdModule(kMonoSerial, 38);
    f.master().addModule(sim);
    const QByteArray font = QByteArray("cp1252 font ") + QByteArray(2988, 'x');
    writeFile(QStringLiteral("font/S8-CP1252-WESTE.raw"), font);
    LocalModule<QHoViz01Module> moduleHeld(kMonoSerial, QVersionNumber(2));
    QHoViz01Module &module = *moduleHeld;
    MyHovizFontCheckerWidget widget(nullptr, &f.engine(), &module, MyFontManager::CP1252);
    auto *status = widget.findChild<QLabel *>(QStringLiteral("lbComStatus"));
    auto *mark = widget.findChild<QLabel *>(QStringLiteral("lbLittleStat"));
    auto *erase = widget.findChild<QPushButton *>(QStringLiteral("pbErase"));
    auto *flash = widget.findChild<QPushButton *>(QStringLiteral("pbFlash"));
    // the master goes away at the second block written
    applyBadBusFault(f.master(), fault, 4);
    f.master().restartFaultCount();
    const auto idle = [&] {
        const QString text = status->text();
        return erase->isEnabled() && !text.endsWith(QLatin1String("...")) && text != QLatin1String("Font written.");
    };
    erase->click();
    bool ended = QTest::qWaitFor(idle, 30000);
    const bool erased = ended && status->text() == QLatin1String("Font erased !");
    if (erased) {
        flash->click();
        ended = QTest::qWaitFor(idle, 60000);
    }
    const bool written = sim->flash().mid(0x178000, font.size()) == font;
    const bool done = erased && status->text() == QLatin1String("Checksum matches") && mark->text() == QLatin1String("OK");
    qInfo().noquote() << "TABLE LCD font erase, write and check |" << QTest::currentDataTag() << "|"
                      << (ended ? (done ? QStringLiteral("done") : status->text()) : QStringLiteral("did not end"));
    QVERIFY2(ended, qPrintable(status->text()));
    if (endsAsOnASteadyLink(fault))
        QVERIFY2(done, qPrintable(status->text()));
    if (done) {
        QVERIFY(written);
        QCOMPARE(sim->erases(), (QList<QPair<quint32, int>>{{0x178000, 4}, {0x179000, 4}}));
        QCOMPARE(status->styleSheet(), QStringLiteral("color: green"));
        return;
    }
    // what failed is told, and no verdict is given on memory left unread
    QVERIFY2(status->text().startsWith(QLatin1String("Communication error : ")), qPrintable(status->text()));
    if (fault == BadBusFault::Short)
        QCOMPARE(status->text(), QStringLiteral("Communication error : the module's checksum answer could not be read"));
    QCOMPARE(status->styleSheet(), QStringLiteral("color: red"));
    QVERIFY2(mark->text() != QLatin1String("Bad") && mark->text() != QLatin1String("OK"), qPrintable(mark->text()));
    QVERIFY(flash->isEnabled());
}

QTEST_MAIN(TestMyHovizTasks)
#include "tst_myhoviztasks.moc"
