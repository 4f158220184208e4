#include "tst_dialogroundtrip_limits.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QMap>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTimeEdit>

#include <algorithm>
#include <cmath>
#include <functional>

#include "IoObj/qcameraobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/tin.h"
#include "ParamObj/qbaseparam.h"
#include "filereader/ovtable.h"

namespace {

// An IO record: the table of its parameter record (0 for none), then its
// two inline parameter bytes.
constexpr int kIoParamTable = 8;
constexpr int kIoInlineParam = 9;
constexpr int kIoInlineBytes = 2;
// The values of its own the reader takes from every IO record (the pictures
// of its four states, its consumption); its flags, kind, module and number
// say what the record is, not a value a dialog shows.
const QList<QPair<int, int>> kIoOwnValues{{TIn::kImages, 8}, {TIn::kConso, 2}};
// The values an object's record holds, by table, that its dialogs show:
// where its texts start, and the fields (first byte, width).
struct ObjectValues {
    int table;
    int firstText;
    QList<QPair<int, int>> fields;
};
const QList<ObjectValues> kObjectValues{
    // a clock: the days, the time, the date, its flags and pictures, a
    // sunrise or sunset shift; its kind, room and whether it is the
    // master's own say what the record is
    {OvTableHorloge,
     THorloge::Name,
     {{THorloge::DaysOfWeek, 1},
      {THorloge::Hour, 3},
      {THorloge::Year, 3},
      {THorloge::Flags, 1},
      {THorloge::Images, 8},
      {THorloge::AstroOffset, 2}}},
    // a camera: the port and host of its stream, which a door station gives
    // its own camera; its kind and flags say what the record is
    {OvTableCameraList, SCamera::Path, {{SCamera::Port, 2}, {SCamera::Host, 4}}},
};

const ObjectValues *objectValues(int table)
{
    for (const ObjectValues &o : kObjectValues)
        if (o.table == table)
            return &o;
    return nullptr;
}

// The bytes of a parameter record kept: used, and the kind or the value the
// reader tells the block by. A dimmer output's record is read by its output
// alone: its second byte is the output's memory flag.
int keptHead(int table)
{
    return table == 53 ? 1 : 2;
}

// Byte `at` of a record line, -1 where the line holds none.
int cell(const QByteArray &line, int at)
{
    bool ok = false;
    const int v = line.mid(2 * at, 2).trimmed().toInt(&ok, 16);
    return ok ? v : -1;
}

// The tables of the parameter records of the file's objects whose records
// hold values only: those the parameter blocks name, and those the used IO
// records of the file name as their parameter table (an output's own
// record, the DMX output's among them).
QMap<int, const OvTableInfo *> parameterTables(const QList<QByteArray> &lines)
{
    QSet<int> named;
    int table = -1;
    for (const QByteArray &line : lines) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (const int section = OvTables::sectionNumber(text); section >= 0)
            table = section;
        else if (table == OvTableInputs && !text.startsWith("*[") && cell(text, 0) == 1
                 && cell(text, kIoParamTable) > 0)
            named.insert(cell(text, kIoParamTable));
    }
    QMap<int, const OvTableInfo *> tables;
    for (int n = 0; n < 256; ++n) {
        const OvTableInfo *t = OvTables::info(quint8(n));
        if (t && t->sectionName && t->recordSize > 0 && t->textOffset == t->recordSize
            && (QBaseParam::recordSizeOfTable(n) == t->recordSize || named.contains(n)))
            tables.insert(n, t);
    }
    return tables;
}

char hexDigit(int v)
{
    return "0123456789abcdef"[v & 0xf];
}

// Byte `at` of a record line as the writer puts it: two hexadecimal digits,
// a blank for a leading 0.
void putCell(QByteArray &line, int at, quint8 value)
{
    line[2 * at] = value < 0x10 ? ' ' : hexDigit(value >> 4);
    line[2 * at + 1] = hexDigit(value);
}

// Gives byte `at` of the line what `value` says for it; false where it says
// to keep every one.
bool putAt(QByteArray &line, int at, const std::function<int(int)> &value)
{
    const int v = value(at);
    if (v < 0)
        return false;
    putCell(line, at, quint8(v));
    return true;
}

bool putFields(QByteArray &line, const QList<QPair<int, int>> &fields, const std::function<int(int)> &value)
{
    bool put = false;
    for (const auto &field : fields)
        for (int at = field.first; at < field.first + field.second; ++at)
            put |= putAt(line, at, value);
    return put;
}

// Every stored value byte the limits reach given what `value` says for its
// offset in its record (-1 keeps it).
QByteArray withRecordBytes(const QByteArray &file, const std::function<int(int)> &value, QStringList *what)
{
    QList<QByteArray> lines = file.split('\n');
    const QMap<int, const OvTableInfo *> tables = parameterTables(lines);
    QMap<QString, int> given;
    int table = -1;
    for (QByteArray &line : lines) {
        const bool cr = line.endsWith('\r');
        QByteArray text = cr ? line.chopped(1) : line;
        if (const int section = OvTables::sectionNumber(text); section >= 0) {
            table = section;
            continue;
        }
        if (text.startsWith("*["))
            continue;
        bool changed = false;
        if (const OvTableInfo *t = tables.value(table); t && text.size() >= 2 * t->textOffset && cell(text, 0) == 1) {
            for (int at = keptHead(table); at < t->textOffset; ++at)
                changed |= putAt(text, at, value);
        } else if (table == OvTableInputs && text.size() >= 2 * TIn::kName && cell(text, 0) == 1) {
            if (cell(text, kIoParamTable) == 0)
                for (int at = kIoInlineParam; at < kIoInlineParam + kIoInlineBytes; ++at)
                    changed |= putAt(text, at, value);
            changed |= putFields(text, kIoOwnValues, value);
        } else if (const ObjectValues *o = objectValues(table);
                   o && text.size() >= 2 * o->firstText && cell(text, 0) == 1) {
            changed |= putFields(text, o->fields, value);
        }
        if (changed) {
            ++given[QString::fromLatin1(OvTables::info(quint8(table))->sectionName)];
            line = cr ? text + '\r' : text;
        }
    }
    if (what)
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            *what << QStringLiteral("%1: %2 records").arg(it.key()).arg(it.value());
    return lines.join('\n');
}

} // namespace

const QList<quint8> &recordExtremes()
{
    static const QList<quint8> extremes{0x00, 0x65, 0x7f, 0x80, 0xff};
    return extremes;
}

QByteArray atMixedBytes(const QByteArray &file, int seed, QStringList *what)
{
    static const int values[] = {0, 1, 2, 3, 4, 5, 6, 8, 0x0f, 0x10, 0x3c, 0x64, 0x65, 0x7f, 0x80, 0xfe, 0xff};
    return withRecordBytes(file,
                           [seed](int at) {
                               // a fixed mix, whatever the platform: no hash seed
                               const quint32 h = quint32(seed) * 2654435761u ^ quint32(at) * 40503u;
                               return values[(h >> 7) % (sizeof(values) / sizeof(values[0]))];
                           },
                           what);
}

QByteArray atRecordLimits(const QByteArray &file, quint8 extreme, QStringList *what)
{
    return withRecordBytes(file, [extreme](int) { return int(extreme); }, what);
}

QByteArray atOffsetBit(const QByteArray &file, int bit, QStringList *what)
{
    return withRecordBytes(file, [bit](int at) { return (at >> bit) & 1 ? 2 : 1; }, what);
}

QByteArray atHalf(const QByteArray &file, int parity, quint8 probe, QStringList *what)
{
    return withRecordBytes(file, [=](int at) { return (at & 1) == parity ? int(probe) : 0; }, what);
}

QByteArray atHalfBit(const QByteArray &file, int parity, int bit, QStringList *what)
{
    return withRecordBytes(file, [=](int at) { return (at & 1) == parity ? ((at >> bit) & 1 ? 2 : 1) : 0; }, what);
}

QByteArray atHalfWith(const QByteArray &file, int parity, int next, QStringList *what)
{
    return withRecordBytes(file, [=](int at) { return (at & 1) == parity || at == next ? 1 : 0; }, what);
}

QByteArray atStoredField(const QByteArray &file, const StoredField &pair, QStringList *what)
{
    return withRecordBytes(file,
                           [&pair](int at) {
                               const int place = pair.at.indexOf(at);
                               return place < 0 ? -1 : int(pair.value >> (8 * (pair.at.size() - 1 - place)) & 0xff);
                           },
                           what);
}

QMap<QString, ShownNumber> shownNumbers(const QDialog *dialog)
{
    QMap<QString, ShownNumber> shown;
    QMap<QString, int> unnamed;
    for (const QWidget *w : dialog->findChildren<QWidget *>()) {
        ShownNumber n;
        if (const auto *spin = qobject_cast<const QSpinBox *>(w))
            n = {double(spin->value()), double(spin->minimum()), double(spin->maximum())};
        else if (const auto *real = qobject_cast<const QDoubleSpinBox *>(w))
            n = {real->value(), real->minimum(), real->maximum()};
        else if (const auto *combo = qobject_cast<const QComboBox *>(w))
            n = {double(combo->currentIndex()), 0, double(combo->count() - 1)};
        else if (const auto *slider = qobject_cast<const QAbstractSlider *>(w); slider && !qobject_cast<const QScrollBar *>(w))
            n = {double(slider->value()), double(slider->minimum()), double(slider->maximum())};
        // a time edit, in seconds of the day
        else if (const auto *time = qobject_cast<const QTimeEdit *>(w))
            n = {double(time->time().msecsSinceStartOfDay() / 1000), double(time->minimumTime().msecsSinceStartOfDay() / 1000),
                 double(time->maximumTime().msecsSinceStartOfDay() / 1000)};
        else
            continue;
        QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
            const QString cls = QString::fromLatin1(w->metaObject()->className());
            name = QStringLiteral("%1#%2").arg(cls).arg(unnamed[cls]++);
        }
        shown.insert(name, n);
    }
    return shown;
}

const QList<quint8> &boxProbes()
{
    static const QList<quint8> probes{0x01, 0x02, 0x03, 0x21, 0x22, 0x23};
    return probes;
}

namespace {

bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(a));
}

// The line a box's value follows as the stored byte goes through the
// probes: value = slope * byte + offset.
struct BoxLine {
    double slope = 0;
    double offset = 0;
    double minimum = 0;
    double maximum = 0;
};

// Each box whose value follows the byte on a line over three probes in a row.
QMap<QString, BoxLine> boxLines(const QList<QMap<QString, ShownNumber>> &shown,
                                const QList<quint8> &probes = boxProbes())
{
    QMap<QString, BoxLine> lines;
    if (shown.size() != probes.size() || shown.isEmpty())
        return lines;
    for (auto box = shown.first().cbegin(); box != shown.first().cend(); ++box) {
        for (int first = 0; first + 2 < probes.size(); first += 3) {
            QList<ShownNumber> at;
            for (int i = first; i < first + 3; ++i)
                if (shown.at(i).contains(box.key()))
                    at << shown.at(i).value(box.key());
            if (at.size() != 3)
                continue;
            const double bytes = probes.at(first + 1) - probes.at(first);
            const double slope = (at.at(1).value - at.at(0).value) / bytes;
            if (near(slope, 0) || !near(at.at(2).value - at.at(1).value, slope * (probes.at(first + 2) - probes.at(first + 1)))
                || !near(at.at(0).maximum, at.at(2).maximum) || !near(at.at(0).minimum, at.at(2).minimum))
                continue;
            lines.insert(box.key(), {slope, at.at(0).value - slope * probes.at(first), at.at(0).minimum, at.at(0).maximum});
            break;
        }
    }
    return lines;
}

// The stored value just past the range of a box that follows it on `line`
// (value = slope * stored + offset), -1 where `largest` cannot hold it.
qint64 pastTheRange(const BoxLine &line, double slope, qint64 largest)
{
    const double past = slope > 0 ? (line.maximum - line.offset) / slope : (line.offset - line.minimum) / -slope;
    const double stored = std::floor(past + 1e-6) + 1;
    return stored >= 0 && stored <= double(largest) ? qint64(stored) : -1;
}

// The largest stored value just short of the range of a box that follows
// it on `line` (value = slope * stored + offset): below its minimum (or
// above its maximum, where the value falls as the stored value grows); -1
// where none of 0 to `largest` is.
qint64 shortOfTheRange(const BoxLine &line, double slope, qint64 largest)
{
    const double edge = slope > 0 ? line.minimum : line.maximum;
    const double stored = std::ceil((edge - line.offset) / slope - 1e-6) - 1;
    return stored >= 0 && stored <= double(largest) ? qint64(stored) : -1;
}

// Both bytes of a two-byte field at the same probe make the value follow
// 257 times the byte; a box that follows a byte that steeply may be one,
// one that shows hundredths of the field's value included.
constexpr double kBothBytes = 257;
bool mayFollowTwoBytes(const BoxLine &line)
{
    return std::abs(line.slope) > kBothBytes / 200;
}

// Every stored byte of a field of `width` bytes at one probe gives the
// field this many times the probe: 257 for two bytes.
double allBytesAtOne(int width)
{
    double field = 0;
    for (int i = 0; i < width; ++i)
        field = field * 256 + 1;
    return field;
}

constexpr int kWidestField = 4;

// `pair` among `pairs`, with a line in `which` for the box that gives it
// (the bytes most significant first), "(below)" for the one short of the
// range.
void addPair(QList<StoredField> *pairs, const StoredField &pair, const QString &box, QStringList *which,
             bool below = false)
{
    if (!pairs->contains(pair))
        *pairs << pair;
    if (!which)
        return;
    QStringList bytes;
    for (int at : pair.at)
        bytes << QString::number(at);
    bytes.first() += QLatin1String(" (high)");
    bytes.last() += QLatin1String(" (low)");
    *which << QStringLiteral("%1 0x%2 in bytes %3%4")
                  .arg(box)
                  .arg(pair.value, 2 * pair.at.size(), 16, QLatin1Char('0'))
                  .arg(bytes.join(QStringLiteral(", ")),
                       below ? QLatin1String(" (below)") : QLatin1String(""));
}

// The offsets of the bytes of a field of `width` bytes, the most
// significant first, that a box on `line` shows with the bytes at
// atOffsetBit() of each bit (`atBits`): the value each bit gives holds 1
// or 2 in each of its bytes, 2 where the byte's offset has the bit. Empty
// where a value does not, or the bytes found do not lie side by side.
QList<int> fieldBytesAt(const QString &box, const BoxLine &line, const QList<QMap<QString, ShownNumber>> &atBits,
                        int width)
{
    // the value the box shows is slope / allBytesAtOne(width) times the field's
    const double perUnit = line.slope / allBytesAtOne(width);
    QVector<int> at(width, 0);
    for (int bit = 0; bit < kOffsetBits; ++bit) {
        const auto shown = atBits.at(bit).constFind(box);
        if (shown == atBits.at(bit).cend())
            return {};
        const double stored = (shown->value - line.offset) / perUnit;
        const qint64 value = std::llround(stored);
        // 65793 is near 256 times 257, 16843009 near 256 times 65793: a
        // field of one width read as one a byte narrower or wider is off by
        // less than a hundredth, which is within a fraction of a large
        // value; a field's own value is a whole number to the last place
        const bool whole = width == 2 ? near(stored, double(value)) : std::abs(stored - double(value)) < 1e-6;
        if (!whole || value < 0 || value >> (8 * width) != 0)
            return {};
        for (int place = 0; place < width; ++place) {
            const int byte = int(value >> (8 * (width - 1 - place)) & 0xff);
            if (byte != 1 && byte != 2)
                return {};
            at[place] |= (byte == 2) << bit;
        }
    }
    // the bytes of one field lie side by side, in either order
    const int step = at.at(1) - at.at(0);
    if (std::abs(step) != 1)
        return {};
    for (int place = 1; place < width; ++place)
        if (at.at(place) - at.at(place - 1) != step)
            return {};
    return at.toList();
}

} // namespace

QStringList mayFollowTwoBytes(const QList<QMap<QString, ShownNumber>> &shown)
{
    QStringList boxes;
    const QMap<QString, BoxLine> lines = boxLines(shown);
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        if (mayFollowTwoBytes(it.value()))
            boxes << it.key();
    return boxes;
}

QList<StoredField> fieldsAboveTheBoxes(const QList<QMap<QString, ShownNumber>> &shown,
                                    const QList<QMap<QString, ShownNumber>> &atBits, QStringList *which)
{
    QList<StoredField> pairs;
    if (atBits.size() != kOffsetBits)
        return pairs;
    const QMap<QString, BoxLine> lines = boxLines(shown);
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        if (!mayFollowTwoBytes(it.value()))
            continue;
        for (int width = 2; width <= kWidestField; ++width) {
            const QList<int> at = fieldBytesAt(it.key(), it.value(), atBits, width);
            if (at.isEmpty())
                continue;
            const double perUnit = it.value().slope / allBytesAtOne(width);
            const qint64 largest = (qint64(1) << (8 * width)) - 1;
            const qint64 past = pastTheRange(it.value(), perUnit, largest);
            const qint64 below = shortOfTheRange(it.value(), perUnit, largest);
            if (past >= 0)
                addPair(&pairs, {at, quint32(past)}, it.key(), which);
            if (below >= 0)
                addPair(&pairs, {at, quint32(below)}, it.key(), which, true);
            break;
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

const QList<quint8> &halfProbes()
{
    static const QList<quint8> probes{0x01, 0x02, 0x03};
    return probes;
}

QStringList followHalfOnly(const QList<QMap<QString, ShownNumber>> &shown,
                           const QList<QMap<QString, ShownNumber>> &half)
{
    const QMap<QString, BoxLine> every = boxLines(shown);
    const QMap<QString, BoxLine> halves = boxLines(half, halfProbes());
    QStringList boxes;
    for (auto it = halves.cbegin(); it != halves.cend(); ++it)
        if (!every.contains(it.key()))
            boxes << it.key();
    return boxes;
}

QMap<QString, int> lowBytesAt(const QList<QMap<QString, ShownNumber>> &half,
                              const QList<QMap<QString, ShownNumber>> &atBits, const QStringList &boxes)
{
    QMap<QString, int> lows;
    if (atBits.size() != kOffsetBits)
        return lows;
    const QMap<QString, BoxLine> halves = boxLines(half, halfProbes());
    for (const QString &box : boxes) {
        const auto line = halves.constFind(box);
        if (line == halves.cend())
            continue;
        int lowAt = 0;
        bool follows = true;
        for (int bit = 0; bit < kOffsetBits && follows; ++bit) {
            const auto shown = atBits.at(bit).constFind(box);
            follows = shown != atBits.at(bit).cend();
            if (!follows)
                break;
            const double stored = (shown->value - line->offset) / line->slope;
            const int value = int(std::lround(stored));
            follows = near(stored, value) && (value == 1 || value == 2);
            lowAt |= (value == 2) << bit;
        }
        if (follows)
            lows.insert(box, lowAt);
    }
    return lows;
}

QList<StoredField> pairsPastHalfBoxes(const QList<QMap<QString, ShownNumber>> &half, const QMap<QString, int> &lowAts,
                                    const QMap<int, QMap<QString, ShownNumber>> &withNext, QStringList *which)
{
    QList<StoredField> pairs;
    const QMap<QString, BoxLine> halves = boxLines(half, halfProbes());
    for (auto it = lowAts.cbegin(); it != lowAts.cend(); ++it) {
        const auto line = halves.constFind(it.key());
        if (line == halves.cend())
            continue;
        // with its low byte at 1 the box shows the line's value at 1 until
        // the byte beside it, its high byte, is 1 too
        const double atOne = line->slope + line->offset;
        int highAt = -1;
        for (int next : {it.value() + 1, it.value() - 1}) {
            const auto shown = withNext.value(next).constFind(it.key());
            if (shown != withNext.value(next).cend() && !near(shown->value, atOne)) {
                highAt = next;
                break;
            }
        }
        // a byte of its own: the single bytes' probes reach it
        if (highAt < 0)
            continue;
        const qint64 value = pastTheRange(*line, line->slope, 0xffff);
        if (value < 0)
            continue;
        addPair(&pairs, {{highAt, it.value()}, quint32(value)}, it.key(), which);
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

QList<quint8> oneAboveTheBoxes(const QList<QMap<QString, ShownNumber>> &shown, QStringList *which)
{
    QSet<int> above;
    const QMap<QString, BoxLine> lines = boxLines(shown);
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const int past = int(pastTheRange(it.value(), it.value().slope, 0xff));
        const int below = int(shortOfTheRange(it.value(), it.value().slope, 0xff));
        for (int byte : {past, below}) {
            if (byte < 0)
                continue;
            above.insert(byte);
            if (which)
                *which << QStringLiteral("%1 0x%2%3")
                              .arg(it.key())
                              .arg(byte, 2, 16, QLatin1Char('0'))
                              .arg(byte == below ? QLatin1String(" (below)") : QLatin1String(""));
        }
    }
    QList<quint8> bytes;
    for (int b : qAsConst(above))
        bytes << quint8(b);
    std::sort(bytes.begin(), bytes.end());
    return bytes;
}
