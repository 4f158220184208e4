#ifndef ETHSCREENEXCHANGE_H
#define ETHSCREENEXCHANGE_H

#include <QHostAddress>
#include <QList>
#include <QMetaObject>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QVersionNumber>

#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class QBaseModule;

// The network status exchange of an IP screen (touch screen, door station)
// through the engine: a read cycle asks its version, its cable, its current
// address and its DHCP state; a write sends an address and then the DHCP
// flag. One exchange at a time; a write asked during a read cycle runs once
// the cycle is over.
class EthScreenExchange : public QObject
{
    Q_OBJECT
public:
    enum Step {
        ReadStart = 0,
        AskVersion = 1,
        AskCable = 2,
        AskAddress = 3,
        AskDhcp = 4,
        Idle = 5,
        WriteStart = 6,
        WriteAddress = 7,
        WriteDhcp = 8,
        WriteDone = 9,
    };
    enum class Kind { Read, Write };

    EthScreenExchange(MyTreatComPc *engine, QBaseModule *module, QObject *parent = nullptr);

    int step() const { return m_step; }
    // The step the last exchange ended at.
    int endedAt() const { return m_endedAt; }
    // No exchange runs: its end has been told, not only its last step reached.
    bool isIdle() const { return !m_running; }
    // a write asked while an exchange ran, started once that one ends
    bool hasPendingWrite() const { return m_writePending; }
    // a write asked and not ended yet: waiting for its turn or under way
    bool writeAsked() const { return m_writePending || (m_running && m_kind == Kind::Write); }
    // Starts a read cycle when none runs; false otherwise.
    bool startReadCycle();
    // Writes the configuration now, or after the exchange that runs.
    void requestWrite(bool dhcp, const QHostAddress &address);

    // Data of the two writes: 03 00 and the address (0.0.0.0 with DHCP), then 0A and the flag.
    static QByteArray addressWriteData(bool dhcp, const QHostAddress &address);
    static QByteArray dhcpWriteData(bool dhcp);
    // Decoders of the answers' data; false when the data cannot be used.
    static bool decodeVersion(const QByteArray &data, QVersionNumber *version);
    static bool decodeCable(const QByteArray &data, bool *connected);
    // `told` false when the screen says it has no address to tell.
    static bool decodeAddress(const QByteArray &data, bool *told, QNetworkAddressEntry *entry);
    static bool decodeDhcp(const QByteArray &data, bool *on);

signals:
    void versionReported(const QVersionNumber &version);
    void cableReported(bool connected);
    void addressReported(const QNetworkAddressEntry &entry);
    void dhcpReported(bool on);
    void finished(EthScreenExchange::Kind kind, MyTreatComPc::returnOfTaskStatus status);

private slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);

private:
    void start(int step, Kind kind);
    void queueTask(MyTreatComPc::returnOfTaskStatus status);
    void queueEnd(MyTreatComPc::returnOfTaskStatus status);
    void queueInThisExchange(void (EthScreenExchange::*slot)(MyTreatComPc::returnOfTaskStatus),
                             MyTreatComPc::returnOfTaskStatus status);
    void advance(int next);
    void send(int command, const QByteArray &data, const MyTreatComPc::retryParams &params);
    // The step's answer in `frame`, or an end of the exchange.
    bool treatAnswer(const MyFrameDec &frame);
    void connectEngine();
    void disconnectEngine();

    MyTreatComPc *m_engine;
    MyOwnFrames m_ownFrames; // the exchange's requests
    QBaseModule *m_module;
    int m_step = Idle;
    int m_endedAt = Idle;
    bool m_stepRefused = false; // the module refused the current step's frame
    int m_generation = 0;
    bool m_running = false;
    Kind m_kind = Kind::Read;
    bool m_writePending = false;
    bool m_writeDhcp = false;
    QHostAddress m_writeAddress;
    QList<QMetaObject::Connection> m_connections;
};

Q_DECLARE_METATYPE(EthScreenExchange::Kind)

#endif // ETHSCREENEXCHANGE_H
