#ifndef OVCONSTANTS_H
#define OVCONSTANTS_H

#include <QDataStream>

// Project-wide constants that every layer shares.
namespace OvConstants {

// Every versioned stream of the program (installation file QtData section,
// status values, clipboard) is written and read with this stream version, so
// that a file written by one build reads back in another.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

// Code page of the text fields of the installation file's fixed records.
constexpr int kDefaultCodePage = 1252;

} // namespace OvConstants

#endif // OVCONSTANTS_H
