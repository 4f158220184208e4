/*
 * Finds the raw font file for a code page, a size and one of two module types, and gives the base
 * address and blocks laid out for it. A code page travels either as its Windows number, such as
 * 1252, or as its index in the table below; files are looked up by index, so a number is converted
 * first. Lookups that fail return an empty value or -1, while the validate methods fall back to a
 * default and report through ok.
 */
#include "myfontmanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include "mycrc/mysum16.h"
#include "qinisettings.h"

namespace {

struct CodePageRow {
    int windows;
    const char *fileName;
};

// The row position is the index used throughout, so rows must keep the order of the FontCodePage
// values. Numbers have a gap (1255 is row 5, 1257 row 6), so an index can't be computed from a
// number.
const CodePageRow kCodePages[MyFontManager::kCodePageCount] = {
    {1250, "CP1250-CROATIAN.raw"}, {1251, "CP1251-CYRILLIC.raw"}, {1252, "CP1252-WESTE.raw"},
    {1253, "CP1253-GREEK.raw"},    {1254, "CP1254-TURKISH.raw"},  {1255, "CP1255-HEBREW.raw"},
    {1257, "CP1257-BALTIC.raw"},
};

const char *const kSizePrefixes[MyFontManager::kSizeCount] = {"S8-", "S7-", "S6-"};

// Indexed by FontSize, like the prefixes. The mono bases lie 64 KB and 32 KB apart (0x160000,
// 0x170000, 0x178000), the colour ones 64 KB, so a larger block would run into its neighbour.
const int kMonoBase[MyFontManager::kSizeCount] = {0x178000, 0x170000, 0x160000};
const int kColourBase[MyFontManager::kSizeCount] = {0x0F0000, 0x0E0000, 0x0D0000};

bool validType(QBaseModuleDefs::ModuleType type)
{
    return type == QBaseModuleDefs::TypeOhoviz01 || type == QBaseModuleDefs::TypeOjemvot02;
}

bool validSize(int size)
{
    return size >= 0 && size < MyFontManager::kSizeCount;
}

} // namespace

// Takes the table index, not the Windows number: index 2 with size 0 gives "S8-CP1252-WESTE.raw",
// or "S8-OZEV-CP1252-WESTE.raw" for TypeOjemvot02. Another module type gives an empty name, which
// getFont treats as not found.
QString MyFontManager::getFontFilename(const quint16 &codePage, const FontSize &size,
                                       const QBaseModuleDefs::ModuleType &type)
{
    QString name = QIniSettings::getModuleFontPath() + QDir::separator();
    if (validSize(size))
        name += QLatin1String(kSizePrefixes[size]);
    if (type == QBaseModuleDefs::TypeOjemvot02) {
        name += QLatin1String("OZEV-");
    } else if (type != QBaseModuleDefs::TypeOhoviz01) {
        qDebug() << "Invalid module type" << int(type);
        return QString();
    }
    if (codePage < kCodePageCount)
        name += QLatin1String(kCodePages[codePage].fileName);
    return name;
}

int MyFontManager::getFontBaseAddress(const QBaseModuleDefs::ModuleType &type, const FontSize &size)
{
    if (!validType(type)) {
        qDebug() << "Invalid module type" << int(type);
        return -1;
    }
    if (!validSize(size)) {
        qDebug() << "Invalid sector type";
        return -1;
    }
    return type == QBaseModuleDefs::TypeOhoviz01 ? kMonoBase[size] : kColourBase[size];
}

// Maps each block's start address to its length in KB. An unknown type or size gives an empty
// plan, hence an area of 0 bytes. Being a hash, it has no address order.
QHash<int, int> MyFontManager::getFontSectors(const QBaseModuleDefs::ModuleType &type, const FontSize &size)
{
    QHash<int, int> plan;
    if (!validType(type) || !validSize(size))
        return plan;
    const int base = type == QBaseModuleDefs::TypeOhoviz01 ? kMonoBase[size] : kColourBase[size];
    if (type == QBaseModuleDefs::TypeOjemvot02 || size == Big) {
        plan.insert(base, 64);
    } else if (size == Medium) {
        plan.insert(base, 32);
    } else {
        plan.insert(base, 4);
        // The second block starts right after the first: 4 KB is 0x1000 bytes.
        plan.insert(base + 0x1000, 4);
    }
    return plan;
}

int MyFontManager::getFontAreaSize(const QBaseModuleDefs::ModuleType &type, const FontSize &size)
{
    int total = 0;
    const QHash<int, int> plan = getFontSectors(type, size);
    for (auto it = plan.cbegin(); it != plan.cend(); ++it)
        total += it.value() * 1024;
    return total;
}

// Matches lower-case "cp" only, and the table order decides, not the place in the text: "cp1252
// cp1250" yields 1250.
int MyFontManager::getCodePageFromText(const QByteArray &text)
{
    for (const CodePageRow &row : kCodePages) {
        if (text.contains(QByteArray("cp") + QByteArray::number(row.windows)))
            return row.windows;
    }
    return -1;
}

QByteArray MyFontManager::getFont(const FontCodePage &codePage, const FontSize &size,
                                  const QBaseModuleDefs::ModuleType &type)
{
    const QString name = getFontFilename(quint16(codePage), size, type);
    QFile file(name);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qDebug() << "font NotFound" << name;
        return QByteArray();
    }
    qDebug() << "Load font:" << name;
    return file.readAll();
}

QByteArray MyFontManager::getFont(const quint16 &windowsCodePage, const FontSize &size,
                                  const QBaseModuleDefs::ModuleType &type)
{
    const int index = codePageIndex(windowsCodePage);
    if (index < 0) {
        qWarning() << "Unhandled CP" << windowsCodePage;
        return QByteArray();
    }
    // The cast selects the overload that takes an index; a plain int would come back to this one
    // and be looked up as a Windows number.
    return getFont(FontCodePage(index), size, type);
}

MyFontManager::FontCodePage MyFontManager::validateFontCodePage(quint8 raw, bool *ok)
{
    const bool valid = raw < kCodePageCount;
    if (ok)
        *ok = valid;
    return valid ? FontCodePage(raw) : CP1252;
}

MyFontManager::FontSize MyFontManager::validateFontSize(quint8 raw, bool *ok)
{
    const bool valid = raw < kSizeCount;
    if (ok)
        *ok = valid;
    return valid ? FontSize(raw) : Little;
}

int MyFontManager::getSum16(const QByteArray &data)
{
    MySum16 sum(0);
    sum.addData(data);
    return sum.getSum();
}

int MyFontManager::codePageIndex(int windowsCodePage)
{
    for (int i = 0; i < kCodePageCount; ++i) {
        if (kCodePages[i].windows == windowsCodePage)
            return i;
    }
    return -1;
}

int MyFontManager::windowsCodePage(int index)
{
    return index >= 0 && index < kCodePageCount ? kCodePages[index].windows : -1;
}
