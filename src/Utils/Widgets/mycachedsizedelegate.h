#ifndef MYCACHEDSIZEDELEGATE_H
#define MYCACHEDSIZEDELEGATE_H

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

// Draws like the standard delegate, but keeps the size of each row it has
// measured. A list view lays every row out again whenever one is added, and
// measuring a row shapes its text: a status list that grows by one row per
// bus exchange would spend most of the exchange there. The size is kept for
// the row's text, icon, font and decoration size, which is all that tells
// the rows of a plain list apart; a list whose rows set other roles that
// change their size (fonts, check boxes, alignment, wrapping) must not use it.
class MyCachedSizeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit MyCachedSizeDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct Key {
        QString text;
        qint64 icon = 0;
        QFont font;
        QSize decoration;
        int width = 0;
        bool operator==(const Key &other) const
        {
            return icon == other.icon && width == other.width && decoration == other.decoration
                   && text == other.text && font == other.font;
        }
    };
    friend uint qHash(const Key &key, uint seed);

    mutable QHash<Key, QSize> m_sizes;
};

#endif // MYCACHEDSIZEDELEGATE_H
