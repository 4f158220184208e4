/*
 * Checks the installation-wide parameters in their two stored forms, the fixed 198-byte record and
 * the versioned stream. streamOfVersion() writes stream versions 1 to 9 by hand, so the reader is
 * tested against old layouts that the current writer no longer produces. The forms do not carry
 * the same fields: the cloud mode, for one, is in the newer streams but not in the record. The
 * clock is fixed around each test, because the identifier and the UTC offset are worked out from
 * the current time.
 */
#include <ctime>
#include <limits>
#include <QtTest>

#include "machinezone.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ParamObj/myparamglobal.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "ovclock.h"

namespace {

// A date without summer time in Brussels and New York, so the offsets expected for those zones are
// the standard ones.
const QDateTime kWinter(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);

// Searches 1 to 254 for the first code that validateModuleType() accepts, or with false the first
// it refuses, so no code is written into the tests. 0 means that none was found.
quint8 moduleCode(bool known)
{
    for (int code = 1; code < 255; ++code) {
        QBaseModuleDefs::ModuleType type;
        if (QBaseModuleDefs::validateModuleType(quint8(code), type) == known)
            return quint8(code);
    }
    return 0;
}

// The fields common to the stream versions, as the older writers put them.
struct StreamFields {
    int city = 3;
    float heating = 12.7f;
    QByteArray uid = "{uid}";
    QByteArray original = "{original}";
    qint8 cloud = 1;
    // A list and not a map, so that the same type can occur twice and the order of the pairs is
    // under the test's control.
    QList<QPair<quint8, qint32>> moduleValues;
};

// Writes the layout of the given version. The fields have no names or lengths in the stream, so
// the order and width of each one here is the format itself; a change in one branch shifts what
// the reader sees after it.
QByteArray streamOfVersion(int version, const StreamFields &f)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << qint32(version);
    // The city was a single byte up to version 4 and takes 32 bits from version 5 on.
    if (version >= 5)
        s << qint32(f.city);
    else
        s << qint8(f.city);
    s << qint8(1) << qint8(0) << qint8(1) << 0.5f << f.heating << 30.0f << 5.0f;
    // Versions 1 and 2 hold the bare zone name, later ones a whole MyNtpInfo. Both carry the same
    // zone, so the tests can expect one result.
    if (version <= 2) {
        s << QByteArray("Europe/Paris");
    } else {
        MyNtpInfo ntp;
        ntp.setTimeZone("Europe/Paris");
        s << ntp;
    }
    // Three strings that stand here up to version 3; from version 4 on a MyDynDnsItem is written
    // further down instead.
    if (version <= 3)
        s << QStringLiteral("a") << QStringLiteral("b") << QStringLiteral("c");
    s << qint16(1250);
    if (version >= 2)
        s << qint32(QLocale::German);
    if (version >= 4)
        s << MyDynDnsItem();
    if (version >= 6)
        s << f.uid;
    if (version >= 7)
        s << f.cloud;
    if (version >= 8)
        s << f.original;
    // The pairs are a count followed by one byte of type and 32 bits of value for each, so a
    // reader can step over a pair whose type it does not know.
    if (version >= 9) {
        s << qint32(f.moduleValues.size());
        for (const auto &pair : f.moduleValues)
            s << qint8(pair.first) << pair.second;
    }
    return bytes;
}

} // namespace

class TestMyParamGlobal : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() before and cleanup() after each test function, and for each data row. A
    // test may therefore set another time without affecting the next.
    void init() { OvClock::setFixed(kWinter); }
    void cleanup() { OvClock::reset(); }

    void defaults();
    void oifUidSeed();
    void languageCodes_data();
    void languageCodes();
    void codePageFromRecord();
    void utcOffsetWord_data();
    void utcOffsetWord();
    void recordRoundTrip();
    void setPointTenthsSurviveStream();
    void damagedSetPointsAreHeldToTheRecord_data();
    void damagedSetPointsAreHeldToTheRecord();
    void streamRoundTrip();
    void olderStreams_data();
    void olderStreams();
    void unknownModuleTypeKeepsPreviousValues();
    void unknownVersionChangesNothing();
    void truncatedStreamChangesNothing();
    void invalidTimeZoneFallsBack();
    void newInstallationTakesTheMachineZone_data();
    void newInstallationTakesTheMachineZone();
    void equality();
    void debugMenuIsNotCarried();
};

void TestMyParamGlobal::defaults()
{
    MyParamGlobal param;
    QCOMPARE(param.getCodecName(), QStringLiteral("Windows-1252"));
    QCOMPARE(param.getLanguage(), int(QLocale::English));
    QCOMPARE(param.getCloudMode(), qint8(-1));
    QCOMPARE(param.getSetPointIncrement(), 0.5);
    QCOMPARE(param.getFrostSetPoint(), 5.0);
    QVERIFY(param.isOptionBOn());
    // Until another installation's identifier is taken over, the original one is the same as the
    // current one.
    QCOMPARE(param.getOriginalOifUid(), param.getOifUid());

    const QUuid uid(param.getOifUid());
    QVERIFY(!uid.isNull());
    QCOMPARE(uid.version(), QUuid::Sha1);
    QVERIFY(param.getOifUid().startsWith('{') && param.getOifUid().endsWith('}'));
    // The clock stands still here, so the random part alone makes the two identifiers differ.
    QVERIFY(MyParamGlobal().getOifUid() != param.getOifUid());
}

void TestMyParamGlobal::oifUidSeed()
{
    // The identifier hashes the time and a 32-bit random number, as text.
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(0x18C2F1A2B3Cll, Qt::UTC);
    OvClock::setFixed(instant);
    MyParamGlobal::setOifUidRandomSource([] { return quint32(0x0A1B2C3D); });
    const QByteArray uid = MyParamGlobal::generateOifUid();
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the fixed number in place for the tests that follow.
    MyParamGlobal::setOifUidRandomSource(MyParamGlobal::RandomSource());
    OvClock::reset();
    // The hashed text is both numbers in lower-case hex without padding: 18c2f1a2b3c, then
    // a1b2c3d, with the leading zero of 0x0A1B2C3D dropped.
    QCOMPARE(uid, QUuid::createUuidV5(QUuid(), QByteArray("18c2f1a2b3ca1b2c3d")).toByteArray());
    // 32 hex digits, four hyphens and two braces.
    QCOMPARE(uid.size(), 38);
}

void TestMyParamGlobal::languageCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("language");
    QTest::newRow("16 German") << 16 << int(QLocale::German);
    QTest::newRow("1 French") << 1 << int(QLocale::French);
    QTest::newRow("26 Arabic") << 26 << int(QLocale::Arabic);
    QTest::newRow("0 English") << 0 << int(QLocale::English);
    QTest::newRow("27 English") << 27 << int(QLocale::English);
}

void TestMyParamGlobal::languageCodes()
{
    QFETCH(int, code);
    QFETCH(int, language);
    SParamGlobal rec;
    OvBytes::putU8(rec.bytes(), 2, quint8(code));
    MyParamGlobal param;
    QVERIFY(param.fillParamFromStruct(&rec));
    QCOMPARE(param.getLanguage(), language);

    SParamGlobal out;
    QVERIFY(param.fillOv2Table(&out));
    // Code 27 was read as English, so it is written back as 0, the code for English; the other
    // codes in the table return unchanged.
    QCOMPARE(int(OvBytes::getU8(out.bytes(), 2)), code == 27 ? 0 : code);
}

void TestMyParamGlobal::codePageFromRecord()
{
    SParamGlobal rec;
    OvBytes::putLe16(rec.bytes(), 22, 1258);
    MyParamGlobal param;
    // A value other than the default, so the result shows that a refused code page is replaced by
    // 1252 and does not leave the earlier 1250 in place.
    param.setCodePage(1250);
    QVERIFY(param.fillParamFromStruct(&rec));
    QCOMPARE(param.getCodePage(), quint16(1252));
    QCOMPARE(param.getCodecName(), QStringLiteral("Windows-1252"));
    // 1257 is accepted as it stands, which pins the border between it and the refused 1258.
    OvBytes::putLe16(rec.bytes(), 22, 1257);
    QVERIFY(param.fillParamFromStruct(&rec));
    QCOMPARE(param.getCodecName(), QStringLiteral("Windows-1257"));
    QVERIFY(!param.fillParamFromStruct(nullptr));
    QVERIFY(!param.fillOv2Table(nullptr));
}

void TestMyParamGlobal::utcOffsetWord_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<int>("word");
    QTest::newRow("Brussels in winter") << QByteArray("Europe/Brussels") << kWinter << 60;
    // the standard offset: summer time is not counted
    QTest::newRow("Brussels in summer")
        << QByteArray("Europe/Brussels") << QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC) << 60;
    // The offset is in minutes with the sign in the top bit: five hours west is 300 = 0x012C, and
    // with 0x8000 added 0x812C. Two's complement would give 0xFED4.
    QTest::newRow("New York") << QByteArray("America/New_York") << kWinter << 0x812C;
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << kWinter << 330;
    QTest::newRow("UTC") << QByteArray("UTC") << kWinter << 0;
}

void TestMyParamGlobal::utcOffsetWord()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, at);
    QFETCH(int, word);
    // Set before the record is filled, so the summer row really is worked out in summer; cleanup()
    // resets the clock.
    OvClock::setFixed(at);
    MyParamGlobal param;
    MyNtpInfo ntp;
    ntp.setTimeZone(zone);
    param.setNtpInfo(ntp);
    SParamGlobal rec;
    QVERIFY(param.fillOv2Table(&rec));
    QCOMPARE(int(OvBytes::getLe16(rec.bytes(), 20)), word);
}

// A set point read from a damaged stream can be anything a double holds; the
// record keeps whole degrees and tenths in two bytes.
void TestMyParamGlobal::damagedSetPointsAreHeldToTheRecord_data()
{
    QTest::addColumn<double>("frost");
    QTest::addColumn<QByteArray>("bytes");
    // Infinity is treated like not-a-number and gives zero; it is not clamped to the top of the
    // range as a huge finite value is.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QByteArray::fromHex("0000");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QByteArray::fromHex("0000");
    // One byte holds at most 255 whole degrees, so the largest value that fits is 255.9, stored as
    // ff 09.
    QTest::newRow("huge") << 1e12 << QByteArray::fromHex("ff09");
    QTest::newRow("negative") << -3.2 << QByteArray::fromHex("0000");
    QTest::newRow("in range") << 7.9 << QByteArray::fromHex("0709");
}

void TestMyParamGlobal::damagedSetPointsAreHeldToTheRecord()
{
    QFETCH(double, frost);
    QFETCH(QByteArray, bytes);
    MyParamGlobal param;
    param.setFrostSetPoint(frost);
    SParamGlobal rec;
    QVERIFY(param.fillOv2Table(&rec));
    // The frost set point lies at 184, whole degrees first and tenths second: 7.9 gives 07 09.
    QCOMPARE(rec.bytes().mid(184, 2), bytes);
}

void TestMyParamGlobal::recordRoundTrip()
{
    MyParamGlobal param;
    param.setCity(7);
    param.setOptionAOn(true);
    param.setOptionBOn(false);
    param.setLanguage(QLocale::Dutch);
    param.setCodePage(1250);
    param.setSetPointIncrement(0.2);
    // This overload takes whole degrees and tenths, so 15 and 5 mean 15.5.
    param.setAbsenceHeatingSetPoint(15, 5);
    param.setAbsenceCoolingSetPoint(28.3);
    param.setFrostSetPoint(7.9);
    param.setFeldquinModeOn(true);

    SParamGlobal rec;
    // A pattern that is neither zero nor an expected value, so the writer has to set each byte
    // that is compared below, unused ones included.
    rec.bytes().fill('\x77');
    QVERIFY(param.fillOv2Table(&rec));
    const QByteArray &b = rec.bytes();
    QCOMPARE(b.size(), 198);
    QCOMPARE(OvBytes::getU8(b, 0), quint8(1));
    QCOMPARE(OvBytes::getU8(b, 1), quint8(7));
    QCOMPARE(OvBytes::getU8(b, 2), quint8(2));
    QCOMPARE(OvBytes::getU8(b, 3), quint8(1));
    QCOMPARE(OvBytes::getU8(b, 5), quint8(1));
    QCOMPARE(OvBytes::getU8(b, 8), quint8(0));
    // The increment is stored in tenths: 0.2 gives 2.
    QCOMPARE(OvBytes::getU8(b, 9), quint8(2));
    QCOMPARE(OvBytes::getU8(b, 10), quint8(0));   // the trade-fair mode is never written
    QCOMPARE(OvBytes::getLe16(b, 22), quint16(1250));
    // Two set points side by side: 0f 05 is 15.5 and 1c 03 is 28.3.
    QCOMPARE(b.mid(176, 4), QByteArray::fromHex("0f051c03"));
    QCOMPARE(b.mid(184, 2), QByteArray::fromHex("0709"));
    // The values at 174, 180, 182 and from 190 on were not set above; the record gets them without
    // the caller's help.
    QCOMPARE(OvBytes::getLe16(b, 174), quint16(25));
    QCOMPARE(OvBytes::getLe16(b, 180), quint16(21));
    QCOMPARE(OvBytes::getLe16(b, 182), quint16(21));
    QCOMPARE(OvBytes::getLe16(b, 190), quint16(30));
    QCOMPARE(OvBytes::getLe16(b, 192), quint16(10));
    QCOMPARE(OvBytes::getLe16(b, 194), quint16(40));
    QCOMPARE(OvBytes::getLe16(b, 196), quint16(20));
    // Bytes 24 to 173 must be cleared, right up to the field checked at 174.
    QCOMPARE(b.mid(24, 150), QByteArray(150, '\0'));

    MyParamGlobal back;
    // Differs from the default -1, so a reader that reset the fields missing from the record would
    // be caught.
    back.setCloudMode(1);
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(back.getCityIndex(), 7);
    QVERIFY(back.isOptionAOn());
    QVERIFY(!back.isOptionBOn());
    QCOMPARE(back.getLanguage(), int(QLocale::Dutch));
    QCOMPARE(back.getAbsenceHeatingSetPoint(), 15.5);
    QCOMPARE(back.getAbsenceCoolingSetPoint(), 28.3);
    QCOMPARE(back.getFrostSetPoint(), 7.9);
    QCOMPARE(back.getSetPointIncrement(), 0.2);
    // The mode was on in the source, but the record has 0 for it, so it does not come back.
    QVERIFY(!back.isFeldquinModeOn());
    QCOMPARE(back.getCloudMode(), qint8(1));   // not in the record
    // the record holds no zone: the machine's, as a new installation takes it
    QCOMPARE(back.getNtpInfo().getTimeZone(), MyParamGlobal().getNtpInfo().getTimeZone());
    QVERIFY(back.getTimeZone().isValid());
}

void TestMyParamGlobal::setPointTenthsSurviveStream()
{
    MyParamGlobal param;
    param.setAbsenceHeatingSetPoint(12.7);
    param.setAbsenceCoolingSetPoint(30.9);
    param.setFrostSetPoint(8.3);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << param;
    }
    MyParamGlobal back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    // single precision on the way back: 12.699999...
    QVERIFY(back.getAbsenceHeatingSetPoint() < 12.7);

    // 12.7 comes back as about 12.6999998, and plain truncation would make the tenth 6. 30.9 also
    // comes back slightly low, so the record must still give 0c 07 and 1e 09.
    SParamGlobal rec;
    QVERIFY(back.fillOv2Table(&rec));
    QCOMPARE(rec.bytes().mid(176, 4), QByteArray::fromHex("0c071e09"));
    QCOMPARE(rec.bytes().mid(184, 2), QByteArray::fromHex("0803"));
}

void TestMyParamGlobal::streamRoundTrip()
{
    MyParamGlobal param;
    // 140 does not fit in the signed byte that versions before 5 used for the city, so it needs
    // the wide field.
    param.setCity(140);
    param.setOptionAOn(true);
    param.setFeldquinModeOn(true);
    param.setLanguage(QLocale::Italian);
    param.setCodePage(1251);
    param.setCloudMode(0);
    param.setOriginalOifUid("{first}");
    MyDynDnsItem dns;
    dns.setAlias(QStringLiteral("home"));
    param.setDynDns(dns);
    param.setModuleTypeValues({{moduleCode(true), 42}});
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << param;
    }
    // The writer uses version 9, the newest that the reader knows.
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000009"));
    MyParamGlobal back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back == param);
    // The comparison above leaves out the original identifier, so it has to be checked on its own.
    QCOMPARE(back.getOriginalOifUid(), QByteArray("{first}"));
    QCOMPARE(back.getDynDns().getAlias(), QStringLiteral("home"));
    QCOMPARE(back.getModuleTypeValues(), param.getModuleTypeValues());
}

void TestMyParamGlobal::olderStreams_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("hasLanguage");
    QTest::addColumn<QByteArray>("uid");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<int>("cloud");
    // A field that a version lacks keeps what the object held before. The original identifier has
    // a case in between: versions 6 and 7 carry just the current identifier, and the original is
    // set to the same.
    for (int v = 1; v <= 9; ++v) {
        const bool language = v >= 2;
        const QByteArray uid = v >= 6 ? QByteArray("{uid}") : QByteArray("{mine}");
        const QByteArray original = v >= 8 ? QByteArray("{original}") : v >= 6 ? QByteArray("{uid}") : QByteArray("{mine-original}");
        const int cloud = v >= 7 ? 1 : -1;
        QTest::addRow("version %d", v) << v << language << uid << original << cloud;
    }
}

void TestMyParamGlobal::olderStreams()
{
    QFETCH(int, version);
    QFETCH(bool, hasLanguage);
    QFETCH(QByteArray, uid);
    QFETCH(QByteArray, original);
    QFETCH(int, cloud);
    MyParamGlobal param;
    // Both identifiers get their own texts first, so one that was kept can be told from one that
    // was read or newly generated.
    param.setOifUid("{mine}");
    param.setOriginalOifUid("{mine-original}");
    QDataStream in(streamOfVersion(version, StreamFields()));
    in >> param;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(param.getCityIndex(), 3);
    QVERIFY(param.isOptionAOn());
    QVERIFY(!param.isFeldquinModeOn());
    QCOMPARE(param.getCodePage(), quint16(1250));
    QCOMPARE(param.getNtpInfo().getTimeZone(), QByteArray("Europe/Paris"));
    QCOMPARE(param.getLanguage(), hasLanguage ? int(QLocale::German) : int(QLocale::English));
    QCOMPARE(param.getOifUid(), uid);
    QCOMPARE(param.getOriginalOifUid(), original);
    QCOMPARE(int(param.getCloudMode()), cloud);
    // The value went through single precision, so it is compared as a float; as a double it would
    // not match 12.7.
    QCOMPARE(float(param.getAbsenceHeatingSetPoint()), 12.7f);
}

void TestMyParamGlobal::unknownModuleTypeKeepsPreviousValues()
{
    const quint8 known = moduleCode(true);
    const quint8 unknown = moduleCode(false);
    QVERIFY(known != 0 && unknown != 0);
    StreamFields fields;
    fields.city = 9;
    // The unknown type stands between two known ones, so the test shows what happens to pairs on
    // both sides of it.
    fields.moduleValues = {{known, 1}, {unknown, 2}, {known, 3}};
    QByteArray bytes = streamOfVersion(9, fields);
    // a record after this one must still be read in step
    {
        // Append puts the number behind the record; WriteOnly alone would start at the first byte
        // and overwrite the version.
        QDataStream tail(&bytes, QIODevice::Append);
        tail << qint32(0x12345678);
    }

    MyParamGlobal param;
    param.setModuleTypeValues({{known, 77}});
    LogCapture cap;
    QDataStream in(bytes);
    in >> param;
    QVERIFY(cap.contains("Unable to validate QBaseModuleDefs::ModuleType in MyParamGlobal v9"));
    // One unknown type drops the whole list from the stream, the known pairs too, and the earlier
    // 77 stays. The other fields are still applied, as the city shows.
    QCOMPARE(param.getModuleTypeValues(), (QMap<quint8, int>{{known, 77}}));
    QCOMPARE(param.getCityIndex(), 9);
    // The pairs that were dropped must still have been read to the end, or this number would come
    // out wrong.
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, 0x12345678);

    // without the unknown code, a later pair replaces an earlier one
    fields.moduleValues = {{known, 1}, {known, 3}};
    QDataStream in2(streamOfVersion(9, fields));
    in2 >> param;
    // The earlier 77 is gone as well: a list that is accepted replaces the old values.
    QCOMPARE(param.getModuleTypeValues(), (QMap<quint8, int>{{known, 3}}));
}

void TestMyParamGlobal::unknownVersionChangesNothing()
{
    MyParamGlobal param;
    param.setCity(5);
    const MyParamGlobal before = param;
    QByteArray bytes = streamOfVersion(9, StreamFields());
    // The version is the first four bytes, high byte first. The data behind it stays a good
    // version 9 record, so the number 10 is the sole reason to refuse it.
    OvBytes::putBe32(bytes, 0, 10);
    LogCapture cap;
    QDataStream in(bytes);
    in >> param;
    QVERIFY(cap.contains("!! version of MyParamGlobal not handled"));
    QVERIFY(param == before);
}

void TestMyParamGlobal::truncatedStreamChangesNothing()
{
    MyParamGlobal param;
    param.setCity(5);
    const MyParamGlobal before = param;
    QByteArray bytes = streamOfVersion(5, StreamFields());
    // A version 5 stream ends with the MyDynDnsItem, so the cut falls inside the last field, when
    // the city and the set points have already been read. They must not be applied.
    bytes.chop(6);
    LogCapture cap;
    QDataStream in(bytes);
    in >> param;
    QVERIFY(cap.contains("Unable to deserialize MyParamGlobal v5"));
    QVERIFY(param == before);
}

void TestMyParamGlobal::invalidTimeZoneFallsBack()
{
    MyParamGlobal param;
    MyNtpInfo ntp;
    ntp.setTimeZone("Mars/Olympus");
    LogCapture cap;
    param.setNtpInfo(ntp);
    // The name itself is replaced when it is set, so getNtpInfo() and getTimeZone() agree
    // afterwards.
    QCOMPARE(param.getNtpInfo().getTimeZone(), QByteArray("Europe/Brussels"));
    QCOMPARE(param.getTimeZone(), QTimeZone("Europe/Brussels"));
    QVERIFY(cap.containsPart(QStringLiteral("Invalid TZ ID")));
    QVERIFY(cap.containsPart(QStringLiteral("Default to \"Europe/Brussels\"")));
}

void TestMyParamGlobal::newInstallationTakesTheMachineZone_data()
{
    QTest::addColumn<QByteArray>("machine");
    QTest::addColumn<QByteArray>("taken");
    // zones Qt computes with, whether or not it lists them as available
    QTest::newRow("Etc/UTC") << QByteArray("Etc/UTC") << QByteArray("Etc/UTC");
    QTest::newRow("UTC") << QByteArray("UTC") << QByteArray("UTC");
    QTest::newRow("Europe/Brussels") << QByteArray("Europe/Brussels") << QByteArray("Europe/Brussels");
    QTest::newRow("Asia/Tokyo") << QByteArray("Asia/Tokyo") << QByteArray("Asia/Tokyo");
    // one it cannot: the default zone
    QTest::newRow("path") << QByteArray("../../etc/passwd") << QByteArray("Europe/Brussels");
}

void TestMyParamGlobal::newInstallationTakesTheMachineZone()
{
    QFETCH(QByteArray, machine);
    QFETCH(QByteArray, taken);
    // The zone is taken at construction, so the object has to be built inside the callback; the
    // checks run after it and must still see the same zone.
    const MyParamGlobal param = withMachineZone(machine, [] { return MyParamGlobal(); });
    QCOMPARE(param.getNtpInfo().getTimeZone(), taken);
    QVERIFY(param.getTimeZone().isValid());
    QCOMPARE(param.getTimeZone().id(), taken);
}

void TestMyParamGlobal::equality()
{
    MyParamGlobal a;
    MyParamGlobal b = a;
    QVERIFY(a == b);
    // Set points are not compared exactly: against the default, 12.05 still counts as equal and
    // 12.2 does not.
    b.setAbsenceHeatingSetPoint(12.05);
    QVERIFY(a == b);
    b.setAbsenceHeatingSetPoint(12.2);
    QVERIFY(a != b);
    b = a;
    // The original identifier and the debug menu take no part in the comparison, unlike the
    // current identifier changed further down.
    b.setOriginalOifUid("{other}");
    b.setDebugMenuOn(true);
    QVERIFY(a == b);
    b.setOifUid("{other}");
    QVERIFY(a != b);
}

void TestMyParamGlobal::debugMenuIsNotCarried()
{
    MyParamGlobal param;
    param.setDebugMenuOn(true);
    // Copying and assigning are not full copies. The module values get lost on assignment although
    // the stream does carry them, so code that needs them has to pass them on itself.
    param.setModuleTypeValues({{moduleCode(true), 1}});
    const MyParamGlobal copy(param);
    QVERIFY(!copy.isDebugMenuOn());
    MyParamGlobal assigned;
    assigned = param;
    QVERIFY(!assigned.isDebugMenuOn());
    QVERIFY(assigned.getModuleTypeValues().isEmpty());

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The flag is on in the source here, so its absence after reading shows that the stream
        // leaves it out too.
        out << param;
    }
    MyParamGlobal back;
    QDataStream in(bytes);
    in >> back;
    QVERIFY(!back.isDebugMenuOn());
}

QTEST_GUILESS_MAIN(TestMyParamGlobal)
#include "tst_myparamglobal.moc"
