// Throughput of the firmware CRC over a 4 MiB image, in MiB/s, next to zlib's
// crc32 over the same buffer in the same process. The two compute different
// CRCs (zlib's is reflected); the ratio says whether checking a whole image
// costs about what a general-purpose CRC costs. The table path (byte by byte)
// is the reference: the fast path must give the same value.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtEndian>

#include <zlib.h>

#include "mycrc/mycrc32.h"

namespace {

double mibPerSecond(qint64 ns, int rounds, int size)
{
    return (double(rounds) * size / (1024.0 * 1024.0)) / (double(qMax<qint64>(1, ns)) / 1e9);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int size = 4 * 1024 * 1024;
    QByteArray image(size, Qt::Uninitialized);
    QRandomGenerator rng(1);
    for (int i = 0; i < size; i += 4)
        qToLittleEndian<quint32>(rng.generate(), image.data() + i);

    const int rounds = 40;
    QTextStream out(stdout);

    // Reference: the byte table, one byte at a time.
    MyCrc32 reference(0xFFFFFFFF, 0x04C11DB7);
    for (int i = 0; i < size; i += 4)
        for (int b = 3; b >= 0; --b)
            reference.addByte(quint8(image[i + b]));

    quint32 ours = 0;
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        MyCrc32 crc(0xFFFFFFFF, 0x04C11DB7);
        crc.addData(image);
        ours = crc.getCrc();
    }
    const double oursRate = mibPerSecond(timer.nsecsElapsed(), rounds, size);

    uLong zcrc = 0;
    timer.restart();
    for (int r = 0; r < rounds; ++r)
        zcrc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(image.constData()), uInt(size));
    const double zlibRate = mibPerSecond(timer.nsecsElapsed(), rounds, size);

    out << "MyCrc32::addData over 4 MiB: " << QString::number(oursRate, 'f', 1) << " MiB/s (crc "
        << QString::number(ours, 16) << ", table reference " << QString::number(reference.getCrc(), 16)
        << (ours == reference.getCrc() ? ", identical" : ", MISMATCH") << ")\n";
    out << "zlib crc32 over 4 MiB: " << QString::number(zlibRate, 'f', 1) << " MiB/s (crc "
        << QString::number(quint32(zcrc), 16) << ")\n";
    out << "throughput ratio MyCrc32 / zlib: " << QString::number(oursRate / zlibRate, 'f', 2) << "\n";
    return ours == reference.getCrc() ? 0 : 1;
}
