/*
 * Checks two conversions from raw numbers to enum values, each fed by a table of rows: a mode that
 * falls back to 1 with a log line, and a link object type that falls back to 0 and reports through
 * an optional flag.
 */
#include <QtTest>

#include "Tools/oifmanager_defines.h"
#include "logcapture.h"

class TestOifManagerDefines : public QObject
{
    Q_OBJECT

private slots:
    void modeMaster_data();
    void modeMaster();
    void linkObjectType_data();
    void linkObjectType();
};

void TestOifManagerDefines::modeMaster_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("mode");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("9") << 9 << 1;
    QTest::newRow("255") << 255 << 1;
}

void TestOifManagerDefines::modeMaster()
{
    QFETCH(int, raw);
    QFETCH(int, mode);
    LogCapture cap;
    QCOMPARE(int(getEnumModeMaster(quint8(raw))), mode);
    // Raw values 1 to 8 are accepted silently; 0, 9 and 255 give mode 1 and exactly one log line.
    const bool refused = raw < 1 || raw > 8;
    QCOMPARE(cap.contains(QStringLiteral("EnumModeMaster not handled : %1. Set to default").arg(raw)), refused);
    QCOMPARE(cap.count(), refused ? 1 : 0);
}

void TestOifManagerDefines::linkObjectType_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty") << 0 << 0 << true;
    QTest::newRow("notification") << 9 << 9 << true;
    QTest::newRow("10") << 10 << 0 << false;
    QTest::newRow("negative") << -1 << 0 << false;
}

void TestOifManagerDefines::linkObjectType()
{
    QFETCH(int, raw);
    QFETCH(int, type);
    QFETCH(bool, ok);
    // Starts opposite to the expected result, so a flag left unwritten fails the check.
    bool valid = !ok;
    QCOMPARE(int(validateLinkObjectType(raw, &valid)), type);
    QCOMPARE(valid, ok);
    QCOMPARE(int(validateLinkObjectType(raw, nullptr)), type);
}

QTEST_GUILESS_MAIN(TestOifManagerDefines)
#include "tst_oifmanager_defines.moc"
