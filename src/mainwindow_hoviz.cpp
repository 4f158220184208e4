// The LCD push-buttons' pictures around reading and saving an installation.
#include "mainwindow.h"

#include <QDebug>

#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparamhoviz.h"
#include "Prismo/MainWindow/ojemvotthemetable.h"
#include "mydbutils.h"
#include "myoifmanager.h"
#include "mysendhovizimagemanager.h"
#include "oifdbimagesmanager.h"

bool MainWindow::prepareImagesForSave()
{
    if (!m_oif)
        return true;
    OifDbImagesManager images;
    MySendHovizImageManager(&images).createAllHoVizImageLists(m_oif);
    // pictures chosen in the images database since the last save (the icon
    // selection however it was closed, a screen layout's floors and rooms)
    // reach the file as their picture numbers
    myDbUtils(m_oif, &images).setImgNumInOif();
    return true;
}

void MainWindow::resolveLcdPictures(OifDbImagesManager &images)
{
    if (!m_oif)
        return;
    MySendHovizImageManager(&images).setHOVizImageFromOif(m_oif);
    OjemvotThemeTable themes;
    themes.load();
    for (QBaseModule *base : m_oif->getModuleList()) {
        auto *module = dynamic_cast<QHovizModule *>(base);
        if (!module || module->getModuleType() != QBaseModuleDefs::TypeOjemvot02 || !module->getScreenParam())
            continue;
        QColor background = module->getScreenParam()->getBgColor();
        QColor text = module->getScreenParam()->getTextColor();
        QColor partition = module->getScreenParam()->getPartitionColor();
        // The file keeps the colours, not the theme's name. A flat screen's
        // text is always the theme's foreground, its partition only until
        // the installer chooses another one.
        QString name = themes.findThemeName(background, text);
        if (name.isEmpty())
            name = themes.findThemeName(background, partition);
        if (name.isEmpty())
            qDebug() << "OJEMVOT02: theme not found";
        else
            module->setColorTheme(name);
    }
}
