#include <QtTest>

#include <QApplication>

#include "badbus.h"
#include "repeatedacknowledgement.h"
#include "gsmform.h"
#include "gsmframes.h"
#include "myframeconstants.h"
#include "paramformfixture.h"
#include "simgsmmodule.h"

#include "IoObj/qinputio.h"
#include "ModuleObj/qgsmmodule.h"
#include "ParamObj/qparamgsm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionFrame>

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kNumber = 3;
constexpr int kWait = 20000;
const char kInvalid[] = "QLineEdit {background-color:#FFA07A;}";

// The status pages the master was asked for after the first PUK, each once.
QSet<int> pagesAskedAfterThePuk(MasterSimulator &master)
{
    QSet<int> pages;
    bool afterPuk = false;
    for (const MyFrameDec &frame : master.receivedFrames()) {
        if (frame.getCommand() == E::COPINPUK)
            afterPuk = true;
        else if (afterPuk && frame.getCommand() == E::COREADSTATE && frame.getData().size() == 1)
            pages << int(quint8(frame.getData().at(0)));
    }
    return pages;
}

QSet<int> everyPage()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8};
}

// Answers the PUK question with `puk`, or cancels it.
class PukPrompts : public RecordingPrompts
{
public:
    int puk = 0;
    bool cancel = false;
    int getInt(QWidget *, const QString &, const QString &label, int, int, int max, int, bool *ok) override
    {
        shown << label << QString::number(max);
        *ok = !cancel;
        return puk;
    }
};

// A GSM module in the installation and, behind the master, its device.
struct Gsm {
    Gsm()
    {
        module = f.addModule<QGsmModule>(QBaseModuleDefs::TypeOhyx01, kNumber, QVersionNumber(4, 0));
        if (module) {
            module->setName(QStringLiteral("sms"));
            param()->setPinCode(QStringLiteral("1234"));
            param()->setMessageCentreNumber(QStringLiteral("+32475161616"));
            param()->setAlarmNumber(QStringLiteral("+32475000000"));
        }
        device = new SimGsmModule(quint32(QBaseModuleDefs::TypeOhyx01) << 24 | kNumber, QVersionNumber(4, 0));
        f.master().addModule(device);
        f.oif().setModified(false);
    }
    QParamGsm *param() const { return module->getParamGsm(); }
    gsmform *open()
    {
        dialog.reset(new gsmform(nullptr, module, f.engine()));
        return dialog.data();
    }
    template <typename T> T *w(const char *name) const { return child<T>(*dialog, name); }
    void press(QDialogButtonBox::StandardButton which) { clickButton(*dialog, "buttonBoxOKCancel", which); }
    bool statusShown() const { return w<QGroupBox>("groupBoxStatus")->isVisibleTo(dialog.data()); }
    // connected, the dialog open and its first status cycle under way
    bool openIntoTheFirstCycle()
    {
        if (!f.connect())
            return false;
        open();
        return QTest::qWaitFor([&] { return statusShown() && !device->statusRequests.isEmpty(); }, kWait)
            && device->statusRequests.size() < 10;
    }
    // connected, the dialog open and showing the module's status
    bool openShowingTheStatus()
    {
        if (!f.connect())
            return false;
        open();
        return QTest::qWaitFor([&] { return statusShown(); }, kWait);
    }
    // "PUK" pressed, the prompts answering 1234: the module got that PUK,
    // the engine waits no more and the dialog takes the next PUK
    bool firstPukTaken()
    {
        w<QPushButton>("pushButtonPuk")->click();
        if (!QTest::qWaitFor([&] { return device->pukFrames == QList<QByteArray>{QByteArray("00001234")}; }, kWait))
            return false;
        return QTest::qWaitFor([&] { return !f.engine()->isWaiting(); }, kWait)
            && QTest::qWaitFor([&] { return w<QPushButton>("pushButtonPuk")->isEnabled(); }, kWait);
    }

    ParamFormFixture f;
    QGsmModule *module = nullptr;
    SimGsmModule *device = nullptr;
    QScopedPointer<gsmform> dialog;
};

} // namespace

class TestGsmForm : public QObject
{
    Q_OBJECT
private slots:
    void numberAndPinPatterns_data();
    void numberAndPinPatterns();
    void okKeepsStoredRefusesTyped();
    void alarmSwitchesEnableTheirFields();
    void okWritesCancelDoesNot_data();
    void okWritesCancelDoesNot();
    void statusHelpers();
    void presenceCheck_data();
    void presenceCheck();
    void statusCycleShowsThePages();
    void statusFromAnotherModuleIsIgnored();
    void pukIsSentAndNotLogged();
    void pukDuringTheStatusCycleGoesOnce();
    void pukDuringTheStatusCycleThenItsOutcome();
    void aRepeatOfTheFirstPuksAnswerIsNotTheSeconds();
    void aPukRightAfterAnotherOnACleanLinkIsDone();
    void aPukPressedAsTheFirstIsAnsweredGoes();
    void anotherSendersFrameNotSentIsNoErrorOfThePresenceCheck();
    void presenceStatusAndPukUnderABadBus_data() { addBadBusRows(); }
    void presenceStatusAndPukUnderABadBus();
    void pinIsShownMasked();
    void formShowsItsTextsWhole();
};

void TestGsmForm::numberAndPinPatterns_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("12 characters") << "lineEditMessageCenterNumber" << "+10000000000" << true;
    // the record keeps 24 characters: a 25th would come back cut
    QTest::newRow("24 characters") << "lineEditMessageCenterNumber" << "+1" + QString(22, '0') << true;
    QTest::newRow("25 characters") << "lineEditMessageCenterNumber" << "+1" + QString(23, '0') << false;
    QTest::newRow("11 characters") << "lineEditMessageCenterNumber" << "+1000000000" << false;
    QTest::newRow("no plus") << "lineEditMessageCenterNumber" << "10000000000" << false;
    QTest::newRow("zero after plus") << "lineEditMessageCenterNumber" << "+00000000000" << false;
    QTest::newRow("pin of 3") << "lineEditPINCode" << "123" << false;
    QTest::newRow("pin of 6") << "lineEditPINCode" << "123456" << true;
    QTest::newRow("pin letters") << "lineEditPINCode" << "12a4" << false;
}

void TestGsmForm::numberAndPinPatterns()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    Gsm g;
    g.open();
    auto *edit = g.w<QLineEdit>(qPrintable(field));
    edit->setText(text);
    QCOMPARE(edit->styleSheet() == QLatin1String(kInvalid), !fetched<bool>("valid"));
    // the validator refuses a seventh digit outright
    g.dialog->show();
    QApplication::setActiveWindow(g.dialog.data());
    QVERIFY(QTest::qWaitForWindowActive(g.dialog.data()));
    auto *pin = g.w<QLineEdit>("lineEditPINCode");
    pin->setText(QStringLiteral("123456"));
    pin->setFocus();
    pin->end(false);
    QTest::keyClick(pin, Qt::Key_7);
    QCOMPARE(pin->text(), QStringLiteral("123456"));
}

// A stored PIN or number the patterns refuse is shown as kept, and an
// untouched OK keeps it; once typed in, OK refuses it in a box that says
// which and why, and focuses it.
void TestGsmForm::okKeepsStoredRefusesTyped()
{
    RecordingPrompts prompts;
    Gsm g;
    g.param()->setPinCode(QStringLiteral("12"));
    g.param()->setAlarmNumber(QStringLiteral("123"));
    g.param()->setOnPowerLack(true);
    g.open();
    auto *pin = g.w<QLineEdit>("lineEditPINCode");
    auto *number = g.w<QLineEdit>("lineEditAlarmNumber");
    for (QLineEdit *kept : {pin, number})
        QCOMPARE(kept->styleSheet(), Untouched::keptStyleSheet(QStringLiteral("QLineEdit")));
    QVERIFY(number->toolTip().contains(QStringLiteral("123")));
    // the PIN stays a secret
    QVERIFY(!pin->toolTip().contains(QStringLiteral("12")));
    g.press(QDialogButtonBox::Ok);
    QCOMPARE(g.dialog->result(), int(QDialog::Accepted));
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(g.param()->getPinCode(), QStringLiteral("12"));
    QCOMPARE(g.param()->getAlarmNumber(), QStringLiteral("123"));

    g.open();
    g.dialog->show();
    QApplication::setActiveWindow(g.dialog.data());
    QVERIFY(QTest::qWaitForWindowActive(g.dialog.data()));
    pin = g.w<QLineEdit>("lineEditPINCode");
    number = g.w<QLineEdit>("lineEditAlarmNumber");
    pin->setFocus();
    pin->selectAll();
    QTest::keyClicks(pin, QStringLiteral("98"));
    QCOMPARE(pin->styleSheet(), QLatin1String(kInvalid));
    g.w<QLineEdit>("lEModuleName")->setFocus();
    g.press(QDialogButtonBox::Ok);
    QCOMPARE(g.dialog->result(), 0);
    QCOMPARE(prompts.shown, QStringList{QStringLiteral("The PIN code is not taken: it is 4 to 6 digits.")});
    QTRY_COMPARE(g.dialog->focusWidget(), pin);
    QCOMPARE(pin->selectedText(), QStringLiteral("98"));

    prompts.shown.clear();
    QTest::keyClicks(pin, QStringLiteral("4321"));
    number->setFocus();
    number->end(false);
    QTest::keyClicks(number, QStringLiteral("4"));
    g.press(QDialogButtonBox::Ok);
    QCOMPARE(g.dialog->result(), 0);
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY2(prompts.shown.first().startsWith(QStringLiteral("The alarm number is not taken: ")),
             qPrintable(prompts.shown.first()));
    QTRY_COMPARE(g.dialog->focusWidget(), number);

    // no alarm sent: the number no longer matters
    g.w<QCheckBox>("checkBoxOnPowerLack")->setChecked(false);
    g.press(QDialogButtonBox::Ok);
    QCOMPARE(g.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(g.param()->getPinCode(), QStringLiteral("4321"));
    QCOMPARE(g.param()->getAlarmNumber(), QStringLiteral("1234"));
    QVERIFY(!g.param()->isOnPowerLack());
}

void TestGsmForm::alarmSwitchesEnableTheirFields()
{
    Gsm g;
    g.param()->setAlarmNumber(QStringLiteral("12"));
    g.open();
    auto *lack = g.w<QCheckBox>("checkBoxOnPowerLack");
    auto *recovery = g.w<QCheckBox>("checkBoxOnPowerRecovery");
    auto *number = g.w<QLineEdit>("lineEditAlarmNumber");
    QVERIFY(!number->isEnabled());
    QVERIFY(number->styleSheet().isEmpty());
    lack->setChecked(true);
    QVERIFY(number->isEnabled());
    // the stored number is kept, as it stands, until typed over
    QCOMPARE(number->styleSheet(), Untouched::keptStyleSheet(QStringLiteral("QLineEdit")));
    QVERIFY(g.w<QLineEdit>("lineEditGSMModuleOutOff")->isEnabled());
    recovery->setChecked(true);
    recovery->setChecked(false);
    QVERIFY(!g.w<QLineEdit>("lineEditGsmModuleUnder")->isEnabled());
    lack->setChecked(false);
    QVERIFY(!number->isEnabled());
    QVERIFY(number->styleSheet().isEmpty());
    QVERIFY(!g.w<QLineEdit>("lineEditGSMModuleOutOff")->isEnabled());
}

void TestGsmForm::okWritesCancelDoesNot_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

void TestGsmForm::okWritesCancelDoesNot()
{
    QFETCH(bool, ok);
    Gsm g;
    g.open();
    QCOMPARE(g.dialog->windowTitle(), QStringLiteral("Settings of %1").arg(g.module->getReferenceName()));
    QCOMPARE(g.w<QLabel>("labelTypeValue")->text(), QStringLiteral("OHYX"));
    g.w<QLineEdit>("lEModuleName")->setText(QStringLiteral("alarm"));
    g.w<QLineEdit>("lineEditInput")->setText(QStringLiteral("in"));
    g.w<QLineEdit>("lineEditOutput")->setText(QStringLiteral("out"));
    g.w<QLineEdit>("lineEditPINCode")->clear();
    g.w<QCheckBox>("checkBoxOnPowerRecovery")->setChecked(true);
    g.w<QLineEdit>("lineEditGsmModuleUnder")->setText(QStringLiteral("power back"));
    g.w<QLineEdit>("lineEditPINCode")->setStyleSheet(QString());
    g.press(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(g.dialog->result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(g.module->getName(), QString(ok ? "alarm" : "sms"));
    QCOMPARE(g.module->getGsmInIo()->getName() == QStringLiteral("in"), ok);
    QCOMPARE(g.module->getGsmOutIo()->getName() == QStringLiteral("out"), ok);
    QCOMPARE(g.param()->getPinCode(), ok ? QString() : QStringLiteral("1234"));
    QCOMPARE(g.param()->isOnPowerRecovery(), ok);
    QCOMPARE(g.param()->getUnderSupplyMessage() == QStringLiteral("power back"), ok);
}

void TestGsmForm::statusHelpers()
{
    QCOMPARE(GsmFrames::pukData(1234), QByteArray("00001234"));
    QCOMPARE(GsmFrames::pukData(99999999), QByteArray("99999999"));
    QCOMPARE(GsmFrames::statusText(QStringLiteral("PUK required"), QStringLiteral("Ready")),
             QStringLiteral("<font color='red'>PUK required"));
    QCOMPARE(GsmFrames::statusText(QString(), QStringLiteral("Send SMS")), QStringLiteral("<font color='black'>Send SMS"));
}

void TestGsmForm::presenceCheck_data()
{
    QTest::addColumn<int>("behaviour");  // 0 answers, 1 refuses, 2 silent
    QTest::addColumn<bool>("shown");
    QTest::newRow("module answers") << 0 << true;
    // a refusal is not the module's answer: no status to show
    QTest::newRow("module refuses") << 1 << false;
    QTest::newRow("module silent") << 2 << false;
}

void TestGsmForm::presenceCheck()
{
    QFETCH(int, behaviour);
    QFETCH(bool, shown);
    Gsm g;
    g.device->refusesHello = behaviour == 1;
    g.device->silent = behaviour == 2;
    QVERIFY(g.f.connect());
    g.open();
    QVERIFY(!g.statusShown());
    if (shown) {
        QTRY_VERIFY_WITH_TIMEOUT(g.statusShown(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!g.device->statusRequests.isEmpty(), kWait);
    } else {
        // the engine gives up on the silent module after its retries
        QTest::qWait(behaviour == 2 ? 6000 : 1500);
        QVERIFY(!g.statusShown());
        QVERIFY(g.device->statusRequests.isEmpty());
    }
}

void TestGsmForm::statusCycleShowsThePages()
{
    Gsm g;
    g.device->pages.insert(0, QByteArray::fromHex("9004010001F8"));
    g.device->pages.insert(1, QByteArray("356938035643809\0", 16));
    g.device->pages.insert(2, QByteArray("Orvanet"));
    g.device->pages.insert(3, QByteArray::fromHex("030A"));
    g.device->pages.insert(4, QByteArray("+CME E12"));
    g.device->pages.insert(7, QByteArray("99"));
    QVERIFY(g.f.connect());
    g.open();
    // the first request carries no page, then 1 to 8 and 0
    QTRY_COMPARE_WITH_TIMEOUT(g.device->statusRequests.size(), 10, kWait);
    QList<QByteArray> expected{QByteArray()};
    for (int page : {1, 2, 3, 4, 5, 6, 7, 8, 0})
        expected << QByteArray(1, char(page));
    QCOMPARE(g.device->statusRequests, expected);
    QTRY_COMPARE_WITH_TIMEOUT(g.w<QProgressBar>("progressBarSignal")->value(), 27, kWait);
    QTRY_COMPARE(g.w<QLineEdit>("lineEditOperator")->text(), QStringLiteral("Orvanet"));
    QVERIFY(g.w<QCheckBox>("checkBoxPin")->isChecked());
    QVERIFY(g.w<QCheckBox>("checkBoxSim")->isChecked());
    for (const char *off : {"checkBoxBattery", "checkBoxBus", "checkBoxCharge", "checkBoxTeperature",
                            "checkBoxActiv", "checkBoxInit"})
        QVERIFY2(!g.w<QCheckBox>(off)->isChecked(), off);
    QCOMPARE(g.w<QProgressBar>("progressBarBaterry")->value(), 504);
    QCOMPARE(g.w<QLineEdit>("lineEditImei")->text(), QStringLiteral("356938035643809"));
    QCOMPARE(g.w<QLineEdit>("lineEditMessage")->text(), QStringLiteral("3/10"));
    QCOMPARE(g.w<QLabel>("labelStatusText")->text(), QStringLiteral("<font color='red'>PUK required"));

    // Refresh asks page 0 at once
    g.device->pages.insert(0, QByteArray::fromHex("90040100022C"));
    g.w<QPushButton>("pushButtonRefresh")->click();
    QTRY_COMPARE_WITH_TIMEOUT(g.w<QProgressBar>("progressBarBaterry")->value(), 556, kWait);
    QCOMPARE(g.device->statusRequests.at(10), QByteArray(1, '\0'));
}

void TestGsmForm::statusFromAnotherModuleIsIgnored()
{
    Gsm g;
    g.device->answerSerial = quint32(QBaseModuleDefs::TypeOhyx01) << 24 | (kNumber + 1);
    g.device->pages.insert(2, QByteArray("Other"));
    QVERIFY(g.f.connect());
    g.open();
    QTRY_VERIFY_WITH_TIMEOUT(g.device->statusRequests.size() >= 3, kWait);
    QTest::qWait(500);
    QVERIFY(g.w<QLineEdit>("lineEditOperator")->text().isEmpty());
    QCOMPARE(g.w<QLabel>("labelStatusText")->text(), QStringLiteral("TextLabel"));
}

void TestGsmForm::pukIsSentAndNotLogged()
{
    PukPrompts prompts;
    Gsm g;
    QVERIFY(g.f.connect());
    g.open();
    QTRY_VERIFY_WITH_TIMEOUT(g.statusShown(), kWait);
    prompts.cancel = true;
    g.w<QPushButton>("pushButtonPuk")->click();
    QCOMPARE(prompts.shown, (QStringList{QStringLiteral("Enter PUK code :"), QStringLiteral("99999999")}));
    prompts.cancel = false;
    prompts.puk = 1234;
    QTRY_COMPARE_WITH_TIMEOUT(g.device->statusRequests.size(), 10, kWait);
    g.w<QPushButton>("pushButtonPuk")->click();
    QTRY_COMPARE_WITH_TIMEOUT(g.device->pukFrames, QList<QByteArray>{QByteArray("00001234")}, kWait);
    g.dialog.reset();
    const QByteArray log = g.f.closeEngineAndReadFrameLog();
    QVERIFY(!log.isEmpty());
    QVERIFY(!log.contains("00001234"));
    QVERIFY(!log.toUpper().contains(QByteArray("00001234").toHex().toUpper()));
}

// Over a bad bus the presence check ends by its own time-out, or at once
// when the master goes away; the status shows a page's value only from a
// page read whole; the PUK is sent again until the module acknowledges it.
void TestGsmForm::presenceStatusAndPukUnderABadBus()
{
    QFETCH(BadBusFault, fault);
    PukPrompts prompts;
    prompts.puk = 1234;
    Gsm g;
    g.device->pages.insert(0, QByteArray::fromHex("900401000210"));
    g.device->pages.insert(1, QByteArray("356938035643809\0", 16));
    g.device->pages.insert(2, QByteArray("Orvanet\0", 8));
    g.device->pages.insert(3, QByteArray::fromHex("030A"));
    g.device->pages.insert(7, QByteArray("15"));
    QVERIFY(g.f.connectWss());
    // the master goes away at the presence check
    applyBadBusFault(g.f.master(), fault, 1);
    g.f.master().restartFaultCount();
    g.open();
    const bool checked = QTest::qWaitFor([&] { return g.dialog->taskIndex() == 2; }, kWait);
    const auto statusAsked = [&] {
        int n = 0;
        for (const MyFrameDec &frame : g.f.master().receivedFrames())
            n += frame.getCommand() == E::COREADSTATE ? 1 : 0;
        return n;
    };
    bool cycled = false;
    if (checked && g.statusShown())
        cycled = QTest::qWaitFor([&] { return statusAsked() >= 10 && !g.f.engine()->isWaiting(); }, kWait);
    const QString imei = g.w<QLineEdit>("lineEditImei")->text();
    const QString op = g.w<QLineEdit>("lineEditOperator")->text();
    const QString messages = g.w<QLineEdit>("lineEditMessage")->text();
    const int battery = g.w<QProgressBar>("progressBarBaterry")->value();
    const int signal = g.w<QProgressBar>("progressBarSignal")->value();
    bool pukSent = false;
    if (cycled) {
        g.w<QPushButton>("pushButtonPuk")->click();
        pukSent = QTest::qWaitFor([&] { return !g.f.engine()->isWaiting(); }, kWait)
               && g.device->pukFrames.contains("00001234");
    }
    qInfo().noquote() << "TABLE GSM presence, status and PUK |" << QTest::currentDataTag() << "|"
                      << (checked ? (g.statusShown() ? "status shown" : "status hidden") : "check did not end") << "|"
                      << imei << op << messages << battery << signal << "|" << (pukSent ? "PUK acknowledged" : "no PUK");
    QVERIFY(checked);
    // a page that did not come whole leaves its values as they were
    QVERIFY2(imei.isEmpty() || imei == QLatin1String("356938035643809"), qPrintable(imei));
    QVERIFY2(op.isEmpty() || op == QLatin1String("Orvanet"), qPrintable(op));
    QVERIFY2(messages == QLatin1String("3/10") || messages == QLatin1String("0/0") || messages.isEmpty(),
             qPrintable(messages));
    QVERIFY2(battery == 528 || battery == 504, qPrintable(QString::number(battery)));
    QVERIFY2(signal == 15 || signal == 0, qPrintable(QString::number(signal)));
    if (endsAsOnASteadyLink(fault)) {
        QVERIFY(cycled);
        QCOMPARE(imei, QStringLiteral("356938035643809"));
        QCOMPARE(op, QStringLiteral("Orvanet"));
        QCOMPARE(messages, QStringLiteral("3/10"));
        QCOMPARE(battery, 528);
        QCOMPARE(signal, 15);
    }
    // The PUK goes once: it is acknowledged, or the installer is told it
    // may not have been taken; never a second PUK.
    int puks = 0;
    for (const MyFrameDec &frame : g.f.master().receivedFrames())
        puks += frame.getCommand() == E::COPINPUK ? 1 : 0;
    // a late refusal is the PUK's own when its first try was the one
    // refused: then it goes again, and the card takes one
    if (fault == BadBusFault::LateRefusal && cycled && puks == 2)
        QCOMPARE(g.device->pukFrames.size(), 1);
    else
        QCOMPARE(puks, cycled ? 1 : 0);
    const bool told = !prompts.shown.isEmpty() && prompts.shown.last().endsWith(QLatin1String("it may not have acted."));
    if (cycled)
        QVERIFY2(pukSent || told, "a PUK without an answer and without a word");
    if (fault == BadBusFault::None)
        QVERIFY(pukSent && !told);
    if (fault == BadBusFault::MasterGone)
        QVERIFY(!g.statusShown());
    QVERIFY(!g.f.oif().isModified());
    QCOMPARE(prompts.shown.size(), (cycled ? 2 : 0) + (told ? 1 : 0));
}

// A PUK sent while the status pages are being asked keeps the engine's wait:
// the cycle waits for it. Its acknowledgements lost, it is not sent again (a
// second PUK would count against the card), the installer is told, and the
// pages are asked again.
void TestGsmForm::pukDuringTheStatusCycleGoesOnce()
{
    PukPrompts prompts;
    prompts.puk = 1234;
    Gsm g;
    QVERIFY(g.openIntoTheFirstCycle());
    const auto pukSent = [&] {
        int n = 0;
        for (const MyFrameDec &frame : g.f.master().receivedFrames())
            n += frame.getCommand() == E::COPINPUK ? 1 : 0;
        return n;
    };
    // the module's acknowledgements of the PUK are lost
    g.f.master().switches().dropEveryNth = 1;
    g.f.master().restartFaultCount();
    g.w<QPushButton>("pushButtonPuk")->click();
    QTRY_COMPARE_WITH_TIMEOUT(pukSent(), 1, kWait);
    const int asked = g.device->statusRequests.size();
    // a second PUK would count against the card: the wait only runs out
    QTRY_VERIFY_WITH_TIMEOUT(!g.f.engine()->isWaiting(), kWait);
    g.f.master().switches().dropEveryNth = 0;
    QCOMPARE(pukSent(), 1);
    QVERIFY(g.device->pukFrames.size() <= 1);
    for (const QByteArray &puk : qAsConst(g.device->pukFrames))
        QCOMPARE(puk, QByteArray("00001234"));
    QVERIFY(!prompts.shown.isEmpty());
    QVERIFY2(prompts.shown.last().endsWith(QStringLiteral("it may not have acted.")), qPrintable(prompts.shown.last()));
    QTRY_COMPARE_WITH_TIMEOUT(pagesAskedAfterThePuk(g.f.master()), everyPage(), kWait);
    QVERIFY(g.device->statusRequests.size() > asked);
    QCOMPARE(pukSent(), 1);
}

// The pages that tell what the module made of a PUK sent during the status
// cycle are asked once it has acknowledged it, without Refresh.
void TestGsmForm::pukDuringTheStatusCycleThenItsOutcome()
{
    PukPrompts prompts;
    prompts.puk = 1234;
    Gsm g;
    QVERIFY(g.openIntoTheFirstCycle());
    g.w<QPushButton>("pushButtonPuk")->click();
    QTRY_COMPARE_WITH_TIMEOUT(g.device->pukFrames, QList<QByteArray>{QByteArray("00001234")}, kWait);
    g.device->pages.insert(0, QByteArray::fromHex("9007"));
    g.device->pages.insert(4, QByteArray("+CME E16"));
    QTRY_COMPARE_WITH_TIMEOUT(pagesAskedAfterThePuk(g.f.master()), everyPage(), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(g.w<QLabel>("labelStatusText")->text(),
                              QStringLiteral("<font color='red'>Incorrect password"), kWait);
    QCOMPARE(prompts.shown.size(), 2);
}

// The SIM's PIN is an access code: it is shown masked.
void TestGsmForm::pinIsShownMasked()
{
    Gsm g;
    g.open();
    QCOMPARE(g.w<QLineEdit>("lineEditPINCode")->echoMode(), QLineEdit::Password);
}

// Labels in the normal weight under bold group titles, and every field wide
// enough for the longest text it takes.
void TestGsmForm::formShowsItsTextsWhole()
{
    Gsm g;
    g.device->pages.insert(1, QByteArray("356938035643809\0", 16));
    QVERIFY(g.f.connect());
    g.open()->show();
    QTRY_COMPARE_WITH_TIMEOUT(g.w<QLineEdit>("lineEditImei")->text(), QStringLiteral("356938035643809"), kWait);
    for (QGroupBox *group : g.dialog->findChildren<QGroupBox *>()) {
        group->ensurePolished();
        QVERIFY2(group->font().bold(), qPrintable(group->objectName()));
        for (QWidget *inside : group->findChildren<QWidget *>()) {
            inside->ensurePolished();
            QVERIFY2(!inside->font().bold(), qPrintable(inside->objectName()));
        }
    }
    QCOMPARE(g.w<QLabel>("labelTypeValue")->text(), QStringLiteral("OHYX"));
    const QString number = QStringLiteral("+") + QString(23, QLatin1Char('9'));
    const QList<QPair<const char *, QString>> fields{{"lineEditMessageCenterNumber", number},
                                                     {"lineEditAlarmNumber", number},
                                                     {"lineEditPINCode", QStringLiteral("999999")},
                                                     {"lineEditImei", QStringLiteral("356938035643809")}};
    for (const auto &field : fields) {
        auto *edit = g.w<QLineEdit>(field.first);
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect text = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        QVERIFY2(text.width() >= edit->fontMetrics().horizontalAdvance(field.second), field.first);
    }
    QVERIFY(g.w<QLineEdit>("lineEditPINCode")->width() <= 75);
}

// A first PUK acknowledged, then a second lost before the module while the
// bus repeats the first one's acknowledgement: the module is asked first,
// the repeat comes before its answers and is the first PUK's, and the second
// is told unanswered.
void TestGsmForm::aRepeatOfTheFirstPuksAnswerIsNotTheSeconds()
{
    PukPrompts prompts;
    prompts.puk = 1234;
    Gsm g;
    QVERIFY(g.openShowingTheStatus());
    QTRY_COMPARE_WITH_TIMEOUT(g.device->statusRequests.size(), 10, kWait);
    RepeatedAcknowledgement bus(
        g.f.engine(), g.f.master(), g.device->serial(),
        [](const MyFrameDec &frame) { return frame.getCommand() == E::COPINPUK; }, false);
    QVERIFY(g.firstPukTaken());
    QCOMPARE(prompts.shown.size(), 2);

    bus.loseNextRequest();
    prompts.puk = 5678;
    g.w<QPushButton>("pushButtonPuk")->click();
    QTRY_VERIFY_WITH_TIMEOUT(bus.repeated(), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.shown.size(), 5, kWait);
    QCOMPARE(prompts.shown.last(),
             QStringLiteral("%1 did not answer the PUK code: it may not have acted.").arg(g.module->getReferenceName()));
    QCOMPARE(g.device->pukFrames, QList<QByteArray>{QByteArray("00001234")});
    QCOMPARE(bus.tries(), 2);
}

// A PUK typed right after another, on a link that gave the first exactly
// its own acknowledgement: the second's, byte for byte the first's, is its
// own, and nothing is told.
void TestGsmForm::aPukRightAfterAnotherOnACleanLinkIsDone()
{
    PukPrompts prompts;
    prompts.puk = 1234;
    Gsm g;
    QVERIFY(g.openShowingTheStatus());
    QVERIFY(g.firstPukTaken());
    prompts.puk = 5678;
    g.w<QPushButton>("pushButtonPuk")->click();
    const QList<QByteArray> both{QByteArray("00001234"), QByteArray("00005678")};
    QTRY_COMPARE_WITH_TIMEOUT(g.device->pukFrames, both, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!g.f.engine()->isWaiting(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(g.w<QPushButton>("pushButtonPuk")->isEnabled(), kWait);
    // the two code prompts, and no word on either outcome
    QCOMPARE(prompts.shown.size(), 4);
    for (const QString &shown : qAsConst(prompts.shown))
        QVERIFY2(!shown.contains(QLatin1String("not known")), qPrintable(shown));
}

// The second PUK pressed in the very pass in which the dialog took the
// first one's acknowledgement, before the status cycle that end starts: it
// goes, once, is answered as its own, and the cycle goes on after it.
void TestGsmForm::aPukPressedAsTheFirstIsAnsweredGoes()
{
    PukPrompts prompts;
    prompts.puk = 1234;
    Gsm g;
    QVERIFY(g.openShowingTheStatus());
    g.w<QPushButton>("pushButtonPuk")->click();
    bool pressed = false;
    // connected after the dialog's own wait for the acknowledgement: runs
    // once the dialog has taken it
    const QMetaObject::Connection second =
        QObject::connect(g.f.engine(), &MyTreatComPc::newFrameReceived, g.dialog.data(), [&](const MyFrameDec &answer) {
            if (pressed || answer.getCommand() != E::COACKN || g.device->pukFrames.isEmpty())
                return;
            pressed = true;
            prompts.puk = 5678;
            g.w<QPushButton>("pushButtonPuk")->click();
        });
    const QList<QByteArray> both{QByteArray("00001234"), QByteArray("00005678")};
    QTRY_COMPARE_WITH_TIMEOUT(g.device->pukFrames, both, kWait);
    QObject::disconnect(second);
    QTRY_VERIFY_WITH_TIMEOUT(!g.f.engine()->isWaiting(), kWait);
    const int statusBefore = g.device->statusRequests.size();
    QTRY_VERIFY_WITH_TIMEOUT(g.device->statusRequests.size() > statusBefore, kWait);
    QCOMPARE(g.device->pukFrames, both);
    // the two code prompts, and no word on either outcome: the second's
    // acknowledgement, byte for byte the first's and just after it, is its
    // own once the module was asked first
    QVERIFY2(prompts.shown.size() == 4, qPrintable(prompts.shown.join(QLatin1Char('|'))));
}

QTEST_MAIN(TestGsmForm)
#include "tst_gsmform.moc"

// Another sender's write, waiting behind its module's probes after a write
// to that module went unanswered, is replaced by the presence check the
// dialog sends as it opens: the engine tells that write "not sent", and the
// dialog, waiting for its own hello, goes on to show the status.
void TestGsmForm::anotherSendersFrameNotSentIsNoErrorOfThePresenceCheck()
{
    Gsm g;
    QVERIFY(g.f.connect());
    MyTreatComPc *engine = g.f.engine();
    // the first write's tries go unanswered; the module is not on the bus
    // and never answers the probes
    g.f.master().switches().unansweredRequest = 1;
    const quint32 absent = quint32(QBaseModuleDefs::TypeOhyx01) << 24 | (kNumber + 1);
    const auto write = [&](int index) {
        MyFrameDec f;
        f.buildFrame(1, 4, 0x18, 0x20, engine->getPcComType(), E::TXRX_ADDRESSED, 0, absent, E::COSETDATA,
                     QByteArray(1, char(index)) + MyFrameConstants::guardWord());
        f.fillMissingRxAddress(1, absent);
        f.validateFrame(true);
        return f;
    };
    MyTreatComPc::retryParams quick = engine->getRetryDefault().expecting(E::COACKN);
    quick.timeUnit = 2;
    quick.maxRetries = 1;
    QList<MyFrameDec> notSent;
    bool opened = false;
    const QMetaObject::Connection listening = QObject::connect(
        engine, &MyTreatComPc::errorSendFrame, engine, [&](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                         if (error == MyTreatComPc::ErrorTaskNotSent)
                             notSent << frame;
                         if (error != MyTreatComPc::ErrorTaskNoAnswer || opened)
                             return;
                         opened = true;
                         QCOMPARE(engine->sendFrame(write(2), quick), MyTreatComPc::NoError);
                         QTimer::singleShot(0, engine, [&] { g.open(); });
                     });
    const auto stopListening = qScopeGuard([&] { QObject::disconnect(listening); });
    QCOMPARE(engine->sendFrame(write(1), quick), MyTreatComPc::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(opened && !notSent.isEmpty(), kWait);
    QCOMPARE(notSent, QList<MyFrameDec>{write(2)});
    QTRY_VERIFY_WITH_TIMEOUT(g.statusShown(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!g.device->statusRequests.isEmpty(), kWait);
}
