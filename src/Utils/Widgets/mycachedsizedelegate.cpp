/*
 * Answers size hints from a hash keyed by an item's look, and has QStyledItemDelegate measure only
 * on a miss. A hint the item sets itself is returned first and not kept. Both ways of reading a
 * look start from the same option fields, then add either what initStyleOption fills in or just
 * the text and the icon.
 */
#include "mycachedsizedelegate.h"

#include <QIcon>
#include <QWidget>

namespace {
// Enough for a few refreshes of the largest installation's lines.
constexpr int kMaxKept = 20000;
} // namespace

uint qHash(const MyCachedSizeDelegate::Look &look, uint seed)
{
    // the text tells the looks of one tree apart; the rest is compared
    return qHash(look.text, seed) ^ uint(look.features) ^ (uint(look.decoration.height()) << 16);
}

MyCachedSizeDelegate::Look MyCachedSizeDelegate::optionLook(const QStyleOptionViewItem &option)
{
    Look look;
    look.font = option.font;
    look.features = int(option.features);
    look.decoration = option.decorationSize;
    look.room = option.rect.size();
    look.style = option.widget ? option.widget->style() : nullptr;
    return look;
}

MyCachedSizeDelegate::Look MyCachedSizeDelegate::lookOf(const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    // Font, features and decoration size are read from this filled copy, since the item's own
    // roles may change them.
    initStyleOption(&item, index);
    Look look = optionLook(item);
    look.text = item.text;
    look.state = int(item.state);
    look.textAlignment = int(item.displayAlignment);
    look.decorationAlignment = int(item.decorationAlignment);
    look.decorationPosition = int(item.decorationPosition);
    look.decorationSelected = item.showDecorationSelected;
    look.direction = int(item.direction);
    return look;
}

MyCachedSizeDelegate::Look MyCachedSizeDelegate::textAndIconLook(const QStyleOptionViewItem &option,
                                                               const QModelIndex &index)
{
    Look look = optionLook(option);
    look.text = index.data(Qt::DisplayRole).toString();
    const QVariant icon = index.data(Qt::DecorationRole);
    // Copies of one QIcon share a cache key, so rows given the same icon can share a hint; 0
    // stands for no icon.
    look.icon = icon.isValid() ? qvariant_cast<QIcon>(icon).cacheKey() : 0;
    return look;
}

QSize MyCachedSizeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant given = index.data(Qt::SizeHintRole);
    if (given.isValid())
        return given.toSize();
    const Look look = m_items == Items::TextAndIconOnly ? textAndIconLook(option, index) : lookOf(option, index);
    auto kept = m_sizes.constFind(look);
    if (kept != m_sizes.constEnd())
        return *kept;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // At the limit all hints go at once, so the hash never holds more than 20000 and lines still
    // shown are measured again when next asked for.
    if (m_sizes.size() >= kMaxKept)
        m_sizes.clear();
    m_sizes.insert(look, size);
    return size;
}
