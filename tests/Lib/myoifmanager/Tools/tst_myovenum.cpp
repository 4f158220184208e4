/*
 * Pins down the numbers, texts and stream bytes of the MyOvEnum enumerations. Table tests pair a
 * _data method, which builds named rows, with a method that Qt Test runs once per row. Two ways
 * into the enumerations are kept apart: the validate functions take a raw number, report through
 * an optional flag and fall back to a fixed value, while the stream operators read an int32 and
 * accept a range of their own. LogCapture collects messages, so tests can check wording, level or
 * silence. Further tests cover variants, choice lists and network addresses.
 */
#include <QtTest>

#include "Tools/myovenum.h"
#include "logcapture.h"

class TestMyOvEnum : public QObject
{
    Q_OBJECT
private slots:
    void validators_data();
    void validators();
    void refusedValuesLog();
    void oneWeekOfProfile_data();
    void oneWeekOfProfile();
    void pushStatusEventStream();
    void enumsStreamAsInt32();
    void strayStreamValuesReadAsDefault_data();
    void strayStreamValuesReadAsDefault();
    void strayStreamValueIsLogged();
    void eventsTravelInVariants();
    void texts_data();
    void texts();
    void unknownRegisterKindIsLogged();
    void choiceLists();
    void macAddress();
    void ipv6LinkLocal_data();
    void ipv6LinkLocal();
};

using Validator = int (*)(quint32, bool *);
// Qt needs this function pointer type declared as a metatype before it can be a column of a test
// table and be fetched with QFETCH.
Q_DECLARE_METATYPE(Validator)

void TestMyOvEnum::validators_data()
{
    QTest::addColumn<Validator>("validate");
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ok");

    // The validators return different enumerations and are called with either a byte or the full
    // number. Lambdas without captures convert to the one Validator pointer type, so a single
    // table can hold them all, and the int results can be compared in one column.
    const Validator modeTemp = [](quint32 r, bool *ok) { return int(MyOvEnum::validateModeTemperature(quint8(r), ok)); };
    const Validator modeReg = [](quint32 r, bool *ok) { return int(MyOvEnum::validateModeRegulation(quint8(r), ok)); };
    const Validator push = [](quint32 r, bool *ok) { return int(MyOvEnum::validateInputPushStatus(r, ok)); };
    // the raw byte is what reaches the validator: 300 arrives as 44
    const Validator subCmd = [](quint32 r, bool *ok) { return int(MyOvEnum::validateCoDataPulseSubCmd(quint8(r), ok)); };
    const Validator wyz = [](quint32 r, bool *ok) { return int(MyOvEnum::validateWyzOutStatus(quint8(r), ok)); };
    const Validator gesture = [](quint32 r, bool *ok) { return int(MyOvEnum::validateGestureType(quint8(r), ok)); };
    const Validator menu = [](quint32 r, bool *ok) { return int(MyOvEnum::validateScreenMenuType(quint8(r), ok)); };
    const Validator popup = [](quint32 r, bool *ok) { return int(MyOvEnum::validateScreenSpecialPopupType(quint8(r), ok)); };
    // Like the push status and the register type, the DMX type gets the full number, without the
    // cut to a byte that the other lambdas apply.
    const Validator dmx = [](quint32 r, bool *ok) { return int(MyOvEnum::validateDmxIoType(r, ok)); };
    const Validator week = [](quint32 r, bool *ok) { return int(MyOvEnum::validateOneWeekOfProfile(quint8(r), ok)); };
    const Validator modbus = [](quint32 r, bool *ok) { return int(MyOvEnum::validateOvoxal02ModbusError(quint8(r), ok)); };
    const Validator counter = [](quint32 r, bool *ok) { return int(MyOvEnum::validateCoDataPulseCounterType(quint8(r), ok)); };
    const Validator voice = [](quint32 r, bool *ok) { return int(MyOvEnum::validateVoiceAssistantType(quint8(r), ok)); };
    const Validator scale = [](quint32 r, bool *ok) { return int(MyOvEnum::validateScreenScaleRangeType(quint8(r), ok)); };
    const Validator register3p = [](quint32 r, bool *ok) { return int(MyOvEnum::validateThirdPartySensorRegisterType(r, ok)); };

    QTest::newRow("mode temperature 5") << modeTemp << 5u << 5 << true;
    QTest::newRow("mode temperature 3") << modeTemp << 3u << 255 << false;
    // 255 is also the fallback for a refused temperature mode, so the returned number alone does
    // not tell the outcome; the flag does.
    QTest::newRow("mode temperature 255 itself refused") << modeTemp << 255u << 255 << false;
    QTest::newRow("mode regulation 7") << modeReg << 7u << 7 << true;
    // The fallback 4 is itself refused although 7 is accepted, so the valid regulation modes are
    // not one unbroken range.
    QTest::newRow("mode regulation 4 refused") << modeReg << 4u << 4 << false;
    QTest::newRow("mode regulation 8") << modeReg << 8u << 4 << false;
    QTest::newRow("push 5") << push << 5u << 5 << true;
    QTest::newRow("push TRIGGERED refused") << push << 6u << 0 << false;
    // 255 is a valid sub-command, so the fallback here is 254. In the next row 300 keeps its low
    // byte, 300 - 256 = 44, which is refused.
    QTest::newRow("sub-command 255") << subCmd << 255u << 255 << true;
    QTest::newRow("sub-command 300 -> low byte 44") << subCmd << 300u << 254 << false;
    QTest::newRow("shutter 5") << wyz << 5u << 5 << true;
    QTest::newRow("shutter 6") << wyz << 6u << 0 << false;
    QTest::newRow("gesture 4") << gesture << 4u << 4 << true;
    QTest::newRow("menu 64") << menu << 64u << 64 << true;
    // 3 is 1 + 2, two flags at once, and this validator does not take such a combination.
    QTest::newRow("menu 3 (two bits)") << menu << 3u << 0 << false;
    QTest::newRow("menu 128") << menu << 128u << 0 << false;
    QTest::newRow("popup 128") << popup << 128u << 128 << true;
    QTest::newRow("popup 6") << popup << 6u << 0 << false;
    QTest::newRow("dmx 6") << dmx << 6u << 6 << true;
    QTest::newRow("dmx 0") << dmx << 0u << 0 << false;
    // 7 lies beyond the 0 to 6 that getOneWeekOfProfile returns for Monday to Sunday, yet it is a
    // valid profile value.
    QTest::newRow("week 7 accepted") << week << 7u << 7 << true;
    QTest::newRow("week 9") << week << 9u << 0 << false;
    QTest::newRow("modbus 8") << modbus << 8u << 8 << true;
    QTest::newRow("modbus 3") << modbus << 3u << 0 << false;
    QTest::newRow("pulse counter 255") << counter << 255u << 255 << true;
    QTest::newRow("pulse counter 7") << counter << 7u << 0 << false;
    QTest::newRow("voice 12") << voice << 12u << 12 << true;
    QTest::newRow("voice 13") << voice << 13u << 0 << false;
    QTest::newRow("scale 3") << scale << 3u << 3 << true;
    QTest::newRow("scale 4") << scale << 4u << 0 << false;
    QTest::newRow("register 40") << register3p << 40u << 40 << true;
    QTest::newRow("register 41") << register3p << 41u << 0 << false;
}

void TestMyOvEnum::validators()
{
    QFETCH(Validator, validate);
    QFETCH(quint32, raw);
    QFETCH(int, expected);
    QFETCH(bool, ok);
    LogCapture quiet;
    // Starting from the opposite of the expected flag makes a validator that never writes the flag
    // fail the check.
    bool valid = !ok;
    QCOMPARE(validate(raw, &valid), expected);
    QCOMPARE(valid, ok);
    // the flag pointer may be null
    QCOMPARE(validate(raw, nullptr), expected);
}

void TestMyOvEnum::refusedValuesLog()
{
    LogCapture cap;
    MyOvEnum::validateInputPushStatus(6, nullptr);
    MyOvEnum::validateCoDataPulseSubCmd(44, nullptr);
    MyOvEnum::validateGestureType(1, nullptr);
    QVERIFY(cap.contains("Bad input push status 6"));
    QVERIFY(cap.contains("Bad EnumCoDataPulseSubCmd 44"));
    // Comparing the whole list also shows that the other two refusals are logged at a level other
    // than warning. The trailing space belongs to the message.
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{"gesture not handled reset to UP "});

    cap.clear();
    // A refused temperature mode stays silent, unlike the three refusals above, and an accepted
    // push status logs nothing either.
    MyOvEnum::validateModeTemperature(3, nullptr);
    MyOvEnum::validateInputPushStatus(5, nullptr);
    QCOMPARE(cap.count(), 0);
}

void TestMyOvEnum::oneWeekOfProfile_data()
{
    QTest::addColumn<int>("dayOfWeek");
    QTest::addColumn<int>("expected");
    // Days count from 1 for Monday, as in QDate, while the result counts from 0, so Sunday 7 gives
    // 6. Both neighbours of the range, 0 and 8, give 8.
    QTest::newRow("Monday") << 1 << 0;
    QTest::newRow("Sunday") << 7 << 6;
    QTest::newRow("0") << 0 << 8;
    QTest::newRow("8") << 8 << 8;
}

void TestMyOvEnum::oneWeekOfProfile()
{
    QFETCH(int, dayOfWeek);
    QFETCH(int, expected);
    QCOMPARE(int(MyOvEnum::getOneWeekOfProfile(dayOfWeek)), expected);
}

void TestMyOvEnum::pushStatusEventStream()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        MyOvEnum::InputPushStatusEvent event;
        event.status = MyOvEnum::DEB_LONG;
        event.flag = true;
        out << event;
    }
    // Four bytes, high byte first, hold DEB_LONG as 3, and one more byte holds the flag as 1. A
    // change in field order or width would show here.
    QCOMPARE(bytes, QByteArray::fromHex("0000000301"));

    QDataStream in(bytes);
    MyOvEnum::InputPushStatusEvent back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.status, MyOvEnum::DEB_LONG);
    QVERIFY(back.flag);

    // a short stream leaves the value as it was
    QDataStream shortIn(bytes.left(3));
    // Three bytes are fewer than the int32 of the status, so the read fails and the status must
    // still be the NO_ACTION of a new event.
    MyOvEnum::InputPushStatusEvent untouched;
    shortIn >> untouched;
    QCOMPARE(untouched.status, MyOvEnum::NO_ACTION);
}

void TestMyOvEnum::enumsStreamAsInt32()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << MyOvEnum::ModeComfort << MyOvEnum::ScreenMenuTypes(MyOvEnum::MenuHouse | MyOvEnum::MenuClocks)
            << MyOvEnum::ScreenScaleRangeType(2);
        MyOvEnum::TelecoPushStatusEvent teleco;
        // The negative number shows that the pair keeps its sign in the stream.
        teleco.first = -1;
        teleco.second = 7;
        out << teleco;
    }
    // Each enumeration takes four bytes, the byte-sized scale type included, and the teleco event
    // adds two int32 values, 20 bytes in all. Nothing in the stream names the types, so reading
    // must follow the order of writing.
    QCOMPARE(bytes.size(), 4 + 4 + 4 + 8);
    QDataStream in(bytes);
    MyOvEnum::ModeTemperature mode;
    MyOvEnum::ScreenMenuTypes menus;
    MyOvEnum::ScreenScaleRangeType scale;
    MyOvEnum::TelecoPushStatusEvent teleco;
    in >> mode >> menus >> scale >> teleco;
    QCOMPARE(mode, MyOvEnum::ModeComfort);
    // 17 is 16 + 1: the flag set may hold several menus, unlike the single menu type in the
    // validator rows.
    QCOMPARE(int(menus), 17);
    QCOMPARE(int(scale), 2);
    QCOMPARE(teleco.first, -1);
    QCOMPARE(teleco.second, 7);
}

namespace {
// Reads one enumeration of type E from a crafted int32.
template <typename E>
int readEnum(qint32 raw)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << raw;
    QDataStream in(bytes);
    E value{};
    in >> value;
    // -1000 marks a stream left in a failed state. No row expects it, so a stray value must be
    // replaced while the stream itself stays usable.
    return in.status() == QDataStream::Ok ? int(value) : -1000;
}
} // namespace

void TestMyOvEnum::strayStreamValuesReadAsDefault_data()
{
    // The rows call readEnum while the table is being built, because the enumeration is a template
    // argument and cannot be a column. The test method is left with two ints to compare.
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("expected");
    QTest::newRow("mode 3 is no mode") << readEnum<MyOvEnum::ModeTemperature>(3) << int(MyOvEnum::ModeTempUnknown);
    QTest::newRow("mode 6 kept") << readEnum<MyOvEnum::ModeTemperature>(6) << int(MyOvEnum::ModeFrost);
    QTest::newRow("push status 99") << readEnum<MyOvEnum::InputPushStatus>(99) << int(MyOvEnum::NO_ACTION);
    // the stream carries every enumerator, the narrower validator aside
    QTest::newRow("push TRIGGERED kept") << readEnum<MyOvEnum::InputPushStatus>(6) << int(MyOvEnum::TRIGGERED);
    QTest::newRow("negative regulation") << readEnum<MyOvEnum::ModeRegulation>(-1) << int(MyOvEnum::ModeRegulUnkown);
    QTest::newRow("gesture 1") << readEnum<MyOvEnum::GestureType>(1) << int(MyOvEnum::GestureUp);
    // 3 sets two bits where this type holds one status, so it reads as 0. In the scale row below,
    // 257 cut to a byte would be 1; getting the fallback instead shows that the whole int32 is
    // checked.
    QTest::newRow("two door bits") << readEnum<MyOvEnum::DoorStationStatus>(3) << 0;
    // a byte-sized enumeration is not cut to its low byte
    QTest::newRow("scale 257") << readEnum<MyOvEnum::ScreenScaleRangeType>(257) << int(MyOvEnum::ScaleRangeNone);
    QTest::newRow("dmx 7") << readEnum<MyOvEnum::EnumDmxIoType>(7) << int(MyOvEnum::DMX_IO_UNDEFINED);
    // Here 45 comes back unchanged: reading a StatusType does not replace numbers the way the
    // other rows do.
    QTest::newRow("status kinds are any number") << readEnum<MyOvEnum::StatusType>(45) << 45;
}

void TestMyOvEnum::strayStreamValuesReadAsDefault()
{
    QFETCH(int, read);
    QFETCH(int, expected);
    QCOMPARE(read, expected);
}

void TestMyOvEnum::strayStreamValueIsLogged()
{
    LogCapture log;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(-5);
    QDataStream in(bytes);
    // The start value differs from the fallback, so PhaseUnknown can only come from the read. The
    // log gives the type and the raw number -5, not the value that replaced it.
    MyOvEnum::ElecPhaseNumber phase = MyOvEnum::Phase2;
    in >> phase;
    QCOMPARE(phase, MyOvEnum::PhaseUnknown);
    QVERIFY(log.containsPart(QStringLiteral("Bad MyOvEnum::ElecPhaseNumber in stream -5")));
}

void TestMyOvEnum::eventsTravelInVariants()
{
    // Registration has to come first: the lookups by name and the streaming of these types inside
    // a QVariant depend on it.
    MyOvEnum::registerMetaTypes();
    for (const char *name : {"MyOvEnum::InputPushStatusEvent", "MyOvEnum::TelecoPushStatusEvent",
                             "MyOvEnum::WyzOutputStatus", "MyOvEnum::DoorStationStatuses",
                             "MyOvEnum::ScreenSpecialPopupTypes", "MyOvEnum::ElecPhaseNumber"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    MyOvEnum::InputPushStatusEvent event;
    event.status = MyOvEnum::FIN_LONG;
    event.flag = true;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // A QVariant with a custom type writes the type name ahead of the data, and the reader
        // uses that name to rebuild a value of the same type.
        out << QVariant::fromValue(event) << QVariant::fromValue(MyOvEnum::WyzGoingDown);
    }
    QDataStream in(bytes);
    QVariant first, second;
    in >> first >> second;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(first.value<MyOvEnum::InputPushStatusEvent>().status, MyOvEnum::FIN_LONG);
    QVERIFY(first.value<MyOvEnum::InputPushStatusEvent>().flag);
    QCOMPARE(QString(second.typeName()), QStringLiteral("MyOvEnum::WyzOutputStatus"));
    QCOMPARE(second.value<MyOvEnum::WyzOutputStatus>(), MyOvEnum::WyzGoingDown);
    // Status records compare their values as variants.
    QVERIFY(first == QVariant::fromValue(event));
    // The status still matches, so the inequality proves that the flag takes part in the
    // comparison too.
    event.flag = false;
    QVERIFY(first != QVariant::fromValue(event));
}

void TestMyOvEnum::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    using E = MyOvEnum;
    // The cast lets a row pass a number outside the list, such as 41.
    auto reg = [](int v) { return E::getThirdPartyRegisterTypeString(E::EnumThirdPartySensorRegisterType(v)); };
    QTest::newRow("register 1") << reg(1) << "Measured temperature";
    QTest::newRow("register 29") << reg(29) << "Total energy (tariff 1)";
    QTest::newRow("register 38") << reg(38) << "Serial number";
    QTest::newRow("register 39") << reg(39) << "All";
    QTest::newRow("register 40") << reg(40) << "All but TX on-change";
    // QString treats a null string as equal to an empty one, so the rows that expect QString()
    // accept either.
    QTest::newRow("register 41") << reg(41) << QString();
    QTest::newRow("regulation off") << E::getModeRegulationString(E::ModeOff) << "Off";
    QTest::newRow("regulation mixed") << E::getModeRegulationString(E::ModeMix) << "Mixed";
    QTest::newRow("regulation 4") << E::getModeRegulationString(E::ModeRegulUnkown) << QString();
    QTest::newRow("regulation auto") << E::getModeRegulationString(E::ModeAutoHvac) << "Auto HVAC";
    QTest::newRow("regulation fan") << E::getModeRegulationString(E::ModeFan) << "Fan";
    QTest::newRow("regulation 8") << E::getModeRegulationString(E::ModeRegulation(8)) << QString();
    QTest::newRow("temperature comfort") << E::getModeTemperatureString(E::ModeComfort) << "Comfort";
    QTest::newRow("temperature frost") << E::getModeTemperatureString(E::ModeFrost) << "Frost";
    QTest::newRow("temperature 3") << E::getModeTemperatureString(E::ModeTemperature(3)) << QString();
    QTest::newRow("temperature unknown") << E::getModeTemperatureString(E::ModeTempUnknown) << QString();
    // VA_OTHER is a known type whose text happens to be "Unknown"; the numbers 13 and -1 give no
    // text at all. The id function returns the spelling of the enumerator instead of a display
    // text.
    QTest::newRow("assistant other") << E::getVoiceAssistantTypeString(E::VA_OTHER) << "Unknown";
    QTest::newRow("assistant doorbell") << E::getVoiceAssistantTypeString(E::VA_DOORBELL) << "Doorbell";
    QTest::newRow("assistant 13") << E::getVoiceAssistantTypeString(13) << QString();
    QTest::newRow("assistant -1") << E::getVoiceAssistantTypeString(-1) << QString();
    QTest::newRow("assistant id other") << E::getVoiceAssistantTypeId(E::VA_OTHER) << "VA_OTHER";
    QTest::newRow("assistant id rgb") << E::getVoiceAssistantTypeId(E::VA_RGB_LIGHT) << "VA_RGB_LIGHT";
    QTest::newRow("assistant id motion") << E::getVoiceAssistantTypeId(E::VA_MOTION_SENSOR) << "VA_MOTION_SENSOR";
    QTest::newRow("assistant id 13") << E::getVoiceAssistantTypeId(13) << QString();
    // the metered quantities are pulse types, beyond the two counters' values
    QTest::newRow("pulse water") << E::getPulseCounterTypeString(E::PulseWater) << "Water";
    QTest::newRow("pulse wind") << E::getPulseCounterTypeString(6) << "Wind";
    QTest::newRow("pulse other") << E::getPulseCounterTypeString(255) << "Other";
    // The pulse, period and sigma functions answer an unknown number with words, not with an empty
    // string as the functions above do, so testing their result for emptiness does not detect a
    // bad number.
    QTest::newRow("pulse 7") << E::getPulseCounterTypeString(7) << "Unknown Type";
    QTest::newRow("period optimized") << E::getPulsePeriodString(254) << "optimized";
    QTest::newRow("period 4") << E::getPulsePeriodString(4) << "Type unknown";
    QTest::newRow("sigma minus") << E::getSigmaString(2) << "-";
    QTest::newRow("sigma 3") << E::getSigmaString(3) << "unknown sigma";
}

void TestMyOvEnum::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestMyOvEnum::unknownRegisterKindIsLogged()
{
    LogCapture cap;
    // RegisterUnknown gives an empty text just as 41 does, but it is also reported as a critical
    // message, while 41 stays silent.
    QCOMPARE(MyOvEnum::getThirdPartyRegisterTypeString(MyOvEnum::RegisterUnknown), QString());
    QCOMPARE(cap.messages(QtCriticalMsg), QStringList{"Type MyOvEnum::RegisterUnknown can not be used !"});
    cap.clear();
    MyOvEnum::getThirdPartyRegisterTypeString(MyOvEnum::EnumThirdPartySensorRegisterType(41));
    QCOMPARE(cap.count(), 0);
}

void TestMyOvEnum::choiceLists()
{
    const QHash<QString, int> curves{{"Logarithmic", 0}, {"Linear", 1}};
    // Whole hashes are compared, so an additional entry fails the test as much as a missing one.
    // The label is the key and the number is the value.
    QCOMPARE(MyOvEnum::getDimmingCurveHash(), curves);
    const QHash<QString, int> frequencies{{"50Hz", MyOvEnum::Frequency50Hz}, {"60Hz", MyOvEnum::Frequency60Hz}};
    QCOMPARE(MyOvEnum::getFrequencyHash(), frequencies);
}

void TestMyOvEnum::macAddress()
{
    // The first argument fills the fourth byte, 15 as 0f, and the second fills the last two with
    // the high byte first, 0x04D2 as 04 d2. The three leading bytes come from kMacOui.
    const QByteArray mac = MyOvEnum::getMacAddress(15, 0x04D2);
    QCOMPARE(mac.size(), 6);
    QCOMPARE(mac.left(3), QByteArray(reinterpret_cast<const char *>(MyOvEnum::kMacOui), 3));
    QCOMPARE(mac.mid(3), QByteArray::fromHex("0f04d2"));
}

void TestMyOvEnum::ipv6LinkLocal_data()
{
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<QString>("address");
    // The address inverts bit 0x02 of the first byte and puts ff fe between the third and fourth.
    // Here 00 becomes 02, which gives 021a, 2bff, fe3c and 4d5e, and the leading zero is dropped.
    // In the next row 02 becomes 0 and is followed by 01 in two digits, hence 001.
    QTest::newRow("plain") << QByteArray::fromHex("001a2b3c4d5e") << "fe80::21a:2bff:fe3c:4d5e";
    // the inverted first byte is 0 and is still written, one digit wide
    QTest::newRow("local bit set") << QByteArray::fromHex("02010a0b0c0d") << "fe80::001:aff:fe0b:c0d";
    QTest::newRow("high bytes") << QByteArray::fromHex("fcffeeddccbb") << "fe80::feff:eeff:fedd:ccbb";
    // Fewer than six bytes give no address. Bytes after the sixth are ignored, so the longer row
    // has the same address as the plain one.
    QTest::newRow("five bytes") << QByteArray::fromHex("001a2b3c4d") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("longer") << QByteArray::fromHex("001a2b3c4d5e77") << "fe80::21a:2bff:fe3c:4d5e";
}

void TestMyOvEnum::ipv6LinkLocal()
{
    QFETCH(QByteArray, mac);
    QFETCH(QString, address);
    QCOMPARE(MyOvEnum::getIpv6LinkLocalAddress(mac), address);
}

QTEST_GUILESS_MAIN(TestMyOvEnum)
#include "tst_myovenum.moc"
