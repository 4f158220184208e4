/*
 * Checks a widget that shows electrical measures: which rows, captions and groups are visible, and
 * how each value is written as text. The widget keeps a set of update flags. setStatus() writes
 * the measures whose flags the status carries and adds those flags to the set, while
 * setUpdateElecType() replaces the set. Visibility follows from the set, but a text stays as last
 * written even when its row is hidden. Texts can be read without showing the widget; visibility
 * can be judged only after show().
 */
#include <QtTest>

#include "myeleciostatuswidget.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using E = MyElecIoStatus;

namespace {
// Callers use the result at once, so the name must exist in the widget; the warning puts a missing
// one into the log.
QLabel *label(const QWidget &w, const QString &name)
{
    auto *l = w.findChild<QLabel *>(name);
    if (!l)
        qWarning() << "no label" << name;
    return l;
}

// isVisible() is true only if the widget and all its ancestors are shown. Call show() on w first,
// and expect false for a label in a hidden group even if the label itself was not hidden. The name
// must exist, as the result of the search is not checked.
bool visible(const QWidget &w, const char *name)
{
    return w.findChild<QWidget *>(QString::fromLatin1(name))->isVisible();
}

// Object names of the value labels that read "-" while empty. lb_freq is left out because its
// empty text keeps the unit, "- Hz".
const char *const kAllValueLabels[] = {
    "lb_voltL1",      "lb_voltL2",      "lb_voltL3",        "lb_intensityL1",    "lb_intensityL2",
    "lb_intensityL3", "lb_pwrL1",       "lb_pwrL2",         "lb_pwrL3",          "lb_energyL1",
    "lb_energyL2",    "lb_energyL3",    "lb_pfL1",          "lb_pfL2",           "lb_pfL3",
    "lb_totalPwrV",   "lb_inPwrV",      "lb_outPwrV",       "lb_totalEnergyV",   "lb_FwdEnergyV",
    "lb_RevEnergyV",  "lb_tariffIndV",  "lb_totalEnergyT1V", "lb_totalEnergyT2V", "lb_totalEnergyT3V",
    "lb_totalEnergyT4V"};
} // namespace

class TestMyElecIoStatusWidget : public QObject
{
    Q_OBJECT
private slots:
    void noFlagShowsNoGroup();
    void allFlagsShowEveryRowEmpty();
    void valueTexts_data();
    void valueTexts();
    void phasesNeedTheFrequency();
    void rowsAreTheUnionOfAllStatuses();
    void captionsFollowTheirPhaseAndMeasure();
    void setUpdateElecTypeReplacesTheSet();
    void buttons();
};

// The two buttons are in the list as well, since the constructor gets false for both.
void TestMyElecIoStatusWidget::noFlagShowsNoGroup()
{
    MyElecIoStatusWidget w(nullptr, E::UpdateElecNone, false, false);
    w.show();
    for (const char *group : {"grpPhase", "grpPower", "grpEnergy", "pbRefresh", "pbReset"})
        QVERIFY2(!visible(w, group), group);
}

// Flags given to the constructor only make rows visible. They bring no values, so each label keeps
// its placeholder until a status carries its measure.
void TestMyElecIoStatusWidget::allFlagsShowEveryRowEmpty()
{
    MyElecIoStatusWidget w(nullptr, E::UpdateElecAll, false, false);
    w.show();
    for (const char *group : {"grpPhase", "grpPower", "grpEnergy"})
        QVERIFY2(visible(w, group), group);
    for (const char *name : kAllValueLabels) {
        QVERIFY2(visible(w, name), name);
        QCOMPARE(label(w, QString::fromLatin1(name))->text(), QStringLiteral("-"));
    }
    QCOMPARE(label(w, QStringLiteral("lb_freq"))->text(), QStringLiteral("- Hz"));
}

void TestMyElecIoStatusWidget::valueTexts_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<E>("status");
    // Builds a status that carries exactly one flag. fill sets the matching value, and the flag is
    // also stored as a number so that valueTexts() can compare it with the widget's set.
    const auto row = [](const char *name, E::UpdateElecType flag, const char *labelName, const char *text,
                        const std::function<void(E &)> &fill) {
        E s;
        s.setUpdateFlags(flag);
        fill(s);
        QTest::newRow(name) << int(flag) << QString::fromLatin1(labelName) << QString::fromUtf8(text) << s;
    };
    // Positive values are expected with three significant digits: 1234 mA is 1.234 A and becomes
    // "1.23 A", while 999 mA stays below one ampere and becomes "0.999 A".
    row("current 1234 mA", E::UpdateElecCurrentL2, "lb_intensityL2", "1.23 A", [](E &s) { s.setCurrentL2(1234); });
    row("current 999 mA", E::UpdateElecCurrentL1, "lb_intensityL1", "0.999 A", [](E &s) { s.setCurrentL1(999); });
    // Zero is a measured value: it must read "0 A" and not the "-" of a label without data.
    row("current 0 mA", E::UpdateElecCurrentL3, "lb_intensityL3", "0 A", [](E &s) { s.setCurrentL3(0); });
    // One decimal is kept after rounding, so 49.96 becomes "50.0" and not "50".
    row("frequency 49.96", E::UpdateElecFrequency, "lb_freq", "50.0 Hz", [](E &s) { s.setFrequency(49.96f); });
    // The prefix follows the size of the value: 12345678 Wh is 12.345678 MWh, cut to three digits
    // "12.3".
    row("total energy 12345678 Wh", E::UpdateElecTotalEnergy, "lb_totalEnergyV", "12.3 MWh",
        [](E &s) { s.setTotalEnergy(12345678); });
    // A negative power is expected without decimals: -1.6 kW rounds to "-2 kW".
    row("power -1600 W", E::UpdateElecPowerL1, "lb_pwrL1", "-2 kW", [](E &s) { s.setPowerL1(-1600); });
    row("power factor 0.98", E::UpdateElecPowerFactorL3, "lb_pfL3", "0.980", [](E &s) { s.setPowerFactorL3(0.98f); });
    row("voltage 230", E::UpdateElecVoltageL2, "lb_voltL2", "230 V", [](E &s) { s.setVoltageL2(230); });
    // 4000000000 is above 2147483647, the largest signed 32-bit number, so this row fails if the
    // value passes through an int on its way to the label.
    row("consumed 4 GW", E::UpdateElecConsumedPower, "lb_inPwrV", "4.00 GW",
        [](E &s) { s.setConsumedPower(4000000000u); });
    row("reverse energy", E::UpdateElecReverseEnergy, "lb_RevEnergyV", "1.50 kWh",
        [](E &s) { s.setReverseEnergy(1500); });
    row("tariff 3", E::UpdateElecTariffIndicator, "lb_tariffIndV", "3", [](E &s) { s.setTariffIndicator(3); });
    // This row and the next use different numbers, 33 and 44, so a swap of the two tariff labels
    // would show.
    row("tariff total 3 in its own label", E::UpdateElecTotalEnergyT3, "lb_totalEnergyT3V", "33.0 Wh",
        [](E &s) { s.setTotalEnergyT3(33); });
    row("tariff total 4 in its own label", E::UpdateElecTotalEnergyT4, "lb_totalEnergyT4V", "44.0 Wh",
        [](E &s) { s.setTotalEnergyT4(44); });
}

// Starts with an empty flag set, so the set read back after setStatus() can hold only what the
// status brought. The widget is never shown, as only texts are compared.
void TestMyElecIoStatusWidget::valueTexts()
{
    QFETCH(int, flag);
    QFETCH(QString, labelName);
    QFETCH(QString, text);
    QFETCH(E, status);
    MyElecIoStatusWidget w(nullptr, E::UpdateElecNone, false, false);
    w.setStatus(status);
    QCOMPARE(label(w, labelName)->text(), text);
    QCOMPARE(int(w.getUpdateElecType()), flag);
    // only the measure the status carries is written
    for (const char *name : kAllValueLabels)
        if (labelName != QLatin1String(name))
            QCOMPARE(label(w, QString::fromLatin1(name))->text(), QStringLiteral("-"));
}

// The phase group stays hidden until the frequency flag is in the set, even if a phase value has
// arrived. The voltage text is written all the same and appears once the group opens.
void TestMyElecIoStatusWidget::phasesNeedTheFrequency()
{
    MyElecIoStatusWidget w(nullptr, E::UpdateElecNone, false, false);
    w.show();
    E s;
    s.setUpdateFlags(E::UpdateElecVoltageL1);
    s.setVoltageL1(231);
    w.setStatus(s);
    QCOMPARE(label(w, QStringLiteral("lb_voltL1"))->text(), QStringLiteral("231 V"));
    QVERIFY(!visible(w, "grpPhase"));
    E f;
    f.setUpdateFlags(E::UpdateElecFrequency);
    // This status carries no voltage, so lb_voltL1 is visible afterwards only because the flag of
    // the first status was kept.
    w.setStatus(f);
    QVERIFY(visible(w, "grpPhase"));
    QVERIFY(visible(w, "lb_voltL1"));
    QVERIFY(!visible(w, "lb_voltL2"));
}

// A row shown once stays when a later status omits its measure. After both calls the set holds
// total power, forward energy and produced power.
void TestMyElecIoStatusWidget::rowsAreTheUnionOfAllStatuses()
{
    MyElecIoStatusWidget w(nullptr, E::UpdateElecNone, false, false);
    w.show();
    E first;
    first.setUpdateFlags(E::UpdateElecTotalPower | E::UpdateElecForwardEnergy);
    first.setTotalPower(500);
    first.setForwardEnergy(20);
    w.setStatus(first);
    E second;
    second.setUpdateFlags(E::UpdateElecProducedPower);
    second.setProducedPower(70);
    second.setTotalPower(999);  // not carried: must not be written
    w.setStatus(second);
    QVERIFY(visible(w, "lb_totalPwrV") && visible(w, "lb_outPwrV") && visible(w, "lb_FwdEnergyV"));
    // lb_inPwr is the caption that goes with the value label lb_inPwrV; both must be hidden
    // together.
    QVERIFY(!visible(w, "lb_inPwrV") && !visible(w, "lb_inPwr") && !visible(w, "lb_RevEnergyV"));
    // Still 500 from the first status: the second holds 999 but lacks the flag for total power.
    QCOMPARE(label(w, QStringLiteral("lb_totalPwrV"))->text(), QStringLiteral("500 W"));
    QCOMPARE(label(w, QStringLiteral("lb_outPwrV"))->text(), QStringLiteral("70.0 W"));
    QCOMPARE(label(w, QStringLiteral("lb_FwdEnergyV"))->text(), QStringLiteral("20.0 Wh"));
    QVERIFY(visible(w, "grpPower") && visible(w, "grpEnergy") && !visible(w, "grpPhase"));
}

void TestMyElecIoStatusWidget::captionsFollowTheirPhaseAndMeasure()
{
    MyElecIoStatusWidget w(nullptr, E::UpdateElecFrequency | E::UpdateElecPowerFactorL3 | E::UpdateElecCurrentL1,
                           false, false);
    w.show();
    QVERIFY(visible(w, "lb_line1") && !visible(w, "lb_line2") && visible(w, "lb_line3"));
    QVERIFY(visible(w, "lb_pf") && visible(w, "lb_intensity"));
    QVERIFY(!visible(w, "lb_volt") && !visible(w, "lb_power") && !visible(w, "lb_energy"));
    // The value itself needs its own flag: lb_pfL1 stays hidden although both its line and its
    // measure have a visible caption.
    QVERIFY(visible(w, "lb_pfL3") && !visible(w, "lb_pfL1") && visible(w, "lb_intensityL1"));
}

// Unlike setStatus(), this call can also remove rows: the full set shrinks to the tariff indicator
// alone.
void TestMyElecIoStatusWidget::setUpdateElecTypeReplacesTheSet()
{
    MyElecIoStatusWidget w(nullptr, E::UpdateElecAll, false, false);
    w.show();
    E s;
    s.setUpdateFlags(E::UpdateElecTotalEnergy);
    s.setTotalEnergy(5);
    w.setStatus(s);
    w.setUpdateElecType(E::UpdateElecTariffIndicator);
    QVERIFY(!visible(w, "grpPhase") && !visible(w, "grpPower"));
    QVERIFY(visible(w, "lb_tariffIndV") && !visible(w, "lb_totalEnergyV"));
    // Hiding a row does not reset it, so the energy written earlier is still in the label.
    QCOMPARE(label(w, QStringLiteral("lb_totalEnergyV"))->text(), QStringLiteral("5.00 Wh"));
}

void TestMyElecIoStatusWidget::buttons()
{
    // The third argument shows the refresh button, the fourth the reset button.
    MyElecIoStatusWidget w(nullptr, E::UpdateElecNone, true, false);
    w.show();
    QVERIFY(visible(w, "pbRefresh") && !visible(w, "pbReset"));
    QSignalSpy refresh(&w, &MyElecIoStatusWidget::refreshRequested);
    QSignalSpy clear(&w, &MyElecIoStatusWidget::clearRequested);
    w.findChild<QPushButton *>(QStringLiteral("pbRefresh"))->click();
    // click() works on a hidden button as long as it is enabled, so the reset signal is counted
    // although the user could not see the button.
    w.findChild<QPushButton *>(QStringLiteral("pbReset"))->click();
    QCOMPARE(refresh.count(), 1);
    QCOMPARE(clear.count(), 1);
}

QTEST_MAIN(TestMyElecIoStatusWidget)
#include "tst_myeleciostatuswidget.moc"
