#ifndef MYLUAENGINE_H
#define MYLUAENGINE_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

struct lua_State;
struct MyLuaRunBudget;

// Runs one device script on the PC, as the Modbus interface module would:
// Lua 5.3 with 32-bit integers and single-precision numbers, the inputs as
// the chunk's variable arguments, the returned numbers and strings as the
// result. Scripts come from descriptions of other makers, so the state is a
// sandbox: only the base, string, math and os libraries, without file,
// process or environment access, and each run is bounded in instructions and
// memory. Globals a script sets stay for the next run on the same engine.
class MyLuaEngine : public QObject
{
    Q_OBJECT
public:
    // Each run stops once it has executed about this many Lua instructions;
    // a device script needs a few hundred.
    static constexpr int kInstructionBudget = 2000000;
    // The state never holds more than this many bytes.
    static constexpr size_t kMemoryCap = 32u * 1024u * 1024u;

    explicit MyLuaEngine(QObject *parent = nullptr);
    ~MyLuaEngine() override;

    void addInput(const QString &name, quint32 value);
    void addInput(const QString &name, qint32 value);
    void addInput(const QString &name, float value);
    void addInput(const QString &name, const QString &value);

    // The values the script returns (numbers as double, other strings as
    // QString); empty after any failure, which sets the last error and
    // emits qLua_error before returning.
    QList<QVariant> runScript(const QString &script);

    const QString &getLastError() const { return m_lastError; }
    // Values left on the Lua stack between runs (0 unless a run leaks).
    int stackDepth() const;

    static quint32 regsToInt4321(bool *ok, const QList<quint16> &regs);
    static quint32 regsToInt2143(bool *ok, const QList<quint16> &regs);
    static float regsToFloat(bool *ok, const QList<quint16> &regs);
    static QByteArray regsToBytes(bool *ok, const QList<quint16> &regs);
    static QList<quint16> intToRegs4321(quint32 value);
    static QList<quint16> intToRegs2143(quint32 value);
    static QList<quint16> floatToRegs(float value);

signals:
    void qLua_error(QString luaError);

private:
    void fail(const QString &error, const QString &logPrefix = QString());
    bool pushInputs();
    QList<QVariant> takeResults(int base, const QString &script);
    QString inputsText() const;

    lua_State *m_state = nullptr;
    MyLuaRunBudget *m_budget = nullptr;
    QList<QPair<QString, QVariant>> m_inputs;
    QString m_lastError;
};

#endif // MYLUAENGINE_H
