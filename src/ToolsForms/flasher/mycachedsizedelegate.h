#ifndef MYCACHEDSIZEDELEGATE_H
#define MYCACHEDSIZEDELEGATE_H

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

// An item delegate that keeps the size hint of each look of an item. A tree
// of thousands of lines lays out its rows several times while its window
// opens (to its own size, as a page, to the window's size), and laying out
// the text behind each hint is the dearest part of it. Two items of the same
// look (text, font, features, state, alignments, direction, decoration size
// and place, the room given) get the same hint from the same style, so a
// kept hint is the one the delegate would give; a tree view gives every row
// the same room.
class MyCachedSizeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // When the items are rebuilt: the hints of texts no longer shown go.
    void clear() { m_sizes.clear(); }

    // What the style measures of an item.
    struct Look {
        QString text;
        QFont font;
        int features = 0;
        int state = 0;
        int textAlignment = 0;
        int decorationAlignment = 0;
        int decorationPosition = 0;
        bool decorationSelected = false;
        int direction = 0;
        QSize decoration;
        QSize room;   // the item's rectangle, which the layout starts from
        const void *style = nullptr;
        bool operator==(const Look &other) const
        {
            return text == other.text && features == other.features && state == other.state
                   && textAlignment == other.textAlignment && decorationAlignment == other.decorationAlignment
                   && decorationPosition == other.decorationPosition
                   && decorationSelected == other.decorationSelected && direction == other.direction
                   && decoration == other.decoration && room == other.room && style == other.style
                   && font == other.font;
        }
    };

private:
    mutable QHash<Look, QSize> m_sizes;
};

uint qHash(const MyCachedSizeDelegate::Look &look, uint seed = 0);

#endif // MYCACHEDSIZEDELEGATE_H
