/*
 * Registers three compiled-in resource sets once per process, however often it is called.
 */
#include "paramformresources.h"

#include <QtGlobal>

void initParamFormResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(paramform);
        Q_INIT_RESOURCE(utilswidgets);
        Q_INIT_RESOURCE(okvo05wallpapers);
        return true;
    }();
    Q_UNUSED(done)
}
