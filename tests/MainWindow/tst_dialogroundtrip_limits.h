#ifndef TST_DIALOGROUNDTRIP_LIMITS_H
#define TST_DIALOGROUNDTRIP_LIMITS_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QStringList>

#include <tuple>

class QDialog;

// The installation file with every stored value of the parameter records at
// one extreme of its byte: each data byte of every used record of the tables
// that hold the parameter blocks of modules, IOs and links (the tables the
// parameter blocks name, those of values only), the two inline parameter
// bytes of every IO record that has no parameter record, and the values of
// its own every IO record holds (its pictures and consumption), and those
// of every clock's and camera's record. The
// first two bytes of a parameter record (used, and the kind or first value
// the reader tells the block by) stay as they are, but for a record its one
// object reads whole (a dimmer output's). `what` gets one line per
// table: its name and the number of records given the extreme.
QByteArray atRecordLimits(const QByteArray &file, quint8 extreme, QStringList *what);
// The same bytes each at a value of a short list (the ends of the boxes,
// small counts, a flag, a half), picked by the byte's offset in its record
// and `seed`: fields side by side in combinations no single value gives.
QByteArray atMixedBytes(const QByteArray &file, int seed, QStringList *what);

// The bits of a byte's offset in its record the check tells fields apart by.
constexpr int kOffsetBits = 8;
// The same bytes at 1, but those whose offset in their record has `bit` set,
// at 2: a two-byte field shows from which of its bytes is where.
QByteArray atOffsetBit(const QByteArray &file, int bit, QStringList *what);

// A field of two to four bytes: the offsets of its bytes in its record,
// the most significant first, side by side in either order (little- or
// big-endian), and a value it is given.
struct StoredField {
    QList<int> at;
    quint32 value = 0;
    bool operator==(const StoredField &o) const { return at == o.at && value == o.value; }
    bool operator<(const StoredField &o) const { return std::tie(value, at) < std::tie(o.value, o.at); }
};
Q_DECLARE_METATYPE(StoredField)
// The file as it is but for the bytes of `pair` in every record the limits
// reach, which hold its value.
QByteArray atStoredField(const QByteArray &file, const StoredField &pair, QStringList *what);

// The extremes a stored byte can hold: 0 and the byte's maximum, which is
// beyond the range of every percent box and makes words their maximum, 101,
// one above every percent box, and the largest and smallest signed byte
// (127 and -128).
const QList<quint8> &recordExtremes();

// A box of a dialog that shows a number: a spin box's value, a combo box's
// index, a slider's position, a time edit's seconds of the day, with the
// range it can show.
struct ShownNumber {
    double value = 0;
    double minimum = 0;
    double maximum = 0;
};
// The boxes of the dialog that show a number, by their object names (class
// and rank where a box has none), so that the same box is found again in the
// dialog opened on other records.
QMap<QString, ShownNumber> shownNumbers(const QDialog *dialog);

// The values every stored byte is given in turn to learn which boxes follow
// it: small ones, and ones within a box whose range starts higher.
const QList<quint8> &boxProbes();

// The stored bytes one above the boxes' ranges: from what a dialog's boxes
// show with every stored byte at each of boxProbes() (`shown`, in that
// order), each box whose value follows the byte on a line over three
// probes in a row gives the byte that line takes just past its maximum (or
// just past its minimum, where the value falls as the byte grows), and the
// largest byte that line takes short of its minimum (or of its maximum),
// where a byte can hold them. `which` gets a line a byte: the box's name
// and the byte, "(below)" for the one short of the range.
QList<quint8> oneAboveTheBoxes(const QList<QMap<QString, ShownNumber>> &shown, QStringList *which = nullptr);

// The boxes of those that follow a byte steeply enough to follow the two of
// a field (every stored byte at one probe gives the field 257 times it) or
// more of them.
QStringList mayFollowTwoBytes(const QList<QMap<QString, ShownNumber>> &shown);

// The fields of two to four bytes one above the boxes' ranges: of the boxes
// that may follow two bytes, those that show, with the bytes at
// atOffsetBit() of each bit in turn (`atBits`), a field whose bytes lie
// side by side (every stored byte at one probe gives a field of two bytes
// 257 times it, one of three 65793 times, one of four 16843009 times; the
// narrowest that reads 1 or 2 in each byte at every bit is the field); each
// gives the field's value just past the box's range and the largest just
// short of it (or the other way, where the value falls as the field grows).
// `which` gets a line a value: the box's name, the value and its bytes.
QList<StoredField> fieldsAboveTheBoxes(const QList<QMap<QString, ShownNumber>> &shown,
                                    const QList<QMap<QString, ShownNumber>> &atBits, QStringList *which = nullptr);

// A two-byte field whose box's range ends below 257 times a probe never
// follows both bytes at once; it follows its low byte with the high one at
// 0. The half sites give every byte of one parity of offset (0 even, 1 odd)
// a value, every other 0: at each of halfProbes() (atHalf), at 1 or 2 by a
// bit of the offset (atHalfBit), and at 1 with the byte at `next` too
// (atHalfWith), which finds the high byte beside the low one.
const QList<quint8> &halfProbes();
QByteArray atHalf(const QByteArray &file, int parity, quint8 probe, QStringList *what);
QByteArray atHalfBit(const QByteArray &file, int parity, int bit, QStringList *what);
QByteArray atHalfWith(const QByteArray &file, int parity, int next, QStringList *what);
// The boxes that follow the bytes of one parity (`half`, the dialog at each
// of halfProbes()) on a line but not every byte at once (`shown`).
QStringList followHalfOnly(const QList<QMap<QString, ShownNumber>> &shown,
                           const QList<QMap<QString, ShownNumber>> &half);
// The offset of the byte each of `boxes` follows, from the dialog at
// atHalfBit() of each bit in turn (`atBits`).
QMap<QString, int> lowBytesAt(const QList<QMap<QString, ShownNumber>> &half,
                              const QList<QMap<QString, ShownNumber>> &atBits, const QStringList &boxes);
// The two-byte fields one above the boxes of `lowAts`: those whose value
// changes with the byte beside their low byte at 1 (`withNext`, the dialog
// at atHalfWith() by that byte's offset), with the value just past the
// box's range.
QList<StoredField> pairsPastHalfBoxes(const QList<QMap<QString, ShownNumber>> &half, const QMap<QString, int> &lowAts,
                                    const QMap<int, QMap<QString, ShownNumber>> &withNext,
                                    QStringList *which = nullptr);

#endif // TST_DIALOGROUNDTRIP_LIMITS_H
