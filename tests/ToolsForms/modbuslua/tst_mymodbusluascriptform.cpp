/*
 * Checks both directions of the script form: composing stored text from a marker, declarations, a
 * header line and a body, and splitting stored text back into its body. The split rows feed one
 * test that compares three results: whether the marker was found, the body, and whether the text
 * needs a rewrite. Both sides take the marker from MyLuaScriptMarker, so its wording can change as
 * long as it keeps seven characters and starts as a Lua comment.
 */
#include <QtTest>

#include "modbusluafixture.h"
#include "myluascriptmarker.h"
#include "mymodbusluascriptform.h"

using namespace MyModBusLuaScriptForm;

class TestMyModBusLuaScriptForm : public QObject {
    Q_OBJECT
private slots:
    void compose();
    void split_data();
    void split();
};

void TestMyModBusLuaScriptForm::compose()
{
    const QString marker = MyLuaScriptMarker::text();
    QCOMPARE(marker.size(), 7);
    QVERIFY(marker.startsWith(QLatin1String("--")));
    // mb_mode has an extension register, yet the header names it once: extensions add no variable
    // to the script.
    QCOMPARE(inputHeader({makeRegister("mb_temp", 1, 1), withExtensions(makeRegister("mb_mode", 1, 2, 2, 2), 1)}),
             QStringLiteral("local mb_temp, mb_mode = ..."));
    // An empty body gives an empty text even with declarations and a header present. The namespace
    // is spelled out because the test slot of the same name would hide the function.
    QCOMPARE(MyModBusLuaScriptForm::compose(QString(), QStringLiteral("local A = 1\n"), outputHeader("ov_x")),
             QString());
    QCOMPARE(MyModBusLuaScriptForm::compose(QStringLiteral("return 1"), QString(), outputHeader("ov_x")),
             marker + QStringLiteral("\nlocal ov_x = ...\nreturn 1"));
    QCOMPARE(MyModBusLuaScriptForm::compose(QStringLiteral("return 1"),
                                            QStringLiteral("local OV_OFF = 0\nlocal OV_ON = 1\nlocal OV_AUTO = 2\n"),
                                            outputHeader("ov_x")),
             marker + QStringLiteral("\nlocal OV_OFF = 0\nlocal OV_ON = 1\nlocal OV_AUTO = 2\nlocal ov_x = ...\nreturn 1"));
}

void TestMyModBusLuaScriptForm::split_data()
{
    const QString m = MyLuaScriptMarker::text();
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("rewrite");
    QTest::newRow("composed") << m + "\nlocal A = 1\nlocal ov_x = ...\nif a then\n\n  return 1\nend" << true
                              << "if a then\n\n  return 1\nend" << false;
    // the generated header ends the declarations: the body's own locals stay
    QTest::newRow("body with locals") << m + "\nlocal A = 1\nlocal ov_x = ...\nlocal y = 2\nlocal z\nreturn y"
                                      << true << "local y = 2\nlocal z\nreturn y" << false;
    QTest::newRow("no header line: every local goes")
        << m + "\nlocal y = 2\nreturn y" << true << "return y" << false;
    // All three line-end styles must split alike, and the body comes back with plain \n.
    QTest::newRow("CRLF") << m + "\r\nlocal ov_x = ...\r\na = 1\r\nreturn a" << true << "a = 1\nreturn a" << false;
    QTest::newRow("CR") << m + "\rlocal ov_x = ...\ra = 1\rreturn a" << true << "a = 1\nreturn a" << false;
    QTest::newRow("marker after other text") << "x " + m + "\nlocal ov_x = ...\nreturn 1" << true << "return 1"
                                             << false;
    QTest::newRow("no marker") << "local ov_x = ...\nreturn 1" << false << "" << false;
    // A marker without a generated header line still counts as ok, but asks for a rewrite.
    QTest::newRow("marker only") << m << true << "" << true;
    QTest::newRow("no header") << m + "\nreturn 1" << true << "return 1" << true;
}

void TestMyModBusLuaScriptForm::split()
{
    QFETCH(QString, stored);
    QFETCH(bool, ok);
    QFETCH(QString, body);
    QFETCH(bool, rewrite);
    const Split s = MyModBusLuaScriptForm::split(stored);
    QCOMPARE(s.ok, ok);
    QCOMPARE(s.body, body);
    QCOMPARE(s.needsRewrite, rewrite);
}

QTEST_MAIN(TestMyModBusLuaScriptForm)
#include "tst_mymodbusluascriptform.moc"
