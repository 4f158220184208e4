/*
 * Offers the theme table as a read-only list for the colour selector, with the theme name as text
 * and a painted sample as icon. The table is loaded once, in the constructor.
 */
#include "ojemvotcolormodel.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

OjemvotColorModel::OjemvotColorModel(QObject *parent) : QAbstractListModel(parent)
{
    m_themes.load();
}

int OjemvotColorModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows exist under the invalid root index, and an item has no children.
    return parent.isValid() ? 0 : m_themes.count();
}

QVariant OjemvotColorModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_themes.count())
        return QVariant();
    const QString name = m_themes.nameAt(index.row());
    if (role == Qt::DisplayRole)
        return name;
    if (role != Qt::DecorationRole)
        return QVariant();
    // The swatch is painted anew for each decoration request; nothing is cached.
    QPixmap swatch(32, 32);
    swatch.fill(m_themes.background(name));
    QPainter painter(&swatch);
    painter.setFont(QFont(QStringLiteral("Arial"), 16));
    painter.setPen(m_themes.foreground(name));
    painter.drawText(QRect(0, 0, 31, 31), Qt::AlignCenter, QStringLiteral("Aa"));
    return swatch;
}
