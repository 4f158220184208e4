#ifndef OJEMVOTCOLORMODEL_H
#define OJEMVOTCOLORMODEL_H

#include <QAbstractListModel>

#include "ojemvotthemetable.h"

// The colour themes as the theme selector lists them: the name, and a
// swatch of the background with "Aa" in the foreground.
class OjemvotColorModel : public QAbstractListModel {
public:
    explicit OjemvotColorModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    const OjemvotThemeTable &themes() const { return m_themes; }

private:
    OjemvotThemeTable m_themes;
};

#endif // OJEMVOTCOLORMODEL_H
