#ifndef MYFONTMANAGER_H
#define MYFONTMANAGER_H

#include <QByteArray>
#include <QHash>
#include <QString>

#include "ModuleObj/qbasemoduledefs.h"

// The fonts of the LCD push-button modules: one raw file per code page, size
// and module family in the program's font directory, written unchanged from
// the font's base address into the module's flash after its erase plan
// (area start -> size in KiB) has been erased.
class MyFontManager {
public:
    enum FontCodePage { CP1250 = 0, CP1251, CP1252, CP1253, CP1254, CP1255, CP1257 };
    enum FontSize { Little = 0, Medium = 1, Big = 2 };
    static constexpr int kCodePageCount = 7;
    static constexpr int kSizeCount = 3;

    MyFontManager() = delete;

    static QString getFontFilename(const quint16 &codePage, const FontSize &size,
                                   const QBaseModuleDefs::ModuleType &type);
    static int getFontBaseAddress(const QBaseModuleDefs::ModuleType &type, const FontSize &size);
    static QHash<int, int> getFontSectors(const QBaseModuleDefs::ModuleType &type, const FontSize &size);
    // Bytes the erase plan of a font clears: no font may be longer, or it
    // would run onto flash that was not erased (the next font's).
    static int getFontAreaSize(const QBaseModuleDefs::ModuleType &type, const FontSize &size);
    static int getWriteBlockSize() { return 1024; }
    static int getCodePageFromText(const QByteArray &text);
    static QByteArray getFont(const FontCodePage &codePage, const FontSize &size,
                              const QBaseModuleDefs::ModuleType &type);
    static QByteArray getFont(const quint16 &windowsCodePage, const FontSize &size,
                              const QBaseModuleDefs::ModuleType &type);
    static FontCodePage validateFontCodePage(quint8 raw, bool *ok);
    static FontSize validateFontSize(quint8 raw, bool *ok);
    static int getSum16(const QByteArray &data);
    // The index of a Windows code page with a font; -1 for any other.
    static int codePageIndex(int windowsCodePage);
    static int windowsCodePage(int index);
};

#endif // MYFONTMANAGER_H
