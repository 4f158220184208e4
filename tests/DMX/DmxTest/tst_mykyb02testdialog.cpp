/*
 * Drives the DMX test console of an OKYB02 module against a simulated master and checks the exact
 * bytes that reach the simulated module. Two tests check the frame builders alone, comparing hex
 * strings without opening a dialog. The others open a ConsoleBench, click the dialog's buttons by
 * object name, then compare the simulator's recorded frames and the text the console shows. Frames
 * travel through the engine and the event loop, so these tests wait with a time-out before reading
 * a recorded frame. The fast configuration gets most attention: one record per output, each sent
 * after the previous one was acknowledged, and a single "Configure:" line if it stops early.
 */
#include <QtTest>

#include "kyb02testframes.h"
#include "mykyb02testdialog.h"
#include "../../ParamForm/paramformfixture.h"
#include "oiftestaccess.h"
#include "simdmxmodule.h"
#include "badbus.h"
#include "enginehold.h"

#include "IoObj/qdmxio.h"
#include "ModuleObj/mykyb02module.h"
#include "myoifchanges.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

namespace F = Kyb02TestFrames;

namespace {

// An OKYB02 with outputs in the installation and behind the simulated master.
struct ConsoleBench {
    ParamFormFixture f;
    // Both pointers stay null until open() has run, and output() dereferences module, so a test
    // must check open() first.
    MyKyb02Module *module = nullptr;
    SimDmxModule *sim = nullptr;

    // Reports failure through its result because a QVERIFY in a helper would return from the
    // helper only; the caller wraps the call in QVERIFY. With session set, the link is opened by
    // connectWss() instead of connect().
    bool open(const QList<MyOvEnum::EnumDmxIoType> &layouts, bool session = false)
    {
        module = f.addModule<MyKyb02Module>(QBaseModuleDefs::TypeOkyb02, 0x0601, QVersionNumber(2, 0));
        if (!module)
            return false;
        // Outputs start 8 addresses apart, at 1, 9, 17 and so on, and the start is part of the
        // name. The second output is therefore "out 9", which a later test looks for in the
        // console.
        int base = 1;
        for (MyOvEnum::EnumDmxIoType layout : layouts) {
            QDmxIo *io = MyOifChanges::addDmxOutput(module, layout, quint16(base));
            if (!io)
                return false;
            io->setName(QStringLiteral("out %1").arg(base));
            base += 8;
        }
        // The simulated module takes the serial of the one in the installation, so that both stand
        // for the same device.
        sim = new SimDmxModule(module->getSerial(), 2);
        f.master().addModule(sim);
        return session ? f.connectWss() : f.connect();
    }
    // The index counts from 0, while the records and the console count outputs from 1: output(1)
    // is the console's "output 2". The result is null if that entry is not a QDmxIo.
    QDmxIo *output(int i) const { return dynamic_cast<QDmxIo *>(module->getIo(i)); }
};

// QSpinBox clamps a value outside its range without a word, so a range too narrow in the form
// shows up as wrong bytes in the frame.
void setSpin(QDialog &d, const char *name, int value)
{
    child<QSpinBox>(d, name)->setValue(value);
}

} // namespace

class TestMyKyb02TestDialog : public QObject
{
    Q_OBJECT
private slots:
    void functionFrames_data();
    void functionFrames();
    void fastConfigRecords();
    void buttonsSendToTheModuleAndShowItsFrames();
    void fastConfigurationNamesAnOutputWithoutRecord();
    void fastConfigurationWaitsForEachAcknowledgement_data();
    void fastConfigurationWaitsForEachAcknowledgement();
    void anotherFunctionEndsTheConfigurationFirst();
    void fastConfigurationUnderABadBus_data();
    void fastConfigurationUnderABadBus();
};

void TestMyKyb02TestDialog::functionFrames_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");
    // Times and channel numbers take two bytes, high byte first: the final 10 becomes 000a here,
    // and 300 becomes 012c in the rows below.
    QTest::newRow("colour") << F::colour(0, 2, 255, 128, 0, 10) << QByteArray::fromHex("210002ff8000000a");
    QTest::newRow("masked colour, four channels")
        << F::maskedColour(5, 1, 9, 10, 4, 1, 2, 3, 4) << QByteArray::fromHex("24050109000a01020304");
    // The fifth argument is the channel count. With 1, only the value 7 is written and 2, 3, 4 are
    // dropped; with 5, more than the four values available, the builder returns an empty frame.
    QTest::newRow("masked colour, one channel") << F::maskedColour(5, 1, 1, 300, 1, 7, 2, 3, 4)
                                                << QByteArray::fromHex("240501010" "12c07");
    QTest::newRow("masked colour, five channels") << F::maskedColour(5, 1, 9, 10, 5, 1, 2, 3, 4) << QByteArray();
    QTest::newRow("dim up") << F::startDim(3, 2, F::DimUp) << QByteArray::fromHex("22030203");
    QTest::newRow("dim stop") << F::stopDim(4, 2) << QByteArray::fromHex("230402");
    QTest::newRow("channel value") << F::channelValue(300, 7) << QByteArray::fromHex("30012c07");
    // The count is expanded into a list of indexes from 0: three gives 00 01 02 after the number
    // 9.
    QTest::newRow("synchro of three") << F::synchro(9, 3) << QByteArray::fromHex("2609000102");
    QTest::newRow("colour cycle") << F::colourCycle(1, 4, 258) << QByteArray::fromHex("3201040102");
    QTest::newRow("stop cycle") << F::stopCycle(4) << QByteArray::fromHex("0a04");
}

void TestMyKyb02TestDialog::functionFrames()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    // Compared as hex text so that a mismatch prints readable bytes.
    QCOMPARE(data.toHex(), expected.toHex());
}

void TestMyKyb02TestDialog::fastConfigRecords()
{
    ParamFormFixture f;
    auto *module = f.addModule<MyKyb02Module>(QBaseModuleDefs::TypeOkyb02, 0x0602, QVersionNumber(2, 0));
    QVERIFY(module);
    QDmxIo *rgbw = MyOifChanges::addDmxOutput(module, MyOvEnum::DMX_IO_RGBW, 10);
    QVERIFY(rgbw);
    rgbw->setChannelMin(0, 5);
    rgbw->setChannelMax(0, 250);
    rgbw->setChannelMin(3, 0);
    rgbw->setChannelMax(3, 255);
    // Read from the left: 10, the number 07, 00, three outputs, output 2, then address 10 as 000a.
    // After the byte 03, the limits of channel 0 appear as 05 fa (5 and 250) and those of channel
    // 3 as 00 ff. The space in the literal is only for reading and is removed before comparing.
    QCOMPARE(F::fastConfigRecord(7, 3, 2, *rgbw).toHex(), QByteArray("100700030200 0a0305fa00ff01").replace(' ', ""));
    QDmxIo *rgbi = MyOifChanges::addDmxOutput(module, MyOvEnum::DMX_IO_RGBI, 300);
    QVERIFY(rgbi);
    rgbi->setChannelMin(3, 20);
    rgbi->setChannelMax(3, 200);
    // With RGBI the limits of channel 3 move to the first pair: 14 c8 is 20 and 200.
    QCOMPARE(F::fastConfigRecord(1, 3, 1, *rgbi).toHex(), QByteArray("10010003010" "12c0214c800ff01"));
    QDmxIo *rgbwi = MyOifChanges::addDmxOutput(module, MyOvEnum::DMX_IO_RGBWI, 40);
    QVERIFY(rgbwi);
    // A five-channel layout has no record, and the empty result is how the builder says so.
    QVERIFY(F::fastConfigRecord(1, 3, 3, *rgbwi).isEmpty());
}

void TestMyKyb02TestDialog::buttonsSendToTheModuleAndShowItsFrames()
{
    ConsoleBench b;
    QVERIFY(b.open({MyOvEnum::DMX_IO_RGBW, MyOvEnum::DMX_IO_RGB, MyOvEnum::DMX_IO_CHANNEL}));
    // Declared after the bench, so the dialog is destroyed first and the engine it was given
    // outlives it.
    MyKyb02TestDialog d(b.output(0), b.f.engine(), nullptr);
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));
    setSpin(d, "spAddr", 2);
    setSpin(d, "spRed", 255);
    setSpin(d, "spGreen", 128);
    setSpin(d, "spRiseTime", 10);
    child<QPushButton>(d, "pushButton_2")->click();
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->dmxFrames.size(), 1, 10000);
    // The number byte is 00 here and the channel frame below carries none, which is why the status
    // request later is the one to carry 1.
    QCOMPARE(b.sim->dmxFrames.at(0).toHex(), QByteArray("210002ff8000000a"));

    setSpin(d, "spChannelNumber", 300);
    setSpin(d, "spChannelValue", 7);
    child<QPushButton>(d, "pushButton_3")->click();
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->dmxFrames.size(), 2, 10000);
    QCOMPARE(b.sim->dmxFrames.at(1).toHex(), QByteArray("30012c07"));

    // the next numbered frame carries 1; the module's answer is shown
    child<QPushButton>(d, "pbReadStatus")->click();
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->dmxFrames.size(), 3, 10000);
    // The address 2 typed into spAddr at the start is still in force: 17, number 1, address 2. The
    // clicks build on each other, so reordering them changes the expected numbers and counts.
    QCOMPARE(b.sim->dmxFrames.at(2).toHex(), QByteArray("170102"));
    auto *shown = child<QTextEdit>(d, "textEdit");
    QTRY_VERIFY_WITH_TIMEOUT(shown->toPlainText().contains(QStringLiteral(" - 17010200")), 10000);

    child<QPushButton>(d, "pbSynchro")->click();
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->dmxFrames.size(), 4, 10000);
    QCOMPARE(b.sim->dmxFrames.at(3).toHex(), QByteArray("2602000102"));

    // another module's frame is not shown
    const QString before = shown->toPlainText();
    MyFrameDec stray;
    stray.buildFrame(1, 0, 0x18, 0x40, MyFrameDecEnum::TXRX_ADDRESSED, MyFrameDecEnum::TXRX_ADDRESSED,
                     b.module->getSerial() + 1, 0, MyFrameDecEnum::CODMX, QByteArray::fromHex("1700"));
    // Called directly rather than through the engine, so any effect on the text is there when the
    // call returns and no wait is needed.
    d.dmxTestFrameReceived(stray);
    QCOMPARE(shown->toPlainText(), before);
}

// A layout the record cannot describe would make the configuration send
// nothing in silence: the console names the output instead.
void TestMyKyb02TestDialog::fastConfigurationNamesAnOutputWithoutRecord()
{
    ConsoleBench b;
    QVERIFY(b.open({MyOvEnum::DMX_IO_RGB, MyOvEnum::DMX_IO_RGBWI}));
    MyKyb02TestDialog d(b.output(0), b.f.engine(), nullptr);
    child<QPushButton>(d, "pbFastconfig")->click();
    QVERIFY(child<QTextEdit>(d, "textEdit")->toPlainText().contains(QStringLiteral("output 2 'out 9'")));
    // Output 1 does have a valid record, yet it must not leave either: one unusable output holds
    // back the whole configuration. The wait gives a wrongly sent frame time to arrive.
    QTest::qWait(200);
    QVERIFY(b.sim->dmxFrames.isEmpty());

    MyOifManagerTestAccess::setChannelsForType(*b.output(1), MyOvEnum::DMX_IO_RGBW);
    child<QPushButton>(d, "pbFastconfig")->click();
    QTRY_COMPARE_WITH_TIMEOUT(b.sim->dmxFrames.size(), 2, 10000);
    // Byte 4 of a record is the output's number, counted from 1.
    QCOMPARE(quint8(b.sim->dmxFrames.at(0).at(4)), quint8(1));
    QCOMPARE(quint8(b.sim->dmxFrames.at(1).at(4)), quint8(2));
}

// The distinct fast-configuration records the master took for the module,
// in order: a resend repeats its record.
static QList<QByteArray> configRecordsTaken(const MasterSimulator &master)
{
    QList<QByteArray> out;
    for (const MyFrameDec &frame : master.receivedFrames()) {
        const QByteArray data = frame.getData();
        // The empty check must come before at(0), which is invalid on an empty array. Dropping
        // duplicates cannot merge two outputs, since their records differ in byte 4.
        if (frame.getCommand() == MyFrameDecEnum::CODMX && !data.isEmpty() && data.at(0) == 0x10 && !out.contains(data))
            out << data;
    }
    return out;
}

static QStringList configNotes(QDialog &d)
{
    // The same text box also shows the module's frames, so only the lines of the configuration
    // itself are kept.
    return child<QTextEdit>(d, "textEdit")->toPlainText().split('\n').filter(QStringLiteral("Configure:"));
}

void TestMyKyb02TestDialog::fastConfigurationWaitsForEachAcknowledgement_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("told");
    QTest::newRow("module silent") << false << QStringLiteral("Configure: output 1 not acknowledged by the module, the rest not sent");
    QTest::newRow("module refuses") << true << QStringLiteral("Configure: output 1 refused by the module, the rest not sent");
}

// The next record leaves only once the module acknowledged the one before:
// a module that does not, or refuses, gets the first record alone and the
// console says where the configuration stopped.
void TestMyKyb02TestDialog::fastConfigurationWaitsForEachAcknowledgement()
{
    QFETCH(bool, refuse);
    QFETCH(QString, told);
    ConsoleBench b;
    QVERIFY(b.open({MyOvEnum::DMX_IO_RGB, MyOvEnum::DMX_IO_RGBW, MyOvEnum::DMX_IO_CHANNEL}));
    if (refuse)
        b.sim->refused << 0x10;
    else
        b.sim->silent = true;
    MyKyb02TestDialog d(b.output(0), b.f.engine(), nullptr);
    child<QPushButton>(d, "pbFastconfig")->click();
    QVERIFY(QTest::qWaitFor([&] { return !d.isConfiguring(); }, 10000));
    // Comparing the whole list also proves that no second note was written.
    QCOMPARE(configNotes(d), QStringList{told});
    const QList<QByteArray> records = configRecordsTaken(b.f.master());
    QCOMPARE(records.size(), 1);
    QCOMPARE(quint8(records.at(0).at(4)), quint8(1));
}

// The engine awaits one frame at a time: a function pressed while a record
// waits for its acknowledgement takes its place, and the console says the
// configuration stopped there rather than leaving it to wait for nothing.
void TestMyKyb02TestDialog::anotherFunctionEndsTheConfigurationFirst()
{
    ConsoleBench b;
    QVERIFY(b.open({MyOvEnum::DMX_IO_RGB, MyOvEnum::DMX_IO_RGBW}));
    b.sim->silent = true;
    MyKyb02TestDialog d(b.output(0), b.f.engine(), nullptr);
    child<QPushButton>(d, "pbFastconfig")->click();
    // Checked straight after the click, with no event loop in between: the configuration is
    // already under way when click() returns, and the status click below ends it just as directly.
    QVERIFY(d.isConfiguring());
    child<QPushButton>(d, "pbReadStatus")->click();
    QVERIFY(!d.isConfiguring());
    QCOMPARE(configNotes(d),
             QStringList{QStringLiteral("Configure: output 1 stopped by another function, the rest not sent")});
    // Waits until the status request has run out as well; counting the notes sooner would miss one
    // added by its time-out.
    QTRY_VERIFY_WITH_TIMEOUT(!b.f.engine()->isWaiting(), 10000);
    QCOMPARE(configRecordsTaken(b.f.master()).size(), 1);
    QCOMPARE(configNotes(d).size(), 1); // the status request's time-out is no word of the configuration
}

void TestMyKyb02TestDialog::fastConfigurationUnderABadBus_data()
{
    addBadBusRows(true);
}

// Over a bad bus the configuration ends by the engine's own time-outs with
// every record acknowledged in output order, or with a line naming the
// output it stopped at; nothing reaches the installation either way.
void TestMyKyb02TestDialog::fastConfigurationUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    ConsoleBench b;
    QVERIFY(b.open({MyOvEnum::DMX_IO_RGB, MyOvEnum::DMX_IO_RGBW, MyOvEnum::DMX_IO_CHANNEL}, true));
    // Cleared once the outputs are in place, so that the check at the end speaks only of the
    // configuration run.
    b.f.oif().setModified(false);
    EngineHold hold(b.f.engine());
    hold.keepsForItsLife("transfertFrame(MyFrameDec)"); // the module's frames shown
    MyKyb02TestDialog d(b.output(0), b.f.engine(), nullptr);
    b.f.master().restartFaultCount();
    // Applied after the connection is up, so the fault falls on the configuration and not on the
    // opening of the session.
    applyBadBusFault(b.f.master(), fault, 2);
    child<QPushButton>(d, "pbFastconfig")->click();
    QVERIFY(QTest::qWaitFor([&] { return !d.isConfiguring(); }, 20000));
    const QList<QByteArray> records = configRecordsTaken(b.f.master());
    const QStringList notes = configNotes(d);
    QList<quint8> outputs;
    for (const QByteArray &record : records)
        outputs << quint8(record.at(4));
    const bool done = notes.isEmpty() && outputs == QList<quint8>{1, 2, 3};
    // Printed before the checks, because a failing QVERIFY2 leaves the function and the row would
    // lose its result line.
    qInfo().noquote() << "TABLE" << "OKYB02 Configure |" << QTest::currentDataTag() << "|"
                      << (done ? QStringLiteral("done") : QStringLiteral("failed: ") + notes.join(" / "));
    if (endsAsOnASteadyLink(fault))
        QVERIFY2(done, qPrintable(notes.join('|')));
    if (!done) {
        // Also guards notes.first() below: on an empty list QCOMPARE returns from the test first.
        QCOMPARE(notes.size(), 1);
        // the records before the one named were acknowledged, none after it left
        const int stoppedAt = notes.first().section(' ', 2, 2).toInt();
        QVERIFY2(stoppedAt >= 1 && outputs.size() == stoppedAt, qPrintable(notes.first()));
    }
    if (fault == BadBusFault::MasterGone)
        QVERIFY2(!done && notes.first().contains(QLatin1String("lost")), qPrintable(notes.join('|')));
    QVERIFY(!b.f.oif().isModified());
    QVERIFY_LET_GO(hold, b.f.master());
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here.
QTEST_MAIN(TestMyKyb02TestDialog)
#include "tst_mykyb02testdialog.moc"
