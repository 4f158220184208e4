#ifndef MYTABLEWIDGET_H
#define MYTABLEWIDGET_H

#include <QTableWidget>

class QDropEvent;
class QDragMoveEvent;
class QKeyEvent;
class QListWidgetItem;

// A table that takes objects dragged from the object lists: it inserts
// nothing itself but reports drops, drag moves and keys, so its owner decides
// what a dropped object becomes.
class myTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit myTableWidget(QWidget *parent = nullptr);

signals:
    void dragDropSignal(QDropEvent *event, QListWidgetItem *item);
    void dragMoveSignal(QDragMoveEvent *event);
    void keyPressSignal(QKeyEvent *event, int row);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

#endif // MYTABLEWIDGET_H
