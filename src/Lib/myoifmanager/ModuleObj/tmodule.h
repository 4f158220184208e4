#ifndef TMODULE_H
#define TMODULE_H

#include <QByteArray>
#include <QVersionNumber>

#include "ParamObj/qbaseparam.h"

// Module record of table 1 of the installation file, 84 bytes, little-endian:
// byte 0 in use, 1 flags, 2-3 record index, 4-7 serial, 8-9 type code, 10-11
// firmware version, 20-83 name in the installation's code page.
class TModule : public QOv2Record
{
public:
    static constexpr int kSize = 84;
    static constexpr int kFlagsOffset = 1;
    static constexpr int kIndexOffset = 2;
    static constexpr int kSerialOffset = 4;
    static constexpr int kTypeOffset = 8;
    static constexpr int kVersionOffset = 10;
    static constexpr int kNameOffset = 20;
    static constexpr int kNameWidth = 64;

    TModule() : QOv2Record(kSize) {}

    // The number bytes 10-11 keep of a firmware version: its first one.
    static quint16 versionNumberOf(const QVersionNumber &version)
    {
        return version.isNull() ? 0 : quint16(version.majorVersion());
    }
};

#endif // TMODULE_H
