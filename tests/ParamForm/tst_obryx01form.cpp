/*
 * Tests the settings dialog of a wind sensor. The model keeps angles in tenths of a degree and the
 * speed alert in tenths of a knot, while the dialog shows degrees and km/h, so much of the testing
 * is about converting both ways without changing what was not edited. WindBench supplies the
 * installation and, for the upgrade test, a simulated module on a connected link. The other tests
 * cover live readings, refused constructor arguments and the buttons during a firmware upload. The
 * dialogs are destroyed before the bench whose engine they use.
 */
#include <QtTest>

#include "obryx01form.h"
#include "paramformfixture.h"
#include "stm32updateflow.h"

#include "IoObj/mywindio.h"
#include "status/mystatusdata.h"
#include "retyped.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Number of the bench's module. The test for live readings puts a second sensor at the next
// number.
constexpr quint32 kNumber = 0x0412;

struct WindBench {
    ParamFormFixture f;
    QBaseModule *module = nullptr;
    SimBusModule *sim = nullptr;

    // Without connect the result only says whether the module was added, and sim stays null. With
    // connect, the simulated module has to be on the bus under the same serial before the link
    // opens, and the result is that of connecting.
    bool add(bool connect = false, quint8 version = 3)
    {
        module = f.addModule(QBaseModuleDefs::TypeObryx01, kNumber, QVersionNumber(version));
        if (!module || !connect)
            return module != nullptr;
        sim = f.addSimModule(module->getSerial(), version);
        return f.connect();
    }
    // Needs a successful add() first, as module is dereferenced. Gives null if the IO found is not
    // a MyWindIo.
    MyWindIo *wind() const { return dynamic_cast<MyWindIo *>(module->getIoOfKind(QBaseIoDefs::TypeWindIo, 0)); }
};

// Hands a reading directly to the installation's status callback, so no link is needed. The serial
// in the address says which module it comes from; angle 90 and WD_E name the same direction.
void reportWind(MyOifManager &oif, quint32 serial, double kmh)
{
    MyWindUpdateType reading;
    reading.speed = kmh;
    reading.angle = 90;
    reading.direction = MyWindIo::WD_E;
    MyStatusData status;
    status.setAddress(serial);
    status.setStatusType(0);
    status.appendValue(0, QVariant::fromValue(reading));
    oif.cb_moduleStatusUpDate(status, false);
}

double spin(const QDialog &d, const char *name)
{
    return child<QDoubleSpinBox>(d, name)->value();
}

} // namespace

class TestObryx01Form : public QObject
{
    Q_OBJECT
private slots:
    void unchangedOkKeepsStoredValues_data();
    void unchangedOkKeepsStoredValues();
    void editedValuesAreStoredInTenths();
    void liveReadingOfItsModuleOnly();
    void refusals();
    void upgradeHoldsOkButNotCancel();
};

void TestObryx01Form::unchangedOkKeepsStoredValues_data()
{
    QTest::addColumn<quint32>("correction");
    QTest::addColumn<quint32>("speedAlert");
    QTest::addColumn<quint32>("angleAlert");
    QTest::addColumn<int>("refresh");
    QTest::addColumn<double>("shownCorrection");
    QTest::addColumn<double>("shownSpeed");
    QTest::addColumn<double>("shownAngle");
    QTest::addColumn<int>("shownRefresh");  // item data, -1: no item
    QTest::addColumn<bool>("paintedAsKept");
    // 270 tenths are 27.0 knots, times 1.852 gives 50.004 km/h, shown as 50.0. The angles are only
    // divided by ten: 53 is 5.3 and 1234 is 123.4.
    QTest::newRow("270 tenths of a knot") << 53u << 270u << 1234u << 30 << 5.3 << 50.0 << 123.4 << 30 << false;
    // 53.9 knots are 99.82 km/h, shown as 99.8, so the shown value is rounded and the stored one
    // has to come back as 539.
    QTest::newRow("odd tenths") << 3599u << 539u << 1u << 60 << 359.9 << 99.8 << 0.1 << 60 << false;
    // One tenth of a knot is 0.185 km/h and shows as 0.2. No item carries 45, so the combo box has
    // no current item, yet Ok must keep 45.
    QTest::newRow("refresh no item carries") << 0u << 1u << 0u << 45 << 0.0 << 0.2 << 0.0 << -1 << false;
    // a module's values beyond what the boxes show: shown at their ends,
    // painted as kept
    QTest::newRow("beyond the boxes") << 3605u << 541u << 9000u << 60 << 360.0 << 100.0 << 360.0 << 60 << true;
}

void TestObryx01Form::unchangedOkKeepsStoredValues()
{
    QFETCH(quint32, correction);
    QFETCH(quint32, speedAlert);
    QFETCH(quint32, angleAlert);
    QFETCH(int, refresh);
    QFETCH(double, shownCorrection);
    QFETCH(double, shownSpeed);
    QFETCH(double, shownAngle);
    QFETCH(int, shownRefresh);
    WindBench b;
    QVERIFY(b.add());
    MyWindIo *wind = b.wind();
    wind->setAngleCorrection(correction);
    wind->setSpeedAlert(speedAlert);
    wind->setAngleAlert(angleAlert);
    wind->setRefreshTime(quint8(refresh));
    // Only the speed alert is switched on, which is why its box is expected enabled below and that
    // of the correction disabled.
    wind->setSpeedAlertEnabled(true);
    Obryx01Form d(nullptr, wind, b.f.engine());
    QVERIFY(d.windowTitle().isEmpty());
    QCOMPARE(spin(d, "dsb_corr"), shownCorrection);
    QCOMPARE(spin(d, "dsb_alertS"), shownSpeed);
    QCOMPARE(spin(d, "dsb_alertA"), shownAngle);
    auto *refreshBox = child<QComboBox>(d, "cb_refresh");
    // Without a current item the data would read as 0, so that case is mapped to -1 to keep it
    // apart from a real value.
    QCOMPARE(refreshBox->currentIndex() < 0 ? -1 : refreshBox->currentData().toInt(), shownRefresh);
    // a refresh time no item carries is shown painted as kept
    QCOMPARE(paintedAsKept(refreshBox), shownRefresh < 0);
    QVERIFY(!child<QDoubleSpinBox>(d, "dsb_corr")->isEnabled());
    QVERIFY(child<QDoubleSpinBox>(d, "dsb_alertS")->isEnabled());
    // QTEST fetches the column named by its second argument, so paintedAsKept is not among the
    // QFETCH lines.
    for (const char *name : {"dsb_corr", "dsb_alertS", "dsb_alertA"})
        QTEST(paintedAsKept(child<QDoubleSpinBox>(d, name)), "paintedAsKept");
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The stored number must survive, not one recomputed from the box. In the row beyond the boxes
    // 541 shows as 100.0 km/h, which would convert back to 540, and 3605 shows as 360.0, which
    // would become 3600.
    QCOMPARE(wind->getAngleCorrection(), correction);
    QCOMPARE(wind->getSpeedAlert(), speedAlert);
    QCOMPARE(wind->getAngleAlert(), angleAlert);
    QCOMPARE(int(wind->getRefreshTime()), refresh);
}

void TestObryx01Form::editedValuesAreStoredInTenths()
{
    WindBench b;
    QVERIFY(b.add());
    MyWindIo *wind = b.wind();
    const QString name = wind->getName();
    {
        // First pass, ended with Cancel. Its own block destroys this dialog before the second one
        // opens on the same IO.
        Obryx01Form d(nullptr, wind, b.f.engine());
        child<QLineEdit>(d, "le_ioName")->setText(QStringLiteral("roof"));
        child<QCheckBox>(d, "ch_alertS")->setChecked(true);
        child<QDoubleSpinBox>(d, "dsb_alertS")->setValue(100);
        clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    }
    QCOMPARE(wind->getName(), name);
    QVERIFY(!wind->isSpeedAlertEnabled());

    Obryx01Form d(nullptr, wind, b.f.engine());
    child<QLineEdit>(d, "le_name")->setText(QStringLiteral("weather"));
    child<QLineEdit>(d, "le_ioName")->setText(QStringLiteral("roof"));
    auto *correction = child<QCheckBox>(d, "ch_enableCorr");
    correction->setChecked(true);
    QVERIFY(child<QDoubleSpinBox>(d, "dsb_corr")->isEnabled());
    child<QDoubleSpinBox>(d, "dsb_corr")->setValue(5.3);
    child<QCheckBox>(d, "ch_alertS")->setChecked(true);
    child<QDoubleSpinBox>(d, "dsb_alertS")->setValue(100);
    // an alert left off keeps its spin box disabled, yet its value is written
    child<QDoubleSpinBox>(d, "dsb_alertA")->setValue(12.5);
    QVERIFY(!child<QDoubleSpinBox>(d, "dsb_alertA")->isEnabled());
    auto *refresh = child<QComboBox>(d, "cb_refresh");
    // Chosen by the item's data, not by position. If no item carried 5, nothing would be selected
    // and the last check would fail.
    refresh->setCurrentIndex(refresh->findData(5));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(b.module->getName(), QStringLiteral("weather"));
    QCOMPARE(wind->getName(), QStringLiteral("roof"));
    QVERIFY(wind->isAngleCorrectionEnabled());
    QCOMPARE(wind->getAngleCorrection(), 53u);
    QVERIFY(wind->isSpeedAlertEnabled());
    // 100 km/h divided by 1.852 is 53.996 knots. That must be rounded to 540 tenths; cutting off
    // the rest would store 539.
    QCOMPARE(wind->getSpeedAlert(), 540u);
    QVERIFY(!wind->isAngleAlertEnabled());
    QCOMPARE(wind->getAngleAlert(), 125u);
    QCOMPARE(int(wind->getRefreshTime()), 5);
}

void TestObryx01Form::liveReadingOfItsModuleOnly()
{
    WindBench b;
    QVERIFY(b.add());
    // Same type and version as the bench's own module, so only the serial can tell the two
    // readings apart.
    QBaseModule *other = b.f.addModule(QBaseModuleDefs::TypeObryx01, kNumber + 1, QVersionNumber(3));
    QVERIFY(other);
    Obryx01Form d(nullptr, b.wind(), b.f.engine());
    auto *value = child<QLabel>(d, "lb_value");
    QCOMPARE(value->text(), QStringLiteral("-.- km/h -"));
    reportWind(b.f.oif(), other->getSerial(), 20);
    // The neighbour's 20 km/h must not show: the label keeps the placeholder it had before any
    // reading.
    QCOMPARE(value->text(), QStringLiteral("-.- km/h -"));
    reportWind(b.f.oif(), b.module->getSerial(), 12.3);
    QVERIFY(value->text().startsWith(QStringLiteral("12.3 km/h")));
    QCOMPARE(value->text(), b.wind()->getStatusText());
}

void TestObryx01Form::refusals()
{
    // Collects the message texts in the order they appear, so the test can compare them at the
    // end.
    RecordingPrompts prompts;
    WindBench b;
    QVERIFY(b.add());
    QBaseModule *sensor = b.f.addModule(QBaseModuleDefs::TypeOkyz01, 7, QVersionNumber(3));
    QVERIFY(sensor);
    const QList<QPair<QBaseIo *, MyTreatComPc *>> cases{
        {nullptr, b.f.engine()}, {b.wind(), nullptr}, {sensor->getIo(0), b.f.engine()}};
    for (const auto &c : cases) {
        Obryx01Form d(nullptr, c.first, c.second);
        // Nobody presses a button, so exec() returns only because the dialog refuses by itself.
        QCOMPARE(d.exec(), int(QDialog::Rejected));
    }
    QCOMPARE(prompts.shown, (QStringList{QStringLiteral("Invalid Io."),
                                         QStringLiteral("Please open a communication port."),
                                         QStringLiteral("Invalid module.")}));
}

void TestObryx01Form::upgradeHoldsOkButNotCancel()
{
    WindBench b;
    // The module runs version 2 while the file written below is named v3, so there is a newer
    // version to upgrade to.
    QVERIFY(b.add(true, 2));
    QDir().mkpath(QIniSettings::getFirmwarePath());
    {
        // The block closes the file, and so writes it out, before the dialog can look for it.
        QFile file(QIniSettings::getFirmwarePath() + QStringLiteral("/OBRYX01-OS-STM32-v3-x.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Longer than two engine buffers, so the upload needs several blocks and is still running
        // when the buttons are pressed.
        file.write(QByteArray(256 + 2 * b.f.engine()->getBufLen() + 40, '\x33'));
    }
    RecordingPrompts prompts;
    Obryx01Form d(nullptr, b.wind(), b.f.engine());
    // Shown without exec(), so the test keeps control. A child counts as visible only while its
    // window is shown, so the status bar checks depend on this.
    d.show();
    QVERIFY(!d.updateFlow()->statusBar()->isVisible());
    child<QPushButton>(d, "pb_update")->click();
    QCOMPARE(d.updateFlow()->step(), int(Stm32UpdateFlow::Uploading));
    QVERIFY(d.updateFlow()->statusBar()->isVisible());
    // During the upload Ok is held back: the dialog stays open and tells the installer to wait.
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QVERIFY(d.isVisible());
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("Upgrading O.S. Please wait...")});
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Cancel closes at once and without a question: the only prompt is still the one from Ok.
    QCOMPARE(prompts.shown.size(), 1);
    // The upload is still running in the engine, so it is stopped before the dialog and the bench
    // go out of scope.
    b.f.engine()->abortSubTask();
}

QTEST_MAIN(TestObryx01Form)
#include "tst_obryx01form.moc"
