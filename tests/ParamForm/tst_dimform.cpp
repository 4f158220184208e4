/*
 * Exercises the dimmer settings dialog (dim_form) against a simulated bus, from building its
 * widgets to saving settings, reading the module and sending firmware. The usual path is: a fresh
 * fixture, a module filled by dimmer() with recognisable values, a SimOutputModule handed to the
 * fixture's master, then a dialog driven by clicks and judged by the model, the requests the
 * simulator got and the recorded prompts. Tests that talk to the module connect first and register
 * the simulator and firmware file before building the dialog, since it looks at them as it opens.
 * Widgets count channels from 1, the model from 0.
 */
#include <QtTest>

#include "notsentscene.h"
#include "badbus.h"
#include "enginehold.h"
#include "oiftestaccess.h"

#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "dimform.h"
#include "logcapture.h"
#include "paramformfixture.h"
#include "simoutputmodule.h"

#include "IoObj/qbaseio.h"
#include "IoObj/qtorio.h"
#include "ModuleObj/qdimmodule.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/qparamdimmer.h"
#include "myframedecenum.h"
#include "myvoiceassistantioconfigform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>

using E = MyFrameDecEnum;

namespace {

// Makes a firmware body with a predictable pattern: byte 0 is 1, byte 1 is 6, and byte 51 wraps to
// 0 because 51 * 5 + 1 = 256. As 5 is odd, 256 bytes in a row all differ and the pattern then
// repeats, so a shifted or dropped block shows up when compared with the simulator's memory,
// unless the shift is a multiple of 256. A size of 0 gives an empty array.
QByteArray imageOf(int size)
{
    // The bytes start out undefined, which is fine only because the loop writes every index.
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 5 + 1) & 0xFF);
    return b;
}

// The index is zero-based. The cast gives null when the channel's parameter is not a QParamDimmer,
// and callers use the result unchecked, so pass only modules made by dimmer().
QParamDimmer *paramOf(QBaseModule *module, int i)
{
    return dynamic_cast<QParamDimmer *>(module->getIo(i)->getParam());
}

// Finds a channel's widget by joining stem and number, as in "labelDuree_" and 4 for
// "labelDuree_4". Some stems end in an underscore and others do not, so the stem must be spelled
// exactly as in the form. The number is the channel index plus one.
template <typename T> T *row(const QWidget &d, const char *stem, int n)
{
    return child<T>(d, qPrintable(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(n)));
}

// What the dialog shows of the dimming settings of its eight channels, in
// the widgets of the module's generation.
QList<int> shownSettings(const QWidget &d, bool later)
{
    // A flat list, channel after channel: 3 values each for the first generation (24 in all) and 7
    // each for later ones (56). With 7 values, index 10 is channel 2's boost, as 10 / 7 = 1 and 10
    // % 7 = 3. Two lists compare meaningfully only if both were taken with the same flag.
    QList<int> shown;
    for (int n = 1; n <= 8; ++n) {
        // Minimum, memory flag and single edge exist in both generations, but the single-edge box
        // sits under another name in the later one. Reading the wrong one would look at a hidden
        // widget.
        shown << row<QSpinBox>(d, "spinBoxMinimalValue", n)->value()
              << int(row<QCheckBox>(d, "checkBoxValeurMemo_", n)->isChecked())
              << int(row<QCheckBox>(d, later ? "cdSingleEdge" : "checkBoxSingleEdge_", n)->isChecked());
        if (later)
            shown << row<QSpinBox>(d, "spinBoxBoost", n)->value() << row<QSpinBox>(d, "spinBoxMaxValue", n)->value()
                  << int(row<QCheckBox>(d, "cbstartMin", n)->isChecked())
                  << int(row<QCheckBox>(d, "cbSoftDim", n)->isChecked());
    }
    return shown;
}

// Gathers the text of every label in the status bar, hidden ones included, joined by '|'. With a
// single label there is no separator, which is why some tests can compare the whole string and
// others search it for a part.
QString statusText(const QDialog &d)
{
    auto *bar = d.findChild<QStatusBar *>();
    QStringList texts;
    for (QLabel *label : bar->findChildren<QLabel *>())
        texts << label->text();
    return texts.join('|');
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one with the same name plus
// "_data". The helpers stay outside the slots section so that they are not run as tests.
class TestDimForm : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each row of a test, not just once per test function, so rows share no module,
    // engine or installation.
    void init();
    void cleanup();
    void channelsAndGenerations_data();
    void channelsAndGenerations();
    void okWritesCancelDoesNot_data();
    void okWritesCancelDoesNot();
    void memoryFlagKeptUntilSwitched_data();
    void memoryFlagKeptUntilSwitched();
    void channelSettingsComeBackAfterSaveAndReopen_data();
    void channelSettingsComeBackAfterSaveAndReopen();
    void namesFromTheFileArePlainText();
    void otherModuleTakesTheFirstGeneration();
    void missingModuleOrEngineExits();
    void firmwareState_data();
    void firmwareState();
    void readAtOpening_data();
    void readAtOpening();
    void unansweredReadEnds();
    void notSentEndsTheReadForItsOwnRequestOnly_data() { NotSentScene::addHelloAndTimeRows(); }
    void notSentEndsTheReadForItsOwnRequestOnly();
    void readOutlivesAFailedRetry();
    void readAtOpeningUnderABadBus_data() { addBadBusRows(true); }
    void readAtOpeningUnderABadBus();
    void helloAnswers_data();
    void helloAnswers();
    void upgradeFromTheFirmwareFile();
    void upgradeUnderABadBus_data() { addBadBusRows(true); }
    void upgradeUnderABadBus();
    void stopAbortsTheUpgrade();
    void cancelDuringUpgradeAsksFirst();
    void upgradeThatCannotStart_data();
    void upgradeThatCannotStart();

private:
    // Gives null when the fixture cannot add the module. A test that wants two dimmers at once
    // would have to pass a number other than the default for one of them.
    QDimModule *dimmer(const QVersionNumber &version, quint32 number = 9);
    dim_form *openWithUpgradeRunning();
    // A connected dimmer at version 45 whose firmware 46 waits in a file,
    // and its dialog, shown.
    struct Upgradable {
        // Filled by openUpgradable() and valid only while the fixture lives. The dialog alone is
        // owned here: it goes when the test's local struct does, which is before cleanup() deletes
        // the fixture that the dialog's engine belongs to.
        QDimModule *module = nullptr;
        SimOutputModule *sim = nullptr;
        QByteArray image;
        QScopedPointer<dim_form> dialog;
    };
    // On false the struct may be half filled, so callers must stop there, as QVERIFY does.
    bool openUpgradable(Upgradable &u);
    ParamFormFixture *m_f = nullptr;
};

void TestDimForm::init()
{
    m_f = new ParamFormFixture;
    // A QVERIFY that fails in init() makes Qt Test skip the test body, so the tests can count on
    // this first module being there.
    QVERIFY(m_f->addModule(QBaseModuleDefs::TypeOjyw02, 1, QVersionNumber(1)));
    m_f->oif().getParamGlobal()->setCloudMode(1);
}

void TestDimForm::cleanup()
{
    // Dialogs are locals of the tests or held in scoped pointers, so they are gone by now even
    // when a check returned early. A dialog that outlived this line would keep a pointer to a
    // deleted engine.
    delete m_f;
}

// Gives each channel values that tell it from its neighbours, so a widget bound to the wrong
// channel fails a comparison. Channel 3 (index 2) draws 102, has minimum 2, maximum 92 and boost
// 22, with memory and edge mode 0. The tests repeat these numbers as literals, so a change here
// has to be carried over to them.
QDimModule *TestDimForm::dimmer(const QVersionNumber &version, quint32 number)
{
    auto *module = m_f->addModule<QDimModule>(QBaseModuleDefs::TypeOjoq01, number, version);
    if (!module)
        return nullptr;
    module->setName(QStringLiteral("lights"));
    for (int i = 0; i < module->getIoCount(); ++i) {
        module->getIo(i)->setName(QStringLiteral("ch%1").arg(i + 1));
        module->getIo(i)->setConso(quint16(100 + i));
        QParamDimmer *p = paramOf(module, i);
        p->setValMin(quint8(i));
        p->setValMax(quint8(90 + i));
        p->setBoost(quint8(20 + i));
        p->setValMemo(i % 2);
        p->setEdgeMode(i % 2);
        // One channel alone has each of these two flags, index 3 and index 4, so the widgets
        // numbered 4 and 5 are the ones expected to be checked.
        p->setStartAtMin(quint8(i == 3));
        p->setCancelSoftDim(quint8(i == 4));
    }
    // The setters above are not the change under test. With the flag cleared here, isModified()
    // later tells whether the dialog itself changed the installation.
    m_f->oif().setModified(false);
    return module;
}

// A dimmer at 45 with a newer firmware file, whose module takes the loader
// switch but never answers it: the dialog is open and its transfer waits.
bool TestDimForm::openUpgradable(Upgradable &u)
{
    if (!m_f->connect())
        return false;
    // The stored version, 45, matches what the simulator reports, and the file holds 46, so the
    // upgrade is on offer. After programming, the simulator reports 46, which lets the read that
    // follows a transfer find a changed version.
    u.module = dimmer(QVersionNumber(45));
    u.sim = new SimOutputModule(u.module->getSerial(), 45);
    u.sim->setVersionAfterProgram(46);
    m_f->master().addModule(u.sim);
    // The size follows the engine's buffer length and adds 40 bytes, so the transfer takes several
    // blocks and the length is not simply a multiple of the buffer.
    u.image = imageOf(256 + 2 * m_f->engine()->getBufLen() + 40);
    if (!writeFirmware(QStringLiteral("OJOQ01-OS-STM32-v46-a.bin"), u.image))
        return false;
    // The module is on the bus and the file is written by this point. Opened earlier, the dialog
    // would ask a module that is not there or miss the newer firmware.
    u.dialog.reset(new dim_form(nullptr, u.module->getIo(0), m_f->engine()));
    u.dialog->show();
    return true;
}

// Gives a dialog whose upgrade has been started and stays pending, because the simulator is silent
// to the loader command. The caller owns the dialog. Null means that the link, the file or the
// read at opening failed.
dim_form *TestDimForm::openWithUpgradeRunning()
{
    if (!m_f->connect())
        return nullptr;
    QDimModule *module = dimmer(QVersionNumber(45));
    auto *sim = new SimOutputModule(module->getSerial(), 45);
    sim->setSilent(E::COMODELOADER);
    m_f->master().addModule(sim);
    if (!writeFirmware(QStringLiteral("OJOQ01-OS-STM32-v46-a.bin"), imageOf(2000)))
        return nullptr;
    auto *d = new dim_form(nullptr, module->getIo(0), m_f->engine());
    d->show();
    auto *update = child<QPushButton>(*d, "pushButtonUpdate");
    // The button is disabled while the dialog reads the module at opening, and clicking a disabled
    // button does nothing. The wait must come before the click.
    if (!QTest::qWaitFor([&] { return update->isEnabled(); }, 10000)) {
        delete d;
        return nullptr;
    }
    // The click starts the upgrade and returns, leaving it waiting for an answer that does not
    // come. Stop and Cancel can then be tested without racing the end of the transfer.
    update->click();
    return d;
}

void TestDimForm::channelsAndGenerations_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("options");
    QTest::addColumn<bool>("levelsEnabled");
    // 44 and 45 lie on either side of the generation change: the options tab is absent at 44 and
    // present at 45. Version 32 lies below the point where the level widgets become usable, and an
    // empty version is expected to be treated like it.
    QTest::newRow("44: first generation") << QVersionNumber(44) << false << true;
    QTest::newRow("45: second") << QVersionNumber(45) << true << true;
    QTest::newRow("46: third") << QVersionNumber(46) << true << true;
    QTest::newRow("32: before the levels") << QVersionNumber(32) << false << false;
    QTest::newRow("empty version") << QVersionNumber() << false << false;
}

void TestDimForm::channelsAndGenerations()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, options);
    QFETCH(bool, levelsEnabled);
    QDimModule *module = dimmer(version);
    QVERIFY(module);
    // Opened for index 2, so the name field of channel 3 is the one expected in red below.
    dim_form d(nullptr, module->getIo(2), m_f->engine());
    auto *tabs = child<QTabWidget>(d, "tabWidget");
    QCOMPARE(tabs->currentIndex(), 0);
    // indexOf() gives -1 for a page that is not in the tab widget. The "Options" page still exists
    // as a child then, so finding it proves nothing about whether the tab is there.
    QCOMPARE(tabs->indexOf(child<QWidget>(d, "Options")) >= 0, options);
    QCOMPARE(d.windowTitle(), QStringLiteral("Settings of OJOQ01"));
    QCOMPARE(child<QLineEdit>(d, "lineEditName")->text(), QStringLiteral("lights"));
    QCOMPARE(child<QLabel>(d, "labelTypeValue")->text(), QStringLiteral("OJOQ01"));
    QCOMPARE(child<QLabel>(d, "LabelAdressValue")->text(), module->getAddressInString(false));
    // This test does not connect the engine, so no version is read and the upgrade button stays
    // disabled whatever version is stored.
    QCOMPARE(child<QLabel>(d, "labelStmVersion")->text(), QStringLiteral("No master connected"));
    QVERIFY(!child<QPushButton>(d, "pushButtonUpdate")->isEnabled());
    for (int n = 1; n <= 8; ++n) {
        const QParamDimmer *p = paramOf(module, n - 1);
        QCOMPARE(row<QLineEdit>(d, "lineEditName_", n)->text(), QStringLiteral("ch%1").arg(n));
        QCOMPARE(row<QLineEdit>(d, "lineEditName_", n)->styleSheet().contains("red"), n == 3);
        QCOMPARE(row<QLabel>(d, "labelNamebis_", n)->text(), QStringLiteral("ch%1").arg(n));
        QCOMPARE(row<QLabel>(d, "labelOptionName", n)->text(), QStringLiteral("ch%1").arg(n));
        QCOMPARE(row<QSpinBox>(d, "spinBoxConsumption", n)->value(), 99 + n);
        QCOMPARE(row<QSpinBox>(d, "spinBoxMinimalValue", n)->value(), int(p->getValMin()));
        QCOMPARE(row<QSpinBox>(d, "spinBoxMinimalValue", n)->isEnabled(), levelsEnabled);
        QCOMPARE(row<QCheckBox>(d, "checkBoxValeurMemo_", n)->isChecked(), p->getValMemo() != 0);
        QCOMPARE(row<QLabel>(d, "labelDuree_", n)->text(), QStringLiteral("-"));
        // exactly one single-edge column is in use
        QCheckBox *values = row<QCheckBox>(d, "checkBoxSingleEdge_", n);
        // The later generation moves single edge to the options page. The column not in use has to
        // be hidden, since a user could otherwise change a box that OK does not read.
        QCheckBox *inOptions = row<QCheckBox>(d, "cdSingleEdge", n);
        QCheckBox *inUse = options ? inOptions : values;
        // isHidden() rather than isVisible(): the dialog is not shown in this test, so isVisible()
        // would be false for every widget and prove nothing.
        QCOMPARE(values->isHidden(), options);
        // The box is the reverse of the stored value: edge mode 0 shows it checked. Channel 2
        // stores 1 and shows it unchecked.
        QCOMPARE(inUse->isChecked(), p->getEdgeMode() == 0);
        QCOMPARE(inUse->isEnabled(), levelsEnabled);
        QCOMPARE(row<QSpinBox>(d, "spinBoxBoost", n)->isHidden(), !options);
        QCOMPARE(row<QSpinBox>(d, "spinBoxMaxValue", n)->isHidden(), !options);
        if (options) {
            QCOMPARE(row<QSpinBox>(d, "spinBoxBoost", n)->value(), int(p->getBoost()));
            QCOMPARE(row<QSpinBox>(d, "spinBoxMaxValue", n)->value(), int(p->getValMax()));
            QCOMPARE(row<QCheckBox>(d, "cbstartMin", n)->isChecked(), n == 4);
            QCOMPARE(row<QCheckBox>(d, "cbSoftDim", n)->isChecked(), n == 5);
        }
    }
    // leaving a name edit renames the timing page at once, not the options page
    QLineEdit *name = row<QLineEdit>(d, "lineEditName_", 2);
    name->setText(QStringLiteral("porch"));
    // setText() does not emit editingFinished, so the signal is raised by hand to stand for the
    // user leaving the field.
    QMetaObject::invokeMethod(name, "editingFinished");
    QCOMPARE(row<QLabel>(d, "labelNamebis_", 2)->text(), QStringLiteral("porch"));
    QCOMPARE(row<QLabel>(d, "labelOptionName", 2)->text(), QStringLiteral("ch2"));
    // The accessor counts from 0, so 8 is one past the last channel and has to give null rather
    // than a stray pointer.
    QVERIFY(!d.getLineEditName(8));
    QCOMPARE(row<QSpinBox>(d, "spinBoxConsumption", 1)->maximum(), 34463);
    QCOMPARE(row<QSpinBox>(d, "spinBoxMaxValue", 1)->maximum(), 100);
}

void TestDimForm::okWritesCancelDoesNot_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("ok");
    // 44 and 46 take different write paths, because boost, maximum and the two options belong to
    // the later generation. One Cancel row is enough to show that nothing leaks into the model
    // before OK.
    QTest::newRow("44, Ok") << QVersionNumber(44) << true;
    QTest::newRow("46, Ok") << QVersionNumber(46) << true;
    QTest::newRow("46, Cancel") << QVersionNumber(46) << false;
}

void TestDimForm::okWritesCancelDoesNot()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, ok);
    QDimModule *module = dimmer(version);
    // the last channel's stored values beyond what the boxes show
    paramOf(module, 7)->setValMin(150);
    // Channel 8 gets values that its boxes cannot hold: the maximum box ends at 100 and
    // consumption at 34463. A dialog that simply wrote its boxes back would turn 101 into 100 and
    // 65535 into 34463 without the user touching them.
    paramOf(module, 7)->setValMax(101);
    paramOf(module, 7)->setBoost(255);
    module->getIo(7)->setConso(65535);
    const bool later = version.majorVersion() > 44;
    dim_form d(nullptr, module->getIo(0), m_f->engine());
    // painted as kept
    QVERIFY(row<QSpinBox>(d, "spinBoxMinimalValue", 8)->toolTip().contains(QStringLiteral("150, kept")));
    QVERIFY(row<QSpinBox>(d, "spinBoxConsumption", 8)->toolTip().contains(QStringLiteral("65535, kept")));
    // The counterpart: channel 7 holds an ordinary minimum of 6, so it must carry no hint about a
    // kept value.
    QVERIFY(row<QSpinBox>(d, "spinBoxMinimalValue", 7)->toolTip().isEmpty());
    child<QLineEdit>(d, "lineEditName")->setText(QStringLiteral("hall"));
    row<QLineEdit>(d, "lineEditName_", 1)->setText(QStringLiteral("spots"));
    // The largest value the box takes. It is above 32767, so it also shows that consumption passes
    // through as unsigned 16 bits.
    row<QSpinBox>(d, "spinBoxConsumption", 1)->setValue(34463);
    row<QSpinBox>(d, "spinBoxMinimalValue", 1)->setValue(15);
    row<QCheckBox>(d, "checkBoxValeurMemo_", 1)->setChecked(true);
    // Unchecking means edge mode 1, so the value expected further down is 1 on OK and the original
    // 0 on Cancel.
    row<QCheckBox>(d, later ? "cdSingleEdge" : "checkBoxSingleEdge_", 1)->setChecked(false);
    // The boost, maximum and option boxes exist for version 44 too, though hidden there. They are
    // set in every row on purpose, to show that OK ignores them for the first generation.
    row<QSpinBox>(d, "spinBoxBoost", 1)->setValue(55);
    row<QSpinBox>(d, "spinBoxMaxValue", 1)->setValue(80);
    row<QCheckBox>(d, "cbstartMin", 1)->setChecked(true);
    row<QCheckBox>(d, "cbSoftDim", 1)->setChecked(true);
    clickButton(d, "buttonBox", ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    const QParamDimmer *p = paramOf(module, 0);
    QCOMPARE(module->getName(), QString(ok ? "hall" : "lights"));
    QCOMPARE(module->getIo(0)->getName(), QString(ok ? "spots" : "ch1"));
    QCOMPARE(module->getIo(0)->getConso(), quint16(ok ? 34463 : 100));
    // Channel 1 started with minimum, memory and edge mode 0, and its new values all differ, so a
    // write that was skipped cannot pass for one that was made.
    QCOMPARE(int(p->getValMin()), ok ? 15 : 0);
    QCOMPARE(int(p->getValMemo()), ok ? 1 : 0);
    QCOMPARE(p->getEdgeMode(), ok ? 1 : 0);
    // the first generation has no boost, maximum or options: they stay
    const bool written = ok && later;
    // For version 44 the values from dimmer() have to survive an OK: boost 20, maximum 90 and both
    // options 0.
    QCOMPARE(int(p->getBoost()), written ? 55 : 20);
    QCOMPARE(int(p->getValMax()), written ? 80 : 90);
    QCOMPARE(int(p->getStartAtMin()), written ? 1 : 0);
    QCOMPARE(int(p->getCancelSoftDim()), written ? 1 : 0);
    // an untouched OK keeps them
    QCOMPARE(int(paramOf(module, 7)->getValMin()), 150);
    QCOMPARE(int(paramOf(module, 7)->getValMax()), 101);
    QCOMPARE(int(paramOf(module, 7)->getBoost()), 255);
    QCOMPARE(int(module->getIo(7)->getConso()), 65535);
    // OK marks the installation as changed and Cancel does not, which holds because dimmer()
    // cleared the flag.
    QCOMPARE(m_f->oif().isModified(), ok);
}

void TestDimForm::memoryFlagKeptUntilSwitched_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("switched"); // the box clicked twice: back to what it showed
    QTest::addColumn<bool>("toggled");  // the box clicked once
    QTest::addColumn<int>("written");
    // The same seven cases run for both generations. The version becomes part of the row name
    // because Qt Test tells rows apart by name.
    for (const QVersionNumber &version : {QVersionNumber(44), QVersionNumber(46)}) {
        const QByteArray v = version.toString().toLatin1();
        QTest::addRow("%s, 255 untouched", v.constData()) << version << 255 << false << false << 255;
        QTest::addRow("%s, 101 untouched", v.constData()) << version << 101 << false << false << 101;
        QTest::addRow("%s, 1 untouched", v.constData()) << version << 1 << false << false << 1;
        QTest::addRow("%s, 0 untouched", v.constData()) << version << 0 << false << false << 0;
        QTest::addRow("%s, 255 switched off", v.constData()) << version << 255 << false << true << 0;
        QTest::addRow("%s, 0 switched on", v.constData()) << version << 0 << false << true << 1;
        // Two clicks end on the state first shown, so the stored 255 is expected back, not 1. What
        // counts is the box's final state compared with what it showed, not whether it was
        // touched.
        QTest::addRow("%s, 255 off and on again", v.constData()) << version << 255 << true << false << 255;
    }
}

// A memory flag stored as any byte but 0 shows the box checked; OK keeps
// that byte while the box shows it, and writes 0 or 1 once switched.
void TestDimForm::memoryFlagKeptUntilSwitched()
{
    QFETCH(QVersionNumber, version);
    QFETCH(int, stored);
    QFETCH(bool, switched);
    QFETCH(bool, toggled);
    QFETCH(int, written);
    QDimModule *module = dimmer(version);
    // Index 2 is the channel that widget number 3 shows. It gets its value before the dialog is
    // built, because the dialog takes its values from the model when it is constructed.
    paramOf(module, 2)->setValMemo(quint8(stored));
    dim_form d(nullptr, module->getIo(0), m_f->engine());
    QCheckBox *box = row<QCheckBox>(d, "checkBoxValeurMemo_", 3);
    QCOMPARE(box->isChecked(), stored != 0);
    // Either flag gives the first click and "switched" adds a second. With both false the box is
    // left alone.
    if (switched || toggled)
        box->click();
    if (switched)
        box->click();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(int(paramOf(module, 2)->getValMemo()), written);
    // the other channels keep theirs
    QCOMPARE(int(paramOf(module, 1)->getValMemo()), 1);
    QCOMPARE(int(paramOf(module, 3)->getValMemo()), 1);
}

void TestDimForm::channelSettingsComeBackAfterSaveAndReopen_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::newRow("44") << QVersionNumber(44);
    QTest::newRow("45") << QVersionNumber(45);
    QTest::newRow("46") << QVersionNumber(46);
    // The minor number is set too, though the comparison after reopening looks only at the major
    // one.
    QTest::newRow("52") << QVersionNumber(52, 3);
}

// Every dimming setting of every channel, changed in the dialog, is shown
// again once the installation is saved and opened.
void TestDimForm::channelSettingsComeBackAfterSaveAndReopen()
{
    QFETCH(QVersionNumber, version);
    const bool later = version.majorVersion() > 44;
    QDimModule *module = dimmer(version);
    QList<int> chosen;
    {
        // The inner block destroys this dialog before the save, so what is saved is what OK wrote
        // to the model and not something still held by widgets.
        dim_form d(nullptr, module->getIo(0), m_f->engine());
        const QList<int> opened = shownSettings(d, later);
        for (int n = 1; n <= 8; ++n) {
            // each differs from what the channel had
            row<QSpinBox>(d, "spinBoxMinimalValue", n)->setValue(30 + n);
            row<QCheckBox>(d, "checkBoxValeurMemo_", n)->toggle();
            row<QCheckBox>(d, later ? "cdSingleEdge" : "checkBoxSingleEdge_", n)->toggle();
            // First-generation dialogs hide the remaining boxes and do not save them, so changing
            // them would make the comparison after reopening meaningless.
            if (!later)
                continue;
            // The new numbers cannot meet the old ones: minimum goes from 0..7 to 31..38, boost
            // from 20..27 to 61..68 and maximum from 90..97 to 71..78. They also differ from
            // channel to channel, so swapped channels are noticed.
            row<QSpinBox>(d, "spinBoxBoost", n)->setValue(60 + n);
            row<QSpinBox>(d, "spinBoxMaxValue", n)->setValue(70 + n);
            row<QCheckBox>(d, "cbstartMin", n)->toggle();
            row<QCheckBox>(d, "cbSoftDim", n)->toggle();
        }
        chosen = shownSettings(d, later);
        // Guards the test itself. A setting left at its old value would come back correctly even
        // if it were not saved at all. The index printed on failure is a position in the flat list
        // of shownSettings().
        for (int i = 0; i < chosen.size(); ++i)
            QVERIFY2(chosen.at(i) != opened.at(i), qPrintable(QString::number(i)));
        clickButton(d, "buttonBox", QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    const QByteArray file = saveOifBytes(m_f->oif());
    QVERIFY(!file.isEmpty());
    MyOifManager reopened;
    QVERIFY(openOifBytes(reopened, file));
    // The module is looked up by serial in a second manager filled from the bytes alone, so
    // nothing of the first installation can stand in for a value that was lost.
    QBaseModule *back = reopened.getModuleBySerial(module->getSerial());
    QVERIFY(back);
    QCOMPARE(back->getVersion().majorVersion(), version.majorVersion());
    // Declared after the second manager, so it is destroyed before it. Swapping the two would
    // leave the dialog with a channel that no longer exists.
    dim_form d(nullptr, back->getIo(0), m_f->engine());
    QCOMPARE(shownSettings(d, later), chosen);
}

void TestDimForm::namesFromTheFileArePlainText()
{
    QDimModule *module = dimmer(QVersionNumber(46));
    module->getIo(1)->setName(QStringLiteral("<b>desk</b>"));
    dim_form d(nullptr, module->getIo(0), m_f->engine());
    for (const char *stem : {"labelNamebis_", "labelOptionName"}) {
        QLabel *label = row<QLabel>(d, stem, 2);
        QCOMPARE(label->text(), QStringLiteral("<b>desk</b>"));
        // This is the check that matters, since text() returns the raw string in either case. With
        // QLabel's default automatic format, the tags would be taken as markup and the name drawn
        // in bold.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

// Opened for an output of another module, the dialog edits names and
// consumptions as a first-generation dimmer would and leaves the rest alone.
void TestDimForm::otherModuleTakesTheFirstGeneration()
{
    // The version is 46, which would mean the later generation for a dimmer. The fallback
    // therefore has to come from the module's type and not from its number.
    QBaseModule *relays = m_f->addModule(QBaseModuleDefs::TypeOkuj01, 4, QVersionNumber(46));
    QVERIFY(relays);
    // Must exist before the dialog, as the message is logged while the dialog is being
    // constructed.
    LogCapture log;
    dim_form d(nullptr, relays->getIo(0), m_f->engine());
    QVERIFY(log.contains(QStringLiteral("Module is not a DimModule")));
    child<QLineEdit>(d, "lineEditName_2")->setText(QStringLiteral("lamp"));
    // the single-edge box of the first generation is the one read
    QVERIFY(d.getCheckBoxSingleEdge(0) == child<QCheckBox>(d, "checkBoxSingleEdge_1"));
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(relays->getIo(1)->getName(), QStringLiteral("lamp"));
}

void TestDimForm::missingModuleOrEngineExits()
{
    QDimModule *module = dimmer(QVersionNumber(46));
    // A channel that belongs to no module: the pointer is valid, yet there is no module to reach
    // through it.
    LocalIo<QTorIo> orphanHeld(nullptr, 0);
    QTorIo &orphan = *orphanHeld;
    const struct {
        QBaseIo *io;
        // Three ways to lack something: no channel, a channel without a module, and no engine.
        // Each is tried with the other argument valid, so one guard cannot hide the absence of
        // another.
        MyTreatComPc *engine;
    } cases[] = {{nullptr, m_f->engine()}, {&orphan, m_f->engine()}, {module->getIo(0), nullptr}};
    for (const auto &c : cases) {
        // Made anew for each case, so the list compared below holds exactly one message from this
        // dialog.
        RecordingPrompts prompts;
        dim_form d(nullptr, c.io, c.engine);
        // The lambda is empty and closes nothing: exec() has to come back as Rejected through the
        // dialog's own doing. If it did not, the test would hang here.
        QTimer::singleShot(0, &d, [] {});
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QCOMPARE(prompts.shown, QStringList{"Please contact the support"});
        // The early exit has to happen before the voice assistant page is built, as that page is
        // made for a module that is missing here.
        QVERIFY(!d.findChild<MyVoiceAssistantIoConfigForm *>());
    }
    QVERIFY(!m_f->oif().isModified());
}

void TestDimForm::firmwareState_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("fileVersion"); // 0: no file
    QTest::addColumn<QString>("state");     // empty: hidden
    QTest::addColumn<bool>("buttonShown");
    QTest::addColumn<QString>("buttonText");
    // The stored version is compared with the one in the file name, so 45 against 46 is old and 46
    // against 46 is current. Version 0 means loader mode, where the button is offered although
    // there is no version to compare.
    QTest::newRow("older than the file") << 45 << 46 << "<font color = 'red'>Old version</font>" << true
                                         << "Upgrade to version: 46";
    QTest::newRow("as new as the file") << 46 << 46 << "<font color = 'blue'>Up-to-date</font>" << false
                                        << "Upgrade to version: 46";
    // Without a file the version on the button falls to 0. The button is hidden then, but its text
    // is checked all the same.
    QTest::newRow("no file") << 46 << 0 << "<font color = 'blue'>Up-to-date</font>" << false
                             << "Upgrade to version: 0";
    QTest::newRow("loader") << 0 << 46 << "<font color = 'red'>Loader mode (no firmware)</font>" << true
                            << "Upgrade to version: 46";
    QTest::newRow("not upgradable") << 36 << 46 << QString() << false << QString();
}

void TestDimForm::firmwareState()
{
    RecordingPrompts prompts;
    QFETCH(int, stored);
    QFETCH(int, fileVersion);
    QFETCH(QString, state);
    QFETCH(bool, buttonShown);
    QFETCH(QString, buttonText);
    QVERIFY(m_f->connect());
    QDimModule *module = dimmer(QVersionNumber(stored));
    auto *sim = new SimOutputModule(module->getSerial(), quint8(stored));
    // Keeps simulator and model in agreement: a stored 0 stands for a module in its loader, so the
    // simulated one has to be there as well.
    if (stored == 0)
        sim->setInLoader(true);
    m_f->master().addModule(sim);
    if (fileVersion)
        QVERIFY(writeFirmware(QStringLiteral("OJOQ01-OS-STM32-v%1-a.bin").arg(fileVersion), imageOf(600)));
    dim_form d(nullptr, module->getIo(0), m_f->engine());
    // isVisible() is true only when the parents are shown too, so the checks below depend on this
    // call. They run without returning to the event loop, and so see the state from opening, not
    // from a later read.
    d.show();
    auto *label = child<QLabel>(d, "labelStmVersion");
    auto *button = child<QPushButton>(d, "pushButtonUpdate");
    QCOMPARE(label->isVisible(), !state.isEmpty());
    if (!state.isEmpty())
        QCOMPARE(label->text(), state);
    QCOMPARE(button->isVisible(), buttonShown);
    if (!buttonText.isEmpty())
        QCOMPARE(button->text(), buttonText);
}

void TestDimForm::readAtOpening_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("versionText");
    // The stored version, 44, differs from the 46 the module answers, so the label names both.
    // With equal versions it shows the plain number.
    QTest::newRow("version changed") << 44 << 46 << "<font color = 'red'>Version changed:</font> 44 to 46";
    QTest::newRow("same version") << 46 << 46 << "46";
}

// Version, then operating times, asked once the dialog is open; the version
// the module tells stays in the model whatever closes the dialog.
void TestDimForm::readAtOpening()
{
    RecordingPrompts prompts;
    QFETCH(int, stored);
    QFETCH(int, answered);
    QFETCH(QString, versionText);
    QVERIFY(m_f->connect());
    QDimModule *module = dimmer(QVersionNumber(stored));
    auto *sim = new SimOutputModule(module->getSerial(), quint8(answered));
    // The times are in minutes: 1441 is one day and one minute. 16777215 is 2^24 - 1: 11650 days
    // take 16776000 of it, and the 1215 left are 20 hours 15 minutes. Only four channels are
    // given, so the fifth must stay at "-".
    sim->setOperatingMinutes({1441, 0, 60, 16777215});
    m_f->master().addModule(sim);
    dim_form d(nullptr, module->getIo(0), m_f->engine());
    d.show();
    auto *update = child<QPushButton>(d, "pushButtonUpdate");
    QVERIFY(!update->isEnabled()); // not while the module is asked
    // Waits for the last channel of the record, so the earlier ones can be compared directly
    // afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(row<QLabel>(d, "labelDuree_", 4)->text(), QStringLiteral("11650 days 20:15:00"), 10000);
    QCOMPARE(row<QLabel>(d, "labelDuree_", 1)->text(), QStringLiteral("1 days 00:01:00"));
    QCOMPARE(row<QLabel>(d, "labelDuree_", 2)->text(), QStringLiteral("0 days 00:00:00"));
    QCOMPARE(row<QLabel>(d, "labelDuree_", 3)->text(), QStringLiteral("0 days 01:00:00"));
    QCOMPARE(row<QLabel>(d, "labelDuree_", 5)->text(), QStringLiteral("-"));
    QCOMPARE(child<QLabel>(d, "labelVersionValue")->text(), versionText);
    QCOMPARE(module->getVersion(), QVersionNumber(answered));
    QVERIFY(update->isEnabled());
    // One request of each kind: the read at opening neither repeats itself nor skips a step when
    // the module answers at once.
    QCOMPARE(sim->requestsOf(E::COREADLOCALADR).size(), 1);
    QCOMPARE(sim->requestsOf(E::COTIMEOUTPUT).size(), 1);
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    // Cancel drops edits, but the version is a fact learned from the module and not an edit.
    QCOMPARE(module->getVersion(), QVersionNumber(answered));
}

// The read at opening takes the place of another sender's frame to the
// module, told "not sent": the read goes on to its end. A request of the
// read's own told "not sent" ends it at once: the upgrade is offered again,
// the times left as "-".
void TestDimForm::notSentEndsTheReadForItsOwnRequestOnly()
{
    QFETCH(NotSentScene::Replaced, replaced);
    QFETCH(int, awaited);
    QVERIFY(m_f->connect());
    QDimModule *module = dimmer(QVersionNumber(5));
    auto *sim = new SimOutputModule(module->getSerial(), 5);
    sim->setOperatingMinutes({1441, 0, 60, 16777215});
    m_f->master().addModule(sim);
    // Empty at first, because the scene decides when the dialog opens: the other sender's frame
    // has to be in place before the dialog's own request takes its turn.
    QScopedPointer<dim_form> d;
    const auto open = [&] {
        d.reset(new dim_form(nullptr, module->getIo(0), m_f->engine()));
        d->show();
    };
    // Tells the scene when the engine is waiting for the command this row is about, so the "not
    // sent" notice lands at that very step of the read.
    const auto awaiting = [&] { return m_f->engine()->getAwaitedFrame().getCommand() == awaited; };
    QVERIFY(NotSentScene::play(m_f->engine(), m_f->master(), module, replaced, open, awaiting).isValid());
    auto *update = child<QPushButton>(*d, "pushButtonUpdate");
    const bool own = replaced == NotSentScene::Replaced::Own;
    // Checked with no event loop in between: the read has to have ended on the notice itself. In
    // the other rows the read is still under way, so they get the waiting check below.
    if (own)
        QVERIFY(update->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(update->isEnabled(), 15000);
    // The first channel tells the two endings apart: 1441 minutes appear only if the read got
    // through to the operating times.
    QCOMPARE(row<QLabel>(*d, "labelDuree_", 1)->text(), own ? QStringLiteral("-") : QStringLiteral("1 days 00:01:00"));
}

// The module stays silent: the engine gives up and the read ends, so the
// upgrade is offered again.
void TestDimForm::unansweredReadEnds()
{
    RecordingPrompts prompts;
    QVERIFY(m_f->connect());
    QDimModule *module = dimmer(QVersionNumber(45));
    auto *sim = new SimOutputModule(module->getSerial(), 45);
    // Only the version request goes unanswered. The read asks for operating times afterwards, so
    // it should end without reaching them.
    sim->setSilent(E::COREADLOCALADR);
    m_f->master().addModule(sim);
    QVERIFY(writeFirmware(QStringLiteral("OJOQ01-OS-STM32-v46-a.bin"), imageOf(600)));
    // Created before the dialog, so that an error from its first request cannot be missed.
    QSignalSpy errors(m_f->engine(), &MyTreatComPc::errorSendFrame);
    dim_form d(nullptr, module->getIo(0), m_f->engine());
    d.show();
    auto *update = child<QPushButton>(d, "pushButtonUpdate");
    QVERIFY(!update->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(errors.size() >= 1, 20000);
    QTRY_VERIFY(update->isEnabled());
    // Operating times are not asked of a module that did not answer for its version, which is why
    // the labels keep "-".
    QVERIFY(sim->requestsOf(E::COTIMEOUTPUT).isEmpty());
    QCOMPARE(row<QLabel>(d, "labelDuree_", 1)->text(), QStringLiteral("-"));
}

// A retry that could not be written is told while the engine still waits
// and sends again: the answer to the next try still counts.
void TestDimForm::readOutlivesAFailedRetry()
{
    QVERIFY(m_f->connect());
    QDimModule *module = dimmer(QVersionNumber(44));
    // The simulator answers 46 while 44 is stored, so the version check at the end can pass only
    // if an answer really arrived.
    auto *sim = new SimOutputModule(module->getSerial(), 46);
    sim->setSilent(E::COREADLOCALADR);
    sim->setOperatingMinutes({1441});
    m_f->master().addModule(sim);
    dim_form d(nullptr, module->getIo(0), m_f->engine());
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(sim->requestsOf(E::COREADLOCALADR).size(), 1, 10000);
    // Sets the scene: the error has to arrive while the engine still waits. The same signal with
    // the engine idle would mean that the request is over.
    QVERIFY(m_f->engine()->isWaiting());
    MyFrameDec asked;
    asked.setCommandAndData(E::COREADLOCALADR, QByteArray());
    // what the engine tells when a retry's write fails and its wait goes on
    emit m_f->engine()->errorSendFrame(MyTreatComPc::ErrorTaskComFail, asked);
    // Lifted after the error was told, so the answer belongs to a later try. If the dialog had
    // given up on the error, the times would stay at "-" and the wait below would run out.
    sim->setSilent(E::COREADLOCALADR, false);
    QTRY_COMPARE_WITH_TIMEOUT(row<QLabel>(d, "labelDuree_", 1)->text(), QStringLiteral("1 days 00:01:00"), 10000);
    QCOMPARE(module->getVersion(), QVersionNumber(46));
}

// Over a bad bus the read at opening ends by its own time-outs with the
// clean run's version and times, or with the labels left unread; an
// answer that cannot be read fills nothing.
void TestDimForm::readAtOpeningUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    RecordingPrompts prompts;
    QVERIFY(m_f->connect());
    QDimModule *module = dimmer(QVersionNumber(46));
    auto *sim = new SimOutputModule(module->getSerial(), 46);
    sim->setOperatingMinutes({1441, 0, 60, 16777215});
    m_f->master().addModule(sim);
    // The fault is in place before the dialog opens, so it can hit the very first request of the
    // read.
    applyBadBusFault(m_f->master(), fault, 2);
    EngineHold hold(m_f->engine());
    dim_form d(nullptr, module->getIo(0), m_f->engine());
    d.show();
    auto *update = child<QPushButton>(d, "pushButtonUpdate");
    // The upgrade button doubles as the sign that the read is over, whether it succeeded or not.
    // The labels are not looked at before that.
    QVERIFY(QTest::qWaitFor([&] { return update->isEnabled(); }, 20000));
    // Lets events already queued run, so that labels and prompts are settled before they are read.
    QTest::qWait(0);
    const QString times = row<QLabel>(d, "labelDuree_", 1)->text();
    qInfo().noquote() << "TABLE dimmer read at opening |" << QTest::currentDataTag() << "|" << times << "|"
                      << prompts.shown.join(" / ");
    if (times != QLatin1String("-")) {
        QCOMPARE(times, QStringLiteral("1 days 00:01:00"));
        // a record cut short shows the channels it holds, never a wrong time
        const QString last = row<QLabel>(d, "labelDuree_", 4)->text();
        QVERIFY2(last == QLatin1String("11650 days 20:15:00") || (fault == BadBusFault::Short && last == QLatin1String("-")),
                 qPrintable(last));
    } else {
        // Unread labels are accepted only for faults that may spoil the read. One expected to end
        // as on a steady link has to deliver the times.
        QVERIFY(!endsAsOnASteadyLink(fault));
    }
    // The module's true version is also the stored one, so any other value could come only from a
    // damaged answer taken as real.
    QCOMPARE(module->getVersion(), QVersionNumber(46));
    QVERIFY_LET_GO(hold, m_f->master());
    // Closing comes between two hold checks, so whatever the close sets going on the engine is
    // covered as well as the read.
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QVERIFY_LET_GO(hold, m_f->master());
}

void TestDimForm::helloAnswers_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QVersionNumber>("after");
    QTest::addColumn<bool>("timesAsked");
    // The fourth byte is the major version: C8 is 200, while a signed char would make it -56.
    QTest::newRow("major 200 is unsigned") << 46 << QByteArray::fromHex("000100C8") << QVersionNumber(200) << true;
    // The same layout with 2E (46) as the version, but the trailing "LDR" marks a loader, so the
    // version becomes 0 and no times are asked. The explicit length is needed because the data
    // starts with a zero byte, where a plain C string would end.
    QTest::newRow("loader") << 46 << QByteArray("\x00\x01\x00\x2E" "LDR", 7) << QVersionNumber(0) << false;
    // Three bytes do not reach the version byte, so the stored 46 stays. The read still goes on to
    // the operating times.
    QTest::newRow("too short") << 46 << QByteArray::fromHex("000100") << QVersionNumber(46) << true;
}

// Hello answers handed to the dialog as the engine would.
void TestDimForm::helloAnswers()
{
    RecordingPrompts prompts;
    QFETCH(int, stored);
    QFETCH(QByteArray, data);
    QFETCH(QVersionNumber, after);
    QFETCH(bool, timesAsked);
    QVERIFY(m_f->connect());
    QDimModule *module = dimmer(QVersionNumber(stored));
    auto *sim = new SimOutputModule(module->getSerial(), quint8(stored));
    // The simulator must not answer the request itself, or its own reply would compete with the
    // one handed in below.
    sim->setSilent(E::COREADLOCALADR);
    m_f->master().addModule(sim);
    dim_form d(nullptr, module->getIo(0), m_f->engine());
    // The answer is emitted only once the dialog has asked, as it would otherwise arrive before
    // any read was waiting for it.
    QTRY_COMPARE(sim->requestsOf(E::COREADLOCALADR).size(), 1);
    LogCapture log(false);
    emit m_f->engine()->newFrameReceived(frameOf(E::COHELLO, data));
    QCOMPARE(module->getVersion(), after);
    if (data.size() < 4)
        QVERIFY(log.containsPart(QStringLiteral("Hello answer too short")));
    // An ordinary module is asked for its times next, while a loader ends the read there and frees
    // the button. Waiting for the button also gives a wrongly sent times request the chance to
    // appear before the final count.
    if (timesAsked)
        QTRY_COMPARE(sim->requestsOf(E::COTIMEOUTPUT).size(), 1);
    else
        QTRY_VERIFY(child<QPushButton>(d, "pushButtonUpdate")->isEnabled());
    if (after == QVersionNumber(0))
        QCOMPARE(child<QLabel>(d, "labelStmVersion")->text(),
                 QStringLiteral("<font color = 'red'>Loader mode (no firmware)</font>"));
    QVERIFY(sim->requestsOf(E::COTIMEOUTPUT).size() == (timesAsked ? 1 : 0));
}

void TestDimForm::upgradeFromTheFirmwareFile()
{
    RecordingPrompts prompts;
    Upgradable u;
    QVERIFY(openUpgradable(u));
    dim_form &d = *u.dialog;
    QDimModule *module = u.module;
    SimOutputModule *sim = u.sim;
    const QByteArray image = u.image;
    auto *update = child<QPushButton>(d, "pushButtonUpdate");
    QTRY_VERIFY_WITH_TIMEOUT(update->isEnabled(), 10000);
    // Spied before the click, so the first progress steps are counted too.
    QSignalSpy progress(m_f->engine(), &MyTreatComPc::subtask_upDateProcent);
    update->click();
    auto *bar = d.findChild<QProgressBar *>();
    QVERIFY(bar->isVisible());
    QVERIFY(d.findChild<QStatusBar *>()->isVisible());
    // Ok waits for the upgrade
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    // OK in the middle of a transfer is refused with a message and leaves the dialog open, because
    // accepting would close it while the module is still being programmed.
    QCOMPARE(prompts.shown, QStringList{"Upgrading O.S. Please wait..."});
    QVERIFY(d.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(statusText(d).contains(QStringLiteral("Version upgraded successfully.")), 30000);
    QVERIFY(!progress.isEmpty());
    QVERIFY(!bar->isVisible());
    // The simulated memory may be longer than the image, so just its beginning is compared. This
    // proves the content arrived, which the success text alone would not.
    QCOMPARE(sim->memory().left(image.size()), image);
    // the read after the transfer finds the new version
    QTRY_COMPARE_WITH_TIMEOUT(module->getVersion(), QVersionNumber(46), 10000);
    // the transfer itself may have taken the new version already
    QTRY_VERIFY(child<QLabel>(d, "labelVersionValue")->text().endsWith(QStringLiteral("46")));
    QTRY_COMPARE(child<QLabel>(d, "labelStmVersion")->text(), QStringLiteral("<font color = 'blue'>Up-to-date</font>"));
    // The same button that was refused during the transfer works again once it has ended.
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// Over a bad bus the upgrade ends by its own time-outs: it says it upgraded
// the module only when the module holds the whole image, and otherwise says
// the upgrade failed.
void TestDimForm::upgradeUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    RecordingPrompts prompts;
    Upgradable u;
    QSignalSpy ends(m_f->engine(), &MyTreatComPc::endofSubTask);
    EngineHold hold(m_f->engine());
    QVERIFY(openUpgradable(u));
    dim_form &d = *u.dialog;
    auto *update = child<QPushButton>(d, "pushButtonUpdate");
    // The read at opening runs on a clean link and has to finish first. Otherwise the faults would
    // fall on it and the upgrade could not be started.
    QVERIFY(QTest::qWaitFor([&] { return update->isEnabled(); }, 20000));
    // the faults start with the upgrade's first frame
    applyBadBusFault(m_f->master(), fault, 4);
    m_f->master().restartFaultCount();
    // Drops any earlier task end, so that first() further down reports the upgrade's own status.
    ends.clear();
    update->click();
    QVERIFY(ends.wait(60000));
    QTest::qWait(0);
    const QString status = statusText(d);
    qInfo().noquote() << "TABLE dimmer upgrade |" << QTest::currentDataTag() << "|" << status << "|"
                      << ends.first().first().value<MyTreatComPc::returnOfTaskStatus>() << "|"
                      << prompts.shown.join(" / ");
    // Compared whatever the status text says, so that a claim of success can be held against what
    // the module really contains.
    const bool whole = u.sim->memory().left(u.image.size()) == u.image;
    // Three outcomes: faults that a steady link would absorb must end in success, the others may
    // end in success with the whole image, or must say that it failed. Success over a partial
    // image fails the row.
    if (endsAsOnASteadyLink(fault)) {
        QCOMPARE(status, QStringLiteral("Version upgraded successfully."));
        QVERIFY(whole);
    } else if (status.contains(QStringLiteral("Version upgraded successfully."))) {
        QVERIFY(whole);
    } else {
        QVERIFY2(status.contains(QStringLiteral("Error while upgrading version.")), qPrintable(status));
    }
    QVERIFY(!d.findChild<QProgressBar *>()->isVisible());
    // an upgrade that ended reads the module again
    QVERIFY(QTest::qWaitFor([&] { return update->isEnabled() || !m_f->engine()->isConnected(); }, 20000));
    QVERIFY_LET_GO(hold, m_f->master());
}

void TestDimForm::stopAbortsTheUpgrade()
{
    RecordingPrompts prompts;
    QScopedPointer<dim_form> dialog(openWithUpgradeRunning());
    QVERIFY(dialog);
    dim_form &d = *dialog;
    QPushButton *stopButton = nullptr;
    // The button is picked out by its caption among those in the status bar, so renaming "Stop"
    // breaks this test at the check below.
    for (QPushButton *b : d.findChild<QStatusBar *>()->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Stop"))
            stopButton = b;
    QVERIFY(stopButton && stopButton->isVisible());
    stopButton->click();
    // Checked straight after the click, without a wait: aborting takes effect at once and reads
    // the same as a failed upgrade.
    QCOMPARE(statusText(d), QStringLiteral("Error while upgrading version."));
    QVERIFY(!stopButton->isVisible());
    // The engine has to be free too. If just the dialog gave up, the task would go on and hold
    // back later ones.
    QCOMPARE(m_f->engine()->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestDimForm::cancelDuringUpgradeAsksFirst()
{
    QScopedPointer<dim_form> dialog(openWithUpgradeRunning());
    QVERIFY(dialog);
    dim_form &d = *dialog;
    auto *va = d.findChild<MyVoiceAssistantIoConfigForm *>();
    RecordingPrompts prompts;
    // The recorded prompt gives this answer in place of a user, so no box blocks the test.
    prompts.answer = QMessageBox::No;
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(prompts.shown,
             QStringList{"Do you really wish to stop upgrade ? Module will remain on loader mode."});
    QVERIFY(d.isVisible());
    QVERIFY(!va->isHidden()); // No leaves the voice tab as it was
    // Asking alone must not disturb the transfer: it is still the engine's current task after No.
    QCOMPARE(m_f->engine()->getCurrentSubTask(), MyTreatComPc::SubTaskSendArmOs);
    // Escape is another way to leave a dialog. The answer is still No, so the dialog has to stay
    // open here as well.
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    // With Yes the dialog closes as Rejected and the engine's task ends with it, so no transfer
    // runs on without its dialog.
    prompts.answer = QMessageBox::Yes;
    clickButton(d, "buttonBox", QDialogButtonBox::Cancel);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(m_f->engine()->getCurrentSubTask(), MyTreatComPc::SubTaskNone);
}

void TestDimForm::upgradeThatCannotStart_data()
{
    QTest::addColumn<QString>("file"); // empty: no file
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("away");
    QTest::addColumn<QString>("shown");
    // The first two rows are stopped by the file and explained in a prompt. The third has a good
    // file but a module marked away, so an empty text means that no prompt is expected and the
    // status bar tells the failure.
    QTest::newRow("no firmware file") << QString() << 0 << false << "No firmware file of this module can be read.";
    QTest::newRow("empty file") << "OJOQ01-OS-STM32-v46-a.bin" << 0 << false << "empty";
    QTest::newRow("module away") << "OJOQ01-OS-STM32-v46-a.bin" << 600 << true << QString();
}

// The upgrade goes back to idle whenever the transfer cannot begin, so Ok
// and Cancel work again.
void TestDimForm::upgradeThatCannotStart()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(bool, away);
    QFETCH(QString, shown);
    QVERIFY(m_f->connect());
    QDimModule *module = dimmer(QVersionNumber(0)); // a loader module keeps the button
    auto *sim = new SimOutputModule(module->getSerial(), 0);
    sim->setInLoader(true);
    m_f->master().addModule(sim);
    if (!file.isEmpty())
        QVERIFY(writeFirmware(file, imageOf(size)));
    dim_form d(nullptr, module->getIo(0), m_f->engine());
    d.show();
    auto *update = child<QPushButton>(d, "pushButtonUpdate");
    QTRY_VERIFY_WITH_TIMEOUT(update->isEnabled(), 10000);
    // Set only after the read at opening is over, so that the read succeeds and the button can be
    // clicked. The absence then meets the upgrade alone.
    module->setAway(away);
    // Created just before the click, so prompts from opening the dialog cannot enter the count.
    RecordingPrompts prompts;
    update->click();
    if (shown.isEmpty()) {
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(statusText(d), QStringLiteral("Error while upgrading version."));
    } else {
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown.first().contains(shown), qPrintable(prompts.shown.first()));
    }
    // Emptied so that the next check concerns OK alone. If the dialog still believed an upgrade
    // was running, OK would be refused with a message and the result would not be Accepted.
    prompts.shown.clear();
    clickButton(d, "buttonBox", QDialogButtonBox::Ok);
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// Supplies main() with an application object, which the widgets need. The class with Q_OBJECT
// lives in this source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestDimForm)
#include "tst_dimform.moc"
