#ifndef TLINK_H
#define TLINK_H

#include <QByteArray>
#include <QtGlobal>

#include "ParamObj/qbaseparam.h"

// One link record of OV2 table 3 (36 bytes). Fields are read and written at
// their offsets; 16-bit words are little-endian.
class TLink : public QOv2Record {
public:
    static constexpr int kSize = 36;

    enum Field {
        InUse = 0,            // 1 when the record is in use
        InputTable = 1,       // OV2 table of the input object
        InputOffset = 2,      // word: OV2 offset of the input object
        OutputTable = 4,      // OV2 table of the output object
        Key = 5,              // key of a multi-key input, 0..32
        OutputOffset = 6,     // word: OV2 offset of the output object
        InputEvent = 8,
        Command = 9,
        ExtraByte = 10,       // kept and written back unchanged
        Value = 11,
        Time = 12,            // word, seconds
        FirstCondition = 14,  // word: first condition record (table 4)
        TempoTime = 16,       // word, seconds
        TempoFlags = 18,
        DelayMode = 19,
        Delay = 20,           // word, seconds
        ParamTable = 22,      // 0 inline, else the table of the parameter record
        Param = 23,           // two inline bytes or word: parameter record offset
        InputExtraKind = 26,  // 0 inline, 13 input parameter, 28 access card, 44 function
        InputData = 27,       // two inline bytes or word: input-side record offset
        NextTable = 29,       // 3 when a next link record follows
        NextOffset = 34       // word: next link record of the same input
    };

    TLink() : QOv2Record(kSize) {}
    // A record taken from file bytes; shorter input is zero-padded, longer cut.
    explicit TLink(const QByteArray &bytes);

    quint8 u8(int offset) const;
    void setU8(int offset, quint8 value);
    quint16 le16(int offset) const;
    void setLe16(int offset, quint16 value);

    // The two bytes at 23..24 as they stand (inline parameter or record offset).
    QByteArray paramBytes() const { return bytes().mid(Param, 2); }
};

// One condition record of OV2 table 4 (20 bytes).
class TCondition : public QOv2Record {
public:
    static constexpr int kSize = 20;

    enum Field {
        InUse = 0,
        ObjectKind = 1,      // 2 IO, 5 clock, 9 memo, 11 scene, 20 variable, 22 system variable
        ObjectOffset = 2,    // word: OV2 offset of the tested object (0 for a clock)
        Action = 4,
        Data = 5,            // ten data bytes 5..14; 15..17 stay 0
        NextOffset = 18      // word: next condition record of the same link, 0 on the last
    };

    TCondition() : QOv2Record(kSize) {}
    explicit TCondition(const QByteArray &bytes);

    quint8 u8(int offset) const;
    void setU8(int offset, quint8 value);
    quint16 le16(int offset) const;
    void setLe16(int offset, quint16 value);
};

#endif // TLINK_H
