#include "mycachedsizedelegate.h"

#include <QIcon>

namespace {

// Rows measured once each and kept; a dialog's list stays far below this,
// and past it the sizes are measured again from an empty store.
constexpr int kMaxKeptSizes = 20000;

} // namespace

uint qHash(const MyCachedSizeDelegate::Key &key, uint seed)
{
    return qHash(key.text, seed) ^ qHash(key.icon, seed) ^ qHash(key.font, seed) ^ uint(key.width);
}

MyCachedSizeDelegate::MyCachedSizeDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QSize MyCachedSizeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant given = index.data(Qt::SizeHintRole);
    if (given.isValid())
        return qvariant_cast<QSize>(given);
    Key key;
    key.text = index.data(Qt::DisplayRole).toString();
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.userType() == QMetaType::QIcon)
        key.icon = qvariant_cast<QIcon>(decoration).cacheKey();
    else if (decoration.isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    key.font = option.font;
    key.decoration = option.decorationSize;
    if (option.features & QStyleOptionViewItem::WrapText)
        key.width = option.rect.width();
    const auto kept = m_sizes.constFind(key);
    if (kept != m_sizes.constEnd())
        return kept.value();
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (m_sizes.size() >= kMaxKeptSizes)
        m_sizes.clear();
    m_sizes.insert(key, size);
    return size;
}
