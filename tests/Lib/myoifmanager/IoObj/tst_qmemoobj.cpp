/*
 * Checks QMemoObj, a group of IOs, from its per-kind tables to its stored forms. Members are added
 * as bare IO pointers, and the memo derives its condition answers and its icon from their states.
 * Condition arguments travel as a ten-byte array built by condition(). The later tests cover the
 * option flags, the legacy SMemo row, addressing, replacing members and the streams, including how
 * damaged data is turned down.
 */
#include <QtTest>

#include "IoObj/qdimio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtorio.h"
#include "IoObj/qwyzio.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovbytes.h"
#include "ovstream.h"

namespace {
// The count sits at index 1 and the other nine bytes are zero: condition(2) is 00 02 followed by
// eight zero bytes.
QByteArray condition(int n)
{
    QByteArray data(10, '\0');
    data[1] = char(n);
    return data;
}
} // namespace

class TestQMemoObj : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void counts_data();
    void counts();
    void conditionValueChecks();
    void nodeIcon();
    void options();
    void legacyRow();
    void legacyRowLongName();
    void address();
    void replaceIo();
    void paramStream();
    void optionStreams();
};

// Gives, per kind, the images in slots 0 and 1, whether the kind offers condition texts, and its
// display text. The number is cast to the enum unchecked, so values without a kind of their own
// can be tried too.
void TestQMemoObj::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("image0");
    QTest::addColumn<int>("image1");
    QTest::addColumn<bool>("conditions");
    QTest::addColumn<QString>("text");
    QTest::newRow("mixed") << 0 << 94 << 95 << true << "Mixed group";
    // Having a display text doesn't imply condition texts: shutters and video have the first
    // without the second.
    QTest::newRow("shutters") << 1 << 0 << 23 << false << "Group of shutters";
    QTest::newRow("dimmers") << 2 << 7 << 24 << true << "Group of dimmers";
    QTest::newRow("audio") << 3 << 142 << 143 << true << "Group of audio outputs";
    QTest::newRow("owej") << 4 << 107 << 106 << true << "Group of OWEJ01's";
    QTest::newRow("follower") << 5 << 94 << 95 << false << "";
    QTest::newRow("video") << 8 << 94 << 95 << false << "Group of video outputs";
    QTest::newRow("fan") << 10 << 107 << 106 << true << "Group of fan outputs";
    QTest::newRow("dali") << 11 << 7 << 24 << true << "Group of DALI slaves";
    QTest::newRow("none 12") << 12 << 94 << 95 << false << "";
    QTest::newRow("rgbw") << 14 << 94 << 95 << true << "Group of RGBW outputs";
    // A number past the last kind must fall back to images 94 and 95, no conditions and an empty
    // text, exactly as kinds 5 and 12 do.
    QTest::newRow("above 14") << 20 << 94 << 95 << false << "";
}

void TestQMemoObj::kinds()
{
    QFETCH(int, kind);
    // The braces are needed: with parentheses this line would declare a function named memo taking
    // a parameter named kind.
    QMemoObj memo{QMemoObj::EnumMemoType(kind)};
    QTEST(int(memo.getImage(0)), "image0");
    QTEST(int(memo.getImage(1)), "image1");
    QCOMPARE(int(memo.getImage(2)), 0);
    QCOMPARE(int(memo.getImage(4)), 0);
    QFETCH(bool, conditions);
    // A kind offers the full set of eight texts or none. The two looked up below map to the action
    // numbers 12 and 42 that the counting rows use.
    QCOMPARE(memo.getConditionTexts().size(), conditions ? 8 : 0);
    if (conditions) {
        QCOMPARE(memo.getConditionTexts().value(QStringLiteral("At least on")), 12);
        QCOMPARE(memo.getConditionTexts().value(QStringLiteral("All off")), 42);
    }
    QTEST(QMemoObj::getMemoTypeText(QMemoObj::EnumMemoType(kind)), "text");
}

// A row builds a memo with the given numbers of on and off members and asks one action with the
// threshold n; the result is 1 for met and 0 for not met.
void TestQMemoObj::counts_data()
{
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("result");
    // A threshold of 0 isn't met for free: with no member on, "at least on" fails although 0 is
    // not below 0. The empty memo further down behaves the same way.
    QTest::newRow("at least on, n 0, all off") << 0 << 3 << 12 << 0 << 0;
    QTest::newRow("at least on, 2 of 2") << 2 << 1 << 12 << 2 << 1;
    QTest::newRow("at least on, 2 of 3 missing") << 1 << 2 << 12 << 2 << 0;
    QTest::newRow("at least off, 2") << 1 << 2 << 13 << 2 << 1;
    QTest::newRow("empty, at least on n 0") << 0 << 0 << 12 << 0 << 0;
    // The limit itself is still allowed: one on with n 1 passes, while two on with n 1 fails.
    QTest::newRow("at most on, 1 of 1") << 1 << 2 << 37 << 1 << 1;
    QTest::newRow("at most on, exceeded") << 2 << 1 << 37 << 1 << 0;
    QTest::newRow("at most off, 3 of 2") << 0 << 3 << 38 << 2 << 0;
    QTest::newRow("exactly on, 2") << 2 << 1 << 39 << 2 << 1;
    QTest::newRow("exactly on, fewer") << 1 << 2 << 39 << 2 << 0;
    // Action 16 gives the answer of an exact count here: one member on and n 1 match.
    QTest::newRow("equal action 16") << 1 << 0 << 16 << 1 << 1;
    // An exact count of 0 does hold for an empty memo, unlike "at least" with 0.
    QTest::newRow("empty, exactly on n 0") << 0 << 0 << 39 << 0 << 1;
    QTest::newRow("exactly off, 1") << 2 << 1 << 40 << 1 << 1;
    QTest::newRow("all on") << 3 << 0 << 41 << 0 << 1;
    QTest::newRow("all on, one off") << 2 << 1 << 41 << 0 << 0;
    // Action 1 answers like 41 for a memo whose members are all on, and action 2 like 42 for one
    // that still has a member on.
    QTest::newRow("all on, action 1") << 2 << 0 << 1 << 0 << 1;
    // With no member to contradict them, "all on" and "all off" both hold for an empty memo.
    QTest::newRow("empty, all on") << 0 << 0 << 41 << 0 << 1;
    QTest::newRow("empty, all off") << 0 << 0 << 42 << 0 << 1;
    QTest::newRow("all off, action 2, one on") << 1 << 2 << 2 << 0 << 0;
}

void TestQMemoObj::counts()
{
    QFETCH(int, on);
    QFETCH(int, off);
    QFETCH(int, action);
    QFETCH(int, n);
    QList<QTorIo *> ios;
    QMemoObj memo(QMemoObj::MemoShutters);   // no condition texts, but the counts still answer
    for (int i = 0; i < on + off; ++i) {
        ios.append(QBaseIo::make<QTorIo>(nullptr, quint8(i)));
        // The first members are switched on and the rest off: on 1 and off 2 give the states 1, 0,
        // 0.
        ios.last()->setOnState(i < on ? 1 : 0);
        memo.addIo(ios.last());
    }
    QTEST(int(memo.isStatusMatches(MyCondition::EnumConditionAction(action), condition(n))), "result");
    // These IOs were made without a module, so the test itself disposes of them, once the memo has
    // given its answer.
    QBaseIo::discardAll(ios);
}

void TestQMemoObj::conditionValueChecks()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setName(QStringLiteral("Hall"));
    // The argument must be a byte array; a plain integer can't be evaluated and yields 2, as does
    // the array of one byte below, which ends before the count at index 1.
    QCOMPARE(int(memo.isStatusMatches(MyCondition::CondMemoAllOn, QVariant(1))), 2);
    LogCapture cap;
    // a short parameter array cannot be evaluated
    QCOMPARE(int(memo.isStatusMatches(MyCondition::CondMemoAllOn, QByteArray(1, '\1'))), 2);
    QVERIFY(cap.containsPart(QStringLiteral("Incomplete condition data for memo")));
    // An action the memo doesn't know is answered with 0 and a log line, not with the 2 used for
    // unusable data.
    QCOMPARE(int(memo.isStatusMatches(MyCondition::CondTempHigher, condition(0))), 0);
    QVERIFY(cap.contains(QStringLiteral("Condition not handled 7")));
}

void TestQMemoObj::nodeIcon()
{
    LogCapture cap;
    QMemoObj dali(QMemoObj::MemoDali);
    dali.setName(QStringLiteral("Empty"));
    // Assigning the hardware group alone doesn't change the icon: as long as the memo is empty the
    // plain off icon is returned and a message logged. The Hw variants appear once a member is
    // added.
    dali.setHwGroupAssigned(true);
    QCOMPARE(dali.getNodeIcon(true), QStringLiteral(":/Icons/MemoDaliOffIco"));
    QVERIFY(cap.contains(QStringLiteral("Memo is empty \"Empty\"")));

    LocalObjects local;
    QDimIo &dim = local.make<QDimIo>(nullptr, 0);
    dali.addIo(&dim);
    QCOMPARE(dali.getNodeIcon(true), QStringLiteral(":/Icons/MemoDaliHwOffIco"));
    dim.setDimValue(50);
    QCOMPARE(dali.getNodeIcon(true), QStringLiteral(":/Icons/MemoDaliHwOnIco"));
    // Passing false gives the off icon even though the dimmer is still at 50.
    QCOMPARE(dali.getNodeIcon(false), QStringLiteral(":/Icons/MemoDaliHwOffIco"));

    // a shutter memo is "on" for a shutter member whatever its state
    QMemoObj shutters(QMemoObj::MemoShutters);
    QWyzIo &wyz = local.make<QWyzIo>(nullptr, 0);
    wyz.setWyzOutputStatus(5);
    QVERIFY(!wyz.isStatusOn());
    shutters.addIo(&wyz);
    QCOMPARE(shutters.getNodeIcon(true), QStringLiteral(":/Icons/MemoWyzOnIco"));
    // The dimmer is still on at this point, yet the icon is off: a shutter memo looks at the type
    // of its member here, not at its state.
    QMemoObj notShutters(QMemoObj::MemoShutters);
    notShutters.addIo(&dim);
    QCOMPARE(notShutters.getNodeIcon(true), QStringLiteral(":/Icons/MemoWyzOffIco"));

    QMemoObj none(QMemoObj::MemoNone7);
    none.addIo(&dim);
    QCOMPARE(none.getNodeIcon(true), QStringLiteral(":/Icons/DefaultIco"));
}

// AvoidAsHwGroup and PriorAsHwGroup exclude each other. Whenever both would end up set, both are
// dropped and the other flags kept, whether they arrive one after the other or in a single call.
void TestQMemoObj::options()
{
    QMemoObj memo(QMemoObj::MemoDali);
    memo.setOptionFlag(QMemoObj::AvoidAsHwGroup, true);
    QCOMPARE(int(memo.getOptionFlags()), int(QMemoObj::AvoidAsHwGroup));
    // Avoid is already set, so adding Prior and DirectDim brings the pair together; the pair is
    // removed and DirectDim is what remains.
    memo.setOptionFlag(QMemoObj::PriorAsHwGroup | QMemoObj::DirectDim, true);
    QCOMPARE(int(memo.getOptionFlags()), int(QMemoObj::DirectDim));
    memo.setOptionFlags(QMemoObj::AvoidAsHwGroup | QMemoObj::PriorAsHwGroup);
    QCOMPARE(int(memo.getOptionFlags()), 0);
    memo.setOptionFlags(QMemoObj::PriorAsHwGroup);
    memo.setOptionFlag(QMemoObj::PriorAsHwGroup, false);
    QCOMPARE(int(memo.getOptionFlags()), 0);
}

void TestQMemoObj::legacyRow()
{
    const QTextCodec *codec = OvBytes::codecForCodePage(1252);
    SMemo row;
    QByteArray &b = row.bytes();
    OvBytes::putU8(b, 6, 0x84);
    // The kind stored in the row wins over the one passed to the constructor: the memo is created
    // with MemoMixed and comes out as kind 3.
    OvBytes::putU8(b, 8, 3);
    OvBytes::putU8(b, 9, 0x03 | 0x04);
    // Image numbers take two bytes, low byte first: 301 is 0x012D and is stored as 2D 01. Both
    // values exceed 255, so losing the high byte would show.
    OvBytes::putLe16(b, 10, 301);
    OvBytes::putLe16(b, 12, 302);
    // The accented letter makes the name depend on the code page, which plain ASCII would not.
    row.putText(20, 64, QString::fromUtf8("Salle à manger"), codec);
    QMemoObj memo(&row, QMemoObj::MemoMixed, codec);
    QCOMPARE(memo.getName(), QString::fromUtf8("Salle à manger"));
    QCOMPARE(int(memo.getMemoType()), 3);
    QCOMPARE(int(memo.getOptionFlags()), int(QMemoObj::DirectDim));   // both group choices cleared
    QVERIFY(memo.isExpanded());
    QVERIFY(memo.isVisibleOnScreen());
    QCOMPARE(memo.getImage(0), quint16(301));
    QCOMPARE(memo.getImage(1), quint16(302));
    QCOMPARE(int(memo.getOv2Flags()), 0x84);
    QCOMPARE(memo.getConditionTexts().size(), 8);

    // without a codec the installation's default code page is used
    QMemoObj noCodec(&row, QMemoObj::MemoMixed, nullptr);
    QCOMPARE(noCodec.getName(), QString::fromUtf8("Salle à manger"));

    // Without a row the kind comes from the argument, but the images stay 0 instead of taking the
    // 7 that a dimmer memo gets from the other constructor.
    QMemoObj noRow(nullptr, QMemoObj::MemoDimmers, codec);
    QCOMPARE(int(noRow.getMemoType()), 2);
    QCOMPARE(int(noRow.getImage(0)), 0);
}

void TestQMemoObj::legacyRowLongName()
{
    SMemo row;
    // Fills the name field and whatever follows it with no terminator. Reading has to stop after
    // the 64 bytes of the field, at byte 83.
    for (int i = 20; i < SMemo::kSize; ++i)
        row.bytes()[i] = 'n';
    QMemoObj memo(&row, QMemoObj::MemoMixed, OvBytes::codecForCodePage(1252));
    QCOMPARE(memo.getName(), QString(64, QLatin1Char('n')));
}

void TestQMemoObj::address()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setName(QStringLiteral("M"));
    // Offset 26 is 0x1A. The serial adds it to 0xFC000000, while the address texts show the offset
    // alone, as six hex digits or in decimal.
    memo.setOv2Offset(26);
    QCOMPARE(memo.getSerial(), 0xFC00001Au);
    QCOMPARE(memo.getAbsoluteAdrInString(true), QStringLiteral("0x00001a"));
    QCOMPARE(memo.getAbsoluteNumberInString(false), QStringLiteral("26"));
    QCOMPARE(memo.getNameWithAddress(true), QStringLiteral("M [0x00001a]"));
}

void TestQMemoObj::replaceIo()
{
    LocalObjects local;
    QTorIo &a = local.make<QTorIo>(nullptr, 0);
    QTorIo &b = local.make<QTorIo>(nullptr, 1);
    QTorIo &c = local.make<QTorIo>(nullptr, 2);
    QWyzIo &w = local.make<QWyzIo>(nullptr, 3);
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.addIo(&a);
    memo.addIo(&b);
    // The new member takes over the position of the old one: c lands at index 0, b stays at index
    // 1 and the memo doesn't grow.
    QVERIFY(memo.replaceIo(&a, &c));
    QCOMPARE(memo.getIo(0), static_cast<QBaseIo *>(&c));
    QCOMPARE(memo.getIo(1), static_cast<QBaseIo *>(&b));
    QCOMPARE(memo.getIo(2), static_cast<QBaseIo *>(nullptr));
    LogCapture cap;
    // The first argument has left the memo by now, so there is nothing to replace.
    QVERIFY(!memo.replaceIo(&a, &b));
    QVERIFY(cap.containsPart(QStringLiteral("does not belong to")));
    // Giving w a different type number makes it unfit to replace b. The refusal must keep b in the
    // memo, which the removal at the end relies on.
    w.setOv2Type(3);
    QVERIFY(!memo.replaceIo(&b, &w));
    QVERIFY(cap.containsPart(QStringLiteral("does not have the same type as")));
    QVERIFY(memo.isOnSingleModule());
    QVERIFY(memo.removeIo(&b));
    QVERIFY(!memo.removeIo(&b));
}

void TestQMemoObj::paramStream()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setParamNg(QString::fromUtf8("extension ü"));
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        memo.serializeParam(s);
    }
    // The stream starts with the version, 1, as a big-endian 32-bit number.
    QCOMPARE(bytes.left(4), QByteArray("\0\0\0\1", 4));
    QMemoObj back(QMemoObj::MemoMixed);
    QDataStream r(bytes);
    OvStream::prepare(r);
    back.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QCOMPARE(back.getParamNg(), memo.getParamNg());

    LogCapture cap;
    QByteArray bad;
    {
        QDataStream s(&bad, QIODevice::WriteOnly);
        // version 2 adds the light-bus groups: 3 is a later one
        s << qint32(3) << qint32(3) << QByteArray("abc");
    }
    QMemoObj other(QMemoObj::MemoMixed);
    other.setName(QStringLiteral("Other"));
    QDataStream r2(bad);
    other.deSerializeParam(r2);
    QVERIFY(cap.contains(QStringLiteral("Version of memo param NG not handled for \"Other\"")));
    // The stream itself is marked corrupt, so a caller that goes on reading sees the failure and
    // not just the log line.
    QCOMPARE(r2.status(), QDataStream::ReadCorruptData);

    // a byte count beyond the record is refused before anything is read
    QByteArray huge;
    {
        QDataStream s(&huge, QIODevice::WriteOnly);
        // Announces almost 2 GB of text with nothing behind it. After this and the previous
        // failure the parameter text must still be empty.
        s << qint32(1) << qint32(0x7FFFFFF0);
    }
    QDataStream r3(huge);
    other.deSerializeParam(r3);
    QVERIFY(r3.status() != QDataStream::Ok);
    QVERIFY(cap.contains(QStringLiteral("deSerializeParam Unable to extract memo param NG")));
    QCOMPARE(other.getParamNg(), QString());
}

void TestQMemoObj::optionStreams()
{
    // Registration has to come first, since the lookup by name at the end finds only registered
    // types.
    QMemoObj::registerMetaTypes();
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s << QMemoObj::MemoOption(QMemoObj::DirectDim)
          << QMemoObj::MemoOptions(QMemoObj::DirectDim | QMemoObj::PriorAsHwGroup);
    }
    // A single option takes one byte, a combination four in big-endian order: DirectDim is 04, and
    // DirectDim with PriorAsHwGroup is 4 + 2 = 6.
    QCOMPARE(bytes, QByteArray("\x04\0\0\0\x06", 5));
    QDataStream r(bytes);
    QMemoObj::MemoOption option = QMemoObj::None;
    QMemoObj::MemoOptions options;
    r >> option >> options;
    QCOMPARE(option, QMemoObj::DirectDim);
    QCOMPARE(int(options), 6);
    QVERIFY(QMetaType::type("QMemoObj::MemoOptions") != QMetaType::UnknownType);

    // a byte that is no single option reads as None
    for (const char stray : {'\x03', '\x80', '\x10'}) {
        QDataStream in(QByteArray(1, stray));
        // Presetting another option proves that None was really written by the read. The stream
        // stays Ok, so a stray byte doesn't stop the rest from being read.
        option = QMemoObj::DirectDim;
        in >> option;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(option, QMemoObj::None);
    }
}

QTEST_GUILESS_MAIN(TestQMemoObj)
#include "tst_qmemoobj.moc"
