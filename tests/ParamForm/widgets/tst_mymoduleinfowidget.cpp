#include <QtTest>

#include "mymoduleinfowidget.h"
#include "ModuleObj/qbasemoduledefs.h"

#include <QLabel>
#include <QLineEdit>

class TestMyModuleInfoWidget : public QObject
{
    Q_OBJECT
private slots:
    void parentRow_data();
    void parentRow();
    void addressAndType_data();
    void addressAndType();
    void typeFollowsTheLastOfSerialAndVersion();
    void nameIsWhatTheUserTyped();
};

static QString text(const MyModuleInfoWidget &w, const char *name)
{
    return w.findChild<QLabel *>(QString::fromLatin1(name))->text();
}

void TestMyModuleInfoWidget::parentRow_data()
{
    QTest::addColumn<quint32>("parentSerial");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("value");
    const QString ref = QBaseModuleDefs::getReferenceNameFromSerial(0x27000000, QVersionNumber());
    QTest::newRow("none") << 0u << false << QStringLiteral("-");
    QTest::newRow("all ones") << 0xFFFFFFFFu << false << QStringLiteral("-");
    QTest::newRow("number 1234") << (0x27000000u | 1234u) << true << ref + QStringLiteral(" [1234]");
}

void TestMyModuleInfoWidget::parentRow()
{
    QFETCH(quint32, parentSerial);
    QFETCH(bool, shown);
    QFETCH(QString, value);
    MyModuleInfoWidget w(nullptr);
    w.show();
    QVERIFY(!w.findChild<QLabel *>(QStringLiteral("lbParent"))->isVisible());
    w.setParentSerial(parentSerial);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lbParent"))->isVisible(), shown);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lbParentValue"))->isVisible(), shown);
    QCOMPARE(text(w, "lbParentValue"), value);
}

void TestMyModuleInfoWidget::addressAndType_data()
{
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("type");
    QTest::newRow("fan coil, decimal from the low 24 bits")
        << 0x270ABCDEu << QString::number(0x0ABCDE)
        << QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOwej01, QVersionNumber(2, 1));
    QTest::newRow("type byte without a module") << 0xC8000010u << QStringLiteral("16") << QStringLiteral("Unknown module");
}

void TestMyModuleInfoWidget::addressAndType()
{
    QFETCH(quint32, serial);
    QFETCH(QString, address);
    QFETCH(QString, type);
    MyModuleInfoWidget w(nullptr);
    w.setVersion(QVersionNumber(2, 1));
    w.setSerial(serial);
    QCOMPARE(text(w, "lbAddressValue"), address);
    QCOMPARE(text(w, "lbTypeValue"), type);
    QCOMPARE(text(w, "lbVersionValue"), QStringLiteral("2.1"));
    QCOMPARE(w.getSerial(), serial);
    QCOMPARE(w.getVersion(), QVersionNumber(2, 1));
}

// Push-button modules are told apart by firmware, so a version set after the
// serial must still change the type text.
void TestMyModuleInfoWidget::typeFollowsTheLastOfSerialAndVersion()
{
    const quint32 serial = quint32(QBaseModuleDefs::TypeOkew04) << 24 | 7;
    MyModuleInfoWidget w(nullptr);
    w.setSerial(serial);
    for (const QVersionNumber &version : {QVersionNumber(5), QVersionNumber(17), QVersionNumber(2)}) {
        w.setVersion(version);
        QCOMPARE(text(w, "lbTypeValue"), QBaseModuleDefs::getReferenceNameFromSerial(serial, version));
    }
}

void TestMyModuleInfoWidget::nameIsWhatTheUserTyped()
{
    MyModuleInfoWidget w(nullptr);
    w.setName(QStringLiteral("Kitchen"));
    QCOMPARE(w.getName(), QStringLiteral("Kitchen"));
    w.findChild<QLineEdit *>(QStringLiteral("leNameValue"))->clear();
    QCOMPARE(w.getName(), QString());
}

QTEST_MAIN(TestMyModuleInfoWidget)
#include "tst_mymoduleinfowidget.moc"
