/*
 * Compares, registers and streams the voice assistant settings of an IO or a scene. The writer
 * puts out the version, the two small fields and then the name, and the reader takes them in that
 * same order. The reader fills local variables first and assigns them together at the end, so a
 * failed read cannot leave a half-changed object.
 */
#include "ParamObj/myparamvoicecontrol.h"
#include "containers/mycontainerstream.h"

#include <QDebug>

#include "Tools/myovenum.h"
#include "Tools/mystrictstream.h"

namespace {
constexpr qint32 kMyParamVoiceControlStreamVersion = 1;
} // namespace

MyParamVoiceControl &MyParamVoiceControl::operator=(const MyParamVoiceControl &other)
{
    if (this != &other) {
        m_enabled = other.m_enabled;
        m_type = other.m_type;
        m_name = other.m_name;
    }
    return *this;
}

bool MyParamVoiceControl::operator==(const MyParamVoiceControl &other) const
{
    // QString compares case-sensitively, so names that differ only in capitals make the settings
    // unequal.
    return m_enabled == other.m_enabled && m_type == other.m_type && m_name == other.m_name;
}

void MyParamVoiceControl::registerMetaTypes()
{
    // Stops a repeated call before the stream operators are registered again.
    if (QMetaType::type("MyParamVoiceControl") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyParamVoiceControl>("MyParamVoiceControl");
    MyContainerStream::registerStreamOperators<MyParamVoiceControl>("MyParamVoiceControl");
}

QDataStream &operator<<(QDataStream &s, const MyParamVoiceControl &v)
{
    // written for every IO of a file: the fixed fields in one write
    MyStrictStream::Packed head(s);
    head << qint32(kMyParamVoiceControlStreamVersion) << qint8(v.m_enabled ? 1 : 0) << qint8(v.m_type);
    // The packed fields have to reach the stream before the name, which the reader expects last.
    head.writeTo(s);
    s << v.m_name;
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamVoiceControl &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != kMyParamVoiceControlStreamVersion) {
        qWarning() << "!! version of MyParamVoiceControl not handled" << version;
        // the record's bytes stay unread: whatever follows would be misread
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    qint8 enabled = 0;
    quint8 type = 0;
    QString name;
    // read by every IO of a file, twice: the two bytes in one read
    MyStrictStream::readInt8Pair(s, enabled, type);
    s >> name;
    // Checked before the type is validated, so a short read is not judged by leftover zeros.
    if (s.status() != QDataStream::Ok)
        return s;
    bool ok = false;
    const MyOvEnum::VoiceAssistantType checked = MyOvEnum::validateVoiceAssistantType(type, &ok);
    if (!ok) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    // A nonzero byte counts as enabled, although the writer uses only 0 and 1.
    v.m_enabled = enabled != 0;
    v.m_type = int(checked);
    v.m_name = name;
    return s;
}
