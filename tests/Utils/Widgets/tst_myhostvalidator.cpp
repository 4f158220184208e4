// A host as an installer types it, alone or inside a URL: taken only when
// the URL keeps it as typed, an address of digits and dots read as every
// address box reads it.
#include <QtTest>

#include "Widgets/myhostvalidator.h"

class TestMyHostValidator : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("host"); // empty: refused
        QTest::newRow("address") << "192.168.1.5" << "192.168.1.5";
        QTest::newRow("name") << "master.example.net" << "master.example.net";
        QTest::newRow("name in capitals") << "Master.Example.NET" << "master.example.net";
        QTest::newRow("name with a hyphen and digits") << "okvo-2.lan" << "okvo-2.lan";
        QTest::newRow("international name") << "müller.de" << "müller.de";
        QTest::newRow("international name kept in its ASCII form") << "maître.example" << "";
        QTest::newRow("serial device") << "com3" << "com3";
        QTest::newRow("empty label") << "v8.8..5" << "";
        QTest::newRow("leading dot") << ".example.net" << "";
        QTest::newRow("IPv6 address") << "fe80::1" << "fe80::1";
        QTest::newRow("IPv6 address in capitals") << "FE80::1" << "fe80::1";
        QTest::newRow("IPv6 address with a blank") << "fe80:: 1" << "";
        QTest::newRow("IPv6 address with blanks after") << "f::        0" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("with a port") << "192.168.1.5:17481" << "";
        QTest::newRow("with a scheme") << "http://192.168.1.5" << "";
        QTest::newRow("with a path") << "master.example.net/x" << "";
        QTest::newRow("with a space") << "master .example.net" << "";
        QTest::newRow("percent sign") << "ma%20ster" << "";
        QTest::newRow("leading zero") << "192.168.1.010" << "";
        QTest::newRow("leading zero, no octal digit") << "192.168.1.09" << "";
        QTest::newRow("three numbers") << "192.168.1" << "";
        QTest::newRow("one number") << "3232235781" << "";
        QTest::newRow("hexadecimal") << "0x7f.1" << "";
        QTest::newRow("above 255") << "192.168.1.256" << "";
    }
    void parse()
    {
        QFETCH(QString, typed);
        QFETCH(QString, host);
        QCOMPARE(MyHostValidator::parse(typed), host);
        QCOMPARE(MyHostValidator::problem(typed).isEmpty(), !host.isEmpty());
        MyHostValidator validator;
        int pos = 0;
        QString input = typed;
        QCOMPARE(validator.validate(input, pos),
                 host.isEmpty() ? QValidator::Intermediate : QValidator::Acceptable);
        QCOMPARE(input, typed);
    }

    void urls_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("typedHost");
        QTest::addColumn<bool>("valid");
        QTest::newRow("name, port and path") << "http://radio.example:8000/live?x=1" << "radio.example" << true;
        QTest::newRow("user and address") << "rtsp://me:pw@192.168.1.30:554/s" << "192.168.1.30" << true;
        QTest::newRow("IPv6 in brackets") << "http://[fe80::1]:80/" << "fe80::1" << true;
        // no authority typed: no host to check, the URL reads a path
        QTest::newRow("no scheme: a path") << "radio.example/live" << "" << true;
        QTest::newRow("scheme, then a path") << "http:192.168.1.010" << "" << true;
        QTest::newRow("no authority") << "about:blank" << "" << true;
        // without a scheme, the authority follows "//": the same host rule
        QTest::newRow("no scheme, name and port") << "//radio.example:8000/live" << "radio.example" << true;
        QTest::newRow("no scheme, IPv6") << "//[fe80::1]:80/" << "fe80::1" << true;
        QTest::newRow("no scheme, leading zero") << "//192.168.1.010/" << "192.168.1.010" << false;
        QTest::newRow("no scheme, above 255") << "//192.168.1.256" << "192.168.1.256" << false;
        QTest::newRow("no scheme, one number") << "//0" << "0" << false;
        QTest::newRow("no scheme, no host") << "//" << "" << false;
        QTest::newRow("no scheme, user and leading zero") << "//me@192.168.1.010:8000/" << "192.168.1.010" << false;
        QTest::newRow("percent-encoded address") << "http://%31%39%32.168.1.1/" << "%31%39%32.168.1.1" << false;
        QTest::newRow("scheme with digits and signs") << "svn+ssh.2://192.168.1.09/" << "192.168.1.09" << false;
        QTest::newRow("empty authority") << "x://" << "" << false;
        QTest::newRow("leading zero") << "http://192.168.1.010/live" << "192.168.1.010" << false;
        QTest::newRow("three numbers") << "http://192.168.1/live" << "192.168.1" << false;
        QTest::newRow("space") << "http://radio .example/" << "radio .example" << false;
        QTest::newRow("no host") << "http:///live" << "" << false;
        QTest::newRow("does not parse") << "http://[radio" << "[radio" << false;
    }
    void urls()
    {
        QFETCH(QString, typed);
        QFETCH(QString, typedHost);
        QFETCH(bool, valid);
        QCOMPARE(MyHostValidator::typedHostOfUrl(typed), typedHost);
        const QUrl url = MyHostValidator::parseUrl(typed);
        QCOMPARE(url.isValid(), valid);
        if (valid)
            QCOMPARE(url, QUrl(typed, QUrl::TolerantMode));
    }
};

QTEST_MAIN(TestMyHostValidator)
#include "tst_myhostvalidator.moc"
