#include <QtTest>

#include "logcapture.h"
#include "ovbytes.h"
#include "ovcompress.h"

namespace {

// Qt's compressed form of `plain` with another plain length in front.
QByteArray announcing(const QByteArray &plain, quint32 length)
{
    QByteArray packed = qCompress(plain);
    OvBytes::putBe32(packed, 0, length);
    return packed;
}

constexpr qint64 kMax = 1 << 20;

} // namespace

class TestOvCompress : public QObject {
    Q_OBJECT
private slots:
    void bounded_data();
    void bounded();
};

void TestOvCompress::bounded_data()
{
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<QByteArray>("plain");  // what comes out
    QTest::addColumn<bool>("warned");

    const QByteArray text("a cover, a list, an account");
    QTest::newRow("round trip") << qCompress(text) << text << false;
    QTest::newRow("at the bound") << qCompress(QByteArray(kMax, 'z')) << QByteArray(kMax, 'z') << false;
    QTest::newRow("no cover") << QByteArray() << QByteArray() << false;
    QTest::newRow("a zero length alone") << QByteArray(4, '\0') << QByteArray() << false;
    QTest::newRow("shorter than a length") << QByteArray("\x01\x02", 2) << QByteArray() << true;
    // a hundred kilobytes that announce a hundred megabytes: nothing is allocated
    QTest::newRow("announces more than the bound") << qCompress(QByteArray(100 << 20, '\0')) << QByteArray() << true;
    QTest::newRow("one past the bound") << qCompress(QByteArray(kMax + 1, 'z')) << QByteArray() << true;
    QTest::newRow("announces more than zlib can give")
        << announcing(text, quint32(kMax)) << QByteArray() << true;
    // Qt's own uncompress doubles its buffer until the stream fits
    QTest::newRow("a stream longer than it announces") << announcing(QByteArray(100 << 20, '\0'), 16)
                                                        << QByteArray() << true;
    // a damaged cover, module file or list is not taken for a shorter one
    QTest::newRow("a stream shorter than it announces") << announcing(text, quint32(text.size() + 1))
                                                         << QByteArray() << true;
    QTest::newRow("a stream of half what it announces")
        << announcing(QByteArray(1000, 'q'), 2000) << QByteArray() << true;
    QTest::newRow("no zlib stream") << QByteArray("\0\0\0\x10not a stream at all", 23) << QByteArray() << true;
    QTest::newRow("a cut stream") << qCompress(text).left(12) << QByteArray() << true;
}

// The plain length is checked before anything is allocated and the stream
// is never let grow past it; a refusal is a warning and an empty result.
void TestOvCompress::bounded()
{
    QFETCH(QByteArray, packed);
    QFETCH(QByteArray, plain);
    QFETCH(bool, warned);
    LogCapture log;
    QCOMPARE(OvCompress::uncompressBounded(packed, kMax, "Test blob"), plain);
    QCOMPARE(log.containsPart(QStringLiteral("Test blob")), warned);
}

QTEST_GUILESS_MAIN(TestOvCompress)
#include "tst_ovcompress.moc"
