/*
 * Exercises a GSM module: decoding its reports, keeping its contact list, managing its SMS inputs
 * and outputs, and moving its parameters to and from a binary record. The report tests build bytes
 * by hand, pass them to decodeStatus and read the getters; the second byte selects the page and
 * the data starts at the third. Inputs and outputs are added through MyOifChanges and deleted
 * through MyOifManagerTestAccess. Many tests also check the log, so the place where a LogCapture
 * is created or cleared decides which messages count.
 */
#include <QtTest>

#include "IoObj/qgsminput.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qinputio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/tmodule.h"
#include "ParamObj/qparamgsm.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "myoifchanges.h"

class TestQGsmModule : public QObject {
    Q_OBJECT
private slots:
    void generalReport_data();
    void generalReport();
    void textReports();
    void signalReading_data();
    void signalReading();
    void errorText_data();
    void errorText();
    void taskText();
    void contacts();
    void contactUsedByOutputIsKept();
    void contactFromRecord();
    void iosByPosition();
    void deleteInputTakesItsLinks();
    void deleteRefusals();
    void smsTexts();
    void gsmIoNamesAndConditions();
    void paramRecord();
    void paramRecordRefusals();
    void builtFromRecord();
};

namespace {

// Type 20 in the top byte and module number 6 below it, which gives 0x14000006.
constexpr quint32 kSerial = (20u << 24) | 6;
// Number of CountedLink objects alive, raised by the constructor and lowered by the destructor. It
// is shared by the whole file, so a test sets it to 0 before creating links.
int g_liveLinks = 0;

// A link that counts its own lifetime, which lets a test tell a destroyed link from one that was
// merely detached. It names only its input; the output, memo and scene getters and the duplicates
// give null.
class CountedLink : public QBaseLink
{
public:
    explicit CountedLink(QBaseIo *in) : QBaseLink(nullptr, nullptr, 0), m_in(in) { ++g_liveLinks; }
    ~CountedLink() override { --g_liveLinks; }
    QBaseLink *duplicateLink(QBaseIo *) const override { return nullptr; }
    QBaseLink *duplicateLink(QHorlObj *) const override { return nullptr; }
    QBaseLink *duplicateLink(QPeriodicObj *) const override { return nullptr; }
    void refreshActionList() override {}
    QBaseIo *getOutputIo() const override { return nullptr; }
    QMemoObj *getOutputMemo() const override { return nullptr; }
    QAmbScene *getOutputAmbScene() const override { return nullptr; }
    QBaseIo *getInputIo() const override { return m_in; }
    void replaceIo(QBaseIo *, QBaseIo *) override {}

private:
    // Borrowed: the destructor leaves the input alone, since here it is the input's deletion that
    // destroys the link.
    QBaseIo *m_in;
};

// Takes ints so that values above 127, such as 0xF8, can be written plainly; the cast to char
// keeps the low eight bits.
QByteArray report(std::initializer_list<int> bytes)
{
    QByteArray r;
    for (int b : bytes)
        r.append(char(b));
    return r;
}

// Builds an accepted contact. Leaving the name out gives an empty one, which makes the module show
// the phone number instead.
sContactItem contact(const char *number, const char *name = "")
{
    sContactItem c;
    c.phoneNumber = QString::fromLatin1(number);
    c.name = QString::fromLatin1(name);
    c.accept = 1;
    return c;
}

} // namespace

void TestQGsmModule::generalReport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("battery");     // getBatteryValue
    QTest::addColumn<bool>("clamped");
    // The battery value is read from bytes 6 and 7, high byte first: 0x01F8 is 504, the lowest
    // value accepted without a warning.
    QTest::newRow("504") << report({0, 0, 0x31, 1, 0, 0, 0x01, 0xF8}) << 0x31 << 504 << false;
    // 0x0230 is 560, above the top of the range, so the getter returns 556 and logs it.
    QTest::newRow("560") << report({0, 0, 0x31, 1, 0, 0, 0x02, 0x30}) << 0x31 << 556 << true;
    // A general report cut short is still accepted, but its flags are not taken: 0x31 is present
    // and all three flags read false. The battery value is then raised to the lower limit of 504.
    QTest::newRow("three bytes") << report({0, 0, 0x31}) << 0 << 504 << true;
    // With no page byte at all the report is handled as a general one.
    QTest::newRow("one byte") << report({0}) << 0 << 504 << true;
}

void TestQGsmModule::generalReport()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, flags);
    QFETCH(int, battery);
    QFETCH(bool, clamped);
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    LogCapture cap;
    QVERIFY(m.decodeStatus(bytes));
    QVERIFY(cap.containsPart(QStringLiteral("T:")));
    // 0x31 is 0x20 + 0x10 + 0x01, so all three flags are true for the full reports.
    QCOMPARE(m.isStatusBattery(), bool(flags & 1));
    QCOMPARE(m.isStatusSim(), bool(flags & 0x10));
    QCOMPARE(m.isStatusActivated(), bool(flags & 0x20));
    // Cleared here so that the range warning can only come from getBatteryValue, not from the
    // decoding.
    cap.clear();
    QCOMPARE(int(m.getBatteryValue()), battery);
    QCOMPARE(cap.containsPart(QStringLiteral("battery value is out of range")), clamped);
}

void TestQGsmModule::textReports()
{
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    LogCapture cap;
    QVERIFY(!m.decodeStatus(QByteArray()));
    QVERIFY(cap.contains(QStringLiteral("Error decodeStatus no data")));
    // The zero byte ends the text, so the "99" after it must not show up in the IMEI.
    QByteArray imei = report({0, 1}) + "123456789012345" + QByteArray(1, '\0') + "99";
    QVERIFY(m.decodeStatus(imei));
    QCOMPARE(m.getImei(), QStringLiteral("123456789012345"));
    QVERIFY(m.decodeStatus(report({0, 2}) + "Orvanet"));
    QCOMPARE(m.getOperator(), QStringLiteral("Orvanet"));
    // The counts arrive as B then A: byte 2 holds 4 for B and byte 3 holds 9 for A.
    QVERIFY(m.decodeStatus(report({0, 3, 4, 9})));
    QCOMPARE(int(m.getMessageCountA()), 9);
    QCOMPARE(int(m.getMessageCountB()), 4);
    QVERIFY(m.decodeStatus(report({0, 1})));   // too short: nothing changes
    QCOMPARE(m.getImei(), QStringLiteral("123456789012345"));
    // Page 10 is not known, so the report is refused.
    QVERIFY(!m.decodeStatus(report({0, 10, 1, 2})));
}

// The signal page holds two ASCII decimal digits; anything else reads as 0.
void TestQGsmModule::signalReading_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<int>("shown");
    QTest::newRow("25") << QByteArray("25") << 25;
    QTest::newRow("09") << QByteArray("09") << 9;
    // 31 is a valid pair of digits but is above the limit, so it is shown as 27 with a warning.
    QTest::newRow("31, above the bar") << QByteArray("31") << 27;
    QTest::newRow("x1") << QByteArray("x1") << 0;
    // A general integer parser would accept "-1" and "+5"; these rows hold the decoding to digits
    // only.
    QTest::newRow("-1") << QByteArray("-1") << 0;
    QTest::newRow("+5") << QByteArray("+5") << 0;
    QTest::newRow("space, 9") << QByteArray(" 9") << 0;
    QTest::newRow("9, space") << QByteArray("9 ") << 0;
}

void TestQGsmModule::signalReading()
{
    QFETCH(QByteArray, digits);
    QFETCH(int, shown);
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    // Sets a good reading of 15 first, so that bad digits have to reset the value to 0 rather than
    // leave the old one.
    QVERIFY(m.decodeStatus(report({0, 7, '1', '5'})));
    LogCapture cap;
    QVERIFY(m.decodeStatus(report({0, 7, quint8(digits.at(0)), quint8(digits.at(1))})));
    QCOMPARE(int(m.getSignalValue()), shown);
    // Only "31" warns. Text that is not two digits has already become 0, which is in range.
    QCOMPARE(cap.containsPart(QStringLiteral("signal value is out of range")), digits == "31");
}

void TestQGsmModule::errorText_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("E11") << "E11" << "Sim required";
    QTest::newRow("E3") << "E3" << "Operation not permitted";
    // The code is found inside a longer text, not only when it stands alone.
    QTest::newRow("in a sentence") << "ERROR E16 received" << "Incorrect password";
    // whole numbers: a longer number is not one of its prefixes
    QTest::newRow("E100") << "E100" << "";
    QTest::newRow("E30") << "E30" << "";
    // E7 is a well-formed code with no text of its own, so the result is empty and the error is
    // logged as unhandled.
    QTest::newRow("E7") << "E7" << "";
}

void TestQGsmModule::errorText()
{
    QFETCH(QString, error);
    QFETCH(QString, message);
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    QCOMPARE(m.getErrorText(), QString());
    QVERIFY(m.decodeStatus(report({0, 4}) + error.toLatin1()));
    // Created after the first getErrorText call, so only the call for this row can supply the
    // message checked below.
    LogCapture cap;
    QCOMPARE(m.getErrorText(), message);
    QCOMPARE(cap.containsPart(QStringLiteral("Unhandled error")), message.isEmpty());
}

void TestQGsmModule::taskText()
{
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    LogCapture cap;
    QCOMPARE(m.getGsmTasktText(), QString());
    // Before any report the task number is 255, which has no text: the result is empty and the
    // number is logged.
    QVERIFY(cap.contains(QStringLiteral("Unhandled task 255")));
    // The task number is byte 3 of the general page, and four bytes are enough to deliver it.
    QVERIFY(m.decodeStatus(report({0, 0, 0, 12})));
    QCOMPARE(m.getGsmTasktText(), QStringLiteral("Hang up"));
    QVERIFY(m.decodeStatus(report({0, 0, 0, 3})));
    QCOMPARE(m.getGsmTasktText(), QStringLiteral("Initilalisation"));
}

void TestQGsmModule::contacts()
{
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    LogCapture cap;
    // A number without a leading plus sign and an empty number are both refused, and neither
    // leaves a log line.
    QVERIFY(!m.addContact(contact("3247000000")));
    QVERIFY(!m.addContact(contact("")));
    QCOMPARE(cap.count(), 0);
    QVERIFY(m.addContact(contact("+32470000001", "Ann")));
    // Duplicates are judged by number, not by name: Bob is refused with Ann's number, while a
    // second Ann with a new number is accepted below.
    QVERIFY(!m.addContact(contact("+32470000001", "Bob")));
    QVERIFY(cap.contains(QStringLiteral("Phone  number already exists")));
    QVERIFY(m.addContact(contact("+32470000002", "Ann")));
    QVERIFY(m.addContact(contact("+32470000003")));
    // The third contact has no name, so its number stands in the list. An index past the end gives
    // an empty string.
    QCOMPARE(m.getContactTextList(), (QStringList{"Ann", "Ann", "+32470000003"}));
    QCOMPARE(m.getContactText(3), QString());
    QCOMPARE(m.getContactByNumber(QStringLiteral("+32470000002")), m.getContact(1));
}

void TestQGsmModule::contactUsedByOutputIsKept()
{
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    QVERIFY(m.addContact(contact("+32470000001", "Ann")));
    sContactItem *ann = m.getContact(0);
    QGsmOutput *out = MyOifChanges::addSmsOutput(&m, QStringLiteral("ALARM"), ann);
    QVERIFY(m.isContactUsed(ann));
    LogCapture cap;
    // While an output refers to the contact, deletion is refused with one log line and the output
    // keeps its contact.
    QVERIFY(!m.deleteContact(ann));
    QCOMPARE(cap.count(), 1);
    QCOMPARE(m.getContactCount(), 1);
    QCOMPARE(out->getContactText(), QStringLiteral("Ann"));
    // Dropping the output's reference is what frees the contact for deletion, so this has to come
    // first.
    out->setContact(nullptr);
    QVERIFY(m.deleteContact(ann));
    QCOMPARE(m.getContactCount(), 0);
    QVERIFY(!m.deleteContact(nullptr));
}

void TestQGsmModule::contactFromRecord()
{
    QByteArray rec(96, '\0');
    // Within the record the number starts at byte 1, the accept flag is byte 28 and the name
    // starts at byte 32 in Latin-1, where 0xE9 is one accented letter.
    rec.replace(1, 12, "+32470000009");
    rec[28] = 1;
    rec.replace(32, 5, "J\xE9r\xF4me");
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    sContactItem *first = m.addContactFromRecord(rec, nullptr);
    QCOMPARE(first->phoneNumber, QStringLiteral("+32470000009"));
    QCOMPARE(first->name, QString::fromUtf8("J\xC3\xA9r\xC3\xB4me"));
    QCOMPARE(int(first->accept), 1);
    // Reading the same number again hands back the existing contact instead of adding a second
    // one.
    QCOMPARE(m.addContactFromRecord(rec, nullptr), first);
    QCOMPARE(m.getContactCount(), 1);
    // a record cut short reads what it holds
    sContactItem *cut = m.addContactFromRecord(rec.left(10), nullptr);
    // Ten bytes leave nine for the number, "+32470000". The accept flag and the name lie beyond
    // the cut and read as 0 and empty.
    QCOMPARE(cut->phoneNumber, QStringLiteral("+32470000"));
    QCOMPARE(int(cut->accept), 0);
    QVERIFY(cut->name.isEmpty());
}

void TestQGsmModule::iosByPosition()
{
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    QGsmInput *in0 = MyOifChanges::addSmsInput(&m, QStringLiteral("ON"));
    QGsmInput *in1 = MyOifChanges::addSmsInput(&m, QStringLiteral("OFF"));
    QGsmOutput *out = MyOifChanges::addSmsOutput(&m, QStringLiteral("DONE"));
    QCOMPARE(m.getIoCount(), 3);
    // Positions run over the inputs first and then the outputs: with two inputs, the first output
    // is at 2.
    QCOMPARE(m.getIo(2), out);
    QVERIFY(!m.getIo(3));
    QVERIFY(!m.getIo(-1));
    QVERIFY(!m.getIoOfKind(0, 0));
    // Kind 32 stands for the inputs and 33 for the outputs, and each kind counts from 0 again.
    QCOMPARE(m.getIoOfKind(32, 1), in1);
    QCOMPARE(m.getIoOfKind(33, 0), out);
    QVERIFY(!m.getIoOfKind(33, 1));
    QCOMPARE(m.getIoTypeIndex(in1), 1);
    QCOMPARE(m.getIoTypeIndex(out), 0);
    // The built-in "GSM In" object is not one of the added inputs, so it has no position among
    // them.
    QCOMPARE(m.getIoTypeIndex(m.getGsmInIo()), -1);
    QCOMPARE(m.getGsmInIo()->getName(), QStringLiteral("GSM In"));
    QCOMPARE(int(m.getGsmOutIo()->getIoIndex()), 1);
    QCOMPARE(in0->getNodeIconOn(), QStringLiteral(":/Icons/GsmIn"));
    QCOMPARE(out->getNodeIconOff(), QStringLiteral(":/Icons/GsmOut"));
}

void TestQGsmModule::deleteInputTakesItsLinks()
{
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    QGsmInput *in = MyOifChanges::addSmsInput(&m, QStringLiteral("ON"));
    QGsmInput *other = MyOifChanges::addSmsInput(&m, QStringLiteral("OFF"));
    g_liveLinks = 0;
    for (int i = 0; i < 3; ++i)
        in->addLink(new CountedLink(in), false);
    CountedLink *otherLink = new CountedLink(other);
    other->addLink(otherLink, false);
    QVERIFY(MyOifManagerTestAccess::deleteInput(m, in));
    // The three links of the deleted input are destroyed with it, and the one on the other input
    // survives.
    QCOMPARE(g_liveLinks, 1);
    QCOMPARE(m.getGsmInputCount(), 1);
    // Here the input is found through a link it holds, and it goes together with that link.
    QVERIFY(MyOifManagerTestAccess::deleteInputOfLink(m, otherLink));
    QCOMPARE(g_liveLinks, 0);
    QCOMPARE(m.getGsmInputCount(), 0);
    // otherLink was destroyed by the previous deletion, so this passes no more than an address; no
    // remaining input holds it and the call returns false.
    QVERIFY(!MyOifManagerTestAccess::deleteInputOfLink(m, otherLink));
}

void TestQGsmModule::deleteRefusals()
{
    LocalObjects local;
    QGsmModule &m = local.make<QGsmModule>(kSerial, QVersionNumber(1));
    QGsmModule &other = local.make<QGsmModule>(kSerial + 1, QVersionNumber(1));
    QGsmOutput *foreign = MyOifChanges::addSmsOutput(&other, QStringLiteral("X"));
    QGsmInput *foreignIn = MyOifChanges::addSmsInput(&other, QStringLiteral("X"));
    LogCapture cap;
    // Two stages can refuse. A null pointer, the built-in object and an input passed as an output
    // fail the cast, while an object of the right class from another module passes the cast and is
    // then not found in this one.
    QVERIFY(!MyOifManagerTestAccess::deleteInput(m, nullptr));
    QVERIFY(!MyOifManagerTestAccess::deleteInput(m, m.getGsmInIo()));
    QVERIFY(!MyOifManagerTestAccess::deleteInput(m, foreignIn));
    QVERIFY(!MyOifManagerTestAccess::deleteOutput(m, foreignIn));
    QVERIFY(!MyOifManagerTestAccess::deleteOutput(m, foreign));
    // The messages are compared as a whole list, so their order must follow the five calls above.
    QCOMPARE(cap.messages(), (QStringList{"Unable to convert QBaseIo to QGsmInput", "Unable to convert QBaseIo to QGsmInput",
                                          "ERROR Input not found can't delete it",
                                          "Unable to convert QBaseIo to QGsmOutput",
                                          "ERROR gsmOut not found can't delete it"}));
    QCOMPARE(other.getGsmOutputCount(), 1);
}

void TestQGsmModule::smsTexts()
{
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    for (const char *text : {"ON", "", "OFF", "ON"})
        MyOifChanges::addSmsInput(&m, QString::fromLatin1(text));
    // Empty texts are left out and repeats are dropped, keeping the first of each: four inputs
    // give two texts.
    QCOMPARE(m.getInputSmsTexts(), (QStringList{"ON", "OFF"}));
    // The length 10 covers the five letters, the zero byte and "junk"; the text still ends at the
    // zero byte.
    MyOifManagerTestAccess::addOutput(m, "ALARM\0junk", nullptr, 10, nullptr);
    QCOMPARE(m.getOutputSmsTexts(), QStringList{"ALARM"});
}

void TestQGsmModule::gsmIoNamesAndConditions()
{
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    QVERIFY(m.addContact(contact("+32470000001")));
    QVERIFY(m.addContact(contact("+32470000002", "Bob")));
    QVERIFY(m.addContact(contact("+32470000003", "Bob")));
    QGsmInput *in = MyOifChanges::addSmsInput(&m, QStringLiteral("ON"));
    QCOMPARE(in->getName(), QStringLiteral("ON"));
    in->setSmsText(QStringLiteral("LIGHT"));
    // An input takes its name from its SMS text and follows a change, whereas an output is called
    // "Gsm" whatever its text.
    QCOMPARE(in->getName(), QStringLiteral("LIGHT"));
    QGsmOutput *out = MyOifChanges::addSmsOutput(&m, QStringLiteral("DONE"));
    QCOMPARE(out->getName(), QStringLiteral("Gsm"));
    out->setSmsText(QStringLiteral("OK"));
    QCOMPARE(out->getName(), QStringLiteral("Gsm"));
    QCOMPARE(out->getContactText(), QString());
    // The search uses the displayed text, so a contact without a name is found by its number.
    QVERIFY(out->setContactByText(QStringLiteral("+32470000001")));
    QCOMPARE(out->getContactText(), QStringLiteral("+32470000001"));
    QVERIFY(out->setContactByText(QStringLiteral("Bob")));
    // Two contacts are called Bob, and the first in the list wins.
    QCOMPARE(out->getContact(), m.getContact(1));
    QVERIFY(!out->setContactByText(QStringLiteral("Eve")));
    // A text that matches no contact returns false and leaves the previous choice in place.
    QCOMPARE(out->getContact(), m.getContact(1));
    QCOMPARE(in->isStatusMatches(MyCondition::EnumConditionAction(0), QVariant(true)), MyCondition::CondUnknown);
    QCOMPARE(out->isStatusMatches(MyCondition::EnumConditionAction(1), QVariant()), MyCondition::CondUnknown);
    QVERIFY(!in->isDisplayable());
}

void TestQGsmModule::paramRecord()
{
    LocalObjects local;
    QGsmModule &m = local.make<QGsmModule>(kSerial, QVersionNumber(1));
    QParamGsm *p = m.getParamGsm();
    QCOMPARE(p->getUnderSupplyMessage(), QStringLiteral("GSM module under supply"));
    p->setPinCode(QStringLiteral("123456"));
    p->setAlarmNumber(QStringLiteral("+") + QString(23, QLatin1Char('9')));
    // This text has 41 characters and the record keeps 36, so it comes back ending in the first
    // three letters of its last word.
    p->setUnderSupplyMessage(QString::fromUtf8("Coupure d'\xC3\xA9lectricit\xC3\xA9 au chalet, v\xC3\xA9rifier"));
    p->setOnPowerLack(true);
    p->setOnPowerRecovery(true);
    SOptGSM rec;
    QVERIFY(m.fillOv2Table(&rec, nullptr));
    // The length is given because the expected bytes contain zeros; without it the literal would
    // end after the second byte.
    QCOMPARE(rec.bytes().left(5), QByteArray("\x01\x05\x00\x00\x03", 5));
    QCOMPARE(rec.bytes().mid(6, 6), QByteArray("123456"));
    // A separate module receives the record, so whatever it reports must have come from the bytes
    // and not from the first module's parameters.
    QGsmModule &back = local.make<QGsmModule>(kSerial, QVersionNumber(1));
    // The record travels as an address in an integer, so rec must stay alive during the call. Type
    // 28 is the one this module accepts for it.
    QVERIFY(back.setParamFromStruct(28, qintptr(&rec), 1, nullptr));
    const QParamGsm *q = back.getParamGsm();
    QCOMPARE(q->getPinCode(), p->getPinCode());
    QCOMPARE(q->getAlarmNumber(), p->getAlarmNumber());
    // Only the message is shortened on the way; the six-digit PIN and the 24-character number come
    // back whole.
    QCOMPARE(q->getUnderSupplyMessage(), p->getUnderSupplyMessage().left(36));
    QVERIFY(q->isOnPowerLack() && q->isOnPowerRecovery());
    QVERIFY(back.setParamOv2Offset(2));
}

void TestQGsmModule::paramRecordRefusals()
{
    LocalModule<QGsmModule> mHeld(kSerial, QVersionNumber(1));
    QGsmModule &m = *mHeld;
    // A recognisable PIN serves two checks: a refused record must not overwrite it, and it must
    // not appear in the log.
    m.getParamGsm()->setPinCode(QStringLiteral("1111"));
    SOptGSM unused;
    LogCapture cap;
    // The record was never filled by fillOv2Table, so it is refused even though type 28 is right.
    QVERIFY(!m.setParamFromStruct(28, qintptr(&unused), 1, nullptr));
    QVERIFY(!m.setParamFromStruct(28, qintptr(&unused), 0, nullptr));
    // Type 13 does not belong to this module's parameters and is refused for that reason alone.
    QVERIFY(!m.setParamFromStruct(13, qintptr(&unused), 1, nullptr));
    QCOMPARE(cap.messages().mid(0, 2), (QStringList{"Used at 0 for struct SOptGsm", "WARNING Can't test version of param table"}));
    QVERIFY(cap.messages().at(2).startsWith(QLatin1String("Error: bad parameters type")));
    QCOMPARE(m.getParamGsm()->getPinCode(), QStringLiteral("1111"));
    for (const QString &line : cap.messages())
        QVERIFY(!line.contains(QLatin1String("1111")));
}

void TestQGsmModule::builtFromRecord()
{
    TModule rec;
    LocalModule<QGsmModule> mHeld(&rec, nullptr);
    QGsmModule &m = *mHeld;
    // Even a default TModule record gives type 20 and both built-in objects, so code that reads
    // the record constructor's result can rely on them.
    QCOMPARE(int(m.getModuleType()), 20);
    QVERIFY(m.getGsmInIo() && m.getGsmOutIo());
    QCOMPARE(m.getNodeIcon(), QStringLiteral(":/Icons/GsmIco"));
}

QTEST_GUILESS_MAIN(TestQGsmModule)
#include "tst_qgsmmodule.moc"
