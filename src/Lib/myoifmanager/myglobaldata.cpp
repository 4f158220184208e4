/*
 * Keeps the installation's stations, station groups, IR codes, temperature profiles, pictures,
 * functions, texts and web radios in lists, and finds entries by id or ov2 offset. Adding takes an
 * id from the table's counter where the table hands one out, appends the entry and calls
 * noteAppended; replacing or removing calls invalidate. Lookups by key go through findPosition,
 * which treats its hash index as a hint: callers can edit entries through pointers they were
 * given, so a hit is checked against the entry and a miss is followed by a scan. The FromOv2
 * adders decode binary records into entries, and fillStationStruct encodes a station back. Web
 * radios stand apart, with no id counter and no index.
 */
#include "myglobaldata.h"

#include <cmath>

#include <QDebug>
#include <QTextCodec>
#include <QtMath>

#include "Tools/qoiftools.h"
#include "filereader/ovtable.h"
#include "ovbytes.h"

namespace {

// The blocks follow each other without a gap: 1 + 101 = 102 and 102 + 101 = 203. Moving one moves
// those after it.
constexpr int kFunctionValuesPos = 1;
constexpr int kFunctionPointsPos = 102;
constexpr int kFunctionTypePos = 203;

// Table numbers index the counter and index arrays directly, so outside values have to be stopped
// here first.
bool validTable(int table)
{
    return table >= 0 && table < MyGlobalData::kTableCount;
}

// A name field of a record: up to the first zero byte, never past `width`
// nor past the record; through the file's codec, or UTF-8 without one.
QString readName(const QByteArray &record, const OvTextField &field, const QTextCodec *codec)
{
    const int pos = field.offset;
    int width = field.width;
    // Also covers an empty record. It must come before the clipping below, which would otherwise
    // give a negative width.
    if (pos >= record.size())
        return QString();
    // A 16-byte field at 204 in a record of 210 bytes is cut to 6 bytes.
    width = qMin(width, record.size() - pos);
    const char *text = record.constData() + pos;
    int length = 0;
    while (length < width && text[length] != '\0')
        ++length;
    // The length is passed on because a name that fills its field has no zero byte at its end.
    return codec ? codec->toUnicode(text, length) : QString::fromUtf8(text, length);
}

// Frequency of a station record: whole MHz in byte 1, ten-thousandths of a
// MHz in the word at byte 2.
double recordFrequency(const QByteArray &record)
{
    // The record must have at least 4 bytes, which callers check first. 101 in byte 1 and 7000 in
    // the word stand for 101.7 MHz.
    return QOifTools::ovFrequencyToDouble(OvBytes::getU8(record, 1), OvBytes::getLe16(record, 2));
}

// Byte 0 is the in-use mark, zero meaning a free slot. The size is tested first so that the byte
// is not read from an empty record; a record longer than size is accepted.
bool recordInUse(const QByteArray &record, int size)
{
    return record.size() >= size && OvBytes::getU8(record, 0) != 0;
}

} // namespace

// All indexes start dirty, so the first lookup in a table builds the one it needs.
MyGlobalData::MyGlobalData()
{
    resetIdCounters();
    for (int t = 0; t < kTableCount; ++t)
        invalidate(t);
}

// ---- table-wide ----------------------------------------------------------

int MyGlobalData::getNextId(int table)
{
    if (!validTable(table))
        return -1;
    // Counters start at 1 and are raised before use, so the first id of a table is 2. The results
    // 0 (record not taken) and -1 (not found) thus cannot be mistaken for an id. Numbers of
    // removed entries are not given out again until the counters are reset.
    return ++m_nextId[table];
}

// Only the counters change. Calling this while tables still hold entries would lead to ids being
// given twice.
void MyGlobalData::resetIdCounters()
{
    for (int &counter : m_nextId)
        counter = 1;
}

// Gives the loop limits for rebuilding an index and for scanning. An unknown table counts as
// empty, so those loops do nothing for it.
int MyGlobalData::getNumberOfItem(int table) const
{
    switch (table) {
    case TableStation: return m_stations.size();
    case TableStationGroup: return m_stationGroups.size();
    case TableIrCode: return m_irCodes.size();
    case TableTempProfile: return m_tempProfiles.size();
    case TablePicture: return m_pictures.size();
    case TableFunction: return m_functions.size();
    case TableText: return m_texts.size();
    default: return 0;
    }
}

// Tells whether the entry itself carries the key now, whatever the index says. The position must
// be valid, as the lists are read with at(). Null entries of the pointer tables match no key.
bool MyGlobalData::hasKey(int table, int position, KeyKind kind, int key) const
{
    const bool byId = kind == KeyId;
    switch (table) {
    case TableStation: {
        const MyStationClass &s = m_stations.at(position);
        return (byId ? s.getId() : s.getOv2Offset()) == key;
    }
    case TableStationGroup: {
        const sStationGroup &g = m_stationGroups.at(position);
        return (byId ? g.id : g.ov2Offset) == key;
    }
    case TableIrCode: {
        const MyCodeIrClass &c = m_irCodes.at(position);
        return (byId ? c.getId() : c.getOv2Offset()) == key;
    }
    case TableTempProfile: {
        const MyTempProfileItem *p = m_tempProfiles.at(position).data();
        return p && (byId ? p->getId() : p->getOv2Offset()) == key;
    }
    case TablePicture: {
        const sPictureItem &p = m_pictures.at(position);
        return (byId ? p.id : p.ov2Offset) == key;
    }
    case TableFunction: {
        const MyFunctionClass &f = m_functions.at(position);
        return (byId ? f.getId() : f.getOv2Offset()) == key;
    }
    case TableText: {
        const MyTextItem *t = m_texts.at(position).data();
        // A text can stand at several offsets, and any one of them is a match.
        return t && (byId ? t->getId() == key : t->hasOv2Offset(key));
    }
    default:
        return false;
    }
}

// False means that the entry has no single key to offer, being null or a text asked for its
// offset; *key is then left unset.
bool MyGlobalData::keyAt(int table, int position, KeyKind kind, int *key) const
{
    const bool byId = kind == KeyId;
    switch (table) {
    case TableStation:
        *key = byId ? m_stations.at(position).getId() : m_stations.at(position).getOv2Offset();
        return true;
    case TableStationGroup:
        *key = byId ? m_stationGroups.at(position).id : m_stationGroups.at(position).ov2Offset;
        return true;
    case TableIrCode:
        *key = byId ? m_irCodes.at(position).getId() : m_irCodes.at(position).getOv2Offset();
        return true;
    case TableTempProfile:
        if (const MyTempProfileItem *p = m_tempProfiles.at(position).data()) {
            *key = byId ? p->getId() : p->getOv2Offset();
            return true;
        }
        return false;
    case TablePicture:
        *key = byId ? m_pictures.at(position).id : m_pictures.at(position).ov2Offset;
        return true;
    case TableFunction:
        *key = byId ? m_functions.at(position).getId() : m_functions.at(position).getOv2Offset();
        return true;
    case TableText:
        // a text has a list of offsets: handled by the callers
        if (const MyTextItem *t = m_texts.at(position).data()) {
            if (!byId)
                return false;
            *key = t->getId();
            return true;
        }
        return false;
    default:
        return false;
    }
}

// The first position to claim a key keeps it, which agrees with the front-to-back scan in
// findPosition. If the groups at positions 3 and 5 both have offset 0, the index holds 3.
void MyGlobalData::indexPosition(int table, KeyKind kind, int position) const
{
    QHash<int, int> &index = m_index[table][kind];
    // One entry per offset: a text at position 2 with offsets 4 and 9 is entered as 4 -> 2 and 9
    // -> 2.
    if (table == TableText && kind == KeyOffset) {
        if (const MyTextItem *t = m_texts.at(position).data()) {
            for (int offset : t->getOv2Offsets())
                if (!index.contains(offset))
                    index.insert(offset, position);
        }
        return;
    }
    int key = 0;
    if (keyAt(table, position, kind, &key) && !index.contains(key))
        index.insert(key, position);
}

void MyGlobalData::rebuildIndex(int table, KeyKind kind) const
{
    m_index[table][kind].clear();
    const int count = getNumberOfItem(table);
    m_index[table][kind].reserve(count);
    // Positions must be visited in rising order, since the first of several equal keys is the one
    // kept.
    for (int pos = 0; pos < count; ++pos)
        indexPosition(table, kind, pos);
    m_indexDirty[table][kind] = false;
}

// Returns the position of the entry with this key, or -1. Although const, it may rebuild the
// cached index. Positions stay valid only until the table is next changed.
int MyGlobalData::findPosition(int table, KeyKind kind, int key) const
{
    if (!validTable(table))
        return -1;
    if (m_indexDirty[table][kind])
        rebuildIndex(table, kind);
    const auto hit = m_index[table][kind].constFind(key);
    const int count = getNumberOfItem(table);
    // The index may be out of date after an entry was edited through a pointer. The bound is
    // tested before hasKey, which reads the list at that position.
    if (hit != m_index[table][kind].constEnd() && hit.value() < count && hasKey(table, hit.value(), kind, key))
        return hit.value();
    // A key the index does not confirm is searched in the entries themselves, so looking for an
    // absent key costs a full scan.
    for (int pos = 0; pos < count; ++pos) {
        if (hasKey(table, pos, kind, key)) {
            // The scan found what the index missed, so the index is rebuilt at the next lookup. A
            // key that is truly absent leaves it as it is and causes no rebuild.
            m_indexDirty[table][kind] = true;
            return pos;
        }
    }
    return -1;
}

// Has to be called right after the append, because it takes the last position as the new one. This
// keeps a valid index valid while a table is being filled, instead of rebuilding it after each
// entry.
void MyGlobalData::noteAppended(int table)
{
    const int pos = getNumberOfItem(table) - 1;
    if (pos < 0)
        return;
    for (int k = 0; k < KeyKindCount; ++k) {
        // A dirty index is skipped: its rebuild will take in the new entry anyway.
        if (!m_indexDirty[table][k])
            indexPosition(table, KeyKind(k), pos);
    }
    // Texts have a further index by content, again keeping the first position of equal texts. The
    // entry is dereferenced, so null items must not get into the list.
    if (table == TableText && !m_textIndexDirty) {
        const QString text = m_texts.at(pos)->getText();
        if (!m_textIndex.contains(text))
            m_textIndex.insert(text, pos);
    }
}

// Needed whenever positions shift or keys change in a way that is not tracked, such as after a
// removal, which moves each later entry down by one.
void MyGlobalData::invalidate(int table)
{
    for (int k = 0; k < KeyKindCount; ++k) {
        m_indexDirty[table][k] = true;
        m_index[table][k].clear();
    }
    if (table == TableText) {
        m_textIndexDirty = true;
        m_textIndex.clear();
    }
}

int MyGlobalData::getIndexFromId(int table, int id) const
{
    return findPosition(table, KeyId, id);
}

// When several entries share the offset, the id of the first one is returned.
int MyGlobalData::getIdFromOv2Offset(int table, int offset) const
{
    const int pos = findPosition(table, KeyOffset, offset);
    if (pos < 0)
        return -1;
    // The pointer tables can be dereferenced here without a test, since a null entry is not found
    // by findPosition.
    switch (table) {
    case TableStation: return m_stations.at(pos).getId();
    case TableStationGroup: return m_stationGroups.at(pos).id;
    case TableIrCode: return m_irCodes.at(pos).getId();
    case TableTempProfile: return m_tempProfiles.at(pos)->getId();
    case TablePicture: return m_pictures.at(pos).id;
    case TableFunction: return m_functions.at(pos).getId();
    case TableText: return m_texts.at(pos)->getId();
    default: return -1;
    }
}

// The result -1 has two meanings: the id is unknown, or the entry holds the offset -1, as a
// station does between being read and getting its offset.
int MyGlobalData::getOv2OffsetFromId(int table, int id) const
{
    const int pos = findPosition(table, KeyId, id);
    if (pos < 0)
        return -1;
    switch (table) {
    case TableStation: return m_stations.at(pos).getOv2Offset();
    case TableStationGroup: return m_stationGroups.at(pos).ov2Offset;
    case TableIrCode: return m_irCodes.at(pos).getOv2Offset();
    case TableTempProfile: return m_tempProfiles.at(pos)->getOv2Offset();
    case TablePicture: return m_pictures.at(pos).ov2Offset;
    case TableFunction: return m_functions.at(pos).getOv2Offset();
    case TableText: return m_texts.at(pos)->getOv2Offset();
    default: return -1;
    }
}

bool MyGlobalData::setOv2Offset(int table, int id, int offset)
{
    // The entry is found by id, so a station just added from a record can be given its offset
    // here.
    const int pos = findPosition(table, KeyId, id);
    if (pos < 0) {
        qDebug("[Error] data not found (ov2Offset not updated)");
        return false;
    }
    switch (table) {
    case TableStation:
        m_stations[pos].setOv2Offset(offset);
        break;
    case TableStationGroup:
        m_stationGroups[pos].ov2Offset = offset;
        break;
    default:
        qDebug("table not handled");
        return true;
    }
    // Only the offset index is affected; ids and positions have not moved.
    m_indexDirty[table][KeyOffset] = true;
    return true;
}

// Works on the picture table alone and leaves the others as they are. Afterwards
// getPictureOv2OffsetByName gives -1 for every picture until new offsets are set.
void MyGlobalData::resetOv2Offsets(int table)
{
    if (table != TablePicture)
        return;
    for (sPictureItem &picture : m_pictures)
        picture.ov2Offset = -1;
    invalidate(TablePicture);
}

void MyGlobalData::clear()
{
    m_stations.clear();
    m_stationGroups.clear();
    m_irCodes.clear();
    m_tempProfiles.clear();
    m_pictures.clear();
    m_functions.clear();
    m_webradios.clear();
    m_texts.clear();
    // Restarting the counters is right only because the tables have just been emptied. Ids
    // remembered from before this call may later name other entries.
    resetIdCounters();
    for (int t = 0; t < kTableCount; ++t)
        invalidate(t);
}

// ---- stations ------------------------------------------------------------

int MyGlobalData::addStation(const QString &name, const double &frequency)
{
    MyStationClass station;
    station.setId(getNextId(TableStation));
    station.setName(name);
    station.setFrequency(frequency);
    m_stations.append(station);
    noteAppended(TableStation);
    return station.getId();
}

int MyGlobalData::addStationFromOv2(const QByteArray &record, const QTextCodec *codec)
{
    // Checked before an id is drawn, so free or short records use up no number. The result 0 tells
    // the caller that nothing was added.
    if (!recordInUse(record, kStationRecordSize))
        return 0;
    MyStationClass station;
    station.setId(getNextId(TableStation));
    // the reader sets the offset afterwards through setOv2Offset
    station.setOv2Offset(-1);
    station.setName(readName(record, OvTextFields::ofTable(OvTableStation), codec));
    station.setFrequency(recordFrequency(record));
    m_stations.append(station);
    noteAppended(TableStation);
    return station.getId();
}

// Takes a list position, not an id. The station argument is written on success only.
bool MyGlobalData::getStationByIndex(MyStationClass &station, int position) const
{
    if (position < 0 || position >= m_stations.size())
        return false;
    station = m_stations.at(position);
    return true;
}

bool MyGlobalData::getStationById(MyStationClass &station, int id) const
{
    // An unknown id gives position -1, which the range test in getStationByIndex turns into false.
    return getStationByIndex(station, findPosition(TableStation, KeyId, id));
}

int MyGlobalData::getStationIdByIndex(int position) const
{
    if (position < 0 || position >= m_stations.size())
        return -1;
    return m_stations.at(position).getId();
}

// Id 65538, for instance, is found as 2. The id index holds full ids and cannot answer this, hence
// the scan.
int MyGlobalData::getStationIndexById(quint16 id) const
{
    // ids are compared on their low 16 bits, as stored in the records
    for (int pos = 0; pos < m_stations.size(); ++pos) {
        if (quint16(m_stations.at(pos).getId()) == id)
            return pos;
    }
    return -1;
}

// Finds a station only if both doubles are exactly equal; values that went through a record are
// better matched by getStationFromOv2.
bool MyGlobalData::getStationByFrequency(MyStationClass &station, const double &frequency) const
{
    for (const MyStationClass &candidate : m_stations) {
        if (candidate.getFrequency() == frequency) {
            station = candidate;
            return true;
        }
    }
    return false;
}

bool MyGlobalData::getStationFromOv2(MyStationClass &station, const QByteArray &record) const
{
    // Bytes 1 to 3 are all that is read, so a full station record is not required, and the in-use
    // byte is not looked at.
    if (record.size() < 4)
        return false;
    // the record holds ten-thousandths of a MHz: compare at that precision
    const qint64 wanted = qRound64(recordFrequency(record) * 10000.0);
    for (const MyStationClass &candidate : m_stations) {
        // Both sides become integers, 101.7 MHz giving 1017000, so tiny differences between
        // doubles do not matter.
        if (qRound64(candidate.getFrequency() * 10000.0) == wanted) {
            station = candidate;
            return true;
        }
    }
    return false;
}

QString MyGlobalData::getStationName(float frequency) const
{
    // frequencies come from files: a damaged one matches nothing
    auto tenthsOf = [](double mhz) { return std::isfinite(mhz) ? qint64(qBound(-1.0, mhz, 6553.5) * 10) : -1; };
    const qint64 wanted = tenthsOf(frequency);
    for (const MyStationClass &station : m_stations) {
        // A frequency that is not finite becomes -1. Without the test for wanted >= 0 it would
        // match a station whose own frequency is not finite either.
        if (wanted >= 0 && tenthsOf(station.getFrequency()) == wanted)
            return station.getName();
    }
    // With no matching station the frequency itself serves as the name, 101.5 becoming 101.50.
    return QString::number(double(frequency), 'f', 2);
}

// The names are in table order, so an index in this list is also the position that
// getStationByIndex takes.
QStringList MyGlobalData::getStationNameList() const
{
    QStringList names;
    for (const MyStationClass &station : m_stations)
        names << station.getName();
    return names;
}

QStringList MyGlobalData::getStationDisplayTextList() const
{
    QStringList texts;
    for (const MyStationClass &station : m_stations)
        texts << station.getDisplayText();
    return texts;
}

// The id only selects the entry to replace. What is stored is the given station with its own id
// and offset, so it should carry the same id if it is to be found under it again.
bool MyGlobalData::updateStation(const MyStationClass &station, const int &id)
{
    return updateStationByIndex(station, findPosition(TableStation, KeyId, id));
}

bool MyGlobalData::updateStationByIndex(const MyStationClass &station, const int &position)
{
    if (position < 0 || position >= m_stations.size())
        return false;
    m_stations[position] = station;
    // The new station may bring another id or offset, so both indexes are dropped.
    invalidate(TableStation);
    return true;
}

bool MyGlobalData::removeStation(const int &id)
{
    const int pos = findPosition(TableStation, KeyId, id);
    if (pos < 0)
        return false;
    m_stations.removeAt(pos);
    invalidate(TableStation);
    return true;
}

// The caller provides a record of full size; it is not enlarged here, and a null or short one is
// left untouched.
bool MyGlobalData::fillStationStruct(QByteArray *record, const MyStationClass &station, const QTextCodec *codec)
{
    if (!record || record->size() < kStationRecordSize)
        return false;
    // Clears what an earlier use left behind, so that no old bytes remain after a shorter name or
    // between the fields.
    record->fill('\0');
    // Marks the record as in use, which is what addStationFromOv2 looks for in byte 0.
    OvBytes::putU8(*record, 0, 1);
    // whole MHz (modulo 256) and the rest in hundredths, rounded, times 100
    const QPair<quint8, quint16> frequency = QOifTools::doubleToOvFrequency(station.getFrequency());
    // 101.7 MHz is stored as 101 and 7000, the same form recordFrequency reads.
    OvBytes::putU8(*record, 1, frequency.first);
    OvBytes::putLe16(*record, 2, frequency.second);
    const OvTextField name = OvTextFields::ofTable(OvTableStation);
    OvBytes::putText(*record, name.offset, name.written, station.getName(), const_cast<QTextCodec *>(codec));
    return true;
}

// ---- station groups ------------------------------------------------------

int MyGlobalData::addStationGroup(const QString &name)
{
    sStationGroup group;
    group.id = getNextId(TableStationGroup);
    group.name = name;
    // All groups created this way share offset 0 until setOv2Offset is called, and a lookup by
    // that offset finds the first of them.
    group.ov2Offset = 0;
    m_stationGroups.append(group);
    noteAppended(TableStationGroup);
    return group.id;
}

// Here the caller passes the offset along, unlike for stations, which get theirs in a second step.
int MyGlobalData::addStationGroupFromOv2(const QByteArray &record, int ov2Offset, const QTextCodec *codec)
{
    if (!recordInUse(record, kStationGroupRecordSize))
        return 0;
    sStationGroup group;
    group.id = getNextId(TableStationGroup);
    group.ov2Offset = ov2Offset;
    group.name = readName(record, OvTextFields::ofTable(OvTableStationGroup), codec);
    m_stationGroups.append(group);
    noteAppended(TableStationGroup);
    return group.id;
}

bool MyGlobalData::addStationToGroup(int groupId, int stationId)
{
    sStationGroup *group = getStationGroupPtrById(groupId);
    if (!group)
        return false;
    // The station id is appended as given, without looking it up or checking for a repeat. Neither
    // key of the group changes, so the indexes stay valid.
    group->stations.append(stationId);
    return true;
}

bool MyGlobalData::getStationGroupByIndex(sStationGroup &group, int position) const
{
    if (position < 0 || position >= m_stationGroups.size())
        return false;
    group = m_stationGroups.at(position);
    return true;
}

bool MyGlobalData::getStationGroupById(sStationGroup &group, int id) const
{
    return getStationGroupByIndex(group, findPosition(TableStationGroup, KeyId, id));
}

// The pointer leads into the list itself, so changes through it take effect at once. It should not
// be kept across additions or removals, which may leave it dangling.
sStationGroup *MyGlobalData::getStationGroupPtrById(int id)
{
    const int pos = findPosition(TableStationGroup, KeyId, id);
    return pos < 0 ? nullptr : &m_stationGroups[pos];
}

bool MyGlobalData::updateStationGroup(const sStationGroup &group, const int &id)
{
    return updateStationGroupByIndex(group, findPosition(TableStationGroup, KeyId, id));
}

bool MyGlobalData::updateStationGroupByIndex(const sStationGroup &group, const int &position)
{
    if (position < 0 || position >= m_stationGroups.size())
        return false;
    // Replaces the whole group, including its list of stations.
    m_stationGroups[position] = group;
    invalidate(TableStationGroup);
    return true;
}

bool MyGlobalData::removeStationGroup(const int &id)
{
    const int pos = findPosition(TableStationGroup, KeyId, id);
    if (pos < 0)
        return false;
    m_stationGroups.removeAt(pos);
    // The groups after the removed one have moved down, so their indexed positions are wrong.
    invalidate(TableStationGroup);
    return true;
}

// ---- IR codes ------------------------------------------------------------

int MyGlobalData::addIrCode(const MyCodeIrClass &code)
{
    // Built member by member, so the id and the offset of the given code are not taken over.
    MyCodeIrClass stored;
    stored.setId(getNextId(TableIrCode));
    // The code is numbered at once, after every number the installation's
    // codes hold: a table written to an emitter before the next save (the
    // emitter dialog's test) then carries each code under a number of its
    // own. The save numbers the codes again as it writes them.
    int number = 0;
    // Codes numbered 0, 4 and 7 give 8 for the new one; gaps are not filled. The first code in an
    // empty table gets 0.
    for (const MyCodeIrClass &held : qAsConst(m_irCodes))
        number = qMax(number, held.getOv2Offset() + 1);
    stored.setOv2Offset(number);
    stored.setButtonKind(code.getButtonKind());
    stored.setCodeByte19(code.getCodeByte19());
    stored.setName(code.getName());
    // every value of the code, the last timing value included
    stored.setRawCode(code.getRawCode(), code.getRawCodeCount());
    m_irCodes.append(stored);
    noteAppended(TableIrCode);
    return stored.getId();
}

int MyGlobalData::addIrCodeFromOv2(const QByteArray &record, int ov2Offset, const QTextCodec *codec)
{
    // This size test also guards the reads at bytes 8, 9 and 19 below.
    if (!recordInUse(record, kIrCodeRecordSize))
        return 0;
    MyCodeIrClass code;
    code.setId(getNextId(TableIrCode));
    code.setOv2Offset(ov2Offset);
    code.setName(readName(record, OvTextFields::ofTable(OvTableCodeIr), codec));
    // Only the name, the button kind and byte 19 are taken from the record; the raw code is not
    // set here.
    code.setButtonKind(OvBytes::getLe16(record, 8));
    code.setCodeByte19(OvBytes::getU8(record, 19));
    m_irCodes.append(code);
    noteAppended(TableIrCode);
    return code.getId();
}

bool MyGlobalData::getIrCodeById(MyCodeIrClass &code, int id) const
{
    const int pos = findPosition(TableIrCode, KeyId, id);
    if (pos < 0)
        return false;
    code = m_irCodes.at(pos);
    return true;
}

// The argument is a list position from 0 to size - 1, not the ov2 offset that
// getIrCodePtrByOv2Offset looks up.
bool MyGlobalData::getIrCodeByOffset(MyCodeIrClass &code, int position) const
{
    if (position < 0 || position >= m_irCodes.size()) {
        qDebug() << "Code Ir not found at offset" << position;
        return false;
    }
    code = m_irCodes.at(position);
    return true;
}

// Returns null when no code has this offset, and the first code when several have it. The pointer
// leads into the list and should not outlive a change to it.
MyCodeIrClass *MyGlobalData::getIrCodePtrByOv2Offset(int offset)
{
    const int pos = findPosition(TableIrCode, KeyOffset, offset);
    return pos < 0 ? nullptr : &m_irCodes[pos];
}

MyCodeIrClass *MyGlobalData::getIrCodePtrById(int id)
{
    const int pos = findPosition(TableIrCode, KeyId, id);
    return pos < 0 ? nullptr : &m_irCodes[pos];
}

bool MyGlobalData::updateIrCode(const MyCodeIrClass &code, int id)
{
    const int pos = findPosition(TableIrCode, KeyId, id);
    if (pos < 0)
        return false;
    // The stored code is replaced whole, so its id and offset now come from the argument.
    m_irCodes[pos] = code;
    invalidate(TableIrCode);
    return true;
}

// ---- temperature profiles ------------------------------------------------

int MyGlobalData::addTempProfile(const QString &name, const QList<MyTempPlageItem> &plages, const int &ov2Offset)
{
    // The list holds a shared pointer to the profile, and QExplicitlySharedDataPointer does not
    // detach on writing. Whoever gets the profile later therefore edits the table's own object.
    QExplicitlySharedDataPointer<MyTempProfileItem> profile(new MyTempProfileItem);
    profile->setId(getNextId(TableTempProfile));
    profile->setOv2Offset(ov2Offset);
    profile->setName(name);
    for (const MyTempPlageItem &plage : plages)
        profile->addPlage(plage);
    m_tempProfiles.append(profile);
    noteAppended(TableTempProfile);
    return profile->getId();
}

int MyGlobalData::addTempProfileFromOv2(const QByteArray &record, int ov2Offset, const QTextCodec *codec)
{
    if (!recordInUse(record, kTempProfileRecordSize))
        return 0;
    QExplicitlySharedDataPointer<MyTempProfileItem> profile(new MyTempProfileItem);
    profile->setId(getNextId(TableTempProfile));
    profile->setOv2Offset(ov2Offset);
    // The record yields the name only; the profile has no plages added here.
    profile->setName(readName(record, OvTextFields::ofTable(OvTablePlage), codec));
    m_tempProfiles.append(profile);
    noteAppended(TableTempProfile);
    return profile->getId();
}

// On success the caller shares the stored object and does not get a copy; on failure the argument
// keeps what it pointed to.
bool MyGlobalData::getTempProfileByIndex(QExplicitlySharedDataPointer<MyTempProfileItem> &profile,
                                         int position) const
{
    if (position < 0 || position >= m_tempProfiles.size())
        return false;
    profile = m_tempProfiles.at(position);
    return true;
}

bool MyGlobalData::getTempProfileById(QExplicitlySharedDataPointer<MyTempProfileItem> &profile, int id) const
{
    if (id < 0)
        return false;
    return getTempProfileByIndex(profile, findPosition(TableTempProfile, KeyId, id));
}

// Gives the same answer as getTempProfileById, but by scanning, so it neither uses nor rebuilds
// the cached index. Null entries are passed over.
bool MyGlobalData::findTempProfileById(QExplicitlySharedDataPointer<MyTempProfileItem> &profile, int id) const
{
    if (id < 0)
        return false;
    for (const QExplicitlySharedDataPointer<MyTempProfileItem> &candidate : m_tempProfiles) {
        if (candidate && candidate->getId() == id) {
            profile = candidate;
            return true;
        }
    }
    return false;
}

bool MyGlobalData::getTempProfileByOv2Offset(QExplicitlySharedDataPointer<MyTempProfileItem> &profile,
                                             int offset) const
{
    // Refuses negative offsets, so that -1 does not match a profile stored without a real offset.
    if (offset < 0)
        return false;
    return getTempProfileByIndex(profile, findPosition(TableTempProfile, KeyOffset, offset));
}

// An unknown id gives a null pointer, which the caller has to test for.
QExplicitlySharedDataPointer<MyTempProfileItem> MyGlobalData::getTempProfile(int id) const
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    getTempProfileByIndex(profile, findPosition(TableTempProfile, KeyId, id));
    return profile;
}

int MyGlobalData::getTempProfileIndexById(int id) const
{
    return findPosition(TableTempProfile, KeyId, id);
}

// The returned list is separate, but its profiles are shared: appending to it leaves the table
// alone, while editing a profile in it changes the table's.
QList<QExplicitlySharedDataPointer<MyTempProfileItem>> MyGlobalData::getTempProfileList() const
{
    return m_tempProfiles;
}

bool MyGlobalData::removeTempProfile(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile)
{
    for (int pos = 0; pos < m_tempProfiles.size(); ++pos) {
        // Compares addresses, not ids or contents, so a copy of a profile does not remove the
        // original. The object lives on as long as someone else holds a pointer to it.
        if (m_tempProfiles.at(pos).data() == profile.data()) {
            m_tempProfiles.removeAt(pos);
            invalidate(TableTempProfile);
            return true;
        }
    }
    return false;
}

// ---- pictures ------------------------------------------------------------

int MyGlobalData::getOrAddPicture(const QString &name, int ov2Offset)
{
    // The name is the key. If it exists already, the given offset is ignored: asking for a picture
    // held at offset 3 with offset 7 returns its id and leaves 3 in place.
    for (const sPictureItem &picture : qAsConst(m_pictures)) {
        if (picture.name == name)
            return picture.id;
    }
    sPictureItem picture;
    picture.id = getNextId(TablePicture);
    picture.ov2Offset = ov2Offset;
    picture.name = name;
    m_pictures.append(picture);
    noteAppended(TablePicture);
    return picture.id;
}

// The result -1 means either an unknown name or a picture whose offset was reset.
int MyGlobalData::getPictureOv2OffsetByName(const QString &name) const
{
    for (const sPictureItem &picture : m_pictures) {
        if (picture.name == name)
            return picture.ov2Offset;
    }
    return -1;
}

bool MyGlobalData::getPictureById(sPictureItem &picture, int id) const
{
    const int pos = findPosition(TablePicture, KeyId, id);
    if (pos < 0)
        return false;
    picture = m_pictures.at(pos);
    return true;
}

bool MyGlobalData::updatePicture(const sPictureItem &picture, int id)
{
    const int pos = findPosition(TablePicture, KeyId, id);
    if (pos < 0)
        return false;
    m_pictures[pos] = picture;
    // The replacement may carry another id or offset, so the old index entries cannot be kept.
    invalidate(TablePicture);
    return true;
}

// The id counter runs on, unlike in clear(), so an old picture id does not come to mean a new
// picture.
void MyGlobalData::clearPictureList()
{
    m_pictures.clear();
    invalidate(TablePicture);
}

// ---- analog functions ----------------------------------------------------

int MyGlobalData::addFunction(const MyFunctionClass &function)
{
    // The copy keeps everything from the given function, its offset included, except the id.
    MyFunctionClass stored = function;
    stored.setId(getNextId(TableFunction));
    m_functions.append(stored);
    noteAppended(TableFunction);
    return stored.getId();
}

// Record of table 44: values at 1..101, points at 102..202, type at 203,
// name at 204..219. The reader calls this for the records it keeps, so the
// in-use byte is not looked at here.
int MyGlobalData::addFunctionFromOv2(const QByteArray &record, int ov2Offset, const QTextCodec *codec)
{
    if (record.size() < kFunctionRecordSize) {
        qDebug() << "function record too short" << record.size();
        return 0;
    }
    const quint8 *bytes = reinterpret_cast<const quint8 *>(record.constData());
    MyFunctionClass function;
    function.setId(getNextId(TableFunction));
    function.setOv2Offset(ov2Offset);
    function.setName(readName(record, OvTextFields::ofTable(OvTableFunctions), codec));
    // This call and the next pass bare pointers without a length, so the size test at the top has
    // to come first.
    function.setValues(bytes + kFunctionValuesPos);
    function.setSelectedValues(bytes + kFunctionPointsPos);
    function.setFunctionType(OvBytes::getU8(record, kFunctionTypePos));
    m_functions.append(function);
    noteAppended(TableFunction);
    return function.getId();
}

bool MyGlobalData::getFunctionById(MyFunctionClass &function, int id) const
{
    const int pos = findPosition(TableFunction, KeyId, id);
    if (pos < 0)
        return false;
    function = m_functions.at(pos);
    return true;
}

// Takes a position and returns null outside the list. The pointer allows changes in place, which
// findPosition copes with by checking its hits.
MyFunctionClass *MyGlobalData::getFunctionByIndex(int position)
{
    if (position < 0 || position >= m_functions.size())
        return nullptr;
    // non-const access detaches the list from any copy a caller holds
    return &m_functions[position];
}

// Same kind of pointer, found by id; it should be fetched again after functions were added or
// removed.
MyFunctionClass *MyGlobalData::getFunctionPtrById(int id)
{
    const int pos = findPosition(TableFunction, KeyId, id);
    return pos < 0 ? nullptr : &m_functions[pos];
}

bool MyGlobalData::updateFunction(const MyFunctionClass &function, int id)
{
    const int pos = findPosition(TableFunction, KeyId, id);
    if (pos < 0)
        return false;
    // The id argument selects the entry, while the id stored afterwards is the one inside the
    // given function.
    m_functions[pos] = function;
    invalidate(TableFunction);
    return true;
}

bool MyGlobalData::removeFunction(const int &id)
{
    const int pos = findPosition(TableFunction, KeyId, id);
    if (pos < 0)
        return false;
    m_functions.removeAt(pos);
    invalidate(TableFunction);
    return true;
}

// ---- texts ---------------------------------------------------------------

int MyGlobalData::findTextPosition(const QString &text) const
{
    // Rebuilt on demand; of several equal texts the first position is kept, as in noteAppended.
    if (m_textIndexDirty) {
        m_textIndex.clear();
        m_textIndex.reserve(m_texts.size());
        for (int pos = 0; pos < m_texts.size(); ++pos) {
            const QString key = m_texts.at(pos)->getText();
            if (!m_textIndex.contains(key))
                m_textIndex.insert(key, pos);
        }
        m_textIndexDirty = false;
    }
    const auto hit = m_textIndex.constFind(text);
    // A hit counts only if the item at that position still has this text.
    if (hit != m_textIndex.constEnd() && hit.value() < m_texts.size()
        && m_texts.at(hit.value())->getText() == text)
        return hit.value();
    // editors change texts in place: the index may be behind
    for (int pos = 0; pos < m_texts.size(); ++pos) {
        if (m_texts.at(pos)->getText() == text) {
            // Found by the scan alone, so the index is out of date and will be rebuilt on the next
            // call.
            m_textIndexDirty = true;
            return pos;
        }
    }
    return -1;
}

// Asking twice for the same text returns the same shared item and adds one entry. Editing that
// item changes it for all who hold it.
QExplicitlySharedDataPointer<MyTextItem> MyGlobalData::getOrAddItemText(const QString &text)
{
    const int pos = findTextPosition(text);
    if (pos >= 0)
        return m_texts.at(pos);
    QExplicitlySharedDataPointer<MyTextItem> item(new MyTextItem);
    item->setText(text);
    m_texts.append(item);
    noteAppended(TableText);
    return item;
}

void MyGlobalData::addItemText(const QExplicitlySharedDataPointer<MyTextItem> &item)
{
    // Null items must stay out: the text index calls getText() on each entry without a test.
    if (!item)
        return;
    for (const auto &existing : qAsConst(m_texts)) {
        // The same object is not added twice, but another object with equal text is; a search by
        // text then finds the earlier one.
        if (existing.data() == item.data())
            return;
    }
    m_texts.append(item);
    noteAppended(TableText);
}

QExplicitlySharedDataPointer<MyTextItem> MyGlobalData::getItemTextFromov2Offset(int offset) const
{
    const int pos = findPosition(TableText, KeyOffset, offset);
    if (pos >= 0)
        return m_texts.at(pos);
    qWarning(" QExplicitlySharedDataPointer<MyTextItem> not found");
    // The result is never null, but this new item is not in the table, so changes made to it do
    // not show up there.
    return QExplicitlySharedDataPointer<MyTextItem>(new MyTextItem);
}

QList<QExplicitlySharedDataPointer<MyTextItem>> MyGlobalData::getItemTextList() const
{
    // The list is a copy while its items are the table's own.
    return m_texts;
}

// ---- web radios ----------------------------------------------------------

QList<QExplicitlySharedDataPointer<MyWebradioItem>> MyGlobalData::getWebradioList() const
{
    return m_webradios;
}

void MyGlobalData::setWebradioList(const QList<QExplicitlySharedDataPointer<MyWebradioItem>> &list)
{
    if (&list == &m_webradios)
        return;
    // Replaces the list as a whole. There is no index to invalidate, since web radios are not
    // looked up through findPosition.
    m_webradios = list;
}

void MyGlobalData::addWebradio(const QExplicitlySharedDataPointer<MyWebradioItem> &item)
{
    // Appended as given, with no id assigned and no search for an equal item.
    m_webradios.append(item);
}
