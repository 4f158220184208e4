/*
 * Registers compiled-in resources and optional font faces, guarded by a static whose initialiser
 * runs once.
 */
#include "ohovizguiresources.h"

#include <QFontDatabase>

// Stays outside any namespace, as Q_INIT_RESOURCE requires.
static void initResources()
{
    Q_INIT_RESOURCE(ohovizgui);
#ifdef BRISALTO_ROBOTO_FACES
    Q_INIT_RESOURCE(robotofaces);
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Roboto-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Roboto-Medium.ttf"));
#endif
}

void initOhovizGuiResources()
{
    static const bool done = (initResources(), true);
    Q_UNUSED(done)
}
