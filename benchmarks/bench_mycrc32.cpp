// Throughput of the firmware CRC over a 4 MiB image, in MiB/s.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtEndian>

#include "mycrc/mycrc32.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int size = 4 * 1024 * 1024;
    QByteArray image(size, Qt::Uninitialized);
    QRandomGenerator rng(1);
    for (int i = 0; i < size; i += 4)
        qToLittleEndian<quint32>(rng.generate(), image.data() + i);

    const int rounds = 20;
    quint32 last = 0;
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        MyCrc32 crc(0xFFFFFFFF, 0x04C11DB7);
        crc.addData(image);
        last = crc.getCrc();
    }
    const qint64 ns = qMax<qint64>(1, timer.nsecsElapsed());
    const double mibPerSecond = (double(rounds) * 4.0) / (double(ns) / 1e9);
    QTextStream(stdout) << "MyCrc32::addData over 4 MiB: "
                        << QString::number(mibPerSecond, 'f', 1) << " MiB/s (crc "
                        << QString::number(last, 16) << ")\n";
    return 0;
}
