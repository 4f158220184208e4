/*
 * Tests the plain clock QHorlObj and its sunrise and sunset variant MyHorlAstroObj: their texts,
 * binary record, status updates, parameter stream and links. A record is filled from one clock and
 * read by a second, so both directions are checked against fixed byte positions. The astro clocks
 * share one static cache of the day's sun times, which any of them may refill, so the order in
 * which they are created matters. Each test therefore starts with a pinned date and an empty
 * cache, and leaves neither behind.
 */
#include <QDataStream>
#include <QtTest>
#include <memory>

#include "IoObj/myhorlastroobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qtorio.h"
#include "LinkObj/qlinkclockio.h"
#include "oiftestaccess.h"
#include "Tools/qsun.h"
#include "logcapture.h"
#include "ovbytes.h"
#include "ovclock.h"
#include "status/myclockstatus.h"

namespace {

// A clock link whose record offsets the test sets.
QBaseLink *chainLink(QHorlObj *clock, QBaseIo *relay, int own, int next)
{
    auto *link = new QLinkClockIo(nullptr, nullptr, 0, clock, relay);
    link->setOv2Offset(own);
    link->setNextLinkOffset(next);
    return link;
}

// Keeps the values in the given order, which statusUpdate() relies on to see which one wins.
MyStatusData clockStatus(int kind, const QList<MyClockStatus> &values)
{
    MyStatusData s;
    s.setStatusType(kind);
    for (const MyClockStatus &v : values)
        s.appendValue(0, QVariant::fromValue(v));
    return s;
}

// Used both for the pinned clock and for filling the sun cache, so that injected times count as
// today's.
const QDate kToday(2026, 3, 20);

} // namespace

class TestQHorlObj : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init() and cleanup() around each test function, and around each row of a
    // data-driven one.
    void init();
    void cleanup();

    void description_data();
    void description();
    void defaultsAndSerial();
    void recordRoundTrip();
    void nullRecord();
    void statusUpdate();
    void streamKeepsParamNg();
    void linksAndQueries();

    void astroDescription();
    void astroOffsetText_data();
    void astroOffsetText();
    void astroRecordOffset();
    void astroRefusedSetters();
    void sunCacheShared();
    void failedSunTimeIsNotCachedAllDay();
    void astroWrongKind();
};

void TestQHorlObj::init()
{
    // This sets the default locale only; QLocale::system() is unaffected, which is why
    // description() may still have to skip rows.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    OvClock::setFixed(QDateTime(kToday, QTime(12, 0), Qt::UTC));
    // The cache is static, so times left by one test would otherwise show up in the next.
    MyHorlAstroObj::resetSunCache();
}

void TestQHorlObj::cleanup()
{
    OvClock::reset();
    MyHorlAstroObj::resetSunCache();
}

void TestQHorlObj::description_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("text");
    QTest::newRow("every day") << 5 << 0x7F << "Garden [07:30:00] [Everyday]";
    // An empty mask reads as every day. Bit 7 names no day, so 0x80 in the next row counts as
    // empty too.
    QTest::newRow("no day") << 5 << 0x00 << "Garden [07:30:00] [Everyday]";
    QTest::newRow("bit 7 only") << 5 << 0x80 << "Garden [07:30:00] [Everyday]";
    // Bit 0 is Sunday and bit 6 Saturday: 0x41 sets these two, and 0x3E sets bits 1 to 5, Monday
    // to Friday.
    QTest::newRow("weekend") << 5 << 0x41 << "Garden [07:30:00] [Weekend]";
    QTest::newRow("weekdays") << 5 << 0x3E << "Garden [07:30:00] [Weekdays]";
    QTest::newRow("sun mon") << 5 << 0x03 << "Garden [07:30:00] [Sun Mon]";
    QTest::newRow("mon to sat") << 5 << 0x7E << "Garden [07:30:00] [Mon Tue Wed Thu Fri Sat]";
    // A startup clock shows neither its time nor its days, although both are set.
    QTest::newRow("startup") << 244 << 0x03 << "Garden [Startup]";
}

void TestQHorlObj::description()
{
    QFETCH(int, kind);
    QFETCH(int, days);
    QFETCH(QString, text);
    QHorlObj clock{quint8(kind)};
    clock.setName(QStringLiteral("Garden"));
    clock.setTime(QTime(7, 30, 0));
    clock.setDaysOfWeek(quint8(days));
    const QLocale::Language language = QLocale::system().language();
    // Only these two masks list single day names; the other rows use fixed words and can run under
    // any system language.
    if (kind == 5 && (days == 0x03 || days == 0x7E) && language != QLocale::English && language != QLocale::C)
        QSKIP("day names come from the system locale");
    QCOMPARE(clock.getDescription(), text);
}

void TestQHorlObj::defaultsAndSerial()
{
    QHorlObj clock(5);
    QCOMPARE(clock.getName(), QString("Clock"));
    QCOMPARE(clock.getNodeIcon(), QString(":/Icons/HorlIco"));
    QCOMPARE(clock.getImage(0), quint16(54));
    QCOMPARE(clock.getImage(1), quint16(0));
    QCOMPARE(clock.getDaysOfWeek(), quint8(0x7F));
    QVERIFY(clock.isActive());
    QCOMPARE(QHorlObj(244).getName(), QString("Startup clock"));
    QCOMPARE(QHorlObj::getKindIcon(242), QString(":/Icons/SunRiseIco"));
    QCOMPARE(QHorlObj::getKindIcon(243), QString(":/Icons/SunSetIco"));
    QCOMPARE(QHorlObj::getKindIcon(244), QString(":/Icons/StartupHorlIco"));

    // The serial combines a fixed high part with the record offset: 0xF8000000 + 3 = 0xF8000003.
    clock.setOv2Offset(3);
    QCOMPARE(clock.getSerial(), 0xF8000003u);

    // Expanded is bit 0x80 and visible is bit 0x04, so 0x01 becomes 0x85. Clearing expanded must
    // leave the other two bits, 0x05.
    clock.setFlags(0x01);
    clock.setExpanded(true);
    clock.setVisibleOnScreen(true);
    QCOMPARE(clock.getFlags(), quint8(0x85));
    clock.setExpanded(false);
    QCOMPARE(clock.getFlags(), quint8(0x05));

    LogCapture cap;
    // The image comes first and the index second. Index 4 is out of range: writing logs a warning
    // and reading gives 0.
    clock.setImage(7, 4);
    QVERIFY(cap.containsPart("Offset out of range"));
    QCOMPARE(clock.getImage(4), quint16(0));
}

void TestQHorlObj::recordRoundTrip()
{
    QHorlObj clock(5);
    clock.setName(QStringLiteral("Entrée"));
    clock.setTime(QTime(21, 5, 9));
    // Bit 7 is set on purpose: the description ignores it, but the record must carry it both ways.
    clock.setDaysOfWeek(0x83);
    clock.setDay(12);
    clock.setMonth(6);
    clock.setYear(26);
    clock.setRoomId(0x0102);
    clock.setFlags(0x84);
    clock.setImage(0x1234, 2);
    clock.setSystemClock(true);

    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    THorloge rec;
    QVERIFY(clock.fillOv2Table(&rec, codec));
    const QByteArray &r = rec.bytes();
    QCOMPARE(r.size(), 92);
    QCOMPARE(OvBytes::getU8(r, 0), quint8(1));
    QCOMPARE(OvBytes::getU8(r, 1), quint8(0x83));
    QCOMPARE(OvBytes::getLe16(r, 2), quint16(0x0102));
    // Hour, minute and second take one byte each: 21, 5, 9 is 15 05 09 in hexadecimal.
    QCOMPARE(r.mid(4, 3), QByteArray::fromHex("150509"));
    // The date is stored year first: 26, 6, 12 becomes 1a 06 0c.
    QCOMPARE(r.mid(8, 3), QByteArray::fromHex("1a060c"));
    QCOMPARE(OvBytes::getU8(r, 12), quint8(0x84));
    QCOMPARE(OvBytes::getLe16(r, 20), quint16(0x1234));
    QCOMPARE(OvBytes::getU8(r, 24), quint8(5));
    QCOMPARE(OvBytes::getLe16(r, 25), quint16(0));
    QCOMPARE(OvBytes::getU8(r, 27), quint8(1));
    // The literal is split because \xe9 followed directly by e would be read as one longer hex
    // escape. The accented letter takes one byte in this codec, so six characters and the zero
    // make seven bytes.
    QCOMPARE(r.mid(28, 7), QByteArray("Entr\xe9" "e\0", 7));

    QHorlObj back(&rec, codec);
    QCOMPARE(back.getName(), clock.getName());
    QCOMPARE(back.getTime(false), clock.getTime(false));
    QCOMPARE(back.getDaysOfWeek(), quint8(0x83));
    QCOMPARE(back.getDay(), quint8(12));
    QCOMPARE(back.getMonth(), quint8(6));
    QCOMPARE(back.getYear(), quint8(26));
    QCOMPARE(back.getRoomId(), quint16(0x0102));
    QCOMPARE(back.getImage(2), quint16(0x1234));
    QVERIFY(back.isSystemClock());

    // a name is written with 63 bytes and its zero; one that fills the 64
    // bytes, as another writer may leave it, is read whole
    clock.setName(QString(70, QLatin1Char('n')));
    QVERIFY(clock.fillOv2Table(&rec, codec));
    // The name field starts at 28, so its last byte is 91, the end of the 92-byte record. A
    // 70-character name is cut to 63 to keep that byte zero.
    QCOMPARE(OvBytes::getU8(rec.bytes(), 28 + 63), quint8(0));
    QByteArray full = rec.bytes();
    full.replace(28, 64, QByteArray(64, 'x'));
    rec.setBytes(full);
    // No zero ends this name, so the reader has to stop at the field's 64 bytes by itself.
    QCOMPARE(QHorlObj(&rec, codec).getName(), QString(64, QLatin1Char('x')));
}

void TestQHorlObj::nullRecord()
{
    LogCapture cap;
    // Without a record the clock still gets a name and a kind, so callers receive a usable object
    // and a log message.
    QHorlObj clock(nullptr, nullptr);
    QVERIFY(cap.contains("structHorl is nullptr ! Set default value to attributes."));
    QCOMPARE(clock.getName(), QString("Invalid clock"));
    QCOMPARE(clock.getOvTable(), quint8(5));
}

void TestQHorlObj::statusUpdate()
{
    QHorlObj clock(5);
    MyClockStatus first;
    first.setTime(QTime(6, 0));
    first.setEnable(false);
    MyClockStatus second;
    second.setTime(QTime(8, 15));
    second.setWeekDayMask(0x3E);
    second.setDay(2);
    second.setEnable(true);

    {
        LogCapture cap;
        // Status type 44 is not one a clock handles: the answer is empty with type 0, and the time
        // stays at midnight.
        const MyStatusData answer = clock.updateStatus(clockStatus(44, {first}));
        QVERIFY(answer.getValueList().isEmpty());
        QCOMPARE(answer.getStatusType(), 0);
        QVERIFY(cap.containsPart("Type of status not handled"));
        QCOMPARE(clock.getTime(false), QTime(0, 0));
    }

    MyStatusData status = clockStatus(45, {first, second});
    // This value is not a MyClockStatus. It is skipped with a warning, and the two valid ones
    // still take effect.
    status.appendValue(1, QVariant(7));
    LogCapture cap;
    const MyStatusData answer = clock.updateStatus(status);
    // A handled status is answered with the status itself, including the value that was skipped.
    QCOMPARE(answer, status);
    QVERIFY(cap.containsPart("bad QVariant format"));
    // Values are applied in list order, so the second one wins: 08:15 replaces 06:00, and the
    // clock ends up active although the first one disabled it.
    QCOMPARE(clock.getTime(false), QTime(8, 15));
    QCOMPARE(clock.getDaysOfWeek(), quint8(0x3E));
    QCOMPARE(clock.getDay(), quint8(2));
    QVERIFY(clock.isActive());
}

void TestQHorlObj::streamKeepsParamNg()
{
    QHorlObj clock(5);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        clock.serializeParam(out);
    }
    // With no text carried, the stream is version 1 and a length of 0, four bytes each.
    QCOMPARE(bytes, QByteArray::fromHex("0000000100000000"));

    // the text a file carries survives load and save
    QByteArray carried;
    {
        QDataStream out(&carried, QIODevice::WriteOnly);
        // Version, byte count, then the bare bytes. writeRawData() adds no length of its own, so
        // the 3 has to be written here.
        out << qint32(1) << qint32(3);
        out.writeRawData("abc", 3);
    }
    QDataStream in(carried);
    clock.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(clock.getParamNg(), QString("abc"));
    QByteArray saved;
    {
        QDataStream out(&saved, QIODevice::WriteOnly);
        clock.serializeParam(out);
    }
    QCOMPARE(saved, carried);

    // an unknown version leaves the clock and marks the stream
    QByteArray v2;
    {
        QDataStream out(&v2, QIODevice::WriteOnly);
        out << qint32(2) << qint32(1);
    }
    QDataStream in2(v2);
    LogCapture cap;
    clock.deSerializeParam(in2);
    QVERIFY(cap.containsPart("Version of clock param NG not handled for"));
    QCOMPARE(in2.status(), QDataStream::ReadCorruptData);
    // The text from the earlier load must survive the refused one.
    QCOMPARE(clock.getParamNg(), QString("abc"));
}

void TestQHorlObj::linksAndQueries()
{
    QHorlObj clock(5);
    LocalObjects local;
    QTorIo &relay = local.make<QTorIo>(nullptr, 0);
    QTorIo &other = local.make<QTorIo>(nullptr, 1);
    // The offsets form the chain 10, 11, 12, where a next offset of 0 marks the end. The links are
    // added out of order to show that the list is put into chain order once the chain is complete.
    QBaseLink *l12 = chainLink(&clock, &relay, 12, 0);
    QBaseLink *l10 = chainLink(&clock, &relay, 10, 11);
    QBaseLink *l11 = chainLink(&clock, &other, 11, 12);
    clock.addLink(l12, true);
    clock.addLink(l10, true);
    clock.addLink(l11, true);
    QCOMPARE(clock.getLinkList(), (QList<QBaseLink *>{l10, l11, l12}));

    // moving without a target puts the link first
    QVERIFY(clock.moveLink(l12, nullptr));
    QCOMPARE(clock.getLinkList(), (QList<QBaseLink *>{l12, l10, l11}));

    QCOMPARE(clock.searchLinksWithIo(&other), (QList<QBaseLink *>{l11}));
    QVERIFY(clock.isUsingIo(&other));

    MyCondition onRelay(&relay);
    l10->addCondition(onRelay);
    l10->addCondition(onRelay);
    // The search gives one entry per matching condition, not per link, so a link with two of them
    // appears twice.
    QCOMPARE(clock.searchCondition(&relay), (QList<QBaseLink *>{l10, l10}));
    QVERIFY(clock.isInCondition(&relay));
    QVERIFY(!clock.isInCondition(&other));

    {
        LogCapture cap;
        // With three links the valid positions are 0 to 2, so 3 is refused and the list stays as
        // it was.
        QVERIFY(!clock.deleteLink(3));
        QVERIFY(cap.contains("No link at specified offset 3 (max 3)"));
    }
    QVERIFY(clock.deleteLink(l10));
    QCOMPARE(clock.getNumberOfLink(), 2);

    // without a chain end nothing moves
    QHorlObj loose(5);
    // 20 points to 21 and 21 back to 20, so no link has a next offset of 0 and the order of adding
    // is kept.
    QBaseLink *a = chainLink(&loose, &relay, 20, 21);
    QBaseLink *b = chainLink(&loose, &relay, 21, 20);
    loose.addLink(a, true);
    loose.addLink(b, true);
    QCOMPARE(loose.getLinkList(), (QList<QBaseLink *>{a, b}));
}

void TestQHorlObj::astroDescription()
{
    MyHorlAstroObj dawn(242, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    dawn.setName(QStringLiteral("Dawn"));
    // 5400 seconds are 1 hour 30 minutes, shown as +01h30 after the sun time; the sun time itself
    // is shown unshifted.
    dawn.setTimeOffset(5400);
    // the shared cache stands for today once filled
    MyHorlAstroObj::resetSunCache(kToday, QTime(6, 42, 10), QTime(18, 50, 0));
    QCOMPARE(dawn.getDescription(), QString("Dawn [Sunrise 06:42:10 +01h30] [Everyday]"));
    dawn.setBefore(true);
    QCOMPARE(dawn.getDescription(), QString("Dawn [Sunrise 06:42:10 -01h30] [Everyday]"));

    MyHorlAstroObj dusk(243, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), true);
    // Creating an astro clock refreshes the shared cache with computed times, so the fixed ones
    // have to be put in again after dusk is built.
    MyHorlAstroObj::resetSunCache(kToday, QTime(6, 42, 10), QTime(18, 50, 0));
    QCOMPARE(dusk.getDescription(), QString("Sunset clock [Sunset 18:50:00] [Everyday] [System]"));
}

void TestQHorlObj::astroOffsetText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << QString();
    // Eight hours, 28800 seconds, is the largest offset shown; one second more gives an empty
    // text, as does zero.
    QTest::newRow("above 8 h") << 28801 << QString();
    QTest::newRow("8 h") << 28800 << " +08h00";
    // Seconds are dropped rather than rounded, but an offset that is not zero still gets a text.
    QTest::newRow("59 s") << 59 << " +00h00";
}

void TestQHorlObj::astroOffsetText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    MyHorlAstroObj clock(242, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    clock.setTimeOffset(quint16(seconds));
    QCOMPARE(clock.getOffsetText(), text);
}

void TestQHorlObj::astroRecordOffset()
{
    THorloge rec;
    OvBytes::putU8(rec.bytes(), THorloge::InUse, 1);
    OvBytes::putU8(rec.bytes(), THorloge::Kind, 243);
    // The top bit means before the sun event and the low 15 bits are seconds: 0x8E10 is 0x8000
    // plus 0x0E10, or 3600.
    OvBytes::putLe16(rec.bytes(), THorloge::AstroOffset, 0x8E10);
    MyHorlAstroObj before(&rec, nullptr, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"));
    QVERIFY(before.isBefore());
    QCOMPARE(before.getTimeOffset(), quint16(3600));

    OvBytes::putLe16(rec.bytes(), THorloge::AstroOffset, 0x0E10);
    MyHorlAstroObj after(&rec, nullptr, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"));
    QVERIFY(!after.isBefore());
    QCOMPARE(after.getTimeOffset(), quint16(3600));

    // written back as it was read
    THorloge out;
    QVERIFY(before.fillOv2Table(&out, nullptr));
    QCOMPARE(OvBytes::getLe16(out.bytes(), THorloge::AstroOffset), quint16(0x8E10));
}

void TestQHorlObj::astroRefusedSetters()
{
    // The last argument makes the first one a system clock; the setters below treat the two
    // differently.
    MyHorlAstroObj system(242, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), true);
    MyHorlAstroObj user(242, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    const QTime sunTime = system.getTime(false);
    // The calls go through the base type, so the refusals must also hold for code that knows only
    // QHorlObj.
    QHorlObj *asClock = &system;
    asClock->setTime(QTime(1, 2, 3));
    asClock->setOvTable(5);
    asClock->setDay(12);
    asClock->setActive(0);
    QCOMPARE(system.getTime(false), sunTime);
    QCOMPARE(system.getOvTable(), quint8(242));
    QCOMPARE(system.getDay(), quint8(0));
    QVERIFY(system.isActive());
    // The same call on a user clock is accepted, which ties the refusal to the system mark and not
    // to the astro kind.
    static_cast<QHorlObj &>(user).setDay(12);
    QCOMPARE(user.getDay(), quint8(12));

    MyClockStatus status;
    status.setTime(QTime(3, 0));
    MyStatusData data = clockStatus(45, {status});
    // A plain clock echoes a type 45 status, but a system astro clock returns an empty answer and
    // keeps its sun time.
    QVERIFY(asClock->updateStatus(data).getValueList().isEmpty());
    QCOMPARE(system.getTime(false), sunTime);
}

void TestQHorlObj::sunCacheShared()
{
    QTime rise;
    QTime set;
    QSun sydney(QStringLiteral("Sydney"), QTimeZone("Australia/Sydney"));
    QCOMPARE(sydney.getCityDailySun(rise, set), 0);
    QSun brussels(QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"));
    QTime bRise;
    QCOMPARE(brussels.getCityDailySun(bRise, set), 0);
    // The two cities must differ, or the comparisons below could not tell whose times the cache
    // holds.
    QVERIFY(rise != bRise);

    MyHorlAstroObj clock(242, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    QCOMPARE(clock.getTime(false), bRise);
    // another clock fills the cache: the first one does not ask its own sun again today
    MyHorlAstroObj other(242, QStringLiteral("Sydney"), QTimeZone("Australia/Sydney"), false);
    // The Brussels clock now gives Sydney's sunrise, because the cache is keyed by day and not by
    // city.
    QCOMPARE(clock.getTime(false), rise);
    // a new sun recomputes
    clock.setSun(brussels);
    // Read through the other clock, this shows that setSun() refilled the cache for all astro
    // clocks and not just its own.
    QCOMPARE(other.getTime(false), bRise);
}

void TestQHorlObj::failedSunTimeIsNotCachedAllDay()
{
    QSun brussels(QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"));
    QTime expected;
    QTime set;
    QCOMPARE(brussels.getCityDailySun(expected, set), 0);

    // yesterday's times of another city fill the cache
    OvClock::setFixed(QDateTime(kToday.addDays(-1), QTime(12, 0), Qt::UTC));
    MyHorlAstroObj clock(242, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    // Created last, so yesterday's cache holds Sydney's times and the Brussels clock reads these
    // as the stale value.
    MyHorlAstroObj sydney(242, QStringLiteral("Sydney"), QTimeZone("Australia/Sydney"), false);
    const QTime stale = clock.getTime(false);

    // today a clock whose computation fails refreshes the cache
    OvClock::setFixed(QDateTime(kToday, QTime(12, 0), Qt::UTC));
    {
        LogCapture cap;
        // The default QTimeZone is invalid, so the sun computation fails while the object is being
        // built.
        MyHorlAstroObj broken(242, QStringLiteral("Brussels"), QTimeZone(), false);
        QVERIFY(cap.containsPart("bad getSunRiseData()"));
    }
    // the next clock asks again instead of showing stale times all day
    QVERIFY(clock.getTime(false) != stale);
    // A changed time alone would not be enough; it must match what QSun gave directly for this day
    // and city.
    QCOMPARE(clock.getTime(false), expected);
}

void TestQHorlObj::astroWrongKind()
{
    LogCapture cap;
    // Kind 5 is a plain clock, not a sunrise or sunset one. The object falls back to plain
    // defaults, and the system mark passed as true is dropped.
    MyHorlAstroObj clock(5, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), true);
    QVERIFY(cap.containsPart("Error wrong type of clock got this: "));
    QCOMPARE(clock.getName(), QString("Clock"));
    QVERIFY(!clock.isSystemClock());
}

QTEST_GUILESS_MAIN(TestQHorlObj)
#include "tst_qhorlobj.moc"
