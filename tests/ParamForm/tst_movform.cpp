#include <QtTest>

#include "badbus.h"
#include "enginehold.h"

#include "logcapture.h"
#include "movform.h"
#include "paramformfixture.h"
#include "stm32updateflow.h"

#include "IoObj/myluxio.h"
#include "IoObj/qruzio.h"
#include "ModuleObj/mybasesmartruzmodule.h"
#include "ModuleObj/qmovmodule.h"
#include "status/mystatusdata.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimeEdit>

namespace {

constexpr quint32 kNumber = 0x0203;

// A motion detector in the installation, optionally also behind the
// simulated master with the engine connected to it.
struct DetectorBench {
    ParamFormFixture f;
    MyBaseRuzModule *module = nullptr;
    SimBusModule *sim = nullptr;

    bool add(QBaseModuleDefs::ModuleType type, const QVersionNumber &version)
    {
        module = f.addModule<MyBaseRuzModule>(type, kNumber, version);
        return module != nullptr;
    }
    bool addConnected(QBaseModuleDefs::ModuleType type, const QVersionNumber &version)
    {
        if (!add(type, version))
            return false;
        sim = f.addSimModule(module->getSerial(), quint8(version.majorVersion()));
        return f.connect();
    }
    MyBaseSmartRuzModule *smart() const { return dynamic_cast<MyBaseSmartRuzModule *>(module); }
    QRuzIo *input() const { return dynamic_cast<QRuzIo *>(module->getIo(0)); }
    MyLuxIo *lux() const { return dynamic_cast<MyLuxIo *>(module->getIo(1)); }

    // The newest firmware file of the module's model, `size` bytes long.
    QByteArray writeFirmware(int version, int size)
    {
        QDir().mkpath(QIniSettings::getFirmwarePath());
        QByteArray image(size, Qt::Uninitialized);
        for (int i = 0; i < image.size(); ++i)
            image[i] = char((i * 13 + 5) & 0xFF);
        QFile file(QIniSettings::getFirmwarePath()
                   + QStringLiteral("/%1-OS-STM32-v%2-x.bin").arg(module->getReferenceName()).arg(version));
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
            return QByteArray();
        return image;
    }
    int imageSize() { return 256 + 2 * f.engine()->getBufLen() + 40; }
    // A connected OPYV06 at firmware 8 and its firmware 9 in a file; the
    // image, or none when it fails.
    QByteArray openUpgradable()
    {
        if (!addConnected(QBaseModuleDefs::TypeOpyv06, QVersionNumber(8)))
            return QByteArray();
        sim->setVersionAfterProgram(9);
        return writeFirmware(9, imageSize());
    }
};

// Links the motion input to a timer of a relay, the kind of link that keeps
// the smart detector off.
bool addTimerLink(DetectorBench &b)
{
    QBaseModule *relays = b.f.addModule(QBaseModuleDefs::TypeOkuj01, 9, QVersionNumber(1));
    QBaseLink *link =
        relays ? b.f.oif().CreateNewLinkItem(b.input(), relays->getIoOfKind(QBaseIoDefs::TypeTorIo, 0)) : nullptr;
    if (!link)
        return false;
    link->setActionWithEvent(1, QBaseLinkDefs::CmdTimer);
    if (!b.input()->getLinkList().contains(link))
        b.input()->addLink(link, false);
    return b.input()->hasTimerLink();
}

void reportLux(MyOifManager &oif, quint32 serial, int lux)
{
    MyStatusData status;
    status.setAddress(serial);
    status.setStatusType(0);  // IOs by their index: the light sensor is IO 1
    status.appendValue(1, QVariant(lux));
    oif.cb_moduleStatusUpDate(status, false);
}

template <typename T> T *w(const QDialog &d, const char *name)
{
    return child<T>(d, name);
}

} // namespace

class TestMovForm : public QObject
{
    Q_OBJECT
private slots:
    void partsShownPerModel_data();
    void partsShownPerModel();
    void plainDetectorWritesOnlyOnOk();
    void lightLevelBounds_data();
    void lightLevelBounds();
    void smartDetectorTimer_data();
    void smartDetectorTimer();
    void refusals();
    void liveLightLevel();
    void versionCheck_data();
    void versionCheck();
    void closedDuringUploadLetsItRunOn();
    void firmwareUpload();
    void stopEndsUploadAsFailed();
    void refusedStartEndsAtOnce_data();
    void refusedStartEndsAtOnce();
    void uploadUnderABadBus_data() { addBadBusRows(true); }
    void uploadUnderABadBus();
};

void TestMovForm::partsShownPerModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("detection");
    QTest::addColumn<bool>("smartDetector");
    QTest::newRow("OPYV01") << int(QBaseModuleDefs::TypeOpyv01) << 9 << false << false;
    QTest::newRow("OPYV06 before 8") << int(QBaseModuleDefs::TypeOpyv06) << 7 << true << false;
    QTest::newRow("OPYV06 from 8") << int(QBaseModuleDefs::TypeOpyv06) << 8 << true << true;
    QTest::newRow("OPYV07 before 8") << int(QBaseModuleDefs::TypeOpyv07) << 7 << true << false;
    QTest::newRow("OPYV07 from 8") << int(QBaseModuleDefs::TypeOpyv07) << 8 << true << true;
}

void TestMovForm::partsShownPerModel()
{
    QFETCH(int, type);
    QFETCH(int, version);
    QFETCH(bool, detection);
    QFETCH(bool, smartDetector);
    DetectorBench b;
    QVERIFY(b.add(QBaseModuleDefs::ModuleType(type), QVersionNumber(version)));
    movform d(nullptr, b.f.engine(), b.input());
    QCOMPARE(d.windowTitle(), QStringLiteral("Settings of %1").arg(b.module->getReferenceName()));
    QCOMPARE(w<QLabel>(d, "labelTypeValue")->text(), b.module->getReferenceName());
    QCOMPARE(w<QLineEdit>(d, "lineEditInput")->text(), b.input()->getName());
    for (const char *name : {"groupBox_5", "le_luxName", "lb_luxVal"})
        QCOMPARE(w<QWidget>(d, name)->isVisibleTo(&d), detection);
    QCOMPARE(w<QWidget>(d, "groupBox_SmartDetector")->isVisibleTo(&d), smartDetector);
    // the notification is never shown, and the update only while connected
    QVERIFY(!w<QWidget>(d, "timeEditSPreavis")->isVisibleTo(&d) || !smartDetector);
    QVERIFY(!w<QWidget>(d, "pb_update")->isVisibleTo(&d));
    QVERIFY(!w<QWidget>(d, "lb_update")->isVisibleTo(&d));
    if (detection)
        QCOMPARE(w<QLineEdit>(d, "le_luxName")->text(), b.lux()->getName());
}

// OPYV01: names, inversion, LED and sensitivity, none of it before OK; a
// sensitivity the slider cannot show opens and saves as the middle one.
void TestMovForm::plainDetectorWritesOnlyOnOk()
{
    DetectorBench b;
    QVERIFY(b.add(QBaseModuleDefs::TypeOpyv01, QVersionNumber(3)));
    b.module->setSensitivity(150);
    b.module->setName(QStringLiteral("hall"));
    b.input()->setName(QStringLiteral("hall motion"));
    const auto edit = [&](movform &d) {
        w<QLineEdit>(d, "lEModuleName")->setText(QStringLiteral("stairs"));
        w<QLineEdit>(d, "lineEditInput")->setText(QStringLiteral("stairs motion"));
        w<QCheckBox>(d, "checkBoxInverted")->setChecked(true);
        w<QCheckBox>(d, "checkBoxLeds")->setChecked(true);
    };
    {
        movform d(nullptr, b.f.engine(), b.input());
        QCOMPARE(w<QSlider>(d, "horizontalSliderSensitivity")->value(), 50);
        edit(d);
        clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Cancel);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QCOMPARE(b.module->getName(), QStringLiteral("hall"));
    QCOMPARE(b.input()->getName(), QStringLiteral("hall motion"));
    QVERIFY(!b.input()->isInverted());
    QVERIFY(!b.input()->getLedOn());
    QCOMPARE(int(b.module->getSensitivity()), 150);

    movform d(nullptr, b.f.engine(), b.input());
    edit(d);
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(b.module->getName(), QStringLiteral("stairs"));
    QCOMPARE(b.input()->getName(), QStringLiteral("stairs motion"));
    QVERIFY(b.input()->isInverted());
    QVERIFY(b.input()->getLedOn());
    QCOMPARE(int(b.module->getSensitivity()), 50);
}

void TestMovForm::lightLevelBounds_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("hysteresis");
    QTest::addColumn<int>("savedThreshold");
    QTest::addColumn<int>("savedHysteresis");
    QTest::newRow("hysteresis above the threshold") << 1000 << 2000 << 1000 << 1000;
    QTest::newRow("threshold 0 bounds nothing") << 0 << 5000 << 0 << 5000;
    QTest::newRow("threshold above the range") << 20000 << 100 << 16000 << 100;
    QTest::newRow("within bounds") << 800 << 50 << 800 << 50;
}

void TestMovForm::lightLevelBounds()
{
    QFETCH(int, threshold);
    QFETCH(int, hysteresis);
    QFETCH(int, savedThreshold);
    QFETCH(int, savedHysteresis);
    DetectorBench b;
    QVERIFY(b.add(QBaseModuleDefs::TypeOpyv06, QVersionNumber(9)));
    b.smart()->setLuxDisableActive(true);
    b.smart()->setLuxDisableLevel(quint16(threshold));
    b.smart()->setLuxHysteresis(quint16(hysteresis));
    movform d(nullptr, b.f.engine(), b.input());
    QVERIFY(w<QSpinBox>(d, "spinBox")->isEnabled());
    QCOMPARE(w<QSpinBox>(d, "sb_hystVal")->value(), savedHysteresis);
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QVERIFY(b.smart()->isLuxDisableActive());
    QCOMPARE(int(b.smart()->getLuxDisableLevel()), savedThreshold);
    QCOMPARE(int(b.smart()->getLuxHysteresis()), savedHysteresis);

    // switched off, the bounds are kept but not editable
    movform off(nullptr, b.f.engine(), b.input());
    w<QCheckBox>(off, "check_NoAction")->setChecked(false);
    QVERIFY(!w<QSpinBox>(off, "spinBox")->isEnabled());
    QVERIFY(!w<QSpinBox>(off, "sb_hystVal")->isEnabled());
    clickButton(off, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QVERIFY(!b.smart()->isLuxDisableActive());
    QCOMPARE(int(b.smart()->getLuxDisableLevel()), savedThreshold);
}

void TestMovForm::smartDetectorTimer_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("notice");
    QTest::addColumn<bool>("timerLink");
    QTest::addColumn<int>("toggle");  // -1 leaves the box, 0/1 sets it
    QTest::addColumn<bool>("shownChecked");
    QTest::addColumn<int>("savedTimer");
    QTest::addColumn<int>("savedNotice");
    const int v06 = QBaseModuleDefs::TypeOpyv06;
    const int v07 = QBaseModuleDefs::TypeOpyv07;
    QTest::newRow("OPYV06 before 8 keeps its values") << v06 << 7 << 100 << 20 << false << -1 << false << 100 << 20;
    QTest::newRow("off, switched on: 5 minutes") << v06 << 9 << 0 << 0 << false << 1 << false << 300 << 0;
    QTest::newRow("an hour and more kept") << v06 << 9 << 3700 << 20 << false << -1 << true << 3700 << 20;
    QTest::newRow("switched off") << v07 << 9 << 200 << 30 << false << 0 << true << 0 << 0;
    QTest::newRow("timer link") << v07 << 9 << 200 << 30 << true << -1 << false << 0 << 0;
}

void TestMovForm::smartDetectorTimer()
{
    QFETCH(int, type);
    QFETCH(int, version);
    QFETCH(int, timer);
    QFETCH(int, notice);
    QFETCH(bool, timerLink);
    QFETCH(int, toggle);
    QFETCH(bool, shownChecked);
    QFETCH(int, savedTimer);
    QFETCH(int, savedNotice);
    DetectorBench b;
    QVERIFY(b.add(QBaseModuleDefs::ModuleType(type), QVersionNumber(version)));
    b.smart()->setSmartDetectorTempo(quint16(timer));
    b.smart()->setSmartDetectorPreavis(quint16(notice));
    if (timerLink)
        QVERIFY(addTimerLink(b));
    movform d(nullptr, b.f.engine(), b.input());
    auto *group = w<QWidget>(d, "groupBox_SmartDetector");
    auto *box = w<QCheckBox>(d, "checkBoxEnablesmartDetector");
    auto *timerEdit = w<QTimeEdit>(d, "timeEditSDTempo");
    QCOMPARE(box->isChecked(), shownChecked);
    QCOMPARE(group->isEnabled(), !timerLink);
    QCOMPARE(group->toolTip().isEmpty(), !timerLink);
    if (timer == 0) {
        QVERIFY(!timerEdit->isEnabled());
        QCOMPARE(timerEdit->time(), QTime(0, 5));
    }
    if (toggle >= 0)
        box->setChecked(toggle == 1);
    if (group->isVisibleTo(&d) && group->isEnabled())
        QCOMPARE(timerEdit->isEnabled(), box->isChecked());
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(int(b.smart()->getSmartDetectorTempo()), savedTimer);
    QCOMPARE(int(b.smart()->getSmartDetectorPreavis()), savedNotice);
}

void TestMovForm::refusals()
{
    RecordingPrompts prompts;
    DetectorBench b;
    QVERIFY(b.add(QBaseModuleDefs::TypeOpyv06, QVersionNumber(9)));
    {
        movform d(nullptr, nullptr, b.input());
        QCOMPARE(prompts.shown, QStringList{QStringLiteral("Please open a communication port.")});
        QCOMPARE(d.exec(), int(QDialog::Rejected));
    }
    LogCapture log;
    QBaseModule *keys = b.f.addModule(QBaseModuleDefs::TypeOkew08, 4, QVersionNumber(1));
    QVERIFY(keys);
    movform d(nullptr, b.f.engine(), keys->getIo(0));
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QVERIFY(log.containsPart(QStringLiteral("Unable to convert QBaseIo to QRuzIo")));
}

// The level shown is the sensor's once the installation applied a report of
// this module; another module's report changes nothing.
void TestMovForm::liveLightLevel()
{
    DetectorBench b;
    QVERIFY(b.addConnected(QBaseModuleDefs::TypeOpyv07, QVersionNumber(2)));
    movform d(nullptr, b.f.engine(), b.input());
    auto *value = w<QLabel>(d, "lb_luxVal");
    QCOMPARE(value->text(), QStringLiteral("- Lux"));
    reportLux(b.f.oif(), b.module->getSerial(), 345);
    QCOMPARE(value->text(), QStringLiteral("345 Lux"));
    QBaseModule *other = b.f.addModule(QBaseModuleDefs::TypeOpyv07, kNumber + 1, QVersionNumber(2));
    QVERIFY(other);
    reportLux(b.f.oif(), other->getSerial(), 12);
    QCOMPARE(value->text(), QStringLiteral("345 Lux"));
}

void TestMovForm::versionCheck_data()
{
    QTest::addColumn<QVersionNumber>("moduleVersion");
    QTest::addColumn<int>("fileVersion");  // 0: no file
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("offered");
    const QString loader = QStringLiteral("<font color = 'red'>Loader mode (no firmware)</font>");
    const QString old = QStringLiteral("<font color = 'red'>Old version</font>");
    const QString current = QStringLiteral("<font color = 'blue'>Up-to-date</font>");
    QTest::newRow("loader, older file") << QVersionNumber(0, 4) << 0 << loader << true;
    QTest::newRow("no version") << QVersionNumber() << 3 << loader << true;
    QTest::newRow("older") << QVersionNumber(2) << 3 << old << true;
    QTest::newRow("equal") << QVersionNumber(3) << 3 << current << false;
    QTest::newRow("3.1 against 3") << QVersionNumber(3, 1) << 3 << current << false;
    QTest::newRow("no file") << QVersionNumber(1) << 0 << current << false;
}

void TestMovForm::versionCheck()
{
    QFETCH(QVersionNumber, moduleVersion);
    QFETCH(int, fileVersion);
    QFETCH(QString, state);
    QFETCH(bool, offered);
    DetectorBench b;
    QVERIFY(b.add(QBaseModuleDefs::TypeOpyv06, QVersionNumber(9)));
    if (fileVersion)
        QVERIFY(!b.writeFirmware(fileVersion, 400).isEmpty());
    b.module->setVersion(moduleVersion);
    QWidget dialog;
    QLabel label(&dialog);
    QPushButton button(&dialog);
    Stm32UpdateFlow flow(&dialog, b.f.engine());
    flow.checkVersion(b.module, &label, &button);
    QCOMPARE(label.text(), state);
    QCOMPARE(button.isVisibleTo(&dialog), offered);
    QCOMPARE(button.text(), QStringLiteral("Upgrade to version: %1").arg(fileVersion));
    QCOMPARE(flow.filePath().isEmpty(), fileVersion == 0);
}

// Closed while the upload runs, the dialog asks nothing and goes; the
// engine takes the upload to its end.
void TestMovForm::closedDuringUploadLetsItRunOn()
{
    DetectorBench b;
    const QByteArray image = b.openUpgradable();
    QVERIFY(!image.isEmpty());
    RecordingPrompts prompts;
    QSignalSpy ends(b.f.engine(), &MyTreatComPc::endofSubTask);
    {
        movform d(nullptr, b.f.engine(), b.input());
        d.show();
        w<QPushButton>(d, "pb_update")->click();
        QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
        d.reject();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(prompts.shown.isEmpty());
    }
    QVERIFY(ends.wait(60000));
    QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskOk);
    QCOMPARE(b.sim->memory().left(image.size()), image);
}

void TestMovForm::firmwareUpload()
{
    DetectorBench b;
    const QByteArray image = b.openUpgradable();
    QVERIFY(!image.isEmpty());
    RecordingPrompts prompts;
    movform d(nullptr, b.f.engine(), b.input());
    d.show();
    QCOMPARE(w<QLabel>(d, "lb_update")->text(), QStringLiteral("<font color = 'red'>Old version</font>"));
    auto *update = w<QPushButton>(d, "pb_update");
    QVERIFY(update->isVisible());
    QVERIFY(d.updateFlow()->statusBar()->isVisible());
    QSignalSpy ends(b.f.engine(), &MyTreatComPc::endofSubTask);
    update->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    QVERIFY(!update->isEnabled());
    QVERIFY(d.updateFlow()->statusBar()->findChild<QProgressBar *>()->isVisible());

    QVERIFY(ends.wait(60000));
    QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskOk);
    QCOMPARE(b.sim->memory().left(image.size()), image);
    QCOMPARE(d.updateFlow()->statusLabel()->text(), QStringLiteral("Version upgraded successfully."));
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Idle));
    QVERIFY(update->isEnabled());
    QVERIFY(!d.updateFlow()->statusBar()->findChild<QProgressBar *>()->isVisible());
    clickButton(d, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// Over a bad bus the upload ends by its own time-outs: success only when the
// module holds the whole image, otherwise the failure text, and the dialog
// is free again either way.
void TestMovForm::uploadUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    RecordingPrompts prompts;
    DetectorBench b;
    const QByteArray image = b.openUpgradable();
    QVERIFY(!image.isEmpty());
    QSignalSpy ends(b.f.engine(), &MyTreatComPc::endofSubTask);
    EngineHold hold(b.f.engine());
    movform d(nullptr, b.f.engine(), b.input());
    d.show();
    applyBadBusFault(b.f.master(), fault, 4);
    b.f.master().restartFaultCount();
    ends.clear();
    w<QPushButton>(d, "pb_update")->click();
    QVERIFY(ends.wait(60000));
    QTest::qWait(0);
    const QString status = d.updateFlow()->statusLabel()->text();
    qInfo().noquote() << "TABLE motion detector STM32 upload |" << QTest::currentDataTag() << "|" << status << "|"
                      << ends.first().first().value<MyTreatComPc::returnOfTaskStatus>();
    const bool whole = b.sim->memory().left(image.size()) == image;
    if (endsAsOnASteadyLink(fault) || status == QLatin1String("Version upgraded successfully.")) {
        QCOMPARE(status, QStringLiteral("Version upgraded successfully."));
        QVERIFY(whole);
        QCOMPARE(b.module->getVersion().majorVersion(), 9);
    } else {
        QCOMPARE(status, QStringLiteral("Error while upgrading version."));
    }
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Idle));
    QVERIFY(w<QPushButton>(d, "pb_update")->isEnabled());
    QVERIFY_LET_GO(hold, b.f.master());
}

void TestMovForm::stopEndsUploadAsFailed()
{
    DetectorBench b;
    QVERIFY(b.addConnected(QBaseModuleDefs::TypeOpyv07, QVersionNumber(1)));
    QVERIFY(!b.writeFirmware(2, b.imageSize()).isEmpty());
    movform d(nullptr, b.f.engine(), b.input());
    d.show();
    QSignalSpy ends(b.f.engine(), &MyTreatComPc::endofSubTask);
    w<QPushButton>(d, "pb_update")->click();
    auto *stop = d.updateFlow()->statusBar()->findChild<QPushButton *>();
    QVERIFY(stop && stop->isVisible());
    stop->click();
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskAborted);
    // the engine's own abort text comes after the dialog let go of the label
    QCOMPARE(d.updateFlow()->statusLabel()->text(), QStringLiteral("Error while upgrading version."));
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Idle));
    QVERIFY(!stop->isVisible());
    QVERIFY(w<QPushButton>(d, "pb_update")->isEnabled());
}

void TestMovForm::refusedStartEndsAtOnce_data()
{
    QTest::addColumn<bool>("away");
    QTest::addColumn<int>("imageSize");
    QTest::newRow("module away") << true << 0;
    QTest::newRow("image no longer than its header") << false << 200;
}

// The engine refuses without an end of its own: the upload must not stay
// "running" with its Stop button for good.
void TestMovForm::refusedStartEndsAtOnce()
{
    QFETCH(bool, away);
    QFETCH(int, imageSize);
    DetectorBench b;
    QVERIFY(b.addConnected(QBaseModuleDefs::TypeOpyv06, QVersionNumber(8)));
    QVERIFY(!b.writeFirmware(9, imageSize ? imageSize : b.imageSize()).isEmpty());
    RecordingPrompts prompts;
    movform d(nullptr, b.f.engine(), b.input());
    d.show();
    b.module->setAway(away);
    w<QPushButton>(d, "pb_update")->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Idle));
    QCOMPARE(d.updateFlow()->statusLabel()->text(), QStringLiteral("Error while upgrading version."));
    QVERIFY(!d.updateFlow()->statusBar()->findChild<QPushButton *>()->isVisible());
    QVERIFY(w<QPushButton>(d, "pb_update")->isEnabled());
    QCOMPARE(b.sim->framesOf(MyFrameDecEnum::COMODELOADER), 0);
    // nothing runs, so closing asks nothing
    d.reject();
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestMovForm)
#include "tst_movform.moc"
