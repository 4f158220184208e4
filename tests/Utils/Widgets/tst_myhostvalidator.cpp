// A host as an installer types it, alone or inside a URL: taken only when
// the URL keeps it as typed, an address of digits and dots read as every
// address box reads it.
#include <QtTest>

#include "Widgets/myhostvalidator.h"

// parse gives the accepted host or an empty string, and problem gives the reason for a refusal or
// an empty string. For a given input exactly one of the two is empty, and the validator object has
// to agree with them.
class TestMyHostValidator : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("host"); // empty: refused
        QTest::newRow("address") << "192.168.1.5" << "192.168.1.5";
        QTest::newRow("name") << "master.example.net" << "master.example.net";
        // The result is the host as the URL holds it, in lower case. The typed text itself is not
        // altered.
        QTest::newRow("name in capitals") << "Master.Example.NET" << "master.example.net";
        QTest::newRow("name with a hyphen and digits") << "okvo-2.lan" << "okvo-2.lan";
        QTest::newRow("international name") << "müller.de" << "müller.de";
        // Unlike müller.de, this name would not keep its typed letters in the URL, so it is
        // refused.
        QTest::newRow("international name kept in its ASCII form") << "maître.example" << "";
        QTest::newRow("serial device") << "com3" << "com3";
        QTest::newRow("empty label") << "v8.8..5" << "";
        QTest::newRow("leading dot") << ".example.net" << "";
        // "v" with a digit and a dot is also how a future address format begins inside URL
        // brackets. An ordinary name that starts this way must still pass, while the next row has
        // nothing that could be a name.
        QTest::newRow("name beginning as a future address") << "v1.example" << "v1.example";
        QTest::newRow("future address, no name") << "v1.'" << "";
        QTest::newRow("IPv6 address") << "fe80::1" << "fe80::1";
        QTest::newRow("IPv6 address in capitals") << "FE80::1" << "fe80::1";
        QTest::newRow("IPv6 address with a blank") << "fe80:: 1" << "";
        QTest::newRow("IPv6 address with blanks after") << "f::        0" << "";
        // the zone names an interface: its name or its number
        QTest::newRow("zone: interface name") << "fe80::1%eth0" << "fe80::1%eth0";
        QTest::newRow("zone: interface number") << "fe80::1%3" << "fe80::1%3";
        QTest::newRow("zone: VLAN interface") << "fe80::1%br-lan_2.100" << "fe80::1%br-lan_2.100";
        // In a URL %25 is the escaped percent sign. In a typed host it has to be read literally,
        // as the zone 25 and not as a sign with nothing after it.
        QTest::newRow("zone: number 25") << "fe80::1%25" << "fe80::1%25";
        QTest::newRow("zone: empty") << "fe80::1%" << "";
        QTest::newRow("zone: a blank") << "fe80::1%eth 0" << "";
        // Characters an interface name may not contain, at the start of the zone or within it. In
        // the two \x strings the escape ends at the following x, which is no hexadecimal digit.
        for (const char *zone : {"?#0", "e?x", "e#x", "e]x", "e@x", "e/x", "e:x", "e\\x", "e,x", "e|x", "e%x",
                                 "e[x", "e\tx", "e\x01x", "e\x7fx", "ethé"})
            QTest::newRow(qPrintable(QStringLiteral("zone: ") + QString::fromUtf8(zone).toUtf8().toPercentEncoding()))
                << QStringLiteral("::%") + QString::fromUtf8(zone) << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("with a port") << "192.168.1.5:17481" << "";
        QTest::newRow("with a scheme") << "http://192.168.1.5" << "";
        QTest::newRow("with a path") << "master.example.net/x" << "";
        QTest::newRow("with a space") << "master .example.net" << "";
        QTest::newRow("percent sign") << "ma%20ster" << "";
        // Some readers take 010 as octal 8 and others as decimal 10, so the typed text would not
        // name one certain address. The next row shows that 09, which cannot be octal, is refused
        // all the same.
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
        // A refused text is Intermediate and not Invalid, because Invalid would make a line edit
        // reject the keystroke, and an address could not be typed through its unfinished stages.
        QCOMPARE(validator.validate(input, pos),
                 host.isEmpty() ? QValidator::Intermediate : QValidator::Acceptable);
        // validate receives the text by reference and could rewrite it. It must not: capitals stay
        // in the box although parse lowers them.
        QCOMPARE(input, typed);
    }

    void urls_data()
    {
        QTest::addColumn<QString>("typed");
        // The host exactly as it stands in the text, without user, port or brackets and before any
        // decoding. It is expected for refused URLs too.
        QTest::addColumn<QString>("typedHost");
        QTest::addColumn<bool>("valid");
        QTest::newRow("name, port and path") << "http://radio.example:8000/live?x=1" << "radio.example" << true;
        QTest::newRow("user and address") << "rtsp://me:pw@192.168.1.30:554/s" << "192.168.1.30" << true;
        QTest::newRow("IPv6 in brackets") << "http://[fe80::1]:80/" << "fe80::1" << true;
        QTest::newRow("zone as the URL writes it") << "http://[fe80::1%25eth0]/radio.mp3" << "fe80::1%25eth0" << true;
        QTest::newRow("zone as an installer types it") << "http://[fe80::1%eth0]/radio.mp3" << "fe80::1%eth0"
                                                       << true;
        // %25 is the escaped sign and the 25 after it is the zone. The next row has only the
        // escaped sign, so its zone is empty.
        QTest::newRow("zone numbered 25") << "http://[fe80::1%2525]:80/" << "fe80::1%2525" << true;
        QTest::newRow("zone: empty") << "http://[fe80::1%25]/" << "fe80::1%25" << false;
        QTest::newRow("zone: a comma") << "http://[fe80::1%25e,x]/" << "fe80::1%25e,x" << false;
        // %30 is an encoded 0, so this would decode to eth0, yet an escape within the zone is
        // refused.
        QTest::newRow("zone: escaped") << "http://[fe80::1%25eth%30]/" << "fe80::1%25eth%30" << false;
        // no authority typed: no host to check, the URL reads a path
        QTest::newRow("no scheme: a path") << "radio.example/live" << "" << true;
        // Without "//" the digits belong to the path, so the leading zero is not judged. Further
        // down the same digits after "//" are refused.
        QTest::newRow("scheme, then a path") << "http:192.168.1.010" << "" << true;
        QTest::newRow("no authority") << "about:blank" << "" << true;
        // without a scheme, the authority follows "//": the same host rule
        QTest::newRow("no scheme, name and port") << "//radio.example:8000/live" << "radio.example" << true;
        QTest::newRow("no scheme, IPv6") << "//[fe80::1]:80/" << "fe80::1" << true;
        QTest::newRow("no scheme, leading zero") << "//192.168.1.010/" << "192.168.1.010" << false;
        QTest::newRow("no scheme, above 255") << "//192.168.1.256" << "192.168.1.256" << false;
        QTest::newRow("no scheme, one number") << "//0" << "0" << false;
        // The two slashes announce an authority, so an empty host counts as an error here, unlike
        // in the rows that have only a path.
        QTest::newRow("no scheme, no host") << "//" << "" << false;
        QTest::newRow("no scheme, user and leading zero") << "//me@192.168.1.010:8000/" << "192.168.1.010" << false;
        // The escapes decode to 192, so an address of digits would appear that was not typed as
        // one.
        QTest::newRow("percent-encoded address") << "http://%31%39%32.168.1.1/" << "%31%39%32.168.1.1" << false;
        QTest::newRow("scheme with digits and signs") << "svn+ssh.2://192.168.1.09/" << "192.168.1.09" << false;
        QTest::newRow("empty authority") << "x://" << "" << false;
        QTest::newRow("leading zero") << "http://192.168.1.010/live" << "192.168.1.010" << false;
        QTest::newRow("three numbers") << "http://192.168.1/live" << "192.168.1" << false;
        QTest::newRow("space") << "http://radio .example/" << "radio .example" << false;
        QTest::newRow("no host") << "http:///live" << "" << false;
        // The bracket is never closed. The text after the slashes is still returned as the typed
        // host, bracket included.
        QTest::newRow("does not parse") << "http://[radio" << "[radio" << false;
    }
    void urls()
    {
        QFETCH(QString, typed);
        QFETCH(QString, typedHost);
        QFETCH(bool, valid);
        // Extracting the host passes no judgement, so this is compared before validity is looked
        // at, for good and bad rows alike.
        QCOMPARE(MyHostValidator::typedHostOfUrl(typed), typedHost);
        const QUrl url = MyHostValidator::parseUrl(typed);
        QCOMPARE(url.isValid(), valid);
        // An accepted URL has to equal Qt's own tolerant reading: the validator may refuse a text
        // but not change its meaning. For a refused one only the invalid state matters.
        if (valid)
            QCOMPARE(url, QUrl(typed, QUrl::TolerantMode));
    }

    void zoneReasons_data()
    {
        QTest::addColumn<QString>("typed");
        // The whole message is compared, so a change to its wording in the validator has to be
        // made here as well.
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty zone") << "fe80::1%"
                                    << "\"fe80::1%\" ends with \"%\": after it comes the zone of the address, the name "
                                       "or the number of the interface, as fe80::1%eth0.";
        // The zone starts after the first percent sign, so the message quotes "?#0" and then the
        // full text.
        QTest::newRow("question mark") << "::%?#0"
                                       << "The zone \"?#0\" of \"::%?#0\" is no interface: the name or the number of "
                                          "an interface holds only letters, digits, \"-\", \"_\" and \".\", as "
                                          "fe80::1%eth0.";
        // a character pasted with the zone is named by its code, never echoed
        QTest::newRow("control character") << QStringLiteral("fe80::1%") + QChar(0x01)
                                           << "The zone \"U+0001\" of \"fe80::1%U+0001\" is no interface: the name or "
                                              "the number of an interface holds only letters, digits, \"-\", \"_\" "
                                              "and \".\", as fe80::1%eth0.";
        // The line feed becomes U+000A and the zero width space U+200B, each at its own place in
        // the text, both in the zone and in the whole host.
        QTest::newRow("line break and a mark that shows nothing")
            << QStringLiteral("fe80::1%eth0\n") + QChar(0x200b)
            << "The zone \"eth0U+000AU+200B\" of \"fe80::1%eth0U+000AU+200B\" is no interface: the name or the "
               "number of an interface holds only letters, digits, \"-\", \"_\" and \".\", as fe80::1%eth0.";
        // The tab already spoils the address in front of the sign, so the general message is due
        // here and not the one about a missing zone.
        QTest::newRow("ends with the sign, a tab before it") << QStringLiteral("fe80::1\t%")
                                                             << "\"fe80::1U+0009%\" is no host: type an IP address as "
                                                                "192.168.1.10 or a name as master.example.net, without "
                                                                "scheme, port, path or spaces.";
        // Only the delete character is replaced by its code; the ü is a printable letter and
        // stays.
        QTest::newRow("a name with a control character, letters beyond ASCII kept")
            << QStringLiteral("m\u00fcller") + QChar(0x7f) + QStringLiteral(".de")
            << QStringLiteral("\"m\u00fcllerU+007F.de\" is no host: type an IP address as 192.168.1.10 or a name as "
                              "master.example.net, without scheme, port, path or spaces.");
    }
    void zoneReasons()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QCOMPARE(MyHostValidator::problem(typed), reason);
    }

    // Every form the program writes or shows is taken back as it was: the
    // host a host box shows is the host of the URL it made, and the text of
    // that URL is taken back as the same URL with the same host.
    void shownFormsAreTakenBack_data()
    {
        // These hosts are already in the form parse returns, since the test first demands that
        // parse gives them back unchanged. A name in capitals would not fit here.
        QTest::addColumn<QString>("host");
        // -1 is QUrl's own value for no port.
        QTest::addColumn<int>("port");
        QTest::newRow("IPv4") << "192.168.1.5" << 17481;
        QTest::newRow("IPv4, no port") << "10.0.0.1" << -1;
        QTest::newRow("IPv6") << "fe80::1" << 17483;
        QTest::newRow("IPv6 with an IPv4 tail") << "::ffff:192.168.1.5" << 80;
        QTest::newRow("IPv6, zone name") << "fe80::1%eth0" << 80;
        QTest::newRow("IPv6, zone name, no port") << "fe80::1%eth0" << -1;
        QTest::newRow("IPv6, zone number") << "fe80::1%3" << 8000;
        QTest::newRow("IPv6, zone 25") << "fe80::1%25" << 8000;
        QTest::newRow("IPv6, zone with signs") << "fe80::1%br-lan_2.100" << 554;
        QTest::newRow("name") << "master.example.net" << 17483;
        QTest::newRow("international name") << "müller.de" << 8000;
        QTest::newRow("serial device") << "com3" << -1;
    }
    void shownFormsAreTakenBack()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QCOMPARE(MyHostValidator::parse(host), host);
        // The round trip must not depend on the scheme, so it is repeated for one web, one socket
        // and one datagram scheme.
        for (const QString &scheme : {QStringLiteral("http"), QStringLiteral("wss"), QStringLiteral("udp")}) {
            QUrl url;
            url.setScheme(scheme);
            // DecodedMode takes the percent sign literally. In another mode fe80::1%25 could be
            // read as an escaped sign and lose its zone 25.
            url.setHost(host, QUrl::DecodedMode);
            url.setPort(port);
            url.setPath(QStringLiteral("/radio.mp3"));
            QVERIFY(url.isValid());
            QCOMPARE(url.host(QUrl::FullyDecoded), host);
            const QString shown = url.toString();
            const QUrl taken = MyHostValidator::parseUrl(shown);
            // The URL is printed on failure, because the row name does not tell which scheme the
            // loop had reached.
            QVERIFY2(taken.isValid(), qPrintable(shown));
            // Comparing both the objects and their texts shows that writing and reading again is
            // stable, not just equal once.
            QCOMPARE(taken, url);
            QCOMPARE(taken.toString(), shown);
            // The host cut from the URL text still carries the escaped sign, as in fe80::1%25eth0.
            // fromUrlHost turns it back into fe80::1%eth0, the form a host box shows, and parse
            // must accept that unchanged.
            QCOMPARE(MyHostValidator::parse(MyHostValidator::fromUrlHost(MyHostValidator::typedHostOfUrl(shown))),
                     host);
        }
    }
};

QTEST_MAIN(TestMyHostValidator)
#include "tst_myhostvalidator.moc"
