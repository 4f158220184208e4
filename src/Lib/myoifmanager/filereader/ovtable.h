#ifndef OVTABLE_H
#define OVTABLE_H

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class QString;
class QTextCodec;

// Number of an OV2 table of the installation file. The values are the table
// numbers written in the records' reference bytes, so they never change.
enum OvTable : quint8 {
    OvTableDirectory = 0,
    OvTableModules = 1,
    OvTableInputs = 2,
    OvTableLink = 3,
    OvTableCondition = 4,
    OvTableHorloge = 5,
    OvTableParam8 = 6,
    OvTableHouse = 8,
    OvTableMemo = 9,
    OvTableMemoList = 10,
    OvTableAmbiance = 11,
    OvTableLinkTemperature = 12,
    OvTableParam16 = 13,
    OvTableParamGlobal = 14,
    OvTablePlage = 15,
    OvTableListePlage = 16,
    OvTableAmbianceList = 19,
    OvTableVariable = 20,
    OvTableParam32 = 21,
    OvTableVarSys = 22,
    OvTableTextesIo = 23,
    OvTableTextes = 24,
    OvTableAmbianceGroup = 25,
    OvTableAmbianceAct = 26,
    OvTableContact = 27,
    OvTableParam127 = 28,
    OvTableGsmIo = 29,
    OvTable30 = 30,
    OvTable31 = 31,
    OvTablePeriodic = 32,
    OvTableStation = 33,
    OvTableStationList = 34,
    OvTableStationGroup = 35,
    OvTableCodeIr = 36,
    OvTable37 = 37,
    OvTableDepend = 38,
    OvTableZone = 39,
    OvTableZoneList = 40,
    OvTableParam48 = 41,
    OvTablePictList = 42,
    OvTablePictures = 43,
    OvTableFunctions = 44,
    OvTableParamDmxIo = 45,
    OvTableParamLinkDmx = 46,
    OvTable47 = 47,
    OvTableOkvoScreen = 48,
    OvTableOkvoScreenDetail = 49,
    OvTableParam256 = 50,
    OvTableParamTkvo = 51,
    OvTable52 = 52,
    OvTableParamDimmer = 53,
    OvTableCameraList = 54,
    OvTableParamDyn = 55,
    OvTableQtData = 128,
    OvTableIrData = 241,
    // Clock kinds stored in the clock record, and the reader's section codes.
    OvTableSunrise = 242,
    OvTableSunset = 243,
    OvTableStartup = 244,
    OvTableFileHeader = 245,
    OvTableSoftVersion = 246,
    OvTableSkipped = 254,
    OvTableNone = 255
};

// What the file code knows of one table number.
struct OvTableInfo {
    quint8 number;
    const char *sectionName;  // null: never written as a section
    int recordSize;           // 0: no fixed records
    int version;              // current version (written, highest read)
    int textOffset;           // start of the text tail; == recordSize: none
    int textLength;           // bytes of the text field
    bool hasList;             // the table manager keeps records for it
    bool blankFirst;          // a rebuilt table starts with a blank record
};

// A text field of a record: where it starts, how many bytes it holds and how
// many bytes of text the model writes into it. A text is read up to its first
// zero or the field's end, so a field filled by another writer comes back
// whole; the model writes at most `written` bytes.
struct OvTextField {
    int offset;
    int width;
    int written;
};

namespace OvTextFields {
// A name field of 64 bytes: read whole, written with 63 bytes of text at
// most, its last byte left zero for the modules, which read a name up to its
// zero.
constexpr int kNameBytes = 64;
constexpr int kNameChars = kNameBytes - 1;

// The text of a table's records, from the text field the record table gives
// (a width of 0 for a table without one): the 64-byte names take 63 bytes
// of text, the camera names, the texts of "Textes" and the function names
// fill their fields.
OvTextField ofTable(quint8 table);

// A text through the installation's code page (the default code page
// without a codec), at most the field's written bytes, zeros after it; read
// up to the first zero or the field's width.
void putText(QByteArray &record, const OvTextField &field, const QString &text, const QTextCodec *codec);
QString getText(const QByteArray &record, const OvTextField &field, const QTextCodec *codec);

// Text fields of records written whole as hexadecimal.
constexpr OvTextField kContactNumber{1, 24, 24};
constexpr OvTextField kContactName{32, kNameBytes, kNameBytes};
constexpr OvTextField kScreenName{36, kNameBytes, kNameBytes}; // "OKVO02 Screen": a room, a floor or a display
} // namespace OvTextFields

namespace OvTables {

// The entry of a table number, null for a number that is no table.
const OvTableInfo *info(quint8 number);

// The 48 table sections in the order the writer puts them in a file.
const QList<quint8> &writeOrder();

// The tables given a blank record 0 when the tables are rebuilt, in the
// order the rebuild appends them.
const QList<quint8> &blankFirstOrder();

// The number of a section name line, or -1 when the line names no section.
// Compared on the whole line, case-sensitively.
int sectionNumber(const QString &line);
// The same for a line as the file's Latin-1 bytes.
int sectionNumber(const QByteArray &line);

} // namespace OvTables

#endif // OVTABLE_H
