#ifndef SIMBUSMODULE_H
#define SIMBUSMODULE_H

#include <QByteArray>
#include <QList>
#include <QObject>

#include "myframedec.h"
#include "simmodule.h"

// One bus module behind the simulated master, as the modules behave on the
// bus: it keeps a program memory, an external memory and an IR code memory,
// answers hello, memory reads and writes, erases and CRC-32 checksums, switches
// between its boot loader and its program, takes an ESP update chunk by chunk,
// tells its network state, and relays frames for the modules behind it when
// it is a carrier. A test tells it to fail at a given step. It acknowledges
// (or refuses) every frame itself, as a module on the bus does.
class SimBusModule : public QObject, public SimModule {
    Q_OBJECT
public:
    // What the module does with the n-th frame of a command.
    enum class Failure {
        NoAnswer,          // ignores the frame
        Refuse,            // answers CONACK and does nothing
        TakeButNoAnswer,   // does what the frame asks, the answer is lost
        WrongChecksum,     // answers a checksum that does not match
        StayInLoader,      // the program switch is acknowledged, the loader stays
        ShortAnswer,       // the answer loses its last data byte on the way
    };
    struct FailRule {
        int command;
        int occurrence; // 1 for the first frame of that command
        Failure failure;
    };

    // The master owns the module; a module relayed by a carrier is owned by
    // the carrier.
    SimBusModule(quint32 serial, quint8 version, QObject *parent = nullptr);

    void setVersionAfterProgram(quint8 version) { m_newVersion = version; }
    quint8 versionByte() const { return m_versionByte; }
    bool inLoader() const { return m_loader; }

    QByteArray &memory() { return m_memory; }
    QByteArray &extMemory() { return m_extMemory; }
    QByteArray &irMemory() { return m_irMemory; }
    QByteArray espReceived() const { return m_espBuffer; }
    bool espValidated() const { return m_espValidated; }
    bool lanConnected = true;
    quint32 ipv4 = 0x7F000001; // 127.0.0.1
    QByteArray ethAnswerOverride;  // replaces the address answer when set
    QByteArray helloOverride;      // replaces the data of the hello when set
    bool announcesReset = false;   // a restart is followed by CODIDRESET

    // Fails the frames occurrence .. occurrence + times - 1 of a command.
    void failAt(int command, int occurrence, Failure failure, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            m_failures.append({command, occurrence + i, failure});
    }
    int framesOf(int command) const { return m_counts.value(command); }

    // A module reached only through this one (the light bus behind its driver).
    void addRelayed(SimBusModule *module) { m_relayed.append(module); }

    // Answers to a frame addressed to this module, as frames to the program.
    QList<MyFrameDec> handle(const MyFrameDec &request);
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

signals:
    void frameHandled(int command);

private:
    MyFrameDec answer(const MyFrameDec &request, int command, const QByteArray &data) const;
    QList<MyFrameDec> serve(const MyFrameDec &request);
    bool failureFor(int command, Failure *failure);

    quint8 m_versionByte;
    quint8 m_newVersion;
    bool m_loader = false;
    bool m_forceLoader = false;
    QByteArray m_memory;
    QByteArray m_extMemory;
    QByteArray m_irMemory;
    QByteArray m_espBuffer;
    qint32 m_espExpected = -1;
    bool m_espValidated = false;
    QList<FailRule> m_failures;
    QHash<int, int> m_counts;
    QList<SimBusModule *> m_relayed;
};

#endif // SIMBUSMODULE_H
