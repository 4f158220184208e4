#ifndef MYLISTWIDGET_H
#define MYLISTWIDGET_H

#include <QListWidget>
#include <QPoint>

class QDrag;

// A list whose items the user drags out with a picture of the item.
class MyListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit MyListWidget(QWidget *parent = nullptr);

    static const char *const kMimeType;

    // The list's own handling of a key, for a receiver of keyPressSignal
    // that leaves the key to the list.
    void keyPressAsList(QKeyEvent *event);

signals:
    void dragEnterSignal(QDragEnterEvent *event);
    void dragMoveSignal(QListWidgetItem *item, QDragMoveEvent *event);
    void keyPressSignal(QKeyEvent *event, QListWidgetItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Runs the drag; a test replaces it to see the drag without a drop loop.
    virtual Qt::DropAction execDrag(QDrag *drag);

private:
    QPoint m_dragStartPos;
};

#endif // MYLISTWIDGET_H
