#include <QtTest>

#include "filereader/myoiffilereader.h"
#include "filereader/qov2_tablemanager.h"
#include "hexdigitrows.h"
#include "logcapture.h"
#include "ovbytes.h"

// Record lines as the writer puts them and back, the readers of older line
// forms, and the module bookkeeping of the table manager.
class TestQOv2TableManager : public QObject
{
    Q_OBJECT

private:
    static QByteArray moduleRecord(quint16 own, quint32 serial, quint16 type, quint16 firstIo, const char *name)
    {
        QByteArray r(84, '\0');
        r[0] = 1;
        OvBytes::putLe16(r, 2, own);
        OvBytes::putLe32(r, 4, serial);
        OvBytes::putLe16(r, 8, type);
        OvBytes::putLe16(r, 12, firstIo);
        r.replace(20, int(qstrlen(name)), name);
        return r;
    }
    static QByteArray ioRecord(quint16 module, quint16 number, quint16 next, const char *name)
    {
        QByteArray r(100, '\0');
        r[0] = 1;
        OvBytes::putLe16(r, 2, module);
        OvBytes::putLe16(r, 4, number);
        OvBytes::putLe16(r, 32, next);
        r.replace(36, int(qstrlen(name)), name);
        return r;
    }

private slots:
    void cellsAreTwoCharactersSpacePadded_data()
    {
        QTest::addColumn<quint8>("byte");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("00") << quint8(0x00) << QByteArray(" 0");
        QTest::newRow("0f") << quint8(0x0f) << QByteArray(" f");
        QTest::newRow("10") << quint8(0x10) << QByteArray("10");
        QTest::newRow("ff") << quint8(0xff) << QByteArray("ff");
    }
    void cellsAreTwoCharactersSpacePadded()
    {
        QFETCH(quint8, byte);
        QFETCH(QByteArray, cell);
        QByteArray record(8, '\0');
        record[0] = 1;
        record[3] = char(byte);
        const QByteArray line = MyOifFileReader::recordLine(OvTableMemoList, record);
        QCOMPARE(line.size(), 16);
        QCOMPARE(line.mid(6, 2), cell);
        qOV2_TableManager t;
        QVERIFY(t.readTable(OvTableMemoList, 2, line));
        QCOMPARE(*t.getItemInOif(OvTableMemoList, 0), record);
    }

    // Damaged cells read as a hexadecimal text decodes: blanks are zeros,
    // other characters that are no digits are passed over, and an odd count
    // of digits pairs from the end. The record is what decoding the cells
    // alone gives, zero-padded, so a hand-edited file reads as it always has.
    void damagedCellsDecodeAsHexText_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("whole") << QByteArray(" 1 0 0a0b1c2dff");
        QTest::newRow("upper case") << QByteArray(" 1 0 0A0B1C2DFF");
        QTest::newRow("short line") << QByteArray(" 1 2");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("odd digits") << QByteArray(" 1 2 3");
        QTest::newRow("stray characters") << QByteArray(" 1zz 2-3\xe9\t4g5");
        QTest::newRow("blanks only") << QByteArray("                ");
        QTest::newRow("longer than the cells") << QByteArray(" 1 2 3 4 5 6 7 89abcdef");
        // every character in either half of a cell, among whole cells, in
        // each cell of the record
        addEveryCharacterInEitherHalf(" 1 0 a0B1c2DffaA");
    }
    void damagedCellsDecodeAsHexText()
    {
        QFETCH(QByteArray, line);
        QByteArray cells = line.left(16);
        cells.replace(' ', '0');
        QByteArray expected = QByteArray::fromHex(cells).left(8);
        expected.append(QByteArray(8 - expected.size(), '\0'));
        qOV2_TableManager t;
        QVERIFY(t.readTable(OvTableMemoList, 2, line));
        QCOMPARE(*t.getItemInOif(OvTableMemoList, 0), expected);
    }

    // Hex cells, then the text tail; the reader pads with zeros, cuts what
    // the record cannot hold, and refuses a version newer than the table's.
    void recordLinesWithTextTails()
    {
        qOV2_TableManager t;
        QByteArray module = moduleRecord(1, 0x03001234, 3, 0, "Kitchen \xe9");
        const QByteArray line = MyOifFileReader::recordLine(OvTableModules, module);
        QCOMPARE(line.size(), 40 + 9);
        QVERIFY(line.startsWith(" 1 0 1 03412 0 3 3 0"));
        QVERIFY(line.endsWith("Kitchen \xe9"));
        QVERIFY(t.readModule(line, 5));
        QCOMPARE(*t.getItemInOif(OvTableModules, 0), module);

        // A text longer than the field is cut at the record's end.
        QVERIFY(t.readTable(OvTableModules, 5, line.left(40) + QByteArray(500, 'x')));
        const QByteArray *cut = t.getItemInOif(OvTableModules, 1);
        QCOMPARE(cut->size(), 84);
        QCOMPARE(t.getTextField(OvTableModules, 1), QByteArray(64, 'x'));

        // A version newer than the table's adds nothing.
        QVERIFY(!t.readTable(OvTableModules, 6, line));
        QVERIFY(t.readModule(line, 6));
        QCOMPARE(t.GetTableCount(OvTableModules), 2);
    }

    // What would cut a line or end the section never reaches the file.
    void linesStayWhole()
    {
        QByteArray module = moduleRecord(1, 0x03000001, 3, 0, "A\r\nB|C");
        module[0] = char(0x21);
        const QByteArray line = MyOifFileReader::recordLine(OvTableModules, module);
        QVERIFY(line.startsWith(" 1"));
        QVERIFY(line.endsWith("A  B|C"));
        QByteArray contact(96, '\0');
        contact[0] = 1;
        contact.replace(1, 3, "1|2");
        contact.replace(32, 4, "X\nY|");
        QCOMPARE(MyOifFileReader::recordLine(OvTableContact, contact), QByteArray(" 1 0 0 0 01 2|X Y |"));
    }

    // A carriage return inside a line's text (only the line's end is one)
    // is read as the space a save writes for it, in every table whose
    // records end in a text and in the older line forms.
    void aCarriageReturnInALineIsReadAsTheSpaceASaveWrites_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("line");
        for (int number = 0; number < 256; ++number) {
            const OvTableInfo *info = OvTables::info(quint8(number));
            if (!info || !info->sectionName || !info->hasList || info->textLength <= 0
                || info->textOffset >= info->recordSize)
                continue;
            QByteArray record(info->recordSize, '\0');
            record[0] = 1;
            record.replace(info->textOffset, 3, "A B");
            QByteArray line = MyOifFileReader::recordLine(quint8(number), record);
            QVERIFY(line.endsWith("A B"));
            line.replace(line.size() - 2, 1, "\r");
            QTest::newRow(info->sectionName) << number << info->version << line;
        }
        QTest::newRow("a module line of version 4") << int(OvTableModules) << 4
            << QByteArray("0100" "03001234" "0002" "0003" "0000" "0007" "0000" "00" "00" "00" "A\rB");
        QTest::newRow("a texts line") << int(OvTableTextes) << 1 << QByteArray(" 1A\rB");
        QTest::newRow("a contact's name") << int(OvTableContact) << 2 << QByteArray(" 1 0 0 1 0+32|A\rB|");
    }

    void aCarriageReturnInALineIsReadAsTheSpaceASaveWrites()
    {
        QFETCH(int, table);
        QFETCH(int, version);
        QFETCH(QByteArray, line);
        qOV2_TableManager t;
        QVERIFY(t.readLine(quint8(table), quint8(version), line));
        QCOMPARE(t.GetTableCount(quint8(table)), 1);
        const QByteArray *record = t.getItemInOif(quint8(table), 0);
        QVERIFY(record);
        QVERIFY(!record->contains('\r'));
        QVERIFY(record->contains("A B"));
    }

    void olderModuleFormEqualsCurrent()
    {
        const QByteArray module = moduleRecord(2, 0x03001234, 3, 7, "Hall");
        // version 4: b0 b1 d4 w2 w8 w10 w12 w14 b16 b17 b18, then the name;
        // numbers with their most significant digit first.
        const QByteArray v4 = "0100" "03001234" "0002" "0003" "0000" "0007" "0000" "00" "00" "00" "Hall";
        qOV2_TableManager t;
        QVERIFY(t.readModule(v4, 4));
        QVERIFY(t.readModule(MyOifFileReader::recordLine(OvTableModules, module), 5));
        QCOMPARE(*t.getItemInOif(OvTableModules, 0), *t.getItemInOif(OvTableModules, 1));

        LogCapture log;
        QVERIFY(t.readModule(v4, 3));
        QCOMPARE(t.GetTableCount(OvTableModules), 2);
        QVERIFY(log.containsPart("[ERROR] TABLE MODULE Version not handled"));
    }

    void irDataWordsAndTexts()
    {
        qOV2_TableManager t;
        QVERIFY(t.readIrCodeData(" 1 2 3 412AB0001", 1));
        const QByteArray *r = t.getItemInOif(OvTableIrData, 0);
        QCOMPARE(OvBytes::getU8(*r, 3), quint8(4));
        QCOMPARE(OvBytes::getLe16(*r, 4), quint16(0x12AB));
        QCOMPARE(OvBytes::getLe16(*r, 6), quint16(1));
        QCOMPARE(r->mid(8), QByteArray(508, '\0'));
        // A line with more than 256 words keeps 256.
        QVERIFY(t.readIrCodeData(" 1 0 0 0" + QByteArray(4 * 300, 'f'), 1));
        QCOMPARE(t.getItemInOif(OvTableIrData, 1)->size(), 516);

        const QByteArray longText(127, 'T');
        QVERIFY(t.readTextes(" 1" + longText));
        QCOMPARE(t.getTextField(OvTableTextes, 0), longText);
        QCOMPARE(MyOifFileReader::recordLine(OvTableTextes, *t.getItemInOif(OvTableTextes, 0)), " 1" + longText);
    }

    void contactLines()
    {
        qOV2_TableManager t;
        const QByteArray blank(96, '\0');
        QCOMPARE(MyOifFileReader::recordLine(OvTableContact, blank), QByteArray(" 0 0 0 0 0||"));
        QVERIFY(t.readContact(" 0 0 0 0 0||", 2));
        QCOMPARE(*t.getItemInOif(OvTableContact, 0), blank);

        QByteArray contact(96, '\0');
        contact[0] = 1;
        contact[28] = 1;
        const QByteArray number = QString::fromUtf8("+32 470 12 34 56").toUtf8();
        contact.replace(1, number.size(), number);
        contact.replace(32, 4, "Anne");
        const QByteArray line = MyOifFileReader::recordLine(OvTableContact, contact);
        QCOMPARE(line, QByteArray(" 1 0 0 1 0+32 470 12 34 56|Anne|"));
        QVERIFY(t.readContact(line, 2));
        QCOMPARE(*t.getItemInOif(OvTableContact, 1), contact);

        // No "|" at all: no number, the rest is the name, cut to 63 bytes.
        QVERIFY(t.readContact(" 1 0 0 0 0" + QByteArray(100, 'n'), 2));
        const QByteArray *r = t.getItemInOif(OvTableContact, 2);
        QCOMPARE(r->mid(1, 24), QByteArray(24, '\0'));
        QCOMPARE(t.getTextField(OvTableContact, 2), QByteArray());
        QCOMPARE(r->mid(32, 64), QByteArray(63, 'n') + QByteArray(1, '\0'));
    }

    void tableFactsAndUnknownNumbers()
    {
        LogCapture log;
        qOV2_TableManager t;
        OvTable table;
        QVERIFY(qOV2_TableManager::validateTableNumber(241, table));
        QVERIFY(!qOV2_TableManager::validateTableNumber(7, table));
        QVERIFY(!qOV2_TableManager::validateTableNumber(60, table));
        QVERIFY(!qOV2_TableManager::validateTableNumber(128, table));
        QCOMPARE(qOV2_TableManager::GetStructSize(28), 132);
        QCOMPARE(qOV2_TableManager::GetStructSize(7), -1);
        QCOMPARE(qOV2_TableManager::getLastTableVersion(14), 10);
        QCOMPARE(qOV2_TableManager::getLastTableVersion(60), -1);
        QCOMPARE(t.AddInTable(7, QByteArray(8, '\0')), -1);
        QCOMPARE(t.getItemInOif(30, 0), nullptr);
        t.createBlankItem(1);
        QCOMPARE(t.GetTableCount(1), 0);
        QVERIFY(!t.readParamGlobal(QByteArray(396, '0'), 7));
        QVERIFY(t.readParamGlobal(QByteArray(396, '0'), 8));
        QCOMPARE(t.GetTableCount(OvTableParamGlobal), 1);
    }

    // A record is handed out only from a table with a section of its own,
    // even where the table keeps records; table 0 is the version directory.
    void lookUpsFollowTheTableFacts()
    {
        LogCapture log;
        qOV2_TableManager t;
        for (int n = 1; n < 256; ++n) {
            const int size = qOV2_TableManager::GetStructSize(quint8(n));
            if (size > 0)
                t.AddInTable(quint8(n), QByteArray(size, '\1'));
        }
        for (int n : {7, 17, 18, 30, 31, 37, 47, 52, 56, 128, 240, 242, 255})
            QVERIFY2(!t.getItemInOif(quint8(n), 0), qPrintable(QString::number(n)));
        QVERIFY(log.containsPart("Table not handled"));
        for (int n : {1, 2, 28, 44, 55, 241}) {
            const QByteArray *record = t.getItemInOif(quint8(n), 0);
            QVERIFY2(record, qPrintable(QString::number(n)));
            QCOMPARE(*record, QByteArray(qOV2_TableManager::GetStructSize(quint8(n)), '\1'));
            QCOMPARE(t.getItemInOif(quint8(n), 1), nullptr);
        }
        t.setTableVersion(5, 3);
        QCOMPARE(OvBytes::getLe16(*t.getItemInOif(0, 5), 6), quint16(3));
        QCOMPARE(t.getItemInOif(0, 56), nullptr);
    }

    void qtDataNewestFirst()
    {
        qOV2_TableManager t;
        t.addQtData(QVariant::fromValue(QString("a")));
        t.addQtData(QVariant::fromValue(1));
        t.addQtData(QVariant::fromValue(QString("b")));
        t.addQtData(QVariant::fromValue(2));
        t.addQtData(QVariant::fromValue(QString("c")));
        QCOMPARE(t.GetTableCount(OvTableQtData), 5);
        const QList<QVariant> texts = t.getQtData("QString");
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.first().toString(), QString("c"));
        QCOMPARE(t.getQtDataInFileOrder("QString").first().toString(), QString("a"));
    }

    // The unknown module is listed and removed with its IO records; a chain
    // that loops back does not keep the removal going.
    void unhandledModulesAreListedAndRemoved()
    {
        qOV2_TableManager t;
        t.AddInTable(1, moduleRecord(1, 0x03000005, 3, 0, "Known"));
        t.AddInTable(1, moduleRecord(2, 0xEE000123, 0xEE, 1, "Box"));
        t.AddInTable(2, ioRecord(1, 0, 0, "k0"));
        t.AddInTable(2, ioRecord(2, 0, 2, "b0"));
        t.AddInTable(2, ioRecord(2, 1, 1, "b1"));   // points back at b0
        QCOMPARE(t.collectUnhandledModules(), 1);
        QCOMPARE(t.getUnhandledModulesText(), QString("Module not supported in this version:\nBox [291]"));
        LogCapture log;
        t.removeUnhandledModuleFromov2Table();
        QCOMPARE(OvBytes::getU8(*t.getItemInOif(1, 1), 0), quint8(0));
        QCOMPARE(OvBytes::getU8(*t.getItemInOif(2, 1), 0), quint8(0));
        QCOMPARE(OvBytes::getU8(*t.getItemInOif(2, 2), 0), quint8(0));
        QCOMPARE(OvBytes::getU8(*t.getItemInOif(2, 0), 0), quint8(1));
        QCOMPARE(OvBytes::getU8(*t.getItemInOif(1, 0), 0), quint8(1));
    }

    void rs232ModulesTakeTheirFirstIoName()
    {
        qOV2_TableManager t;
        t.AddInTable(1, moduleRecord(1, 0x16000001, 22, 0, "Old"));
        t.AddInTable(1, moduleRecord(2, 0x17000001, 23, 1, "Other"));
        t.AddInTable(2, ioRecord(1, 0, 0, "Port A"));
        t.AddInTable(2, ioRecord(2, 0, 0, "Port B"));
        t.updateRs232ModuleNames();
        QCOMPARE(t.getTextField(1, 0), QByteArray("Port A"));
        QCOMPARE(t.getTextField(1, 1), QByteArray("Other"));
    }

    // "?" follows the chain word instead of stepping to the next record.
    void nextModuleIoFollowsTheChain()
    {
        qOV2_TableManager t;
        t.AddInTable(2, ioRecord(4, 0, 2, "a"));
        t.AddInTable(2, ioRecord(4, 1, 0, "b"));
        t.AddInTable(2, ioRecord(4, 2, 0, "c"));
        t.AddInTable(2, ioRecord(5, 0, 0, "other"));
        int index = 0;
        QByteArray *r = t.getNextModuleIo(index, '?');
        QVERIFY(r);
        QCOMPARE(index, 2);
        QCOMPARE(t.getNextModuleIo(index, '?'), nullptr);   // chain word 0 ends it
        index = 0;
        QVERIFY(t.getNextModuleIo(index, 0));
        QCOMPARE(index, 1);
        index = 2;
        QCOMPARE(t.getNextModuleIo(index, 0), nullptr);     // next record is another module's
        QCOMPARE(index, 2);
    }

    // A text is found again in the code page it was stored in, so a second
    // act with the same accented text adds no second record.
    void findOrAddTextInTheCodePage()
    {
        qOV2_TableManager t;
        t.createBlankItem(OvTableTextes);
        const int first = t.findOrAddText(QString::fromUtf8("Café"));
        QCOMPARE(first, 1);
        QCOMPARE(t.findOrAddText(QString::fromUtf8("Café")), 1);
        QCOMPARE(t.findOrAddText(QString::fromUtf8("café")), 2);
        QCOMPARE(t.getTextField(OvTableTextes, 1), QByteArray("Caf\xe9"));
    }
};

QTEST_GUILESS_MAIN(TestQOv2TableManager)
#include "tst_qov2_tablemanager.moc"
