/*
 * Lists the image slots one per row and marks whether a picture of a given size fits each.
 * checkSize() stores one verdict per slot and data() shows it as an icon; the row number serves as
 * the slot number throughout. fittingSlots() works from the size alone and leaves the stored
 * verdicts untouched.
 */
#include "imgsizecheckermodel.h"

#include <QIcon>

#include "oifdbimagetiles.h"

ImgSizeCheckerModel::ImgSizeCheckerModel(QObject *parent)
    : QStringListModel({QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B4"), QStringLiteral("B6"),
                        QStringLiteral("Screensaver")},
                       parent)
{
    // checkSize() assigns by index, so each slot needs its entry beforehand; until the first check
    // nothing fits.
    for (int slot = 0; slot < kImageTileCount; ++slot)
        m_fits.append(false);
}

void ImgSizeCheckerModel::checkSize(int width, int height)
{
    // Makes attached views fetch the icons again; no row moves.
    emit layoutAboutToBeChanged();
    for (int slot = 0; slot < kImageTileCount; ++slot)
        m_fits[slot] = imageFitsTile(slot, width, height);
    emit layoutChanged();
}

void ImgSizeCheckerModel::checkSize(const QSize &size)
{
    checkSize(size.width(), size.height());
}

bool ImgSizeCheckerModel::fits(int slot) const
{
    // A slot out of range counts as not fitting.
    return m_fits.value(slot, false);
}

bool ImgSizeCheckerModel::fitsNone() const
{
    return !m_fits.contains(true);
}

QVariant ImgSizeCheckerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= kImageTileCount)
        return QVariant();
    if (role == Qt::DisplayRole) {
        const QSize largest = tileImageSize(index.row());
        return QStringListModel::data(index, role).toString()
            + QStringLiteral(" (%1x%2)").arg(largest.width()).arg(largest.height());
    }
    if (role == Qt::DecorationRole)
        return QIcon(fits(index.row()) ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed"));
    return QVariant();
}

Qt::ItemFlags ImgSizeCheckerModel::flags(const QModelIndex &) const
{
    // Not selectable or editable: the rows only inform.
    return Qt::ItemIsEnabled;
}

QList<int> ImgSizeCheckerModel::fittingSlots(int width, int height)
{
    QList<int> fitting;
    for (int slot = 0; slot < kImageTileCount; ++slot) {
        if (imageFitsTile(slot, width, height))
            fitting.append(slot);
    }
    return fitting;
}

ImageFiltersPK ImgSizeCheckerModel::slotFilter(int slot)
{
    static const ImageFiltersPK kFilters[kImageTileCount] = {FilterB1, FilterB2, FilterB4, FilterB6,
                                                              FilterScreensaver};
    // Out-of-range slots are clamped: -1 gives FilterB1.
    return kFilters[qBound(0, slot, kImageTileCount - 1)];
}
