/*
 * Drives MyWindIo through its three ways in and out: status variants, condition data, and the
 * binary parameter record. Status updates travel as registered meta types, either full or limited
 * to speed, angle, sector or error, and setStatus tells whether anything changed. The types must
 * be registered before any slot streams a variant, which initTestCase takes care of. The helpers
 * full and sectorOnly build the variants, and accept sector codes outside the compass on purpose.
 */
#include <QtTest>

#include "IoObj/mywindio.h"
#include "oiftestaccess.h"
#include "ParamObj/qbaseparam.h"
#include "logcapture.h"

class TestMyWindIo : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the other slots. Without it the lookups by name find no type
    // and the variants cannot be streamed.
    void initTestCase() { MyWindIo::registerWindTypes(); }
    void registeredTypes();
    void fullStatus();
    void partialStatus();
    void badStatus();
    void sectorTravelsAsUnsignedByte();
    void conditions_data();
    void conditions();
    void directionTexts();
    void recordOfANewIo();
    void recordRoundTrip();
};

namespace {

// The sector is cast without a check, so callers can pass codes that are no compass point, such as
// 190.
QVariant full(double speed, double angle, int sector)
{
    MyWindUpdateType u;
    u.speed = speed;
    u.angle = angle;
    u.direction = MyWindIo::windDirection(sector);
    return QVariant::fromValue(u);
}

QVariant sectorOnly(int sector)
{
    MyWindUpdateWinDirType u;
    u.direction = MyWindIo::windDirection(sector);
    return QVariant::fromValue(u);
}

} // namespace

void TestMyWindIo::registeredTypes()
{
    for (const char *name : {"MyWindUpdateType", "MyWindUpdateAngleType", "MyWindUpdateSpeedType",
                             "MyWindUpdateWinDirType", "MyWindUpdateErrorType", "MyWindIo::windDirection"}) {
        const int id = QMetaType::type(name);
        QVERIFY2(id != QMetaType::UnknownType, name);
        // the stream operators travel with the type: a variant saves and loads
        QVariant v(id, nullptr);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << v;
        }
        QVariant back;
        QDataStream in(bytes);
        in >> back;
        // A user type is saved by its name, so the loaded variant must resolve to the same id
        // again.
        QVERIFY2(back.isValid() && back.userType() == id, name);
    }
}

void TestMyWindIo::fullStatus()
{
    LocalIo<MyWindIo> windHeld(nullptr, 0);
    MyWindIo &wind = *windHeld;
    // Before the first status the text shows dashes instead of a zero speed.
    QCOMPARE(wind.getStatusText(), QString("-.- km/h -"));
    QVERIFY(wind.setStatus(full(12.34, 45, 162)));
    QCOMPARE(wind.getStatusText(), QString("12.3 km/h NE"));
    QVERIFY(!wind.setStatus(full(12.34, 45, 162)));
    // Both values move by only 0.05 (12.34 to 12.39, 45 to 45.05). That is too little to count as
    // a change, and the old values are kept rather than replaced.
    QVERIFY(!wind.setStatus(full(12.39, 45.05, 162)));
    QCOMPARE(wind.getSpeed(), 12.34);
    QCOMPARE(wind.getAngle(), 45.0);
    // Speed and angle are the same as before, so the step from sector 162 to 163 alone makes this
    // a change.
    QVERIFY(wind.setStatus(full(12.34, 45, 163)));
    QCOMPARE(wind.getDirection(), MyWindIo::WD_ENE);

    // a sector outside the compass is ignored, the rest is applied
    QVERIFY(wind.setStatus(full(30, 90, 190)));
    QCOMPARE(wind.getSpeed(), 30.0);
    QCOMPARE(wind.getAngle(), 90.0);
    QCOMPARE(wind.getDirection(), MyWindIo::WD_ENE);

    // only the angle moved: true, and the sector stays
    QVERIFY(wind.setStatus(full(30, 100, 163)));

    wind.resetStatus();
    QCOMPARE(wind.getSpeed(), 0.0);
    // The reset leaves 0 and not WD_N, whose code is 160. A first report of calm wind from the
    // north can thus still be told from no report.
    QCOMPARE(int(wind.getDirection()), 0);
    QVERIFY(wind.setStatus(full(0, 0, 160)));
    QCOMPARE(wind.getDirection(), MyWindIo::WD_N);
}

void TestMyWindIo::partialStatus()
{
    LocalIo<MyWindIo> windHeld(nullptr, 0);
    MyWindIo &wind = *windHeld;
    MyWindUpdateSpeedType speed;
    speed.speed = 5;
    QVERIFY(wind.setStatus(QVariant::fromValue(speed)));
    // A repeated partial update returns false, just like a repeated full one.
    QVERIFY(!wind.setStatus(QVariant::fromValue(speed)));
    MyWindUpdateAngleType angle;
    angle.angle = 0.05;
    // The angle starts at 0, so 0.05 falls under the same small-step rule and is dropped.
    QVERIFY(!wind.setStatus(QVariant::fromValue(angle)));
    angle.angle = 180;
    QVERIFY(wind.setStatus(QVariant::fromValue(angle)));

    // With nothing but a bad sector in the update there is nothing left to apply, hence false.
    QVERIFY(!wind.setStatus(sectorOnly(187)));
    QVERIFY(wind.setStatus(sectorOnly(170)));
    QVERIFY(!wind.setStatus(sectorOnly(170)));

    MyWindUpdateErrorType error;
    error.error = true;
    QVERIFY(wind.setStatus(QVariant::fromValue(error)));
    QVERIFY(wind.isWindError());
    // Speed, angle and sector are exactly those already held, so the error flag is cleared by the
    // arrival of a full status and not by a changed value.
    wind.setStatus(full(5, 180, 170));
    QVERIFY(!wind.isWindError());
}

void TestMyWindIo::badStatus()
{
    LogCapture log;
    LocalIo<MyWindIo> windHeld(nullptr, 0);
    MyWindIo &wind = *windHeld;
    // A bare double is none of the registered update types. It is logged and refused, and the IO
    // does not count as having received a status.
    QVERIFY(!wind.setStatus(QVariant(12.5)));
    QVERIFY(log.contains("Bad status type"));
    QVERIFY(!wind.isStatusReceived());
}

void TestMyWindIo::sectorTravelsAsUnsignedByte()
{
    // a full status as it comes from the bus, through its stream form
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << full(12.34, 45, 162);
    }
    // The sector is the last byte of the stream form. 162 does not fit a signed byte: read as
    // signed it would come back as 162 - 256 = -94.
    QCOMPARE(quint8(bytes.at(bytes.size() - 1)), quint8(162));
    QVariant back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(int(back.value<MyWindUpdateType>().direction), 162);

    LocalIo<MyWindIo> windHeld(nullptr, 0);
    MyWindIo &wind = *windHeld;
    QVERIFY(wind.setStatus(back));
    QCOMPARE(wind.getDirection(), MyWindIo::WD_NE);
    QCOMPARE(wind.getStatusText(), QString("12.3 km/h NE"));
}

void TestMyWindIo::conditions_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    // The limit 20.5 is held as 0x14 (20) followed by 0x05 (5). The eighth byte selects what is
    // compared: 00 for the speed, 01 for the angle.
    QTest::newRow("speed above 20.5") << 20.6 << 0.0 << QByteArray::fromHex("00001405000000" "00" "0000")
                                      << int(MyCondition::CondMet);
    // The comparison is strict, so a speed equal to the limit does not meet the condition.
    QTest::newRow("speed 20.5 not above") << 20.5 << 0.0 << QByteArray::fromHex("00001405000000" "00" "0000")
                                          << int(MyCondition::CondNotMet);
    QTest::newRow("angle above 20.5") << 0.0 << 21.0 << QByteArray::fromHex("00001405000000" "01" "0000")
                                      << int(MyCondition::CondMet);
    // A speed of 30 would be above the limit, but without the eighth byte the answer is unknown
    // rather than a guess.
    QTest::newRow("seven bytes only") << 30.0 << 0.0 << QByteArray::fromHex("00001405000000")
                                      << int(MyCondition::CondUnknown);
}

void TestMyWindIo::conditions()
{
    QFETCH(double, speed);
    QFETCH(double, angle);
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    LocalIo<MyWindIo> windHeld(nullptr, 0);
    MyWindIo &wind = *windHeld;
    LogCapture log;
    // Until a status has arrived the answer is unknown whatever the data says, and the reason is
    // logged.
    QCOMPARE(wind.isStatusMatches(MyCondition::CondValueHigher, QVariant(data)), MyCondition::CondUnknown);
    QVERIFY(log.contains("WIND was not yet updated"));
    wind.setStatus(full(speed, angle, 160));
    QCOMPARE(int(wind.isStatusMatches(MyCondition::CondValueHigher, QVariant(data))), result);
}

void TestMyWindIo::directionTexts()
{
    LocalIo<MyWindIo> windHeld(nullptr, 0);
    MyWindIo &wind = *windHeld;
    QCOMPARE(MyWindIo::directionText(MyWindIo::WD_NE, false), QString("North by east"));
    QCOMPARE(MyWindIo::directionText(MyWindIo::WD_NNW, true), QString("NNW"));
    QCOMPARE(MyWindIo::directionText(MyWindIo::WD_ERROR, true), QString("Direction error"));
    QCOMPARE(MyWindIo::directionText(MyWindIo::windDirection(100), true), QString());
    // The same WD_ERROR reads " - " through the member and "Direction error" through the static
    // function, so the two are not interchangeable.
    QCOMPARE(wind.directionShortText(MyWindIo::WD_ERROR), QString(" - "));
    QCOMPARE(wind.directionShortText(MyWindIo::WD_S), QString("S"));
    MyWindIo::windDirection sector = MyWindIo::WD_N;
    // The output is written on failure too: the WD_N given beforehand is replaced by WD_ERROR. 175
    // is the highest code accepted.
    QVERIFY(!MyWindIo::validateWindDirection(176, sector));
    QCOMPARE(sector, MyWindIo::WD_ERROR);
    QVERIFY(MyWindIo::validateWindDirection(175, sector));
    QCOMPARE(sector, MyWindIo::WD_NNW);
}

void TestMyWindIo::recordOfANewIo()
{
    LocalIo<MyWindIo> windHeld(nullptr, 0);
    MyWindIo &wind = *windHeld;
    QCOMPARE(wind.getParamTableOv2(), 13);
    SData16 rec;
    // The filler makes any byte that the IO fails to write visible in the comparison.
    rec.bytes().fill('\x33');
    QVERIFY(wind.ov2_getParamTable(13, reinterpret_cast<qintptr>(&rec), nullptr));
    // The record is 20 bytes long. Byte 9 is the refresh time, 0x3C or 60 for a new IO.
    QCOMPARE(rec.bytes(), QByteArray::fromHex("01 00 00 00 00 00 00 00 00 3C") + QByteArray(10, '\0'));
    // Another table number or a zero address is refused with false.
    QVERIFY(!wind.ov2_getParamTable(6, reinterpret_cast<qintptr>(&rec), nullptr));
    QVERIFY(!wind.ov2_getParamTable(13, 0, nullptr));
}

void TestMyWindIo::recordRoundTrip()
{
    LocalObjects local;
    MyWindIo &wind = local.make<MyWindIo>(nullptr, 0);
    wind.setAngleCorrectionEnabled(true);
    wind.setAngleCorrection(3600);
    wind.setRefreshTime(5);
    wind.setSpeedAlertEnabled(true);
    wind.setSpeedAlert(0x01020304);
    wind.setAngleAlertEnabled(true);
    wind.setAngleAlert(900);
    SData16 rec;
    QVERIFY(wind.ov2_getParamTable(13, reinterpret_cast<qintptr>(&rec), nullptr));
    // From byte 4 on, each setting is an enable byte and a big-endian 32-bit value: 3600 is 0x0E10
    // and 900 is 0x0384. The one-byte refresh time sits between the correction and the two alerts.
    QCOMPARE(rec.bytes().mid(4), QByteArray::fromHex("0100000e10" "05" "0101020304" "0100000384"));

    MyWindIo &back = local.make<MyWindIo>(nullptr, 1);
    // The record was filled by IO 0 and is accepted by IO 1.
    QVERIFY(back.ov2_setParamFromStruct(13, reinterpret_cast<qintptr>(&rec), nullptr));
    QVERIFY(back.isAngleCorrectionEnabled());
    QCOMPARE(back.getAngleCorrection(), quint32(3600));
    QCOMPARE(back.getRefreshTime(), quint8(5));
    QCOMPARE(back.getSpeedAlert(), quint32(0x01020304));
    QCOMPARE(back.getAngleAlert(), quint32(900));
    QVERIFY(!back.ov2_setParamFromStruct(21, reinterpret_cast<qintptr>(&rec), nullptr));

    // Starts at a value the test never stores, so 14 can only come from the call.
    int offset = -1;
    QVERIFY(back.setParamOv2Offset(14));
    QVERIFY(back.getParamOv2Offset(offset));
    QCOMPARE(offset, 14);
}

QTEST_GUILESS_MAIN(TestMyWindIo)
#include "tst_mywindio.moc"
