/*
 * Checks which days the copy dialog ticks for the day it is opened on, and what its OK button
 * writes to the sensors. Each test builds an installation with SensorFixture, opens the dialog
 * with a day, a heating id and a cooling id, and reads the widgets or the sensors afterwards. An
 * id of -1 stands for no profile. The helpers find the widgets by object name or label, so both
 * are part of what the tests depend on.
 */
#include <QtTest>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "logcapture.h"
#include "mytemperatureprofilecopydialog.h"
#include "sensorfixture.h"

namespace {

// A row's number in the list is taken as the day's number, 0 for the first.
QList<int> tickedRows(QDialog &dialog)
{
    QList<int> rows;
    auto *days = dialog.findChild<QListWidget *>("listDays");
    for (int r = 0; r < days->count(); ++r)
        if (days->item(r)->checkState() == Qt::Checked)
            rows << r;
    return rows;
}

// Matches the whole label as shown, so a reworded button in the dialog has to be reworded in the
// tests too.
QRadioButton *target(QDialog &dialog, const QString &text)
{
    for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class TestMyTemperatureProfileCopyDialog : public QObject
{
    Q_OBJECT

private slots:
    void daysTickedByTheDayShown_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QList<int>>("ticked");
        // Days count from Monday as 0: a weekday ticks 0 to 4, a weekend day 5 and 6, and comfort,
        // 7, stands alone.
        QTest::newRow("wednesday") << 2 << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("sunday") << 6 << QList<int>{5, 6};
        QTest::newRow("comfort") << 7 << QList<int>{7};
    }
    void daysTickedByTheDayShown()
    {
        QFETCH(int, day);
        QFETCH(QList<int>, ticked);
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        MyTemperatureProfileCopyDialog dialog(&f.oif, sensor, MyOvEnum::OneWeekOfProfile(day), -1, -1);
        QCOMPARE(tickedRows(dialog), ticked);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Heating handle"));
    }

    // The current sensor hears of each day, heating then cooling; ids and
    // references are written together, and the installation is marked.
    void selectedSensorOnly()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *sensor = f.addSensor(0x701);
        const int heating = f.addProfile("Warm", {{QTime(0, 0), 21}});
        // Cleared after the sensor and profile are in, so that a set flag at the end comes from
        // the dialog.
        f.oif.setModified(false);
        MyTemperatureProfileCopyDialog dialog(&f.oif, sensor, MyOvEnum::OneWeekOfProfile(6), heating, -1);
        target(dialog, "Selected sensor only")->setChecked(true);
        QStringList heard;
        connect(&dialog, &MyTemperatureProfileCopyDialog::newHeatingProfileLoadedInCurrentSensor,
                [&](const MyOvEnum::OneWeekOfProfile &day) { heard << QStringLiteral("H%1").arg(day); });
        connect(&dialog, &MyTemperatureProfileCopyDialog::newCoolingProfileLoadedInCurrentSensor,
                [&](const MyOvEnum::OneWeekOfProfile &day) { heard << QStringLiteral("C%1").arg(day); });
        dialog.findChild<QPushButton *>("pushButtonOk")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(heard, (QStringList{"H5", "C5", "H6", "C6"}));
        bool found = false;
        QCOMPARE(sensor->getHeatingProfile(5), heating);
        // The shared pointers compare by the object they point to, so an equal copy of the profile
        // would not pass.
        QCOMPARE(sensor->getHeatingListProfile(5, &found), f.profile(heating));
        QVERIFY(found);
        QCOMPARE(sensor->getCoolingProfile(6), -1);
        QVERIFY(f.oif.isModified());
    }

    // "All sensors without profile" leaves a day that has either kind.
    void onlySensorsWithoutProfile()
    {
        LogCapture log;
        SensorFixture f;
        QTempIo *current = f.addSensor(0x701);
        QTempIo *other = f.addSensor(0x702);
        const int heating = f.addProfile("Warm", {{QTime(0, 0), 21}});
        const int cooling = f.addProfile("Cool", {{QTime(0, 0), 26}});
        // Day 1 now has a cooling profile and no heating one. The copy must not add the missing
        // heating to it, while day 0, with neither, takes both.
        other->setCoolingProfile(cooling, 1);
        MyTemperatureProfileCopyDialog dialog(&f.oif, current, MyOvEnum::OneWeekOfProfile(0), heating, cooling);
        dialog.findChild<QPushButton *>("pushButtonOk")->click();
        QCOMPARE(other->getHeatingProfile(1), -1);
        QCOMPARE(other->getCoolingProfile(1), cooling);
        QCOMPARE(other->getHeatingProfile(0), heating);
        QCOMPARE(current->getHeatingProfile(4), heating);
        // Opening on day 0 ticked days 0 to 4, so day 5 stays without a profile.
        QCOMPARE(current->getHeatingProfile(5), -1);
    }
};

QTEST_MAIN(TestMyTemperatureProfileCopyDialog)
#include "tst_mytemperatureprofilecopydialog.moc"
