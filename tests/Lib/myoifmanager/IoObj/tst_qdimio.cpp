/*
 * Checks the dimmer output QDimIo together with its QParamDimmer settings: conditions, icons,
 * status updates, the fixed-size SParamDimmer record and the versioned parameter stream. Outputs
 * made directly have generation 0, while those taken from a QDimModule get a generation from the
 * module's firmware version, which decides whether they have a legacy record and which form their
 * stream takes. The stream tests write with ioParamStream(), read back with deSerializeParam() and
 * check that the stream is used up, since leftover bytes would shift whatever is read next.
 * Several of them patch or cut the bytes by hand to reach older, newer and broken input.
 */
#include <QtTest>

#include "IoObj/qdimio.h"
#include "ModuleObj/qdimmodule.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamdimmer.h"
#include "ioparamstream.h"
#include "logcapture.h"
#include "ovstream.h"

// Qt Test runs the private slots in the order declared here and feeds each test from the slot of
// the same name ending in _data, so the two names have to be changed together.
class TestQDimIo : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void conditions_data();
    void conditions();
    void levelIcons_data();
    void levelIcons();
    void valueFormat();
    void firstStatusCounts();
    void statusText();
    void parameterTable();
    void stream();
    void newerDimmerModules_data();
    void newerDimmerModules();
    void ownedParameters();
    void optionsStream_data();
    void optionsStream();
    void newestGenerationInEarlierFiles();
    void streamLevelsTheRecordHolds_data();
    void streamLevelsTheRecordHolds();
};

void TestQDimIo::construction()
{
    LocalIo<QDimIo> dimHeld(nullptr, 0);
    QDimIo &dim = *dimHeld;
    QCOMPARE(int(dim.getTypeIo()), 3);
    QCOMPARE(dim.getOv2Type(), 2);
    // 53 is the character code of '5', the table type that the record tests pass as a character.
    QCOMPARE(dim.getParamTableOv2(), 53);
    QCOMPARE(dim.getParamType(), 1);
    QVERIFY(dim.canFollow());
    QVERIFY(dim.isOnChangeAllowed());
    const QHash<QString, int> actions = dim.getConditionActions();
    // The numbers are pinned because conditions_data() uses them directly as its action column.
    QCOMPARE(actions.value(QStringLiteral("On")), 1);
    QCOMPARE(actions.value(QStringLiteral("Off")), 2);
    QCOMPARE(actions.value(QStringLiteral("Higher than")), 5);
    QCOMPARE(actions.value(QStringLiteral("Lower than")), 6);
    QVERIFY(!dim.getMaskStatus());
    dim.setMaskStatus(true);
    QVERIFY(dim.getMaskStatus());
}

void TestQDimIo::conditions_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("new, on") << 0 << 1 << 0 << 0;
    QTest::newRow("new, off") << 0 << 2 << 0 << 1;
    // Both comparisons are strict: level 0 is not higher than 0, and 60 is not lower than 60.
    QTest::newRow("new, higher than 0") << 0 << 5 << 0 << 0;
    QTest::newRow("new, lower than 10") << 0 << 6 << 10 << 1;
    QTest::newRow("60, higher than 50") << 60 << 5 << 50 << 1;
    QTest::newRow("60, lower than 60") << 60 << 6 << 60 << 0;
    // The reference has to be compared as a signed number. Squeezed into an unsigned byte, -1
    // would become 255 and level 60 would no longer be higher.
    QTest::newRow("60, higher than -1") << 60 << 5 << -1 << 1;
    // An action outside the handled set gives a third result, 2, which is neither met (1) nor not
    // met (0).
    QTest::newRow("action 7") << 0 << 7 << 0 << 2;
}

void TestQDimIo::conditions()
{
    QFETCH(int, level);
    QFETCH(int, action);
    QFETCH(int, value);
    LocalIo<QDimIo> dimHeld(nullptr, 0);
    QDimIo &dim = *dimHeld;
    // Level 0 skips the setter, so the rows named "new" test an output that has not received any
    // status yet.
    if (level)
        dim.setDimValue(quint8(level));
    LogCapture cap;
    QTEST(int(dim.isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(value))), "result");
    // Comparing the whole list of warnings proves that exactly one was logged, not merely that the
    // text appears.
    if (action == 7)
        QCOMPARE(cap.messages(QtWarningMsg), QStringList{QStringLiteral("Action 7 not handled for QDimIo")});
}

void TestQDimIo::levelIcons_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("icon");
    // The on icon is chosen by rounding the level to the nearest ten, with halves going up, and
    // holding the result between 10 and 100: 14 gives 010, 15 gives 020, 94 gives 090, 95 gives
    // 100. Level 0 is lifted to 010 and 255 is cut to 100.
    QTest::newRow("0") << 0 << ":/Icons/DimIco010";
    QTest::newRow("14") << 14 << ":/Icons/DimIco010";
    QTest::newRow("15") << 15 << ":/Icons/DimIco020";
    QTest::newRow("60") << 60 << ":/Icons/DimIco060";
    QTest::newRow("94") << 94 << ":/Icons/DimIco090";
    QTest::newRow("95") << 95 << ":/Icons/DimIco100";
    QTest::newRow("100") << 100 << ":/Icons/DimIco100";
    QTest::newRow("255") << 255 << ":/Icons/DimIco100";
}

void TestQDimIo::levelIcons()
{
    QFETCH(int, level);
    LocalIo<QDimIo> dimHeld(nullptr, 0);
    QDimIo &dim = *dimHeld;
    dim.setNodeIconOff(QStringLiteral(":/Icons/DimIco000"));
    dim.setNodeIconOn(QStringLiteral(":/Icons/DimIco100"));
    // The %1 is replaced by the rounded level, padded with zeros to three digits.
    dim.setValueFormat(QStringLiteral(":/Icons/DimIco%1"));
    // This returns true for the row with level 0 as well, because the first status counts even if
    // the level stays the same.
    QVERIFY(dim.setDimValue(quint8(level)));
    QTEST(dim.getNodeIconOn(), "icon");
    QCOMPARE(dim.getNodeIconOff(), QStringLiteral(":/Icons/DimIco000"));
    // At level 0 getNodeIcon(true) gives the off icon, although getNodeIconOn() still names the
    // 010 icon.
    QCOMPARE(dim.getNodeIcon(true), level ? dim.getNodeIconOn() : QStringLiteral(":/Icons/DimIco000"));
}

void TestQDimIo::valueFormat()
{
    LocalIo<QDimIo> dimHeld(nullptr, 0);
    QDimIo &dim = *dimHeld;
    dim.setValueFormat(QStringLiteral(":/Icons/DimIco%1"));
    QCOMPARE(dim.getIconOnPattern(), QStringLiteral(":/Icons/DimIco%1"));
    // A format without %1 has no place for the level. It clears the pattern set before instead of
    // keeping it, and the next level then falls back to the default icon.
    dim.setValueFormat(QStringLiteral(":/Icons/DimIco"));
    QVERIFY(dim.getIconOnPattern().isNull());
    QVERIFY(dim.setDimValue(40));
    QCOMPARE(dim.getNodeIconOn(), QStringLiteral(":/Icons/DefaultIco"));
}

void TestQDimIo::firstStatusCounts()
{
    LocalIo<QDimIo> dimHeld(nullptr, 0);
    QDimIo &dim = *dimHeld;
    dim.setValueFormat(QStringLiteral(":/Icons/DimIco%1"));
    // A new output already stands at level 0, yet the first report of 0 counts and refreshes the
    // icon. Only the repeat is ignored.
    QVERIFY(dim.setDimValue(0));
    QCOMPARE(dim.getNodeIconOn(), QStringLiteral(":/Icons/DimIco010"));
    QVERIFY(!dim.setDimValue(0));
    QVERIFY(dim.setDimValue(30));
    QCOMPARE(dim.getDimValue(), quint8(30));
}

void TestQDimIo::statusText()
{
    LocalIo<QDimIo> dimHeld(nullptr, 0);
    QDimIo &dim = *dimHeld;
    dim.setDimValue(42);
    QCOMPARE(dim.getStatusText(), QStringLiteral("42%"));
    QVERIFY(dim.isStatusOn());
    // The reset clears the level and also the mark that a status was received.
    dim.resetStatus();
    QCOMPARE(dim.getStatusText(), QStringLiteral("0%"));
    QVERIFY(!dim.isStatusOn());
    QVERIFY(!dim.isStatusReceived());
}

void TestQDimIo::parameterTable()
{
    LocalIo<QDimIo> dimHeld(nullptr, 0);
    QDimIo &dim = *dimHeld;
    SParamDimmer record;
    // '6' and '4' are the table types on either side of '5'. They and the null record are refused,
    // and the record keeps its initial zeros.
    QVERIFY(!dim.ov2_getParamTable('6', reinterpret_cast<qintptr>(&record), nullptr));
    QVERIFY(!dim.ov2_getParamTable('5', 0, nullptr));
    QVERIFY(!dim.ov2_setParamFromStruct('4', reinterpret_cast<qintptr>(&record), nullptr));
    QCOMPARE(record.bytes(), QByteArray(SParamDimmer::kSize, '\0'));

    // table '5' goes through the output's dimmer parameters both ways
    QByteArray raw("\x01\x01\x50\x14\x00\x01\x5A\x00", 8);
    // The length 8 is given explicitly because the literal holds zero bytes, at which a plain C
    // string would end. Byte 3 is the minimum, 0x14 = 20, and byte 6 the maximum, 0x5A = 90.
    QVERIFY(record.setBytes(raw));
    QVERIFY(dim.ov2_setParamFromStruct('5', reinterpret_cast<qintptr>(&record), nullptr));
    auto *param = static_cast<QParamDimmer *>(dim.getParam());
    QCOMPARE(int(param->getValMin()), 20);
    QCOMPARE(int(param->getValMax()), 90);
    QCOMPARE(param->getEdgeMode(), 1);
    SParamDimmer out;
    QVERIFY(dim.ov2_getParamTable('5', reinterpret_cast<qintptr>(&out), nullptr));
    // Writing the loaded settings out again has to give the same eight bytes, including those that
    // no getter above looks at.
    QCOMPARE(out.bytes(), raw);
    SParamDimmer viaOverload;
    // The overload that takes a typed record must fill it just as the call with the table number
    // and address does.
    QVERIFY(dim.fillOv2Table(&viaOverload, nullptr));
    QCOMPARE(viaOverload.bytes(), raw);
}

void TestQDimIo::ownedParameters()
{
    LocalIo<QDimIo> dimHeld(nullptr, 0);
    QDimIo &dim = *dimHeld;
    QBaseParam *param = dim.getParam();
    // The real type is checked here once; other tests rely on it when they use static_cast on
    // getParam().
    QVERIFY(dynamic_cast<QParamDimmer *>(param));
    QCOMPARE(param->getParamTypeOv2(), 53);
    // The user value holds the generation. It is 0 for an output made without a module, and 1 or 2
    // for outputs of modules with firmware 45 or 46.
    QCOMPARE(param->getUserValue(), 0);
    QVERIFY(dim.setParamOv2Offset(12));
    // Starting from -1 makes sure that the 12 is really written by the call. The output and its
    // parameter object then report the same offset.
    int offset = -1;
    QVERIFY(dim.getParamOv2Offset(offset));
    QCOMPARE(offset, 12);
    QCOMPARE(param->getOv2Offset(), 12);
}

void TestQDimIo::optionsStream_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("generation");
    QTest::newRow("45") << 45 << 1;
    QTest::newRow("46") << 46 << 2;
}

// The outputs of both newer generations have no legacy record: their stream
// carries every setting, in one form.
void TestQDimIo::optionsStream()
{
    QFETCH(int, major);
    LocalObjects local;
    QDimModule &module = local.make<QDimModule>(0x09000001, QVersionNumber(major, 0));
    auto *dim = dynamic_cast<QDimIo *>(module.getIo(0));
    QVERIFY(dim);
    auto *param = static_cast<QParamDimmer *>(dim->getParam());
    QTEST(param->getUserValue(), "generation");
    param->setBoost(30);
    param->setValMin(5);
    param->setExtensionMode(2);
    // Both rows have to give the same bytes, although their generations differ. Among the nine
    // option bytes, 0x05 is the minimum set above, 0x1E the boost of 30 and the last one, 0x02,
    // the extension mode.
    QByteArray bytes = ioParamStream(*dim);
    // IO version, the options form (1), then the nine option bytes
    QCOMPARE(bytes.left(17), QByteArray("\0\0\0\1\0\0\0\1\0\x05\x64\0\x64\x1E\0\0\x02", 17));

    // The second module has the same firmware version, so its output has the same generation as
    // the one that wrote the stream.
    QDimModule &reopened = local.make<QDimModule>(0x09000002, QVersionNumber(major, 0));
    QBaseIo &back = *reopened.getIo(0);
    QDataStream r(bytes);
    OvStream::prepare(r);
    back.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(r.atEnd());
    QVERIFY(*static_cast<QParamDimmer *>(back.getParam()) == *param);

    // a cut inside the option bytes stops before the base record
    LogCapture cap;
    back.setName(QStringLiteral("Dimmer"));
    // Twelve bytes are the two four-byte numbers and the first four of the nine option bytes. The
    // failure is logged twice, once by the options reader and once by the output, which adds its
    // name and the version.
    QByteArray cut = bytes.left(12);
    QDataStream r2(cut);
    OvStream::prepare(r2);
    back.deSerializeParam(r2);
    QVERIFY(cap.contains(QStringLiteral("operator>> Unable to extract IO NG parameters")));
    QVERIFY(cap.contains(QStringLiteral("Unable to extract QDimIo \"Dimmer\" parameters in version 1 !!")));
}

// A file of the previous version holds, for an output of firmware 46 or
// later, the bare generation 2: it opens as it did, its settings at their
// defaults and the rest of the output's stream read.
void TestQDimIo::newestGenerationInEarlierFiles()
{
    LocalObjects local;
    QDimIo &written = local.make<QDimIo>(nullptr, 0);
    // The extra value comes after the dimmer settings in the stream. Reading 6 again later shows
    // that reading went on from the right position.
    written.setExtraValue(6);
    QByteArray bytes = ioParamStream(written);
    QCOMPARE(bytes.left(8), QByteArray("\0\0\0\1\0\0\0\0", 8));
    // Numbers are stored highest byte first, so byte 7 is the low end of the second number.
    // Setting it turns generation 0 into a bare 2 with no option bytes behind it, which is the
    // earlier form.
    bytes[7] = 2;

    QDimModule &module = local.make<QDimModule>(0x09000001, QVersionNumber(46, 0));
    QBaseIo *dim = module.getIo(0);
    LogCapture cap;
    QDataStream r(bytes);
    OvStream::prepare(r);
    dim->deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(r.atEnd());
    QCOMPARE(dim->getExtraValue(), 6);
    QVERIFY(cap.contains(QStringLiteral("!! version of QParamDimmer not handled 2")));
    QParamDimmer defaults;
    // The settings are expected to stay at their defaults, with the user value 2 that the output
    // got from its module.
    defaults.setUserValue(2);
    QVERIFY(*static_cast<const QParamDimmer *>(dim->getParam()) == defaults);
}

void TestQDimIo::streamLevelsTheRecordHolds_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("aux");
    // The stream holds auxiliary 0 and maximum 10 with a minimum of 20. For firmware 44 both come
    // back as 255; for 45 they stay 0 and 10.
    QTest::addColumn<int>("max");
    // an output with a legacy record holds what the record gives back
    QTest::newRow("44: as the record reads") << 44 << 255 << 255;
    // an output with none keeps the stream's levels as they are
    QTest::newRow("45: as streamed") << 45 << 0 << 10;
}

// The levels of a generation 1 stream (here: auxiliary 0, a maximum below
// the minimum) read into an output of each kind.
void TestQDimIo::streamLevelsTheRecordHolds()
{
    QFETCH(int, major);
    LocalObjects local;
    // The source has firmware 45 so that its stream carries the options; an output without a
    // module would write just its generation number.
    QDimModule &source = local.make<QDimModule>(0x09000001, QVersionNumber(45, 0));
    auto *param = static_cast<QParamDimmer *>(source.getIo(0)->getParam());
    param->setValMemo(3);
    param->setValAux(0);
    param->setValMin(20);
    param->setValMax(10);
    param->setBoost(30);
    QByteArray bytes = ioParamStream(*source.getIo(0));

    QDimModule &module = local.make<QDimModule>(0x09000002, QVersionNumber(major, 0));
    QBaseIo *dim = module.getIo(0);
    QDataStream r(bytes);
    OvStream::prepare(r);
    dim->deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(r.atEnd());
    const auto *back = static_cast<const QParamDimmer *>(dim->getParam());
    // Memo level, minimum and boost come through unchanged for both kinds of output; only the
    // other two depend on the record.
    QCOMPARE(int(back->getValMemo()), 3);
    QCOMPARE(int(back->getValMin()), 20);
    QCOMPARE(int(back->getBoost()), 30);
    QTEST(int(back->getValAux()), "aux");
    QTEST(int(back->getValMax()), "max");
    // Only the firmware 44 row goes on from here, since an output without a legacy record has
    // nothing to write.
    if (dim->getParamTableOv2() != 53)
        return;
    // its record, written and read again, gives the same levels
    SParamDimmer record;
    QVERIFY(dim->ov2_getParamTable('5', reinterpret_cast<qintptr>(&record), nullptr));
    QDimIo &reread = local.make<QDimIo>(nullptr, 0);
    QVERIFY(reread.ov2_setParamFromStruct('5', reinterpret_cast<qintptr>(&record), nullptr));
    const auto *again = static_cast<const QParamDimmer *>(reread.getParam());
    QCOMPARE(again->getValAux(), back->getValAux());
    QCOMPARE(again->getValMax(), back->getValMax());
    QCOMPARE(again->getValMin(), back->getValMin());
    QCOMPARE(again->getValMemo(), back->getValMemo());
}

void TestQDimIo::stream()
{
    LocalObjects local;
    QDimIo &dim = local.make<QDimIo>(nullptr, 0);
    dim.setExtraValue(6);
    QByteArray bytes = ioParamStream(dim);
    // a generation 0 output writes only the bare generation number
    QCOMPARE(bytes.left(8), QByteArray("\0\0\0\1\0\0\0\0", 8));
    QDimIo &back = local.make<QDimIo>(nullptr, 0);
    QDataStream r(bytes);
    OvStream::prepare(r);
    back.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(r.atEnd());
    QCOMPARE(back.getExtraValue(), 6);

    LogCapture cap;
    back.setName(QStringLiteral("Dimmer"));
    // Six bytes hold the whole version number but only half of the generation, so the message can
    // still name version 1.
    QByteArray cut = bytes.left(6);
    QDataStream r2(cut);
    OvStream::prepare(r2);
    back.deSerializeParam(r2);
    QVERIFY(cap.contains(QStringLiteral("Unable to extract QDimIo \"Dimmer\" parameters in version 1 !!")));

    // Byte 3 is the low end of the version number. An unknown version is refused and the stream is
    // marked corrupt, because the length of what follows is not known.
    bytes[3] = 2;
    QDataStream r3(bytes);
    OvStream::prepare(r3);
    back.deSerializeParam(r3);
    QVERIFY(cap.contains(QStringLiteral("Version 2 of QDimIo \"Dimmer\" parameters not handled !!")));
    QCOMPARE(r3.status(), QDataStream::ReadCorruptData);
}

void TestQDimIo::newerDimmerModules_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("table");
    QTest::newRow("44: legacy record") << 44 << 53;
    // Table 255 stands for having no record, in contrast to the 53 of firmware 44.
    QTest::newRow("45: none") << 45 << 255;
    QTest::newRow("46: none") << 46 << 255;
}

void TestQDimIo::newerDimmerModules()
{
    QFETCH(int, major);
    LocalObjects local;
    QDimModule &module = local.make<QDimModule>(0x09000001, QVersionNumber(major, 0));
    QDimIo *dim = dynamic_cast<QDimIo *>(module.getIo(0));
    QVERIFY(dim);
    QTEST(dim->getParamTableOv2(), "table");

    // the stream of such an output reads back whole
    QByteArray bytes = ioParamStream(*dim);
    // The reader is made without a module and has generation 0, yet it has to use up the stream of
    // each generation, because the form is written in the stream itself.
    QDimIo &back = local.make<QDimIo>(nullptr, 0);
    QDataStream r(bytes);
    OvStream::prepare(r);
    back.deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(r.atEnd());
}

QTEST_GUILESS_MAIN(TestQDimIo)
#include "tst_qdimio.moc"
