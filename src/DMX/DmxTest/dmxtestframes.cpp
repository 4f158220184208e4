#include "dmxtestframes.h"

#include <QDebug>

#include "IoObj/qdmxio.h"

namespace DmxTestFrames {

namespace {

quint16 dmxTestChannelMask(int channels)
{
    return channels <= 0 ? 0 : quint16((1u << qMin(channels, 16)) - 1);
}

QByteArray dmxTestBytes(std::initializer_list<int> bytes)
{
    QByteArray data;
    for (int b : bytes)
        data.append(char(quint8(b)));
    return data;
}

} // namespace

QByteArray readConfig(int kind, quint8 index, quint8 random)
{
    if (kind == KindOkyb02)
        return dmxTestBytes({Kyb02ReadConfig, random, index + 1});
    return dmxTestBytes({ReadConfig, index});
}

QByteArray writeConfig(const QDmxIo &io)
{
    const int n = io.getNumberOfActiveChannel();
    const quint16 base = io.getBaseAddress();
    QByteArray data = dmxTestBytes({WriteConfig, io.getIoIndex(), base >> 8, base & 0xFF, n});
    for (int i = 0; i < n; ++i)
        data += dmxTestBytes({io.getChannelMin(i), io.getChannelMax(i)});
    return data;
}

QByteArray readValues(int kind, quint8 index)
{
    if (kind == KindOkyb02)
        return dmxTestBytes({Kyb02ReadValues, index + 1});
    return dmxTestBytes({ReadValues, index});
}

QByteArray writeValues(int kind, quint8 index, quint8 random, int channels, const QList<unsigned char> &values)
{
    const quint16 mask = dmxTestChannelMask(channels);
    QByteArray data = kind == KindOkyb02
                          ? dmxTestBytes({Kyb02WriteValues, random, index + 1, mask & 0xFF, 0x00, 0x01})
                          : dmxTestBytes({WriteValues, random, index, mask >> 8, mask & 0xFF, 0x00, 0x00});
    for (unsigned char v : values)
        data.append(char(v));
    return data;
}

bool configComplete(int kind, const QDmxIo &, const QByteArray &answer)
{
    if (kind == KindOkyb02)
        return answer.size() >= 7;
    if (kind != KindOkyb01)
        return true;
    // The record holds the pairs of the module's own count (byte 4): one
    // shorter was cut on the way, while a module that knows fewer channels
    // than the output sends a whole record of another configuration.
    return answer.size() >= 5 && answer.size() >= 5 + 2 * quint8(answer.at(4));
}

bool configMatches(int kind, const QDmxIo &io, const QByteArray &answer)
{
    const auto at = [&answer](int i) { return quint8(answer.at(i)); };
    if (kind == KindOkyb02) {
        if (answer.size() < 7)
            return false;
        const quint16 base = quint16(at(4) << 8 | at(5));
        return at(6) == quint8(io.getDmxLayout()) && base == io.getBaseAddress();
    }
    if (kind != KindOkyb01)
        return true;
    const int n = io.getNumberOfActiveChannel();
    if (answer.size() < 2 * n + 5) {
        qDebug() << "frame to short " << answer.toHex();
        return false;
    }
    // the address as the write frame puts it: high byte, low byte
    if (quint16(at(2) << 8 | at(3)) != io.getBaseAddress() || at(4) != n)
        return false;
    for (int i = 0; i < n; ++i) {
        if (at(5 + 2 * i) != io.getChannelMin(i) || at(6 + 2 * i) != io.getChannelMax(i))
            return false;
    }
    return true;
}

namespace {

QList<Value> dmxTestKyb02Values(const QDmxIo &io, const QByteArray &answer)
{
    if (quint8(answer.at(0)) != Kyb02ValuesAnswer)
        return {};
    if (quint8(answer.at(2)) != quint8(io.getIoIndex() + 1)) {
        qDebug() << " receveived staus from another Io";
        return {};
    }
    const int k = quint8(answer.at(3));
    if (answer.size() < 4 + k) {
        qDebug() << "frame too short for CODMX kyb2 status";
        return {};
    }
    const auto v = [&answer](int i) { return quint8(answer.at(4 + i)); };
    switch (k) {
    case 3:
        return {{Red, 0, v(0)}, {Green, 0, v(1)}, {Blue, 0, v(2)}};
    case 4: {
        QList<Value> values{{Red, 0, v(0)}, {Green, 0, v(1)}, {Blue, 0, v(2)}};
        if (io.getDmxLayout() == MyOvEnum::DMX_IO_RGBI)
            values.append({Intensity, 0, v(3)});
        else if (io.getDmxLayout() == MyOvEnum::DMX_IO_RGBW)
            values.append({White, 0, v(3)});
        return values;
    }
    case 5:
        return {{Red, 0, v(0)}, {Green, 0, v(1)}, {Blue, 0, v(2)}, {White, 0, v(3)}, {Intensity, 0, v(4)}};
    default:
        qDebug() << "number of channelnot treated for kyb2 modules";
        return {};
    }
}

QList<Value> dmxTestKyb01Values(const QDmxIo &io, const QByteArray &answer)
{
    constexpr int kFirst = 10;
    const auto v = [&answer](int i) { return quint8(answer.at(kFirst + i)); };
    const auto needs = [&answer](int count) {
        if (answer.size() >= kFirst + count)
            return true;
        qDebug() << "frame too short";
        return false;
    };
    switch (io.getDmxLayout()) {
    case MyOvEnum::DMX_IO_RGB:
        return needs(3) ? QList<Value>{{Red, 0, v(0)}, {Green, 0, v(1)}, {Blue, 0, v(2)}} : QList<Value>{};
    case MyOvEnum::DMX_IO_RGBI:
        return needs(4) ? QList<Value>{{Red, 0, v(0)}, {Green, 0, v(1)}, {Blue, 0, v(2)}, {Intensity, 0, v(3)}}
                        : QList<Value>{};
    case MyOvEnum::DMX_IO_RGBW:
        return needs(4) ? QList<Value>{{Red, 0, v(0)}, {Green, 0, v(1)}, {Blue, 0, v(2)}, {White, 0, v(3)}}
                        : QList<Value>{};
    case MyOvEnum::DMX_IO_RGBWI:
        return needs(5) ? QList<Value>{{Red, 0, v(0)}, {Green, 0, v(1)}, {Blue, 0, v(2)}, {White, 0, v(3)},
                                       {Intensity, 0, v(4)}}
                        : QList<Value>{};
    case MyOvEnum::DMX_IO_CHANNEL:
    case MyOvEnum::DMX_IO_OTHER: {
        QList<Value> values;
        const int k = quint8(answer.at(3));
        for (int i = 0; i < k && kFirst + i < answer.size(); ++i)
            values.append({Channel, i, v(i)});
        return values;
    }
    case MyOvEnum::DMX_IO_UNDEFINED:
        qWarning() << "Unknown dmx type";
        return {};
    }
    return {};
}

} // namespace

QList<Value> decodeValues(int kind, const QDmxIo &io, const QByteArray &answer)
{
    if (answer.size() < 4) {
        qDebug() << "frame too short";
        return {};
    }
    return kind == KindOkyb02 ? dmxTestKyb02Values(io, answer) : dmxTestKyb01Values(io, answer);
}

} // namespace DmxTestFrames
