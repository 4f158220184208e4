/*
 * Holds the fixed description of the table numbers and answers look-ups by number or by section
 * name. One Index, built from kTables on first use, serves info() and both sectionNumber() forms;
 * ofTable() derives a text field from the same entries. The two order lists are kept by hand
 * beside kTables, so a change to a table may have to be made in both places.
 */
#include "ovtable.h"

#include <QHash>
#include <QString>

#include "ovbytes.h"

namespace {

// number, name, size, version, text offset, text length, list, blank first
const OvTableInfo kTables[] = {
    {0, nullptr, 8, -1, 8, 0, false, false},
    {1, "Modules", 84, 5, 20, 64, true, false},
    {2, "Inputs", 100, 6, 36, 64, true, false},
    {3, "Link", 36, 4, 36, 0, true, true},
    {4, "Condition", 20, 2, 20, 0, true, true},
    {5, "Horloge", 92, 4, 28, 64, true, true},
    {6, "Parametre 8", 12, 4, 12, 0, true, false},
    {8, "MyHouse", 84, 4, 20, 64, true, false},
    {9, "Memo", 84, 5, 20, 64, true, true},
    {10, "Memo List", 8, 2, 8, 0, true, true},
    {11, "Ambiance", 88, 3, 24, 64, true, true},
    {12, "LinkTemperature", 40, 3, 40, 0, true, true},
    {13, "Parametre 16", 20, 4, 20, 0, true, true},
    {14, "Parametre Global", 198, 10, 198, 0, true, false},
    {15, "Plage", 68, 2, 4, 64, true, true},
    {16, "ListePlage", 12, 2, 12, 0, true, true},
    {19, "AmbianceList", 8, 2, 8, 0, true, true},
    {20, "Variable", 96, 4, 32, 64, true, true},
    {21, "Parametre 32", 36, 4, 36, 0, true, true},
    {22, "Variable systeme", 96, 7, 32, 64, true, false},
    {23, "TextesIO", 8, 1, 8, 0, true, true},
    {24, "Textes", 128, 1, 1, 127, true, false},
    {25, "AmbianceGroup", 80, 2, 16, 64, true, true},
    {26, "AmbianceAct", 20, 2, 20, 0, true, true},
    {27, "Contact", 96, 2, 96, 0, true, true},
    {28, "Parametre 127", 132, 4, 132, 0, true, true},
    {29, "GSM IO", 16, 2, 16, 0, true, true},
    {30, nullptr, 0, 3, 0, 0, true, false},
    {31, nullptr, 0, 2, 0, 0, true, false},
    {32, "Periodic", 104, 2, 40, 64, true, false},
    {33, "Station", 80, 2, 16, 64, true, true},
    {34, "StationList", 8, 2, 8, 0, true, true},
    {35, "StationGroup", 68, 2, 4, 64, true, true},
    {36, "Code IR", 88, 2, 24, 64, true, true},
    {37, nullptr, 8, 1, 8, 0, false, false},
    {38, "Depend", 16, 3, 16, 0, true, true},
    {39, "Zone", 84, 3, 20, 64, true, true},
    {40, "Zone List", 8, 2, 8, 0, true, true},
    {41, "Parametre 48", 52, 4, 52, 0, true, false},
    {42, "Pict List", 8, 1, 8, 0, true, true},
    {43, "Pictures", 72, 1, 8, 64, true, true},
    {44, "Functions", 220, 2, 204, 16, true, false},
    {45, "Param DmxIO", 100, 1, 100, 0, true, true},
    {46, "Param Link Dmx", 20, 1, 20, 0, true, false},
    {47, nullptr, 72, 1, 72, 0, true, false},
    {48, "OKVO02 Screen", 100, 3, 100, 0, true, true},
    {49, "OKVO02 ScreenDetail", 24, 2, 24, 0, true, true},
    {50, "Parametre 256", 260, 4, 260, 0, true, true},
    {51, "Param TKVO", 204, 3, 204, 0, true, true},
    {52, nullptr, 124, 2, 124, 0, true, false},
    {53, "ParamDimmer", 8, 2, 8, 0, true, false},
    {54, "Camera List", 348, 2, 284, 64, true, true},
    {55, "Param Dyn", 44, 2, 44, 0, true, false},
    {128, nullptr, 0, 1, 0, 0, false, false},
    {241, "Ir Data", 516, 1, 516, 0, true, true},
};

struct Index {
    // Indexed by any quint8 without a bounds check; numbers that kTables lacks, such as 7, stay
    // null.
    const OvTableInfo *byNumber[256] = {};
    QHash<QString, int> byName;
    // the same names as the file's bytes, for the reader's line walk
    QHash<QByteArray, int> byNameBytes;
    // no line longer than the longest name names a section: the record
    // lines of a file are passed over without hashing them
    int longestName = 0;
    Index()
    {
        for (const OvTableInfo &t : kTables) {
            byNumber[t.number] = &t;
            if (t.sectionName)
                byName.insert(QString::fromLatin1(t.sectionName), t.number);
        }
        // These names have no named row in kTables. The codes 245, 246 and 254 have no row at all,
        // so info() gives null for them, while 128 has one.
        byName.insert(QStringLiteral("Version Fichier"), OvTableFileHeader);
        byName.insert(QStringLiteral("SoftVersion"), OvTableSoftVersion);
        byName.insert(QStringLiteral("QtData"), OvTableQtData);
        // sections of an older layout, no longer read
        for (const char *old : {"Screen", "ScreenDetail", "Param global TKVO", "Pict Lib", "Just List"})
            byName.insert(QString::fromLatin1(old), OvTableSkipped);
        // Runs after the last insert into byName, so the byte keys and the longest length cover
        // the special and skipped names too.
        for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
            byNameBytes.insert(it.key().toLatin1(), it.value());
            longestName = qMax(longestName, it.key().size());
        }
    }
};

const Index &index()
{
    // Built on the first call rather than at load: the table manager fills a static array through
    // info() during static initialization, when a global in this file might not be constructed
    // yet.
    static const Index idx;
    return idx;
}

} // namespace

namespace OvTextFields {

// An unknown number and a table without text both give a zero width, so callers need not look the
// table up first.
OvTextField ofTable(quint8 number)
{
    const OvTableInfo *t = OvTables::info(number);
    if (!t || t->textLength <= 0)
        return OvTextField{0, 0, 0};
    // a camera's name may fill its field; other names keep a last zero
    const bool keepsZero = t->textLength == kNameBytes && number != OvTableCameraList;
    // Modules gives offset 20, width 64, written 63; the camera list gives 284, 64, 64; Textes,
    // with a length of 127, gives 1, 127, 127.
    return OvTextField{t->textOffset, t->textLength, keepsZero ? kNameChars : t->textLength};
}

void putText(QByteArray &record, const OvTextField &field, const QString &text, const QTextCodec *codec)
{
    OvBytes::putText(record, field.offset, field.written, text, const_cast<QTextCodec *>(codec));
}

QString getText(const QByteArray &record, const OvTextField &field, const QTextCodec *codec)
{
    // Reads by width where putText() stops at written, so a name that fills all 64 bytes keeps its
    // last one.
    return OvBytes::getText(record, field.offset, field.width, const_cast<QTextCodec *>(codec));
}

} // namespace OvTextFields

namespace OvTables {

const OvTableInfo *info(quint8 number)
{
    return index().byNumber[number];
}

const QList<quint8> &writeOrder()
{
    // Holds the number of each kTables row with a section name, once. Nothing derives it from the
    // rows, so a new named table needs its place here.
    static const QList<quint8> order = {8,  1,  2,  3,  9,  10, 20, 5,  25, 11, 26, 19, 4,  53, 27, 24,
                                        29, 6,  13, 28, 21, 41, 50, 43, 42, 54, 51, 48, 49, 32, 33, 35,
                                        34, 36, 241, 15, 16, 39, 40, 38, 44, 23, 45, 55, 46, 14, 12, 22};
    return order;
}

const QList<quint8> &blankFirstOrder()
{
    // The same 35 tables that have blankFirst set in kTables; flag and list must change together.
    static const QList<quint8> order = {3,  10, 11, 26, 19, 25, 4,  48, 49, 33, 34, 35,
                                        15, 16, 39, 40, 38, 42, 28, 50, 12, 43, 13, 21,
                                        29, 23, 27, 36, 241, 45, 54, 20, 51, 5, 9};
    return order;
}

int sectionNumber(const QString &line)
{
    return index().byName.value(line, -1);
}

int sectionNumber(const QByteArray &line)
{
    const Index &idx = index();
    // The longest name, "OKVO02 ScreenDetail", has 19 characters, so a line of 20 bytes gives -1
    // without being hashed. A line end left on the line makes the name unknown.
    return line.size() > idx.longestName ? -1 : idx.byNameBytes.value(line, -1);
}

} // namespace OvTables
