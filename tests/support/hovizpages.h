#ifndef HOVIZPAGES_H
#define HOVIZPAGES_H

// What the tests of the LCD push-button pages share: an output of a module
// by position, a page's frame by function code, and a picture list holding
// the given names.

#include <QList>
#include <QStringList>

#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhovizmodule.h"
#include "Tools/hoviz_menu_generator/myhovizmenu.h"

namespace HovizPages {

inline QHovizOutIo *tile(QHovizModule &m, int i) { return static_cast<QHovizOutIo *>(m.getOutputIo(i)); }

inline MyHovizMenu::FramePtr frameOf(const MyHovizMenu &menu, int function)
{
    for (const auto &entry : menu.getFrameList()) {
        if (entry.second->getFunction() == function)
            return entry.second;
    }
    return MyHovizMenu::FramePtr();
}

// Picture i is "<name>.bmp" at index 100 + i.
inline QList<HovizPicture> pictures(const QStringList &names)
{
    QList<HovizPicture> list;
    for (int i = 0; i < names.size(); ++i) {
        HovizPicture e;
        e.position = 100 + i;
        e.imageName = names.at(i) + QStringLiteral(".bmp");
        list.append(e);
    }
    return list;
}

} // namespace HovizPages

#endif // HOVIZPAGES_H
