/*
 * Checks four IOs that each hold one measured value and follow the same pattern. A setter reports
 * whether the value counts as a change, the status text shows it or a placeholder, and a condition
 * compares it with limits packed into a byte array. Whether a value has been received is tracked
 * apart from the value, which is why a first zero is a change and a condition before any value is
 * "unknown". The light level is a whole number compared exactly, whereas humidity and pressure are
 * doubles with a tolerance of about a tenth. Saving an IO leaves the measured value out.
 */
#include <QtTest>

#include "IoObj/myco2io.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myluxio.h"
#include "IoObj/mypressureio.h"
#include "logcapture.h"
#include "oiftestaccess.h"

// The IOs of one measured value each: light level, humidity, pressure, CO2.
class TestMyEnvSensorIo : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void luxSetter();
    void doubleSetters();
    void humidityVariant();
    void statusTexts_data();
    void statusTexts();
    void conditions_data();
    void conditions();
    void conditionsBeforeAValue();
    void streamRoundTrip();
};

namespace {
// Pads the given bytes with zeros to ten, so a row spells out only the bytes that matter. The hex
// strings passed in are one to seven bytes long.
QByteArray conditionData(const QByteArray &hex)
{
    QByteArray d = QByteArray::fromHex(hex);
    d.append(QByteArray(10 - d.size(), '\0'));
    return d;
}
} // namespace

void TestMyEnvSensorIo::construction()
{
    LocalObjects local;
    MyLuxIo &lux = local.make<MyLuxIo>(nullptr, 1);
    MyHumidityIo &humidity = local.make<MyHumidityIo>(nullptr, 2);
    MyPressureIo &pressure = local.make<MyPressureIo>(nullptr, 3);
    MyCo2Io &co2 = local.make<MyCo2Io>(nullptr, 4);
    const QList<QPair<QBaseIo *, int>> ios = {
        {&lux, 36}, {&humidity, 37}, {&pressure, 38}, {&co2, 39}};
    for (const auto &p : ios) {
        QCOMPARE(int(p.first->getTypeIo()), p.second);
        QCOMPARE(p.first->getOv2Type(), 1);
        QVERIFY(!p.first->isMemoAllowed());
        QVERIFY(!p.first->isSceneAllowed());
        QVERIFY(!p.first->isRestoreAllowed());
        QVERIFY(!p.first->isSimulationAllowed());
        QVERIFY(p.first->isConditionAllowed());
        // The actions are compared as a set, so their order is not part of what is checked.
        const QList<int> actions = p.first->getConditionActions().values();
        QCOMPARE(QSet<int>(actions.begin(), actions.end()),
                 QSet<int>({MyCondition::CondValueBetween, MyCondition::CondValueLower, MyCondition::CondValueEqual,
                            MyCondition::CondValueHigher}));
    }
}

void TestMyEnvSensorIo::luxSetter()
{
    LocalIo<MyLuxIo> luxHeld(nullptr, 0);
    MyLuxIo &lux = *luxHeld;
    // Zero is also the value before any update, yet the first zero counts as a change because
    // nothing had been received. After resetStatus() the same holds again.
    QVERIFY(lux.setLux(0));
    QVERIFY(!lux.setLux(0));
    QVERIFY(lux.setLux(1));
    lux.resetStatus();
    QCOMPARE(lux.getLux(), quint16(0));
    QVERIFY(lux.setLux(0));
}

void TestMyEnvSensorIo::doubleSetters()
{
    LocalObjects local;
    MyPressureIo &pressure = local.make<MyPressureIo>(nullptr, 0);
    QCOMPARE(pressure.getStatusText(), QString("-.- hPa"));
    QVERIFY(pressure.setPressure(1013.27));
    QCOMPARE(pressure.getStatusText(), QString("1013.3 hPa"));
    // 1013.3 is only 0.03 from the stored 1013.27, so it is no change and the stored value keeps
    // its full precision. 1013.5 is 0.23 away and is taken.
    QVERIFY(!pressure.setPressure(1013.3));
    QCOMPARE(pressure.getPressure(), 1013.27);
    QVERIFY(pressure.setPressure(1013.5));

    MyHumidityIo &humidity = local.make<MyHumidityIo>(nullptr, 0);
    QVERIFY(humidity.setHumidity(0.0));   // the first value always counts
    // 0.05 is refused and not stored, so the next value is still measured against 0.0.
    QVERIFY(!humidity.setHumidity(0.05));
    QVERIFY(humidity.setHumidity(0.2));
    humidity.resetStatus();
    QCOMPARE(humidity.getHumidity(), 0.0);
    QCOMPARE(humidity.getStatusText(), QString("-.- %rH"));
}

void TestMyEnvSensorIo::humidityVariant()
{
    LocalIo<MyHumidityIo> humidityHeld(nullptr, 0);
    MyHumidityIo &humidity = *humidityHeld;
    // Text is not converted to a number: "55" is refused and doesn't even mark the status as
    // received.
    QVERIFY(!humidity.setHumidity(QVariant(QStringLiteral("55"))));
    QVERIFY(!humidity.isStatusReceived());
    QVERIFY(humidity.setHumidity(QVariant(55.0)));
    // a move within a tenth is no change, whichever form is used
    QVERIFY(!humidity.setHumidity(QVariant(55.05)));
    QCOMPARE(humidity.getHumidity(), 55.0);
    QVERIFY(humidity.setHumidity(QVariant(56.0)));
}

void TestMyEnvSensorIo::statusTexts_data()
{
    QTest::addColumn<double>("ppm");
    QTest::addColumn<QString>("text");
    QTest::newRow("1000") << 1000.0 << "1000 ppm (Excellent)";
    QTest::newRow("1200") << 1200.0 << "1200 ppm (Good)";
    QTest::newRow("4500") << 4500.0 << "4500 ppm (Poor)";
    // 4500 and 4501 pin the border between two quality texts: 4500 still belongs to the lower one.
    QTest::newRow("4501") << 4501.0 << "4501 ppm (Toxic)";
    QTest::newRow("0") << 0.0 << "0 ppm (Unknown)";
    // A negative reading is accepted by the setter as a change, but is shown like a missing value.
    // Zero, in contrast, is shown with the quality "Unknown".
    QTest::newRow("negative") << -3.0 << "-.- ppm";
}

void TestMyEnvSensorIo::statusTexts()
{
    QFETCH(double, ppm);
    QFETCH(QString, text);
    LocalObjects local;
    MyCo2Io &co2 = local.make<MyCo2Io>(nullptr, 0);
    QCOMPARE(co2.getStatusText(), QString("-.- ppm"));
    QVERIFY(co2.setCo2(ppm));
    QCOMPARE(co2.getStatusText(), text);

    MyLuxIo &lux = local.make<MyLuxIo>(nullptr, 0);
    QCOMPARE(lux.getStatusText(), QString("- Lux"));
    lux.setLux(350);
    QCOMPARE(lux.getStatusText(), QString("350 Lux"));
    MyHumidityIo &humidity = local.make<MyHumidityIo>(nullptr, 0);
    humidity.setHumidity(45.26);
    QCOMPARE(humidity.getStatusText(), QString("45.3 %rH"));
    // 9 is outside the quality values, and the text function must answer such a number with a
    // fallback.
    QCOMPARE(MyCo2Io::airQualityText(MyCo2Io::EnumAirQuality(9)), QString("Unknown"));
}

void TestMyEnvSensorIo::conditions_data()
{
    QTest::addColumn<int>("typeIo");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    // These are plain ints, and the actions below are cast, because QtTest requires each value in
    // a row to have exactly the type declared for its column.
    const int met = MyCondition::CondMet;
    const int notMet = MyCondition::CondNotMet;
    const int unknown = MyCondition::CondUnknown;
    // For light the limit is the two bytes after the leading one: 00c8 is 200. The comparison is
    // strict, so 201 meets it and 200, in the next row, does not.
    QTest::newRow("lux above 200") << 36 << 201.0 << int(MyCondition::CondValueHigher) << conditionData("0000c8") << met;
    QTest::newRow("lux 200 not above 200") << 36 << 200.0 << int(MyCondition::CondValueHigher)
                                           << conditionData("0000c8") << notMet;
    // Both limits are 01f4, which is 500, and a value of 500 meets the condition, so "between"
    // includes its ends.
    QTest::newRow("lux between 500 and 500") << 36 << 500.0 << int(MyCondition::CondValueBetween)
                                             << conditionData("0001f401f4") << met;
    QTest::newRow("lux equal is exact") << 36 << 201.0 << int(MyCondition::CondValueEqual) << conditionData("0000c8")
                                        << notMet;
    // The other three IOs add a byte for tenths to each limit: 03f5 is 1013 and 02 makes it
    // 1013.2.
    QTest::newRow("pressure above 1013.2") << 38 << 1013.3 << int(MyCondition::CondValueHigher)
                                           << conditionData("0003f502") << met;
    QTest::newRow("pressure 1013.2 not above") << 38 << 1013.2 << int(MyCondition::CondValueHigher)
                                               << conditionData("0003f502") << notMet;
    // The limit is 0037 and 01, or 55.1. 55.04 is 0.06 away and counts as equal, while 55.3 in the
    // next row is 0.2 away and does not.
    QTest::newRow("humidity equal within a tenth") << 37 << 55.04 << int(MyCondition::CondValueEqual)
                                                   << conditionData("00003701") << met;
    QTest::newRow("humidity not equal beyond") << 37 << 55.3 << int(MyCondition::CondValueEqual)
                                               << conditionData("00003701") << notMet;
    // Each limit takes three bytes here, so the second starts right after the first one's tenths:
    // 500.0 and 1000.0, with 800 in between.
    QTest::newRow("co2 between") << 39 << 800.0 << int(MyCondition::CondValueBetween)
                                 << conditionData("0001f400" "03e800") << met;
    QTest::newRow("co2 lower") << 39 << 800.0 << int(MyCondition::CondValueLower) << conditionData("0001f400")
                               << notMet;
    QTest::newRow("a dimmer action") << 37 << 50.0 << int(MyCondition::CondLevelHigher) << conditionData("00")
                                     << unknown;
    // Built without conditionData(), whose padding would bring the data to ten bytes and hide the
    // case of a limit that is cut off.
    QTest::newRow("data too short") << 38 << 50.0 << int(MyCondition::CondValueHigher) << QByteArray::fromHex("0003")
                                    << unknown;
}

void TestMyEnvSensorIo::conditions()
{
    QFETCH(int, typeIo);
    QFETCH(double, value);
    QFETCH(int, action);
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    // The pointer releases the IO through QBaseIo::Discard instead of a plain delete, also when a
    // failing QCOMPARE leaves the function early.
    QScopedPointer<QBaseIo, QBaseIo::Discard> io;
    switch (typeIo) {
    // Each case has its own braces because C++ does not allow a jump to a later label past an
    // initialised variable.
    case 36: { auto *l = QBaseIo::make<MyLuxIo>(nullptr, 0); l->setLux(quint16(value)); io.reset(l); break; }
    case 37: { auto *h = QBaseIo::make<MyHumidityIo>(nullptr, 0); h->setHumidity(value); io.reset(h); break; }
    case 38: { auto *p = QBaseIo::make<MyPressureIo>(nullptr, 0); p->setPressure(value); io.reset(p); break; }
    default: { auto *c = QBaseIo::make<MyCo2Io>(nullptr, 0); c->setCo2(value); io.reset(c); break; }
    }
    QCOMPARE(int(io->isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(data))), result);
}

void TestMyEnvSensorIo::conditionsBeforeAValue()
{
    LogCapture log;
    LocalObjects local;
    MyPressureIo &pressure = local.make<MyPressureIo>(nullptr, 0);
    QCOMPARE(pressure.isStatusMatches(MyCondition::CondValueHigher, QVariant(conditionData("0003f502"))),
             MyCondition::CondUnknown);
    QVERIFY(log.contains("pressure was not yet updated"));
    // Emptied so that the count of zero below speaks for the light IO alone.
    log.clear();
    MyLuxIo &lux = local.make<MyLuxIo>(nullptr, 0);
    // Data that is not a byte array is rejected silently, before the missing value is looked at.
    // With proper data the same IO gets as far as the missing value and logs it.
    QCOMPARE(lux.isStatusMatches(MyCondition::CondValueHigher, QVariant(7)), MyCondition::CondUnknown);
    QCOMPARE(log.count(), 0);
    QCOMPARE(lux.isStatusMatches(MyCondition::CondValueHigher, QVariant(conditionData("00"))),
             MyCondition::CondUnknown);
    QVERIFY(log.contains("Lux not updated yet"));
}

void TestMyEnvSensorIo::streamRoundTrip()
{
    LocalObjects local;
    MyCo2Io &co2 = local.make<MyCo2Io>(nullptr, 0);
    co2.setName("Air");
    co2.setCo2(900);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        co2.serializeParam(out);
    }
    QDataStream peek(bytes);
    qint32 version = 0;
    peek >> version;
    QCOMPARE(version, 1);

    MyCo2Io &back = local.make<MyCo2Io>(nullptr, 0);
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Reaching the end shows that the reader consumes exactly what the writer produced. Leftover
    // bytes would shift whatever is read next from a shared stream.
    QVERIFY(in.atEnd());
    QVERIFY(!back.isStatusReceived());   // no measured value travels

    LogCapture log;
    QByteArray two;
    // The temporary stream writes version 2 and is gone at the end of the statement. The reader
    // must refuse that version with a message naming the class.
    QDataStream(&two, QIODevice::WriteOnly) << qint32(2);
    QDataStream bad(two);
    back.deSerializeParam(bad);
    QVERIFY(log.containsPart("of MyCo2Io"));
}

QTEST_GUILESS_MAIN(TestMyEnvSensorIo)
#include "tst_myenvsensorio.moc"
