#ifndef OHUV02STEPS_H
#define OHUV02STEPS_H

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

#include "containers/myaceitem.h"
#include "containers/myethcfg.h"

// The exchange of the Ethernet master dialog with its master, without
// widgets: the request of each task step, the rule that picks the next step
// and the decoding of the answers that need more than a byte compare. The
// dialog feeds them what its form shows and shows what they give back.
namespace Ohuv02Steps {

// Entry steps of the tasks.
enum Entry {
    StatusRead = 1,
    ApplyNetwork = 25,
    WriteAccount = 32,
    RemoveAccount = 35,
    SwitchDhcpServer = 38,
    ClearCardLog = 41,
    UpgradeBusGateway = 44,
    ReadDeviceConfig = 47,
    WriteDeviceConfig = 48,
    RestartMaster = 50
};

bool isEndStep(int step);
// A step that only connects the engine before the task's first request.
bool isStartStep(int step);

// The network settings as the form shows them ("Apply now" sends these, not
// the working copy).
struct NetworkForm {
    bool dhcp = true;
    QString ip;
    QString netmask;
    bool manualGateway = false;
    QString gateway;
    bool manualDns = false;
    QString dns;
};

struct RequestContext {
    quint8 moduleType = 0;
    int accountCount = 0;
    int accountIndex = 0;
    NetworkForm form;
    qint32 serviceOptions = 0;
    MyEthCfg ethCfg;
    MyAceItem account;
};

// One request frame; a time unit or retry count of -1 keeps the engine's.
struct Request {
    int command = 0;
    QByteArray data;
    int answer = 0;
    quint8 answerFirst = 0;
    quint8 answerSecond = 0;
    int timeUnit = -1;
    int retries = -1;
    // the master acts on it at once (a restart): sent once, never again
    // while its answer is awaited
    bool once = false;
};

// The request of a step that sends one; false for start, end and message steps.
bool request(int step, const RequestContext &context, Request &out);

// An account as it travels: the record's stream form, compressed.
QByteArray compressedAccount(const MyAceItem &account);
// The plain bytes of a compressed block; empty when it does not uncompress or
// announces more than an account list can take.
QByteArray uncompressBlock(const QByteArray &block);
bool readAccount(const QByteArray &plain, MyAceItem &out);
constexpr int kMaxAccountBlock = 64 * 1024;

// What the next-step rule needs to know of the dialog and the module.
struct SkipContext {
    int moduleType = 0;
    QVersionNumber version;
    bool accountsEmpty = true;
    bool passwordsPageUsable = true;
    bool cardLogEmpty = true;
    int accessIoCount = 0;
};

int nextStep(int step, const SkipContext &context);

// A CODATA answer of this module of the kind awaited: at least `minSize`
// bytes, then the module type and the kind. Logs why when it is not.
bool dataAnswerIs(const QByteArray &data, int minSize, quint8 moduleType, quint8 kind);

// The bus gateway line of the Status page.
struct BusGatewayView {
    QString icon;
    QString status;
    QString version;
    bool upToDateShown = false;
    QString upToDate;
    bool upgradeShown = false;
    QString upgrade;
};
// From the answer's data (type, 0x0A, state, running, available); false when
// the answer is not the bus gateway status of this module.
bool busGatewayView(const QByteArray &data, quint8 moduleType, BusGatewayView &out);

// "  (port 443)" from the answer [0x05, port type, high, low].
bool servicePort(const QByteArray &data, quint8 portType, quint16 &port);
QString portText(quint16 port);

// The network configuration the master read back at the close check; false
// when the stream does not read completely (no answer then).
bool deviceConfig(const QByteArray &data, MyEthCfg &out);

// The step-15 answer [0x1D, count, index, block]: the record and where the
// list stands. Only the answer for the index asked is taken; one for
// another index is a copy of an earlier answer, and the request waits on.
struct AccountPage {
    enum Outcome {
        NotAnAccountAnswer, // another frame, or the answer for another index: wait on
        AskNext,            // ask the account of index + 1
        Complete,           // the list is whole: show it
        Broken              // a record that does not read or an index beyond the count: end the read
    };
    Outcome outcome = NotAnAccountAnswer;
    int count = 0;
    int index = 0;
    bool hasAccount = false;
    MyAceItem account;
};
// `asked` is the index requested (0 for the first request, which carries none).
AccountPage accountPage(const QByteArray &data, int asked);

// Rights of an account: 0x02 the Pilota application, 0x01 the program.
constexpr qint32 kPilotaRight = 0x02;
constexpr qint32 kProgramRight = 0x01;
struct AccessCell {
    bool enabled;
    QString text;
    QString icon;
};
AccessCell accessCell(qint32 rights, qint32 bit);
// The green or red image of a state label.
QString stateIcon(bool on);

// A card's id as shown: its number in decimal with the hex text, for up to
// 16 hex digits; the hex text alone beyond.
QString cardIdText(const QByteArray &uuid);

} // namespace Ohuv02Steps

#endif // OHUV02STEPS_H
