/*
 * Checks a fixed array of 16-bit code values that can be filled from raw bytes or from numbers,
 * and the figures derived from it. Input is cut to 255 values, and the slots behind the stored
 * count must read as zero, even when a longer code was there before. The data-driven tests walk
 * the limits of both ways in, while the others follow small codes through checksum, export and
 * assignment.
 */
#include <QtTest>

#include <cstring>

#include "globalclass/mycodeirclass.h"

class TestMyCodeIrClass : public QObject
{
    Q_OBJECT
private slots:
    void defaultsAndButtonKinds();
    void workedCode();
    void rawCodeFromBytes_data();
    void rawCodeFromBytes();
    void rawCodeFromValues_data();
    void rawCodeFromValues();
    void assignmentClearsOldSlots();
    void checksumWraps();
};

void TestMyCodeIrClass::defaultsAndButtonKinds()
{
    MyCodeIrClass code;
    QCOMPARE(code.getButtonKind(), quint16(37));
    QCOMPARE(MyCodeIrClass::getButtonKindText(37), QStringLiteral("Not defined"));
    QCOMPARE(MyCodeIrClass::getButtonKindText(6), QStringLiteral("Next"));
    QCOMPARE(code.getRawCodeCount(), quint16(0));
    QVERIFY(code.getName().isNull());
    code.setButtonKind(2);
    QCOMPARE(code.getButtonKind(), quint16(2));
    // 3 is not an accepted kind. The code falls back to 37, \"Not defined\", and does not keep the
    // 2 set before.
    code.setButtonKind(3);
    QCOMPARE(code.getButtonKind(), quint16(37));
}

void TestMyCodeIrClass::workedCode()
{
    const quint16 values[] = {5, 7, 0, 9};
    MyCodeIrClass code;
    code.setRawCode(values, 4);
    QCOMPARE(code.getRawCodeCount(), quint16(4));
    // 5 + 7 + 0 + 9 = 21. The zero in the middle is an ordinary value and does not end the code,
    // so the last used index is 3.
    QCOMPARE(code.getCheckSum(), quint16(21));
    QCOMPARE(code.getLastUsedIndex(), 3);

    const QByteArray bytes = code.toByteArray();
    // The export has a fixed size: 256 slots of two bytes. The four values take 8 bytes, low byte
    // first, and the other 504 are zero.
    QCOMPARE(bytes.size(), 512);
    QCOMPARE(bytes.left(8), QByteArray::fromHex("0500070000000900"));
    QCOMPARE(bytes.mid(8), QByteArray(504, '\0'));

    // the writer's buffer beyond the count stays as it was
    quint16 out[6] = {0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA, 0xAAAA};
    code.getRawCodeBigEndian(out);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 8), QByteArray::fromHex("0005000700000009"));
    QCOMPARE(out[4], quint16(0xAAAA));
}

void TestMyCodeIrClass::rawCodeFromBytes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    // 1024 bytes would make 512 values and 512 bytes 256, but both stop at 255. An odd last byte
    // is dropped, so 511 bytes give 255 values and 3 bytes give one.
    QTest::newRow("1024 bytes") << 1024 << 255;
    QTest::newRow("512 bytes") << 512 << 255;
    QTest::newRow("511 bytes") << 511 << 255;
    QTest::newRow("3 bytes") << 3 << 1;
    QTest::newRow("1 byte") << 1 << 0;
    QTest::newRow("empty") << 0 << 0;
}

void TestMyCodeIrClass::rawCodeFromBytes()
{
    QFETCH(int, size);
    QFETCH(int, count);
    QByteArray bytes(size, '\0');
    // The bytes run from 1 to 251 and are never zero, so a slot that should be empty shows at once
    // if it was filled. The first two, 01 and 02, read low byte first as 0x0201.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i % 251 + 1);
    MyCodeIrClass code;
    code.setRawCode(bytes);
    QCOMPARE(int(code.getRawCodeCount()), count);
    if (count > 0)
        QCOMPARE(code.getRawCode()[0], quint16(0x0201));
    QCOMPARE(code.getRawCode()[255], quint16(0));
    for (int i = count; i < MyCodeIrClass::kSlots; ++i)
        QCOMPARE(code.getRawCode()[i], quint16(0));
}

void TestMyCodeIrClass::rawCodeFromValues_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stored");
    QTest::newRow("300 is cut to 255") << 300 << 255;
    QTest::newRow("256 is cut to 255") << 256 << 255;
    QTest::newRow("zero") << 0 << 0;
    // a negative count must not read the caller's buffer at all
    QTest::newRow("negative") << -1 << 0;
}

void TestMyCodeIrClass::rawCodeFromValues()
{
    QFETCH(int, count);
    QFETCH(int, stored);
    // The buffer holds 300 values, so the largest count in the table still lies inside it.
    QVector<quint16> values(300);
    for (int i = 0; i < values.size(); ++i)
        values[i] = quint16(i + 1);
    MyCodeIrClass code;
    const quint16 previous[] = {9, 9, 9};
    // An earlier code of three nines is loaded first. With a count of 0 or -1 they must be gone,
    // not left in the slots.
    code.setRawCode(previous, 3);
    code.setRawCode(values.constData(), count);
    QCOMPARE(int(code.getRawCodeCount()), stored);
    for (int i = 0; i < MyCodeIrClass::kSlots; ++i)
        QCOMPARE(int(code.getRawCode()[i]), i < stored ? i + 1 : 0);
}

void TestMyCodeIrClass::assignmentClearsOldSlots()
{
    QVector<quint16> many(200, 4);
    MyCodeIrClass big;
    big.setRawCode(many.constData(), many.size());
    const quint16 few[] = {1, 2, 3};
    MyCodeIrClass small;
    small.setRawCode(few, 3);
    small.setName(QStringLiteral("Power"));

    big = small;
    QCOMPARE(big.getRawCodeCount(), quint16(3));
    // The 200 fours of the old code must not linger: only slots 0 to 2 may still be in use.
    QVERIFY(big.getLastUsedIndex() <= 2);
    QCOMPARE(big.getName(), QStringLiteral("Power"));
    QCOMPARE(std::memcmp(big.getRawCode(), small.getRawCode(), MyCodeIrClass::kSlots * sizeof(quint16)), 0);
}

void TestMyCodeIrClass::checksumWraps()
{
    const quint16 values[] = {40000, 40000};
    MyCodeIrClass code;
    code.setRawCode(values, 2);
    // The sum is kept in 16 bits: 80000 - 65536 = 14464.
    QCOMPARE(code.getCheckSum(), quint16(14464));
}

QTEST_GUILESS_MAIN(TestMyCodeIrClass)
#include "tst_mycodeirclass.moc"
