#ifndef BENCHMEMORY_H
#define BENCHMEMORY_H

// The process's peak resident memory, as the benchmarks print it.
#include <QString>

#include <sys/resource.h>

inline QString peakResidentMemoryText()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives kilobytes
    return QStringLiteral("peak resident memory: %1 MB").arg(double(usage.ru_maxrss) / 1024.0, 0, 'f', 1);
}

#endif // BENCHMEMORY_H
