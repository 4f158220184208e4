#ifndef TESTPROGRAMDATA_H
#define TESTPROGRAMDATA_H

#include <QString>

#include "qinisettings.h"

// Points the files installed with the program (firmware, fonts,
// translations) at `dir`, a folder of the test: a firmware file a test adds
// lands there, not beside the test program where the next test would find
// it. Going out of scope gives the program its own folder back.
class TestProgramData
{
public:
    explicit TestProgramData(const QString &dir) { QIniSettings::setBundledDataPathOverride(dir); }
    ~TestProgramData() { QIniSettings::setBundledDataPathOverride(QString()); }
    TestProgramData(const TestProgramData &) = delete;
    TestProgramData &operator=(const TestProgramData &) = delete;
};

#endif // TESTPROGRAMDATA_H
