/*
 * Decides which pages a module's screen needs and builds them into one layout. It walks the
 * module's LCD outputs, gives each output of a function kind its own page, and adds the main page
 * last if needed. All pages take their frame IDs from one counter passed by reference, so the
 * order in which pages are built decides the IDs.
 */
#include "Tools/hoviz_menu_generator/myhovizmenugenerator.h"

#include <QDebug>

#include "IoObj/qhovizoutio.h"
#include "ModuleObj/qhovizmodule.h"
#include "Tools/hoviz_menu_generator/myhovizmenuampli.h"
#include "Tools/hoviz_menu_generator/myhovizmenufanio.h"
#include "Tools/hoviz_menu_generator/myhovizmenuhvac.h"
#include "Tools/hoviz_menu_generator/myhovizmenumain.h"
#include "Tools/hoviz_menu_generator/myhovizmenuowej01.h"
#include "Tools/hoviz_menu_generator/myhovizmenutemp.h"
#include "Tools/hoviz_menu_generator/myhovizscreenlayout.h"

QSharedPointer<MyHovizScreenLayout> MyHovizMenuGenerator::generateScreenLayout(const QHovizModule *module)
{
    if (!module) {
        qWarning() << "hovizModule null, abort";
        return QSharedPointer<MyHovizScreenLayout>();
    }
    if (module->getNumberOfTiles() == 0) {
        qWarning() << "No io to be displayed, abort";
        return QSharedPointer<MyHovizScreenLayout>();
    }
    QSharedPointer<MyHovizScreenLayout> layout(new MyHovizScreenLayout);
    // one counter for the whole layout: frame IDs are unique across pages
    int counter = -1;
    // Set by picture and clock outputs, which have no page of their own and so need the main page
    // even when there is a single tile.
    bool mainNeeded = false;
    const int outputs = module->getIoCountOfKind(QBaseIoDefs::TypeHovizOutIo);
    for (int i = 0; i < outputs; ++i) {
        QHovizOutIo *out = dynamic_cast<QHovizOutIo *>(module->getIoOfKind(QBaseIoDefs::TypeHovizOutIo, i));
        // An output that is missing or of another class is skipped; the rest still get their
        // pages.
        if (!out)
            continue;
        switch (out->getHovizOutType()) {
        case QHovizOutIo::OutPictures:
        case QHovizOutIo::OutClock:
            mainNeeded = true;
            break;
        case QHovizOutIo::OutTemperature:
        case QHovizOutIo::OutSound:
        case QHovizOutIo::OutFanCoil:
        case QHovizOutIo::OutFan:
        // The case labels admit five kinds and the chain below tests four, so its final else can
        // only be OutHvac.
        case QHovizOutIo::OutHvac: {
            // A page whose constructor found something missing is still added, just without
            // frames.
            MyHovizScreenLayout::MenuPtr page;
            if (out->getHovizOutType() == QHovizOutIo::OutTemperature)
                page.reset(new MyHovizMenuTemp(counter, module, out));
            else if (out->getHovizOutType() == QHovizOutIo::OutSound)
                page.reset(new MyHovizMenuAmpli(counter, module, out));
            else if (out->getHovizOutType() == QHovizOutIo::OutFanCoil)
                page.reset(new MyHovizMenuOwej01(counter, module, out));
            else if (out->getHovizOutType() == QHovizOutIo::OutFan)
                page.reset(new MyHovizMenuFanIo(counter, module, out));
            else
                page.reset(new MyHovizMenuHvac(counter, module, out));
            // read after the page: the thermostat page may give the output the module's sensor
            layout->addMenu(page, out->getLinkedIo(), counter);
            break;
        }
        default:
            // the other kinds only show on the main page
            break;
        }
    }
    // With one tile of a function kind, such as a lone sound output, its own page is the whole
    // layout. With two tiles the main page joins them. Being built last, it gets IDs after those
    // of the function pages: if these used 0 to 13, it starts at 14.
    if (module->getNumberOfTiles() > 1 || mainNeeded) {
        MyHovizScreenLayout::MenuPtr main(new MyHovizMenuMain(counter, module));
        layout->addMenu(main, nullptr, counter);
    }
    return layout;
}
