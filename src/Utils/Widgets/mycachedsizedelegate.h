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
// A list whose items set no role the style measures but a text and an icon
// (colours and the program's own roles are not measured), such as a status
// list that grows by a row per bus exchange and is laid out again as each
// row comes, may say so: the look is then read from those two and the
// view's options, without asking the item for every other role.
class MyCachedSizeDelegate : public QStyledItemDelegate {
public:
    enum class Items { AnyRoles, TextAndIconOnly };

    explicit MyCachedSizeDelegate(QObject *parent = nullptr, Items items = Items::AnyRoles)
        : QStyledItemDelegate(parent), m_items(items)
    {
    }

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
        qint64 icon = 0; // read from the item only when it sets no other role
        bool operator==(const Look &other) const
        {
            return text == other.text && features == other.features && state == other.state
                   && textAlignment == other.textAlignment && decorationAlignment == other.decorationAlignment
                   && decorationPosition == other.decorationPosition
                   && decorationSelected == other.decorationSelected && direction == other.direction
                   && decoration == other.decoration && room == other.room && style == other.style
                   && icon == other.icon && font == other.font;
        }
    };

private:
    // What the options themselves tell: font, features, decoration size,
    // room and style.
    static Look optionLook(const QStyleOptionViewItem &option);
    Look lookOf(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The look of an item that sets only a text and an icon.
    static Look textAndIconLook(const QStyleOptionViewItem &option, const QModelIndex &index);

    Items m_items;
    mutable QHash<Look, QSize> m_sizes;
};

uint qHash(const MyCachedSizeDelegate::Look &look, uint seed = 0);

#endif // MYCACHEDSIZEDELEGATE_H
