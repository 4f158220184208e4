// The answers of modules and of the master as the other side sends them,
// byte for byte, each to the dialog that asks for it: the dialog finishes
// its exchange and shows what the answer says.
#include <QtTest>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QTableView>

#include "../ParamForm/paramformfixture.h"
#include "dmxtestdialog.h"
#include "ethscreenexchange.h"
#include "foyform.h"
#include "hozform.h"
#include "krot01form.h"
#include "kujform.h"
#include "logcapture.h"
#include "myaboutform.h"
#include "myipstatuswidget.h"
#include "ohuv02form.h"
#include "oiftestaccess.h"
#include "oxjform.h"
#include "scriptedprompts.h"
#include "simdmxmodule.h"
#include "simethscreen.h"
#include "simlightbusdriver.h"
#include "simoutputmodule.h"
#include "tst_ohuv02form_device.h"
#include "xwioform.h"

#include "IoObj/myxwio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qpulseio.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/qhozmodule.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/qpulsemodule.h"
#include "myframedecenum.h"
#include "ParamObj/myparamglobal.h"
#include "myoifchanges.h"

using E = MyFrameDecEnum;

namespace {

// What a dialog showed or stored once it had the answer, one "what=value" a line.
using Shown = QStringList;

// A label the dialog lacks gives the text "(no name)" with its own name in it, so a renamed label
// shows up as a readable difference in the row instead of a null pointer.
QString labelText(const QWidget &d, const QString &name)
{
    const auto *label = d.findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("(no %1)").arg(name);
}

// The pulse counter module asked for the counters of its input 2, which
// answers the partial counter with `answer`.
Shown pulseCounter(ParamFormFixture &f, const QByteArray &answer)
{
    // The serial number carries the module type in its top byte and the module's own number, 4,
    // below it. The simulated module takes the same serial, which is how the dialog's requests
    // find it.
    auto *module = QBaseModule::make<QPulseModule>(quint32(QBaseModuleDefs::TypeOkrota01) << 24 | 4, QVersionNumber(2));
    f.oif().addModule(module);
    // Inputs count from 0 in the model and from 1 in the frames and label names: getIo(1) is the
    // input 2 of setCounterAnswer and labelPartialCounter2.
    auto *input = dynamic_cast<QPulseIo *>(module->getIo(1));
    // Set before the dialog exists, because the label is built from these settings: the unit gives
    // the "m3" of "300 m3".
    input->setPulseType(2);
    input->setPulses(1);
    input->setAmount(1);
    input->setUnit(QStringLiteral("m3"));
    auto *sim = new SimOutputModule(module->getSerial(), 2);
    sim->setCounterAnswer(2, 1, answer);
    f.master().addModule(sim);
    // Constructing the dialog is all that sets the read going, so the module, its simulated twin
    // and the prepared answer must be in place by now.
    krot01form d(nullptr, module, f.engine());
    // On a time-out, here as in the other readers, the result is a single line that no row
    // expects, so the failed comparison itself tells where the exchange stopped.
    if (!QTest::qWaitFor([&] { return !d.isReading(); }, 30000))
        return {QStringLiteral("read still running")};
    const QDateTime when = input->getPartialDate();
    // The year is printed as a bare number: the date bytes 18 05 1F of the answer come out as
    // 24-5-31, with no century added. The counter before them, 00 00 01 2C, is 300.
    return {QStringLiteral("partial counter 2=%1").arg(input->getPartialCounter()),
            QStringLiteral("dated=%1-%2-%3 %4")
                .arg(when.date().year())
                .arg(when.date().month())
                .arg(when.date().day())
                .arg(when.time().toString(QStringLiteral("hh:mm:ss"))),
            QStringLiteral("labelPartialCounter2=") + labelText(d, QStringLiteral("labelPartialCounter2")),
            QStringLiteral("counter requests=%1").arg(sim->requestsOf(E::CODATAPULSE).size())};
}

// The operating times of an output module's outputs, where each dialog
// shows them.
Shown operatingTimes(ParamFormFixture &f, QBaseModuleDefs::ModuleType type, const QByteArray &answer)
{
    QBaseModule *module = f.addModule(type, 7, QVersionNumber(3));
    if (!module)
        return {QStringLiteral("no module")};
    f.master().addModule(new SimOutputModule(module->getSerial(), 3));
    // The empty third argument is the place for the first bytes a request must have; here the
    // command alone picks the request. The answer must be known before the dialog opens and asks.
    f.master().cannedAnswers().add(module->getSerial(), E::COTIMEOUTPUT, QByteArray(), E::COTIMEOUTPUT, answer);
    // Started before the dialog is built, so that warnings logged while the answer is read are
    // counted too.
    LogCapture log;
    // Each case fills both variables. The functions hold a reference to d, not a copy of the
    // pointer, so they may be called only after the reset and while d lives.
    QScopedPointer<QDialog> d;
    std::function<QString(int)> time;
    switch (type) {
    case QBaseModuleDefs::TypeOkuj01:
        d.reset(new kuj_form(nullptr, module->getIo(0), f.engine()));
        time = [&](int i) { return labelText(*d, QStringLiteral("lbDuree%1").arg(i + 1)); };
        break;
    case QBaseModuleDefs::TypeOfoy01:
        d.reset(new foyform(nullptr, module->getIo(0), f.engine()));
        time = [&](int i) { return labelText(*d, QStringLiteral("lOpTime%1").arg(i + 1)); };
        break;
    default:
        d.reset(new oxjform(nullptr, module->getIo(0), f.engine()));
        // the list's rows: number, name, consumption, time
        time = [&](int i) {
            // Output i sits in grid row i + 1, and column 3 is the time, the fourth of the cells
            // named above.
            auto *g = qobject_cast<QGridLayout *>(child<QScrollArea>(*d, "scrollAreaOutput")->widget()->layout());
            return qobject_cast<QLabel *>(g->itemAtPosition(i + 1, 3)->widget())->text();
        };
        break;
    }
    d->show();
    // A dash stands for an output without a time. Only the first output is awaited, so an answer
    // used here must give it a time; outputs the answer does not reach keep their dash and are
    // reported so.
    if (!QTest::qWaitFor([&] { return time(0) != QLatin1String("-"); }, 10000))
        return {QStringLiteral("no time shown")};
    Shown shown;
    for (int i = 0; i < module->getIoCount(); ++i)
        shown << QStringLiteral("output %1=%2").arg(i + 1).arg(time(i));
    // The dialogs differ on a short answer: the power output and monostable relay rows expect one
    // such warning, the bistable relay row none.
    shown << QStringLiteral("Not enough data=%1").arg(log.messages(QtWarningMsg).count(QStringLiteral("Not enough data")));
    return shown;
}

// The master's mode, read and written back by the about box when the
// debug-mode code is typed.
Shown masterMode(ParamFormFixture &f, const QByteArray &answer)
{
    // Serial 0 addresses the master itself. The question and its answer are different commands,
    // and the answer's command is also the one the box writes with.
    f.master().cannedAnswers().add(0, E::COASKMODEMASTER, QByteArray(), E::COMODEMASTER, answer);
    // Declared before the box, which keeps a pointer to it, so that it is destroyed after the box.
    ScriptedPrompts prompts;
    MyAboutForm box(nullptr, f.engine(), &prompts);
    box.show();
    QTest::keyClicks(&box, "WIMPLON");
    // Run again at each poll, over the frames received so far. Since the question uses another
    // command, filtering on COMODEMASTER leaves just what the box wrote.
    const auto written = [&] {
        QStringList out;
        for (const MyFrameDec &frame : f.master().receivedFrames())
            if (frame.getCommand() == E::COMODEMASTER)
                out << QString::fromLatin1(frame.getData().toHex(' '));
        return out;
    };
    // Both conditions are needed: no exchange is running before the box has begun one, and a
    // written frame may be seen while the exchange is still finishing.
    if (!QTest::qWaitFor([&] { return !written().isEmpty() && !box.isExchangeRunning(); }, 20000))
        return {QStringLiteral("exchange still running")};
    return {QStringLiteral("written=") + written().join(QLatin1Char('|')),
            QStringLiteral("told=") + prompts.told.join(QLatin1Char('|'))};
}

// The version of a light-bus device, asked through its driver.
Shown lightBusDeviceVersion(ParamFormFixture &f, const QByteArray &answer)
{
    constexpr quint32 kDeviceSerial = 0x51000123;
    auto *module = f.addModule<MyJoqew01Module>(QBaseModuleDefs::TypeOjoqew01, 0x0901, QVersionNumber(3));
    auto *device = QBaseIo::make<MyXwIo>(module, 0);
    device->setSerial(kDeviceSerial);
    // Different from the 12 in the row's answer, so a dialog that merely showed the stored version
    // would fail. The model's device and the simulated one share kDeviceSerial, so that the
    // driver's relayed answer belongs to this device.
    device->setVersion(QVersionNumber(5));
    if (!MyOifManagerTestAccess::addIo(*module, device))
        return {QStringLiteral("no device")};
    auto *driver = new SimLightBusDriver(module->getSerial(), 3);
    auto *simDevice = new SimBusModule(kDeviceSerial, 7, driver);
    simDevice->helloOverride = answer;
    driver->addRelayed(simDevice);
    f.master().addModule(driver);
    XwIoForm d(nullptr, device, f.engine());
    // the version is asked once the dialog runs
    QCoreApplication::sendPostedEvents(&d, QEvent::MetaCall);
    // NoOperation is also the state before the ask begins. Delivering the queued call first lets
    // the ask start; otherwise this wait could end at once with the old version.
    if (!QTest::qWaitFor([&] { return d.operation() == XwIoForm::NoOperation; }, 20000))
        return {QStringLiteral("version ask still running")};
    return {QStringLiteral("version=") + device->getVersion().toString(),
            QStringLiteral("lb_versionVal=") + labelText(d, QStringLiteral("lb_versionVal"))};
}

// The colour an OKYB02 DMX module outputs on an RGB output at address 200,
// shown by the live test.
Shown dmxChannelValues(ParamFormFixture &f, const QByteArray &answer)
{
    auto *module = f.addModule<MyKyb02Module>(QBaseModuleDefs::TypeOkyb02, 0x0301, QVersionNumber(2, 0));
    QDmxIo *io = module ? MyOifChanges::addDmxOutput(module, MyOvEnum::DMX_IO_RGB, 200) : nullptr;
    if (!io)
        return {QStringLiteral("no output")};
    auto *sim = new SimDmxModule(module->getSerial(), 2);
    // The simulated module is told the output as if it had been configured already: same address,
    // layout and channel bounds as the model. Its values are all zero, so colours other than zero
    // can come only from the answer under test.
    SimDmxModule::Output known;
    known.base = 200;
    known.layout = quint8(MyOvEnum::DMX_IO_RGB);
    for (int i = 0; i < io->getNumberOfActiveChannel(); ++i) {
        known.bounds.append({io->getChannelMin(i), io->getChannelMax(i)});
        known.values.append(char(0));
    }
    sim->outputs.insert(0, known);
    f.master().addModule(sim);
    // Only CODMX requests that begin with 17 01 get this answer. Its last three bytes, 0A 14 1E,
    // are the red 10, green 20 and blue 30 that the sliders must show.
    f.master().cannedAnswers().add(module->getSerial(), E::CODMX, QByteArray::fromHex("1701"), E::CODMX, answer);
    DmxTestDialog d(io, f.engine(), nullptr);
    d.show();
    if (!QTest::qWaitFor([&] { return labelText(d, QStringLiteral("lblStatus")) == QLatin1String("Ready"); }, 15000))
        return {QStringLiteral("status=") + labelText(d, QStringLiteral("lblStatus"))};
    // a value the dialog would send back goes out 200 ms after it changed
    QTest::qWait(600);
    // Moving the sliders to the values just read must not count as a change by the user. Frames
    // starting with 24 are the ones that send values, and the row expects none.
    int sentBack = 0;
    for (const QByteArray &frame : qAsConst(sim->dmxFrames))
        sentBack += frame.startsWith('\x24') ? 1 : 0;
    return {QStringLiteral("red=%1").arg(child<QSlider>(d, "sliderRed")->value()),
            QStringLiteral("green=%1").arg(child<QSlider>(d, "sliderGreen")->value()),
            QStringLiteral("blue=%1").arg(child<QSlider>(d, "sliderBlue")->value()),
            QStringLiteral("values sent back=%1").arg(sentBack)};
}

// The network state of a door station at 10.0.0.9, read at the dialog's
// opening, the answer to `command` (with the request's first bytes
// `prefix`) being `answer`.
Shown doorStationStatus(ParamFormFixture &f, int command, const QByteArray &prefix, const QByteArray &answer)
{
    constexpr quint32 kNumber = 4;
    auto *module = f.addModule<QHoz01Module>(QBaseModuleDefs::TypeOhoz02, kNumber, QVersionNumber(2, 0));
    if (!module)
        return {QStringLiteral("no module")};
    QNetworkAddressEntry reported;
    reported.setIp(QHostAddress(QStringLiteral("10.0.0.9")));
    module->setAddressEntry(reported);
    f.master().addModule(new SimEthScreen(module->getSerial(), QVersionNumber(2, 0)));
    f.master().cannedAnswers().add(module->getSerial(), command, prefix, command, answer);
    hozform d(nullptr, module, f.engine());
    // the cycle ends on the DHCP state, asked last
    const auto dhcpAsked = [&] {
        // The explicit length of 1 makes the comparison one of the whole frame data: a longer
        // request that merely starts with 0B does not end the wait.
        for (const MyFrameDec &frame : f.master().receivedFrames())
            if (frame.getCommand() == E::COETH && frame.getData() == QByteArray("\x0B", 1))
                return true;
        return false;
    };
    // Seeing the last request is not enough, as its answer may still be on the way; the exchange
    // must also have come to rest.
    if (!QTest::qWaitFor([&] { return dhcpAsked() && d.findChild<EthScreenExchange *>()->isIdle(); }, 20000))
        return {QStringLiteral("status cycle still running")};
    // The label has no state to ask for, so its picture is compared pixel by pixel with the two
    // resource pictures. Any other picture is reported as "unread".
    const auto icon = [&](const char *name) {
        const QImage shown = child<QLabel>(d, name)->pixmap(Qt::ReturnByValue).toImage();
        if (shown == QPixmap(QStringLiteral(":/Icons/YesVGreen")).toImage())
            return QStringLiteral("green tick");
        if (shown == QPixmap(QStringLiteral(":/Icons/NoXRed")).toImage())
            return QStringLiteral("red cross");
        return QStringLiteral("unread");
    };
    return {QStringLiteral("address=") + module->getAddressEntry().ip().toString(),
            QStringLiteral("netmask=") + module->getAddressEntry().netmask().toString(),
            QStringLiteral("labelCurrentIpAddressData=") + labelText(d, QStringLiteral("labelCurrentIpAddressData")),
            QStringLiteral("cable=") + icon("lbCableState"), QStringLiteral("DHCP=") + icon("lbDhcpState")};
}

// The status read of an Ethernet master's dialog, the answer to the COETH
// request starting `prefix` being `answer`.
Shown masterModuleStatus(ParamFormFixture &f, const QByteArray &prefix, const QByteArray &answer)
{
    auto *module = f.addModule<MyBaseHuvNgModule>(QBaseModuleDefs::TypeOhuv02, 0x000105, QVersionNumber(27, 2));
    if (!module)
        return {QStringLiteral("no module")};
    auto *sim = new SimOhuv02Master(module->getSerial(), QVersionNumber(27, 2));
    f.master().addModule(sim);
    // The prefix picks one of the several COETH requests of the status read, 21 for the DHCP
    // server or 1C for the accounts; the simulated master answers the others.
    f.master().cannedAnswers().add(module->getSerial(), E::COETH, prefix, E::COETH, answer);
    // no web service: the manual boxes follow the stored addresses
    f.oif().getParamGlobal()->getNtpInfo().setEnabled(false);
    ohuv02form d(nullptr, module, f.engine(), &f.oif(), nullptr);
    // The order matters: step 0 is also the state at rest, so the read must first be seen to reach
    // request 0B. If that never comes, the second wait is skipped.
    if (!QTest::qWaitFor([&] { return sim->ethRequests.contains(0x0B); }, 15000)
        || !QTest::qWaitFor([&] { return d.taskStep() == 0; }, 15000))
        return {QStringLiteral("status read still running")};
    // A missing widget gives -100, a value no row expects, instead of a crash.
    auto *status = d.findChild<MyIpStatusWidget *>();
    auto *group = child<QGroupBox>(d, "grpCfgIp");
    return {QStringLiteral("DHCP server state=%1").arg(status ? status->getDhcpServerState() : -100),
            QStringLiteral("DHCP server tool tip=") + child<QLabel>(d, "lbDhcpServerState")->toolTip(),
            QStringLiteral("grpCfgIp=") + (group->isEnabled() ? "enabled" : "disabled"),
            QStringLiteral("grpCfgIp tool tip=") + group->toolTip(),
            QStringLiteral("accounts shown=%1").arg(child<QTableView>(d, "tvPasswords")->model()->rowCount())};
}

// The test rows hold text and bytes only, so they name their reader and the table below turns the
// name into a function. The function is a plain pointer: a lambda in the table cannot capture, and
// therefore spells out its module type, command or prefix.
struct Reader {
    const char *name;
    Shown (*read)(ParamFormFixture &, const QByteArray &);
    // over an encrypted link, where the dialog reads accounts without asking
    bool encrypted = false;
};
// The names must match the first column of answerIsShown_data() exactly. An entry without a third
// value runs over the plain link.
const Reader kReaders[] = {
    {"pulse counter", pulseCounter},
    {"power output",
     [](ParamFormFixture &f, const QByteArray &a) { return operatingTimes(f, QBaseModuleDefs::TypeOfoy01, a); }},
    {"bistable relay",
     [](ParamFormFixture &f, const QByteArray &a) { return operatingTimes(f, QBaseModuleDefs::TypeOkuj01, a); }},
    {"monostable relay",
     [](ParamFormFixture &f, const QByteArray &a) { return operatingTimes(f, QBaseModuleDefs::TypeOxj01, a); }},
    {"about box", masterMode},
    {"light-bus device", lightBusDeviceVersion},
    {"DMX test", dmxChannelValues},
    {"door station address",
     [](ParamFormFixture &f, const QByteArray &a) {
         return doorStationStatus(f, E::COETH, QByteArray("\x04", 1), a);
     }},
    {"door station cable",
     [](ParamFormFixture &f, const QByteArray &a) { return doorStationStatus(f, E::COETHSTAT, QByteArray(), a); }},
    {"master DHCP server",
     [](ParamFormFixture &f, const QByteArray &a) { return masterModuleStatus(f, QByteArray("\x21", 1), a); }, true},
    {"master accounts",
     [](ParamFormFixture &f, const QByteArray &a) { return masterModuleStatus(f, QByteArray("\x1C", 1), a); }, true},
};

} // namespace

class TestPeerAnswers : public QObject
{
    Q_OBJECT
private slots:
    // Registers the resource set by hand, as resources linked from a static library need; the door
    // station reader compares labels with pictures taken by resource path.
    void initTestCase() { Q_INIT_RESOURCE(shell); }
    void answerIsShown_data();
    void answerIsShown();
};

// Qt Test runs answerIsShown() once for each row. The last column must list the lines in the order
// in which the reader returns them.
void TestPeerAnswers::answerIsShown_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("answer"); // the data bytes, in hexadecimal
    QTest::addColumn<Shown>("shown");
    // its first byte is not the request's: it is not read
    QTest::newRow("pulse counter, partial counter of input 2")
        << "pulse counter" << QByteArray("00 04 02 01 00 00 00 00 00 00 01 2C 18 05 1F 0C 1E 00 00")
        << Shown{"partial counter 2=300", "dated=24-5-31 12:30:00", "labelPartialCounter2=300 m3 (31/05/24)",
                 "counter requests=2"};
    // two bytes the module does not fill as the request's, then 60 and 120 minutes
    QTest::newRow("power output, two outputs counted")
        << "power output" << QByteArray("00 00 3C 00 00 78 00 00")
        << Shown{"output 1=0 days 01:00:00", "output 2=0 days 02:00:00", "output 3=-", "output 4=-",
                 "Not enough data=1"};
    // After the two leading bytes each output has three, lowest first: 3C 00 00 is 60 minutes, 78
    // 00 00 is 120. This dialog has eight outputs, so six stay without a time.
    QTest::newRow("bistable relay, the same short answer")
        << "bistable relay" << QByteArray("00 00 3C 00 00 78 00 00")
        << Shown{"output 1=0 days 01:00:00", "output 2=0 days 02:00:00", "output 3=-", "output 4=-", "output 5=-",
                 "output 6=-", "output 7=-", "output 8=-", "Not enough data=0"};
    // A1 05 00 is 0x05A1, or 1441 minutes: one day of 1440 and one minute more. It checks that the
    // second byte counts and that days are split off.
    QTest::newRow("OXJ01 relay, one output counted")
        << "monostable relay" << QByteArray("00 00 A1 05 00")
        << Shown{"output 1=1 days 00:01:00", "output 2=-", "output 3=-", "output 4=-", "output 5=-",
                 "Not enough data=1"};
    // The mode byte that was read, 05, must come back unchanged at the head of the eight bytes
    // written.
    QTest::newRow("master mode 05, debug mode on")
        << "about box" << QByteArray("05") << Shown{"written=05 00 00 00 00 00 00 01", "told="};
    QTest::newRow("light-bus device hello, version 12")
        << "light-bus device" << QByteArray("00 00 00 0C") << Shown{"version=12", "lb_versionVal=12"};
    // its second byte, free, is not read
    QTest::newRow("OKYB02 channel values of output 1")
        << "DMX test" << QByteArray("18 A5 01 03 0A 14 1E")
        << Shown{"red=10", "green=20", "blue=30", "values sent back=0"};
    QTest::newRow("door station address and netmask")
        << "door station address" << QByteArray("03 00 0A 00 00 05 FF FF FF 00")
        << Shown{"address=10.0.0.5", "netmask=255.255.255.0", "labelCurrentIpAddressData=10.0.0.5",
                 "cable=green tick", "DHCP=red cross"};
    // the station has no address to tell: the module and the label keep theirs
    QTest::newRow("door station without an address")
        << "door station address" << QByteArray("03 01")
        << Shown{"address=10.0.0.9", "netmask=", "labelCurrentIpAddressData=0.0.0.0", "cable=green tick",
                 "DHCP=red cross"};
    QTest::newRow("door station cable out")
        << "door station cable" << QByteArray("00")
        << Shown{"address=192.168.1.20", "netmask=255.255.255.0", "labelCurrentIpAddressData=192.168.1.20",
                 "cable=red cross", "DHCP=red cross"};
    QTest::newRow("door station cable in")
        << "door station cable" << QByteArray("01")
        << Shown{"address=192.168.1.20", "netmask=255.255.255.0", "labelCurrentIpAddressData=192.168.1.20",
                 "cable=green tick", "DHCP=red cross"};
    // without its running byte the server runs as configured
    QTest::newRow("master DHCP server configured")
        << "master DHCP server" << QByteArray("22 01")
        << Shown{"DHCP server state=1", "DHCP server tool tip=", "grpCfgIp=disabled",
                 "grpCfgIp tool tip=IP address can not be modified if DHCP server is enabled !", "accounts shown=0"};
    // Differs from the row above by the last byte alone: 01 00 gives state -2 and the reboot hint,
    // while 01 by itself gives state 1. The address group is locked in both.
    QTest::newRow("master DHCP server configured, not running")
        << "master DHCP server" << QByteArray("22 01 00")
        << Shown{"DHCP server state=-2",
                 "DHCP server tool tip=The DHCP server is enabled but not yet running. Please reboot (power-off) the "
                 "OHUV02 to apply the new configuration.",
                 "grpCfgIp=disabled", "grpCfgIp tool tip=IP address can not be modified if DHCP server is enabled !",
                 "accounts shown=0"};
    QTest::newRow("master without accounts")
        << "master accounts" << QByteArray("1D 00 00")
        << Shown{"DHCP server state=0", "DHCP server tool tip=", "grpCfgIp=enabled", "grpCfgIp tool tip=",
                 "accounts shown=0"};
}

void TestPeerAnswers::answerIsShown()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, answer);
    QFETCH(Shown, shown);
    // Stays null for a name the table lacks, and the check after the loop then prints that name.
    const Reader *found = nullptr;
    for (const Reader &r : kReaders)
        if (reader == QLatin1String(r.name))
            found = &r;
    QVERIFY2(found, qPrintable(reader));
    // Made before the fixture, so it is there while the connection opens and is destroyed last.
    // The final check wants it empty: no answer here may make the program show a message.
    RecordingPrompts prompts;
    ParamFormFixture f;
    // Each row gets a fresh fixture and connection, so canned answers and received frames do not
    // carry over from one row to the next.
    QVERIFY(found->encrypted ? f.connectWss() : f.connect());
    // fromHex() skips the spaces that keep the rows readable.
    QCOMPARE(found->read(f, QByteArray::fromHex(answer)), shown);
    QCOMPARE(prompts.shown, QStringList());
}

QTEST_MAIN(TestPeerAnswers)
#include "tst_peeranswers.moc"
