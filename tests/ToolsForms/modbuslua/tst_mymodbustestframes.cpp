/*
 * Checks, byte for byte, the Modbus requests written by buildReadRequest and buildWriteRequest,
 * and how parseAnswer and registerValuesText turn an answer into items and text. Request tests
 * take a serial request from holding() and get its payload through build(); answer tests feed
 * parseAnswer with frames made by answer(). Write requests and answers both carry items of 6
 * bytes, laid out differently: type, address, count and value in a write, type, address, value and
 * error in an answer. A type byte of 255 marks an item that continues the one before. The tests
 * share no state, so their order does not matter.
 */
#include <QtTest>

#include "myframeconstants.h"
#include "mymodbustestframes.h"

using namespace MyModbusTestFrames;

namespace {
MyModbusComConfigItem serial9600()
{
    // The serial settings are left at their defaults; readRequestBytes relies on these giving
    // 9600, sent as 00002580.
    MyModbusComConfigItem config;
    config.setSerialConfig(MyModbusSlaveSerialConfigItem());
    return config;
}

Request holding(const QString &address, int items = 1)
{
    Request r;
    r.slaveId = 1;
    r.config = serial9600();
    r.registerType = MyModbusRegItem::RegTypeHolding;
    r.address = address;
    r.nbrItems = items;
    return r;
}

// The request is not const because a write can change it: raw text "500 0xF213 4" with nbrItems 1
// comes back with nbrItems 3. The returned bytes start at the slave, without the type code and
// sub-code, so offsets in the tests count from there.
QByteArray build(bool write, Request &r, const WriteValues &v = {}, bool *ok = nullptr)
{
    QByteArray data;
    QDataStream s(&data, QIODevice::WriteOnly);
    const bool built = write ? buildWriteRequest(s, r, v) : buildReadRequest(s, r);
    if (ok)
        *ok = built;
    return data;
}

// The value words of a write payload: items of 6 bytes after slave, line and count.
QList<quint16> words(const QByteArray &payload)
{
    QList<quint16> out;
    // Eight bytes of slave and line settings and the count byte put the first item at 9; its value
    // follows 4 bytes of type, address and count. The values are thus at 13, 19, 25 and so on. The
    // quint8 casts keep a byte such as 0xFE from being sign-extended into the upper half of the
    // word.
    for (int pos = 9 + 4; pos + 1 < payload.size(); pos += 6)
        out << quint16((quint8(payload.at(pos)) << 8) | quint8(payload.at(pos + 1)));
    return out;
}

// Each inner list must hold at least an address and a value; a missing error counts as 0. The
// header takes 4 bytes, so item i starts at 4 + 6 * i. A count of 0 or more replaces the real
// number of items in the header.
QByteArray answer(int type, const QList<QList<int>> &items, int count = -1)
{
    QByteArray data = QByteArray::fromHex("6106");
    data.append(char(1));
    data.append(char(count < 0 ? items.size() : count));
    for (int i = 0; i < items.size(); ++i) {
        const QList<int> &it = items.at(i);   // address, value, error
        data.append(char(i == 0 ? type : 255));
        data.append(char(it.at(0) >> 8)).append(char(it.at(0)));
        data.append(char(it.at(1) >> 8)).append(char(it.at(1)));
        data.append(char(it.value(2)));
    }
    return data;
}
} // namespace

class TestMyModbusTestFrames : public QObject {
    Q_OBJECT
private slots:
    void configControl();
    void readRequestBytes();
    void addresses_data();
    void addresses();
    void tcpCannotBeTested();
    void writeWords_data();
    void writeWords();
    void coilWords();
    void parseRead();
    void parseRefusals();
    void parseWriteError();
    void valuesText_data();
    void valuesText();
};

void TestMyModbusTestFrames::configControl()
{
    // The namespace is spelled out because inside the class the bare name finds the test slot,
    // which takes no arguments.
    QCOMPARE(MyModbusTestFrames::configControl(0x61, true), QByteArray("\x61\x07", 2) + MyFrameConstants::guardWord() + '\x01');
    QCOMPARE(MyModbusTestFrames::configControl(0x61, false).right(1), QByteArray(1, '\0'));
}

void TestMyModbusTestFrames::readRequestBytes()
{
    // A read has no count byte ahead of its item: type, address and count follow the eight bytes
    // of slave and line settings directly, and no value is sent.
    Request r = holding(QStringLiteral("0x3EC"));
    // after the type code and the sub-code: slave, 9600, codes, type, address, count
    QCOMPARE(build(false, r), QByteArray::fromHex("0100002580020001" "0103ec01"));
}

void TestMyModbusTestFrames::addresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");   // -1: refused
    QTest::newRow("hexadecimal") << "0x3EC" << 1004;
    QTest::newRow("octal") << "010" << 8;
    QTest::newRow("decimal") << "65535" << 65535;
    // the literal cut to 16 bits would reach register 1
    QTest::newRow("above 16 bits") << "65537" << -1;
    QTest::newRow("text") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("space before") << " 10" << -1;
    QTest::newRow("line end after") << "10\n" << -1;
    QTest::newRow("plus sign") << "+10" << -1;
}

void TestMyModbusTestFrames::addresses()
{
    QFETCH(QString, text);
    QFETCH(int, address);
    quint16 parsed = 0;
    // The parser and the request builder are both asked, so a text refused by one cannot slip
    // through the other.
    QCOMPARE(parseAddress(text, parsed), address >= 0);
    if (address >= 0)
        QCOMPARE(int(parsed), address);
    Request r = holding(text);
    bool ok = false;
    build(false, r, {}, &ok);
    QCOMPARE(ok, address >= 0);
}

void TestMyModbusTestFrames::tcpCannotBeTested()
{
    Request r = holding(QStringLiteral("1"));
    r.config.setTcpConfig(MyModbusSlaveTcpConfigItem());
    QByteArray data;
    // The stream is made here instead of in build() because its status is checked too: a refusal
    // must return false and also leave the stream marked as failed.
    QDataStream s(&data, QIODevice::WriteOnly);
    QVERIFY(!buildReadRequest(s, r));
    QCOMPARE(s.status(), QDataStream::WriteFailed);
}

void TestMyModbusTestFrames::writeWords_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("items");
    QTest::addColumn<QList<quint16>>("expected");   // empty: refused
    // The 16-bit rows accept -32768 to 65535, so signed and unsigned spellings both work: -1 and
    // 65535 give the same word, 0xFFFF.
    QTest::newRow("16 bits") << int(WriteMode::Int16) << "0x98FE" << 1 << QList<quint16>{0x98FE};
    QTest::newRow("16 bits, negative") << int(WriteMode::Int16) << "-1" << 1 << QList<quint16>{0xFFFF};
    QTest::newRow("16 bits, most negative") << int(WriteMode::Int16) << "-32768" << 1 << QList<quint16>{0x8000};
    QTest::newRow("16 bits, largest") << int(WriteMode::Int16) << "65535" << 1 << QList<quint16>{0xFFFF};
    // cut to 16 bits the device would get another number than the one typed
    QTest::newRow("16 bits, too large") << int(WriteMode::Int16) << "70000" << 1 << QList<quint16>{};
    QTest::newRow("16 bits, too small") << int(WriteMode::Int16) << "-32769" << 1 << QList<quint16>{};
    // The high word goes to the lower address: 12000 is 0x00002EE0, sent as 0x0000 and then
    // 0x2EE0.
    QTest::newRow("32 bits") << int(WriteMode::Int32) << "12000" << 2 << QList<quint16>{0x0000, 0x2EE0};
    // the field's own example, above the signed range
    QTest::newRow("32 bits, unsigned pattern") << int(WriteMode::Int32) << "0xC27853EF" << 2
                                               << QList<quint16>{0xC278, 0x53EF};
    QTest::newRow("32 bits, most negative") << int(WriteMode::Int32) << "-2147483648" << 2
                                            << QList<quint16>{0x8000, 0x0000};
    QTest::newRow("32 bits, too large") << int(WriteMode::Int32) << "0x100000000" << 2 << QList<quint16>{};
    QTest::newRow("float") << int(WriteMode::Float) << "1.23" << 2 << QList<quint16>{0x3F9D, 0x70A4};
    QTest::newRow("raw") << int(WriteMode::Raw) << "500 0xF213 4" << 1 << QList<quint16>{0x01F4, 0xF213, 0x0004};
    // Values are separated by exactly one blank; a second one refuses the whole text instead of
    // being skipped.
    QTest::newRow("raw, two blanks") << int(WriteMode::Raw) << "500  4" << 1 << QList<quint16>{};
    QTest::newRow("raw, negative") << int(WriteMode::Raw) << "-1 2" << 1 << QList<quint16>{0xFFFF, 0x0002};
    QTest::newRow("raw, a value above 16 bits") << int(WriteMode::Raw) << "1 0x10000" << 1 << QList<quint16>{};
    QList<quint16> most;
    // The values 0 to kMaxItems - 1 fill a request exactly; the last raw row adds one more value
    // to reach the refusal.
    for (int i = 0; i < MyModbusTestFrames::kMaxItems; ++i)
        most << quint16(i);
    QStringList mostTexts;
    for (quint16 w : most)
        mostTexts << QString::number(w);
    QTest::newRow("raw, as many values as one request holds") << int(WriteMode::Raw) << mostTexts.join(' ') << 1 << most;
    // the values past the count byte would be left out of the write
    QTest::newRow("raw, one value more") << int(WriteMode::Raw) << mostTexts.join(' ') + QStringLiteral(" 1") << 1
                                         << QList<quint16>{};
    QTest::newRow("no mode") << int(WriteMode::None) << "1" << 1 << QList<quint16>{};
}

void TestMyModbusTestFrames::writeWords()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(int, items);
    QFETCH(QList<quint16>, expected);
    Request r = holding(QStringLiteral("100"), items);
    WriteValues v;
    v.mode = WriteMode(mode);
    // The same text goes into every field, so the mode alone decides how it is read.
    v.int16 = v.int32 = v.float32 = v.raw = text;
    bool ok = false;
    const QByteArray payload = build(true, r, v, &ok);
    QCOMPARE(ok, !expected.isEmpty());
    if (expected.isEmpty())
        return;
    // For raw text the number of values replaces the requested count, so the caller's request must
    // be updated too.
    QCOMPARE(r.nbrItems, expected.size());
    QCOMPARE(quint8(payload.at(8)), quint8(expected.size()));
    QCOMPARE(words(payload), expected);
    // items: type then 255, address + i, count then 1
    QCOMPARE(payload.mid(9, 4), QByteArray::fromHex("010064") + char(expected.size()));
    if (expected.size() > 1)
        QCOMPARE(payload.mid(15, 4), QByteArray::fromHex("ff006501"));
}

void TestMyModbusTestFrames::coilWords()
{
    Request r = holding(QStringLiteral("0"), 10);
    r.registerType = MyModbusRegItem::RegTypeCoil;
    WriteValues v;
    v.coils = QVector<bool>(10, false).toList();
    // Coils fill each byte from its lowest bit, and the first byte is the high half of the word:
    // coil 0 gives 0x01, coil 9 is bit 1 of the second byte, 0x02, together 0x0102.
    v.coils[0] = v.coils[9] = true;
    const QByteArray payload = build(true, r, v);
    // Byte 8 counts the packed words, one for up to 16 coils, while the payload still holds one
    // item per coil, here nine of them zero.
    QCOMPARE(quint8(payload.at(8)), quint8(1));
    QCOMPARE(words(payload), (QList<quint16>{0x0102, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    Request one = r;
    one.nbrItems = 1;
    v.coils = {true};
    // A single coil is not packed as a bit: Modbus writes it as 0xFF00 for on and 0x0000 for off.
    QCOMPARE(words(build(true, one, v)), QList<quint16>{0xFF00});
    v.coils = {false};
    QCOMPARE(words(build(true, one, v)), QList<quint16>{0x0000});

    // the raw mode left checked by a register write does not cut the coils
    WriteValues rawLeft = v;
    rawLeft.mode = WriteMode::Raw;
    rawLeft.raw = QStringLiteral("1 2");
    rawLeft.coils = QVector<bool>(20, true).toList();
    Request twenty = r;
    twenty.nbrItems = 20;
    const QByteArray all = build(true, twenty, rawLeft);
    QCOMPARE(twenty.nbrItems, 20);
    QCOMPARE(quint8(all.at(8)), quint8(2));
    // Twenty coils need two words: sixteen fill 0xFFFF, and the other four are the low bits of the
    // next high byte, 0x0F00.
    QCOMPARE(words(all).mid(0, 2), (QList<quint16>{0xFFFF, 0x0F00}));
    QCOMPARE(itemsToConfirm(twenty), 2);

    Request input = holding(QStringLiteral("0"));
    input.registerType = MyModbusRegItem::RegTypeInput;
    // Starts as true so that the check passes only if build() really reports the refusal.
    bool ok = true;
    build(true, input, v, &ok);
    QVERIFY(!ok);
}

void TestMyModbusTestFrames::parseRead()
{
    const Answer a = parseAnswer(answer(1, {{100, 0x3F9D}, {101, 0x70A4}}), 0x61, 1, 1, 100, false);
    QCOMPARE(a.status, Answer::Complete);
    QCOMPARE(a.items.size(), 2);
    // The first item holds the number of items in the whole answer, the later one keeps 255 as its
    // register type.
    QCOMPARE(a.items.first().getNbrItem(), quint16(2));
    QCOMPARE(int(a.items.at(1).getRegisterType()), 255);
    QCOMPARE(a.items.at(1).getValue(), quint16(0x70A4));
    QCOMPARE(int(a.items.first().getDataFormat()), int(MyModbusRegItem::FormatRaw));

    const Answer error = parseAnswer(answer(1, {{100, 0, 2}}), 0x61, 1, 1, 100, false);
    QCOMPARE(int(error.items.first().getModbusError()), 2);

    QByteArray cut = answer(1, {{100, 1}, {101, 2}});
    // The header still announces two items, but the second is now 2 bytes short, so the whole
    // answer is refused rather than giving its first item.
    cut.chop(2);
    QCOMPARE(parseAnswer(cut, 0x61, 1, 1, 100, false).status, Answer::Malformed);
}

void TestMyModbusTestFrames::parseRefusals()
{
    const QByteArray good = answer(1, {{100, 1}});
    QCOMPARE(parseAnswer(good, 0x62, 1, 1, 100, false).status, Answer::Dropped);   // other module type
    QCOMPARE(parseAnswer(good, 0x61, 2, 1, 100, false).status, Answer::Dropped);   // other slave
    QCOMPARE(parseAnswer(good, 0x61, 1, 1, 101, false).status, Answer::Dropped);   // other address
    QByteArray code = good;
    code[1] = 5;
    QCOMPARE(parseAnswer(code, 0x61, 1, 1, 100, false).status, Answer::Dropped);
    // a second item that is no continuation ends the items
    QByteArray mixed = answer(1, {{100, 1}, {101, 2}});
    // Byte 10 is the type of the second item, 4 header bytes and 6 of the first item further on;
    // any value there but 255 breaks the run.
    mixed[10] = 3;
    QCOMPARE(parseAnswer(mixed, 0x61, 1, 1, 100, false).items.size(), 1);
    // a write answer cut the same way confirms one register
    const Answer written = parseAnswer(mixed, 0x61, 1, 1, 100, true);
    QCOMPARE(written.status, Answer::Complete);
    // One confirmed against the two that itemsToConfirm expects for the same request is how a
    // partly confirmed write can be told from a full one.
    QCOMPARE(written.confirmed, 1);
    Request two = holding(QStringLiteral("100"), 2);
    QCOMPARE(itemsToConfirm(two), 2);
}

void TestMyModbusTestFrames::parseWriteError()
{
    // The error sits in the second item only; one failed item fails the whole write, and no items
    // are handed out.
    const Answer a = parseAnswer(answer(1, {{100, 0}, {101, 0, 3}}), 0x61, 1, 1, 100, true);
    QCOMPARE(a.status, Answer::WriteFailed);
    QCOMPARE(int(a.writeError), 3);
    QVERIFY(a.items.isEmpty());
}

void TestMyModbusTestFrames::valuesText_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("text");
    QTest::newRow("one")
        << answer(1, {{16, 0x4142}})
        << "H0016: 16706 (0x4142)\n----\nU16: 16706 (0x4142)\nS16: 16706\n----\nASCII: AB\nASCIIrev: BA";
    // Two registers add the 32-bit readings. 4321 takes the first word as the high one, 2143 swaps
    // the words, and ASCIIrev swaps the two bytes inside each word.
    QTest::newRow("two")
        << answer(1, {{16, 0x3F9D}, {17, 0x70A4}})
        << "H0016: 16285 (0x3f9d)\nE0017: 28836 (0x70a4)\n----\nU32-4321: 1067282596 (0x3f9d70a4)\n"
           "S32-4321: 1067282596\n----\nU32-2143: 1889812381 (0x70a43f9d)\nS32-2143: 1889812381\n----\n"
           "F32-IEEE754: 1.230000\n----\nASCII: ?\u009dp\u00a4\nASCIIrev: \u009d?\u00a4p";
    // Three registers give no 32-bit or float lines, just the values and the text.
    QTest::newRow("three") << answer(1, {{1, 0x4869}, {2, 0x2120}, {3, 0x4142}})
                           << "H0001: 18537 (0x4869)\nE0002: 8480 (0x2120)\nE0003: 16706 (0x4142)\n----\n"
                              "ASCII: Hi! AB\nASCIIrev: iH !BA";
}

void TestMyModbusTestFrames::valuesText()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, text);
    // The expected address is read from bytes 5 and 6 of the frame, the first item's address; with
    // a fixed one parseAnswer would drop rows that start elsewhere.
    const Answer a = parseAnswer(frame, 0x61, 1, 1, quint16((quint8(frame.at(5)) << 8) | quint8(frame.at(6))), false);
    QString error;
    QCOMPARE(registerValuesText(a.items, &error), text);
    QVERIFY(error.isEmpty());
}

QTEST_MAIN(TestMyModbusTestFrames)
#include "tst_mymodbustestframes.moc"
