/*
 * Drives the regulation link dialog through its widgets and checks what OK, Cancel or a refusal
 * leaves in the link. A test builds an in-memory installation with LinkFixture, makes a link
 * between its sensor and relay, opens the form on it, finds widgets by object name and clicks the
 * real buttons. The form reads the link when it is constructed and writes back on OK, so widget
 * state is checked before the click and link values after it. Dialogs the form would open are
 * replaced by RecordedPrompts or a callback, which lets the tests run unattended.
 */
#include <QtTest>

#include <QLabel>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qtempio.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "logcapture.h"
#include "myglobaldata.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "myoifmanager.h"
#include "myregulationlinkform.h"
#include "userprompts.h"

namespace {

// Records every box instead of showing it.
struct RecordedPrompts : UserPrompts {
    // One entry for each tell() call, in call order, as "title|text". Questions put through ask()
    // leave no entry here.
    QStringList told;
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        // A question is answered with Cancel whatever buttons were offered, so code that asks goes
        // on as if the user had backed out.
        return QMessageBox::Cancel;
    }
    void tell(QWidget *, QMessageBox::Icon, const QString &title, const QString &text, const QString &) override
    {
        // The icon and the last string are dropped, so tests compare title and text alone, as in
        // "Error with regulation link|Please contact the support".
        told << title + QLatin1Char('|') + text;
    }
};

// An installation with one temperature sensor module and one relay module.
struct LinkFixture {
    // Links and forms are given the address of this object, so the fixture has to outlive them.
    // The tests declare it before both, and reverse destruction order does the rest.
    MyOifManager oif;
    // Null until build() has found it. completeWeeks() and storedLink() dereference it unchecked,
    // so they may run only after build() returned true.
    QTempIo *sensor = nullptr;
    QBaseIo *relay = nullptr;

    // Gives the first input or output of the wanted type, or null if the module is null or has
    // none. The null test sits in the loop condition, so a null module simply ends the loop before
    // its first round.
    static QBaseIo *firstIo(QBaseModule *module, int type)
    {
        for (int i = 0; module && i < module->getIoCount(); ++i)
            if (module->getIo(i) && module->getIo(i)->getTypeIo() == type)
                return module->getIo(i);
        return nullptr;
    }

    // Returns false if a module can't be created or lacks the expected input or output, so callers
    // wrap it in QVERIFY and stop before using a null pointer. Each lookup takes the last module
    // of the list, which must therefore happen right after the matching CreateModuleItem().
    bool build()
    {
        if (!oif.CreateModuleItem(QBaseModuleDefs::TypeOkaf01, 0x701, QVersionNumber(2, 0), 0))
            return false;
        // The cast passes a null from firstIo() through and also gives null for an object of
        // another class, so both failures are caught by the single check at the end.
        sensor = dynamic_cast<QTempIo *>(firstIo(oif.getModuleList().last(), QBaseIoDefs::TypeTempIo));
        if (!oif.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0))
            return false;
        relay = firstIo(oif.getModuleList().last(), 1);
        return sensor && relay;
    }

    // Gives the sensor a profile on all eight days of one week or both.
    void completeWeeks(bool heating, bool cooling)
    {
        // Each call adds another profile named "Day" to the global data and shares that one item
        // between the days it fills. A week whose flag is false is left as it was, which lets a
        // test complete one week and later the other.
        MyGlobalData *global = oif.getGlobalData();
        const int id = global->addTempProfile(QStringLiteral("Day"), {}, 0);
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        global->getTempProfileById(profile, id);
        // The bound is inclusive because kComfortKey is itself one of the eight keys. Stopping
        // before it would leave the week one profile short, and the form would treat it as
        // incomplete.
        for (int day = 0; day <= QTempIo::kComfortKey; ++day) {
            if (heating)
                sensor->setHeatingListProfile(day, profile);
            if (cooling)
                sensor->setCoolingListProfile(day, profile);
        }
    }

    // Makes a link the sensor does not know yet; the caller owns it. Period is in seconds. The
    // actions used here are 8, 9 and 85 for on/off heating, cooling and both, 50, 51 and 86 for
    // the same three in proportional mode, and 52 for a fan coil.
    QRegulationLink *link(int action, float positive, float negative, quint16 period)
    {
        auto *made = new QRegulationLink(&oif, sensor, relay);
        made->setAction(action);
        made->setPositiveDelta(positive);
        made->setNegativeDelta(negative);
        made->setPeriod(period);
        return made;
    }
    // One of the sensor's links, which the sensor owns.
    QRegulationLink *storedLink(int action, float positive, float negative, quint16 period)
    {
        // Being in the sensor's list matters to the form: a stored link may keep a regulation the
        // sensor lacks profiles for, a link still being made may not. The result must not go into
        // a QScopedPointer as well, or it would be deleted twice.
        QRegulationLink *made = link(action, positive, negative, period);
        sensor->addRegulationLink(made);
        return made;
    }
};

// Finds a descendant by object name and type, and gives null if either does not match. Most
// callers dereference the result directly, so renaming a widget in the form crashes the test
// instead of failing a comparison.
template <typename T>
T *child(QObject *form, const char *name)
{
    return form->findChild<T *>(QString::fromLatin1(name));
}

// click() runs the connected slots before it returns, so the form's result and the link can be
// read on the next line without exec() or an event loop.
void pressOk(QDialog &form)
{
    child<QDialogButtonBox>(&form, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// QtTest runs the private slots as tests and feeds a slot from the one with the same name plus
// _data, once per row. LogCapture is declared first in each test, so it is destroyed last and
// still in place while the form and the fixture go away.
class TestMyRegulationLinkForm : public QObject
{
    Q_OBJECT

private slots:
    // what a test released with deleteLater() goes before the next test, not never
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The period column is in seconds and the minutes column is what the box shows, so 300 gives
    // 5. The last row has the medium deltas but 660 seconds instead of 600: two matches out of
    // three are not enough, and the form opens on user defined with 11 minutes.
    void presetIsRecognisedFromTheLink_data()
    {
        QTest::addColumn<float>("positive");
        QTest::addColumn<float>("negative");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("boxesEnabled");
        QTest::addColumn<int>("minutes");
        QTest::newRow("fast") << 0.5f << 1.0f << 300 << "radioButtonFast" << false << 5;
        QTest::newRow("medium") << 1.0f << 1.5f << 600 << "radioButtonMedium" << false << 10;
        QTest::newRow("slow") << 1.5f << 2.0f << 1200 << "radioButtonSlow" << false << 20;
        QTest::newRow("own values") << 2.0f << 3.0f << 900 << "radioButtonUser" << true << 15;
        QTest::newRow("medium deltas, other period") << 1.0f << 1.5f << 660 << "radioButtonUser" << true << 11;
    }

    // Proportional links open on the preset all three values match, else
    // on their own values; a preset locks the boxes.
    void presetIsRecognisedFromTheLink()
    {
        QFETCH(float, positive);
        QFETCH(float, negative);
        QFETCH(int, period);
        QFETCH(QString, checked);
        QFETCH(bool, boxesEnabled);
        QFETCH(int, minutes);
        LogCapture log;
        LinkFixture f;
        QVERIFY(f.build());
        // Both weeks are filled so that missing profiles don't restrict the heating and cooling
        // boxes and the row depends on its deltas and period alone.
        f.completeWeeks(true, true);
        // Declared before the form so that the form, which holds a pointer to the link, is
        // destroyed first.
        QScopedPointer<QRegulationLink> link(f.link(50, positive, negative, quint16(period)));
        RecordedPrompts prompts;
        MyRegulationLinkForm form(nullptr, link.data(), &f.oif, &prompts);
        QCOMPARE(form.windowTitle(), QStringLiteral("Regulation creation"));
        QVERIFY(child<QRadioButton>(&form, "radioButtonProportional")->isChecked());
        QVERIFY(child<QRadioButton>(&form, qPrintable(checked))->isChecked());
        auto *period_ = child<QSpinBox>(&form, "spinBoxPeriod");
        QCOMPARE(period_->isEnabled(), boxesEnabled);
        QCOMPARE(period_->value(), minutes);
        // The deltas are multiples of one half, which float and double both hold exactly, so
        // widening the float brings in no rounding difference.
        QCOMPARE(child<QDoubleSpinBox>(&form, "doubleSpinBoxPosValue")->value(), double(positive));
        QCOMPARE(child<QDoubleSpinBox>(&form, "doubleSpinBoxNegValue")->value(), double(negative));
    }

    // OK writes the period the minutes box shows, whether the box brought a
    // stored period into its range, the installer switched to "User
    // defined" over a preset, or changed the minutes.
    void periodIsWrittenAsShown_data()
    {
        // Stored and written are seconds while the box counts whole minutes. A stored 90 shows as
        // 1 minute and is written as 60; a stored 0 is raised to the box's lowest value, 1 minute,
        // and also ends as 60.
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("step"); // what the installer does before OK
        QTest::addColumn<int>("written");
        QTest::newRow("no whole minute") << 86 << 90 << "" << 60;
        QTest::newRow("zero, below the box") << 86 << 0 << "" << 60;
        // The link's own 1500 seconds do not survive this path. Choosing proportional first loads
        // the fast preset with 5 minutes, and user defined then takes over what the boxes hold, so
        // 5 * 60 = 300 is written.
        QTest::newRow("on/off to user defined") << 8 << 1500 << "user" << 300;
        QTest::newRow("minutes changed") << 86 << 90 << "7 min" << 420;
    }
    void periodIsWrittenAsShown()
    {
        QFETCH(int, action);
        QFETCH(int, stored);
        QFETCH(QString, step);
        QFETCH(int, written);
        LogCapture log;
        LinkFixture f;
        QVERIFY(f.build());
        f.completeWeeks(true, true);
        // Deltas of 2.0 and 3.0 belong to no preset, so the proportional rows open on user
        // defined, where the minutes box can be changed.
        QScopedPointer<QRegulationLink> link(f.link(action, 2.0f, 3.0f, quint16(stored)));
        MyRegulationLinkForm form(nullptr, link.data(), &f.oif);
        auto *minutes = child<QSpinBox>(&form, "spinBoxPeriod");
        if (step == QLatin1String("user")) {
            // The order counts: proportional has to be selected first, because that is what brings
            // the preset values which user defined then keeps.
            child<QRadioButton>(&form, "radioButtonProportional")->setChecked(true);
            child<QRadioButton>(&form, "radioButtonUser")->setChecked(true);
        } else if (step == QLatin1String("7 min")) {
            minutes->setValue(7);
        }
        const int shown = minutes->value();
        pressOk(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // Two checks with different aims: this one ties the link to what the installer saw, the
        // next one pins the number, so a box that shows a wrong value can't pass unnoticed.
        QCOMPARE(int(link->getPeriod()), shown * 60);
        QCOMPARE(int(link->getPeriod()), written);
    }

    // A fan coil shows only its own choice; OK writes the inverted output
    // and the fast preset its hidden boxes hold, and keeps the offset.
    void fanCoilTakesTheFastPreset()
    {
        LogCapture log;
        LinkFixture f;
        QVERIFY(f.build());
        // No week is completed here, and OK still has to succeed: a fan coil needs no heating or
        // cooling profiles. The deltas and period differ from the fast preset so that the
        // overwrite can be seen.
        QScopedPointer<QRegulationLink> link(f.link(52, 2.5f, 3.5f, 450));
        link->setRegulationOffset(1.5f);
        MyRegulationLinkForm form(nullptr, link.data(), &f.oif);
        // isVisible() is false for any child of a window that isn't shown. Without this call the
        // first check would fail and the checks for hidden widgets would prove nothing.
        form.show();
        QVERIFY(child<QRadioButton>(&form, "radioButtonFan")->isVisible());
        for (const char *hidden : {"radioButtonOnOff", "radioButtonProportional", "checkBoxHeating", "checkBoxCooling",
                                   "groupBoxRegulationData"})
            QVERIFY2(!child<QWidget>(&form, hidden)->isVisible(), hidden);
        child<QCheckBox>(&form, "checkBoxInvert")->setChecked(true);
        // The offset box is changed on purpose although a fan coil doesn't take it. The link must
        // still hold 1.5 afterwards, not -3.0.
        child<QDoubleSpinBox>(&form, "doubleSpinBoxOffset")->setValue(-3.0);
        pressOk(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(link->getAction(), 52);
        QCOMPARE(link->getPositiveDelta(), 0.5f);
        QCOMPARE(link->getNegativeDelta(), 1.0f);
        QCOMPARE(link->getPeriod(), quint16(300));
        QCOMPARE(link->getRegulationOffset(), 1.5f);
        QVERIFY(link->isInvertOutput());
    }

    // One row per kind of regulation: OK writes the action, deltas, period
    // and offset that kind takes, and they come back from the saved file.
    void okWritesWhatEachKindTakes_data()
    {
        // The saved columns are what the link must hold after OK. The test starts the link at
        // offset 1.5 and sets the box to -3.0, so a saved offset of -3.0 means the box was written
        // and 1.5 means the link kept its own.
        QTest::addColumn<int>("action");
        QTest::addColumn<float>("positive");
        QTest::addColumn<float>("negative");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("savedAction");
        QTest::addColumn<float>("savedPositive");
        QTest::addColumn<float>("savedNegative");
        QTest::addColumn<int>("savedPeriod");
        QTest::addColumn<float>("savedOffset");
        // on/off keeps the link's own deltas and period
        QTest::newRow("on/off heating") << 8 << 3.0f << 4.0f << 1500 << 8 << 3.0f << 4.0f << 1500 << -3.0f;
        QTest::newRow("on/off cooling") << 9 << 3.0f << 4.0f << 1500 << 9 << 3.0f << 4.0f << 1500 << -3.0f;
        QTest::newRow("on/off both") << 85 << 3.0f << 4.0f << 1500 << 85 << 3.0f << 4.0f << 1500 << -3.0f;
        QTest::newRow("proportional heating, medium")
            << 50 << 1.0f << 1.5f << 600 << 50 << 1.0f << 1.5f << 600 << -3.0f;
        QTest::newRow("proportional cooling, user defined")
            << 51 << 2.5f << 3.5f << 480 << 51 << 2.5f << 3.5f << 480 << -3.0f;
        QTest::newRow("proportional both, slow") << 86 << 1.5f << 2.0f << 1200 << 86 << 1.5f << 2.0f << 1200 << -3.0f;
        // a fan coil takes the fast preset and keeps its offset
        QTest::newRow("fan coil") << 52 << 2.5f << 3.5f << 450 << 52 << 0.5f << 1.0f << 300 << 1.5f;
        QTest::newRow("fan coil made by a drop") << 52 << 0.0f << 0.0f << 0 << 52 << 0.5f << 1.0f << 300 << 1.5f;
        // an action no kind has is shown and written as fast proportional heating
        QTest::newRow("unknown action") << 7 << 2.5f << 3.5f << 450 << 50 << 0.5f << 1.0f << 300 << -3.0f;
    }

    void okWritesWhatEachKindTakes()
    {
        QFETCH(int, action);
        QFETCH(float, positive);
        QFETCH(float, negative);
        QFETCH(int, period);
        LogCapture log;
        LinkFixture f;
        QVERIFY(f.build());
        f.completeWeeks(true, true);
        // A plain pointer, because the sensor takes ownership two lines on. The link has to be in
        // the sensor's list, or it would not be found again in the saved file.
        QRegulationLink *link = f.link(action, positive, negative, quint16(period));
        link->setRegulationOffset(1.5f);
        f.sensor->addRegulationLink(link);
        {
            MyRegulationLinkForm form(nullptr, link, &f.oif);
            child<QDoubleSpinBox>(&form, "doubleSpinBoxOffset")->setValue(-3.0);
            pressOk(form);
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        // Used for the link in memory and again for the one read back. QFETCH looks its column up
        // by name in the current row, so it works inside the lambda too.
        auto compare = [](const QRegulationLink *written) {
            QFETCH(int, savedAction);
            QFETCH(float, savedPositive);
            QFETCH(float, savedNegative);
            QFETCH(int, savedPeriod);
            QFETCH(float, savedOffset);
            QCOMPARE(written->getAction(), savedAction);
            QCOMPARE(written->getPositiveDelta(), savedPositive);
            QCOMPARE(written->getNegativeDelta(), savedNegative);
            QCOMPARE(int(written->getPeriod()), savedPeriod);
            QCOMPARE(written->getRegulationOffset(), savedOffset);
        };
        compare(link);
        // A failing QCOMPARE returns from the lambda only, not from the test. This check stops the
        // test there, before the save and reread would add a second failure.
        if (QTest::currentTestFailed())
            return;

        MyOifManager reread;
        QVERIFY(openOifBytes(reread, saveOifBytes(f.oif)));
        const QRegulationLink *back = nullptr;
        // The inner loop stops as soon as a link is found, and later modules are then passed over.
        // A sensor without links gives null from value(0), so the search goes on; if nothing turns
        // up, the QVERIFY below reports it.
        for (QBaseModule *module : reread.getModuleList())
            for (int i = 0; i < module->getIoCount() && !back; ++i)
                if (auto *sensor = dynamic_cast<QTempIo *>(module->getIo(i)))
                    back = sensor->getRegulationLinkList().value(0);
        QVERIFY(back);
        compare(back);
    }

    // On/off keeps the stored deltas; switching to proportional shows the
    // fast preset, and OK then writes it with the chosen kinds.
    void onOffAndSwitchToProportional()
    {
        LogCapture log;
        LinkFixture f;
        QVERIFY(f.build());
        f.completeWeeks(true, true);
        // Action 9 is on/off cooling. Ticking heating as well must turn it into 85, while the
        // deltas and the 1500 seconds stay.
        QScopedPointer<QRegulationLink> link(f.link(9, 3.0f, 4.0f, 1500));
        {
            MyRegulationLinkForm form(nullptr, link.data(), &f.oif);
            QVERIFY(child<QRadioButton>(&form, "radioButtonOnOff")->isChecked());
            QVERIFY(child<QCheckBox>(&form, "checkBoxCooling")->isChecked());
            QVERIFY(!child<QCheckBox>(&form, "checkBoxHeating")->isChecked());
            child<QCheckBox>(&form, "checkBoxHeating")->setChecked(true);
            pressOk(form);
        }
        QCOMPARE(link->getAction(), 85);
        QCOMPARE(link->getPositiveDelta(), 3.0f);
        QCOMPARE(link->getPeriod(), quint16(1500));

        // A second form on the same link, so it starts from the 85 just written, with heating and
        // cooling both ticked. Unticking cooling then leaves proportional heating, 50.
        MyRegulationLinkForm form(nullptr, link.data(), &f.oif);
        child<QRadioButton>(&form, "radioButtonProportional")->setChecked(true);
        QCOMPARE(child<QDoubleSpinBox>(&form, "doubleSpinBoxPosValue")->value(), 0.5);
        child<QCheckBox>(&form, "checkBoxCooling")->setChecked(false);
        pressOk(form);
        QCOMPARE(link->getAction(), 50);
        QCOMPARE(link->getPositiveDelta(), 0.5f);
        QCOMPARE(link->getNegativeDelta(), 1.0f);
        QCOMPARE(link->getPeriod(), quint16(300));
    }

    // A sensor without a full heating week cannot regulate heating: the box
    // is off and OK refuses until cooling is chosen; with neither week both
    // boxes turn red. A link that regulates heating keeps it, shown checked
    // and painted as kept, until the installer unchecks it.
    void incompleteWeeksLimitTheChoice()
    {
        LogCapture log;
        LinkFixture f;
        QVERIFY(f.build());
        // The sensor has no profiles at this point, so neither week is complete. Action 8 is
        // on/off heating, which the form has to treat as a choice to keep because this link is
        // stored.
        QRegulationLink *link = f.storedLink(8, 0.5f, 1.0f, 300);
        RecordedPrompts prompts;
        {
            // a link being made holds no regulation to keep
            QScopedPointer<QRegulationLink> made(f.link(8, 0.5f, 1.0f, 300));
            MyRegulationLinkForm form(nullptr, made.data(), &f.oif, &prompts);
            QVERIFY(!child<QCheckBox>(&form, "checkBoxHeating")->isEnabled());
            QVERIFY(!child<QCheckBox>(&form, "checkBoxHeating")->isChecked());
        }
        {
            MyRegulationLinkForm form(nullptr, link, &f.oif, &prompts);
            auto *heating = child<QCheckBox>(&form, "checkBoxHeating");
            QVERIFY(heating->isEnabled());
            QVERIFY(heating->isChecked());
            QCOMPARE(heating->toolTip(), QStringLiteral("There are some missing heating profiles\n"
                                                        "The link regulates so: kept until you uncheck it"));
            QCOMPARE(heating->styleSheet(),
                     QStringLiteral("QCheckBox { background-color: #FFE4B5; font-style: italic; }"));
            QVERIFY(!child<QCheckBox>(&form, "checkBoxCooling")->isEnabled());
            pressOk(form);
            QCOMPARE(form.result(), int(QDialog::Accepted));
            // The recorder is shared by the forms in this test, so an empty list here also shows
            // that constructing the earlier form told nothing.
            QCOMPARE(prompts.told, QStringList());
        }
        QCOMPARE(link->getAction(), 8);
        {
            MyRegulationLinkForm form(nullptr, link, &f.oif, &prompts);
            auto *heating = child<QCheckBox>(&form, "checkBoxHeating");
            // Unticking gives the kept regulation up for good within this dialog: the box is
            // disabled at once and can't be ticked again. With no complete week left to choose,
            // both boxes go red.
            heating->click();
            QVERIFY(!heating->isEnabled());
            QVERIFY(!heating->isChecked());
            QCOMPARE(heating->toolTip(), QStringLiteral("There are some missing heating profiles"));
            QCOMPARE(heating->styleSheet(), QStringLiteral("QCheckBox {color: red}"));
            QCOMPARE(child<QCheckBox>(&form, "checkBoxCooling")->styleSheet(), QStringLiteral("QCheckBox {color: red}"));
            pressOk(form);
            // A dialog's result is Rejected from the start, so this alone would not show a
            // refusal. The recorded message proves that OK was handled and turned down.
            QCOMPARE(form.result(), int(QDialog::Rejected));
            QCOMPARE(prompts.told,
                     QStringList{"Error with regulation link|Please select heating and/or cooling regulation"});
        }
        // Neither the refused OK nor the unticked box reached the link, so the next form finds
        // heating to keep once more.
        QCOMPARE(link->getAction(), 8);

        // Now the cooling week is complete and the heating week still isn't. Heating opens as kept
        // again, but unticking it no longer paints it red, since there is a regulation left to
        // choose.
        f.completeWeeks(false, true);
        MyRegulationLinkForm form(nullptr, link, &f.oif, &prompts);
        QVERIFY(child<QCheckBox>(&form, "checkBoxCooling")->isEnabled());
        auto *heating = child<QCheckBox>(&form, "checkBoxHeating");
        QVERIFY(heating->isChecked());
        heating->click();
        QVERIFY(heating->styleSheet().isEmpty());
        child<QCheckBox>(&form, "checkBoxCooling")->setChecked(true);
        pressOk(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(link->getAction(), 9);
    }

    // "Edit sensor" runs the sensor window; once accepted the installation
    // is marked and the profile check runs again: a kept heating is now one
    // the sensor has the profiles for.
    void editSensorRefreshesTheCheck()
    {
        LogCapture log;
        LinkFixture f;
        QVERIFY(f.build());
        // Action 51 is proportional cooling, stored in a sensor without profiles. Cooling is
        // therefore enabled and ticked as a kept choice, while heating is disabled.
        QRegulationLink *link = f.storedLink(51, 0.5f, 1.0f, 300);
        // Building the fixture may have set the mark, so it is cleared here; otherwise
        // isModified() at the end would say nothing about the edit.
        f.oif.setModified(false);
        QStringList opened;
        // The last argument stands in for running the sensor window. It notes the dialog's class,
        // completes both weeks as an installer might, and reports Accepted, so no window waits for
        // input.
        MyRegulationLinkForm form(nullptr, link, &f.oif, nullptr, [&](QDialog *dialog) {
            opened << dialog->metaObject()->className();
            f.completeWeeks(true, true);
            return int(QDialog::Accepted);
        });
        auto *heating = child<QCheckBox>(&form, "checkBoxHeating");
        auto *cooling = child<QCheckBox>(&form, "checkBoxCooling");
        QVERIFY(!heating->isEnabled());
        QVERIFY(cooling->isEnabled() && cooling->isChecked());
        child<QPushButton>(&form, "pushButtonEditSensor")->click();
        QCOMPARE(opened, QStringList{"MyTemperatureSensorWindow"});
        QVERIFY(heating->isEnabled());
        // Heating becomes available but is not ticked on its own; the new check widens the choice
        // without changing what the link regulates.
        QVERIFY(!heating->isChecked());
        QVERIFY(cooling->isChecked());
        QVERIFY(cooling->styleSheet().isEmpty());
        QCOMPARE(cooling->toolTip(), QStringLiteral("If checked, the sensor handles cooling"));
        QVERIFY(f.oif.isModified());
    }

    // Proportional and fan-coil regulation write the deltas and the period
    // the boxes hold: a stored one they do not show as it is is said above
    // the buttons as the dialog opens.
    void valuesTheBoxesChangeAreSaidOnOpening_data()
    {
        // An empty notes list means that nothing may be said. The on/off row has the same values
        // as the row beyond the boxes, 20, 0 and 90, yet gives no note, because on/off doesn't
        // write the boxes.
        QTest::addColumn<int>("action");
        QTest::addColumn<float>("positive");
        QTest::addColumn<float>("negative");
        QTest::addColumn<int>("period");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("medium preset") << 86 << 1.0f << 1.5f << 600 << QStringList();
        QTest::newRow("user defined") << 50 << 2.5f << 3.0f << 420 << QStringList();
        QTest::newRow("on/off keeps its own") << 85 << 20.0f << 0.0f << 90 << QStringList();
        // The boxes pull each value to what they can hold: 20 comes down to 10, 0 goes up to 0.5,
        // and 90 seconds become 1 minute, which is 60.
        QTest::newRow("beyond the boxes")
            << 86 << 20.0f << 0.0f << 90
            << QStringList{"Positive delta: 20 in the link, OK writes 10", "Negative delta: 0 in the link, OK writes 0.5",
                           "Period: 90 s in the link, OK writes 60 s"};
        QTest::newRow("fan coil") << 52 << 2.5f << 3.5f << 450
                                  << QStringList{"Positive delta: 2.5 in the link, OK writes 0.5",
                                                 "Negative delta: 3.5 in the link, OK writes 1",
                                                 "Period: 450 s in the link, OK writes 300 s"};
    }
    void valuesTheBoxesChangeAreSaidOnOpening()
    {
        QFETCH(int, action);
        QFETCH(float, positive);
        QFETCH(float, negative);
        QFETCH(int, period);
        QFETCH(QStringList, notes);
        LogCapture log;
        LinkFixture f;
        QVERIFY(f.build());
        f.completeWeeks(true, true);
        QScopedPointer<QRegulationLink> link(f.link(action, positive, negative, quint16(period)));
        MyRegulationLinkForm form(nullptr, link.data(), &f.oif);
        auto *label = child<QLabel>(&form, "lblOpeningNotes");
        if (notes.isEmpty()) {
            QVERIFY(!label || label->isHidden());
            return;
        }
        QVERIFY(label);
        // The first line of the label is a heading and is skipped; the rest must be the notes, one
        // per line and in this order.
        QCOMPARE(label->text().split(QLatin1Char('\n')).mid(1), notes);
        pressOk(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // Takes the promised number out of the last note and compares it with what OK wrote. In
        // "Period: 90 s in the link, OK writes 60 s" the second word from the end is 60. This
        // relies on the period note coming last in the rows that have notes.
        QCOMPARE(int(link->getPeriod()), notes.last().section(QLatin1Char(' '), -2, -2).toInt());
    }

    // A link whose output is gone is refused and the dialog closes itself
    // as soon as it runs.
    void linkWithoutOutputClosesRejected()
    {
        LogCapture log;
        LinkFixture f;
        QVERIFY(f.build());
        // The cast gives the null a pointer type, so the constructor taking a QBaseIo pointer is
        // the one chosen.
        QRegulationLink link(&f.oif, f.sensor, static_cast<QBaseIo *>(nullptr));
        RecordedPrompts prompts;
        MyRegulationLinkForm form(nullptr, &link, &f.oif, &prompts);
        // Checked before exec(), so the message has to come from the constructor.
        QCOMPARE(prompts.told, QStringList{"Error with regulation link|Please contact the support"});
        QVERIFY(log.contains("Unable to extract BaseIo output from regulation link"));
        // exec() blocks until the dialog closes. If the form doesn't close itself, this accepts it
        // after ten seconds, and the comparison below fails instead of the test hanging.
        QTimer::singleShot(10000, &form, &QDialog::accept); // a way out should the close not come
        QCOMPARE(form.exec(), int(QDialog::Rejected));
    }

    // Conditions change only on OK: Delete empties the working list, Cancel
    // drops that.
    void conditionsChangeOnlyOnOk()
    {
        LogCapture log;
        LinkFixture f;
        QVERIFY(f.build());
        f.completeWeeks(true, true);
        QScopedPointer<QRegulationLink> link(f.link(50, 0.5f, 1.0f, 300));
        link->setConditionList({MyCondition(), MyCondition()});
        {
            MyRegulationLinkForm form(nullptr, link.data(), &f.oif);
            auto *table = child<QTableWidget>(&form, "tableCondition");
            QCOMPARE(table->rowCount(), 2);
            QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Setting"));
            // The slot is called directly, without selecting a row, and one call removes both
            // conditions from the table.
            form.cb_deleteCondition();
            QCOMPARE(table->rowCount(), 0);
            child<QDialogButtonBox>(&form, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        }
        QCOMPARE(link->getNumberOfCondition(), 2);
        // The cancelled form left both conditions in the link, so this one starts from two again.
        // The same deletion followed by OK must now reach the link.
        MyRegulationLinkForm form(nullptr, link.data(), &f.oif);
        form.cb_deleteCondition();
        pressOk(form);
        QCOMPARE(link->getNumberOfCondition(), 0);
    }
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the meta-object code for the Q_OBJECT class, which has to be compiled here because the class is
// defined in this source and not in a header.
QTEST_MAIN(TestMyRegulationLinkForm)
#include "tst_myregulationlinkform.moc"
