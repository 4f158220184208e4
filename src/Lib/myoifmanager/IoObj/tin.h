#ifndef TIN_H
#define TIN_H

#include "ParamObj/qbaseparam.h"

// The legacy record of one IO in table 2 ("Inputs") of the installation file.
// Multi-byte fields are little-endian.
class TIn : public QOv2Record
{
public:
    static constexpr int kSize = 100;

    static constexpr int kInUse = 0;
    static constexpr int kFlags = 1;
    static constexpr int kModuleOffset = 2;
    static constexpr int kIoNumber = 4;
    static constexpr int kOv2Type = 11;
    static constexpr int kImages = 12;      // four words, states 0 to 3
    static constexpr int kConso = 30;
    static constexpr int kName = 36;
    static constexpr int kNameWidth = 64;

    TIn() : QOv2Record(kSize) {}
};

#endif // TIN_H
