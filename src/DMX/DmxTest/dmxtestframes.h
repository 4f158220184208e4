#ifndef DMXTESTFRAMES_H
#define DMXTESTFRAMES_H

#include <QByteArray>
#include <QList>

class QDmxIo;

// The DMX data of the live test of one output and the reading of the
// module's answers. The first module model carries the output's index as it
// stands, the second one plus one; 16-bit items go high byte first.
namespace DmxTestFrames {

enum ModuleKind { KindOkyb01 = 52, KindOkyb02 = 74 };

// Sub-codes of the DMX command.
enum SubCode : quint8 {
    WriteConfig = 0x01,
    ReadConfig = 0x02,
    WriteValues = 0x06,
    ReadValues = 0x07,
    ValuesAnswer = 0x08,
    Kyb02ReadConfig = 0x11,
    Kyb02ConfigAnswer = 0x12,
    Kyb02ReadValues = 0x17,
    Kyb02ValuesAnswer = 0x18,
    Kyb02WriteValues = 0x24,
};

QByteArray readConfig(int kind, quint8 index, quint8 random);
QByteArray writeConfig(const QDmxIo &io);
QByteArray readValues(int kind, quint8 index);
QByteArray writeValues(int kind, quint8 index, quint8 random, int channels, const QList<unsigned char> &values);

// True when the answer holds the whole configuration record to compare.
bool configComplete(int kind, const QDmxIo &io, const QByteArray &answer);
// True when the module's configuration answer describes `io` as the
// installation holds it (always for a module model without a check).
bool configMatches(int kind, const QDmxIo &io, const QByteArray &answer);

// Where a value of a channel values answer goes.
enum Target { Red, Green, Blue, White, Intensity, Channel };
struct Value {
    Target target;
    int channel; // for Channel: the channel's index
    quint8 value;
};
// The values a channel values answer gives the controls of `io`; empty when
// the answer is short, names another output or has a count the test cannot
// show.
QList<Value> decodeValues(int kind, const QDmxIo &io, const QByteArray &answer);

} // namespace DmxTestFrames

#endif // DMXTESTFRAMES_H
