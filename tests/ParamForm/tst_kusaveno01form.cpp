#include <QtTest>

#include "kusaveno01form.h"
#include "paramformfixture.h"
#include "retyped.h"

#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/mykusavenoamodule.h"
#include "ParamObj/qparambx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>

namespace {
void pressOk(const QDialog &d)
{
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
}

QBaseIo *sensorOf(QBaseModule *module)
{
    return module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0);
}
} // namespace

class TestKusaveno01Form : public QObject
{
    Q_OBJECT
private slots:
    void defaultsShown();
    void nightModeEnablesItsWidgets_data();
    void nightModeEnablesItsWidgets();
    void screensaverTypeEnablesTheDuration();
    void valuesOutsideTheWidgetsAreKeptUntilEdited_data();
    void valuesOutsideTheWidgetsAreKeptUntilEdited();
    void valuesOutsideTheWidgetsRetypedAreWrittenAsShown_data();
    void valuesOutsideTheWidgetsRetypedAreWrittenAsShown();
    void editedValuesAreWritten();
    void oldFirmwareHidesTheTouchGroup();
    void cancelWritesNothing();
    void refusals();
    void cleanupTestCase();

private:
    ParamFormFixture *m_f = nullptr;
    MyKusavenoaModule *newModule(const QVersionNumber &version = QVersionNumber(6, 1));
    // A module with the stored values of a row of valuesOutsideTheWidgets...
    MyKusavenoaModule *moduleWith(int sensitivity, int duration, int delay, int dayIntensity);
};

MyKusavenoaModule *TestKusaveno01Form::newModule(const QVersionNumber &version)
{
    static int number = 1;
    if (!m_f)
        m_f = new ParamFormFixture;
    auto *module = m_f->addModule<MyKusavenoaModule>(QBaseModuleDefs::TypeOkusaveno01, quint32(number++), version);
    if (!module || !sensorOf(module))
        qFatal("no thermostat push button");
    return module;
}

MyKusavenoaModule *TestKusaveno01Form::moduleWith(int sensitivity, int duration, int delay, int dayIntensity)
{
    MyKusavenoaModule *module = newModule();
    module->setTouchSensitivity(quint16(sensitivity));
    module->setScreensaverDuration(quint16(duration));
    module->setScreensaverDelay(quint16(delay));
    module->getBacklightParam()->setDayOnIntensity(quint8(dayIntensity));
    return module;
}

void TestKusaveno01Form::defaultsShown()
{
    MyKusavenoaModule *module = newModule();
    kusaveno01form d(nullptr, sensorOf(module));
    QCOMPARE(child<QTimeEdit>(d, "teScSaverDelay")->time(), QTime(0, 5));
    QCOMPARE(child<QComboBox>(d, "cbScSaverType")->currentText(), QStringLiteral("No screensaver"));
    QVERIFY(!child<QTimeEdit>(d, "teScSaverDur")->isEnabled());
    QCOMPARE(child<QTimeEdit>(d, "teScSaverDur")->time(), QTime(0, 0, 30));
    QVERIFY(child<QRadioButton>(d, "rb24h")->isChecked());
    QVERIFY(child<QRadioButton>(d, "rbEuDate")->isChecked());
    QCOMPARE(child<QSlider>(d, "hs_sensitivity")->value(), 4);
    QCOMPARE(child<QLabel>(d, "lbModuleTypeValue")->text(), module->getReferenceName());
    // texts sorted as the map sorts them, the stored key sound selected by its text
    auto *sound = child<QComboBox>(d, "cbSound");
    QCOMPARE(sound->itemText(0), QStringLiteral("Beep"));
    QCOMPARE(sound->currentText(), QStringLiteral("Tick"));
}

void TestKusaveno01Form::nightModeEnablesItsWidgets_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("times");
    QTest::addColumn<bool>("nightIntensity");
    QTest::newRow("user") << "User" << true << true;
    QTest::newRow("astronomical") << "Astronomical" << false << true;
    QTest::newRow("disabled") << "Disabled" << false << false;
}

void TestKusaveno01Form::nightModeEnablesItsWidgets()
{
    QFETCH(QString, mode);
    QFETCH(bool, times);
    QFETCH(bool, nightIntensity);
    kusaveno01form d(nullptr, sensorOf(newModule()));
    auto *combo = child<QComboBox>(d, "cbMode");
    // start from the opposite state, so that each choice must change something
    combo->setCurrentText(mode == QLatin1String("User") ? QStringLiteral("Disabled") : QStringLiteral("User"));
    combo->setCurrentText(mode);
    QCOMPARE(child<QTimeEdit>(d, "teFrom")->isEnabled(), times);
    QCOMPARE(child<QTimeEdit>(d, "teTo")->isEnabled(), times);
    QCOMPARE(child<QSpinBox>(d, "spNight")->isEnabled(), nightIntensity);
}

void TestKusaveno01Form::screensaverTypeEnablesTheDuration()
{
    MyKusavenoaModule *module = newModule();
    module->setScreensaverType(1);
    module->setScreensaverDuration(90);
    kusaveno01form d(nullptr, sensorOf(module));
    auto *duration = child<QTimeEdit>(d, "teScSaverDur");
    QVERIFY(duration->isEnabled());
    QCOMPARE(duration->time(), QTime(0, 1, 30));
    child<QComboBox>(d, "cbScSaverType")->setCurrentText(QStringLiteral("No screensaver"));
    QVERIFY(!duration->isEnabled());
}

// A stored value the widget cannot show (a raw sensitivity of another
// firmware, a module never configured) is shown at the widget's nearest
// limit, and an OK that leaves the widget as it opened keeps it as stored.
void TestKusaveno01Form::valuesOutsideTheWidgetsAreKeptUntilEdited_data()
{
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("dayIntensity");
    QTest::addColumn<QList<int>>("written"); // sensitivity, duration, delay, day intensity
    QTest::newRow("sensitivity outside the map") << 500 << 60 << 120 << 80 << QList<int>{500, 60, 120, 80};
    QTest::newRow("duration 0") << 368 << 0 << 120 << 80 << QList<int>{368, 0, 120, 80};
    QTest::newRow("delay above ten minutes") << 624 << 60 << 900 << 80 << QList<int>{624, 60, 900, 80};
    QTest::newRow("intensity above 100") << 576 << 60 << 60 << 150 << QList<int>{576, 60, 60, 150};
}

void TestKusaveno01Form::valuesOutsideTheWidgetsAreKeptUntilEdited()
{
    QFETCH(int, sensitivity);
    QFETCH(int, duration);
    QFETCH(int, delay);
    QFETCH(int, dayIntensity);
    QFETCH(QList<int>, written);
    MyKusavenoaModule *module = moduleWith(sensitivity, duration, delay, dayIntensity);
    kusaveno01form d(nullptr, sensorOf(module));
    child<QLineEdit>(d, "leName")->setText(QStringLiteral("renamed"));
    pressOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(module->getName(), QStringLiteral("renamed"));
    const QList<int> stored{int(module->getTouchSensitivity()), int(module->getScreensaverDuration()),
                            int(module->getScreensaverDelay()), int(module->getBacklightParam()->getDayOnIntensity())};
    QCOMPARE(stored, written);
}

void TestKusaveno01Form::valuesOutsideTheWidgetsRetypedAreWrittenAsShown_data()
{
    valuesOutsideTheWidgetsAreKeptUntilEdited_data();
}

// The twin: the installer types into each box what it shows, and OK writes
// what the boxes show, not the stored values they could not show.
void TestKusaveno01Form::valuesOutsideTheWidgetsRetypedAreWrittenAsShown()
{
    QFETCH(int, sensitivity);
    QFETCH(int, duration);
    QFETCH(int, delay);
    QFETCH(int, dayIntensity);
    MyKusavenoaModule *module = moduleWith(sensitivity, duration, delay, dayIntensity);
    kusaveno01form d(nullptr, sensorOf(module));
    d.show();
    // the screensaver's duration is open to a clock screensaver only
    child<QComboBox>(d, "cbScSaverType")->setCurrentText(QStringLiteral("Clock"));
    const auto seconds = [](const QTime &t) { return QTime(0, 0).secsTo(t); };
    const QMap<int, int> sensitivities{{1, 624}, {2, 576}, {3, 416}, {4, 368}};
    for (const char *box : {"hs_sensitivity", "teScSaverDur", "teScSaverDelay", "spDay"})
        QVERIFY2(retype(child<QWidget>(d, box)), box);
    const QList<int> shown{sensitivities.value(child<QSlider>(d, "hs_sensitivity")->value()),
                           seconds(child<QTimeEdit>(d, "teScSaverDur")->time()),
                           seconds(child<QTimeEdit>(d, "teScSaverDelay")->time()),
                           child<QSpinBox>(d, "spDay")->value()};
    pressOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const QList<int> stored{int(module->getTouchSensitivity()), int(module->getScreensaverDuration()),
                            int(module->getScreensaverDelay()), int(module->getBacklightParam()->getDayOnIntensity())};
    QCOMPARE(stored, shown);
}

void TestKusaveno01Form::editedValuesAreWritten()
{
    MyKusavenoaModule *module = newModule();
    module->setTouchSensitivity(500);
    module->getBacklightParam()->setDayOffIntensity(40);
    module->getBacklightParam()->setNightOffIntensity(30);
    kusaveno01form d(nullptr, sensorOf(module));
    QCOMPARE(child<QSlider>(d, "hs_sensitivity")->value(), 1);
    child<QSlider>(d, "hs_sensitivity")->setValue(2);
    child<QComboBox>(d, "cbScSaverType")->setCurrentText(QStringLiteral("Clock"));
    child<QTimeEdit>(d, "teScSaverDur")->setTime(QTime(0, 2));
    child<QTimeEdit>(d, "teScSaverDelay")->setTime(QTime(0, 0, 45));
    child<QSpinBox>(d, "spDay")->setValue(100);
    child<QComboBox>(d, "cbMode")->setCurrentText(QStringLiteral("User"));
    child<QTimeEdit>(d, "teFrom")->setTime(QTime(21, 30));
    child<QComboBox>(d, "cbSound")->setCurrentText(QStringLiteral("Tick"));
    child<QRadioButton>(d, "rbUsDate")->setChecked(true);
    child<QRadioButton>(d, "rbAmPm")->setChecked(true);
    child<QCheckBox>(d, "ckbProximity")->setChecked(true);
    pressOk(d);
    const QParamBx *param = module->getBacklightParam();
    QCOMPARE(int(module->getTouchSensitivity()), 576);
    QCOMPARE(int(module->getScreensaverType()), 1);
    QCOMPARE(int(module->getScreensaverDuration()), 120);
    QCOMPARE(int(module->getScreensaverDelay()), 45);
    QCOMPARE(int(param->getDayOnIntensity()), 100);
    QCOMPARE(int(param->getNightIntensityMode()), int(QParamBacklight::UserNight));
    QCOMPARE(param->getNightBeginTime(), QTime(21, 30));
    QCOMPARE(int(param->getSoundMode()), int(QParamBx::Tick));
    QCOMPARE(int(module->getDateFormat()), 2);
    QVERIFY(!module->is24HourClock());
    QVERIFY(module->isProximityWakeUp());
    // the off intensities are not settings of this module: they stay
    QCOMPARE(int(param->getDayOffIntensity()), 40);
    QCOMPARE(int(param->getNightOffIntensity()), 30);
}

void TestKusaveno01Form::oldFirmwareHidesTheTouchGroup()
{
    MyKusavenoaModule *module = newModule(QVersionNumber(5, 9));
    kusaveno01form d(nullptr, sensorOf(module));
    d.show();
    QVERIFY(!child<QGroupBox>(d, "gbTouchSens")->isVisible());
    kusaveno01form recent(nullptr, sensorOf(newModule(QVersionNumber(6))));
    recent.show();
    QVERIFY(child<QGroupBox>(recent, "gbTouchSens")->isVisible());
}

void TestKusaveno01Form::cancelWritesNothing()
{
    MyKusavenoaModule *module = newModule();
    module->setName(QStringLiteral("hall"));
    module->getBacklightParam()->setDayOffIntensity(40);
    kusaveno01form d(nullptr, sensorOf(module));
    child<QLineEdit>(d, "leName")->setText(QStringLiteral("renamed"));
    child<QSlider>(d, "hs_sensitivity")->setValue(1);
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(module->getName(), QStringLiteral("hall"));
    QCOMPARE(int(module->getTouchSensitivity()), 368);
    QCOMPARE(int(module->getBacklightParam()->getDayOffIntensity()), 40);
}

void TestKusaveno01Form::refusals()
{
    MyKusavenoaModule *module = newModule();
    Q_UNUSED(module)
    QBaseModule *fan = m_f->addModule(QBaseModuleDefs::TypeOwej01, 78, QVersionNumber(1));
    QBaseIo *output = fan->getIo(0);
    // a thermostat push button of the line without a screen
    QBaseModule *plain = m_f->addModule(QBaseModuleDefs::ModuleType(11), 77, QVersionNumber(1));
    QVERIFY(plain && !dynamic_cast<MyKusavenoaModule *>(plain));
    QBaseIo *otherSensor = plain->getIoOfKind(QBaseIoDefs::TypeTempIo, 0);
    QVERIFY(otherSensor);
    const struct {
        QBaseIo *io;
        const char *log;
    } cases[] = {{nullptr, "oxjform must be assciated to an IO"},
                 {output, "oxjform must be assciated to an IO"},
                 {otherSensor, "Unable to get parent module"}};
    QVERIFY(output);
    for (const auto &c : cases) {
        QTest::ignoreMessage(QtWarningMsg, c.log);
        kusaveno01form d(nullptr, c.io);
        QSignalSpy rejected(&d, &QDialog::rejected);
        settle();
        QCOMPARE(rejected.count(), 1);
        QTest::ignoreMessage(QtWarningMsg, "Something went wrong parent module don't exist anymore !");
        pressOk(d);
    }
}

void TestKusaveno01Form::cleanupTestCase()
{
    delete m_f;
}

QTEST_MAIN(TestKusaveno01Form)
#include "tst_kusaveno01form.moc"
