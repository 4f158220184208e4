#ifndef IMGSIZECHECKERMODEL_H
#define IMGSIZECHECKERMODEL_H

#include <QList>
#include <QSize>
#include <QStringListModel>

#include "oifdbkeys.h"

// The five image slots of the LCD push-button screen, each marked as fitting
// or not fitting the image of the last check.
class ImgSizeCheckerModel : public QStringListModel {
    Q_OBJECT

public:
    explicit ImgSizeCheckerModel(QObject *parent = nullptr);

    void checkSize(int width, int height);
    void checkSize(const QSize &size);
    bool fits(int slot) const;
    bool fitsNone() const;

    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The slots an image of that size fits, in slot order; no model needed,
    // so it serves the items on the import job's thread too.
    static QList<int> fittingSlots(int width, int height);
    // The database filter that marks images for a slot.
    static ImageFiltersPK slotFilter(int slot);

private:
    QList<bool> m_fits;
};

#endif // IMGSIZECHECKERMODEL_H
