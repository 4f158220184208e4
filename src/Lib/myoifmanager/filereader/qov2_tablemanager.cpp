#include "filereader/qov2_tablemanager.h"

#include <QTextCodec>
#include <QVarLengthArray>
#include <QtDebug>

#include <algorithm>

#include "ModuleObj/qbasemoduledefs.h"
#include "ovbytes.h"

namespace {

constexpr int kDirectoryEntries = 56;

const OvTableInfo *sized(quint8 table)
{
    const OvTableInfo *t = OvTables::info(table);
    return (t && t->recordSize > 0) ? t : nullptr;
}

// The value of a hexadecimal digit, -1 for any other character.
int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

QByteArray tableTextUpToNul(const QByteArray &bytes, int max)
{
    const QByteArray field = bytes.left(max);
    const int nul = field.indexOf('\0');
    return nul < 0 ? field : field.left(nul);
}

// A text taken from a line as a save writes it: a carriage return inside a
// line (only its end is the line's) becomes a space, as the writer makes of
// any line end in a text. Kept, it would be written one way in the line and
// another in the hexadecimal records that repeat the text (a touch screen's
// room names), and the next open would read another name.
QByteArray lineText(QByteArray text)
{
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

// Takes `width` hexadecimal digits from the front of `src` (fewer when it is
// shorter) and removes them whether or not they form a number; a field that
// is no number gives 0.
quint32 takeHex(QByteArray &src, int width)
{
    QByteArray digits = src.left(width);
    src.remove(0, digits.size());
    // Each byte cell writes a value below 0x10 with a leading space, so a
    // space stands for a 0 digit wherever it is in a word ("19 6" is 0x1906).
    digits.replace(' ', '0');
    bool ok = false;
    const quint32 value = digits.toUInt(&ok, 16);
    return ok ? value : 0;
}

// What trimming would leave empty, without making the trimmed copy.
bool isBlank(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    });
}

} // namespace

qOV2_TableManager::qOV2_TableManager()
    : m_codec(OvBytes::codecByName("Windows-1252"))
{
    for (int i = 0; i < kDirectoryEntries; ++i)
        m_directory.append(QByteArray(8, '\0'));
}

qOV2_TableManager::~qOV2_TableManager() = default;

qOV2_TableManager::Table *qOV2_TableManager::list(quint8 table)
{
    const OvTableInfo *t = OvTables::info(table);
    return (t && t->hasList) ? &m_tables[table] : nullptr;
}

const qOV2_TableManager::Table *qOV2_TableManager::list(quint8 table) const
{
    const OvTableInfo *t = OvTables::info(table);
    return (t && t->hasList) ? &m_tables[table] : nullptr;
}

int qOV2_TableManager::GetTableCount(quint8 table) const
{
    if (table == OvTableQtData)
        return m_qtData.size();
    if (table == 37 || table == 47 || table == 52 || table == OvTableSkipped)
        return 0;
    const Table *l = list(table);
    if (!l) {
        qDebug() << "Table not handled " << int(table);
        return 0;
    }
    return int(l->size());
}

int qOV2_TableManager::GetStructSize(quint8 table, quint8)
{
    if (table == OvTableQtData)
        return -1;
    const OvTableInfo *t = sized(table);
    if (!t) {
        qDebug() << "[ERROR] GetStructSize table not found: " << int(table);
        return -1;
    }
    return t->recordSize;
}

int qOV2_TableManager::GetTextOffset(quint8 table, quint8)
{
    if (table == OvTableQtData)
        return -1;
    const OvTableInfo *t = sized(table);
    return t ? t->textOffset : -1;
}

int qOV2_TableManager::getLastTableVersion(quint8 table)
{
    const OvTableInfo *t = OvTables::info(table);
    if (!t || t->version < 0) {
        qDebug() << "[ERROR] getLastTableVersion  version not found table N°" << int(table);
        return -1;
    }
    return t->version;
}

bool qOV2_TableManager::validateTableNumber(quint8 number, OvTable &table)
{
    table = OvTable(number);
    if (number == OvTableQtData)
        return false;
    if (number <= 55 ? (number != 7 && number != 17 && number != 18) : number == OvTableIrData)
        return true;
    qDebug() << "Table not handled " << int(number);
    return false;
}

QByteArray qOV2_TableManager::allocateTablePtr(quint8 table)
{
    const int size = GetStructSize(table);
    return size > 0 ? QByteArray(size, '\0') : QByteArray();
}

int qOV2_TableManager::AddInTable(quint8 table, const QByteArray &record)
{
    // what list() and sized() ask, with one look-up: a save adds a record
    // for every IO, link and condition
    const OvTableInfo *t = OvTables::info(table);
    if (!t || !t->hasList || t->recordSize <= 0) {
        qDebug() << "[ERROR] AddInTable table not found :" << int(table);
        return -1;
    }
    Table *l = &m_tables[table];
    // Records are named by 16-bit indexes: a record past them could never be
    // referred to, and would be taken for another one.
    if (l->size() >= kMaxRecords) {
        if (!m_overflow)
            qWarning() << "Table" << int(table) << "is full:" << kMaxRecords << "records";
        m_overflow = true;
        return -1;
    }
    // a record of the table's size, as the builders make them, is kept as
    // it is (shared, not copied)
    if (record.size() == t->recordSize) {
        l->push_back(record);
        return int(l->size()) - 1;
    }
    QByteArray r = record.left(t->recordSize);
    if (r.size() < t->recordSize)
        r.append(QByteArray(t->recordSize - r.size(), '\0'));
    l->push_back(r);
    return int(l->size()) - 1;
}

void qOV2_TableManager::createBlankItem(quint8 table)
{
    static const QList<quint8> blankable = {3,  4,  5,  9,  10, 11, 12, 13, 15, 16, 19, 20, 21, 22, 23,
                                            24, 25, 26, 27, 28, 29, 33, 34, 35, 36, 38, 39, 40, 42, 43,
                                            45, 48, 49, 50, 51, 54, 241};
    if (!blankable.contains(table)) {
        qDebug() << "Blank item not handled" << int(table);
        return;
    }
    AddInTable(table, allocateTablePtr(table));
}

const std::array<bool, 256> qOV2_TableManager::s_sectionTables = [] {
    std::array<bool, 256> listed{};
    for (int n = 1; n < 256; ++n) {
        const OvTableInfo *t = OvTables::info(quint8(n));
        listed[size_t(n)] = t && t->hasList && t->sectionName;
    }
    return listed;
}();

const QByteArray *qOV2_TableManager::otherItemInOif(quint8 table, quint16 index) const
{
    if (table == OvTableDirectory)
        return index < m_directory.size() ? &m_directory.at(index) : nullptr;
    const OvTableInfo *t = OvTables::info(table);
    if (!t || !t->hasList || !t->sectionName) {
        qDebug() << "Table not handled " << int(table);
        return nullptr;
    }
    const Table &l = m_tables[table];
    return index < l.size() ? &l[index] : nullptr;
}

QByteArray qOV2_TableManager::getTextField(quint8 table, int index) const
{
    const OvTableInfo *t = sized(table);
    if (!t || t->textOffset >= t->recordSize) {
        qWarning() << "Table not handled" << int(table);
        return QByteArray();
    }
    if (index < 0 || index > 0xFFFF)
        return QByteArray();
    const QByteArray *record = getItemInOif(table, quint16(index));
    if (!record)
        return QByteArray();
    return tableTextUpToNul(record->mid(t->textOffset), t->textLength);
}

void qOV2_TableManager::clear()
{
    for (quint8 n = 1; n != 0; ++n) {
        const OvTableInfo *t = OvTables::info(n);
        if (t && t->sectionName)
            m_tables[n].clear();
    }
    m_textIndex.clear();
    m_textIndexed = 0;
    m_overflow = false;
    m_qtData.clear();
    m_softVersionList.clear();
}

void qOV2_TableManager::clearTables()
{
    for (Table &t : m_tables)
        t.clear();
    m_textIndex.clear();
    m_textIndexed = 0;
    m_overflow = false;
}

// --- readers ---------------------------------------------------------------

bool qOV2_TableManager::readTable(quint8 table, quint8 version, const QByteArray &line)
{
    const OvTableInfo *t = sized(table);
    if (!t)
        return false;
    QByteArray record(t->recordSize, '\0');
    const int h = t->textOffset;
    // Only the cells and the tail the record can hold are looked at, so an
    // overlong line is cut, never trusted.
    const int cellChars = qMin(line.size(), 2 * h);
    // A line as the writer puts it: every cell two digits or a blank and a
    // digit, decoded straight into the record.
    bool decoded = false;
    if (cellChars == 2 * h && h > 0) {
        // a blank stands for a 0 digit
        decoded = OvBytes::decodeHexPairs(line.constData(), h, record.data(), true);
        if (!decoded)
            record.fill('\0');
    }
    if (cellChars > 0 && !decoded) {
        // The cells decode as a hexadecimal text does: a blank is a 0 digit,
        // any other character that is no digit is passed over, and the
        // digits pair from the end of the cells, so that an odd count leaves
        // the first digit alone as the low half of the first byte. Straight
        // into the record: a file's lines cost no copy of their cells.
        QVarLengthArray<uchar, 512> bytes(h);
        int first = h;
        bool low = true;
        const char *cells = line.constData();
        for (int i = cellChars - 1; i >= 0; --i) {
            const char ch = cells[i];
            const int digit = ch == ' ' ? 0 : hexDigit(ch);
            if (digit < 0)
                continue;
            if (low) {
                bytes[--first] = uchar(digit);
                low = false;
            } else {
                bytes[first] = uchar(bytes[first] | (digit << 4));
                low = true;
            }
        }
        std::copy(bytes.constBegin() + first, bytes.constEnd(), record.begin());
    }
    if (h < t->recordSize && 2 * h < line.size()) {
        const int tail = qMin(line.size() - 2 * h, t->recordSize - h);
        const QByteArray text = lineText(line.mid(2 * h, tail));
        std::copy(text.constBegin(), text.constEnd(), record.begin() + h);
    }
    if (int(version) > t->version)
        return false;
    return AddInTable(table, record) >= 0;
}

// The older line forms: hexadecimal numbers taken from the front of the line
// in the order `fields` gives ("b4" a byte at offset 4, "w2" a 16-bit value,
// "d4" a 32-bit value, "t20" the rest of the line as the text at 20), stored
// at the offsets of the current layout.
bool qOV2_TableManager::readFields(quint8 table, const QByteArray &line, const char *fields, int textMax)
{
    const OvTableInfo *t = sized(table);
    if (!t)
        return false;
    QByteArray record(t->recordSize, '\0');
    QByteArray src = line;
    const QList<QByteArray> tokens = QByteArray(fields).split(' ');
    for (const QByteArray &token : tokens) {
        if (token.isEmpty())
            continue;
        const int offset = token.mid(1).toInt();
        switch (token.at(0)) {
        case 'b':
            OvBytes::putU8(record, offset, quint8(takeHex(src, 2)));
            break;
        case 'w':
            OvBytes::putLe16(record, offset, quint16(takeHex(src, 4)));
            break;
        case 'd':
            OvBytes::putLe32(record, offset, takeHex(src, 8));
            break;
        case 't': {
            const QByteArray text = lineText(tableTextUpToNul(src, qMin(textMax, t->recordSize - offset)));
            std::copy(text.constBegin(), text.constEnd(), record.begin() + offset);
            break;
        }
        default:
            break;
        }
    }
    return AddInTable(table, record) >= 0;
}

namespace {

// One reader with an older line form: the versions up to `refusedUpTo` are
// refused (-1: none), those up to `olderUpTo` are read field by field, the
// later ones go to the generic reader.
struct OldForm {
    quint8 table;
    int refusedUpTo;
    int olderUpTo;
    const char *fields;
    int textMax;
    const char *refusal;
};

QByteArray allBytes(int count)
{
    QByteArray spec;
    for (int i = 0; i < count; ++i)
        spec += 'b' + QByteArray::number(i) + ' ';
    return spec;
}

const OldForm *oldForm(quint8 table)
{
    static const QByteArray functions = allBytes(220);
    static const QByteArray cameras = allBytes(348);
    static const QByteArray tkvo = allBytes(200);
    static const OldForm forms[] = {
        {1, 3, 4, "b0 b1 d4 w2 w8 w10 w12 w14 b16 b17 b18 t20", 63, "[ERROR] TABLE MODULE Version not handled"},
        {9, 3, 4, "b0 b1 w2 w4 b6 w10 w12 w14 w16 b7 b8 b9 t20", 63, "[ERROR] TABLE MEMO Version not handled"},
        {10, 0, 1, "b0 b1 w2 w4", 0, "[ERROR] TABLE MEMOLIST Version not handled"},
        {20, 2, 3,
         "b0 b1 b2 b3 b4 b5 b6 b7 b9 b8 w10 w12 w14 w16 w18 b20 b21 b22 b23 w24 b28 b29 w30 t32", 63,
         "[ERROR] TABLE VARIABLE Version not handled"},
        {22, 5, 6,
         "b0 b1 b2 b3 b4 b5 b6 b7 b9 b8 w10 w12 w14 w16 w18 b20 b21 b22 b23 w24 b28 b29 w30 t32", 63,
         "[ERROR] TABLE VARSYS Version not handled"},
        {5, 2, 3, "b0 b4 b5 b6 b1 b8 b9 b10 b24 b25 b26 b13 w14 w16 w18 w20 w22 b12 w2 t28", 64,
         "[ERROR] TABLE HORLOGE Version not handled"},
        {8, 2, 3, "b0 w4 w6 w8 b1 b2 b3 w10 w12 w14 w16 t20", 63, "[ERROR] TABLE HOUSE Version not handled"},
        {11, 1, 2, "b0 b1 w2 w4 b6 b7 b8 b9 w10 w12 w14 w16 b18 w20 t24", 63, "[ERROR] Version not handled"},
        {25, 0, 1, "b0 b1 w2 b4 b5 b6 b7 w8 w10 w12 w14 t16", 63, "[ERROR] Version not handled"},
        {19, 0, 1, "b0 b1 w2 w4", 0, "[ERROR] Version not handled"},
        {26, 0, 1, "b0 b1 b2 b3 b4 b5 b6 b7 b8 b9 w10 w12 w14 b16", 0, "[ERROR] Version not handled"},
        {29, 0, 1, "b0 b1 w2 b4 b5 w6 w8 b10 b12 b13 b14", 0, "[ERROR] TABLE GSMIO Version not handled"},
        {23, -1, 0, "b0 b1 w2 b4 b5 w6", 0, nullptr},
        {43, -1, 0, "b0 b1 w2 w4 w6 t8", 63, nullptr},
        {42, -1, 0, "b0 b1 w2 w4 w6", 0, nullptr},
        {32, 0, 1, "b0 b1 b2 b3 b4 b5 w6 d8 d12 d16 d20 w24 w26 w28 w30 w32 b34 b35 w36 b38 t40", 63,
         "[ERROR] TABLE Periodic Version not handled"},
        {33, 0, 1, "b0 b1 w2 b4 b5 b6 b7 w8 w10 w12 w14 t16", 63, "[ERROR] TABLE Station Version not handled"},
        {34, 0, 1, "b0 b1 w2 w4", 0, "[ERROR] TABLE Station Version not handled"},
        {35, 0, 1, "b0 b1 w2 t4", 63, "[ERROR] TABLE Station Version not handled"},
        {36, 0, 1, "b0 b2 b3 w4 w6 w8 w10 w12 w14 w16 b18 b19 b20 b21 b22 b23 t24", 63,
         "[ERROR] TABLE IRCODE Version not handled"},
        {15, 0, 1, "b0 w2 t4", 63, "[ERROR] TABLE Plage Version not handled"},
        {16, 0, 1, "b0 b1 b2 b4 b5 b6 w8", 0, "[ERROR] TABLE PlageList Version not handled"},
        {39, 1, 2, "b0 b1 w2 w4 w6 w8 w10 b12 b13 b14 b15 w16 t20", 63, "[ERROR] TABLE Zone Version not handled"},
        {40, 0, 1, "b0 b1 w2 w4", 0, "[ERROR] TABLE Zone Version not handled"},
        {38, 1, 2, "b0 b1 w2 b4 b5 b6 b7 b8 b9 b10 b11 w12", 0, "[ERROR] TABLE Depend Version not handled"},
        {44, -1, 1, functions.constData(), 0, nullptr},
        {54, -1, 1, cameras.constData(), 0, nullptr},
        {51, -1, 1, tkvo.constData(), 0, nullptr},
    };
    for (const OldForm &f : forms) {
        if (f.table == table)
            return &f;
    }
    return nullptr;
}

} // namespace

#define OV2_OLD_FORM_READER(Name, Table)                                                                \
    bool qOV2_TableManager::Name(const QByteArray &line, quint8 version)                               \
    {                                                                                                   \
        const OldForm *f = oldForm(Table);                                                              \
        if (int(version) <= f->refusedUpTo) {                                                           \
            qDebug() << f->refusal << version;                                                          \
            return true;                                                                                \
        }                                                                                               \
        if (int(version) <= f->olderUpTo)                                                               \
            readFields(Table, line, f->fields, f->textMax);                                 \
        else                                                                                            \
            readTable(Table, version, line);                                                            \
        return true;                                                                                    \
    }

OV2_OLD_FORM_READER(readModule, 1)
OV2_OLD_FORM_READER(readMemo, 9)
OV2_OLD_FORM_READER(readMemoList, 10)
OV2_OLD_FORM_READER(readVariable, 20)
OV2_OLD_FORM_READER(readVarSys, 22)
OV2_OLD_FORM_READER(readHorloge, 5)
OV2_OLD_FORM_READER(readHouseList, 8)
OV2_OLD_FORM_READER(readAmbiance, 11)
OV2_OLD_FORM_READER(readAmbianceGroup, 25)
OV2_OLD_FORM_READER(readAmbianceList, 19)
OV2_OLD_FORM_READER(readAmbianceAct, 26)
OV2_OLD_FORM_READER(readGsmIo, 29)
OV2_OLD_FORM_READER(readTextesIo, 23)
OV2_OLD_FORM_READER(readPictures, 43)
OV2_OLD_FORM_READER(readPictList, 42)
OV2_OLD_FORM_READER(readPeriodic, 32)
OV2_OLD_FORM_READER(readStation, 33)
OV2_OLD_FORM_READER(readStationList, 34)
OV2_OLD_FORM_READER(readStationGroup, 35)
OV2_OLD_FORM_READER(readIrCode, 36)
OV2_OLD_FORM_READER(readPlage, 15)
OV2_OLD_FORM_READER(readPlageList, 16)
OV2_OLD_FORM_READER(readZone, 39)
OV2_OLD_FORM_READER(readZoneList, 40)
OV2_OLD_FORM_READER(readDepend, 38)
OV2_OLD_FORM_READER(readFunctions, 44)
OV2_OLD_FORM_READER(readCameraList, 54)

bool qOV2_TableManager::readParamTkvo(const QByteArray &line, quint8 version)
{
    const OldForm *f = oldForm(OvTableParamTkvo);
    if (version <= f->olderUpTo)
        readFields(OvTableParamTkvo, line, f->fields, 0);
    else
        readTable(OvTableParamTkvo, 3, line);
    return true;
}

bool qOV2_TableManager::readParamGlobal(const QByteArray &line, quint8 version)
{
    if (version <= 7) {
        qDebug() << "Version of table PARAMGLOBAL not handled" << version;
        return false;
    }
    if (version == 8) {
        static const QByteArray fields = allBytes(198);
        return readFields(OvTableParamGlobal, line, fields.constData(), 0);
    }
    readTable(OvTableParamGlobal, version, line);
    return true;
}

bool qOV2_TableManager::readTextes(const QByteArray &line, quint8)
{
    QByteArray record(128, '\0');
    QByteArray src = line;
    record[0] = char(takeHex(src, 2));
    const QByteArray text = lineText(src.left(127));
    std::copy(text.constBegin(), text.constEnd(), record.begin() + 1);
    return AddInTable(OvTableTextes, record) >= 0;
}

bool qOV2_TableManager::readContact(const QByteArray &line, quint8 version)
{
    if (version == 0) {
        qDebug() << "[ERROR] TABLE CONTACT Version not handled";
        return true;
    }
    QByteArray record(96, '\0');
    QByteArray src = line;
    record[0] = char(takeHex(src, 2));
    for (int offset : {26, 27, 28, 29})
        record[offset] = char(takeHex(src, 2));
    const int pipe = src.indexOf('|');
    if (pipe >= 0) {
        const QByteArray field = src.left(pipe);
        const QByteArray number = QString::fromUtf8(lineText(tableTextUpToNul(field, field.size())))
                                      .toUtf8()
                                      .left(OvTextFields::kContactNumber.width);
        std::copy(number.constBegin(), number.constEnd(), record.begin() + OvTextFields::kContactNumber.offset);
        src.remove(0, pipe + 1);
    }
    // a contact line keeps 63 bytes of the name, whatever its record holds
    const int end = src.indexOf('|');
    const QByteArray name = lineText(tableTextUpToNul(end >= 0 ? src.left(end) : src, OvTextFields::kNameChars));
    std::copy(name.constBegin(), name.constEnd(), record.begin() + OvTextFields::kContactName.offset);
    return AddInTable(OvTableContact, record) >= 0;
}

bool qOV2_TableManager::readIrCodeData(const QByteArray &line, quint8 version)
{
    if (version >= 2) {
        qDebug() << "version of table IRCODEDATA not handled";
        return true;
    }
    QByteArray record(516, '\0');
    QByteArray src = line;
    for (int i = 0; i < 4; ++i)
        record[i] = char(takeHex(src, 2));
    for (int word = 0; word < 256 && !isBlank(src); ++word)
        OvBytes::putLe16(record, 4 + 2 * word, quint16(takeHex(src, 4)));
    return AddInTable(OvTableIrData, record) >= 0;
}

bool qOV2_TableManager::readLine(quint8 table, quint8 sectionVersion, const QByteArray &line)
{
    using Reader = bool (qOV2_TableManager::*)(const QByteArray &, quint8);
    // Each line of a file asks for its table's reader: found by number, not
    // searched for.
    struct Readers {
        std::array<Reader, 256> reader{};
        std::array<bool, 256> generic{};
    };
    static const Readers readers = [] {
        Readers r;
        const struct {
            quint8 table;
            Reader reader;
        } rows[] = {
            {1, &qOV2_TableManager::readModule},         {5, &qOV2_TableManager::readHorloge},
            {8, &qOV2_TableManager::readHouseList},      {9, &qOV2_TableManager::readMemo},
            {10, &qOV2_TableManager::readMemoList},      {11, &qOV2_TableManager::readAmbiance},
            {15, &qOV2_TableManager::readPlage},         {16, &qOV2_TableManager::readPlageList},
            {19, &qOV2_TableManager::readAmbianceList},  {20, &qOV2_TableManager::readVariable},
            {22, &qOV2_TableManager::readVarSys},        {23, &qOV2_TableManager::readTextesIo},
            {25, &qOV2_TableManager::readAmbianceGroup}, {26, &qOV2_TableManager::readAmbianceAct},
            {27, &qOV2_TableManager::readContact},       {29, &qOV2_TableManager::readGsmIo},
            {32, &qOV2_TableManager::readPeriodic},      {33, &qOV2_TableManager::readStation},
            {34, &qOV2_TableManager::readStationList},   {35, &qOV2_TableManager::readStationGroup},
            {36, &qOV2_TableManager::readIrCode},        {38, &qOV2_TableManager::readDepend},
            {39, &qOV2_TableManager::readZone},          {40, &qOV2_TableManager::readZoneList},
            {42, &qOV2_TableManager::readPictList},      {43, &qOV2_TableManager::readPictures},
            {44, &qOV2_TableManager::readFunctions},     {51, &qOV2_TableManager::readParamTkvo},
            {54, &qOV2_TableManager::readCameraList},    {241, &qOV2_TableManager::readIrCodeData},
        };
        for (const auto &row : rows)
            r.reader[row.table] = row.reader;
        for (quint8 t : {2, 3, 4, 6, 12, 13, 21, 28, 41, 45, 46, 48, 49, 50, 53, 55})
            r.generic[t] = true;
        return r;
    }();
    if (readers.generic[table]) {
        readTable(table, quint8(getLastTableVersion(table)), line);
        return true;
    }
    if (table == OvTableTextes)
        return readTextes(line);
    const Reader reader = readers.reader[table];
    return reader ? (this->*reader)(line, sectionVersion) : false;
}

// --- directory, texts, QtData -----------------------------------------------

void qOV2_TableManager::setTableVersion(quint8 table, quint8 version)
{
    if (table < m_directory.size())
        OvBytes::putLe16(m_directory[table], 6, version);
}

quint8 qOV2_TableManager::getTableVersion(quint8 table) const
{
    return table < m_directory.size() ? quint8(OvBytes::getLe16(m_directory.at(table), 6)) : 0;
}

void qOV2_TableManager::addSoftVersion(const QString &text)
{
    if (!text.isEmpty())
        m_softVersionList.append(text);
}

void qOV2_TableManager::setCodec(const QString &name)
{
    m_codec = OvBytes::codecByName(name.toLatin1());
}

void qOV2_TableManager::addQtData(const QVariant &value)
{
    // a file holds its records of one type together: the name of the
    // record before is shared rather than made again
    const QLatin1String name(value.typeName());
    if (!m_qtData.isEmpty() && m_qtData.last().first == name)
        m_qtData.append(qMakePair(m_qtData.last().first, value));
    else
        m_qtData.append(qMakePair(QString(name), value));
}

QList<QVariant> qOV2_TableManager::getQtData(const QString &typeName) const
{
    QList<QVariant> out;
    for (int i = m_qtData.size() - 1; i >= 0; --i) {
        if (m_qtData.at(i).first == typeName)
            out.append(m_qtData.at(i).second);
    }
    return out;
}

QList<QVariant> qOV2_TableManager::getQtDataInFileOrder(const QString &typeName) const
{
    QList<QVariant> out = getQtData(typeName);
    std::reverse(out.begin(), out.end());
    return out;
}

// --- modules of unknown type --------------------------------------------------

int qOV2_TableManager::collectUnhandledModules()
{
    m_unhandledModules.clear();
    const Table &modules = m_tables[OvTableModules];
    for (int i = 0; i < int(modules.size()); ++i) {
        const QByteArray &r = modules[i];
        if (OvBytes::getU8(r, 0) == 0)
            continue;
        QBaseModuleDefs::ModuleType type;
        if (!QBaseModuleDefs::validateModuleType(OvBytes::getU8(r, 7), type))
            m_unhandledModules.append(qMakePair(i, OvBytes::getLe32(r, 4)));
    }
    return m_unhandledModules.size();
}

QString qOV2_TableManager::getUnhandledModulesText() const
{
    QString text = QStringLiteral("Module not supported in this version:");
    const Table &modules = m_tables[OvTableModules];
    for (const auto &m : m_unhandledModules) {
        if (m.first >= int(modules.size()))
            continue;
        const QString name = QString::fromLatin1(tableTextUpToNul(modules[m.first].mid(20), 64));
        text += QStringLiteral("\n%1 [%2]").arg(name).arg(m.second & 0xFFFFFF);
    }
    return text;
}

void qOV2_TableManager::removeUnhandledModuleFromov2Table()
{
    Table &modules = m_tables[OvTableModules];
    Table &ios = m_tables[OvTableInputs];
    for (const auto &m : m_unhandledModules) {
        if (m.first >= int(modules.size()))
            continue;
        QByteArray &module = modules[m.first];
        module[0] = '\0';
        const quint16 owner = OvBytes::getLe16(module, 2);
        int index = OvBytes::getLe16(module, 12);
        // Each record is cleared once at most, so a looping chain ends.
        for (int steps = 0; steps <= int(ios.size()); ++steps) {
            if (index >= int(ios.size())) {
                qDebug() << "index out of range for Io";
                break;
            }
            QByteArray &io = ios[index];
            if (OvBytes::getLe16(io, 2) != owner)
                break;
            io[0] = '\0';
            qDebug() << "remove " << QString::fromLatin1(tableTextUpToNul(io.mid(36), 64));
            const quint16 next = OvBytes::getLe16(io, 32);
            index = next != 0 ? next : index + 1;
        }
    }
}

void qOV2_TableManager::updateRs232ModuleNames()
{
    Table &modules = m_tables[OvTableModules];
    const Table &ios = m_tables[OvTableInputs];
    for (QByteArray &module : modules) {
        const quint16 type = OvBytes::getLe16(module, 8);
        if (type != 22 && type != 28)
            continue;
        const int first = OvBytes::getLe16(module, 12);
        if (first >= int(ios.size()))
            continue;
        const QByteArray name = ios[first].mid(36, 64);
        std::fill(module.begin() + 20, module.end(), '\0');
        std::copy(name.constBegin(), name.constEnd(), module.begin() + 20);
    }
}

QByteArray *qOV2_TableManager::getNextModuleIo(int &index, char mode)
{
    Table &ios = m_tables[OvTableInputs];
    if (index < 0 || index >= int(ios.size()))
        return nullptr;
    const QByteArray &current = ios[index];
    // "?" follows the chain word; every other mode takes the next record.
    const int candidate = mode == '?' ? int(OvBytes::getLe16(current, 32)) : index + 1;
    if (candidate <= 0 || candidate >= int(ios.size()) || candidate == index)
        return nullptr;
    if (OvBytes::getLe16(ios[candidate], 2) != OvBytes::getLe16(current, 2))
        return nullptr;
    index = candidate;
    return &ios[candidate];
}

int qOV2_TableManager::findOrAddText(const QString &text)
{
    Table &texts = m_tables[OvTableTextes];
    // Texts are stored in the installation's code page, so they are compared
    // in it too: the key is the stored bytes. The index takes the records
    // added since it was last used, so a save stays linear in its texts.
    auto encode = [this](const QString &t) {
        return (m_codec ? m_codec->fromUnicode(t) : t.toLatin1()).left(127);
    };
    if (m_textIndexed > int(texts.size())) {
        m_textIndex.clear();
        m_textIndexed = 0;
    }
    for (; m_textIndexed < int(texts.size()); ++m_textIndexed) {
        const QByteArray &r = texts[size_t(m_textIndexed)];
        if (OvBytes::getU8(r, 0) != 0 && !m_textIndex.contains(tableTextUpToNul(r.mid(1), 127)))
            m_textIndex.insert(tableTextUpToNul(r.mid(1), 127), m_textIndexed);
    }
    QByteArray encoded = encode(text);
    const int nul = encoded.indexOf('\0');
    if (nul >= 0)
        encoded.truncate(nul);
    const auto known = m_textIndex.constFind(encoded);
    if (known != m_textIndex.constEnd())
        return known.value();
    QByteArray record(128, '\0');
    record[0] = 1;
    std::copy(encoded.constBegin(), encoded.constEnd(), record.begin() + 1);
    return AddInTable(OvTableTextes, record);
}

int qOV2_TableManager::getPictureIndex(const QString &name) const
{
    const Table &pictures = m_tables[OvTablePictures];
    for (int i = 0; i < int(pictures.size()); ++i) {
        if (m_codec->toUnicode(tableTextUpToNul(pictures[i].mid(8), 64)) == name)
            return i;
    }
    return -1;
}
