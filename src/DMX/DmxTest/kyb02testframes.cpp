#include "kyb02testframes.h"

#include "IoObj/qdmxio.h"
#include "myframedec.h"
#include "myframedecenum.h"
#include "ovbytes.h"

namespace Kyb02TestFrames {

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int v : values)
        data.append(char(v & 0xFF));
    return data;
}

void appendU16(QByteArray &data, quint16 value)
{
    data.append(char(value >> 8));
    data.append(char(value & 0xFF));
}

} // namespace

QByteArray readConfig(quint8 seq)
{
    return bytes({0x11, seq});
}

QByteArray readStatus(quint8 seq, quint8 output)
{
    return bytes({0x17, seq, output});
}

QByteArray colour(quint8 seq, quint8 output, quint8 red, quint8 green, quint8 blue, quint8 rise)
{
    return bytes({0x21, seq, output, red, green, blue, 0, rise});
}

QByteArray maskedColour(quint8 seq, quint8 output, quint8 mask, quint16 rise, int channels, quint8 red,
                        quint8 green, quint8 blue, quint8 white)
{
    QByteArray values;
    switch (channels) {
    case 1:
        values = bytes({red});
        break;
    case 3:
        values = bytes({red, green, blue});
        break;
    case 4:
        values = bytes({red, green, blue, white});
        break;
    default:
        return QByteArray();
    }
    QByteArray data = bytes({0x24, seq, output, mask});
    appendU16(data, rise);
    return data + values;
}

QByteArray startDim(quint8 seq, quint8 output, Direction direction)
{
    return bytes({0x22, seq, output, direction});
}

QByteArray startMaskedDim(quint8 seq, quint8 output, quint8 mask)
{
    return bytes({0x25, seq, output, mask});
}

QByteArray stopDim(quint8 seq, quint8 output)
{
    return bytes({0x23, seq, output});
}

QByteArray synchro(quint8 seq, int outputs)
{
    QByteArray data = bytes({0x26, seq});
    for (int i = 0; i < outputs; ++i)
        data.append(char(i & 0xFF));
    return data;
}

QByteArray channelValue(quint16 channel, quint8 value)
{
    QByteArray data = bytes({0x30});
    appendU16(data, channel);
    data.append(char(value));
    return data;
}

QByteArray colourCycle(quint8 seq, quint8 output, quint16 rise)
{
    QByteArray data = bytes({0x32, seq, output});
    appendU16(data, rise);
    return data;
}

QByteArray stopCycle(quint8 output)
{
    return bytes({0x0A, output});
}

QByteArray fastConfigRecord(quint8 counter, quint8 outputs, quint8 number, const QDmxIo &io)
{
    const MyOvEnum::EnumDmxIoType layout = io.getDmxLayout();
    // the limits the record carries: the colour channel, then white or intensity
    int first = 0;
    int second = -1;
    switch (layout) {
    case MyOvEnum::DMX_IO_RGB:
    case MyOvEnum::DMX_IO_CHANNEL:
        break;
    case MyOvEnum::DMX_IO_RGBI:
        first = 3;
        break;
    case MyOvEnum::DMX_IO_RGBW:
        second = 3;
        break;
    case MyOvEnum::DMX_IO_OTHER:
        first = -1;
        break;
    default:
        return QByteArray();
    }
    QByteArray record(13, '\0');
    OvBytes::putU8(record, 0, 0x10);
    OvBytes::putU8(record, 1, counter);
    OvBytes::putU8(record, 2, 0);
    OvBytes::putU8(record, 3, outputs);
    OvBytes::putU8(record, 4, number);
    OvBytes::putU8(record, 5, quint8(io.getBaseAddress() >> 8));
    OvBytes::putU8(record, 6, quint8(io.getBaseAddress() & 0xFF));
    OvBytes::putU8(record, 7, quint8(layout));
    OvBytes::putU8(record, 8, first < 0 ? 0 : io.getChannelMin(first));
    OvBytes::putU8(record, 9, first < 0 ? 0xFF : io.getChannelMax(first));
    OvBytes::putU8(record, 10, second < 0 ? 0 : io.getChannelMin(second));
    OvBytes::putU8(record, 11, second < 0 ? 0xFF : io.getChannelMax(second));
    OvBytes::putU8(record, 12, 1);
    return record;
}

QString frameText(const MyFrameDec &frame)
{
    const QMap<int, QString> names = MyFrameDecEnum::getCommandMap();
    const int command = frame.getCommand();
    const QString name = names.contains(command)
                             ? names.value(command)
                             : QStringLiteral("MyFrameDec: unknown command : %1").arg(command);
    return name + QStringLiteral(" - ") + QString::fromLatin1(frame.getData().toHex());
}

} // namespace Kyb02TestFrames
