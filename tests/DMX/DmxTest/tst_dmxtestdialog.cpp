/*
 * Tests the DMX test dialog against a simulated master and module, from the bytes of single frames
 * up to whole sessions. DmxTestBench builds the same output in the installation and in the
 * simulator; a test then changes one side, opens the dialog and watches its status, the recorded
 * questions and the frames the module got. Changes to the simulated module must come after open(),
 * which fills it, and before the dialog when they concern its opening steps. The count of slots on
 * the engine, taken by open(), shows afterwards whether a task left connections behind.
 */
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>

#include "notsentscene.h"
#include "../../ParamForm/paramformfixture.h"
#include "dmxtestchannelsmodel.h"
#include "dmxtestchannelsmodeldelegate.h"
#include "dmxtestdialog.h"
#include "dmxtestframes.h"
#include "oiftestaccess.h"
#include "simdmxmodule.h"

#include "IoObj/qdmxio.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/qdmxmodule.h"
#include "myoifchanges.h"

namespace F = DmxTestFrames;
using E = MyFrameDecEnum;

namespace {

// A DMX module of either model in the installation and behind the master,
// its module knowing output 0 as the installation does.
struct DmxTestBench {
    ParamFormFixture f;
    // Tests read the questions from `shown` and choose the reply through `answer`, although the
    // dialog is not passed this object.
    RecordingPrompts prompts;
    QBaseModule *module = nullptr;
    QDmxIo *io = nullptr;
    SimDmxModule *sim = nullptr;
    // The count once connected and before a dialog exists; a finished task must bring the engine
    // back to it.
    int engineReceivers = 0;

    // Builds the output, copies its configuration into the simulated module and connects. False
    // when the module or the output cannot be made or the connection fails, so the tests wrap it
    // in QVERIFY before they use the pointers.
    bool open(QBaseModuleDefs::ModuleType type, MyOvEnum::EnumDmxIoType layout, quint16 base)
    {
        module = f.addModule(type, 0x0301, QVersionNumber(2, 0));
        if (!module)
            return false;
        // The model decides how the output is made: for the first it is added, laid out and
        // addressed by hand, for the second one call does all of it.
        if (auto *kyb01 = dynamic_cast<QDmxModule *>(module)) {
            io = QBaseIo::make<QDmxIo>(kyb01, 0);
            MyOifManagerTestAccess::addDmxIo(*kyb01, io);
            MyOifManagerTestAccess::setChannelsForType(*io, layout);
            io->setBaseAddress(base);
        } else if (auto *kyb02 = dynamic_cast<MyKyb02Module *>(module)) {
            io = MyOifChanges::addDmxOutput(kyb02, layout, base);
        }
        if (!io)
            return false;
        io->setName(QStringLiteral("Wash"));
        sim = new SimDmxModule(module->getSerial(), 2);
        SimDmxModule::Output known;
        known.base = base;
        known.layout = quint8(layout);
        // The simulated module takes the bounds of the output's active channels, so both sides
        // agree until a test alters one. For red, green, blue this gives three pairs of bounds and
        // three values of 0.
        for (int i = 0; i < io->getNumberOfActiveChannel(); ++i) {
            known.bounds.append({io->getChannelMin(i), io->getChannelMax(i)});
            known.values.append(char(0));
        }
        sim->outputs.insert(0, known);
        f.master().addModule(sim);
        if (!f.connect())
            return false;
        // Taken after connecting, so that slots connected by then belong to the baseline and not
        // to a dialog's task.
        engineReceivers = receiversOfEngine();
        return true;
    }
    // How many slots the engine's answers reach: a task's own connections
    // last only while it runs. receivers() is protected: a derived class may
    // hand out a pointer to it, called on the engine itself (casting the
    // engine to a class it is not would be undefined).
    int receiversOfEngine()
    {
        struct Peek : MyTreatComPc {
            static int frames(const MyTreatComPc *engine)
            {
                // Naming the member through Peek satisfies the protected access, while its type
                // stays a pointer to a member of QObject, where receivers() is declared. It can
                // therefore be called on the real engine.
                int (QObject::*count)(const char *) const = &Peek::receivers;
                return (engine->*count)(SIGNAL(newFrameReceived(MyFrameDec)));
            }
        };
        return Peek::frames(f.engine());
    }
    QString status(const QDialog &d) const { return child<QLabel>(d, "lblStatus")->text(); }
};

// An index past the end gives an empty array: the comparison fails with a readable message instead
// of at() stopping the program.
QByteArray hexOf(const QList<QByteArray> &frames, int i)
{
    return i < frames.size() ? frames.at(i).toHex() : QByteArray();
}

} // namespace

// Each private slot is one test; a slot with a `_data` twin runs once for each row of that twin.
// The benches are local to the tests, so no module state passes from one to the next.
class TestDmxTestDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots, so the resource is registered before a
    // dialog is built.
    void initTestCase() { Q_INIT_RESOURCE(shell); }
    void frames_data();
    void frames();
    void configurationAnswers_data();
    void configurationAnswers();
    void channelValuesAnswers();
    void channelRowsFollowEachOther();
    void matchingModuleIsReadThenReady();
    void unansweredStepsEndWithNoAnswer();
    void notSentEndsOnlyItsOwnTask_data();
    void notSentEndsOnlyItsOwnTask();
    void differingConfigurationIsCopiedOnOk();
    void moduleWithFewerChannelsIsOfferedTheCopy();
    void badBusEndsReadyOrSaysWhy_data();
    void badBusEndsReadyOrSaysWhy();
    void unknownOutputClosesTheDialog_data();
    void unknownOutputClosesTheDialog();
    void secondModelValuesAreShownNotSentBack();
    void colourPickSendsOnceAfterAPause();
    void layoutsShowTheirControls_data();
    void layoutsShowTheirControls();
    void noOutputClosesAtOnce();
};

void TestDmxTestDialog::frames_data()
{
    ParamFormFixture f;
    auto *kyb01 = f.addModule<QDmxModule>(QBaseModuleDefs::TypeOkyb01, 1, QVersionNumber(2, 0));
    QVERIFY(kyb01);
    auto *io = QBaseIo::make<QDmxIo>(kyb01, 0);
    MyOifManagerTestAccess::addDmxIo(*kyb01, io);
    MyOifManagerTestAccess::setChannelsForType(*io, MyOvEnum::DMX_IO_RGB);
    io->setBaseAddress(300);
    // One minimum and one maximum leave their defaults, so a swapped pair or channel would change
    // the expected bytes.
    io->setChannelMin(1, 5);
    io->setChannelMax(2, 200);

    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("read configuration, first model") << F::readConfig(52, 2, 0x77) << QByteArray("0202");
    // The second model counts outputs from 1, so index 2 is sent as 03, and it carries the 0x77
    // given here. The first model sends the index as it is and leaves 0x77 out.
    QTest::newRow("read configuration, second model") << F::readConfig(74, 2, 0x77) << QByteArray("117703");
    // After sub-code 01 and index 00 come 012c (300), the count 03 and a minimum and maximum for
    // each channel: 00 ff, 05 ff, 00 c8, where c8 is the maximum of 200.
    QTest::newRow("write configuration") << F::writeConfig(*io) << QByteArray("0100012c0300ff05ff00c8");
    QTest::newRow("read values, first model") << F::readValues(52, 2) << QByteArray("0702");
    QTest::newRow("read values, second model") << F::readValues(74, 2) << QByteArray("1703");
    QTest::newRow("write values, first model, three channels")
        << F::writeValues(52, 2, 0x99, 3, {1, 2, 3}) << QByteArray("06990200070000010203");
    // Four channels give 0f where the three of the row above give 07, and index 2 is again sent as
    // 03.
    QTest::newRow("write values, second model, four channels")
        << F::writeValues(74, 2, 0x99, 4, {1, 2, 3, 4}) << QByteArray("249903" "0f000101020304");
}

void TestDmxTestDialog::frames()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    QCOMPARE(data.toHex(), expected);
}

void TestDmxTestDialog::configurationAnswers_data()
{
    // `kind` is 52 for the first model and 74 for the second; `base` is the address in the
    // installation and `answer` the record the module returns.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("matches");
    // first model: sub-code, index, address high and low, count, bounds
    QTest::newRow("same configuration") << 52 << 12 << QByteArray("0100000c0300ff00ff00ff") << true;
    // the address is compared on both bytes the write frame puts it in
    QTest::newRow("address above 255") << 52 << 300 << QByteArray("0100012c0300ff00ff00ff") << true;
    // 300 is 0x012c and 44 is 0x2c: comparing the low byte alone would take these two addresses as
    // equal.
    QTest::newRow("same low byte, other high byte") << 52 << 44 << QByteArray("0100012c0300ff00ff00ff") << false;
    QTest::newRow("another maximum") << 52 << 12 << QByteArray("0100000c0300ff00fe00ff") << false;
    // This record is whole, since four pairs follow the count 04. What differs is the number of
    // channels, not the length.
    QTest::newRow("another count") << 52 << 12 << QByteArray("0100000c0400ff00ff00ff0000") << false;
    // The last maximum is missing, although the count still announces three pairs.
    QTest::newRow("too short") << 52 << 12 << QByteArray("0100000c0300ff00ff00") << false;
    // second model: sub-code, random, index, count, address high and low, layout
    QTest::newRow("second model, base 200") << 74 << 200 << QByteArray("12000103" "00c801") << true;
    // Index, count and address 00c8 (200) all agree; only the last byte, the layout, is another.
    QTest::newRow("second model, other layout") << 74 << 200 << QByteArray("12000103" "00c803") << false;
    QTest::newRow("second model, short") << 74 << 200 << QByteArray("12000103" "00c8") << false;
}

// Needs no bus: the record goes straight to configMatches together with an output of the right
// model. The layout is always red, green, blue, so the rows vary only the address and the answer.
void TestDmxTestDialog::configurationAnswers()
{
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(QByteArray, answer);
    QFETCH(bool, matches);
    ParamFormFixture f;
    QBaseModule *module =
        f.addModule(kind == 52 ? QBaseModuleDefs::TypeOkyb01 : QBaseModuleDefs::TypeOkyb02, 1, QVersionNumber(2, 0));
    QVERIFY(module);
    QDmxIo *io = nullptr;
    // The cast, rather than `kind`, picks the way to make the output; a module of neither class
    // would give a null output and fail the check below.
    if (auto *kyb01 = dynamic_cast<QDmxModule *>(module)) {
        io = QBaseIo::make<QDmxIo>(kyb01, 0);
        MyOifManagerTestAccess::addDmxIo(*kyb01, io);
        MyOifManagerTestAccess::setChannelsForType(*io, MyOvEnum::DMX_IO_RGB);
        io->setBaseAddress(quint16(base));
    } else {
        io = MyOifChanges::addDmxOutput(dynamic_cast<MyKyb02Module *>(module), MyOvEnum::DMX_IO_RGB, quint16(base));
    }
    QVERIFY(io);
    QCOMPARE(F::configMatches(kind, *io, QByteArray::fromHex(answer)), matches);
}

void TestDmxTestDialog::channelValuesAnswers()
{
    ParamFormFixture f;
    auto *kyb02 = f.addModule<MyKyb02Module>(QBaseModuleDefs::TypeOkyb02, 1, QVersionNumber(2, 0));
    QVERIFY(kyb02);
    QDmxIo *rgbw = MyOifChanges::addDmxOutput(kyb02, MyOvEnum::DMX_IO_RGBW, 1);
    QVERIFY(rgbw);
    // Flattens each decoded value to its target followed by its number, so that one list
    // comparison checks order, targets and values together.
    const auto targets = [](const QList<F::Value> &values) {
        QList<int> list;
        for (const F::Value &v : values)
            list << v.target << v.value;
        return list;
    };
    // The output has four channels but the answer counts three: red, green and blue are decoded
    // from 0a, 14 and 1e (10, 20, 30), and white is left out rather than set to 0.
    QCOMPARE(targets(F::decodeValues(74, *rgbw, QByteArray::fromHex("18000103" "0a141e"))),
             (QList<int>{F::Red, 10, F::Green, 20, F::Blue, 30}));
    QCOMPARE(targets(F::decodeValues(74, *rgbw, QByteArray::fromHex("18000104" "0a141e28"))),
             (QList<int>{F::Red, 10, F::Green, 20, F::Blue, 30, F::White, 40}));
    QVERIFY(F::decodeValues(74, *rgbw, QByteArray::fromHex("18000203" "0a141e")).isEmpty()); // another output
    QVERIFY(F::decodeValues(74, *rgbw, QByteArray::fromHex("180001")).isEmpty());            // 3 bytes
    // The count says 4 and three values follow. The whole answer is refused, so no partial colour
    // is taken from a record cut short.
    QVERIFY(F::decodeValues(74, *rgbw, QByteArray::fromHex("18000104" "0a141e")).isEmpty()); // count too big

    auto *kyb01 = f.addModule<QDmxModule>(QBaseModuleDefs::TypeOkyb01, 1, QVersionNumber(2, 0));
    auto *mix = QBaseIo::make<QDmxIo>(kyb01, 0);
    MyOifManagerTestAccess::addDmxIo(*kyb01, mix);
    MyOifManagerTestAccess::setChannelsForType(*mix, MyOvEnum::DMX_IO_OTHER);
    // With this layout the channel number is checked instead of a colour: the last byte, 09, must
    // come out as the value of channel 1.
    const QList<F::Value> channels = F::decodeValues(52, *mix, QByteArray::fromHex("0800000200000000000007" "09"));
    QCOMPARE(channels.size(), 2);
    QCOMPARE(int(channels.at(1).channel), 1);
    QCOMPARE(int(channels.at(1).value), 9);
}

// Checks that the spin box and the slider of one channel row keep each other and the model in
// step, without a dialog or a bus.
void TestDmxTestDialog::channelRowsFollowEachOther()
{
    ParamFormFixture f;
    auto *kyb01 = f.addModule<QDmxModule>(QBaseModuleDefs::TypeOkyb01, 1, QVersionNumber(2, 0));
    auto *io = QBaseIo::make<QDmxIo>(kyb01, 0);
    MyOifManagerTestAccess::addDmxIo(*kyb01, io);
    MyOifManagerTestAccess::setChannelsForType(*io, MyOvEnum::DMX_IO_CHANNEL);
    io->setChannelMin(0, 10);
    io->setChannelMax(0, 200);
    QTableView view;
    DmxTestChannelsModel model(io);
    DmxTestChannelsModelDelegate delegate;
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    // Persistent editors keep the widgets of all three columns alive at once; without them
    // indexWidget would find no spin box or slider.
    for (int c = 0; c < 3; ++c)
        view.openPersistentEditor(model.index(0, c));
    auto *spin = qobject_cast<QSpinBox *>(view.indexWidget(model.index(0, 1)));
    auto *slider = qobject_cast<QSlider *>(view.indexWidget(model.index(0, 2)));
    QVERIFY(spin && slider);
    // A channel starts at its minimum, here 10, not at 0.
    QCOMPARE(model.getChannelValue(0), 10);
    QCOMPARE(spin->minimum(), 10);
    QCOMPARE(slider->maximum(), 200);
    QCOMPARE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable, Qt::ItemFlags());
    QVERIFY(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
    // The cell has no text of its own, so nothing is painted under the editor.
    QVERIFY(!model.data(model.index(0, 1), Qt::DisplayRole).isValid());

    QSignalSpy changes(&delegate, &DmxTestChannelsModelDelegate::channelValueChanged);
    QSignalSpy sliderMoves(slider, &QSlider::valueChanged);
    slider->setValue(50);
    slider->setValue(51);
    QCOMPARE(spin->value(), 51);
    QCOMPARE(model.getChannelValue(0), 51);
    // Two moves, two signals: the spin box follows the slider, but its own change must not be
    // reported as a second edit.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(sliderMoves.count(), 2);

    model.setChannelValue(5, 7); // past the channels: ignored
    QCOMPARE(model.getChannelValue(5), -1);
}

void TestDmxTestDialog::matchingModuleIsReadThenReady()
{
    DmxTestBench b;
    QVERIFY(b.open(QBaseModuleDefs::TypeOkyb01, MyOvEnum::DMX_IO_RGB, 12));
    // Set after open(), which fills in zeros, and before the dialog, which reads the values while
    // opening.
    b.sim->outputs[0].values = QByteArray::fromHex("0a141e");
    DmxTestDialog d(b.io, b.f.engine(), nullptr);
    d.show();
    QCOMPARE(child<QLineEdit>(d, "editName")->text(), QStringLiteral("Wash"));
    QCOMPARE(child<QLineEdit>(d, "editAddress")->text(), QStringLiteral("12"));
    QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("Ready"), 15000);
    // Frame 0 asks for the configuration of output 0; the next one, 0700, asks for its values.
    QCOMPARE(hexOf(b.sim->dmxFrames, 0), QByteArray("0200"));
    QCOMPARE(hexOf(b.sim->dmxFrames, 1), QByteArray("0700"));
    QList<int> sent; // each frame after the answer to the one before
    // The master also receives frames of other commands; only the module check and the DMX frames
    // are kept, to prove the order check, configuration, values.
    for (const MyFrameDec &frame : b.f.master().receivedFrames())
        if (frame.getCommand() == E::COREADLOCALADR || frame.getCommand() == E::CODMX)
            sent << frame.getCommand();
    QCOMPARE(sent, (QList<int>{E::COREADLOCALADR, E::CODMX, E::CODMX}));
    QVERIFY(child<QGroupBox>(d, "gbColor")->isVisible());
    QCOMPARE(child<QSlider>(d, "sliderGreen")->value(), 20);
    QCOMPARE(child<QLabel>(d, "lblGreenValue")->text(), QStringLiteral("20"));
    // The opening tasks are over, so none of their connections to the engine may remain.
    QCOMPARE(b.receiversOfEngine(), b.engineReceivers);
    // the module's values differ from the sliders' start: they go back once
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->dmxFrames.size(), 3, 15000);
    QCOMPARE(b.sim->dmxFrames.at(2).left(1).toHex(), QByteArray("06"));
    // The second byte of a write is the one the frames test passes as 0x99; left(1) and mid(2)
    // step over it, since its value here is not fixed. The colours at the end are the ones read:
    // 10, 20, 30.
    QCOMPARE(b.sim->dmxFrames.at(2).mid(2).toHex(), QByteArray("0000070000" "0a141e"));
    QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("Ready"), 15000);
}

void TestDmxTestDialog::notSentEndsOnlyItsOwnTask_data()
{
    QTest::addColumn<NotSentScene::Replaced>("replaced");
    QTest::addColumn<bool>("atOpening"); // the module check at opening, or a slider's values
    QTest::newRow("another sender's frame replaced by the module check")
        << NotSentScene::Replaced::AnotherSenders << true;
    QTest::newRow("its own module check") << NotSentScene::Replaced::Own << true;
    QTest::newRow("its own channel values") << NotSentScene::Replaced::Own << false;
}

// The module check at opening takes the place of another sender's frame to
// the module, told "not sent": the test goes on to "Ready". A frame of the
// test's own told "not sent" ends its task at once, and says so.
void TestDmxTestDialog::notSentEndsOnlyItsOwnTask()
{
    QFETCH(NotSentScene::Replaced, replaced);
    QFETCH(bool, atOpening);
    DmxTestBench b;
    QVERIFY(b.open(QBaseModuleDefs::TypeOkyb01, MyOvEnum::DMX_IO_RGB, 12));
    // Declared after the bench, so the dialog is destroyed first, while the engine and the output
    // still exist.
    QScopedPointer<DmxTestDialog> d;
    const auto open = [&] {
        d.reset(new DmxTestDialog(b.io, b.f.engine(), nullptr));
        d->show();
    };
    // The opening reads are DMX frames too. They must be over before the slider moves, or the
    // awaited frame could be one of theirs instead of the slider's write.
    if (!atOpening) {
        open();
        QTRY_COMPARE_WITH_TIMEOUT(b.status(*d), QStringLiteral("Ready"), 15000);
    }
    const auto start = [&] {
        if (atOpening)
            open();
        else
            child<QSlider>(*d, "sliderRed")->setValue(40);
    };
    // Tells when the engine is waiting for the answer to the very frame the scene is about: the
    // module check at opening, a DMX frame for the slider.
    const auto awaiting = [&] {
        return b.f.engine()->isWaiting()
               && b.f.engine()->getAwaitedFrame().getCommand() == (atOpening ? E::COREADLOCALADR : E::CODMX);
    };
    QVERIFY(NotSentScene::play(b.f.engine(), b.f.master(), b.module, replaced, start, awaiting).isValid());
    if (replaced == NotSentScene::Replaced::Own) {
        // Compared without waiting: the message must already stand when the scene returns, not
        // only after a time-out.
        QCOMPARE(b.status(*d), QStringLiteral("The module did not answer."));
        QCOMPARE(b.receiversOfEngine(), b.engineReceivers);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(b.status(*d), QStringLiteral("Ready"), 15000);
    QCOMPARE(hexOf(b.sim->dmxFrames, 0), QByteArray("0200"));
}

// A step whose answer never comes says so and ends its task, instead of
// telling a success the module never confirmed.
void TestDmxTestDialog::unansweredStepsEndWithNoAnswer()
{
    {
        // First case: the module check itself gets no answer. The configuration must then not be
        // asked for, so no DMX frame reaches the module.
        DmxTestBench b;
        QVERIFY(b.open(QBaseModuleDefs::TypeOkyb01, MyOvEnum::DMX_IO_RGB, 12));
        b.sim->failAt(E::COREADLOCALADR, 1, SimBusModule::Failure::NoAnswer, 10);
        DmxTestDialog d(b.io, b.f.engine(), nullptr);
        // The dialog is not shown and no event loop has run: the constructor alone starts the
        // check and sets this text.
        QCOMPARE(b.status(d), QStringLiteral("Checking module connection..."));
        QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("The module did not answer."), 20000);
        QVERIFY(b.sim->dmxFrames.isEmpty());
        QCOMPARE(b.receiversOfEngine(), b.engineReceivers);
    }
    {
        DmxTestBench b;
        QVERIFY(b.open(QBaseModuleDefs::TypeOkyb01, MyOvEnum::DMX_IO_RGB, 12));
        // The module check is still answered, since the status below reaches the reading step; it
        // is the DMX request that stays without answer.
        b.sim->silent = true;
        DmxTestDialog d(b.io, b.f.engine(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("Reading module values..."), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("The module did not answer."), 30000);
        QCOMPARE(b.receiversOfEngine(), b.engineReceivers);
    }
    {
        DmxTestBench b;
        QVERIFY(b.open(QBaseModuleDefs::TypeOkyb01, MyOvEnum::DMX_IO_RGB, 12));
        DmxTestDialog d(b.io, b.f.engine(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("Ready"), 15000);
        // Silenced only once the dialog is ready, so that the step that fails is the slider's
        // write and not a read at opening.
        b.sim->silent = true;
        child<QSlider>(d, "sliderRed")->setValue(40);
        QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("Sending channel values to module..."), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("The module did not answer."), 20000);
        QCOMPARE(b.receiversOfEngine(), b.engineReceivers);
    }
}

// Runs both replies over the same difference: Cancel closes the dialog and leaves no connection,
// OK writes the installation's configuration into the module and keeps the dialog open.
void TestDmxTestDialog::differingConfigurationIsCopiedOnOk()
{
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        DmxTestBench b;
        QVERIFY(b.open(QBaseModuleDefs::TypeOkyb01, MyOvEnum::DMX_IO_RGB, 300));
        // Changed after open(), so the simulated module still holds its old maximum for the second
        // channel and the configurations differ.
        b.io->setChannelMax(1, 180);
        b.prompts.answer = answer;
        DmxTestDialog d(b.io, b.f.engine(), nullptr);
        QSignalSpy rejected(&d, &QDialog::rejected);
        d.show();
        QTRY_COMPARE_WITH_TIMEOUT(b.prompts.shown.size(), 1, 15000);
        QVERIFY(b.prompts.shown.at(0).startsWith(QStringLiteral("The configuration in the module is different")));
        if (answer == QMessageBox::Cancel) {
            QCOMPARE(rejected.count(), 1);
            QCOMPARE(b.receiversOfEngine(), b.engineReceivers);
            continue;
        }
        QTRY_COMPARE_WITH_TIMEOUT(b.sim->dmxFrames.size(), 2, 15000);
        // Frame 0 was the read, this is the write: 012c is the address 300, and b4 is the new
        // maximum of 180 in the second pair.
        QCOMPARE(b.sim->dmxFrames.at(1).toHex(), QByteArray("0100012c0300ff00b400ff"));
        // the module's acknowledgement ends the synchronisation
        QTRY_COMPARE_WITH_TIMEOUT(b.receiversOfEngine(), b.engineReceivers, 15000);
        QCOMPARE(b.status(d), QStringLiteral("Module values copied"));
        // The simulator's own record has changed, so the write was taken by the module and not
        // merely sent.
        QCOMPARE(b.sim->outputs.value(0).bounds.at(1).second, quint8(180));
        // After a copy the colour controls stay hidden, unlike after a matching read.
        QVERIFY(!child<QGroupBox>(d, "gbColor")->isVisible());
        QCOMPARE(rejected.count(), 0);
    }
}

// A module that knows fewer channels than the output answers with a whole,
// shorter record: that is another configuration, offered to be copied.
void TestDmxTestDialog::moduleWithFewerChannelsIsOfferedTheCopy()
{
    DmxTestBench b;
    QVERIFY(b.open(QBaseModuleDefs::TypeOkyb01, MyOvEnum::DMX_IO_RGB, 12));
    // The output grows to four channels after open(), while the simulated module keeps the three
    // it was given.
    MyOifManagerTestAccess::setChannelsForType(*b.io, MyOvEnum::DMX_IO_RGBW);
    QCOMPARE(b.io->getNumberOfActiveChannel(), 4);
    QCOMPARE(b.sim->outputs.value(0).bounds.size(), 3);
    b.prompts.answer = QMessageBox::Ok;
    DmxTestDialog d(b.io, b.f.engine(), nullptr);
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(b.prompts.shown.size(), 1, 15000);
    QVERIFY(b.prompts.shown.at(0).startsWith(QStringLiteral("The configuration in the module is different")));
    QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("Module values copied"), 15000);
    // The write announces 04 channels at address 000c (12), the installation's count and not the
    // module's.
    QCOMPARE(b.sim->dmxFrames.at(1).left(5).toHex(), QByteArray("0100000c04"));
    QCOMPARE(b.sim->outputs.value(0).bounds.size(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(b.receiversOfEngine(), b.engineReceivers, 15000);
}

void TestDmxTestDialog::badBusEndsReadyOrSaysWhy_data()
{
    // Each row switches on a single fault of the bus and leaves the others at 0 or false, so a
    // failing row points at its cause.
    QTest::addColumn<int>("dropEveryNth");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("outOfOrder");
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("every third answer lost") << 3 << false << 0 << false << false;
    QTest::newRow("every answer twice") << 0 << true << 0 << false << false;
    QTest::newRow("answers past the time-out") << 0 << false << 1600 << false << false;
    QTest::newRow("answers out of order") << 0 << false << 0 << true << false;
    QTest::newRow("answers cut short") << 0 << false << 0 << false << true;
}

// Over a bad bus the test still reads the module and sends the values back
// once, or says the module did not answer; a configuration record cut short
// is no different configuration to copy over the module's.
void TestDmxTestDialog::badBusEndsReadyOrSaysWhy()
{
    QFETCH(int, dropEveryNth);
    QFETCH(bool, twice);
    QFETCH(int, delayMs);
    QFETCH(bool, outOfOrder);
    QFETCH(bool, cutShort);
    DmxTestBench b;
    QVERIFY(b.open(QBaseModuleDefs::TypeOkyb01, MyOvEnum::DMX_IO_RGB, 12));
    b.sim->outputs[0].values = QByteArray::fromHex("0a141e");
    // The switches are set after open(), so the connection was made over a good bus and the faults
    // meet only the dialog's own traffic.
    MasterSimulator::Switches &sw = b.f.master().switches();
    sw.dropEveryNth = dropEveryNth;
    sw.answerTwice = twice;
    sw.delayMs = delayMs;
    sw.outOfOrder = outOfOrder;
    sw.shortAnswers = cutShort;
    DmxTestDialog d(b.io, b.f.engine(), nullptr);
    QSignalSpy rejected(&d, &QDialog::rejected);
    d.show();
    // the distinct writes of the values (a retry repeats its frame)
    const auto valuesBack = [&b] {
        // The whole frame is the key: a retry repeats every byte and counts once, while a second
        // write that differs in its second byte counts as another. The filter skips the first two
        // bytes and keeps the writes of 10, 20, 30.
        QSet<QByteArray> writes;
        for (const QByteArray &frame : qAsConst(b.sim->dmxFrames))
            if (frame.mid(2).toHex() == QByteArray("0000070000" "0a141e"))
                writes.insert(frame);
        return writes.size();
    };
    if (cutShort) {
        QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("The module did not answer."), 30000);
        QVERIFY2(b.prompts.shown.isEmpty(), qPrintable(b.prompts.shown.join('|')));
        // A cut record must lead neither to a question nor to a write: no frame may begin with the
        // sub-code that writes a configuration.
        for (const QByteArray &frame : qAsConst(b.sim->dmxFrames))
            QVERIFY(frame.at(0) != char(F::WriteConfig));
        QCOMPARE(b.sim->outputs.value(0).bounds.size(), 3);
        QCOMPARE(rejected.count(), 0);
    } else {
        // Waits for the write before the status, because "Ready" already shows once after the
        // reading, before the values go back.
        QTRY_VERIFY_WITH_TIMEOUT(valuesBack() > 0, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("Ready"), 30000);
        QCOMPARE(child<QSlider>(d, "sliderGreen")->value(), 20);
        QVERIFY(b.prompts.shown.isEmpty());
        // Checked after "Ready" has returned: lost, doubled or late answers may cause retries but
        // no second, different write.
        QCOMPARE(valuesBack(), 1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(b.receiversOfEngine(), b.engineReceivers, 15000);
}

void TestDmxTestDialog::unknownOutputClosesTheDialog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("unknown");
    QTest::newRow("first model, output unknown") << int(QBaseModuleDefs::TypeOkyb01) << true;
    QTest::newRow("second model, output unknown") << int(QBaseModuleDefs::TypeOkyb02) << true;
    // The one row where the module knows the output, but at another address: for the second model
    // this counts as not configured, and the copy is not offered as it is for the first.
    QTest::newRow("second model, other address") << int(QBaseModuleDefs::TypeOkyb02) << false;
}

void TestDmxTestDialog::unknownOutputClosesTheDialog()
{
    QFETCH(int, type);
    QFETCH(bool, unknown);
    DmxTestBench b;
    QVERIFY(b.open(QBaseModuleDefs::ModuleType(type), MyOvEnum::DMX_IO_RGB, 20));
    // Either the module forgets its outputs, or it keeps this one at address 21 while the
    // installation says 20.
    if (unknown)
        b.sim->outputs.clear();
    else
        b.sim->outputs[0].base = 21;
    DmxTestDialog d(b.io, b.f.engine(), nullptr);
    QSignalSpy rejected(&d, &QDialog::rejected);
    d.show();
    // The dialog closes itself, without a user action, and exactly one message explains why.
    QTRY_COMPARE_WITH_TIMEOUT(rejected.count(), 1, 15000);
    QCOMPARE(b.prompts.shown.size(), 1);
    QVERIFY(b.prompts.shown.at(0).startsWith(QStringLiteral("This slave does not seem to be configured")));
}

void TestDmxTestDialog::secondModelValuesAreShownNotSentBack()
{
    DmxTestBench b;
    QVERIFY(b.open(QBaseModuleDefs::TypeOkyb02, MyOvEnum::DMX_IO_RGB, 200));
    b.sim->outputs[0].values = QByteArray::fromHex("0a141e");
    DmxTestDialog d(b.io, b.f.engine(), nullptr);
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("Ready"), 15000);
    QCOMPARE(b.sim->dmxFrames.at(0).left(1).toHex(), QByteArray("11"));
    // The second byte is skipped, as its value is not fixed; the last one is output 0 counted from
    // 1.
    QCOMPARE(b.sim->dmxFrames.at(0).mid(2).toHex(), QByteArray("01"));
    QCOMPARE(hexOf(b.sim->dmxFrames, 1), QByteArray("1701"));
    QCOMPARE(child<QSlider>(d, "sliderRed")->value(), 10);
    QCOMPARE(child<QSlider>(d, "sliderBlue")->value(), 30);
    QCOMPARE(child<QLabel>(d, "lblBlueValue")->text(), QStringLiteral("30"));
    // The swatch is built from the values read, 0a, 14 and 1e, so reading must refresh it as well
    // as the sliders.
    QCOMPARE(child<QLabel>(d, "lblCurrentColor")->styleSheet(), QStringLiteral("background-color: rgb(10,20,30);"));
    // Gives a write held back by a pause the time to show up. The count must stay at the two
    // reads, where the first model would send the values back as a third frame.
    QTest::qWait(600);
    QCOMPARE(b.sim->dmxFrames.size(), 2);
}

void TestDmxTestDialog::colourPickSendsOnceAfterAPause()
{
    DmxTestBench b;
    QVERIFY(b.open(QBaseModuleDefs::TypeOkyb01, MyOvEnum::DMX_IO_RGB, 12));
    DmxTestDialog d(b.io, b.f.engine(), nullptr);
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("Ready"), 15000);
    // The module's values are all 0, like the sliders' start, so nothing goes back after the two
    // reads.
    QCOMPARE(b.sim->dmxFrames.size(), 2);
    auto *wheel = child<QLabel>(d, "frameColorPicker");
    // Qt::ReturnByValue selects the overload that returns the pixmap itself instead of a pointer
    // to it.
    const QImage image = wheel->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!image.isNull());
    QPoint red(-1, -1), black(1, 1); // (0, 0) would click the centre
    // Searches the middle row from the right edge inwards for pure red; the mask drops the alpha
    // byte. The click point is thus found in the picture and does not depend on its size.
    for (int x = image.width() - 1; x >= 0 && red.x() < 0; --x)
        if ((image.pixel(x, image.height() / 2) & 0xFFFFFF) == 0xFF0000)
            red = QPoint(x, image.height() / 2);
    QVERIFY(red.x() >= 0);
    // Confirms that the corner lies outside the colours, which makes the first click below one
    // that must choose nothing.
    QCOMPARE(image.pixel(black) & 0xFFFFFF, 0u);

    QTest::mouseClick(wheel, Qt::LeftButton, Qt::NoModifier, black);
    QTest::mouseClick(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(image.width() + 5, 2)); // outside
    // The wait matters: a write still held back by the pause would otherwise go unnoticed.
    QTest::qWait(400);
    QCOMPARE(b.sim->dmxFrames.size(), 2);
    QCOMPARE(child<QSlider>(d, "sliderRed")->value(), 0);

    QTest::mouseClick(wheel, Qt::LeftButton, Qt::NoModifier, red);
    // The slider and its label follow the click at once; only the frame to the module waits for
    // the pause.
    QCOMPARE(child<QSlider>(d, "sliderRed")->value(), 255);
    QCOMPARE(child<QLabel>(d, "lblRedValue")->text(), QStringLiteral("255"));
    QCOMPARE(child<QLabel>(d, "lblGreenValue")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLabel>(d, "lblCurrentColor")->styleSheet(), QStringLiteral("background-color: rgb(255,0,0);"));
    // two moves within the pause: one write, with the last values
    child<QSlider>(d, "sliderBlue")->setValue(9);
    // The click on red and the move of blue end up in one frame, ff0009: 255, 0, 9.
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->dmxFrames.size(), 3, 15000);
    QCOMPARE(b.sim->dmxFrames.at(2).mid(2).toHex(), QByteArray("0000070000" "ff0009"));
    QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("Ready"), 15000);
    // A second write for the first of the two changes would arrive during this wait.
    QTest::qWait(400);
    QCOMPARE(b.sim->dmxFrames.size(), 3);
    QCOMPARE(b.sim->outputs.value(0).values.toHex(), QByteArray("ff0009"));
}

void TestDmxTestDialog::layoutsShowTheirControls_data()
{
    QTest::addColumn<int>("layout");
    // The three flags tell which controls the layout must show. `table` stands for the channel
    // table, which takes the place of the colour group.
    QTest::addColumn<bool>("white");
    QTest::addColumn<bool>("intensity");
    QTest::addColumn<bool>("table");
    QTest::newRow("red, green, blue") << int(MyOvEnum::DMX_IO_RGB) << false << false << false;
    QTest::newRow("with intensity") << int(MyOvEnum::DMX_IO_RGBI) << false << true << false;
    QTest::newRow("with white") << int(MyOvEnum::DMX_IO_RGBW) << true << false << false;
    QTest::newRow("all five") << int(MyOvEnum::DMX_IO_RGBWI) << true << true << false;
    QTest::newRow("single channel") << int(MyOvEnum::DMX_IO_CHANNEL) << false << false << true;
}

void TestDmxTestDialog::layoutsShowTheirControls()
{
    QFETCH(int, layout);
    QFETCH(bool, white);
    QFETCH(bool, intensity);
    QFETCH(bool, table);
    DmxTestBench b;
    QVERIFY(b.open(QBaseModuleDefs::TypeOkyb01, MyOvEnum::EnumDmxIoType(layout), 12));
    if (!table) {
        // The bounds are set on both sides alike; on one side alone the dialog would ask about a
        // different configuration and never become ready.
        b.io->setChannelMin(0, 20);
        b.io->setChannelMax(0, 200);
        b.sim->outputs[0].bounds[0] = {20, 200};
    }
    DmxTestDialog d(b.io, b.f.engine(), nullptr);
    d.show();
    QTRY_COMPARE_WITH_TIMEOUT(b.status(d), QStringLiteral("Ready"), 15000);
    QCOMPARE(child<QGroupBox>(d, "gbChannels")->isVisible(), table);
    QCOMPARE(child<QGroupBox>(d, "gbColor")->isVisible(), !table);
    if (table) {
        // A layout of one channel gives one row, and none of the colour checks below apply to it.
        QCOMPARE(child<QTableView>(d, "viewChannels")->model()->rowCount(), 1);
        return;
    }
    QCOMPARE(child<QSlider>(d, "sliderWhite")->isVisible(), white);
    QCOMPARE(child<QLabel>(d, "labelWhiteValue")->isVisible(), white);
    QCOMPARE(child<QSlider>(d, "sliderIntensity")->isVisible(), intensity);
    // The slider takes its range from the channel's bounds, so a value the output does not allow
    // cannot be chosen.
    QCOMPARE(child<QSlider>(d, "sliderRed")->minimum(), 20);
    QCOMPARE(child<QSlider>(d, "sliderRed")->maximum(), 200);
    if (white) {
        // white sends and shows its value, the swatch stays
        const QString swatch = child<QLabel>(d, "lblCurrentColor")->styleSheet();
        // Counted just before the move, so that only the frame caused by white is measured,
        // whatever the opening sent.
        const int before = b.sim->dmxFrames.size();
        child<QSlider>(d, "sliderWhite")->setValue(77);
        QCOMPARE(child<QLabel>(d, "labelWhiteValue")->text(), QStringLiteral("77"));
        QCOMPARE(child<QLabel>(d, "lblCurrentColor")->styleSheet(), swatch);
        QTRY_COMPARE_WITH_TIMEOUT(b.sim->dmxFrames.size(), before + 1, 15000);
    }
}

// A dialog without an output must reject itself exactly once and let exec() return. Should it stay
// open, the timer's accept changes the result, and the test fails instead of hanging.
void TestDmxTestDialog::noOutputClosesAtOnce()
{
    ParamFormFixture f;
    DmxTestDialog d(nullptr, f.engine(), nullptr);
    QSignalSpy rejected(&d, &QDialog::rejected);
    QTimer::singleShot(5000, &d, &QDialog::accept); // way out should it stay
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QCOMPARE(rejected.count(), 1);
}

// The test class is declared in this source, so its moc code has to be included below for the
// slots to be found.
QTEST_MAIN(TestDmxTestDialog)
#include "tst_dmxtestdialog.moc"
