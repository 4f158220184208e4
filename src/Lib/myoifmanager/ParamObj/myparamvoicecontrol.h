#ifndef MYPARAMVOICECONTROL_H
#define MYPARAMVOICECONTROL_H

#include <QDataStream>
#include <QMetaType>
#include <QString>

// How an IO or a scene is exposed to a voice assistant: exposed or not, the
// device type the assistant sees (0 to 12) and the name it is called by.
class MyParamVoiceControl
{
public:
    MyParamVoiceControl() = default;
    MyParamVoiceControl(const MyParamVoiceControl &other) = default;
    MyParamVoiceControl &operator=(const MyParamVoiceControl &other);

    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    void setType(int type) { m_type = type; }
    int getType() const { return m_type; }
    void setName(const QString &name) { m_name = name; }
    const QString &getName() const { return m_name; }

    bool operator==(const MyParamVoiceControl &other) const;
    bool operator!=(const MyParamVoiceControl &other) const { return !(*this == other); }

    static void registerMetaTypes();

    // int32 version 1, int8 enabled, int8 type, QString name. A refused
    // type or an unknown version marks the stream corrupt; the record keeps
    // what it had whenever the read does not succeed.
    friend QDataStream &operator<<(QDataStream &s, const MyParamVoiceControl &v);
    friend QDataStream &operator>>(QDataStream &s, MyParamVoiceControl &v);

private:
    bool m_enabled = false;
    int m_type = 0;
    QString m_name;
};

Q_DECLARE_METATYPE(MyParamVoiceControl)

#endif // MYPARAMVOICECONTROL_H
