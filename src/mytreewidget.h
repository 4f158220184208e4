#ifndef MYTREEWIDGET_H
#define MYTREEWIDGET_H

#include <QHash>
#include <functional>
#include <QList>
#include <QPoint>
#include <QTimer>
#include <QTreeWidget>
#include <QVector>

#include "IoObj/qbaseiodefs.h"
#include "globalclass/qnodedata.h"
#include "mytreeitemindex.h"

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

// The tree in which the installation is shown. Every item carries a
// QNodeData (column 0, role kNodeRole) that the tree owns; an index from
// model objects to the items showing them lets a change of one object
// redraw exactly the items concerned. Drags, drops, keys, clicks and tool-tip
// requests are handed to the owner as signals: the tree itself never
// creates links, moves items or opens dialogs.
class MyTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kNodeRole = Qt::UserRole + 1;

    explicit MyTreeWidget(QWidget *parent = nullptr);
    ~MyTreeWidget() override;

    // Adding and removing; the tree takes ownership of `data`.
    QTreeWidgetItem *addTopLevelNode(QNodeData *data, const QString &text, bool pcActive, bool serialHexa,
                                     bool localeAddress);
    QTreeWidgetItem *addChildNode(QTreeWidgetItem *parent, QNodeData *data, const QString &text, bool pcActive,
                                  bool serialHexa, bool localeAddress);
    // The same, with the text the node's redraw gives it (or, for a node the
    // redraw leaves without text, the node data's own text): each text is
    // built once.
    QTreeWidgetItem *addChildNode(QTreeWidgetItem *parent, QNodeData *data, bool pcActive, bool serialHexa,
                                  bool localeAddress);
    void removeChildNodes(QTreeWidgetItem *item);
    void removeNode(QTreeWidgetItem *item);
    void clearTree();

    // A whole build at once: top-level nodes added between holdTopLevelNodes
    // and releaseHeldNodes are kept out of the view and join it together at
    // the release, with everything under them, so the view hears of one
    // insertion instead of one per node. An item outside the view cannot
    // expand: setNodeExpanded keeps the state of a held node until the
    // release and applies it then, in the order asked.
    void holdTopLevelNodes();
    void releaseHeldNodes();
    bool isHeldNode(const QTreeWidgetItem *item) const { return m_held.contains(const_cast<QTreeWidgetItem *>(item)); }
    void setNodeExpanded(QTreeWidgetItem *item, bool expanded);

    // The node data of an item (null without one).
    static QNodeData *nodeData(const QTreeWidgetItem *item);

    // Index and redraw. Addresses are full pointer widths.
    QList<QTreeWidgetItem *> getIndexedItems(qintptr address) const;
    template <typename T>
    QList<QTreeWidgetItem *> getIndexedItems(const T *object) const
    {
        return getIndexedItems(reinterpret_cast<qintptr>(object));
    }
    QList<QTreeWidgetItem *> findChildItemsToUpdate(QTreeWidgetItem *item, QNodeData::EnumDataType kind,
                                                    const QList<qintptr> &addresses) const;
    QList<QTreeWidgetItem *> findItemsToUpdate(QNodeData::EnumDataType kind, const QList<qintptr> &addresses) const;
    void refreshAllNodes(bool pcActive, bool serialHexa, bool localeAddress);
    static void refreshNode(QTreeWidgetItem *item, bool pcActive, bool serialHexa, bool localeAddress);
    // Number of index entries; the index never keeps an entry to a deleted item.
    int indexSize() const { return m_itemIndex.size(); }

    // Titles, icons and IO families.
    static QString getTitleName(int titleKind);
    static QString getTitleIconName(int titleKind);
    // The icon of a resource path, made once for every tree and list that
    // shows it: a file's icon costs a look at its type each time it is made.
    static QIcon iconOfPath(const QString &path);
    static QString getQNodeDataIconName(const QNodeData &data, const bool &showState);
    static int getIoFamily(const QBaseIoDefs::TypeIo &type);

    // Searches: the first matching item, or null.
    QTreeWidgetItem *findItemByNodeType(int nodeType, const void *object) const;
    QTreeWidgetItem *findItemByDataType(QNodeData::EnumDataType dataType, const void *object) const;
    QTreeWidgetItem *findItemByExtraData(int extraDataType, int value) const;
    QTreeWidgetItem *findFirstItem(int nodeType, const void *object) const;
    QTreeWidgetItem *findItem(const QNodeData *data) const;
    QTreeWidgetItem *findEqualItem(const QNodeData *data) const;

    void setMultiSelectionDrag(bool on) { m_multiSelectionDrag = on; }
    bool getMultiSelectionDrag() const { return m_multiSelectionDrag; }
    void setDoubleClickDisabled(bool on) { m_doubleClickDisabled = on; }
    bool getDoubleClickDisabled() const { return m_doubleClickDisabled; }
    void setMousePressedEnabled(bool on) { m_mousePressedEnabled = on; }
    bool getMousePressedEnabled() const { return m_mousePressedEnabled; }
    void setDefaultToolTips(bool on) { m_defaultToolTips = on; }
    bool getDefaultToolTips() const { return m_defaultToolTips; }

    // Whether the last mouse move started a drag; tests look at it, since a
    // real drag cannot run without a display.
    bool wouldStartDrag(const QPoint &pos) const;
    // Runs the drag; replaced by tests (a real QDrag blocks in its own loop).
    std::function<void(QTreeWidgetItem *)> execDrag;

signals:
    void dragEnterSignal(QDragEnterEvent *event);
    void dragMoveSignal(QTreeWidgetItem *InputItem, QDragMoveEvent *event);
    void dragDropSignal(QDropEvent *event, QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem);
    void keyPressSignal(QKeyEvent *event, QTreeWidgetItem *item);
    void tooltipRequested(QPoint pos, QTreeWidgetItem *item);
    void mousePressed(QMouseEvent *event);

public slots:
    void expandLastHoveredItem();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, QNodeData *data, const QString *text, bool pcActive,
                             bool serialHexa, bool localeAddress);
    // The redraw of an item from the node data it carries.
    static void redrawNode(QTreeWidgetItem *item, const QNodeData *data, bool pcActive, bool serialHexa,
                           bool localeAddress);
    void indexItem(QTreeWidgetItem *item, const QNodeData *data);
    void unindexItem(QTreeWidgetItem *item);
    void releaseItem(QTreeWidgetItem *item);
    void startItemDrag(QTreeWidgetItem *item);

    QPoint m_dragStartPosition;
    bool m_multiSelectionDrag = true;
    bool m_doubleClickDisabled = false;
    bool m_mousePressedEnabled = false;
    bool m_defaultToolTips = false;
    QTreeWidgetItem *m_lastHoveredItem = nullptr;
    QTimer m_hoverTimer;
    bool m_holding = false;
    QList<QTreeWidgetItem *> m_held;
    QVector<QPair<QTreeWidgetItem *, bool>> m_heldExpanded;
    // Each item keeps the keys it is entered under itself.
    MyTreeItemIndex m_itemIndex;
};

#endif // MYTREEWIDGET_H
