#include <QtTest>

#include <QTextCodec>

#include "ovbytes.h"
#include "singlebytecodec.h"

// The table codec must answer exactly what the system converter answers, for
// every byte and for texts it cannot hold.
class TestSingleByteCodec : public QObject {
    Q_OBJECT
private slots:
    void sameAsSystemConverter_data();
    void sameAsSystemConverter();
    void onlySingleByteCodePagesAreWrapped();
    void oneCodecPerCodePage();
};

void TestSingleByteCodec::sameAsSystemConverter_data()
{
    QTest::addColumn<int>("codePage");
    for (int page = 1250; page <= 1258; ++page)
        QTest::newRow(qPrintable(QString::number(page))) << page;
}

void TestSingleByteCodec::sameAsSystemConverter()
{
    QFETCH(int, codePage);
    const QByteArray name = "Windows-" + QByteArray::number(codePage);
    QTextCodec *system = QTextCodec::codecForName(name);
    QVERIFY(system);
    QTextCodec *tables = OvBytes::codecByName(name);
    QVERIFY(dynamic_cast<SingleByteCodec *>(tables));

    QByteArray everyByte;
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        QCOMPARE(tables->toUnicode(one), system->toUnicode(one));
        everyByte.append(char(b));
    }
    QCOMPARE(tables->toUnicode(everyByte), system->toUnicode(everyByte));
    QCOMPARE(tables->toUnicode(QByteArray()), system->toUnicode(QByteArray()));

    const QString decoded = system->toUnicode(everyByte);
    for (const QChar c : decoded)
        QCOMPARE(tables->fromUnicode(QString(c)), system->fromUnicode(QString(c)));
    QCOMPARE(tables->fromUnicode(decoded), system->fromUnicode(decoded));
    // characters no single-byte page holds, a lone surrogate, an emoji
    const QStringList foreign = {QStringLiteral("Caf\u00e9 \u20ac 12"), QStringLiteral("\u4e2d\u6587"),
                                 QString(QChar(0xD800)) + QLatin1Char('x'), QStringLiteral("a\U0001F600b"),
                                 QStringLiteral("\u0141\u00f3d\u017a \u0395\u03bb"), QString()};
    for (const QString &text : foreign)
        QCOMPARE(tables->fromUnicode(text), system->fromUnicode(text));

    // a record's text field, written in place, holds what the system
    // converter gives, cut to the field: also for a text whose character
    // without a byte lies past the field's end
    QStringList fields = foreign;
    fields << decoded << QStringLiteral("Kitchen 中") << QStringLiteral("ab€");
    for (const QString &text : qAsConst(fields)) {
        for (int width : {0, 1, 3, 8, 300}) {
            QByteArray rec(width + 2, 'x');
            OvBytes::putText(rec, 1, width, text, tables);
            QByteArray expected = system->fromUnicode(text).left(width);
            expected.append(QByteArray(width - expected.size(), '\0'));
            QCOMPARE(rec.mid(1, width), expected);
            QCOMPARE(rec.front(), 'x');
            QCOMPARE(rec.back(), 'x');
        }
    }
}

void TestSingleByteCodec::onlySingleByteCodePagesAreWrapped()
{
    QVERIFY(!SingleByteCodec::wrap(nullptr));
    QVERIFY(!SingleByteCodec::wrap(QTextCodec::codecForName("UTF-8")));
    if (QTextCodec *japanese = QTextCodec::codecForName("Shift_JIS"))
        QVERIFY(!SingleByteCodec::wrap(japanese));
}

void TestSingleByteCodec::oneCodecPerCodePage()
{
    // aliases of one page share its tables; an unknown name falls back
    QCOMPARE(OvBytes::codecByName("Windows-1250"), OvBytes::codecForCodePage(1250));
    QCOMPARE(OvBytes::codecByName("windows-1250"), OvBytes::codecForCodePage(1250));
    QCOMPARE(OvBytes::codecByName("no such page"), OvBytes::codecForCodePage(1252));
    QCOMPARE(OvBytes::codecForCodePage(1250)->name(), QTextCodec::codecForName("Windows-1250")->name());
    // Qt's own look-ups keep answering its converter
    QVERIFY(!dynamic_cast<SingleByteCodec *>(QTextCodec::codecForName("Windows-1250")));
}

QTEST_GUILESS_MAIN(TestSingleByteCodec)
#include "tst_singlebytecodec.moc"
