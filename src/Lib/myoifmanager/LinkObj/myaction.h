#ifndef MYACTION_H
#define MYACTION_H

#include <QByteArray>
#include <QList>

class QBaseIo;

// One link action: a command with its data, in a versioned serialised form,
// and the commands an output IO offers for it.
class MyAction
{
public:
    static constexpr qint32 kVersion = 1;

    int getCommand() const { return m_command; }
    void setCommand(const int &command) { m_command = command; }
    qint8 getValue() const { return m_value; }
    void setValue(const qint8 &value) { m_value = value; }
    qint16 getData() const { return m_data; }
    void setData(const qint16 &data) { m_data = data; }
    bool getFirstFlag() const { return m_firstFlag; }
    void setFirstFlag(bool on) { m_firstFlag = on; }
    bool getSecondFlag() const { return m_secondFlag; }
    void setSecondFlag(bool on) { m_secondFlag = on; }

    QByteArray serializeData() const;
    void deserializeData(const QByteArray &data);

    static QList<int> getActionList(const QBaseIo *output);
    static int getDefaultOnCommand(const QBaseIo *output);
    static int getDefaultOffCommand(const QBaseIo *output);

private:
    int m_command = 0;
    qint8 m_value = 0;
    qint16 m_data = 0;
    bool m_firstFlag = true;
    bool m_secondFlag = false;
};

#endif // MYACTION_H
