#ifndef MYLUAENGINE_H
#define MYLUAENGINE_H

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "runner/myluarunnerwire.h"

class QProcess;
class QTimer;

// Runs one device script on the PC, as the Modbus interface module would:
// Lua 5.3 with 32-bit integers and single-precision numbers, the inputs as
// the chunk's variable arguments, the returned numbers and strings as the
// result. Scripts come from descriptions of other makers, so the state is a
// sandbox: only the base, string, math and os libraries, without file,
// process or environment access, each run bounded in instructions and
// memory. The state lives in a runner process of the engine's own, so that
// what the interpreter cannot stop (a finaliser or a message handler that
// never returns, a C call of the string library that runs for seconds, an
// error outside any protected call) ends only the runner: a run that has not
// answered within the time limit is killed and reported. Globals a script
// sets stay for the next run on the same engine, unless a run had to be
// killed; the next run then starts on a fresh state.
class MyLuaEngine : public QObject
{
    Q_OBJECT
public:
    // Each run stops once it has executed about this many Lua instructions;
    // a device script needs a few hundred.
    static constexpr int kInstructionBudget = MyLuaRunnerWire::kInstructionBudget;
    // The state never holds more than this many bytes.
    static constexpr size_t kMemoryCap = MyLuaRunnerWire::kMemoryCap;
    // Wall-clock bound of one run, whatever the script does.
    static constexpr int kTimeLimitSeconds = MyLuaRunnerWire::kTimeLimitSeconds;

    explicit MyLuaEngine(QObject *parent = nullptr);
    ~MyLuaEngine() override;

    void addInput(const QString &name, quint32 value);
    void addInput(const QString &name, qint32 value);
    void addInput(const QString &name, float value);
    void addInput(const QString &name, const QString &value);

    // The values the script returns (numbers as double, other strings as
    // QString); empty after any failure, which sets the last error and
    // emits qLua_error before returning. Waits for the run, at most the
    // time limit.
    QList<QVariant> runScript(const QString &script);

    // The same run without waiting: scriptFinished comes with the results
    // once it ended, failed, timed out or was stopped, after qLua_error for
    // its failures. A script refused at once is finished before this
    // returns false. One run at a time: false while one is running.
    bool startScript(const QString &script);
    void stopScript();
    bool isRunning() const { return m_running; }

    const QString &getLastError() const { return m_lastError; }
    // Values left on the Lua stack between runs (0 unless a run leaks).
    int stackDepth() const { return m_stackDepth; }

    // The runner program: beside the program, in its private library
    // folder, or where the build made it.
    static QString runnerPath();
    // Another runner program for this engine (tests: runners that answer
    // as told); empty for the one of runnerPath().
    void setRunnerProgram(const QString &program, const QStringList &arguments = QStringList())
    {
        m_runnerProgram = program;
        m_runnerArguments = arguments;
    }

    static quint32 regsToInt4321(bool *ok, const QList<quint16> &regs);
    static quint32 regsToInt2143(bool *ok, const QList<quint16> &regs);
    static float regsToFloat(bool *ok, const QList<quint16> &regs);
    static QByteArray regsToBytes(bool *ok, const QList<quint16> &regs);
    static QList<quint16> intToRegs4321(quint32 value);
    static QList<quint16> intToRegs2143(quint32 value);
    static QList<quint16> floatToRegs(float value);

signals:
    void qLua_error(QString luaError);
    void scriptFinished(QList<QVariant> results);

private:
    void fail(const QString &error, const QString &logPrefix = QString());
    bool begin(const QString &script, bool waited);
    bool ensureRunner();
    // Kills the runner; `reap` waits for its end, which a caller inside one
    // of the runner's own signals may not do.
    void dropRunner(bool reap);
    static void reapRunner(QProcess *runner);
    void readReply();
    void unreadableReply();
    void runnerStopped();
    void timedOut();
    void finish(const QList<QVariant> &results);
    void takeReply(const QByteArray &message);
    QByteArray request(const QString &script) const;
    QString inputsText() const;

    QProcess *m_runner = nullptr;
    // ends a run started without waiting
    QTimer *m_deadline = nullptr;
    QDeadlineTimer m_runDeadline;
    QByteArray m_reply;
    QString m_script;
    QList<QVariant> m_results;
    bool m_running = false;
    bool m_waited = false;
    int m_stackDepth = 0;
    // counts runners, so a signal of one already dropped is ignored
    int m_generation = 0;
    // counts runs: each request and answer carries its run's number
    quint32 m_run = 0;
    QString m_runnerProgram;
    QStringList m_runnerArguments;
    QList<QPair<QString, QVariant>> m_inputs;
    QString m_lastError;
};

#endif // MYLUAENGINE_H
