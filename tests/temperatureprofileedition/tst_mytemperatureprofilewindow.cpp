/*
 * Runs the temperature profile window against a real installation object, with its message boxes
 * replaced by scripted answers. Tests store profiles through WindowFixture, open the window on
 * them, act through its named actions, menu entries and widgets, and then compare three views of
 * the result: the stored profiles, the entries of the profile menu and what the window shows. The
 * fixture comes before the window in each test, so the installation and the prompts outlive the
 * window that points to them. Answers have to be queued before the action that asks.
 */
#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "logcapture.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "mytemperaturechart.h"
#include "mytemperaturechartview.h"
#include "mytemperatureprofilewindow.h"
#include "mytemperatureseries.h"
#include "userprompts.h"

namespace {

// Stands in for the message boxes, which would block a test. Questions are noted by their text and
// notices by their title, both in the one list `asked`, in the order they came up.
struct ScriptedPrompts : UserPrompts {
    QList<QMessageBox::StandardButton> answers;
    QStringList asked;
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        asked << text;
        // Answers are used up from the front. A question nobody scripted gets Cancel, so an
        // unexpected prompt stops the action instead of confirming it.
        return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
    }
    void tell(QWidget *, QMessageBox::Icon, const QString &title, const QString &, const QString &) override
    {
        asked << title;
    }
};

// Holds the installation and the prompts a window works on, and reads the stored profiles back
// independently of the window.
struct WindowFixture {
    MyOifManager oif;
    ScriptedPrompts prompts;

    WindowFixture() { MyTemperatureChart::setAnimationsEnabled(false); }
    int addProfile(const QString &name, double temperature)
    {
        // One slot from midnight makes a profile of a single temperature for the whole day, which
        // the chart can show unchanged. The returned id finds the stored profile again later.
        MyTempPlageItem plage;
        plage.setTime(QTime(0, 0));
        plage.setTemp(temperature);
        return oif.getGlobalData()->addTempProfile(name, {plage}, 0);
    }
    // Names as stored, in stored order; entries() gives those of the window's menu, and the two
    // have to agree after a save or a removal.
    QStringList names() const
    {
        QStringList result;
        for (const auto &profile : oif.getGlobalData()->getTempProfileList())
            result << profile->getName();
        return result;
    }
};

QAction *action(QObject *window, const char *name)
{
    // Looks the action up by object name. The result is null when the window has none of that
    // name, and callers use it unchecked.
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

QStringList entries(QObject *window)
{
    QStringList texts;
    for (QAction *entry : window->findChild<QMenu *>("menuOther_profiles")->actions())
        texts << entry->text();
    return texts;
}

// Does what drawing with the mouse does: a snapped range, from its temperature down to -20, handed
// to the model, which takes it over. The window notices the change and offers to save.
void drawRange(MyTemperatureProfileWindow &window, double start, double end, double temperature)
{
    auto *range = new MyTemperatureSeries(window.getModel()->getChart());
    range->setRect(QRectF(start, temperature, end - start, -20 - temperature), false, true);
    window.getModel()->addSeries(range, false);
}

} // namespace

class TestMyTemperatureProfileWindow : public QObject
{
    Q_OBJECT

private slots:
    // An index past the list opens the first profile, saved.
    void openingShowsAStoredProfile()
    {
        WindowFixture f;
        f.addProfile("Day", 20);
        f.addProfile("Night", 16);
        MyTemperatureProfileWindow window(&f.oif, nullptr, Qt::WindowFlags(), &f.prompts);
        // Two profiles are stored, so 5 is past the list.
        window.openProfile(5);
        QCOMPARE(window.findChild<QLineEdit *>("editNewProfile")->text(), QStringLiteral("Day"));
        QCOMPARE(entries(&window), (QStringList{"Day", "Night"}));
        QVERIFY(!action(&window, "actionSave")->isEnabled());
        QVERIFY(action(&window, "actionRemove")->isEnabled());
        QVERIFY(action(&window, "actionAuto")->isChecked());
        QVERIFY(action(&window, "action5_min")->isChecked());
        // Triggering the entry has to reach the chart view, which then snaps times to 15 minutes.
        action(&window, "action15_min")->trigger();
        QCOMPARE(window.findChild<MyTemperatureChartView *>("chartView")->getTimeStep(), 15);
    }

    // A stored profile the chart would change (here one starting at 6:00,
    // as another writer may leave it) is refused when it is read, with the
    // reason: nothing of it can be edited or saved, it stays as stored, and
    // the next profile is edited as usual.
    void profileTheChartWouldChangeIsRefused()
    {
        WindowFixture f;
        MyTempPlageItem late;
        // A first slot at 6:00 would get a 0 °C range before it and be saved as two slots.
        late.setTime(QTime(6, 0));
        late.setTemp(20);
        const int id = f.oif.getGlobalData()->addTempProfile(QStringLiteral("Late"), {late}, 0);
        f.addProfile("Day", 20);
        MyTemperatureProfileWindow window(&f.oif, nullptr, Qt::WindowFlags(), &f.prompts);
        window.openFirstProfile();
        // The notice comes from tell(), so this is its title.
        QCOMPARE(f.prompts.asked, QStringList{"Profile not editable"});
        QCOMPARE(window.findChild<QLineEdit *>("editNewProfile")->text(), QStringLiteral("Late"));
        QVERIFY(window.getModel()->isEmpty());
        QVERIFY(!action(&window, "actionSave")->isEnabled());
        QVERIFY(!action(&window, "actionFlush_chart")->isEnabled());
        // A refused profile can still be removed, though not edited.
        QVERIFY(action(&window, "actionRemove")->isEnabled());
        for (const char *name : {"editNewProfile", "chartView", "tableView"})
            QVERIFY2(!window.findChild<QWidget *>(name)->isEnabled(), name);
        // Refusing leaves nothing to save, so the switch below must not ask: `asked` stays at one
        // entry.
        QVERIFY(window.getSaver()->isSaved());

        // The entries follow the stored order, so entry 1 is "Day". Loading it has to enable the
        // widgets again.
        window.findChild<QMenu *>("menuOther_profiles")->actions().at(1)->trigger();
        QCOMPARE(f.prompts.asked.size(), 1);
        for (const char *name : {"editNewProfile", "chartView", "tableView"})
            QVERIFY2(window.findChild<QWidget *>(name)->isEnabled(), name);
        QCOMPARE(window.getModel()->getPlageList().size(), 1);

        QExplicitlySharedDataPointer<MyTempProfileItem> stored;
        QVERIFY(f.oif.getGlobalData()->getTempProfileById(stored, id));
        // Compares with the slot as it was first stored: neither the refusal nor the switch may
        // have written anything.
        QCOMPARE(stored->getPlages(), QList<MyTempPlageItem>{late});
    }

    // Drawing and saving writes the stored profile at once and marks the
    // installation, so that New or Open asks before dropping it.
    void saveWritesAndMarks()
    {
        WindowFixture f;
        const int id = f.addProfile("Day", 20);
        // Clears any mark left by adding the profile, so the one checked below can only come from
        // saving.
        f.oif.setModified(false);
        MyTemperatureProfileWindow window(&f.oif, nullptr, Qt::WindowFlags(), &f.prompts);
        window.openFirstProfile();
        // The range from 8 to 10 cuts the single slot of the day in three, which is the number of
        // slots expected in the store.
        drawRange(window, 8, 10, 22);
        QVERIFY(action(&window, "actionSave")->isEnabled());
        QTest::keyClicks(window.findChild<QLineEdit *>("editNewProfile"), "!");
        action(&window, "actionSave")->trigger();
        QVERIFY(f.oif.isModified());
        // Read from the installation, not from the window, to show that the save got there.
        QExplicitlySharedDataPointer<MyTempProfileItem> stored;
        QVERIFY(f.oif.getGlobalData()->getTempProfileById(stored, id));
        QCOMPARE(stored->getName(), QStringLiteral("Day!"));
        QCOMPARE(stored->getNumberOfPlage(), 3);
        // The menu entry has to take the new name too, in place of the old one.
        QCOMPARE(entries(&window), QStringList{"Day!"});
        QVERIFY(!action(&window, "actionSave")->isEnabled());
    }

    // The "Plage" record keeps 63 characters of a profile's name: the box
    // takes them, "é" among them, and refuses the next one.
    void nameTakesWhatTheRecordKeeps()
    {
        WindowFixture f;
        const int id = f.addProfile("Day", 20);
        MyTemperatureProfileWindow window(&f.oif, nullptr, Qt::WindowFlags(), &f.prompts);
        window.openFirstProfile();
        auto *name = window.findChild<QLineEdit *>("editNewProfile");
        // Puts the cursor behind "Day" without selecting it, so that typing appends.
        name->end(false);
        const QString typed = QString::fromUtf8("é") + QString(70, QLatin1Char('d'));
        // keyClicks() works with ASCII characters, so each character is sent as the text of a key
        // event to get "é" through as well.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // 71 characters are typed after the three of "Day", 74 in all. The box keeps "Day", "é"
        // and 59 of the 70 "d", which makes 63.
        QCOMPARE(name->text(), (QStringLiteral("Day") + typed).left(63));
        action(&window, "actionSave")->trigger();
        QExplicitlySharedDataPointer<MyTempProfileItem> stored;
        QVERIFY(f.oif.getGlobalData()->getTempProfileById(stored, id));
        QCOMPARE(stored->getName(), (QStringLiteral("Day") + typed).left(63));
    }

    // New counts the stored profiles; its first save appends it with its
    // entry last; dropped by No, it leaves no trace.
    void newProfiles()
    {
        WindowFixture f;
        f.addProfile("Day", 20);
        f.addProfile("Night", 16);
        MyTemperatureProfileWindow window(&f.oif, nullptr, Qt::WindowFlags(), &f.prompts);
        window.openFirstProfile();
        action(&window, "actionNew")->trigger();
        // Two profiles are stored, so the new one is number 3.
        QCOMPARE(window.findChild<QLineEdit *>("editNewProfile")->text(), QStringLiteral("Profile 3"));
        // It is not stored yet, so there is nothing to remove.
        QVERIFY(!action(&window, "actionRemove")->isEnabled());
        // The second New asks about the first new profile. After No the name is "Profile 3" again,
        // and the list holds it once.
        f.prompts.answers = {QMessageBox::No};
        action(&window, "actionNew")->trigger();
        QCOMPARE(window.getListManager()->getProfileNameList(), (QStringList{"Day", "Night", "Profile 3"}));
        drawRange(window, 6, 24, 19);
        action(&window, "actionSave")->trigger();
        QCOMPARE(f.names(), (QStringList{"Day", "Night", "Profile 3"}));
        QCOMPARE(entries(&window), (QStringList{"Day", "Night", "Profile 3"}));
        // Once stored, it counts as an existing profile, and the next save has to update it
        // instead of adding another.
        QVERIFY(!window.getSaver()->isNew());
    }

    // Removing a used profile asks; Yes detaches it from the sensor, id and
    // reference alike, and the last remaining profile is shown.
    void removeUsedProfile()
    {
        LogCapture log;
        WindowFixture f;
        QVERIFY(f.oif.CreateModuleItem(QBaseModuleDefs::TypeOkaf01, 0x701, QVersionNumber(2, 0), 0));
        QTempIo *sensor = nullptr;
        QBaseModule *module = f.oif.getModuleList().last();
        // Takes the module's first temperature sensor; the loop ends as soon as one is found.
        for (int i = 0; i < module->getIoCount() && !sensor; ++i)
            sensor = dynamic_cast<QTempIo *>(module->getIo(i));
        QVERIFY(sensor);
        const int first = f.addProfile("A", 20);
        f.addProfile("B", 16);
        f.addProfile("C", 18);
        QExplicitlySharedDataPointer<MyTempProfileItem> used;
        f.oif.getGlobalData()->getTempProfileById(used, first);
        // The sensor holds a profile in two ways, by id and by shared pointer, both set here at
        // index 2. Clearing just one would leave it tied to a removed profile, so both are checked
        // at the end.
        sensor->setHeatingProfile(first, 2);
        sensor->setHeatingListProfile(2, used);
        MyTemperatureProfileWindow window(&f.oif, nullptr, Qt::WindowFlags(), &f.prompts);
        window.openFirstProfile();
        // With No, all three profiles must remain.
        f.prompts.answers = {QMessageBox::No};
        action(&window, "actionRemove")->trigger();
        QCOMPARE(f.names().size(), 3);
        f.prompts.answers = {QMessageBox::Yes};
        action(&window, "actionRemove")->trigger();
        QCOMPARE(f.names(), (QStringList{"B", "C"}));
        QCOMPARE(entries(&window), (QStringList{"B", "C"}));
        // "A" was at the front, yet the window moves on to the last one left, not to its
        // neighbour.
        QCOMPARE(window.findChild<QLineEdit *>("editNewProfile")->text(), QStringLiteral("C"));
        // -1 means that no profile is assigned.
        QCOMPARE(sensor->getHeatingProfile(2), -1);
        QVERIFY(!sensor->isProfileUsed(used));
        QVERIFY(log.containsPart("removeProfileFromOif : profile is now A"));
    }

    // A new profile dropped by No when switching leaves the window editing
    // the stored profile switched to: its save updates it in place and adds
    // no profile, and it can be removed.
    void newProfileDroppedBySwitch()
    {
        WindowFixture f;
        f.addProfile("Day", 20);
        f.addProfile("Night", 16);
        MyTemperatureProfileWindow window(&f.oif, nullptr, Qt::WindowFlags(), &f.prompts);
        window.openFirstProfile();
        action(&window, "actionNew")->trigger();
        drawRange(window, 6, 24, 19);
        // Switching away asks whether to keep the new profile; No drops it.
        f.prompts.answers = {QMessageBox::No};
        // Entry 0 is "Day", the first stored profile.
        window.findChild<QMenu *>("menuOther_profiles")->actions().at(0)->trigger();
        QCOMPARE(window.getListManager()->getCurrentIndex(), 0);
        // If the window still took itself for editing a new profile, the save below would append a
        // third one.
        QVERIFY(!window.getSaver()->isNew());
        auto *name = window.findChild<QLineEdit *>("editNewProfile");
        QCOMPARE(name->text(), QStringLiteral("Day"));
        QTest::keyClicks(name, "!");
        action(&window, "actionSave")->trigger();
        QCOMPARE(f.names(), (QStringList{"Day!", "Night"}));
        QCOMPARE(entries(&window), (QStringList{"Day!", "Night"}));
        // No sensor uses this profile, so no question is expected; with the answers used up, one
        // would get Cancel and leave the profile in place.
        action(&window, "actionRemove")->trigger();
        QCOMPARE(f.names(), QStringList{"Night"});
        QCOMPARE(entries(&window), QStringList{"Night"});
    }

    void noProfileState()
    {
        WindowFixture f;
        f.addProfile("Day", 20);
        MyTemperatureProfileWindow window(&f.oif, nullptr, Qt::WindowFlags(), &f.prompts);
        // A negative index opens the window with no profile loaded. The menu is filled all the
        // same, but disabled.
        window.openProfile(-1);
        QVERIFY(!window.findChild<QMenu *>("menuOther_profiles")->isEnabled());
        QCOMPARE(entries(&window), QStringList{"Day"});
        // Clicking the name box without a profile brings up a notice instead of starting an edit.
        QTest::mouseClick(window.findChild<QLineEdit *>("editNewProfile"), Qt::LeftButton);
        QCOMPARE(f.prompts.asked, QStringList{"No loaded profile"});
        // A new profile ends the state without one and enables the menu again.
        action(&window, "actionNew")->trigger();
        QVERIFY(window.findChild<QMenu *>("menuOther_profiles")->isEnabled());
    }

    // OK with modifications asks: Cancel stays, No closes with nothing stored.
    void okWithModifications()
    {
        WindowFixture f;
        const int id = f.addProfile("Day", 20);
        MyTemperatureProfileWindow window(&f.oif, nullptr, Qt::WindowFlags(), &f.prompts);
        window.openFirstProfile();
        drawRange(window, 8, 10, 22);
        // One answer for each accept() below, in this order.
        f.prompts.answers = {QMessageBox::Cancel, QMessageBox::No};
        window.accept();
        // The result is still the dialog's initial value, so the first accept() did not go
        // through.
        QCOMPARE(window.result(), int(QDialog::Rejected));
        window.accept();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QExplicitlySharedDataPointer<MyTempProfileItem> stored;
        f.oif.getGlobalData()->getTempProfileById(stored, id);
        // Still the one slot for the whole day: the range drawn from 8 to 10 was not stored.
        QCOMPARE(stored->getNumberOfPlage(), 1);
    }
};

QTEST_MAIN(TestMyTemperatureProfileWindow)
#include "tst_mytemperatureprofilewindow.moc"
