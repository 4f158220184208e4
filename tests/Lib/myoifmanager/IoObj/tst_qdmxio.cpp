/*
 * Checks the DMX output QDmxIo, whose behaviour follows from its list of up to eight typed
 * channels: the layout, the on state, the status text, the conditions and the record are tested
 * against that list. MyOifManagerTestAccess is used to change the channels directly, either one
 * type at a time through setTypes() or as the default set of a layout. Record and stream tests
 * pass settings from one output to another and also feed in values that have to be cut, replaced
 * or refused. Status tests depend on order, as the first update after creation or a reset counts
 * even without a change.
 */
#include <QtTest>

#include "IoObj/qdmxio.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovbytes.h"
#include "ovstream.h"

namespace {

using T = QDmxIo::EnumChannelType;

// Replaces the channels by one per given type, with the other channel fields left at their
// defaults. The list has to be cleared first because a new output already has one channel.
void setTypes(QDmxIo &io, const QList<int> &types)
{
    MyOifManagerTestAccess::channelList(io).clear();
    for (int t : types) {
        QDmxIo::DmxChannel c;
        c.type = T(t);
        MyOifManagerTestAccess::addChannel(io, c);
    }
}

// Builds the byte array a channel condition expects: the channel mask in byte 1 and the reference
// value in byte 3, the rest zero. A size of 3 gives an array that ends just before the reference;
// the size checks keep the writes inside such short arrays.
QVariant data(quint8 mask, quint8 reference, int size = 10)
{
    QByteArray d(size, '\0');
    if (size > 1)
        d[1] = char(mask);
    if (size > 3)
        d[3] = char(reference);
    return QVariant(d);
}

} // namespace

class TestQDmxIo : public QObject
{
    Q_OBJECT
private slots:
    void newOutput();
    void configurationBounds();
    void layout_data();
    void layout();
    void defaultChannels();
    void onState_data();
    void onState();
    void statusUpdates();
    void wholeStatusUpdate();
    void conditions();
    void recordRoundTrip();
    void recordRefusals();
    void outputWithNoChannelOnHasItsRecord();
    void colourChecks();
    void streamVersions();
};

void TestQDmxIo::newOutput()
{
    LocalIo<QDmxIo> ioHeld(nullptr, 2);
    QDmxIo &io = *ioHeld;
    QCOMPARE(io.getTypeIo(), QBaseIoDefs::TypeDmxIo);
    // The name counts from 1 while the constructor's number counts from 0, so number 2 becomes
    // output 3.
    QCOMPARE(io.getName(), QString("DMX output 3"));
    QCOMPARE(io.getChannelList().size(), 1);
    QCOMPARE(io.getChannelName(0), QString("Chan. 1"));
    QCOMPARE(io.getChannelType(0), QDmxIo::DMX_CH_INTENSITY);
    QCOMPARE(io.getChannelMax(0), quint8(255));
    QCOMPARE(io.getBaseAddress(), quint16(1));
    QCOMPARE(io.getDmxLayout(), MyOvEnum::DMX_IO_CHANNEL);
    // Each value is right-aligned in ten characters: nine spaces and the 0.
    QCOMPARE(io.getStatusText(), QString("         0"));
    QVERIFY(!io.isStatusOn());
    QCOMPARE(io.getConditionActions().size(), 5);
    // The text "Higher than" leads to the channel form of the condition here, which takes a mask
    // and a reference instead of a single level.
    QCOMPARE(io.getConditionActions().value("Higher than"), int(MyCondition::CondChannelHigher));
    QVERIFY(io.isOnChangeAllowed());
}

void TestQDmxIo::configurationBounds()
{
    LocalIo<QDmxIo> ioHeld(nullptr, 0);
    QDmxIo &io = *ioHeld;
    // Addresses stop at 512, the number of slots in a DMX universe, so 600 is cut to 512.
    io.setBaseAddress(600);
    QCOMPARE(io.getBaseAddress(), quint16(512));
    // Getters accept an index outside the list and answer with defaults: an empty name, the
    // intensity type and a maximum of 255.
    QCOMPARE(io.getChannelName(5), QString());
    QCOMPARE(io.getChannelType(-1), QDmxIo::DMX_CH_INTENSITY);
    QCOMPARE(io.getChannelMax(9), quint8(255));
    io.setChannelName(4, "x"); // ignored
    // The loop starts at 1 because channel 0 exists already. addChannel() returns the index of the
    // new channel, or -1 once all eight places are taken.
    for (int i = 1; i < QDmxIo::kMaxChannels; ++i)
        QCOMPARE(MyOifManagerTestAccess::addChannel(io, QDmxIo::DmxChannel()), i);
    QCOMPARE(MyOifManagerTestAccess::addChannel(io, QDmxIo::DmxChannel()), -1);
    QCOMPARE(io.getChannelList().size(), 8);
    // Asking for 20 removals with eight channels present simply empties the list.
    MyOifManagerTestAccess::removeLastChannels(io, 20);
    QVERIFY(io.getChannelList().isEmpty());

    // The variable starts as red, so the intensity type checked below can only come from the
    // replacement of the bad value 7.
    T type = QDmxIo::DMX_CH_RED;
    LogCapture cap;
    QVERIFY(!QDmxIo::validateChannelType(7, type));
    QCOMPARE(type, QDmxIo::DMX_CH_INTENSITY);
    QVERIFY(cap.contains("Error Bad channel type 7 -> reset to DMX_CH_INTENSITY"));
}

void TestQDmxIo::layout_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("layout");
    const int r = QDmxIo::DMX_CH_RED, g = QDmxIo::DMX_CH_GREEN, b = QDmxIo::DMX_CH_BLUE,
              i = QDmxIo::DMX_CH_INTENSITY, w = QDmxIo::DMX_CH_WHITE;
    // One channel gives the single-channel layout even when its type is a colour.
    QTest::newRow("one") << QList<int>{r} << int(MyOvEnum::DMX_IO_CHANNEL);
    QTest::newRow("two") << QList<int>{r, g} << int(MyOvEnum::DMX_IO_OTHER);
    QTest::newRow("rgb") << QList<int>{r, g, b} << int(MyOvEnum::DMX_IO_RGB);
    // Order matters: the same three colours as in the row above, with green and blue swapped, are
    // no longer RGB.
    QTest::newRow("rbg") << QList<int>{r, b, g} << int(MyOvEnum::DMX_IO_OTHER);
    QTest::newRow("rgbi") << QList<int>{r, g, b, i} << int(MyOvEnum::DMX_IO_RGBI);
    QTest::newRow("rgbw") << QList<int>{r, g, b, w} << int(MyOvEnum::DMX_IO_RGBW);
    // With red, green and blue in front, the fourth channel decides: intensity gives RGBI, white
    // gives RGBW, another red gives OTHER.
    QTest::newRow("rgbr") << QList<int>{r, g, b, r} << int(MyOvEnum::DMX_IO_OTHER);
    QTest::newRow("rgbwi") << QList<int>{r, g, b, w, i} << int(MyOvEnum::DMX_IO_RGBWI);
    QTest::newRow("rgbiw") << QList<int>{r, g, b, i, w} << int(MyOvEnum::DMX_IO_RGBW);
    QTest::newRow("rgbwr") << QList<int>{r, g, b, w, r} << int(MyOvEnum::DMX_IO_RGBI);
    // Six channels and an empty list are both outside the known layouts and give OTHER.
    QTest::newRow("six") << QList<int>{r, g, b, w, i, i} << int(MyOvEnum::DMX_IO_OTHER);
    QTest::newRow("none") << QList<int>{} << int(MyOvEnum::DMX_IO_OTHER);
}

void TestQDmxIo::layout()
{
    QFETCH(QList<int>, types);
    QFETCH(int, layout);
    LocalIo<QDmxIo> ioHeld(nullptr, 0);
    QDmxIo &io = *ioHeld;
    setTypes(io, types);
    QCOMPARE(int(io.getDmxLayout()), layout);
}

void TestQDmxIo::defaultChannels()
{
    LocalIo<QDmxIo> ioHeld(nullptr, 0);
    QDmxIo &io = *ioHeld;
    io.setBaseAddress(40);
    // The default set replaces the channels but leaves the base address of 40 alone.
    MyOifManagerTestAccess::setChannelsForType(io, MyOvEnum::DMX_IO_RGBWI);
    QStringList names;
    for (const QDmxIo::DmxChannel &c : io.getChannelList())
        names << c.name;
    QCOMPARE(names, QStringList({"Red", "Green", "Blue", "White", "Intens."}));
    QCOMPARE(io.getDmxLayout(), MyOvEnum::DMX_IO_RGBWI);
    QCOMPARE(io.getBaseAddress(), quint16(40));
    // OTHER and UNDEFINED have no channel set of their own. Both fall back to the single intensity
    // channel of a new output, the first time from the five channels set above.
    for (MyOvEnum::EnumDmxIoType other : {MyOvEnum::DMX_IO_OTHER, MyOvEnum::DMX_IO_UNDEFINED}) {
        MyOifManagerTestAccess::setChannelsForType(io, other);
        QCOMPARE(io.getChannelList().size(), 1);
        QCOMPARE(io.getChannelName(0), QString("Chan. 1"));
        QCOMPARE(io.getChannelType(0), QDmxIo::DMX_CH_INTENSITY);
    }
}

void TestQDmxIo::onState_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<bool>("on");
    // With an intensity channel the colours do not count on their own: red 10 at intensity 0 is
    // off.
    QTest::newRow("rgbi intensity 0") << int(MyOvEnum::DMX_IO_RGBI) << QList<int>{10, 0, 0, 0} << false;
    QTest::newRow("rgbi lit") << int(MyOvEnum::DMX_IO_RGBI) << QList<int>{10, 0, 0, 5} << true;
    // White is independent of the intensity: 5 on white lights an RGBWI output at intensity 0,
    // while 5 on red does not.
    QTest::newRow("rgbwi white") << int(MyOvEnum::DMX_IO_RGBWI) << QList<int>{0, 0, 0, 5, 0} << true;
    QTest::newRow("rgbwi colour no intensity") << int(MyOvEnum::DMX_IO_RGBWI) << QList<int>{5, 0, 0, 0, 0} << false;
    QTest::newRow("rgbw white") << int(MyOvEnum::DMX_IO_RGBW) << QList<int>{0, 0, 0, 1} << true;
    QTest::newRow("rgb off") << int(MyOvEnum::DMX_IO_RGB) << QList<int>{0, 0, 0} << false;
    QTest::newRow("channel") << int(MyOvEnum::DMX_IO_CHANNEL) << QList<int>{3} << true;
}

void TestQDmxIo::onState()
{
    QFETCH(int, layout);
    QFETCH(QList<int>, values);
    QFETCH(bool, on);
    LocalIo<QDmxIo> ioHeld(nullptr, 0);
    QDmxIo &io = *ioHeld;
    MyOifManagerTestAccess::setChannelsForType(io, MyOvEnum::EnumDmxIoType(layout));
    // The setter takes the value first and the channel offset second; both are quint8, so a swap
    // would compile without complaint.
    for (int i = 0; i < values.size(); ++i)
        io.setDmxIoChannelValue(quint8(values.at(i)), quint8(i));
    QCOMPARE(io.isStatusOn(), on);
}

void TestQDmxIo::statusUpdates()
{
    LocalIo<QDmxIo> ioHeld(nullptr, 0);
    QDmxIo &io = *ioHeld;
    MyOifManagerTestAccess::setChannelsForType(io, MyOvEnum::DMX_IO_RGB);
    QVERIFY(io.setDmxIoChannelValue(0, 0)); // the first status always counts
    QVERIFY(!io.setDmxIoChannelValue(0, 0));
    QVERIFY(io.setDmxIoChannelValue(7, 0));
    // The fields of ten characters are joined by a space, which makes ten spaces between 7 and the
    // next 0.
    QCOMPARE(io.getStatusText(), QString("         7          0          0"));
    // A color cycle on one channel makes the whole output count as on and replaces the list of
    // values in the status text.
    QVERIFY(io.setDmxIoChannelState(MyDmxChannelData::DmxStates(QDmxIo::kColorCycleState), 1));
    QVERIFY(io.isStatusOn());
    QCOMPARE(io.getStatusText(), QString("Color cycle"));

    LogCapture cap;
    // Three channels have the offsets 0 to 2, so 3 is refused. The getter answers 0 for the same
    // offset, and both log their own message.
    QVERIFY(!io.setDmxIoChannelValue(1, 3));
    QVERIFY(cap.contains("Error: bad channel offset"));
    QCOMPARE(io.getChannelValue(3), quint8(0));
    QVERIFY(cap.contains("Error: channel offset out if range"));

    // The reset clears the channel values and states, and the next update counts again even though
    // it brings the same 0.
    io.resetStatus();
    QCOMPARE(io.getChannelValue(0), quint8(0));
    QCOMPARE(int(io.getChanneldmxstate(1)), 0);
    QVERIFY(io.setDmxIoChannelValue(0, 0));
}

void TestQDmxIo::wholeStatusUpdate()
{
    LocalIo<QDmxIo> ioHeld(nullptr, 0);
    QDmxIo &io = *ioHeld;
    MyOifManagerTestAccess::setChannelsForType(io, MyOvEnum::DMX_IO_RGB);
    MyDmxChannelData red, outside, cycle;
    red.channel = 0;
    red.value = 90;
    outside.channel = 3; // the output has three channels
    outside.value = 1;
    cycle.channel = 2;
    cycle.state = MyDmxChannelData::DmxStateColorCycle;
    LogCapture cap;
    // The entry for offset 3 is logged and skipped, while the entries before and after it are
    // still applied. The result is true because something changed.
    QVERIFY(io.SetDmxIoStatus({red, outside, cycle}));
    QVERIFY(cap.contains("offset out of range"));
    QCOMPARE(io.getChannelValue(0), quint8(90));
    QCOMPARE(io.getChanneldmxstate(2), MyDmxChannelData::DmxStates(MyDmxChannelData::DmxStateColorCycle));
    QCOMPARE(io.getStatusText(), QString("Color cycle"));
    // Sending the same two valid entries again changes nothing, so the result is false.
    QVERIFY(!io.SetDmxIoStatus({red, cycle}));
}

void TestQDmxIo::conditions()
{
    LocalObjects local;
    QDmxIo &io = local.make<QDmxIo>(nullptr, 0);
    MyOifManagerTestAccess::setChannelsForType(io, MyOvEnum::DMX_IO_RGBI);
    LogCapture cap;
    // Before the first status there is nothing to compare with, so even a well-formed condition is
    // unknown and not simply unmet.
    QCOMPARE(io.isStatusMatches(MyCondition::CondChannelOn, data(1, 0)), MyCondition::CondUnknown);
    QVERIFY(cap.contains("DMXIO was not yet updated"));

    const QList<int> values = {10, 200, 150, 0};
    for (int i = 0; i < values.size(); ++i)
        io.setDmxIoChannelValue(quint8(values.at(i)), quint8(i));
    // Three bytes stop short of the reference in byte 3. A variant that holds a plain number is
    // likewise unknown.
    QCOMPARE(io.isStatusMatches(MyCondition::CondChannelHigher, data(0x04, 100, 3)), MyCondition::CondUnknown);
    QVERIFY(cap.contains("Incomplete condition data for DMXIO"));
    QCOMPARE(io.isStatusMatches(MyCondition::CondChannelHigher, QVariant(4)), MyCondition::CondUnknown);

    // Bit n of the mask selects channel n: 0x04 is channel 2, whose value 150 is higher than 100,
    // and 0x01 is channel 0 with the value 10.
    QCOMPARE(io.isStatusMatches(MyCondition::CondChannelHigher, data(0x04, 100)), MyCondition::CondMet);
    QCOMPARE(io.isStatusMatches(MyCondition::CondChannelLower, data(0x04, 100)), MyCondition::CondNotMet);
    QCOMPARE(io.isStatusMatches(MyCondition::CondChannelEqual, data(0x01, 10)), MyCondition::CondMet);
    QCOMPARE(io.isStatusMatches(MyCondition::CondChannelOff, data(0x08, 0)), MyCondition::CondMet);
    // Bit 7 points to a channel that the four-channel output does not have. CondOn is not among
    // the channel conditions, so it is unknown even with a valid mask.
    QCOMPARE(io.isStatusMatches(MyCondition::CondChannelOn, data(0x80, 0)), MyCondition::CondUnknown);
    QCOMPARE(io.isStatusMatches(MyCondition::CondOn, data(0x01, 0)), MyCondition::CondUnknown);

    // intensity of an RGBI output that is disabled
    MyOifManagerTestAccess::setChannelEnabled(io, 3, false);
    // This is the condition that was met a few lines above; the value is still 0, but a disabled
    // channel gives no answer.
    QCOMPARE(io.isStatusMatches(MyCondition::CondChannelOff, data(0x08, 0)), MyCondition::CondUnknown);

    // intensity of RGB is the strongest colour; of a free set, the mean
    QDmxIo &rgb = local.make<QDmxIo>(nullptr, 1);
    setTypes(rgb, {QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE, QDmxIo::DMX_CH_INTENSITY,
                   QDmxIo::DMX_CH_INTENSITY, QDmxIo::DMX_CH_INTENSITY});
    // The six channels get 0, 10, 20, 30, 40 and 50, a mean of 150 / 6 = 25. Channel 3 itself
    // holds 30, so a match with 25 shows that mask 0x08 means the intensity and not that channel.
    for (int i = 0; i < 6; ++i)
        rgb.setDmxIoChannelValue(quint8(i * 10), quint8(i));
    QCOMPARE(rgb.isStatusMatches(MyCondition::CondChannelEqual, data(0x08, 25)), MyCondition::CondMet);
}

void TestQDmxIo::recordRoundTrip()
{
    LocalObjects local;
    QDmxIo &io = local.make<QDmxIo>(nullptr, 0);
    MyOifManagerTestAccess::setChannelsForType(io, MyOvEnum::DMX_IO_RGBW);
    io.setBaseAddress(300);
    io.setChannelMin(1, 5);
    io.setChannelMax(2, 200);
    io.setChannelName(3, "WhiteLong");
    SParamDmxIo rec;
    QVERIFY(io.ov2_getParamTable(QDmxIo::kParamTable, qintptr(&rec), nullptr));
    const QByteArray &b = rec.bytes();
    QCOMPARE(quint8(b.at(0)), quint8(1));
    QCOMPARE(quint8(b.at(1)), quint8(4));
    // The address is stored low byte first: 300 is 0x012C, so 0x2C and then 0x01.
    QCOMPARE(quint8(b.at(2)), quint8(300 & 0xFF));
    QCOMPARE(quint8(b.at(3)), quint8(300 >> 8));
    // From byte 12 on come arrays with eight places each: types at 12, minima at 20, maxima at 28,
    // then names of eight bytes at 36. Channel 3's name therefore starts at 36 + 3 * 8 = 60.
    QCOMPARE(quint8(b.at(12 + 3)), quint8(QDmxIo::DMX_CH_WHITE));
    QCOMPARE(quint8(b.at(21)), quint8(5));
    QCOMPARE(quint8(b.at(30)), quint8(200));
    QCOMPARE(b.mid(36 + 24, 8), QByteArray("WhiteLon")); // 8 bytes, no terminator

    QDmxIo &back = local.make<QDmxIo>(nullptr, 1);
    QVERIFY(back.ov2_setParamFromStruct(QDmxIo::kParamTable, qintptr(&rec), nullptr));
    // The reader began with one channel and takes its channel count from the record.
    QCOMPARE(back.getChannelList().size(), 4);
    QCOMPARE(back.getDmxLayout(), MyOvEnum::DMX_IO_RGBW);
    QCOMPARE(back.getBaseAddress(), quint16(300));
    QCOMPARE(back.getChannelMin(1), quint8(5));
    QCOMPARE(back.getChannelName(3), QString("WhiteLon"));
    QCOMPARE(back.getChannelName(0), QString("Red"));

    // Bad values inside a record do not refuse it: address 1000 is cut to 512 and the unknown type
    // 7 becomes intensity, while the load still returns true.
    OvBytes::putLe16(rec.bytes(), SParamDmxIo::kBaseAddress, 1000);
    OvBytes::putU8(rec.bytes(), SParamDmxIo::kTypes, 7);
    LogCapture cap;
    QVERIFY(back.ov2_setParamFromStruct(QDmxIo::kParamTable, qintptr(&rec), nullptr));
    QCOMPARE(back.getBaseAddress(), quint16(512));
    QCOMPARE(back.getChannelType(0), QDmxIo::DMX_CH_INTENSITY);
}

void TestQDmxIo::recordRefusals()
{
    LocalIo<QDmxIo> ioHeld(nullptr, 0);
    QDmxIo &io = *ioHeld;
    MyOifManagerTestAccess::setChannelsForType(io, MyOvEnum::DMX_IO_RGB);
    SParamDmxIo rec;
    LogCapture cap;
    // A count of 9 exceeds the eight places. The record is refused before the channels are
    // touched, so the output keeps its three.
    OvBytes::putU8(rec.bytes(), SParamDmxIo::kCount, 9);
    QVERIFY(!io.ov2_setParamFromStruct(QDmxIo::kParamTable, qintptr(&rec), nullptr));
    QCOMPARE(io.getChannelList().size(), 3);
    QVERIFY(cap.contains("More Chan used than available slot is param structure 9 > 8"));
    // Table 0 is accepted when reading although the record still holds the bad count, yet refused
    // when writing below. Table 21 is refused both ways.
    QVERIFY(io.ov2_setParamFromStruct(0, qintptr(&rec), nullptr));
    QVERIFY(!io.ov2_setParamFromStruct(21, qintptr(&rec), nullptr));
    QVERIFY(cap.contains("Error bad type for DmxIo parameters"));
    QVERIFY(!io.ov2_setParamFromStruct(QDmxIo::kParamTable, 0, nullptr));

    QVERIFY(!io.ov2_getParamTable(0, qintptr(&rec), nullptr));
    QVERIFY(!io.ov2_getParamTable(21, qintptr(&rec), nullptr));
    QVERIFY(cap.contains("Error Bad DmxIo parameters type"));
}

// An output with every channel off has its record, with no channel counted:
// read back, it keeps its channels, all off, and its address.
void TestQDmxIo::outputWithNoChannelOnHasItsRecord()
{
    LocalObjects local;
    QDmxIo &io = local.make<QDmxIo>(nullptr, 0);
    MyOifManagerTestAccess::setChannelsForType(io, MyOvEnum::DMX_IO_RGB);
    io.setBaseAddress(40);
    for (int i = 0; i < 3; ++i)
        MyOifManagerTestAccess::setChannelEnabled(io, i, false);
    SParamDmxIo rec;
    QVERIFY(io.ov2_getParamTable(QDmxIo::kParamTable, qintptr(&rec), nullptr));
    QCOMPARE(quint8(rec.bytes().at(SParamDmxIo::kInUse)), quint8(1));
    QCOMPARE(quint8(rec.bytes().at(SParamDmxIo::kCount)), quint8(0));
    QCOMPARE(OvBytes::getLe16(rec.bytes(), SParamDmxIo::kBaseAddress), quint16(40));

    QDmxIo &back = local.make<QDmxIo>(nullptr, 0);
    // The reader gets four channels, one more than the writer had, to show that a count of 0
    // switches channels off without removing them.
    MyOifManagerTestAccess::setChannelsForType(back, MyOvEnum::DMX_IO_RGBW);
    QVERIFY(back.ov2_setParamFromStruct(QDmxIo::kParamTable, qintptr(&rec), nullptr));
    QCOMPARE(back.getNumberOfActiveChannel(), 0);
    QCOMPARE(back.getChannelList().size(), 4);
    QCOMPARE(back.getBaseAddress(), quint16(40));
}

void TestQDmxIo::colourChecks()
{
    const int r = QDmxIo::DMX_CH_RED, g = QDmxIo::DMX_CH_GREEN, b = QDmxIo::DMX_CH_BLUE,
              i = QDmxIo::DMX_CH_INTENSITY, w = QDmxIo::DMX_CH_WHITE;
    // The three flags are the expected results of isColorCycleAllowed(), hasRgbChannels(false) and
    // hasRgbChannels(true), in that order.
    struct Case {
        QList<int> types;
        bool cycle;
        bool rgb;
        bool onlyRgb;
    };
    // The first two rows show the difference: the colours may come in another order for a cycle,
    // but intensity between red and green rules it out, though all three colours are present. The
    // strict check passes only for the row without a further channel.
    const QList<Case> cases = {
        {{i, r, b, g}, true, true, false},
        {{r, i, g, b}, false, true, false},
        {{r, g, b}, true, true, true},
        {{r}, false, false, false},
        {{g, b, w}, false, false, false},
        {{}, false, false, false},
    };
    // QCOMPARE leaves the test function on a failure, so the cases after a failing one do not run.
    for (const Case &k : cases) {
        LocalIo<QDmxIo> ioHeld(nullptr, 0);
        QDmxIo &io = *ioHeld;
        setTypes(io, k.types);
        QCOMPARE(io.isColorCycleAllowed(), k.cycle);
        QCOMPARE(io.hasRgbChannels(false), k.rgb);
        QCOMPARE(io.hasRgbChannels(true), k.onlyRgb);
    }
}

void TestQDmxIo::streamVersions()
{
    LocalObjects local;
    QDmxIo &io = local.make<QDmxIo>(nullptr, 0);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        io.serializeParam(s);
    }
    {
        QDataStream s(bytes);
        OvStream::prepare(s);
        qint32 version = 0;
        // The version is the first number in the stream, which lets a reader decide before it
        // touches the rest.
        s >> version;
        QCOMPARE(version, 1);
    }
    QDmxIo &back = local.make<QDmxIo>(nullptr, 3);
    {
        QDataStream s(bytes);
        OvStream::prepare(s);
        back.deSerializeParam(s);
        QCOMPARE(s.status(), QDataStream::Ok);
        // Reaching the end proves that the reader takes exactly as many bytes as the writer
        // produced.
        QVERIFY(s.atEnd());
    }

    QByteArray v2;
    {
        QDataStream s(&v2, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // The 77 stands behind the unknown version as content that the reader must not interpret.
        s << qint32(2) << qint32(77);
    }
    QDmxIo &untouched = local.make<QDmxIo>(nullptr, 0);
    untouched.setName("Stage");
    QDataStream s(v2);
    OvStream::prepare(s);
    LogCapture cap;
    untouched.deSerializeParam(s);
    QVERIFY(cap.contains("Version 2 of QDmxIo \"Stage\" parameters not handled !!"));
    // the rest of the record stays unread, so the stream must not be trusted further
    QCOMPARE(s.status(), QDataStream::ReadCorruptData);
    QCOMPARE(untouched.getName(), QString("Stage"));

    // The braces matter: with empty parentheses this line would declare a function. An empty
    // stream fails at the version itself, so the message cannot name one.
    QDataStream empty(QByteArray{});
    OvStream::prepare(empty);
    untouched.deSerializeParam(empty);
    QVERIFY(cap.contains("Unable to extract version of QDmxIo \"Stage\" parameters !!"));
}

QTEST_GUILESS_MAIN(TestQDmxIo)
#include "tst_qdmxio.moc"
