#ifndef TST_DIALOGROUNDTRIP_LIMITS_H
#define TST_DIALOGROUNDTRIP_LIMITS_H

#include <QByteArray>
#include <QList>
#include <QStringList>

// The installation file with every stored value of the parameter records at
// one extreme of its byte: each data byte of every used record of the tables
// that hold the parameter blocks of modules, IOs and links (the tables the
// parameter blocks name, those of values only), the two inline parameter
// bytes of every IO record that has no parameter record, and the values of
// its own every IO record holds (its pictures and consumption). The
// first two bytes of a parameter record (used, and the kind or first value
// the reader tells the block by) stay as they are, but for a record its one
// object reads whole (a dimmer output's). `what` gets one line per
// table: its name and the number of records given the extreme.
QByteArray atRecordLimits(const QByteArray &file, quint8 extreme, QStringList *what);

// The extremes a stored byte can hold: 0 and the byte's maximum, which is
// beyond the range of every percent box and makes words their maximum, 101,
// one above every percent box, and the largest and smallest signed byte
// (127 and -128).
const QList<quint8> &recordExtremes();

#endif // TST_DIALOGROUNDTRIP_LIMITS_H
