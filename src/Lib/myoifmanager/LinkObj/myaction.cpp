/*
 * Packs a link action into a byte array and back, and tells which commands an output type offers.
 * The command decides which fields follow it, so serializeData and deserializeData must change
 * together. The static functions choose by IO type alone, and their three switches must agree when
 * a type is added: a default command should be one that getActionList offers.
 */
#include "LinkObj/myaction.h"

#include <QDataStream>
#include <QDebug>

#include "IoObj/qbaseio.h"
#include "LinkObj/qbaselinkdefs.h"

using C = QBaseLinkDefs;

QByteArray MyAction::serializeData() const
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // The version and command take 4 bytes each. CmdValue adds 1 byte of value and 2 of data, 11
    // bytes in all; CmdDmxValue adds two flag bytes more, which makes 13.
    s << kVersion << qint32(m_command);
    switch (m_command) {
    case C::CmdOn:
    case C::CmdOff:
        break;
    case C::CmdValue:
        s << m_value << m_data;
        break;
    case C::CmdDmxValue:
        s << m_value << m_data << qint8(m_firstFlag ? 1 : 0) << qint8(m_secondFlag ? 1 : 0);
        break;
    default:
        qWarning() << "command not handled in getData()" << m_command;
        break;
    }
    return bytes;
}

// Data of another version, or data that ends early, leaves the whole action as it was. Fields the
// command does not carry also keep their earlier values.
void MyAction::deserializeData(const QByteArray &data)
{
    QDataStream s(data);
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok || version != kVersion)
        return;
    qint32 command = 0;
    s >> command;
    if (s.status() != QDataStream::Ok)
        return;
    qint8 value = 0;
    qint16 word = 0;
    qint8 first = 0;
    qint8 second = 0;
    switch (command) {
    case C::CmdValue:
        s >> value >> word;
        if (s.status() != QDataStream::Ok)
            return;
        m_value = value;
        m_data = word;
        break;
    case C::CmdDmxValue:
        s >> value >> word >> first >> second;
        if (s.status() != QDataStream::Ok)
            return;
        m_value = value;
        m_data = word;
        m_firstFlag = first != 0;
        m_secondFlag = second != 0;
        break;
    default:
        break;
    }
    // Stored last, once the command's data has been read in full, so a new command is never paired
    // with old data it should have replaced.
    m_command = command;
}

QList<int> MyAction::getActionList(const QBaseIo *output)
{
    // No output means no commands: the list is empty, and the two default functions return
    // CmdNone.
    if (!output)
        return {};
    switch (output->getTypeIo()) {
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDaliIo:
        return {C::CmdOn, C::CmdOff, C::CmdValue};
    case QBaseIoDefs::TypeWyzIo:
    case QBaseIoDefs::TypeWyzjoIo:
        return {C::CmdUp, C::CmdDown};
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeRgbwIo:
        return {C::CmdOn, C::CmdOff, C::CmdDmxValue};
    default:
        return {C::CmdOn, C::CmdOff};
    }
}

int MyAction::getDefaultOnCommand(const QBaseIo *output)
{
    if (!output)
        return C::CmdNone;
    switch (output->getTypeIo()) {
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDaliIo:
        return C::CmdValue;
    case QBaseIoDefs::TypeWyzIo:
    case QBaseIoDefs::TypeWyzjoIo:
        return C::CmdUp;
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeRgbwIo:
        return C::CmdDmxValue;
    default:
        return C::CmdOn;
    }
}

// Not the mirror of getDefaultOnCommand: 0-10 V, DMX and RGBW outputs default to a value command
// for on but to plain CmdOff here, while dimmer and DALI outputs use CmdValue for both.
int MyAction::getDefaultOffCommand(const QBaseIo *output)
{
    if (!output)
        return C::CmdNone;
    switch (output->getTypeIo()) {
    case QBaseIoDefs::TypeWyzIo:
    case QBaseIoDefs::TypeWyzjoIo:
        return C::CmdDown;
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeDaliIo:
        return C::CmdValue;
    default:
        return C::CmdOff;
    }
}
