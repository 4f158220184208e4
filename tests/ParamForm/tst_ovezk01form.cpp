/*
 * Exercises the RGBW dimmer's dialog on a simulated installation: changing between four channels
 * and one RGBW output, writing names and levels, refusing bad arguments and uploading firmware.
 * Tests get their module from newModule, open the dialog on one of its outputs, set widgets by
 * object name and press OK or Cancel, then look at what the module holds. A mode change makes new
 * outputs inside the dialog and touches the module only on OK, so several tests compare output
 * pointers and run MyReferenceCheck for leftovers. The upload tests compare the simulated module's
 * memory with the image that was written to the file.
 */
#include <QtTest>

#include "badbus.h"
#include "doorwatch.h"
#include "enginehold.h"

#include "ovezk01form.h"
#include "paramformfixture.h"

#include "IoObj/myabstractobject.h"
#include "IoObj/myrgbwio.h"
#include "IoObj/qdimio.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/myovezk01module.h"
#include "ParamObj/qparamdimmer.h"
#include "myovftdi.h"
#include "Widgets/textfit.h"
#include "myreferencecheck.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include "oiftestaccess.h"

namespace {
constexpr quint32 kNumber = 0x31;

// Byte i is (7i + 3) mod 256: 3, 10, 17, and at i = 37 the sum 262 wraps to 6. As 7 is odd the
// values repeat only after 256 bytes, so a block stored at a wrong offset shows up unless it is
// off by a multiple of 256. The array may start uninitialized because each byte is set.
QByteArray imageOf(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + 3) & 0xFF);
    return b;
}

// Finds the entry by its data, so the order of the list does not matter. A mode that is not in the
// list gives index -1 and clears the selection.
void chooseMode(const Ovezk01Form &d, int mode)
{
    auto *combo = child<QComboBox>(d, "cb_operatingMode");
    combo->setCurrentIndex(combo->findData(mode));
}

// The newest firmware file of the module's model, `size` bytes long.
QByteArray writeFirmware(int size)
{
    QDir().mkpath(QIniSettings::getFirmwarePath());
    const QByteArray image = imageOf(size);
    QFile file(QIniSettings::getFirmwarePath() + QStringLiteral("/OVEZK01-OS-STM32-v3-x.bin"));
    // An empty result stands for failure, a short write included, so callers check for it before
    // they use the image.
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return QByteArray();
    return image;
}

// Hidden labels are included, and a dialog without a status bar gives an empty list. Callers look
// for a text with contains and do not depend on the order.
QStringList statusTexts(const QDialog &d)
{
    QStringList texts;
    if (auto *bar = d.findChild<QStatusBar *>())
        for (QLabel *label : bar->findChildren<QLabel *>())
            texts << label->text();
    return texts;
}

// The names of the rows in use, from top to bottom. isHidden is asked and not isVisible, because
// most callers have not shown the dialog, and then isVisible is false for all four fields.
QStringList rowNames(const Ovezk01Form &d)
{
    QStringList names;
    for (const char *name : {"le_name1", "le_name2", "le_name3", "le_name4"})
        if (!child<QLineEdit>(d, name)->isHidden())
            names << child<QLineEdit>(d, name)->text();
    return names;
}
} // namespace

class TestOvezk01Form : public QObject
{
    Q_OBJECT
private slots:
    void modeSwitchThenCancelKeepsTheModule();
    void modeSwitchThenOkHandsTheOutputsOver();
    void levelsWrittenOnOk();
    void maximumWrittenIsSaidOnOpening_data();
    void maximumWrittenIsSaidOnOpening();
    void modeLockedWhileAScreenShowsAnOutput_data();
    void modeLockedWhileAScreenShowsAnOutput();
    void modeSwitchReleasesTheDefaultLayouts();
    void firmwareState_data();
    void firmwareState();
    void uploadRunsOnceAndReports();
    void refusedUploadSaysSo_data();
    void refusedUploadSaysSo();
    void uploadUnderABadBus_data() { addBadBusRows(true); }
    void uploadUnderABadBus();
    void refusals();
    void nameShowsWhole();

private:
    // A connected module at firmware 2 and its firmware 3 in a file, and its
    // dialog, shown.
    struct Upload {
        SimBusModule *sim = nullptr;
        QByteArray image;
        // Declare an Upload after its fixture: locals go in reverse order, so the dialog is
        // deleted while the manager and engine it was given still exist.
        QScopedPointer<Ovezk01Form> dialog;
    };
    bool openUpgradable(ParamFormFixture &f, Upload &u);
    MyOvezk01Module *newModule(ParamFormFixture &f, MyOvezk01Module::ovezk01OperatingMode mode,
                               const QVersionNumber &version = QVersionNumber(2, 1));
};

// Gives a module in the wanted mode with the outputs of that mode. If the module is not in it
// already, the mode is set first and the outputs are created afterwards. A module that cannot be
// added ends the whole run through qFatal, so callers need no null check.
MyOvezk01Module *TestOvezk01Form::newModule(ParamFormFixture &f, MyOvezk01Module::ovezk01OperatingMode mode,
                                             const QVersionNumber &version)
{
    auto *module = f.addModule<MyOvezk01Module>(QBaseModuleDefs::TypeOvezk01, kNumber, version);
    if (!module)
        qFatal("no RGBW dimmer");
    if (module->getCurrentMode() != mode) {
        MyOifManagerTestAccess::setCurrentMode(*module, mode);
        MyOifManagerTestAccess::createIos(*module);
    }
    return module;
}

void TestOvezk01Form::modeSwitchThenCancelKeepsTheModule()
{
    ParamFormFixture f;
    MyOvezk01Module *module = newModule(f, MyOvezk01Module::Classic4Channel);
    // Kept as pointers: after Cancel the very same objects must be there, not equal ones.
    const QList<QBaseIo *> own = module->getIoList();
    QCOMPARE(own.size(), 4);
    // Opened from the third channel, yet the dialog shows the rows of all four.
    Ovezk01Form d(nullptr, own.at(2), &f.oif(), f.engine());
    QCOMPARE(rowNames(d).size(), 4);
    QVERIFY(!child<QCheckBox>(d, "ch_follow")->isHidden());

    chooseMode(d, MyOvezk01Module::RgbwMode);
    QCOMPARE(rowNames(d), QStringList{QStringLiteral("outputRGB OVEZK01")});
    QVERIFY(child<QCheckBox>(d, "ch_follow")->isHidden());
    // The RGBW output comes from the dialog's own list; the module has not changed mode at this
    // point.
    QVERIFY(dynamic_cast<MyRgbwIo *>(d.shownIos().value(0)));

    chooseMode(d, MyOvezk01Module::Classic4Channel);
    const QString channel = QStringLiteral("output OVEZK01");
    QCOMPARE(rowNames(d), (QStringList{channel, channel, channel, channel}));
    // Coming back to the first mode does not bring the module's own channels back into the dialog:
    // it shows four fresh ones under their default name.
    for (QBaseIo *io : d.shownIos())
        QVERIFY(!own.contains(io));
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(module->getCurrentMode(), MyOvezk01Module::Classic4Channel);
    QCOMPARE(module->getIoList(), own);
    // The prepared outputs are given up on Cancel, and the dialog must not go on listing them.
    QVERIFY(d.shownIos().isEmpty());
}

void TestOvezk01Form::modeSwitchThenOkHandsTheOutputsOver()
{
    ParamFormFixture f;
    MyOvezk01Module *module = newModule(f, MyOvezk01Module::Classic4Channel);
    const QList<QBaseIo *> own = module->getIoList();
    // Watches from before the dialog opens, so that it sees the whole life of the switch.
    DoorWatch watch(f.oif());
    Ovezk01Form d(nullptr, own.at(0), &f.oif(), f.engine());
    chooseMode(d, MyOvezk01Module::RgbwMode);
    // Taken before OK so that the pointers can be compared afterwards: the module must receive
    // these very outputs and not copies.
    const QList<QBaseIo *> prepared = d.shownIos();
    child<QLineEdit>(d, "le_name1")->setText(QStringLiteral("strip"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    // the outputs of the mode left went as a switch the installation's changes made
    QVERIFY2(watch.goneRound().isEmpty(), qPrintable(watch.goneRound().join(", ") + " freed round the installation's changes"));
    // The old outputs are gone by now. Their pointers serve as plain addresses here and must not
    // be dereferenced.
    for (QBaseIo *io : own)
        QVERIFY(watch.changed(quintptr(io)));
    QCOMPARE(module->getCurrentMode(), MyOvezk01Module::RgbwMode);
    QCOMPARE(module->getIoList(), prepared);
    QCOMPARE(module->getIoList().at(0)->getName(), QStringLiteral("strip"));
    // the outputs of the mode left are gone from the module, not just hidden
    MyOifManagerTestAccess::setCurrentMode(*module, MyOvezk01Module::Classic4Channel);
    QVERIFY(module->getIoList().isEmpty());
}

// A channel placed on a touch screen before any link names it: its outputs
// are in use, and the mode they belong to stays.
void TestOvezk01Form::modeLockedWhileAScreenShowsAnOutput_data()
{
    QTest::addColumn<int>("place");
    QTest::newRow("screen's house layout") << 0;
    QTest::newRow("screen's sensor page") << 1;
}

void TestOvezk01Form::modeLockedWhileAScreenShowsAnOutput()
{
    QFETCH(int, place);
    ParamFormFixture f;
    MyOvezk01Module *module = newModule(f, MyOvezk01Module::Classic4Channel);
    auto *screen = f.addModule<MyOkvo05Module>(QBaseModuleDefs::TypeOkvo05, 0x32, QVersionNumber(2, 0));
    QVERIFY(screen);
    // Gives the screen a layout of its own. The default layouts hold every output and do not lock
    // the mode, so they would not test the lock.
    screen->setUseDefaultLayout(false);
    QBaseIo *channel = module->getIoList().at(2);
    if (place == 0)
        screen->getHouseLayout()->addObject(channel, 0);
    else
        screen->setSensorLayout({new MyAbstractObject(channel)});
    // Makes sure the placement counts as use; otherwise the checks below would say nothing about
    // the lock.
    QVERIFY(f.oif().isIoUsed(channel));

    // Opened from the first channel while the third is the one in use: one used output locks the
    // mode of the whole module.
    Ovezk01Form d(nullptr, module->getIoList().at(0), &f.oif(), f.engine());
    QVERIFY(!child<QComboBox>(d, "cb_operatingMode")->isEnabled());
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(module->getCurrentMode(), MyOvezk01Module::Classic4Channel);
    // OK still goes through with the mode locked, and the channel on the screen has to remain the
    // same object.
    QCOMPARE(module->getIoList().at(2), channel);
    const QList<MyReferenceCheck::Finding> found = MyReferenceCheck(f.oif()).run();
    QVERIFY2(found.isEmpty(), qPrintable(MyReferenceCheck::describe(found)));
}

// The default layouts are made from the outputs themselves and hold every
// one: they let the mode change, and the outputs of the mode left leave them
// before they are deleted, so the file is written from the outputs there are.
void TestOvezk01Form::modeSwitchReleasesTheDefaultLayouts()
{
    ParamFormFixture f;
    MyOvezk01Module *module = newModule(f, MyOvezk01Module::Classic4Channel);
    QBaseModule *inputs = f.addModule(QBaseModuleDefs::TypeOkew08, 0x33, QVersionNumber(2, 0));
    auto *screen = f.addModule<MyOkvo05Module>(QBaseModuleDefs::TypeOkvo05, 0x32, QVersionNumber(2, 0));
    QVERIFY(inputs && screen);
    // Comes after the modules are added, because the layout is built from the outputs that exist
    // at this moment.
    f.oif().createDefaultScreenLayout();
    const MyHouseLayout &house = f.oif().getHouseLayout();
    // The old output has to be in the layout to begin with, or its removal would prove nothing.
    QVERIFY(house.findObject(module->getIoList().at(0)));

    Ovezk01Form d(nullptr, module->getIoList().at(0), &f.oif(), f.engine());
    // The counterpart of the locked case: a place in a default layout alone leaves the mode free.
    QVERIFY(child<QComboBox>(d, "cb_operatingMode")->isEnabled());
    chooseMode(d, MyOvezk01Module::RgbwMode);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(module->getCurrentMode(), MyOvezk01Module::RgbwMode);
    const QList<MyReferenceCheck::Finding> found = MyReferenceCheck(f.oif()).run();
    QVERIFY2(found.isEmpty(), qPrintable(MyReferenceCheck::describe(found)));

    QStringList problems;
    const QByteArray file = saveOifBytes(f.oif(), &problems);
    QVERIFY2(!file.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // A second, empty manager reads the bytes back, so what it holds can only come from the file.
    MyOifManager back;
    QVERIFY(openOifBytes(back, file));
    // every object the default house layout shows again is one the
    // installation holds, each of its own kind: no push button of a stray entry
    const auto ioNames = [](const MyHouseLayout &layout) {
        QStringList names;
        for (int i = 0; i < layout.getNumberOfObjects(); ++i) {
            const MyAbstractObject *object = layout.getObject(i);
            // Objects of another kind, or without an output, are passed over. The names keep the
            // layout's order, so the comparison below also catches a moved, missing or doubled
            // entry.
            if (object && object->getType() == MyAbstractObject::KindIo && object->getIo())
                names << object->getIo()->getName();
        }
        return names;
    };
    // The default layout was last built before the mode change, so it is made anew for the
    // comparison with the reopened one.
    f.oif().createDefaultScreenLayout();
    QCOMPARE(ioNames(back.getHouseLayout()), ioNames(house));
    const QList<MyReferenceCheck::Finding> reopened = MyReferenceCheck(back).run();
    QVERIFY2(reopened.isEmpty(), qPrintable(MyReferenceCheck::describe(reopened)));
}

void TestOvezk01Form::levelsWrittenOnOk()
{
    ParamFormFixture f;
    MyOvezk01Module *module = newModule(f, MyOvezk01Module::Classic4Channel);
    // Index 1 in the module's list is row 2 in the dialog, hence sp_min2 and ch_memo2 below.
    auto *dim = dynamic_cast<QDimIo *>(module->getIoList().at(1));
    auto *param = dynamic_cast<QParamDimmer *>(dim->getParam());
    // Both levels differ from what OK is expected to leave, 25 and 100, so a value that was not
    // written shows.
    param->setValMin(12);
    param->setValMax(80);
    Ovezk01Form d(nullptr, dim, &f.oif(), f.engine());
    QCOMPARE(child<QSpinBox>(d, "sp_min2")->value(), 12);
    child<QSpinBox>(d, "sp_min2")->setValue(25);
    child<QCheckBox>(d, "ch_memo2")->setChecked(true);
    child<QCheckBox>(d, "ch_follow")->setChecked(true);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    // With no change of mode the output is edited in place and not replaced, which is why param
    // may still be read below.
    QCOMPARE(module->getIoList().at(1), static_cast<QBaseIo *>(dim));
    QCOMPARE(int(param->getValMin()), 25);
    // The 80 set above becomes 100 although the test touched no box for it.
    QCOMPARE(int(param->getValMax()), 100);
    QVERIFY(param->getValMemo());
    QVERIFY(module->isFollowFirstOutput());
}

void TestOvezk01Form::maximumWrittenIsSaidOnOpening_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("maximum");
    for (int mode : {int(MyOvezk01Module::Classic4Channel), int(MyOvezk01Module::RgbwMode)}) {
        const char *name = mode == MyOvezk01Module::RgbwMode ? "RGBW" : "channels";
        // 100 is the one value that calls for no note. 0 is the lowest, 80 an ordinary level, 101
        // lies just above the limit and 255 is the most a quint8 holds.
        for (int maximum : {0, 80, 100, 101, 255})
            QTest::addRow("%s, maximum %d", name, maximum) << mode << maximum;
    }
}

// The dialog has no box for the maximum level and OK writes it 100: a stored
// maximum other than 100 is said above the buttons as the dialog opens, and
// OK writes 100.
void TestOvezk01Form::maximumWrittenIsSaidOnOpening()
{
    QFETCH(int, mode);
    QFETCH(int, maximum);
    ParamFormFixture f;
    MyOvezk01Module *module = newModule(f, MyOvezk01Module::ovezk01OperatingMode(mode));
    // The last output is the fourth channel in one mode and the single RGBW output in the other.
    QBaseIo *io = module->getIoList().constLast();
    auto *rgbw = dynamic_cast<MyRgbwIo *>(io);
    // Exactly one of rgbw and param is set from here on, and the code below picks its getter and
    // setter by whether rgbw is null.
    auto *param = rgbw ? nullptr : dynamic_cast<QParamDimmer *>(dynamic_cast<QDimIo *>(io)->getParam());
    QVERIFY(rgbw || param);
    if (rgbw)
        rgbw->setMaxValue(quint8(maximum));
    else
        param->setValMax(quint8(maximum));
    // Read back and not taken from the row, since a setter might limit the value. If 255 were
    // stored as 100, the test would rightly expect no note.
    const int stored = rgbw ? rgbw->getMaxValue() : param->getValMax();
    Ovezk01Form d(nullptr, io, &f.oif(), f.engine());
    auto *notes = d.findChild<QLabel *>(QStringLiteral("lblOpeningNotes"));
    if (stored == 100) {
        // The label may be absent or merely hidden; either counts as no note.
        QVERIFY(!notes || notes->isHidden());
    } else {
        QVERIFY(notes);
        QVERIFY(!notes->isHidden());
        // arg replaces only a percent sign followed by a digit, so "%2 %" with 80 becomes "80 %".
        QVERIFY2(notes->text().contains(QStringLiteral("%1: maximum level %2 % in the file, OK writes 100 %")
                                            .arg(io->getName())
                                            .arg(stored)),
                 qPrintable(notes->text()));
    }
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    // Applies to the rows above 100 as well: 255 ends at 100 just as 0 does.
    QCOMPARE(int(rgbw ? rgbw->getMaxValue() : param->getValMax()), 100);
    if (stored == 100)
        return;
    // after a change of mode OK writes new outputs: the note goes
    if (rgbw)
        rgbw->setMaxValue(quint8(maximum));
    else
        param->setValMax(quint8(maximum));
    // The first OK left the maximum at 100, so it was put back just above. Without that this
    // dialog would open with no note, and there would be nothing to see disappear.
    Ovezk01Form switched(nullptr, io, &f.oif(), f.engine());
    auto *note = switched.findChild<QLabel *>(QStringLiteral("lblOpeningNotes"));
    QVERIFY(note && !note->isHidden());
    chooseMode(switched, mode == MyOvezk01Module::RgbwMode ? MyOvezk01Module::Classic4Channel
                                                           : MyOvezk01Module::RgbwMode);
    QVERIFY(note->isHidden());
}

// The module's name shows whole when the dialog opens, in either mode.
void TestOvezk01Form::nameShowsWhole()
{
    for (auto mode : {MyOvezk01Module::Classic4Channel, MyOvezk01Module::RgbwMode}) {
        ParamFormFixture f;
        MyOvezk01Module *module = newModule(f, mode);
        const QString name = QStringLiteral("Living room, ceiling cove RGBW strip near the window");
        module->setName(name);
        Ovezk01Form d(nullptr, module->getIoList().at(0), &f.oif(), f.engine());
        d.show();
        // The layout gives the field its real width only once the window is up; measured earlier
        // the width would mean nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *edit = child<QLineEdit>(d, "le_name");
        QCOMPARE(edit->text(), name);
        // Compares the field with the width TextFit says the whole name needs. On failure both
        // numbers are printed.
        QVERIFY2(edit->width() >= TextFit::lineEditWidth(edit, name),
                 qPrintable(QString("%1 < %2").arg(edit->width()).arg(TextFit::lineEditWidth(edit, name))));
    }
}

void TestOvezk01Form::firmwareState_data()
{
    QTest::addColumn<QVersionNumber>("moduleVersion");
    QTest::addColumn<int>("fileVersion");  // 0: no file
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("buttonText");
    QTest::newRow("older") << QVersionNumber(2, 1) << 3 << "<font color = 'red'>Old version</font>" << true
                           << "Upgrade to version: 3";
    // The button is hidden when the versions match but carries its text all the same, so the test
    // checks both.
    QTest::newRow("same") << QVersionNumber(3, 0) << 3 << "<font color = 'blue'>Up-to-date</font>" << false
                          << "Upgrade to version: 3";
    // Major version 0 means loader mode. The button is offered even without a file, and the
    // missing file reads as version 0.
    QTest::newRow("loader, no file") << QVersionNumber(0, 4) << 0
                                     << "<font color = 'red'>Loader mode (no firmware)</font>" << true
                                     << "Upgrade to version: 0";
}

void TestOvezk01Form::firmwareState()
{
    QFETCH(QVersionNumber, moduleVersion);
    QFETCH(int, fileVersion);
    QFETCH(QString, state);
    QFETCH(bool, button);
    QFETCH(QString, buttonText);
    ParamFormFixture f;
    QDir().mkpath(QIniSettings::getFirmwarePath());
    // The file has to be in place before the dialog opens, since the state is read from a dialog
    // that has only been constructed.
    if (fileVersion) {
        QFile file(QIniSettings::getFirmwarePath() + QStringLiteral("/OVEZK01-OS-STM32-v%1-x.bin").arg(fileVersion));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(imageOf(300));
    }
    MyOvezk01Module *module = newModule(f, MyOvezk01Module::RgbwMode, moduleVersion);
    Ovezk01Form d(nullptr, module->getIoList().at(0), &f.oif(), f.engine());
    QCOMPARE(child<QLabel>(d, "lb_upToDate")->text(), state);
    QCOMPARE(!child<QPushButton>(d, "pb_update")->isHidden(), button);
    QCOMPARE(child<QPushButton>(d, "pb_update")->text(), buttonText);
}

// Prepares an upload from version 2 to version 3. On false u may be half filled and its dialog
// null, so callers must stop there.
bool TestOvezk01Form::openUpgradable(ParamFormFixture &f, Upload &u)
{
    if (!f.connect())
        return false;
    MyOvezk01Module *module = newModule(f, MyOvezk01Module::RgbwMode, QVersionNumber(2));
    u.sim = f.addSimModule(module->getSerial(), 2);
    // Lets the simulated module report the new version once it has been programmed.
    u.sim->setVersionAfterProgram(3);
    // Sized by the engine's buffer so that it takes more than two buffers: with 512 bytes the
    // image has 1320.
    u.image = writeFirmware(256 + 2 * f.engine()->getBufLen() + 40);
    if (u.image.isEmpty())
        return false;
    u.dialog.reset(new Ovezk01Form(nullptr, module->getIoList().at(0), &f.oif(), f.engine()));
    u.dialog->show();
    return true;
}

void TestOvezk01Form::uploadRunsOnceAndReports()
{
    ParamFormFixture f;
    Upload u;
    QVERIFY(openUpgradable(f, u));
    Ovezk01Form &d = *u.dialog;
    auto *upgrade = child<QPushButton>(d, "pb_update");
    QSignalSpy ends(f.engine(), &MyTreatComPc::endofSubTask);
    upgrade->click();
    // True as soon as the click returns, before any event is processed.
    QVERIFY(d.isUploadRunning());
    // a second click while the image is on its way must not start another upload
    QVERIFY(!upgrade->isEnabled());
    upgrade->click();
    // click() does nothing on a disabled button, so the line before proves little about the
    // handler. Invoking the signal directly gets past the disabled state, and the handler itself
    // has to turn the second start away.
    QMetaObject::invokeMethod(upgrade, "clicked", Q_ARG(bool, false));
    QVERIFY(ends.wait(30000));
    // Waits a little longer, so that the end of a second upload would still be counted by the next
    // check.
    QTest::qWait(100);
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskOk);
    // Compared over the image's length only, as the simulated memory may be longer.
    QCOMPARE(u.sim->memory().left(u.image.size()), u.image);
    QVERIFY(!d.isUploadRunning());
    QVERIFY(upgrade->isEnabled());
    auto *bar = d.findChild<QStatusBar *>();
    QVERIFY(bar && bar->isVisible());
    const QStringList texts = statusTexts(d);
    QVERIFY2(texts.contains(QStringLiteral("Version upgraded successfully.")), qPrintable(texts.join('|')));
    // the module box still shows the version read when the dialog opened
    QCOMPARE(child<QLabel>(d, "lb_versionVal")->text(), QStringLiteral("2"));
}

void TestOvezk01Form::refusedUploadSaysSo_data()
{
    QTest::addColumn<bool>("away");
    QTest::addColumn<int>("imageSize");
    QTest::newRow("module away") << true << 600;
    QTest::newRow("image no longer than its header") << false << 200;
}

// The engine refuses without an end of its own: the upload says it failed
// and the Update button works again, instead of "Upgrading O.S." for good.
void TestOvezk01Form::refusedUploadSaysSo()
{
    QFETCH(bool, away);
    QFETCH(int, imageSize);
    ParamFormFixture f;
    QVERIFY(f.connect());
    MyOvezk01Module *module = newModule(f, MyOvezk01Module::RgbwMode, QVersionNumber(2));
    SimBusModule *sim = f.addSimModule(module->getSerial(), 2);
    QVERIFY(!writeFirmware(imageSize).isEmpty());
    Ovezk01Form d(nullptr, module->getIoList().at(0), &f.oif(), f.engine());
    d.show();
    // Set after the dialog has opened, so the refusal comes from the upload's start.
    module->setAway(away);
    child<QPushButton>(d, "pb_update")->click();
    // No waiting before these checks: a refusal brings no later signal, so the dialog must have
    // recovered when the click returns.
    QVERIFY(!d.isUploadRunning());
    QVERIFY(statusTexts(d).contains(QStringLiteral("Error while upgrading version.")));
    QVERIFY(child<QPushButton>(d, "pb_update")->isEnabled());
    QCOMPARE(f.engine()->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    // The simulated module must not hold the image, or something was sent in spite of the refusal.
    QVERIFY(sim->memory().left(imageSize) != imageOf(imageSize));
}

// Over a bad bus the upload ends by its own time-outs: success only when the
// module holds the whole image, otherwise the failure text.
void TestOvezk01Form::uploadUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    ParamFormFixture f;
    Upload u;
    // Created before the connection and preparation, so it may pick up ends that are not the
    // upload's; these are cleared just before the click.
    QSignalSpy ends(f.engine(), &MyTreatComPc::endofSubTask);
    EngineHold hold(f.engine());
    QVERIFY(openUpgradable(f, u));
    Ovezk01Form &d = *u.dialog;
    // The fault starts only after connecting and opening the dialog, so it strikes the upload and
    // not the preparation. The count restarts for the same reason.
    applyBadBusFault(f.master(), fault, 4);
    f.master().restartFaultCount();
    ends.clear();
    child<QPushButton>(d, "pb_update")->click();
    QVERIFY(ends.wait(60000));
    // Lets events already queued run, so the status texts are final when they are read.
    QTest::qWait(0);
    const QStringList texts = statusTexts(d);
    qInfo().noquote() << "TABLE RGBW dimmer upload |" << QTest::currentDataTag() << "|" << texts.join(" ") << "|"
                      << ends.first().first().value<MyTreatComPc::returnOfTaskStatus>();
    // Faults that should end as on a steady link must succeed. Others may end either way, but then
    // text, memory and task status have to tell the same story.
    if (endsAsOnASteadyLink(fault))
        QVERIFY(texts.contains(QStringLiteral("Version upgraded successfully.")));
    if (texts.contains(QStringLiteral("Version upgraded successfully.")))
        QCOMPARE(u.sim->memory().left(u.image.size()), u.image);
    else
        QVERIFY(texts.contains(QStringLiteral("Error while upgrading version.")));
    // Holds in both directions: success shown without TaskOk fails, and so does TaskOk without the
    // success text.
    QCOMPARE(texts.contains(QStringLiteral("Version upgraded successfully.")),
             ends.first().first().value<MyTreatComPc::returnOfTaskStatus>() == MyTreatComPc::TaskOk);
    QVERIFY(!d.isUploadRunning());
    QVERIFY(child<QPushButton>(d, "pb_update")->isEnabled());
    QVERIFY_LET_GO(hold, f.master());
}

void TestOvezk01Form::refusals()
{
    ParamFormFixture f;
    MyOvezk01Module *module = newModule(f, MyOvezk01Module::RgbwMode);
    QBaseModule *fan = f.addModule(QBaseModuleDefs::TypeOwej01, 4, QVersionNumber(1));
    QBaseIo *own = module->getIoList().at(0);
    // Each case spoils one argument of an otherwise working set, so the expected message can have
    // one cause only.
    const struct {
        QBaseIo *io;
        MyOifManager *oif;
        MyTreatComPc *engine;
        const char *text;
    } cases[] = {
        {nullptr, &f.oif(), f.engine(), "Invalid Io."},
        {own, &f.oif(), nullptr, "Please open a communication port."},
        {fan->getIo(0), &f.oif(), f.engine(), "Invalid module."},
        {own, nullptr, f.engine(), "No OIF file opened."},
    };
    for (const auto &c : cases) {
        // A new recorder for each case, made before the dialog, so it catches a prompt from the
        // constructor and holds no message of the case before.
        RecordingPrompts prompts;
        Ovezk01Form d(nullptr, c.io, c.oif, c.engine);
        d.show();
        settle();
        QCOMPARE(prompts.shown, QStringList{QString::fromLatin1(c.text)});
        // show() was called, so the refused dialog must have closed by itself by the time events
        // have settled.
        QVERIFY(!d.isVisible());
        // Pressing OK on a refused dialog must do no harm: the dimmer keeps its output, even in
        // the cases where that output was never passed in.
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(module->getIoList().value(0), own);
    }
}

QTEST_MAIN(TestOvezk01Form)
#include "tst_ovezk01form.moc"
