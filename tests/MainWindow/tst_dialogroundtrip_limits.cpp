#include "tst_dialogroundtrip_limits.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QMap>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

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

void putFields(QByteArray &line, const QList<QPair<int, int>> &fields, quint8 value)
{
    for (const auto &field : fields)
        for (int at = field.first; at < field.first + field.second; ++at)
            putCell(line, at, value);
}

} // namespace

const QList<quint8> &recordExtremes()
{
    static const QList<quint8> extremes{0x00, 0x65, 0x7f, 0x80, 0xff};
    return extremes;
}

QByteArray atRecordLimits(const QByteArray &file, quint8 extreme, QStringList *what)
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
                putCell(text, at, extreme);
            changed = true;
        } else if (table == OvTableInputs && text.size() >= 2 * TIn::kName && cell(text, 0) == 1) {
            if (cell(text, kIoParamTable) == 0)
                for (int at = kIoInlineParam; at < kIoInlineParam + kIoInlineBytes; ++at)
                    putCell(text, at, extreme);
            putFields(text, kIoOwnValues, extreme);
            changed = true;
        } else if (const ObjectValues *o = objectValues(table);
                   o && text.size() >= 2 * o->firstText && cell(text, 0) == 1) {
            putFields(text, o->fields, extreme);
            changed = true;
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

QList<quint8> oneAboveTheBoxes(const QList<QMap<QString, ShownNumber>> &shown, QStringList *which)
{
    const QList<quint8> &probes = boxProbes();
    QSet<int> above;
    if (shown.size() != probes.size() || shown.isEmpty())
        return {};
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(a)); };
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
            // the line the value follows: value = slope * byte + offset
            const double offset = at.at(0).value - slope * probes.at(first);
            const double past = slope > 0 ? (at.at(0).maximum - offset) / slope : (offset - at.at(0).minimum) / -slope;
            const double byte = std::floor(past + 1e-6) + 1;
            if (byte >= 0 && byte <= 0xff) {
                above.insert(int(byte));
                if (which)
                    *which << QStringLiteral("%1 0x%2").arg(box.key()).arg(int(byte), 2, 16, QLatin1Char('0'));
            }
            break;
        }
    }
    QList<quint8> bytes;
    for (int b : qAsConst(above))
        bytes << quint8(b);
    std::sort(bytes.begin(), bytes.end());
    return bytes;
}
