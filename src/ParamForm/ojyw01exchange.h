#ifndef OJYW01EXCHANGE_H
#define OJYW01EXCHANGE_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QNetworkAddressEntry>
#include <QString>
#include <QVersionNumber>

#include <optional>

class MyAceItem;
class MyCloudStatus;
class MyEthCfg;

// The network gateway's exchange without widgets: which step follows which,
// which steps a firmware version skips, and the request of every step. The
// settings dialog runs them one task at a time.
namespace Ojyw01Exchange {

// Task codes: a task starts at the step of its own number.
enum TaskCode {
    TaskStatus = 1,
    TaskApplyIp = 21,
    TaskWriteAccount = 28,
    TaskRemoveAccount = 31,
    TaskReadConfig = 34,
    TaskWriteConfig = 36,
    TaskRestart = 38,
};
constexpr int kLastStep = 39;

// One request: command, data, the answer that ends its wait and, when not
// the engine's default (unit 0), its own retry timing.
struct StepRequest {
    int command = 0;
    QByteArray data;
    int answerCommand = 0;
    quint8 answerFirstByte = 0;
    quint8 answerSubCommand = 0;
    int timeUnit = 0;
    quint8 retries = 0;
};

// The IP settings "Apply now" sends, as the form shows them.
struct IpSettings {
    bool dhcp = false;
    QHostAddress address;
    QHostAddress netmask;
    QHostAddress gateway; // null: not set by hand
    QHostAddress dns;     // null: not set by hand
};

// What the account step needs to know of the accounts already read.
struct AccountProgress {
    bool accountsRead = false; // the device's accounts are known
    int index = 0;             // 1-based index of the last account read
    int count = 0;             // the number of accounts the device reported
};

// Ends of a task: reaching one ends it well.
bool isEndMark(int step);
// The step after `step` for a module of that firmware.
int getNextTaskIndex(int step, const QVersionNumber &version);
// The steps the firmware does not offer, and the account read once done.
bool isStepSkipped(int step, const QVersionNumber &version, const AccountProgress &accounts);

// Requests of the status refresh (2 to 19).
StepRequest statusRequest(int step, quint8 moduleType, const AccountProgress &accounts);
// Requests of "Apply now" (22 to 26).
StepRequest applyIpRequest(int step, const IpSettings &ip);
// The account as the module takes it: its version-2 record, compressed.
QByteArray accountBlock(const MyAceItem &account);
// Write (29) or remove (32) one account.
StepRequest accountRequest(int step, const MyAceItem &account);
StepRequest readConfigRequest();
StepRequest writeConfigRequest(const MyEthCfg &config);
StepRequest restartRequest();

// One answer of the account read (step 13).
enum class AccountAnswer {
    Refused, // not an account answer: the step is skipped
    AskNext, // ask for the next account
    Done,    // every account read (or the device's count is not followed)
};
// Stores the account of the answer in `accounts` under its user name, with
// its services only (a block is taken up to 64 KiB, whatever it announces): the password and salt the device sends are dropped.
AccountAnswer readAccountAnswer(const QByteArray &data, AccountProgress &progress,
                                QMap<QString, MyAceItem> &accounts);

// Answers of the status refresh that fill the Status page. Each gives
// nothing (std::nullopt) for an answer that does not fit its step or
// carries nothing to store; the step is passed over either way.
// The MAC address (step 3); a module without one of its own answers the
// command guard word.
std::optional<QByteArray> macAnswer(const QByteArray &data);
// Whether a cable is plugged (step 4).
std::optional<bool> cableAnswer(const QByteArray &data);
// The address of the kind step 5 to 8 asks for: IPv4 with its netmask when
// told, IPv4 link-local, IPv6, IPv6 link-local, in `ip()` of the entry.
std::optional<QNetworkAddressEntry> addressAnswer(int step, const QByteArray &data);
// The gateway (option 12, step 9) or DNS server (option 1, step 10).
std::optional<QHostAddress> optionAddressAnswer(const QByteArray &data, quint8 option);
// The DHCP state (step 11): -1 unknown, 0 off, anything else on.
std::optional<int> dhcpAnswer(const QByteArray &data);
// The cloud state (step 19); a malformed one is logged.
std::optional<MyCloudStatus> cloudAnswer(const QByteArray &data, quint8 moduleType);
// The six service states (step 12), bit 0 first as the service options.
std::optional<quint16> serviceStatesAnswer(const QByteArray &data);
// UPnP WAN address (step 14, sub-command 24) or gateway device (step 15,
// sub-command 26): an empty text when the module reports none.
std::optional<QString> upnpAddressAnswer(const QByteArray &data, quint8 subCommand);
// The port of the module's services (step 16); 0 when it reports none.
std::optional<quint16> servicePortAnswer(const QByteArray &data);
// Sessions of one protocol (17 UDP at step 17, 6 TCP at step 18).
struct SessionCount {
    quint32 limit = 0;
    quint32 used = 0;
};
std::optional<SessionCount> sessionCountAnswer(const QByteArray &data, quint8 moduleType, qint32 protocol);

// The task codes waiting, first in first out, each at most once but for
// the account tasks, which each carry an account of their own.
class TaskQueue {
public:
    // False when the code is already waiting.
    bool add(int code);
    // An account task waits with its own account, behind any other one:
    // two operations on accounts are two tasks, each with what it was given.
    void addAccountTask(int code, const MyAceItem &account);
    bool isEmpty() const { return m_codes.isEmpty(); }
    // The next code; for an account task, `account` receives its account.
    int takeFirst(MyAceItem *account = nullptr);
    const QList<int> &codes() const { return m_codes; }
    const QList<MyAceItem> &accounts() const { return m_accounts; }

private:
    static bool isAccountTask(int code) { return code == TaskWriteAccount || code == TaskRemoveAccount; }

    QList<int> m_codes;
    // the accounts of the account tasks of `m_codes`, in the same order
    QList<MyAceItem> m_accounts;
};

} // namespace Ojyw01Exchange

#endif // OJYW01EXCHANGE_H
