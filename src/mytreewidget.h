#ifndef MYTREEWIDGET_H
#define MYTREEWIDGET_H

#include <QTreeWidget>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

// The tree of the main window's three panes. It reports drags, drops, key
// presses, mouse presses and tool-tip requests as signals, so the window
// decides what each means.
class MyTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit MyTreeWidget(QWidget *parent = nullptr);

    // Empties the tree.
    void clearTree();
    // Refuses to start a drag while more than one item is selected.
    void setSingleItemDrag(bool on) { m_singleItemDrag = on; }

signals:
    void mousePressed(QMouseEvent *event);
    void tooltipRequested(QPoint pos, QTreeWidgetItem *item);
    void dragEnterSignal(QDragEnterEvent *event);
    void dragMoveSignal(QTreeWidgetItem *item, QDragMoveEvent *event);
    void dragDropSignal(QDropEvent *event, QTreeWidgetItem *sourceItem, QTreeWidgetItem *destItem);
    void keyPressSignal(QKeyEvent *event, QTreeWidgetItem *item);

protected:
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    bool m_singleItemDrag = false;
};

#endif // MYTREEWIDGET_H
