/*
 * Checks the functions that choose the refresh steps, build the request bytes and read the
 * answers, with byte arrays made here standing in for the device's side. Most tests come in pairs:
 * a _data slot fills a table, and its namesake runs once per row and compares one result. The
 * helpers in the unnamed namespaces build answers or turn results into something comparable. The
 * account tests are the ones with state: one AccountProgress is carried from answer to answer and
 * also decides the next request. Expected bytes are written out as hex, so a change in the wire
 * format shows up as a failing row.
 */
#include <QDataStream>
#include <QtTest>

#include "containers/myaceitem.h"
#include "logcapture.h"
#include "containers/myethcfg.h"
#include "myframeconstants.h"
#include "myframedecenum.h"
#include "ojyw01exchange.h"
#include "statusage.h"
#include "status/mycloudstatus.h"

// Lets a StepRequest travel as a test table column. It must stand at global scope and before the
// addColumn and QFETCH calls that use the type.
Q_DECLARE_METATYPE(Ojyw01Exchange::StepRequest)

using namespace Ojyw01Exchange;
using E = MyFrameDecEnum;

namespace {
// The steps a status refresh sends, from its start to its end mark.
QList<int> refreshSteps(const QVersionNumber &version, const AccountProgress &accounts = {})
{
    QList<int> sent;
    int step = getNextTaskIndex(TaskStatus, version);
    // The bound of 40 sent steps stops a chain that keeps sending without reaching an end mark.
    // The caller's comparison then fails instead of the test hanging; the longest expected list
    // has 18 steps.
    while (!isEndMark(step) && sent.size() < 40) {
        if (!isStepSkipped(step, version, accounts))
            sent << step;
        step = getNextTaskIndex(step, version);
    }
    return sent;
}

// Builds an answer as 29 (0x1D), count, index and then the account's block. With a null account it
// stays at three bytes, the form that carries the count alone.
QByteArray accountAnswer(int count, int index, const MyAceItem *account)
{
    QByteArray data;
    data.append(char(29)).append(char(count)).append(char(index));
    if (account)
        data += accountBlock(*account);
    return data;
}

// The password and salt are filled in on purpose: accountAnswers later checks that both are empty
// once the account has been read back.
MyAceItem account(const QString &user, qint32 service)
{
    MyAceItem a;
    a.setUser(user);
    a.setPassword(QByteArray("Hid3n5"), QByteArray("salt"));
    a.setService(service);
    return a;
}
} // namespace

// QTest runs the private slots in declaration order. A slot whose name ends in _data is not a test
// itself but is called to fill the table for the slot it is named after, so a renamed test needs
// its _data slot renamed too.
class TestOjyw01Exchange : public QObject {
    Q_OBJECT
private slots:
    void refreshFollowsTheFirmware_data();
    void refreshFollowsTheFirmware();
    void versionGates_data();
    void versionGates();
    void requests_data();
    void requests();
    void blocks();
    void queueHoldsEachCodeOnce();
    void accountAnswers();
    void accountAnswersThatCannotBeTrusted();
    void statusAnswers_data();
    void statusAnswers();
    void refusedAnswersSayWhyInTheLog_data();
    void refusedAnswersSayWhyInTheLog();
    void cloudAnswers();
    void statusAge_data();
    void statusAge();
};

void TestOjyw01Exchange::refreshFollowsTheFirmware_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QList<int>>("steps");
    // 4.3 leaves out 6 to 10, 13 and 16 to 19. 8.0 gains 9, 10, 13 and 16 to 18 but still lacks 6,
    // 7, 8 and 19.
    QTest::newRow("4.3") << QVersionNumber(4, 3) << QList<int>{2, 3, 4, 5, 11, 12, 14, 15};
    QTest::newRow("8.0") << QVersionNumber(8, 0) << QList<int>{2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    QList<int> every;
    for (int s = 2; s <= 19; ++s)
        every << s;
    QTest::newRow("16.1") << QVersionNumber(16, 1) << every;
    // QVersionNumber treats 16.1 and 16.1.0 as different values, the shorter one being lower, so
    // this row shows that the third segment makes no difference to the steps here.
    QTest::newRow("16.1.0 counts as 16.1") << QVersionNumber(16, 1, 0) << every;
}

void TestOjyw01Exchange::refreshFollowsTheFirmware()
{
    QFETCH(QVersionNumber, version);
    QFETCH(QList<int>, steps);
    QCOMPARE(refreshSteps(version), steps);
}

void TestOjyw01Exchange::versionGates_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("skipped");
    // A QVersionNumber with fewer segments sorts below the same number with a trailing zero, so
    // 5.0 is less than 5.0.0. A gate at 5.0.0 therefore skips the step for a version given as 5.0,
    // and the rows for 13 and 17 pin that down.
    QTest::newRow("13 at 5.0 (below 5.0.0)") << 13 << QVersionNumber(5, 0) << true;
    QTest::newRow("13 at 5.0.0") << 13 << QVersionNumber(5, 0, 0) << false;
    QTest::newRow("17 at 5.0") << 17 << QVersionNumber(5, 0) << true;
    QTest::newRow("18 at 5.0.0") << 18 << QVersionNumber(5, 0, 0) << false;
    // 4.3.9 and 4.4.0 lie on either side of the gate for step 16; the two rows after them do the
    // same for step 19 with 15.0 and 15.1.0.
    QTest::newRow("16 at 4.3.9") << 16 << QVersionNumber(4, 3, 9) << true;
    QTest::newRow("16 at 4.4.0") << 16 << QVersionNumber(4, 4, 0) << false;
    QTest::newRow("19 at 15.0") << 19 << QVersionNumber(15, 0) << true;
    QTest::newRow("19 at 15.1.0") << 19 << QVersionNumber(15, 1, 0) << false;
}

void TestOjyw01Exchange::versionGates()
{
    QFETCH(int, step);
    QFETCH(QVersionNumber, version);
    QFETCH(bool, skipped);
    QCOMPARE(isStepSkipped(step, version, AccountProgress()), skipped);
    // the accounts, once all read, are not read again
    AccountProgress read{true, 3, 3};
    QVERIFY(isStepSkipped(13, QVersionNumber(16, 1), read));
    // With index 2 of 3 one account is still due, so step 13 must be sent again although the read
    // has begun.
    read.index = 2;
    QVERIFY(!isStepSkipped(13, QVersionNumber(16, 1), read));
}

// Each row gives the request, the command and bytes it must send, the answer that will be accepted
// for it, and its own retry timing if it has one. The lists must keep the order in which
// requests() rebuilds them.
void TestOjyw01Exchange::requests_data()
{
    QTest::addColumn<StepRequest>("request");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<int>>("answer"); // command, first byte, sub-command
    QTest::addColumn<QList<int>>("retry");  // unit, retries (0, 0: the engine's)
    // An untouched progress asks with 1C alone. With {true, 1, 3}, index 1 of 3 has been read, so
    // the request names the following one: 1C 02.
    const AccountProgress none;
    const AccountProgress second{true, 1, 3};
    QTest::newRow("version") << statusRequest(2, 93, none) << int(E::COASKVERSION) << QByteArray()
                             << QList<int>{E::COVERSION, 0, 0} << QList<int>{0, 0};
    QTest::newRow("IPv4 address") << statusRequest(5, 93, none) << int(E::COETH) << QByteArray::fromHex("0401")
                                  << QList<int>{E::COETH, 0, 3} << QList<int>{0, 0};
    QTest::newRow("first account") << statusRequest(13, 93, none) << int(E::COETH) << QByteArray::fromHex("1C")
                                   << QList<int>{E::COETH, 0, 29} << QList<int>{0, 0};
    QTest::newRow("second account") << statusRequest(13, 93, second) << int(E::COETH) << QByteArray::fromHex("1C02")
                                    << QList<int>{E::COETH, 0, 29} << QList<int>{0, 0};
    QTest::newRow("service port") << statusRequest(16, 93, none) << int(E::COETH) << QByteArray::fromHex("060F")
                                  << QList<int>{E::COETH, 0, 5} << QList<int>{40, 3};
    // The bytes are the module type 93 (0x5D), sub-command 6, then service 1 and protocol 17
    // (0x11, UDP) as 32-bit big-endian numbers. The answer is expected to start with the same
    // module type and to carry sub-command 7.
    QTest::newRow("sessions") << statusRequest(17, 93, none) << int(E::COASKDATA)
                              << QByteArray::fromHex("5D060000000100000011") << QList<int>{E::CODATA, 93, 7}
                              << QList<int>{40, 2};
    QTest::newRow("cloud") << statusRequest(19, 93, none) << int(E::COASKDATA) << QByteArray::fromHex("5D13")
                           << QList<int>{E::CODATA, 93, 21} << QList<int>{40, 2};
    // The last address, the DNS server, is left null on purpose; the "no DNS" row shows it going
    // out as four zero bytes.
    IpSettings fixed{false, QHostAddress("192.168.1.10"), QHostAddress("255.255.255.0"),
                     QHostAddress("192.168.1.1"), QHostAddress()};
    IpSettings dhcp = fixed;
    dhcp.dhcp = true;
    QTest::newRow("fixed address") << applyIpRequest(22, fixed) << int(E::COETH)
                                   << QByteArray::fromHex("0300C0A8010AFFFFFF00") << QList<int>{E::COACKN, 0, 0}
                                   << QList<int>{40, 3};
    QTest::newRow("DHCP address") << applyIpRequest(22, dhcp) << int(E::COETH)
                                  << QByteArray::fromHex("03000000000000000000") << QList<int>{E::COACKN, 0, 0}
                                  << QList<int>{40, 3};
    // The second byte picks the option: 0x0C (12) for the gateway here and 0x01 for DNS below.
    // statusAnswers passes the same 12 and 1 to optionAddressAnswer when it reads them back.
    QTest::newRow("gateway") << applyIpRequest(23, fixed) << int(E::COETH) << QByteArray::fromHex("100C00C0A80101")
                             << QList<int>{E::COACKN, 0, 0} << QList<int>{40, 3};
    QTest::newRow("no DNS") << applyIpRequest(24, fixed) << int(E::COETH) << QByteArray::fromHex("10010000000000")
                            << QList<int>{E::COACKN, 0, 0} << QList<int>{40, 3};
    QTest::newRow("DHCP flag") << applyIpRequest(25, dhcp) << int(E::COETH) << QByteArray::fromHex("0A01")
                               << QList<int>{E::COACKN, 0, 0} << QList<int>{100, 3};
    // The explicit length of 1 makes a one-byte array, to which the guard word is added. The write
    // requests checked in blocks() put the guard word in the same place, right after the first
    // byte.
    QTest::newRow("take into use") << applyIpRequest(26, fixed) << int(E::COETH)
                                   << QByteArray("\x20", 1) + MyFrameConstants::guardWord()
                                   << QList<int>{E::COACKN, 0, 0} << QList<int>{100, 3};
    QTest::newRow("read configuration") << readConfigRequest() << int(E::COETH) << QByteArray::fromHex("26")
                                        << QList<int>{E::COETH, 0, 40} << QList<int>{0, 0};
    QTest::newRow("restart") << restartRequest() << int(E::CORESETSOFT) << MyFrameConstants::guardWordResetAll()
                             << QList<int>{E::COACKN, 0, 0} << QList<int>{0, 0};
}

void TestOjyw01Exchange::requests()
{
    QFETCH(StepRequest, request);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QList<int>, answer);
    QFETCH(QList<int>, retry);
    QCOMPARE(request.command, command);
    QCOMPARE(request.data.toHex(), data.toHex());
    // The extra parentheses are needed: the preprocessor would otherwise take the commas inside
    // the braces as separators between the macro's arguments.
    QCOMPARE((QList<int>{request.answerCommand, request.answerFirstByte, request.answerSubCommand}), answer);
    QCOMPARE((QList<int>{request.timeUnit, request.retries}), retry);
}

// Covers the two requests whose payload is a serialized record, which a table row could not spell
// out easily. It checks the fixed head and the start of each record, not the whole content.
void TestOjyw01Exchange::blocks()
{
    const MyAceItem written = account(QStringLiteral("anna"), 2);
    const StepRequest write = accountRequest(29, written);
    // One byte 0x1E and the guard word make up the first six bytes, so the compressed record
    // starts at offset 6. Step 32 differs in its first byte, 0x1F.
    QCOMPARE(write.data.left(6), QByteArray("\x1E", 1) + MyFrameConstants::guardWord());
    QCOMPARE(accountRequest(32, written).data.left(1), QByteArray("\x1F", 1));
    // qUncompress expects the four-byte length that qCompress puts in front, so the slice has to
    // start exactly at that length. A wrong offset gives an empty record and the version then
    // reads as 0, not 2.
    const QByteArray record = qUncompress(write.data.mid(6));
    QDataStream in(record);
    qint32 version = 0;
    in >> version;
    QCOMPARE(version, 2);

    MyEthCfg config;
    config.setDhcp(true);
    const StepRequest cfg = writeConfigRequest(config);
    // After 0x27 comes a string as QDataStream writes it: a 32-bit length in bytes, here 10, and
    // then five UTF-16 characters of two bytes each.
    QCOMPARE(cfg.data.left(5), QByteArray::fromHex("270000000A"));
    QCOMPARE(cfg.data.mid(5, 10), QByteArray::fromHex("004F0056005300410046"));
    // Offset 15 is the first byte behind that string: 1 for the command, 4 for the length, 10 for
    // the text. It is 1 here, with DHCP switched on.
    QCOMPARE(quint8(cfg.data.at(15)), quint8(1));
    QCOMPARE(cfg.answerCommand, int(E::COACKN));
}

// A code that is already waiting is refused with false and keeps its place. Codes come out in the
// order they were added, and once taken a code may be queued again.
void TestOjyw01Exchange::queueHoldsEachCodeOnce()
{
    TaskQueue queue;
    QVERIFY(queue.add(TaskApplyIp));
    QVERIFY(!queue.add(TaskApplyIp));
    QVERIFY(queue.add(TaskStatus));
    QCOMPARE(queue.codes(), (QList<int>{TaskApplyIp, TaskStatus}));
    QCOMPARE(queue.takeFirst(), int(TaskApplyIp));
    QVERIFY(queue.add(TaskApplyIp));
}

// [29, 0, 0] fills an empty table; [29, 3, 1, block] stores the first and
// asks for the second; [29, 3, 3, block] ends the read. Only names and
// services are kept.
void TestOjyw01Exchange::accountAnswers()
{
    AccountProgress progress;
    QMap<QString, MyAceItem> accounts;
    QCOMPARE(readAccountAnswer(accountAnswer(0, 0, nullptr), progress, accounts), AccountAnswer::Done);
    QVERIFY(accounts.isEmpty());

    // A new read needs a fresh progress; the answers below are judged against what the progress
    // already holds.
    progress = AccountProgress();
    const MyAceItem a = account("anna", 2), b = account("ben", 0), c = account("cloe", 2);
    QCOMPARE(readAccountAnswer(accountAnswer(3, 1, &a), progress, accounts), AccountAnswer::AskNext);
    // The answer has moved the progress to index 1, so the same step now asks for account 2. This
    // ties readAccountAnswer to statusRequest: the one must leave the progress as the other
    // expects it.
    QCOMPARE(statusRequest(13, 93, progress).data, QByteArray::fromHex("1C02"));
    QCOMPARE(readAccountAnswer(accountAnswer(3, 2, &b), progress, accounts), AccountAnswer::AskNext);
    QCOMPARE(readAccountAnswer(accountAnswer(3, 3, &c), progress, accounts), AccountAnswer::Done);
    QCOMPARE(accounts.keys(), (QStringList{"anna", "ben", "cloe"}));
    QCOMPARE(accounts.value("anna").getService(), 2);
    QVERIFY(accounts.value("anna").getPassword().isEmpty());
    QVERIFY(accounts.value("anna").getSalt().isEmpty());
    // A lone 0x1D lacks count and index, and 0x1E is the wrong first byte. Both are Refused, which
    // is kept apart from Done, the result that ends a read.
    QCOMPARE(readAccountAnswer(QByteArray::fromHex("1D"), progress, accounts), AccountAnswer::Refused);
    QCOMPARE(readAccountAnswer(QByteArray::fromHex("1E0301"), progress, accounts), AccountAnswer::Refused);
}

void TestOjyw01Exchange::accountAnswersThatCannotBeTrusted()
{
    // a device that repeats an index would be asked for it for ever
    AccountProgress progress;
    QMap<QString, MyAceItem> accounts;
    const MyAceItem a = account("anna", 2);
    QCOMPARE(readAccountAnswer(accountAnswer(3, 1, &a), progress, accounts), AccountAnswer::AskNext);
    // The index has to rise for the read to go on. A second index 1 ends it, and so does index 5
    // when the count is 3.
    QCOMPARE(readAccountAnswer(accountAnswer(3, 1, &a), progress, accounts), AccountAnswer::Done);
    QCOMPARE(readAccountAnswer(accountAnswer(3, 5, &a), progress, accounts), AccountAnswer::Done);

    // nor one that goes back to the count alone, index 0, mid-read
    progress = AccountProgress();
    // The count alone is accepted once, as the opening answer, and leads to a request for index 1.
    // Coming again, either after account 1 or straight away, it brings nothing new and ends the
    // read.
    QCOMPARE(readAccountAnswer(accountAnswer(3, 0, nullptr), progress, accounts), AccountAnswer::AskNext);
    QCOMPARE(statusRequest(13, 93, progress).data, QByteArray::fromHex("1C01"));
    QCOMPARE(readAccountAnswer(accountAnswer(3, 1, &a), progress, accounts), AccountAnswer::AskNext);
    QCOMPARE(readAccountAnswer(accountAnswer(3, 0, nullptr), progress, accounts), AccountAnswer::Done);
    progress = AccountProgress();
    QCOMPARE(readAccountAnswer(accountAnswer(3, 0, nullptr), progress, accounts), AccountAnswer::AskNext);
    QCOMPARE(readAccountAnswer(accountAnswer(3, 0, nullptr), progress, accounts), AccountAnswer::Done);

    // a block whose stated length is past the bound is not uncompressed
    progress = AccountProgress();
    accounts.clear();
    QByteArray huge = accountAnswer(1, 1, &a);
    // Offset 3 is the first byte after 29, count and index, and so the highest byte of the block's
    // big-endian length. Setting it to 0x7F claims about 2 GB; the read ends and the table stays
    // empty.
    huge[3] = char(0x7F); // length 0x7Fxxxxxx
    QCOMPARE(readAccountAnswer(huge, progress, accounts), AccountAnswer::Done);
    QVERIFY(accounts.isEmpty());
}

namespace {
// Writes 18 bytes: the type, sub-command 7 and four 32-bit numbers, big-endian by QDataStream's
// default. The limit comes before the used count, so a limit of 8 with 3 used is shown as "3/8".
QByteArray sessionAnswer(quint8 type, qint32 service, qint32 protocol, quint32 limit, quint32 used)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << type << quint8(7) << service << protocol << limit << used;
    return data;
}

// Each decoder's result as one text: "-" when the answer does not fit.
template <typename T, typename F>
QString shown(const std::optional<T> &value, F text)
{
    return value ? text(*value) : QStringLiteral("-");
}
} // namespace

void TestOjyw01Exchange::statusAnswers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");
    // Saves writing the conversions in each row. The kind selects the decoder in statusAnswers(),
    // and "5" to "8" are step numbers handed on to addressAnswer.
    const auto row = [](const char *name, const char *kind, const QByteArray &data, const char *expected) {
        QTest::newRow(name) << QString::fromLatin1(kind) << data << QString::fromLatin1(expected);
    };
    // The two bytes after 0x17 form one big-endian number: 00 25 is 37 and 01 00 is 256, so the
    // second row would fail if only the low byte were read.
    row("services", "services", QByteArray::fromHex("170025"), "37");
    row("services, high byte", "services", QByteArray::fromHex("170100"), "256");
    row("services, short", "services", QByteArray::fromHex("1700"), "-");
    row("services, other read", "services", QByteArray::fromHex("180025"), "-");
    // The byte after 0x18 tells whether an address follows: 00 is followed by one, while 01 gives
    // an empty text. A netmask behind the address is passed over, but fewer than four address
    // bytes are refused.
    row("WAN address", "wan", QByteArray::fromHex("1800c0a800fe"), "192.168.0.254");
    row("WAN address and netmask", "wan", QByteArray::fromHex("1800c0a800feffffff00"), "192.168.0.254");
    row("WAN address none", "wan", QByteArray::fromHex("180100"), "");
    row("WAN address cut", "wan", QByteArray::fromHex("1800c0a800"), "-");
    row("WAN read of the gateway device", "wan", QByteArray::fromHex("1a00c0a800fe"), "-");
    row("gateway device 0.0.0.0", "igd", QByteArray::fromHex("1a0000000000"), "0.0.0.0");
    // 01 BB is 1 * 256 + 187 = 443. The value 65535 checks that the port is read as unsigned, and
    // 0 is a value of its own, not a refusal.
    row("port 443", "port", QByteArray::fromHex("050f01bb"), "443");
    row("port 65535", "port", QByteArray::fromHex("050fffff"), "65535");
    row("port 0", "port", QByteArray::fromHex("050f0000"), "0");
    row("port, other port type", "port", QByteArray::fromHex("050e01bb"), "-");
    row("port, other read", "port", QByteArray::fromHex("060f01bb"), "-");
    row("port, short", "port", QByteArray::fromHex("050f01"), "-");
    row("UDP sessions", "udp", sessionAnswer(0x8a, 1, 17, 8, 3), "3/8");
    // Both counts have their top bit set, so reading either as a signed number would show a
    // negative value.
    row("UDP sessions, unsigned", "udp", sessionAnswer(0x8a, 1, 17, 0xffffffffu, 0x80000000u),
        "2147483648/4294967295");
    row("TCP sessions", "tcp", sessionAnswer(0x8a, 1, 6, 4, 0), "0/4");
    row("TCP asked, UDP answered", "tcp", sessionAnswer(0x8a, 1, 17, 4, 0), "-");
    row("other service", "udp", sessionAnswer(0x8a, 2, 17, 8, 3), "-");
    row("other module type", "udp", sessionAnswer(0x8b, 1, 17, 8, 3), "-");
    // One byte short of the full 18, so the last number is incomplete.
    row("sessions, short", "udp", sessionAnswer(0x8a, 1, 17, 8, 3).left(17), "-");
    QByteArray otherSub = sessionAnswer(0x8a, 1, 17, 8, 3);
    otherSub[1] = 21;
    row("sessions, cloud answer", "udp", otherSub, "-");

    row("MAC", "mac", QByteArray::fromHex("01001122aabbcc"), "001122aabbcc");
    // One byte, the guard word and "x" add up to the seven bytes of a proper MAC answer. The
    // length check alone would let this through, so the content must be what refuses it.
    row("MAC, the guard word instead", "mac", QByteArray("\x01", 1) + MyFrameConstants::guardWord() + "x", "-");
    row("MAC, short", "mac", QByteArray::fromHex("01001122aabb"), "-");
    row("MAC, other read", "mac", QByteArray::fromHex("02001122aabbcc"), "-");
    // 03 and 02 differ only in the lowest bit, and that bit gives the result.
    row("cable plugged", "cable", QByteArray::fromHex("03"), "1");
    row("cable out", "cable", QByteArray::fromHex("02"), "0");
    row("cable, empty", "cable", QByteArray(), "-");
    // In the second byte 0x80 marks an answer and the low bits give the address kind: 1 for step
    // 5, 2 for step 6, 4 for step 7 and 8 for step 8. Step 5 also takes 0x80 without a kind bit,
    // which step 6 refuses. An answer without a netmask leaves nothing after the slash.
    row("IPv4 and netmask", "5", QByteArray::fromHex("0381c0a8010affffff00"), "192.168.1.10/255.255.255.0");
    row("IPv4 without kind bit", "5", QByteArray::fromHex("0380c0a8010a"), "192.168.1.10/");
    row("IPv4 of another kind", "5", QByteArray::fromHex("0382c0a8010a"), "-");
    row("IPv4 not flagged an answer", "5", QByteArray::fromHex("0301c0a8010a"), "-");
    row("IPv4, other read", "5", QByteArray::fromHex("0481c0a8010a"), "-");
    row("IPv4 cut", "5", QByteArray::fromHex("0381c0a801"), "-");
    row("IPv4 link-local", "6", QByteArray::fromHex("0382a9fe0102"), "169.254.1.2/");
    row("IPv4 link-local without kind bit", "6", QByteArray::fromHex("0380a9fe0102"), "-");
    row("IPv6", "7", QByteArray::fromHex("0384" "20010db8000000000000000000000001"), "2001:db8::1/");
    row("IPv6 cut", "7", QByteArray::fromHex("0384" "20010db80000000000000000000000"), "-");
    row("IPv6 link-local", "8", QByteArray::fromHex("0388" "fe80000000000000021122fffeaabbcc"),
        "fe80::211:22ff:feaa:bbcc/");
    // The third byte may be 80 or 81, but 82 is refused. The second byte must match the option
    // asked for, so a DNS answer is not taken for the gateway.
    row("gateway", "gateway", QByteArray::fromHex("100c80c0a80101"), "192.168.1.1");
    row("gateway with its flag", "gateway", QByteArray::fromHex("100c81c0a80101"), "192.168.1.1");
    row("gateway, refused flag", "gateway", QByteArray::fromHex("100c82c0a80101"), "-");
    row("gateway, no value", "gateway", QByteArray::fromHex("100c80c0"), "-");
    row("gateway asked, DNS answered", "gateway", QByteArray::fromHex("100180c0a80101"), "-");
    row("DNS", "dns", QByteArray::fromHex("10018008080808"), "8.8.8.8");
    row("DHCP on", "dhcp", QByteArray::fromHex("0a01"), "1");
    row("DHCP off", "dhcp", QByteArray::fromHex("0a00"), "0");
    // 0xFF yields -1, an unknown state that is still a value; only the answer without its second
    // byte gives "-".
    row("DHCP unknown", "dhcp", QByteArray::fromHex("0aff"), "-1");
    row("DHCP, short", "dhcp", QByteArray::fromHex("0a"), "-");
}

void TestOjyw01Exchange::statusAnswers()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    // A generic lambda, because the decoders it serves return different number types.
    const auto number = [](auto v) { return QString::number(v); };
    const auto text = [](const QString &v) { return v; };
    const auto sessions = [](const SessionCount &c) { return QStringLiteral("%1/%2").arg(c.used).arg(c.limit); };
    QString result;
    // The order of the chain matters little for the names, since toInt() gives 0 for text that is
    // not a number and such kinds fall past the test for 5 and above. Whatever matches no branch
    // is read as a session count, with protocol 17 for "udp" and 6 for anything else.
    if (kind == "services")
        result = shown(serviceStatesAnswer(data), number);
    else if (kind == "wan")
        result = shown(upnpAddressAnswer(data, 24), text);
    else if (kind == "igd")
        result = shown(upnpAddressAnswer(data, 26), text);
    else if (kind == "port")
        result = shown(servicePortAnswer(data), number);
    else if (kind == "mac")
        result = shown(macAnswer(data), [](const QByteArray &v) { return QString::fromLatin1(v.toHex()); });
    else if (kind == "cable")
        result = shown(cableAnswer(data), number);
    else if (kind.toInt() >= 5)
        result = shown(addressAnswer(kind.toInt(), data), [](const QNetworkAddressEntry &e) {
            return e.ip().toString() + QLatin1Char('/') + e.netmask().toString();
        });
    else if (kind == "gateway" || kind == "dns")
        result = shown(optionAddressAnswer(data, kind == "gateway" ? 12 : 1),
                       [](const QHostAddress &a) { return a.toString(); });
    else if (kind == "dhcp")
        result = shown(dhcpAnswer(data), number);
    else
        result = shown(sessionCountAnswer(data, 0x8a, kind == "udp" ? 17 : 6), sessions);
    QCOMPARE(result, expected);
}

// The service port and session counts that do not fit are passed over
// with one warning that names what did not fit.
void TestOjyw01Exchange::refusedAnswersSayWhyInTheLog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("warning");
    QTest::newRow("port, short") << "port" << QByteArray::fromHex("050f01") << "Not enough param";
    QTest::newRow("port, other command") << "port" << QByteArray::fromHex("060f01bb") << "Incorrect command 06";
    QTest::newRow("port, other port type") << "port" << QByteArray::fromHex("050e01bb") << "Incorrect port type 0e";
    const QByteArray udp = sessionAnswer(0x8a, 1, 17, 8, 3);
    QTest::newRow("sessions, short") << "udp" << udp.left(17) << "Not enough param";
    const QByteArray otherModule = sessionAnswer(0x8b, 1, 17, 8, 3);
    QTest::newRow("sessions, other module type")
        << "udp" << otherModule << "Incorrect module type " + QString::fromLatin1(otherModule.toHex());
    QByteArray otherSub = udp;
    otherSub[1] = 8;
    QTest::newRow("sessions, other subcommand")
        << "udp" << otherSub << "Incorrect subcommand " + QString::fromLatin1(otherSub.toHex());
    QTest::newRow("sessions, other service") << "udp" << sessionAnswer(0x8a, 2, 17, 8, 3)
                                             << "OHUV_SESSIONSCOUNT : Unhandled service 2";
    // "wss" is not "udp", so the test asks for protocol 6, and the UDP answer carries 17. The
    // warning names the protocol that came, not the one asked for.
    QTest::newRow("secured sessions asked, UDP answered") << "wss" << udp
                                                          << "OHUV_SESSIONSCOUNT : Unhandled protocol 17";
}

void TestOjyw01Exchange::refusedAnswersSayWhyInTheLog()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, data);
    QFETCH(QString, warning);
    // The capture has to exist before the decoder is called, or the warning would be missed.
    LogCapture log;
    const bool taken = kind == "port" ? bool(servicePortAnswer(data))
                                      : bool(sessionCountAnswer(data, 0x8a, kind == "udp" ? 17 : 6));
    QVERIFY(!taken);
    // Comparing the whole list proves that there is exactly one warning; a second one would fail
    // the row as much as a wrong text.
    QCOMPARE(log.messages(QtWarningMsg), QStringList{warning});
}

// The cloud state in its stream form after the module type and 21; what
// does not read is no state.
void TestOjyw01Exchange::cloudAnswers()
{
    MyCloudStatus status;
    status.setAllowed(1);
    status.setRegistered(true);
    status.setOifUid("uid-1");
    status.setError(7, "no route");
    // 0x5D is the module type that cloudAnswer is given, and 0x15 is 21, the sub-command. Append
    // mode below keeps these two bytes and writes the status behind them.
    QByteArray data = QByteArray::fromHex("5d15");
    {
        QDataStream out(&data, QIODevice::Append);
        out.setByteOrder(QDataStream::BigEndian);
        out << status;
    }
    const std::optional<MyCloudStatus> read = cloudAnswer(data, 0x5d);
    QVERIFY(read);
    QCOMPARE(*read, status);
    QVERIFY(!cloudAnswer(data, 0x5e));
    QByteArray otherSub = data;
    otherSub[1] = 7;
    QVERIFY(!cloudAnswer(otherSub, 0x5d));
    // Three bytes missing at the end must give no state at all rather than a partly filled one;
    // the same holds when nothing follows the two leading bytes.
    QVERIFY(!cloudAnswer(data.left(data.size() - 3), 0x5d));
    QVERIFY(!cloudAnswer(QByteArray::fromHex("5d15"), 0x5d));
}

void TestOjyw01Exchange::statusAge_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // Below an hour the form is minutes and two-digit seconds, with the minutes unpadded: 75 is
    // 1:15. From an hour on the minutes are padded too: 3725 = 3600 + 2 * 60 + 5 gives 1:02:05.
    QTest::newRow("5 s") << qint64(5) << "0:05";
    QTest::newRow("75 s") << qint64(75) << "1:15";
    QTest::newRow("59:59") << qint64(3599) << "59:59";
    QTest::newRow("past an hour") << qint64(3725) << "1:02:05";
    QTest::newRow("62 minutes") << qint64(3720) << "1:02:00";
}

void TestOjyw01Exchange::statusAge()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(statusAgeText(seconds), text);
}

// Supplies main() with an application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file, and it must come after the class.
QTEST_MAIN(TestOjyw01Exchange)
#include "tst_ojyw01exchange.moc"
