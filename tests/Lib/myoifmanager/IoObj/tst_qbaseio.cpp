/*
 * Pins down what QBaseIo gives every IO type: address texts, user flags, image slots, and the two
 * stored forms of its parameters. The fixed-layout TIn record is written by fillOv2Table and read
 * by fillParamFromStruct, while the versioned stream goes through serializeParam and
 * deSerializeParam. QTorIo mostly stands in for the base, and calls qualified with QBaseIo::
 * bypass its override so that just the base record is handled. TestModule supplies a parent where
 * an address, an away state or a module type is needed. The stream slots insist that a bad record
 * marks the stream as failed, since the reader after it would otherwise start at the wrong byte.
 */
#include <QtTest>

#include "IoObj/qinputio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qvarobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ioparamstream.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovbytes.h"
#include "ovstream.h"

namespace {

// A module holding plain on/off outputs, enough to place IOs in a module.
class TestModule : public QBaseModule
{
public:
    explicit TestModule(quint32 serial, int outputs = 2) : QBaseModule(serial, QVersionNumber(1, 0))
    {
        // The top byte of the serial is the module type: 0x09000001 >> 24 is 9. The lower 24 bits
        // are what the address texts show.
        setModuleType(QBaseModuleDefs::ModuleType(serial >> 24));
        for (int i = 0; i < outputs; ++i)
            m_ios.append(QBaseIo::make<QTorIo>(this, quint8(i)));
    }

protected:
    // The IOs are released here because m_ios no longer exists once the base class destructor
    // runs. Being protected, the destructor also rules out a plain local variable or a direct
    // delete, so tests go through the holders.
    ~TestModule() override { freeIos(m_ios); }

public:
    QString getNodeIcon() const override { return QString(); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatusData(const quint32 &) const override { return MyStatusData(); }
    int getIoCount() const override { return m_ios.size(); }
    int getIoCountOfKind(const quint32 &) const override { return m_ios.size(); }
    // value() yields a null pointer for an index outside the list, where at() would assert.
    QBaseIo *getIo(int index) const override { return m_ios.value(index); }
    QBaseIo *getIoOfKind(const quint32 &, int index) const override { return m_ios.value(index); }
    // The list holds non-const pointers, hence the cast; the IO is only compared. An IO that is
    // not listed gives -1.
    int getIoTypeIndex(const QBaseIo *io) const override { return m_ios.indexOf(const_cast<QBaseIo *>(io)); }
    // The cast holds because the constructor fills the list with QTorIo objects only. The index
    // must be in range.
    QTorIo *tor(int i) const { return static_cast<QTorIo *>(m_ios.at(i)); }

private:
    QList<QBaseIo *> m_ios;
};

} // namespace

class TestQBaseIo : public QObject
{
    Q_OBJECT
private slots:
    void texts();
    void awayModule();
    void userFlagsFollowCapabilities();
    void legacyFlags_data();
    void legacyFlags();
    void imagesOutOfRange();
    void typeModuleOfParent();
    void nodeDescription();
    void tinRoundTrip_data();
    void tinRoundTrip();
    void tinNameBounds();
    void tinIoNumberMismatch();
    void tinInvalidOv2Type();
    void streamRoundTrip();
    void streamOlderVersions();
    void streamBadSubType();
    void streamUnknownVersion_data();
    void streamUnknownVersion();
    void streamTruncated();
    void streamCutAnywhere_data();
    void streamCutAnywhere();
    void streamInLittleEndian();
    void typeTexts_data();
    void typeTexts();
};

void TestQBaseIo::texts()
{
    LocalObjects local;
    TestModule &module = local.make<TestModule>(0x01000123);
    QTorIo *out = module.tor(1);
    out->setName(QStringLiteral("Hall"));
    // 0x01000123 without its type byte is 0x000123, or 291 in decimal. The position is shown from
    // 1, so index 1 becomes 2.
    QCOMPARE(out->getAbsoluteAdrInString(true), QStringLiteral("0x000123-2"));
    QCOMPARE(out->getAbsoluteAdrInString(false), QStringLiteral("291-2"));
    QCOMPARE(out->getIoText(false, true, false), QStringLiteral("Hall [0x000123-2]"));
    QCOMPARE(out->getIoText(true, true, false), QStringLiteral("Hall [0x000123-2]"));   // no status text
    // positions of two and three digits, and an IO the module does not list
    TestModule &large = local.make<TestModule>(0x01000007, 120);
    QCOMPARE(large.tor(11)->getAbsoluteAdrInString(false), QStringLiteral("7-12"));
    QCOMPARE(large.tor(119)->getAbsoluteAdrInString(true), QStringLiteral("0x000007-120"));
    QTorIo &stray = local.make<QTorIo>(&large, 0);
    // The stray IO names the module as its parent but is not in its list: index -1 plus 1 is shown
    // as position 0.
    QCOMPARE(stray.getAbsoluteAdrInString(false), QStringLiteral("7-0"));

    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    var.setName(QStringLiteral("Night"));
    // The base has no address for an IO without a module, yet getIoText below shows one, because
    // it picks up the address from the QVarObj override.
    QCOMPARE(var.QBaseIo::getAbsoluteAdrInString(true), QString());
    QCOMPARE(var.getIoText(true, true, false), QStringLiteral("Night [0x000000] [False]"));

    // a module-less IO has no location part
    QTorIo &loose = local.make<QTorIo>(nullptr, 0);
    loose.setName(QStringLiteral("Loose"));
    QCOMPARE(loose.getAbsoluteAdrInString(true), QString());
    QCOMPARE(loose.getIoText(true, true, true), QStringLiteral("Loose"));
}

void TestQBaseIo::awayModule()
{
    LocalModule<TestModule> moduleHeld(0x09000001);
    TestModule &module = *moduleHeld;
    QTorIo *out = module.tor(0);
    out->setOnState(1);
    QCOMPARE(out->getNodeIcon(true), QStringLiteral(":/Icons/TorBipOn"));
    // The output is on, but asking with false still gives the Off icon.
    QCOMPARE(out->getNodeIcon(false), QStringLiteral(":/Icons/TorBipOff"));
    module.setAway(true);
    QVERIFY(out->isAway());
    // Away takes precedence over the on state, which has not changed since the first icon was
    // read.
    QCOMPARE(out->getNodeIcon(true), QStringLiteral(":/Icons/InterroAway"));
    // The module's away state also appears as bit 0x40 in the flags of its IO.
    QCOMPARE(out->getLegacyFlags() & 0x40, 0x40);
}

void TestQBaseIo::userFlagsFollowCapabilities()
{
    LocalObjects local;
    QInputIo &input = local.make<QInputIo>(nullptr, 0);
    input.setRestoreOn(true);
    input.setSimulationOn(true);
    // An input supports neither feature. The setters ignore the request silently, so callers must
    // read the flag back to know.
    QVERIFY(!input.isRestoreOn());
    QVERIFY(!input.isSimulationOn());

    QTorIo &out = local.make<QTorIo>(nullptr, 0);
    out.setRestoreOn(true);
    out.setSimulationOn(true);
    QVERIFY(out.isRestoreOn());
    QVERIFY(out.isSimulationOn());
    // Restore is 0x02 and simulation 0x08, together 0x0A.
    QCOMPARE(int(out.getLegacyFlags()), 0x0A);
}

void TestQBaseIo::legacyFlags_data()
{
    QTest::addColumn<bool>("input");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<bool>("expanded");
    // 0x0E is restore 0x02, hidden 0x04 and simulation 0x08. An input keeps just the hidden bit,
    // as the other two need a capability it lacks.
    QTest::newRow("input 0x0E: only hidden") << true << 0x0E << false << true << false << false;
    QTest::newRow("output 0x0E") << false << 0x0E << true << true << true << false;
    // 0xF1 has the expanded bit 0x80 set; the rest, 0x71, must not reach any of the four flags.
    QTest::newRow("output 0x80, ignored bits") << false << 0xF1 << false << false << false << true;
    QTest::newRow("output 0") << false << 0x00 << false << false << false << false;
}

void TestQBaseIo::legacyFlags()
{
    QFETCH(bool, input);
    QFETCH(int, flags);
    // Both branches are cast to the base so that the conditional has one type. The IO is released
    // through QBaseIo::Discard, not a plain delete.
    QScopedPointer<QBaseIo, QBaseIo::Discard> io(input ? static_cast<QBaseIo *>(QBaseIo::make<QInputIo>(nullptr, 0))
                                     : static_cast<QBaseIo *>(QBaseIo::make<QTorIo>(nullptr, 0)));
    io->setLegacyFlags(quint8(flags));
    // QTEST compares with the column of that name in the current data row.
    QTEST(io->isRestoreOn(), "restore");
    QTEST(io->isHiddenInHouseLayout(), "hidden");
    QTEST(io->isSimulationOn(), "simulation");
    QTEST(io->isExpanded(), "expanded");
}

void TestQBaseIo::imagesOutOfRange()
{
    LocalIo<QTorIo> outHeld(nullptr, 0);
    QTorIo &out = *outHeld;
    out.setImage(7, 3);
    // Slots run from 0 to 3. Writing to 4 or -1 is ignored, and reading slot 4 gives 0.
    out.setImage(9, 4);
    out.setImage(9, -1);
    QCOMPARE(out.getImage(3), quint16(7));
    QCOMPARE(out.getImage(4), quint16(0));
    out.setDbImageId(11, 4);
    QCOMPARE(out.getDbImageId(4), 0);
    // This picture has two slots, 0 and 1. The write to 2 must not land in slot 1, which is why
    // that one is read before it is filled.
    out.setImgOkvo05(QStringLiteral("a.png"), 2);
    QCOMPARE(out.getImgOkvo05(1), QString());
    out.setImgOkvo05(QStringLiteral("a.png"), 1);
    QCOMPARE(out.getImgOkvo05(1), QStringLiteral("a.png"));
    QCOMPARE(out.getImgOkvo05(0), QString());
}

void TestQBaseIo::typeModuleOfParent()
{
    LocalIo<QVarObj> varHeld;
    QVarObj &var = *varHeld;
    // Variables belong to no module and report a fixed number instead: 254 here, 253 for
    // TypeVarSys.
    QCOMPARE(int(var.getTypeModuleOfParent()), 254);
    LocalObjects local;
    QTorIo &loose = local.make<QTorIo>(nullptr, 0);
    loose.setTypeIo(QBaseIoDefs::TypeVarSys);
    QCOMPARE(int(loose.getTypeModuleOfParent()), 253);

    LogCapture cap;
    loose.setTypeIo(QBaseIoDefs::TypeDimIo);
    // Any other type would need a parent to answer; without one the result is 0 and a log entry.
    QCOMPARE(int(loose.getTypeModuleOfParent()), 0);
    QVERIFY(cap.contains(QStringLiteral("IO has no parent module ! 3")));

    TestModule &module = local.make<TestModule>(0x09000001);
    QCOMPARE(int(module.tor(0)->getTypeModuleOfParent()), 9);
}

void TestQBaseIo::nodeDescription()
{
    LogCapture cap;
    LocalIo<QTorIo> outHeld(nullptr, 0);
    QTorIo &out = *outHeld;
    // The base version is only a fallback: it returns an empty text and logs the argument it was
    // given.
    QCOMPARE(out.getNodeDescrition(true), QString());
    QVERIFY(cap.contains(QStringLiteral("Function not implemented. Room asked ? true")));
}

void TestQBaseIo::tinRoundTrip_data()
{
    QTest::addColumn<bool>("withCodec");
    QTest::newRow("installation codec") << true;
    QTest::newRow("no codec given") << false;
}

void TestQBaseIo::tinRoundTrip()
{
    QFETCH(bool, withCodec);
    // Both rows expect the same bytes, so a null codec must encode the accent and the euro sign as
    // code page 1252 does.
    const QTextCodec *codec = withCodec ? OvBytes::codecForCodePage(1252) : nullptr;
    LocalObjects local;
    TestModule &module = local.make<TestModule>(0x01000005);
    module.setOv2Offset(17);
    QTorIo *out = module.tor(1);
    out->setName(QString::fromUtf8("Séjour €"));
    out->setConso(1500);
    out->setImage(0x1234, 0);
    out->setImage(3, 3);
    out->setRestoreOn(true);
    out->setExpanded(true);

    TIn rec;
    OvBytes::putU8(rec.bytes(), 33, 0x5A);   // bytes the base does not own stay as prepared
    QVERIFY(out->fillOv2Table(&rec, codec));
    const QByteArray &b = rec.bytes();
    QCOMPARE(int(OvBytes::getU8(b, 0)), 1);
    // Restore 0x02 plus expanded 0x80.
    QCOMPARE(int(OvBytes::getU8(b, 1)), 0x82);
    // Bytes 2 and 3 hold the offset of the parent module, bytes 4 and 5 the index of the IO within
    // it.
    QCOMPARE(OvBytes::getLe16(b, 2), quint16(17));
    QCOMPARE(OvBytes::getLe16(b, 4), quint16(1));
    QCOMPARE(int(OvBytes::getU8(b, 11)), 2);
    QCOMPARE(OvBytes::getLe16(b, 12), quint16(0x1234));
    // Images are 16-bit little-endian values from byte 12, so slot 3 is at 12 + 3 * 2 = 18.
    QCOMPARE(OvBytes::getLe16(b, 18), quint16(3));
    QCOMPARE(OvBytes::getLe16(b, 30), quint16(1500));
    QCOMPARE(int(OvBytes::getU8(b, 33)), 0x5A);
    // one byte per character in the installation's code page
    QCOMPARE(b.mid(36, 9), QByteArray("S\xe9jour \x80\0", 9));

    // Index 1 has to equal the IO number in the record, or the load is refused. A parent module is
    // not needed for reading.
    QTorIo &back = local.make<QTorIo>(nullptr, 1);
    QVERIFY(back.fillParamFromStruct(&rec, codec));
    QCOMPARE(back.getName(), out->getName());
    QCOMPARE(back.getConso(), quint16(1500));
    QCOMPARE(back.getImage(0), quint16(0x1234));
    QVERIFY(back.isRestoreOn());
    QVERIFY(back.isExpanded());
}

void TestQBaseIo::tinNameBounds()
{
    TIn rec;
    QByteArray &b = rec.bytes();
    // Fills the whole name field and leaves no terminating zero, so the reader has to stop at 64
    // characters by itself.
    for (int i = 0; i < 64; ++i)
        b[36 + i] = char('A' + i % 26);
    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    QVERIFY(io.fillParamFromStruct(&rec, nullptr));
    QCOMPARE(io.getName().size(), 64);
    QCOMPARE(io.getName().left(3), QStringLiteral("ABC"));

    io.setName(QString(80, QLatin1Char('x')));
    TIn out;
    OvBytes::putU8(out.bytes(), 99, 0);
    QVERIFY(io.fillOv2Table(&out, nullptr));
    // Writing is stricter than reading: 80 characters are cut to 63, bytes 36 to 98, and byte 99
    // stays zero as the terminator.
    QCOMPARE(out.bytes().mid(36, 63), QByteArray(63, 'x'));
    QCOMPARE(int(OvBytes::getU8(out.bytes(), 99)), 0);
}

void TestQBaseIo::tinIoNumberMismatch()
{
    TIn rec;
    OvBytes::putLe16(rec.bytes(), 4, 3);
    rec.putText(36, 64, QStringLiteral("Other"), nullptr);
    LocalIo<QTorIo> ioHeld(nullptr, 2);
    QTorIo &io = *ioHeld;
    io.setName(QStringLiteral("Mine"));
    // The record is for IO 3 and the object is IO 2. The numbers are checked before anything is
    // copied, so the old name survives.
    QVERIFY(!io.fillParamFromStruct(&rec, nullptr));
    QCOMPARE(io.getName(), QStringLiteral("Mine"));
    QVERIFY(!io.fillParamFromStruct(nullptr, nullptr));
}

void TestQBaseIo::tinInvalidOv2Type()
{
    int result = -1;
    QVERIFY(QBaseIo::isValidOv2Type(26, result));
    QCOMPARE(result, 26);
    // A refused type also sets the result to 0, so it is usable without looking at the return
    // value.
    QVERIFY(!QBaseIo::isValidOv2Type(14, result));
    QCOMPARE(result, 0);

    TIn rec;
    OvBytes::putU8(rec.bytes(), 11, 20);
    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    // An invalid type does not reject the record: 20 is replaced by 0 and the load still succeeds.
    QVERIFY(io.fillParamFromStruct(&rec, nullptr));
    QCOMPARE(io.getOv2Type(), 0);
}

void TestQBaseIo::streamRoundTrip()
{
    LocalObjects local;
    QTorIo &out = local.make<QTorIo>(nullptr, 0);
    // the dialogs edit the embedded record in place
    MyParamVoiceControl *voice = out.getParamVoiceControl();
    voice->setEnabled(true);
    voice->setType(7);
    voice->setName(QStringLiteral("Lampe salon"));
    out.setImgOkvo05(QString::fromUtf8("vue/été.png"), 1);
    out.setDynamicIo(true);
    out.setIoSubType(2);
    out.setExtraValue(-42);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // Writes the base record alone. The override would put the relay's own version in front,
        // and the qualified read below would take that for the base version.
        out.QBaseIo::serializeParam(s);
    }
    QTorIo &back = local.make<QTorIo>(nullptr, 0);
    QDataStream s(bytes);
    OvStream::prepare(s);
    back.QBaseIo::deSerializeParam(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    QVERIFY(s.atEnd());
    // Compares the contents through operator==, as each IO has its own embedded record.
    QVERIFY(*back.getParamVoiceControl() == *out.getParamVoiceControl());
    QCOMPARE(back.getParamVoiceControl()->getType(), 7);
    QCOMPARE(back.getImgOkvo05(1), out.getImgOkvo05(1));
    QVERIFY(back.isDynamicIo());
    QCOMPARE(back.getIoSubType(), 2);
    QCOMPARE(back.getExtraValue(), -42);
}

// Writes the voice control part by hand: its own version 1, enabled, type 3, then the name as a
// QString. With a name of one letter that is 4 + 1 + 1 + 4 + 2 = 12 bytes.
static void writeVoice(QDataStream &s, const QString &name)
{
    s << qint32(1) << qint8(1) << qint8(3) << name;
}

void TestQBaseIo::streamOlderVersions()
{
    // version 2: the image as a QString, here a null one
    {
        QByteArray bytes;
        QDataStream w(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(w);
        w << qint32(2);
        writeVoice(w, QStringLiteral("v2"));
        w << QString();
        LocalIo<QTorIo> ioHeld(nullptr, 0);
        QTorIo &io = *ioHeld;
        // Set beforehand so that an empty picture afterwards proves the null string was applied
        // and not skipped.
        io.setImgOkvo05(QStringLiteral("old"), 1);
        QDataStream r(bytes);
        OvStream::prepare(r);
        io.QBaseIo::deSerializeParam(r);
        // The record ends after the picture. Trying to read the dynamic flag or the subtype in
        // version 2 would fail the stream.
        QCOMPARE(r.status(), QDataStream::Ok);
        QVERIFY(io.getImgOkvo05(1).isEmpty());
        QCOMPARE(io.getParamVoiceControl()->getName(), QStringLiteral("v2"));
    }
    // version 3 carries no extra value
    {
        QByteArray bytes;
        QDataStream w(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(w);
        w << qint32(3);
        writeVoice(w, QStringLiteral("v3"));
        // Version 3 stores the picture through writeUtf8, no longer as a QString, and adds the
        // dynamic flag and the subtype.
        OvStream::writeUtf8(w, QStringLiteral("pic"));
        w << qint8(1) << qint32(1);
        LocalIo<QTorIo> ioHeld(nullptr, 0);
        QTorIo &io = *ioHeld;
        io.setExtraValue(9);
        QDataStream r(bytes);
        OvStream::prepare(r);
        io.QBaseIo::deSerializeParam(r);
        QCOMPARE(r.status(), QDataStream::Ok);
        QVERIFY(r.atEnd());
        QCOMPARE(io.getImgOkvo05(1), QStringLiteral("pic"));
        QCOMPARE(io.getIoSubType(), 1);
        // A field that the version lacks keeps the value it had; it is not set back to 0.
        QCOMPARE(io.getExtraValue(), 9);
        QVERIFY(io.isDynamicIo());
    }
}

void TestQBaseIo::streamBadSubType()
{
    QByteArray bytes;
    QDataStream w(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(w);
    w << qint32(4);
    writeVoice(w, QStringLiteral("x"));
    OvStream::writeUtf8(w, QString());
    // Subtype 4 is refused. The dynamic flag before it is already applied by then, while the 77
    // after it must not be.
    w << qint8(1) << qint32(4) << qint32(77);

    LogCapture cap;
    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    io.setName(QStringLiteral("Out"));
    QDataStream r(bytes);
    OvStream::prepare(r);
    io.QBaseIo::deSerializeParam(r);
    // No bytes are missing, so this status is set by the reader itself.
    QCOMPARE(r.status(), QDataStream::ReadCorruptData);
    QCOMPARE(io.getIoSubType(), 0);
    QCOMPARE(io.getExtraValue(), 0);
    QVERIFY(io.isDynamicIo());
    QVERIFY(cap.contains(QStringLiteral("Bad IO subtype. Unable to extract QBaseIo \"Out\" parameters in version 4")));
}

void TestQBaseIo::streamUnknownVersion_data()
{
    QTest::addColumn<qint32>("version");
    QTest::newRow("0") << 0;
    QTest::newRow("5") << 5;
    // The message prints the version as unsigned, so -1 is expected as 4294967295.
    QTest::newRow("-1, shown unsigned") << -1;
}

void TestQBaseIo::streamUnknownVersion()
{
    QFETCH(qint32, version);
    QByteArray bytes;
    QDataStream w(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(w);
    w << version;
    // A well-formed voice part follows, so an empty name later shows that reading stopped at the
    // version.
    writeVoice(w, QStringLiteral("x"));

    LogCapture cap;
    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    io.setName(QStringLiteral("Out"));
    QDataStream r(bytes);
    OvStream::prepare(r);
    io.QBaseIo::deSerializeParam(r);
    // the record is left unread, so the stream must not be taken further
    QCOMPARE(r.status(), QDataStream::ReadCorruptData);
    QCOMPARE(io.getParamVoiceControl()->getName(), QString());
    QVERIFY(cap.contains(QStringLiteral("Version %1 of QBaseIo \"Out\" parameters not handled !!")
                             .arg(quint32(version))));
}

void TestQBaseIo::streamTruncated()
{
    LocalObjects local;
    QTorIo &out = local.make<QTorIo>(nullptr, 0);
    out.setImgOkvo05(QStringLiteral("picture"), 1);
    out.setExtraValue(5);
    // The last 9 bytes are the dynamic flag, the subtype and the extra value (1 + 4 + 4). Dropping
    // 12 therefore also takes the last 3 letters of "picture".
    const QByteArray full = ioParamStream(out);
    // cut inside the image text: the stream fails and the image stays
    QByteArray cut = full.left(full.size() - 12);
    LogCapture cap;
    QTorIo &io = local.make<QTorIo>(nullptr, 0);
    io.setName(QStringLiteral("Cut"));
    QDataStream r(cut);
    OvStream::prepare(r);
    io.deSerializeParam(r);
    QVERIFY(r.status() != QDataStream::Ok);
    QCOMPARE(io.getExtraValue(), 0);
    QVERIFY(cap.containsPart(QStringLiteral("Unable to extract QBaseIo \"Cut\" parameters in version 4")));

    QByteArray empty;
    QDataStream e(empty);
    // With no bytes the read already fails at the relay's own version, so the message names QTorIo
    // and not QBaseIo.
    io.deSerializeParam(e);
    QVERIFY(cap.contains(QStringLiteral("Unable to extract version of QTorIo \"Cut\" parameters !!")));
}

// A version 4 record: version, voice control (bytes 4..15), an empty image
// text (16..19), the dynamic flag (20), the subtype (21..24), the extra
// value (25..28).
static QByteArray version4Record(QDataStream::ByteOrder order)
{
    QByteArray bytes;
    QDataStream w(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(w);
    // Set after prepare, so that the order asked for is the one in force when the fields are
    // written.
    w.setByteOrder(order);
    w << qint32(4);
    writeVoice(w, QStringLiteral("x"));
    OvStream::writeUtf8(w, QString());
    w << qint8(1) << qint32(2) << qint32(7);
    return bytes;
}

void TestQBaseIo::streamCutAnywhere_data()
{
    QTest::addColumn<int>("length");
    // Starts at 4 because a shorter cut would break the version itself, which gives a different
    // message. Length 29 is the uncut record and must succeed.
    for (int length = 4; length <= 29; ++length)
        QTest::newRow(qPrintable(QString::number(length))) << length;
}

// A record cut at any byte gives the fields wholly before the cut and
// nothing after, takes the bytes that are there and fails the stream.
void TestQBaseIo::streamCutAnywhere()
{
    QFETCH(int, length);
    const QByteArray full = version4Record(QDataStream::BigEndian);
    // Guards the limits used below: 4 + 12 + 4 + 1 + 4 + 4 = 29. A change of the layout fails here
    // first.
    QCOMPARE(full.size(), 29);
    LogCapture cap;
    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    io.setName(QStringLiteral("Cut"));
    QDataStream r(full.left(length));
    OvStream::prepare(r);
    io.QBaseIo::deSerializeParam(r);
    QCOMPARE(r.status() == QDataStream::Ok, length == 29);
    // The bytes of a half-present field are consumed too. A cut at 23 leaves the position at 23,
    // not at 21 where the subtype begins.
    QCOMPARE(r.device()->pos(), qint64(length));
    QCOMPARE(io.getParamVoiceControl()->getName(), length >= 16 ? QStringLiteral("x") : QString());
    QCOMPARE(io.isDynamicIo(), length >= 21);
    // The subtype ends at byte 24, so it counts from length 25. With 24 bytes it stays 0 although
    // three of its four bytes are there.
    QCOMPARE(io.getIoSubType(), length >= 25 ? 2 : 0);
    QCOMPARE(io.getExtraValue(), length >= 29 ? 7 : 0);
    QCOMPARE(cap.containsPart(QStringLiteral("Unable to extract QBaseIo \"Cut\" parameters in version 4")),
             length < 29);
}

// The fields are read and written in the stream's byte order.
void TestQBaseIo::streamInLittleEndian()
{
    LocalIo<QTorIo> ioHeld(nullptr, 0);
    QTorIo &io = *ioHeld;
    // The stream keeps its own shared copy of the array, so passing a temporary is fine.
    QDataStream r(version4Record(QDataStream::LittleEndian));
    OvStream::prepare(r);
    r.setByteOrder(QDataStream::LittleEndian);
    io.QBaseIo::deSerializeParam(r);
    QCOMPARE(r.status(), QDataStream::Ok);
    QVERIFY(r.atEnd());
    QCOMPARE(io.getParamVoiceControl()->getType(), 3);
    QVERIFY(io.getParamVoiceControl()->isEnabled());
    QVERIFY(io.isDynamicIo());
    QCOMPARE(io.getIoSubType(), 2);
    QCOMPARE(io.getExtraValue(), 7);
    QByteArray again;
    QDataStream w(&again, QIODevice::WriteOnly);
    OvStream::prepare(w);
    w.setByteOrder(QDataStream::LittleEndian);
    io.QBaseIo::serializeParam(w);
    // Writing what was just read has to reproduce the record byte for byte, which covers the order
    // of the fields as well as their values.
    QCOMPARE(again, version4Record(QDataStream::LittleEndian));
}

void TestQBaseIo::typeTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Unknown";
    QTest::newRow("2") << 2 << "Push-button";
    // A null QString marks a type number for which there is no text.
    QTest::newRow("11 has none") << 11 << QString();
    QTest::newRow("20, as spelt") << 20 << "HOVIZ ouput";
    QTest::newRow("44") << 44 << "Scene";
    QTest::newRow("47 has none") << 47 << QString();
    QTest::newRow("52") << 52 << "Basic temporized relay";
    QTest::newRow("57") << 57 << "Analog input";
    QTest::newRow("58 has none") << 58 << QString();
}

void TestQBaseIo::typeTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    // The cast lets the rows use numbers that have no text of their own.
    const QBaseIoDefs::TypeIo t = QBaseIoDefs::TypeIo(type);
    QCOMPARE(QBaseIoDefs::getTypeIoText(t), text);
    // QCOMPARE treats a null and an empty QString as equal, so the difference needs a check of its
    // own.
    QCOMPARE(QBaseIoDefs::getTypeIoText(t).isNull(), text.isNull());
    // Where the text is null, the name falls back to an empty string.
    QCOMPARE(QBaseIoDefs::getTypeIoName(t), text.isNull() ? QStringLiteral("") : text);
}

QTEST_GUILESS_MAIN(TestQBaseIo)
#include "tst_qbaseio.moc"
