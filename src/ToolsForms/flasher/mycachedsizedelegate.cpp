#include "mycachedsizedelegate.h"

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

QSize MyCachedSizeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant given = index.data(Qt::SizeHintRole);
    if (given.isValid())
        return given.toSize();
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    Look look;
    look.text = item.text;
    look.font = item.font;
    look.features = int(item.features);
    look.state = int(item.state);
    look.textAlignment = int(item.displayAlignment);
    look.decorationAlignment = int(item.decorationAlignment);
    look.decorationPosition = int(item.decorationPosition);
    look.decorationSelected = item.showDecorationSelected;
    look.direction = int(item.direction);
    look.decoration = item.decorationSize;
    look.room = item.rect.size();
    look.style = item.widget ? item.widget->style() : nullptr;
    auto kept = m_sizes.constFind(look);
    if (kept != m_sizes.constEnd())
        return *kept;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (m_sizes.size() >= kMaxKept)
        m_sizes.clear();
    m_sizes.insert(look, size);
    return size;
}
