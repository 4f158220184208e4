#ifndef MYLISTROWPACER_H
#define MYLISTROWPACER_H

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include "mydisplayframe.h"

class QListWidget;
class QListWidgetItem;

// Hands the rows of a growing status list to its view once per display
// frame, and scrolls the view to the last row. A shown list lays out every
// row and paints again each time a row comes; a dialog adding a row per bus
// exchange then spends on drawing many times what the exchanges take. A row
// waiting for its frame still takes every change of text, icon and colour:
// the view shows it as it last was.
class MyListRowPacer : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMs = kDisplayFrameMs;

    explicit MyListRowPacer(QListWidget *list, QObject *parent = nullptr);
    // Rows that never reached the list are deleted with the pacer.
    ~MyListRowPacer() override;

    // The row is the pacer's until it reaches the list, then the list's.
    void add(QListWidgetItem *row);
    // Every waiting row now, the view scrolled to the last one.
    void flush();
    int waiting() const { return m_waiting.size(); }
    void setFrameMs(int ms) { m_frame.setInterval(ms); }

private:
    QPointer<QListWidget> m_list;
    QVector<QListWidgetItem *> m_waiting;
    QTimer m_frame;
};

#endif // MYLISTROWPACER_H
