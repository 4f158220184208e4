#include <QtTest>

#include "logcapture.h"
#include "myhexparser.h"

namespace {

// One S-record line with its count and checksum, as a linker writes it.
QByteArray record(char type, quint32 address, const QByteArray &data)
{
    const int addressBytes = type == '1' ? 2 : type == '2' ? 3 : 4;
    QByteArray bytes;
    bytes.append(char(addressBytes + data.size() + 1));
    for (int i = addressBytes - 1; i >= 0; --i)
        bytes.append(char((address >> (8 * i)) & 0xFF));
    bytes.append(data);
    quint32 sum = 0;
    for (char c : bytes)
        sum += quint8(c);
    bytes.append(char(~sum & 0xFF));
    return QByteArray("S") + type + bytes.toHex().toUpper() + "\r\n";
}

QByteArray filled(int size, char first)
{
    QByteArray d;
    for (int i = 0; i < size; ++i)
        d.append(char(first + i));
    return d;
}

class HexFile {
public:
    explicit HexFile(const QList<QByteArray> &lines)
    {
        QFile f(m_dir.filePath("fw.mhx"));
        f.open(QIODevice::WriteOnly);
        for (const QByteArray &l : lines)
            f.write(l);
    }
    QString path() const { return m_dir.filePath("fw.mhx"); }

private:
    QTemporaryDir m_dir;
};

} // namespace

class TestMyHexParser : public QObject {
    Q_OBJECT
private slots:
    void joinsAdjacentRecords();
    void s2Window_data();
    void s2Window();
    void setAsideRecord();
    void overlappingRecords_data();
    void overlappingRecords();
    void otherRecordsAndBlankLinesChangeNothing();
    void cursorStaysAtEndUntilRewind();
    void missingFile();
    void readsFromADevice();
    void damagedLinesAreRefused_data();
    void damagedLinesAreRefused();
};

void TestMyHexParser::joinsAdjacentRecords()
{
    HexFile file({record('1', 0x0000, filled(16, 0)), record('1', 0x0010, filled(16, 16)),
                  record('1', 0x0040, filled(8, 'a'))});
    LogCapture log;
    MyHexParser p(file.path(), 0xFFFFFFFF);
    const MyHexBlock first = p.getNextBlock();
    QCOMPARE(first.address, 0u);
    QCOMPARE(first.data, filled(32, 0));
    const MyHexBlock second = p.getNextBlock();
    QCOMPARE(second.address, 0x40u);
    QCOMPARE(second.data.size(), 8);
    QCOMPARE(p.getAddressSpan(), 0x48u);
    QCOMPARE(p.getDataSize(), 40);
    QCOMPARE(p.getFirstBlock().address, 0u);
}

void TestMyHexParser::s2Window_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<bool>("stored");
    QTest::newRow("below") << 0x3FFFFFu << false;
    QTest::newRow("first") << 0x400000u << true;
    QTest::newRow("last") << 0x47FFFFu << true;
    QTest::newRow("above") << 0x480000u << false;
}

void TestMyHexParser::s2Window()
{
    QFETCH(quint32, address);
    QFETCH(bool, stored);
    HexFile file({record('2', address, filled(4, 1))});
    LogCapture log;
    MyHexParser p(file.path(), 0);
    QCOMPARE(p.getDataSize(), stored ? 4 : 0);
    QCOMPARE(log.contains(QStringLiteral("Address outside range %1").arg(address, 8, 16, QLatin1Char('0'))),
             !stored);
}

void TestMyHexParser::setAsideRecord()
{
    // At the set-aside address: held apart even outside the S2 window.
    HexFile file({record('2', 0x100, filled(6, 1)), record('2', 0x400000, filled(4, 1))});
    LogCapture log;
    MyHexParser p(file.path(), 0x100);
    QCOMPARE(p.getSetAsideAddress(), 0x100u);
    QCOMPARE(p.getSetAsideData(), filled(6, 1));
    QCOMPARE(p.getDataSize(), 10);
    QCOMPARE(p.getFirstBlock().address, 0x400000u);

    // Set-aside address 0: the record at 0 does not start the first block.
    HexFile zero({record('1', 0, filled(4, 1)), record('1', 4, filled(4, 5))});
    MyHexParser q(zero.path(), 0);
    QCOMPARE(q.getFirstBlock().address, 4u);
    QCOMPARE(q.getSetAsideData(), filled(4, 1));
}

// Records that share addresses: the same bytes twice are one block, another
// byte for an address already read refuses the later record with its line,
// whatever the order of the records.
void TestMyHexParser::overlappingRecords_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<quint32>("setAside");
    QTest::addColumn<QByteArray>("firstBlock");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QString>("refusal");
    const QByteArray bytes = filled(16, 1);
    QTest::newRow("same address, same bytes")
        << QList<QByteArray>{record('3', 0x08000000, bytes.left(4)), record('3', 0x08000000, bytes.left(4))}
        << 0u << bytes.left(4) << 1 << QString();
    QTest::newRow("overlap, same bytes")
        << QList<QByteArray>{record('1', 0x10, bytes.left(8)), record('1', 0x14, bytes.mid(4, 8))} << 0xFFFFFFFFu
        << bytes.left(12) << 1 << QString();
    QTest::newRow("overlap, same bytes, later record first")
        << QList<QByteArray>{record('1', 0x14, bytes.mid(4, 8)), record('1', 0x10, bytes.left(8))} << 0xFFFFFFFFu
        << bytes.left(12) << 1 << QString();
    QTest::newRow("one record inside another")
        << QList<QByteArray>{record('1', 0x10, bytes), record('1', 0x13, bytes.mid(3, 2))} << 0xFFFFFFFFu
        << bytes << 1 << QString();
    QTest::newRow("one record over two")
        << QList<QByteArray>{record('1', 0x10, bytes.left(4)), record('1', 0x18, bytes.mid(8, 4)),
                             record('1', 0x12, bytes.mid(2, 8))}
        << 0xFFFFFFFFu << bytes.left(12) << 1 << QString();
    QTest::newRow("same address, other bytes")
        << QList<QByteArray>{record('3', 0x08000000, filled(4, 1)), record('3', 0x08000000, filled(4, 9))} << 0u
        << filled(4, 1) << 1 << QStringLiteral("Overlapping record at line 2: address 08000000");
    QTest::newRow("overlap, one byte differs")
        << QList<QByteArray>{record('1', 0x10, bytes.left(8)), "\r\n",
                             record('1', 0x14, bytes.mid(4, 3) + "X" + bytes.mid(8, 4))}
        << 0xFFFFFFFFu << bytes.left(8) << 1 << QStringLiteral("Overlapping record at line 3: address 00000017");
    QTest::newRow("set-aside record repeated with other bytes")
        << QList<QByteArray>{record('2', 0x47FFF0, filled(4, 1)), record('2', 0x47FFF0, filled(4, 2))}
        << 0x47FFF0u << QByteArray() << 0 << QStringLiteral("Overlapping record at line 2: address 0047fff0");
}

void TestMyHexParser::overlappingRecords()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(quint32, setAside);
    QFETCH(QByteArray, firstBlock);
    QFETCH(int, blocks);
    QFETCH(QString, refusal);
    HexFile file(lines);
    LogCapture log;
    MyHexParser p(file.path(), setAside);
    QCOMPARE(p.getFirstBlock().data, firstBlock);
    int count = 0;
    while (!p.getNextBlock().data.isEmpty())
        ++count;
    QCOMPARE(count, blocks);
    if (refusal.isEmpty())
        QVERIFY(!log.containsPart(QStringLiteral("Overlapping record")));
    else
        QVERIFY2(log.containsPart(refusal), qPrintable(log.messages().join('\n')));
    if (setAside != 0xFFFFFFFFu && blocks == 0)
        QCOMPARE(p.getSetAsideData(), filled(4, 1));
}

void TestMyHexParser::otherRecordsAndBlankLinesChangeNothing()
{
    HexFile file({"S00F000068656C6C6F202020202000003C\r\n", "\r\n", record('1', 0x10, filled(4, 1)),
                  "S5030001FB\r\n", "S70508000000F2\r\n", "S804000000FB\r\n", "S9030000FC\r\n", "   \n"});
    LogCapture log;
    MyHexParser p(file.path(), 0xFFFFFFFF);
    QCOMPARE(p.getDataSize(), 4);
    QCOMPARE(p.getFirstBlock().address, 0x10u);
}

void TestMyHexParser::cursorStaysAtEndUntilRewind()
{
    HexFile file({record('1', 0x10, filled(4, 1))});
    LogCapture log;
    MyHexParser p(file.path(), 0xFFFFFFFF);
    QCOMPARE(p.getNextBlock().address, 0x10u);
    for (int i = 0; i < 3; ++i) {
        const MyHexBlock b = p.getNextBlock();
        QCOMPARE(b.address, 0u);
        QVERIFY(b.data.isEmpty());
    }
    p.rewind();
    QCOMPARE(p.getNextBlock().address, 0x10u);
}

void TestMyHexParser::missingFile()
{
    LogCapture log;
    MyHexParser p("/nonexistent/fw.mhx", 0);
    QVERIFY(log.containsPart("MHX file not found"));
    QCOMPARE(p.getDataSize(), 0);
    QCOMPARE(p.getAddressSpan(), 0u);
    QCOMPARE(p.getNextBlock().data, QByteArray());
    p.rewind();
}

void TestMyHexParser::readsFromADevice()
{
    QByteArray text = record('2', 0x400000, filled(4, 1)) + record('2', 0x400004, filled(4, 5)) + "\n"
                      + record('2', 0x400100, filled(2, 9));
    QBuffer device(&text);
    QVERIFY(device.open(QIODevice::ReadOnly));
    MyHexParser p(&device, 0);
    QCOMPARE(p.getNextBlock().data, filled(8, 1));
    const MyHexBlock second = p.getNextBlock();
    QCOMPARE(second.address, 0x400100u);
    QCOMPARE(p.getDataSize(), 10);

    LogCapture log;
    QBuffer closed;
    MyHexParser none(&closed, 0);
    QVERIFY(log.containsPart("MHX device not readable"));
    QCOMPARE(none.getDataSize(), 0);
    QCOMPARE(none.getNextBlock().data, QByteArray());
}

void TestMyHexParser::damagedLinesAreRefused_data()
{
    QTest::addColumn<QByteArray>("line");
    const QByteArray good = record('1', 0x20, filled(8, 1)).trimmed();
    QByteArray badSum = good;
    badSum[badSum.size() - 1] = badSum.at(badSum.size() - 1) == '0' ? '1' : '0';
    QTest::newRow("bad checksum") << badSum;
    QTest::newRow("truncated") << good.left(good.size() - 6) + good.right(2);
    QTest::newRow("count larger than line") << QByteArray("S1FF0020") + good.mid(8);
    QTest::newRow("count too small for the address") << QByteArray("S1010020") + good.mid(8);
    QTest::newRow("not hexadecimal") << QByteArray(good).replace(10, 2, "ZZ");
    QTest::newRow("odd length") << good + "0";
    QTest::newRow("S3 count shorter than the address")
        << QByteArray("S30308000000") + record('3', 0x08000000, filled(4, 1)).trimmed().mid(12);
}

void TestMyHexParser::damagedLinesAreRefused()
{
    QFETCH(QByteArray, line);
    HexFile file({line + "\r\n", record('1', 0x40, filled(4, 1))});
    LogCapture log;
    MyHexParser p(file.path(), 0xFFFFFFFF);
    QCOMPARE(p.getDataSize(), 4);
    QCOMPARE(p.getFirstBlock().address, 0x40u);
    QVERIFY(log.containsPart("Invalid line") || log.containsPart("Bad checksum"));
}

QTEST_GUILESS_MAIN(TestMyHexParser)
#include "tst_myhexparser.moc"
