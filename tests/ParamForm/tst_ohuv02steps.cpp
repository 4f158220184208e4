/*
 * Checks the step logic behind the master's dialog without a dialog or a device: which request a
 * step sends, which step follows, how answers are read, and what the log may show of accounts and
 * cards. The table tests come in pairs, where the slot ending in _data fills the rows and its
 * partner runs once for each row, fetching the columns by name. The helpers at the top build both
 * inputs and expected bytes, so a change there can move both sides of a comparison. Contexts and
 * answers are built anew inside the test functions, so no test depends on another having run.
 */
#include <QDataStream>
#include <QtTest>

#include "logcapture.h"

#include "myframeconstants.h"
#include "myframedecenum.h"
#include "myframelogmask.h"
#include "ohuv02steps.h"

using namespace Ohuv02Steps;

namespace {

// Serves as the configuration put into the request context, as the expected payload of the write
// step and as the reference for reading an answer back. DNS is left unset.
MyEthCfg fixedCfg()
{
    MyEthCfg cfg;
    cfg.setDhcp(false);
    cfg.getAddressEntry().setIp(QHostAddress(QStringLiteral("192.168.1.10")));
    cfg.getAddressEntry().setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    cfg.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
    return cfg;
}

// Uses the stream operator of MyEthCfg itself, with the big-endian order that QDataStream has by
// default. The tests built on it therefore check the framing around a configuration, not the
// layout of its fields.
QByteArray streamed(const MyEthCfg &cfg)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << cfg;
    return data;
}

// The password is filled in on purpose: accountsAreReadInTurn needs one in the block to show that
// it is gone after reading.
MyAceItem account(const QString &user, qint32 rights)
{
    MyAceItem item;
    item.setUser(user);
    item.setPassword(QByteArrayLiteral("s3cret"), QByteArray());
    item.setService(rights);
    return item;
}

// Count and index shrink to one byte each, so an index of -1 goes out as FF. Without a block this
// is the answer to index 0, which only tells the count.
QByteArray accountAnswer(int count, int index, const QByteArray &block = QByteArray())
{
    return QByteArray::fromHex("1D") + char(count) + char(index) + block;
}

} // namespace

class TestOhuv02Steps : public QObject
{
    Q_OBJECT
private slots:
    void requests_data();
    void requests();
    void onlyRequestStepsSend();
    void nextStep_data();
    void nextStep();
    void busGateway_data();
    void busGateway();
    void accountsAreReadInTurn();
    void accountAnswersThatBreakTheRead();
    void answerValues();
    void accountFramesAreMaskedInTheLog_data();
    void accountFramesAreMaskedInTheLog();
    void cardLogAnswerIsMaskedInTheLog();
};

void TestOhuv02Steps::requests_data()
{
    // The columns are compared literally with the fields of Request. A -1 in `unit` or `retries`
    // is thus the value the request must hold, not a wildcard.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("answerSecond");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("retries");
    using E = MyFrameDecEnum;
    const QByteArray guard = MyFrameConstants::guardWord();
    QTest::newRow("version") << 2 << "" << int(E::COASKVERSION) << QByteArray() << int(E::COVERSION) << 0 << -1 << -1;
    // 52 is the module type 82 in hex, taken from the context, and 09 is the kind asked. For
    // CODATA the expected second value is the kind after the module type; for COETH rows such as
    // the next one it is the first data byte of the answer.
    QTest::newRow("bus gateway") << 3 << "" << int(E::COASKDATA) << QByteArray::fromHex("5209") << int(E::CODATA) << 0x0A
                                 << -1 << -1;
    QTest::newRow("IPv6 link-local") << 9 << "" << int(E::COETH) << QByteArray::fromHex("0408") << int(E::COETH) << 3
                                     << -1 << -1;
    QTest::newRow("accounts, first") << 15 << "" << int(E::COETH) << QByteArray::fromHex("1C") << int(E::COETH) << 0x1D
                                     << -1 << -1;
    // With a known count of 3 and the index at its default, the request names account 1. The row
    // before knows no count and sends 1C alone, which asks for the count first.
    QTest::newRow("accounts, after 3 at 0")
        << 15 << "count 3" << int(E::COETH) << QByteArray::fromHex("1C01") << int(E::COETH) << 0x1D << -1 << -1;
    QTest::newRow("card log") << 20 << "" << int(E::COASKDATA) << QByteArray::fromHex("5204010000") << int(E::CODATA)
                              << 0x05 << 40 << 2;
    QTest::newRow("sessions count") << 21 << "" << int(E::COASKDATA) << QByteArray::fromHex("52060000000100000006")
                                    << int(E::CODATA) << 0x07 << 40 << 2;
    QTest::newRow("address, DHCP on") << 26 << "dhcp" << int(E::COETH) << QByteArray::fromHex("03000000000000000000")
                                      << int(E::COACKN) << 0 << 40 << 2;
    QTest::newRow("address, fixed") << 26 << "fixed" << int(E::COETH) << QByteArray::fromHex("0300C0A8010AFFFFFF00")
                                    << int(E::COACKN) << 0 << 40 << 2;
    QTest::newRow("gateway, manual") << 27 << "fixed" << int(E::COETH) << QByteArray::fromHex("100C00C0A80101")
                                     << int(E::COACKN) << 0 << 40 << 2;
    QTest::newRow("gateway, not manual") << 27 << "dhcp" << int(E::COETH) << QByteArray::fromHex("100C0000000000")
                                         << int(E::COACKN) << 0 << 40 << 2;
    // The fixed variant fills in a DNS address but sets only manualGateway, so the DNS address has
    // to go out as zeros.
    QTest::newRow("DNS, not manual") << 28 << "fixed" << int(E::COETH) << QByteArray::fromHex("10010000000000")
                                     << int(E::COACKN) << 0 << 40 << 2;
    QTest::newRow("DHCP flag") << 29 << "dhcp" << int(E::COETH) << QByteArray::fromHex("0A01") << int(E::COACKN) << 0
                               << 100 << 2;
    QTest::newRow("apply") << 30 << "" << int(E::COETH) << QByteArray::fromHex("20") + guard << int(E::COACKN) << 0
                           << 100 << 2;
    // The last byte runs against the current state: 00 is sent while the server is configured, 01
    // while it is not. The state comes from serviceOptions, which requests() sets to 0x54 for
    // "server on" by adding 0x40 to 0x14.
    QTest::newRow("DHCP server, configured") << 39 << "server on" << int(E::COETH)
                                             << QByteArray::fromHex("23") + guard + QByteArray::fromHex("00")
                                             << int(E::COACKN) << 0 << 700 << 1;
    QTest::newRow("DHCP server, not configured") << 39 << "" << int(E::COETH)
                                                 << QByteArray::fromHex("23") + guard + QByteArray::fromHex("01")
                                                 << int(E::COACKN) << 0 << 700 << 1;
    // Clearing carries the guard word between the kind and the parameters; reading the same log in
    // step 20 goes without it.
    QTest::newRow("clear card log") << 42 << "" << int(E::COSETDATA)
                                    << QByteArray::fromHex("5204") + guard + QByteArray::fromHex("010000")
                                    << int(E::COACKN) << 0 << 50 << 3;
    // Sent as COASKDATA like a read, yet the expected answer is COACKN and not CODATA, because
    // kind 0A is an order.
    QTest::newRow("gateway upgrade") << 45 << "" << int(E::COASKDATA) << QByteArray::fromHex("520A") + guard
                                     << int(E::COACKN) << 0 << 50 << 3;
    QTest::newRow("read config") << 47 << "" << int(E::COETH) << QByteArray::fromHex("26") << int(E::COETH) << 0x28
                                 << -1 << -1;
    // The guard is written as a streamed QString here: 0000000A is its length in bytes, for five
    // characters of two bytes each. The single byte 01 and the streamed configuration follow, in
    // the order in which the simulated master reads them for 0x27.
    QTest::newRow("write config") << 48 << "" << int(E::COETH)
                                  << QByteArray::fromHex("270000000A004F0056005300410046" "01") + streamed(fixedCfg())
                                  << int(E::COACKN) << 0 << -1 << -1;
    QTest::newRow("restart") << 50 << "" << int(E::CORESETSOFT) << MyFrameConstants::guardWordResetAll()
                             << int(E::COACKN) << 0 << -1 << -1;
}

void TestOhuv02Steps::requests()
{
    QFETCH(int, step);
    QFETCH(QString, variant);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(int, answer);
    QFETCH(int, answerSecond);
    QFETCH(int, unit);
    QFETCH(int, retries);
    RequestContext c;
    c.moduleType = 82;
    c.ethCfg = fixedCfg();
    if (variant == QLatin1String("count 3"))
        c.accountCount = 3;
    if (variant == QLatin1String("server on"))
        c.serviceOptions = 0x40 | 0x14;
    // DHCP is on for every variant but "fixed", also for the rows with an empty variant.
    c.form.dhcp = variant != QLatin1String("fixed");
    if (!c.form.dhcp) {
        c.form.ip = QStringLiteral("192.168.1.10");
        c.form.netmask = QStringLiteral("255.255.255.0");
        c.form.manualGateway = true;
        c.form.gateway = QStringLiteral("192.168.1.1");
        c.form.dns = QStringLiteral("192.168.1.2");
    } else {
        // what the disabled fields still hold is not sent
        c.form.ip = QStringLiteral("10.0.0.5");
        c.form.gateway = QStringLiteral("10.0.0.1");
    }
    Request r;
    QVERIFY(request(step, c, r));
    QCOMPARE(r.command, command);
    QCOMPARE(r.data.toHex(), data.toHex());
    QCOMPARE(r.answer, answer);
    QCOMPARE(int(r.answerSecond), answerSecond);
    QCOMPARE(r.timeUnit, unit);
    QCOMPARE(r.retries, retries);
}

// The rule is checked in one direction only: a step that sends must be neither an end nor a start
// step. The reverse does not hold, as step 40 shows, which sends nothing and is no end step
// either.
void TestOhuv02Steps::onlyRequestStepsSend()
{
    Request r;
    for (int step = 0; step <= 51; ++step) {
        const bool sends = request(step, RequestContext(), r);
        QVERIFY2(!(sends && (isEndStep(step) || isStartStep(step))), qPrintable(QString::number(step)));
    }
    QVERIFY(!request(40, RequestContext(), r));
    QVERIFY(isEndStep(24) && isEndStep(49) && !isEndStep(40));
    QVERIFY(isStartStep(1) && isStartStep(44) && !isStartStep(47));
}

void TestOhuv02Steps::nextStep_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("next");
    // The first four rows pin the version gate of step 3 by module type. Type 84 asks from 12.0 on
    // but not at 11.0, type 82 still skips at 12.9, and type 83 asks even at 1.0.
    QTest::newRow("OHUV04 11.0 skips the gateway") << 84 << "11.0" << 2 << "" << 4;
    QTest::newRow("OHUV04 12.0 asks it") << 84 << "12.0" << 2 << "" << 3;
    QTest::newRow("OHUV02 12.9 skips it") << 82 << "12.9" << 2 << "" << 4;
    QTest::newRow("OHUV03 always asks") << 83 << "1.0" << 2 << "" << 3;
    // The result is the next step that applies, not simply the next number. From step 6, version
    // 27.2 goes to 7, 13.0.0 jumps to 10 and 7.9 to 12, so a changed gate can move the target of
    // several earlier steps.
    QTest::newRow("13.0.0: 6 to 10") << 82 << "13.0.0" << 6 << "" << 10;
    QTest::newRow("27.2: 6 to 7") << 82 << "27.2" << 6 << "" << 7;
    QTest::newRow("below 8: 6 to 12") << 82 << "7.9" << 6 << "" << 12;
    QTest::newRow("1.8.1 skips the DHCP server") << 82 << "1.8.1" << 12 << "" << 14;
    // Each of the next two rows removes one condition for reading the accounts, and the third has
    // both met. Only that one reaches step 15.
    QTest::newRow("accounts known") << 82 << "27.2" << 14 << "accounts" << 16;
    QTest::newRow("passwords page off") << 82 << "27.2" << 14 << "no page" << 16;
    QTest::newRow("accounts asked") << 82 << "27.2" << 14 << "" << 15;
    QTest::newRow("no access input: no card log") << 82 << "27.2" << 19 << "no access" << 21;
    QTest::newRow("card log shown already") << 82 << "27.2" << 19 << "log" << 21;
    QTest::newRow("card log asked") << 82 << "27.2" << 19 << "" << 20;
    QTest::newRow("13.x: no sessions list") << 82 << "13.5" << 20 << "" << 21;
    // Step 24 is an end step, so on 13.5 the read finishes here without steps 22 and 23.
    QTest::newRow("13.x: 21 to the end") << 82 << "13.5" << 21 << "" << 24;
    QTest::newRow("26.0.9: no cloud") << 82 << "26.0.9" << 22 << "" << 24;
    QTest::newRow("26.1: cloud") << 82 << "26.1" << 22 << "" << 23;
    QTest::newRow("1.14 ends after the ports") << 82 << "1.14" << 19 << "" << 24;
    // The version gates of the read do not touch the write steps: even 1.0 goes from 26 straight
    // to 27.
    QTest::newRow("write steps run on") << 82 << "1.0" << 26 << "" << 27;
}

void TestOhuv02Steps::nextStep()
{
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(int, step);
    QFETCH(QString, flags);
    QFETCH(int, next);
    SkipContext c;
    c.moduleType = type;
    c.version = QVersionNumber::fromString(version);
    // An empty flag is the case in which everything gets asked: no accounts known, page usable,
    // log empty and one access input. Each flag switches off exactly one of these conditions.
    c.accountsEmpty = flags != QLatin1String("accounts");
    c.passwordsPageUsable = flags != QLatin1String("no page");
    c.cardLogEmpty = flags != QLatin1String("log");
    c.accessIoCount = flags == QLatin1String("no access") ? 0 : 1;
    // The namespace has to be spelled out, because inside this class the plain name finds the test
    // slot nextStep and hides the function under test.
    QCOMPARE(Ohuv02Steps::nextStep(step, c), next);
}

void TestOhuv02Steps::busGateway_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("upToDate");
    QTest::addColumn<QString>("upgrade");
    // After the module type and the kind 0A come state, running and available version. Here they
    // are 00, 00 and 09; the empty last two columns mean that neither the version note nor the
    // upgrade offer is shown.
    QTest::newRow("loader") << QByteArray::fromHex("520A000009") << ":/Icons/NoXRed"
                            << "Gateway stuck in loader. Please upgrade your gateway." << "LDR" << "" << "";
    QTest::newRow("state 3") << QByteArray::fromHex("520A030109") << ":/Icons/InterroAway" << "Not handled" << "3" << ""
                             << "";
    QTest::newRow("7 with 9") << QByteArray::fromHex("520A070109") << ":/Icons/YesVGreen" << "Running" << "7"
                              << "<font color=red>Upgrade from version 7 to version 9</font>"
                              << "Upgrade to version 9";
    // The running byte changes icon and status text only. The version comparison is made all the
    // same, and 9 against 9 is up to date.
    QTest::newRow("9 with 9, stopped") << QByteArray::fromHex("520A090009") << ":/Icons/NoXRed" << "Not running" << "9"
                                       << "<font color=blue>Up-to-Date</font>" << "";
    // C8 is 200. Against a known version 7 it brings no upgrade offer, while in the unknown state
    // of the next row the same byte is shown as 200 and offered.
    QTest::newRow("7 with 200 counts as older") << QByteArray::fromHex("520A0701C8") << ":/Icons/YesVGreen" << "Running"
                                                << "7" << "<font color=blue>Up-to-Date</font>" << "";
    QTest::newRow("unknown with 200") << QByteArray::fromHex("520AFF01C8") << ":/Icons/NoXRed"
                                      << "Unkown State Orvanta bus may not work. Please upgrade your gateway." << "??"
                                      << "<font color=red>Upgrade to version 200</font>" << "Upgrade to version 200";
}

void TestOhuv02Steps::busGateway()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, icon);
    QFETCH(QString, status);
    QFETCH(QString, version);
    QFETCH(QString, upToDate);
    QFETCH(QString, upgrade);
    BusGatewayView v;
    QVERIFY(busGatewayView(data, 82, v));
    QCOMPARE(v.icon, icon);
    QCOMPARE(v.status, status);
    QCOMPARE(v.version, version);
    // The shown flags have no columns of their own: an empty expected text stands for a hidden
    // element.
    QCOMPARE(v.upToDateShown, !upToDate.isEmpty());
    QCOMPARE(v.upToDate, upToDate);
    QCOMPARE(v.upgradeShown, !upgrade.isEmpty());
    QCOMPARE(v.upgrade, upgrade);

    // four bytes, another module's type or another sub-command are no
    // answer, each with its own warning
    QByteArray other = data;
    // Writing through the index detaches `other` from the shared buffer, so `data` stays intact
    // for the two remaining refusals.
    other[1] = 0x0B;
    const struct {
        QByteArray data;
        quint8 type;
        QString warning;
    } refusals[] = {{data.left(4), 82, QStringLiteral("Not enough param")},
                    {data, 84, QStringLiteral("Incorrect module type ") + QString::fromLatin1(data.toHex())},
                    {other, 82, QStringLiteral("Incorrect subcommand ") + QString::fromLatin1(other.toHex())}};
    for (const auto &r : refusals) {
        // Created anew for each case, so a warning logged by one refusal cannot satisfy the check
        // of the next.
        LogCapture log;
        QVERIFY(!busGatewayView(r.data, r.type, v));
        QVERIFY2(log.contains(r.warning), qPrintable(log.messages().join(QLatin1Char('|'))));
    }
}

void TestOhuv02Steps::accountsAreReadInTurn()
{
    // The answer to index 0 carries the count but no account, so the read has to go on with index
    // 1.
    AccountPage first = accountPage(accountAnswer(3, 0), 0);
    QCOMPARE(first.outcome, AccountPage::AskNext);
    QCOMPARE(first.count, 3);
    QVERIFY(!first.hasAccount);
    const QStringList users{QStringLiteral("carol"), QStringLiteral("alice"), QStringLiteral("bob")};
    for (int i = 1; i <= 3; ++i) {
        const AccountPage page =
            accountPage(accountAnswer(3, i, compressedAccount(account(users.at(i - 1), 0x02))), i);
        // The read completes when the index reaches the count: with three accounts, pages 1 and 2
        // ask for the next one and page 3 ends it.
        QCOMPARE(page.outcome, i < 3 ? AccountPage::AskNext : AccountPage::Complete);
        QVERIFY(page.hasAccount);
        QCOMPARE(page.account.getUser(), users.at(i - 1));
        QCOMPARE(page.account.getService(), 0x02);
        // what the master sent of the password is not kept
        QVERIFY(page.account.getPassword().isEmpty());
    }
    // With no accounts the first answer is also the last one.
    QCOMPARE(accountPage(accountAnswer(0, 0), 0).outcome, AccountPage::Complete);
    QCOMPARE(accountPage(QByteArray::fromHex("1E0300"), 0).outcome, AccountPage::NotAnAccountAnswer);
    QCOMPARE(accountPage(QByteArray::fromHex("1D"), 0).outcome, AccountPage::NotAnAccountAnswer);

    // a block that does not uncompress carries no account; the read goes on
    const AccountPage garbled = accountPage(accountAnswer(3, 1, QByteArray::fromHex("0000000A0102")), 1);
    // The first four bytes announce 10 uncompressed bytes, but 0102 is no zlib stream. Such a
    // block is only skipped, whereas one that uncompresses into something other than an account
    // gives Broken.
    QCOMPARE(garbled.outcome, AccountPage::AskNext);
    QVERIFY(!garbled.hasAccount);
}

void TestOhuv02Steps::accountAnswersThatBreakTheRead()
{
    const QByteArray good = compressedAccount(account(QStringLiteral("alice"), 0x03));
    // an answer for another index than the one asked is a late copy of an
    // earlier answer (the first try's after the retry's went out): the read
    // waits on for its own
    QCOMPARE(accountPage(accountAnswer(3, 0), 1).outcome, AccountPage::NotAnAccountAnswer);
    // A wrong index is ignored in both directions, whether it lies before or after the one asked,
    // and even if its block is good.
    QCOMPARE(accountPage(accountAnswer(3, 1, good), 2).outcome, AccountPage::NotAnAccountAnswer);
    QCOMPARE(accountPage(accountAnswer(3, 3, good), 2).outcome, AccountPage::NotAnAccountAnswer);
    // Here the index is the one asked, but it lies beyond the count of 3. Waiting would not help,
    // so the outcome is Broken and not NotAnAccountAnswer.
    QCOMPARE(accountPage(accountAnswer(3, 4, good), 4).outcome, AccountPage::Broken);
    QCOMPARE(accountPage(accountAnswer(1, 2, good), 2).outcome, AccountPage::Broken);
    QCOMPARE(accountPage(accountAnswer(3, -1, good), -1).outcome, AccountPage::Broken);
    // a plain record that does not read as an account
    QCOMPARE(accountPage(accountAnswer(3, 1, qCompress(QByteArray::fromHex("00000002"))), 1).outcome,
             AccountPage::Broken);
    // a block announcing more than 64 KiB is not uncompressed at all
    QByteArray huge = qCompress(QByteArray(kMaxAccountBlock + 1, 'x'));
    // The limit applies to the announced size after uncompressing, not to the bytes received: a
    // run of equal characters shrinks to a small block and is still refused.
    QVERIFY(uncompressBlock(huge).isEmpty());
    QCOMPARE(uncompressBlock(qCompress(QByteArray(100, 'x'))), QByteArray(100, 'x'));
    // Only the four-byte size prefix is replaced, now announcing about 2 GiB. The prefix has to be
    // checked before qUncompress is called, which would reserve memory by it.
    huge = QByteArray::fromHex("7FFFFFFF") + huge.mid(4);
    QVERIFY(uncompressBlock(huge).isEmpty());
}

void TestOhuv02Steps::answerValues()
{
    quint16 port = 0;
    // 05 marks the answer, 0F the port type asked for, and 01BB is the port: 1 * 256 + 187 = 443.
    QVERIFY(servicePort(QByteArray::fromHex("050F01BB"), 0x0F, port));
    QCOMPARE(port, quint16(443));
    QCOMPARE(portText(port), QStringLiteral("  (port 443)"));
    const struct {
        const char *hex;
        const char *warning;
    } refusedPorts[] = {{"050F01", "Not enough param"},
                        {"051001BB", "Incorrect port type"},
                        {"060F01BB", "Incorrect command"}};
    for (const auto &r : refusedPorts) {
        LogCapture log;
        QVERIFY(!servicePort(QByteArray::fromHex(r.hex), 0x0F, port));
        QVERIFY2(log.contains(QLatin1String(r.warning)), qPrintable(log.messages().join(QLatin1Char('|'))));
    }

    MyEthCfg read;
    QVERIFY(deviceConfig(QByteArray::fromHex("28") + streamed(fixedCfg()), read));
    QCOMPARE(read, fixedCfg());
    // a cut answer is no answer: it would read as DHCP on without address
    read = MyEthCfg();
    // Six bytes after the 28 are too few for a whole configuration, so the end of the stream has
    // to be noticed and not just the first byte checked.
    QVERIFY(!deviceConfig(QByteArray::fromHex("28") + streamed(fixedCfg()).left(6), read));
    QVERIFY(!deviceConfig(QByteArray::fromHex("28"), read));
    QVERIFY(!deviceConfig(QByteArray::fromHex("29") + streamed(fixedCfg()), read));

    QCOMPARE(cardIdText("0A1B"), QStringLiteral("2587 (0x0A1B)"));
    // The explicit length keeps the two zero bytes in the array, where a plain literal would end
    // before them. Such padding must not show up in the text or change the number.
    QCOMPARE(cardIdText(QByteArray("0A1B\0\0", 6)), QStringLiteral("2587 (0x0A1B)"));
    // more than 8 hex digits still reads as a number
    QCOMPARE(cardIdText("04A1B2C3D4E5F6"), QString::number(0x04A1B2C3D4E5F6ull) + QStringLiteral(" (0x04A1B2C3D4E5F6)"));
    // Sixteen hex digits are the most that fit into 64 bits. The twenty digits of the next line no
    // longer do, so there only the hex text is shown, without a decimal number.
    QCOMPARE(cardIdText("FFFFFFFFFFFFFFFF"), QStringLiteral("18446744073709551615 (0xFFFFFFFFFFFFFFFF)"));
    QCOMPARE(cardIdText("0102030405060708090A"), QStringLiteral("0x0102030405060708090A"));
    QCOMPARE(cardIdText(QByteArray()), QStringLiteral("0 (0x)"));

    // Rights are bits in one value: 0x02 contains the bit of kPilotaRight but not that of
    // kProgramRight, so the same value gives one enabled and one disabled cell.
    const AccessCell pilota = accessCell(0x02, kPilotaRight);
    const AccessCell program = accessCell(0x02, kProgramRight);
    QVERIFY(pilota.enabled && !program.enabled);
    QCOMPARE(pilota.text, QStringLiteral("Enabled"));
    QCOMPARE(program.text, QStringLiteral("Disabled"));
    QCOMPARE(program.icon, QStringLiteral(":/Icons/NoXRed"));
}

void TestOhuv02Steps::accountFramesAreMaskedInTheLog_data()
{
    // `clear` is the number of leading bytes that stay readable: the sub-command alone for the two
    // orders, and 1D, count and index for the list answer.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("clear");
    QTest::newRow("add or edit") << 33 << 1;
    QTest::newRow("remove") << 36 << 1;
    QTest::newRow("list answer") << 15 << 3;
}

void TestOhuv02Steps::accountFramesAreMaskedInTheLog()
{
    QFETCH(int, step);
    QFETCH(int, clear);
    QByteArray data;
    // The request of step 15 carries no account data, so its answer is tested instead. The other
    // two steps take the bytes that request() really builds, which ties the mask to the layout
    // actually sent.
    if (step == 15) {
        data = accountAnswer(3, 1, compressedAccount(account(QStringLiteral("alice"), 3)));
    } else {
        RequestContext c;
        c.account = account(QStringLiteral("alice"), 3);
        Request r;
        QVERIFY(request(step, c, r));
        data = r.data;
    }
    MyFrameDec frame;
    frame.buildFrame(1, 0, 0x18, 0x40, MyFrameDecEnum::TXRX_ADDRESSED, MyFrameDecEnum::TXRX_ADDRESSED, 0x52000005, 0,
                     MyFrameDecEnum::COETH, data);
    QVERIFY(MyFrameLogMask::isSecret(frame));
    const QByteArray masked = MyFrameLogMask::masked(frame).getData();
    QCOMPARE(masked.left(clear), data.left(clear));
    // The mask keeps the length, so a masked frame still shows how much data it had. Any byte left
    // clear after the prefix fails here.
    QCOMPARE(masked.mid(clear), QByteArray(data.size() - clear, '*'));
}

// The card log names every card presented by its UUID, which opens the door.
void TestOhuv02Steps::cardLogAnswerIsMaskedInTheLog()
{
    const QByteArray uuid("04A1B2C3D4E5F6");
    // The card text follows the count directly instead of a full event record, as the mask works
    // by position and need not parse the log. Everything after the first five bytes is covered,
    // the count included.
    const QByteArray data = QByteArray::fromHex("5205280000") + QByteArray::fromHex("00000001") + uuid;
    MyFrameDec frame;
    frame.buildFrame(1, 0, 0x18, 0x40, MyFrameDecEnum::TXRX_ADDRESSED, MyFrameDecEnum::TXRX_ADDRESSED, 0x52000005, 0,
                     MyFrameDecEnum::CODATA, data);
    QVERIFY(MyFrameLogMask::isSecret(frame));
    const QByteArray masked = MyFrameLogMask::masked(frame).getData();
    QCOMPARE(masked.left(5), data.left(5));
    QCOMPARE(masked.mid(5), QByteArray(data.size() - 5, '*'));
    // logText is handed the unmasked frame text, so it has to do the hiding itself. The card must
    // appear neither as plain characters nor as the hex of those characters, in upper or lower
    // case.
    const QByteArray logged = MyFrameLogMask::logText(frame, frame.getFrame(MyFrameDecEnum::FORMAT_ASCII));
    QVERIFY(!logged.contains(uuid));
    QVERIFY(!logged.toUpper().contains(uuid.toHex().toUpper()));
    // the bus gateway status of the same master is no secret
    MyFrameDec gateway;
    // Same command and module type as the card log, but kind 0A instead of 05: the decision has to
    // look into the data, not only at the command.
    gateway.buildFrame(1, 0, 0x18, 0x40, MyFrameDecEnum::TXRX_ADDRESSED, MyFrameDecEnum::TXRX_ADDRESSED, 0x52000005, 0,
                       MyFrameDecEnum::CODATA, QByteArray::fromHex("520A070109"));
    QVERIFY(!MyFrameLogMask::isSecret(gateway));
}

// Runs with a QCoreApplication and needs no display; icons are compared as resource paths and
// never loaded. The moc include below is required because the class with Q_OBJECT is declared in a
// .cpp file.
QTEST_GUILESS_MAIN(TestOhuv02Steps)
#include "tst_ohuv02steps.moc"
