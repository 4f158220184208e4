/*
 * Passes both slot queries unchanged to OhovizDimensions; no sizes or range checks are kept here.
 */
#include "oifdbimagetiles.h"

#include "ohovizdimensions.h"

QSize tileImageSize(const int &slot)
{
    return OhovizDimensions::tileSize(slot);
}

bool imageFitsTile(const int &slot, const int &width, const int &height)
{
    return OhovizDimensions::fitsTile(slot, width, height);
}
