/*
 * Tests the okvo05form dialog in two settings: alone on a fixture's installation, where OK closes
 * it at once, and through Screen, where a simulated device answers over the engine. With a device
 * the dialog works in tasks such as the status poll, a sound test or a network write; taskIndex()
 * is 0 between them, and a DHCP state other than -1 shows that the first poll got its answers.
 * Tests change the named widgets, press OK and read the result back from the module, often as the
 * streamed bytes of its settings. Screen sets the dialog's file manager port before it builds the
 * dialog, so that wallpaper transfers reach its own device. Prompt objects are created first, so
 * that they are in place when the dialog asks or warns.
 */
#include <QtTest>

#include "testports.h"
#include "ipv4entryrows.h"
#include "notsentscene.h"
#include "okvo05form.h"
#include "badbus.h"
#include "paramformfixture.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "retyped.h"
#include "tst_okvo05form_device.h"

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/myokvo05module.h"
#include "logcapture.h"
#include "myframeconstants.h"
#include "myipstatuswidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTcpServer>
#include <QTimeEdit>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kNumber = 0x31;
// Type in the top byte, number in the 24 bits below. The device is built with this serial and the
// reopened installation is searched by it, so both must use the same formula.
constexpr quint32 kSerial = (quint32(QBaseModuleDefs::TypeOkvo05) << 24) | kNumber;

// Taken from the shared test helper, so that a Screen does not rely on a fixed port number.
quint16 freePort()
{
    return TestPorts::reserve();
}

// Questions answered one by one, in the order they come; No once the list is
// empty.
class ScriptedPrompts : public RecordingPrompts
{
public:
    // Taken from the front, one for each question. A test fills the list before the dialog can
    // ask.
    QList<QMessageBox::StandardButton> answers;
    QStringList questions;
    // A question is entered twice, its title in "questions" and its text in "shown". Plain
    // messages do not come through here, so a test can tell from an empty "questions" that the
    // user was told something but asked nothing.
    QMessageBox::StandardButton ask(QWidget *, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        questions << title;
        shown << text;
        // The fallback is No, so a question the test did not expect starts no write and no restart
        // by itself; the list of titles still gives it away.
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }
};

// The COETH requests the program sent, by their first data bytes.
QList<QByteArray> ethRequests(const MasterSimulator &master)
{
    QList<QByteArray> requests;
    for (const MyFrameDec &f : master.receivedFrames())
        if (f.getCommand() == E::COETH)
            requests << f.getData().left(2);
    return requests;
}

// Counts over the whole list of received frames, from the connection on. A test interested in one
// action notes the number before it and expects the difference.
int framesOf(const MasterSimulator &master, int command)
{
    int n = 0;
    for (const MyFrameDec &f : master.receivedFrames())
        n += f.getCommand() == command;
    return n;
}

MyEthCfg fixedCfg(const QString &ip, const QString &mask, const QString &gateway, const QString &dns)
{
    MyEthCfg cfg;
    cfg.setDhcp(false);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(ip));
    entry.setNetmask(QHostAddress(mask));
    cfg.setAddressEntry(entry);
    cfg.setGateway(QHostAddress(gateway));
    cfg.setDns(QHostAddress(dns));
    return cfg;
}

// The screen's settings with `cfg` as their network.
void storeNetwork(MyOkvo05Module *module, const MyEthCfg &cfg)
{
    // This is a copy, so the change takes effect in the module only through setParam(). The other
    // settings are carried along unchanged.
    MyParamOkvoNg param = module->getParam();
    param.setEthCfg(cfg);
    module->setParam(param);
}

void writePng(const QString &path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // In a helper a failed QVERIFY marks the test as failed but returns from the helper alone; the
    // calling test goes on.
    QVERIFY(image.save(path, "PNG"));
}

// The CRC-32 that PNG uses, taken bit by bit from the lowest one. It covers a chunk's type and
// data but not the length in front of them, so callers leave the first four bytes of the chunk
// out.
quint32 pngChunkCrc(const QByteArray &typeAndData)
{
    quint32 crc = 0xFFFFFFFF;
    for (char byte : typeAndData) {
        crc ^= quint8(byte);
        // The subtraction gives a mask: 0xFFFFFFFF when the lowest bit is set, 0 when it is not,
        // so the polynomial is mixed in for a set bit alone. A crc of 1, for example, becomes 0
        // after the shift and then 0xEDB88320.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header claims another size: what a reader learns
// before it decodes anything.
void writePngClaiming(const QString &path, int width, int height)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Two by two pixels keep the file tiny; the claimed size is patched into the finished bytes
    // below.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(&buffer, "PNG"));
    QByteArray png = buffer.data();
    // signature (8), IHDR length and type (8), width and height, then the CRC
    // of the chunk's type and data
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    // PNG numbers are big-endian. The width starts at 8 + 4 + 4 = 16 and the height at 20.
    qToBigEndian(quint32(width), png.data() + 16);
    qToBigEndian(quint32(height), png.data() + 20);
    // Has to come after both sizes are written. The checksum covers 17 bytes from offset 12, the 4
    // of the type and the 13 of the header data, and stands right behind them at 12 + 17 = 29.
    // With the old value a reader could reject the file for its checksum and not for its size.
    qToBigEndian(pngChunkCrc(png.mid(12, 17)), png.data() + 29);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(png);
}

// A whole PNG followed by a text chunk with a broken checksum: only a
// decoder that reads the file to its end meets the chunk, and says so.
void writePngWithBrokenTrailer(const QString &path, int width, int height)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(&buffer, "PNG"));
    QByteArray png = buffer.data();
    // The closing IEND chunk has no data and takes 12 bytes: length, type and checksum of 4 each.
    // Its type therefore starts 4 bytes after its beginning, which the next line confirms.
    const int end = png.size() - 12;
    QCOMPARE(png.mid(end + 4, 4), QByteArray("IEND"));
    // The length is given because the text contains a zero byte, at which the constructor would
    // otherwise stop: 7 letters, the zero and 7 letters make 15.
    const QByteArray text("Comment\0trailer", 15);
    QByteArray chunk(4, '\0');
    // The length field counts the text alone, without type and checksum.
    qToBigEndian(quint32(text.size()), chunk.data());
    chunk += QByteArray("tEXt") + text;
    QByteArray crc(4, '\0');
    // Turning over all the bits of the right checksum gives one that is certainly wrong. mid(4)
    // leaves out the length field, which the checksum does not cover.
    qToBigEndian(quint32(~pngChunkCrc(chunk.mid(4))), crc.data());
    // Placed in front of IEND, so the file still ends as a PNG should and the picture data before
    // it stay intact.
    png.insert(end, chunk + crc);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(png);
}

// A touch screen in the installation and its device behind the simulated
// master; open() connects, opens the dialog and lets its first status
// reading end.
class Screen
{
public:
    // `reopened`: the screen's version as its answer stored it, in an
    // installation saved and opened again
    explicit Screen(const QVersionNumber &version = QVersionNumber(10, 1), bool reopened = false)
    {
        // The module is made in a separate installation, given its version as an answer would give
        // it, and carried over as saved bytes. If a step fails, module stays null and open()
        // returns false.
        if (reopened) {
            MyOifManager made;
            made.createSystemClocks(true);
            // Created with version 1, so that the version tested can only come from
            // setSubVersion() and the saved file.
            if (made.CreateModuleItem(QBaseModuleDefs::TypeOkvo05, kNumber, QVersionNumber(1))) {
                made.getModuleBySerial(kSerial)->setSubVersion(version);
                if (openOifBytes(f.oif(), saveOifBytes(made)))
                    module = dynamic_cast<MyOkvo05Module *>(f.oif().getModuleBySerial(kSerial));
            }
        } else {
            module = f.addModule<MyOkvo05Module>(QBaseModuleDefs::TypeOkvo05, kNumber, version);
        }
        f.oif().setModified(false);
        const quint16 port = freePort();
        // The port is a static setting of the dialog class and the device listens on the same
        // number. It has to be set before a wallpaper is sent; a later Screen replaces it with its
        // own.
        okvo05form::setFileManagerPort(port);
        // The device keeps its received files in the temporary directory, where the wallpaper
        // tests read them back.
        sim = new SimOkvo05Module(kSerial, version, data.path(), port);
        f.master().addModule(sim);
    }
    // Returns false on a missing module, a failed connection or a wait that ran out, so tests wrap
    // it in QVERIFY. The connection is made before the dialog is built, which makes the dialog
    // start its poll by itself.
    bool open()
    {
        if (!module || !f.connect())
            return false;
        dialog.reset(new okvo05form(nullptr, module, f.engine(), &f.oif(), nullptr));
        // The DHCP state is filled before the task is closed, so a second, shorter wait follows
        // until the dialog is idle. A test could otherwise press a button in the tail of the first
        // poll.
        return QTest::qWaitFor([this] { return dialog->ipStatusWidget()->getDhcpState() != -1; }, 15000)
            && QTest::qWaitFor([this] { return dialog->taskIndex() == 0; }, 5000);
    }
    okvo05form &d() { return *dialog; }
    // The installation and the screen hold one fixed network configuration.
    void runsTheStoredNetwork()
    {
        // With the same values on both sides, the comparison that OK makes with the device finds
        // no difference and asks nothing.
        const MyEthCfg ours = fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "0.0.0.0");
        storeNetwork(module, ours);
        sim->stored = ours;
    }

    // Destruction runs from the bottom up: the dialog goes first, while engine, module and data
    // directory still exist. The order of these members matters.
    ParamFormFixture f;
    QTemporaryDir data;
    MyOkvo05Module *module = nullptr;
    SimOkvo05Module *sim = nullptr;
    QScopedPointer<okvo05form> dialog;
};

// The screen's settings as they are streamed into the installation file.
QByteArray streamedHex(const MyParamOkvoNg &param)
{
    // Comparing the stream finds differences a look at single values would miss, such as a null
    // address against 0.0.0.0. Hex with spaces keeps a failed comparison readable.
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << param;
    return bytes.toHex(' ');
}

// An address as the screen's settings hold it: "unset" for none at all.
QString addressText(const QHostAddress &address)
{
    return address.isNull() ? QStringLiteral("unset") : address.toString();
}

// The way back for the rows: "unset" becomes a null address, other text is parsed.
QHostAddress addressOf(const QString &text)
{
    return text == QLatin1String("unset") ? QHostAddress() : QHostAddress(text);
}

} // namespace

// The declaration order is the order in which Qt Test runs the slots, with initTestCase() once
// before the rest. newModule() is private but no slot, so it is not taken for a test.
class TestOkvo05Form : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openingShowsTheSettingsAndOkWritesThem();
    void backlightSavedAsTheWidgetsSay_data();
    void backlightSavedAsTheWidgetsSay();
    void backlightWidgetsFollowTheMode();
    void untouchedOkKeepsTheStoredSettings();
    void okKeepsAnUnsetGatewayAndDns_data();
    void okKeepsAnUnsetGatewayAndDns();
    void deviceCheckTakesAnUnsetAddressAsZeros_data();
    void deviceCheckTakesAnUnsetAddressAsZeros();
    void shownTimesOfAnUnsetScheduleAreWritten_data();
    void shownTimesOfAnUnsetScheduleAreWritten();
    void openingFromAnIoMarksItsRow_data();
    void openingFromAnIoMarksItsRow();
    void doorbellScheduleWithEqualTimesWarns();
    void displayedSensorList();
    void elapsedTime_data();
    void elapsedTime();
    void refusesWithoutModuleOrInstallation();
    void tabIconsAreTheProgramsOwn();
    void slotsInTheirOrder();
    void networkEntryRules();
    void typedAddressIsStoredAsShownOrRefused_data();
    void typedAddressIsStoredAsShownOrRefused();
    void applyNowSendsTheTypedAddress_data();
    void applyNowSendsTheTypedAddress();
    void dhcpSavesAnEmptyEntry();
    void pollReadsTheLiveStatus_data();
    void pollReadsTheLiveStatus();
    void versionAnswerIsStoredWhenItDiffers_data();
    void versionAnswerIsStoredWhenItDiffers();
    void reopenedScreenKeepsItsVersion_data();
    void reopenedScreenKeepsItsVersion();
    void malformedAnswersAreNotTaken_data();
    void malformedAnswersAreNotTaken();
    void timerTicksDuringAPollAddNothing();
    void versionDependentWidgets_data();
    void versionDependentWidgets();
    void soundTestsSendTheSliderVolume();
    void notSentEndsOnlyItsOwnTask_data();
    void notSentEndsOnlyItsOwnTask();
    void pressOutlastsTheEnd_data();
    void pressOutlastsTheEnd();
    void deviceCheckOnOk_data();
    void deviceCheckOnOk();
    void deviceCheckWithoutAnswerCloses();
    void waitingBoxCannotBeClosed();
    void applyNowWritesAndReadsBack();
    void setAsConfigCopiesTheLiveValues();
    void wallpaperChoices();
    void wallpaperSentToTheDevice();
    void wallpaperUnderABadBus_data() { addBadBusRows(); }
    void wallpaperUnderABadBus();
    void refusedTransferStartReleasesTheClient();

private:
    // Puts the screen into the installation and clears the modified flag, so that a later
    // isModified() reports the dialog's work. The result may be null if the module could not be
    // added.
    MyOkvo05Module *newModule(ParamFormFixture &f, const QVersionNumber &version = QVersionNumber(10, 1))
    {
        auto *module = f.addModule<MyOkvo05Module>(QBaseModuleDefs::TypeOkvo05, kNumber, version);
        f.oif().setModified(false);
        return module;
    }
};

void TestOkvo05Form::initTestCase()
{
    // Sets one time zone for the process before the first test, so that results which depend on
    // local time do not vary with the machine.
    qputenv("TZ", "Etc/UTC");
}

// Goes once through the whole path without a connection: module to widgets, edits, OK, and back to
// the module. The values are chosen so that the ones left alone can be told from the ones that
// were changed.
void TestOkvo05Form::openingShowsTheSettingsAndOkWritesThem()
{
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    QVERIFY(module);
    module->setName(QStringLiteral("Hall screen"));
    MyParamOkvoNg param = module->getParam();
    // The sliders work in steps of ten. 75 is shown as 7, and the 8 set below is stored as 80; a
    // doorbell volume of 30 is shown as 3 and stays 30.
    param.setTouchVolume(75);
    param.setDoorbellVolume(30);
    param.setRepeatDoorbell(false);
    param.setDoorbellScheduleEnabled(true);
    param.setDoorbellSchedule(QTime(8, 0), QTime(20, 30));
    MyParamBacklightOkvoNg backlight = param.getBacklight();
    backlight.setDayIntensity(100);
    backlight.setNightIntensity(100);
    param.setBacklight(backlight);
    module->setParam(param);
    // Inputs are counted from 0 here and from 1 in the widget names, so this one belongs to
    // cbLong2.
    static_cast<QInputIo *>(module->getIoOfKind(QBaseIoDefs::TypeInputIo, 1))->setLinksTempoMode(true);

    okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Hall screen"));
    QCOMPARE(child<QLineEdit>(d, "lineEditModuleName")->text(), QStringLiteral("Hall screen"));
    QCOMPARE(child<QSlider>(d, "sliderVolume")->value(), 7);
    QCOMPARE(child<QSlider>(d, "sliderCallVolume")->value(), 3);
    QVERIFY(!child<QCheckBox>(d, "cbRepeatRing")->isChecked());
    QVERIFY(child<QGroupBox>(d, "grpLimitDoorbell")->isChecked());
    QCOMPARE(child<QTimeEdit>(d, "timeLimitDoorbellEnd")->time(), QTime(20, 30));
    QCOMPARE(child<QSpinBox>(d, "spinBoxIntensityDay")->value(), 100);
    QVERIFY(child<QCheckBox>(d, "cbLong2")->isChecked());
    QVERIFY(!child<QCheckBox>(d, "cbLong1")->isChecked());
    QVERIFY(child<QLabel>(d, "lbConnectError")->text().contains(QStringLiteral("not connected")));
    // offline, the status box shows the MAC the device must have
    QCOMPARE(d.ipStatusWidget()->getMacAddress().size(), 6);
    QVERIFY(prompts.shown.isEmpty());

    child<QLineEdit>(d, "lineEditModuleName")->setText(QStringLiteral("Kitchen screen"));
    child<QSlider>(d, "sliderVolume")->setValue(8);
    child<QLineEdit>(d, "LineEditKEW1")->setText(QStringLiteral("Door"));
    child<QCheckBox>(d, "cbLong1")->setChecked(true);
    child<QLineEdit>(d, "lineEditGesture1")->setText(QStringLiteral("Wave"));
    child<QLineEdit>(d, "lineEditLed4")->setText(QStringLiteral("Alarm"));
    // The edits so far live in the widgets alone. The installation is touched by OK and not by
    // typing.
    QVERIFY(!f.oif().isModified());
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);

    // offline the dialog closes at once with its own configuration
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(f.oif().isModified());
    QCOMPARE(module->getName(), QStringLiteral("Kitchen screen"));
    const MyParamOkvoNg saved = module->getParam();
    QCOMPARE(int(saved.getTouchVolume()), 80);
    QCOMPARE(int(saved.getDoorbellVolume()), 30);
    QCOMPARE(saved.getDoorbellSchedule(), qMakePair(QTime(8, 0), QTime(20, 30)));
    // a stored 100 % comes back as 100 %
    QCOMPARE(int(saved.getBacklight().getDayIntensity()), 100);
    QCOMPARE(int(saved.getBacklight().getNightIntensity()), 100);
    auto *input = static_cast<QInputIo *>(module->getIoOfKind(QBaseIoDefs::TypeInputIo, 0));
    QCOMPARE(input->getName(), QStringLiteral("Door"));
    QVERIFY(input->isLongPushSelected());
    QCOMPARE(module->getIoOfKind(QBaseIoDefs::TypeGestureIo, 0)->getName(), QStringLiteral("Wave"));
    QCOMPARE(module->getIoOfKind(QBaseIoDefs::TypeLedIndicatorIo, 3)->getName(), QStringLiteral("Alarm"));
}

// The last four columns are the values expected in the module. The radio buttons give brightness 2
// for Auto, 1 for NightAndDay and 0 for Constant; the combo gives 2 for "User", 1 for
// "Astronomical" and 0 for a text it does not know.
void TestOkvo05Form::backlightSavedAsTheWidgetsSay_data()
{
    QTest::addColumn<QTime>("delay");
    QTest::addColumn<bool>("proximityChecked");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("nightAndDayText");
    QTest::addColumn<bool>("proximity");
    QTest::addColumn<int>("screensaver");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("nightAndDay");
    // A delay of 0:00 means the screen is never shut, so proximity is saved as off although its
    // box is ticked, and the screensaver type is 0. The rows with 2 and 5 minutes both give type
    // 1.
    QTest::newRow("never shut: no proximity, no screensaver") << QTime(0, 0) << true << "radioButtonAuto"
                                                              << "User" << false << 0 << 2 << 2;
    QTest::newRow("shut after 2 min") << QTime(0, 2) << true << "radioButtonNightAndDay" << "Astronomical" << true
                                      << 1 << 1 << 1;
    QTest::newRow("a mode text the table does not know") << QTime(0, 5) << false << "radioButtonConstant"
                                                         << "Other" << false << 1 << 0 << 0;
}

void TestOkvo05Form::backlightSavedAsTheWidgetsSay()
{
    QFETCH(QTime, delay);
    QFETCH(bool, proximityChecked);
    QFETCH(QString, radio);
    QFETCH(QString, nightAndDayText);
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
    child<QRadioButton>(d, radio.toLatin1().constData())->setChecked(true);
    auto *combo = child<QComboBox>(d, "comboBoxNightAndDay");
    // setCurrentText() picks an existing entry when the combo is not editable, so the unknown text
    // is added first. Otherwise the row would go on testing whatever was selected before.
    if (combo->findText(nightAndDayText) < 0)
        combo->addItem(nightAndDayText);
    combo->setCurrentText(nightAndDayText);
    child<QCheckBox>(d, "checkBoxProximity")->setChecked(proximityChecked);
    child<QTimeEdit>(d, "timeEditScreensaverDelay")->setTime(delay);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);

    const MyParamBacklightOkvoNg saved = module->getParam().getBacklight();
    // QTEST compares with the column of that name in the current row, so those columns need no
    // QFETCH above.
    QTEST(saved.isProximityEnabled(), "proximity");
    QTEST(saved.getScreensaverType(), "screensaver");
    QTEST(saved.getBrightnessMode(), "brightness");
    QTEST(saved.getNightAndDayMode(), "nightAndDay");
    QCOMPARE(saved.getScreensaverDelay(), delay);
}

// Stored values the boxes cannot show as they are (volumes off the tens,
// night and doorbell times never set) come back unchanged from an OK that
// changed no box. The empty gateway and DNS are given as 0.0.0.0, which is
// how the dialog stores "no manual address".
void TestOkvo05Form::untouchedOkKeepsTheStoredSettings()
{
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    MyParamOkvoNg param = module->getParam();
    // The slider can show 37 only as 3. Written back from the slider it would become 30, so OK has
    // to notice that the box was not moved and keep the stored 37. The 45 below is treated in the
    // same way.
    param.setTouchVolume(37);
    param.setDoorbellVolume(45);
    param.setDoorbellSchedule(QTime(), QTime());
    MyParamBacklightOkvoNg backlight = param.getBacklight();
    backlight.setNightBeginTime(QTime());
    backlight.setNightEndTime(QTime());
    param.setBacklight(backlight);
    module->setParam(param);
    const QByteArray before = streamedHex(module->getParam());
    {
        okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    }
    // The whole stream is compared, so a field that this test does not name would be noticed too
    // if OK changed it.
    QCOMPARE(streamedHex(module->getParam()), before);

    // a box the installer moves writes what it shows
    okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
    // One volume and one time are moved and their neighbours are left. The moved slider writes 60,
    // while the doorbell volume keeps its 45, which its box cannot show.
    child<QSlider>(d, "sliderVolume")->setValue(6);
    child<QTimeEdit>(d, "timeLimitDoorbellStart")->setTime(QTime(8, 15));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(int(module->getParam().getTouchVolume()), 60);
    QCOMPARE(int(module->getParam().getDoorbellVolume()), 45);
    QCOMPARE(module->getParam().getDoorbellSchedule().first, QTime(8, 15));
    // the end it showed for the unset one is written with the rest
    QCOMPARE(module->getParam().getDoorbellSchedule().second, QTime(22, 0));

    // every box typed again as it shows: OK writes what they show
    okvo05form again(nullptr, module, f.engine(), &f.oif(), nullptr);
    again.show();
    // the schedule's times are open once the schedule is on
    child<QGroupBox>(again, "grpLimitDoorbell")->setChecked(true);
    // Entering the same value again counts as an edit. The slider showed 4 for the stored 45, so
    // what OK writes now is 40.
    for (const char *box : {"sliderCallVolume", "timeLimitDoorbellEnd"})
        QVERIFY2(retype(child<QWidget>(again, box)), box);
    const QTime shownEnd = child<QTimeEdit>(again, "timeLimitDoorbellEnd")->time();
    clickButton(again, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(int(module->getParam().getDoorbellVolume()), 40);
    QCOMPARE(module->getParam().getDoorbellSchedule().second, shownEnd);
}

void TestOkvo05Form::okKeepsAnUnsetGatewayAndDns_data()
{
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("dns");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("savedGateway");
    QTest::addColumn<QString>("savedDns");
    QTest::newRow("a new screen on DHCP, untouched") << true << "unset" << "unset" << "" << "unset" << "unset";
    QTest::newRow("a fixed address, none set, untouched")
        << false << "unset" << "unset" << "" << "unset" << "unset";
    QTest::newRow("0.0.0.0 stored, untouched") << false << "0.0.0.0" << "0.0.0.0" << "" << "0.0.0.0" << "0.0.0.0";
    QTest::newRow("both set, untouched")
        << false << "192.168.1.1" << "192.168.1.2" << "" << "192.168.1.1" << "192.168.1.2";
    QTest::newRow("none set, the volume moved") << false << "unset" << "unset" << "sliderVolume" << "unset"
                                                << "unset";
    QTest::newRow("none set, a gateway typed")
        << false << "unset" << "unset" << "gateway 192.168.1.1" << "192.168.1.1" << "unset";
    QTest::newRow("both set, both switched off by hand")
        << false << "192.168.1.1" << "192.168.1.2" << "manual off" << "0.0.0.0" << "0.0.0.0";
    QTest::newRow("both set, DHCP switched on") << false << "192.168.1.1" << "192.168.1.2" << "dhcp on" << "0.0.0.0"
                                               << "0.0.0.0";
}

// No gateway or name server is 0.0.0.0 to the screen: one the settings never
// had stays unset through an OK, which writes the settings byte for byte as
// they were; one switched off by hand is written as 0.0.0.0.
void TestOkvo05Form::okKeepsAnUnsetGatewayAndDns()
{
    QFETCH(bool, dhcp);
    QFETCH(QString, gateway);
    QFETCH(QString, dns);
    QFETCH(QString, edit);
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    MyEthCfg cfg =
        dhcp ? module->getParam().getEthCfg() : fixedCfg("192.168.1.10", "255.255.255.0", "0.0.0.0", "0.0.0.0");
    cfg.setGateway(addressOf(gateway));
    cfg.setDns(addressOf(dns));
    storeNetwork(module, cfg);
    const QByteArray before = streamedHex(module->getParam());

    okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
    if (edit == QLatin1String("sliderVolume")) {
        child<QSlider>(d, "sliderVolume")->setValue(3);
    } else if (edit.startsWith(QLatin1String("gateway "))) {
        child<QCheckBox>(d, "cbManualGw")->setChecked(true);
        QLineEdit *box = child<QLineEdit>(d, "lineEditGateway");
        // "gateway " has 8 characters, so mid(8) is the address behind it.
        box->setText(edit.mid(8));
        // setText() does not send editingFinished(), which a user causes by leaving the box. It is
        // sent by hand so that the dialog's slot for it runs.
        emit box->editingFinished();
    } else if (edit == QLatin1String("manual off")) {
        child<QCheckBox>(d, "cbManualGw")->setChecked(false);
        child<QCheckBox>(d, "cbManualDns")->setChecked(false);
    } else if (edit == QLatin1String("dhcp on")) {
        child<QCheckBox>(d, "cbUseDHCP")->setChecked(true);
    }
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const MyEthCfg saved = module->getParam().getEthCfg();
    QTEST(addressText(saved.getGateway()), "savedGateway");
    QTEST(addressText(saved.getDns()), "savedDns");
    // Without an edit, OK must leave the complete settings as they were and not just the two
    // addresses checked above.
    if (edit.isEmpty())
        QCOMPARE(streamedHex(module->getParam()), before);
}

void TestOkvo05Form::deviceCheckTakesAnUnsetAddressAsZeros_data()
{
    QTest::addColumn<QString>("deviceIp");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("the screen runs them as 0.0.0.0: no question") << "192.168.1.10" << QStringList{};
    QTest::newRow("another address: written as the screen takes it")
        << "192.168.1.20" << QStringList{"Missmatch configuration", "Network configuration updated"};
}

// The screen reports no gateway and no name server as 0.0.0.0: OK's check
// compares them so, and what it writes to the screen carries them so, while
// the installation keeps them unset.
void TestOkvo05Form::deviceCheckTakesAnUnsetAddressAsZeros()
{
    QFETCH(QString, deviceIp);
    ScriptedPrompts prompts;
    // Yes to writing the configuration, then No to the restart that is offered after it.
    prompts.answers << QMessageBox::Yes << QMessageBox::No;
    Screen s;
    const MyEthCfg asTheScreenRunsIt = fixedCfg("192.168.1.10", "255.255.255.0", "0.0.0.0", "0.0.0.0");
    // The same network in two forms: ours has a null gateway and name server, the device reports
    // them as 0.0.0.0.
    MyEthCfg ours = asTheScreenRunsIt;
    ours.setGateway(QHostAddress());
    ours.setDns(QHostAddress());
    storeNetwork(s.module, ours);
    s.sim->stored = fixedCfg(deviceIp, "255.255.255.0", "0.0.0.0", "0.0.0.0");
    QVERIFY(s.open());
    okvo05form &d = s.d();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(d.result(), int(QDialog::Accepted), 15000);
    QTEST(prompts.questions, "questions");
    if (!prompts.questions.isEmpty()) {
        // What goes to the device has the zeros filled in. The installation is compared at the end
        // with the form that has them unset, so the filling must not leak back into it.
        QCOMPARE(s.sim->writtenConfigs, QList<MyEthCfg>{asTheScreenRunsIt});
        QVERIFY2(prompts.shown.last().contains(QStringLiteral("Gateway : 0.0.0.0<br>DNS : 0.0.0.0")),
                 qPrintable(prompts.shown.last()));
    }
    QCOMPARE(s.module->getParam().getEthCfg(), ours);
}

// "edit" is the object name of the widget to change, and an empty one means that OK is pressed at
// once. Four quite different widgets are used, to show that a change anywhere is enough to have
// the displayed times written.
void TestOkvo05Form::shownTimesOfAnUnsetScheduleAreWritten_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("written");
    QTest::newRow("untouched") << QString() << false;
    QTest::newRow("schedule switched on") << "grpLimitDoorbell" << true;
    QTest::newRow("touch volume moved") << "sliderVolume" << true;
    QTest::newRow("input renamed") << "LineEditKEW1" << true;
    QTest::newRow("module renamed") << "lineEditModuleName" << true;
}

// A new screen holds no doorbell times and no night times of its own: the
// boxes show 7:00 to 22:00 and their own night hours. An OK that writes
// anything writes them as shown, and the saved file brings them back; an
// untouched OK leaves the screen's settings as they were, byte for byte.
void TestOkvo05Form::shownTimesOfAnUnsetScheduleAreWritten()
{
    QFETCH(QString, edit);
    QFETCH(bool, written);
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    MyParamOkvoNg param = module->getParam();
    MyParamBacklightOkvoNg backlight = param.getBacklight();
    backlight.setNightBeginTime(QTime());
    backlight.setNightEndTime(QTime());
    param.setBacklight(backlight);
    module->setParam(param);
    // Checks the starting point: a new module has no doorbell times. The night times were cleared
    // by hand just above.
    QVERIFY(module->getParam().getDoorbellSchedule().first.isNull());
    QVERIFY(module->getParam().getDoorbellSchedule().second.isNull());
    const QByteArray before = streamedHex(module->getParam());
    QTime nightBegin, nightEnd;
    {
        okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
        QCOMPARE(child<QTimeEdit>(d, "timeLimitDoorbellStart")->time(), QTime(7, 0));
        QCOMPARE(child<QTimeEdit>(d, "timeLimitDoorbellEnd")->time(), QTime(22, 0));
        // The night hours are those the form shows by itself. They are read from the boxes and not
        // repeated as numbers, so the test holds for other defaults too.
        nightBegin = child<QTimeEdit>(d, "timeEditBegin")->time();
        nightEnd = child<QTimeEdit>(d, "timeEditEnd")->time();
        if (edit == QLatin1String("grpLimitDoorbell"))
            child<QGroupBox>(d, "grpLimitDoorbell")->setChecked(true);
        else if (edit == QLatin1String("sliderVolume"))
            child<QSlider>(d, "sliderVolume")->setValue(5);
        else if (!edit.isEmpty())
            child<QLineEdit>(d, qPrintable(edit))->setText(QStringLiteral("Renamed"));
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    }
    if (!written) {
        QCOMPARE(streamedHex(module->getParam()), before);
        return;
    }
    const QPair<QTime, QTime> schedule = module->getParam().getDoorbellSchedule();
    QCOMPARE(schedule.first, QTime(7, 0));
    QCOMPARE(schedule.second, QTime(22, 0));
    QCOMPARE(module->getParam().getBacklight().getNightBeginTime(), nightBegin);
    QCOMPARE(module->getParam().getBacklight().getNightEndTime(), nightEnd);

    // A second installation is loaded from the saved bytes. The times must survive there as real
    // values, since the boxes would show 7:00 and 22:00 for unset ones as well.
    ParamFormFixture reopened;
    QVERIFY(openOifBytes(reopened.oif(), saveOifBytes(f.oif())));
    auto *back = dynamic_cast<MyOkvo05Module *>(reopened.oif().getModuleBySerial(module->getSerial()));
    QVERIFY(back);
    QCOMPARE(back->getParam().getDoorbellSchedule(), schedule);
    // Writing the times does not switch the schedule on. Only the row that ticked the group box
    // has it enabled.
    QCOMPARE(back->getParam().isDoorbellScheduleEnabled(), edit == QLatin1String("grpLimitDoorbell"));
    QCOMPARE(back->getParam().getBacklight().getNightBeginTime(), nightBegin);
    okvo05form d(nullptr, back, reopened.engine(), &reopened.oif(), nullptr);
    QCOMPARE(child<QTimeEdit>(d, "timeLimitDoorbellStart")->time(), QTime(7, 0));
    QCOMPARE(child<QTimeEdit>(d, "timeLimitDoorbellEnd")->time(), QTime(22, 0));
}

// Which boxes are open depends on the brightness mode: Auto closes the intensity and the
// night-and-day choice, Constant leaves the day intensity, and NightAndDay opens the night
// intensity as well, with the hours open for "User" but not for "Astronomical".
void TestOkvo05Form::backlightWidgetsFollowTheMode()
{
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
    auto enabled = [&d](const char *name) { return child<QWidget>(d, name)->isEnabled(); };

    child<QRadioButton>(d, "radioButtonAuto")->setChecked(true);
    QVERIFY(!enabled("spinBoxIntensityDay"));
    QVERIFY(!enabled("comboBoxNightAndDay"));
    child<QRadioButton>(d, "radioButtonConstant")->setChecked(true);
    QVERIFY(enabled("spinBoxIntensityDay"));
    QVERIFY(!enabled("spinBoxIntensityNight"));
    QVERIFY(!enabled("timeEditBegin"));
    child<QRadioButton>(d, "radioButtonNightAndDay")->setChecked(true);
    child<QComboBox>(d, "comboBoxNightAndDay")->setCurrentText(QStringLiteral("User"));
    QVERIFY(enabled("spinBoxIntensityNight"));
    QVERIFY(enabled("timeEditBegin") && enabled("timeEditEnd"));
    child<QComboBox>(d, "comboBoxNightAndDay")->setCurrentText(QStringLiteral("Astronomical"));
    QVERIFY(!enabled("timeEditBegin") && !enabled("timeEditEnd"));

    auto *delay = child<QTimeEdit>(d, "timeEditScreensaverDelay");
    auto *proximity = child<QCheckBox>(d, "checkBoxProximity");
    proximity->setChecked(true);
    delay->setTime(QTime(0, 0));
    // Without the signal the end of the typing would go unnoticed, as setTime() sends
    // timeChanged() but not editingFinished(). A delay of 0:00 then both unticks and disables the
    // proximity box.
    emit delay->editingFinished();
    QVERIFY(!proximity->isEnabled());
    QVERIFY(!proximity->isChecked());
    // Here no signal is sent by hand: the change of the time alone is enough to open the box
    // again.
    delay->setTime(QTime(0, 1));
    QVERIFY(proximity->isEnabled());
}

// The index counts from 0 and the label names from 1, so input 1 belongs to labelIn2 and LED 2 to
// labelLed3. The sensor leads to its tab but has no label to mark.
void TestOkvo05Form::openingFromAnIoMarksItsRow_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("label");
    QTest::newRow("second input") << int(QBaseIoDefs::TypeInputIo) << 1 << "tabInputs" << "labelIn2";
    QTest::newRow("gesture input") << int(QBaseIoDefs::TypeGestureIo) << 0 << "tabInputs" << "labelGestureInput";
    QTest::newRow("third LED") << int(QBaseIoDefs::TypeLedIndicatorIo) << 2 << "tabLeds" << "labelLed3";
    QTest::newRow("sensor") << int(QBaseIoDefs::TypeTempIo) << 0 << "tabStatus" << "";
}

void TestOkvo05Form::openingFromAnIoMarksItsRow()
{
    QFETCH(int, ioType);
    QFETCH(int, index);
    QFETCH(QString, tab);
    QFETCH(QString, label);
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    QBaseIo *io = module->getIoOfKind(quint32(ioType), index);
    QVERIFY(io);
    // The last argument is the IO the dialog was opened from. The other tests pass null and get no
    // marked row.
    okvo05form d(nullptr, module, f.engine(), &f.oif(), io);
    QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentWidget()->objectName(), tab);
    // Goes through the labels of the whole dialog, so a second one marked by mistake fails as
    // well.
    for (QLabel *l : d.findChildren<QLabel *>())
        QCOMPARE(l->styleSheet() == QLatin1String("color: red;"), l->objectName() == label);
}

void TestOkvo05Form::doorbellScheduleWithEqualTimesWarns()
{
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
    // The end still shows 22:00, so a start of 9:00 is accepted in silence. The warning has to
    // come with the second 9:00, and once.
    child<QGroupBox>(d, "grpLimitDoorbell")->setChecked(true);
    child<QTimeEdit>(d, "timeLimitDoorbellStart")->setTime(QTime(9, 0));
    QVERIFY(prompts.shown.isEmpty());
    child<QTimeEdit>(d, "timeLimitDoorbellEnd")->setTime(QTime(9, 0));
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY(prompts.shown.first().contains(QStringLiteral("will not ring at all")));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    // the warning corrects nothing
    QCOMPARE(module->getParam().getDoorbellSchedule(), qMakePair(QTime(9, 0), QTime(9, 0)));
    QVERIFY(module->getParam().isDoorbellScheduleEnabled());
}

void TestOkvo05Form::displayedSensorList()
{
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    {
        // The block closes the first dialog, so that the second one reads what the first has
        // stored.
        okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
        auto *combo = child<QComboBox>(d, "cbDisplayedSensor");
        // the screen's own sensor is the one shown while none is chosen
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->currentIndex(), 0);
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        // Opening the dialog and pressing OK is enough to store the screen's own sensor as the
        // displayed one.
        QCOMPARE(static_cast<QBaseIo *>(module->getDisplayedSensor()), module->getSensorIo(0));
    }
    {
        okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
        // An index of -1 is a combo without a choice. OK stores that as no sensor and does not put
        // the screen's own one back.
        child<QComboBox>(d, "cbDisplayedSensor")->setCurrentIndex(-1);
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(module->getDisplayedSensor(), static_cast<QTempIo *>(nullptr));
    }
}

// 307 s is 5 × 60 + 7. With 3907 s an hour is added, and the minutes then get two digits. 90000 s
// is 25 × 3600: the hours go on past 24 and do not turn into days.
void TestOkvo05Form::elapsedTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("9 s") << qint64(9) << "0:09";
    QTest::newRow("5 min 7 s") << qint64(307) << "5:07";
    QTest::newRow("65 min 7 s shows the hour") << qint64(3907) << "1:05:07";
    QTest::newRow("25 h") << qint64(90000) << "25:00:00";
}

void TestOkvo05Form::elapsedTime()
{
    QFETCH(qint64, seconds);
    QTEST(okvo05form::elapsedText(seconds), "text");
}

void TestOkvo05Form::refusesWithoutModuleOrInstallation()
{
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    // The first pass leaves out the module, the second the installation. The other argument is
    // given in both, so the logged reason must name the one that is missing.
    for (bool withModule : {false, true}) {
        LogCapture log;
        okvo05form d(nullptr, withModule ? module : nullptr, f.engine(), withModule ? nullptr : &f.oif(), nullptr);
        // The spy is attached after the constructor has run and still sees the signal, because the
        // reject is queued. settle() lets the event loop deliver it.
        QSignalSpy rejected(&d, &QDialog::rejected);
        settle();
        QCOMPARE(rejected.size(), 1);
        QVERIFY(log.contains(withModule ? QStringLiteral("No MyOifManager provided, abort opening")
                                        : QStringLiteral("No module provided, abort opening")));
    }
}

// The page icons come from the program's pictures, whatever icon theme the
// desktop has (here one that has every icon name a form might ask for).
void TestOkvo05Form::tabIconsAreTheProgramsOwn()
{
    // The theme is built on disk: an index file that describes the folder, and in it a red
    // network-wired icon that none of the program's pictures resembles.
    QTemporaryDir themes;
    QVERIFY(themes.isValid());
    const QString theme = themes.filePath(QStringLiteral("desk"));
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/places")));
    {
        QFile index(theme + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=desk\nDirectories=16x16/places\n\n[16x16/places]\nSize=16\nType=Fixed\n");
    }
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(theme + QStringLiteral("/16x16/places/network-wired.png")));
    // Search path and theme name hold for the whole program. The guard puts them back when the
    // test returns early on a failed check too, and it has copied the old values before they are
    // changed.
    const auto restore = qScopeGuard([searchPaths = QIcon::themeSearchPaths(), themeName = QIcon::themeName()] {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
    });
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("desk"));
    // Shows that Qt really finds the icon in the made-up theme. Without this the test could pass
    // simply because the theme was not in use. It is checked last, so that a failure of the icons
    // themselves is reported first.
    const bool themed = QIcon::hasThemeIcon(QStringLiteral("network-wired"));

    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
    auto *tabs = child<QTabWidget>(d, "tabWidget");
    const QStringList pictures{":/PrgIcons/StethoIco",    ":/PrgIcons/Rj45BasicIco",     ":/Icons/SceneIco",
                               ":/Icons/AmpliIcoOn",      ":/Icons/OKVO0xInputIco", ":/Icons/OKVO0xOutputIcoOff",
                               ":/Icons/MenuMaison"};
    QCOMPARE(tabs->count(), pictures.size());
    for (int i = 0; i < tabs->count(); ++i) {
        // An icon taken from a theme has a name, one loaded from a picture has none. The pixel
        // comparison in the next line then shows that it is the right picture for this tab.
        QVERIFY2(tabs->tabIcon(i).name().isEmpty(), qPrintable(tabs->tabText(i)));
        QCOMPARE(tabs->tabIcon(i).pixmap(16, 16).toImage(), QIcon(pictures.at(i)).pixmap(16, 16).toImage());
    }
    QVERIFY(themed);
}

// The dialog's slots, in the order of its meta-object: accept (public),
// then the private slots, those of the form's widgets connected by name.
void TestOkvo05Form::slotsInTheirOrder()
{
    // Slots named on_object_signal are connected through their names when the form is set up.
    // Renaming one still compiles but cuts the connection, and this list makes such a change
    // visible.
    const QMetaObject &meta = okvo05form::staticMetaObject;
    const QStringList expected{"accept()",
                               "on_cbUseDHCP_toggled(bool)",
                               "on_cbManualGw_toggled(bool)",
                               "on_cbManualDns_toggled(bool)",
                               "on_lineEditDns_textChanged(QString)",
                               "on_lineEditDns_editingFinished()",
                               "on_lineEditGateway_textChanged(QString)",
                               "on_lineEditGateway_editingFinished()",
                               "on_lineEditIP_textChanged(QString)",
                               "on_lineEditIP_editingFinished()",
                               "on_lineEditNetmask_textChanged(QString)",
                               "on_lineEditNetmask_editingFinished()",
                               "on_radioButtonConstant_toggled(bool)",
                               "on_radioButtonNightAndDay_toggled(bool)",
                               "on_radioButtonAuto_toggled(bool)",
                               "on_comboBoxNightAndDay_currentIndexChanged(QString)",
                               "on_timeEditScreensaverDelay_editingFinished()",
                               "on_timeEditScreensaverDelay_timeChanged(QTime)",
                               "on_timeLimitDoorbellStart_timeChanged(QTime)",
                               "on_timeLimitDoorbellEnd_timeChanged(QTime)",
                               "on_pbApplyIp_clicked()",
                               "cb_pbSetAsConfig_clicked()",
                               "on_pbOpenWallpaper_clicked()",
                               "on_pbOpenDefaultWallpaper_clicked()",
                               "on_pbSendWallpaper_clicked()",
                               "on_pbTestSndTouch_clicked()",
                               "on_pbTestSndCall_clicked()",
                               "on_cbWallpaper_currentIndexChanged(QString)",
                               "cb_refreshStatusTimer_timeout()",
                               "cb_module_newUpdateStatus(QString)",
                               "cb_checkPendingTask()",
                               "cb_formTaskManager(MyTreatComPc::returnOfTaskStatus)",
                               "cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus)",
                               "cb_formTreatFrame(MyFrameDec)",
                               "cb_formErrorSendFrame(MyTreatComPc::ComError,MyFrameDec)",
                               "cb_closeDialog(MyEthCfg)",
                               "cb_askDeviceNetworkCfg()",
                               "cb_fileManager_progress(qlonglong,qlonglong)",
                               "cb_fileManager_newFrame(QSharedPointer<MyFrameDec>)",
                               "cb_fileManager_finished(bool,QString)"};
    QStringList seen;
    // methodOffset() skips what is inherited from QDialog and its bases, so the list holds the
    // dialog's own methods. The first of them, accept(), must be public and the others private
    // slots; a signal added to the class would fail here too.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), i == meta.methodOffset() ? QMetaMethod::Public : QMetaMethod::Private);
        seen << QString::fromLatin1(method.methodSignature());
    }
    QCOMPARE(seen, expected);
}

void TestOkvo05Form::networkEntryRules()
{
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
    auto *dhcp = child<QCheckBox>(d, "cbUseDHCP");
    auto *ip = child<QLineEdit>(d, "lineEditIP");
    auto *mask = child<QLineEdit>(d, "lineEditNetmask");
    auto *gateway = child<QLineEdit>(d, "lineEditGateway");
    auto *apply = child<QPushButton>(d, "pbApplyIp");
    // A new screen is on DHCP. Switching it off opens the address boxes and ticks the manual
    // gateway, so the rules below apply.
    dhcp->setChecked(false);
    QVERIFY(ip->isEnabled());
    QVERIFY(child<QCheckBox>(d, "cbManualGw")->isChecked());

    // leaving the address with an empty netmask fills the class default
    ip->setText(QStringLiteral("10.0.0.5"));
    QVERIFY(!apply->isEnabled());
    emit ip->editingFinished();
    QCOMPARE(mask->text(), QStringLiteral("255.0.0.0"));
    QVERIFY(ip->styleSheet().isEmpty());

    // a gateway outside the subnet is marked and keeps OK on the IP tab
    ip->setText(QStringLiteral("192.168.1.10"));
    emit ip->editingFinished();
    mask->setText(QStringLiteral("255.255.255.0"));
    emit mask->editingFinished();
    gateway->setText(QStringLiteral("192.168.2.1"));
    QVERIFY(!gateway->styleSheet().isEmpty());
    // The first tab is selected on purpose, so that the jump to the IP tab can be seen as the work
    // of OK.
    child<QTabWidget>(d, "tabWidget")->setCurrentIndex(0);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    // Rejected is also the value of a dialog that has not ended. The current tab and the
    // unmodified installation are what show that OK was pressed and turned down.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(child<QTabWidget>(d, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabIP"));
    QVERIFY(!f.oif().isModified());

    // the same gateway inside the subnet is taken, and Apply comes back
    gateway->setText(QStringLiteral("192.168.1.1"));
    emit gateway->editingFinished();
    QVERIFY(gateway->styleSheet().isEmpty());
    // No name server was typed, so its manual box is switched off before "Apply now" is expected
    // back.
    child<QCheckBox>(d, "cbManualDns")->setChecked(false);
    QVERIFY(apply->isEnabled());
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // the name server the new screen never had stays unset
    MyEthCfg expected = fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "0.0.0.0");
    expected.setDns(QHostAddress());
    QCOMPARE(module->getParam().getEthCfg(), expected);
}

// These rows also name the box to type in, since address, netmask, gateway and name server go
// through the same test.
void TestOkvo05Form::typedAddressIsStoredAsShownOrRefused_data()
{
    addNetworkEntryRows();
}

// What a network box shows is what OK stores and what the dialog shows
// again; any other text is marked with its reason, keeps "Apply now" off
// and OK on the IP tab.
void TestOkvo05Form::typedAddressIsStoredAsShownOrRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    // The four values are set and belong together, so whatever is refused below is due to the one
    // box that the row changes.
    const MyEthCfg stored = fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.2");
    storeNetwork(module, stored);
    // Held by pointer, so that the dialog can be replaced at the end by a new one that reads the
    // saved module.
    QScopedPointer<okvo05form> d(new okvo05form(nullptr, module, f.engine(), &f.oif(), nullptr));
    QLineEdit *box = child<QLineEdit>(*d, networkBoxName(field));
    const QString mismatch = enterIpv4Row(box, {child<QPushButton>(*d, "pbApplyIp")});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    child<QTabWidget>(*d, "tabWidget")->setCurrentIndex(0);
    clickButton(*d, "buttonBox", QDialogButtonBox::Ok);
    // The reason for a refusal is shown at the box itself. A message box would be one too many.
    QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.shown.join(" / ")));
    if (!accepted) {
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QCOMPARE(child<QTabWidget>(*d, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabIP"));
        // One bad box holds back the whole configuration, including the three values that are
        // fine.
        QCOMPARE(module->getParam().getEthCfg(), stored);
        QVERIFY(!f.oif().isModified());
        return;
    }
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(storedOf(module->getParam().getEthCfg(), field).toString(), shown);
    d.reset(new okvo05form(nullptr, module, f.engine(), &f.oif(), nullptr));
    QCOMPARE(child<QLineEdit>(*d, networkBoxName(field))->text(), shown);
}

void TestOkvo05Form::applyNowSendsTheTypedAddress_data()
{
    addIpv4EntryColumns();
    addIpv4EntryRows();
}

// "Apply now" sends the address the box shows, and nothing while it is refused.
void TestOkvo05Form::applyNowSendsTheTypedAddress()
{
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    RecordingPrompts prompts;
    Screen s;
    QVERIFY(s.open());
    okvo05form &d = s.d();
    // Gateway and name server are switched off, so that the address typed from the row decides
    // alone whether the button is on.
    child<QCheckBox>(d, "cbUseDHCP")->setChecked(false);
    child<QCheckBox>(d, "cbManualGw")->setChecked(false);
    child<QCheckBox>(d, "cbManualDns")->setChecked(false);
    QLineEdit *box = child<QLineEdit>(d, "lineEditIP");
    auto *apply = child<QPushButton>(d, "pbApplyIp");
    const QString mismatch = enterIpv4Row(box, {apply});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Clicked in the refused rows too. The button is disabled then, so no task may start and
    // nothing may arrive at the device.
    apply->click();
    if (!accepted) {
        QCOMPARE(d.taskIndex(), 0);
        QVERIFY(s.sim->writtenConfigs.isEmpty());
        return;
    }
    QTRY_COMPARE(s.sim->writtenConfigs.size(), 1);
    QCOMPARE(s.sim->writtenConfigs.first().getAddressEntry().ip().toString(), shown);
    // Lets the reading that follows the write come to its end before the Screen is taken down.
    QTRY_COMPARE(d.taskIndex(), 0);
}

void TestOkvo05Form::dhcpSavesAnEmptyEntry()
{
    RecordingPrompts prompts;
    ParamFormFixture f;
    MyOkvo05Module *module = newModule(f);
    storeNetwork(module, fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "192.168.1.2"));
    okvo05form d(nullptr, module, f.engine(), &f.oif(), nullptr);
    QCOMPARE(child<QLineEdit>(d, "lineEditGateway")->text(), QStringLiteral("192.168.1.1"));
    child<QCheckBox>(d, "cbUseDHCP")->setChecked(true);
    // DHCP leaves the manual boxes unchecked; one checked again keeps its address
    child<QCheckBox>(d, "cbManualDns")->setChecked(true);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    const MyEthCfg saved = module->getParam().getEthCfg();
    QVERIFY(saved.getDhcp());
    QVERIFY(saved.getAddressEntry().ip().isNull());
    QCOMPARE(saved.getGateway(), QHostAddress(QStringLiteral("0.0.0.0")));
    QCOMPARE(saved.getDns(), QHostAddress(QStringLiteral("192.168.1.2")));
}

// From 10.1 on the poll asks for further address groups. For 10.0 it goes from the IPv4 address
// straight to the gateway, and the device must not even receive the extra questions.
void TestOkvo05Form::pollReadsTheLiveStatus_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("addressGroups");
    QTest::addColumn<bool>("twice");
    QTest::newRow("10.1 reads every address group") << QVersionNumber(10, 1) << true << false;
    QTest::newRow("10.0 skips from IPv4 to the gateway") << QVersionNumber(10, 0) << false << false;
    // a repeated answer is ignored, it does not end the poll
    QTest::newRow("every answer twice") << QVersionNumber(10, 1) << true << true;
}

void TestOkvo05Form::pollReadsTheLiveStatus()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, addressGroups);
    QFETCH(bool, twice);
    RecordingPrompts prompts;
    Screen s(version);
    s.sim->dhcpState = 1;
    // Set before the poll starts. The second copy of an answer arrives when the dialog already
    // waits for the next one, and must not be taken for it.
    s.f.master().switches().answerTwice = twice;
    QVERIFY(s.open());
    okvo05form &d = s.d();

    MyIpStatusWidget *status = d.ipStatusWidget();
    QCOMPARE(status->getMacAddress(), QByteArray::fromHex("001a2b3c4d5e"));
    QVERIFY(status->isCableConnected());
    QCOMPARE(status->getIpAddress(), QHostAddress(QStringLiteral("127.0.0.1")));
    QCOMPARE(status->getNetmask(), QHostAddress(QStringLiteral("255.0.0.0")));
    QCOMPARE(status->getGateway(), QHostAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(status->getDns(), QHostAddress(QStringLiteral("192.168.1.2")));
    QCOMPARE(status->getDhcpState(), 1);
    // The poll also hands the live address and gateway to the module. That does not count as a
    // change, as the check of the modified flag at the end shows.
    QCOMPARE(s.module->getAddressEntry().ip(), QHostAddress(QStringLiteral("127.0.0.1")));
    QCOMPARE(s.module->getGateway(), QHostAddress(QStringLiteral("192.168.1.1")));
    QCOMPARE(!status->getIpv6Address().isNull(), addressGroups);
    // The widget could be empty for other reasons, so the frames are looked at as well: the
    // requests 0402 and 0408 are sent or left out along with the IPv6 address.
    QCOMPARE(ethRequests(s.f.master()).contains(QByteArray::fromHex("0402")), addressGroups);
    QCOMPARE(ethRequests(s.f.master()).contains(QByteArray::fromHex("0408")), addressGroups);
    // the touch screen knows no cloud: nothing asked, nothing shown
    QCOMPARE(framesOf(s.f.master(), E::COASKDATA), 0);
    QVERIFY(child<QGroupBox>(d, "gbCloudState")->isHidden());
    // the same version as the installation's: nothing to save
    QVERIFY(!s.f.oif().isModified());
}

void TestOkvo05Form::versionAnswerIsStoredWhenItDiffers_data()
{
    QTest::addColumn<QVersionNumber>("stored");
    QTest::addColumn<QVersionNumber>("answered");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("shown");
    QTest::newRow("same version") << QVersionNumber(10, 1) << QVersionNumber(10, 1) << false << "10.1";
    // For QVersionNumber itself 10.1 and 10.1.0 are two different values. The dialog has to treat
    // them as the same, or a mere reading would mark the installation as changed.
    QTest::newRow("same version with a trailing zero")
        << QVersionNumber(10, 1) << QVersionNumber(10, 1, 0) << false << "10.1";
    QTest::newRow("newer firmware") << QVersionNumber(10, 1) << QVersionNumber(10, 2, 1) << true << "10.2.1";
}

// The version the device answers is the installation's from then on, unless
// it is the one already stored.
void TestOkvo05Form::versionAnswerIsStoredWhenItDiffers()
{
    QFETCH(QVersionNumber, stored);
    QFETCH(QVersionNumber, answered);
    RecordingPrompts prompts;
    Screen s(stored);
    // The device was built with the stored version and answers another one from here on, as after
    // an update of its firmware.
    s.sim->setVersion(answered);
    QVERIFY(s.open());
    QTEST(s.f.oif().isModified(), "modified");
    QTEST(child<QLabel>(s.d(), "labelVersionValue")->text(), "shown");
}

// The last two rows lie on either side of the limit: with 5.12.3 the call volume is offered, with
// 5.11.9 it is not. A version that lost its later parts on the way through the file would show
// here.
void TestOkvo05Form::reopenedScreenKeepsItsVersion_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("callVolume");
    QTest::newRow("10.1") << QVersionNumber(10, 1) << true;
    QTest::newRow("5.12.3") << QVersionNumber(5, 12, 3) << true;
    QTest::newRow("5.11.9") << QVersionNumber(5, 11, 9) << false;
}

// The version a screen answered is the installation's after a save and a
// reopen: offline the dialog shows it and what it allows, online the same
// answer changes nothing.
void TestOkvo05Form::reopenedScreenKeepsItsVersion()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, callVolume);
    RecordingPrompts prompts;
    Screen s(version, true);
    QVERIFY(s.module);
    {
        okvo05form offline(nullptr, s.module, s.f.engine(), &s.f.oif(), nullptr);
        QCOMPARE(child<QLabel>(offline, "labelVersionValue")->text(), version.toString());
        // The dialog is not shown, so isHidden() is used: it tells whether the widget itself was
        // hidden, whatever the state of its parents.
        QCOMPARE(!child<QSlider>(offline, "sliderCallVolume")->isHidden(), callVolume);
    }
    QVERIFY(s.open());
    QCOMPARE(child<QLabel>(s.d(), "labelVersionValue")->text(), version.toString());
    // The device gives the same version as the file. Had the file kept just a part of it, the
    // answer would differ and mark the installation.
    QVERIFY(!s.f.oif().isModified());
    QCOMPARE(s.module->getVersion(), version);
}

void TestOkvo05Form::malformedAnswersAreNotTaken_data()
{
    QTest::addColumn<QByteArray>("macAnswer");
    QTest::addColumn<int>("ipv4Flags");
    QTest::addColumn<bool>("macTaken");
    QTest::addColumn<bool>("ipv4Taken");
    const QByteArray guardMac = QByteArray(1, char(0x01)) + MyFrameConstants::guardWord() + char(0x00);
    // In this row neither value is taken. The MAC is asked before the IPv4 address, and the poll
    // ends at the answer that does not fit.
    QTest::newRow("MAC carrying the guard word") << guardMac << 0 << false << false;
    // The two IPv4 rows differ in one bit of the flags. 0x80 is accepted, while 0x82 must leave
    // the address unset although the MAC before it was fine.
    QTest::newRow("old IPv4 answer, flags 0x80") << QByteArray() << 0x80 << true << true;
    QTest::newRow("IPv4 answer flagged as link-local, 0x82") << QByteArray() << 0x82 << true << false;
}

// An answer that does not fit is not stored, and the poll does not stay
// stuck on it: the next poll starts over.
void TestOkvo05Form::malformedAnswersAreNotTaken()
{
    QFETCH(QByteArray, macAnswer);
    QFETCH(int, ipv4Flags);
    QFETCH(bool, macTaken);
    QFETCH(bool, ipv4Taken);
    RecordingPrompts prompts;
    Screen s;
    s.sim->macAnswerOverride = macAnswer;
    s.sim->ipv4FlagsOverride = quint8(ipv4Flags);
    // Screen::open() is not used here, because it waits for the DHCP state and a poll that breaks
    // off may not get that far.
    QVERIFY(s.f.connect());
    okvo05form d(nullptr, s.module, s.f.engine(), &s.f.oif(), nullptr);
    // Waiting for a request on the master's side makes sure that the poll has begun. Task 0 on the
    // next line then means that it ended and not that it is yet to start.
    QTRY_VERIFY(framesOf(s.f.master(), E::COETH) >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(d.taskIndex(), 0, 15000);
    QCOMPARE(d.ipStatusWidget()->getMacAddress() == QByteArray::fromHex("001a2b3c4d5e"), macTaken);
    QCOMPARE(d.ipStatusWidget()->getIpAddress() == QHostAddress(QStringLiteral("127.0.0.1")), ipv4Taken);
}

void TestOkvo05Form::timerTicksDuringAPollAddNothing()
{
    RecordingPrompts prompts;
    Screen s;
    QVERIFY(s.f.connect());
    // Answers a little late, so the first poll is still running when the
    // timer ticks, however fast or loaded the machine.
    s.f.master().switches().delayMs = 200;
    okvo05form d(nullptr, s.module, s.f.engine(), &s.f.oif(), nullptr);
    QTRY_VERIFY(d.taskIndex() != 0);
    LogCapture log(false);
    // The slot is called by name in place of the timer. Two ticks in a row must both be dropped,
    // and neither may leave a task waiting for later.
    QVERIFY(QMetaObject::invokeMethod(&d, "cb_refreshStatusTimer_timeout"));
    QVERIFY(QMetaObject::invokeMethod(&d, "cb_refreshStatusTimer_timeout"));
    QVERIFY(d.pendingTasks().isEmpty());
    QVERIFY(log.containsPart(QStringLiteral("Not idle task, ignore timer")));
    s.f.master().switches().delayMs = 0;
    QTRY_VERIFY(d.ipStatusWidget()->getDhcpState() != -1);
    QTRY_COMPARE(d.taskIndex(), 0);
    const int versions = framesOf(s.f.master(), E::COASKVERSION);
    QVERIFY(QMetaObject::invokeMethod(&d, "cb_refreshStatusTimer_timeout"));
    // An idle dialog takes the tick: task 1 is queued and has not started when the call returns,
    // so it can still be seen in the list.
    QCOMPARE(d.pendingTasks(), QList<int>{1});
    // A poll asks for the version once, so the difference of one counts the polls. The ticks
    // dropped earlier must not turn up here.
    QTRY_COMPARE(framesOf(s.f.master(), E::COASKVERSION), versions + 1);
    QTRY_COMPARE(d.taskIndex(), 0);
}

// The tests need both a new enough version and a connection, and the tooltip names the reason that
// applies. The call volume depends on the version alone, so it is there in the last row without a
// connection.
void TestOkvo05Form::versionDependentWidgets_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("testsEnabled");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("callVolume");
    QTest::newRow("5.11.9") << QVersionNumber(5, 11, 9) << true << false
                            << "The test is only possible with OKOV05 running O.S. version higher than 5.11.0."
                            << false;
    QTest::newRow("5.12, connected") << QVersionNumber(5, 12) << true << true << "" << true;
    QTest::newRow("5.12, not connected") << QVersionNumber(5, 12) << false << false
                                         << "Brisalto is not connected to your installation." << true;
}

void TestOkvo05Form::versionDependentWidgets()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, connected);
    RecordingPrompts prompts;
    Screen s(version);
    if (connected)
        QVERIFY(s.f.connect());
    okvo05form d(nullptr, s.module, s.f.engine(), &s.f.oif(), nullptr);
    for (const char *name : {"pbTestSndTouch", "pbTestSndCall"}) {
        QTEST(child<QPushButton>(d, name)->isEnabled(), "testsEnabled");
        QTEST(child<QPushButton>(d, name)->toolTip(), "toolTip");
    }
    QTEST(!child<QSlider>(d, "sliderCallVolume")->isHidden(), "callVolume");
    // The wallpaper group needs a device to send to, so it follows the connection and not the
    // version.
    QCOMPARE(child<QGroupBox>(d, "grpBgImg")->isEnabled(), connected);
    // A connected dialog has started its poll. The test waits for its last answers before it takes
    // everything down.
    if (connected)
        QTRY_COMPARE_WITH_TIMEOUT(d.ipStatusWidget()->getDhcpState() != -1, true, 15000);
}

// Two bytes reach the device: which sound, and its volume in percent. Slider 7 becomes 70, hex 46,
// behind 01 for the touch sound; slider 3 becomes 30, hex 1E, behind 02 for the call.
void TestOkvo05Form::soundTestsSendTheSliderVolume()
{
    RecordingPrompts prompts;
    Screen s;
    QVERIFY(s.open());
    okvo05form &d = s.d();
    child<QSlider>(d, "sliderVolume")->setValue(7);
    child<QSlider>(d, "sliderCallVolume")->setValue(3);
    child<QPushButton>(d, "pbTestSndTouch")->click();
    QTRY_COMPARE(s.sim->soundTests.size(), 1);
    child<QPushButton>(d, "pbTestSndCall")->click();
    QTRY_COMPARE(s.sim->soundTests.size(), 2);
    QCOMPARE(s.sim->soundTests, (QList<QByteArray>{QByteArray::fromHex("0146"), QByteArray::fromHex("021e")}));
}

// In the first row the frame that is dropped belongs to somebody else, in the other two to the
// dialog. "atOpening" decides which task is running at that moment.
void TestOkvo05Form::notSentEndsOnlyItsOwnTask_data()
{
    QTest::addColumn<NotSentScene::Replaced>("replaced");
    QTest::addColumn<bool>("atOpening"); // the status read at opening, or two sound tests
    QTest::newRow("another sender's frame replaced by the status read")
        << NotSentScene::Replaced::AnotherSenders << true;
    QTest::newRow("its own status read at opening") << NotSentScene::Replaced::Own << true;
    QTest::newRow("its own sound test") << NotSentScene::Replaced::Own << false;
}

// The status read at opening takes the place of another sender's frame to
// the screen, told "not sent": the read goes on to its end, and the dialog
// takes no send error (the next poll would read the status all the same). A
// frame of the dialog's own told "not sent" ends its task at once.
void TestOkvo05Form::notSentEndsOnlyItsOwnTask()
{
    QFETCH(NotSentScene::Replaced, replaced);
    QFETCH(bool, atOpening);
    RecordingPrompts prompts;
    Screen s;
    // At opening the dialog must not exist yet, since building it is what starts the read. The
    // sound test needs the opposite: an open dialog whose first poll is over.
    if (atOpening)
        QVERIFY(s.module && s.f.connect());
    else
        QVERIFY(s.open());
    MyTreatComPc *engine = s.f.engine();
    LogCapture log(false);
    // The scene decides when the task begins, so the start is handed over as a function and not
    // carried out here.
    const auto start = [&] {
        if (atOpening) {
            s.dialog.reset(new okvo05form(nullptr, s.module, engine, &s.f.oif(), nullptr));
            return;
        }
        child<QPushButton>(s.d(), "pbTestSndTouch")->click();
    };
    // Tells the scene that the dialog's own frame is the one the engine now waits on: a task runs
    // and the awaited frame goes to this screen. For the sound test the command is checked too, so
    // that a status frame is not taken for it.
    const auto awaiting = [&] {
        const MyFrameDec awaited = engine->getAwaitedFrame();
        return s.d().taskIndex() != 0 && engine->isWaiting() && awaited.getRxAbsAddress() == kSerial
               && (atOpening || awaited.getCommand() == E::COSETDATA);
    };
    QVERIFY(NotSentScene::play(engine, s.f.master(), s.module, replaced, start, awaiting).isValid());
    if (replaced == NotSentScene::Replaced::Own) {
        // the task's end is queued: it comes before any answer can
        QCoreApplication::sendPostedEvents();
        // There is no wait here: the task must be over as soon as the queued end has been
        // delivered, long before a time-out could have ended it.
        QCOMPARE(s.d().taskIndex(), 0);
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return s.d().ipStatusWidget()->getDhcpState() != -1; }, 15000));
    QVERIFY(QTest::qWaitFor([&] { return s.d().taskIndex() == 0; }, 15000));
    // The dialog may hear of the other sender's dropped frame but must not treat it as an error of
    // its own, so the log has to stay free of it.
    QVERIFY(!log.containsPart(QStringLiteral("ErrorSendFrame")));
    QCOMPARE(prompts.shown, QStringList());
}

// Two buttons and three ways to leave give six rows. The result depends on the way out alone and
// not on which button was pressed.
void TestOkvo05Form::pressOutlastsTheEnd_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("result");
    for (const char *button : {"pbTestSndTouch", "pbApplyIp"}) {
        QTest::addRow("%s, OK", button) << button << "OK" << int(QDialog::Accepted);
        QTest::addRow("%s, Cancel", button) << button << "Cancel" << int(QDialog::Rejected);
        QTest::addRow("%s, window closed", button) << button << "close" << int(QDialog::Rejected);
    }
}

// A sound test or "Apply now" pressed while the status read at opening
// runs, then the dialog ended at once, as the trees run it and delete it:
// the dialog stays, its buttons off, until the screen answered the press,
// then ends as the installer chose.
void TestOkvo05Form::pressOutlastsTheEnd()
{
    QFETCH(QString, button);
    QFETCH(QString, end);
    QFETCH(int, result);
    RecordingPrompts prompts;
    Screen s;
    // OK asks nothing more
    s.runsTheStoredNetwork();
    QVERIFY(s.module && s.f.connect());
    // Built directly, as Screen::open() would wait until the poll is over, and the press has to
    // fall into the middle of it.
    s.dialog.reset(new okvo05form(nullptr, s.module, s.f.engine(), &s.f.oif(), nullptr));
    okvo05form &d = s.d();
    child<QSlider>(d, "sliderVolume")->setValue(7);
    bool held = false;
    // Runs once exec() has its event loop. The state found is kept in "held" and checked after the
    // dialog has ended.
    QTimer::singleShot(0, &d, [&] {
        QVERIFY(d.taskIndex() != 0);
        child<QPushButton>(d, qPrintable(button))->click();
        if (end == QLatin1String("OK"))
            clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        else if (end == QLatin1String("Cancel"))
            clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
        else
            d.close();
        held = d.isVisible() && !child<QDialogButtonBox>(d, "buttonBox")->isEnabled();
    });
    // a way out should the dialog never close
    QTimer::singleShot(60000, &d, [&] { d.QDialog::done(-1); });
    const int ended = d.exec();
    s.dialog.reset();
    // The dialog is already deleted, so whatever the device has by now was sent before the end.
    // 0146 is the touch sound at 70 %.
    if (button == QLatin1String("pbTestSndTouch"))
        QCOMPARE(s.sim->soundTests, QList<QByteArray>{QByteArray::fromHex("0146")});
    else
        QCOMPARE(s.sim->writtenConfigs.size(), 1);
    QCOMPARE(prompts.shown, QStringList());
    QCOMPARE(ended, result);
    QVERIFY(held);
}

// The first answer belongs to the mismatch, the second to the restart, which is offered only after
// a write. Answers and questions must therefore have the same length in each row.
void TestOkvo05Form::deviceCheckOnOk_data()
{
    QTest::addColumn<bool>("deviceDiffers");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<int>("writes");
    QTest::addColumn<int>("restarts");
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    QTest::newRow("same configuration: closed without a question")
        << false << QList<int>{} << QStringList{} << 0 << 0;
    QTest::newRow("mismatch answered No: nothing written")
        << true << QList<int>{no} << QStringList{"Missmatch configuration"} << 0 << 0;
    QTest::newRow("mismatch answered Yes, restart No")
        << true << QList<int>{yes, no}
        << QStringList{"Missmatch configuration", "Network configuration updated"} << 1 << 0;
    QTest::newRow("mismatch answered Yes, restart Yes")
        << true << QList<int>{yes, yes}
        << QStringList{"Missmatch configuration", "Network configuration updated"} << 1 << 1;
}

void TestOkvo05Form::deviceCheckOnOk()
{
    QFETCH(bool, deviceDiffers);
    QFETCH(QList<int>, answers);
    QFETCH(int, writes);
    QFETCH(int, restarts);
    ScriptedPrompts prompts;
    for (int answer : answers)
        prompts.answers << QMessageBox::StandardButton(answer);
    Screen s;
    const MyEthCfg ours = fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "0.0.0.0");
    storeNetwork(s.module, ours);
    // The differing device has another address and no gateway. In the first row it holds exactly
    // what the installation holds.
    s.sim->stored = deviceDiffers ? fixedCfg("192.168.1.20", "255.255.255.0", "0.0.0.0", "0.0.0.0") : ours;
    QVERIFY(s.open());
    okvo05form &d = s.d();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    // OK has to ask the device first, so the end of the dialog is waited for and not read directly
    // after the click.
    QTRY_COMPARE_WITH_TIMEOUT(d.result(), int(QDialog::Accepted), 15000);
    QTEST(prompts.questions, "questions");
    QCOMPARE(s.sim->writtenConfigs.size(), writes);
    if (writes)
        QCOMPARE(s.sim->writtenConfigs.first(), ours);
    // A restart takes the connection with it: the engine is expected to be disconnected exactly in
    // the row where the device was restarted.
    QTRY_COMPARE(s.sim->restarts, restarts);
    // a UDP link ends once the master had the time to take its logout
    QTRY_COMPARE(s.f.engine()->isConnected(), restarts == 0);
    QCOMPARE(s.module->getParam().getEthCfg(), ours);
}

// The device never answers the question of its configuration: the waiting
// box closes, the user is told, and the dialog closes with what was saved.
void TestOkvo05Form::deviceCheckWithoutAnswerCloses()
{
    ScriptedPrompts prompts;
    Screen s;
    // The device stays silent to this one request, so the poll at opening still ends as usual and
    // open() succeeds.
    s.sim->silentEthRequests.insert(0x26);
    QVERIFY(s.open());
    okvo05form &d = s.d();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    // Read without a wait: the click returns when the waiting box is gone and the dialog has
    // ended, because OK waits inside the call.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(prompts.shown.contains(QStringLiteral("Unable to reach module.<br>New network parameters will not be set.")));
    QVERIFY(prompts.questions.isEmpty());
    QCOMPARE(s.sim->writtenConfigs.size(), 0);
    // A closed box may still be a child of the dialog until it is deleted. Either there is none
    // left or it is no longer shown.
    QVERIFY(d.findChildren<QMessageBox *>().isEmpty() || d.findChild<QMessageBox *>()->isHidden());
}

// The box that waits for the device's configuration offers no button, and
// neither Escape nor closing its window ends it before the answer does.
void TestOkvo05Form::waitingBoxCannotBeClosed()
{
    ScriptedPrompts prompts;
    Screen s;
    s.runsTheStoredNetwork();
    QVERIFY(s.open());
    okvo05form &d = s.d();
    // Slows the answers down after the dialog has opened. The box then stays up for about 1.5 s,
    // which leaves room for the attempt at 500 ms and the look at 900 ms.
    s.f.master().switches().delayMs = 1500;
    QPointer<QMessageBox> waiting;
    int buttons = -1;
    bool stayedOpen = false;
    // Both timers are started before the click, since the click does not come back until the
    // device has answered; they fire from the event loop inside it.
    QTimer::singleShot(500, [&] {
        // Children that are not visible are passed over, so that an earlier or prepared box is not
        // taken for the waiting one.
        for (QMessageBox *box : d.findChildren<QMessageBox *>())
            if (box->isVisible())
                waiting = box;
        if (!waiting)
            return;
        // Starts as -1, so the expected 0 also proves that a box was found and looked at.
        buttons = waiting->buttons().size();
        QTest::keyClick(waiting, Qt::Key_Escape);
        waiting->close();
    });
    QTimer::singleShot(900, [&] { stayedOpen = waiting && waiting->isVisible(); });
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QTRY_COMPARE_WITH_TIMEOUT(d.result(), int(QDialog::Accepted), 15000);
    QCOMPARE(buttons, 0);
    QVERIFY(stayedOpen);
    QVERIFY(prompts.shown.isEmpty());
}

void TestOkvo05Form::applyNowWritesAndReadsBack()
{
    RecordingPrompts prompts;
    Screen s;
    QVERIFY(s.open());
    okvo05form &d = s.d();
    child<QCheckBox>(d, "cbUseDHCP")->setChecked(false);
    auto *ip = child<QLineEdit>(d, "lineEditIP");
    ip->setText(QStringLiteral("10.0.0.5"));
    // Leaving the box fills in the missing netmask, without which "Apply now" would stay off.
    emit ip->editingFinished();
    child<QCheckBox>(d, "cbManualGw")->setChecked(false);
    child<QCheckBox>(d, "cbManualDns")->setChecked(false);
    auto *apply = child<QPushButton>(d, "pbApplyIp");
    QVERIFY(apply->isEnabled());
    // Noted before the click, so that the reading caused by the write can be told from the one at
    // opening.
    const int versions = framesOf(s.f.master(), E::COASKVERSION);
    apply->click();
    QTRY_COMPARE(s.sim->writtenConfigs.size(), 1);
    QCOMPARE(s.sim->writtenConfigs.first().getAddressEntry().ip(), QHostAddress(QStringLiteral("10.0.0.5")));
    QVERIFY(!s.sim->writtenConfigs.first().getDhcp());
    // the acknowledgement starts the status reading again
    QTRY_COMPARE(framesOf(s.f.master(), E::COASKVERSION), versions + 1);
    QTRY_COMPARE(d.taskIndex(), 0);
    // the screen took the address; the installation takes it on OK only
    QVERIFY(s.module->getParam().getEthCfg().getAddressEntry().ip() != QHostAddress(QStringLiteral("10.0.0.5")));
    QVERIFY(!s.f.oif().isModified());
}

void TestOkvo05Form::setAsConfigCopiesTheLiveValues()
{
    RecordingPrompts prompts;
    Screen s;
    // The installation has a fixed address and the device reports DHCP. This difference is what
    // brings the button up.
    storeNetwork(s.module, fixedCfg("192.168.1.10", "255.255.255.0", "192.168.1.1", "0.0.0.0"));
    s.sim->dhcpState = 1;
    QVERIFY(s.open());
    okvo05form &d = s.d();
    // the device is on DHCP, the installation is not: the button is offered
    auto *button = d.ipStatusWidget()->findChild<QPushButton *>(QStringLiteral("pbSetAsConfig"));
    QVERIFY(button);
    QVERIFY(!button->isHidden());
    // The widget's signal is sent in place of a click on its button; the dialog reacts to the
    // signal.
    emit d.ipStatusWidget()->setAsConfigButton_clicked();
    QVERIFY(child<QCheckBox>(d, "cbUseDHCP")->isChecked());
    QCOMPARE(child<QLineEdit>(d, "lineEditIP")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(child<QLineEdit>(d, "lineEditNetmask")->text(), QStringLiteral("255.0.0.0"));
    QCOMPARE(child<QLineEdit>(d, "lineEditDns")->text(), QStringLiteral("192.168.1.2"));
}

void TestOkvo05Form::wallpaperChoices()
{
    RecordingPrompts prompts;
    Screen s;
    QVERIFY(s.open());
    okvo05form &d = s.d();
    auto *combo = child<QComboBox>(d, "cbWallpaper");
    auto *preview = child<QLabel>(d, "lbWallpaper");
    QCOMPARE(combo->count(), 36);
    QCOMPARE(combo->itemText(0), QStringLiteral("abstract1"));
    QCOMPARE(combo->currentText(), QStringLiteral("abstract1"));
    QVERIFY(!preview->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(220, 192));
    // The dialog works on a copy in the temporary folder. It exists as soon as the first picture
    // is selected, and refusedTransferStartReleasesTheClient() shows that this copy is what gets
    // sent.
    const QString copy = QIniSettings::getTmpPath() + QStringLiteral("/wallpaper.png");
    QVERIFY(QFile::exists(copy));
    // Masks out three permissions and expects none of them: group and others may not write the
    // copy, and others may not read it.
    QCOMPARE(QFile::permissions(copy) & (QFileDevice::WriteGroup | QFileDevice::WriteOther | QFileDevice::ReadOther),
             QFileDevice::Permissions());

    const QString hint = QStringLiteral("Only 550x480px PNG images are supported !");
    // a picture of the wrong size is refused from its header: the decoder
    // never reaches its end, where it would complain
    const QString wide = s.f.home() + QStringLiteral("/wide.png");
    // One pixel too wide is enough for a refusal. The broken chunk at the end is the trap: if the
    // picture were decoded before its size is checked, the log would show the complaint.
    writePngWithBrokenTrailer(wide, 551, 480);
    const QString fake = s.f.home() + QStringLiteral("/fake.png");
    {
        QFile file(fake);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an image at all");
    }
    const QString good = s.f.home() + QStringLiteral("/good.png");
    writePng(good, 550, 480);
    // a few bytes that claim 20000 x 20000 pixels
    const QString huge = s.f.home() + QStringLiteral("/huge.png");
    // Decoding this would need room for 400 million pixels, so it too must be turned down from its
    // header.
    writePngClaiming(huge, 20000, 20000);
    // a JPEG of the right size is no PNG, whatever its name
    const QString photo = s.f.home() + QStringLiteral("/photo.png");
    {
        QImage picture(550, 480, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(photo, "JPG"));
    }
    struct Choice {
        QString file;
        bool previewed;
        int errors;
    };
    // An empty name stands for a file dialog that was cancelled: no error is shown, but the
    // preview is emptied as well. It comes last, because the check of Send below needs that state.
    const Choice choices[] = {{wide, false, 1},  {fake, false, 1}, {huge, false, 1},
                              {photo, false, 1}, {good, true, 0},  {QString(), false, 0}};
    for (const Choice &c : choices) {
        prompts.shown.clear();
        prompts.files = QStringList{c.file};
        LogCapture log;
        child<QPushButton>(d, "pbOpenWallpaper")->click();
        // The PNG library reports through the log when it reads something broken. Silence shows
        // that no bad file was read that far.
        QVERIFY2(!log.containsPart(QStringLiteral("libpng")), qPrintable(log.messages().join(QLatin1Char('\n'))));
        QCOMPARE(bool(!preview->pixmap(Qt::ReturnByValue).isNull()), c.previewed);
        QCOMPARE(prompts.shown.size(), c.errors);
        if (c.errors)
            QCOMPARE(prompts.shown.first(), hint);
        if (!c.previewed)
            QCOMPARE(preview->text(), hint);
    }
    // after a cancelled choice Send has nothing it may send
    prompts.shown.clear();
    // The earlier good picture must not be sent in place of the cancelled one, so Send gives the
    // hint again and starts no transfer.
    child<QPushButton>(d, "pbSendWallpaper")->click();
    QVERIFY(!d.isTransferRunning());
    QCOMPARE(prompts.shown, QStringList{hint});

    // Going back to the default restores the preview for the entry that the combo has shown all
    // along.
    child<QPushButton>(d, "pbOpenDefaultWallpaper")->click();
    QVERIFY(!preview->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(combo->currentText(), QStringLiteral("abstract1"));
}

void TestOkvo05Form::wallpaperSentToTheDevice()
{
    RecordingPrompts prompts;
    Screen s;
    QVERIFY(s.open());
    okvo05form &d = s.d();
    child<QComboBox>(d, "cbWallpaper")->setCurrentText(QStringLiteral("nature2"));
    // Watches the device's side of the transfer. It is created before the click, so the end cannot
    // slip by unseen.
    QSignalSpy stored(&s.sim->server(), &MyFileManagerServer::finished);
    auto *send = child<QPushButton>(d, "pbSendWallpaper");
    send->click();
    QVERIFY(d.isTransferRunning());
    send->click();  // a second click while the transfer runs does nothing
    QVERIFY(stored.wait(20000));
    QTRY_VERIFY(!d.isTransferRunning());
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("New wallpaper has been installed on OKVO05.")});
    QFile sent(s.data.filePath(QStringLiteral("wallpaper.png")));
    QVERIFY(sent.open(QIODevice::ReadOnly));
    QFile original(QStringLiteral(":/Images/wallpaper/okvo05/nature2"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The device must have the picture byte for byte, so it may not be decoded and saved anew on
    // its way.
    QCOMPARE(sent.readAll(), original.readAll());
    // The second click had its chance to disturb the device by now; a count of 0 says that nothing
    // was turned down there.
    QCOMPARE(s.sim->refusals(), 0);

    // the status poll goes on after the transfer
    QTRY_COMPARE(d.taskIndex(), 0);
    const int versions = framesOf(s.f.master(), E::COASKVERSION);
    // The poll must not remain blocked by the finished transfer, so one tick has to lead to one
    // more version question.
    QVERIFY(QMetaObject::invokeMethod(&d, "cb_refreshStatusTimer_timeout"));
    QTRY_COMPARE(framesOf(s.f.master(), E::COASKVERSION), versions + 1);
}

// The wallpaper sent over a bad bus: the transfer ends by its own time-outs,
// with the picture on the screen and said so, or with the reason it was not
// installed; the installation does not change.
void TestOkvo05Form::wallpaperUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    RecordingPrompts prompts;
    Screen s;
    QVERIFY(s.open());
    okvo05form &d = s.d();
    child<QComboBox>(d, "cbWallpaper")->setCurrentText(QStringLiteral("nature2"));
    s.f.oif().setModified(false);
    // The fault applies from the first frame after the count is restarted below, so the opening
    // poll before it ran undisturbed.
    applyBadBusFault(s.f.master(), fault, 1);
    s.f.master().restartFaultCount();
    QSignalSpy stored(&s.sim->server(), &MyFileManagerServer::finished);
    child<QPushButton>(d, "pbSendWallpaper")->click();
    QVERIFY(d.isTransferRunning());
    // Kept in a variable and checked further down, so that the table line is printed for a
    // transfer that does not end as well.
    const bool ended = QTest::qWaitFor([&] { return !d.isTransferRunning(); }, 40000);
    const QString installed = QStringLiteral("New wallpaper has been installed on OKVO05.");
    // the screen keeps the picture once its side of the transfer is over
    if (prompts.shown.value(0) == installed)
        QVERIFY(QTest::qWaitFor([&] { return !stored.isEmpty(); }, 20000));
    QFile sent(s.data.filePath(QStringLiteral("wallpaper.png")));
    QFile original(QStringLiteral(":/Images/wallpaper/okvo05/nature2"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    // True only if the file exists and is complete. A half-written one counts as not installed.
    const bool onScreen = sent.open(QIODevice::ReadOnly) && sent.readAll() == original.readAll();
    qInfo().noquote() << "TABLE touch screen wallpaper |" << QTest::currentDataTag() << "|"
                      << (ended ? prompts.shown.join(" / ") : QStringLiteral("did not end"));
    QVERIFY(ended);
    QCOMPARE(prompts.shown.size(), 1);
    if (endsAsOnASteadyLink(fault))
        QCOMPARE(prompts.shown.first(), installed);
    // The message has to match what is on the device in one direction: "installed" demands the
    // whole picture there. After a failure nothing is claimed about the file.
    if (prompts.shown.first() == installed)
        QVERIFY(onScreen);
    else
        QVERIFY2(prompts.shown.first().startsWith(QLatin1String("New wallpaper has not been installed on OKVO05 : ")),
                 qPrintable(prompts.shown.first()));
    QVERIFY(!s.f.oif().isModified());
}

// The client refuses a copy it cannot read at random (here a pipe in place
// of the copy): the dialog tells why and a later Send may start again.
void TestOkvo05Form::refusedTransferStartReleasesTheClient()
{
    RecordingPrompts prompts;
    Screen s;
    QVERIFY(s.open());
    okvo05form &d = s.d();
    const QByteArray copy = QFile::encodeName(QIniSettings::getTmpPath() + QStringLiteral("/wallpaper.png"));
    // The dialog made this copy when it opened. It has to go, as mkfifo() fails where a file of
    // that name exists.
    QVERIFY(QFile::remove(QString::fromLocal8Bit(copy)));
    // A pipe can be opened like a file but offers no jumping back and forth, which the client
    // needs to send parts of the picture again.
    QCOMPARE(::mkfifo(copy.constData(), 0600), 0);
    // a writer of our own, so opening the pipe for reading does not block
    const int writer = ::open(copy.constData(), O_RDWR | O_NONBLOCK);
    QVERIFY(writer >= 0);
    child<QPushButton>(d, "pbSendWallpaper")->click();
    ::close(writer);
    // The start failed within the click, so the transfer must be marked as over without an event
    // having to arrive first.
    QVERIFY(!d.isTransferRunning());
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY(prompts.shown.first().startsWith(QStringLiteral("New wallpaper has not been installed on OKVO05 : ")));

    prompts.shown.clear();
    // Choosing the default again puts a real file in the place of the pipe. The transfer that
    // follows can succeed only if the failed one let go of its client.
    child<QPushButton>(d, "pbOpenDefaultWallpaper")->click();
    child<QPushButton>(d, "pbSendWallpaper")->click();
    QVERIFY(d.isTransferRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!d.isTransferRunning(), 20000);
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("New wallpaper has been installed on OKVO05.")});
}

// Supplies main() with a full application, which the widgets need. The moc output is included
// below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestOkvo05Form)
#include "tst_okvo05form.moc"
