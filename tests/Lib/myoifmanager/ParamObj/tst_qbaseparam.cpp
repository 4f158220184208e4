/*
 * Checks what QBaseParam gives to parameter blocks: table sizes and names, the refusal of record
 * types a block does not write, and assignment. A small derived class, PayloadParam, stands for a
 * concrete block that writes only SData127. The remaining tests work on the records themselves,
 * namely the length-prefixed payload of SData127 and the fixed-width text fields of SData16. Sizes
 * and names are compared with OvTables, so that a block and the file code agree on each section.
 */
#include <QTextCodec>
#include <QtTest>

#include "ParamObj/qbaseparam.h"
#include "filereader/ovtable.h"
#include "logcapture.h"
#include "ovbytes.h"

namespace {

// A block of the generic 127-byte table that carries a raw payload.
class PayloadParam : public QBaseParam
{
public:
    PayloadParam()
    {
        setParamTypeOv2(TableParam127);
        setParamType(PcParamGsm);
    }
    // The base operator handles the common part and leaves the file offset and user value of the
    // target alone, so only the payload needs copying here.
    PayloadParam &operator=(const PayloadParam &other)
    {
        QBaseParam::operator=(other);
        m_payload = other.m_payload;
        return *this;
    }
    using QBaseParam::fillOv2Table;
    // Overriding one overload hides the base class versions of the same name. The
    // using-declaration above brings them back, and without it the calls with SData16 or
    // SParamDimmer would not compile.
    bool fillOv2Table(SData127 *rec, const QTextCodec *) const override
    {
        if (!rec)
            return false;
        rec->writePayload(quint8(getParamType()), m_payload);
        return true;
    }
    QByteArray m_payload;
};

} // namespace

class TestQBaseParam : public QObject
{
    Q_OBJECT
private slots:
    void recordSizesMatchTables_data();
    void recordSizesMatchTables();
    void tableNamesAreTheFilesSections();
    void foreignRecordTypesAreRefused();
    void assignmentKeepsPlaceInFile();
    void sdata127Payload_data();
    void sdata127Payload();
    void sdata127ReaderRefusesLongLength();
    void textFieldOfFullWidth();
};

void TestQBaseParam::recordSizesMatchTables_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("recordSize");
    QTest::newRow("Parametre 8 / link colour") << int(QBaseParam::TableParam8) << SDataLinkOZEV_COLOR::kSize;
    QTest::newRow("Parametre 16 / SData16") << int(QBaseParam::TableParam16) << SData16::kSize;
    QTest::newRow("Parametre 32 / SData32") << int(QBaseParam::TableParam32) << SData32::kSize;
    QTest::newRow("Parametre 127 / SData127") << int(QBaseParam::TableParam127) << SData127::kSize;
    QTest::newRow("Parametre 48 / LCD tile") << int(QBaseParam::TableParam48) << SParamHOVIZOUT::kSize;
    QTest::newRow("Param Link Dmx") << int(QBaseParam::TableParamLinkDmx) << SDataLinkDmx::kSize;
    QTest::newRow("Param ZORA") << int(QBaseParam::TableParamZora) << STKVO_Param::kSize;
    QTest::newRow("ParamDimmer") << int(QBaseParam::TableParamDimmer) << SParamDimmer::kSize;
    // Size 0 means that the number is not a parameter table. The next test relies on this to sort
    // the numbers.
    QTest::newRow("unknown table") << 99 << 0;
}

void TestQBaseParam::recordSizesMatchTables()
{
    QFETCH(int, table);
    QFETCH(int, recordSize);
    QCOMPARE(QBaseParam::recordSizeOfTable(table), recordSize);
}

// Every table a parameter block is written to is named as the file's
// writer and reader name its section, with the record size they use.
void TestQBaseParam::tableNamesAreTheFilesSections()
{
    int tables = 0;
    // Covers the whole range of a quint8 table number. Numbers without a record size must have no
    // name either.
    for (int n = 0; n < 256; ++n) {
        if (QBaseParam::recordSizeOfTable(n) == 0) {
            QCOMPARE(QBaseParam::tableName(n), QString());
            continue;
        }
        ++tables;
        const OvTableInfo *info = OvTables::info(quint8(n));
        // Checks the pointer before the lines below use it, and prints the table number, which a
        // failure inside the loop would not show otherwise.
        QVERIFY2(info && info->sectionName, qPrintable(QString::number(n)));
        QCOMPARE(QBaseParam::tableName(n), QString::fromLatin1(info->sectionName));
        QCOMPARE(QBaseParam::recordSizeOfTable(n), info->recordSize);
        // Looks the name up in the other direction. Two tables sharing a name could not both get
        // their own number back.
        QCOMPARE(OvTables::sectionNumber(QBaseParam::tableName(n)), n);
    }
    // Without this count the loop would also pass if recordSizeOfTable returned 0 for every
    // number.
    QVERIFY(tables > 0);
    // the touch screens' block: the name the older files hold
    QCOMPARE(QBaseParam::tableName(QBaseParam::TableParamZora), QStringLiteral("Param TKVO"));
}

void TestQBaseParam::foreignRecordTypesAreRefused()
{
    PayloadParam param;
    param.m_payload = "abc";

    SData16 data16;
    // A nonzero marker makes the later comparison able to notice a refused write that clears the
    // record.
    OvBytes::putU8(data16.bytes(), 7, 0x5A);
    const QByteArray before16 = data16.bytes();
    SDataLinkOZEV_COLOR colour;
    SParamDimmer dimmer;

    LogCapture cap;
    QVERIFY(!param.fillOv2Table(&data16, nullptr));
    QVERIFY(!param.fillOv2Table(&dimmer, nullptr));
    QCOMPARE(data16.bytes(), before16);
    QCOMPARE(cap.count(), 0);

    // The overload for this record type logs a warning, while those for SData16 and SParamDimmer
    // refuse without a word. The log must therefore be empty before this call and hold one warning
    // after it.
    QVERIFY(!param.fillOv2Table(&colour, nullptr));
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{"QBaseParam::fillOv2Table not implemented"});
    QCOMPARE(colour.bytes(), QByteArray(12, '\0'));

    SData127 own;
    QVERIFY(param.fillOv2Table(&own, nullptr));
    QVERIFY(!param.fillOv2Table(static_cast<SData127 *>(nullptr), nullptr));
}

void TestQBaseParam::assignmentKeepsPlaceInFile()
{
    PayloadParam source;
    source.m_payload = "source";
    source.setOv2Offset(7);
    source.setUserValue(3);

    PayloadParam target;
    target.setOv2Offset(42);
    target.setUserValue(9);

    target = source;
    QCOMPARE(target.m_payload, QByteArray("source"));
    // Offset 42 and user value 9 belong to the target and survive. Taking over 7 from the source
    // would make two blocks claim the same place in the file.
    QCOMPARE(target.getOv2Offset(), 42);
    QCOMPARE(target.getUserValue(), 9);
    QCOMPARE(target.getParamType(), int(PcParamGsm));
    QCOMPARE(target.getParamTypeOv2(), int(QBaseParam::TableParam127));
}

void TestQBaseParam::sdata127Payload_data()
{
    QTest::addColumn<int>("payloadSize");
    QTest::addColumn<int>("stored");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("short") << 5 << 5;
    QTest::newRow("full 127") << 127 << 127;
    // The length limit is 127, so the last of 128 bytes is dropped and the write still succeeds,
    // returning 127.
    QTest::newRow("128 is cut") << 128 << 127;
}

void TestQBaseParam::sdata127Payload()
{
    QFETCH(int, payloadSize);
    QFETCH(int, stored);
    QByteArray payload(payloadSize, '\0');
    for (int i = 0; i < payloadSize; ++i)
        payload[i] = char(i + 1);

    SData127 rec;
    rec.bytes().fill('\xEE');   // every byte must be rewritten
    QCOMPARE(rec.writePayload(6, payload), stored);
    // Five header bytes and 127 payload bytes make 132. The header is a 1, the parameter type, a
    // zero 16-bit word and the length. For the row with 5 bytes, the payload fills bytes 5 to 9
    // and the other 122 must be zero.
    QCOMPARE(rec.bytes().size(), 132);
    QCOMPARE(OvBytes::getU8(rec.bytes(), 0), quint8(1));
    QCOMPARE(OvBytes::getU8(rec.bytes(), 1), quint8(6));
    QCOMPARE(OvBytes::getLe16(rec.bytes(), 2), quint16(0));
    QCOMPARE(OvBytes::getU8(rec.bytes(), 4), quint8(stored));
    QCOMPARE(rec.bytes().mid(5, stored), payload.left(stored));
    QCOMPARE(rec.bytes().mid(5 + stored), QByteArray(127 - stored, '\0'));

    QByteArray back;
    QVERIFY(rec.readPayload(&back));
    QCOMPARE(back, payload.left(stored));
}

void TestQBaseParam::sdata127ReaderRefusesLongLength()
{
    SData127 rec;
    rec.writePayload(6, "xyz");
    // One more than the payload area can hold. Reading must fail without touching the output. The
    // later 0xFF also catches a length taken as signed, since -1 would slip under an upper limit.
    OvBytes::putU8(rec.bytes(), 4, 128);
    QByteArray back("untouched");
    QVERIFY(!rec.readPayload(&back));
    QCOMPARE(back, QByteArray("untouched"));
    OvBytes::putU8(rec.bytes(), 4, 0xFF);
    QVERIFY(!rec.readPayload(&back));
}

void TestQBaseParam::textFieldOfFullWidth()
{
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    QVERIFY(codec);
    SData16 rec;
    // an 8-byte field at 4, the next field right after it
    rec.putText(12, 8, QStringLiteral("NEXT"), codec);
    // The field at 12 is written first, so a write running past byte 11 would damage it. The
    // accented letter takes one byte in this codec but two in UTF-8, so the text fills the field
    // exactly and leaves no room for a closing zero. It is the fourth character and lands at 4+3 =
    // 7.
    rec.putText(4, 8, QString::fromUtf8("Caf\u00e9Bar!"), codec);   // 8 bytes in Windows-1252
    QCOMPARE(OvBytes::getU8(rec.bytes(), 7), quint8(0xE9));
    QCOMPARE(OvBytes::getU8(rec.bytes(), 11), quint8('!'));
    QCOMPARE(rec.getText(4, 8, codec), QString::fromUtf8("Caf\u00e9Bar!"));
    QCOMPARE(rec.getText(12, 8, codec), QStringLiteral("NEXT"));

    // a longer text is cut to the field, a shorter one ends with a zero
    rec.putText(4, 8, QStringLiteral("ABCDEFGHIJ"), codec);
    QCOMPARE(rec.getText(4, 8, codec), QStringLiteral("ABCDEFGH"));
    QCOMPARE(rec.getText(12, 8, codec), QStringLiteral("NEXT"));
    rec.putText(4, 8, QStringLiteral("AB"), codec);
    // Byte 6 held the C of the previous text. The zero has to replace it, or reading would go on
    // into the old characters.
    QCOMPARE(OvBytes::getU8(rec.bytes(), 6), quint8(0));
    QCOMPARE(rec.getText(4, 8, codec), QStringLiteral("AB"));
}

QTEST_GUILESS_MAIN(TestQBaseParam)
#include "tst_qbaseparam.moc"
