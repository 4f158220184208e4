/*
 * Drives the sensor settings window through its widgets and checks what reaches the sensor, the
 * installation's global parameters and, in the last test, a saved file. The window reads the
 * sensor as it is built, so a test sets its values first, then opens the window, changes boxes or
 * day models, and presses OK. Questions go to AnswerPrompts and nested dialogs to a runner set on
 * the window, so nothing waits for a user. The copy actions and the removal of slaves write at
 * once, without OK.
 */
#include <QtTest>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "IoObj/mytempslaveitem.h"
#include "LinkObj/qregulationlink.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/myparamvoicecontrol.h"
#include "ParamObj/qparamsensor.h"
#include "filereader/myoiffilereader.h"
#include "logcapture.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureprofilewindow.h"
#include "mytemperaturemimedata.h"
#include "mytemperaturesensorframe.h"
#include "mytemperaturesensorprofileview.h"
#include "mytemperatureseries.h"
#include "mytemperaturesensorwindow.h"
#include "mytemperaturesensorchartview.h"
#include "mytemperaturechart.h"
#include "sensorfixture.h"
#include "userprompts.h"

namespace {

// Answers every question with one button and counts them.
struct AnswerPrompts : UserPrompts {
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList asked;
    // The text is recorded before the preset answer goes back; the buttons offered and the default
    // are ignored, so a test must preset an answer that fits the question.
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        asked << text;
        return answer;
    }
};

// Searches the whole tree below the window by object name. A wrong name or a type that does not
// match gives null.
template <typename T>
T *child(QObject *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// The window shown says exactly `said` above its buttons, or nothing.
void verifySaid(QWidget *window, const QStringList &said)
{
    // isVisible() is true only for a widget whose window is shown, so the caller has to call
    // show() first or a present note counts as missing.
    auto *notes = child<QLabel>(window, "lblOpeningNotes");
    QVERIFY(notes);
    QCOMPARE(notes->isVisible(), !said.isEmpty());
    if (!said.isEmpty())
        QCOMPARE(notes->text(), QStringList(QStringList{"OK changes what the file holds:"} + said).join('\n'));
}

void pressOk(QDialog &window)
{
    child<QDialogButtonBox>(&window, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Seven modes, the set the grid and mask tests offer when a sensor should have them all.
const QSet<MyOvEnum::ModeRegulation> kAllModes{MyOvEnum::ModeOff,     MyOvEnum::ModeHeat, MyOvEnum::ModeCool,
                                               MyOvEnum::ModeMix,     MyOvEnum::ModeAutoHvac,
                                               MyOvEnum::ModeDry,     MyOvEnum::ModeFan};

} // namespace

// Each test makes its own fixture, so no sensor or profile passes from one to the next. The
// fixture is declared before the window, which makes the window go first; it holds pointers into
// that installation.
class TestMyTemperatureSensorWindow : public QObject
{
    Q_OBJECT

private slots:
    // The regulation modes the sensor offers get one box each, two to a row
    // with Off last; the masks store a set bit for each unchecked mode.
    void modeBoxesAndMasks()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        QVERIFY(sensor);
        sensor->getParamSensor()->setRegulationModes(kAllModes);
        sensor->getParamSensor()->setTemperatureModeMask(4); // absence hidden
        sensor->getParamSensor()->setRegulationModeMask(0);
        AnswerPrompts prompts;
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr, &prompts);
        QVERIFY(!child<QCheckBox>(&window, "cbAbsence")->isChecked());
        QVERIFY(child<QCheckBox>(&window, "cbFrost")->isChecked());
        auto *grid = child<QGridLayout>(&window, "gridLayoutRegulMode");
        QCOMPARE(grid->itemAtPosition(0, 0)->widget()->objectName(), QStringLiteral("dynCbHeating"));
        QCOMPARE(grid->itemAtPosition(1, 1)->widget()->objectName(), QStringLiteral("dynCbAutoHVAC"));
        // Seven boxes at two to a row fill rows 0 to 2, and Off is left alone at the start of row
        // 3.
        QCOMPARE(grid->itemAtPosition(3, 0)->widget()->objectName(), QStringLiteral("dynCbOff"));
        child<QCheckBox>(&window, "cbAbsence")->setChecked(true);
        child<QCheckBox>(&window, "dynCbDry")->setChecked(false);
        pressOk(window);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(sensor->getParamSensor()->getTemperatureModeMask(), 0);
        // The six checked modes clear their bits. Dry, unchecked, leaves 32 set, and the bits
        // above the seven offered modes are set as well, so the expected value is ~95, or -96.
        QCOMPARE(sensor->getParamSensor()->getRegulationModeMask(), ~(1 | 2 | 4 | 8 | 16 | 64));
    }

    // OK writes both masks whole from the boxes: a mode the sensor does not
    // offer is hidden, and the temperature mask holds the four boxes' bits
    // only, so what "Copy temperature modes" set above them goes. The bytes
    // are those the sensor's record keeps. A mask an untouched OK would
    // write otherwise is said, with both bytes, as the window opens.
    void okWritesWholeMasks_data()
    {
        // regulationMask and temperatureMask are what the sensor holds beforehand, the two byte
        // columns what it holds after OK, and said the lines shown as the window opens, before a
        // box is touched.
        QTest::addColumn<bool>("newSensor");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("regulationMask");
        QTest::addColumn<int>("temperatureMask");
        QTest::addColumn<bool>("regulationBoxesOff");
        QTest::addColumn<bool>("copyWithoutFrost");
        QTest::addColumn<int>("regulationByte");
        QTest::addColumn<int>("temperatureByte");
        QTest::addColumn<QStringList>("said");
        const QList<int> fourModes{MyOvEnum::ModeOff, MyOvEnum::ModeHeat, MyOvEnum::ModeCool, MyOvEnum::ModeMix};
        const auto regulation = [](const char *stored, const char *written) {
            return QStringLiteral("Regulation modes: mask %1 in the file, OK writes %2, the modes as their boxes show "
                                  "them and every mode this sensor does not offer hidden")
                .arg(QLatin1String(stored), QLatin1String(written));
        };
        // Kept as a pattern with its two places open; the one row that expects this line fills
        // them in.
        const QString temperature =
            QStringLiteral("Temperature modes: mask %1 in the file, OK writes %2, the modes as their boxes show them");
        QTest::newRow("a new sensor, untouched")
            << true << QList<int>() << 0 << 0 << false << false << 0xF0 << 0x00 << QStringList{regulation("0x00", "0xf0")};
        // The stored 2 keeps its box unchecked and the four modes not offered add 0xF0, which
        // makes 0xF2. The temperature mask 4 comes back unchanged and is not mentioned.
        QTest::newRow("four modes, heating and absence hidden")
            << false << fourModes << 2 << 4 << false << false << 0xF2 << 0x04 << QStringList{regulation("0x02", "0xf2")};
        // 0x21 is 32 + 1. The 1 belongs to an offered mode and stays; the 32 is already among the
        // 0xF0 of modes not offered, so the result is 0xF1.
        QTest::newRow("four modes, a mode not offered hidden") << false << fourModes << (32 | 1) << 0 << false << false
                                                               << 0xF1 << 0x00 << QStringList{regulation("0x21", "0xf1")};
        // The note speaks of an untouched OK and so names 0xf0; the boxes are unchecked after
        // that, which adds the low four bits and writes 0xFF.
        QTest::newRow("every regulation box off")
            << false << fourModes << 0 << 0 << true << false << 0xFF << 0x00 << QStringList{regulation("0x00", "0xf0")};
        // The copy leaves 0xF8 in the low byte of the temperature mask; OK then cuts it back to
        // 0x08, the bit of the unchecked frost box.
        QTest::newRow("after Copy temperature modes")
            << false << fourModes << 0 << 0 << false << true << 0xF0 << 0x08 << QStringList{regulation("0x00", "0xf0")};
        // All seven offered modes are hidden, 0x7F, and the eighth bit has no offered mode behind
        // it, so OK sets it too.
        QTest::newRow("every mode, all hidden") << false << QList<int>{0, 1, 2, 3, 5, 6, 7} << 0x7F << 15 << false
                                                << false << 0xFF << 0x0F << QStringList{regulation("0x7f", "0xff")};
        // With nothing offered there is no box to clear a bit, so the stored 0x44 becomes 0xFF.
        QTest::newRow("no mode offered") << false << QList<int>() << 0x44 << 2 << false << false << 0xFF << 0x02
                                         << QStringList{regulation("0x44", "0xff")};
        // The regulation mask already is what OK writes, which leaves the temperature mask as the
        // one line: 0xF8 keeps the 8 of its boxes and loses the rest.
        QTest::newRow("modes copied above the boxes")
            << false << fourModes << 0xF0 << 0xF8 << false << false << 0xF0 << 0x08
            << QStringList{temperature.arg("0xf8", "0x08")};
        // Both masks equal what OK would write, so the note stays hidden.
        QTest::newRow("as OK writes them") << false << fourModes << 0xF2 << 4 << false << false << 0xF2 << 0x04
                                           << QStringList();
    }
    void okWritesWholeMasks()
    {
        QFETCH(bool, newSensor);
        QFETCH(QList<int>, modes);
        QFETCH(int, regulationMask);
        QFETCH(int, temperatureMask);
        QFETCH(bool, regulationBoxesOff);
        QFETCH(bool, copyWithoutFrost);
        QFETCH(int, regulationByte);
        QFETCH(int, temperatureByte);
        QFETCH(QStringList, said);
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        QVERIFY(sensor);
        QParamSensor *param = sensor->getParamSensor();
        // A new sensor keeps the modes and masks it was created with; the stored columns are not
        // applied to it.
        if (!newSensor) {
            QSet<MyOvEnum::ModeRegulation> offered;
            for (int mode : modes)
                offered.insert(MyOvEnum::ModeRegulation(mode));
            param->setRegulationModes(offered);
            param->setRegulationModeMask(regulationMask);
            param->setTemperatureModeMask(temperatureMask);
        }
        AnswerPrompts prompts;
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr, &prompts);
        // what an untouched OK writes otherwise is said as the window opens
        window.show();
        verifySaid(&window, said);
        // A failed check inside verifySaid returns from that helper alone, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        if (regulationBoxesOff) {
            // Which boxes exist depends on the modes the sensor offers, so they are collected from
            // the tab instead of being named.
            const QList<QCheckBox *> boxes = child<QWidget>(&window, "tabRegulMode")->findChildren<QCheckBox *>();
            QVERIFY(!boxes.isEmpty());
            for (QCheckBox *box : boxes)
                box->setChecked(false);
        }
        if (copyWithoutFrost) {
            child<QCheckBox>(&window, "cbFrost")->setChecked(false);
            window.findChild<QAction *>("actionCopy_mode_temperature")->trigger();
            // The copy sets bits above the low byte as well, so just that byte is compared: 0xF0
            // above the boxes plus 8 for frost.
            QCOMPARE(param->getTemperatureModeMask() & 0xFF, 0xF8);
        }
        pressOk(window);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // The regulation mask can carry set bits above its byte and is cut to it. The temperature
        // mask is compared whole, since nothing above the four boxes may remain.
        QCOMPARE(param->getRegulationModeMask() & 0xFF, regulationByte);
        QCOMPARE(param->getTemperatureModeMask(), temperatureByte);
    }

    // The copy actions write every sensor at once and mark the installation,
    // so a later New or Open asks before dropping them.
    void copyActionsWriteEverySensor()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *edited = f.addSensor(0x701);
        QTempIo *other = f.addSensor(0x702);
        QVERIFY(edited && other);
        // Adding sensors belongs to the set-up, so the flag is cleared here and must be set again
        // by the copy action.
        f.oif.setModified(false);
        MyTemperatureSensorWindow window(&f.oif, edited, nullptr);
        for (const char *box : {"cbAutomatic", "cbAbsence", "cbComfort", "cbFrost"})
            child<QCheckBox>(&window, box)->setChecked(true);
        child<QDoubleSpinBox>(&window, "sbHeatingMax")->setValue(27);
        child<QDoubleSpinBox>(&window, "sbSetpoint")->setValue(0.5);
        window.findChild<QAction *>("actionCopy_all_parameters")->trigger();
        for (QTempIo *sensor : {edited, other}) {
            // The four checked boxes clear the low four bits and the copy sets the ones above
            // them: ...11110000 is -16.
            QCOMPARE(sensor->getParamSensor()->getTemperatureModeMask(), -16);
            QCOMPARE(sensor->getParamSensor()->getMaxHeatSetPoint(), 27.0);
            QCOMPARE(sensor->getSetPointIncrement(), 0.5);
        }
        QVERIFY(f.oif.isModified());
        // Cancel drops what the window still holds but does not take back a copy, as the sensors
        // were written when the action ran.
        child<QDialogButtonBox>(&window, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(other->getParamSensor()->getMaxHeatSetPoint(), 27.0);
    }

    // A temperature beyond its box's range is shown painted, its tool tip
    // naming the stored value, and an untouched OK keeps it; once the
    // installer types in the box OK writes what it shows, and the box is
    // painted no more. A value within the range is not painted.
    void temperaturesBeyondTheBoxesAreKept_data()
    {
        // stored is set before the window opens, typed tells whether the installer enters 9 in the
        // box, and written is the value expected after OK.
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<double>("written");
        for (const char *box : {"sbAbsenceHeating", "sbAbsenceCooling", "sbFrost", "sbAdjustment", "sbHysteresis",
                                "sbHeatingMax", "sbHeatingMin", "sbCoolingMax", "sbCoolingMin", "sbSetpoint"}) {
            QTest::addRow("%s 111.1, untouched", box) << QString(box) << 111.1 << false << 111.1;
            QTest::addRow("%s 111.1, typed 9", box) << QString(box) << 111.1 << true << 9.0;
            QTest::addRow("%s 99.5, untouched", box) << QString(box) << 99.5 << false << 99.5;
        }
        for (const char *box : {"sbAdjustment", "sbHeatingMin", "sbCoolingMax"})
            QTest::addRow("%s -40.5, untouched", box) << QString(box) << -40.5 << false << -40.5;
        QTest::addRow("sbFrost 255.9, untouched") << QString("sbFrost") << 255.9 << false << 255.9;
    }
    void temperaturesBeyondTheBoxesAreKept()
    {
        QFETCH(QString, box);
        QFETCH(double, stored);
        QFETCH(bool, typed);
        QFETCH(double, written);
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        QVERIFY(sensor);
        MyParamGlobal *global = f.oif.getParamGlobal();
        QParamSensor *param = sensor->getParamSensor();
        // Ties a box to the value behind it. other is what that value holds while a different box
        // is under test, and it must come back unchanged.
        struct Value {
            std::function<void(double)> set;
            std::function<double()> get;
            double other;
        };
        // Absence and frost temperatures belong to the installation, the increment to the sensor
        // itself and the rest to the sensor's parameters. The lambdas copy plain pointers into f,
        // so they are good for as long as f lives.
        const QMap<QString, Value> values{
            {"sbAbsenceHeating",
             {[=](double v) { global->setAbsenceHeatingSetPoint(v); }, [=] { return global->getAbsenceHeatingSetPoint(); },
              12.0}},
            {"sbAbsenceCooling",
             {[=](double v) { global->setAbsenceCoolingSetPoint(v); }, [=] { return global->getAbsenceCoolingSetPoint(); },
              30.0}},
            {"sbFrost", {[=](double v) { global->setFrostSetPoint(v); }, [=] { return global->getFrostSetPoint(); }, 5.0}},
            {"sbAdjustment", {[=](double v) { param->setAdjustment(v); }, [=] { return param->getAdjustment(); }, 0.5}},
            {"sbHysteresis", {[=](double v) { param->setHysteresis(v); }, [=] { return param->getHysteresis(); }, 0.5}},
            {"sbHeatingMax",
             {[=](double v) { param->setMaxHeatSetPoint(v); }, [=] { return param->getMaxHeatSetPoint(); }, 30.0}},
            {"sbHeatingMin",
             {[=](double v) { param->setMinHeatSetPoint(v); }, [=] { return param->getMinHeatSetPoint(); }, 10.0}},
            {"sbCoolingMax",
             {[=](double v) { param->setMaxCoolSetPoint(v); }, [=] { return param->getMaxCoolSetPoint(); }, 40.0}},
            {"sbCoolingMin",
             {[=](double v) { param->setMinCoolSetPoint(v); }, [=] { return param->getMinCoolSetPoint(); }, 20.0}},
            {"sbSetpoint",
             {[=](double v) { sensor->setSetPointIncrement(v); }, [=] { return sensor->getSetPointIncrement(); }, 0.5}}};
        // Stops a data row whose box has no entry here, which the loop below would otherwise pass
        // over without setting the stored value.
        QVERIFY(values.contains(box));
        // All ten values are set before the window is built, since that is when the boxes are
        // filled.
        for (auto v = values.cbegin(); v != values.cend(); ++v)
            v->set(v.key() == box ? stored : v->other);
        AnswerPrompts prompts;
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr, &prompts);
        auto *shown = child<QDoubleSpinBox>(&window, box);
        // A spin box clamps to its limits, so a stored value beyond them shows as the nearest
        // limit: with a maximum of 99, 111.1 would show as 99.
        QCOMPARE(shown->value(), qBound(shown->minimum(), stored, shown->maximum()));
        // Taken from the box's own limits, so a row such as 99.5 holds whether the box can show
        // that value or not.
        const bool beyond = stored < shown->minimum() || stored > shown->maximum();
        QCOMPARE(shown->toolTip().contains(QStringLiteral("Stored value %1").arg(stored)), beyond);
        QCOMPARE(shown->styleSheet().contains(QStringLiteral("#FFE4B5")), beyond);
        if (typed) {
            // With the old text selected, the 9 replaces it; typed at the cursor it would join the
            // digits already there.
            shown->selectAll();
            QTest::keyClicks(shown, QStringLiteral("9"));
            QCOMPARE(shown->value(), 9.0);
            QVERIFY(shown->toolTip().isEmpty());
            QVERIFY(shown->styleSheet().isEmpty());
        }
        pressOk(window);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // Keeping a value the box cannot show is no reason for a question on OK.
        QVERIFY(prompts.asked.isEmpty());
        // Checks the nine other values too, so that keeping or changing one box cannot disturb its
        // neighbours unnoticed.
        for (auto v = values.cbegin(); v != values.cend(); ++v)
            QCOMPARE(v->get(), v.key() == box ? written : v->other);
        // the sensor's increment becomes the installation's, a kept one too
        QCOMPARE(global->getSetPointIncrement(), sensor->getSetPointIncrement());
    }

    // A sensor without an increment shows the installation's; OK stores it
    // in both.
    void incrementFromTheInstallation()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        // An increment of 0 counts as none, which makes the window fall back on the installation's
        // 0.5.
        sensor->setSetPointIncrement(0);
        f.oif.getParamGlobal()->setSetPointIncrement(0.5);
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr);
        QCOMPARE(child<QDoubleSpinBox>(&window, "sbSetpoint")->value(), 0.5);
        // Part of the log line, spelled as the program writes it; both have to change together.
        QVERIFY(log.containsPart("setpoint increment take from global param"));
        child<QDoubleSpinBox>(&window, "sbSetpoint")->setValue(0.3);
        pressOk(window);
        QCOMPARE(sensor->getSetPointIncrement(), 0.3);
        QCOMPARE(f.oif.getParamGlobal()->getSetPointIncrement(), 0.3);
    }

    // An increment the window changes as it opens (none in the sensor, or
    // one below the box's 0.1) is said above the buttons, and an untouched
    // OK writes what the box shows; a kept increment says nothing.
    void incrementChangedOnOpeningIsSaid_data()
    {
        // written is the one value expected after OK in the sensor and in the installation, as OK
        // stores the same increment in both.
        QTest::addColumn<double>("sensorIncrement");
        QTest::addColumn<double>("installationIncrement");
        QTest::addColumn<double>("written");
        QTest::addColumn<QStringList>("said");
        // 0.05 is raised to the box's 0.1. The installation's 0.5 would change to 0.1 with it,
        // which is why a second line is due.
        QTest::newRow("the sensor's 0.05") << 0.05 << 0.5 << 0.1
                                           << QStringList{"Inc. setpoint: 0.05 °C is below the box's 0.1 °C: OK "
                                                          "writes 0.1 °C",
                                                          "Inc. setpoint of the installation: 0.5 °C in the file, OK "
                                                          "writes this sensor's 0.1 °C"};
        // The fallback already equals the installation's value, so one line is enough.
        QTest::newRow("none, the installation's 0.5")
            << 0.0 << 0.5 << 0.5
            << QStringList{"Inc. setpoint: the sensor holds none (0), the box shows the installation's 0.5 °C: OK "
                           "writes it"};
        // A negative increment counts as none as well. The fallback 0.02 is itself below 0.1, so
        // three things are said: where the value came from, that it is raised, and that the
        // installation's own value changes.
        QTest::newRow("none, the installation's 0.02")
            << -1.0 << 0.02 << 0.1
            << QStringList{"Inc. setpoint: the sensor holds none (-1), the box shows the installation's 0.02 °C: OK "
                           "writes it",
                           "Inc. setpoint: 0.02 °C is below the box's 0.1 °C: OK writes 0.1 °C",
                           "Inc. setpoint of the installation: 0.02 °C in the file, OK writes this sensor's 0.1 °C"};
        // the sensor's increment is the installation's too
        QTest::newRow("the sensor's 0.1") << 0.1 << 0.5 << 0.1
                                          << QStringList{"Inc. setpoint of the installation: 0.5 °C in the file, OK "
                                                         "writes this sensor's 0.1 °C"};
        QTest::newRow("the sensor's 0.5, the installation's") << 0.5 << 0.5 << 0.5 << QStringList();
        // A value above the box's range is kept, unlike one below it, so no line speaks of the
        // sensor's own increment.
        QTest::newRow("the sensor's 120, kept") << 120.0 << 0.5 << 120.0
                                                << QStringList{"Inc. setpoint of the installation: 0.5 °C in the file, "
                                                               "OK writes this sensor's 120 °C"};
    }
    void incrementChangedOnOpeningIsSaid()
    {
        QFETCH(double, sensorIncrement);
        QFETCH(double, installationIncrement);
        QFETCH(double, written);
        QFETCH(QStringList, said);
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        // masks as OK writes them: only the increment is said
        sensor->getParamSensor()->setRegulationModeMask(0xF0);
        sensor->setSetPointIncrement(sensorIncrement);
        f.oif.getParamGlobal()->setSetPointIncrement(installationIncrement);
        AnswerPrompts prompts;
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr, &prompts);
        window.show();
        verifySaid(&window, said);
        if (QTest::currentTestFailed())
            return;
        const auto *box = child<QDoubleSpinBox>(&window, "sbSetpoint");
        // For the 120 row the box stops at its maximum while 120 is still written; in the other
        // rows the box shows the written value itself.
        QCOMPARE(box->value(), qMin(written, box->maximum()));
        pressOk(window);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(sensor->getSetPointIncrement(), written);
        QCOMPARE(f.oif.getParamGlobal()->getSetPointIncrement(), written);
    }

    // The week is written with ids and references together: a day whose id
    // names no profile keeps neither, a dropped profile both.
    void weekIdsAndReferencesAgree()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        const int id = f.addProfile("Work", {{QTime(6, 0), 20}});
        // The fixture has added one profile and its id is in id; 99 stands for a profile that does
        // not exist.
        sensor->setHeatingProfile(99, 0);
        sensor->setCoolingProfile(99, 3);
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr);
        auto profile = f.profile(id);
        // This changes the window's model for day 2; the sensor gets the profile when OK is
        // pressed.
        window.getDayModel(2)->loadHeatingProfile(profile);
        pressOk(window);
        // Starts as true so that the false checked below must have been set by the lookup on day
        // 0.
        bool found = true;
        QCOMPARE(sensor->getHeatingProfile(0), -1);
        sensor->getHeatingListProfile(0, &found);
        QVERIFY(!found);
        QCOMPARE(sensor->getCoolingProfile(3), -1);
        QCOMPARE(sensor->getHeatingProfile(2), id);
        QCOMPARE(sensor->getHeatingListProfile(2, &found), profile);
        QVERIFY(found);
    }

    void overlapQuestion_data()
    {
        // The result alone does not tell whether the sensor was written: No closes the window as
        // accepted yet saves nothing, and Cancel gives Rejected.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes") << int(QMessageBox::Yes) << int(QDialog::Accepted) << true;
        QTest::newRow("no") << int(QMessageBox::No) << int(QDialog::Accepted) << false;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << int(QDialog::Rejected) << false;
    }

    // Heating above an overlapping cooling slot is asked about on OK.
    void overlapQuestion()
    {
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(bool, saved);
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        // Both profiles run from midnight, so they share the whole day, with heating at 22 above
        // cooling at 20.
        auto heating = f.profile(f.addProfile("Warm", {{QTime(0, 0), 22}}));
        auto cooling = f.profile(f.addProfile("Cool", {{QTime(0, 0), 20}}));
        AnswerPrompts prompts;
        prompts.answer = QMessageBox::StandardButton(answer);
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr, &prompts);
        window.getDayModel(4)->loadHeatingProfile(heating);
        window.getDayModel(4)->loadCoolingProfile(cooling);
        child<QLineEdit>(&window, "editSensorSettingsIoName")->setText("Hall");
        pressOk(window);
        // One question for the day, whichever way it is answered.
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(window.result(), result);
        // The name and the week are tested against the same flag: either both reach the sensor or
        // neither does.
        QCOMPARE(sensor->getName() == "Hall", saved);
        QCOMPARE(sensor->getHeatingProfile(4) == heating->getId(), saved);
    }

    // OK marks the installation itself, whoever opened the window: the title
    // and the question before a transfer or a read follow the flag. The
    // sensor's voice settings are complete, so nothing else marks it.
    void okMarksTheInstallation()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        // Works on a copy, sets its type and puts it back. The copy is compared at the end to show
        // that OK left the voice settings alone.
        MyParamVoiceControl voice = *sensor->getParamVoiceControl();
        voice.setType(int(MyOvEnum::VA_THERMOSTAT));
        sensor->setParamVoiceControl(voice);
        // Cleared after the voice settings are in, so the flag and the signal seen later come from
        // the window.
        f.oif.setModified(false);
        QSignalSpy told(&f.oif, &MyOifManager::modified);
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr);
        child<QDoubleSpinBox>(&window, "sbHysteresis")->setValue(1.5);
        pressOk(window);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(sensor->getParamSensor()->getHysteresis(), 1.5);
        QVERIFY(f.oif.isModified());
        QVERIFY(!told.isEmpty());
        QVERIFY(*sensor->getParamVoiceControl() == voice);
    }

    // The close button asks; Yes saves and marks the installation, though the
    // result stays Rejected.
    void closeAnsweredYesSaves()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        f.oif.setModified(false);
        AnswerPrompts prompts;
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr, &prompts);
        window.show();
        child<QLineEdit>(&window, "editSensorSettingsIoName")->setText("Hall");
        window.close();
        QCOMPARE(prompts.asked, QStringList{"Do you want to save sensor modifications ?"});
        // The result cannot tell a caller that something was saved; the installation's modified
        // flag can.
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(sensor->getName(), QStringLiteral("Hall"));
        QVERIFY(f.oif.isModified());
    }

    void slaveSensors()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *master = f.addSensor(0x701);
        QTempIo *slave = f.addSensor(0x702);
        {
            // The inner scope ends this window before the slave is added, and the second one then
            // reads the new list as it is built.
            MyTemperatureSensorWindow window(&f.oif, master, nullptr);
            QCOMPARE(child<QStackedWidget>(&window, "stackedSlaveSensor")->currentIndex(), 0);
        }
        master->addSlave(MyTempSlaveItem(slave, true, false, false));
        f.oif.setModified(false);
        MyTemperatureSensorWindow window(&f.oif, master, nullptr);
        auto *list = child<QListWidget>(&window, "listViewSlaveSensors");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), slave->getIoText(false, false, false));
        // Called directly, as the menu action would. The slaves leave the master at once and the
        // empty page, index 0, comes back without OK.
        window.cb_action_triggered_remove_all_slaves();
        QCOMPARE(master->getNumberOfSlave(), 0);
        QCOMPARE(child<QStackedWidget>(&window, "stackedSlaveSensor")->currentIndex(), 0);
        QVERIFY(f.oif.isModified());
    }

    // With a mixed regulation link, a day without profiles is marked; without
    // links nothing is.
    void requiredProfilesAreMarked()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        {
            MyTemperatureSensorWindow window(&f.oif, sensor, nullptr);
            // Neither kind of profile is set here either, but without a regulation link none is
            // required.
            QVERIFY(window.checkProfiles());
        }
        // The cast gives the null pointer a type, which picks the constructor that takes a
        // QBaseIo.
        auto *link = new QRegulationLink(&f.oif, sensor, static_cast<QBaseIo *>(nullptr));
        link->setAction(85);
        sensor->addRegulationLink(link);
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr);
        QVERIFY(!window.checkProfiles());
        QTabBar *tabs = child<QTabWidget>(&window, "tabViewDays")->tabBar();
        // Day 0 has neither profile; the tool tip asks for the heating one.
        QCOMPARE(tabs->tabToolTip(0), QStringLiteral("A heating profile is required !"));
        QCOMPARE(tabs->tabTextColor(0), QColor("red"));
    }

    // A day's view that has not been shown yet asks the window for the room
    // a chart view takes once its chart is on it, so the window is arranged
    // the same whichever day shows.
    void dayViewsAskForTheRoomOfAChart()
    {
        // Neither view is shown here. The plain chart view serves as the measure, so a change to
        // its sizes needs the same change in the sensor's view.
        MyTemperatureChartView shown;
        MyTemperatureSensorChartView waiting;
        QCOMPARE(waiting.minimumSize(), shown.minimumSize());
        QCOMPARE(waiting.maximumSize(), shown.maximumSize());
        QCOMPARE(waiting.sizeHint(), shown.sizeHint());
        QCOMPARE(waiting.sceneRect(), shown.sceneRect());
    }

    // A day's chart shows the day's ranges over the whole view once the
    // installer opens its tab, also for a day that was not shown at first.
    void dayChartShowsItsDayWhenOpened()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        const int warm = f.addProfile("Warm", {{QTime(0, 0), 19}, {QTime(8, 0), 21}});
        // Set on the sensor before the window is built, which loads the day's model from it.
        sensor->setHeatingProfile(warm, 3);
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Tab numbers are day numbers, so this opens the day that holds the profile while the
        // window had started on another.
        child<QTabWidget>(&window, "tabViewDays")->setCurrentIndex(3);
        MyTemperatureSensorChartView *view = window.getCurrentChartView();
        QVERIFY(view->isVisible());
        // chart() is the chart the view draws and getChart() the one the day's ranges belong to;
        // they must be the same object. The cast gives QCOMPARE two sides of one type.
        QCOMPARE(view->chart(), static_cast<QtCharts::QChart *>(view->getChart()));
        QCOMPARE(view->chart()->series().size(), window.getDayModel(3)->getSeriesList().size());
        // Without this, a chart and a model that are both empty would pass the count above.
        QVERIFY(!view->chart()->series().isEmpty());
        QCOMPARE(view->chart()->size().toSize(), view->size());
        // Thirteen ticks bound twelve steps, two hours each over a day of 24 hours.
        QCOMPARE(view->getChart()->getAxisX()->tickCount(), 13);
    }

    // The copy dialog writes the other days at once; the window's charts
    // follow, also a day emptied of its cooling profile, so OK keeps the copy.
    void copyDialogReloadsTheCopiedDays()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        const int warm = f.addProfile("Warm", {{QTime(0, 0), 19}});
        const int cool = f.addProfile("Cool", {{QTime(0, 0), 26}});
        // Day 0 starts with a cooling profile so that the copy has something to take away.
        sensor->setCoolingProfile(cool, 0);
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr);
        QCOMPARE(window.getDayModel(0)->getCoolingProfileId(), cool);
        // Day 2 is a weekday, so the copy dialog will tick days 0 to 4 and leave day 5 alone.
        child<QTabWidget>(&window, "tabViewDays")->setCurrentIndex(2);
        auto profile = f.profile(warm);
        // At this point the profile is in the window's model and not in the sensor, so the copy
        // has to take what the window shows.
        window.getDayModel(2)->loadHeatingProfile(profile);
        QStringList opened;
        // Stands in for running the dialog modally: it is handed the ready dialog, chooses the
        // target, clicks OK and returns the result the window would have received.
        window.setDialogRunner([&](QDialog *dialog) {
            opened << dialog->metaObject()->className();
            for (QRadioButton *button : dialog->findChildren<QRadioButton *>())
                if (button->text() == "Selected sensor only")
                    button->setChecked(true);
            dialog->findChild<QPushButton *>("pushButtonOk")->click();
            return dialog->result();
        });
        window.cb_action_triggered_copy();
        QCOMPARE(opened, QStringList{"MyTemperatureProfileCopyDialog"});
        QCOMPARE(window.getDayModel(0)->getHeatingProfileId(), warm);
        // Day 2 has no cooling profile, and copying that absence empties the cooling of day 0 too.
        QCOMPARE(window.getDayModel(0)->getCoolingProfileId(), -1);
        QCOMPARE(window.getDayModel(5)->getHeatingProfileId(), -1);
        pressOk(window);
        // OK writes the week from the window's models. Had day 0 not been reloaded, its old
        // cooling profile would be written back over the copy.
        QCOMPARE(sensor->getCoolingProfile(0), -1);
        QCOMPARE(sensor->getHeatingProfile(4), warm);
    }

    // A profile drawn and saved in the profile window, dragged onto Monday's
    // heating frame and accepted, is in the saved installation with its id
    // and reference on Monday.
    void drawnProfileSurvivesTheFile()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        f.oif.setModified(false);
        MyTemperatureSensorWindow window(&f.oif, sensor, nullptr);
        // Plays the installer in the profile window. Any other dialog is turned down, which would
        // leave the profile list empty and fail the size check below.
        window.setDialogRunner([](QDialog *dialog) {
            auto *editor = qobject_cast<MyTemperatureProfileWindow *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            editor->findChild<QAction *>("actionNew")->trigger();
            auto *range = new MyTemperatureSeries(editor->getModel()->getChart());
            // From 7:30, 10 hours wide to 17:30, at 21 degrees; the height of -41 brings the lower
            // edge to -20.
            range->setRect(QRectF(7.5, 21, 10, -41), false, true);
            editor->getModel()->addSeries(range, false);
            // Saving comes before accept, so the profile is in the installation's list when the
            // window comes back from the dialog.
            editor->findChild<QAction *>("actionSave")->trigger();
            editor->accept();
            return editor->result();
        });
        window.findChild<QAction *>("actionAdd_Modify")->trigger();
        QVERIFY(f.oif.isModified());
        QCOMPARE(f.oif.getGlobalData()->getTempProfileList().size(), 1);
        const int id = f.oif.getGlobalData()->getTempProfileList().first()->getId();

        auto *list = child<MyTemperatureSensorProfileView>(&window, "listViewProfile");
        QCOMPARE(list->model()->rowCount(), 1);
        auto *heatingFrame = child<MyTemperatureSensorFrame>(&window, "imgHeating");
        // Replaces the drag itself: the payload goes straight to the heating frame's drop handler,
        // so no mouse movement has to be simulated.
        list->setDragRunner([heatingFrame](MyTemperatureMimeData *payload) { heatingFrame->dropData(payload); });
        window.show();
        // Clicks the centre of the first row, which is what sets off the drag with that row's
        // profile.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(0, 0)).center());
        // The drop lands on day 0, the day the window opened on.
        QCOMPARE(window.getDayModel(0)->getHeatingProfileId(), id);
        QCOMPARE(list->model()->index(0, 0).data(Qt::DecorationRole).value<QColor>(), QColor(255, 0, 0));
        // The drop changed the day's model alone; the sensor must be written before the
        // installation is saved, or the file would lack the profile on Monday.
        pressOk(window);

        // The file is kept in memory, so the test leaves nothing on disk.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(MyOifFileReader(&f.oif).saveOifToDisk(buffer, "site.oif", false, true, false));
        // A second, empty installation, so whatever is found in it came out of the saved bytes.
        MyOifManager reread;
        QBuffer input;
        input.setData(buffer.data());
        // In text mode Qt turns a carriage return and line feed into a single line feed while
        // reading.
        input.open(QIODevice::ReadOnly | QIODevice::Text);
        QVERIFY(MyOifFileReader(&reread).openOif(input, "site.oif", false));
        QTempIo *back = nullptr;
        // Takes the first temperature io. The inner loop ends as soon as back is set, and a null
        // io passes through dynamic_cast as null.
        for (QBaseModule *module : reread.getModuleList())
            for (int i = 0; i < module->getIoCount() && !back; ++i)
                back = dynamic_cast<QTempIo *>(module->getIo(i));
        QVERIFY(back);
        QExplicitlySharedDataPointer<MyTempProfileItem> stored;
        // The id comes from the sensor just read, not from the first installation, so the file has
        // to be consistent in itself.
        QVERIFY(reread.getGlobalData()->getTempProfileById(stored, back->getHeatingProfile(0)));
        // No name was typed, so this is the one the profile window gave to the new profile.
        QCOMPARE(stored->getName(), QStringLiteral("Profile 1"));
        bool found = false;
        // The pointers are equal only if the sensor refers to the very object in the
        // installation's list, not to a copy with the same content.
        QCOMPARE(back->getHeatingListProfile(0, &found), stored);
        QVERIFY(found);
    }
};

QTEST_MAIN(TestMyTemperatureSensorWindow)
#include "tst_mytemperaturesensorwindow.moc"
